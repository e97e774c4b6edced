// Whether a first message names anything at all: a deck asked for with only words of asking, the kind
// of presentation, when it is due, counts and politeness around it ("hey, I need a deck by friday",
// "J'ai besoin d'une présentation", "मुझे एक प्रेजेंटेशन बनानी है") names no subject, so the chat asks
// what it is about.
#pragma once

#include <optional>
#include <string_view>

#include "service/planner_text.h"

namespace tessaron::service::planner {

bool names_nothing_but_the_asking(std::string_view message);

namespace reading {

// The subject without who asks said after it ("the water cycle | for me", "o ciclo da água | pra mim",
// "vòng tuần hoàn nước | cho mình"): the asker is neither the subject nor the listeners.
Text without_asker_after(const Text& subject);

// German and Dutch put the verb of talking last: "… über |die neue Kantine| (zu) sprechen", "… over |het
// nieuwe rooster| praten". The object after the marker; nullopt when the clause does not end so.
std::optional<Text> object_before_final_talking_verb(const Text& clause);

}  // namespace reading

}  // namespace tessaron::service::planner
