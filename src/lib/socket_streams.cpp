/*
 * Moves a streamed call's bytes between a socket and the command that uses them: request bodies
 * in, replies out as plain HTTP or as WebSocket messages. Both reply streams expect begin, then
 * writes, then end, and refuse writes out of that order; once a send fails, later writes fail too.
 * serve_reply_socket handles one WebSocket from start to finish: it reads the arguments, starts
 * the command, watches the page until the answer wakes it, and sends the outcome last. The command
 * may write from another thread meanwhile, so the WebSocket stream keeps its state behind a mutex;
 * the HTTP stream has none.
 */
#include "lib/socket_streams.h"

#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <future>

#include "lib/websocket_frames.h"

namespace tessaron {

// The range is the smaller of `announced` and what the body has left: with size 100, offset 40 and
// 80 announced, 60 bytes are wanted. If 25 of them came with the head, 35 are read from the socket
// and 35 is the result, since buffered bytes are not counted. An offset past the end wants
// nothing.
std::optional<std::uint64_t> fill_body_from_socket(int fd, IncomingBody& body, std::string_view buffered,
                                                   std::uint64_t announced, std::size_t offset) {
  const std::size_t wanted = std::min<std::uint64_t>(announced, body.size() - std::min(offset, body.size()));
  const std::size_t first = std::min(buffered.size(), wanted);
  std::memcpy(body.room(offset).data(), buffered.data(), first);
  body.filled(offset, first);
  std::size_t got = first;
  std::uint64_t taken = 0;
  while (got < wanted && !body.released()) {
    const std::span<std::uint8_t> room = body.room(offset + got);
    // Pieces of at most 1 MiB, so a reader can go on with the first ones while the rest arrives.
    const std::size_t piece = std::min<std::size_t>({room.size(), wanted - got, 1024 * 1024});
    const ssize_t n = recv(fd, room.data(), piece, 0);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      body.fail();
      return std::nullopt;
    }
    body.filled(offset + got, std::size_t(n));
    got += std::size_t(n);
    taken += std::uint64_t(n);
  }
  return taken;
}

bool send_all(int fd, const void* data, std::size_t size, int flags) {
  const char* at = static_cast<const char*>(data);
  while (size > 0) {
    const ssize_t n = send(fd, at, size, MSG_NOSIGNAL | flags);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    at += n;
    size -= std::size_t(n);
  }
  return true;
}

bool SocketReplyStream::send_all(const void* data, std::size_t size, bool more) {
  if (broken_) return false;
  if (!tessaron::send_all(fd_, data, size, more ? MSG_MORE : 0)) broken_ = true;
  return !broken_;
}

bool SocketReplyStream::begin(std::optional<std::uint64_t> length) {
  if (started_) return false;
  started_ = true;
  chunked_ = !length;
  std::string head = "HTTP/1.1 200 OK\r\nContent-Type: application/octet-stream\r\n";
  head += length ? "Content-Length: " + std::to_string(*length) + "\r\n" : std::string("Transfer-Encoding: chunked\r\n");
  head += headers_ + "Connection: close\r\n\r\n";
  return send_all(head.data(), head.size(), true);
}

// With a length announced, pieces go out bare and must add up to it; nothing here counts them.
// Chunked, a piece of 4096 bytes becomes "1000\r\n", the data and "\r\n". An empty piece sends
// nothing, because a chunk of size zero would end the body.
bool SocketReplyStream::write(std::span<const std::uint8_t> piece) {
  if (!started_ || ended_) return false;
  if (piece.empty()) return !broken_;
  if (!chunked_) return send_all(piece.data(), piece.size(), false);
  char size_line[24];
  const int n = std::snprintf(size_line, sizeof size_line, "%zx\r\n", piece.size());
  return send_all(size_line, std::size_t(n), true) && send_all(piece.data(), piece.size(), true) && send_all("\r\n", 2, false);
}

bool SocketReplyStream::end() {
  if (!started_ || ended_) return false;
  ended_ = true;
  return !chunked_ ? !broken_ : send_all("0\r\n\r\n", 5, false);
}

// A linger time of zero makes the later close discard unsent data and reset the connection. The
// descriptor's owner still has to close it.
void SocketReplyStream::abort() {
  const linger reset{1, 0};
  setsockopt(fd_, SOL_SOCKET, SO_LINGER, &reset, sizeof reset);
  broken_ = true;
}

bool receive_some(int fd, std::string& buffered, int wait_ms) {
  for (;;) {
    pollfd waiting{fd, POLLIN, 0};
    const int ready = poll(&waiting, 1, wait_ms);
    if (ready < 0 && errno == EINTR) continue;
    if (ready <= 0) return false;
    char chunk[16 * 1024];
    // poll may report a socket ready that then has nothing to read; MSG_DONTWAIT turns that into
    // another wait instead of a block without limit.
    const ssize_t n = recv(fd, chunk, sizeof chunk, MSG_DONTWAIT);
    if (n < 0 && (errno == EINTR || errno == EAGAIN || errno == EWOULDBLOCK)) continue;
    if (n <= 0) return false;
    buffered.append(chunk, std::size_t(n));
    return true;
  }
}

