// A small HTTP/1.1 peer on 127.0.0.1 for the tests of the host's HTTP clients (the service client, the
// updater). A test either scripts whole answers (Peer::Script) or writes each raw response itself
// (Peer::Handler); the peer records every request. One connection per request ("Connection: close").
#pragma once

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <cctype>
#include <chrono>
#include <functional>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

namespace tessaron::testing {

// The account the stand-in service signs in.
inline const nlohmann::json kSignedInUser = {{"id", "u1"}, {"email", "ann@example.com"}, {"name", "Ann"}, {"profileImageThumbnail", nullptr}};

struct PeerRequest {
  std::string method;
  std::string target;
  std::string head;  // the whole head, lower-cased names kept as sent
  std::string body;

  std::string header(const std::string& name) const {
    std::string lower_head = head;
    for (char& c : lower_head) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    std::string key = "\r\n" + name + ":";
    for (char& c : key) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    const size_t at = lower_head.find(key);
    if (at == std::string::npos) return "";
    size_t start = at + key.size();
    while (start < head.size() && head[start] == ' ') ++start;
    return head.substr(start, head.find("\r\n", start) - start);
  }
};

// The peer's side of one connection.
class PeerConnection {
 public:
  PeerConnection(int fd, const std::atomic<bool>& stopping) : fd_(fd), stopping_(stopping) {}
  bool send(std::string_view data) {
    while (!data.empty()) {
      const ssize_t n = ::send(fd_, data.data(), data.size(), MSG_NOSIGNAL);
      if (n <= 0) return false;
      data.remove_prefix(std::size_t(n));
    }
    return true;
  }
  void head(int status, std::string_view reason, std::size_t length) {
    send("HTTP/1.1 " + std::to_string(status) + " " + std::string(reason) +
         "\r\nContent-Length: " + std::to_string(length) + "\r\nConnection: close\r\n\r\n");
  }
  // The whole response, the body in pieces of piece_size.
  void respond(int status, std::string_view reason, std::string_view body, std::size_t piece_size = 16'384) {
    head(status, reason, body.size());
    for (std::size_t at = 0; at < body.size(); at += piece_size) {
      if (!send(body.substr(at, piece_size))) return;
    }
  }
  // Waits, waking early when the peer stops.
  void pause(std::chrono::milliseconds time) {
    const auto until = std::chrono::steady_clock::now() + time;
    while (!stopping_ && std::chrono::steady_clock::now() < until) std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  // Reads and drops whatever comes until the other side or the peer closes.
  void drain() {
    char chunk[4096];
    while (!stopping_ && ::recv(fd_, chunk, sizeof chunk, 0) > 0) {
    }
  }
  bool stopping() const { return stopping_; }

 private:
  int fd_;
  const std::atomic<bool>& stopping_;
};

// A scripted answer: a whole reply, silence, a body without end, or a length announced and not kept.
struct PeerAnswer {
  int status = 200;
  std::string body;
  enum class Mode { Whole, Silent, Endless, AnnounceOnly } mode = Mode::Whole;
  long long announced = -1;  // AnnounceOnly: the Content-Length sent before the connection closes
};

class Peer {
 public:
  using Script = std::function<PeerAnswer(const PeerRequest&)>;
  using Handler = std::function<void(const PeerRequest&, PeerConnection&)>;

  explicit Peer(Script script)
      : Peer(Handler([script = std::move(script)](const PeerRequest& request, PeerConnection& connection) {
          send_answer(connection, script(request));
        })) {}

  explicit Peer(Handler handler) : handler_(std::move(handler)) {
    listener_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ::bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address);
    ::listen(listener_, 64);
    socklen_t length = sizeof address;
    ::getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length);
    port_ = ntohs(address.sin_port);
    acceptor_ = std::thread([this] { accept_loop(); });
  }

