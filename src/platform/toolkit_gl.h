// GTK's own GL. Starting it loads the GL driver in this process and in the web process, which costs
// about a tenth of a second of CPU at every start where GL runs on the CPU. There the web view draws
// without compositing and nothing else here draws through GTK's GL, so GTK is told to leave it off.
#pragma once

#include <gio/gio.h>

#include "platform/graphics_policy.h"

namespace tessaron::platform {

// Before GTK starts: turns GTK's GL off (GDK_GL=disable) where `facts` say the web view will not
// composite, unless the user set GDK_GL themselves.
void leave_toolkit_gl_off_where_software(const GraphicsFacts& facts);

// Opens `uri` in the user's default program for it, which gets the user's environment as it was
// before this process changed GDK_GL.
bool open_uri_externally(const char* uri, GError** error);

}  // namespace tessaron::platform
