// Numbers written as words in any language ("sei", "negen", "шесть", "fünf", "다섯", "六"), read with
// the locales' own spell-out rules.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace tessaron::service::planner {

// The value of a lower-case number word from 1 to 50; the language's own words are tried first (an
// empty language tries every locale that has spell-out rules).
std::optional<int> number_word_value(std::u32string_view lower_word, std::string_view language = {});

// Whether the word is a number in some language but not in `language`, whose numbers are known here
// ("elf" or "lima" in an English text). False when `language` has no spell-out rules read here.
bool number_word_of_other_languages_only(std::u32string_view lower_word, std::string_view language);

// Every spelling of 1 to `highest` that the locale's spell-out rule sets named as `wanted` says give,
// in lower case and without the marks the rules put where long words may break.
std::vector<std::pair<std::u32string, int>> spelled_numbers(const char* locale_id, int highest,
                                                            const std::function<bool(const std::string& rule_set)>& wanted);

}  // namespace tessaron::service::planner
