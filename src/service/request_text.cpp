#include "service/request_text.h"

#include <algorithm>
#include <bitset>

#include <unicode/uchar.h>

namespace tessaron::service::planner::reading {

Text without_phrases(Text text, std::initializer_list<const List*> lists) {
  if (text.empty()) return text;
  // Where each code point of the text stands, so a phrase is tried only where its first one does. A
  // phrase taken out leaves spaces, which no phrase tried this way starts with.
  std::vector<std::pair<char32_t, std::size_t>> places;
  places.reserve(text.size());
  std::bitset<1024> present;
  for (std::size_t k = 0; k < text.size(); ++k) {
    places.emplace_back(text.lower[k], k);
    present.set(text.lower[k] & 1023);
  }
  std::sort(places.begin(), places.end());
  // Only the phrases whose first code point the text holds can be taken out; they are ordered longest
  // first (in list order within a length) as the whole lists would be.
  std::vector<const std::u32string*> all;
  for (const List* list : lists) {
    for (const auto& phrase : *list) {
      if (phrase.empty() || phrase.size() > text.size()) continue;
      if (is_space(phrase.front()) || present.test(phrase.front() & 1023)) all.push_back(&phrase);
    }
  }
  std::stable_sort(all.begin(), all.end(), [](const auto* a, const auto* b) { return a->size() > b->size(); });
  const auto blank = [&](std::size_t at, std::size_t size) {
    for (std::size_t k = at; k < at + size; ++k) text.typed[k] = text.lower[k] = U' ';
  };
  for (const std::u32string* each : all) {
    const std::u32string& phrase = *each;
    if (is_space(phrase.front())) {
      for (std::size_t at = find_phrase(text, phrase); at != npos; at = find_phrase(text, phrase, at)) blank(at, phrase.size());
      continue;
    }
    const auto from = std::lower_bound(places.begin(), places.end(), std::pair<char32_t, std::size_t>(phrase.front(), 0));
    for (auto place = from; place != places.end() && place->first == phrase.front(); ++place) {
      const std::size_t at = place->second;
      if (phrase_at(text, phrase, at)) blank(at, phrase.size());
    }
  }
  return text;
}

Text without_leading(Text text, std::initializer_list<const List*> lists) {
  for (bool changed = true; changed && !text.empty();) {
    changed = false;
    for (const List* list : lists) {
      for (const auto& lead : *list) {
        // A Korean word taken off is followed by a space: "해" opens "해양" without leading it.
        const bool written_on = hangul(lead.back()) && !is_space(text.lower[lead.size()]);
        if (starts_with_phrase(text, lead) && lead.size() < text.size() && !written_on) {
          text = trimmed(text.slice(lead.size(), text.size()));
          changed = true;
          break;
        }
      }
    }
  }
  return text;
}

Text without_trailing(Text text, std::initializer_list<const List*> lists) {
  for (bool changed = true; changed && !text.empty();) {
    changed = false;
    for (const List* list : lists) {
      for (const auto& tail : *list) {
        if (tail.size() < text.size() && ends_with_phrase(text, tail)) {
          text = trimmed(text.slice(0, text.size() - tail.size()));
          changed = true;
          break;
        }
      }
      if (changed) break;
    }
  }
  return text;
}

Text without_figures(Text text) {
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (digit_value(text.lower[i]) >= 0) text.typed[i] = text.lower[i] = U' ';
  }
  return text;
}

Text collapsed(const Text& text) {
  // A run of spaces becomes one; one that holds a line break stays a line break, so lines stay apart.
  std::u32string out;
  for (char32_t c : text.typed) {
    if (c == U'\n') {
      if (!out.empty() && out.back() == U' ') out.back() = U'\n';
      else if (!out.empty() && out.back() != U'\n') out.push_back(U'\n');
    } else if (is_space(c)) {
      if (!out.empty() && out.back() != U' ' && out.back() != U'\n') out.push_back(U' ');
    } else {
      out.push_back(c);
    }
  }
  while (!out.empty() && (out.back() == U' ' || out.back() == U'\n')) out.pop_back();
  return trimmed(Text::of(out));
}

namespace {

// Short words typed in capitals among lower-case ones are names ("the UN", "the ER"), even where the
// same letters are a small word of some language. The request words people type in capitals stay words.
bool initialism_taken_out(const Text& text, const Text& left) {
  static const List request_initialisms = {U"ok", U"ppt", U"pptx", U"pdf"};
  const bool any_lower = std::any_of(text.typed.begin(), text.typed.end(), [](char32_t c) { return u_islower(static_cast<UChar32>(c)); });
  if (!any_lower) return false;
  for (std::size_t at = 0; at < text.size();) {
    if (!word_char(text.typed[at])) { ++at; continue; }
    std::size_t end = at;
    bool capitals = true;
    while (end < text.size() && word_char(text.typed[end])) {
      if (!u_isupper(static_cast<UChar32>(text.typed[end]))) capitals = false;
      ++end;
    }
    if (capitals && end - at >= 2 && end - at <= 5 && is_space(left.typed[at]) &&
        !one_of(request_initialisms, std::u32string_view(text.lower).substr(at, end - at))) {
      return true;
    }
    at = end;
  }
  return false;
}

}  // namespace

