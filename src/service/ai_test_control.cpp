/*
 * Registers three POST routes that let tests put AI state in place through ai.store(). Each
 * handler first turns the body into a JSON object and returns the ready error response when that
 * fails. The account and organization routes then find users by email in context.accounts, while
 * the job route works from a deck id alone. The handlers keep references to context and ai, so
 * both must outlive the router.
 */
#include "service/ai_test_control.h"

namespace tessaron::service {

using nlohmann::json;

void add_ai_test_routes(Router& router, ServiceContext& context, AiService& ai) {
  // {"email", "remaining"?, "maxSlidesPerDeck"? (number or null), "freeDeckTrial"?}
  router.add("POST", "/__test/ai/account", [&context, &ai](const ServiceRequest& request) {
    auto body = json_object_body(request);
    // The variant holds either a finished refusal or the object, so the std::get below relies on
    // this early return.
    if (auto* refused = std::get_if<ServiceResponse>(&body)) return *refused;
    const json& object = std::get<json>(body);
    const auto user = context.accounts.user_by_email(string_member(object, "email").value_or(""));
    if (!user) return error_response(404, "NOT_FOUND", "No such user");
    std::optional<std::int64_t> remaining;
    // A value that is not an integer, such as 2.5 or "5", is passed over exactly like an absent
    // key.
    if (object.contains("remaining") && object["remaining"].is_number_integer()) remaining = object["remaining"].get<std::int64_t>();
    // Two levels tell three requests apart: no key leaves the outer optional empty, null gives a
    // filled outer with an empty inner (no plan limit), and 20 gives 20.
    std::optional<std::optional<int>> plan;
    if (object.contains("maxSlidesPerDeck")) {
      // The empty case is spelled std::optional<int>() because assigning std::nullopt would clear
      // the outer optional and read as "key absent".
      plan = object["maxSlidesPerDeck"].is_number_integer() ? std::optional<int>(object["maxSlidesPerDeck"].get<int>())
                                                            : std::optional<int>();
    }
    std::optional<bool> trial;
    if (object.contains("freeDeckTrial") && object["freeDeckTrial"].is_boolean()) trial = object["freeDeckTrial"].get<bool>();
    ai.store().set_account(user->id, remaining, plan, trial);
    // Read back from the store, so the answer also carries the figures this request left out.
    const AiAccount account = ai.store().account(user->id);
    return json_response(200, {{"remaining", account.remaining},
                               {"maxSlidesPerDeck", account.max_slides ? json(*account.max_slides) : json(nullptr)},
                               {"freeDeckTrial", account.free_deck_trial}});
  });
  // {"deckId"}: the pending job fails when it is due.
  router.add("POST", "/__test/ai/fail-job", [&ai](const ServiceRequest& request) {
    auto body = json_object_body(request);
    if (auto* refused = std::get_if<ServiceResponse>(&body)) return *refused;
    if (!ai.store().mark_job_to_fail(string_member(std::get<json>(body), "deckId").value_or(""))) {
      return error_response(404, "NOT_FOUND", "No such pending job");
    }
    return no_content();
  });
  // {"name", "members": [email...], "templates": [{"name", "locked", "corporate"}]}
  router.add("POST", "/__test/ai/organizations", [&context, &ai](const ServiceRequest& request) {
    auto body = json_object_body(request);
    if (auto* refused = std::get_if<ServiceResponse>(&body)) return *refused;
    const json& object = std::get<json>(body);
    const std::string name = string_member(object, "name").value_or("Organization");
    const std::string id = ai.store().add_organization(name);
    // value() supplies an empty array when the key is absent, so an organization can be made with
    // no members. Entries that are not strings, and emails without an account, are skipped without
    // an error.
    for (const auto& email : object.value("members", json::array())) {
      if (!email.is_string()) continue;
      if (auto user = context.accounts.user_by_email(email.get<std::string>())) ai.store().add_member(id, user->id);
    }
    json templates = json::array();
    for (const auto& entry : object.value("templates", json::array())) {
      if (!entry.is_object()) continue;
      // The store's own description of each template goes into the reply in request order, with
      // defaults for the fields an entry omits.
      templates.push_back(ai.store().add_organization_template(id, entry.value("name", std::string("Template")),
                                                               entry.value("corporate", json::object()),
                                                               entry.value("locked", false)));
    }
    return json_response(200, {{"organization", {{"id", id}, {"name", name}}}, {"templates", templates}});
  });
}

}  // namespace tessaron::service
