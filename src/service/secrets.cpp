/*
 * Makes random tokens, digests them for storage, and hashes and checks passwords with scrypt.
 * Binary values become text through one unpadded base64url encoder, whose decoder is used only to
 * read password records back. hash_password writes the cost and salt into the record beside the
 * hash, and verify_password splits that record, repeats the derivation with the same values and
 * compares the results. Nothing is shared between calls, so a record must carry all that checking
 * it needs.
 */
#include "service/secrets.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>
#include <openssl/sha.h>

#include <vector>

namespace tessaron::service {

namespace {

constexpr std::size_t kSaltBytes = 16;
constexpr std::size_t kHashBytes = 32;

// Returns -1 for anything outside the alphabet, including '=', so padded text is refused by the
// decoder.
int b64url_value(char c) {
  if (c >= 'A' && c <= 'Z') return c - 'A';
  if (c >= 'a' && c <= 'z') return c - 'a' + 26;
  if (c >= '0' && c <= '9') return c - '0' + 52;
  if (c == '-') return 62;
  if (c == '_') return 63;
  return -1;
}

// Collects 6 bits a character and emits a byte whenever 8 are there. "TQ" gives 19 and 16, 12 bits
// in all: the top 8 are 77, the letter M, and the last 4 are dropped as filler.
std::optional<std::string> from_base64url(std::string_view text) {
  std::string out;
  std::uint32_t acc = 0;
  int bits = 0;
  for (char c : text) {
    const int v = b64url_value(c);
    if (v < 0) return std::nullopt;
    acc = (acc << 6) | static_cast<std::uint32_t>(v);
    bits += 6;
    if (bits >= 8) {
      bits -= 8;
      out.push_back(static_cast<char>((acc >> bits) & 0xFF));
    }
  }
  return out;
}

std::optional<std::string> scrypt(std::string_view password, std::string_view salt, const ScryptCost& cost) {
  std::string out(kHashBytes, '\0');
  // OpenSSL refuses to run above this limit, and its default is 32 MiB. The default cost needs 128
  // * 32768 * 8 bytes, already 32 MiB, before the smaller buffers, so the limit is computed from
  // the cost with 4 MiB to spare.
  const std::uint64_t maxmem = 128ull * cost.n * cost.r * cost.p + 1024ull * 1024 * 4;
  if (EVP_PBE_scrypt(password.data(), password.size(), reinterpret_cast<const unsigned char*>(salt.data()),
                     salt.size(), cost.n, cost.r, cost.p, maxmem, reinterpret_cast<unsigned char*>(out.data()),
                     out.size()) != 1) {
    return std::nullopt;
  }
  return out;
}

// Empty parts are kept, so "a$$b" gives three and a record's field count stays exact. The parts
// are views into the text and must not outlive it.
std::vector<std::string_view> split(std::string_view text, char sep) {
  std::vector<std::string_view> parts;
  while (true) {
    const std::size_t at = text.find(sep);
    parts.push_back(text.substr(0, at));
    if (at == std::string_view::npos) break;
    text = text.substr(at + 1);
  }
  return parts;
}

std::optional<std::uint64_t> parse_number(std::string_view text) {
  // Twelve digits stay far below the 64-bit maximum, so the sum below can't overflow.
  if (text.empty() || text.size() > 12) return std::nullopt;
  std::uint64_t value = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return std::nullopt;
    value = value * 10 + static_cast<std::uint64_t>(c - '0');
  }
  return value;
}

}  // namespace

std::string base64url(std::string_view bytes) {
  static const char* alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_";
  std::string out;
  std::uint32_t acc = 0;
  int bits = 0;
  for (unsigned char c : bytes) {
    acc = (acc << 8) | c;
    bits += 8;
    while (bits >= 6) {
      bits -= 6;
      out.push_back(alphabet[(acc >> bits) & 63]);
    }
  }
  // Pads the last bits with zeros on the right. 32 bytes are 256 bits: 42 full characters and 4
  // bits over, which make the 43rd.
  if (bits > 0) out.push_back(alphabet[(acc << (6 - bits)) & 63]);
  return out;
}

std::string random_token() {
  unsigned char bytes[32];
  if (RAND_bytes(bytes, sizeof bytes) != 1) std::abort();  // no randomness: nothing safe to hand out
  return base64url(std::string_view(reinterpret_cast<const char*>(bytes), sizeof bytes));
}

std::string token_digest(std::string_view token) {
  unsigned char digest[SHA256_DIGEST_LENGTH];
  SHA256(reinterpret_cast<const unsigned char*>(token.data()), token.size(), digest);
  return base64url(std::string_view(reinterpret_cast<const char*>(digest), sizeof digest));
}

bool equal_in_constant_time(std::string_view a, std::string_view b) {
  // CRYPTO_memcmp reads the same number of bytes from both sides, so the lengths must match first.
  if (a.size() != b.size()) return false;
  return CRYPTO_memcmp(a.data(), b.data(), a.size()) == 0;
}

std::optional<std::string> hash_password(std::string_view password, const ScryptCost& cost) {
  std::string salt(kSaltBytes, '\0');
  if (RAND_bytes(reinterpret_cast<unsigned char*>(salt.data()), static_cast<int>(salt.size())) != 1) return std::nullopt;
  const auto hash = scrypt(password, salt, cost);
  if (!hash) return std::nullopt;
  // With the cost in the record, older passwords still verify after the default cost changes.
  return "scrypt$" + std::to_string(cost.n) + "$" + std::to_string(cost.r) + "$" + std::to_string(cost.p) + "$" +
         base64url(salt) + "$" + base64url(*hash);
}

bool verify_password(std::string_view password, std::string_view record) {
  const auto parts = split(record, '$');
  if (parts.size() != 6 || parts[0] != "scrypt") return false;
  const auto n = parse_number(parts[1]);
  const auto r = parse_number(parts[2]);
  const auto p = parse_number(parts[3]);
  const auto salt = from_base64url(parts[4]);
  const auto expected = from_base64url(parts[5]);
  // Capping r and p at 64 also means the casts to 32 bits below lose nothing.
  if (!n || !r || !p || !salt || !expected || *r > 64 || *p > 64) return false;
  const auto actual = scrypt(password, *salt, ScryptCost{*n, static_cast<std::uint32_t>(*r), static_cast<std::uint32_t>(*p)});
  return actual && equal_in_constant_time(*actual, *expected);
}

}  // namespace tessaron::service
