/*
 * Table-driven checks of the text helpers: counting and cutting by user-perceived characters,
 * trimming and repairing UTF-8, normalising JSON strings to NFC, and clamping text of hostile
 * size. The tests share no state and can run in any order. Tables are walked with EXPECT checks,
 * so one failing row does not hide the rows after it.
 */
#include <gtest/gtest.h>

#include "text/clamp_text.h"
#include "text/graphemes.h"
#include "text/nfc.h"
#include "text/utf8.h"

namespace tessaron {
namespace {

TEST(Graphemes, CountsUserPerceivedCharacters) {
  struct Case {
    const char* label;
    std::string text;
    size_t clusters;
  };
  // A virama between two consonants joins them in the scripts the rule covers: क्षत्र has six code
  // points in two joined pairs, so 2 clusters. Regional indicators pair from the left, so three of
  // them give one flag and one leftover, also 2.
  const std::vector<Case> cases = {
      {"empty", "", 0},
      {"ascii", "abc", 3},
      {"combining accent", "e\u0301", 1},
      {"stacked marks", "a\u0308\u0301b", 2},
      {"CR LF", "\r\n", 1},
      {"LF CR", "\n\r", 2},
      {"Devanagari conjuncts", "क्षत्र", 2},
      {"Devanagari conjunct", "क्ष", 1},
      {"Devanagari word", "नमस्ते", 3},
      {"Devanagari ZWJ half form", "क्\u200Dष", 1},
      {"Devanagari ZWNJ breaks", "क्\u200Cष", 2},
      {"Devanagari nukta before virama", "क\u093C\u094Dष", 1},
      {"virama at the end", "क्", 1},
      {"Bengali conjunct", "ক্ষ", 1},
      {"Bengali triple conjunct", "স্ত্র", 1},
      {"Bengali word", "বাংলা", 2},
      {"Malayalam conjunct", "ക്ക", 1},
      {"Tamil virama does not join", "க்ஷ", 2},
      {"the rule spans the six scripts", "क्ক", 1},
      {"emoji ZWJ family", "👨‍👩‍👧‍👦", 1},
      {"emoji skin tone", "👍🏽", 1},
      {"two flags", "🇰🇷🇯🇵", 2},
      {"odd regional indicators", "🇰🇷🇯", 2},
      {"Hangul syllables", "한국어", 3},
      {"Hangul jamo", "\u1112\u1161\u11AB", 1},
  };
  for (const auto& c : cases) EXPECT_EQ(count_graphemes(c.text), c.clusters) << c.label;
}

TEST(Graphemes, TruncateCutsOnlyAtClusterBoundaries) {
  struct Case {
    std::string text;
    size_t n;
    std::string expected;
  };
  // Four people linked by three zero-width joiners: 7 code points and 25 bytes that must stay or
  // go together.
  const std::string family = "👨‍👩‍👧‍👦";
  const std::vector<Case> cases = {
      {"", 5, ""},
      {"क्षत्र", 1, "क्ष"},
      {"क्षत्र", 2, "क्षत्र"},
      {"नमस्ते", 2, "नम"},
      {family + "x", 1, family},
      {"a\r\nb", 2, "a\r\n"},
      {"e\u0301e\u0301", 1, "e\u0301"},
      {"🇰🇷🇯🇵", 1, "🇰🇷"},
  };
  for (const auto& c : cases) EXPECT_EQ(truncate_graphemes(c.text, c.n), c.expected) << c.text;

  std::string long_text;
  for (int i = 0; i < 300; ++i) long_text += "é";
  // A text of exactly the limit comes back whole; one more cluster is dropped entirely, not cut
  // after its first code point.
  EXPECT_EQ(truncate_graphemes(long_text, 300), long_text);
  EXPECT_EQ(truncate_graphemes(long_text + family, 300), long_text);
}

TEST(Utf8, TrimAndValidity) {
  EXPECT_EQ(trim_unicode_whitespace("\u00A0\t a b \u3000"), "a b");
  EXPECT_EQ(trim_unicode_whitespace(" \u2003 "), "");
  EXPECT_TRUE(is_valid_utf8("caf\xC3\xA9"));
  // In turn: a byte UTF-8 never uses, a lead byte without its continuation, an overlong form, a
  // surrogate, and a value above U+10FFFF.
  for (const char* bad : {"\xFF", "\xC3", "\xC0\xAF", "\xED\xA0\x80", "\xF4\x90\x80\x80"}) EXPECT_FALSE(is_valid_utf8(bad)) << bad;
  // The literal is in two pieces because the hex escape would otherwise take the b as a further
  // digit.
  EXPECT_EQ(to_valid_utf8("a\xFF" "b"), "a\uFFFDb");
}


TEST(Nfc, SensitiveKeys) {
  for (const char* key : {"password", "newPassword", "PASSCODE", "passwordConfirm"}) EXPECT_TRUE(is_sensitive_key(key)) << key;
  for (const char* key : {"pass", "pwd", "email", "pass_word"}) EXPECT_FALSE(is_sensitive_key(key)) << key;
}

TEST(Nfc, NormalisesValuesButNotKeysOrSecrets) {
  const std::string decomposed = "e\u0301";
  const std::string composed = "\u00E9";
  EXPECT_FALSE(is_nfc(decomposed));
  EXPECT_TRUE(is_nfc(composed));
  EXPECT_TRUE(is_nfc("plain ascii"));

  // The same decomposed string is placed as a plain value, under secret keys at two depths, inside
  // an array and as a key, so each treatment shows in one pass.
  nlohmann::json body = {{"email", decomposed},
                         {"password", decomposed},
                         {"profile", {{"newPassword", {decomposed, decomposed}}, {"name", decomposed}}},
                         {decomposed, 1},
                         {"n", 3}};
  EXPECT_FALSE(json_is_nfc(body));
  normalize_json_strings(body);
  EXPECT_EQ(body["email"], composed);
  EXPECT_EQ(body["password"], decomposed);
  EXPECT_EQ(body["profile"]["newPassword"], (nlohmann::json{decomposed, decomposed}));
  EXPECT_EQ(body["profile"]["name"], composed);
  EXPECT_TRUE(body.contains(decomposed));
  // Decomposed text remains under the secret keys and as a key, so the check has to skip the same
  // places as the normaliser.
  EXPECT_TRUE(json_is_nfc(body));

  const nlohmann::json plain = {{"a", 1}, {"b", true}, {"c", "text"}, {"d", nullptr}};
  EXPECT_TRUE(json_is_nfc(plain));
}

TEST(ClampText, CutsToCharactersOfBoundedSize) {
  struct Case {
    const char* what;
    std::string text;
    size_t limit;
    std::string expected;
  };
  // One cluster of 200,001 bytes: a limit on clusters alone would let it all through.
  std::string heavy = "a";
  for (int i = 0; i < 100000; ++i) heavy += "\u0301";
  std::string sixteen = "a";
  for (int i = 0; i < 15; ++i) sixteen += "\u0301";
  const std::string family = "👨‍👩‍👧‍👦";
  const std::vector<Case> cases = {
      {"a letter with 100,000 marks keeps 16 code points", heavy + "b", 2, sixteen + "b"},
      {"every character is cut the same way", heavy + heavy, 5, sixteen + sixteen},
      {"a family emoji stays whole", family + family + "x", 2, family + family},
      {"white space is trimmed before counting", "  \u3000ab  ", 1, "a"},
      {"invalid bytes become U+FFFD", "a\xff", 5, "a\uFFFD"},
      {"a limit of 0 keeps nothing", "abc", 0, ""},
      {"a short text stays", "Hello", 160, "Hello"},
  };
  for (const auto& c : cases) EXPECT_EQ(clamp_text(c.text, c.limit), c.expected) << c.what;
  // The bound is characters times code points per character times 4, the longest UTF-8 sequence.
  EXPECT_LE(clamp_text(heavy + heavy + heavy, 160).size(), 160 * 4 * kMaxCharacterCodePoints);
}

}  // namespace
}  // namespace tessaron
