// One HTTP exchange over libcurl (OpenSSL), its reply handed over as it arrives. Blocking: it runs on
// the caller's worker thread. The service client keeps whole replies or hands a cloud download on;
// the updater streams a download.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "lib/call_streams.h"
#include "lib/command_call.h"

namespace tessaron {

// Starts libcurl once for the process; false when it cannot start.
bool start_http_library();

// A failure of the exchange itself (connection, TLS, time-out), in curl's words.
struct TransportFailure {
  bool timed_out = false;
  std::string message;
};

// Connections, DNS answers and TLS sessions shared by every exchange that names the pool.
class HttpConnectionPool {
 public:
  HttpConnectionPool();
  ~HttpConnectionPool();
  HttpConnectionPool(const HttpConnectionPool&) = delete;
  HttpConnectionPool& operator=(const HttpConnectionPool&) = delete;

  struct Shared;
  Shared& shared() const { return *shared_; }

 private:
  std::unique_ptr<Shared> shared_;
};

struct MultipartFile {
  std::string field;
  std::string file_name;
  std::string content_type;
  // Owned by the caller for the whole exchange; read as it arrives when it is still arriving.
  const IncomingBody* data = nullptr;
};

struct HttpTransferRequest {
  std::string method = "GET";  // GET, POST or PATCH
  std::string url;
  std::vector<std::string> headers;  // "Name: value"
  std::optional<std::string> body;   // sent as is (the caller names its content type)
  std::optional<MultipartFile> multipart;
  long timeout_ms = 0;                  // the whole exchange; 0: no limit
  long stall_seconds = 0;               // fails after this long without a byte; 0: no limit
  bool follow_https_redirects = false;  // else a redirect is the reply
  // A token, password or key rides along: over plain http it goes only to a loopback server of this
  // same user. A request without one may reach a local server of another account.
  bool carries_secret = true;
};

// How a client's exchanges connect.
struct HttpConnectionSettings {
  std::string user_agent;        // none when empty
  long connect_timeout_ms = 0;   // 0: the library's own
  const HttpConnectionPool* pool = nullptr;
};

// Told of the reply as it arrives; either returns false to stop the exchange there.
struct HttpReceiver {
  // At the end of each head (a followed redirect's too): its status and announced length, or -1.
  std::function<bool(long status, std::int64_t length)> head;
  std::function<bool(long status, std::span<const std::uint8_t> piece)> body;
};

struct HttpOutcome {
  long status = 0;       // of the last head; 0: none arrived
  bool stopped = false;  // a receiver stopped the exchange
  // Set when the exchange broke on its own; with a status, it broke while the body was read.
  std::optional<TransportFailure> failure;
};

// Never throws; every failure is in the outcome.
HttpOutcome perform_http_transfer(const HttpTransferRequest& request, const HttpConnectionSettings& connection,
                                  const HttpReceiver& receiver);

}  // namespace tessaron
