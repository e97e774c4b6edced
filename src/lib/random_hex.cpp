/*
 * Draws bytes from OpenSSL and spells them as hex, high digit first: 0x4F gives "4f", and 16
 * random bytes give 32 characters.
 */
#include "lib/random_hex.h"

#include <openssl/rand.h>

#include <vector>

namespace tessaron {

std::string hex_token(std::span<const std::uint8_t> bytes) {
  static constexpr char kHex[] = "0123456789abcdef";
  std::string out;
  out.reserve(bytes.size() * 2);
  for (const std::uint8_t b : bytes) {
    out += kHex[b >> 4];
    out += kHex[b & 15];
  }
  return out;
}

std::optional<std::string> random_hex(std::size_t bytes) {
  std::vector<std::uint8_t> random(bytes);
  // RAND_bytes reports success only with 1; on other results the buffer is dropped unused.
  if (RAND_bytes(random.data(), int(random.size())) != 1) return std::nullopt;
  return hex_token(random);
}

}  // namespace tessaron
