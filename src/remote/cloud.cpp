/*
 * Moves presentations, thumbnails and media between the service's storage routes and the editor or
 * the local asset folder. A command validates its path or name, percent-encodes the path into a
 * route, and sends it through send_in_session, which calls the given lambda with a token.
 * Downloads share storage_get and differ in the stream they pass: the caller's, a collector in
 * memory or an asset file. Upload, download and asset fetch run their result through
 * expire_on_failure, so an error can end the session; thumbnails do not.
 */
#include "remote/cloud.h"

#include "lib/assets.h"
#include "lib/paths.h"
#include "remote/api_paths.h"
#include "remote/service_errors.h"

namespace tessaron {

namespace {

constexpr long kUploadTimeoutMs = 180'000;
constexpr long kDownloadTimeoutMs = 170'000;
constexpr long kThumbnailTimeoutMs = 30'000;
// A thumbnail is a small picture, held whole on its way to the page.
constexpr std::uint64_t kThumbnailLimit = 16ull << 20;
constexpr const char* kPresentationType = "application/vnd.openxmlformats-officedocument.presentationml.presentation";

bool is_success(long status) { return status >= 200 && status <= 299; }

CommandError body_broke_off() { return command_error("NETWORK_ERROR", "The file did not arrive whole from the editor", 0); }

CommandError not_allowed() { return command_error("PATH_NOT_ALLOWED", "This request is not allowed", 400); }

// A storage reply: a success's bytes went to the caller's stream; any other status gives its JSON.
struct StorageReply {
  std::uint16_t status = 0;
  nlohmann::json value;
};

// One attempt with one token. The HTTP client begins `into` only on a success status, so after a
// 401 the stream is still untouched and a further attempt can use it.
Result<StorageReply> storage_get_once(ServiceClient& client, const std::optional<std::string>& token, std::string_view route,
                                      long timeout_ms, std::uint64_t limit, ReplyStream& into) {
  // A missing token gives the same 401 as a refusal by the service, without a request being sent.
  if (!token) return StorageReply{401, nullptr};
  auto url = service_url(client, route);
  if (!url) return std::move(url).error();
  HttpRequest request;
  request.url = std::move(url).value();
  request.headers = {"Authorization: Bearer " + *token};
  request.timeout_ms = timeout_ms;
  request.max_body = limit;
  HttpReply reply = client.http->perform(request, into);
  if (reply.status == 0) return map_transport_error(reply.failure.value_or(TransportFailure{false, "no reply"}));
  const auto status = static_cast<std::uint16_t>(reply.status);
  // The status is judged before the flags, so an error reply whose text was cut at the limit still
  // reports its own status, such as 401, and not FILE_TOO_LARGE.
  if (!is_success(reply.status)) return StorageReply{status, reply_json(reply)};
  // From here the status is a success but the body may have stopped early. Our own reasons for
  // stopping come first, so a transport failure set by the same stop does not hide them.
  if (reply.too_large) return command_error("FILE_TOO_LARGE", "The file is too large", 413);
  if (reply.reader_gone) return command_error("NETWORK_ERROR", "The editor stopped reading the file", 0);
  if (reply.failure) return map_transport_error(*reply.failure);
  return StorageReply{status, nullptr};
}

// A storage file of at most `limit` bytes handed on to `into` as it arrives; the stream is ended only
// after a whole success.
Status storage_get(ServiceClient& client, std::string_view route, long timeout_ms, std::uint64_t limit, ReplyStream& into) {
  if (!check_api_path("GET", route)) return not_allowed();
  auto reply = send_in_session(client, [&](const std::optional<std::string>& token, bool) {
    return storage_get_once(client, token, route, timeout_ms, limit, into);
  });
  if (!reply) return std::move(reply).error();
  if (!is_success(reply.value().status)) return error_from_response(reply.value().status, reply.value().value);
  if (!into.end()) return command_error("NETWORK_ERROR", "The editor stopped reading the file", 0);
  return ok_status();
}


Result<ServiceReply> upload_storage_file(ServiceClient& client, const std::optional<std::string>& token,
                                         std::string_view route, std::string_view name, const IncomingBody& bytes) {
  if (!token) return ServiceReply{401, nullptr};
  auto url = service_url(client, route);
  if (!url) return std::move(url).error();
  HttpRequest request;
  request.method = "POST";
  request.url = std::move(url).value();
  request.headers = {"Authorization: Bearer " + *token};
  // The request only points at `bytes`, which therefore has to outlive perform; that call blocks
  // until the exchange is over.
  request.multipart = MultipartFile{"file", std::string(name), kPresentationType, &bytes};
  request.timeout_ms = kUploadTimeoutMs;
  request.max_body = kSmallReplyLimit;
  const HttpReply reply = client.http->perform(request);
  // No status has two possible causes: the page's body broke off, or the connection failed. The
  // body is asked first, so that the message names the side that failed.
  if (reply.status == 0) {
    if (!bytes.wait_complete()) return body_broke_off();
    return map_transport_error(reply.failure.value_or(TransportFailure{false, "no reply"}));
  }
  return ServiceReply{static_cast<std::uint16_t>(reply.status), reply_json(reply)};
}

Result<nlohmann::json> upload_with_refresh(ServiceClient& client, std::string_view route, std::string_view name,
                                           const IncomingBody& body) {
  if (!check_api_path("POST", route)) return not_allowed();
  if (body.size() > kCloudUploadLimit) return cloud_upload_too_large();
  auto reply = send_in_session(client, [&](const std::optional<std::string>& token, bool again) -> Result<ServiceReply> {
    // The service may refuse before the page has sent everything; the body is kept whole to send again.
    if (again && !body.wait_complete()) return body_broke_off();
    return upload_storage_file(client, token, route, name, body);
  });
  if (!reply) return std::move(reply).error();
  if (!is_success(reply.value().status)) return error_from_response(reply.value().status, reply.value().body);
  return std::move(reply.value().body);
}

// Passes the result through unchanged; a failure is first shown to expire_session_on_error, which
// needs the error before the caller moves it on.
template <class T>
Result<T> expire_on_failure(ServiceClient& client, AppHandle* app, Result<T> result) {
  if (!result) expire_session_on_error(client, app, result.error());
  return result;
}

}  // namespace

CommandError cloud_upload_too_large() {
  return command_error("CLOUD_FILE_TOO_LARGE", "The file is too large to save to the cloud", 413);
}

Status validate_storage_path(std::string_view path) {
  // The empty test has to stand before front(), which is undefined on an empty view. The ".." test
  // matches anywhere, so "a/../b" and "v1..2.pptx" are both refused.
  if (path.empty() || path.size() > 1024 || path.find("..") != std::string_view::npos || path.front() == '.') {
    return command_error("VALIDATION_ERROR", "Invalid path", 400);
  }
  return ok_status();
}

bool has_path_separator(std::string_view text) { return text.find_first_of("/\\") != std::string_view::npos; }

// Slashes are escaped too, so "a b/c" becomes "a%20b%2Fc" and the whole path stays one query
// value.
std::string encode_storage_path(std::string_view path) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string out;
  out.reserve(path.size() * 3);
  for (char c : path) {
    // Unsigned, because a byte such as 0xC3 could be negative as char and would then index outside
    // kHex; here it gives "%C3".
    const auto byte = static_cast<unsigned char>(c);
    if ((byte >= 'a' && byte <= 'z') || (byte >= 'A' && byte <= 'Z') || (byte >= '0' && byte <= '9')) {
      out.push_back(c);
    } else {
      out.push_back('%');
      out.push_back(kHex[byte >> 4]);
      out.push_back(kHex[byte & 15]);
    }
  }
  return out;
}

