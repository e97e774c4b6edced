// Where a request turns from its subject to the points it lists.
#pragma once

#include "service/planner_text.h"
#include "service/request_text.h"

namespace tessaron::service::planner::reading {

// Words that open a list of points after the subject ("a talk on bees covering …", "ได้แก่ …").
const List& list_openings();

// Whether a message asks for a point to be added ("add one on X", "ajoute une diapo sur X", "Xを追加して").
bool adds_point(const Text& message);

// Whether a clause opens with one of them.
bool opens_list(const Text& clause);

}  // namespace tessaron::service::planner::reading
