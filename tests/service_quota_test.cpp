// What an account may keep, and what storage leaves on disk when a record fails or is replaced:
// the service's stores driven in-process on a database of their own.
#include <gtest/gtest.h>

#include <sqlite3.h>
#include <stdlib.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <set>

#include "service/ai_store.h"
#include "service/storage.h"
#include "service/web_decks.h"

#ifdef TESSARON_SERVICE_TEST_EXE

namespace fs = std::filesystem;
using namespace tessaron::service;

namespace {

// What a stored file holds, or "" when it cannot be opened.
std::string bytes_of(const std::optional<tessaron::service::OpenFile>& file) {
  // A missing file, a closed one and a short read all come back as "", so an assertion on
  // non-empty content fails on each of them. An empty file gives "" as well, so this cannot tell
  // empty from unreadable.
  if (!file || !file->is_open()) return "";
  std::string out(file->size(), '\0');
  // pread reads from offset 0 and leaves the descriptor's own position alone.
  const ssize_t got = ::pread(file->fd(), out.data(), out.size(), 0);
  return got == static_cast<ssize_t>(out.size()) ? out : "";
}

// Counts the syncs of the write-ahead log, which tell which commits have reached the disk.
class WalSyncCounter {
 public:
  WalSyncCounter() {
    base_ = sqlite3_vfs_find(nullptr);
    // Starting from a copy keeps the default VFS's file size, app data and other callbacks, so
    // replacing xOpen is the one change in behaviour.
    vfs_ = *base_;
    vfs_.zName = "wal-sync-counter";
    vfs_.xOpen = &open;
    // SQLite calls plain function pointers, so the static callbacks reach the object through
    // self_. It has to be set before the VFS is registered, and one counter may exist at a time.
    self_ = this;
    // The 1 makes this the default VFS, used by databases opened afterwards without naming one.
    // The counter must therefore be constructed before the database is opened.
    sqlite3_vfs_register(&vfs_, 1);
  }
  ~WalSyncCounter() {
    // The original default goes back first, then the wrapper is removed. Connections opened
    // through the wrapper must be closed by now, because they still point into this object.
    sqlite3_vfs_register(base_, 1);
    sqlite3_vfs_unregister(&vfs_);
    self_ = nullptr;
  }
  int syncs() const { return syncs_; }

 private:
  static int open(sqlite3_vfs*, sqlite3_filename name, sqlite3_file* file, int flags, int* out_flags) {
    // The real xOpen is handed its own VFS, not the wrapper, and fills in the file object that
    // SQLite allocated.
    const int rc = self_->base_->xOpen(self_->base_, name, file, flags, out_flags);
    // Failed opens and files other than the write-ahead log pass through untouched, so syncs of
    // the main database file are not counted.
    if (rc != SQLITE_OK || (flags & SQLITE_OPEN_WAL) == 0 || file->pMethods == nullptr) return rc;
    self_->real_ = file->pMethods;
    // The real method table is shared and const, so a private copy is changed and the file is
    // pointed at that.
    self_->methods_ = *file->pMethods;
    self_->methods_.xSync = &sync;
    file->pMethods = &self_->methods_;
    return rc;
  }
  static int sync(sqlite3_file* file, int flags) {
    // The count goes up before the real sync runs, so a sync that fails is counted too.
    ++self_->syncs_;
    return self_->real_->xSync(file, flags);
  }

