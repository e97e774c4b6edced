// Starts the test build of the service on 127.0.0.1:0 with a fresh data folder, and talks HTTP to it.
#pragma once

#include <arpa/inet.h>
#include <curl/curl.h>
#include <netinet/in.h>
#include <poll.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace tessaron::service_testing {

// What call returns. An HTTP error such as 404 leaves error empty, because only transport failures
// set it; a timeout partway through a body can leave both a status and an error.
struct Reply {
  long status = 0;
  std::string body;
  std::map<std::string, std::string> headers;  // lower-case names
  std::string error;                           // transport failure, empty when none

  // The lookup is exact, so pass the name in lower case. A missing header and an empty one both
  // give an empty string.
  std::string header(const std::string& name) const {
    auto it = headers.find(name);
    return it == headers.end() ? std::string() : it->second;
  }
  // Parsing with exceptions off turns a body that is not JSON into a discarded value, which
  // error_code then sees as no object.
  nlohmann::json json() const { return nlohmann::json::parse(body, nullptr, false); }
  std::string error_code() const {
    // For {"error":{"code":"not_found"}} this gives "not_found". The value is const, so operator[]
    // cannot add a missing key and contains has to be asked first.
    const auto value = json();
    return value.is_object() && value.contains("error") && value["error"]["code"].is_string()
               ? value["error"]["code"].get<std::string>()
               : std::string();
  }
};

struct Request {
  Request(std::string method_, std::string path_, std::string body_ = "", std::vector<std::string> headers_ = {},
          std::string bearer_ = "")
      : method(std::move(method_)), path(std::move(path_)), body(std::move(body_)), headers(std::move(headers_)),
        bearer(std::move(bearer_)) {}
  std::string method;
  // Added to the base URL as it stands, so it starts with a slash and its query values are already
  // percent-encoded.
  std::string path;  // with the query
  std::string body;
  std::vector<std::string> headers;
  std::string bearer;
  // Covers the whole transfer, connecting included. It is a long because curl_easy_setopt reads a
  // long for this option.
  long timeout_seconds = 60;
  std::string from;  // a loopback source address; empty: the system's choice
};

// libcurl may call this many times for one body, hence the append. Returning anything but the size
// it was given would abort the transfer.
inline std::size_t append_bytes(char* data, std::size_t size, std::size_t count, void* out) {
  static_cast<std::string*>(out)->append(data, size * count);
  return size * count;
}

// libcurl hands over one whole header line per call. "Content-Type: text/plain\r\n" is stored as
// "content-type" with "text/plain"; the status line has no colon and is skipped, and a repeated
// header keeps its last value.
inline std::size_t append_header(char* data, std::size_t size, std::size_t count, void* out) {
  std::string line(data, size * count);
  const std::size_t colon = line.find(':');
  if (colon != std::string::npos) {
    std::string name = line.substr(0, colon);
    // The cast matters because tolower is undefined for negative char values.
    for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    std::string value = line.substr(colon + 1);
    while (!value.empty() && (value.front() == ' ')) value.erase(0, 1);
    while (!value.empty() && (value.back() == '\r' || value.back() == '\n')) value.pop_back();
    (*static_cast<std::map<std::string, std::string>*>(out))[name] = value;
  }
  return size * count;
}

// Every byte but ASCII letters and digits as %XX, as the editor's host sends storage paths.
inline std::string encode(const std::string& text) {
  static const char* hex = "0123456789ABCDEF";
  std::string out;
  // Reading the bytes as unsigned keeps those above 127 valid for isalnum and for the shift. A
  // slash, 0x2F, gives digits 2 and 15 and so "%2F".
  for (unsigned char c : text) {
    if (std::isalnum(c)) {
      out.push_back(static_cast<char>(c));
    } else {
      out += '%';
      out += hex[c >> 4];
      out += hex[c & 15];
    }
  }
  return out;
}

