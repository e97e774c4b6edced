#include "remote/credential_keeper.h"

#include <future>
#include <thread>

namespace tessaron {

CredentialKeeper::CredentialKeeper(std::shared_ptr<CredentialStore> store, std::chrono::milliseconds read_wait)
    : read_wait_(read_wait), queue_(std::make_shared<Queue>()) {
  queue_->store = std::move(store);
  // Detached: a store call that never returns must not keep the process from ending.
  std::thread([queue = queue_] { run(queue); }).detach();
}

CredentialKeeper::~CredentialKeeper() {
  {
    std::lock_guard<std::mutex> lock(queue_->mutex);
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

void CredentialKeeper::store(std::string address, std::string token) {
  post([address = std::move(address), token = std::move(token)](CredentialStore& store) { store.write(address, token); });
}

void CredentialKeeper::store_and_wait(std::string address, std::string token) {
  auto done = std::make_shared<std::promise<void>>();
  auto future = done->get_future();
  post([address = std::move(address), token = std::move(token), done](CredentialStore& store) {
    try {
      store.write(address, token);
    } catch (...) {
    }
    done->set_value();
  });
  future.wait_for(read_wait_);
}

void CredentialKeeper::clear(std::string address) {
  post([address = std::move(address)](CredentialStore& store) { store.remove(address); });
}

std::optional<std::string> CredentialKeeper::read(std::string address) {
  auto answer = std::make_shared<std::promise<std::optional<std::string>>>();
  auto future = answer->get_future();
  post([address = std::move(address), answer](CredentialStore& store) { answer->set_value(store.read(address)); });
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
    lock.unlock();
    try {
      job(*queue->store);
    } catch (...) {
    }
    lock.lock();
  }
}

}  // namespace tessaron
