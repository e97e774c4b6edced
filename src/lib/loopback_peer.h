// Who serves a TCP connection on this computer: a secret goes over the loopback only to a server
// run by the same user. The kernel names the owner of the server's end of the connection: the owner
// of the listener that took it, before and after accept.
#pragma once

#include <sys/types.h>

#include <curl/curl.h>

#include <optional>
#include <string>
#include <string_view>

#include "lib/socket_owner.h"

namespace tessaron {

// Whether the server's end of this loopback connection, as the kernel tells now, belongs to uid.
bool loopback_server_owned_by(const TcpEndpoint& server, const TcpEndpoint& client, uid_t uid);

// For one exchange: before a byte of a plain-http request goes out on a connection (new or reused),
// the server must be on the loopback with its socket owned by `owner`; otherwise the exchange stops
// and `refusal` says why. https is left to the certificate check.
struct LoopbackPeerGuard {
  uid_t owner;
  std::optional<std::string> refusal;
  CURL* curl = nullptr;  // set by guard_loopback_peer
};

// Proxies are turned off for a plain-http url, so the connection checked is the one to the server itself.
void guard_loopback_peer(CURL* curl, std::string_view url, LoopbackPeerGuard& guard);

}  // namespace tessaron
