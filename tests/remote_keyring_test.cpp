// The Secret Service store against a real keyring (tests/remote_keyring_session.sh runs it inside a
// private session bus with an unlocked gnome-keyring; elsewhere it is skipped).
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>

#include "lib/credential_store.h"

namespace tessaron {
namespace {

std::string secret_tool_lookup() {
  FILE* pipe = ::popen("secret-tool lookup service kr.tessaron.slides.desktop user refresh-token 2>/dev/null", "r");
  if (pipe == nullptr) return "<no secret-tool>";
  std::string out;
  char chunk[256];
  size_t n;
  while ((n = std::fread(chunk, 1, sizeof chunk, pipe)) > 0) out.append(chunk, n);
  ::pclose(pipe);
  return out;
}

TEST(SecretServiceStore, KeepsReplacesAndRemovesTheRefreshToken) {
  if (std::getenv("TESSARON_KEYRING_SESSION") == nullptr) GTEST_SKIP() << "needs the private keyring session";
  auto store = make_secret_service_store();
  EXPECT_TRUE(store->remove());
  EXPECT_EQ(store->read(), std::nullopt);
  EXPECT_TRUE(store->write("R1"));
  EXPECT_EQ(store->read(), "R1");
  EXPECT_TRUE(store->write("R2 \xc3\xa9"));
  EXPECT_EQ(store->read(), "R2 \xc3\xa9");
  // One entry, named by its service and user for every other reader of the keyring.
  EXPECT_EQ(secret_tool_lookup(), "R2 \xc3\xa9");
  EXPECT_TRUE(store->remove());
  EXPECT_EQ(store->read(), std::nullopt);
  EXPECT_TRUE(store->remove());
}

}  // namespace
}  // namespace tessaron
