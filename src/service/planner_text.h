// Text primitives for reading requests in any script: code points with a lower-case twin of the same
// length, so a phrase is found in the lower case and cut from the text as typed.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace tessaron::service::planner {

struct Text {
  std::u32string typed;
  std::u32string lower;  // simple case mapping, one code point per code point of `typed`

  static Text of(std::string_view utf8);
  static Text of(std::u32string typed);
  std::size_t size() const { return typed.size(); }
  bool empty() const { return typed.empty(); }
  Text slice(std::size_t from, std::size_t to) const;
  std::string utf8() const;
};

std::u32string to_u32(std::string_view utf8);
std::string to_utf8(std::u32string_view text);
std::u32string lower_u32(std::string_view utf8);

// Scripts written without spaces between words (Han, kana, Thai): a phrase there needs no word edge.
bool spaceless(char32_t c);
// Letters, digits and combining marks: what a word is made of.
bool word_char(char32_t c);
bool is_space(char32_t c);

// Where `phrase` (lower case) occurs in `text.lower` from `from` as whole words, or npos. Hangul
// phrases may be followed by a particle ("장으로"), so they need no edge after them.
std::size_t find_phrase(const Text& text, std::u32string_view phrase, std::size_t from = 0);
// True when `phrase` (lower case, not empty) stands at `at` in `text.lower` as whole words, as
// find_phrase would accept it there.
bool phrase_at(const Text& text, std::u32string_view phrase, std::size_t at);
// True when the text starts with the phrase as a whole word.
bool starts_with_phrase(const Text& text, std::u32string_view phrase);
bool ends_with_phrase(const Text& text, std::u32string_view phrase);

// Vietnamese typed without its tone and vowel marks ("cho minh xin slide ve …"): whether a text reads so, by
// words that only such a text holds. While a BareVietnamese scope is on, the phrase functions above find a
// phrase of marked letters by its bare letters too ("về" as "ve"); what is cut stays as typed.
bool reads_as_bare_vietnamese(const Text& text);
class BareVietnamese {
 public:
  explicit BareVietnamese(bool on);
  ~BareVietnamese();
  BareVietnamese(const BareVietnamese&) = delete;
  BareVietnamese& operator=(const BareVietnamese&) = delete;

 private:
  bool was_;
};

// Without spaces and these marks at either end.
Text trimmed(const Text& text, std::u32string_view marks = U" \t\n,;:-–—.!?¡¿。、，；：！？،؛؟।\"'()«»“”‘’・·");

// The words of a text (split at spaces).
std::vector<Text> words(const Text& text);
// Where each of those words starts in the text (code point offsets).
std::vector<std::size_t> word_starts(const Text& text, const std::vector<Text>& words);
std::size_t word_count(const Text& text);

// Where each sentence after the first starts (code point offsets), by the script's own rules.
std::vector<std::size_t> sentence_starts(std::u32string_view text);
// Whether a word may start at `at` by the dictionary word rules, which split scripts written without spaces
// ("勤務の目的" ends in the word "目的", so no "的" stands apart there).
bool word_edge_at(std::u32string_view text, std::size_t at);

// The value of a digit in any script's decimal digits, or -1.
int digit_value(char32_t c);

// Cut to at most `limit` characters at a word edge (at a character for scripts without spaces),
// never inside a word while a shorter whole-word cut exists.
std::string cut_at_word(std::string_view utf8, std::size_t limit);

// The first letter in upper case (where the script has cases).
std::string capitalised(std::string_view utf8);

}  // namespace tessaron::service::planner
