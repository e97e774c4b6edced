#include "service/number_reading.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

#include <unicode/locid.h>
#include <unicode/rbnf.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>

#include "service/planner_text.h"

namespace tessaron::service::planner {

namespace {

constexpr int kHighest = 50;

// The languages whose spell-out rules are read, besides the request's own: the deck languages and
// the languages people most often write to the planner in. The last ones write in scripts of their own
// (Hebrew, Cyrillic, Persian), so none of their number words reads as a word of another language.
constexpr const char* kLanguages[] = {"en", "de", "fr", "es", "pt", "it", "nl", "id", "vi", "th", "hi", "ko", "ja", "zh",
                                      "zh_Hant", "ru", "pl", "uk", "cs", "sv", "da", "nb", "fi", "tr", "ar", "el", "ro", "hu",
                                      "mr", "bn", "ta", "te", "ms", "fil", "he", "bg", "sr", "be", "fa", "ur"};

using WordTable = std::map<std::u32string, int, std::less<>>;

// Every cardinal spell-out of 1 to 50 the locale has (Korean has native and Sino-Korean numbers,
// Spanish and German masculine and feminine forms).
WordTable words_of_locale(const std::string& locale_id) {
  WordTable table;
  const auto cardinal = [](const std::string& rule_set) {
    return (rule_set.find("cardinal") != std::string::npos || rule_set.find("numbering") != std::string::npos) &&
           rule_set.find("year") == std::string::npos && rule_set.find("verbose") == std::string::npos;
  };
  for (const auto& [word, n] : spelled_numbers(locale_id.c_str(), kHighest, cardinal)) {
    table.emplace(word, n);
    // Romanian is typed with the comma below ("șapte") as often as with the cedilla the rules use, and
    // Ukrainian with a plain apostrophe ("дев'ять").
    std::u32string typed = word;
    for (char32_t& c : typed) {
      if (c == U'ş') c = U'ș';
      if (c == U'ţ') c = U'ț';
      if (c == U'’' || c == U'ʼ') c = U'\'';
    }
    if (typed != word) table.emplace(typed, n);
    // Hungarian says two as "két" before a noun ("tizenkét dia"), the rules only "kettő".
    if (locale_id == "hu" && typed.ends_with(U"kettő")) table.emplace(typed.substr(0, typed.size() - 5) + U"két", n);
    // Arabic counts feminine nouns ("خمس شرائح") with the form of three to ten that drops the final tāʾ
    // marbūṭa, which the rules leave out.
    if (locale_id == "ar" && n >= 3 && n <= 10 && word.size() > 2 && word.back() == U'ة') table.emplace(word.substr(0, word.size() - 1), n);
    // From thirteen to nineteen the feminine swaps the tāʾ marbūṭa over to the ten ("ثلاث عشرة شريحة").
    static const std::u32string ten = U" عشر";
    if (locale_id == "ar" && n >= 13 && n <= 19 && word.ends_with(ten)) {
      const std::u32string unit = word.substr(0, word.size() - ten.size());
      if (unit.size() > 2 && unit.back() == U'ة') table.emplace(unit.substr(0, unit.size() - 1) + ten + U"ة", n);
    }
  }
  return table;
}

// Built once, before any request thread reads them.
const std::map<std::string, WordTable, std::less<>>& tables() {
  static const std::map<std::string, WordTable, std::less<>> all = [] {
    std::map<std::string, WordTable, std::less<>> out;
    for (const char* l : kLanguages) out.emplace(l, words_of_locale(l));
    return out;
  }();
  return all;
}

}  // namespace

std::vector<std::pair<std::u32string, int>> spelled_numbers(const char* locale_id, int highest,
                                                            const std::function<bool(const std::string& rule_set)>& wanted) {
  std::vector<std::pair<std::u32string, int>> out;
  UErrorCode status = U_ZERO_ERROR;
  const icu::Locale locale(locale_id);
  auto format = std::make_unique<icu::RuleBasedNumberFormat>(icu::URBNF_SPELLOUT, locale, status);
  if (U_FAILURE(status)) return out;
  for (int32_t r = 0; r < format->getNumberOfRuleSetNames(); ++r) {
    const icu::UnicodeString rule_set = format->getRuleSetName(r);
    std::string name;
    rule_set.toUTF8String(name);
    if (!wanted(name)) continue;
    for (int n = 1; n <= highest; ++n) {
      icu::UnicodeString text;
      status = U_ZERO_ERROR;
      icu::FieldPosition position;
      format->format(static_cast<int32_t>(n), rule_set, text, position, status);
      if (U_FAILURE(status)) continue;
      text.toLower(locale);
      std::string utf8;
      text.toUTF8String(utf8);
      // The rules mark where long words may break (soft hyphens, zero-width spaces): no one types them.
      std::u32string word;
      for (char32_t c : lower_u32(utf8)) {
        if (u_charType(static_cast<UChar32>(c)) != U_FORMAT_CHAR && c != 0x200B && c != 0xAD) word.push_back(c);
      }
      out.emplace_back(std::move(word), n);
    }
  }
  return out;
}

std::optional<int> number_word_value(std::u32string_view lower_word, std::string_view language) {
  const auto& all = tables();
  if (auto own = all.find(language); own != all.end()) {
    if (auto it = own->second.find(lower_word); it != own->second.end()) return it->second;
  }
  // The tables merged in the order they are asked in, the first language's value kept, so a word of any
  // language is one look-up.
  static const WordTable any = [] {
    WordTable out;
    for (const char* l : kLanguages) {
      for (const auto& [word, n] : tables().at(l)) out.emplace(word, n);
    }
    return out;
  }();
  if (auto it = any.find(lower_word); it != any.end()) return it->second;
  return std::nullopt;
}

bool number_word_of_other_languages_only(std::u32string_view lower_word, std::string_view language) {
  const auto& all = tables();
  const auto own = all.find(language);
  if (own == all.end() || own->second.count(lower_word)) return false;
  return number_word_value(lower_word).has_value();
}

}  // namespace tessaron::service::planner
