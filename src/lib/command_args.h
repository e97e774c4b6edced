// The argument object of a page command that arrives as JSON text.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace tessaron {

struct CommandArgs {
  std::optional<nlohmann::json> args;  // none when refused
  std::string refusal;                 // the framework's "invalid args" text when refused
};

// An empty text or null is an empty object; a text that is not JSON, or nests too deeply, is refused.
CommandArgs command_args_from_text(std::string_view command, std::string_view text);

}  // namespace tessaron
