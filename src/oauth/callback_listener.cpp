/*
 * Runs a one-shot HTTP listener for the browser's return from sign-in. bind() opens the port, and
 * wait() then creates a Waiter and runs the io_context on the calling thread until the Waiter has
 * a result. Each accepted socket goes through admit, serve, read and answer; a real callback, the
 * deadline or the cancel signal ends in finish(), which stores the first result and stops the
 * loop. The Waiter has no locks, so work from other threads must be posted to the io_context.
 */
#include "oauth/callback_listener.h"

#include <array>
#include <list>

#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/asio/write.hpp>

#include "lib/loopback_acceptor.h"
#include "oauth/callback_page.h"
#include "text/utf8.h"

namespace tessaron {

namespace asio = boost::asio;
using tcp = asio::ip::tcp;

// Member order matters: the acceptor is built on io, so io must come first and be destroyed last.
struct CallbackListener::Impl {
  asio::io_context io;
  std::shared_ptr<LoopbackAcceptor> acceptor = std::make_shared<LoopbackAcceptor>(io);
};

CallbackListener::CallbackListener(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
// Defined here because unique_ptr needs the complete Impl to delete it, and the header only
// declares that type.
CallbackListener::~CallbackListener() = default;

Result<std::unique_ptr<CallbackListener>> CallbackListener::bind() {
  auto impl = std::make_unique<Impl>();
  if (const auto error = impl->acceptor->listen(0, false))
    return error_from_io(std::error_code(error.value(), std::system_category()));
  // Uses new because the constructor is private and make_unique couldn't reach it.
  return std::unique_ptr<CallbackListener>(new CallbackListener(std::move(impl)));
}

std::uint16_t CallbackListener::port() const { return impl_->acceptor->port(); }

namespace {

// One wait: the sockets it serves and how it ends.
class Waiter : public std::enable_shared_from_this<Waiter> {
 public:
  // Must be owned by a shared_ptr before start() is called, since start() and the handlers take
  // references through shared_from_this() and weak_from_this().
  Waiter(asio::io_context& io, std::shared_ptr<LoopbackAcceptor> acceptor, std::string state, CallbackPage page,
         ListenerLimits limits)
      : io_(io), acceptor_(std::move(acceptor)), deadline_(io), state_(std::move(state)), page_(std::move(page)), limits_(limits) {}

  void start() {
    deadline_.expires_after(limits_.wait);
    // A cancelled timer also calls its handler, with an error set, so only a real expiry may count
    // as a timeout.
    deadline_.async_wait([self = shared_from_this()](const boost::system::error_code& error) {
      if (!error) self->finish(command_error("SIGN_IN_TIMEOUT", "Sign-in took too long", 408));
    });
    // Holds the Waiter weakly because the Waiter owns the acceptor: a strong reference kept in the
    // acceptor's callback would make the two keep each other alive.
    acceptor_->start([weak = weak_from_this()](tcp::socket socket) {
      if (auto self = weak.lock()) self->admit(std::move(socket));
    });
  }

  // The sign-in is over: the port and every connection still open close now.
  void finish(Result<CallbackOutcome> result) {
    // The first result wins. A timeout, a cancel and a callback can follow one another closely,
    // and later ones must not replace what was stored.
    if (result_) return;
    result_.emplace(std::move(result));
    acceptor_->close();
    deadline_.cancel();
    for (auto& connection : connections_) close(*connection);
    connections_.clear();
    // Makes run() in wait() return without running handlers still queued, so a reply not yet
    // written at this point is lost. answer() therefore calls finish() after its write.
    io_.stop();
  }

  std::optional<Result<CallbackOutcome>>& result() { return result_; }

 private:
  // Owns all that an asynchronous operation on one socket uses. Handlers hold it by shared_ptr, so
  // it outlives its removal from the list.
  struct Connection {
    Connection(asio::io_context& io, tcp::socket s) : socket(std::move(s)), timer(io) {}
    tcp::socket socket;
    asio::steady_timer timer;
    std::string buffer;
    std::array<char, 1024> area{};
    std::string reply;
  };

  static void close(Connection& connection) {
    boost::system::error_code ignored;
    connection.timer.cancel();
    connection.socket.close(ignored);
  }

  // Connections are bounded: when all slots are taken, the oldest gives way to the newcomer, which
  // is more likely the browser coming back than one that has sent nothing yet.
  void admit(tcp::socket socket) {
    if (result_) return;
    // drop() and the timers close sockets but leave the entries in the list; clearing them here
    // makes the count below cover open connections only.
    std::erase_if(connections_, [](const auto& connection) { return !connection->socket.is_open(); });
    // With the default 16, a 17th open connection closes the first in the list and the size
    // returns to 16. The limit must be at least 1, since front() needs an element.
    if (connections_.size() >= limits_.max_connections) {
      close(*connections_.front());
      connections_.pop_front();
    }
    auto connection = std::make_shared<Connection>(io_, std::move(socket));
    connections_.push_back(connection);
    serve(connection);
  }

  void serve(const std::shared_ptr<Connection>& connection) {
    connection->buffer.reserve(1024);
    // Set once and not renewed by later reads, so a client sending a byte at a time still has to
    // complete its request line within this limit.
    connection->timer.expires_after(limits_.per_connection);
    connection->timer.async_wait([connection](const boost::system::error_code& error) {
      if (!error) {
        boost::system::error_code ignored;
        connection->socket.close(ignored);
      }
    });
    read(connection);
  }

  void read(const std::shared_ptr<Connection>& connection) {
    connection->socket.async_read_some(
        asio::buffer(connection->area),
        [self = shared_from_this(), connection](const boost::system::error_code& error, std::size_t n) {
          if (error || n == 0) return self->drop(connection);
          connection->buffer.append(connection->area.data(), n);
          // Searches the whole buffer, so a CR and LF that arrive in separate reads are still
          // found. Headers after the first line are not looked at.
          const size_t end = connection->buffer.find("\r\n");
          if (end != std::string::npos) {
            connection->timer.cancel();
            const std::string_view line(connection->buffer.data(), end);
            if (!is_valid_utf8(line)) return self->drop(connection);
            return self->answer(connection, classify_request_line(line, self->state_));
          }
          // Checked after the search: with the default 8192, a line whose end arrives in the chunk
          // that crosses the limit is still accepted, while 8193 bytes without an end are dropped.
          if (connection->buffer.size() > self->limits_.max_line_bytes) return self->drop(connection);
          self->read(connection);
        });
  }

  void drop(const std::shared_ptr<Connection>& connection) { close(*connection); }

  // Replies to one request. A request that isn't the callback gets a 404 and leaves the outcome
  // empty, so the wait goes on; a code or a provider error fills it and ends the wait.
  void answer(const std::shared_ptr<Connection>& connection, CallbackRequest request) {
    std::optional<CallbackOutcome> outcome;
    std::string page;
    if (request.kind == CallbackRequest::Kind::NotCallback) {
      connection->reply = callback_response("404 Not Found", callback_html("Not found", ""));
    } else {
      const bool is_code = request.kind == CallbackRequest::Kind::Code;
      connection->reply = callback_response("200 OK", is_code ? callback_html(page_.success_title, page_.success_body)
                                                              : callback_html(page_.error_title, page_.error_body));
      outcome = CallbackOutcome{is_code, std::move(request.value)};
    }
    // The buffer only points at the bytes, so the reply lives in the connection until the write is
    // done. Write errors are ignored on purpose of the outcome: a browser that leaves early has
    // still delivered its answer.
    asio::async_write(connection->socket, asio::buffer(connection->reply),
                      [self = shared_from_this(), connection, outcome = std::move(outcome)](
                          const boost::system::error_code&, std::size_t) mutable {
                        boost::system::error_code ignored;
                        connection->socket.shutdown(tcp::socket::shutdown_send, ignored);
                        close(*connection);
                        if (outcome) self->finish(std::move(*outcome));
                      });
  }

  asio::io_context& io_;
  std::shared_ptr<LoopbackAcceptor> acceptor_;
  asio::steady_timer deadline_;
  std::string state_;
  CallbackPage page_;
  ListenerLimits limits_;
  std::optional<Result<CallbackOutcome>> result_;
  std::list<std::shared_ptr<Connection>> connections_;  // oldest first
};

}  // namespace

// Serves one wait per listener: finish() closes the acceptor and leaves the io_context stopped.
Result<CallbackOutcome> CallbackListener::wait(const std::string& expected_state,
                                               const std::shared_ptr<CancelSignal>& cancel, const CallbackPage& page,
                                               const ListenerLimits& limits) {
  auto waiter = std::make_shared<Waiter>(impl_->io, impl_->acceptor, expected_state, callback_page_defaults(page), limits);
  waiter->start();
  if (cancel) {
    cancel->on_fire([this, waiter] {
      // The signal may fire on another thread, so finish() is posted to run on the thread that is
      // inside run().
      asio::post(impl_->io, [waiter] { waiter->finish(command_error("SIGN_IN_CANCELLED", "Sign-in was cancelled", 499)); });
    });
  }
  impl_->io.run();
  // The callback captures this, so it is taken off the signal before the listener can go away.
  if (cancel) cancel->on_fire(nullptr);
  if (!waiter->result()) waiter->finish(command_error("SIGN_IN_CANCELLED", "Sign-in was cancelled", 499));
  return std::move(*waiter->result());
}

}  // namespace tessaron
