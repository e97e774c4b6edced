// Cloud transfers that overlap the page's hop with the service's, over real sockets: an upload goes
// out while the page still sends its body, a download reaches the page as it comes, and a failure
// after the page's reply has begun breaks that reply off.
#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <condition_variable>
#include <future>
#include <mutex>
#include <thread>

#include "lib/socket_streams.h"
#include "lib/upload_parts.h"
#include "remote/cloud.h"
#include "remote_peer.h"
#include "test_support.h"

namespace tessaron {
namespace {

using testing::Peer;
using testing::PeerConnection;
using testing::PeerRequest;

// Keeps nothing: a read finds no entry, while writes and removals report success, so code that
// saves a session through it sees no error and nothing is left behind for the next test.
class NoStore : public CredentialStore {
 public:
  std::optional<std::string> read(std::string_view) override { return std::nullopt; }
  bool write(std::string_view, const std::string&) override { return true; }
  bool remove(std::string_view) override { return true; }
};

// Puts the session in place directly instead of signing in over the wire. UploadService accepts a
// single connection, so a sign-in request sent ahead of the transfer would take the upload's
// place.
std::unique_ptr<ServiceClient> signed_in_client(const std::string& base_url) {
  auto client = std::move(build_service_client(std::make_shared<NoStore>())).value();
  client->base_url = base_url;
  *client->session.lock().value() = Session{"A1", "R1", std::nullopt};
  return client;
}

// The same size gives the same bytes, so a test can compare what arrived with what it sent. After
// four fixed bytes, each byte is the top one of i * 2654435761 modulo 2^32: 0 for i = 0, 158 for i
// = 1, 60 for i = 2. Zero bytes occur, so the deck must be handled by length. A size below four
// still gives four bytes.
std::string deck_of(std::size_t size) {
  std::string deck = "PK\x03\x04";
  for (std::uint32_t i = 0; deck.size() < size; i++) deck += static_cast<char>((i * 2654435761u) >> 24);
  return deck;
}

// Bounds each single recv, not the whole transfer: after 60 seconds without data recv fails, and
// the read loops here take that as the end, so a stalled transfer fails its test rather than
// hanging it.
void set_receive_timeout(int fd) {
  timeval limit{60, 0};
  ::setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &limit, sizeof limit);
}

// A socket listening on 127.0.0.1 at a free port, and that port.
int listen_on_loopback(int backlog, std::uint16_t& port) {
  const int listener = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  // The port stays zero, which asks the kernel for a free one; getsockname then writes the chosen
  // port back into this same address.
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t length = sizeof address;
  ::bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof address);
  ::listen(listener, backlog);
  ::getsockname(listener, reinterpret_cast<sockaddr*>(&address), &length);
  port = ntohs(address.sin_port);
  return listener;
}

// Both ends of one TCP connection on 127.0.0.1: the page's and the host's.
struct Connection {
  // -1 marks an end that is closed, which lets the tests close either end early and leave the rest
  // to the destructor.
  int page = -1;
  int host = -1;
  Connection() {
    std::uint16_t port = 0;
    const int listener = listen_on_loopback(1, port);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = htons(port);
    page = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    ::connect(page, reinterpret_cast<sockaddr*>(&address), sizeof address);
    // The kernel completes the connect from the listener's backlog, so one thread can connect
    // first and accept afterwards without blocking itself. The accepted socket lives on when the
    // listener is closed.
    host = ::accept4(listener, nullptr, nullptr, SOCK_CLOEXEC);
    ::close(listener);
    set_receive_timeout(page);
    set_receive_timeout(host);
  }
  ~Connection() {
    close_page();
    close_host();
  }
  void close_page() {
    if (page >= 0) ::close(page);
    // Forgetting the number matters: the system may give it to another descriptor, which a second
    // close from the destructor would then shut.
    page = -1;
  }
  void close_host() {
    if (host >= 0) ::close(host);
    host = -1;
  }
  // Wraps the same descriptor anew on each call, so a body can go out in several pieces; closing
  // it stays with Connection.
  bool send_page(std::string_view data) {
    PeerConnection sender(page, never_);
    return sender.send(data);
  }
  // Reads on the page's side until `until` says the data is enough, or the connection ends.
  std::string read_page(const std::function<bool(const std::string&)>& until) {
    std::string data;
    char chunk[65536];
    // The predicate is asked before each read, the first time with empty data. A read may bring
    // more than it asked for, and a close, an error or a timeout ends the loop with whatever has
    // come so far.
    while (!until(data)) {
      const ssize_t n = ::recv(page, chunk, sizeof chunk, 0);
      if (n <= 0) break;
      data.append(chunk, std::size_t(n));
    }
    return data;
  }
  std::atomic<bool> never_{false};
};

