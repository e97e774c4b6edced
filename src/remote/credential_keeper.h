// Runs every credential-store call on one background thread, in the order asked: writes and
// deletes hold up no caller that does not wait for them, and a read or a wait gives up after a few
// seconds (a store that waits on an unlock prompt then counts as holding no token).
#pragma once

#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <future>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

#include "lib/credential_store.h"

namespace tessaron {

class CredentialKeeper {
 public:
  explicit CredentialKeeper(std::shared_ptr<CredentialStore> store,
                            std::chrono::milliseconds read_wait = std::chrono::seconds(5));
  ~CredentialKeeper();
  CredentialKeeper(const CredentialKeeper&) = delete;
  CredentialKeeper& operator=(const CredentialKeeper&) = delete;

  // Each call names the service address the token belongs to. A write or delete is queued at once;
  // its future tells whether the store did it.
  std::future<bool> store(std::string address, std::string token);
  std::future<bool> clear(std::string address);
  // Whether a queued write or delete was done, waiting no longer than a read; false when the wait
  // runs out.
  bool wait(std::future<bool>& done) const;
  // After every write and delete asked before it; none on failure or when the wait runs out.
  std::optional<std::string> read(std::string address);
  // Waits until everything asked so far is done (tests).
  void flush();

 private:
  // Shared with the worker thread, which may outlive the keeper while a store call hangs.
  struct Queue {
    std::shared_ptr<CredentialStore> store;
    std::mutex mutex;
    std::condition_variable wake;
    std::deque<std::function<void(CredentialStore&)>> jobs;
    bool stopping = false;
  };
  void post(std::function<void(CredentialStore&)> job);
  static void run(const std::shared_ptr<Queue>& queue);

  std::chrono::milliseconds read_wait_;
  std::shared_ptr<Queue> queue_;
};

}  // namespace tessaron
