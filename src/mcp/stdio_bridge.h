// The "--mcp" mode: MCP over standard input and output, forwarding tool calls to the editor's endpoint.
#pragma once

#include <unistd.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace tessaron {

// Returns the process exit code.
int run_stdio_bridge();

struct BridgeContext {
  std::filesystem::path data_dir;
  bool launched = false;
  int child = -1;  // the editor this bridge started, while it is known to run
  int retries = 60;
  int retry_delay_ms = 500;
  uid_t editor_owner = ::geteuid();  // the only user whose listener gets the connection key
};

// The environment the editor is started with: what its window, session, language and network need,
// and its own settings; nothing else of the bridge's (the AI app's variables stay with the bridge).
std::vector<std::string> editor_environment(char** environment);

// One message (not a batch): the reply, if any.
std::optional<nlohmann::json> bridge_handle_message(BridgeContext& context, const nlohmann::json& message);

// One input line (without its line feed): the reply line to write, if any.
std::optional<std::string> bridge_handle_line(BridgeContext& context, std::string_view line);

}  // namespace tessaron
