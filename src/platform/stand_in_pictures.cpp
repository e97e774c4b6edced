#include "platform/stand_in_pictures.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cstdlib>
#include <regex>

#include <webp/encode.h>

#include "../../config/app_config.h"
#include "lib/atomic_file.h"
#include "lib/template_photo.h"
#include "lib/write_all.h"
#include "platform/photo_drawing.h"

namespace tessaron::platform {

namespace fs = std::filesystem;

namespace {

// Bumped whenever the drawing changes.
constexpr std::string_view kDrawingVersion = "v1";
constexpr std::string_view kAvatarFolder = "/avatars/";
constexpr int kAvatarSize = 256;
// A picture file bigger than any drawing gives is not ours: it is drawn again.
constexpr off_t kMaxCachedBytes = 4 << 20;

bool matches(std::string_view text, const std::regex& form) { return std::regex_match(text.begin(), text.end(), form); }

std::optional<StandInPicture> photo_for(std::string_view file) {
  const auto photo = template_photo_file(file);
  if (!photo) return std::nullopt;
  return StandInPicture{StandInPicture::Kind::Photo, std::string(photo->id), photo->width, photo->width * 9 / 16};
}

std::optional<StandInPicture> avatar_for(std::string_view file) {
  static const std::regex form("[a-z][a-z-]{0,31}\\.c[0-9]{2}\\.(neutral|happy|left|right)\\.webp");
  if (!matches(file, form)) return std::nullopt;
  const std::string_view spec = file.substr(0, file.size() - 5);
  const auto first = spec.find('.');
  int color = 0;
  std::from_chars(spec.data() + first + 2, spec.data() + first + 4, color);
  if (color >= 24) return std::nullopt;
  return StandInPicture{StandInPicture::Kind::Avatar, std::string(spec), kAvatarSize, kAvatarSize};
}

Result<std::vector<std::uint8_t>> encode_webp(const RgbPicture& rgb, float quality) {
  WebPConfig config;
  WebPPicture picture;
  if (!WebPConfigInit(&config) || !WebPPictureInit(&picture)) return error_from_framework("the picture encoder is unusable");
  config.quality = quality;
  config.method = 0;  // the fastest: a first request waits for it, for a few percent more bytes
  picture.width = rgb.width;
  picture.height = rgb.height;
  WebPMemoryWriter writer;
  WebPMemoryWriterInit(&writer);
  picture.writer = WebPMemoryWrite;
  picture.custom_ptr = &writer;
  const bool ok = WebPPictureImportRGB(&picture, rgb.pixels.data(), rgb.width * 3) && WebPEncode(&config, &picture);
  std::vector<std::uint8_t> bytes;
  if (ok) bytes.assign(writer.mem, writer.mem + writer.size);
  WebPPictureFree(&picture);
  WebPMemoryWriterClear(&writer);
  if (!ok) return error_from_framework("the picture could not be encoded");
  return bytes;
}

std::optional<std::vector<std::uint8_t>> read_cached(const fs::path& file) {
  const int fd = ::open(file.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) return std::nullopt;
  struct stat st {};
  std::optional<std::vector<std::uint8_t>> bytes;
  if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_size > 0 && st.st_size <= kMaxCachedBytes) {
    bytes.emplace(std::size_t(st.st_size));
    std::size_t done = 0;
    while (done < bytes->size()) {
      const ssize_t n = ::read(fd, bytes->data() + done, bytes->size() - done);
      if (n < 0 && errno == EINTR) continue;
      if (n <= 0) break;
      done += std::size_t(n);
    }
    if (done != bytes->size()) bytes.reset();
  }
  ::close(fd);
  return bytes;
}

// Kept under a temporary name first, so a reader never sees half a file. No fsync: a file lost to a
// crash is only drawn again.
void keep_in_cache(const fs::path& file, const std::vector<std::uint8_t>& bytes) {
  std::error_code error;
  fs::create_directories(file.parent_path(), error);
  const fs::path partial = file.parent_path() / (file.filename().string() + "." + random_hex12() + ".part");
  const int fd = ::open(partial.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
  if (fd < 0) return;
  const bool wrote_all = !write_all(fd, bytes);
  const bool written = ::close(fd) == 0 && wrote_all;
  if (!written || ::rename(partial.c_str(), file.c_str()) != 0) ::unlink(partial.c_str());
}

}  // namespace

std::string StandInPicture::file_name() const {
  if (kind == Kind::Avatar) return "avatar." + name + ".webp";
  return name + "-" + std::to_string(width) + ".webp";
}

std::optional<StandInPicture> stand_in_picture_for(std::string_view url_path) {
  if (url_path.substr(0, kTemplatePhotoFolder.size()) == kTemplatePhotoFolder) return photo_for(url_path.substr(kTemplatePhotoFolder.size()));
  if (url_path.substr(0, kAvatarFolder.size()) == kAvatarFolder) return avatar_for(url_path.substr(kAvatarFolder.size()));
  return std::nullopt;
}

std::optional<fs::path> stand_in_cache_dir() {
  fs::path base;
  if (const char* cache = std::getenv("XDG_CACHE_HOME"); cache && *cache && fs::path(cache).is_absolute()) base = cache;
  else if (const char* home = std::getenv("HOME"); home && *home) base = fs::path(home) / ".cache";
  else return std::nullopt;
  return base / std::string(config::kIdentifier) / "pictures" / std::string(kDrawingVersion);
}

Result<std::vector<std::uint8_t>> draw_stand_in_picture(const StandInPicture& picture) {
  if (picture.kind == StandInPicture::Kind::Photo)
    return encode_webp(draw_stand_in_photo(picture.name, picture.width, picture.height), picture.width > 480 ? 62 : 66);
  const auto first = picture.name.find('.'), last = picture.name.rfind('.');
  const int color = (picture.name[first + 2] - '0') * 10 + (picture.name[first + 3] - '0');
  return encode_webp(draw_avatar(std::string_view(picture.name).substr(0, first), color,
                                 std::string_view(picture.name).substr(last + 1), picture.width),
                     80);
}

Result<std::vector<std::uint8_t>> stand_in_picture_bytes(const StandInPicture& picture, const fs::path& cache_dir) {
  const fs::path file = cache_dir / picture.file_name();
  if (auto cached = read_cached(file)) return std::move(*cached);
  auto drawn = draw_stand_in_picture(picture);
  if (drawn) keep_in_cache(file, *drawn);
  return drawn;
}

}  // namespace tessaron::platform
