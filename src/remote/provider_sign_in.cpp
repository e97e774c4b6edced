/*
 * Signs a user in through a browser page with PKCE. auth_provider_login binds a local listener,
 * opens the provider page with the state, the challenge and the listener's address, waits for the
 * callback, and trades the code it brings for a signed-in user. One sign-in at a time holds
 * client.pending_sign_in; starting another cancels the one before.
 */
#include "remote/provider_sign_in.h"

#include <memory>

#include <curl/curl.h>

#include "oauth/pkce.h"
#include "remote/account.h"
#include "remote/service_errors.h"

namespace tessaron {

// Form encoding, unlike the path encoding of cloud storage: a space becomes "+" and "*-._" stay,
// so "a b/c" gives "a+b%2Fc".
std::string form_urlencode(std::string_view text) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string out;
  for (char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    if ((byte >= 'a' && byte <= 'z') || (byte >= 'A' && byte <= 'Z') || (byte >= '0' && byte <= '9') || c == '*' ||
        c == '-' || c == '.' || c == '_') {
      out.push_back(c);
    } else if (c == ' ') {
      out.push_back('+');
    } else {
      out += {'%', kHex[byte >> 4], kHex[byte & 15]};
    }
  }
  return out;
}

Result<std::string> provider_page_address(std::string_view base_url, std::string_view provider, std::string_view state,
                                          std::string_view challenge, std::string_view redirect_uri) {
  // The handle is freed on every return path. A null handle makes curl_url_set fail, so the check
  // below covers it too.
  std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> url(curl_url(), &curl_url_cleanup);
  const std::string text = std::string(base_url) + "/auth/desktop/" + std::string(provider);
  const CURLUcode parsed = curl_url_set(url.get(), CURLUPART_URL, text.c_str(), 0);
  if (parsed != CURLUE_OK) return command_error_with_message("INTERNAL", curl_url_strerror(parsed), 500);
  std::string query = "state=" + form_urlencode(state) + "&code_challenge=" + form_urlencode(challenge) +
                      "&code_challenge_method=S256&redirect_uri=" + form_urlencode(redirect_uri);
  char* existing = nullptr;
  if (curl_url_get(url.get(), CURLUPART_QUERY, &existing, 0) == CURLUE_OK && existing != nullptr) {
    if (existing[0] != '\0') query = std::string(existing) + "&" + query;
    curl_free(existing);
  }
  // With query and fragment cleared, the address read back ends at its path, so "?" and the query
  // can simply follow; a fragment left in would swallow them.
  curl_url_set(url.get(), CURLUPART_QUERY, nullptr, 0);
  curl_url_set(url.get(), CURLUPART_FRAGMENT, nullptr, 0);
  char* full = nullptr;
  const CURLUcode built = curl_url_get(url.get(), CURLUPART_URL, &full, 0);
  if (built != CURLUE_OK || full == nullptr) return command_error_with_message("INTERNAL", curl_url_strerror(built), 500);
  // The query is added as written here: the parser would lower-case its escapes.
  std::string out = std::string(full) + "?" + query;
  curl_free(full);
  return out;
}

CommandError provider_error(std::string_view error) {
  std::string message(error);
  // These two are matched whole, the password case by a phrase within the text; anything else
  // counts as a plain failure. The text itself is kept as the message.
  if (error == "access_denied" || error == "user_cancelled_authorize") {
    return command_error_with_message("SIGN_IN_CANCELLED", std::move(message), 400);
  }
  if (error.find("already registered with a password") != std::string_view::npos) {
    return command_error_with_message("EMAIL_ALREADY_EXISTS", std::move(message), 400);
  }
  return command_error_with_message("SOCIAL_SIGN_IN_FAILED", std::move(message), 400);
}

Result<SignedIn> exchange_code(ServiceClient& client, const std::string& code, const std::string& verifier,
                           const std::string& state) {
  nlohmann::json body = nlohmann::json::object();
  body["code"] = code;
  // The provider page saw only the challenge made from this; sending the verifier lets the service
  // match the code to this sign-in.
  body["code_verifier"] = verifier;
  body["state"] = state;
  auto reply = post_json(client, "/auth/desktop/token", body);
  if (!reply) return std::move(reply).error();
  const auto& [status, value] = reply.value();
  if (status < 200 || status > 299) return error_from_response(status, value);
  return complete_sign_in(client, value);
}

Result<nlohmann::json> auth_provider_login(ServiceClient& client, Store& db, AppHandle* app, const std::string& provider,
                                           const CallbackPage& page, const ListenerLimits& limits) {
  // Checked first, because the name goes into the page address unescaped.
  if (provider != "apple" && provider != "google") {
    return command_error("VALIDATION_ERROR", "Unknown sign-in provider", 400);
  }
  const std::string state = random_urlsafe_token();
  const std::string verifier = random_urlsafe_token();
  // Bound before the address is built, since the port is part of the redirect.
  auto listener = CallbackListener::bind();
  if (!listener) return std::move(listener).error();
  const std::string redirect = "http://127.0.0.1:" + std::to_string(listener.value()->port()) + "/auth/callback";
  auto address = provider_page_address(client.base_url, provider, state, pkce_challenge(verifier), redirect);
  if (!address) return std::move(address).error();

  auto cancel = std::make_shared<CancelSignal>();
  std::shared_ptr<CancelSignal> replaced;
  {
    auto slot = client.pending_sign_in.lock();
    if (!slot) return std::move(slot).error();
    // Swapped under the lock, so two sign-ins starting together cannot both take the same old
    // signal; it is fired after the lock is released.
    replaced = std::exchange(*slot.value(), cancel);
  }
  // The sign-in that waited on the replaced signal ends as cancelled.
  if (replaced) replaced->fire();

  // open_url answers with an error text, or nothing when the browser opened.
  const auto opened = app != nullptr ? app->open_url(address.value()) : std::optional<std::string>("no browser");
  if (opened) return command_error_with_message("BROWSER_OPEN_FAILED", std::string(*opened), 500);

  auto outcome = listener.value()->wait(state, cancel, page, limits);
  listener.value().reset();
  if (!outcome) return std::move(outcome).error();
  // Comes before the outcome's kind is looked at, so a refusal by the provider also brings the
  // window forward.
  if (app != nullptr) app->bring_to_front();
  if (!outcome.value().is_code) return provider_error(outcome.value().value);

  auto user = exchange_code(client, outcome.value().value, verifier, state);
  if (!user) return std::move(user).error();
  return keep_signed_in_user(client, db, user.value());
}

}  // namespace tessaron
