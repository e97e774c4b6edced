// The built-in planner and the AI records' checks, without the service process.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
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
  EXPECT_EQ(title_from_prompt("Seed pitch deck, 12 slides, friendly tone"), "Seed pitch deck");
  EXPECT_EQ(title_from_prompt("Revenue, costs and hiring"), "Revenue, costs and hiring");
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
      const auto rewritten = rewrite_slide(slide, action);
      if (std::string(action) == "simplify" && !rewritten) continue;  // already as short as it gets
      ASSERT_TRUE(rewritten) << action << slide.dump();
      const json out = *rewritten;
      EXPECT_EQ(clean_slide(out), out) << action << out.dump();
      EXPECT_EQ(out["id"], slide["id"]);
      if (std::string(action) != "simplify") {
        EXPECT_NE(out, slide) << action << slide.dump();
      }
      results.insert(out.dump());
    }
    EXPECT_GE(results.size(), 3u) << slide.dump();
  }
  EXPECT_EQ((*rewrite_slide(*clean_slide(slides[4]), "visualize"))["layout"], "chart");
  EXPECT_EQ((*rewrite_slide(*clean_slide(slides[0]), "visualize"))["layout"], "chart");
}

TEST(AiPlanner, ARewriteWithNothingToWorkFromIsDeclinedNotPadded) {
  struct Case {
    json slide;
    const char* action;
  };
  const std::vector<Case> cases = {
      {{{"layout", "statement"}, {"title", "Solar power"}}, "expand"},
      {{{"layout", "statement"}, {"title", "Solar power"}}, "visualize"},
      {{{"layout", "statement"}, {"title", "Solar power"}}, "emphasize"},
      {{{"layout", "bullets"}, {"title", "Why"}, {"bullets", {"Cheap"}}}, "simplify"},
      {{{"layout", "bullets"}, {"title", "Wind"}, {"bullets", {"Add the main fact about wind", "Add an example that shows it"}}}, "expand"},
      {{{"layout", "section"}, {"title", "Part two"}, {"subtitle", "Costs"}}, "visualize"},
  };
  for (const auto& c : cases) {
    EXPECT_FALSE(rewrite_slide(*clean_slide(c.slide), c.action)) << c.action << " " << c.slide.dump();
  }
}

// The catalog's sample decks: every text of them, to check that none reaches a generated deck.
std::vector<std::string> sample_texts() {
  std::vector<std::string> texts;
  std::function<void(const json&)> walk = [&](const json& value) {
    if (value.is_string()) texts.push_back(value.get<std::string>());
    if (value.is_structured()) {
      for (const auto& item : value) walk(item);
    }
  };
  const json list = json::parse(embedded_sample_decks_json());
  for (const auto& deck : list) walk(deck["sample"]);
  return texts;
}

std::string deck_text(const json& deck) {
  std::string text;
  std::function<void(const json&)> walk = [&](const json& value) {
    if (value.is_string()) text += value.get<std::string>() + "\n";
    if (value.is_structured()) {
      for (const auto& item : value) walk(item);
    }
  };
  walk(deck["slides"]);
  return text;
}

// Plays the user's messages through the chat, each answered by the planner: the last answer.
ChatAnswer converse(const std::vector<std::string>& said) {
  ChatRequest request;
  request.brief = default_brief(slide_range(std::nullopt));
  ChatAnswer answer;
  for (const auto& text : said) {
    request.messages.emplace_back("user", text);
    answer = plan_chat(request, slide_range(std::nullopt));
    request.messages.emplace_back("assistant", answer.message);
    request.brief = answer.brief;
  }
  return answer;
}

GenerateRequest request_from(const json& brief) {
  GenerateRequest request;
  request.prompt = brief["topic"];
  request.purpose = brief["purpose"];
  request.language = brief["language"];
  request.slide_count = brief["slideCount"];
  if (brief["audience"].is_string()) request.audience = brief["audience"];
  if (brief["tone"].is_string()) request.tone = brief["tone"];
  request.key_points = brief["keyPoints"].get<std::vector<std::string>>();
  return request;
}

