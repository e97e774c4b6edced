/*
 * Opens a SQLite database, creates its schema on first use, and turns SQLite's errors into result
 * values. open_store comes first; callers then take a DbGuard from lock_db and pass it to the meta
 * functions. Those prepare a Statement, bind its parameters and then step or run it, in that
 * order, and the destructor finalizes it on every return. The connection is opened without
 * SQLite's own mutex, so two threads must not use it at once.
 */
#include "lib/store.h"

#include <chrono>

#include <sqlite3.h>

#include "lib/private_folder.h"

namespace tessaron {

Database::~Database() {
  if (db_ != nullptr) sqlite3_close_v2(db_);
}

Result<Statement> Statement::prepare(sqlite3* db, std::string_view sql) {
  sqlite3_stmt* stmt = nullptr;
  if (sqlite3_prepare_v2(db, sql.data(), static_cast<int>(sql.size()), &stmt, nullptr) != SQLITE_OK) {
    return error_from_sqlite(db);
  }
  return Statement(db, stmt);
}

Statement::~Statement() {
  if (stmt_ != nullptr) sqlite3_finalize(stmt_);
}

// SQLITE_TRANSIENT makes SQLite copy the text, so `value` may go away after the call. Parameters
// count from 1, while the column readers count from 0.
Status Statement::bind_text(int index, std::string_view value) {
  if (sqlite3_bind_text64(stmt_, index, value.data(), value.size(), SQLITE_TRANSIENT, SQLITE_UTF8) != SQLITE_OK) {
    return error_from_sqlite(db_);
  }
  return ok_status();
}

Status Statement::bind_int64(int index, std::int64_t value) {
  if (sqlite3_bind_int64(stmt_, index, value) != SQLITE_OK) return error_from_sqlite(db_);
  return ok_status();
}

Status Statement::bind_null(int index) {
  if (sqlite3_bind_null(stmt_, index) != SQLITE_OK) return error_from_sqlite(db_);
  return ok_status();
}

Result<bool> Statement::step() {
  const int rc = sqlite3_step(stmt_);
  if (rc == SQLITE_ROW) return true;
  if (rc == SQLITE_DONE) return false;
  return error_from_sqlite(db_);
}

Status Statement::run() {
  for (;;) {
    auto row = step();
    if (!row) return std::move(row).error();
    if (!row.value()) return ok_status();
  }
}

namespace {
const char* type_name(int type) {
  switch (type) {
    case SQLITE_INTEGER: return "Integer";
    case SQLITE_FLOAT: return "Real";
    case SQLITE_TEXT: return "Text";
    case SQLITE_BLOB: return "Blob";
    default: return "Null";
  }
}

// A NULL in the first column, named value, gives "Invalid column type Null at index: 0, name:
// value".
CommandError column_type_error(sqlite3_stmt* stmt, int index) {
  const char* name = sqlite3_column_name(stmt, index);
  return error_from_sqlite_text(std::string("Invalid column type ") + type_name(sqlite3_column_type(stmt, index)) +
                                " at index: " + std::to_string(index) + ", name: " + (name ? name : ""));
}
}  // namespace

// The type is checked first because sqlite3_column_text would quietly turn a number into text. The
// result is a copy, as SQLite's pointer does not outlast the next step, and the byte count keeps
// any zero bytes inside the text.
Result<std::string> Statement::column_text(int index) {
  if (sqlite3_column_type(stmt_, index) != SQLITE_TEXT) return column_type_error(stmt_, index);
  const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt_, index));
  return std::string(text, static_cast<size_t>(sqlite3_column_bytes(stmt_, index)));
}

Result<std::optional<std::string>> Statement::column_optional_text(int index) {
  if (sqlite3_column_type(stmt_, index) == SQLITE_NULL) return std::optional<std::string>();
  auto text = column_text(index);
  if (!text) return std::move(text).error();
  return std::optional<std::string>(std::move(text).value());
}

Result<std::int64_t> Statement::column_int64(int index) {
  if (sqlite3_column_type(stmt_, index) != SQLITE_INTEGER) return column_type_error(stmt_, index);
  return static_cast<std::int64_t>(sqlite3_column_int64(stmt_, index));
}

