/*
 * Grows byte vectors so that, from 1 MiB up, newly reserved pages are mapped by one madvise call
 * before anything writes to them.
 */
#include "lib/byte_buffer.h"

#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>

namespace tessaron {

namespace {

constexpr std::size_t kPopulateFrom = 1024 * 1024;

void populate(std::uint8_t* data, std::size_t size) {
  const auto page = static_cast<std::uintptr_t>(::sysconf(_SC_PAGESIZE));
  // Both ends round down: with 4096-byte pages, 10000 to 20000 becomes 8192 to 16384, leaving the
  // last partial page to be mapped on first touch.
  const auto begin = reinterpret_cast<std::uintptr_t>(data) & ~(page - 1);
  const auto end = (reinterpret_cast<std::uintptr_t>(data) + size) & ~(page - 1);
  // Best effort: an older kernel refuses, and the pages are then mapped as they are touched.
  if (end > begin) ::madvise(reinterpret_cast<void*>(begin), end - begin, MADV_POPULATE_WRITE);
}

}  // namespace

void reserve_bytes(Bytes& bytes, std::size_t size) {
  if (size <= bytes.capacity()) return;
  bytes.reserve(size);
  if (size >= kPopulateFrom) populate(bytes.data() + bytes.size(), size - bytes.size());
}

void grow_bytes(Bytes& bytes, std::size_t size) {
  if (size <= bytes.size()) {
    bytes.resize(size);
    return;
  }
  // Populating must come before resize, whose zeroing would otherwise fault the new pages in one
  // by one.
  if (size >= kPopulateFrom && size > bytes.capacity()) {
    bytes.reserve(size);
    populate(bytes.data() + bytes.size(), size - bytes.size());
  }
  bytes.resize(size);
}

Bytes zeroed_bytes(std::size_t size) {
  Bytes bytes;
  grow_bytes(bytes, size);
  return bytes;
}

}  // namespace tessaron