bool nothing_but(const Text& text, std::initializer_list<const List*> lists) {
  const Text left = without_phrases(text, lists);
  return trimmed(collapsed(left)).empty() && !initialism_taken_out(text, left);
}

Text cut_out(const Text& text, std::size_t from, std::size_t to) {
  to = std::min(to, text.size());
  // Scripts without spaces join again without one ("做一份|给新员工看的|信息安全培训").
  const bool joined_script = from > 0 && to < text.size() && spaceless(text.typed[from - 1]) && spaceless(text.typed[to]);
  std::u32string joined = text.typed.substr(0, from) + (joined_script ? U"" : U" ") + text.typed.substr(to);
  return collapsed(Text::of(joined));
}

namespace {

// Each mark that opens a quote with the marks that may close it, in every script's manner: „X“ and „X” in German,
// »X« in Danish, ‘X' typed with one smart mark.
struct QuotePair {
  char32_t open;
  std::u32string_view closes;
};
constexpr QuotePair quote_pairs[] = {
    {U'"', U"\""}, {U'\'', U"'’"}, {U'“', U"”"},  {U'‘', U"’'"}, {U'„', U"“”"}, {U'‚', U"‘"}, {U'«', U"»"},
    {U'»', U"«"},  {U'‹', U"›"},    {U'「', U"」"}, {U'『', U"』"}, {U'《', U"》"}, {U'〈', U"〉"}, {U'＂', U"＂"}};

const QuotePair* quote_opened_by(char32_t c) {
  for (const auto& pair : quote_pairs) {
    if (pair.open == c) return &pair;
  }
  return nullptr;
}

bool lettered(char32_t c) { return word_char(c) && !spaceless(c) && !hangul(c); }

// "'The Makers' Corner'": an apostrophe after a plural's s is its possessive when the same mark closes a few
// words on, in the same sentence, and no quote opens in between ("'Books' and 'Films'").
bool possessive_apostrophe(const Text& text, std::size_t at) {
  const std::u32string& s = text.typed;
  const char32_t c = s[at];
  if ((c != U'\'' && c != U'’') || at == 0 || text.lower[at - 1] != U's' || at + 1 >= s.size() || !is_space(s[at + 1])) return false;
  for (std::size_t j = at + 2; j < s.size() && j < at + 40; ++j) {
    if (std::u32string_view(U".!?;").find(s[j]) != std::u32string_view::npos) return false;
    if (s[j] != c) continue;
    const bool word_after = j + 1 < s.size() && word_char(s[j + 1]);
    if (!word_after) return true;
    if (!lettered(s[j - 1])) return false;
  }
  return false;
}

}  // namespace

std::vector<std::pair<std::size_t, std::size_t>> quoted_stretches(const Text& text) {
  std::vector<std::pair<std::size_t, std::size_t>> out;
  const std::u32string& s = text.typed;
  for (std::size_t k = 0; k < s.size(); ++k) {
    const QuotePair* pair = quote_opened_by(s[k]);
    if (pair == nullptr) continue;
    if (k > 0 && lettered(s[k - 1]) && (s[k] == U'\'' || s[k] == U'’' || s[k] == U'‘')) continue;
    // French sets its guillemets apart with spaces ("« X »"); a straight mark with a space after it opens nothing.
    if (k + 1 >= s.size() || (is_space(s[k + 1]) && (s[k] == U'\'' || s[k] == U'"'))) continue;
    for (std::size_t j = k + 1; j < s.size(); ++j) {
      if (pair->closes.find(s[j]) == std::u32string_view::npos) continue;
      if ((s[j] == U'\'' || s[j] == U'’') && j + 1 < s.size() && lettered(s[j - 1]) && lettered(s[j + 1])) continue;
      if (possessive_apostrophe(text, j)) continue;
      if (j > k + 1) out.emplace_back(k, j + 1);
      k = j;
      break;
    }
  }
  return out;
}

bool opens_quote(char32_t c) { return quote_opened_by(c) != nullptr; }

std::size_t first_quote_opening(const Text& text) {
  const auto at = std::find_if(text.typed.begin(), text.typed.end(), opens_quote);
  return at == text.typed.end() ? npos : static_cast<std::size_t>(at - text.typed.begin());
}

std::optional<std::pair<Text, Text>> quoted_head(const Text& text) {
  const auto quoted = quoted_stretches(text);
  if (quoted.empty() || quoted.front().first != 0) return std::nullopt;
  const Text inside = trimmed(text.slice(1, quoted.front().second - 1));
  if (inside.empty()) return std::nullopt;
  return std::make_pair(inside, trimmed(text.slice(quoted.front().second, text.size())));
}

bool inside_quotes(const Text& text, std::size_t at) {
  const auto quoted = quoted_stretches(text);
  return std::any_of(quoted.begin(), quoted.end(), [&](const auto& q) { return at > q.first && at < q.second; });
}

}  // namespace tessaron::service::planner::reading
