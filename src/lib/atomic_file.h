// Crash-safe replacement of a file: an exclusive temporary file beside it, synced, then renamed.
#pragma once

#include <sys/types.h>

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <system_error>

namespace tessaron {

// 12 lower-case hex digits from the system's random number generator.
std::string random_hex12();

struct FileOwner {
  uid_t uid;
  gid_t gid;
};

struct AtomicWrite {
  std::string folder;       // where the temporary file is made (the target's folder)
  std::string temp_prefix;  // temporary name = prefix + 12 random hex digits + suffix
  std::string temp_suffix;
  std::string target;
  std::optional<mode_t> mode;      // permission bits for the new file; none: 0666 less the umask
  std::optional<FileOwner> owner;  // owner and group the new file must have; none: the writer's
};

// Writes all bytes, fsyncs, renames over the target and fsyncs the folder. On failure the temporary
// file is removed and the target is untouched. The temporary file is locked (flock) while it is
// written, so other processes can tell a live write from a leftover. When the owner cannot be given
// to the new file the answer is operation_not_permitted.
std::error_code replace_file_atomically(const AtomicWrite& plan, std::span<const std::uint8_t> bytes);
// The same, with the bytes written into the temporary file's descriptor by `write`, as it goes.
std::error_code replace_file_atomically(const AtomicWrite& plan, const std::function<std::error_code(int fd)>& write);

// Deletes leftovers of writes that died (killed, power loss): this user's regular files in folder
// named exactly prefix + 12 lower-case hex digits + suffix that no live write holds locked.
void remove_stale_temp_files(const std::string& folder, std::string_view prefix, std::string_view suffix);

}  // namespace tessaron
