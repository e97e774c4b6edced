/*
 * Checks how the connection settings in mcp.json are read and written, and how the switch starts
 * and stops the local endpoint from them. The plain tests put a file in a temporary folder and
 * read it back through load_mcp_config, or check key generation and strength. The McpSwitchTest
 * cases share one state object per test and drive it through mcp_set_enabled, mcp_reset_token and
 * start_mcp_server. They then compare the returned status, the file on disk and the answer to a
 * real HTTP call. Status and file can differ: while the endpoint is off the status token is null,
 * yet the file still holds a key.
 */
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

#include <functional>
#include <regex>
#include <set>

#include "mcp/mcp_config.h"
#include "mcp/mcp_control.h"
#include "mcp/mcp_server.h"
#include "mcp/mcp_status.h"
#include "mcp_test_support.h"
#include "test_support.h"

using namespace tessaron;
using namespace tessaron::testing;

namespace {

// Long enough to pass is_strong_token, so a test that finds another key afterwards knows it was
// replaced for a reason other than weakness.
const std::string kKey(64, 'a');

// The token is pasted in without escaping, so it must hold no quote or backslash.
std::string config_file(bool enabled, int port, const std::string& token) {
  return "{\"enabled\": " + std::string(enabled ? "true" : "false") + ", \"port\": " + std::to_string(port) +
         ", \"token\": \"" + token + "\"}";
}

}  // namespace

TEST(McpConfigReading, TableOfFiles) {
  struct Case {
    std::string text;
    bool valid;
  };
  // Rows come in near pairs that fix one rule each. Port 65535 passes and 65536 does not; 1e3
  // fails although it equals 1000. A repeated "enabled" is refused, while a repeated "port" inside
  // the unknown field "x" is not. The array form is positional: enabled, port, token, with the
  // same types as the object form.
  const std::vector<Case> cases = {
      {R"({"enabled": true, "port": 47815, "token": "k", "x": {"port": 1, "port": 2}})", true},
      {"\t{\"token\": \"k\", \"port\": 65535, \"enabled\": false}\n\n", true},
      {R"([false, 0, ""])", true},
      {R"({"enabled": true, "port": 65536, "token": "k"})", false},
      {R"({"enabled": true, "port": 1e3, "token": "k"})", false},
      {R"({"enabled": true, "port": "47815", "token": "k"})", false},
      {R"({"enabled": 1, "port": 47815, "token": "k"})", false},
      {R"({"enabled": true, "port": 47815, "token": 5})", false},
      {R"({"enabled": true, "enabled": true, "port": 47815, "token": "k"})", false},
      {R"({"enabled": true, "port": 47815, "token": "k"}x)", false},
      {R"([true, 47815])", false},
      {R"([true, "47815", "k"])", false},
      {R"("text")", false},
      {"", false},
      {"\xEF\xBB\xBF[true, 47815, \"k\"]", false},
  };
  for (const auto& c : cases) {
    TempDir dir;
    write_file(dir / "mcp.json", c.text);
    EXPECT_EQ(load_mcp_config(dir.path()).has_value(), c.valid) << c.text;
  }
  TempDir dir;
  // The table checks only acceptance, so this reads the values back and shows that each array
  // position lands in its own field.
  write_file(dir / "mcp.json", R"([true, 4242, "tok"])");
  const auto read = load_mcp_config(dir.path());
  ASSERT_TRUE(read);
  EXPECT_TRUE(read->enabled);
  EXPECT_EQ(read->port, 4242);
  EXPECT_EQ(read->token, "tok");
}

TEST(McpConfigWriting, FiveLinesOwnerOnlyAndReadBack) {
  TempDir dir;
  // The quote in the token forces escaping on write and unescaping on read; a plain token would
  // pass even if both were left out.
  const McpConfig config{true, 47815, "ab\"c"};
  ASSERT_TRUE(save_mcp_config(dir.path(), config));
  EXPECT_EQ(read_file(dir / "mcp.json"), "{\n  \"enabled\": true,\n  \"port\": 47815,\n  \"token\": \"ab\\\"c\"\n}");
  struct stat st {};
  ASSERT_EQ(::stat((dir / "mcp.json").c_str(), &st), 0);
  // The mask drops the file type bits from st_mode, leaving the permissions: read and write for
  // the owner, nothing for group or others.
  EXPECT_EQ(st.st_mode & 0777, 0600u);
  const auto back = load_mcp_config(dir.path());
  ASSERT_TRUE(back);
  EXPECT_EQ(back->token, "ab\"c");
  // Only the file itself is left: the temporary copy was renamed over it.
  EXPECT_EQ(std::distance(fs::directory_iterator(dir.path()), fs::directory_iterator()), 1);

  TempDir missing;
  // A missing folder is reported as false; the save is not expected to create it.
  EXPECT_FALSE(save_mcp_config(missing / "no-such-folder", config));
}

