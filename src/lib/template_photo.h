// The file names of template photos, "<photo id>-<1280|480>.webp", where a photo id is
// "photo-<9 to 16 digits>-<6 to 20 lower-case hex digits>", or that with "gcs-" before it (the ids of
// the generated templates). The window draws them and the service lets slides keep them.
#pragma once

#include <optional>
#include <string_view>

namespace tessaron {

inline constexpr std::string_view kTemplatePhotoFolder = "/templates/photos/";

struct TemplatePhotoFile {
  std::string_view id;
  int width = 0;  // 1280 or 480
};

// The photo a file name names, or nothing when it is not one.
std::optional<TemplatePhotoFile> template_photo_file(std::string_view file);

// Whether an address path is a template photo's: the folder, then a photo's file name, nothing more.
bool is_template_photo_path(std::string_view path);

}  // namespace tessaron
