// The client of the Tessaron service: base address, the HTTPS client, the session, the stored
// refresh token and the pending browser sign-in.
#pragma once

#include <atomic>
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
};

struct ServiceClient {
  std::string base_url;
  std::unique_ptr<HttpClient> http;
  // Held only to read or swap tokens, except across the refresh exchange.
  Guarded<Session> session;
  // The refresh token is stored under base_url and travels to no other address.
  std::unique_ptr<CredentialKeeper> credentials;
  // Held by every editor process across its refresh (empty: this client shares its token with no
  // other process).
  std::filesystem::path refresh_lock_file;
  Guarded<std::shared_ptr<CancelSignal>> pending_sign_in;
  // JSON replies are read up to this size; a longer one counts as unreadable.
  std::uint64_t max_json_reply = 64ull << 20;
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

// Unauthenticated JSON POST, 30 s. Fails only for transport failures.
Result<ServiceReply> post_json(ServiceClient& client, std::string_view path, const nlohmann::json& body);

// One request with the access token (status 401 without sending when there is none).
Result<ServiceReply> send_request(ServiceClient& client, std::string_view method, std::string_view path,
                                  const std::optional<nlohmann::json>& body, long timeout_ms);

// Refreshes with the token stored now (another process may have rotated it since this one read it);
// a rotated token is stored before another process may refresh.
Status refresh_session(ServiceClient& client);

// Allow-listed request with at most one refresh on 401; a reply outside 2xx is an error.
Result<ServiceReply> authorized_request(ServiceClient& client, std::string_view method, std::string_view path,
                                        const std::optional<nlohmann::json>& body, long timeout_ms);

// Whether a refresh token is held (the sign-in check of every authorised command).
Status require_signed_in(ServiceClient& client);

// The access token now held, if any.
std::optional<std::string> current_access_token(ServiceClient& client);

// Deletes the stored token and empties the session; never fails.
void clear_session(ServiceClient& client);

// INVALID_REFRESH_TOKEN ends the session and tells the page ("auth-expired").
void expire_session_on_error(ServiceClient& client, AppHandle* app, const CommandError& error);

void store_refresh_token(ServiceClient& client, const std::string& token);

// Writes the cached profile ("account_user"), or deletes it without a user.
Status save_account_user(Store& db, const std::optional<User>& user);

// Takes the pending sign-in's signal out of its slot and fires it; never fails.
void cancel_pending_sign_in(ServiceClient& client);

}  // namespace tessaron
