/*
 * Kills a process in the middle of saving, again and again, and checks that the target is still
 * one complete version. In each of 50 rounds a forked child saves two bodies in turn without end,
 * is killed after a random delay of up to 20 ms, and the file is compared with both bodies.
 */
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <random>

#include "test_support.h"

#include "lib/files.h"

namespace tessaron::testing {
namespace {

Bytes package(char fill, size_t size) {
  Bytes body(size, static_cast<std::uint8_t>(fill));
  const char signature[] = {'P', 'K', 3, 4};
  std::copy(signature, signature + 4, body.begin());
  return body;
}

// A save killed at any moment leaves the target complete: the old body or the new one, never a mix.
TEST(SaveCrash, KilledSaveLeavesTheOldOrTheNewFileWhole) {
  TempDir dir;
  const auto target = (dir / "deck.pptx").string();
  const Bytes first = package('a', 1 << 20);
  // The bodies differ in fill and length, so a mixed or cut file equals neither.
  const Bytes second = package('b', (1 << 20) + 4093);
  ASSERT_TRUE(write_presentation(target, first).ok());

  std::mt19937 random(12345);
  std::uniform_int_distribution<int> delay_us(0, 20000);
  int rounds_with_leftovers = 0;
  for (int round = 0; round < 50; ++round) {
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      for (int i = 0;; ++i) {
        if (!write_presentation(target, i % 2 ? first : second).ok()) ::_exit(3);
      }
    }
    ::usleep(static_cast<useconds_t>(delay_us(random)));
    ::kill(child, SIGKILL);
    int status = 0;
    ::waitpid(child, &status, 0);
    // The child never leaves its loop by success, so an ordinary exit (code 3) means that a save
    // failed before the kill.
    ASSERT_TRUE(WIFSIGNALED(status)) << "the saving child failed on its own in round " << round;

    const std::string now = read_file(target);
    const bool whole = now == std::string(first.begin(), first.end()) || now == std::string(second.begin(), second.end());
    ASSERT_TRUE(whole) << "round " << round << ": target holds " << now.size() << " bytes of neither version";

    size_t leftovers = 0;
    // Anything beside the target counts as a leftover. The number is recorded and not asserted,
    // since it depends on where the kill lands.
    for (const auto& entry : fs::directory_iterator(dir.path())) leftovers += entry.path().filename() != "deck.pptx";
    rounds_with_leftovers += leftovers > 0;
  }
  // Leftover temporary files never block the next save.
  ASSERT_TRUE(write_presentation(target, second).ok());
  EXPECT_EQ(read_file(target), std::string(second.begin(), second.end()));
  RecordProperty("rounds_with_leftover_temporary_files", rounds_with_leftovers);
}

}  // namespace
}  // namespace tessaron::testing
