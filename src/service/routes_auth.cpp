// POST /auth/login, /auth/refresh, /auth/logout, /auth/desktop/token and GET /users/me.
#include "service/service_context.h"

namespace tessaron::service {

namespace {

// The reply shared by both ways of starting a session, `login` and `desktop_token`; `refresh`
// answers with the tokens alone.
nlohmann::json sign_in_reply(const SessionTokens& tokens, nlohmann::json user) {
  nlohmann::json out = nlohmann::json::object();
  out["accessToken"] = tokens.access_token;
  out["refreshToken"] = tokens.refresh_token;
  out["user"] = std::move(user);
  return out;
}

ServiceResponse login(ServiceContext& context, const ServiceRequest& request) {
  auto body = json_object_body(request);
  // `json_object_body` yields either the parsed object or a ready refusal, which goes back
  // unchanged; every handler here that takes a body starts this way.
  if (auto* refusal = std::get_if<ServiceResponse>(&body)) return *refusal;
  const auto& object = std::get<nlohmann::json>(body);
  const auto email = string_member(object, "email");
  const auto password = string_member(object, "password");
  // Missing, empty and overlong values all get the same answer, before `sign_in` is called, so
  // they take no part in its counting or delay.
  if (!email || !password || email->empty() || password->empty() || email->size() > kMaxEmailBytes ||
      password->size() > kMaxPasswordBytes) {
    return validation_error("Email and password are required");
  }
  std::int64_t slowed_ms = 0;
  auto outcome = context.accounts.sign_in(*email, *password, client_key(request.remote), &slowed_ms);
  // The answer is built in a lambda called on the spot, so that success and both refusals leave by
  // one path and each receives the delay set below.
  ServiceResponse answer = [&] {
    if (const auto* refused = std::get_if<SignInRefused>(&outcome)) {
      // Zero seconds means the credentials were refused; any other value means the caller must
      // wait. The 401 does not say whether the email or the password was wrong.
      if (refused->retry_after_seconds == 0) return error_response(401, "INVALID_CREDENTIALS", "Invalid email or password");
      return too_many_sign_ins(error_response(429, "TOO_MANY_REQUESTS", "Too many failed sign-ins; try again later",
                                              {{"retryAfter", refused->retry_after_seconds}}),
                               refused->retry_after_seconds);
    }
    const auto& user = std::get<UserRecord>(outcome);
    return json_response(200, sign_in_reply(context.accounts.start_session(user), profile_json(context, user)));
  }();
  // `sign_in` reports the delay through `slowed_ms`; it is handed on with the response rather than
  // waited out here, so this handler does not hold its thread for it.
  answer.delay_ms = static_cast<std::uint32_t>(slowed_ms);
  return answer;
}

ServiceResponse refresh(ServiceContext& context, const ServiceRequest& request) {
  auto body = json_object_body(request);
  if (auto* refusal = std::get_if<ServiceResponse>(&body)) return *refusal;
  const auto token = string_member(std::get<nlohmann::json>(body), "refreshToken");
  if (!token || token->empty()) return validation_error("refreshToken is required");
  const auto outcome = context.accounts.refresh(*token);
  if (const auto* refused = std::get_if<RefreshRefused>(&outcome)) {
    // The same convention as in `login`: zero seconds is a plain refusal, here a 401 that ends in
    // "Session expired", and a positive wait becomes a 429 carrying that number as `retryAfter`.
    if (refused->retry_after_seconds == 0) return error_response(401, "INVALID_REFRESH_TOKEN", "Session expired");
    return too_many_sign_ins(error_response(429, "TOO_MANY_REQUESTS", "This session refreshes too often; try again later",
                                            {{"retryAfter", refused->retry_after_seconds}}),
                             refused->retry_after_seconds);
  }
  const auto& tokens = std::get<SessionTokens>(outcome);
  return json_response(200, {{"accessToken", tokens.access_token}, {"refreshToken", tokens.refresh_token}});
}

// Signing out needs only the refresh token, not an access token. A body without one is still
// answered with no content, as is one whose token `end_session` is given, so the client learns
// nothing about whether a session existed.
ServiceResponse logout(ServiceContext& context, const ServiceRequest& request) {
  auto body = json_object_body(request);
  if (auto* refusal = std::get_if<ServiceResponse>(&body)) return *refusal;
  if (const auto token = string_member(std::get<nlohmann::json>(body), "refreshToken")) {
    context.accounts.end_session(*token);
  }
  return no_content();
}

ServiceResponse desktop_token(ServiceContext& context, const ServiceRequest& request) {
  auto body = json_object_body(request);
  if (auto* refusal = std::get_if<ServiceResponse>(&body)) return *refusal;
  const auto& object = std::get<nlohmann::json>(body);
  const auto code = string_member(object, "code");
  const auto verifier = string_member(object, "code_verifier");
  const auto state = string_member(object, "state");
  if (!code || !verifier || !state) return validation_error("code, code_verifier and state are required");
  // The code, verifier and state are judged together by `redeem_desktop_code`; only a user
  // returned from it gets a session, through the same steps as a password sign-in.
  auto outcome = context.accounts.redeem_desktop_code(*code, *verifier, *state);
  if (auto* refused = std::get_if<CodeRefused>(&outcome)) return error_response(400, "INVALID_GRANT", refused->message);
  const auto& user = std::get<UserRecord>(outcome);
  return json_response(200, sign_in_reply(context.accounts.start_session(user), profile_json(context, user)));
}

// Registered as a plain handler, so the router does not mark it signed-in only; the check is the
// `authenticate` call here, whose refusal is returned as it stands.
ServiceResponse me(ServiceContext& context, const ServiceRequest& request) {
  auto user = authenticate(context, request);
  if (auto* refusal = std::get_if<ServiceResponse>(&user)) return *refusal;
  return json_response(200, {{"user", profile_json(context, std::get<UserRecord>(user))}});
}

}  // namespace

// Finds which account a sign-in request names without judging the password, from either a form or
// a JSON body. Gives nullopt when the email is missing, empty or longer than `kMaxEmailBytes`.
std::optional<std::string> sign_in_email(const ServiceRequest& request) {
  std::optional<std::string> email;
  // Testing only the start of the header lets a parameter such as "; charset=utf-8" follow the
  // media type.
  if (request.header("content-type").value_or("").starts_with("application/x-www-form-urlencoded")) {
    const auto form = parse_form(request.body);
    if (auto found = form.find("email"); found != form.end()) email = found->second;
  } else {
    // Only the top level is kept: this runs before the body's own bounded reading.
    const auto body = nlohmann::json::parse(
        request.body, [](int depth, nlohmann::json::parse_event_t, nlohmann::json&) { return depth <= 1; }, false);
    // With exceptions turned off, malformed JSON parses to a discarded value, which is not an
    // object, so it ends as nullopt instead of throwing.
    if (body.is_object()) email = string_member(body, "email");
  }
  if (!email || email->empty() || email->size() > kMaxEmailBytes) return std::nullopt;
  // An email that has no canonical form is returned as typed, so the caller still gets a value for
  // it.
  return canonical_email(*email).value_or(*email);
}

// The handlers keep a reference to `context`, so it must outlive the router. Bodies are capped at
// 16 KiB instead of the 1 MiB default, as they carry only a few short strings.
void add_auth_routes(Router& router, ServiceContext& context) {
  constexpr std::size_t kSmallBody = 16 * 1024;
  // Only the password sign-in is marked `Slow`, which keeps it off the pool of the quick routes;
  // the others take the default cost.
  router.add("POST", "/auth/login", [&context](const ServiceRequest& r) { return login(context, r); }, kSmallBody,
             RouteCost::Slow);
  router.add("POST", "/auth/refresh", [&context](const ServiceRequest& r) { return refresh(context, r); }, kSmallBody);
  router.add("POST", "/auth/logout", [&context](const ServiceRequest& r) { return logout(context, r); }, kSmallBody);
  router.add("POST", "/auth/desktop/token", [&context](const ServiceRequest& r) { return desktop_token(context, r); },
             kSmallBody);
  // A limit of 0 means the route takes no body.
  router.add("GET", "/users/me", [&context](const ServiceRequest& r) { return me(context, r); }, 0);
}

}  // namespace tessaron::service
