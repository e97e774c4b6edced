// The content-addressed asset store: files named after the SHA-256 of their bytes.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "lib/command_call.h"
#include "lib/command_error.h"

namespace tessaron {

bool is_supported_media(std::string_view ext);
// Trimmed, leading dots removed, lower-cased, "jpeg" -> "jpg"; UNSUPPORTED_FILE otherwise.
Result<std::string> normalize_media_extension(std::string_view ext);
// 32 lower-case hex digits, ".", a normalised media extension.
bool is_asset_name(std::string_view name);
// A valid name that names an existing regular file in the folder.
bool asset_exists(const std::filesystem::path& assets_dir, std::string_view name);

// Blocking. Returns the asset name; an existing asset of the right size is kept as it is.
Result<std::string> store_asset_bytes(const std::filesystem::path& assets_dir, const Bytes& bytes, std::string_view ext,
                                      std::uint64_t limit = 524'288'000);
// Blocking. The stored bytes of a valid asset name.
Result<Bytes> read_asset(const std::filesystem::path& assets_dir, std::string_view name);

// {"dir", "sep"}
nlohmann::json asset_dir_info(const std::filesystem::path& assets_dir);
// The names, in order and with repeats, that are not stored.
nlohmann::json missing_assets(const std::filesystem::path& assets_dir, const std::vector<std::string>& names);

}  // namespace tessaron
