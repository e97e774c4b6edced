/*
 * Checks a photo's file name by eating it from the front: each helper cuts what it matched off a
 * shrinking view, and the name counts only if one of two exact endings is left.
 */
#include "lib/template_photo.h"

namespace tessaron {

namespace {

// Takes the longest run of characters `accept` takes from the front of `text`; its length.
template <class Accept>
std::size_t take_run(std::string_view& text, Accept accept) {
  std::size_t n = 0;
  while (n < text.size() && accept(text[n])) ++n;
  text.remove_prefix(n);
  return n;
}

bool take(std::string_view& text, std::string_view prefix) {
  if (text.substr(0, prefix.size()) != prefix) return false;
  text.remove_prefix(prefix.size());
  return true;
}

}  // namespace

std::optional<TemplatePhotoFile> template_photo_file(std::string_view file) {
  std::string_view rest = file;
  // The result is ignored because this prefix is optional; a failed take leaves the view
  // untouched.
  take(rest, "gcs-");
  if (!take(rest, "photo-")) return std::nullopt;
  const std::size_t digits = take_run(rest, [](char c) { return c >= '0' && c <= '9'; });
  if (digits < 9 || digits > 16 || !take(rest, "-")) return std::nullopt;
  const std::size_t hex = take_run(rest, [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); });
  if (hex < 6 || hex > 20) return std::nullopt;
  // For gcs-photo-123456789-abcdef-480.webp, 35 characters less the 9 left give a 26-character id.
  // It is a view into the caller's text, which must outlive it.
  const std::string_view id = file.substr(0, file.size() - rest.size());
  if (rest == "-1280.webp") return TemplatePhotoFile{id, 1280};
  if (rest == "-480.webp") return TemplatePhotoFile{id, 480};
  return std::nullopt;
}

bool is_template_photo_path(std::string_view path) {
  return take(path, kTemplatePhotoFolder) && template_photo_file(path).has_value();
}

}  // namespace tessaron
