/*
 * Boxes a callable on the heap so that GLib's C callback can carry it, runs it once on the default
 * main context and then frees it.
 */
#include "platform/main_thread.h"

#include <glib.h>

namespace tessaron::platform {

void run_on_main(std::function<void()> fn) {
  auto* boxed = new std::function<void()>(std::move(fn));
  g_main_context_invoke_full(
      nullptr, G_PRIORITY_DEFAULT,
      [](gpointer data) -> gboolean {
        (*static_cast<std::function<void()>*>(data))();
        return G_SOURCE_REMOVE;
      },
      boxed, [](gpointer data) { delete static_cast<std::function<void()>*>(data); });
}

}  // namespace tessaron::platform
