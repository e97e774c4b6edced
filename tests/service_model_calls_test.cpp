// Model calls shared by account: a flood of one account waits its own turn, another account's call
// is let in before the flood's next one, and an account's waiting calls are bounded.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "service/model_calls.h"

namespace {

using tessaron::service::ModelCallLimits;
using tessaron::service::ModelCalls;

void wait_until(const std::function<bool()>& done) {
  for (int i = 0; i < 20000 && !done(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

TEST(ModelCalls, AnotherAccountIsLetInBeforeAFloodsNextCallAndTheFloodWaitsBounded) {
  ModelCalls calls(ModelCallLimits{2, 1, 3});
  std::mutex mutex;
  std::vector<std::string> order;
  std::vector<std::thread> callers;
  auto call = [&](const std::string& account) {
    callers.emplace_back([&, account] {
      auto turn = calls.enter(account);
      if (!turn) return;
      std::lock_guard<std::mutex> lock(mutex);
      order.push_back(account);
    });
  };
  // The flood's first call holds its account's one place; two others hold the second place in all.
  auto first = calls.enter("flood");
  auto other = calls.enter("quiet");
  ASSERT_TRUE(first && other);
  for (int i = 0; i < 3; ++i) call("flood");
  wait_until([&] { return calls.waiting("flood") == 3; });
  EXPECT_FALSE(calls.enter("flood").has_value());  // a fourth waiting call is refused at once
  call("late");
  wait_until([&] { return calls.waiting("late") == 1; });
  other.reset();  // a place in all frees: "flood" is at its own bound, so "late" goes first
  wait_until([&] { std::lock_guard<std::mutex> lock(mutex); return !order.empty(); });
  first.reset();
  for (auto& caller : callers) caller.join();
  ASSERT_EQ(order.size(), 4u);
  EXPECT_EQ(order.front(), "late");
  EXPECT_EQ(calls.in_flight(), 0u);
}

}  // namespace
