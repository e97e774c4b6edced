#include "service/request_subject.h"

#include <algorithm>
#include <initializer_list>
#include <string_view>
#include <vector>

#include "service/number_reading.h"
#include "service/planner_lexicon.h"
#include "service/request_affixes.h"
#include "service/request_audience.h"
#include "service/request_context.h"
#include "service/request_labels.h"
#include "service/request_opening.h"

namespace tessaron::service::planner::reading {

namespace {

const List& setting_particles();
const List& presenting_verbs();
bool ends_with_any(const Text& text, const List& list, std::size_t* length);
Text without_time_words_around(Text text);
const List& place_words();
const List& agreements();
const List& leading_on();
bool holds_only_talk_words(const Text& text, bool* presents = nullptr);

// Words that lead into a time ("el | lunes", "for | tomorrow", "on | Friday") and the particles that
// close one ("明日|は", "내일|은").
const List& time_leads() {
  static const List list = longest_first({U"on", U"for", U"by", U"until", U"this", U"next", U"coming", U"el", U"le", U"la",
                                          U"am", U"para", U"pour", U"für", U"per", U"untuk", U"pada", U"cho", U"vào", U"ภายใน", U"ก่อน"});
  return list;
}

const List& time_particles() {
  static const List list = longest_first({U"は", U"には", U"に", U"、", U"에는", U"에", U"은", U"는", U","});
  return list;
}

// "la historia del café el" → "la historia del café": what led into a time cut off after it.
Text without_time_lead_after(const Text& text) { return without_trailing(text, {&time_leads()}); }

// "明日は光合成" → "光合成": a time and its particle before the subject.
Text without_time_before(Text text) {
  for (bool changed = true; changed;) {
    changed = false;
    for (const auto& word : time_words()) {
      if (word.size() >= text.size() || !starts_with_phrase(text, word)) continue;
      Text rest = trimmed(text.slice(word.size(), text.size()));
      for (const auto& particle : time_particles()) {
        if (particle.size() < rest.size() && rest.lower.compare(0, particle.size(), particle) == 0) {
          rest = trimmed(rest.slice(particle.size(), rest.size()));
          break;
        }
      }
      text = rest;
      changed = true;
      break;
    }
  }
  return text;
}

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
  // "need | quick on X" once the count was read out of "need 5 slides quick on X": how quick, then what about.
  static const List quick = {U"quick", U"quickly", U"short", U"brief", U"asap"};
  if (const auto all = words(rest); all.size() >= 3 && one_of(quick, trimmed(all[0]).lower) &&
                                     one_of(subject_markers(), trimmed(all[1]).lower)) {
    return true;
  }
  return vehicle_in(rest).from == 0;
}

// Kinds named before what they are about, in languages that put a noun's qualifiers after it.
const List& head_first_kinds() {
  // Finnish puts the kind in the object's case after a verb of needing and what it is about after it, in
  // the elative ("Tarvitsen esityksen | Suomen järvistä").
  static const List list = {U"presentasi", U"materi", U"salindia", U"bài thuyết trình", U"bài trình bày", U"bài giảng",
                            U"การนำเสนอ", U"งานนำเสนอ", U"esityksen", U"esitelmän", U"diaesityksen", U"diaesitys", U"esitys",
                            U"esitelmä", U"diat"};
  return list;
}

// Finnish verbs of making before a kind said first ("Tee esitys …"); "tee" alone is tea elsewhere.
const List& head_first_making() {
  static const List list = {U"tee", U"tehkää", U"teetkö", U"laadi", U"laatikaa", U"valmistele"};
  return list;
}

// Kinds that a subject names as its own ("项目进度汇报" is a progress report, titled so).
const List& report_words() {
  static const List list = {U"汇报", U"匯報"};
  return list;
}

// Korean verbs of telling, showing and explaining in the form that qualifies a noun ("알려주는",
// "설명하는", "소개하는", "다루는", "보여 주는").
const List& korean_qualifying_verbs() {
  static const List list = {U"주는", U"하는", U"다루는", U"담은", U"드리는"};
  return list;
}

// "…방법 알려주는 (슬라이드)": a verb of telling or showing that qualifies the kind is no part of the subject.
Text without_qualifying_verb(const Text& subject) {
  const auto all = words(subject);
  const std::u32string last = all.empty() ? std::u32string() : trimmed(all.back()).lower;
  const bool qualifying = all.size() >= 2 && std::any_of(korean_qualifying_verbs().begin(), korean_qualifying_verbs().end(),
                                                         [&](const auto& v) { return last.size() > v.size() && last.ends_with(v); });
  return qualifying ? trimmed(subject.slice(0, subject.size() - all.back().size())) : subject;
}

// "祖母の古希のお祝いで流す(スライド)", "졸업식에서 틀 (슬라이드)": a verb of showing or playing that qualifies the
// kind, after the occasion it is shown at; the occasion is what the deck is about.
Text without_showing_verb(const Text& subject) {
  static const List japanese = longest_first({U"で流す", U"で見せる", U"で使う", U"で映す", U"で上映する", U"で流したい",
                                              U"で使いたい", U"で見せたい"});
  for (const auto& verb : japanese) {
    if (subject.size() > verb.size() + 1 && subject.lower.ends_with(verb)) return trimmed(subject.slice(0, subject.size() - verb.size()));
  }
  static const List korean_verbs = {U"보여줄", U"보여 줄", U"틀", U"띄울", U"상영할", U"쓸", U"사용할"};
  static const List korean_settings = {U"에서", U"때"};
  for (const auto& verb : korean_verbs) {
    if (subject.size() <= verb.size() + 3 || !ends_with_phrase(subject, verb)) continue;
    const Text before = trimmed(subject.slice(0, subject.size() - verb.size()));
    for (const auto& setting : korean_settings) {
      if (before.size() > setting.size() + 1 && before.lower.ends_with(setting)) return trimmed(before.slice(0, before.size() - setting.size()));
    }
  }
  return subject;
}

}  // namespace

namespace {

// Words that lead on from the answer to what is asked next ("so", "then"): "तो", "งั้น", "그럼", "では", "Vậy".
const List& leading_on() {
  static const List list = longest_first({
      U"alors", U"du coup", U"entonces", U"pues", U"então", U"daí", U"dann", U"also", U"allora", U"dus", U"jadi",
      U"kalau begitu", U"kalo gitu", U"vậy", U"vậy thì", U"thế thì", U"thế", U"งั้น", U"ถ้างั้น", U"งั้นก็", U"तो", U"फिर",
      U"그럼", U"그러면", U"では", U"じゃあ", U"それでは", U"それなら", U"那", U"那么", U"那麼", U"那就", U"тогда", U"итак",
      U"тоді", U"więc", U"peki", U"o zaman", U"så", U"إذن", U"إذاً",
  });
  return list;
}

// "Alors je voudrais une présentation sur X", "तो X पर स्लाइड बनाइए", "งั้นทำสไลด์เรื่อง X": a word taking up the
// answer or leading on, before words that ask for a kind; the asking without it.
Text without_leading_on(const Text& text) {
  for (const List* list : {&leading_on(), &agreements()}) {
    for (const auto& word : *list) {
      if (word.size() >= text.size() || !starts_with_phrase(text, word)) continue;
      // Korean writes words apart: "응" opens "응급" without leading on.
      if (hangul(word.back()) && word_char(text.lower[word.size()])) continue;
      const Text rest = trimmed(text.slice(word.size(), text.size()), U" ,，、");
      if (vehicle_in(rest).from != npos || kind_stand_in(rest).from != npos) return rest;
    }
  }
  return text;
}

}  // namespace

std::optional<Text> after_bidding(const Text& text) {
  static const List bidding = longest_first({U"asked me to", U"wants me to", U"told me to", U"needs me to", U"would like me to",
                                             U"been asked to", U"was asked to", U"were asked to", U"supposed to", U"have to",
                                             U"has to", U"need to", U"got to"});
  for (const auto& frame : bidding) {
    const std::size_t at = find_phrase(text, frame);
    if (at == npos || word_count(text.slice(0, at)) > 5) continue;
    const Text after = trimmed(text.slice(at + frame.size(), text.size()));
    if (leading_of(after, making_verbs()).empty() || vehicle_in(text.slice(0, at)).from != npos) continue;
    return after;
  }
  // "Meine Chefin möchte, dass ich X vorstelle", "मेरी टीचर ने कहा है कि X पर प्रेजेंटेशन बनाऊँ": what someone wants or
  // said, in a clause of "that" with who asks as its subject, when it presents or asks for a kind.
  static const List that = {U"dass", U"daß", U"कि"};
  static const List self = {U"ich", U"wir", U"मैं", U"हम"};
  for (const auto& word : that) {
    const std::size_t at = find_phrase(text, word);
    if (at == npos || at == 0 || word_count(text.slice(0, at)) > 6 || vehicle_in(text.slice(0, at)).from != npos) continue;
    const Text after = without_leading(trimmed(text.slice(at + word.size(), text.size())), {&self});
    if (after.empty()) continue;
    if (vehicle_in(after).from != npos || presented_subject(after, true)) return after;
  }
  return std::nullopt;
}

