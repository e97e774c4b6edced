// The built-in planner and the AI records' checks, without the service process.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <set>
#include <sstream>

#include "service/ai_planner.h"
#include "service/ai_records.h"
#include "service/options.h"
#include "text/graphemes.h"
#include "planner_test_support.h"

using nlohmann::json;
using namespace tessaron::service;

namespace {

// Pins how a plan's slide limit becomes the range allowed for a deck. The rows fit high =
// min(plan, 20) and low = min(5, high): no plan gives 5 to 20, a plan of 12 gives 5 to 12, and 50
// is held at 20. A plan of 3 lies below the usual low end, so both ends become 3 and low stays no
// greater than high.
TEST(AiRecords, SlideRangeFollowsThePlan) {
  struct Case {
    // An empty optional stands for an account without a limit of its own and has to behave like
    // the widest range, 5 to 20.
    std::optional<int> plan;
    int low, high;
  };
  for (const auto& c : std::vector<Case>{{std::nullopt, 5, 20}, {12, 5, 12}, {20, 5, 20}, {50, 5, 20}, {3, 3, 3}, {5, 5, 5}}) {
    const SlideRange range = slide_range(c.plan);
    // The failure message prints -1 when the row has no plan, since an empty optional has no
    // number to show. No row uses -1 as a real plan, so the failing row can be told from the
    // output.
    EXPECT_EQ(range.low, c.low) << c.plan.value_or(-1);
    EXPECT_EQ(range.high, c.high) << c.plan.value_or(-1);
  }
}

// Feeds one slide that breaks many limits at once, then checks field by field what is cut, dropped
// or set to null. The later lines cover slides refused as a whole, which come back as an empty
// optional instead of a repaired slide.
TEST(AiRecords, CleanSlideKeepsStructuredSlidesWithinTheContentLimits) {
  // nlohmann::json reads a braced list as an object when each item is a pair starting with a
  // string, and as an array otherwise. That is why `bullets` and `headers` become arrays here
  // while `image` and `chart` become objects. Keep this in mind when adding values: a list of
  // string pairs would silently turn into an object.
  const json slide = {{"id", "s1"}, {"layout", "bullets"}, {"title", std::string(200, 'T')}, {"elements", json::array()},
                      {"bullets", {"one", " ", "two", "3", "4", "5", "6", "7", "8", "9"}},
                      {"image", {{"url", "HTTPS://example.com/a.png"}, {"alt", nullptr}}},
                      {"table", {{"headers", {"a", "b", "c", "d", "e", "f", "g"}}, {"rows", {{"1"}, {""}, {"2", "x"}}}}},
                      {"chart", {{"type", "pie"}, {"categories", {"a", "b"}}, {"series", {{{"name", "s"}, {"values", {1, 2}}}, {{"name", "t"}, {"values", {3}}}}}}},
                      {"quote", {{"text", ""}}}};
  const auto clean = clean_slide(slide);
  // ASSERT ends the test at once when the slide was refused. The lines below dereference the
  // optional, which is undefined behaviour when it is empty.
  ASSERT_TRUE(clean);
  // The title of 200 letters is cut to 160. The byte count can be compared directly because the
  // title is plain ASCII, one byte per character; the emoji case further down counts graphemes
  // instead.
  EXPECT_EQ((*clean)["title"].get<std::string>().size(), 160u);
  // Ten bullets go in. The blank one is dropped first, which leaves nine, and the limit of eight
  // then drops "9". Cutting before removing blanks would leave seven, so the expected size also
  // fixes the order of the two steps.
  EXPECT_EQ((*clean)["bullets"].size(), 8u);
  // "two" was third in the input and is second here, which shows that the blank bullet before it
  // was removed and the rest moved up.
  EXPECT_EQ((*clean)["bullets"][1], "two");
  // The scheme is recognised in capitals and the address is kept exactly as written, with no
  // lower-casing. The http address tested below loses its picture instead.
  EXPECT_EQ((*clean)["image"]["url"], "HTTPS://example.com/a.png");
  EXPECT_EQ((*clean)["table"]["headers"].size(), 6u);
  // Three rows go in and the one whose single cell is empty goes. The rows that stay have one and
  // two cells, fewer than the headers, so a short row is no reason for dropping it.
  EXPECT_EQ((*clean)["table"]["rows"].size(), 2u);
  // The chart has two categories. Series "s" brings two values and "t" brings one, and a single
  // series is expected to remain: a series has to hold a value for each category to be drawn
  // against them.
  EXPECT_EQ((*clean)["chart"]["series"].size(), 1u);
  // A quote without text becomes null but its key stays. `clean` is const, and reading a missing
  // key from a const json object with operator[] is undefined, so these reads depend on cleaned
  // slides carrying the key with a null value. The check for "elements" below uses contains()
  // because that key is expected to be gone.
  EXPECT_TRUE((*clean)["quote"].is_null());
  EXPECT_FALSE(clean->contains("elements"));
  // Cleaning a cleaned slide must change nothing. Other tests build on this: they take
  // clean_slide(slide) == slide as proof that a generated or rewritten slide already keeps the
  // limits, which would mean nothing if cleaning altered its own result.
  EXPECT_EQ(clean_slide(*clean), clean);

  // Three inputs refused as a whole: a layout named "free", a slide whose one bullet is blank and
  // which has no title, so that nothing would be left to show, and a value that is an array
  // instead of an object.
  EXPECT_FALSE(clean_slide(json{{"layout", "free"}, {"title", "x"}}));
  EXPECT_FALSE(clean_slide(json{{"layout", "bullets"}, {"bullets", {" "}}}));
  EXPECT_FALSE(clean_slide(json::array()));
  // A picture served over plain http is set to null while the slide itself survives. An unusable
  // picture costs the slide its image, not its title and layout.
  EXPECT_TRUE((*clean_slide(json{{"layout", "cover"}, {"title", "x"}, {"image", {{"url", "http://a.b/c"}}}}))["image"].is_null());
  // The limit counts graphemes, not bytes or code points. The thumbs-up with a skin tone is two
  // code points and eight bytes but one grapheme, so the title has 100 + 100 + 1 = 201 graphemes
  // and comes out with 160: the hundred "a" and the first sixty "b".
  EXPECT_EQ(tessaron::count_graphemes((*clean_slide(json{{"layout", "cover"}, {"title", std::string(100, 'a') + std::string(100, 'b') + "\xF0\x9F\x91\x8D\xF0\x9F\x8F\xBD"}}))["title"].get<std::string>()), 160u);
}

// clean_brief takes a proposed brief, the brief that was sent, and the slide range. Values it
// can't accept fall back to the sent brief, while values of the right kind that are merely too
// large are brought within their limits.
TEST(AiRecords, BriefsKeepKnownPurposesAndLanguages) {
  // A plan of 12 gives the range 5 to 12, so the proposed 30 slides lie above its upper end while
  // the sent 8 lie inside it. That makes the two possible outcomes, clamping and falling back,
  // easy to tell apart.
  const SlideRange range = slide_range(12);
  const json sent = {{"topic", "t"}, {"purpose", "sales"}, {"language", "fr"}, {"slideCount", 8}, {"audience", nullptr},
                     {"keyPoints", json::array()}, {"tone", nullptr}};
  // Each field here meets a different rule: "party" and "xx" are unknown words, 30 is out of
  // range, the audience is too long, and the topic is missing altogether.
  const json brief = clean_brief({{"purpose", "party"}, {"language", "xx"}, {"slideCount", 30}, {"audience", std::string(300, 'a')}},
                                 sent, range);
  EXPECT_EQ(brief["purpose"], "sales");
  EXPECT_EQ(brief["language"], "fr");
  // The count is clamped to the upper end, 12. It doesn't fall back to the sent 8, unlike the
  // unknown purpose and language above: 30 is a usable wish for a long deck, only too large.
  EXPECT_EQ(brief["slideCount"], 12);
  EXPECT_EQ(brief["audience"].get<std::string>().size(), 200u);
  // The proposal has no topic, so the one that was sent is kept. Without this a partial proposal
  // would erase what the user had already settled.
  EXPECT_EQ(brief["topic"], "t");
}

// Builds a deck for each pairing of purpose and count, 8 times 6, or 48 decks, and holds each to
// the same rules: the exact number of slides, a matching count in the metadata, distinct ids, and
// slides that cleaning leaves as they are.
TEST(AiPlanner, GeneratedDecksHoldTheRequestedCountForEveryPurpose) {
  // Guards the rest of the test against a sample catalog that is empty or far too small. ASSERT
  // stops here, since the decks below are built from that catalog and their failures would hide
  // the real cause.
  ASSERT_GT(SampleDecks::built_in().size(), 40u);
  for (const char* purpose : {"marketing", "strategy", "project", "sales", "report", "pitch", "education", "general"}) {
    // 1, 2 and 3 lie below the usual minimum of 5 and 20 is its maximum. build_deck therefore has
    // to honour the count it is given and can't rely on an opening, three points and a closing all
    // fitting.
    for (int count : {1, 2, 3, 5, 13, 20}) {
      GenerateRequest request;
      request.prompt = "a deck about tea";
      request.purpose = purpose;
      request.slide_count = count;
      request.key_points = {"Origins", "Brewing", "Markets"};
      const json deck = build_deck(request, title_from_prompt(request.prompt), SampleDecks::built_in());
      EXPECT_EQ(deck["version"], "2.0");
      // The cast keeps the comparison between unsigned values, as size() is unsigned and count is
      // an int. A mismatch ends the whole test, including the purposes and counts still to come,
      // because the id check below presumes the right number of slides.
      ASSERT_EQ(deck["slides"].size(), static_cast<std::size_t>(count)) << purpose << count;
      EXPECT_EQ(deck["meta"]["slideCount"], count);
      std::set<std::string> ids;
      for (const auto& slide : deck["slides"]) {
        ids.insert(slide["id"].get<std::string>());
        // clean_slide returns an optional, which compares unequal to a json value when it is
        // empty. This one line therefore catches both a slide that would be refused and one that
        // would be altered.
        EXPECT_EQ(clean_slide(slide), slide) << slide.dump();
      }
      // The set drops repeated ids, so its size equals the slide count just when no two slides
      // share one. With 5 slides and one repeated id it would hold 4.
      EXPECT_EQ(ids.size(), static_cast<std::size_t>(count));
    }
  }
  // The words of asking and the listeners leave the title, the second line is ignored, and the
  // first letter is raised. So "a lesson on the water cycle for 10-year-olds." gives "The water
  // cycle".
  EXPECT_EQ(title_from_prompt("a lesson on the water cycle for 10-year-olds.\nMore"), "The water cycle");
  // A prompt of nothing but spaces still gives a usable title, so a deck isn't left with an empty
  // one.
  EXPECT_EQ(title_from_prompt("  "), "Presentation");
  // These two lines belong together. Parts after a comma go when they state a count or a tone, yet
  // a comma alone doesn't end the title: "Revenue, costs and hiring" is the subject itself and
  // stays whole.
  EXPECT_EQ(title_from_prompt("Seed pitch deck, 12 slides, friendly tone"), "Seed pitch deck");
  EXPECT_EQ(title_from_prompt("Revenue, costs and hiring"), "Revenue, costs and hiring");
}

// Runs the four rewrites over slides of different layouts. A rewrite must keep the slide's id,
// give a slide that cleaning leaves alone and, apart from "simplify", change something.
TEST(AiPlanner, EachRewriteChangesEveryKindOfSlideAndStaysClean) {
  // The table's rows are spelled with json::array on purpose. Written with bare braces, {"Basic",
  // "10"} and the rows beside it would be pairs that start with a string, and the library would
  // read the list as an object keyed by "Basic", "Pro" and "Team".
  const std::vector<json> slides = {
      {{"id", "a"}, {"layout", "stats"}, {"title", "Results"}, {"stats", {{{"value", "40%"}, {"label", "growth"}}, {{"value", "12%"}, {"label", "margin"}}}}},
      {{"id", "b"}, {"layout", "quote"}, {"quote", {{"text", "Listen to customers, even when it is hard. Then act."}, {"attribution", "CEO"}}}},
      {{"id", "c"}, {"layout", "cover"}, {"title", "Annual report"}, {"subtitle", "A year of steady growth, new markets and a stronger team"}},
      {{"id", "d"}, {"layout", "timeline"}, {"title", "Plan"}, {"steps", {{{"label", "Q1"}, {"detail", "Hire"}}, {{"label", "Q2"}, {"detail", "Launch"}}}}},
      {{"id", "e"}, {"layout", "table"}, {"title", "Prices"}, {"table", {{"headers", {"Plan", "Price"}}, {"rows", json::array({json::array({"Basic", "10"}), json::array({"Pro", "25"}), json::array({"Team", "60"})})}}}},
  };
  for (const auto& input : slides) {
    // Rewrites work on cleaned slides, so the input is cleaned first. The optional is dereferenced
    // without a check, which means a slide added to the list has to be one that clean_slide
    // accepts.
    const json slide = *clean_slide(input);
    std::set<std::string> results;
    for (const char* action : {"simplify", "emphasize", "expand", "visualize"}) {
      const auto rewritten = rewrite_slide(slide, action);
      if (std::string(action) == "simplify" && !rewritten) continue;  // already as short as it gets
      ASSERT_TRUE(rewritten) << action << slide.dump();
      const json out = *rewritten;
      // A rewritten slide must already be in its clean form, otherwise a later cleaning would
      // change what the user was shown. As above, an empty optional would fail the comparison too.
      EXPECT_EQ(clean_slide(out), out) << action << out.dump();
      EXPECT_EQ(out["id"], slide["id"]);
      // "simplify" is left out of this check here, and it may also decline. The three other
      // actions have to return a slide and that slide has to differ from the input.
      if (std::string(action) != "simplify") {
        EXPECT_NE(out, slide) << action << slide.dump();
      }
      results.insert(out.dump());
    }
    // At most four results are gathered. When "simplify" declines, the other three must differ
    // from one another to reach 3; when it answers, one coincidence among the four is allowed.
    // This stops different actions from giving the same slide.
    EXPECT_GE(results.size(), 3u) << slide.dump();
  }
  // Figures that share a unit can become a chart. The price column holds three plain numbers, and
  // the stats slide below holds 40% and 12%, both percentages. The next test has the opposite
  // case, where units differ.
  EXPECT_EQ((*rewrite_slide(*clean_slide(slides[4]), "visualize"))["layout"], "chart");
  EXPECT_EQ((*rewrite_slide(*clean_slide(slides[0]), "visualize"))["layout"], "chart");
}

// Rewrites return an empty optional when the slide holds too little for the action. These cases
// fix that line, so a rewrite doesn't invent content to have something to show.
TEST(AiPlanner, ARewriteWithNothingToWorkFromIsDeclinedNotPadded) {
  struct Case {
    json slide;
    const char* action;
  };
  // A lone title offers nothing to expand, draw or stress, and the single bullet "Cheap" can't be
  // shorter. The wind bullets are the planner's own prompts to the user, not facts, so there is
  // nothing real to expand. Among the stats, 40% and a bare 12 differ in unit, as do km and °C, or
  // GWh and MW. Such a slide already shows its figures as stats, so no other form is left for
  // them.
  const std::vector<Case> cases = {
      {{{"layout", "statement"}, {"title", "Solar power"}}, "expand"},
      {{{"layout", "statement"}, {"title", "Solar power"}}, "visualize"},
      {{{"layout", "statement"}, {"title", "Solar power"}}, "emphasize"},
      {{{"layout", "bullets"}, {"title", "Why"}, {"bullets", {"Cheap"}}}, "simplify"},
      {{{"layout", "bullets"}, {"title", "Wind"}, {"bullets", {"Add the main fact about wind", "Add an example that shows it"}}}, "expand"},
      {{{"layout", "section"}, {"title", "Part two"}, {"subtitle", "Costs"}}, "visualize"},
      // Figures of different units make no chart.
      {{{"layout", "stats"}, {"title", "Results"}, {"stats", {{{"value", "40%"}, {"label", "growth"}}, {{"value", "12"}, {"label", "new offices"}}}}}, "visualize"},
      {{{"layout", "stats"}, {"title", "Run"}, {"stats", {{{"value", "12 km"}, {"label", "distance"}}, {{"value", "40 °C"}, {"label", "heat"}}}}}, "visualize"},
      {{{"layout", "stats"}, {"title", "Grid"}, {"stats", {{{"value", "3 GWh"}, {"label", "2023"}}, {{"value", "250 MW"}, {"label", "2024"}}}}}, "visualize"},
  };
  for (const auto& c : cases) {
    // An empty optional converts to false, which is the refusal expected here. clean_slide runs
    // first and must accept the slide, so the refusal comes from the rewrite and not from an
    // unusable input.
    EXPECT_FALSE(rewrite_slide(*clean_slide(c.slide), c.action)) << c.action << " " << c.slide.dump();
  }
}

// The catalog's sample decks: every text of them, to check that none reaches a generated deck.
std::vector<std::string> sample_texts() {
  std::vector<std::string> texts;
  // The lambda calls itself, so it needs a named type that exists before its body does; one
  // declared with auto couldn't refer to itself. It captures `walk` and `texts` by reference,
  // which holds because both outlive the calls made in this function.
  std::function<void(const json&)> walk = [&](const json& value) {
    if (value.is_string()) texts.push_back(value.get<std::string>());
    // is_structured() is true for arrays and objects. Iterating over an object yields its values
    // without the keys, so field names such as "title" don't count as sample text.
    if (value.is_structured()) {
      for (const auto& item : value) walk(item);
    }
  };
  // parse() throws on malformed text, which makes the calling test fail instead of quietly
  // comparing against an empty list of samples.
  const json list = json::parse(embedded_sample_decks_json());
  // `list` is const here, so `deck["sample"]` has to exist in each catalog entry; a missing key
  // would be undefined behaviour and not a null.
  for (const auto& deck : list) walk(deck["sample"]);
  return texts;
}

// Flattens the slides of a deck into one string for phrase searches. It walks `slides` and leaves
// out the metadata, so a phrase found there came from a slide. It takes in every string value, ids
// and layout names included, which matters when choosing a phrase that must not occur.
std::string deck_text(const json& deck) {
  std::string text;
  std::function<void(const json&)> walk = [&](const json& value) {
    // The line break after each value keeps neighbours apart: a search for "Add a" can't succeed
    // because one field ends in "Add" and the next begins with "a".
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
  // The conversation starts from the default brief for the widest range, 5 to 20. Without it the
  // planner would have no earlier values to carry forward in the first turn.
  request.brief = default_brief(slide_range(std::nullopt));
  ChatAnswer answer;
  // The order within a turn matters. The user's message is added before planning, so the planner
  // sees it as the latest one. Its reply and the new brief are stored afterwards, so the next turn
  // can tell what was asked and what has been settled. An empty list would return a default
  // answer, so callers pass at least one message.
  for (const auto& text : said) {
    request.messages.emplace_back("user", text);
    answer = plan_chat(request, slide_range(std::nullopt));
    request.messages.emplace_back("assistant", answer.message);
    request.brief = answer.brief;
  }
  return answer;
}

// Turns the brief agreed in the chat into a request for a deck, the way data passes from plan_chat
// to build_deck in these tests. Topic, purpose and language are converted directly and throw when
// they aren't strings, so the brief must have them filled.
GenerateRequest request_from(const json& brief) {
  GenerateRequest request;
  request.prompt = brief["topic"];
  request.purpose = brief["purpose"];
  request.language = brief["language"];
  request.slide_count = brief["slideCount"];
  // Audience and tone may be null when the user didn't state them. Converting null to a string
  // would throw, so they are copied just when they are strings and otherwise stay unset, which
  // later code can tell from an empty text.
  if (brief["audience"].is_string()) request.audience = brief["audience"];
  if (brief["tone"].is_string()) request.tone = brief["tone"];
  request.key_points = brief["keyPoints"].get<std::vector<std::string>>();
  return request;
}

// Plays short conversations and checks that one sentence holding several kinds of information is
// sorted into the right fields. "Bread, cakes and coffee. 5 slides" must give three points and the
// count 5, without "5 slides" becoming a fourth point.
TEST(AiPlanner, TheChatReadsCountsTonesAndAudiencesApartFromThePoints) {
  struct Case {
    std::vector<std::string> said;
    std::vector<std::string> points;
    int slides;
    // A json value and not a string, so that a row can expect null. Null means the user gave no
    // tone, and the brief must say so instead of holding a guess.
    json tone;
    json audience;
    std::string purpose;
  };
  // In the first row the later "for a school class" replaces the 12-year-olds of the opening
  // message. In the second, a list comes where listeners might have been named and is still read
  // as points, which leaves the audience null. Rows without a stated count expect 10, the default.
  // "Timeline and budget" shows that a bare "and" separates points just as commas do.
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
    // Having a subject and an answer or two is enough for the brief to be called ready. The last
    // row has no points at all and is still expected to be ready.
    EXPECT_TRUE(answer.ready) << name << answer.message;
    // An empty vector converts to an empty json array, not null. A brief without points must
    // therefore hold an empty list, which request_from relies on when it reads keyPoints.
    EXPECT_EQ(answer.brief["keyPoints"], json(c.points)) << name;
    EXPECT_EQ(answer.brief["slideCount"], c.slides) << name;
    EXPECT_EQ(answer.brief["tone"], c.tone) << name;
    EXPECT_EQ(answer.brief["audience"], c.audience) << name;
    EXPECT_EQ(answer.brief["purpose"], c.purpose) << name;
    // The topic keeps the first message word for word. Shortening it to a title is left to
    // title_from_prompt, so the words about listeners and purpose are still there for later turns
    // to read.
    EXPECT_EQ(answer.brief["topic"], c.said.front()) << name;
  }
}

// Takes whole conversations through to a finished deck and checks both directions: the user's
// points must show in the slide titles, and facts from the built-in samples must not show at all.
TEST(AiPlanner, ABuiltInDeckCarriesTheRequestAndNoSampleFacts) {
  struct Case {
    std::vector<std::string> said;
    std::vector<std::string> in_titles;  // besides every key point
    std::vector<std::string> never;      // tone and count phrases, nowhere in the deck
  };
  // The last row spreads the tone and the count over two messages of their own and names no
  // points. Its deck must still fill 20 slides without using "formal" or "20 slides" as content.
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
  // Collected once before the loop, since the catalog is the same for each conversation and
  // parsing it again for each would only cost time.
  const auto samples = sample_texts();
  // Takes its text by value and changes that copy. The lambda receives an unsigned char because
  // std::tolower is undefined for negative values, which bytes of non-ASCII text can be where char
  // is signed. It works byte by byte, which suits the English text of these cases.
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
    // value() returns its default when the key is missing; a title present as null would throw
    // instead. Slides have to leave the title out or give a string. The "|" after each title keeps
    // a point from matching across two of them.
    for (const auto& slide : deck["slides"]) titles += slide.value("title", std::string()) + "|";
    const std::string lower_titles = lowered(titles);
    // Each point has to appear in a slide's title and not merely somewhere in the deck. Both sides
    // are lowered because a point written in lower case, such as "cakes", may be capitalised when
    // it opens a title.
    for (const auto& point : request.key_points) {
      EXPECT_NE(lower_titles.find(lowered(point)), std::string::npos) << name << ": " << point << " in " << titles;
    }
    // These phrases are not lowered here, so a row has to write them in lower case: "Renewable
    // energy" could never match the lowered titles.
    for (const auto& phrase : c.in_titles) EXPECT_NE(lower_titles.find(phrase), std::string::npos) << name << ": " << titles;
    const std::string text = deck_text(deck);
    // The search runs over the deck text as written, with its capitals. Words about tone and count
    // are instructions to the planner, and finding one on a slide would mean it was taken for
    // content.
    for (const auto& phrase : c.never) EXPECT_EQ(text.find(phrase), std::string::npos) << name << ": " << phrase << " in " << text;
    // The audience is who watches, never a point of its own.
    if (request.audience) {
      // Compared in lower case, so "investors" inside a title is caught as well. Titles alone are
      // searched: other fields of a slide may still name the listeners.
      for (const auto& slide : deck["slides"]) {
        const std::string title = lowered(slide.value("title", std::string()));
        EXPECT_EQ(title.find(lowered(*request.audience)), std::string::npos) << name << ": " << title;
      }
    }
    for (const auto& sample : samples) {
      // Structure words ("Next steps") may match; no sentence, name or figure of a sample deck may.
      const bool fact = sample.size() >= 24 ||
                        (sample.size() >= 3 && std::any_of(sample.begin(), sample.end(), [](char ch) { return ch >= '0' && ch <= '9'; }));
      // The test for a fact counts bytes. "Next steps" has 10 and no digit, so it is skipped;
      // "40%" has 3 with a digit, so it is checked; a sentence of 24 bytes or more is checked
      // whatever it holds. The limit of 3 keeps a bare "1" or "10" from failing the test by
      // chance.
      if (fact) { EXPECT_EQ(text.find(sample), std::string::npos) << name << ": " << sample; }
    }
    // Where the user gave no facts, the built-in planner writes prompts that begin with "Add a"
    // instead of making facts up. These conversations are all in English, so the English wording
    // can be searched for.
    EXPECT_NE(text.find("Add a"), std::string::npos) << name << ": no invitation to fill in";
  }
}

