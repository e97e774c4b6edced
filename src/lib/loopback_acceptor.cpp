/*
 * Accepts loopback connections and passes on those whose peer is this user. accept_own_user makes
 * one attempt and reports an AcceptStep; LoopbackAcceptor drives it on the event loop, where
 * take() drains the queue, wait() sleeps until the listener is readable and a timer bridges a
 * shortage. Each pending callback holds a shared_ptr to the acceptor, so the object has to be
 * owned by one, and close() ends the chain through closed_. Call listen() before start().
 */
#include "lib/loopback_acceptor.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <utility>

#include "lib/socket_owner.h"

namespace tessaron {

namespace asio = boost::asio;
using tcp = asio::ip::tcp;

namespace {

// Connections taken in one turn of the event loop before others get theirs.
constexpr int kTakesPerTurn = 64;

// Takes over fd: it is either handed on in the step or closed here, so callers must not close it
// after a Closed step.
AcceptStep judge(int fd) {
  if (peer_is_this_user(fd)) return {AcceptStep::Kind::Served, fd};
  ::close(fd);
  return {AcceptStep::Kind::Closed};
}

}  // namespace

DescriptorReserve::DescriptorReserve() { restore(); }

DescriptorReserve::~DescriptorReserve() { release(); }

void DescriptorReserve::release() {
  if (fd_ >= 0) ::close(std::exchange(fd_, -1));
}

void DescriptorReserve::restore() {
  // Only the descriptor slot matters, not the file. If the open fails, fd_ stays -1 and held()
  // reports it.
  if (fd_ < 0) fd_ = ::open("/dev/null", O_RDONLY | O_CLOEXEC);
}

AcceptStep accept_own_user(int listener, DescriptorReserve& reserve, int flags) {
  const int fd = ::accept4(listener, nullptr, nullptr, SOCK_CLOEXEC | flags);
  if (fd >= 0) return judge(fd);
  switch (errno) {
    case EAGAIN:
#if EWOULDBLOCK != EAGAIN
    case EWOULDBLOCK:
#endif
      return {AcceptStep::Kind::Empty};
    case EINTR:
    case ECONNABORTED:
      return {AcceptStep::Kind::Closed};
    case EMFILE:
    case ENFILE: {
      // The waiting connection would stay in the queue and wake accept again at once: take it with
      // the reserve. When the reserve can be had again beside it, descriptors came free meanwhile
      // and the connection is judged as usual.
      if (!reserve.held()) {
        // With no reserve nothing can be taken now; the restore may succeed if a descriptor came
        // free since.
        reserve.restore();
        return {AcceptStep::Kind::BackOff};
      }
      reserve.release();
      pollfd waiting{listener, POLLIN, 0};
      // The waiting connection may have gone, and accept4 on a blocking listener would then hang,
      // so poll first asks without waiting.
      const int taken = ::poll(&waiting, 1, 0) == 1 ? ::accept4(listener, nullptr, nullptr, SOCK_CLOEXEC | flags) : -1;
      reserve.restore();
      if (taken >= 0 && reserve.held()) {
        const auto step = judge(taken);
        if (step.kind == AcceptStep::Kind::Served) return step;
      } else if (taken >= 0) {
        ::close(taken);
        // Closing the taken connection freed its slot, so the reserve can be opened again.
        reserve.restore();
      }
      return {AcceptStep::Kind::BackOff};
    }
    case EBADF:
    case EINVAL:
    case ENOTSOCK:
    case EOPNOTSUPP:
      return {AcceptStep::Kind::Broken};
    default:
      // ENOBUFS, ENOMEM, EPERM, EPROTO and the like pass; trying again at once would spin.
      return {AcceptStep::Kind::BackOff};
  }
}

int open_loopback_listener(std::uint16_t port, bool reuse_address, bool non_blocking) {
  const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC | (non_blocking ? SOCK_NONBLOCK : 0), 0);
  if (fd < 0) return -1;
  const int on = 1;
  if (reuse_address) ::setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  address.sin_port = htons(port);
  if (::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 || ::listen(fd, SOMAXCONN) != 0) {
    // close may overwrite errno, which the caller reads for the reason.
    const int error = errno;
    ::close(fd);
    errno = error;
    return -1;
  }
  return fd;
}

LoopbackAcceptor::LoopbackAcceptor(asio::io_context& io) : io_(io), acceptor_(io), back_off_(io) {}

boost::system::error_code LoopbackAcceptor::listen(std::uint16_t port, bool reuse_address) {
  boost::system::error_code error;
  const int fd = open_loopback_listener(port, reuse_address, true);
  if (fd < 0) return {errno, boost::system::system_category()};
  acceptor_.assign(tcp::v4(), fd, error);
  if (error) {
    ::close(fd);
    return error;
  }
  // Read back, since a request for port 0 leaves the choice to the system.
  port_ = acceptor_.local_endpoint(error).port();
  if (error) close();
  return error;
}

void LoopbackAcceptor::start(Handler handler) {
  handler_ = std::move(handler);
  // Posted so that the handler runs on the context's thread, not inside start().
  asio::post(io_, [self = shared_from_this()] { self->take(); });
}

void LoopbackAcceptor::close() {
  // Set before the cancel, as a callback already queued with success can still run and must find
  // it.
  closed_ = true;
  back_off_.cancel();
  boost::system::error_code ignored;
  acceptor_.close(ignored);
  reserve_.release();
}

void LoopbackAcceptor::wait() {
  acceptor_.async_wait(tcp::acceptor::wait_read, [self = shared_from_this()](const boost::system::error_code& error) {
    if (self->closed_ || error == asio::error::operation_aborted) return;
    self->take();
  });
}

void LoopbackAcceptor::take() {
  for (int turn = 0; turn < kTakesPerTurn; ++turn) {
    // Checked every turn, because the handler may have called close().
    if (closed_) return;
    const auto step = accept_own_user(acceptor_.native_handle(), reserve_, SOCK_NONBLOCK);
    switch (step.kind) {
      case AcceptStep::Kind::Served: {
        tcp::socket socket(io_);
        boost::system::error_code error;
        socket.assign(tcp::v4(), step.fd, error);
        if (error) {
          ::close(step.fd);
          continue;
        }
        handler_(std::move(socket));
        continue;
      }
      case AcceptStep::Kind::Closed:
        continue;
      case AcceptStep::Kind::Empty:
        return wait();
      case AcceptStep::Kind::BackOff:
        back_off_.expires_after(kAcceptBackOff);
        back_off_.async_wait([self = shared_from_this()](const boost::system::error_code& error) {
          if (!error && !self->closed_) self->take();
        });
        return;
      case AcceptStep::Kind::Broken:
        return;
    }
  }
  // Reached after 64 attempts without an Empty: other handlers get to run before the rest of the
  // queue is taken.
  wait();
}

}  // namespace tessaron