TEST(AiPlanner, TheChatReadsCountsTonesAndAudiencesApartFromThePoints) {
  struct Case {
    std::vector<std::string> said;
    std::vector<std::string> points;
    int slides;
    json tone;
    json audience;
    std::string purpose;
  };
  const std::vector<Case> cases = {
      {{"A lesson on renewable energy for 12-year-olds", "Make it 6 slides, friendly tone, for a school class"},
       {}, 6, "friendly", "a school class", "education"},
      {{"Quarterly report on our bakery's sales", "Bread, cakes and coffee. 5 slides"},
       {"Bread", "cakes", "coffee"}, 5, nullptr, nullptr, "report"},
      {{"Quarterly report on our bakery's sales", "The owners", "Bread, cakes and coffee. 5 slides"},
       {"Bread", "cakes", "coffee"}, 5, nullptr, "The owners", "report"},
      {{"Pitch for our robot vacuum startup", "Investors", "Market size; traction; the team. Keep it formal, 8 slides"},
       {"Market size", "traction", "the team"}, 8, "formal", "Investors", "pitch"},
      {{"Project kickoff for the new website", "For the design team, in a casual tone", "Timeline and budget"},
       {"Timeline", "budget"}, 10, "casual", "the design team", "project"},
      {{"Team update", "My team", "12 slides"}, {}, 12, nullptr, "My team", "general"},
  };
  for (const auto& c : cases) {
    const ChatAnswer answer = converse(c.said);
    const std::string name = c.said.back();
    EXPECT_TRUE(answer.ready) << name << answer.message;
    EXPECT_EQ(answer.brief["keyPoints"], json(c.points)) << name;
    EXPECT_EQ(answer.brief["slideCount"], c.slides) << name;
    EXPECT_EQ(answer.brief["tone"], c.tone) << name;
    EXPECT_EQ(answer.brief["audience"], c.audience) << name;
    EXPECT_EQ(answer.brief["purpose"], c.purpose) << name;
    EXPECT_EQ(answer.brief["topic"], c.said.front()) << name;
  }
}

TEST(AiPlanner, ABuiltInDeckCarriesTheRequestAndNoSampleFacts) {
  struct Case {
    std::vector<std::string> said;
    std::vector<std::string> in_titles;  // besides every key point
    std::vector<std::string> never;      // tone and count phrases, nowhere in the deck
  };
  const std::vector<Case> cases = {
      {{"A lesson on renewable energy for 12-year-olds", "Make it 6 slides, friendly tone, for a school class"},
       {"renewable energy"}, {"friendly", "6 slides"}},
      {{"Quarterly report on our bakery's sales", "Bread, cakes and coffee. 5 slides"}, {}, {"5 slides"}},
      {{"A sales proposal for a hotel chain's laundry service", "Their purchasing managers", "Pricing, pickup schedule, eco detergents, 8 slides"},
       {}, {"8 slides"}},
      {{"Strategy for our city library over the next five years", "The council", "Opening hours, digital loans and a new branch. 12 slides"},
       {}, {"12 slides"}},
      {{"Marketing plan for a vegan ice cream launch", "For our marketing team, playful tone", "Instagram, street sampling. 7 slides"},
       {}, {"playful", "7 slides"}},
      {{"Pitch deck for a drone delivery startup", "Investors", "Keep it formal", "20 slides"}, {"drone delivery startup"}, {"formal", "20 slides"}},
  };
  const auto samples = sample_texts();
  const auto lowered = [](std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char ch) { return std::tolower(ch); });
    return text;
  };
  for (const auto& c : cases) {
    const ChatAnswer answer = converse(c.said);
    const GenerateRequest request = request_from(answer.brief);
    const json deck = build_deck(request, title_from_prompt(request.prompt), SampleDecks::built_in());
    const std::string name = c.said.front();
    ASSERT_EQ(deck["slides"].size(), static_cast<std::size_t>(request.slide_count)) << name;
    std::string titles;
    for (const auto& slide : deck["slides"]) titles += slide.value("title", std::string()) + "|";
    const std::string lower_titles = lowered(titles);
    for (const auto& point : request.key_points) {
      EXPECT_NE(lower_titles.find(lowered(point)), std::string::npos) << name << ": " << point << " in " << titles;
    }
    for (const auto& phrase : c.in_titles) EXPECT_NE(lower_titles.find(phrase), std::string::npos) << name << ": " << titles;
    const std::string text = deck_text(deck);
    for (const auto& phrase : c.never) EXPECT_EQ(text.find(phrase), std::string::npos) << name << ": " << phrase << " in " << text;
    // The audience is who watches, never a point of its own.
    if (request.audience) {
      for (const auto& slide : deck["slides"]) {
        const std::string title = lowered(slide.value("title", std::string()));
        EXPECT_EQ(title.find(lowered(*request.audience)), std::string::npos) << name << ": " << title;
      }
    }
    for (const auto& sample : samples) {
      // Structure words ("Next steps") may match; no sentence, name or figure of a sample deck may.
      const bool fact = sample.size() >= 24 ||
                        (sample.size() >= 3 && std::any_of(sample.begin(), sample.end(), [](char ch) { return ch >= '0' && ch <= '9'; }));
      if (fact) EXPECT_EQ(text.find(sample), std::string::npos) << name << ": " << sample;
    }
    EXPECT_NE(text.find("Add a"), std::string::npos) << name << ": no invitation to fill in";
  }
}

