/*
 * Tests the JSON reader that limits nesting and the memory a value may take, and the command
 * arguments read from a body. A refusal for a limit has its own flag: too_deep, too_large, or
 * no_memory when the shared budget says no; malformed text just gives no value. Many cases are
 * generated, since what matters is a short text that would build a large value. One test compares
 * the reader's count with what the allocator really handed out.
 */
#include <gtest/gtest.h>

#include <malloc.h>

#include "lib/bounded_json.h"
#include "lib/command_args.h"

using namespace tessaron;

namespace {

// Even levels are objects and odd levels are lists, so both kinds count towards the depth:
// nested(3) gives {"a":[{"a":1}]}. The second loop runs backwards to close the levels in reverse
// order.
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
  // Exactly kMaxJsonDepth levels are read and one more is refused. The run of 100000 open brackets
  // never closes, yet it is reported as too deep, so the limit acts before the end of the text is
  // reached. The last case holds a byte that is not valid UTF-8.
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
  // nlohmann::json keeps object keys sorted, so "a" comes out first although the text has "b"
  // first.
  EXPECT_EQ(parse_bounded_json(R"({"b":[1,{"c":null}],"a":"x"})").value->dump(), R"({"a":"x","b":[1,{"c":null}]})");
}

TEST(BoundedJson, RefusesATextThatWouldBuildMoreThanItsBudget) {
  const auto repeated = [](std::string_view item, std::size_t count) {
    std::string text = "[";
    // The inner += returns text, so the separator and then the item are appended: "0" three times
    // gives [0,0,0].
    for (std::size_t i = 0; i < count; ++i) (text += i ? "," : "") += item;
    return text + "]";
  };
  // An object of `count` distinct keys of three characters, each holding 0.
  const auto short_keys = [](int count) {
    const std::string digits = "0123456789abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ";
    std::string text = "{";
    for (int i = 0; i < count; ++i) {
      // Writes i in base 62 with the lowest digit first: 0 gives "000" and 63 gives "110". Three
      // digits allow 238328 different keys, more than the 50000 asked for, so none repeats and
      // each adds a member.
      text += std::string(i ? "," : "") + "\"" + digits[i % 62] + digits[i / 62 % 62] + digits[i / 3844 % 62] + "\":0";
    }
    return text + "}";
  };
  // An ordinary large document, to show that the budget which stops the dense texts still lets
  // real content through.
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
    // The budget follows from the length of the text, so a case is too large when it builds too
    // much for its size, not because it is long: the 1 MiB string passes.
    const auto parsed = parse_bounded_json(c.text, JsonBounds{kMaxJsonDepth, built_bytes_budget(c.text.size())});
    EXPECT_EQ(parsed.too_large, c.too_large) << c.what;
    EXPECT_EQ(parsed.value.has_value(), !c.too_large) << c.what;
    EXPECT_FALSE(parsed.too_deep) << c.what;
    // Without a budget every one of them is read, as before.
    EXPECT_TRUE(parse_bounded_json(c.text).value) << c.what;
  }
}

// Bytes the allocator has handed out and not taken back, in every arena.
std::size_t allocated_bytes() {
  const struct mallinfo2 info = mallinfo2();
  // glibc maps very large blocks separately and counts them in hblkhd, not in uordblks, so both
  // are needed.
  return info.uordblks + info.hblkhd;
}

TEST(BoundedJson, CountsAtLeastWhatTheAllocatorHandsOutForTheValue) {
  const auto repeated = [](std::string_view item, std::size_t count) {
    std::string text = "[";
    for (std::size_t i = 0; i < count; ++i) (text += i ? "," : "") += item;
    return text + "]";
  };
  // members("k", 2) gives {"k0":null,"k1":null}.
  const auto members = [](std::string_view key_prefix, std::size_t count) {
    std::string text = "{";
    for (std::size_t i = 0; i < count; ++i) {
      text += std::string(i ? "," : "") + "\"" + std::string(key_prefix) + std::to_string(i) + "\":null";
    }
    return text + "}";
  };
  struct Case {
    const char* what;
    std::string text;
  };
  // Each case stresses a different cost: the elements alone, text kept outside the string object,
  // nested containers, or object members. libstdc++ keeps up to 15 characters inside the string,
  // so 16 letters are the first length to need a block of their own.
  const std::vector<Case> cases = {
      {"empty texts", repeated("\"\"", 50000)},
      {"texts of 16 letters", repeated("\"0123456789abcdef\"", 50000)},
      {"texts of 40 letters", repeated("\"" + std::string(40, 'x') + "\"", 50000)},
      {"zeros", repeated("0", 50000)},
      {"empty lists", repeated("[]", 50000)},
      {"lists in lists", repeated("[[]]", 50000)},
      {"empty objects", repeated("{}", 50000)},
      {"short keys", members("k", 50000)},
      {"keys of 20 letters", members("key_of_twenty_", 50000)},
  };
  for (const auto& c : cases) {
    const std::size_t before = allocated_bytes();
    const auto built = parse_bounded_json(c.text);
    ASSERT_TRUE(built.value) << c.what;
    // built is still alive here; had it been destroyed, its memory would no longer show in the
    // difference.
    const std::size_t taken = allocated_bytes() - before;
    // A bound a little under what the value really took: the count must pass it.
    const auto bounded = parse_bounded_json(c.text, JsonBounds{kMaxJsonDepth, taken / 20 * 19});
    EXPECT_TRUE(bounded.too_large) << c.what << ": " << taken << " bytes taken";
  }
}

