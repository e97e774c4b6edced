/*
 * Serves the page over a loopback socket: video files with byte ranges, and the commands that
 * carry bytes in or out. A detached thread accepts connections and gives each its own thread,
 * which takes one request through serve and on to media, command, upload part or WebSocket
 * handling. Commands go out through the commands_ sink and come back as a Reply through a
 * resolver, which the connection's thread usually waits for. Connections share the upload
 * transfers and the kept reasons of replies that broke off.
 */
#include "platform/loopback_server.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cerrno>
#include <algorithm>
#include <cstring>
#include <strings.h>
#include <deque>
#include <future>
#include <mutex>
#include <optional>
#include <system_error>
#include <thread>

#include "../../config/app_config.h"
#include "lib/assets.h"
#include "lib/byte_buffer.h"
#include "lib/loopback_acceptor.h"
#include "lib/random_hex.h"
#include "lib/socket_streams.h"
#include "lib/websocket_frames.h"
#include "platform/asset_scheme.h"
#include "platform/http_request_head.h"
#include "platform/ipc_channel.h"
#include "remote/cloud.h"

namespace tessaron::platform {

namespace fs = std::filesystem;

namespace {

// Tested before each further read, so the buffer can pass this limit by what one read brings.
constexpr std::size_t kMaxRequestHead = 16 * 1024;
// A longer range is answered with its first 16 MiB; Content-Range shows where the piece ends, so
// the client can ask for the next one.
constexpr std::uint64_t kMaxRangeBytes = 16 * 1024 * 1024;
constexpr std::string_view kCommandPath = "__ipc/";
// Each connection holds a thread; any local process can connect, so their number is bounded.
constexpr int kMaxConnections = 64;
// How long a caller has from connecting to the end of its request head.
constexpr std::chrono::milliseconds kHeadDeadline{3000};
// How long a body may go without a byte before its transfer fails.
constexpr std::chrono::seconds kBodyStall{10};

// Sends an answer without a body. extra must consist of whole header lines, each ending in "\r\n",
// because the blank line that closes the head follows it directly.
void send_status(int fd, int status, const char* reason, const std::string& extra = {}) {
  const std::string head = "HTTP/1.1 " + std::to_string(status) + " " + reason +
                           "\r\nContent-Length: 0\r\nConnection: close\r\n" + extra + "\r\n";
  send_all(fd, head.data(), head.size());
}

// Anything but .webm and .mov counts as MP4, which suits .mp4 and .m4v; serve_media lets no other
// ending get this far.
const char* video_type(std::string_view name) {
  if (name.ends_with(".webm")) return "video/webm";
  if (name.ends_with(".mov")) return "video/quicktime";
  return "video/mp4";
}

}  // namespace

// The comparison minds case, so "clip.MP4" is not taken for a video.
bool is_video_asset(std::string_view name) {
  return name.ends_with(".mp4") || name.ends_with(".webm") || name.ends_with(".mov") || name.ends_with(".m4v");
}


// The whole name must match. serve_command refuses other names over HTTP, so a new byte command
// has to be listed here before it can be called.
bool is_byte_command(std::string_view name) {
  static constexpr std::string_view kByteCommands[] = {"file_read",  "file_write",     "asset_put",      "asset_read",
                                                       "cloud_upload", "cloud_download", "cloud_thumbnail"};
  for (auto known : kByteCommands)
    if (name == known) return true;
  return false;
}

// The subset that may also run over a WebSocket. The commands that take bytes in are left out,
// since a socket message here carries only JSON arguments.
bool is_byte_result_command(std::string_view name) {
  return name == "file_read" || name == "asset_read" || name == "cloud_download" || name == "cloud_thumbnail";
}

namespace {

// The largest message the page may send on a WebSocket: the arguments of one byte-result command.
constexpr std::size_t kMaxSocketArguments = 64 * 1024;

// Reads the value as a comma-separated list, so "keep-alive, Upgrade" contains "upgrade". The
// value is lowered but token is not, so callers must pass it in lower case. Only the first header
// of that name is looked at.
bool header_has_token(const HttpRequestHead& head, std::string_view name, std::string_view token) {
  std::string value = head.header(name);
  for (char& c : value) c = char(std::tolower(static_cast<unsigned char>(c)));
  std::string_view rest = value;
  while (!rest.empty()) {
    const size_t comma = rest.find(',');
    std::string_view item = rest.substr(0, comma);
    rest = comma == std::string_view::npos ? std::string_view() : rest.substr(comma + 1);
    while (!item.empty() && (item.front() == ' ' || item.front() == '\t')) item.remove_prefix(1);
    while (!item.empty() && (item.back() == ' ' || item.back() == '\t')) item.remove_suffix(1);
    if (item == token) return true;
  }
  return false;
}

bool asks_websocket(const HttpRequestHead& head) {
  return head.method == "GET" && header_has_token(head, "Upgrade", "websocket");
}

// The last message of a byte reply over a WebSocket: success, or the failure body the HTTP road sends.
std::string socket_outcome(Reply reply) {
  // The bytes themselves are not repeated in this message. For other replies the body of
  // response_for is already JSON and is pasted in as it is: a result of 5 becomes
  // {"ok":true,"value":5}. Status 200 marks success reliably, because errors and rejections get
  // 400 to 599.
  if (std::holds_alternative<BytesReply>(reply)) return R"({"ok":true})";
  const SchemeResponse response = response_for(std::move(reply));
  const std::string body(response.body.begin(), response.body.end());
  return response.status == 200 ? R"({"ok":true,"value":)" + body + "}" : R"({"ok":false,"error":)" + body + "}";
}

// Request headers the page's byte commands send; a preflight asking for any other is refused.
constexpr std::string_view kAllowedRequestHeaders[] = {"content-type", "x-path",     "x-ext",  "x-name",  "x-folder",
                                                       "x-stream",     "x-transfer", "x-part", "x-parts", "x-total"};

// Answers why a streamed reply broke off (the stream's X-Stream number in the request's X-Stream).
constexpr std::string_view kStreamFailure = "stream_failure";

// Written as whole header lines because both users join it straight into a response head. no-store
// keeps command results out of the browser's cache.
constexpr const char* kByteReplyHeaders = "Cache-Control: no-store\r\nX-Content-Type-Options: nosniff\r\n";

// The upload reads its body while the page still sends it; the download reaches the page as it comes.
bool streams_body(std::string_view name) { return name == "cloud_upload"; }
bool streams_reply(std::string_view name) { return name == "cloud_download"; }
// The largest body of a command that takes its body in parts.
std::optional<UploadParts::Limit> parts_limit(std::string_view name) {
  // For any other command the X-Transfer and X-Parts headers have no effect, and the body is taken
  // in one request.
  if (name == "cloud_upload") return UploadParts::Limit{kCloudUploadLimit, cloud_upload_too_large()};
  return std::nullopt;
}

// An absent header and a malformed number both give nothing, so callers refuse the two alike.
std::optional<std::uint64_t> number_header(const HttpRequestHead& head, std::string_view name) {
  return head.has_header(name) ? parse_content_length(head.header(name)) : std::nullopt;
}

// Checks a preflight's list after removing blanks and lowering case, so "X-Path, x-ext" passes.
// Empty items are skipped, which means an absent or empty list passes as well.
bool allowed_request_headers(std::string_view list) {
  while (!list.empty()) {
    const size_t comma = list.find(',');
    std::string name(list.substr(0, comma));
    list = comma == std::string_view::npos ? std::string_view() : list.substr(comma + 1);
    std::erase_if(name, [](char c) { return c == ' ' || c == '\t'; });
    for (char& c : name) c = char(std::tolower(static_cast<unsigned char>(c)));
    if (name.empty()) continue;
    if (std::find(std::begin(kAllowedRequestHeaders), std::end(kAllowedRequestHeaders), name) == std::end(kAllowedRequestHeaders))
      return false;
  }
  return true;
}

// The page's origin differs from this server's, so without the first header the browser would keep
// the answer from the page's script. Vary tells caches that the answer depends on the caller's
// origin.
std::string cors_headers() { return "Access-Control-Allow-Origin: " + std::string(config::kPageOrigin) + "\r\nVary: Origin\r\n"; }

void send_response(int fd, SchemeResponse response) {
  std::string head = "HTTP/1.1 " + std::to_string(response.status) + " " + reason_phrase(response.status) +
                     "\r\nContent-Type: " + response.content_type + "\r\nContent-Length: " + std::to_string(response.body.size()) +
                     "\r\n" + cors_headers() + kByteReplyHeaders + "Connection: close\r\n\r\n";
  // Small answers go out in one segment; large ones straight from the result's buffer.
  if (response.body.size() <= 64 * 1024) {
    head.append(response.body.begin(), response.body.end());
    send_all(fd, head.data(), head.size());
    return;
  }
  if (send_all(fd, head.data(), head.size()))
    send_all(fd, reinterpret_cast<const char*>(response.body.data()), response.body.size());
}

// Reads and drops what the client still sends, so closing does not reset the answer away.
void discard_input(int fd, std::uint64_t remaining) {
  if (remaining == 0) return;
  // At most 1 MiB is set aside however much is left; the buffer is refilled until the count runs
  // out.
  std::vector<char> sink(std::size_t(std::min<std::uint64_t>(remaining, 1024 * 1024)));
  while (remaining > 0) {
    const ssize_t n = recv(fd, sink.data(), std::size_t(std::min<std::uint64_t>(sink.size(), remaining)), 0);
    if (n < 0 && errno == EINTR) continue;
    // A closed connection gives 0 and the socket's receive timeout gives an error. Either ends the
    // draining, so a silent client cannot hold the thread here for good.
    if (n <= 0) return;
    remaining -= std::uint64_t(n);
  }
}

}  // namespace

// Keeps why a streamed reply broke off, under its stream number, until the page asks on another
// connection. The mutex guards failures; last_number is atomic and needs no lock.
struct LoopbackServer::BrokenReplies {
  std::atomic<std::uint64_t> last_number{0};
  std::mutex mutex;
  std::deque<std::pair<std::uint64_t, Reply>> failures;

