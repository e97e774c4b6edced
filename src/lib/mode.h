// The first decision of the process: window mode, or the "--mcp" standard-input bridge.
#pragma once

#include <string>
#include <vector>

namespace tessaron {

enum class RunMode { Window, Bridge };

// Bridge when any argument after the program path is exactly "--mcp".
RunMode choose_mode(const std::vector<std::string>& args);

}  // namespace tessaron
