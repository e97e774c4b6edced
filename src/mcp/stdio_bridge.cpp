/*
 * Speaks JSON-RPC over standard input and output, one message per line, and passes tool calls on
 * to the running editor over loopback HTTP. run_stdio_bridge cuts the input into lines,
 * bridge_handle_line parses one and joins batch replies, and bridge_handle_message answers ping,
 * initialize and tools/list itself. Only tools/call reaches forward_tool_call, which starts the
 * editor when none of this user's is listening and then retries. Messages are handled on one
 * thread, so replies come in input order and a slow tool call holds up the lines after it.
 * BridgeContext carries the launch state from one call to the next.
 */
#include "mcp/stdio_bridge.h"

#include <curl/curl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>


#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <algorithm>
#include <iostream>
#include <thread>
#include <variant>
#include <vector>

#include <boost/beast/http/status.hpp>

#include "lib/bounded_json.h"
#include "lib/detached_process.h"
#include "lib/host.h"
#include "lib/curl_sockets.h"
#include "lib/loopback_peer.h"
#include "mcp/mcp_config.h"
#include "mcp/mcp_rpc.h"
#include "mcp/tools_manifest.h"
#include "remote/http_client.h"
#include "text/utf8.h"

extern char** environ;

namespace tessaron {

using json = nlohmann::json;

namespace {

constexpr const char* kConnectionOff =
    "AI app connection is off. In Tessaron Slides open File > Connect AI apps and turn it on.";
// Longer than the endpoint's own bound (20 s for readiness, 90 s for the answer).
constexpr long kForwardTimeoutMs = 130000;
constexpr std::size_t kMaxLine = 16 * 1024 * 1024;

// The editor's answers are tool results: far below this unless something else answers.
constexpr std::size_t kMaxAnswer = 64 * 1024 * 1024;

struct Failure {
  enum class Kind {
    Answered,        // the running editor refused or failed: its answer, never a reason to start another
    NothingListens,  // the editor is started
    NotOurs,         // another user's program holds the port: nothing was sent, the editor is started
  };
  std::string text;
  // The default matters: a failure built from text alone, such as an HTTP error or an answer that
  // is not JSON, never starts an editor.
  Kind kind = Kind::Answered;
  bool starts_editor() const { return kind != Kind::Answered; }
};

struct Answer {
  std::string bytes;
  bool too_large = false;
};

// Called by curl for each piece of the answer; returning less than was offered makes curl abort
// the transfer. A piece that brings the total to exactly 64 MiB is kept, one byte more sets
// too_large.
std::size_t collect(char* data, std::size_t size, std::size_t count, void* out) {
  auto& answer = *static_cast<Answer*>(out);
  if (answer.bytes.size() + size * count > kMaxAnswer) {
    answer.too_large = true;
    return 0;
  }
  answer.bytes.append(data, size * count);
  return size * count;
}

std::variant<json, Failure> forward_to_app(std::uint16_t port, const std::string& token, const json& message,
                                           uid_t editor_owner) {
  CURL* curl = curl_easy_init();
  if (!curl) return Failure{"the HTTP client could not be created"};
  const std::string url = "http://127.0.0.1:" + std::to_string(port) + "/mcp";
  const std::string body = json_text(message);
  const std::string auth = "Authorization: Bearer " + token;
  curl_slist* headers = nullptr;
  headers = curl_slist_append(headers, auth.c_str());
  headers = curl_slist_append(headers, "Accept: application/json, text/event-stream");
  headers = curl_slist_append(headers, "Content-Type: application/json");
  Answer received;
  LoopbackPeerGuard peer{editor_owner, std::nullopt, nullptr};
  char error_text[CURL_ERROR_SIZE] = {0};
  curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
  open_sockets_close_on_exec(curl);
  // The key goes only to the editor of this user, never to whoever else listens on the port.
  guard_loopback_peer(curl, url, peer);
  curl_easy_setopt(curl, CURLOPT_HTTPHEADER, headers);
  // curl keeps this pointer and does not copy the body, so body has to outlive curl_easy_perform;
  // the same holds for the header list and error_text.
  curl_easy_setopt(curl, CURLOPT_POSTFIELDS, body.data());
  curl_easy_setopt(curl, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(body.size()));
  curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, &collect);
  curl_easy_setopt(curl, CURLOPT_WRITEDATA, &received);
  curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, error_text);
  curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, 5000L);
  curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, kForwardTimeoutMs);
  curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
  const CURLcode code = curl_easy_perform(curl);
  long status = 0;
  long os_errno = 0;
  curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status);
  curl_easy_getinfo(curl, CURLINFO_OS_ERRNO, &os_errno);
  curl_slist_free_all(headers);
  curl_easy_cleanup(curl);
  // The refusal and the size limit are tested before code, so that these reasons win over the
  // general curl error of a transfer cut short.
  if (peer.refusal) return Failure{*peer.refusal + "; the connection key was not sent", Failure::Kind::NotOurs};
  if (received.too_large) return Failure{"the answer was larger than " + std::to_string(kMaxAnswer >> 20) + " MiB"};
  if (code != CURLE_OK) {
    std::string text = error_text[0] ? error_text : curl_easy_strerror(code);
    // Only a refused connection counts as no listener. After a timeout the editor may already be
    // running the call, so that counts as Answered and the call is not sent twice.
    const bool nothing_listens = code == CURLE_COULDNT_CONNECT && os_errno == ECONNREFUSED;
    return Failure{std::move(text), nothing_listens ? Failure::Kind::NothingListens : Failure::Kind::Answered};
  }
  if (status < 200 || status > 299) {
    const auto reason = boost::beast::http::obsolete_reason(static_cast<boost::beast::http::status>(status));
    return Failure{"HTTP " + std::to_string(status) + " " + std::string(reason.data(), reason.size())};
  }
  auto answer = parse_bounded_json(received.bytes);
  if (!answer.value) return Failure{"the answer was not JSON"};
  return std::move(*answer.value);
}

