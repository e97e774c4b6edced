// Test and bench tool: writes the stand-in picture that a page address names to standard output, as
// the window serves it, so page servers without the window (the browser tests) answer the same
// addresses with the same pictures.
//
// usage: stand-in-picture </templates/photos/<id>-<1280|480>.webp | /avatars/<spec>.webp>
//        stand-in-picture --serve   (one address per input line; each answer is a line with the
//                                    byte count, 0 for an address that names no picture, then the bytes)
#include <cstdio>
#include <iostream>
#include <string>

#include "platform/stand_in_pictures.h"

namespace {

using namespace tessaron::platform;

std::vector<std::uint8_t> picture_at(const std::string& path) {
  const auto picture = stand_in_picture_for(path);
  if (!picture) return {};
  auto bytes = draw_stand_in_picture(*picture);
  return bytes ? std::move(*bytes) : std::vector<std::uint8_t>{};
}

int serve() {
  std::string path;
  while (std::getline(std::cin, path)) {
    const auto bytes = picture_at(path);
    std::fprintf(stdout, "%zu\n", bytes.size());
    if (std::fwrite(bytes.data(), 1, bytes.size(), stdout) != bytes.size() || std::fflush(stdout) != 0) return 1;
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 2 && std::string(argv[1]) == "--serve") return serve();
  const auto bytes = argc == 2 ? picture_at(argv[1]) : std::vector<std::uint8_t>{};
  if (bytes.empty()) {
    std::fprintf(stderr, "usage: stand-in-picture </templates/photos/<photo id>-<1280|480>.webp | /avatars/<spec>.webp> | --serve\n");
    return 2;
  }
  return std::fwrite(bytes.data(), 1, bytes.size(), stdout) == bytes.size() && std::fflush(stdout) == 0 ? 0 : 1;
}
