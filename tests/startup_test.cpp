/*
 * Checks what the program takes from its surroundings at startup: command-line files and switches,
 * environment variables, the bridge's settings file and standard input. Helpers give a test its
 * own folder or variable and restore the environment afterwards. Most tests call one function
 * directly on a table of inputs, while the fixture starts a host with two files and asks it
 * through commands. The bridge runs in a forked child, because it needs standard streams and an
 * environment of its own.
 */
#include <sys/wait.h>
#include <unistd.h>

#include "test_support.h"

#include "lib/app_state.h"
#include "lib/mode.h"
#include "mcp/mcp_shared.h"
#include "mcp/stdio_bridge.h"
#include "remote/service_address.h"
#include "remote/service_client.h"

namespace tessaron::testing {
namespace {

// Restores an environment variable when the test ends.
class EnvVar {
 public:
  EnvVar(const char* name, const char* value) : name_(name) {
    // The old value is copied because the pointer from getenv may no longer be valid once setenv
    // runs. A variable that was not set leaves the copy empty, and the destructor then unsets it.
    // The name is kept as a pointer, so it must outlive the object; callers pass literals.
    if (const char* old = std::getenv(name)) old_ = old;
    value ? ::setenv(name, value, 1) : ::unsetenv(name);
  }
  ~EnvVar() { old_ ? ::setenv(name_, old_->c_str(), 1) : ::unsetenv(name_); }

