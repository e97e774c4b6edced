#include "mcp/mcp_server.h"

#include <nghttp2/nghttp2.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <future>
#include <map>
#include <mutex>
#include <optional>
#include <vector>

#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/post.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>

#include "mcp/mcp_http.h"

namespace tessaron {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
using tcp = asio::ip::tcp;

namespace {

constexpr std::string_view kH2Preface = "PRI * HTTP/2.0\r\n\r\nSM\r\n\r\n";
// From the first byte of a request to its last one.
constexpr std::size_t kMaxHeaderBytes = 16 * 1024;

class Connection {
 public:
  virtual ~Connection() = default;
  virtual void close() = 0;
};

class Server;

// ---------------------------------------------------------------- HTTP/1.1 (Beast)

class Http1Connection : public Connection, public std::enable_shared_from_this<Http1Connection> {
 public:
  Http1Connection(std::shared_ptr<McpShared> shared, std::string key, McpEndpointLimits limits, beast::tcp_stream stream, beast::flat_buffer buffer)
      : shared_(std::move(shared)), key_(std::move(key)), limits_(limits), stream_(std::move(stream)), buffer_(std::move(buffer)) {}

  void start() { read_header(); }

  void close() override {
    beast::error_code ignored;
    stream_.socket().shutdown(tcp::socket::shutdown_both, ignored);
    stream_.close();
    if (abandon_) abandon_->fire();
  }

 private:
  void read_header() {
    parser_.emplace();
    parser_->header_limit(kMaxHeaderBytes);
    parser_->body_limit(kMaxMcpBody);
    stream_.expires_after(limits_.request_deadline);
    http::async_read_header(stream_, buffer_, *parser_,
                            [self = shared_from_this()](beast::error_code error, std::size_t) { self->on_header(error); });
  }

  void on_header(beast::error_code error) {
    if (error == http::error::header_limit) return respond({431, "", "", {}}, false);
    if (error == http::error::body_limit) return respond(body_too_large_answer(), false);
    if (error) {
      if (error == http::error::end_of_stream || error == beast::error::timeout || error == asio::error::operation_aborted ||
          error == asio::error::connection_reset || error == asio::error::eof)
        return shutdown();
      return respond({400, "", "", {}}, false);
    }
    auto& req = parser_->get();
    version_ = req.version();
    const auto route = route_of(std::string_view(req.method_string().data(), req.method_string().size()),
                                std::string_view(req.target().data(), req.target().size()));
    if (route != McpRoute::Post) return respond(route_answer(route), parser_->is_done() && req.keep_alive());
    http::async_read(stream_, buffer_, *parser_,
                     [self = shared_from_this()](beast::error_code e, std::size_t) { self->on_body(e); });
  }

  void on_body(beast::error_code error) {
    if (error == http::error::body_limit) return respond(body_too_large_answer(), false);
    if (error == beast::error::timeout || error == asio::error::operation_aborted) return shutdown();
    if (error) return respond(body_unreadable_answer(error.message()), false);
    stream_.expires_never();
    auto req = parser_->release();
    keep_alive_ = req.keep_alive();
    HeaderList headers;
    for (const auto& field : req) headers.emplace_back(std::string(field.name_string()), std::string(field.value()));
    abandon_ = std::make_shared<AbandonSignal>();
    watch_for_hang_up();
    auto self = shared_from_this();
    answer_mcp_post(
        shared_, key_, headers, std::move(req.body()),
        [self](McpHttpResponse response) {
          asio::post(self->stream_.get_executor(),
                     [self, response = std::move(response)]() mutable { self->respond(std::move(response), self->keep_alive_); });
        },
        abandon_);
  }

  // While a call waits for the editor, a client that hangs up abandons it.
  void watch_for_hang_up() {
    const auto generation = ++generation_;
    stream_.socket().async_wait(tcp::socket::wait_read, [self = shared_from_this(), generation](beast::error_code error) {
      if (generation != self->generation_ || !self->abandon_) return;
      beast::error_code ignored;
      if (error || self->stream_.socket().available(ignored) == 0) self->abandon_->fire();
    });
  }