// A latch that opens once and stays open, so it does not matter whether open or wait comes first.
// A wait gives up with false after 60 seconds.
class Gate {
 public:
  void open() {
    std::lock_guard<std::mutex> lock(mutex_);
    open_ = true;
    changed_.notify_all();
  }
  bool wait() {
    std::unique_lock<std::mutex> lock(mutex_);
    return changed_.wait_for(lock, std::chrono::seconds(60), [this] { return open_; });
  }

 private:
  std::mutex mutex_;
  std::condition_variable changed_;
  bool open_ = false;
};

// A service that takes one upload and tells how much of its body has arrived while it arrives.
class UploadService {
 public:
  // The socket listens before the constructor returns, so a client may connect at once. The thread
  // starts in the body because serve uses members declared after worker_, which must exist by
  // then.
  UploadService() {
    listener_ = listen_on_loopback(4, port_);
    worker_ = std::thread([this] { serve(); });
  }
  // The shutdown wakes an accept4 that no client ever reached, and serve then returns. A
  // connection already accepted is not touched by it, so the join waits until serve's reads end.
  ~UploadService() {
    ::shutdown(listener_, SHUT_RDWR);
    ::close(listener_);
    worker_.join();
  }
  std::string url() const { return "http://127.0.0.1:" + std::to_string(port_); }
  // Waits until at least `count` body bytes have arrived; false when the body ended short first.
  bool wait_for_body(std::size_t count) {
    std::unique_lock<std::mutex> lock(mutex_);
    changed_.wait_for(lock, std::chrono::seconds(60), [&] { return body_.size() >= count || ended_; });
    // Compares again after the wait, so a timeout and a body that ended short both give false.
    return body_.size() >= count;
  }
  std::string body() {
    std::lock_guard<std::mutex> lock(mutex_);
    return body_;
  }
  // Set once serve's loop is over, so false means either still arriving or cut short;
  // wait_for_body tells the two apart by waiting for the end.
  bool whole() {
    std::lock_guard<std::mutex> lock(mutex_);
    return whole_;
  }

 private:
  // Handles one connection: collects the request, publishes the body after each read, and answers
  // once the announced length is there. An upload that breaks off gets a closed connection and no
  // reply.
  void serve() {
    const int fd = ::accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC);
    if (fd < 0) return;
    set_receive_timeout(fd);
    std::string data;
    char chunk[65536];
    std::size_t head_end = std::string::npos;
    std::size_t length = 0;
    for (;;) {
      const ssize_t n = ::recv(fd, chunk, sizeof chunk, 0);
      if (n <= 0) break;
      data.append(chunk, std::size_t(n));
      // Searches all the data so far, so a blank line split over two reads is still found. The
      // length comes from the head, so the upload has to announce one.
      if (head_end == std::string::npos && (head_end = data.find("\r\n\r\n")) != std::string::npos) {
        PeerRequest head;
        head.head = data.substr(0, head_end);
        length = std::stoul(head.header("content-length"));
      }
      if (head_end == std::string::npos) continue;
      // Locked anew for each read and let go at the end of the pass, so waiting tests can look at
      // the body between reads.
      std::lock_guard<std::mutex> lock(mutex_);
      body_ = data.substr(head_end + 4);
      changed_.notify_all();
      // The client keeps its side open while it waits for the reply, so the length has to end the
      // loop, not a close.
      if (body_.size() >= length) break;
    }
    {
      // Both flags change under one lock, so a test woken by ended_ also sees the final whole_.
      std::lock_guard<std::mutex> lock(mutex_);
      whole_ = head_end != std::string::npos && body_.size() >= length;
      ended_ = true;
      changed_.notify_all();
    }
    // Read without the lock because this thread is the one that writes it.
    if (whole_) {
      std::atomic<bool> never{false};
      PeerConnection(fd, never).send("HTTP/1.1 200 OK\r\nContent-Type: application/json\r\nContent-Length: 11\r\n\r\n{\"ok\":true}");
    }
    ::close(fd);
  }

  int listener_ = -1;
  std::uint16_t port_ = 0;
  std::thread worker_;
  // Guards body_, whole_ and ended_, which serve writes while the test thread reads them.
  std::mutex mutex_;
  std::condition_variable changed_;
  std::string body_;
  bool whole_ = false;
  bool ended_ = false;
};

