#include "mcp/mcp_status.h"

#include <system_error>

#include "text/utf8.h"

namespace tessaron {

nlohmann::json mcp_status_of(McpShared& shared) {
  const auto config = load_mcp_config(shared.data_dir);
  nlohmann::json status = nlohmann::json::object();
  status["enabled"] = config ? config->enabled : false;
  // No endpoint runs in this build.
  status["running"] = false;
  status["port"] = nullptr;
  status["url"] = nullptr;
  status["token"] = (config && config->enabled) ? nlohmann::json(config->token) : nlohmann::json(nullptr);
  std::error_code error;
  const auto exe = std::filesystem::read_symlink("/proc/self/exe", error);
  status["exe"] = error ? nlohmann::json(nullptr) : nlohmann::json(to_valid_utf8(exe.string()));
  return status;
}

}  // namespace tessaron
