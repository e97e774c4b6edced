/*
 * Decides whether an HTTP request line is the sign-in callback and extracts its code or provider
 * error. The line is split at white space, the target's path is checked through libcurl's URL
 * parser, and the query is then decoded pair by pair. A code or an error counts only when the
 * state in the query equals the expected one.
 */
#include "oauth/callback_request.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <vector>

#include <curl/curl.h>
#include <unicode/uchar.h>
#include <unicode/utf8.h>

#include "text/utf8.h"

namespace tessaron {

namespace {

// Pieces of the line between runs of Unicode white space.
std::vector<std::string_view> split_at_white_space(std::string_view line) {
  std::vector<std::string_view> pieces;
  const auto* s = reinterpret_cast<const uint8_t*>(line.data());
  const int32_t length = static_cast<int32_t>(line.size());
  int32_t i = 0;
  int32_t piece_start = -1;
  while (i < length) {
    const int32_t at = i;
    UChar32 c;
    U8_NEXT(s, i, length, c);
    // U8_NEXT sets c negative for ill-formed bytes; those count as part of a piece.
    const bool space = c >= 0 && u_isUWhiteSpace(c);
    if (space && piece_start >= 0) {
      pieces.push_back(line.substr(piece_start, at - piece_start));
      piece_start = -1;
    } else if (!space && piece_start < 0) {
      piece_start = at;
    }
  }
  if (piece_start >= 0) pieces.push_back(line.substr(piece_start));
  return pieces;
}

// Returns -1 for a character that isn't a hex digit, which form_decode() uses to recognize a
// broken escape.
int hex_value(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// Decodes form encoding: "a%2Fb+c" becomes "a/b c", where %2F is 2 * 16 + 15 = 47, a slash.
// Incomplete or broken escapes such as "%4" or "%zz" stay as they are.
std::string form_decode(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '+') {
      out.push_back(' ');
    } else if (c == '%' && i + 2 < text.size() && hex_value(text[i + 1]) >= 0 && hex_value(text[i + 2]) >= 0) {
      out.push_back(static_cast<char>(hex_value(text[i + 1]) * 16 + hex_value(text[i + 2])));
      i += 2;
    } else {
      out.push_back(c);
    }
  }
  // Escapes can produce bytes that aren't UTF-8, such as %FF, so the check has to follow decoding.
  return to_valid_utf8(out);
}

// The path of "http://127.0.0.1" + target as a URL parser sees it; none when it is no URL.
std::optional<std::string> target_path(std::string_view target) {
  std::string url = "http://127.0.0.1" + std::string(target);
  // Web addresses of http treat "\" in the path like "/".
  const size_t path_end = url.find_first_of("?#");
  for (size_t i = 0; i < url.size() && i < path_end; ++i) {
    if (url[i] == '\\') url[i] = '/';
  }
  std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> parsed(curl_url(), &curl_url_cleanup);
  if (!parsed || curl_url_set(parsed.get(), CURLUPART_URL, url.c_str(), 0) != CURLUE_OK) return std::nullopt;
  char* path = nullptr;
  if (curl_url_get(parsed.get(), CURLUPART_PATH, &path, 0) != CURLUE_OK || path == nullptr) return std::nullopt;
  std::string out(path);
  // The string from curl_url_get() belongs to the caller; it is copied above and must be released
  // with curl_free().
  curl_free(path);
  return out;
}

}  // namespace

// Looks at every byte even after a difference, so the time taken doesn't show how much of a guess
// was right. Only a length mismatch returns early.
bool same_secret(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  unsigned char difference = 0;
  for (size_t i = 0; i < a.size(); ++i) difference |= static_cast<unsigned char>(a[i] ^ b[i]);
  return difference == 0;
}

CallbackRequest classify_request_line(std::string_view line, std::string_view expected_state) {
  const CallbackRequest not_callback;
  const auto pieces = split_at_white_space(line);
  if (pieces.size() < 2 || pieces[0] != "GET") return not_callback;
  const std::string_view target = pieces[1];
  const auto path = target_path(target);
  if (!path || *path != "/auth/callback") return not_callback;

  std::optional<std::string> code;
  std::optional<std::string> state;
  std::optional<std::string> error;
  const size_t query_at = target.find('?');
  if (query_at != std::string_view::npos) {
    std::string_view query = target.substr(query_at + 1);
    query = query.substr(0, query.find('#'));
    size_t start = 0;
    // For "code=a&state=b" (14 bytes) the first pair ends at 6 and start becomes 7; the second
    // ends at 14 and start becomes 15, which ends the loop. An empty query makes one pass with an
    // empty pair.
    while (start <= query.size()) {
      const size_t end = std::min(query.find('&', start), query.size());
      const std::string_view pair = query.substr(start, end - start);
      start = end + 1;
      if (pair.empty()) continue;
      const size_t eq = pair.find('=');
      const std::string key = form_decode(pair.substr(0, eq));
      // A key without "=" gets an empty value. When a key is repeated, the last value wins.
      std::string value = eq == std::string_view::npos ? std::string() : form_decode(pair.substr(eq + 1));
      if (key == "accessToken" || key == "refreshToken") return not_callback;
      if (key == "code") code = std::move(value);
      else if (key == "state") state = std::move(value);
      else if (key == "error") error = std::move(value);
    }
  }
  // Compared after decoding; a missing state doesn't match.
  const bool state_matches = state && same_secret(*state, expected_state);
  // An error takes precedence over a code in the same query.
  if (error) {
    // Without the sign-in's own state, any local page could end the sign-in.
    if (!state_matches) return not_callback;
    return CallbackRequest{CallbackRequest::Kind::ProviderError, std::move(*error)};
  }
  // The limit of 128 is in bytes of the decoded code.
  if (state_matches && code && !code->empty() && code->size() <= 128) {
    return CallbackRequest{CallbackRequest::Kind::Code, std::move(*code)};
  }
  return not_callback;
}

}  // namespace tessaron
