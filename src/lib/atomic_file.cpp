#include "lib/atomic_file.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

#include "lib/paths.h"
#include "lib/write_all.h"

namespace tessaron {

namespace {

std::error_code last_error() { return {errno, std::system_category()}; }

void sync_folder(const std::string& folder) {
  const int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);  // some file systems refuse; the rename itself has already happened
  ::close(fd);
}

}  // namespace

std::string random_hex12() {
  unsigned char bytes[6];
  size_t got = 0;
  while (got < sizeof bytes) {
    const ssize_t n = ::getrandom(bytes + got, sizeof bytes - got, 0);
    if (n < 0) {
      if (errno == EINTR) continue;
      break;
    }
    got += static_cast<size_t>(n);
  }
  static const char* digits = "0123456789abcdef";
  std::string out;
  for (unsigned char b : bytes) {
    out.push_back(digits[b >> 4]);
    out.push_back(digits[b & 15]);
  }
  return out;
}

namespace {

// Locks a freshly made temporary file. false: a sweep of leftovers deleted it before the lock was
// taken, so the caller makes another one.
bool lock_new_temp(int fd) {
  while (::flock(fd, LOCK_EX) != 0) {
    // File systems without locks still save; their leftovers are then never swept while in use.
    if (errno != EINTR) return true;
  }
  struct stat st {};
  return ::fstat(fd, &st) != 0 || st.st_nlink > 0;
}

std::error_code give_owner(int fd, const FileOwner& owner) {
  struct stat st {};
  if (::fstat(fd, &st) != 0) return last_error();
  if (st.st_uid == owner.uid && st.st_gid == owner.gid) return {};
  const uid_t uid = st.st_uid == owner.uid ? static_cast<uid_t>(-1) : owner.uid;
  const gid_t gid = st.st_gid == owner.gid ? static_cast<gid_t>(-1) : owner.gid;
  if (::fchown(fd, uid, gid) != 0) return std::make_error_code(std::errc::operation_not_permitted);
  return {};
}

bool is_lower_hex(std::string_view text) {
  for (char c : text) {
    if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
  }
  return true;
}

bool is_temp_name(std::string_view name, std::string_view prefix, std::string_view suffix) {
  if (name.size() != prefix.size() + 12 + suffix.size()) return false;
  if (name.substr(0, prefix.size()) != prefix || name.substr(name.size() - suffix.size()) != suffix) return false;
  return is_lower_hex(name.substr(prefix.size(), 12));
}

}  // namespace

std::error_code replace_file_atomically(const AtomicWrite& plan, std::span<const std::uint8_t> bytes) {
  return replace_file_atomically(plan, [bytes](int fd) { return write_all(fd, bytes); });
}

std::error_code replace_file_atomically(const AtomicWrite& plan, const std::function<std::error_code(int fd)>& write) {
  std::string temp;
  int fd = -1;
  for (int attempt = 0; attempt < 16 && fd < 0; ++attempt) {
    temp = join_file_name(plan.folder, plan.temp_prefix + random_hex12() + plan.temp_suffix);
    fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, plan.mode ? 0600 : 0666);
    if (fd < 0 && errno != EEXIST) return last_error();
    if (fd >= 0 && !lock_new_temp(fd)) {
      ::close(fd);
      fd = -1;
    }
  }
  if (fd < 0) return std::make_error_code(std::errc::file_exists);

  // The lock is held until the rename is done: the descriptor closes last.
  std::error_code failure;
  if (plan.owner) failure = give_owner(fd, *plan.owner);
  // After the owner change, which clears set-id bits.
  if (!failure && plan.mode && ::fchmod(fd, *plan.mode) != 0) failure = last_error();
  if (!failure) failure = write(fd);
  if (!failure && ::fsync(fd) != 0) failure = last_error();
  if (!failure && ::rename(temp.c_str(), plan.target.c_str()) != 0) failure = last_error();
  if (failure) {
    ::unlink(temp.c_str());
    ::close(fd);
    return failure;
  }
  ::close(fd);  // the data is already on the disk and in place
  sync_folder(plan.folder);
  return {};
}

void remove_stale_temp_files(const std::string& folder, std::string_view prefix, std::string_view suffix) {
  DIR* dir = ::opendir(folder.empty() ? "." : folder.c_str());
  if (dir == nullptr) return;
  const int dir_fd = ::dirfd(dir);
  const uid_t me = ::geteuid();
  while (const dirent* entry = ::readdir(dir)) {
    const char* name = entry->d_name;
    if (!is_temp_name(name, prefix, suffix)) continue;
    int fd = ::openat(dir_fd, name, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0 && errno == EACCES) fd = ::openat(dir_fd, name, O_WRONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) continue;
    struct stat opened {};
    struct stat named {};
    // A live write holds the lock; deleting only while holding it ourselves closes the race with a
    // write that has just made its file.
    if (::fstat(fd, &opened) == 0 && S_ISREG(opened.st_mode) && opened.st_uid == me &&
        ::flock(fd, LOCK_EX | LOCK_NB) == 0 && ::fstatat(dir_fd, name, &named, AT_SYMLINK_NOFOLLOW) == 0 &&
        named.st_dev == opened.st_dev && named.st_ino == opened.st_ino) {
      ::unlinkat(dir_fd, name, 0);
    }
    ::close(fd);
  }
  ::closedir(dir);
}

}  // namespace tessaron
