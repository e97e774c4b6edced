// Shared fixtures: a fresh data folder per test and a synchronous way to call the host.
#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <future>
#include <memory>
#include <string>
#include <vector>

#include "lib/command_call.h"
#include "lib/host.h"

namespace tessaron::testing {

namespace fs = std::filesystem;

// A private temporary folder, removed at the end of the test.
class TempDir {
 public:
  // mkdtemp replaces the six X characters in place, hence the writable string, and creates the
  // folder with mode 0700.
  TempDir() {
    std::string pattern = (fs::temp_directory_path() / "tessaron-test-XXXXXX").string();
    path_ = ::mkdtemp(pattern.data());
  }
  // A test may have taken away its own rights to the folder, so they are added back before
  // removal. Errors go to an error code because a destructor must not throw.
  ~TempDir() {
    std::error_code ignored;
    fs::permissions(path_, fs::perms::owner_all, fs::perm_options::add, ignored);
    fs::remove_all(path_, ignored);
  }
  const fs::path& path() const { return path_; }
  fs::path operator/(const std::string& name) const { return path_ / name; }

 private:
  fs::path path_;
};

// Replaces an existing file. The stream closes on return, so the bytes can be read right after the
// call.
inline void write_file(const fs::path& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary);
  out << bytes;
}

// A missing file reads as an empty string.
inline std::string read_file(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

inline Bytes to_bytes(const std::string& text) { return Bytes(text.begin(), text.end()); }

// Stands in for the application: events are kept in order, and exit only notes the code, so the
// test process lives on.
class RecordingApp : public AppHandle {
 public:
  void emit(const std::string& event, const nlohmann::json& payload) override {
    events.emplace_back(event, payload);
  }
  void exit(int code) override { exit_code = code; }
  std::vector<std::pair<std::string, nlohmann::json>> events;
  std::optional<int> exit_code;
};

// A Host on a fresh APPDATA folder.
class HostTest : public ::testing::Test {
 protected:
  void SetUp() override { start_host({"tessaron-slides"}); }
  // The host goes first, while its folder and the variable still exist.
  void TearDown() override {
    host_.reset();
    ::unsetenv("APPDATA");
  }

  // Can be called again in a test to act out a restart: the old host is gone before a new one
  // opens the same folder. APPDATA has to be set before setup runs.
  void start_host(std::vector<std::string> args) {
    host_.reset();
    ::setenv("APPDATA", appdata_.path().c_str(), 1);
    auto made = Host::setup(app_, std::move(args));
    ASSERT_TRUE(std::holds_alternative<std::unique_ptr<Host>>(made)) << std::get<std::string>(made);
    host_ = std::move(std::get<std::unique_ptr<Host>>(made));
  }

  fs::path data_dir() const { return appdata_.path() / "kr.tessaron.slides"; }

  // Dispatches one call and waits for its answer; nullopt when the name is not a host command.
  std::optional<Reply> call(const std::string& name, CallBody body = nlohmann::json::object(), Headers headers = {}) {
    // The reply callback shares ownership of the promise, so an answer that arrives after the wait
    // below has given up still finds it alive.
    auto promise = std::make_shared<std::promise<Reply>>();
    auto future = promise->get_future();
    auto command = std::make_shared<CommandCall>(
        CommandCall{name, std::move(body), std::move(headers), [promise](Reply reply) { promise->set_value(std::move(reply)); }});
    if (!host_->dispatch(command)) return std::nullopt;
    if (future.wait_for(std::chrono::seconds(30)) != std::future_status::ready) {
      ADD_FAILURE() << name << " was never answered";
      return std::nullopt;
    }
    return future.get();
  }

  // A wrong kind of reply fails the test here. An unknown command only yields the "<no reply>"
  // text, which the caller's own comparison has to catch.
  nlohmann::json ok_json(const std::string& name, CallBody body = nlohmann::json::object(), Headers headers = {}) {
    auto reply = call(name, std::move(body), std::move(headers));
    if (!reply) return nlohmann::json("<no reply>");
    if (auto* json = std::get_if<JsonReply>(&*reply)) return json->value;
    ADD_FAILURE() << name << " did not answer JSON: " << describe(*reply);
    return nlohmann::json("<not json>");
  }

  CommandError error_of(const std::string& name, CallBody body = nlohmann::json::object(), Headers headers = {}) {
    auto reply = call(name, std::move(body), std::move(headers));
    if (reply) {
      if (auto* error = std::get_if<ErrorReply>(&*reply)) return error->error;
      ADD_FAILURE() << name << " did not fail: " << describe(*reply);
    }
    return CommandError{"<none>", std::nullopt, std::nullopt, std::nullopt};
  }

  std::string rejection_of(const std::string& name, CallBody body = nlohmann::json::object()) {
    auto reply = call(name, std::move(body));
    if (reply) {
      if (auto* reject = std::get_if<RejectReply>(&*reply)) return reject->text;
      ADD_FAILURE() << name << " was not rejected: " << describe(*reply);
    }
    return "<none>";
  }

  // The last line assumes a RejectReply and throws for other kinds, so a new kind of reply needs
  // its own branch above it.
  static std::string describe(const Reply& reply) {
    if (auto* json = std::get_if<JsonReply>(&reply)) return "json " + json->value.dump();
    if (auto* bytes = std::get_if<BytesReply>(&reply)) return std::to_string(bytes->bytes.size()) + " bytes";
    if (auto* error = std::get_if<ErrorReply>(&reply)) return "error " + command_error_to_json(error->error).dump();
    return "rejection " + std::get<RejectReply>(reply).text;
  }

  // Members are destroyed in reverse order, so the host ends before the application and the folder
  // it uses.
  TempDir appdata_;
  std::shared_ptr<RecordingApp> app_ = std::make_shared<RecordingApp>();
  std::unique_ptr<Host> host_;
};

// Starting from an object makes an empty list give {} and not null. With a repeated key the later
// value wins. Example: args({{"path", "/a"}}) gives {"path":"/a"}.
inline nlohmann::json args(std::initializer_list<std::pair<const std::string, nlohmann::json>> items) {
  nlohmann::json out = nlohmann::json::object();
  for (const auto& [key, value] : items) out[key] = value;
  return out;
}

}  // namespace tessaron::testing
