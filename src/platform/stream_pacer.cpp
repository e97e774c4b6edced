#include "platform/stream_pacer.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>

namespace tessaron::platform {

std::chrono::microseconds StreamPacer::pause_after_quantum(std::uint64_t resident, Clock::time_point now) {
  using std::chrono::microseconds;
  if (resident <= start_ + kAllowance) {
    pause_ = microseconds{0};
    mark(resident, now);
    return pause_;
  }
  ++quanta_;
  const std::int64_t sent = std::int64_t(quanta_ * kQuantum);
  const std::int64_t growth = std::int64_t(resident) - std::int64_t(mark_);
  if (growth > std::int64_t(kQuantum / 16)) {
    // Since the mark the page took (sent - growth) in `elapsed`: the pause becomes what lets it
    // take a quantum in each round.
    const std::int64_t taken = sent - growth;
    const std::int64_t elapsed = std::chrono::duration_cast<microseconds>(now - mark_at_).count();
    const microseconds more = taken * 8 <= sent ? pause_ + kFirstPause
                                                : microseconds{elapsed * growth / (std::int64_t(quanta_) * taken)};
    pause_ = std::clamp<microseconds>(pause_ + more, kFirstPause, kLongestPause);
    quiet_rounds_ = 0;
    mark(resident, now);
  } else if (quanta_ >= kQuietQuanta) {
    // Room to spare for a while: try a little faster, and much faster when it lasts.
    ++quiet_rounds_;
    pause_ = pause_ < 2 * kFirstPause ? microseconds{0} : quiet_rounds_ > 2 ? pause_ / 2 : pause_ * 7 / 8;
    mark(resident, now);
  }
  return pause_;
}

void StreamPacer::mark(std::uint64_t resident, Clock::time_point now) {
  mark_ = resident;
  mark_at_ = now;
  quanta_ = 0;
}

std::optional<std::uint64_t> private_resident_bytes() {
  const int fd = open("/proc/self/statm", O_RDONLY | O_CLOEXEC);
  if (fd < 0) return std::nullopt;
  char text[160];
  const ssize_t n = read(fd, text, sizeof text - 1);
  close(fd);
  if (n <= 0) return std::nullopt;
  text[n] = '\0';
  unsigned long long size = 0, resident = 0, shared = 0;
  if (std::sscanf(text, "%llu %llu %llu", &size, &resident, &shared) != 3 || shared > resident) return std::nullopt;
  return (resident - shared) * std::uint64_t(sysconf(_SC_PAGESIZE));
}

}  // namespace tessaron::platform
