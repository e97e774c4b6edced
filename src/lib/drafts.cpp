/*
 * Keeps recovery drafts as rows keyed by id, with saving, listing, reading and deleting each done
 * by one SQL statement. Each operation locks the database first and holds that lock until it
 * returns; the statement is declared later, so it is destroyed while the lock is still held. A
 * failing step ends the operation with its error.
 */
#include "lib/drafts.h"

#include <algorithm>

#include "text/graphemes.h"

namespace tessaron {

// Accepts 1 to 64 ASCII letters, digits, hyphens or underscores: "deck_01-a" passes, while "" and
// "a/b" do not.
bool is_draft_id(std::string_view id) {
  return !id.empty() && id.size() <= 64 && std::all_of(id.begin(), id.end(), [](char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '_';
  });
}

Result<nlohmann::json> draft_save(Store& store, const DraftInput& input) {
  auto db = lock_db(store);
  if (!db) return std::move(db).error();
  if (!is_draft_id(input.id)) return command_error("VALIDATION_ERROR", "Invalid draft id", 400);
  // The limit counts bytes and is inclusive: 8388608 bytes are kept, one more is refused.
  if (input.content.size() > kDraftMaxBytes) {
    return command_error("DRAFT_TOO_LARGE", "The presentation is too large to keep a recovery copy", 413);
  }
  // Cuts by grapheme clusters, not bytes, and shortens a long title instead of refusing the save.
  const std::string title = truncate_graphemes(input.title, kDraftTitleClusters);
  // Saving under an existing id replaces all the other columns of that row, so there is at most
  // one draft per id.
  auto stmt = Statement::prepare(
      (*db)->handle(),
      "INSERT INTO drafts(id, title, path, content, updated_ms) VALUES (?1, ?2, ?3, ?4, ?5)\n"
      "         ON CONFLICT(id) DO UPDATE SET title = excluded.title, path = excluded.path, content = excluded.content, "
      "updated_ms = excluded.updated_ms");
  if (!stmt) return std::move(stmt).error();
  if (auto st = stmt->bind_text(1, input.id); !st) return std::move(st).error();
  if (auto st = stmt->bind_text(2, title); !st) return std::move(st).error();
  // A draft without a path stores NULL, which also clears a path from an earlier save.
  if (auto st = input.path ? stmt->bind_text(3, *input.path) : stmt->bind_null(3); !st) return std::move(st).error();
  if (auto st = stmt->bind_text(4, input.content); !st) return std::move(st).error();
  if (auto st = stmt->bind_int64(5, now_ms()); !st) return std::move(st).error();
  if (auto st = stmt->run(); !st) return std::move(st).error();
  return nlohmann::json(nullptr);
}

Result<nlohmann::json> draft_list(Store& store) {
  auto db = lock_db(store);
  if (!db) return std::move(db).error();
  auto stmt = Statement::prepare((*db)->handle(), "SELECT id, title, path, updated_ms FROM drafts ORDER BY updated_ms DESC");
  if (!stmt) return std::move(stmt).error();
  nlohmann::json out = nlohmann::json::array();
  for (;;) {
    auto row = stmt->step();
    // An error midway drops the entries gathered so far; a partial list is never returned.
    if (!row) return std::move(row).error();
    if (!row.value()) break;
    auto id = stmt->column_text(0);
    if (!id) return std::move(id).error();
    auto title = stmt->column_text(1);
    if (!title) return std::move(title).error();
    auto path = stmt->column_optional_text(2);
    if (!path) return std::move(path).error();
    auto updated = stmt->column_int64(3);
    if (!updated) return std::move(updated).error();
    nlohmann::json entry = nlohmann::json::object();
    entry["id"] = std::move(id).value();
    entry["title"] = std::move(title).value();
    // A NULL path is listed as JSON null, so the key is present in each entry.
    entry["path"] = path.value() ? nlohmann::json(*path.value()) : nlohmann::json(nullptr);
    entry["updatedMs"] = updated.value();
    out.push_back(std::move(entry));
  }
  return out;
}

Result<nlohmann::json> draft_get(Store& store, const std::string& id) {
  auto db = lock_db(store);
  if (!db) return std::move(db).error();
  auto stmt = Statement::prepare((*db)->handle(), "SELECT content FROM drafts WHERE id = ?1");
  if (!stmt) return std::move(stmt).error();
  if (auto st = stmt->bind_text(1, id); !st) return std::move(st).error();
  auto row = stmt->step();
  if (!row) return std::move(row).error();
  // No such draft is a success with null, distinct from a draft with empty content, which gives
  // "".
  if (!row.value()) return nlohmann::json(nullptr);
  auto content = stmt->column_text(0);
  if (!content) return std::move(content).error();
  return nlohmann::json(std::move(content).value());
}

// Deleting an id that has no row also succeeds, so a repeated delete does no harm.
Result<nlohmann::json> draft_delete(Store& store, const std::string& id) {
  auto db = lock_db(store);
  if (!db) return std::move(db).error();
  auto stmt = Statement::prepare((*db)->handle(), "DELETE FROM drafts WHERE id = ?1");
  if (!stmt) return std::move(stmt).error();
  if (auto st = stmt->bind_text(1, id); !st) return std::move(st).error();
  if (auto st = stmt->run(); !st) return std::move(st).error();
  return nlohmann::json(nullptr);
}

}  // namespace tessaron
