// Looks at the machine for what the compositing choice needs (graphics_policy.h).
#pragma once

#include <filesystem>

#include "platform/graphics_policy.h"

namespace tessaron::platform {

// True when some render node in `dev_dri_dir` is driven by a real GPU driver (the kernel's DRM
// class folder names the driver) and this user may open it. Virtual GEM and KMS nodes have no GPU.
bool has_gpu_render_node(const std::filesystem::path& drm_class_dir = "/sys/class/drm",
                         const std::filesystem::path& dev_dri_dir = "/dev/dri");

// What can be known before a display is open: the forced choice, software GL asked for, a GPU render
// node. The display's own fact is left false for the caller to fill in.
GraphicsFacts graphics_facts_before_display();

}  // namespace tessaron::platform
