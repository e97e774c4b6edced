// Listeners on 127.0.0.1 that serve only this user. Every connection is taken close-on-exec, and one
// whose other end belongs to another user is closed at accept, before it holds a slot or a byte of
// it is read. When the process runs out of descriptors, the oldest waiting connection is closed with
// a descriptor kept in reserve, and accepting pauses for a moment instead of spinning.
#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>

#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/steady_timer.hpp>

namespace tessaron {

inline constexpr std::chrono::milliseconds kAcceptBackOff{100};

// What one try to take a connection off a listener came to.
struct AcceptStep {
  enum class Kind {
    Served,     // `fd` is a connection of this user
    Closed,     // a connection was taken and closed (another user's, or no descriptor to keep it); go on
    Empty,      // none waits (non-blocking listener)
    BackOff,    // short of descriptors or memory: wait a moment before the next try
    Broken,     // the listener is closed or unusable
  } kind;
  int fd = -1;
};

// Keeps one descriptor free to take and close a waiting connection when the process has none left.
class DescriptorReserve {
 public:
  DescriptorReserve();
  ~DescriptorReserve();
  DescriptorReserve(const DescriptorReserve&) = delete;
  DescriptorReserve& operator=(const DescriptorReserve&) = delete;
  void release();
  void restore();
  bool held() const { return fd_ >= 0; }

 private:
  int fd_ = -1;
};

// One accept4 on the listener; `flags` are added to SOCK_CLOEXEC (SOCK_NONBLOCK for an event loop).
AcceptStep accept_own_user(int listener, DescriptorReserve& reserve, int flags);

// A close-on-exec TCP listener on 127.0.0.1:port (0: the system picks); -1 with errno on failure.
int open_loopback_listener(std::uint16_t port, bool reuse_address, bool non_blocking);

// The event-loop form, for Boost.Asio servers.
class LoopbackAcceptor : public std::enable_shared_from_this<LoopbackAcceptor> {
 public:
  using Handler = std::function<void(boost::asio::ip::tcp::socket)>;

  explicit LoopbackAcceptor(boost::asio::io_context& io);

  boost::system::error_code listen(std::uint16_t port, bool reuse_address);
  std::uint16_t port() const { return port_; }
  // Hands each connection of this user to `handler` on the context's thread, until close().
  void start(Handler handler);
  // On the context's thread, or before start(): the port refuses connections from here on.
  void close();
  bool is_open() const { return acceptor_.is_open(); }

 private:
  void wait();
  void take();

  boost::asio::io_context& io_;
  boost::asio::ip::tcp::acceptor acceptor_;
  boost::asio::steady_timer back_off_;
  DescriptorReserve reserve_;
  Handler handler_;
  std::uint16_t port_ = 0;
  bool closed_ = false;
};

}  // namespace tessaron
