#include "mcp/mcp_shared.h"

#include <fstream>
#include <iostream>
#include <iterator>
#include <set>
#include <vector>

#include <nlohmann/json.hpp>

namespace tessaron {

namespace {

std::optional<McpConfig> config_from(const nlohmann::json* enabled, const nlohmann::json* port, const nlohmann::json* token) {
  if (enabled == nullptr || port == nullptr || token == nullptr) return std::nullopt;
  if (!enabled->is_boolean() || !port->is_number_unsigned() || !token->is_string()) return std::nullopt;
  if (port->get<std::uint64_t>() > 65535) return std::nullopt;
  return McpConfig{enabled->get<bool>(), static_cast<std::uint16_t>(port->get<std::uint64_t>()), token->get<std::string>()};
}

}  // namespace

std::optional<McpConfig> load_mcp_config(const std::filesystem::path& data_dir) {
  std::ifstream in(data_dir / "mcp.json", std::ios::binary);
  if (!in) return std::nullopt;
  const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (bytes.size() >= 3 && bytes.compare(0, 3, "\xEF\xBB\xBF") == 0) return std::nullopt;

  // Refuse a key given twice: the file would mean two things at once.
  bool repeated = false;
  auto watch = [&repeated, seen = std::vector<std::set<std::string>>()](int depth, nlohmann::json::parse_event_t event,
                                                                       nlohmann::json& parsed) mutable {
    using E = nlohmann::json::parse_event_t;
    if (event == E::object_start) seen.emplace_back();
    if (event == E::object_end && !seen.empty()) seen.pop_back();
    if (event == E::key && depth == 1 && !seen.empty() && !seen.back().insert(parsed.get<std::string>()).second) {
      repeated = true;
    }
    return true;
  };
  nlohmann::json value = nlohmann::json::parse(bytes, watch, false);
  if (value.is_discarded() || repeated) return std::nullopt;
  if (value.is_object()) {
    auto get = [&](const char* key) -> const nlohmann::json* {
      const auto it = value.find(key);
      return it == value.end() ? nullptr : &*it;
    };
    return config_from(get("enabled"), get("port"), get("token"));
  }
  if (value.is_array() && value.size() == 3) return config_from(&value[0], &value[1], &value[2]);
  return std::nullopt;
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
  pending_calls_.emplace(id, std::move(sender));
  return id;
}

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

void McpShared::mark_ready() {
  {
    std::lock_guard<std::mutex> lock(ready_mutex_);
    app_ready.store(true);
  }
  ready_waiters_.notify_all();
}

bool McpShared::wait_ready(std::chrono::milliseconds timeout) {
  std::unique_lock<std::mutex> lock(ready_mutex_);
  return ready_waiters_.wait_for(lock, timeout, [this] { return app_ready.load(); });
}

std::shared_ptr<McpShared> new_mcp_shared(std::filesystem::path data_dir) {
  return std::make_shared<McpShared>(std::move(data_dir));
}

void start_mcp_if_enabled(const std::shared_ptr<McpShared>& shared, std::shared_ptr<AppHandle> app) {
  shared->set_app_handle(std::move(app));
  const auto config = load_mcp_config(shared->data_dir);
  if (!config || !config->enabled) return;
  // The endpoint itself is not part of this build: say so rather than pretend it runs.
  std::cerr << "mcp server did not start: the local MCP endpoint is not available in this build" << std::endl;
}

}  // namespace tessaron
