// Sign-in with a Google or Apple account through the system browser (PKCE, loopback callback).
#pragma once

#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "lib/command_call.h"
#include "lib/command_error.h"
#include "lib/request.h"
#include "lib/store.h"
#include "oauth/callback_listener.h"
#include "remote/account.h"
#include "remote/service_client.h"

namespace tessaron {

// application/x-www-form-urlencoded: letters, digits and "*-._" kept, space as "+", else "%XX".
std::string form_urlencode(std::string_view text);

// base_url + "/auth/desktop/" + provider with the query state, code_challenge,
// code_challenge_method=S256 and redirect_uri; INTERNAL with the parser's text when no URL.
Result<std::string> provider_page_address(std::string_view base_url, std::string_view provider, std::string_view state,
                                          std::string_view challenge, std::string_view redirect_uri);

// The error a provider's "error" value becomes.
CommandError provider_error(std::string_view error);

// Trades the callback's code for a session.
Result<SignedIn> exchange_code(ServiceClient& client, const std::string& code, const std::string& verifier,
                           const std::string& state);

Result<nlohmann::json> auth_provider_login(ServiceClient& client, Store& db, AppHandle* app, const std::string& provider,
                                           const CallbackPage& page, const ListenerLimits& limits = {});

}  // namespace tessaron
