/*
 * Builds the keys that shares are counted under and tracks which one the current thread works for.
 * The prefixes keep an account and an address with the same text distinct. WorkingFor scopes form
 * a per-thread stack linked through outer_, while KnownSessions holds one mutex-guarded map from
 * token digest to account.
 */
#include "service/principal.h"

#include <algorithm>

#include "service/http_types.h"
#include "service/secrets.h"

namespace tessaron::service {

Principal account_principal(std::string_view user_id) { return {"account " + std::string(user_id)}; }

Principal address_principal(std::string_view remote) { return {"address " + client_key(remote)}; }

Principal sign_in_principal(std::string_view folded_email) { return {"email " + std::string(folded_email)}; }

Principal service_principal() { return {"service"}; }

namespace {
thread_local WorkingFor* innermost = nullptr;
}  // namespace

WorkingFor::WorkingFor(Principal principal) : principal_(std::move(principal)), outer_(innermost) { innermost = this; }

// Scopes must end in reverse order, on the thread that opened them, or innermost would point at a
// destroyed object.
WorkingFor::~WorkingFor() { innermost = outer_; }

const Principal& working_for() {
  static const Principal own = service_principal();
  return innermost ? innermost->principal_ : own;
}

// Outside any scope this does nothing; enclosing scopes keep their own principal.
void now_working_for(Principal principal) {
  if (innermost) innermost->principal_ = std::move(principal);
}

KnownSessions::KnownSessions(std::chrono::seconds fresh, std::size_t capacity)
    : fresh_(fresh), capacity_(std::max<std::size_t>(1, capacity)) {}

void KnownSessions::remember(std::string_view token, std::string_view user_id) {
  std::string digest = token_digest(token);
  const auto now = Clock::now();
  std::lock_guard<std::mutex> lock(mutex_);
  // A digest already held only has its entry replaced, so a full map needs no purge for it.
  if (seen_.size() >= capacity_ && !seen_.count(digest)) {
    std::erase_if(seen_, [&](const auto& entry) { return now - entry.second.when > fresh_; });
    // Still full of live sessions: start over; their next requests count by address until seen again.
    if (seen_.size() >= capacity_) seen_.clear();
  }
  seen_.insert_or_assign(std::move(digest), Seen{account_principal(user_id), now});
}

std::optional<Principal> KnownSessions::account_of(std::string_view token) {
  const std::string digest = token_digest(token);
  std::lock_guard<std::mutex> lock(mutex_);
  const auto found = seen_.find(digest);
  if (found == seen_.end()) return std::nullopt;
  // Age counts from the last remember; a lookup does not extend it.
  if (Clock::now() - found->second.when > fresh_) {
    seen_.erase(found);
    return std::nullopt;
  }
  return found->second.account;
}

}  // namespace tessaron::service
