#include "lib/credential_store.h"

#include <libsecret/secret.h>

namespace tessaron {

namespace {

const SecretSchema* refresh_token_schema() {
  static const SecretSchema schema = {
      "kr.tessaron.slides.desktop.Credential",
      SECRET_SCHEMA_NONE,
      {
          {"service", SECRET_SCHEMA_ATTRIBUTE_STRING},
          {"user", SECRET_SCHEMA_ATTRIBUTE_STRING},
          {nullptr, SECRET_SCHEMA_ATTRIBUTE_STRING},
      },
      0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr};
  return &schema;
}

class SecretServiceStore : public CredentialStore {
 public:
  std::optional<std::string> read() override {
    GError* error = nullptr;
    gchar* secret = secret_password_lookup_sync(refresh_token_schema(), nullptr, &error, "service", kCredentialService,
                                                "user", kCredentialUser, nullptr);
    if (error != nullptr) g_error_free(error);
    if (secret == nullptr) return std::nullopt;
    std::string out(secret);
    secret_password_free(secret);
    return out;
  }

  bool write(const std::string& secret) override {
    GError* error = nullptr;
    const gboolean stored = secret_password_store_sync(refresh_token_schema(), SECRET_COLLECTION_DEFAULT,
                                                       "Tessaron Slides sign-in", secret.c_str(), nullptr, &error,
                                                       "service", kCredentialService, "user", kCredentialUser, nullptr);
    if (error != nullptr) g_error_free(error);
    return stored;
  }

  bool remove() override {
    GError* error = nullptr;
    secret_password_clear_sync(refresh_token_schema(), nullptr, &error, "service", kCredentialService, "user",
                               kCredentialUser, nullptr);
    const bool ok = error == nullptr;
    if (error != nullptr) g_error_free(error);
    return ok;
  }
};

}  // namespace

std::shared_ptr<CredentialStore> make_secret_service_store() { return std::make_shared<SecretServiceStore>(); }

}  // namespace tessaron
