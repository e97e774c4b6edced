// GET and PATCH /users/me/avatar (the editor's profile image choice), PUT /users/me/avatar/photo
// (a photo upload) and GET /avatars/photos/{name} (the uploaded photo, public like the avatar images).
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
    return error_response(409, "NO_PHOTO", "No photo has been uploaded");
  }
  return json_response(200, avatars.info(user.id, request));
}

ServiceResponse upload_photo(AvatarStore& avatars, const UserRecord& user, const ServiceRequest& request) {
  if (request.body.empty()) return validation_error("Empty file");
  const auto media_type = photo_media_type(request.body);
  if (!media_type) return error_response(415, "UNSUPPORTED_FILE", "Only PNG, JPEG, GIF and WebP pictures are accepted");
  if (!avatars.put_photo(user.id, request.body, *media_type)) {
    return error_response(500, "INTERNAL_ERROR", "The photo could not be stored");
  }
  return json_response(200, avatars.info(user.id, request));
}

ServiceResponse photo_file(AvatarStore& avatars, const ServiceRequest& request) {
  auto photo = avatars.photo(request.params.at(0));
  if (!photo) return error_response(404, "NOT_FOUND", "Not found");
  ServiceResponse out = bytes_response(std::move(photo->bytes), photo->media_type);
  out.headers.emplace_back("X-Content-Type-Options", "nosniff");
  out.headers.emplace_back("Cache-Control", "public, max-age=31536000, immutable");
  return out;
}

template <class F>
Handler signed_in(ServiceContext& context, F handler) {
  return [&context, handler](const ServiceRequest& request) {
    auto user = authenticate(context, request);
    if (auto* refused = std::get_if<ServiceResponse>(&user)) return *refused;
    return handler(std::get<UserRecord>(user), request);
  };
}

}  // namespace

void add_avatar_routes(Router& router, ServiceContext& context, AvatarStore& avatars) {
  router.add("GET", "/users/me/avatar",
             signed_in(context, [&avatars](const UserRecord& user, const ServiceRequest& request) {
               return json_response(200, avatars.info(user.id, request));
             }),
             0);
  router.add("PATCH", "/users/me/avatar",
             signed_in(context, [&avatars](const UserRecord& user, const ServiceRequest& request) {
               return update_avatar(avatars, user, request);
             }),
             kAvatarBodyLimit);
  router.add("PUT", "/users/me/avatar/photo",
             signed_in(context, [&avatars](const UserRecord& user, const ServiceRequest& request) {
               return upload_photo(avatars, user, request);
             }),
             kMaxAvatarPhotoBytes);
  router.add("GET", "/avatars/photos/{name}", [&avatars](const ServiceRequest& r) { return photo_file(avatars, r); }, 0);
}

}  // namespace tessaron::service
