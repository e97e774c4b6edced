/*
 * Finds one uploaded file in a multipart form body and returns its name and where its bytes lie,
 * without holding the whole body in memory. multipart_file() takes the boundary from the content
 * type, then steps from delimiter to delimiter: find_in() locates each one through a sliding
 * window, and parameter() reads the part's name and file name from its head. A form that is
 * malformed or lacks the field gives none, while a body that cannot be read throws.
 */
#include "service/multipart.h"

#include <algorithm>
#include <stdexcept>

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
  // Names are lowered before they are compared, so key has to be given in lower case. A piece
  // without "=", such as the leading "form-data", is passed over.
  std::size_t at = 0;
  while (at < header.size()) {
    std::size_t semi = header.find(';', at);
    // Quoted values may hold ";": find the end of a quoted value first.
    std::string_view piece = header.substr(at, semi == std::string_view::npos ? std::string_view::npos : semi - at);
    const std::size_t eq = piece.find('=');
    if (eq != std::string_view::npos) {
      const std::string name = lower(trim(piece.substr(0, eq)));
      // The value is read from the whole header, not from piece, which may have been cut at a ";"
      // inside the quotes.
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
        // Looks for the separator again after the closing quote. In `filename="a;b.pptx";
        // name="file"` the first ";" found belongs to the file name, and going on from there would
        // read "b.pptx" as a parameter.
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

// What is scanned at once for a delimiter; the window overlaps the next by the delimiter's length.
constexpr std::size_t kWindow = 64 * 1024;
constexpr std::uint64_t kNotFound = ~std::uint64_t{0};

std::string read_or_throw(const ByteSource& body, std::uint64_t offset, std::size_t length) {
  auto bytes = body.read(offset, length);
  if (!bytes) throw std::runtime_error("the request body cannot be read");
  return std::move(*bytes);
}

// Where `needle` first starts at or after `from`, or kNotFound.
std::uint64_t find_in(const ByteSource& body, std::string_view needle, std::uint64_t from) {
  const std::uint64_t size = body.size();
  // from <= size is tested first because the subtraction is unsigned and would wrap around.
  while (from <= size && size - from >= needle.size()) {
    const auto length = static_cast<std::size_t>(std::min<std::uint64_t>(kWindow + needle.size() - 1, size - from));
    const std::string window = read_or_throw(body, from, length);
    if (const std::size_t at = window.find(needle); at != std::string::npos) return from + at;
    if (from + length >= size) break;
    // Steps back by one byte less than the needle, so a match lying across two windows is still
    // found. For a needle of 10 bytes the window is 65545 bytes and the step 65536, so 9 bytes are
    // read twice.
    from += length - needle.size() + 1;
  }
  return kNotFound;
}

}  // namespace

std::optional<UploadedFile> multipart_file(std::string_view content_type, const ByteSource& body,
                                           std::string_view field_name) {
  if (lower(trim(content_type.substr(0, content_type.find(';')))) != "multipart/form-data") return std::nullopt;
  const auto boundary = parameter(content_type, "boundary");
  if (!boundary || boundary->empty() || boundary->size() > 200) return std::nullopt;
  const std::string delimiter = "--" + *boundary;
  // The line break before a delimiter belongs to the delimiter, so searching for both together
  // keeps it out of the file's content.
  const std::string next_delimiter = "\r\n" + delimiter;
  std::uint64_t at = find_in(body, delimiter, 0);
  while (at != kNotFound) {
    at += delimiter.size();
    const std::string after = read_or_throw(body, at, 2);
    if (after == "--") return std::nullopt;  // closing delimiter
    if (after != "\r\n") return std::nullopt;
    at += 2;
    const std::string window = read_or_throw(body, at, kMaxPartHeadBytes + 4);
    const std::size_t head_end = window.find("\r\n\r\n");
    if (head_end == std::string::npos) return std::nullopt;
    const std::string_view head = std::string_view(window).substr(0, head_end);
    const std::uint64_t content = at + head_end + 4;
    // Content has to end at another delimiter; a body cut off in the middle of a part gives none,
    // not a shortened file.
    const std::uint64_t next = find_in(body, next_delimiter, content);
    if (next == kNotFound) return std::nullopt;
    std::optional<std::string> disposition;
    for (std::size_t line_at = 0; line_at <= head.size();) {
      const std::size_t line_end = std::min(head.find("\r\n", line_at), head.size());
      const std::string_view line = head.substr(line_at, line_end - line_at);
      const std::size_t colon = line.find(':');
      if (colon != std::string_view::npos && lower(trim(line.substr(0, colon))) == "content-disposition") {
        disposition = std::string(trim(line.substr(colon + 1)));
      }
      // On the last line line_end is head.size(), so this steps past the end and stops the loop.
      line_at = line_end + 2;
    }
    if (disposition && parameter(*disposition, "name") == std::string(field_name)) {
      std::optional<std::string> file_name;
      // "filename*" is preferred to "filename", but only in the form utf-8''name; with another
      // charset or a language tag the plain parameter is used.
      if (auto extended = parameter(*disposition, "filename*")) {
        const std::string prefix = "utf-8''";
        if (lower(extended->substr(0, prefix.size())) == prefix) file_name = percent_decode(extended->substr(prefix.size()), false);
      }
      if (!file_name) file_name = parameter(*disposition, "filename");
      // A field of the right name without a file name ends the search; later parts are not tried.
      if (!file_name) return std::nullopt;
      return UploadedFile{std::move(*file_name), content, next - content};
    }
    // Skips only the line break, so at stands on the delimiter itself, where the top of the loop
    // expects it.
    at = next + 2;
  }
  return std::nullopt;
}

}  // namespace tessaron::service