  void keep(std::uint64_t number, Reply reply) {
    std::lock_guard<std::mutex> lock(mutex);
    failures.emplace_back(number, std::move(reply));
    // Only a page that just saw a reply break off asks; a few are plenty.
    while (failures.size() > 16) failures.pop_front();
  }
  // Removes what it returns, so a reason is handed out once. Numbers are compared as text: "07"
  // does not find 7, and a header that is no number simply finds nothing.
  std::optional<Reply> take(std::string_view number) {
    std::lock_guard<std::mutex> lock(mutex);
    for (auto at = failures.begin(); at != failures.end(); ++at) {
      if (std::to_string(at->first) != number) continue;
      Reply reply = std::move(at->second);
      failures.erase(at);
      return reply;
    }
    return std::nullopt;
  }
};

// Returns null when the listener, its port or the token cannot be had. Until the server object
// exists nothing else owns the descriptor, so each failure after opening closes it here.
std::unique_ptr<LoopbackServer> LoopbackServer::start(fs::path assets_dir, CallSink commands) {
  const int fd = open_loopback_listener(0, false, false);
  if (fd < 0) return nullptr;
  sockaddr_in addr{};
  socklen_t len = sizeof addr;
  if (getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len) != 0) {
    close(fd);
    return nullptr;
  }
  auto token = random_hex(16);
  if (!token) {
    close(fd);
    return nullptr;
  }
  std::unique_ptr<LoopbackServer> server(new LoopbackServer);
  server->token_ = std::move(*token);
  server->listener_ = fd;
  // The port is read back from the bound socket, where it stands in network byte order; origin()
  // needs it in the host's.
  server->port_ = ntohs(addr.sin_port);
  server->assets_dir_ = std::move(assets_dir);
  server->commands_ = std::move(commands);
  server->broken_ = std::make_shared<BrokenReplies>();
  server->parts_ = std::make_shared<UploadParts>(kBodyStall);
  // The detached thread works through a plain pointer, so the caller must keep the returned server
  // until the process ends. The fields above are set before the thread starts, because the
  // connection threads read them without a lock.
  const LoopbackServer* self = server.get();
  std::thread([self, fd] { self->accept_loop(fd); }).detach();
  return server;
}