// Owns a child process, its data folder and a log file beside that folder. Folder and log last as
// long as the object, while restart replaces the process.
class Service {
 public:
  explicit Service(std::vector<std::string> extra_args = {}) : extra_args_(std::move(extra_args)) {
    // mkdtemp writes the chosen name over the X characters, so this has to be a writable array.
    char pattern[] = "/tmp/tessaron-service-test-XXXXXX";
    if (!mkdtemp(pattern)) throw std::runtime_error("mkdtemp");
    data_ = pattern;
    start();
  }
  ~Service() {
    // Stopping first means the process has exited before its folder is removed. The error_code
    // overloads keep the removal from throwing out of a destructor.
    stop();
    std::error_code ec;
    std::filesystem::remove_all(data_, ec);
    std::filesystem::remove(data_ + ".log", ec);
  }

  // Returns only once the service has printed its URL and control token. Nothing may be running
  // yet, because pid_ and stdout_ are overwritten. Port 0 lets the system choose a free port, so
  // the address is known only from that output.
  void start() {
    int out[2];
    if (pipe(out) != 0) throw std::runtime_error("pipe");
    pid_ = fork();
    if (pid_ == 0) {
      dup2(out[1], STDOUT_FILENO);
      // Append mode keeps the output from before a restart in the same log.
      FILE* log = std::fopen((data_ + ".log").c_str(), "a");
      if (log) dup2(fileno(log), STDERR_FILENO);
      close(out[0]);
      close(out[1]);
      std::vector<std::string> args = {TESSARON_SERVICE_TEST_EXE, "--port", "0", "--data", data_, "--scrypt-n", "16"};
      args.insert(args.end(), extra_args_.begin(), extra_args_.end());
      std::vector<char*> argv;
      // These pointers refer into args, which must stay unchanged until execv has replaced the
      // process.
      for (auto& a : args) argv.push_back(a.data());
      argv.push_back(nullptr);
      execv(argv[0], argv.data());
      // Reached only when execv fails. _exit skips the exit handlers and buffered output copied
      // from the parent; the pipe then closes and line_after throws in the parent.
      _exit(127);
    }
    // While the parent held this write end, a child that died early would never produce end of
    // file, and line_after would wait forever.
    close(out[1]);
    stdout_ = fdopen(out[0], "r");
    // line_after drops the lines it passes over, so the service has to print its address before
    // its token.
    base_url_ = line_after("listening on ");
    token_ = line_after("test control token ");
  }

  void stop() {
    // Makes a second stop harmless, and keeps kill from ever getting -1, which would signal every
    // process the user may signal.
    if (pid_ <= 0) return;
    kill(pid_, SIGTERM);
    int status = 0;
    // Waits without a time limit and reaps the child, so the old process is gone before restart
    // starts another on the same folder.
    waitpid(pid_, &status, 0);
    pid_ = -1;
    if (stdout_) std::fclose(stdout_);
    stdout_ = nullptr;
  }

  // Data folder, arguments and CA file carry over, but the port and token are read anew, so a
  // copied URL or an open RawClient belongs to the old process.
  void restart() {
    stop();
    start();
  }

  const std::string& url() const { return base_url_; }
  pid_t pid() const { return pid_; }
  // The scheme has a colon too, so the last one counts: a URL ending in ":40123" gives 40123.
  unsigned short port() const { return static_cast<unsigned short>(std::stoi(base_url_.substr(base_url_.rfind(':') + 1))); }
  // A certificate (PEM) to verify the service's TLS certificate against.
  void trust(const std::string& ca_file) { ca_file_ = ca_file; }
  const std::string& data() const { return data_; }
  // What the service wrote on standard error so far.
  std::string log() const {
    FILE* file = std::fopen((data_ + ".log").c_str(), "r");
    std::string out;
    char buffer[4096];
    while (file && !std::feof(file)) out.append(buffer, std::fread(buffer, 1, sizeof buffer, file));
    if (file) std::fclose(file);
    return out;
  }

