/*
 * Keeps each user's files as database rows that name randomly named blobs in one flat folder per
 * user; the folders a user sees exist only as rows. An upload writes its blob first, commits the
 * row that names it next, and deletes the replaced blob last, so a committed row does not point at
 * bytes still to be written. A crash between those steps leaves at most unnamed blobs, which the
 * constructor clears at the next start. Listing, search and lookup read the rows, and only opening
 * a file goes to the disk.
 */
#include "service/storage.h"

#include <sqlite3.h>
#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <ctime>
#include <fstream>
#include <iterator>
#include <unordered_set>

#include "lib/atomic_file.h"
#include "lib/write_all.h"
#include "service/secrets.h"

namespace tessaron::service {

namespace fs = std::filesystem;

namespace {

bool folder_exists(sqlite3* db, const std::string& user_id, const std::string& folder) {
  // The root has no row of its own and exists for every user.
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

// What is read and written at once while a file is copied into place.
constexpr std::size_t kCopyPiece = 256 * 1024;

std::error_code copy_range(const ByteRange& bytes, int fd) {
  for (std::uint64_t done = 0; done < bytes.length;) {
    const auto length = static_cast<std::size_t>(std::min<std::uint64_t>(kCopyPiece, bytes.length - done));
    const auto piece = bytes.source->read(bytes.offset + done, length);
    // A short read fails the whole copy, so a truncated blob is not taken for the full upload. A
    // range of 600 KiB is copied as 256, 256 and 88 KiB.
    if (!piece || piece->size() != length) return std::make_error_code(std::errc::io_error);
    if (auto failed = write_all(fd, std::span(reinterpret_cast<const std::uint8_t*>(piece->data()), piece->size()))) {
      return failed;
    }
    done += length;
  }
  return {};
}

StorageRefusal too_deep() {
  return {400, "VALIDATION_ERROR", "Folders nest at most " + std::to_string(kMaxFolderDepth) + " deep"};
}

// The folders up to `folder` that are missing, each made 0700.
std::optional<std::string> make_missing_folders(const fs::path& folder) {
  std::error_code ec;
  if (fs::exists(folder, ec)) return std::nullopt;
  // Parents are made first, since mkdir makes one level. The root is its own parent, which ends
  // the recursion there, and a relative path ends at an empty parent.
  if (const fs::path parent = folder.parent_path(); !parent.empty() && parent != folder) {
    if (auto problem = make_missing_folders(parent)) return problem;
  }
  if (::mkdir(folder.c_str(), 0700) == 0) {
    ::chmod(folder.c_str(), 0700);  // whatever the umask took
    return std::nullopt;
  }
  // Something else may have made it since the exists check. That counts as success here, and
  // prepare_data_folder then checks what is really there.
  if (errno == EEXIST) return std::nullopt;
  return "cannot make the folder " + folder.string() + ": " + std::strerror(errno);
}

// Whoever may write into the folder may swap the database or the stored files under the service.
std::optional<std::string> refuse_shared_folder(const fs::path& folder) {
  struct stat info {};
  if (::stat(folder.c_str(), &info) != 0) return "cannot use the folder " + folder.string() + ": " + std::strerror(errno);
  if (!S_ISDIR(info.st_mode)) return folder.string() + " is not a folder";
  // Only the write bit for others is refused; a folder its group may write to passes.
  if ((info.st_mode & S_IWOTH) == 0) return std::nullopt;
  char mode[16];
  std::snprintf(mode, sizeof mode, "%04o", static_cast<unsigned>(info.st_mode & 07777));
  return "the folder " + folder.string() + " is writable by other users (mode " + mode +
         "); take that away with chmod o-w, or give another folder with --data";
}

}  // namespace

fs::path incoming_folder(const fs::path& data) { return data / "incoming"; }

std::optional<std::string> prepare_data_folder(const fs::path& data) {
  // The data folder comes first, so it is checked before anything is made inside it.
  for (const fs::path& folder : {data, data / "files", incoming_folder(data)}) {
    if (auto problem = make_missing_folders(folder)) return problem;
    if (auto problem = refuse_shared_folder(folder)) return problem;
  }
  return std::nullopt;
}

std::string iso_time(std::int64_t ms) {
  // Whole seconds and the remaining milliseconds are printed separately: 1500 gives
  // "1970-01-01T00:00:01.500Z".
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

// Must run before uploads start: a blob whose row is not committed yet looks just like a leftover
// and would be deleted. Each folder directly under the root is taken as one user's, its name being
// the user id. A root that cannot be read gives an empty loop instead of an exception.
Storage::Storage(Database& db, fs::path root) : db_(db), root_(std::move(root)) {
  std::error_code ec;
  for (const auto& entry : fs::directory_iterator(root_, ec)) {
    if (!entry.is_directory(ec)) continue;
    remove_stale_temp_files(entry.path().string(), ".upload-", ".tmp");
    remove_unnamed_blobs(entry.path());
  }
}

// Bytes whose record never committed (a full disk, a crash, a power cut that rolled it back), or
// that a record named before it was replaced.
void Storage::remove_unnamed_blobs(const fs::path& folder) {
  const auto named = db_.with([&](sqlite3* db) {
    std::unordered_set<std::string> blobs;
    Statement rows(db, "SELECT blob FROM files WHERE user_id = ?1");
    rows.bind(1, folder.filename().string());
    while (rows.step()) blobs.insert(rows.text(0));
    return blobs;
  });
  // Collected first and removed afterwards, because deleting entries during a directory iteration
  // leaves it unspecified what the iterator still reports.
  std::vector<fs::path> unnamed;
  std::error_code ec;
  for (const auto& entry : fs::directory_iterator(folder, ec)) {
    if (entry.path().extension() == ".bin" && entry.is_regular_file(ec) && !named.count(entry.path().filename().string())) {
      unnamed.push_back(entry.path());
    }
  }
  for (const auto& path : unnamed) fs::remove(path, ec);
}

fs::path Storage::user_folder(const UserRecord& user) const { return root_ / user.id; }

// Walks from the wanted folder towards the root and stops at the first one that exists, relying on
// an existing folder having all its parents. With "a" present, "a/b/c" collects "a/b/c" and "a/b".
// Nothing is inserted until the name conflicts and the folder count have been checked for the
// whole chain. Call it inside a transaction, so that the checks still hold when the rows go in.
std::optional<StorageRefusal> Storage::ensure_folders(sqlite3* db, const std::string& user_id,
                                                      const std::string& folder, std::int64_t now) {
  std::vector<std::string> missing;
  for (std::string path = folder; !path.empty(); path = parent_folder(path)) {
    if (folder_exists(db, user_id, path)) break;
    if (file_exists(db, user_id, parent_folder(path), last_segment(path))) {
      return StorageRefusal{409, "CONFLICT", "A file with this name exists"};
    }
    missing.push_back(path);
  }
  if (missing.empty()) return std::nullopt;
  if (auto refused = refuse_over_count(db, user_id, Kept::Folders, static_cast<std::int64_t>(missing.size()))) {
    return refused;
  }
  for (const std::string& path : missing) {
    Statement insert(db, "INSERT INTO folders(user_id, path, parent, name, updated_ms) VALUES(?1,?2,?3,?4,?5)");
    insert.bind(1, user_id).bind(2, path).bind(3, parent_folder(path)).bind(4, last_segment(path)).bind(5, now).run();
  }
  return std::nullopt;
}

// The first letter holds the kind and the rest is the name as it stands: a folder "Trips" gives
// "dTrips".
std::string Storage::page_token(const ListKey& key) { return (key.is_directory ? "d" : "f") + key.name; }

std::optional<Storage::ListKey> Storage::read_page_token(std::string_view token) {
  // A lone letter is refused too, as it would carry no name.
  if (token.size() < 2 || (token[0] != 'd' && token[0] != 'f')) return std::nullopt;
  return ListKey{token[0] == 'd', std::string(token.substr(1))};
}

std::optional<Storage::Page> Storage::list(const UserRecord& user, const std::string& folder, const ListKey& after,
                                           std::size_t count) {
  return db_.read([&](sqlite3* db) -> std::optional<Page> {
    if (!folder_exists(db, user.id, folder)) return std::nullopt;
    Page page;
    // One more than the page, to know whether others follow; only the page is read, from the key on.
    const auto wanted = static_cast<std::int64_t>(count) + 1;
    // Shared by both queries, which is why the folder query selects a constant 0 in the place of
    // the size.
    auto add_rows = [&](Statement& rows, bool is_folder) {
      while (static_cast<std::int64_t>(page.items.size()) < wanted && rows.step()) {
        const std::string name = rows.text(0);
        const std::string path = join_storage_path(folder, name);
        page.items.push_back({name, is_folder ? path + "/" : path, is_folder, rows.integer(1), rows.integer(2)});
      }
    };
    // A key that names a file lies past every folder, so the folders are skipped from then on.
    if (after.is_directory) {
      Statement folders(db,
                        "SELECT name, updated_ms, 0 FROM folders WHERE user_id = ?1 AND parent = ?2 AND name > ?3 "
                        "ORDER BY name LIMIT ?4");
      folders.bind(1, user.id).bind(2, folder).bind(3, after.name).bind(4, wanted);
      add_rows(folders, true);
    }
    if (static_cast<std::int64_t>(page.items.size()) < wanted) {
      Statement files(db,
                      "SELECT name, updated_ms, size FROM files WHERE user_id = ?1 AND folder = ?2 AND name > ?3 "
                      "ORDER BY name LIMIT ?4");
      // After a folder key no file has been listed yet, so the files start from their first; a
      // file key goes on after its own name.
      files.bind(1, user.id).bind(2, folder).bind(3, after.is_directory ? std::string() : after.name);
      // Files fill what the folders left: for a count of 50, 51 rows are wanted, so 20 folders
      // leave room for 31 files.
      files.bind(4, wanted - static_cast<std::int64_t>(page.items.size()));
      add_rows(files, false);
    }
    // The extra row only shows that more follow. It is dropped, so the next page's key is the last
    // item really returned.
    if (page.items.size() > count) {
      page.items.pop_back();
      page.more = true;
    }
    return page;
  });
}

std::vector<StorageItem> Storage::search(const UserRecord& user, std::string_view query, std::size_t limit) {
  return db_.read([&](sqlite3* db) {
    std::vector<StorageItem> items;
    // The match runs inside SQLite over the account's names (at most kMaxFilesPerAccount); lower()
    // folds ASCII letters only, as the editor's search expects.
    Statement files(db,
                    "SELECT folder, name, size, updated_ms FROM files WHERE user_id = ?1 AND instr(lower(name), ?2) > 0 "
                    "ORDER BY folder, name LIMIT ?3");
    // The query is folded by the same ASCII rule as the names. instr compares plain text, so '%'
    // and '_' in a query are not wildcards.
    files.bind(1, user.id).bind(2, ascii_lower(query)).bind(3, static_cast<std::int64_t>(limit));
    while (files.step()) {
      const std::string name = files.text(1);
      items.push_back({name, join_storage_path(files.text(0), name), false, files.integer(3), files.integer(2)});
    }
    return items;
  });
}

StorageResult<StorageItem> Storage::make_folder(const UserRecord& user, const std::string& folder) {
  if (folder.empty()) return StorageRefusal{400, "VALIDATION_ERROR", "Invalid path"};
  if (folder_depth(folder) > kMaxFolderDepth) return too_deep();
  return db_.transaction([&](sqlite3* db) -> StorageResult<StorageItem> {
    const std::int64_t now = now_ms();
    // A folder that already exists is no error: ensure_folders then has nothing to insert and the
    // item is returned as usual.
    if (auto refused = ensure_folders(db, user.id, folder, now)) return *refused;
    return StorageItem{last_segment(folder), folder + "/", true, now, 0};
  });
}

StorageResult<StorageItem> Storage::put(const UserRecord& user, const std::string& folder, const std::string& name,
                                        const ByteRange& bytes) {
  // A longer path could be stored but never named again to read it.
  if (join_storage_path(folder, name).size() > kMaxStoragePathBytes) {
    return StorageRefusal{400, "VALIDATION_ERROR", "Invalid path"};
  }
  if (folder_depth(folder) > kMaxFolderDepth) return too_deep();
  const fs::path dir = user_folder(user);
  std::error_code ec;
  fs::create_directories(dir, ec);
  // A fresh name for each upload leaves the replaced blob untouched until the new row has
  // committed, so a failed upload keeps the old file readable.
  const std::string blob = random_token() + ".bin";
  AtomicWrite plan{dir.string(), ".upload-", ".tmp", (dir / blob).string(), 0600, std::nullopt};
  // The copy runs before the transaction, so a slow upload does not hold the database. If it
  // fails, no row has changed.
  ec = replace_file_atomically(plan, [&bytes](int fd) { return copy_range(bytes, fd); });
  if (ec) return StorageRefusal{500, "INTERNAL", "The file could not be stored"};

  std::optional<std::string> replaced_blob;
  const auto size = static_cast<std::int64_t>(bytes.length);
  auto store_row = [&](sqlite3* db) -> StorageResult<StorageItem> {
    // The counterpart of the check in ensure_folders: together they keep a file and a folder from
    // sharing one path.
    if (folder_exists(db, user.id, join_storage_path(folder, name))) {
      return StorageRefusal{409, "CONFLICT", "A folder with this name exists"};
    }
    Statement old(db, "SELECT blob, size FROM files WHERE user_id = ?1 AND folder = ?2 AND name = ?3");
    old.bind(1, user.id).bind(2, folder).bind(3, name);
    std::int64_t old_size = 0;
    // A replacement leaves the number of files as it was, so the count limit is checked for new
    // names only.
    if (old.step()) {
      replaced_blob = old.text(0);
      old_size = old.integer(1);
    } else if (auto refused = refuse_over_count(db, user.id, Kept::Files)) {
      return *refused;
    }
    const std::int64_t now = now_ms();
    // Only the growth is charged: replacing 10 MB with 12 MB asks for 2 MB, and a smaller file
    // asks for a negative amount.
    auto refused = refuse_over_quota(db, user.id, size - old_size);
    if (!refused) refused = ensure_folders(db, user.id, folder, now);
    if (refused) {
      // The old row stays in force after a refusal. Without this reset the cleanup after the
      // transaction would delete the blob it still names.
      replaced_blob.reset();
      return *refused;
    }
    Statement upsert(db,
                     "INSERT INTO files(user_id, folder, name, size, blob, updated_ms) VALUES(?1,?2,?3,?4,?5,?6) "
                     "ON CONFLICT(user_id, folder, name) DO UPDATE SET size = excluded.size, blob = excluded.blob, "
                     "updated_ms = excluded.updated_ms");
    upsert.bind(1, user.id).bind(2, folder).bind(3, name).bind(4, size).bind(5, blob).bind(6, now).run();
    return StorageItem{name, join_storage_path(folder, name), false, now, size};
  };
  StorageResult<StorageItem> outcome;
  try {
    // Durable, so the replaced bytes are never deleted while a power cut could still bring back the
    // record that names them.
    outcome = db_.transaction(store_row, Database::Commit::Durable);
  } catch (...) {
    // No row names the new blob after a failed transaction, so it goes. Rethrowing also skips the
    // removal of the replaced blob, which is still in use.
    fs::remove(dir / blob, ec);
    throw;
  }
  if (std::holds_alternative<StorageRefusal>(outcome)) fs::remove(dir / blob, ec);
  // Reached with a value only after the commit, when the row names the new blob. A failed removal
  // is ignored, as the constructor collects such blobs at the next start.
  if (replaced_blob) fs::remove(dir / *replaced_blob, ec);
  return outcome;
}

StorageResult<StorageItem> Storage::put(const UserRecord& user, const std::string& folder, const std::string& name,
                                        std::string_view bytes) {
  // The range points at this local source, which is enough because the other put has finished
  // copying when it returns.
  const MemoryBytes source(bytes);
  return put(user, folder, name, ByteRange{&source, 0, bytes.size()});
}

std::optional<OpenFile> Storage::open(const UserRecord& user, const FilePath& path) {
  // A replacing upload may delete the bytes between the lookup and the open: look again once. Once
  // open, the bytes stay readable whatever replaces them.
  for (int attempt = 0; attempt < 2; ++attempt) {
    const auto blob = db_.read([&](sqlite3* db) -> std::optional<std::string> {
      Statement row(db, "SELECT blob FROM files WHERE user_id = ?1 AND folder = ?2 AND name = ?3");
      row.bind(1, user.id).bind(2, path.folder).bind(3, path.name);
      if (!row.step()) return std::nullopt;
      return row.text(0);
    });
    // A missing row is a final answer; the second attempt is only for a row whose blob could not
    // be opened. That attempt reads the row again and so finds the name a replacing upload has
    // committed.
    if (!blob) return std::nullopt;
    if (auto file = OpenFile::open((user_folder(user) / *blob).string())) return file;
  }
  return std::nullopt;
}

StorageUsage Storage::usage(const UserRecord& user) {
  return db_.read([&](sqlite3* db) {
    // The bytes and the count come from the database in one read, while the quota is the one in
    // the user record passed in.
    return StorageUsage{stored_bytes(db, user.id), user.quota_bytes, count_kept(db, user.id, Kept::Files)};
  });
}

}  // namespace tessaron::service
