// The service's own browser sign-in: the page the editor opens for "/auth/desktop/{provider}", and
// the rules for what it accepts before sending the browser back to the loopback address.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace tessaron::service {

struct DesktopSignInRequest {
  std::string provider;  // "google" or "apple"
  std::string state;
  std::string code_challenge;
  std::string redirect_uri;
};

// An http URL on 127.0.0.1, localhost or [::1], without user info or fragment.
bool is_loopback_redirect(std::string_view uri);
// "http://host:port" of a loopback redirect.
std::string redirect_origin(std::string_view uri);
// redirect_uri with the pairs added to its query, values form-encoded.
std::string redirect_with(std::string_view uri, std::string_view pairs);

// error: shown above the form (empty for none).
std::string sign_in_page_html(const DesktopSignInRequest& request, std::string_view error, std::string_view email);

}  // namespace tessaron::service
