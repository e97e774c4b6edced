/*
 * Decides by plain string comparison whether a URI stays in the window or a clicked link leaves
 * it; neither function keeps state.
 */
#include "platform/navigation_rules.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <string>

#include "../../config/app_config.h"

namespace tessaron::platform {

namespace {

// Returns the lower-cased scheme, so "HTTPS:" matches "https"; a missing, empty or malformed
// scheme gives an empty string, which matches no entry.
std::string scheme_of(std::string_view uri) {
  const size_t colon = uri.find(':');
  if (colon == std::string_view::npos || colon == 0) return {};
  std::string s(uri.substr(0, colon));
  for (char& c : s) {
    if (!std::isalnum(static_cast<unsigned char>(c)) && c != '+' && c != '-' && c != '.') return {};
    c = char(std::tolower(static_cast<unsigned char>(c)));
  }
  return s;
}

}  // namespace

bool is_page_navigation(std::string_view uri) {
  // The slash stops a longer host or port that merely begins with the origin from matching.
  const std::string origin = std::string(config::kPageOrigin) + "/";
  if (uri.substr(0, origin.size()) == origin) return true;
  return uri == "about:blank" || uri == "about:srcdoc";
}

bool opens_externally(const LinkClick& click) {
  if (!click.link_clicked || click.button != 1 || click.alt || click.meta) return false;
  if (!click.new_window && !click.ctrl && !click.shift) return false;
  static constexpr std::array<std::string_view, 4> kSchemes = {"http", "https", "mailto", "tel"};
  const std::string scheme = scheme_of(click.uri);
  return std::find(kSchemes.begin(), kSchemes.end(), scheme) != kSchemes.end();
}

}  // namespace tessaron::platform
