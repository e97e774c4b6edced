// The /storage routes: listing, search, usage, folders, upload, download and thumbnails.
#include <algorithm>
#include <mutex>
#include <unordered_map>

#include "service/hidden_characters.h"
#include "service/multipart.h"
#include "service/package_thumbnail.h"
#include "service/service_context.h"

namespace tessaron::service {

namespace {

constexpr std::size_t kPageSize = 200;
// 30 MiB (30 * 1024 * 1024), counted on the file part alone.
constexpr std::size_t kMaxUploadFileBytes = 31'457'280;
// Room for the multipart boundaries and part headers, so a file of exactly the maximum size still
// fits under the route's body limit.
constexpr std::size_t kUploadFormOverhead = 64 * 1024;

ServiceResponse refusal(const StorageRefusal& refused) {
  return error_response(refused.status, refused.code, refused.message);
}

ServiceResponse invalid_path() { return validation_error("Invalid path"); }

// Only the text after the last dot counts, in any ASCII case: "Talk.PPTX" is a presentation,
// "talk.pptx.zip" is not.
bool is_presentation(std::string_view name) {
  const std::size_t dot = name.rfind('.');
  if (dot == std::string_view::npos) return false;
  std::string ext(name.substr(dot + 1));
  for (char& c : ext) c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
  return ext == "pptx" || ext == "ppsx" || ext == "potx" || ext == "pptm";
}

ServiceResponse list(ServiceContext& context, const UserRecord& user, const ServiceRequest& request) {
  const auto folder = parse_folder_path(request.query_value("path").value_or(""));
  if (!folder) return invalid_path();
  // Left at its default, the key starts the listing from the beginning; an empty pageToken is
  // treated like a missing one.
  Storage::ListKey after;
  if (const auto token = request.query_value("pageToken"); token && !token->empty()) {
    auto key = Storage::read_page_token(*token);
    if (!key) return validation_error("Invalid page token");
    after = std::move(*key);
  }
  const auto page = context.storage.list(user, *folder, after, kPageSize);
  if (!page) return error_response(404, "NOT_FOUND", "Folder not found");
  nlohmann::json out = nlohmann::json::object();
  out["items"] = nlohmann::json::array();
  for (const StorageItem& item : page->items) out["items"].push_back(storage_item_json(item));
  out["currentPath"] = *folder;
  out["hasMore"] = page->more;
  if (page->more) {
    // The token holds the directory flag and name of the last item sent, and the next request
    // passes them to Storage::list as the key to go on after. This relies on a page with more set
    // holding at least one item.
    const StorageItem& last = page->items.back();
    out["nextPageToken"] = Storage::page_token({last.is_directory, last.name});
  }
  return json_response(200, out);
}

// Searches an account has running: each reads every name the account keeps, so one account runs only
// a few at once and the database's readers stay free for others.
class RunningSearches {
 public:
  static constexpr int kPerAccount = 2;
  // Counts a search in, or returns false without counting it once two are running. Call end
  // exactly once after each true and not after a false, or the count drifts.
  bool begin(const std::string& account) {
    std::lock_guard<std::mutex> lock(mutex_);
    int& running = running_[account];
    if (running >= kPerAccount) return false;
    ++running;
    return true;
  }
  void end(const std::string& account) {
    std::lock_guard<std::mutex> lock(mutex_);
    // The entry goes when its count reaches zero, so the map holds only accounts with a search
    // running.
    if (--running_[account] <= 0) running_.erase(account);
  }

