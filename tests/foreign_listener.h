// A listener on 127.0.0.1 run by another user ("nobody"), for the tests of what our clients send to
// a peer they have not checked. Only root can start one; a test without it is skipped.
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
#include <string>

namespace tessaron::testing {

class ForeignListener {
 public:
  static constexpr uid_t kUser = 65534;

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
    if (::syscall(SYS_setgroups, 0, nullptr) != 0 || ::syscall(SYS_setresgid, kUser, kUser, kUser) != 0 ||
        ::syscall(SYS_setresuid, kUser, kUser, kUser) != 0)
      ::_exit(1);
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
