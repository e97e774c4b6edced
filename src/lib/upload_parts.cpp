/*
 * Keeps uploads in progress in a table by id, so that separate part requests can find the one body
 * they fill. open() makes the body, the promise of its answer and a watcher thread; resolver()
 * gives the command the function that fulfils the promise; claim() hands each part its offset and
 * the shared answer. Once answered, a transfer moves from open_ to a short list of ended ones,
 * where late parts are looked up. Both tables are touched only under mutex_.
 */
#include "lib/upload_parts.h"

#include <atomic>
#include <thread>
#include <vector>

#include "lib/random_hex.h"

namespace tessaron {

namespace {

constexpr std::size_t kEndedKept = 16;

CommandError refused(std::string_view message) { return command_error("VALIDATION_ERROR", message, 400); }

// Fails the body once no byte has come for `limit`, as a connection's own receive time-out does:
// this also covers a part whose request never arrives.
void watch_for_stall(std::shared_ptr<IncomingBody> body, std::chrono::milliseconds limit) {
  // The thread holds the body alone, not the UploadParts, so it may outlive that object; it ends
  // when the body settles or stalls.
  std::thread([body = std::move(body), limit] {
    for (std::size_t seen = body->received(); !body->settled(); seen = body->received()) {
      if (!body->wait_for_progress(seen, limit)) {
        body->fail();
        return;
      }
    }
  }).detach();
}

}  // namespace

// Rounds the part size up and clamps to total. 10 bytes in 4 parts give lengths 3, 3, 3 and 1; 5
// bytes in 4 give 2, 2, 1 and 0, an empty last part that open() refuses.
PartRange part_range(std::uint64_t total, std::size_t count, std::size_t index) {
  if (count == 0) return {};
  const std::uint64_t size = (total + count - 1) / count;
  const std::uint64_t offset = std::min(total, size * index);
  return {offset, std::min(size, total - offset)};
}

struct UploadParts::Transfer {
  std::shared_ptr<IncomingBody> body;
  std::size_t count = 0;
  std::uint64_t total = 0;
  std::vector<bool> claimed;
  std::promise<Reply> promise;
  std::shared_future<Reply> answer;
};

UploadParts::UploadParts(std::chrono::milliseconds stall_limit) : stall_limit_(stall_limit) {}

Result<UploadParts::Opened> UploadParts::open(std::uint64_t total, std::size_t count, const Limit& limit) {
  if (total > limit.bytes) return limit.refusal;
  if (count < 2 || count > kMaxUploadParts || part_range(total, count, count - 1).length == 0)
    return refused("Invalid number of upload parts");
  auto id = random_hex(16);
  if (!id) return error_from_framework("no random bytes for an upload's id");
  auto transfer = std::make_shared<Transfer>();
  transfer->body = std::make_shared<IncomingBody>(std::size_t(total));
  transfer->count = count;
  transfer->total = total;
  transfer->claimed.assign(count, false);
  transfer->answer = transfer->promise.get_future().share();
  {
    std::lock_guard<std::mutex> lock(mutex_);
    open_.emplace(*id, transfer);
  }
  watch_for_stall(transfer->body, stall_limit_);
  return Opened{std::move(*id), transfer->body, transfer->answer};
}

void UploadParts::answer(const std::string& id, Reply reply) {
  std::shared_ptr<Transfer> transfer;
  {
    std::lock_guard<std::mutex> lock(mutex_);
    // Only the call that still finds the id goes on, which keeps set_value() below to one call; a
    // second would throw.
    const auto at = open_.find(id);
    if (at == open_.end()) return;
    transfer = std::move(at->second);
    open_.erase(at);
    ended_.emplace_back(id, transfer->answer);
    while (ended_.size() > kEndedKept) ended_.pop_front();
  }
  // Parts still arriving drop the rest of their bytes.
  transfer->body->release();
  // claim() may already find the id in ended_ and wait in get() with mutex_ held, so nothing
  // between the unlock and this line may need that mutex.
  transfer->promise.set_value(std::move(reply));
}

Resolver UploadParts::resolver(const std::string& id) {
  // Copies of the returned function share this object: the first reply wins, and if the last copy
  // goes without one, the destructor sends a reject. The weak pointer lets the UploadParts die
  // first; it is empty unless a shared_ptr owns that object.
  struct Once {
    std::weak_ptr<UploadParts> parts;
    std::string id;
    std::atomic<bool> given{false};
    void give(Reply reply) {
      if (given.exchange(true)) return;
      if (auto alive = parts.lock()) alive->answer(id, std::move(reply));
    }
    ~Once() { give(RejectReply{"the command ended without an answer"}); }
  };
  auto once = std::make_shared<Once>();
  once->parts = weak_from_this();
  once->id = id;
  return [once](Reply reply) { once->give(std::move(reply)); };
}

Result<ClaimedPart> UploadParts::claim(const PartTag& tag, std::uint64_t length) {
  std::lock_guard<std::mutex> lock(mutex_);
  const auto at = open_.find(tag.transfer);
  if (at == open_.end()) {
    for (const auto& [id, answer] : ended_) {
      if (id != tag.transfer) continue;
      // A late part of a failed upload gets the upload's own failure.
      const Reply& reply = answer.get();
      if (const auto* failed = std::get_if<ErrorReply>(&reply)) return failed->error;
      return refused("This upload has ended");
    }
    return refused("No such upload");
  }
  Transfer& transfer = *at->second;
  std::optional<CommandError> refusal;
  // The order matters: the index is checked before it is used to look into claimed.
  if (tag.count != transfer.count || tag.total != transfer.total)
    refusal = refused("The part does not belong to this upload");
  else if (tag.index >= transfer.count)
    refusal = refused("No such part of this upload");
  else if (length != part_range(transfer.total, transfer.count, tag.index).length)
    refusal = refused("The part's length does not match its place");
  else if (transfer.claimed[tag.index])
    refusal = refused("This part was sent already");
  if (refusal) {
    // The body can no longer arrive as announced: the upload fails instead of waiting.
    transfer.body->fail();
    return std::move(*refusal);
  }
  // Marked under the same lock as the check, so two requests for one part cannot both pass.
  transfer.claimed[tag.index] = true;
  const auto offset = std::size_t(part_range(transfer.total, transfer.count, tag.index).offset);
  return ClaimedPart{transfer.body, offset, transfer.answer};
}

std::size_t UploadParts::open_count() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return open_.size();
}

}  // namespace tessaron
