// Pure rules of the service client: the request allow-list, time-outs, service errors, the base
// address, user records and the cloud commands' names and paths.
#include <gtest/gtest.h>

#include <cstdlib>
#include <set>

#include "remote/api_paths.h"
#include "remote/api_request.h"
#include "remote/cloud.h"
#include "remote/service_address.h"
#include "remote/service_errors.h"
#include "remote/user.h"

namespace tessaron {
namespace {

using json = nlohmann::json;

TEST(ApiPaths, AllowListTable) {
  const std::string id64(64, 'a');
  const struct {
    const char* method;
    std::string path;
    bool allowed;
  } cases[] = {
      {"GET", "/users/me", true},
      {"PATCH", "/users/me", false},
      {"GET", "/users/me/avatar", true},
      {"PATCH", "/users/me/avatar", true},
      {"GET", "/Users/me", false},
      {"GET", "/users/me/", false},
      {"GET", "/", false},
      {"GET", "/slides/abc-DEF-123", true},
      {"GET", "/slides/abc_def", false},
      {"GET", "/slides/" + id64, true},
      {"GET", "/slides/" + id64 + "a", false},
      {"GET", "/slides/chat", false},
      {"POST", "/slides/chat", true},
      {"GET", "/slides/my", true},
      {"PATCH", "/slides/my", false},
      {"PATCH", "/slides/abc", true},
      {"GET", "/slides/generate", false},
      {"POST", "/slides/my/retry", true},
      {"POST", "/slides/x/ai/slide", true},
      {"POST", "/company-library/templates/t-1/use", true},
      {"GET", "/slides/my?page=2&q=a%20b", true},
      {"GET", "/storage/list?path=a..b", false},
      {"GET", "/storage/list?path=a#b", false},
      {"GET", "/storage/list?path=a//b", false},
      {"GET", "//users/me", false},
      {"GET", "users/me", true},
      {"DELETE", "/users/me", false},
      // Bytes outside visible ASCII never reach the request address.
      {"GET", "/slides/my?q=a b", false},
      {"GET", "/slides/my?q=\t", false},
      {"GET", "/slides/my?q=\x7f", false},
      {"GET", "/slides/my?q=\xc3\xa9", false},
      {"GET", "/slides/my\r\nX: y", false},
  };
  for (const auto& c : cases) EXPECT_EQ(check_api_path(c.method, c.path), c.allowed) << c.method << " " << c.path;
}

TEST(ApiRequestRules, MethodsAndTimeOutClamps) {
  EXPECT_EQ(api_method("get"), "GET");
  EXPECT_EQ(api_method("Patch"), "PATCH");
  EXPECT_EQ(api_method("DELETE"), std::nullopt);
  EXPECT_EQ(api_method("PUT"), std::nullopt);
  const struct {
    std::optional<std::uint64_t> requested;
    long expected;
  } clamps[] = {{std::nullopt, 30'000}, {0, 1'000}, {999, 1'000}, {1'000, 1'000}, {45'000, 45'000},
                {180'000, 180'000}, {10'000'000, 180'000}, {UINT64_MAX, 180'000}};
  for (const auto& c : clamps) EXPECT_EQ(api_timeout_ms(c.requested), c.expected);
}

TEST(ServiceErrors, ErrorFromResponseTable) {
  const struct {
    std::uint16_t status;
    json body;
    std::string message;
    std::optional<std::string> code;
    std::optional<json> details;
  } cases[] = {
      {404, json{{"error", {{"message", 5}}}, {"message", "top"}}, "Not Found", std::nullopt, std::nullopt},
      {404, json{{"error", "text"}, {"message", "top"}, {"code", "TOP"}}, "top", "TOP", std::nullopt},
      {400, json{{"error", {{"message", "inner"}, {"code", "IN"}, {"details", {{"a", 1}}}}}}, "inner", "IN", json{{"a", 1}}},
      {400, json{{"error", {{"details", nullptr}}}, {"details", 1}}, "Bad Request", std::nullopt, std::nullopt},
      {400, json{{"error", {{"code", 3}}}, {"code", "TOP"}}, "Bad Request", std::nullopt, std::nullopt},
      {599, nullptr, "Request failed", std::nullopt, std::nullopt},
      {429, json::array(), "Too Many Requests", std::nullopt, std::nullopt},
  };
  for (const auto& c : cases) {
    const CommandError error = error_from_response(c.status, c.body);
    EXPECT_EQ(error.message, c.message) << c.body.dump();
    EXPECT_EQ(error.code, c.code) << c.body.dump();
    EXPECT_EQ(error.details, c.details) << c.body.dump();
    EXPECT_EQ(error.status, c.status);
  }
  const auto timeout = map_transport_error({true, "Operation timed out"});
  EXPECT_EQ(timeout.code, "TIMEOUT");
  EXPECT_EQ(timeout.status, std::nullopt);
  EXPECT_EQ(map_transport_error({false, "refused"}).code, "NETWORK_ERROR");
}

TEST(ServiceAddress, ConfiguredBaseUrlTable) {
  const struct {
    const char* configured;
    std::string url;
    bool refused;
  } cases[] = {
      {nullptr, kDefaultServiceUrl, false},
      {"https://api.example.com///", "https://api.example.com", false},
      {"https://api.example.com/v2/", "https://api.example.com/v2", false},
      {"http://127.0.0.1:8080", "http://127.0.0.1:8080", false},
      {"http://localhost:9/", "http://localhost:9", false},
      {"http://[::1]:9", "http://[::1]:9", false},
      {"http://api.example.com", kDefaultServiceUrl, true},
      // Plain http only to a host that is a loopback address, never to one that looks like it.
      {"http://127.9.9.9:1", "http://127.9.9.9:1", false},
      {"HTTP://LOCALHOST:9", "HTTP://LOCALHOST:9", false},
      {"http://127.evil.example", kDefaultServiceUrl, true},
      {"http://127.0.0.1.nip.io:8787", kDefaultServiceUrl, true},
      {"http://localhost.example:9", kDefaultServiceUrl, true},
      {"http://[::2]:9", kDefaultServiceUrl, true},
      {"http://10.0.0.1", kDefaultServiceUrl, true},
      {"ftp://api.example.com", kDefaultServiceUrl, true},
      {"", kDefaultServiceUrl, true},
      {"not a url", kDefaultServiceUrl, true},
      {"https://api.example.com\xff", kDefaultServiceUrl, true},
      // Read as loopback by curl but as another host by a browser, or carrying a user part.
      {"http://evil.example\\@127.0.0.1:8787", kDefaultServiceUrl, true},
      {"http://evil.example%5C@127.0.0.1:8787", kDefaultServiceUrl, true},
      {"http://evil.example%5c@127.0.0.1:8787", kDefaultServiceUrl, true},
      {"http://127.0.0.1:8787\\@evil.example", kDefaultServiceUrl, true},
      {"http://127.0.0.1:8787/api\\v2", kDefaultServiceUrl, true},
      {"http://user@127.0.0.1:8787", kDefaultServiceUrl, true},
      {"http://@127.0.0.1:8787", kDefaultServiceUrl, true},
      {"https://user:secret@api.example.com", kDefaultServiceUrl, true},
      {"https://api.example.com/v2/%5Cx", kDefaultServiceUrl, true},
      {"https://api.example.com/v2/%5", "https://api.example.com/v2/%5", false},
  };
  for (const auto& c : cases) {
    const auto choice = choose_service_base_url(c.configured);
    EXPECT_EQ(choice.url, c.url) << (c.configured ? c.configured : "(unset)");
    EXPECT_EQ(choice.refusal.has_value(), c.refused) << (c.configured ? c.configured : "(unset)");
  }
}

TEST(ServiceAddress, ARefusedAddressIsToldOnStandardError) {
  for (const char* configured : {"http://127.evil.example", "http://evil.example\\@127.0.0.1:8787"}) {
    ::setenv("TESSARON_API_URL", configured, 1);
    ::testing::internal::CaptureStderr();
    const std::string url = service_base_url();
    const std::string told = ::testing::internal::GetCapturedStderr();
    ::unsetenv("TESSARON_API_URL");
    EXPECT_EQ(url, kDefaultServiceUrl) << configured;
    EXPECT_EQ(told, std::string("TESSARON_API_URL must use https, or http to this computer; using ") + kDefaultServiceUrl + "\n")
        << configured;
  }
}

TEST(ServiceAddress, RequestPathsJoinTheBasePathAndNeverMoveTheHost) {
  EXPECT_EQ(join_service_url("https://a.example/v2", "/users/me"), "https://a.example/v2/users/me");
  EXPECT_EQ(join_service_url("https://a.example", "/storage/list?path=a%2Fb"), "https://a.example/storage/list?path=a%2Fb");
  EXPECT_EQ(join_service_url("https://a.example", "users/me"), "https://a.example/users/me");
  EXPECT_EQ(join_service_url("https://a.example", "@b.example/users/me"), "https://a.example/@b.example/users/me");
}

TEST(UserRecord, ReadsAndWritesTheFourKeys) {
  const auto user = user_from_json(json{{"id", "u1"}, {"email", "a@b"}, {"name", nullptr}, {"extra", 1}});
  ASSERT_TRUE(user);
  EXPECT_EQ(user->name, std::nullopt);
  EXPECT_EQ(user_to_text(*user), R"({"id":"u1","email":"a@b","name":null,"profileImageThumbnail":null})");
  EXPECT_FALSE(user_from_json(json{{"id", "u1"}}));
  EXPECT_FALSE(user_from_json(json{{"id", "u1"}, {"email", "a"}, {"name", 3}}));
  EXPECT_FALSE(user_from_text("\"text\""));
  EXPECT_FALSE(user_from_text(R"({"id":"a","email":"b"} x)"));
  EXPECT_TRUE(user_from_text(" {\"id\":\"a\",\"email\":\"b\"}\n"));
}

TEST(CloudRules, NamesFoldersAndPaths) {
  const struct {
    std::string name;
    bool ok;
  } names[] = {{"deck.pptx", true}, {"DECK.PPTX", true}, {std::string(195, 'n') + ".pptx", true},
               {std::string(196, 'n') + ".pptx", false}, {"deck.ppt", false}, {"a/b.pptx", false},
               {"a\\b.pptx", false}, {"", false}, {"pptx", false}};
  for (const auto& c : names) EXPECT_EQ(validate_upload_name(c.name).ok(), c.ok) << c.name;

  const struct {
    std::string folder;
    bool ok;
  } folders[] = {{"", true}, {std::string(300, 'f'), true}, {std::string(301, 'f'), false}, {"a..b", false},
                 {".hidden/x", true}, {"/Slides", true}};
  for (const auto& c : folders) EXPECT_EQ(validate_upload_folder(c.folder).ok(), c.ok) << c.folder;

  const struct {
    std::string path;
    bool ok;
  } paths[] = {{std::string(1024, 'p'), true}, {std::string(1025, 'p'), false}, {".x.pptx", false},
               {"a/../b.pptx", false}, {"/Slides/a.pptx", true}, {"", false}};
  for (const auto& c : paths) EXPECT_EQ(validate_storage_path(c.path).ok(), c.ok) << c.path;

  EXPECT_EQ(encode_storage_path("Slides/2024"), "Slides%2F2024");
  EXPECT_EQ(encode_storage_path("My deck.pptx"), "My%20deck%2Epptx");
  EXPECT_EQ(encode_storage_path("a-b_\xc3\xa9"), "a%2Db%5F%C3%A9");
}

TEST(CloudRules, AssetCacheKeysNeverCollide) {
  // Paths and time stamps both hold ":"; each (path, updated) pair keeps a key of its own.
  const std::pair<std::string, std::string> versions[] = {
      {"a:b", "c"}, {"a", "b:c"}, {"a:b:c", ""}, {"", "a:b:c"}, {"x.png", "2024-01-01T10:00:00Z"},
      {"x.png:2024-01-01T10", "00:00Z"}};
  std::set<std::string> keys;
  for (const auto& [path, updated] : versions) keys.insert(cloud_asset_key(path, updated));
  EXPECT_EQ(keys.size(), std::size(versions));
}

}  // namespace
}  // namespace tessaron
