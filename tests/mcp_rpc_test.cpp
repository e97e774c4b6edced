/*
 * Drives the JSON-RPC layer without HTTP: a test hands a message to handle_rpc_value and reads the
 * reply from a future. Messages the host can answer are compared with the exact JSON expected. For
 * tool calls a recorder stands in for the window: the call arrives there under a number, the test
 * answers with deliver_mcp_reply under the same number, and the reply callback fulfils the future.
 * A call gets that far only after both set_app_handle and mark_ready. Numbers start at 1 for each
 * fixture, and the tests rely on that.
 */
#include <future>
#include <thread>

#include "mcp/mcp_rpc.h"
#include "mcp/tools_manifest.h"
#include "test_support.h"

using namespace tessaron;
using namespace tessaron::testing;
using json = nlohmann::json;

namespace {

// Thread-safe stand-in for the window: records every mcp-call.
class CallRecorder : public AppHandle {
 public:
  // May run on another thread than the test's. The event name is stored but not checked, so
  // whatever is emitted takes the next index.
  void emit(const std::string& event, const json& payload) override {
    std::lock_guard<std::mutex> lock(mutex);
    events.emplace_back(event, payload);
    cv.notify_all();
  }
  void exit(int) override {}
  // Index 0 is the first event. After ten seconds it returns null JSON, so a call that does not
  // come fails the comparison instead of hanging the test.
  json wait_for_call(std::size_t index) {
    std::unique_lock<std::mutex> lock(mutex);
    cv.wait_for(lock, std::chrono::seconds(10), [&] { return events.size() > index; });
    return events.size() > index ? events[index].second : json();
  }
  std::size_t count() {
    std::lock_guard<std::mutex> lock(mutex);
    return events.size();
  }
  // Guards `events`; tests read them through wait_for_call and count, which take it.
  std::mutex mutex;
  std::condition_variable cv;
  std::vector<std::pair<std::string, json>> events;
};

class RpcTest : public ::testing::Test {
 protected:
  TempDir dir_;
  // Fresh for each test, so call numbers and pending entries do not carry over from one to the
  // next. It needs dir_ to be declared first.
  std::shared_ptr<McpShared> shared_ = new_mcp_shared(dir_.path());
  std::shared_ptr<CallRecorder> app_ = std::make_shared<CallRecorder>();

  // The future holds nullopt when the message was handled but calls for no reply.
  std::future<std::optional<json>> send(json message, RpcTimeouts timeouts = {},
                                        std::shared_ptr<AbandonSignal> abandon = nullptr) {
    // Owned by the callback alone once this function returns. If the callback is destroyed without
    // being called, the promise goes with it and the future reports a broken promise, which the
    // abandon case below relies on.
    auto promise = std::make_shared<std::promise<std::optional<json>>>();
    auto future = promise->get_future();
    handle_rpc_value(shared_, std::move(message), [promise](std::optional<json> reply) { promise->set_value(std::move(reply)); },
                     std::move(abandon), timeouts);
    return future;
  }
  std::optional<json> ask(json message, RpcTimeouts timeouts = {}) {
    auto future = send(std::move(message), timeouts);
    EXPECT_EQ(future.wait_for(std::chrono::seconds(10)), std::future_status::ready);
    return future.get();
  }
  // Without `args` the message has no "arguments" member at all, while json(nullptr) sends an
  // explicit null. The two are forwarded differently.
  static json call(json id, const std::string& name, std::optional<json> args = std::nullopt) {
    json params{{"name", name}};
    if (args) params["arguments"] = *args;
    return json{{"jsonrpc", "2.0"}, {"id", std::move(id)}, {"method", "tools/call"}, {"params", params}};
  }
};

}  // namespace

