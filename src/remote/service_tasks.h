// Service commands wait on the network for minutes (downloads, a browser sign-in); they run on
// threads of their own so the runtime's few workers stay free for every other command.
#pragma once

#include <functional>

namespace tessaron {

// Runs task on the service threads (a pool that lives as long as the process).
void run_service_task(std::function<void()> task);

}  // namespace tessaron
