/*
 * Starts programs in a session of their own, and finds the path of a running one. Both start
 * functions go through spawn_detached, which prepares descriptors, signals and argument arrays and
 * calls posix_spawn; they differ in whether the program is named by path or by an open descriptor.
 * Callers supply the child's whole environment, for which environment_without can filter this
 * process's own. Failures to start come back as text with the OS error number.
 */
#include "lib/detached_process.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string_view>

extern char** environ;

namespace tessaron {

namespace {

// Frees the spawn attributes on every way out.
struct SpawnSetup {
  posix_spawn_file_actions_t actions;
  posix_spawnattr_t attr;
  SpawnSetup() {
    posix_spawn_file_actions_init(&actions);
    posix_spawnattr_init(&attr);
  }
  ~SpawnSetup() {
    posix_spawn_file_actions_destroy(&actions);
    posix_spawnattr_destroy(&attr);
  }
};

constexpr int kProgramFd = 3;

// program_fd, when not -1, becomes the child's descriptor 3 and the only one it inherits beyond the
// standard streams.
Expected<pid_t, std::string> spawn_detached(const std::string& program, int program_fd,
                                            const std::vector<std::string>& args,
                                            const std::vector<std::string>& environment) {
  SpawnSetup setup;
  for (int fd = 0; fd <= 2; ++fd) {
    posix_spawn_file_actions_addopen(&setup.actions, fd, "/dev/null", fd == 0 ? O_RDONLY : O_WRONLY, 0);
  }
  // File actions run in the order added: the program must reach descriptor 3 before everything
  // from 4 up is closed, its source included. The dup2 copy has no close-on-exec flag, so it
  // survives into the new program.
  if (program_fd >= 0) posix_spawn_file_actions_adddup2(&setup.actions, program_fd, kProgramFd);
  // Sockets such as the MCP endpoint's must not stay open in the child.
  posix_spawn_file_actions_addclosefrom_np(&setup.actions, program_fd >= 0 ? kProgramFd + 1 : 3);
  sigset_t none, all_default;
  sigemptyset(&none);
  sigfillset(&all_default);
  // Blocked and ignored signals would pass through exec, so the child starts with none blocked and
  // all at their defaults.
  posix_spawnattr_setsigmask(&setup.attr, &none);
  posix_spawnattr_setsigdefault(&setup.attr, &all_default);
  posix_spawnattr_setflags(&setup.attr, POSIX_SPAWN_SETSID | POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);

  std::vector<std::string> argv_text;
  argv_text.reserve(args.size() + 1);
  argv_text.push_back(program);
  argv_text.insert(argv_text.end(), args.begin(), args.end());
  std::vector<char*> argv;
  // These pointers reach into argv_text, which must not change or go away before posix_spawn
  // returns.
  for (auto& arg : argv_text) argv.push_back(arg.data());
  argv.push_back(nullptr);
  std::vector<std::string> env_text = environment;
  std::vector<char*> envp;
  for (auto& entry : env_text) envp.push_back(entry.data());
  envp.push_back(nullptr);

  pid_t pid = -1;
  const int failed = posix_spawn(&pid, program.c_str(), &setup.actions, &setup.attr, argv.data(), envp.data());
  if (failed != 0) return std::string(std::strerror(failed)) + " (os error " + std::to_string(failed) + ")";
  return pid;
}

}  // namespace

Expected<pid_t, std::string> start_detached(const std::string& program, const std::vector<std::string>& args,
                                            const std::vector<std::string>& environment) {
  return spawn_detached(program, -1, args, environment);
}

Expected<pid_t, std::string> start_detached_file(int program_fd, const std::vector<std::string>& args,
                                                 const std::vector<std::string>& environment) {
  // Taken from a higher number: a dup2 onto itself would leave it closed on exec.
  const int source = ::fcntl(program_fd, F_DUPFD_CLOEXEC, kProgramFd + 1);
  if (source < 0) return std::string(std::strerror(errno)) + " (os error " + std::to_string(errno) + ")";
  // The path is resolved in the child after its file actions, so it names the child's descriptor
  // 3, not this process's.
  auto started = spawn_detached("/proc/self/fd/" + std::to_string(kProgramFd), source, args, environment);
  ::close(source);
  return started;
}

std::vector<std::string> environment_without(const std::vector<std::string>& names) {
  std::vector<std::string> kept;
  for (char** entry = environ; entry && *entry; ++entry) {
    const std::string_view text(*entry);
    // An entry without '=' counts as a name in full, because substr accepts npos as the length.
    const auto name = text.substr(0, text.find('='));
    bool dropped = false;
    for (const auto& n : names) dropped = dropped || name == n;
    if (!dropped) kept.emplace_back(text);
  }
  return kept;
}

std::optional<std::string> started_program_path(const std::string& exe_link) {
  char exe[4096];
  // readlink adds no terminator, so the string is built from the returned length.
  const ssize_t n = ::readlink(exe_link.c_str(), exe, sizeof exe - 1);
  if (n <= 0) return std::nullopt;
  std::string path(exe, std::size_t(n));
  constexpr std::string_view kGone = " (deleted)";
  if (!path.ends_with(kGone)) return path;
  // A program whose file name really ends that way is the file the link leads to.
  struct stat running {}, named {};
  // The exe link reaches the running file even after it was unlinked. So "/opt/app (deleted)" is
  // kept if that name leads to the same device and inode, and becomes "/opt/app" otherwise.
  const bool genuine = ::stat(exe_link.c_str(), &running) == 0 && ::stat(path.c_str(), &named) == 0 &&
                       running.st_dev == named.st_dev && running.st_ino == named.st_ino;
  if (!genuine) path.resize(path.size() - kGone.size());
  return path;
}

std::optional<std::string> own_executable_path() { return started_program_path("/proc/self/exe"); }

}  // namespace tessaron
