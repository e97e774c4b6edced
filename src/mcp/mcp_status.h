#pragma once

#include <nlohmann/json.hpp>

#include "mcp/mcp_shared.h"

namespace tessaron {

// {enabled, running, port, url, token, newAddressAndKey, exe} from mcp.json and the running endpoint.
nlohmann::json mcp_status_of(McpShared& shared);

}  // namespace tessaron
