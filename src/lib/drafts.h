// Recovery drafts in the drafts table.
#pragma once

#include <nlohmann/json.hpp>

#include "lib/request.h"
#include "lib/store.h"

namespace tessaron {

inline constexpr size_t kDraftMaxBytes = 8 * 1024 * 1024;
inline constexpr size_t kDraftTitleClusters = 256;

bool is_draft_id(std::string_view id);

Result<nlohmann::json> draft_save(Store& store, const DraftInput& input);
// [{id, title, path, updatedMs}], most recently saved first.
Result<nlohmann::json> draft_list(Store& store);
// The content text, or null.
Result<nlohmann::json> draft_get(Store& store, const std::string& id);
Result<nlohmann::json> draft_delete(Store& store, const std::string& id);

}  // namespace tessaron
