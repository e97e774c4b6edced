// What the AI routes keep per user in the service's database: credits and plan limits, generation
// jobs (in web_decks, so they survive a restart and show among the user's decks), the company library
// and organizations.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include <nlohmann/json.hpp>

#include "service/account_quota.h"
#include "service/accounts.h"
#include "service/ai_records.h"
#include "service/database.h"

namespace tessaron::service {

struct AiAccount {
  std::int64_t remaining = 0;       // tokens
  std::optional<int> max_slides;    // none: no plan limit
  bool free_deck_trial = false;
};

struct Shortfall {
  std::int64_t required = 0;
  std::int64_t remaining = 0;
};

struct TooManyGenerations {};

struct GenerationJob {
  std::string deck_id;
  std::string user_id;
  std::string title;
  nlohmann::json request;  // the GenerateRequest as stored
  std::int64_t cost = 0;
  bool fail = false;       // set by the test control
};

class AiStore {
 public:
  AiStore(Database& db, std::int64_t start_credits);

  // The user's figures; a user seen for the first time starts with the start credits.
  AiAccount account(const std::string& user_id);
  void set_account(const std::string& user_id, std::optional<std::int64_t> remaining,
                   std::optional<std::optional<int>> max_slides, std::optional<bool> free_deck_trial);
  // Takes the price from the balance in one step: the balance after it, or the shortfall.
  std::variant<std::int64_t, Shortfall> spend(const std::string& user_id, std::int64_t price);
  // Gives back what `spend` took for work that then failed.
  void refund(const std::string& user_id, std::int64_t amount);

  // Holds the cost (nothing during a free-deck trial, which it ends) and records a pending job with
  // its web deck, in one step: the deck id, or why not. The kept request (the checked one, not the
  // body as sent) counts toward the account's storage: StorageRefused when it does not fit.
  std::variant<std::string, Shortfall, TooManyGenerations> start_job(const std::string& user_id, const std::string& title,
                                                                    const nlohmann::json& request, std::int64_t cost,
                                                                    int most_running);
  // Counts one poll of the user's pending job; once it has been polled `polls` times the job is
  // claimed for building and returned (to one caller only).
  std::optional<GenerationJob> poll_job(const std::string& user_id, const std::string& deck_id, int polls);
  // Claims for building every pending job started before `started_before_ms`, whether polled or not.
  std::vector<GenerationJob> claim_jobs_started_before(std::int64_t started_before_ms);
  // Keeps the built deck; refused, keeping nothing, when it is larger than a deck may be or does not
  // fit in the account's storage.
  std::optional<StorageRefusal> complete_job(const GenerationJob& job, const nlohmann::json& deck,
                                             const std::string& title);
  // The deck turns "failed" and the held credits go back.
  void fail_job(const GenerationJob& job);
  bool mark_job_to_fail(const std::string& deck_id);
  bool owns_deck(const std::string& user_id, const std::string& deck_id);

  // {"templates": [...], "total", "hasMore"}: a page of summaries ({"id","name","organizationId",
  // "locked","createdAt"}), the user's own first, then those of the user's organizations.
  nlohmann::json library(const std::string& user_id, std::int64_t offset, std::int64_t limit);
  // The template, or 404 when the user cannot reach it, 403 when locked.
  std::variant<nlohmann::json, unsigned> use_template(const std::string& user_id, const std::string& id);
  // StorageRefused when the rules are too large or the account has no room for them.
  nlohmann::json save_template(const std::string& user_id, const SaveTemplateRequest& request);
  // {"organizations": [{"id","name"}], "total", "hasMore"}, a page of them.
  nlohmann::json organizations(const std::string& user_id, std::int64_t offset, std::int64_t limit);

  // Test and admin set-up.
  std::string add_organization(const std::string& name);
  void add_member(const std::string& organization_id, const std::string& user_id);
  nlohmann::json add_organization_template(const std::string& organization_id, const std::string& name,
                                           const nlohmann::json& corporate, bool locked);

 private:
  Database& db_;
  std::int64_t start_credits_;
};

}  // namespace tessaron::service
