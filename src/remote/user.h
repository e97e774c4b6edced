// The signed-in account record.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace tessaron {

struct User {
  std::string id;
  std::string email;
  std::optional<std::string> name;
  std::optional<std::string> profile_image_thumbnail;

  bool operator==(const User&) const = default;
};

// An object with text "id" and "email"; "name" and "profileImageThumbnail" text, null or missing.
std::optional<User> user_from_json(const nlohmann::json& value);
// One JSON value of text, white space around it allowed.
std::optional<User> user_from_text(std::string_view text);
// The four keys, absent values as null.
nlohmann::json user_to_json(const User& user);
// Compact text with the keys in the order id, email, name, profileImageThumbnail.
std::string user_to_text(const User& user);

}  // namespace tessaron
