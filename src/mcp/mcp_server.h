// The local MCP endpoint: one listener on 127.0.0.1 speaking HTTP/1.1 and HTTP/2 (prior knowledge).
#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "lib/command_error.h"
#include "mcp/mcp_http.h"
#include "mcp/mcp_shared.h"

namespace tessaron {

class McpServer {
 public:
  virtual ~McpServer() = default;
  virtual std::uint16_t port() const = 0;
  // Closes the listener and every open connection; returns once the listener is closed.
  virtual void stop() = 0;
};

// What one client, or many, may hold of the endpoint.
struct McpEndpointLimits {
  // From accept, and from each answer to a request with the key, to the end of the next request.
  std::chrono::milliseconds request_deadline{30000};
  // Every accepted connection counts, from accept on.
  std::size_t max_connections = 128;
  // Request bodies held at once on one connection (HTTP/2 carries many requests side by side).
  std::size_t max_buffered_per_connection = 4 * kMaxMcpBody;
};

// The caller holds mcp_config_lock(). Stops what runs, reads mcp.json, binds (falling back to a free port, which is then saved) and serves.
Result<Unit> start_mcp_server(const std::shared_ptr<McpShared>& shared, McpEndpointLimits limits = {});
// Empties the slot and waits until the old listener is closed, so its port can be bound again.
void stop_mcp_server(McpShared& shared);

}  // namespace tessaron
