/*
 * Looks for the X extensions that direct rendering needs. With no display open yet, or one that is
 * not X11, the answer is false, meaning that no lack was found.
 */
#include "platform/display_rendering.h"

#include <gdk/gdk.h>
#include <gdk/gdkx.h>

namespace tessaron::platform {

bool display_lacks_direct_rendering() {
  GdkDisplay* display = gdk_display_get_default();
  if (display == nullptr || !GDK_IS_X11_DISPLAY(display)) return false;
  Display* x = gdk_x11_display_get_xdisplay(display);
  int opcode = 0, event = 0, error = 0;
  return !XQueryExtension(x, "DRI3", &opcode, &event, &error) && !XQueryExtension(x, "DRI2", &opcode, &event, &error);
}

}  // namespace tessaron::platform
