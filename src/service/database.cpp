/*
 * Opens the SQLite database with one writing connection and a pool of read-only ones, and wraps
 * prepared statements so that failures to prepare or step throw DatabaseError. Opening goes in a
 * fixed order: the writer, the schema, the migration, then the readers. A Reader borrows a pooled
 * connection for its lifetime, and both its ends call hand_out_readers, which shares connections
 * among principals in turn. The queues, counts and idle list behind this are guarded by
 * readers_mutex_.
 */
#include "service/database.h"

#include <sqlite3.h>

#include <algorithm>
#include <chrono>

#include "service/principal.h"

namespace tessaron::service {

namespace {

// Runs on every open, but IF NOT EXISTS leaves existing tables as they are. A column added to a
// table here therefore also needs a step in migrate(), and an index on such a column must be made
// there, after the column exists.
const char* kSchema = R"sql(
CREATE TABLE IF NOT EXISTS users(
  id TEXT PRIMARY KEY, email TEXT NOT NULL UNIQUE, name TEXT, password_hash TEXT NOT NULL,
  quota_bytes INTEGER NOT NULL, created_ms INTEGER NOT NULL);
CREATE TABLE IF NOT EXISTS sessions(
  id TEXT PRIMARY KEY, user_id TEXT NOT NULL, created_ms INTEGER NOT NULL, ended INTEGER NOT NULL DEFAULT 0);
CREATE TABLE IF NOT EXISTS refresh_tokens(
  digest TEXT PRIMARY KEY, session_id TEXT NOT NULL, expires_ms INTEGER NOT NULL, used INTEGER NOT NULL DEFAULT 0);
CREATE TABLE IF NOT EXISTS access_tokens(
  digest TEXT PRIMARY KEY, session_id TEXT NOT NULL, expires_ms INTEGER NOT NULL);
CREATE INDEX IF NOT EXISTS sessions_by_user ON sessions(user_id);
CREATE INDEX IF NOT EXISTS refresh_tokens_by_session ON refresh_tokens(session_id, expires_ms);
CREATE INDEX IF NOT EXISTS refresh_tokens_by_expiry ON refresh_tokens(expires_ms);
CREATE INDEX IF NOT EXISTS access_tokens_by_session ON access_tokens(session_id, expires_ms);
CREATE INDEX IF NOT EXISTS access_tokens_by_expiry ON access_tokens(expires_ms);
CREATE TABLE IF NOT EXISTS desktop_codes(
  digest TEXT PRIMARY KEY, user_id TEXT NOT NULL, challenge TEXT NOT NULL, state TEXT NOT NULL,
  redirect_uri TEXT NOT NULL, created_ms INTEGER NOT NULL, used INTEGER NOT NULL DEFAULT 0);
CREATE INDEX IF NOT EXISTS desktop_codes_by_age ON desktop_codes(created_ms);
CREATE INDEX IF NOT EXISTS desktop_codes_by_user ON desktop_codes(user_id, created_ms);
CREATE TABLE IF NOT EXISTS folders(
  user_id TEXT NOT NULL, path TEXT NOT NULL, parent TEXT NOT NULL, name TEXT NOT NULL,
  updated_ms INTEGER NOT NULL, PRIMARY KEY(user_id, path));
CREATE TABLE IF NOT EXISTS files(
  user_id TEXT NOT NULL, folder TEXT NOT NULL, name TEXT NOT NULL, size INTEGER NOT NULL,
  blob TEXT NOT NULL, updated_ms INTEGER NOT NULL, PRIMARY KEY(user_id, folder, name));
CREATE TABLE IF NOT EXISTS web_decks(
  id TEXT PRIMARY KEY, user_id TEXT NOT NULL, title TEXT NOT NULL, status TEXT NOT NULL,
  slide_count INTEGER NOT NULL, content TEXT, created_ms INTEGER NOT NULL, updated_ms INTEGER NOT NULL,
  stored_bytes INTEGER NOT NULL DEFAULT 0);
CREATE INDEX IF NOT EXISTS web_decks_by_user ON web_decks(user_id, updated_ms);
CREATE TABLE IF NOT EXISTS ai_accounts(
  user_id TEXT PRIMARY KEY, remaining INTEGER NOT NULL, max_slides INTEGER,
  free_deck_trial INTEGER NOT NULL DEFAULT 0);
CREATE TABLE IF NOT EXISTS ai_jobs(
  deck_id TEXT PRIMARY KEY, user_id TEXT NOT NULL, request TEXT NOT NULL, title TEXT NOT NULL,
  cost INTEGER NOT NULL, state TEXT NOT NULL, polls INTEGER NOT NULL DEFAULT 0, fail INTEGER NOT NULL DEFAULT 0,
  created_ms INTEGER NOT NULL);
CREATE INDEX IF NOT EXISTS ai_jobs_by_user ON ai_jobs(user_id, state);
CREATE TABLE IF NOT EXISTS ai_organizations(id TEXT PRIMARY KEY, name TEXT NOT NULL);
CREATE TABLE IF NOT EXISTS ai_organization_members(
  organization_id TEXT NOT NULL, user_id TEXT NOT NULL, PRIMARY KEY(organization_id, user_id));
CREATE TABLE IF NOT EXISTS ai_company_templates(
  id TEXT PRIMARY KEY, owner_user_id TEXT, organization_id TEXT, name TEXT NOT NULL, corporate TEXT NOT NULL,
  info TEXT NOT NULL, locked INTEGER NOT NULL DEFAULT 0, created_ms INTEGER NOT NULL,
  stored_bytes INTEGER NOT NULL DEFAULT 0);
CREATE INDEX IF NOT EXISTS ai_company_templates_by_owner ON ai_company_templates(owner_user_id);
PRAGMA user_version = 1;
)sql";

// Databases made before records counted toward the quota: their sizes, worked out once.
const char* kStoredBytesColumns[][3] = {
    {"web_decks", "stored_bytes",
     "UPDATE web_decks SET stored_bytes = length(CAST(title AS BLOB)) + coalesce(length(CAST(content AS BLOB)), 0) + "
     "coalesce((SELECT length(CAST(request AS BLOB)) FROM ai_jobs WHERE deck_id = web_decks.id), 0)"},
    {"ai_company_templates", "stored_bytes",
     "UPDATE ai_company_templates SET stored_bytes = length(CAST(name AS BLOB)) + length(CAST(corporate AS BLOB)) + "
     "length(CAST(info AS BLOB))"},
};

// Column 1 of table_info is the column's name. The table name is joined into the SQL, so pass only
// fixed names.
bool has_column(sqlite3* db, const std::string& table, const std::string& column) {
  Statement info(db, "PRAGMA table_info(" + table + ")");
  while (info.step()) {
    if (info.text(1) == column) return true;
  }
  return false;
}

}  // namespace

