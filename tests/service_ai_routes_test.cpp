// The service's AI routes against the real executable: records, credits, plan limits, jobs, rewrites
// and the company library.
#include <gtest/gtest.h>

#include <chrono>
#include <set>
#include <thread>

#include "service_test_support.h"

#ifdef TESSARON_SERVICE_TEST_EXE

using nlohmann::json;
using tessaron::service_testing::Reply;
using tessaron::service_testing::Service;

namespace {

// One service process serves the whole suite, so balances, decks and libraries outlive a single
// test. Tests stay independent because each one signs in accounts of its own and checks only what
// those accounts see.
class AiRoutes : public ::testing::Test {
 protected:
  // Jobs move only as they are polled here; the background builder has its own test.
  static void SetUpTestSuite() { service_ = new Service({"--ai-job-seconds", "3600"}); }
  // Clearing the pointer after the delete leaves no stale address behind in the static member.
  static void TearDownTestSuite() {
    delete service_;
    service_ = nullptr;
  }

  // A new account, signed in: its access token.
  std::string sign_in(const std::string& name) {
    const std::string email = name + "-" + std::to_string(++users_) + "@example.com";
    service_->add_user(email, "correct horse battery");
    // set_account works on this address, so it changes the account signed in last. A test that
    // signs in a second user can no longer reach the first one through it.
    email_ = email;
    return service_->login(email, "correct horse battery")["accessToken"].get<std::string>();
  }
  // Writes account fields through the service's test control, adding the current email to a copy
  // of them. ASSERT_EQ in a helper returns from the helper only, so a failed update is reported
  // but the calling test goes on.
  void set_account(const json& fields) {
    json body = fields;
    body["email"] = email_;
    ASSERT_EQ(service_->control("POST", "ai/account", body).status, 200);
  }
  // Asks the usage route afresh and reads effectiveRemaining, so a test can check a charge without
  // relying on the balance that the charging route itself reports.
  std::int64_t remaining(const std::string& token) {
    return service_->get("/token-history/token-usage", token).json()["effectiveRemaining"].get<std::int64_t>();
  }
  // A request that passes validation when the count suits the plan. The charge follows the count
  // at 1000 credits a slide, so 7 slides cost 7000. The two key points are looked for in the slide
  // titles later.
  static json generate_body(int count) {
    return {{"prompt", "launch plan for a new mobile app"},
            {"purpose", "marketing"},
            {"language", "en"},
            {"slideCount", count},
            {"sources", json::array()},
            {"keyPoints", {"Target users", "Launch channels"}},
            {"tone", nullptr},
            {"theme", "midnight"},
            {"style", {{"palette", {{"accent", "#FF6600"}}}}},
            {"templateId", "sunlit"},
            {"companyTemplateId", nullptr}};
  }
  // Polls the deck until it is no longer generating (at most `most` polls): the last reply.
  json poll(const std::string& token, const std::string& id, int most = 10) {
    // Stays a null value if `most` is zero, since the loop then never asks for the deck.
    json deck;
    for (int i = 0; i < most; ++i) {
      // The request itself moves the job forward in this suite, so the loop needs no sleep between
      // rounds.
      deck = service_->get("/slides/" + id, token).json();
      if (deck["status"] != "generating") break;
    }
    return deck;
  }

