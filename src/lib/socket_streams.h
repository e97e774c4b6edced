// The socket ends of a streamed call on the host's loopback command server: a request body read
// into an IncomingBody while the command already uses it, and a byte reply written to the caller
// as the command makes it (with its announced length, else chunked), or as WebSocket messages.
#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "lib/call_streams.h"

namespace tessaron {

// Reads `announced` bytes from fd into `body` from `offset` on; `buffered` came with the request head.
// Stops when its range is full or the body released (the rest stays unread). The bytes taken from
// the socket; nothing when the connection broke first (the body then fails).
std::optional<std::uint64_t> fill_body_from_socket(int fd, IncomingBody& body, std::string_view buffered,
                                                   std::uint64_t announced, std::size_t offset = 0);

// Appends what the peer sent next to `buffered`; false when the connection ended or `wait_ms` passed
// first (-1: no limit).
bool receive_some(int fd, std::string& buffered, int wait_ms);

// Sends every byte unless the connection breaks (no SIGPIPE); `flags` adds send flags such as MSG_MORE.
bool send_all(int fd, const void* data, std::size_t size, int flags = 0);

class SocketReplyStream : public ReplyStream {
 public:
  // headers: further response header lines, each ending in "\r\n".
  SocketReplyStream(int fd, std::string headers) : fd_(fd), headers_(std::move(headers)) {}

  bool begin(std::optional<std::uint64_t> length) override;
  bool write(std::span<const std::uint8_t> piece) override;
  bool end() override;

  bool started() const { return started_; }
  bool ended() const { return ended_; }
  // Breaks off a reply that has begun: the connection is reset when it closes, so the reader sees
  // a failure rather than a short body.
  void abort();

 private:
  bool send_all(const void* data, std::size_t size, bool more);
  int fd_;
  std::string headers_;
  bool started_ = false;
  bool ended_ = false;
  bool chunked_ = false;
  bool broken_ = false;
};

// A byte reply over an open WebSocket: binary messages of `message_bytes` each (the last may be
// shorter), then one text message with the outcome and the close. The command's thread writes while
// the connection's thread may close: every send holds one lock, so frames never interleave.
class WebSocketReplyStream : public ReplyStream {
 public:
  static constexpr std::size_t kMessageBytes = 1024 * 1024;
  explicit WebSocketReplyStream(int fd, std::size_t message_bytes = kMessageBytes) : fd_(fd), message_bytes_(message_bytes) {}

  bool begin(std::optional<std::uint64_t> length) override;
  bool write(std::span<const std::uint8_t> piece) override;
  bool end() override;

  // Sends a reply that came whole, as messages straight from its buffer.
  bool send_whole(std::span<const std::uint8_t> bytes);
  // The outcome as the last message, then the close frame; nothing is sent after it.
  bool finish(std::string_view outcome);
  // Closes at once with `code` (the caller broke a rule or left): later writes fail.
  void close(std::uint16_t code);

  bool started() const;
  bool ended() const;

 private:
  bool send_message(std::span<const std::uint8_t> payload);  // with mutex_ held
  int fd_;
  std::size_t message_bytes_;
  mutable std::mutex mutex_;
  Bytes pending_;
  bool started_ = false;
  bool ended_ = false;
  bool closed_ = false;
};

// One byte result on a WebSocket that has just opened (its 101 sent): the page's one text message
// holds the arguments; the reply goes out through a WebSocketReplyStream and the outcome last.
struct SocketCommand {
  // Starts the command with the arguments' text; it answers through `resolve` exactly once, and
  // may send its bytes through `stream` before it does.
  std::function<void(std::string arguments, Resolver resolve, std::shared_ptr<WebSocketReplyStream> stream)> run;
  // The last message's text for the command's answer.
  std::function<std::string(Reply)> outcome;
  std::size_t max_message = 64 * 1024;
  // How long the page may take to send its arguments, and to answer the close.
  std::chrono::milliseconds page_wait{10'000};
};
// `buffered`: bytes that came with the handshake. The page may send nothing but its arguments and
// its close: a second message, an unmasked or oversized frame closes the socket (the command's
// writes then fail and it stops).
void serve_reply_socket(int fd, std::string buffered, const SocketCommand& command);

}  // namespace tessaron
