// The small page the browser shows after it was sent back to the loopback listener.
#pragma once

#include <string>
#include <string_view>

#include "lib/request.h"

namespace tessaron {

// Each text cut to 300 grapheme clusters; an empty one replaced by its default.
CallbackPage callback_page_defaults(CallbackPage page);

// One line of HTML with the escaped title and body text.
std::string callback_html(std::string_view title, std::string_view body);

// Status line, the fixed headers and the page ("200 OK" or "404 Not Found").
std::string callback_response(std::string_view status, std::string_view page);

}  // namespace tessaron
