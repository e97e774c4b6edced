// The thumbnail picture a presentation package carries (the package relationship of type
// ".../metadata/thumbnail"), read from the ZIP without unpacking anything else.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace tessaron::service {

struct Picture {
  std::string bytes;
  std::string content_type;
};

inline constexpr std::size_t kMaxThumbnailBytes = 16 * 1024 * 1024;

// None when the bytes are no ZIP, have no thumbnail, or it is no picture a browser shows.
std::optional<Picture> package_thumbnail(std::string_view package);

// "image/png" and the like for the picture extensions browsers show; none otherwise.
std::optional<std::string> picture_content_type(std::string_view name);

}  // namespace tessaron::service
