#include "mcp/stdio_bridge.h"

#include <unistd.h>

#include <cerrno>
#include <iostream>

#include "lib/host.h"

namespace tessaron {

int run_stdio_bridge() {
  if (!resolve_data_dir()) {
    std::cerr << "cannot find the Tessaron Slides data folder" << std::endl;
    return 1;
  }
  // Until the bridge forwards tool calls, it drains its input and ends with it.
  char buffer[65536];
  for (;;) {
    const ssize_t n = ::read(STDIN_FILENO, buffer, sizeof buffer);
    if (n > 0) continue;
    if (n < 0 && errno == EINTR) continue;
    break;
  }
  return 0;
}

}  // namespace tessaron