// Wall-clock time, so stored times still compare after a restart; it can jump when the system
// clock is set.
std::int64_t now_ms() {
  return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch())
      .count();
}

// When preparing fails, SQLite leaves the statement null, so throwing here, which skips the
// destructor, leaks nothing.
Statement::Statement(sqlite3* db, std::string_view sql) : db_(db) {
  if (sqlite3_prepare_v2(db, sql.data(), static_cast<int>(sql.size()), &stmt_, nullptr) != SQLITE_OK) {
    throw DatabaseError(sqlite3_errmsg(db));
  }
}

Statement::~Statement() { sqlite3_finalize(stmt_); }

Statement& Statement::bind(int index, std::string_view text) {
  // SQLITE_TRANSIENT makes SQLite copy the text, so the caller's string may go away before step().
  // Parameter indexes start at 1.
  sqlite3_bind_text(stmt_, index, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
  return *this;
}
Statement& Statement::bind(int index, std::int64_t value) {
  sqlite3_bind_int64(stmt_, index, value);
  return *this;
}
Statement& Statement::bind(int index, std::nullopt_t) {
  sqlite3_bind_null(stmt_, index);
  return *this;
}
Statement& Statement::bind(int index, const std::optional<std::string>& text) {
  return text ? bind(index, std::string_view(*text)) : bind(index, std::nullopt);
}

// True with a row to read, false at the end; anything else throws, including a database still busy
// after the timeout.
bool Statement::step() {
  const int rc = sqlite3_step(stmt_);
  if (rc == SQLITE_ROW) return true;
  if (rc == SQLITE_DONE) return false;
  throw DatabaseError(sqlite3_errmsg(db_));
}

// Text must be fetched before its byte count, because fetching may convert the value. Columns
// count from 0, and NULL reads as an empty string; optional_text tells the two apart.
std::string Statement::text(int column) const {
  const auto* data = reinterpret_cast<const char*>(sqlite3_column_text(stmt_, column));
  return data ? std::string(data, static_cast<std::size_t>(sqlite3_column_bytes(stmt_, column))) : std::string();
}

std::optional<std::string> Statement::optional_text(int column) const {
  if (sqlite3_column_type(stmt_, column) == SQLITE_NULL) return std::nullopt;
  return text(column);
}

std::int64_t Statement::integer(int column) const { return sqlite3_column_int64(stmt_, column); }

namespace {

// NOMUTEX turns off SQLite's own locking on the connection, so only one thread may use it at a
// time.
sqlite3* open_connection(const std::filesystem::path& file, int flags) {
  sqlite3* db = nullptr;
  if (sqlite3_open_v2(file.c_str(), &db, flags | SQLITE_OPEN_NOMUTEX, nullptr) != SQLITE_OK) {
    std::string message = db ? sqlite3_errmsg(db) : "out of memory";
    // A failed open can still return a handle, which must be closed once its message has been
    // copied.
    sqlite3_close(db);
    throw DatabaseError(message);
  }
  sqlite3_busy_timeout(db, 10000);  // another process (--add-user) may write meanwhile
  return db;
}

}  // namespace

// The readers come last because a read-only connection can neither create the file nor change its
// tables. WAL lets them read while the writer writes.
std::unique_ptr<Database> Database::open(const std::filesystem::path& file, std::size_t readers) {
  std::unique_ptr<Database> out(new Database(open_connection(file, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE)));
  out->exec("PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL; PRAGMA foreign_keys = ON;");
  out->exec(kSchema);
  out->migrate();
  // At least one reader is opened even for 0. The share set below is then 4 for 8 readers, 2 for 5
  // and 1 for 1.
  readers = std::max<std::size_t>(1, readers);
  for (std::size_t i = 0; i < readers; ++i) {
    sqlite3* reader = open_connection(file, SQLITE_OPEN_READONLY);
    out->all_readers_.push_back(reader);
    out->idle_readers_.push_back(reader);
  }
  // Half of them: one principal's slow reads always leave the rest to the others.
  out->reader_share_ = std::max<std::size_t>(1, readers / 2);
  return out;
}

namespace {
// Read connections the calling thread holds: a read inside a read must not wait for its own share.
thread_local std::size_t readers_of_this_thread = 0;
}  // namespace

// Queues a ReaderWait that lives on this stack frame; the queued pointer stays valid because the
// constructor does not return until a connection is granted.
Database::Reader::Reader(Database& owner_) : owner(owner_), principal(working_for().key) {
  ReaderWait wait;
  wait.past_share = readers_of_this_thread > 0;
  std::unique_lock<std::mutex> lock(owner.readers_mutex_);
  auto& waits = owner.reader_waits_[principal];
  // A principal stands in the turn list once, and only while it has waits queued; hand_out_readers
  // counts on that when it takes the front wait.
  if (waits.empty()) owner.reader_turn_.push_back(principal);
  // A read inside a read goes first: it holds a connection already, and no share can stop it.
  if (wait.past_share) {
    waits.push_front(&wait);
  } else {
    waits.push_back(&wait);
  }
  owner.hand_out_readers();
  // The grant may already have been made by the call above; the condition then holds at once and
  // the thread does not sleep.
  wait.ready.wait(lock, [&] { return wait.granted != nullptr; });
  db = wait.granted;
  ++readers_of_this_thread;
}

// Must run on the thread that made the Reader, since the count of held connections is per thread.
Database::Reader::~Reader() {
  --readers_of_this_thread;
  std::lock_guard<std::mutex> lock(owner.readers_mutex_);
  owner.idle_readers_.push_back(db);
  const auto held = owner.readers_held_.find(principal);
  // Dropping entries at zero keeps the map from growing with every principal ever seen.
  if (held != owner.readers_held_.end() && --held->second == 0) owner.readers_held_.erase(held);
  owner.hand_out_readers();
}

// Call with readers_mutex_ held. Each pass gives one connection to the first principal in turn
// that is below its share. With 4 readers and a share of 2, a principal asking for 3 gets 2 and
// its third waits, though others can still take the idle ones.
void Database::hand_out_readers() {
  while (!idle_readers_.empty()) {
    bool granted = false;
    for (auto turn = reader_turn_.begin(); turn != reader_turn_.end(); ++turn) {
      // Copied, because erasing the turn entry destroys the string and the key is needed again
      // afterwards.
      const std::string key = *turn;
      auto waits = reader_waits_.find(key);
      std::size_t& held = readers_held_[key];
      ReaderWait* next = waits->second.front();
      // Looking at the front wait is enough: nested reads are pushed to the front, so one is found
      // even when its principal is at its share.
      if (held >= reader_share_ && !next->past_share) continue;
      waits->second.pop_front();
      ++held;
      next->granted = idle_readers_.back();
      idle_readers_.pop_back();
      // Served: to the back of the turn, or out of it when nothing more waits.
      reader_turn_.erase(turn);
      if (waits->second.empty()) {
        reader_waits_.erase(waits);
      } else {
        reader_turn_.push_back(key);
      }
      // Notify while the mutex is held: the waiter cannot leave its constructor and destroy this
      // ReaderWait until the lock is released.
      next->ready.notify_one();
      granted = true;
      // The erase ended the iterator's life, so the scan starts over from the front.
      break;
    }
    // Connections may still be idle here, but every waiting principal is at its share; without
    // this return the loop would spin.
    if (!granted) return;
  }
}

void Database::migrate() {
  for (const auto& [table, column, fill] : kStoredBytesColumns) {
    if (has_column(db_, table, column)) continue;
    // Column and sizes commit together. Otherwise a stop between them would leave zeros that
    // has_column hides from the next run.
    transaction([&](sqlite3* db) {
      Statement(db, std::string("ALTER TABLE ") + table + " ADD COLUMN " + column + " INTEGER NOT NULL DEFAULT 0").run();
      // Casting to BLOB counts bytes, not characters: a four-letter ASCII title, no content and a
      // 100-byte job request give 104.
      Statement(db, fill).run();
    });
  }
  // The quota sums sizes from these alone, without reading the records themselves.
  // Listings read a folder's subfolders by name from here, a page after a key.
  exec("CREATE INDEX IF NOT EXISTS folders_by_parent ON folders(user_id, parent, name);");
  // Must follow the loop, as older databases gain stored_bytes only there.
  exec("CREATE INDEX IF NOT EXISTS web_decks_sizes ON web_decks(user_id, stored_bytes);"
       "CREATE INDEX IF NOT EXISTS ai_company_templates_sizes ON ai_company_templates(owner_user_id, stored_bytes);");
}

// SQLite does not change this setting inside a transaction, so the object must be made before one
// begins and destroyed after it ends. FULL syncs the log at each commit, where NORMAL can lose the
// latest commits in a power cut.
Database::SyncLevel::SyncLevel(Database& db, Commit commit) : db_(db), raised_(commit == Commit::Durable) {
  if (raised_) db_.exec("PRAGMA synchronous = FULL");
}

Database::SyncLevel::~SyncLevel() {
  // Quiet because a destructor must not throw, least of all while another error is unwinding.
  if (raised_) db_.exec_quietly("PRAGMA synchronous = NORMAL");
}

// Closes lent connections too, so each Reader must be gone by now.
Database::~Database() {
  for (sqlite3* reader : all_readers_) sqlite3_close(reader);
  sqlite3_close(db_);
}

void Database::exec(const char* sql) {
  char* message = nullptr;
  if (sqlite3_exec(db_, sql, nullptr, nullptr, &message) != SQLITE_OK) {
    // Copied first, since SQLite allocated the message and sqlite3_free releases it before the
    // throw.
    std::string text = message ? message : "database failure";
    sqlite3_free(message);
    throw DatabaseError(text);
  }
}

void Database::exec_quietly(const char* sql) { sqlite3_exec(db_, sql, nullptr, nullptr, nullptr); }

}  // namespace tessaron::service
