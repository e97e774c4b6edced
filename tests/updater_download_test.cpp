// The updater against a manifest and installer server on 127.0.0.1: fetch, download, verification.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <cstdlib>
#include <fstream>
#include <mutex>
#include <openssl/evp.h>

#include "lib/detached_process.h"
#include "test_support.h"
#include "updater/download_update.h"
#include "updater/update_commands.h"
#include "remote_peer.h"

namespace tessaron {
namespace {

using testing::Peer;
using testing::PeerConnection;
using testing::PeerRequest;
using testing::TempDir;
namespace fs = std::filesystem;

// 64 digest bytes become 88 base64 characters, since 64 / 3 rounds up to 22 groups of 4.
// EVP_EncodeBlock also writes a closing NUL, hence the room for 89, and returns the length without
// it, to which the text is then cut.
std::string base64_sha512(std::string_view data) {
  unsigned char digest[64];
  unsigned int length = 0;
  EVP_Digest(data.data(), data.size(), digest, &length, EVP_sha512(), nullptr);
  std::string text(89, '\0');
  text.resize(std::size_t(EVP_EncodeBlock(reinterpret_cast<unsigned char*>(text.data()), digest, 64)));
  return text;
}

// The same size gives the same bytes on each run. The i / 7 term keeps the pattern from repeating
// every 256 bytes. Example: byte 7 is (917 + 1) & 0xff = 150.
std::string sample_bytes(std::size_t size) {
  std::string bytes(size, '\0');
  for (std::size_t i = 0; i < size; ++i) bytes[i] = char((i * 131 + i / 7) & 0xff);
  return bytes;
}

// Size and digest both come from body, so the manifest matches exactly these bytes. A test that
// wants a mismatch serves something else or changes a field afterwards.
Manifest manifest_for(const std::string& url, std::string_view body) {
  return Manifest{"9.0.0", url, base64_sha512(body), body.size(), std::nullopt};
}

// Throws if the folder does not exist, so a count of 0 also shows that the folder is there.
std::size_t entries_in(const fs::path& folder) {
  std::size_t count = 0;
  for ([[maybe_unused]] const auto& entry : fs::directory_iterator(folder)) ++count;
  return count;
}

// Collects progress events. The sink keeps a pointer to this object, which must therefore outlive
// the download. The lock guards the list while events arrive; the tests read it after
// download_update has returned.
struct Progress {
  std::mutex mutex;
  std::vector<std::pair<std::uint64_t, std::uint64_t>> events;
  ProgressSink sink() {
    return [this](std::uint64_t received, std::uint64_t total) {
      std::lock_guard lock(mutex);
      events.emplace_back(received, total);
    };
  }
};

class UpdaterDownload : public ::testing::Test {
 protected:
  // The folder does not exist in a fresh home_, so the download has to create it with its parents.
  // The short stall time-out keeps the case with a silent server quick.
  DownloadOptions options(Progress* progress = nullptr) {
    DownloadOptions o;
    o.folder = home_ / "cache" / "updates";
    if (progress) o.progress = progress->sink();
    o.stall_timeout = std::chrono::milliseconds(1500);
    return o;
  }
  TempDir home_;
};

TEST_F(UpdaterDownload, ReportsEveryQuarterMebibyteAndTheEnd) {
  const std::string body = sample_bytes(1'000'000);
  // Exactly 16 KiB pieces, as a network could deliver them.
  Progress exact;
  auto o = options(&exact);
  // Takes the place of the HTTP fetch, so the piece sizes are known. 1,000,000 bytes make 61 full
  // pieces and a last one of 576 bytes.
  o.fetch = [&](const std::string&, std::chrono::milliseconds, const BodySink& sink) -> Expected<long, HttpFailure> {
    for (std::size_t at = 0; at < body.size(); at += 16'384) {
      const auto piece = std::string_view(body).substr(at, 16'384);
      sink(std::span(reinterpret_cast<const std::uint8_t*>(piece.data()), piece.size()));
    }
    return 200L;
  };
  ASSERT_TRUE(download_update(manifest_for("https://h/setup.sh", body), o));
  // 16 pieces of 16,384 bytes make 262,144, so the first three events fall exactly on a step. A
  // fourth step would be at 1,048,576, past the end, so the last event comes from reaching the
  // full size.
  const std::vector<std::pair<std::uint64_t, std::uint64_t>> expected = {
      {262'144, 1'000'000}, {524'288, 1'000'000}, {786'432, 1'000'000}, {1'000'000, 1'000'000}};
  EXPECT_EQ(exact.events, expected);

  // Over real HTTP the pieces are the network's: still four events, each a quarter mebibyte apart.
  Peer server([&](const PeerRequest&, PeerConnection& c) { c.respond(200, "OK", body); });
  Progress real;
  auto path = download_update(manifest_for(server.url("/dl/setup.sh"), body), options(&real));
  ASSERT_TRUE(path);
  EXPECT_EQ(*path, home_ / "cache" / "updates" / "setup.sh");
  ASSERT_EQ(real.events.size(), 4u);
  std::uint64_t previous = 0;
  for (const auto& [received, total] : real.events) {
    EXPECT_EQ(total, 1'000'000u);
    // The last event marks the end and not a step, so it may follow the one before by as little as
    // one byte.
    EXPECT_GE(received - previous, received == 1'000'000 ? 1u : kProgressStep);
    previous = received;
  }
  EXPECT_EQ(real.events.back().first, 1'000'000u);
  struct stat info {};
  ASSERT_EQ(::stat(path->c_str(), &info), 0);
  // The owner must be able to execute the installer; group and others get no access to it or to
  // its folder.
  EXPECT_EQ(info.st_mode & 0777, 0700u);
  ASSERT_EQ(::stat(path->parent_path().c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 0777, 0700u);
}

TEST_F(UpdaterDownload, RefusesWhatDoesNotMatchTheManifest) {
  const std::string body = sample_bytes(70'000);
  struct Case {
    std::string served;
    std::string digest;
  };
  std::string hex_digest;
  {
    unsigned char digest[64];
    unsigned int length = 0;
    EVP_Digest(body.data(), body.size(), digest, &length, EVP_sha512(), nullptr);
    static const char* hex = "0123456789abcdef";
    // Two digits a byte, high half first: 0xa7 gives "a7".
    for (unsigned char b : digest) hex_digest += {hex[b >> 4], hex[b & 15]};
  }
  const std::string good = base64_sha512(body);
  // One byte short, one byte too long, the right digest in hexadecimal, and the right digest
  // without its closing "==". The last two show that the digest must be in padded base64 even when
  // the bytes themselves are right.
  const Case cases[] = {
      {body.substr(0, body.size() - 1), good},
      {body + "x", good},
      {body, hex_digest},
      {body, good.substr(0, good.find('='))},
  };
  for (const auto& c : cases) {
    Peer server([&](const PeerRequest&, PeerConnection& conn) { conn.respond(200, "OK", c.served); });
    Progress progress;
    // The manifest describes the full body, so what is served and the digest can be varied
    // separately.
    Manifest manifest = manifest_for(server.url("/setup.sh"), body);
    manifest.sha512 = c.digest;
    auto result = download_update(manifest, options(&progress));
    ASSERT_FALSE(result);
    EXPECT_EQ(result.error().code, "UPDATE_VERIFY_FAILED");
    EXPECT_EQ(result.error().message, "The downloaded file did not match the release");
    EXPECT_EQ(result.error().status, 502);
    EXPECT_EQ(entries_in(home_ / "cache" / "updates"), 0u);
    // Holds for the overlong body too: progress never goes past the size in the manifest.
    for (const auto& event : progress.events) EXPECT_LE(event.first, body.size());
    // A body that ends early must not have been reported as complete.
    if (c.served.size() < body.size()) {
      EXPECT_TRUE(progress.events.empty() || progress.events.back().first != body.size());
    }
  }
}

TEST_F(UpdaterDownload, FailsOnStatusStallOrRefusedAddress) {
  struct Case {
    std::string name;
    std::function<void(PeerConnection&)> serve;
    std::string code;
    std::string message_part;
  };
  // 204 counts as success for the status, so it fails only in verification, where no bytes stand
  // against the 100 expected. The stalled server sends three bytes and goes quiet, which the stall
  // time-out has to end; the broken-off one sends the same three and is finished.
  const Case cases[] = {
      {"404", [](PeerConnection& c) { c.respond(404, "Not Found", "gone"); }, "UPDATE_DOWNLOAD_FAILED", "404 Not Found"},
      {"500", [](PeerConnection& c) { c.respond(500, "Internal Server Error", ""); }, "UPDATE_DOWNLOAD_FAILED", "500 Internal Server Error"},
      {"204", [](PeerConnection& c) { c.send("HTTP/1.1 204 No Content\r\nConnection: close\r\n\r\n"); }, "UPDATE_VERIFY_FAILED", ""},
      {"stall", [](PeerConnection& c) { c.head(200, "OK", 100); c.send("abc"); c.pause(std::chrono::minutes(10)); },
       "UPDATE_DOWNLOAD_FAILED", ""},
      {"broken off", [](PeerConnection& c) { c.head(200, "OK", 100); c.send("abc"); }, "UPDATE_DOWNLOAD_FAILED", ""},
  };
  for (const auto& c : cases) {
    Peer server([&](const PeerRequest&, PeerConnection& conn) { c.serve(conn); });
    auto result = download_update(manifest_for(server.url("/setup.sh"), std::string(100, 'a')), options());
    ASSERT_FALSE(result) << c.name;
    EXPECT_EQ(result.error().code, c.code) << c.name;
    // An empty message_part is found in any text, so those cases check the code alone.
    EXPECT_NE(result.error().message.find(c.message_part), std::string::npos) << c.name << ": " << result.error().message;
    // No partial installer is left behind.
    EXPECT_EQ(entries_in(home_ / "cache" / "updates"), 0u) << c.name;
  }
  // Plain http to another host is refused before anything is sent.
  auto refused = download_update(manifest_for("http://example.com/setup.sh", "x"), options());
  ASSERT_FALSE(refused);
  EXPECT_EQ(refused.error().code, "UPDATE_DOWNLOAD_FAILED");
  // A name that cannot be a file leaves the folder alone.
  fs::create_directories(home_ / "cache" / "updates");
  std::ofstream(home_ / "cache" / "updates" / "old.sh") << "old";
  // The URL ends in a slash and so gives no file name. This has to be noticed before the folder is
  // emptied, or old.sh would be lost.
  auto bad = download_update(manifest_for("https://h/dl/", "x"), options());
  ASSERT_FALSE(bad);
  EXPECT_EQ(bad.error().message, "Bad update URL");
  EXPECT_TRUE(fs::exists(home_ / "cache" / "updates" / "old.sh"));
}

TEST_F(UpdaterDownload, ResetFollowsNoLink) {
  // Holds what the links point to. Its one file must survive, and nothing may be added beside it.
  TempDir elsewhere;
  std::ofstream(elsewhere / "keep.txt") << "keep";
  const std::string body = "installer";
  Peer server([&](const PeerRequest&, PeerConnection& c) { c.respond(200, "OK", body); });
  const fs::path updates = home_ / "cache" / "updates";

  // A link in the folder, and a link named like the installer: both removed as links.
  fs::create_directories(updates);
  fs::create_directory_symlink(elsewhere.path(), updates / "dir-link");
  fs::create_symlink(elsewhere / "keep.txt", updates / "setup.sh");
  ASSERT_TRUE(download_update(manifest_for(server.url("/setup.sh"), body), options()));
  // Had the download written through this link, it would have overwritten keep.txt and left the
  // link in place.
  EXPECT_FALSE(fs::is_symlink(updates / "setup.sh"));
  EXPECT_FALSE(fs::exists(updates / "dir-link"));

  // The folder itself replaced by a link: the link goes, a real folder comes.
  fs::remove_all(updates);
  // Now a download that went through the link would put setup.sh into the other folder.
  fs::create_directory_symlink(elsewhere.path(), updates);
  ASSERT_TRUE(download_update(manifest_for(server.url("/setup.sh"), body), options()));
  EXPECT_FALSE(fs::is_symlink(updates));
  EXPECT_TRUE(fs::is_directory(updates));
  EXPECT_TRUE(fs::exists(elsewhere / "keep.txt"));
  // One entry means the installer was not written here; a second would be setup.sh.
  EXPECT_EQ(entries_in(elsewhere.path()), 1u);
}

// The commands over the same server: the check, the busy flag, the install's start.
class UpdaterCommands : public UpdaterDownload {
 protected:
  // Counts only progress events, under a lock because a download may run on another thread. The
  // exit code stays empty until an exit is asked for, so a test can also check that none was.
  struct RecordingApp : AppHandle {
    std::mutex mutex;
    int emitted = 0;
    std::optional<int> exit_code;
    void emit(const std::string& event, const nlohmann::json&) override {
      std::lock_guard lock(mutex);
      if (event == "update-progress") ++emitted;
    }
    void exit(int code) override { exit_code = code; }
  };

  // A release whose manifest, served by the same server, points back at it.
  void serve_release(const std::string& version, const std::string& path, const std::string& installer) {
    // The manifest needs the server's URL, which is known only once the server runs. The handler
    // therefore shares this text, which is filled in before the address is published through the
    // environment variable, and so before a request can come.
    auto text = std::make_shared<std::string>();
    server_ = std::make_unique<Peer>([this, text, installer](const PeerRequest& r, PeerConnection& c) {
      if (r.target == "/latest.json") return c.respond(200, "OK", *text);
      // Manifest requests return above, so this counts only the other requests, which are those
      // for the installer.
      ++installer_requests_;
      // Held until the test lets it go.
      while (r.target == "/slow/setup.sh" && !release_slow_ && !c.stopping()) c.pause(std::chrono::milliseconds(20));
      c.respond(200, "OK", installer);
    });
    *text = nlohmann::json{{"version", version}, {"url", server_->url(path)}, {"sha512", base64_sha512(installer)},
                           {"size", installer.size()}}.dump();
    ::setenv("SLIDES_UPDATE_MANIFEST_URL", server_->url("/latest.json").c_str(), 1);
  }
  // The same folder as in options(), so the helpers of the base fixture fit here as well.
  void SetUp() override { state_.settings.folder = home_ / "cache" / "updates"; }
  // The variable belongs to the whole process and would otherwise reach the next test.
  void TearDown() override { ::unsetenv("SLIDES_UPDATE_MANIFEST_URL"); }

  UpdaterState state_;
  RecordingApp app_;
  std::unique_ptr<Peer> server_;
  std::atomic<int> installer_requests_{0};
  std::atomic<bool> release_slow_{false};
};

TEST_F(UpdaterCommands, ChecksAndReportsTheManifestFailures) {
  const std::string installer = "#!/bin/sh\nexit 0\n";
  serve_release("0.1.10", "/setup.sh", installer);
  // The running version equals the released one, so nothing is available and the download is
  // refused. The refusal must also leave the busy flag clear.
  state_.settings.running_version = "0.1.10";
  auto info = update_check(state_);
  ASSERT_TRUE(info);
  EXPECT_EQ(*info, nlohmann::json::parse(R"({"current":"0.1.10","latest":"0.1.10","available":false,"automatic":true,"ready":false})"));
  auto none = update_download(state_, app_);
  ASSERT_FALSE(none);
  EXPECT_EQ(none.error().code, "UPDATE_NOT_AVAILABLE");
  EXPECT_FALSE(state_.downloading);

  struct Case {
    std::string name;
    std::function<void(PeerConnection&)> serve;
    std::string message;
  };
  // The messages use the standard name of the status and not the phrase the server sent:
  // "Whatever" becomes "Not Found", and 599 has no name. 299 is a success, so it is the body "{}"
  // that fails, for lack of the fields. The trickle sends a byte every 100 ms, which is never
  // quiet for long but would take 10 seconds.
  const Case cases[] = {
      {"404", [](PeerConnection& c) { c.respond(404, "Whatever", ""); }, "manifest HTTP 404 Not Found"},
      {"500", [](PeerConnection& c) { c.respond(500, "Oops", "x"); }, "manifest HTTP 500 Internal Server Error"},
      {"599", [](PeerConnection& c) { c.respond(599, "Odd", ""); }, "manifest HTTP 599 <unknown status code>"},
      {"299", [](PeerConnection& c) { c.respond(299, "Odd", "{}"); }, "error decoding response body"},
      {"invalid", [](PeerConnection& c) { c.respond(200, "OK", "{}"); }, "error decoding response body"},
      {"trickle", [](PeerConnection& c) {
         c.head(200, "OK", 1000);
         for (int i = 0; i < 100 && c.send(" "); ++i) c.pause(std::chrono::milliseconds(100));
       }, ""},
  };
  // Limits the fetch as a whole, which is what ends the trickle.
  state_.settings.manifest_timeout = std::chrono::milliseconds(1500);
  for (const auto& c : cases) {
    Peer server([&](const PeerRequest&, PeerConnection& conn) { c.serve(conn); });
    ::setenv("SLIDES_UPDATE_MANIFEST_URL", server.url("/latest.json").c_str(), 1);
    auto failed = update_check(state_);
    ASSERT_FALSE(failed) << c.name;
    EXPECT_EQ(failed.error().code, "UPDATE_CHECK_FAILED") << c.name;
    EXPECT_EQ(failed.error().status, 502) << c.name;
    // An empty message means the text is not compared.
    if (!c.message.empty()) {
      EXPECT_EQ(failed.error().message, c.message) << c.name;
    }
  }
  // Refused addresses fail with no fall-back to the default, and so does a redirect to plain http,
  // even when the manifest is right there.
  Peer good([&](const PeerRequest& r, PeerConnection& conn) {
    if (r.target == "/moved") {
      conn.send("HTTP/1.1 302 Found\r\nLocation: /latest.json\r\nContent-Length: 0\r\n\r\n");
      return;
    }
    conn.respond(200, "OK", R"({"version":"1.0.0","url":"https://h/a.sh","sha512":"x","size":1})");
  });
  // Keeps the colon, as in ":4567", so that it can be put straight after another host.
  const std::string port = good.url("").substr(good.url("").rfind(':'));
  ::setenv("SLIDES_UPDATE_MANIFEST_URL", good.url("/latest.json").c_str(), 1);
  // Shows that this server is accepted, and fills the cache that the end of the test looks at.
  ASSERT_TRUE(update_check(state_));
  for (const std::string& refused : {std::string(), "http://0.0.0.0" + port + "/latest.json", good.url("/moved"),
                                    std::string("file:///etc/hostname")}) {
    ::setenv("SLIDES_UPDATE_MANIFEST_URL", refused.c_str(), 1);
    auto failed = update_check(state_);
    ASSERT_FALSE(failed) << refused;
    EXPECT_EQ(failed.error().code, "UPDATE_CHECK_FAILED");
  }
  // A failed check keeps the cached manifest.
  std::lock_guard lock(state_.manifest_mutex);
  ASSERT_TRUE(state_.manifest);
  // The version from the one good check, unchanged by the four failures after it.
  EXPECT_EQ(state_.manifest->version, "1.0.0");
}

TEST_F(UpdaterCommands, CutsAManifestOffAt64KiB) {
  const std::string manifest = R"({"version":"1.0.0","url":"https://h/a.sh","sha512":"x","size":1})";
  // White space after the object is allowed, up to the limit and no further.
  for (const auto& [length, valid] : {std::pair{kManifestMaxBytes, true}, std::pair{kManifestMaxBytes + 1, false}}) {
    std::string body = manifest;
    // Pads with spaces to exactly the wanted length.
    body.resize(length, ' ');
    Peer server([&](const PeerRequest&, PeerConnection& c) { c.respond(200, "OK", body); });
    ::setenv("SLIDES_UPDATE_MANIFEST_URL", server.url("/latest.json").c_str(), 1);
    auto result = update_check(state_);
    EXPECT_EQ(result.ok(), valid) << length;
    if (!valid) {
      EXPECT_EQ(result.error().message, "error decoding response body");
    }
  }

  // A body without end is read no further than the limit, long before the time-out.
  std::atomic<std::uint64_t> sent{0};
  // There is no Content-Length, so the client can't refuse the body by its announced size and has
  // to count while it reads.
  Peer endless([&](const PeerRequest&, PeerConnection& c) {
    c.send("HTTP/1.1 200 OK\r\nConnection: close\r\n\r\n" + manifest);
    const std::string chunk(65'536, ' ');
    // A failed send means the client has hung up, which ends the loop.
    while (!c.stopping() && c.send(chunk)) {
      sent += chunk.size();
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
  });
  ::setenv("SLIDES_UPDATE_MANIFEST_URL", endless.url("/latest.json").c_str(), 1);
  // At up to 64 KiB a millisecond, a client that read on until this time-out could take in about
  // 187 MiB, far above the bound checked at the end.
  state_.settings.manifest_timeout = std::chrono::milliseconds(3000);
  auto failed = update_check(state_);
  ASSERT_FALSE(failed);
  EXPECT_EQ(failed.error().code, "UPDATE_CHECK_FAILED");
  EXPECT_EQ(failed.error().message, "error decoding response body");
  // What the sockets buffer on the way, and no more.
  EXPECT_LT(sent.load(), 32u << 20);
}

TEST_F(UpdaterCommands, DownloadsOnceAndRefusesASecondAtTheSameTime) {
  const std::string installer = sample_bytes(300'000);
  serve_release("9.0.0", "/slow/setup.sh", installer);
  ASSERT_TRUE(update_check(state_));
  // Written by the thread and read only after the join.
  Result<nlohmann::json> first = nlohmann::json();
  std::thread runner([&] { first = update_download(state_, app_); });
  while (installer_requests_ == 0) std::this_thread::sleep_for(std::chrono::milliseconds(5));
  // The first request has reached the server and is held there, so the first download is certain
  // to be still running.
  auto second = update_download(state_, app_);
  // Must come before the join: the first download can't finish until the server lets it go.
  release_slow_ = true;
  runner.join();
  ASSERT_FALSE(second) << (first ? std::string("first ok") : first.error().message) << " requests " << installer_requests_;
  EXPECT_EQ(second.error().message, "An update is already downloading");
  ASSERT_TRUE(first);
  EXPECT_FALSE(state_.downloading);
  // 300,000 bytes pass one step, at 262,144, and then reach the end.
  EXPECT_EQ(app_.emitted, 2);
  auto info = update_check(state_);
  ASSERT_TRUE(info);
  EXPECT_TRUE((*info)["ready"]);
  // Ready already: nothing more is fetched.
  ASSERT_TRUE(update_download(state_, app_));
  // Of three calls to update_download only the first reached the server for the installer.
  EXPECT_EQ(installer_requests_, 1);
}

TEST_F(UpdaterCommands, StartsTheInstallerDetachedAndAsksToExit) {
  TempDir out;
  // Records its arguments, environment and where its open descriptors lead.
  const std::string installer = "#!/bin/sh\necho \"$@\" > " + (out / "args").string() +
                                "\necho \"$TESSARON_SLIDES_PID $TESSARON_SLIDES_EXE\" > " + (out / "env").string() +
                                "\nfor f in /proc/$$/fd/*; do readlink \"$f\"; done > " + (out / "fds.tmp").string() +
                                "\nmv " + (out / "fds.tmp").string() + " " + (out / "fds").string() + "\n";
  // A descriptor of ours that would be inherited unless the start closes it.
  const fs::path marker = out / "marker";
  std::ofstream(marker) << "x";
  // Opened without O_CLOEXEC, so a plain exec would hand it on to the installer.
  const int inheritable = ::open(marker.c_str(), O_RDONLY);
  ASSERT_GE(inheritable, 0);
  serve_release("9.0.0", "/setup.sh", installer);
  ASSERT_TRUE(update_check(state_));
  ASSERT_TRUE(update_download(state_, app_));
  auto started = update_install(state_, app_);
  ASSERT_TRUE(started) << started.error().message;
  // The fake application only records the request to exit, so the test can go on and look at what
  // the installer wrote.
  EXPECT_EQ(app_.exit_code, 0);
  EXPECT_FALSE(state_.installing);
  // Waits up to 5 seconds. The script writes its list under another name and moves it into place
  // last, so once the file exists it is complete, and so are the two written before it.
  for (int i = 0; i < 500 && !fs::exists(out / "fds"); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
  ::close(inheritable);
  std::string args, pid, exe, fds;
  std::getline(std::ifstream(out / "args"), args);
  std::ifstream(out / "env") >> pid >> exe;
  std::ifstream listing(out / "fds");
  for (std::string line; std::getline(listing, line);) fds += line + "\n";
  EXPECT_EQ(args, "/S /UPDATE /R");
  // The installer is told the process id of the program that started it, here the test itself.
  EXPECT_EQ(pid, std::to_string(::getpid()));
  EXPECT_EQ(exe, fs::read_symlink("/proc/self/exe").string());
  // At least one descriptor of the installer leads to /dev/null.
  EXPECT_NE(fds.find("/dev/null"), std::string::npos) << fds;
  EXPECT_EQ(fds.find(marker.string()), std::string::npos) << fds;
  // The test process holds the sockets of the local server, which must not be passed on either.
  EXPECT_EQ(fds.find("socket:"), std::string::npos) << fds;
}

TEST_F(UpdaterCommands, RunsTheBytesItVerifiedWhateverThePathHoldsLater) {
  TempDir out;
  // Reads itself again after a while, as the installer does once the editor has ended.
  const std::string installer = "#!/bin/sh\nsleep 0.5\ncat \"$0\" > " + (out / "read.tmp").string() + " && mv " +
                                (out / "read.tmp").string() + " " + (out / "read").string() + "\n";
  const std::string swapped = "#!/bin/sh\necho swapped\n" + std::string(installer.size(), '#');
  // Two ways to change what a path holds. The first rewrites the same file, which reaches even a
  // process that already has it open; the second puts a new file under the name, which reaches
  // only those who open the path again. The running installer must be cut off from both.
  const std::function<void(const fs::path&)> swaps[] = {
      [&](const fs::path& path) { std::ofstream(path, std::ios::binary | std::ios::trunc) << swapped; },
      [&](const fs::path& path) {
        std::ofstream(path.string() + ".new", std::ios::binary) << swapped;
        fs::rename(path.string() + ".new", path);
      },
  };
  serve_release("9.0.0", "/setup.sh", installer);
  ASSERT_TRUE(update_check(state_));
  for (const auto& swap : swaps) {
    // Without this the second round would find the first round's file and stop waiting at once.
    fs::remove(out / "read");
    // In the second round the path still holds the swapped script, so the call has to put the
    // verified bytes back.
    ASSERT_TRUE(update_download(state_, app_));
    const auto path = ready_installer(state_, "9.0.0");
    ASSERT_TRUE(path);
    auto started = update_install(state_, app_);
    ASSERT_TRUE(started) << started.error().message;
    // Happens while the script is in its half-second sleep, before it reads itself through $0.
    swap(*path);
    for (int i = 0; i < 500 && !fs::exists(out / "read"); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    std::ifstream read(out / "read", std::ios::binary);
    // The script copied itself through the path it was run by, so equal bytes mean that path still
    // led to the verified content.
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(read), {}), installer);
  }
}

TEST_F(UpdaterCommands, RefusesToStartWhatIsNotAProgramOrNoLongerMatches) {
  // Starts with a zero byte, so it has neither a "#!" line nor the head of an executable. It
  // matches its manifest all the same, so only the start can fail.
  const std::string not_a_program = sample_bytes(1000);
  serve_release("9.0.0", "/setup.sh", not_a_program);
  ASSERT_TRUE(update_check(state_));
  // No download was asked for before, so the install fetches and verifies the file itself.
  auto failed = update_install(state_, app_);
  ASSERT_FALSE(failed);
  EXPECT_EQ(failed.error().code, "UPDATE_INSTALL_FAILED");
  EXPECT_EQ(failed.error().status, 500);
  // The editor must keep running when the installer did not start.
  EXPECT_FALSE(app_.exit_code);
  EXPECT_FALSE(state_.installing);

  // A downloaded installer changed on disk is fetched again before anything starts.
  ASSERT_TRUE(update_download(state_, app_));
  std::optional<fs::path> ready = ready_installer(state_, "9.0.0");
  ASSERT_TRUE(ready);
  // The replacement is a script that would start without trouble. The failure below therefore
  // shows that it was not run: the original was fetched again, and that one can't be started.
  std::ofstream(*ready, std::ios::binary) << "#!/bin/sh\nexit 0\n";
  const int before = installer_requests_;
  ASSERT_FALSE(update_install(state_, app_));
  EXPECT_EQ(installer_requests_, before + 1);
  EXPECT_FALSE(app_.exit_code);
}

// The installer replaces the program at the path it is given: the path the editor was started from,
// also after another window has already replaced that file.
TEST(UpdaterProgramPath, IsWhereTheProgramWasStartedEvenAfterItsFileWasReplaced) {
  const TempDir dir;
  const struct {
    std::string name;
    std::function<void(const fs::path&)> meanwhile;
  } cases[] = {
      {"tessaron-slides", [](const fs::path&) {}},
      {"tessaron-slides", [](const fs::path& program) {
         // Moves a new file over the name, since Linux refuses to write into a program that is
         // running. The running process keeps the old file, which no longer has a name.
         fs::copy_file("/bin/sleep", program.string() + ".new");
         fs::rename(program.string() + ".new", program);
       }},
      {"tessaron-slides", [](const fs::path& program) { fs::remove(program); }},
      // A name that really ends like the kernel's mark, still in place.
      {"tessaron-slides (deleted)", [](const fs::path&) {}},
  };
  int round = 0;
  for (const auto& c : cases) {
    // Each round gets its own folder, because the cases share a file name.
    const fs::path program = dir.path() / std::to_string(++round) / c.name;
    fs::create_directories(program.parent_path());
    fs::copy_file("/bin/sleep", program);
    // Sleeps for 30 seconds so that the process, and with it its /proc entry, is still there for
    // the check.
    auto started = start_detached(program.string(), {"30"}, {});
    ASSERT_TRUE(started) << started.error();
    c.meanwhile(program);
    // Linux adds " (deleted)" to this link once the file is removed or replaced, so in the second
    // and third case the mark has to come off. In the fourth it belongs to the real name and has
    // to stay.
    EXPECT_EQ(started_program_path("/proc/" + std::to_string(started.value()) + "/exe"), program.string()) << round;
    ::kill(started.value(), SIGKILL);
    ::waitpid(started.value(), nullptr, 0);
  }
}

}  // namespace
}  // namespace tessaron
