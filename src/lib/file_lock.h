// An exclusive lock on a file (made when missing) across processes, held while the object lives.
#pragma once

#include <chrono>
#include <filesystem>

namespace tessaron {

class FileLock {
 public:
  // Waits up to `patience` for the lock (no patience: one try). Holds nothing when the path is
  // empty, the file cannot be opened or the wait runs out.
  explicit FileLock(const std::filesystem::path& file, std::chrono::milliseconds patience = {});
  ~FileLock();
  FileLock(const FileLock&) = delete;
  FileLock& operator=(const FileLock&) = delete;

  bool held() const { return error_ == 0; }
  // Why it is not held: EWOULDBLOCK while another process holds it, else the failing call's errno.
  int error() const { return error_; }

 private:
  int fd_ = -1;
  int error_ = 0;
};

}  // namespace tessaron
