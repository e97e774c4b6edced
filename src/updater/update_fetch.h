// The updater's HTTP GETs: a small document read whole, and a body streamed piece by piece.
// Only addresses that is_allowed_update_url accepts are used; redirects lead only to https.
#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <span>
#include <string>

#include "lib/command_error.h"

namespace tessaron {

struct HttpFailure {
  enum class Kind { Refused, NoResponse, Status, Body, TooLarge };
  Kind kind;
  long status = 0;      // for Kind::Status
  std::string message;  // the transfer's own description
};

struct HttpText {
  long status = 0;
  std::string body;
};

// A status from 200 to 299 with its whole body, all within total_timeout. Another status fails
// without reading the body; a body longer than max_bytes fails as TooLarge once it passes them.
Expected<HttpText, HttpFailure> http_get_text(const std::string& url, std::chrono::milliseconds total_timeout,
                                             std::size_t max_bytes);

// Called with each piece of the body; false stops reading (the transfer then ends without failure).
using BodySink = std::function<bool(std::span<const std::uint8_t>)>;

// Streams the body of any status below 400 into sink; 400 to 599 fail before the body. No time-out
// overall, but no byte for stall_timeout fails the transfer.
Expected<long, HttpFailure> http_get_stream(const std::string& url, std::chrono::milliseconds stall_timeout,
                                           const BodySink& sink);

// "404 Not Found"; "<unknown status code>" stands in for a reason the standard does not name.
std::string status_with_reason(long status);

}  // namespace tessaron
