// The updates folder: "updates" in the local data folder, for this user only, holding at most the one
// installer of the last download.
#pragma once

#include <filesystem>
#include <string>

#include "lib/command_error.h"

namespace tessaron {

// $XDG_CACHE_HOME (when absolute) or ~/.cache, joined with the application identifier and "updates".
Result<std::filesystem::path> updates_folder();

// Empties the folder, or makes it (mode 0700) with its parents. Only the entries directly in it are
// removed and no link is followed: a link in place of the folder is removed as a link.
Status reset_updates_folder(const std::filesystem::path& folder);

// An open installer file, created 0700 without following links; closed on destruction.
class InstallerFile {
 public:
  static Result<InstallerFile> create(const std::filesystem::path& path);
  InstallerFile(InstallerFile&& other) noexcept : fd_(other.fd_) { other.fd_ = -1; }
  InstallerFile& operator=(InstallerFile&&) = delete;
  ~InstallerFile();

  Status write(const std::uint8_t* data, std::size_t length);
  // Closes the file; a failure to write out what was written is reported.
  Status finish();

 private:
  explicit InstallerFile(int fd) : fd_(fd) {}
  int fd_ = -1;
};

}  // namespace tessaron
