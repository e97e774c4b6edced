#include "service/http_server.h"

#include "service/process_memory.h"
#include "service/transfer_pace.h"

#include <sys/resource.h>

#include <algorithm>
#include <atomic>
#include <limits>
#include <mutex>
#include <unordered_map>
#include <utility>
#include <vector>

#include <boost/asio/post.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/asio/strand.hpp>
#include <boost/asio/write.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <boost/beast/ssl.hpp>

namespace tessaron::service {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
using tcp = asio::ip::tcp;
using Clock = std::chrono::steady_clock;

namespace {

// Bodies up to this size are not counted against the memory budget: the connection limits bound them.
constexpr std::size_t kSmallBody = 64 * 1024;
// After a refusal the rest of the request is read and dropped for this long, so the client, still
// sending, reads the answer instead of a reset.
constexpr std::chrono::seconds kLingerTime{2};
constexpr std::chrono::milliseconds kLingerQuiet{250};
constexpr std::chrono::milliseconds kAcceptPause{100};
// Freed blocks stay with the process until the allocator is asked to give them back: once this much
// held memory (a body, what its parse built, an answer) is dropped, the free pages go back to the
// system, by one worker at a time however many are dropped meanwhile.
constexpr std::size_t kGiveBackAfter = 1024 * 1024;

// A connection's request on its way into a fair pool's queue: not yet one that can be taken back.
constexpr JobId kPostingJob = std::numeric_limits<JobId>::max();

std::int64_t ticks(Clock::time_point t) { return t.time_since_epoch().count(); }

// One open connection as the server's bookkeeping sees it.
class Connection {
 public:
  Connection(std::string client, std::string principal) : client(std::move(client)), principal(std::move(principal)) {}
  virtual ~Connection() = default;
  // Closes the connection, from its own executor.
  virtual void displace() = 0;
  const std::string client;  // the address key its limits count under
  // The principal key it counts under when a slot is to be freed: its address until a request of an
  // account comes over it. Guarded by the server's mutex.
  std::string principal;
  // Since when the connection waits for bytes of its client; 0 while the server has the turn.
  std::atomic<std::int64_t> waiting_since{0};
  // The job of its request while that waits in a fair pool's queue; 0 once it runs or when none.
  std::atomic<JobId> queued_job{0};
  std::atomic<FairPool*> queued_pool{nullptr};
  std::atomic<std::int64_t> queued_since{0};
};

struct ClientUse {
  std::size_t connections = 0;
  std::size_t body_bytes = 0;
};

enum class Admission { Admitted, ClientFull, ServerFull };

}  // namespace

struct HttpServer::Shared {
  asio::io_context& io;
  asio::thread_pool& workers;
  tcp::acceptor acceptor;
  asio::steady_timer accept_pause;
  std::shared_ptr<asio::ssl::context> tls;
  ServerLimits limits;
  ServerHooks hooks;

  std::mutex mutex;  // guards what follows
  std::size_t connections = 0;
  std::size_t body_bytes = 0;
  std::unordered_map<std::string, ClientUse> clients;
  std::unordered_map<std::string, std::size_t> principal_connections;  // by principal key
  std::unordered_map<std::string, std::size_t> account_body_bytes;  // by principal key
  std::unordered_map<Connection*, std::weak_ptr<Connection>> open;

