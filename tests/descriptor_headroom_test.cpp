#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "platform/descriptor_headroom.h"

namespace {

using tessaron::platform::has_descriptor_headroom;

int open_descriptors(int below) {
  int open = 0;
  for (int fd = 0; fd < below; ++fd) open += fcntl(fd, F_GETFD) != -1;
  return open;
}

// Runs in a child so the squeezed limit never touches the test process. Exit code: 0 when right,
// else which check failed.
int squeezed_child() {
  rlimit files{};
  if (getrlimit(RLIMIT_NOFILE, &files) != 0) return 10;
  const int below = files.rlim_cur > 4096 ? 4096 : static_cast<int>(files.rlim_cur);
  int highest = 0;
  for (int fd = 0; fd < below; ++fd)
    if (fcntl(fd, F_GETFD) != -1) highest = fd;
  const int before = open_descriptors(below);
  // Room for four more above the highest, and any gaps below it.
  rlimit squeezed = files;
  squeezed.rlim_cur = static_cast<rlim_t>(highest + 1 + 4);
  if (setrlimit(RLIMIT_NOFILE, &squeezed) != 0) return 11;
  const int room = highest + 1 - before + 4;
  if (!has_descriptor_headroom(room)) return 1;
  if (has_descriptor_headroom(room + 1)) return 2;
  // What was opened to look is closed again, whichever way the answer went.
  if (open_descriptors(below) != before) return 3;
  if (setrlimit(RLIMIT_NOFILE, &files) != 0) return 12;
  if (!has_descriptor_headroom(16)) return 4;
  return 0;
}

TEST(DescriptorHeadroom, TellsWhetherThatManyMoreCanBeOpenedAndKeepsNoneOpen) {
  const pid_t child = fork();
  ASSERT_NE(child, -1);
  if (child == 0) _exit(squeezed_child());
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0);
}

}  // namespace
