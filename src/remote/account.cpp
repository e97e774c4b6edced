/*
 * Signs the user in and out and restores the previous sign-in, keeping three places in step: the
 * client's session, the stored refresh token and the user cached in the local store. A password
 * sign-in runs from auth_login through complete_sign_in, which starts the session, to
 * keep_signed_in_user, which caches the user. Restoring starts from the stored token instead and
 * refreshes it before asking for the profile.
 */
#include "remote/account.h"

#include "remote/service_errors.h"
#include "remote/service_tasks.h"
#include "text/utf8.h"

namespace tessaron {

namespace {

const nlohmann::json* text_member(const nlohmann::json& object, const char* key) {
  if (!object.is_object()) return nullptr;
  const auto it = object.find(key);
  return it != object.end() && it->is_string() ? &*it : nullptr;
}

constexpr long kProfileTimeoutMs = 20'000;

}  // namespace

Result<SignedIn> complete_sign_in(ServiceClient& client, const nlohmann::json& reply) {
  const auto* access = text_member(reply, "accessToken");
  const auto* refresh = text_member(reply, "refreshToken");
  const auto user_value = reply.is_object() ? reply.find("user") : reply.end();
  std::optional<User> user;
  if (reply.is_object() && user_value != reply.end()) user = user_from_json(*user_value);
  // Checked before start_session, so an incomplete reply leaves the current session as it was.
  if (access == nullptr || refresh == nullptr || !user) {
    return command_error("LOGIN_INCOMPLETE", "The server did not finish signing you in", 502);
  }
  auto started = start_session(client, Session{access->get<std::string>(), refresh->get<std::string>(), user}, true);
  if (!started) return std::move(started).error();
  return SignedIn{std::move(*user), started.value().kept};
}

Result<nlohmann::json> keep_signed_in_user(ServiceClient& client, Store& db, const SignedIn& signed_in) {
  if (auto saved = save_account_user(db, signed_in.user); !saved) {
    clear_session(client);
    return std::move(saved).error();
  }
  nlohmann::json result = user_to_json(signed_in.user);
  if (!signed_in.kept) result["signInKept"] = false;
  return result;
}

// With no stored token, or an empty one, result stays empty, so null is returned and the cached
// user is cleared too.
Result<nlohmann::json> auth_restore(ServiceClient& client, Store& db) {
  std::optional<User> cached;
  {
    auto locked = lock_db(db);
    if (!locked) return std::move(locked).error();
    auto text = meta_get(locked.value(), "account_user");
    if (!text) return std::move(text).error();
    if (text.value()) cached = user_from_text(*text.value());
  }

  std::optional<User> result;
  auto token = client.credentials->read(client.base_url);
  if (token && !token->empty()) {
    // The session begins without an access token, holding only the refresh token and cached user;
    // refresh_session has to succeed before the profile is requested.
    auto started = start_session(client, Session{std::nullopt, *token, cached}, false);
    if (!started) return std::move(started).error();
    // A sign-out (or another sign-in) while this runs wins: nothing here changes its session.
    const std::uint64_t generation = started.value().generation;
    // Compares generations under the session lock the caller passes in; a failed lock or a missing
    // session also counts as not ours.
    auto ours = [&](auto& session) { return session && (*session.value()).generation == generation; };
    auto refreshed = refresh_session(client, generation);
    if (refreshed) {
      if (auto profile = authorized_request(client, "GET", "/users/me", std::nullopt, kProfileTimeoutMs)) {
        const auto& body = profile.value().body;
        const auto wrapped = body.is_object() ? body.find("user") : body.end();
        // The profile may come bare or wrapped in a "user" member. If neither parses, the cached
        // user stays in use.
        auto fresh = user_from_json(body.is_object() && wrapped != body.end() ? *wrapped : body);
        if (auto session = client.session.lock(); fresh && ours(session)) (*session.value()).user = fresh;
        if (fresh) cached = std::move(fresh);
      }
    }
    // Checked again because the network calls ran without this lock. Returning here also skips the
    // save below, which would overwrite the newer sign-in's cached user.
    if (auto session = client.session.lock(); !ours(session)) return nlohmann::json(nullptr);
    // Only a refused refresh token ends the session. After another failure, such as a lost
    // connection, the session stays and the cached user is returned.
    if (!refreshed && refreshed.error().code == "INVALID_REFRESH_TOKEN") {
      clear_session(client);
    } else {
      result = std::move(cached);
    }
  }

  if (auto saved = save_account_user(db, result); !saved) return std::move(saved).error();
  return result ? user_to_json(*result) : nlohmann::json(nullptr);
}

Result<nlohmann::json> auth_login(ServiceClient& client, Store& db, const std::string& email, const std::string& password) {
  const std::string_view trimmed = trim_unicode_whitespace(email);
  // The limits count bytes, and the email is measured before trimming: 310 bytes plus 20 spaces is
  // 330 and fails. The password is never trimmed, since spaces may belong to it.
  if (trimmed.empty() || password.empty() || email.size() > 320 || password.size() > 1024) {
    return command_error("VALIDATION_ERROR", "Email and password are required", 400);
  }
  auto reply = post_json(client, "/auth/login", nlohmann::json{{"email", std::string(trimmed)}, {"password", password}});
  if (!reply) return std::move(reply).error();
  const auto& [status, body] = reply.value();
  // Handled ahead of the general mapping because a 401 here means a wrong email or password, not
  // an expired session.
  if (status == 401) return command_error("INVALID_CREDENTIALS", "Invalid email or password", 401);
  if (status < 200 || status > 299) return error_from_response(status, body);
  auto user = complete_sign_in(client, body);
  if (!user) return std::move(user).error();
  return keep_signed_in_user(client, db, user.value());
}

namespace {

// The service forgets the token when it hears of the sign-out; an unreachable or silent service only
// keeps a token that this computer no longer holds.
void tell_service_signed_out(ServiceClient& client, const std::string& refresh_token) {
  auto request = account_post_request(client, "/auth/logout", nlohmann::json{{"refreshToken", refresh_token}});
  if (!request) return;
  // The task owns its request and its copy of http and captures no reference to client. Its result
  // is dropped on purpose.
  run_service_task(ServiceLane::Notice, [http = client.http, request = std::move(request).value()] { (void)http->perform(request); });
}

}  // namespace

Result<nlohmann::json> auth_logout(ServiceClient& client, Store& db) {
  // Ending the session comes first and yields the token to revoke, so a store failure below still
  // leaves the user signed out and the service told.
  const auto ended = clear_session(client);
  if (ended) tell_service_signed_out(client, *ended);
  if (auto saved = save_account_user(db, std::nullopt); !saved) return std::move(saved).error();
  return nlohmann::json(nullptr);
}

}  // namespace tessaron
