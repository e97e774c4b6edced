// What one signed-in account can make the service keep, list and build: texts bounded in bytes as
// well as characters, list routes that page summaries, bodies that build no more than their size
// allows, and generated decks held to the deck limit and the account's quota.
#include <gtest/gtest.h>

#include <set>

#include "service_test_support.h"

#ifdef TESSARON_SERVICE_TEST_EXE

using nlohmann::json;
using tessaron::service_testing::Reply;
using tessaron::service_testing::Service;
using tessaron::service_testing::SharedServiceTest;

namespace {

// One letter carrying `marks` combining acute accents: a single user-perceived character of
// 1 + 2 * marks bytes.
std::string heavy_letter(std::size_t marks) {
  std::string text = "a";
  // The accent U+0301 takes two bytes in UTF-8, so 100,000 marks after the one-byte letter make
  // 200,001 bytes.
  for (std::size_t i = 0; i < marks; ++i) text += "\xCC\x81";
  return text;
}

// 200 KB of text that counts as one character.
const std::string kHeavy = heavy_letter(100'000);

// A body whose few bytes a value build into much more: `count` empty lists.
std::string empty_lists(std::size_t count) {
  std::string lists = "[";
  // The comma goes before each element but the first, so a count of 3 gives [[],[],[]]. A further
  // list costs three bytes of text, and 100,000 of them come to 300,001 bytes.
  for (std::size_t i = 0; i < count; ++i) lists += i ? ",[]" : "[]";
  return lists + "]";
}

// `count` zeros in a list.
std::string zero_list(std::size_t count) {
  std::string zeros = "[";
  for (std::size_t i = 0; i < count; ++i) zeros += i ? ",0" : "0";
  return zeros + "]";
}

// The tests share one running service, so each signs in an account of its own. Balance and usage
// are then read for that account alone, and a new account starts at zero used bytes whatever the
// other tests have stored.
class RecordBounds : public SharedServiceTest<RecordBounds> {
 public:
  static std::vector<std::string> service_args() { return {"--ai-job-seconds", "3600"}; }

 protected:
  // Read before and after a request to see whether it was charged: a refused body must leave the
  // figure as it was, and a failed generation must bring it back.
  std::int64_t remaining(const std::string& token) {
    return service_->get("/token-history/token-usage", token).json()["effectiveRemaining"].get<std::int64_t>();
  }
  std::int64_t used_bytes(const std::string& token) {
    return service_->get("/storage/info", token).json()["usedBytes"].get<std::int64_t>();
  }
  // Polls the deck until it is no longer generating: the last reply.
  json poll(const std::string& token, const std::string& id) {
    json deck;
    // Ten requests bound the loop. A deck still generating after the tenth is returned as it is,
    // so callers have to check the status themselves.
    for (int i = 0; i < 10; ++i) {
      deck = service_->get("/slides/" + id, token).json();
      if (deck["status"] != "generating") break;
    }
    return deck;
  }
  // The smallest request the generation tests send. An empty pair of braces would not give a list,
  // so the empty keyPoints is spelled json::array().
  static json generate_body(const std::string& prompt) {
    return {{"prompt", prompt}, {"purpose", "general"}, {"language", "en"}, {"slideCount", 5}, {"keyPoints", json::array()}};
  }
};

// Sends the same 200,001-byte text through three routes that keep records. A limit on characters
// alone would see one character and keep it whole. Since the requests must answer 200, the text
// has to be shortened rather than refused.
TEST_F(RecordBounds, KeptTextsAreBoundedInBytesAsWellAsCharacters) {
  const std::string token = sign_in();
  // The extra pair of braces round the slide makes slides a list holding one object; without it,
  // slides would be the object itself.
  const Reply blank = service_->post_json(
      "/slides/blank", {{"title", kHeavy}, {"slides", {{{"layout", "cover"}, {"title", kHeavy}, {"notes", kHeavy}}}}}, token);
  ASSERT_EQ(blank.status, 200) << blank.body.substr(0, 200);
  json generate = generate_body(kHeavy);
  generate["audience"] = kHeavy;
  // With the prompt and the audience, the request now carries the heavy text five times, about 1
  // MB in all.
  generate["keyPoints"] = json::array({kHeavy, kHeavy, kHeavy});
  const Reply started = service_->post_json("/slides/generate", generate, token);
  ASSERT_EQ(started.status, 200) << started.body.substr(0, 200);
  const Reply saved = service_->post_json(
      "/company-library/templates", {{"name", kHeavy}, {"corporate", {{"fileName", kHeavy + ".pptx"}}}}, token);
  ASSERT_EQ(saved.status, 200) << saved.body.substr(0, 200);
  // Waits for the generation to finish before anything is measured, so that the list and the used
  // bytes below include the finished deck.
  const json generated = poll(token, started.json()["id"]);
  EXPECT_EQ(generated["status"], "completed");

  // Each heavy text is kept as its letter and the first 15 of its marks, wherever it is answered.
  struct Answer {
    const char* route;
    std::size_t bytes;
  };
  const Answer answers[] = {
      {"/slides/my", service_->get("/slides/my", token).body.size()},
      {"/slides/{blank}", service_->get("/slides/" + blank.json()["id"].get<std::string>(), token).body.size()},
      {"/slides/{generated}", generated.dump().size()},
      {"/company-library", service_->get("/company-library", token).body.size()},
      {"the saved template", saved.body.size()},
  };
  // At 31 bytes a text, all copies together hardly count against 32 KiB, while a single copy left
  // whole would pass that limit about six times over.
  for (const Answer& answer : answers) EXPECT_LT(answer.bytes, 32u * 1024) << answer.route;
  // Measures what is stored rather than what is answered: a text kept whole and shortened only on
  // its way out would still fail here.
  EXPECT_LT(used_bytes(token), 64 * 1024);
}

TEST_F(RecordBounds, TheCompanyLibraryPagesSummariesWithoutTheRules) {
  const std::string token = sign_in();
  // Three templates with a 100 KiB logo each hold over 300 KiB of rules, far above the 8 KiB
  // allowed for the whole listing below.
  const json rules = {{"fileName", "Brand.pptx"}, {"logo", {{"dataUrl", std::string(100 * 1024, 'A')}}}};
  for (const char* name : {"One", "Two", "Three"}) {
    ASSERT_EQ(service_->post_json("/company-library/templates", {{"name", name}, {"corporate", rules}}, token).status, 200);
  }
  const Reply whole = service_->get("/company-library", token);
  const json templates = whole.json()["templates"];
  ASSERT_EQ(templates.size(), 3u);
  EXPECT_LT(whole.body.size(), 8u * 1024);
  // The template saved last comes first in the list.
  EXPECT_EQ(templates[0]["name"], "Three");
  for (const auto& summary : templates) {
    EXPECT_EQ(summary["locked"], false);
    EXPECT_TRUE(summary["organizationId"].is_null());
    EXPECT_FALSE(summary.contains("corporate"));
  }
  // Picking one still gives its whole rules.
  const json picked = service_->post_json("/company-library/templates/" + templates[1]["id"].get<std::string>() + "/use",
                                          json::object(), token).json()["template"];
  EXPECT_EQ(picked["fileName"], "Brand.pptx");
  EXPECT_EQ(picked["corporate"]["logo"], rules["logo"]);

  const json first = service_->get("/company-library?page=1&limit=2", token).json();
  const json second = service_->get("/company-library?page=2&limit=2", token).json();
  EXPECT_EQ(first["templates"].size(), 2u);
  EXPECT_EQ(first["hasMore"], true);
  EXPECT_EQ(first["total"], 3);
  ASSERT_EQ(second["templates"].size(), 1u);
  EXPECT_EQ(second["hasMore"], false);
  // Page 2 with a limit of 2 starts at index (2 - 1) * 2 = 2, so its one entry must be the last of
  // the unpaged list. This holds only if both forms use the same order.
  EXPECT_EQ(second["templates"][0]["id"], templates[2]["id"]);
}

TEST_F(RecordBounds, TheLibrarysFirstPageHoldsAFullOwnLibraryAndItsOrganizationsTemplates) {
  // The editor asks for the first page only and shows every template it names.
  const std::string email = "full-library@example.org";
  // The account is made by hand instead of with sign_in because the organization below names its
  // members by email.
  service_->add_user(email, "pw");
  const std::string token = service_->login(email, "pw")["accessToken"];
  for (int i = 0; i < 200; ++i) {
    const json body = {{"name", "Own " + std::to_string(i)}, {"corporate", {{"fileName", "Own.potx"}}}};
    ASSERT_EQ(service_->post_json("/company-library/templates", body, token).status, 200) << i;
  }
  const json organization = {{"name", "Brand team"},
                             {"members", {email}},
                             {"templates", {{{"name", "Brand"}}, {{"name", "Locked brand"}, {"locked", true}}}}};
  ASSERT_EQ(service_->control("POST", "ai/organizations", organization).status, 200);
  const json library = service_->get("/company-library", token).json();
  // This must stop the test on failure: the loop below reads entries 200 and 201 of a const json,
  // where an index past the end is undefined.
  ASSERT_EQ(library["templates"].size(), 202u);
  EXPECT_EQ(library["hasMore"], false);
  // The organization's templates follow the 200 own ones. Collecting their names in a set leaves
  // the order between the two open.
  std::set<std::string> shared;
  for (std::size_t i = 200; i < 202; ++i) shared.insert(library["templates"][i]["name"].get<std::string>());
  EXPECT_EQ(shared, (std::set<std::string>{"Brand", "Locked brand"}));
}

TEST_F(RecordBounds, BodiesThatWouldBuildFarMoreThanTheirSizeAreRefused) {
  const std::string token = sign_in();
  const std::string lists = empty_lists(100'000);  // 300 KB
  const std::string zeros = zero_list(100'000);       // 200 KB
  struct Case {
    const char* what;
    std::string path;
    std::string body;
  };
  const Case cases[] = {
      {"a style of empty lists", "/slides/blank", R"({"title":"x","style":{"a":)" + lists + "}}"},
      {"rules of empty lists", "/company-library/templates", R"({"name":"x","corporate":{"a":)" + lists + "}}"},
      {"a chat with a list of zeros", "/slides/chat",
       R"({"messages":[{"role":"user","content":"hi"}],"sources":)" + zeros + "}"},
      {"a generation with a style of empty lists", "/slides/generate",
       R"({"prompt":"x","purpose":"general","language":"en","slideCount":5,"style":{"a":)" + lists + "}}"},
  };
  const std::int64_t balance = remaining(token);
  for (const Case& c : cases) {
    // The body goes out as the raw text built above, so the content type is given by hand.
    const Reply reply = service_->call({"POST", c.path, c.body, {"Content-Type: application/json"}, token});
    EXPECT_EQ(reply.status, 400) << c.what << ": " << reply.body.substr(0, 200);
    EXPECT_EQ(reply.error_code(), "VALIDATION_ERROR") << c.what;
  }
  // A refusal has to come before any charge or storing: the balance is unchanged and the new
  // account still uses nothing.
  EXPECT_EQ(remaining(token), balance);
  EXPECT_EQ(used_bytes(token), 0);

  // A deck of 40 full slides, as the editor sends it, still goes through.
  json slides = json::array();
  // With its unused fields sent as null, a slide holds 16 JSON values counting itself, so 40
  // slides make 640. The limit that refuses 100,000 small values must leave room for this.
  for (int i = 0; i < 40; ++i) {
    slides.push_back({{"id", "s_" + std::to_string(1000000000000000 + i)}, {"layout", "bullets"}, {"title", "Slide title"},
                      {"bullets", {"One point", "Another point", "A third"}}, {"columns", nullptr}, {"stats", nullptr},
                      {"steps", nullptr}, {"quote", nullptr}, {"image", nullptr}, {"table", nullptr}, {"chart", nullptr},
                      {"notes", "Speaker notes"}});
  }
  const json style = {{"bg", "#F4EEE5"}, {"fg", "#2A2420"}, {"accent", "#C8643B"}, {"background", "solid"}, {"bg2", nullptr},
                      {"angle", 0}, {"font", "book-serif"}, {"weight", 400}, {"caps", false}, {"photos", nullptr}};
  const Reply deck = service_->post_json("/slides/blank", {{"title", "Forty"}, {"theme", "riso"}, {"purpose", "report"},
                                                           {"language", "en"}, {"style", style}, {"templateId", nullptr},
                                                           {"category", nullptr}, {"slides", slides}}, token);
  EXPECT_EQ(deck.status, 200) << deck.body.substr(0, 200);
}

TEST_F(RecordBounds, AGeneratedDeckCountsTowardTheQuotaBeforeItIsKept) {
  // Room for the generation request, not for the deck built from it.
  const std::string token = sign_in(1024);
  const std::int64_t balance = remaining(token);
  const Reply started = service_->post_json("/slides/generate", generate_body("launch plan for a new mobile app"), token);
  ASSERT_EQ(started.status, 200) << started.body;
  // The charge is taken when the generation is accepted, before it is known whether the deck will
  // fit.
  EXPECT_LT(remaining(token), balance);
  const json deck = poll(token, started.json()["id"]);
  // The request was already answered with 200, so running out of room can show only in the deck's
  // status.
  EXPECT_EQ(deck["status"], "failed");
  EXPECT_TRUE(deck["content"].is_null());
  // A failed generation gives its whole charge back.
  EXPECT_EQ(remaining(token), balance);
  EXPECT_LE(used_bytes(token), 1024);

  // With room, the same request gives its deck, and the deck counts.
  const std::string roomy = sign_in();
  const Reply again = service_->post_json("/slides/generate", generate_body("launch plan for a new mobile app"), roomy);
  const json kept = poll(roomy, again.json()["id"]);
  ASSERT_EQ(kept["status"], "completed");
  // The record holds more than its content, so usage must exceed the size of the content alone.
  EXPECT_GT(used_bytes(roomy), static_cast<std::int64_t>(kept["content"].dump().size()));
}

}  // namespace

#endif
