// GET /slides/my and GET /slides/{id}: the web decks the editor's cloud browser shows and opens.
#include "service/service_context.h"

namespace tessaron::service {

namespace {

ServiceResponse mine(ServiceContext& context, const ServiceRequest& request) {
  auto user = authenticate(context, request);
  if (auto* refused = std::get_if<ServiceResponse>(&user)) return *refused;
  const PageRequest asked = read_page(request, 48, 100);
  const WebDeckPage found =
      context.decks.list(std::get<UserRecord>(user), request.query_value("status").value_or("all"), asked.page, asked.limit);
  return json_response(200, {{"items", found.items},
                             {"page", asked.page},
                             {"limit", asked.limit},
                             {"total", found.total},
                             {"hasMore", asked.page * asked.limit < found.total}});
}

ServiceResponse one(ServiceContext& context, const ServiceRequest& request) {
  auto user = authenticate(context, request);
  if (auto* refused = std::get_if<ServiceResponse>(&user)) return *refused;
  if (context.before_deck_read) context.before_deck_read(std::get<UserRecord>(user), request.params.at(0));
  auto deck = context.decks.answer(std::get<UserRecord>(user), request.params.at(0));
  if (!deck) return error_response(404, "NOT_FOUND", "Deck not found");
  return bytes_response(std::move(*deck), "application/json");
}

}  // namespace

void add_web_deck_routes(Router& router, ServiceContext& context) {
  router.add("GET", "/slides/my", [&context](const ServiceRequest& r) { return mine(context, r); }, 0);
  // A poll that makes a generation job due hands its build to the AI service's own threads.
  router.add("GET", "/slides/{id}", [&context](const ServiceRequest& r) { return one(context, r); }, 0);
}

}  // namespace tessaron::service
