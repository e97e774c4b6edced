// The recent-file list in recent_files.
#pragma once

#include <string>

#include <nlohmann/json.hpp>

#include "lib/store.h"

namespace tessaron {

inline constexpr std::int64_t kRecentLimit = 20;
inline constexpr size_t kRecentPathMaxBytes = 4096;

// [{path, name, openedMs, exists}], newest first.
Result<nlohmann::json> recent_list(Store& store);
Result<nlohmann::json> recent_add(Store& store, const std::string& path);
Result<nlohmann::json> recent_remove(Store& store, const std::string& path);

// The display name of a recent path: its last component, or the whole text when it has none.
std::string recent_display_name(const std::string& path);

}  // namespace tessaron