  std::atomic<bool> give_back_pending{false};
  // Set when the server object is gone: sessions that end after it must not post to its pools.
  std::atomic<bool> ended{false};
};

namespace {

// When every slot is taken: the longest-waiting connection of the principal holding the most (the
// newcomer's own first among equals), whatever its age, so a tight reopen loop cannot keep every slot
// young, an account cannot spread over addresses to keep its own, and one more address always gets
// in. A connection waits for its client, or for its request's turn in a fair pool's queue (that
// request is then dropped). None when nobody waits.
Connection* displaced_by(HttpServer::Shared& shared, const std::string& newcomer,
                         const std::vector<Connection*>& passed_over) {
  Connection* chosen = nullptr;
  std::size_t chosen_count = 0;
  bool chosen_own = false;
  std::int64_t chosen_since = 0;
  for (const auto& [connection, handle] : shared.open) {
    std::int64_t since = connection->waiting_since.load();
    const JobId job = connection->queued_job.load();
    if (since == 0 && job != 0 && job != kPostingJob) since = connection->queued_since.load();
    if (since == 0 || handle.expired()) continue;
    if (std::find(passed_over.begin(), passed_over.end(), connection) != passed_over.end()) continue;
    const auto use = shared.principal_connections.find(connection->principal);
    const std::size_t count = use == shared.principal_connections.end() ? 0 : use->second;
    const bool own = connection->principal == newcomer;
    const bool better = !chosen || count > chosen_count ||
                        (count == chosen_count && (own > chosen_own || (own == chosen_own && since < chosen_since)));
    if (better) {
      chosen = connection;
      chosen_count = count;
      chosen_own = own;
      chosen_since = since;
    }
  }
  return chosen;
}

// A connection chosen to give up its slot: one waiting in a queue only when its job is still there to
// take back (a job that started runs to its answer).
bool gives_up_its_slot(Connection& connection) {
  if (connection.waiting_since.load() != 0) return true;
  JobId job = connection.queued_job.load();
  FairPool* pool = connection.queued_pool.load();
  if (job == 0 || job == kPostingJob || !pool || !connection.queued_job.compare_exchange_strong(job, 0)) return false;
  return pool->take_back(job);
}

void count_under(HttpServer::Shared& shared, const std::string& principal) { ++shared.principal_connections[principal]; }

void uncount_under(HttpServer::Shared& shared, const std::string& principal) {
  auto count = shared.principal_connections.find(principal);
  if (count != shared.principal_connections.end() && --count->second == 0) shared.principal_connections.erase(count);
}

// `principal`: the newcomer's address as a principal.
Admission admit_connection(HttpServer::Shared& shared, const std::string& client, const std::string& principal) {
  std::shared_ptr<Connection> displaced;
  {
    std::lock_guard<std::mutex> lock(shared.mutex);
    auto found = shared.clients.find(client);
    if (found != shared.clients.end() && found->second.connections >= shared.limits.max_client_connections) {
      return Admission::ClientFull;
    }
    if (shared.connections >= shared.limits.max_connections) {
      std::vector<Connection*> passed_over;
      // A few tries: a chosen connection may have just got its turn.
      for (int tries = 0; tries < 8 && !displaced; ++tries) {
        Connection* chosen = displaced_by(shared, principal, passed_over);
        if (!chosen) break;
        std::shared_ptr<Connection> held = shared.open[chosen].lock();
        if (held && gives_up_its_slot(*held)) {
          displaced = std::move(held);
          shared.open.erase(chosen);  // never chosen twice; it is gone as soon as its executor runs
        } else {
          passed_over.push_back(chosen);
        }
      }
      if (!displaced) return Admission::ServerFull;
    }
    ++shared.connections;
    ++shared.clients[client].connections;
    count_under(shared, principal);
  }
  if (displaced) displaced->displace();
  return Admission::Admitted;
}

void take_from_account(HttpServer::Shared& shared, const std::string& account, std::size_t bytes) {
  if (account.empty() || bytes == 0) return;
  auto use = shared.account_body_bytes.find(account);
  if (use == shared.account_body_bytes.end()) return;
  use->second -= std::min(use->second, bytes);
  if (use->second == 0) shared.account_body_bytes.erase(use);
}

void forget_connection(HttpServer::Shared& shared, Connection* connection, const std::string& client,
                       const std::string& account, std::size_t held) {
  std::lock_guard<std::mutex> lock(shared.mutex);
  shared.open.erase(connection);
  uncount_under(shared, connection->principal);
  --shared.connections;
  shared.body_bytes -= held;
  take_from_account(shared, account, held);
  auto use = shared.clients.find(client);
  if (use == shared.clients.end()) return;
  use->second.body_bytes -= held;
  if (--use->second.connections == 0) shared.clients.erase(use);
}

enum class OverBudget { Refuse, Allow };

// `account`: the signed-in principal the bytes also count for; empty when none.
bool hold_body_bytes(HttpServer::Shared& shared, const std::string& client, const std::string& account,
                     std::size_t bytes, OverBudget over) {
  std::lock_guard<std::mutex> lock(shared.mutex);
  ClientUse& use = shared.clients[client];
  const std::size_t account_use = account.empty() ? 0 : shared.account_body_bytes[account];
  const bool over_budget = shared.body_bytes + bytes > shared.limits.body_memory ||
                           use.body_bytes + bytes > shared.limits.client_body_memory ||
                           (!account.empty() && account_use + bytes > shared.limits.client_body_memory);
  if (over_budget && over == OverBudget::Refuse) {
    if (!account.empty() && account_use == 0) shared.account_body_bytes.erase(account);
    return false;
  }
  shared.body_bytes += bytes;
  use.body_bytes += bytes;
  if (!account.empty()) shared.account_body_bytes[account] += bytes;
  return true;
}

void give_back_memory_soon(const std::shared_ptr<HttpServer::Shared>& shared) {
  if (shared->ended || shared->give_back_pending.exchange(true)) return;
  asio::post(shared->workers, [shared] {
    shared->give_back_pending = false;
    give_free_memory_back();
  });
}

void release_body_bytes(HttpServer::Shared& shared, const std::string& client, const std::string& account,
                        std::size_t bytes) {
  if (bytes == 0) return;
  std::lock_guard<std::mutex> lock(shared.mutex);
  shared.body_bytes -= bytes;
  take_from_account(shared, account, bytes);
  if (auto use = shared.clients.find(client); use != shared.clients.end()) use->second.body_bytes -= bytes;
}

std::string lower(std::string_view text) {
  std::string out(text);
  for (char& c : out) c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
  return out;
}

std::string status_line(unsigned status) {
  return "HTTP/1.1 " + std::to_string(status) + " " + reason_phrase(status) + "\r\n";
}

// An answer after which the connection closes, written without the parser's serializer; the answer
// to a HEAD request without its body.
std::string closing_answer(const ServiceResponse& answer, bool head_only = false) {
  std::string text = status_line(answer.status);
  if (!answer.content_type.empty()) text += "Content-Type: " + answer.content_type + "\r\n";
  for (const auto& [name, value] : answer.headers) text += name + ": " + value + "\r\n";
  text += "Content-Length: " + std::to_string(answer.body.size()) + "\r\nConnection: close\r\n\r\n";
  return head_only ? text : text + answer.body;
}

// A framing or syntax fault of the parser, as opposed to the connection ending.
bool is_malformed(const beast::error_code& ec) {
  static const auto& parse_faults = beast::error_code(http::error::bad_method).category();
  return ec && ec.category() == parse_faults && ec != http::error::end_of_stream && ec != http::error::partial_message &&
         ec != http::error::need_more;
}

ServiceResponse malformed_request() { return error_response(400, "BAD_REQUEST", "The request is malformed"); }

// The head's size as sent, counted from what the parser kept: the parser's own limit can miss a
// head that arrives in one piece.
template <class Head>
std::size_t head_size(const Head& head) {
  std::size_t size = head.method_string().size() + head.target().size() + 12;  // " ", " HTTP/1.1\r\n"
  for (const auto& field : head) size += field.name_string().size() + field.value().size() + 4;
  return size + 2;
}

template <class Head>
std::size_t field_count(const Head& head) {
  return static_cast<std::size_t>(std::distance(head.begin(), head.end()));
}

std::string_view trimmed(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
  return text;
}

// Framing another reader of the same bytes could take otherwise: a transfer coding other than
// exactly "chunked", a length that is not one number, chunked bodies in HTTP/1.0, and a target that
// is not a path.
template <class Head>
bool ambiguous_framing(const Head& head) {
  const auto target = head.target();
  if (target.empty() || target.front() != '/') return true;
  const auto codings = head.equal_range(http::field::transfer_encoding);
  const auto coding_count = std::distance(codings.first, codings.second);
  if (coding_count > 1) return true;
  if (coding_count == 1) {
    const auto value = codings.first->value();
    if (head.version() < 11 || lower(trimmed(std::string_view(value.data(), value.size()))) != "chunked") return true;
  }
  const auto lengths = head.equal_range(http::field::content_length);
  for (auto field = lengths.first; field != lengths.second; ++field) {
    const auto value = trimmed(std::string_view(field->value().data(), field->value().size()));
    if (value.empty() || value.find_first_not_of("0123456789") != std::string_view::npos) return true;
  }
  return false;
}

bool changes_nothing(std::string_view method) { return method == "GET" || method == "HEAD"; }

template <class Head>
ServiceRequest head_request(const Head& head, std::string remote) {
  ServiceRequest out;
  out.method = std::string(head.method_string());
  out.target = std::string(head.target());
  const std::size_t q = out.target.find('?');
  out.path = out.target.substr(0, q);
  if (q != std::string::npos) out.query = parse_form(std::string_view(out.target).substr(q + 1));
  for (const auto& field : head) {
    const auto name = field.name_string();
    const auto value = field.value();
    out.headers[lower(std::string_view(name.data(), name.size()))] = std::string(value.data(), value.size());
  }
  out.remote = std::move(remote);
  return out;
}

// A request body kept in memory, or written to a file as it arrives once the server gives it one
// (after the head is read, before any of the body).
struct RequestBody {
  struct value_type {
    std::string text;
    std::shared_ptr<BodyFile> file;
  };

