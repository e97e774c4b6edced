// The service's HTTP bounds and the test build's fault control, against the real executable.
#include <gtest/gtest.h>

#include <sys/resource.h>

#include <boost/asio/connect.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/read.hpp>
#include <boost/asio/write.hpp>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

#include "service_test_support.h"

#ifdef TESSARON_SERVICE_TEST_EXE

using tessaron::service_testing::RawClient;
using tessaron::service_testing::Reply;
using tessaron::service_testing::Service;
namespace asio = boost::asio;
using tcp = asio::ip::tcp;

namespace {

// Address of the service for plain sockets. Tests that must control the exact bytes, or hold a
// connection open, connect through it instead of through the service's own request helpers.
tcp::endpoint endpoint_of(const Service& service) {
  return tcp::endpoint(asio::ip::make_address("127.0.0.1"), service.port());
}

// Sends the bytes and reads what comes back until the server closes or `at_most` bytes arrived.
std::string raw_exchange(const Service& service, const std::string& bytes, std::size_t at_most = 1 << 20) {
  asio::io_context io;
  tcp::socket socket(io);
  socket.connect(endpoint_of(service));
  asio::write(socket, asio::buffer(bytes));
  std::string out;
  char buffer[4096];
  boost::system::error_code ec;
  // The limit is checked between reads, so the result can pass `at_most` by up to 4,095 bytes. A
  // close and any other read error both end the loop and keep what has arrived. There is no
  // timeout: the request must make the server close, by "Connection: close" or by being refused,
  // or `at_most` must be reached.
  while (out.size() < at_most) {
    const std::size_t n = socket.read_some(asio::buffer(buffer), ec);
    if (ec) break;
    out.append(buffer, n);
  }
  return out;
}

// `count` short header lines ("a0001:b"), in all under the head limit's bytes only when few.
std::string many_small_headers(int count) {
  std::string out;
  char line[32];
  // Each line is 9 bytes while `i` has at most four digits, so 2000 of them make 18,000 bytes and
  // 400 make 3,600. `append` reads the buffer after its arguments are evaluated, by which time
  // snprintf has filled it and returned the length.
  for (int i = 0; i < count; ++i) out.append(line, static_cast<std::size_t>(std::snprintf(line, sizeof line, "a%04d:b\r\n", i)));
  return out;
}

// Takes all that follows the first blank line as the body, so a second answer behind the first
// makes the parse fail. With exceptions turned off, bad JSON gives a discarded value, which
// callers notice because it is not an object.
nlohmann::json json_body_of(const std::string& answer) {
  return nlohmann::json::parse(answer.substr(answer.find("\r\n\r\n") + 4), nullptr, false);
}

// One service is shared by the whole suite, so state left by one test is seen by the next. Tests
// that count records or log lines therefore start from a mark of their own, and scripted faults
// are removed after each test.
class ServiceHttp : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    // The low limit lets ConnectionsBeyondTheLimitAreTurnedAway fill the server with three
    // sockets. It also binds the other tests here, which can't hold more than that at once.
    service_ = new Service({"--max-connections", "3"});
    service_->add_user("http@example.org", "pw");
  }
  static void TearDownTestSuite() {
    delete service_;
    service_ = nullptr;
  }
  // A fault that a test scripted but did not use up would otherwise answer a request of a later
  // test.
  void TearDown() override { service_->control("DELETE", "faults"); }
  static Service* service_;
};
Service* ServiceHttp::service_ = nullptr;

