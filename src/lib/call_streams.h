// A call's body while it is still arriving, and a byte reply that goes out while it is being made:
// they let a command overlap its own transfer with the page's (an upload starts before the page
// has sent everything; a download reaches the page as it comes from the service).
#pragma once

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <span>

#include "lib/command_call.h"

namespace tessaron {

// A body of a known length, written once by its producers (one from the front, or several each into
// its own range) and read by any number of readers at any offset. Readers see the bytes up to the
// first gap. Every byte is kept, so a reader may start again from the beginning.
class IncomingBody {
 public:
  // Room for length bytes, filled by the producer.
  explicit IncomingBody(std::size_t length);
  // Bytes that are all there already.
  static std::shared_ptr<IncomingBody> whole(Bytes bytes);

  std::size_t size() const { return bytes_.size(); }

  // Copies bytes from offset on into `into`, waiting for the first of them when they are still on
  // their way. 0 only at the end; nothing when the rest cannot arrive.
  std::optional<std::size_t> read(std::size_t offset, std::span<std::uint8_t> into) const;
  // Waits until every byte is there; false when they cannot all arrive.
  bool wait_complete() const;
  // The whole body, once wait_complete() said yes.
  const Bytes& bytes() const { return bytes_; }

  // The producer's side. The room from `offset` on: write into it, then say which bytes were written.
  // A range is written by one producer only.
  std::span<std::uint8_t> room(std::size_t offset);
  void filled(std::size_t offset, std::size_t count);
  // Bytes written so far, wherever they lie.
  std::size_t received() const;
  // Every byte is there, or the body failed or was released: nothing more will change.
  bool settled() const;
  // Waits up to `limit` for more than `seen` bytes or the body to settle; false when neither came.
  bool wait_for_progress(std::size_t seen, std::chrono::milliseconds limit) const;
  // The rest will not come (the connection broke): readers stop waiting.
  void fail();
  // Nobody reads any more (the command has answered): the producer may drop what still comes.
  void release();
  bool released() const;

 private:
  Bytes bytes_;
  mutable std::mutex mutex_;
  mutable std::condition_variable changed_;
  std::size_t filled_ = 0;  // every byte below it is there
  std::map<std::size_t, std::size_t> ahead_;  // ranges [first, second) written beyond a gap
  std::size_t received_ = 0;
  bool failed_ = false;
  bool released_ = false;
};

// A success reply of raw bytes that a command hands over in pieces. Each call answers false when
// the caller has gone (the command then stops its work).
class ReplyStream {
 public:
  virtual ~ReplyStream() = default;
  // Starts the reply; its whole length when known.
  virtual bool begin(std::optional<std::uint64_t> length) = 0;
  virtual bool write(std::span<const std::uint8_t> piece) = 0;
  // The reply is complete.
  virtual bool end() = 0;
};

// Keeps a streamed reply as one byte buffer (for callers that need it whole).
class BytesCollector : public ReplyStream {
 public:
  bool begin(std::optional<std::uint64_t> length) override;
  bool write(std::span<const std::uint8_t> piece) override;
  bool end() override { return true; }
  Bytes take() { return std::move(bytes_); }

 private:
  Bytes bytes_;
};

}  // namespace tessaron
