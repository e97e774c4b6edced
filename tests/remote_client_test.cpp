// The service client against scripted HTTP peers: sessions and refreshes, the account commands,
// the pass-through, the cloud commands and a whole browser sign-in.
#include <gtest/gtest.h>

#include <sqlite3.h>

#include <atomic>
#include <condition_variable>
#include <future>
#include <thread>

#include "lib/assets.h"
#include "lib/dispatch.h"
#include "oauth/pkce.h"
#include "remote/account.h"
#include "remote/api_request.h"
#include "remote/cloud.h"
#include "remote/provider_sign_in.h"
#include "memory_credential_store.h"
#include "remote_peer.h"
#include "test_support.h"

namespace tessaron {
namespace {

using json = nlohmann::json;
using testing::Peer;
using testing::kSignedInUser;
using testing::PeerAnswer;
using testing::PeerRequest;

// A store whose every call waits, as one behind an unanswered unlock prompt would.
class StuckStore : public CredentialStore {
 public:
  // The wait comes first and its void result is dropped by the comma, so after release() a read
  // finds nothing and a write or remove reports failure.
  std::optional<std::string> read(std::string_view) override { return wait(), std::nullopt; }
  bool write(std::string_view, const std::string&) override { return wait(), false; }
  bool remove(std::string_view) override { return wait(), false; }
  // The flag is set under the mutex, so a caller that has just checked it and is about to sleep
  // cannot miss the wake-up. It stays set, and later calls return at once.
  void release() {
    std::lock_guard<std::mutex> lock(mutex_);
    released_ = true;
    wake_.notify_all();
  }

