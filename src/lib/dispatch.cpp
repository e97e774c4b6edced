#include "lib/dispatch.h"

#include <array>
#include <atomic>
#include <exception>
#include <optional>
#include <utility>

#include "lib/assets.h"
#include "lib/drafts.h"
#include "lib/files.h"
#include "mcp/mcp_status.h"
#include "lib/recent.h"
#include "lib/request.h"

namespace tessaron {

namespace {

struct CommandEntry {
  std::string_view name;
  CommandKind kind;
};

constexpr std::array<CommandEntry, 33> kCommands = {{
    {"file_read", CommandKind::Task},         {"file_write", CommandKind::Task},
    {"path_exists", CommandKind::Inline},     {"asset_dir", CommandKind::Inline},
    {"asset_put", CommandKind::Task},         {"asset_read", CommandKind::Task},
    {"asset_missing", CommandKind::Inline},   {"recent_list", CommandKind::Inline},
    {"recent_add", CommandKind::Inline},      {"recent_remove", CommandKind::Inline},
    {"draft_save", CommandKind::Inline},      {"draft_list", CommandKind::Inline},
    {"draft_get", CommandKind::Inline},       {"draft_delete", CommandKind::Inline},
    {"startup_files", CommandKind::Inline},   {"auth_restore", CommandKind::Task},
    {"auth_login", CommandKind::Task},        {"auth_provider_login", CommandKind::Task},
    {"auth_provider_cancel", CommandKind::Inline}, {"auth_logout", CommandKind::Task},
    {"api_request", CommandKind::Task},       {"cloud_upload", CommandKind::Task},
    {"cloud_download", CommandKind::Task},    {"cloud_thumbnail", CommandKind::Task},
    {"cloud_fetch_asset", CommandKind::Task}, {"mcp_status", CommandKind::Inline},
    {"mcp_set_enabled", CommandKind::Task},   {"mcp_reset_token", CommandKind::Task},
    {"mcp_ready", CommandKind::Inline},       {"mcp_reply", CommandKind::Inline},
    {"update_check", CommandKind::Task},      {"update_download", CommandKind::Task},
    {"update_install", CommandKind::Task},
}};

void answer(CommandCall& call, Result<nlohmann::json> result) {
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

void reject(CommandCall& call, Rejection rejection) { call.resolve(RejectReply{std::move(rejection.text)}); }

// Moves the raw body out of the call (bodies reach hundreds of megabytes).
Result<Bytes> take_binary_body(CommandCall& call) {
  if (auto* bytes = std::get_if<Bytes>(&call.body)) return std::move(*bytes);
  return command_error("VALIDATION_ERROR", "Expected a binary body", 400);
}

CommandError not_available(const std::string& name) {
  return command_error_with_message("NOT_IMPLEMENTED", name + " is not available yet", 501);
}

// Runs a command body; an exception becomes an INTERNAL answer (after poisoning any lock it held).
template <class Body>
void guarded_run(const CallPtr& call, Body&& body) {
  try {
    body();
  } catch (const std::exception& e) {
    call->resolve(ErrorReply{error_from_framework(e.what())});
  } catch (...) {
    call->resolve(ErrorReply{error_from_framework("command failed")});
  }
}

// Decodes a list of arguments; the first refusal answers the call.
#define TAKE(var, expr)                         \
  auto var = (expr);                            \
  if (!var) return reject(*call, std::move(var).error())

#define TAKE_OR_ERROR(var, expr)                \
  auto var = (expr);                            \
  if (!var) return answer(*call, std::move(var).error())

void run_inline(const CallPtr& call, const CommandContext& context) {
  AppState& state = *context.state;
  const ArgReader args(*call);
  const std::string& name = call->name;

  if (name == "path_exists") {
    TAKE(path, args.text("path"));
    return answer(*call, nlohmann::json(path_exists(path.value())));
  }
  if (name == "asset_dir") return answer(*call, asset_dir_info(state.assets_dir));
  if (name == "asset_missing") {
    TAKE(names, args.text_list("names"));
    return answer(*call, missing_assets(state.assets_dir, names.value()));
  }
  if (name == "recent_list") return answer(*call, recent_list(*state.db));
  if (name == "recent_add") {
    TAKE(path, args.text("path"));
    return answer(*call, recent_add(*state.db, path.value()));
  }
  if (name == "recent_remove") {
    TAKE(path, args.text("path"));
    return answer(*call, recent_remove(*state.db, path.value()));
  }
  if (name == "draft_save") {
    TAKE(input, args.draft_input("input"));
    return answer(*call, draft_save(*state.db, input.value()));
  }
  if (name == "draft_list") return answer(*call, draft_list(*state.db));
  if (name == "draft_get") {
    TAKE(id, args.text("id"));
    return answer(*call, draft_get(*state.db, id.value()));
  }
  if (name == "draft_delete") {
    TAKE(id, args.text("id"));
    return answer(*call, draft_delete(*state.db, id.value()));
  }
  if (name == "startup_files") return answer(*call, take_startup_files(state));
  if (name == "auth_provider_cancel") {
    cancel_pending_sign_in(*state.remote);
    return answer(*call, nlohmann::json(nullptr));
  }
  if (name == "mcp_status") return answer(*call, mcp_status_of(*state.mcp_shared));
  if (name == "mcp_ready") {
    state.mcp_shared->mark_ready();
    return answer(*call, nlohmann::json(nullptr));
  }
  if (name == "mcp_reply") {
    TAKE(id, args.u64("id"));
    TAKE(ok, args.boolean("ok"));
    TAKE(text, args.text("text"));
    state.mcp_shared->deliver(id.value(), ToolAnswer{ok.value(), std::move(text).value()});
    return answer(*call, nlohmann::json(nullptr));
  }
  answer(*call, not_available(name));
}

// File work goes to the blocking pool; the worker thread is free again at once.
template <class Work>
void on_blocking_pool(const CallPtr& call, const CommandContext& context, Work&& work) {
  context.runtime->spawn_blocking([call, work = std::forward<Work>(work)]() mutable { guarded_run(call, work); });
}

void run_task(const CallPtr& call, const CommandContext& context) {
  const ArgReader args(*call);
  const std::string& name = call->name;
  const std::shared_ptr<AppState> state = context.state;

  if (name == "file_read") {
    TAKE(path, args.text("path"));
    return on_blocking_pool(call, context, [call, path = std::move(path).value()] {
      answer_bytes(*call, read_user_file(path));
    });
  }
  if (name == "file_write") {
    TAKE_OR_ERROR(body, take_binary_body(*call));
    TAKE_OR_ERROR(path, header_string(*call, "x-path"));
    return on_blocking_pool(call, context, [call, body = std::move(body).value(), path = std::move(path).value()] {
      auto written = write_presentation(path, body);
      if (written) return answer(*call, nlohmann::json(nullptr));
      answer(*call, std::move(written).error());
    });
  }
  if (name == "asset_put") {
    TAKE_OR_ERROR(body, take_binary_body(*call));
    TAKE_OR_ERROR(ext, header_string(*call, "x-ext"));
    return on_blocking_pool(call, context, [call, state, body = std::move(body).value(), ext = std::move(ext).value()] {
      auto stored = store_asset_bytes(state->assets_dir, body, ext);
      if (stored) return answer(*call, nlohmann::json(std::move(stored).value()));
      answer(*call, std::move(stored).error());
    });
  }
  if (name == "asset_read") {
    TAKE(asset, args.text("name"));
    return on_blocking_pool(call, context, [call, state, asset = std::move(asset).value()] {
      answer_bytes(*call, read_asset(state->assets_dir, asset));
    });
  }

  // Subsystems that are not part of this build: arguments are still checked, then refused honestly.
  if (name == "auth_login") {
    TAKE(email, args.text("email"));
    TAKE(password, args.text("password"));
  } else if (name == "auth_provider_login") {
    TAKE(provider, args.text("provider"));
    TAKE(page, args.callback_page("page"));
  } else if (name == "api_request") {
    TAKE(method, args.text("method"));
    TAKE(path, args.text("path"));
    TAKE(body, args.optional_value("body"));
    TAKE(timeout, args.optional_u64("timeoutMs"));
  } else if (name == "cloud_upload") {
    TAKE_OR_ERROR(body, take_binary_body(*call));
    TAKE_OR_ERROR(file_name, header_string(*call, "x-name"));
    TAKE_OR_ERROR(folder, header_string(*call, "x-folder"));
  } else if (name == "cloud_download" || name == "cloud_thumbnail") {
    TAKE(path, args.text("path"));
  } else if (name == "cloud_fetch_asset") {
    TAKE(path, args.text("path"));
    TAKE(updated, args.text("updated"));
  } else if (name == "mcp_set_enabled") {
    TAKE(enabled, args.boolean("enabled"));
  }
  answer(*call, not_available(name));
}

#undef TAKE
#undef TAKE_OR_ERROR

}  // namespace

std::optional<CommandKind> command_kind(std::string_view name) {
  if (name.size() < 9 || name.size() > 20) return std::nullopt;
  for (const auto& entry : kCommands) {
    if (entry.name.size() == name.size() && entry.name == name) return entry.kind;
  }
  return std::nullopt;
}

bool dispatch_command(const CallPtr& call, const CommandContext& context) {
  const auto kind = command_kind(call->name);
  if (!kind) return false;

  // Exactly one answer per call, whatever happens inside.
  auto answered = std::make_shared<std::atomic<bool>>(false);
  call->resolve = [answered, resolve = std::move(call->resolve)](Reply reply) {
    if (!answered->exchange(true) && resolve) resolve(std::move(reply));
  };

  if (*kind == CommandKind::Inline) {
    guarded_run(call, [&] { run_inline(call, context); });
  } else {
    context.runtime->spawn([call, context] { guarded_run(call, [&] { run_task(call, context); }); });
  }
  return true;
}

}  // namespace tessaron
