#include "platform/web_context_memory.h"

namespace tessaron::platform {

namespace {
// WebKit starts releasing caches, dead decoded images and unused code at half of this footprint and
// harder at four fifths; by default it waits for a share of the whole machine's memory. Nothing is
// ever killed for crossing it.
constexpr guint kWebProcessMemoryLimitMiB = 512;
constexpr double kConservativeShare = 0.5;
constexpr double kStrictShare = 0.8;
constexpr double kPollSeconds = 10;
}  // namespace

WebKitWebContext* new_lean_web_context(WebKitWebsiteDataManager* data) {
  WebKitMemoryPressureSettings* pressure = webkit_memory_pressure_settings_new();
  webkit_memory_pressure_settings_set_memory_limit(pressure, kWebProcessMemoryLimitMiB);
  webkit_memory_pressure_settings_set_conservative_threshold(pressure, kConservativeShare);
  webkit_memory_pressure_settings_set_strict_threshold(pressure, kStrictShare);
  webkit_memory_pressure_settings_set_poll_interval(pressure, kPollSeconds);
  auto* context = WEBKIT_WEB_CONTEXT(
      g_object_new(WEBKIT_TYPE_WEB_CONTEXT, "website-data-manager", data, "memory-pressure-settings", pressure, nullptr));
  webkit_memory_pressure_settings_free(pressure);
  // One page that never navigates away: no back-forward pages, a small resource cache.
  webkit_web_context_set_cache_model(context, WEBKIT_CACHE_MODEL_DOCUMENT_VIEWER);
  return context;
}

}  // namespace tessaron::platform
