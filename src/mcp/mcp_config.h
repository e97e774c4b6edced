// mcp.json: the connection's switch, port and access key, shared by the window and the "--mcp" bridge.
#pragma once

#include <cstdint>
#include <filesystem>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

#include "lib/command_error.h"
#include "lib/random_hex.h"

namespace tessaron {

inline constexpr std::uint16_t kDefaultMcpPort = 47815;

struct McpConfig {
  bool enabled = false;
  std::uint16_t port = kDefaultMcpPort;
  std::string token;
};

// Reads mcp.json from the data folder; any problem reads as no config.
std::optional<McpConfig> load_mcp_config(const std::filesystem::path& data_dir);

// The five-line indented form of the record, without a final line feed.
std::string mcp_config_text(const McpConfig& config);

// Replaces mcp.json atomically, readable by the owner only: it holds the access key.
Result<Unit> save_mcp_config(const std::filesystem::path& data_dir, const McpConfig& config);

// Every read-modify-write of mcp.json in this process holds this lock for its whole length.
std::mutex& mcp_config_lock();

// 32 random bytes from the system's generator as 64 hex digits.
std::string new_mcp_token();

// A key worth accepting: anything shorter than this was written by hand and is guessable.
inline constexpr std::size_t kMinTokenLength = 32;
bool is_strong_token(std::string_view token);

}  // namespace tessaron
