// The service's storage and web-deck routes against the real executable.
#include <gtest/gtest.h>

#include <boost/beast/zlib/deflate_stream.hpp>

#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <thread>

#include "service_test_support.h"

#ifdef TESSARON_SERVICE_TEST_EXE

using nlohmann::json;
using tessaron::service_testing::encode;
using tessaron::service_testing::Reply;
using tessaron::service_testing::peak_memory_kib;
using tessaron::service_testing::reset_peak_memory;
using tessaron::service_testing::Service;
using tessaron::service_testing::SharedServiceTest;

namespace {

// The bitwise CRC-32 that zip entries carry, with the reflected polynomial 0xEDB88320. The
// register starts as all ones and is inverted at the end, so empty input gives 0 and "123456789"
// gives 0xCBF43926.
std::uint32_t crc32(const std::string& bytes) {
  std::uint32_t crc = 0xFFFFFFFFu;
  // Reading bytes as unsigned matters: a negative char would be sign-extended and flip the upper
  // 24 bits of the register too.
  for (unsigned char c : bytes) {
    crc ^= c;
    // The subtraction gives all ones when the low bit is set and zero otherwise, so the polynomial
    // is applied without a branch.
    for (int k = 0; k < 8; ++k) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
  }
  return ~crc;
}

// Gives a bare deflate stream with no zlib header or checksum, which is the form a zip entry of
// method 8 holds.
std::string raw_deflate(const std::string& bytes) {
  boost::beast::zlib::deflate_stream deflater;
  deflater.reset(6, 15, 8, boost::beast::zlib::Strategy::normal);
  // The whole result has to fit in one write call. The extra 1024 bytes leave room for small
  // inputs that grow instead of shrinking.
  std::string out(bytes.size() + 1024, '\0');
  boost::beast::zlib::z_params zs;
  zs.next_in = bytes.data();
  zs.avail_in = bytes.size();
  zs.next_out = out.data();
  zs.avail_out = out.size();
  boost::system::error_code ec;
  deflater.write(zs, boost::beast::zlib::Flush::finish, ec);
  // Cuts the buffer to the bytes produced; the zeros left behind would otherwise count as packed
  // data in the zip sizes.
  out.resize(zs.total_out);
  return out;
}

// Zip numbers are little-endian, so the low byte goes first. Bits above the sixteenth are dropped.
void put16(std::string& out, std::uint32_t v) {
  out.push_back(static_cast<char>(v & 0xFF));
  out.push_back(static_cast<char>((v >> 8) & 0xFF));
}
// Low half first, so the signature 0x04034b50 comes out as the bytes 50 4B 03 04, which begin with
// "PK".
void put32(std::string& out, std::uint32_t v) {
  put16(out, v & 0xFFFF);
  put16(out, v >> 16);
}

// An entry for make_zip, with its bytes given unpacked. Since deflate defaults to false, a pair of
// name and bytes makes a stored entry.
struct ZipPart {
  std::string name;
  std::string bytes;
  bool deflate = false;
};

// Writes the entries one after another while building the central directory beside them, then
// appends the directory and the end record. One stored entry "a" holding two bytes takes 30 + 1 +
// 2 = 33 bytes, so the directory starts at 33 and is 46 + 1 = 47 bytes long; the 22-byte end
// record brings the archive to 102.
std::string make_zip(const std::vector<ZipPart>& parts) {
  std::string zip, directory;
  for (const auto& part : parts) {
    const std::string data = part.deflate ? raw_deflate(part.bytes) : part.bytes;
    // Taken before the header is written, because the directory entry must point at the start of
    // the local header.
    const auto offset = static_cast<std::uint32_t>(zip.size());
    const std::uint32_t method = part.deflate ? 8 : 0;
    // The signature is followed by the version needed, the flags and the method; the last zero
    // covers the time and date fields together.
    put32(zip, 0x04034b50); put16(zip, 20); put16(zip, 0); put16(zip, method); put32(zip, 0);
    // The checksum and the second size describe the unpacked bytes, while the first size is that
    // of the data as stored. The two sizes are equal for an entry that is not deflated.
    put32(zip, crc32(part.bytes)); put32(zip, data.size()); put32(zip, part.bytes.size());
    put16(zip, part.name.size()); put16(zip, 0);
    zip += part.name + data;
    // Repeats the local header's values with a second version field in front. A reader that goes
    // through the directory relies on these, so both copies must agree.
    put32(directory, 0x02014b50); put16(directory, 20); put16(directory, 20); put16(directory, 0);
    put16(directory, method); put32(directory, 0); put32(directory, crc32(part.bytes)); put32(directory, data.size());
    put32(directory, part.bytes.size()); put16(directory, part.name.size()); put16(directory, 0); put16(directory, 0);
    put16(directory, 0); put16(directory, 0); put32(directory, 0); put32(directory, offset);
    directory += part.name;
  }
  // Must be read before the directory is appended, since the end record states where the directory
  // begins.
  const auto directory_offset = static_cast<std::uint32_t>(zip.size());
  zip += directory;
  // The entry count is written twice, once for this disk and once for the whole archive, and the
  // disk numbers stay zero.
  put32(zip, 0x06054b50); put16(zip, 0); put16(zip, 0); put16(zip, parts.size()); put16(zip, parts.size());
  put32(zip, directory.size()); put32(zip, directory_offset); put16(zip, 0);
  return zip;
}

// An empty target leaves the thumbnail relationship out and gives a package that names no picture.
// The target is pasted in without XML escaping, so it has to be a plain part name.
std::string package_rels(const std::string& thumbnail_target) {
  std::string rels = "<?xml version=\"1.0\"?><Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
                     "<Relationship Id=\"rId1\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/officeDocument\" Target=\"ppt/presentation.xml\"/>";
  if (!thumbnail_target.empty()) {
    rels += "<Relationship Id=\"rId2\" Type=\"http://schemas.openxmlformats.org/package/2006/relationships/metadata/thumbnail\" Target=\"" +
            thumbnail_target + "\"/>";
  }
  return rels + "</Relationships>";
}

// One service serves all the tests of this class, which keep apart by signing in separate
// accounts. Tests that restart a service, watch its memory or choose its data folder start their
// own.
class ServiceStorage : public SharedServiceTest<ServiceStorage> {};

TEST_F(ServiceStorage, UploadListAndDownloadRoundTrip) {
  const std::string token = sign_in();
  const std::string bytes = make_zip({{"ppt/presentation.xml", "<p/>"}});
  // Has a space and two Hangul syllables of three UTF-8 bytes each, so the name must survive the
  // upload, the percent-encoded queries and the JSON replies unchanged.
  const std::string name = "Deck \xEC\x8A\xAC\xEB\x9D\xBC.pptx";
  const Reply stored = service_->upload("Slides/2024", name, bytes, token);
  ASSERT_EQ(stored.status, 200) << stored.body;
  EXPECT_EQ(stored.json()["path"], "Slides/2024/" + name);

  const auto listing = service_->get("/storage/list?path=" + encode("Slides/2024"), token).json();
  ASSERT_EQ(listing["items"].size(), 1u);
  EXPECT_EQ(listing["items"][0]["name"], name);
  EXPECT_EQ(listing["items"][0]["path"], "Slides/2024/" + name);
  EXPECT_EQ(listing["items"][0]["isDirectory"], false);
  EXPECT_TRUE(listing["items"][0]["updated"].is_string());
  EXPECT_EQ(listing["hasMore"], false);

  const auto parent = service_->get("/storage/list?path=Slides", token).json();
  ASSERT_EQ(parent["items"].size(), 1u);
  // A folder's path ends in a slash, while its name, checked below, does not. Uploading to
  // Slides/2024 was enough to create both levels.
  EXPECT_EQ(parent["items"][0]["path"], "Slides/2024/");
  EXPECT_EQ(parent["items"][0]["isDirectory"], true);
  EXPECT_EQ(service_->get("/storage/list?path=", token).json()["items"][0]["name"], "Slides");

  // One leading slash is accepted and names the same file as the path without it.
  const Reply download = service_->get("/storage/download?path=" + encode("/Slides/2024/" + name), token);
  EXPECT_EQ(download.status, 200);
  EXPECT_EQ(download.body, bytes);

  EXPECT_EQ(service_->get("/storage/list?path=Missing", token).error_code(), "NOT_FOUND");
  EXPECT_EQ(service_->get("/storage/download?path=Slides%2Fnone.pptx", token).status, 404);
  EXPECT_EQ(service_->get("/storage/list?path=Slides").status, 401);
  EXPECT_EQ(service_->upload("Slides", "a.pptx", "x", "").status, 401);

  // Another account sees none of it.
  const std::string other = sign_in();
  // Another account gets 404, the same answer as for a path that does not exist.
  EXPECT_EQ(service_->get("/storage/list?path=Slides", other).status, 404);
  EXPECT_EQ(service_->get("/storage/download?path=" + encode("Slides/2024/" + name), other).status, 404);
}

TEST_F(ServiceStorage, PathsThatCouldStepOutsideAreRefused) {
  const std::string token = sign_in();
  ASSERT_EQ(service_->upload("Safe", "a.pptx", "bytes", token).status, 200);
  // The literal with the control character is split because a hex escape takes in any hex digits
  // after it, and the letter a is one. The last path has nothing odd in it and is refused for its
  // 1025 bytes alone.
  const std::string paths[] = {"..", "../Safe", "Safe/../..", "Safe/..", "./Safe", "Safe//a.pptx", "Safe/./a.pptx",
                               "Safe\\a.pptx", "Safe/\x01" "a.pptx", "//etc/passwd", std::string(1025, 'a')};
  for (const std::string& path : paths) {
    const Reply listing = service_->get("/storage/list?path=" + encode(path), token);
    EXPECT_EQ(listing.status, 400) << path;
    EXPECT_EQ(listing.error_code(), "VALIDATION_ERROR") << path;
    EXPECT_EQ(service_->get("/storage/download?path=" + encode(path), token).status, 400) << path;
    EXPECT_EQ(service_->get("/storage/thumbnail?path=" + encode(path), token).status, 400) << path;
    EXPECT_EQ(service_->upload(path, "b.pptx", "x", token).status, 400) << path;
  }
  // A slash is fine between folders but not in a file name, so a name cannot add levels of its
  // own. The empty name is refused as well.
  for (const std::string name : {"../b.pptx", "a/b.pptx", "..", "a\\b.pptx", ""}) {
    const Reply refused = service_->upload("Safe", name, "x", token);
    EXPECT_EQ(refused.status, 400) << name;
  }
  // Stored bytes live under names the service made, inside the data folder.
  for (const auto& entry : std::filesystem::recursive_directory_iterator(service_->data())) {
    // Picks the files lying exactly two levels below a folder called files. The walk covers the
    // shared service's whole data folder, so uploads of other tests may be checked too.
    if (entry.is_regular_file() && entry.path().parent_path().parent_path().filename() == "files") {
      EXPECT_EQ(entry.path().extension(), ".bin") << entry.path();
    }
  }
}

TEST_F(ServiceStorage, QuotaRefusesWhatWouldNotFit) {
  const std::string token = sign_in(1000);
  ASSERT_EQ(service_->upload("", "a.pptx", std::string(600, 'a'), token).status, 200);
  // 600 bytes are in use and 600 more would make 1200, over the quota of 1000.
  const Reply full = service_->upload("", "b.pptx", std::string(600, 'b'), token);
  EXPECT_EQ(full.status, 413);
  EXPECT_EQ(full.error_code(), "STORAGE_QUOTA_EXCEEDED");
  // Replacing a file counts only the difference.
  EXPECT_EQ(service_->upload("", "a.pptx", std::string(900, 'c'), token).status, 200);
  const auto info = service_->get("/storage/info", token).json();
  // The second upload of a.pptx released the first one's 600 bytes; counted as an addition it
  // would have needed 1500 and been refused.
  EXPECT_EQ(info["usedBytes"], 900);
  EXPECT_EQ(info["quotaBytes"], 1000);
  EXPECT_EQ(info["fileCount"], 1);
  // The refused b.pptx must not have left an entry behind.
  EXPECT_EQ(service_->get("/storage/list?path=", token).json()["items"].size(), 1u);
}

TEST_F(ServiceStorage, DecksAndTemplatesCountTowardTheQuotaAndEachHasASizeLimit) {
  const std::string token = sign_in(100 * 1024);
  const auto style = [](std::size_t bytes) { return nlohmann::json{{"logo", {{"dataUrl", std::string(bytes, 'A')}}}}; };
  const auto blank = [&](std::size_t style_bytes) {
    return service_->post_json("/slides/blank", {{"title", "Deck"}, {"style", style(style_bytes)}, {"slides", nullptr}}, token);
  };
  const auto save_template = [&](std::size_t rules_bytes) {
    return service_->post_json("/company-library/templates", {{"name", "Brand"}, {"corporate", style(rules_bytes)}}, token);
  };
  struct Case {
    const char* what;
    Reply reply;
    long status;
    const char* code;
  };
  // Braced initializers run in order, so each request meets the usage left by those above it, and
  // reordering the cases changes the results. The 60 KiB style is kept, another 60 KiB would pass
  // the 100 KiB quota, and 20 KiB still fits. The 600 KiB cases would not fit either, yet must
  // answer 400: the size limit comes before the quota.
  const Case cases[] = {
      {"a 600 KiB style", blank(600 * 1024), 400, "VALIDATION_ERROR"},
      {"600 KiB of rules", save_template(600 * 1024), 400, "VALIDATION_ERROR"},
      {"a 60 KiB style", blank(60 * 1024), 200, ""},
      {"60 KiB more of rules", save_template(60 * 1024), 413, "STORAGE_QUOTA_EXCEEDED"},
      {"a 60 KiB file", service_->upload("", "a.pptx", std::string(60 * 1024, 'a'), token), 413, "STORAGE_QUOTA_EXCEEDED"},
      {"20 KiB of rules", save_template(20 * 1024), 200, ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.reply.status, c.status) << c.what << ": " << c.reply.body.substr(0, 200);
    // An empty code marks a case that succeeds and has no error to compare.
    if (*c.code) EXPECT_EQ(c.reply.error_code(), c.code) << c.what;
  }
  const auto info = service_->get("/storage/info", token).json();
  // The kept style and rules alone make 80 KiB, and the rest of both records comes on top.
  EXPECT_GT(info["usedBytes"].get<long long>(), 80 * 1024);
  // Decks and templates use up bytes but are not counted as files.
  EXPECT_EQ(info["fileCount"], 0);
}

TEST_F(ServiceStorage, FolderPathsAreBoundedInDepthAndLength) {
  const std::string token = sign_in();
  std::string deepest;
  // Builds 32 levels named d. Wrapping the letter in std::string is what makes the plus join text,
  // since the conditional yields a plain pointer.
  for (int level = 0; level < 32; ++level) deepest += (level ? "/" : "") + std::string("d");
  EXPECT_EQ(service_->post_json("/storage/mkdir", {{"path", deepest}}, token).status, 200);
  EXPECT_EQ(service_->upload(deepest, "in.pptx", "x", token).status, 200);
  // One level more, the 33rd, is refused both here and as an upload folder.
  const Reply deeper = service_->post_json("/storage/mkdir", {{"path", deepest + "/d"}}, token);
  EXPECT_EQ(deeper.status, 400);
  EXPECT_EQ(deeper.error_code(), "VALIDATION_ERROR");
  EXPECT_EQ(service_->upload(deepest + "/d", "in.pptx", "x", token).error_code(), "VALIDATION_ERROR");
  // A file whose whole path could not be named again to read it is not stored.
  const std::string long_folder = std::string(200, 'f') + "/" + std::string(200, 'g') + "/" + std::string(200, 'h') +
                                  "/" + std::string(200, 'i');
  // Four folders of 200 bytes with three slashes make 803, and a slash with the 235-byte name
  // brings the path to 1039. The short name below gives 810 and is stored, so the total is what
  // counts.
  EXPECT_EQ(service_->upload(long_folder, std::string(230, 'n') + ".pptx", "x", token).error_code(), "VALIDATION_ERROR");
  EXPECT_EQ(service_->upload(long_folder, "n.pptx", "x", token).status, 200);
}

TEST_F(ServiceStorage, ConcurrentUploadsToOneNameLeaveOneWholeFile) {
  const std::string token = sign_in();
  std::vector<std::string> bodies;
  // Each body repeats a letter of its own, so a file mixed from two uploads would equal none of
  // them.
  for (char c = 'a'; c < 'a' + 8; ++c) bodies.push_back(std::string(256 * 1024, c));
  // Sized before the threads start, so each writes an element of its own and no lock is needed.
  std::vector<long> statuses(bodies.size());
  std::vector<std::thread> threads;
  for (std::size_t i = 0; i < bodies.size(); ++i) {
    threads.emplace_back([&, i] { statuses[i] = service_->upload("Race", "same.pptx", bodies[i], token).status; });
  }
  for (auto& t : threads) t.join();
  for (long status : statuses) EXPECT_EQ(status, 200);
  const auto listing = service_->get("/storage/list?path=Race", token).json();
  ASSERT_EQ(listing["items"].size(), 1u);
  const std::string stored = service_->get("/storage/download?path=Race%2Fsame%2Epptx", token).body;
  // Any of the eight may have come last; what matters is that the stored file is one of them
  // whole.
  EXPECT_NE(std::find(bodies.begin(), bodies.end(), stored), bodies.end());
  // The seven replaced uploads must have given their bytes back, leaving the size of one.
  EXPECT_EQ(service_->get("/storage/info", token).json()["usedBytes"], 256 * 1024);
}

TEST_F(ServiceStorage, ThumbnailsComeFromThePackageOrThePictureItself) {
  const std::string token = sign_in();
  // Both pictures have the real opening bytes of their format and filler after them. They are
  // compared byte for byte, so nothing here needs them to decode.
  const std::string jpeg = "\xFF\xD8\xFF\xE0 jpeg bytes";
  const std::string png = std::string("\x89PNG\r\n\x1A\n", 8) + std::string(500, 'p');
  struct Case {
    std::string name;
    std::string bytes;
    long status;
    std::string type;
    std::string picture;
  };
  // packed.PPTX combines an upper-case extension, a target with a leading slash and deflated
  // entries. dangling.pptx names a thumbnail the package does not hold. photo.png is its own
  // thumbnail.
  const Case cases[] = {
      {"stored.pptx", make_zip({{"_rels/.rels", package_rels("docProps/thumbnail.jpeg")}, {"docProps/thumbnail.jpeg", jpeg}}),
       200, "image/jpeg", jpeg},
      {"packed.PPTX", make_zip({{"_rels/.rels", package_rels("/docProps/thumb.png"), true}, {"docProps/thumb.png", png, true}}),
       200, "image/png", png},
      {"none.pptx", make_zip({{"_rels/.rels", package_rels("")}}), 404, "", ""},
      {"dangling.pptx", make_zip({{"_rels/.rels", package_rels("docProps/thumbnail.jpeg")}}), 404, "", ""},
      {"notzip.pptx", "not a zip at all", 404, "", ""},
      {"photo.png", png, 200, "image/png", png},
      {"notes.txt", "text", 404, "", ""},
  };
  for (const Case& c : cases) {
    // Uploads are stored whatever their content, so even the file that is no zip answers 200 here
    // and fails only when its thumbnail is asked for.
    ASSERT_EQ(service_->upload("Thumbs", c.name, c.bytes, token).status, 200) << c.name;
    const Reply reply = service_->get("/storage/thumbnail?path=" + encode("Thumbs/" + c.name), token);
    EXPECT_EQ(reply.status, c.status) << c.name;
    if (c.status == 200) {
      EXPECT_EQ(reply.header("content-type"), c.type) << c.name;
      EXPECT_EQ(reply.body, c.picture) << c.name;
    } else {
      EXPECT_FALSE(reply.error_code().empty()) << c.name;
    }
  }
}

TEST_F(ServiceStorage, FoldersAndSearch) {
  const std::string token = sign_in();
  const Reply made = service_->post_json("/storage/mkdir", {{"path", "Projects/2025/Q1"}}, token);
  ASSERT_EQ(made.status, 200) << made.body;
  // The missing parents are made along with the folder, and the path comes back with the slash
  // that marks folders.
  EXPECT_EQ(made.json()["path"], "Projects/2025/Q1/");
  EXPECT_EQ(service_->get("/storage/list?path=" + encode("Projects/2025/Q1"), token).json()["items"].size(), 0u);
  ASSERT_EQ(service_->upload("Projects", "Budget Review.pptx", "b", token).status, 200);
  ASSERT_EQ(service_->upload("Projects/2025", "budget-notes.png", "n", token).status, 200);
  ASSERT_EQ(service_->upload("", "other.pptx", "o", token).status, 200);
  // A name belongs to either a file or a folder. These four try a folder in place of a file, a
  // folder below it, an upload into it, and a file in place of a folder.
  EXPECT_EQ(service_->post_json("/storage/mkdir", {{"path", "Projects/Budget Review.pptx"}}, token).error_code(), "CONFLICT");
  EXPECT_EQ(service_->post_json("/storage/mkdir", {{"path", "Projects/Budget Review.pptx/inner"}}, token).error_code(), "CONFLICT");
  EXPECT_EQ(service_->upload("Projects/Budget Review.pptx", "x.pptx", "x", token).error_code(), "CONFLICT");
  EXPECT_EQ(service_->upload("", "Projects", "x", token).error_code(), "CONFLICT");
  EXPECT_EQ(service_->post_json("/storage/mkdir", {{"path", "../x"}}, token).error_code(), "VALIDATION_ERROR");

  const auto found = service_->get("/storage/search?q=BUDGET", token).json();
  std::set<std::string> paths;
  for (const auto& item : found["items"]) paths.insert(item["path"]);
  // The search ignores case and looks in subfolders too.
  EXPECT_EQ(paths, (std::set<std::string>{"Projects/Budget Review.pptx", "Projects/2025/budget-notes.png"}));
  // An empty query finds nothing rather than everything.
  EXPECT_EQ(service_->get("/storage/search?q=", token).json()["items"].size(), 0u);
}

TEST_F(ServiceStorage, ListingsPageByKeyFromFoldersIntoFilesAndSearchesStopAtAPage) {
  const std::string token = sign_in();
  auto name = [](const char* kind, int i) {
    char text[32];
    // Padding to three digits makes name order equal to creation order; without it, folder 10
    // would sort before folder 2 and the expected list would be wrong.
    std::snprintf(text, sizeof text, "%s %03d", kind, i);
    return std::string(text);
  };
  std::vector<std::string> expected;
  for (int i = 0; i < 203; ++i) {
    ASSERT_EQ(service_->post_json("/storage/mkdir", {{"path", "Big/" + name("folder", i)}}, token).status, 200);
    expected.push_back("Big/" + name("folder", i) + "/");
  }
  for (int i = 0; i < 203; ++i) {
    ASSERT_EQ(service_->upload("Big", name("file", i) + ".png", "x", token).status, 200);
    expected.push_back("Big/" + name("file", i) + ".png");
  }
  std::vector<std::string> seen;
  std::string page_token;
  int pages = 0;
  do {
    // A folder made before the key after the first page shifts nothing: no name comes twice.
    if (pages == 1) {
      // The new name sorts between folder 000 and folder 001, in the part already read. Paging by
      // position would push folder 199 to index 200 and list it again. The new folder itself is
      // never seen, so expected leaves it out.
      ASSERT_EQ(service_->post_json("/storage/mkdir", {{"path", "Big/folder 000a"}}, token).status, 200);
    }
    const std::string query = "/storage/list?path=Big" + (page_token.empty() ? "" : "&pageToken=" + encode(page_token));
    const json page = service_->get(query, token).json();
    ASSERT_TRUE(page["items"].is_array()) << page.dump();
    for (const auto& item : page["items"]) seen.push_back(item["path"]);
    page_token = page["hasMore"] == true ? page["nextPageToken"].get<std::string>() : "";
    // The cap on pages ends the loop even if the service keeps handing out tokens.
    ++pages;
  } while (!page_token.empty() && pages < 10);
  // The 406 entries come as 200 folders, then the last 3 folders with 197 files, then the
  // remaining 6 files.
  EXPECT_EQ(pages, 3);
  EXPECT_EQ(seen, expected);
  for (const std::string bad : {"200", "x", "d"}) {
    EXPECT_EQ(service_->get("/storage/list?path=Big&pageToken=" + bad, token).error_code(), "VALIDATION_ERROR") << bad;
  }
  const json found = service_->get("/storage/search?q=FILE", token).json();
  // All 203 files match, but a search stops at 200.
  EXPECT_EQ(found["items"].size(), 200u);
  EXPECT_EQ(found["items"][0]["path"], "Big/file 000.png");
}

TEST_F(ServiceStorage, NamesAreKeptInNfcAndHiddenCharactersAreRefused) {
  const std::string token = sign_in();
  // Here the accented letter is a plain e followed by a combining accent; the composed form below
  // is the single character that has to be stored.
  const std::string decomposed_folder = "Re\xCC\x81sume\xCC\x81";
  const std::string folder = "R\xC3\xA9sum\xC3\xA9";
  const std::string decomposed_name = "Cafe\xCC\x81.pptx";
  const std::string name = "Caf\xC3\xA9.pptx";
  const Reply stored = service_->upload(decomposed_folder, decomposed_name, "bytes", token);
  ASSERT_EQ(stored.status, 200) << stored.body;
  EXPECT_EQ(stored.json()["path"], folder + "/" + name);
  // Making the folder again under its decomposed name succeeds and meets the existing one, so the
  // root still lists a single entry.
  ASSERT_EQ(service_->post_json("/storage/mkdir", {{"path", decomposed_folder}}, token).status, 200);
  const json root = service_->get("/storage/list?path=", token).json();
  ASSERT_EQ(root["items"].size(), 1u) << root.dump();
  EXPECT_EQ(root["items"][0]["name"], folder);
  EXPECT_EQ(service_->get("/storage/list?path=" + encode(decomposed_folder), token).json()["items"][0]["name"], name);
  EXPECT_EQ(service_->get("/storage/download?path=" + encode(decomposed_folder + "/" + decomposed_name), token).body, "bytes");
  // The query is normalized as well, or its decomposed letter would not match the composed name.
  EXPECT_EQ(service_->get("/storage/search?q=" + encode("e\xCC\x81.pptx"), token).json()["items"].size(), 1u);

  const std::pair<const char*, std::string> hidden[] = {
      {"right-to-left override", "\xE2\x80\xAE"}, {"left-to-right isolate", "\xE2\x81\xA6"},
      {"right-to-left mark", "\xE2\x80\x8F"},     {"Arabic letter mark", "\xD8\x9C"},
      {"zero-width space", "\xE2\x80\x8B"},       {"zero-width joiner", "\xE2\x80\x8D"},
      {"word joiner", "\xE2\x81\xA0"},            {"byte order mark", "\xEF\xBB\xBF"},
      {"soft hyphen", "\xC2\xAD"},                {"Hangul filler", "\xE3\x85\xA4"},
      {"line separator", "\xE2\x80\xA8"},         {"tab", "\t"},
  };
  for (const auto& [what, c] : hidden) {
    // The character is tried inside a file name, inside a folder name, at the end of a new folder
    // and in a path to read.
    EXPECT_EQ(service_->upload("Inbox", "invoice" + c + "fdp.exe", "x", token).error_code(), "VALIDATION_ERROR") << what;
    EXPECT_EQ(service_->upload("In" + c + "box", "invoice.pdf", "x", token).error_code(), "VALIDATION_ERROR") << what;
    EXPECT_EQ(service_->post_json("/storage/mkdir", {{"path", "Folder" + c}}, token).error_code(), "VALIDATION_ERROR") << what;
    EXPECT_EQ(service_->get("/storage/download?path=" + encode("a" + c + ".pdf"), token).error_code(), "VALIDATION_ERROR") << what;
  }
  // Just the accented folder from above is there: no refused request created Inbox or any other
  // folder.
  EXPECT_EQ(service_->get("/storage/list?path=", token).json()["items"].size(), 1u);
}

TEST_F(ServiceStorage, WebDecksListAndOpen) {
  // The control route names a deck's owner by email, so this account is made by hand.
  const std::string email = "decks@example.org";
  service_->add_user(email, "pw");
  const std::string token = service_->login(email, "pw")["accessToken"];
  const nlohmann::json content = {{"version", "2.0"}, {"slides", nlohmann::json::array({{{"id", "s_1"}}, {{"id", "s_2"}}})}};
  const std::string done = service_->control("POST", "web-decks", {{"email", email}, {"title", "Done"}, {"content", content}}).json()["id"];
  service_->control("POST", "web-decks", {{"email", email}, {"title", "Broken"}, {"status", "failed"}});

  const auto mine = service_->get("/slides/my?page=1&limit=48&status=all", token).json();
  ASSERT_EQ(mine["items"].size(), 2u);
  for (const auto& item : mine["items"]) {
    for (const char* key : {"id", "title", "slideCount", "status"}) EXPECT_TRUE(item.contains(key)) << key;
  }
  EXPECT_EQ(service_->get("/slides/my?status=completed", token).json()["items"].size(), 1u);

  const Reply opened = service_->get("/slides/" + done, token);
  ASSERT_EQ(opened.status, 200);
  EXPECT_EQ(opened.json()["title"], "Done");
  EXPECT_EQ(opened.json()["status"], "completed");
  // The count was never sent; it follows from the two slides in the content.
  EXPECT_EQ(opened.json()["slideCount"], 2);
  EXPECT_EQ(opened.json()["content"], content);

  EXPECT_EQ(service_->get("/slides/" + done, sign_in()).status, 404);
  EXPECT_EQ(service_->get("/slides/unknown-id", token).error_code(), "NOT_FOUND");
  EXPECT_EQ(service_->get("/slides/my").status, 401);
}

mode_t folder_mode(const std::filesystem::path& folder) {
  struct stat info {};
  // The mask keeps the setuid, setgid and sticky bits along with the permissions. A folder that
  // cannot be read gives 0, which matches none of the modes the tests expect.
  return ::stat(folder.c_str(), &info) == 0 ? info.st_mode & 07777 : 0;
}

struct Outcome {
  // The raw value from std::system, to be decoded with WIFEXITED and WEXITSTATUS before it is
  // compared.
  int status;
  std::string said;  // its standard output and error
};

// Runs the service on `data` until it exits (or ten seconds), its output kept in `output` meanwhile.
Outcome run_service_once(const std::string& data, const std::string& output) {
  // timeout exits with 124 when it has to stop the command, so an exit status of 1 is the
  // service's own refusal. Port 0 lets the system choose a free port. The paths go to the shell
  // unquoted and must not contain spaces.
  const std::string command = std::string("timeout 10 ") + TESSARON_SERVICE_TEST_EXE + " --port 0 --scrypt-n 16 --data " +
                              data + " >" + output + " 2>&1";
  Outcome outcome;
  outcome.status = std::system(command.c_str());
  std::ifstream in(output);
  outcome.said.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  std::error_code ec;
  std::filesystem::remove(output, ec);
  return outcome;
}

TEST(ServiceDataFolder, ANewFolderIsPrivateAndAnExistingOneKeepsItsMode) {
  // mkdtemp writes the chosen name over the X characters, so this has to be a writable array.
  char pattern[] = "/tmp/tessaron-data-mode-XXXXXX";
  ASSERT_NE(mkdtemp(pattern), nullptr);
  const std::filesystem::path base = pattern;
  const std::filesystem::path shared = base / "shared";
  const std::filesystem::path fresh = base / "new" / "data";
  std::filesystem::create_directory(shared);
  // Set explicitly because the umask would trim the mode at creation. The leading 2 is the setgid
  // bit, which must survive as well.
  ASSERT_EQ(::chmod(shared.c_str(), 02775), 0);
  {
    // The block ends the lifetime of both services before the folders are inspected and removed.
    Service on_shared({"--data", shared.string()});
    Service on_fresh({"--data", fresh.string()});
  }
  EXPECT_EQ(folder_mode(shared), 02775u);
  EXPECT_EQ(folder_mode(fresh), 0700u);
  // The missing parent was created by the service too, and is just as private.
  EXPECT_EQ(folder_mode(fresh.parent_path()), 0700u);
  EXPECT_EQ(folder_mode(fresh / "files"), 0700u);
  std::error_code ec;
  std::filesystem::remove_all(base, ec);
}

TEST(ServiceDataFolder, AFolderOthersMayWriteToIsRefusedWithTheReason) {
  char pattern[] = "/tmp/tessaron-data-open-XXXXXX";
  ASSERT_NE(mkdtemp(pattern), nullptr);
  const std::filesystem::path open = pattern;
  ASSERT_EQ(::chmod(open.c_str(), 0777), 0);
  // The output file goes beside the data folder, not inside it, so the service finds the folder as
  // the test left it.
  const auto [status, said] = run_service_once(open.string(), (open.parent_path() / (open.filename().string() + ".out")).string());
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 1) << said;
  EXPECT_NE(said.find("writable by other users"), std::string::npos) << said;
  // The service refuses the folder but does not tighten its mode.
  EXPECT_EQ(folder_mode(open), 0777u);
  std::error_code ec;
  std::filesystem::remove_all(open, ec);
}

