// Strict percent decoding of URL parts: a "%" not followed by two hex digits makes the text invalid.
#pragma once

#include <string>
#include <string_view>

namespace tessaron::platform {

std::string percent_decode(std::string_view text, bool& ok);

}  // namespace tessaron::platform
