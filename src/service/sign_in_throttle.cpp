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

}  // namespace

double& RateBuckets::tokens(std::string_view key, std::int64_t now_ms) {
  auto found = buckets_.find(std::string(key));
  if (found == buckets_.end()) {
    if (buckets_.size() >= kPruneAbove) prune(now_ms);
    found = buckets_.emplace(std::string(key), Bucket{rate_.burst, now_ms}).first;
  }
  Bucket& b = found->second;
  b.tokens = refilled(b.tokens, b.at_ms, now_ms, rate_);
  b.at_ms = now_ms;
  return b.tokens;
}

std::int64_t RateBuckets::seconds_to_one(double tokens) const {
  const double missing = std::max(0.0, 1.0 - tokens);
  return std::max<std::int64_t>(1, static_cast<std::int64_t>(std::ceil(missing * static_cast<double>(rate_.per_token.count()))));
}

void RateBuckets::prune(std::int64_t now_ms) {
  std::erase_if(buckets_, [&](const auto& entry) {
    return refilled(entry.second.tokens, entry.second.at_ms, now_ms, rate_) >= rate_.burst;
  });
}

std::int64_t KeyedRate::take(std::string_view key, std::int64_t now_ms) {
  std::lock_guard<std::mutex> lock(mutex_);
  double& tokens = buckets_.tokens(key, now_ms);
  if (tokens < 1) return buckets_.seconds_to_one(tokens);
  tokens -= 1;
  return 0;
}

SignInThrottle::SignInThrottle(ThrottleRate per_client, ThrottleRate per_email)
    : clients_(per_client), emails_(per_email) {}

std::int64_t SignInThrottle::begin(std::string_view client, std::string_view email, std::int64_t now_ms) {
  std::lock_guard<std::mutex> lock(mutex_);
  double& by_client = clients_.tokens(client, now_ms);
  double& by_email = emails_.tokens(email, now_ms);
  if (by_client < 1 || by_email < 1) {
    return std::max(by_client < 1 ? clients_.seconds_to_one(by_client) : 0,
                    by_email < 1 ? emails_.seconds_to_one(by_email) : 0);
  }
  by_client -= 1;
  by_email -= 1;
  return 0;
}

void SignInThrottle::succeeded(std::string_view client, std::string_view email, std::int64_t now_ms) {
  std::lock_guard<std::mutex> lock(mutex_);
  double& by_client = clients_.tokens(client, now_ms);
  by_client = std::min(clients_.rate().burst, by_client + 1);
  emails_.forget(email);
}

}  // namespace tessaron::service
