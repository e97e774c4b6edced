/*
 * Measures what an account keeps and decides whether more may be added. The refuse functions
 * return nothing when the addition fits and a ready status, code and message when it does not.
 * They only read and reserve nothing, so a caller has to keep its check and its write together for
 * the limit to hold.
 */
#include "service/account_quota.h"

#include <sqlite3.h>

#include "service/database.h"

namespace tessaron::service {

std::int64_t stored_bytes(sqlite3* db, const std::string& user_id) {
  // The sum over no rows is NULL in SQL and would make the whole addition NULL, so each part falls
  // back to 0.
  Statement sum(db,
                "SELECT (SELECT coalesce(sum(size), 0) FROM files WHERE user_id = ?1)"
                " + (SELECT coalesce(sum(stored_bytes), 0) FROM web_decks WHERE user_id = ?1)"
                " + (SELECT coalesce(sum(stored_bytes), 0) FROM ai_company_templates WHERE owner_user_id = ?1)");
  sum.bind(1, user_id).step();
  return sum.integer(0);
}

std::optional<StorageRefusal> refuse_over_quota(sqlite3* db, const std::string& user_id, std::int64_t added) {
  // Shrinking or equal replacements pass even when the account is already over its quota.
  if (added <= 0) return std::nullopt;
  Statement quota(db, "SELECT quota_bytes FROM users WHERE id = ?1");
  quota.bind(1, user_id);
  // An unknown user has a quota of 0, so any added byte is refused. With a quota of 1000 and 900
  // stored, adding 100 passes and 101 is refused.
  const std::int64_t most = quota.step() ? quota.integer(0) : 0;
  if (stored_bytes(db, user_id) + added <= most) return std::nullopt;
  return StorageRefusal{413, "STORAGE_QUOTA_EXCEEDED", "Your storage is full"};
}

namespace {

struct KindOfRecord {
  const char* table;
  const char* owner;
  std::int64_t most;
  const char* plural;
};

// The table and owner names are pasted into SQL text by count_kept, so they must stay literals
// from here.
KindOfRecord kind_of(Kept kind) {
  switch (kind) {
    case Kept::Files: return {"files", "user_id", kMaxFilesPerAccount, "files"};
    case Kept::Folders: return {"folders", "user_id", kMaxFoldersPerAccount, "folders"};
    case Kept::Decks: return {"web_decks", "user_id", kMaxDecksPerAccount, "presentations"};
    case Kept::Templates: return {"ai_company_templates", "owner_user_id", kMaxTemplatesPerAccount, "company templates"};
  }
  return {"files", "user_id", kMaxFilesPerAccount, "files"};
}

}  // namespace

std::int64_t count_kept(sqlite3* db, const std::string& user_id, Kept kind) {
  const KindOfRecord record = kind_of(kind);
  Statement count(db, std::string("SELECT count(*) FROM ") + record.table + " WHERE " + record.owner + " = ?1");
  count.bind(1, user_id).step();
  return count.integer(0);
}

std::optional<StorageRefusal> refuse_over_count(sqlite3* db, const std::string& user_id, Kept kind,
                                                std::int64_t adding) {
  const KindOfRecord record = kind_of(kind);
  // With 9,999 files one more still fits; at 10,000 it is refused.
  if (count_kept(db, user_id, kind) + adding <= record.most) return std::nullopt;
  return StorageRefusal{413, "STORAGE_QUOTA_EXCEEDED",
                        std::string("Your storage holds as many ") + record.plural + " as it can (" +
                            std::to_string(record.most) + ")"};
}

std::optional<StorageRefusal> refuse_oversize(std::size_t bytes, std::size_t most, std::string_view what) {
  if (bytes <= most) return std::nullopt;
  return StorageRefusal{400, "VALIDATION_ERROR",
                        std::string(what) + " is too large (at most " + std::to_string(most) + " bytes)"};
}

std::size_t style_bytes(const nlohmann::json& record) {
  if (!record.is_object()) return 0;
  // A null style counts as absent and the theme is tried instead. The size is that of the compact
  // text, so {"a":1} counts 7 bytes.
  if (auto style = record.find("style"); style != record.end() && !style->is_null()) return style->dump().size();
  if (auto theme = record.find("theme"); theme != record.end()) return style_bytes(*theme);
  return 0;
}

}  // namespace tessaron::service
