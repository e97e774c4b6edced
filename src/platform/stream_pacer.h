// Paces a long stream to the web view by the process's own memory. The web view reads a scheme
// stream as fast as it can and queues what its page has not taken yet in this process; nothing
// tells the reader how far behind the page is, except that queue's growth.
#pragma once

#include <chrono>
#include <cstdint>
#include <optional>

namespace tessaron::platform {

class StreamPacer {
 public:
  // Bytes read between two looks at the process's memory.
  static constexpr std::uint64_t kQuantum = 1ull << 20;
  // How far the process may grow above where it stood when the stream began, before it waits.
  static constexpr std::uint64_t kAllowance = 32ull << 20;
  static constexpr std::chrono::microseconds kFirstPause{5000};
  static constexpr std::chrono::microseconds kLongestPause{200000};
  static constexpr std::uint64_t kQuietQuanta = 4;

  using Clock = std::chrono::steady_clock;

  StreamPacer(std::uint64_t resident_at_start, Clock::time_point now)
      : start_(resident_at_start), mark_(resident_at_start), mark_at_(now) {}

  // Called after each quantum with the process's resident bytes: how long to wait before reading on.
  // Over the allowance, growth means the page is behind, and how much the process grew against what
  // was read tells how much the page took meanwhile: the pause becomes what lets it take a quantum
  // in each round. Quanta that left the process no larger found room the page had freed (the
  // queue's buffers are reused); after a few of those the pause shortens. A page that never drains
  // costs at most a quantum per longest pause.
  std::chrono::microseconds pause_after_quantum(std::uint64_t resident, Clock::time_point now);

 private:
  void mark(std::uint64_t resident, Clock::time_point now);

  std::uint64_t start_;
  // Where the process stood when the pause last changed, and the quanta read since.
  std::uint64_t mark_;
  Clock::time_point mark_at_;
  std::uint64_t quanta_ = 0;
  std::chrono::microseconds pause_{0};
  int quiet_rounds_ = 0;
};

// The process's resident memory that is not file-backed or shared, in bytes; none when unreadable.
std::optional<std::uint64_t> private_resident_bytes();

}  // namespace tessaron::platform
