/*
 * Turns parsed JSON-RPC messages into replies and forwards tool calls to the editor.
 * handle_rpc_value takes one message or a batch and sends each element it runs through
 * handle_rpc_message, which answers ping, initialize and tools/list on the spot. A known tool
 * becomes a ToolCall, which waits for readiness, registers itself in McpShared, emits an event and
 * waits for deliver_mcp_reply to bring the answer. A timeout or a fired AbandonSignal can end the
 * call earlier. The caller's done callback carries the reply, or none when there is nothing to
 * say.
 */
#include "mcp/mcp_rpc.h"

#include <algorithm>

#include <boost/asio/post.hpp>
#include <boost/asio/steady_timer.hpp>

#include "../../config/app_config.h"
#include "mcp/tools_manifest.h"

namespace tessaron {

using json = nlohmann::json;

namespace {

constexpr const char* kStillStarting = "Tessaron Slides is still starting. Try again in a moment.";
constexpr const char* kNotReady = "Tessaron Slides is not ready.";
constexpr const char* kNoAnswer = "Tessaron Slides did not answer in time (a dialog may be waiting in the window).";

// Returns null when any part of the path is missing or a parent has the wrong type, so callers can
// probe client input such as "/params/name" without catching exceptions. The pointer refers into
// message and is valid only as long as that is.
const json* at_pointer(const json& message, const char* pointer) {
  const json::json_pointer ptr(pointer);
  if (!message.contains(ptr)) return nullptr;
  return &message.at(ptr);
}

// A missing or non-string method becomes an empty text, which the dispatcher then reports as
// method not found.
std::string method_of(const json& message) {
  const auto it = message.find("method");
  return it != message.end() && it->is_string() ? it->get<std::string>() : std::string();
}

// One forwarded tool call, from the readiness wait to its answer. Every step runs on the I/O thread.
class ToolCall : public std::enable_shared_from_this<ToolCall> {
 public:
  ToolCall(std::shared_ptr<McpShared> shared, json id, std::string name, json args, RpcDone done, RpcTimeouts timeouts)
      : shared_(std::move(shared)),
        io_(shared_->io()),
        timer_(io_),
        rpc_id_(std::move(id)),
        name_(std::move(name)),
        args_(std::move(args)),
        done_(std::move(done)),
        timeouts_(timeouts) {}

  // Needs a shared_ptr owner already in place because of shared_from_this. The signal gets only a
  // weak pointer, so it never prolongs the call, and its slot posts to the I/O thread because fire
  // may run elsewhere.
  void start(const std::shared_ptr<AbandonSignal>& abandon) {
    auto self = shared_from_this();
    if (abandon) {
      std::weak_ptr<ToolCall> weak = self;
      abandon->connect([weak] {
        if (auto call = weak.lock()) boost::asio::post(call->io_, [call] { call->finish(std::nullopt, false); });
      });
    }
    boost::asio::post(io_, [self] { self->wait_ready(); });
  }

 private:
  void wait_ready() {
    if (shared_->ready()) return forward();
    timer_.expires_after(timeouts_.ready);
    auto self = shared_from_this();
    // The pending wait owns the call and keeps it alive while it waits for readiness. The stage
    // test covers a timer that expired just before forward cancelled it: its handler may still
    // arrive without an error.
    timer_.async_wait([self](const boost::system::error_code& error) {
      if (!error && self->stage_ == Stage::Ready) self->finish_text(kStillStarting, true);
    });
    std::weak_ptr<ToolCall> weak = self;
    // Readiness and the timeout race here. Both handlers run on the I/O thread and look at the
    // stage, so whichever comes second finds it changed and does nothing.
    shared_->when_ready([weak] {
      if (auto call = weak.lock()) boost::asio::post(call->io_, [call] {
          if (call->stage_ == Stage::Ready) call->forward();
        });
    });
  }

  void forward() {
    stage_ = Stage::Answer;
    timer_.cancel();
    auto app = shared_->app_handle();
    if (!app) return finish_text(kNotReady, true);
    std::weak_ptr<ToolCall> weak = shared_from_this();
    // Registration comes before the emit, so that even a very quick answer finds its entry. The
    // callback holds the call weakly and posts, which brings the answer back to the I/O thread
    // whatever thread delivers it.
    id_ = shared_->register_call([weak, &io = io_](ToolAnswer answer) {
      boost::asio::post(io, [weak, answer = std::move(answer)] {
        if (auto call = weak.lock()) call->finish_text(answer.text, !answer.ok);
      });
    });
    app->emit("mcp-call", json{{"args", std::move(args_)}, {"id", id_}, {"name", name_}});
    timer_.expires_after(timeouts_.answer);
    auto self = shared_from_this();
    // This wait now owns the call. Once finish cancels the timer, its handler gets an error, does
    // nothing and lets go of the call.
    timer_.async_wait([self](const boost::system::error_code& error) {
      if (!error) self->finish_text(kNoAnswer, true);
    });
  }

