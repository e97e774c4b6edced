// What the route groups share, and the checks every authorised route makes.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <variant>

#include <nlohmann/json.hpp>

#include "service/accounts.h"
#include "service/avatars.h"
#include "service/http_types.h"
#include "service/principal.h"
#include "service/router.h"
#include "service/storage.h"
#include "service/web_decks.h"

namespace tessaron::service {

struct ServiceContext {
  Accounts& accounts;
  Storage& storage;
  WebDecks& decks;
  AvatarStore* avatars = nullptr;  // the profiles' pictures, when the service keeps them
  // Runs before a deck is read, so a generation job can move on as the editor polls it.
  std::function<void(const UserRecord&, const std::string& deck_id)> before_deck_read = nullptr;
  // The accounts of tokens found valid lately, so a request counts under its account on arrival.
  KnownSessions* known_sessions = nullptr;
};

// user_json with the account's current picture as "profileImageThumbnail".
nlohmann::json profile_json(ServiceContext& context, const UserRecord& user);

// The user of the request's bearer token, or the 401 answer. The thread works for that account from
// then on (working_for()).
std::variant<UserRecord, ServiceResponse> authenticate(ServiceContext& context, const ServiceRequest& request);

// Who a request counts for before its token is checked: the account its bearer token was lately found
// valid for, else its address.
Principal request_principal(ServiceContext& context, const ServiceRequest& request);

// Wraps a handler of (user, request) with the bearer check; a record the account may not keep is
// answered with its refusal.
template <class F>
SignedInHandler signed_in(ServiceContext& context, F handler) {
  return {[&context, handler = std::move(handler)](const ServiceRequest& request) -> ServiceResponse {
    auto user = authenticate(context, request);
    if (auto* refused = std::get_if<ServiceResponse>(&user)) return *refused;
    try {
      return handler(std::get<UserRecord>(user), request);
    } catch (const StorageRefused& refused) {
      return error_response(refused.refusal.status, refused.refusal.code, refused.refusal.message);
    }
  }};
}

// The body as one JSON object, or the 400 answer; also for a body that nests deeper than
// kMaxBodyDepth or would build more than built_bytes_budget of its size. What the value builds
// past its first 256 KiB is held from the server's memory budget: 503 when that has no room.
inline constexpr std::size_t kMaxBodyDepth = 64;
std::variant<nlohmann::json, ServiceResponse> json_object_body(const ServiceRequest& request);

// The query keys "page" (from 1) and "limit" of a list route; a missing or unreadable one takes its
// default, one out of range the nearest allowed.
struct PageRequest {
  std::int64_t page = 1;
  std::int64_t limit = 1;
  std::int64_t offset() const { return (page - 1) * limit; }
};
inline constexpr std::int64_t kMaxPage = 1'000'000;
PageRequest read_page(const ServiceRequest& request, std::int64_t default_limit, std::int64_t max_limit);

// The string member, or none when absent or not a string.
std::optional<std::string> string_member(const nlohmann::json& object, const char* key);

ServiceResponse validation_error(std::string_view message);

// The answer (JSON or a page) as 429 with the seconds to wait before signing in again.
ServiceResponse too_many_sign_ins(ServiceResponse answer, std::int64_t retry_after_seconds);

// The email a password sign-in (the API's or the browser form's) names, in the form accounts are
// looked up by (else as sent); none when its body names none.
std::optional<std::string> sign_in_email(const ServiceRequest& request);

void add_auth_routes(Router& router, ServiceContext& context);
void add_desktop_sign_in_routes(Router& router, ServiceContext& context);
void add_storage_routes(Router& router, ServiceContext& context);
void add_web_deck_routes(Router& router, ServiceContext& context);

}  // namespace tessaron::service
