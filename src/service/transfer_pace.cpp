#include "service/transfer_pace.h"

#include <algorithm>

namespace tessaron::service {

TransferPace::TransferPace(std::size_t min_bytes_per_second, std::chrono::seconds window)
    : needed_(static_cast<std::uint64_t>(std::max<std::size_t>(1, min_bytes_per_second)) *
              static_cast<std::uint64_t>(std::max<std::chrono::seconds::rep>(1, window.count()))),
      window_(std::max(window, std::chrono::seconds(1))),
      step_(window_ / 10) {
  start(Clock::now());
}

void TransferPace::start(Clock::time_point now) {
  started_ = now;
  total_ = 0;
  marks_.assign(1, Mark{now, 0});
}

void TransferPace::moved(std::size_t bytes, Clock::time_point now) {
  total_ += bytes;
  if (now - marks_.back().at < step_) {
    marks_.back().total = total_;
  } else {
    marks_.push_back(Mark{now, total_});
  }
  while (marks_.size() >= 2 && marks_[1].at <= now - window_) marks_.pop_front();
}

TransferPace::Clock::time_point TransferPace::deadline() const {
  // The window that ends at the deadline holds fewer than the needed bytes: it starts at the first
  // mark after which fewer than that have moved.
  const auto after = std::find_if(marks_.begin(), marks_.end(),
                                  [&](const Mark& mark) { return mark.total + needed_ > total_; });
  const Clock::time_point from = after == marks_.end() ? marks_.back().at : after->at;
  return std::max(started_, from) + window_;
}

}  // namespace tessaron::service
