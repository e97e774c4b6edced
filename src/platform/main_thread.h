// Hops work onto the GTK main thread, where every GTK and WebKit object must be touched.
#pragma once

#include <functional>

namespace tessaron::platform {

// Runs fn on the main loop: at once when already there, else queued.
void run_on_main(std::function<void()> fn);

}  // namespace tessaron::platform
