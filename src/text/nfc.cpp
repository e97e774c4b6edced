/*
 * Walks a JSON value recursively to check its strings for NFC or to rewrite them through ICU,
 * skipping whole subtrees under sensitive keys. Both walks use the same key test and is_nfc, so
 * normalize_json_strings changes a string only where is_nfc said no. If ICU's normalizer cannot be
 * had or reports an error, text counts as NFC and stays as it is.
 */
#include "text/nfc.h"

#include <algorithm>
#include <string>

#include <unicode/normalizer2.h>
#include <unicode/unistr.h>

namespace tessaron {

namespace {

const icu::Normalizer2* nfc() {
  UErrorCode status = U_ZERO_ERROR;
  const icu::Normalizer2* normalizer = icu::Normalizer2::getNFCInstance(status);
  return U_SUCCESS(status) ? normalizer : nullptr;
}

std::string to_nfc(std::string_view text) {
  const icu::Normalizer2* normalizer = nfc();
  if (normalizer == nullptr) return std::string(text);
  UErrorCode status = U_ZERO_ERROR;
  const auto source = icu::UnicodeString::fromUTF8(icu::StringPiece(text.data(), static_cast<int32_t>(text.size())));
  const icu::UnicodeString normal = normalizer->normalize(source, status);
  if (U_FAILURE(status)) return std::string(text);
  std::string out;
  normal.toUTF8String(out);
  return out;
}

}  // namespace

// Matches anywhere in the key, so "oldPassword" and "PASSCODE_2" both count. Only A to Z are
// folded, by hand, which keeps the result independent of the locale.
bool is_sensitive_key(std::string_view key) {
  std::string lower(key);
  std::transform(lower.begin(), lower.end(), lower.begin(),
                 [](char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; });
  return lower.find("password") != std::string::npos || lower.find("passcode") != std::string::npos;
}

bool is_nfc(std::string_view text) {
  // ASCII is always NFC; most bodies never reach ICU.
  if (std::all_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; })) return true;
  const icu::Normalizer2* normalizer = nfc();
  if (normalizer == nullptr) return true;
  UErrorCode status = U_ZERO_ERROR;
  const auto source = icu::UnicodeString::fromUTF8(icu::StringPiece(text.data(), static_cast<int32_t>(text.size())));
  const UNormalizationCheckResult quick = normalizer->quickCheck(source, status);
  if (U_FAILURE(status)) return true;
  // quickCheck can also answer maybe, which only the full test in isNormalized settles.
  if (quick == UNORM_YES) return true;
  if (quick == UNORM_NO) return false;
  return normalizer->isNormalized(source, status);
}

// Keys are not tested themselves, and a sensitive key shields everything beneath it, nested
// objects included. Numbers, booleans and null fall through to true.
bool json_is_nfc(const nlohmann::json& value) {
  if (value.is_string()) return is_nfc(value.get_ref<const std::string&>());
  if (value.is_array()) return std::all_of(value.begin(), value.end(), [](const auto& item) { return json_is_nfc(item); });
  if (value.is_object()) {
    for (const auto& [key, item] : value.items()) {
      if (!is_sensitive_key(key) && !json_is_nfc(item)) return false;
    }
  }
  return true;
}

void normalize_json_strings(nlohmann::json& value) {
  if (value.is_string()) {
    auto& text = value.get_ref<std::string&>();
    if (!is_nfc(text)) text = to_nfc(text);
  } else if (value.is_array()) {
    for (auto& item : value) normalize_json_strings(item);
  } else if (value.is_object()) {
    for (auto& [key, item] : value.items()) {
      if (!is_sensitive_key(key)) normalize_json_strings(item);
    }
  }
}

}  // namespace tessaron
