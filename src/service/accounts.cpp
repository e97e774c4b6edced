/*
 * Keeps accounts and their sign-ins in the database. A password sign-in passes the throttle and
 * then a scrypt check, after which start_session hands out an access token and a refresh token.
 * Each refresh marks its token used and issues a new pair, and a used token that comes back ends
 * the session. The browser path trades a one-time code for the account instead. Tokens and codes
 * are looked up by digest, so their plain text exists only in the returned value. Rows are bounded
 * as they are added, and a sweeper thread removes expired ones.
 */
#include "service/accounts.h"

#include <sqlite3.h>

#include <algorithm>
#include <condition_variable>
#include <cstdio>
#include <mutex>
#include <thread>
#include <vector>

#include <unicode/normalizer2.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>

#include "service/hidden_characters.h"
#include "service/secrets.h"
#include "text/clamp_text.h"
#include "text/utf8.h"

namespace tessaron::service {

namespace {

// hardware_concurrency may return 0 when the count is unknown, and a semaphore starting at 0 would
// block the first password check for good. The upper limit matches the maximum of kdf_slots_,
// which its starting value must not exceed.
std::ptrdiff_t kdf_parallelism() {
  const unsigned cores = std::max(1u, std::thread::hardware_concurrency());
  return static_cast<std::ptrdiff_t>(std::min(cores, 64u));
}

// Expects id, email, name and quota_bytes as columns 0 to 3, in that order. A query may add
// further columns after them, as check_password does with the hash.
UserRecord read_user(const Statement& row) {
  return UserRecord{row.text(0), row.text(1), row.optional_text(2), row.integer(3)};
}

constexpr const char* kUserColumns = "SELECT id, email, name, quota_bytes FROM users ";

}  // namespace

// The record holds no thumbnail, so that key is always null, but it is still written to give
// readers the same four keys.
nlohmann::json user_json(const UserRecord& user) {
  nlohmann::json out = nlohmann::json::object();
  out["id"] = user.id;
  out["email"] = user.email;
  out["name"] = user.name ? nlohmann::json(*user.name) : nlohmann::json(nullptr);
  out["profileImageThumbnail"] = nullptr;
  return out;
}

namespace {

// Characters that make two emails look alike or show nothing: the hidden ones names refuse too,
// unassigned and private-use ones, and spaces of any kind.
bool is_hidden_in_email(UChar32 c) {
  if (is_hidden_or_control(c)) return true;
  switch (u_charType(c)) {
    case U_PRIVATE_USE_CHAR:
    case U_UNASSIGNED:
    case U_SPACE_SEPARATOR:
      return true;
    default:
      // Line and paragraph separators have categories of their own, so the white-space property is
      // asked as well.
      return u_isUWhiteSpace(c);
  }
}

// ICU replaces malformed bytes with U+FFFD instead of failing, so callers check is_valid_utf8
// first.
icu::UnicodeString unicode_of(std::string_view utf8) {
  return icu::UnicodeString::fromUTF8(icu::StringPiece(utf8.data(), static_cast<int32_t>(utf8.size())));
}

// The form emails were kept in before letters of every script were case-folded: trimmed, NFC,
// ASCII letters in lower case. None when it is not UTF-8.
std::optional<std::string> earlier_email_form(std::string_view email) {
  const std::string_view trimmed = trim_unicode_whitespace(email);
  if (!is_valid_utf8(trimmed)) return std::nullopt;
  UErrorCode status = U_ZERO_ERROR;
  const icu::Normalizer2* nfc = icu::Normalizer2::getNFCInstance(status);
  if (U_FAILURE(status)) return std::nullopt;
  const icu::UnicodeString composed = nfc->normalize(unicode_of(trimmed), status);
  if (U_FAILURE(status)) return std::nullopt;
  std::string out;
  composed.toUTF8String(out);
  // Bytes of multi-byte characters lie outside A to Z and pass unchanged, so the text stays valid
  // UTF-8.
  std::transform(out.begin(), out.end(), out.begin(),
                 [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; });
  return out;
}

// Finds the account of a typed email in a statement that ends with it: an account kept under the
// earlier form of what was typed comes first, as it did before the conversion (only an account whose
// folded form another already had is kept so, and no folded form equals a different earlier one);
// otherwise the account under the current form.
constexpr const char* kByEmail = "WHERE email IN (?1, ?2) ORDER BY email = ?1 DESC LIMIT 1";
void bind_email(Statement& row, std::string_view typed) {
  row.bind(1, earlier_email_form(typed)).bind(2, canonical_email(typed));
}

}  // namespace

std::optional<std::string> canonical_email(std::string_view email) {
  const std::string_view trimmed = trim_unicode_whitespace(email);
  if (!is_valid_utf8(trimmed)) return std::nullopt;
  const icu::UnicodeString text = unicode_of(trimmed);
  // The characters are checked before folding, because NFKC_Casefold drops invisible ones and
  // turns special spaces into plain ones, after which they could no longer be told. moveIndex32
  // steps by whole code points, so a surrogate pair is judged as one character.
  for (int32_t i = 0; i < text.length(); i = text.moveIndex32(i, 1)) {
    if (is_hidden_in_email(text.char32At(i))) return std::nullopt;
  }
  UErrorCode status = U_ZERO_ERROR;
  const icu::Normalizer2* fold = icu::Normalizer2::getNFKCCasefoldInstance(status);
  if (U_FAILURE(status)) return std::nullopt;
  const icu::UnicodeString folded = fold->normalize(text, status);
  if (U_FAILURE(status)) return std::nullopt;
  std::string out;
  folded.toUTF8String(out);
  return out;
}

// The refresh interval is the access token lifetime held between one second and the configured
// interval. With the defaults 900 seconds becomes 10; a lifetime of 5 seconds gives 5, and one of
// 400 ms rounds down to 0 and becomes 1. std::clamp needs a configured interval of at least one
// second.
Accounts::Accounts(Database& db, ScryptCost cost, Lifetimes lifetimes, SessionBounds bounds)
    : db_(db), cost_(cost), lifetimes_(lifetimes), kdf_slots_(kdf_parallelism()), bounds_(bounds),
      refreshes_(ThrottleRate{bounds.refreshes.burst,
                              std::clamp(std::chrono::seconds(lifetimes.access_ms / 1000), std::chrono::seconds(1),
                                         bounds.refreshes.per_token)}) {
  // Made at the same cost as real hashes, so that checking against it takes the same work.
  decoy_hash_ = hash_password(random_token(), cost_).value_or("");
  refold_stored_emails();
}

// sweeper_ is the last member declared and so the first destroyed: its thread is stopped and
// joined while the members it uses still exist. The database is held by reference and must outlive
// this object.
Accounts::~Accounts() = default;

// Running this at each start is harmless: an email already in its current form is not collected.
void Accounts::refold_stored_emails() {
  db_.transaction([&](sqlite3* db) {
    std::vector<std::pair<std::string, std::string>> changed;  // id, email in the current form
    // The pattern picks emails with a character outside printable ASCII. The changes are gathered
    // first and written afterwards, so the updates do not alter the table while it is being read.
    Statement rows(db, "SELECT id, email FROM users WHERE email GLOB '*[^ -~]*'");
    while (rows.step()) {
      const auto folded = canonical_email(rows.text(1));
      // An email that has no canonical form, such as one with a hidden character, stays as stored.
      if (folded && *folded != rows.text(1)) changed.emplace_back(rows.text(0), *folded);
    }
    // Two old accounts that now fold alike both stay; the second keeps its old form, under which it
    // is still found.
    for (const auto& [id, email] : changed) {
      Statement update(db, "UPDATE users SET email = ?2 WHERE id = ?1 AND NOT EXISTS (SELECT 1 FROM users WHERE email = ?2)");
      update.bind(1, id).bind(2, email).run();
      // No changed row means the NOT EXISTS condition held the update back.
      if (sqlite3_changes(db) == 0) {
        std::fprintf(stderr, "account %s keeps its email's earlier form: another has its folded form\n", id.c_str());
      }
    }
  });
}

// The text alternative of the result is the reason for a refusal, worded for display.
std::variant<UserRecord, std::string> Accounts::add_user(std::string_view email, std::optional<std::string> name,
                                                         std::string_view password, std::int64_t quota_bytes) {
  const auto folded = canonical_email(email);
  // The length limit applies to the email as typed, before trimming and folding, while the other
  // tests look at the folded form.
  if (!folded || folded->empty() || email.size() > kMaxEmailBytes || folded->find('@') == std::string::npos) {
    return std::string("the email is not valid");
  }
  const std::string& canonical = *folded;
  if (password.empty() || password.size() > kMaxPasswordBytes) {
    return std::string("the password must have 1 to 1024 bytes");
  }
  // Hashing is slow on purpose, so it is done before the database is taken.
  const auto hash = hash_password(password, cost_);
  if (!hash) return std::string("the password could not be hashed");
  if (name) {
    // A name that clamping leaves empty is stored as no name at all.
    name = clamp_text(*name, kMaxUserNameCharacters);
    if (name->empty()) name.reset();
  }
  UserRecord user{random_token().substr(0, 22), canonical, std::move(name), quota_bytes};
  std::replace(user.id.begin(), user.id.end(), '_', '-');  // ids stay within letters, digits and "-"
  const bool added = db_.with([&](sqlite3* db) {
    // Looking for the canonical form is enough to catch emails that differ only in case or
    // compatibility forms.
    Statement exists(db, "SELECT 1 FROM users WHERE email = ?1");
    exists.bind(1, user.email);
    if (exists.step()) return false;
    Statement insert(db, "INSERT INTO users(id, email, name, password_hash, quota_bytes, created_ms) VALUES(?1,?2,?3,?4,?5,?6)");
    insert.bind(1, user.id).bind(2, user.email).bind(3, user.name).bind(4, *hash).bind(5, user.quota_bytes).bind(6, now_ms());
    insert.run();
    return true;
  });
  if (!added) return std::string("an account with this email already exists");
  return user;
}

std::int64_t Accounts::user_count() {
  return db_.with([](sqlite3* db) {
    Statement count(db, "SELECT count(*) FROM users");
    count.step();
    return count.integer(0);
  });
}

std::optional<UserRecord> Accounts::user_by_id(std::string_view id) {
  return db_.with([&](sqlite3* db) -> std::optional<UserRecord> {
    Statement row(db, std::string(kUserColumns) + "WHERE id = ?1");
    row.bind(1, id);
    if (!row.step()) return std::nullopt;
    return read_user(row);
  });
}

std::optional<UserRecord> Accounts::user_by_email(std::string_view email) {
  return db_.with([&](sqlite3* db) -> std::optional<UserRecord> {
    Statement row(db, std::string(kUserColumns) + kByEmail);
    bind_email(row, email);
    if (!row.step()) return std::nullopt;
    return read_user(row);
  });
}

std::optional<UserRecord> Accounts::check_password(std::string_view email, std::string_view password) {
  std::optional<UserRecord> user;
  std::string hash;
  db_.with([&](sqlite3* db) {
    // The hash comes after the four columns that read_user takes.
    Statement row(db, std::string("SELECT id, email, name, quota_bytes, password_hash FROM users ") + kByEmail);
    bind_email(row, email);
    if (row.step()) {
      user = read_user(row);
      hash = row.text(4);
    }
  });
  // The slot is taken only after the database call has returned, so sign-ins waiting for their
  // turn at scrypt do not hold up other queries.
  kdf_slots_.acquire();
  const bool matches = verify_password(password, user ? hash : decoy_hash_);
  kdf_slots_.release();
  // The account must exist as well as the password match, so a match against the decoy never signs
  // anyone in.
  if (!user || !matches) return std::nullopt;
  return user;
}

std::variant<UserRecord, SignInRefused> Accounts::sign_in(std::string_view email, std::string_view password,
                                                         std::string_view client, std::int64_t* slowed_ms) {
  // An email no account can have still costs a password check, under the throttle of its own text.
  const auto folded = canonical_email(email);
  const std::string throttle_key = folded.value_or(std::string(email));
  const SignInVerdict verdict = throttle_.begin(client, throttle_key, now_ms());
  // Set before the early return below, so a throttled caller gets its delay too.
  if (slowed_ms) *slowed_ms = verdict.slowed_ms;
  // A throttled attempt ends here without costing a scrypt run.
  if (verdict.retry_after_seconds > 0) return SignInRefused{verdict.retry_after_seconds};
  auto user = check_password(email, password);
  if (!user) return SignInRefused{};
  throttle_.succeeded(client, throttle_key, now_ms());
  return *user;
}

namespace {

// Deletes every row of a session; its tokens are refused from then on.
void drop_session(sqlite3* db, const std::string& session_id) {
  // Tokens go before their session, so no step leaves a token pointing at a session that is gone.
  // Callers run this inside a transaction, which keeps the three deletions together.
  for (const char* sql : {"DELETE FROM access_tokens WHERE session_id = ?1", "DELETE FROM refresh_tokens WHERE session_id = ?1",
                          "DELETE FROM sessions WHERE id = ?1"}) {
    Statement drop(db, sql);
    drop.bind(1, session_id).run();
  }
}

// Keeps the `keep` newest rows (by `newest_by`) that `owner` has in a table of tokens or codes.
void keep_newest(sqlite3* db, const char* table, const char* owner_column, const char* newest_by, const std::string& owner,
                 std::int64_t keep) {
  const std::string owned = std::string(" WHERE ") + owner_column + " = ?1";
  // Table and column names are joined into the SQL and must come from literals in the code; the
  // owner and the count are bound. rowid settles ties between rows of the same millisecond in
  // favour of the later one. With a keep of 5, a sixth row pushes out the oldest.
  Statement trim(db, std::string("DELETE FROM ") + table + owned + " AND digest NOT IN (SELECT digest FROM " + table + owned +
                         " ORDER BY " + newest_by + " DESC, rowid DESC LIMIT ?2)");
  trim.bind(1, owner).bind(2, keep).run();
}

}  // namespace

// The new row is inserted before trimming, so it counts toward the bound and the oldest token
// gives way to it.
std::string Accounts::issue_access_token(sqlite3* db, const std::string& session_id) {
  std::string token = random_token();
  Statement insert(db, "INSERT INTO access_tokens(digest, session_id, expires_ms) VALUES(?1,?2,?3)");
  insert.bind(1, token_digest(token)).bind(2, session_id).bind(3, now_ms() + lifetimes_.access_ms).run();
  keep_newest(db, "access_tokens", "session_id", "expires_ms", session_id, bounds_.access_tokens);
  return token;
}

// Trimming spares the last few used tokens on purpose: refresh can recognise a returning copy only
// while its row exists. With a bound of 5, that is the current token and four earlier ones.
std::string Accounts::issue_refresh_token(sqlite3* db, const std::string& session_id) {
  std::string token = random_token();
  Statement insert(db, "INSERT INTO refresh_tokens(digest, session_id, expires_ms) VALUES(?1,?2,?3)");
  insert.bind(1, token_digest(token)).bind(2, session_id).bind(3, now_ms() + lifetimes_.refresh_ms).run();
  keep_newest(db, "refresh_tokens", "session_id", "expires_ms", session_id, bounds_.refresh_tokens);
  return token;
}

void Accounts::end_sessions_beyond_bound(sqlite3* db, const std::string& user_id) {
  // Least recently refreshed first: the newest refresh token of each tells when it last refreshed.
  Statement oldest(db,
                   "SELECT s.id FROM sessions s LEFT JOIN refresh_tokens r ON r.session_id = s.id WHERE s.user_id = ?1 "
                   "GROUP BY s.id ORDER BY coalesce(max(r.expires_ms), 0) DESC LIMIT -1 OFFSET ?2");
  oldest.bind(1, user_id).bind(2, bounds_.sessions_per_account);
  // The ids are collected first because drop_session deletes from the tables this query reads.
  std::vector<std::string> ended;
  while (oldest.step()) ended.push_back(oldest.text(0));
  for (const auto& id : ended) drop_session(db, id);
}

SessionTokens Accounts::start_session(const UserRecord& user) {
  return db_.transaction([&](sqlite3* db) {
    const std::string session_id = random_token();
    Statement insert(db, "INSERT INTO sessions(id, user_id, created_ms) VALUES(?1,?2,?3)");
    insert.bind(1, session_id).bind(2, user.id).bind(3, now_ms()).run();
    // The tokens are issued before the bound is applied; without a refresh token the new session
    // would rank last and be the first to end.
    SessionTokens tokens{issue_access_token(db, session_id), issue_refresh_token(db, session_id)};
    end_sessions_beyond_bound(db, user.id);
    return tokens;
  });
}

std::variant<SessionTokens, RefreshRefused> Accounts::refresh(std::string_view refresh_token) {
  return db_.transaction([&](sqlite3* db) -> std::variant<SessionTokens, RefreshRefused> {
    Statement row(db,
                  "SELECT r.session_id, r.expires_ms, r.used, s.ended FROM refresh_tokens r "
                  "JOIN sessions s ON s.id = r.session_id WHERE r.digest = ?1");
    row.bind(1, token_digest(refresh_token));
    if (!row.step()) return RefreshRefused{};
    const std::string session_id = row.text(0);
    // A token is still good in the very millisecond it expires, as in user_for_access_token and
    // the sweep.
    const bool expired = row.integer(1) < now_ms();
    const bool used = row.integer(2) != 0;
    const bool ended = row.integer(3) != 0;
    if (ended || expired) return RefreshRefused{};
    // Checked before the rate limit, so a reused token ends the session however often it
    // refreshes. An expired one was already refused above and leaves the session alone.
    if (used) {
      // An old token came back: someone holds a copy, so nobody keeps this session.
      drop_session(db, session_id);
      return RefreshRefused{};
    }
    // Too often: the token stays current, so the caller may try it again later.
    if (const std::int64_t wait = refreshes_.take(session_id, now_ms())) return RefreshRefused{wait};
    // The row is marked rather than deleted, so that a later return of this token is noticed.
    Statement mark(db, "UPDATE refresh_tokens SET used = 1 WHERE digest = ?1");
    mark.bind(1, token_digest(refresh_token)).run();
    return SessionTokens{issue_access_token(db, session_id), issue_refresh_token(db, session_id)};
  });
}

// Any refresh token of the session that still has a row will do, even a used or expired one. An
// unknown token changes nothing.
void Accounts::end_session(std::string_view refresh_token) {
  db_.transaction([&](sqlite3* db) {
    Statement row(db, "SELECT session_id FROM refresh_tokens WHERE digest = ?1");
    row.bind(1, token_digest(refresh_token));
    if (!row.step()) return;
    drop_session(db, row.text(0));
  });
}

std::optional<UserRecord> Accounts::user_for_access_token(std::string_view access_token) {
  // On a read connection: every signed-in request checks its token, and none should wait for a write.
  return db_.read([&](sqlite3* db) -> std::optional<UserRecord> {
    // The joins make a token worthless once its session or account row is gone, whatever its own
    // expiry says.
    Statement row(db,
                  "SELECT u.id, u.email, u.name, u.quota_bytes FROM access_tokens a "
                  "JOIN sessions s ON s.id = a.session_id JOIN users u ON u.id = s.user_id "
                  "WHERE a.digest = ?1 AND a.expires_ms >= ?2 AND s.ended = 0");
    row.bind(1, token_digest(access_token)).bind(2, now_ms());
    if (!row.step()) return std::nullopt;
    return read_user(row);
  });
}

std::string Accounts::issue_desktop_code(const UserRecord& user, std::string_view challenge, std::string_view state,
                                         std::string_view redirect_uri) {
  std::string code = random_token();
  db_.with([&](sqlite3* db) {
    Statement insert(db,
                     "INSERT INTO desktop_codes(digest, user_id, challenge, state, redirect_uri, created_ms) "
                     "VALUES(?1,?2,?3,?4,?5,?6)");
    insert.bind(1, token_digest(code)).bind(2, user.id).bind(3, challenge).bind(4, state).bind(5, redirect_uri);
    insert.bind(6, now_ms()).run();
    // Used codes count toward the bound too until they are trimmed or swept.
    keep_newest(db, "desktop_codes", "user_id", "created_ms", user.id, bounds_.desktop_codes);
  });
  return code;
}

std::variant<UserRecord, CodeRefused> Accounts::redeem_desktop_code(std::string_view code, std::string_view verifier,
                                                                    std::string_view state) {
  struct Found {
    std::string user_id, challenge, state;
    std::int64_t created_ms;
  };
  // Marked used before anything else is checked, so a code is tried once whatever the outcome.
  const std::optional<Found> found = db_.transaction([&](sqlite3* db) -> std::optional<Found> {
    // Finding the unused code and marking it share one transaction, so two requests with the same
    // code cannot both get it.
    Statement row(db, "SELECT user_id, challenge, state, created_ms FROM desktop_codes WHERE digest = ?1 AND used = 0");
    row.bind(1, token_digest(code));
    if (!row.step()) return std::nullopt;
    Found out{row.text(0), row.text(1), row.text(2), row.integer(3)};
    Statement mark(db, "UPDATE desktop_codes SET used = 1 WHERE digest = ?1");
    mark.bind(1, token_digest(code)).run();
    return out;
  });
  if (!found) return CodeRefused{"The sign-in code is unknown or was already used"};
  // With the default of 5 minutes a code works up to and including 300,000 ms after it was made.
  if (now_ms() - found->created_ms > lifetimes_.code_ms) return CodeRefused{"The sign-in code has expired"};
  if (!equal_in_constant_time(found->state, state)) return CodeRefused{"The sign-in state does not match"};
  // These are the length and character rules that PKCE (RFC 7636) sets for a code verifier.
  const bool verifier_form = verifier.size() >= 43 && verifier.size() <= 128 &&
                             std::all_of(verifier.begin(), verifier.end(), [](char c) {
                               return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
                                      c == '-' || c == '.' || c == '_' || c == '~';
                             });
  // The stored challenge is compared with token_digest of the verifier, so it must have been made
  // in that same form.
  if (!verifier_form || !equal_in_constant_time(token_digest(verifier), found->challenge)) {
    return CodeRefused{"The code verifier does not match"};
  }
  // The account is read anew, as it may have been deleted since the code was issued.
  auto user = user_by_id(found->user_id);
  if (!user) return CodeRefused{"The account no longer exists"};
  return *user;
}

void Accounts::expire_access_tokens() {
  db_.with([](sqlite3* db) {
    // Refresh tokens are left alone, so a session can still obtain a new access token.
    Statement expire(db, "UPDATE access_tokens SET expires_ms = 0");
    expire.run();
  });
}

void Accounts::sweep_expired() {
  constexpr std::int64_t kBatch = 500;
  const std::int64_t now = now_ms();
  // The order matters: sessions come last, so those that lose their final refresh token in the
  // earlier statements go in the same pass. Codes store when they were made rather than when they
  // expire, so their bound is moved back by the code lifetime.
  const std::pair<const char*, std::int64_t> sweeps[] = {
      {"DELETE FROM access_tokens WHERE rowid IN (SELECT rowid FROM access_tokens WHERE expires_ms < ?1 LIMIT ?2)", now},
      {"DELETE FROM refresh_tokens WHERE rowid IN (SELECT rowid FROM refresh_tokens WHERE expires_ms < ?1 LIMIT ?2)", now},
      {"DELETE FROM desktop_codes WHERE rowid IN (SELECT rowid FROM desktop_codes WHERE created_ms < ?1 LIMIT ?2)",
       now - lifetimes_.code_ms},
      // Sessions whose tokens are all gone, and those ended before ending deleted their rows.
      {"DELETE FROM access_tokens WHERE rowid IN (SELECT a.rowid FROM access_tokens a JOIN sessions s ON s.id = a.session_id "
       "WHERE s.ended != 0 LIMIT ?2)", now},
      {"DELETE FROM refresh_tokens WHERE rowid IN (SELECT r.rowid FROM refresh_tokens r JOIN sessions s ON s.id = r.session_id "
       "WHERE s.ended != 0 LIMIT ?2)", now},
      {"DELETE FROM sessions WHERE rowid IN (SELECT rowid FROM sessions s WHERE NOT EXISTS "
       "(SELECT 1 FROM refresh_tokens r WHERE r.session_id = s.id) LIMIT ?2)", now},
  };
  // Statements without a time bound leave ?1 unused.
  for (const auto& [sql, bound] : sweeps) {
    // A full batch means more rows may remain, so the statement runs again: 1,200 expired rows go
    // as 500, 500 and 200. Each batch is its own transaction, which lets other writers in between.
    while (db_.transaction([&](sqlite3* db) {
      Statement sweep(db, sql);
      sweep.bind(1, bound).bind(2, kBatch).run();
      return sqlite3_changes(db) >= kBatch;
    })) {
    }
  }
}

void Accounts::start_sweeping(std::chrono::milliseconds interval) {
  // The mutex guards no data; the condition variable just needs a lock to wait with.
  sweeper_ = std::jthread([this, interval](std::stop_token stop) {
    std::mutex mutex;
    std::condition_variable_any wake;
    std::unique_lock<std::mutex> lock(mutex);
    while (!stop.stop_requested()) {
      try {
        sweep_expired();
      } catch (const DatabaseError& error) {
        std::fprintf(stderr, "token sweep failed: %s\n", error.what());
      }
      // The predicate is never true, so the wait ends only when the interval has passed or a stop
      // is requested. Destruction therefore does not have to sit out the interval.
      wake.wait_for(lock, stop, interval, [] { return false; });
    }
  });
}

}  // namespace tessaron::service
