// The service's account routes against the real executable: sign-in, rotation, sign-out, the
// browser sign-in page and its code exchange.
#include <gtest/gtest.h>
#include <openssl/sha.h>
#include <sqlite3.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <optional>
#include <thread>
#include <vector>

#include "remote_peer.h"
#include "service/accounts.h"
#include "service/database.h"
#include "service/secrets.h"
#include "service_test_support.h"

#ifdef TESSARON_SERVICE_TEST_EXE

using tessaron::service_testing::encode;
using tessaron::testing::Peer;
using tessaron::testing::PeerAnswer;
using tessaron::testing::PeerRequest;
using tessaron::service_testing::RawClient;
using tessaron::service_testing::Reply;
using tessaron::service_testing::Request;
using tessaron::service_testing::Service;

namespace {

// Bytes enter the accumulator from the right and leave six bits at a time from the top, using the
// URL alphabet and no '=' padding. A 32-byte digest is 256 bits: 42 full characters take 252 of
// them, and the last four bits make a 43rd.
std::string base64url(const unsigned char* bytes, std::size_t size) {
  static const char* alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_";
  std::string out;
  unsigned acc = 0;
  int bits = 0;
  for (std::size_t i = 0; i < size; ++i) {
    // The accumulator is never masked; old bits just shift out of the unsigned value. At most 5
    // bits wait from the round before, so only the low 13 ever matter.
    acc = (acc << 8) | bytes[i];
    bits += 8;
    while (bits >= 6) out.push_back(alphabet[(acc >> (bits -= 6)) & 63]);
  }
  // Two or four bits can be left over. They are moved to the top of a six-bit group and filled up
  // with zeros, as base64 requires.
  if (bits > 0) out.push_back(alphabet[(acc << (6 - bits)) & 63]);
  return out;
}

// The PKCE S256 challenge for a verifier: the raw digest bytes are encoded, not their hex form, so
// the result is 43 characters long.
std::string s256(const std::string& verifier) {
  unsigned char digest[SHA256_DIGEST_LENGTH];
  SHA256(reinterpret_cast<const unsigned char*>(verifier.data()), verifier.size(), digest);
  return base64url(digest, sizeof digest);
}

// Returns the first match exactly as it stands in the URL, with no percent-decoding, so comparing
// it with a constant works only for values made of URL-safe characters. A missing key and an empty
// value both give "".
std::string query_value(const std::string& url, const std::string& key) {
  const std::size_t q = url.find('?');
  std::string rest = q == std::string::npos ? "" : url.substr(q + 1);
  // The bound is <= so that an empty rest still makes one harmless pass. The loop ends because the
  // last pair puts amp at rest.size(), and the next start is then one past it.
  for (std::size_t at = 0; at <= rest.size();) {
    const std::size_t amp = std::min(rest.find('&', at), rest.size());
    const std::string pair = rest.substr(at, amp - at);
    // The '=' is part of the compared prefix, so looking for "code" does not stop at
    // "code_challenge=...".
    if (pair.rfind(key + "=", 0) == 0) return pair.substr(key.size() + 1);
    at = amp + 1;
  }
  return "";
}

// One running service is shared by all tests of this suite, and what they do to it adds up. Each
// test therefore logs in for a session of its own. Tests needing an untouched service, for row
// counts or limits, are plain TESTs that start one themselves; many wrong passwords added here
// could run later tests into the sign-in limit.
class ServiceAuth : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    // Held by pointer so that the service starts with the suite and stops with it, not during
    // static initialisation and exit.
    service_ = new Service();
    service_->add_user("Ada@Example.org", "correct horse");
  }
  static void TearDownTestSuite() {
    delete service_;
    service_ = nullptr;
  }
  static Service* service_;
};
Service* ServiceAuth::service_ = nullptr;

// 46 characters, within the 43 to 128 that PKCE allows for a verifier. The exchange tests rely on
// it being accepted as it is and refused with one character more.
const std::string kVerifier = "verifier-0123456789-abcdefghijklmnopqrstuvwxyz";
// Must stay URL-safe: the sign-in page test puts it into a query unencoded, and others compare it
// with the undecoded result of query_value.
const std::string kState = "state-abcdefghijklmnopqrstuvwxyz0123456789ABC";
// Nothing has to listen on this port, since the tests read the Location header of the 303 answer
// and do not follow it.
const std::string kRedirect = "http://127.0.0.1:49152/auth/callback";