  void respond(McpHttpResponse answer, bool keep_alive) {
    ++generation_;
    abandon_.reset();
    auto res = std::make_shared<http::response<http::string_body>>();
    res->version(version_ == 10 ? 10 : 11);
    res->result(answer.status);
    if (!answer.content_type.empty()) res->set(http::field::content_type, answer.content_type);
    for (const auto& [name, value] : answer.headers) res->set(name, value);
    res->body() = std::move(answer.body);
    res->keep_alive(keep_alive);
    res->prepare_payload();
    stream_.expires_after(limits_.request_deadline);
    http::async_write(stream_, *res, [self = shared_from_this(), res, keep_alive](beast::error_code error, std::size_t) {
      if (error || !keep_alive) return self->shutdown();
      self->read_header();
    });
  }

  void shutdown() {
    beast::error_code ignored;
    stream_.socket().shutdown(tcp::socket::shutdown_send, ignored);
    stream_.close();
  }

  std::shared_ptr<McpShared> shared_;
  std::string key_;
  McpEndpointLimits limits_;
  beast::tcp_stream stream_;
  beast::flat_buffer buffer_;
  std::optional<http::request_parser<http::string_body>> parser_;
  unsigned version_ = 11;
  bool keep_alive_ = true;
  std::shared_ptr<AbandonSignal> abandon_;
  std::uint64_t generation_ = 0;
};

// ---------------------------------------------------------------- HTTP/2 (nghttp2)

struct H2Stream {
  std::string method, path, authority;
  HeaderList headers;
  std::string body;
  bool too_large = false;
  bool answered = false;
  std::string response_body;
  std::size_t sent = 0;
  std::shared_ptr<AbandonSignal> abandon;
};

class Http2Connection : public Connection, public std::enable_shared_from_this<Http2Connection> {
 public:
  Http2Connection(std::shared_ptr<McpShared> shared, std::string key, McpEndpointLimits limits, beast::tcp_stream stream, beast::flat_buffer buffer)
      : shared_(std::move(shared)), key_(std::move(key)), limits_(limits), stream_(std::move(stream)), buffer_(std::move(buffer)) {}

  ~Http2Connection() override {
    if (session_) nghttp2_session_del(session_);
  }

  void start() {
    nghttp2_session_callbacks* callbacks = nullptr;
    nghttp2_session_callbacks_new(&callbacks);
    nghttp2_session_callbacks_set_on_begin_headers_callback(callbacks, &on_begin_headers);
    nghttp2_session_callbacks_set_on_header_callback(callbacks, &on_header);
    nghttp2_session_callbacks_set_on_data_chunk_recv_callback(callbacks, &on_data_chunk);
    nghttp2_session_callbacks_set_on_frame_recv_callback(callbacks, &on_frame_recv);
    nghttp2_session_callbacks_set_on_stream_close_callback(callbacks, &on_stream_close);
    const int made = nghttp2_session_server_new(&session_, callbacks, this);
    nghttp2_session_callbacks_del(callbacks);
    if (made != 0) return close();
    const nghttp2_settings_entry settings[] = {{NGHTTP2_SETTINGS_MAX_CONCURRENT_STREAMS, 100},
                                               {NGHTTP2_SETTINGS_MAX_HEADER_LIST_SIZE, kMaxHeaderBytes}};
    nghttp2_submit_settings(session_, NGHTTP2_FLAG_NONE, settings, 2);
    const auto data = buffer_.data();
    if (!feed(static_cast<const std::uint8_t*>(data.data()), data.size())) return close();
    buffer_.consume(buffer_.size());
    flush();
    read();
  }

  void close() override {
    if (closed_) return;
    closed_ = true;
    beast::error_code ignored;
    stream_.socket().shutdown(tcp::socket::shutdown_both, ignored);
    stream_.close();
    for (auto& [id, st] : streams_) {
      if (st->abandon) st->abandon->fire();
    }
  }

 private:
  static Http2Connection& self_of(void* user) { return *static_cast<Http2Connection*>(user); }

  static int on_begin_headers(nghttp2_session*, const nghttp2_frame* frame, void* user) {
    if (frame->hd.type == NGHTTP2_HEADERS && frame->headers.cat == NGHTTP2_HCAT_REQUEST)
      self_of(user).streams_[frame->hd.stream_id] = std::make_shared<H2Stream>();
    return 0;
  }

  static int on_header(nghttp2_session*, const nghttp2_frame* frame, const std::uint8_t* name, std::size_t namelen,
                       const std::uint8_t* value, std::size_t valuelen, std::uint8_t, void* user) {
    auto st = self_of(user).stream(frame->hd.stream_id);
    if (!st) return 0;
    const std::string_view n(reinterpret_cast<const char*>(name), namelen);
    std::string v(reinterpret_cast<const char*>(value), valuelen);
    if (n == ":method") st->method = std::move(v);
    else if (n == ":path") st->path = std::move(v);
    else if (n == ":authority") st->authority = std::move(v);
    else if (!n.starts_with(':')) st->headers.emplace_back(std::string(n), std::move(v));
    return 0;
  }

