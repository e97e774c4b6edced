#include "remote/service_client.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <future>
#include <utility>

#include "remote/api_paths.h"
#include "lib/file_lock.h"
#include "remote/service_address.h"
#include "remote/service_errors.h"
#include "text/nfc.h"

namespace tessaron {

Result<std::unique_ptr<ServiceClient>> build_service_client(std::shared_ptr<CredentialStore> store,
                                                            const std::filesystem::path& data_dir) {
  if (!start_http_library()) return error_from_http("http client");
  auto client = std::make_unique<ServiceClient>();
  client->base_url = service_base_url();
  client->http = std::make_shared<HttpClient>(kServiceUserAgent, kServiceConnectTimeoutMs);
  client->credentials = std::make_unique<CredentialKeeper>(std::move(store));
  if (!data_dir.empty()) client->refresh_lock_file = data_dir / "account.lock";
  return client;
}

Result<std::string> service_url(const ServiceClient& client, std::string_view path) {
  auto url = join_service_url(client.base_url, path);
  if (!url) return CommandError{"URL using bad/illegal format or missing URL", "NETWORK_ERROR", std::nullopt, std::nullopt};
  return std::move(*url);
}

namespace {

std::string json_text(const nlohmann::json& value) {
  return value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

Result<ServiceReply> exchange(ServiceClient& client, const HttpRequest& request) {
  const HttpReply reply = client.http->perform(request);
  if (reply.status == 0) {
    return map_transport_error(reply.failure.value_or(TransportFailure{false, "no reply from the service"}));
  }
  return ServiceReply{static_cast<std::uint16_t>(reply.status), reply_json(reply)};
}

bool is_success(std::uint16_t status) { return status >= 200 && status <= 299; }

}  // namespace

Result<HttpRequest> account_post_request(const ServiceClient& client, std::string_view path, const nlohmann::json& body) {
  auto url = service_url(client, path);
  if (!url) return std::move(url).error();
  HttpRequest request;
  request.method = "POST";
  request.url = std::move(url).value();
  request.headers = {"Content-Type: application/json"};
  request.body = json_text(body);
  request.timeout_ms = kPostJsonTimeoutMs;
  request.max_body = kSmallReplyLimit;
  return request;
}

Result<ServiceReply> post_json(ServiceClient& client, std::string_view path, const nlohmann::json& body) {
  auto request = account_post_request(client, path, body);
  if (!request) return std::move(request).error();
  return exchange(client, request.value());
}

std::optional<std::string> current_access_token(ServiceClient& client) {
  auto session = client.session.lock();
  if (!session) return std::nullopt;
  return (*session.value()).access_token;
}

std::optional<std::string> access_token_in(ServiceClient& client, std::uint64_t generation) {
  auto session = client.session.lock();
  if (!session || (*session.value()).generation != generation) return std::nullopt;
  return (*session.value()).access_token;
}

namespace {

Result<ServiceReply> send_with_token(ServiceClient& client, const std::optional<std::string>& token,
                                     std::string_view method, std::string_view path,
                                     const std::optional<nlohmann::json>& body, long timeout_ms) {
  if (!token) return ServiceReply{401, nullptr};
  auto url = service_url(client, path);
  if (!url) return std::move(url).error();
  HttpRequest request;
  request.method = std::string(method);
  request.url = std::move(url).value();
  request.headers = {"Authorization: Bearer " + *token};
  if (body) {
    request.headers.push_back("Content-Type: application/json");
    if (json_is_nfc(*body)) {
      request.body = json_text(*body);
    } else {
      nlohmann::json normalized = *body;
      normalize_json_strings(normalized);
      request.body = json_text(normalized);
    }
  }
  request.timeout_ms = timeout_ms;
  request.max_body = api_reply_limit(method, path);
  auto reply = exchange(client, request);
  if (reply && reply.value().status == 204) reply.value().body = nullptr;
  return reply;
}

}  // namespace

Result<ServiceReply> send_request(ServiceClient& client, std::string_view method, std::string_view path,
                                  const std::optional<nlohmann::json>& body, long timeout_ms) {
  return send_with_token(client, current_access_token(client), method, path, body, timeout_ms);
}

namespace {

// Two windows must never refresh with the same token: the service rotates it on each refresh and
// ends the session when a used one comes back. Long enough for another process's whole refresh
// (keyring read, exchange, keyring write).
constexpr std::chrono::milliseconds kRefreshLockPatience{45'000};

struct SessionTicket {
  std::uint64_t generation = 0;
  std::string refresh_token;
};

Result<SessionTicket> current_ticket(ServiceClient& client) {
  auto session = client.session.lock();
  if (!session) return std::move(session).error();
  const Session& held = *session.value();
  if (!held.refresh_token) return not_signed_in_error();
  return SessionTicket{held.generation, *held.refresh_token};
}

// Without the shared lock two windows may refresh with one token and sign each other out: worth a
// line on standard error, while the refresh still goes ahead with the stored token.
void report_unusable_lock(const ServiceClient& client, const FileLock& lock) {
  if (client.refresh_lock_file.empty() || lock.held()) return;
  const std::string why = lock.error() == EWOULDBLOCK ? "another window kept it too long" : std::strerror(lock.error());
  std::fprintf(stderr, "account lock %s is not usable (%s): refreshing without it\n", client.refresh_lock_file.c_str(),
               why.c_str());
}

// One refresh exchange for the session of `generation`. The session lock is taken only to read the
// ticket and to keep the outcome, and the outcome is kept only while that session is still current.
Status refresh_once(ServiceClient& client, std::uint64_t generation) {
  auto ticket = current_ticket(client);
  if (!ticket) return std::move(ticket).error();
  if (ticket.value().generation != generation) return not_signed_in_error();
  const FileLock one_process_at_a_time(client.refresh_lock_file, kRefreshLockPatience);
  report_unusable_lock(client, one_process_at_a_time);
  // Another window may have rotated the token since this one read it: the stored one is current.
  std::string token = ticket.value().refresh_token;
  if (auto stored = client.credentials->read(client.base_url); stored && !stored->empty()) token = std::move(*stored);
  auto still_current = [&](const Session& held) { return held.generation == generation && held.refresh_token; };
  {
    auto session = client.session.lock();
    if (!session) return std::move(session).error();
    if (!still_current(*session.value())) return not_signed_in_error();
  }

  auto reply = post_json(client, "/auth/refresh", nlohmann::json{{"refreshToken", token}});
  if (!reply) return std::move(reply).error();
  const auto& [status, body] = reply.value();
  std::optional<std::string> access;
  std::optional<std::string> rotated;
  if (is_success(status) && body.is_object()) {
    if (const auto found = body.find("accessToken"); found != body.end() && found->is_string()) access = found->get<std::string>();
    if (const auto found = body.find("refreshToken"); found != body.end() && found->is_string()) rotated = found->get<std::string>();
  }

  std::future<bool> stored;
  {
    auto session = client.session.lock();
    if (!session) return std::move(session).error();
    Session& held = *session.value();
    // Signed out (or in again) meanwhile: this outcome belongs to a session that is over.
    if (!still_current(held)) return not_signed_in_error();
    if (status == 401 || status == 403) return command_error("INVALID_REFRESH_TOKEN", "Session expired", 401);
    if (!is_success(status)) return error_from_response(status, body);
    if (!access) return no_access_token_error();
    held.access_token = std::move(access);
    held.refresh_token = rotated ? *rotated : token;
    // Queued under the session lock, so a sign-out's delete always comes after it.
    if (rotated) stored = client.credentials->store(client.base_url, *rotated);
  }
  // Stored before the shared lock goes, so the next process to refresh reads it.
  if (stored.valid()) client.credentials->wait(stored);
  return ok_status();
}

}  // namespace

Status refresh_session(ServiceClient& client) {
  auto generation = signed_in_generation(client);
  if (!generation) return std::move(generation).error();
  return refresh_session(client, generation.value());
}

Status refresh_session(ServiceClient& client, std::uint64_t generation) {
  RefreshFlight& flight = client.refresh;
  std::unique_lock<std::mutex> lock(flight.mutex);
  // A refresh of this session under way is joined; one of a session that is over is let land first.
  while (flight.flying) {
    const std::uint64_t seen = flight.landings;
    const bool same_session = flight.generation == generation;
    flight.landed.wait(lock, [&] { return flight.landings != seen; });
    if (!same_session) continue;
    if (flight.last_failure) return *flight.last_failure;
    return ok_status();
  }
  flight.flying = true;
  flight.generation = generation;
  lock.unlock();
  Status outcome = command_error("INTERNAL", "The session refresh failed", 500);
  {
    // Lands on every path, an exception included, so no caller waits forever.
    struct Landing {
      RefreshFlight& flight;
      const Status& outcome;
      ~Landing() {
        const std::lock_guard<std::mutex> hold(flight.mutex);
        flight.flying = false;
        ++flight.landings;
        flight.last_failure = outcome ? std::nullopt : std::optional<CommandError>(outcome.error());
        flight.landed.notify_all();
      }
    } landing{flight, outcome};
    outcome = refresh_once(client, generation);
  }
  return outcome;
}

CommandError not_signed_in_error() { return command_error("NOT_SIGNED_IN", "Not signed in", 401); }

Result<std::uint64_t> signed_in_generation(ServiceClient& client) {
  auto session = client.session.lock();
  if (!session) return std::move(session).error();
  if (!(*session.value()).refresh_token) return not_signed_in_error();
  return (*session.value()).generation;
}

Status require_signed_in(ServiceClient& client) {
  auto generation = signed_in_generation(client);
  if (!generation) return std::move(generation).error();
  return ok_status();
}

Result<ServiceReply> authorized_request(ServiceClient& client, std::string_view method, std::string_view path,
                                        const std::optional<nlohmann::json>& body, long timeout_ms) {
  if (!check_api_path(method, path)) return command_error("PATH_NOT_ALLOWED", "This request is not allowed", 400);
  auto reply = send_in_session(client, [&](const std::optional<std::string>& token, bool) {
    return send_with_token(client, token, method, path, body, timeout_ms);
  });
  if (!reply) return reply;
  if (!is_success(reply.value().status)) return error_from_response(reply.value().status, reply.value().body);
  return reply;
}

Result<SessionStart> start_session(ServiceClient& client, Session fresh, bool store_token) {
  std::future<bool> stored;
  SessionStart start;
  {
    auto session = client.session.lock();
    if (!session) return std::move(session).error();
    Session& held = *session.value();
    fresh.generation = start.generation = held.generation + 1;
    if (store_token && fresh.refresh_token) stored = client.credentials->store(client.base_url, *fresh.refresh_token);
    held = std::move(fresh);
  }
  start.kept = stored.valid() && client.credentials->wait(stored);
  return start;
}

std::optional<std::string> clear_session(ServiceClient& client) {
  std::optional<std::string> ended;
  std::future<bool> removed;
  {
    auto session = client.session.lock();
    // Queued under the session lock: a sign-in or refresh that stored a token before is undone, one
    // after it stores its own.
    removed = client.credentials->clear(client.base_url);
    if (session) {
      Session& held = *session.value();
      ended = std::move(held.refresh_token);
      held = Session{std::nullopt, std::nullopt, std::nullopt, held.generation + 1};
    }
  }
  // Done before the caller answers, so a window closed right after a sign-out keeps no token.
  client.credentials->wait(removed);
  return ended;
}

void expire_session_on_error(ServiceClient& client, AppHandle* app, const CommandError& error) {
  if (error.code != "INVALID_REFRESH_TOKEN") return;
  // Calls that shared one refused refresh all end up here: the page is told once.
  if (!clear_session(client)) return;
  if (app != nullptr) {
    try {
      app->emit("auth-expired", nullptr);
    } catch (...) {
    }
  }
}

Status save_account_user(Store& db, const std::optional<User>& user) {
  auto locked = lock_db(db);
  if (!locked) return std::move(locked).error();
  if (user) return meta_set(locked.value(), "account_user", user_to_text(*user));
  return meta_delete(locked.value(), "account_user");
}

void cancel_pending_sign_in(ServiceClient& client) {
  std::shared_ptr<CancelSignal> signal;
  if (auto slot = client.pending_sign_in.lock()) signal = std::exchange(*slot.value(), nullptr);
  if (signal) signal->fire();
}

}  // namespace tessaron
