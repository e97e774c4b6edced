// NFC normalisation of the texts in a JSON body, leaving password-like values byte for byte.
#pragma once

#include <string_view>

#include <nlohmann/json.hpp>

namespace tessaron {

// The key names a password or passcode (ASCII letters compared without case).
bool is_sensitive_key(std::string_view key);

bool is_nfc(std::string_view text);

// Every text outside the values of sensitive keys is NFC.
bool json_is_nfc(const nlohmann::json& value);

// Puts every such text into NFC in place; keys and sensitive values are never changed.
void normalize_json_strings(nlohmann::json& value);

}  // namespace tessaron
