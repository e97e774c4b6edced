// The one file part of a multipart/form-data upload.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace tessaron::service {

struct UploadedFile {
  std::string file_name;  // from filename*=UTF-8''… when given, else filename="…"
  std::string_view bytes;  // points into the body
};

// The part named field_name; none when the body is no well-formed form or lacks it.
std::optional<UploadedFile> multipart_file(std::string_view content_type, std::string_view body,
                                           std::string_view field_name);

}  // namespace tessaron::service
