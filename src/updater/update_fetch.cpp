/*
 * Wraps perform_http_transfer for the two kinds of GET the updater makes. Both check the address
 * first, then run the transfer with a body callback that sees the status beside each piece and can
 * only say go on or stop. The reason for a stop is therefore worked out after the transfer, from
 * the status and from what the callback noted, before the transfer's own failure is looked at.
 */
#include "updater/update_fetch.h"

#include <algorithm>

#include <boost/beast/http/status.hpp>

#include "lib/http_transfer.h"
#include "updater/update_address.h"

namespace tessaron {

namespace {

// Update addresses are checked before any exchange; a redirect may only lead to https.
HttpTransferRequest update_request(const std::string& url) {
  HttpTransferRequest request;
  request.url = url;
  request.follow_https_redirects = true;
  return request;
}

std::string describe(const HttpOutcome& outcome) {
  return outcome.failure ? outcome.failure->message : std::string("the transfer ended early");
}

// Status 0, since nothing was sent.
HttpFailure refused_address(const std::string& url) {
  return HttpFailure{HttpFailure::Kind::Refused, 0, "the address is not allowed: " + url};
}

}  // namespace

std::string status_with_reason(long status) {
  const auto reason = boost::beast::http::obsolete_reason(static_cast<boost::beast::http::status>(status));
  std::string text(reason.data(), reason.size());
  // Codes some servers use but no standard names.
  if (text == "<unknown-status>" || status == 444 || status == 499 || status == 599) text = "<unknown status code>";
  return std::to_string(status) + " " + text;
}

Expected<HttpText, HttpFailure> http_get_text(const std::string& url, std::chrono::milliseconds total_timeout,
                                             std::size_t max_bytes) {
  if (!is_allowed_update_url(url)) return refused_address(url);
  const auto wanted = [](long status) { return status >= 200 && status <= 299; };
  HttpText result;
  bool too_large = false;
  HttpReceiver receiver;
  receiver.body = [&](long status, std::span<const std::uint8_t> piece) {
    if (!wanted(status)) return false;
    // Pieces are checked before they are appended, so body.size() never passes max_bytes and the
    // subtraction cannot wrap. With max_bytes 10 and 7 bytes held, a piece of 3 is taken and a
    // piece of 4 is refused.
    if (piece.size() > max_bytes - result.body.size()) {
      too_large = true;
      return false;
    }
    result.body.append(reinterpret_cast<const char*>(piece.data()), piece.size());
    return true;
  };
  HttpTransferRequest request = update_request(url);
  request.timeout_ms = long(total_timeout.count());
  const HttpOutcome outcome = perform_http_transfer(request, {}, receiver);
  result.status = outcome.status;
  // Must come before the checks below: an unwanted status makes the callback stop the transfer,
  // which would otherwise be reported as a broken body. Status 0 means that no response arrived.
  if (result.status != 0 && !wanted(result.status)) {
    return HttpFailure{HttpFailure::Kind::Status, result.status, status_with_reason(result.status)};
  }
  if (too_large) return HttpFailure{HttpFailure::Kind::TooLarge, result.status, "the body is larger than allowed"};
  // A stopped transfer is an error here even without a failure of its own, because the text would
  // not be whole.
  if (outcome.failure || outcome.stopped) {
    return HttpFailure{result.status == 0 ? HttpFailure::Kind::NoResponse : HttpFailure::Kind::Body, result.status,
                       describe(outcome)};
  }
  return result;
}

Expected<long, HttpFailure> http_get_stream(const std::string& url, std::chrono::milliseconds stall_timeout,
                                           const BodySink& sink) {
  if (!is_allowed_update_url(url)) return refused_address(url);
  const auto wanted = [](long status) { return status < 400 || status > 599; };
  HttpReceiver receiver;
  // An empty piece lets the transfer go on without calling the sink.
  receiver.body = [&](long status, std::span<const std::uint8_t> piece) {
    // An unwanted status fails below without its body; the sink may stop the transfer early.
    return wanted(status) && (piece.empty() || sink(piece));
  };
  // The stall time is rounded up: 1500 ms gives 2 seconds, and 0 ms gives 0, which max raises to
  // 1.
  HttpTransferRequest request = update_request(url);
  // At least one byte per stall_timeout (whole seconds, at least one).
  request.stall_seconds = std::max<long>(1, long((stall_timeout.count() + 999) / 1000));
  HttpConnectionSettings connection;
  connection.connect_timeout_ms = long(stall_timeout.count());
  const HttpOutcome outcome = perform_http_transfer(request, connection, receiver);
  const long status = outcome.status;
  if (status != 0 && !wanted(status)) {
    return HttpFailure{HttpFailure::Kind::Status, status, "HTTP status " + status_with_reason(status)};
  }
  // outcome.stopped is not a failure here: when the sink returns false the caller still gets the
  // status, so it must remember that it stopped the transfer itself.
  if (outcome.failure) {
    return HttpFailure{status == 0 ? HttpFailure::Kind::NoResponse : HttpFailure::Kind::Body, status, describe(outcome)};
  }
  return status;
}

}  // namespace tessaron
