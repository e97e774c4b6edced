/*
 * Runs the MCP endpoint on a loopback port, over HTTP/1.1 with Beast and over cleartext HTTP/2
 * with nghttp2. Server accepts sockets and limits their number; a Sniffer reads the first bytes
 * and hands socket, buffer and deadline to an Http1Connection or an Http2Connection. Those check
 * the head of a request, keep its body only if the key was shown, and pass it to answer_mcp_post.
 * Sockets and connection lists are handled on the I/O context from McpShared, so answers are
 * posted back to it. start_mcp_server binds, saves the settings and only then begins to accept.
 */
#include "mcp/mcp_server.h"

#include <nghttp2/nghttp2.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <future>
#include <list>
#include <map>
#include <mutex>
#include <optional>
#include <utility>
#include <vector>

#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>

#include "lib/loopback_acceptor.h"

namespace tessaron {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
using tcp = asio::ip::tcp;
using Clock = std::chrono::steady_clock;

namespace {

constexpr std::string_view kH2Preface = "PRI * HTTP/2.0\r\n\r\nSM\r\n\r\n";
constexpr std::size_t kMaxHeaderBytes = 16 * 1024;

class Connection {
 public:
  virtual ~Connection() = default;
  // Ends the connection at once, without a farewell to the client. Server calls it on the I/O
  // thread, both to free a slot and to stop the endpoint.
  virtual void close() = 0;
  virtual bool is_open() const = 0;
  // A connection that has sent the key in a request keeps its slot when the endpoint is full;
  // until then a newcomer may take it.
  bool shown_key() const { return shown_key_; }

 protected:
  bool shown_key_ = false;
};

// ---------------------------------------------------------------- HTTP/1.1 (Beast)

class Http1Connection : public Connection, public std::enable_shared_from_this<Http1Connection> {
 public:
  Http1Connection(std::shared_ptr<McpShared> shared, std::string key, McpEndpointLimits limits, beast::tcp_stream stream,
                  beast::flat_buffer buffer, Clock::time_point deadline)
      : shared_(std::move(shared)),
        key_(std::move(key)),
        limits_(limits),
        stream_(std::move(stream)),
        buffer_(std::move(buffer)),
        deadline_(deadline) {}

  void start() { read_header(); }

  // Closing the stream makes pending reads and writes complete with an error, and their handlers
  // then release the connection. Firing the signal lets a tool call in progress end without an
  // answer.
  void close() override {
    beast::error_code ignored;
    stream_.socket().shutdown(tcp::socket::shutdown_both, ignored);
    stream_.close();
    if (abandon_) abandon_->fire();
  }

  bool is_open() const override { return stream_.socket().is_open(); }

 private:
  void read_header() {
    // A Beast parser handles a single message, so each request gets a new one. buffer_ is kept,
    // since it may already hold the start of the next request.
    parser_.emplace();
    parser_->header_limit(kMaxHeaderBytes);
    parser_->body_limit(kMaxMcpBody);
    // Must be cleared before the head is read: respond extends the deadline when it is set, and a
    // malformed head after a good request must not earn that time.
    keyed_ = false;
    body_.clear();
    // Head and body share this one absolute deadline. A client that sends a byte now and then does
    // not push it back.
    stream_.expires_at(deadline_);
    http::async_read_header(stream_, buffer_, *parser_,
                            [self = shared_from_this()](beast::error_code error, std::size_t) { self->on_header(error); });
  }

