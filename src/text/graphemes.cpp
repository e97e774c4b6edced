#include "text/graphemes.h"

#include <memory>

#include <unicode/brkiter.h>
#include <unicode/uchar.h>
#include <unicode/uscript.h>
#include <unicode/utext.h>
#include <unicode/utf8.h>

namespace tessaron {

namespace {

// The scripts whose virama joins consonants into one cluster (Indic_Conjunct_Break).
bool in_conjunct_script(UChar32 c) {
  UErrorCode status = U_ZERO_ERROR;
  switch (uscript_getScript(c, &status)) {
    case USCRIPT_DEVANAGARI:
    case USCRIPT_BENGALI:
    case USCRIPT_GUJARATI:
    case USCRIPT_ORIYA:
    case USCRIPT_TELUGU:
    case USCRIPT_MALAYALAM: return true;
    default: return false;
  }
}

bool is_linker(UChar32 c) {
  return u_getIntPropertyValue(c, UCHAR_INDIC_SYLLABIC_CATEGORY) == U_INSC_VIRAMA && in_conjunct_script(c);
}

bool is_consonant(UChar32 c) {
  return u_getIntPropertyValue(c, UCHAR_INDIC_SYLLABIC_CATEGORY) == U_INSC_CONSONANT && in_conjunct_script(c);
}

bool is_conjunct_extend(UChar32 c) {
  if (c == 0x200C || is_linker(c)) return false;
  const auto gcb = u_getIntPropertyValue(c, UCHAR_GRAPHEME_CLUSTER_BREAK);
  return gcb == U_GCB_EXTEND || gcb == U_GCB_ZWJ;
}

// Consonant [Extend Linker]* Linker [Extend Linker]* × Consonant: true when the boundary at
// offset b lies inside such a conjunct and must go.
bool joins_conjunct(std::string_view text, size_t b) {
  const auto* s = reinterpret_cast<const uint8_t*>(text.data());
  const auto length = static_cast<int32_t>(text.size());
  int32_t i = static_cast<int32_t>(b);
  UChar32 next;
  int32_t j = i;
  U8_NEXT(s, j, length, next);
  if (next < 0 || !is_consonant(next)) return false;
  bool linked = false;
  while (i > 0) {
    UChar32 prev;
    U8_PREV(s, 0, i, prev);
    if (prev < 0) return false;
    if (is_linker(prev)) {
      linked = true;
    } else if (!is_conjunct_extend(prev)) {
      return linked && is_consonant(prev);
    }
  }
  return false;
}

std::unique_ptr<icu::BreakIterator> make_iterator() {
  UErrorCode status = U_ZERO_ERROR;
  std::unique_ptr<icu::BreakIterator> it(icu::BreakIterator::createCharacterInstance(icu::Locale::getRoot(), status));
  if (U_FAILURE(status)) return nullptr;
  return it;
}

icu::BreakIterator* thread_iterator() {
  thread_local std::unique_ptr<icu::BreakIterator> iterator = make_iterator();
  return iterator.get();
}

// Fallback when ICU cannot give an iterator: one cluster per code point.
std::vector<size_t> code_point_boundaries(std::string_view text) {
  std::vector<size_t> out{0};
  const auto* s = reinterpret_cast<const uint8_t*>(text.data());
  const auto length = static_cast<int32_t>(text.size());
  int32_t i = 0;
  while (i < length) {
    UChar32 c;
    U8_NEXT(s, i, length, c);
    out.push_back(static_cast<size_t>(i));
  }
  return out;
}

// Calls visit(offset) for each boundary in order until it returns false.
template <class Visit>
void walk_boundaries(std::string_view text, Visit visit) {
  icu::BreakIterator* it = thread_iterator();
  UErrorCode status = U_ZERO_ERROR;
  UText* ut = nullptr;
  if (it != nullptr && text.size() <= static_cast<size_t>(INT32_MAX)) {
    ut = utext_openUTF8(nullptr, text.data(), static_cast<int64_t>(text.size()), &status);
    if (U_SUCCESS(status)) it->setText(ut, status);
  }
  if (ut == nullptr || U_FAILURE(status)) {
    if (ut != nullptr) utext_close(ut);
    for (size_t b : code_point_boundaries(text)) {
      if (!visit(b)) return;
    }
    return;
  }
  for (int32_t b = it->first(); b != icu::BreakIterator::DONE; b = it->next()) {
    const auto offset = static_cast<size_t>(b);
    if (offset != 0 && offset != text.size() && joins_conjunct(text, offset)) continue;
    if (!visit(offset)) break;
  }
  // Detach the iterator from the UText before the UText goes away.
  it->setText(icu::UnicodeString());
  utext_close(ut);
}

}  // namespace

std::vector<size_t> grapheme_boundaries(std::string_view text) {
  std::vector<size_t> out;
  walk_boundaries(text, [&](size_t b) {
    out.push_back(b);
    return true;
  });
  return out;
}

size_t count_graphemes(std::string_view text) { return grapheme_boundaries(text).size() - 1; }

std::string truncate_graphemes(std::string_view text, size_t n) {
  // Stop at the boundary after cluster n; a shorter text comes back whole.
  size_t seen = 0;
  size_t cut = text.size();
  walk_boundaries(text, [&](size_t b) {
    if (seen == n) {
      cut = b;
      return false;
    }
    ++seen;
    return true;
  });
  return std::string(text.substr(0, cut));
}

std::string truncate_graphemes(std::string_view text, size_t n, size_t most_code_points) {
  std::string out;
  if (n == 0) return out;
  const auto* s = reinterpret_cast<const uint8_t*>(text.data());
  size_t seen = 0;
  size_t start = 0;
  walk_boundaries(text, [&](size_t b) {
    if (b == 0) return true;
    // The cluster [start, b), up to its first most_code_points code points.
    auto end = static_cast<int32_t>(start);
    for (size_t points = 0; points < most_code_points && end < static_cast<int32_t>(b); ++points) {
      UChar32 c;
      U8_NEXT(s, end, static_cast<int32_t>(b), c);
    }
    out.append(text.substr(start, static_cast<size_t>(end) - start));
    start = b;
    return ++seen < n;
  });
  return out;
}

}  // namespace tessaron
