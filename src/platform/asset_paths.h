// Which stored file an asset address names, and which bytes of it a Range header asks for.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string_view>

namespace tessaron::platform {

// The stored file an asset URL path names, or nothing when the path leaves the assets folder or
// does not end in a valid asset name.
std::optional<std::filesystem::path> asset_file_for(std::string_view url_path, const std::filesystem::path& assets_dir);

// Parses "bytes=a-b" / "bytes=a-" / "bytes=-n" against a size; nothing when absent or unusable.
struct ByteRange {
  std::uint64_t first = 0;
  std::uint64_t last = 0;
};
std::optional<ByteRange> parse_range(std::string_view header, std::uint64_t size, bool& unsatisfiable);

}  // namespace tessaron::platform
