// The updater's shared state: what the last check and download found, and what is under way.
#pragma once

#include <atomic>
#include <chrono>
#include <filesystem>
#include <mutex>
#include <optional>
#include <string>

#include "../../config/app_config.h"
#include "updater/release_manifest.h"

namespace tessaron {

struct DownloadedUpdate {
  std::string version;  // the manifest's version exactly as written
  std::filesystem::path path;
};

// Fixed for the process; tests shorten the waits and point the folder elsewhere.
struct UpdaterSettings {
  std::string running_version{config::kVersion};
  std::chrono::milliseconds manifest_timeout{20'000};
  std::chrono::milliseconds stall_timeout{60'000};
  std::optional<std::filesystem::path> folder;  // default: updates_folder()
};

struct UpdaterState {
  UpdaterSettings settings;
  std::mutex manifest_mutex;
  std::optional<Manifest> manifest;  // the release manifest of the last check
  std::mutex downloaded_mutex;
  std::optional<DownloadedUpdate> downloaded;  // a downloaded, verified installer
  std::mutex folder_mutex;  // one download into the updates folder at a time
  std::atomic<bool> downloading{false};
  std::atomic<bool> installing{false};
};

}  // namespace tessaron
