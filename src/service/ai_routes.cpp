// The AI routes: pricing, plan limits and credits, the brief chat, generation jobs, blank decks, slide
// rewrites, the company library and organizations.
#include "service/ai_limits.h"
#include "service/ai_service.h"

namespace tessaron::service {

using nlohmann::json;

namespace {

// Passed by the generate, blank-deck and save-template routes; chat and rewrite pass
// kDefaultBodyLimit instead.
constexpr std::size_t kLargeBodyLimit = 4 * 1024 * 1024;
// The editor asks for the first page only and shows the own templates first: it holds every template an
// account may keep of its own and, after them, its organizations' (summaries of a few KiB at most each).
constexpr std::int64_t kTemplatesPerPage = kMaxTemplatesPerAccount + 300;
constexpr std::int64_t kOrganizationsPerPage = 200;

// One page of a list route: what `find` gives from the page's offset, with the page and limit asked.
template <typename Find>
ServiceResponse page_answer(const ServiceRequest& request, std::int64_t per_page, Find find) {
  const PageRequest asked = read_page(request, per_page, per_page);
  // `find` must answer a JSON object, since setting a string key on an array throws. The two keys
  // are written after it returns, so they replace any `page` or `limit` it set itself.
  json page = find(asked.offset(), asked.limit);
  page["page"] = asked.page;
  page["limit"] = asked.limit;
  return json_response(200, page);
}

ServiceResponse insufficient(const Shortfall& shortfall) {
  return error_response(402, "INSUFFICIENT_TOKENS", "Not enough credits for this request",
                        {{"required", shortfall.required}, {"remaining", shortfall.remaining}});
}

// Null, not a default number, when the account carries no slide limit of its own.
json plan_limit_json(const AiAccount& account) {
  return account.max_slides ? json(*account.max_slides) : json(nullptr);
}

// The generate request's slide count against the plan: none when it may go ahead.
std::optional<ServiceResponse> refuse_slide_count(int count, const AiAccount& account) {
  const SlideRange range = slide_range(account.max_slides);
  if (range.contains(count)) return std::nullopt;
  // 403 is kept for counts that only the plan rules out. With a plan limit of 10 the range is 5 to
  // 10: 15 slides answers PLAN_REQUIRED as long as content_limits::maxSlides is at least 15, while
  // 3 slides, or a count above maxSlides, falls through to the validation error.
  if (account.max_slides && count > range.high && count <= content_limits::maxSlides) {
    return error_response(403, "PLAN_REQUIRED",
                          "Your plan allows up to " + std::to_string(*account.max_slides) + " slides per deck",
                          {{"feature", "slidesPerDeck"}, {"limit", *account.max_slides}});
  }
  return validation_error("slideCount must be from " + std::to_string(range.low) + " to " + std::to_string(range.high));
}

// Takes the price before the work runs, so that parallel requests cannot all pass one balance and
// call the model for free; gives it back when the work throws or declines (answers none), which is
// refused with `declined`.
template <class Work>
ServiceResponse with_price_held(AiStore& store, const std::string& user_id, std::int64_t price, Work&& work,
                                const std::string& declined = "") {
  // Gives a Shortfall or the number handed to `work`, which the callers report as `remaining`. A
  // shortfall returns before `work` runs and without a refund, as no price was taken.
  auto held = store.spend(user_id, price);
  if (auto* shortfall = std::get_if<Shortfall>(&held)) return insufficient(*shortfall);
  std::optional<ServiceResponse> answer;
  try {
    // Only `work` stands inside the try, and each way out of it refunds at most once: a throw
    // refunds and is passed on, none refunds and returns, and an answer reaches the status check
    // below.
    answer = work(std::get<std::int64_t>(held));
  } catch (...) {
    store.refund(user_id, price);
    throw;
  }
  if (!answer) {
    store.refund(user_id, price);
    return error_response(422, "AI_FAILED", declined);
  }
  // An error that `work` answers itself, such as the 429 of in_model_turn, goes to the client
  // unchanged but costs nothing.
  if (answer->status >= 400) store.refund(user_id, price);
  return *answer;
}

ServiceResponse too_many_requests(std::int64_t retry_after_seconds, std::string_view message) {
  ServiceResponse answer = error_response(429, "TOO_MANY_REQUESTS", message);
  answer.headers.emplace_back("Retry-After", std::to_string(retry_after_seconds));
  return answer;
}

// Every chat and rewrite counts toward the account's rate, refused ones too: a refusal may come after
// the model was asked.
std::optional<ServiceResponse> refuse_over_rate(AiService& ai, const UserRecord& user) {
  // The call itself counts the request, so a route must make it just once. Zero means go ahead;
  // any other value is the wait in seconds that goes out as Retry-After.
  const std::int64_t wait = ai.take_request(user.id);
  if (wait == 0) return std::nullopt;
  return too_many_requests(wait, "Too many AI requests; try again soon");
}

// Runs `work` in the account's turn at the model; 429 when the account has too many calls waiting.
template <class Work>
std::optional<ServiceResponse> in_model_turn(AiService& ai, const UserRecord& user, Work&& work) {
  // The turn is a local, so it is held until `work` has returned or thrown. Both callers run this
  // inside with_price_held, so the price is already held here and the 429 leads to its refund.
  auto turn = ai.model_turn(user.id);
  if (!turn) return too_many_requests(2, "Too many AI requests at once for this account; try again soon");
  return work();
}

// Wraps a handler that needs only the user and a parsed JSON object; a body that is refused never
// reaches it. The handler gets no request, so the rewrite route, which needs the path's id, uses
// signed_in and parses the body itself. The stored lambda is not mutable, so `handle` must be
// callable as const.
template <class F>
SignedInHandler with_body(ServiceContext& context, F&& handle) {
  return signed_in(context, [handle = std::forward<F>(handle)](const UserRecord& user, const ServiceRequest& request) {
    auto body = json_object_body(request);
    if (auto* refused = std::get_if<ServiceResponse>(&body)) return *refused;
    return handle(user, std::get<json>(body));
  });
}

}  // namespace

// The handlers keep references to `ai` and `context`, so both must outlive the router. The number
// after a handler is the route's body limit, 0 for the GET routes.
void add_ai_routes(Router& router, ServiceContext& context, AiService& ai) {
  router.add("GET", "/slides/pricing", signed_in(context, [&ai](const UserRecord&, const ServiceRequest&) {
    return json_response(200, {{"chat", ai.settings().chat_price}, {"generate", ai.settings().generate_price}});
  }), 0);

  router.add("GET", "/slides/me/limits", signed_in(context, [&ai](const UserRecord& user, const ServiceRequest&) {
    const AiAccount account = ai.store().account(user.id);
    return json_response(200, {{"maxSlidesPerDeck", plan_limit_json(account)}, {"freeDeckTrial", account.free_deck_trial}});
  }), 0);

  router.add("GET", "/token-history/token-usage", signed_in(context, [&ai](const UserRecord& user, const ServiceRequest&) {
    const AiAccount account = ai.store().account(user.id);
    return json_response(200, {{"remaining", account.remaining}, {"effectiveRemaining", account.remaining}});
  }), 0);

  router.add("POST", "/slides/chat", with_body(context, [&ai](const UserRecord& user, const json& body) {
    // Comes before the body's fields are read, so a chat that fails validation still uses up rate,
    // though no credits.
    if (auto refused = refuse_over_rate(ai, user)) return *refused;
    const AiAccount account = ai.store().account(user.id);
    // One range serves both the reading of the brief and the model's answer, so the two are held
    // to the same slide counts.
    const SlideRange range = slide_range(account.max_slides);
    auto read = read_chat_request(body, range);
    if (auto* problem = std::get_if<std::string>(&read)) return validation_error(*problem);
    // This work always gives an answer or throws, so the empty default for `declined` is never
    // sent.
    return with_price_held(ai.store(), user.id, ai.settings().chat_price, [&](std::int64_t remaining) {
      return in_model_turn(ai, user, [&] {
        const ChatAnswer answer = ai.answer_chat(std::get<ChatRequest>(read), range);
        return std::optional<ServiceResponse>(json_response(200, {{"message", answer.message},
                                                                  {"brief", answer.brief},
                                                                  {"quickReplies", answer.quick_replies},
                                                                  {"ready", answer.ready},
                                                                  {"remaining", remaining}}));
      });
    });
  }), kDefaultBodyLimit, RouteCost::Model);

  router.add("POST", "/slides/generate", with_body(context, [&ai](const UserRecord& user, const json& body) {
    auto read = read_generate_request(body);
    if (auto* problem = std::get_if<std::string>(&read)) return validation_error(*problem);
    const GenerateRequest& request = std::get<GenerateRequest>(read);
    const AiAccount account = ai.store().account(user.id);
    // read_generate_request is given no plan range, so the count is checked here, before it enters
    // the cost.
    if (auto refusal = refuse_slide_count(request.slide_count, account)) return *refusal;
    // The price is for ten slides, and adding 5 before the whole-number division rounds to the
    // nearest credit, halves upward. At a price of 25, 7 slides give (175 + 5) / 10 = 18, and 6
    // slides give (150 + 5) / 10 = 15.
    const std::int64_t cost = (ai.settings().generate_price * request.slide_count + 5) / 10;
    const std::string title = request.title ? *request.title : title_from_prompt(request.prompt);
    // The cost goes to the store with the job instead of through with_price_held, because this
    // handler answers "generating" without waiting for the deck. The result is a shortfall, too
    // many running jobs, or the new job's id.
    auto started = ai.store().start_job(user.id, title, generate_request_record(request), cost,
                                        ai.settings().most_running_jobs);
    if (auto* shortfall = std::get_if<Shortfall>(&started)) return insufficient(*shortfall);
    if (std::holds_alternative<TooManyGenerations>(started)) {
      return error_response(429, "TOO_MANY_GENERATIONS", "Too many presentations are generating; wait for one to finish");
    }
    return json_response(200, {{"id", std::get<std::string>(started)}, {"status", "generating"}});
  }), kLargeBodyLimit);

  router.add("POST", "/slides/blank", with_body(context, [&context](const UserRecord& user, const json& body) {
    auto read = read_blank_deck_request(body);
    if (auto* problem = std::get_if<std::string>(&read)) return validation_error(*problem);
    json deck = std::get<json>(read);
    // The conversion throws unless `title` is a string, so read_blank_deck_request must always set
    // one. It is copied out before the erase, as the deck store takes it apart from the deck's
    // content.
    const std::string title = deck["title"];
    deck.erase("title");
    return json_response(200, {{"id", context.decks.add(user, title, "completed", deck)}});
  }), kLargeBodyLimit);

  router.add("POST", "/slides/{id}/ai/slide", signed_in(context, [&ai](const UserRecord& user, const ServiceRequest& request) {
    if (auto refused = refuse_over_rate(ai, user)) return *refused;
    // Checked before the body is parsed. The refusal is a 404, not a 403, so it does not tell the
    // caller that the deck belongs to someone else.
    if (!ai.store().owns_deck(user.id, request.params.at(0))) {
      return error_response(404, "SLIDE_NOT_FOUND", "Presentation not found");
    }
    auto body = json_object_body(request);
    if (auto* refused = std::get_if<ServiceResponse>(&body)) return *refused;
    auto read = read_rewrite_request(std::get<json>(body));
    if (auto* problem = std::get_if<std::string>(&read)) return validation_error(*problem);
    const RewriteRequest& rewrite = std::get<RewriteRequest>(read);
    // The action is placed in the sentence as a verb. The text serves two refusals, and its
    // promise about credits holds for both: one comes before the price is taken, the other after
    // with_price_held has given it back.
    const std::string declined = "This slide holds nothing to " + rewrite.action + " without making up content; no credits were used";
    // Refused before any credit is held or any model is asked.
    if (!ai.can_rewrite(rewrite.slide)) return error_response(422, "AI_FAILED", declined);
    return with_price_held(ai.store(), user.id, ai.settings().chat_price, [&](std::int64_t remaining) {
      return in_model_turn(ai, user, [&]() -> std::optional<ServiceResponse> {
        const auto slide = ai.rewrite(rewrite.slide, rewrite.action);
        // None passes through in_model_turn to with_price_held, which refunds the price and
        // answers 422 with `declined`.
        if (!slide) return std::nullopt;
        return json_response(200, {{"slide", *slide}, {"remaining", remaining}});
      });
    }, declined);
  }), kDefaultBodyLimit, RouteCost::Model);

  router.add("GET", "/company-library", signed_in(context, [&ai](const UserRecord& user, const ServiceRequest& request) {
    return page_answer(request, kTemplatesPerPage,
                       [&](std::int64_t offset, std::int64_t limit) { return ai.store().library(user.id, offset, limit); });
  }), 0);

  router.add("POST", "/company-library/templates", with_body(context, [&ai](const UserRecord& user, const json& body) {
    auto read = read_save_template_request(body);
    if (auto* problem = std::get_if<std::string>(&read)) return validation_error(*problem);
    return json_response(200, {{"template", ai.store().save_template(user.id, std::get<SaveTemplateRequest>(read))}});
  }), kLargeBodyLimit);

  router.add("POST", "/company-library/templates/{id}/use", signed_in(context, [&ai](const UserRecord& user, const ServiceRequest& request) {
    auto found = ai.store().use_template(user.id, request.params.at(0));
    // The store answers the template or a bare status. 403 means locked, and any other status is
    // reported as not found.
    if (auto* status = std::get_if<unsigned>(&found)) {
      return *status == 403 ? error_response(403, "TEMPLATE_LOCKED", "This template is locked")
                            : error_response(404, "NOT_FOUND", "Template not found");
    }
    return json_response(200, {{"template", std::get<json>(found)}});
  }));

  router.add("GET", "/organizations", signed_in(context, [&ai](const UserRecord& user, const ServiceRequest& request) {
    return page_answer(request, kOrganizationsPerPage,
                       [&](std::int64_t offset, std::int64_t limit) { return ai.store().organizations(user.id, offset, limit); });
  }), 0);
}

}  // namespace tessaron::service
