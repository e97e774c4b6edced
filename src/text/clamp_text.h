// Texts cut to a limit of user-perceived characters, bounded in bytes as well.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace tessaron {

// The most code points one character keeps, as the editor's own input cleaning keeps: every
// character then takes at most 64 bytes, so a text of n characters takes at most 64 n bytes.
inline constexpr std::size_t kMaxCharacterCodePoints = 16;

// Valid UTF-8 (invalid bytes as U+FFFD), trimmed of white space, at most `limit` user-perceived
// characters of at most kMaxCharacterCodePoints code points each.
std::string clamp_text(std::string_view text, std::size_t limit);

}  // namespace tessaron
