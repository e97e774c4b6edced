/*
 * Receives command messages from the page through WebKit's script message handler and turns each
 * into a call for the shared routes. install makes the token, registers the handler, then injects
 * the token into the page. After that, every message passes through on_message to handle, which
 * checks the shown address and the token, decodes the arguments and routes the call. The answer
 * returns through the call's resolve function, which hops to the main thread and lets PendingReply
 * build the JavaScript value. Calls and replies share ownership of the PendingReply, so the page's
 * promise is settled even when a command drops its call unanswered.
 */
#include "platform/script_channel.h"

#include <atomic>
#include <cstring>
#include <memory>
#include <string_view>

#include "../../config/app_config.h"
#include "lib/command_args.h"
#include "lib/random_hex.h"
#include "platform/ipc_channel.h"
#include "platform/main_thread.h"
#include "platform/navigation_rules.h"

namespace tessaron::platform {

namespace {

using json = nlohmann::json;

// Text that is not valid UTF-8 gets replacement characters here; the default handler would throw
// instead.
std::string dump(const json& value) { return value.dump(-1, ' ', false, json::error_handler_t::replace); }

// A missing property or one of another type gives empty text, so callers need only test for empty.
std::string property_text(JSCValue* object, const char* name) {
  JSCValue* value = jsc_value_object_get_property(object, name);
  std::string out;
  if (jsc_value_is_string(value)) {
    char* text = jsc_value_to_string(value);
    out = text;
    g_free(text);
  }
  g_object_unref(value);
  return out;
}

// Differences are gathered over the whole text, with no early exit at the first wrong byte, so the
// time taken does not tell how many leading characters matched.
bool same_secret(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  unsigned char diff = 0;
  for (size_t i = 0; i < a.size(); ++i) diff |= static_cast<unsigned char>(a[i] ^ b[i]);
  return diff == 0;
}

// One pending reply: answered once, on the main thread, in the JavaScript context it came from.
struct PendingReply {
  WebKitScriptMessageReply* reply;
  JSCContext* context;
  std::atomic<bool> answered{false};

  PendingReply(WebKitScriptMessageReply* r, JSCContext* c)
      : reply(webkit_script_message_reply_ref(r)), context(JSC_CONTEXT(g_object_ref(c))) {}
  ~PendingReply() {
    WebKitScriptMessageReply* r = reply;
    JSCContext* c = context;
    const bool unanswered = !answered.load();
    // The last owner may let go on another thread, so the answer and both unrefs are sent to the
    // main thread. The closure takes copies of the pointers because this object is gone once the
    // destructor returns.
    run_on_main([r, c, unanswered] {
      if (unanswered) webkit_script_message_reply_return_error_message(r, "the command ended without an answer");
      webkit_script_message_reply_unref(r);
      g_object_unref(c);
    });
  }