 private:
  const char* name_;
  std::optional<std::string> old_;
};

TEST(StartupFiles, CollectsUpToEightExistingPresentations) {
  TempDir dir;
  auto make = [&](const std::string& name) {
    write_file(dir / name, "x");
    return (dir / name).string();
  };
  const auto upper = make("A.PPTX");
  const auto text = make("notes.txt");
  const auto old_format = make("old.ppt");
  const auto show = make("show.ppsx");
  fs::create_directory(dir / "folder.pptx");
  // Just the first and last files qualify. Between them are a switch, two wrong extensions, a
  // missing file, a folder with a matching name, and an existing path that a leading hyphen turns
  // into a switch. Extensions match in any letter case.
  const std::vector<std::string> argv = {"prog", upper, "--flag", text, (dir / "missing.pptx").string(), old_format,
                                         (dir / "folder.pptx").string(), "-" + upper, show};
  EXPECT_EQ(collect_startup_files(argv), (std::vector<std::string>{upper, show}));

  std::vector<std::string> nine = {"prog"};
  for (int i = 0; i < 9; ++i) nine.push_back(make("d" + std::to_string(i) + ".pptx"));
  const auto kept = collect_startup_files(nine);
  // Elements 1 to 8 are d0 to d7. The ninth file, d8, is dropped, and the order given is kept.
  EXPECT_EQ(kept, std::vector<std::string>(nine.begin() + 1, nine.begin() + 9));
  // The program path is never taken.
  EXPECT_TRUE(collect_startup_files({upper}).empty());
}

class StartupCommandTest : public HostTest {
 protected:
  void SetUp() override {
    // The files must exist before the host starts, since missing paths are left out when startup
    // files are collected.
    write_file(appdata_ / "one.pptx", "x");
    write_file(appdata_ / "two.potx", "x");
    start_host({"prog", (appdata_ / "one.pptx").string(), (appdata_ / "two.potx").string()});
  }
};

TEST_F(StartupCommandTest, StartupFilesAreHandedOutOnce) {
  EXPECT_EQ(ok_json("startup_files"),
            (nlohmann::json{(appdata_ / "one.pptx").string(), (appdata_ / "two.potx").string()}));
  // The first request took the list, so a second one gets an empty array and the same files are
  // not opened twice.
  EXPECT_EQ(ok_json("startup_files"), nlohmann::json::array());
}

TEST_F(StartupCommandTest, ProviderCancelWithNothingPendingAnswersNull) {
  EXPECT_EQ(ok_json("auth_provider_cancel"), nullptr);
}

TEST(ProviderCancel, FiresThePendingSignalOnceAndEmptiesTheSlot) {
  auto client = build_service_client(make_secret_service_store(kDefaultServiceUrl));
  ASSERT_TRUE(client.ok());
  int fired = 0;
  auto signal = std::make_shared<CancelSignal>();
  signal->on_fire([&] { ++fired; });
  // What lock() returns is released when this statement ends, before the cancel calls below need
  // the same slot.
  if (auto slot = client.value()->pending_sign_in.lock()) **slot = signal;
  cancel_pending_sign_in(*client.value());
  // The first call emptied the slot, so this one finds nothing to fire and the count stays at 1.
  cancel_pending_sign_in(*client.value());
  EXPECT_EQ(fired, 1);
  EXPECT_TRUE(signal->fired());
  signal->fire();  // the sign-in already ended: no effect
  EXPECT_EQ(fired, 1);
}

TEST(ServiceClient, BaseUrlFromTheEnvironmentLosesTrailingSlashes) {
  {
    EnvVar url("TESSARON_API_URL", "http://127.0.0.1:9/api///");
    EXPECT_EQ(service_base_url(), "http://127.0.0.1:9/api");
  }
  {
    // A lone 0xFF byte is not valid UTF-8, so the value is ignored as if the variable were not
    // set.
    EnvVar url("TESSARON_API_URL", "\xFF");
    EXPECT_EQ(service_base_url(), kDefaultServiceUrl);
  }
  {
    EnvVar url("TESSARON_API_URL", nullptr);
    EXPECT_EQ(service_base_url(), kDefaultServiceUrl);
  }
}

TEST(DataFolder, ResolvesFromTheEnvironment) {
  EnvVar appdata("APPDATA", "/roaming");
  EXPECT_EQ(resolve_data_dir(), fs::path("/roaming/kr.tessaron.slides"));
  {
    // A relative APPDATA is taken from the current folder. The end of the block puts the absolute
    // value back.
    EnvVar relative("APPDATA", "rel");
    EXPECT_EQ(resolve_data_dir(), fs::current_path() / "rel" / "kr.tessaron.slides");
  }
  EnvVar no_appdata("APPDATA", nullptr);
  {
    EnvVar xdg("XDG_CONFIG_HOME", "/xdg");
    EXPECT_EQ(resolve_data_dir(), fs::path("/xdg/kr.tessaron.slides"));
  }
  // Unlike a relative APPDATA, a relative XDG_CONFIG_HOME is passed over, and the folder comes
  // from HOME instead.
  EnvVar relative_xdg("XDG_CONFIG_HOME", "relative");
  EnvVar home("HOME", "/home/someone");
  EXPECT_EQ(resolve_data_dir(), fs::path("/home/someone/.config/kr.tessaron.slides"));
}

// Runs the bridge in a child with the given standard input; returns its exit code and stderr.
std::pair<int, std::string> run_bridge(const std::string& input, std::optional<std::string> appdata) {
  int in_pipe[2], err_pipe[2];
  EXPECT_EQ(::pipe(in_pipe), 0);
  EXPECT_EQ(::pipe(err_pipe), 0);
  const pid_t pid = ::fork();
  // The child leaves through _exit, so exit handlers and buffered output copied from the test
  // runner do not run a second time.
  if (pid == 0) {
    ::dup2(in_pipe[0], STDIN_FILENO);
    ::dup2(err_pipe[1], STDERR_FILENO);
    ::close(in_pipe[1]);
    ::close(err_pipe[0]);
    if (appdata) {
      ::setenv("APPDATA", appdata->c_str(), 1);
    } else {
      // No folder can be resolved at all.
      ::unsetenv("APPDATA");
      ::unsetenv("XDG_CONFIG_HOME");
      ::unsetenv("HOME");
    }
    ::_exit(run_stdio_bridge());
  }
  ::close(in_pipe[0]);
  ::close(err_pipe[1]);
  if (!input.empty()) {
    // The parent has already closed its copies of the child's pipe ends. Input larger than the
    // pipe's buffer makes this write block until the child reads, so the 200,000-byte case needs a
    // bridge that keeps reading.
    EXPECT_EQ(::write(in_pipe[1], input.data(), input.size()), static_cast<ssize_t>(input.size()));
  }
  ::close(in_pipe[1]);
  std::string err;
  char buffer[512];
  // Reads until the child's error stream closes. Waiting for the child first could hang both sides
  // if it filled the pipe.
  for (ssize_t n; (n = ::read(err_pipe[0], buffer, sizeof buffer)) > 0;) err.append(buffer, static_cast<size_t>(n));
  ::close(err_pipe[0]);
  int status = 0;
  ::waitpid(pid, &status, 0);
  // A child ended by a signal has no exit code and is reported as -1.
  return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, err};
}

TEST(StdioBridge, ExitsZeroAtTheEndOfInput) {
  TempDir dir;
  EXPECT_EQ(run_bridge("", dir.path().string()).first, 0);
  // Unclosed braces without a line break: the input ends in the middle of a message, which still
  // counts as a normal end.
  EXPECT_EQ(run_bridge(std::string(200000, '{'), dir.path().string()).first, 0);
}

TEST(McpConfig, ReadsOnlyWellFormedFiles) {
  // Two shapes are accepted: an object, where unknown keys are ignored, and an array of exactly
  // three values. Refused are a repeated key, ports that are negative, fractional or above 65,535,
  // a wrong type, a missing token, a leading byte order mark and anything but white space after
  // the value.
  const std::vector<std::pair<std::string, bool>> cases = {
      {R"({"enabled": true, "port": 47815, "token": "abc", "extra": [1, {"x": 2}]})", true},
      {R"([true, 47815, "tok"])", true},
      {" \n{\"enabled\": false, \"port\": 0, \"token\": \"\"}\r\n", true},
      {R"({"enabled": true, "port": 1, "port": 2, "token": "a"})", false},
      {R"({"enabled": true, "port": 70000, "token": "a"})", false},
      {R"({"enabled": true, "port": -1, "token": "a"})", false},
      {R"({"enabled": true, "port": 47815.5, "token": "a"})", false},
      {R"({"enabled": "true", "port": 1, "token": "a"})", false},
      {R"({"enabled": true, "port": 1})", false},
      {R"([true, 47815, "tok", 4])", false},
      {"\xEF\xBB\xBF{\"enabled\": true, \"port\": 1, \"token\": \"a\"}", false},
      {R"({"enabled": true, "port": 1, "token": "a"} {})", false},
  };
  for (const auto& [text, valid] : cases) {
    TempDir dir;
    write_file(dir / "mcp.json", text);
    EXPECT_EQ(load_mcp_config(dir.path()).has_value(), valid) << text;
  }
  TempDir empty;
  EXPECT_FALSE(load_mcp_config(empty.path()));
}

TEST(McpShared, RepliesReachTheirCallAndReadinessWakesWaiters) {
  TempDir dir;
  auto shared = new_mcp_shared(dir.path());
  std::optional<ToolAnswer> got;
  const auto first = shared->register_call([&](ToolAnswer a) { got = std::move(a); });
  const auto second = shared->register_call([](ToolAnswer) {});
  EXPECT_EQ(first, 1u);
  EXPECT_EQ(second, 2u);
  EXPECT_TRUE(shared->deliver(first, ToolAnswer{true, "done"}));
  ASSERT_TRUE(got);
  EXPECT_EQ(got->text, "done");
  // A reply uses up its call, so a second one for the same number is refused and the first answer
  // stands.
  EXPECT_FALSE(shared->deliver(first, ToolAnswer{false, "again"}));

  // The thread may start waiting before or after readiness is marked; it has to return true either
  // way.
  std::thread waiter([&] { EXPECT_TRUE(shared->wait_ready(std::chrono::seconds(30))); });
  shared->mark_ready();
  waiter.join();
  EXPECT_TRUE(shared->ready());

  auto app = std::make_shared<RecordingApp>();
  start_mcp_if_enabled(shared, app);
  // A second start with another app must not replace the first.
  start_mcp_if_enabled(shared, std::make_shared<RecordingApp>());
  EXPECT_EQ(shared->app_handle(), app);
}


TEST(ModeChoice, OnlyAnExactSwitchAfterTheProgramPathSelectsTheBridge) {
  // The switch may stand anywhere after the program path but must match exactly, including case. A
  // program path that itself reads --mcp does not count, and an empty list is allowed.
  const std::vector<std::pair<std::vector<std::string>, RunMode>> cases = {
      {{"prog"}, RunMode::Window},
      {{"prog", "/decks/a.pptx", "--mcp"}, RunMode::Bridge},
      {{"prog", "--mcp", "/decks/a.pptx"}, RunMode::Bridge},
      {{"prog", "--MCP"}, RunMode::Window},
      {{"prog", "--mcp=1"}, RunMode::Window},
      {{"prog", " --mcp"}, RunMode::Window},
      {{"prog", "-mcp"}, RunMode::Window},
      {{"--mcp"}, RunMode::Window},
      {{}, RunMode::Window},
  };
  for (const auto& [argv, mode] : cases) {
    EXPECT_EQ(choose_mode(argv), mode) << (argv.size() > 1 ? argv[1] : "(none)");
  }
}

}  // namespace
}  // namespace tessaron::testing