  static int on_data_chunk(nghttp2_session*, std::uint8_t, std::int32_t stream_id, const std::uint8_t* data, std::size_t len,
                           void* user) {
    auto& self = self_of(user);
    auto st = self.stream(stream_id);
    if (!st || st->answered) return 0;
    // The limit holds while reading: nothing past it is kept.
    if (st->body.size() + len > kMaxMcpBody) {
      st->too_large = true;
      st->body.clear();
      st->body.shrink_to_fit();
      self.submit(stream_id, *st, body_too_large_answer());
      return 0;
    }
    st->body.append(reinterpret_cast<const char*>(data), len);
    return 0;
  }

  static int on_frame_recv(nghttp2_session*, const nghttp2_frame* frame, void* user) {
    auto& self = self_of(user);
    const auto type = frame->hd.type;
    if ((type == NGHTTP2_HEADERS || type == NGHTTP2_DATA) && (frame->hd.flags & NGHTTP2_FLAG_END_STREAM))
      self.on_request(frame->hd.stream_id);
    else if (type == NGHTTP2_HEADERS && frame->headers.cat == NGHTTP2_HCAT_REQUEST)
      self.on_headers_only(frame->hd.stream_id);
    return 0;
  }

  static int on_stream_close(nghttp2_session*, std::int32_t stream_id, std::uint32_t, void* user) {
    auto& self = self_of(user);
    const auto it = self.streams_.find(stream_id);
    if (it == self.streams_.end()) return 0;
    if (it->second->abandon && !it->second->answered) it->second->abandon->fire();
    self.streams_.erase(it);
    return 0;
  }

  static ssize_t read_body(nghttp2_session*, std::int32_t, std::uint8_t* buf, std::size_t length, std::uint32_t* flags,
                           nghttp2_data_source* source, void*) {
    auto* st = static_cast<H2Stream*>(source->ptr);
    const std::size_t n = std::min(length, st->response_body.size() - st->sent);
    std::memcpy(buf, st->response_body.data() + st->sent, n);
    st->sent += n;
    if (st->sent == st->response_body.size()) *flags |= NGHTTP2_DATA_FLAG_EOF;
    return static_cast<ssize_t>(n);
  }

  std::shared_ptr<H2Stream> stream(std::int32_t id) {
    const auto it = streams_.find(id);
    return it == streams_.end() ? nullptr : it->second;
  }

  // A request that is routed elsewhere is answered as soon as its headers are in.
  void on_headers_only(std::int32_t id) {
    auto st = stream(id);
    if (!st || st->answered) return;
    const auto route = route_of(st->method, st->path);
    if (route != McpRoute::Post) submit(id, *st, route_answer(route));
  }

  void on_request(std::int32_t id) {
    auto st = stream(id);
    if (!st || st->answered) return;
    const auto route = route_of(st->method, st->path);
    if (route != McpRoute::Post) return submit(id, *st, route_answer(route));
    HeaderList headers = st->headers;
    // HTTP/2 carries the host as :authority; a Host header, when sent, still counts alone.
    const bool has_host = std::any_of(headers.begin(), headers.end(), [](const auto& h) { return h.first == "host"; });
    if (!has_host && !st->authority.empty()) headers.emplace_back("host", st->authority);
    st->abandon = std::make_shared<AbandonSignal>();
    std::weak_ptr<Http2Connection> weak = shared_from_this();
    answer_mcp_post(
        shared_, key_, headers, std::move(st->body),
        [weak, id, io = stream_.get_executor()](McpHttpResponse response) {
          asio::post(io, [weak, id, response = std::move(response)]() mutable {
            auto self = weak.lock();
            if (!self || self->closed_) return;
            auto st = self->stream(id);
            if (!st) return;
            self->submit(id, *st, std::move(response));
            self->flush();
          });
        },
        st->abandon);
  }

