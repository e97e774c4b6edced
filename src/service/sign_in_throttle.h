// Failed password sign-ins, counted per client address and per email: each key may fail a few times
// at once, then once per interval. Checked before any password is hashed.
#pragma once

#include <chrono>
#include <cstdint>
#include <mutex>
#include <string>
#include <string_view>
#include <unordered_map>

namespace tessaron::service {

struct ThrottleRate {
  double burst;                    // failures allowed at once
  std::chrono::seconds per_token;  // then one more per this interval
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
  struct Bucket {
    double tokens;
    std::int64_t at_ms;
  };
  Bucket& bucket(std::unordered_map<std::string, Bucket>& buckets, std::string_view key, const ThrottleRate& rate,
                 std::int64_t now_ms);
  void prune(std::unordered_map<std::string, Bucket>& buckets, const ThrottleRate& rate, std::int64_t now_ms);

  ThrottleRate per_client_;
  ThrottleRate per_email_;
  std::mutex mutex_;
  std::unordered_map<std::string, Bucket> clients_;
  std::unordered_map<std::string, Bucket> emails_;
};

}  // namespace tessaron::service
