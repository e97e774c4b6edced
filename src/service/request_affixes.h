// Words as languages inflect them and glue them on: the case forms of a noun ("prezentacja" is asked
// for as "prezentację", "презентация" as "презентацию", "prezentáció" as "prezentációt") and the
// prefixes Arabic writes onto the word that follows ("للطلاب" is "ل" + "الطلاب").
#pragma once

#include <string>
#include <vector>

#include "service/planner_text.h"

namespace tessaron::service::planner {

// The text with its glued prefixes and case endings read apart, as the requests of other languages
// say the same: the three below, in turn.
Text with_affixes_apart(const Text& text);

// The words with the case forms their endings take, longest first.
std::vector<std::u32string> with_case_forms(std::vector<std::u32string> words);

// The text with Arabic prefixes of purpose ("لـ", "ل" before the article) set apart as words of their
// own, so that they read as "for" does; every other word stays as written.
Text with_prefixes_apart(const Text& text);

// The text without the article "o" right before a kind of presentation ("vreau o prezentare despre
// X"): Romanian and Portuguese write it as Polish and Czech write the marker "o" ("about").
Text without_article_before_kind(const Text& text);

// Hungarian marks the subject and the listeners with case endings: "prezentációt a Balatonról a
// diákoknak" reads as "prezentációt témája a Balaton a diákok számára", so the subject follows its
// marker and the listeners stand before their postposition as in other requests.
Text with_hungarian_cases_apart(const Text& text);

}  // namespace tessaron::service::planner
