// The process's allocator, tuned so that memory the server's budget lets go of leaves the process:
// the allocator otherwise keeps freed blocks, each thread's in an arena of its own that no other
// thread reuses, so resident memory grows to the sum of every thread's largest request.
#pragma once

namespace tessaron::service {

// At most one allocator arena per core, shared by the threads that run on it, and blocks of 128 KiB
// or more (bodies, answers, a large list's elements) mapped on their own, so they leave the process
// as soon as they are freed (by default that size grows with the largest block freed so far, and
// such blocks then stay in the arenas). Call before any thread starts.
void tune_allocator(unsigned cores);

// Gives the free pages of every arena back to the system.
void give_free_memory_back();

}  // namespace tessaron::service