  void on_header(beast::error_code error) {
    if (error == http::error::header_limit) return respond({431, "", "", {}}, false);
    // The body limit can show up this early, because a Content-Length above it is rejected as soon
    // as the head is parsed.
    if (error == http::error::body_limit) return respond(body_too_large_answer(), false);
    if (error) {
      // In these cases the client is gone, the time is up or the socket was closed here, so no
      // answer is written. Any other error is treated as a malformed head and gets a 400.
      if (error == http::error::end_of_stream || error == beast::error::timeout || error == asio::error::operation_aborted ||
          error == asio::error::connection_reset || error == asio::error::eof)
        return shutdown();
      return respond({400, "", "", {}}, false);
    }
    auto& req = parser_->get();
    version_ = req.version();
    const auto route = route_of(std::string_view(req.method_string().data(), req.method_string().size()),
                                std::string_view(req.target().data(), req.target().size()));
    // The connection is reused only if the request had no body left to read. Otherwise the unread
    // body bytes would be taken for the head of the next request.
    if (route != McpRoute::Post) return respond(route_answer(route), parser_->is_done() && req.keep_alive());
    headers_.clear();
    for (const auto& field : req) headers_.emplace_back(std::string(field.name_string()), std::string(field.value()));
    // The head decides whether the body is kept: without the key it is only counted against the limit.
    keyed_ = request_allowed(headers_, key_);
    if (keyed_) shown_key_ = true;
    read_body();
  }

  void read_body() {
    if (parser_->is_done()) return on_request();
    // The parser writes into chunk_ and moves data and size as it goes, so both have to be set
    // again before each read.
    auto& body = parser_->get().body();
    body.data = chunk_.data();
    body.size = chunk_.size();
    http::async_read(stream_, buffer_, *parser_,
                     [self = shared_from_this()](beast::error_code e, std::size_t) { self->on_body(e); });
  }

  void on_body(beast::error_code error) {
    // need_buffer only says that chunk_ is full while the body goes on, so it counts as progress.
    if (error == http::error::need_buffer) error = {};
    if (error == http::error::body_limit) return respond(body_too_large_answer(), false);
    if (error == beast::error::timeout || error == asio::error::operation_aborted) return shutdown();
    if (error) return respond(body_unreadable_answer(error.message()), false);
    // size now holds the unused room: with 9152 of 16384 bytes left, 7232 arrived. Without the key
    // they are dropped, though the parser still counts them against the body limit.
    const std::size_t got = chunk_.size() - parser_->get().body().size;
    if (keyed_) body_.append(chunk_.data(), got);
    read_body();
  }

  void on_request() {
    keep_alive_ = parser_->get().keep_alive();
    if (keyed_) stream_.expires_never();  // the editor may take its time; the client may hang up
    // The signal and the hang-up watch are set up before dispatch, because the answer may be ready
    // before answer_mcp_post returns.
    abandon_ = std::make_shared<AbandonSignal>();
    watch_for_hang_up();
    auto self = shared_from_this();
    answer_mcp_post(
        shared_, key_, headers_, std::exchange(body_, {}),
        [self](McpHttpResponse response) {
          // Posting puts respond on the stream's executor and lets on_request return first, even
          // when the answer is produced at once.
          asio::post(self->stream_.get_executor(),
                     [self, response = std::move(response)]() mutable { self->respond(std::move(response), self->keep_alive_); });
        },
        abandon_);
  }

  // While a call waits for the editor, a client that hangs up abandons it.
  void watch_for_hang_up() {
    // The number ties this wait to the current request. respond raises it, so a wait that
    // completes afterwards cannot abandon a later request on the same connection.
    const auto generation = ++generation_;
    stream_.socket().async_wait(tcp::socket::wait_read, [self = shared_from_this(), generation](beast::error_code error) {
      if (generation != self->generation_ || !self->abandon_) return;
      beast::error_code ignored;
      // A socket that is readable with no bytes available has been closed by the client. Available
      // bytes mean that more data was sent, perhaps the next request, and the call goes on.
      if (error || self->stream_.socket().available(ignored) == 0) self->abandon_->fire();
    });
  }

