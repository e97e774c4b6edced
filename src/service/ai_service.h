// The AI routes' work: the model when one is configured and its answer passes the checks, else the
// built-in planner; credits, plan limits and jobs through the store.
#pragma once

#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>

#include <nlohmann/json.hpp>

#include "service/ai_model.h"
#include "service/ai_planner.h"
#include "service/ai_samples.h"
#include "service/ai_settings.h"
#include "service/ai_store.h"
#include "service/router.h"
#include "service/service_context.h"

namespace tessaron::service {

class AiService {
 public:
  AiService(Database& db, AiSettings settings, const SampleDecks& samples = SampleDecks::built_in());
  ~AiService();
  AiService(const AiService&) = delete;
  AiService& operator=(const AiService&) = delete;

  // Builds, in the background, the jobs nobody polls (an editor that stopped waiting), so they still
  // end among the user's decks and stop counting as running.
  void start_worker();

  AiStore& store() { return store_; }
  const AiSettings& settings() const { return settings_; }

  ChatAnswer answer_chat(const ChatRequest& request, SlideRange range) const;
  // The rewritten slide; none when neither the model nor the built-in planner can do the action.
  std::optional<nlohmann::json> rewrite(const nlohmann::json& slide, const std::string& action) const;
  // Counts a poll of the deck when it is a pending job, and builds it once it is due.
  void advance_job(const UserRecord& user, const std::string& deck_id);

 private:
  nlohmann::json generate(const GenerateRequest& request, std::string& title) const;
  void build(const GenerationJob& job);

  AiStore store_;
  AiSettings settings_;
  const SampleDecks& samples_;
  ModelClient model_;
  std::mutex worker_mutex_;
  std::condition_variable worker_wake_;
  bool stopping_ = false;
  std::thread worker_;
};

void add_ai_routes(Router& router, ServiceContext& context, AiService& ai);

}  // namespace tessaron::service
