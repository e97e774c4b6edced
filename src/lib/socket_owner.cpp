/*
 * Finds the user id behind one end of a TCP connection by asking the kernel over a netlink socket.
 * Socket addresses and literals first become one 16-byte endpoint form; ask_kernel turns a pair of
 * them into a request and accepts a reply only if it names the same pair, and owner_of then drops
 * the states that carry no usable owner. The public lookups differ on a half-open connection: one
 * gives up, the other asks again. The order of the pair matters: the first endpoint belongs to the
 * socket whose owner is wanted.
 */
#include "lib/socket_owner.h"

#include <arpa/inet.h>
#include <linux/inet_diag.h>
#include <linux/netlink.h>
#include <linux/sock_diag.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/time.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstring>
#include <string>
#include <thread>

namespace tessaron {

namespace {

constexpr std::array<std::uint8_t, 12> kMappedPrefix = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0xff, 0xff};

bool is_mapped_v4(const TcpEndpoint& endpoint) {
  return std::memcmp(endpoint.address.data(), kMappedPrefix.data(), kMappedPrefix.size()) == 0;
}

// The diagnostics' address words for one endpoint of the given family.
void put_address(__be32 (&words)[4], const TcpEndpoint& endpoint, int family) {
  // An IPv4 address fills just the first word, so the others are cleared beforehand. The bytes are
  // already in network order and are copied unswapped.
  std::memset(words, 0, sizeof words);
  if (family == AF_INET) std::memcpy(words, endpoint.address.data() + kMappedPrefix.size(), 4);
  else std::memcpy(words, endpoint.address.data(), 16);
}

TcpEndpoint endpoint_from(const __be32 (&words)[4], __be16 port, int family) {
  TcpEndpoint endpoint;
  endpoint.port = ntohs(port);
  if (family == AF_INET) {
    std::memcpy(endpoint.address.data(), kMappedPrefix.data(), kMappedPrefix.size());
    std::memcpy(endpoint.address.data() + kMappedPrefix.size(), words, 4);
  } else {
    std::memcpy(endpoint.address.data(), words, 16);
  }
  return endpoint;
}

struct Descriptor {
  int fd;
  ~Descriptor() {
    if (fd >= 0) ::close(fd);
  }
};

// ask_kernel fills this before it compares the addresses, so the contents count only along with
// Found or Listening.
struct SocketState {
  std::uint8_t state = 0;
  uid_t uid = 0;
};

// Found: the connection itself. Listening: no such connection, but a listener on the local address
// (the server's end of a connection whose handshake the kernel finishes from a cookie).
enum class Asked { Found, Listening, Unknown, Failed };

// One sock_diag request for the connection local -> remote. The kernel answers an exact lookup,
// which may fall back to a listener on the local address: only a reply naming both ends counts.
Asked ask_kernel(const TcpEndpoint& local, const TcpEndpoint& remote, SocketState& out) {
  static std::atomic<std::uint32_t> sequence{1};
  const int family = is_mapped_v4(local) && is_mapped_v4(remote) ? AF_INET : AF_INET6;
  Descriptor channel{::socket(AF_NETLINK, SOCK_DGRAM | SOCK_CLOEXEC, NETLINK_SOCK_DIAG)};
  if (channel.fd < 0) return Asked::Failed;
  // The kernel answers within the send; a bound keeps a broken netlink from holding the caller.
  const timeval limit{1, 0};
  ::setsockopt(channel.fd, SOL_SOCKET, SO_RCVTIMEO, &limit, sizeof limit);

  struct {
    nlmsghdr header;
    inet_diag_req_v2 request;
  } message{};
  // Threads share the counter, so each request gets its own number and the reply loop can skip
  // messages that do not answer it.
  const std::uint32_t seq = sequence.fetch_add(1);
  message.header.nlmsg_len = sizeof message;
  message.header.nlmsg_type = SOCK_DIAG_BY_FAMILY;
  message.header.nlmsg_flags = NLM_F_REQUEST;
  message.header.nlmsg_seq = seq;
  message.request.sdiag_family = static_cast<std::uint8_t>(family);
  message.request.sdiag_protocol = IPPROTO_TCP;
  message.request.idiag_states = ~0u;
  message.request.id.idiag_sport = htons(local.port);
  message.request.id.idiag_dport = htons(remote.port);
  put_address(message.request.id.idiag_src, local, family);
  put_address(message.request.id.idiag_dst, remote, family);
  message.request.id.idiag_cookie[0] = INET_DIAG_NOCOOKIE;
  message.request.id.idiag_cookie[1] = INET_DIAG_NOCOOKIE;
  sockaddr_nl kernel{};
  kernel.nl_family = AF_NETLINK;
  if (::sendto(channel.fd, &message, sizeof message, 0, reinterpret_cast<sockaddr*>(&kernel), sizeof kernel) !=
      static_cast<ssize_t>(sizeof message))
    return Asked::Failed;

  alignas(nlmsghdr) char reply[8192];
  for (;;) {
    const ssize_t got = ::recv(channel.fd, reply, sizeof reply, 0);
    if (got < 0 && errno == EINTR) continue;
    if (got <= 0) return Asked::Failed;
    int left = static_cast<int>(got);
    for (auto* header = reinterpret_cast<nlmsghdr*>(reply); NLMSG_OK(header, left); header = NLMSG_NEXT(header, left)) {
      if (header->nlmsg_seq != seq) continue;
      // The kernel reports a pair it cannot find as an error message, so this stands for "no such
      // connection" rather than for a question that failed.
      if (header->nlmsg_type == NLMSG_ERROR || header->nlmsg_type == NLMSG_DONE) return Asked::Unknown;
      if (header->nlmsg_type != SOCK_DIAG_BY_FAMILY || header->nlmsg_len < NLMSG_LENGTH(sizeof(inet_diag_msg)))
        return Asked::Failed;
      const auto* found = static_cast<const inet_diag_msg*>(NLMSG_DATA(header));
      // The reply's own family decides how its address is read: an IPv6 socket that carries IPv4
      // traffic may answer an IPv4 question, and its mapped address still compares equal.
      const int found_family = found->idiag_family;
      if (found_family != AF_INET && found_family != AF_INET6) return Asked::Failed;
      out.state = found->idiag_state;
      out.uid = found->idiag_uid;
      if (endpoint_from(found->id.idiag_src, found->id.idiag_sport, found_family) != local) return Asked::Unknown;
      if (endpoint_from(found->id.idiag_dst, found->id.idiag_dport, found_family) == remote) return Asked::Found;
      return found->idiag_state == TCP_LISTEN ? Asked::Listening : Asked::Unknown;
    }
  }
}

// A connection whose server's end is half-open reports no owner yet; a closing one (time-wait) has
// none any more.
std::optional<uid_t> owner_of(const SocketState& found) {
  if (found.state == TCP_SYN_RECV || found.state == TCP_TIME_WAIT || found.state == TCP_LISTEN) return std::nullopt;
  return found.uid;
}

constexpr int kHalfOpenTries = 200;
constexpr std::chrono::milliseconds kHalfOpenPause{1};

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

std::optional<TcpEndpoint> tcp_endpoint(const sockaddr_storage& address) {
  TcpEndpoint endpoint;
  if (address.ss_family == AF_INET) {
    const auto& v4 = reinterpret_cast<const sockaddr_in&>(address);
    std::memcpy(endpoint.address.data(), kMappedPrefix.data(), kMappedPrefix.size());
    std::memcpy(endpoint.address.data() + kMappedPrefix.size(), &v4.sin_addr, 4);
    endpoint.port = ntohs(v4.sin_port);
    return endpoint;
  }
  if (address.ss_family == AF_INET6) {
    const auto& v6 = reinterpret_cast<const sockaddr_in6&>(address);
    std::memcpy(endpoint.address.data(), &v6.sin6_addr, 16);
    endpoint.port = ntohs(v6.sin6_port);
    return endpoint;
  }
  return std::nullopt;
}

bool is_loopback_endpoint(const TcpEndpoint& endpoint) {
  const auto& a = endpoint.address;
  if (is_mapped_v4(endpoint)) return a[12] == 127;
  static constexpr std::array<std::uint8_t, 16> kV6Loopback = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1};
  return a == kV6Loopback;
}