  void respond(McpHttpResponse answer, bool keep_alive) {
    // From here on the hang-up watch has no effect: its number is outdated and the signal is gone.
    ++generation_;
    abandon_.reset();
    // Only an answered request with the key earns time for the next one.
    if (keyed_) deadline_ = Clock::now() + limits_.request_deadline;
    auto res = std::make_shared<http::response<http::string_body>>();
    res->version(version_ == 10 ? 10 : 11);
    res->result(answer.status);
    if (!answer.content_type.empty()) res->set(http::field::content_type, answer.content_type);
    for (const auto& [name, value] : answer.headers) res->set(name, value);
    res->body() = std::move(answer.body);
    res->keep_alive(keep_alive);
    res->prepare_payload();
    stream_.expires_at(deadline_);
    // The handler holds res because async_write needs the message alive until it completes. The
    // next head is read only after that, so responses on a connection never overlap.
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
  Clock::time_point deadline_;
  std::optional<http::request_parser<http::buffer_body>> parser_;
  std::array<char, 16 * 1024> chunk_{};
  HeaderList headers_;
  std::string body_;
  bool keyed_ = false;
  unsigned version_ = 11;
  bool keep_alive_ = true;
  std::shared_ptr<AbandonSignal> abandon_;
  std::uint64_t generation_ = 0;
};

// ---------------------------------------------------------------- HTTP/2 (nghttp2)

struct H2Stream {
  // The pseudo-headers of the request. They are kept apart from headers, so that a client's
  // ordinary headers cannot mix with them.
  std::string method, path, authority;
  HeaderList headers;
  bool head_done = false;
  bool keyed = false;
  std::size_t received = 0;  // body bytes seen, kept or not
  std::string body;          // kept only for a request with the key
  std::size_t held = 0;      // counted against the connection until the answer goes out
  bool answered = false;
  std::string response_body;
  std::size_t sent = 0;
  std::shared_ptr<AbandonSignal> abandon;
};

// All input goes through feed, during which nghttp2 calls the static functions below; these only
// change stream state or queue frames. flush then takes the queued bytes and writes them. The
// pending read owns the connection, while the deadline timer and the answers on their way hold it
// weakly.
class Http2Connection : public Connection, public std::enable_shared_from_this<Http2Connection> {
 public:
  Http2Connection(std::shared_ptr<McpShared> shared, std::string key, McpEndpointLimits limits, beast::tcp_stream stream,
                  beast::flat_buffer buffer, Clock::time_point deadline)
      : shared_(std::move(shared)),
        key_(std::move(key)),
        limits_(limits),
        stream_(std::move(stream)),
        buffer_(std::move(buffer)),
        deadline_(deadline),
        deadline_timer_(stream_.get_executor()) {}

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
    // Queued before any input is handled, so the server's settings are the first frame to go out.
    nghttp2_submit_settings(session_, NGHTTP2_FLAG_NONE, settings, 2);
    arm_deadline();
    const auto data = buffer_.data();
    // The buffer holds what the sniffer read: the connection preface, which a server session
    // expects to see, and possibly the first frames after it.
    if (!feed(static_cast<const std::uint8_t*>(data.data()), data.size())) return close();
    buffer_.consume(buffer_.size());
    flush();
    read();
  }

  void close() override {
    if (closed_) return;
    // Set first, so that handlers completing later, and a second close, see a closed connection
    // and stop.
    closed_ = true;
    deadline_timer_.cancel();
    beast::error_code ignored;
    stream_.socket().shutdown(tcp::socket::shutdown_both, ignored);
    stream_.close();
    // The slots that a tool call connects only post work, so firing them does not change streams_
    // during this loop.
    for (auto& [id, st] : streams_) {
      if (st->abandon) st->abandon->fire();
    }
  }

  bool is_open() const override { return !closed_; }

 private:
  static Http2Connection& self_of(void* user) { return *static_cast<Http2Connection*>(user); }

  static int on_begin_headers(nghttp2_session*, const nghttp2_frame* frame, void* user) {
    // Only a header block that opens a request creates a stream entry. Trailers have another
    // category and must not replace the entry of a request in progress.
    if (frame->hd.type == NGHTTP2_HEADERS && frame->headers.cat == NGHTTP2_HCAT_REQUEST)
      self_of(user).streams_[frame->hd.stream_id] = std::make_shared<H2Stream>();
    return 0;
  }

