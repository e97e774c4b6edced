// JSON that comes from outside the process (the network, another process, the page), read with a
// bound on how deeply arrays and objects nest and, where asked, on how much the value built may take
// in memory. Later copies and writes of a value recurse once per level, so a deeper text is refused
// here instead of overflowing the stack there; and a few bytes of text such as "[]," build a value many
// times their size, so a text that would build more than its bound is refused while it is read.
#pragma once

#include <cstddef>
#include <functional>
#include <limits>
#include <optional>
#include <string_view>

#include <nlohmann/json.hpp>

namespace tessaron {

inline constexpr std::size_t kMaxJsonDepth = 256;

// Past its first `unmetered` bytes, a value being built takes what it builds from a memory budget
// shared with other work, `step` bytes at a time, so that reads running at once cannot together
// build more than that budget; the taker answers false when the budget has no room left. What was
// taken is the taker's to give back once the value is gone.
struct SharedMemory {
  std::function<bool(std::size_t bytes)> take;
  std::size_t unmetered = 256 * 1024;
  std::size_t step = 256 * 1024;
};

struct JsonBounds {
  std::size_t max_depth = kMaxJsonDepth;
  // The most the built value may take, in bytes as json_value_cost counts them.
  std::size_t max_built_bytes = std::numeric_limits<std::size_t>::max();
  SharedMemory shared{};  // no taker: nothing is taken
};

// What one value costs in memory once built, besides what its elements cost, as the allocator hands
// out blocks (each 8 bytes more than asked, in steps of 16, at least 32): an allowance for the value
// with its share of its container's spare room, the container's own block, an object member's node
// and key, a string's own block and the block of characters too long to sit inside it.
namespace json_value_cost {
inline constexpr std::size_t kValue = 32;
inline constexpr std::size_t kArray = 32;
inline constexpr std::size_t kObject = 64;
inline constexpr std::size_t kMember = 64;
inline constexpr std::size_t kString = 48;
inline constexpr std::size_t kInlineChars = 15;
// The block that holds `chars` characters and their terminator.
constexpr std::size_t chars_block(std::size_t chars) { return chars + 1 + 8 <= 32 ? 32 : (chars + 1 + 8 + 15) / 16 * 16; }
}  // namespace json_value_cost

// The bound for a body of `text_bytes`: `per_byte` bytes built for each byte of text (the usual
// records build five to eight), at least `floor`.
inline constexpr std::size_t kBuiltBytesPerTextByte = 10;
inline constexpr std::size_t kBuiltBytesFloor = 256 * 1024;
std::size_t built_bytes_budget(std::size_t text_bytes, std::size_t per_byte = kBuiltBytesPerTextByte,
                               std::size_t floor = kBuiltBytesFloor);

struct BoundedJson {
  std::optional<nlohmann::json> value;  // none when the text was refused
  bool too_deep = false;                // refused for its nesting
  bool too_large = false;               // refused for what it would build
  bool no_memory = false;               // stopped because the shared budget had no room: try later
  // No flag: not one JSON value.
};

// One JSON value with nothing but white space around it, nested at most max_depth levels.
BoundedJson parse_bounded_json(std::string_view text, std::size_t max_depth = kMaxJsonDepth);
BoundedJson parse_bounded_json(std::string_view text, const JsonBounds& bounds);

}  // namespace tessaron
