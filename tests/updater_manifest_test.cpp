// The release manifest's format, version comparison, installer names and the accepted addresses.
#include <gtest/gtest.h>

#include "updater/release_manifest.h"
#include "updater/update_address.h"

namespace tessaron {
namespace {

// Runs tables of literal inputs through the updater's parsing and checking functions and compares
// each result with the row's expected value. Manifest texts go through parse_manifest, version
// strings through parse_version and is_newer_version, and addresses through installer_file_name
// and is_allowed_update_url. The cases share no state and need no network or files. A failing row
// prints its input, so a new rule usually means a new row.
const std::string kDigest(86, 'A');

// The extra text lands inside the object, right after the last member, so it must be empty or
// begin with a comma. Naming a key that is already there, as with a second version, makes a
// duplicate.
std::string manifest_with(const std::string& extra) {
  return R"({"version":"0.2.0","url":"https://example.com/a.sh","sha512":")" + kDigest + R"(==","size":10)" + extra + "}";
}

TEST(UpdaterManifest, AcceptsOrRefusesEachShape) {
  struct Case {
    std::string text;
    bool valid;
  };
  // Unknown members may hold anything, but a repeated key is refused even when it is one such as
  // notes. The size must be a plain integer: 18446744073709551615 is the largest 64-bit value and
  // passes, one more fails, and 1.0 fails although it is whole. The accepted row with "u" and "d"
  // shows that neither the address nor the digest is checked for form here.
  const Case cases[] = {
      {manifest_with(""), true},
      {manifest_with(R"(,"notes":"fixes","x":{"y":[1,2]})"), true},
      {manifest_with(R"(,"debUrl":null)"), true},
      {manifest_with(R"(,"debUrl":"https://example.com/a.deb")"), true},
      {manifest_with(R"(,"debUrl":5)"), false},
      {manifest_with(R"(,"version":"0.3.0")"), false},
      {manifest_with(R"(,"notes":1,"notes":2)"), false},
      {"\xEF\xBB\xBF" + manifest_with(""), false},
      {manifest_with("") + " \n\t", true},
      {manifest_with("") + " x", false},
      {manifest_with("") + "{}", false},
      {R"({"version":"1","url":"u","size":1})", false},
      {R"({"version":"1","url":"u","sha512":"d","size":-1})", false},
      {R"({"version":"1","url":"u","sha512":"d","size":1.5})", false},
      {R"({"version":"1","url":"u","sha512":"d","size":1.0})", false},
      {R"({"version":"1","url":"u","sha512":"d","size":18446744073709551616})", false},
      {R"({"version":"1","url":"u","sha512":"d","size":18446744073709551615})", true},
      {R"({"version":1,"url":"u","sha512":"d","size":1})", false},
      {R"({"Version":"1","url":"u","sha512":"d","size":1})", false},
      {"[]", false},
      {"", false},
  };
  for (const auto& c : cases) EXPECT_EQ(parse_manifest(c.text).has_value(), c.valid) << c.text;
}

TEST(UpdaterManifest, KeepsTheFieldsAsWritten) {
  const auto manifest = parse_manifest(manifest_with(R"(,"debUrl":"d")"));
  // Stops the test before the empty optional would be dereferenced.
  ASSERT_TRUE(manifest);
  EXPECT_EQ(manifest->version, "0.2.0");
  EXPECT_EQ(manifest->url, "https://example.com/a.sh");
  EXPECT_EQ(manifest->sha512, kDigest + "==");
  EXPECT_EQ(manifest->size, 10u);
  EXPECT_EQ(manifest->deb_url, "d");
}

TEST(UpdaterVersion, ParsesTriples) {
  // A part that is no number, or overflows 64 bits, counts as 0 while the others keep their
  // values. Only a small v is stripped, so "V1.2.3" loses its first part and gives 0, 2, 3.
  const std::pair<std::string, VersionTriple> cases[] = {
      {" 1.2.3 \u00a0", {1, 2, 3}}, {"vv1.2", {1, 2, 0}},       {"1.2.3-beta.4", {1, 2, 3}},
      {"1.2.3+7", {1, 2, 3}},       {"1.2.3.4", {1, 2, 3}},     {"V1.2.3", {0, 2, 3}},
      {"1.x.3", {1, 0, 3}},         {"", {0, 0, 0}},            {"01.002.3", {1, 2, 3}},
      {"1.2.1234567890123456789012345", {1, 2, 0}},             {"18446744073709551615", {UINT64_MAX, 0, 0}},
      {"18446744073709551616", {0, 0, 0}},
  };
  for (const auto& [text, triple] : cases) EXPECT_EQ(parse_version(text), triple) << text;
}

TEST(UpdaterVersion, ComparesWithPreReleasePrecedence) {
  struct Case {
    const char* candidate;
    const char* reference;
    bool newer;
  };
  // Numeric identifiers compare as numbers, so rc.10 beats rc.2. A word beats a number, a longer
  // list beats its own prefix, and build data after + is ignored.
  const Case cases[] = {
      {"0.1.11", "0.1.10", true},       {"0.2.0", "0.10.0", false},      {"0.1.10", "0.1.10", false},
      {"1.2.3", "1.2.3-rc1", true},     {"1.2.3-rc1", "1.2.3", false},   {"1.2.3-rc.2", "1.2.3-rc.1", true},
      {"1.2.3-rc.10", "1.2.3-rc.2", true}, {"1.2.3-rc", "1.2.3-2", true}, {"1.2.3-rc.1", "1.2.3-rc", true},
      {"1.2.3+9", "1.2.3+1", false},    {"1.2.3-rc1+9", "1.2.3-rc1", false}, {"v1.2.3", "1.2.3", false},
      {"1.2.4-rc1", "1.2.3", true},     {"1.2.3.4", "1.2.3", false},
  };
  for (const auto& c : cases) EXPECT_EQ(is_newer_version(c.candidate, c.reference), c.newer) << c.candidate << " vs " << c.reference;
}

TEST(UpdaterManifest, NamesTheInstallerFile) {
  // The query is cut before the last slash is looked for: "x?a/b" gives "x", not "b". Escapes stay
  // as written.
  const std::pair<std::string, std::optional<std::string>> cases[] = {
      {"https://h/dl/setup.exe?sig=1#x", "setup.exe"},
      {"https://h/dl/a%20b.sh", "a%20b.sh"},
      {"setup.sh", "setup.sh"},
      {"https://h/dl/", std::nullopt},
      {"https://h/dl/..", std::nullopt},
      {"https://h/dl/.", std::nullopt},
      {"https://h/dl/a:b", std::nullopt},
      {"https://h/dl/a\\b", std::nullopt},
      {"https://h/dl/x?a/b", "x"},
  };
  for (const auto& [url, name] : cases) EXPECT_EQ(installer_file_name(url), name) << url;
}

TEST(UpdaterAddress, AllowsHttpsAndLoopbackHttpOnly) {
  const std::pair<const char*, bool> cases[] = {
      {"https://example.com/latest.json", true},  {"HTTPS://example.com/x", true},
      {"http://127.0.0.1:8080/x", true},           {"http://127.9.9.9/x", true},
      {"http://localhost:1/x", true},              {"http://[::1]:1/x", true},
      {"http://example.com/x", false},             {"http://10.0.0.1/x", false},
      {"http://127.0.0.1.example.com/x", false},   {"ftp://127.0.0.1/x", false},
      {"file:///etc/passwd", false},               {"", false},
      {"not a url", false},                        {"http://[::2]/x", false},
  };
  for (const auto& [url, allowed] : cases) EXPECT_EQ(is_allowed_update_url(url), allowed) << url;
}

}  // namespace
}  // namespace tessaron
