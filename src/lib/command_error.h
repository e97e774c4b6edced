// The one error value every host command answers with on failure.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

namespace tessaron {

struct CommandError {
  std::string message;
  std::optional<std::string> code;
  std::optional<std::uint16_t> status;
  std::optional<nlohmann::json> details;
};

// {"code","details","message","status"}, each present, null when absent.
nlohmann::json command_error_to_json(const CommandError& error);

}  // namespace tessaron
