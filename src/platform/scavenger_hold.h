// Holding a background thread off through a suspend call that blocks until that thread's current
// sleep ends. The hold is asked for without waiting: the suspend runs on a thread of its own.
#pragma once

#include <functional>
#include <memory>

namespace tessaron::platform {

class ScavengerHold {
 public:
  // `suspend` may block; `resume` undoes one `suspend`. The callee asserts on a resume without a
  // suspend before it, so the two are only ever called in that order, one pair at a time.
  ScavengerHold(std::function<void()> suspend, std::function<void()> resume);

  // Returns at once. Asking again while held changes nothing.
  void hold();

  // Lets the thread run again. When the suspend is still under way, waits for it and then undoes
  // it; when it has not begun, it never will.
  void release();

 private:
  struct Shared;
  std::shared_ptr<Shared> shared_;
};

}  // namespace tessaron::platform
