// The service's HTTP/1.1 server: plain TCP or TLS, bounded in header time, body size, body time and
// connections. Handlers run on a worker pool, never on the network threads.
#pragma once

#include <atomic>
#include <chrono>
#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/ssl/context.hpp>
#include <boost/asio/thread_pool.hpp>

#include "service/http_types.h"

namespace tessaron::service {

struct ServerLimits {
  std::size_t max_connections = 512;
  std::chrono::seconds header_time{15};  // for a request head, and idle time between requests
  std::chrono::seconds body_time{300};   // for the body after its head
  std::chrono::seconds write_time{300};
  std::size_t header_bytes = 16 * 1024;
};

struct ServerHooks {
  // The body limit for a request head; 0 refuses any body.
  std::function<std::size_t(std::string_view method, std::string_view path)> body_limit;
  // Whether the request goes to the slow pool.
  std::function<bool(std::string_view method, std::string_view path)> slow;
  std::function<ServiceResponse(ServiceRequest&)> handle;
  // Called once per answered request (one log line).
  std::function<void(const ServiceRequest&, const ServiceResponse&, std::chrono::milliseconds)> log;
};

class HttpServer {
 public:
  HttpServer(boost::asio::io_context& io, boost::asio::thread_pool& workers, boost::asio::thread_pool& slow_workers,
             boost::asio::ip::tcp::endpoint endpoint,
             std::shared_ptr<boost::asio::ssl::context> tls, ServerLimits limits, ServerHooks hooks);
  boost::asio::ip::tcp::endpoint local_endpoint() const;
  void start();

  struct Shared;

 private:
  std::shared_ptr<Shared> shared_;
};

}  // namespace tessaron::service
