// What a client without the key, or a flood of connections, can hold of the endpoint.
#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <nghttp2/nghttp2.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <future>
#include <map>
#include <thread>

#include <boost/asio/post.hpp>

#include "mcp/mcp_control.h"
#include "mcp/mcp_server.h"
#include "mcp_test_support.h"
#include "test_support.h"

using namespace tessaron;
using namespace tessaron::testing;
using Clock = std::chrono::steady_clock;

namespace {

// A call the endpoint answers by itself, without the editor, so a 200 depends on nothing but the
// connection and the key.
const std::string kPing = R"({"jsonrpc":"2.0","id":1,"method":"ping"})";
constexpr std::string_view kPreface = "PRI * HTTP/2.0\r\n\r\nSM\r\n\r\n";
// The length is passed because the text starts with a NUL: built from the bare pointer, the string
// would be empty.
const std::string kEmptySettings("\0\0\0\x04\0\0\0\0\0", 9);
// The literal is split so that the last \0 does not take the digits after it into one octal
// escape. Nine bytes of header and eight of payload make the 17.
const std::string kPingFrame("\0\0\x08\x06\0\0\0\0\0" "12345678", 17);

// The caller owns the descriptor and closes it. A failed connect is recorded as a test failure,
// but the descriptor is still returned.
int connect_to(std::uint16_t port) {
  const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  sockaddr_in addr{};
  addr.sin_family = AF_INET;
  addr.sin_port = htons(port);
  addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  EXPECT_EQ(::connect(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr), 0);
  return fd;
}

bool send_text(int fd, std::string_view text) {
  // A short send counts as failure. MSG_NOSIGNAL turns a write to a connection the server has
  // closed into an error return, where SIGPIPE would end the whole test process.
  return ::send(fd, text.data(), text.size(), MSG_NOSIGNAL) == static_cast<ssize_t>(text.size());
}

// Reads what is there without waiting; true once the server has closed the connection.
bool closed_by_server(int fd) {
  char buf[4096];
  // Data the server sent before closing lies in front of the end of the stream, so it is read and
  // thrown away until recv gives 0 or nothing is left.
  for (;;) {
    pollfd p{fd, POLLIN, 0};
    if (::poll(&p, 1, 0) != 1) return false;
    const ssize_t n = ::recv(fd, buf, sizeof buf, MSG_DONTWAIT);
    if (n == 0) return true;
    // A reset counts as closed too; the three errors named here mean only that there is nothing to
    // read now.
    if (n < 0) return errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR;
  }
}

// Waits until the server has closed `want` of the sockets, running `between` each round.
std::size_t wait_closed(const std::vector<int>& fds, std::size_t want, const std::function<void()>& between = {}) {
  // Remembers which sockets were counted: a closed one reports its end again on each later read
  // and would otherwise count once per round.
  std::vector<bool> closed(fds.size(), false);
  std::size_t count = 0;
  const auto give_up = Clock::now() + std::chrono::seconds(20);
  // Ends after 20 seconds even if fewer have closed, so callers compare the count. A round looks
  // at all the sockets before the count is tested again, so the result can also exceed `want`.
  while (count < want && Clock::now() < give_up) {
    if (between) between();
    for (std::size_t i = 0; i < fds.size(); ++i) {
      if (!closed[i] && closed_by_server(fds[i])) {
        closed[i] = true;
        ++count;
      }
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  return count;
}

// Client and endpoint run in one process, so both ends of a connection are counted. The count also
// includes the descriptor that the directory iterator itself holds while it reads.
std::size_t open_descriptors() {
  std::size_t n = 0;
  for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator("/proc/self/fd")) ++n;
  return n;
}

// The second number in statm is the resident size in pages, hence the factor. It covers the whole
// process, the test's own client buffers as well as the endpoint's.
std::size_t resident_bytes() {
  std::ifstream statm("/proc/self/statm");
  std::size_t size = 0, resident = 0;
  statm >> size >> resident;
  return resident * static_cast<std::size_t>(::sysconf(_SC_PAGESIZE));
}

class LimitsTest : public ::testing::Test {
 protected:
  // The key goes into the file before the server starts, and is the same one that keyed_ping
  // sends. The ASSERT leaves only this function when the start fails; the calling test goes on
  // with port_ still 0.
  void start(McpEndpointLimits limits) {
    write_file(dir_ / "mcp.json", "[true, 0, \"" + kEndpointKey + "\"]");
    std::lock_guard<std::mutex> lock(mcp_config_lock());
    ASSERT_TRUE(start_mcp_server(shared_, limits));
    port_ = *shared_->running_port();
  }
  // Runs after a failed assertion as well, so a test that returns early still releases its sockets
  // and stops the server.
  void TearDown() override {
    for (const int fd : fds_) ::close(fd);
    stop_mcp_server(*shared_);
  }
  std::string url() const { return "http://127.0.0.1:" + std::to_string(port_) + "/mcp"; }
  // Each call makes its own connection, so it needs a free slot at the endpoint. Without a
  // response the status is 0.
  long keyed_ping(bool http2) {
    const auto answer = http_call("POST", url(), {"Authorization: Bearer " + kEndpointKey}, kPing, http2);
    return answer.status;
  }
  // The fixture keeps the descriptor and closes it in TearDown; a test must not close it itself.
  int open_socket() { return fds_.emplace_back(connect_to(port_)); }
  // Returns once the endpoint's thread has run everything queued so far, its first accept included.
  void wait_for_endpoint_thread() {
    // The handler shares ownership of the promise, because this function can wake and return while
    // set_value is still finishing on the endpoint's thread.
    auto ran = std::make_shared<std::promise<void>>();
    auto done = ran->get_future();
    boost::asio::post(shared_->io(), [ran] { ran->set_value(); });
    done.wait();
  }

  // Must stay before shared_, whose initializer uses its path; members are initialized in the
  // order they are declared.
  TempDir dir_;
  std::shared_ptr<McpShared> shared_ = new_mcp_shared(dir_.path());
  std::uint16_t port_ = 0;
  std::vector<int> fds_;
};

// A minimal HTTP/2 client that opens POST streams and keeps them open after a given body size.
class H2Client {
 public:
  // `sent` counts bytes handed to nghttp2, not bytes the server has read. `error` has a meaning
  // only once `closed` is set.
  struct Stream {
    std::size_t to_send = 0;
    std::size_t sent = 0;
    bool closed = false;
    std::uint32_t error = 0;
  };

  explicit H2Client(std::uint16_t port) : fd_(connect_to(port)) {
    nghttp2_session_callbacks* callbacks = nullptr;
    nghttp2_session_callbacks_new(&callbacks);
    nghttp2_session_callbacks_set_on_stream_close_callback(callbacks, &on_close);
    nghttp2_session_callbacks_set_on_frame_recv_callback(callbacks, &on_frame);
    // The session keeps `this` as user data for the callbacks, so a client must stay at its
    // address while the session lives.
    nghttp2_session_client_new(&session_, callbacks, this);
    // nghttp2 copied the callbacks into the session, so the table can be freed here.
    nghttp2_session_callbacks_del(callbacks);
    // Only queued: the bytes leave in the first pump, after the connection preface that nghttp2
    // puts in front.
    nghttp2_submit_settings(session_, NGHTTP2_FLAG_NONE, nullptr, 0);
  }
  ~H2Client() {
    nghttp2_session_del(session_);
    ::close(fd_);
  }

  void open_post(std::size_t body_size, const std::string& authorization) {
    std::vector<std::pair<std::string, std::string>> fields = {
        {":method", "POST"}, {":scheme", "http"}, {":authority", "127.0.0.1"}, {":path", "/mcp"}};
    if (!authorization.empty()) fields.emplace_back("authorization", authorization);
    std::vector<nghttp2_nv> nva;
    // Taken by reference, so the pointers lead into `fields` and not into a loop copy. Without the
    // no-copy flags nghttp2 copies names and values during the submit, so `fields` may end with
    // this function.
    for (auto& [n, v] : fields)
      nva.push_back({reinterpret_cast<std::uint8_t*>(n.data()), reinterpret_cast<std::uint8_t*>(v.data()), n.size(), v.size(),
                     NGHTTP2_NV_FLAG_NONE});
    nghttp2_data_provider provider{};
    provider.read_callback = &produce;
    const auto id = nghttp2_submit_request(session_, nullptr, nva.data(), nva.size(), &provider, this);
    // Set before the next pump, since produce reads it: with 0 the body would be put off at once.
    streams[id].to_send = body_size;
  }

  // Sends every body as far as it goes, then waits for a ping's answer: the server has read all before it.
  bool send_all_and_settle() {
    const bool sent = pump([&] {
      // A closed stream counts as done even with bytes left, because a refused stream takes no
      // more of its body and the wait would run to its end.
      return std::all_of(streams.begin(), streams.end(),
                         [](const auto& s) { return s.second.closed || s.second.sent == s.second.to_send; });
    });
    if (!sent) return false;
    nghttp2_submit_ping(session_, NGHTTP2_FLAG_NONE, nullptr);
    return pump([&] { return ping_answered_; });
  }

  std::map<std::int32_t, Stream> streams;

 private:
  // Drives the connection in both directions on the calling thread until `done` holds. False means
  // 60 seconds passed, a send failed or the server closed the connection.
  bool pump(const std::function<bool()>& done) {
    const auto give_up = Clock::now() + std::chrono::seconds(60);
    while (!done()) {
      if (Clock::now() > give_up) return false;
      const std::uint8_t* data = nullptr;
      for (ssize_t n; (n = nghttp2_session_mem_send(session_, &data)) > 0;) {
        if (!send_text(fd_, std::string_view(reinterpret_cast<const char*>(data), static_cast<std::size_t>(n)))) return false;
      }
      pollfd p{fd_, POLLIN, 0};
      // Waits 20 ms at most, so that `done` and the time limit are checked again while the server
      // is silent.
      if (::poll(&p, 1, 20) == 1) {
        char buf[65536];
        const ssize_t n = ::recv(fd_, buf, sizeof buf, 0);
        if (n <= 0) return false;
        // Runs on_close and on_frame from in here, which change what `done` looks at. It also
        // takes in window updates, without which the next mem_send would have no room for more
        // body.
        nghttp2_session_mem_recv(session_, reinterpret_cast<const std::uint8_t*>(buf), static_cast<std::size_t>(n));
      }
    }
    return true;
  }

  static ssize_t produce(nghttp2_session*, std::int32_t id, std::uint8_t* buf, std::size_t length, std::uint32_t*,
                         nghttp2_data_source*, void* user) {
    auto& st = static_cast<H2Client*>(user)->streams[id];
    // With 20000 bytes to send and room for 16384, the first call gives 16384, the second 3616 and
    // the third puts the stream off. The end-of-data flag is not set and the stream is not
    // resumed, so the server keeps waiting for the rest.
    const std::size_t n = std::min(length, st.to_send - st.sent);
    if (n == 0) return NGHTTP2_ERR_DEFERRED;  // the body never ends
    std::memset(buf, ' ', n);
    st.sent += n;
    return static_cast<ssize_t>(n);
  }
  static int on_close(nghttp2_session*, std::int32_t id, std::uint32_t error, void* user) {
    auto& st = static_cast<H2Client*>(user)->streams[id];
    st.closed = true;
    st.error = error;
    return 0;
  }
  static int on_frame(nghttp2_session*, const nghttp2_frame* frame, void* user) {
    // Without the ACK flag the frame would be a ping of the server's own, which says nothing about
    // what it has read.
    if (frame->hd.type == NGHTTP2_PING && (frame->hd.flags & NGHTTP2_FLAG_ACK)) static_cast<H2Client*>(user)->ping_answered_ = true;
    return 0;
  }

  int fd_;
  nghttp2_session* session_ = nullptr;
  // Not cleared after the answer, so send_all_and_settle can be used once per client.
  bool ping_answered_ = false;
};

}  // namespace

TEST_F(LimitsTest, IdleConnectionsCountFromAcceptAndGiveWayToAKeyedRequest) {
  McpEndpointLimits limits;
  // Of the 40 connections opened below, 40 - 8 = 32 have to go.
  limits.max_connections = 8;
  start(limits);
  const std::size_t before = open_descriptors();
  for (int i = 0; i < 40; ++i) open_socket();
  // Never a word from them: all but the last eight are closed at once, not after the request deadline.
  EXPECT_EQ(wait_closed(fds_, 32), 32u);
  // The 40 client ends stay open until TearDown, the endpoint may hold 8 more, and 2 are spare.
  EXPECT_LE(open_descriptors(), before + 40 + 8 + 2) << "the endpoint holds no more connections than its limit";
  // Idle connections still hold the slots, so a 200 shows that one of them was closed for the
  // newcomer.
  EXPECT_EQ(keyed_ping(false), 200);
  EXPECT_EQ(keyed_ping(true), 200);
}

TEST_F(LimitsTest, Http2ConnectionsWithoutTheKeyGiveWayAndPingsDoNotKeepThem) {
  McpEndpointLimits limits;
  limits.max_connections = 4;
  // Short enough for wait_closed to see the deadline pass well within its 20 seconds.
  limits.request_deadline = std::chrono::milliseconds(1500);
  start(limits);
  for (int i = 0; i < 4; ++i) {
    const int fd = open_socket();
    ASSERT_TRUE(send_text(fd, std::string(kPreface) + kEmptySettings));
  }
  const auto ping_all = [&] {
    // The result is ignored because some of the connections may already be closed.
    for (const int fd : fds_) send_text(fd, kPingFrame);
  };
  ping_all();
  EXPECT_EQ(keyed_ping(true), 200) << "a keyed request finds a slot";
  // Pings keep coming, yet each connection ends at its deadline.
  EXPECT_EQ(wait_closed(fds_, fds_.size(), ping_all), fds_.size());
}

TEST_F(LimitsTest, Http1RequestsWithoutTheKeyDoNotExtendTheDeadline) {
  McpEndpointLimits limits;
  limits.request_deadline = std::chrono::milliseconds(1500);
  start(limits);
  const int fd = open_socket();
  const std::string unkeyed = "POST /mcp HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Length: " + std::to_string(kPing.size()) + "\r\n\r\n" + kPing;
  // A complete request goes out about every 50 ms, far more often than the deadline of 1500 ms. If
  // answering them extended it, the socket would still be open when wait_closed gives up.
  EXPECT_EQ(wait_closed({fd}, 1, [&] { send_text(fd, unkeyed); }), 1u);
}

TEST_F(LimitsTest, Http2BodiesWithoutTheKeyAreCountedNotHeld) {
  start({});
  H2Client client(port_);
  constexpr int kStreams = 20;
  // One byte under the limit, so size alone is no reason to turn a body away.
  for (int i = 0; i < kStreams; ++i) client.open_post(kMaxMcpBody - 1, "");
  // Taken once the streams are set up but before a body byte is sent, so the difference below is
  // what the bodies cost.
  const std::size_t before = resident_bytes();
  ASSERT_TRUE(client.send_all_and_settle());
  EXPECT_LT(resident_bytes(), before + 16 * 1024 * 1024);
  for (const auto& [id, st] : client.streams) EXPECT_FALSE(st.closed) << "no answer before the body ends";
}

TEST_F(LimitsTest, Http2BodiesWithTheKeyStayWithinTheConnectionBudget) {
  McpEndpointLimits limits;
  // One budget shared by the twenty streams of the connection, where each body alone may come
  // close to kMaxMcpBody.
  limits.max_buffered_per_connection = 4 * 1024 * 1024;
  start(limits);
  H2Client client(port_);
  constexpr int kStreams = 20;
  for (int i = 0; i < kStreams; ++i) client.open_post(kMaxMcpBody - 1, "Bearer " + kEndpointKey);
  const std::size_t before = resident_bytes();
  ASSERT_TRUE(client.send_all_and_settle());
  EXPECT_LT(resident_bytes(), before + 16 * 1024 * 1024);
  const auto refused = std::count_if(client.streams.begin(), client.streams.end(),
                                     [](const auto& s) { return s.second.closed && s.second.error == NGHTTP2_REFUSED_STREAM; });
  // At least 18 of the 20 must be reset with this very code; a stream closed for another reason
  // does not count.
  EXPECT_GE(refused, kStreams - 2);
}

TEST_F(LimitsTest, WhenDescriptorsRunOutWaitingConnectionsAreClosed) {
  start({});
  // An accept with nobody waiting holds a descriptor for a moment: were the first one still to come,
  // it could leave the filling below one descriptor short.
  wait_for_endpoint_thread();
  std::vector<int> clients;
  // Created before the limit drops, because connect needs no new descriptor while the endpoint's
  // accept does.
  for (int i = 0; i < 4; ++i) clients.push_back(::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0));
  rlimit saved{};
  ASSERT_EQ(::getrlimit(RLIMIT_NOFILE, &saved), 0);
  rlimit low = saved;
  // Only the soft limit changes, so it can be raised again without privileges. The margin of 16
  // keeps the filling short.
  low.rlim_cur = open_descriptors() + 16;
  ASSERT_EQ(::setrlimit(RLIMIT_NOFILE, &low), 0);
  std::vector<int> fillers;
  // Ends at the first open that fails, which is the state the test needs.
  for (int fd; (fd = ::open("/dev/null", O_RDONLY | O_CLOEXEC)) >= 0;) fillers.push_back(fd);
  sockaddr_in addr{};
  addr.sin_family = AF_INET;
  addr.sin_port = htons(port_);
  addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  // Succeeds although the endpoint cannot accept: the kernel completes the handshake for
  // connections waiting in the listen queue.
  for (const int fd : clients) EXPECT_EQ(::connect(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr), 0);
  // The process has no descriptor to spare: the endpoint drops the waiting connections instead of
  // leaving them queued while it retries.
  const std::size_t dropped = wait_closed(clients, clients.size());
  // Descriptors and limit are given back before the checks, since the ping at the end needs
  // descriptors on both sides.
  for (const int fd : fillers) ::close(fd);
  ::setrlimit(RLIMIT_NOFILE, &saved);
  for (const int fd : clients) ::close(fd);
  EXPECT_EQ(dropped, clients.size());
  EXPECT_EQ(keyed_ping(false), 200) << "the endpoint accepts again once descriptors are free";
}
