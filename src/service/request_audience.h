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

std::optional<AudienceFound> audience_of(const Text& clause, bool answering, bool holds_subject);

}  // namespace tessaron::service::planner::reading
