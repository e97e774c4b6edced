// File paths as text for the page. Linux paths are bytes and need not be valid UTF-8 (old archives,
// USB sticks); the page holds text. Valid UTF-8 passes unchanged; every other byte b becomes the
// private-use character U+10FF00 + b, and a real U+10FF80..U+10FFFF in a name is escaped the same
// way byte by byte, so the mapping is exact in both directions.
#pragma once

#include <string>
#include <string_view>

namespace tessaron {

// Bytes of a path -> its text form (always valid UTF-8).
std::string path_to_text(std::string_view bytes);

// The text form -> the exact bytes of the path.
std::string path_from_text(std::string_view text);

}  // namespace tessaron
