/*
 * Tests for free descriptors by really opening that many on /dev/null and closing them again. All
 * are held at once, since opening them one after another would prove room for only one.
 */
#include "platform/descriptor_headroom.h"

#include <fcntl.h>
#include <unistd.h>

#include <vector>

namespace tessaron::platform {

bool has_descriptor_headroom(int count) {
  std::vector<int> opened;
  opened.reserve(static_cast<std::size_t>(count));
  bool enough = true;
  for (int i = 0; i < count; ++i) {
    const int fd = open("/dev/null", O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
      enough = false;
      break;
    }
    opened.push_back(fd);
  }
  for (int fd : opened) close(fd);
  return enough;
}

}  // namespace tessaron::platform