TEST_F(ServiceHttp, RefusalsUseTheJsonFailureForm) {
  struct Case {
    std::string request;
    std::string status_line;
    std::string code;
  };
  // Rows without "Connection: close" rely on the refusal itself to close the connection, since
  // raw_exchange reads until then. The 413 row sends no body at all, so the declared length alone
  // must bring the answer. The row with the NUL byte gives its length, 44, because a string built
  // from the bare literal would end at that byte.
  const Case cases[] = {
      {"GET /nowhere HTTP/1.1\r\nHost: x\r\nConnection: close\r\n\r\n", "HTTP/1.1 404", "NOT_FOUND"},
      {"DELETE /users/me HTTP/1.1\r\nHost: x\r\nConnection: close\r\n\r\n", "HTTP/1.1 405", "METHOD_NOT_ALLOWED"},
      {"POST /nowhere HTTP/1.1\r\nHost: x\r\nContent-Length: 2\r\nConnection: close\r\n\r\n{}", "HTTP/1.1 404", "NOT_FOUND"},
      {"POST /auth/login HTTP/1.1\r\nHost: x\r\nContent-Length: 100000\r\n\r\n", "HTTP/1.1 413", "PAYLOAD_TOO_LARGE"},
      {"GET /users/me HTTP/1.1\r\nHost: x\r\nX-Big: " + std::string(20000, 'a') + "\r\n\r\n", "HTTP/1.1 431",
       "HEADERS_TOO_LARGE"},
      {"GET /users/me HTTP/1.1\r\nHost: x\r\n" + many_small_headers(2000) + "\r\n", "HTTP/1.1 431", "HEADERS_TOO_LARGE"},
      {"GET /users/me HTTP/1.1\r\nHost: x\r\n" + many_small_headers(400) + "\r\n", "HTTP/1.1 431", "HEADERS_TOO_LARGE"},
      // Framings that two readers may take apart differently, and heads no client writes.
      {"POST /auth/login HTTP/1.1\r\nHost: x\r\nContent-Length: 5\r\nTransfer-Encoding: chunked\r\n\r\n0\r\n\r\n",
       "HTTP/1.1 400", "BAD_REQUEST"},
      {"POST /auth/login HTTP/1.1\r\nHost: x\r\nContent-Length: 2\r\nContent-Length: 3\r\n\r\n{}", "HTTP/1.1 400",
       "BAD_REQUEST"},
      {"POST /auth/login HTTP/1.1\r\nHost: x\r\nContent-Length: 2\r\nContent-Length: 2\r\n\r\n{}", "HTTP/1.1 400",
       "BAD_REQUEST"},
      {"GET /nowhere HTTP/1.1\nHost: x\n\n", "HTTP/1.1 400", "BAD_REQUEST"},
      {std::string("GET /nowhere HTTP/1.1\r\nHost: x\r\nX-A: a\0b\r\n\r\n", 44), "HTTP/1.1 400", "BAD_REQUEST"},
      {"POST /auth/login HTTP/1.1\r\nHost: x\r\nTransfer-Encoding: chunked\r\n\r\nzz\r\n", "HTTP/1.1 400",
       "BAD_REQUEST"},
  };
  for (const Case& c : cases) {
    const std::string answer = raw_exchange(*service_, c.request);
    // `rfind(text, 0)` looks at position 0 alone, so a result of 0 means "starts with". The same
    // form is used throughout this file.
    EXPECT_EQ(answer.rfind(c.status_line, 0), 0u) << answer.substr(0, 80);
    const auto body = json_body_of(answer);
    // Stops the test here because the lookups below need an object, and a discarded parse result
    // is not one.
    ASSERT_TRUE(body.is_object()) << answer;
    EXPECT_EQ(body["error"]["code"], c.code);
    EXPECT_TRUE(body["error"]["message"].is_string());
  }
}

// Each framing is followed by a request of its own: a server that took the framing otherwise would
// answer that one too. One 400 and the close, and nothing after it.
TEST_F(ServiceHttp, AmbiguousFramingIsRefusedAndTheConnectionClosed) {
  const std::string next = "GET /nowhere HTTP/1.1\r\nHost: x\r\n\r\n";
  // A complete chunked body: one chunk of five bytes and the closing zero chunk. A server that did
  // decode it would find `next` directly behind it and answer that as well.
  const std::string body = "5\r\nabcde\r\n0\r\n\r\n";
  const std::string heads[] = {
      "POST /auth/login HTTP/1.1\r\nHost: x\r\nTransfer-Encoding: xchunked\r\n\r\n" + body,
      "POST /auth/login HTTP/1.1\r\nHost: x\r\nTransfer-Encoding: chunked, identity\r\n\r\n" + body,
      "POST /auth/login HTTP/1.1\r\nHost: x\r\nTransfer-Encoding: identity\r\n\r\n",
      "POST /auth/login HTTP/1.1\r\nHost: x\r\nTransfer-Encoding: gzip, chunked\r\n\r\n" + body,
      "POST /auth/login HTTP/1.1\r\nHost: x\r\nTransfer-Encoding: chunked\r\nTransfer-Encoding: chunked\r\n\r\n" + body,
      "POST /auth/login HTTP/1.1\r\nHost: x\r\nContent-Length: 2, 2\r\n\r\n{}",
      "POST /auth/login HTTP/1.1\r\nHost: x\r\nContent-Length: +2\r\n\r\n{}",
      "POST /auth/login HTTP/1.0\r\nHost: x\r\nTransfer-Encoding: chunked\r\n\r\n" + body,
      "GET nowhere HTTP/1.1\r\nHost: x\r\n\r\n",
      "GET http://x/users/me HTTP/1.1\r\nHost: x\r\n\r\n",
      "OPTIONS * HTTP/1.1\r\nHost: x\r\n\r\n",
  };
  for (const std::string& head : heads) {
    const std::string answer = raw_exchange(*service_, head + next);
    const std::string first_line = answer.substr(0, answer.find("\r\n"));
    EXPECT_EQ(answer.rfind("HTTP/1.1 400", 0), 0u) << first_line << " for " << head.substr(0, 70);
    EXPECT_EQ(json_body_of(answer)["error"]["code"], "BAD_REQUEST") << head.substr(0, 70);
    // The search starts at 1 to pass over the first status line, so any hit is the start of a
    // second answer.
    EXPECT_EQ(answer.find("HTTP/1.1", 1), std::string::npos) << answer << " for " << head.substr(0, 70);
  }
  // Exactly "chunked", in any case, is the one coding taken.
  const std::string chunked = raw_exchange(*service_, "POST /nowhere HTTP/1.1\r\nHost: x\r\nTransfer-Encoding: Chunked\r\n"
                                                      "Connection: close\r\n\r\n" + body);
  // A 404 shows that the body was accepted and the request reached routing; a refused framing
  // would have given 400 as above.
  EXPECT_EQ(chunked.rfind("HTTP/1.1 404", 0), 0u) << chunked;
}

