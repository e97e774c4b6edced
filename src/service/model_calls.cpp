/*
 * Calls queue by ticket within their account, and accounts queue in rotation_, which names an
 * account once for as long as it has tickets waiting. enter() takes a ticket and sleeps until
 * let_in() moves it to let_in_; leave(), run when a Turn ends, frees the place and hands it on.
 * The queues and counts are shared under mutex_.
 */
#include "service/model_calls.h"

#include <algorithm>
#include <utility>

namespace tessaron::service {

ModelCalls::Turn& ModelCalls::Turn::operator=(Turn&& other) noexcept {
  if (this != &other) {
    // The place held so far is given back first, while account_ still names its account.
    if (owner_) owner_->leave(account_);
    owner_ = std::exchange(other.owner_, nullptr);
    account_ = std::move(other.account_);
  }
  return *this;
}

ModelCalls::Turn::~Turn() {
  if (owner_) owner_->leave(account_);
}

std::optional<ModelCalls::Turn> ModelCalls::enter(const std::string& account, Waiting waiting) {
  std::unique_lock<std::mutex> lock(mutex_);
  Account& own = accounts_[account];
  if (waiting == Waiting::Bounded && own.waiting.size() >= limits_.waiting_per_account) {
    // Only a limit of zero gets here with an empty queue; the entry just made by
    // accounts_[account] is then taken out again.
    if (own.running == 0 && own.waiting.empty()) accounts_.erase(account);
    return std::nullopt;
  }
  const std::uint64_t ticket = next_ticket_++;
  if (own.waiting.empty()) rotation_.push_back(account);
  own.waiting.push_back(ticket);
  let_in();
  turns_changed_.wait(lock, [&] { return let_in_.count(ticket) > 0; });
  let_in_.erase(ticket);
  // Moving the Turn into the optional leaves the temporary without an owner; otherwise its
  // destructor would call leave() and lock mutex_ a second time.
  return Turn(this, account);
}

std::size_t ModelCalls::in_flight() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return running_;
}

std::size_t ModelCalls::waiting(const std::string& account) const {
  std::lock_guard<std::mutex> lock(mutex_);
  auto it = accounts_.find(account);
  return it == accounts_.end() ? 0 : it->second.waiting.size();
}

void ModelCalls::leave(const std::string& account) {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    auto it = accounts_.find(account);
    --running_;
    if (it != accounts_.end()) {
      --it->second.running;
      if (it->second.running == 0 && it->second.waiting.empty()) accounts_.erase(it);
    }
    let_in();
  }
  turns_changed_.notify_all();
}

void ModelCalls::let_in() {
  bool any = false;
  // Each pass gives the first account in the rotation that may run one more its turn, then sends it
  // to the back; an account at its own bound keeps its place.
  while (running_ < limits_.at_once) {
    auto next = std::find_if(rotation_.begin(), rotation_.end(),
                             [&](const std::string& key) { return accounts_[key].running < limits_.per_account; });
    if (next == rotation_.end()) break;
    const std::string key = *next;
    rotation_.erase(next);
    Account& own = accounts_[key];
    let_in_.insert(own.waiting.front());
    own.waiting.pop_front();
    ++own.running;
    ++running_;
    if (!own.waiting.empty()) rotation_.push_back(key);
    any = true;
  }
  if (any) turns_changed_.notify_all();
}

}  // namespace tessaron::service
