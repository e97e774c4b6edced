#include "service/web_decks.h"

#include <sqlite3.h>

#include <algorithm>

#include "service/secrets.h"
#include "service/storage.h"

namespace tessaron::service {

WebDeckPage WebDecks::list(const UserRecord& user, const std::string& status, std::int64_t page, std::int64_t limit) {
  const bool every = status.empty() || status == "all";
  return db_.with([&](sqlite3* db) {
    WebDeckPage out{nlohmann::json::array(), 0};
    Statement count(db, "SELECT count(*) FROM web_decks WHERE user_id = ?1 AND (?2 = 1 OR status = ?3)");
    count.bind(1, user.id).bind(2, std::int64_t{every}).bind(3, status).step();
    out.total = count.integer(0);
    Statement rows(db,
                   "SELECT id, title, slide_count, status, updated_ms FROM web_decks "
                   "WHERE user_id = ?1 AND (?2 = 1 OR status = ?3) ORDER BY updated_ms DESC, id LIMIT ?4 OFFSET ?5");
    rows.bind(1, user.id).bind(2, std::int64_t{every}).bind(3, status).bind(4, limit).bind(5, (page - 1) * limit);
    while (rows.step()) {
      out.items.push_back({{"id", rows.text(0)},
                           {"title", rows.text(1)},
                           {"slideCount", rows.integer(2)},
                           {"status", rows.text(3)},
                           {"updatedAt", iso_time(rows.integer(4))}});
    }
    return out;
  });
}

std::optional<nlohmann::json> WebDecks::get(const UserRecord& user, const std::string& id) {
  return db_.with([&](sqlite3* db) -> std::optional<nlohmann::json> {
    Statement row(db,
                  "SELECT id, title, status, slide_count, content, updated_ms FROM web_decks "
                  "WHERE id = ?1 AND user_id = ?2");
    row.bind(1, id).bind(2, user.id);
    if (!row.step()) return std::nullopt;
    nlohmann::json content = nullptr;
    if (auto text = row.optional_text(4)) content = nlohmann::json::parse(*text, nullptr, false);
    if (content.is_discarded()) content = nullptr;
    nlohmann::json out = nlohmann::json::object();
    out["id"] = row.text(0);
    out["title"] = row.text(1);
    out["status"] = row.text(2);
    out["slideCount"] = row.integer(3);
    out["content"] = std::move(content);
    out["updatedAt"] = iso_time(row.integer(5));
    return out;
  });
}

std::string WebDecks::add(const UserRecord& user, const std::string& title, const std::string& status,
                          const nlohmann::json& content) {
  std::string id = random_token().substr(0, 24);
  std::replace(id.begin(), id.end(), '_', '-');
  std::int64_t slides = 0;
  if (content.is_object() && content.contains("slides") && content["slides"].is_array()) {
    slides = static_cast<std::int64_t>(content["slides"].size());
  }
  const std::optional<std::string> text = content.is_null() ? std::nullopt : std::optional<std::string>(content.dump());
  throw_refusal(refuse_oversize(style_bytes(content), kMaxStyleBytes, "The style"));
  throw_refusal(refuse_oversize(text ? text->size() : 0, kMaxDeckContentBytes, "The presentation"));
  const auto bytes = static_cast<std::int64_t>(title.size() + (text ? text->size() : 0));
  db_.transaction([&](sqlite3* db) {
    throw_refusal(refuse_over_count(db, user.id, Kept::Decks));
    throw_refusal(refuse_over_quota(db, user.id, bytes));
    Statement insert(db,
                     "INSERT INTO web_decks(id, user_id, title, status, slide_count, content, created_ms, updated_ms, "
                     "stored_bytes) VALUES(?1,?2,?3,?4,?5,?6,?7,?7,?8)");
    insert.bind(1, id).bind(2, user.id).bind(3, title).bind(4, status).bind(5, slides).bind(6, text);
    insert.bind(7, now_ms()).bind(8, bytes).run();
  });
  return id;
}

}  // namespace tessaron::service
