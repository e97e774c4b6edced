// Whether the web view may composite through OpenGL. Where only a software renderer exists (no usable
// render device, or a display server without direct rendering), GL compositing is emulated on the CPU
// and costs more than drawing without it.
#pragma once

#include <functional>
#include <optional>
#include <string>

namespace tessaron::platform {

enum class Compositing { Default, Never, Always };

struct GraphicsFacts {
  // Environment lookup (name → value when set).
  std::function<std::optional<std::string>(const char*)> env;
  // Folder of the kernel's DRM class ("/sys/class/drm") and of device nodes ("/dev/dri").
  std::string drm_class_dir = "/sys/class/drm";
  std::string dev_dri_dir = "/dev/dri";
  // An X11 display without the direct-rendering extensions renders GL in software whatever the GPU.
  bool x11_without_direct_rendering = false;
};

// TESSARON_HARDWARE_ACCELERATION=always|never forces either choice.
Compositing choose_compositing(const GraphicsFacts& facts);

// True when some render node is driven by a real GPU driver and this user may open it.
bool has_usable_gpu(const std::string& drm_class_dir, const std::string& dev_dri_dir);

}  // namespace tessaron::platform
