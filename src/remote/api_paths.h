// The allow-list of service requests the editor may make through the host.
#pragma once

#include <string_view>

namespace tessaron {

// A segment of 1 to 64 ASCII letters, digits or "-".
bool is_resource_id(std::string_view segment);

// Whether method and path (route plus optional "?query") form an allowed request. Besides the
// listed routes, the path must hold only visible ASCII (0x21-0x7E): it goes into the request
// address as it is.
bool check_api_path(std::string_view method, std::string_view path);

}  // namespace tessaron
