// The transport-neutral shape of one editor call, shared by the dispatcher and the web-view layer.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include <nlohmann/json.hpp>

#include "lib/command_error.h"

namespace tessaron {

using Bytes = std::vector<std::uint8_t>;

// Request headers as sent by the page; names are matched without regard to case.
using Headers = std::vector<std::pair<std::string, std::string>>;

// A call carries either a JSON object of arguments or a raw byte body.
using CallBody = std::variant<nlohmann::json, Bytes>;

// What a call is answered with.
struct JsonReply { nlohmann::json value; };
struct BytesReply { Bytes bytes; };
struct ErrorReply { CommandError error; };
// A plain-text rejection made by the framework itself ("Command x not found", "invalid args ...").
struct RejectReply { std::string text; };
using Reply = std::variant<JsonReply, BytesReply, ErrorReply, RejectReply>;

// Answers a call exactly once; may be invoked from any thread.
using Resolver = std::function<void(Reply)>;

class IncomingBody;
class ReplyStream;

struct CommandCall {
  std::string name;
  CallBody body;
  Headers headers;
  Resolver resolve;
  // Set only by a channel that streams: the raw body while it still arrives (body is then empty),
  // and a reply a command may send in pieces before it answers.
  std::shared_ptr<IncomingBody> incoming = nullptr;
  std::shared_ptr<ReplyStream> reply_stream = nullptr;
};
using CallPtr = std::shared_ptr<CommandCall>;

// Events the host sends to the page ("auth-expired", "update-progress", "mcp-call").
// Implemented by the window layer; safe to call from any thread.
class AppHandle {
 public:
  virtual ~AppHandle() = default;
  virtual void emit(const std::string& event, const nlohmann::json& payload) = 0;
  // Ends the application (the window closes, the process exits with code).
  virtual void exit(int code) = 0;
  // Opens an address in the system's default browser; the failure's text, or none.
  virtual std::optional<std::string> open_url(const std::string& url) {
    (void)url;
    return std::string("no browser can be opened here");
  }
  // Un-minimises the editor's window and gives it the keyboard focus; nothing when there is none.
  virtual void bring_to_front() {}
};

}  // namespace tessaron
