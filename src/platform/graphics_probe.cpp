/*
 * Collects the facts for the compositing choice from two environment variables and the kernel's
 * DRM class folder, stopping at the first render node that qualifies.
 */
#include "platform/graphics_probe.h"

#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <string>
#include <string_view>
#include <system_error>

namespace tessaron::platform {
namespace {

// Kernel drivers that offer a render node without any hardware behind it.
constexpr std::array<std::string_view, 2> kSoftwareDrivers = {"vgem", "vkms"};

}  // namespace

bool has_gpu_render_node(const std::filesystem::path& drm_class_dir, const std::filesystem::path& dev_dri_dir) {
  namespace fs = std::filesystem;
  std::error_code ec;
  fs::directory_iterator it(drm_class_dir, ec);
  if (ec) return false;
  for (const auto& entry : it) {
    const std::string node = entry.path().filename().string();
    // The class folder also lists entries such as "card0"; only the render nodes matter here.
    if (node.rfind("renderD", 0) != 0) continue;
    std::error_code link_error;
    // The link's last component is the driver's name, so a target ending in "drivers/i915" gives
    // "i915". A node without the link is skipped.
    const fs::path driver = fs::read_symlink(entry.path() / "device" / "driver", link_error);
    if (link_error) continue;
    const std::string name = driver.filename().string();
    if (std::find(kSoftwareDrivers.begin(), kSoftwareDrivers.end(), name) != kSoftwareDrivers.end()) continue;
    // Both reading and writing must be permitted; a refused node does not end the search.
    if (::access((dev_dri_dir / node).c_str(), R_OK | W_OK) == 0) return true;
  }
  return false;
}

GraphicsFacts graphics_facts_before_display() {
  const auto env = [](const char* name) -> std::optional<std::string> {
    const char* value = std::getenv(name);
    // An unset variable stays nullopt, while one set to nothing arrives as an empty string.
    return value ? std::optional<std::string>(value) : std::nullopt;
  };
  GraphicsFacts facts;
  facts.forced = env("TESSARON_HARDWARE_ACCELERATION");
  facts.software_gl = env("LIBGL_ALWAYS_SOFTWARE");
  facts.gpu_render_node = has_gpu_render_node();
  return facts;
}

}  // namespace tessaron::platform
