// The catalog's sample decks, exported from the editor by the build (tools/ai/exportSampleDecks.mjs)
// and embedded: the built-in planner builds its decks from them.
#pragma once

#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

namespace tessaron::service {

// The exported JSON list [{"id","group","purpose","sample":[slide...]}] (generated source).
std::string_view embedded_sample_decks_json();

class SampleDecks {
 public:
  // Parses the list; decks without structured slides are left out.
  explicit SampleDecks(std::string_view json_text);
  static const SampleDecks& built_in();

  std::size_t size() const { return decks_.size(); }
  // The decks made for this purpose; all of them when none is.
  std::vector<const nlohmann::json*> for_purpose(std::string_view purpose) const;

 private:
  std::vector<nlohmann::json> decks_;
};

}  // namespace tessaron::service
