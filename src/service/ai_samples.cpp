/*
 * Parses sample decks from JSON text, keeps the slides that clean_slide accepts, and hands out
 * pointers to the decks by purpose. The built-in set is parsed once, on first use, and shared from
 * then on.
 */
#include "service/ai_samples.h"

#include "service/ai_records.h"

namespace tessaron::service {

SampleDecks::SampleDecks(std::string_view json_text) {
  // With exceptions off, malformed text yields a discarded value, which is no array, so the list
  // stays empty.
  const nlohmann::json list = nlohmann::json::parse(json_text, nullptr, false);
  if (!list.is_array()) return;
  for (const auto& deck : list) {
    if (!deck.is_object() || !deck.contains("sample") || !deck["sample"].is_array()) continue;
    nlohmann::json kept = {{"id", deck.value("id", std::string())},
                           {"purpose", deck.value("purpose", std::string("general"))},
                           {"sample", nlohmann::json::array()}};
    for (const auto& slide : deck["sample"]) {
      if (auto clean = clean_slide(slide)) kept["sample"].push_back(std::move(*clean));
    }
    if (!kept["sample"].empty()) decks_.push_back(std::move(kept));
  }
}

const SampleDecks& SampleDecks::built_in() {
  static const SampleDecks decks(embedded_sample_decks_json());
  return decks;
}

std::vector<const nlohmann::json*> SampleDecks::for_purpose(std::string_view purpose) const {
  std::vector<const nlohmann::json*> out;
  for (const auto& deck : decks_) {
    if (deck["purpose"] == purpose) out.push_back(&deck);
  }
  // An unmatched purpose gets every deck. The pointers are valid only while this object lives.
  if (out.empty()) {
    for (const auto& deck : decks_) out.push_back(&deck);
  }
  return out;
}

}  // namespace tessaron::service
