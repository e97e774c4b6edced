/*
 * Builds the page and the complete HTTP reply for the browser tab that comes back from sign-in.
 * callback_page_defaults() settles the texts once per wait, callback_html() puts a title and body
 * into a self-contained page, and callback_response() wraps that page in headers.
 */
#include "oauth/callback_page.h"

#include "text/graphemes.h"
#include "text/html_escape.h"

namespace tessaron {

namespace {

// Cuts first and tests for empty after, so the fallback is used as given. Text of spaces only
// isn't empty and is kept.
void settle(std::string& text, const char* fallback) {
  text = truncate_graphemes(text, 300);
  if (text.empty()) text = fallback;
}

constexpr std::string_view kStyle =
    "body{margin:0;min-height:100vh;display:flex;align-items:center;justify-content:center;font-family:system-ui,"
    "-apple-system,'Segoe UI',sans-serif;background:#f7f5f3;color:#1c1c1e}main{max-width:420px;padding:32px;text-"
    "align:center}h1{font-size:20px;margin:0 0 8px}p{margin:0;font-size:14px;line-height:1.6;color:#5f5a56}@media "
    "(prefers-color-scheme:dark){body{background:#161514;color:#f2efec}p{color:#b3ada7}}";

}  // namespace

CallbackPage callback_page_defaults(CallbackPage page) {
  settle(page.success_title, "Signed in");
  settle(page.success_body, "You can close this tab and go back to Tessaron Slides.");
  settle(page.error_title, "Sign-in failed");
  settle(page.error_body, "Go back to Tessaron Slides and try again.");
  return page;
}

std::string callback_html(std::string_view title, std::string_view body) {
  // Escaped once and used in both the title element and the heading.
  const std::string safe_title = escape_html(title);
  std::string out = "<!doctype html><html><head><meta charset=\"utf-8\">";
  out += "<meta name=\"viewport\" content=\"width=device-width,initial-scale=1\">";
  out += "<title>" + safe_title + "</title><style>";
  out += kStyle;
  out += "</style></head><body><main><h1>" + safe_title + "</h1><p>";
  out += escape_html(body);
  out += "</p></main></body></html>";
  return out;
}

std::string callback_response(std::string_view status, std::string_view page) {
  std::string out = "HTTP/1.1 " + std::string(status) + "\r\n";
  out += "Content-Type: text/html; charset=utf-8\r\n";
  // Counts bytes, as HTTP requires, not characters: an "é" in UTF-8 adds 2.
  out += "Content-Length: " + std::to_string(page.size()) + "\r\n";
  out += "Cache-Control: no-store\r\n";
  // The page's own address carries the sign-in code in its query, so it must not be passed on as a
  // referrer.
  out += "Referrer-Policy: no-referrer\r\n";
  // Permits the inline style and blocks other loads, so a script or image added to the page
  // wouldn't work without a change here.
  out += "Content-Security-Policy: default-src 'none'; style-src 'unsafe-inline'\r\n";
  out += "Connection: close\r\n\r\n";
  out += page;
  return out;
}

}  // namespace tessaron
