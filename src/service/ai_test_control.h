// Test builds only: /__test/ai/... routes that set a user's credits and plan, make a job fail and
// add organizations with templates.
#pragma once

#include "service/ai_service.h"

namespace tessaron::service {

void add_ai_test_routes(Router& router, ServiceContext& context, AiService& ai);

}  // namespace tessaron::service
