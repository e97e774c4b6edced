/*
 * Opens the file and tries for an exclusive flock without blocking, pausing 20 ms while another
 * holder has it, until the deadline passes; the destructor closes the descriptor.
 */
#include "lib/file_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <thread>

namespace tessaron {

FileLock::FileLock(const std::filesystem::path& file, std::chrono::milliseconds patience) {
  if (file.empty()) {
    error_ = ENOENT;
    return;
  }
  fd_ = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
  if (fd_ < 0) {
    error_ = errno;
    return;
  }
  const auto deadline = std::chrono::steady_clock::now() + patience;
  for (;;) {
    if (::flock(fd_, LOCK_EX | LOCK_NB) == 0) return;
    error_ = errno;
    if (error_ != EWOULDBLOCK && error_ != EINTR) return;
    if (std::chrono::steady_clock::now() >= deadline) {
      error_ = EWOULDBLOCK;
      return;
    }
    if (error_ == EWOULDBLOCK) std::this_thread::sleep_for(std::chrono::milliseconds(20));
    // held() takes a zero error_ as success, so the failed try's code must be cleared before the
    // next one.
    error_ = 0;
  }
}

FileLock::~FileLock() {
  // Closing the descriptor lets the lock go.
  if (fd_ >= 0) ::close(fd_);
}

}  // namespace tessaron
