// Window mode: the GTK main loop, the window, the setup hook and the page's services.
#pragma once

#include <string>
#include <vector>

#include "platform/app_context.h"

namespace tessaron::platform {

// Runs until the window closes; returns the process exit code.
int run_window_mode(const std::vector<std::string>& args, const AppContext& context);

}  // namespace tessaron::platform