TEST(McpJson, RepliesAreCompactWithSortedKeys) {
  // The id is null because a text that cannot be parsed yields no id to answer to.
  EXPECT_EQ(json_text(parse_error_reply(nullptr)), R"({"error":{"code":-32700,"message":"Parse error"},"id":null,"jsonrpc":"2.0"})");
  EXPECT_EQ(json_text(rpc_result("a", tool_text_result("x", true))),
            R"({"id":"a","jsonrpc":"2.0","result":{"content":[{"text":"x","type":"text"}],"isError":true}})");
  // Keys sort by byte value at each level: B (0x42) before a (0x61), and _ (0x5F) before z (0x7A).
  EXPECT_EQ(json_text(json{{"b", 1}, {"B", 2}, {"a", json{{"z", 1}, {"_", 2}}}}), R"({"B":2,"a":{"_":2,"z":1},"b":1})");
  // Bytes that are not UTF-8 are replaced, not a reason to fail the reply.
  EXPECT_EQ(json_text(json("a\xff")), "\"a\xEF\xBF\xBD\"");
}

TEST(McpManifest, SixteenToolsInOrderWithClosedSchemas) {
  const std::vector<std::string> expected = {
      "get_presentation", "get_slide", "list_layouts_and_templates", "add_slides", "update_slide", "delete_slides",
      "move_slide", "add_elements", "update_elements", "delete_elements", "insert_image", "apply_template", "go_to_slide",
      "new_presentation", "open_presentation", "save_presentation"};
  // Compares the order too, so a tool added or moved in the manifest needs the same change here.
  EXPECT_EQ(tool_names(), expected);
  for (const auto& tool : tools_manifest()["tools"]) {
    EXPECT_EQ(tool["inputSchema"]["type"], "object");
    EXPECT_EQ(tool["inputSchema"]["additionalProperties"], false);
    EXPECT_TRUE(tool["description"].is_string());
  }
  EXPECT_TRUE(is_known_tool("get_slide"));
  // Names match by exact case.
  EXPECT_FALSE(is_known_tool("Get_Slide"));
  EXPECT_TRUE(tools_manifest()["instructions"].get<std::string>().starts_with("Tessaron Slides desktop app tools."));
  // Index 7 is add_elements, counting from 0 in the list above.
  const std::string add_elements = tools_manifest()["tools"][7]["description"];
  // Looks for a backslash followed by the letter n, the two characters a caller has to write, and
  // not for a real line break.
  EXPECT_NE(add_elements.find("with \\n between paragraphs"), std::string::npos);
}

TEST_F(RpcTest, MethodsAnsweredByTheHost) {
  struct Case {
    json message;
    std::optional<json> reply;
  };
  // An id member makes a message a request, even when it is null or an object; without one nothing
  // is answered, not even a tool call. A method that is not a string counts as an empty name, and
  // a missing "jsonrpc" is accepted. An array whose elements yield no reply gives none itself,
  // rather than an empty array.
  const std::vector<Case> cases = {
      {json{{"jsonrpc", "2.0"}, {"id", 1}, {"method", "ping"}}, json{{"jsonrpc", "2.0"}, {"id", 1}, {"result", json::object()}}},
      {json{{"id", nullptr}, {"method", "ping"}}, json{{"jsonrpc", "2.0"}, {"id", nullptr}, {"result", json::object()}}},
      {json{{"id", json{{"x", 1}}}, {"method", "ping"}}, json{{"jsonrpc", "2.0"}, {"id", json{{"x", 1}}}, {"result", json::object()}}},
      {json{{"id", "s"}, {"method", 7}}, rpc_error("s", -32601, "Method not found: ")},
      {json{{"id", 2}, {"method", "notifications/initialized"}}, rpc_error(2, -32601, "Method not found: notifications/initialized")},
      {json{{"method", "notifications/initialized"}}, std::nullopt},
      {json{{"method", "tools/call"}, {"params", json{{"name", "get_slide"}}}}, std::nullopt},
      {json::array({1, 2}), std::nullopt},
      {json::array(), std::nullopt},
      {json("text"), std::nullopt},
      {call(3, "Get_Slide"), rpc_error(3, -32602, "Unknown tool Get_Slide")},
      {json{{"id", 4}, {"method", "tools/call"}}, rpc_error(4, -32602, "Unknown tool ")},
  };
  for (const auto& c : cases) EXPECT_EQ(ask(c.message), c.reply) << c.message.dump();
  EXPECT_EQ(app_->count(), 0u) << "nothing reaches the editor";

  // The first element has no id and leaves no gap in the reply, which stays an array although it
  // holds one answer.
  const auto batch = ask(json::array({json{{"method", "x"}}, json{{"id", 9}, {"method", "ping"}}}));
  EXPECT_EQ(batch, json::array({rpc_result(9, json::object())}));

  const auto list = ask(json{{"id", 5}, {"method", "tools/list"}});
  ASSERT_TRUE(list);
  EXPECT_EQ((*list)["result"]["tools"], tools_manifest()["tools"]);
}

