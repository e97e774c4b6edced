/*
 * Tests the store through the files it leaves on disk, through its own calls, and through the
 * commands built on it. The setup tests start a whole host on a fresh folder, while the others
 * open a store or an application state directly in a temporary folder. Schema, version and journal
 * mode are read back with the sqlite3 command-line program, which must be on the PATH, so those
 * results don't depend on the code under test. The poison tests throw while a lock is held and
 * then check what later users of that lock are told.
 */
#include <sqlite3.h>
#include <sys/stat.h>

#include <cstdio>
#include <stdexcept>
#include <thread>

#include "test_support.h"

#include "lib/app_state.h"
#include "lib/dispatch.h"
#include "lib/store.h"

namespace tessaron::testing {
namespace {

// The SQL goes to the shell in double quotes, so a double quote inside it must arrive with a
// backslash before it. Error output is merged in, which makes a failed query show its reason in
// the comparison.
std::string run_cli(const fs::path& db, const std::string& sql) {
  const std::string command = "sqlite3 '" + db.string() + "' \"" + sql + "\" 2>&1";
  std::string out;
  if (FILE* pipe = ::popen(command.c_str(), "r")) {
    char buffer[4096];
    while (size_t n = std::fread(buffer, 1, sizeof buffer, pipe)) out.append(buffer, n);
    ::pclose(pipe);
  }
  return out;
}

// An ASSERT here returns from this helper only; the calling test goes on.
void make_db(const fs::path& file, const char* sql) {
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
  ASSERT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK);
  sqlite3_close(db);
}

using StoreSetupTest = HostTest;

TEST_F(StoreSetupTest, FirstStartCreatesFoldersAndSchemaVersion1) {
  EXPECT_TRUE(fs::is_directory(data_dir() / "assets"));
  const auto db = data_dir() / "slides.db";
  ASSERT_TRUE(fs::is_regular_file(db));
  EXPECT_FALSE(fs::exists(data_dir() / "mcp.json"));
  EXPECT_EQ(run_cli(db, "PRAGMA user_version;"), "1\n");
  // WAL mode is recorded in the database file, so a separate process sees it too.
  EXPECT_EQ(run_cli(db, "PRAGMA journal_mode;"), "wal\n");
  // The filter hides SQLite's own objects, such as the automatic index behind a TEXT primary key.
  EXPECT_EQ(run_cli(db, "SELECT type || ' ' || name FROM sqlite_master WHERE name NOT LIKE 'sqlite_%' ORDER BY name;"),
            "table drafts\ntable meta\ntable recent_files\n");
  // Each row reads name:type:notnull:pk, so "id:TEXT:0:1" is a primary key not declared NOT NULL.
  // NOTNULL is also an SQL keyword, hence the quotes, which are escaped once for C++ and once for
  // the shell.
  EXPECT_EQ(run_cli(db, "SELECT name || ':' || type || ':' || \\\"notnull\\\" || ':' || pk FROM pragma_table_info('drafts');"),
            "id:TEXT:0:1\ntitle:TEXT:1:0\npath:TEXT:0:0\ncontent:TEXT:1:0\nupdated_ms:INTEGER:1:0\n");
  EXPECT_EQ(run_cli(db, "SELECT name || ':' || type || ':' || \\\"notnull\\\" || ':' || pk FROM pragma_table_info('recent_files');"),
            "path:TEXT:0:1\nname:TEXT:1:0\nopened_ms:INTEGER:1:0\n");
  EXPECT_EQ(run_cli(db, "SELECT name || ':' || type || ':' || \\\"notnull\\\" || ':' || pk FROM pragma_table_info('meta');"),
            "key:TEXT:0:1\nvalue:TEXT:1:0\n");
}

// Every entry of a folder with group or other access, folder included; empty when all are private.
std::vector<std::string> shared_entries(const fs::path& folder) {
  std::vector<std::string> out;
  // lstat looks at the link itself, and links are skipped because their own mode on Linux is 0777
  // whatever they point to. For the rest, 0644 & 077 leaves 044 and is listed, while 0600 leaves
  // 0.
  const auto open_to_others = [](const fs::path& path) {
    struct stat st {};
    return ::lstat(path.c_str(), &st) == 0 && !S_ISLNK(st.st_mode) && (st.st_mode & 077) != 0;
  };
  if (open_to_others(folder)) out.push_back(folder.filename().string());
  // Goes one level deep only, so the assets folder needs a call of its own.
  for (const auto& entry : fs::directory_iterator(folder)) {
    if (open_to_others(entry.path())) out.push_back(entry.path().filename().string());
  }
  return out;
}

TEST_F(StoreSetupTest, TheDataFolderAndItsFilesAreTheUsersOnly) {
  // A write comes first so that the WAL file exists and has its mode checked as well.
  ASSERT_EQ(ok_json("draft_save", args({{"input", {{"id", "d1"}, {"title", "t"}, {"content", "{}"}}}})), nullptr);
  const auto asset = ok_json("asset_put", to_bytes("png bytes"), {{"x-ext", "png"}});
  ASSERT_TRUE(asset.is_string());
  ASSERT_TRUE(fs::exists(data_dir() / "slides.db-wal"));
  EXPECT_EQ(shared_entries(data_dir()), std::vector<std::string>{});
  EXPECT_EQ(shared_entries(data_dir() / "assets"), std::vector<std::string>{});

  // Left open by an earlier version: closed at the next start. Links are not followed.
  host_.reset();
  // The target lies outside the data folder and is readable by others. If the next start changed
  // modes through the link, the last check would find that bit gone.
  write_file(appdata_ / "outside.txt", "x");
  ::chmod((appdata_ / "outside.txt").c_str(), 0644);
  fs::create_symlink(appdata_ / "outside.txt", data_dir() / "link.txt");
  write_file(data_dir() / ".window-state.json", "{}");
  for (const auto& path : {data_dir(), data_dir() / "assets"}) ::chmod(path.c_str(), 0755);
  for (const auto& path : {data_dir() / "slides.db", data_dir() / ".window-state.json",
                           data_dir() / "assets" / asset.get<std::string>()}) {
    ::chmod(path.c_str(), 0644);
  }
  start_host({"tessaron-slides"});
  EXPECT_EQ(shared_entries(data_dir()), std::vector<std::string>{});
  EXPECT_EQ(shared_entries(data_dir() / "assets"), std::vector<std::string>{});
  EXPECT_EQ(fs::status(appdata_ / "outside.txt").permissions() & fs::perms::others_read, fs::perms::others_read);
}

// A version other than 0 means no tables are created, not even for version 1 with its usual tables
// absent.
TEST(StoreOpen, ExistingVersionsAreUsedAsTheyAre) {
  for (int version : {1, 7}) {
    TempDir dir;
    const auto file = dir / "slides.db";
    make_db(file, ("CREATE TABLE other (x); PRAGMA user_version = " + std::to_string(version) + ";").c_str());
    auto store = open_store(file);
    ASSERT_TRUE(store.ok()) << store.error().message;
    EXPECT_EQ(run_cli(file, "SELECT name FROM sqlite_master;"), "other\n");
  }
}

// Version 0 starts the table setup, which collides with the stray meta table. Afterwards the
// version is still 0 and no other table exists, so a failed setup leaves nothing half made.
TEST(StoreOpen, VersionZeroWithAStrayTableFailsWithoutCommitting) {
  TempDir dir;
  const auto file = dir / "slides.db";
  make_db(file, "CREATE TABLE meta (k);");
  auto store = open_store(file);
  ASSERT_FALSE(store.ok());
  EXPECT_EQ(store.error().code, "INTERNAL");
  EXPECT_EQ(store.error().message, "table meta already exists");
  EXPECT_EQ(run_cli(file, "PRAGMA user_version;"), "0\n");
  EXPECT_EQ(run_cli(file, "SELECT name FROM sqlite_master;"), "meta\n");
}

TEST(StoreOpen, SetupFailsWhenTheDataFolderIsAFile) {
  TempDir dir;
  write_file(dir / "kr.tessaron.slides", "not a folder");
  auto state = setup_app_state(dir / "kr.tessaron.slides", nullptr, {"prog"});
  ASSERT_FALSE(state.ok());
  // 20 is ENOTDIR on Linux.
  EXPECT_EQ(state.error(), "Not a directory (os error 20)");
}

TEST(StoreMeta, SetReplacesAndMissingKeyIsAbsent) {
  TempDir dir;
  auto store = open_store(dir / "slides.db");
  ASSERT_TRUE(store.ok());
  auto db = lock_db(*store.value());
  ASSERT_TRUE(db.ok());
  // value() unwraps the result of the query; what is tested is the optional inside, which is empty
  // for a missing key.
  EXPECT_FALSE(meta_get(*db, "account_user").value());
  ASSERT_TRUE(meta_set(*db, "account_user", "{\"id\":1}").ok());
  ASSERT_TRUE(meta_set(*db, "account_user", "{\"id\":2}").ok());
  EXPECT_EQ(meta_get(*db, "account_user").value(), "{\"id\":2}");
  // Keys and values are bound, never spliced into the SQL.
  ASSERT_TRUE(meta_set(*db, "x'); DROP TABLE meta; --", "v").ok());
  EXPECT_EQ(meta_get(*db, "x'); DROP TABLE meta; --").value(), "v");
  ASSERT_TRUE(meta_delete(*db, "account_user").ok());
  EXPECT_FALSE(meta_get(*db, "account_user").value());
}

TEST(StorePoison, AFailureInsideTheStoreLockPoisonsEveryLaterStoreCommand) {
  TempDir dir;
  auto state = setup_app_state(dir / "data", nullptr, {"prog"});
  ASSERT_TRUE(state.ok());
  Runtime runtime;
  const CommandContext context{state.value(), std::make_shared<UpdaterState>(), nullptr, &runtime};
  // The reply is written to a local variable by reference, so this suits only commands that answer
  // before dispatch_command returns. An empty optional means no answer came by then.
  auto inline_call = [&](const std::string& name, nlohmann::json body) {
    std::optional<Reply> answer;
    auto command = std::make_shared<CommandCall>(CommandCall{name, std::move(body), {}, [&](Reply r) { answer = std::move(r); }});
    EXPECT_TRUE(dispatch_command(command, context));
    return answer;
  };
  // Shows that the store works before it is poisoned.
  ASSERT_TRUE(std::holds_alternative<JsonReply>(*inline_call("recent_add", args({{"path", "/tmp/a.pptx"}}))));

  // The exception unwinds past the held lock, which is what poisons it. It must be caught inside
  // the thread, since one that escapes a thread ends the process.
  std::thread failing([&] {
    try {
      auto db = lock_db(*state.value()->db);
      ASSERT_TRUE(db.ok());
      throw std::runtime_error("half-way through a change");
    } catch (const std::runtime_error&) {
    }
  });
  failing.join();

  // Invalid arguments too: the lock is taken before validation, so the poisoned lock wins.
  const std::vector<std::pair<std::string, nlohmann::json>> calls = {
      {"recent_list", nlohmann::json::object()},
      {"recent_add", args({{"path", "   "}})},
      {"recent_remove", args({{"path", "/tmp/a.pptx"}})},
      {"draft_save", args({{"input", {{"id", "bad id!"}, {"title", "t"}, {"content", "{}"}}}})},
      {"draft_list", nlohmann::json::object()},
      {"draft_get", args({{"id", "a"}})},
      {"draft_delete", args({{"id", "a"}})},
  };
  for (const auto& [name, body] : calls) {
    const auto answer = inline_call(name, body);
    ASSERT_TRUE(answer && std::holds_alternative<ErrorReply>(*answer)) << name;
    const auto& error = std::get<ErrorReply>(*answer).error;
    EXPECT_EQ(error.code, "INTERNAL") << name;
    EXPECT_EQ(error.message, "poisoned lock: another task failed inside") << name;
    EXPECT_EQ(error.status, 500) << name;
  }
  // Commands that do not use the store are unaffected.
  EXPECT_TRUE(std::holds_alternative<JsonReply>(*inline_call("asset_dir", nlohmann::json::object())));
}

TEST(StorePoison, StartupListLockPoisonsLikeTheStore) {
  TempDir dir;
  auto state = setup_app_state(dir / "data", nullptr, {"prog"});
  ASSERT_TRUE(state.ok());
  try {
    // The lock result needs a name: an unnamed temporary would be released before the throw, and
    // nothing would be poisoned.
    auto paths = state.value()->startup_paths.lock();
    throw std::logic_error("boom");
  } catch (const std::logic_error&) {
  }
  auto taken = take_startup_files(*state.value());
  ASSERT_FALSE(taken.ok());
  EXPECT_EQ(taken.error().message, "poisoned lock: another task failed inside");
}

}  // namespace
}  // namespace tessaron::testing