// Covers three neighbouring checks: values of the wrong JSON type are reported with their path,
// paths to the built-in photos are told from look-alikes, and pictures that nobody named are
// removed from a slide.
TEST(AiRecords, WrongJsonTypesAreNamedAndOnlyNamedPicturesStay) {
  // The message gives the full path to the value, here `slide.chart.type`, so the sender can find
  // it inside nested objects. The number 5 isn't turned into the text "5".
  EXPECT_EQ(mistyped_slide({{"layout", "chart"}, {"chart", {{"type", 5}, {"categories", {"a"}}}}}), "slide.chart.type must be a text");
  EXPECT_EQ(mistyped_slide({{"layout", "bullets"}, {"bullets", "one"}}), "slide.bullets must be a list");
  EXPECT_EQ(mistyped_slide({{"layout", 3}}), "slide.layout must be a text");
  // Null counts as "not given" and is no type error, in line with cleaned slides, which hold null
  // for the parts they lack.
  EXPECT_FALSE(mistyped_slide({{"layout", "cover"}, {"title", "x"}, {"image", nullptr}, {"chart", nullptr}}));
  // A count sent as the text "8" is refused, not converted. The next line makes sure the default
  // brief passes the same check with its unset fields.
  EXPECT_EQ(mistyped_brief({{"slideCount", "8"}}), "brief.slideCount must be a number");
  EXPECT_FALSE(mistyped_brief(default_brief(slide_range(std::nullopt))));

  const std::string photo = "/templates/photos/photo-1634647626758-ad751a260e9f-1280.webp";
  // Both accepted widths, 480 and 1280, and both accepted name forms, "photo-" and "gcs-photo-",
  // appear here, so narrowing the pattern would fail at least one of them.
  for (const std::string& url : {photo, std::string("/templates/photos/photo-1634647626758-ad751a260e9f-480.webp"),
                                std::string("/templates/photos/gcs-photo-1539902092737-3f14556ff8f9-1280.webp")}) {
    EXPECT_TRUE(is_template_photo_path(url)) << url;
  }
  // Each address departs from the accepted form in one respect or is another kind of address: a
  // width of 640, shortened parts in the name, capital letters, a remote host, a query after the
  // ending, "gcs-" written twice, and "gcs-" without "photo-". The query case shows that the whole
  // path must match, not just its beginning.
  for (const char* url : {"/templates/photos/photo-1634647626758-ad751a260e9f-640.webp", "/templates/photos/photo-12-ab12cd-480.webp",
                                "/templates/photos/photo-1634647626758-AD751A260E9F-480.webp", "https://example.com/a.png",
                                "/templates/photos/photo-1634647626758-ad751a260e9f-480.webp?x",
                                "/templates/photos/gcs-gcs-photo-1539902092737-3f14556ff8f9-1280.webp",
                                "/templates/photos/gcs-1539902092737-3f14556ff8f9-1280.webp"}) {
    EXPECT_FALSE(is_template_photo_path(url)) << url;
  }
  // Wraps an address in the smallest slide that can carry a picture. clean_slide runs first, so
  // the addresses used have to pass its own rule, which is why the remote ones are https.
  auto with_image = [](const std::string& url) { return *clean_slide(json{{"layout", "image-text"}, {"title", "t"}, {"image", {{"url", url}}}}); };
  // The second argument lists the addresses that were named. A built-in photo stays with an empty
  // list; a remote picture stays only when its address is in the list, otherwise the image becomes
  // null and the slide is kept.
  EXPECT_EQ(keep_named_pictures(with_image(photo), {})["image"]["url"], photo);
  EXPECT_TRUE(keep_named_pictures(with_image("https://tracker.example/p.png"), {})["image"].is_null());
  EXPECT_EQ(keep_named_pictures(with_image("https://mine.example/p.png"), {"https://mine.example/p.png"})["image"]["url"],
            "https://mine.example/p.png");
}

TEST(AiSettings, TheModelAddressKeepsTheKeyOffTheOpenNetwork) {
  for (const char* url : {"https://api.example.com/v1/chat/completions", "http://127.0.0.1:9/v1", "http://localhost/x",
                                "http://[::1]:80/v1"}) {
    // parse_options returns a variant: the options when the arguments are accepted, or a string
    // when they are refused. Checking which alternative is held is enough, so the wording of the
    // refusal can change freely.
    EXPECT_TRUE(std::holds_alternative<ServiceOptions>(parse_options({"--ai-model-url", url}))) << url;
  }
  // "127.0.0.1.example.com" begins like the local address but names another host, so the host has
  // to be compared whole and not by its beginning. The others have a different scheme, no scheme
  // at all, or a scheme with no host after it.
  for (const char* url : {"http://example.com/v1/chat/completions", "http://127.0.0.1.example.com/v1", "ftp://127.0.0.1/x",
                                "example.com", "https://"}) {
    EXPECT_TRUE(std::holds_alternative<std::string>(parse_options({"--ai-model-url", url}))) << url;
  }
}

}  // namespace

// ---- reading requests as a person would -------------------------------------------------------

namespace {

using planner_testing::converse_all;

// Joins the key points with "|" after each so that they can be searched together with the titles.
// get() throws when an item isn't a string, so a malformed point fails the test.
std::string joined(const json& list) {
  std::string out;
  for (const auto& item : list) out += item.get<std::string>() + "|";
  return out;
}

}  // namespace

// Each row is a conversation with the parts of the result that matter for it. The same row is
// followed through the brief, the last reply, the title and the finished deck, because a phrase
// misread in the chat may not show until it turns up on a slide.
TEST(AiPlanner, TheChatReadsRequestsAsPeoplePhraseThem) {
  struct Case {
    std::vector<std::string> said;
    // An unset optional, written {}, leaves the points unchecked, while std::vector<std::string>{}
    // demands that there are none. The two look alike in the table but mean different things, so
    // choose with care when adding a row.
    std::optional<std::vector<std::string>> points;
    std::optional<int> slides;
    std::optional<json> tone;
    std::optional<json> audience;
    // Unset where the row isn't about language. Where it is set, it is the language of the deck,
    // which can differ from that of the messages: the Italian request for "slide" expects "en".
    std::optional<std::string> language;
    std::optional<std::string> title;
    std::vector<std::string> reply_has;  // in the last reply
    std::vector<std::string> never;      // in no title, eyebrow or point of the brief and its deck
  };
  // Some rows trace the limits: "30 slides" becomes 20 and "3 slides" becomes 5, and the reply has
  // to tell the user so. Others trace what can't be carried out. "Can you translate it?" names no
  // language, so the brief stays and the reply speaks of a language. "Remove the part about
  // vacations" matches no point, so the three points stay and the reply names the vacations. A
  // first message that gives merely the kind, such as a presentation, leaves the subject to the
  // next answer.
  const std::vector<Case> cases = {
      // the subject within the request
      {{"Can you make a lesson on photosynthesis for 7th grade students?"}, {}, {}, {}, "7th grade students", {},
       "Photosynthesis", {}, {"Can you", "make a lesson", "students?"}},
      {{"I'm giving a research talk at a machine learning conference about federated learning on phones", "Researchers"},
       {}, {}, {}, "Researchers", {}, "Federated learning on phones", {}, {"I'm giving", "research talk", "conference"}},
      {{"A presentation for our retail partners that explains what the bottle does"}, {}, {}, {}, "our retail partners", {},
       {}, {}, {"For our retail partners that", "explains what"}},
      // counts and tones are read, never points or titles
      {{"Hiring plan - a dozen slides please"}, std::vector<std::string>{}, 12, {}, {}, {}, "Hiring plan", {}, {"dozen", "please"}},
      {{"Team offsite", "My team", "Maybe a dozen slides"}, std::vector<std::string>{}, 12, {}, "My team", {}, {}, {}, {"dozen", "Maybe"}},
      {{"Product launch", "Customers", "a dozen slides"}, std::vector<std::string>{}, 12, {}, {}, {}, {}, {}, {}},
      {{"Produktstrategie", "Investoren", "sieben Folien"}, std::vector<std::string>{}, 7, {}, "Investoren", {}, {}, {}, {"sieben"}},
      {{"Stratégie produit", "Investisseurs", "sept diapositives"}, std::vector<std::string>{}, 7, {}, {}, {}, {}, {}, {"sept"}},
      {{"우리 회사 소개 발표", "투자자", "다섯 장으로 해 주세요"}, std::vector<std::string>{}, 5, {}, "투자자", "ko", "우리 회사 소개",
       {}, {"다섯", "장으로", "발표"}},
      {{"Plan for our community garden", "Volunteers", "خمس شرائح"}, std::vector<std::string>{}, 5, {}, {}, {}, {}, {}, {"خمس"}},
      {{"Roadmap", "Investors", "30 slides"}, {}, 20, {}, {}, {}, {}, {"5 to 20", "set it to 20"}, {}},
      {{"Roadmap", "Investors", "3 slides"}, {}, 5, {}, {}, {}, {}, {"set it to 5"}, {}},
      {{"Présentation pour nos investisseurs sur notre levée de fonds", "Ton professionnel"}, std::vector<std::string>{}, {},
       "professionnel", "nos investisseurs", "fr", "Notre levée de fonds", {"Le brief est prêt"}, {"Ton professionnel", "For Pour", "Pour Pour", "Présentation"}},
      {{"Ich brauche eine Präsentation über den Klimawandel", "Schüler der 9. Klasse", "locker und freundlich"},
       std::vector<std::string>{}, {}, "locker und freundlich", "Schüler der 9. Klasse", "de", "Klimawandel", {"Briefing"},
       {"Ich brauche", "locker", "schüler"}},
      {{"Quarterly results", "The board", "Revenue, churn and hiring", "Please translate everything to German"},
       std::vector<std::string>{"Revenue", "churn", "hiring"}, {}, {}, "The board", "de", {}, {"Deutsch"}, {"translate", "German"}},
      // points given in the first message, or referred back to
      {{"Pitch for our app: the problem, our solution, pricing and the team", "Investors"},
       std::vector<std::string>{"the problem", "our solution", "pricing", "the team"}, {}, {}, "Investors", {}, "Pitch for our app", {}, {}},
      {{"Yearly review. We should talk about sales, hiring and culture.", "My team"},
       std::vector<std::string>{"sales", "hiring", "culture"}, {}, {}, "My team", {}, "Yearly review", {}, {"We should"}},
      {{"Yearly review", "Sales, hiring and culture", "I already listed them above"},
       std::vector<std::string>{"Sales", "hiring", "culture"}, {}, {}, {}, {}, {}, {}, {"already", "above"}},
      // audiences without their lead-ins
      {{"Baking basics", "For my cooking club"}, {}, {}, {}, "my cooking club", {}, {}, {}, {"For For", "For for"}},
      {{"Plan de croissance", "Pour nos investisseurs"}, {}, {}, {}, "nos investisseurs", {}, {}, {}, {"Pour Pour", "Pour pour"}},
      // other scripts' separators and conjunctions
      {{"社内研修の資料", "新入社員", "安全、品質、コスト"}, std::vector<std::string>{"安全", "品質", "コスト"}, {}, {}, "新入社員", "ja", {},
       {"ブリーフ"}, {}},
      {{"Plan", "Investors", "السوق، المنتج، الفريق"}, std::vector<std::string>{"السوق", "المنتج", "الفريق"}, {}, {}, {}, {}, {}, {}, {}},
      {{"Plan de marketing", "Clientes", "Precio, producto y plaza"}, std::vector<std::string>{"Precio", "producto", "plaza"}, {}, {}, {}, {},
       {}, {}, {}},
      {{"Pitch", "Investors", "- the problem\n- our solution\n- the ask"}, std::vector<std::string>{"the problem", "our solution", "the ask"},
       {}, {}, {}, {}, {}, {}, {"- "}},
      {{"给投资人做一个关于我们公司的演示"}, {}, {}, {}, {}, "zh", {}, {"幻灯片"}, {}},      // follow-ups the planner cannot carry out are answered, never passed over
      // a request that names only the kind of presentation is asked what it is about; the answer is the subject
      {{"Hello, can you help me make a presentation?"}, {}, {}, {}, {}, "en", {}, {"What should the presentation be about?"}, {}},
      {{"Hello, can you help me make a presentation?", "composting at home", "My neighbours"}, {}, 10, {}, "My neighbours", "en", "Composting at home", {}, {}},
      {{"Kannst du mir bitte ein paar Folien machen?", "Kompostieren auf dem Balkon"}, {}, {}, {}, {}, "de", "Kompostieren auf dem Balkon", {}, {}},
      {{"プレゼン資料を作ってください", "火山の仕組み"}, {}, {}, {}, {}, "ja", "火山の仕組み", {}, {}},
      {{"帮我做一个PPT", "火山"}, {}, {}, {}, {}, "zh", "火山", {}, {}},
      {{"Faz uma apresentação pra mim", "Educação financeira"}, {}, {}, {}, {}, "pt", "Educação financeira", {}, {}},
      {{"スライドを作ってほしいです", "社内の情報セキュリティ"}, {}, {}, {}, {}, "ja", "社内の情報セキュリティ", {}, {}},
      {{"발표 자료가 필요해요", "한국 전통 음식"}, {}, {}, {}, {}, "ko", "한국 전통 음식", {}, {}},
      {{"Ho bisogno di slide", "La storia della pizza napoletana"}, {}, {}, {}, {}, "en", "La storia della pizza napoletana", {}, {}},
      {{"Sunum lazım", "Türk kahvesi"}, {}, {}, {}, {}, {}, "Türk kahvesi", {}, {}},
      {{"Audience: HR managers"}, {}, {}, {}, "HR managers", "en", {}, {"What should the presentation be about?"}, {}},
      {{"Audience: HR managers", "Topic: remote work"}, {}, {}, {}, "HR managers", "en", "Remote work", {}, {}},
      {{"Zielgruppe: Lehrkräfte, 8 Folien", "Digitale Tafeln"}, {}, 8, {}, "Lehrkräfte", {}, "Digitale Tafeln", {}, {}},
      {{"Budget planning for families", "Parents", "Rent, food and savings", "Can you translate it?"}, std::vector<std::string>{"Rent", "food", "savings"}, 10, {}, "Parents", "en", "Budget planning for families", {"language"}, {}},
      {{"Budget planning for families", "Parents", "Rent, food and savings", "Remove the part about vacations"}, std::vector<std::string>{"Rent", "food", "savings"}, 10, {}, "Parents", "en", "Budget planning for families", {"vacations"}, {}},
      {{"Präsentation über Kaffee", "Baristas", "Sorten und Röstung", "Kannst du das übersetzen?"}, std::vector<std::string>{"Sorten", "Röstung"}, 10, {}, "Baristas", "de", "Kaffee", {"Sprache"}, {}},
      {{"A talk on running", "Beginners", "Shoes, pacing and stretching", "Skip the nutrition part"}, std::vector<std::string>{"Shoes", "pacing", "stretching"}, 10, {}, "Beginners", "en", "Running", {"nutrition"}, {}},
      {{"Climate adaptation for cities", "City planners", "Heat, flooding, green roofs", "Can you translate it please"}, std::vector<std::string>{"Heat", "flooding", "green roofs"}, 10, {}, "City planners", "en", "Climate adaptation for cities", {"language"}, {}},
      {{"Une présentation sur le jardinage", "Des retraités", "Les semis, l'arrosage et le compost", "Enlève la partie sur les rosiers"}, std::vector<std::string>{"Les semis", "l'arrosage", "le compost"}, 10, {}, "Des retraités", "fr", "Le jardinage", {"rosiers"}, {}},
      {{"Cybersecurity awareness", "Warehouse staff", "Phishing, USB sticks and passwords", "Remove the slide on printers"}, std::vector<std::string>{"Phishing", "USB sticks", "passwords"}, 10, {}, "Warehouse staff", "en", "Cybersecurity awareness", {"printers"}, {}},
      {{"Presentación sobre el sueño", "Adolescentes", "Pantallas, horarios y cafeína", "¿Puedes traducirla?"}, std::vector<std::string>{"Pantallas", "horarios", "cafeína"}, 10, {}, "Adolescentes", "es", "El sueño", {"idioma"}, {}},
      {{"A deck about electric cars", "Car dealers", "Charging, range and prices", "Translate the deck please"}, std::vector<std::string>{"Charging", "range", "prices"}, 10, {}, "Car dealers", "en", "Electric cars", {"language"}, {}},
      {{"A deck about electric cars", "Car dealers", "Charging, range and prices", "Drop the bit about insurance"}, std::vector<std::string>{"Charging", "range", "prices"}, 10, {}, "Car dealers", "en", "Electric cars", {"insurance"}, {}},
  };
  for (const auto& c : cases) {
    // converse_all returns the answer to each message, where converse above returns the last one
    // alone. The whole list is needed for the check on the questions asked along the way.
    const auto answers = converse_all(c.said);
    const ChatAnswer& answer = answers.back();
    const std::string name = c.said.front() + " / " + c.said.back();
    // The optional is tested first because dereferencing an unset one is undefined.
    // json(*c.points) turns the vector into an array, so order and spelling are compared as well
    // as the number of points.
    if (c.points) { EXPECT_EQ(answer.brief["keyPoints"], json(*c.points)) << name; }
    if (c.slides) { EXPECT_EQ(answer.brief["slideCount"], *c.slides) << name; }
    if (c.tone) { EXPECT_EQ(answer.brief["tone"], *c.tone) << name; }
    if (c.audience) { EXPECT_EQ(answer.brief["audience"], *c.audience) << name; }
    if (c.language) { EXPECT_EQ(answer.brief["language"], *c.language) << name; }
    // The searched texts are fragments, not whole replies, so the planner's wording may change
    // around them as long as the stated part, such as "set it to 20", remains.
    for (const auto& text : c.reply_has) EXPECT_NE(answer.message.find(text), std::string::npos) << name << ": " << answer.message;
    // Points given up front are never asked for again.
    if (c.points && !c.points->empty() && c.said.size() <= 2) {
      // Looks at every reply, not just the last, because the needless question could come right
      // after the first message. Conversations of more than two messages are left out, since there
      // the points may arrive as an answer to that very question.
      for (const auto& a : answers) EXPECT_EQ(a.message.find("Which points"), std::string::npos) << name << ": " << a.message;
    }
    // From here the brief takes the same way as in the deck test above: request_from, then
    // title_from_prompt, then build_deck with the built-in samples.
    const GenerateRequest request = request_from(answer.brief);
    const std::string title = title_from_prompt(request.prompt);
    if (c.title) { EXPECT_EQ(title, *c.title) << name; }
    const json deck = build_deck(request, title, SampleDecks::built_in());
    // Gathers what the user would see as headings: the points, the title, and each slide's title
    // and eyebrow. Body text is left out, so a phrase banned here may still occur in a slide's
    // sentences.
    std::string shown = joined(answer.brief["keyPoints"]) + title + "|";
    for (const auto& slide : deck["slides"]) shown += slide.value("title", std::string()) + "|" + slide.value("eyebrow", std::string()) + "|";
    // The search respects case, which is why some rows list two spellings, such as "For For" and
    // "For for". It also finds parts of words, so a short phrase must be one that can't occur
    // inside a legitimate title.
    for (const auto& phrase : c.never) EXPECT_EQ(shown.find(phrase), std::string::npos) << name << ": " << phrase << " in " << shown;
  }
}

