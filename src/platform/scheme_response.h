// Answers a custom-scheme request from the page: status, content type, headers and body bytes.
#pragma once

#include <webkit2/webkit2.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/percent_decoding.h"

namespace tessaron::platform {

struct SchemeResponse {
  int status = 200;
  std::string content_type = "application/octet-stream";
  std::vector<std::pair<std::string, std::string>> headers;
  std::vector<std::uint8_t> body;
};

const char* reason_phrase(int status);

SchemeResponse text_response(int status, std::string_view text);

// Consumes the response; must run on the main thread.
void finish_request(WebKitURISchemeRequest* request, SchemeResponse response);

// The same with the body read from an open file by the web view as it needs it; takes the descriptor.
void finish_request_streaming(WebKitURISchemeRequest* request, SchemeResponse response, int fd, std::uint64_t length);

// A request header, or empty when absent.
std::string request_header(WebKitURISchemeRequest* request, const char* name);

}  // namespace tessaron::platform
