/*
 * Holds what the route handlers share: finding out who is asking, reading JSON bodies and page
 * numbers, and building common answers. Helpers that can refuse return either the value or a
 * finished ServiceResponse, which the handler passes on unchanged. authenticate looks the token up
 * in the accounts and records it in known_sessions when that is set; request_principal later reads
 * that record to tie a request to its account without an account lookup.
 */
#include "service/service_context.h"

#include <algorithm>
#include <charconv>

#include "lib/bounded_json.h"

namespace tessaron::service {

namespace {

// The match is exact, case and single space included, and "Bearer " with nothing after it gives
// none. The result is a view into the header's string, so callers keep the header in a named
// variable while they use the token.
std::optional<std::string_view> bearer_token(const std::optional<std::string>& header) {
  constexpr std::string_view scheme = "Bearer ";
  if (!header || header->size() <= scheme.size() || header->compare(0, scheme.size(), scheme) != 0) return std::nullopt;
  return std::string_view(*header).substr(scheme.size());
}

}  // namespace

std::variant<UserRecord, ServiceResponse> authenticate(ServiceContext& context, const ServiceRequest& request) {
  const auto header = request.header("authorization");
  if (const auto token = bearer_token(header)) {
    if (auto user = context.accounts.user_for_access_token(*token)) {
      if (context.known_sessions) context.known_sessions->remember(*token, user->id);
      now_working_for(account_principal(user->id));
      return *user;
    }
  }
  ServiceResponse refusal = error_response(401, "UNAUTHORIZED", "The access token is missing or has expired");
  refusal.headers.emplace_back("WWW-Authenticate", "Bearer");
  return refusal;
}

// Does not prove who is asking: a token not yet remembered, or no token, falls back to the remote
// address. Use authenticate where access depends on the answer.
Principal request_principal(ServiceContext& context, const ServiceRequest& request) {
  if (context.known_sessions) {
    const auto header = request.header("authorization");
    if (const auto token = bearer_token(header)) {
      if (auto account = context.known_sessions->account_of(*token)) return *account;
    }
  }
  return address_principal(request.remote);
}

std::variant<nlohmann::json, ServiceResponse> json_object_body(const ServiceRequest& request) {
  JsonBounds bounds{kMaxBodyDepth, built_bytes_budget(request.body.size())};
  // Lets the parser ask the request's memory budget before it builds values.
  bounds.shared.take = request.hold_memory;
  BoundedJson parsed = parse_bounded_json(request.body, bounds);
  // Tested first so that a shortage on the server answers busy and isn't blamed on the body as a
  // 400.
  if (parsed.no_memory) return busy_response("The server is busy; try again soon");
  if (parsed.too_large) return validation_error("The body holds more values than its size allows");
  if (parsed.too_deep) return validation_error("The body nests too deeply");
  // The value is absent when the text isn't valid JSON; arrays, strings and numbers parse but are
  // refused too.
  if (!parsed.value || !parsed.value->is_object()) return validation_error("The body must be a JSON object");
  return std::move(*parsed.value);
}

PageRequest read_page(const ServiceRequest& request, std::int64_t default_limit, std::int64_t max_limit) {
  auto number = [&](const char* key, std::int64_t fallback, std::int64_t high) {
    const auto text = request.query_value(key);
    if (!text || text->empty()) return fallback;
    std::int64_t value = 0;
    const auto [end, ec] = std::from_chars(text->data(), text->data() + text->size(), value);
    // The whole text must be a number that fits: "12x" and an overflowing value give the fallback.
    // A readable number out of range is clamped instead, so with a maximum of 100, "0" becomes 1
    // and "500" becomes 100.
    if (ec != std::errc() || end != text->data() + text->size()) return fallback;
    return std::clamp<std::int64_t>(value, 1, high);
  };
  return PageRequest{number("page", 1, kMaxPage), number("limit", default_limit, max_limit)};
}

// A missing key and a value of another type both give none, so callers that must tell them apart
// check contains themselves.
std::optional<std::string> string_member(const nlohmann::json& object, const char* key) {
  auto it = object.find(key);
  if (it == object.end() || !it->is_string()) return std::nullopt;
  return it->get<std::string>();
}

nlohmann::json profile_json(ServiceContext& context, const UserRecord& user) {
  nlohmann::json out = user_json(user);
  if (context.avatars) out["profileImageThumbnail"] = context.avatars->image_url(user.id);
  return out;
}

ServiceResponse validation_error(std::string_view message) { return error_response(400, "VALIDATION_ERROR", message); }

// Changes only the status and headers and keeps the body, so it serves an HTML page as well as a
// JSON error.
ServiceResponse too_many_sign_ins(ServiceResponse answer, std::int64_t retry_after_seconds) {
  answer.status = 429;
  answer.headers.emplace_back("Retry-After", std::to_string(retry_after_seconds));
  return answer;
}

}  // namespace tessaron::service
