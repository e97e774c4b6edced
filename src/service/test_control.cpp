/*
 * Puts scripted faults and a request log in front of the router. handle passes /__test/ paths with
 * the right token straight to their routes; any other request is logged, then matched against the
 * faults, and a match replaces the answer or changes how it is delivered. The routes set up by
 * add_routes fill and clear the same two lists. mutex_ guards both, and handle's helpers release
 * it before the router runs, since those routes lock it themselves and it is not recursive.
 */
#include "service/test_control.h"

#include "service/secrets.h"

namespace tessaron::service {

namespace {

constexpr std::size_t kMaxRecorded = 2000;
constexpr std::size_t kMaxRecordedBody = 64 * 1024;

// Gives either the fault or the text of the first problem found, which the route turns into a
// validation error.
std::variant<Fault, std::string> read_fault(const nlohmann::json& object) {
  Fault fault;
  const auto path = string_member(object, "path");
  if (!path || path->empty() || path->front() != '/') return std::string("path must start with /");
  fault.path = *path;
  fault.method = string_member(object, "method");
  if (object.contains("status")) {
    // The type test comes first, so -1, 404.5 and "404" are refused before any comparison of
    // ranges.
    if (!object["status"].is_number_unsigned() || object["status"] < 100 || object["status"] > 599) {
      return std::string("status must be 100 to 599");
    }
    fault.status = object["status"].get<unsigned>();
  }
  // The body is used only together with a status; without one the router's own answer is kept.
  if (object.contains("body")) fault.body = object["body"];
  // The fallbacks for absent members here and below repeat the defaults declared in Fault, so the
  // two must change together.
  fault.delay_ms = object.value("delayMs", 0u);
  const std::string delivery = object.value("delivery", std::string("whole"));
  if (delivery == "trickle") {
    fault.delivery = BodyDelivery::Trickle;
  } else if (delivery == "endless") {
    fault.delivery = BodyDelivery::Endless;
  } else if (delivery != "whole") {
    return std::string("delivery must be whole, trickle or endless");
  }
  fault.chunk_bytes = object.value("chunkBytes", std::size_t{1});
  fault.interval_ms = object.value("intervalMs", 100u);
  fault.times = object.value("times", 1);
  return fault;
}

}  // namespace

TestControl::TestControl(ServiceContext& context) : context_(context), token_(random_token()) {}

bool TestControl::authorised(const ServiceRequest& request) const {
  // A missing header goes through the same comparison as a wrong token and is refused with the
  // same answer.
  return equal_in_constant_time(request.header("x-test-token").value_or(""), token_);
}

// The oldest matching fault wins, so one that never runs out hides later faults for the same
// requests. Finding a fault and using it up happen under one lock, so two requests cannot both
// take its last use.
std::optional<Fault> TestControl::take_fault(const ServiceRequest& request) {
  std::lock_guard<std::mutex> lock(mutex_);
  for (auto it = faults_.begin(); it != faults_.end(); ++it) {
    // The path must match exactly; a fault without a method matches every method.
    if (it->path != request.path || (it->method && *it->method != request.method)) continue;
    // Copied before the erase below, which would leave the iterator invalid.
    Fault fault = *it;
    // With times 2 the first match leaves 1 and the second reaches 0 and removes the fault. A
    // value of 0 or less stops at the first test, so it is not counted down and the fault stays
    // until it is cleared.
    if (it->times > 0 && --it->times == 0) faults_.erase(it);
    return fault;
  }
  return std::nullopt;
}

void TestControl::record(const ServiceRequest& request) {
  nlohmann::json headers = nlohmann::json::object();
  for (const auto& [name, value] : request.headers) headers[name] = value;
  // The body is limited to kMaxRecordedBody while bodyBytes gives its size separately, so a reader
  // of the log can tell when a body was cut.
  nlohmann::json entry = {{"method", request.method},
                          {"path", request.path},
                          {"target", request.target},
                          {"headers", headers},
                          {"body", request.body_start(kMaxRecordedBody)},
                          {"bodyBytes", request.body_size()}};
  // Locked only now, so that copying headers and body does not hold up other requests.
  std::lock_guard<std::mutex> lock(mutex_);
  requests_.push_back(std::move(entry));
  // The log keeps the newest 2000 entries: the 2001st pushes out the oldest.
  if (requests_.size() > kMaxRecorded) requests_.pop_front();
}

ServiceResponse TestControl::handle(const Router& router, ServiceRequest& request) {
  // Control requests are neither logged nor open to faults, so a test's own calls do not show up
  // in its record or use up a fault.
  if (request.path.starts_with("/__test/")) {
    if (!authorised(request)) return error_response(403, "FORBIDDEN", "The test token is missing or wrong");
    return router.handle(request);
  }
  // Logged before the fault is looked up, so a request that gets a scripted failure is in the
  // record too.
  record(request);
  const std::optional<Fault> fault = take_fault(request);
  if (!fault) return router.handle(request);
  ServiceResponse out;
  // With a status the router is not called and the request has no effect on the service. Without
  // one the request is really carried out, and only the delivery and delay of its answer change.
  if (fault->status) {
    out = fault->body ? json_response(*fault->status, *fault->body)
                      : error_response(*fault->status, "TEST_FAULT", "A scripted failure");
  } else {
    out = router.handle(request);
  }
  // A file sent whole stays a file even when it is delayed. Otherwise it is read into memory in
  // one go, and a failed read gives an empty body.
  if (out.file && fault->delivery != BodyDelivery::Whole) {
    // A scripted slow answer sends what it holds: the stored file's bytes.
    out.body = out.file->read_at(0, static_cast<std::size_t>(out.file->size())).value_or("");
    out.file.reset();
  }
  out.delivery = fault->delivery;
  out.trickle_bytes = fault->chunk_bytes;
  out.trickle_interval_ms = fault->interval_ms;
  out.delay_ms = fault->delay_ms;
  return out;
}

// The handlers capture this, so the object must outlive every use of the router they are added to.
void TestControl::add_routes(Router& router) {
  router.add("POST", "/__test/faults", [this](const ServiceRequest& request) {
    auto body = json_object_body(request);
    if (auto* refused = std::get_if<ServiceResponse>(&body)) return *refused;
    auto fault = read_fault(std::get<nlohmann::json>(body));
    if (auto* problem = std::get_if<std::string>(&fault)) return validation_error(*problem);
    std::lock_guard<std::mutex> lock(mutex_);
    faults_.push_back(std::get<Fault>(fault));
    return no_content();
  });
  router.add("DELETE", "/__test/faults", [this](const ServiceRequest&) {
    std::lock_guard<std::mutex> lock(mutex_);
    faults_.clear();
    return no_content();
  }, 0);
  router.add("GET", "/__test/requests", [this](const ServiceRequest&) {
    std::lock_guard<std::mutex> lock(mutex_);
    nlohmann::json list = nlohmann::json::array();
    for (const auto& entry : requests_) list.push_back(entry);
    return json_response(200, {{"requests", list}});
  }, 0);
  router.add("DELETE", "/__test/requests", [this](const ServiceRequest&) {
    std::lock_guard<std::mutex> lock(mutex_);
    requests_.clear();
    return no_content();
  }, 0);
  router.add("POST", "/__test/expire-access-tokens", [this](const ServiceRequest&) {
    context_.accounts.expire_access_tokens();
    return no_content();
  });
  router.add("POST", "/__test/users", [this](const ServiceRequest& request) {
    auto body = json_object_body(request);
    if (auto* refused = std::get_if<ServiceResponse>(&body)) return *refused;
    const auto& object = std::get<nlohmann::json>(body);
    const std::int64_t quota = object.value("quotaBytes", kDefaultQuotaBytes);
    // A missing email or password is passed on as an empty string, and what add_user reports as a
    // problem is answered with 409.
    auto added = context_.accounts.add_user(string_member(object, "email").value_or(""), string_member(object, "name"),
                                            string_member(object, "password").value_or(""), quota);
    if (auto* problem = std::get_if<std::string>(&added)) return error_response(409, "CONFLICT", *problem);
    return json_response(200, {{"user", user_json(std::get<UserRecord>(added))}});
  });
  router.add("POST", "/__test/web-decks", [this](const ServiceRequest& request) {
    auto body = json_object_body(request);
    if (auto* refused = std::get_if<ServiceResponse>(&body)) return *refused;
    const auto& object = std::get<nlohmann::json>(body);
    const auto owner = context_.accounts.user_by_email(string_member(object, "email").value_or(""));
    if (!owner) return error_response(404, "NOT_FOUND", "No such user");
    // Content left out is passed as JSON null, which add stores as SQL NULL with a slide count of
    // 0. A StorageRefused thrown by add passes on out of this handler.
    const std::string id = context_.decks.add(*owner, object.value("title", std::string("Untitled")),
                                              object.value("status", std::string("completed")),
                                              object.value("content", nlohmann::json(nullptr)));
    return json_response(200, {{"id", id}});
  });
}

}  // namespace tessaron::service