TEST(ServiceDataFolder, ASecondServiceOnTheSameFolderRefusesToStartAndLeavesItsFilesAlone) {
  Service first;
  // Bytes of an upload whose record has not committed yet look like leftovers to a start-up sweep.
  const std::filesystem::path in_flight = std::filesystem::path(first.data()) / "files" / "someone" / "in-flight.bin";
  std::filesystem::create_directories(in_flight.parent_path());
  // The temporary stream is closed at the end of the statement, so the bytes are on disk before
  // the second service starts.
  std::ofstream(in_flight) << "being written";
  const auto [status, said] = run_service_once(first.data(), first.data() + ".second");
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 1) << said;
  EXPECT_NE(said.find("another service is using"), std::string::npos) << said;
  // The refusal has to come before any sweep for leftovers, or the second service would delete an
  // upload the first is still writing.
  EXPECT_TRUE(std::filesystem::exists(in_flight));
}

TEST(ServiceRestart, EverythingSurvivesARestart) {
  Service service;
  service.add_user("keep@example.org", "pw");
  const auto session = service.login("keep@example.org", "pw");
  ASSERT_EQ(service.upload("Kept", "deck.pptx", "kept bytes", session["accessToken"]).status, 200);
  service.control("POST", "web-decks", {{"email", "keep@example.org"}, {"title", "Kept deck"}});

  service.restart();

  // Renewing with the old refresh token shows that the session itself outlived the restart, not
  // just the account and its files.
  const Reply renewed = service.post_json("/auth/refresh", {{"refreshToken", session["refreshToken"]}});
  ASSERT_EQ(renewed.status, 200);
  const std::string token = renewed.json()["accessToken"];
  EXPECT_EQ(service.get("/storage/download?path=Kept%2Fdeck%2Epptx", token).body, "kept bytes");
  EXPECT_EQ(service.get("/slides/my", token).json()["items"][0]["title"], "Kept deck");
  EXPECT_EQ(service.login("keep@example.org", "pw")["user"]["email"], "keep@example.org");
}

