// The service's command line.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "service/ai_settings.h"
#include "service/secrets.h"

namespace tessaron::service {

struct ServiceOptions {
  std::string host = "127.0.0.1";
  std::uint16_t port = 8787;
  std::string data_dir;  // empty: the default folder
  std::string tls_cert;
  std::string tls_key;
  ScryptCost scrypt;
  std::int64_t access_ttl_seconds = 900;
  std::int64_t quota_bytes = 1024ll * 1024 * 1024;
  std::size_t max_connections = 512;
  std::optional<std::string> add_user;  // email
  std::optional<std::string> user_name;
  AiSettings ai;
  bool help = false;
};

// The options, or the message that explains what is wrong.
std::variant<ServiceOptions, std::string> parse_options(const std::vector<std::string>& args);
std::string usage_text(const std::string& program);
// $XDG_DATA_HOME/tessaron-service, else ~/.local/share/tessaron-service.
std::string default_data_dir();
bool is_loopback_host(const std::string& host);

}  // namespace tessaron::service
