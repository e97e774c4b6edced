#include "platform/stand_in_pictures.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstdlib>
#include <cstring>
#include <regex>

#include <webp/decode.h>
#include <webp/encode.h>

#include "../../config/app_config.h"
#include "lib/atomic_file.h"
#include "lib/private_folder.h"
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

std::uint32_t little_endian32(const std::uint8_t* at) {
  return std::uint32_t(at[0]) | std::uint32_t(at[1]) << 8 | std::uint32_t(at[2]) << 16 | std::uint32_t(at[3]) << 24;
}

// The RIFF container holds exactly its chunks to the last byte, and the picture is of the size asked
// for: a file cut short, padded, overwritten or of another drawing is not.
bool is_whole_webp(const std::vector<std::uint8_t>& bytes, int width, int height) {
  if (bytes.size() < 20 || std::memcmp(bytes.data(), "RIFF", 4) != 0 || std::memcmp(bytes.data() + 8, "WEBP", 4) != 0)
    return false;
  if (std::uint64_t(little_endian32(bytes.data() + 4)) + 8 != bytes.size()) return false;
  std::uint64_t at = 12;
  while (at + 8 <= bytes.size()) at += 8 + ((std::uint64_t(little_endian32(bytes.data() + at + 4)) + 1) & ~1ull);
  int found_width = 0, found_height = 0;
  return at == bytes.size() && WebPGetInfo(bytes.data(), bytes.size(), &found_width, &found_height) &&
         found_width == width && found_height == height;
}

// The kept file, marked as used now (the cache lets the pictures used longest ago go first).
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
  if (bytes) ::futimens(fd, nullptr);
  ::close(fd);
  return bytes;
}

// Kept under a temporary name first, so a reader never sees half a file. No fsync: a file lost to a
// crash is only drawn again. The bytes written, or 0.
std::uint64_t write_to_cache(const fs::path& file, const std::vector<std::uint8_t>& bytes) {
  const fs::path partial = file.parent_path() / (file.filename().string() + "." + random_hex12() + ".part");
  const int fd = ::open(partial.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
  if (fd < 0) return 0;
  const bool wrote_all = !write_all(fd, bytes);
  const bool written = ::close(fd) == 0 && wrote_all;
  if (!written || ::rename(partial.c_str(), file.c_str()) != 0) {
    ::unlink(partial.c_str());
    return 0;
  }
  return bytes.size();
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

std::optional<fs::path> user_cache_home() {
  if (const char* cache = std::getenv("XDG_CACHE_HOME"); cache && *cache && fs::path(cache).is_absolute()) return cache;
  if (const char* home = std::getenv("HOME"); home && *home) return fs::path(home) / ".cache";
  return std::nullopt;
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

StandInPictureCache::StandInPictureCache(fs::path user_cache, std::uint64_t max_bytes)
    : user_cache_(std::move(user_cache)),
      folder_(user_cache_ / std::string(config::kIdentifier) / "pictures" / std::string(kDrawingVersion)),
      max_bytes_(max_bytes) {}

Result<std::vector<std::uint8_t>> StandInPictureCache::bytes(const StandInPicture& picture) {
  auto cached = read_cached(folder_ / picture.file_name());
  if (cached && is_whole_webp(*cached, picture.width, picture.height)) return std::move(*cached);
  auto drawn = draw_stand_in_picture(picture);
  if (drawn) keep(picture, *drawn);
  return drawn;
}

void StandInPictureCache::keep(const StandInPicture& picture, const std::vector<std::uint8_t>& bytes) {
  std::lock_guard lock(mutex_);
  if (!folders_ready_) {
    // The folders below the user's cache are ours: made, or made again, for this user only.
    std::error_code error;
    fs::create_directories(user_cache_, error);
    fs::path folder = user_cache_;
    for (const auto& part : fs::relative(folder_, user_cache_)) {
      folder /= part;
      if (create_private_folder(folder)) return;
      make_folder_private(folder);
    }
    drop_other_versions();
    folders_ready_ = true;
  }
  const std::uint64_t written = write_to_cache(folder_ / picture.file_name(), bytes);
  if (written == 0) return;
  // Other windows keep pictures here too: the folder is counted once, then again at each trim.
  held_bytes_ = held_bytes_ ? *held_bytes_ + written : trim(UINT64_MAX);
  // Trimmed well below the bound, so that happens only once many new pictures came.
  if (*held_bytes_ > max_bytes_) held_bytes_ = trim(max_bytes_ / 4 * 3);
}

// Drawings of another version are never served again: without this each new version would leave a
// full cache behind.
void StandInPictureCache::drop_other_versions() {
  std::vector<fs::path> others;
  std::error_code error;
  for (fs::directory_iterator it(folder_.parent_path(), error), end; !error && it != end; it.increment(error)) {
    if (it->path() != folder_) others.push_back(it->path());
  }
  for (const auto& other : others) fs::remove_all(other, error);
}

// Removes the files used longest ago until at most keep_at_most bytes are left; returns what is left.
std::uint64_t StandInPictureCache::trim(std::uint64_t keep_at_most) {
  struct Kept {
    fs::path path;
    std::uint64_t size;
    fs::file_time_type used;
  };
  std::vector<Kept> kept;
  std::uint64_t total = 0;
  std::error_code error;
  for (fs::directory_iterator it(folder_, error), end; !error && it != end; it.increment(error)) {
    std::error_code entry_error;
    if (!it->is_regular_file(entry_error) || entry_error) continue;
    const auto size = it->file_size(entry_error);
    const auto used = it->last_write_time(entry_error);
    if (entry_error) continue;
    kept.push_back({it->path(), size, used});
    total += size;
  }
  if (total <= keep_at_most) return total;
  std::sort(kept.begin(), kept.end(), [](const Kept& a, const Kept& b) { return a.used < b.used; });
  for (const auto& file : kept) {
    if (total <= keep_at_most) break;
    if (fs::remove(file.path, error)) total -= file.size;
  }
  return total;
}

}  // namespace tessaron::platform
