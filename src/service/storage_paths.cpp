/*
 * Turns typed paths into normalized folder and file paths and takes such paths apart again. Both
 * parsers normalize before they measure or split, so the byte limits apply to the NFC form, and
 * hold each segment to is_storage_name. parse_file_path splits off the last name and leaves the
 * rest to parse_folder_path. The helpers after the parsers check nothing and expect the parsed
 * form, with no slash at either end.
 */
#include "service/storage_paths.h"

#include "service/hidden_characters.h"
#include "text/utf8.h"

namespace tessaron::service {

bool is_storage_name(std::string_view name) {
  if (name.empty() || name.size() > kMaxStorageNameBytes || name == "." || name == "..") return false;
  if (!is_valid_utf8(name)) return false;
  for (unsigned char c : name) {
    if (c < 0x20 || c == 0x7F || c == '/' || c == '\\') return false;
  }
  // to_nfc gives an optional, and an empty one equals no name, so a failed normalization also
  // refuses the name.
  return !holds_hidden_or_control(name) && to_nfc(name) == name;
}

std::optional<std::string> storage_name(std::string_view name) {
  auto kept = to_nfc(name);
  if (!kept || !is_storage_name(*kept)) return std::nullopt;
  return kept;
}

std::optional<std::string> parse_folder_path(std::string_view typed) {
  // "/" composes with nothing, so the whole path in NFC is each of its names in NFC.
  const auto normal = to_nfc(typed);
  if (!normal) return std::nullopt;
  std::string_view text = *normal;
  if (text.size() > kMaxStoragePathBytes) return std::nullopt;
  if (!text.empty() && text.front() == '/') text.remove_prefix(1);
  // One slash goes from each end: "/a/b/" becomes "a/b" and "//" becomes the root, while "///"
  // leaves "/" and is refused below.
  if (!text.empty() && text.back() == '/') text.remove_suffix(1);
  if (text.empty()) return std::string();
  std::string_view rest = text;
  while (true) {
    const std::size_t slash = rest.find('/');
    // An empty segment is no storage name, so "a//b" fails here. On the last segment slash is npos
    // and substr takes all that is left.
    if (!is_storage_name(rest.substr(0, slash))) return std::nullopt;
    if (slash == std::string_view::npos) break;
    rest = rest.substr(slash + 1);
  }
  return std::string(text);
}

std::optional<FilePath> parse_file_path(std::string_view typed) {
  const auto normal = to_nfc(typed);
  if (!normal) return std::nullopt;
  std::string_view text = *normal;
  if (text.size() > kMaxStoragePathBytes) return std::nullopt;
  if (!text.empty() && text.front() == '/') text.remove_prefix(1);
  const std::size_t slash = text.rfind('/');
  const std::string_view name = slash == std::string_view::npos ? text : text.substr(slash + 1);
  const std::string_view folder = slash == std::string_view::npos ? std::string_view() : text.substr(0, slash);
  if (!is_storage_name(name)) return std::nullopt;
  // "//a" has become "/a" by now; without this test its empty folder would pass for the root.
  if (slash != std::string_view::npos && folder.empty()) return std::nullopt;
  auto parsed = parse_folder_path(folder);
  // For "a//b" the folder is "a/", which parses to "a": 1 byte against 2.
  if (!parsed || parsed->size() != folder.size()) return std::nullopt;  // no "//" before the name
  return FilePath{std::move(*parsed), std::string(name)};
}

std::string join_storage_path(std::string_view folder, std::string_view name) {
  if (folder.empty()) return std::string(name);
  std::string out(folder);
  out += '/';
  out += name;
  return out;
}

std::string parent_folder(std::string_view folder) {
  const std::size_t slash = folder.rfind('/');
  return slash == std::string_view::npos ? std::string() : std::string(folder.substr(0, slash));
}

std::string last_segment(std::string_view folder) {
  const std::size_t slash = folder.rfind('/');
  return std::string(slash == std::string_view::npos ? folder : folder.substr(slash + 1));
}

std::size_t folder_depth(std::string_view folder) {
  if (folder.empty()) return 0;
  std::size_t depth = 1;
  // "a/b/c" has two slashes, so the depth is 3.
  for (char c : folder) depth += c == '/' ? 1 : 0;
  return depth;
}

}  // namespace tessaron::service
