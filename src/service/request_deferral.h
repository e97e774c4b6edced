// Answers that leave the points to the planner ("whatever you think is best", "je sais pas, choisis
// toi", "lo dejo a tu criterio", "你看着办吧"), read by how they are built: a verb of choosing or of
// leaving with the planner as its doer, "up to you", or not knowing.
#pragma once

#include <optional>

#include "service/planner_text.h"

namespace tessaron::service::planner::reading {

// Whether the clause says nothing but that the choice is the planner's.
bool leaves_choice(const Text& clause);

// "lo dejo a tu criterio pero corta", "you decide but keep it short": what follows the "but" after
// words that leave the choice; none when the clause does not open so.
std::optional<Text> after_leaving_choice(const Text& clause);

// A clause that asks nothing of the content: words that tie it to another and nothing else ("soalnya",
// "так что сделай", "فاجعله", "それと", "이라"), no listeners or points in particular ("kein bestimmtes
// Publikum", "just general"), the rest kept as it is, who presents saying only that ("vou apresentar"),
// or where and how the deck is shown ("the slides will be shown in Lyon").
bool asks_nothing_of_content(const Text& clause);

// "that's all, thanks", "perfeito, pode fazer", "没有了": a clause that only closes the request or lets the maker go on.
bool closes_the_request(const Text& clause);

// "keep the rest", "o resto está bom", "残りはそのまま": said of the other points, none of them.
bool keeps_the_rest(const Text& clause);

// "We run a small bakery and this is for a class", "Je tiens une librairie": who asks telling what they run,
// have or do for a living. What follows the telling (empty when nothing does); none when the clause does
// not open so.
std::optional<Text> after_asker_told(const Text& clause);

// "… 크루 멤버들이에요 감사합니다", "… the night staff, thanks!": the text without the thanks that close it.
Text without_closing_thanks(const Text& said);
// "Punkt 4 löschen und danke", "drop it and thanks": the thanks joined on by a conjunction, and the conjunction, off.
Text without_thanks_joined(const Text& said);

}  // namespace tessaron::service::planner::reading
