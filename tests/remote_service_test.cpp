// The service client against the real Tessaron service (its test build) over real HTTP: one
// service process for the suite, with a fresh data folder.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <future>

#include "remote/account.h"
#include "remote/api_request.h"
#include "remote/cloud.h"
#include "remote/service_address.h"
#include "memory_credential_store.h"
#include "test_support.h"

namespace tessaron {
namespace {

using json = nlohmann::json;

class RealService : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
#ifdef TESSARON_SERVICE_TEST_EXE
    data_ = new testing::TempDir();
    int out[2];
    ASSERT_EQ(::pipe(out), 0);
    pid_ = ::fork();
    if (pid_ == 0) {
      ::dup2(out[1], STDOUT_FILENO);
      const int null = ::open("/dev/null", O_WRONLY);
      ::dup2(null, STDERR_FILENO);
      const std::string data = data_->path().string();
      ::execl(TESSARON_SERVICE_TEST_EXE, "tessaron-service", "--port", "0", "--data", data.c_str(), "--scrypt-n", "2",
              static_cast<char*>(nullptr));
      ::_exit(127);
    }
    ::close(out[1]);
    std::string text;
    char chunk[512];
    pollfd waiting{out[0], POLLIN, 0};
    while (text.find("test control token ") == std::string::npos || text.find('\n', text.find("token ")) == std::string::npos) {
      if (::poll(&waiting, 1, 20'000) <= 0) break;
      const ssize_t n = ::read(out[0], chunk, sizeof chunk);
      if (n <= 0) break;
      text.append(chunk, static_cast<size_t>(n));
    }
    ::close(out[0]);
    const size_t at = text.find("listening on ");
    const size_t token_at = text.find("test control token ");
    ASSERT_NE(at, std::string::npos) << text;
    ASSERT_NE(token_at, std::string::npos) << text;
    url_ = text.substr(at + 13, text.find('\n', at) - at - 13);
    token_ = text.substr(token_at + 19, text.find('\n', token_at) - token_at - 19);
#endif
  }

  static void TearDownTestSuite() {
    if (pid_ > 0) {
      ::kill(pid_, SIGTERM);
      ::waitpid(pid_, nullptr, 0);
    }
    delete data_;
  }

  void SetUp() override {
    if (url_.empty()) GTEST_SKIP() << "the service's test build is not part of this build";
    auto built = build_service_client(store_);
    ASSERT_TRUE(built);
    client_ = std::move(built).value();
    client_->base_url = url_;
    auto db = open_store(dir_ / "slides.db");
    ASSERT_TRUE(db);
    db_ = std::move(db).value();
  }

  // A call of the service's test control.
  void control(const std::string& path, const json& body = json::object()) {
    HttpRequest request;
    request.method = "POST";
    request.url = url_ + path;
    request.headers = {"x-test-token: " + token_, "Content-Type: application/json"};
    request.body = body.dump();
    const auto reply = client_->http->perform(request);
    ASSERT_TRUE(reply.status >= 200 && reply.status <= 299) << path << " " << reply.status;
  }

  std::optional<std::string> stored_token() {
    client_->credentials->flush();
    return store_->read(client_->base_url);
  }

  static inline testing::TempDir* data_ = nullptr;
  static inline pid_t pid_ = -1;
  static inline std::string url_;
  static inline std::string token_;
  testing::TempDir dir_;
  std::shared_ptr<CredentialStore> store_ = std::make_shared<testing::MemoryCredentialStore>();
  std::unique_ptr<ServiceClient> client_;
  std::unique_ptr<Store> db_;
  testing::RecordingApp app_;
};

TEST_F(RealService, SignInRefreshRotationAndARefusedRefresh) {
  control("/__test/users", {{"email", "ann@example.com"}, {"name", "Ann"}, {"password", "pass word"}});
  EXPECT_EQ(auth_login(*client_, *db_, "ann@example.com", "wrong").error().code, "INVALID_CREDENTIALS");
  const auto user = auth_login(*client_, *db_, " ann@example.com ", "pass word");
  ASSERT_TRUE(user) << user.error().message;
  EXPECT_EQ(user.value()["email"], "ann@example.com");
  const auto first_token = stored_token();
  ASSERT_TRUE(first_token);

  control("/__test/expire-access-tokens");
  const auto me = api_request(*client_, &app_, "GET", "/users/me", std::nullopt, std::nullopt);
  ASSERT_TRUE(me) << me.error().message;
  EXPECT_EQ(me.value()["user"]["name"], "Ann");
  const auto rotated = stored_token();
  ASSERT_TRUE(rotated);
  EXPECT_NE(*rotated, *first_token);

  // The next start restores the account with the rotated token.
  auto next = build_service_client(store_);
  next.value()->base_url = url_;
  EXPECT_EQ(auth_restore(*next.value(), *db_).value()["id"], user.value()["id"]);

  // The first token was used up by the rotation: a session holding only it (none stored) ends.
  next.value()->credentials->flush();
  store_->remove(url_);
  {
    auto session = client_->session.lock();
    *session.value() = Session{std::nullopt, *first_token, std::nullopt};
  }
  const auto refused = api_request(*client_, &app_, "GET", "/users/me", std::nullopt, std::nullopt);
  EXPECT_EQ(refused.error().code, "INVALID_REFRESH_TOKEN");
  ASSERT_EQ(app_.events.size(), 1u);
  EXPECT_EQ(app_.events[0].first, "auth-expired");
  EXPECT_FALSE(client_->session.lock().value()->refresh_token);
}

// Two editor processes of one user share the stored sign-in and the data folder; each refreshes the
// session it holds, one after the other and both at once. Under the keyring session they share the
// real keyring.
TEST_F(RealService, TwoEditorsRefreshingTheSharedSignInBothStaySignedIn) {
  const bool keyring = std::getenv("TESSARON_KEYRING_SESSION") != nullptr;
  const std::shared_ptr<CredentialStore> shared = keyring ? make_secret_service_store(kDefaultServiceUrl) : store_;
  auto editor = [&] {
    auto built = build_service_client(shared, dir_.path());
    EXPECT_TRUE(built);
    built.value()->base_url = url_;
    return std::move(built).value();
  };
  control("/__test/users", {{"email", "cy@example.com"}, {"password", "two windows"}});
  auto first = editor();
  ASSERT_TRUE(auth_login(*first, *db_, "cy@example.com", "two windows"));
  first->credentials->flush();
  auto second = editor();
  ASSERT_FALSE(auth_restore(*second, *db_).value().is_null());

  testing::RecordingApp first_app, second_app;
  auto me = [](ServiceClient& client, testing::RecordingApp& app) {
    const auto reply = api_request(client, &app, "GET", "/users/me", std::nullopt, std::nullopt);
    return reply ? std::string("ok") : reply.error().code.value_or("?");
  };
  for (int round = 0; round < 3; ++round) {
    SCOPED_TRACE(round);
    control("/__test/expire-access-tokens");
    EXPECT_EQ(me(*first, first_app), "ok");
    EXPECT_EQ(me(*second, second_app), "ok");
    control("/__test/expire-access-tokens");
    auto at_once = std::async(std::launch::async, [&] { return me(*second, second_app); });
    EXPECT_EQ(me(*first, first_app), "ok");
    EXPECT_EQ(at_once.get(), "ok");
  }
  EXPECT_TRUE(first_app.events.empty());
  EXPECT_TRUE(second_app.events.empty());
  // The next start still finds a live sign-in.
  second->credentials->flush();
  auto third = editor();
  EXPECT_FALSE(auth_restore(*third, *db_).value().is_null());
  if (keyring) shared->remove(url_);
}

TEST_F(RealService, CloudUploadAndDownloadRoundTrip) {
  control("/__test/users", {{"email", "bo@example.com"}, {"password", "secret"}});
  ASSERT_TRUE(auth_login(*client_, *db_, "bo@example.com", "secret"));
  Bytes deck = testing::to_bytes("PK\x03\x04 not really a deck ");
  for (int i = 0; i < 2000; ++i) deck.push_back(static_cast<std::uint8_t>(i * 7));
  const auto uploaded = cloud_upload(*client_, &app_, *IncomingBody::whole(deck), "Q3 plan é.pptx", "Slides/2024");
  ASSERT_TRUE(uploaded) << uploaded.error().message;
  const auto downloaded = cloud_download(*client_, &app_, "Slides/2024/Q3 plan é.pptx");
  ASSERT_TRUE(downloaded) << downloaded.error().message;
  EXPECT_EQ(downloaded.value(), deck);
  const auto missing = cloud_download(*client_, &app_, "Slides/none.pptx");
  EXPECT_EQ(missing.error().status, 404);
  EXPECT_TRUE(app_.events.empty());
}

}  // namespace
}  // namespace tessaron
