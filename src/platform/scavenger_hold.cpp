#include "platform/scavenger_hold.h"

#include <mutex>
#include <thread>
#include <utility>

namespace tessaron::platform {

struct ScavengerHold::Shared {
  std::function<void()> suspend;
  std::function<void()> resume;
  std::mutex gate;         // held across each suspend and resume call
  bool wanted = false;     // a hold was asked for and not yet released
  bool suspended = false;  // suspend was called and not yet undone
};

ScavengerHold::ScavengerHold(std::function<void()> suspend, std::function<void()> resume)
    : shared_(std::make_shared<Shared>()) {
  shared_->suspend = std::move(suspend);
  shared_->resume = std::move(resume);
}

void ScavengerHold::hold() {
  {
    std::lock_guard lock(shared_->gate);
    if (shared_->wanted) return;
    shared_->wanted = true;
  }
  std::thread([shared = shared_] {
    std::lock_guard lock(shared->gate);
    if (!shared->wanted || shared->suspended) return;
    shared->suspend();
    shared->suspended = true;
  }).detach();
}

void ScavengerHold::release() {
  std::lock_guard lock(shared_->gate);
  shared_->wanted = false;
  if (!shared_->suspended) return;
  shared_->suspended = false;
  shared_->resume();
}

}  // namespace tessaron::platform
