/*
 * Counts password sign-ins against three sets of token buckets: by client, by client and email
 * together, and by email. begin charges an attempt as if it had failed and succeeded gives the
 * charge back, so both need the same client and email. Buckets refill from the elapsed time when
 * they are touched, without a timer.
 */
#include "service/sign_in_throttle.h"

#include <algorithm>
#include <cmath>

namespace tessaron::service {

namespace {

// Keys whose buckets have filled up again are dropped once there are this many.
constexpr std::size_t kPruneAbove = 4096;

// With one token per 3 seconds, 1500 ms add half a token, never past the burst. A clock that went
// back adds nothing.
double refilled(double tokens, std::int64_t since_ms, std::int64_t now_ms, const ThrottleRate& rate) {
  const double per_ms = 1.0 / (static_cast<double>(rate.per_token.count()) * 1000.0);
  return std::min(rate.burst, tokens + static_cast<double>(std::max<std::int64_t>(0, now_ms - since_ms)) * per_ms);
}

}  // namespace

double& RateBuckets::tokens(std::string_view key, std::int64_t now_ms) {
  auto found = buckets_.find(std::string(key));
  if (found == buckets_.end()) {
    // Pruning before the insert keeps the new entry out of its reach. Dropping a full bucket loses
    // nothing, as a missing key starts full.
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
  // Rounded up and at least 1, since 0 tells the callers to go ahead: half a token missing at 30
  // seconds each gives 15.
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

SignInThrottle::SignInThrottle(ThrottleRate per_client, ThrottleRate per_email_at_client, ThrottleRate per_email)
    : clients_(per_client), pairs_(per_email_at_client), emails_(per_email) {}

namespace {

std::string pair_key(std::string_view client, std::string_view email) {
  std::string key(client);
  key += '\n';
  key += email;
  return key;
}

}  // namespace

SignInVerdict SignInThrottle::begin(std::string_view client, std::string_view email, std::int64_t now_ms) {
  std::lock_guard<std::mutex> lock(mutex_);
  double& by_client = clients_.tokens(client, now_ms);
  double& by_pair = pairs_.tokens(pair_key(client, email), now_ms);
  double& by_email = emails_.tokens(email, now_ms);
  std::int64_t wait = 0;
  if (by_client < 1) wait = clients_.seconds_to_one(by_client);
  if (by_pair < 1) wait = std::max(wait, pairs_.seconds_to_one(by_pair));
  // Any charge not yet refilled counts as recent: under the defaults, one failure marks the pair
  // for 30 seconds.
  const bool recent_failures_here = by_pair < pairs_.rate().burst;
  // An email failing from everywhere: addresses that took part wait for it to calm down, others are
  // only slowed.
  if (by_email < 1 && recent_failures_here) wait = std::max(wait, emails_.seconds_to_one(by_email));
  // A refused attempt takes no tokens, so trying again does not lengthen the wait.
  if (wait > 0) return {wait, 0};
  by_client -= 1;
  by_pair -= 1;
  const std::int64_t slowed = by_email < 1 ? kSlowedMs : 0;
  // Stops at 0, so slowed attempts build up no debt for the email to work off.
  by_email = std::max(0.0, by_email - 1);
  return {0, slowed};
}

void SignInThrottle::succeeded(std::string_view client, std::string_view email, std::int64_t now_ms) {
  std::lock_guard<std::mutex> lock(mutex_);
  double& by_client = clients_.tokens(client, now_ms);
  by_client = std::min(clients_.rate().burst, by_client + 1);
  // A forgotten pair starts full, so this client no longer counts as having recent failures for
  // the email.
  pairs_.forget(pair_key(client, email));
  // Only this attempt is given back: a right password elsewhere must not wipe what others failed.
  double& by_email = emails_.tokens(email, now_ms);
  by_email = std::min(emails_.rate().burst, by_email + 1);
}

}  // namespace tessaron::service
