#pragma once

namespace tessaron {
// The "--mcp" mode: returns the process exit code.
int run_stdio_bridge();
}  // namespace tessaron