  class reader {
   public:
    template <bool isRequest, class Fields>
    reader(http::header<isRequest, Fields>&, value_type& body) : body_(body) {}

    void init(const boost::optional<std::uint64_t>& length, beast::error_code& ec) {
      ec = {};
      if (length && !body_.file) body_.text.reserve(beast::detail::clamp(*length));
    }

    template <class Buffers>
    std::size_t put(const Buffers& buffers, beast::error_code& ec) {
      ec = {};
      std::size_t taken = 0;
      for (const auto buffer : beast::buffers_range_ref(buffers)) {
        const auto* data = static_cast<const char*>(buffer.data());
        if (body_.file) {
          if (!body_.file->append(data, buffer.size())) {
            ec = boost::system::errc::make_error_code(boost::system::errc::io_error);
            return taken;
          }
        } else {
          body_.text.append(data, buffer.size());
        }
        taken += buffer.size();
      }
      return taken;
    }

    void finish(beast::error_code& ec) { ec = {}; }

   private:
    value_type& body_;
  };
};

ServiceRequest to_service_request(http::request<RequestBody>&& req, std::string remote) {
  ServiceRequest out = head_request(req, std::move(remote));
  out.body = std::move(req.body().text);
  out.body_file = std::move(req.body().file);
  return out;
}

template <class Stream>
class Session : public Connection, public std::enable_shared_from_this<Session<Stream>> {
 public:
  template <class... A>
  Session(std::shared_ptr<HttpServer::Shared> shared, std::string remote, std::string client, std::string principal,
          A&&... stream_args)
      : Connection(std::move(client), std::move(principal)), shared_(std::move(shared)), remote_(std::move(remote)),
        stream_(std::forward<A>(stream_args)...), timer_(stream_.get_executor()),
        buffer_(shared_->limits.header_bytes), pace_(shared_->limits.min_bytes_per_second, shared_->limits.rate_window) {}
  ~Session() override {
    const std::size_t held = held_.load();
    forget_connection(*shared_, this, client, account_, held);
    if (held >= kGiveBackAfter) give_back_memory_soon(shared_);
  }

