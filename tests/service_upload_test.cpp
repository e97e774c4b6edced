// Large uploads: written to disk as they arrive, found inside their form without being read whole,
// copied into place, and gone from disk whichever way the request ends.
#include <gtest/gtest.h>

#include <sys/socket.h>

#include <barrier>
#include <filesystem>
#include <fstream>
#include <functional>
#include <set>
#include <thread>

#include "service/body_file.h"
#include "service/multipart.h"
#include "service_test_support.h"

#ifdef TESSARON_SERVICE_TEST_EXE

namespace fs = std::filesystem;
using namespace std::chrono;
using tessaron::service_testing::RawClient;
using tessaron::service_testing::Reply;
using tessaron::service_testing::peak_memory_kib;
using tessaron::service_testing::reset_peak_memory;
using tessaron::service_testing::Service;
using tessaron::service_testing::SharedServiceTest;
using namespace tessaron::service;

namespace {

// 30 MiB, that is 30 * 1024 * 1024. The tests expect a file of exactly this size to be accepted
// and one byte more to be answered 413.
constexpr std::size_t kMaxUploadFileBytes = 31'457'280;
const std::string kBoundary = "----tessaron-test-boundary";

// Bytes that look like anything: every byte value, and near-misses of the form's delimiter.
std::string upload_bytes(std::size_t size, unsigned seed) {
  std::string out(size, '\0');
  // Unsigned arithmetic wraps, so any seed is usable, and the same seed gives the same bytes on
  // every run. That lets a test compare what it downloads with what it sent.
  std::uint32_t state = seed * 2654435761u + 1;
  for (char& c : out) {
    state = state * 1664525u + 1013904223u;
    // The top byte is taken because the low bits of a generator like this one repeat after very
    // short periods.
    c = static_cast<char>(state >> 24);
  }
  // The whole delimiter except its last character, which becomes a question mark. A search that
  // stops comparing early would end the part here.
  const std::string near_miss = "\r\n--" + kBoundary.substr(0, kBoundary.size() - 1) + "?";
  // The step is one more than 65,536, so successive copies shift by one byte against 64 KiB
  // blocks: the first starts at 1000, the second at 66,537, which is 1001 into its block. The
  // bound keeps the last copy inside the string, so the replacement never changes the requested
  // size.
  for (std::size_t at = 1000; at + near_miss.size() < size; at += 65'537) out.replace(at, near_miss.size(), near_miss);
  return out;
}

std::string form_body(const std::string& file_name, const std::string& bytes, const std::string& field = "file") {
  // The line break before the closing delimiter belongs to the delimiter, not to the file, so a
  // reader has to leave those two bytes out of the part. The file name goes in unescaped, which
  // lets a test send one such as ../out.pptx as it stands.
  return "--" + kBoundary + "\r\nContent-Disposition: form-data; name=\"" + field + "\"; filename=\"" + file_name +
         "\"\r\nContent-Type: application/octet-stream\r\n\r\n" + bytes + "\r\n--" + kBoundary + "--\r\n";
}

std::string upload_head(const std::string& token, const std::string& framing) {
  // The framing is one or more complete header lines, each with its own line break; the last line
  // break here is the blank line that ends the head. The caller sends the body separately or
  // appends it.
  return "POST /storage/upload?path=Big HTTP/1.1\r\nHost: x\r\nConnection: close\r\nAuthorization: Bearer " + token +
         "\r\nContent-Type: multipart/form-data; boundary=" + kBoundary + "\r\n" + framing + "\r\n";
}

// The length is whatever the caller claims for the whole form, so a test can promise more than it
// sends.
std::string length_framing(std::size_t length) { return "Content-Length: " + std::to_string(length) + "\r\n"; }

std::string chunk(const std::string& bytes) {
  char size[32];
  // The size line is hexadecimal: 1,000,000 bytes become f4240. An empty string would give size 0,
  // which ends a chunked body, so data chunks must not be empty.
  std::snprintf(size, sizeof size, "%zx\r\n", bytes.size());
  return size + bytes + "\r\n";
}

// Names in the folder, or none when it does not exist.
std::set<std::string> names_in(const fs::path& folder) {
  std::set<std::string> names;
  std::error_code ec;
  // With an error code, a folder that cannot be opened gives the end iterator and the loop does
  // not run. Subfolders are listed too, as paths relative to the folder.
  for (const auto& entry : fs::recursive_directory_iterator(folder, ec)) names.insert(fs::relative(entry.path(), folder).string());
  return names;
}

// Waits (boundedly) until the folder's names are as wanted; what they are then.
std::set<std::string> names_once(const fs::path& folder, const std::function<bool(const std::set<std::string>&)>& wanted) {
  auto names = names_in(folder);
  // A hundred waits of 50 ms, about five seconds. When they run out, the last names read are
  // returned with no sign of the timeout, so callers check the result again.
  for (int i = 0; i < 100 && !wanted(names); ++i) {
    std::this_thread::sleep_for(milliseconds(50));
    names = names_in(folder);
  }
  return names;
}

int status_of(const std::string& answer) {
  // The prefix takes nine characters and the code the next three, hence at least twelve. An empty
  // or cut-off answer gives 0, which no expected status matches by accident.
  return answer.rfind("HTTP/1.1 ", 0) == 0 && answer.size() >= 12 ? std::stoi(answer.substr(9, 3)) : 0;
}

// ---- finding the part ------------------------------------------------------------------------------

class TempFolder {
 public:
  TempFolder() {
    // A writable array, not a pointer to a literal, because mkdtemp replaces the X characters in
    // place with the name it chose.
    char pattern[] = "/tmp/tessaron-upload-test-XXXXXX";
    if (!mkdtemp(pattern)) throw std::runtime_error("mkdtemp");
    path_ = pattern;
  }
  ~TempFolder() {
    // The error code keeps a failed removal from throwing out of the destructor, which would end
    // the test program.
    std::error_code ec;
    fs::remove_all(path_, ec);
  }
  const fs::path& path() const { return path_; }

 private:
  fs::path path_;
};

TEST(ServiceMultipart, ThePartIsFoundWhereverItsEdgesFallInMemoryOrInAFile) {
  TempFolder folder;
  // Part lengths and preambles around the window a delimiter is looked for in, so the delimiter and
  // the head's end straddle its edges at every offset.
  for (std::size_t preamble : {std::size_t{0}, std::size_t{7}, std::size_t{65'500}}) {
    // 161 lengths for each of three preambles. The delimiter is 30 bytes, so 80 either side moves
    // it completely across the edge, and the 65,500-byte preamble puts the part's own head across
    // byte 65,536.
    for (std::size_t length = 65'536 - 80; length <= 65'536 + 80; ++length) {
      const std::string bytes = upload_bytes(length, static_cast<unsigned>(length));
      const std::string body = std::string(preamble, 'p') + form_body("deck.pptx", bytes);
      const MemoryBytes in_memory(body);
      auto in_file = BodyFile::create(folder.path());
      ASSERT_TRUE(in_file && in_file->append(body.data(), body.size()));
      // The search sees nothing but the ByteSource interface, so both holders of the same body
      // must yield the same name, offset and length.
      for (const ByteSource* source : {static_cast<const ByteSource*>(&in_memory), static_cast<const ByteSource*>(in_file.get())}) {
        const auto part = multipart_file("multipart/form-data; boundary=" + kBoundary, *source, "file");
        ASSERT_TRUE(part) << preamble << " " << length;
        EXPECT_EQ(part->file_name, "deck.pptx");
        ASSERT_EQ(part->length, length) << preamble;
        EXPECT_EQ(source->read(part->offset, part->length), bytes) << preamble << " " << length;
      }
    }
  }
  EXPECT_TRUE(names_in(folder.path()).empty()) << "a body file outlived its holder";
}

TEST(ServiceMultipart, FormsThatAreNotWellFormedHaveNoPart) {
  const std::string type = "multipart/form-data; boundary=" + kBoundary;
  // Ends after the header line, without the blank line that closes a part head. Cases add that
  // themselves, or put filler past kMaxPartHeadBytes before it to make a head that is too long.
  const std::string part_head = "--" + kBoundary + "\r\nContent-Disposition: form-data; name=\"file\"; filename=\"a.pptx\"\r\n";
  struct Case {
    const char* what;
    std::string content_type;
    std::string body;
    bool found;
  };
  const Case cases[] = {
      {"a whole form", type, form_body("a.pptx", "bytes"), true},
      {"another part first", type,
       "--" + kBoundary + "\r\nContent-Disposition: form-data; name=\"note\"\r\n\r\nhello\r\n" + form_body("a.pptx", "x"),
       true},
      {"no closing delimiter", type, part_head + "\r\nbytes", false},
      {"only a closing delimiter", type, "--" + kBoundary + "--\r\n", false},
      {"no file name", type,
       "--" + kBoundary + "\r\nContent-Disposition: form-data; name=\"file\"\r\n\r\nx\r\n--" + kBoundary + "--", false},
      {"another field", type, form_body("a.pptx", "x", "other"), false},
      {"a part head that never ends", type, part_head + std::string(kMaxPartHeadBytes + 10, 'h') + "\r\n\r\nx\r\n--" + kBoundary + "--", false},
      {"not a form", "application/json", form_body("a.pptx", "x"), false},
      {"no boundary", "multipart/form-data", form_body("a.pptx", "x"), false},
  };
  for (const Case& c : cases) {
    const MemoryBytes body(c.body);
    EXPECT_EQ(multipart_file(c.content_type, body, "file").has_value(), c.found) << c.what;
  }
}

// ---- through the service ---------------------------------------------------------------------------

class ServiceUpload : public SharedServiceTest<ServiceUpload> {
 protected:
  // A body lies here while its request is in flight, and finished files lie under the stored
  // folder. Tests watch the two separately to tell a leftover body from a wrongly kept file.
  static fs::path incoming() { return fs::path(service_->data()) / "incoming"; }
  static fs::path stored() { return fs::path(service_->data()) / "files"; }
};

TEST_F(ServiceUpload, ALargeUploadArrivesWholeWhetherItsLengthIsToldOrItComesInChunks) {
  const std::string token = sign_in();
  const std::string bytes = upload_bytes(kMaxUploadFileBytes, 7);
  const std::string body = form_body("told.pptx", bytes);
  ASSERT_EQ(service_->upload("Big", "told.pptx", bytes, token).status, 200);

  RawClient chunked(*service_);
  std::string sent = upload_head(token, "Transfer-Encoding: chunked\r\n");
  const std::string chunked_body = form_body("chunked.pptx", bytes);
  // The form is cut every 1,000,000 bytes regardless of its structure, which gives 32 chunks, the
  // last one shorter.
  for (std::size_t at = 0; at < chunked_body.size(); at += 1'000'000) sent += chunk(chunked_body.substr(at, 1'000'000));
  sent += "0\r\n\r\n";
  ASSERT_TRUE(chunked.send(sent, seconds(60)));
  const std::string answer = chunked.read(seconds(60));
  ASSERT_EQ(status_of(answer), 200) << answer.substr(0, 300);

  for (const std::string name : {"told.pptx", "chunked.pptx"}) {
    // Reading twice shows that the first download leaves the stored file intact.
    for (int read = 0; read < 2; ++read) {
      const Reply download = service_->get("/storage/download?path=Big%2F" + name.substr(0, name.find('.')) + "%2Epptx", token);
      ASSERT_EQ(download.status, 200) << name;
      EXPECT_EQ(download.body.size(), bytes.size()) << name;
      // Compared inside EXPECT_TRUE so that a mismatch does not print two 30 MiB strings. The size
      // check before it still tells a short download from a wrong one.
      EXPECT_TRUE(download.body == bytes) << name << " read " << read;
    }
  }
  const auto info = service_->get("/storage/info", token).json();
  // The account is charged for the file bytes alone, 62,914,560 for the two; the form's heads and
  // delimiters do not count.
  EXPECT_EQ(info["usedBytes"], 2 * kMaxUploadFileBytes);
  // Waits because the answer may reach the client slightly before the body file is gone.
  EXPECT_TRUE(names_once(incoming(), [](const auto& names) { return names.empty(); }).empty());
}

TEST_F(ServiceUpload, AFailedUploadLeavesNoFileBehindAndTheAccountAsItWas) {
  const std::string big(2 * 1024 * 1024, 'b');
  struct Case {
    const char* what;
    // 1 << 30 is 1 GiB, ample room, so those cases fail for their own reason. The last case gets 1
    // MiB, which holds the 4-byte file stored first but not the 2 MiB one.
    long long quota;
    int status;
    // Sends the upload and gives the status it got (0: none, the client went away).
    std::function<int(const std::string& token)> send;
  };
  const Case cases[] = {
      {"the client goes away mid-body", 1 << 30, 0,
       [&](const std::string& token) {
         RawClient client(*service_);
         // Promises 8 MiB and sends little more than 2, so the service is still waiting for the
         // rest when the client leaves.
         client.send(upload_head(token, length_framing(4 * big.size())) + big);
         // Written as it arrives: the file is there until the client leaves.
         EXPECT_EQ(names_once(incoming(), [](const auto& names) { return !names.empty(); }).size(), 1u);
         return 0;
       }},
      {"the body stops arriving", 1 << 30, 408,
       [&](const std::string& token) {
         RawClient client(*service_);
         client.send(upload_head(token, length_framing(4 * big.size())) + big);
         // The connection stays open and silent, so it is the service that has to give up, within
         // these 40 seconds.
         return client.status(seconds(40));
       }},
      {"a chunk past the route's limit", 1 << 30, 413,
       [&](const std::string& token) {
         RawClient client(*service_);
         // Hexadecimal 2000000 is 33,554,432 bytes, announced but never sent. The 413 therefore
         // has to come from the size line, not from counting data.
         client.send(upload_head(token, "Transfer-Encoding: chunked\r\n") + chunk(big) + "2000000\r\n");
         return client.status(seconds(20));
       }},
      {"a file past 30 MiB", 1 << 30, 413,
       [&](const std::string& token) {
         return static_cast<int>(service_->upload("Big", "large.pptx", std::string(kMaxUploadFileBytes + 1, 'l'), token).status);
       }},
      {"a name the service refuses", 1 << 30, 400,
       [&](const std::string& token) { return static_cast<int>(service_->upload("Big", "../out.pptx", big, token).status); }},
      {"a form without the file part", 1 << 30, 400,
       [&](const std::string& token) {
         return static_cast<int>(service_->call({"POST", "/storage/upload?path=Big", form_body("a.pptx", big, "other"),
                                                 {"Content-Type: multipart/form-data; boundary=" + kBoundary}, token})
                                     .status);
       }},
      {"the account's quota is spent", static_cast<long long>(big.size() / 2), 413,
       [&](const std::string& token) { return static_cast<int>(service_->upload("Big", "over.pptx", big, token).status); }},
  };
  for (const Case& c : cases) {
    const std::string token = sign_in(c.quota);
    // A stored file gives the account some usage and content, so the comparisons below would
    // notice a failed upload that changed or removed it.
    ASSERT_EQ(service_->upload("Big", "kept.pptx", "kept", token).status, 200) << c.what;
    const auto usage_before = service_->get("/storage/info", token).json();
    const auto stored_before = names_in(stored());
    EXPECT_EQ(c.send(token), c.status) << c.what;
    // Waiting for the body file to go comes first, so the stored files and usage are compared
    // after the request has been cleaned up.
    EXPECT_TRUE(names_once(incoming(), [](const auto& names) { return names.empty(); }).empty()) << c.what;
    EXPECT_EQ(names_in(stored()), stored_before) << c.what;
    EXPECT_EQ(service_->get("/storage/info", token).json(), usage_before) << c.what;
    EXPECT_EQ(service_->get("/storage/download?path=Big%2Fkept%2Epptx", token).body, "kept") << c.what;
  }
}

TEST(ServiceUploadRestart, BodiesLeftByAKilledServiceAreRemovedAtStart) {
  Service service;
  service.stop();
  const fs::path incoming = fs::path(service.data()) / "incoming";
  const fs::path left = incoming / ".body-0123456789ab.tmp";
  // The unnamed stream closes at the end of the statement, so the bytes are on disk before the
  // restart.
  std::ofstream(left) << "half a body";
  // Without this check, a write that failed because the folder was missing would let the test pass
  // with nothing to remove.
  ASSERT_TRUE(fs::exists(left));
  service.start();
  EXPECT_FALSE(fs::exists(left));
  EXPECT_TRUE(fs::is_directory(incoming));
}

TEST(ServiceMemory, SeveralLargeUploadsInFlightKeepTheirBytesOnDiskNotInMemory) {
  Service service;
  constexpr int kAccounts = 4;
  // Four accounts with two uploads each make eight at once, below the limit for every account and
  // address.
  constexpr int kPerAccount = 2;  // an address and an account each hold at most four at once
  std::vector<std::string> tokens;
  for (int a = 0; a < kAccounts; ++a) {
    const std::string email = "many" + std::to_string(a) + "@example.org";
    service.add_user(email, "pw");
    tokens.push_back(service.login(email, "pw")["accessToken"]);
  }
  const std::string bytes = upload_bytes(kMaxUploadFileBytes, 3);
  const std::string body = form_body("deck.pptx", bytes);
  // Resetting after the sign-ins keeps their memory use out of the measured peak.
  reset_peak_memory(service.pid());
  const long before = peak_memory_kib(service.pid());

  constexpr int kUploads = kAccounts * kPerAccount;
  // The extra place in both barriers is the test's own thread. The first opens once every upload
  // has sent all but its last 1024 bytes; the second holds them there while the body files are
  // counted.
  std::barrier all_in_flight(kUploads + 1);
  std::barrier finish(kUploads + 1);
  std::vector<int> statuses(kUploads);
  std::vector<std::thread> uploads;
  for (int i = 0; i < kUploads; ++i) {
    uploads.emplace_back([&, i] {
      const int account = i / kPerAccount;
      RawClient client(service, "127.0.0." + std::to_string(10 + account));
      // Everything but the last bytes: the request stays in flight until the test lets it end.
      client.send(upload_head(tokens[account], length_framing(body.size())) + body.substr(0, body.size() - 1024), seconds(60));
      all_in_flight.arrive_and_wait();
      finish.arrive_and_wait();
      client.send(body.substr(body.size() - 1024));
      // The vector already has its full size and each thread writes its own element, so no lock is
      // needed.
      statuses[i] = status_of(client.read(seconds(60)));
    });
  }
  all_in_flight.arrive_and_wait();
  // An expectation that returned here would destroy threads still waiting at the second barrier
  // and end the program, so this one lets the test go on.
  EXPECT_EQ(names_in(fs::path(service.data()) / "incoming").size(), static_cast<std::size_t>(kUploads));
  finish.arrive_and_wait();
  for (auto& upload : uploads) upload.join();
  const long peak = peak_memory_kib(service.pid());
  for (int status : statuses) EXPECT_EQ(status, 200);
  // A reading of zero would make the difference below meaningless.
  ASSERT_GT(before, 0);
  // Held in memory, the bodies alone would take 240 MiB.
  EXPECT_LT(peak - before, 64 * 1024) << "peak " << peak << " KiB, before " << before << " KiB";
  // Both uploads of the account write the same name with the same bytes, so the result does not
  // depend on which finished last.
  const Reply download = service.get("/storage/download?path=Big%2Fdeck%2Epptx", tokens[0]);
  EXPECT_TRUE(download.body == bytes);
}

}  // namespace

#endif