// Posts the sign-in page's form as a browser would. State and challenge always come from kState
// and kVerifier, so a code obtained here can only be traded with those two. The action goes in
// unencoded; a non-empty from sets the address the request comes from.
Reply submit_sign_in(const Service& service, const std::string& provider, const std::string& redirect,
                     const std::string& action, const std::string& email, const std::string& password,
                     const std::string& from = "") {
  const std::string form = "state=" + encode(kState) + "&code_challenge=" + encode(s256(kVerifier)) +
                           "&code_challenge_method=S256&redirect_uri=" + encode(redirect) + "&email=" + encode(email) +
                           "&password=" + encode(password) + "&action=" + action;
  Request request("POST", "/auth/desktop/" + provider, form, {"Content-Type: application/x-www-form-urlencoded"});
  request.from = from;
  return service.call(request);
}

TEST_F(ServiceAuth, LoginAnswersTheSignInReplyOrTheFailureForm) {
  struct Case {
    nlohmann::json body;
    long status;
    std::string code;
  };
  // The first row shows that surrounding blanks and letter case in the email do not matter. A
  // wrong password and an unknown email expect the same status and code, so the answer does not
  // tell which emails have accounts. A missing password, one of the wrong type and a body that is
  // no object are validation errors instead.
  const Case cases[] = {
      {{{"email", "  ada@example.ORG\t"}, {"password", "correct horse"}}, 200, ""},
      {{{"email", "ada@example.org"}, {"password", "wrong"}}, 401, "INVALID_CREDENTIALS"},
      {{{"email", "nobody@example.org"}, {"password", "correct horse"}}, 401, "INVALID_CREDENTIALS"},
      {{{"email", "ada@example.org"}}, 400, "VALIDATION_ERROR"},
      {{{"email", "ada@example.org"}, {"password", 7}}, 400, "VALIDATION_ERROR"},
      {nlohmann::json::array(), 400, "VALIDATION_ERROR"},
  };
  for (const Case& c : cases) {
    const Reply reply = service_->post_json("/auth/login", c.body);
    EXPECT_EQ(reply.status, c.status) << c.body;
    if (c.status == 200) {
      const auto json = reply.json();
      EXPECT_TRUE(json["accessToken"].is_string());
      EXPECT_TRUE(json["refreshToken"].is_string());
      EXPECT_EQ(json["user"]["email"], "ada@example.org");
      // Only the key has to be there; its value may be null for an account without an image.
      EXPECT_TRUE(json["user"].contains("profileImageThumbnail"));
    } else {
      EXPECT_EQ(reply.error_code(), c.code) << reply.body;
      EXPECT_TRUE(reply.json()["error"]["message"].is_string());
    }
  }
  // Goes through call because post_json takes a JSON value and could not send a body that fails to
  // parse.
  EXPECT_EQ(service_->call({"POST", "/auth/login", "{not json", {}}).error_code(), "VALIDATION_ERROR");
}

TEST_F(ServiceAuth, ProfileNeedsAValidAccessToken) {
  const auto session = service_->login("ada@example.org", "correct horse");
  const Reply me = service_->get("/users/me", session["accessToken"]);
  EXPECT_EQ(me.status, 200);
  // Compares the whole user object, so a field added to the login reply but not to the profile, or
  // the other way round, fails here.
  EXPECT_EQ(me.json()["user"], session["user"]);
  // The last token is a real one of the same live session: a refresh token must not pass as an
  // access token.
  for (const std::string& token : {std::string(), std::string("not-a-token"), session["refreshToken"].get<std::string>()}) {
    const Reply refused = service_->get("/users/me", token);
    EXPECT_EQ(refused.status, 401);
    EXPECT_EQ(refused.error_code(), "UNAUTHORIZED");
  }
}

TEST_F(ServiceAuth, RefreshRotatesAndAReusedTokenEndsTheSession) {
  const auto session = service_->login("ada@example.org", "correct horse");
  const std::string first = session["refreshToken"];
  const Reply rotated = service_->post_json("/auth/refresh", {{"refreshToken", first}});
  ASSERT_EQ(rotated.status, 200);
  const std::string second = rotated.json()["refreshToken"];
  const std::string access = rotated.json()["accessToken"];
  EXPECT_NE(second, first);
  // Shows that the new access token works before the reuse below, so its later 401 can only come
  // from the session having ended.
  EXPECT_EQ(service_->get("/users/me", access).status, 200);

  // The old token again: refused, and the whole session ends with it.
  const Reply reused = service_->post_json("/auth/refresh", {{"refreshToken", first}});
  EXPECT_EQ(reused.status, 401);
  EXPECT_EQ(reused.error_code(), "INVALID_REFRESH_TOKEN");
  // The second token was never used, so its refusal shows that replaying the first one ended the
  // whole session and not just the replayed token.
  EXPECT_EQ(service_->post_json("/auth/refresh", {{"refreshToken", second}}).status, 401);
  EXPECT_EQ(service_->get("/users/me", access).status, 401);

  // Another session of the same user is untouched.
  const auto other = service_->login("ada@example.org", "correct horse");
  EXPECT_EQ(service_->post_json("/auth/refresh", {{"refreshToken", other["refreshToken"]}}).status, 200);
  EXPECT_EQ(service_->post_json("/auth/refresh", {{"refreshToken", "unknown"}}).error_code(), "INVALID_REFRESH_TOKEN");
  EXPECT_EQ(service_->post_json("/auth/refresh", nlohmann::json::object()).error_code(), "VALIDATION_ERROR");
}

