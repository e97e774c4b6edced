// Test and bench tool: writes the stand-in picture that a page address names to standard output, as
// the window serves it, so page servers without the window (the browser tests) answer the same
// addresses with the same pictures.
//
// usage: stand-in-picture </templates/photos/<id>-<1280|480>.webp | /avatars/<spec>.webp>
#include <cstdio>

#include "platform/stand_in_pictures.h"

int main(int argc, char** argv) {
  using namespace tessaron::platform;
  const auto picture = argc == 2 ? stand_in_picture_for(argv[1]) : std::nullopt;
  if (!picture) {
    std::fprintf(stderr, "usage: stand-in-picture </templates/photos/<photo id>-<1280|480>.webp | /avatars/<spec>.webp>\n");
    return 2;
  }
  auto bytes = draw_stand_in_picture(*picture);
  if (!bytes) {
    std::fprintf(stderr, "%s\n", bytes.error().message.c_str());
    return 1;
  }
  return std::fwrite(bytes->data(), 1, bytes->size(), stdout) == bytes->size() && std::fflush(stdout) == 0 ? 0 : 1;
}
