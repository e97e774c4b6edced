// A request cut into clauses and sentences in every script, list markers taken off.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "service/planner_text.h"

namespace tessaron::service::planner::reading {

// A list marker in front of a clause: "- ", "* ", "• ", "1. ", "2) ", "a) ", "①".
std::size_t marker_length(const std::u32string& text);

Text without_marker(const Text& text);

// The clauses of a text: split at commas, semicolons, line ends, sentence stops and spaced dashes in
// every script. A stop after a figure ("9. Klasse", "3.5") splits nothing.
// A colon that opens a list ends the clause before it ("…pour mes collègues : tri, valorisation" gives
// "…pour mes collègues", "tri", "valorisation"); `list_from`, when given, is where the list starts.
// `subject_named`: what came before named the subject, so a label of the subject over a list ("주제:
// 역사, 종류, 추출 방법") labels its points.
std::vector<Text> split_clauses(const Text& text, std::size_t* list_from = nullptr, bool subject_named = false);

// The clauses of a text, where a line with a list marker is one clause of its own, its marker off.
struct Clause {
  Text text;
  bool listed = false;
  bool opens_sentence = false;  // a stop ends what stands before it ("… honey. Drop swarms")
};
std::vector<Clause> clauses_by_line(const Text& text, bool subject_named = false);

// The text as an item of a list again ("• accounts and access"), so that it stays one point.
Text listed(const Text& item);

// The last item of a list without the request that closes it: "대응 방안으로 해 주세요", "対策にしてください"
// ("make it X") give "대응 방안", "対策".
Text without_asking_after_item(const Text& clause);

// The text with a list in brackets after the subject on its first line ("a deck on knots (reef, bowline,
// clove hitch)?") set below that line as a list of lines, so that its items are points and the
// subject ends before the bracket. A bracket with a count or two items or fewer stays.
Text with_bracketed_list_below(const Text& text);

// The sentences of a line: split at sentence stops in every script ("9. Klasse" stays whole).
std::vector<Text> split_sentences(const Text& line);

}  // namespace tessaron::service::planner::reading
