#include "service/planner_text.h"

#include <algorithm>
#include <cwchar>
#include <memory>

#include <unicode/brkiter.h>
#include <unicode/normalizer2.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>
#include <unicode/uscript.h>

#include "service/chinese_script.h"

#include "text/graphemes.h"

namespace tessaron::service::planner {

std::u32string to_u32(std::string_view text) {
  std::u32string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size();) {
    const auto c = static_cast<unsigned char>(text[i]);
    const int extra = c < 0x80 ? 0 : c < 0xE0 ? 1 : c < 0xF0 ? 2 : 3;
    char32_t cp = extra == 0 ? c : extra == 1 ? (c & 0x1F) : extra == 2 ? (c & 0x0F) : (c & 0x07);
    for (int k = 1; k <= extra && i + k < text.size(); ++k) cp = (cp << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3F);
    out.push_back(cp);
    i += extra + 1;
  }
  return out;
}

std::string to_utf8(std::u32string_view text) {
  std::string out;
  out.reserve(text.size());
  for (char32_t c : text) {
    if (c == U'\u2236') c = U':';
    if (c < 0x80) {
      out.push_back(static_cast<char>(c));
    } else if (c < 0x800) {
      out.push_back(static_cast<char>(0xC0 | (c >> 6)));
      out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else if (c < 0x10000) {
      out.push_back(static_cast<char>(0xE0 | (c >> 12)));
      out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
      out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else {
      out.push_back(static_cast<char>(0xF0 | (c >> 18)));
      out.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
      out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
      out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    }
  }
  return out;
}

std::u32string lower_u32(std::string_view utf8) {
  std::u32string out = to_u32(utf8);
  for (char32_t& c : out) c = static_cast<char32_t>(u_tolower(static_cast<UChar32>(c)));
  return out;
}

Text Text::of(std::string_view utf8) { return of(to_u32(utf8)); }

// A colon between figures ("9:30", "1:1") is part of what it joins and never opens a list or a label: it is
// read as the ratio sign, and written back as typed.
constexpr char32_t figure_colon = U'\u2236';

Text Text::of(std::u32string typed) {
  Text text;
  const auto ascii_digit = [](char32_t c) { return c >= U'0' && c <= U'9'; };
  for (std::size_t k = 1; k + 1 < typed.size(); ++k) {
    if (typed[k] == U':' && ascii_digit(typed[k - 1]) && ascii_digit(typed[k + 1])) typed[k] = figure_colon;
  }
  text.lower = typed;
  for (char32_t& c : text.lower) {
    if (c < 0x80) {
      if (c >= U'A' && c <= U'Z') c += U'a' - U'A';
    } else {
      c = static_cast<char32_t>(u_tolower(static_cast<UChar32>(c)));
    }
  }
  // Curly apostrophes read as straight ones ("I’m"); Chinese Traditional characters as Simplified
  // ones (Japanese keeps its kanji).
  const bool kana = std::any_of(typed.begin(), typed.end(), [](char32_t c) { return c >= 0x3040 && c <= 0x30FF; });
  for (char32_t& c : text.lower) {
    if (c == U'’' || c == U'‘') c = U'\'';
    else if (c >= 0x3400 && !kana) c = simplified_char(c);
  }
  text.typed = std::move(typed);
  return text;
}

Text Text::slice(std::size_t from, std::size_t to) const {
  Text out;
  from = std::min(from, typed.size());
  to = std::max(from, std::min(to, typed.size()));
  out.typed = typed.substr(from, to - from);
  out.lower = lower.substr(from, to - from);
  return out;
}

std::string Text::utf8() const { return to_utf8(typed); }

bool spaceless(char32_t c) {
  // No Han, kana or Thai letter lies below the Thai block or between it and the CJK radicals, so most
  // text is answered without a property lookup.
  if (c < 0x0E00 || (c >= 0x0E80 && c < 0x2E80)) return false;
  UErrorCode status = U_ZERO_ERROR;
  const UScriptCode script = uscript_getScript(static_cast<UChar32>(c), &status);
  return script == USCRIPT_HAN || script == USCRIPT_HIRAGANA || script == USCRIPT_KATAKANA || script == USCRIPT_THAI ||
         (c >= 0x3000 && c <= 0x30FF) || c == 0x30FC;
}

static bool hangul(char32_t c) { return (c >= 0xAC00 && c <= 0xD7AF) || (c >= 0x1100 && c <= 0x11FF) || (c >= 0x3130 && c <= 0x318F); }

bool word_char(char32_t c) {
  if (c < 0x80) return c == U'\'' || (c >= U'a' && c <= U'z') || (c >= U'A' && c <= U'Z') || (c >= U'0' && c <= U'9');
  if (c == U'’') return true;
  const auto type = u_charType(static_cast<UChar32>(c));
  return u_isalnum(static_cast<UChar32>(c)) || type == U_NON_SPACING_MARK || type == U_COMBINING_SPACING_MARK;
}

// "e-bikes", "Caesar-Verschlüsselung": a hyphen between letters joins one word.
static bool hyphen_joins(const std::u32string& s, std::size_t hyphen) {
  return hyphen < s.size() && (s[hyphen] == U'-' || s[hyphen] == U'‐') && hyphen > 0 && hyphen + 1 < s.size() &&
         word_char(s[hyphen - 1]) && word_char(s[hyphen + 1]) && !spaceless(s[hyphen - 1]);
}

bool is_space(char32_t c) { return c == U' ' || c == U'\t' || c == U'\n' || c == U'\r' || c == 0x3000 || c == 0xA0; }

namespace {

// Whether `phrase`, found in `text.lower` at `at`, stands there as whole words. The script tests of the
// phrase's ends are asked only once a match is found, as most searches find none.
struct PhraseEdges {
  std::u32string_view phrase;
  int free_start = -1;
  int free_end = -1;

  bool hold(const std::u32string& lower, std::size_t at) {
    const std::size_t end = at + phrase.size();
    if (at != 0) {
      if (free_start < 0) free_start = spaceless(phrase.front());
      if (!free_start && !((!word_char(lower[at - 1]) || spaceless(lower[at - 1]) || !word_char(phrase.front())) &&
                           !hyphen_joins(lower, at - 1))) {
        return false;
      }
    }
    if (end != lower.size()) {
      if (free_end < 0) free_end = spaceless(phrase.back()) || hangul(phrase.back());
      if (!free_end && !((!word_char(lower[end]) || spaceless(lower[end]) || !word_char(phrase.back())) &&
                         !hyphen_joins(lower, end))) {
        return false;
      }
    }
    return true;
  }
};

// Where `phrase` occurs in `text` from `from`, or npos: the first code point is looked for alone and the
// rest compared only where it stands.
std::size_t find_from(std::u32string_view text, std::u32string_view phrase, std::size_t from) {
  const std::size_t n = phrase.size();
  if (n > text.size() || from > text.size() - n) return std::u32string::npos;
  const char32_t first = phrase.front();
  const char32_t* data = text.data();
  const std::size_t last = text.size() - n;
  for (std::size_t at = from; at <= last; ++at) {
    if constexpr (sizeof(wchar_t) == sizeof(char32_t)) {
      // The C library's wide search is the fastest way to the next place the first code point stands.
      const auto* next = std::wmemchr(reinterpret_cast<const wchar_t*>(data + at), static_cast<wchar_t>(first), last - at + 1);
      if (!next) return std::u32string::npos;
      at = static_cast<std::size_t>(reinterpret_cast<const char32_t*>(next) - data);
    } else if (data[at] != first) {
      continue;
    }
    if (std::char_traits<char32_t>::compare(data + at + 1, phrase.data() + 1, n - 1) == 0) return at;
  }
  return std::u32string::npos;
}

}  // namespace

namespace {

thread_local bool bare_vietnamese = false;

// The phrase in its bare letters, one code point for each ("về" → "ve", "đ" → "d"); empty when it holds no
// marked letter or keeps a letter beyond ASCII once bare.
std::u32string bare_letters(std::u32string_view phrase) {
  if (std::all_of(phrase.begin(), phrase.end(), [](char32_t c) { return c < 0x80; })) return {};
  UErrorCode status = U_ZERO_ERROR;
  const icu::Normalizer2* nfd = icu::Normalizer2::getNFDInstance(status);
  if (U_FAILURE(status)) return {};
  std::u32string out;
  out.reserve(phrase.size());
  for (char32_t c : phrase) {
    if (c == U'đ' || c == U'Đ') c = U'd';
    icu::UnicodeString parts;
    if (c >= 0x80 && nfd->getDecomposition(static_cast<UChar32>(c), parts) && parts.length() > 0) c = static_cast<char32_t>(parts.char32At(0));
    if (c >= 0x80) return {};
    out.push_back(c);
  }
  return out;
}

std::size_t find_as_written(const Text& text, std::u32string_view phrase, std::size_t from) {
  PhraseEdges edges{phrase};
  for (std::size_t at = find_from(text.lower, phrase, from); at != std::u32string::npos; at = find_from(text.lower, phrase, at + 1)) {
    if (edges.hold(text.lower, at)) return at;
  }
  return std::u32string::npos;
}

}  // namespace

bool reads_as_bare_vietnamese(const Text& text) {
  if (std::any_of(text.lower.begin(), text.lower.end(), [](char32_t c) { return c >= 0x80 && word_char(c); })) return false;
  // Words of asking and of grammar that no other language writes so; three of them make the text Vietnamese.
  static const std::vector<std::u32string> bare = {U"minh", U"xin", U"cach", U"cua", U"nhung", U"duoc", U"khong", U"giup",
                                                   U"nhe", U"thuyet", U"trinh", U"nguoi", U"gom", U"nhom", U"viec", U"chung",
                                                   U"muon", U"lam", U"trang", U"bai", U"cho", U"ve", U"voi", U"cac", U"nay",
                                                   U"toi", U"ban", U"hoc", U"tren", U"duoi", U"giai", U"thich"};
  std::vector<std::u32string> seen;
  for (const auto& word : words(text)) {
    std::u32string w = trimmed(word).lower;
    if (std::find(bare.begin(), bare.end(), w) != bare.end() && std::find(seen.begin(), seen.end(), w) == seen.end()) seen.push_back(w);
  }
  return seen.size() >= 3;
}

BareVietnamese::BareVietnamese(bool on) : was_(bare_vietnamese) { bare_vietnamese = on; }
BareVietnamese::~BareVietnamese() { bare_vietnamese = was_; }

std::size_t find_phrase(const Text& text, std::u32string_view phrase, std::size_t from) {
  if (phrase.empty()) return std::u32string::npos;
  if (bare_vietnamese) {
    const std::size_t found = find_as_written(text, phrase, from);
    if (found != std::u32string::npos) return found;
    const std::u32string bare = bare_letters(phrase);
    return bare.empty() ? std::u32string::npos : find_as_written(text, bare, from);
  }
  PhraseEdges edges{phrase};
  for (std::size_t at = find_from(text.lower, phrase, from); at != std::u32string::npos; at = find_from(text.lower, phrase, at + 1)) {
    if (edges.hold(text.lower, at)) return at;
  }
  return std::u32string::npos;
}

bool phrase_at(const Text& text, std::u32string_view phrase, std::size_t at) {
  if (phrase.empty() || at > text.lower.size() || phrase.size() > text.lower.size() - at) return false;
  if (bare_vietnamese && std::char_traits<char32_t>::compare(text.lower.data() + at, phrase.data(), phrase.size()) != 0) {
    const std::u32string bare = bare_letters(phrase);
    if (bare.empty() || std::char_traits<char32_t>::compare(text.lower.data() + at, bare.data(), bare.size()) != 0) return false;
    PhraseEdges edges{bare};
    return edges.hold(text.lower, at);
  }
  if (std::char_traits<char32_t>::compare(text.lower.data() + at, phrase.data(), phrase.size()) != 0) return false;
  PhraseEdges edges{phrase};
  return edges.hold(text.lower, at);
}

bool starts_with_phrase(const Text& text, std::u32string_view phrase) {
  // The first place the phrase is found is here, so it is the phrase's place only if its edges hold here.
  if (phrase.empty() || text.lower.empty() || (text.lower.front() != phrase.front() && !bare_vietnamese)) return false;
  return phrase_at(text, phrase, 0);
}

bool ends_with_phrase(const Text& text, std::u32string_view phrase) {
  if (phrase.size() > text.size()) return false;
  const std::size_t at = text.size() - phrase.size();
  if (text.lower.compare(at, phrase.size(), phrase) != 0) {
    const std::u32string bare = bare_vietnamese ? bare_letters(phrase) : std::u32string();
    if (bare.empty() || text.lower.compare(at, bare.size(), bare) != 0) return false;
  }
  return spaceless(phrase.front()) || hangul(phrase.front()) || at == 0 || !word_char(text.lower[at - 1]) ||
         !word_char(phrase.front());
}

namespace {

// Whether the bracket at `close` closes one opened after `from` and not closed before it.
bool closes_bracket_within(const std::u32string& s, std::size_t from, std::size_t close) {
  int depth = 0;
  for (std::size_t i = from; i < close; ++i) {
    if (s[i] == U'(' || s[i] == U'（') ++depth;
    else if ((s[i] == U')' || s[i] == U'）') && depth > 0) --depth;
  }
  return depth > 0;
}

}  // namespace

Text trimmed(const Text& text, std::u32string_view marks) {
  std::size_t from = 0;
  std::size_t to = text.size();
  while (from < to && (marks.find(text.typed[from]) != std::u32string_view::npos || is_space(text.typed[from]))) ++from;
  while (to > from && (marks.find(text.typed[to - 1]) != std::u32string_view::npos || is_space(text.typed[to - 1]))) {
    // A bracket that closes one opened inside stays ("Earthquake insurance (DASK)").
    const char32_t c = text.typed[to - 1];
    if ((c == U')' || c == U'）') && closes_bracket_within(text.typed, from, to - 1)) break;
    --to;
  }
  return text.slice(from, to);
}

std::vector<std::size_t> word_starts(const Text& text, const std::vector<Text>& words) {
  std::vector<std::size_t> starts;
  for (std::size_t at = 0; const auto& word : words) {
    at = text.lower.find(word.lower, at);
    starts.push_back(at);
    at += word.size();
  }
  return starts;
}

std::vector<Text> words(const Text& text) {
  std::vector<Text> out;
  std::size_t start = 0;
  for (std::size_t i = 0; i <= text.size(); ++i) {
    if (i == text.size() || is_space(text.typed[i])) {
      if (i > start) out.push_back(text.slice(start, i));
      start = i + 1;
    }
  }
  return out;
}

std::size_t word_count(const Text& text) { return words(text).size(); }

std::vector<std::size_t> sentence_starts(std::u32string_view text) {
  // The sentence rules of the Unicode text segmentation, with the common abbreviations suppressed
  // ("vs. cargo bikes", "e.g. solar").
  static thread_local std::unique_ptr<icu::BreakIterator> breaker = [] {
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::BreakIterator> made(icu::BreakIterator::createSentenceInstance(icu::Locale("en@ss=standard"), status));
    if (U_FAILURE(status)) made.reset();
    return made;
  }();
  std::vector<std::size_t> out;
  if (!breaker || text.empty()) return out;
  icu::UnicodeString utf16;
  std::vector<std::size_t> code_point_at;  // UTF-16 offset -> code point offset
  for (std::size_t i = 0; i < text.size(); ++i) {
    const int32_t before = utf16.length();
    utf16.append(static_cast<UChar32>(text[i]));
    for (int32_t k = before; k < utf16.length(); ++k) code_point_at.push_back(i);
  }
  code_point_at.push_back(text.size());
  breaker->setText(utf16);
  for (int32_t at = breaker->next(); at != icu::BreakIterator::DONE; at = breaker->next()) {
    if (at < utf16.length()) out.push_back(code_point_at[static_cast<std::size_t>(at)]);
  }
  return out;
}

bool word_edge_at(std::u32string_view text, std::size_t at) {
  if (at == 0 || at >= text.size()) return true;
  static thread_local std::unique_ptr<icu::BreakIterator> breaker = [] {
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::BreakIterator> made(icu::BreakIterator::createWordInstance(icu::Locale::getRoot(), status));
    if (U_FAILURE(status)) made.reset();
    return made;
  }();
  if (!breaker) return true;
  icu::UnicodeString utf16;
  int32_t wanted = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (i == at) wanted = utf16.length();
    utf16.append(static_cast<UChar32>(text[i]));
  }
  breaker->setText(utf16);
  return breaker->isBoundary(wanted);
}

int digit_value(char32_t c) {
  if (u_charType(static_cast<UChar32>(c)) != U_DECIMAL_DIGIT_NUMBER) return -1;
  return u_charDigitValue(static_cast<UChar32>(c));
}

std::string cut_at_word(std::string_view utf8, std::size_t limit) {
  if (tessaron::count_graphemes(utf8) <= limit) return std::string(utf8);
  const std::string cut = tessaron::truncate_graphemes(utf8, limit);
  const std::u32string text = to_u32(cut);
  const std::u32string whole = to_u32(utf8);
  // Already at an edge: the next character of the whole text starts no word.
  if (text.size() < whole.size() && (!word_char(whole[text.size()]) || spaceless(whole[text.size()]))) {
    return to_utf8(trimmed(Text::of(text)).typed);
  }
  std::size_t space = text.find_last_of(U" \t\n");
  if (space == std::u32string::npos || space == 0) {
    // One long word: cut where a spaceless script allows, else keep the cut.
    return to_utf8(trimmed(Text::of(text)).typed);
  }
  return to_utf8(trimmed(Text::of(text.substr(0, space))).typed);
}

std::string capitalised(std::string_view utf8) {
  std::u32string text = to_u32(utf8);
  if (!text.empty()) text[0] = static_cast<char32_t>(u_toupper(static_cast<UChar32>(text[0])));
  return to_utf8(text);
}

}  // namespace tessaron::service::planner