  void submit(std::int32_t id, H2Stream& st, McpHttpResponse answer) {
    if (st.answered) return;
    st.answered = true;
    st.response_body = std::move(answer.body);
    std::vector<std::pair<std::string, std::string>> fields;
    fields.emplace_back(":status", std::to_string(answer.status));
    if (!answer.content_type.empty()) fields.emplace_back("content-type", answer.content_type);
    for (auto& [name, value] : answer.headers) {
      std::string lower = name;
      std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return char(std::tolower(c)); });
      fields.emplace_back(std::move(lower), value);
    }
    fields.emplace_back("content-length", std::to_string(st.response_body.size()));
    std::vector<nghttp2_nv> nva;
    for (auto& [name, value] : fields) {
      nva.push_back(nghttp2_nv{reinterpret_cast<std::uint8_t*>(name.data()), reinterpret_cast<std::uint8_t*>(value.data()),
                               name.size(), value.size(), NGHTTP2_NV_FLAG_NONE});
    }
    nghttp2_data_provider provider{};
    provider.source.ptr = &st;
    provider.read_callback = &read_body;
    nghttp2_submit_response(session_, id, nva.data(), nva.size(), st.response_body.empty() ? nullptr : &provider);
  }

  bool feed(const std::uint8_t* data, std::size_t size) {
    const auto used = nghttp2_session_mem_recv(session_, data, size);
    return used >= 0 && static_cast<std::size_t>(used) == size;
  }

  bool awaiting_answers() const {
    return std::any_of(streams_.begin(), streams_.end(), [](const auto& s) { return s.second->abandon && !s.second->answered; });
  }

  void read() {
    if (closed_) return;
    if (awaiting_answers()) stream_.expires_never();
    else stream_.expires_after(limits_.request_deadline);
    stream_.async_read_some(buffer_.prepare(16 * 1024), [self = shared_from_this()](beast::error_code error, std::size_t n) {
      if (error) return self->close();
      self->buffer_.commit(n);
      const auto data = self->buffer_.data();
      const bool ok = self->feed(static_cast<const std::uint8_t*>(data.data()), data.size());
      self->buffer_.consume(self->buffer_.size());
      if (!ok) return self->close();
      self->flush();
      self->read();
    });
  }

  void flush() {
    if (writing_ || closed_) return;
    out_.clear();
    for (;;) {
      const std::uint8_t* data = nullptr;
      const auto n = nghttp2_session_mem_send(session_, &data);
      if (n < 0) return close();
      if (n == 0) break;
      out_.append(reinterpret_cast<const char*>(data), static_cast<std::size_t>(n));
    }
    if (out_.empty()) {
      if (!nghttp2_session_want_read(session_) && !nghttp2_session_want_write(session_)) close();
      return;
    }
    writing_ = true;
    asio::async_write(stream_, asio::buffer(out_), [self = shared_from_this()](beast::error_code error, std::size_t) {
      self->writing_ = false;
      if (error) return self->close();
      self->flush();
    });
  }

  std::shared_ptr<McpShared> shared_;
  std::string key_;
  McpEndpointLimits limits_;
  beast::tcp_stream stream_;
  beast::flat_buffer buffer_;
  nghttp2_session* session_ = nullptr;
  std::map<std::int32_t, std::shared_ptr<H2Stream>> streams_;
  std::string out_;
  bool writing_ = false;
  bool closed_ = false;
};

// ---------------------------------------------------------------- listener

class Server : public McpServer, public std::enable_shared_from_this<Server> {
 public:
  Server(std::shared_ptr<McpShared> shared, std::string key, McpEndpointLimits limits)
      : shared_(std::move(shared)), io_(shared_->io()), acceptor_(io_), key_(std::move(key)), limits_(limits) {}

  boost::system::error_code bind(std::uint16_t port) {
    boost::system::error_code error;
    acceptor_.open(tcp::v4(), error);
    if (error) return error;
    // Lets a restart take the port back while old connections linger in TIME_WAIT.
    acceptor_.set_option(tcp::acceptor::reuse_address(true), error);
    acceptor_.bind(tcp::endpoint(asio::ip::make_address_v4("127.0.0.1"), port), error);
    if (error) {
      boost::system::error_code ignored;
      acceptor_.close(ignored);
      return error;
    }
    acceptor_.listen(asio::socket_base::max_listen_connections, error);
    if (error) return error;
    port_ = acceptor_.local_endpoint(error).port();
    return error;
  }

  std::uint16_t port() const override { return port_; }

  void run() {
    asio::post(io_, [self = shared_from_this()] { self->accept(); });
  }

