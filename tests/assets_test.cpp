/*
 * Tests how assets are named, stored, read and listed. An asset's name is the first 32 hex digits
 * of its content's SHA-256 with a normalised extension, so equal content under an equal extension
 * shares one file. The TEST cases call the library functions directly, with temporary folders
 * where they store something, while the TEST_F cases send commands through the host and look at
 * its data folder.
 */
#include <sys/stat.h>

#include <thread>

#include "test_support.h"

#include "lib/assets.h"
#include "lib/files.h"

namespace tessaron::testing {
namespace {

using AssetsTest = HostTest;

// sha256("hello") = 2cf24dba5fb0a30e26e83b2ac5b9e29e1b161e5c1fa7425e73043362938b9824
const std::string kHelloDigits = "2cf24dba5fb0a30e26e83b2ac5b9e29e";

// The accepted inputs show that letter case, surrounding white space (the bytes C2 A0 are a
// no-break space) and leading dots do not matter, and that jpeg becomes jpg. A dot inside, as in
// "j.pg", is not removed. An expected nullopt stands for the refusal checked below.
TEST(MediaExtension, Normalises) {
  const std::vector<std::pair<std::string, std::optional<std::string>>> cases = {
      {"png", "png"},   {"JPEG", "jpg"}, {" .jpeg", "jpg"},  {"..jpg", "jpg"},       {"\xC2\xA0Mp4\t", "mp4"},
      {"tiff", std::nullopt}, {"", std::nullopt}, {"j.pg", std::nullopt}, {"svgz", std::nullopt},
  };
  for (const auto& [input, expected] : cases) {
    const auto result = normalize_media_extension(input);
    if (expected) {
      ASSERT_TRUE(result.ok()) << input;
      EXPECT_EQ(result.value(), *expected);
    } else {
      ASSERT_FALSE(result.ok()) << input;
      EXPECT_EQ(result.error().code, "UNSUPPORTED_FILE");
      EXPECT_EQ(result.error().message, "This media type is not supported");
      EXPECT_EQ(result.error().status, 400);
    }
  }
}

TEST(AssetName, AcceptsOnlyCanonicalNames) {
  const std::string d = kHelloDigits;
  // The refused names are near misses: an extension that is not in normalised form, 31 or 33
  // digits, capital digits, or something after the extension. The "../" case drops three digits to
  // make room, 3 + 29 = 32, so its length is right and only its characters give it away.
  const std::vector<std::pair<std::string, bool>> cases = {
      {d + ".png", true},  {d + ".jpg", true}, {d + ".m4v", true}, {d + ".jpeg", false}, {d + ".PNG", false},
      {d + ". png", false}, {d + "..png", false}, {d.substr(1) + ".png", false}, {d + "0.png", false},
      {"2CF24DBA5FB0A30E26E83B2AC5B9E29E.png", false}, {"../" + d.substr(3) + ".png", false}, {d, false},
      {d + ".png/x", false}, {"", false},
  };
  for (const auto& [name, valid] : cases) EXPECT_EQ(is_asset_name(name), valid) << name;
}

TEST_F(AssetsTest, PutNamesContentByDigestAndStoresItOnce) {
  const auto name = ok_json("asset_put", to_bytes("hello"), {{"x-ext", "png"}});
  EXPECT_EQ(name, kHelloDigits + ".png");
  const auto file = data_dir() / "assets" / name.get<std::string>();
  EXPECT_EQ(read_file(file), "hello");
  const auto first_write = fs::last_write_time(file);

  // Lets the clock move on, so that a second write would show as a later write time.
  std::this_thread::sleep_for(std::chrono::milliseconds(10));
  EXPECT_EQ(ok_json("asset_put", to_bytes("hello"), {{"x-ext", "png"}}), name);
  EXPECT_EQ(fs::last_write_time(file), first_write);

  // The header is percent-decoded first: "%20.JPEG" becomes " .JPEG" and then jpg. The same bytes
  // under another extension make another file.
  EXPECT_EQ(ok_json("asset_put", to_bytes("hello"), {{"x-ext", "%20.JPEG"}}), kHelloDigits + ".jpg");
  EXPECT_EQ(ok_json("asset_put", to_bytes("hello"), {{"x-ext", "gif"}}), kHelloDigits + ".gif");

  auto read = call("asset_read", args({{"name", name}}));
  // Stops the test here on a wrong kind of reply, before std::get would throw.
  ASSERT_TRUE(read && std::holds_alternative<BytesReply>(*read));
  EXPECT_EQ(std::get<BytesReply>(*read).bytes, to_bytes("hello"));

  // A temporary file left by one of the puts would fail this, as its name would not be canonical.
  for (const auto& entry : fs::directory_iterator(data_dir() / "assets")) {
    EXPECT_TRUE(is_asset_name(entry.path().filename().string())) << entry.path();
  }
}

TEST_F(AssetsTest, PutRefusals) {
  struct Case {
    std::string body;
    Headers headers;
    std::string code;
    std::string message;
  };
  // The order of the checks shows in the first case: body and extension are both bad, and the
  // empty body is what gets reported. An empty x-ext is an unsupported type, while an absent one
  // is a missing header. "%C3" decodes to the first byte of a two-byte UTF-8 character with
  // nothing after it, so it is not valid text.
  const std::vector<Case> cases = {
      {"", {{"x-ext", "tiff"}}, "VALIDATION_ERROR", "Empty file"},
      {"abc", {{"x-ext", "tiff"}}, "UNSUPPORTED_FILE", "This media type is not supported"},
      {"abc", {{"x-ext", ""}}, "UNSUPPORTED_FILE", "This media type is not supported"},
      {"abc", {}, "VALIDATION_ERROR", "Missing x-ext"},
      {"abc", {{"x-ext", "%C3"}}, "VALIDATION_ERROR", "Invalid x-ext"},
  };
  for (const auto& c : cases) {
    const auto error = error_of("asset_put", to_bytes(c.body), c.headers);
    EXPECT_EQ(error.code, c.code) << c.message;
    EXPECT_EQ(error.message, c.message);
    EXPECT_EQ(error.status, 400);
  }
  // JSON arguments in place of bytes are refused even with a good extension.
  EXPECT_EQ(error_of("asset_put", args({{"x", 1}}), {{"x-ext", "png"}}).message, "Expected a binary body");
  // No refused put left a file. is_empty throws for a path that does not exist, so the folder
  // itself must be there.
  EXPECT_TRUE(fs::is_empty(data_dir() / "assets"));
}

TEST(AssetStore, SizeLimitIsInclusive) {
  TempDir dir;
  // The two sizes go to separate folders, so the last check can show that a refused put does not
  // even create its folder.
  EXPECT_TRUE(store_asset_bytes(dir.path() / "a", Bytes(1000, 1), "png", 1000).ok());
  const auto over = store_asset_bytes(dir.path() / "b", Bytes(1001, 1), "png", 1000);
  ASSERT_FALSE(over.ok());
  EXPECT_EQ(over.error().code, "FILE_TOO_LARGE");
  EXPECT_EQ(over.error().message, "The file is too large");
  EXPECT_EQ(over.error().status, 413);
  EXPECT_FALSE(fs::exists(dir.path() / "b"));
}

TEST(AssetStore, ATruncatedAssetIsRewrittenNotTrusted) {
  TempDir dir;
  const std::string name = kHelloDigits + ".png";
  // The name promises the digest of "hello" but the file holds three bytes, so finding the name
  // alone must not count as already stored.
  write_file(dir / name, "hel");  // left by a crash or a bad copy
  const auto stored = store_asset_bytes(dir.path(), to_bytes("hello"), "png");
  ASSERT_TRUE(stored.ok());
  EXPECT_EQ(read_file(dir / name), "hello");
}

TEST(AssetStore, IdenticalConcurrentPutsAllSucceed) {
  TempDir dir;
  // Four MiB make each write long enough that the threads are likely to overlap.
  const Bytes body(4 << 20, 7);
  std::vector<std::thread> threads;
  std::atomic<int> good{0};
  for (int i = 0; i < 6; ++i) {
    // The captured locals outlive the threads because all are joined below; the counter is atomic
    // because the threads share it.
    threads.emplace_back([&] {
      if (store_asset_bytes(dir.path() / "assets", body, "mp4").ok()) ++good;
    });
  }
  for (auto& t : threads) t.join();
  EXPECT_EQ(good.load(), 6);
  size_t files = 0;
  for (const auto& entry : fs::directory_iterator(dir.path() / "assets")) {
    ++files;
    // A full size shows that no writer left a partial file under the final name.
    EXPECT_EQ(fs::file_size(entry.path()), body.size());
  }
  EXPECT_EQ(files, 1u);  // no temporary file left behind
}

TEST_F(AssetsTest, ReadRefusesInvalidNamesAndReportsMissingOnes) {
  // Nothing is stored in this test, yet these names give 400 and not 404, so the name is checked
  // before the file is looked for. The last one would lead back into the assets folder and is
  // refused all the same.
  for (const std::string& name : std::vector<std::string>{"2CF24DBA5FB0A30E26E83B2AC5B9E29E.png", kHelloDigits + ".jpeg", kHelloDigits.substr(1) + ".png",
                                 "../assets/" + kHelloDigits + ".png"}) {
    const auto error = error_of("asset_read", args({{"name", name}}));
    EXPECT_EQ(error.message, "Invalid asset name") << name;
    EXPECT_EQ(error.status, 400);
  }
  const auto missing = error_of("asset_read", args({{"name", kHelloDigits + ".png"}}));
  EXPECT_EQ(missing.code, "FILE_NOT_FOUND");
  EXPECT_EQ(missing.status, 404);
}

TEST_F(AssetsTest, MissingListsUnstoredAndInvalidNamesInOrder) {
  const auto stored = ok_json("asset_put", to_bytes("hello"), {{"x-ext", "png"}}).get<std::string>();
  const std::string absent = std::string(32, 'a') + ".png";
  fs::create_directory(data_dir() / "assets" / (std::string(32, 'b') + ".png"));  // a folder is not an asset
  // The absent name is listed twice and must come back twice: the answer keeps order and
  // duplicates. An invalid name is reported as missing instead of failing the command.
  const nlohmann::json names = {stored, absent, "not-a-name", absent, std::string(32, 'b') + ".png"};
  EXPECT_EQ(ok_json("asset_missing", args({{"names", names}})),
            (nlohmann::json{absent, "not-a-name", absent, std::string(32, 'b') + ".png"}));
  EXPECT_EQ(ok_json("asset_missing", args({{"names", nlohmann::json::array()}})), nlohmann::json::array());
}

TEST_F(AssetsTest, DirInfo) {
  const auto info = ok_json("asset_dir");
  EXPECT_EQ(info["sep"], "/");
  EXPECT_EQ(fs::path(info["dir"].get<std::string>()).filename(), "assets");
  // The folder must be the host's own, not merely one with the right last name.
  EXPECT_EQ(fs::path(info["dir"].get<std::string>()), host_->assets_dir());
}

}  // namespace
}  // namespace tessaron::testing
