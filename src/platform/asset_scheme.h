// asset://localhost/<percent-encoded path>: serves stored assets to the page, by asset name only.
#pragma once

#include <webkit2/webkit2.h>

#include <filesystem>
#include <optional>
#include <string_view>

#include "platform/asset_paths.h"
#include "platform/scheme_response.h"

namespace tessaron::platform {

void serve_asset(WebKitURISchemeRequest* request, const std::filesystem::path& assets_dir);

}  // namespace tessaron::platform
