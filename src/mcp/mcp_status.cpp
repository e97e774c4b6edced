/*
 * Builds the status object from two separate sources, the saved config and the live server slot,
 * so enabled can be true while running is false, for example when the start failed.
 */
#include "mcp/mcp_status.h"

#include <system_error>

#include "text/utf8.h"

namespace tessaron {

nlohmann::json mcp_status_of(McpShared& shared) {
  const auto config = load_mcp_config(shared.data_dir);
  const auto port = shared.running_port();
  nlohmann::json status = nlohmann::json::object();
  status["enabled"] = config ? config->enabled : false;
  status["running"] = port.has_value();
  status["port"] = port ? nlohmann::json(*port) : nlohmann::json(nullptr);
  status["url"] = port ? nlohmann::json("http://127.0.0.1:" + std::to_string(*port) + "/mcp") : nlohmann::json(nullptr);
  // A missing config or a connection turned off gives null here, even while a server still runs.
  status["token"] = (config && config->enabled) ? nlohmann::json(config->token) : nlohmann::json(nullptr);
  status["newAddressAndKey"] = port.has_value() && shared.running_with_new_address_and_key();
  std::error_code error;
  const auto exe = std::filesystem::read_symlink("/proc/self/exe", error);
  status["exe"] = error ? nlohmann::json(nullptr) : nlohmann::json(to_valid_utf8(exe.string()));
  return status;
}

}  // namespace tessaron
