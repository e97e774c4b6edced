/*
 * Ties an exclusive flock on a file in the data folder to the life of one object. The lock, not
 * the file's presence, marks the folder as in use, so a file left behind does no harm.
 */
#include "service/data_folder_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace tessaron::service {

DataFolderLock::~DataFolderLock() { ::close(fd_); }  // closing lets the lock go

std::variant<std::unique_ptr<DataFolderLock>, std::string> DataFolderLock::take(const std::filesystem::path& data) {
  const std::filesystem::path file = data / "service.lock";
  // O_CLOEXEC keeps programs started later from inheriting the descriptor and holding the lock on.
  const int fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
  if (fd < 0) return "cannot open " + file.string() + ": " + std::strerror(errno);
  int result;
  do {
    result = ::flock(fd, LOCK_EX | LOCK_NB);
  } while (result != 0 && errno == EINTR);
  if (result == 0) return std::unique_ptr<DataFolderLock>(new DataFolderLock(fd));
  // Saved because close may overwrite errno.
  const int error = errno;
  ::close(fd);
  if (error == EWOULDBLOCK) {
    return "another service is using " + data.string() + " (it holds " + file.string() +
           "); stop it first, or give another folder with --data";
  }
  return "cannot lock " + file.string() + ": " + std::strerror(error);
}

}  // namespace tessaron::service
