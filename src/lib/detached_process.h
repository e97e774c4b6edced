// Starts a program that outlives this one: its own session, standard streams on /dev/null, no other
// inherited descriptor, no shell and no PATH search.
#pragma once

#include <sys/types.h>

#include <optional>
#include <string>
#include <vector>

#include "lib/command_error.h"

namespace tessaron {

// program is an absolute path; argv[0] is the program itself, followed by args. environment holds
// "NAME=value" entries. The result is the new process id, or the system's text for the failure.
Expected<pid_t, std::string> start_detached(const std::string& program, const std::vector<std::string>& args,
                                            const std::vector<std::string>& environment);

// The same for a program given as an open file: the child gets it as descriptor 3 and runs
// /proc/self/fd/3, so a script that reads its own $0 again reads that file, whatever its path now holds.
Expected<pid_t, std::string> start_detached_file(int program_fd, const std::vector<std::string>& args,
                                                 const std::vector<std::string>& environment);

// This process's environment with the named variables left out.
std::vector<std::string> environment_without(const std::vector<std::string>& names);

// The path the program behind a /proc/<pid>/exe link was started from, or none when the system does
// not tell. When that file has been replaced or removed since (another window installed an update),
// the kernel marks the link's text with " (deleted)"; the mark is left out, so the path is still the
// program's place and never a name that nothing has.
std::optional<std::string> started_program_path(const std::string& exe_link);

// The running executable's path (as above), or none when the system does not tell.
std::optional<std::string> own_executable_path();

}  // namespace tessaron
