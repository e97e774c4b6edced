#include "platform/toolkit_gl.h"

#include <array>
#include <atomic>

namespace tessaron::platform {

namespace {

struct Setting {
  const char* name;
  const char* value;
  bool only_without_gpu_node;
};

constexpr std::array<Setting, 3> kGlOff = {{
    // GTK's own GL.
    {"GDK_GL", "disable", false},
    // WebKit's buffer sharing between processes, which only compositing uses.
    {"WEBKIT_DISABLE_DMABUF_RENDERER", "1", false},
    // The render device handed to the web process. Left to WebKit, it loads the software GL driver
    // into this process at the first page load (some 30-40 ms of CPU, with the window's thread held)
    // only to find no GPU device; where there is none, naming no device says so up front.
    {"WEBKIT_WEB_RENDER_DEVICE_FILE", "/dev/null", true},
}};

// Which of kGlOff this process set, so that only those are taken back for the programs it opens.
std::array<std::atomic<bool>, kGlOff.size()> set_here{};

}  // namespace

void leave_toolkit_gl_off_where_software(const GraphicsFacts& facts) {
  if (choose_compositing(facts) != Compositing::Never) return;
  for (std::size_t i = 0; i < kGlOff.size(); ++i) {
    if (kGlOff[i].only_without_gpu_node && facts.gpu_render_node) continue;
    if (g_getenv(kGlOff[i].name) != nullptr) continue;
    // Set while this process has no other thread reading the environment.
    g_setenv(kGlOff[i].name, kGlOff[i].value, TRUE);
    set_here[i] = true;
  }
}

bool open_uri_externally(const char* uri, GError** error) {
  GAppLaunchContext* context = g_app_launch_context_new();
  for (std::size_t i = 0; i < kGlOff.size(); ++i)
    if (set_here[i]) g_app_launch_context_unsetenv(context, kGlOff[i].name);
  const bool opened = g_app_info_launch_default_for_uri(uri, context, error);
  g_object_unref(context);
  return opened;
}

}  // namespace tessaron::platform
