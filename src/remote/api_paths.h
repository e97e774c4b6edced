// The allow-list of service requests the editor may make through the host.
#pragma once

#include <cstdint>
#include <string_view>

namespace tessaron {

// A segment of 1 to 64 ASCII letters, digits or "-".
bool is_resource_id(std::string_view segment);

// Whether method and path (route plus optional "?query") form an allowed request. Besides the
// listed routes, the path must hold only visible ASCII (0x21-0x7E): it goes into the request
// address as it is.
bool check_api_path(std::string_view method, std::string_view path);

// How much of a JSON reply is read, by what the route answers: statuses, a profile and the account
// routes are small; listings, decks and templates larger. A longer reply is dropped unread.
inline constexpr std::uint64_t kSmallReplyLimit = 256 * 1024;
inline constexpr std::uint64_t kLargeReplyLimit = 8 * 1024 * 1024;
// The bound of an allowed request's reply; kSmallReplyLimit for any other.
std::uint64_t api_reply_limit(std::string_view method, std::string_view path);

}  // namespace tessaron
