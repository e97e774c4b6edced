// Shared state of the AI app connection: the running endpoint, pending tool calls and editor readiness.
#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include <boost/asio/executor_work_guard.hpp>
#include <boost/asio/io_context.hpp>

#include "lib/command_call.h"
#include "mcp/mcp_config.h"

namespace tessaron {

struct ToolAnswer {
  bool ok;
  std::string text;
};
using ToolAnswerSender = std::function<void(ToolAnswer)>;

class McpServer;

// The endpoint that is running: its server and the port it bound.
struct RunningServer {
  std::shared_ptr<McpServer> server;
  std::uint16_t port = 0;
  // The saved port was taken at start: this endpoint runs on a new port with a new key.
  bool new_address_and_key = false;
};

struct McpShared {
  explicit McpShared(std::filesystem::path dir) : data_dir(std::move(dir)) {}
  ~McpShared();
  McpShared(const McpShared&) = delete;
  McpShared& operator=(const McpShared&) = delete;

  const std::filesystem::path data_dir;

  // Only the first handle given is kept.
  void set_app_handle(std::shared_ptr<AppHandle> handle);
  std::shared_ptr<AppHandle> app_handle();

  // A new call id (from 1, never reused) registered with the sender of its answer.
  std::uint64_t register_call(ToolAnswerSender sender);
  // Hands the answer to the call waiting under id; false when none waits.
  bool deliver(std::uint64_t id, ToolAnswer answer);
  void forget_call(std::uint64_t id);
  std::size_t pending_count();

  void mark_ready();
  bool ready() const { return app_ready_.load(); }
  // Waits until the editor is ready or the time passes; true when ready.
  bool wait_ready(std::chrono::milliseconds timeout);
  // Runs wake once the editor is ready (at once when it already is).
  void when_ready(std::function<void()> wake);

  // The one I/O thread that runs the endpoint, its connections and the tool-call timers.
  boost::asio::io_context& io();

  // server_slot
  std::optional<std::uint16_t> running_port();
  bool running_with_new_address_and_key();
  std::optional<RunningServer> take_server();
  void put_server(RunningServer server);

 private:
  std::mutex handle_mutex_;
  std::shared_ptr<AppHandle> app_handle_;
  std::mutex calls_mutex_;
  std::map<std::uint64_t, ToolAnswerSender> pending_calls_;
  std::atomic<std::uint64_t> next_call_id_{1};
  std::atomic<bool> app_ready_{false};
  std::mutex ready_mutex_;
  std::condition_variable ready_cv_;
  std::vector<std::function<void()>> ready_waiters_;
  std::mutex slot_mutex_;
  std::optional<RunningServer> server_slot_;
  std::once_flag io_once_;
  std::unique_ptr<boost::asio::io_context> io_;
  std::unique_ptr<boost::asio::executor_work_guard<boost::asio::io_context::executor_type>> io_work_;
  std::thread io_thread_;
};

std::shared_ptr<McpShared> new_mcp_shared(std::filesystem::path data_dir);

// Keeps the handle; starts the local endpoint in the background when mcp.json enables the connection.
void start_mcp_if_enabled(const std::shared_ptr<McpShared>& shared, std::shared_ptr<AppHandle> app);

}  // namespace tessaron