// Rows of a token table, read beside the running service (the database is in WAL mode).
std::int64_t rows_in(const Service& service, const std::string& table) {
  sqlite3* db = nullptr;
  // Stays -1 unless opening, preparing and stepping all succeed, which keeps a failed read apart
  // from an empty table's 0.
  std::int64_t count = -1;
  if (sqlite3_open_v2((service.data() + "/service.db").c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
    sqlite3_stmt* stmt = nullptr;
    // A table name cannot be a bound parameter in SQLite, so it is joined into the text; callers
    // pass fixed names.
    if (sqlite3_prepare_v2(db, ("SELECT count(*) FROM " + table).c_str(), -1, &stmt, nullptr) == SQLITE_OK &&
        sqlite3_step(stmt) == SQLITE_ROW) {
      count = sqlite3_column_int64(stmt, 0);
    }
    // Must come before the close, which refuses to release a connection with unfinished
    // statements. Finalizing a null statement does nothing, so a failed prepare needs no branch of
    // its own.
    sqlite3_finalize(stmt);
  }
  // Also reached after a failed open, because SQLite can hand back a handle that must be closed
  // even then.
  sqlite3_close(db);
  return count;
}

TEST(ServiceSessionLimits, ARefreshLoopIsSlowedAndHoldsFewRows) {
  Service service;
  service.add_user("loop@example.org", "pw");
  std::string token = service.login("loop@example.org", "pw")["refreshToken"];
  int rotated = 0;
  Reply refused;
  // A status of 0 in the fresh Reply stands for "not refused yet". The loop ends at the first
  // answer other than 200, or after 100 rounds.
  for (int i = 0; i < 100 && refused.status == 0; ++i) {
    const Reply reply = service.post_json("/auth/refresh", {{"refreshToken", token}});
    if (reply.status == 200) {
      // Each round must use the newest token, since replaying an older one would end the session.
      // On a refusal the token is left alone, so the check further down can present the same one
      // again.
      token = reply.json()["refreshToken"];
      ++rotated;
    } else {
      refused = reply;
    }
  }
  // Well above what editors sharing one sign-in use at once, far below a loop's hundreds a second.
  EXPECT_GE(rotated, 10);
  EXPECT_LT(rotated, 100);
  EXPECT_EQ(refused.status, 429);
  EXPECT_EQ(refused.error_code(), "TOO_MANY_REQUESTS");
  // atoi gives 0 for a missing header or an HTTP date, so this asks for a positive number of
  // seconds.
  EXPECT_GT(std::atoi(refused.header("retry-after").c_str()), 0);
  // Held back, not used up: the same token is still the session's.
  EXPECT_EQ(service.post_json("/auth/refresh", {{"refreshToken", token}}).status, 429);
  // One session keeps its current token, the few before it, and an access token for each of a few windows.
  EXPECT_LE(rows_in(service, "refresh_tokens"), 5);
  EXPECT_LE(rows_in(service, "access_tokens"), 16);
}

TEST(ServiceSessionLimits, EveryWindowSharingOneSignInKeepsItsAccessToken) {
  // Each window of the program refreshes the one stored sign-in for an access token of its own.
  Service service;
  service.add_user("windows@example.org", "pw");
  std::string refresh_token = service.login("windows@example.org", "pw")["refreshToken"];
  std::vector<std::string> windows;
  // The refreshes form a chain in which each uses the token the one before returned. Six stays
  // below the ten that the refresh loop test expects to pass without being slowed.
  for (int window = 0; window < 6; ++window) {
    const Reply reply = service.post_json("/auth/refresh", {{"refreshToken", refresh_token}});
    ASSERT_EQ(reply.status, 200) << reply.body;
    refresh_token = reply.json()["refreshToken"];
    windows.push_back(reply.json()["accessToken"]);
  }
  // Checked only after all six refreshes, so the first window's access token has outlived five
  // later rotations.
  for (std::size_t window = 0; window < windows.size(); ++window) {
    EXPECT_EQ(service.get("/users/me", windows[window]).status, 200) << "window " << window;
  }
}

TEST(ServiceSessionLimits, AnAccountHasFewBrowserSignInCodesWaiting) {
  Service service;
  service.add_user("codes@example.org", "pw");
  std::string code;
  // Twenty correct sign-ins leave twenty codes untraded, well over the limit of eight checked
  // below. The variable keeps only the last code, the one that must survive the trimming.
  for (int i = 0; i < 20; ++i) {
    const Reply sent = submit_sign_in(service, "google", kRedirect, "sign-in", "codes@example.org", "pw");
    ASSERT_EQ(sent.status, 303);
    code = query_value(sent.header("location"), "code");
  }
  EXPECT_LE(rows_in(service, "desktop_codes"), 8);
  // The newest one still trades for a session.
  const nlohmann::json exchange = {{"code", code}, {"code_verifier", kVerifier}, {"state", kState}};
  EXPECT_EQ(service.post_json("/auth/desktop/token", exchange).status, 200);
}

TEST(ServiceSessionLimits, AnAccountKeepsItsMostRecentSessions) {
  Service service;
  service.add_user("many@example.org", "pw");
  std::vector<std::string> tokens;
  for (int i = 0; i < 40; ++i) tokens.push_back(service.login("many@example.org", "pw")["refreshToken"]);
  // The rows are counted before any refresh, while each kept session has just the one refresh
  // token from its login; a rotation would add rows to that table.
  EXPECT_LE(rows_in(service, "sessions"), 32);
  EXPECT_LE(rows_in(service, "refresh_tokens"), 32);
  // With 40 logins and at most 32 kept, at least the eight oldest sessions must be gone, and the
  // first token belongs to one of them.
  EXPECT_EQ(service.post_json("/auth/refresh", {{"refreshToken", tokens.front()}}).status, 401);
  EXPECT_EQ(service.post_json("/auth/refresh", {{"refreshToken", tokens.back()}}).status, 200);
}

TEST_F(ServiceAuth, LogoutEndsTheSession) {
  const auto session = service_->login("ada@example.org", "correct horse");
  EXPECT_EQ(service_->post_json("/auth/logout", {{"refreshToken", session["refreshToken"]}}).status, 204);
  EXPECT_EQ(service_->get("/users/me", session["accessToken"]).status, 401);
  EXPECT_EQ(service_->post_json("/auth/refresh", {{"refreshToken", session["refreshToken"]}}).status, 401);
  // Signing out with a token the service does not know still answers 204, unlike a refresh with
  // it, so a client may repeat a sign-out without handling an error.
  EXPECT_EQ(service_->post_json("/auth/logout", {{"refreshToken", "unknown"}}).status, 204);
}

TEST_F(ServiceAuth, AccessTokensExpire) {
  const auto session = service_->login("ada@example.org", "correct horse");
  // Ends the access tokens through the control route instead of waiting out their lifetime. The
  // refresh token has to survive this, as the renewal below shows.
  ASSERT_EQ(service_->control("POST", "expire-access-tokens").status, 204);
  EXPECT_EQ(service_->get("/users/me", session["accessToken"]).status, 401);
  const Reply renewed = service_->post_json("/auth/refresh", {{"refreshToken", session["refreshToken"]}});
  ASSERT_EQ(renewed.status, 200);
  EXPECT_EQ(service_->get("/users/me", renewed.json()["accessToken"]).status, 200);
}

TEST_F(ServiceAuth, SignInPageShowsAFormForLoopbackRedirectsOnly) {
  const std::string good = "state=" + kState + "&code_challenge=" + s256(kVerifier) +
                           "&code_challenge_method=S256&redirect_uri=" + encode(kRedirect);
  const Reply page = service_->get("/auth/desktop/google?" + good);
  EXPECT_EQ(page.status, 200);
  // Searched for rather than compared, so a charset after the media type is fine.
  EXPECT_NE(page.header("content-type").find("text/html"), std::string::npos);
  EXPECT_NE(page.body.find("type=\"password\""), std::string::npos);
  // This directive keeps other pages from showing the password form inside a frame.
  EXPECT_NE(page.header("content-security-policy").find("frame-ancestors 'none'"), std::string::npos);
  EXPECT_EQ(service_->get("/auth/desktop/apple?" + good).status, 200);

  struct Case {
    std::string query;
    long status;
  };
  const std::string base = "state=" + kState + "&code_challenge=" + s256(kVerifier) + "&code_challenge_method=S256";
  // Each row breaks one rule. The redirect must be plain http with a loopback host:
  // "127.0.0.1.example.org" only begins like one and would pass a prefix test. User info and a
  // fragment are refused as well. Then come a missing redirect, the "plain" challenge method, a
  // missing state and a challenge too short to be a SHA-256 value.
  const Case cases[] = {
      {base + "&redirect_uri=" + encode("https://127.0.0.1:5000/auth/callback"), 400},
      {base + "&redirect_uri=" + encode("http://example.org/auth/callback"), 400},
      {base + "&redirect_uri=" + encode("http://127.0.0.1.example.org/cb"), 400},
      {base + "&redirect_uri=" + encode("http://user@127.0.0.1:5000/cb"), 400},
      {base + "&redirect_uri=" + encode("http://127.0.0.1:5000/cb#x"), 400},
      {base, 400},
      {"state=" + kState + "&code_challenge=" + s256(kVerifier) + "&code_challenge_method=plain&redirect_uri=" +
           encode(kRedirect), 400},
      {"code_challenge=" + s256(kVerifier) + "&code_challenge_method=S256&redirect_uri=" + encode(kRedirect), 400},
      {"state=" + kState + "&code_challenge=short&code_challenge_method=S256&redirect_uri=" + encode(kRedirect), 400},
  };
  for (const Case& c : cases) {
    const Reply refused = service_->get("/auth/desktop/google?" + c.query);
    EXPECT_EQ(refused.status, c.status) << c.query;
    // The error is answered directly; a redirect address that failed the check must not be used to
    // report it.
    EXPECT_EQ(refused.error_code(), "VALIDATION_ERROR") << c.query;
  }
  EXPECT_EQ(service_->get("/auth/desktop/github?" + good).status, 404);
  // Provider names in the path are case-sensitive.
  EXPECT_EQ(service_->get("/auth/desktop/Google?" + good).status, 404);
}

TEST_F(ServiceAuth, BrowserSignInSendsACodeThatTradesOnceForASession) {
  // A wrong password in the browser gives the page again with a message and status 200, not the
  // 401 of the JSON route. Without a Location header the browser stays on the form.
  const Reply wrong = submit_sign_in(*service_, "google", kRedirect, "sign-in", "ada@example.org", "nope");
  EXPECT_EQ(wrong.status, 200);
  EXPECT_NE(wrong.body.find("Invalid email or password"), std::string::npos);
  EXPECT_EQ(wrong.headers.count("location"), 0u);

  const Reply sent = submit_sign_in(*service_, "google", kRedirect, "sign-in", "ada@example.org", "correct horse");
  ASSERT_EQ(sent.status, 303);
  const std::string location = sent.header("location");
  // kRedirect has no query of its own, so the parameters start with '?'. The cancel test covers a
  // redirect that already has one and gets '&'.
  EXPECT_EQ(location.rfind(kRedirect + "?", 0), 0u) << location;
  EXPECT_EQ(query_value(location, "state"), kState);
  const std::string code = query_value(location, "code");
  ASSERT_FALSE(code.empty());

  const nlohmann::json exchange = {{"code", code}, {"code_verifier", kVerifier}, {"state", kState}};
  const Reply traded = service_->post_json("/auth/desktop/token", exchange);
  ASSERT_EQ(traded.status, 200) << traded.body;
  EXPECT_EQ(traded.json()["user"]["email"], "ada@example.org");
  EXPECT_EQ(service_->get("/users/me", traded.json()["accessToken"]).status, 200);

  // The very same exchange that just succeeded: a code works once.
  const Reply again = service_->post_json("/auth/desktop/token", exchange);
  EXPECT_EQ(again.status, 400);
  EXPECT_EQ(again.error_code(), "INVALID_GRANT");
}

TEST_F(ServiceAuth, CodeExchangeChecksVerifierAndState) {
  struct Case {
    std::string verifier;
    std::string state;
  };
  // The first two rows change only the verifier or only the state. The short verifier must be
  // answered as a bad grant too, not as a validation error.
  const Case cases[] = {{kVerifier + "x", kState}, {kVerifier, kState + "x"}, {"short", kState}};
  for (const Case& c : cases) {
    // Every row needs a fresh code, because the refused attempt of the row before has used its
    // code up.
    const Reply sent = submit_sign_in(*service_, "apple", kRedirect, "sign-in", "ada@example.org", "correct horse");
    const std::string code = query_value(sent.header("location"), "code");
    const nlohmann::json bad = {{"code", code}, {"code_verifier", c.verifier}, {"state", c.state}};
    EXPECT_EQ(service_->post_json("/auth/desktop/token", bad).error_code(), "INVALID_GRANT");
    // A refused attempt uses the code up.
    const nlohmann::json good = {{"code", code}, {"code_verifier", kVerifier}, {"state", kState}};
    EXPECT_EQ(service_->post_json("/auth/desktop/token", good).status, 400);
  }
  // With the verifier and state missing the request itself is invalid, and that is reported rather
  // than the unknown code.
  EXPECT_EQ(service_->post_json("/auth/desktop/token", {{"code", "x"}}).error_code(), "VALIDATION_ERROR");
}

TEST_F(ServiceAuth, CancelSendsAccessDeniedWithTheState) {
  const std::string redirect = "http://localhost:40000/auth/callback?keep=1";
  // Cancelling needs no credentials, so email and password are empty.
  const Reply sent = submit_sign_in(*service_, "google", redirect, "cancel", "", "");
  ASSERT_EQ(sent.status, 303);
  const std::string location = sent.header("location");
  EXPECT_EQ(location.rfind(redirect + "&", 0), 0u) << location;
  EXPECT_EQ(query_value(location, "error"), "access_denied");
  EXPECT_EQ(query_value(location, "state"), kState);
  // The redirect is checked on the posted form as well, not only when the page is shown; otherwise
  // a cancel would send the browser to any site named in the form.
  EXPECT_EQ(submit_sign_in(*service_, "google", "http://evil.example/cb", "cancel", "", "").status, 400);
}

TEST(ServiceAccounts, AddUserCommandMakesAnAccountThatSignsIn) {
  Service service;
  // The command works on the data directory of a service that is already running, which must see
  // the new account without a restart. The password arrives on standard input: signing in with "pa
  // ss" shows that the line end is dropped and the inner blank kept. The low scrypt cost keeps the
  // test fast.
  const std::string command = std::string("printf 'pa ss\\n' | ") + TESSARON_SERVICE_TEST_EXE + " --data " +
                              service.data() + " --scrypt-n 16 --add-user New@Example.org --name 'New One' >/dev/null";
  ASSERT_EQ(std::system(command.c_str()), 0);
  const auto session = service.login("new@example.org", "pa ss");
  EXPECT_EQ(session["user"]["name"], "New One");
  // Differs from the first address only in case, so the command has to fail and exit with a
  // non-zero status.
  const std::string twice = std::string("printf 'x\\n' | ") + TESSARON_SERVICE_TEST_EXE + " --data " + service.data() +
                            " --scrypt-n 16 --add-user new@example.org 2>/dev/null";
  EXPECT_NE(std::system(twice.c_str()), 0);
}

TEST(ServiceAccounts, EmailsDifferingOnlyInCaseOrHiddenCharactersAreOneAccountOrRefused) {
  Service service;
  service.add_user("J\u00fcrgen@Example.org", "pw");  // "Jürgen"
  struct Case {
    const char* what;
    std::string email;
    long added;     // adding another account with it
    long signs_in;  // signing in with it and the first account's password
  };
  // Spellings that fold to the first address reach its account; hidden or control characters and
  // blanks inside are refused both for adding and for signing in. The last row does create an
  // account, but with the password "other", so signing in with "pw" still fails.
  const Case cases[] = {
      {"upper-case umlaut", "J\u00dcRGEN@EXAMPLE.ORG", 409, 200},
      {"decomposed umlaut", "ju\u0308rgen@example.org", 409, 200},
      {"full-width letters", "\uff4a\u00fcrgen@example.org", 409, 200},
      {"zero-width space", "j\u00fcr\u200bgen@example.org", 409, 401},
      {"zero-width joiner", "j\u00fcrgen\u200d@example.org", 409, 401},
      {"right-to-left mark", "\u200fj\u00fcrgen@example.org", 409, 401},
      {"control character", "j\u00fcrgen\x07@example.org", 409, 401},
      {"space inside", "j\u00fc rgen@example.org", 409, 401},
      {"another person", "j\u00fcrgen2@example.org", 200, 401},
  };
  for (const Case& c : cases) {
    // The added account's password differs from the first one's, so a 200 in the next check can
    // only mean the first account was reached.
    EXPECT_EQ(service.control("POST", "users", {{"email", c.email}, {"password", "other"}}).status, c.added) << c.what;
    EXPECT_EQ(service.post_json("/auth/login", {{"email", c.email}, {"password", "pw"}}).status, c.signs_in) << c.what;
  }
}

TEST(ServiceAccounts, AccountsKeptBeforeEmailsWereFoldedStillSignInAfterTheConversion) {
  namespace svc = tessaron::service;
  // mkdtemp writes the final name into this array, so it cannot be a string literal, and the path
  // may be taken from it only afterwards.
  char pattern[] = "/tmp/tessaron-email-forms-XXXXXX";
  ASSERT_NE(mkdtemp(pattern), nullptr);
  const std::filesystem::path data = pattern;
  {
    auto db = svc::Database::open(data / "service.db");
    const svc::ScryptCost cheap{1u << 10, 8, 1};
    // Emails in the form they were kept in before: trimmed, NFC, ASCII letters in lower case. The
    // second and fourth fold to the first's and third's form; the last one folds to a free form.
    struct Kept {
      const char* id;
      const char* email;
      const char* password;
    };
    const Kept kept[] = {{"u-folded", "j\u00fcrgen@example.org", "one"},
                         {"u-upper", "j\u00dcrgen@example.org", "two"},
                         {"u-ascii", "ann@example.org", "three"},
                         {"u-wide", "\uff21\uff2e\uff2e@example.org", "four"},
                         {"u-sharp", "stra\u00dfe@example.org", "five"}};
    // Written with plain SQL because add_user would not store these older forms. The rows must be
    // in place before Accounts is built on the database.
    db->with([&](sqlite3* raw) {
      for (const Kept& k : kept) {
        svc::Statement(raw, "INSERT INTO users(id, email, password_hash, quota_bytes, created_ms) VALUES(?1, ?2, ?3, 1, 0)")
            .bind(1, k.id)
            .bind(2, k.email)
            .bind(3, *svc::hash_password(k.password, cheap))
            .run();
      }
    });
    svc::Accounts accounts(*db, cheap, svc::Lifetimes{});
    // All five accounts remain, although two pairs fold to the same email: the conversion neither
    // merges nor drops any.
    EXPECT_EQ(accounts.user_count(), 5);
    struct Case {
      std::string typed;
      const char* password;
      const char* signs_in_as;  // nullptr: refused
    };
    const Case cases[] = {
        {"J\u00fcrgen@Example.org", "one", "u-folded"},
        {"J\u00dcRGEN@EXAMPLE.ORG", "two", "u-upper"},  // as typed before: its own account, not the other's
        {"J\u00dcRGEN@EXAMPLE.ORG", "one", nullptr},
        {"Ann@example.org", "three", "u-ascii"},
        {"\uff21\uff2e\uff2e@example.org", "four", "u-wide"},
        {"STRASSE@example.org", "five", "u-sharp"},  // converted, so every form of it reaches it
        {"Stra\u00dfe@example.org", "five", "u-sharp"},
    };
    for (const Case& c : cases) {
      const auto outcome = accounts.sign_in(c.typed, c.password, "127.0.0.1");
      const auto* user = std::get_if<svc::UserRecord>(&outcome);
      EXPECT_EQ(user ? user->id : "refused", c.signs_in_as ? c.signs_in_as : "refused") << c.typed << " / " << c.password;
    }
    const auto found = accounts.user_by_email("J\u00dcRGEN@example.org");
    EXPECT_EQ(found ? found->id : "", "u-upper");
    // A new account cannot take a form that folds like a kept one.
    EXPECT_TRUE(std::holds_alternative<std::string>(accounts.add_user("J\u00dcrgen@example.org", std::nullopt, "x", 1)));
  }
  // The block above has closed the accounts and the database by now, so no open file is removed.
  // The error_code form keeps a failed cleanup from throwing.
  std::error_code ec;
  std::filesystem::remove_all(data, ec);
}

// A password sign-in sent from the given loopback address; the answer's status.
int login_from(const Service& service, const std::string& address, const std::string& email, const std::string& password) {
  const std::string body = nlohmann::json{{"email", email}, {"password", password}}.dump();
  RawClient client(service, address);
  // Written by hand so that the client can be tied to a source address. The length counts bytes,
  // not characters, which matters for the full-width letter in one of the floods.
  client.send("POST /auth/login HTTP/1.1\r\nHost: x\r\nContent-Type: application/json\r\nContent-Length: " +
              std::to_string(body.size()) + "\r\nConnection: close\r\n\r\n" + body);
  return client.status(std::chrono::seconds(10));
}

// Failures count per address and per email at that address: the flooding address is refused, and
// an email failing from everywhere only refuses the addresses that failed for it, never one without
// recent failures for it. Emails no account has count the same.
TEST(ServiceSignInLimits, FailedSignInsRefuseOnlyTheAddressesThatFailed) {
  struct Flood {
    const char* name;
    int failures;
    bool one_address;   // else each failure from an address of its own
    bool same_email;    // else a made-up email each time
    const char* email;  // the email flooded, in the variants a flood would use
  };
  const Flood floods[] = {
      {"one address, one email", 10, true, true, "Ada@Example.org"},
      {"one address, made-up emails", 20, true, false, ""},
      {"many addresses, one email", 11, false, true, "\uff21da@example.ORG"},
      {"many addresses, a made-up email", 11, false, true, "ghost@example.org"},
  };
  for (const Flood& f : floods) {
    // A new service for each row, so failures counted in one flood cannot refuse anything in the
    // next.
    Service service;
    service.add_user("ada@example.org", "correct horse");
    auto email = [&](int i) { return f.same_email ? std::string(f.email) : "nobody" + std::to_string(i) + "@example.org"; };
    auto from = [&](int i) { return f.one_address ? std::string("127.0.0.2") : "127.0.1." + std::to_string(i + 1); };
    for (int i = 0; i < f.failures; ++i) ASSERT_EQ(login_from(service, from(i), email(i), "wrong"), 401) << f.name << i;
    // An address that took part is held back before any password is looked at: the right one tells nothing.
    const std::string flooded = f.same_email ? f.email : "nobody0@example.org";
    // The lambda is called on the spot; it exists only to set the source address. Address 0 took
    // part in every flood, though in the many-address ones with a single failure.
    const Reply refused = service.call([&] {
      Request request("POST", "/auth/login", nlohmann::json{{"email", flooded}, {"password", "wrong"}}.dump(),
                      {"Content-Type: application/json"});
      request.from = from(0);
      return request;
    }());
    EXPECT_EQ(refused.status, 429) << f.name;
    EXPECT_EQ(refused.error_code(), "TOO_MANY_REQUESTS") << f.name;
    EXPECT_GT(std::atoi(refused.header("retry-after").c_str()), 0) << f.name;
    if (f.one_address) {
      EXPECT_EQ(login_from(service, from(0), "ada@example.org", "correct horse"), 429) << f.name;
      // The browser form and the JSON route share the same limit, so failures on one also hold
      // back the other.
      const Reply form = submit_sign_in(service, "google", kRedirect, "sign-in", "ada@example.org", "correct horse", from(0));
      EXPECT_EQ(form.status, 429) << f.name;
      EXPECT_EQ(form.headers.count("location"), 0u) << f.name;
      EXPECT_GT(std::atoi(form.header("retry-after").c_str()), 0) << f.name;
    }
    // The user's own address, with no failures of its own, always gets in.
    EXPECT_EQ(login_from(service, "127.0.0.3", "ada@example.org", "correct horse"), 200) << f.name;
    const Reply form = submit_sign_in(service, "google", kRedirect, "sign-in", "ada@example.org", "correct horse", "127.0.0.4");
    EXPECT_EQ(form.status, 303) << f.name;
  }
}

TEST(ServiceSignInLimits, SignInDoesNotWaitBehindSlowModelCalls) {
  // A model that takes the calls and never answers them, until it goes away.
  std::optional<Peer> model;
  model.emplace([](const PeerRequest&) { return PeerAnswer{200, "", PeerAnswer::Mode::Silent}; });
  // The model timeout of 15 seconds is longer than the 10 the sign-in gets below. A sign-in stuck
  // behind the chats would thus fail before their calls time out and free the threads.
  Service service({"--ai-model-url", model->url("/v1/chat/completions"), "--ai-model-timeout", "15"});
  service.add_user("chat@example.org", "pw");
  service.add_user("other@example.org", "pw");
  const std::string token = service.login("chat@example.org", "pw")["accessToken"];
  const std::string chat = nlohmann::json{{"messages", {{{"role", "user"}, {"content", "A review"}}}},
                                          {"brief", nullptr},
                                          {"template", {{"kind", "none"}, {"name", nullptr}, {"notes", nullptr}}},
                                          {"uiLanguage", "en"},
                                          {"sources", nlohmann::json::array()}}
                               .dump();
  // As many as the model calls' own threads, more than the password hashing's on most machines.
  std::vector<std::thread> chats;
  for (int i = 0; i < 16; ++i) {
    // The threads use the chat body, token and service by reference, so all of them must be joined
    // before this test returns.
    chats.emplace_back([&] {
      Request request("POST", "/slides/chat", chat, {"Content-Type: application/json"}, token);
      request.timeout_seconds = 60;
      service.call(request);
    });
  }
  // Waits up to ten seconds for the first chat to reach the model; the pause after it gives the
  // others time to take their threads too.
  for (int i = 0; i < 100 && model->requests().empty(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(100));
  std::this_thread::sleep_for(std::chrono::milliseconds(500));
  Request sign_in("POST", "/auth/login", nlohmann::json{{"email", "other@example.org"}, {"password", "pw"}}.dump(),
                  {"Content-Type: application/json"});
  sign_in.timeout_seconds = 10;
  // An EXPECT and not an ASSERT: returning here would destroy threads that are still joinable,
  // which ends the whole program.
  EXPECT_EQ(service.call(sign_in).status, 200);
  model.reset();  // the chats fall back to the built-in planner and end
  for (auto& thread : chats) thread.join();
}

}  // namespace

#endif
