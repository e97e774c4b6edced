#include "lib/paths.h"

namespace tessaron {

namespace {

// [start, end) of the last meaningful component, or npos start when there is none.
std::pair<size_t, size_t> last_component_range(std::string_view path) {
  size_t end = path.size();
  for (;;) {
    while (end > 0 && path[end - 1] == '/') --end;
    if (end == 0) return {std::string_view::npos, 0};
    size_t start = path.rfind('/', end - 1);
    start = start == std::string_view::npos ? 0 : start + 1;
    std::string_view part = path.substr(start, end - start);
    if (part == ".") {
      // A leading "." names the current folder itself, which has no file name.
      if (start == 0) return {std::string_view::npos, 0};
      end = start;
      continue;
    }
    if (part == "..") return {std::string_view::npos, 0};
    return {start, end};
  }
}

}  // namespace

std::optional<std::string_view> last_component(std::string_view path) {
  const auto [start, end] = last_component_range(path);
  if (start == std::string_view::npos) return std::nullopt;
  return path.substr(start, end - start);
}

std::string_view parent_part(std::string_view path) {
  const auto [start, end] = last_component_range(path);
  if (start == std::string_view::npos) return {};
  size_t parent_end = start;
  // Keep a root "/" as the parent of "/name"; drop other trailing separators.
  while (parent_end > 1 && path[parent_end - 1] == '/') --parent_end;
  return path.substr(0, parent_end);
}

std::optional<std::string> lower_extension(std::string_view path) {
  const auto name = last_component(path);
  if (!name) return std::nullopt;
  const size_t dot = name->rfind('.');
  if (dot == std::string_view::npos || dot == 0) return std::nullopt;
  std::string ext(name->substr(dot + 1));
  for (char& c : ext) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return ext;
}

std::string join_file_name(std::string_view folder, std::string_view name) {
  std::string out(folder);
  if (!out.empty() && out.back() != '/') out.push_back('/');
  out.append(name);
  return out;
}

}  // namespace tessaron