TEST(RemoteStreams, AnUploadGoesOutWhileThePageStillSendsItsBody) {
  UploadService service;
  auto client = signed_in_client(service.url());
  const std::string deck = deck_of(3 << 20);
  const std::size_t half = deck.size() / 2;
  Connection page;
  auto body = std::make_shared<IncomingBody>(deck.size());
  // One thread fills the body from the page's socket while the next drains it into the upload.
  // Should an assertion return early, the futures' destructors wait for both threads before the
  // objects they refer to go, since the futures are declared last.
  auto filled = std::async(std::launch::async, [&] { return fill_body_from_socket(page.host, *body, {}, deck.size()); });
  auto uploaded = std::async(std::launch::async, [&] { return cloud_upload(*client, nullptr, *body, "big.pptx", "Slides"); });

  ASSERT_TRUE(page.send_page(std::string_view(deck).substr(0, half)));
  // The service has the first half while the page still holds back the rest.
  ASSERT_TRUE(service.wait_for_body(half));
  // An upload that gathered the entire body before sending would have failed the wait above; this
  // shows that the service is not yet finished either.
  EXPECT_FALSE(service.whole());
  ASSERT_TRUE(page.send_page(std::string_view(deck).substr(half)));

  EXPECT_EQ(filled.get(), deck.size());
  const auto result = uploaded.get();
  ASSERT_TRUE(result) << result.error().message;
  EXPECT_EQ(result.value(), (nlohmann::json{{"ok", true}}));
  EXPECT_NE(service.body().find(deck), std::string::npos);
}

TEST(RemoteStreams, AnUploadWhosePageGoesAwayFailsAndNeverCompletes) {
  UploadService service;
  auto client = signed_in_client(service.url());
  const std::string deck = deck_of(1 << 20);
  Connection page;
  auto body = std::make_shared<IncomingBody>(deck.size());
  auto filled = std::async(std::launch::async, [&] { return fill_body_from_socket(page.host, *body, {}, deck.size()); });
  auto uploaded = std::async(std::launch::async, [&] { return cloud_upload(*client, nullptr, *body, "big.pptx", ""); });
  ASSERT_TRUE(page.send_page(std::string_view(deck).substr(0, 1000)));
  // Makes sure that the upload is under way before the page closes, so the failure falls in the
  // middle of the transfer.
  ASSERT_TRUE(service.wait_for_body(1000));
  page.close_page();
  EXPECT_EQ(filled.get(), std::nullopt);
  const auto result = uploaded.get();
  ASSERT_FALSE(result);
  EXPECT_EQ(result.error().code, "NETWORK_ERROR");
  // Returns once the service has seen its connection end, so the check of whole() below reads a
  // final state.
  EXPECT_FALSE(service.wait_for_body(deck.size()));
  EXPECT_FALSE(service.whole());
}

