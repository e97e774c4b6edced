/*
 * Reads values out of a request, builds the answers handlers return, and converts client
 * addresses, form text and percent escapes. Failure answers are layered: busy_response adds a
 * header to what error_response returns, and error_response wraps its fields in an object that
 * json_response serialises. When a request has a body file, the body readers use it and ignore the
 * body string. The functions keep no changing state between calls.
 */
#include "service/http_types.h"

#include <algorithm>

#include <boost/asio/ip/address.hpp>

namespace tessaron::service {

std::optional<std::string> ServiceRequest::header(std::string_view name) const {
  // The match is exact and the stored names are in lower case, so pass "content-type", not
  // "Content-Type".
  auto it = headers.find(std::string(name));
  if (it == headers.end()) return std::nullopt;
  return it->second;
}

std::uint64_t ServiceRequest::body_size() const { return body_file ? body_file->size() : body.size(); }

std::string ServiceRequest::body_start(std::size_t at_most) const {
  if (!body_file) return body.substr(0, at_most);
  // A read that yields no value comes back as empty text, just as an empty body does.
  return body_file->read(0, at_most).value_or("");
}

std::optional<std::string> ServiceRequest::query_value(std::string_view key) const {
  std::optional<std::string> found;
  auto [first, last] = query.equal_range(std::string(key));
  // Equal keys stay in insertion order, so after "a=1" and "a=2" the result is "2"; an absent key
  // gives nullopt, not an empty string.
  for (auto it = first; it != last; ++it) found = it->second;
  return found;
}

ServiceResponse json_response(unsigned status, const nlohmann::json& body) {
  ServiceResponse out;
  out.status = status;
  // Invalid UTF-8 in a string becomes U+FFFD here; the default handler would throw instead.
  out.body = body.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
  return out;
}

ServiceResponse error_response(unsigned status, std::string_view code, std::string_view message,
                               const nlohmann::json& details) {
  nlohmann::json error = nlohmann::json::object();
  error["message"] = std::string(message);
  error["code"] = std::string(code);
  error["details"] = details;
  return json_response(status, nlohmann::json{{"error", error}});
}

ServiceResponse busy_response(std::string_view message) {
  ServiceResponse out = error_response(503, "SERVER_BUSY", message);
  out.headers.emplace_back("Retry-After", "5");
  return out;
}

ServiceResponse no_content() {
  ServiceResponse out;
  out.status = 204;
  // Clears the JSON default, since a 204 has no body to describe.
  out.content_type.clear();
  return out;
}

ServiceResponse bytes_response(std::string bytes, std::string content_type) {
  ServiceResponse out;
  out.body = std::move(bytes);
  out.content_type = std::move(content_type);
  return out;
}

std::string reason_phrase(unsigned status) {
  switch (status) {
    case 200: return "OK";
    case 201: return "Created";
    case 204: return "No Content";
    case 302: return "Found";
    case 303: return "See Other";
    case 400: return "Bad Request";
    case 401: return "Unauthorized";
    case 403: return "Forbidden";
    case 404: return "Not Found";
    case 405: return "Method Not Allowed";
    case 408: return "Request Timeout";
    case 409: return "Conflict";
    case 413: return "Payload Too Large";
    case 415: return "Unsupported Media Type";
    case 429: return "Too Many Requests";
    case 431: return "Request Header Fields Too Large";
    case 500: return "Internal Server Error";
    case 502: return "Bad Gateway";
    case 503: return "Service Unavailable";
    case 504: return "Gateway Timeout";
    default: return "";
  }
}

std::string client_key(std::string_view remote) {
  boost::system::error_code ec;
  const auto address = boost::asio::ip::make_address(std::string(remote), ec);
  if (ec) return std::string(remote);
  // This must precede the /64 step: mapped addresses share eight zero leading bytes, so they would
  // all fall under one key.
  if (address.is_v6() && address.to_v6().is_v4_mapped()) {
    return boost::asio::ip::make_address_v4(boost::asio::ip::v4_mapped, address.to_v6()).to_string();
  }
  if (!address.is_v6()) return address.to_string();
  auto bytes = address.to_v6().to_bytes();
  // Keeps the first 8 of 16 bytes, so hosts differing only in the rest share a key.
  std::fill(bytes.begin() + 8, bytes.end(), 0);
  return boost::asio::ip::address_v6(bytes).to_string() + "/64";
}

std::multimap<std::string, std::string> parse_form(std::string_view text) {
  std::multimap<std::string, std::string> out;
  while (!text.empty()) {
    const std::size_t amp = text.find('&');
    const std::string_view pair = text.substr(0, amp);
    text = amp == std::string_view::npos ? std::string_view() : text.substr(amp + 1);
    if (pair.empty()) continue;
    const std::size_t eq = pair.find('=');
    const std::string_view key = pair.substr(0, eq);
    const std::string_view value = eq == std::string_view::npos ? std::string_view() : pair.substr(eq + 1);
    // Decoding follows splitting, so an escaped "&" or "=" (%26, %3D) stays data. Only the first
    // "=" splits: "a=b=c" gives "b=c".
    out.emplace(percent_decode(key, true), percent_decode(value, true));
  }
  return out;
}

std::string percent_encode(std::string_view text) {
  static const char* hex = "0123456789ABCDEF";
  std::string out;
  // Unsigned keeps the table index within 0 to 15 for bytes above 0x7F: 0xE9 gives 14 and 9, hence
  // "%E9".
  for (unsigned char c : text) {
    if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '.' ||
        c == '_' || c == '~') {
      out.push_back(static_cast<char>(c));
    } else {
      out.push_back('%');
      out.push_back(hex[c >> 4]);
      out.push_back(hex[c & 15]);
    }
  }
  return out;
}

}  // namespace tessaron::service
