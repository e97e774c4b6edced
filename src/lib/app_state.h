// The host's one managed-state record, created by the setup hook and kept until the process ends.
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "lib/guarded.h"
#include "lib/store.h"
#include "mcp/mcp_shared.h"
#include "remote/service_client.h"

namespace tessaron {

struct AppState {
  std::unique_ptr<ServiceClient> remote;
  std::filesystem::path assets_dir;
  std::shared_ptr<McpShared> mcp_shared;
  std::unique_ptr<Store> db;
  Guarded<std::vector<std::string>> startup_paths;
};

// Up to 8 existing .pptx/.ppsx/.potx/.pptm files named on the command line, in order.
std::vector<std::string> collect_startup_files(const std::vector<std::string>& args);

// The setup steps for a resolved data folder; the error is the text setup fails with.
Expected<std::shared_ptr<AppState>, std::string> setup_app_state(const std::filesystem::path& data_dir,
                                                                 std::shared_ptr<AppHandle> app,
                                                                 const std::vector<std::string>& args);

// Takes the start-up list out (the first call gets it, later calls get nothing).
Result<nlohmann::json> take_startup_files(AppState& state);

}  // namespace tessaron
