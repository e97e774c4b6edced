// Loopback HTTP server for stored videos: WebKitGTK's media player does not play from a custom
// scheme (nor follow a redirect out of one), so the page plays videos from here. Bound to 127.0.0.1, every path carries
// a per-run random token, and only stored video assets are served, with byte ranges.
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

namespace tessaron::platform {

class MediaServer {
 public:
  // Nothing when no loopback port can be opened.
  static std::unique_ptr<MediaServer> start(std::filesystem::path assets_dir);
  ~MediaServer();

  std::string origin() const;                         // "http://127.0.0.1:<port>"
  std::string url_for(std::string_view asset_name) const;

 private:
  MediaServer() = default;
  void serve(int client) const;
  int listener_ = -1;
  int port_ = 0;
  std::string token_;
  std::filesystem::path assets_dir_;
};

bool is_video_asset(std::string_view asset_name);

}  // namespace tessaron::platform
