#include "platform/allocator_scavenger.h"

#include <dlfcn.h>

#include <atomic>

namespace tessaron::platform {

namespace {

using Switch = void (*)();

// Looked up at run time: the allocator exports these, but they are not part of WebKit's public
// interface, so a build without them must still start.
Switch allocator_function(const char* name) { return reinterpret_cast<Switch>(dlsym(RTLD_DEFAULT, name)); }

std::atomic<bool> paused{false};

}  // namespace

bool pause_allocator_scavenger() {
  const Switch suspend = allocator_function("pas_scavenger_suspend");
  const Switch resume = allocator_function("pas_scavenger_resume");
  if (suspend == nullptr || resume == nullptr) return false;
  if (paused.exchange(true)) return true;
  suspend();
  return true;
}

void resume_allocator_scavenger() {
  if (!paused.exchange(false)) return;
  if (const Switch resume = allocator_function("pas_scavenger_resume")) resume();
}

}  // namespace tessaron::platform
