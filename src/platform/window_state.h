// The window's size, position, maximized, visible and full-screen state between runs.
#pragma once

#include <filesystem>
#include <optional>

namespace tessaron::platform {

struct WindowState {
  int width = 0;
  int height = 0;
  std::optional<int> x;
  std::optional<int> y;
  bool maximized = false;
  bool visible = true;
  bool fullscreen = false;
};

// Nothing when the file is absent or unreadable: the configured defaults apply.
std::optional<WindowState> load_window_state(const std::filesystem::path& file);
// Written to a temporary file and renamed, so a crash never leaves half a record.
bool save_window_state(const std::filesystem::path& file, const WindowState& state);

}  // namespace tessaron::platform
