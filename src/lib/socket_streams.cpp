#include "lib/socket_streams.h"

#include <sys/socket.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>

#include "lib/websocket_frames.h"

namespace tessaron {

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

void SocketReplyStream::abort() {
  const linger reset{1, 0};
  setsockopt(fd_, SOL_SOCKET, SO_LINGER, &reset, sizeof reset);
  broken_ = true;
}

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

bool WebSocketReplyStream::send_whole(std::span<const std::uint8_t> bytes) {
  std::lock_guard<std::mutex> lock(mutex_);
  if (started_ || closed_) return false;
  started_ = ended_ = true;
  for (std::size_t at = 0; at < bytes.size(); at += message_bytes_)
    if (!send_message(bytes.subspan(at, std::min(message_bytes_, bytes.size() - at)))) return false;
  return true;
}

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

}  // namespace tessaron
