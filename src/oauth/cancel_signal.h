// One-shot cancel signal of a browser sign-in; firing it after the sign-in ended does nothing.
#pragma once

#include <functional>
#include <mutex>

namespace tessaron {

class CancelSignal {
 public:
  void fire() {
    std::lock_guard<std::mutex> lock(mutex_);
    if (fired_) return;
    fired_ = true;
    if (waker_) waker_();
  }
  bool fired() {
    std::lock_guard<std::mutex> lock(mutex_);
    return fired_;
  }
  // fire() calls waker (at once when already fired); nullptr removes it, after which no call of
  // the old waker is running or will run.
  void on_fire(std::function<void()> waker) {
    std::lock_guard<std::mutex> lock(mutex_);
    waker_ = std::move(waker);
    if (fired_ && waker_) waker_();
  }

 private:
  std::mutex mutex_;
  bool fired_ = false;
  std::function<void()> waker_;
};

}  // namespace tessaron
