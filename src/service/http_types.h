// One request as the service's handlers see it, and the answer they give.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "lib/request.h"
#include "service/body_file.h"
#include "service/open_file.h"

namespace tessaron::service {

struct ServiceRequest {
  std::string method;  // as sent, upper case expected
  std::string target;  // path and query, as sent
  std::string path;    // before the "?", still percent-encoded
  std::multimap<std::string, std::string> query;  // decoded form pairs
  std::map<std::string, std::string> headers;     // names in lower case
  std::string body;
  // A large body of a route that takes one in a file: written there as it arrived; `body` is empty.
  std::shared_ptr<BodyFile> body_file;
  std::string remote;
  std::vector<std::string> params;  // the {id} segments the route matched
  // Takes bytes of the server's memory budget for what handling builds from the body, given back
  // once the request is answered; false when the budget has no room. None: nothing is counted.
  std::function<bool(std::size_t bytes)> hold_memory;

  std::optional<std::string> header(std::string_view name) const;
  // The body, wherever it is kept.
  std::uint64_t body_size() const;
  std::string body_start(std::size_t at_most) const;
  // The last value of a query key.
  std::optional<std::string> query_value(std::string_view key) const;
};

// How the body goes out; anything but Whole is a fault the test build scripts.
enum class BodyDelivery { Whole, Trickle, Endless };

struct ServiceResponse {
  unsigned status = 200;
  std::string content_type = "application/json";
  std::string body;
  std::vector<std::pair<std::string, std::string>> headers;
  BodyDelivery delivery = BodyDelivery::Whole;
  std::size_t trickle_bytes = 1;     // bytes per piece when trickled or endless
  std::uint32_t trickle_interval_ms = 100;
  std::uint32_t delay_ms = 0;  // held back this long before the head goes out
  // When set, the body: read from the file piece by piece as it goes out, never held whole.
  std::shared_ptr<OpenFile> file;
};

ServiceResponse json_response(unsigned status, const nlohmann::json& body);
// The failure form: {"error": {"message", "code", "details"}}.
ServiceResponse error_response(unsigned status, std::string_view code, std::string_view message,
                               const nlohmann::json& details = nullptr);
// 503 SERVER_BUSY with Retry-After: the memory budget has no room now.
ServiceResponse busy_response(std::string_view message);
ServiceResponse no_content();
ServiceResponse bytes_response(std::string bytes, std::string content_type);

std::string reason_phrase(unsigned status);

// The address limits are kept per: an IPv4 address as it is, an IPv6 address by its /64 network
// (one host usually holds a whole /64).
std::string client_key(std::string_view remote);

// application/x-www-form-urlencoded: "+" is a space, %XX escapes decoded; invalid UTF-8 is kept.
std::multimap<std::string, std::string> parse_form(std::string_view text);
// Every byte other than an ASCII letter, digit or "-._~" as %XX.
std::string percent_encode(std::string_view text);

}  // namespace tessaron::service
