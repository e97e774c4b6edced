// Service commands wait on the network, so they run on threads of their own and leave the runtime's
// few workers free for every other command. They go in lanes by how long they may wait: a browser
// sign-in waits up to 10 minutes for the browser and a transfer runs for minutes, so neither may
// hold up a short call such as a sign-out or an AI request.
#pragma once

#include <functional>

namespace tessaron {

enum class ServiceLane {
  Short,     // account calls and the pass-through to the service
  Transfer,  // cloud uploads, downloads and thumbnails
  SignIn,    // a browser sign-in: a thread of its own each (a newer one ends the waiting one)
  Notice,    // a message to the service that no call waits for (the sign-out): a thread of its own each
};

// Runs task in its lane (the threads live as long as the process).
void run_service_task(ServiceLane lane, std::function<void()> task);

}  // namespace tessaron
