// Test builds only: scripted faults (a status, a delay, a trickled or endless body) and a record of
// the requests the service saw, driven through /__test/ routes that need the per-run token.
#pragma once

#include <cstdint>
#include <deque>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "service/router.h"
#include "service/service_context.h"

namespace tessaron::service {

struct Fault {
  std::optional<std::string> method;
  std::string path;
  std::optional<unsigned> status;
  std::optional<nlohmann::json> body;
  std::uint32_t delay_ms = 0;
  BodyDelivery delivery = BodyDelivery::Whole;
  std::size_t chunk_bytes = 1;
  std::uint32_t interval_ms = 100;
  int times = 1;  // 0 or less: every matching request
};

class TestControl {
 public:
  explicit TestControl(ServiceContext& context);
  const std::string& token() const { return token_; }
  void add_routes(Router& router);
  // Routes the request, applying the first matching fault and recording it.
  ServiceResponse handle(const Router& router, ServiceRequest& request);

 private:
  bool authorised(const ServiceRequest& request) const;
  std::optional<Fault> take_fault(const ServiceRequest& request);
  void record(const ServiceRequest& request);

  ServiceContext& context_;
  std::string token_;
  std::mutex mutex_;
  std::vector<Fault> faults_;
  std::deque<nlohmann::json> requests_;
};

}  // namespace tessaron::service