// Asks once, without a retry: a half-open connection or a mere listener gives none.
std::optional<uid_t> tcp_socket_owner(const TcpEndpoint& local, const TcpEndpoint& remote) {
  SocketState found;
  if (ask_kernel(local, remote, found) != Asked::Found) return std::nullopt;
  return owner_of(found);
}

// Each half-open answer costs a pause of 1 ms, 200 at most, plus the time of the questions. Any
// other answer ends the loop at once: with the owner for a live connection, with none for
// time-wait or a lookup that is unknown or failed.
std::optional<uid_t> established_server_owner(const TcpEndpoint& server, const TcpEndpoint& client) {
  for (int attempt = 0; attempt < kHalfOpenTries; ++attempt) {
    SocketState found;
    const auto asked = ask_kernel(server, client, found);
    const bool half_open = (asked == Asked::Found && found.state == TCP_SYN_RECV) || asked == Asked::Listening;
    if (!half_open) return asked == Asked::Found ? owner_of(found) : std::nullopt;
    std::this_thread::sleep_for(kHalfOpenPause);
  }
  return std::nullopt;
}

std::optional<uid_t> peer_socket_owner(int fd) {
  sockaddr_storage mine{}, theirs{};
  socklen_t mine_length = sizeof mine, theirs_length = sizeof theirs;
  if (::getsockname(fd, reinterpret_cast<sockaddr*>(&mine), &mine_length) != 0 ||
      ::getpeername(fd, reinterpret_cast<sockaddr*>(&theirs), &theirs_length) != 0)
    return std::nullopt;
  const auto local = tcp_endpoint(mine);
  const auto remote = tcp_endpoint(theirs);
  if (!local || !remote) return std::nullopt;
  // The other end's socket has the addresses the other way round.
  return tcp_socket_owner(*remote, *local);
}

// An owner that cannot be found counts as someone else, so false also covers a failed lookup and a
// socket that is neither IPv4 nor IPv6.
bool peer_is_this_user(int fd) {
  const auto owner = peer_socket_owner(fd);
  return owner && *owner == ::geteuid();
}

}  // namespace tessaron
