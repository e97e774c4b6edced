/*
 * Decides how to answer one HTTP request from its method, target, headers and body, so that HTTP/1
 * and HTTP/2 connections can share the same rules. A connection asks route_of first and answers
 * anything but Post from route_answer. A Post has its head checked by request_allowed, and once
 * the whole body is in, answer_mcp_post checks the headers again, parses the body and passes the
 * value to the RPC dispatcher. Nothing is kept between requests; the response comes back through
 * the done callback.
 */
#include "mcp/mcp_http.h"

#include <openssl/crypto.h>
#include <strings.h>

#include "lib/bounded_json.h"

namespace tessaron {

namespace {

// Tab and bytes 32 to 126 pass. An empty text passes as well, so callers that need content must
// test for it themselves.
bool visible_ascii(std::string_view text) {
  for (const char c : text) {
    const auto b = static_cast<unsigned char>(c);
    if (!(b == '\t' || (b >= 32 && b <= 126))) return false;
  }
  return true;
}

// The value of a header that must appear once; none when it is missing or repeated.
std::optional<std::string_view> single_header(const HeaderList& headers, std::string_view name) {
  std::optional<std::string_view> found;
  for (const auto& [key, value] : headers) {
    // The sizes must match before strncasecmp runs, since it compares only name.size() characters:
    // without that test "Hostname" would count as "host".
    if (key.size() != name.size() || strncasecmp(key.data(), name.data(), name.size()) != 0) continue;
    if (found) return std::nullopt;
    found = value;
  }
  return found;
}

bool has_header(const HeaderList& headers, std::string_view name) {
  for (const auto& [key, value] : headers) {
    if (key.size() == name.size() && strncasecmp(key.data(), name.data(), name.size()) == 0) return true;
  }
  return false;
}

bool host_is_loopback(const HeaderList& headers) {
  const auto host = single_header(headers, "host");
  if (!host || !visible_ascii(*host)) return false;
  // Cuts off the port, so "localhost:8123" becomes "localhost"; without a colon, find gives npos
  // and the whole text stays. The comparison below is case-sensitive, and "[::1]" is cut to "["
  // and refused.
  const std::string_view name = host->substr(0, host->find(':'));
  return name == "127.0.0.1" || name == "localhost";
}

bool key_matches(const HeaderList& headers, std::string_view key) {
  const auto value = single_header(headers, "authorization");
  if (!value || !visible_ascii(*value) || value->size() < 7 || !value->starts_with("Bearer ")) return false;
  std::string_view presented = value->substr(7);
  while (!presented.empty() && (presented.front() == ' ' || presented.front() == '\t')) presented.remove_prefix(1);
  while (!presented.empty() && (presented.back() == ' ' || presented.back() == '\t')) presented.remove_suffix(1);
  // An empty key would let anyone in; a running endpoint always has a real one.
  if (key.empty() || presented.size() != key.size()) return false;
  // The sizes were found equal above, so this reads inside both buffers, and its duration does not
  // depend on where the first difference lies.
  return CRYPTO_memcmp(presented.data(), key.data(), key.size()) == 0;
}

McpHttpResponse json_answer(unsigned status, const nlohmann::json& value) {
  return McpHttpResponse{status, "application/json", json_text(value), {}};
}

}  // namespace

McpRoute route_of(std::string_view method, std::string_view target) {
  // The query plays no part in routing: "/mcp?x=1" is cut to "/mcp" and matches, while "/mcp/"
  // does not.
  const std::string_view path = target.substr(0, target.find('?'));
  if (path != "/mcp") return McpRoute::NotFound;
  if (method == "POST") return McpRoute::Post;
  if (method == "GET" || method == "HEAD" || method == "DELETE") return McpRoute::NotAllowed;
  return McpRoute::OtherMethod;
}

McpHttpResponse route_answer(McpRoute route) {
  switch (route) {
    case McpRoute::NotAllowed: return McpHttpResponse{405, "", "", {}};
    case McpRoute::OtherMethod: return McpHttpResponse{405, "", "", {{"Allow", kAllowHeader}}};
    default: return McpHttpResponse{404, "", "", {}};
  }
}

bool request_allowed(const HeaderList& headers, std::string_view key) {
  if (has_header(headers, "origin")) return false;
  // Both checks run every time, so the answer's timing says nothing about which one failed.
  const bool host_ok = host_is_loopback(headers);
  const bool key_ok = key_matches(headers, key);
  return host_ok && key_ok;
}

McpHttpResponse body_too_large_answer() {
  return McpHttpResponse{413, "text/plain; charset=utf-8", "Failed to buffer the request body: length limit exceeded", {}};
}

McpHttpResponse body_unreadable_answer(std::string_view reason) {
  return McpHttpResponse{400, "text/plain; charset=utf-8", "Failed to buffer the request body: " + std::string(reason), {}};
}

void answer_mcp_post(const std::shared_ptr<McpShared>& shared, const std::string& key, const HeaderList& headers,
                     std::string body, std::function<void(McpHttpResponse)> done,
                     std::shared_ptr<AbandonSignal> abandon) {
  // The connections drop the body of a request that fails this check, so it has to be refused
  // here, before an empty body reaches the parser and turns into a 400.
  if (!request_allowed(headers, key)) return done(McpHttpResponse{401, "", "", {}});
  auto parsed = parse_bounded_json(body);
  if (!parsed.value) return done(json_answer(400, parse_error_reply(nullptr)));
  handle_rpc_value(
      shared, std::move(*parsed.value),
      [done = std::move(done)](std::optional<nlohmann::json> reply) {
        // No reply means there was nothing to answer, such as a message without an id. JSON-RPC
        // errors are replies too and travel with status 200.
        if (!reply) return done(McpHttpResponse{202, "", "", {}});
        done(json_answer(200, *reply));
      },
      std::move(abandon));
}

}  // namespace tessaron
