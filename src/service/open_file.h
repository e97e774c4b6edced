// A file opened for reading, closed with its owner. Bytes read through it stay readable when the
// name is removed meanwhile (an upload replacing the file).
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>

namespace tessaron::service {

class OpenFile {
 public:
  OpenFile() = default;
  OpenFile(int fd, std::uint64_t size) : fd_(fd), size_(size) {}
  OpenFile(OpenFile&& other) noexcept : fd_(std::exchange(other.fd_, -1)), size_(other.size_) {}
  OpenFile& operator=(OpenFile&& other) noexcept;
  OpenFile(const OpenFile&) = delete;
  OpenFile& operator=(const OpenFile&) = delete;
  ~OpenFile();

  // The file read-only, or none.
  static std::optional<OpenFile> open(const std::string& path);

  bool is_open() const { return fd_ >= 0; }
  int fd() const { return fd_; }
  std::uint64_t size() const { return size_; }
  // Gives the descriptor to the caller, who closes it.
  int release() { return std::exchange(fd_, -1); }
  // `length` bytes from `offset`, or none when the file holds fewer.
  std::optional<std::string> read_at(std::uint64_t offset, std::size_t length) const;

 private:
  int fd_ = -1;
  std::uint64_t size_ = 0;
};

// Exactly `length` bytes of `fd` from `offset`, or none when fewer can be read.
std::optional<std::string> read_exactly_at(int fd, std::uint64_t offset, std::size_t length);

}  // namespace tessaron::service
