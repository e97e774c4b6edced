// The service's base address and how request addresses are joined to it.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace tessaron {

inline constexpr const char* kDefaultServiceUrl = "https://api.tessaron.kr";

struct BaseUrlChoice {
  std::string url;                    // trailing "/" removed
  std::optional<std::string> refusal;  // why the configured value was not used
};

// The configured value is used only as https, or as http to localhost or a literal loopback IP:
// tokens and passwords never travel in the clear to another machine.
BaseUrlChoice choose_service_base_url(const char* configured);

// TESSARON_API_URL (valid UTF-8, checked as above; a refusal is told on standard error) or the
// built-in address.
std::string service_base_url();

// The base address with the request path (route and optional "?query") added to its own path;
// none when the result is no valid URL. The path can never change the scheme, host or port.
std::optional<std::string> join_service_url(std::string_view base_url, std::string_view path);

}  // namespace tessaron
