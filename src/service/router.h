// Method and path to handler. Literal segments beat "{id}" segments, so fixed routes such as
// "/slides/my" stay reachable beside "/slides/{id}"; new route groups register the same way.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "service/http_types.h"

namespace tessaron::service {

inline constexpr std::size_t kDefaultBodyLimit = 1024 * 1024;
inline constexpr std::size_t kUnroutedBodyLimit = 16 * 1024;

using Handler = std::function<ServiceResponse(const ServiceRequest&)>;

// A handler for signed-in callers only: the server judges the bearer token on the request head, so
// nobody it does not know gets a body read.
struct SignedInHandler {
  Handler handler;
};

// Slow routes (password hashing) and model calls each run on a pool of their own, so quick routes
// never wait behind them, and sign-ins never wait behind a slow model.
enum class RouteCost { Quick, Slow, Model };

// Where a large body of the route is kept while it arrives and is handled: uploads take theirs in a
// file (`ServiceRequest::body_file`), so they never sit in memory whole.
enum class BodyPlace { Memory, File };

class Router {
 public:
  // pattern: "/slides/{id}"; a "{…}" segment matches any one non-empty segment, given decoded in params.
  void add(std::string method, std::string_view pattern, Handler handler, std::size_t body_limit = kDefaultBodyLimit,
           RouteCost cost = RouteCost::Quick);
  void add(std::string method, std::string_view pattern, SignedInHandler handler,
           std::size_t body_limit = kDefaultBodyLimit, RouteCost cost = RouteCost::Quick,
           BodyPlace body_place = BodyPlace::Memory);

  // The limit of the matching route (0: no body), a small one for a request nothing answers.
  std::size_t body_limit(std::string_view method, std::string_view path) const;
  RouteCost cost(std::string_view method, std::string_view path) const;
  BodyPlace body_place(std::string_view method, std::string_view path) const;
  bool signed_in_only(std::string_view method, std::string_view path) const;
  // 404 for an unknown path, 405 for a known path with another method.
  ServiceResponse handle(ServiceRequest& request) const;

 private:
  struct Route {
    std::string method;
    std::vector<std::string> segments;
    Handler handler;
    std::size_t body_limit;
    RouteCost cost;
    bool signed_in_only;
    BodyPlace body_place = BodyPlace::Memory;
  };
  // Best route for the path regardless of method, and the best for this method.
  const Route* match(std::string_view method, std::string_view path, bool* path_known,
                     std::vector<std::string>* params) const;

  std::vector<Route> routes_;
};

}  // namespace tessaron::service
