// Another user ("nobody") on this computer: a listener on 127.0.0.1, for the tests of what our clients
// send to a peer they have not checked, and clients, for the tests of what our listeners let in. Only
// root can start them; a test without them is skipped.
#pragma once

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace tessaron::testing {

inline constexpr uid_t kForeignUser = 65534;

// In a child of a threaded process: system calls only.
inline bool become_foreign_user() {
  return ::syscall(SYS_setgroups, 0, nullptr) == 0 && ::syscall(SYS_setresgid, kForeignUser, kForeignUser, kForeignUser) == 0 &&
         ::syscall(SYS_setresuid, kForeignUser, kForeignUser, kForeignUser) == 0;
}

inline int connect_loopback(std::uint16_t port) {
  const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_port = htons(port);
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  if (fd >= 0 && ::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0) return fd;
  if (fd >= 0) ::close(fd);
  return -1;
}

// One connection of another user: sends `request` and reads until the server closes. What came
// back; empty when the server closed the connection unanswered; none without root.
inline std::optional<std::string> foreign_exchange(std::uint16_t port, const std::string& request) {
  if (::geteuid() != 0) return std::nullopt;
  int out[2];
  if (::pipe2(out, O_CLOEXEC) != 0) return std::nullopt;
  const pid_t pid = ::fork();
  if (pid == 0) {
    if (!become_foreign_user()) ::_exit(1);
    const int fd = connect_loopback(port);
    if (fd < 0) ::_exit(1);
    if (::send(fd, request.data(), request.size(), MSG_NOSIGNAL) < 0) ::_exit(0);
    char chunk[4096];
    for (ssize_t n; (n = ::recv(fd, chunk, sizeof chunk, 0)) > 0;) {
      if (::write(out[1], chunk, std::size_t(n)) != n) ::_exit(1);
    }
    ::_exit(0);
  }
  ::close(out[1]);
  std::string received;
  char chunk[4096];
  for (ssize_t n; (n = ::read(out[0], chunk, sizeof chunk)) > 0;) received.append(chunk, std::size_t(n));
  ::close(out[0]);
  int status = 0;
  ::waitpid(pid, &status, 0);
  if (pid < 0 || !WIFEXITED(status) || WEXITSTATUS(status) != 0) return std::nullopt;
  return received;
}

// Another user's connections to a port without end, the newest `keep` of them held open, until it
// is destroyed. Constructed, it has already made `keep` connections.
class ForeignFlood {
 public:
  ForeignFlood(std::uint16_t port, int keep) {
    if (::geteuid() != 0) return;
    int started[2];
    if (::pipe2(started, O_CLOEXEC) != 0) return;
    std::vector<int> ring(std::size_t(keep), -1);  // made before the fork: the child must not allocate
    pid_ = ::fork();
    if (pid_ == 0) {
      if (!become_foreign_user()) ::_exit(1);
      for (std::size_t made = 0;; ++made) {
        int& slot = ring[made % ring.size()];
        if (slot >= 0) ::close(slot);
        slot = connect_loopback(port);
        if (made + 1 == ring.size() && ::write(started[1], "s", 1) != 1) ::_exit(1);
      }
    }
    ::close(started[1]);
    char byte = 0;
    running_ = pid_ > 0 && ::read(started[0], &byte, 1) == 1;
    ::close(started[0]);
  }
  ~ForeignFlood() {
    if (pid_ <= 0) return;
    ::kill(pid_, SIGKILL);
    ::waitpid(pid_, nullptr, 0);
  }
  bool running() const { return running_; }

 private:
  pid_t pid_ = -1;
  bool running_ = false;
};

class ForeignListener {
 public:
  static constexpr uid_t kUser = kForeignUser;

  ForeignListener() {
    if (::geteuid() != 0) return;
    int port_pipe[2], seen_pipe[2];
    if (::pipe2(port_pipe, O_CLOEXEC) != 0) return;
    if (::pipe2(seen_pipe, O_CLOEXEC) != 0) return;
    pid_ = ::fork();
    if (pid_ == 0) run(port_pipe[1], seen_pipe[1]);
    ::close(port_pipe[1]);
    ::close(seen_pipe[1]);
    seen_ = seen_pipe[0];
    std::uint16_t port = 0;
    if (pid_ > 0 && ::read(port_pipe[0], &port, sizeof port) == sizeof port) port_ = port;
    ::close(port_pipe[0]);
  }
  ~ForeignListener() {
    stop();
    if (seen_ >= 0) ::close(seen_);
  }

  bool running() const { return port_ != 0; }
  std::uint16_t port() const { return port_; }

  // Every byte any client sent it, once it has stopped.
  std::string received() {
    stop();
    std::string out;
    char chunk[4096];
    for (ssize_t n; seen_ >= 0 && (n = ::read(seen_, chunk, sizeof chunk)) > 0;) out.append(chunk, std::size_t(n));
    return out;
  }

 private:
  // The child: system calls only, since the test process has other threads.
  [[noreturn]] static void run(int port_out, int seen_out) {
    if (!become_foreign_user()) ::_exit(1);
    const int listener = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    if (::bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 || ::listen(listener, 16) != 0 ||
        ::getsockname(listener, reinterpret_cast<sockaddr*>(&address), &length) != 0)
      ::_exit(1);
    const std::uint16_t port = ntohs(address.sin_port);
    if (::write(port_out, &port, sizeof port) != sizeof port) ::_exit(1);
    for (;;) {
      const int connection = ::accept(listener, nullptr, nullptr);
      if (connection < 0) ::_exit(0);
      // Keeps what arrives up to the end of a request head, then hangs up without an answer.
      char chunk[4096];
      std::uint32_t last_four = 0;
      bool head_ended = false;
      for (ssize_t n; !head_ended && (n = ::read(connection, chunk, sizeof chunk)) > 0;) {
        if (::write(seen_out, chunk, std::size_t(n)) != n) ::_exit(1);
        for (ssize_t i = 0; i < n && !head_ended; ++i) {
          last_four = (last_four << 8) | static_cast<unsigned char>(chunk[i]);
          head_ended = last_four == 0x0d0a0d0a;
        }
      }
      ::close(connection);
    }
  }

  void stop() {
    if (pid_ <= 0) return;
    ::kill(pid_, SIGKILL);
    ::waitpid(pid_, nullptr, 0);
    pid_ = -1;
  }

  pid_t pid_ = -1;
  int seen_ = -1;
  std::uint16_t port_ = 0;
};

}  // namespace tessaron::testing
