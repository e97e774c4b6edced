/*
 * Answers custom-scheme requests from the web view, with the body either held in memory or read
 * from a file descriptor. Both finish functions build a GInputStream and hand it to
 * finish_with_stream, which sets status and headers and completes the request. They keep their own
 * reference to the stream until that returns, then drop it.
 */
#include "platform/scheme_response.h"

#include <libsoup/soup.h>

#include "platform/paced_file_stream.h"

namespace tessaron::platform {

const char* reason_phrase(int status) {
  switch (status) {
    case 200: return "OK";
    case 204: return "No Content";
    case 206: return "Partial Content";
    case 302: return "Found";
    case 400: return "Bad Request";
    case 403: return "Forbidden";
    case 404: return "Not Found";
    case 405: return "Method Not Allowed";
    case 413: return "Payload Too Large";
    case 416: return "Range Not Satisfiable";
    case 500: return "Internal Server Error";
    case 431: return "Request Header Fields Too Large";
    default: return "Status";
  }
}

SchemeResponse text_response(int status, std::string_view text) {
  SchemeResponse r;
  r.status = status;
  r.content_type = "text/plain; charset=utf-8";
  r.body.assign(text.begin(), text.end());
  return r;
}

namespace {

void finish_with_stream(WebKitURISchemeRequest* request, const SchemeResponse& response, GInputStream* stream,
                        std::uint64_t length) {
  WebKitURISchemeResponse* reply = webkit_uri_scheme_response_new(stream, gint64(length));
  webkit_uri_scheme_response_set_status(reply, guint(response.status), reason_phrase(response.status));
  webkit_uri_scheme_response_set_content_type(reply, response.content_type.c_str());
  SoupMessageHeaders* headers = soup_message_headers_new(SOUP_MESSAGE_HEADERS_RESPONSE);
  soup_message_headers_replace(headers, "Content-Type", response.content_type.c_str());
  soup_message_headers_replace(headers, "Content-Length", std::to_string(length).c_str());
  // The response's own headers go in last, so they replace the defaults set above when names
  // match.
  for (const auto& [name, value] : response.headers) soup_message_headers_replace(headers, name.c_str(), value.c_str());
  webkit_uri_scheme_response_set_http_headers(reply, headers);  // takes ownership
  webkit_uri_scheme_request_finish_with_response(request, reply);
  g_object_unref(reply);
}

}  // namespace

void finish_request(WebKitURISchemeRequest* request, SchemeResponse response) {
  // Read before the move below takes the body away.
  const gsize length = response.body.size();
  // The vector moves to the heap so the stream can outlive this call without copying the bytes;
  // the free function deletes it when the last GBytes reference goes.
  auto* owned = new std::vector<std::uint8_t>(std::move(response.body));
  GBytes* bytes = g_bytes_new_with_free_func(owned->data(), owned->size(),
                                             [](gpointer p) { delete static_cast<std::vector<std::uint8_t>*>(p); },
                                             owned);
  GInputStream* stream = g_memory_input_stream_new_from_bytes(bytes);
  // The stream holds its own reference, so the bytes stay alive.
  g_bytes_unref(bytes);
  finish_with_stream(request, response, stream, length);
  g_object_unref(stream);
}

// The stream takes over fd, so the caller must not close it. length is announced as Content-Length
// and must match what fd delivers.
void finish_request_streaming(WebKitURISchemeRequest* request, SchemeResponse response, int fd, std::uint64_t length) {
  GInputStream* stream = paced_file_stream_new(fd, length);
  finish_with_stream(request, response, stream, length);
  g_object_unref(stream);
}

// An absent header and an empty one both give an empty string.
std::string request_header(WebKitURISchemeRequest* request, const char* name) {
  SoupMessageHeaders* headers = webkit_uri_scheme_request_get_http_headers(request);
  if (!headers) return {};
  const char* value = soup_message_headers_get_one(headers, name);
  return value ? value : std::string();
}

}  // namespace tessaron::platform
