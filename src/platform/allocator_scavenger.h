// WebKit's allocator returns freed memory to the system from a thread of its own whose lock spins by
// yielding. While the window's process sets WebKit up, that thread and WebKit's message-receiving thread
// can spin against each other for seconds, taking both CPUs of a small machine from the starting page.
// The window holds the scavenger off until the page's start is over (a while after its load), and at
// once lets it run again when a long video starts streaming, so memory freed then goes back to the system.
#pragma once

namespace tessaron::platform {

// Holds the scavenging thread in this process off. The allocator's own suspend waits for the
// scavenger's current sleep to end (up to a tenth of a second), so it runs on a thread of its own and
// the caller goes on at once. False when this WebKit's allocator has none to hold.
bool pause_allocator_scavenger();

// Lets it run again after a pause; does nothing when it is not paused. Safe before the pause's own
// thread has run: the pause is then dropped.
void resume_allocator_scavenger();

}  // namespace tessaron::platform
