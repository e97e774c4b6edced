// Simplified and Traditional Chinese: which one a text is written in, and the one turned into the
// other, with the Unicode transliterators.
#pragma once

#include <string>
#include <string_view>

namespace tessaron::service::planner {

// True when the text holds Traditional characters that Simplified writes otherwise ("簡報", "關於").
bool written_in_traditional(std::string_view utf8);

std::string to_traditional(std::string_view utf8);

// One character in its Simplified form, or itself (the reading compares requests in one script).
char32_t simplified_char(char32_t c);

}  // namespace tessaron::service::planner
