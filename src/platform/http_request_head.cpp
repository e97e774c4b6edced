/*
 * Judges and splits the head of an HTTP request without touching a socket. While bytes still
 * arrive, classify_request_start can be asked repeatedly whether they may become an expected
 * request. Once the head is complete, parse_request_head splits it, and the lookups scan the
 * resulting list in the order sent.
 */
#include "platform/http_request_head.h"

#include <algorithm>

namespace tessaron::platform {

namespace {

bool iequals(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
         });
}

std::string_view trim(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
  return s;
}

bool is_token_char(char c) {
  return std::isalnum(static_cast<unsigned char>(c)) || std::string_view("!#$%&'*+-.^_`|~").find(c) != std::string_view::npos;
}

}  // namespace

// An absent header and one sent with an empty value both give an empty string; has_header tells
// them apart.
std::string HttpRequestHead::header(std::string_view name) const {
  for (const auto& [key, value] : headers)
    if (iequals(key, name)) return value;
  return {};
}

bool HttpRequestHead::has_header(std::string_view name) const {
  return std::any_of(headers.begin(), headers.end(), [&](const auto& h) { return iequals(h.first, name); });
}

std::optional<HttpRequestHead> parse_request_head(std::string_view head) {
  HttpRequestHead out;
  size_t line_end = head.find("\r\n");
  const std::string_view line = head.substr(0, line_end);
  const size_t sp1 = line.find(' ');
  const size_t sp2 = sp1 == std::string_view::npos ? sp1 : line.find(' ', sp1 + 1);
  // For "GET /a HTTP/1.1" sp1 is 3 and sp2 is 6, and any minor version after "HTTP/1." passes.
  if (sp1 == std::string_view::npos || sp2 == std::string_view::npos || line.substr(sp2 + 1).rfind("HTTP/1.", 0) != 0)
    return std::nullopt;
  out.method = std::string(line.substr(0, sp1));
  out.target = std::string(line.substr(sp1 + 1, sp2 - sp1 - 1));
  if (out.method.empty() || out.target.empty() || !std::all_of(out.method.begin(), out.method.end(), is_token_char))
    return std::nullopt;
  while (line_end != std::string_view::npos) {
    const size_t start = line_end + 2;
    // line_end moves on before the field is examined, so skipping an empty field still advances.
    // At npos the field runs to the end of the head and the loop stops after it.
    line_end = head.find("\r\n", start);
    const std::string_view field = head.substr(start, line_end == std::string_view::npos ? std::string_view::npos : line_end - start);
    if (field.empty()) continue;
    const size_t colon = field.find(':');
    // No folded lines, no blank before the colon: both are ways to smuggle a header past a check.
    if (colon == 0 || colon == std::string_view::npos) return std::nullopt;
    const std::string_view name = field.substr(0, colon);
    // A blank is no token character, so this refuses both a folded line and "Name :".
    if (!std::all_of(name.begin(), name.end(), is_token_char)) return std::nullopt;
    out.headers.emplace_back(std::string(name), std::string(trim(field.substr(colon + 1))));
  }
  return out;
}

RequestStart classify_request_start(std::string_view received, std::string_view prefix) {
  constexpr size_t kMaxMethod = 16;
  size_t i = 0;
  while (i < received.size() && i <= kMaxMethod && is_token_char(received[i])) ++i;
  if (i == received.size()) return RequestStart::Undecided;
  if (i == 0 || i > kMaxMethod || received[i] != ' ') return RequestStart::Wrong;
  const std::string_view target = received.substr(i + 1);
  if (target.size() < prefix.size()) {
    // A line that ends (or a target that stops) before the prefix is complete cannot be ours.
    const size_t stop = target.find_first_of(" \r\n");
    return stop == std::string_view::npos ? RequestStart::Undecided : RequestStart::Wrong;
  }
  unsigned char diff = 0;
  // Differing bits pile up in diff and the loop has no early exit, so it runs the full prefix
  // wherever a mismatch lies.
  for (size_t k = 0; k < prefix.size(); ++k) diff |= static_cast<unsigned char>(target[k] ^ prefix[k]);
  return diff == 0 ? RequestStart::Ours : RequestStart::Wrong;
}

std::optional<std::uint64_t> parse_content_length(std::string_view value) {
  // Eighteen digits stay below 10^18, which fits in 64 bits, so the sum below cannot overflow.
  if (value.empty() || value.size() > 18) return std::nullopt;
  std::uint64_t n = 0;
  for (char c : value) {
    if (c < '0' || c > '9') return std::nullopt;
    n = n * 10 + std::uint64_t(c - '0');
  }
  return n;
}

}  // namespace tessaron::platform