// A failure may leave half a frame on the wire, after which the peer could not tell where the next
// one starts, so closed_ shuts the stream for good.
bool WebSocketReplyStream::send_message(std::span<const std::uint8_t> payload) {
  if (closed_) return false;
  const std::string head = websocket::frame_head(websocket::Opcode::Binary, payload.size());
  if (!tessaron::send_all(fd_, head.data(), head.size(), MSG_MORE) || !tessaron::send_all(fd_, payload.data(), payload.size())) closed_ = true;
  return !closed_;
}

bool WebSocketReplyStream::begin(std::optional<std::uint64_t>) {
  std::lock_guard<std::mutex> lock(mutex_);
  if (started_ || closed_) return false;
  started_ = true;
  return true;
}

// With messages of 4 bytes, a piece of 6 sends its first 4 straight from the caller's buffer and
// leaves 2 in pending_. A next piece of 3 fills that message with 2 and leaves 1, which goes out
// with later bytes or in end().
bool WebSocketReplyStream::write(std::span<const std::uint8_t> piece) {
  std::lock_guard<std::mutex> lock(mutex_);
  if (!started_ || ended_ || closed_) return false;
  // Pieces are gathered into whole messages: the page takes each message in one step.
  while (!piece.empty()) {
    if (pending_.empty() && piece.size() >= message_bytes_) {
      if (!send_message(piece.first(message_bytes_))) return false;
      piece = piece.subspan(message_bytes_);
      continue;
    }
    const std::size_t taken = std::min(piece.size(), message_bytes_ - pending_.size());
    pending_.insert(pending_.end(), piece.begin(), piece.begin() + std::ptrdiff_t(taken));
    piece = piece.subspan(taken);
    if (pending_.size() == message_bytes_) {
      if (!send_message(pending_)) return false;
      pending_.clear();
    }
  }
  return true;
}

bool WebSocketReplyStream::end() {
  std::lock_guard<std::mutex> lock(mutex_);
  if (!started_ || ended_ || closed_) return false;
  ended_ = true;
  if (pending_.empty()) return true;
  const bool sent = send_message(pending_);
  pending_ = Bytes();
  return sent;
}

// Marks the stream started and ended at once, so the command cannot add bytes afterwards. With 1
// MiB messages, 2.5 MiB go out as 1, 1 and 0.5; an empty reply sends no message and succeeds.
bool WebSocketReplyStream::send_whole(std::span<const std::uint8_t> bytes) {
  std::lock_guard<std::mutex> lock(mutex_);
  if (started_ || closed_) return false;
  started_ = ended_ = true;
  for (std::size_t at = 0; at < bytes.size(); at += message_bytes_)
    if (!send_message(bytes.subspan(at, std::min(message_bytes_, bytes.size() - at)))) return false;
  return true;
}

// closed_ is set before the send, so a late write from the command's thread fails instead of
// following the close frame. False also when the stream was closed earlier.
bool WebSocketReplyStream::finish(std::string_view outcome) {
  std::lock_guard<std::mutex> lock(mutex_);
  if (closed_) return false;
  closed_ = true;
  const std::string frames = websocket::frame_head(websocket::Opcode::Text, outcome.size()) + std::string(outcome) +
                             websocket::close_frame(websocket::kNormalClosure);
  return tessaron::send_all(fd_, frames.data(), frames.size());
}

void WebSocketReplyStream::close(std::uint16_t code) {
  std::lock_guard<std::mutex> lock(mutex_);
  if (closed_) return;
  closed_ = true;
  const std::string frame = websocket::close_frame(code);
  tessaron::send_all(fd_, frame.data(), frame.size());
}

bool WebSocketReplyStream::started() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return started_;
}

bool WebSocketReplyStream::ended() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return ended_;
}

namespace {

using websocket::ParsedFrame;

// Why a frame the page sent after its arguments ends the socket: its close is a normal end, anything
// else breaks the rules.
std::uint16_t close_code_after(const ParsedFrame& parsed) {
  if (parsed.state == ParsedFrame::State::Breach) return parsed.close_code;
  if (parsed.state == ParsedFrame::State::Frame && parsed.frame.opcode == websocket::Opcode::Close) return websocket::kNormalClosure;
  return websocket::kPolicyViolation;
}

}  // namespace