// A title may have at most 80 graphemes and must not end in half a word. This prompt was chosen to
// make a plain cut visible: its 80th character falls inside "trimester" and would leave "trime".
TEST(AiPlanner, TitlesAreCutBetweenWords) {
  const std::string prompt =
      "Onboarding for the new regional sales representatives joining in the third trimester of the fiscal year across every "
      "branch office";
  const std::string title = title_from_prompt(prompt);
  EXPECT_LE(tessaron::count_graphemes(title), 80u);
  // The spaces added at both ends let the first and last word of the prompt be found in the same
  // way as the others, as a word with a space on either side.
  std::string lowered_prompt = " " + prompt + " ";
  std::transform(lowered_prompt.begin(), lowered_prompt.end(), lowered_prompt.begin(), [](unsigned char ch) { return std::tolower(ch); });
  std::string word;
  std::istringstream words(title);
  // Reads the title word by word and looks for each between spaces in the prompt. A shortened word
  // such as "trime" has no space after it there and fails, and so would a mark added directly to
  // the last word. Both sides are lowered because the title may change capitals.
  while (words >> word) {
    std::transform(word.begin(), word.end(), word.begin(), [](unsigned char ch) { return std::tolower(ch); });
    EXPECT_NE(lowered_prompt.find(" " + word + " "), std::string::npos) << word << " in " << title;
  }
}

// An agenda is an extra that must give way when slides are scarce. The table sets the number of
// slides against the number of points to find where it may appear.
TEST(AiPlanner, EveryPointGetsASlideBeforeAnAgendaDoes) {
  struct Case {
    int slides;
    std::vector<std::string> points;
    bool agenda;
  };
  // Count a cover and a closing slide first. With 5 slides, three remain for three points and
  // nothing is left for an agenda; with 6 slides and the same points one is spare, so an agenda is
  // expected. Four points on 5 slides is tighter still, and the points must share. The first row
  // also gives a point with a list dash, which must not reach a slide.
  for (const auto& c : std::vector<Case>{{5, {"- Origins", "Brewing", "Markets"}, false},
                                         {5, {"Origins", "Brewing", "Markets", "Prices"}, false},
                                         {6, {"Origins", "Brewing", "Markets"}, true},
                                         {10, {"Origins", "Brewing"}, true}}) {
    GenerateRequest request;
    // Purpose, language and audience are left as GenerateRequest sets them, so the result depends
    // on the count and the points alone.
    request.prompt = "Tea";
    request.slide_count = c.slides;
    request.key_points = c.points;
    const json deck = build_deck(request, "Tea", SampleDecks::built_in());
    ASSERT_EQ(deck["slides"].size(), static_cast<std::size_t>(c.slides));
    bool agenda = false;
    std::string shown;
    for (const auto& slide : deck["slides"]) {
      agenda = agenda || slide["layout"] == "agenda";
      // The agenda lists the points and the cover may carry them too. Counting either would let a
      // point pass that has no place of its own in the deck.
      if (slide["layout"] == "agenda" || slide["layout"] == "cover") continue;
      shown += slide.value("title", std::string()) + "|";
      // A slide without bullets holds null there, so an empty array is used in its place. The
      // conditional yields a new json value, not a reference into the slide, and the range-for
      // keeps that value alive until the loop ends. `b` therefore stays valid throughout.
      for (const auto& b : slide["bullets"].is_array() ? slide["bullets"] : json::array()) shown += b.get<std::string>() + "|";
    }
    EXPECT_EQ(agenda, c.agenda) << c.slides << " " << c.points.size();
    for (const auto& p : c.points) {
      // rfind with position 0 can match at the very start alone, so this asks whether the point
      // begins with "- ". If so the two characters are cut off: "- Origins" is looked for as
      // "Origins".
      const std::string bare = p.rfind("- ", 0) == 0 ? p.substr(2) : p;
      // The "|" after the point means that it must end a title or a bullet. A point mentioned in
      // the middle of a longer sentence doesn't count as having been given a place.
      EXPECT_NE(shown.find(bare + "|"), std::string::npos) << bare << " in " << shown;
    }
    EXPECT_EQ(shown.find("- "), std::string::npos) << shown;
  }
}

// Builds the same small deck in each of the twelve languages and looks for English phrases the
// planner would have left untranslated. No key points are given, so much of the deck's text has to
// come from the planner itself.
TEST(AiPlanner, ThePlannersOwnWordsAreInTheDecksLanguage) {
  for (const char* language : {"ko", "en", "ja", "zh", "es", "fr", "de", "pt", "id", "vi", "th", "hi"}) {
    GenerateRequest request;
    request.prompt = "Solar";
    request.language = language;
    request.purpose = "education";
    request.slide_count = 8;
    request.audience = "Students";
    const json deck = build_deck(request, "Solar", SampleDecks::built_in());
    const json& slides = deck["slides"];
    // The last slide is taken as the closing one, whose title is the planner's own wording and
    // therefore has to change with the language.
    const auto& closing = slides.back();
    const std::string text = deck_text(deck);
    // English serves as the control. It proves that "Thank you" really is the English closing
    // title, so the inequality checked for the other languages has something to compare with. The
    // rest is skipped because English phrases belong in that deck.
    if (std::string(language) == "en") {
      EXPECT_EQ(closing["title"], "Thank you");
      continue;
    }
    EXPECT_NE(closing["title"], "Thank you") << language;
    // "Students" was given by the user and may appear in any language, so the phrase to avoid is
    // "For Students", where the lead-in is the planner's. "Solar" is likewise no sign of a missing
    // translation. The space after "Why " keeps the search to the whole word at its end.
    for (const char* english : {"Add a", "Add the", "What is", "Why ", "For Students", "Thank you"}) {
      EXPECT_EQ(text.find(english), std::string::npos) << language << ": " << english << " in " << text;
    }
  }
  // The chat answers in the deck's language too.
  ChatRequest request;
  // The language is set in the brief after taking the defaults, as it would be once an earlier
  // turn had settled it. Both the question in the reply and the suggested answers have to follow
  // it.
  request.brief = default_brief(slide_range(std::nullopt));
  request.brief["language"] = "es";
  request.messages.emplace_back("user", "Energía solar");
  const ChatAnswer answer = plan_chat(request, slide_range(std::nullopt));
  EXPECT_NE(answer.message.find("¿Quién verá"), std::string::npos) << answer.message;
  // front() is undefined on an empty list, so this line also relies on the planner offering
  // suggestions together with its question about the listeners.
  EXPECT_EQ(answer.quick_replies.front(), "Inversores");
}

// Simplifying must stop at the end of a phrase, and drawing must compare like with like. The three
// slides below show a clean cut, a mix of units, and figures that share one.
TEST(AiPlanner, RewritesKeepWholePhrasesAndChartOnlyLikeFigures) {
  const json volcano = *clean_slide({{"id", "v"}, {"layout", "bullets"}, {"title", "Volcanoes"},
                                     {"bullets", {"Magma rises because it is lighter than the surrounding rock",
                                                  "Lava cools into new rock, which builds islands over time"}}});
  // Each bullet is cut where its side clause begins: before "because" in the first and before ",
  // which" in the second. What remains are whole statements in the user's own words, with nothing
  // added to mark the cut.
  const json shorter = *rewrite_slide(volcano, "simplify");
  EXPECT_EQ(shorter["bullets"], json({"Magma rises", "Lava cools into new rock"}));

  const json mixed = *clean_slide({{"id", "m"}, {"layout", "bullets"}, {"title", "Year"},
                                   {"bullets", {"Revenue grew 12% to $4.2M", "Churn fell to 3%", "We opened 40 stores"}}});
  // The first figure of each bullet is taken: 12%, 3% and 40. Two are percentages and one counts
  // stores, so they can't share an axis and the slide becomes stats instead of a chart.
  const json stats = *rewrite_slide(mixed, "visualize");
  EXPECT_EQ(stats["layout"], "stats") << stats.dump();
  std::vector<std::string> values;
  for (const auto& s : stats["stats"]) values.push_back(s["value"]);
  // "Revenue grew 12% to $4.2M" contributes 12% alone, so the second figure of a bullet isn't
  // given a stat of its own. "40 stores" gives the value "40": the counted noun stays out of the
  // value, unlike the percent sign.
  EXPECT_EQ(values, (std::vector<std::string>{"12%", "3%", "40"}));

  const json alike = *clean_slide({{"id", "a"}, {"layout", "bullets"}, {"title", "Regions"},
                                   {"bullets", {"North grew 12%", "South grew 30%", "West grew 8%"}}});
  // Here all three figures are percentages, so a chart is possible. The sign moves to the chart's
  // unit and the values become plain numbers, which the comparison with json({12, 30, 8})
  // requires.
  const json chart = *rewrite_slide(alike, "visualize");
  EXPECT_EQ(chart["layout"], "chart");
  EXPECT_EQ(chart["chart"]["unit"], "%");
  EXPECT_EQ(chart["chart"]["series"][0]["values"], json({12, 30, 8}));
}

// Requests phrased as people write them, in many languages: each conversation's subject (the deck's
// title), points and slide count as a person would read them.
TEST(AiPlanner, TheChatReadsTheSubjectPointsAndCountOfRequestsInManyLanguages) {
  // Title, count and language are checked in each row of this table, so a new row has to state
  // them. Points and audience are optional, each in its own way.
  struct Case {
    std::vector<std::string> said;
    std::string title;
    // An empty list means "not checked" here, because the comparison below is skipped for it. The
    // tables with an optional list are stricter: there a set but empty list demands that no points
    // were read.
    std::vector<std::string> points;
    int slides;
    std::string language;
    // Defaults to unset, so rows about other things can leave the field out and stay short.
    std::optional<json> audience = {};
  };
  // Several rows hold traps. The full stop in "e-bikes vs. cargo bikes" doesn't end a sentence.
  // "Sales and hiring in 8 slides" is a subject and not two points. "Make or buy decisions" and
  // "Help desk basics" begin with words that elsewhere ask for something, yet keep them. "But add
  // one on time zones" adds a third point to the two before it. A "short deck" gives 8 slides
  // where no number is stated.
  const std::vector<Case> cases = {
      {{"Could you put together a deck about modern e-bikes?", "Commuters", "Battery range, e-bikes vs. cargo bikes and prices. 6 slides"},
       "Modern e-bikes", {"Battery range", "e-bikes vs. cargo bikes", "prices"}, 6, "en"},
      {{"Time management for new managers", "I'd like to cover: delegation and planning", "But add one on time zones"},
       "Time management", {"delegation", "planning", "time zones"}, 10, "en"},
      {{"Remote work tips", "Our staff", "Meetings and focus", "Actually, could you make the whole deck in Spanish?"},
       "Remote work tips", {"Meetings", "focus"}, 10, "es"},
      {{"Bonjour, je voudrais une présentation sur le compostage en appartement", "Des voisins", "Huit diapositives"},
       "Le compostage en appartement", {}, 8, "fr"},
      {{"Sobre la Revolución Mexicana", "Estudiantes de secundaria", "Incluye: el Porfiriato, Pancho Villa y la Constitución de 1917"},
       "La Revolución Mexicana", {"el Porfiriato", "Pancho Villa", "la Constitución de 1917"}, 10, "es"},
      {{"Ich brauche Folien über Verschlüsselung", "Mein Informatikkurs", "Diesen Punkten: Caesar-Verschlüsselung und RSA",
        "Bitte das Ganze auf Englisch"},
       "Verschlüsselung", {"Caesar-Verschlüsselung", "RSA"}, 10, "en"},
      {{"Vorrei una presentazione sulla cucina toscana", "I miei studenti", "Sei slide"}, "Cucina toscana", {}, 6, "en"},
      {{"Een presentatie over fietsen in Amsterdam", "Toeristen", "Negen dia's"}, "Fietsen in Amsterdam", {}, 9, "en"},
      {{"Презентация о космосе", "Школьники", "Шесть слайдов"}, "Космосе", {}, 6, "en"},
      {{"Prezentacja o pszczołach", "Dzieci", "8 slajdów"}, "Pszczołach", {}, 8, "en"},
      {{"江戸時代の食文化について発表したいです", "留学生", "寿司・天ぷら・そば"}, "江戸時代の食文化", {"寿司", "天ぷら", "そば"}, 10, "ja"},
      {{"請幫我做一份關於台灣夜市的簡報，給外國遊客看的", "小吃和夜市文化", "六張"}, "台灣夜市", {"小吃", "夜市文化"}, 6, "zh"},
      {{"한국 전통 음식에 대한 발표 자료", "외국인 학생", "다섯 장"}, "한국 전통 음식", {}, 5, "ko"},
      {{"Quero uma apresentação sobre energia solar", "Clientes", "Sete slides"}, "Energia solar", {}, 7, "pt"},
      {{"Buatkan presentasi tentang kopi Indonesia", "Mahasiswa", "Tujuh slide"}, "Kopi Indonesia", {}, 7, "id"},
      {{"Bài thuyết trình về biến đổi khí hậu", "Học sinh", "Sáu trang"}, "Biến đổi khí hậu", {}, 6, "vi"},
      {{"Une présentation sur le compostage", "Des voisins", "Parle du lombricomposteur"}, "Le compostage", {"lombricomposteur"}, 10, "fr"},
      {{"关于中国茶文化的演示", "大学生", "包括绿茶和乌龙茶"}, "中国茶文化", {"绿茶", "乌龙茶"}, 10, "zh"},
      {{"リモートワークについてのプレゼン", "新入社員", "テレワークの注意点を入れて"}, "リモートワーク", {"テレワークの注意点"}, 10, "ja"},
      {{"환경 보호에 대한 발표", "초등학생", "우리가 할 수 있는 일을 포함해 주세요"}, "환경 보호", {"우리가 할 수 있는 일"}, 10, "ko"},
      {{"Een presentatie over verkeersveiligheid", "Kinderen", "Onderwerpen: helm"}, "Verkeersveiligheid", {"helm"}, 10, "en"},
      {{"जलवायु परिवर्तन पर प्रस्तुति", "छात्र", "सात स्लाइड"}, "जलवायु परिवर्तन", {}, 7, "hi"},
      {{"การนำเสนอเกี่ยวกับการท่องเที่ยว", "นักเรียน", "หกสไลด์"}, "การท่องเที่ยว", {}, 6, "th"},      // greetings, politeness, counts in words and listeners within the one message that asks
      {{"Hi! Could you help me put together about eight slides on the history of jazz for my music class?"}, "The history of jazz", {}, 8, "en", "my music class"},
      {{"Thanks! Can you do a short talk about sleep hygiene, maybe 6 slides, in a friendly tone, for nurses on night shifts"}, "Sleep hygiene", {}, 6, "en", "nurses on night shifts"},
      {{"Need slides on GDPR basics for our sales reps, 7 slides, serious tone"}, "GDPR basics", {}, 7, "en", "our sales reps"},
      {{"Hello! I'm presenting to the board next week. The topic: our 2025 hiring plan. I'd like to cover the following: budget, roles and timeline."}, "Our 2025 hiring plan", {"budget", "roles", "timeline"}, 10, "en", "the board"},
      {{"Please put together a short deck on first aid for our hiking club, covering blisters, sprains and snake bites"}, "First aid", {"blisters", "sprains", "snake bites"}, 8, "en", "our hiking club"},
      {{"Bonjour, pouvez-vous me préparer une présentation de douze diapositives sur l'économie circulaire pour mes étudiants ?"}, "L'économie circulaire", {}, 12, "fr", "mes étudiants"},
      {{"Quiero ocho diapositivas sobre el reciclaje de baterías"}, "El reciclaje de baterías", {}, 8, "es", {}},
      {{"Photosynthesis in 8 slides"}, "Photosynthesis", {}, 8, "en"},
      {{"Sales and hiring in 8 slides"}, "Sales and hiring", {}, 8, "en"},
      {{"Hi team, quick update on the migration", "Engineers"}, "Quick update on the migration", {}, 10, "en", "Engineers"},
      // words of asking read by the part each plays, never the subject's own words
      {{"I was wondering if you could put together some slides on the history of the bicycle"}, "The history of the bicycle", {}, 10, "en"},
      {{"Design thinking for product managers", "8 slides"}, "Design thinking", {}, 8, "en", "product managers"},
      {{"Make or buy decisions in manufacturing"}, "Make or buy decisions in manufacturing", {}, 10, "en"},
      {{"Help desk basics", "New hires"}, "Help desk basics", {}, 10, "en", "New hires"},
      {{"Could you maybe quickly whip up a deck on tide pools?"}, "Tide pools", {}, 10, "en"},
  };
  for (const auto& c : cases) {
    const auto answers = converse_all(c.said);
    const ChatAnswer& answer = answers.back();
    const std::string name = c.said.front() + " / " + c.said.back();
    // The brief stores the request in its longer form, so the title is drawn from it in the same
    // way as for a deck. Comparing the topic directly would fail on the words of asking.
    EXPECT_EQ(title_from_prompt(answer.brief["topic"].get<std::string>()), c.title) << name;
    if (!c.points.empty()) { EXPECT_EQ(answer.brief["keyPoints"], json(c.points)) << name; }
    EXPECT_EQ(answer.brief["slideCount"], c.slides) << name;
    EXPECT_EQ(answer.brief["language"], c.language) << name;
    if (c.audience) { EXPECT_EQ(answer.brief["audience"], *c.audience) << name; }
  }
}

