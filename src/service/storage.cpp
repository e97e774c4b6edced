#include "service/storage.h"

#include <sqlite3.h>

#include <algorithm>
#include <ctime>
#include <fstream>
#include <iterator>

#include "lib/atomic_file.h"
#include "service/secrets.h"

namespace tessaron::service {

namespace fs = std::filesystem;

namespace {

bool folder_exists(sqlite3* db, const std::string& user_id, const std::string& folder) {
  if (folder.empty()) return true;
  Statement row(db, "SELECT 1 FROM folders WHERE user_id = ?1 AND path = ?2");
  row.bind(1, user_id).bind(2, folder);
  return row.step();
}

bool file_exists(sqlite3* db, const std::string& user_id, const std::string& folder, const std::string& name) {
  Statement row(db, "SELECT 1 FROM files WHERE user_id = ?1 AND folder = ?2 AND name = ?3");
  row.bind(1, user_id).bind(2, folder).bind(3, name);
  return row.step();
}

std::string ascii_lower(std::string_view text) {
  std::string out(text);
  for (char& c : out) c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
  return out;
}

// One sized read: a stored file may be hundreds of MiB, and growing a string byte by byte took longer
// than sending it.
std::optional<std::string> read_whole_file(const fs::path& file) {
  std::ifstream in(file, std::ios::binary | std::ios::ate);
  if (!in) return std::nullopt;
  const std::streamoff size = in.tellg();
  if (size < 0) return std::nullopt;
  std::string bytes(static_cast<std::size_t>(size), '\0');
  in.seekg(0);
  if (!in.read(bytes.data(), size)) return std::nullopt;
  return bytes;
}

}  // namespace

std::string iso_time(std::int64_t ms) {
  const std::time_t seconds = static_cast<std::time_t>(ms / 1000);
  std::tm utc{};
  gmtime_r(&seconds, &utc);
  char text[64];
  std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:%02d.%03dZ", utc.tm_year + 1900, utc.tm_mon + 1,
                utc.tm_mday, utc.tm_hour, utc.tm_min, utc.tm_sec, static_cast<int>(ms % 1000));
  return text;
}

nlohmann::json storage_item_json(const StorageItem& item) {
  nlohmann::json out = nlohmann::json::object();
  out["name"] = item.name;
  out["path"] = item.path;
  out["isDirectory"] = item.is_directory;
  out["updated"] = iso_time(item.updated_ms);
  out["size"] = item.size;
  return out;
}

Storage::Storage(Database& db, fs::path root) : db_(db), root_(std::move(root)) {
  // Uploads cut short by a crash leave their temporary files behind.
  std::error_code ec;
  for (const auto& entry : fs::directory_iterator(root_, ec)) {
    if (entry.is_directory(ec)) remove_stale_temp_files(entry.path().string(), ".upload-", ".tmp");
  }
}

fs::path Storage::user_folder(const UserRecord& user) const { return root_ / user.id; }

bool Storage::ensure_folders(sqlite3* db, const std::string& user_id, const std::string& folder, std::int64_t now) {
  for (std::string path = folder; !path.empty(); path = parent_folder(path)) {
    if (folder_exists(db, user_id, path)) break;
    if (file_exists(db, user_id, parent_folder(path), last_segment(path))) return false;
  }
  for (std::string path = folder; !path.empty(); path = parent_folder(path)) {
    if (folder_exists(db, user_id, path)) break;
    Statement insert(db, "INSERT INTO folders(user_id, path, parent, name, updated_ms) VALUES(?1,?2,?3,?4,?5)");
    insert.bind(1, user_id).bind(2, path).bind(3, parent_folder(path)).bind(4, last_segment(path)).bind(5, now).run();
  }
  return true;
}

std::optional<std::vector<StorageItem>> Storage::list(const UserRecord& user, const std::string& folder) {
  return db_.with([&](sqlite3* db) -> std::optional<std::vector<StorageItem>> {
    if (!folder_exists(db, user.id, folder)) return std::nullopt;
    std::vector<StorageItem> items;
    Statement folders(db, "SELECT path, name, updated_ms FROM folders WHERE user_id = ?1 AND parent = ?2 ORDER BY name");
    folders.bind(1, user.id).bind(2, folder);
    while (folders.step()) items.push_back({folders.text(1), folders.text(0) + "/", true, folders.integer(2), 0});
    Statement files(db, "SELECT name, size, updated_ms FROM files WHERE user_id = ?1 AND folder = ?2 ORDER BY name");
    files.bind(1, user.id).bind(2, folder);
    while (files.step()) {
      items.push_back({files.text(0), join_storage_path(folder, files.text(0)), false, files.integer(2), files.integer(1)});
    }
    return items;
  });
}

