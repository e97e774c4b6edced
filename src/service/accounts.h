// Accounts, sessions with rotating refresh tokens, short-lived access tokens and the one-time codes of
// the browser sign-in. Tokens and codes are kept only as digests.
#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <semaphore>
#include <thread>
#include <string>
#include <string_view>
#include <variant>

#include <nlohmann/json.hpp>

#include "service/database.h"
#include "service/secrets.h"
#include "service/sign_in_throttle.h"

namespace tessaron::service {

struct UserRecord {
  std::string id;
  std::string email;
  std::optional<std::string> name;
  std::int64_t quota_bytes = 0;
};

// {"id","email","name","profileImageThumbnail"}
nlohmann::json user_json(const UserRecord& user);

struct SessionTokens {
  std::string access_token;
  std::string refresh_token;
};

struct Lifetimes {
  std::int64_t access_ms = 15 * 60 * 1000;
  std::int64_t refresh_ms = 30ll * 24 * 60 * 60 * 1000;
  std::int64_t code_ms = 5 * 60 * 1000;
};

inline constexpr std::size_t kMaxEmailBytes = 320;
inline constexpr std::size_t kMaxPasswordBytes = 1024;
// In user-perceived characters of at most 16 code points each (clamp_text).
inline constexpr std::size_t kMaxUserNameCharacters = 120;
inline constexpr std::int64_t kDefaultQuotaBytes = 1024ll * 1024 * 1024;

// The form emails are stored and looked up in: trimmed, compatibility-normalised and case-folded
// (NFKC_Casefold), so emails differing only in case, in any script, are one account. None when it is
// not UTF-8 or holds a control, format, invisible or space character inside: such emails would make
// accounts that look alike.
std::optional<std::string> canonical_email(std::string_view email);

// Why a password sign-in was refused: a wrong email or password, or too many failures lately.
struct SignInRefused {
  std::int64_t retry_after_seconds = 0;  // 0: the credentials are wrong
};

struct CodeRefused {
  std::string message;
};

// Why a refresh was refused: an unknown, expired, reused or ended token, or refreshes too often.
struct RefreshRefused {
  std::int64_t retry_after_seconds = 0;  // 0: the token is not accepted
};

// What one session and one account may hold. A session keeps its current refresh token and the few
// it rotated away last (a copy of one coming back ends the session) and the access tokens of its
// last refreshes: every window of the program shares the one stored sign-in and refreshes it for an
// access token of its own, which must not stop working when the others refresh.
struct SessionBounds {
  std::int64_t refresh_tokens = 5;
  std::int64_t access_tokens = 16;
  std::int64_t sessions_per_account = 32;  // beyond: the least recently refreshed ones end
  std::int64_t desktop_codes = 8;          // browser sign-in codes an account has waiting; beyond: the oldest go
  // Per session: a burst for several editors sharing one sign-in, then one per interval, or per
  // access token lifetime when that is shorter.
  ThrottleRate refreshes{30, std::chrono::seconds(10)};
};

class Accounts {
 public:
  Accounts(Database& db, ScryptCost cost, Lifetimes lifetimes, SessionBounds bounds = {});
  ~Accounts();

  // The new user's id, or why it could not be added.
  std::variant<UserRecord, std::string> add_user(std::string_view email, std::optional<std::string> name,
                                                 std::string_view password, std::int64_t quota_bytes);
  std::int64_t user_count();
  std::optional<UserRecord> user_by_id(std::string_view id);
  std::optional<UserRecord> user_by_email(std::string_view email);

  // The password check behind the failure throttle of the client (its address key) and of the email.
  // `slowed_ms`, when given, is set to how long the answer is to be held back.
  std::variant<UserRecord, SignInRefused> sign_in(std::string_view email, std::string_view password,
                                                  std::string_view client, std::int64_t* slowed_ms = nullptr);

  SessionTokens start_session(const UserRecord& user);
  // New tokens, or why not: the token is unknown, expired or its session has ended, or the session
  // refreshes too often. Presenting a token that was already rotated away ends its session.
  std::variant<SessionTokens, RefreshRefused> refresh(std::string_view refresh_token);
  void end_session(std::string_view refresh_token);
  std::optional<UserRecord> user_for_access_token(std::string_view access_token);

  std::string issue_desktop_code(const UserRecord& user, std::string_view challenge, std::string_view state,
                                 std::string_view redirect_uri);
  std::variant<UserRecord, CodeRefused> redeem_desktop_code(std::string_view code, std::string_view verifier,
                                                            std::string_view state);

  // Test builds: every access token is treated as expired from now on.
  void expire_access_tokens();

  // Deletes expired tokens and codes and the sessions left without tokens, a batch per transaction
  // so requests wait little for the database.
  void sweep_expired();
  // Sweeps now and then every `interval` on a thread of its own, until destroyed.
  void start_sweeping(std::chrono::milliseconds interval);

 private:
  // Takes the email as typed. Unknown emails cost the same work as wrong passwords.
  std::optional<UserRecord> check_password(std::string_view email, std::string_view password);
  // Stored emails of accounts made before non-ASCII letters were case-folded, brought to the current form.
  void refold_stored_emails();
  std::string issue_access_token(sqlite3* db, const std::string& session_id);
  std::string issue_refresh_token(sqlite3* db, const std::string& session_id);
  void end_sessions_beyond_bound(sqlite3* db, const std::string& user_id);

  Database& db_;
  ScryptCost cost_;
  Lifetimes lifetimes_;
  std::string decoy_hash_;
  std::counting_semaphore<64> kdf_slots_;  // scrypt is memory-hard: bound how many run at once
  SignInThrottle throttle_;
  SessionBounds bounds_;
  KeyedRate refreshes_;  // per session
  std::jthread sweeper_;
};

}  // namespace tessaron::service