  void run() {
    {
      std::lock_guard<std::mutex> lock(shared_->mutex);
      shared_->open[this] = this->shared_from_this();
    }
    if constexpr (std::is_same_v<Stream, beast::ssl_stream<beast::tcp_stream>>) {
      beast::get_lowest_layer(stream_).expires_after(shared_->limits.header_time);
      client_turn();
      stream_.async_handshake(asio::ssl::stream_base::server,
                              [self = this->shared_from_this()](beast::error_code ec) {
                                if (!ec) self->read_head();
                              });
    } else {
      read_head();
    }
  }

  void displace() override {
    asio::post(stream_.get_executor(), [self = this->shared_from_this()] { self->close(); });
  }

 private:
  void client_turn() { waiting_since.store(ticks(Clock::now())); }
  void server_turn() { waiting_since.store(0); }

  void start_transfer() {
    pace_.start(Clock::now());
    too_slow_ = false;
  }

  bool hold(std::size_t bytes, OverBudget over = OverBudget::Refuse) {
    if (!hold_body_bytes(*shared_, client, account_, bytes, over)) return false;
    held_ += bytes;
    return true;
  }

  void release_held() {
    const std::size_t held = held_.exchange(0);
    release_body_bytes(*shared_, client, account_, held);
    if (held >= kGiveBackAfter) give_back_memory_soon(shared_);
  }

  void read_head() {
    release_held();
    account_.clear();
    parser_.emplace();
    parser_->header_limit(static_cast<std::uint32_t>(shared_->limits.header_bytes));
    // The route decides the limit once the head is in; the parser must not refuse the head first.
    parser_->body_limit(std::numeric_limits<std::uint64_t>::max());
    beast::get_lowest_layer(stream_).expires_after(shared_->limits.header_time);
    client_turn();
    http::async_read_header(stream_, buffer_, *parser_,
                            [self = this->shared_from_this()](beast::error_code ec, std::size_t) { self->on_head(ec); });
  }

