#include "service/http_server.h"

#include <limits>
#include <utility>

#include <boost/asio/strand.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/asio/write.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <boost/beast/ssl.hpp>

namespace tessaron::service {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
using tcp = asio::ip::tcp;

struct HttpServer::Shared {
  asio::io_context& io;
  asio::thread_pool& workers;
  asio::thread_pool& slow_workers;
  tcp::acceptor acceptor;
  std::shared_ptr<asio::ssl::context> tls;
  ServerLimits limits;
  ServerHooks hooks;
  std::atomic<std::size_t> connections{0};
};

namespace {

std::string lower(std::string_view text) {
  std::string out(text);
  for (char& c : out) c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
  return out;
}

std::string status_line(unsigned status) {
  return "HTTP/1.1 " + std::to_string(status) + " " + reason_phrase(status) + "\r\n";
}

std::string canned_refusal(unsigned status, std::string_view code, std::string_view message) {
  const ServiceResponse answer = error_response(status, code, message);
  return status_line(status) + "Content-Type: application/json\r\nContent-Length: " + std::to_string(answer.body.size()) +
         "\r\nConnection: close\r\n\r\n" + answer.body;
}

ServiceRequest to_service_request(http::request<http::string_body>&& req, std::string remote) {
  ServiceRequest out;
  out.method = std::string(req.method_string());
  out.target = std::string(req.target());
  const std::size_t q = out.target.find('?');
  out.path = out.target.substr(0, q);
  if (q != std::string::npos) out.query = parse_form(std::string_view(out.target).substr(q + 1));
  for (const auto& field : req) {
    const auto name = field.name_string();
    const auto value = field.value();
    out.headers[lower(std::string_view(name.data(), name.size()))] = std::string(value.data(), value.size());
  }
  out.body = std::move(req.body());
  out.remote = std::move(remote);
  return out;
}

template <class Stream>
class Session : public std::enable_shared_from_this<Session<Stream>> {
 public:
  template <class... A>
  Session(std::shared_ptr<HttpServer::Shared> shared, std::string remote, A&&... stream_args)
      : shared_(std::move(shared)), remote_(std::move(remote)), stream_(std::forward<A>(stream_args)...),
        timer_(stream_.get_executor()) {
    ++shared_->connections;
  }
  ~Session() { --shared_->connections; }

  void run() {
    if constexpr (std::is_same_v<Stream, beast::ssl_stream<beast::tcp_stream>>) {
      beast::get_lowest_layer(stream_).expires_after(shared_->limits.header_time);
      stream_.async_handshake(asio::ssl::stream_base::server,
                              [self = this->shared_from_this()](beast::error_code ec) {
                                if (!ec) self->read_head();
                              });
    } else {
      read_head();
    }
  }

 private:
  void read_head() {
    parser_.emplace();
    parser_->header_limit(static_cast<std::uint32_t>(shared_->limits.header_bytes));
    // The route decides the limit once the head is in; the parser must not refuse the head first.
    parser_->body_limit(std::numeric_limits<std::uint64_t>::max());
    beast::get_lowest_layer(stream_).expires_after(shared_->limits.header_time);
    http::async_read_header(stream_, buffer_, *parser_,
                            [self = this->shared_from_this()](beast::error_code ec, std::size_t) { self->on_head(ec); });
  }

  void on_head(beast::error_code ec) {
    if (ec == http::error::header_limit) return refuse(431, "HEADERS_TOO_LARGE", "The request head is too large");
    if (ec == beast::error::timeout && buffer_.size() > 0) {
      return refuse(408, "REQUEST_TIMEOUT", "The request took too long to arrive");
    }
    if (ec) return close();
    started_ = std::chrono::steady_clock::now();
    const auto& head = parser_->get();
    const std::string target(head.target());
    const std::string path = target.substr(0, target.find('?'));
    const std::size_t limit = shared_->hooks.body_limit(std::string(head.method_string()), path);
    const auto length = parser_->content_length();
    if (length && *length > limit) return refuse(413, "PAYLOAD_TOO_LARGE", "The request body is too large");
    if (parser_->chunked() && limit == 0) return refuse(413, "PAYLOAD_TOO_LARGE", "The request body is too large");
    parser_->body_limit(limit);
    const auto expect = head[http::field::expect];
    if (lower(std::string_view(expect.data(), expect.size())) == "100-continue") {
      auto line = std::make_shared<std::string>("HTTP/1.1 100 Continue\r\n\r\n");
      asio::async_write(stream_, asio::buffer(*line),
                        [self = this->shared_from_this(), line](beast::error_code write_ec, std::size_t) {
                          if (write_ec) return self->close();
                          self->read_body();
                        });
      return;
    }
    read_body();
  }

