// GET /slides/my and GET /slides/{id}: the web decks the editor's cloud browser shows and opens.
#include <algorithm>
#include <charconv>

#include "service/service_context.h"

namespace tessaron::service {

namespace {

std::int64_t query_number(const ServiceRequest& request, const char* key, std::int64_t fallback, std::int64_t low,
                          std::int64_t high) {
  const auto text = request.query_value(key);
  if (!text || text->empty()) return fallback;
  std::int64_t value = 0;
  const auto [end, ec] = std::from_chars(text->data(), text->data() + text->size(), value);
  if (ec != std::errc() || end != text->data() + text->size()) return fallback;
  return std::clamp(value, low, high);
}

ServiceResponse mine(ServiceContext& context, const ServiceRequest& request) {
  auto user = authenticate(context, request);
  if (auto* refused = std::get_if<ServiceResponse>(&user)) return *refused;
  const std::int64_t page = query_number(request, "page", 1, 1, 1'000'000);
  const std::int64_t limit = query_number(request, "limit", 48, 1, 100);
  const WebDeckPage found =
      context.decks.list(std::get<UserRecord>(user), request.query_value("status").value_or("all"), page, limit);
  return json_response(200, {{"items", found.items},
                             {"page", page},
                             {"limit", limit},
                             {"total", found.total},
                             {"hasMore", page * limit < found.total}});
}

ServiceResponse one(ServiceContext& context, const ServiceRequest& request) {
  auto user = authenticate(context, request);
  if (auto* refused = std::get_if<ServiceResponse>(&user)) return *refused;
  if (context.before_deck_read) context.before_deck_read(std::get<UserRecord>(user), request.params.at(0));
  auto deck = context.decks.get(std::get<UserRecord>(user), request.params.at(0));
  if (!deck) return error_response(404, "NOT_FOUND", "Deck not found");
  return json_response(200, *deck);
}

}  // namespace

void add_web_deck_routes(Router& router, ServiceContext& context) {
  router.add("GET", "/slides/my", [&context](const ServiceRequest& r) { return mine(context, r); }, 0);
  // A poll of a generation job may build its deck through the model: it waits on the model's pool.
  router.add("GET", "/slides/{id}", [&context](const ServiceRequest& r) { return one(context, r); }, 0,
             RouteCost::Model);
}

}  // namespace tessaron::service