 private:
  void wait() {
    std::unique_lock<std::mutex> lock(mutex_);
    // The condition covers spurious wake-ups as well as a release() that came before the wait.
    wake_.wait(lock, [this] { return released_; });
  }
  std::mutex mutex_;
  std::condition_variable wake_;
  bool released_ = false;
};

// Parses without throwing and turns anything but an object into an empty one, because value(),
// which the scripts call on the result, throws on other JSON types.
json body_of(const PeerRequest& request) {
  json value = json::parse(request.body, nullptr, false);
  return value.is_object() ? value : json::object();
}

// The first request to `target`, once it has come (none when it does not come within a minute).
std::optional<PeerRequest> wait_for_request(Peer& peer, const std::string& target) {
  // 3,000 rounds of 20 ms make up the minute.
  for (int i = 0; i < 3000; ++i) {
    for (const auto& request : peer.requests()) {
      if (request.method + " " + request.target == target) return request;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  return std::nullopt;
}

// A null body becomes an empty one, not the four letters "null".
PeerAnswer reply(int status, const json& body = nullptr) {
  return PeerAnswer{status, body.is_null() ? std::string() : body.dump()};
}

// Has to differ from kSignedInUser, or the restore cases could not tell a profile just fetched
// from the cached one.
const json kFreshUser = {{"id", "u1"}, {"email", "ann@example.com"}, {"name", "Ann B"}, {"profileImageThumbnail", nullptr}};

// Holds one scripted peer, one client pointed at it, a credential store and a local database in a
// temporary folder. A test calls start() first, since the helpers below reach through client_ and
// db_, which are null until then.
class RemoteClient : public ::testing::Test {
 protected:
  // May be called again within a test: peer and client are replaced, but the database file is the
  // same one, so rows written earlier are still there. The base URL is changed only after
  // building, which sends all requests to the peer.
  void start(Peer::Script script) {
    peer_ = std::make_unique<Peer>(std::move(script));
    auto built = build_service_client(store_);
    ASSERT_TRUE(built);
    client_ = std::move(built).value();
    client_->base_url = peer_->url();
    auto db = open_store(dir_ / "slides.db");
    ASSERT_TRUE(db);
    db_ = std::move(db).value();
  }

  // Fills the session in memory only. A test that needs the token in the credential store as well
  // has to write it there itself.
  void sign_in_as(std::optional<std::string> access, std::optional<std::string> refresh) {
    auto session = client_->session.lock();
    *session.value() = Session{std::move(access), std::move(refresh), user_from_json(kSignedInUser)};
  }

  Session session() {
    client_->credentials->flush();
    return *client_->session.lock().value();
  }

  // Reads the store directly, past the client's keeper, so the keeper is flushed first; a write
  // still under way would otherwise be missed. Tokens are filed under the base URL, so changing
  // that changes which token this sees.
  std::optional<std::string> stored_token() {
    client_->credentials->flush();
    return store_->read(client_->base_url);
  }

  std::optional<std::string> cached_user_row() {
    auto locked = lock_db(*db_);
    return meta_get(locked.value(), "account_user").value();
  }

  // With the table gone, later reads and writes of the cached profile fail while the database
  // itself stays open.
  void break_local_store() {
    auto locked = lock_db(*db_);
    sqlite3_exec(locked.value()->handle(), "DROP TABLE meta", nullptr, nullptr, nullptr);
  }

  // Members are destroyed in reverse order, so the database and the client go before the peer they
  // talked to, and the folder with the database file goes last.
  testing::TempDir dir_;
  std::shared_ptr<CredentialStore> store_ = std::make_shared<testing::MemoryCredentialStore>();
  std::unique_ptr<Peer> peer_;
  std::unique_ptr<ServiceClient> client_;
  std::unique_ptr<Store> db_;
  testing::RecordingApp app_;
};

// The usual service: access token "A2" after a refresh of "R1" (rotated to "R2").
PeerAnswer usual_service(const PeerRequest& request) {
  // Only "R1" can be traded, and everything but the refresh wants "A2". A test that signs in with
  // "A1" is thus forced through a refresh, and one that signs in with "A2" is not.
  if (request.target == "/auth/refresh") {
    if (body_of(request).value("refreshToken", "") != "R1") return reply(401);
    return reply(200, {{"accessToken", "A2"}, {"refreshToken", "R2"}});
  }
  if (request.header("authorization") != "Bearer A2") return reply(401, {{"message", "expired"}});
  if (request.target == "/users/me") return reply(200, {{"user", kFreshUser}});
  // Echoes the body, so a test can see in the answer what was sent.
  if (request.target == "/slides/chat") return PeerAnswer{200, request.body};
  return reply(404);
}

// The refused call is sent again with the new token and the caller sees only the second answer.
// The method is given as "get" and must leave as "GET". The rotated "R2" has to reach both the
// session and the credential store, as "R1" is no longer the current token.
TEST_F(RemoteClient, A401RefreshesOnceResendsAndStoresTheRotatedToken) {
  start(usual_service);
  sign_in_as("A1", "R1");
  const auto result = api_request(*client_, &app_, "get", "/users/me", std::nullopt, std::nullopt);
  ASSERT_TRUE(result) << result.error().message;
  EXPECT_EQ(result.value()["user"], kFreshUser);
  EXPECT_EQ(peer_->targets(), (std::vector<std::string>{"GET /users/me", "POST /auth/refresh", "GET /users/me"}));
  EXPECT_EQ(session().access_token, "A2");
  EXPECT_EQ(session().refresh_token, "R2");
  EXPECT_EQ(stored_token(), "R2");
  EXPECT_EQ(peer_->requests()[0].header("user-agent"), "TessaronSlidesDesktop/0.1.10");
}

// Two requests rather than three: with no access token to try, the client refreshes first instead
// of sending a call that can only fail.
TEST_F(RemoteClient, WithoutAccessTokenTheFirstRequestWaitsForTheRefresh) {
  start(usual_service);
  sign_in_as(std::nullopt, "R1");
  ASSERT_TRUE(api_request(*client_, &app_, "GET", "/users/me", std::nullopt, std::nullopt));
  EXPECT_EQ(peer_->targets(), (std::vector<std::string>{"POST /auth/refresh", "GET /users/me"}));
}

TEST_F(RemoteClient, ARefusedRefreshEndsTheSessionBeforeThePageIsTold) {
  start([](const PeerRequest& request) { return request.target == "/auth/refresh" ? reply(403) : reply(401); });
  // Written by hand because sign_in_as leaves the store alone; the check further down that the
  // token is gone would mean nothing otherwise.
  store_->write(client_->base_url, "R1");
  sign_in_as("A1", "R1");
  class CheckingApp : public AppHandle {
   public:
    explicit CheckingApp(ServiceClient& client) : client_(client) {}
    // Looks into the session at the moment the page is told. The session must already be empty by
    // then, and since this takes the session lock itself, the client must not be holding it while
    // it emits.
    void emit(const std::string& event, const json& payload) override {
      events.push_back(event);
      EXPECT_TRUE(payload.is_null());
      const Session held = *client_.session.lock().value();
      EXPECT_FALSE(held.refresh_token || held.access_token || held.user);
    }
    void exit(int) override {}
    ServiceClient& client_;
    std::vector<std::string> events;
  } app(*client_);
  const auto error = api_request(*client_, &app, "GET", "/users/me", std::nullopt, std::nullopt).error();
  EXPECT_EQ(error.code, "INVALID_REFRESH_TOKEN");
  EXPECT_EQ(error.status, 401);
  EXPECT_EQ(app.events, std::vector<std::string>{"auth-expired"});
  EXPECT_EQ(stored_token(), std::nullopt);
  // A thumbnail's refused refresh leaves the user signed in.
  sign_in_as("A1", "R1");
  // No app handle goes into cloud_thumbnail, so there is no page to tell. It hands back the same
  // error code as above but leaves the tokens in place.
  EXPECT_EQ(cloud_thumbnail(*client_, "a.png").error().code, "INVALID_REFRESH_TOKEN");
  EXPECT_EQ(session().refresh_token, "R1");
}

// A token goes only to the service that issued it, and another service's refusal of its own token
// leaves the first service's sign-in stored.
TEST_F(RemoteClient, ARefreshTokenGoesOnlyToTheServiceThatIssuedIt) {
  start(usual_service);
  store_->write(client_->base_url, "R1");
  Peer other([](const PeerRequest&) { return reply(401); });
  // Shares the credential store with client_ and differs only in its base URL, the key under which
  // tokens are filed.
  auto elsewhere = std::move(build_service_client(store_)).value();
  elsewhere->base_url = other.url();
  // The store holds "R1", but under the first service's address. The second client finds nothing
  // under its own, reports nobody signed in and sends no request.
  EXPECT_TRUE(auth_restore(*elsewhere, *db_).value().is_null());
  EXPECT_TRUE(other.requests().empty());

  // Now the second service has a token of its own and refuses it. Only that entry may be removed;
  // "R1" must survive and still restore the first service's user.
  store_->write(other.url(), "R-other");
  *elsewhere->session.lock().value() = Session{std::nullopt, "R-other", std::nullopt};
  EXPECT_EQ(api_request(*elsewhere, &app_, "GET", "/users/me", std::nullopt, std::nullopt).error().code,
            "INVALID_REFRESH_TOKEN");
  elsewhere->credentials->flush();
  EXPECT_EQ(store_->read(other.url()), std::nullopt);
  EXPECT_EQ(stored_token(), "R1");
  EXPECT_EQ(auth_restore(*client_, *db_).value(), kFreshUser);
}

// The refresh works but the service refuses the new token as well. The client stops after call,
// refresh and resend, three requests in all, and passes on the code and message nested under
// "error". The session stays and no auth-expired event goes out, because it was not the refresh
// that was refused.
TEST_F(RemoteClient, ASecond401IsTheServicesErrorWithoutAnotherRefresh) {
  start([](const PeerRequest& request) {
    return request.target == "/auth/refresh" ? reply(200, {{"accessToken", "A2"}})
                                             : reply(401, {{"error", {{"code", "NOPE"}, {"message", "no"}}}});
  });
  sign_in_as("A1", "R1");
  const auto error = api_request(*client_, &app_, "GET", "/users/me", std::nullopt, std::nullopt).error();
  EXPECT_EQ(error.code, "NOPE");
  EXPECT_EQ(error.status, 401);
  EXPECT_EQ(peer_->requests().size(), 3u);
  EXPECT_EQ(session().refresh_token, "R1");  // a refresh without a new token keeps the old one
  EXPECT_TRUE(app_.events.empty());
}

TEST_F(RemoteClient, RefusalsBeforeAnythingIsSent) {
  start(usual_service);
  // Nobody is signed in yet, so this answer also shows that the method is judged before the
  // session.
  EXPECT_EQ(api_request(*client_, &app_, "DELETE", "/users/me", std::nullopt, std::nullopt).error().message,
            "Unsupported method");
  EXPECT_EQ(api_request(*client_, &app_, "GET", "/users/me", std::nullopt, std::nullopt).error().code, "NOT_SIGNED_IN");
  sign_in_as("A1", "R1");
  EXPECT_EQ(api_request(*client_, &app_, "GET", "/admin", std::nullopt, std::nullopt).error().code, "PATH_NOT_ALLOWED");
  EXPECT_TRUE(peer_->requests().empty());
}

// Signs in with "A2", so the first request is accepted and its body echoed. The text is an e
// followed by a combining accent, which NFC joins into one character. A password has to keep its
// exact bytes, or a user who set it in the other form could not sign in.
TEST_F(RemoteClient, BodiesGoInNfcExceptPasswordsByteForByte) {
  start(usual_service);
  sign_in_as("A2", "R1");
  const std::string decomposed = "e\xcc\x81";
  const std::string composed = "\xc3\xa9";
  // The exception goes by key, in any letter case and at any depth, and covers all that lies under
  // the key: the string inside the newPassword array stays decomposed, while "note" beside it is
  // composed.
  const json body = {{"email", decomposed},
                     {"Password", decomposed},
                     {"nested", {{"newPassword", {decomposed}}, {"note", decomposed}}},
                     {decomposed, 1}};
  const auto echoed = api_request(*client_, &app_, "POST", "/slides/chat", body, std::nullopt);
  ASSERT_TRUE(echoed) << echoed.error().message;
  const std::string sent = peer_->requests().back().body;
  EXPECT_EQ(echoed.value()["email"], composed);
  EXPECT_EQ(echoed.value()["Password"], decomposed);
  EXPECT_EQ(echoed.value()["nested"]["newPassword"][0], decomposed);
  EXPECT_EQ(echoed.value()["nested"]["note"], composed);
  EXPECT_TRUE(echoed.value().contains(decomposed));  // keys stay as they are
  EXPECT_EQ(peer_->requests().back().header("content-type"), "application/json");
}

// Both failures happen without an HTTP answer. The error of the timeout has no status and the
// session is kept, since silence says nothing about the tokens.
TEST_F(RemoteClient, TransportFailuresAreTimeoutOrNetworkError) {
  start([](const PeerRequest&) { return PeerAnswer{200, "", PeerAnswer::Mode::Silent}; });
  sign_in_as("A2", "R1");
  const auto timeout = api_request(*client_, &app_, "GET", "/users/me", std::nullopt, 1);
  EXPECT_EQ(timeout.error().code, "TIMEOUT");
  EXPECT_EQ(timeout.error().status, std::nullopt);
  EXPECT_EQ(session().refresh_token, "R1");

  // Stands for a service that refuses the connection; nothing is expected to listen on this port.
  client_->base_url = "http://127.0.0.1:1";
  const auto refused = api_request(*client_, &app_, "GET", "/users/me", std::nullopt, std::nullopt);
  EXPECT_EQ(refused.error().code, "NETWORK_ERROR");
  EXPECT_FALSE(refused.error().message.empty());
}

// The two kinds of reply fail differently. A JSON answer that runs too long keeps its status and
// loses its body, so callers have to cope with a 200 and null; a file that runs too long is an
// error with status 413.
TEST_F(RemoteClient, EndlessBodiesAreCutOffAtTheirLimit) {
  start([](const PeerRequest& request) {
    // Announces one byte more than the limit set below and sends no body, so the client has to
    // refuse on the announced length alone.
    if (request.target.rfind("/storage/download", 0) == 0 && request.target.find("announced") != std::string::npos) {
      return PeerAnswer{200, "", PeerAnswer::Mode::AnnounceOnly, (1 << 20) + 1};
    }
    return PeerAnswer{200, "", PeerAnswer::Mode::Endless};
  });
  // Lowered to 1 MiB so that the endless download reaches it quickly.
  client_->max_download = 1 << 20;
  const auto endless_json = post_json(*client_, "/auth/login", json::object());
  ASSERT_TRUE(endless_json);
  EXPECT_EQ(endless_json.value().status, 200);
  EXPECT_TRUE(endless_json.value().body.is_null());

  sign_in_as("A2", "R1");
  const auto endless_file = cloud_download(*client_, &app_, "deck.pptx");
  EXPECT_EQ(endless_file.error().code, "FILE_TOO_LARGE");
  EXPECT_EQ(endless_file.error().status, 413);
  EXPECT_EQ(cloud_download(*client_, &app_, "announced.pptx").error().code, "FILE_TOO_LARGE");
}

// The limit itself is still allowed: 4,096 of 4,096 bytes pass. In the query even the slash and
// the dot of the path are percent-encoded, while its letter case is kept. The extension is
// accepted in any case, but it has to be a supported one.
TEST_F(RemoteClient, DownloadsOfExactlyTheLimitPass) {
  start([](const PeerRequest&) { return PeerAnswer{200, std::string(4096, 'z')}; });
  client_->max_download = 4096;
  sign_in_as("A2", "R1");
  const auto bytes = cloud_download(*client_, &app_, "/Slides/deck.PPTM");
  ASSERT_TRUE(bytes);
  EXPECT_EQ(bytes.value().size(), 4096u);
  EXPECT_EQ(peer_->targets().back(), "GET /storage/download?path=%2FSlides%2Fdeck%2EPPTM");
  EXPECT_EQ(cloud_download(*client_, &app_, "a.pdf").error().code, "UNSUPPORTED_FILE");
}

// Every reply is read only as far as its route needs: a profile or a token answer is small, a
// listing or a deck larger, a thumbnail a small picture. Anything longer is dropped unread.
TEST_F(RemoteClient, RepliesAreBoundedByWhatTheirRouteNeeds) {
  // Builds a JSON object of exactly the wanted size: it measures the object with an empty pad and
  // fills the difference with x. The size must not be below that measure, as the unsigned
  // subtraction would wrap around.
  auto padded = [](std::size_t size) {
    const json empty = {{"accessToken", "A2"}, {"pad", ""}};
    return json{{"accessToken", "A2"}, {"pad", std::string(size - empty.dump().size(), 'x')}}.dump();
  };
  // Atomic because the test changes it between calls while the peer reads it when answering.
  std::atomic<std::size_t> size{0};
  start([&](const PeerRequest& request) {
    if (request.target.rfind("/storage/thumbnail", 0) == 0) return PeerAnswer{200, std::string(size, 'p')};
    return PeerAnswer{200, padded(size)};
  });
  sign_in_as("A1", "R1");
  const struct {
    const char* method;
    const char* path;
    std::size_t size;
    bool read;
  } cases[] = {
      {"POST", "/auth/login", 200 << 10, true},
      {"POST", "/auth/login", 300 << 10, false},
      {"POST", "/auth/refresh", 300 << 10, false},
      {"GET", "/users/me", 200 << 10, true},
      {"GET", "/users/me", 300 << 10, false},
      {"GET", "/slides/pricing", 300 << 10, false},
      {"GET", "/storage/list?path=Slides", 3 << 20, true},
      {"GET", "/storage/list?path=Slides", 9 << 20, false},
      {"GET", "/slides/deck-1", 3 << 20, true},
      {"GET", "/slides/deck-1", 9 << 20, false},
  };
  // Each route is tried on one or both sides of its bound: 200 and 300 KiB for the small replies,
  // 3 and 9 MiB for listings and decks. The exact bounds are not pinned down, so they may move
  // within those gaps.
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.method) + " " + c.path + " " + std::to_string(c.size));
    size = c.size;
    const auto reply = std::string(c.method) == "POST" ? post_json(*client_, c.path, json::object())
                                                       : send_request(*client_, c.method, c.path, std::nullopt, 30'000);
    ASSERT_TRUE(reply);
    EXPECT_EQ(reply.value().status, 200);
    // The padded reply is always a valid object, so a body that is not one means it was dropped
    // for its length. The status survives either way.
    EXPECT_EQ(reply.value().body.is_object(), c.read);
  }
  size = 1 << 20;
  EXPECT_EQ(cloud_thumbnail(*client_, "deck.pptx").value().size(), 1u << 20);
  size = 17 << 20;
  EXPECT_EQ(cloud_thumbnail(*client_, "deck.pptx").error().code, "FILE_TOO_LARGE");
}

// The token is what the credential store holds beforehand and cached is the account_user row. The
// expected result stands for both the returned user and the row afterwards; session_kept covers
// the refresh token in the session.
struct RestoreCase {
  const char* name;
  std::optional<std::string> token;
  int refresh_status;  // 0: the service is unreachable
  bool profile_ok;
  std::optional<json> cached;
  json result;
  bool session_kept;
};

// A refused refresh signs the user out and clears the cache, while an unreachable service or a
// failed profile call falls back on the cached user and keeps the session. With no cached user to
// fall back on, the answer is null although the session is still kept, so null does not prove that
// nobody is signed in.
TEST_F(RemoteClient, RestoreOutcomes) {
  const RestoreCase cases[] = {
      {"no token", std::nullopt, 200, true, kSignedInUser, nullptr, false},
      {"empty token", "", 200, true, kSignedInUser, nullptr, false},
      {"refused", "R1", 403, true, kSignedInUser, nullptr, false},
      {"unreachable", "R1", 0, true, kSignedInUser, kSignedInUser, true},
      {"refreshed", "R1", 200, true, kSignedInUser, kFreshUser, true},
      {"refreshed, no cache", "R1", 200, true, std::nullopt, kFreshUser, true},
      {"profile failed", "R1", 200, false, kSignedInUser, kSignedInUser, true},
      {"profile failed, no cache", "R1", 200, false, std::nullopt, nullptr, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // A new store for each case, so that no token is left over from the one before; start() then
    // builds a client on it.
    store_ = std::make_shared<testing::MemoryCredentialStore>();
    const int refresh_status = c.refresh_status;
    const bool profile_ok = c.profile_ok;
    start([refresh_status, profile_ok](const PeerRequest& request) {
      if (request.target == "/auth/refresh") return reply(refresh_status, {{"accessToken", "A2"}});
      // The profile comes bare here, while usual_service wraps it in "user"; restoring has to
      // understand both forms.
      return profile_ok ? reply(200, kFreshUser) : reply(500);
    });
    // Has to come before the token is written, because the token is filed under the base URL.
    if (refresh_status == 0) client_->base_url = "http://127.0.0.1:1";
    if (c.token) store_->write(client_->base_url, *c.token);
    {
      // The database outlives the case, so the row of the previous one is deleted first. The inner
      // block gives the database lock back before auth_restore needs it.
      auto locked = lock_db(*db_);
      ASSERT_TRUE(meta_delete(locked.value(), "account_user"));
      if (c.cached) {
        ASSERT_TRUE(meta_set(locked.value(), "account_user", c.cached->dump()));
      }
    }
    const auto result = auth_restore(*client_, *db_);
    ASSERT_TRUE(result) << result.error().message;
    EXPECT_EQ(result.value(), c.result);
    const auto row = cached_user_row();
    // A missing row is read as null, so a null result also demands that the cache is empty.
    EXPECT_EQ(row ? json::parse(*row) : json(nullptr), c.result);
    EXPECT_EQ(session().refresh_token.has_value(), c.session_kept);
    // An empty stored token counts as none for the session but is left where it is, which is why
    // that case still finds a value here.
    EXPECT_EQ(stored_token().has_value(), c.session_kept || (c.token && c.token->empty()));
    EXPECT_TRUE(app_.events.empty());
  }
}

TEST_F(RemoteClient, ARestoreBehindAStuckKeyringCountsAsSignedOut) {
  auto stuck = std::make_shared<StuckStore>();
  start(usual_service);
  // Gives the keeper a wait of 100 ms, so a store that never answers delays the restore briefly
  // instead of blocking it.
  client_->credentials = std::make_unique<CredentialKeeper>(stuck, std::chrono::milliseconds(100));
  const auto result = auth_restore(*client_, *db_);
  ASSERT_TRUE(result);
  EXPECT_TRUE(result.value().is_null());
  // A stuck keyring holds a refresh only for its read and write waits: one that rotates the token
  // still completes.
  sign_in_as(std::nullopt, "R1");
  EXPECT_TRUE(refresh_session(*client_));
  // Reads the session directly, because session() flushes the keeper first and the store behind it
  // is still stuck.
  EXPECT_EQ(client_->session.lock().value()->refresh_token, "R2");
  // Lets calls still blocked in the store return before everything is torn down.
  stuck->release();
}

// The peer chooses its answer by the email it receives. A 401 becomes INVALID_CREDENTIALS whatever
// code the service sent, while other refusals keep the service's code. An answer without a user is
// incomplete, but an empty access token is no obstacle, since the refresh token can fetch one.
TEST_F(RemoteClient, EmailSignInTable) {
  start([](const PeerRequest& request) {
    const json body = body_of(request);
    const std::string email = body.value("email", "");
    if (email == "wrong@example.com") return reply(401, {{"code", "WHATEVER"}});
    if (email == "busy@example.com") return reply(429, {{"code", "SLOW_DOWN"}, {"message", "later"}});
    if (email == "half@example.com") return reply(200, {{"accessToken", ""}, {"refreshToken", "R9"}});
    return reply(200, {{"accessToken", ""}, {"refreshToken", "R1"}, {"user", kSignedInUser}});
  });
  const struct {
    std::string email;
    std::string password;
    std::optional<std::string> code;
  } cases[] = {
      {"   ", "pw", "VALIDATION_ERROR"},
      {"a@b.c", "", "VALIDATION_ERROR"},
      {" " + std::string(320, 'a'), "pw", "VALIDATION_ERROR"},
      {"a@b.c", std::string(1025, 'p'), "VALIDATION_ERROR"},
      {"wrong@example.com", "pw", "INVALID_CREDENTIALS"},
      {"busy@example.com", "pw", "SLOW_DOWN"},
      {"half@example.com", "pw", "LOGIN_INCOMPLETE"},
      {"\t ann@example.com \n", std::string(1024, 'p'), std::nullopt},
  };
  // The one successful case has to stay last: the refused ones check that no token is stored,
  // which would fail after a sign-in.
  for (const auto& c : cases) {
    const auto result = auth_login(*client_, *db_, c.email, c.password);
    if (c.code) {
      EXPECT_EQ(result.error().code, c.code) << c.email;
      EXPECT_EQ(stored_token(), std::nullopt) << c.email;
    } else {
      ASSERT_TRUE(result) << result.error().message;
      EXPECT_EQ(result.value(), kSignedInUser);
    }
  }
  EXPECT_EQ(body_of(peer_->requests().back())["email"], "ann@example.com");
  // The first four cases fail validation, which leaves one request for each of the other four. The
  // password of 1,025 bytes is among the refused, the one of 1,024 passes.
  EXPECT_EQ(peer_->requests().size(), 4u);  // validation failures send nothing
  EXPECT_EQ(stored_token(), "R1");
  EXPECT_EQ(json::parse(cached_user_row().value()), kSignedInUser);

  ASSERT_TRUE(auth_logout(*client_, *db_));
  // The service may hear of the sign-out only after auth_logout has returned, so the request is
  // waited for instead of being read from the list at once.
  const auto told = wait_for_request(*peer_, "POST /auth/logout");
  ASSERT_TRUE(told);
  EXPECT_EQ(body_of(*told)["refreshToken"], "R1");
  EXPECT_EQ(stored_token(), std::nullopt);
  EXPECT_EQ(cached_user_row(), std::nullopt);
  EXPECT_FALSE(session().refresh_token);
}

// The service accepts the sign-in, but the profile cannot be written to the local database. The
// sign-in must then be undone as a whole: were the tokens kept, the user would be told of a
// failure and yet be signed in.
TEST_F(RemoteClient, ASignInWhoseProfileCannotBeCachedLeavesNobodySignedIn) {
  start([](const PeerRequest&) { return reply(200, {{"accessToken", "A1"}, {"refreshToken", "R1"}, {"user", kSignedInUser}}); });
  break_local_store();
  const auto result = auth_login(*client_, *db_, "ann@example.com", "pw");
  EXPECT_EQ(result.error().code, "INTERNAL");
  EXPECT_FALSE(session().refresh_token);
  EXPECT_FALSE(session().access_token);
  EXPECT_EQ(stored_token(), std::nullopt);
}

TEST_F(RemoteClient, UploadSendsOneMultipartFile) {
  start([](const PeerRequest&) { return reply(200, {{"ok", true}}); });
  const auto deck = IncomingBody::whole(testing::to_bytes("PK\x03\x04 deck"));
  // One byte over the limit. Nobody is signed in during these first three calls, so their answers
  // show that size and file name are judged before the session.
  EXPECT_EQ(cloud_upload(*client_, &app_, *IncomingBody::whole(Bytes(kCloudUploadLimit + 1)), "a.pptx", "").error().code,
            "CLOUD_FILE_TOO_LARGE");
  EXPECT_EQ(cloud_upload(*client_, &app_, *deck, "a.pptx", "").error().code, "NOT_SIGNED_IN");
  EXPECT_EQ(cloud_upload(*client_, &app_, *deck, "a.ppt", "").error().message, "Invalid file name");
  sign_in_as("A1", "R1");
  const auto result = cloud_upload(*client_, &app_, *deck, "My deck.PPTX", "Slides/2024");
  ASSERT_TRUE(result) << result.error().message;
  EXPECT_EQ(result.value(), (json{{"ok", true}}));
  const auto sent = peer_->requests().back();
  // The folder travels encoded in the query and the file name in the multipart header, with its
  // letter case untouched.
  EXPECT_EQ(sent.target, "/storage/upload?path=Slides%2F2024");
  EXPECT_EQ(sent.header("authorization"), "Bearer A1");
  EXPECT_NE(sent.header("content-type").find("multipart/form-data; boundary="), std::string::npos);
  EXPECT_NE(sent.body.find("name=\"file\"; filename=\"My deck.PPTX\""), std::string::npos);
  EXPECT_NE(sent.body.find("application/vnd.openxmlformats-officedocument.presentationml.presentation"), std::string::npos);
  EXPECT_NE(sent.body.find("PK\x03\x04 deck"), std::string::npos);
}

// Files of several MiB go out and come back in many pieces, byte for byte.
TEST_F(RemoteClient, FilesOfSeveralMiBTravelWhole) {
  std::string deck = "PK\x03\x04";
  // Taking the top byte of a multiplied counter gives bytes that vary along the file, so a piece
  // lost, repeated or swapped on the way would show. The total is 3 MiB plus 12,345 bytes, so the
  // last piece is unlikely to be a full one.
  for (std::uint32_t i = 0; deck.size() < (3u << 20) + 12'345; i++) deck += static_cast<char>((i * 2654435761u) >> 24);
  start([&deck](const PeerRequest& request) {
    if (request.target.rfind("/storage/download", 0) == 0) return PeerAnswer{200, deck};
    return reply(200, {{"size", request.body.size()}, {"holdsDeck", request.body.find(deck) != std::string::npos}});
  });
  sign_in_as("A1", "R1");
  const auto uploaded = cloud_upload(*client_, &app_, *IncomingBody::whole(testing::to_bytes(deck)), "big.pptx", "Slides");
  ASSERT_TRUE(uploaded) << uploaded.error().message;
  EXPECT_TRUE(uploaded.value()["holdsDeck"].get<bool>());
  // Leaves less than 1 KiB for the multipart framing, which rules out a body sent twice or encoded
  // as text.
  EXPECT_LT(uploaded.value()["size"].get<std::size_t>(), deck.size() + 1024);
  const auto downloaded = cloud_download(*client_, &app_, "Slides/big.pptx");
  ASSERT_TRUE(downloaded) << downloaded.error().message;
  // Compared inside EXPECT_TRUE, so a failure does not print megabytes of bytes.
  EXPECT_TRUE(downloaded.value() == testing::to_bytes(deck));
}

TEST_F(RemoteClient, FetchedAssetsAreKeptPerFileVersion) {
  start([](const PeerRequest& request) { return PeerAnswer{200, "bytes of " + request.target}; });
  const auto assets = dir_ / "assets";
  std::filesystem::create_directories(assets);
  // Nobody is signed in yet, so the file type is judged before the session.
  EXPECT_EQ(cloud_fetch_asset(*client_, &app_, *db_, assets, "a.txt", "1").error().code, "UNSUPPORTED_FILE");
  sign_in_as("A1", "R1");
  auto fetch = [&](const std::string& path, const std::string& updated) {
    auto name = cloud_fetch_asset(*client_, &app_, *db_, assets, path, updated);
    EXPECT_TRUE(name) << name.error().message;
    return name ? name.value().get<std::string>() : std::string();
  };
  const std::string first = fetch("a.JPEG", "2024-01-01T10:00:00Z");
  EXPECT_TRUE(asset_exists(assets, first));
  // The stored name is 32 characters, a dot and the extension, which therefore starts at 33.
  // ".JPEG" is stored as "jpg".
  EXPECT_EQ(first.substr(33), "jpg");
  // The same path and stamp are answered from the local database and folder; the request count
  // stays at 1.
  EXPECT_EQ(fetch("a.JPEG", "2024-01-01T10:00:00Z"), first);
  EXPECT_EQ(peer_->requests().size(), 1u);
  EXPECT_EQ(fetch("a.JPEG", "2024-01-02"), first);  // a new version is fetched again
  EXPECT_EQ(peer_->requests().size(), 2u);
  // Two files whose path and stamp join to the same text are still two files.
  const std::string one = fetch("a.png", "b.png:c");
  // Joined with a colon, both pairs read "a.png:b.png:c". A lookup by such a joined key would
  // return the first file for the second and send only three requests.
  const std::string other = fetch("a.png:b.png", "c");
  EXPECT_NE(one, other);
  EXPECT_EQ(peer_->requests().size(), 4u);
}

// A picture from the cloud goes to the asset folder as it arrives: the service sends the second half
// only once the first is on the disk. One that breaks off leaves nothing behind.
TEST_F(RemoteClient, CloudPicturesAreWrittenToDiskAsTheyArrive) {
  const auto assets = dir_ / "assets";
  const std::string picture = std::string(3 << 20, 'a') + std::string(3 << 20, 'b');
  const std::size_t half = picture.size() / 2;
  // Accepts a file of any name, because the picture may lie under a temporary name while it is
  // arriving. The test does not create the folder itself; listing a missing one with an error code
  // just gives no entries.
  auto partly_on_disk = [&] {
    std::error_code ignored;
    for (const auto& entry : std::filesystem::directory_iterator(assets, ignored)) {
      if (std::filesystem::file_size(entry.path(), ignored) >= half) return true;
    }
    return false;
  };
  std::atomic<bool> seen_on_disk{false};
  // Needs control over the connection while a reply is under way, which a plain script does not
  // give, so the setup of start() is repeated here around a handler.
  peer_ = std::make_unique<Peer>(Peer::Handler([&](const PeerRequest& request, testing::PeerConnection& connection) {
    connection.head(200, "OK", picture.size());
    connection.send(std::string_view(picture).substr(0, half));
    // Waits up to 20 s for the first half to show up on disk. A client that gathers the whole
    // picture in memory first would never write it, and seen_on_disk would stay false.
    for (int i = 0; i < 2000 && !partly_on_disk(); ++i) connection.pause(std::chrono::milliseconds(10));
    seen_on_disk = partly_on_disk();
    // The head announced the full size, so ending after one half is a broken transfer to the
    // client, not a short picture.
    if (request.target.find("broken") == std::string::npos) connection.send(std::string_view(picture).substr(half));
  }));
  client_ = std::move(build_service_client(store_).value());
  client_->base_url = peer_->url();
  auto db = open_store(dir_ / "slides.db");
  ASSERT_TRUE(db);
  db_ = std::move(db).value();
  sign_in_as("A1", "R1");

  const auto name = cloud_fetch_asset(*client_, &app_, *db_, assets, "Pictures/sea.png", "1");
  ASSERT_TRUE(name) << name.error().message;
  // Checked before the second fetch, because the finished first picture in the folder would
  // satisfy partly_on_disk right away.
  EXPECT_TRUE(seen_on_disk);
  const auto stored = read_asset(assets, name.value().get<std::string>());
  ASSERT_TRUE(stored);
  EXPECT_TRUE(stored.value() == testing::to_bytes(picture));

  EXPECT_FALSE(cloud_fetch_asset(*client_, &app_, *db_, assets, "Pictures/broken.png", "1"));
  std::vector<std::string> left;
  for (const auto& entry : std::filesystem::directory_iterator(assets)) left.push_back(entry.path().filename().string());
  // Only the complete picture remains, so the broken one has left neither a stored asset nor a
  // temporary file.
  EXPECT_EQ(left, std::vector<std::string>{name.value().get<std::string>()});
}

// An opener that plays the browser: it follows the redirect to the listener with the state it got.
class BrowserApp : public testing::RecordingApp {
 public:
  // Returning no text means the browser was opened; the sign-in then waits for the redirect.
  std::optional<std::string> open_url(const std::string& url) override {
    opened = url;
    // Takes the text between "key=" and the next ampersand or the end of the URL. The value stays
    // percent-encoded.
    auto param = [&](const std::string& key) {
      const size_t at = url.find(key + "=");
      const size_t end = url.find('&', at);
      return url.substr(at + key.size() + 1, end == std::string::npos ? std::string::npos : end - at - key.size() - 1);
    };
    const std::string redirect = param("redirect_uri");
    const std::string port = redirect.substr(redirect.find("%3A", 10) + 3, redirect.find("%2Fauth") - redirect.find("%3A", 10) - 3);
    // Runs on a thread of its own, because waiting for the answer inside open_url could hold up
    // the very sign-in that has to give it.
    browser = std::thread([port = std::stoi(port), state = param("state"), this] {
      int fd = ::socket(AF_INET, SOCK_STREAM, 0);
      sockaddr_in address{};
      address.sin_family = AF_INET;
      address.sin_port = htons(static_cast<std::uint16_t>(port));
      address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
      ::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address);
      const std::string line = "GET /auth/callback?code=THE-CODE&state=" + state + " HTTP/1.1\r\n\r\n";
      ::send(fd, line.data(), line.size(), MSG_NOSIGNAL);
      char chunk[4096];
      // Reads until the listener closes the connection, so the page it sends is taken in to the
      // end.
      while (::recv(fd, chunk, sizeof chunk, 0) > 0) {
      }
      ::close(fd);
    });
    return std::nullopt;
  }
  void bring_to_front() override { brought_to_front = true; }
  ~BrowserApp() override {
    // Destroying a thread that is still joinable ends the program, so it is joined here if a
    // browser was ever opened.
    if (browser.joinable()) browser.join();
  }
  std::string opened;
  std::thread browser;
  bool brought_to_front = false;
};

TEST_F(RemoteClient, BrowserSignInTradesTheCodeWithTheVerifier) {
  start([](const PeerRequest& request) {
    if (request.target != "/auth/desktop/token") return reply(404);
    return reply(200, {{"accessToken", "A1"}, {"refreshToken", "R1"}, {"user", kSignedInUser}});
  });
  BrowserApp browser;
  // Provider names are matched with their letter case, so "Google" is refused where "google"
  // works.
  EXPECT_EQ(auth_provider_login(*client_, *db_, &browser, "Google", {}).error().message, "Unknown sign-in provider");
  const auto result = auth_provider_login(*client_, *db_, &browser, "google", CallbackPage{"a", "b", "c", "d"});
  ASSERT_TRUE(result) << result.error().message;
  EXPECT_EQ(result.value(), kSignedInUser);
  EXPECT_TRUE(browser.brought_to_front);
  EXPECT_EQ(browser.opened.rfind(peer_->url() + "/auth/desktop/google?state=", 0), 0u);
  const json exchanged = body_of(peer_->requests().back());
  // The exchange must carry the code from the redirect and the same state that went out in the
  // opened URL. That URL holds the challenge computed from the verifier, and the verifier itself
  // is sent with the exchange, which lets the service tie the two together.
  EXPECT_EQ(exchanged["code"], "THE-CODE");
  EXPECT_NE(browser.opened.find("state=" + exchanged["state"].get<std::string>() + "&code_challenge=" +
                                pkce_challenge(exchanged["code_verifier"].get<std::string>()) +
                                "&code_challenge_method=S256&redirect_uri=http%3A%2F%2F127.0.0.1%3A"),
            std::string::npos);
  EXPECT_EQ(stored_token(), "R1");
  EXPECT_EQ(json::parse(cached_user_row().value()), kSignedInUser);
}

TEST_F(RemoteClient, ANewerSignInOrACancelEndsTheWaitingOne) {
  start([](const PeerRequest&) { return reply(404); });
  testing::RecordingApp quiet;  // opens nothing, so the sign-in waits
  class SilentBrowser : public testing::RecordingApp {
    std::optional<std::string> open_url(const std::string&) override { return std::nullopt; }
  } silent;
  // Each sign-in blocks until it ends, so both run on other threads. The second starts only once
  // the first is registered as pending, or there would be nothing for it to replace.
  auto first = std::async(std::launch::async, [&] {
    return auth_provider_login(*client_, *db_, &silent, "apple", CallbackPage{"a", "b", "c", "d"});
  });
  while (!*client_->pending_sign_in.lock().value()) std::this_thread::sleep_for(std::chrono::milliseconds(5));
  auto second = std::async(std::launch::async, [&] {
    return auth_provider_login(*client_, *db_, &silent, "google", CallbackPage{"a", "b", "c", "d"});
  });
  // Returns only when the second sign-in has pushed the first one out, so the cancel that follows
  // is meant for the second.
  EXPECT_EQ(first.get().error().status, 499);
  cancel_pending_sign_in(*client_);
  EXPECT_EQ(second.get().error().code, "SIGN_IN_CANCELLED");
  cancel_pending_sign_in(*client_);  // nothing waits: nothing happens
  // This app reports that it could not open a browser, and the sign-in fails at once instead of
  // waiting for a redirect that will not come.
  EXPECT_EQ(auth_provider_login(*client_, *db_, &quiet, "google", CallbackPage{"a", "b", "c", "d"}).error().code,
            "BROWSER_OPEN_FAILED");
}

// A browser sign-in waiting on the browser and many transfers stalled at the service hold up no
// short call: the pass-through and the sign-out are answered meanwhile.
TEST_F(RemoteClient, StalledTransfersAndASignInHoldUpNoShortCall) {
  // Shared with the handler by value, so the flag lives as long as any connection still looks at
  // it.
  auto release = std::make_shared<std::atomic<bool>>(false);
  peer_ = std::make_unique<Peer>(Peer::Handler([release](const PeerRequest& request, testing::PeerConnection& connection) {
    // Holds every storage request until the test lets go or the peer shuts down; other routes are
    // answered at once.
    if (request.target.rfind("/storage/", 0) == 0) {
      while (!*release && !connection.stopping()) std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    Peer::send_answer(connection, reply(200, json::object()));
  }));
  // Commands sent through dispatch_command work on an AppState, so this test builds its own
  // instead of using the fixture's client and database.
  auto state = std::make_shared<AppState>();
  auto built = build_service_client(store_);
  ASSERT_TRUE(built);
  state->remote = std::move(built).value();
  state->remote->base_url = peer_->url();
  *state->remote->session.lock().value() = Session{"A1", "R1", std::nullopt};
  auto db = open_store(dir_ / "slides.db");
  ASSERT_TRUE(db);
  state->db = std::move(db).value();
  state->assets_dir = dir_ / "assets";
  class SilentBrowser : public testing::RecordingApp {
    std::optional<std::string> open_url(const std::string&) override { return std::nullopt; }
  };
  Runtime runtime{1, 1};
  const CommandContext context{state, nullptr, std::make_shared<SilentBrowser>(), &runtime};
  // Turns the reply callback into a future. The promise is shared because it cannot be copied,
  // while a callback stored in a std::function has to be.
  auto dispatch = [&](const std::string& name, json args) {
    auto answer = std::make_shared<std::promise<Reply>>();
    auto future = answer->get_future();
    auto call = std::make_shared<CommandCall>(
        CommandCall{name, std::move(args), {}, [answer](Reply reply) { answer->set_value(std::move(reply)); }});
    EXPECT_TRUE(dispatch_command(call, context));
    return future;
  };

  std::vector<std::future<Reply>> waiting;
  waiting.push_back(dispatch("auth_provider_login",
                             {{"provider", "google"},
                              {"page", {{"successTitle", "a"}, {"successBody", "b"}, {"errorTitle", "c"}, {"errorBody", "d"}}}}));
  // Together with the sign-in this makes 25 calls that cannot finish for now.
  for (int i = 0; i < 12; ++i) {
    waiting.push_back(dispatch("cloud_download", {{"path", "deck" + std::to_string(i) + ".pptx"}}));
    waiting.push_back(dispatch("cloud_thumbnail", {{"path", "deck" + std::to_string(i) + ".pptx"}}));
  }
  // Counts an answer only if it comes within 20 s and is a JSON reply. Reading it empties the
  // future, so each one can be asked once.
  auto answered = [](std::future<Reply>& answer) {
    return answer.wait_for(std::chrono::seconds(20)) == std::future_status::ready &&
           std::holds_alternative<JsonReply>(answer.get());
  };
  auto pass_through = dispatch("api_request", {{"method", "GET"}, {"path", "/users/me"}});
  EXPECT_TRUE(answered(pass_through));
  // Comes after the pass-through because it ends the session which that call needs.
  auto sign_out = dispatch("auth_logout", json::object());
  EXPECT_TRUE(answered(sign_out));

  *release = true;
  // The sign-in may not have registered yet, and a cancel with nothing waiting does nothing, which
  // would leave it waiting for its browser. So its entry is awaited first, for up to 20 s.
  for (int i = 0; i < 1000 && !*state->remote->pending_sign_in.lock().value(); ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  cancel_pending_sign_in(*state->remote);
  // Only the arrival of each answer matters here, as the sign-out may have changed what the
  // transfers return.
  for (auto& answer : waiting) EXPECT_EQ(answer.wait_for(std::chrono::seconds(60)), std::future_status::ready);
}

}  // namespace
}  // namespace tessaron