TEST(BoundedJson, BuildsPastTheUnmeteredPartOnlyWhileTheSharedBudgetHasRoom) {
  std::string text = "[";
  for (int i = 0; i < 20000; ++i) text += i ? ",[]" : "[]";  // about 1.25 MiB built
  text += "]";
  struct Case {
    const char* what;
    std::size_t unmetered;
    std::size_t step;
    std::size_t room;  // bytes the budget gives
    bool read;
  };
  // In the half-room case about 1 MiB lies past the unmetered 256 KiB. The budget of 512 KiB
  // grants two steps of 256 KiB and refuses the third, so asked is 3 and taken is 512 KiB. With
  // all of it unmetered, the budget is not asked at all.
  const std::vector<Case> cases = {
      {"all of it unmetered", 4 << 20, 256 << 10, 0, true},
      {"room for all of it", 256 << 10, 256 << 10, 2 << 20, true},
      {"room for half of it", 256 << 10, 256 << 10, 512 << 10, false},
      {"no room at all", 256 << 10, 256 << 10, 0, false},
      {"small steps, room for all", 0, 4 << 10, 2 << 20, true},
  };
  for (const auto& c : cases) {
    std::size_t taken = 0;
    std::size_t asked = 0;
    JsonBounds bounds;
    // Grants a request whole or not at all, and a refusal leaves taken as it was, so the sums
    // below can be exact.
    bounds.shared = {[&](std::size_t bytes) {
                       ++asked;
                       if (taken + bytes > c.room) return false;
                       taken += bytes;
                       return true;
                     },
                     c.unmetered, c.step};
    const auto parsed = parse_bounded_json(text, bounds);
    EXPECT_EQ(parsed.value.has_value(), c.read) << c.what;
    EXPECT_EQ(parsed.no_memory, !c.read) << c.what;
    EXPECT_FALSE(parsed.too_large) << c.what;
    // What was taken covers what was built past the unmetered part, by less than one step more;
    // a refused read stops at the first refusal.
    EXPECT_EQ(asked, taken / c.step + (c.read ? 0 : 1)) << c.what;
    if (!c.read) {
      // The room rounded down to whole steps, as no part of a step is granted.
      EXPECT_EQ(taken, c.room / c.step * c.step) << c.what;
    }
  }
}

TEST(CommandArgs, EmptyAndNullAreNoArgumentsWhileBrokenOrDeepBodiesAreRefused) {
  // The argument object is empty, not null, in both of these cases.
  EXPECT_EQ(command_args_from_text("recent_add", "").args, nlohmann::json::object());
  EXPECT_EQ(command_args_from_text("recent_add", "null").args, nlohmann::json::object());
  EXPECT_EQ(command_args_from_text("recent_add", R"({"path":"/a"})").args, nlohmann::json({{"path", "/a"}}));
  const auto broken = command_args_from_text("recent_add", "{");
  EXPECT_FALSE(broken.args);
  EXPECT_EQ(broken.refusal, "invalid args for command `recent_add`: the body is not JSON");
  // The depth limit holds for a value inside the arguments too, and has a message of its own
  // instead of "not JSON".
  const auto deep = command_args_from_text("recent_add", "{\"path\":" + nested(100000) + "}");
  EXPECT_FALSE(deep.args);
  EXPECT_EQ(deep.refusal, "invalid args for command `recent_add`: the body nests deeper than 256 levels");
}
