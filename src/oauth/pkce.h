// Proof Key for Code Exchange (S256) values of a browser sign-in.
#pragma once

#include <string>
#include <string_view>

namespace tessaron {

// Unpadded base64url of the bytes.
std::string base64url(std::string_view bytes);

// 32 bytes of the system random source as unpadded base64url: 43 characters.
std::string random_urlsafe_token();

// Unpadded base64url of the SHA-256 of the verifier's bytes.
std::string pkce_challenge(std::string_view verifier);

}  // namespace tessaron