  Reply call(const Request& request) const {
    Reply reply;
    CURL* curl = curl_easy_init();
    curl_slist* list = nullptr;
    for (const auto& h : request.headers) list = curl_slist_append(list, h.c_str());
    if (!request.bearer.empty()) list = curl_slist_append(list, ("Authorization: Bearer " + request.bearer).c_str());
    // A header with nothing after the colon removes the one libcurl would add itself, so larger
    // bodies go out without waiting for a 100 Continue answer.
    list = curl_slist_append(list, "Expect:");
    const std::string url = base_url_ + request.path;
    curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
    // The star turns proxies off for all hosts, even when the environment sets one.
    curl_easy_setopt(curl, CURLOPT_NOPROXY, "*");
    // The "host!" prefix makes libcurl take the rest as an address or host name, not as an
    // interface name.
    const std::string source = "host!" + request.from;
    if (!request.from.empty()) curl_easy_setopt(curl, CURLOPT_INTERFACE, source.c_str());
    if (!ca_file_.empty()) curl_easy_setopt(curl, CURLOPT_CAINFO, ca_file_.c_str());
    curl_easy_setopt(curl, CURLOPT_CUSTOMREQUEST, request.method.c_str());
    // An empty POST still takes this branch so that it goes out with a body of length zero.
    // CUSTOMREQUEST alone changes only the method word.
    if (!request.body.empty() || request.method == "POST") {
      // libcurl keeps this pointer without copying, so the request must outlive the transfer. The
      // explicit size lets a body contain zero bytes.
      curl_easy_setopt(curl, CURLOPT_POSTFIELDS, request.body.data());
      curl_easy_setopt(curl, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body.size()));
    }
    curl_easy_setopt(curl, CURLOPT_HTTPHEADER, list);
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, &append_bytes);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &reply.body);
    curl_easy_setopt(curl, CURLOPT_HEADERFUNCTION, &append_header);
    curl_easy_setopt(curl, CURLOPT_HEADERDATA, &reply.headers);
    curl_easy_setopt(curl, CURLOPT_TIMEOUT, request.timeout_seconds);
    const CURLcode code = curl_easy_perform(curl);
    if (code != CURLE_OK) reply.error = curl_easy_strerror(code);
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &reply.status);
    curl_slist_free_all(list);
    curl_easy_cleanup(curl);
    return reply;
  }

  Reply get(const std::string& path, const std::string& bearer = "") const { return call({"GET", path, "", {}, bearer}); }
  Reply post_json(const std::string& path, const nlohmann::json& body, const std::string& bearer = "") const {
    return call({"POST", path, body.dump(), {"Content-Type: application/json"}, bearer});
  }
  // Adds the token read at startup. A null body, the default, is sent as empty text, not as the
  // word null.
  Reply control(const std::string& method, const std::string& path, const nlohmann::json& body = nullptr) const {
    return call({method, "/__test/" + path, body.is_null() ? "" : body.dump(),
                 {"Content-Type: application/json", "x-test-token: " + token_}});
  }

  void add_user(const std::string& email, const std::string& password, long long quota = 1 << 30) const {
    // Throwing here stops a test at the real cause instead of at a later failed login.
    const Reply reply = control("POST", "users", {{"email", email}, {"password", password}, {"quotaBytes", quota}});
    if (reply.status != 200) throw std::runtime_error("could not add " + email + ": " + reply.body);
  }

  // {"accessToken","refreshToken","user"}
  nlohmann::json login(const std::string& email, const std::string& password) const {
    // A refused login is not reported here: the caller gets whatever JSON came back, or a
    // discarded value.
    return post_json("/auth/login", {{"email", email}, {"password", password}}).json();
  }

  // A one-part multipart form as the editor's host sends it.
  Reply upload(const std::string& folder, const std::string& name, const std::string& bytes,
               const std::string& bearer) const {
    // The uploaded bytes must not contain this boundary, or the form would end early.
    const std::string boundary = "----tessaron-test-boundary";
    std::string body = "--" + boundary + "\r\nContent-Disposition: form-data; name=\"file\"; filename=\"" + name +
                       "\"\r\nContent-Type: application/vnd.openxmlformats-officedocument.presentationml.presentation"
                       "\r\n\r\n" + bytes + "\r\n--" + boundary + "--\r\n";
    return call({"POST", "/storage/upload?path=" + encode(folder), body,
                 {"Content-Type: multipart/form-data; boundary=" + boundary}, bearer});
  }

 private:
  std::string line_after(const std::string& prefix) {
    char buffer[4096];
    while (stdout_ && std::fgets(buffer, sizeof buffer, stdout_)) {
      std::string line(buffer);
      while (!line.empty() && line.back() == '\n') line.pop_back();
      if (line.rfind(prefix, 0) == 0) return line.substr(prefix.size());
    }
    throw std::runtime_error("the service did not start");
  }

  std::vector<std::string> extra_args_;
  std::string data_;
  pid_t pid_ = -1;
  FILE* stdout_ = nullptr;
  std::string base_url_;
  std::string token_;
  std::string ca_file_;
};

