/*
 * Sends commands through the dispatcher and checks the answers: unknown names are turned away,
 * malformed arguments get an exact text, and known commands reach the code that runs them. Tests
 * on DispatchTest go through the host of HostTest. DispatchStateTest calls dispatch_command with a
 * state of its own, so that a test can register a waiting tool call and then answer it by command.
 * The last test checks the command table itself, without a host.
 */
#include <chrono>
#include <future>
#include <set>
#include <thread>

#include "test_support.h"

#include "lib/dispatch.h"

namespace tessaron::testing {
namespace {

using DispatchTest = HostTest;

TEST_F(DispatchTest, UnknownNamesAreNotHostCommands) {
  // No value means that no such command exists. The names differ from a real one by case, by one
  // character too many or too few, or are empty, very short or longer than the 20 characters the
  // table allows.
  for (const char* name : {"RECENT_LIST", "recent_lists", "recent_lis", "", "x", "a_command_name_far_too_long_to_match"}) {
    EXPECT_FALSE(call(name).has_value()) << name;
  }
  EXPECT_EQ(command_kind("recent_list"), CommandKind::Inline);
  EXPECT_EQ(command_kind("file_read"), CommandKind::Task);
}

TEST_F(DispatchTest, MalformedArgumentsAreRejectedWithTheFrameworkText) {
  struct Case {
    std::string command;
    CallBody body;
    std::string text;
  };
  // The text names the key, the command and the cause. A struct argument may also come as an array
  // matched by position: the one with "a", "t" and null has 3 of the 4 DraftInput elements. For a
  // u64, -1 is an invalid value, while 1.5 is already an invalid type.
  const std::vector<Case> cases = {
      {"recent_add", nlohmann::json::object(),
       "invalid args `path` for command `recent_add`: command recent_add missing required key path"},
      {"recent_add", args({{"path", 5}}),
       "invalid args `path` for command `recent_add`: invalid type: integer `5`, expected a string"},
      {"file_read", to_bytes("PK"),
       "invalid args `path` for command `file_read`: command file_read expected a value for key path but the IPC "
       "call used a bytes payload"},
      {"draft_get", args({{"id", nullptr}}), "invalid args `id` for command `draft_get`: invalid type: null, expected a string"},
      {"asset_missing", args({{"names", {"a", 1}}}),
       "invalid args `names` for command `asset_missing`: invalid type: integer `1`, expected a string"},
      {"draft_save", args({{"input", {{"id", "a"}, {"content", "{}"}}}}),
       "invalid args `input` for command `draft_save`: missing field `title`"},
      {"draft_save", args({{"input", {"a", "t", nullptr}}}),
       "invalid args `input` for command `draft_save`: invalid length 3, expected struct DraftInput with 4 elements"},
      {"mcp_reply", args({{"id", -1}, {"ok", true}, {"text", ""}}),
       "invalid args `id` for command `mcp_reply`: invalid value: integer `-1`, expected u64"},
      {"mcp_reply", args({{"id", 1}, {"ok", "yes"}, {"text", ""}}),
       "invalid args `ok` for command `mcp_reply`: invalid type: string \"yes\", expected a boolean"},
      {"api_request", args({{"method", "GET"}, {"path", "/x"}, {"timeoutMs", 1.5}}),
       "invalid args `timeoutMs` for command `api_request`: invalid type: floating point `1.5`, expected u64"},
      {"auth_provider_login", args({{"provider", "google"}, {"page", {{"successTitle", "ok"}}}}),
       "invalid args `page` for command `auth_provider_login`: missing field `successBody`"},
  };
  for (const auto& c : cases) EXPECT_EQ(rejection_of(c.command, c.body), c.text) << c.command;
}

TEST_F(DispatchTest, CommandsWithoutArgumentsIgnoreTheirBody) {
  EXPECT_EQ(ok_json("recent_list", args({{"unexpected", 1}})), nlohmann::json::array());
  EXPECT_EQ(ok_json("draft_list", to_bytes("anything")), nlohmann::json::array());
}

TEST_F(DispatchTest, ServiceCommandsDecodeThenNeedASignIn) {
  // Arguments are decoded before the sign-in is checked, so NOT_SIGNED_IN also shows that the body
  // was accepted. An optional key may be absent or null.
  const std::vector<std::pair<std::string, CallBody>> cases = {
      {"api_request", args({{"method", "GET"}, {"path", "/users/me"}})},  // body and timeoutMs are optional
      {"api_request", args({{"method", "GET"}, {"path", "/users/me"}, {"body", nullptr}, {"timeoutMs", nullptr}})},
      {"cloud_download", args({{"path", "a.pptx"}})},
      {"cloud_thumbnail", args({{"path", "a.pptx"}})},
      {"cloud_fetch_asset", args({{"path", "a.png"}, {"updated", "1"}})},
  };
  for (const auto& [name, body] : cases) {
    const auto error = error_of(name, body);
    EXPECT_EQ(error.code, "NOT_SIGNED_IN") << name;
    EXPECT_EQ(error.status, 401) << name;
  }
  // An empty x-folder counts as given and gets as far as the sign-in check; a missing one is
  // reported before it.
  EXPECT_EQ(error_of("cloud_upload", to_bytes("PK\x03\x04"), {{"x-name", "a.pptx"}, {"x-folder", ""}}).code, "NOT_SIGNED_IN");
  EXPECT_EQ(error_of("cloud_upload", to_bytes("PK\x03\x04"), {{"x-name", "a.pptx"}}).message, "Missing x-folder");
  EXPECT_EQ(error_of("cloud_upload", nlohmann::json::object()).message, "Expected a binary body");
  EXPECT_EQ(ok_json("auth_provider_cancel"), nullptr);
}

TEST_F(DispatchTest, UpdateCommandsReachTheUpdater) {
  // An empty manifest address is refused: no request leaves, and nothing falls back to the default.
  ::setenv("SLIDES_UPDATE_MANIFEST_URL", "", 1);
  // The variable holds for the whole process, so it is removed again after the loop. Download and
  // install must fail with the same code as the check.
  for (const char* name : {"update_check", "update_download", "update_install"}) {
    const auto error = error_of(name, nlohmann::json::object());
    EXPECT_EQ(error.code, "UPDATE_CHECK_FAILED") << name;
    EXPECT_EQ(error.status, 502) << name;
  }
  ::unsetenv("SLIDES_UPDATE_MANIFEST_URL");
}

TEST_F(DispatchTest, InlineCommandsAnswerBeforeDispatchReturns) {
  bool answered = false;
  auto command = std::make_shared<CommandCall>(
      CommandCall{"recent_list", nlohmann::json::object(), {}, [&](Reply) { answered = true; }});
  // The flag is read right after dispatch, without waiting, so an answer that arrived later from a
  // worker would fail the test.
  ASSERT_TRUE(host_->dispatch(command));
  EXPECT_TRUE(answered);
}

TEST_F(DispatchTest, EachCallIsAnsweredExactlyOnceEvenWhenTheResolverThrows) {
  int answers = 0;
  auto command = std::make_shared<CommandCall>(CommandCall{"recent_list", nlohmann::json::object(), {}, [&](Reply) {
                                                             // The count goes up before the throw. A second
                                                             // attempt to answer, for instance with an error made
                                                             // from this exception, would bring it to 2, and an
                                                             // exception that escaped dispatch would fail the
                                                             // test as well.
                                                             ++answers;
                                                             throw std::runtime_error("transport closed");
                                                           }});
  ASSERT_TRUE(host_->dispatch(command));
  EXPECT_EQ(answers, 1);
}

// Dispatches straight into a host state the test can see, so it can stand in for a waiting tool call.
class DispatchStateTest : public ::testing::Test {
 protected:
  void SetUp() override {
    auto made = setup_app_state(dir_.path() / "data", app_, {"tessaron-slides"});
    // A fatal failure in SetUp keeps GoogleTest from running the test body, which would otherwise
    // use a null state.
    ASSERT_TRUE(made) << made.error();
    state_ = std::move(made).value();
  }

