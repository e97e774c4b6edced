#include "service/principal.h"

#include "service/http_types.h"

namespace tessaron::service {

Principal account_principal(std::string_view user_id) { return {"account " + std::string(user_id)}; }

Principal address_principal(std::string_view remote) { return {"address " + client_key(remote)}; }

Principal sign_in_principal(std::string_view folded_email) { return {"email " + std::string(folded_email)}; }

}  // namespace tessaron::service