TEST_F(ServiceHttp, HeadAnswersCarryNoBodySoPipelinedRequestsStayInStep) {
  const std::string head = "HEAD /nowhere HTTP/1.1\r\nHost: x\r\n\r\n";
  const std::string get = "GET /nowhere HTTP/1.1\r\nHost: x\r\nConnection: close\r\n\r\n";
  // Covers both a path that doesn't exist and a path that exists for another method, as the two
  // refusals may be produced in different places.
  for (const std::string& first : {head, std::string("HEAD /auth/login HTTP/1.1\r\nHost: x\r\n\r\n")}) {
    const std::string answer = raw_exchange(*service_, first + get);
    const std::size_t end_of_head = answer.find("\r\n\r\n");
    ASSERT_NE(end_of_head, std::string::npos) << answer;
    EXPECT_NE(answer.substr(0, end_of_head).find("Content-Length: "), std::string::npos) << answer;
    // The next status line must start right after the four bytes of the blank line. If the HEAD
    // answer sent the body its Content-Length describes, those bytes would stand here and the
    // client would read them as the next answer.
    EXPECT_EQ(answer.find("HTTP/1.1 404", end_of_head), end_of_head + 4) << answer;
  }
}

TEST_F(ServiceHttp, ConnectionsBeyondTheLimitAreTurnedAway) {
  asio::io_context io;
  std::vector<tcp::socket> held;
  // Each held connection answers a request first, so the server has surely counted it. A connection
  // of the suite's set-up may still be counted for a moment: a refused one is tried again.
  while (held.size() < 3) {
    tcp::socket socket(io);
    socket.connect(endpoint_of(*service_));
    asio::write(socket, asio::buffer(std::string("GET /nowhere HTTP/1.1\r\nHost: x\r\n\r\n")));
    char buffer[512];
    const std::size_t n = socket.read_some(asio::buffer(buffer));
    // A socket that got 404 moves into `held` and stays open, since HTTP/1.1 keeps connections
    // alive by default. A socket that got anything else closes at the end of this pass, and the
    // loop opens another.
    if (std::string(buffer, n).rfind("HTTP/1.1 404", 0) == 0) held.push_back(std::move(socket));
  }
  // This is the fourth connection. The request has no token, so a 503 in place of 401 shows that
  // the limit is applied before the request is looked at.
  const std::string answer = raw_exchange(*service_, "GET /users/me HTTP/1.1\r\nHost: x\r\nConnection: close\r\n\r\n");
  EXPECT_EQ(answer.rfind("HTTP/1.1 503", 0), 0u) << answer;
  EXPECT_EQ(json_body_of(answer)["error"]["code"], "TOO_MANY_CONNECTIONS");
  held.clear();
}

TEST_F(ServiceHttp, TestControlNeedsItsToken) {
  const Reply refused = service_->call({"GET", "/__test/requests", "", {"x-test-token: wrong"}});
  EXPECT_EQ(refused.status, 403);
  EXPECT_EQ(refused.error_code(), "FORBIDDEN");
  // Leaving the token out must be refused just like sending a wrong one.
  EXPECT_EQ(service_->get("/__test/requests").status, 403);
}

TEST_F(ServiceHttp, ScriptedStatusesApplyAsManyTimesAsAsked) {
  const auto session = service_->login("http@example.org", "pw");
  for (const int status : {401, 403}) {
    // No "times" is given, and such a fault applies once: each pass scripts one and uses it up,
    // which is why the refresh after the loop gets through without any clean-up.
    ASSERT_EQ(service_->control("POST", "faults", {{"path", "/auth/refresh"}, {"status", status}}).status, 204);
    const Reply refused = service_->post_json("/auth/refresh", {{"refreshToken", session["refreshToken"]}});
    EXPECT_EQ(refused.status, status);
    EXPECT_EQ(refused.error_code(), "TEST_FAULT");
  }
  // The scripted refusals did not touch the session.
  EXPECT_EQ(service_->post_json("/auth/refresh", {{"refreshToken", session["refreshToken"]}}).status, 200);

  // A scripted body replaces the standard failure form and must come back unchanged. With "times"
  // at 2, the first two reads below get 429 and the third reaches the real route.
  const nlohmann::json body = {{"message", "slow down"}, {"code", "RATE_LIMITED"}};
  service_->control("POST", "faults", {{"path", "/users/me"}, {"method", "GET"}, {"status", 429}, {"body", body}, {"times", 2}, {"delayMs", 20}});
  EXPECT_EQ(service_->get("/users/me", session["accessToken"]).json(), body);
  EXPECT_EQ(service_->get("/users/me", session["accessToken"]).status, 429);
  EXPECT_EQ(service_->get("/users/me", session["accessToken"]).status, 200);
  EXPECT_EQ(service_->control("POST", "faults", {{"path", "no-slash"}}).error_code(), "VALIDATION_ERROR");
}