  // Turns the callback into a return value. The lambda refers to the local promise, which stays
  // alive because get() waits for the answer before this method returns.
  Reply call(const std::string& name, CallBody body) {
    std::promise<Reply> promise;
    auto future = promise.get_future();
    auto command = std::make_shared<CommandCall>(
        CommandCall{name, std::move(body), {}, [&promise](Reply reply) { promise.set_value(std::move(reply)); }});
    EXPECT_TRUE(dispatch_command(command, CommandContext{state_, nullptr, app_, &runtime_}));
    return future.get();
  }

  // Members are destroyed in reverse order, so the runtime goes first, before the fixture lets go
  // of the state, the app and the data folder.
  TempDir dir_;
  std::shared_ptr<RecordingApp> app_ = std::make_shared<RecordingApp>();
  std::shared_ptr<AppState> state_;
  Runtime runtime_{1, 1};
};

TEST_F(DispatchStateTest, McpReplyReachesTheWaitingCall) {
  std::promise<ToolAnswer> delivered;
  // Two calls wait at the same time, so the id in the reply has to pick the right one.
  const auto id = state_->mcp_shared->register_call([&](ToolAnswer a) { delivered.set_value(std::move(a)); });
  const auto other = state_->mcp_shared->register_call([](ToolAnswer) { ADD_FAILURE() << "answer reached the wrong call"; });

  const Reply reply = call("mcp_reply", args({{"id", id}, {"ok", false}, {"text", "tool failed: ü"}}));
  ASSERT_TRUE(std::holds_alternative<JsonReply>(reply));
  EXPECT_EQ(std::get<JsonReply>(reply).value, nullptr);

  auto answered = delivered.get_future();
  // A wait of zero only asks whether the answer is there already.
  ASSERT_EQ(answered.wait_for(std::chrono::seconds(0)), std::future_status::ready) << "inline: delivered before the answer";
  const ToolAnswer got = answered.get();
  EXPECT_FALSE(got.ok);
  EXPECT_EQ(got.text, "tool failed: ü");
  // Delivered once: the id is no longer waiting, the other call still is.
  EXPECT_FALSE(state_->mcp_shared->deliver(id, ToolAnswer{true, "again"}));
  // Withdraws the second call, whose callback would fail the test if it ever ran.
  state_->mcp_shared->forget_call(other);

  // No call waits under an unknown id: still answered null.
  EXPECT_EQ(std::get<JsonReply>(call("mcp_reply", args({{"id", 987654}, {"ok", true}, {"text", "x"}}))).value, nullptr);
}

TEST_F(DispatchStateTest, McpReadyWakesAWaiter) {
  std::promise<bool> woke;
  // wait_ready blocks, so it gets a thread of its own. The 50 ms pause makes it likely that the
  // wait has begun before mcp_ready arrives; if it starts later, the result must still be true.
  // Twenty seconds is the longest wait, not a fixed delay.
  std::thread waiter([&] { woke.set_value(state_->mcp_shared->wait_ready(std::chrono::seconds(20))); });
  std::this_thread::sleep_for(std::chrono::milliseconds(50));
  EXPECT_EQ(std::get<JsonReply>(call("mcp_ready", nlohmann::json::object())).value, nullptr);
  EXPECT_TRUE(woke.get_future().get());
  waiter.join();
  EXPECT_TRUE(state_->mcp_shared->ready());
}

TEST_F(DispatchTest, McpStatusWithoutConfig) {
  const auto status = ok_json("mcp_status");
  EXPECT_EQ(status["enabled"], false);
  EXPECT_EQ(status["running"], false);
  // The status is const, and operator[] on a const json does not add a missing key, so these keys
  // have to be present with the value null.
  EXPECT_TRUE(status["port"].is_null() && status["url"].is_null() && status["token"].is_null());
  EXPECT_TRUE(status["exe"].is_string());
}

TEST(CommandTable, HoldsEachCommandOnceWithItsKind) {
  std::set<std::string_view> names;
  int inline_count = 0;
  for (const auto& entry : command_table()) {
    EXPECT_TRUE(names.insert(entry.name).second) << entry.name;
    EXPECT_NE(entry.run, nullptr) << entry.name;
    // mcp_reply, with 9 characters, sits on the lower bound, and auth_provider_cancel, with 20, on
    // the upper one.
    EXPECT_GE(entry.name.size(), 9u);
    EXPECT_LE(entry.name.size(), 20u);
    if (entry.kind == CommandKind::Inline) ++inline_count;
  }
  // Adding or removing a command, or changing its kind, means updating these counts.
  EXPECT_EQ(names.size(), 33u);
  EXPECT_EQ(inline_count, 15);
}

}  // namespace
}  // namespace tessaron::testing
