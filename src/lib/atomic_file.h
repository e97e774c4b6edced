// Crash-safe replacement of a file: an exclusive temporary file beside it, synced, then renamed.
#pragma once

#include <sys/types.h>

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <system_error>

namespace tessaron {

// 12 lower-case hex digits from the system's random number generator.
std::string random_hex12();

struct AtomicWrite {
  std::string folder;       // where the temporary file is made (the target's folder)
  std::string temp_prefix;  // temporary name = prefix + 12 random hex digits + suffix
  std::string temp_suffix;
  std::string target;
  std::optional<mode_t> mode;  // permission bits for the new file; none: 0666 less the umask
};

// Writes all bytes, fsyncs, renames over the target and fsyncs the folder. On failure the temporary
// file is removed and the target is untouched.
std::error_code replace_file_atomically(const AtomicWrite& plan, std::span<const std::uint8_t> bytes);

}  // namespace tessaron
