// The head of one HTTP/1.1 request as the loopback server reads it: request line and headers.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "lib/command_call.h"

namespace tessaron::platform {

struct HttpRequestHead {
  std::string method;
  std::string target;
  Headers headers;  // in the order sent

  // First value of a header, matched without regard to case; empty when absent.
  std::string header(std::string_view name) const;
  bool has_header(std::string_view name) const;
};

// Parses the bytes up to (not including) the blank line; nothing when the head is malformed.
std::optional<HttpRequestHead> parse_request_head(std::string_view head);

// A Content-Length value: digits only, no sign or blanks inside; nothing otherwise.
std::optional<std::uint64_t> parse_content_length(std::string_view value);

}  // namespace tessaron::platform