void LoopbackServer::accept_loop(int fd) const {
  // Shared ownership lets connection threads still running give back their slot after this loop
  // has returned on a broken listener.
  auto open_connections = std::make_shared<std::atomic<int>>(0);
  DescriptorReserve reserve;
  for (;;) {
    // Only the page's own web process, of this user, is served; another user's connection is
    // closed before it takes a slot.
    const auto step = accept_own_user(fd, reserve, 0);
    if (step.kind == AcceptStep::Kind::Broken) return;
    if (step.kind == AcceptStep::Kind::BackOff) std::this_thread::sleep_for(kAcceptBackOff);
    if (step.kind != AcceptStep::Kind::Served) continue;
    const int client = step.fd;
    // fetch_add returns the count before this caller: the 64th connection sees 63 and is served,
    // while the 65th sees 64, gives its slot back and gets a 503.
    if (open_connections->fetch_add(1) >= kMaxConnections) {
      open_connections->fetch_sub(1);
      send_status(client, 503, "Service Unavailable");
      close(client);
      continue;
    }
    try {
      // The descriptor is closed here, once serve returns, and before the slot is freed. The
      // handlers can therefore return early on any path without closing the client themselves.
      std::thread([this, client, open_connections] {
        serve(client);
        close(client);
        open_connections->fetch_sub(1);
      }).detach();
    } catch (const std::system_error&) {
      // Out of threads: drop this connection instead of ending the process.
      open_connections->fetch_sub(1);
      close(client);
    }
  }
}

