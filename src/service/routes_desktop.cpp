// GET and POST /auth/desktop/{google,apple}: the browser sign-in page and its form.
#include <algorithm>

#include "service/service_context.h"
#include "service/sign_in_page.h"

namespace tessaron::service {

namespace {

// Empty text passes, since all_of over nothing is true, so the caller must check the length
// itself.
bool is_base64url(std::string_view text) {
  return std::all_of(text.begin(), text.end(), [](char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '_';
  });
}

bool is_visible_ascii(std::string_view text) {
  return std::all_of(text.begin(), text.end(), [](char c) { return c > 0x20 && c < 0x7F; });
}

// Both the GET page and the POST form go through these checks, so a request that was shown can't
// be posted back with weaker values. The lookup must return an empty string for a missing key. The
// first failed check becomes the answer as a plain error, never as a redirect.
template <class Lookup>
std::variant<DesktopSignInRequest, ServiceResponse> read_sign_in_request(const std::string& provider, Lookup value) {
  if (provider != "google" && provider != "apple") return error_response(404, "NOT_FOUND", "Unknown sign-in provider");
  DesktopSignInRequest out{provider, value("state"), value("code_challenge"), value("redirect_uri")};
  if (!is_loopback_redirect(out.redirect_uri)) {
    return validation_error("redirect_uri must be an http address on this computer's loopback interface");
  }
  if (value("code_challenge_method") != "S256") return validation_error("code_challenge_method must be S256");
  // A SHA-256 digest is 32 bytes, or 256 bits; at 6 bits a character that takes 43 characters
  // without padding, so any other length can't be an S256 challenge.
  if (out.code_challenge.size() != 43 || !is_base64url(out.code_challenge)) {
    return validation_error("code_challenge must be an S256 challenge");
  }
  // Emptiness is tested apart because is_visible_ascii accepts empty text. Spaces, control
  // characters and bytes above 0x7E are refused.
  if (out.state.empty() || out.state.size() > 512 || !is_visible_ascii(out.state)) {
    return validation_error("state is required");
  }
  return out;
}

// Used for the first view and for each failed attempt, which passes the typed email back in but
// not the password.
ServiceResponse page(const DesktopSignInRequest& request, std::string_view error, std::string_view email) {
  ServiceResponse out;
  out.content_type = "text/html; charset=utf-8";
  out.body = sign_in_page_html(request, error, email);
  // The redirect's origin is listed in form-action because a successful or cancelled post is
  // answered with a redirect there, and browsers that apply form-action to redirects would block
  // it if only 'self' were listed.
  out.headers = {{"Content-Security-Policy", "default-src 'none'; style-src 'unsafe-inline'; form-action 'self' " +
                                                 redirect_origin(request.redirect_uri) +
                                                 "; frame-ancestors 'none'; base-uri 'none'"},
                 {"Referrer-Policy", "no-referrer"},
                 {"X-Frame-Options", "DENY"}};
  return out;
}

ServiceResponse redirect(const std::string& location) {
  ServiceResponse out;
  // 303 makes the browser follow with a GET, so the posted email and password are not sent on to
  // the redirect address.
  out.status = 303;
  out.content_type.clear();
  out.headers = {{"Location", location}, {"Referrer-Policy", "no-referrer"}};
  return out;
}

ServiceResponse show(const ServiceRequest& request) {
  auto parsed = read_sign_in_request(request.params.at(0),
                                     [&](const char* key) { return request.query_value(key).value_or(""); });
  if (auto* refusal = std::get_if<ServiceResponse>(&parsed)) return *refusal;
  return page(std::get<DesktopSignInRequest>(parsed), "", "");
}

ServiceResponse submit(ServiceContext& context, const ServiceRequest& request) {
  const auto form = parse_form(request.body);
  // Where a key is repeated, the last value in the range wins; a missing key gives an empty
  // string, which the checks then refuse.
  auto field = [&](const char* key) {
    std::string found;
    auto [first, last] = form.equal_range(key);
    for (auto it = first; it != last; ++it) found = it->second;
    return found;
  };
  auto parsed = read_sign_in_request(request.params.at(0), field);
  if (auto* refusal = std::get_if<ServiceResponse>(&parsed)) return *refusal;
  const auto& sign_in = std::get<DesktopSignInRequest>(parsed);
  // Both redirects carry the state back. It may hold characters such as & or =, so it is encoded:
  // "a&b" travels as "a%26b" and can't split into two parameters.
  const std::string state_pair = "state=" + percent_encode(sign_in.state);
  if (field("action") == "cancel") {
    return redirect(redirect_with(sign_in.redirect_uri, "error=access_denied&" + state_pair));
  }
  const std::string email = field("email");
  const std::string password = field("password");
  // Empty or oversized input is answered before accounts.sign_in runs, so it reaches neither the
  // password check nor the throttle.
  if (email.empty() || password.empty() || email.size() > kMaxEmailBytes || password.size() > kMaxPasswordBytes) {
    return page(sign_in, "Enter your email and password.", email);
  }
  // The same failure throttle as the API's sign-in, so the form is no way around it.
  std::int64_t slowed_ms = 0;
  auto outcome = context.accounts.sign_in(email, password, client_key(request.remote), &slowed_ms);
  // Built in a lambda so that every outcome of sign_in, success included, comes back to one place
  // where the delay is set.
  ServiceResponse answer = [&] {
    if (const auto* refused = std::get_if<SignInRefused>(&outcome)) {
      // Zero seconds means the credentials were refused; any other value means the throttle
      // stopped the attempt, and the page goes out as a 429 with Retry-After.
      if (refused->retry_after_seconds == 0) return page(sign_in, "Invalid email or password.", email);
      return too_many_sign_ins(page(sign_in, "Too many failed sign-ins; try again later.", email),
                               refused->retry_after_seconds);
    }
    // The code is issued together with the challenge, state and redirect address that were checked
    // above.
    const std::string code = context.accounts.issue_desktop_code(std::get<UserRecord>(outcome), sign_in.code_challenge,
                                                                 sign_in.state, sign_in.redirect_uri);
    return redirect(redirect_with(sign_in.redirect_uri, "code=" + percent_encode(code) + "&" + state_pair));
  }();
  answer.delay_ms = static_cast<std::uint32_t>(slowed_ms);
  return answer;
}

}  // namespace

void add_desktop_sign_in_routes(Router& router, ServiceContext& context) {
  router.add("GET", "/auth/desktop/{provider}", show, 0);
  router.add("POST", "/auth/desktop/{provider}", [&context](const ServiceRequest& r) { return submit(context, r); },
             16 * 1024, RouteCost::Slow);
}

}  // namespace tessaron::service