// One plain TCP connection to the service from a chosen loopback address (every 127.x address is
// this machine), for requests no well-behaved client sends. Never blocks past the given times.
class RawClient {
 public:
  // receive_buffer: a small socket buffer, so a client that stops reading holds the server's answer back.
  RawClient(const Service& service, const std::string& from = "127.0.0.1", int receive_buffer = 0) {
    // Non-blocking, so all waiting happens in poll, which takes a time limit.
    fd_ = socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0);
    // Set before connect, because the TCP window scale is agreed during the handshake.
    if (receive_buffer > 0) setsockopt(fd_, SOL_SOCKET, SO_RCVBUF, &receive_buffer, sizeof receive_buffer);
    sockaddr_in local{};
    local.sin_family = AF_INET;
    inet_pton(AF_INET, from.c_str(), &local.sin_addr);
    // The port in local is zero, so only the source address is fixed and the system picks the
    // port.
    bind(fd_, reinterpret_cast<sockaddr*>(&local), sizeof local);
    sockaddr_in remote{};
    remote.sin_family = AF_INET;
    remote.sin_port = htons(service.port());
    inet_pton(AF_INET, "127.0.0.1", &remote.sin_addr);
    connect(fd_, reinterpret_cast<sockaddr*>(&remote), sizeof remote);
    pollfd ready{fd_, POLLOUT, 0};
    // A non-blocking connect returns at once; the socket turns writable when it completes or
    // fails. A failure shows up in the later send or read.
    poll(&ready, 1, 5000);
  }
  ~RawClient() {
    if (fd_ >= 0) close(fd_);
  }
  RawClient(const RawClient&) = delete;
  RawClient& operator=(const RawClient&) = delete;

  // Sends what the server takes within the time; false when not all of it went.
  bool send(const std::string& bytes, std::chrono::milliseconds within = std::chrono::seconds(5)) {
    const auto end = std::chrono::steady_clock::now() + within;
    std::size_t sent = 0;
    while (sent < bytes.size()) {
      // Without MSG_NOSIGNAL, writing to a connection the server has closed would raise SIGPIPE
      // and end the test process.
      const ssize_t n = ::send(fd_, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
      if (n > 0) {
        sent += static_cast<std::size_t>(n);
        continue;
      }
      if (n < 0 && errno != EAGAIN && errno != EWOULDBLOCK) return false;
      const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(end - std::chrono::steady_clock::now());
      if (left.count() <= 0) return false;
      pollfd ready{fd_, POLLOUT, 0};
      poll(&ready, 1, static_cast<int>(left.count()));
    }
    return true;
  }

  // What arrives until the server closes, or `within` has passed, or `enough` bytes came.
  std::string read(std::chrono::milliseconds within, std::size_t enough = 1 << 20) {
    const auto end = std::chrono::steady_clock::now() + within;
    std::string out;
    char buffer[4096];
    // The limit is checked between reads, so the result can exceed `enough` by up to 4095 bytes.
    while (out.size() < enough) {
      const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(end - std::chrono::steady_clock::now());
      if (left.count() <= 0) break;
      pollfd ready{fd_, POLLIN, 0};
      if (poll(&ready, 1, static_cast<int>(left.count())) <= 0) break;
      const ssize_t n = recv(fd_, buffer, sizeof buffer, 0);
      if (n <= 0) break;
      out.append(buffer, static_cast<std::size_t>(n));
    }
    return out;
  }

  // True when the server closed the connection within the time (whatever it sent first is dropped).
  bool closed(std::chrono::milliseconds within) {
    const auto end = std::chrono::steady_clock::now() + within;
    char buffer[4096];
    while (true) {
      const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(end - std::chrono::steady_clock::now());
      if (left.count() <= 0) return false;
      pollfd ready{fd_, POLLIN, 0};
      if (poll(&ready, 1, static_cast<int>(left.count())) <= 0) return false;
      const ssize_t n = recv(fd_, buffer, sizeof buffer, 0);
      // Zero is an orderly close; an error such as a reset counts as closed too. Received data
      // just continues the loop.
      if (n == 0 || (n < 0 && errno != EAGAIN && errno != EWOULDBLOCK)) return true;
    }
  }

  // The status of the first answer that arrives within the time, 0 when none.
  int status(std::chrono::milliseconds within) {
    // "HTTP/1.1 200" is 12 bytes with the digits at positions 9 to 11. Whatever read takes here is
    // gone for later calls.
    const std::string answer = read(within, 12);
    return answer.rfind("HTTP/1.1 ", 0) == 0 && answer.size() >= 12 ? std::stoi(answer.substr(9, 3)) : 0;
  }

 private:
  int fd_ = -1;
};

