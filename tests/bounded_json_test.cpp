#include <gtest/gtest.h>

#include "lib/bounded_json.h"
#include "lib/command_args.h"

using namespace tessaron;

namespace {

std::string nested(std::size_t depth, std::string_view inner = "") {
  std::string text;
  for (std::size_t i = 0; i < depth; ++i) text += i % 2 ? "[" : "{\"a\":";
  text += inner.empty() ? "1" : inner;
  for (std::size_t i = depth; i-- > 0;) text += i % 2 ? "]" : "}";
  return text;
}

}  // namespace

TEST(BoundedJson, ReadsOneValueAndRefusesTheRest) {
  struct Case {
    std::string text;
    bool ok;
    bool too_deep;
  };
  const std::vector<Case> cases = {
      {" {\"a\":[1,2.5,\"x\",null,true]} \n", true, false},
      {"\"text\"", true, false},
      {nested(kMaxJsonDepth), true, false},
      {nested(kMaxJsonDepth + 1), false, true},
      {nested(100000), false, true},
      {std::string(100000, '['), false, true},
      {"", false, false},
      {"{", false, false},
      {"{} {}", false, false},
      {"[1,]", false, false},
      {"\"\xff\"", false, false},
  };
  for (const auto& c : cases) {
    const auto parsed = parse_bounded_json(c.text);
    EXPECT_EQ(parsed.value.has_value(), c.ok) << c.text.substr(0, 40);
    EXPECT_EQ(parsed.too_deep, c.too_deep) << c.text.substr(0, 40);
  }
  EXPECT_EQ(parse_bounded_json(R"({"b":[1,{"c":null}],"a":"x"})").value->dump(), R"({"a":"x","b":[1,{"c":null}]})");
}

TEST(BoundedJson, RefusesATextThatWouldBuildMoreThanItsBudget) {
  const auto repeated = [](std::string_view item, std::size_t count) {
    std::string text = "[";
    for (std::size_t i = 0; i < count; ++i) (text += i ? "," : "") += item;
    return text + "]";
  };
  // An object of `count` distinct keys of three characters, each holding 0.
  const auto short_keys = [](int count) {
    const std::string digits = "0123456789abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ";
    std::string text = "{";
    for (int i = 0; i < count; ++i) {
      text += std::string(i ? "," : "") + "\"" + digits[i % 62] + digits[i / 62 % 62] + digits[i / 3844 % 62] + "\":0";
    }
    return text + "}";
  };
  std::string record = R"({"slides":[)";
  for (int i = 0; i < 2000; ++i) {
    record += std::string(i ? "," : "") + R"({"id":"s_0123456789abcdef","layout":"bullets","title":"A title",)" +
              R"("bullets":["One","Two"],"quote":null,"image":null,"table":null,"chart":null})";
  }
  record += R"(],"style":{"bg":"#F4EEE5","fg":"#2A2420","angle":0,"caps":false}})";
  struct Case {
    const char* what;
    std::string text;
    bool too_large;
  };
  const std::vector<Case> cases = {
      {"empty lists", repeated("[]", 100000), true},
      {"empty objects", repeated("{}", 100000), true},
      {"zeros", repeated("0", 100000), true},
      {"empty texts", repeated("\"\"", 100000), true},
      {"three-letter keys", short_keys(50000), true},
      {"slides and a style", record, false},
      {"one long text", "\"" + std::string(1 << 20, 'x') + "\"", false},
  };
  for (const auto& c : cases) {
    const auto parsed = parse_bounded_json(c.text, JsonBounds{kMaxJsonDepth, built_bytes_budget(c.text.size())});
    EXPECT_EQ(parsed.too_large, c.too_large) << c.what;
    EXPECT_EQ(parsed.value.has_value(), !c.too_large) << c.what;
    EXPECT_FALSE(parsed.too_deep) << c.what;
    // Without a budget every one of them is read, as before.
    EXPECT_TRUE(parse_bounded_json(c.text).value) << c.what;
  }
}

TEST(CommandArgs, EmptyAndNullAreNoArgumentsWhileBrokenOrDeepBodiesAreRefused) {
  EXPECT_EQ(command_args_from_text("recent_add", "").args, nlohmann::json::object());
  EXPECT_EQ(command_args_from_text("recent_add", "null").args, nlohmann::json::object());
  EXPECT_EQ(command_args_from_text("recent_add", R"({"path":"/a"})").args, nlohmann::json({{"path", "/a"}}));
  const auto broken = command_args_from_text("recent_add", "{");
  EXPECT_FALSE(broken.args);
  EXPECT_EQ(broken.refusal, "invalid args for command `recent_add`: the body is not JSON");
  const auto deep = command_args_from_text("recent_add", "{\"path\":" + nested(100000) + "}");
  EXPECT_FALSE(deep.args);
  EXPECT_EQ(deep.refusal, "invalid args for command `recent_add`: the body nests deeper than 256 levels");
}
