/*
 * Looks for an exact "--mcp" from index 1 on, so the program path itself is not tested.
 */
#include "lib/mode.h"

namespace tessaron {

RunMode choose_mode(const std::vector<std::string>& args) {
  for (size_t i = 1; i < args.size(); ++i) {
    if (args[i] == "--mcp") return RunMode::Bridge;
  }
  return RunMode::Window;
}

}  // namespace tessaron
