/*
 * Saves, lists, reads and deletes recovery drafts through the commands of a test host, and checks
 * the limits on id, size and title. Input made by draft() goes in through draft_save and is read
 * back through draft_list or draft_get, so the checks cover what was stored and not just the
 * reply.
 */
#include <thread>

#include "test_support.h"

#include "lib/drafts.h"

namespace tessaron::testing {
namespace {

using DraftsTest = HostTest;

nlohmann::json draft(const std::string& id, const std::string& title, nlohmann::json path, const std::string& content) {
  nlohmann::json input = {{"id", id}, {"title", title}, {"content", content}};
  if (!path.is_discarded()) input["path"] = std::move(path);
  return args({{"input", input}});
}

// A discarded value tells draft() to leave the path key out, which is a different input from a
// path that is null.
const nlohmann::json kNoPath = nlohmann::json(nlohmann::json::value_t::discarded);

TEST_F(DraftsTest, SaveChecksTheIdThenTheSize) {
  struct Case {
    std::string id;
    size_t content_bytes;
    std::string code;  // empty: accepted
    std::string message;
  };
  const std::string bad_id = "Invalid draft id";
  const std::string too_large = "The presentation is too large to keep a recovery copy";
  // An id of 64 characters and a content of exactly kDraftMaxBytes are still accepted. The id
  // "a.b" with a content one byte too long breaks both rules and must be reported as a bad id,
  // which fixes the order of the checks.
  const std::vector<Case> cases = {
      {std::string(64, 'a'), 10, "", ""},
      {"Doc_1-x", kDraftMaxBytes, "", ""},
      {std::string(65, 'a'), 10, "VALIDATION_ERROR", bad_id},
      {"", 10, "VALIDATION_ERROR", bad_id},
      {"a.b", 10, "VALIDATION_ERROR", bad_id},
      {"caf\xC3\xA9", 10, "VALIDATION_ERROR", bad_id},
      {"a.b", kDraftMaxBytes + 1, "VALIDATION_ERROR", bad_id},
      {"big", kDraftMaxBytes + 1, "DRAFT_TOO_LARGE", too_large},
  };
  for (const auto& c : cases) {
    const auto body = draft(c.id, "t", kNoPath, std::string(c.content_bytes, 'x'));
    if (c.code.empty()) {
      EXPECT_EQ(ok_json("draft_save", body), nullptr) << c.id;
    } else {
      const auto error = error_of("draft_save", body);
      EXPECT_EQ(error.code, c.code) << c.id;
      EXPECT_EQ(error.message, c.message) << c.id;
      EXPECT_EQ(error.status, c.code == "DRAFT_TOO_LARGE" ? 413 : 400);
    }
  }
  EXPECT_EQ(ok_json("draft_get", args({{"id", "Doc_1-x"}})).get<std::string>().size(), kDraftMaxBytes);
  EXPECT_EQ(ok_json("draft_get", args({{"id", "big"}})), nullptr);
}

TEST_F(DraftsTest, TitleIsCutTo256Clusters) {
  // This cluster is five code points and 18 bytes long, so cutting the title by bytes or by code
  // points would give a different result.
  const std::string family = "\xF0\x9F\x91\xA8\xE2\x80\x8D\xF0\x9F\x91\xA9\xE2\x80\x8D\xF0\x9F\x91\xA7";  // one cluster
  std::string title;
  for (int i = 0; i < 300; ++i) title += family;
  ASSERT_EQ(ok_json("draft_save", draft("d", title, kNoPath, "{}")), nullptr);
  std::string expected;
  for (int i = 0; i < 256; ++i) expected += family;
  EXPECT_EQ(ok_json("draft_list")[0]["title"], expected);
}

TEST_F(DraftsTest, UpsertReplacesEverythingAndMovesToTheTop) {
  ASSERT_EQ(ok_json("draft_save", draft("a", "First", "/x/a.pptx", "{\"v\":1}")), nullptr);
  // The pauses put the saves into different milliseconds; otherwise equal updatedMs values could
  // not show the order.
  std::this_thread::sleep_for(std::chrono::milliseconds(2));
  ASSERT_EQ(ok_json("draft_save", draft("b", "Other", kNoPath, "{}")), nullptr);
  std::this_thread::sleep_for(std::chrono::milliseconds(2));
  // Array form, and a null path that replaces the stored one.
  ASSERT_EQ(ok_json("draft_save", args({{"input", {"a", "Second", nullptr, "{\"v\":2}"}}})), nullptr);

  const auto list = ok_json("draft_list");
  ASSERT_EQ(list.size(), 2u);
  // updatedMs cannot be known beforehand and is copied from the result. The rest of the entry is
  // compared as a whole, so an extra key would fail too.
  EXPECT_EQ(list[0], (nlohmann::json{{"id", "a"}, {"title", "Second"}, {"path", nullptr}, {"updatedMs", list[0]["updatedMs"]}}));
  EXPECT_EQ(list[1]["id"], "b");
  EXPECT_EQ(list[1]["path"], nullptr);
  EXPECT_GT(list[0]["updatedMs"].get<std::int64_t>(), list[1]["updatedMs"].get<std::int64_t>());
  EXPECT_FALSE(list[0].contains("content"));
  EXPECT_EQ(ok_json("draft_get", args({{"id", "a"}})), "{\"v\":2}");
}

TEST_F(DraftsTest, GetAndDeleteAcceptAnyIdText) {
  // Unlike draft_save, these commands do not refuse an odd id: an unknown one reads as null, and
  // deleting it is no error.
  EXPECT_EQ(ok_json("draft_get", args({{"id", "never saved"}})), nullptr);
  EXPECT_EQ(ok_json("draft_delete", args({{"id", "../../etc"}})), nullptr);
  ASSERT_EQ(ok_json("draft_save", draft("keep", "K", "/k.pptx", "{}")), nullptr);
  EXPECT_EQ(ok_json("draft_delete", args({{"id", "keep"}})), nullptr);
  EXPECT_EQ(ok_json("draft_get", args({{"id", "keep"}})), nullptr);
  EXPECT_TRUE(ok_json("draft_list").empty());
}

}  // namespace
}  // namespace tessaron::testing