 private:
  std::mutex mutex_;
  std::unordered_map<std::string, int> running_;
};

ServiceResponse search(ServiceContext& context, const UserRecord& user, const ServiceRequest& request) {
  // Static, so all requests share one count; its own mutex guards it across threads.
  static RunningSearches running;
  // Normalised to NFC so that composed and decomposed spellings of a letter search alike. Text
  // that can't be normalised becomes empty and gets the empty result below, not an error.
  const std::string query = to_nfc(request.query_value("q").value_or("")).value_or("");
  nlohmann::json out = {{"items", nlohmann::json::array()}, {"currentPath", ""}, {"hasMore", false}};
  // Answered before begin, so a query with nothing to search takes no slot.
  if (query.empty() || query.size() > kMaxStoragePathBytes) return json_response(200, out);
  if (!running.begin(user.id)) {
    ServiceResponse busy = error_response(429, "TOO_MANY_REQUESTS", "Too many searches at once; try again soon");
    busy.headers.emplace_back("Retry-After", "1");
    return busy;
  }
  try {
    // Results stop at kPageSize, and hasMore stays false, since a search hands out no page token.
    for (const auto& item : context.storage.search(user, query, kPageSize)) out["items"].push_back(storage_item_json(item));
  } catch (...) {
    // Without this release a throw would leave the slot taken for good; after two of them the
    // account would get 429 for every later search.
    running.end(user.id);
    throw;
  }
  running.end(user.id);
  return json_response(200, out);
}

ServiceResponse info(ServiceContext& context, const UserRecord& user) {
  const StorageUsage usage = context.storage.usage(user);
  return json_response(200, {{"usedBytes", usage.used_bytes}, {"quotaBytes", usage.quota_bytes}, {"fileCount", usage.files}});
}

ServiceResponse make_folder(ServiceContext& context, const UserRecord& user, const ServiceRequest& request) {
  auto body = json_object_body(request);
  if (auto* refused = std::get_if<ServiceResponse>(&body)) return *refused;
  const auto path = string_member(std::get<nlohmann::json>(body), "path");
  const auto folder = path ? parse_folder_path(*path) : std::nullopt;
  // An empty path names no folder to create, so it is refused here although list accepts it.
  if (!folder || folder->empty()) return invalid_path();
  auto outcome = context.storage.make_folder(user, *folder);
  if (auto* refused = std::get_if<StorageRefusal>(&outcome)) return refusal(*refused);
  return json_response(200, storage_item_json(std::get<StorageItem>(outcome)));
}

ServiceResponse upload(ServiceContext& context, const UserRecord& user, const ServiceRequest& request) {
  const auto folder = parse_folder_path(request.query_value("path").value_or(""));
  if (!folder) return validation_error("Invalid folder");
  const MemoryBytes in_memory(request.body);
  // The body is either in a file or in memory, and the rest of the method reads both through
  // ByteSource. The cast gives the two branches a common type, so the reference binds to the
  // existing object.
  const ByteSource& body = request.body_file ? static_cast<const ByteSource&>(*request.body_file) : in_memory;
  const auto file = multipart_file(request.header("content-type").value_or(""), body, "file");
  if (!file) return validation_error("Expected a multipart form with a file part");
  const auto name = storage_name(file->file_name);
  if (!name) return validation_error("Invalid file name");
  // The route's limit covers the whole form including its overhead, so a file slightly over the
  // maximum can get this far and is refused here.
  if (file->length > kMaxUploadFileBytes) {
    return error_response(413, "CLOUD_FILE_TOO_LARGE", "The file is too large to save to the cloud");
  }
  // The range points into body and copies nothing here, so body and in_memory must stay alive
  // until put returns.
  auto outcome = context.storage.put(user, *folder, *name, ByteRange{&body, file->offset, file->length});
  if (auto* refused = std::get_if<StorageRefusal>(&outcome)) return refusal(*refused);
  return json_response(200, storage_item_json(std::get<StorageItem>(outcome)));
}

// A stored file as the answer, read from disk as it goes out.
ServiceResponse file_response(OpenFile file, std::string content_type) {
  ServiceResponse out;
  out.content_type = std::move(content_type);
  out.file = std::make_shared<OpenFile>(std::move(file));
  // Should a browser open the stored file as a page, this policy keeps it from running scripts or
  // loading anything.
  out.headers.emplace_back("Content-Security-Policy", "default-src 'none'; sandbox");
  return out;
}

ServiceResponse download(ServiceContext& context, const UserRecord& user, const ServiceRequest& request) {
  const auto path = parse_file_path(request.query_value("path").value_or(""));
  if (!path) return invalid_path();
  auto file = context.storage.open(user, *path);
  if (!file) return error_response(404, "NOT_FOUND", "File not found");
  return file_response(std::move(*file), "application/octet-stream");
}

// A picture is its own thumbnail and goes out whole from disk; a presentation gives up the picture
// kept inside its package; any other file has none.
ServiceResponse thumbnail(ServiceContext& context, const UserRecord& user, const ServiceRequest& request) {
  const auto path = parse_file_path(request.query_value("path").value_or(""));
  if (!path) return invalid_path();
  auto file = context.storage.open(user, *path);
  if (!file) return error_response(404, "NOT_FOUND", "File not found");
  if (auto type = picture_content_type(path->name); type && !is_presentation(path->name)) {
    return file_response(std::move(*file), *type);
  }
  if (!is_presentation(path->name)) return error_response(404, "NO_THUMBNAIL", "This file has no preview image");
  // A request without a hold_memory hook has no budget to ask, so every amount is granted.
  const HoldMemory hold = [&request](std::size_t bytes) { return !request.hold_memory || request.hold_memory(bytes); };
  ThumbnailRead read = package_thumbnail(*file, hold);
  // Checked before the missing picture: a memory shortage is temporary and must answer busy, not a
  // 404 that says there is no preview.
  if (read.no_memory) return busy_response("The server is busy; try again soon");
  if (!read.picture) return error_response(404, "NO_THUMBNAIL", "This file has no preview image");
  ServiceResponse out = bytes_response(std::move(read.picture->bytes), read.picture->content_type);
  out.headers.emplace_back("Content-Security-Policy", "default-src 'none'; sandbox");
  return out;
}

}  // namespace

// The handlers keep a reference to the context, so it must outlive the router. Each one is wrapped
// in signed_in, which supplies the user whose storage is read or changed.
void add_storage_routes(Router& router, ServiceContext& context) {
  auto& c = context;
  router.add("GET", "/storage/list", signed_in(c, [&c](const UserRecord& u, const ServiceRequest& r) { return list(c, u, r); }), 0);
  router.add("GET", "/storage/search", signed_in(c, [&c](const UserRecord& u, const ServiceRequest& r) { return search(c, u, r); }), 0);
  router.add("GET", "/storage/info", signed_in(c, [&c](const UserRecord& u, const ServiceRequest&) { return info(c, u); }), 0);
  router.add("GET", "/storage/download", signed_in(c, [&c](const UserRecord& u, const ServiceRequest& r) { return download(c, u, r); }), 0);
  router.add("GET", "/storage/thumbnail", signed_in(c, [&c](const UserRecord& u, const ServiceRequest& r) { return thumbnail(c, u, r); }), 0);
  router.add("POST", "/storage/mkdir", signed_in(c, [&c](const UserRecord& u, const ServiceRequest& r) { return make_folder(c, u, r); }), 16 * 1024);
  // The limit comes to 31,522,816 bytes. BodyPlace::File goes with the body_file branch in upload,
  // which reads such a large body without holding it in memory.
  router.add("POST", "/storage/upload", signed_in(c, [&c](const UserRecord& u, const ServiceRequest& r) { return upload(c, u, r); }),
             kMaxUploadFileBytes + kUploadFormOverhead, RouteCost::Quick, BodyPlace::File);
}

}  // namespace tessaron::service
