#include "platform/allocator_scavenger.h"

#include <dlfcn.h>

#include "platform/scavenger_hold.h"

namespace tessaron::platform {

namespace {

using Switch = void (*)();

// Looked up at run time: the allocator exports these, but they are not part of WebKit's public
// interface, so a build without them must still start.
Switch allocator_function(const char* name) { return reinterpret_cast<Switch>(dlsym(RTLD_DEFAULT, name)); }

// Null when this WebKit's allocator has no scavenger to hold.
ScavengerHold* scavenger() {
  static ScavengerHold* hold = [] {
    const Switch suspend = allocator_function("pas_scavenger_suspend");
    const Switch resume = allocator_function("pas_scavenger_resume");
    return suspend != nullptr && resume != nullptr ? new ScavengerHold(suspend, resume) : nullptr;
  }();
  return hold;
}

}  // namespace

bool pause_allocator_scavenger() {
  ScavengerHold* hold = scavenger();
  if (hold == nullptr) return false;
  hold->hold();
  return true;
}

void resume_allocator_scavenger() {
  if (ScavengerHold* hold = scavenger()) hold->release();
}

}  // namespace tessaron::platform
