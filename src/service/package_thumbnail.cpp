/*
 * Finds a package's thumbnail by following the ZIP's own index. The central directory gives the
 * entries, "_rels/.rels" names the thumbnail part, and that part is then read and unpacked. Memory
 * is asked of the hold callback before each large read; a refusal is thrown as NoMemory and caught
 * in package_thumbnail, which alone reports it. Other failures come back as an empty result.
 */
#include "service/package_thumbnail.h"

#include <boost/beast/zlib/inflate_stream.hpp>

#include <algorithm>
#include <cstdint>
#include <map>

namespace tessaron::service {

namespace {

constexpr std::string_view kThumbnailRelType = "/metadata/thumbnail";

// ZIP numbers are little-endian. The cast to an unsigned byte comes first, as a negative char
// would spread its sign into the high bits. The caller makes sure that both bytes exist.
std::uint32_t u16(std::string_view b, std::size_t at) {
  return static_cast<std::uint8_t>(b[at]) | (static_cast<std::uint32_t>(static_cast<std::uint8_t>(b[at + 1])) << 8);
}
std::uint32_t u32(std::string_view b, std::size_t at) { return u16(b, at) | (u16(b, at + 2) << 16); }

struct Entry {
  std::uint32_t method, compressed, size, local_offset;
};

// What the budget refused: reading stops there.
struct NoMemory {};

std::map<std::string, Entry> central_directory(const OpenFile& zip, const HoldMemory& hold) {
  std::map<std::string, Entry> entries;
  if (zip.size() < 22) return entries;
  // 65557 is the 22 bytes of the end record plus the longest comment it can carry, 65535, so the
  // record lies within this tail.
  const std::size_t tail_size = static_cast<std::size_t>(std::min<std::uint64_t>(zip.size(), 65557));
  if (!hold(tail_size)) throw NoMemory{};
  const auto tail = zip.read_at(zip.size() - tail_size, tail_size);
  if (!tail) return entries;
  std::size_t eocd = std::string_view::npos;
  // The decrement in the condition makes the first position size - 22, the last where a whole
  // record fits, and still lets position 0 be tested with an unsigned index.
  for (std::size_t at = tail->size() - 22 + 1; at-- > 0;) {
    if (u32(*tail, at) == 0x06054b50) {
      eocd = at;
      break;
    }
  }
  if (eocd == std::string_view::npos) return entries;
  const std::uint32_t count = u16(*tail, eocd + 10);
  const std::size_t directory_size = u32(*tail, eocd + 12);
  const std::uint64_t directory_at = u32(*tail, eocd + 16);
  if (directory_size > kMaxCentralDirectoryBytes) return entries;
  // Each entry costs a node and its name besides its bytes.
  if (!hold(directory_size * 3)) throw NoMemory{};
  const auto directory = zip.read_at(directory_at, directory_size);
  if (!directory) return entries;
  const std::string_view cd = *directory;
  std::size_t at = 0;
  for (std::uint32_t i = 0; i < count; ++i) {
    // A cut or damaged record ends the walk; the entries read before it are kept.
    if (at + 46 > cd.size() || u32(cd, at) != 0x02014b50) break;
    const std::size_t name_len = u16(cd, at + 28);
    const std::size_t skip = name_len + u16(cd, at + 30) + u16(cd, at + 32);
    if (at + 46 + name_len > cd.size()) break;
    // A name that occurs twice keeps the later record.
    entries[std::string(cd.substr(at + 46, name_len))] =
        Entry{u16(cd, at + 10), u32(cd, at + 20), u32(cd, at + 24), u32(cd, at + 42)};
    at += 46 + skip;
  }
  return entries;
}

std::optional<std::string> entry_bytes(const OpenFile& zip, const Entry& entry, const HoldMemory& hold) {
  if (entry.size > kMaxThumbnailBytes || entry.compressed > kMaxThumbnailBytes) return std::nullopt;
  const auto local = zip.read_at(entry.local_offset, 30);
  if (!local || u32(*local, 0) != 0x04034b50) return std::nullopt;
  // The data start comes from the local header, whose extra field may differ in length from the
  // central one. Offset 100, a name of 11 bytes and no extra field give 100 + 30 + 11 = 141.
  const std::uint64_t data = std::uint64_t{entry.local_offset} + 30 + u16(*local, 26) + u16(*local, 28);
  // Counted before either is read or built: the packed bytes and the picture they unpack to.
  if (!hold(std::size_t{entry.compressed} + (entry.method == 0 ? 0 : std::size_t{entry.size}))) throw NoMemory{};
  const auto raw = zip.read_at(data, entry.compressed);
  if (!raw) return std::nullopt;
  if (entry.method == 0) return raw;
  // Method 0 is stored and 8 is deflate; other methods are not unpacked.
  if (entry.method != 8) return std::nullopt;
  std::string out(entry.size, '\0');
  boost::beast::zlib::inflate_stream inflater;
  boost::beast::zlib::z_params zs;
  zs.next_in = raw->data();
  zs.avail_in = raw->size();
  zs.next_out = out.data();
  zs.avail_out = out.size();
  boost::system::error_code ec;
  inflater.write(zs, boost::beast::zlib::Flush::finish, ec);
  if (ec && ec != boost::beast::zlib::error::end_of_stream) return std::nullopt;
  // A shorter result would leave zero bytes at the end of the picture.
  if (zs.total_out != entry.size) return std::nullopt;
  return out;
}

std::string attribute(std::string_view element, std::string_view name) {
  // The leading space and the "=" bound the name, so " Target=" does not fit inside
  // TargetMode="External".
  const std::string key = " " + std::string(name) + "=";
  const std::size_t at = element.find(key);
  if (at == std::string_view::npos || at + key.size() >= element.size()) return {};
  const char quote = element[at + key.size()];
  if (quote != '"' && quote != '\'') return {};
  const std::size_t start = at + key.size() + 1;
  const std::size_t end = element.find(quote, start);
  return end == std::string_view::npos ? std::string() : std::string(element.substr(start, end - start));
}

std::optional<std::string> thumbnail_part_name(std::string_view rels) {
  std::size_t at = 0;
  while ((at = rels.find("<Relationship", at)) != std::string_view::npos) {
    const std::size_t end = rels.find('>', at);
    if (end == std::string_view::npos) break;
    const std::string_view element = rels.substr(at, end - at);
    const std::string type = attribute(element, "Type");
    // Compares the end alone, because the address before "/metadata/thumbnail" is not fixed here.
    if (type.size() >= kThumbnailRelType.size() &&
        type.compare(type.size() - kThumbnailRelType.size(), kThumbnailRelType.size(), kThumbnailRelType) == 0) {
      // A target may be written from the package root, "/docProps/thumbnail.jpeg", while ZIP names
      // have no leading slash.
      std::string target = attribute(element, "Target");
      while (!target.empty() && target.front() == '/') target.erase(0, 1);
      if (!target.empty()) return target;
    }
    at = end;
  }
  return std::nullopt;
}

}  // namespace

std::optional<std::string> picture_content_type(std::string_view name) {
  const std::size_t dot = name.rfind('.');
  // Without a dot there is no extension to judge by. The letters after it are lowered next, so
  // "A.PNG" gives image/png.
  if (dot == std::string_view::npos) return std::nullopt;
  std::string ext(name.substr(dot + 1));
  for (char& c : ext) c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
  static const std::map<std::string, std::string> types{
      {"png", "image/png"},   {"jpg", "image/jpeg"}, {"jpeg", "image/jpeg"}, {"gif", "image/gif"},
      {"webp", "image/webp"}, {"bmp", "image/bmp"},  {"svg", "image/svg+xml"}};
  auto it = types.find(ext);
  if (it == types.end()) return std::nullopt;
  return it->second;
}

ThumbnailRead package_thumbnail(const OpenFile& package, const HoldMemory& hold) {
  try {
    const auto entries = central_directory(package, hold);
    auto rels_entry = entries.find("_rels/.rels");
    if (rels_entry == entries.end()) return {};
    const auto rels = entry_bytes(package, rels_entry->second, hold);
    if (!rels) return {};
    const auto part = thumbnail_part_name(*rels);
    if (!part) return {};
    const auto type = picture_content_type(*part);
    auto entry = entries.find(*part);
    if (!type || *type == "image/svg+xml" || entry == entries.end()) return {};
    auto bytes = entry_bytes(package, entry->second, hold);
    if (!bytes || bytes->empty()) return {};
    return {Picture{std::move(*bytes), *type}, false};
  } catch (const NoMemory&) {
    return {std::nullopt, true};
  }
}

}  // namespace tessaron::service