  static int on_header(nghttp2_session*, const nghttp2_frame* frame, const std::uint8_t* name, std::size_t namelen,
                       const std::uint8_t* value, std::size_t valuelen, std::uint8_t, void* user) {
    auto st = self_of(user).stream(frame->hd.stream_id);
    // Once the head has been judged, later header fields are ignored, so trailers cannot add an
    // Origin, a Host or a key after the check.
    if (!st || st->head_done) return 0;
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
    // Data may still arrive after a request was answered early or refused; it is dropped here. The
    // callback returns 0 even then, since an error would end the whole session and its other
    // streams.
    if (!st || st->answered) return 0;
    // Counted before the key is looked at, so the limit holds for dropped bodies as well. With
    // 2097152 bytes allowed, one more byte brings the 413.
    st->received += len;
    // The limit holds while reading: nothing past it is kept.
    if (st->received > kMaxMcpBody) {
      self.submit(stream_id, *st, body_too_large_answer());
      return 0;
    }
    if (!st->keyed) return 0;
    // This budget covers all streams of the connection together. It is tested before the append,
    // so buffered_ does not grow past the limit.
    if (self.buffered_ + len > self.limits_.max_buffered_per_connection) {
      self.refuse(stream_id, *st);
      return 0;
    }
    st->body.append(reinterpret_cast<const char*>(data), len);
    st->held += len;
    self.buffered_ += len;
    return 0;
  }

  static int on_frame_recv(nghttp2_session*, const nghttp2_frame* frame, void* user) {
    auto& self = self_of(user);
    const auto type = frame->hd.type;
    const std::int32_t id = frame->hd.stream_id;
    // on_head has to come before on_request: a HEADERS frame that also ends the stream triggers
    // both, and on_request ignores a stream whose head was not judged.
    if (type == NGHTTP2_HEADERS && frame->headers.cat == NGHTTP2_HCAT_REQUEST) self.on_head(id);
    if ((type == NGHTTP2_HEADERS || type == NGHTTP2_DATA) && (frame->hd.flags & NGHTTP2_FLAG_END_STREAM)) self.on_request(id);
    return 0;
  }

  static int on_stream_close(nghttp2_session*, std::int32_t stream_id, std::uint32_t, void* user) {
    auto& self = self_of(user);
    const auto it = self.streams_.find(stream_id);
    if (it == self.streams_.end()) return 0;
    // The client reset the stream or the session ended it while the call was still open, so the
    // tool call is abandoned. After an answer there is nothing left to stop.
    if (it->second->abandon && !it->second->answered) it->second->abandon->fire();
    self.release(*it->second);
    self.streams_.erase(it);
    return 0;
  }

  // Called by nghttp2 when it has room for a DATA frame. With 20000 bytes to send and a length of
  // 16384, the first call copies 16384; the second copies 3616 and sets the EOF flag, which ends
  // the stream.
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

  // HTTP/2 carries the host as :authority; a Host header, when sent, still counts alone.
  static HeaderList request_headers(const H2Stream& st) {
    HeaderList headers = st.headers;
    const bool has_host = std::any_of(headers.begin(), headers.end(), [](const auto& h) { return h.first == "host"; });
    // The fallback lets host_is_loopback work the same for both protocols. An exact match on
    // "host" is enough above, because HTTP/2 header names are lower case.
    if (!has_host && !st.authority.empty()) headers.emplace_back("host", st.authority);
    return headers;
  }

  // The head is in: a request routed elsewhere is answered at once; for a POST the key decides
  // whether its body will be kept.
  void on_head(std::int32_t id) {
    auto st = stream(id);
    if (!st || st->head_done) return;
    st->head_done = true;
    const auto route = route_of(st->method, st->path);
    if (route != McpRoute::Post) return submit(id, *st, route_answer(route));
    st->keyed = request_allowed(request_headers(*st), key_);
    if (st->keyed) shown_key_ = true;
  }

