// A small HTTP/1.1 server on 127.0.0.1 for the updater's tests: each request is handed, with its
// path, to the test's handler, which writes the raw response.
#pragma once

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace tessaron::testing {

// Accepts loopback connections on one thread and serves each on a thread of its own: the request
// is read to the end of its head, the path is cut from its first line, and the handler writes the
// answer through an HttpConnection. The connection only borrows the socket, which serve closes
// once the handler returns, so a handler must not keep it. Destroying the server raises the shared
// stopping flag and then waits for every worker, so a long handler has to watch stopping() or use
// pause().
class HttpConnection {
 public:
  HttpConnection(int fd, const std::atomic<bool>& stopping) : fd_(fd), stopping_(stopping) {}
  bool send(std::string_view data) {
    while (!data.empty()) {
      // A send may take only part of the data, hence the loop. MSG_NOSIGNAL turns a client that
      // hung up into a false return instead of a SIGPIPE that would end the test process.
      const ssize_t n = ::send(fd_, data.data(), data.size(), MSG_NOSIGNAL);
      if (n <= 0) return false;
      data.remove_prefix(std::size_t(n));
    }
    return true;
  }
  // The length is only announced, so a handler can promise more bytes than it then sends.
  void head(int status, std::string_view reason, std::size_t length) {
    send("HTTP/1.1 " + std::to_string(status) + " " + std::string(reason) +
         "\r\nContent-Length: " + std::to_string(length) + "\r\nConnection: close\r\n\r\n");
  }
  // The whole response, the body in pieces of piece_size.
  void respond(int status, std::string_view reason, std::string_view body, std::size_t piece_size = 16'384) {
    head(status, reason, body.size());
    // A piece_size of 0 would never advance. With the default, 40000 bytes go out as 16384, 16384
    // and 7232.
    for (std::size_t at = 0; at < body.size(); at += piece_size) {
      if (!send(body.substr(at, piece_size))) return;
    }
  }
  // Waits, waking early when the server stops.
  void pause(std::chrono::milliseconds time) {
    const auto until = std::chrono::steady_clock::now() + time;
    while (!stopping_ && std::chrono::steady_clock::now() < until) std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  bool stopping() const { return stopping_; }

 private:
  int fd_;
  const std::atomic<bool>& stopping_;
};

class TestHttpServer {
 public:
  using Handler = std::function<void(const std::string& path, HttpConnection& connection)>;

  explicit TestHttpServer(Handler handler) : handler_(std::move(handler)) {
    listen_fd_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ::bind(listen_fd_, reinterpret_cast<sockaddr*>(&address), sizeof address);
    ::listen(listen_fd_, 16);
    socklen_t length = sizeof address;
    ::getsockname(listen_fd_, reinterpret_cast<sockaddr*>(&address), &length);
    // The address was bound with port 0, so the system picked a free one, and getsockname has just
    // written it back.
    port_ = ntohs(address.sin_port);
    acceptor_ = std::thread([this] { accept_loop(); });
  }
  ~TestHttpServer() {
    stopping_ = true;
    // Joined before the workers, so that none can be added while they are being joined. The loop
    // sees the flag within one 50 ms poll.
    acceptor_.join();
    ::close(listen_fd_);
    std::lock_guard lock(mutex_);
    for (auto& worker : workers_) worker.join();
  }
  std::string url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(port_) + path; }
  int requests() const { return requests_; }

 private:
  void accept_loop() {
    while (!stopping_) {
      pollfd waiting{listen_fd_, POLLIN, 0};
      if (::poll(&waiting, 1, 50) <= 0) continue;
      const int fd = ::accept4(listen_fd_, nullptr, nullptr, SOCK_CLOEXEC);
      if (fd < 0) continue;
      // Counts accepted connections, even one that closes without sending a request.
      ++requests_;
      std::lock_guard lock(mutex_);
      workers_.emplace_back([this, fd] { serve(fd); });
    }
  }
  void serve(int fd) {
    std::string request;
    char buffer[4096];
    while (request.find("\r\n\r\n") == std::string::npos) {
      const ssize_t n = ::recv(fd, buffer, sizeof buffer, 0);
      if (n <= 0) break;
      request.append(buffer, std::size_t(n));
    }
    const auto first_space = request.find(' ');
    const auto second_space = request.find(' ', first_space + 1);
    // For "GET /a.sh HTTP/1.1" the spaces are at 3 and 9, so 5 characters from position 4 give
    // "/a.sh".
    const std::string path = first_space == std::string::npos ? "" : request.substr(first_space + 1, second_space - first_space - 1);
    HttpConnection connection(fd, stopping_);
    handler_(path, connection);
    ::shutdown(fd, SHUT_WR);
    ::close(fd);
  }

  Handler handler_;
  int listen_fd_ = -1;
  int port_ = 0;
  std::atomic<bool> stopping_{false};
  std::atomic<int> requests_{0};
  std::thread acceptor_;
  std::mutex mutex_;
  std::vector<std::thread> workers_;
};

}  // namespace tessaron::testing
