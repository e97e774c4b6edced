// An OpenAI-compatible chat-completions model, asked for one JSON object per request. Optional: without
// an address the built-in planner answers everything.
#pragma once

#include <memory>
#include <string>
#include <variant>

#include <nlohmann/json.hpp>

namespace tessaron {
class HttpClient;
}

namespace tessaron::service {

struct ModelSettings {
  std::string url;    // the chat-completions address; empty: no model
  std::string key;    // bearer key; never logged
  std::string model;  // the model name sent with each request
  long timeout_ms = 30'000;
};

// The address may carry the key only over TLS, or stay on this machine.
bool is_allowed_model_url(const std::string& url);

class ModelClient {
 public:
  explicit ModelClient(ModelSettings settings);
  ~ModelClient();
  bool configured() const { return !settings_.url.empty(); }
  // The object the model answered, or why there is none (for the log; holds no key or body).
  std::variant<nlohmann::json, std::string> ask_json(const std::string& instructions, const nlohmann::json& input) const;

 private:
  ModelSettings settings_;
  std::unique_ptr<HttpClient> http_;
};

// One log line when a model answer was not used.
void log_model_fallback(const char* what, const std::string& reason);

}  // namespace tessaron::service
