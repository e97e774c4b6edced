// Refreshes of the stored token one at a time across every editor process of the user: the service
// rotates the token on each refresh and ends the session when a used one comes back, so two windows
// must never refresh with the same token.
#pragma once

#include <chrono>
#include <filesystem>

namespace tessaron {

// Long enough for another process's whole refresh (keyring read, exchange, keyring write).
inline constexpr std::chrono::milliseconds kRefreshLockPatience{45'000};

class RefreshLock {
 public:
  // Waits up to `patience` for the lock on `file` (made when missing). Holds nothing when the path is
  // empty, the file cannot be opened or the wait runs out: the refresh then goes on alone.
  explicit RefreshLock(const std::filesystem::path& file, std::chrono::milliseconds patience = kRefreshLockPatience);
  ~RefreshLock();
  RefreshLock(const RefreshLock&) = delete;
  RefreshLock& operator=(const RefreshLock&) = delete;

  bool held() const { return held_; }

 private:
  int fd_ = -1;
  bool held_ = false;
};

}  // namespace tessaron