  void on_head(beast::error_code ec) {
    if (ec == http::error::header_limit || ec == http::error::buffer_overflow) {
      return refuse(error_response(431, "HEADERS_TOO_LARGE", "The request head is too large"));
    }
    if (ec == beast::error::timeout && buffer_.size() > 0) {
      return refuse(error_response(408, "REQUEST_TIMEOUT", "The request took too long to arrive"));
    }
    if (is_malformed(ec)) return refuse(malformed_request());
    if (ec) return close();
    server_turn();
    started_ = Clock::now();
    const auto& head = parser_->get();
    if (head_size(head) > shared_->limits.header_bytes || field_count(head) > shared_->limits.header_fields) {
      return refuse(error_response(431, "HEADERS_TOO_LARGE", "The request head is too large"));
    }
    // Equal copies pass the parser; a second length is still a framing a proxy may read otherwise.
    if (head.count(http::field::content_length) > 1 || ambiguous_framing(head)) return refuse(malformed_request());
    const std::string target(head.target());
    const std::string path = target.substr(0, target.find('?'));
    const std::size_t limit = shared_->hooks.body_limit(std::string(head.method_string()), path);
    const auto length = parser_->content_length();
    const ServiceResponse too_large = error_response(413, "PAYLOAD_TOO_LARGE", "The request body is too large");
    if (length && *length > limit) return refuse(too_large);
    if (parser_->chunked() && limit == 0) return refuse(too_large);
    parser_->body_limit(limit);
    const std::size_t expected = length ? static_cast<std::size_t>(*length) : (parser_->chunked() ? limit : 0);
    if (expected == 0 || !shared_->hooks.admit) return hold_body(expected);
    auto request = std::make_shared<ServiceRequest>(head_request(head, remote_));
    asio::post(shared_->workers, [self = this->shared_from_this(), request, expected] {
      std::variant<Principal, ServiceResponse> verdict = error_response(500, "INTERNAL", "Something went wrong on the server");
      try {
        verdict = self->shared_->hooks.admit(*request);
      } catch (const std::exception&) {
      }
      asio::post(self->stream_.get_executor(), [self, verdict = std::move(verdict), expected] {
        if (const auto* refusal = std::get_if<ServiceResponse>(&verdict)) return self->refuse(*refusal);
        const auto& principal = std::get<Principal>(verdict);
        // The address counts anyway; an account besides it, wherever it sends from.
        if (principal.key != address_principal(self->remote_).key) self->account_ = principal.key;
        self->hold_body(expected);
      });
    });
  }

