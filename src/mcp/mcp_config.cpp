/*
 * Turns mcp.json into an McpConfig and back, and makes and checks the access key in it. Reading is
 * strict: a missing, mistyped or repeated field gives no config at all rather than a partly
 * default one. Loading and saving do not take mcp_config_lock() themselves, so a caller that
 * changes the file must hold it from the load to the save.
 */
#include "mcp/mcp_config.h"

#include <sys/stat.h>

#include <iterator>
#include <set>
#include <stdexcept>
#include <vector>

#include <nlohmann/json.hpp>

#include "lib/atomic_file.h"
#include "lib/small_file.h"

namespace tessaron {

namespace {

std::optional<McpConfig> config_from(const nlohmann::json* enabled, const nlohmann::json* port, const nlohmann::json* token) {
  if (enabled == nullptr || port == nullptr || token == nullptr) return std::nullopt;
  if (!enabled->is_boolean() || !port->is_number_unsigned() || !token->is_string()) return std::nullopt;
  // Tested before the cast to 16 bits, which would turn 65536 into port 0.
  if (port->get<std::uint64_t>() > 65535) return std::nullopt;
  return McpConfig{enabled->get<bool>(), static_cast<std::uint16_t>(port->get<std::uint64_t>()), token->get<std::string>()};
}

}  // namespace

std::optional<McpConfig> load_mcp_config(const std::filesystem::path& data_dir) {
  const auto read = read_small_file(data_dir / "mcp.json");
  if (!read) return std::nullopt;
  const std::string& bytes = *read;
  // The JSON parser skips a byte order mark, so a file that starts with one has to be turned away
  // here.
  if (bytes.size() >= 3 && bytes.compare(0, 3, "\xEF\xBB\xBF") == 0) return std::nullopt;

  // Refuse a key given twice at the top level: the file would mean two things at once.
  bool repeated = false;
  // Holds one set of names for each open object; depth 1 is the outermost. In {"port": 1, "port":
  // 2} the second insert fails and sets repeated, where the parser alone would accept the text.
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
  // A three-element array is read by position: switch, port, key.
  if (value.is_array() && value.size() == 3) return config_from(&value[0], &value[1], &value[2]);
  return std::nullopt;
}

std::string mcp_config_text(const McpConfig& config) {
  // dump() adds the quotes and escapes; the replace handler puts U+FFFD for invalid UTF-8, where
  // the default would throw.
  const nlohmann::json token = config.token;
  return "{\n  \"enabled\": " + std::string(config.enabled ? "true" : "false") + ",\n  \"port\": " +
         std::to_string(config.port) + ",\n  \"token\": " + token.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) +
         "\n}";
}

Result<Unit> save_mcp_config(const std::filesystem::path& data_dir, const McpConfig& config) {
  const std::string text = mcp_config_text(config);
  AtomicWrite plan;
  plan.folder = data_dir.string();
  plan.temp_prefix = ".mcp-";
  plan.temp_suffix = ".tmp";
  plan.target = (data_dir / "mcp.json").string();
  plan.mode = S_IRUSR | S_IWUSR;
  const std::span<const std::uint8_t> bytes(reinterpret_cast<const std::uint8_t*>(text.data()), text.size());
  if (auto error = replace_file_atomically(plan, bytes)) return error_from_io(error);
  return Unit{};
}

// Not recursive: code that runs with it held must not lock it again.
std::mutex& mcp_config_lock() {
  static std::mutex lock;
  return lock;
}

std::string new_mcp_token() {
  auto key = random_hex(32);
  // Without a working generator there is no safe key to hand out.
  if (!key) throw std::runtime_error("the system random number generator failed");
  return std::move(*key);
}

// Tests length and characters only: bytes 33 to 126 pass, so spaces, control characters and
// non-ASCII text do not.
bool is_strong_token(std::string_view token) {
  if (token.size() < kMinTokenLength) return false;
  for (const char c : token) {
    if (static_cast<unsigned char>(c) <= 32 || static_cast<unsigned char>(c) >= 127) return false;
  }
  return true;
}

}  // namespace tessaron