TEST(AiRecords, WrongJsonTypesAreNamedAndOnlyNamedPicturesStay) {
  EXPECT_EQ(mistyped_slide({{"layout", "chart"}, {"chart", {{"type", 5}, {"categories", {"a"}}}}}), "slide.chart.type must be a text");
  EXPECT_EQ(mistyped_slide({{"layout", "bullets"}, {"bullets", "one"}}), "slide.bullets must be a list");
  EXPECT_EQ(mistyped_slide({{"layout", 3}}), "slide.layout must be a text");
  EXPECT_FALSE(mistyped_slide({{"layout", "cover"}, {"title", "x"}, {"image", nullptr}, {"chart", nullptr}}));
  EXPECT_EQ(mistyped_brief({{"slideCount", "8"}}), "brief.slideCount must be a number");
  EXPECT_FALSE(mistyped_brief(default_brief(slide_range(std::nullopt))));

  const std::string photo = "/templates/photos/photo-1634647626758-ad751a260e9f-1280.webp";
  for (const std::string url : {photo, std::string("/templates/photos/photo-1634647626758-ad751a260e9f-480.webp"),
                                std::string("/templates/photos/gcs-photo-1539902092737-3f14556ff8f9-1280.webp")}) {
    EXPECT_TRUE(is_template_photo_path(url)) << url;
  }
  for (const std::string url : {"/templates/photos/photo-1634647626758-ad751a260e9f-640.webp", "/templates/photos/photo-12-ab12cd-480.webp",
                                "/templates/photos/photo-1634647626758-AD751A260E9F-480.webp", "https://example.com/a.png",
                                "/templates/photos/photo-1634647626758-ad751a260e9f-480.webp?x",
                                "/templates/photos/gcs-gcs-photo-1539902092737-3f14556ff8f9-1280.webp",
                                "/templates/photos/gcs-1539902092737-3f14556ff8f9-1280.webp"}) {
    EXPECT_FALSE(is_template_photo_path(url)) << url;
  }
  auto with_image = [](const std::string& url) { return *clean_slide(json{{"layout", "image-text"}, {"title", "t"}, {"image", {{"url", url}}}}); };
  EXPECT_EQ(keep_named_pictures(with_image(photo), {})["image"]["url"], photo);
  EXPECT_TRUE(keep_named_pictures(with_image("https://tracker.example/p.png"), {})["image"].is_null());
  EXPECT_EQ(keep_named_pictures(with_image("https://mine.example/p.png"), {"https://mine.example/p.png"})["image"]["url"],
            "https://mine.example/p.png");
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