  void stop() override {
    auto closed = std::make_shared<std::promise<void>>();
    auto done = closed->get_future();
    auto work = [self = shared_from_this(), closed] {
      self->stopped_ = true;
      boost::system::error_code ignored;
      self->acceptor_.close(ignored);
      for (auto& weak : self->connections_) {
        if (auto connection = weak.lock()) connection->close();
      }
      self->connections_.clear();
      closed->set_value();
    };
    if (io_.get_executor().running_in_this_thread()) work();
    else asio::post(io_, work);
    done.wait_for(std::chrono::seconds(10));
  }

 private:
  void accept() {
    if (stopped_) return;
    acceptor_.async_accept([self = shared_from_this()](boost::system::error_code error, tcp::socket socket) {
      if (self->stopped_) return;
      if (!error) self->sniff(std::move(socket));
      // One failed accept (descriptors run out, a reset) does not end the endpoint.
      if (error == asio::error::operation_aborted) return;
      self->accept();
    });
  }

  void track(const std::shared_ptr<Connection>& connection) {
    std::erase_if(connections_, [](const auto& weak) { return weak.expired(); });
    connections_.push_back(connection);
  }

  // The first bytes decide: the HTTP/2 connection preface, or anything else as HTTP/1.
  void sniff(tcp::socket socket) {
    std::erase_if(connections_, [](const auto& weak) { return weak.expired(); });
    if (connections_.size() >= limits_.max_connections) {
      boost::system::error_code ignored;
      socket.close(ignored);
      return;
    }
    struct Sniff {
      beast::tcp_stream stream;
      beast::flat_buffer buffer;
    };
    auto state = std::make_shared<Sniff>(Sniff{beast::tcp_stream(std::move(socket)), beast::flat_buffer()});
    state->stream.expires_after(limits_.request_deadline);
    auto self = shared_from_this();
    auto step = std::make_shared<std::function<void()>>();
    *step = [self, state, step] {
      state->stream.async_read_some(state->buffer.prepare(4096), [self, state, step](beast::error_code error, std::size_t n) {
        if (error || self->stopped_) {
          *step = nullptr;
          return;
        }
        state->buffer.commit(n);
        const auto data = state->buffer.data();
        const std::string_view seen(static_cast<const char*>(data.data()), data.size());
        const std::size_t common = std::min(seen.size(), kH2Preface.size());
        const bool preface_so_far = seen.substr(0, common) == kH2Preface.substr(0, common);
        if (preface_so_far && seen.size() < kH2Preface.size()) return (*step)();
        *step = nullptr;
        if (preface_so_far) {
          auto connection = std::make_shared<Http2Connection>(self->shared_, self->key_, self->limits_, std::move(state->stream),
                                                              std::move(state->buffer));
          self->track(connection);
          connection->start();
        } else {
          auto connection = std::make_shared<Http1Connection>(self->shared_, self->key_, self->limits_, std::move(state->stream),
                                                              std::move(state->buffer));
          self->track(connection);
          connection->start();
        }
      });
    };
    (*step)();
  }

  std::shared_ptr<McpShared> shared_;
  asio::io_context& io_;
  tcp::acceptor acceptor_;
  std::string key_;
  McpEndpointLimits limits_;
  std::uint16_t port_ = 0;
  bool stopped_ = false;
  std::vector<std::weak_ptr<Connection>> connections_;
};

}  // namespace

void stop_mcp_server(McpShared& shared) {
  auto running = shared.take_server();
  if (running && running->server) running->server->stop();
}

Result<Unit> start_mcp_server(const std::shared_ptr<McpShared>& shared, McpEndpointLimits limits) {
  stop_mcp_server(*shared);
  auto config = load_mcp_config(shared->data_dir);
  if (!config) return command_error("MCP_OFF", "AI app connection is off", 409);
  bool save = false;
  // A missing or hand-written short key would be guessable: the endpoint never runs with one.
  if (!is_strong_token(config->token)) {
    config->token = new_mcp_token();
    save = true;
  }
  auto server = std::make_shared<Server>(shared, config->token, limits);
  if (server->bind(config->port)) {
    server = std::make_shared<Server>(shared, config->token, limits);
    if (auto error = server->bind(0)) return error_from_io(std::error_code(error.value(), std::system_category()));
  }
  if (server->port() != config->port) {
    config->port = server->port();
    save = true;
  }
  if (save) {
    auto saved = save_mcp_config(shared->data_dir, *config);
    if (!saved) {
      server->stop();
      return std::move(saved).error();
    }
  }
  server->run();
  shared->put_server(RunningServer{server, server->port()});
  return Unit{};
}

}  // namespace tessaron