std::vector<StorageItem> Storage::search(const UserRecord& user, std::string_view query, std::size_t limit) {
  const std::string needle = ascii_lower(query);
  return db_.with([&](sqlite3* db) {
    std::vector<StorageItem> items;
    Statement files(db, "SELECT folder, name, size, updated_ms FROM files WHERE user_id = ?1 ORDER BY folder, name");
    files.bind(1, user.id);
    while (files.step() && items.size() < limit) {
      const std::string name = files.text(1);
      if (ascii_lower(name).find(needle) == std::string::npos) continue;
      items.push_back({name, join_storage_path(files.text(0), name), false, files.integer(3), files.integer(2)});
    }
    return items;
  });
}

StorageResult<StorageItem> Storage::make_folder(const UserRecord& user, const std::string& folder) {
  if (folder.empty()) return StorageRefusal{400, "VALIDATION_ERROR", "Invalid path"};
  return db_.transaction([&](sqlite3* db) -> StorageResult<StorageItem> {
    const std::int64_t now = now_ms();
    if (!ensure_folders(db, user.id, folder, now)) return StorageRefusal{409, "CONFLICT", "A file with this name exists"};
    return StorageItem{last_segment(folder), folder + "/", true, now, 0};
  });
}

StorageResult<StorageItem> Storage::put(const UserRecord& user, const std::string& folder, const std::string& name,
                                        std::string_view bytes) {
  const fs::path dir = user_folder(user);
  std::error_code ec;
  fs::create_directories(dir, ec);
  const std::string blob = random_token() + ".bin";
  AtomicWrite plan{dir.string(), ".upload-", ".tmp", (dir / blob).string(), 0600, std::nullopt};
  ec = replace_file_atomically(plan, std::span(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()));
  if (ec) return StorageRefusal{500, "INTERNAL", "The file could not be stored"};

  std::optional<std::string> replaced_blob;
  const auto size = static_cast<std::int64_t>(bytes.size());
  auto outcome = db_.transaction([&](sqlite3* db) -> StorageResult<StorageItem> {
    if (folder_exists(db, user.id, join_storage_path(folder, name))) {
      return StorageRefusal{409, "CONFLICT", "A folder with this name exists"};
    }
    Statement old(db, "SELECT blob, size FROM files WHERE user_id = ?1 AND folder = ?2 AND name = ?3");
    old.bind(1, user.id).bind(2, folder).bind(3, name);
    std::int64_t old_size = 0;
    if (old.step()) {
      replaced_blob = old.text(0);
      old_size = old.integer(1);
    }
    Statement used(db, "SELECT coalesce(sum(size), 0) FROM files WHERE user_id = ?1");
    used.bind(1, user.id).step();
    if (used.integer(0) - old_size + size > user.quota_bytes) {
      replaced_blob.reset();
      return StorageRefusal{413, "STORAGE_QUOTA_EXCEEDED", "Your storage is full"};
    }
    const std::int64_t now = now_ms();
    if (!ensure_folders(db, user.id, folder, now)) {
      replaced_blob.reset();
      return StorageRefusal{409, "CONFLICT", "A file with this name exists"};
    }
    Statement upsert(db,
                     "INSERT INTO files(user_id, folder, name, size, blob, updated_ms) VALUES(?1,?2,?3,?4,?5,?6) "
                     "ON CONFLICT(user_id, folder, name) DO UPDATE SET size = excluded.size, blob = excluded.blob, "
                     "updated_ms = excluded.updated_ms");
    upsert.bind(1, user.id).bind(2, folder).bind(3, name).bind(4, size).bind(5, blob).bind(6, now).run();
    return StorageItem{name, join_storage_path(folder, name), false, now, size};
  });
  if (std::holds_alternative<StorageRefusal>(outcome)) fs::remove(dir / blob, ec);
  if (replaced_blob) fs::remove(dir / *replaced_blob, ec);
  return outcome;
}

std::optional<std::string> Storage::read(const UserRecord& user, const FilePath& path) {
  // A replacing upload may delete the bytes between the lookup and the open: look again once.
  for (int attempt = 0; attempt < 2; ++attempt) {
    const auto blob = db_.with([&](sqlite3* db) -> std::optional<std::string> {
      Statement row(db, "SELECT blob FROM files WHERE user_id = ?1 AND folder = ?2 AND name = ?3");
      row.bind(1, user.id).bind(2, path.folder).bind(3, path.name);
      if (!row.step()) return std::nullopt;
      return row.text(0);
    });
    if (!blob) return std::nullopt;
    if (auto bytes = read_whole_file(user_folder(user) / *blob)) return bytes;
  }
  return std::nullopt;
}

StorageUsage Storage::usage(const UserRecord& user) {
  return db_.with([&](sqlite3* db) {
    Statement row(db, "SELECT coalesce(sum(size), 0), count(*) FROM files WHERE user_id = ?1");
    row.bind(1, user.id).step();
    return StorageUsage{row.integer(0), user.quota_bytes, row.integer(1)};
  });
}

}  // namespace tessaron::service
