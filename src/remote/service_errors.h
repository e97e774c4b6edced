// How service failures become command errors.
#pragma once

#include <cstdint>
#include <string_view>

#include <nlohmann/json.hpp>

#include "lib/command_error.h"
#include "remote/http_client.h"

namespace tessaron {

// The standard reason phrase of an HTTP status, or "" when it has none.
std::string_view reason_phrase(std::uint16_t status);

// A reply outside 200-299: message, code and details from the body's "error" object or its top level.
CommandError error_from_response(std::uint16_t status, const nlohmann::json& body);

// "TIMEOUT" for time-outs, else "NETWORK_ERROR"; no status.
CommandError map_transport_error(const TransportFailure& failure);

// A reply body as JSON; null when empty, not JSON or not read whole.
nlohmann::json reply_json(const HttpReply& reply);

}  // namespace tessaron
