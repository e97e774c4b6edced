/*
 * Replaces libcurl's socket creation for a handle with one that adds SOCK_CLOEXEC.
 */
#include "lib/curl_sockets.h"

#include <sys/socket.h>

namespace tessaron {

namespace {

curl_socket_t open_close_on_exec(void*, curlsocktype, curl_sockaddr* address) {
  // Set at creation, the flag leaves no moment when another thread could start a program that
  // inherits the socket.
  const int fd = ::socket(address->family, address->socktype | SOCK_CLOEXEC, address->protocol);
  return fd < 0 ? CURL_SOCKET_BAD : fd;
}

}  // namespace

void open_sockets_close_on_exec(CURL* curl) {
  curl_easy_setopt(curl, CURLOPT_OPENSOCKETFUNCTION, &open_close_on_exec);
  curl_easy_setopt(curl, CURLOPT_OPENSOCKETDATA, nullptr);
}

}  // namespace tessaron