  void send(Reply reply_value) {
    JSCValue* out = nullptr;
    if (auto* bytes = std::get_if<BytesReply>(&reply_value)) {
      // The result's buffer becomes the reply's array buffer without a copy here.
      auto* owned = new Bytes(std::move(bytes->bytes));
      // From here the array buffer owns the heap vector, and its release callback deletes it;
      // freeing it in this function would leave the page reading dead memory.
      JSCValue* buffer = jsc_value_new_array_buffer(context, owned->data(), owned->size(),
                                                    [](gpointer p) { delete static_cast<Bytes*>(p); }, owned);
      JSCValue* view = jsc_value_new_typed_array_with_buffer(buffer, JSC_TYPED_ARRAY_UINT8, 0, -1);
      out = jsc_value_new_object(context, nullptr, nullptr);
      JSCValue* yes = jsc_value_new_boolean(context, TRUE);
      jsc_value_object_set_property(out, "ok", yes);
      jsc_value_object_set_property(out, "bytes", view);
      g_object_unref(yes);
      g_object_unref(view);
      g_object_unref(buffer);
    } else {
      json wrapped;
      // Failures also go out as ordinary values with ok false, so the page's promise resolves; it
      // rejects only for a forbidden message or a command that never answered.
      if (auto* j = std::get_if<JsonReply>(&reply_value)) wrapped = {{"ok", true}, {"value", std::move(j->value)}};
      else if (auto* e = std::get_if<ErrorReply>(&reply_value)) wrapped = {{"ok", false}, {"error", command_error_to_json(e->error)}};
      else wrapped = {{"ok", false}, {"error", std::get<RejectReply>(reply_value).text}};
      out = jsc_value_new_from_json(context, dump(wrapped).c_str());
    }
    webkit_script_message_reply_return_value(reply, out);
    g_object_unref(out);
  }
};

}  // namespace

ScriptChannel::ScriptChannel(WebKitWebView* view, IpcChannel* routes) : view_(view), routes_(routes) {}

ScriptChannel::~ScriptChannel() = default;

bool ScriptChannel::install() {
  // The token must exist before the handler is connected: a message without a token reads as empty
  // text, which would equal a token_ still unset.
  auto token = random_hex(16);
  if (!token) return false;
  token_ = std::move(*token);
  WebKitUserContentManager* content = webkit_web_view_get_user_content_manager(view_);
  if (!webkit_user_content_manager_register_script_message_handler_with_reply(content, kName, nullptr)) return false;
  g_signal_connect(content, (std::string("script-message-with-reply-received::") + kName).c_str(),
                   G_CALLBACK(ScriptChannel::on_message), this);
  // The token holds only hex digits, so it can be written into the script text.
  const std::string script = "Object.defineProperty(window, '__tessaronChannelToken', { value: '" + token_ +
                             "', writable: false, configurable: false, enumerable: false });";
  const std::string page_pattern = std::string(config::kPageOrigin) + "/*";
  const char* allow[] = {page_pattern.c_str(), nullptr};
  // Document start puts the token in place before the page's own scripts run, and the allow list
  // with top-frame injection keeps it out of other origins and embedded frames.
  WebKitUserScript* user_script = webkit_user_script_new(script.c_str(), WEBKIT_USER_CONTENT_INJECT_TOP_FRAME,
                                                         WEBKIT_USER_SCRIPT_INJECT_AT_DOCUMENT_START, allow, nullptr);
  webkit_user_content_manager_add_script(content, user_script);
  webkit_user_script_unref(user_script);
  return true;
}

gboolean ScriptChannel::on_message(WebKitUserContentManager*, JSCValue* message, WebKitScriptMessageReply* reply, gpointer self) {
  static_cast<ScriptChannel*>(self)->handle(message, reply);
  return TRUE;
}

void ScriptChannel::handle(JSCValue* message, WebKitScriptMessageReply* reply) {
  const char* shown = webkit_web_view_get_uri(view_);
  if (!jsc_value_is_object(message) || !shown || !is_page_navigation(shown) ||
      !same_secret(property_text(message, "token"), token_)) {
    webkit_script_message_reply_return_error_message(reply, "forbidden");
    return;
  }
  auto call = std::make_shared<CommandCall>();
  call->name = property_text(message, "command");
  auto pending = std::make_shared<PendingReply>(reply, jsc_value_get_context(message));
  call->resolve = [pending](Reply value) {
    // The first resolve wins and later ones are dropped. The flag is set before the hop to the
    // main thread, and the queued closure keeps the PendingReply alive until send has run.
    if (pending->answered.exchange(true)) return;
    auto shared = std::make_shared<Reply>(std::move(value));
    run_on_main([pending, shared] { pending->send(std::move(*shared)); });
  };

  JSCValue* args = jsc_value_object_get_property(message, "args");
  // Starts as an empty object with no refusal, so a command sent without args, or with args that
  // are not an object, still runs with no arguments.
  CommandArgs decoded{json::object(), {}};
  if (jsc_value_is_object(args)) {
    char* text = jsc_value_to_json(args, 0);
    if (text) decoded = command_args_from_text(call->name, text);
    g_free(text);
  }
  g_object_unref(args);
  if (call->name.empty()) {
    call->resolve(RejectReply{"Command  not found"});
    return;
  }
  if (!decoded.args) {
    call->resolve(RejectReply{std::move(decoded.refusal)});
    return;
  }
  call->body = std::move(*decoded.args);
  routes_->route(call);
}

}  // namespace tessaron::platform
