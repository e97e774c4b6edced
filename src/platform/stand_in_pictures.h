// The stand-in pictures the page asks for by address: template photos at
// "/templates/photos/<photo id>-<1280|480>.webp" and generated avatars at "/avatars/<shape.colour.expression>.webp".
// A picture is drawn and encoded the first time it is asked for and kept in a cache folder.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "lib/command_error.h"

namespace tessaron::platform {

struct StandInPicture {
  enum class Kind { Photo, Avatar };
  Kind kind = Kind::Photo;
  std::string name;  // the id or the avatar spec
  int width = 0;
  int height = 0;
  // The file in the cache folder: made only of [a-z0-9.-], never "." or "..".
  std::string file_name() const;
};

// The picture an address path names, or nothing for any other path.
std::optional<StandInPicture> stand_in_picture_for(std::string_view url_path);

// $XDG_CACHE_HOME (when absolute) or ~/.cache, joined with the application identifier and the
// drawing's version, so a changed drawing never meets old files.
std::optional<std::filesystem::path> stand_in_cache_dir();

// The encoded WebP of the picture: from the cache folder when there, else drawn, encoded and kept
// there (a cache that cannot be written only costs the next request a new drawing).
Result<std::vector<std::uint8_t>> stand_in_picture_bytes(const StandInPicture& picture, const std::filesystem::path& cache_dir);

// Draws and encodes without the cache.
Result<std::vector<std::uint8_t>> draw_stand_in_picture(const StandInPicture& picture);

}  // namespace tessaron::platform
