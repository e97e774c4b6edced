// Routes the editor's 33 named commands: decodes arguments, runs inline commands at once and the
// others as tasks on the runtime.
#pragma once

#include <memory>
#include <string_view>

#include "lib/app_state.h"
#include "lib/command_call.h"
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

// The kind of a host command, or none for a name that is not one.
std::optional<CommandKind> command_kind(std::string_view name);

// false: not a host command (nothing was answered). true: answered now or by a task later.
bool dispatch_command(const CallPtr& call, const CommandContext& context);

}  // namespace tessaron
