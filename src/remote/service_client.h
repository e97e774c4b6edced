// The client of the Tessaron service: base address, the HTTPS client, the session, the stored
// refresh token and the pending browser sign-in.
#pragma once

#include <condition_variable>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "../../config/app_config.h"
#include "lib/command_call.h"
#include "lib/command_error.h"
#include "lib/credential_store.h"
#include "lib/guarded.h"
#include "lib/store.h"
#include "oauth/cancel_signal.h"
#include "remote/credential_keeper.h"
#include "remote/http_client.h"
#include "remote/user.h"

namespace tessaron {

inline const std::string kServiceUserAgent = "TessaronSlidesDesktop/" + std::string(config::kVersion);
inline constexpr long kServiceConnectTimeoutMs = 15'000;
inline constexpr long kPostJsonTimeoutMs = 30'000;

struct Session {
  std::optional<std::string> access_token;
  std::optional<std::string> refresh_token;
  std::optional<User> user;
  // Counts every sign-in and sign-out: a refresh that began in an earlier session keeps nothing.
  std::uint64_t generation = 0;
};

// The one refresh of this process that is under way; callers of the same session that need a refresh
// meanwhile wait for its outcome instead of sending the same token again.
struct RefreshFlight {
  std::mutex mutex;
  std::condition_variable landed;
  bool flying = false;
  std::uint64_t generation = 0;  // of the session the refresh under way belongs to
  std::uint64_t landings = 0;
  std::optional<CommandError> last_failure;
};

struct ServiceClient {
  std::string base_url;
  // Shared with exchanges that outlive the command that started them (the sign-out notice).
  std::shared_ptr<HttpClient> http;
  // Held only to read or swap tokens and to queue keyring writes in session order; never across a
  // network exchange or a wait.
  Guarded<Session> session;
  RefreshFlight refresh;
  // The refresh token is stored under base_url and travels to no other address.
  std::unique_ptr<CredentialKeeper> credentials;
  // Held by every editor process across its refresh exchange, and by nothing else (empty: this
  // client shares its token with no other process).
  std::filesystem::path refresh_lock_file;
  Guarded<std::shared_ptr<CancelSignal>> pending_sign_in;
  // Downloaded files are refused beyond this size.
  std::uint64_t max_download = 524'288'000;
};

// What a completed exchange gives: the status and the body as JSON (null when empty or not JSON).
struct ServiceReply {
  std::uint16_t status = 0;
  nlohmann::json body;
};

// Fails only when the HTTPS library cannot start ("http client"). Processes that share data_dir
// refresh their shared token one at a time.
Result<std::unique_ptr<ServiceClient>> build_service_client(std::shared_ptr<CredentialStore> store,
                                                            const std::filesystem::path& data_dir = {});

// The address of a request path; INTERNAL when base and path make no valid URL.
Result<std::string> service_url(const ServiceClient& client, std::string_view path);

// The unauthenticated JSON POST of an account route, 30 s, its reply read up to kSmallReplyLimit.
Result<HttpRequest> account_post_request(const ServiceClient& client, std::string_view path, const nlohmann::json& body);
// Sends it. Fails only for transport failures.
Result<ServiceReply> post_json(ServiceClient& client, std::string_view path, const nlohmann::json& body);

// One request with the access token (status 401 without sending when there is none); the reply is
// read up to the route's bound.
Result<ServiceReply> send_request(ServiceClient& client, std::string_view method, std::string_view path,
                                  const std::optional<nlohmann::json>& body, long timeout_ms);

// Refreshes the session signed in now with the token stored now (another process may have rotated it
// since this one read it); a rotated token is stored before another process may refresh. A refresh of
// the same session already under way in this process is joined. When the session ends or changes
// meanwhile, nothing is kept ("NOT_SIGNED_IN").
Status refresh_session(ServiceClient& client);
// The same for the session of that generation only: once it is over, "NOT_SIGNED_IN" without sending.
Status refresh_session(ServiceClient& client, std::uint64_t generation);

// Allow-listed request with at most one refresh on 401; a reply outside 2xx is an error.
Result<ServiceReply> authorized_request(ServiceClient& client, std::string_view method, std::string_view path,
                                        const std::optional<nlohmann::json>& body, long timeout_ms);

// "NOT_SIGNED_IN": no session, or not the one a call began in.
CommandError not_signed_in_error();

// Whether a refresh token is held (the sign-in check of every authorised command).
Status require_signed_in(ServiceClient& client);
// The generation of the session signed in now; "NOT_SIGNED_IN" without a refresh token.
Result<std::uint64_t> signed_in_generation(ServiceClient& client);

// The access token now held, if any.
std::optional<std::string> current_access_token(ServiceClient& client);
// The access token while the session is still the one of that generation.
std::optional<std::string> access_token_in(ServiceClient& client, std::uint64_t generation);

// One call of the session signed in when it starts: `send(token, again)` sends with that session's
// access token (none: answer 401 without sending) and gives a Result of a reply with a `status`. On
// 401 that session is refreshed once and the call sent again. A call whose session ends meanwhile is
// never refreshed or sent with the next session's token: it fails with "NOT_SIGNED_IN".
template <class Send>
auto send_in_session(ServiceClient& client, Send send) -> decltype(send(std::optional<std::string>(), false)) {
  const auto generation = signed_in_generation(client);
  if (!generation) return generation.error();
  auto reply = send(access_token_in(client, generation.value()), false);
  if (!reply || reply.value().status != 401) return reply;
  if (auto refreshed = refresh_session(client, generation.value()); !refreshed) return refreshed.error();
  auto refreshed_token = access_token_in(client, generation.value());
  if (!refreshed_token) return not_signed_in_error();
  return send(refreshed_token, true);
}

struct SessionStart {
  std::uint64_t generation = 0;
  bool kept = false;  // the keyring kept the refresh token
};
// Replaces the session by one holding `fresh`'s tokens and user; with store_token its refresh token
// goes to the keyring, queued in the same order as any sign-out. Fails only on a poisoned lock.
Result<SessionStart> start_session(ServiceClient& client, Session fresh, bool store_token);

// Empties the session and deletes the stored token, waiting (a few seconds at most) until the keyring
// has done so; never fails. The refresh token the session held, if any.
std::optional<std::string> clear_session(ServiceClient& client);

// INVALID_REFRESH_TOKEN ends the session and tells the page ("auth-expired") when there was one to end.
void expire_session_on_error(ServiceClient& client, AppHandle* app, const CommandError& error);

// Writes the cached profile ("account_user"), or deletes it without a user.
Status save_account_user(Store& db, const std::optional<User>& user);

// Takes the pending sign-in's signal out of its slot and fires it; never fails.
void cancel_pending_sign_in(ServiceClient& client);

}  // namespace tessaron
