/*
 * Each command loads mcp.json, changes it, saves it and only then touches the endpoint, all under
 * mcp_config_lock(), so two commands cannot mix. A failed start is reported but leaves the new
 * settings saved.
 */
#include "mcp/mcp_control.h"

#include "mcp/mcp_server.h"
#include "mcp/mcp_status.h"

namespace tessaron {

Result<nlohmann::json> mcp_set_enabled(const std::shared_ptr<McpShared>& shared, bool enabled) {
  std::lock_guard<std::mutex> lock(mcp_config_lock());
  McpConfig config = load_mcp_config(shared->data_dir).value_or(McpConfig{});
  // With no readable file the token is empty, so it fails the length check and a key is made.
  if (!is_strong_token(config.token)) config.token = new_mcp_token();
  config.enabled = enabled;
  if (auto saved = save_mcp_config(shared->data_dir, config); !saved) return std::move(saved).error();
  if (enabled) {
    if (auto started = start_mcp_server(shared); !started) return std::move(started).error();
  } else {
    stop_mcp_server(*shared);
  }
  return mcp_status_of(*shared);
}

Result<nlohmann::json> mcp_reset_token(const std::shared_ptr<McpShared>& shared) {
  std::lock_guard<std::mutex> lock(mcp_config_lock());
  auto config = load_mcp_config(shared->data_dir);
  if (!config) return command_error("MCP_OFF", "AI app connection is off", 409);
  config->token = new_mcp_token();
  if (auto saved = save_mcp_config(shared->data_dir, *config); !saved) return std::move(saved).error();
  // With the switch off, the new key is only saved.
  if (config->enabled) {
    stop_mcp_server(*shared);
    if (auto started = start_mcp_server(shared); !started) return std::move(started).error();
  }
  return mcp_status_of(*shared);
}

}  // namespace tessaron
