// A value behind a mutex that remembers a failure inside the lock: when a holder unwinds by an
// exception, the value may be half-changed, so every later lock() answers the poisoned-lock error.
#pragma once

#include <exception>
#include <mutex>
#include <utility>

#include "lib/command_error.h"

namespace tessaron {

template <class T>
class Guarded {
 public:
  class Guard {
   public:
    Guard(Guard&&) noexcept = default;
    Guard& operator=(Guard&&) = delete;
    ~Guard() {
      if (owner_ != nullptr && lock_.owns_lock() && std::uncaught_exceptions() > uncaught_) owner_->poisoned_ = true;
    }
    T& operator*() { return owner_->value_; }
    T* operator->() { return &owner_->value_; }

   private:
    friend class Guarded;
    explicit Guard(Guarded* owner) : owner_(owner), lock_(owner->mutex_), uncaught_(std::uncaught_exceptions()) {}
    Guarded* owner_;
    std::unique_lock<std::mutex> lock_;
    int uncaught_;
  };

  template <class... A>
  explicit Guarded(A&&... args) : value_(std::forward<A>(args)...) {}

  // The locked value, or the poisoned-lock error (the lock is then released at once).
  Result<Guard> lock() {
    Guard guard(this);
    if (poisoned_) return error_from_poison();
    return Result<Guard>(std::move(guard));
  }

  bool poisoned() {
    std::lock_guard<std::mutex> lock(mutex_);
    return poisoned_;
  }

 private:
  std::mutex mutex_;
  bool poisoned_ = false;
  T value_;
};

}  // namespace tessaron