// The server lives as long as the process; its threads are never joined.
LoopbackServer::~LoopbackServer() = default;

std::string LoopbackServer::origin() const { return "http://127.0.0.1:" + std::to_string(port_); }
// The token is the first path segment, exactly the prefix that serve demands, so addresses for the
// page must be built from here or from command_base.
std::string LoopbackServer::media_base() const { return origin() + "/" + token_ + "/"; }
std::string LoopbackServer::command_base() const { return media_base() + std::string(kCommandPath); }

// Takes one request from first byte to answer. Returning without sending anything is a valid
// outcome: the connection's thread then simply closes the socket.
void LoopbackServer::serve(int client) const {
  // The head must arrive whole within a short, absolute time from accept: a caller that trickles
  // bytes cannot hold a connection slot for longer than that.
  const auto deadline = std::chrono::steady_clock::now() + kHeadDeadline;
  // A client that stops reading makes a blocked send fail after ten seconds instead of holding the
  // thread.
  timeval timeout{10, 0};
  setsockopt(client, SOL_SOCKET, SO_SNDTIMEO, &timeout, sizeof timeout);
  const std::string prefix = "/" + token_ + "/";
  std::string buffer;
  size_t head_end = std::string::npos;
  bool ours = false;
  while ((head_end = buffer.find("\r\n\r\n")) == std::string::npos) {
    if (buffer.size() > kMaxRequestHead) return send_status(client, 431, "Request Header Fields Too Large");
    // The remaining time is worked out anew for each read, so 1.2 seconds already spent leave 1800
    // ms. When it runs out the connection ends without an answer.
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
    if (left.count() <= 0 || !receive_some(client, buffer, int(left.count()))) return;
    if (!ours) {
      // A wrong request line or token ends the connection as soon as it shows, without an answer.
      const auto start = classify_request_start(buffer, prefix);
      if (start == RequestStart::Wrong) return;
      ours = start == RequestStart::Ours;
    }
  }
  if (!ours && classify_request_start(buffer, prefix) != RequestStart::Ours) return;
  // From here the limit is on each wait and no longer on the whole: a large body may take minutes
  // as long as bytes keep coming.
  timeout = timeval{kBodyStall.count(), 0};
  setsockopt(client, SOL_SOCKET, SO_RCVTIMEO, &timeout, sizeof timeout);
  const auto head = parse_request_head(std::string_view(buffer).substr(0, head_end));
  if (!head) return send_status(client, 400, "Bad Request");
  // The start was classified as Ours, so the target is at least as long as the prefix and the cut
  // stays in range. rest points into head, which outlives the calls below.
  const std::string_view rest = std::string_view(head->target).substr(prefix.size());
  if (rest.empty()) return send_status(client, 404, "Not Found");
  // The 4 skips the "\r\n\r\n" after the head. What follows is body that came in with it; a later
  // recv will not deliver it again, so it is handed on.
  if (rest.starts_with(kCommandPath))
    return serve_command(client, *head, rest.substr(kCommandPath.size()), buffer.substr(head_end + 4));
  serve_media(client, *head, rest);
}

