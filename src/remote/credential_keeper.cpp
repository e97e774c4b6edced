/*
 * Queues credential-store calls as jobs for one worker thread and hands each outcome back through
 * a future. The public calls wrap their work in a job and post it; run takes the jobs in order.
 * The worker owns a share of the queue and touches nothing of the keeper itself, so it can go on
 * after the keeper is destroyed.
 */
#include "remote/credential_keeper.h"

#include <future>
#include <thread>

namespace tessaron {

CredentialKeeper::CredentialKeeper(std::shared_ptr<CredentialStore> store, std::chrono::milliseconds read_wait)
    : read_wait_(read_wait), queue_(std::make_shared<Queue>()) {
  // Set before the thread starts, because the worker reads this pointer without the lock.
  queue_->store = std::move(store);
  // Detached: a store call that never returns must not keep the process from ending.
  std::thread([queue = queue_] { run(queue); }).detach();
}

CredentialKeeper::~CredentialKeeper() {
  {
    std::lock_guard<std::mutex> lock(queue_->mutex);
    // Changed under the mutex, or the worker could test it, miss the notification and sleep on.
    queue_->stopping = true;
  }
  queue_->wake.notify_all();
}

void CredentialKeeper::post(std::function<void(CredentialStore&)> job) {
  {
    std::lock_guard<std::mutex> lock(queue_->mutex);
    queue_->jobs.push_back(std::move(job));
  }
  queue_->wake.notify_one();
}

namespace {

// A job whose outcome the caller may wait for; a store that throws counts as having failed.
template <class Action>
std::function<void(CredentialStore&)> reporting(std::shared_ptr<std::promise<bool>> done, Action action) {
  // The promise is shared because std::function needs a copyable callable and a promise can only
  // be moved.
  return [done = std::move(done), action = std::move(action)](CredentialStore& store) {
    bool ok = false;
    try {
      ok = action(store);
    } catch (...) {
    }
    done->set_value(ok);
  };
}

}  // namespace

std::future<bool> CredentialKeeper::store(std::string address, std::string token) {
  auto done = std::make_shared<std::promise<bool>>();
  auto future = done->get_future();
  post(reporting(done, [address = std::move(address), token = std::move(token)](CredentialStore& store) {
    return store.write(address, token);
  }));
  return future;
}

std::future<bool> CredentialKeeper::clear(std::string address) {
  auto done = std::make_shared<std::promise<bool>>();
  auto future = done->get_future();
  post(reporting(done, [address = std::move(address)](CredentialStore& store) { return store.remove(address); }));
  return future;
}

bool CredentialKeeper::wait(std::future<bool>& done) const {
  // After a timeout the future stays valid and can be waited on again; get() uses it up, so a
  // further wait gives false.
  if (!done.valid() || done.wait_for(read_wait_) != std::future_status::ready) return false;
  return done.get();
}

std::optional<std::string> CredentialKeeper::read(std::string address) {
  auto answer = std::make_shared<std::promise<std::optional<std::string>>>();
  auto future = answer->get_future();
  post([address = std::move(address), answer](CredentialStore& store) {
    std::optional<std::string> token;
    try {
      token = store.read(address);
    } catch (...) {
    }
    answer->set_value(std::move(token));
  });
  // The wait includes jobs queued earlier. A late job still holds `answer`, so it can set a value
  // nobody reads any more.
  if (future.wait_for(read_wait_) != std::future_status::ready) return std::nullopt;
  return future.get();
}

void CredentialKeeper::flush() {
  auto done = std::make_shared<std::promise<void>>();
  auto future = done->get_future();
  post([done](CredentialStore&) { done->set_value(); });
  future.wait();
}

void CredentialKeeper::run(const std::shared_ptr<Queue>& queue) {
  std::unique_lock<std::mutex> lock(queue->mutex);
  for (;;) {
    // What was asked before the keeper went away is still done.
    queue->wake.wait(lock, [&] { return queue->stopping || !queue->jobs.empty(); });
    if (queue->jobs.empty()) return;
    auto job = std::move(queue->jobs.front());
    queue->jobs.pop_front();
    // Unlocked while the job runs, so a slow store call does not block post.
    lock.unlock();
    try {
      job(*queue->store);
    } catch (...) {
    }
    lock.lock();
  }
}

}  // namespace tessaron
