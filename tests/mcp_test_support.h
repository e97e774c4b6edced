// A small HTTP client for the endpoint tests (libcurl, HTTP/1.1 or HTTP/2 with prior knowledge).
#pragma once

#include <curl/curl.h>

#include <string>
#include <vector>

namespace tessaron::testing {

// The key the endpoint under test is started with.
inline const std::string kEndpointKey = "0123456789abcdef0123456789abcdef0123456789abcdef0123456789abcdef";

// `error` is curl's own failure text and stays empty when a response arrived, whatever its HTTP
// status.
struct HttpAnswer {
  long status = 0;
  std::string body;
  std::string headers;
  std::string error;
};

// curl takes a return value other than the number of bytes offered as a failure and ends the
// transfer.
inline std::size_t append_to(char* data, std::size_t size, std::size_t count, void* out) {
  static_cast<std::string*>(out)->append(data, size * count);
  return size * count;
}

inline HttpAnswer http_call(const std::string& method, const std::string& url, const std::vector<std::string>& headers,
                            const std::string& body, bool http2 = false) {
  HttpAnswer answer;
  CURL* curl = curl_easy_init();
  curl_slist* list = nullptr;
  for (const auto& h : headers) list = curl_slist_append(list, h.c_str());
  curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
  // Keeps a proxy set in the environment from taking the loopback requests.
  curl_easy_setopt(curl, CURLOPT_NOPROXY, "*");
  curl_easy_setopt(curl, CURLOPT_CUSTOMREQUEST, method.c_str());
  // A HEAD response has no body; without this option curl would wait for the one its headers
  // announce.
  if (method == "HEAD") curl_easy_setopt(curl, CURLOPT_NOBODY, 1L);
  if (!body.empty() || method == "POST") {
    // curl keeps the pointer and makes no copy, so `body` has to live until the transfer is over.
    // The explicit size lets NUL bytes through.
    curl_easy_setopt(curl, CURLOPT_POSTFIELDS, body.data());
    curl_easy_setopt(curl, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(body.size()));
  }
  curl_easy_setopt(curl, CURLOPT_HTTPHEADER, list);
  curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, &append_to);
  curl_easy_setopt(curl, CURLOPT_WRITEDATA, &answer.body);
  curl_easy_setopt(curl, CURLOPT_HEADERFUNCTION, &append_to);
  curl_easy_setopt(curl, CURLOPT_HEADERDATA, &answer.headers);
  curl_easy_setopt(curl, CURLOPT_TIMEOUT, 30L);
  // Speaks HTTP/2 from the first byte, with no upgrade request on the plain connection.
  if (http2) curl_easy_setopt(curl, CURLOPT_HTTP_VERSION, CURL_HTTP_VERSION_2_PRIOR_KNOWLEDGE);
  const CURLcode code = curl_easy_perform(curl);
  if (code != CURLE_OK) answer.error = curl_easy_strerror(code);
  // Gives 0 when no response arrived.
  curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &answer.status);
  curl_slist_free_all(list);
  curl_easy_cleanup(curl);
  return answer;
}

}  // namespace tessaron::testing
