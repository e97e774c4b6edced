// Each user's stored files: records in the database, bytes on disk under names the service makes
// (never under the user's path), a per-user quota.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include <nlohmann/json.hpp>

#include "service/account_quota.h"
#include "service/accounts.h"
#include "service/byte_source.h"
#include "service/database.h"
#include "service/open_file.h"
#include "service/storage_paths.h"

namespace tessaron::service {

struct StorageItem {
  std::string name;
  std::string path;  // a folder's ends with "/"
  bool is_directory = false;
  std::int64_t updated_ms = 0;
  std::int64_t size = 0;
};

// {"name","path","isDirectory","updated","size"}; "updated" as ISO 8601 UTC with milliseconds.
nlohmann::json storage_item_json(const StorageItem& item);
std::string iso_time(std::int64_t ms);

template <class T>
using StorageResult = std::variant<T, StorageRefusal>;

struct StorageUsage {
  std::int64_t used_bytes = 0;
  std::int64_t quota_bytes = 0;
  std::int64_t files = 0;
};

// Where large request bodies are written as they arrive: beside the stored files, on their volume.
std::filesystem::path incoming_folder(const std::filesystem::path& data);

// Makes the data folder, its "files" folder and the incoming folder where they are missing (0700), and leaves the mode
// of one that exists: a team may share it through its group. The reason not to start, when there
// is one.
std::optional<std::string> prepare_data_folder(const std::filesystem::path& data);

class Storage {
 public:
  // Removes what a crash or a full disk left behind: temporary files and bytes no record names.
  Storage(Database& db, std::filesystem::path root);

  // Where a listing page ends: the kind and name of its last item. Listings go on from a key rather
  // than skip a count, so a late page costs no more than the first.
  struct ListKey {
    bool is_directory = true;
    std::string name;  // empty: before every item
  };
  // The key as the opaque page token, and back; none for a token this service never gave.
  static std::string page_token(const ListKey& key);
  static std::optional<ListKey> read_page_token(std::string_view token);

  // Up to `count` items after `after`, folders first, then files, each by name (byte order); `more`
  // when others follow. None when the folder does not exist.
  struct Page {
    std::vector<StorageItem> items;
    bool more = false;
  };
  std::optional<Page> list(const UserRecord& user, const std::string& folder, const ListKey& after, std::size_t count);
  // Files whose name holds the query (ASCII letters without case), across every folder, at most `limit`.
  std::vector<StorageItem> search(const UserRecord& user, std::string_view query, std::size_t limit);
  // Makes the folder and the ones above it, at most kMaxFolderDepth deep.
  StorageResult<StorageItem> make_folder(const UserRecord& user, const std::string& folder);
  // Stores the bytes under folder/name, replacing a file of that name whole; makes the folders. The
  // bytes are copied into place a piece at a time, so a large upload never sits in memory whole.
  StorageResult<StorageItem> put(const UserRecord& user, const std::string& folder, const std::string& name,
                                 const ByteRange& bytes);
  StorageResult<StorageItem> put(const UserRecord& user, const std::string& folder, const std::string& name,
                                 std::string_view bytes);
  // The stored file, open for reading; none when there is no such file.
  std::optional<OpenFile> open(const UserRecord& user, const FilePath& path);
  StorageUsage usage(const UserRecord& user);

 private:
  std::filesystem::path user_folder(const UserRecord& user) const;
  // Refused when a file holds the name of one of the folders to make, or when they are too many.
  std::optional<StorageRefusal> ensure_folders(sqlite3* db, const std::string& user_id, const std::string& folder,
                                               std::int64_t now);
  void remove_unnamed_blobs(const std::filesystem::path& user_folder);

  Database& db_;
  std::filesystem::path root_;
};

}  // namespace tessaron::service
