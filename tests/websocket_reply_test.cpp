// The WebSocket road of byte replies: the handshake key, frame heads, the rules on the page's
// frames, and a reply sent as whole messages over a real socket and read back byte for byte.
#include <gtest/gtest.h>

#include <sys/socket.h>
#include <unistd.h>

#include <future>
#include <thread>

#include "lib/socket_streams.h"
#include "lib/websocket_frames.h"

namespace tessaron {
namespace {

using websocket::Opcode;
using websocket::ParsedFrame;

// Tests the WebSocket reply path from the bottom up. Frame building and parsing are checked on
// plain strings, then a WebSocketReplyStream writes into one end of a socket pair while a thread
// collects the frames at the other, and last serve_reply_socket runs a whole session against a
// page played by the test. The expected order is the same throughout: binary messages of a fixed
// size with a shorter last one, a text frame with the outcome, then a close frame with its code.
// Helpers here write masked client frames and read unmasked server frames by hand, so the code
// under test is not checked against itself.
std::string bytes_of(std::initializer_list<int> values) {
  std::string out;
  for (int v : values) out += char(v);
  return out;
}

// A frame as a browser sends it: masked with `mask`.
std::string client_frame(int first, std::string_view payload, std::string_view mask = "\x11\x22\x33\x44") {
  // The first byte is passed raw, with the final-frame bit and the opcode together, so that a test
  // can also build broken ones: 0x81 is a complete text message, 0x01 a text fragment.
  std::string frame = bytes_of({first});
  if (payload.size() < 126) {
    frame += char(0x80 | payload.size());
  } else {
    // A length of 300 becomes 126 with the mask bit, then 1 and 44, as 1 × 256 + 44 = 300. The
    // 64-bit form is not built, so a payload must stay below 65536 bytes.
    frame += bytes_of({0x80 | 126, int(payload.size() >> 8), int(payload.size() & 0xFF)});
  }
  frame += mask;
  // The mask repeats every four bytes, so a caller's own mask must be four bytes long.
  for (std::size_t i = 0; i < payload.size(); ++i) frame += char(payload[i] ^ mask[i % 4]);
  return frame;
}

TEST(WebSocketHandshake, AcceptKeyOnlyForSixteenBytesInBase64) {
  EXPECT_EQ(websocket::accept_key("dGhlIHNhbXBsZSBub25jZQ=="), "s3pPLMBiTxaQ9kYGzzhZRbK+xOo=");
  // Sixteen bytes make 22 base64 characters and two padding signs. The bad keys are empty, have
  // one or three signs, decode to 18 bytes, hold a character outside the alphabet, or end in a
  // space.
  for (std::string_view bad : {"", "dGhlIHNhbXBsZSBub25jZQ=", "dGhlIHNhbXBsZSBub25jZQ===", "dGhlIHNhbXBsZSBub25jZQAA",
                               "dGhlIHNhbXBsZSBub25j!Q==", "dGhlIHNhbXBsZSBub25jZQ== "})
    EXPECT_FALSE(websocket::accept_key(bad)) << bad;
}

TEST(WebSocketFrames, ServerHeadsUseTheShortestLengthForm) {
  // Up to 125 the length sits in the second byte. 126 there announces two length bytes and 127
  // eight, high byte first, so 65536 = 0x10000 ends in 1, 0, 0. The rows stand on both sides of
  // each change of form.
  const struct {
    std::uint64_t length;
    std::string head;
  } cases[] = {
      {0, bytes_of({0x82, 0})},
      {125, bytes_of({0x82, 125})},
      {126, bytes_of({0x82, 126, 0, 126})},
      {65535, bytes_of({0x82, 126, 0xFF, 0xFF})},
      {65536, bytes_of({0x82, 127, 0, 0, 0, 0, 0, 1, 0, 0})},
      {1024 * 1024, bytes_of({0x82, 127, 0, 0, 0, 0, 0, 0x10, 0, 0})},
  };
  for (const auto& c : cases) EXPECT_EQ(websocket::frame_head(Opcode::Binary, c.length), c.head) << c.length;
  // The payload is the code, high byte first: 3 × 256 + 240 = 1008.
  EXPECT_EQ(websocket::close_frame(1008), bytes_of({0x88, 2, 0x03, 0xF0}));
}

TEST(WebSocketFrames, ThePagesFramesAreHeldToTheRules) {
  const std::string text = client_frame(0x81, R"({"path":"/a"})");
  const std::string long_text = client_frame(0x81, std::string(300, 'x'));
  // The text frame is 2 head bytes, 4 mask bytes and 13 payload bytes, so its first 9 bytes stop
  // after three of payload. 0xC1 adds a reserved bit to 0x81, and 0x08 is a close without the
  // final bit. Control frames may carry at most 125 bytes, which the ping exceeds by one.
  const struct {
    const char* name;
    std::string data;
    ParsedFrame::State state;
    std::uint16_t code = 0;
  } cases[] = {
      {"a masked text message", text, ParsedFrame::State::Frame},
      {"a masked message with a 16-bit length", long_text, ParsedFrame::State::Frame},
      {"half a frame", text.substr(0, 9), ParsedFrame::State::NeedMore},
      {"one byte", text.substr(0, 1), ParsedFrame::State::NeedMore},
      {"unmasked", bytes_of({0x81, 2, 'h', 'i'}), ParsedFrame::State::Breach, websocket::kProtocolError},
      {"a reserved bit", client_frame(0xC1, "hi"), ParsedFrame::State::Breach, websocket::kProtocolError},
      {"an unknown opcode", client_frame(0x83, "hi"), ParsedFrame::State::Breach, websocket::kProtocolError},
      {"a fragmented close", client_frame(0x08, ""), ParsedFrame::State::Breach, websocket::kProtocolError},
      {"a long ping", client_frame(0x89, std::string(126, 'p')), ParsedFrame::State::Breach, websocket::kProtocolError},
      // Over the limit is known from the head alone, before the payload arrives.
      {"over the limit", long_text.substr(0, 4), ParsedFrame::State::Breach, websocket::kMessageTooBig},
  };
  for (const auto& c : cases) {
    // The limit is 200 bytes, raised to 400 for the complete 300-byte message so that it passes.
    // Its first four bytes alone are parsed with 200 and must already be refused.
    const auto parsed = websocket::parse_client_frame(c.data, 200 + (c.data == long_text ? 200 : 0));
    EXPECT_EQ(parsed.state, c.state) << c.name;
    // Rows that are no breach leave the code at 0, and it is not compared for them.
    if (c.state == ParsedFrame::State::Breach) {
      EXPECT_EQ(parsed.close_code, c.code) << c.name;
    }
  }
  // Bytes behind the frame must stay out of the payload, and used must tell the caller where the
  // next frame starts: 6 + 13 = 19.
  const auto parsed = websocket::parse_client_frame(text + "rest", 200);
  EXPECT_EQ(parsed.frame.payload, R"({"path":"/a"})");
  EXPECT_EQ(parsed.frame.opcode, Opcode::Text);
  EXPECT_EQ(parsed.used, text.size());
}

// Server frames as the page reads them (unmasked).
struct ServerFrame {
  int opcode;
  std::string payload;
};

// Collects everything until the stream ends and only then splits it, so it returns once the
// writing side has been shut down.
std::vector<ServerFrame> read_server_frames(int fd) {
  std::string data;
  char chunk[65536];
  for (;;) {
    const ssize_t n = ::recv(fd, chunk, sizeof chunk, 0);
    if (n <= 0) break;
    data.append(chunk, std::size_t(n));
  }
  std::vector<ServerFrame> frames;
  std::size_t at = 0;
  while (at + 2 <= data.size()) {
    const int opcode = std::uint8_t(data[at]) & 0x0F;
    // The final bit must be set on every frame, which means that no message was split into
    // fragments.
    EXPECT_TRUE(std::uint8_t(data[at]) & 0x80);
    EXPECT_FALSE(std::uint8_t(data[at + 1]) & 0x80) << "a server frame is never masked";
    std::uint64_t length = std::uint8_t(data[at + 1]) & 0x7F;
    at += 2;
    const std::size_t extra = length == 126 ? 2 : length == 127 ? 8 : 0;
    if (extra) {
      length = 0;
      // The length bytes come high byte first: 1 and 44 give (1 << 8) | 44 = 300.
      for (std::size_t i = 0; i < extra; ++i) length = (length << 8) | std::uint8_t(data[at + i]);
      at += extra;
    }
    if (at + length > data.size()) {
      ADD_FAILURE() << "a frame cut short";
      break;
    }
    frames.push_back({opcode, data.substr(at, std::size_t(length))});
    at += std::size_t(length);
  }
  // Catches stray bytes too few to form a head, which the loop leaves unread.
  EXPECT_EQ(at, data.size());
  return frames;
}

// The bytes depend on the position alone, so a test can compare the result exactly, and messages
// that were swapped, repeated or shifted show up as a difference.
std::string pattern(std::size_t size) {
  std::string out(size, '\0');
  for (std::size_t i = 0; i < size; ++i) out[i] = char((i * 2654435761u) >> 13);
  return out;
}

// Sends through a WebSocketReplyStream on one end of a socket pair and reads every frame on the other.
std::vector<ServerFrame> exchange(std::size_t message_bytes, const std::function<void(WebSocketReplyStream&)>& send) {
  int ends[2];
  EXPECT_EQ(::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends), 0);
  std::vector<ServerFrame> frames;
  // Reading starts before anything is sent. A reply larger than the socket's buffer would
  // otherwise block the sender for good.
  std::thread reader([&] { frames = read_server_frames(ends[1]); });
  {
    // The inner block ends the stream's life before the write side is shut down. That shutdown is
    // what lets the reader's loop finish.
    WebSocketReplyStream stream(ends[0], message_bytes);
    send(stream);
  }
  ::shutdown(ends[0], SHUT_WR);
  // The frames belong to the reader thread until this join.
  reader.join();
  ::close(ends[0]);
  ::close(ends[1]);
  return frames;
}

// Gives a view, not a copy. A temporary such as pattern(4096) lives to the end of the full
// expression, long enough for a write call that contains it.
std::span<const std::uint8_t> span_of(std::string_view text) {
  return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

TEST(WebSocketReplyStream, ARepliesBytesComeAsWholeMessagesThenTheOutcomeAndTheClose) {
  constexpr std::size_t kMessage = 64 * 1024;
  const std::string reply = pattern(3 * kMessage + 777);
  // Pieces smaller than, equal to and larger than a message, in the order a download hands them over.
  const std::size_t pieces[] = {1000, kMessage, 5, 2 * kMessage - 1005 + 200, 577};
  const struct {
    const char* name;
    std::function<void(WebSocketReplyStream&)> send;
  } roads[] = {
      {"streamed in pieces",
       [&](WebSocketReplyStream& stream) {
         ASSERT_TRUE(stream.begin(std::nullopt));
         std::size_t at = 0;
         for (std::size_t piece : pieces) {
           ASSERT_TRUE(stream.write(span_of(std::string_view(reply).substr(at, piece))));
           at += piece;
         }
         ASSERT_EQ(at, reply.size());
         ASSERT_TRUE(stream.end());
         ASSERT_TRUE(stream.finish(R"({"ok":true})"));
       }},
      {"whole",
       [&](WebSocketReplyStream& stream) {
         ASSERT_TRUE(stream.send_whole(span_of(reply)));
         ASSERT_TRUE(stream.finish(R"({"ok":true})"));
       }},
  };
  for (const auto& road : roads) {
    const auto frames = exchange(kMessage, road.send);
    // Three full messages, the one of 777 bytes, the outcome and the close.
    ASSERT_EQ(frames.size(), 6u) << road.name;
    std::string joined;
    for (std::size_t i = 0; i < 4; ++i) {
      EXPECT_EQ(frames[i].opcode, 0x2) << road.name;
      EXPECT_EQ(frames[i].payload.size(), i < 3 ? kMessage : 777u) << road.name;
      joined += frames[i].payload;
    }
    EXPECT_TRUE(joined == reply) << road.name;
    EXPECT_EQ(frames[4].opcode, 0x1);
    EXPECT_EQ(frames[4].payload, R"({"ok":true})");
    EXPECT_EQ(frames[5].opcode, 0x8);
    // The first two bytes of a close frame are its head, so cutting them leaves the payload to
    // compare.
    EXPECT_EQ(frames[5].payload, websocket::close_frame(websocket::kNormalClosure).substr(2));
  }
}

TEST(WebSocketReplyStream, ClosedForABrokenRuleItSendsNothingMore) {
  const auto frames = exchange(1024, [&](WebSocketReplyStream& stream) {
    ASSERT_TRUE(stream.begin(std::nullopt));
    stream.close(websocket::kPolicyViolation);
    EXPECT_FALSE(stream.write(span_of(pattern(4096))));
    EXPECT_FALSE(stream.finish(R"({"ok":true})"));
  });
  // The close is the sole frame: neither the 4096 bytes nor the outcome followed it.
  ASSERT_EQ(frames.size(), 1u);
  EXPECT_EQ(frames[0].payload, websocket::close_frame(websocket::kPolicyViolation).substr(2));
}


// Reads whole server frames from the page's end until a close frame (or the end of the connection).
std::vector<ServerFrame> read_until_close(int fd) {
  // Splits frames as they arrive, because in a session the host may keep the connection open after
  // its close frame and waiting for the end could hang.
  std::vector<ServerFrame> frames;
  std::string data;
  char chunk[65536];
  for (;;) {
    while (data.size() >= 2) {
      std::uint64_t length = std::uint8_t(data[1]) & 0x7F;
      std::size_t at = 2;
      const std::size_t extra = length == 126 ? 2 : length == 127 ? 8 : 0;
      // Leaves the inner loop to receive more when the length bytes are not all here yet. The same
      // happens below for a payload still on its way.
      if (data.size() < at + extra) break;
      if (extra) {
        length = 0;
        for (std::size_t i = 0; i < extra; ++i) length = (length << 8) | std::uint8_t(data[at + i]);
        at += extra;
      }
      if (data.size() < at + length) break;
      frames.push_back({std::uint8_t(data[0]) & 0x0F, data.substr(at, std::size_t(length))});
      // Drops the finished frame so that the next head is again at position 0.
      data.erase(0, at + std::size_t(length));
      if (frames.back().opcode == 0x8) return frames;
    }
    const ssize_t n = ::recv(fd, chunk, sizeof chunk, 0);
    // A receive timeout ends here as well, so a silent host shows as missing frames in the
    // caller's count.
    if (n <= 0) return frames;
    data.append(chunk, std::size_t(n));
  }
}

std::string close_code_of(const ServerFrame& frame) {
  // The code 1000 arrives as 3 and 232, as 3 × 256 + 232 = 1000. Any other opcode, or a close
  // without a code, gives a text that matches no expected number.
  return frame.opcode == 0x8 && frame.payload.size() >= 2
             ? std::to_string((std::uint8_t(frame.payload[0]) << 8) | std::uint8_t(frame.payload[1]))
             : "no close";
}

// The page's end and the host's end of one socket, the host's serving one byte result with `run`.
class SocketSession {
 public:
  explicit SocketSession(std::function<void(std::string, Resolver, std::shared_ptr<WebSocketReplyStream>)> run) {
    int ends[2];
    EXPECT_EQ(::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends), 0);
    page = ends[0];
    host_ = ends[1];
    // Bounds each receive on the page's end to 60 seconds, so a host that never answers fails the
    // test instead of hanging it.
    timeval limit{60, 0};
    ::setsockopt(page, SOL_SOCKET, SO_RCVTIMEO, &limit, sizeof limit);
    command_.run = std::move(run);
    // Turns the command's reply into the text that the page gets as the outcome frame. Only byte,
    // error and reject replies are expected: std::get throws for another kind.
    command_.outcome = [](Reply reply) {
      if (std::holds_alternative<BytesReply>(reply)) return std::string("ok");
      if (auto* error = std::get_if<ErrorReply>(&reply)) return "error " + error->error.code.value_or("");
      return "rejected " + std::get<RejectReply>(reply).text;
    };
    // Small enough that 101 bytes of arguments already break the limit.
    command_.max_message = 100;
    // Started last, since the thread reads the command filled in above. Once serving ends it shuts
    // down the host's end, so the page's reader sees the end of the connection.
    server_ = std::thread([this] {
      serve_reply_socket(host_, {}, command_);
      ::shutdown(host_, SHUT_RDWR);
    });
  }
  // Shutting down the page's end first lets a host that is still reading see the end, so the join
  // can finish. Both descriptors are closed only after it, while no thread can still be using
  // them.
  ~SocketSession() {
    ::shutdown(page, SHUT_RDWR);
    server_.join();
    ::close(page);
    ::close(host_);
  }
  // A failed assertion returns from this helper alone, and the calling test runs on.
  void send(std::string_view bytes) const { ASSERT_TRUE(send_all(page, bytes.data(), bytes.size())); }

  int page = -1;

 private:
  int host_ = -1;
  SocketCommand command_;
  std::thread server_;
};

TEST(ReplySocket, ARulesBreachClosesTheSocketBeforeTheCommandRuns) {
  const std::string arguments = client_frame(0x81, "{}");
  // Code 1008 stands for a message of the wrong kind or number, 1002 for a malformed frame and
  // 1009 for one too long, while a plain close is answered with 1000. In the first row both
  // messages go out in one send, so the second follows the arguments directly.
  const struct {
    const char* name;
    std::string sent;
    std::string code;
  } cases[] = {
      {"a second message behind the arguments", arguments + client_frame(0x81, "{}"), "1008"},
      {"unmasked arguments", bytes_of({0x81, 2, '{', '}'}), "1002"},
      {"arguments over the limit", client_frame(0x81, std::string(101, ' ')), "1009"},
      {"binary arguments", client_frame(0x82, "{}"), "1008"},
      {"arguments in fragments", client_frame(0x01, "{"), "1008"},
      {"a close instead of arguments", client_frame(0x88, ""), "1000"},
  };
  for (const auto& c : cases) {
    bool ran = false;
    SocketSession session([&](std::string, Resolver resolve, std::shared_ptr<WebSocketReplyStream>) {
      ran = true;
      resolve(BytesReply{});
    });
    session.send(c.sent);
    const auto frames = read_until_close(session.page);
    ASSERT_EQ(frames.size(), 1u) << c.name;
    EXPECT_EQ(close_code_of(frames[0]), c.code) << c.name;
    // The close must come in place of the command, not after it.
    EXPECT_FALSE(ran) << c.name;
  }
}

TEST(ReplySocket, TheReplyComesInMessagesOfOneMebibyteWhetherWholeOrStreamed) {
  const std::string reply = pattern(2 * WebSocketReplyStream::kMessageBytes + 12345);
  for (const bool streamed : {false, true}) {
    std::string arguments;
    // Declared outside the session's block, so that it outlives the session and can be joined
    // afterwards.
    std::thread command;
    {
      SocketSession session([&](std::string text, Resolver resolve, std::shared_ptr<WebSocketReplyStream> stream) {
        arguments = std::move(text);
        // Here the bytes travel in the reply itself. In the streamed case they go through the
        // stream first, and the empty BytesReply at the end only reports success.
        if (!streamed) return resolve(BytesReply{Bytes(reply.begin(), reply.end())});
        // As a download does: from its own thread, in pieces that do not match the messages.
        command = std::thread([&reply, resolve, stream] {
          EXPECT_TRUE(stream->begin(reply.size()));
          for (std::size_t at = 0; at < reply.size(); at += 300'000)
            EXPECT_TRUE(stream->write(span_of(std::string_view(reply).substr(at, 300'000))));
          EXPECT_TRUE(stream->end());
          resolve(BytesReply{});
        });
      });
      session.send(client_frame(0x81, R"({"path":"/d.pptx"})"));
      const auto frames = read_until_close(session.page);
      // Two full messages, one of 12345 bytes, the outcome and the close, the same for both ways
      // of replying.
      ASSERT_EQ(frames.size(), 5u) << streamed;
      std::string joined;
      for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(frames[i].opcode, 0x2);
        EXPECT_EQ(frames[i].payload.size(), i < 2 ? WebSocketReplyStream::kMessageBytes : 12345u);
        joined += frames[i].payload;
      }
      EXPECT_TRUE(joined == reply) << streamed;
      EXPECT_EQ(frames[3].payload, "ok");
      EXPECT_EQ(close_code_of(frames[4]), "1000");
      // The page answers the host's close with its own, as the protocol's closing handshake
      // expects.
      session.send(client_frame(0x88, ""));
    }
    // The session's destructor has joined the host's thread by now, so the assignments it made to
    // command and arguments are complete and visible here. In the whole case no thread was started
    // and there is nothing to join.
    if (command.joinable()) command.join();
    EXPECT_EQ(arguments, R"({"path":"/d.pptx"})");
  }
}

TEST(ReplySocket, AFailureAfterBytesBeganIsTheOutcome) {
  SocketSession session([](std::string, Resolver resolve, std::shared_ptr<WebSocketReplyStream> stream) {
    EXPECT_TRUE(stream->begin(std::nullopt));
    // Fills one message and leaves 10 bytes over. The command fails without calling end, and those
    // 10 bytes never reach the page: the frames are one full message, the error and the close.
    EXPECT_TRUE(stream->write(span_of(pattern(WebSocketReplyStream::kMessageBytes + 10))));
    resolve(ErrorReply{command_error("NETWORK_ERROR", "the service went away", 502)});
  });
  session.send(client_frame(0x81, "{}"));
  const auto frames = read_until_close(session.page);
  ASSERT_EQ(frames.size(), 3u);
  EXPECT_EQ(frames[0].payload.size(), WebSocketReplyStream::kMessageBytes);
  EXPECT_EQ(frames[1].opcode, 0x1);
  EXPECT_EQ(frames[1].payload, "error NETWORK_ERROR");
  // The socket still closes normally, so the page learns of the failure from the outcome text and
  // not from the code.
  EXPECT_EQ(close_code_of(frames[2]), "1000");
}

TEST(ReplySocket, ASecondMessageWhileTheCommandRunsEndsItsReply) {
  // Carries the resolver and the stream out of the host's thread, so the command stays unanswered
  // until the test chooses to answer it.
  std::promise<std::pair<Resolver, std::shared_ptr<WebSocketReplyStream>>> started;
  SocketSession session([&](std::string, Resolver resolve, std::shared_ptr<WebSocketReplyStream> stream) {
    started.set_value({std::move(resolve), std::move(stream)});
  });
  session.send(client_frame(0x81, "{}"));
  // Waits until the command is running. Sent any earlier, the second message could count as one
  // behind the arguments and stop the command from starting at all.
  auto [resolve, stream] = started.get_future().get();
  session.send(client_frame(0x81, "{}"));
  const auto frames = read_until_close(session.page);
  ASSERT_EQ(frames.size(), 1u);
  EXPECT_EQ(close_code_of(frames[0]), "1008");
  // The command learns it at its next write, and its answer sends nothing more.
  EXPECT_FALSE(stream->begin(std::nullopt));
  EXPECT_FALSE(stream->write(span_of("late")));
  resolve(BytesReply{});
}

}  // namespace
}  // namespace tessaron
