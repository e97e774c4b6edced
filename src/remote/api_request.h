// The editor's pass-through of service requests.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "lib/command_error.h"
#include "remote/service_client.h"

namespace tessaron {

// GET, POST or PATCH after upper-casing ASCII letters; none otherwise.
std::optional<std::string> api_method(std::string_view method);

// 30 s when absent; else clamped to 1 s .. 180 s.
long api_timeout_ms(std::optional<std::uint64_t> requested);

// The reply's JSON body (null for 204 or a body that is not JSON). A refused refresh ends the session.
Result<nlohmann::json> api_request(ServiceClient& client, AppHandle* app, std::string_view method, std::string_view path,
                                   std::optional<nlohmann::json> body, std::optional<std::uint64_t> timeout_ms);

}  // namespace tessaron