TEST_F(ServiceHttp, TrickledBodiesArriveWholeAndEndlessOnesNeverEnd) {
  // The login answer arrives in pieces of 7 bytes, so the token can be read below only if the
  // client puts the pieces together.
  service_->control("POST", "faults", {{"path", "/auth/login"}, {"delivery", "trickle"}, {"chunkBytes", 7}, {"intervalMs", 1}});
  const auto session = service_->login("http@example.org", "pw");
  EXPECT_TRUE(session["accessToken"].is_string()) << session;

  // The fault answers in place of the route, which is why the download below gets 200 without a
  // token or an existing file.
  service_->control("POST", "faults", {{"path", "/storage/download"}, {"status", 200}, {"delivery", "endless"},
                                       {"chunkBytes", 4096}, {"intervalMs", 1}});
  const std::size_t wanted = 200 * 1024;
  // This answer has no end, so `wanted` is what stops the read: 204,800 bytes, or about fifty of
  // the 4,096-byte chunks.
  const std::string answer = raw_exchange(*service_, "GET /storage/download?path=x HTTP/1.1\r\nHost: x\r\n\r\n", wanted);
  EXPECT_EQ(answer.rfind("HTTP/1.1 200", 0), 0u);
  EXPECT_GE(answer.size(), wanted);
}

TEST_F(ServiceHttp, RequestsAreRecorded) {
  // Drops what earlier tests left in the shared service. The count of one below also shows that
  // control calls, this one and the one that fetches the list, are not recorded themselves.
  service_->control("DELETE", "requests");
  service_->call({"GET", "/storage/list?path=Slides", "", {}, "some-token"});
  const auto seen = service_->control("GET", "requests").json()["requests"];
  ASSERT_EQ(seen.size(), 1u);
  EXPECT_EQ(seen[0]["method"], "GET");
  EXPECT_EQ(seen[0]["path"], "/storage/list");
  // "target" keeps the query string while "path" drops it, so a test can match on either.
  EXPECT_EQ(seen[0]["target"], "/storage/list?path=Slides");
  EXPECT_EQ(seen[0]["headers"]["authorization"], "Bearer some-token");
}

TEST_F(ServiceHttp, EachRequestIsLoggedOnceWithoutSecrets) {
  // The log is shared with earlier tests, so its present length serves as a mark and just the text
  // added after it is examined.
  const std::string before = service_->log();
  const auto session = service_->login("http@example.org", "pw");
  const std::string secret_query = "/storage/list?path=very-private-folder";
  service_->get(secret_query, session["accessToken"]);
  const std::string added = service_->log().substr(before.size());
  // Two requests, two lines: the login and the listing.
  EXPECT_EQ(std::count(added.begin(), added.end(), '\n'), 2) << added;
  EXPECT_NE(added.find("POST /auth/login 200"), std::string::npos) << added;
  EXPECT_NE(added.find("GET /storage/list 404"), std::string::npos) << added;
  // The password is looked for with its quotes, the way it stands in the login's JSON body,
  // because two bare letters could turn up in other text.
  for (const std::string& secret : {std::string("very-private-folder"), session["accessToken"].get<std::string>(),
                                   session["refreshToken"].get<std::string>(), std::string("\"pw\"")}) {
    EXPECT_EQ(added.find(secret), std::string::npos) << secret;
  }
}

TEST(ServiceStart, PlainHttpStaysOnLoopback) {
  // Neither certificate option is given, so listening on all interfaces would mean plain HTTP
  // beyond this machine. `system` returns a wait status, from which WEXITSTATUS takes the
  // program's exit code.
  const std::string command = std::string(TESSARON_SERVICE_TEST_EXE) + " --host 0.0.0.0 --port 0 --data /nonexistent 2>/dev/null";
  EXPECT_EQ(WEXITSTATUS(std::system(command.c_str())), 2);
}

TEST(ServiceStart, ServesHttpsWithTheGivenCertificate) {
  char pattern[] = "/tmp/tessaron-service-tls-XXXXXX";
  ASSERT_NE(mkdtemp(pattern), nullptr);
  const std::string dir = pattern;
  const std::string make = "openssl req -x509 -newkey rsa:2048 -nodes -days 1 -subj /CN=127.0.0.1 "
                           "-addext subjectAltName=IP:127.0.0.1 -keyout " + dir + "/key.pem -out " + dir +
                           "/cert.pem >/dev/null 2>&1";
  ASSERT_EQ(std::system(make.c_str()), 0);
  {
    // The inner block ends the service before its certificate folder is removed.
    Service service({"--tls-cert", dir + "/cert.pem", "--tls-key", dir + "/key.pem"});
    EXPECT_EQ(service.url().rfind("https://127.0.0.1:", 0), 0u);
    // The certificate is self-signed, so the client has to be told to accept it before the login
    // below.
    service.trust(dir + "/cert.pem");
    service.add_user("tls@example.org", "pw");
    const auto session = service.login("tls@example.org", "pw");
    EXPECT_EQ(service.get("/users/me", session["accessToken"]).status, 200);
  }
  std::filesystem::remove_all(dir);
}


using std::chrono::milliseconds;
using std::chrono::seconds;

TEST(ServiceHostileClients, ChunkFramingIsBoundedLikeAHead) {
  Service service;
  // It holds no line end. The chunk extension and the trailer built from it stay unfinished, so a
  // server that waited for the end of the line would not answer; the 400 has to come from a bound
  // on the bytes read.
  const std::string endless(256 * 1024, 'a');
  const std::string chunked = " HTTP/1.1\r\nHost: x\r\nTransfer-Encoding: chunked\r\n\r\n";
  for (const std::string& bytes : {"POST /auth/login" + chunked + "1;" + endless,
                                   "POST /nowhere" + chunked + "1;" + endless,
                                   "POST /auth/login" + chunked + "0\r\nX-T: " + endless}) {
    RawClient client(service);
    client.send(bytes, seconds(3));
    EXPECT_EQ(client.status(seconds(5)), 400) << bytes.substr(0, 40);
  }
}