// Follow-ups that change the brief instead of adding their words, and listeners named after a word of
// purpose, phrased as people write them in many languages.
TEST(AiPlanner, FollowUpsEditTheBriefAndPurposeWordsNameTheAudience) {
  struct Case {
    // The messages are one conversation in order, and many rows end with a follow-up that changes
    // the brief. What is checked is the brief after the last message, so an edit must take effect
    // without disturbing the fields it doesn't mention.
    std::vector<std::string> said;
    std::optional<std::string> title;
    // Points{} demands an empty list, while {} leaves the points unchecked. After "Drop the part
    // about city rules" two points of three remain, in their old order. An addition such as "Also
    // add a slide about risks" goes to the end of the list. Lists may come with commas, "and",
    // numbers, bullets, or in Thai with mere spaces.
    std::optional<std::vector<std::string>> points;
    // A wish without a number moves the count by two from the default 10: "Make it shorter" gives
    // 8 and "Can you make it longer?" gives 12. A number is taken as said, so "Please keep it
    // under 6 slides" gives 6, and "half a dozen" is read as 6 as well.
    std::optional<int> slides;
    // Requests written in Italian, Dutch, Polish, Russian, Turkish or Swedish expect "en" in this
    // table. A language named in a follow-up wins over the one the messages are written in: "Put
    // it in German" gives "de". "translate it" alone names none and changes nothing.
    std::optional<std::string> language;
    // The lead-in is removed and the rest stays as written, with its grammatical ending: "Für
    // meinen Chemiekurs" gives "meinen Chemiekurs" and "小学生向け" gives "小学生". Words are not put back
    // into a base form.
    std::optional<json> audience;
  };
  using Points = std::vector<std::string>;
  const std::vector<Case> cases = {
      {{"A talk on urban beekeeping", "Hobby gardeners", "Hive types, honey harvest and city rules", "Drop the part about city rules"},
       "Urban beekeeping", Points{"Hive types", "honey harvest"}, 10, "en", "Hobby gardeners"},
      {{"A talk on urban beekeeping", "Hobby gardeners", "Hive types, honey harvest and city rules", "Make it shorter"},
       {}, Points{"Hive types", "honey harvest", "city rules"}, 8, "en", {}},
      {{"Cybersecurity basics", "Front desk staff", "Passwords, phishing and backups", "As I said above"},
       {}, Points{"Passwords", "phishing", "backups"}, 10, "en", {}},
      {{"Onboarding for new engineers", "Tooling and code review", "translate it"},
       {}, Points{"Tooling", "code review"}, 10, "en", "new engineers"},
      {{"A workshop on budgeting for first-year students", "Fewer slides please", "Put it in German"},
       "Budgeting", {}, 8, "de", "first-year students"},
      {{"Ich brauche eine Präsentation über Mülltrennung für meine Nachbarn", "Papier, Glas und Bioabfall", "Mach es kürzer",
        "Ohne Glas"},
       "Mülltrennung", Points{"Papier", "Bioabfall"}, 8, "de", "meine Nachbarn"},
      {{"Folien über Bienen", "Imker", "Honig und Bestäubung", "auf Englisch bitte"}, {}, Points{"Honig", "Bestäubung"}, 10, "en", {}},
      {{"Une présentation sur le vélo en ville pour mes collègues", "La sécurité, les pistes cyclables et l'entretien",
        "Enlève la partie sur l'entretien", "Un peu plus de détails"},
       {}, Points{"La sécurité", "les pistes cyclables"}, 12, "fr", "mes collègues"},
      {{"Necesito una presentación sobre el ahorro de agua para mis vecinos", "Menos diapositivas, por favor", "Ponlo en inglés"},
       "El ahorro de agua", {}, 8, "en", "mis vecinos"},
      {{"Uma apresentação sobre reciclagem para a nossa escola", "Papel, plástico e vidro", "Sem o vidro"},
       {}, Points{"Papel", "plástico"}, 10, "pt", "a nossa escola"},
      {{"Vorrei una presentazione sulla pizza napoletana per i miei colleghi", "Storia, impasto e forno", "Togli la parte sul forno"},
       "Pizza napoletana", Points{"Storia", "impasto"}, 10, "en", "i miei colleghi"},
      {{"Maak een presentatie over zonnepanelen voor onze buurtvereniging", "Kosten, subsidie, montage", "Zonder montage"},
       "Zonnepanelen", Points{"Kosten", "subsidie"}, 10, "en", "onze buurtvereniging"},
      {{"Prezentacja o recyklingu dla moich uczniów", "Papier, szkło, plastik", "Usuń plastik", "Po angielsku"},
       {}, Points{"Papier", "szkło"}, 10, "en", "moich uczniów"},
      {{"Презентация о здоровом сне для моих коллег", "Режим, гаджеты и кофеин", "Убери кофеин", "Сделай короче"},
       {}, Points{"Режим", "гаджеты"}, 8, "en", "моих коллег"},
      {{"光合成のプレゼン", "高校生", "光の役割、二酸化炭素、酸素", "二酸化炭素の部分を削除して", "もっと詳しく"},
       "光合成", Points{"光の役割", "酸素"}, 12, "ja", {}},
      {{"做一份给新员工看的信息安全培训", "密码、钓鱼邮件和备份", "去掉备份", "页数少一点"},
       {}, Points{"密码", "钓鱼邮件"}, 8, "zh", "新员工"},
      {{"신입사원들을 위한 회사 보안 교육 발표", "비밀번호, 피싱 메일, 백업", "백업은 빼 주세요", "영어로 바꿔 주세요"},
       {}, Points{"비밀번호", "피싱 메일"}, 10, "en", "신입사원들"},
      {{"Presentasi tentang hemat energi", "Warga", "Lampu, AC dan kulkas", "Hapus kulkas"}, {}, Points{"Lampu", "AC"}, 10, "id", {}},
      {{"Bài thuyết trình về an toàn giao thông", "Học sinh", "Mũ bảo hiểm, đèn đỏ và tốc độ", "Bỏ phần tốc độ", "Ngắn hơn"},
       {}, Points{"Mũ bảo hiểm", "đèn đỏ"}, 8, "vi", {}},      // greetings before the request, listeners, counts in words, lists after a colon, adds, drops and
      // translations, as people write them in many languages
      {{"Hey there, I need a deck about our quarterly sales numbers", "The regional managers", "Topics: pipeline health, top deals, and next quarter's targets"}, "Our quarterly sales numbers", Points{"pipeline health", "top deals", "next quarter's targets"}, 10, "en", "The regional managers"},
      {{"Please make twelve slides about ocean plastic.", "High school students", "1. where it comes from\n2. what it does to wildlife\n3. what we can do"}, "Ocean plastic", Points{"where it comes from", "what it does to wildlife", "what we can do"}, 12, "en", "High school students"},
      {{"A presentation on remote onboarding", "New hires", "Buddy system and first-week checklist", "Oh and also add something about security training"}, "Remote onboarding", Points{"Buddy system", "first-week checklist", "security training"}, 10, "en", {}},
      {{"Hallo! Kannst du mir bitte eine Präsentation zum Thema Wasserstoff machen?", "Für meinen Chemiekurs", "zehn Folien reichen"}, "Wasserstoff", Points{}, 10, "de", "meinen Chemiekurs"},
      {{"Guten Tag, ich bräuchte Folien zur Digitalisierung in Schulen", "Lehrkräfte", "Folgende Punkte: Tablets, WLAN und Datenschutz", "Bitte nur fünf Folien"}, "Digitalisierung in Schulen", Points{"Tablets", "WLAN", "Datenschutz"}, 5, "de", "Lehrkräfte"},
      {{"Salut, tu peux me faire une présentation sur la permaculture ?", "Pour des débutants", "Environ une dizaine de diapos"}, "La permaculture", Points{}, 10, "fr", "des débutants"},
      {{"Bonsoir, j'aurais besoin d'un diaporama sur l'histoire du cinéma", "Mes élèves de lycée", "Les points : les frères Lumière, le cinéma muet et la Nouvelle Vague", "Ajoute aussi une diapo sur Hollywood"}, "L'histoire du cinéma", Points{"les frères Lumière", "le cinéma muet", "la Nouvelle Vague", "Hollywood"}, 10, "fr", "Mes élèves de lycée"},
      {{"Hola, ¿me puedes hacer una presentación de unas quince diapositivas sobre la energía eólica?", "Para ingenieros"}, "La energía eólica", Points{}, 15, "es", "ingenieros"},
      {{"Buenas, necesito unas diapositivas sobre el cambio climático para mis alumnos de primaria", "Temas: el efecto invernadero, el deshielo y qué podemos hacer", "Hazlo más corto"}, "El cambio climático", Points{"el efecto invernadero", "el deshielo", "qué podemos hacer"}, 8, "es", "mis alumnos de primaria"},
      {{"Olá! Pode fazer uma apresentação sobre a Amazônia?", "Para turistas", "Dez slides, por favor"}, "A Amazônia", Points{}, 10, "pt", "turistas"},
      {{"Ciao! Mi servirebbe una presentazione sul Rinascimento italiano, circa otto slide", "Studenti universitari"}, "Rinascimento italiano", Points{}, 8, "en", "Studenti universitari"},
      {{"Buongiorno, potresti preparare delle slide sul caffè espresso?", "Baristi", "Argomenti: la macinatura, la pressione e la crema"}, "Caffè espresso", Points{"la macinatura", "la pressione", "la crema"}, 10, "en", "Baristi"},
      {{"Hoi, kun je een presentatie maken over duurzaam bouwen?", "Architecten", "Tien dia's graag"}, "Duurzaam bouwen", Points{}, 10, "en", "Architecten"},
      {{"Cześć, potrzebuję prezentacji o historii Krakowa", "Turyści", "Siedem slajdów"}, "Historii Krakowa", Points{}, 7, "en", "Turyści"},
      {{"Здравствуйте! Сделайте, пожалуйста, презентацию про искусственный интеллект", "Для студентов", "Восемь слайдов"}, "Искусственный интеллект", Points{}, 8, "en", "студентов"},
      {{"こんにちは。日本の城についてのスライドを作ってください", "小学生向け", "5枚くらいでお願いします"}, "日本の城", Points{}, 5, "ja", "小学生"},
      {{"AIの歴史について10枚のスライドを作ってほしいです", "エンジニア", "チューリング、ディープラーニング、生成AI"}, "AIの歴史", Points{"チューリング", "ディープラーニング", "生成AI"}, 10, "ja", "エンジニア"},
      {{"你好，帮我做一个关于垃圾分类的PPT，大概八页", "小学生", "可回收物、厨余垃圾和有害垃圾"}, "垃圾分类", Points{"可回收物", "厨余垃圾", "有害垃圾"}, 8, "zh", "小学生"},
      {{"您好，想請你幫忙做一份介紹珍珠奶茶的簡報", "外國朋友", "十張投影片"}, "珍珠奶茶", Points{}, 10, "zh", "外國朋友"},
      {{"안녕하세요! 기후 변화에 관한 발표 자료를 만들어 주실 수 있나요?", "고등학생", "열 장 정도로 부탁해요"}, "기후 변화", Points{}, 10, "ko", "고등학생"},
      {{"마케팅 전략 발표 준비 중이에요", "팀장님들", "SNS 광고, 인플루언서 협업, 예산", "예산은 빼 주세요"}, "마케팅 전략", Points{"SNS 광고", "인플루언서 협업"}, 10, "ko", "팀장님들"},
      {{"Halo, tolong buatkan presentasi tentang bahaya narkoba untuk siswa SMA", "Delapan slide saja"}, "Bahaya narkoba", Points{}, 8, "id", "siswa SMA"},
      {{"Chào bạn, mình cần một bài thuyết trình về văn hóa cà phê Việt Nam", "Khách du lịch", "Khoảng tám slide"}, "Văn hóa cà phê Việt Nam", Points{}, 8, "vi", "Khách du lịch"},
      {{"สวัสดีครับ ช่วยทำสไลด์เกี่ยวกับการออมเงินให้หน่อยครับ", "พนักงานบริษัท", "แปดสไลด์"}, "การออมเงิน", Points{}, 8, "th", "พนักงานบริษัท"},
      {{"नमस्ते, क्या आप डिजिटल भुगतान पर एक प्रस्तुति बना सकते हैं?", "बुजुर्गों के लिए", "आठ स्लाइड"}, "डिजिटल भुगतान", Points{}, 8, "hi", "बुजुर्गों"},
      {{"Merhaba, yenilenebilir enerji hakkında bir sunum hazırlar mısın?", "Öğrenciler", "Yedi slayt"}, "Yenilenebilir enerji", Points{}, 7, "en", "Öğrenciler"},
      {{"Hej! Kan du göra en presentation om svensk fika?", "Kollegor", "Sex bilder"}, "Svensk fika", Points{}, 6, "en", "Kollegor"},
      {{"I'd love a fifteen-slide deck on customer retention for the support team", "* onboarding emails\n* loyalty rewards\n* churn surveys"}, "Customer retention", Points{"onboarding emails", "loyalty rewards", "churn surveys"}, 15, "en", "the support team"},
      {{"A talk on password managers", "Retirees", "Why they help, how to set one up", "Can we go a bit longer?"}, "Password managers", Points{"Why they help", "how to set one up"}, 12, "en", "Retirees"},
      {{"Präsentation über Kaffeeanbau", "Studierende", "Anbau, Ernte, Röstung", "Kannst du das bitte ins Französische übersetzen?"}, "Kaffeeanbau", Points{"Anbau", "Ernte", "Röstung"}, 10, "fr", "Studierende"},
      {{"Presentación sobre el reciclaje", "Vecinos", "Papel y vidrio", "Agrega también una sobre el compost"}, "El reciclaje", Points{"Papel", "vidrio", "el compost"}, 10, "es", "Vecinos"},
      {{"Une présentation sur le télétravail", "Des managers", "Outils, réunions et bien-être", "Supprime les réunions"}, "Le télétravail", Points{"Outils", "bien-être"}, 10, "fr", "Des managers"},
      {{"关于人工智能的演示", "学生", "请翻译成英文"}, "人工智能", Points{}, 10, "en", "学生"},
      {{"宇宙についてのプレゼン", "中学生", "七枚でお願いします"}, "宇宙", Points{}, 7, "ja", "中学生"},
      {{"hey, can u make me a presentation about the french revolution? like 10 slides", "my history class"}, "The french revolution", Points{}, 10, "en", "my history class"},
      {{"A lesson on fractions", "Third graders", "Halves, quarters and comparing fractions", "Could you also include a slide about fractions in cooking?"}, "Fractions", Points{"Halves", "quarters", "comparing fractions", "fractions in cooking"}, 10, "en", "Third graders"},
      {{"Coffee brewing basics", "Cafe staff", "Grind, ratio, water temperature", "Please translate the whole thing into Korean"}, "Coffee brewing basics", Points{"Grind", "ratio", "water temperature"}, 10, "ko", "Cafe staff"},
      {{"Moin! Ich halte nächste Woche einen Vortrag über Bienen und bräuchte Folien.", "Grundschüler", "ungefähr acht Folien"}, "Bienen", Points{}, 8, "de", "Grundschüler"},
      {{"Präsentation über Zeitmanagement", "Azubis", "Prioritäten, Pausen und To-do-Listen", "Nimm bitte die Pausen raus"}, "Zeitmanagement", Points{"Prioritäten", "To-do-Listen"}, 10, "de", "Azubis"},
      {{"Coucou ! Tu pourrais me préparer un diaporama de 6 diapositives sur les abeilles ?", "Pour ma classe de CE2"}, "Les abeilles", Points{}, 6, "fr", "ma classe de CE2"},
      {{"Une présentation sur la sécurité au travail", "Les nouveaux employés", "Les EPI, les incendies et les premiers secours", "Peux-tu la faire en anglais ?"}, "La sécurité au travail", Points{"Les EPI", "les incendies", "les premiers secours"}, 10, "en", "Les nouveaux employés"},
      {{"Hola! Quisiera una presentación corta sobre el sistema solar para niños de 8 años", "Seis diapositivas"}, "El sistema solar", Points{}, 6, "es", "niños de 8 años"},
      {{"Presentación sobre marketing digital", "Emprendedores", "SEO, redes sociales y correo electrónico", "Quita lo de correo electrónico"}, "Marketing digital", Points{"SEO", "redes sociales"}, 10, "es", "Emprendedores"},
      {{"Bom dia, gostaria de uma apresentação sobre a história do samba", "Turistas estrangeiros", "Umas oito lâminas"}, "A história do samba", Points{}, 8, "pt", "Turistas estrangeiros"},
      {{"Salve, mi prepari una presentazione di dieci slide sulla dieta mediterranea?", "Pazienti"}, "Dieta mediterranea", Points{}, 10, "en", "Pazienti"},
      {{"Goedemiddag, ik heb een presentatie nodig over de Gouden Eeuw", "Middelbare scholieren", "Acht dia's"}, "De Gouden Eeuw", Points{}, 8, "en", "Middelbare scholieren"},
      {{"Привет! Нужна презентация о Байкале", "Туристы", "Семь слайдов"}, "Байкале", Points{}, 7, "en", "Туристы"},
      {{"はじめまして。社内向けに情報セキュリティのプレゼン資料を作りたいです", "8枚で"}, "情報セキュリティ", Points{}, 8, "ja", {}},
      {{"老师好！我想做一个介绍长城历史的PPT", "初中生", "大概十页"}, "长城历史", Points{}, 10, "zh", "初中生"},
      {{"可以幫我做關於台北捷運的簡報嗎？", "觀光客", "八張"}, "台北捷運", Points{}, 8, "zh", "觀光客"},
      {{"혹시 인공지능 윤리에 대한 발표 자료 만들어 줄 수 있어?", "대학생", "여덟 장"}, "인공지능 윤리", Points{}, 8, "ko", "대학생"},
      {{"Selamat siang, bisa bantu buat presentasi mengenai sampah plastik?", "Warga desa", "Enam slide ya"}, "Sampah plastik", Points{}, 6, "id", "Warga desa"},
      {{"Xin chào, bạn làm giúp mình bài thuyết trình về lịch sử Hà Nội nhé", "Du khách", "Bảy slide"}, "Lịch sử Hà Nội", Points{}, 7, "vi", "Du khách"},
      {{"ช่วยทำงานนำเสนอเรื่องการดูแลสุขภาพจิตหน่อย", "นักศึกษา", "สิบสไลด์"}, "การดูแลสุขภาพจิต", Points{}, 10, "th", "นักศึกษา"},
      {{"मुझे पर्यावरण संरक्षण पर एक प्रस्तुति चाहिए", "स्कूल के बच्चे", "छह स्लाइड"}, "पर्यावरण संरक्षण", Points{}, 6, "hi", "स्कूल के बच्चे"},
      {{"Selam, küresel ısınma hakkında sunum yapar mısın?", "Lise öğrencileri", "Sekiz slayt"}, "Küresel ısınma", Points{}, 8, "en", "Lise öğrencileri"},
      {{"Hejsan! Jag behöver en presentation om Astrid Lindgren", "Mellanstadiet", "Fem bilder"}, "Astrid Lindgren", Points{}, 5, "en", "Mellanstadiet"},
      {{"Dzień dobry, proszę o prezentację na temat fotosyntezy", "Uczniowie", "Sześć slajdów"}, "Fotosyntezy", Points{}, 6, "en", "Uczniowie"},
      {{"I need a presentation on cloud cost optimization.\n- reserved instances\n- autoscaling\n- storage tiers", "Our engineering leads"}, "Cloud cost optimization", Points{"reserved instances", "autoscaling", "storage tiers"}, 10, "en", "Our engineering leads"},
      {{"Could you prepare 9 slides about the water cycle?", "5th graders", "Evaporation, condensation, precipitation"}, "The water cycle", Points{"Evaporation", "condensation", "precipitation"}, 9, "en", "5th graders"},
      {{"Hi, quick one: a deck about our new expense policy", "All employees", "What changes, how to submit receipts, deadlines", "and also one on travel bookings"}, "Our new expense policy", Points{"What changes", "how to submit receipts", "deadlines", "travel bookings"}, 10, "en", "All employees"},
      {{"Workshop on public speaking", "University students", "Breathing, eye contact and handling questions", "Actually drop eye contact"}, "Public speaking", Points{"Breathing", "handling questions"}, 10, "en", "University students"},
      {{"Kannst du eine Präsentation über Photovoltaik erstellen?", "Hausbesitzer", "Kosten, Förderung und Speicher", "Mach bitte sieben Folien draus"}, "Photovoltaik", Points{"Kosten", "Förderung", "Speicher"}, 7, "de", "Hausbesitzer"},
      {{"Hallo zusammen! Ich suche Folien zum Thema Kompostieren", "Kleingärtner", "acht Folien wären super"}, "Kompostieren", Points{}, 8, "de", "Kleingärtner"},
      {{"Bonjour ! Pourriez-vous créer une présentation sur la Révolution française ?", "Des lycéens", "1. Les causes\n2. La prise de la Bastille\n3. La Terreur"}, "La Révolution française", Points{"Les causes", "La prise de la Bastille", "La Terreur"}, 10, "fr", "Des lycéens"},
      {{"Une présentation sur le sommeil", "Des parents", "Les écrans, les horaires et la sieste", "Traduis-la en espagnol s'il te plaît"}, "Le sommeil", Points{"Les écrans", "les horaires", "la sieste"}, 10, "es", "Des parents"},
      {{"¡Buenos días! ¿Podrías hacerme unas diapositivas sobre la dieta mediterránea?", "Pacientes mayores", "Unas siete diapositivas"}, "La dieta mediterránea", Points{}, 7, "es", "Pacientes mayores"},
      {{"Necesito una presentación sobre ciberseguridad", "Empleados de oficina", "Contraseñas, phishing y copias de seguridad", "Añade también una diapositiva sobre el wifi público"}, "Ciberseguridad", Points{"Contraseñas", "phishing", "copias de seguridad", "el wifi público"}, 10, "es", "Empleados de oficina"},
      {{"Olá, tudo bem? Preciso de uma apresentação sobre energia eólica", "Engenheiros", "Nove slides"}, "Energia eólica", Points{}, 9, "pt", "Engenheiros"},
      {{"Apresentação sobre alimentação saudável", "Crianças", "Frutas, legumes e água", "Pode traduzir para o inglês?"}, "Alimentação saudável", Points{"Frutas", "legumes", "água"}, 10, "en", "Crianças"},
      {{"Ciao, mi serve una presentazione sui vulcani", "Bambini delle elementari", "Otto slide"}, "Vulcani", Points{}, 8, "en", "Bambini delle elementari"},
      {{"Hallo, kunnen jullie een presentatie maken over de Nederlandse kunst?", "Toeristen", "Zeven dia's"}, "De Nederlandse kunst", Points{}, 7, "en", "Toeristen"},
      {{"Добрый день! Можете сделать презентацию о здоровом питании?", "Школьники", "Шесть слайдов"}, "Здоровом питании", Points{}, 6, "en", "Школьники"},
      {{"お疲れ様です。新製品の紹介プレゼンを作成してください", "営業チーム", "6枚程度で"}, "新製品の紹介", Points{}, 6, "ja", "営業チーム"},
      {{"地球温暖化についてのスライドをお願いします", "高校生", "原因、影響、対策"}, "地球温暖化", Points{"原因", "影響", "対策"}, 10, "ja", "高校生"},
      {{"请帮我做一份关于时间管理的演示文稿", "大学新生", "九页左右"}, "时间管理", Points{}, 9, "zh", "大学新生"},
      {{"你好，能不能做一个介绍熊猫的PPT？", "小朋友", "熊猫吃什么、住在哪里和怎么保护"}, "熊猫", Points{"熊猫吃什么", "住在哪里", "怎么保护"}, 10, "zh", "小朋友"},
      {{"請做一份關於珍珠奶茶歷史的簡報", "觀光客", "七張"}, "珍珠奶茶歷史", Points{}, 7, "zh", "觀光客"},
      {{"안녕하세요, 재활용에 관한 발표를 준비하고 있어요", "초등학생", "일곱 장으로 해 주세요"}, "재활용", Points{}, 7, "ko", "초등학생"},
      {{"Tolong buatkan slide tentang sejarah Majapahit", "Murid SMP", "Sembilan slide"}, "Sejarah Majapahit", Points{}, 9, "id", "Murid SMP"},
      {{"Bạn có thể làm bài thuyết trình về tiết kiệm điện không?", "Nhân viên văn phòng", "Năm slide thôi"}, "Tiết kiệm điện", Points{}, 5, "vi", "Nhân viên văn phòng"},
      {{"สวัสดีค่ะ อยากได้งานนำเสนอเกี่ยวกับการท่องเที่ยวเชียงใหม่", "นักท่องเที่ยว", "เจ็ดสไลด์"}, "การท่องเที่ยวเชียงใหม่", Points{}, 7, "th", "นักท่องเที่ยว"},
      {{"नमस्कार! मुझे योग पर एक प्रेजेंटेशन बनानी है", "ऑफिस कर्मचारी", "सात स्लाइड"}, "योग", Points{}, 7, "hi", "ऑफिस कर्मचारी"},
      {{"Merhaba! Sağlıklı beslenme hakkında bir sunum lazım", "Öğretmenler", "Altı slayt"}, "Sağlıklı beslenme", Points{}, 6, "en", "Öğretmenler"},
      {{"Hej, kan ni göra en presentation om allemansrätten?", "Turister", "Åtta bilder"}, "Allemansrätten", Points{}, 8, "en", "Turister"},
      {{"Make me a presentation on onboarding remote developers", "Team leads", "1) accounts and access\n2) the first pull request\n3) pairing sessions", "Can you make it a bit shorter?"}, "Onboarding remote developers", Points{"accounts and access", "the first pull request", "pairing sessions"}, 8, "en", "Team leads"},
      {{"Hello there. I'd like slides about houseplants for beginners", "Watering, light and repotting", "like I said before: watering, light, repotting"}, "Houseplants", Points{"Watering", "light", "repotting"}, 10, "en", "beginners"},
      {{"eleven slides about the solar system please", "Kids aged 8"}, "The solar system", Points{}, 11, "en", "Kids aged 8"},
      {{"Servus! Bitte erstelle mir eine Präsentation über gesunde Ernährung für meine Kollegen", "Gemüse, Zucker und Wasser", "Eher ausführlicher bitte"}, "Gesunde Ernährung", Points{"Gemüse", "Zucker", "Wasser"}, 12, "de", "meine Kollegen"},
      {{"Präsentation über Datenschutz", "Vereinsmitglieder", "Einwilligung, Speicherung, Löschung", "Und bitte noch eine Folie zu Cookies"}, "Datenschutz", Points{"Einwilligung", "Speicherung", "Löschung", "Cookies"}, 10, "de", "Vereinsmitglieder"},
      {{"Présentation sur la biodiversité", "Des collégiens", "Les abeilles, les forêts et les océans", "Rends-la plus courte"}, "La biodiversité", Points{"Les abeilles", "les forêts", "les océans"}, 8, "fr", "Des collégiens"},
      {{"Hola, ¿puedes crear una presentación sobre la historia del fútbol?", "Aficionados", "Los orígenes, los mundiales y las estrellas", "Ponla en portugués"}, "La historia del fútbol", Points{"Los orígenes", "los mundiales", "las estrellas"}, 10, "pt", "Aficionados"},
      {{"Oi! Você consegue montar uma apresentação sobre o ciclo da água para meus alunos?", "Doze slides"}, "O ciclo da água", Points{}, 12, "pt", "meus alunos"},
      {{"Buonasera, avrei bisogno di una presentazione sulla storia di Roma", "Turisti", "Cinque slide"}, "Storia di Roma", Points{}, 5, "en", "Turisti"},
      {{"Goedendag! Ik wil graag een presentatie over bijen", "Kinderen", "Zes dia's"}, "Bijen", Points{}, 6, "en", "Kinderen"},
      {{"Witam, proszę przygotować prezentację o energii odnawialnej", "Studenci", "Dziesięć slajdów"}, "Energii odnawialnej", Points{}, 10, "en", "Studenci"},
      {{"Привет, сделай презентацию на тему космоса", "Дети", "Пять слайдов"}, "Космоса", Points{}, 5, "en", "Дети"},
      {{"新入社員研修のスライドを作ってもらえますか", "新入社員", "ビジネスマナー、報告・連絡・相談、時間管理"}, "新入社員研修", Points{"ビジネスマナー", "報告", "連絡", "相談", "時間管理"}, 10, "ja", {}},
      {{"プログラミング入門のプレゼン", "中学生", "変数、条件分岐、ループ", "英語にしてください"}, "プログラミング入門", Points{"変数", "条件分岐", "ループ"}, 10, "en", "中学生"},
      {{"帮我做个关于健康饮食的PPT，给老年人看的", "蔬菜、运动和睡眠", "再多几页"}, "健康饮食", Points{"蔬菜", "运动", "睡眠"}, 12, "zh", "老年人"},
      {{"我需要一份新产品发布会的演示文稿", "客户", "八页"}, "新产品发布会", Points{}, 8, "zh", "客户"},
      {{"우주 탐사에 대한 수업 자료를 만들어 주세요", "중학생", "로켓, 달 착륙, 화성", "화성은 빼 주세요"}, "우주 탐사", Points{"로켓", "달 착륙"}, 10, "ko", "중학생"},
      {{"Halo kak, boleh minta tolong buatkan presentasi tentang UMKM?", "Pelaku usaha", "Modal, pemasaran dan pajak", "Tambahkan juga tentang digitalisasi"}, "UMKM", Points{"Modal", "pemasaran", "pajak", "digitalisasi"}, 10, "id", "Pelaku usaha"},
      {{"Làm giúp tôi bài thuyết trình về ô nhiễm không khí cho học sinh lớp 9", "Tám slide"}, "Ô nhiễm không khí", Points{}, 8, "vi", "học sinh lớp 9"},
      {{"ขอสไลด์เรื่องพลังงานแสงอาทิตย์", "ผู้บริหาร", "ห้าสไลด์"}, "พลังงานแสงอาทิตย์", Points{}, 5, "th", "ผู้บริหาร"},
      {{"कृपया जल संरक्षण पर प्रस्तुति बनाइए", "गाँव के लोग", "पाँच स्लाइड"}, "जल संरक्षण", Points{}, 5, "hi", "गाँव के लोग"},
      {{"İyi günler, yapay zeka hakkında bir sunum hazırlayabilir misiniz?", "Yöneticiler", "On slayt"}, "Yapay zeka", Points{}, 10, "en", "Yöneticiler"},
      {{"Hej! Jag vill ha en presentation om klimatet", "Elever", "Nio bilder"}, "Klimatet", Points{}, 9, "en", "Elever"},
      {{"I have to present our Q3 marketing results to the leadership team on Friday. It should cover campaign reach, cost per lead and next steps."}, {}, Points{"campaign reach", "cost per lead", "next steps"}, 10, "en", {}},
      {{"Can you whip up half a dozen slides on composting at home?", "Neighbours"}, "Composting at home", Points{}, 6, "en", "Neighbours"},
      {{"Talk about renewable energy in Kenya", "NGO donors", "no more than 8 slides please"}, {}, Points{}, 8, "en", "NGO donors"},
      {{"Sales kickoff deck", "The sales team", "Targets, new pricing and the new CRM", "Actually make it 12 slides"}, {}, Points{"Targets", "new pricing", "the new CRM"}, 12, "en", "The sales team"},
      {{"Lesson about volcanoes", "Kids", "Make it around fifteen slides and more playful"}, {}, Points{}, 15, "en", "Kids"},
      {{"Ich würde gern einen Vortrag zu den Brücken Hamburgs halten", "Touristen", "Sie sollte etwa zehn Folien haben"}, "Brücken Hamburgs", Points{}, 10, "de", "Touristen"},
      {{"Eine Präsentation über Bienen, bitte", "Kita-Kinder", "Honig, Blumen und der Bienenstock", "Übersetze sie bitte ins Englische"}, "Bienen", Points{"Honig", "Blumen", "der Bienenstock"}, 10, "en", "Kita-Kinder"},
      {{"J'ai besoin d'une présentation sur le recyclage du plastique", "Des élèves de primaire", "Neuf diapositives, ton ludique"}, "Le recyclage du plastique", Points{}, 9, "fr", "Des élèves de primaire"},
      {{"Salut ! Une prés sur les volcans d'Auvergne ?", "Mes amis", "Sept diapos"}, {}, Points{}, 7, "fr", "Mes amis"},
      {{"Buenas tardes. ¿Me ayudas con una presentación sobre el agua potable?", "Vecinos del barrio", "Que tenga nueve diapositivas"}, "El agua potable", Points{}, 9, "es", "Vecinos del barrio"},
      {{"Presentación sobre nutrición deportiva", "Atletas", "Proteínas, hidratación y descanso", "Elimina la parte de descanso"}, "Nutrición deportiva", Points{"Proteínas", "hidratación"}, 10, "es", "Atletas"},
      {{"Bom dia! Queria uma apresentação sobre o Carnaval do Rio", "Estudantes estrangeiros", "Sete slides, por favor"}, "O Carnaval do Rio", Points{}, 7, "pt", "Estudantes estrangeiros"},
      {{"Ciao! Puoi fare una presentazione sulla Divina Commedia?", "Studenti del liceo", "Nove slide grazie"}, "Divina Commedia", Points{}, 9, "en", "Studenti del liceo"},
      {{"Dag! Kun je een presentatie maken over windmolens?", "Basisschoolleerlingen", "Vijf dia's"}, "Windmolens", Points{}, 5, "en", "Basisschoolleerlingen"},
      {{"Cześć! Możesz zrobić prezentację o Chopinie?", "Turyści", "Osiem slajdów"}, "Chopinie", Points{}, 8, "en", "Turyści"},
      {{"Здравствуйте, мне нужна презентация о Петербурге", "Туристы", "Девять слайдов"}, "Петербурге", Points{}, 9, "en", "Туристы"},
      {{"すみません、日本茶についてのプレゼンを作ってもらえませんか", "外国人観光客", "7枚でお願いします"}, "日本茶", Points{}, 7, "ja", "外国人観光客"},
      {{"麻烦帮我做一个关于5G技术的演示", "公司员工", "大约十二页"}, "5G技术", Points{}, 12, "zh", "公司员工"},
      {{"你好！想做一個介紹台灣美食的簡報", "外國學生", "九張"}, "台灣美食", Points{}, 9, "zh", "外國學生"},
      {{"한국 역사에 관한 발표 자료 좀 부탁드려요", "외국인 관광객", "아홉 장"}, "한국 역사", Points{}, 9, "ko", "외국인 관광객"},
      {{"Halo! Saya butuh presentasi tentang budaya Bali", "Turis asing", "Sepuluh slide"}, "Budaya Bali", Points{}, 10, "id", "Turis asing"},
      {{"Chào anh, em cần slide về lịch sử áo dài", "Sinh viên quốc tế", "Chín slide"}, "Lịch sử áo dài", Points{}, 9, "vi", "Sinh viên quốc tế"},
      {{"ช่วยทำพรีเซนเทชันเกี่ยวกับอาหารไทยหน่อยครับ", "นักท่องเที่ยว", "แปดสไลด์"}, "อาหารไทย", Points{}, 8, "th", "นักท่องเที่ยว"},
      {{"मुझे भारतीय संविधान के बारे में एक प्रस्तुति चाहिए", "कॉलेज के छात्र", "दस स्लाइड"}, "भारतीय संविधान", Points{}, 10, "hi", "कॉलेज के छात्र"},
      {{"Merhabalar, İstanbul'un tarihi hakkında sunum hazırlar mısınız?", "Turistler", "Dokuz slayt"}, {}, Points{}, 9, "en", "Turistler"},
      {{"Tjena! Kan du fixa en presentation om Nobelpriset?", "Gymnasieelever", "Sju bilder"}, "Nobelpriset", Points{}, 7, "en", "Gymnasieelever"},
      {{"A deck about electric cars", "Car dealers", "Charging, range and prices", "Could you add a slide on batteries too?"}, "Electric cars", Points{"Charging", "range", "prices", "batteries"}, 10, "en", "Car dealers"},
      {{"A deck about electric cars", "Car dealers", "Charging, range and prices", "Let's skip prices"}, "Electric cars", Points{"Charging", "range"}, 10, "en", "Car dealers"},
      {{"A deck about electric cars", "Car dealers", "Charging, range and prices", "Can you do it in French instead?"}, "Electric cars", Points{"Charging", "range", "prices"}, 10, "fr", "Car dealers"},
      {{"A deck about electric cars", "Car dealers", "Charging, range and prices", "Please keep it under 6 slides"}, "Electric cars", Points{"Charging", "range", "prices"}, 6, "en", "Car dealers"},
      {{"A deck about electric cars", "Car dealers", "Charging, range and prices", "same points as above"}, "Electric cars", Points{"Charging", "range", "prices"}, 10, "en", "Car dealers"},
      {{"Eine Präsentation über Elektroautos", "Autohändler", "Laden, Reichweite und Preise", "Kannst du noch Batterien hinzufügen?"}, "Elektroautos", Points{"Laden", "Reichweite", "Preise", "Batterien"}, 10, "de", "Autohändler"},
      {{"Eine Präsentation über Elektroautos", "Autohändler", "Laden, Reichweite und Preise", "Bitte auf Spanisch"}, "Elektroautos", Points{"Laden", "Reichweite", "Preise"}, 10, "es", "Autohändler"},
      {{"Une présentation sur les voitures électriques", "Des concessionnaires", "La recharge, l'autonomie et les prix", "Retire les prix"}, "Les voitures électriques", Points{"La recharge", "l'autonomie"}, 10, "fr", "Des concessionnaires"},
      {{"Une présentation sur les voitures électriques", "Des concessionnaires", "La recharge, l'autonomie et les prix", "Ajoute une partie sur les batteries"}, "Les voitures électriques", Points{"La recharge", "l'autonomie", "les prix", "les batteries"}, 10, "fr", "Des concessionnaires"},
      {{"Una presentación sobre coches eléctricos", "Concesionarios", "Carga, autonomía y precios", "Hazla más corta, por favor"}, "Coches eléctricos", Points{"Carga", "autonomía", "precios"}, 8, "es", "Concesionarios"},
      {{"Uma apresentação sobre carros elétricos", "Concessionárias", "Recarga, autonomia e preços", "Adicione também baterias"}, "Carros elétricos", Points{"Recarga", "autonomia", "preços", "baterias"}, 10, "pt", "Concessionárias"},
      {{"電気自動車についてのプレゼン", "販売店", "充電、航続距離、価格", "価格は外してください"}, "電気自動車", Points{"充電", "航続距離"}, 10, "ja", "販売店"},
      {{"電気自動車についてのプレゼン", "販売店", "充電、航続距離、価格", "バッテリーも入れてください"}, "電気自動車", Points{"充電", "航続距離", "価格", "バッテリー"}, 10, "ja", "販売店"},
      {{"关于电动汽车的演示", "经销商", "充电、续航和价格", "再加一页关于电池的"}, "电动汽车", Points{"充电", "续航", "价格", "电池"}, 10, "zh", "经销商"},
      {{"关于电动汽车的演示", "经销商", "充电、续航和价格", "翻译成日文"}, "电动汽车", Points{"充电", "续航", "价格"}, 10, "ja", "经销商"},
      {{"전기차에 대한 발표", "딜러", "충전, 주행거리, 가격", "배터리도 추가해 주세요"}, "전기차", Points{"충전", "주행거리", "가격", "배터리"}, 10, "ko", "딜러"},
      {{"전기차에 대한 발표", "딜러", "충전, 주행거리, 가격", "좀 더 짧게 해 주세요"}, "전기차", Points{"충전", "주행거리", "가격"}, 8, "ko", "딜러"},
      {{"Presentasi tentang mobil listrik", "Dealer", "Pengisian, jarak tempuh dan harga", "Tolong hapus harga"}, "Mobil listrik", Points{"Pengisian", "jarak tempuh"}, 10, "id", "Dealer"},
      {{"Bài thuyết trình về xe điện", "Đại lý", "Sạc, quãng đường và giá", "Thêm phần về pin"}, "Xe điện", Points{"Sạc", "quãng đường", "giá", "pin"}, 10, "vi", "Đại lý"},
      {{"การนำเสนอเกี่ยวกับรถยนต์ไฟฟ้า", "ตัวแทนจำหน่าย", "การชาร์จ ระยะทาง และราคา", "ตัดเรื่องราคาออก"}, "รถยนต์ไฟฟ้า", Points{"การชาร์จ", "ระยะทาง"}, 10, "th", "ตัวแทนจำหน่าย"},
      {{"इलेक्ट्रिक कारों पर प्रस्तुति", "डीलर", "चार्जिंग, रेंज और कीमत", "कीमत हटा दो"}, "इलेक्ट्रिक कारों", Points{"चार्जिंग", "रेंज"}, 10, "hi", "डीलर"},
      {{"Presentazione sulle auto elettriche", "Concessionari", "Ricarica, autonomia e prezzi", "Aggiungi anche le batterie"}, "Auto elettriche", Points{"Ricarica", "autonomia", "prezzi", "le batterie"}, 10, "en", "Concessionari"},
      {{"Deck on zero-waste living\n* kitchen\n* bathroom\n* shopping", "For my yoga group"}, "Zero-waste living", Points{"kitchen", "bathroom", "shopping"}, 10, "en", "my yoga group"},
      {{"Could you make a presentation about mindfulness and also include breathing exercises?", "Office workers"}, "Mindfulness", Points{"breathing exercises"}, 10, "en", "Office workers"},
      {{"Presentation about the Roman Empire", "Actually it's for my nephew's class", "Ten-ish slides"}, "The Roman Empire", Points{}, 10, "en", "my nephew's class"},
      {{"A presentation on budgeting", "Students", "Rent, food, savings", "Make it more formal"}, "Budgeting", Points{"Rent", "food", "savings"}, 10, "en", "Students"},
      {{"Präsentation zum Thema Mülltrennung\n- Papier\n- Glas\n- Plastik", "Grundschüler"}, "Mülltrennung", Points{"Papier", "Glas", "Plastik"}, 10, "de", "Grundschüler"},
      {{"Ich hätte gern eine kurze Präsentation über Yoga, so um die sechs Folien", "Senioren"}, "Yoga", Points{}, 6, "de", "Senioren"},
      {{"Je voudrais une présentation sur le chocolat, une quinzaine de diapositives", "Des gourmands"}, "Le chocolat", Points{}, 15, "fr", "Des gourmands"},
      {{"Une présentation sur la photographie", "Des amateurs", "Cadrage, lumière et retouche", "Un ton décontracté"}, "La photographie", Points{"Cadrage", "lumière", "retouche"}, 10, "fr", "Des amateurs"},
      {{"Una presentación sobre la lectura para padres", "Beneficios, rutinas y libros recomendados", "Que sea en inglés"}, "La lectura", Points{"Beneficios", "rutinas", "libros recomendados"}, 10, "en", "padres"},
      {{"Necesito diapositivas para una charla sobre ahorro energético en casa", "Vecinos", "Unas doce"}, "Ahorro energético en casa", Points{}, 12, "es", "Vecinos"},
      {{"Uma apresentação sobre o sono para adolescentes", "Telas, horários e cafeína", "Tira a cafeína"}, "O sono", Points{"Telas", "horários"}, 10, "pt", "adolescentes"},
      {{"Vorrei delle slide sulla raccolta differenziata per i condomini", "Carta, vetro e organico"}, "Raccolta differenziata", Points{"Carta", "vetro", "organico"}, 10, "en", "i condomini"},
      {{"Презентация про футбол для детей", "Правила, позиции и тренировки", "Убери тренировки"}, "Футбол", Points{"Правила", "позиции"}, 10, "en", "детей"},
      {{"子ども向けの恐竜のプレゼンを作ってください", "ティラノサウルス、トリケラトプス、化石"}, "恐竜", Points{"ティラノサウルス", "トリケラトプス", "化石"}, 10, "ja", "子ども"},
      {{"做一个关于垃圾分类的演示，给社区居民看", "可回收物、有害垃圾和厨余垃圾", "去掉有害垃圾"}, "垃圾分类", Points{"可回收物", "厨余垃圾"}, 10, "zh", "社区居民"},
      {{"請幫我做一份關於咖啡的簡報", "咖啡愛好者", "產地、烘焙和沖煮"}, "咖啡", Points{"產地", "烘焙", "沖煮"}, 10, "zh", "咖啡愛好者"},
      {{"시니어를 위한 스마트폰 사용법 발표", "카카오톡, 사진, 보안", "사진은 빼 주세요"}, "스마트폰 사용법", Points{"카카오톡", "보안"}, 10, "ko", "시니어"},
      {{"Buatkan presentasi tentang menabung untuk anak-anak", "Celengan, bank dan tujuan", "Tambahkan juga tentang jajan"}, "Menabung", Points{"Celengan", "bank", "tujuan", "jajan"}, 10, "id", "anak-anak"},
      {{"Bài thuyết trình về bảo vệ môi trường cho học sinh tiểu học", "Rác thải, nước và cây xanh", "Ngắn hơn nhé"}, "Bảo vệ môi trường", Points{"Rác thải", "nước", "cây xanh"}, 8, "vi", "học sinh tiểu học"},
      {{"งานนำเสนอเรื่องการออกกำลังกายสำหรับผู้สูงอายุ", "เดิน โยคะ และว่ายน้ำ"}, "การออกกำลังกาย", Points{"เดิน", "โยคะ", "ว่ายน้ำ"}, 10, "th", "ผู้สูงอายุ"},
      {{"बच्चों के लिए अंतरिक्ष पर प्रस्तुति", "ग्रह, तारे और चाँद"}, "अंतरिक्ष", Points{"ग्रह", "तारे", "चाँद"}, 10, "hi", "बच्चों"},
      {{"Kan du göra en presentation om fotboll för barn?", "Regler och positioner"}, "Fotboll", Points{"Regler", "positioner"}, 10, "en", "barn"},
      {{"Oi, preciso de slides sobre finanças pessoais para jovens", "Orçamento, poupança e investimentos", "Tira a parte de investimentos"}, "Finanças pessoais", Points{"Orçamento", "poupança"}, 10, "pt", "jovens"},
      {{"hi! i need to give a talk next month about sustainable fashion, can you help?", "college students", "fast fashion, recycling clothes, and thrift shopping"}, "Sustainable fashion", Points{"fast fashion", "recycling clothes", "thrift shopping"}, 10, "en", "college students"},
      {{"Hey! Looking for a 7 slide presentation on the basics of investing for young adults"}, "The basics of investing", Points{}, 7, "en", "young adults"},
      {{"Can you put together something on team communication? Around 9 slides.", "Project managers"}, {}, Points{}, 9, "en", "Project managers"},
      {{"I teach 6th grade science. Could you make slides about the human heart?", "Chambers, valves, blood flow"}, "The human heart", Points{"Chambers", "valves", "blood flow"}, 10, "en", {}},
      {{"Presentation on our Q2 results", "Board of directors", "Revenue, margins, headcount", "Also add a slide about risks", "Make it 12 slides"}, "Our Q2 results", Points{"Revenue", "margins", "headcount", "risks"}, 12, "en", "Board of directors"},
      {{"Deck about coffee", "Baristas", "Beans, roasting, brewing", "Actually, remove roasting and add latte art"}, "Coffee", Points{"Beans", "brewing", "latte art"}, 10, "en", "Baristas"},
      {{"A presentation about the moon landing", "Middle schoolers", "Could it be in Spanish?"}, "The moon landing", Points{}, 10, "es", "Middle schoolers"},
      {{"Slides about dog training", "New dog owners", "Sit, stay, leash walking", "Can you make it longer?"}, "Dog training", Points{"Sit", "stay", "leash walking"}, 12, "en", "New dog owners"},
      {{"Good afternoon. Please prepare a deck on workplace safety for factory workers.", "PPE, machines, fire drills"}, "Workplace safety", Points{"PPE", "machines", "fire drills"}, 10, "en", "factory workers"},
      {{"Overview of renewable energy sources, 10 slides, for a high school class, upbeat tone"}, {}, Points{}, 10, "en", "a high school class"},
      {{"Moin, ich brauche eine Präsentation zum Thema Fahrradfahren im Winter für meine Kollegen", "Kleidung, Licht und Reifen"}, "Fahrradfahren im Winter", Points{"Kleidung", "Licht", "Reifen"}, 10, "de", "meine Kollegen"},
      {{"Bonjour ! J'aimerais une présentation sur la cuisine japonaise pour mon club", "Sushi, ramen et tempura", "Passe-la en anglais"}, "La cuisine japonaise", Points{"Sushi", "ramen", "tempura"}, 10, "en", "mon club"},
      {{"Hola, ¿me haces unas diapositivas sobre los volcanes para mis hijos?", "Erupciones, lava y ceniza"}, "Los volcanes", Points{"Erupciones", "lava", "ceniza"}, 10, "es", "mis hijos"},
      {{"スマホ依存についてのスライド、10枚くらいでお願いします", "高校生"}, "スマホ依存", Points{}, 10, "ja", "高校生"},
      {{"帮我做一个关于春节习俗的PPT", "外国留学生", "贴春联、吃饺子和放鞭炮"}, "春节习俗", Points{"贴春联", "吃饺子", "放鞭炮"}, 10, "zh", "外国留学生"},
      {{"제주도 여행에 대한 발표 자료 부탁드립니다", "여행 동호회", "음식, 관광지, 교통", "교통은 빼 주세요"}, "제주도 여행", Points{"음식", "관광지"}, 10, "ko", "여행 동호회"},
      {{"yo can you make a quick deck on crypto scams for my grandparents", "phishing, fake apps, romance scams"}, "Crypto scams", Points{"phishing", "fake apps", "romance scams"}, 10, "en", "my grandparents"},
      {{"I'm a nurse and need slides about hand hygiene for new staff. 8 slides max."}, "Hand hygiene", Points{}, 8, "en", "new staff"},
      {{"Team retro deck", "My scrum team", "What went well, what didn't, action items", "Could you drop action items and make it 6 slides?"}, "Team retro deck", Points{"What went well", "what didn't"}, 6, "en", "My scrum team"},
      {{"Guten Morgen! Könnten Sie bitte Folien über den Dreißigjährigen Krieg vorbereiten?", "Gymnasiasten", "Ursachen, Verlauf und Folgen"}, "Dreißigjährigen Krieg", Points{"Ursachen", "Verlauf", "Folgen"}, 10, "de", "Gymnasiasten"},
      {{"Salut, je prépare un exposé sur les requins", "Ma classe de CM2", "Huit diapos, ton amusant"}, "Les requins", Points{}, 8, "fr", "Ma classe de CM2"},
      {{"Hola. Estoy preparando una charla sobre inteligencia emocional", "Docentes", "Empatía, autocontrol y motivación", "Agrega también una sobre la escucha activa"}, "Inteligencia emocional", Points{"Empatía", "autocontrol", "motivación", "la escucha activa"}, 10, "es", "Docentes"},
      {{"Olá! Estou montando uma apresentação sobre o cerrado brasileiro", "Estudantes universitários", "Fauna, flora e queimadas"}, "O cerrado brasileiro", Points{"Fauna", "flora", "queimadas"}, 10, "pt", "Estudantes universitários"},
      {{"Mi serve una presentazione sul riciclo della plastica per una scuola media", "Sette slide"}, "Riciclo della plastica", Points{}, 7, "en", "una scuola media"},
      {{"こんばんは！来週、子育て支援についてのプレゼンをする予定です", "保護者", "保育園、手当、相談窓口"}, "子育て支援", Points{"保育園", "手当", "相談窓口"}, 10, "ja", "保護者"},
      {{"你好！请帮我准备一份关于网络安全的培训材料", "公司新员工", "密码、钓鱼网站、公共Wi-Fi"}, "网络安全", Points{"密码", "钓鱼网站", "公共Wi-Fi"}, 10, "zh", "公司新员工"},
      {{"안녕하세요. 초등학생을 위한 공룡 발표 자료가 필요해요", "티라노사우루스, 트리케라톱스, 화석"}, "공룡", Points{"티라노사우루스", "트리케라톱스", "화석"}, 10, "ko", "초등학생"},
      {{"Permisi, saya perlu presentasi tentang pengelolaan keuangan keluarga", "Ibu-ibu PKK", "Tujuh slide"}, "Pengelolaan keuangan keluarga", Points{}, 7, "id", "Ibu-ibu PKK"},
      {{"Em chào chị, chị làm giúp em slide về văn hóa Tết với ạ", "Người nước ngoài", "Mười slide"}, "Văn hóa Tết", Points{}, 10, "vi", "Người nước ngoài"},
      {{"ขอพรีเซนต์เรื่องการประหยัดน้ำ สำหรับนักเรียนประถม", "หกสไลด์"}, "การประหยัดน้ำ", Points{}, 6, "th", "นักเรียนประถม"},
      {{"मुझे डिजिटल मार्केटिंग पर स्लाइड्स चाहिए, लगभग आठ", "छोटे व्यापारी"}, "डिजिटल मार्केटिंग", Points{}, 8, "hi", "छोटे व्यापारी"},
  };
  for (const auto& c : cases) {
    // Only the last answer is compared, but it depends on all the turns before it, since each turn
    // builds on the brief of the one before. When a row fails, an earlier turn may be where the
    // value went wrong.
    const auto answers = converse_all(c.said);
    const ChatAnswer& answer = answers.back();
    const std::string name = c.said.front() + " / " + c.said.back();
    if (c.title) { EXPECT_EQ(title_from_prompt(answer.brief["topic"].get<std::string>()), *c.title) << name; }
    if (c.points) { EXPECT_EQ(answer.brief["keyPoints"], json(*c.points)) << name; }
    if (c.slides) { EXPECT_EQ(answer.brief["slideCount"], *c.slides) << name; }
    if (c.language) { EXPECT_EQ(answer.brief["language"], *c.language) << name; }
    if (c.audience) { EXPECT_EQ(answer.brief["audience"], *c.audience) << name; }
  }
}

