// Each account's profile image choice: a generated avatar (shape.colour.expression) and, when one was
// uploaded, a photo kept in the data folder under a name the service makes.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "service/database.h"
#include "service/http_types.h"

namespace tessaron::service {

inline constexpr std::size_t kMaxAvatarPhotoBytes = 2 * 1024 * 1024;
// The public folder of the generated avatar pictures, the same the editor draws them from.
inline constexpr std::string_view kAvatarImageBase = "https://storage.googleapis.com/tessaron-ai-images/public/avatars/v1";

// Exactly three non-empty parts, each in its list.
bool valid_avatar_spec(std::string_view spec);
// A stable avatar for an account that never chose one.
std::string default_avatar_spec(std::string_view user_id);

// "image/png", "image/jpeg", "image/gif" or "image/webp" by the picture's own signature; none for
// anything else (SVG included: it can carry script).
std::optional<std::string> photo_media_type(std::string_view bytes);

struct AvatarChoice {
  std::string spec;
  std::string source;                     // "avatar" or "photo"
  std::optional<std::string> photo_name;  // file name of the uploaded photo
};

struct StoredPhoto {
  std::string bytes;
  std::string media_type;
};

class AvatarStore {
 public:
  // scheme: "http" or "https", how this service is reached, for the photos' addresses.
  AvatarStore(Database& db, std::filesystem::path photo_folder, std::string scheme);

  // {"spec","source","photoUrl","imageUrl"}; photo addresses on the origin the request reached.
  nlohmann::json info(const std::string& user_id, const ServiceRequest& request);
  // The address of the picture the account shows now (a profile's "profileImageThumbnail").
  std::string image_url(const std::string& user_id, const ServiceRequest& request);

  AvatarChoice choice(const std::string& user_id);
  // source "photo" only when a photo exists; false otherwise.
  bool set_source(const std::string& user_id, std::string_view source);
  void set_spec(const std::string& user_id, std::string_view spec);
  // Replaces the account's photo (and shows it); false when the file could not be written.
  bool put_photo(const std::string& user_id, std::string_view bytes, std::string_view media_type);
  std::optional<StoredPhoto> photo(std::string_view name);

 private:
  void save(sqlite3* db, const std::string& user_id, const AvatarChoice& choice);
  AvatarChoice load(sqlite3* db, const std::string& user_id);

  Database& db_;
  std::filesystem::path folder_;
  std::string scheme_;
};

}  // namespace tessaron::service