bool has_display() {
  const char* x = std::getenv("DISPLAY");
  const char* wayland = std::getenv("WAYLAND_DISPLAY");
  return (x && *x) || (wayland && *wayland);
}

// The editor in window mode: own session, no terminal, standard handles on /dev/null, no shell.
void launch_app(BridgeContext& context) {
  const auto exe = own_executable_path();
  if (!exe) {
    std::cerr << "Tessaron Slides could not be started: the program's own path is unknown" << std::endl;
    return;
  }
  auto started = start_detached(*exe, {}, editor_environment(environ));
  if (!started) {
    std::cerr << "Tessaron Slides could not be started: " << started.error() << std::endl;
    return;
  }
  context.child = started.value();
}

// True when the started editor has already ended; says why on standard error.
bool launched_editor_ended(BridgeContext& context) {
  if (context.child <= 0) return false;
  int status = 0;
  // WNOHANG returns 0 while the editor runs, so this is a poll. Once the pid comes back the
  // process is reaped, and child becomes -1 so that a reused pid is not waited for.
  if (::waitpid(context.child, &status, WNOHANG) != context.child) return false;
  context.child = -1;
  std::string why = WIFEXITED(status) ? "it exited with code " + std::to_string(WEXITSTATUS(status))
                                      : "it ended by signal " + std::to_string(WTERMSIG(status));
  if (!has_display()) why += " (no display: neither DISPLAY nor WAYLAND_DISPLAY is set)";
  std::cerr << "Tessaron Slides could not be started: " << why << std::endl;
  return true;
}

json could_not_reach(const json& id, const std::string& failure) {
  return rpc_result(id, tool_text_result("Could not reach Tessaron Slides (" + failure + "). Open the app and try again.", true));
}

