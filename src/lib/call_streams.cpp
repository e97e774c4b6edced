/*
 * Lets readers consume a body while producers still fill it, and gathers a streamed reply into one
 * buffer. Producers write into the span from room() without the lock, then call filled(), which
 * under the mutex advances the gap-free prefix and wakes waiters. Readers wait on that prefix, so
 * the lock publishes the bytes to them. The buffer gets its full size before it is shared and is
 * not resized afterwards, so spans into it stay valid.
 */
#include "lib/call_streams.h"

#include <algorithm>
#include <cstring>

#include "lib/byte_buffer.h"

namespace tessaron {

IncomingBody::IncomingBody(std::size_t length) : bytes_(zeroed_bytes(length)) {}

std::shared_ptr<IncomingBody> IncomingBody::whole(Bytes bytes) {
  auto body = std::make_shared<IncomingBody>(0);
  body->bytes_ = std::move(bytes);
  body->filled_ = body->received_ = body->bytes_.size();
  return body;
}

// With 100 bytes expected, 40 filled and a failure, offset 30 still yields up to 10 bytes, offset
// 40 yields nothing and offset 100 yields 0.
std::optional<std::size_t> IncomingBody::read(std::size_t offset, std::span<std::uint8_t> into) const {
  if (offset >= bytes_.size() || into.empty()) return 0;
  std::size_t available = 0;
  {
    std::unique_lock<std::mutex> lock(mutex_);
    changed_.wait(lock, [&] { return filled_ > offset || failed_; });
    if (filled_ <= offset) return std::nullopt;
    available = filled_ - offset;
  }
  // Bytes below filled_ never change again: they are copied without the lock.
  const std::size_t count = std::min(available, into.size());
  std::memcpy(into.data(), bytes_.data() + offset, count);
  return count;
}

bool IncomingBody::wait_complete() const {
  std::unique_lock<std::mutex> lock(mutex_);
  changed_.wait(lock, [&] { return filled_ == bytes_.size() || failed_; });
  return filled_ == bytes_.size();
}

std::span<std::uint8_t> IncomingBody::room(std::size_t offset) {
  return std::span<std::uint8_t>(bytes_).subspan(std::min(offset, bytes_.size()));
}

void IncomingBody::filled(std::size_t offset, std::size_t count) {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    offset = std::min(offset, bytes_.size());
    const std::size_t end = std::min(bytes_.size(), offset + count);
    // Counts arrivals past a gap too, so received_ can exceed filled_; a range reported twice
    // would count twice.
    received_ += end - offset;
    if (offset <= filled_) {
      filled_ = std::max(filled_, end);
    } else {
      // A later range: joined to the one it continues, else kept until the gap before it closes.
      auto next = ahead_.upper_bound(offset);
      if (next != ahead_.begin() && std::prev(next)->second >= offset) {
        auto& last = std::prev(next)->second;
        last = std::max(last, end);
      } else {
        ahead_[offset] = std::max(ahead_[offset], end);
      }
    }
    // After [10, 20) and [20, 30) were joined into [10, 30), filling [0, 10) lifts filled_ to 10
    // and this loop carries it to 30.
    while (!ahead_.empty() && ahead_.begin()->first <= filled_) {
      filled_ = std::max(filled_, ahead_.begin()->second);
      ahead_.erase(ahead_.begin());
    }
  }
  changed_.notify_all();
}

std::size_t IncomingBody::received() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return received_;
}

bool IncomingBody::settled() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return filled_ == bytes_.size() || failed_ || released_;
}

bool IncomingBody::wait_for_progress(std::size_t seen, std::chrono::milliseconds limit) const {
  std::unique_lock<std::mutex> lock(mutex_);
  return changed_.wait_for(lock, limit, [&] { return received_ > seen || filled_ == bytes_.size() || failed_ || released_; });
}

void IncomingBody::fail() {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    // A complete body cannot fail, so a late connection error leaves its readers unaffected.
    if (filled_ < bytes_.size()) failed_ = true;
  }
  changed_.notify_all();
}

void IncomingBody::release() {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    released_ = true;
  }
  changed_.notify_all();
}

bool IncomingBody::released() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return released_;
}

bool BytesCollector::begin(std::optional<std::uint64_t> length) {
  bytes_.clear();
  // Only capacity is reserved; the size stays zero because write() appends.
  if (length) reserve_bytes(bytes_, static_cast<std::size_t>(*length));
  return true;
}

bool BytesCollector::write(std::span<const std::uint8_t> piece) {
  bytes_.insert(bytes_.end(), piece.begin(), piece.end());
  return true;
}

}  // namespace tessaron