TEST(ServiceHostileClients, BodiesOfUnknownCallersAreRefusedOnTheirHead) {
  Service service;
  service.add_user("head@example.org", "pw");
  const std::string token = service.login("head@example.org", "pw")["accessToken"];
  const std::string upload = "POST /storage/upload?path=Slides HTTP/1.1\r\nHost: x\r\nContent-Type: multipart/form-data; boundary=b\r\n";
  const std::string length = "Content-Length: " + std::to_string(30 * 1024 * 1024) + "\r\n";
  // Just the heads are sent, with no byte of body, so an answer at all shows that the caller was
  // checked before the body was awaited. The rows cover a missing token, a wrong one, a body of
  // unknown length and a second route.
  for (const std::string& head : {upload + length + "\r\n", upload + length + "Authorization: Bearer nope\r\n\r\n",
                                  upload + "Transfer-Encoding: chunked\r\n\r\n",
                                  std::string("POST /slides/chat HTTP/1.1\r\nHost: x\r\nContent-Length: 900000\r\n\r\n")}) {
    RawClient client(service);
    client.send(head);
    const std::string answer = client.read(seconds(5));
    EXPECT_EQ(answer.rfind("HTTP/1.1 401", 0), 0u) << head;
    EXPECT_NE(answer.find("UNAUTHORIZED"), std::string::npos) << answer;
  }
  // A caller the service knows still gets its body read.
  RawClient known(service);
  known.send(upload + length + "Authorization: Bearer " + token + "\r\n\r\n");
  // Zero means no answer came in that time: the server accepted the head and is waiting for the
  // body.
  EXPECT_EQ(known.status(seconds(1)), 0);
}

TEST(ServiceHostileClients, ABodyTrickledBelowTheMinimumRateIsCutOff) {
  Service service;
  RawClient slow(service);
  slow.send("POST /auth/login HTTP/1.1\r\nHost: x\r\nContent-Type: application/json\r\nContent-Length: 1000\r\n\r\n");
  const auto end = std::chrono::steady_clock::now() + seconds(20);
  int status = 0;
  // `status` waits up to a second, so about one byte goes out per second. Of the 1,000 declared,
  // some 20 would be sent by the deadline, so the 408 must come from the rate and not from a
  // finished body.
  while (status == 0 && std::chrono::steady_clock::now() < end) {
    slow.send("{");
    status = slow.status(seconds(1));
  }
  EXPECT_EQ(status, 408);
}

TEST(ServiceHostileClients, AFastStartFollowedBySilenceIsCutOffWithinTheRateWindow) {
  Service service;
  service.add_user("stall@example.org", "pw");
  const std::string token = service.login("stall@example.org", "pw")["accessToken"];
  // Larger than what the socket buffers on both sides take while its reader waits.
  const std::string stored(16 * 1024 * 1024, 's');
  ASSERT_EQ(service.upload("", "big.pptx", stored, token).status, 200);

  // A download read in part, then left: the rest never goes and the server gives the answer up.
  std::size_t downloaded = 0;
  // Runs beside the upload below so that the two stalls overlap and the test waits once for both.
  std::thread reader([&] {
    RawClient download(service, "127.0.0.1", 16 * 1024);
    download.send("GET /storage/download?path=big.pptx HTTP/1.1\r\nHost: x\r\nAuthorization: Bearer " + token +
                  "\r\nConnection: close\r\n\r\n");
    downloaded = download.read(seconds(10), 1024 * 1024).size();
    // Twice the ten-second window and more, far below the minutes the rate averaged from the start allows.
    std::this_thread::sleep_for(seconds(25));
    // Collects what was already on its way when the server gave up. Had the server kept the answer
    // going, this read would bring the rest of the file.
    downloaded += download.read(seconds(20), stored.size()).size();
  });
  // An upload whose first mebibyte comes at once and then nothing more.
  RawClient upload(service);
  upload.send("POST /storage/upload?path= HTTP/1.1\r\nHost: x\r\nContent-Type: multipart/form-data; boundary=b\r\n"
              "Authorization: Bearer " + token + "\r\nContent-Length: " + std::to_string(4 * 1024 * 1024) + "\r\n\r\n" +
              std::string(1024 * 1024, 'u'));
  // One of the four declared mebibytes arrived at once, so an average since the start would still
  // look fast; the silence after it is what has to be noticed.
  EXPECT_EQ(upload.status(seconds(30)), 408);
  // `downloaded` is written by the reader thread without a lock, so it may be read only after this
  // join.
  reader.join();
  EXPECT_GT(downloaded, 1024u * 1024);
  EXPECT_LT(downloaded, stored.size()) << "the stalled download was never given up";
}