TEST(RemoteStreams, AnUploadInPartsSentOutOfOrderGoesOutInOrderAndAnswersEveryPart) {
  UploadService service;
  auto client = signed_in_client(service.url());
  const std::string deck = deck_of(3 << 20);
  auto parts = std::make_shared<UploadParts>(std::chrono::seconds(60));
  auto opened = parts->open(deck.size(), 3, {kCloudUploadLimit, cloud_upload_too_large()});
  ASSERT_TRUE(opened);
  const auto body = opened.value().body;
  // The three parts share one upload. Its single result, good or bad, goes through the resolver to
  // each part's answer.
  auto uploaded = std::async(std::launch::async, [&, resolve = parts->resolver(opened.value().id)] {
    auto result = cloud_upload(*client, nullptr, *body, "big.pptx", "Slides");
    resolve(result ? Reply(JsonReply{result.value()}) : Reply(ErrorReply{result.error()}));
  });
  Connection pages[3];
  std::vector<std::shared_future<Reply>> answers;
  std::vector<std::future<std::optional<std::uint64_t>>> filled;
  for (std::size_t index = 0; index < 3; index++) {
    const auto range = part_range(deck.size(), 3, index);
    auto part = parts->claim(PartTag{opened.value().id, index, 3, deck.size()}, range.length);
    ASSERT_TRUE(part) << part.error().message;
    // Taken before the part is moved into its filling thread.
    answers.push_back(part.value().answer);
    // The index and range are captured by value, as they change or end with each turn of the loop.
    // The sockets are shared by reference and outlive the futures, being declared first.
    filled.push_back(std::async(std::launch::async, [&pages, index, range, part = std::move(part).value()] {
      return fill_body_from_socket(pages[index].host, *part.body, {}, range.length, part.offset);
    }));
  }
  const auto send_part = [&](std::size_t index) {
    const auto range = part_range(deck.size(), 3, index);
    return pages[index].send_page(std::string_view(deck).substr(range.offset, range.length));
  };

  ASSERT_TRUE(send_part(2));
  ASSERT_TRUE(send_part(0));
  // The first part goes on to the service while the middle one is still missing.
  ASSERT_TRUE(service.wait_for_body(part_range(deck.size(), 3, 0).length));
  // The last part has been sent already, yet it must not reach the service ahead of the middle
  // one.
  EXPECT_FALSE(service.whole());
  ASSERT_TRUE(send_part(1));

  // Waits until the resolver has run, so the answers below are ready.
  uploaded.get();
  EXPECT_NE(service.body().find(deck), std::string::npos);
  for (auto& answer : answers) {
    // A shared_future hands out a reference to the stored reply, so the pointer stays valid while
    // answers lives.
    const auto* json = std::get_if<JsonReply>(&answer.get());
    ASSERT_NE(json, nullptr);
    EXPECT_EQ(json->value, (nlohmann::json{{"ok", true}}));
  }
  for (auto& part : filled) EXPECT_TRUE(part.get());
  EXPECT_EQ(parts->open_count(), 0u);
}

TEST(RemoteStreams, ADownloadReachesThePageAsItComes) {
  const std::string deck = deck_of(3 << 20);
  const std::size_t half = deck.size() / 2;
  // Declared before the service, so it outlives the handler that waits on it.
  Gate rest;
  Peer service(Peer::Handler([&](const PeerRequest&, PeerConnection& connection) {
    connection.head(200, "OK", deck.size());
    connection.send(std::string_view(deck).substr(0, half));
    // If the gate stays shut, the second half is not sent and the download ends short instead of
    // hanging.
    if (rest.wait()) connection.send(std::string_view(deck).substr(half));
  }));
  auto client = signed_in_client(service.url());
  Connection page;
  SocketReplyStream stream(page.host, "X-Stream: 1\r\n");
  auto downloaded = std::async(std::launch::async, [&] { return cloud_download(*client, nullptr, "Slides/big.pptx", stream); });

  // The page has the head and the first half while the service still holds back the rest.
  std::string received = page.read_page([&](const std::string& data) {
    const auto end = data.find("\r\n\r\n");
    return end != std::string::npos && data.size() - end - 4 >= half;
  });
  const auto head_end = received.find("\r\n\r\n");
  ASSERT_NE(head_end, std::string::npos);
  const std::string head = received.substr(0, head_end);
  EXPECT_EQ(head.rfind("HTTP/1.1 200 OK\r\n", 0), 0u) << head;
  EXPECT_NE(head.find("Content-Length: " + std::to_string(deck.size()) + "\r\n"), std::string::npos) << head;
  EXPECT_NE(head.find("X-Stream: 1\r\n"), std::string::npos) << head;
  // Still running with half the deck delivered: the page did not have to wait for the whole file.
  EXPECT_EQ(downloaded.wait_for(std::chrono::milliseconds(0)), std::future_status::timeout);
  // With a head_end of 100 and 1572968 bytes received, 104 + 3145728 - 1572968 leaves 1572864
  // bytes to read.
  const std::size_t remaining = head_end + 4 + deck.size() - received.size();
  // Reads on its own thread so the page keeps draining; otherwise full socket buffers could stall
  // the download that is awaited next.
  auto tail = std::async(std::launch::async, [&] { return page.read_page([&](const std::string& data) { return data.size() >= remaining; }); });
  rest.open();

  const auto result = downloaded.get();
  ASSERT_TRUE(result) << result.error().message;
  EXPECT_TRUE(stream.ended());
  received += tail.get();
  // Compared as a bool, so a mismatch does not print megabytes of deck.
  EXPECT_TRUE(received.substr(head_end + 4) == deck);
}

