/*
 * Keeps the recent files in one database table and hands them out as JSON. Adding a path inserts
 * or refreshes its row, then deletes the rows beyond the limit, both under one lock. Listing
 * copies the rows out under the lock and looks at the disk afterwards. Paths are stored in the
 * text form of path_text, so they are turned back into bytes before a file is looked up.
 */
#include "lib/recent.h"

#include <sys/stat.h>

#include <vector>

#include "lib/path_text.h"
#include "lib/paths.h"
#include "text/utf8.h"

namespace tessaron {

namespace {

// stat follows links, so a link to a regular file counts. A failed stat, whether the file is gone
// or its folder cannot be read, gives false.
bool is_regular_file(const std::string& path) {
  struct stat st {};
  return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

struct RecentRow {
  std::string path;
  std::string name;
  std::int64_t opened_ms;
};

// Copies the rows so that they outlive the statement and the lock, which both end on return. The
// first failing step or column ends the read with its error; no partial list is returned.
Result<std::vector<RecentRow>> read_rows(Store& store) {
  auto db = lock_db(store);
  if (!db) return std::move(db).error();
  auto stmt = Statement::prepare((*db)->handle(), "SELECT path, name, opened_ms FROM recent_files ORDER BY opened_ms DESC");
  if (!stmt) return std::move(stmt).error();
  std::vector<RecentRow> rows;
  for (;;) {
    auto row = stmt->step();
    if (!row) return std::move(row).error();
    if (!row.value()) break;
    auto path = stmt->column_text(0);
    if (!path) return std::move(path).error();
    auto name = stmt->column_text(1);
    if (!name) return std::move(name).error();
    auto opened = stmt->column_int64(2);
    if (!opened) return std::move(opened).error();
    rows.push_back({std::move(path).value(), std::move(name).value(), opened.value()});
  }
  return rows;
}

}  // namespace

std::string recent_display_name(const std::string& path) {
  const auto name = last_component(path);
  return name ? std::string(*name) : path;
}

Result<nlohmann::json> recent_list(Store& store) {
  auto rows = read_rows(store);
  if (!rows) return std::move(rows).error();
  // The existence tests touch the disk (maybe a slow network share): they run after the lock is released.
  nlohmann::json out = nlohmann::json::array();
  for (auto& row : rows.value()) {
    nlohmann::json entry = nlohmann::json::object();
    // Must come before the move of row.path below, which leaves that string without a usable
    // value.
    const bool exists = is_regular_file(path_from_text(row.path));
    entry["path"] = std::move(row.path);
    entry["name"] = std::move(row.name);
    entry["openedMs"] = row.opened_ms;
    entry["exists"] = exists;
    out.push_back(std::move(entry));
  }
  return out;
}

Result<nlohmann::json> recent_add(Store& store, const std::string& path) {
  auto db = lock_db(store);
  if (!db) return std::move(db).error();
  // The limit counts bytes: 4096 pass, 4097 are refused. Trimming serves only this test; the path
  // is stored with its outer spaces.
  if (path.size() > kRecentPathMaxBytes || trim_unicode_whitespace(path).empty()) {
    return command_error("VALIDATION_ERROR", "Invalid path", 400);
  }
  const std::string name = recent_display_name(path);
  // A path already in the list keeps its single row and gets the new time, which moves it to the
  // front instead of adding a duplicate.
  auto upsert = Statement::prepare((*db)->handle(),
                                   "INSERT INTO recent_files(path, name, opened_ms) VALUES (?1, ?2, ?3)\n"
                                   "         ON CONFLICT(path) DO UPDATE SET name = excluded.name, opened_ms = excluded.opened_ms");
  if (!upsert) return std::move(upsert).error();
  if (auto st = upsert->bind_text(1, path); !st) return std::move(st).error();
  if (auto st = upsert->bind_text(2, name); !st) return std::move(st).error();
  if (auto st = upsert->bind_int64(3, now_ms()); !st) return std::move(st).error();
  if (auto st = upsert->run(); !st) return std::move(st).error();

  // Runs after the upsert so the new row is counted: with 20 rows and a new path there are 21, and
  // the one with the oldest time goes.
  auto trim = Statement::prepare(
      (*db)->handle(),
      "DELETE FROM recent_files WHERE path NOT IN (SELECT path FROM recent_files ORDER BY opened_ms DESC LIMIT ?1)");
  if (!trim) return std::move(trim).error();
  if (auto st = trim->bind_int64(1, kRecentLimit); !st) return std::move(st).error();
  if (auto st = trim->run(); !st) return std::move(st).error();
  return nlohmann::json(nullptr);
}

// The path must match the stored text exactly; when no row has it, the DELETE removes nothing,
// which SQL does not treat as an error.
Result<nlohmann::json> recent_remove(Store& store, const std::string& path) {
  auto db = lock_db(store);
  if (!db) return std::move(db).error();
  auto stmt = Statement::prepare((*db)->handle(), "DELETE FROM recent_files WHERE path = ?1");
  if (!stmt) return std::move(stmt).error();
  if (auto st = stmt->bind_text(1, path); !st) return std::move(st).error();
  if (auto st = stmt->run(); !st) return std::move(st).error();
  return nlohmann::json(nullptr);
}

}  // namespace tessaron
