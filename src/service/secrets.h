// Random tokens, their stored digests, and passwords hashed with scrypt.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace tessaron::service {

// 32 random bytes as unpadded base64url (43 characters).
std::string random_token();
std::string base64url(std::string_view bytes);
// Unpadded base64url of SHA-256: how tokens and codes are kept at rest, never in the clear.
std::string token_digest(std::string_view token);
bool equal_in_constant_time(std::string_view a, std::string_view b);

struct ScryptCost {
  std::uint64_t n = 1u << 15;
  std::uint32_t r = 8;
  std::uint32_t p = 1;
};

// "scrypt$N$r$p$salt$hash" (salt and hash in unpadded base64url); none when the KDF failed.
std::optional<std::string> hash_password(std::string_view password, const ScryptCost& cost);
// Recomputes with the cost stored in the record; constant-time comparison.
bool verify_password(std::string_view password, std::string_view record);

}  // namespace tessaron::service