Text without_request_leads(Text text) {
  text = without_leading_on(text);
  // "the head of my department asked me to put together …": the bidding is no part of what is made.
  if (auto after = after_bidding(text)) text = *after;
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
        // "做一个…": a verb of making with its measure word has its object after it.
        if (part == &making_verbs() && one_of(measure_words(), std::u32string(1, word.back()))) asking = true;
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
    if (rest.size() < text.size() && (asking || object_follows(rest))) {
      text = rest;
      // "做个2023年…总结": a measure word between the verb and its noun ("个人" is a word of its own).
      if (text.size() > 2 && one_of(measure_words(), text.lower.substr(0, 1)) && text.lower[1] != U'人' && text.lower[1] != U'体') {
        text = trimmed(text.slice(1, text.size()));
      }
    }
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
  // "strength training", "dog training": a word that also names an activity is the kind only after an
  // article ("a training on X") or before a subject marker ("training about X"); else it is the subject's.
  static const List activities = {U"training"};
  auto as_kind = [&](std::u32string_view vehicle, std::size_t at) {
    if (!one_of(activities, vehicle)) return true;
    std::size_t end = at;
    while (end > 0 && is_space(text.lower[end - 1])) --end;
    std::size_t start = end;
    while (start > 0 && !is_space(text.lower[start - 1])) --start;
    if (start == end || one_of(articles(), text.lower.substr(start, end - start))) return true;
    const Text after = trimmed(text.slice(at + vehicle.size(), text.size()));
    return std::any_of(subject_markers().begin(), subject_markers().end(),
                       [&](const auto& marker) { return starts_with_phrase(after, marker); });
  };
  // "un cercle de lecture", "sala de conferencias": after a Romance "of" the word qualifies the noun before it.
  // Slides counted so ("une dizaine de slides", "un paio di slide") stay the kind.
  static const List complement_of = {U"de", U"di", U"du", U"da", U"do", U"del", U"della"};
  auto heads_phrase = [&](std::size_t at) {
    std::size_t end = at;
    while (end > 0 && is_space(text.lower[end - 1])) --end;
    std::size_t start = end;
    while (start > 0 && !is_space(text.lower[start - 1])) --start;
    return start == end || !one_of(complement_of, text.lower.substr(start, end - start));
  };
  for (const List* list : {&vehicle_words(), &slides}) {
    for (const auto& vehicle : *list) {
      const std::size_t at = find_phrase(text, vehicle);
      if (at != npos && as_noun(at) && as_kind(vehicle, at) && (one_of(slide_words(), vehicle) || heads_phrase(at))) take(at, at + vehicle.size());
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
  // German and Dutch write the manner of a kind into it ("Kurzvortrag", "Impulsreferat", "korte presentatie"
  // apart, "Kurzpräsentation" joined): the word is the kind.
  static const List manners = {U"kurz", U"impuls", U"fach", U"gast", U"einführungs", U"mini", U"online", U"abschluss", U"eröffnungs"};
  static const List kinds = {U"vortrag", U"referat", U"präsentation", U"präsi", U"folien", U"presentatie", U"lezing", U"les"};
  start = 0;
  for (const auto& word : words(text)) {
    start = text.lower.find(word.lower, start);
    if (start == npos) break;
    const std::u32string bare = trimmed(word, U" ,.:;!?").lower;
    for (const auto& manner : manners) {
      if (!bare.starts_with(manner) || !one_of(kinds, bare.substr(manner.size()))) continue;
      take(start, start + bare.size());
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

namespace {

// Words that stand for the kind once a chat has named it ("I want one about X", "Necesito una sobre X", "Ich
// hätte gern eine über X", "làm cho mình bài về X").
const List& kind_pronouns() {
  static const List list = longest_first({U"one", U"una", U"uno", U"une", U"eine", U"einen", U"eins", U"uma", U"um",
                                          U"een", U"eentje", U"ett", U"en", U"jedną", U"jednu", U"одну", U"bài", U"một bài",
                                          U"satu"});
  return list;
}

}  // namespace

VehicleAt kind_stand_in(const Text& text) {
  // The first subject marker, in its longest form.
  std::size_t marker_at = npos;
  for (const auto& marker : subject_markers()) {
    const std::size_t at = find_phrase(text, marker);
    if (at != npos && at > 0 && at < marker_at && at + marker.size() < text.size()) marker_at = at;
  }
  if (marker_at == npos) return {};
  std::size_t end = marker_at;
  while (end > 0 && is_space(text.lower[end - 1])) --end;
  const Text before = text.slice(0, end);
  // Words that take up the answer may lead in ("Awesome, I want one about X", "Então quero uma sobre X").
  auto only_asking = [](const Text& words_before) {
    return !words_before.empty() && nothing_but(words_before, {&request_leads(), &filler_words(), &asking_pronouns(), &agreements(),
                                                               &consequence_words(), &leading_on()});
  };
  // A verb of making or wanting among them ("làm cho mình | bài về X" puts who it is for after the verb).
  auto ends_asking = [](const Text& words_before) {
    return std::any_of(making_verbs().begin(), making_verbs().end(), [&](const auto& v) { return find_phrase(words_before, v) != npos; }) ||
           std::any_of(wanting_verbs().begin(), wanting_verbs().end(), [&](const auto& v) { return find_phrase(words_before, v) != npos; });
  };
  // A pronoun of the kind after the asking: "I want | one | about X".
  for (const auto& pronoun : kind_pronouns()) {
    if (pronoun.size() > before.size() || !ends_with_phrase(before, pronoun)) continue;
    const Text asking = trimmed(before.slice(0, before.size() - pronoun.size()), U" ");
    // With the asking taken off before ("one on X"); "one on one coaching" names a kind of its own.
    const Text after = trimmed(text.slice(marker_at, text.size()));
    const bool repeated = starts_with_phrase(trimmed(after.slice(std::min(after.size(), after.lower.find(U' ')), after.size())), pronoun);
    if ((asking.empty() || (only_asking(asking) && ends_asking(asking))) && !repeated) return {before.size() - pronoun.size(), before.size()};
    break;
  }
  // Or none, the verb of making right before the marker: "Bikinkan | tentang X", "ทำ|เรื่อง X".
  for (const auto& verb : making_verbs()) {
    if (verb.size() > before.size() || !ends_with_phrase(before, verb)) continue;
    const Text asking = trimmed(before.slice(0, before.size() - verb.size()), U" ");
    if (asking.empty() || only_asking(asking)) return {before.size() - verb.size(), before.size()};
  }
  return {};
}

std::size_t after_vehicle(const Text& text, bool* vehicle_only) {
  *vehicle_only = false;
  VehicleAt vehicle = vehicle_in(text);
  if (const VehicleAt stand_in = kind_stand_in(text); stand_in.from < vehicle.from) vehicle = stand_in;
  if (vehicle.from == npos) return npos;
  const Text before = text.slice(0, vehicle.from);
  // Words of asking may run long ("I was wondering if you could put together some slides on X"); other
  // words before the kind are a subject of their own.
  // "My manager asked me to put together a short deck on X": only what stands after the verb of making is
  // the asking's own; the bidding before it tells who wants it.
  Text asking = before;
  for (const auto& verb : making_verbs()) {
    const std::size_t at = find_phrase(asking, verb);
    if (at != npos && at > 0 && word_count(asking.slice(0, at)) >= 3) asking = asking.slice(at, asking.size());
  }
  const std::size_t other_words = word_count(collapsed(without_phrases(asking, {&request_leads(), &filler_words()})));
  if ((word_count(asking) > 8 && other_words > 2) || (word_count(before) > 4 && holds_subject_marker(before))) return npos;
  const std::size_t vehicle_end = vehicle.to;
  // The first marker, in its longest form ("zum Thema" before "zum").
  std::size_t best_at = npos;
  std::size_t best = npos;
  for (const auto& marker : subject_markers()) {
    const std::size_t at = find_phrase(text, marker, vehicle_end);
    if (at == npos) continue;
    // The words between the kind and its marker name where or how long ("at a conference").
    if (word_count(text.slice(vehicle_end, at)) > 8) continue;
    // "a workshop on Saturday": a marker of time.
    const Text after = trimmed(text.slice(at + marker.size(), text.size()));
    if (std::any_of(time_words().begin(), time_words().end(), [&](const auto& t) { return starts_with_phrase(after, t); })) continue;
    if (at < best_at || (at == best_at && at + marker.size() > best)) {
      best_at = at;
      best = at + marker.size();
    }
  }
  // "slides teaching kids how to X", "a deck telling new staff about X": a verb of telling or teaching takes
  // whom it tells first; what they are told begins at the word of how or about after them.
  // Only right after the kind is "teaching" one ("I'm teaching a workshop" names the talk).
  if (best == npos) {
    std::size_t next = vehicle_end;
    while (next < text.size() && is_space(text.lower[next])) ++next;
    for (std::u32string_view verb : {U"teaching", U"that teaches"}) {
      if (next > vehicle_end && next + verb.size() < text.size() && find_phrase(text, verb, next) == next) best_at = next, best = next + verb.size();
    }
  }
  if (best != npos && best_at != npos) {
    static const List telling = {U"telling", U"teaching", U"showing", U"explaining", U"that tells", U"that teaches", U"that shows"};
    static const List told = {U"how", U"what", U"why", U"where", U"when", U"about"};
    if (one_of(telling, text.lower.substr(best_at, best - best_at))) {
      const auto next = words(text.slice(best, text.size()));
      for (std::size_t k = 1; k < next.size() && k <= 3; ++k) {
        const Text word = trimmed(next[k]);
        if (!one_of(told, word.lower)) continue;
        // The word just before names them ("kids", "new staff", "my students").
        if (!names_people(trimmed(next[k - 1], U" ,"))) break;
        const std::size_t at = text.lower.find(word.lower, best);
        best = word.lower == U"about" ? at + word.size() : at;
        break;
      }
    }
  }
  // "slide sull'igiene delle mani": a marker elided onto the subject's first word.
  if (best == npos) {
    for (std::u32string_view elided : {U"sull'", U"sull’"}) {
      const std::size_t at = text.lower.find(elided, vehicle_end);
      if (at != npos && (at == 0 || !word_char(text.lower[at - 1])) && at + elided.size() < text.size() &&
          word_count(text.slice(vehicle_end, at)) <= 1) {
        best = at + elided.size();
        break;
      }
    }
  }
  // "สไลด์อธิบาย|X", "slide giới thiệu |X": a verb of explaining or introducing right after the kind, as
  // "explaining" is in English.
  if (best == npos) {
    static const List explaining = longest_first({U"หัวข้อ", U"อธิบาย", U"แนะนำ", U"สอนเรื่อง", U"สอน", U"giới thiệu", U"giải thích", U"hướng dẫn", U"dạy", U"yang menjelaskan", U"yang mengajarkan", U"mengajarkan",
                                                  U"menjelaskan", U"yang membahas", U"membahas", U"yang memperkenalkan",
                                                  U"讲讲", U"講講", U"讲解", U"講解", U"聊聊", U"说说", U"說說", U"谈谈", U"談談",
                                                  U"说明", U"說明"});
    std::size_t next = vehicle_end;
    while (next < text.size() && is_space(text.lower[next])) ++next;
    for (const auto& verb : explaining) {
      if (next + verb.size() < text.size() && find_phrase(text, verb, next) == next) {
        best = next + verb.size();
        break;
      }
    }
  }
  // "Presentasi laporan keuangan 2024", "bài thuyết trình kỹ năng mềm": where the kind comes first in
  // a language that puts what qualifies a noun after it, what follows is the subject.
  if (best == npos && vehicle.from < text.size() && one_of(head_first_kinds(), text.lower.substr(vehicle.from, vehicle_end - vehicle.from)) &&
      nothing_but(before, {&request_leads(), &filler_words(), &articles(), &head_first_making()}) && vehicle_end < text.size()) {
    std::size_t next = vehicle_end;
    while (next < text.size() && is_space(text.lower[next])) ++next;
    // Thai writes the subject right onto the kind ("งานนำเสนอ|การตลาดดิจิทัล").
    const bool apart = next > vehicle_end || thai(text.lower[vehicle_end - 1]);
    if (apart && next < text.size() && word_char(text.lower[next])) best = next;
  }
  // "presentation of water cycle": "of" right after the kind names what it is of; so does Russian "по"
  // ("слайды по химии"), which elsewhere names whose colleagues or neighbours.
  if (best == npos) {
    std::size_t next = vehicle_end;
    while (next < text.size() && is_space(text.lower[next])) ++next;
    for (std::u32string_view of : {U"of", U"de", U"di", U"по"}) {
      if (next > vehicle_end && find_phrase(text, of, next) == next && next + of.size() < text.size()) best = next + of.size();
    }
  }
  if (best == npos) {
    *vehicle_only = true;
    return vehicle_end;
  }
  return best;
}

namespace {

// "क्रिकेट के नियम समझाने वाली (स्लाइड)": a Hindi verb in its oblique infinitive with "वाला" makes the
// kind the one that does it; what the verb takes is the subject.
Text without_doer_of_verb(const Text& text) {
  static const List doers = {U"वाला", U"वाली", U"वाले"};
  const auto all = words(text);
  if (all.size() < 3 || !one_of(doers, all.back().lower) || !all[all.size() - 2].lower.ends_with(U"ने")) return text;
  const std::size_t verb = text.lower.rfind(all[all.size() - 2].lower, text.size() - all.back().size());
  if (verb == npos) return text;
  Text object = trimmed(text.slice(0, verb));
  // "बच्चों को |पानी बचाने के तरीके| सिखाने वाली": "को" marks whom it is taught to, or the object itself.
  constexpr std::u32string_view marker = U"को";
  if (ends_with_phrase(object, marker)) return trimmed(object.slice(0, object.size() - marker.size()));
  std::size_t last = npos;
  for (std::size_t at = find_phrase(object, marker); at != npos; at = find_phrase(object, marker, at + 1)) last = at;
  return last == npos ? object : trimmed(object.slice(last + marker.size(), object.size()));
}

}  // namespace

std::optional<Text> quoted_span(const Text& line) {
  static const std::u32string_view opens = U"\"“„«";
  static const std::u32string_view closes[] = {U"\"", U"”“", U"“”", U"»"};
  std::optional<Text> found;
  for (std::size_t open = 0; open < line.size(); ++open) {
    const std::size_t kind = opens.find(line.typed[open]);
    if (kind == std::u32string_view::npos) continue;
    const std::size_t close = line.typed.find_first_of(closes[kind], open + 1);
    if (close == npos) return std::nullopt;
    const Text span = trimmed(line.slice(open + 1, close));
    if (word_count(span) >= 2) {
      if (found) return std::nullopt;
      found = span;
    }
    open = close;
  }
  if (found) return found;
  // 'Sicherer Schulweg', ‘Safe Routes’: single quotes set a name apart when they stand at the edges of words,
  // not inside one as an apostrophe ("l'école", "don't").
  const auto edge = [&](std::size_t at) { return at >= line.size() || !word_char(line.lower[at]); };
  for (std::size_t open = 0; open < line.size(); ++open) {
    const char32_t mark = line.typed[open];
    if ((mark != U'\'' && mark != U'‘') || (open > 0 && !edge(open - 1)) || edge(open + 1)) continue;
    std::size_t close = open + 1;
    for (; close < line.size(); ++close) {
      const char32_t c = line.typed[close];
      if ((c == U'\'' || c == U'’') && !edge(close - 1) && edge(close + 1)) break;
    }
    if (close >= line.size()) return std::nullopt;
    const Text span = trimmed(line.slice(open + 1, close));
    if (word_count(span) >= 2 && word_count(span) <= 8) {
      if (found) return std::nullopt;
      found = span;
    }
    open = close;
  }
  return found;
}

std::optional<Text> object_of_doing_before_asking(const Text& clause) {
  // Who does it, then the auxiliary of an ongoing action, where the language has one.
  static const List speakers = longest_first({U"i'm", U"i’m", U"we're", U"we’re", U"i am", U"we are", U"i", U"we",
                                              U"je", U"nous", U"ich", U"wir", U"ik", U"wij", U"jag", U"vi", U"jeg",
                                              U"yo", U"eu", U"io", U"noi", U"nosotros", U"saya", U"kami", U"aku"});
  static const List ongoing = {U"am", U"are", U"estoy", U"estamos", U"estou", U"sto", U"stiamo", U"sedang", U"lagi"};
  // Verbs that say what one is, has or wants, never what one is doing with a thing.
  static const List not_doing = {U"am", U"are", U"was", U"were", U"have", U"has", U"had", U"need", U"want", U"would",
                                 U"will", U"must", U"should", U"can", U"could", U"like", U"suis", U"sommes", U"ai",
                                 U"avons", U"veux", U"voudrais", U"dois", U"vais", U"allons", U"bin", U"sind", U"habe",
                                 U"haben", U"will", U"möchte", U"muss", U"brauche", U"ben", U"zijn", U"heb", U"wil",
                                 U"moet", U"är", U"har", U"vill", U"behöver", U"er", U"skal", U"soy", U"somos",
                                 U"tengo", U"quiero", U"necesito", U"sou", U"tenho", U"quero", U"preciso", U"sono",
                                 U"ho", U"voglio", U"devo", U"adalah", U"perlu", U"mau", U"ingin", U"butuh"};
  static const List before_object = {U"to", U"at", U"in", U"on", U"for", U"about", U"with", U"à", U"en",
                                     U"zu", U"bei", U"für", U"para", U"por", U"di", U"per", U"bij", U"voor", U"på",
                                     U"för", U"til", U"di", U"untuk", U"ke"};
  for (const auto& joiner : conjunctions()) {
    for (std::size_t at = find_phrase(clause, joiner); at != npos; at = find_phrase(clause, joiner, at + 1)) {
      if (at == 0) continue;
      const Text before = trimmed(clause.slice(0, at), U" ,");
      const Text after = trimmed(clause.slice(at + joiner.size(), clause.size()));
      // The asking names the deck by a pronoun or by its kind alone, with no marker of a subject of its own.
      const auto asked = words(after);
      const bool pronoun = std::any_of(asked.begin(), asked.end(), [](const Text& w) {
        return one_of(deck_pronouns(), trimmed(w, U" ,.!?").lower) && trimmed(w, U" ,.!?").size() > 1;
      });
      // A marker names a subject of the asking's own unless the deck's pronoun follows it ("to present it").
      const bool own_subject = std::any_of(subject_markers().begin(), subject_markers().end(), [&](const auto& marker) {
        const std::size_t found = marker.size() > 1 ? find_phrase(after, marker) : npos;
        if (found == npos) return false;
        const auto next = words(after.slice(found + marker.size(), after.size()));
        return next.empty() || !one_of(deck_pronouns(), trimmed(next.front(), U" ,.!?").lower);
      });
      // "… and want to pitch our catering to offices": a verb of presenting there takes a subject of its own.
      const auto presented = after.empty() ? std::nullopt : presented_subject(after, true);
      const bool presents_own = presented && !nothing_but(*presented, {&deck_pronouns(), &filler_words()});
      // The subject said after a colon, or in the clause of doing itself, is read where it stands.
      if (after.empty() || own_subject || presents_own || (!pronoun && vehicle_in(after).from == npos) || after.typed.find(U':') != npos ||
          vehicle_in(before).from != npos || holds_subject_marker(before)) {
        continue;
      }
      std::size_t k = 0;
      // Fillers hold "I'm" as well: they go only when no speaker opens the clause ("so, we're …").
      const auto opens_with_speaker = [](const Text& t) {
        return std::any_of(speakers.begin(), speakers.end(), [&](const auto& w) { return w.size() < t.size() && starts_with_phrase(t, w); });
      };
      Text rest = opens_with_speaker(before) ? before : without_leading(before, {&filler_words(), &polite_words()});
      bool progressive = false;
      for (const auto& speaker : speakers) {
        if (speaker.size() < rest.size() && starts_with_phrase(rest, speaker)) {
          progressive = speaker.find(U'\'') != std::u32string::npos || speaker.find(U'’') != std::u32string::npos ||
                        speaker.ends_with(U" am") || speaker.ends_with(U" are");
          rest = trimmed(rest.slice(speaker.size(), rest.size()));
          k = 1;
          break;
        }
      }
      auto verbs = words(rest);
      // Spanish, Italian and Portuguese drop the pronoun: the auxiliary alone tells who ("Estamos organizando X").
      if (k == 0 && (verbs.empty() || !one_of(ongoing, verbs.front().lower) || verbs.front().lower == U"am" ||
                     verbs.front().lower == U"are")) {
        continue;
      }
      if (!verbs.empty() && one_of(ongoing, verbs.front().lower)) {
        rest = trimmed(rest.slice(verbs.front().size(), rest.size()));
        progressive = true;
        verbs = words(rest);
      }
      if (verbs.size() < 2) continue;
      const std::u32string& verb = verbs.front().lower;
      if (one_of(not_doing, verb) || (progressive && !(verb.ends_with(U"ing") || verb.ends_with(U"ando") ||
                                                      verb.ends_with(U"endo") || verb.ends_with(U"indo")))) {
        continue;
      }
      Text object = without_time_after(trimmed(rest.slice(verbs.front().size(), rest.size())));
      // "setting up X", "opening up X": the particle of a verb of two words is the verb's.
      static const List particles = {U"out", U"up", U"off", U"together", U"down"};
      if (const auto first = words(object); first.size() >= 3 && one_of(particles, first.front().lower)) {
        object = trimmed(object.slice(first.front().size(), object.size()));
      }
      const auto named = words(object);
      if (named.empty() || named.size() > 8 || one_of(before_object, named.front().lower) || names_no_subject(object)) continue;
      return object;
    }
  }
  return std::nullopt;
}

Text labelled_value(const Text& value) {
  Text rest = without_copula_after(trimmed(value));
  // "主题为垃圾分类的演示文稿": the kind the label qualifies closes it, linked by its particle.
  if (auto kind = vehicle_in(rest); kind.from != npos && kind.from > 1 && kind.to == rest.size()) {
    const Text before = trimmed(rest.slice(0, kind.from));
    if (before.size() > 1 && std::u32string_view(U"的の의").find(before.lower.back()) != std::u32string_view::npos) {
      rest = trimmed(before.slice(0, before.size() - 1));
    }
  }
  return rest.empty() ? trimmed(value) : rest;
}

namespace {

// A label of the subject with its particle or copula, which names what follows wherever it stands
// ("대학교 수업 발표인데 주제는 |수면 과학이에요", "社内研修で、テーマは|情報セキュリティです").
const List& subject_labels() {
  static const List list = longest_first({U"주제는", U"주제가", U"테마는", U"テーマは", U"テーマが", U"題材は", U"主题是",
                                          U"主題是", U"主题为", U"主題為", U"题目是", U"題目是", U"विषय है", U"टॉपिक है",
                                          U"หัวข้อคือ", U"หัวข้อเป็น", U"chủ đề là", U"topiknya", U"temanya",
                                          // the label's own "-nya" ties it to the deck with no copula after it
                                          U"judulnya", U"tajuknya", U"subjeknya"});
  return list;
}

std::optional<Text> labelled_within(const Text& clause) {
  // "विषय जल संरक्षण है": the label first, the copula last.
  constexpr std::u32string_view hindi_label = U"विषय";
  if (starts_with_phrase(clause, hindi_label) && ends_with_phrase(clause, U"है")) {
    const Text rest = trimmed(clause.slice(hindi_label.size(), clause.size() - 2));
    if (!rest.empty()) return rest;
  }
  for (const auto& label : subject_labels()) {
    const std::size_t at = find_phrase(clause, label);
    if (at == npos) continue;
    const Text rest = labelled_value(clause.slice(at + label.size(), clause.size()));
    if (!rest.empty()) return rest;
  }
  return std::nullopt;
}

// Japanese "…のための" and "…のために" follow an aim as often as people: "フルマラソン完走のための|トレーニング"
// is training of its own kind, "高齢者のための|転倒予防" is for the elderly. An aim is no noun of persons.
bool purpose_in_japanese(const Text& before, std::u32string_view lead) {
  if (lead != U"のための" && lead != U"のために") return false;
  static const List persons = {U"者", U"生", U"員", U"人", U"達", U"たち", U"様", U"さん", U"層", U"児", U"民", U"家",
                               U"陣", U"客", U"親", U"方", U"チーム", U"メンバー", U"ママ", U"パパ"};
  std::size_t from = before.size();
  while (from > 0 && !is_space(before.typed[from - 1]) && std::u32string_view(U"、，,").find(before.typed[from - 1]) == npos) --from;
  const Text noun = before.slice(from, before.size());
  if (noun.empty() || names_people(noun)) return false;
  return std::none_of(persons.begin(), persons.end(), [&](const auto& p) { return noun.lower.ends_with(p); });
}

// Whom or what a deck is for, said before its subject in languages that put qualifiers first:
// "किसानों के लिए |X", "신입사원을 위한 |X", "新入社員向けの|X", "社内勉強会用に|X".
Text without_whom_before(const Text& subject) {
  // Hindi written in Latin letters says it the same way ("college fest ke liye |X").
  static const List for_whom = longest_first({U"के लिए", U"के लिये", U"ke liye", U"ke liya", U"ke lie", U"ke liae", U"위한", U"向けの",
                                              U"向けに", U"のための", U"のために", U"用に"});
  Text out = subject;
  for (const auto& lead : for_whom) {
    std::size_t last = npos;
    for (std::size_t at = find_phrase(out, lead); at != npos; at = find_phrase(out, lead, at + 1)) last = at;
    if (last == npos || last == 0) continue;
    if (purpose_in_japanese(out.slice(0, last), lead)) continue;
    const Text after = trimmed(out.slice(last + lead.size(), out.size()));
    if (!after.empty()) out = after;
  }
  // "초등학생용 |공룡", "小学生用の|星座": people with the suffix of what is made for them ("비용" stays).
  for (std::u32string_view suffix : {U"용", U"用の", U"用"}) {
    const std::size_t at = out.lower.find(suffix);
    if (at == npos || at == 0 || at + suffix.size() >= out.size()) continue;
    if (hangul(suffix.front()) && at + suffix.size() < out.size() && !is_space(out.lower[at + suffix.size()])) continue;
    std::size_t from = at;
    while (from > 0 && !is_space(out.lower[from - 1])) --from;
    const Text after = trimmed(out.slice(at + suffix.size(), out.size()));
    if (!after.empty() && names_people(out.slice(from, at))) return after;
  }
  return out;
}

// A clause of whom the deck is shown or told to before the subject: "친구들한테 보여줄 |태양계", "子ども
// に見せる|恐竜". Korean gives the dative to people only and the verb's form before a noun ends in ㄴ or ㄹ;
// Japanese "に" names places too, so only a verb of showing or telling follows it.
Text without_shown_to_before(const Text& subject) {
  // "팀 회의에서 쓸 |X", "주간 회의 때 쓸 |X", "고객사에 보여줄 |X": where, when or to whom it is used, told the same way;
  // "께" is the dative of respect.
  static const List datives = {U"한테", U"에게", U"에서", U"께", U"에", U"때"};
  // "X에 대한 Y", "X에 따른 Y": forms of a verb that make a postposition of the dative, not a clause.
  static const List postpositional = {U"대한", U"관한", U"따른", U"의한", U"위한", U"대하는", U"관하여", U"비한"};
  const auto all = words(subject);
  for (std::size_t w = all.size() >= 3 ? all.size() - 2 : 0; w-- > 0;) {
    if (std::none_of(datives.begin(), datives.end(), [&](const auto& d) {
          return (all[w].lower.size() > d.size() || d == U"때") && all[w].lower.ends_with(d);
        })) {
      continue;
    }
    if (one_of(postpositional, all[w + 1].lower)) continue;
    // "보여 줄", "설명해 드릴", "써 볼": the verb's auxiliary, written apart, carries the form before a noun.
    static const List auxiliaries = {U"줄", U"준", U"드릴", U"드린", U"볼", U"본", U"놓을", U"둘"};
    const std::size_t verb_end = w + 2 < all.size() - 1 && one_of(auxiliaries, all[w + 2].lower) ? w + 2 : w + 1;
    const char32_t last = all[verb_end].lower.back();
    const int closing = hangul(last) ? static_cast<int>((last - 0xAC00) % 28) : -1;
    if (closing != 4 && closing != 8) continue;
    std::size_t at = 0;
    for (std::size_t k = 0; k <= verb_end; ++k) at = subject.lower.find(all[k].lower, at) + all[k].size();
    return trimmed(subject.slice(at, subject.size()));
  }
  // "(학부모님들 앞에서) 보여 줄 |X": with whom cut out before, the clause's verb opens what is left.
  static const List korean_showing = longest_first({U"보여 줄", U"보여줄", U"보여 드릴", U"보여드릴", U"설명할", U"설명해 줄", U"설명해 드릴",
                                                    U"소개할", U"소개해 줄", U"발표할", U"띄울", U"사용할"});
  for (const auto& verb : korean_showing) {
    if (subject.size() > verb.size() + 1 && starts_with_phrase(subject, verb) && is_space(subject.lower[verb.size()])) {
      return trimmed(subject.slice(verb.size(), subject.size()));
    }
  }
  static const List showing = {U"見せ", U"話", U"説明", U"発表", U"教え", U"紹介", U"伝え", U"配", U"使"};
  for (std::u32string_view dative : {U"に", U"へ", U"で"}) {
    for (std::size_t at = subject.lower.find(dative); at != npos && at > 0; at = subject.lower.find(dative, at + 1)) {
      const std::u32string_view after = std::u32string_view(subject.lower).substr(at + dative.size());
      const auto verb = std::find_if(showing.begin(), showing.end(), [&](const auto& v) { return after.starts_with(v); });
      if (verb == showing.end()) continue;
      std::size_t end = at + dative.size() + verb->size();
      while (end < subject.size() && subject.lower[end] >= 0x3040 && subject.lower[end] <= 0x309F) ++end;
      const Text rest = trimmed(subject.slice(end, subject.size()));
      if (!rest.empty() && end > at + dative.size() + verb->size()) return rest;
    }
  }
  return subject;
}

// "환경 보호를 주제로 한 (발표)", "和菓子をテーマにした(スライド)": the deck takes what comes before as its theme.
Text without_theme_after(const Text& subject) {
  static const List frames = longest_first({U" 주제로 한", U" 주제로 하는", U" 주제로", U"을 주제로 한", U"를 주제로 한", U"을 주제로 하는", U"를 주제로 하는", U"을 주제로",
                                            U"를 주제로", U"이라는 주제로", U"라는 주제로", U"이라는 주제의", U"라는 주제의",
                                            U"관련", U"관련된", U"에 관련된", U"와 관련된", U"과 관련된", U"をテーマにした",
                                            U"をテーマとした", U"をテーマに", U"を題材にした", U"を題材に", U"を主題にした",
                                            U"というテーマで", U"というテーマの", U"というテーマ", U"がテーマの", U"がテーマ", U"相关的", U"相关", U"相關的",
                                            U"相關", U"主题的", U"主題的", U"方面的", U"方面"});
  for (const auto& frame : frames) {
    if (subject.size() > frame.size() && subject.lower.ends_with(frame)) return trimmed(subject.slice(0, subject.size() - frame.size()));
  }
  return subject;
}

// "건강한 식습관을 알려주는 (발표)", "日本の四季を紹介する(スライド)": the kind as the one that does a verb; its
// object is the subject. Korean puts the verb in its form before a noun (ending in ㄴ or ㄹ), Japanese
// in its plain form.
Text object_of_verb_before_kind(const Text& text) {
  const auto all = words(text);
  if (all.size() >= 2 && hangul(all.back().lower.back())) {
    const std::u32string& verb = all.back().lower;
    const std::u32string& object = all[all.size() - 2].lower;
    const int closing = static_cast<int>((verb.back() - 0xAC00) % 28);
    // "신입사원을 위한": whom it is for is no subject.
    if ((closing != 4 && closing != 8) || verb.starts_with(U"위") || object.size() < 2) return text;
    const Text particle_off = without_case_particle_after(text.slice(0, text.size() - verb.size()));
    const Text before = trimmed(text.slice(0, text.size() - verb.size()));
    if (particle_off.size() < before.size() && (object.ends_with(U"을") || object.ends_with(U"를"))) return particle_off;
    return text;
  }
  const std::size_t at = text.lower.rfind(U'を');
  if (at == npos || at == 0 || text.size() - at > 9) return text;
  const std::u32string_view verb = std::u32string_view(text.lower).substr(at + 1);
  const bool plain_form = !verb.empty() && !(verb.front() >= 0x3040 && verb.front() <= 0x309F) &&
                          std::u32string_view(U"うくすつぬむゆるぐずぶた").find(verb.back()) != std::u32string_view::npos &&
                          verb.find(U'の') == std::u32string_view::npos;
  return plain_form ? trimmed(text.slice(0, at)) : text;
}

// When and where the talk is, before its subject: "कल ऑफिस में |टीमवर्क", "내일 회사에서 |X".
Text without_setting_before(Text subject) {
  static const List particles = {U"में", U"पर"};
  for (bool changed = true; changed;) {
    changed = false;
    const Text timeless = without_time_words_around(subject);
    if (timeless.size() != subject.size() && !timeless.empty()) {
      subject = timeless;
      changed = true;
    }
    const auto all = words(subject);
    if (all.size() < 3) break;
    const bool place = one_of(place_words(), all[0].lower) && !one_of(particles, all[0].lower);
    if (place && one_of(particles, all[1].lower)) {
      subject = trimmed(subject.slice(subject.lower.find(all[1].lower, all[0].size()) + all[1].size(), subject.size()));
      changed = true;
    } else if (place && all[0].lower.size() > 2 && hangul(all[0].lower.back())) {
      subject = trimmed(subject.slice(all[0].size(), subject.size()));
      changed = true;
    }
  }
  return subject;
}

// The subject as a person names it, without what languages that glue particles leave on it.
Text subject_without_frame(const Text& said) {
  // A title in its marks ("「学生のスマホ利用」") is said as one: nothing in it frames it.
  static const std::u32string_view opening = U"《「『〈“«", closing = U"》」』〉”»";
  const std::size_t mark = said.size() > 2 ? opening.find(said.typed.front()) : std::u32string_view::npos;
  if (mark != std::u32string_view::npos && said.typed.back() == closing[mark] && said.typed.find_first_of(opening, 1) == npos) return said;
  // A clause of whom or where first: "학교에서 배우는 |코딩" is no place before a subject.
  Text subject = without_shown_to_before(without_setting_before(without_shown_to_before(without_whom_before(said))));
  subject = without_theme_after(subject);
  subject = object_of_verb_before_kind(subject);
  subject = without_particle_before(without_case_particle_after(subject));
  return subject.empty() ? said : subject;
}

std::optional<Text> subject_before_vehicle_as_said(const Text& text);

}  // namespace

namespace {

// "…計画の紹介(資料)": a noun of introducing or explaining joined by "の" right before "資料" makes one
// word with it ("紹介資料", "説明資料") that says what kind of document it is, not what about.
Text without_kind_qualifier(const Text& subject, const Text& text) {
  const VehicleAt kind = vehicle_in(text);
  if (kind.from == npos || text.lower.compare(kind.from, 2, U"資料") != 0) return subject;
  static const List qualifiers = longest_first({U"の紹介", U"の説明", U"の案内", U"の解説", U"のご紹介", U"のご案内"});
  for (const auto& qualifier : qualifiers) {
    if (subject.size() <= qualifier.size() + 1 || !subject.lower.ends_with(qualifier)) continue;
    const Text rest = trimmed(subject.slice(0, subject.size() - qualifier.size()));
    if (!rest.empty()) return rest;
  }
  return subject;
}

}  // namespace

std::optional<Text> subject_before_vehicle(const Text& text) {
  auto subject = subject_before_vehicle_as_said(text);
  if (subject) subject = without_kind_qualifier(subject_without_frame(*subject), text);
  return subject;
}

namespace {

std::optional<Text> subject_before_vehicle_as_said(const Text& text) {
  if (const VehicleAt vehicle = vehicle_in(text); vehicle.from != npos && vehicle.from > 0) {
    Text before = trimmed(text.slice(0, vehicle.from));
    // "bir", "एक", "한": the number one stands as an article; "… पर 9 स्लाइड": a count before the kind.
    if (const auto all = words(before);
        all.size() >= 2 && (number_word_value(all.back().lower) == 1 ||
                            std::all_of(all.back().lower.begin(), all.back().lower.end(), [](char32_t c) { return digit_value(c) >= 0; }))) {
      before = trimmed(before.slice(0, before.size() - all.back().size()));
    }
    // "… पर मज़ेदार प्रेज़ेंटेशन": a word of tone before the kind is none of the subject.
    for (const auto& tone : tone_words()) {
      if (before.size() > tone.size() && ends_with_phrase(before, tone)) {
        before = trimmed(before.slice(0, before.size() - tone.size()));
        break;
      }
    }
    const Text done = without_doer_of_verb(before);
    const bool doer = done.size() != before.size();
    before = done;
    for (const auto& post : subject_postpositions()) {
      if (before.size() <= post.size() || !ends_with_phrase(before, post)) continue;
      const Text subject = without_request_leads(trimmed(before.slice(0, before.size() - post.size())));
      if (!subject.empty()) return subject;
    }
    // "Türk kahvesi hakkında kısa bir sunum": a word or two that qualify the kind after the postposition.
    for (const auto& post : subject_postpositions()) {
      const std::size_t at = before.lower.rfind(post);
      if (at == npos || at == 0 || find_phrase(before, post, at) != at) continue;
      const std::size_t qualifiers = word_count(before.slice(at + post.size(), before.size()));
      if (qualifiers == 0 || qualifiers > 2) continue;
      const Text subject = without_request_leads(trimmed(before.slice(0, at)));
      if (!subject.empty() && !names_no_subject(subject)) return subject;
    }
    if (const Text object = without_request_leads(before); doer && !object.empty() && !names_no_subject(object)) return object;
    // The kind as the object of the verb that follows: "…발표 준비 중이에요", "…資料を作りたいです".
    const Text after = trimmed(text.slice(vehicle.to, text.size()));
    // Turkish puts the verb last too: "İklim değişikliği sunumu hazırla", "Osmanlı tarihini anlatan bir
    // sunum hazırlar mısın" (the object of a participle that qualifies the kind).
    // Its verb of making may take a modal after it ("hazırlamak istiyorum", "yapmam lazım", "hazırlar mısın").
    static const List turkish_making = {U"hazırla", U"yap", U"oluştur", U"lazım", U"gerek", U"istiyorum"};
    const auto after_words = words(after);
    const bool turkish_asking = !after_words.empty() && after_words.size() <= 4 &&
                                std::any_of(turkish_making.begin(), turkish_making.end(), [&](const auto& v) { return trimmed(after_words.front()).lower.starts_with(v); });
    if (text.lower.compare(vehicle.from, 5, U"sunum") == 0 && !after.empty() &&
        (turkish_asking || nothing_but(after, {&request_leads(), &request_tails()}))) {
      static const List participles = {U"anlatan", U"tanıtan", U"açıklayan", U"işleyen", U"öğreten", U"gösteren"};
      Text subject = without_request_leads(before);
      const auto all = words(subject);
      if (all.size() >= 2 && one_of(participles, all.back().lower)) {
        subject = without_turkish_accusative(trimmed(subject.slice(0, subject.size() - all.back().size())));
      }
      if (!subject.empty() && !names_no_subject(subject)) return subject;
    }
    const bool object = !after.empty() && std::u32string_view(U"をが을를").find(after.lower.front()) != std::u32string_view::npos;
    // Korean asks with auxiliaries after the verb ("만들어 주실 수 있나요"): giving, ability, softening.
    static const List korean_auxiliaries = {U"좀", U"수", U"줄", U"주실", U"주시", U"있나요", U"있을까요", U"있어요", U"있어",
                                            U"있니", U"있습니까", U"있으세요", U"있으신가요", U"있겠어요", U"있으실까요"};
    std::size_t korean_words = 0;
    for (const auto& word : words(after)) {
      if (!one_of(korean_auxiliaries, trimmed(word, U" ?？!.").lower)) ++korean_words;
    }
    const bool korean_tail = hangul(text.lower[vehicle.from]) && !after.empty() && korean_words <= 3 && !holds_subject_marker(after);
    const bool verb_last_script = spaceless(text.lower[vehicle.from]) || hangul(text.lower[vehicle.from]);
    // "…のスライドつくって！": a Japanese request that drops the object particle, its verb asking.
    static const List asking_forms = {U"て", U"ください", U"ほしい", U"欲しい", U"ほしいです", U"欲しいです", U"お願い",
                                      U"お願いします", U"たい", U"たいです", U"よろしく"};
    const bool japanese_asking = spaceless(text.lower[vehicle.from]) && !after.empty() && after.size() <= 12 &&
                                 std::none_of(after.lower.begin(), after.lower.end(), [](char32_t c) { return is_space(c); }) &&
                                 std::any_of(asking_forms.begin(), asking_forms.end(), [&](const auto& f) { return after.lower.ends_with(f); });
    if (verb_last_script && (object || korean_tail || japanese_asking)) {
      Text subject = without_request_leads(before);
      // A particle ends the subject's noun phrase ("情報セキュリティの") or was left by a phrase cut out
      // before it ("に情報…").
      while (!subject.empty() && std::u32string_view(U"のにをはがで의").find(subject.lower.back()) != std::u32string_view::npos) {
        subject = trimmed(subject.slice(0, subject.size() - 1));
      }
      // Before more hiragana the kana begins a word ("でき方"), no particle.
      while (subject.size() > 1 && std::u32string_view(U"にをはがで").find(subject.lower.front()) != std::u32string_view::npos &&
             !(subject.lower[1] >= 0x3040 && subject.lower[1] <= 0x309F)) {
        subject = trimmed(subject.slice(1, subject.size()));
      }
      if (hangul(text.lower[vehicle.from])) subject = without_qualifying_verb(subject);
      subject = without_showing_verb(subject);
      // "다음 주에 학교에서 발표해야 해요": when and where the talk is, no subject.
      subject = without_time_words_around(subject);
      std::size_t setting = 0;
      if (!subject.empty() && !ends_with_any(subject, setting_particles(), &setting) && !names_no_subject(subject)) return subject;
    }
  }
  for (const auto& vehicle : vehicle_words()) {
    // Latin-script languages name the kind first ("Seed pitch deck" is a pitch deck, titled as said);
    // a Latin name of the kind after a subject in another script ends it ("… 보고서 PPT").
    if (vehicle.front() < 0x0250) {
      std::size_t end = text.size() > vehicle.size() ? text.size() - vehicle.size() : 0;
      while (end > 0 && is_space(text.lower[end - 1])) --end;
      if (end == 0 || text.lower[end - 1] < 0x0250) continue;
    }
    // "时间管理的PPT": a Latin name of the kind written onto a word of a script without spaces.
    const bool glued = text.size() > vehicle.size() && text.lower.compare(text.size() - vehicle.size(), vehicle.size(), vehicle) == 0 &&
                       (spaceless(vehicle.front()) || spaceless(text.lower[text.size() - vehicle.size() - 1]));
    if (!ends_with_phrase(text, vehicle) && !glued) {
      continue;
    }
    Text before = trimmed(text.slice(0, text.size() - vehicle.size()));
    // "弄个PPT": a measure word before the kind counts it, and a verb stands before that.
    if (!before.empty() && one_of(measure_words(), before.lower.substr(before.size() - 1))) continue;
    // "在工厂做培训", "周五开讲座": a Chinese verb of doing or holding takes the kind as its object, and what
    // stands before it says where or when; a subject never ends in that verb.
    static const List holding = {U"做", U"办", U"辦", U"搞", U"开", U"開", U"举办", U"舉辦", U"进行", U"進行"};
    if (before.size() >= 2 && spaceless(before.lower[before.size() - 1]) &&
        std::any_of(holding.begin(), holding.end(), [&](const auto& v) { return before.lower.ends_with(v) && before.size() > v.size(); })) {
      continue;
    }
    // "项目进度汇报": a report named after its subject is titled so, the kind and all.
    if (!before.empty() && one_of(report_words(), vehicle) && !names_no_subject(before)) return text;
    for (const auto& marker : subject_markers()) {
      if (before.size() > marker.size() && before.lower.compare(before.size() - marker.size(), marker.size(), marker) == 0) {
        before = trimmed(before.slice(0, before.size() - marker.size()));
        break;
      }
    }
    // "発表資料": kinds named together.
    for (bool more = true; more;) {
      more = false;
      for (const auto& other : vehicle_words()) {
        if (before.size() > other.size() && (spaceless(other.back()) || hangul(other.back())) &&
            before.lower.compare(before.size() - other.size(), other.size(), other) == 0) {
          before = trimmed(before.slice(0, before.size() - other.size()));
          more = true;
          break;
        }
      }
    }
    for (std::u32string_view particle : {U"の", U"的", U"에", U"의", U"का", U"की", U"के"}) {
      if (before.size() > particle.size() && before.lower.compare(before.size() - particle.size(), particle.size(), particle) == 0) {
        before = trimmed(before.slice(0, before.size() - particle.size()));
      }
    }
    if (hangul(vehicle.front())) before = without_qualifying_verb(before);
    before = without_showing_verb(before);
    // "プレゼン資料": kinds named together name no subject.
    if (!before.empty() && !nothing_but(before, {&vehicle_words()}) && !names_no_subject(before)) return before;
  }
  return std::nullopt;
}

std::optional<Text> subject_by_marker_as_said(const Text& text);

}  // namespace

std::optional<Text> subject_by_marker(const Text& text) {
  auto subject = subject_by_marker_as_said(text);
  if (subject) subject = subject_without_frame(*subject);
  return subject;
}

namespace {

// Korean joins a clause of context to what it asks with a connective ending ("도슨트인데", "교사라서",
// "일하는데"): the subject starts after the last word that closes so.
Text without_korean_context_before(const Text& subject) {
  static const List connectives = {U"인데", U"는데", U"은데", U"인데요", U"는데요", U"라서", U"이라서", U"이니까", U"니까"};
  const auto all = words(subject);
  std::size_t cut = npos;
  std::size_t at = 0;
  for (std::size_t w = 0; w + 1 < all.size(); ++w) {
    at = subject.lower.find(all[w].lower, at);
    const std::u32string word = trimmed(all[w], U" ,").lower;
    const bool closes = std::any_of(connectives.begin(), connectives.end(), [&](const auto& c) {
      return word.size() > c.size() && word.ends_with(c) && hangul(word.front());
    });
    if (closes) cut = at + all[w].size();
    at += all[w].size();
  }
  return cut == npos ? subject : trimmed(subject.slice(cut, subject.size()), U" ,");
}

std::optional<Text> subject_by_marker_as_said(const Text& text) {
  if (auto labelled = labelled_within(text)) return labelled;
  // "क्रिकेट के नियम समझाने वाली", "환경 보호를 주제로 한": a verb or a frame of theme whose object closes the text.
  for (const Text& object : {without_doer_of_verb(text), without_theme_after(text)}) {
    if (object.size() == text.size()) continue;
    Text subject = without_request_leads(object);
    // "सौर ऊर्जा के बारे में (बताने वाली)": the verb's postposition of the subject goes with it.
    for (const auto& post : subject_postpositions()) {
      if (subject.size() > post.size() && ends_with_phrase(subject, post)) {
        subject = trimmed(subject.slice(0, subject.size() - post.size()));
        break;
      }
    }
    if (!subject.empty() && !names_no_subject(subject)) return subject;
  }
  for (std::u32string_view marker : {U"についての", U"について", U"に関する", U"に関して", U"에 대한", U"에 관한", U"에 대해서",
                                     U"에 대해"}) {
    const std::size_t at = text.lower.find(marker);
    if (at == npos || at == 0) continue;
    Text before = without_time_before(without_request_leads(without_korean_context_before(trimmed(text.slice(0, at)))));
    if (!before.empty()) return before;
  }
  // "साइबर सुरक्षा पर", "küresel ısınma hakkında": a postposition of the subject ends what is left.
  for (const auto& post : subject_postpositions()) {
    if (text.size() <= post.size() || !ends_with_phrase(text, post)) continue;
    Text before = without_request_leads(trimmed(text.slice(0, text.size() - post.size())));
    if (!before.empty() && !names_no_subject(before)) return before;
  }
  // "以X为主题的简报": the deck takes X as its theme.
  for (std::u32string_view theme : {U"为主题", U"為主題", U"为题", U"為題"}) {
    const std::size_t at = text.lower.find(theme);
    const std::size_t with = at == npos ? npos : text.lower.rfind(U'以', at);
    if (with == npos || with + 1 >= at) continue;
    return trimmed(text.slice(with + 1, at));
  }
  // "关于X的简报", "介绍X的简报" (a deck that introduces X).
  for (std::u32string_view marker : {U"关于", U"有关", U"介绍", U"關於", U"有關", U"介紹", U"讲解", U"講解"}) {
    const std::size_t at = text.lower.find(marker);
    if (at == npos) continue;
    Text after = trimmed(text.slice(at + marker.size(), text.size()));
    const std::size_t of = after.lower.rfind(U'的');
    if (of != npos && of > 0) after = trimmed(after.slice(0, of));
    if (!after.empty()) return after;
  }
  for (const auto& marker : subject_markers()) {
    if (!word_char(marker.front()) || !starts_with_phrase(text, marker)) continue;
    const Text rest = without_copula_after(trimmed(text.slice(marker.size(), text.size())));
    // Thai writes no spaces between words: "เรื่อง|ระบบสุริยะ" is marker and subject.
    if (word_count(rest) >= 2 || (thai(marker.front()) && marker.size() > 2 && rest.size() > 2)) return rest;
  }
  return std::nullopt;
}

}  // namespace

namespace {

// Verbs that take what is presented as their object, in languages that put the object after the verb.
const List& presenting_verbs() {
  static const List list = longest_first({
      U"present", U"presenting", U"pitch", U"pitching", U"explain", U"explaining", U"talk about", U"talk on", U"speak about", U"speak on",
      U"teach", U"teaching", U"train", U"give a talk on", U"give a talk about",
      U"présenter", U"présente", U"expliquer", U"explique", U"parler de", U"parler du", U"parler des", U"former",
      U"forme", U"presentar", U"presento", U"explicar", U"explico", U"hablar de", U"hablar sobre", U"exponer",
      U"apresentar", U"apresento", U"falar de", U"falar sobre", U"presentare", U"spiegare", U"parlare di",
      U"parlare del", U"präsentieren", U"präsentiere", U"vorstellen", U"erklären", U"sprechen über", U"presenteren",
      U"uitleggen", U"przedstawić", U"omówić",
      // in a clause of "that", the verb last in the first person ("dass ich X vorstelle")
      U"vorstelle", U"vorstellen soll", U"präsentieren soll", U"erkläre", U"rede", U"spreche", U"выступить", U"выступать", U"рассказать о", U"рассказать про",
      U"рассказать", U"рассказывать", U"расскажу", U"opowiedzieć", U"opowiem",
      U"представить", U"объяснить", U"mempresentasikan", U"menjelaskan", U"menyampaikan", U"berbicara tentang",
      U"trình bày về", U"giải thích", U"nói về", U"นำเสนอ", U"อธิบาย", U"พูดเรื่อง", U"สอนเรื่อง", U"บรรยายเรื่อง", U"讲", U"讲解", U"講", U"講解",
      // said twice, the verb is done a little ("讲讲", "聊聊"): the same verb
      U"讲讲", U"講講", U"聊聊", U"说说", U"說說", U"谈谈", U"談談", U"介绍介绍",
      U"介绍", U"介紹", U"报告", U"報告", U"说明", U"說明", U"分享",
      U"汇报", U"匯報", U"trình bày", U"thuyết trình", U"báo cáo", U"chia sẻ", U"giới thiệu",
      // as asked of someone: "me pidió que presente sobre …", "pediu que eu fale sobre …"
      U"presente sobre", U"hable de", U"hable sobre", U"apresente sobre", U"fale de", U"fale sobre", U"parle de", U"parle du",
      U"presenti su", U"parli di",
      // taking the floor on a subject: "on m'a demandé d'intervenir sur X", "intervenir sobre X"
      U"intervenir sur", U"d'intervenir sur", U"intervenir sobre", U"intervir sobre", U"intervenire su", U"intervenire sul",
      U"referieren über", U"sprechen zum thema",
      // offering something to those who may take it up: "pitch our catering to offices"
      U"pitch", U"pitching", U"show", U"showing",
      // the Nordic verbs of talking take "om" for what about ("prata om", "snakke om", "tale om")
      U"prata om", U"tala om", U"berätta om", U"föreläsa om", U"presentera", U"snakke om", U"fortelle om", U"presentere",
      U"tale om", U"fortælle om", U"præsentere",
      // Romanian, Czech, Polish, Hungarian and Finnish ones, with the object after them
      U"prezint", U"prezenta", U"explic", U"představit", U"prezentovat", U"vysvětlit", U"zaprezentować", U"wyjaśnić",
      U"bemutatni", U"esitellä", U"esittelen",
      U"enseñar", U"ensinar", U"insegnare", U"mostrar", U"mostrare",
      // verbs of teaching and telling, whose listeners may stand between them and what about
      U"mengajar", U"mengajarkan", U"menerangkan", U"bercerita", U"opowiadam", U"opowiadać", U"opowiada", U"uczyć",
      U"uczę", U"nauczyć", U"dạy", U"kể về", U"nói chuyện về", U"讲一讲", U"講一講", U"讲一下", U"講一下", U"unterrichten",
      U"enseigner", U"raconter", U"рассказываю", U"научить", U"учить",
  });
  return list;
}

// Spanish, Portuguese and Italian write whom a verb is done for onto its infinitive ("explicarles",
// "apresentar-lhes", "spiegargli"): the verb of presenting with such an ending is the same verb.
const List& presenting_verbs_with_clitics() {
  static const List list = [] {
    // Only whom it is told to: "presentarlo" takes the deck's subject as its pronoun, said before.
    static const List clitics = {U"les", U"le", U"nos", U"me", U"te", U"-lhes", U"-lhe", U"-nos", U"-me", U"-te", U"gli", U"ci",
                                 U"vi"};
    List out;
    for (const auto& verb : presenting_verbs()) {
      if (verb.find(U' ') != std::u32string::npos || verb.size() < 5) continue;
      // "spiegare" drops its last vowel before the ending ("spiegargli"); the others keep the infinitive whole.
      std::u32string stem = verb;
      if (verb.ends_with(U"are") || verb.ends_with(U"ere") || verb.ends_with(U"ire")) stem.pop_back();
      else if (!verb.ends_with(U"ar") && !verb.ends_with(U"er") && !verb.ends_with(U"ir")) continue;
      for (const auto& clitic : clitics) out.push_back(stem + clitic);
    }
    return longest_first(std::move(out));
  }();
  return list;
}

// Verbs of presenting in languages that put the object before the verb, and the particles that close
// that object ("Gitの使い方|を|説明", "टीमवर्क| पर |बोलना").
const List& presenting_verbs_last() {
  static const List list = longest_first({U"説明", U"話す", U"話し", U"話そう", U"紹介", U"講演", U"설명", U"이야기", U"소개",
                                          U"बोलना", U"बोलूंगा", U"बोलूँगा", U"बोलूंगी", U"समझाना", U"बताना", U"anlatacağım",
                                          // Hindi infinitives agree with a feminine noun ("जानकारी देनी है"), and
                                          // giving information, teaching or discussing tell as explaining does
                                          U"समझानी", U"बतानी", U"सिखाना", U"सिखानी", U"जानकारी देनी", U"जानकारी देना",
                                          U"जानकारी दूँगा", U"जानकारी दूंगा", U"जानकारी दूँगी", U"जानकारी देंगे", U"चर्चा करनी",
                                          U"चर्चा करना", U"बात करनी", U"बात करना",
                                          U"anlatmak", U"anlat", U"発表し", U"発表す", U"報告し", U"報告す", U"共有し", U"共有す",
                                          U"공유", U"발표", U"보고",
                                          // teaching: "…を教え", "…를 알려드리", "…को पढ़ाना"
                                          U"教え", U"伝え", U"알려드리", U"알려 드리", U"알려주", U"알려 주", U"알려줄", U"가르치",
                                          U"가르쳐", U"가르칠", U"पढ़ाना", U"पढ़ानी", U"पढ़ाऊँगा", U"पढ़ाऊंगा", U"पढ़ाऊँगी",
                                          U"पढ़ाऊंगी", U"सिखाऊँगा", U"सिखाऊंगी",
                                          // summing up what is said: "…をまとめて", "…를 정리해"
                                          U"まとめ", U"정리"});
  return list;
}

const List& object_particles() {
  static const List list = longest_first({U"を", U"について", U"についての", U"に関して", U"을", U"를", U"에 대해", U"에 대해서",
                                          U"에 관해", U"पर", U"के बारे में", U"को", U"hakkında", U"üzerine", U"ile ilgili"});
  return list;
}

// Particles that end a phrase of place or occasion before the object ("社内勉強会|で|", "ऑफिस |में|").
const List& setting_particles() {
  static const List list = {U"で", U"에서", U"में", U"上"};
  return list;
}

// Prepositions of place or occasion, and what names an occasion: "at the team meeting" is where the
// talk is given, "im Lager" is part of the subject.
const List& setting_prepositions() {
  static const List list = longest_first({U"at", U"during", U"in", U"à", U"au", U"lors de", U"en", U"durante", U"na", U"no",
                                          U"em", U"bei", U"beim", U"im", U"auf", U"в", U"на", U"di", U"pada", U"trong",
                                          U"tại", U"ở", U"在", U"alla", U"all'", U"al", U"allo", U"nella", U"nel", U"tijdens",
                                          U"bij", U"op", U"podczas", U"во время", U"på", U"under", U"sırasında"});
  return list;
}

const List& whom_prepositions() {
  static const List list = longest_first({U"before the", U"in front of", U"ante", U"delante de", U"devant", U"vor",
                                          U"davanti a", U"davanti al", U"перед", U"di depan", U"trước", U"to my", U"to our",
                                          U"à des", U"à mes", U"à nos", U"à mon", U"à ma", U"à notre", U"a mis", U"a mi",
                                          U"a nuestros", U"a nuestras", U"în fața", U"in fața", U"przed", U"před",
                                          U"framför", U"foran"});
  return list;
}

const List& whom_datives() {
  static const List list = longest_first({U"to", U"to the", U"to a", U"para a", U"para o", U"para os", U"para as",
                                          U"para la", U"para el", U"para los", U"для", U"kepada", U"ai", U"agli", U"alle",
                                          U"al", U"aux", U"a los", U"a las", U"aos", U"às"});
  return list;
}

const List& occasion_words() {
  static const List list = longest_first({U"meeting", U"conference", U"assembly", U"event", U"réunion", U"conférence",
                                          U"reunión", U"reunião", U"riunione", U"besprechung", U"meeting", U"konferenz",
                                          U"sitzung", U"совещании", U"собрании", U"конференции", U"rapat", U"acara",
                                          U"cuộc họp", U"buổi họp", U"ประชุม", U"会议", U"會議", U"班会", U"班會", U"会上",
                                          U"all-hands", U"all hands", U"town hall", U"kickoff", U"kick-off", U"stand-up",
                                          U"standup", U"offsite", U"conseil", U"assemblée", U"versammlung", U"asamblea",
                                          U"junta", U"consiglio", U"assemblea", U"vergadering", U"zebraniu", U"toplantı",
                                          U"mötet", U"zasedání", U"засідання",
                                          // talks held over a meal or a break at work, and gatherings to share
                                          U"lunch-and-learn", U"lunch and learn", U"lunch & learn", U"brown-bag", U"brown bag",
                                          U"info session", U"information session", U"meetup", U"tertulia",
                                          U"café-débat", U"stammtisch", U"sesi berbagi", U"buổi chia sẻ", U"分享会", U"分享會"});
  return list;
}

bool ends_with_any(const Text& text, const List& list, std::size_t* length) {
  for (const auto& word : list) {
    if (word.size() < text.size() && ends_with_phrase(text, word)) {
      *length = word.size();
      return true;
    }
  }
  return false;
}

Text without_time_words_around(Text text) {
  for (bool changed = true; changed && !text.empty();) {
    changed = false;
    // "am Freitag", "el lunes": a word that leads into the time goes with it.
    Text led = text;
    for (const auto& lead : time_leads()) {
      if (lead.size() < text.size() && starts_with_phrase(text, lead)) {
        led = trimmed(text.slice(lead.size(), text.size()));
        break;
      }
    }
    for (const Text* from : {&text, &led}) {
      for (const auto& word : time_words()) {
        if (word.size() < from->size() && starts_with_phrase(*from, word)) {
          text = trimmed(from->slice(word.size(), from->size()));
          changed = true;
          break;
        }
      }
      if (changed) break;
    }
  }
  return text;
}

// The object as said, up to a word of time or the occasion of the talk ("our 2024 budget review |
// tomorrow to the board", "the roadmap | at the team meeting").
Text without_gathering_after(const Text& subject);

Text object_without_setting(Text object) {
  // "presentare il bilancio | all'assemblea": to a gathering, as to people.
  object = without_gathering_after(object);
  for (const auto& word : time_words()) {
    const std::size_t at = find_phrase(object, word);
    if (at != npos && at > 0) object = without_time_lead_after(trimmed(object.slice(0, at)));
  }
  // "present the budget | to the board", "présenter le bilan | devant le comité", "explain X | to
  // beginners": before whom.
  // "before", "devant", "перед" always name whom; "to", "al", "aux" only with listeners after them or a
  // possessive ("acceso al agua", "an introduction to the stock market" stay whole).
  const auto names_listeners = [&](std::size_t from) {
    const auto following = words(object.slice(from, object.size()));
    for (std::size_t w = 0; w < following.size() && w < 3; ++w) {
      if (one_of(listener_words(), following[w].lower) || one_of(possessives(), following[w].lower) || names_people(following[w])) return true;
    }
    return false;
  };
  // Indonesian "ke" leads to places as well: only people after it are whom ("batik | ke murid-murid kelas 8").
  static const List to_people = {U"ke", U"kepada"};
  for (const List* preps : {&whom_prepositions(), &whom_datives(), &to_people}) {
    for (const auto& prep : *preps) {
      for (std::size_t at = find_phrase(object, prep); at != npos; at = find_phrase(object, prep, at + 1)) {
        std::size_t next = at + prep.size();
        while (next < object.size() && is_space(object.lower[next])) ++next;
        // "ante 2025" names a time.
        if (at == 0 || next >= object.size() || digit_value(object.lower[next]) >= 0) continue;
        if (preps != &whom_prepositions() && !names_listeners(at + prep.size())) continue;
        object = trimmed(object.slice(0, at));
        break;
      }
    }
  }
  for (const auto& prep : setting_prepositions()) {
    for (std::size_t at = find_phrase(object, prep); at != npos; at = find_phrase(object, prep, at + 1)) {
      if (at == 0) continue;
      // The occasion is named within four words ("at the weekly team meeting", "beim Teammeeting").
      const Text after = object.slice(at + prep.size(), object.size());
      const auto following = words(after);
      std::size_t window_end = after.size();
      if (following.size() > 4) window_end = after.lower.find(following[4].lower);
      const Text window = after.slice(0, window_end);
      bool occasion = false;
      for (const List* occasions : {&occasion_words(), &vehicle_words()}) {
        for (const auto& o : *occasions) occasion = occasion || find_phrase(window, o) != npos;
      }
      for (const auto& o : occasion_words()) {
        for (const auto& word : following) occasion = occasion || (&word - following.data() < 4 && word.lower.ends_with(o));
      }
      if (occasion) {
        object = trimmed(object.slice(0, at));
        break;
      }
    }
  }
  // "le bilan 2024 | et j'ai besoin d'aide": what is joined on only asks for help with the talk.
  for (const auto& word : conjunctions()) {
    const std::size_t at = find_phrase(object, word);
    if (at != npos && at > 0 && holds_only_talk_words(object.slice(at + word.size(), object.size()))) {
      object = trimmed(object.slice(0, at));
      break;
    }
  }
  while (!object.empty() && std::u32string_view(U".,;:!?。，、！？").find(object.typed.back()) != std::u32string_view::npos) {
    object = trimmed(object.slice(0, object.size() - 1));
  }
  return object;
}

}  // namespace

// "(present to the freshmen) on my floor about X": a phrase of where, owned by who asks, that the first
// marker opened; a marker that only ever names a topic, a few words on, opens the subject.
Text without_owned_place_before_topic(const Text& subject) {
  static const List topic_only = longest_first({U"about", U"regarding", U"über", U"sobre", U"acerca de", U"à propos de",
                                                U"a propósito de", U"riguardo a", U"tentang", U"mengenai", U"về", U"hakkında"});
  const auto all = words(subject);
  if (all.size() < 3 || !one_of(possessives(), trimmed(all.front()).lower)) return subject;
  for (const auto& marker : topic_only) {
    const std::size_t at = find_phrase(subject, marker);
    if (at == npos || at == 0 || at + marker.size() >= subject.size() || word_count(subject.slice(0, at)) > 3) continue;
    return trimmed(subject.slice(at + marker.size(), subject.size()));
  }
  return subject;
}

namespace {

std::optional<Text> object_after_verb(const Text& clause, bool after_asking) {
  std::size_t verb_at = npos, verb_end = npos;
  static const List verbs = [] {
    List out = presenting_verbs();
    out.insert(out.end(), presenting_verbs_with_clitics().begin(), presenting_verbs_with_clitics().end());
    return out;
  }();
  for (const auto& verb : verbs) {
    const std::size_t at = find_phrase(clause, verb);
    // "進捗報告を…": a Chinese verb written in kanji, then a Japanese particle, is a noun of the object.
    const std::size_t end = at == npos ? npos : at + verb.size();
    if (end != npos && end < clause.size() && clause.lower[end - 1] >= 0x4E00 && clause.lower[end - 1] <= 0x9FFF &&
        std::u32string_view(U"をはがのにでも").find(clause.lower[end]) != std::u32string_view::npos) {
      continue;
    }
    if (at != npos && (at < verb_at || (at == verb_at && at + verb.size() > verb_end))) {
      verb_at = at;
      verb_end = at + verb.size();
    }
  }
  // Someone says they present ("I have to present", "我要讲"); a verb first may head a subject ("Present
  // simple tense", "Teaching methods"), and one after "how to" is part of it.
  if (verb_at == npos) return std::nullopt;
  // At the start, only with a marker of the subject after it ("นำเสนอเรื่อง…", "talk about …"); a bid to explain
  // asks for the deck on what it names ("Explain tides to my class").
  static const List bids = {U"explain", U"erkläre", U"erklär", U"explique", U"explica", U"spiega", U"leg uit", U"förklara"};
  const bool bid = verb_at == 0 && one_of(bids, clause.lower.substr(0, verb_end));
  if (verb_at == 0 && !after_asking && !bid) {
    const Text after = trimmed(clause.slice(verb_end, clause.size()));
    const bool marked = std::any_of(subject_markers().begin(), subject_markers().end(), [&](const auto& m) {
      return m.size() > 1 && m.size() < after.size() && starts_with_phrase(after, m);
    });
    if (!marked && !holds_subject_marker(clause.slice(0, verb_end))) return std::nullopt;
  }
  static const List question_words = {U"how", U"how to", U"ways to", U"tips to", U"cómo", U"como", U"comment", U"wie",
                                      U"wie man", U"come", U"cara", U"如何", U"怎么", U"怎样"};
  const Text before = trimmed(clause.slice(0, verb_at));
  for (const auto& word : question_words) {
    if (ends_with_phrase(before, word)) return std::nullopt;
  }
  // "a talk to present our results": a kind before the verb asks for a deck that the request reads.
  const VehicleAt vehicle = vehicle_in(clause);
  // "讲座": a verb written within the kind's own word is none.
  if (vehicle.from != npos && (vehicle.from < verb_at || (vehicle.from == verb_at && verb_end < vehicle.to))) return std::nullopt;
  Text object = without_time_words_around(trimmed(clause.slice(verb_end, clause.size())));
  // "นำเสนอเรื่อง…": a marker of the subject right after the verb.
  for (const auto& marker : subject_markers()) {
    if (marker.size() > 1 && marker.size() < object.size() && starts_with_phrase(object, marker)) {
      object = trimmed(object.slice(marker.size(), object.size()));
      break;
    }
  }
  // "Ich muss morgen die Ergebnisse präsentieren": after a modal, German and Dutch put the verb last.
  if (object.empty() && verb_at > 0 && clause.lower[verb_at] < 0x0250) {
    static const List auxiliaries = {U"muss", U"müssen", U"soll", U"sollen", U"werde", U"werden", U"will", U"darf",
                                     U"möchte", U"moet", U"moeten", U"ga", U"wil", U"zal", U"mag"};
    object = without_request_leads(trimmed(clause.slice(0, verb_at)));
    // "Ich bin Teamleiter … und muss | die Strategie vorstellen": the object follows the last modal.
    for (const auto& word : auxiliaries) {
      const std::size_t at = object.lower.rfind(word);
      if (at != npos && at > 0 && find_phrase(object, word, at) == at) object = trimmed(object.slice(at, object.size()));
    }
    object = without_time_words_around(without_leading(object, {&auxiliaries}));
    object = without_time_words_around(without_request_leads(object));
    // "beim Sommerfest | die neue Halle vorstellen": a phrase of occasion or place, closed by the article
    // that opens the object.
    {
      static const List settings = {U"beim", U"bei", U"im", U"am", U"auf", U"in", U"während", U"nach", U"vor"};
      static const List determiners = {U"die", U"der", U"das", U"den", U"unsere", U"unser", U"unseren", U"meine", U"mein",
                                       U"meinen", U"eine", U"ein", U"einen"};
      const auto all = words(object);
      if (all.size() > 3 && one_of(settings, all[0].lower)) {
        std::size_t w = one_of(determiners, all[1].lower) ? 2 : 1;
        for (std::size_t k = w + 1; k < all.size() && k <= w + 3; ++k) {
          if (!one_of(determiners, all[k].lower) || k + 1 >= all.size()) continue;
          std::size_t pos = 0;
          for (std::size_t j = 0; j <= k && pos != npos; ++j) {
            pos = find_phrase(object, all[j].lower, j == 0 ? 0 : pos + 1);
          }
          if (pos != npos) object = trimmed(object.slice(pos, object.size()));
          break;
        }
      }
    }
    // "meinem Team | unsere Strategie vorstellen": whom, in the dative, before what.
    static const List datives = {U"meinem", U"meiner", U"unserem", U"unserer", U"deinem", U"dem"};
    if (const auto all = words(object); all.size() > 2 && one_of(datives, all[0].lower)) {
      object = trimmed(object.slice(object.lower.find(all[2].lower, all[0].size() + all[1].size()), object.size()));
    }
    // "… dass ich über Vulkane rede": the marker of what about opens the object.
    for (const auto& marker : subject_markers()) {
      if (marker.size() > 1 && marker.size() < object.size() && starts_with_phrase(object, marker)) {
        object = trimmed(object.slice(marker.size(), object.size()));
        break;
      }
    }
  }
  // "hablar sobre X en clase mañana": the class is where the talk is given.
  if (vehicle_in(object).from != npos) object = object_without_setting(object);
  if (vehicle_in(object).from != npos) return std::nullopt;
  // "train new staff (next week) on hand hygiene": whom comes first, then what, after a marker of the subject.
  const Text timeless = collapsed(without_phrases(object, {&time_words()}));
  for (const auto& marker : subject_markers()) {
    if (spaceless(marker.front())) continue;
    const std::size_t at = find_phrase(timeless, marker);
    if (at == npos || at + marker.size() >= timeless.size() || word_count(timeless.slice(0, at)) > 4) continue;
    // Only listeners stand before it ("the impact of AI on jobs" stays whole).
    const auto whom = words(timeless.slice(0, at));
    // Or people in the dative plural, which Russian and Polish mark on the noun ("коллегам", "rodzicom").
    const auto dative = [](const Text& w) {
      const std::u32string bare = trimmed(w, U" ,").lower;
      return bare.size() > 4 && (bare.ends_with(U"ам") || bare.ends_with(U"ям") || bare.ends_with(U"om"));
    };
    // A Latin letter alone is an article or "or" as often ("o", "e"): only after people in the dative is it "about".
    if (marker.size() < 2 && marker.front() < 0x0400 && std::none_of(whom.begin(), whom.end(), dative)) continue;
    if (std::none_of(whom.begin(), whom.end(), [&](const Text& w) { return one_of(listener_words(), w.lower) || dative(w); })) break;
    object = trimmed(timeless.slice(at + marker.size(), timeless.size()));
    object = without_owned_place_before_topic(object);
    break;
  }
  // "contarles a mis alumnos cómo se hace X", "explain to my class why X": whom it is told to, then a
  // question that is what is told.
  {
    static const List to_whom = {U"to", U"a", U"à", U"aux", U"ai", U"agli", U"alle", U"al", U"aos", U"às", U"ao"};
    static const List questions = {U"how", U"why", U"what", U"cómo", U"como", U"por qué", U"qué", U"porque", U"por que",
                                   U"o que", U"comment", U"pourquoi", U"ce que", U"come", U"perché", U"cosa", U"che cosa"};
    const auto all = words(object);
    if (all.size() >= 3 && one_of(to_whom, all.front().lower)) {
      std::size_t at = all.front().size();
      for (std::size_t w = 1; w < all.size() && w <= 8; ++w) {
        at = find_phrase(object, all[w].lower, at);
        if (at == npos) break;
        const Text rest = object.slice(at, object.size());
        if (std::any_of(questions.begin(), questions.end(), [&](const auto& q) { return starts_with_phrase(rest, q); })) {
          if (word_count(rest) >= 2) object = trimmed(rest);
          break;
        }
        at += all[w].size();
      }
    }
  }
  object = object_without_setting(without_time_words_around(object));
  // "pitch our catering to local offices": what is offered goes to whoever may take it, people or not.
  static const List offering = {U"pitch", U"pitching"};
  if (one_of(offering, clause.lower.substr(verb_at, verb_end - verb_at))) {
    if (const std::size_t to = find_phrase(object, U"to"); to != npos && to > 0) object = trimmed(object.slice(0, to));
  }
  if (object.empty() || names_no_subject(object)) return std::nullopt;
  return object;
}

std::optional<Text> object_before_verb(const Text& clause) {
  for (const auto& verb : presenting_verbs_last()) {
    const std::size_t at = find_phrase(clause, verb);
    if (at == npos || at == 0) continue;
    Text object = trimmed(clause.slice(0, at));
    std::size_t length = 0;
    if (!ends_with_any(object, object_particles(), &length)) continue;
    object = trimmed(object.slice(0, object.size() - length));
    // The last phrase of place or occasion ends before the object.
    std::size_t cut = 0;
    for (const auto& particle : setting_particles()) {
      // Korean writes the particle onto its noun ("회의에서").
      const bool attached = spaceless(particle.front()) || hangul(particle.front());
      std::size_t p = attached ? object.lower.rfind(particle) : npos;
      // "でき方", "できる": "で" before kana other than a particle's own opens a verb, as in "雲のでき方".
      while (particle == U"で" && p != npos && p + 1 < object.size() && object.lower[p + 1] >= 0x3040 && object.lower[p + 1] <= 0x309F &&
             std::u32string_view(U"はもの").find(object.lower[p + 1]) == std::u32string_view::npos) {
        p = p == 0 ? npos : object.lower.rfind(particle, p - 1);
      }
      for (std::size_t q = attached ? npos : find_phrase(object, particle); q != npos; q = find_phrase(object, particle, q + 1)) {
        cut = std::max(cut, q + particle.size());
      }
      // "上げる": kana after "上" make it a Japanese verb, not the Chinese "on" of an occasion ("会上").
      const bool verb_stem = particle == U"上" && p != npos && p + 1 < object.size() && object.lower[p + 1] >= 0x3040 &&
                             object.lower[p + 1] <= 0x309F;
      if (p != npos && p > 0 && !verb_stem) cut = std::max(cut, p + particle.size());
    }
    // "이번 시간에는 |X를", "다음 수업 때는 |X를": a time or occasion made the topic frames the object, before it.
    for (std::u32string_view topic : {U"에는 ", U"때는 ", U"에선 "}) {
      if (const std::size_t t = object.lower.rfind(topic); t != npos && t + topic.size() < object.size()) cut = std::max(cut, t + topic.size());
    }
    // "बच्चों को | X के बारे में", "어르신들께 | X를": whom it is taught or told to, in the dative, before what.
    // Japanese "に" names places and times as well: only people before it are whom ("新入社員に|X を教える").
    if (const std::size_t ni = object.lower.find(U'に'); ni != npos && ni > 0 && ni + 1 < object.size()) {
      const std::size_t start = object.lower.find_last_of(U" 、,", ni);
      const Text who = object.slice(start == npos ? 0 : start + 1, ni);
      if (!who.empty() && names_people(who)) cut = std::max(cut, ni + 1);
    }
    // The first one: a later "को" marks an object within what is told ("पाचन को स्वस्थ रखना").
    for (std::u32string_view dative : {U" को ", U"에게 ", U"께 ", U"한테 "}) {
      const std::size_t d = object.lower.find(dative);
      // "함께": "together", no dative.
      if (d == npos || d + dative.size() >= object.size() || (d > 0 && dative == U"께 " && object.lower[d - 1] == U'함')) continue;
      cut = std::max(cut, d + dative.size());
    }
    object = trimmed(object.slice(cut, object.size()));
    object = without_time_words_around(without_request_leads(without_time_words_around(without_time_before(object))));
    if (!object.empty() && !names_no_subject(object)) return object;
  }
  return std::nullopt;
}

}  // namespace

const List& time_openers() {
  static const List list = {U"before", U"until", U"avant", U"antes de", U"antes do", U"antes da", U"sebelum"};
  return list;
}

const List& time_words() {
  static const List list = longest_first({
      U"tomorrow", U"today", U"tonight", U"next week", U"next month", U"this week", U"this afternoon", U"on monday",
      // the season or weekend of the event ("the street fair this summer", "la kermesse cet été")
      U"this spring", U"next spring", U"this summer", U"next summer", U"this fall", U"next fall", U"this autumn",
      U"next autumn", U"this winter", U"next winter", U"this weekend", U"next weekend", U"cet été", U"cet hiver",
      U"ce printemps", U"cet automne", U"ce week-end", U"este verano", U"este invierno", U"esta primavera", U"este otoño",
      U"este fin de semana", U"este verão", U"este inverno", U"esta primavera", U"este fim de semana", U"quest'estate",
      U"quest'inverno", U"questa primavera", U"questo autunno", U"diesen sommer", U"diesen winter", U"diesen frühling",
      U"diesen herbst", U"dieses wochenende", U"deze zomer", U"deze winter", U"dit voorjaar", U"dit weekend",
      U"on friday", U"demain", U"aujourd'hui", U"ce soir", U"la semaine prochaine", U"le mois prochain", U"cette semaine",
      U"mañana", U"hoy", U"la próxima semana", U"la semana que viene", U"el próximo mes", U"esta semana", U"amanhã",
      U"hoje", U"na próxima semana", U"semana que vem", U"domani", U"oggi", U"la prossima settimana", U"settimana prossima",
      U"morgen", U"heute", U"übermorgen", U"nächste woche", U"nächsten monat", U"diese woche", U"volgende week",
      U"vandaag", U"jutro", U"dzisiaj", U"w przyszłym tygodniu", U"завтра", U"сегодня", U"на следующей неделе",
      U"besok", U"hari ini", U"minggu depan", U"bulan depan", U"lusa", U"ngày mai", U"hôm nay", U"tuần sau", U"tuần tới",
      U"tháng sau", U"พรุ่งนี้", U"วันนี้", U"สัปดาห์หน้า", U"อาทิตย์หน้า", U"เดือนหน้า", U"ปีหน้า", U"कल", U"आज", U"अगले हफ्ते", U"अगले हफ़्ते",
      U"अगले सप्ताह", U"明日", U"今日", U"来週", U"来月", U"今週", U"今度", U"내일", U"오늘", U"다음 주에", U"다음 주",
      U"다음 달에", U"다음 달", U"이번 주", U"明天", U"今天", U"下周", U"下週", U"下个月", U"下個月", U"这周", U"yarın",
      U"bugün", U"gelecek hafta", U"imorgon", U"i morgon",
      U"nästa vecka", U"i nästa vecka", U"nästa månad", U"den här veckan", U"idag", U"i dag", U"neste uke", U"i neste uke",
      U"næste uge", U"i næste uge", U"jövő héten", U"holnap", U"на этой неделе", U"в следующем месяце", U"příští týden",
      U"zítra", U"haftaya", U"bu hafta", U"ensi viikolla", U"huomenna",
      U"monday", U"tuesday", U"wednesday", U"thursday", U"friday", U"saturday", U"sunday", U"lundi", U"mardi",
      U"mercredi", U"jeudi", U"vendredi", U"samedi", U"dimanche", U"montag", U"dienstag", U"mittwoch", U"donnerstag",
      U"freitag", U"samstag", U"sonntag", U"lunes", U"martes", U"miércoles", U"jueves", U"viernes", U"sábado", U"domingo",
      U"segunda-feira", U"terça-feira", U"quarta-feira", U"quinta-feira", U"sexta-feira", U"senin", U"selasa", U"rabu",
      U"kamis", U"jumat", U"sabtu", U"thứ hai", U"thứ ba", U"thứ tư", U"thứ năm", U"thứ sáu", U"thứ bảy", U"chủ nhật",
      U"วันจันทร์", U"วันอังคาร", U"วันพุธ", U"วันพฤหัสบดี", U"วันพฤหัส", U"วันศุกร์", U"วันเสาร์", U"วันอาทิตย์",
      U"सोमवार", U"मंगलवार", U"बुधवार", U"गुरुवार", U"शुक्रवार", U"शनिवार", U"रविवार", U"月曜日", U"火曜日", U"水曜日",
      U"木曜日", U"金曜日", U"土曜日", U"日曜日", U"월요일", U"화요일", U"수요일", U"목요일", U"금요일", U"토요일", U"일요일",
      U"星期一", U"星期二", U"星期三", U"星期四", U"星期五", U"周一", U"周二", U"周三", U"周四", U"周五", U"下周五", U"下周一",
  });
  return list;
}

namespace {

// What a deck is made for rather than about: school work and occasions ("buat tugas sekolah", "for my
// homework", "pour un devoir", "für die Besprechung").
// Definite articles before what a deck is for ("per la scuola", "für die Schule").
const List& definite_articles() {
  static const List list = {U"the", U"la", U"le", U"il", U"lo", U"el", U"die", U"der", U"das", U"den", U"het", U"o"};
  return list;
}

const List& purpose_words() {
  static const List list = longest_first({
      U"homework", U"assignment", U"school project", U"class project", U"project", U"exam", U"tugas", U"tugas sekolah",
      U"tugas kuliah", U"pr", U"ujian", U"tarea", U"examen", U"deberes", U"tarefa", U"dever de casa", U"prova", U"devoir",
      U"devoirs", U"hausaufgabe", U"hausaufgaben", U"referat", U"prüfung", U"bài tập", U"bài kiểm tra", U"การบ้าน",
      U"作业", U"作業", U"宿題", U"숙제", U"과제", U"गृहकार्य", U"ödev", U"प्रोजेक्ट", U"परियोजना", U"असाइनमेंट", U"होमवर्क",
      U"परीक्षा", U"프로젝트", U"プロジェクト", U"proje", U"projesi",
      // a lesson, as what the deck is for ("na lekcję biologii")
      U"lesson", U"lezione", U"lección", U"leçon", U"cours", U"unterricht", U"lektion", U"lekcję", U"lekcji", U"zajęcia",
      U"hodinu",
  });
  return list;
}

}  // namespace

bool names_purpose(const Text& text) {
  // "für die Schule", "for school": school itself, bare or after "the", is what the deck is for; "a school", "una
  // scuola media" are its people.
  static const List schools = {U"school", U"scuola", U"escuela", U"école", U"schule", U"skolan", U"skolen", U"szkoły"};
  if (const Text bare = without_leading(trimmed(text), {&definite_articles()}); one_of(schools, trimmed(bare, U" .,!?").lower)) return true;
  // "la lezione", "die Hausaufgabe": a definite article before it as well.
  const Text purpose = without_leading(text, {&articles(), &possessives(), &definite_articles()});
  return std::any_of(purpose_words().begin(), purpose_words().end(),
                     [&](const auto& p) { return starts_with_phrase(purpose, p) || starts_with_phrase(text, p); }) ||
         std::any_of(occasion_words().begin(), occasion_words().end(), [&](const auto& o) {
           const std::size_t at = find_phrase(purpose, o);
           if (at == npos) return false;
           // "el consejo directivo", "le conseil municipal": a word of people right after it makes it the body, no gathering.
           const auto next = words(trimmed(purpose.slice(at + o.size(), purpose.size())));
           return next.empty() || !names_people(trimmed(next.front()));
         });
}

namespace {

// "for a neighbourhood gardening talk", "para mi ponencia": the talk the deck is made for ends what follows
// "for"; a class or a group is who watches.
bool names_own_talk(const Text& purpose) {
  static const List groups = {U"class", U"clase", U"classe", U"aula", U"kelas", U"cours", U"klasse", U"klas", U"ders"};
  const VehicleAt kind = vehicle_in(purpose);
  if (kind.from == npos || kind.to != purpose.size()) return false;
  return !one_of(groups, purpose.lower.substr(kind.from, kind.to - kind.from));
}

// "solar power | for a visiting delegation", "de Afsluitdijk | voor Belgische studenten", "X | para un taller en
// la biblioteca", "X | for Thursday's board meeting": what follows "for" heads with people, a group or a gathering
// (where and when it is may trail after them), so it says whom or what the deck is for. A title keeps its
// "for" ("Cooking for One", "Design for Kids"): every word before it and the one after it are capitalised.
bool whom_or_occasion(const Text& before, const Text& said, const Text& purpose, bool determined) {
  static const List groups = {U"delegation", U"délégation", U"delegación", U"delegação", U"delegazione", U"delegatie",
                              U"delegaatio", U"group", U"groupe", U"grupo", U"gruppo", U"gruppe", U"groep", U"grupp",
                              U"audience", U"crowd", U"crew", U"squad", U"public", U"publiek", U"pubblico", U"público"};
  const auto all = words(purpose);
  if (all.empty()) return false;
  const auto capital = [](const Text& w) { return !w.empty() && w.typed.front() != w.lower.front(); };
  const auto ahead = words(before);
  // "for Two in a Hurry": the title's word after "for" may read as an article.
  const auto spoken = words(said);
  if (capital(spoken.front()) && std::all_of(ahead.begin(), ahead.end(), capital)) return false;
  // "Monday's meeting": a possessive name determines the noun as an article does.
  const std::u32string& first = all.front().lower;
  if (first.ends_with(U"'s") || first.ends_with(U"’s")) determined = true;
  // With no article the phrase must say more than who they are ("Python for beginners", "cooking for busy
  // parents" are subjects of their own); "voor Belgische studenten op excursie" says where too.
  if (!determined && (all.size() < 3 || ahead.size() < 2)) return false;
  for (std::size_t k = 0; k < all.size() && k < 4; ++k) {
    const Text w = trimmed(all[k], U" ,.;:!?");
    // A clause or a marker of the subject ends the head: "for people who…" is read at its noun.
    if (one_of(clause_starters(), w.lower)) break;
    if (names_people(w) || names_gathering(w) || one_of(groups, w.lower)) return true;
  }
  return false;
}

// "il bilancio 2024 | all'assemblea dei soci", "le budget | à la réunion du conseil": "to" a gathering, the
// article elided onto it or not, closes the subject; "acceso al agua" stays.
Text without_gathering_after(const Text& subject) {
  static const List datives = {U"all'", U"all’", U"alla ", U"allo ", U"al ", U"à l'", U"à l’", U"à la ", U"au ",
                               U"to the ", U"to our ", U"to a "};
  for (const auto& dative : datives) {
    for (std::size_t at = subject.lower.find(dative); at != npos; at = subject.lower.find(dative, at + 1)) {
      if (at == 0 || word_char(subject.lower[at - 1])) continue;
      const auto rest = words(subject.slice(at + dative.size(), subject.size()));
      if (rest.empty() || !names_gathering(rest.front())) continue;
      const Text before = trimmed(subject.slice(0, at), U" ,");
      if (word_count(before) >= 2) return before;
    }
  }
  return subject;
}

// "yrityksen historiasta | hallitukselle": Finnish says whom a deck is for in the allative ("-lle") closing the
// phrase, after a subject in the elative ("-sta", "-stä"); French and Italian words in "-lle" ("famille",
// "delle") stand in no such phrase.
Text without_allative_after(const Text& subject) {
  const auto all = words(subject);
  if (all.size() < 2) return subject;
  const Text last = trimmed(all.back(), U" ,.;:!?");
  if (last.size() < 8 || !last.lower.ends_with(U"lle")) return subject;
  const bool elative = std::any_of(all.begin(), all.end() - 1, [](const Text& w) {
    const Text t = trimmed(w, U" ,.;:");
    return t.size() > 5 && (t.lower.ends_with(U"sta") || t.lower.ends_with(U"stä"));
  });
  if (!elative) return subject;
  const std::size_t at = subject.lower.rfind(last.lower);
  const Text before = trimmed(subject.slice(0, at), U" ,");
  return before.empty() ? subject : before;
}

// "the story of our choir | at the town hall", "historia klubu | na obchody 20-lecia": where or on which
// occasion the talk is given closes the subject. Only a phrase of place owned by the speaker ("at our
// museum") or a Polish "na" before a festive occasion; "safety at work" and "AI in schools" stay whole.
Text without_venue_after(const Text& subject) {
  const auto all = words(subject);
  if (all.size() < 4) return subject;
  static const List owned = {U"at my", U"at our", U"at the local", U"in my local", U"in our local"};
  for (const auto& lead : owned) {
    const std::size_t at = find_phrase(subject, lead);
    if (at == npos || at == 0) continue;
    const Text before = trimmed(subject.slice(0, at), U" ,");
    const Text after = trimmed(subject.slice(at + lead.size(), subject.size()));
    if (word_count(before) >= 2 && word_count(after) >= 1 && word_count(after) <= 3) return before;
  }
  static const List occasions = {U"jubileusz", U"jubileuszu", U"obchody", U"rocznicę", U"rocznica", U"uroczystość",
                                 U"akademię", U"apel", U"zebranie", U"spotkanie", U"festyn", U"piknik", U"galę", U"zjazd"};
  for (std::size_t at = find_phrase(subject, U"na"); at != npos; at = find_phrase(subject, U"na", at + 1)) {
    const auto rest = words(subject.slice(at + 2, subject.size()));
    if (rest.empty() || !one_of(occasions, trimmed(rest.front(), U" ,.;:").lower)) continue;
    const Text before = trimmed(subject.slice(0, at), U" ,");
    if (word_count(before) >= 2) return before;
  }
  return subject;
}

// "batik | buat tugas sekolah", "volcanoes | for my homework": a word of purpose, an article or possessive,
// and what the deck is for, closing the subject.
Text without_purpose_after(const Text& subject) {
  for (const auto& lead : audience_leads()) {
    for (std::size_t at = find_phrase(subject, lead); at != npos; at = find_phrase(subject, lead, at + 1)) {
      if (at == 0) continue;
      const Text said = trimmed(subject.slice(at + lead.size(), subject.size()));
      const Text purpose = without_leading(said, {&articles(), &possessives(), &definite_articles()});
      // Languages with articles put one before what the deck is for ("for my homework"); "tips for exams"
      // is a subject.
      static const List with_articles = {U"for", U"pour", U"para", U"pra", U"für", U"per", U"voor"};
      const Text before = trimmed(subject.slice(0, at), U" ,");
      if (before.empty()) continue;
      if (one_of(with_articles, lead) && whom_or_occasion(before, said, purpose, purpose.size() != said.size())) return before;
      if (purpose.size() == said.size() && one_of(with_articles, lead)) continue;
      if ((!names_purpose(said) && !names_own_talk(purpose)) || word_count(purpose) > 3) continue;
      return before;
    }
  }
  // "powstanie styczniowe na lekcję historii": Polish and Czech "na" before a lesson or school work says what it is for.
  static const List purpose_leads = {U"na"};
  for (const auto& lead : purpose_leads) {
    for (std::size_t at = find_phrase(subject, lead); at != npos; at = find_phrase(subject, lead, at + 1)) {
      const Text before = trimmed(subject.slice(0, at), U" ,");
      const Text said = trimmed(subject.slice(at + lead.size(), subject.size()));
      if (!before.empty() && word_count(said) <= 3 && names_purpose(said)) return before;
    }
  }
  return without_venue_after(without_allative_after(without_gathering_after(subject)));
}

}  // namespace

Text without_purpose_only_after(const Text& subject) {
  for (const auto& lead : audience_leads()) {
    for (std::size_t at = find_phrase(subject, lead); at != npos; at = find_phrase(subject, lead, at + 1)) {
      const Text before = trimmed(subject.slice(0, at), U" ,");
      const Text said = trimmed(subject.slice(at + lead.size(), subject.size()));
      if (!before.empty() && word_count(said) <= 3 && names_purpose(said)) return before;
    }
  }
  return subject;
}

bool points_back(const Text& subject) {
  static const List demonstratives = longest_first({
      U"this", U"that", U"the same", U"ce", U"cet", U"cette", U"este", U"esta", U"esse", U"essa", U"dieses", U"diesem",
      U"diese", U"dies", U"questo", U"questa", U"quel", U"dit", U"deze", U"ten", U"tento", U"tym", U"tego", U"этот",
      U"эту", U"эта", U"этой", U"цей", U"цю", U"цієї", U"bu", U"ini", U"itu", U"này", U"đó", U"นี้", U"ดังกล่าว",
      U"इस", U"इसी", U"यह", U"这个", U"這個", U"该", U"該", U"这", U"這", U"この", U"その", U"이", U"그", U"هذا", U"هذه",
      U"detta", U"denna", U"det här", U"den här"});
  const Text t = trimmed(subject);
  if (t.empty() || !nothing_but(t, {&demonstratives, &subject_label_words(), &articles()})) return false;
  return !nothing_but(t, {&subject_label_words(), &articles()});
}

bool asks_for_deck_on_it(const Text& clause) {
  if (vehicle_in(clause).from == npos) return false;
  if (auto before = subject_before_vehicle(clause); before && points_back(*before)) return true;
  bool vehicle_only = false;
  const std::size_t at = after_vehicle(clause, &vehicle_only);
  return at != npos && !vehicle_only && points_back(trimmed(clause.slice(at, clause.size()), U" .!?।"));
}

bool points_to_list(const Text& subject) {
  static const List pointing = longest_first({
      U"these", U"those", U"the following", U"following", U"the", U"estos", U"estas", U"esos", U"los siguientes",
      U"siguientes", U"ces", U"les", U"suivants", U"les points suivants", U"diese", U"diesen", U"folgende", U"folgenden",
      U"den", U"die", U"questi", U"queste", U"seguenti", U"i", U"deze", U"volgende", U"de", U"estes", U"seguintes",
      U"os", U"ini", U"berikut", U"berikut ini", U"này", U"sau", U"sau đây", U"các", U"những", U"นี้", U"ต่อไปนี้",
      U"इन", U"इन्हीं", U"निम्न", U"निम्नलिखित", U"ये", U"这些", U"這些", U"以下", U"以下の", U"これらの", U"次の",
      U"다음", U"아래", U"이", U"эти", U"этим", U"следующие", U"следующим", U"te", U"tych", U"następujące", U"bu", U"şu"});
  static const List list_nouns = longest_first({U"points", U"topics", U"items", U"things", U"bullets", U"ones",
                                                U"बिंदुओं", U"बिंदु", U"बातों", U"बातें", U"चीज़ें", U"चीजें", U"मुद्दों", U"मुद्दे", U"ý", U"điểm", U"punti",
                                                U"punkten", U"puntos", U"pontos", U"points", U"poin", U"hal", U"ประเด็น",
                                                U"ข้อ", U"要点", U"点", U"ポイント", U"点について", U"내용", U"항목",
                                                U"пунктам", U"пунктах", U"темам", U"punktach", U"maddeler"});
  // "— ये बातें आएँ", "— ये सब डालिए": the list said before, pointed back at with a verb of putting it in.
  static const List all_of = {U"सब", U"सारी", U"सारे", U"all", U"alle", U"todos", U"todas", U"tous", U"toutes", U"semua"};
  static const List putting_in = longest_first({U"हों", U"हो", U"आएँ", U"आएं", U"आए", U"आयें", U"रहें", U"डालिए", U"डालें",
                                                U"डाल दीजिए", U"शामिल करें", U"शामिल कीजिए", U"रखिए", U"रखें", U"चाहिए"});
  const Text t = trimmed(subject, U" .!?।");
  if (t.empty() || !nothing_but(t, {&pointing, &list_nouns, &point_labels(), &all_of, &putting_in})) return false;
  // The verb alone, or "all" alone, points at nothing.
  return !nothing_but(t, {&pointing, &all_of, &putting_in}) || (nothing_but(t, {&pointing, &all_of, &putting_in}) &&
                                                                 !nothing_but(t, {&pointing, &putting_in}) &&
                                                                 !nothing_but(t, {&all_of, &putting_in}));
}

namespace {

const List& correlatives() {
  static const List list = {U"o tym", U"tym", U"o tom", U"tom", U"о том", U"том", U"про то", U"то", U"про те", U"те",
                            U"о тому", U"тому"};
  return list;
}

const List& clause_openers() {
  static const List list = {U"jak", U"że", U"czy", U"dlaczego", U"co", U"gdzie", U"kiedy", U"proč", U"jak", U"co",
                            U"как", U"что", U"почему", U"зачем", U"где", U"як", U"що", U"чому", U"навіщо"};
  return list;
}

}  // namespace

bool correlative_before(const Text& before, const Text& rest) {
  const auto all = words(before);
  const auto next = words(rest);
  if (all.empty() || next.empty() || !one_of(clause_openers(), trimmed(next.front()).lower)) return false;
  const std::u32string last = trimmed(all.back()).lower;
  static const List demonstratives = {U"tym", U"tom", U"том", U"то", U"те", U"тому"};
  if (!one_of(demonstratives, last)) return false;
  // "о том" after a marker of the subject ("o", "о", "про") or a word of the kind ("prezentacja o tym").
  return all.size() >= 2;
}

Text without_correlative(const Text& subject) {
  for (const auto& lead : correlatives()) {
    if (!starts_with_phrase(subject, lead)) continue;
    const Text rest = trimmed(subject.slice(lead.size(), subject.size()), U" ,");
    const auto next = words(rest);
    if (!next.empty() && one_of(clause_openers(), trimmed(next.front()).lower) && next.size() >= 2) return rest;
  }
  return subject;
}

Text as_titled(Text subject) {
  subject = without_venue_after(without_correlative(subject));
  // "bal arılarını (tanıtmak)": the object of a Turkish verb of presenting keeps its accusative;
  // the subject is the noun itself. Only where letters of Turkish alone show the language ("vini" stays).
  // Only the ending after a vowel ("-nı", "-yı"): "hazırlığı" is a compound's own noun.
  if (const std::size_t n = subject.size(); n > 4 && word_count(subject) >= 2 && subject.lower.find_first_of(U"ışğ") != npos &&
      std::u32string_view(U"ıiuü").find(subject.lower[n - 1]) != std::u32string_view::npos &&
      (subject.lower[n - 2] == U'n' || subject.lower[n - 2] == U'y') &&
      std::u32string_view(U"aeıioöuü").find(subject.lower[n - 3]) != std::u32string_view::npos) {
    subject = without_turkish_accusative(subject);
  }
  // "《三体》", "「雪国」": a subject that is one work's title in its marks is that title.
  static const std::u32string_view opening = U"《「『〈", closing = U"》」』〉";
  const std::size_t mark = subject.size() > 2 ? opening.find(subject.typed.front()) : std::u32string_view::npos;
  if (mark != std::u32string_view::npos && subject.typed.back() == closing[mark] &&
      subject.typed.find_first_of(opening, 1) == npos) {
    return trimmed(subject.slice(1, subject.size() - 1));
  }
  // "小红书店铺运营的分享": a Chinese talk named after "的" as a sharing or an exchange is of what stands before.
  for (std::u32string_view kind : {U"的分享会", U"的分享", U"的交流会", U"的交流", U"的经验分享", U"的經驗分享", U"的分享會",
                                   U"的交流會"}) {
    if (subject.size() > kind.size() + 1 && subject.lower.ends_with(kind)) return trimmed(subject.slice(0, subject.size() - kind.size()));
  }
  return subject;
}

// "تاريخ القدس | لزملائي في العمل": Arabic writes "for" onto whom it is for ("لـ", "للـ" with the article),
// closing the subject.
Text without_arabic_listeners_after(const Text& subject) {
  const auto all = words(subject);
  for (std::size_t i = 1; i < all.size(); ++i) {
    const std::u32string w = trimmed(all[i], U" ،,.").lower;
    if (w.size() < 4 || w[0] != U'ل') continue;
    std::u32string bare = w[1] == U'ل' ? U"ال" + w.substr(2) : w.substr(1);
    bool named = one_of(listener_words(), bare);
    for (std::u32string_view mine : {U"ي", U"نا", U"كم", U"ه", U"ها"}) {
      if (!named && bare.size() > mine.size() + 2 && bare.ends_with(mine)) named = one_of(listener_words(), bare.substr(0, bare.size() - mine.size()));
    }
    if (!named) continue;
    const std::size_t at = subject.lower.find(all[i].lower);
    if (at != npos && at > 0) return trimmed(subject.slice(0, at), U" ،,");
  }
  return subject;
}

Text without_time_after(Text subject) {
  subject = without_arabic_listeners_after(without_purpose_after(subject));
  for (bool changed = true; changed;) {
    changed = false;
    for (const auto& word : time_words()) {
      if (word.size() >= subject.size() || !ends_with_phrase(subject, word)) continue;
      const Text rest = without_time_lead_after(trimmed(subject.slice(0, subject.size() - word.size())));
      if (rest.empty() || nothing_but(rest, {&filler_words(), &articles()})) return subject;
      subject = trimmed(rest, U",;:");
      changed = true;
      break;
    }
  }
  return subject;
}

namespace {


}  // namespace

bool names_no_subject(const Text& text) {
  // Words of asking that stand only around a Chinese request ("能帮我做几张幻灯片吗").
  static const List around = {U"能", U"可以", U"几", U"幾", U"吗", U"嗎", U"呢", U"for", U"für", U"pour", U"para", U"pra",
                              U"per", U"mim", U"mich", U"moi", U"ho bisogno di", U"ho bisogno", U"lazım", U"gerek",
                              U"ต้อง", U"must", U"have to", U"muss"};
  // How long or how whole the deck is said to be ("a quick overview", "une courte présentation", "पूरी
  // प्रेजेंटेशन") names no subject either.
  static const List brevity = {U"whole", U"entire", U"ganze", U"ganzen", U"toute", U"tout", U"toda", U"todo", U"inteira",
                               U"inteiro", U"पूरी", U"पूरा", U"整个", U"全部", U"전체", U"ทั้งหมด", U"seluruh", U"toàn bộ", U"cả",U"quick", U"short", U"brief", U"little", U"small", U"mini", U"rápida", U"rápido", U"breve",
                               U"corta", U"corto", U"courte", U"court", U"rapide", U"petite", U"petit", U"kurze", U"kurzen",
                               U"kurz", U"kleine", U"kleinen", U"curta", U"curto", U"pequena", U"pequeno", U"pequeña", U"pequeño",
                               U"singkat", U"ngắn", U"ngắn gọn", U"สั้นๆ", U"สั้น", U"छोटी", U"छोटा", U"짧은", U"간단한",
                               U"短い", U"簡単な", U"简短的", U"简单的", U"簡短的"};
  // "¿me echas una mano con (5 diapositivas)?", "help me with", "tu m'aides avec": asking for a hand,
  // and the preposition the count or kind left behind.
  static const List helping = {U"help", U"helps", U"helping", U"ayudas", U"ayudarías", U"ayudaría", U"ayuda", U"ayudarme",
                               U"echas una mano", U"echarme una mano", U"una mano", U"ajuda", U"ajudas", U"ajudaria",
                               U"ajudar", U"ajudar-me", U"dá uma mão", U"aides", U"aider", U"m'aider", U"aidez", U"aiuti",
                               U"aiutarmi", U"aiuteresti", U"hilfst", U"helfen", U"hilf", U"bantu", U"bantuin", U"giúp"};
  // Planning one, said before its kind ("plan a presentation", "planear una charla"); after it, a plan is
  // a subject ("training plan").
  static const List planning = {U"plan", U"planning", U"planear", U"planejar", U"planifier", U"planen"};
  static const List to_plan = {U"to", U"a", U"à", U"zu"};
  static const List dangling = {U"with", U"of", U"con", U"com", U"de", U"avec", U"mit", U"bei", U"di", U"da", U"dengan",
                                U"với", U"met", U"me", U"m'", U"mir", U"mi", U"moi"};
  // "covering:", "including:": the lead of a list of points alone.
  if (one_of(point_verbs(), trimmed(text, U" .,;:!?").lower)) return true;
  const Text planned = without_leading(trimmed(text), {&to_plan});
  for (const auto& plan : planning) {
    const Text rest = trimmed(planned.slice(std::min(planned.size(), plan.size()), planned.size()));
    // The kind may have been taken off already, leaving the verb alone.
    if (starts_with_phrase(planned, plan) && (rest.empty() || nothing_but(rest, {&articles(), &possessives(), &request_tails()}) ||
                                           (vehicle_in(rest).from != npos &&
                                            nothing_but(rest, {&articles(), &vehicle_words(), &possessives(), &slide_words(), &request_tails()})))) {
      return true;
    }
  }
  Text letters = without_figures(text);
  // The time it is for closes it ("a quick recap before the test").
  for (const auto& time : time_openers()) {
    if (const std::size_t at = find_phrase(letters, time); at != npos && at > 0) letters = trimmed(letters.slice(0, at));
  }
  return nothing_but(letters, {&request_leads(), &request_tails(), &filler_words(), &articles(), &measure_words(), &slide_words(),
                            &vehicle_words(), &possessives(), &time_words(), &occasion_words(), &presenting_verbs(), &around, &number_word_list(), &brevity}) ||
         (std::any_of(helping.begin(), helping.end(), [&](const auto& h) { return find_phrase(letters, h) != npos; }) &&
          nothing_but(letters, {&request_leads(), &request_tails(), &filler_words(), &articles(), &measure_words(), &slide_words(),
                                &vehicle_words(), &possessives(), &number_word_list(), &brevity, &around, &helping, &dangling,
                                &planning, &to_plan}));
}

namespace {

// Words of a talk told of without its subject, by the part each plays: having to ("tengo que", "harus",
// "phải"), having one ("j'ai un exposé", "tenho um seminário"), asking for help ("bantuin", "도와줘"),
// a placeholder for what ("something", "algo", "was"), not knowing how ("je sèche", "chưa biết làm sao"),
// and where ("at work", "na faculdade"; in Korean and Japanese only with the particle, "회사 소개" being a
// subject).
const List& obligation_words() {
  static const List list = longest_first({
      U"have to", U"has to", U"had to", U"need to", U"got to", U"gotta", U"must", U"am supposed to", U"going to",
      U"dois", U"doit", U"devons", U"il faut que", U"il faut", U"faut", U"tengo que", U"tenemos que", U"hay que",
      U"debo", U"tenho que", U"tenho de", U"temos que", U"devo", U"preciso", U"muss", U"müssen", U"soll", U"sollen",
      U"werde", U"harus", U"mesti", U"wajib", U"perlu", U"phải", U"cần", U"ต้อง", U"करना है", U"करनी है", U"है",
      U"해야", U"해야 해", U"해야 돼", U"해야 해요", U"しなきゃ", U"しないと", U"しなければ", U"要", U"得",
  });
  return list;
}

const List& having_words() {
  static const List list = longest_first({
      U"have", U"has", U"got", U"i've got", U"j'ai", U"ai", U"avons", U"tengo", U"tenemos", U"tenho", U"temos",
      U"habe", U"hab", U"haben", U"punya", U"ada", U"có", U"मेरा", U"मेरी", U"있어", U"있어요", U"있는데", U"ある",
      U"あります", U"有", U"ho", U"abbiamo",
  });
  return list;
}

// Giving or holding it ("give a talk", "un exposé à donner", "प्रेजेंटेशन देना है").
const List& giving_words() {
  static const List list = longest_first({U"give", U"giving", U"hold", U"donner", U"dar", U"dando", U"halten", U"देना", U"देनी"});
  return list;
}

const List& help_words() {
  static const List list = longest_first({
      U"help", U"helping", U"a hand", U"besoin d'aide", U"besoin", U"coup de main", U"aide", U"aidez", U"aider",
      U"m'aider", U"aidez-moi", U"aide-moi", U"aiuti", U"aiutarmi", U"ayuda",
      U"ayúdame", U"ayudar", U"ajuda", U"ajude", U"ajudar", U"me ajuda", U"hilfe", U"helfen", U"hilf", U"aiuto",
      U"aiutami", U"bantu", U"bantuin", U"bantuan", U"giúp", U"giúp mình", U"giúp với", U"ช่วย", U"ช่วยหน่อย",
      U"मदद", U"मदद करो", U"मदद कीजिए", U"मदद करें", U"करो", U"도와줘", U"도와주세요", U"도와줄래", U"도와", U"준비",
      U"手伝って", U"助けて", U"帮忙", U"帮帮我", U"帮我", U"prepare", U"preparing", U"prep", U"préparer",
      U"preparar", U"vorbereiten", U"menyiapkan", U"chuẩn bị", U"เตรียม", U"तैयारी", U"準備",
  });
  return list;
}

const List& placeholder_words() {
  static const List list = longest_first({
      U"something", U"anything", U"stuff", U"algo", U"alguma coisa", U"algo assim", U"was", U"etwas", U"quelque chose",
      U"qualcosa", U"sesuatu", U"cái gì", U"gì đó", U"gì", U"อะไร", U"อะไรสักอย่าง", U"कुछ", U"何か", U"뭔가",
      U"뭐", U"什么", U"点什么", U"what", U"quoi", U"qué", U"o que", U"any",
  });
  return list;
}

const List& not_knowing_words() {
  static const List list = longest_first({
      U"don't know", U"dont know", U"no idea", U"stuck", U"lost", U"where to start", U"je sèche",
      U"sèche", U"complètement", U"totalement", U"je ne sais pas", U"sais pas", U"no sé", U"no sé cómo",
      U"não sei", U"não sei como", U"weiß nicht", U"keine ahnung", U"bingung", U"gak tahu", U"nggak tahu",
      U"tidak tahu", U"chưa biết làm sao", U"không biết", U"chưa biết", U"làm sao", U"mà", U"ไม่รู้", U"पता नहीं",
      U"모르겠어", U"몰라", U"わからない", U"不知道", U"completely", U"totally", U"at all", U"yet", U"where to begin",
      U"par où commencer", U"por dónde empezar", U"por onde começar", U"da dove iniziare", U"wo anfangen",
      U"어떡하지", U"어떡해", U"어떻게", U"하는데", U"いけない", U"なきゃ", U"んだけど", U"けど", U"どうしよう",
  });
  return list;
}

const List& place_words() {
  static const List list = longest_first({
      U"at", U"in", U"for", U"para", U"pra", U"pour", U"für", U"per", U"untuk", U"cho", U"สำหรับ", U"के लिए",
      U"en", U"na", U"no", U"em", U"à", U"au", U"à la", U"bei", U"im", U"in der", U"an der",
      U"di", U"ở", U"tại", U"में", U"で", U"에서", U"work", U"school", U"university", U"uni", U"college", U"office",
      U"the office", U"trabajo", U"escuela", U"universidad", U"facultad", U"oficina", U"travail", U"école", U"fac",
      U"bureau", U"boulot", U"faculdade", U"escola", U"trabalho", U"arbeit", U"schule", U"büro", U"firma", U"kantor",
      U"kampus", U"sekolah", U"công ty", U"trường", U"lớp", U"งาน", U"ที่ทำงาน", U"โรงเรียน", U"มหาวิทยาลัย", U"ऑफिस",
      U"स्कूल", U"कॉलेज", U"회사에서", U"학교에서", U"会社で", U"学校で", U"大学で", U"在公司", U"在学校",
  });
  return list;
}

// Words that join or open the telling: conjunctions, "but", and words that address someone ("kak", "bro").
const List& joining_words() {
  static const List list = longest_first({
      U"but", U"mais", U"pero", U"mas", U"aber", U"tapi", U"nhưng", U"แต่", U"लेकिन", U"kak", U"bro", U"guys",
      U"mas", U"bang", U"soon", U"bientôt", U"pronto", U"bald", U"upcoming", U"this", U"next", U"coming",
      U"用", U"用に", U"の", U"が", U"です", U"は", U"ので", U"から", U"가", U"는", U"은", U"ya", U"yaa", U"dong",
  });
  return list;
}

// A word that presents in any form ("präsentieren", "presentasi", "apresentar").
bool presenting_stem(const Text& word) {
  for (std::u32string_view stem : {U"presenta", U"prezenta", U"презента", U"präsenta", U"présenta", U"apresenta", U"present"}) {
    if (word.lower.compare(0, stem.size(), stem) == 0) return true;
  }
  return false;
}

bool holds_only_talk_words(const Text& text, bool* presents) {
  // Signs and digits are no words ("Salut !", "...").
  Text letters = text;
  for (std::size_t i = 0; i < letters.size(); ++i) {
    if (!word_char(letters.lower[i]) && letters.lower[i] != U'\'' && letters.lower[i] != U'’') letters.typed[i] = letters.lower[i] = U' ';
    if (digit_value(letters.lower[i]) >= 0) letters.typed[i] = letters.lower[i] = U' ';
  }
  bool told = false;
  for (const auto& word : words(letters)) {
    if (!presenting_stem(word)) continue;
    const std::size_t at = find_phrase(letters, word.lower);
    for (std::size_t k = at; at != npos && k < at + word.size(); ++k) letters.typed[k] = letters.lower[k] = U' ';
    told = true;
  }
  if (presents) {
    *presents = told || vehicle_in(text).from != npos ||
                std::any_of(presenting_verbs().begin(), presenting_verbs().end(), [&](const auto& v) { return find_phrase(text, v) != npos; });
  }
  return nothing_but(letters, {&request_leads(), &request_tails(), &filler_words(), &articles(), &slide_words(), &vehicle_words(),
                               &possessives(), &time_words(), &occasion_words(), &presenting_verbs(), &presenting_verbs_last(),
                               &conjunctions(), &number_word_list(), &obligation_words(), &having_words(), &giving_words(), &help_words(),
                               &placeholder_words(), &not_knowing_words(), &place_words(), &joining_words()});
}

}  // namespace

namespace {

// "… einen Vortrag im Rathaus", "a talk at the library", "une conférence à la médiathèque": where the talk is
// given, after the kind, names a place and no subject; the clause without it.
Text without_place_after_kind(const Text& clause) {
  // Only words that lead into a place and nothing else: "na" and "di" also mark what a talk is about.
  static const List at_place = longest_first({U"at the", U"at", U"im", U"in der", U"beim", U"au", U"à la", U"à l'",
                                              U"en el", U"en la", U"nel", U"nella", U"in het", U"ở", U"tại"});
  const VehicleAt kind = vehicle_in(clause);
  if (kind.from == npos) return clause;
  const Text after = clause.slice(kind.to, clause.size());
  for (const auto& lead : at_place) {
    const std::size_t at = find_phrase(after, lead);
    if (at == npos || !trimmed(after.slice(0, at)).empty()) continue;
    const Text place = trimmed(after.slice(at + lead.size(), after.size()), U" .!?,");
    if (place.empty() || word_count(place) > 4 || holds_subject_marker(place)) return clause;
    return trimmed(clause.slice(0, kind.to));
  }
  return clause;
}

}  // namespace

bool tells_of_talk_only(const std::vector<Text>& given) {
  std::vector<Text> clauses;
  for (const auto& clause : given) clauses.push_back(without_place_after_kind(clause));
  // Who tells, when, that it must be done or help is needed: without any, the words are a subject said
  // bare ("Giving a great talk at work").
  static const List situation = [] {
    List out;
    for (const List* part : {&asking_pronouns(), &wanting_verbs(), &polite_words(), &request_tails(), &time_words(), &obligation_words(),
                             &having_words(), &help_words(), &placeholder_words(), &not_knowing_words()}) {
      out.insert(out.end(), part->begin(), part->end());
    }
    return out;
  }();
  bool told = false, situated = false;
  for (const auto& clause : clauses) {
    situated = situated || std::any_of(situation.begin(), situation.end(), [&](const auto& w) { return find_phrase(clause, w) != npos; });
    bool presents = false;
    if (!holds_only_talk_words(clause, &presents)) return false;
    // "a presentation about presentations": what a marker names after the kind is a subject.
    bool vehicle_only = false;
    const std::size_t named = after_vehicle(clause, &vehicle_only);
    if (named != npos && !vehicle_only &&
        !nothing_but(clause.slice(named, clause.size()), {&place_words(), &time_words(), &articles(), &possessives(), &placeholder_words()})) {
      return false;
    }
    told = told || presents;
  }
  return told && situated;
}

std::optional<Text> subject_before_kind(const Text& text) {
  VehicleAt vehicle = vehicle_in(text);
  if (vehicle.from == npos || vehicle.from == 0 || text.lower[vehicle.from] >= 0x0250) return std::nullopt;
  // "pottery glazing workshop slides": the slides of a workshop; the last word for the kind is the deck's.
  if (const auto two = words(text.slice(vehicle.from, vehicle.to)); two.size() == 2) {
    const auto whole_kind = [](const Text& w) {
      const VehicleAt at = vehicle_in(w);
      return at.from == 0 && at.to == w.size();
    };
    const std::size_t last = text.lower.rfind(two.back().lower, vehicle.to);
    if (whole_kind(trimmed(two.front())) && whole_kind(trimmed(two.back())) && last != npos && last > vehicle.from) vehicle.from = last;
  }
  const Text kind = text.slice(vehicle.from, vehicle.to);
  if (words(kind).size() != 1) return std::nullopt;
  // After the kind, only when it is for ("for tomorrow", "due Friday").
  static const List when = {U"for", U"due", U"by", U"on"};
  const Text after = trimmed(text.slice(vehicle.to, text.size()));
  if (!after.empty() && (!nothing_but(after, {&when, &time_words()}) || nothing_but(after, {&when}))) return std::nullopt;
  const Text before = trimmed(text.slice(0, vehicle.from));
  // A subject of its own, said bare: no asking, article or marker of the subject before the kind.
  const auto all = words(before);
  // "How to give a good presentation": the kind is the object of the subject's own verb.
  static const List qualifiers = {U"good", U"great", U"short", U"long", U"better", U"first", U"best"};
  if (without_request_leads(before).size() != before.size() || all.empty() || one_of(articles(), all.back().lower) ||
      one_of(qualifiers, all.back().lower) || one_of(tone_words(), all.back().lower) || one_of(possessives(), all.back().lower) ||
      holds_subject_marker(before)) {
    return std::nullopt;
  }
  if (nothing_but(before, {&filler_words(), &articles(), &possessives(), &time_words(), &tone_words()})) return std::nullopt;
  // "sales review deck" may be the deck's own name; "knife care slides" names slides, never a title.
  if (after.empty() && all.size() < 3 && !one_of(slide_words(), trimmed(kind).lower)) return std::nullopt;
  return before;
}

bool asks_for_deck_only(const Text& clause) { return vehicle_in(clause).from != npos && names_no_subject(clause); }

// "un trabajo sobre X", "a report about X": a work presented, named with a marker of what it is about.
Text work_about(const Text& object) {
  static const List about = {U"about", U"sobre", U"sur", U"über", U"tentang", U"soal", U"mengenai", U"về", U"เกี่ยวกับ",
                             U"hakkında", U"acerca de", U"à propos de", U"su", U"sul", U"sulla", U"over", U"о", U"про"};
  // "my thesis on X", "notre étude sur X": one's own work, a few words after its possessive; "on" only
  // after a noun of written or studied work ("our impact on X" is what is presented).
  static const List works = {U"review", U"reviews", U"thesis", U"research", U"report", U"paper", U"study", U"studies",
                             U"findings", U"project", U"audit", U"analysis", U"survey", U"dissertation", U"essay", U"work",
                             U"results", U"proposal", U"assignment", U"homework", U"notes", U"lecture"};
  static const List on = {U"on"};
  for (const List* markers : {&about, &on}) {
    for (const auto& marker : *markers) {
      const std::size_t at = find_phrase(object, marker);
      if (at == npos || at == 0) continue;
      const Text said = trimmed(object.slice(0, at));
      const Text work = without_leading(said, {&articles()});
      const Text rest = trimmed(object.slice(at + marker.size(), object.size()));
      if (rest.empty() || nothing_but(rest, {&time_words()})) continue;
      if (markers == &about && word_count(work) == 1) return rest;
      const auto named = words(said);
      const bool own = named.size() >= 2 && named.size() <= 4 && one_of(possessives(), trimmed(named.front()).lower);
      if (own && (markers == &about || one_of(works, trimmed(named.back()).lower))) return rest;
    }
  }
  return object;
}

namespace {

// Turkish puts what is told right before its verb, often with no case ending, after where the talk is
// given (locative) and whom it is for (dative): "Okulda velilere | dijital güvenlik | anlatacağım",
// "Kulüpte gençlere | ilk yardım | eğitimi vereceğim".
std::optional<Text> object_before_turkish_verb(const Text& clause) {
  // Finite and infinitive forms only: "anlatan" qualifies a noun ("… anlatan bir sunum").
  static const List telling = {U"anlatacağ", U"anlatmak", U"anlatmam", U"anlatıyor", U"tanıtacağ", U"tanıtmak", U"tanıtmam",
                               U"tanıtıyor", U"sunacağ", U"sunmak", U"sunmam", U"açıklayacağ", U"açıklamak", U"bahsedeceğ"};
  static const List giving = {U"verece", U"vermek", U"vermem", U"yapaca", U"yapmak", U"yapmam"};
  static const List talks = {U"eğitim", U"sunum", U"seminer", U"ders", U"konferans", U"konuşma", U"atölye"};
  static const List cases = {U"de", U"da", U"te", U"ta", U"lara", U"lere", U"ıma", U"ime", U"uma", U"üme", U"ımıza", U"imize",
                             U"umuza", U"ümüze", U"'ya", U"'ye", U"'a", U"'e", U"'da", U"'de", U"'ta", U"'te"};
  const auto all = words(trimmed(clause, U" .!?,"));
  const auto stem_of = [](const Text& word, const List& stems) {
    return std::any_of(stems.begin(), stems.end(), [&](const auto& s) { return word.lower.starts_with(s); });
  };
  std::size_t verb = npos;
  for (std::size_t i = 1; i < all.size(); ++i) {
    if (stem_of(all[i], telling)) verb = i;
    else if (i >= 2 && stem_of(all[i], giving) && stem_of(all[i - 1], talks)) verb = i - 1;
  }
  if (verb == npos) return std::nullopt;
  std::size_t from = 0;
  for (std::size_t i = 0; i < verb; ++i) {
    const std::u32string bare = trimmed(all[i], U" ,").lower;
    bool cased = bare.size() > 4 && std::any_of(cases.begin(), cases.end(), [&](const auto& c) { return bare.ends_with(c); });
    // "Kanada tarihi": a noun before one in the possessive heads a compound, whatever its ending.
    const std::u32string next = trimmed(all[i + 1], U" ,").lower;
    static const List adjectives = {U"li", U"lı", U"lu", U"lü"};
    // A possessive ends a noun of more than one syllable: "su" (water) is no "Kanada tarihi".
    const bool possessed = next.size() > 2 && std::u32string_view(U"ıiuü").find(next.back()) != std::u32string_view::npos &&
                           std::none_of(adjectives.begin(), adjectives.end(), [&](const auto& a) { return next.ends_with(a); });
    static const List locatives = {U"de", U"da", U"te", U"ta"};
    const bool locative = std::any_of(locatives.begin(), locatives.end(), [&](const auto& l) { return bare.ends_with(l); });
    if (cased && locative && possessed && i + 1 < verb) cased = false;
    if (cased || bare == U"bir") from = i + 1;
  }
  if (from >= verb) return std::nullopt;
  const std::size_t start = clause.lower.find(all[from].lower);
  const std::size_t end = clause.lower.find(all[verb].lower, start);
  if (start == npos || end == npos) return std::nullopt;
  Text object = trimmed(clause.slice(start, end), U" ,");
  // "X üzerine sunum yapacağım": the postposition says what the talk is on and closes it.
  for (const auto& post : subject_postpositions()) {
    if (post.size() < object.size() && ends_with_phrase(object, post)) {
      object = trimmed(object.slice(0, object.size() - post.size()), U" ,");
      break;
    }
  }
  if (object.empty() || names_no_subject(object)) return std::nullopt;
  return object;
}

// "on organise une réunion sur X", "we hold a meeting about X", "मोहल्ले में X पर एक सभा है": a meeting or
// gathering on a subject names it as a kind of talk does.
std::optional<Text> subject_of_gathering(const Text& clause) {
  static const List gatherings = [] {
    List out = occasion_words();
    for (std::u32string_view w : {U"बैठक", U"सभा", U"गोष्ठी", U"कार्यशाला", U"toplantı", U"toplantısı", U"ประชุม", U"incontro",
                                  U"encuentro", U"encontro", U"rencontre", U"bijeenkomst", U"spotkanie", U"spotkaniu", U"встреча",
                                  U"встрече", U"встречу", U"möte", U"mødet", U"møte"}) {
      out.emplace_back(w);
    }
    return longest_first(out);
  }();
  // German, Dutch and Nordic join what a gathering is to its noun ("Elternabend", "ouderavond", "föräldramöte").
  static const List heads = {U"abend", U"versammlung", U"sitzung", U"treffen", U"tagung", U"avond", U"vergadering", U"möte", U"møde"};
  List found_here;
  for (const auto& word : words(clause)) {
    const std::u32string bare = trimmed(word, U" ,.!?:;").lower;
    for (const auto& head : heads) {
      if (bare.size() >= head.size() + 3 && bare.ends_with(head)) found_here.push_back(bare);
    }
  }
  static const List postpositions = longest_first({U"पर", U"के बारे में", U"के विषय में", U"hakkında", U"üzerine", U"konulu"});
  static const List one = {U"a", U"an", U"one", U"एक", U"bir"};
  const auto cleaned = [](Text object) -> std::optional<Text> {
    object = trimmed(object, U" ,.!?;:");
    if (object.empty() || word_count(object) > 10 || names_no_subject(object)) return std::nullopt;
    return object;
  };
  const List* lists[] = {&gatherings, &found_here};
  for (const List* list : lists)
  for (const auto& gathering : *list) {
    for (std::size_t at = find_phrase(clause, gathering); at != npos; at = find_phrase(clause, gathering, at + 1)) {
      Text after = trimmed(clause.slice(at + gathering.size(), clause.size()));
      // Where it is held may come between ("una serata al museo sui …").
      for (const auto& particle : setting_prepositions()) {
        if (!starts_with_phrase(after, particle)) continue;
        const auto rest = words(after);
        const std::vector<std::size_t> starts = word_starts(after, rest);
        for (std::size_t k = 2; k <= 3 && k + 1 < rest.size(); ++k) {
          const Text later = after.slice(starts[k], after.size());
          if (std::any_of(subject_markers().begin(), subject_markers().end(),
                          [&](const auto& m) { return m.size() >= 2 && starts_with_phrase(later, m); })) {
            after = later;
            break;
          }
        }
        break;
      }
      for (const auto& marker : subject_markers()) {
        if (marker.size() < 2 || spaceless(marker.front()) || !starts_with_phrase(after, marker)) continue;
        const Text rest = trimmed(after.slice(marker.size(), after.size()));
        if (std::any_of(time_words().begin(), time_words().end(), [&](const auto& t) { return starts_with_phrase(rest, t); })) break;
        if (auto object = cleaned(object_without_setting(without_time_after(rest)))) return object;
        break;
      }
      Text before = trimmed(without_trailing(trimmed(clause.slice(0, at)), {&one}));
      for (const auto& post : postpositions) {
        if (post.size() >= before.size() || !ends_with_phrase(before, post)) continue;
        Text object = trimmed(before.slice(0, before.size() - post.size()));
        // Where it is held comes first ("हमारी सोसाइटी में").
        std::size_t cut = 0;
        for (const auto& particle : setting_particles()) {
          if (spaceless(particle.front())) continue;
          for (std::size_t q = find_phrase(object, particle); q != npos; q = find_phrase(object, particle, q + 1)) {
            cut = std::max(cut, q + particle.size());
          }
        }
        if (auto found = cleaned(object.slice(cut, object.size()))) return found;
      }
    }
  }
  return std::nullopt;
}

// "店舗の衛生講習をします", "화재 안전 교육을 합니다": an event of one's own, named with a verb of doing;
// the event, with what it is on, is what the deck is about.
std::optional<Text> own_event(const Text& clause) {
  static const List events = {U"研修", U"勉強会", U"講習", U"講座", U"セミナー", U"説明会", U"授業", U"講義", U"ワークショップ",
                              U"교육", U"강의", U"세미나", U"설명회", U"워크숍", U"수업", U"강좌", U"연수"};
  const Text said = trimmed(clause, U" .。!！");
  for (const auto& [particle, doing] : std::initializer_list<std::pair<std::u32string_view, List>>{
           {U"を", {U"します", U"する", U"しま", U"行います", U"行う", U"開催します", U"開催する", U"やります", U"やる", U"することに"}},
           {U"을", {U"하", U"해", U"할", U"합", U"했", U"진행"}},
           {U"를", {U"하", U"해", U"할", U"합", U"했", U"진행"}}}) {
    const std::size_t at = said.lower.rfind(particle);
    if (at == npos || at == 0) continue;
    const Text rest = trimmed(said.slice(at + particle.size(), said.size()));
    const std::u32string_view after = rest.lower;
    if (std::none_of(doing.begin(), doing.end(), [&](const auto& d) { return after.starts_with(d); })) continue;
    const Text object = trimmed(said.slice(0, at));
    if (std::none_of(events.begin(), events.end(), [&](const auto& e) { return object.lower.ends_with(e); })) continue;
    // Whom and where it is for, and when, go before the event: "来月、パート職員向けに", "도서관에서 학부모 대상으로".
    Text event = without_whom_before(object);
    static const List leads = {U"대상으로", U"を対象に", U"対象に"};
    for (const auto& lead : leads) {
      const std::size_t l = event.lower.rfind(lead);
      if (l != npos && l + lead.size() < event.size()) event = trimmed(event.slice(l + lead.size(), event.size()));
    }
    for (const auto& particle_of_setting : setting_particles()) {
      const std::size_t p = event.lower.rfind(particle_of_setting);
      if (p != npos && p > 0 && p + particle_of_setting.size() < event.size()) event = event.slice(p + particle_of_setting.size(), event.size());
    }
    if (const std::size_t comma = event.typed.find_last_of(U"、,"); comma != npos) event = event.slice(comma + 1, event.size());
    event = without_time_words_around(without_time_before(trimmed(event)));
    if (!trimmed(event).empty()) return trimmed(event);
  }
  return std::nullopt;
}

}  // namespace

// "we're holding a session for new members in May on X", "j'anime un atelier pour les familles sur X":
// a talk or gathering told of, then whom it is for, when or where, then a word that says what it is about.
std::optional<Text> subject_of_told_event(const Text& clause) {
  static const List about = longest_first({U"on", U"about", U"regarding", U"sobre", U"acerca de", U"sur", U"au sujet de",
                                           U"à propos de", U"über", U"zum thema", U"tentang", U"mengenai", U"soal", U"về",
                                           U"su", U"sul", U"sulla", U"sullo", U"sui", U"sulle", U"sugli", U"over", U"om",
                                           U"o", U"об", U"о", U"про", U"na temat", U"на тему"});
  // An evening or a morning held for someone is an occasion as a meeting is.
  static const List occasions = [] {
    List out = occasion_words();
    for (std::u32string_view w : {U"evening", U"night", U"morning", U"afternoon", U"soirée", U"matinée", U"velada", U"noche",
                                  U"jornada", U"noite", U"serata", U"abend", U"nachmittag", U"vormittag", U"avond",
                                  U"course", U"curso", U"corso", U"kurs", U"kursus", U"khóa học", U"stage"}) {
      out.emplace_back(w);
    }
    return out;
  }();
  std::size_t end = npos;
  if (const VehicleAt kind = vehicle_in(clause); kind.from != npos) end = kind.to;
  for (const auto& word : occasions) {
    const std::size_t at = find_phrase(clause, word);
    if (at != npos && (end == npos || at + word.size() < end)) end = at + word.size();
  }
  if (end == npos) return std::nullopt;
  const Text after = trimmed(clause.slice(end, clause.size()));
  const auto all = words(after);
  std::size_t at = 0;
  for (std::size_t w = 0; w < all.size() && w <= 8; ++w) {
    at = find_phrase(after, all[w].lower, at);
    if (at == npos) break;
    const Text rest = after.slice(at, after.size());
    for (const auto& marker : about) {
      if (!starts_with_phrase(rest, marker)) continue;
      // A Latin letter alone is as often an article or "or": only with people before it is it "about".
      if (marker.size() < 2 && (marker.front() < 0x0400 || w == 0)) continue;
      Text told = trimmed(rest.slice(marker.size(), rest.size()), U" ,.!?;:");
      // "on Friday", "am Montag": when, not what.
      if (told.empty() || std::any_of(time_words().begin(), time_words().end(), [&](const auto& t) { return starts_with_phrase(told, t); })) {
        return std::nullopt;
      }
      told = trimmed(object_without_setting(without_time_after(told)), U" ,.!?;:");
      if (told.empty() || word_count(told) > 12 || names_no_subject(told) || vehicle_in(told).from != npos) return std::nullopt;
      return told;
    }
    at += all[w].size();
  }
  return std::nullopt;
}

std::optional<Text> presented_subject(const Text& clause, bool after_asking) {
  // "pour mon cours d'histoire je dois présenter X": what it is for, said first with no comma after it, then who
  // speaks opens the clause that presents.
  static const List purpose_openers = {U"for", U"pour", U"para", U"für", U"per", U"voor", U"untuk"};
  static const List speakers = {U"je", U"i", U"yo", U"ich", U"io", U"ik", U"eu", U"saya", U"aku"};
  if (const auto all = words(clause); all.size() >= 4 && one_of(purpose_openers, all.front().lower)) {
    std::size_t at = all.front().size();
    for (std::size_t w = 1; w + 2 < all.size() && w <= 6; ++w) {
      at = clause.lower.find(all[w].lower, at);
      if (at == npos) break;
      if (one_of(speakers, all[w].lower)) {
        if (auto object = presented_subject(trimmed(clause.slice(at, clause.size())), after_asking)) return object;
        break;
      }
      at += all[w].size();
    }
  }
  if (auto object = object_before_final_talking_verb(clause)) return object;
  if (auto object = object_after_verb(clause, after_asking)) return work_about(*object);
  if (auto object = object_before_verb(clause)) return subject_without_frame(*object);
  if (auto object = object_before_turkish_verb(clause)) return object;
  if (auto object = subject_of_gathering(clause)) return object;
  if (auto event = own_event(clause)) return event;
  return told_subject(clause);
}

namespace {

// Words that agree with the assistant before the answer ("Sure, it's about X", "Claro, son sobre X").
const List& agreements() {
  static const List list = [] {
    List words = {
      U"sure", U"yes", U"yeah", U"yep", U"ok", U"okay", U"of course", U"right", U"alright", U"well", U"claro", U"sí", U"si",
      U"vale", U"por supuesto", U"bueno", U"pues", U"oui", U"bien sûr", U"d'accord", U"alors", U"eh bien", U"ja", U"klar",
      U"natürlich", U"gerne", U"also", U"sim", U"certo", U"pois", U"então", U"certo", U"certamente", U"sì", U"allora", U"ja hoor",
      U"nou", U"ya", U"iya", U"oke", U"baik", U"boleh", U"jadi", U"vâng", U"dạ", U"ừ", U"được", U"네", U"예", U"응", U"はい",
      U"ええ", U"好的", U"好", U"当然", U"ใช่", U"ได้เลย", U"ได้", U"हाँ", U"हां", U"जी", U"ठीक है", U"evet", U"tabii", U"tak",
      U"jasne", U"ano", U"jistě", U"да", U"конечно", U"так", U"звісно", U"visst", U"absolut", U"نعم", U"طبعا",
      // taking up what was said: "Awesome.", "Genial.", "좋네요."
      U"great", U"perfect", U"excellent", U"awesome", U"cool", U"perfecto", U"genial", U"excelente", U"estupendo", U"parfait",
      U"génial", U"super", U"prima", U"toll", U"perfekt", U"wunderbar", U"perfeito", U"ótimo", U"beleza", U"perfetto",
      U"ottimo", U"mantap", U"sip", U"sempurna", U"tuyệt", U"tuyệt vời", U"tốt quá", U"좋아요", U"좋아", U"좋습니다", U"좋네요",
      U"いいですね", U"よかった", U"太好了", U"完美", U"完璧", U"完璧です", U"大丈夫です", U"いいです", U"オッケー", U"오케이",
      U"โอเค", U"ओके", U"可以", U"没问题", U"沒問題", U"เยี่ยม", U"ดีเลย", U"ดีมาก", U"बढ़िया", U"बहुत अच्छा", U"świetnie",
      U"отлично", U"супер", U"чудово", U"skvělé", U"výborně", U"harika", U"süper", U"toppen", U"utmärkt", U"ممتاز", U"رائع",
      // saying what stands will do, thanking, and letting it go ahead: "that works", "passt so", "pode ser",
      // "dík", "va bene così", "mehet"
      U"that works", U"works for me", U"fine as is", U"good as is", U"as is", U"sounds good", U"looks good", U"all good",
      U"that'll do", U"it'll do", U"that will do", U"that's fine", U"that's all", U"thanks", U"thank you", U"cheers",
      U"go ahead", U"go for it", U"passt", U"passt so", U"passt schon", U"so passt es", U"geht klar", U"alles klar",
      U"in ordnung", U"danke", U"danke schön", U"leg los", U"los geht's", U"das wär's", U"das war's", U"ça marche",
      U"ça me va", U"c'est bon", U"ça roule", U"vas-y", U"allez-y", U"c'est tout", U"merci", U"me vale", U"me sirve",
      U"así está bien", U"está bien así", U"está bien", U"dale", U"adelante", U"eso es todo", U"listo", U"gracias",
      U"pode ser", U"tá bom", U"está bom", U"fechado", U"pode mandar", U"manda ver", U"é isso", U"só isso", U"valeu",
      U"obrigado", U"obrigada", U"va bene", U"va bene così", U"così va bene", U"vai pure", U"procedi", U"è tutto",
      U"grazie", U"prima zo", U"is goed", U"dat is het", U"ga je gang", U"bedankt", U"dank je", U"dzięki", U"pasuje",
      U"może być", U"w porządku", U"to wszystko", U"śmiało", U"dziękuję", U"dík", U"díky", U"děkuji", U"to je vše",
      U"může být", U"hodí se", U"v pohodě", U"vďaka", U"ďakujem", U"подходит", U"пойдёт", U"пойдет", U"сойдёт",
      U"сойдет", U"годится", U"спасибо", U"это всё", U"это все", U"підходить", U"піде", U"згодиться", U"дякую",
      U"на цьому все", U"e bine", U"e ok", U"gata", U"mersi", U"mulțumesc", U"asta e tot", U"jó így", U"köszi",
      U"köszönöm", U"mehet", U"rendben", U"ennyi", U"εντάξει", U"μια χαρά", U"ευχαριστώ", U"tack", U"funkar",
      U"det funkar", U"bra så", U"kör", U"kör på", U"tak", U"takk", U"fint", U"det er fint", U"det går fint", U"tamam",
      U"olur", U"teşekkürler", U"teşekkür ederim", U"sağ ol", U"bu kadar", U"makasih", U"terima kasih", U"itu aja",
      U"segitu aja", U"được rồi", U"ok rồi", U"cảm ơn", U"vậy thôi", U"תודה", U"תודה רבה", U"מעולה", U"סבבה", U"זהו",
      U"تمام", U"شكرا", U"خلاص", U"धन्यवाद", U"शुक्रिया", U"बस इतना ही", U"चलेगा",
      // the rest left as it is, and going ahead: "otherwise it's fine", "the rest is fine", "just go ahead"
      U"otherwise it's fine", U"otherwise fine", U"the rest is fine", U"sonst passt alles", U"sonst alles gut",
      U"le reste est bien", U"lo demás está bien", U"o resto está bom", U"il resto va bene", U"verder is het goed",
      U"ellers er det fint", U"ellers fint", U"annars är det bra", U"ellers er det bra", U"poza tym ok", U"jinak dobrý",
      U"в остальном всё хорошо", U"kør bare", U"bare kør", U"kör bara", U"bare kjør", U"just go ahead", U"go on",
      U"mach einfach", U"vas-y", U"dale nomás", U"pode ir", U"vai em frente", U"fai pure", U"ga maar", U"śmiało",
      // a hedge that leaves it to the maker: "if it works", "se der", "si se puede"
      U"if it works", U"if that works", U"if possible", U"se der", U"se for possível", U"si se puede", U"si ça se peut",
      U"wenn es geht", U"falls es geht", U"se si può", U"als het kan", U"jeśli się da", U"pokud to půjde", U"если получится",
      U"якщо вийде", U"om det går", U"hvis det går", U"jos mahdollista", U"kalau bisa",
      // a sorry said before taking something back: "sorry,", "सॉरी,", "pardon,"
      U"sorry", U"sry", U"pardon", U"désolé", U"désolée", U"perdón", U"perdona", U"desculpa", U"desculpe", U"scusa",
      U"scusami", U"sorry hoor", U"entschuldigung", U"sorry nha", U"xin lỗi", U"maaf", U"извините", U"извини", U"вибач",
      U"вибачте", U"przepraszam", U"promiň", U"pardon", U"özür dilerim", U"förlåt", U"undskyld", U"סליחה", U"آسف",
      U"सॉरी", U"माफ़ कीजिए", U"माफ कीजिए",
    };
    // "that sounds great", "it looks fine", "seems good": a pronoun, a verb of seeming and a word of approval.
    for (std::u32string pronoun : {U"", U"that ", U"it ", U"this ", U"that all ", U"all "}) {
      for (std::u32string verb : {U"sounds", U"looks", U"seems"}) {
        for (std::u32string approval : {U"good", U"great", U"fine", U"perfect", U"awesome", U"nice", U"ok", U"okay", U"right"}) {
          words.push_back(pronoun + verb + U" " + approval);
        }
      }
    }
    return longest_first(std::move(words));
  }();
  return list;
}

// "it is" or "they are" that opens an answer naming what the deck is about, before a marker of the
// subject ("son sobre X", "c'est sur X", "het gaat over X", "nó là về X").
const List& answer_copulas() {
  static const List list = longest_first({
      U"it's", U"it is", U"its", U"it’s", U"it'll be", U"it will be", U"it should be", U"they're", U"they are",
      U"they'll be", U"the deck is", U"the slides are", U"es", U"son", U"será", U"serán", U"va", U"van",
      U"é", U"são", U"vai ser", U"será", U"vão ser", U"c'est", U"ce sont", U"ce sera", U"ça sera", U"elle sera", U"elles seront",
      U"es ist", U"sie sind", U"es wird", U"es soll", U"es sollte", U"è", U"sono", U"sarà", U"het is",
      U"het gaat", U"het moet", U"ze gaan", U"itu", U"ini", U"nanti", U"là", U"nó là", U"sẽ là", U"to jest",
      U"to będzie", U"będzie", U"это", U"это будет", U"будет", U"je to", U"bude to", U"bude", U"det är", U"det blir",
  });
  return list;
}

// What an answer of agreement, "it is" and a marker names: "Sure, it's about X", "Claro, son sobre X".
std::optional<Text> subject_of_answer(const Text& clause) {
  const Text answer = without_leading(trimmed(clause), {&agreements()});
  const Text after = trimmed(answer, U" ,，、");
  for (const auto& copula : answer_copulas()) {
    if (copula.size() >= after.size() || !starts_with_phrase(after, copula)) continue;
    const Text told = trimmed(after.slice(copula.size(), after.size()));
    for (const auto& marker : subject_markers()) {
      if (marker.size() >= told.size() || !starts_with_phrase(told, marker)) continue;
      const Text subject = trimmed(told.slice(marker.size(), told.size()));
      if (!subject.empty()) return subject;
    }
  }
  return std::nullopt;
}

}  // namespace

const List& agreement_words() { return agreements(); }

bool only_agrees(const Text& clause) {
  const Text said = trimmed(clause, U" ,.!?;:，、。！？");
  if (said.empty()) return false;
  if (nothing_but(said, {&agreements(), &filler_words(), &polite_words()})) return true;
  // "ดีแล้วค่ะ", "可以了", "很好了", "tốt rồi", "udah bagus", "बहुत अच्छा है": a word of "good" or "fine" with the
  // marks of degree or of a thing settled that languages say it with.
  static const List goods = longest_first({U"ดี", U"โอเค", U"เยี่ยม", U"สุดยอด", U"棒", U"完美", U"tuyệt", U"mantap", U"perfect", U"ใช้ได้", U"ได้", U"好", U"行", U"可以", U"不错", U"不錯", U"tốt",
                                           U"ổn", U"được", U"bagus", U"oke", U"ok", U"いい", U"良い", U"大丈夫", U"좋아요", U"좋네요",
                                           U"좋아", U"괜찮아요", U"괜찮네요", U"됐어요", U"됐다", U"अच्छा", U"ठीक", U"बढ़िया", U"good",
                                           U"fine", U"great", U"bien", U"bom", U"boa", U"gut", U"bene", U"goed", U"хорошо", U"dobrze",
                                           U"güzel", U"iyi", U"harika", U"süper", U"mükemmel", U"ótimo", U"ótima", U"genial",
                                           U"super", U"top", U"prima", U"schön", U"bello", U"bella", U"nice", U"awesome"});
  static const List marks = longest_first({U"แล้ว", U"เลย", U"มาก", U"จัง", U"นะ", U"了", U"啦", U"很", U"挺", U"非常", U"真", U"就",
                                           U"这样", U"這樣", U"的", U"rồi", U"lắm", U"quá", U"rất", U"sudah", U"udah", U"sangat",
                                           U"banget", U"sekali", U"ya", U"です", U"ですね", U"ね", U"よ", U"これで", U"それで", U"정말",
                                           U"너무", U"이대로", U"बहुत", U"है", U"ही", U"very", U"really", U"all", U"muy", U"très",
                                           U"sehr", U"muito", U"molto", U"heel", U"очень", U"bardzo", U"vậy", U"thế",
                                           // how it turned out or looks: "güzel olmuş", "ficou ótimo", "quedó bien", "sieht gut aus"
                                           U"olmuş", U"oldu", U"görünüyor", U"gayet", U"çok", U"ficou", U"quedó", U"queda", U"se ve",
                                           U"sieht", U"aus", U"è venuto", U"è venuta", U"looks", U"turned out", U"that looks",
                                           U"it looks", U"ça a l'air", U"a l'air", U"c'est", U"está", U"es", U"ist", U"è", U"é"});
  const bool good = std::any_of(goods.begin(), goods.end(), [&](const auto& w) { return find_phrase(said, w) != npos; });
  return good && nothing_but(said, {&goods, &marks, &agreements(), &filler_words(), &polite_words()});
}

std::optional<Text> named_subject(const Text& clause, bool labelled_only) {
  if (auto subject = subject_of_answer(clause)) return subject;
  static const List leads = longest_first({U"it's about", U"its about", U"it’s about", U"it is about", U"it will be about",
                                                U"the topic is", U"topic", U"the topic", U"the subject is", U"subject", U"it's on", U"it is on",
                                                U"about", U"thema", U"es geht um", U"sujet", U"le sujet est", U"tema",
                                                U"el tema es", U"o tema é", U"es sobre", U"trata de", U"trata sobre", U"é sobre",
                                                U"c'est sur", U"ça parle de", U"विषय है", U"thema ist", U"das thema ist", U"le thème est", U"topiknya", U"chủ đề", U"주제는", U"テーマは",
                                                U"主题是"});
  for (const auto& lead : leads) {
    if (!starts_with_phrase(clause, lead)) continue;
    // "about X" alone may be a count ("about 10") or a point; a label names the subject outright.
    if (labelled_only && (lead == U"about" || lead == U"it's on" || lead == U"it is on")) continue;
    Text rest = without_copula_after(trimmed(clause.slice(lead.size(), clause.size())));
    if (!rest.empty()) return rest;
  }
  return labelled_within(clause);
}

// "en un congrès sur X", "numa feira com os sócios sobre X", "at the club night about X": where or before whom
// it is given, then a word that says what about; the subject is what that word opens.
Text without_occasion_before_about(const Text& subject) {
  static const List about = longest_first({U"about", U"regarding", U"on the topic of", U"sobre", U"acerca de", U"sur",
                                           U"à propos de", U"au sujet de", U"über", U"zum thema", U"tentang", U"mengenai",
                                           U"về", U"riguardo", U"na temat", U"на тему", U"про"});
  // "about breastfeeding": what is left once whom it is for was taken from between the kind and its marker.
  static const List opening = {U"about", U"regarding", U"sobre", U"acerca de", U"à propos de", U"au sujet de", U"über",
                               U"tentang", U"mengenai"};
  for (const auto& word : opening) {
    if (word.size() < subject.size() && starts_with_phrase(subject, word) && word_count(subject) >= 2) {
      return trimmed(subject.slice(word.size(), subject.size()), U" ,:");
    }
  }
  for (const auto& word : about) {
    const std::size_t at = find_phrase(subject, word);
    if (at == npos || at == 0) continue;
    const Text before = trimmed(subject.slice(0, at), U" ,");
    const Text after = trimmed(subject.slice(at + word.size(), subject.size()), U" ,:");
    if (after.empty() || vehicle_in(before).from != npos) continue;
    // "… is doing a unit on X", "macht eine Einheit über X": a stretch of teaching or work on it, named last before it.
    static const List stretches = {U"unit", U"lesson", U"session", U"project", U"module", U"topic", U"week", U"einheit",
                                   U"projekt", U"lerneinheit", U"unterrichtseinheit", U"projektwoche", U"séquence", U"unité",
                                   U"projet", U"leçon", U"unidad", U"proyecto", U"lección", U"tema", U"unidade", U"projeto",
                                   U"lição", U"unità", U"progetto", U"lezione", U"eenheid", U"project", U"les", U"proyek",
                                   U"pelajaran", U"materi", U"bài học", U"dự án", U"chủ đề", U"projektu", U"lekcję", U"temat",
                                   U"проект", U"урок", U"тему"};
    const auto before_words = words(before);
    const bool stretch = !before_words.empty() && one_of(stretches, trimmed(before_words.back()).lower) && word_count(before) >= 3;
    if (word_count(before) > (stretch ? 12u : 8u)) continue;
    const auto in_before = [&](const List& list) {
      return std::any_of(list.begin(), list.end(), [&](const auto& p) { return !spaceless(p.front()) && find_phrase(before, p) != npos; });
    };
    // "Thursday about X": what is left of where and when the talk is given.
    const bool occasion = in_before(setting_prepositions()) || in_before(whom_datives()) ||
                          nothing_but(before, {&time_words(), &time_leads()}) || stretch;
    if (occasion) return after;
  }
  return subject;
}

}  // namespace tessaron::service::planner::reading
