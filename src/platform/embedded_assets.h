// The editor page's files, brotli-compressed into the executable at build time.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tessaron::embedded {

struct EmbeddedFile {
  const char* path;          // "/index.html"
  const char* content_type;
  std::uint64_t offset;      // into the blob
  std::uint64_t packed_size;
  std::uint64_t raw_size;
};

// Generated table, sorted by path.
extern const EmbeddedFile kFiles[];
extern const std::size_t kFileCount;
extern const unsigned char* const kBlob;

struct PageFile {
  std::string content_type;
  std::vector<std::uint8_t> bytes;
};

// The file at a page path ("/" means the entry page); nothing when absent or damaged.
std::optional<PageFile> find_page_file(std::string_view path);

std::size_t page_file_count();

}  // namespace tessaron::embedded
