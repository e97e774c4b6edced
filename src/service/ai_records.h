// The records of the AI routes as the editor sends and reads them, checked and cut to the content limits.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include <nlohmann/json.hpp>

#include "lib/template_photo.h"
#include "text/clamp_text.h"

namespace tessaron::service {

// Slide counts a brief or generate request may ask for under a plan: min(5, plan) to min(20, plan).
struct SlideRange {
  int low = 5;
  int high = 20;
  bool contains(int count) const { return count >= low && count <= high; }
  int clamp(int count) const { return count < low ? low : (count > high ? high : count); }
};
SlideRange slide_range(std::optional<int> plan_limit);

// Valid UTF-8, trimmed, at most `limit` user-perceived characters, bounded in bytes too.
using tessaron::clamp_text;

bool is_deck_purpose(std::string_view value);
bool is_deck_language(std::string_view value);
bool is_theme_preset(std::string_view value);
bool is_structured_layout(std::string_view value);
bool is_rewrite_action(std::string_view value);
// 1 to 64 of A-Z, a-z, 0-9, "_", "-": the deck model's ids.
bool is_deck_id(std::string_view value);

// The message of a refusal when a field of the slide (or of its quote, image, table or chart), or of
// the brief, holds a value of the wrong JSON type; none when every field present has its own type or null.
std::optional<std::string> mistyped_slide(const nlohmann::json& slide);
std::optional<std::string> mistyped_brief(const nlohmann::json& brief);

// A template photo of the catalog, curated or generated.
using tessaron::is_template_photo_path;
// The slide with its picture dropped unless it is a catalog photo or one of the account's own
// pictures in `own`: a model may not make the editor fetch an address of its choosing.
nlohmann::json keep_named_pictures(nlohmann::json slide, const std::vector<std::string>& own);

// A structured slide in the deck model's form with empty items dropped and every text within the
// content limits; none when the value is no structured slide or holds nothing to show.
std::optional<nlohmann::json> clean_slide(const nlohmann::json& value);
// clean_slide of a model's slide, refusing it whole when a field holds the wrong type.
std::optional<nlohmann::json> checked_slide(const nlohmann::json& value);

// A brief whose purpose and language are known ones (else those of `fallback`), texts within their
// limits and slide count within `range`.
nlohmann::json clean_brief(const nlohmann::json& value, const nlohmann::json& fallback, SlideRange range);
nlohmann::json default_brief(SlideRange range);

struct ChatRequest {
  std::vector<std::pair<std::string, std::string>> messages;  // role, content; oldest first
  nlohmann::json brief;                                       // cleaned, never null
  std::string template_kind = "none";
  std::optional<std::string> template_name;
  std::vector<std::string> template_notes;
  std::string ui_language = "en";
};

struct GenerateRequest {
  std::string prompt;
  std::string purpose = "general";
  std::optional<std::string> category;
  std::optional<std::string> audience;
  std::string language = "en";
  int slide_count = 0;
  std::vector<std::string> key_points;
  std::optional<std::string> tone;
  std::string theme = "minimal";
  nlohmann::json style;  // object or null
  std::optional<std::string> template_id;
  std::optional<std::string> company_template_id;
  std::optional<std::string> title;
};

struct RewriteRequest {
  nlohmann::json slide;  // cleaned
  std::string action;
};

struct SaveTemplateRequest {
  std::string name;
  nlohmann::json corporate;
  nlohmann::json info;
};

// Each: the request, or the message of its VALIDATION_ERROR.
std::variant<ChatRequest, std::string> read_chat_request(const nlohmann::json& body, SlideRange range);
std::variant<GenerateRequest, std::string> read_generate_request(const nlohmann::json& body);
// The request as read back by read_generate_request: what a generation job keeps, in place of the
// body that was sent.
nlohmann::json generate_request_record(const GenerateRequest& request);
std::variant<RewriteRequest, std::string> read_rewrite_request(const nlohmann::json& body);
// A "2.0" deck built from a blank-deck request.
std::variant<nlohmann::json, std::string> read_blank_deck_request(const nlohmann::json& body);
std::variant<SaveTemplateRequest, std::string> read_save_template_request(const nlohmann::json& body);

}  // namespace tessaron::service

