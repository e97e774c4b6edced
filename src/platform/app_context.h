// What the window needs before it exists: the fixed configuration and the embedded page, checked once.
#pragma once

#include <cstddef>
#include <string>

namespace tessaron::platform {

struct AppContext {
  std::string content_security_policy;
  std::size_t page_files = 0;
};

// Throws when the embedded page is missing or damaged.
AppContext build_app_context();

// Builds the context on a thread with an 8 MiB stack; exits the process with 101 on failure.
AppContext build_app_context_on_large_stack();

}  // namespace tessaron::platform
