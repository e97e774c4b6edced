/*
 * Applies the updater's address rule and builds the manifest address from bucket, channel and
 * processor type unless the environment overrides it.
 */
#include "updater/update_address.h"

#include <cstdlib>

#include "lib/loopback_address.h"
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

}  // namespace

bool is_allowed_update_url(std::string_view text) { return is_https_or_loopback_http(text); }

std::string manifest_url() {
  // The override is not tested against the address rule here; http_get_text does that before it
  // connects.
  if (const char* value = std::getenv("SLIDES_UPDATE_MANIFEST_URL"); value && is_valid_utf8(value)) return value;
  return std::string(kReleaseBucket) + std::string(kReleaseChannel) + "/releases/slides/latest-linux-" +
         std::string(kArch) + ".json";
}

}  // namespace tessaron