TEST(ServiceHostileClients, WhenFullTheAddressHoldingTheMostGivesUpAConnectionAtOnce) {
  Service service({"--max-connections", "6"});
  std::vector<std::unique_ptr<RawClient>> most;
  std::vector<std::unique_ptr<RawClient>> fewer;
  // The heads lack their closing blank line, so these connections stay open and unanswered until
  // the server drops them.
  auto open_unfinished = [&](std::vector<std::unique_ptr<RawClient>>& into, const std::string& from, int count) {
    for (int i = 0; i < count; ++i) {
      into.push_back(std::make_unique<RawClient>(service, from));
      into.back()->send("POST /auth/login HTTP/1.1\r\nHost: x\r\n");
    }
  };
  open_unfinished(most, "127.0.0.2", 4);
  open_unfinished(fewer, "127.0.0.3", 2);
  // No wait: however young every held connection is, newcomers from other addresses get in (and
  // stay, so the server is still full for the next one).
  std::vector<std::unique_ptr<RawClient>> fresh;
  for (const std::string& from : {"127.0.0.4", "127.0.0.5"}) {
    fresh.push_back(std::make_unique<RawClient>(service, from));
    fresh.back()->send("GET /nowhere HTTP/1.1\r\nHost: x\r\n\r\n");
    EXPECT_EQ(fresh.back()->status(seconds(5)), 404) << from;
  }
  // The two given up were the oldest of the address holding the most.
  EXPECT_TRUE(most[0]->closed(seconds(5)));
  EXPECT_TRUE(most[1]->closed(seconds(5)));
  for (auto& kept : fewer) EXPECT_FALSE(kept->closed(milliseconds(200)));
  // The newest connection of the address that had to give way is still there, so it lost no more
  // than was needed.
  EXPECT_FALSE(most[3]->closed(milliseconds(200)));
}

TEST(ServiceHostileClients, OneAddressCannotTakeEveryConnection) {
  Service service;
  std::vector<std::unique_ptr<RawClient>> held;
  constexpr int kPerAddress = 128;
  for (int i = 0; i < kPerAddress; ++i) {
    held.push_back(std::make_unique<RawClient>(service, "127.0.0.2"));
    held.back()->send("GET /nowhere HTTP/1.1\r\nHost: x\r\n\r\n");
    // Waiting for each answer makes sure that the server has counted the connection before the
    // next one is opened.
    ASSERT_EQ(held.back()->status(seconds(5)), 404) << i;
  }
  RawClient one_more(service, "127.0.0.2");
  one_more.send("GET /nowhere HTTP/1.1\r\nHost: x\r\n\r\n");
  const std::string refused = one_more.read(seconds(5));
  EXPECT_EQ(refused.rfind("HTTP/1.1 503", 0), 0u) << refused;
  EXPECT_NE(refused.find("TOO_MANY_CONNECTIONS"), std::string::npos);
  // A second address still gets in, so the refusal above came from the limit per address and not
  // from a full server.
  RawClient other(service, "127.0.0.3");
  other.send("GET /nowhere HTTP/1.1\r\nHost: x\r\n\r\n");
  EXPECT_EQ(other.status(seconds(5)), 404);
}

TEST(ServiceHostileClients, WhenFullANewConnectionTakesTheLongestWaitingOnesPlace) {
  Service service({"--max-connections", "4"});
  std::vector<std::unique_ptr<RawClient>> slow;
  for (int i = 0; i < 4; ++i) {
    slow.push_back(std::make_unique<RawClient>(service, "127.0.0.2"));
    // The unfinished heads take all four places, so the newcomer below can be answered only if one
    // of them is given up.
    slow.back()->send("POST /auth/login HTTP/1.1\r\nHost: x\r\n");
  }
  // Well past the 2 s from their accept, for a loaded machine, and well before their 15 s head time.
  std::this_thread::sleep_for(seconds(5));
  RawClient fresh(service, "127.0.0.3");
  fresh.send("GET /nowhere HTTP/1.1\r\nHost: x\r\n\r\n");
  EXPECT_EQ(fresh.status(seconds(5)), 404);
}

// Upload heads that hold all of this address's memory budget (128 MiB) until their bodies come.
std::vector<std::unique_ptr<RawClient>> hold_client_budget(const Service& service, const std::string& token) {
  constexpr std::size_t kClientBudget = 128u * 1024 * 1024;
  constexpr std::size_t kLargestUpload = 31'457'280 + 64 * 1024;
  std::vector<std::unique_ptr<RawClient>> held;
  // Works out to five heads: four of 31,522,816 bytes, and a fifth of the remaining 8,126,464,
  // which together are exactly 128 MiB. The share is held while the sockets live, so the caller
  // must keep the returned vector and clears it to release the budget.
  for (std::size_t left = kClientBudget; left > 0;) {
    const std::size_t length = std::min(left, kLargestUpload);
    left -= length;
    held.push_back(std::make_unique<RawClient>(service));
    held.back()->send("POST /storage/upload?path=Slides HTTP/1.1\r\nHost: x\r\nContent-Type: multipart/form-data; boundary=b\r\n"
                      "Authorization: Bearer " + token + "\r\nExpect: 100-continue\r\nContent-Length: " +
                      std::to_string(length) + "\r\n\r\n");
    // The 100 shows that the head was accepted, and no body follows it. This is EXPECT because
    // gtest's ASSERT macros can't be used in a function that returns a value.
    EXPECT_EQ(held.back()->status(seconds(5)), 100);
  }
  return held;
}

