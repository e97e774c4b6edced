// The stream pacer against a simulated page: a queue the reader fills a quantum at a time and the
// page drains at its own rate, in an allocator that keeps and reuses what the queue frees.
#include "platform/stream_pacer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace tessaron::platform {
namespace {

constexpr std::uint64_t MiB = 1ull << 20;

struct Outcome {
  std::uint64_t peak_queue = 0;  // the most the process held for the page at once
  double elapsed_ms = 0;
  double paused_ms = 0;
};

// `drained(t)`: bytes per millisecond the page takes at time t.
Outcome stream(std::uint64_t total, const std::function<double(double)>& drained) {
  constexpr std::uint64_t kStart = 40 * MiB;
  constexpr double kReadMs = 0.5;  // reading a quantum from disk
  const auto epoch = StreamPacer::Clock::time_point{};
  const auto at = [&](double ms) { return epoch + std::chrono::microseconds(std::int64_t(ms * 1000)); };
  StreamPacer pacer(kStart, epoch);
  Outcome out;
  double queue = 0;
  double kept = 0;  // the allocator's high-water mark: freed buffers stay resident
  const auto advance = [&](double ms) {
    for (double step = 0; step < ms; step += 1) {
      queue = std::max(0.0, queue - drained(out.elapsed_ms) * std::min(1.0, ms - step));
      out.elapsed_ms += std::min(1.0, ms - step);
    }
  };
  for (std::uint64_t sent = 0; sent < total || queue > 0;) {
    if (sent >= total) {
      advance(1);
      continue;
    }
    sent += StreamPacer::kQuantum;
    queue += double(StreamPacer::kQuantum);
    kept = std::max(kept, queue);
    out.peak_queue = std::max(out.peak_queue, std::uint64_t(queue));
    advance(kReadMs);
    const double pause = double(pacer.pause_after_quantum(kStart + std::uint64_t(kept), at(out.elapsed_ms)).count()) / 1000;
    out.paused_ms += pause;
    advance(pause);
  }
  return out;
}

TEST(StreamPacer, HoldsTheQueueNearItsAllowanceWhateverThePageDoes) {
  struct Case {
    std::string page;
    std::function<double(double)> drained;
    std::uint64_t at_most;
  };
  const double fast = 4000.0 * 1024;  // 4 GB/s: never behind
  const double slow = 15.0 * 1024;    // 15 MB/s: the web process on two busy cores
  const std::vector<Case> cases = {
      {"keeps up", [=](double) { return fast; }, 2 * MiB},
      {"slow throughout", [=](double) { return slow; }, StreamPacer::kAllowance + 16 * MiB},
      {"busy for 3 s, then fast", [=](double t) { return t < 3000 ? 0.0 : fast; }, StreamPacer::kAllowance + 32 * MiB},
      {"busy for 3 s, then slow", [=](double t) { return t < 3000 ? 0.0 : slow; }, StreamPacer::kAllowance + 32 * MiB},
      {"busy every other second", [=](double t) { return std::int64_t(t / 1000) % 2 ? fast : 0.0; }, StreamPacer::kAllowance + 32 * MiB},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.page);
    const Outcome out = stream(256 * MiB, c.drained);
    EXPECT_LE(out.peak_queue, c.at_most);
  }
}

TEST(StreamPacer, APageThatKeepsUpIsNeverMadeToWaitAndASlowOneIsNotStarved) {
  EXPECT_EQ(stream(256 * MiB, [](double) { return 4000.0 * 1024; }).paused_ms, 0);
  // Paced to the page's own rate: the stream ends about when the page could have taken it all.
  const Outcome slow = stream(256 * MiB, [](double) { return 15.0 * 1024; });
  EXPECT_LT(slow.elapsed_ms, 1.25 * (256.0 * MiB / (15.0 * 1024)));
}

TEST(StreamPacer, AProcessThatShrinksOrStaysBelowItsAllowanceReadsOn) {
  auto now = StreamPacer::Clock::time_point{};
  StreamPacer pacer(100 * MiB, now);
  const auto after = [&](std::uint64_t resident) {
    now += std::chrono::milliseconds(10);
    return pacer.pause_after_quantum(resident, now).count();
  };
  EXPECT_EQ(after(120 * MiB), 0);
  EXPECT_GT(after(140 * MiB), 0);
  const auto behind = after(141 * MiB);
  EXPECT_GT(behind, 0);
  for (std::uint64_t i = 0; i + 1 < StreamPacer::kQuietQuanta; i++) EXPECT_EQ(after(141 * MiB), behind);  // the page freed room
  EXPECT_LT(after(141 * MiB), behind);
  EXPECT_EQ(after(90 * MiB), 0);
}

TEST(StreamPacer, ReadsTheProcesssPrivateMemory) {
  const auto before = private_resident_bytes();
  ASSERT_TRUE(before.has_value());
  std::vector<char> touched(64 * MiB, 1);
  const auto after = private_resident_bytes();
  ASSERT_TRUE(after.has_value());
  EXPECT_GE(*after, *before + 60 * MiB);
  EXPECT_EQ(touched[12345], 1);
}

}  // namespace
}  // namespace tessaron::platform
