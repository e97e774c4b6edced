// Who owns a TCP socket on this computer. The kernel's socket diagnostics (netlink sock_diag) are
// asked about the one connection by its exact address pair, so the answer costs the same however
// many connections other users open.
#pragma once

#include <sys/socket.h>
#include <sys/types.h>

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

namespace tessaron {

// An IPv4 address is held in its IPv4-mapped IPv6 form, so both families compare alike.
struct TcpEndpoint {
  std::array<std::uint8_t, 16> address{};
  std::uint16_t port = 0;
  bool operator==(const TcpEndpoint&) const = default;
};

// A literal IPv4 or IPv6 address and a port; none when the text is no address.
std::optional<TcpEndpoint> tcp_endpoint(std::string_view ip, std::uint16_t port);
// An AF_INET or AF_INET6 socket address; none for any other family.
std::optional<TcpEndpoint> tcp_endpoint(const sockaddr_storage& address);

bool is_loopback_endpoint(const TcpEndpoint& endpoint);

// The owner of the TCP socket whose own address is `local` and whose peer is `remote`, from one
// question to the kernel. None when it knows no such live connection or cannot be asked.
std::optional<uid_t> tcp_socket_owner(const TcpEndpoint& local, const TcpEndpoint& remote);

// For a client that has just connected: the owner of the server's end. The kernel may finish that
// end a moment after connect() returns (before then it names no owner); it is asked again for up to
// about 200 ms meanwhile.
std::optional<uid_t> established_server_owner(const TcpEndpoint& server, const TcpEndpoint& client);

// The owner of the other end of an accepted (or connected) TCP socket.
std::optional<uid_t> peer_socket_owner(int fd);

// Whether the other end of this connection belongs to the user this process runs as.
bool peer_is_this_user(int fd);

}  // namespace tessaron
