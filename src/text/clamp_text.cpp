/*
 * Repairs the UTF-8, then trims, then cuts, so white space at the start uses up none of the limit.
 */
#include "text/clamp_text.h"

#include "text/graphemes.h"
#include "text/utf8.h"

namespace tessaron {

std::string clamp_text(std::string_view text, std::size_t limit) {
  if (limit == 0) return {};
  const std::string valid = to_valid_utf8(text);
  return truncate_graphemes(trim_unicode_whitespace(valid), limit, kMaxCharacterCodePoints);
}

}  // namespace tessaron
