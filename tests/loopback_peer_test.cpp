// The loopback belongs to this user: secrets go only to a server of this same user, and the editor's
// listeners serve only this user's connections. The kernel's word on who owns a socket, and what
// relies on it.
#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <set>
#include <thread>

#include "foreign_listener.h"
#include "lib/http_transfer.h"
#include "lib/loopback_acceptor.h"
#include "lib/loopback_peer.h"
#include "mcp/mcp_server.h"
#include "oauth/callback_listener.h"
#include "remote_peer.h"
#include "test_support.h"

// POSIX leaves this declaration to the program; it hands our environment to the spawned child
// below.
extern char** environ;

namespace tessaron {
namespace {

using testing::ForeignListener;
using testing::Peer;
using testing::PeerAnswer;

TcpEndpoint endpoint(const char* ip, std::uint16_t port) { return tcp_endpoint(ip, port).value(); }

TEST(LoopbackPeer, TheKernelNamesTheOwnerOfEitherEndOfOneConnection) {
  struct Family {
    int domain;
    const char* ip;
  };
  for (const auto& family : {Family{AF_INET, "127.0.0.1"}, Family{AF_INET6, "::1"}}) {
    SCOPED_TRACE(family.ip);
    // Large enough for either family; `v4` and `v6` are two views of this one buffer, and only the
    // one matching the family is used.
    sockaddr_storage address{};
    socklen_t length = sizeof address;
    auto* v4 = reinterpret_cast<sockaddr_in*>(&address);
    auto* v6 = reinterpret_cast<sockaddr_in6*>(&address);
    address.ss_family = static_cast<sa_family_t>(family.domain);
    if (family.domain == AF_INET) v4->sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    else v6->sin6_addr = in6addr_loopback;
    const int listener = ::socket(family.domain, SOCK_STREAM | SOCK_CLOEXEC, 0);
    // The port is left at zero, so the kernel picks a free one and getsockname reads it back.
    ASSERT_EQ(::bind(listener, reinterpret_cast<sockaddr*>(&address), family.domain == AF_INET ? sizeof *v4 : sizeof *v6), 0);
    ASSERT_EQ(::listen(listener, 4), 0);
    ::getsockname(listener, reinterpret_cast<sockaddr*>(&address), &length);
    const int client = ::socket(family.domain, SOCK_STREAM | SOCK_CLOEXEC, 0);
    // Succeeds before any accept: the kernel completes the handshake and queues the connection in
    // the listener's backlog.
    ASSERT_EQ(::connect(client, reinterpret_cast<sockaddr*>(&address), length), 0);
    sockaddr_storage local{};
    // getsockname reads the length as the buffer's capacity and overwrites it with the size used,
    // so it is set anew.
    length = sizeof local;
    ::getsockname(client, reinterpret_cast<sockaddr*>(&local), &length);
    const auto server_end = tcp_endpoint(address).value();
    const auto client_end = tcp_endpoint(local).value();
    // The server's end, before and after accept, and the client's end.
    EXPECT_EQ(tcp_socket_owner(server_end, client_end), ::geteuid());
    const int accepted = ::accept4(listener, nullptr, nullptr, SOCK_CLOEXEC);
    EXPECT_EQ(tcp_socket_owner(server_end, client_end), ::geteuid());
    // The first argument is the end whose owner is asked for, the second the other end of the same
    // connection; swapping them asks about the client.
    EXPECT_EQ(tcp_socket_owner(client_end, server_end), ::geteuid());
    EXPECT_EQ(peer_socket_owner(accepted), ::geteuid());
    EXPECT_TRUE(peer_is_this_user(accepted));
    // No such connection: the listener on the same address is not taken for it.
    auto elsewhere = client_end;
    // The client did not connect from port 1, so this pair of ends matches no connection although
    // the server's half is real.
    elsewhere.port = 1;
    EXPECT_EQ(tcp_socket_owner(server_end, elsewhere), std::nullopt);
    for (const int fd : {accepted, client, listener}) ::close(fd);
  }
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
  // Until this call the server's end of the connection has no descriptor in any process, so the
  // check above could not have relied on one.
  const int accepted = ::accept(listener, nullptr, nullptr);
  EXPECT_TRUE(loopback_server_owned_by(server_end, client_end, ::geteuid()));
  // The owner is compared with the user passed in, so any other number must be refused. An owner
  // that cannot be found is refused as well, as the next check shows.
  EXPECT_FALSE(loopback_server_owned_by(server_end, client_end, ::geteuid() + 1));
  EXPECT_FALSE(loopback_server_owned_by(server_end, endpoint("127.0.0.1", 1), ::geteuid())) << "no such connection";
  for (const int fd : {accepted, client, listener}) ::close(fd);
}

// Leaves carries_secret at its default, so the transfer is subject to the owner check; the request
// to the foreign listener that should get through turns the flag off.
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
  // Stops the test here if there is no failure, because the next line dereferences it.
  ASSERT_TRUE(outcome.failure);
  EXPECT_EQ(outcome.failure->message, "the program listening at 127.0.0.1:" + std::to_string(foreign.port()) +
                                          " belongs to another user; nothing was sent");
  // A request that carries no secret may reach it (a local model run by a service account).
  HttpTransferRequest open_request;
  open_request.url = "http://127.0.0.1:" + std::to_string(foreign.port()) + "/v1/chat";
  open_request.timeout_ms = 20'000;
  open_request.carries_secret = false;
  // The outcome is ignored: the foreign listener hangs up after the request head without
  // answering, so no valid reply can come.
  perform_http_transfer(open_request, HttpConnectionSettings{}, HttpReceiver{});
  // This kills the listener and then drains its pipe, so it must follow the last request to it.
  // The child writes what it read to the pipe before hanging up, so the bytes outlive it.
  const std::string received = foreign.received();
  // Finding the open request proves that the record works; without it, the missing secret below
  // could just mean that nothing was recorded.
  EXPECT_NE(received.find("GET /v1/chat"), std::string::npos) << received;
  EXPECT_EQ(received.find("secret-token"), std::string::npos) << received;

