// Browser sign-in pieces: PKCE values, the provider page address, the callback page, the request
// table and the loopback listener over raw sockets.
#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <future>
#include <thread>

#include "foreign_listener.h"
#include "oauth/callback_listener.h"
#include "oauth/callback_page.h"
#include "text/html_escape.h"
#include "oauth/callback_request.h"
#include "oauth/pkce.h"
#include "remote/provider_sign_in.h"
#include "text/graphemes.h"

namespace tessaron {
namespace {

TEST(Pkce, KnownVectorOnBothSides) {
  // The example of RFC 7636, appendix B: the verifier's octets, the verifier, and its challenge.
  const unsigned char octets[] = {116, 24,  223, 180, 151, 153, 224, 37,  79,  250, 96,  125, 216, 173, 187, 186,
                                  22,  212, 37,  77,  105, 214, 191, 240, 91,  88,  5,   88,  83,  132, 141, 121};
  // The size is passed because the octets are binary data and not a terminated string.
  const std::string verifier = base64url(std::string_view(reinterpret_cast<const char*>(octets), sizeof octets));
  EXPECT_EQ(verifier, "dBjftJeZ4CVP-mB92K27uhbUJU1p1r_wW1gFWFOEjXk");
  EXPECT_EQ(pkce_challenge(verifier), "E9Melhoa2OwvFrEMTJguCHaoeK1t8URWbuGJSstw-cM");
}

TEST(Pkce, TokensAre43UrlSafeCharactersAndFresh) {
  const std::string a = random_urlsafe_token();
  // 43 characters are what 32 octets take without padding: 256 bits at six per character, rounded
  // up.
  EXPECT_EQ(a.size(), 43u);
  EXPECT_EQ(a.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_"), std::string::npos);
  EXPECT_NE(a, random_urlsafe_token());
  // No padding is written: standard base64 would give Zg== here.
  EXPECT_EQ(base64url("f"), "Zg");
  EXPECT_EQ(base64url("fo"), "Zm8");
  // Splits into the values 62, 63 and 60. The first two are + and / in standard base64 and become
  // - and _ here, which need no escaping in an address.
  EXPECT_EQ(base64url("\xfb\xff"), "-_8");
}

TEST(ProviderPage, AddressCarriesTheQueryInOrder) {
  const auto address = provider_page_address("https://api.example.com/base", "google", "STATE", "CHALLENGE",
                                             "http://127.0.0.1:5000/auth/callback");
  ASSERT_TRUE(address);
  // The path of the base address is kept in front of the sign-in path, and the return address is
  // escaped as a whole so that it stays one parameter.
  EXPECT_EQ(address.value(),
            "https://api.example.com/base/auth/desktop/google?state=STATE&code_challenge=CHALLENGE"
            "&code_challenge_method=S256&redirect_uri=http%3A%2F%2F127.0.0.1%3A5000%2Fauth%2Fcallback");
  // Form rules: a space becomes +, the star stays and the tilde is escaped, unlike in plain
  // percent-encoding.
  EXPECT_EQ(form_urlencode("a b*~"), "a+b*%7E");
  EXPECT_FALSE(provider_page_address("", "google", "s", "c", "r"));
}

TEST(ProviderPage, ProviderErrorsTable) {
  // The fourth row differs from the third in case as well as in wording and falls back to the
  // general code, as does an empty error.
  const struct {
    std::string error;
    std::string code;
  } cases[] = {{"access_denied", "SIGN_IN_CANCELLED"},
               {"user_cancelled_authorize", "SIGN_IN_CANCELLED"},
               {"This email is already registered with a password.", "EMAIL_ALREADY_EXISTS"},
               {"Already Registered With A Password", "SOCIAL_SIGN_IN_FAILED"},
               {"", "SOCIAL_SIGN_IN_FAILED"}};
  for (const auto& c : cases) {
    const auto error = provider_error(c.error);
    EXPECT_EQ(error.code, c.code) << c.error;
    // The provider's text is passed on unchanged, even where its code is recognized.
    EXPECT_EQ(error.message, c.error);
    EXPECT_EQ(error.status, 400);
  }
}

TEST(CallbackPage, TextsAreCutFilledAndEscaped) {
  std::string three_hundred;
  for (int i = 0; i < 300; ++i) three_hundred += "e\xcc\x81";  // one cluster of two code points
  // The cut counts clusters: 300 of them, which are 600 code points and 900 bytes, stay whole, and
  // the x after them goes.
  const auto page = callback_page_defaults(CallbackPage{"", three_hundred, three_hundred + "x", " "});
  EXPECT_EQ(page.success_title, "Signed in");
  EXPECT_EQ(page.success_body, three_hundred);
  EXPECT_EQ(page.error_title, three_hundred);
  // A single space is not empty, so the default text does not replace it.
  EXPECT_EQ(page.error_body, " ");
  EXPECT_EQ(escape_html("<a href=\"x\">'&'</a>"), "&lt;a href=&quot;x&quot;&gt;&#39;&amp;&#39;&lt;/a&gt;");
  const std::string html = callback_html("A<B", "body");
  EXPECT_NE(html.find("<title>A&lt;B</title>"), std::string::npos);
  EXPECT_NE(html.find("<h1>A&lt;B</h1><p>body</p></main></body></html>"), std::string::npos);
  const std::string reply = callback_response("200 OK", html);
  // rfind with position 0 matches at the start only, so this checks the beginning of the reply.
  // The length is in bytes.
  EXPECT_EQ(reply.rfind("HTTP/1.1 200 OK\r\nContent-Type: text/html; charset=utf-8\r\nContent-Length: " +
                            std::to_string(html.size()) + "\r\n",
                        0),
            0u);
  EXPECT_EQ(reply.substr(reply.size() - html.size()), html);
}

TEST(CallbackRequest, RequestLineTable) {
  using Kind = CallbackRequest::Kind;
  const std::string state = "S1";
  // Runs of spaces around the target are accepted, the last of two codes wins, and a code may have
  // 1 to 128 characters. A token parameter spoils an otherwise valid callback. An error takes
  // precedence over a code even when it is empty, and a decoded byte that is not UTF-8 is
  // replaced.
  const struct {
    std::string line;
    Kind kind;
    std::string value;
  } cases[] = {
      {"GET /auth/callback?code=abc&state=S1 HTTP/1.1", Kind::Code, "abc"},
      {"GET  /auth/callback?state=S1&code=a+b%21   HTTP/1.1", Kind::Code, "a b!"},
      {"GET /auth/callback?code=one&code=two&state=S1 HTTP/1.1", Kind::Code, "two"},
      {"GET /auth/callback?code=" + std::string(128, 'c') + "&state=S1 HTTP/1.1", Kind::Code, std::string(128, 'c')},
      {"GET /auth/callback?code=" + std::string(129, 'c') + "&state=S1 HTTP/1.1", Kind::NotCallback, ""},
      {"GET /auth/callback?code=&state=S1 HTTP/1.1", Kind::NotCallback, ""},
      {"GET /auth/callback?code=abc&state=S2 HTTP/1.1", Kind::NotCallback, ""},
      {"GET /auth/callback?code=abc&state=S HTTP/1.1", Kind::NotCallback, ""},
      {"GET /auth/callback?code=abc HTTP/1.1", Kind::NotCallback, ""},
      {"POST /auth/callback?code=abc&state=S1 HTTP/1.1", Kind::NotCallback, ""},
      {"get /auth/callback?code=abc&state=S1 HTTP/1.1", Kind::NotCallback, ""},
      {"GET /auth/callback/?code=abc&state=S1 HTTP/1.1", Kind::NotCallback, ""},
      {"GET /auth/other?code=abc&state=S1 HTTP/1.1", Kind::NotCallback, ""},
      {"GET", Kind::NotCallback, ""},
      {"GET /auth/callback?code=abc&state=S1&accessToken=t HTTP/1.1", Kind::NotCallback, ""},
      {"GET /auth/callback?refreshToken=t&code=abc&state=S1 HTTP/1.1", Kind::NotCallback, ""},
      {"GET /auth/callback?error=access_denied&state=S1 HTTP/1.1", Kind::ProviderError, "access_denied"},
      {"GET /auth/callback?error=&state=S1&code=x HTTP/1.1", Kind::ProviderError, ""},
      {"GET /auth/callback?error=bad%FF&state=S1 HTTP/1.1", Kind::ProviderError, "bad\xef\xbf\xbd"},
      // A provider error counts only with the sign-in's own state.
      {"GET /auth/callback?error=access_denied HTTP/1.1", Kind::NotCallback, ""},
      {"GET /auth/callback?error=access_denied&state=S2 HTTP/1.1", Kind::NotCallback, ""},
  };
  for (const auto& c : cases) {
    const auto request = classify_request_line(c.line, state);
    EXPECT_EQ(request.kind, c.kind) << c.line;
    EXPECT_EQ(request.value, c.value) << c.line;
  }
  EXPECT_TRUE(same_secret("abc", "abc"));
  EXPECT_FALSE(same_secret("abc", "abd"));
  // A common beginning is not enough; the lengths have to match as well.
  EXPECT_FALSE(same_secret("abc", "abcd"));
}

// A raw client of the listener.
class RawClient {
 public:
  // A failed connect is remembered and not reported, because some tests connect to see that the
  // port is closed.
  explicit RawClient(std::uint16_t port) {
    fd_ = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(port);
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    connected_ = ::connect(fd_, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
  }
  ~RawClient() { ::close(fd_); }
  bool connected() const { return connected_; }
  // The result is ignored: the listener may close the connection while the data is still on its
  // way.
  void send(const std::string& data) { ::send(fd_, data.data(), data.size(), MSG_NOSIGNAL); }
  // Without waiting: whether the peer has closed the connection (nothing answered before).
  bool closed_unanswered() {
    char chunk[64];
    const ssize_t n = ::recv(fd_, chunk, sizeof chunk, MSG_DONTWAIT);
    // A reset counts as closed. Data waiting to be read gives false, so a connection that was
    // answered does not pass for one closed in silence.
    return n == 0 || (n < 0 && errno != EAGAIN && errno != EWOULDBLOCK);
  }
  // Everything until the peer closes.
  std::string receive_all() {
    // Blocks until the connection ends. A reset ends it too, so an empty result means closed
    // without an answer.
    std::string out;
    char chunk[4096];
    ssize_t n;
    while ((n = ::recv(fd_, chunk, sizeof chunk, 0)) > 0) out.append(chunk, static_cast<size_t>(n));
    return out;
  }

 private:
  int fd_ = -1;
  bool connected_ = false;
};

struct Waiting {
  std::unique_ptr<CallbackListener> listener;
  std::uint16_t port = 0;
  std::shared_ptr<CancelSignal> cancel = std::make_shared<CancelSignal>();
  // Declared last and so destroyed first: the destructor of a future from std::async waits for its
  // thread, which still uses the listener above.
  std::future<Result<CallbackOutcome>> outcome;
};

Waiting start_wait(ListenerLimits limits = {}) {
  Waiting w;
  auto bound = CallbackListener::bind();
  EXPECT_TRUE(bound);
  w.listener = std::move(bound).value();
  w.port = w.listener->port();
  // Captures the plain pointer. Returning `w` moves the unique_ptr but not the listener it points
  // to, so the pointer stays valid for the thread.
  w.outcome = std::async(std::launch::async, [listener = w.listener.get(), cancel = w.cancel, limits] {
    return listener->wait("S1", cancel, CallbackPage{"Done", "Close me", "Failed", "Retry"}, limits);
  });
  return w;
}

// Without a line break find gives npos and the whole reply comes back, so an empty reply stays
// empty.
std::string status_line(const std::string& reply) { return reply.substr(0, reply.find("\r\n")); }

TEST(CallbackListener, ServesOthersWhileAnIdleConnectionWaits) {
  auto w = start_wait();
  RawClient idle(w.port);  // a browser's preconnection that never sends
  ASSERT_TRUE(idle.connected());
  RawClient split(w.port);
  split.send("GET /auth/callback?code=zz");  // the first piece of a line; finished below
  // These requests are not this sign-in's callback. Each gets a 404, and the wait goes on while
  // `idle` and `split` stay open.
  for (const char* line : {"GET /auth/callback?code=abc&state=S2 HTTP/1.1", "POST /auth/callback?code=abc&state=S1 HTTP/1.1",
                           "GET /auth/callback/?code=abc&state=S1 HTTP/1.1", "GET /auth/callback?error=x HTTP/1.1",
                           "GET /auth/callback?code=abc&state=S1&refreshToken=r HTTP/1.1", "GET /favicon.ico HTTP/1.1"}) {
    RawClient other(w.port);
    other.send(std::string(line) + "\r\n\r\n");
    const std::string reply = other.receive_all();
    EXPECT_EQ(status_line(reply), "HTTP/1.1 404 Not Found") << line;
    EXPECT_NE(reply.find("<h1>Not found</h1><p></p>"), std::string::npos) << line;
  }
  {
    RawClient flood(w.port);
    // 9000 bytes without a line end: the listener closes without an answer instead of collecting
    // more.
    flood.send(std::string(9000, 'a'));
    EXPECT_EQ(flood.receive_all(), "");
  }
  {
    RawClient bad(w.port);
    // The raw byte 0xFF is not valid UTF-8, and such a line is dropped unanswered. The same byte
    // written as %FF is accepted in the table above and replaced.
    bad.send("GET /auth/callback?code=\xff&state=S1\r\n");
    EXPECT_EQ(bad.receive_all(), "");
  }
  // Completes the line begun before the other requests, which shows that the listener keeps
  // unfinished input per connection.
  split.send("&state=S1 HTTP/1.1\r\nHost: x\r\n\r\n");
  const std::string reply = split.receive_all();
  EXPECT_EQ(status_line(reply), "HTTP/1.1 200 OK");
  EXPECT_NE(reply.find("<h1>Done</h1><p>Close me</p>"), std::string::npos);
  const auto outcome = w.outcome.get();
  ASSERT_TRUE(outcome);
  EXPECT_TRUE(outcome.value().is_code);
  EXPECT_EQ(outcome.value().value, "zz");
  // Safe for the waiting thread only because outcome.get() has returned, so wait no longer runs on
  // the listener.
  w.listener.reset();
  EXPECT_FALSE(RawClient(w.port).connected());
}

TEST(CallbackListener, AnotherUsersCallbackIsRefusedAndTheSignInGoesOn) {
  if (::geteuid() != 0) GTEST_SKIP() << "another user's connections need root";
  auto w = start_wait();
  // The other user read the state from the browser's command line and came with their own code.
  EXPECT_EQ(testing::foreign_exchange(w.port, "GET /auth/callback?code=theirs&state=S1 HTTP/1.1\r\n\r\n"), "");
  RawClient ours(w.port);
  // Carries the same state as the other user's request, so the state cannot be what set the two
  // apart.
  ours.send("GET /auth/callback?code=ours&state=S1 HTTP/1.1\r\n\r\n");
  EXPECT_EQ(status_line(ours.receive_all()), "HTTP/1.1 200 OK");
  const auto outcome = w.outcome.get();
  ASSERT_TRUE(outcome);
  EXPECT_EQ(outcome.value().value, "ours");
}

TEST(CallbackListener, ConnectionsAreBoundedAndAllCloseWhenTheSignInEnds) {
  ListenerLimits limits;
  limits.max_connections = 4;
  // Far longer than the test runs, so the closings seen below cannot come from this limit.
  limits.per_connection = std::chrono::seconds(60);
  auto w = start_wait(limits);
  std::vector<std::unique_ptr<RawClient>> idle;
  // Twelve connections for four slots: at least the first eight must give way, even before the
  // callback arrives.
  for (int i = 0; i < 12; ++i) idle.push_back(std::make_unique<RawClient>(w.port));
  RawClient callback(w.port);
  callback.send("GET /auth/callback?code=abc&state=S1 HTTP/1.1\r\n\r\n");
  // Reading this answer first matters: by then the listener has accepted the idle connections that
  // came before it.
  EXPECT_EQ(status_line(callback.receive_all()), "HTTP/1.1 200 OK");
  // The oldest gave way to newcomers, accepted before the callback: closed by now, not at their limit.
  for (std::size_t i = 0; i < 8; ++i) EXPECT_TRUE(idle[i]->closed_unanswered()) << i;
  // Also waits for the end of the sign-in, which is what closes the connections checked next.
  ASSERT_TRUE(w.outcome.get());
  // The sign-in is over: the connections still open are closed with the port.
  for (std::size_t i = 8; i < idle.size(); ++i) EXPECT_TRUE(idle[i]->closed_unanswered()) << i;
  EXPECT_FALSE(RawClient(w.port).connected());
}

TEST(CallbackListener, ProviderErrorGetsTheErrorPage) {
  auto w = start_wait();
  RawClient client(w.port);
  client.send("GET /auth/callback?error=access_denied&state=S1 HTTP/1.1\r\n\r\n");
  const std::string reply = client.receive_all();
  // The status is 200 for a provider error as well; only the page's text differs from that of a
  // success.
  EXPECT_EQ(status_line(reply), "HTTP/1.1 200 OK");
  EXPECT_NE(reply.find("<h1>Failed</h1><p>Retry</p>"), std::string::npos);
  const auto outcome = w.outcome.get();
  ASSERT_TRUE(outcome);
  // The outcome is still a valid result: is_code tells a code from an error, and value holds
  // whichever came.
  EXPECT_FALSE(outcome.value().is_code);
  EXPECT_EQ(outcome.value().value, "access_denied");
}

TEST(CallbackListener, SilentConnectionIsClosedAfterItsLimit) {
  ListenerLimits limits;
  limits.per_connection = std::chrono::milliseconds(200);
  auto w = start_wait(limits);
  RawClient silent(w.port);
  EXPECT_EQ(silent.receive_all(), "");  // closed without an answer
  // The closed connection did not end the sign-in, so the wait is still running. Without the
  // cancel, get() would block until the overall limit.
  w.cancel->fire();
  EXPECT_EQ(w.outcome.get().error().code, "SIGN_IN_CANCELLED");
}

TEST(CallbackListener, CancelAndDeadlineEndTheWait) {
  auto cancelled = start_wait();
  cancelled.cancel->fire();
  const auto error = cancelled.outcome.get().error();
  EXPECT_EQ(error.code, "SIGN_IN_CANCELLED");
  EXPECT_EQ(error.status, 499);

  ListenerLimits limits;
  // Limits the whole sign-in and not one connection; no client connects here, so nothing else can
  // end the wait.
  limits.wait = std::chrono::milliseconds(100);
  auto late = start_wait(limits);
  const auto timeout = late.outcome.get().error();
  EXPECT_EQ(timeout.code, "SIGN_IN_TIMEOUT");
  EXPECT_EQ(timeout.status, 408);
  EXPECT_EQ(timeout.message, "Sign-in took too long");
}

}  // namespace
}  // namespace tessaron
