// Whether a first message names anything at all: a deck asked for with only words of asking, the kind
// of presentation, when it is due, counts and politeness around it ("hey, I need a deck by friday",
// "J'ai besoin d'une présentation", "मुझे एक प्रेजेंटेशन बनानी है") names no subject, so the chat asks
// what it is about.
#pragma once

#include <string_view>

namespace tessaron::service::planner {

bool names_nothing_but_the_asking(std::string_view message);

}  // namespace tessaron::service::planner
