/*
 * Exercises the list of recently opened files through the commands recent_add, recent_list and
 * recent_remove, and checks the display-name function on its own. Each command test adds paths and
 * then reads them back with recent_list, counting on a list that starts empty. The order comes
 * from the millisecond stamp of each add, so tests that check it pause between adds.
 */
#include <thread>

#include "test_support.h"

#include "lib/recent.h"

namespace tessaron::testing {
namespace {

using RecentTest = HostTest;

// The limit of 4,096 counts bytes, not characters: a slash, 2,047 letters and a two-byte character
// make 2,050 bytes and pass. Blank paths are refused even when the blanks are Unicode ones.
TEST_F(RecentTest, AddValidatesThePath) {
  struct Case {
    std::string path;
    bool accepted;
  };
  const std::vector<Case> cases = {
      {"/" + std::string(4095, 'a'), true},    // 4,096 bytes
      {"/" + std::string(4096, 'a'), false},   // 4,097 bytes
      {"/" + std::string(2047, 'a') + "\xC3\xA9", true},  // 4,096 bytes with a two-byte character
      {"", false},
      {" \t \n", false},
      {"\xC2\xA0\xE2\x80\x83", false},  // no-break space, em space
      {" /tmp/deck.pptx ", true},
  };
  for (const auto& c : cases) {
    if (c.accepted) {
      // Null is the whole answer of a successful add.
      EXPECT_EQ(ok_json("recent_add", args({{"path", c.path}})), nullptr) << c.path.size();
    } else {
      const auto error = error_of("recent_add", args({{"path", c.path}}));
      EXPECT_EQ(error.code, "VALIDATION_ERROR");
      EXPECT_EQ(error.message, "Invalid path");
      EXPECT_EQ(error.status, 400);
    }
  }
  // Accepted paths are stored exactly as sent, blanks included.
  bool found = false;
  for (const auto& entry : ok_json("recent_list")) found |= entry["path"] == " /tmp/deck.pptx ";
  EXPECT_TRUE(found);
  // Three of the seven cases are accepted, so a refused add leaves no entry behind.
  EXPECT_EQ(ok_json("recent_list").size(), 3u);
}

// A trailing slash or "." is skipped to reach the last real name, while a path ending in ".." and
// the root come back whole.
TEST(RecentDisplayName, IsTheLastComponent) {
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"/home/me/Decks/plan.pptx", "plan.pptx"},
      {"/home/me/Decks/", "Decks"},
      {"/home/me/Decks/./", "Decks"},
      {"/", "/"},
      {"/home/me/..", "/home/me/.."},
      {"C:\\Decks\\plan.pptx", "C:\\Decks\\plan.pptx"},  // a backslash is part of the name here
      {"relative/deck.pptx", "deck.pptx"},
  };
  for (const auto& [path, name] : cases) EXPECT_EQ(recent_display_name(path), name) << path;
}

// The file is added first and again last. Its one entry moves to the front, giving file, gone,
// folder.
TEST_F(RecentTest, ListIsNewestFirstWithExistenceAndNoDuplicates) {
  const auto file = appdata_ / "real.pptx";
  write_file(file, "PK\x03\x04");
  const auto folder = appdata_ / "folder.pptx";
  fs::create_directory(folder);
  const auto gone = appdata_ / "gone.pptx";
  write_file(gone, "x");

  for (const auto& path : {file, folder, gone, file}) {
    ASSERT_EQ(ok_json("recent_add", args({{"path", path.string()}})), nullptr);
    std::this_thread::sleep_for(std::chrono::milliseconds(2));  // distinct opened_ms
  }
  // Removed only after being added, so "exists" has to be worked out when listing. The directory
  // counts as not existing despite its .pptx name.
  fs::remove(gone);

  const auto list = ok_json("recent_list");
  ASSERT_EQ(list.size(), 3u);
  EXPECT_EQ(list[0]["path"], file.string());
  EXPECT_EQ(list[0]["name"], "real.pptx");
  EXPECT_EQ(list[0]["exists"], true);
  EXPECT_EQ(list[1]["path"], gone.string());
  EXPECT_EQ(list[1]["exists"], false);
  EXPECT_EQ(list[2]["path"], folder.string());
  EXPECT_EQ(list[2]["exists"], false);
  EXPECT_GT(list[0]["openedMs"].get<std::int64_t>(), list[1]["openedMs"].get<std::int64_t>());
  EXPECT_TRUE(list[0]["openedMs"].is_number_integer());
}

// Paths 0 to 20 make 21 adds; the oldest, 0, drops out.
TEST_F(RecentTest, KeepsTheTwentyNewest) {
  for (int i = 0; i < 21; ++i) {
    ASSERT_EQ(ok_json("recent_add", args({{"path", "/decks/" + std::to_string(i) + ".pptx"}})), nullptr);
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  const auto list = ok_json("recent_list");
  ASSERT_EQ(list.size(), 20u);
  EXPECT_EQ(list.front()["path"], "/decks/20.pptx");
  EXPECT_EQ(list.back()["path"], "/decks/1.pptx");
}

// Removing an unknown path succeeds and changes nothing, and letter case counts.
TEST_F(RecentTest, RemoveDeletesOnlyTheExactPath) {
  ASSERT_EQ(ok_json("recent_add", args({{"path", "/a.pptx"}})), nullptr);
  EXPECT_EQ(ok_json("recent_remove", args({{"path", "/A.pptx"}})), nullptr);
  EXPECT_EQ(ok_json("recent_list").size(), 1u);
  EXPECT_EQ(ok_json("recent_remove", args({{"path", "/a.pptx"}})), nullptr);
  EXPECT_EQ(ok_json("recent_list").size(), 0u);
  EXPECT_EQ(ok_json("recent_remove", args({{"path", "/never.pptx"}})), nullptr);
}

}  // namespace
}  // namespace tessaron::testing
