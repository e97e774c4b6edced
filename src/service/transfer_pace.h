// Whether a body or an answer still moves fast enough: at least the minimum rate over the last
// window, once it has run that long. Judged over a recent window rather than from the start, so a
// fast start buys no long stall afterwards.
#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <deque>

namespace tessaron::service {

class TransferPace {
 public:
  using Clock = std::chrono::steady_clock;

  TransferPace(std::size_t min_bytes_per_second, std::chrono::seconds window);

  void start(Clock::time_point now);
  void moved(std::size_t bytes, Clock::time_point now);
  // When the transfer falls below the rate unless more bytes move before then.
  Clock::time_point deadline() const;

 private:
  struct Mark {
    Clock::time_point at;
    std::uint64_t total;  // bytes moved by then
  };

  std::uint64_t needed_;  // bytes that must move within one window
  Clock::duration window_;
  Clock::duration step_;  // marks closer than this share one, so few are kept
  Clock::time_point started_;
  std::uint64_t total_ = 0;
  // The first is the last one at or before the window's start; bytes in a shared mark count at its
  // earliest time, which can only make the judgement stricter by one step.
  std::deque<Mark> marks_;
};

}  // namespace tessaron::service
