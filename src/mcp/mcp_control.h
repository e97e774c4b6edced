// The editor's switch and key-reset commands of the AI app connection.
#pragma once

#include <nlohmann/json.hpp>

#include "lib/command_error.h"
#include "mcp/mcp_shared.h"

namespace tessaron {

// Saves the switch (making a key when there is none or only a short hand-written one), then starts or
// stops the endpoint; answers the status.
Result<nlohmann::json> mcp_set_enabled(const std::shared_ptr<McpShared>& shared, bool enabled);

// A new key; a running endpoint restarts with it so the old one stops working.
Result<nlohmann::json> mcp_reset_token(const std::shared_ptr<McpShared>& shared);

}  // namespace tessaron
