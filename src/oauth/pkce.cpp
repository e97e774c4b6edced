/*
 * Makes the random token and the SHA-256 challenge of a browser sign-in. Both pass 32 bytes
 * through the same base64url encoder, so each comes out as 43 characters that need no escaping in
 * a URL.
 */
#include "oauth/pkce.h"

#include <stdexcept>

#include <openssl/evp.h>
#include <openssl/rand.h>

namespace tessaron {

std::string base64url(std::string_view bytes) {
  static constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_";
  std::string out;
  out.reserve((bytes.size() * 4 + 2) / 3);
  size_t i = 0;
  // char may be signed: without the cast a byte from 0x80 up would sign-extend and overwrite the
  // bits of its neighbours.
  auto at = [&](size_t k) { return static_cast<unsigned char>(bytes[k]); };
  for (; i + 3 <= bytes.size(); i += 3) {
    const unsigned v = (at(i) << 16) | (at(i + 1) << 8) | at(i + 2);
    out += {kAlphabet[(v >> 18) & 63], kAlphabet[(v >> 12) & 63], kAlphabet[(v >> 6) & 63], kAlphabet[v & 63]};
  }
  // One byte left over gives two characters and two give three, with no padding: a lone 0xFF
  // becomes "_w".
  if (bytes.size() - i == 1) {
    const unsigned v = at(i) << 16;
    out += {kAlphabet[(v >> 18) & 63], kAlphabet[(v >> 12) & 63]};
  } else if (bytes.size() - i == 2) {
    const unsigned v = (at(i) << 16) | (at(i + 1) << 8);
    out += {kAlphabet[(v >> 18) & 63], kAlphabet[(v >> 12) & 63], kAlphabet[(v >> 6) & 63]};
  }
  return out;
}

std::string random_urlsafe_token() {
  unsigned char random[32];
  // Without this check a failed call would turn an unfilled buffer into the token.
  if (RAND_bytes(random, sizeof random) != 1) throw std::runtime_error("the system random number generator failed");
  return base64url(std::string_view(reinterpret_cast<const char*>(random), sizeof random));
}

std::string pkce_challenge(std::string_view verifier) {
  unsigned char digest[EVP_MAX_MD_SIZE];
  unsigned int length = 0;
  EVP_Digest(verifier.data(), verifier.size(), digest, &length, EVP_sha256(), nullptr);
  return base64url(std::string_view(reinterpret_cast<const char*>(digest), length));
}

}  // namespace tessaron
