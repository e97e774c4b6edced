/*
 * Sets glibc malloc's arena and mapping limits, and trims its free memory.
 */
#include "service/process_memory.h"

#include <malloc.h>

#include <algorithm>

namespace tessaron::service {

void tune_allocator(unsigned cores) {
  // A core count of 0 still gives one arena.
  mallopt(M_ARENA_MAX, static_cast<int>(std::max(1u, cores)));
  mallopt(M_MMAP_THRESHOLD, 128 * 1024);
}

void give_free_memory_back() { malloc_trim(0); }

}  // namespace tessaron::service
