/*
 * Decides whether a redirect address points back to this machine, and builds the redirect and the
 * sign-in form around it. is_loopback_redirect is the gate: the other two redirect helpers take an
 * address it has accepted and check nothing themselves. The form carries the request's values in
 * hidden fields, so they come back with the submitted form and nothing is kept here in between.
 */
#include "service/sign_in_page.h"

#include "text/html_escape.h"

namespace tessaron::service {

namespace {

std::string ascii_lower(std::string_view text) {
  std::string out(text);
  for (char& c : out) c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
  return out;
}

std::string_view authority_of(std::string_view uri) {
  uri.remove_prefix(7);  // "http://"
  return uri.substr(0, uri.find_first_of("/?"));
}

}  // namespace

bool is_loopback_redirect(std::string_view uri) {
  if (uri.size() > 2048 || ascii_lower(uri.substr(0, 7)) != "http://") return false;
  for (unsigned char c : uri) {
    // Spaces and control characters could break the header the address ends up in, and browsers
    // read a backslash as a slash, which would move the end of the host.
    if (c <= 0x20 || c >= 0x7F || c == '#' || c == '\\') return false;
  }
  const std::string authority = ascii_lower(authority_of(uri));
  if (authority.find('@') != std::string::npos) return false;
  std::string_view host = authority;
  std::string_view port;
  // The brackets keep the colons of the IPv6 address from being taken for the start of the port.
  if (host.starts_with("[::1]")) {
    port = host.substr(5);
    host = host.substr(0, 5);
  } else {
    const std::size_t colon = host.find(':');
    if (colon != std::string_view::npos) {
      port = host.substr(colon);
      host = host.substr(0, colon);
    }
  }
  if (host != "127.0.0.1" && host != "localhost" && host != "[::1]") return false;
  if (port.empty()) return true;
  // The port still has its colon, so at most five digits follow and value cannot overflow; ":"
  // alone is refused here and ":0" by the range below.
  if (port.size() < 2 || port.size() > 6 || port[0] != ':') return false;
  unsigned value = 0;
  for (char c : port.substr(1)) {
    if (c < '0' || c > '9') return false;
    value = value * 10 + static_cast<unsigned>(c - '0');
  }
  return value >= 1 && value <= 65535;
}

std::string redirect_origin(std::string_view uri) { return "http://" + ascii_lower(authority_of(uri)); }

std::string redirect_with(std::string_view uri, std::string_view pairs) {
  std::string out(uri);
  out += out.find('?') == std::string::npos ? '?' : '&';
  out += pairs;
  return out;
}

std::string sign_in_page_html(const DesktopSignInRequest& request, std::string_view error, std::string_view email) {
  const std::string provider_name = request.provider == "apple" ? "Apple" : "Google";
  std::string html =
      "<!doctype html><html lang=\"en\"><head><meta charset=\"utf-8\">"
      "<meta name=\"viewport\" content=\"width=device-width,initial-scale=1\">"
      "<title>Sign in to Tessaron</title><style>"
      "body{margin:0;min-height:100vh;display:flex;align-items:center;justify-content:center;"
      "font-family:system-ui,sans-serif;background:#f7f5f3;color:#1c1c1e}"
      "main{width:340px;padding:32px;background:#fff;border-radius:12px;box-shadow:0 2px 12px rgba(0,0,0,.08)}"
      "h1{font-size:20px;margin:0 0 4px}p{margin:0 0 16px;font-size:13px;color:#5f5a56}"
      "label{display:block;font-size:13px;margin:12px 0 4px}"
      "input[type=email],input[type=password]{width:100%;box-sizing:border-box;padding:8px;font-size:14px}"
      ".error{color:#b3261e}.row{display:flex;gap:8px;margin-top:20px}button{flex:1;padding:9px;font-size:14px}"
      "</style></head><body><main><h1>Sign in to Tessaron</h1>"
      "<p>For " + escape_html(provider_name) + " sign-in in Tessaron Slides, use your Tessaron account.</p>";
  if (!error.empty()) html += "<p class=\"error\" role=\"alert\">" + escape_html(error) + "</p>";
  html += "<form method=\"post\" action=\"" + escape_html(request.provider) + "\">";
  const std::pair<const char*, const std::string*> hidden[] = {
      {"state", &request.state}, {"code_challenge", &request.code_challenge}, {"redirect_uri", &request.redirect_uri}};
  // These values come from the request, so each is escaped before it goes into a quoted attribute.
  for (const auto& [name, value] : hidden) {
    html += "<input type=\"hidden\" name=\"" + std::string(name) + "\" value=\"" + escape_html(*value) + "\">";
  }
  html += "<input type=\"hidden\" name=\"code_challenge_method\" value=\"S256\">";
  html += "<label for=\"email\">Email</label><input id=\"email\" name=\"email\" type=\"email\" autocomplete=\"username\" "
          "required value=\"" + escape_html(email) + "\">";
  html += "<label for=\"password\">Password</label><input id=\"password\" name=\"password\" type=\"password\" "
          "autocomplete=\"current-password\" required>";
  // formnovalidate lets Cancel submit while the required fields are empty; the value of "action"
  // tells the two buttons apart.
  html += "<div class=\"row\"><button type=\"submit\" name=\"action\" value=\"sign-in\">Sign in</button>"
          "<button type=\"submit\" name=\"action\" value=\"cancel\" formnovalidate>Cancel</button></div>";
  html += "</form></main></body></html>";
  return html;
}

}  // namespace tessaron::service
