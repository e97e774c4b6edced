/*
 * Keeps decks as rows of web_decks and gives them back as pages of summaries or as one finished
 * JSON text. add settles title, slide count and sizes first, then checks the account's limits and
 * inserts within one transaction. Both readers filter on the user's id, so another user's deck
 * looks the same as one that does not exist. Titles pass through deck_title when written and again
 * when read, so rows with older, longer titles come out within the limit.
 */
#include "service/web_decks.h"

#include <sqlite3.h>

#include <algorithm>

#include "service/secrets.h"
#include "service/storage.h"
#include "text/clamp_text.h"

namespace tessaron::service {

namespace {

// A title kept before titles were held to their limit may be megabytes long: only the code points a
// kept title can have are read.
constexpr std::int64_t kTitleCodePointsRead = kMaxDeckTitleCharacters * kMaxCharacterCodePoints;

// A JSON string of the text, any invalid byte replaced.
std::string json_text(const std::string& text) {
  // With the default error handler dump would throw on invalid UTF-8, and one bad stored byte
  // would make the deck impossible to open.
  return nlohmann::json(text).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace

std::string deck_title(std::string_view title) {
  std::string kept = clamp_text(title, kMaxDeckTitleCharacters);
  return kept.empty() ? std::string("Untitled") : kept;
}

WebDeckPage WebDecks::list(const UserRecord& user, const std::string& status, std::int64_t page, std::int64_t limit) {
  // Bound as ?2 below: when it is 1 the status comparison no longer matters, so one statement
  // serves both cases.
  const bool every = status.empty() || status == "all";
  return db_.read([&](sqlite3* db) {
    WebDeckPage out{nlohmann::json::array(), 0};
    // The count and the page query must keep the same filter, or total would not agree with the
    // rows that can be paged through.
    Statement count(db, "SELECT count(*) FROM web_decks WHERE user_id = ?1 AND (?2 = 1 OR status = ?3)");
    count.bind(1, user.id).bind(2, std::int64_t{every}).bind(3, status).step();
    out.total = count.integer(0);
    // The id breaks ties between decks updated in the same millisecond, so their order stays the
    // same from one page to the next.
    Statement rows(db,
                   "SELECT id, substr(title, 1, ?6), slide_count, status, updated_ms FROM web_decks "
                   "WHERE user_id = ?1 AND (?2 = 1 OR status = ?3) ORDER BY updated_ms DESC, id LIMIT ?4 OFFSET ?5");
    // Pages count from 1: page 3 with a limit of 20 skips 40 rows.
    rows.bind(1, user.id).bind(2, std::int64_t{every}).bind(3, status).bind(4, limit).bind(5, (page - 1) * limit);
    rows.bind(6, kTitleCodePointsRead);
    while (rows.step()) {
      out.items.push_back({{"id", rows.text(0)},
                           {"title", deck_title(rows.text(1))},
                           {"slideCount", rows.integer(2)},
                           {"status", rows.text(3)},
                           {"updatedAt", iso_time(rows.integer(4))}});
    }
    return out;
  });
}

std::optional<std::string> WebDecks::answer(const UserRecord& user, const std::string& id) {
  return db_.read([&](sqlite3* db) -> std::optional<std::string> {
    Statement row(db,
                  "SELECT id, substr(title, 1, ?3), status, slide_count, content, updated_ms FROM web_decks "
                  "WHERE id = ?1 AND user_id = ?2");
    row.bind(1, id).bind(2, user.id).bind(3, kTitleCodePointsRead);
    if (!row.step()) return std::nullopt;
    // A deck stored without content has SQL NULL here and is answered with "content":null.
    std::string content = row.optional_text(4).value_or("null");
    // Written by this service as JSON; checked without building it, then spliced in as it is.
    if (!nlohmann::json::accept(content)) content = "null";
    std::string out = R"({"id":)" + json_text(row.text(0));
    out += R"(,"title":)" + json_text(deck_title(row.text(1)));
    out += R"(,"status":)" + json_text(row.text(2));
    out += R"(,"slideCount":)" + std::to_string(row.integer(3));
    out += R"(,"updatedAt":)" + json_text(iso_time(row.integer(5)));
    // Content can be by far the largest part, so room is made once before it is appended. The 16
    // spare bytes cover the 11 of the key with its punctuation and the closing brace.
    out.reserve(out.size() + content.size() + 16);
    out += R"(,"content":)";
    out += content;
    out += '}';
    return out;
  });
}

std::string WebDecks::add(const UserRecord& user, const std::string& raw_title, const std::string& status,
                          const nlohmann::json& content) {
  const std::string title = deck_title(raw_title);
  std::string id = random_token().substr(0, 24);
  std::replace(id.begin(), id.end(), '_', '-');
  // Stays 0 unless the content is an object with an array under "slides"; other shapes are still
  // stored.
  std::int64_t slides = 0;
  if (content.is_object() && content.contains("slides") && content["slides"].is_array()) {
    slides = static_cast<std::int64_t>(content["slides"].size());
  }
  const std::optional<std::string> text = content.is_null() ? std::nullopt : std::optional<std::string>(content.dump());
  // Sizes need no database, so an oversized deck is refused before a transaction is opened.
  throw_refusal(refuse_oversize(style_bytes(content), kMaxStyleBytes, "The style"));
  throw_refusal(refuse_oversize(text ? text->size() : 0, kMaxDeckContentBytes, "The presentation"));
  // Counts UTF-8 bytes, not characters: "Untitled" without content takes 8. The same number is
  // checked against the quota and stored in stored_bytes.
  const auto bytes = static_cast<std::int64_t>(title.size() + (text ? text->size() : 0));
  db_.transaction([&](sqlite3* db) {
    // Checked in the transaction that inserts, so the count and the room left belong to the state
    // the row is added to. A refusal throws before the insert.
    throw_refusal(refuse_over_count(db, user.id, Kept::Decks));
    throw_refusal(refuse_over_quota(db, user.id, bytes));
    // ?7 is used twice, so a new deck has equal creation and update times.
    Statement insert(db,
                     "INSERT INTO web_decks(id, user_id, title, status, slide_count, content, created_ms, updated_ms, "
                     "stored_bytes) VALUES(?1,?2,?3,?4,?5,?6,?7,?7,?8)");
    insert.bind(1, id).bind(2, user.id).bind(3, title).bind(4, status).bind(5, slides).bind(6, text);
    insert.bind(7, now_ms()).bind(8, bytes).run();
  });
  return id;
}

}  // namespace tessaron::service
