// Text placed into an HTML page, element content or quoted attribute alike.
#pragma once

#include <string>
#include <string_view>

namespace tessaron {

std::string escape_html(std::string_view text);

}  // namespace tessaron