  void on_request(std::int32_t id) {
    auto st = stream(id);
    // Skips streams that already have their answer, such as a body over the limit or a request
    // routed elsewhere in on_head.
    if (!st || st->answered || !st->head_done) return;
    const auto route = route_of(st->method, st->path);
    if (route != McpRoute::Post) return submit(id, *st, route_answer(route));
    st->abandon = std::make_shared<AbandonSignal>();
    std::weak_ptr<Http2Connection> weak = shared_from_this();
    // The body stays counted against the connection until its answer goes out.
    answer_mcp_post(
        shared_, key_, request_headers(*st), std::exchange(st->body, {}),
        [weak, id, io = stream_.get_executor()](McpHttpResponse response) {
          asio::post(io, [weak, id, response = std::move(response)]() mutable {
            auto self = weak.lock();
            // The connection or the stream may have ended while the editor worked. The stream is
            // looked up again by id, as its entry is erased on close.
            if (!self || self->closed_) return;
            auto st = self->stream(id);
            if (!st) return;
            self->submit(id, *st, std::move(response));
            // submit only queues frames. This runs outside the read loop, so nothing else would
            // send them now.
            self->flush();
          });
        },
        st->abandon);
  }

  void release(H2Stream& st) {
    // min keeps the unsigned counter from wrapping below zero. Clearing held makes a second call
    // harmless, which happens when an answered stream closes.
    buffered_ -= std::min(buffered_, st.held);
    st.held = 0;
    // Swapping with an empty string frees the memory, which clear would keep reserved.
    std::string().swap(st.body);
  }

  // Over this connection's budget: the client may send it again once earlier requests are answered.
  void refuse(std::int32_t id, H2Stream& st) {
    st.answered = true;
    release(st);
    nghttp2_submit_rst_stream(session_, NGHTTP2_FLAG_NONE, id, NGHTTP2_REFUSED_STREAM);
  }

  void submit(std::int32_t id, H2Stream& st, McpHttpResponse answer) {
    // The first answer wins; nghttp2 must not be given a second response for the same stream.
    if (st.answered) return;
    st.answered = true;
    release(st);
    if (st.keyed) {
      // Only an answered request with the key earns time for the next one.
      deadline_ = Clock::now() + limits_.request_deadline;
    }
    // Armed again even if the deadline did not move: the timer may have expired while this request
    // waited, and its handler then left without setting a new wait.
    arm_deadline();
    st.response_body = std::move(answer.body);
    std::vector<std::pair<std::string, std::string>> fields;
    fields.emplace_back(":status", std::to_string(answer.status));
    if (!answer.content_type.empty()) fields.emplace_back("content-type", answer.content_type);
    for (auto& [name, value] : answer.headers) {
      std::string lower = name;
      // HTTP/2 requires lower-case header names, so "Allow" is sent as "allow".
      std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return char(std::tolower(c)); });
      fields.emplace_back(std::move(lower), value);
    }
    fields.emplace_back("content-length", std::to_string(st.response_body.size()));
    // Built only after fields is complete, because adding to fields could move its strings and
    // leave these pointers dangling. nghttp2 copies names and values during the submit, so both
    // lists may end with this method.
    std::vector<nghttp2_nv> nva;
    for (auto& [name, value] : fields) {
      nva.push_back(nghttp2_nv{reinterpret_cast<std::uint8_t*>(name.data()), reinterpret_cast<std::uint8_t*>(value.data()),
                               name.size(), value.size(), NGHTTP2_NV_FLAG_NONE});
    }
    nghttp2_data_provider provider{};
    // A raw pointer, valid because streams_ owns the stream until on_stream_close erases it, and
    // nghttp2 reads no more of the body after that.
    provider.source.ptr = &st;
    provider.read_callback = &read_body;
    // Without a provider the response ends with its header frame, as for a 401 or 405, which have
    // no body.
    nghttp2_submit_response(session_, id, nva.data(), nva.size(), st.response_body.empty() ? nullptr : &provider);
  }

