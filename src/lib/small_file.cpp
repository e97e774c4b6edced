/*
 * Reads and writes files through plain descriptors; a read that breaks off midway drops its bytes,
 * so a caller never gets a partial text.
 */
#include "lib/small_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <span>

#include "lib/write_all.h"

namespace tessaron {

std::optional<std::string> read_small_file(const std::filesystem::path& file) {
  const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return std::nullopt;
  std::string bytes;
  char chunk[16384];
  for (;;) {
    const ssize_t n = ::read(fd, chunk, sizeof chunk);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      ::close(fd);
      return std::nullopt;
    }
    if (n == 0) break;
    bytes.append(chunk, static_cast<std::size_t>(n));
  }
  ::close(fd);
  return bytes;
}

bool write_small_file(const std::filesystem::path& file, std::string_view text, bool append) {
  const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC | (append ? O_APPEND : O_TRUNC), 0644);
  if (fd < 0) return false;
  const auto bytes = std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size());
  const bool written = !write_all(fd, bytes);
  // close stands first so that it runs even after a failed write; its own error counts too, as
  // some file systems report a lost write only there.
  return ::close(fd) == 0 && written;
}

}  // namespace tessaron