// `count` numbers 1e9 in a list: four bytes of body each, 32 bytes built and 13 written back.
std::string billions(int count) {
  // The first number is written before the loop, so the text is 4 * count + 1 bytes: 28,001 for
  // 7000 numbers and 60,001 for 15000.
  std::string list = "[1e9";
  for (int i = 1; i < count; ++i) list += ",1e9";
  return list + "]";
}

TEST(ServiceHostileClients, AChangeThatWasMadeIsAnsweredEvenWhenTheMemoryBudgetIsSpent) {
  Service service;
  service.add_user("budget@example.org", "pw");
  const std::string token = service.login("budget@example.org", "pw")["accessToken"];
  // A deck whose answer is larger than the small size.
  const nlohmann::json style = {{"logo", {{"dataUrl", std::string(200 * 1024, 'A')}}}};
  // Made before the budget is taken, so that creating the deck does not compete for it.
  const std::string deck = service.post_json("/slides/blank", {{"title", "Large"}, {"style", style}}, token).json()["id"];
  std::vector<std::unique_ptr<RawClient>> held = hold_client_budget(service, token);
  // A small request whose answer is larger than the small size: the rules' numbers grow when written
  // back. Its parse builds less than what a body may build before it counts toward the budget.
  const std::string body = R"({"name":"Grown","corporate":{"sizes":)" + billions(7000) + "}}";
  // The request must stay small while its answer does not: about 28 KB go in, but 7000 numbers at
  // 13 bytes come back as some 91,000, more than 64 KiB.
  ASSERT_LT(body.size(), 64u * 1024);
  const auto saved = service.call({"POST", "/company-library/templates", body, {"Content-Type: application/json"}, token});
  EXPECT_EQ(saved.status, 200) << saved.body.substr(0, 200);
  // A read changes nothing, so its large answer may still be refused.
  EXPECT_EQ(service.get("/slides/" + deck, token).status, 503);
  held.clear();
  auto opened = service.get("/slides/" + deck, token);
  for (int i = 0; i < 50 && opened.status == 503; ++i) {  // the closed heads give their share back soon after
    std::this_thread::sleep_for(milliseconds(100));
    opened = service.get("/slides/" + deck, token);
  }
  ASSERT_EQ(opened.status, 200);
  const auto library = service.get("/company-library", token);
  std::size_t kept = 0;
  // Kept in a variable because the loop refers into it; iterating over a member of a temporary
  // would leave the loop with a destroyed object.
  const nlohmann::json listed = library.json();
  for (const auto& entry : listed["templates"]) kept += entry["name"] == "Grown" ? 1 : 0;
  // The change answered under the spent budget was stored, and stored once.
  EXPECT_EQ(kept, 1u);
}

TEST(ServiceHostileClients, WhatABodysParseBuildsCountsTowardTheMemoryBudget) {
  Service service;
  service.add_user("parse@example.org", "pw");
  const std::string token = service.login("parse@example.org", "pw")["accessToken"];
  // A small body (not held itself) whose numbers build about 480 KB, within its own bound.
  const std::string body = R"({"title":"Sizes","style":{"sizes":)" + billions(15000) + "}}";
  // Keeps the text itself under the small size, so a refusal has to come from the 15000 * 32 =
  // 480,000 bytes its parse builds. The 7000 numbers of the test before build 224,000 and pass.
  ASSERT_LT(body.size(), 64u * 1024);
  // The same bytes are posted while the budget is held and again after its release, so the budget
  // is what differs between the two results.
  const auto post = [&] { return service.call({"POST", "/slides/blank", body, {"Content-Type: application/json"}, token}); };
  std::vector<std::unique_ptr<RawClient>> held = hold_client_budget(service, token);
  const auto refused = post();
  EXPECT_EQ(refused.status, 503) << refused.body.substr(0, 200);
  EXPECT_EQ(refused.error_code(), "SERVER_BUSY");
  // The refusal must come before the deck is created. This listing is small enough to be answered
  // although the budget is still spent.
  EXPECT_EQ(service.get("/slides/my", token).json()["items"].size(), 0u);
  held.clear();
  auto saved = post();
  for (int i = 0; i < 50 && saved.status == 503; ++i) {  // the closed heads give their share back soon after
    std::this_thread::sleep_for(milliseconds(100));
    saved = post();
  }
  EXPECT_EQ(saved.status, 200) << saved.body.substr(0, 200);
}

// Resident memory of the process, in bytes.
std::size_t resident_bytes(pid_t pid) {
  std::ifstream statm("/proc/" + std::to_string(pid) + "/statm");
  std::size_t size = 0, resident = 0;
  statm >> size >> resident;
  // The second field of statm counts pages, hence the factor. If the file can't be read, both
  // numbers stay 0.
  return resident * static_cast<std::size_t>(::sysconf(_SC_PAGESIZE));
}

