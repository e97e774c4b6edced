/*
 * Parses the manifest strictly and compares versions leniently. parse_manifest gives either a
 * complete Manifest or nothing, while version text is cut into a core and a pre-release part and
 * an unreadable number becomes 0, so a comparison has an answer for whatever text it gets. The
 * version helpers pass string views into the caller's text, which must stay alive while they are
 * used.
 */
#include "updater/release_manifest.h"

#include <set>
#include <vector>

#include <nlohmann/json.hpp>

#include "text/utf8.h"

namespace tessaron {

using json = nlohmann::json;

namespace {

// Values of ignored keys deeper than this are dropped while parsing.
constexpr int kKeptDepth = 8;

std::uint64_t read_piece(std::string_view piece) {
  if (piece.empty()) return 0;
  std::uint64_t value = 0;
  for (char c : piece) {
    if (c < '0' || c > '9') return 0;
    const std::uint64_t digit = std::uint64_t(c - '0');
    // Tests for overflow before multiplying: 1844674407370955161 can still take a final 5, but a 6
    // would pass UINT64_MAX, and the piece then counts as 0.
    if (value > (UINT64_MAX - digit) / 10) return 0;
    value = value * 10 + digit;
  }
  return value;
}

struct VersionParts {
  std::string_view core;        // before the first "-" or "+"
  std::string_view prerelease;  // between "-" and "+", empty when none
  // Tells "1.0-", a pre-release with an empty identifier, from "1.0".
  bool has_prerelease = false;
};

// " v1.2.3-beta.2+7" gives core "1.2.3" and prerelease "beta.2". When "+" comes first, as in
// "1.2.3+a-b", the hyphen belongs to the build suffix and there is no pre-release.
VersionParts split_version(std::string_view text) {
  text = trim_unicode_whitespace(text);
  while (!text.empty() && text.front() == 'v') text.remove_prefix(1);
  VersionParts parts;
  const auto cut = text.find_first_of("-+");
  parts.core = text.substr(0, cut);
  if (cut != std::string_view::npos && text[cut] == '-') {
    parts.has_prerelease = true;
    const auto rest = text.substr(cut + 1);
    parts.prerelease = rest.substr(0, rest.find('+'));
  }
  return parts;
}

// Gives at least one piece: "" yields one empty piece, and "1." yields "1" and "".
std::vector<std::string_view> split_dots(std::string_view text) {
  std::vector<std::string_view> pieces;
  std::size_t start = 0;
  while (true) {
    const auto dot = text.find('.', start);
    pieces.push_back(text.substr(start, dot == std::string_view::npos ? std::string_view::npos : dot - start));
    if (dot == std::string_view::npos) return pieces;
    start = dot + 1;
  }
}

bool all_digits(std::string_view text) {
  if (text.empty()) return false;
  for (char c : text) {
    if (c < '0' || c > '9') return false;
  }
  return true;
}

// <0, 0, >0 as two pre-release identifiers compare: numbers by value and below other identifiers.
int compare_identifier(std::string_view a, std::string_view b) {
  const bool a_number = all_digits(a), b_number = all_digits(b);
  if (a_number && b_number) {
    while (a.size() > 1 && a.front() == '0') a.remove_prefix(1);
    while (b.size() > 1 && b.front() == '0') b.remove_prefix(1);
    // With leading zeros gone the longer number is the larger, so digits of any length compare
    // without overflow: "010" beats "9".
    if (a.size() != b.size()) return a.size() < b.size() ? -1 : 1;
    return a.compare(b);
  }
  if (a_number != b_number) return a_number ? -1 : 1;
  return a.compare(b);
}

// <0, 0, >0 between two versions whose triples are equal.
int compare_prerelease(const VersionParts& a, const VersionParts& b) {
  // The side without a pre-release is the newer one: 1.0.0 against 1.0.0-rc gives 1 - 0 = 1.
  if (!a.has_prerelease || !b.has_prerelease) return int(b.has_prerelease) - int(a.has_prerelease);
  const auto left = split_dots(a.prerelease), right = split_dots(b.prerelease);
  for (std::size_t i = 0; i < left.size() && i < right.size(); ++i) {
    if (const int order = compare_identifier(left[i], right[i]); order != 0) return order;
  }
  if (left.size() == right.size()) return 0;
  // When one list is the start of the other, the longer is newer, so beta is below beta.1.
  return left.size() < right.size() ? -1 : 1;
}

}  // namespace

std::optional<Manifest> parse_manifest(std::string_view text) {
  // A byte order mark is not white space.
  if (text.starts_with("\xEF\xBB\xBF")) return std::nullopt;
  // The parsed object holds just one value for a repeated key, so top-level keys are collected
  // here to notice it. Repeats inside nested objects are not looked at.
  bool duplicate = false;
  std::set<std::string> keys;
  const json::parser_callback_t callback = [&](int depth, json::parse_event_t event, json& parsed) {
    if (event == json::parse_event_t::key && depth == 1) {
      if (!keys.insert(parsed.get<std::string>()).second) duplicate = true;
    }
    if ((event == json::parse_event_t::object_start || event == json::parse_event_t::array_start) && depth > kKeptDepth) {
      return false;
    }
    return true;
  };
  json value = json::parse(text.begin(), text.end(), callback, false);
  if (duplicate || value.is_discarded() || !value.is_object()) return std::nullopt;

  Manifest manifest;
  const auto text_field = [&](const char* key, std::string& out) {
    const auto found = value.find(key);
    if (found == value.end() || !found->is_string()) return false;
    out = found->get<std::string>();
    return true;
  };
  if (!text_field("version", manifest.version) || !text_field("url", manifest.url) ||
      !text_field("sha512", manifest.sha512)) {
    return std::nullopt;
  }
  const auto size = value.find("size");
  // Negative numbers and fractions are refused, even 10.0.
  if (size == value.end() || !size->is_number_unsigned()) return std::nullopt;
  manifest.size = size->get<std::uint64_t>();
  // A missing or null debUrl is accepted, but another type voids the whole manifest.
  if (const auto deb = value.find("debUrl"); deb != value.end() && !deb->is_null()) {
    if (!deb->is_string()) return std::nullopt;
    manifest.deb_url = deb->get<std::string>();
  }
  return manifest;
}

VersionTriple parse_version(std::string_view text) {
  const auto pieces = split_dots(split_version(text).core);
  VersionTriple triple{0, 0, 0};
  // Pieces not given stay 0 and those after the third are ignored: "1.2" is 1, 2, 0.
  for (std::size_t i = 0; i < 3 && i < pieces.size(); ++i) triple[i] = read_piece(pieces[i]);
  return triple;
}

bool is_newer_version(std::string_view candidate, std::string_view reference) {
  const auto a = parse_version(candidate), b = parse_version(reference);
  if (a != b) return a > b;
  return compare_prerelease(split_version(candidate), split_version(reference)) > 0;
}

// Cutting at "?" or "#" first keeps a slash in the query from being taken as the last one.
// download_update joins the result to its folder, so separators and dot names must not pass.
std::optional<std::string> installer_file_name(std::string_view url) {
  url = url.substr(0, url.find_first_of("?#"));
  const auto slash = url.rfind('/');
  const std::string_view name = slash == std::string_view::npos ? url : url.substr(slash + 1);
  if (name.empty() || name == "." || name == ".." || name.find_first_of("\\:") != std::string_view::npos) {
    return std::nullopt;
  }
  return std::string(name);
}

}  // namespace tessaron
