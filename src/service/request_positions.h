// Where a follow-up asks an added point to go: last, first, after or before a point it names, or at a
// numbered place ("add X at the end", "ajoute X après Y", "Yのあとに Xを追加して", "再加上X，放在第二個").
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "service/planner_text.h"

namespace tessaron::service::planner {

struct Reading;

struct Placement {
  // instead: in the anchor's place; swap: the point and the anchor trade places
  enum class Where { end, start, after, before, nth, instead, swap };
  std::string point;    // what is added, without its position words
  std::string as_said;  // the whole of what is added, when the point it names is none of the deck's
  Where where = Where::end;
  std::string anchor;   // the point named, for after and before
  int nth = 0;          // 1 for the first place, for a numbered place; for a swap of two neighbours named by
                        // place ("the last two"), the first one's (-2 for the last two)
  // Said without a verb ("X als ersten Punkt, bitte"): a move of the point X names; when it names none,
  // `as_said` is a point of its own, last.
  bool moves_only = false;
  // Said as one matter after a marker of its subject ("add one about X and Y at the end"): never split.
  bool whole = false;
};

// The points with each placed point put where it was asked for. A point named as the anchor that is
// none of the points, or more than one, leaves the point as said, last. `conversation`: what the
// person wrote, which tells the language of a point when it is split.
std::vector<std::string> with_placements(std::vector<std::string> points, const std::vector<Placement>& placed,
                                         std::size_t limit, std::string_view conversation = {});

namespace reading {

// A clause that adds a point with its place ("add X at the end"), that places the point the message
// just added ("放在第二個"), or that puts a point in another's place ("Y instead of X", "X 대신 Y로 바꿔 줘",
// "enlève X, mets plutôt Y"): read into `reading`, true when it was.
// `listed`: a line of a list, where "start with X" is a point of its own.
bool read_placement(const Text& clause, Reading& reading, bool listed = false);

// Whether a clause holds a point in quotes and names a place outside them ("add 'X at the start' last",
// "füge „X“ ganz vorne hinzu"): the quotes bound the point, so they stay on until the place is read.
bool places_quoted_point(const Text& clause);

// Whether a clause puts a point at a place with a verb of putting or moving ("put X first", "X를 맨 앞으로
// 옮겨 주세요", "đưa X lên đầu"): an edit of the points, which names none of its own.
bool moves_a_point(const Text& clause);

// "change the order", "změň pořadí", "cambia el orden": a reordering named with no point, the move said next.
bool only_names_reordering(const Text& clause);

// "primero X, después Y", "first X, then Y and finally Z", "X zuerst, dann Y": clauses from `at` that name points in
// the order they are to stand, each opened (or closed) by a word of first, then or last. The points, or none when fewer
// than two clauses make such a run; `used`, how many clauses it took.
std::vector<Text> ordered_run(const std::vector<Text>& clauses, std::size_t at, std::size_t* used = nullptr);

// Whether a clause puts a point in another's place with a verb of taking ("zamiast X daj Y", "X yerine Y
// koy", "use Y instead of X"), which no answer naming listeners has.
bool puts_instead(const Text& clause);

// "pon Y", "mets Y", "put Y": a verb of putting before a point alone, which after a point dropped in the same
// message puts Y in its place ("quita X y pon Y").
bool puts_a_point(const Text& clause);

// Whether a clause ends between the two items of "between A and B" with only the first said ("add X between 2"):
// the "and" after it joins the pair, not two edits.
bool ends_inside_pair(const Text& text);

// The place a point is named by when an ordinal alone names it ("the second one", "두 번째", "第二个", "den andra"): 1 for
// the first; none when other words name it.
// "the last one", "le dernier", "마지막" count from the end: -1 for the last.
std::optional<int> ordinal_alone(const Text& said);
// "the first two", "die letzten beiden", "最後の2つ": two neighbours named by where they stand; 1 for the first two,
// -2 for the last two.
std::optional<int> neighbours_by_place(const Text& body);

// A place said before the point it names ("最後の年表", "the second one, costs"): the place as
// `ordinal_alone` gives it, and the words after it in `name`.
std::optional<int> ordinal_before_name(const Text& said, std::u32string* name);

}  // namespace reading

}  // namespace tessaron::service::planner