  // A server of this user gets the request as before.
  Peer own([](const testing::PeerRequest&) { return PeerAnswer{200, "{}"}; });
  const auto answered = get_with_secret(own.url("/auth/me"));
  EXPECT_FALSE(answered.failure);
  EXPECT_EQ(answered.status, 200);
  // Guards the index into the list below, and shows that the request was sent once.
  ASSERT_EQ(own.requests().size(), 1u);
  EXPECT_EQ(own.requests()[0].header("authorization"), "Bearer secret-token");
}

}  // namespace
}  // namespace tessaron

namespace tessaron {
namespace {

using testing::connect_loopback;
using testing::foreign_exchange;
using testing::TempDir;
using testing::write_file;

// Written to the endpoint's configuration and sent as the bearer token, so both sides have to use
// this one constant.
const std::string kKey(64, 'a');

// The counterpart of foreign_exchange for this user. It reads until the server closes, so a
// request that leaves the connection open would block it. A failed connect also gives an empty
// string, so callers should look for a non-empty answer.
std::string own_exchange(std::uint16_t port, const std::string& request) {
  const int fd = connect_loopback(port);
  if (fd < 0) return "";
  ::send(fd, request.data(), request.size(), MSG_NOSIGNAL);
  std::string out;
  char chunk[4096];
  for (ssize_t n; (n = ::recv(fd, chunk, sizeof chunk, 0)) > 0;) out.append(chunk, std::size_t(n));
  ::close(fd);
  return out;
}

// One of the editor's loopback listeners, running, with a request it answers.
struct RunningListener {
  std::uint16_t port = 0;
  std::string request;
  std::string answered;  // how the answer to this user begins
  // Has to be called before the last copy is destroyed: for the blocking loop the captures hold a
  // joinable std::thread, and destroying one of those terminates the process.
  std::function<void()> stop;
};

RunningListener mcp_endpoint(const std::filesystem::path& dir) {
  // The file is in place before the shared state is made from the same folder.
  write_file(dir / "mcp.json", "[true, 0, \"" + kKey + "\"]");
  auto shared = new_mcp_shared(dir);
  {
    // The lock is held just for the start; the block ends it before the port is read.
    std::lock_guard<std::mutex> lock(mcp_config_lock());
    EXPECT_TRUE(start_mcp_server(shared));
  }
  // Content-Length is computed from this body, and the request asks for Connection: close so that
  // own_exchange sees the end of the answer.
  const std::string body = R"({"jsonrpc":"2.0","id":1,"method":"initialize"})";
  // Sent with the key: another user who caught it is still not served.
  return {*shared->running_port(),
          "POST /mcp HTTP/1.1\r\nHost: 127.0.0.1\r\nAuthorization: Bearer " + kKey + "\r\nContent-Length: " +
              std::to_string(body.size()) + "\r\nConnection: close\r\n\r\n" + body,
          "HTTP/1.1 200", [shared] { stop_mcp_server(*shared); }};
}

RunningListener sign_in_callback(const std::filesystem::path&) {
  // Ownership moves from the bound listener's holder to a shared pointer, since both the waiting
  // task and this function use it.
  auto listener = std::shared_ptr<CallbackListener>(CallbackListener::bind().value().release());
  auto cancel = std::make_shared<CancelSignal>();
  // The future is wrapped in a shared pointer because std::function needs copyable captures and a
  // future can only be moved. It also has to be kept: destroying the last future of an async task
  // blocks until the task ends.
  auto waiting = std::make_shared<std::future<Result<CallbackOutcome>>>(std::async(std::launch::async, [listener, cancel] {
    return listener->wait("S1", cancel, CallbackPage{"Done", "Close me", "Failed", "Retry"});
  }));
  // The favicon request is not the awaited callback, so it gets a 404 and the wait goes on. That
  // is why stop fires the cancel signal first: get() would otherwise block with no callback to end
  // it.
  return {listener->port(), "GET /favicon.ico HTTP/1.1\r\n\r\n", "HTTP/1.1 404", [cancel, waiting] {
            cancel->fire();
            (void)waiting->get();
          }};
}

// The page's byte channel runs its accept loop on a thread of its own over a blocking listener.
RunningListener blocking_accept_loop(const std::filesystem::path&) {
  const int listener = open_loopback_listener(0, false, false);
  sockaddr_in address{};
  socklen_t length = sizeof address;
  ::getsockname(listener, reinterpret_cast<sockaddr*>(&address), &length);
  // Shared for the same reason as the future above: a std::thread cannot be copied into a
  // std::function.
  auto thread = std::make_shared<std::thread>([listener] {
    DescriptorReserve reserve;
    for (;;) {
      const auto step = accept_own_user(listener, reserve, 0);
      // The way out of the loop: once stop has shut the listener down, accepting fails for good.
      if (step.kind == AcceptStep::Kind::Broken) return;
      // A connection that was not served leaves nothing to answer, and one refused peer must not
      // end the loop for the next.
      if (step.kind != AcceptStep::Kind::Served) continue;
      // The request is read before the reply, since closing a TCP socket with unread input can
      // reset the connection and lose the answer.
      char chunk[4096];
      ::recv(step.fd, chunk, sizeof chunk, 0);
      const std::string reply = "HTTP/1.1 204 No Content\r\n\r\n";
      ::send(step.fd, reply.data(), reply.size(), MSG_NOSIGNAL);
      ::close(step.fd);
    }
  });
  // The order matters: shutdown wakes the thread blocked in accept, join waits until it no longer
  // uses the descriptor, and only then is the number released for reuse.
  return {ntohs(address.sin_port), "GET / HTTP/1.1\r\n\r\n", "HTTP/1.1 204", [listener, thread] {
            ::shutdown(listener, SHUT_RDWR);
            thread->join();
            ::close(listener);
          }};
}

struct ListenerKind {
  const char* name;
  RunningListener (*start)(const std::filesystem::path&);
};
// Both tests below walk this table, so a new kind of listener is covered by adding a row. The MCP
// endpoint stays first: the inheritance test uses running[0] as that endpoint.
const ListenerKind kListeners[] = {
    {"MCP endpoint", &mcp_endpoint}, {"sign-in callback", &sign_in_callback}, {"page byte channel", &blocking_accept_loop}};

TEST(LoopbackListeners, AnotherUsersConnectionIsClosedUnansweredWhileThisUsersIsServed) {
  if (::geteuid() != 0) GTEST_SKIP() << "another user's connections need root";
  for (const auto& kind : kListeners) {
    SCOPED_TRACE(kind.name);
    TempDir dir;
    auto listener = kind.start(dir.path());
    // The result is an optional, and one without a value does not equal an empty string. So a
    // child that could not connect fails the check instead of passing as "closed unanswered".
    EXPECT_EQ(foreign_exchange(listener.port, listener.request), "");
    // Same port and same request, so only the user differs; it also shows that the silence above
    // was not a dead listener. rfind from position 0 gives 0 exactly when the answer begins with
    // the expected text.
    EXPECT_EQ(own_exchange(listener.port, listener.request).rfind(listener.answered, 0), 0u);
    listener.stop();
  }
}

// The sockets of this process bound to one of the ports (listeners and the connections they took).
std::set<std::string> sockets_on(const std::set<std::uint16_t>& ports) {
  std::set<std::string> found;
  for (const auto& entry : std::filesystem::directory_iterator("/proc/self/fd")) {
    const int fd = std::stoi(entry.path().filename().string());
    struct stat st {};
    sockaddr_storage address{};
    socklen_t length = sizeof address;
    // An accepted connection has the listener's port as its local port and is counted; the
    // client's end has a port of its own and is not. The descriptor that reads this folder is
    // listed too, and drops out here as no socket.
    if (::fstat(fd, &st) != 0 || !S_ISSOCK(st.st_mode) ||
        ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length) != 0 || address.ss_family != AF_INET)
      continue;
    // Spelled the way /proc shows a socket's link. The inode names the same socket in any process,
    // while descriptor numbers could stand for something else in the child.
    if (ports.count(ntohs(reinterpret_cast<sockaddr_in&>(address).sin_port)))
      found.insert("socket:[" + std::to_string(st.st_ino) + "]");
  }
  return found;
}

TEST(LoopbackListeners, AStartedProgramInheritsNoListenerNorConnection) {
  TempDir dir;
  std::vector<RunningListener> running;
  std::set<std::uint16_t> ports;
  std::vector<int> clients;
  for (const auto& kind : kListeners) {
    std::filesystem::create_directory(dir / kind.name);
    running.push_back(kind.start(dir / kind.name));
    ports.insert(running.back().port);
  }
  // The MCP endpoint holds its connections open: one accepted connection is among what is checked.
  clients.push_back(connect_loopback(running[0].port));
  // The body is exactly 40 bytes, matching the fixed Content-Length. No Connection: close is sent,
  // so the connection stays open for the check.
  const std::string ping = "POST /mcp HTTP/1.1\r\nHost: 127.0.0.1\r\nAuthorization: Bearer " + kKey +
                           "\r\nContent-Length: 40\r\n\r\n" + R"({"jsonrpc":"2.0","id":1,"method":"ping"})";
  ::send(clients.back(), ping.data(), ping.size(), MSG_NOSIGNAL);
  char answer[1024];
  // An answer proves that the server has accepted; before that, its end of the connection would
  // have no descriptor to find.
  ASSERT_GT(::recv(clients.back(), answer, sizeof answer, 0), 0);
  const auto ours = sockets_on(ports);
  // Three listeners and the one accepted connection make at least 4. Without this, an empty set
  // would let the inheritance check pass with nothing compared.
  EXPECT_GE(ours.size(), std::size(kListeners) + 1);

  // Started the way a library starts a helper process: no descriptor is closed for it.
  pid_t child = -1;
  // posix_spawn takes pointers to non-const characters, so the arguments are arrays and not
  // literals.
  char program[] = "/bin/sleep";
  char seconds[] = "60";
  char* argv[] = {program, seconds, nullptr};
  // With no file actions, the child gets every descriptor not marked close-on-exec. The sleep
  // keeps it alive while its folder in /proc is read.
  ASSERT_EQ(::posix_spawn(&child, program, nullptr, nullptr, argv, environ), 0);
  std::set<std::string> inherited;
  for (const auto& entry : std::filesystem::directory_iterator("/proc/" + std::to_string(child) + "/fd")) {
    std::error_code error;
    // The error_code form does not throw if an entry cannot be read; it gives an empty path, which
    // matches none of our sockets.
    const auto target = std::filesystem::read_symlink(entry.path(), error).string();
    if (ours.count(target)) inherited.insert(target);
  }
  ::kill(child, SIGKILL);
  ::waitpid(child, nullptr, 0);
  EXPECT_TRUE(inherited.empty());
  for (const int fd : clients) ::close(fd);
  for (auto& listener : running) listener.stop();
}

}  // namespace
}  // namespace tessaron
