/*
 * Fills AiSettings from command-line options and the environment. parse_ai_option takes one option
 * and its value per call and answers with nothing, an empty text or an error text, so a caller can
 * offer it any argument and tell the unknown ones apart. read_ai_environment adds the model key.
 */
#include "service/ai_settings.h"

#include <charconv>
#include <cstdlib>

namespace tessaron::service {

std::optional<std::string> parse_ai_option(const std::string& arg, const std::string& value, AiSettings& settings) {
  if (arg == "--ai-credits") {
    // The number is written into settings before the range test, so the settings are not to be
    // used after an error text.
    if (!parse_whole(value, settings.start_credits) || settings.start_credits < 0) return "--ai-credits takes a number of tokens";
  } else if (arg == "--ai-job-polls") {
    if (!parse_whole(value, settings.job_polls) || settings.job_polls < 1 || settings.job_polls > 1000) {
      return "--ai-job-polls takes a number from 1 to 1000";
    }
  } else if (arg == "--ai-job-seconds") {
    if (!parse_whole(value, settings.job_seconds) || settings.job_seconds < 1 || settings.job_seconds > 3600) {
      return "--ai-job-seconds takes a number from 1 to 3600";
    }
  } else if (arg == "--ai-model-url") {
    if (!is_allowed_model_url(value)) return "--ai-model-url takes an https address, or http on this machine";
    settings.model.url = value;
  } else if (arg == "--ai-model") {
    settings.model.model = value;
  } else if (arg == "--ai-model-timeout") {
    long seconds = 0;
    if (!parse_whole(value, seconds) || seconds < 1 || seconds > 600) return "--ai-model-timeout takes 1 to 600 seconds";
    settings.model.timeout_ms = seconds * 1000;
  } else {
    return std::nullopt;
  }
  return std::string();
}

void read_ai_environment(AiSettings& settings) {
  // An empty variable counts as unset and leaves the key as it was.
  if (const char* key = std::getenv("TESSARON_AI_MODEL_KEY"); key && *key) settings.model.key = key;
}

std::string ai_usage_text() {
  // The 100000, 3 and 10 repeat the defaults of AiSettings; change them together.
  return "       [--ai-credits 100000] [--ai-job-polls 3] [--ai-job-seconds 10]\n"
         "       [--ai-model-url URL [--ai-model NAME] [--ai-model-timeout 30]]   (key in TESSARON_AI_MODEL_KEY)\n";
}

}  // namespace tessaron::service
