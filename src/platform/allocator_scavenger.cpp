#include "platform/allocator_scavenger.h"

#include <dlfcn.h>

namespace tessaron::platform {

bool pause_allocator_scavenger() {
  // Looked up at run time: the allocator exports it, but it is not part of WebKit's public interface,
  // so a build without it must still start.
  using Suspend = void (*)();
  auto* suspend = reinterpret_cast<Suspend>(dlsym(RTLD_DEFAULT, "pas_scavenger_suspend"));
  if (suspend == nullptr) return false;
  suspend();
  return true;
}

}  // namespace tessaron::platform
