// Whether the web view may composite through OpenGL. Where GL only runs on the CPU (no GPU render
// node, a display server without direct rendering, or software GL asked for), WebKit's compositing
// emulates the GPU there and costs far more than drawing without it.
#pragma once

#include <optional>
#include <string>

namespace tessaron::platform {

enum class Compositing { Default, Never, Always };

// What the machine has, gathered by the probes in graphics_probe.h.
struct GraphicsFacts {
  // TESSARON_HARDWARE_ACCELERATION: "always" or "never" forces the choice; anything else is ignored.
  std::optional<std::string> forced;
  // LIBGL_ALWAYS_SOFTWARE, read as the GL library reads it.
  std::optional<std::string> software_gl;
  // An X display without the direct-rendering extensions renders GL in software whatever the GPU.
  bool display_without_direct_rendering = false;
  // Some render node is driven by a real GPU driver and this user may open it.
  bool gpu_render_node = false;
};

Compositing choose_compositing(const GraphicsFacts& facts);

}  // namespace tessaron::platform
