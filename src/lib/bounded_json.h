// JSON that comes from outside the process (the network, another process, the page), read with a
// bound on how deeply arrays and objects nest. Later copies and writes of a value recurse once per
// level, so a deeper text is refused here instead of overflowing the stack there.
#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

#include <nlohmann/json.hpp>

namespace tessaron {

inline constexpr std::size_t kMaxJsonDepth = 256;

struct BoundedJson {
  std::optional<nlohmann::json> value;  // none when the text was refused
  bool too_deep = false;                // refused for its nesting (otherwise: not one JSON value)
};

// One JSON value with nothing but white space around it, nested at most max_depth levels.
BoundedJson parse_bounded_json(std::string_view text, std::size_t max_depth = kMaxJsonDepth);

}  // namespace tessaron
