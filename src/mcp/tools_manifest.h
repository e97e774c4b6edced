// The description of the connection that AI apps read: instructions and the 16 tools.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

namespace tessaron {

// Parsed once, shared for the life of the process.
const nlohmann::json& tools_manifest();
std::optional<std::string> tool_entry_name(const nlohmann::json& entry);
const std::vector<std::string>& tool_names();
bool is_known_tool(std::string_view name);

}  // namespace tessaron