  static inline WalSyncCounter* self_ = nullptr;
  sqlite3_vfs* base_ = nullptr;
  sqlite3_vfs vfs_{};
  const sqlite3_io_methods* real_ = nullptr;
  sqlite3_io_methods methods_{};
  int syncs_ = 0;
};

class Stores : public ::testing::Test {
 protected:
  void SetUp() override {
    char pattern[] = "/tmp/tessaron-quota-test-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    data_ = pattern;
    fs::create_directories(data_ / "files");
    db_ = Database::open(data_ / "service.db");
    // The quota is 1 << 30 = 1,073,741,824 bytes, far above what these tests store, so a refusal
    // comes from a limit on counts and not on bytes.
    user_ = UserRecord{"user-one", "one@example.org", std::nullopt, 1 << 30};
    db_->with([&](sqlite3* db) {
      Statement(db, "INSERT INTO users(id, email, password_hash, quota_bytes, created_ms) VALUES(?1, ?2, 'x', ?3, 0)")
          .bind(1, user_.id)
          .bind(2, user_.email)
          .bind(3, user_.quota_bytes)
          .run();
    });
    storage_ = std::make_unique<Storage>(*db_, data_ / "files");
  }
  void TearDown() override {
    // Storage was built on a reference to the database, so it has to go first.
    storage_.reset();
    db_.reset();
    std::error_code ec;
    // The error_code overload keeps a failed cleanup from throwing out of TearDown.
    fs::remove_all(data_, ec);
  }

  // Rows made straight in the database, so a test reaches a limit without thousands of requests.
  void seed(const std::string& sql, std::int64_t rows) {
    // One transaction covers all the rows, so a large seed commits once. The SQL gets the user id
    // as ?1 and the row's index, as text from "0" to rows - 1, as ?2.
    db_->transaction([&](sqlite3* db) {
      for (std::int64_t i = 0; i < rows; ++i) Statement(db, sql).bind(1, user_.id).bind(2, std::to_string(i)).run();
    });
  }
  std::set<std::string> blobs_on_disk() const {
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(data_ / "files" / user_.id)) names.insert(entry.path().filename());
    return names;
  }
  // A set, so rows that share a blob name count once, and the result compares directly with
  // blobs_on_disk().
  std::set<std::string> blobs_named() {
    return db_->with([&](sqlite3* db) {
      std::set<std::string> names;
      Statement rows(db, "SELECT blob FROM files WHERE user_id = ?1");
      rows.bind(1, user_.id);
      while (rows.step()) names.insert(rows.text(0));
      return names;
    });
  }

  fs::path data_;
  std::unique_ptr<Database> db_;
  std::unique_ptr<Storage> storage_;
  UserRecord user_;
};

// Flattens both outcomes to one string, such as "413 STORAGE_QUOTA_EXCEEDED" or "stored", so a
// failed assertion shows which refusal came back.
std::string refusal_code(const StorageResult<StorageItem>& outcome) {
  const auto* refused = std::get_if<StorageRefusal>(&outcome);
  return refused ? std::to_string(refused->status) + " " + refused->code : "stored";
}

TEST_F(Stores, AnAccountKeepsABoundedNumberOfFilesFoldersAndDecks) {
  // The seeded rows fill the limit exactly. Their blob was never written, so the disk starts
  // without files for this user.
  seed("INSERT INTO files(user_id, folder, name, size, blob, updated_ms) VALUES(?1, '', 'f' || ?2, 0, 'gone.bin', 0)",
       kMaxFilesPerAccount);
  EXPECT_EQ(refusal_code(storage_->put(user_, "", "one-more.pptx", "")), "413 STORAGE_QUOTA_EXCEEDED");
  // f7 is among the seeded names, so this put replaces a row and the count stays at the limit.
  EXPECT_EQ(refusal_code(storage_->put(user_, "", "f7", "replacing one that is kept")), "stored");
  // The one blob is the replacement for f7, which shows that the refused put left nothing behind.
  EXPECT_EQ(blobs_on_disk().size(), 1u);

  // One place is left. "new/inner" needs two folders and is refused, while "new" alone fits.
  seed("INSERT INTO folders(user_id, path, parent, name, updated_ms) VALUES(?1, 'd' || ?2, '', 'd' || ?2, 0)",
       kMaxFoldersPerAccount - 1);
  EXPECT_EQ(refusal_code(storage_->make_folder(user_, "new/inner")), "413 STORAGE_QUOTA_EXCEEDED");
  EXPECT_EQ(refusal_code(storage_->make_folder(user_, "new")), "stored");

  seed("INSERT INTO web_decks(id, user_id, title, status, slide_count, created_ms, updated_ms) "
       "VALUES('deck-' || ?2, ?1, 't', 'completed', 0, 0, 0)",
       kMaxDecksPerAccount);
  WebDecks decks(*db_);
  try {
    // WebDecks reports a refusal by throwing, unlike Storage, which returns it. Reaching the next
    // line means the limit did not hold.
    decks.add(user_, "One more", "completed", nlohmann::json::object());
    ADD_FAILURE() << "a deck past the limit was kept";
  } catch (const StorageRefused& refused) {
    EXPECT_EQ(refused.refusal.status, 413u);
    EXPECT_EQ(refused.refusal.code, "STORAGE_QUOTA_EXCEEDED");
  }
}

