#include "service/chinese_script.h"

#include <memory>
#include <mutex>

#include <unicode/translit.h>
#include <unicode/unistr.h>

namespace tessaron::service::planner {

namespace {

// Transliterators are not safe to share between threads while they run: one lock each.
struct Converter {
  std::unique_ptr<icu::Transliterator> transliterator;
  std::mutex lock;

  explicit Converter(const char16_t* id) {
    UErrorCode status = U_ZERO_ERROR;
    transliterator.reset(icu::Transliterator::createInstance(icu::UnicodeString(id), UTRANS_FORWARD, status));
    if (U_FAILURE(status)) transliterator.reset();
  }

  icu::UnicodeString convert(icu::UnicodeString text) {
    if (!transliterator) return text;
    std::lock_guard<std::mutex> hold(lock);
    transliterator->transliterate(text);
    return text;
  }
};

Converter& to_hant() {
  static Converter converter(u"Hans-Hant");
  return converter;
}

Converter& to_hans() {
  static Converter converter(u"Hant-Hans");
  return converter;
}

}  // namespace

bool written_in_traditional(std::string_view utf8) {
  const icu::UnicodeString text = icu::UnicodeString::fromUTF8(icu::StringPiece(utf8.data(), static_cast<int32_t>(utf8.size())));
  // Characters the same in both scripts tell nothing; a text is Traditional when turning it into
  // Simplified changes more than turning it into Traditional does.
  const icu::UnicodeString hans = to_hans().convert(text);
  const icu::UnicodeString hant = to_hant().convert(text);
  int changed_to_hans = 0;
  int changed_to_hant = 0;
  for (int32_t i = 0; i < text.length(); ++i) {
    if (i < hans.length() && hans[i] != text[i]) ++changed_to_hans;
    if (i < hant.length() && hant[i] != text[i]) ++changed_to_hant;
  }
  return changed_to_hans > changed_to_hant;
}

std::string to_traditional(std::string_view utf8) {
  const icu::UnicodeString text = icu::UnicodeString::fromUTF8(icu::StringPiece(utf8.data(), static_cast<int32_t>(utf8.size())));
  std::string out;
  to_hant().convert(text).toUTF8String(out);
  return out;
}

char32_t simplified_char(char32_t c) {
  if (c < 0x3400) return c;
  const icu::UnicodeString converted = to_hans().convert(icu::UnicodeString(static_cast<UChar32>(c)));
  return converted.countChar32() == 1 ? static_cast<char32_t>(converted.char32At(0)) : c;
}

}  // namespace tessaron::service::planner
