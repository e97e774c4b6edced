// Who a share of the service's scarce things (connection slots, worker threads and their queues, the
// body budget) is counted for: the account when a request is signed in, else its source address.
#pragma once

#include <string>
#include <string_view>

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

}  // namespace tessaron::service
