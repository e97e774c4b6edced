// Secrets over the loopback go only to a server of this same user: reading the kernel's socket
// tables, and the HTTP exchanges that rely on it.
#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include "foreign_listener.h"
#include "lib/http_transfer.h"
#include "lib/loopback_peer.h"
#include "remote_peer.h"

namespace tessaron {
namespace {

using testing::ForeignListener;
using testing::Peer;
using testing::PeerAnswer;

TcpEndpoint endpoint(const char* ip, std::uint16_t port) { return tcp_endpoint(ip, port).value(); }

TEST(LoopbackPeer, FindsTheOwnerOfTheServersEndInEitherTable) {
  // The editor on 127.0.0.1:8080 (uid 1000) serving a client at port 40000; another user's program
  // (uid 1001) on [::]:9090 that took a connection from port 40001 through the IPv4-mapped form.
  const std::string tcp =
      "  sl  local_address rem_address   st tx_queue rx_queue tr tm->when retrnsmt   uid  timeout inode\n"
      "   0: 0100007F:1F90 00000000:0000 0A 00000000:00000000 00:00000000 00000000  1000        0 5001 1 0 100 0 0 10 0\n"
      "   1: 0100007F:9C40 0100007F:1F90 01 00000000:00000000 00:00000000 00000000  1000        0 5002 1 0 20 4 30 10 -1\n"
      "   2: 0100007F:1F90 0100007F:9C40 01 00000000:00000000 00:00000000 00000000  1000        0 5003 1 0 20 4 30 10 -1\n"
      "   3: 0100007F:9C41 0100007F:2382 01 00000000:00000000 00:00000000 00000000  1000        0 5004 1 0 20 4 30 10 -1\n"
      "   4: garbage\n";
  const std::string tcp6 =
      "  sl  local_address                         remote_address                        st tx_queue rx_queue tr tm->when retrnsmt   uid  timeout inode\n"
      "   0: 00000000000000000000000000000000:2382 00000000000000000000000000000000:0000 0A 00000000:00000000 00:00000000 00000000  1001        0 6001 1 0 100 0 0 10 0\n"
      "   1: 0000000000000000FFFF00000100007F:2382 0000000000000000FFFF00000100007F:9C41 01 00000000:00000000 00:00000000 00000000  1001        0 0 1 0 20 0 0 10 -1\n"
      "   2: 00000000000000000000000001000000:0050 00000000000000000000000001000000:A000 01 00000000:00000000 00:00000000 00000000  1002        0 6002 1 0 20 0 0 10 -1\n";
  auto rows = parse_tcp_table(tcp);
  const auto v6 = parse_tcp_table(tcp6);
  EXPECT_EQ(rows.size(), 4u) << "the heading and a broken line are skipped";
  rows.insert(rows.end(), v6.begin(), v6.end());

  struct Case {
    TcpEndpoint server, client;
    std::optional<uid_t> owner;
  };
  const Case cases[] = {
      {endpoint("127.0.0.1", 8080), endpoint("127.0.0.1", 40000), 1000},
      {endpoint("127.0.0.1", 9090), endpoint("127.0.0.1", 40001), 1001},
      {endpoint("::1", 80), endpoint("::1", 40960), 1002},
      {endpoint("127.0.0.1", 8080), endpoint("127.0.0.1", 40002), std::nullopt},  // no such connection
      {endpoint("127.0.0.1", 40000), endpoint("127.0.0.1", 8080), 1000},          // the client's own end
  };
  for (const auto& c : cases) EXPECT_EQ(server_socket_owner(rows, c.server, c.client), c.owner);

  // Two rows for one connection that disagree name no owner.
  rows.push_back(TcpSocketRow{endpoint("127.0.0.1", 8080), endpoint("127.0.0.1", 40000), 1001});
  EXPECT_EQ(server_socket_owner(rows, endpoint("127.0.0.1", 8080), endpoint("127.0.0.1", 40000)), std::nullopt);
}

TEST(LoopbackPeer, AConnectionToOurOwnListenerIsOursAndNoOtherUsers) {
  const int listener = ::socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t length = sizeof address;
  ASSERT_EQ(::bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
  ASSERT_EQ(::listen(listener, 4), 0);
  ::getsockname(listener, reinterpret_cast<sockaddr*>(&address), &length);
  const int client = ::socket(AF_INET, SOCK_STREAM, 0);
  ASSERT_EQ(::connect(client, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
  sockaddr_in local{};
  length = sizeof local;
  ::getsockname(client, reinterpret_cast<sockaddr*>(&local), &length);
  const auto server_end = endpoint("127.0.0.1", ntohs(address.sin_port));
  const auto client_end = endpoint("127.0.0.1", ntohs(local.sin_port));
  // Not yet accepted, then accepted: the kernel names the listener's owner either way.
  EXPECT_TRUE(loopback_server_owned_by(server_end, client_end, ::geteuid()));
  const int accepted = ::accept(listener, nullptr, nullptr);
  EXPECT_TRUE(loopback_server_owned_by(server_end, client_end, ::geteuid()));
  EXPECT_FALSE(loopback_server_owned_by(server_end, client_end, ::geteuid() + 1));
  EXPECT_FALSE(loopback_server_owned_by(server_end, endpoint("127.0.0.1", 1), ::geteuid())) << "no such connection";
  for (const int fd : {accepted, client, listener}) ::close(fd);
}

HttpOutcome get_with_secret(const std::string& url) {
  HttpTransferRequest request;
  request.url = url;
  request.headers = {"Authorization: Bearer secret-token"};
  request.timeout_ms = 20'000;
  return perform_http_transfer(request, HttpConnectionSettings{}, HttpReceiver{});
}

TEST(LoopbackPeer, PlainHttpSendsNothingToAnotherUsersListener) {
  ForeignListener foreign;
  if (!foreign.running()) GTEST_SKIP() << "another user's listener needs root";
  const auto outcome = get_with_secret("http://127.0.0.1:" + std::to_string(foreign.port()) + "/auth/me");
  ASSERT_TRUE(outcome.failure);
  EXPECT_EQ(outcome.failure->message, "the program listening at 127.0.0.1:" + std::to_string(foreign.port()) +
                                          " belongs to another user; nothing was sent");
  // A request that carries no secret may reach it (a local model run by a service account).
  HttpTransferRequest open_request;
  open_request.url = "http://127.0.0.1:" + std::to_string(foreign.port()) + "/v1/chat";
  open_request.timeout_ms = 20'000;
  open_request.carries_secret = false;
  perform_http_transfer(open_request, HttpConnectionSettings{}, HttpReceiver{});
  const std::string received = foreign.received();
  EXPECT_NE(received.find("GET /v1/chat"), std::string::npos) << received;
  EXPECT_EQ(received.find("secret-token"), std::string::npos) << received;

  // A server of this user gets the request as before.
  Peer own([](const testing::PeerRequest&) { return PeerAnswer{200, "{}"}; });
  const auto answered = get_with_secret(own.url("/auth/me"));
  EXPECT_FALSE(answered.failure);
  EXPECT_EQ(answered.status, 200);
  ASSERT_EQ(own.requests().size(), 1u);
  EXPECT_EQ(own.requests()[0].header("authorization"), "Bearer secret-token");
}

}  // namespace
}  // namespace tessaron
