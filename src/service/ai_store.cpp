/*
 * Keeps the AI accounts, generation jobs, company templates and organizations in SQLite. A job
 * goes from pending to building to completed or failed: start_job takes the credits and writes the
 * deck with its job, poll_job or claim_jobs_started_before hands it to one builder, and
 * complete_job or fail_job ends it. A job is keyed by its deck's id, and its cost is what was
 * really taken, so fail_job can give back that much. Balance, count and quota checks run in the
 * same transaction as the write they guard. Size, count and quota refusals are thrown, except in
 * complete_job, which returns them.
 */
#include "service/ai_store.h"

#include <sqlite3.h>

#include <algorithm>

#include "service/account_quota.h"
#include "service/secrets.h"
#include "service/storage.h"
#include "service/web_decks.h"
#include "text/clamp_text.h"

namespace tessaron::service {

using nlohmann::json;

namespace {

std::string new_id() {
  std::string id = random_token().substr(0, 24);
  std::replace(id.begin(), id.end(), '_', '-');
  return id;
}

// An existing row is left as it is, so start_credits matters only the first time the user is seen,
// and a later change of it does not alter old balances.
void ensure_account(sqlite3* db, const std::string& user_id, std::int64_t start_credits) {
  Statement(db, "INSERT OR IGNORE INTO ai_accounts(user_id, remaining) VALUES(?1, ?2)")
      .bind(1, user_id)
      .bind(2, start_credits)
      .run();
}

// No row gives the defaults of AiAccount, so callers run ensure_account first. A NULL max_slides
// leaves that field at its default.
AiAccount read_account(sqlite3* db, const std::string& user_id) {
  Statement row(db, "SELECT remaining, max_slides, free_deck_trial FROM ai_accounts WHERE user_id = ?1");
  row.bind(1, user_id);
  AiAccount account;
  if (!row.step()) return account;
  account.remaining = row.integer(0);
  if (row.optional_text(1)) account.max_slides = static_cast<int>(row.integer(1));
  account.free_deck_trial = row.integer(2) != 0;
  return account;
}

// Expects a row already stepped to and selected with kTemplateColumns, as it reads by position.
// Stored rules that do not parse, or are not an object, become {} instead of an exception, so the
// template can still be opened.
json template_json(Statement& row) {
  json corporate = json::parse(row.text(4), nullptr, false);
  if (!corporate.is_object()) corporate = json::object();
  json info = json::parse(row.text(5), nullptr, false);
  json out = {{"id", row.text(0)},
              {"name", clamp_text(row.text(1), kMaxTemplateNameCharacters)},
              {"organizationId", row.optional_text(2) ? json(*row.optional_text(2)) : json(nullptr)},
              {"locked", row.integer(3) != 0},
              {"corporate", corporate},
              {"fileName", corporate.contains("fileName") && corporate["fileName"].is_string() ? corporate["fileName"] : json(nullptr)},
              {"info", info.is_object() ? info : json::object()},
              {"createdAt", iso_time(row.integer(6))}};
  return out;
}

// The order is the one template_json counts on: id is 0, corporate 4, info 5, created_ms 6. Add a
// new column at the end.
constexpr const char* kTemplateColumns = "id, name, organization_id, locked, corporate, info, created_ms";

}  // namespace

// Resets every building job, so construct it while no other store on the same database has builds
// under way.
AiStore::AiStore(Database& db, std::int64_t start_credits) : db_(db), start_credits_(start_credits) {
  // A job being built when the service stopped is built again on its next poll.
  db_.with([](sqlite3* db) { Statement(db, "UPDATE ai_jobs SET state = 'pending' WHERE state = 'building'").run(); });
}

AiAccount AiStore::account(const std::string& user_id) {
  return db_.with([&](sqlite3* db) {
    ensure_account(db, user_id, start_credits_);
    return read_account(db, user_id);
  });
}

// Each outer optional says whether to change the field. For max_slides, no value leaves the limit
// alone, an empty inner optional stores NULL, and an inner 20 stores 20.
void AiStore::set_account(const std::string& user_id, std::optional<std::int64_t> remaining,
                          std::optional<std::optional<int>> max_slides, std::optional<bool> free_deck_trial) {
  db_.transaction([&](sqlite3* db) {
    ensure_account(db, user_id, start_credits_);
    if (remaining) {
      Statement(db, "UPDATE ai_accounts SET remaining = ?2 WHERE user_id = ?1").bind(1, user_id).bind(2, *remaining).run();
    }
    if (max_slides) {
      Statement update(db, "UPDATE ai_accounts SET max_slides = ?2 WHERE user_id = ?1");
      update.bind(1, user_id);
      if (*max_slides) update.bind(2, std::int64_t{**max_slides}); else update.bind(2, std::nullopt);
      update.run();
    }
    if (free_deck_trial) {
      Statement(db, "UPDATE ai_accounts SET free_deck_trial = ?2 WHERE user_id = ?1")
          .bind(1, user_id)
          .bind(2, std::int64_t{*free_deck_trial})
          .run();
    }
  });
}

// The balance is read and lowered in one transaction, so two requests cannot both spend the same
// credits. With 5,000 left and a price of 2,000 it returns 3,000; with 1,500 left it returns
// Shortfall{2000, 1500} and takes nothing.
std::variant<std::int64_t, Shortfall> AiStore::spend(const std::string& user_id, std::int64_t price) {
  return db_.transaction([&](sqlite3* db) -> std::variant<std::int64_t, Shortfall> {
    ensure_account(db, user_id, start_credits_);
    const AiAccount account = read_account(db, user_id);
    if (account.remaining < price) return Shortfall{price, account.remaining};
    Statement(db, "UPDATE ai_accounts SET remaining = remaining - ?2 WHERE user_id = ?1").bind(1, user_id).bind(2, price).run();
    return account.remaining - price;
  });
}

void AiStore::refund(const std::string& user_id, std::int64_t amount) {
  // `spend` made the account, so giving back is one statement.
  db_.with([&](sqlite3* db) {
    Statement(db, "UPDATE ai_accounts SET remaining = remaining + ?2 WHERE user_id = ?1").bind(1, user_id).bind(2, amount).run();
  });
}

std::variant<std::string, Shortfall, TooManyGenerations> AiStore::start_job(const std::string& user_id,
                                                                           const std::string& raw_title,
                                                                           const json& request, std::int64_t cost,
                                                                           int most_running) {
  // The request is kept with its deck, so it counts toward the account's quota as the deck does.
  throw_refusal(refuse_oversize(style_bytes(request), kMaxStyleBytes, "The style"));
  const std::string request_text = request.dump();
  const std::string title = deck_title(raw_title);
  const auto stored = static_cast<std::int64_t>(title.size() + request_text.size());
  return db_.transaction([&](sqlite3* db) -> std::variant<std::string, Shortfall, TooManyGenerations> {
    ensure_account(db, user_id, start_credits_);
    throw_refusal(refuse_over_count(db, user_id, Kept::Decks));
    throw_refusal(refuse_over_quota(db, user_id, stored));
    Statement running(db, "SELECT count(*) FROM ai_jobs WHERE user_id = ?1 AND state IN ('pending', 'building')");
    running.bind(1, user_id).step();
    // Jobs waiting and jobs being built both count: with a limit of 3, a fourth start is refused
    // until one ends. The return comes before any credits are taken.
    if (running.integer(0) >= most_running) return TooManyGenerations{};
    const AiAccount account = read_account(db, user_id);
    // A free trial makes this deck cost nothing and is used up by the update below. For a cost of
    // 10,000 a trial account is charged 0 and the job stores 0; any other is charged 10,000 and
    // the job stores that, which is what fail_job gives back.
    const std::int64_t held = account.free_deck_trial ? 0 : cost;
    if (account.remaining < held) return Shortfall{held, account.remaining};
    Statement(db, "UPDATE ai_accounts SET remaining = remaining - ?2, free_deck_trial = 0 WHERE user_id = ?1")
        .bind(1, user_id)
        .bind(2, held)
        .run();
    const std::string id = new_id();
    const std::int64_t now = now_ms();
    Statement(db,
              "INSERT INTO web_decks(id, user_id, title, status, slide_count, content, created_ms, updated_ms, "
              "stored_bytes) VALUES(?1, ?2, ?3, 'generating', ?4, NULL, ?5, ?5, ?6)")
        .bind(1, id)
        .bind(2, user_id)
        .bind(3, title)
        .bind(4, std::int64_t{request.value("slideCount", 0)})
        .bind(5, now)
        .bind(6, stored)
        .run();
    Statement(db,
              "INSERT INTO ai_jobs(deck_id, user_id, request, title, cost, state, polls, fail, created_ms) "
              "VALUES(?1, ?2, ?3, ?4, ?5, 'pending', 0, 0, ?6)")
        .bind(1, id)
        .bind(2, user_id)
        .bind(3, request_text)
        .bind(4, title)
        .bind(5, held)
        .bind(6, now)
        .run();
    return id;
  });
}

// Returns the job on just one poll: the state turns to building in the same transaction, so later
// polls and the worker no longer find it pending. An unknown deck, another user's deck and a job
// already claimed all give none.
std::optional<GenerationJob> AiStore::poll_job(const std::string& user_id, const std::string& deck_id, int polls) {
  return db_.transaction([&](sqlite3* db) -> std::optional<GenerationJob> {
    Statement row(db,
                  "SELECT request, title, cost, polls, fail FROM ai_jobs "
                  "WHERE deck_id = ?1 AND user_id = ?2 AND state = 'pending'");
    row.bind(1, deck_id).bind(2, user_id);
    if (!row.step()) return std::nullopt;
    // This poll counts too: with polls at 3, the first two store 1 and 2 and return none, and the
    // third stores 3, sets building and returns the job.
    const std::int64_t seen = row.integer(3) + 1;
    GenerationJob job{deck_id, user_id, row.text(1), json::parse(row.text(0), nullptr, false), row.integer(2),
                      row.integer(4) != 0};
    const bool due = seen >= polls;
    Statement(db, "UPDATE ai_jobs SET polls = ?2, state = ?3 WHERE deck_id = ?1")
        .bind(1, deck_id)
        .bind(2, seen)
        .bind(3, due ? "building" : "pending")
        .run();
    if (!due) return std::nullopt;
    return job;
  });
}

// Takes the oldest 16 at most, so a backlog is worked off over several calls. The age is measured
// from creation, whatever polls came in between.
std::vector<GenerationJob> AiStore::claim_jobs_started_before(std::int64_t started_before_ms) {
  return db_.transaction([&](sqlite3* db) {
    std::vector<GenerationJob> jobs;
    Statement rows(db,
                   "SELECT deck_id, user_id, title, request, cost, fail FROM ai_jobs "
                   "WHERE state = 'pending' AND created_ms < ?1 ORDER BY created_ms LIMIT 16");
    rows.bind(1, started_before_ms);
    while (rows.step()) {
      jobs.push_back({rows.text(0), rows.text(1), rows.text(2), json::parse(rows.text(3), nullptr, false),
                      rows.integer(4), rows.integer(5) != 0});
    }
    // Marked only after the reading loop is done, because the query filters on the state changed
    // here. Being in the same transaction, the marks keep poll_job from claiming these jobs too.
    for (const auto& job : jobs) {
      Statement(db, "UPDATE ai_jobs SET state = 'building' WHERE deck_id = ?1").bind(1, job.deck_id).run();
    }
    return jobs;
  });
}

// A refusal leaves the deck and job rows as they were, still building, so the caller has to end
// the job, as build does with fail_job.
std::optional<StorageRefusal> AiStore::complete_job(const GenerationJob& job, const json& deck,
                                                   const std::string& raw_title) {
  // Invalid UTF-8 is replaced with U+FFFD; the default handler would throw and the deck would be
  // lost.
  const std::string content = deck.dump(-1, ' ', false, json::error_handler_t::replace);
  if (auto refused = refuse_oversize(content.size(), kMaxDeckContentBytes, "The presentation")) return refused;
  const std::string title = deck_title(raw_title);
  return db_.transaction([&](sqlite3* db) -> std::optional<StorageRefusal> {
    // The request the job kept already counts; the deck and its title come on top of it.
    Statement kept(db, "SELECT length(CAST(title AS BLOB)) FROM web_decks WHERE id = ?1");
    kept.bind(1, job.deck_id);
    const std::int64_t old_title = kept.step() ? kept.integer(0) : 0;
    // Only the growth is charged: an old title of 12 bytes, a new one of 20 and 5,000 of content
    // add 5,008.
    const auto added = static_cast<std::int64_t>(content.size() + title.size()) - old_title;
    if (auto refused = refuse_over_quota(db, job.user_id, added)) return refused;
    Statement(db,
              "UPDATE web_decks SET status = 'completed', content = ?2, title = ?3, slide_count = ?4, updated_ms = ?5, "
              "stored_bytes = stored_bytes + ?6 WHERE id = ?1")
        .bind(1, job.deck_id)
        .bind(2, content)
        .bind(3, title)
        .bind(4, static_cast<std::int64_t>(deck["slides"].size()))
        .bind(5, now_ms())
        .bind(6, added)
        .run();
    Statement(db, "UPDATE ai_jobs SET state = 'completed' WHERE deck_id = ?1").bind(1, job.deck_id).run();
    return std::nullopt;
  });
}

// Call it once for a job: the refund does not look at the job's state, so a second call would pay
// again. The cost is what start_job held, 0 for a free trial. The deck row stays, marked failed.
void AiStore::fail_job(const GenerationJob& job) {
  db_.transaction([&](sqlite3* db) {
    Statement(db, "UPDATE web_decks SET status = 'failed', updated_ms = ?2 WHERE id = ?1")
        .bind(1, job.deck_id)
        .bind(2, now_ms())
        .run();
    Statement(db, "UPDATE ai_jobs SET state = 'failed' WHERE deck_id = ?1").bind(1, job.deck_id).run();
    Statement(db, "UPDATE ai_accounts SET remaining = remaining + ?2 WHERE user_id = ?1")
        .bind(1, job.user_id)
        .bind(2, job.cost)
        .run();
  });
}

// Sets only a flag: the job stays pending, and build fails it once a poll or the worker has
// claimed it. False means no pending job has this id.
bool AiStore::mark_job_to_fail(const std::string& deck_id) {
  return db_.with([&](sqlite3* db) {
    Statement(db, "UPDATE ai_jobs SET fail = 1 WHERE deck_id = ?1 AND state = 'pending'").bind(1, deck_id).run();
    return sqlite3_changes(db) > 0;
  });
}

bool AiStore::owns_deck(const std::string& user_id, const std::string& deck_id) {
  return db_.read([&](sqlite3* db) {
    Statement row(db, "SELECT 1 FROM web_decks WHERE id = ?1 AND user_id = ?2");
    row.bind(1, deck_id).bind(2, user_id);
    return row.step();
  });
}

json AiStore::library(const std::string& user_id, std::int64_t offset, std::int64_t limit) {
  return db_.read([&](sqlite3* db) {
    // The account's own first, newest first, then each organization's.
    constexpr const char* kReachable =
        " FROM (SELECT 0 AS mine_last, '' AS organization_order, t.* FROM ai_company_templates t"
        " WHERE t.owner_user_id = ?1"
        " UNION ALL SELECT 1, t.organization_id, t.* FROM ai_company_templates t JOIN ai_organization_members m"
        " ON m.organization_id = t.organization_id WHERE m.user_id = ?1)";
    Statement count(db, std::string("SELECT count(*)") + kReachable);
    count.bind(1, user_id).step();
    const std::int64_t total = count.integer(0);
    // Summaries only, what the chooser shows: a template's rules may take hundreds of KiB, and the list
    // names every template. A name kept before names were held to their limit is read only as far as
    // a kept one may go.
    Statement rows(db, std::string("SELECT id, substr(name, 1, ?4), organization_id, locked, created_ms") + kReachable +
                           " ORDER BY mine_last, organization_order, created_ms DESC, id LIMIT ?2 OFFSET ?3");
    rows.bind(1, user_id).bind(2, limit).bind(3, offset);
    rows.bind(4, static_cast<std::int64_t>(kMaxTemplateNameCharacters * kMaxCharacterCodePoints));
    json templates = json::array();
    while (rows.step()) {
      templates.push_back({{"id", rows.text(0)},
                           {"name", clamp_text(rows.text(1), kMaxTemplateNameCharacters)},
                           {"organizationId", rows.optional_text(2) ? json(*rows.optional_text(2)) : json(nullptr)},
                           {"locked", rows.integer(3) != 0},
                           {"createdAt", iso_time(rows.integer(4))}});
    }
    // With 45 templates and a limit of 20, offset 20 gives 40 < 45, true, and offset 40 gives 60 <
    // 45, false.
    return json{{"templates", templates}, {"total", total}, {"hasMore", offset + limit < total}};
  });
}

// A template that does not exist and one the user cannot reach both give 404, so the answer does
// not tell them apart. 403 is for a reachable one that is locked, which library still lists.
std::variant<json, unsigned> AiStore::use_template(const std::string& user_id, const std::string& id) {
  return db_.read([&](sqlite3* db) -> std::variant<json, unsigned> {
    Statement row(db, std::string("SELECT ") + kTemplateColumns +
                          " FROM ai_company_templates WHERE id = ?1 AND (owner_user_id = ?2 OR organization_id IN"
                          " (SELECT organization_id FROM ai_organization_members WHERE user_id = ?2))");
    row.bind(1, id).bind(2, user_id);
    if (!row.step()) return 404u;
    json found = template_json(row);
    if (found["locked"] == true) return 403u;
    return found;
  });
}

json AiStore::save_template(const std::string& user_id, const SaveTemplateRequest& request) {
  const std::string id = new_id();
  const std::string corporate = request.corporate.dump();
  const std::string info = request.info.dump();
  throw_refusal(refuse_oversize(corporate.size() + info.size(), kMaxTemplateRulesBytes, "The template's rules"));
  const auto stored = static_cast<std::int64_t>(request.name.size() + corporate.size() + info.size());
  db_.transaction([&](sqlite3* db) {
    throw_refusal(refuse_over_count(db, user_id, Kept::Templates));
    throw_refusal(refuse_over_quota(db, user_id, stored));
    // Sets an owner and no organization, the reverse of add_organization_template. library relies
    // on it: its UNION ALL could list a template with both twice.
    Statement(db,
              "INSERT INTO ai_company_templates(id, owner_user_id, organization_id, name, corporate, info, locked, "
              "created_ms, stored_bytes) VALUES(?1, ?2, NULL, ?3, ?4, ?5, 0, ?6, ?7)")
        .bind(1, id)
        .bind(2, user_id)
        .bind(3, request.name)
        .bind(4, corporate)
        .bind(5, info)
        .bind(6, now_ms())
        .bind(7, stored)
        .run();
  });
  // Reads the row back once the transaction has ended. The get holds because the template was just
  // written with this user as owner and locked 0, so neither 404 nor 403 applies.
  return std::get<json>(use_template(user_id, id));
}

json AiStore::organizations(const std::string& user_id, std::int64_t offset, std::int64_t limit) {
  return db_.read([&](sqlite3* db) {
    Statement count(db, "SELECT count(*) FROM ai_organization_members WHERE user_id = ?1");
    count.bind(1, user_id).step();
    const std::int64_t total = count.integer(0);
    json list = json::array();
    // Pages as library does; id breaks ties between organizations of the same name.
    Statement rows(db,
                   "SELECT o.id, substr(o.name, 1, ?4) FROM ai_organizations o JOIN ai_organization_members m"
                   " ON m.organization_id = o.id WHERE m.user_id = ?1 ORDER BY o.name, o.id LIMIT ?2 OFFSET ?3");
    rows.bind(1, user_id).bind(2, limit).bind(3, offset);
    rows.bind(4, static_cast<std::int64_t>(kMaxOrganizationNameCharacters * kMaxCharacterCodePoints));
    while (rows.step()) list.push_back({{"id", rows.text(0)}, {"name", clamp_text(rows.text(1), kMaxOrganizationNameCharacters)}});
    return json{{"organizations", list}, {"total", total}, {"hasMore", offset + limit < total}};
  });
}

std::string AiStore::add_organization(const std::string& raw_name) {
  const std::string name = clamp_text(raw_name, kMaxOrganizationNameCharacters);
  const std::string id = new_id();
  db_.with([&](sqlite3* db) {
    Statement(db, "INSERT INTO ai_organizations(id, name) VALUES(?1, ?2)").bind(1, id).bind(2, name).run();
  });
  return id;
}

void AiStore::add_member(const std::string& organization_id, const std::string& user_id) {
  db_.with([&](sqlite3* db) {
    Statement(db, "INSERT OR IGNORE INTO ai_organization_members(organization_id, user_id) VALUES(?1, ?2)")
        .bind(1, organization_id)
        .bind(2, user_id)
        .run();
  });
}

json AiStore::add_organization_template(const std::string& organization_id, const std::string& raw_name,
                                        const json& corporate, bool locked) {
  const std::string name = clamp_text(raw_name, kMaxTemplateNameCharacters);
  const std::string id = new_id();
  return db_.with([&](sqlite3* db) {
    // info starts as {} and no quota is checked here, since the template is stored under no user
    // account.
    Statement(db,
              "INSERT INTO ai_company_templates(id, owner_user_id, organization_id, name, corporate, info, locked, created_ms) "
              "VALUES(?1, NULL, ?2, ?3, ?4, '{}', ?5, ?6)")
        .bind(1, id)
        .bind(2, organization_id)
        .bind(3, name)
        .bind(4, corporate.dump())
        .bind(5, std::int64_t{locked})
        .bind(6, now_ms())
        .run();
    Statement row(db, std::string("SELECT ") + kTemplateColumns + " FROM ai_company_templates WHERE id = ?1");
    // Read by id alone and not through use_template, so a locked template is returned too.
    row.bind(1, id).step();
    return template_json(row);
  });
}

}  // namespace tessaron::service
