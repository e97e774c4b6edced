// The account commands: restore at start, email sign-in, sign-out, and the last step of every sign-in.
#pragma once

#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "lib/command_error.h"
#include "lib/store.h"
#include "remote/service_client.h"

namespace tessaron {

// A finished sign-in: its user, and whether the keyring kept the refresh token (without it the
// sign-in lasts only until the program ends).
struct SignedIn {
  User user;
  bool kept = false;
};

// The user of a sign-in reply, with the tokens held and the refresh token stored; LOGIN_INCOMPLETE
// when the reply lacks a token or the user.
Result<SignedIn> complete_sign_in(ServiceClient& client, const nlohmann::json& reply);

// The account of the previous run (the User as JSON, or null). Only local-store failures are errors.
Result<nlohmann::json> auth_restore(ServiceClient& client, Store& db);

Result<nlohmann::json> auth_login(ServiceClient& client, Store& db, const std::string& email, const std::string& password);

// Signs out on this computer at once (session, keyring, cached profile), then tells the service in
// the background: nothing waits for its answer.
Result<nlohmann::json> auth_logout(ServiceClient& client, Store& db);

// Caches the user of a finished sign-in; a failure signs the user out again, so a reported failure
// never leaves anybody signed in. The result is the user, with "signInKept": false added when the
// keyring did not keep the sign-in.
Result<nlohmann::json> keep_signed_in_user(ServiceClient& client, Store& db, const SignedIn& signed_in);

}  // namespace tessaron