TEST(McpKeys, HexTokenAndNewKeys) {
  // 0x00 and 0x0f need their leading zero: without padding the text would be shorter and two
  // different inputs could give the same token.
  const std::uint8_t bytes[] = {0x00, 0x0f, 0xa0, 0xff};
  EXPECT_EQ(hex_token(bytes), "000fa0ff");
  EXPECT_EQ(hex_token({}), "");
  std::set<std::string> keys;
  for (int i = 0; i < 20; ++i) {
    const auto key = new_mcp_token();
    EXPECT_TRUE(std::regex_match(key, std::regex("[0-9a-f]{64}"))) << key;
    keys.insert(key);
  }
  // The set drops repeats, so 20 entries mean that all 20 keys differ.
  EXPECT_EQ(keys.size(), 20u);
  // The limit lies between 31 and 32 characters. Length alone is not enough: 31 letters and a
  // space also make 32, and that token is refused.
  for (const auto& [token, strong] : std::vector<std::pair<std::string, bool>>{
           {"", false}, {"secret", false}, {std::string(31, 'x'), false}, {std::string(32, 'x'), true},
           {std::string(31, 'x') + " ", false}, {new_mcp_token(), true}}) {
    EXPECT_EQ(is_strong_token(token), strong) << token;
  }
}

// Gives each test its own folder and state. dir_ has to stay declared before shared_, whose
// initializer uses its path; the reverse order of destruction also keeps the folder until the
// state is released. TearDown runs for tests that started no server too, so stop_mcp_server has to
// accept that.
class McpSwitchTest : public ::testing::Test {
 protected:
  TempDir dir_;
  std::shared_ptr<McpShared> shared_ = new_mcp_shared(dir_.path());
  void TearDown() override { stop_mcp_server(*shared_); }
  HttpAnswer initialize(std::uint16_t port, const std::string& key) {
    return http_call("POST", "http://127.0.0.1:" + std::to_string(port) + "/mcp",
                     {"Authorization: Bearer " + key, "Content-Type: application/json"},
                     R"({"jsonrpc":"2.0","id":1,"method":"initialize"})");
  }
};

TEST_F(McpSwitchTest, OffOnAFreshInstallMakesAKeyAndStartsNothing) {
  auto status = mcp_set_enabled(shared_, false);
  ASSERT_TRUE(status);
  EXPECT_EQ(status.value()["enabled"], false);
  EXPECT_EQ(status.value()["running"], false);
  // The key exists in the file by now, but the status withholds it while the endpoint is off.
  EXPECT_TRUE(status.value()["token"].is_null());
  const auto saved = load_mcp_config(dir_.path());
  ASSERT_TRUE(saved);
  EXPECT_EQ(saved->port, 47815);
  EXPECT_EQ(saved->token.size(), 64u);
}

TEST_F(McpSwitchTest, OnServesWithTheKeyOffAndOnKeepsItAndRestartKeepsThePort) {
  // Port 0 lets the system pick a free one, so the test depends on no fixed port. The number that
  // was bound must then replace the 0 in the file, or the next start would land elsewhere.
  write_file(dir_ / "mcp.json", config_file(false, 0, kKey));
  auto on = mcp_set_enabled(shared_, true);
  ASSERT_TRUE(on) << on.error().message;
  const int port = on.value()["port"];
  EXPECT_NE(port, 0);
  EXPECT_EQ(on.value()["url"], "http://127.0.0.1:" + std::to_string(port) + "/mcp");
  EXPECT_EQ(on.value()["token"], kKey);
  EXPECT_EQ(on.value()["newAddressAndKey"], false) << "port 0 is no port someone else held";
  EXPECT_EQ(load_mcp_config(dir_.path())->port, port) << "the bound port is saved";
  EXPECT_EQ(initialize(port, kKey).status, 200);

  ASSERT_TRUE(mcp_set_enabled(shared_, false));
  // A non-empty error means that no HTTP answer came at all, unlike a 401, which would show a
  // listener still running.
  EXPECT_NE(initialize(port, kKey).error, "") << "the listener is closed";
  auto again = mcp_set_enabled(shared_, true);
  ASSERT_TRUE(again);
  EXPECT_EQ(again.value()["port"], port) << "a restart takes the same port back";
  EXPECT_EQ(again.value()["token"], kKey);

  // A new key restarts the endpoint on the same port: the old key stops working at once.
  auto reset = mcp_reset_token(shared_);
  ASSERT_TRUE(reset);
  const std::string fresh = reset.value()["token"];
  EXPECT_NE(fresh, kKey);
  EXPECT_EQ(reset.value()["port"], port);
  EXPECT_EQ(initialize(port, kKey).status, 401);
  EXPECT_EQ(initialize(port, fresh).status, 200);
}

