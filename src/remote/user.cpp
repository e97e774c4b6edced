/*
 * Converts the account record to and from JSON. Reading is strict: one wrong type rejects the
 * whole record, so callers get a complete User or nothing. Both writers share one template, which
 * differs only in how the JSON type orders its keys.
 */
#include "remote/user.h"

#include "lib/bounded_json.h"

namespace tessaron {

namespace {

// Text, or absent for null or missing; false for anything else.
bool optional_text(const nlohmann::json& object, const char* key, std::optional<std::string>& out) {
  // A missing key and a null both leave out as the caller set it, which is empty for a new User.
  const auto it = object.find(key);
  if (it == object.end() || it->is_null()) return true;
  if (!it->is_string()) return false;
  out = it->get<std::string>();
  return true;
}

// ordered_json keeps the keys in the order assigned here, while plain json sorts them by name.
template <class Json>
Json user_value(const User& user) {
  Json out = Json::object();
  out["id"] = user.id;
  out["email"] = user.email;
  out["name"] = user.name ? Json(*user.name) : Json(nullptr);
  out["profileImageThumbnail"] = user.profile_image_thumbnail ? Json(*user.profile_image_thumbnail) : Json(nullptr);
  return out;
}

}  // namespace

std::optional<User> user_from_json(const nlohmann::json& value) {
  if (!value.is_object()) return std::nullopt;
  const auto id = value.find("id");
  const auto email = value.find("email");
  // The types are checked first because get<std::string> throws on any other type.
  if (id == value.end() || !id->is_string() || email == value.end() || !email->is_string()) return std::nullopt;
  User user{id->get<std::string>(), email->get<std::string>(), std::nullopt, std::nullopt};
  if (!optional_text(value, "name", user.name)) return std::nullopt;
  if (!optional_text(value, "profileImageThumbnail", user.profile_image_thumbnail)) return std::nullopt;
  return user;
}

std::optional<User> user_from_text(std::string_view text) {
  auto parsed = parse_bounded_json(text);
  if (!parsed.value) return std::nullopt;
  return user_from_json(*parsed.value);
}

nlohmann::json user_to_json(const User& user) { return user_value<nlohmann::json>(user); }

std::string user_to_text(const User& user) { return user_value<nlohmann::ordered_json>(user).dump(); }

}  // namespace tessaron
