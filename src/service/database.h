// The service's SQLite database (WAL): one connection behind one lock, and small statement helpers.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>

struct sqlite3;
struct sqlite3_stmt;

namespace tessaron::service {

struct DatabaseError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

std::int64_t now_ms();

class Statement {
 public:
  Statement(sqlite3* db, std::string_view sql);
  ~Statement();
  Statement(const Statement&) = delete;
  Statement& operator=(const Statement&) = delete;

  Statement& bind(int index, std::string_view text);
  Statement& bind(int index, const std::string& text) { return bind(index, std::string_view(text)); }
  Statement& bind(int index, const char* text) { return bind(index, std::string_view(text)); }
  Statement& bind(int index, std::int64_t value);
  Statement& bind(int index, std::nullopt_t);
  Statement& bind(int index, const std::optional<std::string>& text);
  // True while there is a row; false when done. Throws DatabaseError on failure.
  bool step();
  void run() { while (step()) {} }
  std::string text(int column) const;
  std::optional<std::string> optional_text(int column) const;
  std::int64_t integer(int column) const;

 private:
  sqlite3* db_;
  sqlite3_stmt* stmt_ = nullptr;
};

class Database {
 public:
  // Opens (creating) the file, WAL journal, schema.
  static std::unique_ptr<Database> open(const std::filesystem::path& file);
  ~Database();

  // Runs f(sqlite3*) under the connection's lock.
  template <class F>
  auto with(F&& f) {
    std::lock_guard<std::mutex> lock(mutex_);
    return f(db_);
  }

  // Normal commits may be lost to a power cut (never half-applied); a durable one is on disk when
  // transaction() returns, so what it replaced may be deleted then.
  enum class Commit { Normal, Durable };

  // Runs f(sqlite3*) inside BEGIN IMMEDIATE .. COMMIT, rolled back when f throws.
  template <class F>
  auto transaction(F&& f, Commit commit = Commit::Normal) {
    std::lock_guard<std::mutex> lock(mutex_);
    const SyncLevel sync(*this, commit);
    exec("BEGIN IMMEDIATE");
    try {
      if constexpr (std::is_void_v<decltype(f(db_))>) {
        f(db_);
        exec("COMMIT");
      } else {
        auto result = f(db_);
        exec("COMMIT");
        return result;
      }
    } catch (...) {
      exec_quietly("ROLLBACK");
      throw;
    }
  }

 private:
  // Syncs the log on the commits made while it lives, when asked to.
  class SyncLevel {
   public:
    SyncLevel(Database& db, Commit commit);
    ~SyncLevel();
    SyncLevel(const SyncLevel&) = delete;
    SyncLevel& operator=(const SyncLevel&) = delete;

   private:
    Database& db_;
    bool raised_;
  };

  explicit Database(sqlite3* db) : db_(db) {}
  void migrate();
  void exec(const char* sql);
  void exec_quietly(const char* sql);
  sqlite3* db_;
  std::mutex mutex_;
};

}  // namespace tessaron::service