  void hold_body(std::size_t expected) {
    if (expected > kSmallBody && !hold(expected)) return refuse(busy_response("The server is busy; try again soon"));
    if (expected > shared_->limits.memory_body_bytes && takes_body_in_file()) {
      auto file = BodyFile::create(shared_->limits.body_folder);
      if (!file) return refuse(error_response(500, "INTERNAL", "Something went wrong on the server"));
      parser_->get().body().file = std::move(file);
    }
    const auto expect = parser_->get()[http::field::expect];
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

  bool takes_body_in_file() const {
    if (shared_->limits.body_folder.empty() || !shared_->hooks.body_to_file) return false;
    const auto& head = parser_->get();
    const std::string_view target(head.target().data(), head.target().size());
    const std::string_view method(head.method_string().data(), head.method_string().size());
    return shared_->hooks.body_to_file(method, target.substr(0, target.find('?')));
  }

  // A body file that will not be handled goes at once, not when the connection ends.
  void discard_body_file() {
    if (parser_ && parser_->get().body().file) parser_->get().body().file->discard();
  }

  void read_body() {
    start_transfer();
    body_deadline_ = Clock::time_point::max();
    if (const auto length = parser_->content_length()) {
      const auto floor = std::max<std::size_t>(1, shared_->limits.body_floor_bytes_per_second);
      body_deadline_ = Clock::now() + shared_->limits.body_grace +
                       std::chrono::milliseconds(*length * 1000 / floor);
    }
    read_body_piece();
  }

  void read_body_piece() {
    if (parser_->is_done()) return on_body();
    // A timer of our own rather than the stream's expiry, which closes the socket: the client that
    // fell below the rate is still told why.
    beast::get_lowest_layer(stream_).expires_never();
    timer_.expires_at(std::min(pace_.deadline(), body_deadline_));
    // A wait that had already ended when the read completed still runs, and with success: only the
    // wait for the read in progress may cut the connection off.
    const std::uint64_t wait = ++deadline_wait_;
    timer_.async_wait([self = this->shared_from_this(), wait](beast::error_code ec) {
      if (ec || wait != self->deadline_wait_) return;
      self->too_slow_ = true;
      beast::error_code ignored;
      beast::get_lowest_layer(self->stream_).socket().cancel(ignored);
    });
    client_turn();
    http::async_read_some(stream_, buffer_, *parser_,
                          [self = this->shared_from_this()](beast::error_code ec, std::size_t n) {
                            ++self->deadline_wait_;
                            self->timer_.cancel();
                            self->on_body_piece(ec, n);
                          });
  }

  void on_body_piece(beast::error_code ec, std::size_t n) {
    if (too_slow_) ec = beast::error::timeout;
    if (const auto& file = parser_->get().body().file; ec && file && file->failed()) {
      return refuse(error_response(500, "INTERNAL", "Something went wrong on the server"));
    }
    if (ec == http::error::body_limit) {
      return refuse(error_response(413, "PAYLOAD_TOO_LARGE", "The request body is too large"));
    }
    if (ec == http::error::buffer_overflow || ec == http::error::header_limit) {
      return refuse(error_response(400, "BAD_REQUEST", "A chunk size line or trailer is too large"));
    }
    if (ec == beast::error::timeout) {
      return refuse(error_response(408, "REQUEST_TIMEOUT", "The request took too long to arrive"));
    }
    if (is_malformed(ec)) return refuse(malformed_request());
    if (ec) return close();
    pace_.moved(n, Clock::now());
    read_body_piece();
  }

  void on_body() {
    server_turn();
    beast::get_lowest_layer(stream_).expires_never();
    keep_alive_ = parser_->get().keep_alive();
    auto request = std::make_shared<ServiceRequest>(to_service_request(parser_->release(), remote_));
    // What the handler builds from the body counts with the body, until the answer goes out.
    request->hold_memory = [weak = this->weak_from_this()](std::size_t bytes) {
      auto self = weak.lock();
      return self && self->hold(bytes);
    };
    if (shared_->hooks.principal) count_connection_under(shared_->hooks.principal(*request).key);
    if (auto fair = shared_->hooks.fair_pool ? shared_->hooks.fair_pool(*request) : std::nullopt) {
      return queue_fairly(*fair, request);
    }
    asio::thread_pool* pool = shared_->hooks.pool ? shared_->hooks.pool(request->method, request->path) : nullptr;
    asio::post(pool ? *pool : shared_->workers, [self = this->shared_from_this(), request] {
      auto response = std::make_shared<ServiceResponse>(self->answer(*request));
      asio::post(self->stream_.get_executor(), [self, request, response] { self->respond(*request, response); });
    });
  }

  void count_connection_under(const std::string& key) {
    std::lock_guard<std::mutex> lock(shared_->mutex);
    if (principal == key) return;
    uncount_under(*shared_, principal);
    principal = key;
    count_under(*shared_, principal);
  }

  // Past its principal's share of waiting work the request is answered at once.
  void queue_fairly(const FairChoice& fair, std::shared_ptr<ServiceRequest> request) {
    queued_pool.store(fair.pool);
    queued_since.store(ticks(Clock::now()));
    queued_job.store(kPostingJob);
    const auto job = fair.pool->post(fair.principal, fair.also, [self = this->shared_from_this(), request] {
      self->queued_job.store(0);
      auto response = std::make_shared<ServiceResponse>(self->answer(*request));
      asio::post(self->stream_.get_executor(), [self, request, response] { self->respond(*request, response); });
    });
    if (!job) {
      queued_job.store(0);
      ServiceResponse busy = error_response(429, "TOO_MANY_REQUESTS", "Too many requests waiting; try again soon");
      busy.headers.emplace_back("Retry-After", "1");
      return respond(*request, std::make_shared<ServiceResponse>(std::move(busy)));
    }
    // A job that already started has left 0, which stays.
    JobId posting = kPostingJob;
    queued_job.compare_exchange_strong(posting, *job);
  }

  ServiceResponse answer(ServiceRequest& request) {
    ServiceResponse out;
    try {
      out = shared_->hooks.handle(request);
    } catch (const std::exception&) {
      out = error_response(500, "INTERNAL", "Something went wrong on the server");
    }
    // Gone before the answer goes out: whatever the handler kept, it copied.
    if (request.body_file) request.body_file->discard();
    return out;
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
    release_held();  // the request's body is dropped with the request
    if (response->body.size() > kSmallBody && !hold(response->body.size())) {
      // A refusal now would hide a change already made, and a retry would make it twice: such an
      // answer goes out over the budget and still counts toward it.
      if (changes_nothing(request.method)) {
        *response = busy_response("The server is busy; try again soon");
      } else {
        hold(response->body.size(), OverBudget::Allow);
      }
    }
    if (shared_->hooks.log) {
      shared_->hooks.log(request, *response,
                         std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - started_));
    }
    if (response->delivery != BodyDelivery::Whole) return write_slowly(response);
    if (response->file && request.method != "HEAD") return write_file(response);
    auto message = std::make_shared<http::response<http::string_body>>();
    fill_head(*message, *response);
    message->body() = std::move(response->body);
    message->keep_alive(keep_alive_);
    message->prepare_payload();
    // The length a GET would have, and no body: a client reading none stays in step.
    if (request.method == "HEAD") message->body().clear();
    if (request.method == "HEAD" && response->file) message->content_length(response->file->size());
    auto serializer = std::make_shared<http::response_serializer<http::string_body>>(*message);
    start_transfer();
    write_piece(message, serializer);
  }

