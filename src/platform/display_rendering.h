// Asks the display server whether GL can render on the GPU. Kept apart: Xlib's macros clash with C++ names.
#pragma once

namespace tessaron::platform {

// True on an X display without DRI2 and DRI3 (Xvfb, many remote displays): GL there is a software rasteriser.
bool display_lacks_direct_rendering();

}  // namespace tessaron::platform
