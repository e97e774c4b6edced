// The page's fast channel for JSON commands: the web view's script message handler with reply. A
// command is one message {token, command, args}; the reply is {ok, value | bytes | error}. (Typed
// arrays do not reach the host as bytes through it, so raw bodies stay on HTTP.)
// It carries the same calls as the scheme channel, without an HTTP request per call: only our web
// view has the handler, and only our page (which alone learns the per-run token) may use it.
#pragma once

#include <webkit2/webkit2.h>

#include <string>

namespace tessaron::platform {

class IpcChannel;

class ScriptChannel {
 public:
  // The handler name the page posts to: window.webkit.messageHandlers.<kName>.
  static constexpr const char* kName = "tessaron";

  ScriptChannel(WebKitWebView* view, IpcChannel* routes);
  ~ScriptChannel();
  ScriptChannel(const ScriptChannel&) = delete;
  ScriptChannel& operator=(const ScriptChannel&) = delete;

  // Registers the handler and the document-start script that gives our page the token.
  bool install();

 private:
  static gboolean on_message(WebKitUserContentManager*, JSCValue* message, WebKitScriptMessageReply* reply, gpointer self);
  void handle(JSCValue* message, WebKitScriptMessageReply* reply);

  WebKitWebView* view_;
  IpcChannel* routes_;
  std::string token_;
};

}  // namespace tessaron::platform
