// The web-font stylesheet route: "/css2?family=<spec>[&family=<spec>...]&display=swap" answered from
// the fonts bundled into the page, so template faces load without any outside service.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/embedded_assets.h"

namespace tessaron::platform {

inline constexpr std::string_view kFontStylesheetPath = "/css2";

// The query of an address: what follows "?", up to any "#".
inline std::string_view query_of(std::string_view uri) {
  const size_t start = uri.find('?');
  if (start == std::string_view::npos) return {};
  const std::string_view rest = uri.substr(start + 1);
  return rest.substr(0, rest.find('#'));
}

// The family specs of a query, percent-escapes decoded and "+" kept (bundle keys spell spaces "+").
std::vector<std::string> font_families_of_query(std::string_view query);

// The stylesheets of the bundled families the query names, joined; nothing when none is bundled.
std::optional<embedded::PageFile> font_stylesheet(std::string_view query);

}  // namespace tessaron::platform
