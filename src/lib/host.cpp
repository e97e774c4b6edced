/*
 * Sets up the application's long-lived objects and passes each page call on to the command
 * dispatcher together with them. Setup returns either a complete Host or an error text; the
 * HostImpl is created only once the data folder and the state exist, so a failed setup leaves no
 * Host behind.
 */
#include "lib/host.h"

#include "lib/app_state.h"
#include "lib/dispatch.h"
#include "lib/runtime.h"
#include "updater/updater_state.h"

namespace tessaron {

struct HostImpl {
  std::shared_ptr<AppHandle> app;
  std::shared_ptr<AppState> state;
  std::shared_ptr<UpdaterState> updater;
  // Declared last: its threads are joined before the state they use goes away.
  Runtime runtime;
};

std::variant<std::unique_ptr<Host>, std::string> Host::setup(std::shared_ptr<AppHandle> app,
                                                             std::vector<std::string> args) {
  const auto data_dir = resolve_data_dir();
  if (!data_dir) return std::string("cannot resolve the application data folder");
  auto state = setup_app_state(*data_dir, app, args);
  if (!state) return std::move(state).error();
  auto impl = std::make_unique<HostImpl>();
  // Moved only now, because setup_app_state above is given the same pointer.
  impl->app = std::move(app);
  impl->state = std::move(state).value();
  impl->updater = std::make_shared<UpdaterState>();
  return std::unique_ptr<Host>(new Host(std::move(impl)));
}

Host::Host(std::unique_ptr<HostImpl> impl) : impl_(std::move(impl)) {}
Host::~Host() = default;

bool Host::dispatch(CallPtr call) {
  return dispatch_command(call, CommandContext{impl_->state, impl_->updater, impl_->app, &impl_->runtime});
}

const std::filesystem::path& Host::assets_dir() const { return impl_->state->assets_dir; }

}  // namespace tessaron
