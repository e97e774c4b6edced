#include "lib/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdlib>

#include "lib/assets.h"
#include "lib/atomic_file.h"
#include "lib/byte_buffer.h"
#include "lib/paths.h"
#include "lib/save_target.h"
#include "text/utf8.h"

namespace tessaron {

namespace {

std::error_code last_error() { return {errno, std::system_category()}; }

constexpr std::array<std::string_view, 4> kPresentationExtensions = {"pptx", "ppsx", "potx", "pptm"};

bool is_presentation_extension(std::string_view ext) {
  for (auto known : kPresentationExtensions) {
    if (ext == known) return true;
  }
  return false;
}

class Fd {
 public:
  explicit Fd(int fd) : fd_(fd) {}
  ~Fd() {
    if (fd_ >= 0) ::close(fd_);
  }
  int get() const { return fd_; }

 private:
  int fd_;
};

// Temporary names must stay below the file-name limit even for long target names.
std::string temp_name_part(std::string_view name) {
  std::string text = to_valid_utf8(name);
  constexpr size_t kMax = 200;
  if (text.size() <= kMax) return text;
  size_t cut = kMax;
  while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut;
  return text.substr(0, cut);
}

bool is_readable_type(const std::optional<std::string>& ext) {
  return ext && (is_presentation_extension(*ext) || is_supported_media(*ext));
}

// The path of the file an open descriptor reads, links resolved; none when it cannot be told.
std::optional<std::string> opened_file_path(int fd, const std::string& given) {
  std::string link(4096, '\0');
  const std::string proc = "/proc/self/fd/" + std::to_string(fd);
  const ssize_t n = ::readlink(proc.c_str(), link.data(), link.size());
  if (n > 0 && static_cast<size_t>(n) < link.size()) {
    link.resize(static_cast<size_t>(n));
    return link;
  }
  char* real = ::realpath(given.c_str(), nullptr);
  if (real == nullptr) return std::nullopt;
  std::string out(real);
  std::free(real);
  return out;
}

std::string temp_prefix_for(std::string_view name) { return ".~" + temp_name_part(name) + "."; }
constexpr std::string_view kTempSuffix = ".tmp";

// Leftovers of saves of this file that were cut off.
void remove_stale_save_copies(const std::string& target) {
  const auto name = last_component(target);
  const std::string_view folder = parent_part(target);
  if (!name || folder.empty()) return;
  remove_stale_temp_files(std::string(folder), temp_prefix_for(*name), kTempSuffix);
}

// Writes over the file itself, keeping its owner, group and links; used only where replacing it would
// hand the file to this user. Space is reserved first, so a full disk fails before any byte changes.
Status overwrite_in_place(const std::string& path, const struct stat& expected, const Bytes& body) {
  Fd fd(::open(path.c_str(), O_WRONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
  if (fd.get() < 0) return map_io_error(last_error(), "FILE_WRITE_FAILED");
  struct stat st {};
  if (::fstat(fd.get(), &st) != 0) return map_io_error(last_error(), "FILE_WRITE_FAILED");
  if (!S_ISREG(st.st_mode) || st.st_dev != expected.st_dev || st.st_ino != expected.st_ino) {
    return command_error("FILE_WRITE_FAILED", "The file was replaced during the save", 500);
  }
  if (!body.empty() && ::fallocate(fd.get(), 0, 0, static_cast<off_t>(body.size())) != 0 &&
      errno != EOPNOTSUPP && errno != ENOSYS) {
    return map_io_error(last_error(), "FILE_WRITE_FAILED");
  }
  size_t done = 0;
  while (done < body.size()) {
    const ssize_t n = ::pwrite(fd.get(), body.data() + done, body.size() - done, static_cast<off_t>(done));
    if (n < 0) {
      if (errno == EINTR) continue;
      return map_io_error(last_error(), "FILE_WRITE_FAILED");
    }
    done += static_cast<size_t>(n);
  }
  if (::ftruncate(fd.get(), static_cast<off_t>(body.size())) != 0 || ::fsync(fd.get()) != 0) {
    return map_io_error(last_error(), "FILE_WRITE_FAILED");
  }
  return ok_status();
}

}  // namespace

CommandError map_io_error(const std::error_code& error, std::string_view default_code) {
  std::string_view code = default_code;
  if (error == std::errc::no_such_file_or_directory) {
    code = "FILE_NOT_FOUND";
  } else if (error == std::errc::permission_denied || error == std::errc::operation_not_permitted) {
    code = "FILE_LOCKED";
  }
  const std::uint16_t status = code == "FILE_NOT_FOUND" ? 404 : 500;
  return command_error_with_message(code, os_error_text(error), status);
}

Result<Bytes> read_user_file(const std::string& path, std::uint64_t limit) {
  if (!is_readable_type(lower_extension(path))) {
    return command_error("UNSUPPORTED_FILE", "This file type cannot be opened", 400);
  }
  // Non-blocking open: a FIFO without a writer must not hang the pool thread.
  Fd fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK));
  if (fd.get() < 0) return map_io_error(last_error(), "FILE_NOT_FOUND");
  // A link is judged by the file it leads to: "photo.svg" may name a private file of any kind.
  const auto real = opened_file_path(fd.get(), path);
  if (!real || !is_readable_type(lower_extension(*real))) {
    return command_error("UNSUPPORTED_FILE", "This file type cannot be opened", 400);
  }
  struct stat st {};
  if (::fstat(fd.get(), &st) != 0) return map_io_error(last_error(), "FILE_NOT_FOUND");
  if (S_ISDIR(st.st_mode)) return map_io_error(std::make_error_code(std::errc::is_a_directory), "FILE_READ_FAILED");
  if (!S_ISREG(st.st_mode)) return command_error("FILE_READ_FAILED", "Not a regular file", 500);
  if (static_cast<std::uint64_t>(st.st_size) > limit) {
    return command_error("FILE_TOO_LARGE", "The file is too large", 413);
  }

