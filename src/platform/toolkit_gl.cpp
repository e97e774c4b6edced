#include "platform/toolkit_gl.h"

#include <atomic>

namespace tessaron::platform {

namespace {

constexpr const char* kToolkitGl = "GDK_GL";
std::atomic<bool> turned_off{false};

}  // namespace

void leave_toolkit_gl_off_where_software(const GraphicsFacts& facts) {
  if (choose_compositing(facts) != Compositing::Never) return;
  if (g_getenv(kToolkitGl) != nullptr) return;
  // Set while this process has no other thread reading the environment.
  g_setenv(kToolkitGl, "disable", TRUE);
  turned_off = true;
}

bool open_uri_externally(const char* uri, GError** error) {
  GAppLaunchContext* context = g_app_launch_context_new();
  if (turned_off) g_app_launch_context_unsetenv(context, kToolkitGl);
  const bool opened = g_app_info_launch_default_for_uri(uri, context, error);
  g_object_unref(context);
  return opened;
}

}  // namespace tessaron::platform