  void read_body() {
    beast::get_lowest_layer(stream_).expires_after(shared_->limits.body_time);
    http::async_read(stream_, buffer_, *parser_,
                     [self = this->shared_from_this()](beast::error_code ec, std::size_t) { self->on_body(ec); });
  }

  void on_body(beast::error_code ec) {
    if (ec == http::error::body_limit) return refuse(413, "PAYLOAD_TOO_LARGE", "The request body is too large");
    if (ec == beast::error::timeout) return refuse(408, "REQUEST_TIMEOUT", "The request took too long to arrive");
    if (ec) return close();
    beast::get_lowest_layer(stream_).expires_never();
    keep_alive_ = parser_->get().keep_alive();
    auto request = std::make_shared<ServiceRequest>(to_service_request(parser_->release(), remote_));
    const bool slow = shared_->hooks.slow && shared_->hooks.slow(request->method, request->path);
    asio::post(slow ? shared_->slow_workers : shared_->workers, [self = this->shared_from_this(), request] {
      auto response = std::make_shared<ServiceResponse>(self->answer(*request));
      asio::post(self->stream_.get_executor(), [self, request, response] { self->respond(*request, response); });
    });
  }

  ServiceResponse answer(ServiceRequest& request) {
    try {
      return shared_->hooks.handle(request);
    } catch (const std::exception&) {
      return error_response(500, "INTERNAL", "Something went wrong on the server");
    }
  }

  void respond(const ServiceRequest& request, std::shared_ptr<ServiceResponse> response) {
    if (response->delay_ms > 0) {
      // Held on a timer, so a delayed answer takes no worker thread.
      auto held = std::make_shared<ServiceRequest>(request);
      timer_.expires_after(std::chrono::milliseconds(std::exchange(response->delay_ms, 0)));
      timer_.async_wait([self = this->shared_from_this(), held, response](beast::error_code ec) {
        if (ec) return self->close();
        self->respond(*held, response);
      });
      return;
    }
    if (shared_->hooks.log) {
      shared_->hooks.log(request, *response,
                         std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - started_));
    }
    if (response->delivery != BodyDelivery::Whole) return write_slowly(response);
    auto message = std::make_shared<http::response<http::string_body>>();
    message->version(11);
    message->result(response->status);
    if (!response->content_type.empty()) message->set(http::field::content_type, response->content_type);
    message->set(http::field::cache_control, "no-store");
    message->set("X-Content-Type-Options", "nosniff");
    for (const auto& [name, value] : response->headers) message->set(name, value);
    message->body() = std::move(response->body);
    message->keep_alive(keep_alive_);
    message->prepare_payload();
    beast::get_lowest_layer(stream_).expires_after(shared_->limits.write_time);
    http::async_write(stream_, *message, [self = this->shared_from_this(), message](beast::error_code ec, std::size_t) {
      if (ec || !self->keep_alive_) return self->close();
      self->read_head();
    });
  }

  // A body sent a few bytes at a time (or without end) for clients' time-out tests.
  void write_slowly(std::shared_ptr<ServiceResponse> response) {
    std::string head = status_line(response->status);
    if (!response->content_type.empty()) head += "Content-Type: " + response->content_type + "\r\n";
    if (response->delivery == BodyDelivery::Trickle) head += "Content-Length: " + std::to_string(response->body.size()) + "\r\n";
    head += "Connection: close\r\n\r\n";
    beast::get_lowest_layer(stream_).expires_never();
    auto text = std::make_shared<std::string>(std::move(head));
    asio::async_write(stream_, asio::buffer(*text), [self = this->shared_from_this(), text, response](beast::error_code ec, std::size_t) {
      if (ec) return self->close();
      self->write_piece(response, 0);
    });
  }

