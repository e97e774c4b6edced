/*
 * Performs blocking GET requests with libcurl, either collecting the body as text under one
 * overall time limit or handing each piece to a sink under a stall limit. Both entry points test
 * the address, build a handle through new_transfer, run it and then judge the outcome by status
 * first and curl code second. on_body runs during curl_easy_perform and works on the Transfer that
 * the entry point owns.
 */
#include "updater/http_transfer.h"

#include <curl/curl.h>

#include <algorithm>
#include <memory>

#include <boost/beast/http/status.hpp>

#include "remote/http_client.h"
#include "updater/update_address.h"

namespace tessaron {

namespace {

struct EasyDeleter {
  void operator()(CURL* easy) const { curl_easy_cleanup(easy); }
};
using Easy = std::unique_ptr<CURL, EasyDeleter>;

// State shared between one request and on_body. Each entry point sets either sink or text, and
// wanted must be set before the transfer runs, as on_body calls it unchecked.
struct Transfer {
  CURL* easy = nullptr;
  const BodySink* sink = nullptr;
  std::string* text = nullptr;
  bool refused_status = false;  // the head said the body is not wanted
  bool stopped = false;         // the sink asked to stop
  bool (*wanted)(long status) = nullptr;
};

// Gives 0 while no response has arrived, which the callers use to tell NoResponse from Body.
long response_status(CURL* easy) {
  long status = 0;
  curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
  return status;
}

// Returning fewer bytes than were offered makes libcurl end the transfer with CURLE_WRITE_ERROR,
// which is how both an unwanted status and a stopping sink break off.
size_t on_body(char* data, size_t size, size_t count, void* user) {
  auto& transfer = *static_cast<Transfer*>(user);
  const size_t length = size * count;
  if (!transfer.wanted(response_status(transfer.easy))) {
    transfer.refused_status = true;
    return 0;
  }
  if (length == 0) return 0;
  if (transfer.text) {
    transfer.text->append(data, length);
    return length;
  }
  if (!(*transfer.sink)(std::span(reinterpret_cast<const std::uint8_t*>(data), length))) {
    transfer.stopped = true;
    return 0;
  }
  return length;
}

// The handle keeps pointers to transfer and error_text, so both must outlive it; the callers
// declare them first, so they are destroyed after it. Null means the library or the handle could
// not be set up.
Easy new_transfer(const std::string& url, Transfer& transfer, char* error_text) {
  if (!start_http_library()) return nullptr;
  Easy easy(curl_easy_init());
  if (!easy) return nullptr;
  CURL* e = easy.get();
  transfer.easy = e;
  curl_easy_setopt(e, CURLOPT_URL, url.c_str());
  curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, "http,https");
  // The first address may be plain http, but a redirect is followed only to https.
  curl_easy_setopt(e, CURLOPT_REDIR_PROTOCOLS_STR, "https");
  curl_easy_setopt(e, CURLOPT_FOLLOWLOCATION, 1L);
  curl_easy_setopt(e, CURLOPT_MAXREDIRS, 10L);
  curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(e, CURLOPT_ERRORBUFFER, error_text);
  curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, on_body);
  curl_easy_setopt(e, CURLOPT_WRITEDATA, &transfer);
  return easy;
}

std::string describe(CURLcode code, const char* error_text) {
  return error_text[0] ? std::string(error_text) : std::string(curl_easy_strerror(code));
}

HttpFailure refused_address(const std::string& url) {
  return HttpFailure{HttpFailure::Kind::Refused, 0, "the address is not allowed: " + url};
}

}  // namespace

// So 404 gives "404 Not Found", while 444 gets the unknown text after its number.
std::string status_with_reason(long status) {
  const auto reason = boost::beast::http::obsolete_reason(static_cast<boost::beast::http::status>(status));
  std::string text(reason.data(), reason.size());
  // Codes some servers use but no standard names.
  if (text == "<unknown-status>" || status == 444 || status == 499 || status == 599) text = "<unknown status code>";
  return std::to_string(status) + " " + text;
}

Expected<HttpText, HttpFailure> http_get_text(const std::string& url, std::chrono::milliseconds total_timeout) {
  if (!is_allowed_update_url(url)) return refused_address(url);
  HttpText result;
  Transfer transfer;
  transfer.text = &result.body;
  transfer.wanted = [](long status) { return status >= 200 && status <= 299; };
  char error_text[CURL_ERROR_SIZE] = {0};
  Easy easy = new_transfer(url, transfer, error_text);
  if (!easy) return HttpFailure{HttpFailure::Kind::NoResponse, 0, "the HTTP client could not be built"};
  curl_easy_setopt(easy.get(), CURLOPT_TIMEOUT_MS, long(total_timeout.count()));
  const CURLcode code = curl_easy_perform(easy.get());
  result.status = response_status(easy.get());
  // Comes before the curl code, because on_body's refusal of this status also shows up as
  // CURLE_WRITE_ERROR.
  if (result.status != 0 && !transfer.wanted(result.status)) {
    return HttpFailure{HttpFailure::Kind::Status, result.status, status_with_reason(result.status)};
  }
  if (code != CURLE_OK) {
    return HttpFailure{result.status == 0 ? HttpFailure::Kind::NoResponse : HttpFailure::Kind::Body, result.status,
                       describe(code, error_text)};
  }
  return result;
}

Expected<long, HttpFailure> http_get_stream(const std::string& url, std::chrono::milliseconds stall_timeout,
                                           const BodySink& sink) {
  if (!is_allowed_update_url(url)) return refused_address(url);
  Transfer transfer;
  transfer.sink = &sink;
  transfer.wanted = [](long status) { return status < 400 || status > 599; };
  char error_text[CURL_ERROR_SIZE] = {0};
  Easy easy = new_transfer(url, transfer, error_text);
  if (!easy) return HttpFailure{HttpFailure::Kind::NoResponse, 0, "the HTTP client could not be built"};
  // At least one byte per stall_timeout (whole seconds, at least one).
  const long stall_seconds = std::max<long>(1, long((stall_timeout.count() + 999) / 1000));
  // 1,500 ms becomes 2 s and 0 ms becomes 1 s, since libcurl takes a low-speed time of 0 as no
  // check. No limit is put on the whole transfer.
  curl_easy_setopt(easy.get(), CURLOPT_LOW_SPEED_LIMIT, 1L);
  curl_easy_setopt(easy.get(), CURLOPT_LOW_SPEED_TIME, stall_seconds);
  curl_easy_setopt(easy.get(), CURLOPT_CONNECTTIMEOUT_MS, long(stall_timeout.count()));
  const CURLcode code = curl_easy_perform(easy.get());
  const long status = response_status(easy.get());
  if (status != 0 && !transfer.wanted(status)) {
    return HttpFailure{HttpFailure::Kind::Status, status, "HTTP status " + status_with_reason(status)};
  }
  // A stop the sink asked for is not a failure here; the caller gets the status and must know
  // itself why it stopped.
  if (code != CURLE_OK && !(code == CURLE_WRITE_ERROR && transfer.stopped)) {
    return HttpFailure{status == 0 ? HttpFailure::Kind::NoResponse : HttpFailure::Kind::Body, status,
                       describe(code, error_text)};
  }
  return status;
}

}  // namespace tessaron
