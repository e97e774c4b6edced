#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include "mcp/mcp_control.h"
#include "mcp/mcp_http.h"
#include "mcp/mcp_rpc.h"
#include "mcp/mcp_server.h"
#include "mcp/stdio_bridge.h"
#include "foreign_listener.h"
#include "mcp_test_support.h"
#include "remote_peer.h"
#include "test_support.h"

using namespace tessaron;
using namespace tessaron::testing;
using json = nlohmann::json;

namespace {

const std::string kInit = R"({"jsonrpc":"2.0","id":1,"method":"initialize"})";

// SetUp writes a config in array form with port 0, starts the server under the config lock and
// reads the bound port back, so url() is only valid after it. good() holds the headers of a
// request that passes the key check; tests leave out or alter parts of it to be refused.
class EndpointTest : public ::testing::Test {
 protected:
  void SetUp() override {
    write_file(dir_ / "mcp.json", "[true, 0, \"" + kEndpointKey + "\"]");
    std::lock_guard<std::mutex> lock(mcp_config_lock());
    ASSERT_TRUE(start_mcp_server(shared_));
    port_ = *shared_->running_port();
  }
  void TearDown() override { stop_mcp_server(*shared_); }
  std::string url(const std::string& path = "/mcp") const { return "http://127.0.0.1:" + std::to_string(port_) + path; }
  HttpAnswer post(std::vector<std::string> headers, const std::string& body, bool http2 = false) {
    return http_call("POST", url(), headers, body, http2);
  }
  std::vector<std::string> good() const { return {"Authorization: Bearer " + kEndpointKey, "Content-Type: application/json"}; }

  // Raw HTTP/1.1 so that headers curl would add or fix stay as written.
  std::string raw(const std::string& request) {
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_port = htons(port_);
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    EXPECT_EQ(::connect(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr), 0);
    // MSG_NOSIGNAL turns a write to a closed connection into an error return; without it SIGPIPE
    // would end the whole test program.
    EXPECT_EQ(::send(fd, request.data(), request.size(), MSG_NOSIGNAL), static_cast<ssize_t>(request.size()));
    ::shutdown(fd, SHUT_WR);
    std::string out;
    char buf[4096];
    // Reads until the server closes or the connection fails. Whatever arrived before that is
    // returned, so a request that gets no answer yields an empty string.
    for (ssize_t n; (n = ::recv(fd, buf, sizeof buf, 0)) > 0;) out.append(buf, static_cast<std::size_t>(n));
    ::close(fd);
    return out;
  }
  // host_line and extra are pasted in as they are, so each header in them must bring its own line
  // end; an empty host_line sends no Host at all. "Connection: close" makes the server end the
  // connection, which is what lets the read loop in raw finish.
  std::string raw_post(const std::string& host_line, const std::string& extra = "") {
    return raw("POST /mcp HTTP/1.1\r\n" + host_line + "Authorization: Bearer " + kEndpointKey + "\r\n" + extra +
               "Content-Length: " + std::to_string(kInit.size()) + "\r\nConnection: close\r\n\r\n" + kInit);
  }

  TempDir dir_;
  std::shared_ptr<McpShared> shared_ = new_mcp_shared(dir_.path());
  std::uint16_t port_ = 0;
};

// Without a line end, find gives npos and the whole text comes back, so a broken answer shows up
// in the failure message.
std::string status_line(const std::string& response) { return response.substr(0, response.find("\r\n")); }

}  // namespace

