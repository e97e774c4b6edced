#include "service/request_clauses.h"

#include <string_view>

#include "service/planner_lexicon.h"
#include "service/request_labels.h"
#include "service/request_reading.h"
#include "service/request_subject.h"
#include "service/request_text.h"

namespace tessaron::service::planner::reading {

namespace {

bool clause_mark(char32_t c) {
  static const std::u32string marks = U",;\n、。，；！？،؛؟।॥\r・";
  return marks.find(c) != std::u32string::npos;
}

// Which ".", "!" and "?" end a sentence: where the script's sentence rules start the next one ("vs.
// cargo bikes" goes on), but never a stop after a figure ("9. Klasse", "3.5").
std::vector<bool> sentence_stops(const std::u32string& s) {
  std::vector<bool> stops(s.size(), false);
  for (std::size_t start : sentence_starts(s)) {
    std::size_t i = start;
    while (i > 0 && is_space(s[i - 1])) --i;
    if (i == 0) continue;
    const std::size_t stop = i - 1;
    const char32_t c = s[stop];
    if (c != U'.' && c != U'!' && c != U'?') continue;
    // A year or a figure of three digits or more ends a sentence ("Q2 2024. Publikum ist …").
    std::size_t figure = stop;
    while (figure > 0 && digit_value(s[figure - 1]) >= 0) --figure;
    if (c == U'.' && stop > figure && stop - figure < 3) continue;
    stops[stop] = true;
  }
  // A word, a stop, a space and a figure: the figure opens a sentence ("for new staff. 8 slides max"),
  // which the sentence rules leave joined.
  for (std::size_t i = 1; i + 2 < s.size(); ++i) {
    if (s[i] == U'.' && word_char(s[i - 1]) && digit_value(s[i - 1]) < 0 && is_space(s[i + 1]) && digit_value(s[i + 2]) >= 0) {
      stops[i] = true;
    }
  }
  // Chat leaves a new sentence in lower case when it asks ("… on hand hygiene. can you help me?"),
  // which the sentence rules keep joined; a word of asking after a stop opens one.
  for (std::size_t i = 2; i + 2 < s.size(); ++i) {
    if (std::u32string_view(U".!?").find(s[i]) == std::u32string_view::npos || !word_char(s[i - 1]) || !word_char(s[i - 2]) ||
        !is_space(s[i + 1])) {
      continue;
    }
    std::size_t end = i + 2;
    while (end < s.size() && word_char(s[end])) ++end;
    const std::u32string next = Text::of(s.substr(i + 2, end - i - 2)).lower;
    for (const List* asking : {&asking_pronouns(), &asking_modals(), &polite_words()}) {
      if (one_of(*asking, next)) stops[i] = true;
    }
    // "… plz. no more than 9 slides": a word of politeness closes what it follows.
    std::size_t start = i;
    while (start > 0 && word_char(s[start - 1])) --start;
    const std::u32string before = Text::of(s.substr(start, i - start)).lower;
    if (one_of(polite_words(), before) || one_of(request_tails(), before)) stops[i] = true;
  }
  return stops;
}

}  // namespace

std::size_t marker_length(const std::u32string& text) {
  std::size_t i = 0;
  while (i < text.size() && is_space(text[i])) ++i;
  if (i < text.size() && std::u32string_view(U"-*•·–—‣▪◦●○■□→>").find(text[i]) != std::u32string_view::npos) {
    std::size_t j = i + 1;
    if (j == text.size() || is_space(text[j])) return j;
  }
  if (i < text.size() && text[i] >= U'①' && text[i] <= U'⑳') return i + 1;
  std::size_t j = i;
  while (j < text.size() && digit_value(text[j]) >= 0 && j - i < 3) ++j;
  if (j == i && j < text.size() && ((text[j] >= U'a' && text[j] <= U'h') || (text[j] >= U'A' && text[j] <= U'H'))) ++j;
  if (j > i && j + 1 < text.size() && (text[j] == U'.' || text[j] == U')') && is_space(text[j + 1])) {
    // "1. " and "a) " but not "9. Klasse" inside a clause, which never starts one.
    return j + 1;
  }
  if (j > i && j < text.size() && text[j] == U')' && j + 1 == text.size()) return j + 1;
  return 0;
}

Text without_marker(const Text& text) {
  const std::size_t length = marker_length(text.typed);
  return trimmed(text.slice(length, text.size()));
}

// Split at commas, stops and dashes only.
std::vector<Text> split_clauses_at_marks(const Text& text);

namespace {

// Where a colon opens a list in a clause that more clauses follow: what follows it is the first item
// (short, naming no kind of presentation) and what precedes it is neither the label of a field nor a
// lead-in of the list ("Incluye:", "the following:"), which the points are read without.
std::size_t list_colon(const Text& clause) {
  const std::size_t at = clause.typed.find_first_of(U":：");
  if (at == npos || at == 0) return npos;
  const Text head = trimmed(clause.slice(0, at));
  const Text item = trimmed(clause.slice(at + 1, clause.size()));
  if (head.empty() || item.empty() || word_count(item) > 6 || labelled_field(clause) || label_alone(head)) return npos;
  if (vehicle_in(item).from != npos || holds_subject_marker(item)) return npos;
  static const List following = {U"following", U"folgende", U"folgenden", U"suivants", U"suivantes", U"siguientes",
                                 U"seguintes", U"seguenti", U"volgende", U"these", U"diese", U"ces", U"estos", U"estes",
                                 U"important", U"importants", U"importante", U"importantes", U"wichtig", U"key", U"main",
                                 U"sind", U"sont", U"son", U"são"};
  if (nothing_but(head, {&point_labels(), &point_verbs(), &point_openers(), &point_joiners(), &request_leads(), &filler_words(),
                         &following})) {
    return npos;
  }
  return at;
}

}  // namespace

std::vector<Text> split_clauses(const Text& text, std::size_t* list_from) {
  if (list_from) *list_from = npos;
  std::vector<Text> out = split_clauses_at_marks(text);
  for (std::size_t k = 0; k + 1 < out.size(); ++k) {
    const std::size_t at = list_colon(out[k]);
    if (at == npos) continue;
    Text item = trimmed(out[k].slice(at + 1, out[k].size()));
    out[k] = trimmed(out[k].slice(0, at));
    out.insert(out.begin() + static_cast<std::ptrdiff_t>(k) + 1, std::move(item));
    if (list_from) *list_from = k + 1;
    break;
  }
  return out;
}

std::vector<Text> split_clauses_at_marks(const Text& text) {
  std::vector<Text> out;
  std::size_t start = 0;
  auto flush = [&](std::size_t end) {
    Text clause = without_marker(trimmed(text.slice(start, end)));
    if (!clause.empty()) out.push_back(clause);
  };
  const auto& s = text.typed;
  const auto stops = sentence_stops(s);
  for (std::size_t i = 0; i < s.size(); ++i) {
    const char32_t c = s[i];
    bool split = clause_mark(c) || stops[i];
    // Thai writes words together and puts a space between phrases ("การชาร์จ ระยะทาง และราคา").
    if (c == U' ' && i > 0 && i + 1 < s.size() && thai(s[i - 1]) && thai(s[i + 1])) split = true;
    if (c == U',' && i > 0 && i + 1 < s.size() && digit_value(s[i - 1]) >= 0 && digit_value(s[i + 1]) >= 0) split = false;
    // " - ", " – ", " — ", " / " and " | " between phrases.
    if ((c == U'-' || c == U'–' || c == U'—' || c == U'/' || c == U'|') && i > 0 && is_space(s[i - 1]) && i + 1 < s.size() &&
        is_space(s[i + 1])) {
      // "topic - mobile app security": a dash after a label joins it to its value.
      split = c == U'/' || c == U'|' || !label_alone(text.slice(start, i));
    }
    if (split) {
      flush(i);
      start = i + 1;
    }
  }
  flush(s.size());
  return out;
}

std::vector<Clause> clauses_by_line(const Text& text) {
  std::vector<Clause> out;
  std::size_t start = 0;
  for (std::size_t i = 0; i <= text.size(); ++i) {
    if (i < text.size() && text.typed[i] != U'\n') continue;
    const Text line = trimmed(without_list_label(text.slice(start, i)));
    start = i + 1;
    if (line.empty()) continue;
    if (marker_length(line.typed) > 0) {
      const Text item = without_marker(line);
      if (!item.empty()) out.push_back({item, true});
      continue;
    }
    for (auto& clause : split_clauses(line)) out.push_back({std::move(clause), false});
  }
  return out;
}

Text listed(const Text& item) { return Text::of(U"• " + item.typed); }

std::vector<Text> split_sentences(const Text& line) {
  std::vector<Text> out;
  std::size_t start = 0;
  const auto& s = line.typed;
  const auto stops = sentence_stops(s);
  for (std::size_t i = 0; i <= s.size(); ++i) {
    bool stop = i == s.size();
    if (!stop) stop = std::u32string_view(U"。！？।").find(s[i]) != std::u32string_view::npos || stops[i];
    if (!stop) continue;
    Text sentence = trimmed(line.slice(start, i));
    if (!sentence.empty()) out.push_back(sentence);
    start = i + 1;
  }
  return out;
}

}  // namespace tessaron::service::planner::reading

namespace tessaron::service::planner {

std::string without_list_marker(std::string_view text) { return reading::without_marker(trimmed(Text::of(text))).utf8(); }

}  // namespace tessaron::service::planner
