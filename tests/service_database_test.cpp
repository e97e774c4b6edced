// The service database's read connections: a read goes on while the writer holds its lock in the
// middle of a transaction, and sees the last commit.
#include <gtest/gtest.h>

#include <sqlite3.h>
#include <stdlib.h>

#include <condition_variable>
#include <filesystem>
#include <mutex>
#include <thread>

#include "service/database.h"

namespace {

using tessaron::service::Database;
using tessaron::service::Statement;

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

}  // namespace