// Checks what a rewrite makes of the numbers and sentences on a slide. Reading a figure takes
// several decisions that these cases separate: whether a number is a label or a value, what its
// separators mean, which scale word multiplies it, and what its unit is.
TEST(AiPlanner, RewritesKeepTheUsersWords) {
  struct Case {
    json slide;
    const char* action;
    // Each row brings its own check, because the layouts differ in the fields worth looking at.
    // std::function is needed since every lambda has a type of its own and they all have to fit in
    // one vector.
    std::function<void(const json&)> check;
  };
  const std::vector<Case> cases = {
      // Years label the figures measured beside them, whatever the separators.
      {{{"layout", "bullets"}, {"title", "Tickets"},
        {"bullets", {"In 2019 we sold 1,200 tickets", "In 2020 we sold 3,400 tickets", "In 2021 we sold 5,100 tickets"}}},
       "visualize",
       [](const json& out) {
         EXPECT_EQ(out["layout"], "chart");
         EXPECT_EQ(out["chart"]["categories"], json({"2019", "2020", "2021"}));
         // The comma in "1,200" is followed by three digits and groups thousands, so the value is
         // 1200 and not 1.2.
         EXPECT_EQ(out["chart"]["series"][0]["values"], json({1200, 3400, 5100}));
         EXPECT_EQ(out["chart"]["unit"], "tickets");  // the noun every figure counts
       }},
      {{{"layout", "bullets"}, {"title", "Entradas"},
        {"bullets", {"En 2019 vendimos 1.200 entradas", "En 2020 vendimos 2.500 entradas", "En 2021 vendimos 3.100 entradas"}}},
       "visualize",
       [](const json& out) {
         EXPECT_EQ(out["chart"]["categories"], json({"2019", "2020", "2021"}));
         // The same rule with the other mark: on this Spanish slide "1.200" is read as 1200. The
         // values are compared as numbers, so a reading as 1.2 would fail at once.
         EXPECT_EQ(out["chart"]["series"][0]["values"], json({1200, 2500, 3100}));
       }},
      {{{"layout", "stats"}, {"title", "Growth"}, {"stats", {{{"value", "3,5%"}, {"label", "2022"}}, {{"value", "4,25%"}, {"label", "2023"}}}}},
       "visualize",
       [](const json& out) { EXPECT_EQ(out["chart"]["series"][0]["values"], json({3.5, 4.25})); }},
      // Units written with the numbers go on the value axis; numbers read as the slide writes them.
      {{{"layout", "bullets"}, {"title", "Strecken"}, {"bullets", {"Berlin: 12 km", "Paris: 3,5 km", "Rom: 40,25 km"}}},
       "visualize",
       [](const json& out) {
         // The text before the colon becomes the category and the figure after it the value. The
         // unit is taken out of both and kept once for the axis, which works because all three
         // bullets use km.
         EXPECT_EQ(out["chart"]["categories"], json({"Berlin", "Paris", "Rom"}));
         EXPECT_EQ(out["chart"]["series"][0]["values"], json({12, 3.5, 40.25}));
         EXPECT_EQ(out["chart"]["unit"], "km");
       }},
      {{{"layout", "bullets"}, {"title", "Besucher"},
        {"bullets", {"2021: 0,8 Mio. Besucher", "2022: 1,2 Mio. Besucher", "2023: 1,5 Mio. Besucher"}}},
       "visualize",
       [](const json& out) {
         EXPECT_EQ(out["chart"]["categories"], json({"2021", "2022", "2023"}));
         // "Mio." stands for a million, so 0,8 gives 800000 and 1,2 gives 1200000. The scale has
         // to be multiplied in and not shown as a unit, and its full stop must not be taken for
         // the end of the sentence; the unit is the noun after it.
         EXPECT_EQ(out["chart"]["series"][0]["values"], json({800000, 1200000, 1500000}));
         EXPECT_EQ(out["chart"]["unit"], "Besucher");
       }},
      {{{"layout", "bullets"}, {"title", "Fréquentation"},
        {"bullets", {"En 2022, 15 000 visiteurs", "En 2023, 18 500 visiteurs", "En 2024, 21 000 visiteurs"}}},
       "visualize",
       [](const json& out) {
         // The space inside "15 000" groups thousands, while the comma in "En 2022, 15 000" merely
         // separates. Joining across it would mix the year with the figure.
         EXPECT_EQ(out["chart"]["series"][0]["values"], json({15000, 18500, 21000}));
         EXPECT_EQ(out["chart"]["unit"], "visiteurs");
       }},
      {{{"layout", "bullets"}, {"title", "Hitze"}, {"bullets", {"Juni: 28 °C", "Juli: 40 °C", "August: 35 °C"}}},
       "visualize",
       [](const json& out) { EXPECT_EQ(out["chart"]["unit"], "°C"); }},
      {{{"layout", "bullets"}, {"title", "Output"}, {"bullets", {"Q1 2024: 3 GWh", "Q2 2024: 4.5 GWh", "Q3 2024: 5 GWh"}}},
       "visualize",
       [](const json& out) {
         // The label holds two numbers, the quarter and the year, and stays whole because both
         // stand before the colon. Taking the year alone would give three bars with the same name.
         EXPECT_EQ(out["chart"]["categories"], json({"Q1 2024", "Q2 2024", "Q3 2024"}));
         EXPECT_EQ(out["chart"]["series"][0]["values"], json({3, 4.5, 5}));
         EXPECT_EQ(out["chart"]["unit"], "GWh");
       }},
      {{{"layout", "bullets"}, {"title", "Gewicht"}, {"bullets", {"12.03.2024: 7 kg", "19.03.2024: 6,5 kg", "26.03.2024: 6 kg"}}},
       "visualize",
       [](const json& out) {
         // A full date has two points and three numbers, and none of them is a figure to draw.
         // "12.03.2024" must stay in one piece as the label, while "6,5 kg" after the colon is
         // read as 6.5.
         EXPECT_EQ(out["chart"]["categories"], json({"12.03.2024", "19.03.2024", "26.03.2024"}));
         EXPECT_EQ(out["chart"]["series"][0]["values"], json({7, 6.5, 6}));
       }},
      // A slide that writes "3,5" groups thousands with "." and means 1.25 by "1,25".
      {{{"layout", "bullets"}, {"title", "Ernte"}, {"bullets", {"Nord: 1.200 t", "Süd: 3,5 t", "West: 1,250 t"}}},
       "visualize",
       [](const json& out) {
         // "3,5 t" settles the meaning of the marks for the whole slide: the comma is decimal. So
         // "1,250 t" is 1.25 even though three digits follow its comma, and "1.200 t" is 1200.
         EXPECT_EQ(out["chart"]["series"][0]["values"], json({1200, 3.5, 1.25}));
         EXPECT_EQ(out["chart"]["unit"], "t");
       }},
      {{{"layout", "bullets"}, {"title", "Latency"}, {"bullets", {"Search: 1,250 ms", "Checkout: 3.5 ms", "Login: 250 ms"}}},
       "visualize",
       [](const json& out) { EXPECT_EQ(out["chart"]["series"][0]["values"], json({1250, 3.5, 250})); }},
      {{{"layout", "bullets"}, {"title", "来場者"}, {"bullets", {"2021年：12万人", "2022年：15万人", "2023年：18万人"}}},
       "visualize",
       [](const json& out) {
         // 万 means ten thousand, so "12万人" is 12 times 10,000, or 120000. The scale goes into the
         // value and 人 remains as the unit.
         EXPECT_EQ(out["chart"]["series"][0]["values"], json({120000, 150000, 180000}));
         EXPECT_EQ(out["chart"]["unit"], "人");
       }},
      // Figures of different units share no chart: each keeps its own as a stat.
      {{{"layout", "bullets"}, {"title", "Lauf"}, {"bullets", {"Strecke 12 km", "Zeit 250 min", "Hitze 40 °C"}}},
       "visualize",
       [](const json& out) {
         EXPECT_EQ(out["layout"], "stats");
         std::vector<std::string> values;
         for (const auto& s : out["stats"]) values.push_back(s["value"]);
         // A stat keeps its unit inside the value because there is no shared axis to carry it, so
         // "12 km" stays text where a chart would hold the number 12.
         EXPECT_EQ(values, (std::vector<std::string>{"12 km", "250 min", "40 °C"}));
       }},
      // A number a word for year names, or one of a Buddhist-era calendar, is when; a span of years is how long.
      {{{"layout", "bullets"}, {"title", "สมาชิก"},
        {"bullets", {"ปี 2562 มีสมาชิก 300 คน", "ปี 2563 มีสมาชิก 420 คน", "ปี 2564 มีสมาชิก 510 คน"}}},
       "visualize",
       [](const json& out) {
         EXPECT_EQ(out["chart"]["categories"], json({"2562", "2563", "2564"}));
         EXPECT_EQ(out["chart"]["series"][0]["values"], json({300, 420, 510}));
         EXPECT_EQ(out["chart"]["unit"], "คน");
       }},
      {{{"layout", "bullets"}, {"title", "Schule"}, {"bullets", {"Jahr 1: 200 Schüler", "Jahr 2: 180 Schüler", "Jahr 3: 150 Schüler"}}},
       "visualize",
       [](const json& out) {
         // The word stays with its number in the label. On the Thai slide above the year number
         // alone is the category, but a bare "1", "2" and "3" would tell the reader nothing here.
         EXPECT_EQ(out["chart"]["categories"], json({"Jahr 1", "Jahr 2", "Jahr 3"}));
         EXPECT_EQ(out["chart"]["series"][0]["values"], json({200, 180, 150}));
       }},
      {{{"layout", "bullets"}, {"title", "Equipo"}, {"bullets", {"Ana: 5 años", "Luis: 12 años", "Eva: 3 años"}}},
       "visualize",
       [](const json& out) {
         // The number stands before the word for years and measures a span, so it is the figure
         // and the name is the label. Read as a date it would leave the slide without values.
         EXPECT_EQ(out["chart"]["categories"], json({"Ana", "Luis", "Eva"}));
         EXPECT_EQ(out["chart"]["series"][0]["values"], json({5, 12, 3}));
       }},
      {{{"layout", "bullets"}, {"title", "Club"},
        {"bullets", {"Last year 300 members joined", "This year 450 members joined", "Next year 600 members"}}},
       "visualize",
       [](const json& out) { EXPECT_EQ(out["chart"]["series"][0]["values"], json({300, 450, 600})); }},
      {{{"layout", "bullets"}, {"title", "Zoo"}, {"bullets", {"1900 Besucher im Januar", "2100 Besucher im Februar", "2600 Besucher im März"}}},
       "visualize",
       [](const json& out) {
         // 1900 and 2100 look like years, but a counted noun follows them directly, so they are
         // figures. Judging by size alone would turn the values into labels and leave nothing to
         // draw.
         EXPECT_EQ(out["chart"]["series"][0]["values"], json({1900, 2100, 2600}));
         EXPECT_EQ(out["chart"]["unit"], "Besucher");
       }},
      {{{"layout", "bullets"}, {"title", "ค่าเช่า"}, {"bullets", {"มกราคม 2500 บาท", "กุมภาพันธ์ 2700 บาท", "มีนาคม 3100 บาท"}}},
       "visualize",
       [](const json& out) {
         // A month name comes before the number and 2500 could pass for a year of the Buddhist
         // calendar. The currency after it shows that it is an amount.
         EXPECT_EQ(out["chart"]["series"][0]["values"], json({2500, 2700, 3100}));
         EXPECT_EQ(out["chart"]["unit"], "บาท");
       }},
      // Numbers that name a step, a phase or a model belong to the label; the figure is what it measures.
      {{{"layout", "bullets"}, {"title", "Bau"}, {"bullets", {"Phase 1 kostet 2 Mio. €", "Phase 2 kostet 3,5 Mio. €", "Phase 3 kostet 5 Mio. €"}}},
       "visualize",
       [](const json& out) {
         EXPECT_EQ(out["chart"]["categories"], json({"Phase 1", "Phase 2", "Phase 3"}));
         // The first number of each bullet is passed over as part of the phase's name. "3,5 Mio.
         // €" then gives 3.5 times 1,000,000, or 3500000, and the verb "kostet" goes into neither
         // the label nor the unit.
         EXPECT_EQ(out["chart"]["series"][0]["values"], json({2000000, 3500000, 5000000}));
         EXPECT_EQ(out["chart"]["unit"], "€");
       }},
      {{{"layout", "bullets"}, {"title", "Autonomía"}, {"bullets", {"Modelo 3: 410 km", "Modelo 5: 520 km", "Compacto 2: 280 km"}}},
       "visualize",
       [](const json& out) {
         // The word before the number decides, not a fixed list position: "Modelo" and "Compacto"
         // each keep their number. "3", "5" and "2" aren't consecutive, so these can't be mistaken
         // for steps either.
         EXPECT_EQ(out["chart"]["categories"], json({"Modelo 3", "Modelo 5", "Compacto 2"}));
         EXPECT_EQ(out["chart"]["series"][0]["values"], json({410, 520, 280}));
       }},
      {{{"layout", "bullets"}, {"title", "Crêpes"},
        {"bullets", {"Étape 1 : verser 300 ml de lait", "Étape 2 : ajouter 2 œufs", "Étape 3 : cuire 20 minutes"}}},
       "visualize",
       [](const json& out) {
         EXPECT_EQ(out["layout"], "stats");
         std::vector<std::string> values;
         for (const auto& s : out["stats"]) values.push_back(s["value"]);
         // Millilitres, a count of eggs and minutes can't share an axis. Measured units stay with
         // the value, as in "300 ml" and "20 minutes", while the eggs are counted things and leave
         // the bare "2".
         EXPECT_EQ(values, (std::vector<std::string>{"300 ml", "2", "20 minutes"}));
         // The label is the bullet with its figure taken out, so that the amount isn't shown
         // twice: "verser 300 ml de lait" becomes "verser de lait". The French space before the
         // colon goes as well.
         EXPECT_EQ(out["stats"][0]["label"], "Étape 1: verser de lait");
       }},
      // Thousands grouped by spaces of any width, with a decimal comma after them.
      {{{"layout", "bullets"}, {"title", "Dépenses"},
        {"bullets", {"Loyer : 1 250,40 €", "Travaux : 2\u00A0310,75 €", "Chauffage : 1\u202F080,5 €"}}},
       "visualize",
       [](const json& out) {
         EXPECT_EQ(out["chart"]["categories"], json({"Loyer", "Travaux", "Chauffage"}));
         // The three bullets group thousands with an ordinary space, a no-break space and a narrow
         // no-break space. All have to be recognised as part of the number: "1 250,40" is 1250.4,
         // where a reader that stopped at the space would see 1 and then 250.4.
         EXPECT_EQ(out["chart"]["series"][0]["values"], json({1250.4, 2310.75, 1080.5}));
       }},
      // Numerals counting in tens of thousands are read whole.
      {{{"layout", "bullets"}, {"title", "예산"}, {"bullets", {"2021년 예산 2억 5천만 원", "2022년 예산 3억 원", "2023년 예산 3억 2천만 원"}}},
       "visualize",
       [](const json& out) {
         EXPECT_EQ(out["chart"]["categories"], json({"2021", "2022", "2023"}));
         // 억 is a hundred million and 천만 is ten million. "2억 5천만" is 2 times 100,000,000 plus 5
         // times 10,000,000, or 250000000. The parts are added although a space separates them,
         // and 원 after the last part is the unit.
         EXPECT_EQ(out["chart"]["series"][0]["values"], json({250000000, 300000000, 320000000}));
         EXPECT_EQ(out["chart"]["unit"], "원");
       }},
      // A unit syllable that begins a word after the figure is no scale: "8조각" is eight pieces.
      {{{"layout", "bullets"}, {"title", "간식"}, {"bullets", {"케이크 8조각", "쿠키 12조각", "과일 5조각"}}},
       "visualize",
       [](const json& out) { EXPECT_EQ(out["chart"]["series"][0]["values"], json({8, 12, 5})); }},
      // Decimals times a scale come out as written, not as the nearest binary fraction.
      {{{"layout", "bullets"}, {"title", "Funding"}, {"bullets", {"2022: $0.3M", "2023: $4.1M", "2024: $7.7M"}}},
       "visualize",
       [](const json& out) { EXPECT_EQ(out["chart"]["series"][0]["values"], json({300000, 4100000, 7700000})); }},
      {{{"layout", "bullets"}, {"title", "入場者"}, {"bullets", {"4月：1万5000人", "5月：2万人", "6月：2万3千人"}}},
       "visualize",
       [](const json& out) {
         EXPECT_EQ(out["chart"]["categories"], json({"4月", "5月", "6月"}));
         // The scale may be followed by plain digits or by another numeral: "1万5000" is 10000 +
         // 5000 = 15000 and "2万3千" is 20000 + 3000 = 23000. The 4 in "4月" names the month and
         // stays in the label.
         EXPECT_EQ(out["chart"]["series"][0]["values"], json({15000, 20000, 23000}));
       }},
      // Labels keep a clean name: a rate goes with the unit, the verb and a counted noun with the figure.
      {{{"layout", "bullets"}, {"title", "Custos"}, {"bullets", {"Aluguel: R$ 1.500 por mês", "Comida: R$ 600", "Transporte: R$ 200"}}},
       "visualize",
       [](const json& out) {
         EXPECT_EQ(out["chart"]["categories"], json({"Aluguel", "Comida", "Transporte"}));
         // The rate is written in the first bullet alone, and the expected unit still carries it
         // together with the currency sign. It must not be left behind in the label, which is
         // plain "Aluguel".
         EXPECT_EQ(out["chart"]["unit"], "R$ por mês");
       }},
      {{{"layout", "bullets"}, {"title", "Abitanti"},
        {"bullets", {"Italia ha 59 milioni di abitanti", "Grecia ha 10 milioni di abitanti", "Austria ha 9 milioni di abitanti"}}},
       "visualize",
       [](const json& out) {
         EXPECT_EQ(out["chart"]["categories"], json({"Italia", "Grecia", "Austria"}));
         // "milioni" multiplies by a million, so 59 becomes 59000000. The word "di" between the
         // scale and the noun is dropped, leaving "abitanti" as the unit, and the verb "ha" is
         // kept out of the country names.
         EXPECT_EQ(out["chart"]["series"][0]["values"], json({59000000, 10000000, 9000000}));
         EXPECT_EQ(out["chart"]["unit"], "abitanti");
       }},
      {{{"layout", "bullets"}, {"title", "Ploeg"}, {"bullets", {"Anna leidt 12 ingenieurs", "Bram leidt 8 ingenieurs", "Noor leidt 15 ingenieurs"}}},
       "visualize",
       [](const json& out) {
         EXPECT_EQ(out["chart"]["categories"], json({"Anna", "Bram", "Noor"}));
         EXPECT_EQ(out["chart"]["unit"], "ingenieurs");
       }},
      {{{"layout", "bullets"}, {"title", "Brasil"}, {"bullets", {"Brasil tiene 203 millones de habitantes", "El PIB creció 3 %"}}},
       "visualize",
       [](const json& out) {
         // One bullet counts inhabitants and the other gives a percentage, so the slide becomes
         // stats. The first label keeps the full sentence, because taking the figure out of its
         // middle would leave words that no longer make sense.
         EXPECT_EQ(out["layout"], "stats");
         EXPECT_EQ(out["stats"][0]["label"], "Brasil tiene 203 millones de habitantes");
       }},
      // Times of day are when, not how much: nothing here to chart.
      {{{"layout", "bullets"}, {"title", "Jornada"}, {"bullets", {"Apertura a las 9:30", "Pausa a las 11:15"}}},
       "visualize",
       [](const json& out) { EXPECT_EQ(out["layout"], "columns"); }},
      // Years alone are nothing to chart; short points stay whole as headings.
      {{{"layout", "bullets"}, {"title", "História"}, {"bullets", {"Fundada em 1987", "Chegou ao Brasil em 1999", "Abriu capital em 2011"}}},
       "visualize",
       [](const json& out) {
         // Each bullet holds a number, yet every one is a year with nothing measured beside it.
         // The fallback is again columns, and a short point becomes a heading with its year still
         // in it.
         EXPECT_EQ(out["layout"], "columns");
         EXPECT_EQ(out["columns"][1]["heading"], "Chegou ao Brasil em 1999");
       }},
      // Simpler keeps every point, each shorter.
      {{{"layout", "agenda"}, {"title", "Today"},
        {"bullets", {"Tea origins, which go back centuries", "Brewing methods because they matter", "Markets", "Prices"}}},
       "simplify",
       [](const json& out) { EXPECT_EQ(out["bullets"], json({"Tea origins", "Brewing methods", "Markets", "Prices"})); }},
      // Sentences end where the script ends them, with or without a space after the mark.
      {{{"layout", "bullets"}, {"title", "江戸の食"},
        {"bullets", {"寿司は屋台で売られていた。値段も安く、庶民に人気だった。", "天ぷらも屋台の料理だった！油は高価だった。"}}},
       "simplify",
       [](const json& out) { EXPECT_EQ(out["bullets"], json({"寿司は屋台で売られていた", "天ぷらも屋台の料理だった"})); }},
      {{{"layout", "bullets"}, {"title", "茶"}, {"bullets", {"茶叶起源于中国。后来传到日本和欧洲。", "绿茶不发酵？乌龙茶半发酵。"}}},
       "simplify",
       [](const json& out) { EXPECT_EQ(out["bullets"], json({"茶叶起源于中国", "绿茶不发酵"})); }},
      {{{"layout", "statement"}, {"title", "茶葉"}, {"body", "綠茶不發酵。烏龍茶半發酵。紅茶全發酵。"}},
       "simplify",
       [](const json& out) { EXPECT_EQ(out["body"], "綠茶不發酵"); }},
      {{{"layout", "bullets"}, {"title", "김치"}, {"bullets", {"김치는 발효 음식이다. 겨울마다 담근다.", "된장도 발효 음식이다.콩으로 만든다."}}},
       "simplify",
       [](const json& out) { EXPECT_EQ(out["bullets"][0], "김치는 발효 음식이다"); EXPECT_EQ(out["bullets"].size(), 2u); }},
  };
  for (const auto& c : cases) {
    const auto out = rewrite_slide(*clean_slide(c.slide), c.action);
    // The check dereferences the result, so a declined rewrite has to stop the test here. The
    // message names the action and the slide, since the loop gives no other hint about the failing
    // row.
    ASSERT_TRUE(out) << c.action << " " << c.slide.dump();
    c.check(*out);
  }
}

