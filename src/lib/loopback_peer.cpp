/*
 * Stops a plain http request unless the server it reached is on this computer and belongs to the
 * expected user. guard_loopback_peer registers check_peer, which curl calls once connected and
 * before it sends the request; a refusal is left in the guard for the caller to read. curl keeps a
 * pointer to the guard, so it must outlive the transfer.
 */
#include "lib/loopback_peer.h"

#include <strings.h>

namespace tessaron {

namespace {

std::string endpoint_text(const char* ip, int port) {
  const std::string_view address(ip ? ip : "");
  const bool v6 = address.find(':') != std::string_view::npos;
  // Brackets keep an IPv6 address apart from the port: ::1 and 80 give [::1]:80.
  return (v6 ? "[" + std::string(address) + "]" : std::string(address)) + ":" + std::to_string(port);
}

int check_peer(void* user, char* server_ip, char* client_ip, int server_port, int client_port) {
  auto& guard = *static_cast<LoopbackPeerGuard*>(user);
  const char* scheme = nullptr;
  if (curl_easy_getinfo(guard.curl, CURLINFO_SCHEME, &scheme) == CURLE_OK && scheme && ::strcasecmp(scheme, "http") != 0) {
    return CURL_PREREQFUNC_OK;
  }
  const auto server = tcp_endpoint(server_ip ? server_ip : "", static_cast<std::uint16_t>(server_port));
  const auto client = tcp_endpoint(client_ip ? client_ip : "", static_cast<std::uint16_t>(client_port));
  const std::string where = endpoint_text(server_ip, server_port);
  if (!server || !client || !is_loopback_endpoint(*server)) {
    guard.refusal = "plain http goes to this computer only, not to " + where;
  } else if (!loopback_server_owned_by(*server, *client, guard.owner)) {
    guard.refusal = "the program listening at " + where + " belongs to another user";
  } else {
    return CURL_PREREQFUNC_OK;
  }
  return CURL_PREREQFUNC_ABORT;
}

}  // namespace

bool loopback_server_owned_by(const TcpEndpoint& server, const TcpEndpoint& client, uid_t uid) {
  const auto owner = established_server_owner(server, client);
  // An owner that cannot be found counts as a mismatch.
  return owner && *owner == uid;
}

void guard_loopback_peer(CURL* curl, std::string_view url, LoopbackPeerGuard& guard) {
  guard.curl = curl;
  guard.refusal.reset();
  // Through a proxy, the connected peer would be the proxy and not the server.
  if (url.size() >= 5 && ::strncasecmp(url.data(), "http:", 5) == 0) curl_easy_setopt(curl, CURLOPT_NOPROXY, "*");
  curl_easy_setopt(curl, CURLOPT_PREREQFUNCTION, &check_peer);
  curl_easy_setopt(curl, CURLOPT_PREREQDATA, &guard);
}

}  // namespace tessaron