  void finish_text(const std::string& text, bool is_error) {
    finish(rpc_result(rpc_id_, tool_text_result(text, is_error)), true);
  }

  // The one way out: the pending entry goes, the timer stops, the reply is handed on once.
  void finish(std::optional<json> reply, bool answer) {
    // An answer, a timeout and an abandon can all arrive for the same call; the first one wins and
    // the later ones stop here.
    if (stage_ == Stage::Done) return;
    stage_ = Stage::Done;
    timer_.cancel();
    // Zero means that the call was never registered, as when it times out before readiness.
    if (id_ != 0) shared_->forget_call(id_);
    auto done = std::move(done_);
    done_ = nullptr;
    // An abandoned call drops done without running it. For a batch this also ends the batch,
    // because the elements after this one are started only from that callback.
    if (answer && done) done(std::move(reply));
  }

  enum class Stage { Ready, Answer, Done };
  std::shared_ptr<McpShared> shared_;
  boost::asio::io_context& io_;
  boost::asio::steady_timer timer_;
  json rpc_id_;
  std::string name_;
  json args_;
  RpcDone done_;
  RpcTimeouts timeouts_;
  Stage stage_ = Stage::Ready;
  std::uint64_t id_ = 0;
};

}  // namespace

const std::vector<std::string>& supported_protocol_versions() {
  static const std::vector<std::string> versions = {"2025-06-18", "2025-03-26", "2024-11-05"};
  return versions;
}

json rpc_result(json id, json result) {
  return json{{"jsonrpc", "2.0"}, {"id", std::move(id)}, {"result", std::move(result)}};
}

json rpc_error(json id, std::int64_t code, std::string message) {
  return json{{"jsonrpc", "2.0"}, {"id", std::move(id)}, {"error", json{{"code", code}, {"message", std::move(message)}}}};
}

json tool_text_result(std::string text, bool is_error) {
  // The explicit json::array keeps content a list with one object in it. A failed tool is reported
  // through isError inside a normal result, not as a JSON-RPC error.
  return json{{"content", json::array({json{{"type", "text"}, {"text", std::move(text)}}})}, {"isError", is_error}};
}

json initialize_result(const json& message) {
  std::string version = kLatestProtocolVersion;
  // A supported version is echoed: asking for "2025-03-26" gets "2025-03-26". An unknown, missing
  // or non-string one gets "2025-06-18".
  if (const json* asked = at_pointer(message, "/params/protocolVersion"); asked && asked->is_string()) {
    const auto& supported = supported_protocol_versions();
    const auto text = asked->get<std::string>();
    if (std::find(supported.begin(), supported.end(), text) != supported.end()) version = text;
  }
  const auto& manifest = tools_manifest();
  const auto instructions = manifest.find("instructions");
  return json{{"protocolVersion", version},
              {"capabilities", json{{"tools", json::object()}}},
              {"serverInfo", json{{"name", "tessaron-slides"}, {"title", "Tessaron Slides"}, {"version", std::string(config::kVersion)}}},
              {"instructions", instructions != manifest.end() ? *instructions : json(nullptr)}};
}

json parse_error_reply(json id) { return rpc_error(std::move(id), -32700, "Parse error"); }

std::string json_text(const json& value) { return value.dump(-1, ' ', false, json::error_handler_t::replace); }

void AbandonSignal::connect(std::function<void()> slot) {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    // After the signal has fired, a new slot is not stored but run at once below, so a late
    // connect does not miss the event.
    if (!fired_) {
      slots_.push_back(std::move(slot));
      return;
    }
  }
  slot();
}

void AbandonSignal::fire() {
  std::vector<std::function<void()>> slots;
  {
    std::lock_guard<std::mutex> lock(mutex_);
    if (fired_) return;
    fired_ = true;
    slots.swap(slots_);
  }
  // The slots run outside the lock, so a slot may call connect or fired on this signal without a
  // deadlock.
  for (auto& slot : slots) slot();
}

