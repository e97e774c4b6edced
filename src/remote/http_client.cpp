#include "remote/http_client.h"

#include <algorithm>
#include <array>
#include <mutex>

#include <curl/curl.h>

namespace tessaron {

bool start_http_library() {
  static const CURLcode started = curl_global_init(CURL_GLOBAL_DEFAULT);
  return started == CURLE_OK;
}

// Connections, DNS answers and TLS sessions are shared by every exchange of the process.
struct HttpClient::Shared {
  CURLSH* handle = nullptr;
  std::array<std::mutex, CURL_LOCK_DATA_LAST> locks;

  Shared() {
    handle = curl_share_init();
    if (handle == nullptr) return;
    curl_share_setopt(handle, CURLSHOPT_LOCKFUNC, &Shared::lock);
    curl_share_setopt(handle, CURLSHOPT_UNLOCKFUNC, &Shared::unlock);
    curl_share_setopt(handle, CURLSHOPT_USERDATA, this);
    curl_share_setopt(handle, CURLSHOPT_SHARE, CURL_LOCK_DATA_CONNECT);
    curl_share_setopt(handle, CURLSHOPT_SHARE, CURL_LOCK_DATA_DNS);
    curl_share_setopt(handle, CURLSHOPT_SHARE, CURL_LOCK_DATA_SSL_SESSION);
  }
  ~Shared() {
    if (handle != nullptr) curl_share_cleanup(handle);
  }
  static void lock(CURL*, curl_lock_data data, curl_lock_access, void* self) {
    static_cast<Shared*>(self)->locks[static_cast<size_t>(data) % CURL_LOCK_DATA_LAST].lock();
  }
  static void unlock(CURL*, curl_lock_data data, void* self) {
    static_cast<Shared*>(self)->locks[static_cast<size_t>(data) % CURL_LOCK_DATA_LAST].unlock();
  }
};

HttpClient::HttpClient(std::string user_agent, long connect_timeout_ms)
    : shared_(std::make_unique<Shared>()), user_agent_(std::move(user_agent)), connect_timeout_ms_(connect_timeout_ms) {}

HttpClient::~HttpClient() = default;

namespace {

struct Transfer {
  CURL* easy;
  const HttpRequest& request;
  HttpReply& reply;
};

bool is_success(long status) { return status >= 200 && status <= 299; }

size_t on_header(char* data, size_t size, size_t count, void* user) {
  auto* transfer = static_cast<Transfer*>(user);
  const size_t n = size * count;
  // The empty line that ends a head: a success that announces too much is refused unread.
  if (n == 2 && data[0] == '\r' && data[1] == '\n') {
    long status = 0;
    curl_easy_getinfo(transfer->easy, CURLINFO_RESPONSE_CODE, &status);
    curl_off_t length = -1;
    curl_easy_getinfo(transfer->easy, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length);
    if (is_success(status) && length >= 0 && static_cast<std::uint64_t>(length) > transfer->request.max_body) {
      transfer->reply.too_large = true;
      return 0;
    }
  }
  return n;
}

size_t on_body(char* data, size_t size, size_t count, void* user) {
  auto* transfer = static_cast<Transfer*>(user);
  const size_t n = size * count;
  Bytes& body = transfer->reply.body;
  long status = 0;
  curl_easy_getinfo(transfer->easy, CURLINFO_RESPONSE_CODE, &status);
  const std::uint64_t limit = is_success(status) ? transfer->request.max_body
                                                 : std::min(transfer->request.max_body, transfer->request.max_error_body);
  if (body.size() + n > limit) {
    transfer->reply.too_large = true;
    return 0;
  }
  body.insert(body.end(), data, data + n);
  return n;
}

}  // namespace

HttpReply HttpClient::perform(const HttpRequest& request) const {
  HttpReply reply;
  CURL* easy = curl_easy_init();
  if (easy == nullptr) {
    reply.failure = TransportFailure{false, "cannot start an HTTP exchange"};
    return reply;
  }
  Transfer transfer{easy, request, reply};
  char error_text[CURL_ERROR_SIZE] = {0};
  curl_slist* headers = curl_slist_append(nullptr, "Expect:");
  for (const auto& header : request.headers) headers = curl_slist_append(headers, header.c_str());
  curl_mime* mime = nullptr;

  curl_easy_setopt(easy, CURLOPT_URL, request.url.c_str());
  if (shared_->handle != nullptr) curl_easy_setopt(easy, CURLOPT_SHARE, shared_->handle);
  curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(easy, CURLOPT_USERAGENT, user_agent_.c_str());
  curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, connect_timeout_ms_);
  curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, request.timeout_ms);
  curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, error_text);
  curl_easy_setopt(easy, CURLOPT_HEADERFUNCTION, &on_header);
  curl_easy_setopt(easy, CURLOPT_HEADERDATA, &transfer);
  curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &on_body);
  curl_easy_setopt(easy, CURLOPT_WRITEDATA, &transfer);

  if (request.multipart) {
    const MultipartFile& file = *request.multipart;
    mime = curl_mime_init(easy);
    curl_mimepart* part = curl_mime_addpart(mime);
    curl_mime_name(part, file.field.c_str());
    curl_mime_filename(part, file.file_name.c_str());
    curl_mime_type(part, file.content_type.c_str());
    curl_mime_data(part, reinterpret_cast<const char*>(file.data->data()), file.data->size());
    curl_easy_setopt(easy, CURLOPT_MIMEPOST, mime);
  } else if (request.method != "GET") {
    // curl reads the body from the request itself, which outlives the exchange.
    const char* data = request.body ? request.body->data() : "";
    const size_t size = request.body ? request.body->size() : 0;
    curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(size));
    curl_easy_setopt(easy, CURLOPT_POSTFIELDS, data);
  }
  if (request.method != "GET" && request.method != "POST") {
    curl_easy_setopt(easy, CURLOPT_CUSTOMREQUEST, request.method.c_str());
  }
  curl_easy_setopt(easy, CURLOPT_HTTPHEADER, headers);

  const CURLcode code = curl_easy_perform(easy);
  curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &reply.status);
  if (code != CURLE_OK && !reply.too_large) {
    reply.failure = TransportFailure{code == CURLE_OPERATION_TIMEDOUT,
                                     error_text[0] != '\0' ? std::string(error_text) : curl_easy_strerror(code)};
  }
  curl_mime_free(mime);
  curl_slist_free_all(headers);
  curl_easy_cleanup(easy);
  return reply;
}

}  // namespace tessaron
