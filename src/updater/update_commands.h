// The three update commands on the updater's state: check for a release, download it in the
// background, and start its installer.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "lib/command_call.h"
#include "lib/command_error.h"
#include "updater/updater_state.h"

namespace tessaron {

// The manifest at manifest_url(), fetched anew.
Result<Manifest> fetch_manifest(const UpdaterSettings& settings);

// UpdateInfo: {current, latest, available, automatic, ready}.
Result<nlohmann::json> update_check(UpdaterState& state);

// The remembered installer of exactly this version, when it is still a regular file.
std::optional<std::filesystem::path> ready_installer(UpdaterState& state, const std::string& version);

// The cached (or else freshly fetched) manifest when it names a newer release.
Result<Manifest> latest_release(UpdaterState& state);

// null once the newer release's installer is on disk.
Result<nlohmann::json> update_download(UpdaterState& state, AppHandle& app);

// Starts the installer detached with "/S" "/UPDATE" "/R", then asks the application to exit with 0.
Result<nlohmann::json> update_install(UpdaterState& state, AppHandle& app);

}  // namespace tessaron