TEST_F(McpSwitchTest, ShortHandWrittenKeysAreReplaced) {
  write_file(dir_ / "mcp.json", config_file(true, 0, "letmein"));
  auto on = mcp_set_enabled(shared_, true);
  ASSERT_TRUE(on);
  const std::string key = on.value()["token"];
  EXPECT_EQ(key.size(), 64u);
  EXPECT_EQ(initialize(on.value()["port"], "letmein").status, 401);

  // The start at setup refuses the short key as well.
  stop_mcp_server(*shared_);
  write_file(dir_ / "mcp.json", config_file(true, 0, ""));
  {
    // start_mcp_server is called with the config lock held by the caller, while mcp_set_enabled is
    // called without it. The braces release the lock before the checks below.
    std::lock_guard<std::mutex> lock(mcp_config_lock());
    ASSERT_TRUE(start_mcp_server(shared_));
  }
  EXPECT_EQ(load_mcp_config(dir_.path())->token.size(), 64u);
  EXPECT_EQ(initialize(*shared_->running_port(), "").status, 401);
}

TEST_F(McpSwitchTest, ATakenPortMovesTheEndpointWithANewKeyAndThePanelIsTold) {
  // Another program holds the saved port: the key may have been sent to it while the editor was closed.
  const int squatter = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  // sin_port stays 0, so bind picks a free port and getsockname then fills in which one. It comes
  // back in network byte order, hence the ntohs.
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t length = sizeof address;
  ASSERT_EQ(::bind(squatter, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
  ASSERT_EQ(::listen(squatter, 4), 0);
  ::getsockname(squatter, reinterpret_cast<sockaddr*>(&address), &length);
  const std::uint16_t busy = ntohs(address.sin_port);

  struct Start {
    const char* how;
    std::function<void()> run;
  };
  // Both ways of starting must react alike to a taken port. An ASSERT inside these lambdas leaves
  // only the lambda, so the checks in the loop still run after a failed start.
  const Start starts[] = {
      {"start at setup", [&] {
         std::lock_guard<std::mutex> lock(mcp_config_lock());
         ASSERT_TRUE(start_mcp_server(shared_));
       }},
      {"switched on", [&] { ASSERT_TRUE(mcp_set_enabled(shared_, true)); }},
  };
  for (const auto& start : starts) {
    SCOPED_TRACE(start.how);
    // The second round would otherwise meet the server left running by the first and not go
    // through a start on the busy port.
    stop_mcp_server(*shared_);
    write_file(dir_ / "mcp.json", config_file(true, busy, kKey));
    start.run();
    const auto status = mcp_status_of(*shared_);
    const int port = status["port"];
    const std::string key = status["token"];
    EXPECT_NE(port, busy);
    EXPECT_NE(key, kKey);
    EXPECT_TRUE(is_strong_token(key));
    EXPECT_EQ(status["newAddressAndKey"], true);
    const auto saved = load_mcp_config(dir_.path());
    EXPECT_EQ(saved->port, port);
    EXPECT_EQ(saved->token, key);
    EXPECT_EQ(initialize(port, kKey).status, 401);
    EXPECT_EQ(initialize(port, key).status, 200);
  }

  // Off and on again: the saved port is free, so it is bound again with the same key, and the
  // notice is gone.
  const auto moved = load_mcp_config(dir_.path()).value();
  // The first listener still holds its port, but the file now names the new one, which stopping
  // the server frees.
  ASSERT_TRUE(mcp_set_enabled(shared_, false));
  auto again = mcp_set_enabled(shared_, true);
  ASSERT_TRUE(again);
  EXPECT_EQ(again.value()["port"], moved.port);
  EXPECT_EQ(again.value()["token"], moved.token);
  EXPECT_EQ(again.value()["newAddressAndKey"], false);
  ::close(squatter);
}

TEST_F(McpSwitchTest, ResetWithoutFileOrWhileOff) {
  auto refused = mcp_reset_token(shared_);
  ASSERT_FALSE(refused);
  EXPECT_EQ(refused.error().code, "MCP_OFF");
  EXPECT_EQ(refused.error().status, 409);
  EXPECT_EQ(refused.error().message, "AI app connection is off");

  // With a file present a reset works even while off: the new key goes to disk, nothing is
  // started, and the status still shows no token.
  write_file(dir_ / "mcp.json", config_file(false, 47815, kKey));
  auto reset = mcp_reset_token(shared_);
  ASSERT_TRUE(reset);
  EXPECT_TRUE(reset.value()["token"].is_null());
  EXPECT_FALSE(reset.value()["running"]);
  EXPECT_NE(load_mcp_config(dir_.path())->token, kKey);
}