TEST_F(RpcTest, InitializeAnswersASupportedVersion) {
  auto version_for = [&](json params) {
    json message{{"id", 1}, {"method", "initialize"}};
    // Null stands for a message without "params".
    if (!params.is_null()) message["params"] = params;
    return (*ask(message))["result"]["protocolVersion"].get<std::string>();
  };
  // A supported version is repeated to the client. A missing, unknown or non-string one gets
  // 2025-06-18, so the text the client offered does not come back.
  EXPECT_EQ(version_for(nullptr), "2025-06-18");
  EXPECT_EQ(version_for(json{{"protocolVersion", "2024-11-05"}}), "2024-11-05");
  EXPECT_EQ(version_for(json{{"protocolVersion", "2025-03-26"}}), "2025-03-26");
  EXPECT_EQ(version_for(json{{"protocolVersion", "1999-01-01<script>"}}), "2025-06-18");
  EXPECT_EQ(version_for(json{{"protocolVersion", 2025}}), "2025-06-18");
  const auto reply = ask(json{{"id", 1}, {"method", "initialize"}});
  EXPECT_EQ((*reply)["result"]["serverInfo"], (json{{"name", "tessaron-slides"}, {"title", "Tessaron Slides"}, {"version", "0.1.10"}}));
  EXPECT_EQ((*reply)["result"]["capabilities"], (json{{"tools", json::object()}}));
  EXPECT_EQ((*reply)["result"]["instructions"], tools_manifest()["instructions"]);
}

TEST_F(RpcTest, ToolCallsReachTheEditorAndAnswersFindTheirCall) {
  shared_->set_app_handle(app_);
  shared_->mark_ready();
  // The client's ids, 10 and "b", stay with the host; the editor sees its own numbers 1 and 2 and
  // answers by those.
  auto first = send(call(10, "get_slide", json{{"slide", 1}}));
  auto second = send(call("b", "get_presentation"));
  const json one = app_->wait_for_call(0);
  const json two = app_->wait_for_call(1);
  EXPECT_EQ(one, (json{{"args", json{{"slide", 1}}}, {"id", 1}, {"name", "get_slide"}}));
  // A call without arguments reaches the editor with an empty object, so the editor need not
  // handle a missing member.
  EXPECT_EQ(two, (json{{"args", json::object()}, {"id", 2}, {"name", "get_presentation"}}));
  EXPECT_EQ(shared_->pending_count(), 2u);
  // The second is answered first; each request still gets its own text.
  deliver_mcp_reply(*shared_, 2, false, "no");
  deliver_mcp_reply(*shared_, 1, true, "yes");
  EXPECT_EQ(second.get(), rpc_result("b", tool_text_result("no", true)));
  EXPECT_EQ(first.get(), rpc_result(10, tool_text_result("yes", false)));
  EXPECT_EQ(shared_->pending_count(), 0u);

  auto with_null = send(call(11, "get_slide", json(nullptr)));
  // An explicit null is passed on as it came and not turned into an empty object.
  EXPECT_TRUE(app_->wait_for_call(2)["args"].is_null());
  deliver_mcp_reply(*shared_, 3, true, "ok");
  EXPECT_TRUE(with_null.get());
}

