// Who a share of the service's scarce things (connection slots, worker threads and their queues, the
// body budget, the database's read connections) is counted for: the account when a request is signed
// in, else its source address.
#pragma once

#include <chrono>
#include <cstddef>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

namespace tessaron::service {

struct Principal {
  std::string key;  // "account <id>" or "address <client key>"; never empty

  bool operator==(const Principal&) const = default;
};

Principal account_principal(std::string_view user_id);
// By the address's client key: an IPv6 client counts by its /64.
Principal address_principal(std::string_view remote);
// The account a sign-in names, by its email as looked up (a made-up email counts the same as a real one).
Principal sign_in_principal(std::string_view folded_email);
// Work the service does on its own (sweeps, model jobs), outside any request.
Principal service_principal();

// The principal the calling thread works for while a request runs on it, so what the request takes
// further down (a read connection) counts under it too. Scopes nest; outside any, the service's own.
class WorkingFor {
 public:
  explicit WorkingFor(Principal principal);
  ~WorkingFor();
  WorkingFor(const WorkingFor&) = delete;
  WorkingFor& operator=(const WorkingFor&) = delete;

 private:
  Principal principal_;
  WorkingFor* outer_;
  friend const Principal& working_for();
  friend void now_working_for(Principal principal);
};

const Principal& working_for();
// Once a request's sign-in is checked: its account, for the rest of the innermost scope.
void now_working_for(Principal principal);

// The accounts of bearer tokens lately found valid, so a request counts under its account as soon as
// it arrives, before a worker checks its token (that check still decides what it may do). A token
// unseen for `fresh` is forgotten; a sign-out is therefore felt within that time.
class KnownSessions {
 public:
  explicit KnownSessions(std::chrono::seconds fresh = std::chrono::seconds(60), std::size_t capacity = 65536);
  void remember(std::string_view token, std::string_view user_id);
  std::optional<Principal> account_of(std::string_view token);

 private:
  using Clock = std::chrono::steady_clock;
  struct Seen {
    Principal account;
    Clock::time_point when;
  };
  const std::chrono::seconds fresh_;
  const std::size_t capacity_;
  std::mutex mutex_;
  std::unordered_map<std::string, Seen> seen_;  // by token digest, never the token itself
};

}  // namespace tessaron::service
