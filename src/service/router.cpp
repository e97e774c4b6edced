/*
 * Keeps a list of registered routes and picks one for each request by splitting the path at its
 * slashes and comparing it segment by segment with each pattern. Matching is shared: `handle` uses
 * it to run a handler, and the query methods use it to tell the limit, cost, body place and
 * sign-in rule of the same route before the request is handled. Because all go through `match`,
 * the limits applied to a request belong to the handler that answers it.
 */
#include "service/router.h"

namespace tessaron::service {

namespace {

// One leading slash is dropped and empty segments are kept, so "/slides/" gives "slides" and ""
// and does not match the pattern "/slides", while "/" gives one empty segment.
std::vector<std::string> split_path(std::string_view path) {
  std::vector<std::string> segments;
  if (!path.empty() && path.front() == '/') path.remove_prefix(1);
  while (true) {
    const std::size_t slash = path.find('/');
    segments.emplace_back(path.substr(0, slash));
    if (slash == std::string_view::npos) break;
    path = path.substr(slash + 1);
  }
  return segments;
}

// A bare "{}" is too short to count as a parameter and is matched as literal text.
bool is_param(const std::string& segment) { return segment.size() > 2 && segment.front() == '{' && segment.back() == '}'; }

}  // namespace

void Router::add(std::string method, std::string_view pattern, Handler handler, std::size_t body_limit,
                 RouteCost cost) {
  routes_.push_back(Route{std::move(method), split_path(pattern), std::move(handler), body_limit, cost, false});
}

void Router::add(std::string method, std::string_view pattern, SignedInHandler handler, std::size_t body_limit,
                 RouteCost cost, BodyPlace body_place) {
  routes_.push_back(
      Route{std::move(method), split_path(pattern), std::move(handler.handler), body_limit, cost, true, body_place});
}

const Router::Route* Router::match(std::string_view method, std::string_view path, bool* path_known,
                                   std::vector<std::string>* params) const {
  const auto segments = split_path(path);
  const Route* best = nullptr;
  int best_score = -1;
  *path_known = false;
  // The score counts literal segments: for "/slides/my" the pattern "/slides/my" scores 2 and
  // "/slides/{id}" scores 1. On equal scores the route added first stays, since a later one must
  // score higher.
  for (const Route& route : routes_) {
    if (route.segments.size() != segments.size()) continue;
    int score = 0;
    bool fits = true;
    for (std::size_t i = 0; i < segments.size() && fits; ++i) {
      if (is_param(route.segments[i])) {
        fits = !segments[i].empty();
      } else {
        fits = route.segments[i] == segments[i];
        ++score;
      }
    }
    if (!fits) continue;
    *path_known = true;
    // `path_known` is already set by now, whatever the method, which lets `handle` tell a 405 from
    // a 404.
    if (route.method == method && score > best_score) {
      best = &route;
      best_score = score;
    }
  }
  if (best && params) {
    params->clear();
    for (std::size_t i = 0; i < segments.size(); ++i) {
      // Decoding waits until the path is split, so an encoded slash stays inside its parameter.
      // Values follow the order of the pattern's parameters.
      if (is_param(best->segments[i])) params->push_back(percent_decode(segments[i], false));
    }
  }
  return best;
}

std::size_t Router::body_limit(std::string_view method, std::string_view path) const {
  bool known = false;
  const Route* route = match(method, path, &known, nullptr);
  // Unrouted requests are read (a little) so they get their 404 or 405 rather than a size refusal.
  return route ? route->body_limit : kUnroutedBodyLimit;
}

RouteCost Router::cost(std::string_view method, std::string_view path) const {
  bool known = false;
  const Route* route = match(method, path, &known, nullptr);
  return route ? route->cost : RouteCost::Quick;
}

BodyPlace Router::body_place(std::string_view method, std::string_view path) const {
  bool known = false;
  const Route* route = match(method, path, &known, nullptr);
  return route ? route->body_place : BodyPlace::Memory;
}

bool Router::signed_in_only(std::string_view method, std::string_view path) const {
  bool known = false;
  const Route* route = match(method, path, &known, nullptr);
  return route && route->signed_in_only;
}

ServiceResponse Router::handle(ServiceRequest& request) const {
  bool known = false;
  const Route* route = match(request.method, request.path, &known, &request.params);
  if (route) return route->handler(request);
  if (known) return error_response(405, "METHOD_NOT_ALLOWED", "This method is not allowed here");
  return error_response(404, "NOT_FOUND", "Not found");
}

}  // namespace tessaron::service