  template <class Body>
  void fill_head(http::response<Body>& message, const ServiceResponse& response) {
    message.version(11);
    message.result(response.status);
    if (!response.content_type.empty()) message.set(http::field::content_type, response.content_type);
    message.set(http::field::cache_control, "no-store");
    message.set("X-Content-Type-Options", "nosniff");
    for (const auto& [name, value] : response.headers) message.set(name, value);
  }

  // A stored file, read from disk a piece at a time as the client takes it.
  void write_file(std::shared_ptr<ServiceResponse> response) {
    auto message = std::make_shared<http::response<http::file_body>>();
    fill_head(*message, *response);
    beast::file file;
    file.native_handle(response->file->release());
    beast::error_code ec;
    message->body().reset(std::move(file), ec);
    if (ec) return close();
    message->keep_alive(keep_alive_);
    message->prepare_payload();
    auto serializer = std::make_shared<http::response_serializer<http::file_body>>(*message);
    start_transfer();
    write_piece(message, serializer);
  }

  template <class Body>
  void write_piece(std::shared_ptr<http::response<Body>> message,
                   std::shared_ptr<http::response_serializer<Body>> serializer) {
    beast::get_lowest_layer(stream_).expires_at(pace_.deadline());
    http::async_write_some(stream_, *serializer,
                           [self = this->shared_from_this(), message, serializer](beast::error_code ec, std::size_t n) {
                             if (ec) return self->close();
                             self->pace_.moved(n, Clock::now());
                             if (!serializer->is_done()) return self->write_piece(message, serializer);
                             if (!self->keep_alive_) return self->close();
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
      self->write_trickle(response, 0);
    });
  }

  void write_trickle(std::shared_ptr<ServiceResponse> response, std::size_t offset) {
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
                          self->write_trickle(response, next);
                        });
                      });
  }

  void refuse(const ServiceResponse& answer) {
    server_turn();
    discard_body_file();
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
      shared_->hooks.log(request, answer, std::chrono::milliseconds(0));
    }
    const bool head_only = parser_ && parser_->is_header_done() && parser_->get().method() == http::verb::head;
    auto text = std::make_shared<std::string>(closing_answer(answer, head_only));
    beast::get_lowest_layer(stream_).expires_after(std::chrono::seconds(10));
    asio::async_write(stream_, asio::buffer(*text), [self = this->shared_from_this(), text](beast::error_code ec, std::size_t) {
      if (ec) return self->close();
      self->linger();
    });
  }

  void linger() {
    beast::error_code ec;
    beast::get_lowest_layer(stream_).socket().shutdown(tcp::socket::shutdown_send, ec);
    drain_.resize(4096);
    linger_end_ = Clock::now() + kLingerTime;
    drain_more();
  }

  void drain_more() {
    // A client that has sent everything gets its close soon; one still sending, until the end.
    beast::get_lowest_layer(stream_).expires_at(std::min(linger_end_, Clock::now() + kLingerQuiet));
    beast::get_lowest_layer(stream_).async_read_some(asio::buffer(drain_),
                                                     [self = this->shared_from_this()](beast::error_code ec, std::size_t) {
                                                       if (ec) return self->close();
                                                       self->drain_more();
                                                     });
  }

  void close() {
    server_turn();
    discard_body_file();
    beast::error_code ec;
    beast::get_lowest_layer(stream_).socket().shutdown(tcp::socket::shutdown_send, ec);
    beast::get_lowest_layer(stream_).close();
  }

  std::shared_ptr<HttpServer::Shared> shared_;
  std::string remote_;
  Stream stream_;
  asio::steady_timer timer_;
  // Bounded: a chunk size line or trailer that never ends stops here.
  beast::flat_buffer buffer_;
  std::optional<http::request_parser<RequestBody>> parser_;
  bool keep_alive_ = false;
  Clock::time_point started_;
  TransferPace pace_;  // of the body or answer under way
  bool too_slow_ = false;
  std::uint64_t deadline_wait_ = 0;  // the body read's deadline wait that counts
  // Bytes of the memory budget this connection holds; the handler adds to it from its worker.
  std::atomic<std::size_t> held_{0};
  // The account the held bytes count for besides the address; set before a body is held, cleared
  // once it is given back.
  std::string account_;
  Clock::time_point body_deadline_ = Clock::time_point::max();
  std::vector<char> drain_;
  Clock::time_point linger_end_;
};