  bool feed(const std::uint8_t* data, std::size_t size) {
    const auto used = nghttp2_session_mem_recv(session_, data, size);
    // Anything but full consumption counts as failure. A negative result is a session error, and
    // the callers close the connection on both.
    return used >= 0 && static_cast<std::size_t>(used) == size;
  }

  bool awaiting_answers() const {
    // abandon is set once a POST is dispatched, so a stream still sending its body does not count
    // and cannot hold off the deadline.
    return std::any_of(streams_.begin(), streams_.end(), [](const auto& s) { return s.second->abandon && !s.second->answered; });
  }

  // A hard deadline: frames that carry no request (pings, settings, window updates) never move it.
  // It is suspended only while a request with the key waits for the editor.
  void arm_deadline() {
    if (closed_) return;
    // Setting a new expiry cancels the wait in progress; that handler gets an error and returns,
    // so only the latest wait can close the connection.
    deadline_timer_.expires_at(deadline_);
    deadline_timer_.async_wait([weak = weak_from_this()](const boost::system::error_code& error) {
      auto self = weak.lock();
      // When requests are waiting, the expiry passes without effect, and submit arms the timer
      // again once an answer is there.
      if (error || !self || self->closed_ || self->awaiting_answers()) return;
      self->close();
    });
  }

  void read() {
    if (closed_) return;
    stream_.async_read_some(buffer_.prepare(16 * 1024), [self = shared_from_this()](beast::error_code error, std::size_t n) {
      if (error) return self->close();
      self->buffer_.commit(n);
      const auto data = self->buffer_.data();
      const bool ok = self->feed(static_cast<const std::uint8_t*>(data.data()), data.size());
      // The whole buffer can go, even in the middle of a frame, because nghttp2 keeps partial
      // frames in the session.
      self->buffer_.consume(self->buffer_.size());
      if (!ok) return self->close();
      self->flush();
      self->read();
    });
  }

