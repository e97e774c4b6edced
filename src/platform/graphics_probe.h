// Looks at the machine for what the compositing choice needs (graphics_policy.h).
#pragma once

#include <filesystem>

namespace tessaron::platform {

// True when some render node in `dev_dri_dir` is driven by a real GPU driver (the kernel's DRM
// class folder names the driver) and this user may open it. Virtual GEM and KMS nodes have no GPU.
bool has_gpu_render_node(const std::filesystem::path& drm_class_dir = "/sys/class/drm",
                         const std::filesystem::path& dev_dri_dir = "/dev/dri");

}  // namespace tessaron::platform
