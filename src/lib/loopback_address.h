// Which addresses may carry secrets over plain http: only those that never leave this computer.
#pragma once

#include <string_view>

namespace tessaron {

// "localhost", or a literal loopback IP address (127.0.0.0/8, [::1]); any letter case. A name that
// merely begins like one ("127.evil.example") is not.
bool is_loopback_host(std::string_view host);

// An absolute https address, or an http address whose host is_loopback_host.
bool is_https_or_loopback_http(std::string_view url);

}  // namespace tessaron
