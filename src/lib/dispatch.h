// Routes the editor's 33 named commands through one table: each entry holds the command's name, its
// kind (inline or task) and its handler, which decodes the arguments, runs the body and answers.
#pragma once

#include <memory>
#include <optional>
#include <span>
#include <string_view>

#include "lib/app_state.h"
#include "lib/command_call.h"
#include "lib/request.h"
#include "lib/runtime.h"
#include "updater/updater_state.h"

namespace tessaron {

struct CommandContext {
  std::shared_ptr<AppState> state;
  std::shared_ptr<UpdaterState> updater;
  std::shared_ptr<AppHandle> app;
  Runtime* runtime;
};

enum class CommandKind { Inline, Task };

// Decodes the call's arguments, runs the command and answers the call once (possibly later, from
// another thread). Inline handlers run on the thread that delivers the call; task handlers on a
// runtime worker.
using CommandHandler = void (*)(const CallPtr& call, const CommandContext& context);

struct CommandEntry {
  std::string_view name;
  CommandKind kind;
  CommandHandler run;
};

// The whole table, in the order of the command list.
std::span<const CommandEntry> command_table();

// The kind of a host command, or none for a name that is not one.
std::optional<CommandKind> command_kind(std::string_view name);

// false: not a host command (nothing was answered). true: answered now or by a task later.
bool dispatch_command(const CallPtr& call, const CommandContext& context);

// Helpers for handlers.
void answer(CommandCall& call, Result<nlohmann::json> result);
void answer_bytes(CommandCall& call, Result<Bytes> result);
void reject(CommandCall& call, Rejection rejection);
// Moves the raw body out of the call (bodies reach hundreds of megabytes).
Result<Bytes> take_binary_body(CommandCall& call);
// The raw body as an IncomingBody: the call's own while it is still arriving, else its whole bytes.
Result<std::shared_ptr<IncomingBody>> take_incoming_body(CommandCall& call);
// Ends a call whose success went out through its reply stream.
void answer_streamed(CommandCall& call, Status sent);

}  // namespace tessaron
