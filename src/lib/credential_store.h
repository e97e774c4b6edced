// The operating system's store of secrets, as far as the account needs it: one entry for the
// refresh token. Calls may block (an unlock prompt can wait for ever), so callers run them apart.
#pragma once

#include <memory>
#include <optional>
#include <string>

namespace tessaron {

inline constexpr const char* kCredentialService = "kr.tessaron.slides.desktop";
inline constexpr const char* kCredentialUser = "refresh-token";

class CredentialStore {
 public:
  virtual ~CredentialStore() = default;
  // The stored secret; none when there is no entry or it cannot be read.
  virtual std::optional<std::string> read() = 0;
  // false when it could not be stored.
  virtual bool write(const std::string& secret) = 0;
  // false when it could not be removed (no entry counts as removed).
  virtual bool remove() = 0;
};

// The Secret Service (libsecret) entry with the service and user names above.
std::shared_ptr<CredentialStore> make_secret_service_store();

}  // namespace tessaron
