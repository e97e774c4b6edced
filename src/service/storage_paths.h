// Storage paths as users name them: "/"-separated folder names, nothing that could step outside.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace tessaron::service {

inline constexpr std::size_t kMaxStoragePathBytes = 1024;
inline constexpr std::size_t kMaxStorageNameBytes = 255;
// Every level of a new folder is a row of its own: a deep path costs as many rows as it has levels.
inline constexpr std::size_t kMaxFolderDepth = 32;

// A file or folder name as kept: valid UTF-8 in NFC, 1 to 255 bytes, no "/", "\", "." or "..", and
// no control or hidden character (bidirectional controls, zero-width and other format characters),
// which would make one name show as another.
bool is_storage_name(std::string_view name);
// The name in NFC when it is one, else none.
std::optional<std::string> storage_name(std::string_view name);

// A folder, in NFC: one leading and one trailing "/" are dropped; "" is the root. None when refused.
std::optional<std::string> parse_folder_path(std::string_view text);

struct FilePath {
  std::string folder;  // "" for the root
  std::string name;
};
// A file, in NFC: the folder part as above and a last name.
std::optional<FilePath> parse_file_path(std::string_view text);

// "folder/name", or "name" in the root.
std::string join_storage_path(std::string_view folder, std::string_view name);
// Everything before the last "/", "" when there is none.
std::string parent_folder(std::string_view folder);
std::string last_segment(std::string_view folder);
// How many names the folder path holds, 0 for the root.
std::size_t folder_depth(std::string_view folder);

}  // namespace tessaron::service
