// The stand-in pictures the page asks for by address: template photos at
// "/templates/photos/<photo id>-<1280|480>.webp" and generated avatars at "/avatars/<shape.colour.expression>.webp".
// A picture is drawn and encoded the first time it is asked for and kept in a cache folder.
#pragma once

#include <cstdint>
#include <filesystem>
#include <mutex>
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

// $XDG_CACHE_HOME (when absolute) or ~/.cache.
std::optional<std::filesystem::path> user_cache_home();

inline constexpr std::uint64_t kStandInCacheBytes = 256ull << 20;

// The drawn pictures kept in <user cache>/<application>/pictures/<drawing version> (so a changed
// drawing never meets old files, and those of other versions go), folders and files for this user only. A kept file is served only
// when it is still a whole WebP of the picture's size; past max_bytes, the pictures used longest ago
// go. Safe to use from several threads.
class StandInPictureCache {
 public:
  explicit StandInPictureCache(std::filesystem::path user_cache, std::uint64_t max_bytes = kStandInCacheBytes);

  const std::filesystem::path& folder() const { return folder_; }

  // The encoded WebP of the picture: the kept one, else drawn, encoded and kept (a cache that cannot
  // be written only costs the next request a new drawing).
  Result<std::vector<std::uint8_t>> bytes(const StandInPicture& picture);

 private:
  void keep(const StandInPicture& picture, const std::vector<std::uint8_t>& bytes);
  std::uint64_t trim(std::uint64_t keep_at_most);
  void drop_other_versions();

  std::filesystem::path user_cache_;
  std::filesystem::path folder_;
  std::uint64_t max_bytes_;
  std::mutex mutex_;
  bool folders_ready_ = false;
  std::optional<std::uint64_t> held_bytes_;  // as last counted, with what this process kept since
};

// Draws and encodes without the cache.
Result<std::vector<std::uint8_t>> draw_stand_in_picture(const StandInPicture& picture);

}  // namespace tessaron::platform
