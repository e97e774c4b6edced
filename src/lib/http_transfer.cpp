/*
 * Runs one blocking curl exchange and feeds the reply to the receiver's callbacks while it
 * arrives. perform_http_transfer builds a fresh easy handle per call, lets curl call on_header,
 * on_body and read_multipart from inside curl_easy_perform, and then turns curl's result into an
 * HttpOutcome. Those callbacks work on the Exchange and MultipartSource on its stack, so both must
 * outlive the perform call. Exchanges on different threads can share a connection pool, whose
 * locks curl takes through Shared::lock and Shared::unlock.
 */
#include "lib/http_transfer.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstring>
#include <mutex>
#include <optional>

#include <curl/curl.h>
#include <unistd.h>

#include "lib/curl_sockets.h"
#include "lib/loopback_peer.h"

namespace tessaron {

bool start_http_library() {
  // A function-local static is initialised once even when threads race here, and a failed start is
  // remembered, not tried again.
  static const CURLcode started = curl_global_init(CURL_GLOBAL_DEFAULT);
  return started == CURLE_OK;
}

struct HttpConnectionPool::Shared {
  CURLSH* handle = nullptr;
  // One mutex for each kind of shared data, indexed by curl_lock_data, so a DNS lookup does not
  // wait for a thread that is using the connection cache.
  std::array<std::mutex, CURL_LOCK_DATA_LAST> locks;

