/*
 * Keeps one secret per service address in the keyring through libsecret's blocking calls. Reads,
 * writes and removals first act on the item carrying the address attribute. Only when the address
 * equals legacy_address_ do they also turn to items without that attribute: a read falls back to
 * them, a successful write deletes them, and a removal deletes them too. Both kinds share one
 * schema and the same service and user names, so the attribute alone tells them apart.
 */
#include "lib/credential_store.h"

#include <libsecret/secret.h>

#include <utility>

namespace tessaron {

namespace {

constexpr const char* kAddressAttribute = "address";

const SecretSchema* refresh_token_schema() {
  // Static because the pointer outlives this call in libsecret's hands; the null name ends the
  // attribute list.
  static const SecretSchema schema = {
      "kr.tessaron.slides.desktop.Credential",
      SECRET_SCHEMA_NONE,
      {
          {"service", SECRET_SCHEMA_ATTRIBUTE_STRING},
          {"user", SECRET_SCHEMA_ATTRIBUTE_STRING},
          {kAddressAttribute, SECRET_SCHEMA_ATTRIBUTE_STRING},
          {nullptr, SECRET_SCHEMA_ATTRIBUTE_STRING},
      },
      0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr};
  return &schema;
}

// Clears the error; true when there was none.
bool no_error(GError*& error) {
  const bool ok = error == nullptr;
  g_clear_error(&error);
  return ok;
}

// Without SECRET_SEARCH_ALL the search returns a single match, which could be an item with an
// address and hide a legacy one.
constexpr auto kLegacySearch = static_cast<SecretSearchFlags>(SECRET_SEARCH_ALL | SECRET_SEARCH_UNLOCK);

// Each item of this schema without an address (written before addresses were kept), in turn, until
// `visit` returns false. false when the keyring could not be searched.
template <class Visit>
bool for_each_legacy_item(SecretSearchFlags flags, Visit&& visit) {
  GError* error = nullptr;
  GHashTable* attributes =
      secret_attributes_build(refresh_token_schema(), "service", kCredentialService, "user", kCredentialUser, nullptr);
  GList* items = secret_service_search_sync(nullptr, refresh_token_schema(), attributes, flags, nullptr, &error);
  g_hash_table_unref(attributes);
  const bool searched = no_error(error);
  for (GList* at = items; at != nullptr; at = at->next) {
    auto* item = static_cast<SecretItem*>(at->data);
    GHashTable* held = secret_item_get_attributes(item);
    // The search names no address, so it also matches items that have one; those, and items whose
    // attributes cannot be had, are skipped.
    const bool legacy = held != nullptr && !g_hash_table_contains(held, kAddressAttribute);
    if (held != nullptr) g_hash_table_unref(held);
    if (legacy && !visit(item)) break;
  }
  g_list_free_full(items, g_object_unref);
  return searched;
}

class SecretServiceStore : public CredentialStore {
 public:
  explicit SecretServiceStore(std::string legacy_address) : legacy_address_(std::move(legacy_address)) {}

  std::optional<std::string> read(std::string_view address) override {
    const std::string owner(address);
    GError* error = nullptr;
    gchar* secret = secret_password_lookup_sync(refresh_token_schema(), nullptr, &error, "service", kCredentialService,
                                                "user", kCredentialUser, kAddressAttribute, owner.c_str(), nullptr);
    g_clear_error(&error);
    if (secret != nullptr) {
      std::string out(secret);
      secret_password_free(secret);
      return out;
    }
    if (owner != legacy_address_) return std::nullopt;
    std::optional<std::string> legacy;
    for_each_legacy_item(static_cast<SecretSearchFlags>(kLegacySearch | SECRET_SEARCH_LOAD_SECRETS), [&](SecretItem* item) {
      SecretValue* value = secret_item_get_secret(item);
      // An item without a loaded secret is passed over; the first one with text ends the walk.
      if (value == nullptr) return true;
      if (const gchar* text = secret_value_get_text(value)) legacy = text;
      secret_value_unref(value);
      return !legacy;
    });
    return legacy;
  }

  bool write(std::string_view address, const std::string& secret) override {
    const std::string owner(address);
    GError* error = nullptr;
    secret_password_store_sync(refresh_token_schema(), SECRET_COLLECTION_DEFAULT, "Tessaron Slides sign-in",
                               secret.c_str(), nullptr, &error, "service", kCredentialService, "user", kCredentialUser,
                               kAddressAttribute, owner.c_str(), nullptr);
    // The legacy items go only after the new one is stored, so a failed store leaves them in
    // place. Failing to delete them does not change the answer, as read() looks for the addressed
    // item first.
    if (!no_error(error)) return false;
    // The new item replaces the legacy one of its address.
    if (owner == legacy_address_) remove_legacy_items();
    return true;
  }

  bool remove(std::string_view address) override {
    const std::string owner(address);
    GError* error = nullptr;
    secret_password_clear_sync(refresh_token_schema(), nullptr, &error, "service", kCredentialService, "user",
                               kCredentialUser, kAddressAttribute, owner.c_str(), nullptr);
    // The error decides, not the call's return value, which is also false when nothing matched.
    bool removed = no_error(error);
    // The call stands left of && so that legacy items are deleted even if the first removal
    // failed; a leftover could be returned by the next read().
    if (owner == legacy_address_) removed = remove_legacy_items() && removed;
    return removed;
  }

 private:
  static bool remove_legacy_items() {
    bool removed = true;
    // Deleting needs no secrets, so they stay in the keyring.
    const bool searched = for_each_legacy_item(kLegacySearch, [&](SecretItem* item) {
      GError* error = nullptr;
      secret_item_delete_sync(item, nullptr, &error);
      // One failed deletion is remembered while the remaining items are still tried.
      removed = no_error(error) && removed;
      return true;
    });
    return searched && removed;
  }

  std::string legacy_address_;
};

}  // namespace

std::shared_ptr<CredentialStore> make_secret_service_store(std::string legacy_address) {
  return std::make_shared<SecretServiceStore>(std::move(legacy_address));
}

}  // namespace tessaron
