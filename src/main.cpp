// Tessaron Slides: one executable, two modes. "--mcp" anywhere after the program path runs the
// stdio bridge for AI apps; otherwise the editor window opens.
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "mcp/stdio_bridge.h"
#include "platform/app_context.h"
#include "platform/application.h"

int main(int argc, char** argv) {
  // The bridge decision comes before anything else exists.
  for (int i = 1; i < argc; ++i)
    if (std::string(argv[i]) == "--mcp") {
      const int code = tessaron::run_stdio_bridge();
      std::fflush(nullptr);
      std::_Exit(code);
    }

  std::vector<std::string> args(argv, argv + argc);
  const auto context = tessaron::platform::build_app_context_on_large_stack();
  return tessaron::platform::run_window_mode(args, context);
}
