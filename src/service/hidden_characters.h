// Characters that show nothing or change how the text around them shows, refused wherever a name
// must look like what it is: emails, and file and folder names.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include <unicode/umachine.h>

namespace tessaron::service {

// Controls, format characters (zero-width spaces and joiners, bidirectional marks, embeddings,
// overrides and isolates), other default-ignorable code points, lone surrogates, and line and
// paragraph separators.
bool is_hidden_or_control(UChar32 c);

// The UTF-8 text holds one of them (or is not UTF-8).
bool holds_hidden_or_control(std::string_view utf8);

// The text in Unicode NFC; none when it is not UTF-8.
std::optional<std::string> to_nfc(std::string_view utf8);

}  // namespace tessaron::service
