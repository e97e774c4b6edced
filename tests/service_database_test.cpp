// The service database's read connections: a read goes on while the writer holds its lock in the
// middle of a transaction, and sees the last commit; one principal's reads hold at most its share of
// the connections, so another's read goes on beside them.
#include <gtest/gtest.h>

#include <sqlite3.h>
#include <stdlib.h>

#include <condition_variable>
#include <filesystem>
#include <mutex>
#include <thread>
#include <vector>

#include "service/database.h"
#include "service/principal.h"

namespace {

using tessaron::service::Database;
using tessaron::service::Principal;
using tessaron::service::Statement;
using tessaron::service::WorkingFor;

// A fresh folder for a database, removed with it.
struct Folder {
  Folder() {
    char pattern[] = "/tmp/tessaron-service-db-XXXXXX";
    if (mkdtemp(pattern)) path = pattern;
  }
  ~Folder() { std::filesystem::remove_all(path); }
  std::filesystem::path path;
};

std::int64_t user_count(sqlite3* db) {
  Statement count(db, "SELECT count(*) FROM users");
  count.step();
  return count.integer(0);
}

TEST(ServiceDatabase, ReadsGoOnBesideAWriterHoldingItsLock) {
  char pattern[] = "/tmp/tessaron-service-db-XXXXXX";
  ASSERT_NE(mkdtemp(pattern), nullptr);
  const std::filesystem::path folder = pattern;
  {
    auto db = Database::open(folder / "service.db", 2);
    std::mutex mutex;
    std::condition_variable changed;
    bool writing = false;
    bool read_done = false;
    std::thread writer([&] {
      db->transaction([&](sqlite3* conn) {
        Statement(conn, "INSERT INTO users(id, email, password_hash, quota_bytes, created_ms) VALUES('u', 'u@x', 'h', 1, 1)").run();
        std::unique_lock<std::mutex> lock(mutex);
        writing = true;
        changed.notify_all();
        changed.wait_for(lock, std::chrono::seconds(20), [&] { return read_done; });
      });
    });
    {
      std::unique_lock<std::mutex> lock(mutex);
      changed.wait(lock, [&] { return writing; });
    }
    // Three reads on two connections, while the writer is held: each sees the commit before it.
    for (int i = 0; i < 3; ++i) EXPECT_EQ(db->read(user_count), 0);
    {
      std::lock_guard<std::mutex> lock(mutex);
      read_done = true;
      changed.notify_all();
    }
    writer.join();
    EXPECT_EQ(db->read(user_count), 1);
  }
  std::filesystem::remove_all(folder);
}

// Account a sends more reads than there are connections, each held until the test lets them go: a
// holds its share and no more, b's read (and a read a's reads make inside their own) goes on beside
// them, and a's waiting reads run once a's first ones end.
TEST(ServiceDatabase, OneAccountsReadsLeaveConnectionsToOthers) {
  Folder folder;
  ASSERT_FALSE(folder.path.empty());
  auto db = Database::open(folder.path / "service.db", 4);
  const std::size_t share = db->reader_share();
  ASSERT_LT(share, 4u);
  std::mutex mutex;
  std::condition_variable changed;
  std::size_t trying = 0, inside = 0, most_inside = 0, done = 0;
  bool go = false;
  const std::size_t flood = 6;
  std::vector<std::thread> a_reads;
  for (std::size_t i = 0; i < flood; ++i) {
    a_reads.emplace_back([&] {
      const WorkingFor a(Principal{"account a"});
      {
        std::lock_guard<std::mutex> lock(mutex);
        ++trying;
        changed.notify_all();
      }
      db->read([&](sqlite3*) {
        std::unique_lock<std::mutex> lock(mutex);
        most_inside = std::max(most_inside, ++inside);
        changed.notify_all();
        changed.wait(lock, [&] { return go; });
        --inside;
        // A read inside a read of the same work never waits for its own share.
        lock.unlock();
        db->read(user_count);
      });
      std::lock_guard<std::mutex> lock(mutex);
      ++done;
      changed.notify_all();
    });
  }
  {
    std::unique_lock<std::mutex> lock(mutex);
    changed.wait(lock, [&] { return trying == flood && inside >= share; });
  }
  std::int64_t b_count = -1;
  std::thread b_read([&] {
    const WorkingFor b(Principal{"account b"});
    b_count = db->read(user_count);
    std::lock_guard<std::mutex> lock(mutex);
    ++done;
    changed.notify_all();
  });
  bool b_done = false;
  {
    std::unique_lock<std::mutex> lock(mutex);
    b_done = changed.wait_for(lock, std::chrono::seconds(30), [&] { return done == 1; });
    EXPECT_EQ(inside, share);
    go = true;
    changed.notify_all();
  }
  b_read.join();
  for (auto& thread : a_reads) thread.join();
  EXPECT_TRUE(b_done);
  EXPECT_EQ(b_count, 0);
  EXPECT_EQ(done, flood + 1);
  EXPECT_EQ(most_inside, share);
}

}  // namespace
