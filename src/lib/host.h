// The host as the window layer sees it: set up once, then dispatch every page call.
#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "lib/command_call.h"

namespace tessaron {

struct HostImpl;

class Host {
 public:
  // The setup hook. On failure returns the error text ("Failed to setup app: " is added by the caller).
  // args are the full process arguments (argv[0] included).
  static std::variant<std::unique_ptr<Host>, std::string> setup(std::shared_ptr<AppHandle> app,
                                                                std::vector<std::string> args);
  ~Host();

  // Routes one call. Returns false when the name is not a host command; the caller then rejects it
  // with "Command <name> not found".
  bool dispatch(CallPtr call);

  // The data folder's assets folder (served by the asset scheme).
  const std::filesystem::path& assets_dir() const;

 private:
  explicit Host(std::unique_ptr<HostImpl> impl);
  std::unique_ptr<HostImpl> impl_;
};

// The data folder: $APPDATA when set, else $XDG_CONFIG_HOME or ~/.config, joined with kr.tessaron.slides.
std::optional<std::filesystem::path> resolve_data_dir();

// 32 lower-case hex digits, ".", one of the allowed extensions.
bool is_asset_name(std::string_view name);

}  // namespace tessaron
