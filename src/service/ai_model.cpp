/*
 * Sends one chat-completions request per call and turns the reply into a JSON object or a short
 * reason for having none. The constructor creates the HTTP client only when an address is set, and
 * ask_json tests the same condition before using it. A reply passes transport, size and status
 * checks, then two parses: the envelope, and the JSON text inside its message.
 */
#include "service/ai_model.h"

#include <cstdio>
#include <mutex>

#include <boost/asio/ip/address.hpp>

#include "lib/bounded_json.h"
#include "remote/http_client.h"
#include "service/database.h"
#include "service/storage.h"

namespace tessaron::service {

namespace {

constexpr std::uint64_t kMaxReplyBytes = 1 << 20;

std::string host_of(const std::string& url, std::size_t scheme_length) {
  // Cutting at the path first keeps a later "@" from passing as user info: "host/a@localhost"
  // gives "host".
  const std::size_t end = url.find_first_of("/?#", scheme_length);
  std::string host = url.substr(scheme_length, end == std::string::npos ? std::string::npos : end - scheme_length);
  // User info goes before the port is sought; otherwise "user:pw@localhost" would be cut at its
  // colon to "user".
  if (const std::size_t at = host.rfind('@'); at != std::string::npos) host = host.substr(at + 1);
  // An IPv6 literal has colons of its own, so it returns before the port cut: "[::1]:8080" gives
  // "::1".
  if (!host.empty() && host.front() == '[') return host.substr(1, host.find(']') - 1);
  return host.substr(0, host.rfind(':') == std::string::npos ? host.size() : host.rfind(':'));
}

}  // namespace

bool is_allowed_model_url(const std::string& url) {
  if (url.starts_with("https://")) return url.size() > 8;
  if (!url.starts_with("http://")) return false;
  const std::string host = host_of(url, 7);
  if (host == "localhost") return true;
  boost::system::error_code ec;
  // Names are not resolved: anything but a numeric address sets ec and is refused, even a host
  // name that maps to 127.0.0.1.
  const auto address = boost::asio::ip::make_address(host, ec);
  return !ec && address.is_loopback();
}

ModelClient::ModelClient(ModelSettings settings) : settings_(std::move(settings)) {
  if (configured()) {
    start_http_library();
    // The default timeout of 30,000 gives 10,000 here, while each request still carries the full
    // timeout_ms.
    http_ = std::make_unique<HttpClient>("tessaron-service", std::min(settings_.timeout_ms, 10'000L));
  }
}

// Defined here because unique_ptr needs the complete HttpClient to destroy it, and the header only
// declares it.
ModelClient::~ModelClient() = default;

// Both arguments must hold valid UTF-8, since dump() throws on anything else.
std::variant<nlohmann::json, std::string> ModelClient::ask_json(const std::string& instructions,
                                                                const nlohmann::json& input) const {
  // Without an address http_ is null, so this must come before any use of it.
  if (!configured()) return std::string("no model is configured");
  nlohmann::json body = {{"messages", nlohmann::json::array({{{"role", "system"}, {"content", instructions}},
                                                             {{"role", "user"}, {"content", input.dump()}}})},
                         {"response_format", {{"type", "json_object"}}},
                         {"temperature", 0.4}};
  if (!settings_.model.empty()) body["model"] = settings_.model;
  HttpRequest request;
  request.method = "POST";
  request.url = settings_.url;
  request.headers = {"Content-Type: application/json", "Accept: application/json"};
  if (!settings_.key.empty()) request.headers.push_back("Authorization: Bearer " + settings_.key);
  // A local model run by another account (a service user) is reached as long as no key goes to it.
  request.carries_secret = !settings_.key.empty();
  request.body = body.dump();
  request.timeout_ms = settings_.timeout_ms;
  request.max_body = kMaxReplyBytes;
  request.max_error_body = 4096;
  const HttpReply reply = http_->perform(request);
  if (reply.failure) return std::string(reply.failure->timed_out ? "timed out" : "no connection");
  if (reply.too_large) return std::string("the reply was too large");
  if (reply.status < 200 || reply.status > 299) return "status " + std::to_string(reply.status);
  const std::string text(reply.body.begin(), reply.body.end());
  // The model is a peer like any other: its reply builds no more than a body of its size may.
  const BoundedJson envelope = parse_bounded_json(text, JsonBounds{32, built_bytes_budget(text.size())});
  if (!envelope.value || !envelope.value->is_object()) return std::string("the reply was no JSON object");
  // A missing key yields an empty array, so it ends in the same reason as an empty list.
  const auto& choices = envelope.value->value("choices", nlohmann::json::array());
  if (!choices.is_array() || choices.empty() || !choices[0].is_object()) return std::string("the reply had no choice");
  const auto& message = choices[0].value("message", nlohmann::json::object());
  if (!message.is_object() || !message.contains("content") || !message["content"].is_string()) {
    return std::string("the reply had no message content");
  }
  std::string content = message["content"].get<std::string>();
  // Some models wrap JSON in a code fence.
  if (const auto open = content.find('{'), close = content.rfind('}');
      open != std::string::npos && close != std::string::npos && close > open) {
    // Prose around the object goes too: in 'Sure: {"a":1}.' the braces stand at 6 and 12, so 7
    // characters remain.
    content = content.substr(open, close - open + 1);
  }
  BoundedJson answer = parse_bounded_json(content, JsonBounds{32, built_bytes_budget(content.size())});
  if (!answer.value || !answer.value->is_object()) return std::string("the message was no JSON object");
  return std::move(*answer.value);
}

// The mutex is shared by all callers, and the line is built before locking, so the lock covers
// just the write.
void log_model_fallback(const char* what, const std::string& reason) {
  static std::mutex mutex;
  const std::string line = iso_time(now_ms()) + " ai model: " + what + ": " + reason + "; the built-in planner answered\n";
  std::lock_guard<std::mutex> lock(mutex);
  std::fwrite(line.data(), 1, line.size(), stderr);
}

}  // namespace tessaron::service
