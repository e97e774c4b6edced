/*
 * Takes an exclusive flock on a file by polling until a deadline and keeps it for the object's
 * lifetime; any failure just leaves held_ false.
 */
#include "remote/refresh_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <thread>

namespace tessaron {

RefreshLock::RefreshLock(const std::filesystem::path& file, std::chrono::milliseconds patience) {
  if (file.empty()) return;
  fd_ = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
  if (fd_ < 0) return;
  const auto deadline = std::chrono::steady_clock::now() + patience;
  for (;;) {
    // flock takes no timeout, so repeated non-blocking tries bound the wait; zero patience still
    // gets one try.
    if (::flock(fd_, LOCK_EX | LOCK_NB) == 0) {
      held_ = true;
      return;
    }
    if (errno != EWOULDBLOCK && errno != EINTR) return;
    if (std::chrono::steady_clock::now() >= deadline) return;
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
}

RefreshLock::~RefreshLock() {
  // Closing the descriptor lets the lock go.
  if (fd_ >= 0) ::close(fd_);
}

}  // namespace tessaron
