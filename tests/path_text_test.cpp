#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "lib/path_text.h"

namespace tessaron {
namespace {

TEST(PathText, ValidUtf8PassesUnchangedAndEveryOtherByteComesBackExactly) {
  struct Case {
    std::string bytes;
    std::string text;
  };
  const std::vector<Case> cases = {
      {"/home/a/Deck.pptx", "/home/a/Deck.pptx"},
      {"/home/a/Übersicht 👋.pptx", "/home/a/Übersicht 👋.pptx"},
      {"/mnt/usb/Caf\xE9.pptx", "/mnt/usb/Caf\xF4\x8F\xBF\xA9.pptx"},        // Latin-1 é
      {"/x/\xB0\xA1.pptx", "/x/\xF4\x8F\xBE\xB0\xF4\x8F\xBE\xA1.pptx"},    // EUC-KR 가
      {"\xC3", "\xF4\x8F\xBF\x83"},                                        // a cut-off sequence
      {"\xC0\xAF", "\xF4\x8F\xBF\x80\xF4\x8F\xBE\xAF"},                    // an overlong "/"
      {"\xED\xA0\x80", "\xF4\x8F\xBF\xAD\xF4\x8F\xBE\xA0\xF4\x8F\xBE\x80"},  // a surrogate
      // A real character of the escape range is itself escaped, so reading back cannot confuse them.
      {"\xF4\x8F\xBF\xA9", "\xF4\x8F\xBF\xB4\xF4\x8F\xBE\x8F\xF4\x8F\xBE\xBF\xF4\x8F\xBE\xA9"},
      {"\xF4\x8F\xBE\x7F", "\xF4\x8F\xBF\xB4\xF4\x8F\xBE\x8F\xF4\x8F\xBE\xBE\x7F"},
      {"", ""},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(path_to_text(c.bytes), c.text) << c.bytes;
    EXPECT_EQ(path_from_text(c.text), c.bytes) << c.bytes;
  }
  // Every single byte and every pair of bytes survives the round trip.
  for (int a = 0; a < 256; ++a) {
    for (int b = 0; b < 256; ++b) {
      const std::string bytes{char(a), char(b)};
      ASSERT_EQ(path_from_text(path_to_text(bytes)), bytes) << a << " " << b;
    }
  }
}

TEST(PathText, TextFromThePageIsReadAsIs) {
  // U+FFFD typed by a user is an ordinary character of a name.
  EXPECT_EQ(path_from_text("/a/\xEF\xBF\xBD.pptx"), "/a/\xEF\xBF\xBD.pptx");
  EXPECT_EQ(path_from_text("/a/plain.pptx"), "/a/plain.pptx");
}

}  // namespace
}  // namespace tessaron
