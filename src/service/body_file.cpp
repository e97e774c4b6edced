/*
 * Keeps a request body in a uniquely named temporary file: create() opens it, append() fills it,
 * read() returns windows of it and discard() removes it. The open descriptor marks the body as
 * usable.
 */
#include "service/body_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

#include "lib/atomic_file.h"
#include "service/open_file.h"

namespace tessaron::service {

namespace {

constexpr const char* kPrefix = ".body-";
constexpr const char* kSuffix = ".tmp";

}  // namespace

// O_EXCL guarantees a new file; only a name already taken is worth another try.
std::shared_ptr<BodyFile> BodyFile::create(const std::filesystem::path& folder) {
  for (int attempt = 0; attempt < 16; ++attempt) {
    std::filesystem::path path = folder / (kPrefix + random_hex12() + kSuffix);
    const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd >= 0) return std::shared_ptr<BodyFile>(new BodyFile(fd, std::move(path)));
    if (errno != EEXIST) return nullptr;
  }
  return nullptr;
}

BodyFile::~BodyFile() { discard(); }

bool BodyFile::append(const char* data, std::size_t size) {
  if (fd_ < 0 || failed_) return false;
  while (size > 0) {
    const ssize_t n = ::write(fd_, data, size);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      // Stays set, so a body with a gap cannot grow further.
      failed_ = true;
      return false;
    }
    data += n;
    size -= static_cast<std::size_t>(n);
    size_ += static_cast<std::uint64_t>(n);
  }
  return true;
}

void BodyFile::discard() {
  if (fd_ < 0) return;
  ::unlink(path_.c_str());
  ::close(fd_);
  // Makes a second discard, such as the destructor's, do nothing.
  fd_ = -1;
}

std::optional<std::string> BodyFile::read(std::uint64_t offset, std::size_t length) const {
  if (fd_ < 0) return std::nullopt;
  if (offset >= size_) return std::string();
  // Clamps to what was written: with 100 bytes, offset 90 and length 20 give 10.
  length = static_cast<std::size_t>(std::min<std::uint64_t>(length, size_ - offset));
  return read_exactly_at(fd_, offset, length);
}

void remove_left_over_bodies(const std::filesystem::path& folder) {
  remove_stale_temp_files(folder.string(), kPrefix, kSuffix);
}

}  // namespace tessaron::service
