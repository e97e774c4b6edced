// The session against a slow or silent service: a sign-out takes effect on this computer before the
// service hears of it, a refresh under way holds up no other call and keeps nothing once the user has
// signed out, and a sign-in the keyring did not keep says so.
#include <gtest/gtest.h>

#include <unistd.h>

#include <atomic>
#include <future>
#include <thread>

#include "lib/file_lock.h"
#include "remote/account.h"
#include "remote/api_request.h"
#include "remote/cloud.h"
#include "memory_credential_store.h"
#include "remote_peer.h"
#include "test_support.h"

namespace tessaron {
namespace {

using json = nlohmann::json;
using testing::Peer;
using testing::kSignedInUser;
using testing::PeerAnswer;
using testing::PeerConnection;
using testing::PeerRequest;


// Long enough for any machine; only a call that waits on the service or on a refresh misses it.
constexpr auto kPromptly = std::chrono::seconds(20);

template <class Work>
auto in_background(Work work) {
  return std::async(std::launch::async, std::move(work));
}

template <class T>
bool finishes(std::future<T>& result) {
  return result.wait_for(kPromptly) == std::future_status::ready;
}

// Lets whatever the peer holds back go when the test ends, passed or not.
struct Release {
  std::atomic<bool>& flag;
  ~Release() { flag = true; }
};

class RemoteSession : public ::testing::Test {
 protected:
  // The service answers the refresh of "R1" with "A2" and "R2" once `release` is set, any request
  // with "A1" at once, and never answers a sign-out. It notes what the keyring held when the
  // sign-out arrived.
  void start() {
    peer_ = std::make_unique<Peer>(Peer::Handler([this](const PeerRequest& request, PeerConnection& connection) {
      if (request.target == "/auth/logout") {
        keyring_at_sign_out_ = store_->read(peer_url_).value_or("(none)");
        connection.drain();
        return;
      }
      if (request.target == "/auth/refresh") {
        while (!release_ && !connection.stopping()) std::this_thread::sleep_for(std::chrono::milliseconds(10));
        const bool known = json::parse(request.body, nullptr, false).value("refreshToken", "") == "R1";
        Peer::send_answer(connection, known ? PeerAnswer{200, json{{"accessToken", "A2"}, {"refreshToken", "R2"}}.dump()}
                                            : PeerAnswer{401, "{}"});
        return;
      }
      const bool bearer = request.header("authorization") == "Bearer A1" || request.header("authorization") == "Bearer A2";
      Peer::send_answer(connection, bearer ? PeerAnswer{200, json{{"user", kSignedInUser}}.dump()} : PeerAnswer{401, "{}"});
    }));
    peer_url_ = peer_->url();
    auto built = build_service_client(store_, dir_.path());
    ASSERT_TRUE(built);
    client_ = std::move(built).value();
    client_->base_url = peer_url_;
    auto db = open_store(dir_ / "slides.db");
    ASSERT_TRUE(db);
    db_ = std::move(db).value();
  }

  void signed_in(std::optional<std::string> access) {
    store_->write(peer_url_, "R1");
    *client_->session.lock().value() = Session{std::move(access), "R1", user_from_json(kSignedInUser)};
    auto locked = lock_db(*db_);
    ASSERT_TRUE(meta_set(locked.value(), "account_user", kSignedInUser.dump()));
  }

  void expect_signed_out_everywhere() {
    client_->credentials->flush();
    EXPECT_EQ(store_->read(peer_url_), std::nullopt);
    const Session held = *client_->session.lock().value();
    EXPECT_FALSE(held.access_token || held.refresh_token || held.user);
    auto locked = lock_db(*db_);
    EXPECT_EQ(meta_get(locked.value(), "account_user").value(), std::nullopt);
  }

  bool sent(const std::string& target) {
    for (const auto& seen : peer_->targets()) {
      if (seen == target) return true;
    }
    return false;
  }

