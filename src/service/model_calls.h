// The model's calls in flight, shared by account: a few at once for one account and a bound in all;
// those waiting are let in account by account in turn, so a flood from one account only lengthens
// its own wait, and an account may keep only a few waiting.
#pragma once

#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <mutex>
#include <optional>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <utility>

namespace tessaron::service {

struct ModelCallLimits {
  std::size_t at_once = 16;             // calls in flight, all accounts together
  std::size_t per_account = 2;          // calls in flight for one account
  std::size_t waiting_per_account = 4;  // calls one account may have waiting for a turn
};

class ModelCalls {
 public:
  explicit ModelCalls(ModelCallLimits limits = {}) : limits_(limits) {}
  ModelCalls(const ModelCalls&) = delete;
  ModelCalls& operator=(const ModelCalls&) = delete;

  // A call's place among those in flight; given back when it goes. An empty turn holds nothing.
  class Turn {
   public:
    Turn() = default;
    Turn(Turn&& other) noexcept : owner_(std::exchange(other.owner_, nullptr)), account_(std::move(other.account_)) {}
    Turn& operator=(Turn&& other) noexcept;
    ~Turn();

   private:
    friend class ModelCalls;
    Turn(ModelCalls* owner, std::string account) : owner_(owner), account_(std::move(account)) {}
    ModelCalls* owner_ = nullptr;
    std::string account_;
  };

  enum class Waiting { Bounded, Always };
  // Waits for the account's turn. None when the account has as many waiting as it may already
  // (only with Waiting::Bounded: work the account may start a few of at all waits anyway).
  std::optional<Turn> enter(const std::string& account, Waiting waiting = Waiting::Bounded);

  // Calls in flight now, and those of one account waiting.
  std::size_t in_flight() const;
  std::size_t waiting(const std::string& account) const;

 private:
  struct Account {
    std::size_t running = 0;
    std::deque<std::uint64_t> waiting;
  };
  void leave(const std::string& account);
  void let_in();  // under mutex_

  const ModelCallLimits limits_;
  mutable std::mutex mutex_;
  std::condition_variable turns_changed_;
  std::unordered_map<std::string, Account> accounts_;
  std::deque<std::string> rotation_;  // accounts with calls waiting, next turn first
  std::unordered_set<std::uint64_t> let_in_;
  std::uint64_t next_ticket_ = 1;
  std::size_t running_ = 0;
};

}  // namespace tessaron::service
