// Who a request says will watch: "for the sales team", "Audience: parents", "छात्रों के लिए",
// "给外国游客看的".
#pragma once

#include <optional>
#include <string>

#include "service/planner_text.h"

namespace tessaron::service::planner::reading {

struct AudienceFound {
  std::string who;
  Text rest;
};

// Whether a word names people: a listener noun, or a noun built to name persons ("-eurs", "들", "นัก…").
bool names_people(const Text& word);

std::optional<AudienceFound> audience_of(const Text& clause, bool answering, bool holds_subject);

// An answer of who watches that is listeners and their class alone, split only where words part
// ("นักเรียน ม.2"): the listeners whole.
std::optional<std::string> listeners_answer(const Text& answer);

// "Duitse toeristen, dus graag in het Duits" once its language is read: an answer of who watches that goes on
// to ask for something else. The listeners end where the asking clause starts.
std::optional<AudienceFound> listeners_before_asking(const Text& answer);

}  // namespace tessaron::service::planner::reading
