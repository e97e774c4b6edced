/*
 * Uses ICU to look for invisible characters and to compose text, converting to UTF-16 only once
 * the bytes have passed as UTF-8.
 */
#include "service/hidden_characters.h"

#include <unicode/normalizer2.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>

#include "text/utf8.h"

namespace tessaron::service {

namespace {

icu::UnicodeString unicode_of(std::string_view utf8) {
  return icu::UnicodeString::fromUTF8(icu::StringPiece(utf8.data(), static_cast<int32_t>(utf8.size())));
}

}  // namespace

bool is_hidden_or_control(UChar32 c) {
  switch (u_charType(c)) {
    case U_CONTROL_CHAR:
    case U_FORMAT_CHAR:
    case U_SURROGATE:
    case U_LINE_SEPARATOR:
    case U_PARAGRAPH_SEPARATOR:
      return true;
    default:
      // Catches invisible characters of other categories, such as U+FE0F, a nonspacing mark.
      return u_hasBinaryProperty(c, UCHAR_DEFAULT_IGNORABLE_CODE_POINT);
  }
}

bool holds_hidden_or_control(std::string_view utf8) {
  // Must come before the conversion, which turns malformed bytes into U+FFFD, a visible character
  // that would pass.
  if (!is_valid_utf8(utf8)) return true;
  const icu::UnicodeString text = unicode_of(utf8);
  for (int32_t i = 0; i < text.length(); i = text.moveIndex32(i, 1)) {
    if (is_hidden_or_control(text.char32At(i))) return true;
  }
  return false;
}

std::optional<std::string> to_nfc(std::string_view utf8) {
  if (!is_valid_utf8(utf8)) return std::nullopt;
  UErrorCode status = U_ZERO_ERROR;
  const icu::Normalizer2* nfc = icu::Normalizer2::getNFCInstance(status);
  if (U_FAILURE(status)) return std::nullopt;
  const icu::UnicodeString text = unicode_of(utf8);
  if (nfc->isNormalized(text, status) && U_SUCCESS(status)) return std::string(utf8);
  // ICU calls do nothing on a failed status, so a failed check must be cleared before composing:
  // "e" with U+0301 becomes U+00E9, three bytes to two.
  status = U_ZERO_ERROR;
  const icu::UnicodeString composed = nfc->normalize(text, status);
  if (U_FAILURE(status)) return std::nullopt;
  std::string out;
  composed.toUTF8String(out);
  return out;
}

}  // namespace tessaron::service
