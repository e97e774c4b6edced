// Where a save may write: the given path, or the file its links lead to when those links are safe.
#pragma once

#include <sys/stat.h>

#include <optional>
#include <string>

#include "lib/command_error.h"

namespace tessaron {

struct SaveTarget {
  std::string path;                   // a regular file, or a name that does not exist yet
  std::optional<struct stat> existing;  // the file's status when it exists
};

// Follows links to the file they name. Refused: a link of another user or in a folder with the
// sticky bit (others may plant links there), a link whose file is missing or not named .pptx, and
// any target that is not a regular file.
Result<SaveTarget> resolve_save_target(const std::string& path);

}  // namespace tessaron