namespace {

Status exec_batch(sqlite3* db, const std::string& sql) {
  if (sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr) != SQLITE_OK) return error_from_sqlite(db);
  return ok_status();
}

Status migrate(sqlite3* db) {
  auto stmt = Statement::prepare(db, "PRAGMA user_version");
  if (!stmt) return std::move(stmt).error();
  auto row = stmt->step();
  if (!row) return std::move(row).error();
  std::int64_t version = 0;
  if (row.value()) {
    auto value = stmt->column_int64(0);
    if (!value) return std::move(value).error();
    version = value.value();
  }
  if (version >= 1) return ok_status();
  return exec_batch(db, std::string("BEGIN; ") + kSchemaScript + " PRAGMA user_version = 1; COMMIT;");
}

}  // namespace

Result<std::unique_ptr<Store>> open_store(const std::filesystem::path& file) {
  // The database gives its own mode to the journal files it makes beside it.
  if (auto error = create_private_file_if_missing(file)) return error_from_io(error);
  sqlite3* raw = nullptr;
  const int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_URI | SQLITE_OPEN_NOMUTEX;
  const int rc = sqlite3_open_v2(file.c_str(), &raw, flags, nullptr);
  Database db(raw);  // closes on every early return
  // SQLite usually hands out a handle even when opening fails; the message is read from it here,
  // before `db` closes it.
  if (rc != SQLITE_OK) return error_from_sqlite(raw);
  sqlite3_extended_result_codes(raw, 1);
  // Waits up to 5 s for another connection's lock. Set before the first statements, so that it
  // covers the journal switch and the migration too.
  sqlite3_busy_timeout(raw, 5000);
  if (auto st = exec_batch(raw, "PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL;"); !st) {
    return std::move(st).error();
  }
  if (auto st = migrate(raw); !st) return std::move(st).error();
  return std::make_unique<Store>(std::move(db));
}

Result<DbGuard> lock_db(Store& store) { return store.lock(); }

// A missing key is a success with an empty optional; an error means that SQLite failed or the
// stored value is not text.
Result<std::optional<std::string>> meta_get(DbGuard& db, std::string_view key) {
  auto stmt = Statement::prepare(db->handle(), "SELECT value FROM meta WHERE key = ?1");
  if (!stmt) return std::move(stmt).error();
  if (auto st = stmt->bind_text(1, key); !st) return std::move(st).error();
  auto row = stmt->step();
  if (!row) return std::move(row).error();
  if (!row.value()) return std::optional<std::string>();
  auto value = stmt->column_text(0);
  if (!value) return std::move(value).error();
  return std::optional<std::string>(std::move(value).value());
}

// One statement covers both cases: setting a key to "a" and then to "b" leaves a single row with
// "b".
Status meta_set(DbGuard& db, std::string_view key, std::string_view value) {
  auto stmt = Statement::prepare(
      db->handle(),
      "INSERT INTO meta(key, value) VALUES (?1, ?2) ON CONFLICT(key) DO UPDATE SET value = excluded.value");
  if (!stmt) return std::move(stmt).error();
  if (auto st = stmt->bind_text(1, key); !st) return st;
  if (auto st = stmt->bind_text(2, value); !st) return st;
  return stmt->run();
}

// Deleting a key that does not exist succeeds as well.
Status meta_delete(DbGuard& db, std::string_view key) {
  auto stmt = Statement::prepare(db->handle(), "DELETE FROM meta WHERE key = ?1");
  if (!stmt) return std::move(stmt).error();
  if (auto st = stmt->bind_text(1, key); !st) return st;
  return stmt->run();
}

// Wall-clock time, which can jump when the clock is set, so differences are no reliable durations.
// A clock before 1970 gives 0.
std::int64_t now_ms() {
  const auto since = std::chrono::system_clock::now().time_since_epoch();
  const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(since).count();
  return ms < 0 ? 0 : static_cast<std::int64_t>(ms);
}

}  // namespace tessaron
