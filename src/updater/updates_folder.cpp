/*
 * Finds the updates folder, clears it and writes the installer file. The folder and the file are
 * opened with O_NOFOLLOW and then handled through their descriptors, so the later steps act on
 * what was opened even if the path changes. A caller takes the path from updates_folder, resets
 * the folder, then calls create, write and finish on an InstallerFile.
 */
#include "updater/updates_folder.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>

#include "../../config/app_config.h"

namespace tessaron {

namespace fs = std::filesystem;

namespace {

std::error_code last_error() { return std::error_code(errno, std::generic_category()); }

// Removes what lies directly in the open folder: files and links are unlinked, empty folders removed.
void empty_folder(int folder_fd) {
  // closedir closes the descriptor it was given, while the caller still needs folder_fd for
  // fchmod, so the listing works on a duplicate.
  const int listing_fd = ::fcntl(folder_fd, F_DUPFD_CLOEXEC, 0);
  if (listing_fd < 0) return;
  DIR* listing = ::fdopendir(listing_fd);
  if (!listing) {
    ::close(listing_fd);
    return;
  }
  while (const dirent* entry = ::readdir(listing)) {
    const std::string_view name(entry->d_name);
    if (name == "." || name == "..") continue;
    // Linux answers EISDIR for a folder and POSIX names EPERM. The second call removes only an
    // empty folder; one with content stays.
    if (::unlinkat(folder_fd, entry->d_name, 0) != 0 && (errno == EISDIR || errno == EPERM)) {
      ::unlinkat(folder_fd, entry->d_name, AT_REMOVEDIR);
    }
  }
  ::closedir(listing);
}

}  // namespace

Result<fs::path> updates_folder() {
  fs::path base;
  // A relative XDG_CACHE_HOME is passed over in favour of HOME.
  if (const char* cache = std::getenv("XDG_CACHE_HOME"); cache && *cache && fs::path(cache).is_absolute()) {
    base = cache;
  } else if (const char* home = std::getenv("HOME"); home && *home) {
    base = fs::path(home) / ".cache";
  } else {
    return error_from_framework("the local data folder is unknown: neither XDG_CACHE_HOME nor HOME is set");
  }
  return base / std::string(config::kIdentifier) / "updates";
}

Status reset_updates_folder(const fs::path& folder) {
  struct stat info {};
  // lstat looks at a link itself, so a link to a folder is not S_ISDIR and is unlinked, leaving
  // its target alone.
  if (::lstat(folder.c_str(), &info) == 0 && !S_ISDIR(info.st_mode)) ::unlink(folder.c_str());
  std::error_code error;
  fs::create_directories(folder.parent_path(), error);
  if (error) return error_from_io(error);
  // EEXIST is the usual case of a folder kept from an earlier run.
  if (::mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST) return error_from_io(last_error());
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
  if (fd < 0) return error_from_io(last_error());
  empty_folder(fd);
  // mkdir's mode does not touch a folder that already existed, so the mode is set again.
  const int changed = ::fchmod(fd, 0700);
  // errno is read before close, which may overwrite it.
  const std::error_code chmod_error = changed == 0 ? std::error_code() : last_error();
  ::close(fd);
  if (chmod_error) return error_from_io(chmod_error);
  return ok_status();
}

Result<InstallerFile> InstallerFile::create(const fs::path& path) {
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, 0700);
  if (fd < 0) return error_from_io(last_error());
  // Owns the descriptor from here on, so the error return below closes it.
  InstallerFile file(fd);
  if (::fchmod(fd, 0700) != 0) return error_from_io(last_error());
  return file;
}

InstallerFile::~InstallerFile() {
  if (fd_ >= 0) ::close(fd_);
}

Status InstallerFile::write(const std::uint8_t* data, std::size_t length) {
  // write may take fewer bytes than asked, so the rest is offered again.
  while (length > 0) {
    const ssize_t written = ::write(fd_, data, length);
    if (written < 0) {
      if (errno == EINTR) continue;
      return error_from_io(last_error());
    }
    data += written;
    length -= std::size_t(written);
  }
  return ok_status();
}

Status InstallerFile::finish() {
  // Cleared before closing, so the destructor cannot close the same number again, even when close
  // fails.
  const int fd = fd_;
  fd_ = -1;
  if (::close(fd) != 0) return error_from_io(last_error());
  return ok_status();
}

}  // namespace tessaron