TEST_F(EndpointTest, AnswersOverHttp1AndHttp2OnOnePort) {
  for (const bool http2 : {false, true}) {
    const auto answer = post(good(), kInit, http2);
    EXPECT_EQ(answer.status, 200) << answer.error;
    EXPECT_NE(answer.headers.find(http2 ? "HTTP/2 200" : "HTTP/1.1 200"), std::string::npos) << answer.headers;
    EXPECT_EQ(json::parse(answer.body)["result"]["serverInfo"]["name"], "tessaron-slides");
    // A message without an id expects no reply, hence 202 and an empty body.
    const auto note = post(good(), R"({"jsonrpc":"2.0","method":"notifications/initialized"})", http2);
    EXPECT_EQ(note.status, 202);
    EXPECT_EQ(note.body, "");
    const auto bad = post(good(), "{", http2);
    EXPECT_EQ(bad.status, 400);
    EXPECT_EQ(bad.body, R"({"error":{"code":-32700,"message":"Parse error"},"id":null,"jsonrpc":"2.0"})");
    EXPECT_EQ(post(good(), "", http2).status, 400);
    // Only the ping has an id, so the batch answer is an array with one entry, still an array. An
    // empty batch has nothing to answer and gets 202, whereas an empty body is a parse error.
    const auto batch = post(good(), R"([{"jsonrpc":"2.0","id":7,"method":"ping"},{"method":"x"}])", http2);
    EXPECT_EQ(batch.body, R"([{"id":7,"jsonrpc":"2.0","result":{}}])");
    EXPECT_EQ(post(good(), "[]", http2).status, 202);
  }
}

TEST_F(EndpointTest, RefusesWithoutTheKeyAFOreignOriginOrAHostOtherThanLoopback) {
  struct Case {
    std::vector<std::string> headers;
    long status;
  };
  // One part differs per row. Dropping the first character and adding "0" keeps the key's length,
  // so a length check alone would let it through; adding "0" to the full key tests a mere prefix
  // match. An Origin header is refused even when it names the endpoint itself. The port in Host is
  // not compared, so localhost:1 passes, but the name is matched exactly: LOCALHOST fails.
  const std::vector<Case> cases = {
      {{"Accept: */*"}, 401},
      {{"Authorization: bearer " + kEndpointKey}, 401},
      {{"Authorization: Bearer " + kEndpointKey.substr(1) + "0"}, 401},
      {{"Authorization: Bearer " + kEndpointKey + "0"}, 401},
      {{"Authorization: Bearer" + kEndpointKey}, 401},
      {{"Authorization: Bearer " + kEndpointKey + "   "}, 200},
      {{"Authorization: Bearer " + kEndpointKey, "Origin: null"}, 401},
      {{"Authorization: Bearer " + kEndpointKey, "Origin: http://127.0.0.1:" + std::to_string(port_)}, 401},
      {{"Authorization: Bearer " + kEndpointKey, "Host: localhost:1"}, 200},
      {{"Authorization: Bearer " + kEndpointKey, "Host: LOCALHOST"}, 401},
      {{"Authorization: Bearer " + kEndpointKey, "Host: 127.0.0.2"}, 401},
      {{"Authorization: Bearer " + kEndpointKey, "Host: evil.example"}, 401},
      {{"Authorization: Bearer " + kEndpointKey, "Host: [::1]:47815"}, 401},
  };
  for (const bool http2 : {false, true}) {
    for (const auto& c : cases) {
      // HTTP/2 forbids white space at the ends of a field value: such a request never gets this far.
      if (http2 && c.headers[0].ends_with(" ")) continue;
      const auto answer = post(c.headers, kInit, http2);
      EXPECT_EQ(answer.status, c.status) << (http2 ? "h2 " : "h1 ") << ::testing::PrintToString(c.headers);
      if (c.status == 401) {
        // The refusal carries no body, so a caller without access learns no reason from it.
        EXPECT_EQ(answer.body, "");
      }
    }
  }
  EXPECT_EQ(status_line(raw_post("")), "HTTP/1.1 401 Unauthorized") << "no Host header";
  // Two Host lines are refused even though both hold an allowed value; the single line below
  // passes with a port that is not the server's.
  EXPECT_EQ(status_line(raw_post("Host: 127.0.0.1\r\nHost: 127.0.0.1\r\n")), "HTTP/1.1 401 Unauthorized");
  EXPECT_EQ(status_line(raw_post("Host: 127.0.0.1:9\r\n")), "HTTP/1.1 200 OK");
}

