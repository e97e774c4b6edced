// Who serves a TCP connection on this computer: a secret goes over the loopback only to a server
// run by the same user. The kernel's socket tables (/proc/net/tcp and tcp6) name the owner of the
// server's end of a connection: the owner of the listener that took it, before and after accept.
#pragma once

#include <sys/types.h>

#include <curl/curl.h>

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tessaron {

// An IPv4 address is held in its IPv4-mapped IPv6 form, so both tables compare alike.
struct TcpEndpoint {
  std::array<std::uint8_t, 16> address{};
  std::uint16_t port = 0;
  bool operator==(const TcpEndpoint&) const = default;
};

// A literal IPv4 or IPv6 address and a port; none when the text is no address.
std::optional<TcpEndpoint> tcp_endpoint(std::string_view ip, std::uint16_t port);

bool is_loopback_endpoint(const TcpEndpoint& endpoint);

// One row of a kernel socket table.
struct TcpSocketRow {
  TcpEndpoint local;
  TcpEndpoint remote;
  uid_t uid = 0;
};

// The rows of /proc/net/tcp or /proc/net/tcp6 text; lines that do not read are skipped.
std::vector<TcpSocketRow> parse_tcp_table(std::string_view text);

// The owner of the server's end of the connection from client to server; none when no row names it
// or the rows disagree.
std::optional<uid_t> server_socket_owner(const std::vector<TcpSocketRow>& rows, const TcpEndpoint& server,
                                         const TcpEndpoint& client);

// Whether the server's end of this loopback connection, as the kernel's tables tell now, belongs to uid.
bool loopback_server_owned_by(const TcpEndpoint& server, const TcpEndpoint& client, uid_t uid);

// For one exchange: before a byte of a plain-http request goes out on a connection (new or reused),
// the server must be on the loopback with its socket owned by `owner`; otherwise the exchange stops
// and `refusal` says why. https is left to the certificate check.
struct LoopbackPeerGuard {
  uid_t owner;
  std::optional<std::string> refusal;
  CURL* curl = nullptr;  // set by guard_loopback_peer
};

// Proxies are turned off for a plain-http url, so the connection checked is the one to the server itself.
void guard_loopback_peer(CURL* curl, std::string_view url, LoopbackPeerGuard& guard);

}  // namespace tessaron
