// The cloud storage commands: upload a presentation, download one, fetch a thumbnail, copy a
// picture or video into the local asset store.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "lib/call_streams.h"
#include "lib/command_call.h"
#include "lib/command_error.h"
#include "lib/store.h"
#include "remote/service_client.h"

namespace tessaron {

inline constexpr std::uint64_t kCloudUploadLimit = 31'457'280;
// The refusal of an upload body over kCloudUploadLimit.
CommandError cloud_upload_too_large();

// 1 to 1,024 bytes, no "..", not beginning with ".".
Status validate_storage_path(std::string_view path);
bool has_path_separator(std::string_view text);
// Every byte but ASCII letters and digits as "%XX".
std::string encode_storage_path(std::string_view path);
// 1 to 200 bytes, no separator, extension "pptx" in any case.
Status validate_upload_name(std::string_view name);
// 0 to 300 bytes, no "..".
Status validate_upload_folder(std::string_view folder);
// The meta key of one version of a storage file; distinct for distinct (path, updated) pairs.
std::string cloud_asset_key(std::string_view path, std::string_view updated);

// The body may still be arriving: the upload sends what has come and waits for the rest.
Result<nlohmann::json> cloud_upload(ServiceClient& client, AppHandle* app, const IncomingBody& body, std::string_view name,
                                    std::string_view folder);
// Hands the file to `into` as it arrives and ends it after a whole success. A failure after the
// stream has begun is still the result: the caller breaks the stream off.
Status cloud_download(ServiceClient& client, AppHandle* app, std::string_view path, ReplyStream& into);
Result<Bytes> cloud_download(ServiceClient& client, AppHandle* app, std::string_view path);
Result<Bytes> cloud_thumbnail(ServiceClient& client, std::string_view path);
Result<nlohmann::json> cloud_fetch_asset(ServiceClient& client, AppHandle* app, Store& db,
                                         const std::filesystem::path& assets_dir, std::string_view path,
                                         std::string_view updated);

}  // namespace tessaron
