#include "service/sign_in_throttle.h"

#include <algorithm>
#include <cmath>

namespace tessaron::service {

namespace {

// Keys whose buckets have filled up again are dropped once there are this many.
constexpr std::size_t kPruneAbove = 4096;

double refilled(double tokens, std::int64_t since_ms, std::int64_t now_ms, const ThrottleRate& rate) {
  const double per_ms = 1.0 / (static_cast<double>(rate.per_token.count()) * 1000.0);
  return std::min(rate.burst, tokens + static_cast<double>(std::max<std::int64_t>(0, now_ms - since_ms)) * per_ms);
}

std::int64_t seconds_to_one_token(double tokens, const ThrottleRate& rate) {
  const double missing = std::max(0.0, 1.0 - tokens);
  return std::max<std::int64_t>(1, static_cast<std::int64_t>(std::ceil(missing * static_cast<double>(rate.per_token.count()))));
}

}  // namespace

SignInThrottle::SignInThrottle(ThrottleRate per_client, ThrottleRate per_email)
    : per_client_(per_client), per_email_(per_email) {}

SignInThrottle::Bucket& SignInThrottle::bucket(std::unordered_map<std::string, Bucket>& buckets, std::string_view key,
                                               const ThrottleRate& rate, std::int64_t now_ms) {
  auto found = buckets.find(std::string(key));
  if (found == buckets.end()) {
    if (buckets.size() >= kPruneAbove) prune(buckets, rate, now_ms);
    found = buckets.emplace(std::string(key), Bucket{rate.burst, now_ms}).first;
  }
  Bucket& b = found->second;
  b.tokens = refilled(b.tokens, b.at_ms, now_ms, rate);
  b.at_ms = now_ms;
  return b;
}

void SignInThrottle::prune(std::unordered_map<std::string, Bucket>& buckets, const ThrottleRate& rate,
                           std::int64_t now_ms) {
  std::erase_if(buckets, [&](const auto& entry) {
    return refilled(entry.second.tokens, entry.second.at_ms, now_ms, rate) >= rate.burst;
  });
}

std::int64_t SignInThrottle::begin(std::string_view client, std::string_view email, std::int64_t now_ms) {
  std::lock_guard<std::mutex> lock(mutex_);
  Bucket& by_client = bucket(clients_, client, per_client_, now_ms);
  Bucket& by_email = bucket(emails_, email, per_email_, now_ms);
  if (by_client.tokens < 1 || by_email.tokens < 1) {
    return std::max(by_client.tokens < 1 ? seconds_to_one_token(by_client.tokens, per_client_) : 0,
                    by_email.tokens < 1 ? seconds_to_one_token(by_email.tokens, per_email_) : 0);
  }
  by_client.tokens -= 1;
  by_email.tokens -= 1;
  return 0;
}

void SignInThrottle::succeeded(std::string_view client, std::string_view email, std::int64_t now_ms) {
  std::lock_guard<std::mutex> lock(mutex_);
  Bucket& by_client = bucket(clients_, client, per_client_, now_ms);
  by_client.tokens = std::min(per_client_.burst, by_client.tokens + 1);
  emails_.erase(std::string(email));
}

}  // namespace tessaron::service
