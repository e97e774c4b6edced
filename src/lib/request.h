// Decoding of a call's arguments: raw bodies and headers, and keys of the JSON argument object.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "lib/command_call.h"
#include "lib/command_error.h"

namespace tessaron {

// Raw-body commands: a copy of the bytes, or "Expected a binary body".
Result<Bytes> binary_body(const CommandCall& call);

// A percent-encoded header as text ("Missing x-path" / "Invalid x-path").
Result<std::string> header_string(const CommandCall& call, std::string_view name);

// "%" + two hex digits becomes that byte; with plus_is_space (form fields) "+" is a space;
// everything else is kept as it is.
std::string percent_decode(std::string_view value, bool plus_is_space = false);

// The framework's plain-text refusal of a call whose arguments do not decode.
struct Rejection {
  std::string text;
};
template <class T>
using Decoded = Expected<T, Rejection>;

struct DraftInput {
  std::string id;
  std::string title;
  std::optional<std::string> path;
  std::string content;
};

struct CallbackPage {
  std::string success_title;
  std::string success_body;
  std::string error_title;
  std::string error_body;
};

// Reads keys of a call's JSON argument object; each failure names the key and the command.
class ArgReader {
 public:
  explicit ArgReader(const CommandCall& call) : call_(call) {}

  Decoded<std::string> text(std::string_view key) const;
  Decoded<bool> boolean(std::string_view key) const;
  Decoded<std::uint64_t> u64(std::string_view key) const;
  Decoded<std::vector<std::string>> text_list(std::string_view key) const;
  Decoded<std::optional<nlohmann::json>> optional_value(std::string_view key) const;
  Decoded<std::optional<std::uint64_t>> optional_u64(std::string_view key) const;
  Decoded<DraftInput> draft_input(std::string_view key) const;
  Decoded<CallbackPage> callback_page(std::string_view key) const;

 private:
  // The value under key; nullptr when the key is absent.
  Decoded<const nlohmann::json*> lookup(std::string_view key) const;
  Rejection refuse(std::string_view key, const std::string& reason) const;
  Rejection missing(std::string_view key) const;

  const CommandCall& call_;
};

// "invalid type: integer `5`, expected a string"
std::string invalid_type_text(const nlohmann::json& value, std::string_view expected);

}  // namespace tessaron
