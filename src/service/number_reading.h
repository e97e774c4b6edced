// Numbers written as words in any language ("sei", "negen", "шесть", "fünf", "다섯", "六"), read with
// the locales' own spell-out rules.
#pragma once

#include <optional>
#include <string_view>

namespace tessaron::service::planner {

// The value of a lower-case number word from 1 to 50; the language's own words are tried first (an
// empty language tries every locale that has spell-out rules).
std::optional<int> number_word_value(std::u32string_view lower_word, std::string_view language = {});

}  // namespace tessaron::service::planner
