// Small UTF-8 helpers shared by request decoding and path handling.
#pragma once

#include <string>
#include <string_view>

namespace tessaron {

// Strict UTF-8: no overlong forms, no surrogates, nothing above U+10FFFF.
bool is_valid_utf8(std::string_view bytes);

// Removes Unicode White_Space characters from both ends.
std::string_view trim_unicode_whitespace(std::string_view text);

// Invalid sequences become U+FFFD.
std::string to_valid_utf8(std::string_view bytes);

}  // namespace tessaron
