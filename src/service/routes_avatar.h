// The profile image routes.
#pragma once

#include <string>

#include "service/avatars.h"
#include "service/router.h"
#include "service/service_context.h"

namespace tessaron::service {

void add_avatar_routes(Router& router, ServiceContext& context, AvatarStore& avatars);

}  // namespace tessaron::service
