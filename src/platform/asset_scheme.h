// asset://localhost/<percent-encoded path>: serves stored assets to the page, by asset name only.
// The stand-in pictures of the page's own origin are answered here too, off the window's thread.
#pragma once

#include <webkit2/webkit2.h>

#include <filesystem>
#include <optional>
#include <string_view>

#include "platform/asset_paths.h"
#include "platform/scheme_response.h"
#include "platform/stand_in_pictures.h"

namespace tessaron::platform {

void serve_asset(WebKitURISchemeRequest* request, const std::filesystem::path& assets_dir);

void serve_stand_in_picture(WebKitURISchemeRequest* request, const StandInPicture& picture);

}  // namespace tessaron::platform
