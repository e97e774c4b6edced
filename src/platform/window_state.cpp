/*
 * Stores the window's state as one JSON object under kLabel and reads it back. An unusable size
 * discards the whole record, while other bad values fall back individually. Both functions spell
 * the same keys, so a renamed key must change in both.
 */
#include "platform/window_state.h"

#include <nlohmann/json.hpp>

#include "lib/small_file.h"

namespace tessaron::platform {

namespace {
constexpr const char* kLabel = "main";
}

std::optional<WindowState> load_window_state(const std::filesystem::path& file) {
  const auto text = read_small_file(file);
  if (!text) return std::nullopt;
  const auto doc = nlohmann::json::parse(*text, nullptr, false);
  if (!doc.is_object() || !doc.contains(kLabel) || !doc[kLabel].is_object()) return std::nullopt;
  const auto& w = doc[kLabel];
  auto integer = [&](const char* key) -> std::optional<int> {
    if (!w.contains(key) || !w[key].is_number_integer()) return std::nullopt;
    const auto v = w[key].get<long long>();
    // Checked as long long before narrowing, so a huge number is refused instead of wrapping into
    // a plausible int.
    if (v < -100000 || v > 100000) return std::nullopt;
    return int(v);
  };
  auto flag = [&](const char* key, bool fallback) {
    return w.contains(key) && w[key].is_boolean() ? w[key].get<bool>() : fallback;
  };
  WindowState s;
  const auto width = integer("width"), height = integer("height");
  if (!width || !height || *width <= 0 || *height <= 0) return std::nullopt;
  s.width = *width;
  s.height = *height;
  s.x = integer("x");
  s.y = integer("y");
  // A position counts only as a pair: x = 40 with no valid y drops both.
  if (!s.x || !s.y) s.x = s.y = std::nullopt;
  s.maximized = flag("maximized", false);
  s.visible = flag("visible", true);
  s.fullscreen = flag("fullscreen", false);
  return s;
}

bool save_window_state(const std::filesystem::path& file, const WindowState& state) {
  nlohmann::json w = {{"width", state.width}, {"height", state.height}, {"maximized", state.maximized},
                      {"visible", state.visible}, {"fullscreen", state.fullscreen}};
  if (state.x && state.y) {
    w["x"] = *state.x;
    w["y"] = *state.y;
  }
  const std::string text = nlohmann::json{{kLabel, w}}.dump(2);
  std::error_code ec;
  // A failure here is not checked, because the write below then fails and reports it.
  std::filesystem::create_directories(file.parent_path(), ec);
  auto tmp = file;
  tmp += ".tmp";
  if (!write_small_file(tmp, text)) return false;
  std::filesystem::rename(tmp, file, ec);
  return !ec;
}

}  // namespace tessaron::platform
