#include "updater/update_address.h"

#include <arpa/inet.h>
#include <curl/curl.h>

#include <cstdlib>
#include <memory>

#include "text/utf8.h"

namespace tessaron {

namespace {

#if defined(__x86_64__)
constexpr std::string_view kArch = "x86_64";
#elif defined(__aarch64__)
constexpr std::string_view kArch = "aarch64";
#else
constexpr std::string_view kArch = "unknown";
#endif

constexpr std::string_view kReleaseBucket = "https://storage.googleapis.com/tessaron-ai-images/";
constexpr std::string_view kReleaseChannel = "production";

struct UrlDeleter {
  void operator()(CURLU* url) const { curl_url_cleanup(url); }
};
struct TextDeleter {
  void operator()(char* text) const { curl_free(text); }
};

std::string url_part(CURLU* url, CURLUPart part) {
  char* raw = nullptr;
  if (curl_url_get(url, part, &raw, 0) != CURLUE_OK || !raw) return {};
  std::unique_ptr<char, TextDeleter> owned(raw);
  return raw;
}

bool is_loopback_host(std::string host) {
  for (auto& c : host) c = char(std::tolower(static_cast<unsigned char>(c)));
  if (host == "localhost") return true;
  if (host.size() > 2 && host.front() == '[' && host.back() == ']') {
    in6_addr v6{};
    return inet_pton(AF_INET6, host.substr(1, host.size() - 2).c_str(), &v6) == 1 && IN6_IS_ADDR_LOOPBACK(&v6);
  }
  in_addr v4{};
  return inet_pton(AF_INET, host.c_str(), &v4) == 1 && (ntohl(v4.s_addr) >> 24) == 127;
}

}  // namespace

bool is_allowed_update_url(std::string_view text) {
  std::unique_ptr<CURLU, UrlDeleter> url(curl_url());
  if (!url || text.empty()) return false;
  const std::string owned(text);
  if (curl_url_set(url.get(), CURLUPART_URL, owned.c_str(), 0) != CURLUE_OK) return false;
  std::string scheme = url_part(url.get(), CURLUPART_SCHEME);
  for (auto& c : scheme) c = char(std::tolower(static_cast<unsigned char>(c)));
  const std::string host = url_part(url.get(), CURLUPART_HOST);
  if (host.empty()) return false;
  if (scheme == "https") return true;
  return scheme == "http" && is_loopback_host(host);
}

std::string manifest_url() {
  if (const char* value = std::getenv("SLIDES_UPDATE_MANIFEST_URL"); value && is_valid_utf8(value)) return value;
  return std::string(kReleaseBucket) + std::string(kReleaseChannel) + "/releases/slides/latest-linux-" +
         std::string(kArch) + ".json";
}

}  // namespace tessaron
