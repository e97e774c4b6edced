// The transfers of an upload sent in parts: which parts are refused, and how a transfer ends.
#include <gtest/gtest.h>

#include <thread>

#include "lib/upload_parts.h"

namespace tessaron {
namespace {

// Follows transfers through UploadParts: open registers one and hands out its id, its body and a
// future answer, claim admits a part by its PartTag, and the resolver for the id settles the
// answer for everyone waiting on it. A refused part, a reply, a resolver dropped unused or a stall
// each end a transfer. The tests therefore check both the error given and what is left behind: a
// body that stops its reader, and an open_count back at zero. The 1000 bytes here are the ceiling
// that the first refused total exceeds by one.
const UploadParts::Limit kLimit{1000, command_error("CLOUD_FILE_TOO_LARGE", "too large", 413)};

std::string message_of(const Reply& reply) {
  if (const auto* failed = std::get_if<ErrorReply>(&reply)) return failed->error.message;
  if (const auto* rejected = std::get_if<RejectReply>(&reply)) return rejected->text;
  return "not a failure";
}

TEST(UploadParts, RefusesTransfersItCannotTake) {
  auto parts = std::make_shared<UploadParts>(std::chrono::seconds(60));
  // Each row breaks one condition: over the limit, a single part, too many parts, fewer bytes than
  // parts. In the last, 5 bytes in 4 parts round up to 2 each, so the parts start at 0, 2, 4 and
  // 6, and the fourth lies past the end.
  const struct {
    std::uint64_t total;
    std::size_t count;
    const char* code;
  } cases[] = {
      {1001, 4, "CLOUD_FILE_TOO_LARGE"},
      {1000, 1, "VALIDATION_ERROR"},
      {1000, kMaxUploadParts + 1, "VALIDATION_ERROR"},
      {3, 4, "VALIDATION_ERROR"},
      {5, 4, "VALIDATION_ERROR"},  // parts of 2 bytes leave the last one empty
  };
  for (const auto& test : cases) {
    const auto opened = parts->open(test.total, test.count, kLimit);
    ASSERT_FALSE(opened) << test.total << " in " << test.count;
    EXPECT_EQ(opened.error().code, test.code);
  }
  EXPECT_EQ(parts->open_count(), 0u);
}

TEST(UploadParts, RefusesPartsThatDoNotFitTheirTransferAndFailsIt) {
  // The transfer is 1000 bytes in 4 parts, so each part must be exactly 250 long. The rows with
  // another count or total reuse index 0, which is already claimed, yet get the message about not
  // belonging: the tag is compared before the check for a repeat.
  const struct {
    const char* name;
    std::size_t index, count;
    std::uint64_t total, length;
    const char* message;
  } cases[] = {
      {"index past the count", 4, 4, 1000, 250, "No such part of this upload"},
      {"another count", 0, 3, 1000, 250, "The part does not belong to this upload"},
      {"another total", 0, 4, 999, 250, "The part does not belong to this upload"},
      {"short", 1, 4, 1000, 249, "The part's length does not match its place"},
      {"overlapping the next", 1, 4, 1000, 251, "The part's length does not match its place"},
      {"sent twice", 0, 4, 1000, 250, "This part was sent already"},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.name);
    // A refused part fails its whole transfer, so each row needs a fresh one.
    auto parts = std::make_shared<UploadParts>(std::chrono::seconds(60));
    auto opened = parts->open(1000, 4, kLimit);
    ASSERT_TRUE(opened);
    ASSERT_TRUE(parts->claim(PartTag{opened.value().id, 0, 4, 1000}, 250));
    const auto part = parts->claim(PartTag{opened.value().id, test.index, test.count, test.total}, test.length);
    ASSERT_FALSE(part);
    EXPECT_EQ(part.error().code, "VALIDATION_ERROR");
    EXPECT_EQ(part.error().message, test.message);
    // The body can no longer arrive whole: the command's reader stops waiting.
    EXPECT_FALSE(opened.value().body->wait_complete());
  }
}

TEST(UploadParts, PartsOfUnknownOrEndedTransfersAreRefused) {
  auto parts = std::make_shared<UploadParts>(std::chrono::seconds(60));
  EXPECT_EQ(parts->claim(PartTag{"0123", 0, 2, 10}, 5).error().message, "No such upload");

  auto done = parts->open(10, 2, kLimit);
  parts->resolver(done.value().id)(JsonReply{nullptr});
  // An ended id is still recognised and gets a different message from one that was never opened.
  EXPECT_EQ(parts->claim(PartTag{done.value().id, 1, 2, 10}, 5).error().message, "This upload has ended");

  // A late part of a failed upload gets that upload's failure.
  auto failed = parts->open(10, 2, kLimit);
  parts->resolver(failed.value().id)(ErrorReply{command_error("NOT_SIGNED_IN", "Not signed in", 401)});
  EXPECT_EQ(parts->claim(PartTag{failed.value().id, 1, 2, 10}, 5).error().code, "NOT_SIGNED_IN");
  EXPECT_EQ(parts->open_count(), 0u);
}

TEST(UploadParts, EveryPartGetsTheOneAnswerAndAnUnansweredCommandEndsTheTransfer) {
  auto parts = std::make_shared<UploadParts>(std::chrono::seconds(60));
  auto opened = parts->open(10, 2, kLimit);
  auto first = parts->claim(PartTag{opened.value().id, 0, 2, 10}, 5);
  auto second = parts->claim(PartTag{opened.value().id, 1, 2, 10}, 5);
  parts->resolver(opened.value().id)(ErrorReply{command_error("NETWORK_ERROR", "gone", 0)});
  // Both parts hold the same shared answer, so one call of the resolver reaches each of them.
  EXPECT_EQ(message_of(first.value().answer.get()), "gone");
  EXPECT_EQ(message_of(second.value().answer.get()), "gone");
  EXPECT_TRUE(opened.value().body->released());

  auto dropped = parts->open(10, 2, kLimit);
  // The returned resolver is a temporary that dies at the end of this statement, and that
  // destruction is what settles the answer.
  parts->resolver(dropped.value().id);  // the dispatcher lets go of the call without answering it
  EXPECT_EQ(message_of(dropped.value().answer.get()), "the command ended without an answer");
  EXPECT_EQ(parts->open_count(), 0u);
}

TEST(UploadParts, ATransferWhosePartNeverComesFailsAndIsFreed) {
  // A short stall time, since the test has to sit through it.
  auto parts = std::make_shared<UploadParts>(std::chrono::milliseconds(200));
  auto opened = parts->open(10, 2, kLimit);
  ASSERT_TRUE(opened);
  // A weak pointer watches the body's lifetime without prolonging it.
  const std::weak_ptr<IncomingBody> body = opened.value().body;
  // The command, as the upload does: it waits for the whole body and fails when it cannot come.
  std::thread command([body = opened.value().body, resolve = parts->resolver(opened.value().id)] {
    resolve(body->wait_complete() ? Reply(JsonReply{nullptr}) : Reply(ErrorReply{command_error("NETWORK_ERROR", "cut", 0)}));
  });
  auto first = parts->claim(PartTag{opened.value().id, 0, 2, 10}, 5);
  ASSERT_TRUE(first);
  first.value().body->room(0)[0] = 'P';
  // Reports bytes 0 to 4 as arrived. Bytes 5 to 9 belong to the part that never comes, so only the
  // stall can end the wait in the command thread.
  first.value().body->filled(0, 5);
  // Copied out before the next lines overwrite the result that holds it.
  const std::shared_future<Reply> answer = first.value().answer;
  // Putting errors in place of both results drops the test's own references to the body, without
  // which it could never expire.
  opened = command_error("", "", 0);
  first = command_error("", "", 0);

  EXPECT_EQ(message_of(answer.get()), "cut");
  command.join();
  EXPECT_EQ(parts->open_count(), 0u);
  // The stall watch lets go of the body once it has failed it.
  for (int i = 0; i < 500 && !body.expired(); i++) std::this_thread::sleep_for(std::chrono::milliseconds(20));
  // The loop above allows up to 500 waits of 20 ms, about 10 seconds.
  EXPECT_TRUE(body.expired());
}

}  // namespace
}  // namespace tessaron
