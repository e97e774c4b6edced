#include "platform/graphics_policy.h"

#include <unistd.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <string_view>
#include <system_error>

namespace tessaron::platform {
namespace {

// Kernel drivers that expose a render node without any hardware behind it.
constexpr std::array<std::string_view, 2> kSoftwareDrivers = {"vgem", "vkms"};

bool is_true_word(const std::string& value) {
  return !value.empty() && value != "0" && value != "false" && value != "no";
}

}  // namespace

bool has_usable_gpu(const std::string& drm_class_dir, const std::string& dev_dri_dir) {
  namespace fs = std::filesystem;
  std::error_code ec;
  fs::directory_iterator it(drm_class_dir, ec);
  if (ec) return false;
  for (const auto& entry : it) {
    const std::string node = entry.path().filename().string();
    if (node.rfind("renderD", 0) != 0) continue;
    const fs::path driver = fs::read_symlink(entry.path() / "device" / "driver", ec);
    if (ec) continue;
    const std::string name = driver.filename().string();
    if (std::find(kSoftwareDrivers.begin(), kSoftwareDrivers.end(), name) != kSoftwareDrivers.end()) continue;
    if (::access((fs::path(dev_dri_dir) / node).c_str(), R_OK | W_OK) == 0) return true;
  }
  return false;
}

Compositing choose_compositing(const GraphicsFacts& facts) {
  if (facts.env) {
    if (auto forced = facts.env("TESSARON_HARDWARE_ACCELERATION")) {
      if (*forced == "always") return Compositing::Always;
      if (*forced == "never") return Compositing::Never;
    }
    if (auto soft = facts.env("LIBGL_ALWAYS_SOFTWARE"); soft && is_true_word(*soft)) return Compositing::Never;
  }
  if (facts.x11_without_direct_rendering) return Compositing::Never;
  return has_usable_gpu(facts.drm_class_dir, facts.dev_dri_dir) ? Compositing::Default : Compositing::Never;
}

}  // namespace tessaron::platform