  Shared() {
    handle = curl_share_init();
    if (handle == nullptr) return;
    curl_share_setopt(handle, CURLSHOPT_LOCKFUNC, &Shared::lock);
    curl_share_setopt(handle, CURLSHOPT_UNLOCKFUNC, &Shared::unlock);
    // curl keeps this address for the lock callbacks, so a Shared must stay where it was built;
    // the pool holds it by unique_ptr.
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

HttpConnectionPool::HttpConnectionPool() : shared_(std::make_unique<Shared>()) {}
HttpConnectionPool::~HttpConnectionPool() = default;

namespace {

struct Exchange {
  CURL* easy;
  const HttpReceiver& receiver;
  // Tells a stop asked for by the receiver from a real write error, since curl reports both as a
  // failed transfer.
  bool stopped = false;
};

long response_status(CURL* easy) {
  long status = 0;
  curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
  return status;
}

size_t on_header(char* data, size_t size, size_t count, void* user) {
  auto* exchange = static_cast<Exchange*>(user);
  const size_t n = size * count;
  // The empty line that ends a head.
  if (n == 2 && data[0] == '\r' && data[1] == '\n' && exchange->receiver.head) {
    curl_off_t length = -1;
    curl_easy_getinfo(exchange->easy, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length);
    if (!exchange->receiver.head(response_status(exchange->easy), static_cast<std::int64_t>(length))) {
      exchange->stopped = true;
      // Any count other than the n bytes offered makes curl end the transfer.
      return 0;
    }
  }
  return n;
}

size_t on_body(char* data, size_t size, size_t count, void* user) {
  auto* exchange = static_cast<Exchange*>(user);
  const size_t n = size * count;
  if (exchange->receiver.body &&
      !exchange->receiver.body(response_status(exchange->easy),
                               std::span(reinterpret_cast<const std::uint8_t*>(data), n))) {
    exchange->stopped = true;
    return 0;
  }
  return n;
}

// Multipart data is read straight from the caller's bytes (curl_mime_data would copy them first),
// and while they are still arriving: the upload does not wait for the last of them.
struct MultipartSource {
  const IncomingBody& data;
  size_t offset = 0;
};

size_t read_multipart(char* buffer, size_t size, size_t count, void* user) {
  auto* source = static_cast<MultipartSource*>(user);
  const auto n = source->data.read(source->offset, std::span(reinterpret_cast<std::uint8_t*>(buffer), size * count));
  // An abort, because returning 0 would tell curl that the data had ended normally.
  if (!n) return CURL_READFUNC_ABORT;
  source->offset += *n;
  return *n;
}

// curl rewinds through this when it has to send the body again, for instance after a reused
// connection turned out to be dead. An offset equal to the size is accepted; the next read then
// starts at the end.
int seek_multipart(void* user, curl_off_t offset, int origin) {
  auto* source = static_cast<MultipartSource*>(user);
  if (origin != SEEK_SET || offset < 0 || static_cast<std::uint64_t>(offset) > source->data.size()) return CURL_SEEKFUNC_CANTSEEK;
  source->offset = static_cast<size_t>(offset);
  return CURL_SEEKFUNC_OK;
}

// Larger pieces than curl's defaults: fewer callbacks and system calls per MiB of a file transfer.
constexpr long kReceiveBufferBytes = 512 * 1024;
constexpr long kSendBufferBytes = 2 * 1024 * 1024;

}  // namespace

HttpOutcome perform_http_transfer(const HttpTransferRequest& request, const HttpConnectionSettings& connection,
                                  const HttpReceiver& receiver) {
  HttpOutcome outcome;
  CURL* easy = start_http_library() ? curl_easy_init() : nullptr;
  if (easy == nullptr) {
    outcome.failure = TransportFailure{false, "cannot start an HTTP exchange"};
    return outcome;
  }
  Exchange exchange{easy, receiver};
  char error_text[CURL_ERROR_SIZE] = {0};
  // A header name with nothing after the colon removes curl's own header, so a large upload does
  // not pause for a 100 Continue reply.
  curl_slist* headers = curl_slist_append(nullptr, "Expect:");
  for (const auto& header : request.headers) headers = curl_slist_append(headers, header.c_str());
  curl_mime* mime = nullptr;
  std::optional<MultipartSource> multipart_source;

  curl_easy_setopt(easy, CURLOPT_URL, request.url.c_str());
  open_sockets_close_on_exec(easy);
  // Requests carry tokens and passwords: over plain http only to a server of this same user.
  LoopbackPeerGuard peer{::geteuid(), std::nullopt, nullptr};
  if (request.carries_secret) guard_loopback_peer(easy, request.url, peer);
  if (connection.pool != nullptr && connection.pool->shared().handle != nullptr) {
    curl_easy_setopt(easy, CURLOPT_SHARE, connection.pool->shared().handle);
  }
  curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
  if (!connection.user_agent.empty()) curl_easy_setopt(easy, CURLOPT_USERAGENT, connection.user_agent.c_str());
  if (connection.connect_timeout_ms > 0) curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, connection.connect_timeout_ms);
  if (request.timeout_ms > 0) curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, request.timeout_ms);
  if (request.stall_seconds > 0) {
    // With stall_seconds at 30, the exchange fails once its speed has stayed below 1 byte per
    // second for 30 seconds.
    curl_easy_setopt(easy, CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl_easy_setopt(easy, CURLOPT_LOW_SPEED_TIME, request.stall_seconds);
  }
  curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
  if (request.follow_https_redirects) {
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
    // A redirect to plain http is refused and ends the exchange with an error, even when the first
    // address was http.
    curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "https");
    curl_easy_setopt(easy, CURLOPT_MAXREDIRS, 10L);
  }
  curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, error_text);
  curl_easy_setopt(easy, CURLOPT_HEADERFUNCTION, &on_header);
  curl_easy_setopt(easy, CURLOPT_HEADERDATA, &exchange);
  curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &on_body);
  curl_easy_setopt(easy, CURLOPT_WRITEDATA, &exchange);
  curl_easy_setopt(easy, CURLOPT_BUFFERSIZE, kReceiveBufferBytes);
  curl_easy_setopt(easy, CURLOPT_UPLOAD_BUFFERSIZE, kSendBufferBytes);

  if (request.multipart) {
    const MultipartFile& file = *request.multipart;
    mime = curl_mime_init(easy);
    curl_mimepart* part = curl_mime_addpart(mime);
    curl_mime_name(part, file.field.c_str());
    curl_mime_filename(part, file.file_name.c_str());
    curl_mime_type(part, file.content_type.c_str());
    multipart_source.emplace(MultipartSource{*file.data});
    // The part's size is announced up front, so size() has to be the final length even while bytes
    // are still arriving.
    curl_mime_data_cb(part, static_cast<curl_off_t>(file.data->size()), &read_multipart, &seek_multipart, nullptr,
                      &*multipart_source);
    curl_easy_setopt(easy, CURLOPT_MIMEPOST, mime);
  } else if (request.method != "GET") {
    // curl reads the body from the request itself, which outlives the exchange.
    const char* data = request.body ? request.body->data() : "";
    const size_t size = request.body ? request.body->size() : 0;
    // Without an explicit size curl would take strlen of the data and cut a body at its first zero
    // byte.
    curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(size));
    curl_easy_setopt(easy, CURLOPT_POSTFIELDS, data);
  }
  if (request.method != "GET" && request.method != "POST") {
    // This replaces only the method word: a PATCH is still sent like a POST, with the body set
    // above.
    curl_easy_setopt(easy, CURLOPT_CUSTOMREQUEST, request.method.c_str());
  }
  curl_easy_setopt(easy, CURLOPT_HTTPHEADER, headers);

  const CURLcode code = curl_easy_perform(easy);
  outcome.status = response_status(easy);
  outcome.stopped = exchange.stopped;
  // Tested first, because a refusal also makes curl fail, and its own text would hide the reason.
  // The check runs after connecting but before the request is sent.
  if (peer.refusal) {
    outcome.failure = TransportFailure{false, *peer.refusal + "; nothing was sent"};
  } else if (code != CURLE_OK && !exchange.stopped) {
    outcome.failure = TransportFailure{code == CURLE_OPERATION_TIMEDOUT,
                                       error_text[0] != '\0' ? std::string(error_text) : curl_easy_strerror(code)};
  }
  // curl only borrows the header list, so it must not be freed before the transfer is over.
  curl_mime_free(mime);
  curl_slist_free_all(headers);
  curl_easy_cleanup(easy);
  return outcome;
}

}  // namespace tessaron
