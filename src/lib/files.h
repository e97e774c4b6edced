// Reading the user's files and saving presentations atomically.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <system_error>

#include "lib/command_call.h"
#include "lib/command_error.h"

namespace tessaron {

inline constexpr std::uint64_t kFileSizeLimit = 524'288'000;

// FILE_NOT_FOUND (404) for a missing path, FILE_LOCKED (500) for permission denied, else default_code (500).
CommandError map_io_error(const std::error_code& error, std::string_view default_code);

// Blocking: the whole file, refused when it is not a presentation or media type (by its name and by
// the name of the file a link leads to), not a regular file, or larger than the limit. Opening a
// presentation removes leftovers of cut-off saves beside it.
Result<Bytes> read_user_file(const std::string& path, std::uint64_t limit = kFileSizeLimit);

// Blocking: checks the target and body, then replaces the target atomically. A file of another
// owner or group keeps them; where the new file cannot, the file is written in place.
Status write_presentation(const std::string& path, const Bytes& body, std::uint64_t limit = kFileSizeLimit);

// true when the path's status can be read (file or folder).
bool path_exists(const std::string& path);

}  // namespace tessaron
