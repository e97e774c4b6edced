/*
 * Copies ordinary characters and turns each %XX into one byte in a single pass; decoded bytes are
 * not scanned again, so "%2541" gives "%41".
 */
#include "platform/percent_decoding.h"

namespace tessaron::platform {

std::string percent_decode(std::string_view text, bool& ok) {
  ok = true;
  std::string out;
  out.reserve(text.size());
  auto hex = [](char c) -> int {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
  };
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '%') {
      out += text[i];
      continue;
    }
    // In "%4" index 2 reaches the size, so ok turns false and the output so far is dropped.
    if (i + 2 >= text.size() || hex(text[i + 1]) < 0 || hex(text[i + 2]) < 0) {
      ok = false;
      return {};
    }
    out += char(hex(text[i + 1]) * 16 + hex(text[i + 2]));
    i += 2;
  }
  return out;
}

}  // namespace tessaron::platform
