// WebKit's allocator returns freed memory to the system from a thread of its own whose lock spins by
// yielding. In the window's process that thread and WebKit's message-receiving thread can spin against
// each other for seconds while the page starts, taking both CPUs of a small machine from the page; the
// window's process frees little, so it keeps its freed memory for reuse instead.
#pragma once

namespace tessaron::platform {

// Stops the allocator's scavenging thread in this process for good. False when this WebKit has none
// to stop (an allocator without it), which leaves everything as it was.
bool pause_allocator_scavenger();

}  // namespace tessaron::platform
