// GL in the window's process. Where GL runs on the CPU the web view draws without compositing, and
// nothing else here draws through GL. Still, GTK set up GL at start (loading the software GL driver in
// this process and in the web process) and WebKit then tried GTK's GL for its buffer sharing, which
// costs about a tenth of a second of CPU at every start. There both are told to leave GL alone.
#pragma once

#include <gio/gio.h>

#include "platform/graphics_policy.h"

namespace tessaron::platform {

// Before GTK starts: where `facts` say the web view will not composite, sets GDK_GL=disable and
// WEBKIT_DISABLE_DMABUF_RENDERER=1 for this process and the web process, and where there is no GPU
// render node names no render device (WEBKIT_WEB_RENDER_DEVICE_FILE=/dev/null); each unless the user
// set it.
void leave_toolkit_gl_off_where_software(const GraphicsFacts& facts);

// Opens `uri` in the user's default program for it, which gets the user's environment as it was
// before this process changed it.
bool open_uri_externally(const char* uri, GError** error);

}  // namespace tessaron::platform
