// The Secret Service store against a real keyring (tests/remote_keyring_session.sh runs it inside a
// private session bus with an unlocked gnome-keyring; elsewhere it is skipped).
#include <gtest/gtest.h>

#include <libsecret/secret.h>

#include <cstdio>
#include <cstdlib>

#include "lib/credential_store.h"
#include "remote/service_address.h"

namespace tessaron {
namespace {

// Passed to the store only as a key beside kDefaultServiceUrl, so that a test can tell two
// services' tokens apart.
constexpr const char* kOther = "https://other.example";

// Reads the keyring through a separate process, so a test sees what is stored without relying on
// the store's own read. The lookup names service and user but no address, so it can match an item
// of either service.
std::string secret_tool_lookup() {
  FILE* pipe = ::popen("secret-tool lookup service kr.tessaron.slides.desktop user refresh-token 2>/dev/null", "r");
  if (pipe == nullptr) return "<no secret-tool>";
  std::string out;
  // The chunk has no terminating null, so append needs the count from fread: 300 bytes of output
  // would arrive as 256 and then 44.
  char chunk[256];
  size_t n;
  while ((n = std::fread(chunk, 1, sizeof chunk, pipe)) > 0) out.append(chunk, n);
  ::pclose(pipe);
  return out;
}

// An item as earlier versions wrote it: the same schema name, no address.
bool write_legacy_item(const char* secret) {
  // With SECRET_SCHEMA_NONE libsecret also matches on the schema name, so this name decides which
  // lookups find the item. The null name ends the attribute list.
  static const SecretSchema schema = {"kr.tessaron.slides.desktop.Credential",
                                      SECRET_SCHEMA_NONE,
                                      {{"service", SECRET_SCHEMA_ATTRIBUTE_STRING},
                                       {"user", SECRET_SCHEMA_ATTRIBUTE_STRING},
                                       {nullptr, SECRET_SCHEMA_ATTRIBUTE_STRING}},
                                      0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr};
  GError* error = nullptr;
  const gboolean stored = secret_password_store_sync(&schema, SECRET_COLLECTION_DEFAULT, "old sign-in", secret, nullptr,
                                                     &error, "service", kCredentialService, "user", kCredentialUser, nullptr);
  g_clear_error(&error);
  return stored;
}

class SecretServiceStore : public ::testing::Test {
 protected:
  // The skip ends SetUp and keeps the test body from running, but GoogleTest still calls TearDown,
  // which therefore repeats the check. The removals clear what an earlier run may have left, for
  // both addresses.
  void SetUp() override {
    if (std::getenv("TESSARON_KEYRING_SESSION") == nullptr) GTEST_SKIP() << "needs the private keyring session";
    store_->remove(kDefaultServiceUrl);
    store_->remove(kOther);
  }
  void TearDown() override {
    if (std::getenv("TESSARON_KEYRING_SESSION") == nullptr) return;
    store_->remove(kDefaultServiceUrl);
    store_->remove(kOther);
  }
  // GoogleTest builds a new fixture, and so a new store, for each test; what carries over between
  // tests is the keyring's content.
  std::shared_ptr<CredentialStore> store_ = make_secret_service_store(kDefaultServiceUrl);
};

TEST_F(SecretServiceStore, KeepsReplacesAndRemovesTheRefreshToken) {
  // SetUp has already emptied this entry, so this expects removal to succeed with nothing stored.
  EXPECT_TRUE(store_->remove(kOther));
  EXPECT_EQ(store_->read(kOther), std::nullopt);
  EXPECT_TRUE(store_->write(kOther, "R1"));
  EXPECT_EQ(store_->read(kOther), "R1");
  // The value ends in a two-byte UTF-8 character, so this checks replacement and non-ASCII text
  // together.
  EXPECT_TRUE(store_->write(kOther, "R2 \xc3\xa9"));
  EXPECT_EQ(store_->read(kOther), "R2 \xc3\xa9");
  // One entry, named by its service and user for every other reader of the keyring.
  EXPECT_EQ(secret_tool_lookup(), "R2 \xc3\xa9");
  EXPECT_TRUE(store_->remove(kOther));
  EXPECT_EQ(store_->read(kOther), std::nullopt);
  EXPECT_TRUE(store_->remove(kOther));
}

TEST_F(SecretServiceStore, ATokenBelongsToTheServiceThatIssuedIt) {
  ASSERT_TRUE(store_->write(kOther, "R-other"));
  EXPECT_EQ(store_->read(kDefaultServiceUrl), std::nullopt);
  EXPECT_EQ(store_->read("http://127.0.0.1:8787"), std::nullopt);
  ASSERT_TRUE(store_->write(kDefaultServiceUrl, "R-built-in"));
  // Removing one service's token leaves the other's.
  EXPECT_TRUE(store_->remove(kDefaultServiceUrl));
  EXPECT_EQ(store_->read(kDefaultServiceUrl), std::nullopt);
  EXPECT_EQ(store_->read(kOther), "R-other");
}

TEST_F(SecretServiceStore, AnItemWithoutAddressBelongsToTheBuiltInService) {
  ASSERT_TRUE(write_legacy_item("R-old"));
  EXPECT_EQ(store_->read(kOther), std::nullopt);
  // Must leave the old item in place; the next read proves it by still finding R-old.
  EXPECT_TRUE(store_->remove(kOther));
  EXPECT_EQ(store_->read(kDefaultServiceUrl), "R-old");
  // A rotated token replaces it.
  ASSERT_TRUE(store_->write(kDefaultServiceUrl, "R-new"));
  EXPECT_EQ(store_->read(kDefaultServiceUrl), "R-new");
  EXPECT_EQ(secret_tool_lookup(), "R-new");
  EXPECT_TRUE(store_->remove(kDefaultServiceUrl));
  // Had the write left the old item beside the new one, R-old could show up again here.
  EXPECT_EQ(store_->read(kDefaultServiceUrl), std::nullopt);

  // This time no write comes in between, so remove itself has to delete the item that has no
  // address.
  ASSERT_TRUE(write_legacy_item("R-old"));
  EXPECT_TRUE(store_->remove(kDefaultServiceUrl));
  EXPECT_EQ(store_->read(kDefaultServiceUrl), std::nullopt);
  EXPECT_EQ(secret_tool_lookup(), "");
}

}  // namespace
}  // namespace tessaron