TEST_F(EndpointTest, RoutesMethodsAndPaths) {
  for (const bool http2 : {false, true}) {
    EXPECT_EQ(http_call("GET", url(), good(), "", http2).status, 405);
    EXPECT_EQ(http_call("HEAD", url(), good(), "", http2).status, 405);
    EXPECT_EQ(http_call("DELETE", url(), good(), "", http2).status, 405);
    const auto put = http_call("PUT", url(), good(), "x", http2);
    EXPECT_EQ(put.status, 405);
    // HTTP/2 sends field names in lower case, so the search leaves out the first letter to match
    // both "Allow" and "allow".
    EXPECT_NE(put.headers.find("llow: GET, HEAD, POST, DELETE"), std::string::npos);
    EXPECT_EQ(http_call("POST", url("/"), good(), kInit, http2).status, 404);
    // The path must match exactly: a slash at the end is another path, and it gives 404 even with
    // a good key.
    EXPECT_EQ(http_call("POST", url("/mcp/"), good(), kInit, http2).status, 404);
  }
}

TEST_F(EndpointTest, BodyLimitHoldsWhileReadingAndBeforeAnyCheck) {
  for (const bool http2 : {false, true}) {
    // No key is sent, so the two results show the order of the checks: one byte over the limit
    // gives 413, and only a body that fits gets as far as the 401.
    const auto big = post({}, std::string(kMaxMcpBody + 1, ' '), http2);
    EXPECT_EQ(big.status, 413);
    EXPECT_EQ(big.body, "Failed to buffer the request body: length limit exceeded");
    // Exactly the limit is read (and then refused for want of a key).
    EXPECT_EQ(post({}, std::string(kMaxMcpBody, ' '), http2).status, 401);
  }
  // Announced as too large: refused before the body arrives.
  const auto announced = raw("POST /mcp HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Length: 999999999\r\n\r\n{");
  EXPECT_EQ(status_line(announced), "HTTP/1.1 413 Payload Too Large");
  // A chunked body past the limit is cut off as it streams in.
  std::string chunked = "POST /mcp HTTP/1.1\r\nHost: 127.0.0.1\r\nTransfer-Encoding: chunked\r\n\r\n";
  const std::string piece(1024 * 1024, ' ');
  // Each chunk announces its size in hexadecimal: 100000 is 1,048,576 bytes, exactly the length of
  // piece. Three of them make 3 MiB, which has to stay above kMaxMcpBody for this check to mean
  // anything; raising the limit past that calls for more chunks.
  for (int i = 0; i < 3; ++i) chunked += "100000\r\n" + piece + "\r\n";
  chunked += "0\r\n\r\n";
  EXPECT_EQ(status_line(raw(chunked)), "HTTP/1.1 413 Payload Too Large");
}