bool AbandonSignal::fired() {
  std::lock_guard<std::mutex> lock(mutex_);
  return fired_;
}

void handle_rpc_message(const std::shared_ptr<McpShared>& shared, json message, RpcDone done,
                        std::shared_ptr<AbandonSignal> abandon, RpcTimeouts timeouts) {
  // A message without an id is a notification and gets no reply, whatever its method. An id of
  // null counts as present and is answered.
  if (!message.is_object() || !message.contains("id")) return done(std::nullopt);
  json id = message["id"];
  const std::string method = method_of(message);
  if (method == "ping") return done(rpc_result(std::move(id), json::object()));
  if (method == "initialize") return done(rpc_result(std::move(id), initialize_result(message)));
  if (method == "tools/list") {
    const auto& manifest = tools_manifest();
    const auto tools = manifest.find("tools");
    return done(rpc_result(std::move(id), json{{"tools", tools != manifest.end() ? *tools : json(nullptr)}}));
  }
  if (method != "tools/call") return done(rpc_error(std::move(id), -32601, "Method not found: " + method));

  const json* name_value = at_pointer(message, "/params/name");
  std::string name = name_value && name_value->is_string() ? name_value->get<std::string>() : std::string();
  if (!is_known_tool(name)) return done(rpc_error(std::move(id), -32602, "Unknown tool " + name));
  const json* args_value = at_pointer(message, "/params/arguments");
  // Missing arguments become an empty object; present ones are forwarded as they are, whatever
  // their type.
  json args = args_value ? *args_value : json::object();
  auto call = std::make_shared<ToolCall>(shared, std::move(id), std::move(name), std::move(args), std::move(done), timeouts);
  call->start(abandon);
}

namespace {

// Runs the elements one after another; a loop rather than recursion, so a long batch of messages
// that are answered at once does not grow the stack.
struct Batch : std::enable_shared_from_this<Batch> {
  std::shared_ptr<McpShared> shared;
  json items;
  std::size_t next = 0;
  json replies = json::array();
  RpcDone done;
  std::shared_ptr<AbandonSignal> abandon;
  RpcTimeouts timeouts;
  std::mutex mutex;
  // looping says that step is on the stack or running on some thread; waiting says that the
  // current element has no answer yet. Together they decide who starts the next element, and the
  // mutex guards both.
  bool looping = false;
  bool waiting = false;

  void step() {
    std::unique_lock<std::mutex> lock(mutex);
    looping = true;
    while (next < items.size()) {
      json item = std::move(items[next++]);
      waiting = true;
      // The lock must be released here, because an element answered at once runs the callback
      // below on this same thread, and that callback takes the mutex.
      lock.unlock();
      auto self = shared_from_this();
      handle_rpc_message(
          shared, std::move(item),
          [self](std::optional<json> reply) {
            std::unique_lock<std::mutex> inner(self->mutex);
            if (reply) self->replies.push_back(std::move(*reply));
            self->waiting = false;
            // While the loop still runs, it sees waiting cleared and goes on by itself. Only when
            // it has already returned does the callback start it again.
            if (self->looping) return;
            inner.unlock();
            self->step();
          },
          abandon, timeouts);
      lock.lock();
      // Take a ping followed by a tool call: the ping clears waiting before this test and the loop
      // moves on; the tool call leaves it set, so the loop returns and the later answer resumes
      // it.
      if (waiting) {
        looping = false;
        return;
      }
    }
    looping = false;
    auto finish = std::move(done);
    done = nullptr;
    std::optional<json> out;
    // A batch of notifications only, or an empty one, ends with no reply instead of an empty
    // array.
    if (!replies.empty()) out = std::move(replies);
    lock.unlock();
    if (finish) finish(std::move(out));
  }
};

}  // namespace

void handle_rpc_value(const std::shared_ptr<McpShared>& shared, json value, RpcDone done,
                      std::shared_ptr<AbandonSignal> abandon, RpcTimeouts timeouts) {
  if (!value.is_array()) return handle_rpc_message(shared, std::move(value), std::move(done), std::move(abandon), timeouts);
  auto batch = std::make_shared<Batch>();
  batch->shared = shared;
  batch->items = std::move(value);
  batch->done = std::move(done);
  batch->abandon = std::move(abandon);
  batch->timeouts = timeouts;
  batch->step();
}

void deliver_mcp_reply(McpShared& shared, std::uint64_t id, bool ok, std::string text) {
  shared.deliver(id, ToolAnswer{ok, std::move(text)});
}

}  // namespace tessaron
