/*
 * Makes folders and files with owner-only modes and strips group and other bits from ones that
 * already exist. The two create functions accept something already there and leave its mode as it
 * is; make_folder_private is the step that tightens old modes, and it reports no errors.
 */
#include "lib/private_folder.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace tessaron {

namespace {

constexpr mode_t kGroupAndOther = S_IRWXG | S_IRWXO;

// Must be called straight after the failed call, before anything else can change errno.
std::error_code last_error() { return {errno, std::system_category()}; }

}  // namespace

std::error_code create_private_folder(const std::filesystem::path& folder) {
  std::error_code error;
  if (folder.has_parent_path()) std::filesystem::create_directories(folder.parent_path(), error);
  if (error) return error;
  if (::mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST) return last_error();
  // EEXIST also comes back when the name is a plain file, so the type is checked here; stat
  // follows links, so a link to a folder passes.
  struct stat st {};
  if (::stat(folder.c_str(), &st) != 0) return last_error();
  if (!S_ISDIR(st.st_mode)) return std::make_error_code(std::errc::not_a_directory);
  return {};
}

void make_folder_private(const std::filesystem::path& folder) {
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  const uid_t me = ::geteuid();
  struct stat st {};
  // The check and the change go through the same descriptor, so both hit the same folder even if
  // its name is moved meanwhile.
  if (::fstat(fd, &st) == 0 && st.st_uid == me && (st.st_mode & kGroupAndOther) != 0) {
    ::fchmod(fd, st.st_mode & 07700);
  }
  DIR* dir = ::fdopendir(fd);  // owns fd from here on
  if (dir == nullptr) {
    ::close(fd);
    return;
  }
  while (const dirent* entry = ::readdir(dir)) {
    struct stat file {};
    if (::fstatat(fd, entry->d_name, &file, AT_SYMLINK_NOFOLLOW) != 0) continue;
    if (!S_ISREG(file.st_mode) || file.st_uid != me || (file.st_mode & kGroupAndOther) == 0) continue;
    // Only this user can add names here, and the entry is not a link: changing it by name is safe.
    ::fchmodat(fd, entry->d_name, file.st_mode & 07700, 0);
  }
  ::closedir(dir);
}

std::error_code create_private_file_if_missing(const std::filesystem::path& file) {
  // O_EXCL makes the test and the creation one step: an existing file is neither opened nor
  // emptied, and EEXIST counts as success.
  const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOCTTY, 0600);
  if (fd < 0) return errno == EEXIST ? std::error_code() : last_error();
  ::close(fd);
  return {};
}

}  // namespace tessaron