  // Static because the suite hooks that create and delete it are static and run once, while gtest
  // builds a new fixture object for each test.
  static Service* service_;
  static int users_;
  // Belongs to one fixture object, so it is empty until the test calls sign_in.
  std::string email_;
};

Service* AiRoutes::service_ = nullptr;
int AiRoutes::users_ = 0;

// Each point carries a figure, and the units are mixed on purpose for the visualize check. The
// first point holds two, $4.2M and 108%, and the third is long enough to have a clause that can be
// cut.
const json kNumbersSlide = {{"id", "abc"},
                            {"layout", "bullets"},
                            {"title", "The quarter by the numbers"},
                            {"bullets", {"Revenue reached $4.2M, 108% of target", "Gross margin rose to 31%",
                                         "Operating costs fell 12% against the last quarter, thanks to the merged vendors",
                                         "Retention held at 94%"}}};

// Pins the figures of an untouched account, 100000 credits and no slide limit, which the other
// tests take as their starting point.
TEST_F(AiRoutes, AccountFiguresAnswerEachUserAndNeedASignIn) {
  const std::string token = sign_in("figures");
  EXPECT_EQ(service_->get("/slides/pricing", token).json(), json({{"chat", 2000}, {"generate", 10000}}));
  EXPECT_EQ(service_->get("/slides/me/limits", token).json(), json({{"maxSlidesPerDeck", nullptr}, {"freeDeckTrial", false}}));
  EXPECT_EQ(service_->get("/token-history/token-usage", token).json(),
            json({{"remaining", 100000}, {"effectiveRemaining", 100000}}));
  set_account({{"maxSlidesPerDeck", 12}, {"remaining", 5000}});
  EXPECT_EQ(service_->get("/slides/me/limits", token).json()["maxSlidesPerDeck"], 12);
  EXPECT_EQ(remaining(token), 5000);

  // The calls carry no token, and some use the id x, which names nothing, or an empty JSON body.
  // The expected 401 therefore also shows that the sign-in check comes before the lookup and the
  // body checks.
  for (const auto& [method, path] : std::vector<std::pair<std::string, std::string>>{
           {"GET", "/slides/pricing"}, {"GET", "/slides/me/limits"}, {"GET", "/token-history/token-usage"},
           {"POST", "/slides/chat"}, {"POST", "/slides/generate"}, {"POST", "/slides/blank"},
           {"POST", "/slides/x/ai/slide"}, {"GET", "/company-library"}, {"POST", "/company-library/templates"},
           {"POST", "/company-library/templates/x/use"}, {"GET", "/organizations"}}) {
    EXPECT_EQ(service_->call({method, path, method == "POST" ? "{}" : ""}).status, 401) << method << " " << path;
  }
}

// Plays two turns of one conversation. The client carries the state: the second request sends back
// the whole message history and the brief from the first reply. Each answer costs 2000, so the
// balance goes from 100000 to 98000 and then 96000.
TEST_F(AiRoutes, ChatAsksThenFillsTheBriefAndSpendsOncePerReply) {
  const std::string token = sign_in("chat");
  // The extra pair of braces makes this an array holding one object, which the later push_back
  // calls need.
  json messages = {{{"role", "user"}, {"content", "Quarterly business review for the sales team"}}};
  const Reply first = service_->post_json("/slides/chat",
                                          {{"messages", messages}, {"brief", nullptr},
                                           {"template", {{"kind", "none"}, {"name", nullptr}, {"notes", nullptr}}},
                                           {"uiLanguage", "en"}, {"sources", json::array()}}, token);
  ASSERT_EQ(first.status, 200) << first.body;
  const json one = first.json();
  EXPECT_FALSE(one["message"].get<std::string>().empty());
  EXPECT_EQ(one["brief"]["purpose"], "report");
  EXPECT_EQ(one["brief"]["topic"], "Quarterly business review for the sales team");
  // Taken from the words after "for" in the message, while the topic keeps the whole sentence.
  EXPECT_EQ(one["brief"]["audience"], "the sales team");
  // The first message gives a subject but no points to cover, so the brief is not ready yet and
  // quick replies are offered.
  EXPECT_FALSE(one["ready"].get<bool>());
  EXPECT_GE(one["quickReplies"].size(), 1u);
  EXPECT_LE(one["quickReplies"].size(), 6u);
  EXPECT_EQ(one["remaining"], 98000);

  // The assistant's answer goes in before the next user message, because a history must end with
  // the user's turn to be accepted.
  messages.push_back({{"role", "assistant"}, {"content", one["message"]}});
  messages.push_back({{"role", "user"}, {"content", "Revenue, costs and hiring. 8 slides"}});
  // Leaves out the sources and the template's name and notes, which shows that these fields may be
  // missing as well as null or empty.
  const json two = service_->post_json("/slides/chat", {{"messages", messages}, {"brief", one["brief"]},
                                                        {"template", {{"kind", "none"}}}, {"uiLanguage", "en"}}, token).json();
  EXPECT_TRUE(two["ready"].get<bool>()) << two.dump();
  EXPECT_EQ(two["brief"]["slideCount"], 8);
  // The list is split at the comma and at "and", and the sentence with the slide count does not
  // become a point.
  EXPECT_EQ(two["brief"]["keyPoints"], json({"Revenue", "costs", "hiring"}));
  EXPECT_EQ(two["remaining"], 96000);
  EXPECT_EQ(remaining(token), 96000);
}

// Each row sends one opening message under a given plan and checks what the brief takes from it. A
// null plan means no slide limit of the account's own.
TEST_F(AiRoutes, ChatReadsPurposeCountAndScriptWithinThePlan) {
  struct Case {
    std::string text;
    json plan;
    std::string purpose;
    std::string language;
    int slides;
  };
  // Counts are held between 5 and 20, so 30 becomes 20 and 3 becomes 5, and a message without a
  // count gets 10. The plan's limit comes last: 15 under a plan of 12 gives 12, and 10 under a
  // plan of 3 gives 3, below the usual minimum. The language follows the script, so Thai text with
  // one English word is still "th".
  const std::vector<Case> cases = {
      {"A lesson on the water cycle for 10-year-olds", nullptr, "education", "en", 10},
      {"투자자를 위한 피치 덱 12 slides", nullptr, "pitch", "ko", 12},
      {"新製品の営業提案、30枚", nullptr, "sales", "ja", 20},
      {"Seed pitch deck, 3 slides", nullptr, "pitch", "en", 5},
      {"Project kickoff, 15 slides", 12, "project", "en", 12},
      {"Team update, 10 slides", 3, "general", "en", 3},
      {"การตลาดสำหรับแคมเปญใหม่ marketing", nullptr, "marketing", "th", 10},
  };
  for (const auto& c : cases) {
    // A new account for each row keeps one row's plan and spending away from the next.
    const std::string token = sign_in("brief");
    set_account({{"maxSlidesPerDeck", c.plan}});
    const Reply reply = service_->post_json(
        "/slides/chat", {{"messages", {{{"role", "user"}, {"content", c.text}}}}, {"brief", nullptr}}, token);
    ASSERT_EQ(reply.status, 200) << c.text << reply.body;
    const json brief = reply.json()["brief"];
    EXPECT_EQ(brief["purpose"], c.purpose) << c.text;
    EXPECT_EQ(brief["language"], c.language) << c.text;
    EXPECT_EQ(brief["slideCount"], c.slides) << c.text;
  }
}

TEST_F(AiRoutes, ChatRefusalsChangeNoBalance) {
  const std::string token = sign_in("refusals");
  json many = json::array();
  for (int i = 0; i < 25; ++i) many.push_back({{"role", "user"}, {"content", "hi"}});
  // In order: no messages, too many messages, a history that ends with the assistant, a user
  // message of spaces only, and a role other than user or assistant.
  for (const json& messages : {json::array(), many, json({{{"role", "assistant"}, {"content", "hi"}}}),
                               json({{{"role", "user"}, {"content", "   "}}}), json({{{"role", "system"}, {"content", "x"}}})}) {
    const Reply reply = service_->post_json("/slides/chat", {{"messages", messages}}, token);
    EXPECT_EQ(reply.status, 400) << messages.dump();
    EXPECT_EQ(reply.error_code(), "VALIDATION_ERROR");
  }
  // Sets the balance below the 2000 a chat costs, so a valid message is refused for credits and
  // the details name both amounts.
  set_account({{"remaining", 1500}});
  const Reply poor = service_->post_json("/slides/chat", {{"messages", {{{"role", "user"}, {"content", "A pitch"}}}}}, token);
  EXPECT_EQ(poor.status, 402);
  EXPECT_EQ(poor.error_code(), "INSUFFICIENT_TOKENS");
  EXPECT_EQ(poor.json()["error"]["details"], json({{"required", 2000}, {"remaining", 1500}}));
  EXPECT_EQ(remaining(token), 1500);
}

// Follows one job from start to finish. The charge is taken when the job starts, two polls still
// answer "generating", and the third returns the finished deck.
TEST_F(AiRoutes, AGenerationJobStaysPendingForAFewPollsThenHoldsTheDeck) {
  const std::string token = sign_in("generate");
  const Reply started = service_->post_json("/slides/generate", generate_body(7), token);
  ASSERT_EQ(started.status, 200) << started.body;
  const std::string id = started.json()["id"];
  // Charged before the first poll: 7 slides at 1000 each.
  EXPECT_EQ(remaining(token), 100000 - 7000);
  EXPECT_EQ(service_->get("/slides/" + id, token).json()["status"], "generating");
  EXPECT_EQ(service_->get("/slides/" + id, token).json()["status"], "generating");
  const json deck = service_->get("/slides/" + id, token).json();
  ASSERT_EQ(deck["status"], "completed") << deck.dump();
  EXPECT_EQ(deck["id"], id);
  // The title is the prompt with its first letter made a capital.
  EXPECT_EQ(deck["title"], "Launch plan for a new mobile app");
  const json& content = deck["content"];
  EXPECT_EQ(content["version"], "2.0");
  // The request's separate theme, style and templateId fields are gathered into one theme object,
  // where the theme name becomes the preset.
  EXPECT_EQ(content["theme"], json({{"preset", "midnight"}, {"style", {{"palette", {{"accent", "#FF6600"}}}}}, {"templateId", "sunlit"}}));
  EXPECT_EQ(content["meta"]["purpose"], "marketing");
  EXPECT_EQ(content["meta"]["slideCount"], 7);
  ASSERT_EQ(content["slides"].size(), 7u);
  std::set<std::string> ids;
  std::string titles;
  for (const auto& slide : content["slides"]) {
    ids.insert(slide["id"].get<std::string>());
    EXPECT_NE(slide["layout"], "free");
    // Joining the titles lets the key points be found on whichever slide they land, so the test
    // does not fix their position.
    titles += slide.value("title", std::string()) + "|";
  }
  // The set drops repeats, so 7 entries for 7 slides means that no two share an id.
  EXPECT_EQ(ids.size(), 7u);
  EXPECT_EQ(content["slides"][0]["layout"], "cover");
  EXPECT_EQ(content["slides"][6]["layout"], "closing");
  EXPECT_NE(titles.find("Target users"), std::string::npos) << titles;
  EXPECT_NE(titles.find("Launch channels"), std::string::npos) << titles;
  // Done once: more polls change nothing and spend nothing.
  EXPECT_EQ(service_->get("/slides/" + id, token).json()["content"], content);
  EXPECT_EQ(remaining(token), 93000);
  const json mine = service_->get("/slides/my?page=1&limit=48&status=all", token).json();
  ASSERT_EQ(mine["items"].size(), 1u);
  EXPECT_EQ(mine["items"][0]["status"], "completed");
}

// Tells apart the two kinds of refusal for a count: 400 when it lies outside the general range,
// and 403 when only the account's plan forbids it.
TEST_F(AiRoutes, GenerateRefusesCountsOutsideThePlanAndShortBalances) {
  struct Case {
    json plan;
    int slides;
    unsigned status;
    std::string code;
  };
  // Without a plan 4 and 21 fall outside the range and 20 is still allowed. A plan of 12 refuses
  // 15 but takes 12. A plan of 3 also lowers the minimum to 3, so 3 passes, 5 needs a better plan
  // and 2 is invalid.
  const std::vector<Case> cases = {
      {nullptr, 4, 400, "VALIDATION_ERROR"}, {nullptr, 21, 400, "VALIDATION_ERROR"}, {nullptr, 20, 200, ""},
      {12, 15, 403, "PLAN_REQUIRED"},        {12, 12, 200, ""},                      {3, 5, 403, "PLAN_REQUIRED"},
      {3, 3, 200, ""},                        {3, 2, 400, "VALIDATION_ERROR"},
  };
  for (const auto& c : cases) {
    const std::string token = sign_in("plan");
    set_account({{"maxSlidesPerDeck", c.plan}});
    const Reply reply = service_->post_json("/slides/generate", generate_body(c.slides), token);
    EXPECT_EQ(reply.status, c.status) << c.plan << " " << c.slides << reply.body;
    // An accepted request has been charged, so the checks for an error code and an untouched
    // balance do not apply to it.
    if (c.status == 200) continue;
    EXPECT_EQ(reply.error_code(), c.code);
    if (c.code == "PLAN_REQUIRED") {
      EXPECT_EQ(reply.json()["error"]["details"], json({{"feature", "slidesPerDeck"}, {"limit", c.plan}}));
    }
    EXPECT_EQ(remaining(token), 100000);
  }
  const std::string token = sign_in("short");
  // Five slides cost 5000, so 4000 is too little although the count itself is valid.
  set_account({{"remaining", 4000}});
  const Reply poor = service_->post_json("/slides/generate", generate_body(5), token);
  EXPECT_EQ(poor.status, 402);
  EXPECT_EQ(poor.json()["error"], json({{"code", "INSUFFICIENT_TOKENS"},
                                        {"message", "Not enough credits for this request"},
                                        {"details", {{"required", 5000}, {"remaining", 4000}}}}));
  // The account still has too few credits for five slides, so 400 instead of 402 shows that the
  // fields are checked before the balance.
  json unknown = generate_body(5);
  unknown["purpose"] = "party";
  EXPECT_EQ(service_->post_json("/slides/generate", unknown, token).status, 400);
}

// The decks are never polled here, so the first three jobs are still running when the fourth is
// asked for.
TEST_F(AiRoutes, AFourthRunningGenerationIsRefusedAndAFreeTrialDeckCostsNothing) {
  const std::string token = sign_in("many");
  set_account({{"freeDeckTrial", true}});
  for (int i = 0; i < 3; ++i) ASSERT_EQ(service_->post_json("/slides/generate", generate_body(10), token).status, 200);
  // The trial pays for one of the three decks, leaving two charges of 10000.
  EXPECT_EQ(remaining(token), 100000 - 2 * 10000);
  // The trial is used up by that one deck, and the account's limits say so at once.
  EXPECT_EQ(service_->get("/slides/me/limits", token).json()["freeDeckTrial"], false);
  const Reply fourth = service_->post_json("/slides/generate", generate_body(10), token);
  EXPECT_EQ(fourth.status, 429);
  EXPECT_EQ(fourth.error_code(), "TOO_MANY_GENERATIONS");
  EXPECT_EQ(remaining(token), 80000);
}

// The charge is taken at the start, so a job that fails has to return it: the balance goes from
// 100000 to 90000 and back.
TEST_F(AiRoutes, AFailedJobGivesTheCreditsBack) {
  const std::string token = sign_in("failed");
  const std::string id = service_->post_json("/slides/generate", generate_body(10), token).json()["id"];
  EXPECT_EQ(remaining(token), 90000);
  // Tells the service through its test control to make this job fail; the polls that follow then
  // find the failure.
  EXPECT_EQ(service_->control("POST", "ai/fail-job", {{"deckId", id}}).status, 204);
  const json deck = poll(token, id);
  EXPECT_EQ(deck["status"], "failed");
  EXPECT_TRUE(deck["content"].is_null());
  EXPECT_EQ(remaining(token), 100000);
}

// A job takes two "generating" polls before it completes. One is made before the restart and one
// after it, so the third completes only if the first was stored. The access token has to survive
// the restart too.
TEST_F(AiRoutes, ARestartKeepsJobsAndTheirPolls) {
  const std::string token = sign_in("restart");
  const std::string id = service_->post_json("/slides/generate", generate_body(6), token).json()["id"];
  EXPECT_EQ(service_->get("/slides/" + id, token).json()["status"], "generating");
  service_->restart();
  EXPECT_EQ(service_->get("/slides/" + id, token).json()["status"], "generating");
  const json deck = service_->get("/slides/" + id, token).json();
  EXPECT_EQ(deck["status"], "completed");
  EXPECT_EQ(deck["content"]["slides"].size(), 6u);
  EXPECT_EQ(remaining(token), 94000);
}

TEST_F(AiRoutes, BlankDecksAndTheFourRewrites) {
  const std::string token = sign_in("rewrite");
  // The image has an outside http address, and the stored deck is expected to hold null in its
  // place.
  const json cover = {{"id", "c1"}, {"layout", "cover"}, {"title", "Hello"},
                      {"image", {{"url", "http://example.com/a.png"}, {"alt", nullptr}}}};
  const Reply blank = service_->post_json("/slides/blank", {{"title", "My deck"}, {"theme", "riso"}, {"purpose", "report"},
                                                            {"language", "en"}, {"style", nullptr}, {"templateId", nullptr},
                                                            {"category", nullptr}, {"slides", {cover, kNumbersSlide}}}, token);
  ASSERT_EQ(blank.status, 200) << blank.body;
  const std::string deck_id = blank.json()["id"];
  const json deck = service_->get("/slides/" + deck_id, token).json();
  EXPECT_EQ(deck["status"], "completed");
  EXPECT_EQ(deck["title"], "My deck");
  EXPECT_EQ(deck["content"]["slides"].size(), 2u);
  EXPECT_TRUE(deck["content"]["slides"][0]["image"].is_null());
  EXPECT_EQ(service_->post_json("/slides/blank", {{"title", "Empty"}, {"slides", nullptr}}, token).status, 200);

  std::map<std::string, json> results;
  // Read once and then lowered by 2000 for each rewrite, so every reply is compared with a balance
  // worked out here.
  std::int64_t balance = remaining(token);
  for (const std::string action : {"simplify", "emphasize", "expand", "visualize"}) {
    // The slide travels in the request and the rewritten one in the reply. It keeps the id "abc",
    // so a caller can match it to the slide it replaces.
    const Reply reply = service_->post_json("/slides/" + deck_id + "/ai/slide", {{"slide", kNumbersSlide}, {"action", action}}, token);
    ASSERT_EQ(reply.status, 200) << action << reply.body;
    balance -= 2000;
    EXPECT_EQ(reply.json()["remaining"], balance);
    results[action] = reply.json()["slide"];
    EXPECT_EQ(results[action]["id"], "abc");
  }
  EXPECT_EQ(results["simplify"]["layout"], "bullets");
  // Simplifying shortens each point and drops none of them.
  EXPECT_EQ(results["simplify"]["bullets"].size(), kNumbersSlide["bullets"].size());
  // Comparing lengths on the first point leaves the exact wording open while still requiring a
  // cut.
  EXPECT_LT(results["simplify"]["bullets"][0].get<std::string>().size(), kNumbersSlide["bullets"][0].get<std::string>().size());
  EXPECT_EQ(results["emphasize"]["layout"], "statement");
  EXPECT_EQ(results["emphasize"]["title"], "The quarter by the numbers");
  EXPECT_EQ(results["expand"]["layout"], "bullets");
  EXPECT_GT(results["expand"]["bullets"].size(), kNumbersSlide["bullets"].size());
  // Dollars and percentages share no chart: each figure stays as written.
  EXPECT_EQ(results["visualize"]["layout"], "stats");
  std::vector<std::string> figures;
  for (const auto& stat : results["visualize"]["stats"]) figures.push_back(stat["value"]);
  // One figure for each point, in the order of the points. The first point gives $4.2M, and its
  // second figure, 108%, is left out.
  EXPECT_EQ(figures, (std::vector<std::string>{"$4.2M", "31%", "12%", "94%"}));
  // Comparing the whole dumped slides catches two actions that give the same result, which the
  // separate checks above could miss.
  std::set<std::string> distinct;
  for (const auto& [action, slide] : results) distinct.insert(slide.dump());
  EXPECT_EQ(distinct.size(), 4u);

  const Reply unknown = service_->post_json("/slides/nope/ai/slide", {{"slide", kNumbersSlide}, {"action", "expand"}}, token);
  EXPECT_EQ(unknown.status, 404);
  EXPECT_EQ(unknown.error_code(), "SLIDE_NOT_FOUND");
  // Another user's deck gets the same 404 as an unknown one, so the answer does not reveal that
  // the deck exists.
  const std::string other = sign_in("other");
  EXPECT_EQ(service_->post_json("/slides/" + deck_id + "/ai/slide", {{"slide", kNumbersSlide}, {"action", "expand"}}, other).status, 404);
  EXPECT_EQ(service_->post_json("/slides/" + deck_id + "/ai/slide", {{"slide", kNumbersSlide}, {"action", "shout"}}, token).status, 400);
  EXPECT_EQ(service_->post_json("/slides/" + deck_id + "/ai/slide", {{"slide", {{"layout", "free"}}}, {"action", "expand"}}, token).status, 400);
  // None of the refused calls above may have lowered the first account's balance.
  EXPECT_EQ(remaining(token), balance);
}

TEST_F(AiRoutes, EverySlideOfABlankDeckGetsItsOwnId) {
  const std::string token = sign_in("ids");
  // A null argument leaves the id field out altogether instead of sending it as null.
  const auto slide = [](const json& id) {
    json out = {{"layout", "statement"}, {"title", "A point"}};
    if (!id.is_null()) out["id"] = id;
    return out;
  };
  // Missing ids, a repeated one, one the service might have made itself, and one of the wrong form.
  const json sent = {slide(nullptr), slide(nullptr), slide("dup"), slide("dup"), slide("s2-blank"), slide(nullptr),
                     slide("not an id!")};
  const Reply blank = service_->post_json("/slides/blank", {{"title", "Ids"}, {"slides", sent}}, token);
  ASSERT_EQ(blank.status, 200) << blank.body;
  const json slides = service_->get("/slides/" + blank.json()["id"].get<std::string>(), token).json()["content"]["slides"];
  ASSERT_EQ(slides.size(), sent.size());
  std::set<std::string> ids;
  for (const auto& kept : slides) {
    ASSERT_TRUE(kept["id"].is_string()) << slides.dump();
    ids.insert(kept["id"].get<std::string>());
  }
  EXPECT_EQ(ids.size(), sent.size()) << slides.dump();
  // The first slide to use a repeated id keeps it; the second one, at index 3, has to get a new
  // id.
  EXPECT_EQ(slides[2]["id"], "dup");
  // Slides without an id stand before this one, so an id made for them must not take a valid id
  // that comes later in the list.
  EXPECT_EQ(slides[4]["id"], "s2-blank");
}

TEST_F(AiRoutes, FieldsOfTheWrongJsonTypeAreRefusedAndCostNothing) {
  const std::string token = sign_in("types");
  // The rewrite rows need a real deck of this user, or they would be answered with 404 before
  // their bodies mattered.
  const std::string deck_id = service_->post_json("/slides/blank", {{"title", "Typed"}}, token).json()["id"];
  const json chat = {{"messages", {{{"role", "user"}, {"content", "A pitch"}}}}};
  // Takes the body by value, so the shared request stays valid, and applies a JSON merge patch:
  // nested objects are merged and other values replaced. Each row built this way differs from a
  // good request in one field.
  auto with = [](json body, const json& patch) {
    body.merge_patch(patch);
    return body;
  };
  // The chart's type is a number where a name belongs. It is used both in a new deck and in a
  // rewrite, so both routes have to check inside a slide.
  const json chart = {{"layout", "chart"}, {"title", "Sales"}, {"chart", {{"type", 5}, {"categories", {"a"}}, {"series", json::array()}}}};
  const std::vector<std::pair<std::string, json>> cases = {
      {"/slides/blank", {{"title", "x"}, {"slides", {chart}}}},
      {"/slides/blank", {{"title", 5}}},
      {"/slides/blank", {{"slides", "none"}}},
      {"/slides/blank", {{"style", "dark"}}},
      {"/slides/chat", with(chat, {{"template", {{"kind", 5}}}})},
      {"/slides/chat", with(chat, {{"template", "corporate"}})},
      {"/slides/chat", with(chat, {{"brief", {{"slideCount", "8"}}}})},
      {"/slides/chat", with(chat, {{"uiLanguage", 7}})},
      {"/slides/generate", with(generate_body(5), {{"keyPoints", "Revenue"}})},
      {"/slides/generate", with(generate_body(5), {{"tone", 1}})},
      {"/slides/" + deck_id + "/ai/slide", {{"slide", with(kNumbersSlide, {{"bullets", "x"}})}, {"action", "expand"}}},
      {"/slides/" + deck_id + "/ai/slide", {{"slide", chart}, {"action", "visualize"}}},
      {"/company-library/templates", {{"name", "T"}, {"corporate", json::object()}, {"info", {{"wide", "yes"}}}}},
  };
  for (const auto& [path, body] : cases) {
    const Reply reply = service_->post_json(path, body, token);
    EXPECT_EQ(reply.status, 400) << path << " " << body.dump() << reply.body;
    EXPECT_EQ(reply.error_code(), "VALIDATION_ERROR") << path;
  }
  EXPECT_EQ(remaining(token), 100000);
}

// A declined rewrite costs no credits, so the balance cannot hold back a caller who keeps
// repeating it. The request rate has to, and it is counted for each account.
TEST_F(AiRoutes, RefusedRewritesCountTowardTheAccountsRequestRate) {
  const std::string flooder = sign_in("refused-flood");
  const std::string other = sign_in("refused-other");
  const json slide = {{"id", "t1"}, {"layout", "statement"}, {"title", "Solar power"}};
  const std::string deck = service_->post_json("/slides/blank", {{"title", "Deck"}, {"slides", {slide}}}, flooder).json()["id"];
  const std::string others = service_->post_json("/slides/blank", {{"title", "Deck"}, {"slides", {slide}}}, other).json()["id"];
  // A status that never came reads as zero here, so the checks below also work when one of the two
  // is missing.
  std::map<long, int> statuses;
  Reply last;
  for (int i = 0; i < 40; ++i) {
    last = service_->post_json("/slides/" + deck + "/ai/slide", {{"slide", slide}, {"action", "expand"}}, flooder);
    ++statuses[last.status];
  }
  // The 40 calls should end in 422 or 429, so at most 31 of the first means at least 9 of the
  // second. Bounds are used instead of the exact call at which the refusals begin.
  EXPECT_LE(statuses[422], 31);
  EXPECT_GE(statuses[429], 9);
  EXPECT_EQ(last.status, 429);
  EXPECT_EQ(last.error_code(), "TOO_MANY_REQUESTS");
  EXPECT_FALSE(last.header("retry-after").empty());
  // A chat of the same account is held to the same rate; another account is not.
  const json chat = {{"messages", {{{"role", "user"}, {"content", "A pitch"}}}}, {"brief", nullptr}, {"template", {{"kind", "none"}}}, {"uiLanguage", "en"}};
  EXPECT_EQ(service_->post_json("/slides/chat", chat, flooder).status, 429);
  // This account gets the planner's own refusal, 422, not the rate's 429, so the flood on the
  // first account did not affect it.
  EXPECT_EQ(service_->post_json("/slides/" + others + "/ai/slide", {{"slide", slide}, {"action", "expand"}}, other).status, 422);
}

// The slide has a title only, with no points to build on and no figures to show, so neither action
// has anything to work with.
TEST_F(AiRoutes, ARewriteThePlannerCannotDoSaysSoAndCostsNothing) {
  const std::string token = sign_in("declined");
  const json slide = {{"id", "t1"}, {"layout", "statement"}, {"title", "Solar power"}};
  const std::string deck_id = service_->post_json("/slides/blank", {{"title", "Deck"}, {"slides", {slide}}}, token).json()["id"];
  for (const std::string action : {"expand", "visualize"}) {
    const Reply reply = service_->post_json("/slides/" + deck_id + "/ai/slide", {{"slide", slide}, {"action", action}}, token);
    EXPECT_EQ(reply.status, 422) << action << reply.body;
    EXPECT_EQ(reply.error_code(), "AI_FAILED");
    // The message has to name the action, so the user can tell which rewrite was declined.
    EXPECT_NE(reply.json()["error"]["message"].get<std::string>().find(action), std::string::npos) << reply.body;
  }
  EXPECT_EQ(remaining(token), 100000);
}

TEST_F(AiRoutes, CompanyLibraryHoldsOwnAndOrganizationTemplates) {
  const std::string token = sign_in("library");
  // The organization below lists its members by email, so this address is what makes the user a
  // member.
  const std::string email = email_;
  EXPECT_EQ(service_->get("/company-library", token).json()["templates"], json::array());
  EXPECT_EQ(service_->get("/organizations", token).json()["organizations"], json::array());
  const json corporate = {{"fileName", "Quarterly Review.potx"}, {"notes", {"Use navy"}}, {"colors", {"#112233"}}};
  const Reply saved = service_->post_json("/company-library/templates",
                                          {{"name", "Quarterly Review"}, {"corporate", corporate},
                                           {"info", {{"wide", true}, {"tableFromSlides", false}, {"slides", 12}}}}, token);
  ASSERT_EQ(saved.status, 200) << saved.body;
  const json mine = saved.json()["template"];
  EXPECT_EQ(mine["name"], "Quarterly Review");
  EXPECT_TRUE(mine["organizationId"].is_null());
  EXPECT_EQ(mine["locked"], false);
  // The file name is sent inside the corporate part and is also given at the top level of the
  // saved template.
  EXPECT_EQ(mine["fileName"], "Quarterly Review.potx");
  // The notes sent with the template come back as an empty list, while the colours return
  // unchanged.
  EXPECT_EQ(mine["corporate"]["notes"], json::array());
  EXPECT_EQ(mine["corporate"]["colors"], corporate["colors"]);
  EXPECT_EQ(service_->post_json("/company-library/templates", {{"name", " "}, {"corporate", corporate}}, token).status, 400);

  // Organizations are set up through the test control. The reply holds the new ids, which the
  // checks below need, and the templates in the order sent: the open one first, then the locked
  // one.
  const json org = service_->control("POST", "ai/organizations",
                                     {{"name", "Acme"}, {"members", {email}},
                                      {"templates", {{{"name", "Acme open"}, {"corporate", {{"fileName", "acme.pptx"}}}},
                                                     {{"name", "Acme locked"}, {"locked", true}}}}}).json();
  const json library = service_->get("/company-library", token).json()["templates"];
  // One template of the user's own, which comes first, and the two of the organization.
  ASSERT_EQ(library.size(), 3u);
  EXPECT_EQ(library[0]["id"], mine["id"]);
  std::set<std::string> org_ids;
  // Collects the organization ids into a set, so the check holds whichever order the two templates
  // come in.
  for (std::size_t i = 1; i < 3; ++i) org_ids.insert(library[i]["organizationId"].get<std::string>());
  EXPECT_EQ(org_ids, std::set<std::string>{org["organization"]["id"].get<std::string>()});
  EXPECT_EQ(service_->get("/organizations", token).json()["organizations"], json::array({org["organization"]}));

  const Reply used = service_->post_json("/company-library/templates/" + org["templates"][0]["id"].get<std::string>() + "/use", json::object(), token);
  ASSERT_EQ(used.status, 200);
  EXPECT_EQ(used.json()["template"]["name"], "Acme open");
  // A member can see the locked template in the library but may not use it, hence 403 and not 404.
  EXPECT_EQ(service_->post_json("/company-library/templates/" + org["templates"][1]["id"].get<std::string>() + "/use", json::object(), token).status, 403);
  const std::string stranger = sign_in("stranger");
  // To someone outside, the user's own template looks like one that does not exist.
  EXPECT_EQ(service_->post_json("/company-library/templates/" + mine["id"].get<std::string>() + "/use", json::object(), stranger).status, 404);
  EXPECT_EQ(service_->get("/company-library", stranger).json()["templates"], json::array());
}

// Runs a service of its own with a job time of one second, because the shared one uses 3600 to
// keep the background builder out of the way.
TEST(AiJobs, AJobNobodyPollsIsBuiltInTheBackgroundAndStopsCountingAsRunning) {
  Service service({"--ai-job-seconds", "1"});
  service.add_user("idle@example.com", "correct horse battery");
  const std::string token = service.login("idle@example.com", "correct horse battery")["accessToken"];
  const json body = {{"prompt", "idle"}, {"purpose", "general"}, {"language", "en"}, {"slideCount", 5}};
  // Three is the number of jobs an account may have running at once, so a fourth request would now
  // be refused.
  for (int i = 0; i < 3; ++i) ASSERT_EQ(service.post_json("/slides/generate", body, token).status, 200);
  json items;
  // Waits at most 120 times 250 ms, about 30 seconds. It asks for the list of completed decks and
  // never for a single deck, so no job is moved on by a poll of its own.
  for (int i = 0; i < 120; ++i) {
    items = service.get("/slides/my?page=1&limit=48&status=completed", token).json()["items"];
    if (items.size() == 3) break;
    std::this_thread::sleep_for(std::chrono::milliseconds(250));
  }
  EXPECT_EQ(items.size(), 3u) << items.dump();
  // Accepted only because the finished jobs have given up their places; with three still running
  // the answer would be 429.
  EXPECT_EQ(service.post_json("/slides/generate", body, token).status, 200);
}

}  // namespace

#endif