  // Read at most limit + 1 bytes: a file that grows past the limit is refused, never buffered whole.
  Bytes bytes = zeroed_bytes(static_cast<size_t>(st.st_size) + 1);
  size_t total = 0;
  for (;;) {
    if (total == bytes.size()) {
      if (total > limit) return command_error("FILE_TOO_LARGE", "The file is too large", 413);
      grow_bytes(bytes, static_cast<size_t>(std::min<std::uint64_t>(std::max<size_t>(total * 2, 65536), limit + 1)));
    }
    const ssize_t n = ::read(fd.get(), bytes.data() + total, bytes.size() - total);
    if (n < 0) {
      if (errno == EINTR) continue;
      return map_io_error(last_error(), "FILE_READ_FAILED");
    }
    if (n == 0) break;
    total += static_cast<size_t>(n);
  }
  if (total > limit) return command_error("FILE_TOO_LARGE", "The file is too large", 413);
  bytes.resize(total);
  if (const auto ext = lower_extension(*real); ext && is_presentation_extension(*ext)) remove_stale_save_copies(*real);
  return bytes;
}

Status write_presentation(const std::string& path, const Bytes& body, std::uint64_t limit) {
  if (lower_extension(path) != std::optional<std::string>("pptx")) {
    return command_error("VALIDATION_ERROR", "Only .pptx files can be saved", 400);
  }
  if (body.size() > limit) return command_error("FILE_TOO_LARGE", "The presentation is too large", 413);
  if (body.size() < 4 || body[0] != 0x50 || body[1] != 0x4B || body[2] != 0x03 || body[3] != 0x04) {
    return command_error("VALIDATION_ERROR", "Not a presentation file", 400);
  }
  if (parent_part(path).empty() || !last_component(path)) return command_error("VALIDATION_ERROR", "Invalid path", 400);

  // A link is saved through: its real file is replaced, the link stays.
  auto resolved = resolve_save_target(path);
  if (!resolved) return std::move(resolved).error();
  const SaveTarget& target = resolved.value();
  const auto name = last_component(target.path);
  const std::string_view folder = parent_part(target.path);
  if (!name || folder.empty()) return command_error("VALIDATION_ERROR", "Invalid path", 400);

  AtomicWrite plan{std::string(folder), temp_prefix_for(*name), std::string(kTempSuffix), target.path, std::nullopt,
                   std::nullopt};
  if (const auto& st = target.existing) {
    // A file marked read-only is protected, as it is on every desktop.
    if ((st->st_mode & 0222) == 0) {
      return map_io_error(std::make_error_code(std::errc::permission_denied), "FILE_WRITE_FAILED");
    }
    // The rename needs only the folder's write permission: without this check a file this user may
    // not write (another user's, in a shared folder) would be replaced.
    if (::access(target.path.c_str(), W_OK) != 0 && (errno == EACCES || errno == EPERM)) {
      return map_io_error(last_error(), "FILE_WRITE_FAILED");
    }
    plan.mode = st->st_mode & 07777;
    plan.owner = FileOwner{st->st_uid, st->st_gid};
  }
  remove_stale_save_copies(target.path);
  const auto error = replace_file_atomically(plan, body);
  if (!error) return ok_status();
  // The new file could not keep the owner (or a sticky folder forbids the rename): the file is
  // written where it is, so it stays theirs.
  if (error == std::errc::operation_not_permitted && target.existing) {
    return overwrite_in_place(target.path, *target.existing, body);
  }
  return map_io_error(error, "FILE_WRITE_FAILED");
}

bool path_exists(const std::string& path) {
  struct stat st {};
  return !path.empty() && ::stat(path.c_str(), &st) == 0;
}

}  // namespace tessaron
