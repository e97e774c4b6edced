/*
 * Answers chats, rewrites slides and builds decks, asking the model first and turning to the
 * built-in planner when the model gives an error or a reply that fails the checks. A generation
 * job comes to build by two paths: advance_job, on the poll that makes it due, and the worker
 * thread, for jobs left waiting. Both claim the job in the store first, so one job is not handed
 * to two builders. build_soon then picks the calling thread or the pool, and build ends the job
 * through complete_job or fail_job.
 */
#include "service/ai_service.h"

#include <boost/asio/post.hpp>

#include "service/ai_limits.h"

namespace tessaron::service {

namespace limits = content_limits;
using nlohmann::json;

namespace {

// Shared by generate and rewrite, so both ask for the same slide shape. The limits here only ask;
// each slide taken from a reply still goes through checked_slide.
const char* kSlideFields =
    "Each slide is an object with \"layout\" (one of cover, agenda, section, bullets, columns, comparison, stats, "
    "quote, timeline, statement, table, chart, closing) and the fields its layout shows: eyebrow (60 characters "
    "at most), title (160), subtitle (300), body (1200), bullets (up to 8 texts of 240), columns (up to 4 of "
    "{heading, body}), stats (up to 4 of {value (24), label (120)}), quote {text (400), attribution}, steps (up "
    "to 6 of {label, detail}), table {headers (up to 6), rows (up to 8 lists)}, chart {type: bar, line or pie, "
    "categories (up to 12), series (up to 4 of {name, values: numbers})}, notes.";

// A stored request that no longer reads gives a default GenerateRequest instead of an error; build
// tests its slide count before use.
GenerateRequest request_of(const json& stored) {
  auto read = read_generate_request(stored);
  if (auto* request = std::get_if<GenerateRequest>(&read)) return *request;
  return {};
}

// An absent audience or tone is sent as null, so the model sees the same keys for every request.
json generate_request_json(const GenerateRequest& r) {
  return {{"prompt", r.prompt},
          {"purpose", r.purpose},
          {"language", r.language},
          {"slideCount", r.slide_count},
          {"audience", r.audience ? json(*r.audience) : json(nullptr)},
          {"keyPoints", r.key_points},
          {"tone", r.tone ? json(*r.tone) : json(nullptr)}};
}

}  // namespace

// Members are set up in the order the class declares them: store_ reads start_credits before
// settings is moved from, and model_ reads the moved-to settings_. samples is kept by reference
// and must outlive the service.
AiService::AiService(Database& db, AiSettings settings, const SampleDecks& samples)
    : store_(db, settings.start_credits), settings_(std::move(settings)), samples_(samples), model_(settings_.model) {}

std::int64_t AiService::take_request(const std::string& user_id) { return model_requests_.take(user_id, now_ms()); }

std::optional<ModelCalls::Turn> AiService::model_turn(const std::string& user_id) {
  if (!model_.configured()) return ModelCalls::Turn();
  return model_calls_.enter(user_id);
}

ChatAnswer AiService::answer_chat(const ChatRequest& request, SlideRange range) const {
  if (model_.configured()) {
    json input = {{"messages", json::array()},
                  {"brief", request.brief},
                  {"template", {{"kind", request.template_kind},
                                {"name", request.template_name ? json(*request.template_name) : json(nullptr)},
                                {"notes", request.template_notes}}},
                  {"uiLanguage", request.ui_language}};
    for (const auto& [role, content] : request.messages) input["messages"].push_back({{"role", role}, {"content", content}});
    const std::string instructions =
        "You plan a presentation with the user in a short chat. Answer with one JSON object: {\"message\": your "
        "next question or a short confirmation (4000 characters at most), \"brief\": {\"topic\", \"purpose\" (one "
        "of marketing, strategy, project, sales, report, pitch, education, general), \"audience\" (text or null), "
        "\"language\" (one of ko, en, ja, zh, es, fr, de, pt, id, vi, th, hi), \"slideCount\" (whole number from " +
        std::to_string(range.low) + " to " + std::to_string(range.high) +
        "), \"keyPoints\" (up to 10 texts), \"tone\" (text or null)}, \"quickReplies\": up to 6 short answers the "
        "user may pick, \"ready\": true once the brief is complete enough to build the slides}.";
    auto answer = model_.ask_json(instructions, input);
    if (auto* reply = std::get_if<json>(&answer)) {
      // On a non-const object, [] adds null for a missing key, so a reply without one of these
      // fields fails the type tests below.
      const json& message = (*reply)["message"];
      const json& brief = (*reply)["brief"];
      const json& ready = (*reply)["ready"];
      const json quick = reply->value("quickReplies", json::array());
      if (message.is_string() && !clamp_text(message.get<std::string>(), limits::chatMessage).empty() &&
          brief.is_object() && !mistyped_brief(brief) && ready.is_boolean() && quick.is_array()) {
        ChatAnswer out;
        out.message = clamp_text(message.get<std::string>(), limits::chatMessage);
        out.brief = clean_brief(brief, request.brief, range);
        // Only kept replies count toward the six: of eight entries with two numbers among them,
        // the six non-empty texts are all kept.
        for (const json& q : quick) {
          if (out.quick_replies.size() >= 6) break;
          if (!q.is_string()) continue;
          std::string text = clamp_text(q.get<std::string>(), limits::quickReply);
          if (!text.empty()) out.quick_replies.push_back(std::move(text));
        }
        out.ready = ready.get<bool>();
        return out;
      }
      log_model_fallback("chat", "the reply failed the check");
    } else {
      log_model_fallback("chat", std::get<std::string>(answer));
    }
  }
  return plan_chat(request, range);
}

json AiService::generate(const GenerateRequest& request, std::string& title) const {
  if (model_.configured()) {
    const std::string count = std::to_string(request.slide_count);
    const std::string instructions = "You write the slides of a presentation from a brief. Answer with one JSON object "
                                     "{\"title\": the deck's title, \"slides\": exactly " + count +
                                     " slides, the first a cover and the last a closing slide}, written in the brief's "
                                     "language. " + kSlideFields;
    auto answer = model_.ask_json(instructions, generate_request_json(request));
    if (auto* reply = std::get_if<json>(&answer)) {
      const json& slides = (*reply)["slides"];
      json kept = json::array();
      // Extra slides are ignored, too few are refused: for a count of 8, a reply of 10 gives its
      // first 8 and a reply of 7 falls back to the planner.
      if (slides.is_array() && static_cast<int>(slides.size()) >= request.slide_count) {
        for (int i = 0; i < request.slide_count; ++i) {
          auto slide = checked_slide(slides[i]);
          // One bad slide rejects the whole reply: if the third of 8 fails, kept stays at 2,
          // misses the count below and the planner builds the deck.
          if (!slide) break;
          kept.push_back(keep_named_pictures(std::move(*slide), {}));
        }
      }
      if (static_cast<int>(kept.size()) == request.slide_count) {
        // title comes in as the job's title and is replaced only when the request has none of its
        // own and the model's is not empty after clamping.
        if ((*reply)["title"].is_string() && !request.title) {
          const std::string named = clamp_text((*reply)["title"].get<std::string>(), kMaxDeckTitleCharacters);
          if (!named.empty()) title = named;
        }
        return deck_around(request, std::move(kept));
      }
      log_model_fallback("generation", "the reply failed the check");
    } else {
      log_model_fallback("generation", std::get<std::string>(answer));
    }
  }
  return build_deck(request, title, samples_);
}

bool AiService::can_rewrite(const json& slide) const { return holds_the_users_words(slide); }

std::optional<json> AiService::rewrite(const json& slide, const std::string& action) const {
  // A slide of the planner's invitations, or of no words at all, gives a model nothing but room to
  // make content up: refused as the built-in planner refuses it.
  if (!can_rewrite(slide)) return std::nullopt;
  if (model_.configured()) {
    const std::string instructions =
        "You rewrite one presentation slide. simplify: the same message in fewer words; emphasize: one strong "
        "statement; expand: more bullets; visualize: stats or a chart from its numbers. Answer with one JSON object "
        "{\"slide\": the rewritten slide}. " + std::string(kSlideFields);
    auto answer = model_.ask_json(instructions, {{"action", action}, {"slide", slide}});
    if (auto* reply = std::get_if<json>(&answer)) {
      const json& answered = (*reply)["slide"];
      if (auto out = checked_slide(answered)) {
        // The id comes from the slide sent in, whatever the model answered.
        if (slide.contains("id")) (*out)["id"] = slide["id"];
        std::vector<std::string> own;
        if (slide["image"].is_object()) own.push_back(slide["image"]["url"].get<std::string>());
        return keep_named_pictures(std::move(*out), own);
      }
      log_model_fallback("rewrite", "the reply failed the check");
    } else {
      log_model_fallback("rewrite", std::get<std::string>(answer));
    }
  }
  return rewrite_slide(slide, action);
}

// stopping_ is set under the mutex so the worker cannot test it and then go to sleep past the
// notify. The worker is joined before the pool because it may still post builds there; joining the
// pool then waits for the queued builds, which use this object.
AiService::~AiService() {
  {
    std::lock_guard<std::mutex> lock(worker_mutex_);
    stopping_ = true;
  }
  worker_wake_.notify_all();
  if (worker_.joinable()) worker_.join();
  builders_.join();
}

void AiService::start_worker() {
  worker_ = std::thread([this] {
    std::unique_lock<std::mutex> lock(worker_mutex_);
    // A timeout returns false and runs a round, about once a second; a stop returns true and ends
    // the loop. The lock is dropped during the round so the destructor can set stopping_ without
    // waiting for the database.
    while (!worker_wake_.wait_for(lock, std::chrono::seconds(1), [this] { return stopping_; })) {
      lock.unlock();
      try {
        // With job_seconds at 10 and the clock at 50,000 ms, jobs created before 40,000 ms are
        // claimed.
        for (auto& job : store_.claim_jobs_started_before(now_ms() - settings_.job_seconds * 1000LL)) build_soon(std::move(job));
      } catch (const std::exception&) {
        // The database was busy: the next round tries again.
      }
      lock.lock();
    }
  });
}

void AiService::advance_job(const UserRecord& user, const std::string& deck_id) {
  if (auto job = store_.poll_job(user.id, deck_id, settings_.job_polls)) build_soon(std::move(*job));
}

void AiService::build_soon(GenerationJob job) {
  // Without a model the build runs here, so a poll returns with the job already ended; with one,
  // the poll only queues it.
  if (!model_.configured()) return build(job);
  boost::asio::post(builders_, [this, job = std::move(job)] { build(job); });
}

void AiService::build(const GenerationJob& job) {
  const GenerateRequest request = request_of(job.request);
  if (job.fail || request.slide_count < 1) {
    store_.fail_job(job);
    return;
  }
  try {
    std::string title = job.title;
    // A job's build is started only for the few jobs an account may run: it always waits its turn.
    std::optional<ModelCalls::Turn> turn;
    if (model_.configured()) turn = model_calls_.enter(job.user_id, ModelCalls::Waiting::Always);
    const json deck = generate(request, title);
    // The turn covers the model's work only: it is given up before the database work, and a throw
    // from generate also destroys it before the handler runs.
    turn.reset();
    if (deck["slides"].empty()) {
      store_.fail_job(job);
      return;
    }
    // A deck that would not fit (too large, or past the account's quota) is not kept: the job fails
    // and the credits go back.
    if (store_.complete_job(job, deck, title)) store_.fail_job(job);
  } catch (const std::exception&) {
    store_.fail_job(job);
  }
}

}  // namespace tessaron::service
