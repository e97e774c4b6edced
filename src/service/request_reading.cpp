#include "service/request_reading.h"

#include <algorithm>
#include <initializer_list>
#include <map>
#include <set>

#include "service/language_reading.h"
#include "service/number_reading.h"
#include "service/planner_lexicon.h"
#include "service/planner_text.h"

namespace tessaron::service::planner {

namespace {

using List = std::vector<std::u32string>;
constexpr std::size_t npos = std::u32string::npos;

bool one_of(const List& list, std::u32string_view word) {
  return std::find(list.begin(), list.end(), word) != list.end();
}

List longest_first_list(std::initializer_list<const char32_t*> words) {
  List out(words.begin(), words.end());
  std::stable_sort(out.begin(), out.end(), [](const auto& a, const auto& b) { return a.size() > b.size(); });
  return out;
}

const List& language_names_only() {
  static const List names = [] {
    List out;
    for (const auto& entry : deck_language_names()) out.push_back(entry.name);
    return out;
  }();
  return names;
}

const List& number_words_only() {
  static const List words = [] {
    List out;
    for (const auto& n : number_words()) out.push_back(n.word);
    return out;
  }();
  return words;
}

// The text with every phrase of the lists taken out (as whole words), longest phrases first.
Text without_phrases(Text text, std::initializer_list<const List*> lists) {
  List all;
  for (const List* list : lists) all.insert(all.end(), list->begin(), list->end());
  std::stable_sort(all.begin(), all.end(), [](const auto& a, const auto& b) { return a.size() > b.size(); });
  for (const auto& phrase : all) {
    for (std::size_t at = find_phrase(text, phrase); at != npos; at = find_phrase(text, phrase, at)) {
      for (std::size_t k = at; k < at + phrase.size(); ++k) text.typed[k] = text.lower[k] = U' ';
    }
  }
  return text;
}

// Takes phrases of the lists off the front for as long as one stands there (leaving something after it).
Text without_leading(Text text, std::initializer_list<const List*> lists) {
  for (bool changed = true; changed && !text.empty();) {
    changed = false;
    for (const List* list : lists) {
      for (const auto& lead : *list) {
        if (starts_with_phrase(text, lead) && lead.size() < text.size()) {
          text = trimmed(text.slice(lead.size(), text.size()));
          changed = true;
          break;
        }
      }
    }
  }
  return text;
}

// One space between words, none at either end.
Text collapsed(const Text& text) {
  std::u32string out;
  for (char32_t c : text.typed) {
    if (is_space(c)) {
      if (!out.empty() && out.back() != U' ') out.push_back(U' ');
    } else {
      out.push_back(c);
    }
  }
  while (!out.empty() && out.back() == U' ') out.pop_back();
  return trimmed(Text::of(out));
}

bool nothing_but(const Text& text, std::initializer_list<const List*> lists) {
  return trimmed(collapsed(without_phrases(text, lists))).empty();
}

Text cut_out(const Text& text, std::size_t from, std::size_t to) {
  to = std::min(to, text.size());
  // Scripts without spaces join again without one ("做一份|给新员工看的|信息安全培训").
  const bool joined_script = from > 0 && to < text.size() && spaceless(text.typed[from - 1]) && spaceless(text.typed[to]);
  std::u32string joined = text.typed.substr(0, from) + (joined_script ? U"" : U" ") + text.typed.substr(to);
  return collapsed(Text::of(joined));
}

// ---- clauses -------------------------------------------------------------------------------------

bool thai(char32_t c) { return c >= 0x0E00 && c <= 0x0E7F; }

bool clause_mark(char32_t c) {
  static const std::u32string marks = U",;\n、。，；！？،؛؟।॥\r・";
  return marks.find(c) != std::u32string::npos;
}

// A list marker in front of a clause: "- ", "* ", "• ", "1. ", "2) ", "a) ", "①".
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
    if (c == U'.' && stop > 0 && digit_value(s[stop - 1]) >= 0) continue;
    stops[stop] = true;
  }
  // A word, a stop, a space and a figure: the figure opens a sentence ("for new staff. 8 slides max"),
  // which the sentence rules leave joined.
  for (std::size_t i = 1; i + 2 < s.size(); ++i) {
    if (s[i] == U'.' && word_char(s[i - 1]) && digit_value(s[i - 1]) < 0 && is_space(s[i + 1]) && digit_value(s[i + 2]) >= 0) {
      stops[i] = true;
    }
  }
  return stops;
}

// The clauses of a text: split at commas, semicolons, line ends, sentence stops and spaced dashes in
// every script. A stop after a figure ("9. Klasse", "3.5") splits nothing.
std::vector<Text> split_clauses(const Text& text) {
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
    // " - ", " – ", " — " and " / " between phrases.
    if ((c == U'-' || c == U'–' || c == U'—' || c == U'/') && i > 0 && is_space(s[i - 1]) && i + 1 < s.size() && is_space(s[i + 1])) {
      split = true;
    }
    if (split) {
      flush(i);
      start = i + 1;
    }
  }
  flush(s.size());
  return out;
}

