/*
 * Turns a command's JSON text into its arguments or a refusal naming the command.
 */
#include "lib/command_args.h"

#include "lib/bounded_json.h"

namespace tessaron {

CommandArgs command_args_from_text(std::string_view command, std::string_view text) {
  if (text.empty()) return CommandArgs{nlohmann::json::object(), {}};
  auto parsed = parse_bounded_json(text);
  const std::string prefix = "invalid args for command `" + std::string(command) + "`: ";
  // Tested before the missing value, because a text refused for depth has no value either and
  // would be reported as not JSON.
  if (parsed.too_deep) return CommandArgs{std::nullopt, prefix + "the body nests deeper than " + std::to_string(kMaxJsonDepth) + " levels"};
  if (!parsed.value) return CommandArgs{std::nullopt, prefix + "the body is not JSON"};
  if (parsed.value->is_null()) return CommandArgs{nlohmann::json::object(), {}};
  return CommandArgs{std::move(parsed.value), {}};
}

}  // namespace tessaron
