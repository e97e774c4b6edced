/*
 * Decides from the text of an address alone whether it is https or stays on this computer; no name
 * is looked up. curl's URL parser splits the address, and its host then goes to is_loopback_host
 * in the bracketed form that function expects for IPv6.
 */
#include "lib/loopback_address.h"

#include <arpa/inet.h>
#include <curl/curl.h>

#include <memory>
#include <string>

namespace tessaron {

namespace {

std::string lower_ascii(std::string_view text) {
  std::string out(text);
  for (char& c : out) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return out;
}

std::string url_part(CURLU* url, CURLUPart part) {
  char* raw = nullptr;
  if (curl_url_get(url, part, &raw, 0) != CURLUE_OK || raw == nullptr) return {};
  std::string out(raw);
  curl_free(raw);
  return out;
}

}  // namespace

bool is_loopback_host(std::string_view text) {
  const std::string host = lower_ascii(text);
  if (host == "localhost") return true;
  if (host.size() > 2 && host.front() == '[' && host.back() == ']') {
    in6_addr v6{};
    return inet_pton(AF_INET6, host.substr(1, host.size() - 2).c_str(), &v6) == 1 && IN6_IS_ADDR_LOOPBACK(&v6);
  }
  in_addr v4{};
  return inet_pton(AF_INET, host.c_str(), &v4) == 1 && (ntohl(v4.s_addr) >> 24) == 127;
}

bool is_https_or_loopback_http(std::string_view text) {
  std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> url(curl_url(), &curl_url_cleanup);
  if (!url || text.empty()) return false;
  const std::string owned(text);
  // Without flags curl guesses no scheme, so "localhost/x" fails here.
  if (curl_url_set(url.get(), CURLUPART_URL, owned.c_str(), 0) != CURLUE_OK) return false;
  const std::string scheme = lower_ascii(url_part(url.get(), CURLUPART_SCHEME));
  const std::string host = url_part(url.get(), CURLUPART_HOST);
  if (host.empty()) return false;
  if (scheme == "https") return true;
  return scheme == "http" && is_loopback_host(host);
}

}  // namespace tessaron
