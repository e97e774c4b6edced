// The stand-in pictures the page asks for: which addresses name one, what is drawn, and the cache.
#include <gtest/gtest.h>

#include <webp/decode.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/photo_drawing.h"
#include "platform/stand_in_pictures.h"
#include "test_support.h"

namespace tessaron::platform {
namespace {

namespace fs = std::filesystem;

struct Size {
  int width = 0, height = 0;
};

Size webp_size(const std::vector<std::uint8_t>& bytes) {
  Size size;
  if (!WebPGetInfo(bytes.data(), bytes.size(), &size.width, &size.height)) return {};
  return size;
}

TEST(StandInPictures, NamesOnlyPhotoIdsAndAvatarSpecs) {
  struct Case {
    std::string path;
    bool named;
    int width = 0;
  };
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
    if (!picture || !c.named) continue;
    EXPECT_EQ(picture->width, c.width) << c.path;
    const std::string file = picture->file_name();
    EXPECT_EQ(file.find_first_not_of("abcdefghijklmnopqrstuvwxyz0123456789.-"), std::string::npos) << file;
    EXPECT_NE(file.front(), '.') << file;
    EXPECT_EQ(fs::path(file).filename().string(), file);
  }
}

TEST(StandInPictures, DrawsAnyNamedPictureAsWebPOfItsSize) {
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
  EXPECT_NE(*a, *b);
}

TEST(StandInPictures, PhotosHaveRealTonesAndDifferById) {
  // Filters, scrims and duotone need a range of tones to work on.
  std::vector<double> means;
  for (int i = 0; i < 12; i++) {
    const auto photo = draw_stand_in_photo("gcs-photo-179314273795" + std::to_string(i) + "-4570815e1be9", 160, 90);
    ASSERT_EQ(photo.pixels.size(), 160u * 90u * 3u);
    double low = 255, high = 0, sum = 0;
    for (std::size_t p = 0; p < photo.pixels.size(); p += 3) {
      const double luma = 0.2126 * photo.pixels[p] + 0.7152 * photo.pixels[p + 1] + 0.0722 * photo.pixels[p + 2];
      low = std::min(low, luma);
      high = std::max(high, luma);
      sum += luma;
    }
    EXPECT_GT(high - low, 50) << i;
    means.push_back(sum / (160 * 90));
  }
  EXPECT_GT(*std::max_element(means.begin(), means.end()) - *std::min_element(means.begin(), means.end()), 30);
}

TEST(StandInPictures, KeepsDrawnPicturesInTheCacheFolder) {
  const testing::TempDir dir;
  const fs::path cache = dir.path() / "pictures";
  const auto picture = *stand_in_picture_for("/avatars/fox.c07.happy.webp");
  auto first = stand_in_picture_bytes(picture, cache);
  ASSERT_TRUE(first);
  const fs::path kept = cache / picture.file_name();
  ASSERT_TRUE(fs::is_regular_file(kept));
  EXPECT_EQ(fs::file_size(kept), first->size());
  // A second request reads the kept file instead of drawing again.
  { std::ofstream(kept, std::ios::binary | std::ios::trunc) << "kept"; }
  auto second = stand_in_picture_bytes(picture, cache);
  ASSERT_TRUE(second);
  EXPECT_EQ(std::string(second->begin(), second->end()), "kept");
  EXPECT_EQ(std::distance(fs::directory_iterator(cache), fs::directory_iterator()), 1) << "no temporary file is left";
}

TEST(StandInPictures, DrawsWhenTheCacheCannotBeWritten) {
  const testing::TempDir dir;
  const fs::path blocked = dir.path() / "file";
  { std::ofstream(blocked) << "not a folder"; }
  const auto picture = *stand_in_picture_for("/templates/photos/photo-123456789-abcdef-480.webp");
  auto bytes = stand_in_picture_bytes(picture, blocked / "pictures");
  ASSERT_TRUE(bytes);
  EXPECT_EQ(webp_size(*bytes).width, 480);
}

}  // namespace
}  // namespace tessaron::platform
