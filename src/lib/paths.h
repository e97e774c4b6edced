// Path text rules of the host ("/" separates components; "\" is an ordinary character).
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace tessaron {

// The last component, ignoring trailing separators and "." components; none for "/", "", or "..".
std::optional<std::string_view> last_component(std::string_view path);

// The path without its last component ("" when there is none).
std::string_view parent_part(std::string_view path);

// Lower-cased extension of the last component; ".pptx" alone has none, "a." has "".
std::optional<std::string> lower_extension(std::string_view path);

// folder + "/" + name, with no doubled separator.
std::string join_file_name(std::string_view folder, std::string_view name);

}  // namespace tessaron
