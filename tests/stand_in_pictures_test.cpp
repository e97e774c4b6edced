// The stand-in pictures the page asks for: which addresses name one, what is drawn, and the cache.
#include <gtest/gtest.h>

#include <webp/decode.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <future>
#include <string>
#include <vector>

#include "platform/photo_drawing.h"
#include "platform/request_workers.h"
#include "platform/stand_in_pictures.h"
#include "test_support.h"

namespace tessaron::platform {
namespace {

namespace fs = std::filesystem;

struct Size {
  // Zero by zero stands for bytes that are no WebP picture.
  int width = 0, height = 0;
};

Size webp_size(const std::vector<std::uint8_t>& bytes) {
  Size size;
  // Reads the header without decoding the pixels, so it confirms the dimensions but not that the
  // rest of the picture is whole.
  if (!WebPGetInfo(bytes.data(), bytes.size(), &size.width, &size.height)) return {};
  return size;
}

TEST(StandInPictures, NamesOnlyPhotoIdsAndAvatarSpecs) {
  struct Case {
    std::string path;
    bool named;
    // Stays 0 for addresses that must name nothing, where it is not compared.
    int width = 0;
  };
  // Several rows sit on either side of a limit: nine digits are accepted and eight refused, colour
  // c23 is accepted and c24 refused, and widths 480 and 1280 are accepted but not 640. The path
  // rows make sure that no extra folder, dot segment or trailing slash gets through.
  const std::vector<Case> cases = {
      {"/templates/photos/photo-1634647626758-ad751a260e9f-1280.webp", true, 1280},
      {"/templates/photos/photo-1634647626758-ad751a260e9f-480.webp", true, 480},
      {"/templates/photos/gcs-photo-1793142737953-4570815e1be9-480.webp", true, 480},
      {"/templates/photos/photo-123456789-abcdef-1280.webp", true, 1280},
      {"/avatars/fox.c07.happy.webp", true, 256},
      {"/avatars/watering-can.c23.left.webp", true, 256},
      {"/templates/photos/photo-1634647626758-AD751A260E9F-1280.webp", false},  // upper-case hex
      {"/templates/photos/photo-12345678-abcdef-1280.webp", false},             // 8 digits
      {"/templates/photos/photo-1634647626758-ad751a260e9f-640.webp", false},   // no such size
      {"/templates/photos/photo-1634647626758-ad751a260e9f-1280.jpg", false},
      {"/templates/photos/gcs-gcs-photo-1793142737953-4570815e1be9-480.webp", false},
      {"/templates/photos/../photos/photo-1634647626758-ad751a260e9f-1280.webp", false},
      {"/templates/photos/%2e%2e/photo-1634647626758-ad751a260e9f-1280.webp", false},
      {"/templates/photos/x/photo-1634647626758-ad751a260e9f-1280.webp", false},
      {"/templates/photos/photo-1634647626758-ad751a260e9f-1280.webp/", false},
      {"/templates/photos/", false},
      {"/avatars/fox.c24.happy.webp", false},  // no such colour
      {"/avatars/Fox.c07.happy.webp", false},
      {"/avatars/fox.c07.sad.webp", false},
      {"/avatars/fox.c07.webp", false},
      {"/avatars/.c07.happy.webp", false},
      {"/avatars/../avatars/fox.c07.happy.webp", false},
      {"/avatars/fox/c07.happy.webp", false},
      {"/index.html", false},
      {"", false},
  };
  for (const auto& c : cases) {
    const auto picture = stand_in_picture_for(c.path);
    EXPECT_EQ(picture.has_value(), c.named) << c.path;
    // A picture named by mistake has already been reported above, and its width has nothing to be
    // compared with.
    if (!picture || !c.named) continue;
    EXPECT_EQ(picture->width, c.width) << c.path;
    const std::string file = picture->file_name();
    // The name is joined to the cache folder later, so it must be a single plain component: no
    // slash, no leading dot that would hide it or climb out, and nothing beyond lower-case
    // letters, digits, dots and hyphens.
    EXPECT_EQ(file.find_first_not_of("abcdefghijklmnopqrstuvwxyz0123456789.-"), std::string::npos) << file;
    EXPECT_NE(file.front(), '.') << file;
    EXPECT_EQ(fs::path(file).filename().string(), file);
  }
}

TEST(StandInPictures, DrawsAnyNamedPictureAsWebPOfItsSize) {
  // The third id ends in 20 hexadecimal digits, 80 bits, more than a 64-bit integer holds. Drawing
  // must cope with ids of that length, not just with typical ones.
  for (const char* path : {"/templates/photos/photo-1634647626758-ad751a260e9f-1280.webp",
                           "/templates/photos/gcs-photo-1793142737953-4570815e1be9-480.webp",
                           "/templates/photos/gcs-photo-9999999999999999-ffffffffffffffffffff-1280.webp",
                           "/avatars/witch-hat.c00.right.webp"}) {
    const auto picture = stand_in_picture_for(path);
    ASSERT_TRUE(picture) << path;
    auto bytes = draw_stand_in_picture(*picture);
    ASSERT_TRUE(bytes) << path;
    const Size size = webp_size(*bytes);
    EXPECT_EQ(size.width, picture->width) << path;
    EXPECT_EQ(size.height, picture->height) << path;
    // The same address always gives the same picture.
    EXPECT_EQ(*bytes, draw_stand_in_picture(*picture).value()) << path;
  }
  auto a = draw_stand_in_picture(*stand_in_picture_for("/templates/photos/gcs-photo-1793142737953-4570815e1be9-480.webp"));
  auto b = draw_stand_in_picture(*stand_in_picture_for("/templates/photos/gcs-photo-1793142737953-4570815e1be8-480.webp"));
  // The two ids differ in their last hexadecimal digit alone, so the whole id has to influence the
  // drawing.
  EXPECT_NE(*a, *b);
}

TEST(StandInPictures, PhotosHaveRealTonesAndDifferById) {
  // Filters, scrims and duotone need a range of tones to work on.
  std::vector<double> means;
  for (int i = 0; i < 12; i++) {
    const auto photo = draw_stand_in_photo("gcs-photo-179314273795" + std::to_string(i) + "-4570815e1be9", 160, 90);
    // Three bytes a pixel with no padding at the end of rows, which the loop below relies on when
    // it steps by three.
    ASSERT_EQ(photo.pixels.size(), 160u * 90u * 3u);
    double low = 255, high = 0, sum = 0;
    for (std::size_t p = 0; p < photo.pixels.size(); p += 3) {
      // The Rec. 709 weights for red, green and blue. They add up to 1, so the result stays
      // between 0 and 255 like the channels.
      const double luma = 0.2126 * photo.pixels[p] + 0.7152 * photo.pixels[p + 1] + 0.0722 * photo.pixels[p + 2];
      low = std::min(low, luma);
      high = std::max(high, luma);
      sum += luma;
    }
    // Contrast within one photo; the check after the loop compares average brightness between
    // photos. A set of flat pictures would pass the second and fail this one.
    EXPECT_GT(high - low, 50) << i;
    means.push_back(sum / (160 * 90));
  }
  EXPECT_GT(*std::max_element(means.begin(), means.end()) - *std::min_element(means.begin(), means.end()), 30);
}

std::vector<std::uint8_t> file_bytes(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  // A file that cannot be opened gives an empty vector, which then fails the comparison with real
  // picture bytes.
  return std::vector<std::uint8_t>(std::istreambuf_iterator<char>(in), {});
}

void write_bytes(const fs::path& file, const std::vector<std::uint8_t>& bytes) {
  // Replaces the whole file, and the unnamed stream closes at the end of the statement, so the
  // cache reads complete contents on the next call.
  std::ofstream(file, std::ios::binary | std::ios::trunc).write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
}

StandInPicture avatar(int n) {
  // Pads to two digits, so 7 becomes c07. The number must be from 0 to 23: beyond that the address
  // names no picture and there would be nothing to dereference.
  return *stand_in_picture_for("/avatars/fox.c" + std::string(n < 10 ? "0" : "") + std::to_string(n) + ".happy.webp");
}

TEST(StandInPictures, KeepsDrawnPicturesInTheCacheFolder) {
  const testing::TempDir dir;
  StandInPictureCache cache(dir.path());
  EXPECT_EQ(cache.folder(), dir.path() / "kr.tessaron.slides" / "pictures" / "v1");
  const auto picture = avatar(7);
  auto first = cache.bytes(picture);
  ASSERT_TRUE(first);
  const fs::path kept = cache.folder() / picture.file_name();
  ASSERT_TRUE(fs::is_regular_file(kept));
  EXPECT_EQ(file_bytes(kept), *first);
  // A second request reads the kept file instead of drawing again (here: another whole picture).
  const auto other = draw_stand_in_picture(avatar(8)).value();
  // Avatar 8 is a valid picture of the same width, so it is accepted under avatar 7's file name.
  // Getting it back proves that the file was read, since a new drawing would give avatar 7.
  write_bytes(kept, other);
  EXPECT_EQ(cache.bytes(picture).value(), other);
  EXPECT_EQ(std::distance(fs::directory_iterator(cache.folder()), fs::directory_iterator()), 1) << "no temporary file is left";
}

TEST(StandInPictures, DrawsAgainWhatIsNoWholePictureOfItsSize) {
  const testing::TempDir dir;
  StandInPictureCache cache(dir.path());
  const auto picture = *stand_in_picture_for("/templates/photos/photo-123456789-abcdef-480.webp");
  const auto drawn = cache.bytes(picture).value();
  const fs::path kept = cache.folder() / picture.file_name();
  auto padded = drawn;
  padded.push_back(0);
  auto bad_chunk = drawn;
  // In a WebP file, bytes 12 to 15 name the first chunk and 16 to 19 hold its length, lowest byte
  // first. Flipping this bit changes that length by 64 while the file size and container length
  // stay right.
  bad_chunk[16] ^= 0x40;  // the first chunk's length no longer ends at the container's end
  // In order: no header at all, a file cut in half, one byte too many, a wrong inner length, and a
  // whole picture of the other size. The last shows that being valid is not enough; the dimensions
  // must match too.
  const std::vector<std::vector<std::uint8_t>> damaged = {
      std::vector<std::uint8_t>(5000, 0),
      std::vector<std::uint8_t>(drawn.begin(), drawn.begin() + std::ptrdiff_t(drawn.size() / 2)),
      padded,
      bad_chunk,
      draw_stand_in_picture(*stand_in_picture_for("/templates/photos/photo-123456789-abcdef-1280.webp")).value(),
  };
  for (std::size_t i = 0; i < damaged.size(); ++i) {
    write_bytes(kept, damaged[i]);
    // The comparison works because drawing the same picture again gives identical bytes.
    EXPECT_EQ(cache.bytes(picture).value(), drawn) << i;
    EXPECT_EQ(file_bytes(kept), drawn) << i << ": kept again whole";
  }
}

TEST(StandInPictures, TheCacheLetsThePicturesUsedLongestAgoGo) {
  const testing::TempDir dir;
  std::uint64_t total = 0;
  {
    StandInPictureCache filling(dir.path());
    // The summed sizes become the bound of the second cache, so the six pictures fit exactly and
    // any seventh goes over.
    for (int n = 0; n < 6; ++n) total += filling.bytes(avatar(n)).value().size();
  }
  // Kept an hour apart, the first one longest ago.
  StandInPictureCache cache(dir.path(), total);
  const auto now = fs::file_time_type::clock::now();
  // Avatar 0 is dated six hours back and avatar 5 one hour. Set times give a definite order, which
  // files written moments apart might not have.
  for (int n = 0; n < 6; ++n) fs::last_write_time(cache.folder() / avatar(n).file_name(), now - std::chrono::hours(6 - n));
  // A hit has to renew the file's time. Otherwise avatar 0 would still be the oldest and the first
  // to go.
  ASSERT_TRUE(cache.bytes(avatar(0)));  // used again now
  ASSERT_TRUE(cache.bytes(avatar(6)));  // one more than the bound holds
  std::uint64_t left = 0;
  for (const auto& entry : fs::directory_iterator(cache.folder())) left += entry.file_size();
  // Going over the bound trims to three quarters of it, not just below it. Were the pictures equal
  // in size, seven would have to shrink to at most 4.5, so avatars 1, 2 and 3 would go. Since
  // sizes vary, the checks below name just the two oldest.
  EXPECT_LE(left, total / 4 * 3);
  EXPECT_TRUE(fs::exists(cache.folder() / avatar(0).file_name()));
  EXPECT_TRUE(fs::exists(cache.folder() / avatar(6).file_name()));
  EXPECT_FALSE(fs::exists(cache.folder() / avatar(1).file_name()));
  EXPECT_FALSE(fs::exists(cache.folder() / avatar(2).file_name()));
}

TEST(StandInPictures, PicturesOfOtherDrawingVersionsGo) {
  const testing::TempDir dir;
  StandInPictureCache cache(dir.path());
  const fs::path older = cache.folder().parent_path() / "v0";
  fs::create_directories(older);
  write_bytes(older / avatar(1).file_name(), draw_stand_in_picture(avatar(1)).value());
  write_bytes(cache.folder().parent_path() / "stray.part", {1, 2, 3});
  // The cache was constructed before the leftovers existed, so it is this request that has to
  // clear them.
  ASSERT_TRUE(cache.bytes(avatar(2)));
  std::vector<fs::path> left;
  for (const auto& entry : fs::directory_iterator(cache.folder().parent_path())) left.push_back(entry.path());
  // Both the older version's folder and the loose file must be gone, leaving the current version's
  // folder as the sole entry.
  EXPECT_EQ(left, std::vector<fs::path>{cache.folder()});
  EXPECT_TRUE(fs::exists(cache.folder() / avatar(2).file_name()));
}

TEST(StandInPictures, CacheFoldersAreForThisUserOnly) {
  const testing::TempDir dir;
  // An application folder an earlier version made readable by all.
  fs::create_directories(dir.path() / "kr.tessaron.slides");
  // Readable by others at first, so the test covers tightening a folder that already exists as
  // well as creating new ones privately.
  fs::permissions(dir.path() / "kr.tessaron.slides", fs::perms(0755));
  StandInPictureCache cache(dir.path());
  ASSERT_TRUE(cache.bytes(avatar(3)));
  for (const fs::path& folder : {dir.path() / "kr.tessaron.slides", dir.path() / "kr.tessaron.slides" / "pictures", cache.folder()}) {
    // The mask drops special bits such as sticky, leaving the nine permission bits to compare with
    // 0700. The picture file is held to 0600 below.
    EXPECT_EQ(fs::status(folder).permissions() & fs::perms::all, fs::perms::owner_all) << folder;
  }
  EXPECT_EQ(fs::status(cache.folder() / avatar(3).file_name()).permissions() & fs::perms::all,
            fs::perms::owner_read | fs::perms::owner_write);
}

TEST(StandInPictures, DrawsWhenTheCacheCannotBeWritten) {
  const testing::TempDir dir;
  // A regular file where a folder is needed makes creating the cache fail even for root, which
  // removing write permission would not.
  const fs::path blocked = dir.path() / "file";
  { std::ofstream(blocked) << "not a folder"; }
  const auto picture = *stand_in_picture_for("/templates/photos/photo-123456789-abcdef-480.webp");
  StandInPictureCache cache(blocked);
  auto bytes = cache.bytes(picture);
  ASSERT_TRUE(bytes);
  EXPECT_EQ(webp_size(*bytes).width, 480);
}

TEST(StandInPictures, AssetReadsNeverWaitForDrawings) {
  // Every drawing thread busy, and more drawings queued behind them.
  std::promise<void> release;
  // A shared future can be copied into every task, and each copy keeps the shared state alive even
  // if its task ends after this test returns.
  std::shared_future<void> released = release.get_future().share();
  for (int i = 0; i < 16; ++i) picture_drawers().run([released] { released.wait(); });
  std::promise<void> read;
  asset_readers().run([&read] { read.set_value(); });
  // Without its own threads the read would wait for the release, which comes only after this wait.
  EXPECT_EQ(read.get_future().wait_for(std::chrono::seconds(30)), std::future_status::ready);
  // Lets the sixteen held tasks finish, so the drawing threads are free again for whatever runs
  // later in the process.
  release.set_value();
}

}  // namespace
}  // namespace tessaron::platform
