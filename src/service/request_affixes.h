// Words as languages inflect them and glue them on: the case forms of a noun ("prezentacja" is asked
// for as "prezentację", "презентация" as "презентацию", "prezentáció" as "prezentációt") and the
// prefixes Arabic writes onto the word that follows ("للطلاب" is "ل" + "الطلاب").
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "service/planner_text.h"

namespace tessaron::service::planner {

// The text with its glued prefixes and case endings read apart, as the requests of other languages
// say the same: the three below, in turn.
Text with_affixes_apart(const Text& text);

// "넣어주세요", "빼줘": the auxiliary of giving written on to the verb, set apart as the spaced form writes it.
Text with_korean_auxiliary_apart(const Text& text);

// The words with the case forms their endings take, longest first.
std::vector<std::u32string> with_case_forms(std::vector<std::u32string> words);

// The text with Arabic prefixes of purpose ("لـ", "ل" before the article) set apart as words of their
// own, so that they read as "for" does; every other word stays as written.
Text with_prefixes_apart(const Text& text);

// What was read from the message (its listeners) with the prefixes that reading set apart joined on again as the
// message wrote them ("المزارعين والطلاب").
std::string as_written(std::string_view read, std::string_view said);

// The text without the article "o" right before a kind of presentation ("vreau o prezentare despre
// X"): Romanian and Portuguese write it as Polish and Czech write the marker "o" ("about").
Text without_article_before_kind(const Text& text);

// Hungarian marks the subject and the listeners with case endings: "prezentációt a Balatonról a
// diákoknak" reads as "prezentációt témája a Balaton a diákok számára", so the subject follows its
// marker and the listeners stand before their postposition as in other requests.
Text with_hungarian_cases_apart(const Text& text);

// Korean and Japanese glue the copula onto the noun that closes a sentence, and Thai a particle of
// politeness: the noun without it ("수면 과학이에요", "김장 문화이고", "별자리야", "茶道で", "和菓子です",
// "การออมเงินค่ะ"). A noun that only ends like one ("분야", "마을") stays whole: Korean picks the
// ending's form by the sound before it.
Text without_copula_after(const Text& text);

// A Korean case particle glued onto the subject's last noun where the kind follows it: "라떼아트
// 기초로 (발표)", "입문으로", "보안 수칙을".
Text without_case_particle_after(const Text& text);

// The last word of a Turkish object without its accusative ending: "Osmanlı tarihini" is "Osmanlı
// tarihi", "kahveyi" "kahve", "müziği" "müzik", "İstanbul'u" "İstanbul".
Text without_turkish_accusative(const Text& text);

// A Japanese particle left at the front when a phrase before it was cut out ("(新入社員向け)に
// ビジネスメールの書き方"); a word that starts with the same kana ("にんじん") stays.
Text without_particle_before(const Text& text);

}  // namespace tessaron::service::planner
