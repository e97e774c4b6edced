// A large upload body the page sends as several requests at once (one connection moves only so
// much): a transfer is opened for the whole body, each part request fills its own range, and the
// command reads the joined body from the front while later parts wait in memory. The command has
// one answer, which every part that waits for it gets.
#pragma once

#include <chrono>
#include <cstdint>
#include <future>
#include <memory>
#include <mutex>
#include <deque>
#include <string>
#include <unordered_map>
#include <utility>

#include "lib/call_streams.h"
#include "lib/command_call.h"
#include "lib/command_error.h"

namespace tessaron {

inline constexpr std::size_t kMaxUploadParts = 16;

// Where part `index` of `count` lies in a body of `total` bytes: every part but the last has the
// same length, the last takes what is left.
struct PartRange {
  std::uint64_t offset = 0;
  std::uint64_t length = 0;
};
PartRange part_range(std::uint64_t total, std::size_t count, std::size_t index);

// What a part request says about itself.
struct PartTag {
  std::string transfer;
  std::size_t index = 0;
  std::size_t count = 0;
  std::uint64_t total = 0;
};

// A part accepted: the range of the body it fills, and the command's answer once there is one.
struct ClaimedPart {
  std::shared_ptr<IncomingBody> body;
  std::size_t offset = 0;
  std::shared_future<Reply> answer;
};

class UploadParts : public std::enable_shared_from_this<UploadParts> {
 public:
  // A transfer whose body gets no new byte for `stall_limit` fails.
  explicit UploadParts(std::chrono::milliseconds stall_limit);

  struct Opened {
    std::string id;
    std::shared_ptr<IncomingBody> body;
    std::shared_future<Reply> answer;
  };
  // The largest body a command takes, and its refusal of a larger one.
  struct Limit {
    std::uint64_t bytes = 0;
    CommandError refusal;
  };
  // A transfer of `total` bytes in `count` parts. The caller starts the command on the body with
  // the transfer's resolver().
  Result<Opened> open(std::uint64_t total, std::size_t count, const Limit& limit);
  // Answers the transfer: it ends, and every part waiting for the answer gets it. Dropped unused,
  // it ends the transfer as unanswered.
  Resolver resolver(const std::string& id);
  // Checks a part of `length` bytes against its transfer.
  Result<ClaimedPart> claim(const PartTag& tag, std::uint64_t length);
  // Transfers still waiting for their answer.
  std::size_t open_count() const;

 private:
  struct Transfer;
  void answer(const std::string& id, Reply reply);
  std::chrono::milliseconds stall_limit_;
  mutable std::mutex mutex_;
  std::unordered_map<std::string, std::shared_ptr<Transfer>> open_;
  // The answers of the last transfers that ended, for parts that come late.
  std::deque<std::pair<std::string, std::shared_future<Reply>>> ended_;
};

}  // namespace tessaron
