// Where the updater may fetch from: https anywhere, plain http only from this computer.
#pragma once

#include <string>
#include <string_view>

namespace tessaron {

// https, or http to a loopback host (127.0.0.0/8, [::1], localhost).
bool is_allowed_update_url(std::string_view url);

// SLIDES_UPDATE_MANIFEST_URL when set and valid UTF-8 (unchanged, even when empty), else the
// release channel's manifest for this platform.
std::string manifest_url();

}  // namespace tessaron
