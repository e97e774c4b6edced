/*
 * Turns the argument list into settings, or stops at the first bad argument with a message for the
 * user. Each option but --help takes the next argument as its value. Checks that span several
 * options run after the loop, when the arguments and the AI environment have been read.
 */
#include "service/options.h"

#include <charconv>
#include <cstdlib>

namespace tessaron::service {

std::variant<ServiceOptions, std::string> parse_options(const std::vector<std::string>& args) {
  ServiceOptions options;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    if (arg == "--help" || arg == "-h") {
      options.help = true;
      continue;
    }
    // --help needs no value and was handled above; "--port" as the last argument ends here.
    if (i + 1 >= args.size()) return "missing value after " + arg;
    const std::string& value = args[++i];
    if (arg == "--host") {
      options.host = value;
    } else if (arg == "--port") {
      if (!parse_whole(value, options.port)) return "--port takes a number from 0 to 65535";
    } else if (arg == "--data") {
      options.data_dir = value;
    } else if (arg == "--tls-cert") {
      options.tls_cert = value;
    } else if (arg == "--tls-key") {
      options.tls_key = value;
    } else if (arg == "--scrypt-n") {
      std::uint64_t n = 0;
      // A power of two has a single bit set, so n & (n - 1) is 0: 32768 & 32767 passes, while 1000
      // & 999 gives 992.
      if (!parse_whole(value, n) || n < 2 || (n & (n - 1)) != 0 || n > (1u << 20)) {
        return "--scrypt-n takes a power of two from 2 to 1048576";
      }
      options.scrypt.n = n;
    } else if (arg == "--access-ttl") {
      if (!parse_whole(value, options.access_ttl_seconds) || options.access_ttl_seconds < 1) {
        return "--access-ttl takes a number of seconds";
      }
    } else if (arg == "--quota") {
      if (!parse_whole(value, options.quota_bytes) || options.quota_bytes < 0) return "--quota takes a number of bytes";
    } else if (arg == "--max-connections") {
      if (!parse_whole(value, options.max_connections) || options.max_connections < 1) {
        return "--max-connections takes a positive number";
      }
    } else if (arg == "--add-user") {
      options.add_user = value;
    } else if (arg == "--name") {
      options.user_name = value;
    } else if (auto ai = parse_ai_option(arg, value, options.ai)) {
      // An engaged result means the option was recognised; its text is empty on success and the
      // error message otherwise.
      if (!ai->empty()) return *ai;
    } else {
      return "unknown option " + arg;
    }
  }
  read_ai_environment(options.ai);
  if (options.tls_cert.empty() != options.tls_key.empty()) return "--tls-cert and --tls-key go together";
  if (options.tls_cert.empty() && !is_loopback_host(options.host)) {
    return "plain HTTP is served on a loopback address only; give --tls-cert and --tls-key to listen on " + options.host;
  }
  return options;
}

std::string usage_text(const std::string& program) {
  return "usage: " + program +
         " [--host 127.0.0.1] [--port 8787] [--data DIR] [--tls-cert FILE --tls-key FILE]\n"
         "       [--scrypt-n 32768] [--access-ttl 900] [--quota BYTES] [--max-connections 512]\n" + ai_usage_text() +
         "       " + program + " [--data DIR] --add-user EMAIL [--name NAME] [--quota BYTES]   (password on standard input)\n";
}

std::string default_data_dir() {
  // A relative or empty XDG_DATA_HOME is passed over. Without HOME as well, the path becomes
  // relative to the working directory.
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg == '/') return std::string(xdg) + "/tessaron-service";
  const char* home = std::getenv("HOME");
  return std::string(home && *home ? home : ".") + "/.local/share/tessaron-service";
}

bool is_loopback_host(const std::string& host) {
  return host == "127.0.0.1" || host == "::1" || host == "localhost" || host.starts_with("127.");
}

}  // namespace tessaron::service
