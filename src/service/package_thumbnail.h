// The thumbnail picture a presentation package carries (the package relationship of type
// ".../metadata/thumbnail"), read from the stored ZIP without reading or unpacking anything else.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "service/open_file.h"

namespace tessaron::service {

struct Picture {
  std::string bytes;
  std::string content_type;
};

inline constexpr std::size_t kMaxThumbnailBytes = 16 * 1024 * 1024;
// The central directory read at most: far past any package's thousands of parts.
inline constexpr std::size_t kMaxCentralDirectoryBytes = 8 * 1024 * 1024;

// Takes bytes of the memory budget before they are read or built; false when it has no room now.
using HoldMemory = std::function<bool(std::size_t bytes)>;

struct ThumbnailRead {
  // None when the file is no ZIP, has no thumbnail, or it is no picture a browser shows.
  std::optional<Picture> picture;
  bool no_memory = false;  // the budget had no room for what reading it takes
};
ThumbnailRead package_thumbnail(const OpenFile& package, const HoldMemory& hold);

// "image/png" and the like for the picture extensions browsers show; none otherwise.
std::optional<std::string> picture_content_type(std::string_view name);

}  // namespace tessaron::service
