#include "lib/loopback_peer.h"

#include <arpa/inet.h>
#include <strings.h>

#include <charconv>
#include <cstring>
#include <fstream>
#include <sstream>

namespace tessaron {

namespace {

constexpr std::array<std::uint8_t, 12> kMappedPrefix = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0xff, 0xff};

std::optional<std::uint32_t> hex_word(std::string_view text) {
  std::uint32_t value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, 16);
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

// "0100007F:1F90" (IPv4) or 32 hex digits and a port (IPv6): each 32-bit word is written as the
// number the kernel holds in its own byte order.
std::optional<TcpEndpoint> table_endpoint(std::string_view text) {
  const auto colon = text.find(':');
  if (colon == std::string_view::npos) return std::nullopt;
  const std::string_view address = text.substr(0, colon);
  const auto port = hex_word(text.substr(colon + 1));
  if (!port || *port > 0xffff || (address.size() != 8 && address.size() != 32)) return std::nullopt;
  TcpEndpoint endpoint;
  endpoint.port = static_cast<std::uint16_t>(*port);
  std::uint8_t* out = endpoint.address.data();
  if (address.size() == 8) {
    std::memcpy(out, kMappedPrefix.data(), kMappedPrefix.size());
    out += kMappedPrefix.size();
  }
  for (std::size_t at = 0; at < address.size(); at += 8) {
    const auto word = hex_word(address.substr(at, 8));
    if (!word) return std::nullopt;
    std::memcpy(out, &*word, 4);
    out += 4;
  }
  return endpoint;
}

std::string read_table(const char* path) {
  std::ifstream in(path);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

std::string endpoint_text(const char* ip, int port) {
  const std::string_view address(ip ? ip : "");
  const bool v6 = address.find(':') != std::string_view::npos;
  return (v6 ? "[" + std::string(address) + "]" : std::string(address)) + ":" + std::to_string(port);
}

int check_peer(void* user, char* server_ip, char* client_ip, int server_port, int client_port) {
  auto& guard = *static_cast<LoopbackPeerGuard*>(user);
  const char* scheme = nullptr;
  if (curl_easy_getinfo(guard.curl, CURLINFO_SCHEME, &scheme) == CURLE_OK && scheme && ::strcasecmp(scheme, "http") != 0) {
    return CURL_PREREQFUNC_OK;
  }
  const auto server = tcp_endpoint(server_ip ? server_ip : "", static_cast<std::uint16_t>(server_port));
  const auto client = tcp_endpoint(client_ip ? client_ip : "", static_cast<std::uint16_t>(client_port));
  const std::string where = endpoint_text(server_ip, server_port);
  if (!server || !client || !is_loopback_endpoint(*server)) {
    guard.refusal = "plain http goes to this computer only, not to " + where;
  } else if (!loopback_server_owned_by(*server, *client, guard.owner)) {
    guard.refusal = "the program listening at " + where + " belongs to another user";
  } else {
    return CURL_PREREQFUNC_OK;
  }
  return CURL_PREREQFUNC_ABORT;
}

}  // namespace

std::optional<TcpEndpoint> tcp_endpoint(std::string_view ip, std::uint16_t port) {
  const std::string text(ip);
  TcpEndpoint endpoint;
  endpoint.port = port;
  in_addr v4{};
  if (inet_pton(AF_INET, text.c_str(), &v4) == 1) {
    std::memcpy(endpoint.address.data(), kMappedPrefix.data(), kMappedPrefix.size());
    std::memcpy(endpoint.address.data() + kMappedPrefix.size(), &v4, 4);
    return endpoint;
  }
  if (inet_pton(AF_INET6, text.c_str(), endpoint.address.data()) == 1) return endpoint;
  return std::nullopt;
}

bool is_loopback_endpoint(const TcpEndpoint& endpoint) {
  const auto& a = endpoint.address;
  if (std::memcmp(a.data(), kMappedPrefix.data(), kMappedPrefix.size()) == 0) return a[12] == 127;
  static constexpr std::array<std::uint8_t, 16> kV6Loopback = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1};
  return a == kV6Loopback;
}

std::vector<TcpSocketRow> parse_tcp_table(std::string_view text) {
  std::vector<TcpSocketRow> rows;
  while (!text.empty()) {
    const auto end = text.find('\n');
    std::istringstream line(std::string(text.substr(0, end)));
    text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
    // sl local remote st tx:rx tr:when retransmits uid ...
    std::string slot, local, remote, state, queues, timer, retransmits;
    long long uid = -1;
    if (!(line >> slot >> local >> remote >> state >> queues >> timer >> retransmits >> uid) || uid < 0) continue;
    const auto local_endpoint = table_endpoint(local);
    const auto remote_endpoint = table_endpoint(remote);
    if (!local_endpoint || !remote_endpoint) continue;
    rows.push_back(TcpSocketRow{*local_endpoint, *remote_endpoint, static_cast<uid_t>(uid)});
  }
  return rows;
}

std::optional<uid_t> server_socket_owner(const std::vector<TcpSocketRow>& rows, const TcpEndpoint& server,
                                         const TcpEndpoint& client) {
  std::optional<uid_t> owner;
  for (const auto& row : rows) {
    if (row.local != server || row.remote != client) continue;
    if (owner && *owner != row.uid) return std::nullopt;
    owner = row.uid;
  }
  return owner;
}

bool loopback_server_owned_by(const TcpEndpoint& server, const TcpEndpoint& client, uid_t uid) {
  auto rows = parse_tcp_table(read_table("/proc/net/tcp"));
  auto v6 = parse_tcp_table(read_table("/proc/net/tcp6"));
  rows.insert(rows.end(), v6.begin(), v6.end());
  const auto owner = server_socket_owner(rows, server, client);
  return owner && *owner == uid;
}

void guard_loopback_peer(CURL* curl, std::string_view url, LoopbackPeerGuard& guard) {
  guard.curl = curl;
  guard.refusal.reset();
  if (url.size() >= 5 && ::strncasecmp(url.data(), "http:", 5) == 0) curl_easy_setopt(curl, CURLOPT_NOPROXY, "*");
  curl_easy_setopt(curl, CURLOPT_PREREQFUNCTION, &check_peer);
  curl_easy_setopt(curl, CURLOPT_PREREQDATA, &guard);
}

}  // namespace tessaron
