// The credential store in memory, one entry per service address, for tests of the service client.
#pragma once

#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

#include "lib/credential_store.h"

namespace tessaron::testing {

class MemoryCredentialStore : public CredentialStore {
 public:
  // Returns a copy, so the caller can use the secret after the lock is released. An unknown
  // address gives nullopt, which differs from a stored empty secret.
  std::optional<std::string> read(std::string_view address) override {
    std::lock_guard<std::mutex> lock(mutex_);
    const auto found = secrets_.find(std::string(address));
    if (found == secrets_.end()) return std::nullopt;
    return found->second;
  }
  // Replaces a secret already stored for the address.
  bool write(std::string_view address, const std::string& secret) override {
    std::lock_guard<std::mutex> lock(mutex_);
    secrets_[std::string(address)] = secret;
    return true;
  }
  // Succeeds for an unknown address too, so removing twice is no error.
  bool remove(std::string_view address) override {
    std::lock_guard<std::mutex> lock(mutex_);
    secrets_.erase(std::string(address));
    return true;
  }

 private:
  std::mutex mutex_;
  std::map<std::string, std::string> secrets_;
};

}  // namespace tessaron::testing
