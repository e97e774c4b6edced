// Small settings files read and written whole. Their descriptors are close-on-exec, as every one of
// the editor's is: a program it starts inherits none.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace tessaron {

// The whole file; none when it cannot be opened or read.
std::optional<std::string> read_small_file(const std::filesystem::path& file);

// Creates or truncates the file (mode 0644 when new) and writes the text, or appends it; false on
// any failure.
bool write_small_file(const std::filesystem::path& file, std::string_view text, bool append = false);

}  // namespace tessaron