Status validate_upload_name(std::string_view name) {
  // lower_extension gives an optional, and an empty one differs from "pptx", so a name without an
  // extension is refused as well.
  if (name.empty() || name.size() > 200 || has_path_separator(name) || lower_extension(name) != "pptx") {
    return command_error("VALIDATION_ERROR", "Invalid file name", 400);
  }
  return ok_status();
}

Status validate_upload_folder(std::string_view folder) {
  if (folder.size() > 300 || folder.find("..") != std::string_view::npos) {
    return command_error("VALIDATION_ERROR", "Invalid folder", 400);
  }
  return ok_status();
}

// Path "a:b" with stamp "c" gives "cloud_asset:3:a:b:c", while path "a" with stamp "b:c" gives
// "cloud_asset:1:a:b:c"; without the length both would end in the same "a:b:c".
std::string cloud_asset_key(std::string_view path, std::string_view updated) {
  // The path's length goes first: time stamps and paths both hold ":", so a plain join is ambiguous.
  return "cloud_asset:" + std::to_string(path.size()) + ":" + std::string(path) + ":" + std::string(updated);
}

Result<nlohmann::json> cloud_upload(ServiceClient& client, AppHandle* app, const IncomingBody& body, std::string_view name,
                                    std::string_view folder) {
  if (auto valid = validate_upload_name(name); !valid) return std::move(valid).error();
  if (auto valid = validate_upload_folder(folder); !valid) return std::move(valid).error();
  const std::string route = "/storage/upload?path=" + encode_storage_path(folder);
  return expire_on_failure(client, app, upload_with_refresh(client, route, name, body));
}

