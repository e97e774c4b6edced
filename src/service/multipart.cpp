#include "service/multipart.h"

#include <algorithm>

#include "service/http_types.h"

namespace tessaron::service {

namespace {

std::string lower(std::string_view text) {
  std::string out(text);
  for (char& c : out) c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
  return out;
}

std::string_view trim(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
  return text;
}

// The parameter's value in a header like `form-data; name="file"; filename="a.pptx"`.
std::optional<std::string> parameter(std::string_view header, std::string_view key) {
  std::size_t at = 0;
  while (at < header.size()) {
    std::size_t semi = header.find(';', at);
    // Quoted values may hold ";": find the end of a quoted value first.
    std::string_view piece = header.substr(at, semi == std::string_view::npos ? std::string_view::npos : semi - at);
    const std::size_t eq = piece.find('=');
    if (eq != std::string_view::npos) {
      const std::string name = lower(trim(piece.substr(0, eq)));
      std::size_t value_start = at + eq + 1;
      while (value_start < header.size() && header[value_start] == ' ') ++value_start;
      if (value_start < header.size() && header[value_start] == '"') {
        std::string value;
        std::size_t i = value_start + 1;
        // Form bodies write a quote inside a value as %22 and leave backslashes as they are.
        for (; i < header.size() && header[i] != '"'; ++i) {
          if (header.compare(i, 3, "%22") == 0) {
            value.push_back('"');
            i += 2;
          } else {
            value.push_back(header[i]);
          }
        }
        if (name == key) return value;
        semi = header.find(';', i);
      } else if (name == key) {
        return std::string(trim(piece.substr(eq + 1)));
      }
    }
    if (semi == std::string_view::npos) break;
    at = semi + 1;
  }
  return std::nullopt;
}

}  // namespace

std::optional<UploadedFile> multipart_file(std::string_view content_type, std::string_view body,
                                           std::string_view field_name) {
  if (lower(trim(content_type.substr(0, content_type.find(';')))) != "multipart/form-data") return std::nullopt;
  const auto boundary = parameter(content_type, "boundary");
  if (!boundary || boundary->empty() || boundary->size() > 200) return std::nullopt;
  const std::string delimiter = "--" + *boundary;
  std::size_t at = body.find(delimiter);
  while (at != std::string_view::npos) {
    at += delimiter.size();
    if (body.substr(at, 2) == "--") return std::nullopt;  // closing delimiter
    if (body.substr(at, 2) != "\r\n") return std::nullopt;
    at += 2;
    const std::size_t head_end = body.find("\r\n\r\n", at);
    if (head_end == std::string_view::npos) return std::nullopt;
    const std::string_view head = body.substr(at, head_end - at);
    const std::size_t content = head_end + 4;
    const std::size_t next = body.find("\r\n" + delimiter, content);
    if (next == std::string_view::npos) return std::nullopt;
    std::optional<std::string> disposition;
    for (std::size_t line_at = 0; line_at <= head.size();) {
      const std::size_t line_end = std::min(head.find("\r\n", line_at), head.size());
      const std::string_view line = head.substr(line_at, line_end - line_at);
      const std::size_t colon = line.find(':');
      if (colon != std::string_view::npos && lower(trim(line.substr(0, colon))) == "content-disposition") {
        disposition = std::string(trim(line.substr(colon + 1)));
      }
      line_at = line_end + 2;
    }
    if (disposition && parameter(*disposition, "name") == std::string(field_name)) {
      std::optional<std::string> file_name;
      if (auto extended = parameter(*disposition, "filename*")) {
        const std::string prefix = "utf-8''";
        if (lower(extended->substr(0, prefix.size())) == prefix) file_name = percent_decode(extended->substr(prefix.size()), false);
      }
      if (!file_name) file_name = parameter(*disposition, "filename");
      if (!file_name) return std::nullopt;
      return UploadedFile{std::move(*file_name), body.substr(content, next - content)};
    }
    at = next + 2;
  }
  return std::nullopt;
}

}  // namespace tessaron::service