  void wait_until_sent(const std::string& target) {
    for (int i = 0; i < 3000 && !sent(target); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    ASSERT_TRUE(sent(target)) << target;
  }

  testing::TempDir dir_;
  std::shared_ptr<testing::MemoryCredentialStore> store_ = std::make_shared<testing::MemoryCredentialStore>();
  std::atomic<bool> release_{false};
  std::string peer_url_;
  std::string keyring_at_sign_out_;
  std::unique_ptr<Peer> peer_;
  std::unique_ptr<ServiceClient> client_;
  std::unique_ptr<Store> db_;
  testing::RecordingApp app_;
};

TEST_F(RemoteSession, ASignOutIsDoneHereBeforeASilentServiceHearsOfIt) {
  start();
  signed_in("A1");
  auto signing_out = in_background([&] { return auth_logout(*client_, *db_); });
  ASSERT_TRUE(finishes(signing_out));
  EXPECT_TRUE(signing_out.get());
  expect_signed_out_everywhere();
  // The service is still told, with the token this computer no longer holds.
  wait_until_sent("POST /auth/logout");
  EXPECT_EQ(json::parse(peer_->requests().back().body)["refreshToken"], "R1");
  EXPECT_EQ(keyring_at_sign_out_, "(none)");
}

TEST_F(RemoteSession, ARefreshWaitingOnTheServiceHoldsUpNoOtherCallAndKeepsNothingAfterASignOut) {
  start();
  signed_in("A1");
  auto refreshing = in_background([&] { return refresh_session(*client_); });
  const Release release{release_};
  wait_until_sent("POST /auth/refresh");

  auto asking = in_background([&] { return api_request(*client_, &app_, "GET", "/users/me", std::nullopt, std::nullopt); });
  ASSERT_TRUE(finishes(asking));
  EXPECT_EQ(asking.get().value()["user"], kSignedInUser);
  auto checking = in_background([&] { return require_signed_in(*client_); });
  ASSERT_TRUE(finishes(checking));
  EXPECT_TRUE(checking.get());
  auto signing_out = in_background([&] { return auth_logout(*client_, *db_); });
  ASSERT_TRUE(finishes(signing_out));
  EXPECT_TRUE(signing_out.get());

  // The service's answer comes after the sign-out: its tokens are not kept anywhere.
  release_ = true;
  EXPECT_EQ(refreshing.get().error().code, "NOT_SIGNED_IN");
  expect_signed_out_everywhere();
}

template <class T>
Status outcome_of(const Result<T>& result) {
  return result ? ok_status() : Status(result.error());
}

// A call made in one session and refused after the user signed out and in again belongs to the
// session that is over: it neither refreshes nor is sent again with the new session's token.
TEST_F(RemoteSession, ACallOfAnEndedSessionIsNeverSentAgainInTheNextOne) {
  std::atomic<bool> released{false};
  const Release release{released};
  peer_ = std::make_unique<Peer>(Peer::Handler([&](const PeerRequest& request, PeerConnection& connection) {
    if (request.target == "/auth/refresh") {
      Peer::send_answer(connection, PeerAnswer{200, json{{"accessToken", "B2"}, {"refreshToken", "S2"}}.dump()});
      return;
    }
    if (request.target == "/auth/logout") return Peer::send_answer(connection, PeerAnswer{204, ""});
    // The first session's call is refused only once the next session has begun.
    if (request.header("authorization") == "Bearer A1") {
      while (!released && !connection.stopping()) std::this_thread::sleep_for(std::chrono::milliseconds(10));
      return Peer::send_answer(connection, PeerAnswer{401, "{}"});
    }
    Peer::send_answer(connection, PeerAnswer{200, R"({"decks":[]})"});
  }));
  peer_url_ = peer_->url();
  client_ = std::move(build_service_client(store_, dir_.path()).value());
  client_->base_url = peer_url_;
  db_ = std::move(open_store(dir_ / "slides.db").value());

  const std::function<Status()> calls[] = {
      [&] { return outcome_of(api_request(*client_, &app_, "GET", "/slides/my", std::nullopt, std::nullopt)); },
      [&] { return outcome_of(cloud_thumbnail(*client_, "deck.pptx")); },
  };
  for (const auto& call : calls) {
    released = false;
    ASSERT_TRUE(start_session(*client_, Session{"A1", "R1", user_from_json(kSignedInUser)}, true));
    const auto before = peer_->requests().size();
    auto calling = in_background(call);
    for (int i = 0; i < 3000 && peer_->requests().size() == before; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    ASSERT_TRUE(auth_logout(*client_, *db_));
    ASSERT_TRUE(start_session(*client_, Session{"B1", "S1", user_from_json(kSignedInUser)}, true));
    released = true;
    ASSERT_TRUE(finishes(calling));
    const auto outcome = calling.get();
    ASSERT_FALSE(outcome);
    EXPECT_EQ(outcome.error().code, "NOT_SIGNED_IN");
    EXPECT_FALSE(sent("POST /auth/refresh"));
    for (const auto& request : peer_->requests()) EXPECT_NE(request.header("authorization"), "Bearer B1") << request.target;
    const Session held = *client_->session.lock().value();
    EXPECT_EQ(held.access_token, "B1");
    EXPECT_EQ(held.refresh_token, "S1");
  }
}

// A refresh the next session needs does not take the outcome of one still under way for the session
// that ended: it waits for that one to land, then refreshes its own.
TEST_F(RemoteSession, TheNextSessionsRefreshDoesNotShareTheEndedOnes) {
  start();
  signed_in("A1");
  const Release release{release_};
  auto ended_refresh = in_background([&] { return refresh_session(*client_); });
  wait_until_sent("POST /auth/refresh");
  ASSERT_TRUE(auth_logout(*client_, *db_));
  ASSERT_TRUE(start_session(*client_, Session{std::nullopt, "R1", user_from_json(kSignedInUser)}, true));
  auto next_refresh = in_background([&] { return refresh_session(*client_); });
  // Gives the second refresh the time to find the first under way (it passes also when it does not).
  std::this_thread::sleep_for(std::chrono::milliseconds(100));
  release_ = true;
  EXPECT_EQ(ended_refresh.get().error().code, "NOT_SIGNED_IN");
  ASSERT_TRUE(finishes(next_refresh));
  const auto refreshed = next_refresh.get();
  EXPECT_TRUE(refreshed) << refreshed.error().message;
  EXPECT_EQ(client_->session.lock().value()->access_token, "A2");
}

// /proc/self/fd: how many descriptors of this process have the file open.
int open_count(const std::filesystem::path& file) {
  int count = 0;
  for (const auto& entry : std::filesystem::directory_iterator("/proc/self/fd")) {
    std::error_code ignored;
    if (std::filesystem::read_symlink(entry.path(), ignored) == file) ++count;
  }
  return count;
}

TEST_F(RemoteSession, ARefreshWaitingForAnotherWindowHoldsUpNoSignOut) {
  start();
  release_ = true;
  signed_in(std::nullopt);
  const auto lock_file = dir_ / "account.lock";
  auto other_window = std::make_unique<FileLock>(lock_file);
  ASSERT_TRUE(other_window->held());
  auto refreshing = in_background([&] { return refresh_session(*client_); });
  for (int i = 0; i < 3000 && open_count(lock_file) < 2; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
  ASSERT_EQ(open_count(lock_file), 2);  // the refresh is waiting for the lock

  auto signing_out = in_background([&] { return auth_logout(*client_, *db_); });
  const bool signed_out = finishes(signing_out);
  other_window.reset();
  ASSERT_TRUE(signed_out);
  EXPECT_EQ(refreshing.get().error().code, "NOT_SIGNED_IN");
  EXPECT_FALSE(sent("POST /auth/refresh"));
  expect_signed_out_everywhere();
}

// Without a usable lock the refresh still takes the token another window stored, and says on
// standard error that windows may now sign each other out.
TEST_F(RemoteSession, AnAccountLockThatCannotBeOpenedIsReported) {
  const std::function<void(const std::filesystem::path&)> breakers[] = {
      [](const std::filesystem::path& lock) { std::filesystem::create_directory(lock); },
      [this](const std::filesystem::path& lock) {
        std::filesystem::create_symlink(dir_ / "elsewhere", lock);
        testing::write_file(dir_ / "elsewhere", "");
      },
  };
  start();
  release_ = true;
  for (const auto& break_lock : breakers) {
    const auto lock_file = dir_ / "account.lock";
    std::filesystem::remove_all(lock_file);
    break_lock(lock_file);
    store_->write(peer_url_, "R1");
    *client_->session.lock().value() = Session{std::nullopt, "R0", std::nullopt};
    ::testing::internal::CaptureStderr();
    const auto refreshed = refresh_session(*client_);
    const std::string said = ::testing::internal::GetCapturedStderr();
    EXPECT_TRUE(refreshed) << refreshed.error().message;
    EXPECT_EQ(client_->session.lock().value()->access_token, "A2");
    EXPECT_NE(said.find(lock_file.string()), std::string::npos) << said;
  }
}

// A keyring that answers nothing (none installed, or locked behind a prompt nobody answers).
class NoKeyring : public CredentialStore {
 public:
  std::optional<std::string> read(std::string_view) override { return std::nullopt; }
  bool write(std::string_view, const std::string&) override { return false; }
  bool remove(std::string_view) override { return false; }
};

TEST_F(RemoteSession, ASignInTheKeyringDidNotKeepSaysSo) {
  peer_ = std::make_unique<Peer>(Peer::Script([](const PeerRequest&) {
    return PeerAnswer{200, json{{"accessToken", "A1"}, {"refreshToken", "R1"}, {"user", kSignedInUser}}.dump()};
  }));
  auto db = open_store(dir_ / "slides.db");
  ASSERT_TRUE(db);
  const std::pair<std::shared_ptr<CredentialStore>, bool> keyrings[] = {
      {std::make_shared<testing::MemoryCredentialStore>(), true},
      {std::make_shared<NoKeyring>(), false},
  };
  for (const auto& [keyring, kept] : keyrings) {
    auto client = std::move(build_service_client(keyring).value());
    client->base_url = peer_->url();
    const auto result = auth_login(*client, *db.value(), "ann@example.com", "pw");
    ASSERT_TRUE(result) << result.error().message;
    json expected = kSignedInUser;
    if (!kept) expected["signInKept"] = false;
    EXPECT_EQ(result.value(), expected);
    // Signed in for this run either way.
    EXPECT_EQ(client->session.lock().value()->refresh_token, "R1");
  }
}

}  // namespace
}  // namespace tessaron
