// Each account's profile image choice: a generated avatar (shape.colour.expression).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "service/database.h"
#include "service/http_types.h"

namespace tessaron::service {

// The public folder of the generated avatar pictures, the same the editor draws them from.
inline constexpr std::string_view kAvatarImageBase = "https://storage.googleapis.com/tessaron-ai-images/public/avatars/v1";

// Exactly three non-empty parts, each in its list.
bool valid_avatar_spec(std::string_view spec);
// A stable avatar for an account that never chose one.
std::string default_avatar_spec(std::string_view user_id);

struct AvatarChoice {
  std::string spec;
  std::string source;  // "avatar"
};

class AvatarStore {
 public:
  explicit AvatarStore(Database& db);

  // {"spec","source","photoUrl","imageUrl"}.
  nlohmann::json info(const std::string& user_id);
  // The address of the picture the account shows now (a profile's "profileImageThumbnail").
  std::string image_url(const std::string& user_id);

  AvatarChoice choice(const std::string& user_id);
  // False for "photo": no account here has one.
  bool set_source(const std::string& user_id, std::string_view source);
  void set_spec(const std::string& user_id, std::string_view spec);

 private:
  void save(sqlite3* db, const std::string& user_id, const AvatarChoice& choice);
  AvatarChoice load(sqlite3* db, const std::string& user_id);

  Database& db_;
};

}  // namespace tessaron::service