// Runs one byte command, or passes the request on to the WebSocket or upload-part handling. The
// checks are ordered from origin through method to body length, so the command sees nothing until
// all of them have passed.
void LoopbackServer::serve_command(int client, const HttpRequestHead& head, std::string_view encoded_name,
                                   std::string buffered) const {
  // Browsers always send Origin on cross-origin requests; only the page's own may call.
  if (head.header("Origin") != config::kPageOrigin) return send_status(client, 403, "Forbidden");
  bool decoded = false;
  const std::string name = percent_decode(encoded_name, decoded);
  // A name that does not decode leaves both flags false and ends in the "not found" answer, which
  // then quotes the encoded text.
  const bool carried = decoded && is_byte_command(name);
  const bool failure_lookup = decoded && name == kStreamFailure;
  // This must precede the method check, since a WebSocket handshake is a GET and would be turned
  // away with 405. An undecodable name is passed as empty and refused there with 404.
  if (asks_websocket(head)) return serve_socket(client, head, decoded ? name : std::string(), std::move(buffered));
  if (head.method == "OPTIONS") {
    // The browser asks this before sending a POST with the page's own headers. Refusing it keeps
    // the real request from being sent.
    if (!(carried || failure_lookup) || head.header("Access-Control-Request-Method") != "POST" ||
        !allowed_request_headers(head.header("Access-Control-Request-Headers")))
      return send_status(client, 403, "Forbidden");
    std::string allowed;
    for (auto h : kAllowedRequestHeaders) allowed += (allowed.empty() ? "" : ", ") + std::string(h);
    return send_status(client, 204, "No Content",
                       cors_headers() + "Access-Control-Allow-Methods: POST\r\nAccess-Control-Allow-Headers: " + allowed +
                           "\r\nAccess-Control-Max-Age: 600\r\n");
  }
  if (head.method != "POST") return send_status(client, 405, "Method Not Allowed", cors_headers() + "Allow: POST\r\n");
  if (failure_lookup) {
    // The page returns the number it read from the broken reply's own X-Stream header.
    auto failure = broken_->take(head.header("X-Stream"));
    return send_response(client, response_for(failure ? std::move(*failure) : RejectReply{"No such reply"}));
  }
  if (!carried)
    return send_response(client, response_for(RejectReply{"Command " + (decoded ? name : std::string(encoded_name)) + " not found"}));
  // Chunked bodies are not decoded here; the body's end is known from Content-Length alone.
  if (head.has_header("Transfer-Encoding")) return send_status(client, 411, "Length Required", cors_headers());
  std::uint64_t length = 0;
  // header() would show only the first of several lengths, so they are counted. With none the
  // length stays 0 and the command gets an empty body.
  const auto lengths = std::count_if(head.headers.begin(), head.headers.end(),
                                     [](const auto& h) { return strcasecmp(h.first.c_str(), "Content-Length") == 0; });
  if (lengths > 1) return send_status(client, 400, "Bad Request", cors_headers());
  if (lengths == 1) {
    const auto parsed = parse_content_length(head.header("Content-Length"));
    if (!parsed) return send_status(client, 400, "Bad Request", cors_headers());
    length = *parsed;
  }

  // One byte past the largest accepted body is enough for the command to refuse it as too large.
  const std::size_t wanted = std::size_t(std::min<std::uint64_t>(length, kMaxBodyBytes));
  const bool raw = is_raw_content_type(head.header("Content-Type"));
  if (raw && parts_limit(name)) {
    // This test comes first because a part carries X-Parts as well; the other way round, each part
    // would open a new transfer.
    if (head.has_header("X-Transfer")) return serve_part(client, head, length, buffered);
    if (head.has_header("X-Parts")) return open_transfer(client, head, name, length, buffered);
  }

  auto call = std::make_shared<CommandCall>();
  call->name = name;
  call->headers = head.headers;
  // A promise accepts one value and throws on a second, so given lets the first answer through and
  // drops later ones, whichever thread they come from.
  struct Answer {
    std::promise<Reply> reply;
    std::atomic<bool> given{false};
  };
  auto answer = std::make_shared<Answer>();
  std::shared_ptr<IncomingBody> incoming;
  // Only a raw body can be streamed in; a JSON one is collected whole below, as it must be parsed
  // before the command runs.
  if (raw && streams_body(name)) incoming = call->incoming = std::make_shared<IncomingBody>(wanted);
  call->resolve = [answer, incoming](Reply reply) {
    // What the page still sends after the answer is read and dropped, not kept.
    if (incoming) incoming->release();
    if (!answer->given.exchange(true)) answer->reply.set_value(std::move(reply));
  };
  // The future has to be taken before answer is reset, because after that only the resolver keeps
  // the promise alive.
  auto result = answer->reply.get_future();
  answer.reset();  // a call dropped unanswered then breaks the promise instead of hanging this thread
  std::shared_ptr<SocketReplyStream> stream;
  // Each command that gets this far takes a number, streamed or not, starting at 1, so numbers
  // seen by the page may have gaps.
  const std::uint64_t stream_id = broken_->last_number.fetch_add(1) + 1;
  if (streams_reply(name)) {
    // X-Stream is not among the headers a browser shows to a script of another origin by default,
    // so it has to be exposed by name.
    stream = std::make_shared<SocketReplyStream>(client, cors_headers() + kByteReplyHeaders + "Access-Control-Expose-Headers: X-Stream\r\nX-Stream: " +
                                                             std::to_string(stream_id) + "\r\n");
    call->reply_stream = stream;
  }

  std::uint64_t consumed = 0;
  if (incoming) {
    // The command starts at once and reads the body while it arrives.
    commands_(call);
    // Giving up this thread's share lets the promise break if the call is dropped unanswered;
    // otherwise result.get() below could wait forever.
    call.reset();
    const auto taken = fill_body_from_socket(client, *incoming, buffered, length);
    if (!taken) return;
    consumed = std::min<std::uint64_t>(buffered.size(), wanted) + *taken;
  } else {
    Bytes body = zeroed_bytes(wanted);
    // More bytes may have come with the head than the declared length, so the copy is cut to the
    // size of body.
    std::size_t used = std::min(buffered.size(), wanted);
    std::memcpy(body.data(), buffered.data(), used);
    while (used < wanted) {
      const ssize_t n = recv(client, body.data() + used, wanted - used, 0);
      if (n < 0 && errno == EINTR) continue;
      // The client closed or stalled past the receive timeout. The command has not been started
      // yet, so nothing needs undoing and no answer is sent.
      if (n <= 0) return;
      used += std::size_t(n);
    }
    consumed = std::max<std::uint64_t>(buffered.size(), wanted);
    if (auto refused = decode_call_body(*call, raw, std::move(body)))
      call->resolve(RejectReply{std::move(*refused)});
    else
      commands_(call);
    call.reset();  // the dispatcher holds the call (and its bytes) only as long as it needs them
  }
  // Taking the smaller value keeps the unsigned subtraction from wrapping. With a declared
  // 600,000,000 bytes and 524,288,001 consumed, 75,711,999 are left to drain after the answer.
  const std::uint64_t unread = length - std::min(length, consumed);

  std::optional<Reply> reply;
  try {
    // Blocks until the command answers. If every holder drops the call first, the broken promise
    // throws and reply stays empty, which is reported below.
    reply = result.get();
  } catch (const std::future_error&) {
  }
  // Once the stream has begun, its status line is out and no second response can follow on this
  // connection. If it also ended, the page has everything.
  if (stream && stream->started()) {
    if (stream->ended()) return;
    // The reply broke off after it began: the page's fetch fails, and the page asks for the reason.
    const bool failed = reply && (std::holds_alternative<ErrorReply>(*reply) || std::holds_alternative<RejectReply>(*reply));
    // The reason is stored before the abort, because the page may ask for it as soon as it sees
    // the break.
    broken_->keep(stream_id, failed ? std::move(*reply) : Reply(RejectReply{"The command's reply broke off"}));
    stream->abort();
    return;
  }
  send_response(client, reply ? response_for(std::move(*reply)) : text_response(500, "the command ended without an answer"));
  discard_input(client, unread);
}

