#include "remote/service_client.h"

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
  client->http = std::make_unique<HttpClient>(kServiceUserAgent, kServiceConnectTimeoutMs);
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

Result<ServiceReply> exchange(ServiceClient& client, HttpRequest request) {
  request.max_body = client.max_json_reply;
  const HttpReply reply = client.http->perform(request);
  if (reply.status == 0) {
    return map_transport_error(reply.failure.value_or(TransportFailure{false, "no reply from the service"}));
  }
  return ServiceReply{static_cast<std::uint16_t>(reply.status), reply_json(reply)};
}

bool is_success(std::uint16_t status) { return status >= 200 && status <= 299; }

}  // namespace

Result<ServiceReply> post_json(ServiceClient& client, std::string_view path, const nlohmann::json& body) {
  auto url = service_url(client, path);
  if (!url) return std::move(url).error();
  HttpRequest request;
  request.method = "POST";
  request.url = std::move(url).value();
  request.headers = {"Content-Type: application/json"};
  request.body = json_text(body);
  request.timeout_ms = kPostJsonTimeoutMs;
  return exchange(client, std::move(request));
}

std::optional<std::string> current_access_token(ServiceClient& client) {
  auto session = client.session.lock();
  if (!session) return std::nullopt;
  return (*session.value()).access_token;
}

Result<ServiceReply> send_request(ServiceClient& client, std::string_view method, std::string_view path,
                                  const std::optional<nlohmann::json>& body, long timeout_ms) {
  const auto token = current_access_token(client);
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
  auto reply = exchange(client, std::move(request));
  if (reply && reply.value().status == 204) reply.value().body = nullptr;
  return reply;
}

namespace {
// Two windows must never refresh with the same token: the service rotates it on each refresh and
// ends the session when a used one comes back. Long enough for another process's whole refresh
// (keyring read, exchange, keyring write).
constexpr std::chrono::milliseconds kRefreshLockPatience{45'000};
}  // namespace

Status refresh_session(ServiceClient& client) {
  auto session = client.session.lock();
  if (!session) return std::move(session).error();
  auto& held = *session.value();
  if (!held.refresh_token) return command_error("NOT_SIGNED_IN", "Not signed in", 401);
  // Another window may have rotated the token since this one read it: the stored one is current.
  const FileLock one_process_at_a_time(client.refresh_lock_file, kRefreshLockPatience);
  if (auto stored = client.credentials->read(client.base_url); stored && !stored->empty()) held.refresh_token = *stored;
  auto reply = post_json(client, "/auth/refresh", nlohmann::json{{"refreshToken", *held.refresh_token}});
  if (!reply) return std::move(reply).error();
  const auto& [status, body] = reply.value();
  if (status == 401 || status == 403) return command_error("INVALID_REFRESH_TOKEN", "Session expired", 401);
  if (!is_success(status)) return error_from_response(status, body);
  const auto access = body.is_object() ? body.find("accessToken") : body.end();
  if (!body.is_object() || access == body.end() || !access->is_string()) return no_access_token_error();
  held.access_token = access->get<std::string>();
  if (const auto refresh = body.find("refreshToken"); refresh != body.end() && refresh->is_string()) {
    held.refresh_token = refresh->get<std::string>();
    // Stored before the lock goes, so the next process to refresh reads it.
    client.credentials->store_and_wait(client.base_url, *held.refresh_token);
  }
  return ok_status();
}

Status require_signed_in(ServiceClient& client) {
  auto session = client.session.lock();
  if (!session) return std::move(session).error();
  if (!(*session.value()).refresh_token) return command_error("NOT_SIGNED_IN", "Not signed in", 401);
  return ok_status();
}

Result<ServiceReply> authorized_request(ServiceClient& client, std::string_view method, std::string_view path,
                                        const std::optional<nlohmann::json>& body, long timeout_ms) {
  if (!check_api_path(method, path)) return command_error("PATH_NOT_ALLOWED", "This request is not allowed", 400);
  if (auto signed_in = require_signed_in(client); !signed_in) return std::move(signed_in).error();
  auto reply = send_request(client, method, path, body, timeout_ms);
  if (!reply) return reply;
  if (reply.value().status == 401) {
    if (auto refreshed = refresh_session(client); !refreshed) return std::move(refreshed).error();
    reply = send_request(client, method, path, body, timeout_ms);
    if (!reply) return reply;
  }
  if (!is_success(reply.value().status)) return error_from_response(reply.value().status, reply.value().body);
  return reply;
}

void clear_session(ServiceClient& client) {
  client.credentials->clear(client.base_url);
  if (auto session = client.session.lock()) *session.value() = Session{};
}

void expire_session_on_error(ServiceClient& client, AppHandle* app, const CommandError& error) {
  if (error.code != "INVALID_REFRESH_TOKEN") return;
  clear_session(client);
  if (app != nullptr) {
    try {
      app->emit("auth-expired", nullptr);
    } catch (...) {
    }
  }
}

void store_refresh_token(ServiceClient& client, const std::string& token) {
  client.credentials->store(client.base_url, token);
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
