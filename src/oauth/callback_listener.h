// The loopback listener that waits for the browser to come back from the provider's page.
// Connections are served side by side, each with its own 5 s and 8 KiB limits, so an idle
// connection a browser opens ahead of time never holds up the real callback. Only connections of
// this user reach it: another user's callback is closed at accept and the sign-in goes on.
#pragma once

#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "lib/command_error.h"
#include "lib/request.h"
#include "oauth/callback_request.h"
#include "oauth/cancel_signal.h"

namespace tessaron {

struct CallbackOutcome {
  bool is_code = false;  // else a provider error
  std::string value;
};

struct ListenerLimits {
  std::chrono::milliseconds wait = std::chrono::seconds(600);
  std::chrono::milliseconds per_connection = std::chrono::seconds(5);
  std::size_t max_line_bytes = 8192;
  std::size_t max_connections = 16;
};

class CallbackListener {
 public:
  // Bound to 127.0.0.1 on a port the system picks; INTERNAL with the system's text on failure.
  static Result<std::unique_ptr<CallbackListener>> bind();
  ~CallbackListener();

  std::uint16_t port() const;

  // Waits for the callback, the cancel signal or the end of limits.wait. The listener is closed
  // when it returns.
  Result<CallbackOutcome> wait(const std::string& expected_state, const std::shared_ptr<CancelSignal>& cancel,
                               const CallbackPage& page, const ListenerLimits& limits = {});

 private:
  struct Impl;
  explicit CallbackListener(std::unique_ptr<Impl> impl);
  std::unique_ptr<Impl> impl_;
};

}  // namespace tessaron