// Written on a bare socket because the client has to vanish in the middle of a call, after the
// request is complete but before an answer exists.
TEST_F(EndpointTest, AToolCallWhoseClientHangsUpLeavesNoPendingEntry) {
  auto app = std::make_shared<RecordingApp>();
  shared_->set_app_handle(app);
  shared_->mark_ready();
  const std::string body = R"({"jsonrpc":"2.0","id":1,"method":"tools/call","params":{"name":"get_presentation"}})";
  const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in addr{};
  addr.sin_family = AF_INET;
  addr.sin_port = htons(port_);
  addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  ASSERT_EQ(::connect(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr), 0);
  const std::string request = "POST /mcp HTTP/1.1\r\nHost: 127.0.0.1\r\nAuthorization: Bearer " + kEndpointKey +
                              "\r\nContent-Length: " + std::to_string(body.size()) + "\r\n\r\n" + body;
  ASSERT_EQ(::send(fd, request.data(), request.size(), MSG_NOSIGNAL), static_cast<ssize_t>(request.size()));
  // Polls for up to 2 seconds (200 times 10 ms) and goes on as soon as the call is registered. The
  // ASSERT after it matters: a count of 0 at the end proves a cleanup only if the call was pending
  // first.
  for (int i = 0; i < 200 && shared_->pending_count() == 0; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
  ASSERT_EQ(shared_->pending_count(), 1u);
  ::close(fd);
  for (int i = 0; i < 200 && shared_->pending_count() != 0; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
  EXPECT_EQ(shared_->pending_count(), 0u);
}

TEST(StdioBridgeLines, AnswersLocallyAndRefusesBadInput) {
  TempDir dir;
  BridgeContext context{dir.path()};
  const auto reply = [&](std::string_view line) { return bridge_handle_line(context, line); };
  // An empty reply means that nothing is to be written back. It covers blank lines, empty batches
  // and batches in which no message has an id.
  EXPECT_FALSE(reply(" \t "));
  EXPECT_FALSE(reply("[]"));
  EXPECT_FALSE(reply(R"([{"method":"a"},{"method":"b"}])"));
  EXPECT_EQ(reply(R"([{"method":"a"},{"id":1,"method":"ping"}])"), R"([{"id":1,"jsonrpc":"2.0","result":{}}])");
  // A carriage return left over from a Windows line end must not spoil the JSON.
  EXPECT_EQ(reply("{\"id\":1,\"method\":\"ping\"}\r"), R"({"id":1,"jsonrpc":"2.0","result":{}})");
  const std::string parse_error = R"({"error":{"code":-32700,"message":"Parse error"},"id":null,"jsonrpc":"2.0"})";
  EXPECT_EQ(reply("{"), parse_error);
  // The byte 0xff cannot occur in UTF-8, so the line is refused as a whole, and the id in the
  // answer is null although the line contains one.
  EXPECT_EQ(reply("{\"id\":1,\"method\":\"ping\",\"x\":\"\xff\"}"), parse_error) << "not UTF-8";
  // The folder holds no mcp.json, so the tool list, like the ping and initialize replies here,
  // comes from the bridge itself with no editor running.
  EXPECT_EQ(json::parse(*reply(R"({"id":2,"method":"tools/list"})"))["result"]["tools"].size(), 16u);
  EXPECT_EQ(json::parse(*reply(R"({"id":3,"method":"initialize","params":{"protocolVersion":"2024-11-05"}})"))["result"]["protocolVersion"],
            "2024-11-05");
  EXPECT_EQ(reply(R"({"id":4,"method":"resources/list"})"), R"({"error":{"code":-32601,"message":"Method not found: resources/list"},"id":4,"jsonrpc":"2.0"})");
  // Connection off: answered at once, nothing started.
  EXPECT_EQ(json::parse(*reply(R"({"id":5,"method":"tools/call","params":{"name":"get_presentation"}})"))["result"]["content"][0]["text"],
            "AI app connection is off. In Tessaron Slides open File > Connect AI apps and turn it on.");
  EXPECT_FALSE(context.launched);
}

TEST_F(EndpointTest, BridgeForwardsAndReportsARefusalWithoutStartingAnything) {
  auto app = std::make_shared<RecordingApp>();
  shared_->set_app_handle(app);
  BridgeContext context{dir_.path()};
  const json call = json::parse(R"({"jsonrpc":"2.0","id":"c","method":"tools/call","params":{"name":"nope"}})");
  // The bridge passes an unknown tool name on without judging it; the error and the string id "c"
  // come back unchanged.
  EXPECT_EQ(bridge_handle_message(context, call), rpc_error("c", -32602, "Unknown tool nope")) << "the editor process decides";

  // A wrong key is the running editor's answer: reported, never a reason to start another editor.
  write_file(dir_ / "mcp.json", "[true, " + std::to_string(port_) + ", \"" + std::string(64, 'f') + "\"]");
  const auto refused = bridge_handle_message(context, json::parse(R"({"id":1,"method":"tools/call","params":{"name":"get_presentation"}})"));
  // The refusal arrives as an ordinary tool result with text in it, not as a JSON-RPC error. The
  // key in the file has the usual length, so only its value can be what the server turns down.
  EXPECT_EQ((*refused)["result"]["content"][0]["text"], "Could not reach Tessaron Slides (HTTP 401 Unauthorized). Open the app and try again.");
  EXPECT_FALSE(context.launched);
}

TEST_F(EndpointTest, DeeplyNestedMessagesGetAParseError) {
  // The depth sits in the id, a field that a reply would normally copy. A parser or destructor
  // that recurses once per level could exhaust the stack on 100,000 arrays, so the text has to be
  // turned down by its depth.
  const std::string deep = std::string(100000, '[') + std::string(100000, ']');
  for (const bool http2 : {false, true}) {
    const auto answer = post(good(), R"({"jsonrpc":"2.0","method":"ping","id":)" + deep + "}", http2);
    EXPECT_EQ(answer.status, 400) << answer.error;
    EXPECT_EQ(answer.body, R"({"error":{"code":-32700,"message":"Parse error"},"id":null,"jsonrpc":"2.0"})");
  }
  // Nesting within the bound is read as usual.
  const std::string params = std::string(200, '[') + std::string(200, ']');
  // 200 arrays inside the two enclosing objects are still accepted, which keeps the bound from
  // being set so low that ordinary messages fail.
  EXPECT_EQ(post(good(), R"({"jsonrpc":"2.0","method":"ping","id":3,"params":{"x":)" + params + "}}").body,
            R"({"id":3,"jsonrpc":"2.0","result":{}})");
}

TEST(StdioBridgeLines, ADeeplyNestedLineGetsAParseError) {
  TempDir dir;
  BridgeContext context{dir.path()};
  std::string line = R"({"method":"ping","id":)";
  for (int i = 0; i < 100000; ++i) line += "[";
  for (int i = 0; i < 100000; ++i) line += "]";
  line += "}";
  // Same depth as over HTTP, but through the bridge's own line reader, which needs the bound as
  // well.
  EXPECT_EQ(bridge_handle_line(context, line), R"({"error":{"code":-32700,"message":"Parse error"},"id":null,"jsonrpc":"2.0"})");
}

TEST(StdioBridgeLaunch, TheEditorGetsOnlyTheEnvironmentItNeeds) {
  const std::vector<std::string> kept = {
      "DISPLAY=:1", "XAUTHORITY=/home/u/.Xauthority", "WAYLAND_DISPLAY=wayland-0", "XDG_RUNTIME_DIR=/run/user/1000",
      "XDG_CONFIG_HOME=/home/u/.config", "DBUS_SESSION_BUS_ADDRESS=unix:path=/run/user/1000/bus", "HOME=/home/u",
      "PATH=/usr/bin:/bin", "LANG=ko_KR.UTF-8", "LC_ALL=C.UTF-8", "APPDATA=/data", "TESSARON_API_URL=http://127.0.0.1:9",
      "SLIDES_UPDATE_MANIFEST_URL=http://127.0.0.1:9/latest.json", "https_proxy=http://proxy:3128", "NO_PROXY=localhost"};
  // DISPLAYS shares its beginning with the allowed DISPLAY, so a comparison by prefix would
  // wrongly keep it. An entry without an equals sign has no name to look up and is dropped too.
  const std::vector<std::string> dropped = {"TESSARON_TEST_DIALOGS=/tmp/answers.json", "FOO=bar", "LD_PRELOAD=/tmp/x.so",
                                            "DISPLAYS=2", "NODE_OPTIONS=--inspect", "no equals sign"};
  std::vector<std::string> given;
  // Mixes dropped and kept entries in turn, so the final comparison shows both that the right ones
  // survive and that their order is unchanged.
  for (std::size_t i = 0; i < std::max(kept.size(), dropped.size()); ++i) {
    if (i < dropped.size()) given.push_back(dropped[i]);
    if (i < kept.size()) given.push_back(kept[i]);
  }
  std::vector<char*> environment;
  // These pointers refer to the strings in given, which must not grow or change from here on. The
  // null pointer added last marks the end, as in environ.
  for (auto& entry : given) environment.push_back(entry.data());
  environment.push_back(nullptr);
  EXPECT_EQ(editor_environment(environment.data()), kept);
}

namespace {

const json kToolCall = json::parse(R"({"jsonrpc":"2.0","id":7,"method":"tools/call","params":{"name":"get_presentation"}})");

// Returns the text of a tool result, or an empty string when there is no reply. It reads "result"
// without checking for it, so use it only where a failure is reported as a tool result and not as
// an error object.
std::string bridge_failure(BridgeContext& context) {
  const auto reply = bridge_handle_message(context, kToolCall);
  return reply ? (*reply)["result"]["content"][0].value("text", "") : "";
}

// A bridge that has already started the editor once, and retries once at once.
BridgeContext bridge_towards(const fs::path& dir, std::uint16_t port) {
  write_file(dir / "mcp.json", "[true, " + std::to_string(port) + ", \"" + kEndpointKey + "\"]");
  BridgeContext context{dir};
  context.launched = true;
  context.retries = 1;
  context.retry_delay_ms = 0;
  return context;
}

TEST(StdioBridgePeer, TheKeyGoesOnlyToAListenerOfThisUser) {
  TempDir dir;
  Peer listener([](const PeerRequest&) { return PeerAnswer{200, R"({"id":7,"jsonrpc":"2.0","result":{"ok":true}})"}; });
  // Takes the digits after the last colon of the listener's URL as the port.
  const auto port = static_cast<std::uint16_t>(std::stoi(listener.url().substr(listener.url().rfind(':') + 1)));
  BridgeContext context = bridge_towards(dir.path(), port);

  // Seen as another user's listener: nothing is sent, and the AI app is told why.
  context.editor_owner = ::geteuid() + 1;
  // The process cannot change who owns the listener, so the test shifts the expected owner
  // instead: one above the current user id makes its own listener look foreign.
  EXPECT_EQ(bridge_failure(context), "Could not reach Tessaron Slides (the program listening at 127.0.0.1:" + std::to_string(port) +
                                         " belongs to another user; the connection key was not sent). Open the app and try again.");
  EXPECT_TRUE(listener.requests().empty());

  // The editor of this user gets the call with its key.
  context.editor_owner = ::geteuid();
  EXPECT_EQ(bridge_handle_message(context, kToolCall), json::parse(R"({"id":7,"jsonrpc":"2.0","result":{"ok":true}})"));
  // Exactly one request in total: neither the refused call nor its retry left a trace at the
  // listener.
  ASSERT_EQ(listener.requests().size(), 1u);
  EXPECT_EQ(listener.requests()[0].header("authorization"), "Bearer " + kEndpointKey);
}

TEST(StdioBridgePeer, AnotherUsersListenerGetsNothing) {
  ForeignListener foreign;
  if (!foreign.running()) GTEST_SKIP() << "another user's listener needs root";
  TempDir dir;
  BridgeContext context = bridge_towards(dir.path(), foreign.port());
  // Here the listener really runs as a different user, so the owner check works on what the system
  // reports and not on a shifted expectation. Without the rights to set that up the test is
  // skipped, not failed.
  EXPECT_NE(bridge_failure(context).find("belongs to another user; the connection key was not sent"), std::string::npos);
  EXPECT_EQ(foreign.received(), "");
}

TEST_F(EndpointTest, AFloodOfAnotherUsersConnectionsLeavesTheBridgesCallsAnswered) {
  // Opens the flood on the endpoint's own port before the bridge calls, so the 20 calls below
  // compete with it for the server's attention.
  ForeignFlood flood(port_, 500);
  if (!flood.running()) GTEST_SKIP() << "another user's connections need root";
  BridgeContext context = bridge_towards(dir_.path(), port_);
  context.retries = 0;  // every call must get through on its first try
  const json call = json::parse(R"({"jsonrpc":"2.0","id":"c","method":"tools/call","params":{"name":"nope"}})");
  // An error for an unknown tool is enough here: it comes from the server, so receiving it shows
  // that the call got through, with no app handle needed.
  const json answer = rpc_error("c", -32602, "Unknown tool nope");
  for (int i = 0; i < 20; ++i) EXPECT_EQ(bridge_handle_message(context, call), answer) << "call " << i;
}

TEST(StdioBridgePeer, AnAnswerPastTheBoundIsNotKept) {
  TempDir dir;
  // A JSON text of 65 MiB: no tool result is that large.
  const std::string huge = "\"" + std::string(65u << 20, 'x') + "\"";
  // The handler refers to huge instead of copying it, so the string must be declared before the
  // listener and outlive it. At 65 MiB plus two quotes it is valid JSON, so only its size, over
  // the 64 MiB bound, can be the reason for the refusal.
  Peer listener([&](const PeerRequest&) { return PeerAnswer{200, huge}; });
  const auto port = static_cast<std::uint16_t>(std::stoi(listener.url().substr(listener.url().rfind(':') + 1)));
  BridgeContext context = bridge_towards(dir.path(), port);
  EXPECT_EQ(bridge_failure(context), "Could not reach Tessaron Slides (the answer was larger than 64 MiB). Open the app and try again.");
}

}  // namespace
