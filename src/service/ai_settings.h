// The AI routes' settings: credits of new accounts, prices, how long a job stays pending, the optional model.
#pragma once

#include <charconv>
#include <cstdint>
#include <optional>
#include <string>

#include "service/ai_model.h"

namespace tessaron::service {

// A whole option value as a number; false for anything else, trailing text included.
template <class T>
bool parse_whole(const std::string& text, T& out) {
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
  return ec == std::errc() && end == text.data() + text.size();
}

struct AiSettings {
  std::int64_t start_credits = 100'000;  // tokens of an account the AI routes see first
  std::int64_t chat_price = 2'000;       // tokens of one chat reply or slide rewrite
  std::int64_t generate_price = 10'000;  // tokens of ten generated slides
  int job_polls = 3;                     // polls a generation job stays pending
  int job_seconds = 10;                  // then it is built even when nobody polls it
  int most_running_jobs = 3;
  ModelSettings model;
};

// None: not an AI option; an empty text: taken; else what is wrong with it.
std::optional<std::string> parse_ai_option(const std::string& arg, const std::string& value, AiSettings& settings);
// The model key comes from the environment (TESSARON_AI_MODEL_KEY), never from the command line.
void read_ai_environment(AiSettings& settings);
std::string ai_usage_text();

}  // namespace tessaron::service
