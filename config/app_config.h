// The fixed application configuration: identity, the one window, the page's security policy and the
// framework services the page may call. Read once at start-up; nothing changes it at run time.
#pragma once

#include <string>
#include <string_view>

namespace tessaron::config {

inline constexpr std::string_view kProductName = "Tessaron Slides";
// Set at build time (CMake cache variable TESSARON_VERSION), in one generated source of its own so
// that a release build recompiles nothing else.
extern const std::string_view kVersion;
inline constexpr std::string_view kIdentifier = "kr.tessaron.slides";
inline constexpr std::string_view kPackageName = "tessaron-slides-desktop";

// Web domain of the service: the opener only opens https addresses of it and its subdomains.
inline constexpr std::string_view kServiceWebDomain = "tessaron.kr";
// Origins of the web-font service (stylesheets, font files).
inline constexpr std::string_view kFontStylesOrigin = "https://fonts.googleapis.com";
inline constexpr std::string_view kFontFilesOrigin = "https://fonts.gstatic.com";

// The page and its schemes.
inline constexpr std::string_view kPageScheme = "tessaron";
inline constexpr std::string_view kPageOrigin = "tessaron://localhost";
inline constexpr std::string_view kEntryPage = "/index.html";
inline constexpr std::string_view kIpcPrefix = "/__ipc/";
inline constexpr std::string_view kAssetScheme = "asset";
inline constexpr std::string_view kAssetOrigin = "asset://localhost";

struct WindowConfig {
  std::string_view label = "main";
  std::string_view title = kProductName;
  int width = 1440;
  int height = 900;
  int min_width = 1024;
  int min_height = 640;
  bool decorated = false;
  bool resizable = true;
  bool centered = true;
};
inline constexpr WindowConfig kMainWindow{};

// Name of the window-state file in the data folder.
inline constexpr std::string_view kWindowStateFile = ".window-state.json";

// The page's content security policy. `loopback_origin` is the loopback server's origin, added to the
// media and connect sources when that server runs (empty otherwise).
std::string content_security_policy(std::string_view loopback_origin = {});

// The framework services the page may call, by their wire name ("window:minimize" ...).
bool is_granted_service(std::string_view name);

// Whether the page may ask the opener to open this address (https on the service's domain only).
bool is_openable_url(std::string_view url);

}  // namespace tessaron::config