Status cloud_download(ServiceClient& client, AppHandle* app, std::string_view path, ReplyStream& into) {
  if (auto valid = validate_storage_path(path); !valid) return std::move(valid).error();
  const auto ext = lower_extension(path);
  if (!ext || !(*ext == "pptx" || *ext == "ppsx" || *ext == "potx" || *ext == "pptm")) {
    return command_error("UNSUPPORTED_FILE", "This file type cannot be opened", 400);
  }
  const std::string route = "/storage/download?path=" + encode_storage_path(path);
  return expire_on_failure(client, app, storage_get(client, route, kDownloadTimeoutMs, client.max_download, into));
}

Result<Bytes> cloud_download(ServiceClient& client, AppHandle* app, std::string_view path) {
  BytesCollector collected;
  if (auto got = cloud_download(client, app, path, collected); !got) return std::move(got).error();
  return collected.take();
}

Result<Bytes> cloud_thumbnail(ServiceClient& client, std::string_view path) {
  if (auto valid = validate_storage_path(path); !valid) return std::move(valid).error();
  BytesCollector collected;
  const std::string route = "/storage/thumbnail?path=" + encode_storage_path(path);
  if (auto got = storage_get(client, route, kThumbnailTimeoutMs, kThumbnailLimit, collected); !got) return std::move(got).error();
  return collected.take();
}

Result<nlohmann::json> cloud_fetch_asset(ServiceClient& client, AppHandle* app, Store& db,
                                         const std::filesystem::path& assets_dir, std::string_view path,
                                         std::string_view updated) {
  if (auto valid = validate_storage_path(path); !valid) return std::move(valid).error();
  auto ext = normalize_media_extension(lower_extension(path).value_or(""));
  if (!ext) return std::move(ext).error();
  const std::string key = cloud_asset_key(path, updated);
  {
    // The block releases the database before the download, which may take up to 170 seconds.
    auto locked = lock_db(db);
    if (!locked) return std::move(locked).error();
    auto cached = meta_get(locked.value(), key);
    if (!cached) return std::move(cached).error();
    // A remembered name counts only while its file still exists; otherwise the file is fetched
    // again and the key set anew.
    if (cached.value() && asset_exists(assets_dir, *cached.value())) return nlohmann::json(*cached.value());
  }
  // Straight to the asset folder as it arrives: a picture or video is never held whole in memory.
  AssetFileWriter file(assets_dir, client.max_download);
  const std::string route = "/storage/download?path=" + encode_storage_path(path);
  auto got = expire_on_failure(client, app, storage_get(client, route, kDownloadTimeoutMs, client.max_download, file));
  // A failed write to the asset file reaches storage_get as a reader that stopped, so the file's
  // own failure, when there is one, is the truer cause and goes first.
  if (!got) return file.failure() ? *file.failure() : std::move(got).error();
  auto name = file.commit(ext.value());
  if (!name) return std::move(name).error();
  auto locked = lock_db(db);
  if (!locked) return std::move(locked).error();
  // The key is set only after commit has given a name, so a download that broke off leaves no key
  // behind.
  if (auto stored = meta_set(locked.value(), key, name.value()); !stored) return std::move(stored).error();
  return nlohmann::json(std::move(name).value());
}

}  // namespace tessaron