// Until the user fills in a generated slide, it holds the planner's prompts instead of content.
// Rewriting such a slide would turn those prompts into apparent facts, so all four actions have to
// decline, in whatever grammatical form the subject appears.
TEST(AiPlanner, ASlideStillHoldingThePlannersInvitationsIsNotRewritten) {
  // Subjects whose articles and sounds change the words around them ("du compost", "태양광이란").
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"en", "Solar power"}, {"es", "Solar power"}, {"de", "Solar power"}, {"ja", "Solar power"},
      {"fr", "le compost"}, {"fr", "énergie solaire"}, {"es", "el reciclaje"}, {"pt", "o clima"},
      {"ko", "태양광"}, {"ko", "우주"}, {"de", "der Vorstand"}};
  for (const auto& [language, subject] : cases) {
    GenerateRequest request;
    request.prompt = subject;
    request.language = language;
    request.slide_count = 8;
    // The same French audience is used for all the languages, so the prompts are built around
    // words foreign to most of these decks and must still be recognised as prompts.
    request.audience = "les étudiants";
    const json deck = build_deck(request, subject, SampleDecks::built_in());
    int refused = 0;
    for (const auto& slide : deck["slides"]) {
      // Cover, closing and agenda slides are passed over, so the check is about the slides between
      // them. With no points given, those have nothing from the user beyond the subject and the
      // audience.
      if (slide["layout"] == "cover" || slide["layout"] == "closing" || slide["layout"] == "agenda") continue;
      for (const char* action : {"simplify", "emphasize", "expand", "visualize"}) {
        EXPECT_FALSE(rewrite_slide(slide, action)) << language << " " << action << " " << slide.dump();
      }
      // Counts the slides tried, so that the line after the loop can tell a deck with such slides
      // from one that had none. Without it a deck of covers and closings would pass without a
      // single check.
      ++refused;
    }
    EXPECT_GT(refused, 0) << language;
  }
}