  void write_piece(std::shared_ptr<ServiceResponse> response, std::size_t offset) {
    const std::size_t step = std::max<std::size_t>(1, response->trickle_bytes);
    auto piece = std::make_shared<std::string>();
    if (response->delivery == BodyDelivery::Endless) {
      piece->assign(step, 'x');
    } else {
      if (offset >= response->body.size()) return close();
      *piece = response->body.substr(offset, step);
    }
    asio::async_write(stream_, asio::buffer(*piece),
                      [self = this->shared_from_this(), piece, response, offset](beast::error_code ec, std::size_t n) {
                        if (ec) return self->close();
                        self->timer_.expires_after(std::chrono::milliseconds(response->trickle_interval_ms));
                        self->timer_.async_wait([self, response, next = offset + n](beast::error_code wait_ec) {
                          if (wait_ec) return self->close();
                          self->write_piece(response, next);
                        });
                      });
  }

  void refuse(unsigned status, std::string_view code, std::string_view message) {
    if (shared_->hooks.log) {
      ServiceRequest request;
      request.remote = remote_;
      if (parser_ && parser_->is_header_done()) {
        const auto method = parser_->get().method_string();
        const auto target = parser_->get().target();
        request.method.assign(method.data(), method.size());
        request.path.assign(target.data(), std::min(target.size(), target.find('?')));
      } else {
        request.method = "-";
        request.path = "-";
      }
      shared_->hooks.log(request, error_response(status, code, message), std::chrono::milliseconds(0));
    }
    auto text = std::make_shared<std::string>(canned_refusal(status, code, message));
    beast::get_lowest_layer(stream_).expires_after(std::chrono::seconds(10));
    asio::async_write(stream_, asio::buffer(*text),
                      [self = this->shared_from_this(), text](beast::error_code, std::size_t) { self->close(); });
  }

  void close() {
    beast::error_code ec;
    beast::get_lowest_layer(stream_).socket().shutdown(tcp::socket::shutdown_send, ec);
    beast::get_lowest_layer(stream_).close();
  }

  std::shared_ptr<HttpServer::Shared> shared_;
  std::string remote_;
  Stream stream_;
  asio::steady_timer timer_;
  beast::flat_buffer buffer_;
  std::optional<http::request_parser<http::string_body>> parser_;
  bool keep_alive_ = false;
  std::chrono::steady_clock::time_point started_;
};

void accept_next(std::shared_ptr<HttpServer::Shared> shared) {
  shared->acceptor.async_accept(asio::make_strand(shared->io), [shared](beast::error_code ec, tcp::socket socket) {
    if (ec == asio::error::operation_aborted) return;
    if (!ec) {
      beast::error_code peer_ec;
      const auto peer = socket.remote_endpoint(peer_ec);
      const std::string remote = peer_ec ? std::string("?") : peer.address().to_string();
      if (shared->connections.load() >= shared->limits.max_connections) {
        if (!shared->tls) {
          auto text = std::make_shared<std::string>(canned_refusal(503, "TOO_MANY_CONNECTIONS", "The server is busy"));
          auto held = std::make_shared<tcp::socket>(std::move(socket));
          asio::async_write(*held, asio::buffer(*text), [held, text](beast::error_code, std::size_t) {
            beast::error_code ignored;
            held->shutdown(tcp::socket::shutdown_send, ignored);
            held->close(ignored);
          });
        }
      } else if (shared->tls) {
        std::make_shared<Session<beast::ssl_stream<beast::tcp_stream>>>(shared, remote, std::move(socket), *shared->tls)->run();
      } else {
        std::make_shared<Session<beast::tcp_stream>>(shared, remote, std::move(socket))->run();
      }
    }
    accept_next(shared);
  });
}

}  // namespace

HttpServer::HttpServer(asio::io_context& io, asio::thread_pool& workers, asio::thread_pool& slow_workers,
                       tcp::endpoint endpoint, std::shared_ptr<asio::ssl::context> tls, ServerLimits limits,
                       ServerHooks hooks)
    : shared_(new Shared{io, workers, slow_workers, tcp::acceptor(io), std::move(tls), limits, std::move(hooks)}) {
  shared_->acceptor.open(endpoint.protocol());
  shared_->acceptor.set_option(asio::socket_base::reuse_address(true));
  shared_->acceptor.bind(endpoint);
  shared_->acceptor.listen(asio::socket_base::max_listen_connections);
}

tcp::endpoint HttpServer::local_endpoint() const { return shared_->acceptor.local_endpoint(); }

void HttpServer::start() { accept_next(shared_); }

}  // namespace tessaron::service
