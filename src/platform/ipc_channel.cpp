#include "platform/ipc_channel.h"

#include <libsoup/soup.h>

#include <atomic>
#include <memory>

#include "../../config/app_config.h"
#include "lib/byte_buffer.h"
#include "lib/command_args.h"
#include "lib/host.h"
#include "platform/main_thread.h"

namespace tessaron::platform {

namespace {

using json = nlohmann::json;

std::string dump(const json& value) {
  return value.dump(-1, ' ', false, json::error_handler_t::replace);
}

SchemeResponse json_response(int status, const json& value) {
  SchemeResponse r;
  r.status = status;
  r.content_type = "application/json";
  const std::string text = dump(value);
  r.body.assign(text.begin(), text.end());
  return r;
}

Headers request_headers(WebKitURISchemeRequest* request) {
  Headers out;
  SoupMessageHeaders* headers = webkit_uri_scheme_request_get_http_headers(request);
  if (!headers) return out;
  SoupMessageHeadersIter iter;
  soup_message_headers_iter_init(&iter, headers);
  const char* name = nullptr;
  const char* value = nullptr;
  while (soup_message_headers_iter_next(&iter, &name, &value)) out.emplace_back(name, value);
  return out;
}

bool is_raw_body(WebKitURISchemeRequest* request) { return is_raw_content_type(request_header(request, "Content-Type")); }

// Answers a request once, from whichever thread the command finishes on.
Resolver make_resolver(WebKitURISchemeRequest* request) {
  struct Pending {
    WebKitURISchemeRequest* request;
    std::atomic<bool> answered{false};
    // The last holder may be a worker thread; WebKit objects are released on the main thread only.
    ~Pending() {
      WebKitURISchemeRequest* owned = request;
      run_on_main([owned] { g_object_unref(owned); });
    }
  };
  auto pending = std::make_shared<Pending>();
  pending->request = WEBKIT_URI_SCHEME_REQUEST(g_object_ref(request));
  return [pending](Reply reply) {
    if (pending->answered.exchange(true)) return;
    auto response = std::make_shared<SchemeResponse>(response_for(std::move(reply)));
    run_on_main([pending, response] { finish_request(pending->request, std::move(*response)); });
  };
}

// Reads the request body in large chunks on GIO's worker threads, then calls done on the main thread.
struct BodyReader {
  GInputStream* stream = nullptr;
  std::vector<std::uint8_t> data;
  std::size_t used = 0;
  std::size_t expected = 0;  // the declared length, when there is one
  std::function<void(bool ok, std::vector<std::uint8_t>)> done;

  static constexpr std::size_t kChunk = 8 * 1024 * 1024;
  // Small bodies are already in memory: reading them at once saves a round through the GIO
  // workers and the main loop, which was most of a small command's round trip.
  static constexpr std::size_t kReadAtOnce = 1024 * 1024;
  // The web view declares no length, and most bodies are a few KiB of JSON: the buffer starts small
  // and doubles, since zero-filling a chunk-sized buffer took longer than the whole command.
  static constexpr std::size_t kFirstRoom = 64 * 1024;

  static void start(GInputStream* stream, std::size_t hint, std::function<void(bool, std::vector<std::uint8_t>)> done) {
    auto* self = new BodyReader;
    self->stream = stream;
    self->done = std::move(done);
    self->expected = hint;
    if (hint > 0) grow_bytes(self->data, std::min(hint, kMaxBodyBytes) + 1);
    self->next();
  }

  // Room for the next read: what is left of the buffer, grown only once it is full.
  std::size_t room() {
    if (used == data.size()) grow_bytes(data, std::min(kMaxBodyBytes, std::max(kFirstRoom, used * 2)));
    return std::min(kChunk, data.size() - used);
  }

  void next() {
    for (;;) {
      // Each read of the web view's body stream costs about a millisecond, so the read that would
      // only report the end is skipped when the declared length has arrived.
      if (used >= kMaxBodyBytes || (expected > 0 && used >= expected)) return finish(true);
      if (used >= kReadAtOnce || !G_IS_POLLABLE_INPUT_STREAM(stream) ||
          !g_pollable_input_stream_can_poll(G_POLLABLE_INPUT_STREAM(stream)))
        break;
      GError* error = nullptr;
      const gssize n = g_pollable_input_stream_read_nonblocking(G_POLLABLE_INPUT_STREAM(stream), data.data() + used,
                                                                std::min(room(), kReadAtOnce), nullptr, &error);
      if (n < 0) {
        const bool later = g_error_matches(error, G_IO_ERROR, G_IO_ERROR_WOULD_BLOCK);
        g_error_free(error);
        if (later) break;
        return finish(false);
      }
      if (n == 0) return finish(true);
      used += std::size_t(n);
    }
    const std::size_t want = room();
    g_input_stream_read_async(stream, data.data() + used, want, G_PRIORITY_DEFAULT, nullptr, &BodyReader::on_read, this);
  }