// Runs a byte-result command whose arguments arrive as a socket message. The caller has already
// checked Origin, and refusals here are plain HTTP because the protocol has not been switched yet.
void LoopbackServer::serve_socket(int client, const HttpRequestHead& head, const std::string& name, std::string buffered) const {
  if (!is_byte_result_command(name)) return send_status(client, 404, "Not Found");
  const auto accept = websocket::accept_key(head.header("Sec-WebSocket-Key"));
  // The version header in the refusal tells the client which WebSocket version it should have
  // asked for.
  if (!accept || head.header("Sec-WebSocket-Version") != "13" || !header_has_token(head, "Connection", "upgrade"))
    return send_status(client, 400, "Bad Request", "Sec-WebSocket-Version: 13\r\n");
  const std::string switching = "HTTP/1.1 101 Switching Protocols\r\nUpgrade: websocket\r\nConnection: Upgrade\r\nSec-WebSocket-Accept: " +
                                *accept + "\r\n\r\n";
  if (!send_all(client, switching.data(), switching.size())) return;
  SocketCommand command;
  command.max_message = kMaxSocketArguments;
  command.page_wait = kBodyStall;
  command.outcome = socket_outcome;
  // head and name are held by reference and belong to the caller, so run must not be called after
  // serve_reply_socket has returned.
  command.run = [this, &head, &name](std::string arguments, Resolver resolve, std::shared_ptr<WebSocketReplyStream> stream) {
    auto call = std::make_shared<CommandCall>();
    call->name = name;
    call->headers = head.headers;
    call->resolve = std::move(resolve);
    // Only a command that streams its reply gets the stream; the others return their bytes through
    // resolve alone.
    if (streams_reply(name)) call->reply_stream = std::move(stream);
    if (auto refused = decode_call_body(*call, false, Bytes(arguments.begin(), arguments.end())))
      call->resolve(RejectReply{std::move(*refused)});
    else
      commands_(std::move(call));
  };
  serve_reply_socket(client, std::move(buffered), command);
}

