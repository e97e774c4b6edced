// Stand-in pictures drawn from a name alone: template photos (a landscape-like scene) and generated
// avatars (a coloured character with a face). The same name gives the same pixels at any size.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace tessaron::platform {

// 8-bit RGB, rows top to bottom, no padding.
struct RgbPicture {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> pixels;
};

RgbPicture draw_stand_in_photo(std::string_view photo_id, int width, int height);

// `spec` is "shape.colour.expression" as the account's avatar choice names it.
RgbPicture draw_avatar(std::string_view shape, int color_index, std::string_view expression, int size);

}  // namespace tessaron::platform
