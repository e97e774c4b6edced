/*
 * Decides which service requests may be made, by matching a method and path against a fixed table,
 * and how large each reply may grow. Both public functions go through find_route, which refuses
 * suspicious characters, drops the query, splits the path at slashes and takes the first row that
 * fits. A request outside the table is refused, so a new endpoint needs a row here.
 */
#include "remote/api_paths.h"

#include <array>
#include <vector>

namespace tessaron {

namespace {

constexpr std::string_view kId = "{id}";
// An identifier in these rows must not be one of the fixed slides routes.
constexpr std::string_view kSlideId = "{slide}";

// One permitted method and path shape. Four segments is the longest path a row can hold, and a row
// that names no limit gets the small one.
struct Route {
  std::string_view method;
  std::array<std::string_view, 4> segments;  // unused places are empty
  std::uint64_t reply_limit = kSmallReplyLimit;

  size_t size() const {
    size_t n = 0;
    while (n < segments.size() && !segments[n].empty()) ++n;
    return n;
  }
};

// The array's length is written out, so adding a row means raising it too.
const std::array<Route, 27> kRoutes = {{
    {"GET", {"organizations"}, kLargeReplyLimit},
    {"GET", {"company-library"}, kLargeReplyLimit},
    {"GET", {"users", "me"}},
    {"GET", {"users", "me", "avatar"}},
    {"GET", {"slides", "me", "limits"}},
    {"GET", {"slides", "my"}, kLargeReplyLimit},
    {"GET", {"slides", "brand-kit"}},
    {"GET", {"slides", "pricing"}},
    {"GET", {"slides", kSlideId}, kLargeReplyLimit},
    {"GET", {"token-history", "token-usage"}},
    {"GET", {"storage", "list"}, kLargeReplyLimit},
    {"GET", {"storage", "info"}},
    {"GET", {"storage", "search"}, kLargeReplyLimit},
    {"GET", {"storage", "download"}},
    {"GET", {"storage", "thumbnail"}},
    {"POST", {"slides", "generate"}},
    {"POST", {"slides", "blank"}},
    {"POST", {"slides", "chat"}, kLargeReplyLimit},
    {"POST", {"slides", "sources", "url"}, kLargeReplyLimit},
    {"POST", {"slides", kId, "retry"}},
    {"POST", {"slides", kId, "ai", "slide"}, kLargeReplyLimit},
    {"POST", {"company-library", "templates"}, kLargeReplyLimit},
    {"POST", {"company-library", "templates", kId, "use"}, kLargeReplyLimit},
    {"POST", {"storage", "mkdir"}},
    {"POST", {"storage", "upload"}},
    {"PATCH", {"users", "me", "avatar"}},
    {"PATCH", {"slides", kSlideId}, kLargeReplyLimit},
}};

// These words also pass is_resource_id, so without this list GET /slides/generate would be
// accepted as a slide called "generate". A new fixed word under slides belongs here as well.
constexpr std::array<std::string_view, 6> kFixedSlideWords = {"my", "chat", "blank", "pricing", "generate", "brand-kit"};

bool is_fixed_slide_word(std::string_view segment) {
  for (auto word : kFixedSlideWords) {
    if (segment == word) return true;
  }
  return false;
}

bool segment_matches(std::string_view pattern, std::string_view segment) {
  if (pattern == kId) return is_resource_id(segment);
  if (pattern == kSlideId) return is_resource_id(segment) && !is_fixed_slide_word(segment);
  return pattern == segment;
}

bool matches(const Route& route, const std::vector<std::string_view>& segments) {
  // Lengths must agree exactly, which also keeps the loop below within the route's four places.
  if (route.size() != segments.size()) return false;
  for (size_t i = 0; i < segments.size(); ++i) {
    if (!segment_matches(route.segments[i], segments[i])) return false;
  }
  return true;
}

}  // namespace

// Accepts 1 to 64 ASCII letters, digits or hyphens. A percent sign fails, so an encoded slash or
// dot cannot pass as an identifier.
bool is_resource_id(std::string_view segment) {
  if (segment.empty() || segment.size() > 64) return false;
  for (char c : segment) {
    const bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-';
    if (!ok) return false;
  }
  return true;
}

namespace {

const Route* find_route(std::string_view method, std::string_view path) {
  // Refuses spaces, control characters and non-ASCII bytes anywhere, the query included.
  for (char c : path) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte < 0x21 || byte > 0x7E) return nullptr;
  }
  // These are searched for in the query too, so a web address passed as a parameter must have its
  // slashes percent-encoded.
  if (path.find("..") != std::string_view::npos || path.find('#') != std::string_view::npos ||
      path.find("//") != std::string_view::npos) {
    return nullptr;
  }
  // Only the part before "?" is matched: "/slides/ab-1?x=2" becomes "slides" and "ab-1". Without a
  // "?", find gives npos and substr keeps the whole path.
  std::string_view route = path.substr(0, path.find('?'));
  while (!route.empty() && route.front() == '/') route.remove_prefix(1);
  std::vector<std::string_view> segments;
  for (size_t start = 0;;) {
    const size_t slash = route.find('/', start);
    // A trailing slash adds an empty last segment, which no row matches, so "/users/me/" is
    // refused although "/users/me" is allowed.
    segments.push_back(route.substr(start, slash == std::string_view::npos ? std::string_view::npos : slash - start));
    if (slash == std::string_view::npos) break;
    start = slash + 1;
  }
  for (const auto& candidate : kRoutes) {
    if (candidate.method == method && matches(candidate, segments)) return &candidate;
  }
  return nullptr;
}

}  // namespace

bool check_api_path(std::string_view method, std::string_view path) { return find_route(method, path) != nullptr; }

// An unlisted request gets the small limit rather than an error, so this result does not show
// whether the path is allowed; check_api_path does.
std::uint64_t api_reply_limit(std::string_view method, std::string_view path) {
  const Route* route = find_route(method, path);
  return route != nullptr ? route->reply_limit : kSmallReplyLimit;
}

}  // namespace tessaron
