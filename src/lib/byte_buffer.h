// Large byte buffers whose pages are mapped in one batch before they are filled.
#pragma once

#include <cstddef>

#include "lib/command_call.h"

namespace tessaron {

// size zero bytes. For large sizes the pages are populated by one kernel call first: touching
// hundreds of MiB page by page costs more than reading them from the page cache.
Bytes zeroed_bytes(std::size_t size);

// Grows bytes to size the same way (existing contents kept).
void grow_bytes(Bytes& bytes, std::size_t size);

// Makes room for size bytes in all (contents and size unchanged), populated the same way.
void reserve_bytes(Bytes& bytes, std::size_t size);

}  // namespace tessaron