// Tries the saved port once, and launches an editor and retries only when that failure allows it.
// With retries 3 and retry_delay_ms 500 it sleeps at most 1.5 s in all, besides the time the
// attempts take. If they run out, the first failure's text is reported.
json forward_tool_call(BridgeContext& context, const json& id, const json& message) {
  auto config = load_mcp_config(context.data_dir);
  if (!config || !config->enabled) return rpc_result(id, tool_text_result(kConnectionOff, true));
  auto first = forward_to_app(config->port, config->token, message, context.editor_owner);
  if (auto* reply = std::get_if<json>(&first)) return std::move(*reply);
  const Failure failure = std::get<Failure>(first);
  if (!failure.starts_editor()) return could_not_reach(id, failure.text);
  if (!context.launched) {
    // Set before the launch and not cleared here, so later tool calls in this context only retry
    // and do not start a second editor.
    context.launched = true;
    launch_app(context);
  }
  for (int attempt = 0; attempt < context.retries; ++attempt) {
    std::this_thread::sleep_for(std::chrono::milliseconds(context.retry_delay_ms));
    // Read again each time because the starting endpoint may fall back to a free port and save it,
    // which makes the earlier port stale.
    config = load_mcp_config(context.data_dir);
    if (!config || !config->enabled) break;
    auto again = forward_to_app(config->port, config->token, message, context.editor_owner);
    if (auto* reply = std::get_if<json>(&again)) return std::move(*reply);
    const Failure& later = std::get<Failure>(again);
    if (!later.starts_editor()) return could_not_reach(id, later.text);
    // Checked after the attempt, so an answer from another running editor still wins over the end
    // of the started one.
    if (launched_editor_ended(context)) break;
  }
  return could_not_reach(id, failure.text);
}

bool json_blank(std::string_view line) {
  for (const char c : line) {
    if (c != ' ' && c != '\t' && c != '\r' && c != '\n') return false;
  }
  return true;
}

// write may take only part of the text, so the loop goes on from where it stopped. False means the
// output is gone; with SIGPIPE ignored, a closed pipe ends up here instead of killing the process.
bool write_line(const std::string& text) {
  std::string out = text + "\n";
  const char* data = out.data();
  std::size_t left = out.size();
  while (left > 0) {
    const ssize_t n = ::write(STDOUT_FILENO, data, left);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    data += n;
    left -= static_cast<std::size_t>(n);
  }
  return true;
}

}  // namespace

// Copies only listed variables, so the editor does not inherit whatever else this process was
// started with. Entries are kept whole: LC_ALL=C passes by its prefix, DISPLAY= passes with its
// empty value, and HOMEPAGE=x fails because names need an exact match.
std::vector<std::string> editor_environment(char** environment) {
  // Exact names, then prefixes: the display and session, who and where the user is, language and
  // input method, the network's proxy and certificate settings, and the editor's own settings.
  static constexpr std::string_view kNames[] = {
      "DISPLAY", "XAUTHORITY", "WAYLAND_DISPLAY", "DBUS_SESSION_BUS_ADDRESS", "HOME", "USER", "LOGNAME", "PATH",
      "TMPDIR", "LANG", "LANGUAGE", "TZ", "GTK_IM_MODULE", "XMODIFIERS", "GDK_SCALE", "GDK_DPI_SCALE",
      "http_proxy", "https_proxy", "no_proxy", "all_proxy", "HTTP_PROXY", "HTTPS_PROXY", "NO_PROXY", "ALL_PROXY",
      "SSL_CERT_FILE", "SSL_CERT_DIR", "APPDATA", "TESSARON_API_URL", "SLIDES_UPDATE_MANIFEST_URL"};
  static constexpr std::string_view kPrefixes[] = {"XDG_", "LC_"};
  std::vector<std::string> kept;
  for (char** entry = environment; entry && *entry; ++entry) {
    const std::string_view text(*entry);
    const auto equals = text.find('=');
    if (equals == std::string_view::npos) continue;
    const std::string_view name = text.substr(0, equals);
    const bool wanted = std::find(std::begin(kNames), std::end(kNames), name) != std::end(kNames) ||
                        std::any_of(std::begin(kPrefixes), std::end(kPrefixes), [&](std::string_view p) { return name.starts_with(p); });
    if (wanted) kept.emplace_back(text);
  }
  return kept;
}

