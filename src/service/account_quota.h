// What one account may keep. The bytes of its files, decks (with their generation requests) and own
// company templates count toward its quota; names and folders, which cost little each, are held by
// counts, and each record by a size of its own.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

struct sqlite3;

namespace tessaron::service {

inline constexpr std::int64_t kMaxFilesPerAccount = 10'000;
inline constexpr std::int64_t kMaxFoldersPerAccount = 10'000;
inline constexpr std::int64_t kMaxDecksPerAccount = 1'000;
inline constexpr std::int64_t kMaxTemplatesPerAccount = 200;
// A style may carry company rules, whose logo alone may be a 300 KiB data URL.
inline constexpr std::size_t kMaxStyleBytes = 512 * 1024;
inline constexpr std::size_t kMaxTemplateRulesBytes = 512 * 1024;
inline constexpr std::size_t kMaxDeckContentBytes = 2 * 1024 * 1024;
// Names kept, in user-perceived characters (the editor cuts them the same way); with at most 16 code
// points a character (clamp_text), each stays within 64 bytes a character.
inline constexpr std::size_t kMaxDeckTitleCharacters = 256;
inline constexpr std::size_t kMaxTemplateNameCharacters = 120;
inline constexpr std::size_t kMaxTemplateFileNameCharacters = 120;
inline constexpr std::size_t kMaxOrganizationNameCharacters = 120;

struct StorageRefusal {
  unsigned status;
  std::string code;
  std::string message;
};

// Thrown by the record stores whose callers take no refusal value; the signed-in routes answer it.
struct StorageRefused : std::runtime_error {
  explicit StorageRefused(StorageRefusal refused) : std::runtime_error(refused.message), refusal(std::move(refused)) {}
  StorageRefusal refusal;
};

// Bytes the account keeps.
std::int64_t stored_bytes(sqlite3* db, const std::string& user_id);
// 413 when `added` more bytes would take the account past its quota (none when it shrinks).
std::optional<StorageRefusal> refuse_over_quota(sqlite3* db, const std::string& user_id, std::int64_t added);
enum class Kept { Files, Folders, Decks, Templates };
std::int64_t count_kept(sqlite3* db, const std::string& user_id, Kept kind);
// 413 when `adding` more would take the account past the most it may keep of the kind.
std::optional<StorageRefusal> refuse_over_count(sqlite3* db, const std::string& user_id, Kept kind,
                                                std::int64_t adding = 1);
// 400 when a record's text is longer than its limit.
std::optional<StorageRefusal> refuse_oversize(std::size_t bytes, std::size_t most, std::string_view what);
// The style of a deck or a generation request (a member "style", or "theme"."style"), as stored.
std::size_t style_bytes(const nlohmann::json& record);

inline void throw_refusal(const std::optional<StorageRefusal>& refused) {
  if (refused) throw StorageRefused(*refused);
}

}  // namespace tessaron::service
