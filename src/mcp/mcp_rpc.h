// JSON-RPC for MCP: the reply builders and the dispatcher that hands tool calls to the editor.
#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "mcp/mcp_shared.h"

namespace tessaron {

inline constexpr const char* kLatestProtocolVersion = "2025-06-18";
// Versions whose messages this server speaks; a client's other version gets ours.
const std::vector<std::string>& supported_protocol_versions();

nlohmann::json rpc_result(nlohmann::json id, nlohmann::json result);
nlohmann::json rpc_error(nlohmann::json id, std::int64_t code, std::string message);
nlohmann::json tool_text_result(std::string text, bool is_error);
nlohmann::json initialize_result(const nlohmann::json& message);
nlohmann::json parse_error_reply(nlohmann::json id);

// Compact JSON with sorted keys; invalid UTF-8 in a text becomes U+FFFD instead of failing.
std::string json_text(const nlohmann::json& value);

// Fired by the transport when the client that sent a message went away.
class AbandonSignal {
 public:
  void connect(std::function<void()> slot);
  void fire();
  bool fired();

 private:
  std::mutex mutex_;
  bool fired_ = false;
  std::vector<std::function<void()>> slots_;
};

using RpcDone = std::function<void(std::optional<nlohmann::json>)>;

struct RpcTimeouts {
  std::chrono::milliseconds ready{20000};
  std::chrono::milliseconds answer{90000};
};

// One message (not a batch). done runs exactly once, unless the client went away first; for a tool
// call it runs on the endpoint's I/O thread.
void handle_rpc_message(const std::shared_ptr<McpShared>& shared, nlohmann::json message, RpcDone done,
                        std::shared_ptr<AbandonSignal> abandon = nullptr, RpcTimeouts timeouts = {});

// A message or a batch, each element after the previous one; done gets the reply (an array for a
// batch with replies) or none.
void handle_rpc_value(const std::shared_ptr<McpShared>& shared, nlohmann::json value, RpcDone done,
                      std::shared_ptr<AbandonSignal> abandon = nullptr, RpcTimeouts timeouts = {});

// The editor's answer to one call (the mcp_reply command).
void deliver_mcp_reply(McpShared& shared, std::uint64_t id, bool ok, std::string text);

}  // namespace tessaron
