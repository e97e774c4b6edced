// The built-in planner and the AI records' checks, without the service process.
#include <gtest/gtest.h>

#include <set>

#include "service/ai_planner.h"
#include "service/ai_records.h"
#include "service/options.h"
#include "text/graphemes.h"

using nlohmann::json;
using namespace tessaron::service;

namespace {

TEST(AiRecords, SlideRangeFollowsThePlan) {
  struct Case {
    std::optional<int> plan;
    int low, high;
  };
  for (const auto& c : std::vector<Case>{{std::nullopt, 5, 20}, {12, 5, 12}, {20, 5, 20}, {50, 5, 20}, {3, 3, 3}, {5, 5, 5}}) {
    const SlideRange range = slide_range(c.plan);
    EXPECT_EQ(range.low, c.low) << c.plan.value_or(-1);
    EXPECT_EQ(range.high, c.high) << c.plan.value_or(-1);
  }
}

TEST(AiRecords, CleanSlideKeepsStructuredSlidesWithinTheContentLimits) {
  const json slide = {{"id", "s1"}, {"layout", "bullets"}, {"title", std::string(200, 'T')}, {"elements", json::array()},
                      {"bullets", {"one", " ", "two", "3", "4", "5", "6", "7", "8", "9"}},
                      {"image", {{"url", "HTTPS://example.com/a.png"}, {"alt", nullptr}}},
                      {"table", {{"headers", {"a", "b", "c", "d", "e", "f", "g"}}, {"rows", {{"1"}, {""}, {"2", "x"}}}}},
                      {"chart", {{"type", "pie"}, {"categories", {"a", "b"}}, {"series", {{{"name", "s"}, {"values", {1, 2}}}, {{"name", "t"}, {"values", {3}}}}}}},
                      {"quote", {{"text", ""}}}};
  const auto clean = clean_slide(slide);
  ASSERT_TRUE(clean);
  EXPECT_EQ((*clean)["title"].get<std::string>().size(), 160u);
  EXPECT_EQ((*clean)["bullets"].size(), 8u);
  EXPECT_EQ((*clean)["bullets"][1], "two");
  EXPECT_EQ((*clean)["image"]["url"], "HTTPS://example.com/a.png");
  EXPECT_EQ((*clean)["table"]["headers"].size(), 6u);
  EXPECT_EQ((*clean)["table"]["rows"].size(), 2u);
  EXPECT_EQ((*clean)["chart"]["series"].size(), 1u);
  EXPECT_TRUE((*clean)["quote"].is_null());
  EXPECT_FALSE(clean->contains("elements"));
  EXPECT_EQ(clean_slide(*clean), clean);

  EXPECT_FALSE(clean_slide(json{{"layout", "free"}, {"title", "x"}}));
  EXPECT_FALSE(clean_slide(json{{"layout", "bullets"}, {"bullets", {" "}}}));
  EXPECT_FALSE(clean_slide(json::array()));
  EXPECT_TRUE((*clean_slide(json{{"layout", "cover"}, {"title", "x"}, {"image", {{"url", "http://a.b/c"}}}}))["image"].is_null());
  EXPECT_EQ(tessaron::count_graphemes((*clean_slide(json{{"layout", "cover"}, {"title", std::string(100, 'a') + std::string(100, 'b') + "\xF0\x9F\x91\x8D\xF0\x9F\x8F\xBD"}}))["title"].get<std::string>()), 160u);
}

TEST(AiRecords, BriefsKeepKnownPurposesAndLanguages) {
  const SlideRange range = slide_range(12);
  const json sent = {{"topic", "t"}, {"purpose", "sales"}, {"language", "fr"}, {"slideCount", 8}, {"audience", nullptr},
                     {"keyPoints", json::array()}, {"tone", nullptr}};
  const json brief = clean_brief({{"purpose", "party"}, {"language", "xx"}, {"slideCount", 30}, {"audience", std::string(300, 'a')}},
                                 sent, range);
  EXPECT_EQ(brief["purpose"], "sales");
  EXPECT_EQ(brief["language"], "fr");
  EXPECT_EQ(brief["slideCount"], 12);
  EXPECT_EQ(brief["audience"].get<std::string>().size(), 200u);
  EXPECT_EQ(brief["topic"], "t");
}

TEST(AiPlanner, GeneratedDecksHoldTheRequestedCountForEveryPurpose) {
  ASSERT_GT(SampleDecks::built_in().size(), 40u);
  for (const char* purpose : {"marketing", "strategy", "project", "sales", "report", "pitch", "education", "general"}) {
    for (int count : {1, 2, 3, 5, 13, 20}) {
      GenerateRequest request;
      request.prompt = "a deck about tea";
      request.purpose = purpose;
      request.slide_count = count;
      request.key_points = {"Origins", "Brewing", "Markets"};
      const json deck = build_deck(request, title_from_prompt(request.prompt), SampleDecks::built_in());
      EXPECT_EQ(deck["version"], "2.0");
      ASSERT_EQ(deck["slides"].size(), static_cast<std::size_t>(count)) << purpose << count;
      EXPECT_EQ(deck["meta"]["slideCount"], count);
      std::set<std::string> ids;
      for (const auto& slide : deck["slides"]) {
        ids.insert(slide["id"].get<std::string>());
        EXPECT_EQ(clean_slide(slide), slide) << slide.dump();
      }
      EXPECT_EQ(ids.size(), static_cast<std::size_t>(count));
    }
  }
  EXPECT_EQ(title_from_prompt("a lesson on the water cycle for 10-year-olds.\nMore"), "A lesson on the water cycle for 10-year-olds");
  EXPECT_EQ(title_from_prompt("  "), "Presentation");
}

TEST(AiPlanner, EachRewriteChangesEveryKindOfSlideAndStaysClean) {
  const std::vector<json> slides = {
      {{"id", "a"}, {"layout", "stats"}, {"title", "Results"}, {"stats", {{{"value", "40%"}, {"label", "growth"}}, {{"value", "12"}, {"label", "new offices"}}}}},
      {{"id", "b"}, {"layout", "quote"}, {"quote", {{"text", "Listen to customers, even when it is hard. Then act."}, {"attribution", "CEO"}}}},
      {{"id", "c"}, {"layout", "cover"}, {"title", "Annual report"}, {"subtitle", "A year of steady growth, new markets and a stronger team"}},
      {{"id", "d"}, {"layout", "timeline"}, {"title", "Plan"}, {"steps", {{{"label", "Q1"}, {"detail", "Hire"}}, {{"label", "Q2"}, {"detail", "Launch"}}}}},
      {{"id", "e"}, {"layout", "table"}, {"title", "Prices"}, {"table", {{"headers", {"Plan", "Price"}}, {"rows", json::array({json::array({"Basic", "10"}), json::array({"Pro", "25"}), json::array({"Team", "60"})})}}}},
  };
  for (const auto& input : slides) {
    const json slide = *clean_slide(input);
    std::set<std::string> results;
    for (const char* action : {"simplify", "emphasize", "expand", "visualize"}) {
      const json out = rewrite_slide(slide, action);
      EXPECT_EQ(clean_slide(out), out) << action << out.dump();
      EXPECT_EQ(out["id"], slide["id"]);
      if (std::string(action) != "simplify") {
        EXPECT_NE(out, slide) << action << slide.dump();
      }
      results.insert(out.dump());
    }
    EXPECT_GE(results.size(), 3u) << slide.dump();
  }
  EXPECT_EQ(rewrite_slide(*clean_slide(slides[4]), "visualize")["layout"], "chart");
  EXPECT_EQ(rewrite_slide(*clean_slide(slides[0]), "visualize")["layout"], "chart");
}

TEST(AiSettings, TheModelAddressKeepsTheKeyOffTheOpenNetwork) {
  for (const std::string url : {"https://api.example.com/v1/chat/completions", "http://127.0.0.1:9/v1", "http://localhost/x",
                                "http://[::1]:80/v1"}) {
    EXPECT_TRUE(std::holds_alternative<ServiceOptions>(parse_options({"--ai-model-url", url}))) << url;
  }
  for (const std::string url : {"http://example.com/v1/chat/completions", "http://127.0.0.1.example.com/v1", "ftp://127.0.0.1/x",
                                "example.com", "https://"}) {
    EXPECT_TRUE(std::holds_alternative<std::string>(parse_options({"--ai-model-url", url}))) << url;
  }
}

}  // namespace
