// A request body written to a file as it arrives, so a large upload never sits in memory. The files
// live in a folder of their own beside the stored files (one volume, so storing one is a local copy),
// and each is removed when it is discarded or its last holder lets it go.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "service/byte_source.h"

namespace tessaron::service {

class BodyFile final : public ByteSource {
 public:
  // A new empty file in `folder`, or none when it cannot be made.
  static std::shared_ptr<BodyFile> create(const std::filesystem::path& folder);
  ~BodyFile() override;
  BodyFile(const BodyFile&) = delete;
  BodyFile& operator=(const BodyFile&) = delete;

  // Adds the bytes at the end; false once a write failed or the file was discarded.
  bool append(const char* data, std::size_t size);
  // Removes the file at once; later appends fail.
  void discard();
  bool failed() const { return failed_; }

  std::uint64_t size() const override { return size_; }
  std::optional<std::string> read(std::uint64_t offset, std::size_t length) const override;

 private:
  BodyFile(int fd, std::filesystem::path path) : fd_(fd), path_(std::move(path)) {}

  int fd_ = -1;
  std::filesystem::path path_;
  std::uint64_t size_ = 0;
  bool failed_ = false;
};

// Removes the body files a previous run left in `folder` (killed while a body arrived).
void remove_left_over_bodies(const std::filesystem::path& folder);

}  // namespace tessaron::service
