// Bytes read a window at a time, wherever they are kept: a request body in memory or in a file.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace tessaron::service {

class ByteSource {
 public:
  virtual ~ByteSource() = default;
  virtual std::uint64_t size() const = 0;
  // Up to `length` bytes from `offset`, fewer only past the end; none when they cannot be read.
  virtual std::optional<std::string> read(std::uint64_t offset, std::size_t length) const = 0;
};

class MemoryBytes final : public ByteSource {
 public:
  explicit MemoryBytes(std::string_view bytes) : bytes_(bytes) {}
  std::uint64_t size() const override { return bytes_.size(); }
  std::optional<std::string> read(std::uint64_t offset, std::size_t length) const override {
    if (offset >= bytes_.size()) return std::string();
    return std::string(bytes_.substr(static_cast<std::size_t>(offset), length));
  }

 private:
  std::string_view bytes_;
};

// `length` bytes of a source from `offset`.
struct ByteRange {
  const ByteSource* source = nullptr;
  std::uint64_t offset = 0;
  std::uint64_t length = 0;
};

}  // namespace tessaron::service