void turn_away(HttpServer::Shared& shared, tcp::socket socket, std::string_view message) {
  if (shared.tls) return;  // closed as it goes out of scope
  auto text = std::make_shared<std::string>(closing_answer(error_response(503, "TOO_MANY_CONNECTIONS", message)));
  auto held = std::make_shared<tcp::socket>(std::move(socket));
  asio::async_write(*held, asio::buffer(*text), [held, text](beast::error_code, std::size_t) {
    beast::error_code ignored;
    held->shutdown(tcp::socket::shutdown_send, ignored);
    held->close(ignored);
  });
}

void accept_next(std::shared_ptr<HttpServer::Shared> shared) {
  shared->acceptor.async_accept(asio::make_strand(shared->io), [shared](beast::error_code ec, tcp::socket socket) {
    if (ec == asio::error::operation_aborted) return;
    if (ec) {
      // Out of descriptors or memory: trying again at once would only spin.
      shared->accept_pause.expires_after(kAcceptPause);
      shared->accept_pause.async_wait([shared](beast::error_code wait_ec) {
        if (!wait_ec) accept_next(shared);
      });
      return;
    }
    beast::error_code peer_ec;
    const auto peer = socket.remote_endpoint(peer_ec);
    const std::string remote = peer_ec ? std::string("?") : peer.address().to_string();
    std::string client = client_key(remote);
    std::string principal = address_principal(remote).key;
    switch (admit_connection(*shared, client, principal)) {
      case Admission::ClientFull:
        turn_away(*shared, std::move(socket), "Too many connections from this address");
        break;
      case Admission::ServerFull:
        turn_away(*shared, std::move(socket), "The server is busy");
        break;
      case Admission::Admitted:
        if (shared->tls) {
          std::make_shared<Session<beast::ssl_stream<beast::tcp_stream>>>(shared, remote, std::move(client),
                                                                          std::move(principal), std::move(socket),
                                                                          *shared->tls)
              ->run();
        } else {
          std::make_shared<Session<beast::tcp_stream>>(shared, remote, std::move(client), std::move(principal),
                                                       std::move(socket))
              ->run();
        }
        break;
    }
    accept_next(shared);
  });
}

}  // namespace

HttpServer::HttpServer(asio::io_context& io, asio::thread_pool& workers, tcp::endpoint endpoint,
                       std::shared_ptr<asio::ssl::context> tls, ServerLimits limits, ServerHooks hooks)
    : shared_(new Shared{io, workers, tcp::acceptor(io), asio::steady_timer(io), std::move(tls), limits, std::move(hooks)}) {
  shared_->limits.max_client_connections = std::min(limits.max_client_connections, limits.max_connections);
  if (!limits.body_folder.empty()) remove_left_over_bodies(limits.body_folder);
  shared_->acceptor.open(endpoint.protocol());
  shared_->acceptor.set_option(asio::socket_base::reuse_address(true));
  shared_->acceptor.bind(endpoint);
  shared_->acceptor.listen(asio::socket_base::max_listen_connections);
}

HttpServer::~HttpServer() { shared_->ended = true; }

tcp::endpoint HttpServer::local_endpoint() const { return shared_->acceptor.local_endpoint(); }

void HttpServer::start() { accept_next(shared_); }

std::size_t connections_within_open_file_limit(std::size_t wanted, std::size_t reserve) {
  rlimit files{};
  if (getrlimit(RLIMIT_NOFILE, &files) != 0) return wanted;
  if (files.rlim_cur < files.rlim_max) {
    rlimit raised = files;
    raised.rlim_cur = files.rlim_max;
    if (setrlimit(RLIMIT_NOFILE, &raised) == 0) files = raised;
  }
  if (files.rlim_cur == RLIM_INFINITY) return wanted;
  const auto usable = static_cast<std::size_t>(files.rlim_cur) > reserve ? static_cast<std::size_t>(files.rlim_cur) - reserve : 1;
  return std::min(wanted, usable);
}

}  // namespace tessaron::service
