#include "platform/toolkit_gl.h"

#include <array>
#include <atomic>

namespace tessaron::platform {

namespace {

struct Setting {
  const char* name;
  const char* value;
};

// GTK's own GL; WebKit's buffer sharing between processes, which only compositing uses.
constexpr std::array<Setting, 2> kGlOff = {{{"GDK_GL", "disable"}, {"WEBKIT_DISABLE_DMABUF_RENDERER", "1"}}};

// Which of kGlOff this process set, so that only those are taken back for the programs it opens.
std::array<std::atomic<bool>, kGlOff.size()> set_here{};

}  // namespace

void leave_toolkit_gl_off_where_software(const GraphicsFacts& facts) {
  if (choose_compositing(facts) != Compositing::Never) return;
  for (std::size_t i = 0; i < kGlOff.size(); ++i) {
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
