/*
 * Runs one HTTP exchange and decides, by status and size, where the reply's bytes go. Both perform
 * overloads meet in perform_into, whose head callback sees the status and announced length first
 * and whose body callback then takes the pieces; either stops the transfer by returning false,
 * after setting the flag that tells why.
 */
#include "remote/http_client.h"

#include <algorithm>

#include "lib/byte_buffer.h"

namespace tessaron {

HttpClient::HttpClient(std::string user_agent, long connect_timeout_ms)
    : connection_{std::move(user_agent), connect_timeout_ms, &pool_} {}

HttpClient::~HttpClient() = default;

namespace {

bool is_success(long status) { return status >= 200 && status <= 299; }

}  // namespace

HttpReply HttpClient::perform(const HttpRequest& request) const { return perform_into(request, nullptr); }

HttpReply HttpClient::perform(const HttpRequest& request, ReplyStream& into) const { return perform_into(request, &into); }

HttpReply HttpClient::perform_into(const HttpRequest& request, ReplyStream* stream) const {
  HttpReply reply;
  std::uint64_t streamed = 0;
  HttpReceiver receiver;
  // A success that announces too much is refused unread.
  receiver.head = [&](long status, std::int64_t length) {
    // A negative length means none was announced; such a body is held to the limit piece by piece
    // below.
    if (is_success(status) && length >= 0 && static_cast<std::uint64_t>(length) > request.max_body) {
      reply.too_large = true;
      return false;
    }
    if (stream != nullptr && is_success(status)) {
      if (stream->begin(length >= 0 ? std::optional<std::uint64_t>(length) : std::nullopt)) return true;
      reply.reader_gone = true;
      return false;
    }
    // The announced length, within the limit, is room enough for the whole body at once.
    const std::uint64_t limit = is_success(status) ? request.max_body : std::min(request.max_body, request.max_error_body);
    // A longer announced error text is not refused here; only the room is capped.
    if (length > 0) reserve_bytes(reply.body, static_cast<std::size_t>(std::min<std::uint64_t>(length, limit)));
    return true;
  };
  receiver.body = [&](long status, std::span<const std::uint8_t> piece) {
    const bool success = is_success(status);
    // With max_body at 262,144 an error text is held to that too, not to the default 1,048,576.
    const std::uint64_t limit = success ? request.max_body : std::min(request.max_body, request.max_error_body);
    if (stream != nullptr && success) {
      // Tested before writing: with a limit of 100 and 90 streamed, a piece of 20 is refused whole
      // and the reader keeps 90.
      if (streamed + piece.size() > limit) {
        reply.too_large = true;
        return false;
      }
      streamed += piece.size();
      if (stream->write(piece)) return true;
      reply.reader_gone = true;
      return false;
    }
    if (reply.body.size() + piece.size() > limit) {
      reply.too_large = true;
      return false;
    }
    // One bulk copy into the room the head reserved.
    reply.body.insert(reply.body.end(), piece.data(), piece.data() + piece.size());
    return true;
  };
  HttpOutcome outcome = perform_http_transfer(request, connection_, receiver);
  reply.status = outcome.status;
  reply.failure = std::move(outcome.failure);
  return reply;
}

}  // namespace tessaron
