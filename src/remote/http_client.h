// The service client's HTTPS exchanges: whole replies, or a download handed on as it arrives, kept
// within a size limit, over one shared connection pool. Each exchange is blocking and runs on a
// service worker thread.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "lib/call_streams.h"
#include "lib/command_call.h"
#include "lib/http_transfer.h"

namespace tessaron {

// What the transfer sends, and how much of the reply it keeps.
struct HttpRequest : HttpTransferRequest {
  HttpRequest() { timeout_ms = 30'000; }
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
  // A success's body went to a stream whose reader has gone.
  bool reader_gone = false;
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
  // The same with a success's body handed on to `into` as it arrives (begun at its head), not kept.
  HttpReply perform(const HttpRequest& request, ReplyStream& into) const;

 private:
  HttpReply perform_into(const HttpRequest& request, ReplyStream* stream) const;
  HttpConnectionPool pool_;
  HttpConnectionSettings connection_;
};

}  // namespace tessaron