  static void on_read(GObject*, GAsyncResult* result, gpointer user) {
    auto* self = static_cast<BodyReader*>(user);
    GError* error = nullptr;
    const gssize n = g_input_stream_read_finish(self->stream, result, &error);
    if (n < 0) {
      g_error_free(error);
      return self->finish(false);
    }
    if (n == 0) return self->finish(true);
    self->used += std::size_t(n);
    self->next();
  }

  void finish(bool ok) {
    data.resize(used);
    g_object_unref(stream);
    auto cb = std::move(done);
    auto bytes = std::move(data);
    delete this;
    cb(ok, std::move(bytes));
  }
};

}  // namespace

SchemeResponse response_for(Reply reply) {
  if (const auto* j = std::get_if<JsonReply>(&reply)) return json_response(200, j->value);
  if (auto* b = std::get_if<BytesReply>(&reply)) {
    SchemeResponse r;
    r.body = std::move(b->bytes);  // file contents can be hundreds of MiB: never copied
    return r;
  }
  if (const auto* e = std::get_if<ErrorReply>(&reply)) {
    const int status = e->error.status && *e->error.status >= 400 && *e->error.status <= 599 ? *e->error.status : 500;
    return json_response(status, command_error_to_json(e->error));
  }
  const auto& text = std::get<RejectReply>(reply).text;
  return json_response(400, json(text));
}

IpcChannel::IpcChannel(WebKitWebView* view, ServiceHandler services) : view_(view), services_(std::move(services)) {}

void IpcChannel::handle(WebKitURISchemeRequest* request, std::string_view encoded_name) {
  // Only our own page in our own view may call. WebKit sends no Origin on same-origin requests but
  // always on cross-origin ones, so a present Origin must be ours; the view must show our page.
  const std::string origin = request_header(request, "Origin");
  const char* shown = webkit_web_view_get_uri(view_);
  const std::string page_prefix = std::string(config::kPageOrigin) + "/";
  if (webkit_uri_scheme_request_get_web_view(request) != view_ || (!origin.empty() && origin != config::kPageOrigin) ||
      !shown || std::string_view(shown).substr(0, page_prefix.size()) != page_prefix) {
    finish_request(request, text_response(403, "forbidden"));
    return;
  }
  const char* method = webkit_uri_scheme_request_get_http_method(request);
  if (!method || std::string_view(method) != "POST") {
    finish_request(request, text_response(405, "commands are POST requests"));
    return;
  }
  bool ok = false;
  std::string name = percent_decode(encoded_name, ok);
  if (!ok || name.empty() || name.find('/') != std::string::npos) {
    finish_request(request, response_for(RejectReply{"Command " + std::string(encoded_name) + " not found"}));
    return;
  }
  GInputStream* body = webkit_uri_scheme_request_get_http_body(request);
  if (!body) {
    dispatch(request, std::move(name), {});
    return;
  }
  std::size_t hint = 0;
  const std::string length = request_header(request, "Content-Length");
  if (!length.empty()) hint = std::size_t(std::strtoull(length.c_str(), nullptr, 10));
  g_object_ref(request);
  BodyReader::start(body, hint, [this, request, name = std::move(name)](bool read_ok, std::vector<std::uint8_t> bytes) mutable {
    if (!read_ok)
      finish_request(request, text_response(400, "the request body could not be read"));
    else
      dispatch(request, std::move(name), std::move(bytes));
    g_object_unref(request);
  });
}

std::optional<std::string> decode_call_body(CommandCall& call, bool raw, std::vector<std::uint8_t> body) {
  if (raw) {
    call.body = std::move(body);
    return std::nullopt;
  }
  auto decoded = command_args_from_text(call.name, std::string_view(reinterpret_cast<const char*>(body.data()), body.size()));
  if (!decoded.args) return std::move(decoded.refusal);
  call.body = std::move(*decoded.args);
  return std::nullopt;
}

bool is_raw_content_type(std::string_view content_type) {
  return content_type.rfind("application/octet-stream", 0) == 0;
}

void IpcChannel::dispatch(WebKitURISchemeRequest* request, std::string name, std::vector<std::uint8_t> body) {
  auto call = std::make_shared<CommandCall>();
  call->name = std::move(name);
  call->headers = request_headers(request);
  call->resolve = make_resolver(request);
  if (auto refused = decode_call_body(*call, is_raw_body(request), std::move(body))) {
    call->resolve(RejectReply{std::move(*refused)});
    return;
  }
  route(call);
}

void IpcChannel::route(const CallPtr& call) {
  if (call->name.find(':') != std::string::npos) {
    if (!config::is_granted_service(call->name)) {
      call->resolve(RejectReply{call->name + " not allowed"});
      return;
    }
    const json& args = std::holds_alternative<json>(call->body) ? std::get<json>(call->body) : json::object();
    services_(call->name, args, call->resolve);
    return;
  }
  if (!host_ || !host_->dispatch(call)) call->resolve(RejectReply{"Command " + call->name + " not found"});
}

}  // namespace tessaron::platform
