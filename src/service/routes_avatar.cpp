// GET and PATCH /users/me/avatar: the editor's profile image choice. Photos are uploaded on the maker's
// web site, which this service does not include, so an account here never has one.
#include "service/routes_avatar.h"

namespace tessaron::service {

namespace {

constexpr std::size_t kAvatarBodyLimit = 4 * 1024;

// Exactly {"source":"avatar"}, {"source":"photo"} or {"spec": text, "source":"avatar"}.
ServiceResponse update_avatar(AvatarStore& avatars, const UserRecord& user, const ServiceRequest& request) {
  auto body = json_object_body(request);
  if (auto* refusal = std::get_if<ServiceResponse>(&body)) return *refusal;
  const auto& object = std::get<nlohmann::json>(body);
  const auto source = string_member(object, "source");
  const auto spec = string_member(object, "spec");
  const std::size_t expected_keys = object.contains("spec") ? 2 : 1;
  if (!source || object.size() != expected_keys || (object.contains("spec") && (!spec || *source != "avatar")) ||
      (*source != "avatar" && *source != "photo")) {
    return validation_error("Send {\"source\"} or {\"spec\", \"source\": \"avatar\"}");
  }
  if (spec) {
    if (!valid_avatar_spec(*spec)) return validation_error("Unknown avatar");
    avatars.set_spec(user.id, *spec);
  } else if (!avatars.set_source(user.id, *source)) {
    return error_response(409, "NO_PHOTO", "This account has no photo");
  }
  return json_response(200, avatars.info(user.id));
}

}  // namespace

void add_avatar_routes(Router& router, ServiceContext& context, AvatarStore& avatars) {
  router.add("GET", "/users/me/avatar",
             signed_in(context, [&avatars](const UserRecord& user, const ServiceRequest&) {
               return json_response(200, avatars.info(user.id));
             }),
             0);
  router.add("PATCH", "/users/me/avatar",
             signed_in(context, [&avatars](const UserRecord& user, const ServiceRequest& request) {
               return update_avatar(avatars, user, request);
             }),
             kAvatarBodyLimit);
}

}  // namespace tessaron::service
