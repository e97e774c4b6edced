// Folders and files of the data folder that only this user may read: recovery drafts, keys, media.
#pragma once

#include <filesystem>
#include <system_error>

namespace tessaron {

// Creates the folder (and missing parents) with access for this user only; an existing folder is fine.
std::error_code create_private_folder(const std::filesystem::path& folder);

// Takes group and other access away from the folder and the files directly in it that this user
// owns. Links are left alone. Best effort: a file that cannot be changed is skipped.
void make_folder_private(const std::filesystem::path& folder);

// Makes the file empty with access for this user only when it does not exist yet.
std::error_code create_private_file_if_missing(const std::filesystem::path& file);

}  // namespace tessaron
