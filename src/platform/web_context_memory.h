#pragma once
// How the editor's one web context holds memory: a document-viewer cache and early memory pressure.

#include <webkit2/webkit2.h>

namespace tessaron::platform {

// The web context for the editor page over `data` (the caller keeps its own reference to `data`).
WebKitWebContext* new_lean_web_context(WebKitWebsiteDataManager* data);

}  // namespace tessaron::platform
