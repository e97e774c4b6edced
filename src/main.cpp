// Tessaron Slides: one executable, two modes. "--mcp" anywhere after the program path runs the
// stdio bridge for AI apps; otherwise the editor window opens.
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "lib/mode.h"
#include "mcp/stdio_bridge.h"
#include "platform/app_context.h"
#include "platform/application.h"

int main(int argc, char** argv) {
  const std::vector<std::string> args(argv, argv + argc);
  // The bridge decision comes before any window, framework or runtime object exists.
  if (tessaron::choose_mode(args) == tessaron::RunMode::Bridge) {
    const int code = tessaron::run_stdio_bridge();
    std::fflush(nullptr);
    std::_Exit(code);
  }
  const auto context = tessaron::platform::build_app_context_on_large_stack();
  return tessaron::platform::run_window_mode(args, context);
}
