// The account commands: restore at start, email sign-in, sign-out, and the last step of every sign-in.
#pragma once

#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "lib/command_error.h"
#include "lib/store.h"
#include "remote/service_client.h"

namespace tessaron {

// The user of a sign-in reply, with the tokens held and the refresh token stored; LOGIN_INCOMPLETE
// when the reply lacks a token or the user.
Result<User> complete_sign_in(ServiceClient& client, const nlohmann::json& reply);

// The account of the previous run (the User as JSON, or null). Only local-store failures are errors.
Result<nlohmann::json> auth_restore(ServiceClient& client, Store& db);

Result<nlohmann::json> auth_login(ServiceClient& client, Store& db, const std::string& email, const std::string& password);

Result<nlohmann::json> auth_logout(ServiceClient& client, Store& db);

// Caches the user of a finished sign-in; a failure signs the user out again, so a reported failure
// never leaves anybody signed in.
Result<nlohmann::json> keep_signed_in_user(ServiceClient& client, Store& db, const User& user);

}  // namespace tessaron
