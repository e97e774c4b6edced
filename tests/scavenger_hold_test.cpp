#include "platform/scavenger_hold.h"

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <future>
#include <mutex>
#include <string>
#include <thread>

namespace tessaron::platform {
namespace {

using namespace std::chrono_literals;

// A stand-in allocator: suspend blocks until the test opens it, and every call is logged in order.
struct FakeScavenger {
  std::mutex m;
  std::condition_variable changed;
  bool open = false;
  bool in_suspend = false;
  std::string calls;

  void suspend() {
    std::unique_lock lock(m);
    in_suspend = true;
    changed.notify_all();
    changed.wait(lock, [&] { return open; });
    calls += "S";
  }
  void resume() {
    std::lock_guard lock(m);
    calls += "R";
  }
  void let_suspend_end() {
    std::lock_guard lock(m);
    open = true;
    changed.notify_all();
  }
  bool wait_in_suspend() {
    std::unique_lock lock(m);
    return changed.wait_for(lock, 5s, [&] { return in_suspend; });
  }
  std::string log() {
    std::lock_guard lock(m);
    return calls;
  }
};

ScavengerHold hold_on(FakeScavenger& fake) {
  return ScavengerHold([&fake] { fake.suspend(); }, [&fake] { fake.resume(); });
}

TEST(ScavengerHold, HoldReturnsWhileTheSuspendStillWaits) {
  FakeScavenger fake;
  auto hold = hold_on(fake);
  auto asked = std::async(std::launch::async, [&] { hold.hold(); });
  const bool returned = asked.wait_for(2s) == std::future_status::ready;
  ASSERT_TRUE(fake.wait_in_suspend());
  EXPECT_TRUE(returned) << "hold() waited for the suspend";
  EXPECT_EQ(fake.log(), "");
  fake.let_suspend_end();
  hold.release();
  EXPECT_EQ(fake.log(), "SR");
}

TEST(ScavengerHold, ReleaseDuringTheSuspendWaitsForItThenUndoesIt) {
  FakeScavenger fake;
  auto hold = hold_on(fake);
  hold.hold();
  ASSERT_TRUE(fake.wait_in_suspend());
  auto released = std::async(std::launch::async, [&] { hold.release(); });
  EXPECT_EQ(released.wait_for(100ms), std::future_status::timeout);
  fake.let_suspend_end();
  released.get();
  EXPECT_EQ(fake.log(), "SR");
}

TEST(ScavengerHold, ResumesOnlyWhatWasSuspended) {
  FakeScavenger fake;
  fake.let_suspend_end();
  auto hold = hold_on(fake);
  hold.release();  // nothing held: no resume the allocator would assert on
  hold.hold();
  hold.hold();  // already held: one suspend
  hold.release();
  hold.release();
  // The suspend may not have begun before the first release; then neither call is made.
  const std::string log = fake.log();
  EXPECT_TRUE(log == "SR" || log.empty()) << log;
  std::this_thread::sleep_for(50ms);
  EXPECT_EQ(fake.log(), log);
}

}  // namespace
}  // namespace tessaron::platform