// A connection that sends one request and reads nothing of the answer.
int send_and_stall(unsigned short port, const std::string& request) {
  const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  // Set before connecting, so that the small receive buffer already limits the window offered to
  // the service and most of a large answer stays on its side.
  const int small = 4096;
  ::setsockopt(fd, SOL_SOCKET, SO_RCVBUF, &small, sizeof small);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_port = htons(port);
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  if (::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) return -1;
  ::send(fd, request.data(), request.size(), MSG_NOSIGNAL);
  // The caller owns the open socket and has to close it; until then the answer stays stalled.
  return fd;
}

TEST(ServiceMemory, SlowReadersOfALargeDownloadAndItsThumbnailStayWithinTheBudget) {
  Service service;
  service.add_user("reader@example.org", "pw");
  const std::string token = service.login("reader@example.org", "pw")["accessToken"];
  // 29 MiB on disk whose thumbnail unpacks to 16 MiB.
  std::string filler(29 * 1024 * 1024, '\0');
  // Fills the part with varied bytes. It is stored, not deflated, so the package really takes 29
  // MiB on disk.
  for (std::size_t i = 0; i < filler.size(); ++i) filler[i] = static_cast<char>((i * 2654435761u) >> 13);
  const std::string package = make_zip({{"_rels/.rels", package_rels("docProps/thumbnail.png")},
                                        {"docProps/thumbnail.png", std::string(16 * 1024 * 1024 - 64, 'p'), true},
                                        {"ppt/media/filler.bin", filler}});
  ASSERT_EQ(service.upload("Big", "deck.pptx", package, token).status, 200);
  // Clears the peak reached while the upload was handled, so that the difference measured below
  // belongs to the readers.
  reset_peak_memory(service.pid());
  const long before = peak_memory_kib(service.pid());

  std::vector<int> readers;
  for (const std::string route : {"download", "thumbnail"}) {
    // 32 readers on each of two routes make 64. If each held its whole body, that would be 32 * 29
    // + 32 * 16 = 1440 MiB.
    for (int i = 0; i < 32; ++i) {
      readers.push_back(send_and_stall(service.port(), "GET /storage/" + route + "?path=Big%2Fdeck.pptx HTTP/1.1\r\n"
                                                       "Host: x\r\nAuthorization: Bearer " + token + "\r\n\r\n"));
    }
  }
  // Every answer has started (each logs one line as it does), however little of it was taken.
  for (int wait = 0; wait < 600; ++wait) {
    const std::string log = service.log();
    std::size_t answered = 0;
    for (std::size_t at = 0; (at = log.find(" /storage/", at)) != std::string::npos; ++at) ++answered;
    // The extra one is the log line of the upload above, whose path also contains /storage/. With
    // 64 readers the wait ends at 65 lines, or after about 30 seconds.
    if (answered >= 1 + readers.size()) break;
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  // Read while the sockets are still open and the answers still held back.
  const long peak = peak_memory_kib(service.pid());
  for (int fd : readers) ::close(fd);
  // A starting figure of zero would mean that the memory could not be read, and the comparison
  // would prove nothing.
  ASSERT_GT(before, 0);
  // The budget for bodies of one address is 128 MiB; each worker reading the whole file would pass it many times.
  EXPECT_LT(peak - before, 256 * 1024) << "peak " << peak << " KiB, before " << before << " KiB";
}

}  // namespace

#endif
