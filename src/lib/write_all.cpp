#include "lib/write_all.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>

namespace tessaron {

std::error_code write_all(int fd, std::span<const std::uint8_t> bytes) {
  std::size_t done = 0;
  while (done < bytes.size()) {
    // Linux writes at most about 2 GiB at once.
    const std::size_t chunk = std::min<std::size_t>(bytes.size() - done, std::size_t{1} << 30);
    const ssize_t n = ::write(fd, bytes.data() + done, chunk);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return {errno, std::system_category()};
    if (n == 0) return std::make_error_code(std::errc::io_error);  // no progress: never loop on it
    done += static_cast<std::size_t>(n);
  }
  return {};
}

}  // namespace tessaron
