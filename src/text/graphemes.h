// Extended grapheme clusters (user-perceived characters), with the Indic conjunct rule.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace tessaron {

// Byte offsets of every cluster boundary in UTF-8 text, 0 and size() included (just {0} for "").
std::vector<size_t> grapheme_boundaries(std::string_view text);

size_t count_graphemes(std::string_view text);

// The first n clusters of text (all of it when it has n or fewer).
std::string truncate_graphemes(std::string_view text, size_t n);

// The same, with each cluster cut to its first `most_code_points` code points: one letter may carry
// megabytes of combining marks and still count as one character.
std::string truncate_graphemes(std::string_view text, size_t n, size_t most_code_points);

}  // namespace tessaron
