#include "service/request_subject.h"

#include <algorithm>
#include <initializer_list>
#include <string_view>
#include <vector>

#include "service/number_reading.h"
#include "service/planner_lexicon.h"

namespace tessaron::service::planner::reading {

namespace {

// The lead word of a class that stands at the front of the text, longest first; empty when none does.
std::u32string_view leading_of(const Text& text, const List& list) {
  for (const auto& word : list) {
    if (word.size() < text.size() && starts_with_phrase(text, word)) return word;
  }
  return {};
}

// What an order's verb takes as its object: an article, a number, a pronoun or the kind of
// presentation ("make | a deck", "make | me", "make | 8 slides").
bool object_follows(const Text& rest) {
  if (rest.empty()) return false;
  if (digit_value(rest.lower[0]) >= 0 || !leading_of(rest, articles()).empty() || !leading_of(rest, asking_pronouns()).empty()) return true;
  if (!leading_of(rest, polite_words()).empty()) return true;
  return vehicle_in(rest).from == 0;
}

}  // namespace

Text without_request_leads(Text text) {
  for (bool changed = true; changed && !text.empty();) {
    const std::size_t before = text.size();
    // A run of lead words is the asking when it holds who asks or a word of politeness ("could you",
    // "I need", "please"), or ends in a verb of making or wanting with its object after it ("make a
    // deck"); otherwise the words are the subject's own ("Design thinking", "Help desk basics").
    Text rest = text;
    bool asking = false;
    for (bool more = true; more;) {
      more = false;
      for (const List* part : {&asking_pronouns(), &polite_words(), &asking_modals(), &wanting_verbs(), &making_verbs()}) {
        const std::u32string_view word = leading_of(rest, *part);
        if (word.empty()) continue;
        if (part == &asking_pronouns() || part == &polite_words()) asking = true;
        rest = trimmed(rest.slice(word.size(), rest.size()));
        more = true;
        break;
      }
      // "to", "with", "for" join the asking words to what they ask for ("I'd like to have", "help me with").
      if (!more && rest.size() < text.size()) {
        for (std::u32string_view joiner : {U"to", U"with", U"for", U"de", U"d'", U"zu"}) {
          if (joiner.size() < rest.size() && starts_with_phrase(rest, joiner)) {
            const Text after = trimmed(rest.slice(joiner.size(), rest.size()));
            if (leading_of(after, making_verbs()).empty() && leading_of(after, wanting_verbs()).empty()) break;
            rest = after;
            more = true;
            break;
          }
        }
      }
    }
    if (rest.size() < text.size() && (asking || object_follows(rest))) text = rest;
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

bool holds_subject_marker(const Text& text) {
  return std::any_of(subject_markers().begin(), subject_markers().end(),
                     [&](const auto& marker) { return marker.size() > 1 && find_phrase(text, marker) != npos; });
}

std::size_t after_vehicle(const Text& text, bool* vehicle_only) {
  *vehicle_only = false;
  const VehicleAt vehicle = vehicle_in(text);
  if (vehicle.from == npos) return npos;
  const Text before = text.slice(0, vehicle.from);
  // Words of asking may run long ("I was wondering if you could put together some slides on X"); other
  // words before the kind are a subject of their own.
  const std::size_t other_words = word_count(collapsed(without_phrases(before, {&request_leads(), &filler_words()})));
  if ((word_count(before) > 8 && other_words > 2) || (word_count(before) > 4 && holds_subject_marker(before))) return npos;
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
    // "プレゼン資料": kinds named together name no subject.
    if (!before.empty() && !nothing_but(before, {&vehicle_words()})) return before;
  }
  return std::nullopt;
}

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

std::optional<Text> named_subject(const Text& clause, bool labelled_only) {
  static const List leads = longest_first({U"it's about", U"it is about", U"it will be about", U"the topic is",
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

}  // namespace tessaron::service::planner::reading
