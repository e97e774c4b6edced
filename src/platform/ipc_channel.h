// The page's command channel: POST <page origin>/__ipc/<command> with a JSON or raw body.
// Host commands go to the Host; names with a ':' are the framework's own services.
#pragma once

#include <webkit2/webkit2.h>

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "lib/command_call.h"
#include "platform/scheme_response.h"

namespace tessaron {
class Host;
}

namespace tessaron::platform {

// Bodies are read up to one byte past the largest accepted body, so the command still sees
// "too large" without the host buffering an unbounded upload.
inline constexpr std::size_t kMaxBodyBytes = 524'288'000 + 1;

using ServiceHandler = std::function<void(const std::string& name, const nlohmann::json& args, Resolver resolve)>;

SchemeResponse response_for(Reply reply);

// Puts a request body into the call: raw bytes as they are, anything else as a JSON argument object.
// Returns the framework's rejection text when the body is not JSON.
std::optional<std::string> decode_call_body(CommandCall& call, bool raw, std::vector<std::uint8_t> body);
bool is_raw_content_type(std::string_view content_type);

class IpcChannel {
 public:
  IpcChannel(WebKitWebView* view, ServiceHandler services);
  void set_host(Host* host) { host_ = host; }
  // Takes a request whose path begins with the IPC prefix; answers it exactly once.
  void handle(WebKitURISchemeRequest* request, std::string_view encoded_name);
  // Hands a decoded call to the framework's services (names with ':') or the host; answers names
  // that are neither with "Command <name> not found".
  void route(const CallPtr& call);

 private:
  void dispatch(WebKitURISchemeRequest* request, std::string name, std::vector<std::uint8_t> body);

  WebKitWebView* view_;
  ServiceHandler services_;
  Host* host_ = nullptr;
};

}  // namespace tessaron::platform
