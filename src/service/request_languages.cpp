#include "service/request_languages.h"

#include <algorithm>

#include <unicode/uchar.h>

#include "service/language_reading.h"
#include "service/planner_lexicon.h"
#include "service/request_reading.h"
#include "service/request_subject.h"
#include "service/request_text.h"

namespace tessaron::service::planner::reading {

namespace {

// Words a translation or a deck language is asked with beside the name and the verb: "tradúcela al
// portugués", "översätt den till engelska", "en espagnol finalement", "und bitte auf Französisch",
// "然後翻成英文", "इसे अंग्रेज़ी में बनाइए".
const List& language_asking() {
  static const List list = longest_first({
      U"everything", U"all", U"deck", U"slides", U"presentation", U"text", U"texts", U"the", U"it", U"them", U"please",
      U"write", U"make", U"do", U"to", U"in", U"into", U"could", U"can", U"you", U"whole", U"entire", U"thing",
      U"instead", U"version", U"now", U"then", U"actually", U"rather", U"after all", U"alles", U"ganze", U"folien",
      U"auf", U"lieber", U"doch", U"stattdessen", U"tout", U"en", U"les", U"diapositives", U"finalement", U"plutôt",
      U"todo", U"al", U"a", U"mejor", U"finalmente", U"al final", U"em", U"tudo", U"pro", U"invece", U"in lingua",
      U"naar", U"het", U"op", U"om", U"liever", U"eigenlijk", U"na", U"po", U"w", U"języku", U"языке", U"на", U"по", U"till",
      U"på", U"den", U"det", U"hela", U"semua", U"dalam", U"ke", U"saja", U"tất cả", U"sang", U"ทั้งหมด", U"전부",
      U"모두", U"全部", U"すべて", U"成", U"に", U"で", U"全部用", U"然后", U"然後", U"再", U"सब", U"को", U"इसे", U"इस",
      U"यह", U"versión", U"versão", U"versione", U"versie", U"que sea", U"que esté", U"que seja", U"que soit",
      U"版", U"バージョン", U"버전", U"판",
  });
  return list;
}

const List& language_names_apart() {
  static const List names = words_of(deck_language_names(), &LanguageName::name);
  return names;
}

// A verb with its pronoun written on ("tradúcela", "traducila", "hazlo"): the verb as listed and the
// pronoun apart, accents aside.
std::u32string folded(std::u32string_view word) {
  std::u32string out(word);
  for (auto& c : out) {
    if (c == U'á' || c == U'à') c = U'a';
    else if (c == U'é' || c == U'è') c = U'e';
    else if (c == U'í' || c == U'ì') c = U'i';
    else if (c == U'ó' || c == U'ò') c = U'o';
    else if (c == U'ú' || c == U'ù') c = U'u';
  }
  return out;
}

Text with_verb_clitics_apart(const Text& clause) {
  static const List clitics = longest_first({U"la", U"lo", U"las", U"los", U"le", U"les", U"li", U"ne", U"mela", U"melo"});
  std::u32string out;
  for (const auto& word : words(clause)) {
    std::u32string kept = word.typed;
    const std::u32string bare = folded(word.lower);
    for (const auto& clitic : clitics) {
      if (bare.size() <= clitic.size() + 3 || bare.compare(bare.size() - clitic.size(), clitic.size(), clitic) != 0) continue;
      const std::u32string verb = bare.substr(0, bare.size() - clitic.size());
      const bool listed = std::any_of(translate_verbs().begin(), translate_verbs().end(), [&](const auto& v) { return folded(v) == verb; }) ||
                          std::any_of(edit_verbs().begin(), edit_verbs().end(), [&](const auto& v) { return folded(v) == verb; });
      if (listed) {
        kept = verb + U" " + clitic;
        break;
      }
    }
    out += (out.empty() ? U"" : U" ") + kept;
  }
  return Text::of(out);
}

// A language's name with a case ending written on ("Almancaya", "İngilizceye"): the name alone.
Text with_case_endings_off(const Text& clause) {
  static const List endings = {U"ya", U"ye", U"a", U"e", U"yı", U"yi"};
  std::u32string out;
  for (const auto& word : words(clause)) {
    std::u32string kept = word.typed;
    for (const auto& ending : endings) {
      if (word.lower.size() <= ending.size() + 3 || !word.lower.ends_with(ending)) continue;
      if (deck_language_named(std::u32string_view(word.lower).substr(0, word.lower.size() - ending.size()))) {
        kept = word.lower.substr(0, word.lower.size() - ending.size());
        break;
      }
    }
    out += (out.empty() ? U"" : U" ") + kept;
  }
  return Text::of(out);
}

}  // namespace

std::optional<std::string> language_asked(const Text& said) {
  const Text clause = spaceless(said.lower.empty() ? U' ' : said.lower.front()) ? said : with_case_endings_off(with_verb_clitics_apart(said));
  for (const auto& [name, code] : deck_language_names()) {
    // A name of one or two letters is some language's word for something else.
    if (name.size() < 3 && !spaceless(name.front()) && !(name.front() >= 0xAC00 && name.front() <= 0xD7AF)) continue;
    if (find_phrase(clause, name) == npos) continue;
    if (nothing_but(clause, {&language_names_apart(), &translate_words(), &translate_verbs(), &filler_words(), &language_asking(),
                             &edit_verbs(), &deck_pronouns(), &conjunctions(), &request_tails(), &request_leads()})) {
      return code;
    }
  }
  return std::nullopt;
}

namespace {

// Words that join a reason to what it asks for ("… so", "… also", "… donc", "… jadi", "… 所以").
const List& reason_joiners() {
  static const List list = longest_first({U"so", U"therefore", U"that's why", U"also", U"deshalb", U"daher", U"darum",
                                          U"donc", U"alors", U"así que", U"entonces", U"por eso", U"então", U"por isso",
                                          U"quindi", U"perciò", U"dus", U"daarom", U"jadi", U"makanya", U"maka", U"nên",
                                          U"vì vậy", U"cho nên", U"เลย", U"ก็เลย", U"ดังนั้น", U"इसलिए", U"तो",
                                          U"だから", U"なので", U"그래서", U"그러니까", U"所以", U"因此"});
  return list;
}

// Where the asking for a language at the end of a clause starts: before the words of asking that lead
// to it ("… so do it in Spanish"), and before a reason joined to it ("Most of them speak Spanish so"),
// which says why and is no content. A clause that asks for the deck itself keeps what comes first.
std::size_t reason_before(const Text& clause, std::size_t from) {
  const Text head = without_trailing(trimmed(clause.slice(0, from)), {&edit_verbs(), &deck_pronouns(), &making_verbs(),
                                                                      &asking_modals(), &asking_pronouns(), &polite_words()});
  for (const auto& joiner : reason_joiners()) {
    if (joiner.size() > head.size() || !ends_with_phrase(head, joiner)) continue;
    const Text reason = trimmed(head.slice(0, head.size() - joiner.size()));
    if (vehicle_in(reason).from != npos) break;
    return 0;
  }
  return from;
}

bool starts_with_vehicle(const Text& text) {
  return std::any_of(vehicle_words().begin(), vehicle_words().end(), [&](const auto& v) { return starts_with_phrase(text, v); });
}

}  // namespace

std::optional<LanguageWithin> language_within(const Text& clause) {
  // Before the name ("in Vietnamese", "en inglés", "dalam bahasa Inggris") or after it ("अंग्रेज़ी में").
  static const List before = longest_first({U"in", U"en", U"em", U"auf", U"dalam bahasa", U"dalam", U"bằng tiếng", U"bằng",
                                            U"po", U"na", U"på", U"用", U"เป็นภาษา", U"เป็น", U"ภาษา"});
  static const List after = longest_first({U"में", U"で", U"으로", U"로"});
  for (const auto& [name, code] : deck_language_names()) {
    if (name.size() < 3 && !spaceless(name.front()) && !hangul(name.front())) continue;
    for (std::size_t at = find_phrase(clause, name); at != npos; at = find_phrase(clause, name, at + 1)) {
      std::size_t from = npos, to = at + name.size();
      const Text head = trimmed(clause.slice(0, at), U" ");
      for (const auto& lead : before) {
        if (head.size() >= lead.size() && ends_with_phrase(head, lead)) {
          from = head.size() - lead.size();
          break;
        }
      }
      if (from == npos) {
        const Text tail = clause.slice(to, clause.size());
        for (const auto& lead : after) {
          const Text t = trimmed(tail, U" ");
          if (starts_with_phrase(t, lead) || (spaceless(lead.front()) && t.lower.starts_with(lead)) ||
              (hangul(lead.front()) && t.lower.starts_with(lead))) {
            from = at;
            to = clause.size() - t.size() + lead.size();
            break;
          }
        }
      }
      if (from == npos) continue;
      // It closes the clause, or a subject or the asking follows it ("en inglés sobre la Alhambra",
      // "用英文做一个…").
      const Text rest = trimmed(clause.slice(to, clause.size()));
      const bool closes = from > 0 && (rest.empty() || nothing_but(rest, {&filler_words(), &request_tails(), &polite_words()}));
      const auto opens = [&](const List& list) {
        return std::any_of(list.begin(), list.end(), [&](const auto& m) { return starts_with_phrase(rest, m); });
      };
      // "auf Französisch: Bestäubung, Honig": a colon after it opens what the deck holds.
      const Text raw = trimmed(clause.slice(to, clause.size()), U" ");
      const bool lists = !rest.empty() && !raw.empty() && (raw.typed.front() == U':' || raw.typed.front() == U'：');
      // "अंग्रेज़ी में एक प्रस्तुति": the kind of presentation follows it.
      const bool names_kind = opens(vehicle_words()) || starts_with_vehicle(without_leading(rest, {&articles()}));
      const bool marks = lists || opens(subject_markers()) || names_kind || (from == 0 && opens(making_verbs()));
      if (!closes && !marks) continue;
      if (closes) from = reason_before(clause, from);
      return LanguageWithin{code, cut_out(clause, from, closes ? clause.size() : to)};
    }
  }
  return std::nullopt;
}

Text without_reasons_for_language(const Text& text) {
  static const std::u32string_view clause_marks = U",，、;；";
  static const std::u32string_view stops = U".!?。！？\n";
  for (const auto& joiner : reason_joiners()) {
    for (std::size_t at = find_phrase(text, joiner); at != npos; at = find_phrase(text, joiner, at + 1)) {
      std::size_t mark = at;
      while (mark > 0 && is_space(text.typed[mark - 1])) --mark;
      if (mark == 0 || clause_marks.find(text.typed[mark - 1]) == std::u32string_view::npos) continue;
      // What the joiner leads to asks for a language and nothing else.
      std::size_t end = at + joiner.size();
      while (end < text.size() && stops.find(text.typed[end]) == std::u32string_view::npos) ++end;
      // "fais-la en anglais": a pronoun joined on is a word of asking like any other.
      std::u32string apart = trimmed(text.slice(at + joiner.size(), end)).typed;
      std::replace(apart.begin(), apart.end(), U'-', U' ');
      const Text asked = Text::of(apart);
      const auto within = language_within(asked);
      const bool asks = language_asked(asked) ||
                        (within && nothing_but(within->rest, {&filler_words(), &edit_verbs(), &deck_pronouns(), &request_leads()}));
      if (asked.empty() || !asks) continue;
      // The reason: the clause before the mark, when it names no kind of presentation and no subject.
      std::size_t start = mark - 1;
      while (start > 0 && clause_marks.find(text.typed[start - 1]) == std::u32string_view::npos &&
             stops.find(text.typed[start - 1]) == std::u32string_view::npos) {
        --start;
      }
      const Text reason = trimmed(text.slice(start, mark - 1));
      // A statement of its own ("most of us grew up in Lima"), never the listeners or a count ("for kids, so …").
      const bool listeners = std::any_of(audience_leads().begin(), audience_leads().end(), [&](const auto& l) { return starts_with_phrase(reason, l); });
      const bool counted = std::any_of(slide_words().begin(), slide_words().end(), [&](const auto& w) { return find_phrase(reason, w) != npos; });
      if (word_count(reason) < 3 || listeners || counted || vehicle_in(reason).from != npos || holds_subject_marker(reason)) continue;
      std::u32string after = std::u32string(trimmed(text.slice(at + joiner.size(), text.size())).typed);
      // What follows starts a sentence of its own where the reason did.
      if (!after.empty() && start > 0) after[0] = static_cast<char32_t>(u_toupper(static_cast<UChar32>(after[0])));
      return without_reasons_for_language(Text::of(text.typed.substr(0, start) + (start > 0 ? U" " : U"") + after));
    }
  }
  return text;
}

bool only_asks_translation(const Text& clause) {
  bool verb = false;
  for (const auto& word : translate_verbs()) verb = verb || find_phrase(clause, word) != npos;
  return verb && nothing_but(clause, {&translate_verbs(), &translate_words(), &edit_verbs(), &deck_pronouns(),
                                      &filler_words(), &language_asking(), &conjunctions(), &request_tails()});
}

}  // namespace tessaron::service::planner::reading
