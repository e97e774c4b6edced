// Rates per key as token buckets: failed password sign-ins, counted per client address and per
// email (each key may fail a few times at once, then once per interval; checked before any password
// is hashed), and the session refreshes of each session.
#pragma once

#include <chrono>
#include <cstdint>
#include <mutex>
#include <string>
#include <string_view>
#include <unordered_map>

namespace tessaron::service {

struct ThrottleRate {
  double burst;                    // allowed at once
  std::chrono::seconds per_token;  // then one more per this interval
};

// Buckets per key, refilled at one rate; keys whose buckets are full again are dropped once there
// are many. Not locked: its owner locks.
class RateBuckets {
 public:
  explicit RateBuckets(ThrottleRate rate) : rate_(rate) {}

  // The key's tokens now, refilled (a new key starts full).
  double& tokens(std::string_view key, std::int64_t now_ms);
  // Seconds until a key holding `tokens` has a whole one.
  std::int64_t seconds_to_one(double tokens) const;
  void forget(std::string_view key) { buckets_.erase(std::string(key)); }
  const ThrottleRate& rate() const { return rate_; }

 private:
  struct Bucket {
    double tokens;
    std::int64_t at_ms;
  };
  void prune(std::int64_t now_ms);

  ThrottleRate rate_;
  std::unordered_map<std::string, Bucket> buckets_;
};

// One rate per key, locked.
class KeyedRate {
 public:
  explicit KeyedRate(ThrottleRate rate) : buckets_(rate) {}
  // 0 when one more may go now (and it is counted), else the seconds to wait.
  std::int64_t take(std::string_view key, std::int64_t now_ms);

 private:
  std::mutex mutex_;
  RateBuckets buckets_;
};

class SignInThrottle {
 public:
  static constexpr ThrottleRate kPerClient{20, std::chrono::seconds(3)};
  static constexpr ThrottleRate kPerEmail{10, std::chrono::seconds(30)};

  explicit SignInThrottle(ThrottleRate per_client = kPerClient, ThrottleRate per_email = kPerEmail);

  // 0 when the attempt may go ahead (it counts as failed until `succeeded`), else the seconds to wait.
  std::int64_t begin(std::string_view client, std::string_view email, std::int64_t now_ms);
  void succeeded(std::string_view client, std::string_view email, std::int64_t now_ms);

 private:
  std::mutex mutex_;
  RateBuckets clients_;
  RateBuckets emails_;
};

}  // namespace tessaron::service
