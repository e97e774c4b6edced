/*
 * Picks the base address from an environment variable or the built-in default, and builds request
 * addresses on it with curl's URL parser. A configured value that fails a check leaves the default
 * in place and comes back with a reason to print. Joining sets just the path and query of the
 * parsed base, so scheme, host and port come from the base alone.
 */
#include "remote/service_address.h"

#include <cstdio>
#include <cstdlib>
#include <memory>

#include <curl/curl.h>

#include "lib/loopback_address.h"
#include "text/utf8.h"

namespace tessaron {

namespace {

using UrlHandle = std::unique_ptr<CURLU, decltype(&curl_url_cleanup)>;

std::optional<std::string> url_part(CURLU* url, CURLUPart part) {
  char* value = nullptr;
  // To curl a missing part is an error, which becomes none here; a string it does return is curl's
  // allocation, so it is copied and then freed.
  if (curl_url_get(url, part, &value, 0) != CURLUE_OK || value == nullptr) return std::nullopt;
  std::string out(value);
  curl_free(value);
  return out;
}

// Browsers read a backslash in an address as "/", curl as part of a user name: to curl
// "http://evil.example\@127.0.0.1" is this computer, to the sign-in page it is evil.example. An
// address with a backslash (raw or escaped) or any user part is therefore refused.
bool reads_alike_everywhere(std::string_view text, CURLU* parsed) {
  if (text.find('\\') != std::string_view::npos) return false;
  for (std::size_t at = text.find('%'); at != std::string_view::npos; at = text.find('%', at + 1)) {
    // The bound keeps an escape cut off at the end, such as "%5", from being read past the text.
    if (at + 2 < text.size() && text[at + 1] == '5' && (text[at + 2] == 'c' || text[at + 2] == 'C')) return false;
  }
  return !url_part(parsed, CURLUPART_USER) && !url_part(parsed, CURLUPART_PASSWORD);
}

}  // namespace

BaseUrlChoice choose_service_base_url(const char* configured) {
  BaseUrlChoice choice;
  std::string url = kDefaultServiceUrl;
  if (configured != nullptr) {
    if (!is_valid_utf8(configured)) {
      choice.refusal = "TESSARON_API_URL is not valid UTF-8";
    } else {
      UrlHandle parsed(curl_url(), &curl_url_cleanup);
      // Without flags curl guesses no scheme, so "example.com/v1" fails here and is refused as not
      // absolute.
      const bool valid = parsed && curl_url_set(parsed.get(), CURLUPART_URL, configured, 0) == CURLUE_OK;
      const auto host = valid ? url_part(parsed.get(), CURLUPART_HOST) : std::nullopt;
      if (!valid || !host) {
        choice.refusal = "TESSARON_API_URL is not an absolute URL";
      } else if (reads_alike_everywhere(configured, parsed.get()) && is_https_or_loopback_http(configured)) {
        url = configured;
      } else {
        choice.refusal = "TESSARON_API_URL must use https, or http to this computer";
      }
    }
  }
  while (!url.empty() && url.back() == '/') url.pop_back();
  choice.url = std::move(url);
  return choice;
}

std::string service_base_url() {
  // An unset variable gives null, which selects the default without a refusal, so nothing is
  // printed.
  auto choice = choose_service_base_url(std::getenv("TESSARON_API_URL"));
  if (choice.refusal) {
    std::fprintf(stderr, "%s; using %s\n", choice.refusal->c_str(), kDefaultServiceUrl);
    std::fflush(stderr);
  }
  return std::move(choice.url);
}

std::optional<std::string> join_service_url(std::string_view base_url, std::string_view path) {
  UrlHandle url(curl_url(), &curl_url_cleanup);
  if (!url || curl_url_set(url.get(), CURLUPART_URL, std::string(base_url).c_str(), 0) != CURLUE_OK) return std::nullopt;
  std::string base_path = url_part(url.get(), CURLUPART_PATH).value_or("");
  while (!base_path.empty() && base_path.back() == '/') base_path.pop_back();
  const size_t query_at = path.find('?');
  std::string route(path.substr(0, query_at));
  if (route.empty() || route.front() != '/') route.insert(route.begin(), '/');
  if (curl_url_set(url.get(), CURLUPART_PATH, (base_path + route).c_str(), 0) != CURLUE_OK) return std::nullopt;
  // A query or fragment of the base is dropped, since the caller's "?..." is appended as text and
  // must directly follow the path.
  curl_url_set(url.get(), CURLUPART_QUERY, nullptr, 0);
  curl_url_set(url.get(), CURLUPART_FRAGMENT, nullptr, 0);
  auto joined = url_part(url.get(), CURLUPART_URL);
  // The query goes on as the caller encoded it (the parser would rewrite its escapes).
  if (joined && query_at != std::string_view::npos) *joined += path.substr(query_at);
  return joined;
}

}  // namespace tessaron
