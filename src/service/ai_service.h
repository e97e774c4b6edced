// The AI routes' work: the model when one is configured and its answer passes the checks, else the
// built-in planner; credits, plan limits and jobs through the store.
#pragma once

#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>

#include <boost/asio/thread_pool.hpp>
#include <nlohmann/json.hpp>

#include "service/ai_model.h"
#include "service/ai_planner.h"
#include "service/ai_samples.h"
#include "service/ai_settings.h"
#include "service/ai_store.h"
#include "service/model_calls.h"
#include "service/router.h"
#include "service/service_context.h"
#include "service/sign_in_throttle.h"

namespace tessaron::service {

// Threads for the routes that call the model: enough for every account's calls in flight and waiting
// (ModelCallLimits) many times over, so one account's flood never keeps another's request off them.
inline constexpr unsigned kModelRouteThreads = 64;
// Chat and rewrite requests of one account, whatever their outcome: a few at once, then one per interval.
inline constexpr ThrottleRate kModelRequestRate{30, std::chrono::seconds(2)};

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

  // 0 when the account may send one more chat or rewrite now (it is counted), else the seconds to wait.
  std::int64_t take_request(const std::string& user_id);
  // Waits for the account's turn at the model (an empty turn when there is no model); none when the
  // account already has as many calls waiting as it may.
  std::optional<ModelCalls::Turn> model_turn(const std::string& user_id);

  ChatAnswer answer_chat(const ChatRequest& request, SlideRange range) const;
  // The rewritten slide; none when neither the model nor the built-in planner can do the action.
  // Whether the slide holds words of the user's to rewrite; a rewrite of any other is refused unasked.
  bool can_rewrite(const nlohmann::json& slide) const;
  std::optional<nlohmann::json> rewrite(const nlohmann::json& slide, const std::string& action) const;
  // Counts a poll of the deck when it is a pending job, and builds it once it is due: at once with the
  // built-in planner, in the background when it waits on the model (the poll never does).
  void advance_job(const UserRecord& user, const std::string& deck_id);

 private:
  nlohmann::json generate(const GenerateRequest& request, std::string& title) const;
  void build(const GenerationJob& job);
  void build_soon(GenerationJob job);

  AiStore store_;
  AiSettings settings_;
  const SampleDecks& samples_;
  ModelClient model_;
  ModelCalls model_calls_;
  KeyedRate model_requests_{kModelRequestRate};
  std::mutex worker_mutex_;
  std::condition_variable worker_wake_;
  bool stopping_ = false;
  std::thread worker_;
  // Builds that wait on the model; last, so it stops before what its jobs use.
  boost::asio::thread_pool builders_{8};
};

void add_ai_routes(Router& router, ServiceContext& context, AiService& ai);

}  // namespace tessaron::service