// Starts an upload whose body comes later in separate requests. The command runs at once on a
// shared body, and the page gets a transfer id to send with each part.
void LoopbackServer::open_transfer(int client, const HttpRequestHead& head, const std::string& name, std::uint64_t length,
                                   std::string_view buffered) const {
  // This request's own body is not used. Bytes that came with the head are subtracted first: of
  // 100 declared with 30 buffered, 70 are read and dropped.
  discard_input(client, length - std::min<std::uint64_t>(length, buffered.size()));
  const auto total = number_header(head, "X-Total");
  const auto count = number_header(head, "X-Parts");
  if (!total || !count)
    return send_response(client, response_for(ErrorReply{command_error("VALIDATION_ERROR", "Invalid upload parts", 400)}));
  // An excessive count is cut to one above the maximum, so it stays recognizable as too large. The
  // limit can be dereferenced because serve_command comes here only for commands that have one.
  auto opened = parts_->open(*total, std::size_t(std::min<std::uint64_t>(*count, kMaxUploadParts + 1)), *parts_limit(name));
  if (!opened) return send_response(client, response_for(ErrorReply{std::move(opened).error()}));
  auto call = std::make_shared<CommandCall>();
  call->name = name;
  call->headers = head.headers;
  call->incoming = opened.value().body;
  call->resolve = parts_->resolver(opened.value().id);
  commands_(std::move(call));
  // A command that refused at once (its options, say) answers here, before any part is sent.
  const auto& answer = opened.value().answer;
  // Waiting zero seconds only polls: a command still at work does not hold up the reply with the
  // transfer id.
  if (answer.wait_for(std::chrono::seconds(0)) == std::future_status::ready) return send_response(client, response_for(answer.get()));
  send_response(client, response_for(JsonReply{nlohmann::json{{"transfer", opened.value().id}}}));
}