// Both scripts of Chinese share the language code "zh", so the code alone can't decide which
// characters to write. The reply and the deck must take that from the user's own text.
TEST(AiPlanner, RepliesFollowTheScriptAndLanguageOfTheRequest) {
  // The words for "who" differ between the scripts: 誰 in the traditional one and 谁 in the
  // simplified one. The planner's question about the listeners has to contain the first and not
  // the second.
  const auto traditional = converse_all({"請幫我做一份關於台灣夜市的簡報"});
  EXPECT_NE(traditional.back().message.find("誰"), std::string::npos) << traditional.back().message;
  EXPECT_EQ(traditional.back().message.find("谁"), std::string::npos) << traditional.back().message;
  // The brief handed on by request_from holds the topic in the user's characters, and the script
  // for the deck has to be found again from there. The answer list is a temporary, but it lives
  // until this statement ends, so reading its last brief here is sound.
  GenerateRequest request = request_from(converse_all({"請幫我做一份關於台灣夜市的簡報", "外國遊客", "六張"}).back().brief);
  const std::string text = deck_text(build_deck(request, title_from_prompt(request.prompt), SampleDecks::built_in()));
  // 谢谢 is the simplified form of "thank you", the planner's usual closing. Finding it would mean
  // the deck fell back to the other script although the chat had followed the request.
  EXPECT_EQ(text.find("谢谢"), std::string::npos) << text;

  const auto italian = converse_all({"Vorrei una presentazione sulla cucina toscana per la mia classe"});
  // The deck is written in English although the request is in Italian, so the reply has to mention
  // Italian. Otherwise the user would get another language than the one they wrote in without
  // being told.
  EXPECT_EQ(italian.back().brief["language"], "en");
  EXPECT_NE(italian.back().message.find("Italian"), std::string::npos) << italian.back().message;

  // A language named inside a sentence is written as that language writes it there, and full-width stops take no
  // space after them.
  const std::vector<std::pair<std::vector<std::string>, std::string>> notes = {
      {{"Une présentation sur les châteaux de la Loire, en français s'il vous plaît"}, "en français."},
      {{"Quiero unas diapositivas sobre los castillos de Castilla, en español por favor"}, "en español."},
      {{"Slides about the Azores volcanoes, in Portuguese please"}, "em português."},
      {{"Slides about Ha Long Bay, in Vietnamese please"}, "bằng tiếng Việt."},
  };
  // The stop is part of the searched text, so the name of the language must close its sentence.
  // The lower-case "français" and "español" matter too: a capitalised name from a list of
  // languages would fail.
  for (const auto& [said, written] : notes) {
    const std::string message = converse_all(said).back().message;
    EXPECT_NE(message.find(written), std::string::npos) << message;
  }
  for (const std::vector<std::string> said : {std::vector<std::string>{"富士山の火山についての発表を作りたいです", "高校生", "8枚"},
                                              std::vector<std::string>{"我想做一个关于长江的演示", "初中生", "八张"},
                                              std::vector<std::string>{"Slides about Mount Fuji in Japanese please"}}) {
    const std::string message = converse_all(said).back().message;
    // A full-width stop already contains its own spacing, so the planner must not join sentences
    // with an ASCII space there. Three conversations cover Japanese and Chinese, including a
    // Japanese deck asked for in English.
    EXPECT_EQ(message.find("。 "), std::string::npos) << message;
    EXPECT_EQ(message.find("？ "), std::string::npos) << message;
  }
}