struct BreakCase {
  const char* name;
  std::function<void(PeerConnection&)> service;
  const char* code;
  // Whether the page's reply had started when the transfer failed. If not, the page must have
  // received nothing, which leaves room for a proper error reply.
  bool begun;
};

TEST(RemoteStreams, AFailureAfterThePagesReplyBeganBreaksItOff) {
  const std::string deck = deck_of(1 << 20);
  const BreakCase cases[] = {
      {"cut short",
       [&](PeerConnection& c) {
         // Announces 1048576 bytes, sends 524288 and returns.
         c.head(200, "OK", deck.size());
         c.send(std::string_view(deck).substr(0, deck.size() / 2));
       },
       "NETWORK_ERROR", true},
      {"no length, past the download limit",
       [](PeerConnection& c) { Peer::send_answer(c, testing::PeerAnswer{200, "", testing::PeerAnswer::Mode::Endless}); },
       "FILE_TOO_LARGE", true},
      {"refused before any byte",
       [](PeerConnection& c) {
         Peer::send_answer(c, testing::PeerAnswer{404, R"({"error":{"code":"FILE_NOT_FOUND","message":"gone"}})"});
       },
       "FILE_NOT_FOUND", false},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.name);
    Peer service(Peer::Handler([&](const PeerRequest&, PeerConnection& connection) { test.service(connection); }));
    auto client = signed_in_client(service.url());
    // 2097152 bytes, twice the deck, so the first case fails for its missing half and not for its
    // size, while the endless one runs past the limit.
    client->max_download = 2 << 20;
    Connection page;
    SocketReplyStream stream(page.host, "");
    auto downloaded = std::async(std::launch::async, [&] { return cloud_download(*client, nullptr, "big.pptx", stream); });
    // The predicate is never satisfied, so this reads until the connection ends, which close_host
    // brings about below.
    auto received = std::async(std::launch::async, [&] { return page.read_page([](const std::string&) { return false; }); });
    const auto result = downloaded.get();
    ASSERT_FALSE(result);
    EXPECT_EQ(result.error().code, test.code);
    EXPECT_EQ(stream.started(), test.begun);
    EXPECT_FALSE(stream.ended());
    if (test.begun) stream.abort();
    page.close_host();
    const std::string data = received.get();
    if (!test.begun) {
      EXPECT_TRUE(data.empty());
      continue;
    }
    // Neither the announced length nor the closing chunk ever arrives.
    const auto head_end = data.find("\r\n\r\n");
    ASSERT_NE(head_end, std::string::npos);
    const std::string head = data.substr(0, head_end);
    if (head.find("Transfer-Encoding: chunked") != std::string::npos) {
      // A closing chunk would tell the page that the broken file was complete.
      EXPECT_FALSE(data.ends_with("\r\n0\r\n\r\n"));
    } else {
      EXPECT_NE(head.find("Content-Length: " + std::to_string(deck.size())), std::string::npos) << head;
      EXPECT_LT(data.size() - head_end - 4, deck.size());
    }
  }
}

}  // namespace
}  // namespace tessaron
