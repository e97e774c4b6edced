// Which language a person writes in, and which language they name: a language identifier for the
// first, the locale display names of every language for the second, so neither needs word lists.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tessaron::service::planner {

// The ISO 639-1 code of the language a text is written in ("it", "nl", "zh"), none when unsure.
std::optional<std::string> identified_language(std::string_view utf8);

// The deck language a person writes in, read from their messages so far (the latest last): the
// latest alone when it says enough; a short answer ("SEO, media sosial, email marketing") is read
// with the messages before it, and a few words are read by the function words of their language.
std::optional<std::string> conversation_language(const std::vector<std::string>& user_messages);

// The deck language a word or phrase names in any language ("Spanish", "Englisch", "英文", "영어"),
// compared without case; none when it names none.
std::optional<std::string> deck_language_named(std::u32string_view lower_name);

// Every name of a deck language, lower case, longest first, with its code.
struct LanguageName {
  std::u32string name;
  std::string code;
  std::vector<std::string> locales;  // the languages it is the name in ("de" for "englisch")
};
const std::vector<LanguageName>& deck_language_names();

// A word that names a deck language in one of its forms (lower case, one word): the name itself, the name
// with an ending written on ("französische", "fransızcaya", "englischsprachige"), the longer part of the
// name with a case ending ("němčině", "французькою", "niemieckim"), or a clitic written before the name
// ("بالإسبانية", "בצרפתית"). A country's name ("germany", "españa") is none unless it is the name as listed.
struct LanguageWord {
  std::string code;
  std::size_t clitic = 0;  // letters written before the name
  bool inflected = false;  // the name's stem with an ending of its own, not the name as listed
  bool exact = false;      // the name as listed
  bool country = false;    // the name of a country as well ("Jepang", "Indonesia")
  std::vector<std::string> locales{};  // the languages the name is written in
};
std::optional<LanguageWord> language_of_word(std::u32string_view lower_word);

// A word that names a language that is no deck language ("italian", "italštině", "niederländisch"), by
// the same forms as above: its ISO 639 code.
std::optional<LanguageWord> other_language_of_word(std::u32string_view lower_word);

// The name of a language in another language ("it" in "en" gives "Italian").
std::string language_display_name(std::string_view code, std::string_view in_language);

}  // namespace tessaron::service::planner