// The clauses of a text, where a line with a list marker is one clause of its own, its marker off.
struct Clause {
  Text text;
  bool listed = false;
};
std::vector<Clause> clauses_by_line(const Text& text) {
  std::vector<Clause> out;
  std::size_t start = 0;
  for (std::size_t i = 0; i <= text.size(); ++i) {
    if (i < text.size() && text.typed[i] != U'\n') continue;
    const Text line = trimmed(text.slice(start, i));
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

// The text as an item of a list again ("• accounts and access"), so that it stays one point.
Text listed(const Text& item) { return Text::of(U"• " + item.typed); }

// ---- counts --------------------------------------------------------------------------------------

struct CountSpan {
  std::size_t from, to;
  int value;
  std::size_t slide_word = npos;  // where its slide word starts, when it stands as a word of its own
};

// A number spelled out in words that ends at `end` ("sei", "vingt et un", "mười hai", "六", "다섯"): the
// last one to three words, or in a script without spaces the last one to four characters.
std::optional<std::pair<std::size_t, int>> spelled_number_ending_at(const Text& text, std::size_t end) {
  if (end == 0 || !word_char(text.lower[end - 1])) return std::nullopt;
  if (spaceless(text.lower[end - 1])) {
    std::optional<std::pair<std::size_t, int>> found;
    for (std::size_t length = 1; length <= 4 && length <= end && spaceless(text.lower[end - length]); ++length) {
      if (auto value = number_word_value(std::u32string_view(text.lower).substr(end - length, length))) {
        found = std::make_pair(end - length, *value);
      }
    }
    return found;
  }
  std::optional<std::pair<std::size_t, int>> found;
  std::size_t from = end;
  for (int words_back = 0; words_back < 3 && from > 0; ++words_back) {
    std::size_t start = from;
    while (start > 0 && !is_space(text.lower[start - 1])) --start;
    if (start == from) break;
    if (auto value = number_word_value(std::u32string_view(text.lower).substr(start, end - start))) {
      found = std::make_pair(start, *value);
    }
    from = start;
    while (from > 0 && is_space(text.lower[from - 1])) --from;
  }
  return found;
}

// The number that ends at `end`: figures in any script, or a number word.
std::optional<std::pair<std::size_t, int>> number_ending_at(const Text& text, std::size_t end) {
  std::size_t i = end;
  int value = 0;
  int scale = 1;
  while (i > 0 && digit_value(text.lower[i - 1]) >= 0 && end - i < 3) {
    value += digit_value(text.lower[i - 1]) * scale;
    scale *= 10;
    --i;
  }
  if (i < end && (i == 0 || !word_char(text.lower[i - 1]) || spaceless(text.lower[i - 1]))) return std::make_pair(i, value);
  if (auto spelled = spelled_number_ending_at(text, end)) return spelled;
  for (const auto& number : number_words()) {
    const std::size_t size = number.word.size();
    if (size > end || text.lower.compare(end - size, size, number.word) != 0) continue;
    const std::size_t from = end - size;
    if (from == 0 || !word_char(text.lower[from - 1]) || spaceless(text.lower[from - 1]) || spaceless(number.word.front())) {
      return std::make_pair(from, number.value);
    }
  }
  return std::nullopt;
}

std::size_t skip_spaces_back(const Text& text, std::size_t end) {
  while (end > 0 && (is_space(text.lower[end - 1]) || text.lower[end - 1] == U'-')) --end;
  return end;
}

// Where a count starts with the word that qualifies it ("about eight slides", "environ dix").
std::size_t with_qualifier(const Text& text, std::size_t from) {
  const std::size_t end = skip_spaces_back(text, from);
  for (const auto& word : count_qualifiers()) {
    if (word.size() > end || text.lower.compare(end - word.size(), word.size(), word) != 0) continue;
    const std::size_t start = end - word.size();
    if (start == 0 || !word_char(text.lower[start - 1])) return start;
  }
  return from;
}

// Where a count ends with the bound said after it ("8 slides max", "zehn Folien höchstens").
std::size_t with_bound_after(const Text& text, std::size_t to) {
  static const List bounds = {U"max", U"max.", U"maximum", U"tops", U"at most", U"or so", U"or less", U"or fewer",
                              U"höchstens", U"maximal", U"maximum", U"máximo", U"massimo", U"maks", U"tối đa", U"최대"};
  std::size_t from = to;
  while (from < text.size() && is_space(text.lower[from])) ++from;
  for (const auto& bound : bounds) {
    if (text.lower.compare(from, bound.size(), bound) != 0) continue;
    const std::size_t end = from + bound.size();
    if (end == text.size() || !word_char(text.lower[end])) return end;
  }
  return to;
}

std::optional<CountSpan> count_span(const Text& text) {
  for (const auto& word : slide_words()) {
    for (std::size_t at = find_phrase(text, word); at != npos; at = find_phrase(text, word, at + 1)) {
      std::vector<std::size_t> ends = {skip_spaces_back(text, at)};
      for (const auto& connector : count_connectors()) {
        const std::size_t end = ends.front();
        if (end >= connector.size() && text.lower.compare(end - connector.size(), connector.size(), connector) == 0) {
          ends.push_back(skip_spaces_back(text, end - connector.size()));
        }
      }
      for (std::size_t end : ends) {
        if (end == 0) continue;
        // "one slide on X", "une diapo sur X" add a slide; a deck is never counted in one.
        if (auto number = number_ending_at(text, end); number && number->second >= 2) {
          return CountSpan{with_qualifier(text, number->first), with_bound_after(text, at + word.size()), number->second, at};
        }
      }
    }
  }
  // A count joined to its slide word as one adjective ("a fifteen-slide deck", "a 12-slide talk").
  for (const auto& word : slide_words()) {
    for (std::size_t at = text.lower.find(word); at != npos; at = text.lower.find(word, at + 1)) {
      const std::size_t end = at + word.size();
      if (at < 2 || text.lower[at - 1] != U'-' || (end < text.size() && word_char(text.lower[end]))) continue;
      if (auto number = number_ending_at(text, at - 1); number && number->second >= 2) {
        return CountSpan{with_qualifier(text, number->first), end, number->second};
      }
    }
  }
  // A figure or a number word alone ("12", "a dozen", "열두").
  const Text bare = trimmed(without_phrases(text, {&filler_words()}));
  if (!bare.empty()) {
    if (auto number = number_ending_at(bare, bare.size()); number && number->first == 0) {
      const std::size_t from = text.lower.find(bare.lower);
      if (from != npos) return CountSpan{from, from + bare.size(), number->second};
    }
  }
  return std::nullopt;
}

// ---- tone, language, references --------------------------------------------------------------------

std::optional<std::string> tone_of(const Text& clause) {
  bool marked = false;
  bool worded = false;
  for (const auto& m : tone_markers()) marked = marked || find_phrase(clause, m) != npos;
  for (const auto& t : tone_words()) worded = worded || find_phrase(clause, t) != npos;
  if (!marked && !worded) return std::nullopt;
  const Text leftover = collapsed(without_phrases(clause, {&tone_words(), &tone_markers(), &filler_words(), &conjunctions()}));
  if (!leftover.empty()) {
    // "tone: something of its own" names a tone in a few words.
    if (!marked || word_count(leftover) > 2 || leftover.size() > 24) return std::nullopt;
  }
  const Text value = collapsed(without_phrases(clause, {&tone_markers(), &filler_words()}));
  std::string tone = trimmed(value).utf8();
  if (tone.empty()) return std::nullopt;
  return tone;
}

// A clause that asks for a deck language: the language's name (in any language, from the locale data)
// with nothing but words of asking around it. "A lesson in French grammar" asks for none.
std::optional<std::string> language_asked(const Text& clause) {
  static const List asking = {U"everything", U"all", U"deck", U"slides", U"presentation", U"text", U"texts", U"the",
                              U"it", U"them", U"please", U"write", U"make", U"do", U"to", U"in", U"into", U"could",
                              U"can", U"you", U"whole", U"entire", U"thing", U"instead", U"version", U"now",
                              U"alles", U"ganze", U"folien", U"auf", U"tout", U"en", U"les", U"diapositives", U"todo",
                              U"em", U"tudo", U"semua", U"dalam", U"ke", U"tất cả", U"sang", U"ทั้งหมด", U"전부", U"모두",
                              U"全部", U"すべて", U"成", U"に", U"で", U"全部用", U"सब", U"को", U"het", U"op", U"na", U"po",
                              U"w", U"języku", U"языке", U"на", U"по", U"in lingua", U"versión", U"versão", U"versione", U"versie",
                              U"que sea", U"que esté", U"que seja", U"que soit"};
  for (const auto& [name, code] : deck_language_names()) {
    // A name of one or two letters is some language's word for something else.
    if (name.size() < 3 && !spaceless(name.front()) && !(name.front() >= 0xAC00 && name.front() <= 0xD7AF)) continue;
    if (find_phrase(clause, name) == npos) continue;
    if (nothing_but(clause, {&language_names_only(), &translate_words(), &filler_words(), &asking, &edit_verbs(),
                             &deck_pronouns(), &request_tails()})) {
      return code;
    }
  }
  return std::nullopt;
}

// "translate it", "kannst du das übersetzen": asks for a language without naming one.
bool only_asks_translation(const Text& clause) {
  bool verb = false;
  for (const auto& word : translate_verbs()) verb = verb || find_phrase(clause, word) != npos;
  return verb && nothing_but(clause, {&translate_verbs(), &translate_words(), &edit_verbs(), &deck_pronouns(),
                                      &filler_words(), &request_tails()});
}

// [verb] [it] comparative [slides | detail]: "make it shorter", "fewer slides", "more detail",
// "mach es kürzer", "枚数を減らして". -1 shrinks, +1 grows, 0 when the clause is no such edit.
int count_step_of(const Text& clause) {
  auto has_any = [](const Text& text, const List& list) {
    return std::any_of(list.begin(), list.end(), [&](const auto& w) { return find_phrase(text, w) != npos; });
  };
  const bool fewer = has_any(clause, fewer_words());
  // "plus court" shrinks: the comparative's own words are no "more".
  const bool more = has_any(without_phrases(clause, {&fewer_words()}), more_words());
  if (fewer == more) return 0;
  if (!nothing_but(clause, {&fewer_words(), &more_words(), &extent_words(), &slide_words(), &vehicle_words(),
                            &edit_verbs(), &deck_pronouns(), &filler_words(), &request_tails()})) {
    return 0;
  }
  return fewer ? -1 : 1;
}

Text without_trailing(Text text, std::initializer_list<const List*> lists) {
  for (bool changed = true; changed && !text.empty();) {
    changed = false;
    for (const List* list : lists) {
      for (const auto& tail : *list) {
        if (tail.size() < text.size() && text.lower.compare(text.size() - tail.size(), tail.size(), tail) == 0 &&
            (spaceless(tail.front()) || (tail.front() >= 0xAC00 && tail.front() <= 0xD7AF) || is_space(text.lower[text.size() - tail.size() - 1]))) {
          text = trimmed(text.slice(0, text.size() - tail.size()));
          changed = true;
          break;
        }
      }
    }
  }
  return text;
}

// "the part about X", "den Teil über X", "la slide sur X": what a frame noun and its marker name.
Text without_frame(Text what) {
  for (const auto& marker : subject_markers()) {
    const std::size_t at = find_phrase(what, marker);
    if (at == npos || at == 0 || word_count(what.slice(0, at)) > 3) continue;
    const Text after = trimmed(what.slice(at + marker.size(), what.size()));
    if (!after.empty()) what = after;
    break;
  }
  return trimmed(without_leading(what, {&filler_words()}));
}

// Drop marker + what: "drop the part about X", "without X", "ohne X", "lass X weg", "Xを削除して",
// "X는 빼 주세요", "去掉X". What it names, when the clause drops something.
std::optional<Text> dropped_of(const Text& clause) {
  const Text text = without_trailing(clause, {&request_tails(), &filler_words()});
  std::optional<Text> what;
  for (const auto& lead : drop_leads()) {
    const std::size_t at = find_phrase(text, lead);
    if (at == npos) continue;
    // Nothing but asking before it: "please drop", "can you remove", "bitte ohne".
    if (at > 0 && !nothing_but(text.slice(0, at), {&filler_words(), &edit_verbs(), &request_leads()})) continue;
    what = trimmed(text.slice(at + lead.size(), text.size()));
    break;
  }
  // The tail as said ("…は外してください"), or once the politeness after it is off ("…外して ください").
  for (const Text& said : {trimmed(clause), text}) {
    for (const auto& tail : drop_tails()) {
      if (what) break;
      const bool joined = spaceless(tail.front()) || (tail.front() >= 0xAC00 && tail.front() <= 0xD7AF);
      if (tail.size() >= said.size() || said.lower.compare(said.size() - tail.size(), tail.size(), tail) != 0) continue;
      if (!joined && !is_space(said.lower[said.size() - tail.size() - 1])) continue;
      what = without_leading(trimmed(said.slice(0, said.size() - tail.size())), {&edit_verbs(), &request_leads()});
    }
  }
  if (!what) return std::nullopt;
  Text named = without_frame(without_trailing(*what, {&drop_tails(), &request_tails()}));
  if (named.empty() || nothing_but(named, {&filler_words(), &deck_pronouns()})) return std::nullopt;
  return named;
}

bool refers_back(const Text& clause) {
  if (word_count(clause) > 10) return false;
  auto has_any = [&](const List& list) {
    return std::any_of(list.begin(), list.end(), [&](const auto& w) { return find_phrase(clause, w) != npos; });
  };
  if (has_any(back_places())) return true;
  // "wie gesagt" says it with two words; "I already said so", "как я говорил" with more.
  return has_any(saying_verbs()) && (has_any(back_times()) || has_any(as_markers()));
}

// ---- audience ------------------------------------------------------------------------------------

bool listener_word_in(const Text& word) {
  for (const auto& listener : listener_words()) {
    if (find_phrase(word, listener) != npos) return true;
    // "12-year-olds", "학생들", "中学生": a listener word ending a longer word.
    const std::size_t at = word.lower.rfind(listener);
    if (at != npos && at > 0 && at + listener.size() == word.size() &&
        (!word_char(word.lower[at - 1]) || spaceless(listener.front()) || (listener.front() >= 0xAC00 && listener.front() <= 0xD7AF))) {
      return true;
    }
    if (at != npos && (listener.front() >= 0xAC00 && listener.front() <= 0xD7AF)) return true;
  }
  return false;
}

// Listeners are what the phrase is about: its last word ("our retail partners", not "our community
// garden"), or a word a complement follows ("Schüler der 9. Klasse", "students of class 5").
bool listeners_in(const Text& text) {
  const auto all = words(trimmed(text));
  if (all.empty()) return false;
  if (spaceless(all.back().typed.front())) return listener_word_in(text);
  if (listener_word_in(trimmed(all.back()))) return true;
  static const List complements = {U"of", U"from", U"in", U"at", U"on", U"with", U"de", U"du", U"des", U"der", U"die",
                                   U"das", U"den", U"aus", U"im", U"di", U"da", U"do", U"del", U"dari", U"của", U"ở"};
  for (std::size_t i = 0; i + 1 < all.size(); ++i) {
    if (one_of(complements, all[i + 1].lower) && listener_word_in(trimmed(all[i]))) return true;
  }
  // Vietnamese and Thai put the noun first: "học sinh tiểu học" are pupils of a primary school.
  const bool noun_first = std::any_of(text.typed.begin(), text.typed.end(), [](char32_t c) {
    return (c >= 0x1EA0 && c <= 0x1EF9) || c == 0x01A1 || c == 0x01B0 || c == 0x0111 || thai(c);
  });
  if (noun_first && all.size() > 1) {
    for (std::size_t n = 1; n <= 2 && n < all.size(); ++n) {
      const std::size_t end = text.lower.find(all[n - 1].lower) + all[n - 1].size();
      if (listener_word_in(trimmed(text.slice(0, end)))) return true;
    }
  }
  // A listener word followed by the name of its group only: "siswa SMA", "students 12+", "lớp 5".
  for (std::size_t i = 0; i + 1 < all.size(); ++i) {
    if (!listener_word_in(trimmed(all[i]))) continue;
    const bool named = std::all_of(all.begin() + static_cast<std::ptrdiff_t>(i) + 1, all.end(), [](const Text& word) {
      for (std::size_t k = 0; k < word.size(); ++k) {
        const char32_t c = word.typed[k];
        if (word_char(c) && digit_value(c) < 0 && c == word.lower[k]) return false;  // a lower-case letter
      }
      return true;
    });
    if (named) return true;
  }
  return false;
}

// Where a clause about something else starts after `from` ("... partners that explains ...").
// How far listeners named after "for" reach: to any word that starts a clause about something else
// ("for our partners |that explains"), in an answer to "who will watch" to a relative or a subject
// marker only ("for my class |on photosynthesis"), in a clause of its own to a relative only ("for
// nurses on night shifts").
enum class Reach { clause, answer, own_clause };

std::size_t other_clause_at(const Text& text, std::size_t from, Reach reach) {
  static const List relatives = {U"that", U"who", U"which", U"whose", U"qui", U"qu'", U"welche", U"yang", U"mà",
                                 U"जो", U"so that", U"because", U"to explain", U"explaining"};
  static const List answer = [] {
    List out = relatives;
    out.insert(out.end(), {U"about", U"on"});
    return out;
  }();
  std::size_t first = npos;
  for (const auto& word : reach == Reach::answer ? answer : reach == Reach::own_clause ? relatives : clause_starters()) {
    const std::size_t at = find_phrase(text, word, from);
    if (at != npos && at > from) first = std::min(first, at);
  }
  return first;
}

// "my class", "la mia classe", "nos voisins", "моих коллег": a possessive opens listeners after "for".
bool opens_with_possessive(const Text& who) {
  static const List articles = {U"the", U"la", U"le", U"les", U"il", U"i", U"gli", U"lo", U"os", U"as", U"o", U"a",
                                U"el", U"los", U"las"};
  const Text rest = without_leading(who, {&articles});  // "la mia", "os meus"
  for (const auto& word : possessives()) {
    if (starts_with_phrase(who, word) || starts_with_phrase(rest, word)) return word_count(who) >= 2;
  }
  return false;
}

std::size_t after_vehicle(const Text& text, bool* vehicle_only);

// "para adolescentes", "per i condomini", "for beginners": at the end of a request that names its
// kind and subject, "for" and a short plural names who watches ("saving for retirement" names none).
bool plural_people(const Text& who, bool ends_clause) {
  if (!ends_clause || word_count(who) > 3) return false;
  const auto all = words(who);
  if (all.empty()) return false;
  const std::u32string& last = trimmed(all.back()).lower;
  if (last.size() < 4) return false;
  const char32_t end = last.back();
  return end == U's' || end == U'x' || (end == U'i' && last[last.size() - 2] != U'i') || last.ends_with(U"들");
}

// Languages that put adjectives after the noun name listeners first: "una scuola media", "des élèves
// débutants", "siswa sekolah dasar".
bool noun_first_listeners(const Text& who, const Text& clause) {
  const auto all = words(who);
  if (all.size() < 2 || all.size() > 4) return false;
  static const std::set<std::string> noun_first = {"it", "es", "fr", "pt", "ro", "ca", "id", "ms", "vi"};
  const auto language = identified_language(clause.utf8());
  if (!language || !noun_first.count(*language)) return false;
  for (std::size_t i = 0; i < 2 && i + 1 < all.size(); ++i) {
    if (listener_word_in(trimmed(all[i]))) return true;
  }
  return false;
}

struct AudienceFound {
  std::string who;
  Text rest;
};

std::optional<AudienceFound> audience_of(const Text& clause, bool answering, bool holds_subject) {
  // "Audience: parents", "the audience is the board"
  for (const auto& label : audience_labels()) {
    if (!starts_with_phrase(clause, label)) continue;
    std::size_t i = label.size();
    while (i < clause.size() && (is_space(clause.lower[i]) || clause.lower[i] == U':' || clause.lower[i] == U'：')) ++i;
    for (std::u32string_view verb : {U"is ", U"are ", U"will be ", U"ist ", U"sont ", U"es ", U"são "}) {
      if (clause.lower.compare(i, verb.size(), verb) == 0) i += verb.size();
    }
    const Text who = trimmed(clause.slice(i, clause.size()));
    if (!who.empty() && i > label.size()) return AudienceFound{who.utf8(), Text()};
  }
  // "给外国游客看的": who a Chinese request is shown to, wherever it stands in the clause.
  for (std::u32string_view lead : {U"给", U"为", U"面向"}) {
    if (starts_with_phrase(clause, lead)) {
      std::size_t end = clause.size();
      for (std::u32string_view tail : {U"看的", U"看", U"的"}) {
        if (clause.size() > lead.size() + tail.size() && clause.lower.compare(end - tail.size(), tail.size(), tail) == 0) {
          end -= tail.size();
          break;
        }
      }
      const Text who = trimmed(clause.slice(lead.size(), end));
      if (!who.empty() && end < clause.size()) return AudienceFound{who.utf8(), Text()};
    }
    // Within a clause only "给…看" is sure to name viewers ("因为", "作为" hold 为).
    const std::size_t at = lead == U"给" ? clause.lower.find(lead) : npos;
    if (at == npos || at == 0) continue;
    const std::size_t shown = clause.lower.find(U"看", at + lead.size());
    if (shown == npos || shown == at + lead.size()) continue;
    std::size_t end = shown + 1;
    if (end < clause.size() && clause.lower[end] == U'的') ++end;
    const Text who = trimmed(clause.slice(at + lead.size(), shown));
    if (!who.empty()) return AudienceFound{who.utf8(), cut_out(clause, at, end)};
  }
  // "for the sales team", "pour nos investisseurs", "dành cho học sinh"
  for (const auto& lead : audience_leads()) {
    for (std::size_t at = find_phrase(clause, lead); at != npos; at = find_phrase(clause, lead, at + 1)) {
      std::size_t from = at + lead.size();
      while (from < clause.size() && is_space(clause.lower[from])) ++from;
      if (from >= clause.size()) continue;
      const bool whole = answering && at == 0;
      // A clause that opens with "for" and holds no subject names the listeners to its end ("for nurses
      // on night shifts"), but for a clause about something else ("that explains …").
      const Reach reach = at != 0 ? Reach::clause : answering ? Reach::answer : holds_subject ? Reach::clause : Reach::own_clause;
      std::size_t end = other_clause_at(clause, from, reach);
      if (end == npos) end = clause.size();
      const Text who = trimmed(clause.slice(from, end));
      // "my neighbours" are the listeners of "a presentation … for my neighbours", never of "Plan for our
      // community garden", where the phrase belongs to the subject.
      bool only = false;
      const bool after_kind = (opens_with_possessive(who) || plural_people(who, end == clause.size()) ||
                               noun_first_listeners(who, clause)) &&
                              after_vehicle(clause.slice(0, at), &only) != npos;
      if (who.empty() || (!whole && !listeners_in(who) && !after_kind)) continue;
      return AudienceFound{who.utf8(), cut_out(clause, at, end)};
    }
  }
  // "छात्रों के लिए", "학생들을 위한", "中学生向けの"
  for (const auto& tail : audience_tails()) {
    const std::size_t at = clause.lower.find(tail);
    if (at == npos || at == 0) continue;
    std::size_t from = at;
    if (spaceless(clause.lower[at - 1])) {
      while (from > 0 && spaceless(clause.lower[from - 1]) &&
             std::u32string_view(U"のをはがにでと、").find(clause.lower[from - 1]) == std::u32string_view::npos) {
        --from;
      }
    } else {
      int words_back = 0;
      while (from > 0) {
        --from;
        if (is_space(clause.lower[from]) && ++words_back == 3) {
          ++from;
          break;
        }
      }
    }
    const Text who = trimmed(clause.slice(from, at));
    // "向け" and "에게" name listeners whatever the noun; "을 위한" may name a purpose ("건강을 위한").
    static const List only_listeners = {U"向け", U"向けの", U"에게", U"들에게", U"대상", U"대상으로", U"대상의"};
    const bool plural_people = !who.empty() && (who.lower.ends_with(U"들을") || who.lower.ends_with(U"들를") || who.lower.ends_with(U"들"));
    if (who.empty() || (!answering && !one_of(only_listeners, tail) && !plural_people && !listeners_in(who))) continue;
    std::string name = who.utf8();
    // Korean object particles stay with the listeners' word ("학생들을 위한"): take them off.
    for (std::string_view particle : {"을", "를"}) {
      if (name.size() > particle.size() && name.compare(name.size() - particle.size(), particle.size(), particle) == 0) {
        name.resize(name.size() - particle.size());
      }
    }
    return AudienceFound{name, cut_out(clause, from, at + tail.size())};
  }
  return std::nullopt;
}

// ---- requests ------------------------------------------------------------------------------------

Text without_request_leads(Text text) {
  for (bool changed = true; changed && !text.empty();) {
    const std::size_t before = text.size();
    text = without_leading(text, {&request_leads()});
    // "一份", "一个", "一場": one and a measure word before a Chinese noun.
    if (text.size() > 3 && (text.lower[0] == U'一' || text.lower[0] == U'个') && one_of(measure_words(), text.lower.substr(1, 1))) {
      text = trimmed(text.slice(2, text.size()));
    }
    for (const auto& tail : request_tails()) {
      if (tail.size() < text.size() && ends_with_phrase(text, tail)) {
        text = trimmed(text.slice(0, text.size() - tail.size()));
        break;
      }
    }
    changed = text.size() != before;
  }
  return text;
}

// Articles, a few adjectives and a kind of presentation, then a subject marker: where the subject
// starts ("a short lesson on |photosynthesis", "a research talk at a conference about |federated
// learning"); npos when the text does not open so.
bool hangul(char32_t c) { return c >= 0xAC00 && c <= 0xD7AF; }

// Where the first word naming a kind of presentation, or slides, stands; npos when none does. The word
// for a presentation is one stem in most languages that write it in Latin or Cyrillic ("presentazione",
// "presentatie", "prezentacja", "презентация").
struct VehicleAt {
  std::size_t from = npos, to = npos;
};
VehicleAt vehicle_in(const Text& text) {
  VehicleAt found;
  auto take = [&](std::size_t from, std::size_t to) {
    if (from < found.from) found = {from, to};
  };
  // Slides name the kind too ("I need slides on X"), but not words that short that they are parts of
  // others ("장" of "시장", "trang" of "trang trọng").
  static const List slides = [] {
    List out;
    for (const auto& word : slide_words()) {
      if (word.size() >= 4 && word != U"trang") out.push_back(word);
    }
    return out;
  }();
  // "we should talk about", "to present": after a subject pronoun or a modal the word is a verb.
  static const List verb_context = {U"to", U"should", U"will", U"would", U"can", U"could", U"must", U"shall", U"might",
                                    U"we", U"i", U"you", U"they", U"let's", U"lets", U"we'll", U"i'll"};
  auto as_noun = [&](std::size_t at) {
    std::size_t end = at;
    while (end > 0 && is_space(text.lower[end - 1])) --end;
    std::size_t start = end;
    while (start > 0 && !is_space(text.lower[start - 1])) --start;
    return start == end || !one_of(verb_context, text.lower.substr(start, end - start));
  };
  for (const List* list : {&vehicle_words(), &slides}) {
    for (const auto& vehicle : *list) {
      const std::size_t at = find_phrase(text, vehicle);
      if (at != npos && as_noun(at)) take(at, at + vehicle.size());
    }
  }
  std::size_t start = 0;
  for (const auto& word : words(text)) {
    start = text.lower.find(word.lower, start);
    if (start == npos) break;
    for (std::u32string_view stem : {U"presenta", U"prezenta", U"презента", U"präsenta", U"présenta", U"apresenta"}) {
      if (word.lower.compare(0, stem.size(), stem) == 0) take(start, start + word.size());
    }
    start += word.size();
  }
  // Kinds named together are one ("プレゼン資料", "발표 자료", "slide deck").
  for (bool longer = found.to != npos; longer;) {
    longer = false;
    std::size_t next = found.to;
    while (next < text.size() && is_space(text.lower[next])) ++next;
    for (const auto& vehicle : vehicle_words()) {
      if (next < text.size() && text.lower.compare(next, vehicle.size(), vehicle) == 0 &&
          (spaceless(vehicle.back()) || next + vehicle.size() == text.size() || !word_char(text.lower[next + vehicle.size()]) ||
           hangul(vehicle.back()))) {
        found.to = next + vehicle.size();
        longer = true;
        break;
      }
    }
  }
  return found;
}

// Whether a subject marker of two letters or more stands in the text ("a workshop about giving a talk").
bool holds_subject_marker(const Text& text) {
  return std::any_of(subject_markers().begin(), subject_markers().end(),
                     [&](const auto& marker) { return marker.size() > 1 && find_phrase(text, marker) != npos; });
}

// Articles, a few words of asking and a kind of presentation, then a subject marker: where the
// subject starts ("a short lesson on |photosynthesis", "tu peux me faire une présentation sur |la
// permaculture"); npos when the text does not open so. The words before the kind ask for it: no
// subject marker stands among them.
std::size_t after_vehicle(const Text& text, bool* vehicle_only) {
  *vehicle_only = false;
  const VehicleAt vehicle = vehicle_in(text);
  if (vehicle.from == npos) return npos;
  const Text before = text.slice(0, vehicle.from);
  if (word_count(before) > 8 || (word_count(before) > 4 && holds_subject_marker(before))) return npos;
  const std::size_t vehicle_end = vehicle.to;
  // The first marker, in its longest form ("zum Thema" before "zum").
  std::size_t best_at = npos;
  std::size_t best = npos;
  for (const auto& marker : subject_markers()) {
    const std::size_t at = find_phrase(text, marker, vehicle_end);
    if (at == npos) continue;
    // The words between the kind and its marker name where or how long ("at a conference").
    if (word_count(text.slice(vehicle_end, at)) > 8) continue;
    if (at < best_at || (at == best_at && at + marker.size() > best)) {
      best_at = at;
      best = at + marker.size();
    }
  }
  if (best == npos) {
    *vehicle_only = true;
    return vehicle_end;
  }
  return best;
}

// In languages that put the subject first: "광합성에 대한 수업", "光合成の授業", "光合成についての授業";
// with a postposition and the asking after the kind: "X hakkında bir sunum hazırlar mısın", "X पर एक
// प्रस्तुति बना सकते हैं", "마케팅 전략 발표 준비 중이에요".
std::optional<Text> subject_before_vehicle(const Text& text) {
  if (const VehicleAt vehicle = vehicle_in(text); vehicle.from != npos && vehicle.from > 0) {
    Text before = trimmed(text.slice(0, vehicle.from));
    // "bir", "एक", "한": the number one stands as an article.
    if (const auto all = words(before); all.size() >= 2 && number_word_value(all.back().lower) == 1) {
      before = trimmed(before.slice(0, before.size() - all.back().size()));
    }
    for (const auto& post : subject_postpositions()) {
      if (before.size() <= post.size() || !ends_with_phrase(before, post)) continue;
      const Text subject = without_request_leads(trimmed(before.slice(0, before.size() - post.size())));
      if (!subject.empty()) return subject;
    }
    // The kind as the object of the verb that follows: "…발표 준비 중이에요", "…資料を作りたいです".
    const Text after = trimmed(text.slice(vehicle.to, text.size()));
    const bool object = !after.empty() && std::u32string_view(U"をが을를").find(after.lower.front()) != std::u32string_view::npos;
    const bool korean_tail = hangul(text.lower[vehicle.from]) && !after.empty() && word_count(after) <= 3 && !holds_subject_marker(after);
    const bool verb_last_script = spaceless(text.lower[vehicle.from]) || hangul(text.lower[vehicle.from]);
    if (verb_last_script && (object || korean_tail)) {
      Text subject = without_request_leads(before);
      // A particle ends the subject's noun phrase ("情報セキュリティの") or was left by a phrase cut out
      // before it ("に情報…").
      while (!subject.empty() && std::u32string_view(U"のにをはがで의").find(subject.lower.back()) != std::u32string_view::npos) {
        subject = trimmed(subject.slice(0, subject.size() - 1));
      }
      while (!subject.empty() && std::u32string_view(U"にをはがで").find(subject.lower.front()) != std::u32string_view::npos) {
        subject = trimmed(subject.slice(1, subject.size()));
      }
      if (!subject.empty()) return subject;
    }
  }
  for (const auto& vehicle : vehicle_words()) {
    // Latin-script languages name the kind first ("Seed pitch deck" is a pitch deck, titled as said).
    if (vehicle.front() < 0x0250) continue;
    if (!ends_with_phrase(text, vehicle) && !(text.size() > vehicle.size() &&
                                              text.lower.compare(text.size() - vehicle.size(), vehicle.size(), vehicle) == 0 &&
                                              spaceless(vehicle.front()))) {
      continue;
    }
    Text before = trimmed(text.slice(0, text.size() - vehicle.size()));
    for (const auto& marker : subject_markers()) {
      if (before.size() > marker.size() && before.lower.compare(before.size() - marker.size(), marker.size(), marker) == 0) {
        before = trimmed(before.slice(0, before.size() - marker.size()));
        break;
      }
    }
    for (std::u32string_view particle : {U"の", U"的", U"에", U"의", U"का", U"की", U"के"}) {
      if (before.size() > particle.size() && before.lower.compare(before.size() - particle.size(), particle.size(), particle) == 0) {
        before = trimmed(before.slice(0, before.size() - particle.size()));
      }
    }
    if (!before.empty()) return before;
  }
  return std::nullopt;
}

// The subject that a marker of the subject names, in languages that do not open with a kind of
// presentation: before a Japanese or Korean postposition ("…について", "…에 대한"), after a Chinese
// preposition up to the noun it qualifies ("关于…的简报"), or after a marker that opens the request
// ("Sobre la Revolución Mexicana").
std::optional<Text> subject_by_marker(const Text& text) {
  for (std::u32string_view marker : {U"についての", U"について", U"に関する", U"に関して", U"에 대한", U"에 관한", U"에 대해서",
                                     U"에 대해"}) {
    const std::size_t at = text.lower.find(marker);
    if (at == npos || at == 0) continue;
    Text before = without_request_leads(trimmed(text.slice(0, at)));
    if (!before.empty()) return before;
  }
  // "关于X的简报", "介绍X的简报" (a deck that introduces X).
  for (std::u32string_view marker : {U"关于", U"有关", U"介绍"}) {
    const std::size_t at = text.lower.find(marker);
    if (at == npos) continue;
    Text after = trimmed(text.slice(at + marker.size(), text.size()));
    const std::size_t of = after.lower.rfind(U'的');
    if (of != npos && of > 0) after = trimmed(after.slice(0, of));
    if (!after.empty()) return after;
  }
  for (const auto& marker : subject_markers()) {
    if (!word_char(marker.front()) || spaceless(marker.front()) || !starts_with_phrase(text, marker)) continue;
    const Text rest = trimmed(text.slice(marker.size(), text.size()));
    if (word_count(rest) >= 2) return rest;
  }
  return std::nullopt;
}

// "It's about federated learning", "The topic is X", "Thema: X": the subject a later clause names.
std::optional<Text> named_subject(const Text& clause, bool labelled_only = false) {
  static const List leads = longest_first_list({U"it's about", U"it is about", U"it will be about", U"the topic is",
                                                U"topic", U"the topic", U"the subject is", U"subject", U"it's on", U"it is on",
                                                U"about", U"thema", U"es geht um", U"sujet", U"le sujet est", U"tema",
                                                U"el tema es", U"o tema é", U"topiknya", U"chủ đề", U"주제는", U"テーマは",
                                                U"主题是"});
  for (const auto& lead : leads) {
    if (!starts_with_phrase(clause, lead)) continue;
    // "about X" alone may be a count ("about 10") or a point; a label names the subject outright.
    if (labelled_only && (lead == U"about" || lead == U"it's on" || lead == U"it is on")) continue;
    Text rest = trimmed(clause.slice(lead.size(), clause.size()));
    if (!rest.empty()) return rest;
  }
  return std::nullopt;
}

// [openers] verb [openers] [marker], or a joiner: "it should cover X", "add one on X", "and X",
// "wir sollten über X", "the main points are X". The openers count only before a verb or marker.
Text without_point_opening(Text text) {
  static const List copulas = {U"are", U"is", U"sind", U"ist", U"sont", U"son", U"são", U"sono", U"zijn"};
  auto strip = [](Text& t, const List& list) {
    for (const auto& word : list) {
      if (starts_with_phrase(t, word) && word.size() < t.size()) {
        t = trimmed(t.slice(word.size(), t.size()));
        return true;
      }
    }
    return false;
  };
  // The number one as an article ("une", "eine", "một").
  auto strip_one = [](Text& t) {
    // "一页", "一张": one and a slide word or measure word, written on.
    if (t.size() > 2 && t.lower[0] == U'一' &&
        (one_of(measure_words(), t.lower.substr(1, 1)) || one_of(slide_words(), t.lower.substr(1, 1)))) {
      t = trimmed(t.slice(2, t.size()));
      return true;
    }
    const auto all = words(t);
    if (all.size() < 2 || number_word_value(all.front().lower) != 1) return false;
    t = trimmed(t.slice(all.front().size(), t.size()));
    return true;
  };
  // Before the verb, an exclamation joined on ("Oh and also add X"): the verb opens the point.
  if (const auto all = words(text); all.size() > 2) {
    std::size_t at = 0;
    for (std::size_t i = 0; i < all.size() && i <= 3; ++i) {
      at = text.lower.find(all[i].lower, at);
      if (i == 0 || at == npos) continue;
      const Text from = text.slice(at, text.size());
      const Text before = text.slice(0, at);
      const bool verb = std::any_of(point_verbs().begin(), point_verbs().end(), [&](const auto& v) { return starts_with_phrase(from, v); });
      const bool joined = std::any_of(conjunctions().begin(), conjunctions().end(), [&](const auto& c) { return find_phrase(before, c) != npos; });
      // "Could you also include", "Oh and also add": asking or a joined exclamation before the verb.
      if (verb && (joined || nothing_but(before, {&request_leads(), &filler_words(), &point_joiners(), &edit_verbs()}))) {
        text = trimmed(from);
        break;
      }
      at += all[i].size();
    }
  }
  Text kept = text;
  Text t = text;
  bool opened = false;  // openers read since the last cut
  for (bool more = true; more;) {
    more = false;
    if (strip(t, point_joiners())) {
      kept = t;
      opened = false;
      more = true;
    } else if (strip(t, point_verbs())) {
      // "add one on X", "ajoute aussi une diapo sur X", "add something about X"
      while (strip(t, point_openers()) || strip(t, point_joiners()) || strip(t, slide_words()) || strip_one(t)) {
      }
      // "add a part on X", "thêm phần về X": what the added slide is, then its marker.
      if (!strip(t, subject_markers())) {
        for (const auto& marker : subject_markers()) {
          const std::size_t at = find_phrase(t, marker);
          if (at == npos || at == 0 || word_count(t.slice(0, at)) > 2 || spaceless(t.lower.front())) continue;
          const Text after = trimmed(t.slice(at + marker.size(), t.size()));
          if (!after.empty()) t = after;
          break;
        }
      }
      kept = t;
      opened = false;
      more = true;
    } else if (opened && strip(t, subject_markers())) {
      kept = t;
      opened = false;
      more = true;
    } else if (strip(t, point_labels()) || strip(t, point_openers())) {
      // "the main points are X", "key points: X"
      if (strip(t, copulas)) kept = t;
      opened = true;
      more = true;
    }
  }
  return kept;
}

Text without_point_lead(Text text) {
  for (bool changed = true; changed;) {
    const std::size_t before = text.size();
    text = without_point_opening(text);
    for (const auto& tail : point_tails()) {
      if (tail.size() < text.size() && text.lower.compare(text.size() - tail.size(), tail.size(), tail) == 0 &&
          (!word_char(tail.front()) || spaceless(tail.front()) || hangul(tail.front()) || is_space(text.lower[text.size() - tail.size() - 1]))) {
        // With the verb last, the asking stands first: "kannst du noch Batterien hinzufügen".
        text = without_leading(trimmed(text.slice(0, text.size() - tail.size())), {&request_leads(), &point_openers()});
        break;
      }
    }
    // "batteries too", "les batteries aussi"
    for (const auto& word : point_joiners()) {
      if (word.size() < text.size() && ends_with_phrase(text, word) && is_space(text.lower[text.size() - word.size() - 1])) {
        text = trimmed(text.slice(0, text.size() - word.size()));
        break;
      }
    }
    // "Topics: a" holds the point "a".
    for (const auto& label : point_labels()) {
      if (!starts_with_phrase(text, label)) continue;
      std::size_t i = label.size();
      while (i < text.size() && is_space(text.lower[i])) ++i;
      if (i < text.size() && (text.lower[i] == U':' || text.lower[i] == U'：')) {
        text = trimmed(text.slice(i + 1, text.size()));
        break;
      }
    }
    changed = text.size() != before;
  }
  return text;
}

// The words before a colon that opens a list ("I'd like to cover: safety", "Incluye: el Porfiriato")
// never join its first point; a numbered label ("Phase 1: planning") is part of it.
Text after_list_opening(const Text& clause) {
  for (char32_t colon : {U':', U'：'}) {
    const std::size_t at = clause.typed.find(colon);
    if (at == npos || at == 0) continue;
    const Text before = clause.slice(0, at);
    const Text after = trimmed(clause.slice(at + 1, clause.size()));
    const bool numbered = std::any_of(before.typed.begin(), before.typed.end(), [](char32_t c) { return digit_value(c) >= 0; });
    if (!after.empty() && !numbered) return after;
  }
  return clause;
}

// Splits a clause at conjunctions ("cakes and coffee", "빵 및 커피").
std::vector<Text> split_conjunctions(const Text& clause) {
  std::vector<Text> out;
  std::size_t start = 0;
  std::size_t i = 0;
  while (i < clause.size()) {
    std::size_t best = npos;
    std::size_t length = 0;
    for (const auto& word : conjunctions()) {
      const std::size_t at = find_phrase(clause, word, i);
      // A conjunction joins two words: never at the start or the end.
      if (at == npos || at == 0 || at + word.size() >= clause.size()) continue;
      if (!is_space(clause.lower[at - 1]) && !spaceless(word.front())) continue;
      if (at < best) {
        best = at;
        length = word.size();
      }
    }
    if (best == npos) break;
    out.push_back(trimmed(clause.slice(start, best)));
    start = i = best + length;
  }
  out.push_back(trimmed(clause.slice(start, clause.size())));
  std::vector<Text> kept;
  for (auto& part : out) {
    if (!part.empty()) kept.push_back(std::move(part));
  }
  return kept;
}

// Whether what follows a count is introduced as content: by a subject marker, a colon or a kind of
// presentation.
bool count_leaves_content(const Text& after) {
  const Text asked = without_request_leads(without_leading(after, {&filler_words(), &count_qualifiers()}));
  return holds_subject_marker(asked) || asked.typed.find(U':') != npos || vehicle_in(asked).from != npos;
}

// A pronoun joined to its verb by a hyphen ("traduis-la", "fais-le", "haz-lo") read as a word of its
// own; the text keeps its length.
Text with_clitics_apart(Text text) {
  for (const auto& pronoun : deck_pronouns()) {
    for (std::size_t at = text.lower.find(pronoun); at != npos; at = text.lower.find(pronoun, at + 1)) {
      const std::size_t end = at + pronoun.size();
      if (at < 2 || text.lower[at - 1] != U'-' || !word_char(text.lower[at - 2])) continue;
      if (end < text.size() && word_char(text.lower[end])) continue;
      text.typed[at - 1] = text.lower[at - 1] = U' ';
    }
  }
  // "traducirla", "ponerlo": an infinitive with its pronoun written on.
  static const List verbs = [] {
    List out;
    for (const List* list : {&translate_words(), &translate_verbs(), &edit_verbs()}) {
      for (const auto& verb : *list) {
        if (verb.size() >= 4 && verb.back() == U'r') out.push_back(verb);
      }
    }
    return out;
  }();
  for (const auto& verb : verbs) {
    for (std::u32string_view pronoun : {U"la", U"lo", U"las", U"los", U"le", U"les"}) {
      const std::u32string word = verb + std::u32string(pronoun);
      const std::size_t at = find_phrase(text, word);
      if (at == npos) continue;
      const std::size_t cut = at + verb.size();
      text = Text::of(text.typed.substr(0, cut) + U" " + text.typed.substr(cut));
    }
  }
  return text;
}

// Reads one clause into the reading; what is left of it, when anything. `holds_subject`: the clause may
// name the subject (the one that asks for the deck).
std::optional<Text> read_clause(Text clause, bool answering, Reading& reading, bool holds_subject = false) {
  clause = with_clitics_apart(clause);
  if (refers_back(clause)) {
    reading.refers_back = true;
    // "like I said before: watering, light": what follows the colon is said again.
    const std::size_t colon = clause.typed.find_first_of(U":：");
    if (colon == npos || trimmed(clause.slice(colon + 1, clause.size())).empty()) return std::nullopt;
    clause = trimmed(clause.slice(colon + 1, clause.size()));
  }
  if (auto language = language_asked(clause)) {
    reading.language = *language;
    return std::nullopt;
  }
  if (only_asks_translation(clause)) {
    reading.asks_translation = true;
    return std::nullopt;
  }
  if (auto span = count_span(clause)) {
    reading.slide_count = span->value;
    // After the count, only what a marker, a colon or a kind of presentation introduces is content ("8
    // slides on the budget"); the rest is the asking around it ("zehn Folien reichen").
    const Text after = trimmed(clause.slice(span->to, clause.size()));
    const bool after_is_content = !after.empty() && (holds_subject || count_leaves_content(after));
    // Before the count, two words or fewer with nothing to introduce them ask for it too ("que tenga").
    const Text before = trimmed(clause.slice(0, span->from));
    std::size_t last = span->from;
    while (last > 0 && is_space(clause.typed[last - 1])) --last;
    const bool stopped = last > 0 && std::u32string_view(U".!?:;。！？").find(clause.typed[last - 1]) != std::u32string_view::npos;
    const bool joined = std::any_of(conjunctions().begin(), conjunctions().end(), [&](const auto& c) { return find_phrase(before, c) != npos; });
    const bool before_is_asking = !holds_subject && !before.empty() && word_count(before) <= 2 && !stopped && !joined &&
                                  !count_leaves_content(before);
    // "half a dozen slides on composting": the slide word stays to name the kind of its subject.
    const bool names_kind = holds_subject && span->slide_word != npos && !after.empty() &&
                            std::any_of(subject_markers().begin(), subject_markers().end(), [&](const auto& m) { return starts_with_phrase(after, m); });
    clause = cut_out(clause, before_is_asking ? 0 : span->from,
                     names_kind ? span->slide_word : after_is_content || after.empty() ? span->to : clause.size());
    if (nothing_but(clause, {&filler_words(), &slide_words(), &number_words_only()})) return std::nullopt;
  } else if (const int step = count_step_of(clause)) {
    reading.count_step = step;
    return std::nullopt;
  }
  if (auto named = dropped_of(clause)) {
    reading.dropped.push_back(named->utf8());
    return std::nullopt;
  }
  if (auto tone = tone_of(clause)) {
    reading.tone = *tone;
    return std::nullopt;
  }
  if (auto who = audience_of(clause, answering, holds_subject)) {
    reading.audience = who->who;
    clause = who->rest;
    if (nothing_but(clause, {&filler_words()})) return std::nullopt;
  }
  clause = trimmed(clause);
  if (clause.empty() || nothing_but(clause, {&filler_words()})) return std::nullopt;
  // "can you help?": a question of asking with at most one word besides, beside the request.
  if (!holds_subject) {
    static const List questions = [] {
      List out;
      for (const auto& lead : request_leads()) {
        if (lead.find_first_of(U" -") != std::u32string::npos) out.push_back(lead);
      }
      return out;
    }();
    const bool asks = std::any_of(questions.begin(), questions.end(), [&](const auto& q) { return starts_with_phrase(clause, q); });
    const Text left = collapsed(without_phrases(clause, {&request_leads(), &filler_words(), &edit_verbs()}));
    if (asks && word_count(left) <= 1 &&
        std::none_of(point_verbs().begin(), point_verbs().end(), [&](const auto& v) { return find_phrase(clause, v) != npos; })) {
      return std::nullopt;
    }
  }
  return clause;
}

}  // namespace

// "remove roasting and add latte art": a clause holding two edits, joined by a conjunction.
std::vector<Clause> edits_apart(std::vector<Clause> clauses) {
  std::vector<Clause> out;
  for (auto& clause : clauses) {
    const Text& text = clause.text;
    std::size_t cut = npos, resume = npos;
    for (const auto& word : conjunctions()) {
      for (std::size_t at = find_phrase(text, word); at != npos && cut == npos; at = find_phrase(text, word, at + 1)) {
        if (at == 0) continue;
        const Text rest = without_leading(trimmed(text.slice(at + word.size(), text.size())), {&point_joiners(), &filler_words()});
        const Text first = without_leading(trimmed(text.slice(0, at)), {&point_joiners(), &filler_words()});
        const auto opens = [](const Text& t, const List& list) {
          return std::any_of(list.begin(), list.end(), [&](const auto& v) { return starts_with_phrase(t, v); });
        };
        // Both sides are edits: "remove roasting and add latte art", never "Oh and also add X".
        const bool edit_first = opens(first, point_verbs()) || opens(first, drop_leads());
        if (edit_first && (opens(rest, point_verbs()) || opens(rest, drop_leads()))) {
          cut = at;
          resume = at + word.size();
        }
      }
    }
    if (cut == npos || clause.listed) {
      out.push_back(std::move(clause));
      continue;
    }
    out.push_back({trimmed(text.slice(0, cut)), false});
    out.push_back({trimmed(text.slice(resume, text.size())), false});
  }
  return out;
}

Reading read_message(std::string_view text, bool answering_audience) {
  Reading reading;
  const auto clauses = edits_apart(clauses_by_line(Text::of(text)));
  for (const auto& clause : clauses) {
    if (auto rest = read_clause(clause.text, answering_audience && clauses.size() == 1, reading)) {
      reading.rest.push_back(clause.listed ? listed(*rest).utf8() : rest->utf8());
    }
  }
  return reading;
}

std::vector<std::string> points_of(const std::vector<std::string>& clauses, std::size_t limit) {
  std::vector<std::string> points;
  std::vector<Text> parts;
  for (const auto& clause : clauses) {
    // An item of a list is one point, "and" or commas and all ("1) accounts and access").
    if (marker_length(Text::of(clause).typed) > 0 && clause.find('\n') == std::string::npos) {
      const Text point = trimmed(without_point_lead(without_marker(trimmed(Text::of(clause)))));
      std::string utf8 = point.utf8();
      if (!point.empty() && points.size() < limit && std::find(points.begin(), points.end(), utf8) == points.end()) {
        points.push_back(std::move(utf8));
      }
      continue;
    }
    for (auto& part : split_clauses(Text::of(clause))) parts.push_back(std::move(part));
  }
  for (const auto& clause : parts) {
    for (const auto& part : split_conjunctions(without_point_lead(after_list_opening(without_marker(clause))))) {
      const Text point = trimmed(without_point_lead(part));
      if (point.empty() || points.size() >= limit) continue;
      std::string utf8 = point.utf8();
      if (std::find(points.begin(), points.end(), utf8) == points.end()) points.push_back(std::move(utf8));
    }
  }
  return points;
}

namespace {

// The sentences of a line: split at sentence stops in every script ("9. Klasse" stays whole).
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

// Whether a clause names a kind of presentation and its subject ("I need a deck about X", "X hakkında
// bir sunum hazırlar mısın").
bool asks_with_subject(const Text& clause) {
  bool vehicle_only = false;
  if (after_vehicle(clause, &vehicle_only) != npos && !vehicle_only) return true;
  const Text asked = without_request_leads(clause);
  return vehicle_in(asked).from != npos && (subject_by_marker(asked) || subject_before_vehicle(asked));
}

bool short_aside(const Text& unit) { return word_count(unit) <= 3 && unit.size() <= 24; }

// The sentence that asks for the deck: the first that names a kind of presentation or slides, when
// only short exclamations and questions ("Hi!", "Thanks!", "Olá, tudo bem?", "はじめまして。") stand before it;
// else the first. A short sentence ended by a stop in a script with spaces may be the subject
// ("Yearly review. We should talk about …").
std::size_t asking_sentence(const std::vector<Text>& sentences, const Text& line) {
  if (sentences.empty()) return 0;
  // "I teach 6th grade science. Could you make slides about the human heart?": a sentence or two of
  // context before the one that asks for the deck and names its subject.
  if (vehicle_in(sentences.front()).from == npos) {
    for (std::size_t i = 1; i < sentences.size() && i <= 2; ++i) {
      if (vehicle_in(sentences[i]).from != npos) {
        if (asks_with_subject(sentences[i])) return i;
        break;
      }
    }
  }
  std::size_t searched = 0;
  for (std::size_t i = 0; i < sentences.size(); ++i) {
    if (vehicle_in(sentences[i]).from != npos) return i;
    const std::size_t at = line.typed.find(sentences[i].typed, searched);
    if (at == npos || !short_aside(sentences[i])) return 0;
    std::size_t end = at + sentences[i].size();
    searched = end;
    while (end < line.size() && is_space(line.typed[end])) ++end;
    const bool exclaimed = end < line.size() && std::u32string_view(U"!！?？").find(line.typed[end]) != std::u32string_view::npos;
    // "Hello there." opens with a word of greeting or asking and asks for nothing itself.
    const auto first = words(sentences[i]);
    const bool greets = !first.empty() && one_of(filler_words(), trimmed(first.front()).lower) && i + 1 < sentences.size() &&
                        asks_with_subject(sentences[i + 1]);
    if (!exclaimed && !greets && !spaceless(sentences[i].typed.back())) return 0;
  }
  return 0;
}

// The clause that asks: the first that names a kind of presentation and its subject, when only short
// clauses ("Hey there", "Bonsoir", "пожалуйста") stand before it; else the one after a greeting of two
// words; else the first.
std::size_t asking_clause(const std::vector<Text>& clauses) {
  for (std::size_t i = 0; i < clauses.size(); ++i) {
    if (asks_with_subject(clauses[i])) return i;
    if (!short_aside(clauses[i])) break;
  }
  // "Hi team, quick update on the migration": a greeting of two words opens the message.
  if (clauses.size() > 1 && word_count(clauses[0]) <= 2) {
    const auto first = words(clauses[0]);
    if (one_of(filler_words(), trimmed(first.front()).lower) && !one_of(number_words_only(), trimmed(first.front()).lower)) return 1;
  }
  return 0;
}

// The subject and what a conjunction joins on with a verb of adding ("and also include X").
std::optional<std::pair<Text, Text>> joined_point(const Text& text) {
  for (const auto& word : conjunctions()) {
    for (std::size_t at = find_phrase(text, word); at != npos; at = find_phrase(text, word, at + 1)) {
      if (at == 0) continue;
      Text rest = trimmed(text.slice(at + word.size(), text.size()));
      rest = without_leading(rest, {&point_joiners(), &request_leads()});
      const bool verb = std::any_of(point_verbs().begin(), point_verbs().end(), [&](const auto& v) { return starts_with_phrase(rest, v); });
      if (verb && !points_of({rest.utf8()}, 1).empty()) return std::make_pair(trimmed(text.slice(0, at)), rest);
    }
  }
  return std::nullopt;
}

Text before_joined_asking(const Text& text) {
  for (const auto& word : conjunctions()) {
    for (std::size_t at = find_phrase(text, word); at != npos; at = find_phrase(text, word, at + 1)) {
      if (at == 0) continue;
      if (vehicle_in(text.slice(at + word.size(), text.size())).from != npos) return trimmed(text.slice(0, at));
    }
  }
  return text;
}

// German asks with the verb at the end ("Kannst du eine Präsentation über Wasserstoff machen?"): a
// last word in lower case that ends as an infinitive does is that verb, since German nouns are
// capitalised.
Text without_final_infinitive(const Text& text) {
  const auto all = words(text);
  if (all.size() < 2) return text;
  const Text& last = all.back();
  const bool lower = last.typed == last.lower;
  const bool infinitive = last.lower.ends_with(U"en") || last.lower.ends_with(U"ern") || last.lower.ends_with(U"eln");
  if (!lower || !infinitive) return text;
  return trimmed(text.slice(0, text.lower.rfind(last.lower)));
}

// A title does not open with a case form of an article ("über den Klimawandel" is titled "Klimawandel").
Text without_oblique_article(Text text) {
  static const List articles = {U"den", U"dem", U"des", U"einen", U"einem", U"einer", U"eines"};
  for (const auto& article : articles) {
    if (starts_with_phrase(text, article) && article.size() + 1 < text.size()) return trimmed(text.slice(article.size(), text.size()));
  }
  return text;
}

}  // namespace

Request read_request(std::string_view text, std::size_t point_limit) {
  Request request;
  std::vector<Text> lines;
  {
    const Text whole = Text::of(text);
    std::size_t start = 0;
    for (std::size_t i = 0; i <= whole.size(); ++i) {
      if (i == whole.size() || whole.typed[i] == U'\n') {
        Text line = trimmed(whole.slice(start, i));
        if (!line.empty()) lines.push_back(line);
        start = i + 1;
      }
    }
  }
  if (lines.empty()) return request;

  // The first sentence asks; every clause of it that is no count, tone, audience or instruction is kept.
  // Greetings, thanks and politeness before the sentence or clause that names the deck are none of
  // its content ("Hi!", "Bonsoir,", "Сделайте, пожалуйста, презентацию …").
  const auto sentences = split_sentences(lines.front());
  std::vector<Text> rest;
  std::size_t sentence = 0;
  for (const std::size_t asking = asking_sentence(sentences, lines.front()); sentence < asking; ++sentence) {
    for (const auto& clause : split_clauses(sentences[sentence])) read_clause(clause, false, request.said);
  }
  for (; sentence < sentences.size() && rest.empty(); ++sentence) {
    const auto clauses = split_clauses(sentences[sentence]);
    const std::size_t asking = asking_clause(clauses);
    for (std::size_t k = 0; k < clauses.size(); ++k) {
      auto left = read_clause(clauses[k], false, request.said, k == asking);
      if (left && k >= asking) rest.push_back(*left);
    }
  }
  // Later sentences and lines: points, or the subject a vehicle alone left open ("It's about X").
  std::vector<Text> later;
  for (; sentence < sentences.size(); ++sentence) {
    for (const auto& clause : split_clauses(sentences[sentence])) {
      if (auto left = read_clause(clause, false, request.said)) later.push_back(*left);
    }
  }
  for (std::size_t l = 1; l < lines.size(); ++l) {
    for (const auto& clause : clauses_by_line(lines[l])) {
      if (auto left = read_clause(clause.text, false, request.said)) later.push_back(clause.listed ? listed(*left) : *left);
    }
  }
  std::vector<std::string> points;
  if (rest.empty()) {
    for (const auto& t : later) points.push_back(t.utf8());
    request.points = points_of(points, point_limit);
    return request;
  }

  Text asked = rest.front();
  const Text unasked = without_request_leads(asked);
  bool asking = unasked.size() != asked.size();
  asked = unasked;
  // "Quick one: a deck about X": words before a colon that opens the request are no part of it.
  for (char32_t colon : {U':', U'：'}) {
    const std::size_t at = asked.typed.find(colon);
    if (at == npos || at == 0) continue;
    const Text before = asked.slice(0, at);
    const Text after = trimmed(asked.slice(at + 1, asked.size()));
    if (asks_with_subject(after) && !asks_with_subject(before)) asked = without_request_leads(after);
  }
  // "Pitch for our app: the problem" and "a talk on bees covering pollination": points after.
  for (char32_t colon : {U':', U'：'}) {
    const std::size_t at = asked.typed.find(colon);
    if (at != npos && at > 0) {
      points.push_back(trimmed(asked.slice(at + 1, asked.size())).utf8());
      asked = trimmed(asked.slice(0, at));
      asking = true;
    }
  }
  for (std::u32string_view lead : {U"covering", U"including", U"that covers", U"which covers", U"focusing on",
                                   U"with a focus on", U"mit fokus auf", U"couvrant", U"incluyendo", U"incluindo"}) {
    const std::size_t at = find_phrase(asked, lead);
    if (at != npos && at > 0) {
      points.push_back(trimmed(asked.slice(at + lead.size(), asked.size())).utf8());
      asked = trimmed(asked.slice(0, at));
      asking = true;
    }
  }

  Text title = asked;
  Text subject = asked;
  bool vehicle_only = false;
  std::optional<Text> labelled;
  for (std::size_t k = 0; k < later.size(); ++k) {
    if ((labelled = named_subject(later[k], true))) {
      later.erase(later.begin() + static_cast<std::ptrdiff_t>(k));
      break;
    }
  }
  if (labelled) {
    // "Hello! I'm presenting to the board next week. The topic: our hiring plan."
    title = subject = *labelled;
    asking = true;
  } else if (auto marked = subject_by_marker(asked)) {
    // "江戸時代の食文化について…", "한국 음식에 대한 …", "关于台湾夜市的简报"
    title = subject = *marked;
    asking = true;
  } else if (auto before = subject_before_vehicle(asked)) {
    // "광합성에 대한 수업", "光合成の授業": the subject comes first.
    title = subject = *before;
    asking = true;
  } else if (const std::size_t at = after_vehicle(asked, &vehicle_only); at != npos && !vehicle_only) {
    title = subject = trimmed(asked.slice(at, asked.size()));
    asking = true;
  } else if (at != npos) {
    asking = true;
    // "I'm giving a research talk at a conference. It's about X."
    for (auto it = later.begin(); it != later.end(); ++it) {
      if (auto named = named_subject(*it)) {
        title = subject = *named;
        later.erase(it);
        break;
      }
    }
  } else {
    // "Quarterly report on our bakery's sales": the title as said, headings about what follows "on".
    for (const auto& marker : {std::u32string(U"on"), std::u32string(U"about"), std::u32string(U"for")}) {
      const std::size_t on = find_phrase(asked, marker);
      if (on != npos && on > 0 && word_count(asked.slice(0, on)) <= 4 && on + marker.size() < asked.size()) {
        subject = trimmed(asked.slice(on + marker.size(), asked.size()));
        break;
      }
    }
  }
  // The rest of the first sentence: points of a request, or more of a bare subject ("Revenue, costs and hiring").
  for (std::size_t k = 1; k < rest.size(); ++k) {
    if (asking) points.push_back(rest[k].utf8());
    else title = Text::of(title.typed + U", " + rest[k].typed);
  }
  for (const auto& t : later) points.push_back(t.utf8());
  request.points = points_of(points, point_limit);

  // "einen Vortrag über Bienen und bräuchte Folien": what a conjunction joins on about the deck itself
  // is no part of the subject.
  title = before_joined_asking(title);
  subject = before_joined_asking(subject);
  // "a presentation about mindfulness and also include breathing exercises": a point joined on.
  if (auto added = joined_point(subject)) {
    subject = added->first;
    if (auto in_title = joined_point(title)) title = in_title->first;
    std::vector<std::string> joined = points_of({added->second.utf8()}, point_limit);
    for (auto& p : request.points) {
      if (joined.size() < point_limit && std::find(joined.begin(), joined.end(), p) == joined.end()) joined.push_back(std::move(p));
    }
    request.points = std::move(joined);
  }
  if (asking && identified_language(lines.front().utf8()) == std::optional<std::string>("de")) {
    title = without_final_infinitive(trimmed(title));
    subject = without_final_infinitive(trimmed(subject));
  }
  request.title = capitalised(cut_at_word(without_oblique_article(trimmed(title)).utf8(), 80));
  request.subject = cut_at_word(without_oblique_article(trimmed(subject)).utf8(), 80);
  if (request.title.empty()) request.title = capitalised(cut_at_word(lines.front().utf8(), 80));
  if (request.subject.empty()) request.subject = request.title;
  return request;
}

std::optional<std::string> written_language(std::string_view utf8) {
  const std::u32string text = to_u32(utf8);
  std::map<std::string, int> counts;
  bool kana = false;
  for (char32_t c : text) {
    if ((c >= 0xAC00 && c <= 0xD7AF) || (c >= 0x1100 && c <= 0x11FF) || (c >= 0x3130 && c <= 0x318F)) ++counts["ko"];
    else if (c >= 0x3040 && c <= 0x30FF) { ++counts["ja"]; kana = true; }
    else if (c >= 0x4E00 && c <= 0x9FFF) ++counts["zh"];
    else if (c >= 0x0E00 && c <= 0x0E7F) ++counts["th"];
    else if (c >= 0x0900 && c <= 0x097F) ++counts["hi"];
    else if (c == 0x01A0 || c == 0x01A1 || c == 0x01AF || c == 0x01B0 || c == 0x0110 || c == 0x0111 ||
             (c >= 0x1EA0 && c <= 0x1EF9)) ++counts["vi"];
  }
  if (kana) {  // Japanese writes with kanji as well
    counts["ja"] += counts["zh"];
    counts.erase("zh");
  }
  std::optional<std::string> best;
  int most = 0;
  for (const auto& [language, count] : counts) {
    if (count > most) {
      most = count;
      best = language;
    }
  }
  if (best) return best;
  // Other scripts: the language identifier, for a deck language.
  if (auto identified = identified_language(utf8)) {
    static const std::set<std::string> deck = {"ko", "en", "ja", "zh", "es", "fr", "de", "pt", "id", "vi", "th", "hi"};
    if (deck.count(*identified)) return identified;
  }
  return std::nullopt;
}

std::optional<std::string> other_language(std::string_view utf8) {
  auto identified = identified_language(utf8);
  if (!identified || written_language(utf8)) return std::nullopt;
  return identified;
}

bool names_listeners(std::string_view text) { return listeners_in(Text::of(text)); }

bool names_point(std::string_view named, std::string_view point) {
  const Text a = trimmed(Text::of(named));
  const Text b = trimmed(Text::of(point));
  if (a.empty() || b.empty()) return false;
  return find_phrase(a, b.lower) != npos || find_phrase(b, a.lower) != npos;
}

std::string without_list_marker(std::string_view text) { return without_marker(trimmed(Text::of(text))).utf8(); }

std::string audience_without_lead(std::string_view audience) {
  Text text = without_leading(trimmed(Text::of(audience)), {&audience_leads()});
  for (const auto& tail : audience_tails()) {
    if (tail.size() < text.size() && text.lower.compare(text.size() - tail.size(), tail.size(), tail) == 0) {
      text = trimmed(text.slice(0, text.size() - tail.size()));
      break;
    }
  }
  return text.utf8();
}

std::string main_phrase(std::string_view utf8) {
  const Text text = trimmed(Text::of(utf8));
  std::size_t cut = text.size();
  for (const auto& word : subordinators()) {
    const std::size_t at = find_phrase(text, word);
    if (at != npos && at > 0) cut = std::min(cut, at);
  }
  for (std::u32string_view mark : {U", ", U"; ", U" - ", U" – ", U" — ", U" (", U": ", U"，", U"、"}) {
    const std::size_t at = text.typed.find(mark);
    if (at != npos && at > 0) cut = std::min(cut, at);
  }
  const Text phrase = trimmed(text.slice(0, cut));
  // Too short to stand alone ("So", "Because"): keep the whole.
  if (phrase.empty() || (word_count(phrase) < 2 && !spaceless(phrase.typed.front()))) return text.utf8();
  return phrase.utf8();
}

}  // namespace tessaron::service::planner