TEST_F(Stores, AFolderIsListedOnePageAtATimeFoldersFirst) {
  // Padding to three digits makes text order match number order; unpadded, d10 would sort before
  // d2.
  seed("INSERT INTO folders(user_id, path, parent, name, updated_ms) VALUES(?1, 'd' || printf('%03d', ?2), '', "
       "'d' || printf('%03d', ?2), 0)",
       150);
  seed("INSERT INTO files(user_id, folder, name, size, blob, updated_ms) VALUES(?1, '', 'f' || printf('%03d', ?2), 1, "
       "'gone.bin', 0)",
       100);
  using Key = Storage::ListKey;
  struct Case {
    Key after;
    std::size_t count;
    std::string first, last;
    bool more;
  };
  // There are 150 folders and 100 files. The first page of 200 takes every folder and f000 to
  // f049, leaving 50 for the second. Starting after d148 with a count of 2 crosses from the last
  // folder to the first file, and starting after f099 gives an empty page.
  for (const Case& c : {Case{Key{}, 200, "d000/", "f049", true}, Case{Key{false, "f049"}, 200, "f050", "f099", false},
                        Case{Key{true, "d148"}, 2, "d149/", "f000", true}, Case{Key{false, "f099"}, 200, "", "", false}}) {
    const auto page = storage_->list(user_, "", c.after, c.count);
    ASSERT_TRUE(page);
    EXPECT_EQ(page->more, c.more) << c.after.name;
    EXPECT_EQ(page->items.empty() ? "" : page->items.front().path, c.first) << c.after.name;
    EXPECT_EQ(page->items.empty() ? "" : page->items.back().path, c.last) << c.after.name;
  }
  // A folder that does not exist gives no page at all, which differs from the empty page past the
  // end.
  EXPECT_FALSE(storage_->list(user_, "missing", Key{}, 200));
}

TEST_F(Stores, AGeneratedDeckLargerThanADeckMayBeIsNotKept) {
  AiStore store(*db_, 100000);
  const nlohmann::json request = {{"prompt", "big"}, {"purpose", "general"}, {"language", "en"}, {"slideCount", 5}};
  ASSERT_TRUE(std::holds_alternative<std::string>(store.start_job(user_.id, "Big", request, 0, 3)));
  // The cutoff lies a second ahead, so the job started just above falls before it.
  const auto jobs = store.claim_jobs_started_before(now_ms() + 1000);
  ASSERT_EQ(jobs.size(), 1u);
  // The title alone is as long as the limit, so the JSON around it pushes the deck over.
  const nlohmann::json deck = {{"version", "2.0"},
                               {"slides", {{{"layout", "cover"}, {"title", std::string(kMaxDeckContentBytes, 'x')}}}}};
  store.complete_job(jobs[0], deck, "Big");
  const auto kept = db_->with([&](sqlite3* db) {
    // coalesce turns NULL content into length 0, so a row without content and one with empty
    // content read alike.
    Statement row(db, "SELECT coalesce(length(content), 0), stored_bytes FROM web_decks WHERE id = ?1");
    row.bind(1, jobs[0].deck_id).step();
    return std::make_pair(row.integer(0), row.integer(1));
  });
  EXPECT_EQ(kept.first, 0);
  EXPECT_LT(kept.second, 4096);
}