TEST(ServiceHostileClients, WhatRefusedParsesBuiltLeavesTheProcess) {
  Service service;
  service.add_user("trim@example.org", "pw");
  const std::string token = service.login("trim@example.org", "pw")["accessToken"];
  // 2 MiB of lists in lists: each body builds tens of MiB before it is refused.
  std::string body = R"({"title":"x","style":{"a":[[[]])";
  while (body.size() < (2u << 20)) body += ",[[]]";
  // Closes the outer list, "style" and the body, so the JSON is well formed and a refusal can't be
  // put down to its syntax. At five bytes per element the 2 MiB hold over 400,000 small lists.
  body += "]}}";
  const std::size_t before = resident_bytes(service.pid());
  std::vector<std::thread> posts;
  for (int i = 0; i < 4; ++i) {
    posts.emplace_back([&] {
      const auto reply = service.call({"POST", "/slides/blank", body, {"Content-Type: application/json"}, token});
      // Either bound may strike first: the one on a single body gives 400, the shared budget gives
      // 503 when several are parsed at once.
      EXPECT_TRUE(reply.status == 400 || reply.status == 503) << reply.status;
    });
  }
  for (auto& post : posts) post.join();
  std::size_t after = resident_bytes(service.pid());
  // Memory may go back a little after the answers, so the check repeats for about five seconds. It
  // allows 24 MiB of growth, less than the four parses built together.
  for (int i = 0; i < 50 && after > before + (24u << 20); ++i) {
    std::this_thread::sleep_for(milliseconds(100));
    after = resident_bytes(service.pid());
  }
  EXPECT_LE(after, before + (24u << 20)) << "resident before: " << before;
}

// Processor time the process has used so far (user and system).
seconds::rep cpu_ticks(pid_t pid) {
  std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
  std::string text((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
  // The second field is the program name in parentheses and may itself hold spaces or parentheses,
  // so counting starts behind the last ")". Skipping that and the space makes the first word read
  // field 3, which is where `i` begins; 14 and 15 are user and system time in clock ticks.
  std::istringstream fields(text.substr(text.rfind(')') + 2));
  std::string field;
  long long user = 0, system = 0;
  for (int i = 3; i <= 15 && fields >> field; ++i) {
    if (i == 14) user = std::stoll(field);
    if (i == 15) system = std::stoll(field);
  }
  return user + system;
}

// How many descriptors the process has open.
int open_descriptors(pid_t pid) {
  const std::filesystem::directory_iterator listing("/proc/" + std::to_string(pid) + "/fd");
  return static_cast<int>(std::distance(begin(listing), end(listing)));
}

std::string descriptors(pid_t pid) {
  std::string out;
  for (const auto& entry : std::filesystem::directory_iterator("/proc/" + std::to_string(pid) + "/fd")) {
    // A descriptor may close between the listing and this call. With the error code it then shows
    // an empty target instead of throwing while a failure message is being built.
    std::error_code ec;
    out += entry.path().filename().string() + "=" + std::filesystem::read_symlink(entry.path(), ec).string() + " ";
  }
  return out;
}

TEST(ServiceHostileClients, RunningOutOfDescriptorsNeitherSpinsNorLocksOut) {
  Service service;
  std::vector<std::unique_ptr<RawClient>> held;
  auto connect = [&](int count) {
    for (int i = 0; i < count; ++i) {
      held.push_back(std::make_unique<RawClient>(service, "127.0.1." + std::to_string(held.size() % 8 + 1)));
      held.back()->send("GET /nowhere HTTP/1.1\r\nHost: x\r\n\r\n");
    }
  };
  connect(40);
  // Each answer proves that the connection was accepted, so its descriptor is included when the
  // limit is worked out below.
  for (auto& client : held) ASSERT_EQ(client->status(seconds(5)), 404);
  // Below what the running service holds: no new descriptor fits until connections close. The few
  // more connections take any lower numbers still free.
  rlimit files{};
  ASSERT_EQ(prlimit(service.pid(), RLIMIT_NOFILE, nullptr, &files), 0);
  // The limit bounds the number a new descriptor may get and closes none that are open. With 60
  // open, for example, it becomes 52, so those above stay usable while accepting fails. Only the
  // soft limit changes.
  files.rlim_cur = static_cast<rlim_t>(open_descriptors(service.pid()) - 8);
  ASSERT_EQ(prlimit(service.pid(), RLIMIT_NOFILE, &files, nullptr), 0);
  connect(8);
  RawClient fresh(service, "127.0.2.1");
  fresh.send("GET /nowhere HTTP/1.1\r\nHost: x\r\n\r\n");
  // The kernel completes the connection from its listen queue, so connecting and sending work even
  // though the service can't accept. Zero means that no answer came.
  ASSERT_EQ(fresh.status(milliseconds(500)), 0) << "accepted though out of descriptors: " << descriptors(service.pid());
  const auto before = cpu_ticks(service.pid());
  std::this_thread::sleep_for(seconds(2));
  // Ticks divided by ticks per second give seconds. A loop retrying the failed accept without a
  // pause would use close to the full 2 s.
  const double used = static_cast<double>(cpu_ticks(service.pid()) - before) / static_cast<double>(sysconf(_SC_CLK_TCK));
  EXPECT_LT(used, 0.5) << "seconds of processor time in 2 s";
  held.clear();
  // The limit is still lowered. The same waiting connection must be answered once the closed ones
  // free their numbers, without connecting again.
  EXPECT_EQ(fresh.status(seconds(10)), 404);
}

}  // namespace

#endif
