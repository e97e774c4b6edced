/*
 * Turns the two untyped parts of an asset request, its URL path and its Range header, into a file
 * and a span of bytes. Both functions work on text alone and never touch the disk, so whether the
 * file exists is for the caller to find out.
 */
#include "platform/asset_paths.h"

#include <charconv>
#include <string>

#include "lib/host.h"
#include "lib/path_text.h"
#include "platform/percent_decoding.h"

namespace tessaron::platform {

namespace fs = std::filesystem;

std::optional<fs::path> asset_file_for(std::string_view url_path, const fs::path& assets_dir) {
  if (url_path.empty() || url_path.front() != '/') return std::nullopt;
  bool ok = false;
  const std::string decoded = percent_decode(url_path.substr(1), ok);
  // The system ends a file name at a NUL byte, so the name checked here would differ from the one
  // opened.
  if (!ok || decoded.find('\0') != std::string::npos) return std::nullopt;
  // The page builds the address from the folder as asset_dir gave it, in its text form.
  const fs::path file(path_from_text(decoded));
  // The slash before the encoded path is already cut off, so the decoded text must bring its own:
  // "/%2Fdata%2Fa.png" gives "/data/a.png".
  if (!file.is_absolute()) return std::nullopt;
  // No "." or ".." anywhere: one spelling per stored file, and nothing to resolve.
  for (const auto& part : file)
    if (part == "." || part == "..") return std::nullopt;
  // Only a file directly in the assets folder, compared without following anything.
  if (file.parent_path().lexically_normal() != assets_dir.lexically_normal()) return std::nullopt;
  const std::string name = file.filename().string();
  if (!is_asset_name(name)) return std::nullopt;
  return assets_dir / name;
}

std::optional<ByteRange> parse_range(std::string_view header, std::uint64_t size, bool& unsatisfiable) {
  // Tells the two empty results apart: when false the header is ignored and the whole file is
  // served, when true the request is answered with 416.
  unsatisfiable = false;
  constexpr std::string_view kUnit = "bytes=";
  if (header.substr(0, kUnit.size()) != kUnit) return std::nullopt;
  std::string_view spec = header.substr(kUnit.size());
  if (spec.find(',') != std::string_view::npos) return std::nullopt;  // multi-range: answer whole
  const size_t dash = spec.find('-');
  if (dash == std::string_view::npos) return std::nullopt;
  auto number = [](std::string_view text, std::uint64_t& out) {
    if (text.empty()) return false;
    auto [p, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    // The whole text must be digits: a sign, a space, trailing characters or a value beyond 64
    // bits is refused.
    return ec == std::errc() && p == text.data() + text.size();
  };
  std::uint64_t a = 0, b = 0;
  const std::string_view left = spec.substr(0, dash), right = spec.substr(dash + 1);
  ByteRange range;
  if (left.empty()) {
    if (!number(right, b) || b == 0) return std::nullopt;
    if (size == 0) {
      unsatisfiable = true;
      return std::nullopt;
    }
    // "bytes=-n" asks for the last n bytes: of 200 bytes, -50 gives 150 to 199 and -500 gives 0 to
    // 199.
    range.first = b >= size ? 0 : size - b;
    range.last = size - 1;
    return range;
  }
  if (!number(left, a)) return std::nullopt;
  if (!right.empty() && (!number(right, b) || b < a)) return std::nullopt;
  // This also catches size 0, so size - 1 below cannot wrap around.
  if (a >= size) {
    unsatisfiable = true;
    return std::nullopt;
  }
  range.first = a;
  range.last = right.empty() ? size - 1 : std::min(b, size - 1);
  return range;
}

}  // namespace tessaron::platform
