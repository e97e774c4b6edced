#include "lib/path_text.h"

#include <cstdint>

namespace tessaron {

namespace {

constexpr std::uint32_t kEscapeBase = 0x10FF00;  // + a byte 0x80..0xFF
constexpr std::uint32_t kEscapeFirst = kEscapeBase + 0x80;

// Length of the valid UTF-8 sequence at the start of s and its code point; 0 when not valid.
size_t utf8_sequence(std::string_view s, std::uint32_t& cp) {
  const auto b = [&](size_t i) { return static_cast<unsigned char>(s[i]); };
  const unsigned char c = b(0);
  if (c < 0x80) {
    cp = c;
    return 1;
  }
  size_t n = 0;
  std::uint32_t min = 0;
  if ((c & 0xE0) == 0xC0) {
    n = 2, cp = c & 0x1F, min = 0x80;
  } else if ((c & 0xF0) == 0xE0) {
    n = 3, cp = c & 0x0F, min = 0x800;
  } else if ((c & 0xF8) == 0xF0) {
    n = 4, cp = c & 0x07, min = 0x10000;
  } else {
    return 0;
  }
  if (s.size() < n) return 0;
  for (size_t i = 1; i < n; ++i) {
    if ((b(i) & 0xC0) != 0x80) return 0;
    cp = (cp << 6) | (b(i) & 0x3F);
  }
  if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return 0;
  return n;
}

void append_utf8(std::string& out, std::uint32_t cp) {
  // Only called for the escape range, which needs four bytes.
  out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
  out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
  out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
  out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
}

}  // namespace

std::string path_to_text(std::string_view bytes) {
  std::string out;
  out.reserve(bytes.size());
  size_t i = 0;
  while (i < bytes.size()) {
    std::uint32_t cp = 0;
    const size_t n = utf8_sequence(bytes.substr(i), cp);
    if (n > 0 && cp < kEscapeFirst) {
      out.append(bytes.substr(i, n));
      i += n;
      continue;
    }
    // An invalid byte, or a character that would read as an escape: each byte escaped on its own.
    const size_t count = n > 0 ? n : 1;
    for (size_t k = 0; k < count; ++k) append_utf8(out, kEscapeBase + static_cast<unsigned char>(bytes[i + k]));
    i += count;
  }
  return out;
}

std::string path_from_text(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  size_t i = 0;
  while (i < text.size()) {
    std::uint32_t cp = 0;
    const size_t n = utf8_sequence(text.substr(i), cp);
    if (n == 0) {
      out.push_back(text[i++]);  // not text at all: kept as it is
      continue;
    }
    if (cp >= kEscapeFirst) {
      out.push_back(static_cast<char>(cp - kEscapeBase));
    } else {
      out.append(text.substr(i, n));
    }
    i += n;
  }
  return out;
}

}  // namespace tessaron
