/*
 * Holds the state shared by the endpoint, the editor and the tool calls; the app handle, pending
 * calls, readiness and server slot each have a mutex of their own. A tool call registers a sender
 * under a new id, and the answer for that id takes the sender out and runs it, so a call is
 * answered at most once. Readiness only goes from false to true and releases both blocked threads
 * and queued callbacks, which run with no lock held. The I/O thread starts with the first io()
 * call.
 */
#include "mcp/mcp_shared.h"

#include <iostream>

#include "mcp/mcp_server.h"

namespace tessaron {

// The server is stopped while the I/O thread still runs; only then do the work guard and the
// context go, which lets run() return and the join finish.
McpShared::~McpShared() {
  if (io_) {
    if (auto running = take_server(); running && running->server) running->server->stop();
    io_work_.reset();
    io_->stop();
    if (io_thread_.get_id() == std::this_thread::get_id()) {
      // The last owner let go inside one of the I/O thread's own handlers: that thread cannot be
      // joined from itself, so it and its context are left to the end of the process.
      io_thread_.detach();
      (void)io_.release();
      (void)io_work_.release();
    } else if (io_thread_.joinable()) {
      io_thread_.join();
    }
  }
}

void McpShared::set_app_handle(std::shared_ptr<AppHandle> handle) {
  std::lock_guard<std::mutex> lock(handle_mutex_);
  if (!app_handle_) app_handle_ = std::move(handle);
}

std::shared_ptr<AppHandle> McpShared::app_handle() {
  std::lock_guard<std::mutex> lock(handle_mutex_);
  return app_handle_;
}

std::uint64_t McpShared::register_call(ToolAnswerSender sender) {
  const std::uint64_t id = next_call_id_.fetch_add(1);
  std::lock_guard<std::mutex> lock(calls_mutex_);
  pending_calls_[id] = std::move(sender);
  return id;
}

// The sender leaves the map under the lock and runs after it, so it may call back into this object
// without deadlock. A second answer for id 7, or one after forget_call(7), finds no entry and
// returns false.
bool McpShared::deliver(std::uint64_t id, ToolAnswer answer) {
  ToolAnswerSender sender;
  {
    std::lock_guard<std::mutex> lock(calls_mutex_);
    const auto it = pending_calls_.find(id);
    if (it == pending_calls_.end()) return false;
    sender = std::move(it->second);
    pending_calls_.erase(it);
  }
  sender(std::move(answer));
  return true;
}

void McpShared::forget_call(std::uint64_t id) {
  std::lock_guard<std::mutex> lock(calls_mutex_);
  pending_calls_.erase(id);
}

std::size_t McpShared::pending_count() {
  std::lock_guard<std::mutex> lock(calls_mutex_);
  return pending_calls_.size();
}

void McpShared::mark_ready() {
  std::vector<std::function<void()>> waiters;
  {
    std::lock_guard<std::mutex> lock(ready_mutex_);
    // Set under the mutex that when_ready and wait_ready hold for their check, so a callback is
    // either queued before the swap and run here, or sees the flag and runs at once.
    app_ready_.store(true);
    waiters.swap(ready_waiters_);
  }
  ready_cv_.notify_all();
  for (auto& wake : waiters) wake();
}

bool McpShared::wait_ready(std::chrono::milliseconds timeout) {
  std::unique_lock<std::mutex> lock(ready_mutex_);
  return ready_cv_.wait_for(lock, timeout, [this] { return app_ready_.load(); });
}

void McpShared::when_ready(std::function<void()> wake) {
  {
    std::lock_guard<std::mutex> lock(ready_mutex_);
    if (!app_ready_.load()) {
      ready_waiters_.push_back(std::move(wake));
      return;
    }
  }
  wake();
}

boost::asio::io_context& McpShared::io() {
  std::call_once(io_once_, [this] {
    io_ = std::make_unique<boost::asio::io_context>(1);
    // Keeps run() from returning while no handler is queued; without it the thread would end
    // early.
    io_work_ = std::make_unique<boost::asio::executor_work_guard<boost::asio::io_context::executor_type>>(io_->get_executor());
    io_thread_ = std::thread([io = io_.get()] {
      for (;;) {
        try {
          io->run();
          return;
        } catch (...) {
          // One failing handler must not end the endpoint for everyone.
        }
      }
    });
  });
  return *io_;
}

std::optional<std::uint16_t> McpShared::running_port() {
  std::lock_guard<std::mutex> lock(slot_mutex_);
  if (!server_slot_) return std::nullopt;
  return server_slot_->port;
}

bool McpShared::running_with_new_address_and_key() {
  std::lock_guard<std::mutex> lock(slot_mutex_);
  return server_slot_ && server_slot_->new_address_and_key;
}

std::optional<RunningServer> McpShared::take_server() {
  std::lock_guard<std::mutex> lock(slot_mutex_);
  // A plain move would leave the slot engaged; the exchange empties it, so of two callers only one
  // gets the server.
  return std::exchange(server_slot_, std::nullopt);
}

void McpShared::put_server(RunningServer server) {
  std::lock_guard<std::mutex> lock(slot_mutex_);
  server_slot_ = std::move(server);
}

std::shared_ptr<McpShared> new_mcp_shared(std::filesystem::path data_dir) {
  return std::make_shared<McpShared>(std::move(data_dir));
}

void start_mcp_if_enabled(const std::shared_ptr<McpShared>& shared, std::shared_ptr<AppHandle> app) {
  shared->set_app_handle(std::move(app));
  const auto config = load_mcp_config(shared->data_dir);
  if (!config || !config->enabled) return;
  // Binding and saving the port touch the disk: not on the setup path.
  std::thread([shared] {
    std::lock_guard<std::mutex> lock(mcp_config_lock());
    auto started = start_mcp_server(shared);
    if (!started) std::cerr << "mcp server did not start: " << started.error().message << std::endl;
  }).detach();
}

}  // namespace tessaron
