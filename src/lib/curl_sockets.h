// The sockets libcurl opens for the editor: close-on-exec, so a program the editor starts (the web
// process, the browser, the installer) never holds one of its connections.
#pragma once

#include <curl/curl.h>

namespace tessaron {

void open_sockets_close_on_exec(CURL* curl);

}  // namespace tessaron
