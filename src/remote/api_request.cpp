/*
 * Normalizes the method and time limit of an editor's request, passes it to authorized_request and
 * hands back only the reply's JSON body or the error.
 */
#include "remote/api_request.h"

#include <algorithm>

namespace tessaron {

std::optional<std::string> api_method(std::string_view method) {
  std::string upper(method);
  for (char& c : upper) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  if (upper == "GET" || upper == "POST" || upper == "PATCH") return upper;
  return std::nullopt;
}

long api_timeout_ms(std::optional<std::uint64_t> requested) {
  if (!requested) return 30'000;
  // A request for 0 ms becomes 1,000 and one for 200,000 becomes 180,000.
  return static_cast<long>(std::clamp<std::uint64_t>(*requested, 1'000, 180'000));
}

Result<nlohmann::json> api_request(ServiceClient& client, AppHandle* app, std::string_view method, std::string_view path,
                                   std::optional<nlohmann::json> body, std::optional<std::uint64_t> timeout_ms) {
  const auto verb = api_method(method);
  if (!verb) return command_error("VALIDATION_ERROR", "Unsupported method", 400);
  // An explicit JSON null counts as no body at all.
  if (body && body->is_null()) body.reset();
  auto reply = authorized_request(client, *verb, path, body, api_timeout_ms(timeout_ms));
  if (!reply) {
    // Looks at the error before the next line moves it out of the reply.
    expire_session_on_error(client, app, reply.error());
    return std::move(reply).error();
  }
  return std::move(reply.value().body);
}

}  // namespace tessaron
