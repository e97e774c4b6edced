// The user's decks made on the web, as the editor's cloud browser lists and opens them.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "service/accounts.h"
#include "service/database.h"

namespace tessaron::service {

struct WebDeckPage {
  nlohmann::json items;  // [{"id","title","slideCount","status","updatedAt"}]
  std::int64_t total = 0;
};

// A deck title as it is kept and listed: clamp_text to kMaxDeckTitleCharacters, "Untitled" when
// nothing is left.
std::string deck_title(std::string_view title);

class WebDecks {
 public:
  explicit WebDecks(Database& db) : db_(db) {}

  // Newest first; status "all" (or empty) lists every status. Each item is a summary of bounded size.
  WebDeckPage list(const UserRecord& user, const std::string& status, std::int64_t page, std::int64_t limit);
  // {"id","title","status","slideCount","content","updatedAt"} as JSON text, the content as it is
  // stored (never parsed again); none when the user has no such deck.
  std::optional<std::string> answer(const UserRecord& user, const std::string& id);
  // The deck's id. Throws StorageRefused when the deck or its style is too large (400), or the account
  // keeps as many decks as it may or has no room left (413).
  std::string add(const UserRecord& user, const std::string& title, const std::string& status,
                  const nlohmann::json& content);

 private:
  Database& db_;
};

}  // namespace tessaron::service
