// Recognising the browser's return to the loopback listener from a request's first line. A provider
// error counts only with the sign-in's state, like a code.
#pragma once

#include <string>
#include <string_view>

namespace tessaron {

struct CallbackRequest {
  enum class Kind { NotCallback, Code, ProviderError };
  Kind kind = Kind::NotCallback;
  std::string value;  // the code or the provider's error text
};

// Byte-for-byte equality whose time does not depend on where the texts differ.
bool same_secret(std::string_view a, std::string_view b);

CallbackRequest classify_request_line(std::string_view line, std::string_view expected_state);

}  // namespace tessaron