// The planner puts the user's words into its own sentences, where articles contract, particles
// change with the sound before them, and verbs would have to agree. The test looks for wrong joins
// in the finished decks rather than testing the joining rules one by one.
TEST(AiPlanner, ThePlannersSentencesJoinTheUsersWordsGrammatically) {
  struct Case {
    const char* language;
    const char* subject;
    std::vector<std::string> points;
    // Fragments that must not occur in the deck for any of the purposes tried. Many start or end
    // with a space so that they match whole words: " de le " would otherwise be found inside
    // longer ones.
    std::vector<std::string> never;
    // Looked for in the education deck alone, since the other purposes may use different
    // sentences. It stays empty in rows that are about wrong forms only.
    std::vector<std::string> always = {};
    std::string audience = "";
  };
  // In French "de" with "les" gives "des" and with "le" gives "du"; in Spanish "de el" becomes
  // "del", and in Portuguese "de o" becomes "do". In Korean the last syllable decides: 태양광 ends in
  // a consonant and takes 이, while 우주 ends in a vowel and takes 가. "El Salvador" shows the limit
  // of such rules: its article belongs to the name, so "de El Salvador" stays apart.
  const std::vector<Case> cases = {
      // No verb of the planner's agrees with the user's words, which may be plural.
      {"en", "solar panels", {"heat pumps", "batteries"},
       {"What is solar", "Why solar panels matters", "How solar panels works", "what heat pumps changes", "what batteries changes"}},
      {"fr", "les panneaux solaires", {"les onduleurs", "le stockage"},
       {" de les ", " de le ", "ce que les", "fonctionne les", "Qu'est-ce que les", "que les étudiants doit"}, {"des onduleurs"},
       "les étudiants"},
      {"fr", "isolation", {"arbres", "hôpitaux", "œuvres"}, {" de a", " de i", " de œ", " de ô"}},
      {"es", "los paneles solares", {"las baterías", "el inversor"},
       {" de el ", " a el ", "¿Qué es los", "funciona los", "importa los", "estudiantes debe"}, {"del inversor"}, "los estudiantes"},
      {"pt", "os painéis solares", {"as baterias", "o inversor"},
       {" de o ", " de os ", " de as ", "O que é os", "o que os painéis", "o que o inversor", "alunos deve"}, {"do inversor"},
       "os alunos"},
      {"de", "Solarenergie", {"symmetrische Verfahren", "der Speicher"},
       {"für der", "Für der", "der der Speicher", "was der Speicher", "was symmetrische Verfahren verändert", "Was ist"},
       {"Publikum: der Vorstand"}, "der Vorstand"},
      // Korean particles follow the user's last syllable.
      {"ko", "태양광", {"배터리", "전기차 충전"},
       {"이(가)", "을(를)", "(으)로", "(이)란", "태양광가", "태양광란", "배터리을", "배터리으로", "배터리이 "},
       {"태양광이란", "태양광이 중요한"}},
      {"ko", "우주", {"별", "은하"}, {"우주이 ", "우주이란", "별를", "별으로"}, {"우주란", "우주가 중요한"}},
      {"fr", "le compost", {"les odeurs", "le lombricomposteur", "des déchets"}, {" de le ", " de les ", " de des ", " de l"}},
      {"fr", "énergie solaire", {"Énergie", "isolation"}, {" de é", " de É", " de i"}},
      {"es", "el reciclaje", {"el vidrio", "el papel"}, {" de el ", " a el "}},
      {"pt", "o clima", {"o oceano", "a floresta"}, {" de o ", " de a "}},
      {"de", "Verschlüsselung", {"symmetrische Verfahren", "öffentliche Schlüssel"}, {" von symmetrische", " zu öffentliche", " von öffentliche"}},
      // A silent "h" elides as a vowel does; an aspirated one and a name's own article stay whole.
      {"fr", "histoire", {"hôpitaux", "hockey"}, {" de histoire", " de hôpitaux", " d'hockey"}, {"d'histoire"}},
      {"fr", "hockey", {"patins"}, {" d'hockey"}, {"de hockey"}},
      {"es", "El Salvador", {"La Paz", "el café"}, {" del Salvador", " de la Paz", " de el café"}, {"de El Salvador"}},
  };
  for (const auto& c : cases) {
    // Different purposes may bring different sentences around the same words, so each row is built
    // three times.
    for (const char* purpose : {"education", "general", "project"}) {
      GenerateRequest request;
      request.prompt = c.subject;
      request.language = c.language;
      request.purpose = purpose;
      request.slide_count = 12;
      request.key_points = c.points;
      // The field is set just when the row names an audience. An empty string would be a given
      // audience with no text, and sentences could then be built around nothing.
      if (!c.audience.empty()) request.audience = c.audience;
      const std::string text = deck_text(build_deck(request, c.subject, SampleDecks::built_in()));
      for (const auto& wrong : c.never) EXPECT_EQ(text.find(wrong), std::string::npos) << c.language << ": " << wrong << " in " << text;
      if (std::string(purpose) != "education") continue;
      for (const auto& right : c.always) EXPECT_NE(text.find(right), std::string::npos) << c.language << ": " << right << " in " << text;
    }
  }
}

// A colon or "with" that opens a list ends the clause before it: listeners and counts there stay whole
// and the first item is a point.
TEST(AiPlanner, AColonOrWithThatOpensAListEndsTheClauseBeforeIt) {
  using planner_testing::ReadCase;
  using Points = std::vector<std::string>;
  // The part before the colon is still read in full: in "7 diapos : le levain" the count is 7 and
  // the list starts after it. Not each colon opens a list, as "Quick one: a deck about tide pools,
  // for kids" has none. "with" needs more than itself: "with the points parking, badges and lunch"
  // opens a list, while "Cooking with kids" is a subject and stays whole.
  planner_testing::expect_reads({
      {{"Could you do a deck on beekeeping for my garden club: hives, swarms, honey"}, "Beekeeping", Points{"hives", "swarms", "honey"}, 10, "en", "my garden club"},
      {{"Eine Präsentation über Fahrradpflege für meine Nachbarn: Kette, Bremsen und Reifen"}, "Fahrradpflege", Points{"Kette", "Bremsen", "Reifen"}, 10, "de", "meine Nachbarn"},
      {{"Une présentation sur le pain au levain, 7 diapos : le levain, la pâte, la cuisson"}, "Le pain au levain", Points{"le levain", "la pâte", "la cuisson"}, 7, "fr", {}},
      {{"Haz una presentación sobre el Mar Muerto para mis alumnos: la geografía, la sal y el turismo"}, "El Mar Muerto", Points{"la geografía", "la sal", "el turismo"}, 10, "es", "mis alumnos"},
      {{"請幫我做一份關於臺南古蹟的簡報，最多8頁：\n・赤崁樓\n・安平古堡\n・孔廟"}, "臺南古蹟", Points{"赤崁樓", "安平古堡", "孔廟"}, 8, "zh", {}},
      {{"Buat presentasi tentang batik untuk turis asing: sejarah, motif, cara membuat"}, "Batik", Points{"sejarah", "motif", "cara membuat"}, 10, "id", "turis asing"},
      {{"ทำสไลด์เรื่องกาแฟสำหรับพนักงานใหม่: การคั่ว, การชง, การเสิร์ฟ"}, "กาแฟ", Points{"การคั่ว", "การชง", "การเสิร์ฟ"}, 10, "th", "พนักงานใหม่"},
      {{"Quick one: a deck about tide pools, for kids"}, "Tide pools", Points{}, 10, "en", "kids"},
      {{"A talk on home coffee, important are: grind, water and scales"}, "Home coffee", Points{"grind", "water", "scales"}, 10, "en", {}},
      // "with" before the first of a list of points, named as points or followed by more items
      {{"Eine Präsentation über Stadtbäume mit den Punkten Pflege, Standort und Kosten"}, "Stadtbäume", Points{"Pflege", "Standort", "Kosten"}, 10, "de", {}},
      {{"A deck on our new office with the points parking, badges and lunch"}, "Our new office", Points{"parking", "badges", "lunch"}, 10, "en", {}},
      {{"Una presentación sobre Gaudí con la Sagrada Familia, el Park Güell y la Casa Batlló"}, "Gaudí", Points{"la Sagrada Familia", "el Park Güell", "la Casa Batlló"}, 10, "es", {}},
      {{"A class on cooking with kids"}, "Cooking with kids", Points{}, 10, "en", {}},
      {{"Cooking with kids, 8 slides"}, "Cooking with kids", Points{}, 8, "en", {}},
  });
}

// An answer that leaves the points to the planner adds none and is never taken for listeners.
TEST(AiPlanner, AnAnswerThatLeavesThePointsOpenAddsNone) {
  using Points = std::vector<std::string>;
  // Leaving the points open doesn't make the rest of the answer void: "up to you, maybe 8 slides"
  // still sets the count to 8. The listeners named earlier must survive as well, so "nothing in
  // particular" leaves "Scouts" in place.
  planner_testing::expect_reads({
      {{"A talk on tide pools", "Scouts", "up to you, maybe 8 slides"}, "Tide pools", Points{}, 8, "en", "Scouts"},
      {{"A talk on tide pools", "Scouts", "nothing in particular"}, "Tide pools", Points{}, 10, "en", "Scouts"},
      {{"Folien über Kompost", "Kleingärtner", "keine bestimmten Punkte, du entscheidest"}, {}, Points{}, 10, {}, "Kleingärtner"},
      {{"Une présentation sur le fromage", "Des touristes", "pas de points précis"}, {}, Points{}, 10, "fr", "Des touristes"},
      {{"Una presentación sobre el café", "Baristas", "lo que tú veas"}, {}, Points{}, 10, "es", "Baristas"},
      {{"ラーメンについてのプレゼン", "留学生", "特になし"}, "ラーメン", Points{}, 10, "ja", "留学生"},
      {{"关于熊猫的演示", "小学生", "你看着办"}, "熊猫", Points{}, 10, "zh", "小学生"},
      {{"김치에 관한 발표", "외국인 친구들", "알아서 해줘"}, "김치", Points{}, 10, "ko", "외국인 친구들"},
      {{"Presentasi tentang batik", "Turis", "terserah"}, "Batik", Points{}, 10, "id", "Turis"},
      {{"Tide pools", "Scouts", "Crabs, no specific order"}, "Tide pools", {}, 10, "en", "Scouts"},
  });
}

// A deck language asked for holds through the answers that follow, whatever language they are written in.
TEST(AiPlanner, ADeckLanguageAskedForHoldsThroughLaterAnswers) {
  using Points = std::vector<std::string>;
  // In the first row the deck is to be German while the messages are English. The later "starter,
  // folding, baking" is also English and must not switch the deck back. In the third row the
  // request and the answers are Japanese and the deck stays English throughout.
  planner_testing::expect_reads({
      {{"Presentation on sourdough, in German please", "home bakers", "starter, folding, baking"}, {}, Points{"starter", "folding", "baking"}, 10, "de", "home bakers"},
      {{"Fais-moi un diaporama sur les châteaux de la Loire, en espagnol", "des étudiants", "Chambord, Chenonceau"}, {}, {}, 10, "es", "des étudiants"},
      {{"桜についてのスライド、英語で作ってほしい", "留学生", "花見、桜の種類"}, {}, Points{"花見", "桜の種類"}, 10, "en", "留学生"},
      {{"Faça uma apresentação em espanhol sobre o samba", "turistas", "ritmo, escolas, carnaval"}, {}, {}, 10, "es", "turistas"},
  });
}

// A length said of the kind of presentation moves the count as "make it shorter" or "more detail" would;
// a number still wins.
TEST(AiPlanner, ALengthSaidOfTheKindMovesTheCount) {
  using Points = std::vector<std::string>;
  // "a short talk" moves the default 10 down to 8 and "détaillée" moves it up to 12. With "corta"
  // and "6 diapositivas" in one request the number decides, giving 6. In "Short story writing
  // workshop" the word belongs to the subject and not to the length, so the count stays at 10.
  planner_testing::expect_reads({
      {{"Can you make a short talk about tide pools?"}, "Tide pools", Points{}, 8, "en", {}},
      {{"Kannst du eine kurze Präsentation über Mülltrennung machen?"}, "Mülltrennung", Points{}, 8, "de", {}},
      {{"Il me faudrait une présentation détaillée sur la photosynthèse"}, "La photosynthèse", Points{}, 12, "fr", {}},
      {{"Preciso de uma apresentação mais detalhada sobre energia solar"}, {}, Points{}, 12, "pt", {}},
      {{"Quiero una presentación corta sobre el sueño, 6 diapositivas"}, "El sueño", Points{}, 6, "es", {}},
      {{"Short story writing workshop"}, {}, {}, 10, "en", {}},
  });
}

// A sentence saying who watches names the listeners and is no point.
TEST(AiPlanner, ASentenceSayingWhoWatchesNamesTheListeners) {
  using Points = std::vector<std::string>;
  // The sentence's frame is removed and the listeners are left: "Who will watch is the finance
  // team." gives "the finance team". In Japanese the frame stands on both sides, so the opening
  // 見るのは and the closing です both go.
  planner_testing::expect_reads({
      {{"Preciso de uma apresentação sobre hortas urbanas. Quem vai assistir é a associação de moradores."}, {}, Points{}, 10, "pt", "a associação de moradores"},
      {{"Quick deck on expense reports. Who will watch is the finance team."}, {}, Points{}, 10, "en", "the finance team"},
      {{"盆栽についてのプレゼンを作ってください。見るのは園芸部の部員です。"}, "盆栽", Points{}, 10, "ja", "園芸部の部員"},
  });
}

// A point put in another's place takes its place in the list.
TEST(AiPlanner, APointSwappedForAnotherTakesItsPlace) {
  using Points = std::vector<std::string>;
  // The new point takes the old one's position: crabs, anemones, safety becomes crabs, starfish,
  // safety. Dropping one and adding the other would put starfish last. The German row has the old
  // point before "durch" and the new one after it, with the verb at the end, so the order of words
  // can't be taken from English.
  planner_testing::expect_reads({
      {{"A talk on tide pools", "Scouts", "crabs, anemones, safety", "swap anemones for starfish"}, {}, Points{"crabs", "starfish", "safety"}, 10, "en", "Scouts"},
      {{"Folien über Kompost", "Kleingärtner", "Würmer, Laub, Kosten", "Kosten bitte durch Werkzeuge ersetzen"}, {}, Points{"Würmer", "Laub", "Werkzeuge"}, {}, {}, "Kleingärtner"},
      {{"Uma apresentação sobre café", "Baristas", "moagem, água, preço", "troca preço por latte art"}, {}, Points{"moagem", "água", "latte art"}, 10, "pt", "Baristas"},
      {{"Une présentation sur le fromage", "Des touristes", "le comté, le brie, le prix", "remplace le prix par la fondue"}, {}, Points{"le comté", "le brie", "la fondue"}, 10, "fr", "Des touristes"},
  });
}
