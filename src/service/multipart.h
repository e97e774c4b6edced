// The one file part of a multipart/form-data upload, found by reading the body a window at a time.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "service/byte_source.h"

namespace tessaron::service {

struct UploadedFile {
  std::string file_name;  // from filename*=UTF-8''… when given, else filename="…"
  std::uint64_t offset = 0;  // where its bytes start in the body
  std::uint64_t length = 0;
};

// The part named field_name; none when the body is no well-formed form or lacks it (a part's head
// longer than kMaxPartHeadBytes counts as ill-formed). Throws std::runtime_error when the body cannot
// be read.
inline constexpr std::size_t kMaxPartHeadBytes = 16 * 1024;
std::optional<UploadedFile> multipart_file(std::string_view content_type, const ByteSource& body,
                                           std::string_view field_name);

}  // namespace tessaron::service
