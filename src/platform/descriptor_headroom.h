#pragma once

namespace tessaron::platform {

// Whether the process can still open `count` more descriptors. Starting a web process when it cannot
// aborts the whole process inside the toolkit, so a restart waits until this holds.
bool has_descriptor_headroom(int count);

}  // namespace tessaron::platform
