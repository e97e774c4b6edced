// The updater's shared state: what the last check and download found, and what is under way.
#pragma once

#include <atomic>
#include <filesystem>
#include <mutex>
#include <optional>

#include <nlohmann/json.hpp>

namespace tessaron {

struct UpdaterState {
  std::mutex manifest_mutex;
  std::optional<nlohmann::json> manifest;  // the release manifest of the last check
  std::mutex installer_mutex;
  std::optional<std::filesystem::path> installer;  // a downloaded, verified installer
  std::atomic<bool> downloading{false};
  std::atomic<bool> installing{false};
};

}  // namespace tessaron
