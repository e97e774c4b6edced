// WebKit's allocator returns freed memory to the system from a thread of its own whose lock spins by
// yielding. While the window's process sets WebKit up, that thread and WebKit's message-receiving thread
// can spin against each other for seconds, taking both CPUs of a small machine from the starting page.
// The window holds the scavenger off until the page's start is over (a while after its load), and at
// once lets it run again when a long video starts streaming, so memory freed then goes back to the system.
#pragma once

namespace tessaron::platform {

// Holds the scavenging thread in this process off. False when this WebKit's allocator has none to
// hold (the call then changes nothing).
bool pause_allocator_scavenger();

// Lets it run again after a pause; does nothing when it is not paused.
void resume_allocator_scavenger();

}  // namespace tessaron::platform