std::optional<json> bridge_handle_message(BridgeContext& context, const json& message) {
  // A message without an id is a notification: it gets no reply and is not forwarded. An id of
  // null counts as present and is answered.
  if (!message.is_object() || !message.contains("id")) return std::nullopt;
  const json& id = message["id"];
  const auto method_it = message.find("method");
  // A missing or non-string method becomes empty text and falls through to the method-not-found
  // error.
  const std::string method = method_it != message.end() && method_it->is_string() ? method_it->get<std::string>() : "";
  if (method == "ping") return rpc_result(id, json::object());
  if (method == "initialize") return rpc_result(id, initialize_result(message));
  if (method == "tools/list") {
    const auto& manifest = tools_manifest();
    const auto tools = manifest.find("tools");
    return rpc_result(id, json{{"tools", tools != manifest.end() ? *tools : json(nullptr)}});
  }
  if (method != "tools/call") return rpc_error(id, -32601, "Method not found: " + method);
  return forward_tool_call(context, id, message);
}

// An empty result means nothing is to be written. Batch items are handled in turn and
// notifications add nothing, so three requests and one notification give an array of three
// replies.
std::optional<std::string> bridge_handle_line(BridgeContext& context, std::string_view line) {
  if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
  if (json_blank(line)) return std::nullopt;
  // Bytes that are not UTF-8 cannot be a JSON text: that line gets a parse error, later lines go on.
  if (!is_valid_utf8(line)) return json_text(parse_error_reply(nullptr));
  auto parsed = parse_bounded_json(line);
  if (!parsed.value) return json_text(parse_error_reply(nullptr));
  const json& value = *parsed.value;
  if (value.is_array()) {
    json replies = json::array();
    for (const auto& item : value) {
      if (auto reply = bridge_handle_message(context, item)) replies.push_back(std::move(*reply));
    }
    if (replies.empty()) return std::nullopt;
    return json_text(replies);
  }
  auto reply = bridge_handle_message(context, value);
  if (!reply) return std::nullopt;
  return json_text(*reply);
}

// Returns 1 when the setup fails, and 0 at end of input, on a read error or when a reply cannot be
// written.
int run_stdio_bridge() {
  const auto data_dir = resolve_data_dir();
  if (!data_dir) {
    std::cerr << "cannot find the Tessaron Slides data folder" << std::endl;
    return 1;
  }
  if (!start_http_library()) {
    std::cerr << "the HTTP client could not be initialised" << std::endl;
    return 1;
  }
  ::signal(SIGPIPE, SIG_IGN);
  BridgeContext context{*data_dir};
  std::string pending;
  bool oversized = false;
  char buffer[65536];
  auto finish_line = [&](std::string_view line) -> bool {
    std::optional<std::string> reply =
        oversized ? std::optional<std::string>(json_text(parse_error_reply(nullptr))) : bridge_handle_line(context, line);
    oversized = false;
    return !reply || write_line(*reply);
  };
  for (;;) {
    const ssize_t n = ::read(STDIN_FILENO, buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    std::string_view chunk(buffer, static_cast<std::size_t>(n));
    // One read may hold several lines or part of one. Reading ab and then c, newline, d leaves ab
    // pending, handles abc, and keeps d for the next read.
    while (!chunk.empty()) {
      const auto newline = chunk.find('\n');
      const std::string_view part = chunk.substr(0, newline);
      // A line past the limit is dropped as it comes in and answered with a parse error.
      if (!oversized) {
        pending.append(part);
        // The newline is not counted, so a line of exactly 16777216 bytes still passes.
        if (pending.size() > kMaxLine) {
          oversized = true;
          std::string().swap(pending);
        }
      }
      if (newline == std::string_view::npos) break;
      chunk.remove_prefix(newline + 1);
      const std::string line = std::exchange(pending, {});
      if (!finish_line(line)) return 0;
    }
  }
  // The last line may end without a newline; it is handled here, and its write result no longer
  // matters.
  if (!pending.empty() || oversized) finish_line(pending);
  return 0;
}

}  // namespace tessaron
