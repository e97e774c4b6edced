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

// What the first bytes of a request show about it, before the whole head has arrived.
enum class RequestStart {
  Undecided,  // too few bytes to tell
  Ours,       // a method, a blank and a target that begins with the expected prefix
  Wrong,      // anything else: the connection can be closed at once
};
// The prefix (which holds the secret token) is compared only once all of it could have arrived and
// then in one constant-time comparison, so how soon a guess is refused tells nothing about it.
RequestStart classify_request_start(std::string_view received, std::string_view prefix);

// A Content-Length value: digits only, no sign or blanks inside; nothing otherwise.
std::optional<std::uint64_t> parse_content_length(std::string_view value);

}  // namespace tessaron::platform