  void flush() {
    // One write at a time: out_ must stay untouched until the write completes. Frames queued
    // meanwhile are picked up by the flush in its handler.
    if (writing_ || closed_) return;
    out_.clear();
    for (;;) {
      const std::uint8_t* data = nullptr;
      const auto n = nghttp2_session_mem_send(session_, &data);
      if (n < 0) return close();
      if (n == 0) break;
      // Copied because the pointer is valid only until the next call into
      // nghttp2_session_mem_send.
      out_.append(reinterpret_cast<const char*>(data), static_cast<std::size_t>(n));
    }
    if (out_.empty()) {
      // Nothing to send and neither direction wanted means that the session is over, for instance
      // after a GOAWAY.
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
  Clock::time_point deadline_;
  asio::steady_timer deadline_timer_;
  nghttp2_session* session_ = nullptr;
  std::map<std::int32_t, std::shared_ptr<H2Stream>> streams_;
  std::size_t buffered_ = 0;
  std::string out_;
  bool writing_ = false;
  bool closed_ = false;
};

// ---------------------------------------------------------------- listener

class Server;

// A connection before its first bytes: they decide between the HTTP/2 connection preface and HTTP/1.
class Sniffer : public Connection, public std::enable_shared_from_this<Sniffer> {
 public:
  Sniffer(std::shared_ptr<Server> server, tcp::socket socket, Clock::time_point deadline)
      : server_(std::move(server)), stream_(std::move(socket)), deadline_(deadline) {}

  void start() { read(); }

  void close() override {
    // After the hand-over the socket belongs to the new connection, so there is nothing left here
    // to close.
    if (handed_over_) return;
    beast::error_code ignored;
    stream_.socket().shutdown(tcp::socket::shutdown_both, ignored);
    stream_.close();
  }

  bool is_open() const override { return !handed_over_ && stream_.socket().is_open(); }

 private:
  void read();
  void hand_over(bool http2);

  // Owns the server while sniffing. This makes no cycle, since the server lists its connections
  // weakly.
  std::shared_ptr<Server> server_;
  beast::tcp_stream stream_;
  beast::flat_buffer buffer_;
  Clock::time_point deadline_;
  bool handed_over_ = false;
};

class Server : public McpServer, public std::enable_shared_from_this<Server> {
 public:
  Server(std::shared_ptr<McpShared> shared, std::string key, McpEndpointLimits limits)
      : shared_(std::move(shared)),
        io_(shared_->io()),
        acceptor_(std::make_shared<LoopbackAcceptor>(io_)),
        key_(std::move(key)),
        limits_(limits) {}

  boost::system::error_code bind(std::uint16_t port) {
    // Lets a restart take the port back while old connections linger in TIME_WAIT.
    return acceptor_->listen(port, true);
  }

  std::uint16_t port() const override { return acceptor_->port(); }

  void run() {
    // The handler holds the server weakly, because the server owns the acceptor and a strong
    // pointer stored there could keep both alive.
    acceptor_->start([weak = weak_from_this()](tcp::socket socket) {
      if (auto self = weak.lock()) self->admit(std::move(socket));
    });
  }

  void stop() override {
    // Shared, because the posted work may still run after the wait below has given up and this
    // method has returned.
    auto closed = std::make_shared<std::promise<void>>();
    auto done = closed->get_future();
    auto work = [self = shared_from_this(), closed] {
      self->stopped_ = true;
      self->acceptor_->close();
      for (auto& weak : self->connections_) {
        if (auto connection = weak.lock()) connection->close();
      }
      self->connections_.clear();
      closed->set_value();
    };
    // On the I/O thread the work must run directly: posting it and then waiting would block the
    // very thread that has to run it.
    if (io_.get_executor().running_in_this_thread()) work();
    else asio::post(io_, work);
    // Bounded, so that stopping does not hang forever when the I/O context is not running; after
    // 10 seconds the caller goes on.
    done.wait_for(std::chrono::seconds(10));
  }

  bool stopped() const { return stopped_; }
  const std::shared_ptr<McpShared>& shared() const { return shared_; }
  const std::string& key() const { return key_; }
  const McpEndpointLimits& limits() const { return limits_; }

  // The sniffer's slot passes to the connection that now owns its socket.
  void replace(const Connection* old, const std::shared_ptr<Connection>& connection) {
    for (auto& weak : connections_) {
      // Writing into the same place keeps the list in order of accept, on which the choice in
      // admit depends.
      if (weak.lock().get() == old) {
        weak = connection;
        return;
      }
    }
    connections_.push_back(connection);
  }

 private:
  // Every accepted connection counts from accept on. When all slots are taken, the oldest connection
  // that has not yet sent the key gives its slot up; when every slot holds one that has, the newcomer
  // is closed.
  void admit(tcp::socket socket) {
    // Closed connections whose handlers have not finished yet still exist, so is_open is asked
    // too; otherwise they would take up slots.
    std::erase_if(connections_, [](const auto& weak) {
      const auto connection = weak.lock();
      return !connection || !connection->is_open();
    });
    if (connections_.size() >= limits_.max_connections) {
      // With two slots held by A, which has shown the key, and B, which has not, a newcomer C
      // closes B and the list becomes A, C. Had both shown it, C would be closed.
      const auto idle = std::find_if(connections_.begin(), connections_.end(), [](const auto& weak) {
        const auto connection = weak.lock();
        return connection && !connection->shown_key();
      });
      if (idle == connections_.end()) {
        boost::system::error_code ignored;
        socket.close(ignored);
        return;
      }
      if (auto connection = idle->lock()) connection->close();
      connections_.erase(idle);
    }
    // The deadline starts at accept and travels with the socket, so time spent on the first bytes
    // counts toward the first request.
    auto sniffer = std::make_shared<Sniffer>(shared_from_this(), std::move(socket), Clock::now() + limits_.request_deadline);
    connections_.push_back(sniffer);
    sniffer->start();
  }

  std::shared_ptr<McpShared> shared_;
  asio::io_context& io_;
  std::shared_ptr<LoopbackAcceptor> acceptor_;
  std::string key_;
  McpEndpointLimits limits_;
  bool stopped_ = false;
  // In the order of accept, oldest first.
  std::list<std::weak_ptr<Connection>> connections_;
};

void Sniffer::read() {
  stream_.expires_at(deadline_);
  stream_.async_read_some(buffer_.prepare(4096), [self = shared_from_this()](beast::error_code error, std::size_t n) {
    // A read may complete after the endpoint was stopped; this keeps it from starting a new
    // connection then.
    if (error || self->server_->stopped()) return self->close();
    self->buffer_.commit(n);
    const auto data = self->buffer_.data();
    const std::string_view seen(static_cast<const char*>(data.data()), data.size());
    const std::size_t common = std::min(seen.size(), kH2Preface.size());
    // Compares as much as has arrived. "PR" agrees with the 24-byte preface, so more is read;
    // "PO", the start of a POST, differs at the second byte and goes to HTTP/1 at once.
    const bool preface_so_far = seen.substr(0, common) == kH2Preface.substr(0, common);
    if (preface_so_far && seen.size() < kH2Preface.size()) return self->read();
    self->hand_over(preface_so_far);
  });
}

void Sniffer::hand_over(bool http2) {
  // Set before the stream is moved away, so that close and is_open no longer touch it.
  handed_over_ = true;
  const auto& server = *server_;
  // The timeout set for sniffing must not run on: the HTTP/2 connection keeps time with its own
  // timer, and HTTP/1 sets a new expiry before its first read.
  stream_.expires_never();
  if (http2) {
    auto connection = std::make_shared<Http2Connection>(server.shared(), server.key(), server.limits(), std::move(stream_),
                                                        std::move(buffer_), deadline_);
    // The slot changes hands before start, because the new connection can already close itself in
    // there.
    server_->replace(this, connection);
    connection->start();
  } else {
    auto connection = std::make_shared<Http1Connection>(server.shared(), server.key(), server.limits(), std::move(stream_),
                                                        std::move(buffer_), deadline_);
    server_->replace(this, connection);
    connection->start();
  }
  server_.reset();
}

}  // namespace

void stop_mcp_server(McpShared& shared) {
  // take_server removes the entry first, so a second stop finds nothing to do.
  auto running = shared.take_server();
  if (running && running->server) running->server->stop();
}

Result<Unit> start_mcp_server(const std::shared_ptr<McpShared>& shared, McpEndpointLimits limits) {
  // The old endpoint goes first, so that its port is free for the bind below.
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
  bool renewed = false;
  // With the saved port in use, the key is renewed and the system picks a port. Any other bind
  // error also leads to a new port, but the key stays and renewed remains false.
  if (const auto taken = server->bind(config->port)) {
    // Whoever holds the saved port may have been sent the key while the editor was closed: the
    // endpoint moves with a new key, and the panel says both must be copied again.
    if (taken == boost::system::errc::address_in_use) {
      config->token = new_mcp_token();
      renewed = save = true;
    }
    // The key is fixed when a Server is built, so a new key needs a new object.
    server = std::make_shared<Server>(shared, config->token, limits);
    if (auto error = server->bind(0)) return error_from_io(std::error_code(error.value(), std::system_category()));
  }
  // True after the fallback to port 0, where only the bound acceptor knows the number. Saving it
  // lets the next start ask for the same port.
  if (server->port() != config->port) {
    config->port = server->port();
    save = true;
  }
  if (save) {
    auto saved = save_mcp_config(shared->data_dir, *config);
    if (!saved) {
      // Clients could not learn a port or key that was not saved, so the endpoint is taken down
      // instead of running with settings nobody can look up.
      server->stop();
      return std::move(saved).error();
    }
  }
  // Accepting starts only now, after the save succeeded, so no request is served under settings
  // that might still be discarded.
  server->run();
  // The stored pointer is what keeps the server alive after this function returns, and what
  // stop_mcp_server later takes back.
  shared->put_server(RunningServer{server, server->port(), renewed});
  return Unit{};
}

}  // namespace tessaron