void LoopbackServer::serve_part(int client, const HttpRequestHead& head, std::uint64_t length, std::string_view buffered) const {
  const std::uint64_t unread = length - std::min<std::uint64_t>(length, buffered.size());
  const auto index = number_header(head, "X-Part");
  const auto count = number_header(head, "X-Parts");
  const auto total = number_header(head, "X-Total");
  // Begins as the refusal, so a missing or malformed number takes the same error path as a claim
  // that is turned down.
  Result<ClaimedPart> part = command_error("VALIDATION_ERROR", "Invalid upload part", 400);
  if (index && count && total)
    part = parts_->claim(PartTag{head.header("X-Transfer"), std::size_t(std::min<std::uint64_t>(*index, kMaxUploadParts)),
                                 std::size_t(std::min<std::uint64_t>(*count, kMaxUploadParts + 1)), *total},
                         length);
  if (!part) {
    send_response(client, response_for(ErrorReply{std::move(part).error()}));
    return discard_input(client, unread);
  }
  // The claimed offset, not the order of arrival, decides where this part's bytes land in the
  // shared body.
  const auto taken = fill_body_from_socket(client, *part.value().body, buffered, length, part.value().offset);
  if (!taken) return;
  // Only a part that finds the body settled waits for the command's answer; the others free their
  // connection at once (the page's connections to one host are few, and a part may wait for one).
  if (!part.value().body->settled()) return send_status(client, 202, "Accepted", cors_headers());
  // Here get() may block until the command has finished with the whole upload.
  send_response(client, response_for(part.value().answer.get()));
  discard_input(client, length - std::min<std::uint64_t>(length, buffered.size() + *taken));
}

// HEAD takes the same path as GET and stops after the headers, so both report the same type,
// length and range.
void LoopbackServer::serve_media(int client, const HttpRequestHead& head, std::string_view name) const {
  const bool is_head = head.method == "HEAD";
  if (head.method != "GET" && !is_head) return send_status(client, 405, "Method Not Allowed");
  // The name comes from the request, so it must pass these checks before it is joined to the
  // assets folder.
  if (!is_asset_name(name) || !is_video_asset(name)) return send_status(client, 404, "Not Found");

  // O_NOFOLLOW refuses a symbolic link as the last component. fstat then examines the opened
  // descriptor instead of the path, so the file checked is the file read.
  const int fd = open((assets_dir_ / std::string(name)).c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
  struct stat st{};
  if (fd < 0 || fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    if (fd >= 0) close(fd);
    return send_status(client, 404, "Not Found");
  }
  const std::uint64_t size = std::uint64_t(st.st_size);
  bool unsatisfiable = false;
  const auto range = parse_range(head.header("Range"), size, unsatisfiable);
  if (unsatisfiable) {
    close(fd);
    return send_status(client, 416, "Range Not Satisfiable", "Content-Range: bytes */" + std::to_string(size) + "\r\n");
  }
  std::uint64_t first = 0, count = size;
  std::string reply;
  if (range) {
    first = range->first;
    // Both ends of a range count, hence the + 1: 0 to 99 is 100 bytes. A range of 0 to 49,999,999
    // is cut to 16,777,216 bytes and announced as 0-16777215. Without a range the whole file is
    // sent, uncapped.
    count = std::min(range->last - range->first + 1, kMaxRangeBytes);
    reply = "HTTP/1.1 206 Partial Content\r\nContent-Range: bytes " + std::to_string(first) + "-" +
            std::to_string(first + count - 1) + "/" + std::to_string(size) + "\r\n";
  } else {
    reply = "HTTP/1.1 200 OK\r\n";
  }
  reply += std::string("Content-Type: ") + video_type(name) + "\r\nContent-Length: " + std::to_string(count) +
           "\r\nAccept-Ranges: bytes\r\nX-Content-Type-Options: nosniff\r\nCache-Control: no-cache\r\nConnection: close\r\n\r\n";
  if (!send_all(client, reply.data(), reply.size()) || is_head) {
    close(fd);
    return;
  }
  std::vector<char> chunk(1024 * 1024);
  std::uint64_t sent = 0;
  while (sent < count) {
    // The offset is given explicitly, so an interrupted read can be repeated without losing its
    // place.
    const ssize_t n = pread(fd, chunk.data(), std::size_t(std::min<std::uint64_t>(chunk.size(), count - sent)), off_t(first + sent));
    if (n < 0 && errno == EINTR) continue;
    // The headers have already promised count bytes, so a failed or short file can no longer be
    // reported as an error. Stopping early closes the connection, and the client sees fewer bytes
    // than Content-Length.
    if (n <= 0 || !send_all(client, chunk.data(), std::size_t(n))) break;
    sent += std::uint64_t(n);
  }
  close(fd);
}

}  // namespace tessaron::platform
