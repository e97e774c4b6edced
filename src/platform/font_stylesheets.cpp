/*
 * Answers a web-font style query such as "family=A&family=B" with one stylesheet joined from
 * embedded files. The query is split into decoded family specs, each spec is looked up in an index
 * built from the font manifest, and the page files found are appended in query order.
 */
#include "platform/font_stylesheets.h"

#include <mutex>
#include <unordered_map>

#include <nlohmann/json.hpp>

namespace tessaron::platform {

namespace {

int hex_value(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

std::string decode_escapes(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size(); ++i) {
    // Only a complete escape is decoded: "Open%20Sans" becomes "Open Sans", while "%2" at the end
    // or "%zz" stays as written. A plus sign is kept too, so specs must match the manifest's keys
    // in that form.
    if (text[i] == '%' && i + 2 < text.size() && hex_value(text[i + 1]) >= 0 &&
        hex_value(text[i + 2]) >= 0) {
      out += char(hex_value(text[i + 1]) * 16 + hex_value(text[i + 2]));
      i += 2;
    } else {
      out += text[i];
    }
  }
  return out;
}

// Family spec -> stylesheet page path, read once from the bundle's manifest.
const std::unordered_map<std::string, std::string>& stylesheet_index() {
  static std::unordered_map<std::string, std::string> index;
  static std::once_flag once;
  // Runs once even when threads ask together; afterwards the index is only read. A missing or
  // malformed manifest leaves it empty for the life of the process.
  std::call_once(once, [] {
    auto manifest = embedded::find_page_file("/fonts/manifest.json");
    if (!manifest) return;
    // The final false turns exceptions off: bad JSON gives a discarded value, which fails the
    // object test below.
    auto parsed = nlohmann::json::parse(manifest->bytes.begin(), manifest->bytes.end(), nullptr, false);
    if (!parsed.is_object() || !parsed["stylesheets"].is_object()) return;
    for (const auto& [spec, entry] : parsed["stylesheets"].items()) {
      if (entry.is_object() && entry.contains("stylesheet") && entry["stylesheet"].is_string())
        index.emplace(spec, entry["stylesheet"].get<std::string>());
    }
  });
  return index;
}

}  // namespace

std::vector<std::string> font_families_of_query(std::string_view query) {
  std::vector<std::string> families;
  while (!query.empty()) {
    const size_t end = query.find('&');
    const std::string_view pair = query.substr(0, end);
    // The prefix is 7 characters long, so "family=" with no value is skipped.
    if (pair.rfind("family=", 0) == 0 && pair.size() > 7) families.push_back(decode_escapes(pair.substr(7)));
    if (end == std::string_view::npos) break;
    query.remove_prefix(end + 1);
  }
  return families;
}

std::optional<embedded::PageFile> font_stylesheet(std::string_view query) {
  const auto& index = stylesheet_index();
  embedded::PageFile sheet{"text/css; charset=utf-8", {}};
  bool found = false;
  for (const auto& family : font_families_of_query(query)) {
    auto entry = index.find(family);
    // An unknown family or an unreadable file does not spoil the rest; the result is empty only
    // when no family was found.
    if (entry == index.end()) continue;
    auto file = embedded::find_page_file(entry->second);
    if (!file) continue;
    sheet.bytes.insert(sheet.bytes.end(), file->bytes.begin(), file->bytes.end());
    // Keeps the end of one sheet from running into the start of the next.
    sheet.bytes.push_back('\n');
    found = true;
  }
  if (!found) return std::nullopt;
  return sheet;
}

}  // namespace tessaron::platform
