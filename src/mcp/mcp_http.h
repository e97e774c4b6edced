// What the endpoint does with one HTTP request, whatever the HTTP version that carried it.
#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "mcp/mcp_rpc.h"

namespace tessaron {

inline constexpr std::size_t kMaxMcpBody = 2 * 1024 * 1024;
inline constexpr const char* kAllowHeader = "GET, HEAD, POST, DELETE";

using HeaderList = std::vector<std::pair<std::string, std::string>>;

struct McpHttpResponse {
  unsigned status = 200;
  std::string content_type;  // empty: no Content-Type
  std::string body;
  HeaderList headers;
};

enum class McpRoute { Post, NotAllowed, OtherMethod, NotFound };
McpRoute route_of(std::string_view method, std::string_view target);
// The router's answer to anything but a POST to /mcp.
McpHttpResponse route_answer(McpRoute route);

// Origin absent, Host naming the loopback, the key presented as a bearer token (compared in constant time).
bool request_allowed(const HeaderList& headers, std::string_view key);

McpHttpResponse body_too_large_answer();
McpHttpResponse body_unreadable_answer(std::string_view reason);

// POST /mcp with its whole body read: checks, parses and dispatches; done runs once (not at all when
// the client went away first).
void answer_mcp_post(const std::shared_ptr<McpShared>& shared, const std::string& key, const HeaderList& headers,
                     std::string body, std::function<void(McpHttpResponse)> done,
                     std::shared_ptr<AbandonSignal> abandon = nullptr);

}  // namespace tessaron