// One service for a whole test suite, started with the suite's `service_args()`, and a fresh account
// per test, so tests share nothing but the process.
template <typename Suite>
class SharedServiceTest : public ::testing::Test {
 public:
  // A suite replaces this by declaring its own static function of the same name, which
  // Suite::service_args() picks at compile time.
  static std::vector<std::string> service_args() { return {}; }

 protected:
  static void SetUpTestSuite() { service_ = new Service(Suite::service_args()); }
  static void TearDownTestSuite() {
    delete service_;
    service_ = nullptr;
  }
  // A new account, signed in: its access token.
  std::string sign_in(long long quota = 1 << 30) {
    // The counter runs on across the tests of a suite, giving user1, user2 and so on, so no
    // address is used twice on one service.
    const std::string email = "user" + std::to_string(++users_) + "@example.org";
    service_->add_user(email, "pw", quota);
    return service_->login(email, "pw")["accessToken"];
  }
  // Each Suite instantiates its own copy of these statics, so two suites never share a process or
  // a counter.
  static inline Service* service_ = nullptr;
  static inline int users_ = 0;
};

// The peak resident memory of the process in KiB, since it started or since `reset_peak_memory`.
inline long peak_memory_kib(pid_t pid) {
  std::ifstream status("/proc/" + std::to_string(pid) + "/status");
  std::string line;
  while (std::getline(status, line)) {
    // The label is six characters; stol skips the blanks and stops at the unit, so "VmHWM:  5120
    // kB" gives 5120. A process that is gone gives -1.
    if (line.rfind("VmHWM:", 0) == 0) return std::stol(line.substr(6));
  }
  return -1;
}

// The kernel sets the peak back to the current resident size, not to zero, so compare against a
// reading taken just after. The temporary stream is flushed and closed at the end of the
// statement.
inline void reset_peak_memory(pid_t pid) { std::ofstream("/proc/" + std::to_string(pid) + "/clear_refs") << "5"; }

}  // namespace tessaron::service_testing