TEST_F(Stores, ARecordThatDoesNotFitInTheDatabaseLeavesNoBytes) {
  // SQLite will not set this limit below the current page count, so asking for 1 freezes the
  // database at its present size.
  db_->with([](sqlite3* db) { sqlite3_exec(db, "PRAGMA max_page_count = 1", nullptr, nullptr, nullptr); });
  bool full = false;
  for (int i = 0; i < 200 && !full; ++i) {
    try {
      // The number keeps each name distinct, so every put needs a new row, and the 240 letters use
      // up the free space in the existing pages quickly.
      storage_->put(user_, "", std::to_string(i) + std::string(240, 'n'), "bytes");
    } catch (const std::exception&) {
      full = true;
    }
  }
  ASSERT_TRUE(full) << "the database never filled";
  // Equality checks both directions: the failed put left no stray blob, and the earlier puts still
  // have theirs.
  EXPECT_EQ(blobs_on_disk(), blobs_named());
}

TEST_F(Stores, BytesThatNoRecordNamesAreSweptAtStart) {
  ASSERT_EQ(refusal_code(storage_->put(user_, "Kept", "deck.pptx", "kept bytes")), "stored");
  std::ofstream(data_ / "files" / user_.id / "left-by-a-crash.bin") << "stray";
  fs::create_directories(data_ / "files" / "no-such-user");
  std::ofstream(data_ / "files" / "no-such-user" / "orphan.bin") << "stray";

  // Building a second Storage on the same directory stands in for a restart, and the sweep has to
  // happen within its constructor.
  storage_ = std::make_unique<Storage>(*db_, data_ / "files");

  // The stray file is gone and the blob that a record names has survived.
  EXPECT_EQ(blobs_on_disk(), blobs_named());
  EXPECT_FALSE(fs::exists(data_ / "files" / "no-such-user" / "orphan.bin"));
  EXPECT_EQ(bytes_of(storage_->open(user_, FilePath{"Kept", "deck.pptx"})), "kept bytes");
}

TEST(StorageDurability, ReplacedBytesGoOnlyOnceTheReplacementIsOnDisk) {
  WalSyncCounter counter;
  char pattern[] = "/tmp/tessaron-durable-test-XXXXXX";
  ASSERT_NE(mkdtemp(pattern), nullptr);
  const fs::path data = pattern;
  {
    // The inner scope closes the storage and the database before the directory is removed and the
    // counter is unregistered.
    fs::create_directories(data / "files");
    auto db = Database::open(data / "service.db");
    const UserRecord user{"user-two", "two@example.org", std::nullopt, 1 << 30};
    db->with([&](sqlite3* handle) {
      Statement(handle, "INSERT INTO users(id, email, password_hash, quota_bytes, created_ms) VALUES(?1, ?2, 'x', ?3, 0)")
          .bind(1, user.id)
          .bind(2, user.email)
          .bind(3, user.quota_bytes)
          .run();
    });
    Storage storage(*db, data / "files");
    ASSERT_TRUE(std::holds_alternative<StorageItem>(storage.put(user, "", "deck.pptx", "first")));
    // Taken after the first put, so syncs made by opening the database and storing "first" do not
    // count towards the check.
    const int before = counter.syncs();
    ASSERT_TRUE(std::holds_alternative<StorageItem>(storage.put(user, "", "deck.pptx", "second")));
    // In WAL mode a commit may return without a sync, depending on the synchronous setting, so the
    // rise shows that the log was synced during the replacing put.
    EXPECT_GT(counter.syncs(), before);
    EXPECT_EQ(bytes_of(storage.open(user, FilePath{"", "deck.pptx"})), "second");
  }
  std::error_code ec;
  fs::remove_all(data, ec);
}

}  // namespace

#endif
