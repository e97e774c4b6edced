/*
 * Looks a call's name up in a fixed table and runs the matching handler, either at once on the
 * calling thread or as a task on the runtime. Before the handler starts, the call's resolve is
 * wrapped so that only the first reply goes through. A handler decodes its arguments first, and a
 * refusal there ends the call. Longer work then moves to the blocking pool or to a service lane,
 * taking along the call and shared pointers to the state it needs. An exception on any of these
 * routes ends in guarded_run, which turns it into an error reply.
 */
#include "lib/dispatch.h"

#include <array>
#include <atomic>
#include <exception>
#include <optional>
#include <utility>

#include "lib/assets.h"
#include "lib/call_streams.h"
#include "lib/drafts.h"
#include "lib/files.h"
#include "lib/path_text.h"
#include "lib/recent.h"
#include "mcp/mcp_control.h"
#include "mcp/mcp_rpc.h"
#include "mcp/mcp_status.h"
#include "remote/account.h"
#include "remote/api_request.h"
#include "remote/cloud.h"
#include "remote/provider_sign_in.h"
#include "remote/service_tasks.h"
#include "updater/update_commands.h"

namespace tessaron {

using json = nlohmann::json;

// Consumes the result: its value becomes a JsonReply, its error an ErrorReply. Handlers can
// therefore pass a command's return value straight in without testing it.
void answer(CommandCall& call, Result<json> result) {
  if (result) {
    call.resolve(JsonReply{std::move(result).value()});
  } else {
    call.resolve(ErrorReply{std::move(result).error()});
  }
}

void answer_bytes(CommandCall& call, Result<Bytes> result) {
  if (result) {
    call.resolve(BytesReply{std::move(result).value()});
  } else {
    call.resolve(ErrorReply{std::move(result).error()});
  }
}

// A reply kind apart from ErrorReply, carrying only text; TAKE uses it for arguments that could
// not be decoded.
void reject(CommandCall& call, Rejection rejection) { call.resolve(RejectReply{std::move(rejection.text)}); }

Result<Bytes> take_binary_body(CommandCall& call) {
  // The variant still holds a Bytes after the move, so a second take would succeed with moved-out
  // contents. Take the body once per call.
  if (auto* bytes = std::get_if<Bytes>(&call.body)) return std::move(*bytes);
  return command_error("VALIDATION_ERROR", "Expected a binary body", 400);
}

Result<std::shared_ptr<IncomingBody>> take_incoming_body(CommandCall& call) {
  // The arriving body goes first. Moving the pointer out leaves the call without it, so this too
  // is for one use per call.
  if (call.incoming) return std::move(call.incoming);
  auto bytes = take_binary_body(call);
  if (!bytes) return std::move(bytes).error();
  // Wraps a body that is already complete, so the caller handles both cases through one type.
  return IncomingBody::whole(std::move(bytes).value());
}

void answer_streamed(CommandCall& call, Status sent) {
  if (sent) {
    // The bytes went out through the stream; this only ends the call.
    call.resolve(BytesReply{});
  } else {
    call.resolve(ErrorReply{std::move(sent).error()});
  }
}

namespace {

// Runs a command body; an exception becomes an INTERNAL answer (after poisoning any lock it held).
template <class Body>
void guarded_run(const CallPtr& call, Body&& body) {
  try {
    // If the body has already answered and then throws, the reply sent from the catch is dropped
    // by the resolve wrapper set in dispatch_command.
    body();
  } catch (const std::exception& e) {
    call->resolve(ErrorReply{error_from_framework(e.what())});
  } catch (...) {
    call->resolve(ErrorReply{error_from_framework("command failed")});
  }
}

// File work goes to the blocking pool; the worker thread is free again at once.
template <class Work>
void on_blocking_pool(const CallPtr& call, const CommandContext& context, Work&& work) {
  // The closure owns a copy of the call pointer and the work itself, because the handler returns
  // before the pool runs it. The work must not refer to the handler's locals or to context.
  context.runtime->spawn_blocking([call, work = std::forward<Work>(work)]() mutable { guarded_run(call, work); });
}

// Service work waits on the network, sometimes for minutes: it gets threads of its own, in its lane.
template <class Work>
void on_service_thread(const CallPtr& call, ServiceLane lane, Work&& work) {
  // The lane is chosen by the handler: Short for account and API requests, SignIn for the provider
  // login, Transfer for cloud files.
  run_service_task(lane, [call, work = std::forward<Work>(work)]() mutable { guarded_run(call, work); });
}

// Takes one decoded argument; the first refusal answers the call.
#define TAKE(var, expr)         \
  auto var = (expr);            \
  if (!var) return reject(*call, std::move(var).error())

// Like TAKE, but the refusal goes out as an ErrorReply. The commands with a raw body use it for
// the body and the header values. Both macros return from the enclosing handler and expect a
// variable named call there.
#define TAKE_OR_ERROR(var, expr) \
  auto var = (expr);             \
  if (!var) return answer(*call, std::move(var).error())

// The lambda captures nothing, which lets it convert to the plain function pointer in
// CommandEntry. Its parameter names are the ones TAKE and the helpers rely on.
#define HANDLER [](const CallPtr& call, [[maybe_unused]] const CommandContext& context)

AppState& state_of(const CommandContext& context) { return *context.state; }

// The answer of commands that succeed without a value to return.
const json kNull = nullptr;

// Lookup is by name, so the order has no effect on dispatch. The array size must follow the number
// of entries: too small does not compile, too large leaves entries with an empty name and a null
// handler at the end.
constexpr std::array<CommandEntry, 33> kCommands = {{
    {"file_read", CommandKind::Task, HANDLER {
       TAKE(path, ArgReader(*call).text("path"));
       on_blocking_pool(call, context, [call, path = path_from_text(path.value())] { answer_bytes(*call, read_user_file(path)); });
     }},
    {"file_write", CommandKind::Task, HANDLER {
       TAKE_OR_ERROR(body, take_binary_body(*call));
       TAKE_OR_ERROR(path, header_string(*call, "x-path"));
       on_blocking_pool(call, context, [call, body = std::move(body).value(), path = path_from_text(path.value())] {
         // The body was moved into this closure, so a large file is not copied on its way to the
         // pool.
         auto written = write_presentation(path, body);
         // Success carries no value here, so the two outcomes are answered separately: the error
         // as it is, success as null.
         if (!written) return answer(*call, std::move(written).error());
         answer(*call, kNull);
       });
     }},
    {"path_exists", CommandKind::Inline, HANDLER {
       TAKE(path, ArgReader(*call).text("path"));
       answer(*call, json(path_exists(path_from_text(path.value()))));
     }},
    {"asset_dir", CommandKind::Inline, HANDLER { answer(*call, asset_dir_info(state_of(context).assets_dir)); }},
    {"asset_put", CommandKind::Task, HANDLER {
       TAKE_OR_ERROR(body, take_binary_body(*call));
       TAKE_OR_ERROR(ext, header_string(*call, "x-ext"));
       on_blocking_pool(call, context,
                        [call, state = context.state, body = std::move(body).value(), ext = std::move(ext).value()] {
                          // Runs after the handler has returned; the captured state pointer keeps
                          // assets_dir valid until the bytes are stored.
                          auto stored = store_asset_bytes(state->assets_dir, body, ext);
                          if (!stored) return answer(*call, std::move(stored).error());
                          answer(*call, json(std::move(stored).value()));
                        });
     }},
    {"asset_read", CommandKind::Task, HANDLER {
       TAKE(name, ArgReader(*call).text("name"));
       on_blocking_pool(call, context, [call, state = context.state, name = std::move(name).value()] {
         answer_bytes(*call, read_asset(state->assets_dir, name));
       });
     }},
    {"asset_missing", CommandKind::Inline, HANDLER {
       TAKE(names, ArgReader(*call).text_list("names"));
       answer(*call, missing_assets(state_of(context).assets_dir, names.value()));
     }},
    {"recent_list", CommandKind::Inline, HANDLER { answer(*call, recent_list(*state_of(context).db)); }},
    {"recent_add", CommandKind::Inline, HANDLER {
       TAKE(path, ArgReader(*call).text("path"));
       answer(*call, recent_add(*state_of(context).db, path.value()));
     }},
    {"recent_remove", CommandKind::Inline, HANDLER {
       TAKE(path, ArgReader(*call).text("path"));
       answer(*call, recent_remove(*state_of(context).db, path.value()));
     }},
    {"draft_save", CommandKind::Inline, HANDLER {
       TAKE(input, ArgReader(*call).draft_input("input"));
       answer(*call, draft_save(*state_of(context).db, input.value()));
     }},
    {"draft_list", CommandKind::Inline, HANDLER { answer(*call, draft_list(*state_of(context).db)); }},
    {"draft_get", CommandKind::Inline, HANDLER {
       TAKE(id, ArgReader(*call).text("id"));
       answer(*call, draft_get(*state_of(context).db, id.value()));
     }},
    {"draft_delete", CommandKind::Inline, HANDLER {
       TAKE(id, ArgReader(*call).text("id"));
       answer(*call, draft_delete(*state_of(context).db, id.value()));
     }},
    {"startup_files", CommandKind::Inline, HANDLER { answer(*call, take_startup_files(state_of(context))); }},
    {"auth_restore", CommandKind::Task, HANDLER {
       on_service_thread(call, ServiceLane::Short,
                         [call, state = context.state] { answer(*call, auth_restore(*state->remote, *state->db)); });
     }},
    {"auth_login", CommandKind::Task, HANDLER {
       const ArgReader args(*call);
       TAKE(email, args.text("email"));
       TAKE(password, args.text("password"));
       on_service_thread(call, ServiceLane::Short,
                         [call, state = context.state, email = std::move(email).value(),
                          password = std::move(password).value()] {
         answer(*call, auth_login(*state->remote, *state->db, email, password));
       });
     }},
    {"auth_provider_login", CommandKind::Task, HANDLER {
       const ArgReader args(*call);
       TAKE(provider, args.text("provider"));
       TAKE(page, args.callback_page("page"));
       on_service_thread(call, ServiceLane::SignIn,
                         [call, state = context.state, app = context.app, provider = std::move(provider).value(),
                          page = std::move(page).value()] {
         // Runs in the SignIn lane, while auth_provider_cancel is an inline command and so can act
         // during the wait without needing a service thread.
         answer(*call, auth_provider_login(*state->remote, *state->db, app.get(), provider, page));
       });
     }},
    {"auth_provider_cancel", CommandKind::Inline, HANDLER {
       cancel_pending_sign_in(*state_of(context).remote);
       answer(*call, kNull);
     }},
    {"auth_logout", CommandKind::Task, HANDLER {
       on_service_thread(call, ServiceLane::Short,
                         [call, state = context.state] { answer(*call, auth_logout(*state->remote, *state->db)); });
     }},
    {"api_request", CommandKind::Task, HANDLER {
       const ArgReader args(*call);
       TAKE(method, args.text("method"));
       TAKE(path, args.text("path"));
       TAKE(body, args.optional_value("body"));
       TAKE(timeout, args.optional_u64("timeoutMs"));
       on_service_thread(call, ServiceLane::Short,
                         [call, state = context.state, app = context.app, method = std::move(method).value(),
                          path = std::move(path).value(), body = std::move(body).value(), timeout = timeout.value()] {
         // TAKE tests only whether decoding worked. timeout.value() unwraps that decoding result,
         // and what it holds is handed on for api_request to interpret.
         answer(*call, api_request(*state->remote, app.get(), method, path, body, timeout));
       });
     }},
    {"cloud_upload", CommandKind::Task, HANDLER {
       TAKE_OR_ERROR(body, take_incoming_body(*call));
       TAKE_OR_ERROR(file_name, header_string(*call, "x-name"));
       TAKE_OR_ERROR(folder, header_string(*call, "x-folder"));
       on_service_thread(call, ServiceLane::Transfer,
                         [call, state = context.state, app = context.app, body = std::move(body).value(),
                          file_name = std::move(file_name).value(), folder = std::move(folder).value()] {
         // The body may still be arriving while the upload reads it. The captured pointer keeps it
         // alive for that time, although the handler has long returned.
         answer(*call, cloud_upload(*state->remote, app.get(), *body, file_name, folder));
       });
     }},
    {"cloud_download", CommandKind::Task, HANDLER {
       TAKE(path, ArgReader(*call).text("path"));
       on_service_thread(call, ServiceLane::Transfer,
                         [call, state = context.state, app = context.app, path = std::move(path).value()] {
         // With a reply stream the file's bytes go out through it and the call ends with an empty
         // reply. Without one, the other overload returns the bytes and they travel in the reply
         // itself.
         if (call->reply_stream) return answer_streamed(*call, cloud_download(*state->remote, app.get(), path, *call->reply_stream));
         answer_bytes(*call, cloud_download(*state->remote, app.get(), path));
       });
     }},
    {"cloud_thumbnail", CommandKind::Task, HANDLER {
       TAKE(path, ArgReader(*call).text("path"));
       on_service_thread(call, ServiceLane::Transfer, [call, state = context.state, path = std::move(path).value()] {
         answer_bytes(*call, cloud_thumbnail(*state->remote, path));
       });
     }},
    {"cloud_fetch_asset", CommandKind::Task, HANDLER {
       const ArgReader args(*call);
       TAKE(path, args.text("path"));
       TAKE(updated, args.text("updated"));
       on_service_thread(call, ServiceLane::Transfer,
                         [call, state = context.state, app = context.app, path = std::move(path).value(),
                          updated = std::move(updated).value()] {
         // Besides the remote service this uses the database and the assets folder, both reached
         // through the one captured state pointer.
         answer(*call, cloud_fetch_asset(*state->remote, app.get(), *state->db, state->assets_dir, path, updated));
       });
     }},
    {"mcp_status", CommandKind::Inline, HANDLER { answer(*call, mcp_status_of(*state_of(context).mcp_shared)); }},
    {"mcp_set_enabled", CommandKind::Task, HANDLER {
       TAKE(enabled, ArgReader(*call).boolean("enabled"));
       answer(*call, mcp_set_enabled(state_of(context).mcp_shared, enabled.value()));
     }},
    {"mcp_reset_token", CommandKind::Task, HANDLER { answer(*call, mcp_reset_token(state_of(context).mcp_shared)); }},
    {"mcp_ready", CommandKind::Inline, HANDLER {
       state_of(context).mcp_shared->mark_ready();
       answer(*call, kNull);
     }},
    {"mcp_reply", CommandKind::Inline, HANDLER {
       const ArgReader args(*call);
       TAKE(id, args.u64("id"));
       TAKE(ok, args.boolean("ok"));
       TAKE(text, args.text("text"));
       deliver_mcp_reply(*state_of(context).mcp_shared, id.value(), ok.value(), std::move(text).value());
       answer(*call, kNull);
     }},
    // Network and file work: off the command workers.
    {"update_check", CommandKind::Task, HANDLER {
       on_blocking_pool(call, context, [call, updater = context.updater] { answer(*call, update_check(*updater)); });
     }},
    {"update_download", CommandKind::Task, HANDLER {
       on_blocking_pool(call, context, [call, updater = context.updater, app = context.app] {
         // The app is dereferenced here, so context.app must not be null; the account and cloud
         // commands pass the pointer on instead.
         answer(*call, update_download(*updater, *app));
       });
     }},
    {"update_install", CommandKind::Task, HANDLER {
       on_blocking_pool(call, context, [call, updater = context.updater, app = context.app] {
         answer(*call, update_install(*updater, *app));
       });
     }},
}};

#undef HANDLER
#undef TAKE
#undef TAKE_OR_ERROR

// The shortest name is "file_read" with 9 bytes, the longest "auth_provider_cancel" with 20. A new
// command outside that range is never found unless these bounds are widened too.
const CommandEntry* find_command(std::string_view name) {
  // Names are 9 to 20 bytes long; any other length cannot match.
  if (name.size() < 9 || name.size() > 20) return nullptr;
  for (const auto& entry : kCommands) {
    // The match is exact, including case. The pointer leads into the constant table and stays
    // valid for the whole run.
    if (entry.name.size() == name.size() && entry.name == name) return &entry;
  }
  return nullptr;
}

}  // namespace

// A view of the constant table, not a copy; it stays valid for the whole run.
std::span<const CommandEntry> command_table() { return kCommands; }

// Lets a caller learn where a command would run without starting it.
std::optional<CommandKind> command_kind(std::string_view name) {
  const CommandEntry* entry = find_command(name);
  if (!entry) return std::nullopt;
  return entry->kind;
}

bool dispatch_command(const CallPtr& call, const CommandContext& context) {
  const CommandEntry* entry = find_command(call->name);
  // An unknown name returns before resolve is touched, so the caller can still answer the call
  // itself.
  if (!entry) return false;

  // Exactly one answer per call, whatever happens inside.
  auto answered = std::make_shared<std::atomic<bool>>(false);
  // exchange returns the old value, so of two racing replies one sees false and is sent, the other
  // sees true and is dropped. The flag is shared because an atomic cannot be copied into the
  // closure. An empty resolve is tolerated: the reply is discarded.
  call->resolve = [answered, resolve = std::move(call->resolve)](Reply reply) {
    if (!answered->exchange(true) && resolve) resolve(std::move(reply));
  };

  const CommandHandler run = entry->run;
  if (entry->kind == CommandKind::Inline) {
    // Capturing by reference is enough, since the handler returns before this function does.
    guarded_run(call, [&] { run(call, context); });
  } else {
    // The task may start after this function has returned, so call and context are captured by
    // value. The context copy shares ownership of state, updater and app, but its runtime is a raw
    // pointer.
    context.runtime->spawn([call, context, run] { guarded_run(call, [&] { run(call, context); }); });
  }
  // Says that the command was accepted, not that it succeeded; failures reach the caller through
  // the reply.
  return true;
}

}  // namespace tessaron