  ~Peer() {
    stopping_ = true;
    ::shutdown(listener_, SHUT_RDWR);
    ::close(listener_);
    acceptor_.join();
    std::vector<std::thread> workers;
    {
      std::lock_guard<std::mutex> lock(mutex_);
      for (int fd : open_) ::shutdown(fd, SHUT_RDWR);
      workers.swap(workers_);
    }
    for (auto& worker : workers) worker.join();
  }

  std::string url(const std::string& path = "") const { return "http://127.0.0.1:" + std::to_string(port_) + path; }

  std::vector<PeerRequest> requests() {
    std::lock_guard<std::mutex> lock(mutex_);
    return requests_;
  }
  std::vector<std::string> targets() {
    std::vector<std::string> out;
    for (const auto& r : requests()) out.push_back(r.method + " " + r.target);
    return out;
  }

  static void send_answer(PeerConnection& connection, const PeerAnswer& answer) {
    const std::string status_line = "HTTP/1.1 " + std::to_string(answer.status) + " Whatever\r\n";
    switch (answer.mode) {
      case PeerAnswer::Mode::Whole:
        connection.send(status_line + "Content-Type: application/json\r\nConnection: close\r\nContent-Length: " +
                        std::to_string(answer.body.size()) + "\r\n\r\n" + answer.body);
        break;
      case PeerAnswer::Mode::Silent:
        connection.drain();
        break;
      case PeerAnswer::Mode::Endless: {
        if (!connection.send(status_line + "Connection: close\r\n\r\n")) break;
        const std::string block(65536, 'x');
        while (!connection.stopping() && connection.send(block)) {
        }
        break;
      }
      case PeerAnswer::Mode::AnnounceOnly:
        connection.send(status_line + "Connection: close\r\nContent-Length: " + std::to_string(answer.announced) +
                        "\r\n\r\n" + answer.body);
        break;
    }
  }

 private:
  void accept_loop() {
    while (!stopping_) {
      const int fd = ::accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC);
      if (fd < 0) return;
      std::lock_guard<std::mutex> lock(mutex_);
      open_.push_back(fd);
      workers_.emplace_back([this, fd] { serve(fd); });
    }
  }

  void serve(int fd) {
    std::string data;
    char chunk[65536];
    size_t head_end;
    while ((head_end = data.find("\r\n\r\n")) == std::string::npos) {
      const ssize_t n = ::recv(fd, chunk, sizeof chunk, 0);
      if (n <= 0) return finish(fd);
      data.append(chunk, static_cast<size_t>(n));
    }
    PeerRequest request;
    request.head = data.substr(0, head_end);
    const size_t first_space = request.head.find(' ');
    request.method = request.head.substr(0, first_space);
    request.target = request.head.substr(first_space + 1, request.head.find(' ', first_space + 1) - first_space - 1);
    const std::string length_text = request.header("content-length");
    const size_t length = length_text.empty() ? 0 : std::stoul(length_text);
    request.body = data.substr(head_end + 4);
    while (request.body.size() < length) {
      const ssize_t n = ::recv(fd, chunk, sizeof chunk, 0);
      if (n <= 0) break;
      request.body.append(chunk, static_cast<size_t>(n));
    }
    {
      std::lock_guard<std::mutex> lock(mutex_);
      requests_.push_back(request);
    }
    PeerConnection connection(fd, stopping_);
    handler_(request, connection);
    finish(fd);
  }

  void finish(int fd) {
    ::shutdown(fd, SHUT_RDWR);
    std::lock_guard<std::mutex> lock(mutex_);
    std::erase(open_, fd);
    ::close(fd);
  }

  Handler handler_;
  int listener_ = -1;
  int port_ = 0;
  std::atomic<bool> stopping_{false};
  std::thread acceptor_;
  std::mutex mutex_;
  std::vector<int> open_;
  std::vector<std::thread> workers_;
  std::vector<PeerRequest> requests_;
};

}  // namespace tessaron::testing
