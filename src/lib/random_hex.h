// Random identifiers and keys as hex text.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>

namespace tessaron {

// Each byte as two lower-case hex digits.
std::string hex_token(std::span<const std::uint8_t> bytes);

// `bytes` bytes from the system's generator as hex digits; none when the generator fails.
std::optional<std::string> random_hex(std::size_t bytes);

}  // namespace tessaron
