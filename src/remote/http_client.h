// The one HTTPS client of the process: libcurl over OpenSSL with a shared connection pool. Each
// exchange is blocking and runs on a service worker thread.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "lib/command_call.h"

namespace tessaron {

// A failure of the exchange itself (connection, TLS, time-out), in curl's words.
struct TransportFailure {
  bool timed_out = false;
  std::string message;
};

struct MultipartFile {
  std::string field;
  std::string file_name;
  std::string content_type;
  const Bytes* data = nullptr;  // owned by the caller for the whole exchange
};

struct HttpRequest {
  std::string method = "GET";  // GET, POST or PATCH
  std::string url;
  std::vector<std::string> headers;  // "Name: value"
  std::optional<std::string> body;   // sent as is (the caller names its content type)
  std::optional<MultipartFile> multipart;
  long timeout_ms = 30'000;  // the whole exchange
  // Reply bodies are kept up to this size. A success that announces more, or any body that grows
  // past it, stops the transfer and sets too_large.
  std::uint64_t max_body = 64ull << 20;
  // A reply outside 200-299 is an error text: it is kept up to this size at most.
  std::uint64_t max_error_body = 1ull << 20;
};

struct HttpReply {
  long status = 0;  // 0: no reply status arrived
  Bytes body;
  bool too_large = false;
  // Set when the exchange broke; with a status, it broke while the body was read.
  std::optional<TransportFailure> failure;

  bool complete() const { return status != 0 && !failure && !too_large; }
};

class HttpClient {
 public:
  HttpClient(std::string user_agent, long connect_timeout_ms);
  ~HttpClient();
  HttpClient(const HttpClient&) = delete;
  HttpClient& operator=(const HttpClient&) = delete;

  // Never throws; every failure is in the reply.
  HttpReply perform(const HttpRequest& request) const;

 private:
  struct Shared;
  std::unique_ptr<Shared> shared_;
  std::string user_agent_;
  long connect_timeout_ms_;
};

// Starts libcurl once for the process; false when it cannot start.
bool start_http_library();

}  // namespace tessaron
