// The built-in planner: answers the brief chat, builds generated decks from the catalog's sample decks
// and rewrites slides, with no outside model.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "service/ai_records.h"
#include "service/ai_samples.h"

namespace tessaron::service {

struct ChatAnswer {
  std::string message;
  nlohmann::json brief;
  std::vector<std::string> quick_replies;  // at most six
  bool ready = false;
};

// Fills the brief from what was said (purpose from key words, slide count from a number, language
// from the script), asks what is missing, and says ready once the brief is complete enough.
ChatAnswer plan_chat(const ChatRequest& request, SlideRange range);

// A deck title from the prompt's first line.
std::string title_from_prompt(std::string_view prompt);

// A "2.0" deck of exactly the requested slide count in the request's theme and style.
nlohmann::json build_deck(const GenerateRequest& request, const std::string& title, const SampleDecks& samples);
// The shell of a generated deck (theme and meta) around the given slides.
nlohmann::json deck_around(const GenerateRequest& request, nlohmann::json slides);

// simplify: fewer words; emphasize: one statement; expand: more bullets; visualize: stats or a chart
// from the slide's numbers. The result passes clean_slide and keeps the slide's id; none when the
// slide holds too little for the action without making content up.
std::optional<nlohmann::json> rewrite_slide(const nlohmann::json& slide, std::string_view action);

// Whether a slide holds words of the user's to rewrite: none while it still holds the planner's own
// invitations ("Add the main fact about …") or placeholders, or when it is empty.
bool holds_the_users_words(const nlohmann::json& slide);

}  // namespace tessaron::service
