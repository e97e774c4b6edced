#include "lib/call_streams.h"

#include <algorithm>
#include <cstring>

#include "lib/byte_buffer.h"

namespace tessaron {

IncomingBody::IncomingBody(std::size_t length) : bytes_(zeroed_bytes(length)) {}

std::shared_ptr<IncomingBody> IncomingBody::whole(Bytes bytes) {
  auto body = std::make_shared<IncomingBody>(0);
  body->bytes_ = std::move(bytes);
  body->filled_ = body->bytes_.size();
  return body;
}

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

std::span<std::uint8_t> IncomingBody::room() {
  std::lock_guard<std::mutex> lock(mutex_);
  return std::span<std::uint8_t>(bytes_).subspan(filled_);
}

void IncomingBody::filled(std::size_t count) {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    filled_ = std::min(bytes_.size(), filled_ + count);
  }
  changed_.notify_all();
}

void IncomingBody::fail() {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    if (filled_ < bytes_.size()) failed_ = true;
  }
  changed_.notify_all();
}

void IncomingBody::release() {
  std::lock_guard<std::mutex> lock(mutex_);
  released_ = true;
}

bool IncomingBody::released() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return released_;
}

bool BytesCollector::begin(std::optional<std::uint64_t> length) {
  bytes_.clear();
  if (length) reserve_bytes(bytes_, static_cast<std::size_t>(*length));
  return true;
}

bool BytesCollector::write(std::span<const std::uint8_t> piece) {
  bytes_.insert(bytes_.end(), piece.begin(), piece.end());
  return true;
}

}  // namespace tessaron
