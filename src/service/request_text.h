// Small text helpers the modules that read a request share: phrases of the planner's word lists
// found, taken off and cut out as whole words.
#pragma once

#include <algorithm>
#include <cstddef>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "service/planner_text.h"

namespace tessaron::service::planner::reading {

using List = std::vector<std::u32string>;
inline constexpr std::size_t npos = std::u32string::npos;

inline bool one_of(const List& list, std::u32string_view word) {
  return std::find(list.begin(), list.end(), word) != list.end();
}

// One field of a lexicon table (the names of the languages, the number words) as a plain list.
template <class Entry>
List words_of(const std::vector<Entry>& table, std::u32string Entry::*field) {
  List out;
  for (const auto& entry : table) out.push_back(entry.*field);
  return out;
}

inline bool thai(char32_t c) { return c >= 0x0E00 && c <= 0x0E7F; }
inline bool hangul(char32_t c) { return c >= 0xAC00 && c <= 0xD7AF; }

// The text with every phrase of the lists taken out (as whole words), longest phrases first.
Text without_phrases(Text text, std::initializer_list<const List*> lists);

// Takes phrases of the lists off the front for as long as one stands there (leaving something after it).
Text without_leading(Text text, std::initializer_list<const List*> lists);

// Takes phrases of the lists off the end for as long as one stands there as a whole word (leaving
// something before it).
Text without_trailing(Text text, std::initializer_list<const List*> lists);

// One space between words, none at either end.
Text collapsed(const Text& text);

// The text with each digit blanked out, so a count reads as the words around it.
Text without_figures(Text text);

bool nothing_but(const Text& text, std::initializer_list<const List*> lists);

Text cut_out(const Text& text, std::size_t from, std::size_t to);

// The stretches a text holds in quotes of any script ("'X'", "«X»", "„X“", "「X」"), each with its marks: what is
// quoted is said whole, so a word of place or a conjunction inside it is part of the item. An apostrophe between
// two letters of a script with spaces is a letter ("Queen's", "l'affinage").
std::vector<std::pair<std::size_t, std::size_t>> quoted_stretches(const Text& text);
// Whether the mark opens a quote in some script's manner, and where the first such mark of a text stands.
bool opens_quote(char32_t c);
std::size_t first_quote_opening(const Text& text);
// "'Eat Well' instead": the name a text opens with in quotes, and what follows it. nullopt when the text opens
// with no quote that closes.
std::optional<std::pair<Text, Text>> quoted_head(const Text& text);
// Whether `at` falls inside one of those stretches, past its opening mark.
bool inside_quotes(const Text& text, std::size_t at);

}  // namespace tessaron::service::planner::reading
