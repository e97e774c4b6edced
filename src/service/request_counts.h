// The slide count a clause asks for, with the words that qualify or bound it ("about eight slides",
// "8 slides max").
#pragma once

#include <cstddef>
#include <optional>
#include <utility>

#include "service/planner_text.h"
#include "service/request_text.h"

namespace tessaron::service::planner::reading {

struct CountSpan {
  std::size_t from, to;
  int value;
  std::size_t slide_word = npos;  // where its slide word starts, when it stands as a word of its own
};

std::optional<CountSpan> count_span(const Text& text);

// "8개", "八つ", "여덟 개": a figure starting at `from` with the counter of things after it; its value and where the
// counter ends.
std::optional<std::pair<std::size_t, int>> counted_things_at(const Text& text, std::size_t from);

// Whether the clause says a count and nothing but the words around one or a verb of making ("and better
// 14 slides instead of 10", "y mejor 14 diapositivas", "make it 8 slides instead of 10"): no point goes or
// comes with it.
bool only_a_count(const Text& clause);
// Whether the clause only says the count is enough or bounds it ("ça ira", "that's plenty", "max"), with
// nothing counted: beside a count of the same message, it asks for nothing more.
bool says_only_enough(const Text& clause);
// Whether the clause names nothing but a former count, said apart from the one that replaces it ("…, bukan 10",
// "…, not 10"): it asks for nothing.
bool names_former_count(const Text& clause);

// "Det skal være 8 slides", "la presentación tiene que ser en inglés", "И сделай 6": whether what was left
// of a clause once its count or deck language went only frames that setting (the deck or a pronoun for it,
// a verb of being or making, a modal), so the clause is a setting and no point.
bool only_frames_setting(const Text& rest);
// "И сделай", "共", "इस पर": what was left beside a count once it went (a verb of making, a word of
// totalling, a pronoun pointing back to the subject), which names nothing.
bool only_setting_words(const Text& rest);
// "number of slides 9", "slides 10 kar do": a count said after the words that name it, with no mark between.
std::optional<int> count_after_its_name(const Text& clause);
// "how many?", "wie viele Folien?", "combien ?": the question of the count said back before the answer to it.
bool only_asks_how_many(const Text& clause);
// "the number of slides doesn't matter", "장수는 상관없음": the count left open, which sets nothing.
bool leaves_count_open(const Text& clause);
// "Jumlahnya", "Anzahl:", "枚数は", "页数大概": only the name of the count, with the words that link or hedge it,
// said before its figure; it asks for the count and names no content.
bool only_names_count(const Text& words_before);
// "9 no, 11": a former count with a word of denial after it, said apart from the count that replaces it.
bool denies_former_count(const Text& clause);

// Words that take up a figure as the count, said before it ("make it", "fais-en", "mach", "hazlas").
const List& words_asking_for_count();

}  // namespace tessaron::service::planner::reading
