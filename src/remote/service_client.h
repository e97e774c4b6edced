// The client of the Tessaron service: base address, HTTPS settings, session and pending sign-in.
#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "lib/command_error.h"
#include "lib/guarded.h"

namespace tessaron {

inline constexpr const char* kDefaultServiceUrl = "https://api.tessaron.kr";
inline constexpr const char* kServiceUserAgent = "TessaronSlidesDesktop/0.1.10";
inline constexpr long kServiceConnectTimeoutSeconds = 15;

struct Session {
  std::optional<std::string> access_token;
  std::optional<std::string> refresh_token;
  std::optional<nlohmann::json> user;
};

// One-shot cancel signal of a browser sign-in; firing it after the sign-in ended does nothing.
class CancelSignal {
 public:
  explicit CancelSignal(std::function<void()> on_fire) : on_fire_(std::move(on_fire)) {}
  void fire() {
    if (!fired_.exchange(true) && on_fire_) on_fire_();
  }
  bool fired() const { return fired_.load(); }

 private:
  std::atomic<bool> fired_{false};
  std::function<void()> on_fire_;
};

struct ServiceClient {
  std::string base_url;
  std::string user_agent = kServiceUserAgent;
  long connect_timeout_seconds = kServiceConnectTimeoutSeconds;
  // The session is only ever touched by service tasks, one at a time.
  Guarded<Session> session;
  Guarded<std::shared_ptr<CancelSignal>> pending_sign_in;
};

// Base URL from TESSARON_API_URL (valid UTF-8) or the built-in address, trailing "/" removed.
std::string service_base_url();

// Fails only when the HTTPS library cannot start ("http client").
Result<std::unique_ptr<ServiceClient>> build_service_client();

// Takes the pending sign-in's signal out of its slot and fires it; never fails.
void cancel_pending_sign_in(ServiceClient& client);

}  // namespace tessaron
