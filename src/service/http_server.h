// The service's HTTP/1.1 server: plain TCP or TLS, bounded in head time, transfer rate, body size,
// memory held in bodies, and connections, in all and per client address. When every connection is
// taken, the principal holding the most (an account, wherever it connects from, or an address) gives
// up its longest-waiting one, so one more address always gets in. Handlers run on worker pools, never
// on the network threads.
#pragma once

#include <chrono>
#include <cstddef>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/ssl/context.hpp>
#include <boost/asio/thread_pool.hpp>

#include "service/fair_pool.h"
#include "service/http_types.h"
#include "service/principal.h"

namespace tessaron::service {

struct ServerLimits {
  std::size_t max_connections = 512;
  std::size_t max_client_connections = 128;  // per client address; never above max_connections
  std::chrono::seconds header_time{15};      // for a request head, and idle time between requests
  // Bodies and answers move at least this fast over the last `rate_window`, once they have run that
  // long, so neither a trickle nor a fast start followed by silence holds a connection for long.
  std::size_t min_bytes_per_second = 8 * 1024;
  std::chrono::seconds rate_window{10};
  std::size_t header_bytes = 16 * 1024;  // the head, and any chunk size line or trailer
  std::size_t header_fields = 100;
  // Bodies over the small size held in memory at once (requests and answers), in all and per client
  // address and per account.
  std::size_t body_memory = 512 * 1024 * 1024;
  std::size_t client_body_memory = 128 * 1024 * 1024;
  // A body of a declared length arrives within the time it takes at this rate, plus the grace.
  std::size_t body_floor_bytes_per_second = 64 * 1024;
  std::chrono::seconds body_grace{10};
  // A body larger than this, to a route that takes its body in a file, is written into a new file in
  // `body_folder` as it arrives (it still counts toward the budgets above while it does); files a
  // previous run left there are removed at start. No folder: every body is kept in memory.
  std::size_t memory_body_bytes = 1024 * 1024;
  std::filesystem::path body_folder;
};

// A pool shared by principal, and the shares a request counts under there.
struct FairChoice {
  FairPool* pool = nullptr;
  Principal principal;
  std::optional<Principal> also;  // a second share, as the account a sign-in names
};

struct ServerHooks {
  // The body limit for a request head; 0 refuses any body.
  std::function<std::size_t(std::string_view method, std::string_view path)> body_limit;
  // Whether the route reads a large body from a file (`ServiceRequest::body_file`).
  std::function<bool(std::string_view method, std::string_view path)> body_to_file;
  // The pool a request runs on; none: the quick workers. A fair pool, when one is chosen, comes first.
  std::function<boost::asio::thread_pool*(std::string_view method, std::string_view path)> pool;
  std::function<std::optional<FairChoice>(const ServiceRequest& request)> fair_pool;
  // Who a request counts for (the account when signed in, else its address); its connection counts
  // under it from then on. None: the address.
  std::function<Principal(const ServiceRequest& request)> principal;
  // Judges a head (no body yet) that comes with a body: a refusal is answered at once and the body
  // is never read; else the principal the body counts for besides its address (the account when
  // signed in). Runs on the quick workers.
  std::function<std::variant<Principal, ServiceResponse>(const ServiceRequest& head)> admit;
  std::function<ServiceResponse(ServiceRequest&)> handle;
  // Called once per answered request (one log line).
  std::function<void(const ServiceRequest&, const ServiceResponse&, std::chrono::milliseconds)> log;
};

class HttpServer {
 public:
  HttpServer(boost::asio::io_context& io, boost::asio::thread_pool& workers, boost::asio::ip::tcp::endpoint endpoint,
             std::shared_ptr<boost::asio::ssl::context> tls, ServerLimits limits, ServerHooks hooks);
  // Destroy it before its io_context and thread pools.
  ~HttpServer();
  boost::asio::ip::tcp::endpoint local_endpoint() const;
  void start();

  struct Shared;

 private:
  std::shared_ptr<Shared> shared_;
};

// The connection limit that leaves `reserve` descriptors of the open-file limit for everything else;
// raises the soft limit to the hard one first where it is lower.
std::size_t connections_within_open_file_limit(std::size_t wanted, std::size_t reserve);

}  // namespace tessaron::service
