// Writing every byte to a descriptor through short writes and interruptions.
#pragma once

#include <cstdint>
#include <span>
#include <system_error>

namespace tessaron {

// The error of the write that failed, or none once all bytes are written.
std::error_code write_all(int fd, std::span<const std::uint8_t> bytes);

}  // namespace tessaron
