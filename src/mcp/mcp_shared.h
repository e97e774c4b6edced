// Shared state of the AI app connection: settings file, pending tool calls and editor readiness.
#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

#include "lib/command_call.h"

namespace tessaron {

struct McpConfig {
  bool enabled = false;
  std::uint16_t port = 47815;
  std::string token;
};

// Reads mcp.json from the data folder; any problem reads as no config.
std::optional<McpConfig> load_mcp_config(const std::filesystem::path& data_dir);

struct ToolAnswer {
  bool ok;
  std::string text;
};
using ToolAnswerSender = std::function<void(ToolAnswer)>;

struct McpShared {
  explicit McpShared(std::filesystem::path dir) : data_dir(std::move(dir)) {}

  const std::filesystem::path data_dir;

  // Only the first handle given is kept.
  void set_app_handle(std::shared_ptr<AppHandle> handle);
  std::shared_ptr<AppHandle> app_handle();

  // A new call id (from 1, never reused) registered with the sender of its answer.
  std::uint64_t register_call(ToolAnswerSender sender);
  // Hands the answer to the call waiting under id; false when none waits.
  bool deliver(std::uint64_t id, ToolAnswer answer);
  void forget_call(std::uint64_t id);

  void mark_ready();
  bool ready() const { return app_ready.load(); }
  // Waits until the editor is ready or the time passes; true when ready.
  bool wait_ready(std::chrono::milliseconds timeout);

 private:
  std::mutex handle_mutex_;
  std::shared_ptr<AppHandle> app_handle_;
  std::mutex calls_mutex_;
  std::map<std::uint64_t, ToolAnswerSender> pending_calls_;
  std::atomic<std::uint64_t> next_call_id_{1};
  std::atomic<bool> app_ready{false};
  std::mutex ready_mutex_;
  std::condition_variable ready_waiters_;
};

std::shared_ptr<McpShared> new_mcp_shared(std::filesystem::path data_dir);

// Keeps the handle; starts the local endpoint when mcp.json enables the connection (never fails).
void start_mcp_if_enabled(const std::shared_ptr<McpShared>& shared, std::shared_ptr<AppHandle> app);

}  // namespace tessaron