// Every return leaves the stream closed, so a command that still holds it cannot write to fd after
// the caller has closed it and the number serves another file.
void serve_reply_socket(int fd, std::string buffered, const SocketCommand& command) {
  auto stream = std::make_shared<WebSocketReplyStream>(fd);

  // The arguments: one whole text message, within the page's time.
  const auto deadline = std::chrono::steady_clock::now() + command.page_wait;
  std::string arguments;
  for (;;) {
    const auto parsed = websocket::parse_client_frame(buffered, command.max_message);
    if (parsed.state == ParsedFrame::State::Frame) {
      if (parsed.frame.opcode != websocket::Opcode::Text || !parsed.frame.fin) return stream->close(close_code_after(parsed));
      arguments = parsed.frame.payload;
      buffered.erase(0, parsed.used);
      break;
    }
    if (parsed.state == ParsedFrame::State::Breach) return stream->close(parsed.close_code);
    // The deadline is fixed at the start, so a page that sends byte by byte gains no time: 3 s
    // into a wait of 10 s, the next receive may take 7 s.
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
    if (left.count() <= 0 || !receive_some(fd, buffered, int(left.count()))) return stream->close(websocket::kPolicyViolation);
  }
  // Anything already behind the arguments is a second message: refused before the command runs.
  if (!buffered.empty()) return stream->close(close_code_after(websocket::parse_client_frame(buffered, command.max_message)));

  // The answer wakes this thread through a socket pair, so it can watch the page's side meanwhile;
  // a call dropped unanswered closes the far end, which wakes it too.
  int wake[2];
  if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, wake) != 0) return stream->close(websocket::kPolicyViolation);
  struct Answer {
    std::promise<Reply> reply;
    std::atomic<bool> given{false};
    int signal = -1;
    ~Answer() { ::close(signal); }
  };
  auto answer = std::make_shared<Answer>();
  answer->signal = wake[1];
  auto result = answer->reply.get_future();
  Resolver resolve = [answer](Reply reply) {
    // A promise throws on a second value, so only the first answer passes. The value is set before
    // the wake byte goes out, so the woken thread finds it ready.
    if (answer->given.exchange(true)) return;
    answer->reply.set_value(std::move(reply));
    const char woken = 1;
    ::send(answer->signal, &woken, 1, MSG_NOSIGNAL | MSG_DONTWAIT);
  };
  // This thread's reference goes, and resolve is moved into the call: were one kept here, ~Answer
  // would not run when the command drops its resolver, and the poll below would wait forever.
  answer.reset();
  command.run(std::move(arguments), std::move(resolve), stream);

  // The page sends nothing more but its close: anything else ends the reply.
  bool watching = true;
  for (;;) {
    pollfd waiting[2] = {{wake[0], POLLIN, 0}, {fd, POLLIN, 0}};
    const int ready = poll(waiting, watching ? 2 : 1, -1);
    if (ready < 0 && errno == EINTR) continue;
    if (ready < 0 || waiting[0].revents != 0) break;
    if (waiting[1].revents == 0) continue;
    const bool more = receive_some(fd, buffered, 0);
    const auto parsed = websocket::parse_client_frame(buffered, command.max_message);
    if (more && parsed.state == ParsedFrame::State::NeedMore) continue;
    // The page left, closed, or broke the rules: writes fail from now on and the command stops.
    stream->close(more ? close_code_after(parsed) : websocket::kNormalClosure);
    // A socket whose peer has left stays readable, so polling it further would spin. The loop now
    // waits for the command alone, which must still answer or drop its resolver.
    watching = false;
  }
  ::close(wake[0]);
  std::optional<Reply> reply;
  try {
    reply = result.get();
  } catch (const std::future_error&) {
  }
  if (!reply) reply = RejectReply{"the command ended without an answer"};
  const bool failed = std::holds_alternative<ErrorReply>(*reply) || std::holds_alternative<RejectReply>(*reply);
  // Streamed bytes must not go out twice, so after an ended stream the outcome gets an empty
  // BytesReply; a stream begun but not ended turns success into a rejection. Otherwise a whole
  // reply is sent here. Its result needs no check: a failed send closes the stream, and finish
  // then returns false.
  if (stream->started() && !failed)
    reply = stream->ended() ? Reply(BytesReply{}) : Reply(RejectReply{"The command's reply broke off"});
  else if (auto* bytes = std::get_if<BytesReply>(&*reply))
    stream->send_whole(bytes->bytes);
  // A failure after the bytes began is the command's failure: the outcome says so either way.
  if (!stream->finish(command.outcome(std::move(*reply)))) return;
  // The page answers the close; waiting for it lets the page read everything before this end goes away.
  while (watching && receive_some(fd, buffered, int(command.page_wait.count())))
    if (websocket::parse_client_frame(buffered, command.max_message).state != ParsedFrame::State::NeedMore) return;
}

}  // namespace tessaron
