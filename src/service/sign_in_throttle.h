// Rates per key as token buckets: failed password sign-ins (checked before any password is hashed)
// and the session refreshes of each session.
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

// Failed password sign-ins. An address is refused past its own failures (any email) and past its
// failures for one email; the email's failures from everywhere only slow it down for addresses with
// no recent failures for it, so nobody can lock another user out from elsewhere. Emails no account
// has count the same as real ones.
struct SignInVerdict {
  std::int64_t retry_after_seconds = 0;  // > 0: refused
  std::int64_t slowed_ms = 0;            // hold the answer this long
};

class SignInThrottle {
 public:
  static constexpr ThrottleRate kPerClient{20, std::chrono::seconds(3)};
  static constexpr ThrottleRate kPerEmailAtClient{10, std::chrono::seconds(30)};
  static constexpr ThrottleRate kPerEmail{10, std::chrono::seconds(30)};
  static constexpr std::int64_t kSlowedMs = 1000;

  explicit SignInThrottle(ThrottleRate per_client = kPerClient, ThrottleRate per_email_at_client = kPerEmailAtClient,
                          ThrottleRate per_email = kPerEmail);

  // An attempt that goes ahead counts as failed until `succeeded`.
  SignInVerdict begin(std::string_view client, std::string_view email, std::int64_t now_ms);
  void succeeded(std::string_view client, std::string_view email, std::int64_t now_ms);

 private:
  std::mutex mutex_;
  RateBuckets clients_;
  RateBuckets pairs_;  // email and address
  RateBuckets emails_;
};

}  // namespace tessaron::service
