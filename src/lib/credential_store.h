// The operating system's store of secrets, as far as the account needs it: one refresh token per
// service address, so a token is only ever handed to the service that issued it. Calls may block
// (an unlock prompt can wait for ever), so callers run them apart.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace tessaron {

inline constexpr const char* kCredentialService = "kr.tessaron.slides.desktop";
inline constexpr const char* kCredentialUser = "refresh-token";

class CredentialStore {
 public:
  virtual ~CredentialStore() = default;
  // The secret stored for the service at `address`; none when there is no entry or it cannot be read.
  virtual std::optional<std::string> read(std::string_view address) = 0;
  // false when it could not be stored.
  virtual bool write(std::string_view address, const std::string& secret) = 0;
  // false when it could not be removed (no entry counts as removed). Other addresses' entries stay.
  virtual bool remove(std::string_view address) = 0;
};

// The Secret Service items with the service and user names above and the attribute "address".
// Items written before addresses were kept have no such attribute: they belong to `legacy_address`
// (the built-in service address) and to no other.
std::shared_ptr<CredentialStore> make_secret_service_store(std::string legacy_address);

}  // namespace tessaron