TEST_F(RpcTest, EveryWaitEndsAndLeavesNoPendingEntry) {
  // Both limits are short, so the cases that have to run into them finish quickly.
  const RpcTimeouts quick{std::chrono::milliseconds(100), std::chrono::milliseconds(150)};
  // Not ready: the still-starting text, and no call id is used.
  EXPECT_EQ(ask(call(1, "get_presentation"), quick),
            rpc_result(1, tool_text_result("Tessaron Slides is still starting. Try again in a moment.", true)));
  EXPECT_EQ(app_->count(), 0u);

  // Ready but no window handle.
  shared_->mark_ready();
  EXPECT_EQ(ask(call(2, "get_presentation"), quick), rpc_result(2, tool_text_result("Tessaron Slides is not ready.", true)));

  // No answer in time: the entry goes, and a late answer changes nothing.
  shared_->set_app_handle(app_);
  EXPECT_EQ(ask(call(3, "get_presentation"), quick),
            rpc_result(3, tool_text_result("Tessaron Slides did not answer in time (a dialog may be waiting in the window).", true)));
  // The two calls before it failed without using up a number.
  EXPECT_EQ(app_->wait_for_call(0)["id"], 1) << "the first forwarded call takes id 1";
  EXPECT_EQ(shared_->pending_count(), 0u);
  // False says that no call was waiting under this number.
  EXPECT_FALSE(shared_->deliver(1, ToolAnswer{true, "late"}));

  // The client went away: the entry goes at once, nothing is answered.
  auto abandon = std::make_shared<AbandonSignal>();
  // Uses the default limits instead of `quick`, so that the signal and not a timeout ends the
  // wait.
  auto gone = send(call(4, "get_presentation"), RpcTimeouts{}, abandon);
  // Makes sure the call has been forwarded and is pending; fired earlier, the signal would test
  // another path.
  app_->wait_for_call(1);
  EXPECT_EQ(shared_->pending_count(), 1u);
  abandon->fire();
  // The entry may be removed on another thread, so its end is awaited for up to 100 times 10 ms,
  // about a second.
  for (int i = 0; i < 100 && shared_->pending_count() != 0; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
  EXPECT_EQ(shared_->pending_count(), 0u);
  // Nobody is answered: the reply callback is dropped unused.
  ASSERT_EQ(gone.wait_for(std::chrono::seconds(5)), std::future_status::ready);
  EXPECT_THROW(gone.get(), std::future_error);
}

TEST_F(RpcTest, ReadinessReleasesAWaitingCall) {
  shared_->set_app_handle(app_);
  auto waiting = send(call(1, "get_presentation"));
  // Gives a call that was forwarded too early time to show up before the count is checked.
  std::this_thread::sleep_for(std::chrono::milliseconds(50));
  EXPECT_EQ(app_->count(), 0u);
  shared_->mark_ready();
  EXPECT_EQ(app_->wait_for_call(0)["name"], "get_presentation");
  deliver_mcp_reply(*shared_, 1, true, "{}");
  EXPECT_EQ(waiting.get(), rpc_result(1, tool_text_result("{}", false)));
}

TEST_F(RpcTest, LongBatchOfImmediateAnswersDoesNotRecurse) {
  json batch = json::array();
  // The host answers each ping on the spot. If every answer started the next element from inside
  // the previous one, this many would exhaust the stack.
  for (int i = 0; i < 200000; ++i) batch.push_back(json{{"id", i}, {"method", "ping"}});
  const auto reply = ask(batch);
  ASSERT_TRUE(reply);
  EXPECT_EQ(reply->size(), 200000u);
  // The last reply carries the last id, so the answers kept their places.
  EXPECT_EQ((*reply)[199999]["id"], 199999);
}
