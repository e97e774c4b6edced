// The service's SQLite database (WAL): one writing connection behind one lock, read-only connections
// beside it (WAL lets them read while it writes), shared by principal, and small statement helpers.
#pragma once

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <list>
#include <memory>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <vector>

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
  // Opens (creating) the file, WAL journal, schema, and `readers` read-only connections.
  static std::unique_ptr<Database> open(const std::filesystem::path& file, std::size_t readers = kReaders);
  ~Database();
  static constexpr std::size_t kReaders = 8;
  // The read connections one principal may hold at once.
  std::size_t reader_share() const { return reader_share_; }

  // Runs f(sqlite3*) under the writing connection's lock.
  template <class F>
  auto with(F&& f) {
    std::lock_guard<std::mutex> lock(mutex_);
    return f(db_);
  }

  // Runs f(sqlite3*) on a free read-only connection, never behind the writer. What it reads is the
  // last commit when its statement starts. The connections are shared by the principal the calling
  // thread works for (working_for()): one holds at most its share of them, and a connection coming
  // free goes to the principals waiting, in turn.
  template <class F>
  auto read(F&& f) {
    Reader reader(*this);
    return f(reader.db);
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

  // A read-only connection held while it lives, for the principal the thread works for.
  struct Reader {
    explicit Reader(Database& owner);
    ~Reader();
    Reader(const Reader&) = delete;
    Reader& operator=(const Reader&) = delete;
    Database& owner;
    std::string principal;
    sqlite3* db = nullptr;
  };
  struct ReaderWait {
    bool past_share = false;  // a read inside a read of the same thread: never stopped by the share
    sqlite3* granted = nullptr;
    std::condition_variable ready;
  };
  // Gives idle connections to waiting principals in turn, each up to its share; under readers_mutex_.
  void hand_out_readers();

  explicit Database(sqlite3* db) : db_(db) {}
  void migrate();
  void exec(const char* sql);
  void exec_quietly(const char* sql);
  sqlite3* db_;
  std::mutex mutex_;
  std::size_t reader_share_ = 1;
  std::mutex readers_mutex_;  // guards what follows
  std::vector<sqlite3*> idle_readers_;
  std::vector<sqlite3*> all_readers_;
  std::unordered_map<std::string, std::size_t> readers_held_;            // by principal key
  std::unordered_map<std::string, std::deque<ReaderWait*>> reader_waits_;  // by principal key
  std::list<std::string> reader_turn_;  // principals waiting for a connection, next first
};

}  // namespace tessaron::service
