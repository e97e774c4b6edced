// The local store slides.db: one connection, its schema and the helpers every store command uses.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "lib/command_error.h"
#include "lib/guarded.h"

struct sqlite3;
struct sqlite3_stmt;

namespace tessaron {

inline constexpr const char* kSchemaScript =
    "CREATE TABLE meta (key TEXT PRIMARY KEY, value TEXT NOT NULL);\n"
    "CREATE TABLE recent_files (\n"
    "  path TEXT PRIMARY KEY,\n"
    "  name TEXT NOT NULL,\n"
    "  opened_ms INTEGER NOT NULL\n"
    ");\n"
    "CREATE TABLE drafts (\n"
    "  id TEXT PRIMARY KEY,\n"
    "  title TEXT NOT NULL,\n"
    "  path TEXT,\n"
    "  content TEXT NOT NULL,\n"
    "  updated_ms INTEGER NOT NULL\n"
    ");";

// Owns the sqlite3 connection.
class Database {
 public:
  explicit Database(sqlite3* db) : db_(db) {}
  Database(Database&& other) noexcept : db_(std::exchange(other.db_, nullptr)) {}
  Database& operator=(Database&&) = delete;
  ~Database();
  sqlite3* handle() const { return db_; }

 private:
  sqlite3* db_;
};

// One prepared statement with positional parameters; every failure is the database's text.
class Statement {
 public:
  static Result<Statement> prepare(sqlite3* db, std::string_view sql);
  Statement(Statement&& other) noexcept : db_(other.db_), stmt_(std::exchange(other.stmt_, nullptr)) {}
  Statement& operator=(Statement&&) = delete;
  ~Statement();

  Status bind_text(int index, std::string_view value);
  Status bind_int64(int index, std::int64_t value);
  Status bind_null(int index);
  // true: a row is ready; false: done.
  Result<bool> step();
  // Runs to completion (statements that return no rows).
  Status run();
  Result<std::string> column_text(int index);
  Result<std::optional<std::string>> column_optional_text(int index);
  Result<std::int64_t> column_int64(int index);

 private:
  Statement(sqlite3* db, sqlite3_stmt* stmt) : db_(db), stmt_(stmt) {}
  sqlite3* db_;
  sqlite3_stmt* stmt_;
};

using Store = Guarded<Database>;
using DbGuard = Store::Guard;

// Opens or creates the file, sets the journal pragmas and migrates the schema to version 1.
Result<std::unique_ptr<Store>> open_store(const std::filesystem::path& file);

Result<DbGuard> lock_db(Store& store);
Result<std::optional<std::string>> meta_get(DbGuard& db, std::string_view key);
Status meta_set(DbGuard& db, std::string_view key, std::string_view value);
Status meta_delete(DbGuard& db, std::string_view key);

// Milliseconds since the epoch, truncated; 0 for a clock before 1970.
std::int64_t now_ms();

}  // namespace tessaron
