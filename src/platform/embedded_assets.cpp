/*
 * Finds a page file by binary search in the embedded table and decompresses it into a fresh buffer
 * on each call; nothing is cached.
 */
#include "platform/embedded_assets.h"

#include <brotli/decode.h>

#include <algorithm>
#include <cstring>

namespace tessaron::embedded {

std::size_t page_file_count() { return kFileCount; }

std::optional<PageFile> find_page_file(std::string_view path) {
  if (path.empty() || path == "/") path = "/index.html";
  const EmbeddedFile* begin = kFiles;
  const EmbeddedFile* end = kFiles + kFileCount;
  // Relies on the table being sorted by plain byte order; lower_bound may stop at a later path,
  // hence the equality test after it.
  const EmbeddedFile* it = std::lower_bound(begin, end, path, [](const EmbeddedFile& f, std::string_view p) {
    return std::string_view(f.path) < p;
  });
  if (it == end || std::string_view(it->path) != path) return std::nullopt;
  PageFile file{it->content_type, std::vector<std::uint8_t>(it->raw_size)};
  // Goes in as the buffer's capacity and comes back as the bytes written, so a short result is
  // noticed.
  size_t decoded = file.bytes.size();
  if (BrotliDecoderDecompress(it->packed_size, kBlob + it->offset, &decoded, file.bytes.data()) !=
          BROTLI_DECODER_RESULT_SUCCESS ||
      decoded != it->raw_size)
    return std::nullopt;
  return file;
}

}  // namespace tessaron::embedded
