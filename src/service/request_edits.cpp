#include "service/request_edits.h"

#include <algorithm>
#include <initializer_list>
#include <string_view>

#include "service/language_reading.h"
#include "service/planner_lexicon.h"
#include "service/request_reading.h"
#include "service/request_text.h"

namespace tessaron::service::planner::reading {

namespace {

const List& language_names_only() {
  static const List names = words_of(deck_language_names(), &LanguageName::name);
  return names;
}

}  // namespace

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

bool only_asks_translation(const Text& clause) {
  bool verb = false;
  for (const auto& word : translate_verbs()) verb = verb || find_phrase(clause, word) != npos;
  return verb && nothing_but(clause, {&translate_verbs(), &translate_words(), &edit_verbs(), &deck_pronouns(),
                                      &filler_words(), &request_tails()});
}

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

namespace {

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

}  // namespace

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

}  // namespace tessaron::service::planner::reading

namespace tessaron::service::planner {

bool names_point(std::string_view named, std::string_view point) {
  const Text a = trimmed(Text::of(named));
  const Text b = trimmed(Text::of(point));
  if (a.empty() || b.empty()) return false;
  return find_phrase(a, b.lower) != reading::npos || find_phrase(b, a.lower) != reading::npos;
}

}  // namespace tessaron::service::planner
