#include "app_config.h"

#include <algorithm>
#include <array>

namespace tessaron::config {

namespace {

// The loopback origin's WebSocket form (ws:// for http://), which carries large byte results.
std::string socket_form(std::string_view origin) {
  constexpr std::string_view kHttp = "http://";
  return origin.starts_with(kHttp) ? " ws://" + std::string(origin.substr(kHttp.size())) : std::string();
}

}  // namespace

std::string content_security_policy(std::string_view loopback_origin) {
  const std::string asset_origin(kAssetOrigin);
  const std::string loopback = loopback_origin.empty() ? std::string() : " " + std::string(loopback_origin);
  // The page's own origin carries IPC, so 'self' covers the command channel; the loopback server
  // carries stored videos and the bodies of the byte commands. Pictures may also come from https
  // addresses: the account's uploaded photo lives on the service's storage.
  const std::array<std::string, 7> directives = {
      "default-src 'self'",
      "script-src 'self'",
      "style-src 'self' 'unsafe-inline' " + std::string(kFontStylesOrigin),
      "img-src 'self' data: blob: asset: " + asset_origin + " https:",
      "media-src 'self' blob: asset: " + asset_origin + loopback,
      "font-src 'self' data: " + std::string(kFontFilesOrigin),
      "connect-src 'self' asset: " + asset_origin + " data: blob:" + loopback + socket_form(loopback_origin),
  };
  std::string policy;
  for (const auto& d : directives) {
    if (!policy.empty()) policy += "; ";
    policy += d;
  }
  return policy;
}

bool is_granted_service(std::string_view name) {
  static constexpr std::array<std::string_view, 20> kGranted = {
      "app:version",
      "dialog:confirm",
      "dialog:message",
      "dialog:open",
      "dialog:save",
      "event:emit",
      "opener:open_url",
      "window:close",
      "window:destroy",
      "window:set_close_guard",
      "window:is_fullscreen",
      "window:is_maximized",
      "window:minimize",
      "window:set_fullscreen",
      "window:set_title",
      "window:start_dragging",
      "window:start_resize_dragging",
      "window:toggle_maximize",
      "window:is_minimized",
      "window:print",
  };
  return std::find(kGranted.begin(), kGranted.end(), name) != kGranted.end();
}

namespace {

bool host_char_ok(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '.';
}

bool iequals(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    char x = a[i], y = b[i];
    if (x >= 'A' && x <= 'Z') x = char(x - 'A' + 'a');
    if (y >= 'A' && y <= 'Z') y = char(y - 'A' + 'a');
    if (x != y) return false;
  }
  return true;
}

}  // namespace

bool is_openable_url(std::string_view url) {
  constexpr std::string_view kHttps = "https://";
  if (url.size() <= kHttps.size() || !iequals(url.substr(0, kHttps.size()), kHttps)) return false;
  std::string_view rest = url.substr(kHttps.size());
  const size_t slash = rest.find('/');
  // A path is required, so "https://tessaron.kr" alone (or with a query glued on) does not pass.
  if (slash == std::string_view::npos) return false;
  std::string_view host = rest.substr(0, slash);
  if (host.empty() || !std::all_of(host.begin(), host.end(), host_char_ok)) return false;
  // No userinfo or port tricks: only bare host names reach here.
  if (iequals(host, kServiceWebDomain)) return true;
  const std::string suffix = "." + std::string(kServiceWebDomain);
  return host.size() > suffix.size() && iequals(host.substr(host.size() - suffix.size()), suffix) &&
         host[0] != '.' && host.find("..") == std::string_view::npos;
}

}  // namespace tessaron::config
