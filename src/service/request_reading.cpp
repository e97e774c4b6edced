#include "service/request_reading.h"

#include <algorithm>
#include <map>
#include <set>
#include <utility>

#include <unicode/uchar.h>

#include "service/language_reading.h"
#include "service/number_reading.h"
#include "service/planner_lexicon.h"
#include "service/planner_text.h"
#include "service/request_affixes.h"
#include "service/request_audience.h"
#include "service/request_clauses.h"
#include "service/request_context.h"
#include "service/request_counts.h"
#include "service/request_deferral.h"
#include "service/request_edits.h"
#include "service/request_labels.h"
#include "service/request_languages.h"
#include "service/request_opening.h"
#include "service/request_point_leads.h"
#include "service/request_points.h"
#include "service/request_subject.h"
#include "service/request_text.h"

namespace tessaron::service::planner {

using namespace reading;

namespace {

// "hmm that's too many", "son demasiadas", "太多了", "너무 많아요", "มากไป": a judgement that the deck holds too much
// or too little, said beside the count that mends it, with its copula and interjections and nothing else.
bool only_judges_the_size(const Text& clause) {
  static const List excess = longest_first({
      U"too many", U"too much", U"too long", U"too few", U"too short", U"not enough", U"trop", U"trop long", U"trop court",
      U"pas assez", U"demasiadas", U"demasiados", U"demasiado", U"demasiado largo", U"muito", U"muitos", U"muitas", U"demais",
      U"zu viele", U"zu viel", U"zu lang", U"zu wenige", U"zu kurz", U"troppe", U"troppi", U"troppo", U"te veel", U"te lang",
      U"terlalu banyak", U"terlalu panjang", U"kebanyakan", U"kepanjangan", U"banyak banget", U"nhiều quá", U"quá nhiều",
      U"dài quá", U"quá dài", U"ít quá", U"太多", U"太長", U"太长", U"太少", U"多すぎ", U"多すぎる", U"多すぎます", U"長すぎ",
      U"長すぎる", U"少なすぎ", U"너무 많아요", U"너무 많아", U"너무 많네요", U"너무 길어요", U"너무 적어요", U"बहुत ज़्यादा",
      U"बहुत ज्यादा", U"ज़्यादा", U"ज्यादा", U"बहुत कम", U"มากไป", U"เยอะไป", U"มากเกินไป", U"เยอะเกินไป", U"น้อยไป",
      U"слишком много", U"слишком мало", U"za dużo", U"za mało", U"çok fazla", U"fazla"});
  static const List around = longest_first({
      U"that's", U"thats", U"that is", U"it's", U"its", U"it is", U"this is", U"those are", U"that", U"way", U"a bit",
      U"kind of", U"slides", U"c'est", U"ce sont", U"ça fait", U"son", U"es", U"é", U"são", U"das sind", U"das ist", U"sind",
      U"ist", U"sono", U"è", U"itu", U"ini", U"là", U"thì", U"हैं", U"है", U"了", U"啊", U"吧", U"的", U"です", U"ですね",
      U"ね", U"かな", U"요", U"ค่ะ", U"ครับ", U"นะ", U"это", U"to", U"ugh", U"uf", U"uff", U"oof", U"hmm", U"hm", U"ay", U"ah", U"oh",
      U"eh", U"pff", U"ouf", U"aduh", U"waduh"});
  const Text said = trimmed(clause, U" .,!?…。！？、，");
  const bool judged = std::any_of(excess.begin(), excess.end(), [&](const auto& w) { return find_phrase(said, w) != npos; });
  return judged && word_count(said) <= 6 &&
         nothing_but(said, {&excess, &around, &interjections(), &filler_words(), &polite_words(), &slide_words()});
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
      // "clasa a VI-a", "a 3-a": an ordinal's ending after a figure or a Roman numeral is no pronoun.
      std::size_t start = at - 1;
      while (start > 0 && word_char(text.typed[start - 1])) --start;
      const std::u32string_view before(text.typed.data() + start, at - 1 - start);
      if (!before.empty() && before.find_first_not_of(U"0123456789IVXLC") == std::u32string_view::npos) continue;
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
// "you decide", "no specific points", "keine bestimmten Punkte": the points are left to the planner.
bool leaves_points_open(const Text& clause) {
  if (leaves_choice(clause)) return true;
  if (nothing_but(clause, {&deferrals(), &filler_words(), &polite_words()})) return !nothing_but(clause, {&filler_words()});
  static const List particular = {U"specific", U"particular", U"special", U"bestimmten", U"besonderen", U"précis",
                                  U"particuliers", U"particulier", U"específicos", U"concretos", U"especiais",
                                  U"específicos", U"particolari", U"specifieke", U"khusus", U"cụ thể"};
  // "no points needed", "Особых пунктов нет", "poin khusus tidak ada": the denial may close the clause, and
  // a word of need may stand with it.
  static const List denied_after = {U"нет", U"не нужно", U"не нужны", U"не надо", U"yok", U"tidak ada", U"gak ada",
                                    U"nggak ada", U"tidak perlu", U"không có", U"không cần", U"finns inte", U"behövs inte",
                                    U"nicht nötig", U"nicht notwendig", U"niet nodig", U"não há", U"non ci sono"};
  static const List needed = {U"needed", U"required", U"necessary", U"are needed", U"is needed", U"nötig", U"notwendig",
                              U"nécessaires", U"nécessaire", U"necesarios", U"necessários", U"necessari", U"nodig",
                              U"behövs", U"diperlukan", U"cần", U"нужно", U"нужны", U"надо"};
  static const List particular_more = {U"конкретных", U"конкретные", U"особых", U"определённых", U"specifika",
                                       U"särskilda", U"tertentu", U"spezifischen", U"speziellen", U"precisos", U"precisi"};
  // The noun of points in the forms a count or a denial gives it ("пунктов", "punkterna", "poinnya").
  static const List point_forms = {U"пунктов", U"пункта", U"тем", U"punkterna", U"poinnya", U"poin-poin", U"punti",
                                   U"puntos", U"points", U"topics", U"items", U"ideas", U"ideen"};
  const auto opens = [&](const List& list) { return std::any_of(list.begin(), list.end(), [&](const auto& n) { return starts_with_phrase(clause, n); }); };
  const bool closes = std::any_of(denied_after.begin(), denied_after.end(), [&](const auto& n) { return ends_with_phrase(clause, n); });
  const bool labelled = std::any_of(point_labels().begin(), point_labels().end(), [&](const auto& n) { return find_phrase(clause, n) != npos; }) ||
                        std::any_of(point_forms.begin(), point_forms.end(), [&](const auto& n) { return find_phrase(clause, n) != npos; });
  if (!opens(negations()) && !(closes && labelled)) return false;
  return nothing_but(clause, {&negations(), &denied_after, &needed, &particular, &particular_more, &point_labels(), &point_forms,
                              &filler_words(), &deferrals()});
}

// `listeners_apart`: a later clause or sentence names who watches, so a phrase of benefit here belongs to
// the subject.
std::optional<Text> read_clause(Text clause, bool answering, Reading& reading, bool holds_subject = false, bool listed = false,
                                bool listeners_apart = false) {
  // What is left of a clause that asked for a language is its reason: whom it names is read, the rest is no point.
  bool reason_only = false;
  clause = with_object_pronouns_off(with_clitics_apart(with_affixes_apart(clause)));
  // "dragon, elf, dwarf" in English, "Bali, Lima, Java": a number word of another language, alone, names an item.
  if (const auto all = words(trimmed(clause, U" .!?,;:。！？"));
      !holds_subject && reading.written_in && all.size() == 1 && number_word_of_other_languages_only(all.front().lower, *reading.written_in)) {
    return trimmed(clause, U" .!?,;:。！？");
  }
  if (auto after = holds_subject ? std::nullopt : after_leaving_choice(clause)) {
    if (after->empty()) return std::nullopt;
    clause = *after;
  }
  if (!holds_subject && leaves_points_open(clause)) return std::nullopt;
  // "자료가 길어서 두 배로 해 줘": a doubling with its reason before it, whatever word the reason opens with.
  if (const double factor = holds_subject || listed ? 0 : count_factor_of(clause); factor != 0) {
    reading.count_factor = factor;
    return std::nullopt;
  }
  if (!holds_subject && !listed && asks_nothing_of_content(clause)) return std::nullopt;
  if (!holds_subject && !listed && asks_only_for_manner(clause)) return std::nullopt;
  // "I'm showing it to the night nurses": the asker's doing that shows the deck to people tells whom, not who asks.
  const auto shown_to_them = [&] {
    const auto who = audience_of(clause, false, false);
    if (!who || who->who.empty()) return false;
    if (trimmed(who->rest).empty() || only_telling(who->rest)) return true;
    // "we're pitching our menu | to …": a verb of presenting left with its object.
    static const List presenting = {U"present", U"pitch", U"show", U"explain", U"giv", U"deliver", U"présent", U"expliqu",
                                    U"explic", U"mostr", U"apresent", U"spieg", U"enseñ", U"ensin", U"formar", U"capacitar",
                                    U"entrenar", U"treinar", U"istruire"};
    const auto left = words(who->rest);
    return std::any_of(left.begin(), left.end(), [](const Text& w) {
      return std::any_of(presenting.begin(), presenting.end(), [&](const auto& p) { return trimmed(w).lower.starts_with(p); });
    });
  };
  if (auto after = holds_subject || listed || answering || shown_to_them() ? std::nullopt : after_asker_told(clause)) {
    if (after->empty()) return std::nullopt;
    clause = *after;
  }
  // "oh, also: put X last", "sorry, also: …": a colon after words that only turn to what follows.
  if (const std::size_t colon = holds_subject || listed ? npos : clause.typed.find_first_of(U":："); colon != npos && colon > 0) {
    const Text head = trimmed(clause.slice(0, colon), U" ,");
    const Text after = trimmed(clause.slice(colon + 1, clause.size()));
    if (!after.empty() && !head.empty() && nothing_but(head, {&interjections(), &afterthought_words(), &filler_words(), &polite_words()})) {
      return read_clause(after, answering, reading, holds_subject, listed, listeners_apart);
    }
  }
  if (refers_back(clause)) {
    reading.refers_back = true;
    // "like I said before: watering, light": what follows the colon is said again.
    const std::size_t colon = clause.typed.find_first_of(U":：");
    if (colon == npos || trimmed(clause.slice(colon + 1, clause.size())).empty()) return std::nullopt;
    clause = trimmed(clause.slice(colon + 1, clause.size()));
  }
  if (auto renamed = holds_subject ? std::nullopt : renamed_subject(clause)) {
    reading.renamed = renamed->utf8();
    if (const Text more = said_after_rename(clause, *renamed); !more.empty()) return read_clause(more, answering, reading, false, listed, listeners_apart);
    return std::nullopt;
  }
  if (!holds_subject && !listed && only_names_reordering(clause)) return std::nullopt;
  // "split X into A and B": the point named becomes two.
  if (auto split = holds_subject || listed || reading.opening ? std::nullopt : split_of(clause)) {
    SplitPoint made;
    made.point = split->point.utf8();
    for (const auto& part : split->parts) made.parts.push_back(part.utf8());
    made.own = split->own;
    reading.split.push_back(std::move(made));
    return std::nullopt;
  }
  // "merge X and Y into Z": the points named become one.
  if (auto merged = holds_subject || listed || reading.opening ? std::nullopt : merged_of(clause)) {
    Merge merge;
    for (const auto& part : merged->parts) merge.parts.push_back(part.utf8());
    merge.into = merged->into.utf8();
    merge.as_said = trimmed(clause).utf8();
    merge.into_part = merged->into_part;
    merge.named = merged->named;
    reading.merged.push_back(std::move(merge));
    return std::nullopt;
  }
  if (auto about = listed || reading.subject ? std::nullopt : deck_said_about(clause)) {
    reading.subject = about->utf8();
    return std::nullopt;
  }
  if (auto who = holds_subject ? std::nullopt : changed_audience(clause)) {
    reading.audience = who->utf8();
    return std::nullopt;
  }
  if (auto titled = quoted_title(clause); titled && !reading.subject) {
    reading.subject = titled->title.utf8();
    clause = titled->rest;
  } else if (!holds_subject && !listed && !places_quoted_point(clause)) {
    // "Ajoute une diapo intitulée « X »": a part of the deck named in quotes is that point.
    clause = with_quoted_items_bare(clause);
  }
  // "スライドはドイツ語でお願いします", "발표 자료는 영어로 해 주세요": the kind as the topic, then the language asked for;
  // no label of the kind's field.
  if (!holds_subject) {
    static const List topic_particles = {U"は", U"는", U"은", U"も", U"도"};
    if (auto within = language_within(clause); within && !within->code.empty()) {
      const Text left = trimmed(within->rest);
      const VehicleAt kind = vehicle_in(left);
      const Text around = kind.from == npos ? Text() : trimmed(cut_out(left, kind.from, kind.to));
      const bool topic = !around.empty() && (one_of(topic_particles, around.lower) || nothing_but(around, {&topic_particles}));
      if (kind.from != npos && topic) {
        reading.language = within->code;
        return std::nullopt;
      }
    }
  }
  if (auto code = holds_subject || listed ? std::nullopt : language_labelled(clause)) {
    reading.language = *code;
    return std::nullopt;
  }
  // "Topic: X", "audience = Y", "slides - 12", "Points:": a label fills its field and is no point.
  if (auto label = labelled_field(clause)) {
    auto content = filled_from_label(*label, reading, listeners_apart);
    // "Isinya terserah kamu": the points' label with the choice left to the planner names none.
    if (content && !holds_subject && leaves_choice(*content)) content.reset();
    if (label->rest.empty()) return content;
    auto more = read_clause(label->rest, answering, reading);
    if (content && more) return Text::of(content->typed + U", " + more->typed);
    return content ? content : more;
  }
  // A language that is no deck language is asked for with no code: the deck keeps its own.
  // The clause that asks for the deck stays one even when it only names the kind beside the language
  // ("Gör en presentation på engelska, om Vasaskeppet").
  if (auto language = language_asked(clause); language && !(holds_subject && vehicle_in(clause).from != npos && language_within(clause))) {
    if (!language->empty()) reading.language = *language;
    return std::nullopt;
  }
  // "另外請做成日文版", "also, in French please": a word that joins the request on to what came before asks nothing itself.
  if (const Text unjoined = without_leading(trimmed(clause), {&point_joiners(), &afterthought_words(), &edit_joiners()});
      !holds_subject && !listed && unjoined.size() < trimmed(clause).size() && !unjoined.empty()) {
    if (auto language = language_asked(unjoined); language && !language->empty()) {
      reading.language = *language;
      return std::nullopt;
    }
  }
  // "en allemand s'il te plaît (c'est pour ma classe)": an aside in brackets after the asking is read on its own.
  if (const Text said = trimmed(clause); !holds_subject && !said.empty() && (said.typed.back() == U')' || said.typed.back() == U'）')) {
    const std::size_t open = said.typed.find_last_of(U"(（");
    if (open != npos && open > 0) {
      if (auto language = language_asked(trimmed(said.slice(0, open)))) {
        if (!language->empty()) reading.language = *language;
        return read_clause(trimmed(said.slice(open + 1, said.size() - 1)), answering, reading, holds_subject);
      }
    }
  }
  if (auto within = language_within(clause)) {
    if (!within->code.empty()) reading.language = within->code;
    clause = within->rest;
    // "Precisa ser em alemão", "la presentación tiene que ser en inglés": the verb of being it was said with.
    if (!holds_subject && only_frames_setting(clause)) return std::nullopt;
    // "แล้ว|ทำเป็นภาษาจีน", "oh and then in Dutch": the words that joined it to the edit before are all that is left.
    if (!holds_subject && !listed && !trimmed(clause).empty() &&
        nothing_but(clause, {&edit_joiners(), &afterthought_words(), &filler_words(), &polite_words(), &edit_verbs(), &deck_pronouns()})) {
      return std::nullopt;
    }
    // "会議で使うのでドイツ語で": what is left closes with a word of cause, the reason for the language and no point.
    // Korean reasons are parted before the clause is read ("…이라서 영어로").
    static const List cause_endings = {U"ので", U"から", U"ため", U"ために", U"んで"};
    const Text reason = trimmed(clause, U" ,、，.。");
    if (!holds_subject && !listed && !reason.empty() && spaceless(reason.lower.back()) &&
        std::any_of(cause_endings.begin(), cause_endings.end(), [&](const auto& e) { return reason.size() > e.size() && reason.lower.ends_with(e); })) {
      reason_only = true;
    }
    // "La présentation en anglais, merci": the kind alone is left once the language went.
    if (const VehicleAt kind = vehicle_in(clause); !holds_subject && kind.from != npos &&
        nothing_but(cut_out(clause, kind.from, kind.to), {&articles(), &deck_pronouns(), &filler_words(), &polite_words()})) {
      return std::nullopt;
    }
    // Read as if the language were never said: "erstelle die Präsentation auf Englisch: X" labels its subject.
    if (labelled_field(clause)) return read_clause(clause, answering, reading, holds_subject);
  }
  if (auto toned = tone_by_vehicle(clause)) {
    reading.tone = toned->tone;
    clause = toned->rest;
  }
  if (auto sized = step_by_vehicle(clause)) {
    reading.count_step = sized->step;
    clause = sized->rest;
  }
  if (only_asks_translation(clause)) {
    reading.asks_translation = true;
    return std::nullopt;
  }
  if (const double factor = holds_subject ? 0 : count_factor_of(clause); factor != 0) {
    reading.count_factor = factor;
    return std::nullopt;
  }
  if (const int change = holds_subject ? 0 : count_change_of(clause)) {
    reading.count_change = change;
    return std::nullopt;
  }
  if (!holds_subject && !listed) clause = without_joiner_before_edit(clause);
  // "把第三个改成X", "change the second one to X": a point named by its place is replaced, not placed there.
  if (auto swap = holds_subject || listed ? std::nullopt : replaced_of(clause);
      swap && (ordinal_alone(swap->out) || ordinal_before_name(swap->out, nullptr))) {
    reading.replaced.emplace_back(swap->out.utf8(), swap->in.utf8());
    return std::nullopt;
  }
  // "… presenting before the board": in front of people is where the deck is shown, no place among the points.
  const auto shown_before_them = [&] {
    const auto who = listed ? std::nullopt : audience_of(clause, false, false);
    return who && !who->who.empty() && (trimmed(who->rest).empty() || only_telling(who->rest));
  };
  // "把第四点删掉": a point dropped by its place, with the mark that also leads a move, is no placing.
  const auto dropped_by_place = [&] {
    const auto named = listed ? std::nullopt : dropped_of(clause);
    return named && ordinal_alone(*named);
  };
  if (!holds_subject && !answering && !only_a_count(clause) && !shown_before_them() && !dropped_by_place() &&
      read_placement(clause, reading, listed)) {
    return std::nullopt;
  }
  // What is added stands among the points in the order said, without its verb and frame
  // ("add 2 slides on X" adds X).
  if (auto named = !holds_subject ? added_of(clause) : std::nullopt) {
    reading.added.push_back(named->utf8());
    if (adds_one_matter(clause)) reading.whole.push_back(named->utf8());
    return named;
  }
  // "keep X", "Xは残して": a point the deck keeps, or gets back, in a follow-up; told apart from a point that opens
  // with the verb once the points it may name are known.
  if (!holds_subject && !listed && !reading.opening && kept_of(clause)) {
    reading.kept.push_back(trimmed(clause).utf8());
    return trimmed(clause);
  }
  if (!holds_subject && names_only_slides(clause)) return std::nullopt;
  if (!holds_subject && names_former_count(clause)) return std::nullopt;
  // "Alors sept, ça ira": what is said of the count after it, apart.
  if (!holds_subject && reading.slide_count && says_only_enough(clause)) return std::nullopt;
  // "the number of slides doesn't matter", "9 no, 11", "number of slides 9": settings of the count, no point.
  if (!holds_subject && (leaves_count_open(clause) || denies_former_count(clause))) return std::nullopt;
  // "how many? maybe five": the question said back before its answer.
  if (!holds_subject && !listed && only_asks_how_many(clause)) return std::nullopt;
  if (auto named = holds_subject ? std::nullopt : count_after_its_name(clause)) {
    reading.slide_count = *named;
    return std::nullopt;
  }
  // "स्लाइड 7 रखें और यह …", "number of slides 8 and …": a count said whole before a conjunction is read apart
  // from what follows it.
  if (!holds_subject && !listed) {
    for (const auto& joiner : conjunctions()) {
      const std::size_t at = find_phrase(clause, joiner);
      if (at == npos || at == 0 || !is_space(clause.lower[at - 1]) || spaceless(joiner.front())) continue;
      const Text head = trimmed(clause.slice(0, at), U" ,");
      const Text tail = trimmed(clause.slice(at + joiner.size(), clause.size()));
      if (auto named = tail.empty() ? std::nullopt : count_after_its_name(head)) {
        reading.slide_count = *named;
        clause = tail;
        break;
      }
    }
  }
  if (auto target = holds_subject ? std::nullopt : count_target_of(clause)) {
    reading.slide_count = *target;
    return std::nullopt;
  }
  if (auto span = count_span(clause)) {
    reading.slide_count = span->value;
    // After the count, only what a marker, a colon or a kind of presentation introduces is content ("8
    // slides on the budget"); the rest is the asking around it ("zehn Folien reichen").
    const Text after = trimmed(clause.slice(span->to, clause.size()));
    const bool after_is_content = !after.empty() && (holds_subject || count_leaves_content(after) || audience_of(after, false, false));
    // Before the count, two words or fewer with nothing to introduce them ask for it too ("que tenga").
    const Text before = trimmed(clause.slice(0, span->from));
    std::size_t last = span->from;
    while (last > 0 && is_space(clause.typed[last - 1])) --last;
    const bool stopped = last > 0 && std::u32string_view(U".!?:;。！？").find(clause.typed[last - 1]) != std::u32string_view::npos;
    const bool joined = std::any_of(conjunctions().begin(), conjunctions().end(), [&](const auto& c) { return find_phrase(before, c) != npos; });
    // "Il me faudrait 9 diapositives", "I'd need 12 slides": a wish of more words asks for it as well.
    const bool only_wish = nothing_but(before, {&wanting_verbs(), &asking_pronouns(), &request_leads(), &filler_words()});
    // "Det skal være 8 slides", "and make it 6 slides": a verb of being or making with the deck's pronoun asks too.
    // "…、漬け込みの順で6枚", "…, 보관 순서로 5장": words of order close the item before the count, which is none of the asking.
    static const List order_closings = {U"の順で", U"の順に", U"の順番で", U"の順番に", U"순서로", U"순으로", U"순서대로",
                                        U"的顺序", U"的順序", U"in this order", U"in that order", U"en este orden",
                                        U"dans cet ordre", U"in dieser reihenfolge", U"theo thứ tự", U"ตามลำดับ"};
    const bool closes_order = std::any_of(order_closings.begin(), order_closings.end(), [&](const auto& o) {
      return before.size() > o.size() && before.lower.ends_with(o);
    });
    const bool before_is_asking = !holds_subject && !before.empty() && !closes_order &&
                                  (((word_count(before) <= 2 || only_wish) && !stopped && !joined && !count_leaves_content(before) &&
                                    !audience_of(before, false, false)) ||
                                   (!stopped && only_frames_setting(before)) || denies_former_count(before) ||
                                   (!stopped && only_names_count(before)));
    // "half a dozen slides on composting": the slide word stays to name the kind of its subject.
    // "7 dia's maken over X": the verb of making may stand between them.
    const Text after_making = without_leading(after, {&making_verbs()});
    // "X hakkında 6 slayt yapar mısın", "X पर 6 स्लाइड बनाइए": or the subject before it, closed by a postposition.
    const bool subject_before = std::any_of(subject_postpositions().begin(), subject_postpositions().end(), [&](const auto& post) {
      return before.size() > post.size() && ends_with_phrase(before, post);
    });
    // "a presentation about X with ten slides covering …": once a marker before the count named the subject, the slides
    // after it name none.
    const bool names_kind = holds_subject && span->slide_word != npos && !after.empty() && (subject_before || !holds_subject_marker(before)) &&
                            (subject_before || std::any_of(subject_markers().begin(), subject_markers().end(), [&](const auto& m) {
                               return starts_with_phrase(after, m) || (after_making.size() < after.size() && starts_with_phrase(after_making, m));
                             }));
    std::size_t cut_to = names_kind ? span->slide_word : after_is_content || after.empty() ? span->to : clause.size();
    // "…を6枚でまとめて": the Japanese particle of means glued to the count goes with it, or the object is cut from its verb.
    if (cut_to == span->to && cut_to + 1 < clause.size() && std::u32string_view(U"でに").find(clause.lower[cut_to]) != npos &&
        std::any_of(clause.lower.begin(), clause.lower.end(), [](char32_t c) { return c >= 0x3040 && c <= 0x309F; })) {
      ++cut_to;
    }
    clause = cut_out(clause, before_is_asking ? 0 : span->from, cut_to);
    if (nothing_but(clause, {&filler_words(), &slide_words(), &number_word_list()})) return std::nullopt;
  } else if (const int step = count_step_of(clause)) {
    reading.count_step = step;
    return std::nullopt;
  } else if (auto both = step_with_tone(clause)) {
    reading.count_step = both->step;
    reading.tone = both->tone;
    return std::nullopt;
  }
  if (auto swap = replaced_of(clause)) {
    reading.replaced.emplace_back(swap->out.utf8(), swap->in.utf8());
    return std::nullopt;
  }
  if (auto watchers = listed ? std::nullopt : watchers_in_cleft(clause)) {
    reading.audience = watchers->utf8();
    return std::nullopt;
  }
  // A line of a list names a point whole ("3. Best times to go out"): it drops one only when a verb of
  // dropping opens it ("- remove the intro").
  if (auto named = !listed || opens_with_drop(clause) ? dropped_of(clause) : std::nullopt) {
    drops_listed_before(clause, *named, reading);
    reading.dropped.push_back(named->utf8());
    // The verb after what it drops: "X不要了", "X는 빼 주세요".
    const Text said = trimmed(clause);
    reading.drop_verb_last = said.lower.starts_with(named->lower) && named->size() < said.size();
    return std::nullopt;
  }
  if (auto tone = tone_of(clause)) {
    reading.tone = *tone;
    return std::nullopt;
  }
  // A line of a list names a point whole ("3. Talking to kids about strangers online"): it names the
  // listeners only when they are all it says.
  // "- Público objetivo": a line whose first word is a label of the listeners with no mark after it names that
  // group as an item ("target audience"), no value of the label.
  const auto label_in_item = [&] {
    const auto all = words(clause);
    return listed && all.size() >= 2 && all.size() <= 3 && one_of(audience_labels(), trimmed(all.front()).lower) &&
           clause.typed.find_first_of(U":：=-–—") == npos;
  };
  if (auto who = listeners_apart || label_in_item() ? std::nullopt : audience_of(clause, answering, holds_subject);
      who && (!listed || nothing_but(who->rest, {&filler_words()}))) {
    reading.audience = who->who;
    clause = who->rest;
    if (nothing_but(clause, {&filler_words()})) return std::nullopt;
    // "que sea para …", "it should be for …": the verb of being whom it is for was said with.
    if (!holds_subject && !listed && only_frames_setting(clause)) return std::nullopt;
    // "留学生向けなので英語にして", "외국인 손님들이라 영어로 해 주세요": the listeners given as the reason for
    // the language leave the asking for it alone.
    if (auto language = holds_subject ? std::nullopt : language_asked(clause)) {
      if (!language->empty()) reading.language = *language;
      return std::nullopt;
    }
  }
  if (reason_only) return std::nullopt;
  if (!holds_subject && !listed && only_judges_the_size(clause)) return std::nullopt;
  clause = trimmed(clause);
  // "题目是" | "“…”": a label of the subject and its copula, left once the quoted title after them was read.
  if (const std::u32string bare = trimmed(clause, U" ,.!?、。，：:").lower; !holds_subject && !bare.empty() && spaceless(bare.back())) {
    for (const auto& label : subject_label_words()) {
      if (!bare.starts_with(label)) continue;
      const std::u32string_view rest = std::u32string_view(bare).substr(label.size());
      static const List copulas_on = {U"是", U"为", U"為", U"は", U"が", U"叫", U"就是", U"คือ"};
      if (rest.empty() || std::any_of(copulas_on.begin(), copulas_on.end(), [&](const auto& c) { return rest == c; })) {
        return std::nullopt;
      }
    }
  }
  if (clause.empty() || nothing_but(clause, {&filler_words()}) || only_agrees(clause) || greets_only(clause)) return std::nullopt;
  // "И сделай" | "6 слайдов", "共" | "9張": the words a count was said with, parted from it, name nothing.
  if (!holds_subject && !listed && only_setting_words(clause)) return std::nullopt;
  // "음,", "あ、", "Ach was,": a sound or word that opens what follows is no point.
  if (one_of(interjections(), trimmed(clause, U" ,.!?…、。！？").lower)) return std::nullopt;
  // "…, es decir, X, Y": a lead into the items, said as a clause of its own.
  if (one_of(item_leads(), trimmed(clause, U" ,!?…、。！？").lower)) return std::nullopt;
  // "）" left once a count and listeners in brackets were read: marks alone say nothing.
  if (std::none_of(clause.lower.begin(), clause.lower.end(), word_char)) return std::nullopt;
  if (!holds_subject && !listed &&
      ((aside_of_context(clause) && !closes_with_covering_verb(clause)) ||
       only_asks_for_deck(without_particle_before(clause)) || only_watching(clause) ||
       asks_nothing_of_content(clause) || names_only_occasion(clause) || wishes_only_plainness(clause)))
    return std::nullopt;
  // "can you help?": a question of asking with at most one word besides, beside the request; "was wir tun
  // können" is an item said as a question.
  if (!holds_subject && !opens_with_question_word(clause)) {
    // Two words of asking open it ("can you", "I need", "please help").
    Text rest = clause;
    int leading = 0;
    for (bool more = true; more && leading < 2;) {
      more = false;
      for (const auto& lead : request_leads()) {
        if (lead.size() < rest.size() && starts_with_phrase(rest, lead)) {
          rest = trimmed(rest.slice(lead.size(), rest.size()));
          leading += lead.find_first_of(U" -") != std::u32string::npos ? 2 : 1;
          more = true;
          break;
        }
      }
    }
    // "kun het", "can it": a modal with only the deck's pronoun left once a language or a count went.
    const bool asks = leading >= 2 || (leading == 1 && !rest.empty() && nothing_but(rest, {&deck_pronouns()}) &&
                                       std::any_of(asking_modals().begin(), asking_modals().end(), [&](const auto& m) { return starts_with_phrase(clause, m); }));
    const Text left = collapsed(without_phrases(clause, {&request_leads(), &filler_words(), &edit_verbs()}));
    if (asks && word_count(left) <= 1 && without_presenting_lead(clause).size() == clause.size() &&
        std::none_of(point_verbs().begin(), point_verbs().end(), [&](const auto& v) { return find_phrase(clause, v) != npos; })) {
      return std::nullopt;
    }
  }
  if (!holds_subject && !listed && continues_drop(clause, reading)) return std::nullopt;
  if (!holds_subject && !listed && names_setting(clause)) return std::nullopt;
  return clause;
}

// "remove roasting and add latte art": a clause holding two edits, joined by a conjunction.
// "… in English, because tourists will watch it": whom the reason given for a language names.
std::optional<std::string> listeners_in_reasons(const std::vector<Text>& reasons) {
  for (const auto& said : reasons) {
    const Text reason = without_cause_opener(said);
    if (auto named = watchers_named(reason); named && !named->who.empty() && named->rest.empty()) return named->who;
    if (auto found = audience_of(reason, false, false);
        found && !found->who.empty() && (found->rest.empty() || only_telling(found->rest) || tells_occasion(said))) {
      return found->who;
    }
    // "we have guests from abroad and I present to them": the clause of showing may follow one about something else.
    for (const auto& word : conjunctions()) {
      for (std::size_t at = find_phrase(reason, word); at != npos; at = find_phrase(reason, word, at + 1)) {
        const Text after = trimmed(reason.slice(at + word.size(), reason.size()));
        if (at == 0 || after.empty()) continue;
        if (auto found = audience_of(after, false, false); found && !found->who.empty() && (found->rest.empty() || only_telling(found->rest))) {
          return found->who;
        }
      }
    }
  }
  return std::nullopt;
}

std::vector<Clause> edits_apart(std::vector<Clause> clauses) {
  std::vector<Clause> out;
  for (auto& clause : clauses) {
    const Text& text = clause.text;
    std::size_t cut = npos, resume = npos;
    for (const auto& word : conjunctions()) {
      for (std::size_t at = find_phrase(text, word); at != npos && cut == npos; at = find_phrase(text, word, at + 1)) {
        if (at == 0 || inside_quotes(text, at)) continue;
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
    if (cut == npos && !clause.listed) {
      if (const auto adds = adds_apart(text); !adds.empty()) {
        for (std::size_t i = 0; i < adds.size(); ++i) out.push_back({adds[i], false, clause.opens_sentence && i == 0});
        continue;
      }
      if (auto joined = edits_joined(text)) {
        out.push_back({joined->first, false, clause.opens_sentence});
        // "reduz pra 6 e inclui: X, Y": a verb that only leads into the items after the colon names none of them.
        if (!only_leads_into_added(joined->second)) out.push_back({joined->second, false});
        continue;
      }
    }
    if (cut == npos || clause.listed) {
      out.push_back(std::move(clause));
      continue;
    }
    out.push_back({trimmed(text.slice(0, cut)), false, clause.opens_sentence});
    out.push_back({trimmed(text.slice(resume, text.size())), false});
  }
  return out;
}


// Whether the clause opens with a speaker and a modal of German or Dutch and names a noun after them, the next
// clause closing with a bare infinitive ("Wir wollen den Stock, die Arbeit und die Ernte erklären").
bool opens_verb_final_frame(const Text& clause, const Text& next) {
  static const List speakers = {U"ich", U"wir", U"ik", U"we", U"wij"};
  static const List modals = {U"möchte", U"möchten", U"will", U"wollen", U"würde", U"würden", U"werde", U"werden", U"soll",
                              U"sollen", U"wil", U"willen", U"wilde", U"zou", U"zouden", U"ga", U"gaan"};
  const auto said = words(trimmed(clause, U" .!?"));
  const auto then = words(trimmed(next, U" .!?"));
  if (said.size() < 3 || said.size() > 7 || then.size() < 2) return false;
  if (!one_of(speakers, trimmed(said[0]).lower) || !one_of(modals, trimmed(said[1]).lower)) return false;
  const Text verb = trimmed(then.back(), U" .!?");
  const bool infinitive = verb.typed == verb.lower && verb.size() >= 4 && verb.lower.ends_with(U"en") &&
                          std::all_of(verb.lower.begin(), verb.lower.end(), [](char32_t c) { return word_char(c); });
  // A noun with its capital after the modal: German writes its nouns so; Dutch does not.
  static const List dutch = {U"ik", U"we", U"wij"};
  const bool noun = one_of(dutch, trimmed(said[0]).lower) || std::any_of(said.begin() + 2, said.end(), [](const Text& w) {
                      const Text t = trimmed(w);
                      return !t.typed.empty() && t.typed.front() != t.lower.front();
                    });
  return infinitive && noun && !count_span(clause) && vehicle_in(clause).from == npos;
}

// "checking oil, tire pressure, wiper blades": in a list of items, a word that drops in another language
// ("tire", "cut", "sin") or one of translating opens an item, not an edit: between two items, or after two.
class ItemRun {
  // A clause that may be the next item of a list: a few words, no count and no label.
  static bool short_item(const Text& clause) {
    return word_count(clause) <= 5 && !count_span(clause) && !labelled_field(clause) && !edits_a_point(clause.utf8());
  }

 public:
  // The clause kept whole when it is such an item, else what `read_it` leaves of it. `no_item`: the clause
  // is read as it is and ends the run (a line with a list marker, the clause that asks).
  template <class ReadIt>
  std::optional<Text> item_or(const Text& clause, const Text* next, Reading& reading, bool no_item, ReadIt read_it, bool opens_sentence = false) {
    // "歴史、翻訳、豆の種類": a word of translating among them is an item too. A sentence of its own that drops one of
    // the items just listed ends the list instead ("…, honey. Drop swarms").
    const auto drops_listed = [&] {
      const auto named = opens_sentence ? dropped_of(clause) : std::nullopt;
      return named && std::any_of(reading.rest.begin(), reading.rest.end(), [&](const std::string& item) {
               return names_point(named->utf8(), without_list_marker(item));
             });
    };
    if (!no_item && (items_ >= 2 || (items_ >= 1 && next && !edits_a_point(next->utf8()))) && !drops_listed() &&
        ((dropped_of(clause) && !added_of(clause) && !only_a_count(clause)) || only_asks_translation(clause))) {
      ++items_;
      return trimmed(clause);
    }
    // "o que é, quem o faz, porque ficou famoso": after two items, an indirect question opened by a
    // word that may also give a reason is one more item.
    if (!no_item && items_ >= 2 && opens_with_question_word(clause) && aside_of_context(clause)) {
      ++items_;
      return trimmed(clause);
    }
    // "facas, trabalho em equipe, queimaduras": a noun that is also a verb telling of who asks ("trabajo",
    // "lavoro") opens one more item among others.
    if (!no_item && short_item(clause) && (items_ >= 2 || (items_ >= 1 && next && short_item(*next)))) {
      if (const auto told = after_asker_told(clause); told && told->empty()) {
        ++items_;
        return trimmed(clause);
      }
    }
    const std::size_t dropped = reading.dropped.size(), added = reading.added.size(), replaced = reading.replaced.size();
    const auto audience = reading.audience;
    const auto tone = reading.tone;
    const int step = reading.count_step;
    auto left = read_it();
    // "trocar lâmpadas por LED, desligar aparelhos", "Ton kneten, Zentrieren": inside a running list, or opening one
    // before another short item, a clause that reads as swapping one thing for another or as a tone is an item of
    // the list: a first request has no point yet to swap, and a tone is no action among actions.
    // Not one turned to after the items ("另外请改成…", "oh and swap …"), nor a change of language.
    const Text said = trimmed(clause);
    const bool turned_to = without_leading(said, {&edit_joiners(), &afterthought_words()}).size() < said.size() || language_asked(said) ||
                           said.typed.find_first_of(U".!?。！？") != npos;
    const bool in_list = !no_item && !turned_to && (items_ >= 1 || (reading.opening && next && short_item(*next))) && word_count(clause) <= 8;
    if (in_list && !left && reading.dropped.size() == dropped && reading.added.size() == added &&
        (reading.replaced.size() == replaced + 1 ||
         (reading.tone != tone && std::none_of(tone_words().begin(), tone_words().end(), [&](const auto& w) { return find_phrase(clause, w) != npos; })))) {
      const bool swapped = reading.replaced.size() == replaced + 1;
      // "改成日文版", "swap it to Spanish": what comes in is a language, a setting of the deck.
      const bool to_language = swapped && (language_asked(Text::of(reading.replaced.back().second)) ||
                                           language_within(Text::of(reading.replaced.back().second)) || only_asks_translation(said));
      const bool names_said = to_language || swapped && std::any_of(reading.rest.begin(), reading.rest.end(), [&](const std::string& item) {
                                return names_point(reading.replaced.back().first, without_list_marker(item));
                              });
      if (!names_said) {
        if (swapped) reading.replaced.pop_back();
        reading.tone = tone;
        ++items_;
        return trimmed(clause);
      }
    }
    // "quedas, cortes, choques": one word between two items that shares its stem with "shorter" is a noun of
    // the list; an edit of length says more than the stem alone.
    if (!no_item && !left && items_ >= 1 && reading.count_step != step && word_count(clause) == 1 && next && short_item(*next) &&
        reading.dropped.size() == dropped && reading.added.size() == added) {
      reading.count_step = step;
      ++items_;
      return trimmed(clause);
    }
    // "rửa tay, cho bé bú, tắm bé": between two items, a clause read whole as the listeners
    // opens with a word that also begins a verb or a noun ("cho ăn" is "feeding"); it is one more item.
    if (!no_item && !left && items_ >= 1 && reading.audience != audience && next && short_item(*next)) {
      reading.audience = audience;
      ++items_;
      return trimmed(clause);
    }
    // "membership, story sessions for children, e-books": after an item, whom a few words are for is
    // part of the item, not the deck's listeners.
    if (left && !no_item && items_ >= 1 && reading.audience != audience && short_item(clause) &&
        reading.dropped.size() == dropped && reading.added.size() == added) {
      reading.audience = audience;
      ++items_;
      return trimmed(clause);
    }
    // "Ich möchte das Mehl, den Sauerteig und das Backen zeigen": a modal said by the speaker opens a frame the
    // infinitive at the end of a later clause closes; the first item stands inside it.
    if (!no_item && !left && next && opens_verb_final_frame(clause, *next)) {
      ++items_;
      return trimmed(clause);
    }
    // "Põe: X, Y, Z": the first item, added by the verb before it, opens the run all the same.
    const bool opens_run = reading.added.size() == added + 1 && reading.placed.empty() && left && reading.added.back() == left->utf8();
    const bool item = left && !no_item && reading.dropped.size() == dropped && (reading.added.size() == added || opens_run);
    items_ = item ? items_ + 1 : 0;
    return left;
  }

  // A colon opened a list: what follows it is read as one more item would be.
  void opened_by_colon() { items_ = std::max(items_, 1); }

 private:
  int items_ = 0;
};

// "my scout troop about knot tying": whom one teaches, then the marker of what about; the subject is after it.
Text without_listeners_before_marker(const Text& told) {
  std::size_t best = npos, length = 0;
  for (const auto& marker : subject_markers()) {
    const std::size_t at = marker.size() > 1 ? find_phrase(told, marker) : npos;
    if (at != npos && at > 0 && (at < best || (at == best && marker.size() > length))) {
      best = at;
      length = marker.size();
    }
  }
  if (best == npos || word_count(told.slice(0, best)) > 4) return told;
  const Text after = trimmed(told.slice(best + length, told.size()));
  return after.empty() ? told : after;
}

// The marks held inside quotes while the message was cut, back in every part read from it.
Reading with_marks_given_back(Reading reading) {
  auto back = [](std::string& text) { text = with_quoted_marks_back(text); };
  for (auto* list : {&reading.rest, &reading.added, &reading.dropped}) {
    for (auto& text : *list) back(text);
  }
  for (auto& [out, in] : reading.replaced) {
    back(out);
    back(in);
  }
  for (auto& merge : reading.merged) {
    for (auto& part : merge.parts) back(part);
    back(merge.into);
    back(merge.as_said);
  }
  for (auto& placed : reading.placed) {
    back(placed.point);
    back(placed.as_said);
    back(placed.anchor);
  }
  for (auto* field : {&reading.audience, &reading.subject, &reading.renamed, &reading.tone}) {
    if (*field) back(**field);
  }
  return reading;
}

// "เปลี่ยน "X" เป็น "Y"": a replacement parted at a space between phrases is one clause again.
std::vector<Clause> replacements_whole(std::vector<Clause> clauses) {
  for (std::size_t k = 0; k + 1 < clauses.size(); ++k) {
    if (clauses[k].listed || clauses[k + 1].listed) continue;
    if (auto whole = replacement_across(clauses[k].text, clauses[k + 1].text)) {
      clauses[k].text = *whole;
      clauses.erase(clauses.begin() + static_cast<std::ptrdiff_t>(k + 1));
    }
  }
  return clauses;
}

// "Coloca Pixinguinha, Noel e Elizeth": the verb of putting before the first of the items is none of it.
std::vector<Clause> placing_verb_off(std::vector<Clause> clauses) {
  for (std::size_t k = 0; k + 1 < clauses.size(); ++k) {
    if (clauses[k].listed || clauses[k + 1].listed) continue;
    if (auto item = placed_first_item(clauses[k].text, clauses[k + 1].text)) clauses[k].text = *item;
  }
  return clauses;
}

}  // namespace

namespace {

// "तो सारी स्लाइड्स", "all the slides": the deck named whole, with the words that lead to it, left of the asking.
bool names_whole_deck(const Text& rest) {
  static const List whole = {U"all", U"whole", U"entire", U"every", U"सारी", U"सारे", U"सारा", U"पूरी", U"पूरे", U"पूरा", U"सभी",
                             U"toutes", U"tous", U"todas", U"todos", U"alle", U"tutte", U"tutti", U"semua", U"tất cả", U"toàn bộ"};
  const Text bare = without_leading(rest, {&consequence_words(), &conjunctions()});
  return !bare.empty() && nothing_but(bare, {&whole, &slide_words(), &vehicle_words(), &articles(), &deck_pronouns()}) &&
         !nothing_but(bare, {&whole, &articles(), &deck_pronouns()});
}

}  // namespace

// A few words and nothing else: no figure, count, label, language, edit, greeting or agreement ("Lenders.", "Kita-Eltern.").
bool answers_alone(const Text& sentence) {
  const Text said = trimmed(sentence, U" .!。！");
  const auto all = words(said);
  return !all.empty() && all.size() <= 3 && said.typed.find_first_of(U",;:?，、：；？") == npos &&
         std::none_of(said.lower.begin(), said.lower.end(), [](char32_t c) { return digit_value(c) >= 0; }) && !count_span(said) &&
         !labelled_field(said) && !language_asked(said) && !edits_a_point(said.utf8()) && !adds_point(said.utf8()) && !greets_only(said) &&
         !only_agrees(said) && !closes_the_request(said) && !holds_subject_marker(said) && vehicle_in(said).from == npos;
}

Reading read_message(std::string_view text, bool answering_audience) {
  Reading reading;
  reading.written_in = identified_language(text);
  // A new subject in quotes is one unit: no colon or comma in it splits the message.
  Text message = without_thanks_joined(with_korean_auxiliary_apart(Text::of(text)));
  // Quoted names are whole: "'Tee statt Kaffee'" holds no "instead", "'X और Y'" no second item.
  if (auto swap = quoted_replacement(message)) {
    Reading read = swap->rest.empty() ? Reading() : read_message(swap->rest.utf8(), answering_audience);
    read.replaced.insert(read.replaced.begin(), {swap->out.utf8(), swap->in.utf8()});
    return read;
  }
  if (auto renamed = quoted_renaming(message)) {
    reading.renamed = renamed->title.utf8();
    message = renamed->rest;
  }
  // "Weil meine Eltern zuschauen, bitte einfach": who watches, given as the reason; what follows is read as said.
  if (auto reason = watchers_given_as_reason(message, true)) {
    Reading read = trimmed(reason->rest).empty() ? Reading() : read_message(reason->rest.utf8(), answering_audience);
    if (!read.audience) read.audience = reason->who;
    if (reading.renamed) read.renamed = reading.renamed;
    return read;
  }
  // "who's it for? the choir, …", "Für wen? Für die Eltern": the question of who watches, asked and answered at once.
  {
    static const List own_questions = longest_first({
        U"who's it for", U"who is it for", U"who it's for", U"who's the audience", U"who is the audience", U"the audience",
        U"audience", U"who's watching", U"who is watching", U"who will watch", U"für wen", U"wer schaut zu", U"pour qui",
        U"qui regarde", U"para quién", U"para quien", U"para quem", U"per chi", U"voor wie", U"för vem", U"for hvem",
        U"dla kogo", U"для кого", U"cho ai", U"untuk siapa", U"kimin için", U"kime"});
    const Text bare = trimmed(message, U" ");
    for (const auto& question : own_questions) {
      if (question.size() >= bare.size() || !starts_with_phrase(bare, question)) continue;
      std::size_t at = question.size();
      while (at < bare.size() && is_space(bare.lower[at])) ++at;
      if (at >= bare.size() || (bare.typed[at] != U'?' && bare.typed[at] != U'？')) continue;
      const Text answer = trimmed(bare.slice(at + 1, bare.size()));
      if (!answer.empty()) return read_message(answer.utf8(), true);
    }
  }
  const Text held = with_quoted_marks_held(message);
  if (held.typed != message.typed) {
    // "füge „X, Y“ ganz vorne hinzu": quotes that bound a point given a place stay on until the place is read.
    Reading read = read_message((places_quoted_point(held) ? held : with_quoted_items_bare(held)).utf8(), answering_audience);
    if (reading.renamed) read.renamed = reading.renamed;
    return with_marks_given_back(std::move(read));
  }
  if (!places_quoted_point(message)) message = with_quoted_items_bare(message);
  std::vector<Text> reasons;
  auto clauses =
      placing_verb_off(edits_apart(replacements_whole(clauses_by_line(with_numbered_items_below(without_reasons_for_language(message, &reasons), false), true))));
  if (auto who = listeners_in_reasons(reasons); who && !reading.audience) reading.audience = *who;
  // "perfect, go ahead!", "没有了，谢谢": a message that only approves or closes the chat changes nothing.
  if (!clauses.empty() && std::all_of(clauses.begin(), clauses.end(), [](const Clause& c) {
        return !c.listed && (closes_the_request(c.text) || only_agrees(c.text));
      })) {
    return reading;
  }
  if (answering_audience && clauses.size() > 1) {
    // "des lycéens de Munich, on fait un échange avec eux": the listeners, then a statement about them.
    if (std::all_of(clauses.begin() + 1, clauses.end(), [](const Clause& c) {
          return !c.listed && (statement_about_them(c.text) || aside_of_context(c.text));
        })) {
      Reading read = read_message(clauses.front().text.utf8(), true);
      // "…, tại vì sẽ trình chiếu cho họ xem": an aside may still say whom it is shown to.
      std::vector<Text> asides;
      for (auto c = clauses.begin() + 1; c != clauses.end(); ++c) asides.push_back(c->text);
      if (auto who = listeners_in_reasons(asides); who && !read.audience) read.audience = *who;
      return read;
    }
    // "นักท่องเที่ยวจากจีน เป็นภาษาจีนนะ": the language asked for beside the listeners is none of them.
    // The clauses read below ask for it again when the answer is no listeners alone.
    Text answer = Text::of(text);
    std::optional<std::string> asked;
    if (auto within = language_within(answer); within && !within->code.empty()) {
      asked = within->code;
      answer = within->rest;
    }
    if (auto whole = reading::listeners_answer(answer)) {
      if (asked) reading.language = asked;
      reading.audience = *whole;
      return reading;
    }
    // "the cubs, ages 6-9. reef knot, hitch": listeners said as a sentence of their own, then the rest of the answer.
    if (auto first = reading::listeners_sentence_first(answer)) {
      Reading more = read_message(first->rest.utf8());
      if (asked) more.language = asked;
      more.audience = first->who;
      return more;
    }
    // "En anglais svp, je le montre à …": a clause that only asks for a language names no listeners.
    if (auto first = reading::listeners_before_asking(answer); first && !language_asked(Text::of(first->who))) {
      // "It's for my staff. Points: X, Y": what follows the listeners is read as said, never lost.
      // A clause about them ("vienen de otro colegio") is no point.
      Reading more = trimmed(first->rest).empty() ? Reading() : read_message(first->rest.utf8());
      // "… Terangkan X, Y, dan Z": a verb of covering leads into the list as a colon does.
      const bool listed = more.rest.size() >= 2 && (first->rest.typed.find_first_of(U":：") != npos || leads_into_items(first->rest));
      const bool edits = !more.added.empty() || !more.dropped.empty() || !more.placed.empty() || !more.replaced.empty() ||
                         more.slide_count || more.tone || more.count_step != 0 || more.count_change != 0 || more.count_factor != 0;
      if (listed || edits) {
        if (asked) more.language = asked;
        more.audience = first->who;
        return more;
      }
      if (asked) reading.language = asked;
      reading.audience = first->who;
      return reading;
    }
  }
  // "the cubs, they're about 9", "los de tercero, tienen 8 años": listeners alone, then a clause of theirs that gives
  // their ages by a figure; the clause is none of the points.
  if (clauses.size() == 2 && !clauses[0].listed && !clauses[1].listed && only_names_listeners(clauses[0].text.utf8())) {
    static const List theirs = {U"tienen", U"têm", U"tem", U"hanno", U"ont", U"haben", U"son", U"são", U"sono", U"sind", U"zijn",
                                U"hebben", U"are", U"aged", U"ages", U"they're", U"they", U"ils", U"elles", U"sie", U"eles"};
    const Text about = trimmed(clauses[1].text);
    const auto said = words(about);
    const bool figure = std::any_of(about.lower.begin(), about.lower.end(), [](char32_t c) { return digit_value(c) >= 0; });
    const auto count = count_span(about);
    if (figure && !said.empty() && word_count(about) <= 8 && (!count || count->slide_word == npos) &&
        (statement_about_them(about) || one_of(theirs, trimmed(said.front(), U" ,").lower))) {
      reading.audience = trimmed(clauses[0].text, U" ,.").utf8();
      return reading;
    }
  }
  // "the cubs, ages 6-7. fuel, gravity": a first sentence that names the listeners alone, the rest read
  // as said. Unasked, only people with their age or grade after them ("the cubs, ages 6-7") are read so.
  if (clauses.size() > 1) {
    Text answer = Text::of(text);
    std::optional<std::string> asked;
    if (auto within = answering_audience ? language_within(answer) : std::nullopt; within && !within->code.empty()) {
      asked = within->code;
      answer = within->rest;
    }
    std::optional<reading::AudienceFound> first;
    if (const auto sentences = split_sentences(answer); answering_audience && sentences.size() >= 2) {
      const std::size_t at = answer.lower.find(sentences[1].lower);
      if (auto who = reading::listeners_answer(sentences.front()); who && at != npos) {
        first = reading::AudienceFound{*who, answer.slice(at, answer.size())};
      } else if (at != npos && answers_alone(sentences.front())) {
        // "Lenders. 9 slides. Cover …": asked who watches, a few bare words said first name them, known word or not.
        first = reading::AudienceFound{trimmed(sentences.front(), U" .!。！").utf8(), answer.slice(at, answer.size())};
      }
    }
    if (!first) first = reading::listeners_sentence_first(answer, true);
    if (first) {
      Reading more = read_message(first->rest.utf8());
      if (asked) more.language = asked;
      if (!more.audience) more.audience = first->who;
      if (reading.renamed && !more.renamed) more.renamed = reading.renamed;
      return more;
    }
  }
  std::vector<Text> texts;
  for (const auto& clause : clauses) texts.push_back(clause.text);
  bool edited = false;  // a clause before asked for a language, a count or a translation
  ItemRun run;
  // "cambia el orden: arriba X, luego Y": the points named where they are to stand, after the order was named.
  bool order_named = false;
  std::vector<Text> unlabelled = texts;
  for (std::size_t k = 0; k < clauses.size(); ++k) {
    if (clauses[k].listed) continue;
    if (only_names_reordering(texts[k])) order_named = true;
    // "change the order: first X": the order named before a colon, the first point after it.
    if (const std::size_t colon = texts[k].typed.find_first_of(U":："); colon != npos && only_names_reordering(texts[k].slice(0, colon))) {
      order_named = true;
      unlabelled[k] = trimmed(texts[k].slice(colon + 1, texts[k].size()));
    }
  }
  for (std::size_t k = 0; k < clauses.size(); ++k) {
    const auto& clause = clauses[k];
    std::size_t used = 1;
    if (const auto ordered = order_named && !clause.listed ? ordered_run(unlabelled, k, &used) : std::vector<Text>{}; !ordered.empty()) {
      for (std::size_t i = 0; i < ordered.size(); ++i) {
        Placement place;
        place.point = place.as_said = ordered[i].utf8();
        place.where = Placement::Where::nth;
        place.nth = static_cast<int>(i) + 1;
        place.moves_only = true;
        reading.placed.push_back(std::move(place));
      }
      k += used - 1;
      continue;
    }
    if (language_named_as_item(texts, k, clause.listed)) {
      reading.rest.push_back(clause.listed ? listed(clause.text).utf8() : clause.text.utf8());
      continue;
    }
    // "X is too hard, drop the final one": the judgement beside an edit of the points is its reason.
    if (!clause.listed && judges_too_much(clause.text) &&
        std::any_of(clauses.begin(), clauses.end(), [&](const Clause& other) { return &other != &clause && !other.listed && edits_a_point(other.text.utf8()); })) {
      continue;
    }
    // "drop X, the club does it. and 6 slides": a reason closed by a stop that a lower-case sentence follows; what
    // comes after the stop is read on its own.
    if (edited && !clause.listed) {
      for (std::size_t at = clause.text.typed.find(U'.'); at != npos && at + 1 < clause.text.size(); at = clause.text.typed.find(U'.', at + 1)) {
        if (!is_space(clause.text.typed[at + 1])) continue;
        const Text after = trimmed(clause.text.slice(at + 1, clause.text.size()));
        if (!after.empty() && reason_beside_edit(trimmed(clause.text.slice(0, at)))) {
          clauses[k].text = texts[k] = after;
          clauses[k].opens_sentence = true;
        }
        break;
      }
    }
    // "make it 8, people won't read 12 slides": the count a reason names is the one given up, no new one.
    const auto counted = edited && !clause.listed ? count_span(clause.text) : std::nullopt;
    if (edited && !clause.listed &&
        (reason_beside_edit(clause.text) || (counted && reason_beside_edit(cut_out(clause.text, counted->from, counted->to))))) {
      continue;
    }
    // "wait, half my guests are from Lyon, can you make it in French?": a statement said before a later clause of the
    // same message asks for the deck's language is the reason for it.
    // Whom it names is read as it is ("it's for the newcomers in my class, and make it in Spanish").
    if (!reading.opening && !clause.listed && reason_beside_edit(clause.text) &&
        (reading.language || std::any_of(clauses.begin() + static_cast<std::ptrdiff_t>(k) + 1, clauses.end(), [](const Clause& later) {
          const auto language = later.listed ? std::nullopt : language_asked(later.text);
          return language && !language->empty();
        }))) {
      const auto who = audience_of(clause.text, false, false);
      if (!who || who->who.empty()) continue;
    }
    // "…换一下，让过冬排第二": what the edit is for, though a comma of the list parts it off.
    if (edited && clause.listed && tells_purpose(clause.text)) continue;
    // "대상을 바꿀게. X로 해 줘", "Change the audience. It's for X now.": the change named, who they become said next.
    if (!clause.listed && k + 1 < clauses.size() && announces_audience_change(clause.text)) {
      if (auto who = new_listeners_in(clauses[k + 1].text)) {
        reading.audience = who->utf8();
        ++k;
        continue;
      }
    }
    // "…、高山茶。對象是外國遊客": listeners labelled after a list are none of its items.
    if (!reading.audience) {
      // "對象是外國遊客,用英文做": the deck's language may be asked for beside them.
      const auto within = language_within(clause.text);
      const bool asks_language = within && !within->code.empty();
      if (auto who = labelled_listeners(asks_language ? within->rest : clause.text)) {
        reading.audience = who->utf8();
        if (asks_language) reading.language = within->code;
        continue;
      }
    }
    // "เพิ่ม X กับ Y": where spaces part the items, the word joining two of them stands alone between them.
    static const List lone_joins = {U"กับ", U"และ", U"รวมถึง", U"với", U"và", U"dan", U"serta", U"and", U"und", U"et", U"y", U"e"};
    if (k > 0 && k + 1 < clauses.size() && !clause.listed && one_of(lone_joins, trimmed(clause.text, U" ,.、").lower)) continue;
    // "förresten, …", "by the way, …": a word opening the message that turns to what follows is no point.
    if (k == 0 && k + 1 < clauses.size() && !clause.listed &&
        (one_of(afterthought_words(), trimmed(clause.text, U" ,.!?…、。！？").lower) ||
         (!reading.opening && one_of(interjections(), trimmed(clause.text, U" ,.!?…、。！？").lower)))) {
      continue;
    }
    const Reading before = reading;
    const Text* next = k + 1 < clauses.size() && !clauses[k + 1].listed ? &clauses[k + 1].text : nullptr;
    auto rest = run.item_or(clause.text, next, reading, clause.listed, [&] {
      return read_clause(clause.text, answering_audience && clauses.size() == 1, reading, false, clause.listed);
    }, clause.opens_sentence);
    // "…預算。然後改成日文版", "X. Also change it to English": what a change turns into is a language alone, so it asks
    // for the deck's language; what stood before it is said as it was, the joiner aside.
    if (reading.replaced.size() == before.replaced.size() + 1) {
      const auto [out, in] = reading.replaced.back();
      if (auto language = language_asked(Text::of(in)); language && !language->empty()) {
        reading.replaced.pop_back();
        reading.language = *language;
        const Text kept = without_trailing(trimmed(Text::of(out)), {&point_joiners(), &afterthought_words(), &edit_joiners()});
        if (!kept.empty() && !rest) rest = kept;
      }
    }
    // "połącz drugi i trzeci w jeden: X", "merge them into one: X": the name after a colon is what they become.
    if (!rest && next && reading.merged.size() == before.merged.size() + 1 && !reading.merged.back().named &&
        word_count(*next) <= 8 && !edits_a_point(next->utf8()) && !count_span(*next)) {
      const std::size_t at = message.lower.find(clause.text.lower);
      std::size_t end = at == npos ? npos : at + clause.text.size();
      while (end != npos && end < message.size() && is_space(message.typed[end])) ++end;
      const bool colon = end != npos && end < message.size() && (message.typed[end] == U':' || message.typed[end] == U'：');
      // "…, like 'rest and recovery'": or a word that gives the name as an example.
      const Text called = trimmed(without_leading(*next, {&naming_examples()}));
      if (colon || (called.size() < next->size() && !called.empty())) {
        auto& merge = reading.merged.back();
        merge.into = trimmed(colon ? *next : called, U" .!?").utf8();
        merge.named = true;
        ++k;
        continue;
      }
    }
    // "पूरी प्रेजेंटेशन" left of "make the whole deck in English": the deck named alone is no content.
    if (rest && !clause.listed && (reading.language != before.language || reading.slide_count != before.slide_count) &&
        (asks_for_deck_only(without_leading(*rest, {&consequence_words(), &conjunctions()})) || names_whole_deck(*rest))) {
      edited = true;
      continue;
    }
    if (rest) {
      if (k + 1 == clauses.size() && !clause.listed) *rest = without_asking_after_item(*rest);
      reading.rest.push_back(clause.listed ? listed(*rest).utf8() : rest->utf8());
    } else if (reading.language != before.language || reading.slide_count != before.slide_count ||
               reading.count_step != before.count_step || reading.count_change != before.count_change ||
               reading.count_factor != before.count_factor || reading.asks_translation != before.asks_translation ||
               reading.dropped.size() != before.dropped.size() || reading.replaced.size() != before.replaced.size() ||
               reading.merged.size() != before.merged.size() || reading.placed.size() != before.placed.size() ||
               reading.split.size() != before.split.size()) {
      // "drop X, the club teaches that", "swap X and Y so Y leads": what is said beside an edit of the points is its reason.
      edited = true;
    }
  }
  // "add one more point at the end" with nothing after it to name the point: no place to fill.
  std::erase_if(reading.placed, [](const Placement& p) { return p.point.empty() && p.as_said.empty() && p.where != Placement::Where::instead; });
  // A label or a quoted title that names the deck later ("Title: …") names its subject now.
  if (reading.subject && !reading.renamed) reading.renamed = *std::exchange(reading.subject, std::nullopt);
  return reading;
}

namespace {

// Whether a clause names a kind of presentation and its subject ("I need a deck about X", "X hakkında
// bir sunum hazırlar mısın").
bool asks_with_subject(const Text& clause) {
  bool vehicle_only = false;
  if (after_vehicle(clause, &vehicle_only) != npos && !vehicle_only) return true;
  const Text asked = without_request_leads(clause);
  return vehicle_in(asked).from != npos && (subject_by_marker(asked) || subject_before_vehicle(asked));
}

bool short_aside(const Text& unit) { return word_count(unit) <= 3 && unit.size() <= 24; }

// "make me a quick deck", "soll … einen Vortrag halten": the kind ends the asking, with at most the verb
// that holds or makes it after, and nothing before it names a subject.
bool asks_for_kind_only(const Text& clause) {
  const VehicleAt kind = vehicle_in(clause);
  if (kind.from == npos || asks_with_subject(clause)) return false;
  const Text tail = trimmed(clause.slice(kind.to, clause.size()), U" ,");
  if (word_count(tail) > 1 || holds_subject_marker(tail)) return false;
  return names_no_subject(clause) || !subject_before_vehicle(clause);
}

// One short phrase with no list in it and no asking of its own.
bool names_one_phrase(const Text& text) {
  const Text said = trimmed(text, U" .!?");
  if (said.empty() || word_count(said) > 10 || said.typed.find_first_of(U",;、，；\n") != npos) return false;
  if (u_isdigit(static_cast<UChar32>(said.typed.front())) || said.typed.front() == U'-' || said.typed.front() == U'•') return false;
  return vehicle_in(said).from == npos && !opens_list(said) && !leads_into_items(said) && !count_span(said);
}

// "We run a small bike shop": the whole clause tells what who asks runs, has or works as.
bool told_of_asker_only(const Text& clause) {
  const auto after = after_asker_told(clause);
  return after && after->empty();
}

// Whether a line, past a greeting, only tells of who asks ("Hi! We run a bike shop.", "ร้านเราขายผ้าไหม").
bool only_tells_of_asker(const Text& line) {
  const auto sentences = split_sentences(line);
  std::size_t greeted = 0;
  while (greeted < sentences.size() && nothing_but(trimmed(sentences[greeted], U" .!?。！？"), {&filler_words()})) ++greeted;
  return greeted < sentences.size() && std::all_of(sentences.begin() + static_cast<std::ptrdiff_t>(greeted), sentences.end(),
                                                   [](const Text& s) { return tells_of_asker_before_asking(s, true); });
}

std::size_t asking_clause(const std::vector<Text>& clauses);
bool asks_of_the_planner(const Text& sentence);

// Whether a clause of the sentence asks for a kind and names its subject ("They invited me, so I need a deck on X"),
// or labels the subject beside the kind ("I need a deck for the jury, topic: X").
bool clause_asks_with_subject(const Text& sentence) {
  const auto clauses = split_clauses(sentence);
  const std::size_t asking = asking_clause(clauses);
  if (asking < clauses.size() && asks_with_subject(clauses[asking])) return true;
  // "put together a short deck, maybe 8 slides, on X": the count said aside between the kind and its marker.
  for (std::size_t k = 0; k + 2 < clauses.size(); ++k) {
    if (vehicle_in(clauses[k]).from == npos || !only_a_count(clauses[k + 1])) continue;
    std::size_t next = k + 1;
    while (next < clauses.size() && only_a_count(clauses[next])) ++next;
    if (next < clauses.size() && asks_with_subject(Text::of(clauses[k].typed + U" " + clauses[next].typed))) return true;
  }
  return std::any_of(clauses.begin(), clauses.end(), [](const Text& clause) {
    const auto label = labelled_field(clause);
    return label && label->field == Field::subject && !label->value.empty();
  });
}

// "I run a gym and want a member safety deck", "je suis libraire et je dois présenter le rayon jeunesse": a clause
// that tells of who asks, then one that asks for the deck or presents, naming the subject. A sentence after
// it that gives a count and opens the list asks for nothing new.
bool asks_after_telling(const Text& sentence) {
  for (const auto& clause : split_clauses(sentence)) {
    auto after = asked_after_asker(clause);
    if (!after) after = asked_after_context(clause);
    if (!after || after->empty()) continue;
    if (asks_with_subject(*after) || subject_before_kind(*after)) return true;
    // "a member safety deck for our trainers": words of the subject's own before the kind.
    if (const VehicleAt kind = vehicle_in(*after); kind.from != npos && kind.from > 0) {
      const Text before = trimmed(after->slice(0, kind.from));
      if (!holds_subject_marker(before) && without_request_leads(before).size() == before.size() &&
          !nothing_but(before, {&articles(), &possessives(), &filler_words(), &tone_words(), &time_words(), &number_word_list()})) {
        return true;
      }
    }
    if (auto told = presented_subject(*after, true); told && !nothing_but(*told, {&deck_pronouns(), &filler_words()})) return true;
  }
  return false;
}

// "Eight slides, covering:", "Je voudrais 8 diapos :": a kind, its count and a colon that opens the list,
// with no subject of its own before the colon.
bool opens_list_only(const Text& sentence, const Text& line) {
  std::size_t colon = sentence.typed.find_first_of(U":：");
  if (colon == npos) {
    // The colon that closes the sentence, where the list follows below it.
    std::size_t end = line.typed.find(sentence.typed);
    if (end == npos) return false;
    end += sentence.size();
    while (end < line.size() && is_space(line.typed[end])) ++end;
    if (end == line.size() || (line.typed[end] != U':' && line.typed[end] != U'：')) return false;
    colon = sentence.size();
  }
  const Text head = trimmed(sentence.slice(0, colon));
  const VehicleAt kind = vehicle_in(head);
  if (kind.from == npos) return false;
  const Text after = trimmed(head.slice(kind.to, head.size()), U" ,");
  return after.empty() || nothing_but(after, {&subject_markers(), &polite_words(), &filler_words(), &point_verbs()});
}

// A sentence that closes on a verb of covering ("six slides, including"), the list on the lines below.
bool leads_into_list_below(const Text& sentence) {
  const Text said = trimmed(sentence, U" ,.");
  const VehicleAt kind = vehicle_in(said);
  if (kind.from == npos) return false;
  const Text after = trimmed(said.slice(kind.to, said.size()), U" ,");
  const auto all = words(after);
  return !all.empty() && one_of(point_verbs(), trimmed(all.back()).lower) &&
         nothing_but(after, {&polite_words(), &filler_words(), &point_verbs()});
}

// "teaching a pottery", "hosting our yearly": a verb of holding a talk or class and the article after it, said
// before the kind; what is left names its subject.
Text without_holding_verb(const Text& subject) {
  static const List holding = {U"teaching", U"running", U"hosting", U"leading", U"giving", U"holding", U"doing",
                               U"organizing", U"organising", U"delivering", U"facilitating"};
  static const List determiners = {U"a", U"an", U"the", U"my", U"our", U"this", U"that"};
  const auto all = words(subject);
  if (all.size() < 3 || !one_of(holding, trimmed(all[0]).lower) || !one_of(determiners, trimmed(all[1]).lower)) return subject;
  const std::size_t at = subject.lower.find(all[2].lower, all[0].size() + all[1].size());
  return at == npos ? subject : trimmed(subject.slice(at, subject.size()));
}

// Whether a line names a kind of presentation, as the line that asks does.
bool asks_in(const Text& line) { return vehicle_in(line).from != npos; }

// The sentence that asks for the deck: the first that names a kind of presentation or slides, when
// only short exclamations and questions ("Hi!", "Thanks!", "Olá, tudo bem?", "はじめまして。") stand before it;
// else the first. A short sentence ended by a stop in a script with spaces may be the subject
// ("Yearly review. We should talk about …").
// `titled`: a quoted title named the subject, so the sentence that asks need only name the kind.
std::size_t first_asking_sentence(const std::vector<Text>& sentences, const Text& line, bool titled);

// "月末までに説明会の資料を作らないといけません。Xのスライドをお願いできますか？": a sentence that tells what
// who asks must make, then one that asks for a deck on its own subject; the second asks.
bool tells_a_duty(const Text& sentence) {
  static const List duties = longest_first({U"have to", U"has to", U"need to", U"must", U"je dois", U"il faut", U"tengo que",
                                            U"debo", U"tenho que", U"preciso", U"muss", U"müssen", U"harus", U"phải", U"ต้อง",
                                            U"करना है", U"करनी है", U"देनी है", U"देना है", U"해야", U"しなければ", U"しないと",
                                            U"なければなりません", U"なきゃ", U"要", U"必须", U"得"});
  return std::any_of(duties.begin(), duties.end(), [&](const auto& d) {
    return spaceless(d.front()) ? sentence.lower.find(d) != npos : find_phrase(sentence, d) != npos;
  });
}

bool asks_of_the_planner(const Text& sentence) {
  static const List asking = {U"ください", U"もらえ", U"いただけ", U"くれ", U"请", U"請", U"帮我", U"幫我", U"麻烦", U"주세요",
                              U"줘", U"주실", U"줄래", U"부탁", U"please", U"por favor", U"bitte", U"s'il", U"tolong", U"giúp", U"ช่วย",
                              U"दीजिए", U"बनाइए", U"can you", U"could you", U"would you", U"kannst du", U"könntest du",
                              U"können sie", U"könnten sie", U"pouvez-vous", U"peux-tu", U"pourriez-vous", U"puedes",
                              U"podrías", U"puede", U"podes", U"pode", U"poderia", U"bisa", U"bisakah", U"có thể"};
  const Text t = trimmed(sentence);
  if (!t.empty() && std::u32string_view(U"?？").find(t.typed.back()) != std::u32string_view::npos) return true;
  return std::any_of(asking.begin(), asking.end(), [&](const auto& w) {
    return spaceless(w.front()) || hangul(w.front()) ? t.lower.find(w) != npos : find_phrase(t, w) != npos;
  });
}

// "발표가 있어서요", "来週使うので": a sentence closed by an ending of cause gives the reason for the deck.
bool tells_a_reason(const Text& sentence) {
  static const List endings = {U"어서요", U"아서요", U"해서요", U"어서", U"아서", U"해서", U"니까요", U"거든요", U"ので", U"から"};
  const Text t = trimmed(sentence, U" .!?~。！？～");
  return std::any_of(endings.begin(), endings.end(), [&](const auto& e) { return t.size() > e.size() + 1 && t.lower.ends_with(e); });
}

std::size_t asking_sentence(const std::vector<Text>& sentences, const Text& line, bool titled) {
  std::size_t first = first_asking_sentence(sentences, line, titled);
  if (first < sentences.size() && tells_a_reason(sentences[first]) && !asks_of_the_planner(sentences[first])) {
    for (std::size_t later = first + 1; later < sentences.size(); ++later) {
      if (asks_of_the_planner(sentences[later]) && asks_with_subject(sentences[later])) {
        first = later;
        break;
      }
    }
  }
  if (first >= sentences.size() || !tells_a_duty(sentences[first]) || asks_of_the_planner(sentences[first])) return first;
  for (std::size_t later = first + 1; later < sentences.size(); ++later) {
    if (asks_of_the_planner(sentences[later]) && asks_with_subject(sentences[later])) return later;
  }
  return first;
}

std::size_t first_asking_sentence(const std::vector<Text>& sentences, const Text& line, bool titled) {
  if (sentences.empty()) return 0;
  // "Hi! We run a bike shop in Kiel.": a message that only tells of who asks names no subject yet.
  std::size_t greeted = 0;
  while (greeted < sentences.size() &&
         (nothing_but(trimmed(sentences[greeted], U" .!?。！？"), {&filler_words()}) || greets_only(sentences[greeted]))) {
    ++greeted;
  }
  if (greeted < sentences.size() && std::all_of(sentences.begin() + static_cast<std::ptrdiff_t>(greeted), sentences.end(),
                                                 [](const Text& s) { return tells_of_asker_before_asking(s, false); })) {
    return sentences.size();
  }
  // "I teach 6th grade science. Could you make slides about the human heart?": sentences of context, as
  // many as are told, before the one that asks for the deck and names its subject.
  // "My boss asked me to run onboarding, so I need a deck on X. About 9 slides would be great.": a clause of the
  // first sentence asks and names the subject; what follows only adds to it.
  if (!asks_with_subject(sentences.front()) && !clause_asks_with_subject(sentences.front())) {
    // "Hoi! Ik zit bij … en zoek een presentatie over X. Zes dia's: …": past a greeting, the sentence
    // that tells of who asks and names the subject asks; the one after it only opens the list.
    const bool told_first = greeted < sentences.size() && asks_after_telling(sentences[greeted]);
    // A kind named in passing ("We run a workshop every month.") is context as well.
    for (std::size_t i = 1; i < sentences.size(); ++i) {
      if (vehicle_in(sentences[i]).from == npos) continue;
      if (told_first && i > greeted && (opens_list_only(sentences[i], line) || leads_into_list_below(sentences[i]))) return greeted;
      if ((titled && !asks_in(sentences.front())) || asks_with_subject(sentences[i]) || clause_asks_with_subject(sentences[i])) return i;
    }
  }
  // "I'm a teacher. I want to explain fractions to my 4th graders. Can you make slides?": after words
  // about oneself, the sentence whose verb of presenting names the subject.
  // Past a greeting ("Morning! I manage a bakery. We're launching X and I must show it to staff."), and a sentence
  // of what who asks is doing that presents it by a pronoun as well.
  const std::size_t own = greeted < sentences.size() ? greeted : 0;
  const auto opening = words(sentences[own]);
  const bool about_oneself = !opening.empty() && one_of(asking_pronouns(), opening.front().lower);
  if (about_oneself && !asks_with_subject(sentences[own]) && !clause_asks_with_subject(sentences[own]) && !presented_subject(sentences[own])) {
    for (std::size_t i = own + 1; i < sentences.size() && i <= own + 2; ++i) {
      if (presented_subject(sentences[i]) || object_of_doing_before_asking(sentences[i])) return i;
    }
  }
  // "Je tiens une petite librairie. Pouvez-vous …", "Я медсестра. Підготуй …": sentences that tell of who
  // asks stand before the one that asks.
  // Past a greeting ("初めまして。町内会の役員をしている者です。…"), as many.
  std::size_t told = greeted < sentences.size() ? greeted : 0;
  while (told + 1 < sentences.size() && told < greeted + 2 && tells_of_asker_before_asking(sentences[told], true)) ++told;
  if (told > greeted) {
    // "I'm a teacher. My class loves dinosaurs. Can you make slides about fossils?": the one that asks for
    // the kind and names its subject.
    for (std::size_t i = told; i < sentences.size() && i <= told + 1; ++i) {
      if (asks_with_subject(sentences[i])) return i;
    }
    return told;
  }
  std::size_t searched = 0;
  for (std::size_t i = 0; i < sentences.size(); ++i) {
    if (vehicle_in(sentences[i]).from != npos || kind_stand_in(sentences[i]).from != npos) return i;
    const std::size_t at = line.typed.find(sentences[i].typed, searched);
    if (at == npos || !short_aside(sentences[i])) return 0;
    std::size_t end = at + sentences[i].size();
    searched = end;
    while (end < line.size() && is_space(line.typed[end])) ++end;
    const bool exclaimed = end < line.size() && std::u32string_view(U"!！?？").find(line.typed[end]) != std::u32string_view::npos;
    // "Hello there." opens with a word of greeting or asking and asks for nothing itself.
    const auto first = words(sentences[i]);
    const bool greets = !first.empty() && one_of(filler_words(), trimmed(first.front()).lower) && i + 1 < sentences.size() &&
                        (asks_with_subject(sentences[i + 1]) || presented_subject(sentences[i + 1]));
    // "Genial. Quiero una sobre X": taking up the answer before the asking.
    if (!exclaimed && !greets && !only_agrees(sentences[i]) && !spaceless(sentences[i].typed.back())) return 0;
  }
  return 0;
}

// The clause that asks: the first that names a kind of presentation and its subject, when only short
// clauses ("Hey there", "Bonsoir", "пожалуйста") stand before it; else the one after a greeting of two
// words; else the first.
std::size_t asking_clause(const std::vector<Text>& clauses) {
  // "Xin chào, mình là …, cần làm …": a greeting opens the clauses that tell of who asks before the one that asks.
  if (clauses.size() > 2 && (greets_only(clauses[0]) || nothing_but(trimmed(clauses[0], U" ,!"), {&filler_words()}))) {
    const std::vector<Text> after(clauses.begin() + 1, clauses.end());
    if (const std::size_t k = asking_clause(after); k > 0 && k < after.size()) return k + 1;
  }
  // "睡眠の質について、カフェイン、運動…を取り上げたプレゼンを作って": a first clause closed by a
  // postposition of the subject names it; the kind comes after the points.
  if (clauses.size() > 1 && vehicle_in(clauses[0]).from == npos && subject_by_marker(clauses[0])) return 0;
  // "원장님께 올릴 보고서인데요, X 만들어 주세요": a first clause whose predicate is the kind itself, joined on by the copula,
  // says what the deck is for; the clause after it that asks names the subject.
  if (clauses.size() > 1) {
    static const List joined_copulas = {U"인데요", U"인데", U"이고요", U"ですが", U"なんですが", U"なのですが"};
    const Text first = trimmed(clauses[0], U" ,，、");
    for (const auto& copula : joined_copulas) {
      if (first.size() <= copula.size() || !first.lower.ends_with(copula)) continue;
      const Text kind = trimmed(first.slice(0, first.size() - copula.size()));
      const VehicleAt at = vehicle_in(kind);
      if (at.from == npos || at.to != kind.size()) break;
      for (std::size_t i = 1; i < clauses.size(); ++i) {
        if (asks_of_the_planner(clauses[i])) return i;
      }
      break;
    }
  }
  for (std::size_t i = 0; i < clauses.size(); ++i) {
    if (asks_with_subject(clauses[i])) return i;
    if (!short_aside(clauses[i]) && !names_no_subject(clauses[i])) break;
  }
  // "The club asked me for a talk at its dinner, so I need a deck about X": clauses of context, and the one
  // that follows from them asks for the kind and names its subject.
  // The event asked of them may be a kind itself ("asked me to lead the training, so I need a deck on X").
  for (std::size_t i = 1; i < clauses.size() && !asks_with_subject(clauses[i - 1]); ++i) {
    if (without_leading(clauses[i], {&consequence_words()}).size() < clauses[i].size() && asks_with_subject(clauses[i])) return i;
  }
  // "We run a bike shop and I'd like a deck on X": clauses that tell of who asks stand before the one that asks.
  std::size_t told = 0;
  // Korean and Japanese tell it with the pronoun left out ("꽃집을 하고 있는데요, …").
  while (told + 1 < clauses.size() && (tells_of_asker_before_asking(clauses[told], true) || told_of_asker_only(clauses[told]))) ++told;
  for (std::size_t i = told; told > 0 && i < clauses.size(); ++i) {
    if (asks_with_subject(clauses[i])) return i;
  }
  // "Our family reunion is in August and I want a slideshow about X", "我是小学老师，要讲春节习俗": a
  // clause of context says what is, and a later one asks or tells what is presented.
  if (auto later = after_context_clause(clauses)) return *later;
  // "Hi team, quick update on the migration": a greeting of two words opens the message.
  if (clauses.size() > 1 && word_count(clauses[0]) <= 2) {
    const auto first = words(clauses[0]);
    if (one_of(filler_words(), trimmed(first.front()).lower) && !one_of(number_word_list(), trimmed(first.front()).lower)) return 1;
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
  // Dutch "en" joins as "and" does; elsewhere it leads to where or in what, which ends a subject as well.
  static const List joiners = [] {
    List out = conjunctions();
    out.push_back(U"en");
    return out;
  }();
  for (const auto& word : joiners) {
    for (std::size_t at = find_phrase(text, word); at != npos; at = find_phrase(text, word, at + 1)) {
      if (at == 0) continue;
      if (vehicle_in(text.slice(at + word.size(), text.size())).from != npos) return trimmed(text.slice(0, at));
    }
  }
  return text;
}

// Whether `rest`, said after a conjunction, opens a clause of its own: a pronoun that is its subject, or a
// determiner and its noun with a finite verb close after them ("she asked …", "mi jefe dijo …", "die
// Lehrerin hat …"). A noun phrase joined to the subject ("volcanoes and their eruptions") has no verb.
bool opens_own_clause(const Text& rest) {
  static const List pronouns = {
      U"i", U"i'm", U"he", U"she", U"we", U"we're", U"they", U"they're", U"he's", U"she's", U"yo", U"él", U"ella", U"nosotros",
      U"ellos", U"ellas", U"je", U"j'ai", U"elle", U"nous", U"ils", U"elles", U"ich", U"er", U"wir", U"eu", U"ele", U"ela",
      U"nós", U"eles", U"elas", U"io", U"lui", U"lei", U"noi", U"ik", U"hij", U"wij", U"saya", U"aku", U"kami", U"mereka",
      U"tôi", U"chúng tôi", U"họ", U"मैं", U"हम", U"वह", U"वे", U"я", U"он", U"она", U"мы", U"они", U"ja", U"ona", U"oni",
      U"jag", U"hon", U"jeg", U"hun"};
  // Determiners that open the subject of a new clause.
  static const List determiners = [] {
    List out = possessives();
    for (std::u32string_view w : {U"the", U"her", U"his", U"their", U"el", U"la", U"los", U"las", U"su", U"sus", U"le", U"les",
                                  U"son", U"sa", U"ses", U"leur", U"der", U"die", U"das", U"ihr", U"ihre", U"sein", U"seine",
                                  U"o", U"a", U"os", U"as", U"seu", U"sua", U"il", U"lo", U"gli", U"suo", U"de", U"het",
                                  U"haar", U"zijn"}) {
      out.emplace_back(w);
    }
    return out;
  }();
  // What someone asked, said or wants, told in a finite verb; after a noun with no determiner (languages
  // without articles: "dan guru saya minta …") only these mark a clause.
  static const List telling = {
      U"asked", U"said", U"told", U"wants", U"wanted", U"suggested", U"invited", U"pidió", U"dijo", U"quiere", U"quería",
      U"sugirió", U"invitó", U"m'a", U"nous a", U"veut", U"voulait", U"demande", U"bat", U"fragte", U"meinte", U"sagte",
      U"möchte", U"pediu", U"disse", U"quer", U"queria", U"chiesto", U"vuole", U"vroeg", U"zei", U"vraagt", U"minta",
      U"meminta", U"bilang", U"menyuruh", U"nhờ", U"bảo", U"yêu cầu", U"попросил", U"попросила", U"попросили", U"сказал",
      U"сказала", U"poprosił", U"poprosiła", U"powiedział", U"powiedziała"};
  // Auxiliaries and the object pronoun a verb takes first ("mi jefe me pidió"), after a determiner and its noun.
  static const List auxiliaries = {U"has", U"had", U"will", U"would", U"needs", U"me", U"nos", U"ha", U"hat", U"ist", U"wird",
                                   U"soll", U"heeft", U"wil", U"mich", U"uns", U"mir"};
  const auto all = words(rest);
  if (all.size() < 2) return false;
  const std::u32string first = trimmed(all[0]).lower;
  if (one_of(pronouns, first)) return true;
  const bool determined = one_of(determiners, first);
  const std::size_t from = determined ? 1 : 0;
  for (std::size_t w = from + 1; w < all.size() && w <= from + 2; ++w) {
    const std::u32string word = trimmed(all[w]).lower;
    // "asked", "volunteered": a past form of English after the noun.
    const bool after_noun = determined && w == from + 2;
    const bool past = after_noun && word.size() > 4 && word.ends_with(U"ed");
    if (one_of(telling, word) || past || (after_noun && one_of(auxiliaries, word))) return true;
    if (word.find_first_of(U",;:") != npos) break;
  }
  return false;
}

// The subject up to a conjunction that opens a clause of its own ("a unit on volcanoes | and her teacher asked
// parents …", "la energía solar | y mi jefe dijo …").
Text before_new_clause(const Text& text) {
  static const List joiners = [] {
    List out = conjunctions();
    out.insert(out.end(), contrasts().begin(), contrasts().end());
    out.insert(out.end(), consequence_words().begin(), consequence_words().end());
    return longest_first(std::move(out));
  }();
  std::size_t cut = text.size();
  for (const auto& word : joiners) {
    if (spaceless(word.front()) || word.size() < 1) continue;
    for (std::size_t at = find_phrase(text, word); at != npos && at < cut; at = find_phrase(text, word, at + 1)) {
      if (at == 0) continue;
      if (opens_own_clause(trimmed(text.slice(at + word.size(), text.size())))) cut = at;
    }
  }
  if (cut == text.size()) return text;
  const Text before = trimmed(text.slice(0, cut), U" ,;");
  return before.empty() ? text : before;
}

// "tire maintenance | for new drivers", "el reciclaje | para los nuevos vecinos", "Mülltrennung | für neue Kollegen":
// those new to something, or young, named by a plural after "for" at the end of the subject, are who it is
// made for, whatever the noun. The two parts; nullopt when the subject does not end so.
std::optional<std::pair<Text, Text>> newcomers_after(const Text& subject) {
  static const List fors = {U"for", U"para", U"pour", U"für", U"per", U"voor", U"untuk", U"cho", U"dla", U"для"};
  static const List articles_of = {U"the", U"our", U"my", U"los", U"las", U"les", U"nos", U"mes", U"die", U"unsere", U"os",
                                   U"as", U"i", U"gli", U"le", U"de", U"onze", U"para", U"các", U"những", U"para los",
                                   U"para as", U"para os"};
  // Languages that put the adjective after the noun: "untuk karyawan baru", "cho nhân viên mới".
  static const List after_noun = {U"baru", U"muda", U"mới", U"trẻ"};
  const auto all = words(subject);
  if (all.size() < 4) return std::nullopt;
  for (std::size_t f = 1; f + 2 < all.size() + 1 && f < all.size(); ++f) {
    if (!one_of(fors, trimmed(all[f]).lower)) continue;
    std::size_t w = f + 1;
    if (w < all.size() && one_of(articles_of, trimmed(all[w]).lower)) ++w;
    const std::size_t left = all.size() - w;  // words after the article
    bool newcomers = false;
    if (w < all.size() && one_of(newcomer_words(), trimmed(all[w]).lower) && left >= 2 && left <= 3) newcomers = true;
    if (left >= 2 && left <= 3 && one_of(after_noun, trimmed(all.back()).lower)) newcomers = true;
    if (!newcomers) continue;
    // Not a thing new to the reader ("tips for new features", "trucos para nuevos productos"): the last word names
    // people ("drivers", "Kollegen", "ciclistas"), or is an English plural of one who does ("riders", "trainees").
    if (!agent_plural(all.back()) && !names_people(all.back()) && !one_of(after_noun, trimmed(all.back()).lower)) continue;
    std::size_t from = 0;
    for (std::size_t k = 0; k < f; ++k) from = subject.lower.find(all[k].lower, from) + all[k].size();
    const std::size_t at = subject.lower.find(all[f].lower, from);
    if (at == npos) return std::nullopt;
    const Text before = trimmed(subject.slice(0, at), U" ,");
    const Text who = trimmed(subject.slice(at + all[f].size(), subject.size()), U" ,.:");
    if (before.empty() || who.empty()) return std::nullopt;
    return std::make_pair(before, who);
  }
  return std::nullopt;
}

std::vector<Text> with_context(std::vector<Text> clauses, const std::vector<Text>& context) {
  clauses.insert(clauses.end(), context.begin(), context.end());
  return clauses;
}

// German asks with the verb at the end ("Kannst du eine Präsentation über Wasserstoff machen?"): a
// last word in lower case that ends as an infinitive does is that verb, since German nouns are
// capitalised. It asks when it is a verb of making or a modal stands before it in `said`; else it is
// the subject's own ("Präsentation über Pilze sammeln").
Text without_final_infinitive(const Text& text, const Text& said) {
  const auto all = words(text);
  if (all.size() < 2) return text;
  const Text& last = all.back();
  const bool lower = last.typed == last.lower;
  const bool infinitive = last.lower.ends_with(U"en") || last.lower.ends_with(U"ern") || last.lower.ends_with(U"eln");
  if (!lower || !infinitive) return text;
  static const List modals = {U"möchte", U"möchten", U"will", U"wollen", U"soll", U"sollen", U"muss", U"müssen", U"darf",
                              U"werde", U"werden", U"würde", U"würden", U"mag", U"kann"};
  auto holds = [&](const List& list) { return std::any_of(list.begin(), list.end(), [&](const auto& m) { return find_phrase(said, m) != npos; }); };
  const bool asks = one_of(making_verbs(), last.lower) || holds(asking_modals()) || holds(modals);
  if (!asks) return text;
  const Text before = trimmed(text.slice(0, text.lower.rfind(last.lower)));
  // "… über Wasserstoff zu erstellen": the "zu" of the infinitive goes with it.
  if (before.size() > 3 && ends_with_phrase(before, U"zu")) return trimmed(before.slice(0, before.size() - 2));
  return before;
}

// What is left around a subject by the way it was asked for, in any language:
// "over de Afsluitdijk maken" (a verb of making put last), "…안전 교육을 하게 됐어요" (an own event with
// its verb of doing), "X avec :" (the word that opened a list), "स्कूल के बच्चों को X" (whom it is told to).
Text without_asking_around(Text subject) {
  // Verb-last languages close on the infinitive of making or giving the deck ("een presentatie over X maken",
  // "einen Vortrag über X halten", "X te maken").
  static const List making_last = {U"maken", U"opstellen", U"voorbereiden", U"schrijven", U"houden", U"geven", U"machen",
                                   U"erstellen", U"vorbereiten", U"halten", U"schreiben", U"gestalten", U"zusammenstellen",
                                   U"maak", U"mache", U"erstelle", U"hou", U"halte"};
  if (const auto all = words(subject); all.size() >= 2 && one_of(making_last, trimmed(all.back()).lower)) {
    Text before = trimmed(subject.slice(0, subject.lower.rfind(trimmed(all.back()).lower)));
    for (std::u32string_view to : {U"te", U"zu"}) {
      if (before.size() > to.size() + 1 && ends_with_phrase(before, to)) before = trimmed(before.slice(0, before.size() - to.size()));
    }
    if (!before.empty()) subject = before;
  }
  // Korean and Japanese close an event of one's own with its object and a verb of doing: "교육을 하게 됐어요",
  // "세미나를 합니다", "勉強会をします", "講習をやることになりました".
  if (const auto all = words(subject); all.size() >= 2 && hangul(all.back().lower.front())) {
    // The verb and its helpers after the object: "하게 됐어요", "할 예정이에요", "진행합니다".
    static const List doing = {U"하", U"해", U"할", U"합", U"했", U"한", U"되", U"됐", U"될", U"된", U"진행", U"예정"};
    std::size_t w = all.size();
    while (w > 1 && std::any_of(doing.begin(), doing.end(), [&](const auto& d) { return all[w - 1].lower.starts_with(d); })) --w;
    const std::u32string& object = all[w - 1].lower;
    const bool marked = object.size() > 1 && (object.ends_with(U"을") || object.ends_with(U"를"));
    if (w < all.size() && marked) {
      std::size_t at = 0;
      for (std::size_t k = 0; k < w; ++k) at = subject.lower.find(all[k].lower, at) + all[k].size();
      subject = trimmed(subject.slice(0, at - 1));
    }
  }
  for (std::u32string_view particle : {U"を"}) {
    const std::size_t at = subject.lower.rfind(particle);
    if (at == npos || at == 0) continue;
    const std::u32string_view after = std::u32string_view(subject.lower).substr(at + particle.size());
    const bool doing = after.starts_with(U"し") || after.starts_with(U"す") || after.starts_with(U"やり") || after.starts_with(U"やる") ||
                       after.starts_with(U"行い") || after.starts_with(U"行う") || after.starts_with(U"開催");
    const bool verb_only = doing && std::all_of(after.begin(), after.end(), [](char32_t c) {
      return (c >= 0x3040 && c <= 0x309F) || c == U'行' || c == U'開' || c == U'催' || c == U'。' || c == U'、';
    });
    if (verb_only) subject = trimmed(subject.slice(0, at));
  }
  // A list opener left when the list was taken off: "X avec :", "X with:", "X mit den Punkten", "X dengan".
  static const List openers = longest_first({U"with", U"avec", U"con", U"mit", U"com", U"met", U"dengan", U"với", U"including",
                                             U"incluant", U"incluyendo", U"incluindo", U"inklusive", U"einschließlich",
                                             U"termasuk", U"bao gồm", U"gồm", U"such as", U"like", U"comme", U"como", U"wie",
                                             U"zoals", U"seperti", U"như", U"and", U"et", U"und", U"dan", U"và", U"with the points",
                                             U"avec les points", U"mit den punkten", U"con los puntos", U"com os pontos"});
  for (bool changed = true; changed;) {
    changed = false;
    const Text bare = trimmed(subject, U" ,;:：");
    for (const auto& word : openers) {
      if (word.size() + 2 > bare.size() || !ends_with_phrase(bare, word)) continue;
      const Text before = trimmed(bare.slice(0, bare.size() - word.size()), U" ,;:");
      if (before.empty()) continue;
      subject = before;
      changed = true;
      break;
    }
  }
  // "स्कूल के बच्चों को X", "어르신들에게 X": whom it is told to, in the dative, before what is told.
  {
    const auto all = words(subject);
    for (std::size_t w = all.size() >= 2 ? all.size() - 1 : 0; w-- > 0;) {
      const Text& word = all[w];
      const bool hindi = w > 0 && word.lower == U"को" && (all[w - 1].lower.ends_with(U"ों") || all[w - 1].lower.ends_with(U"ओं") ||
                                                                names_people(all[w - 1]));
      const bool korean = word.lower.size() > 2 && (word.lower.ends_with(U"에게") || word.lower.ends_with(U"한테"));
      if (!hindi && !korean) continue;
      std::size_t at = 0;
      for (std::size_t k = 0; k < w; ++k) at = subject.lower.find(all[k].lower, at) + all[k].size();
      at = subject.lower.find(word.lower, at);
      if (at == npos) continue;
      const Text rest = trimmed(subject.slice(at + word.size(), subject.size()));
      if (!rest.empty()) subject = rest;
      break;
    }
  }
  return subject;
}

// A title does not open with a case form of an article ("über den Klimawandel" is titled "Klimawandel").
Text without_oblique_article(Text text) {
  static const List articles = {U"den", U"dem", U"des", U"einen", U"einem", U"einer", U"eines"};
  for (const auto& article : articles) {
    if (starts_with_phrase(text, article) && article.size() + 1 < text.size()) return trimmed(text.slice(article.size(), text.size()));
  }
  return text;
}

// What follows a heading's colon names its subject when it reads as a phrase of content: no count,
// language, tone or length ("…: in German", "…: please keep it short") and no sentence of its own ("…: we
// need them by Friday").
bool names_heading_subject(const Text& said) {
  const auto first = words(said);
  if (first.empty() || one_of(asking_pronouns(), trimmed(first.front()).lower)) return false;
  Reading probe;
  const auto left = read_clause(said, false, probe, false);
  return left && left->size() == trimmed(said).size() && !probe.language && !probe.slide_count && !probe.tone &&
         probe.count_step == 0 && !probe.audience && probe.dropped.empty() && probe.added.empty();
}

// "für Schulklassen", "for new volunteers": in a heading whose subject is said after its colon, what the
// kind is for names who watches, unless it is an occasion or school work ("for the board meeting").
std::optional<Text> listeners_in_heading(const Text& for_whom) {
  for (const auto& lead : audience_leads()) {
    if (lead.size() >= for_whom.size() || !starts_with_phrase(for_whom, lead)) continue;
    const Text who = trimmed(for_whom.slice(lead.size(), for_whom.size()));
    if (who.empty() || names_purpose(who) || word_count(who) > 6 || nothing_but(who, {&time_words(), &filler_words()})) return std::nullopt;
    return who;
  }
  return std::nullopt;
}

}  // namespace

namespace {

Request read_request_with_marks_held(std::string_view text, std::size_t point_limit);

}  // namespace

namespace {

// "the World Health Organization (WHO)": the marks trimmed off the end of a subject take the bracket it opened; it closes
// again where the request closes it right after.
std::string with_bracket_closed(const std::string& said, std::string_view text) {
  const Text subject = Text::of(said);
  for (const auto& [open, close] : {std::pair{U'(', U')'}, std::pair{U'（', U'）'}, std::pair{U'[', U']'}}) {
    const auto opened = std::count(subject.typed.begin(), subject.typed.end(), open);
    if (opened == 0 || opened <= std::count(subject.typed.begin(), subject.typed.end(), close)) continue;
    if (Text::of(text).lower.find(subject.lower + close) != npos) return said + to_utf8(std::u32string(1, close));
  }
  return said;
}

}  // namespace

namespace {

// "電車と車、どちらが速い？というテーマで…", "뭐가 나을까?라는 주제로 …": a question that a quoting word names
// is one title, as if in its marks; it runs back to the start of its sentence.
std::string with_named_question_quoted(std::string_view said) {
  static const List quoting = {U"という", U"といった", U"って", U"라는", U"이라는"};
  std::u32string text = to_u32(said);
  for (std::size_t at = 0; at < text.size(); ++at) {
    if (std::u32string_view(U"？?").find(text[at]) == std::u32string_view::npos) continue;
    std::size_t next = at + 1;
    while (next < text.size() && text[next] == U' ') ++next;
    const std::u32string_view after = std::u32string_view(text).substr(next);
    if (std::none_of(quoting.begin(), quoting.end(), [&](const auto& q) { return after.starts_with(q); })) continue;
    std::size_t from = at;
    while (from > 0 && std::u32string_view(U"。！？.!?\n「」『』\"'").find(text[from - 1]) == std::u32string_view::npos) --from;
    while (from < at && is_space(text[from])) ++from;
    if (from == at) continue;
    text.insert(next, U"」");
    text.erase(at + 1, next - at - 1);
    text.insert(from, U"「");
    return with_named_question_quoted(to_utf8(text));
  }
  return std::string(said);
}

}  // namespace

// "ทำพรีเซนเทชันเรื่อง X ให้…": Thai sets phrases apart with spaces, so one after the marker of the subject
// only opens its phrase; the marker is read as if written onto it. So does one after a verb of introducing
// or explaining written onto the kind ("สไลด์แนะนำ X"): the verb still wants what it takes.
std::string with_thai_marker_joined(std::string_view said) {
  static const List markers = {U"เรื่อง", U"เกี่ยวกับ"};
  static const List kind_verbs = {U"แนะนำ", U"อธิบาย", U"สรุป"};
  Text text = Text::of(said);
  std::u32string out = text.typed;
  const auto joined_after = [&](std::u32string_view marker, bool after_kind) {
    for (std::size_t at = out.find(marker); at != npos; at = out.find(marker, at + 1)) {
      std::size_t next = at + marker.size();
      std::size_t end = next;
      while (end < out.size() && out[end] == U' ') ++end;
      if (end == next || end >= out.size() || at == 0 || !thai(out[at - 1]) || !thai(out[end])) continue;
      if (after_kind && std::none_of(vehicle_words().begin(), vehicle_words().end(), [&](const auto& kind) {
            return !kind.empty() && thai(kind.front()) && at >= kind.size() && out.compare(at - kind.size(), kind.size(), kind) == 0;
          })) {
        continue;
      }
      out.erase(next, end - next);
    }
  };
  for (const auto& marker : markers) joined_after(marker, false);
  for (const auto& verb : kind_verbs) joined_after(verb, true);
  return to_utf8(out);
}

// "네 그럼 X로 해 주세요": X chosen as the subject, with the instrumental of choosing and the words that take up
// an answer before it; none when the subject was not said so.
std::optional<std::string> korean_choice_named(const std::string& subject, std::string_view said) {
  const Text s = Text::of(subject);
  if (s.size() < 3 || !hangul(s.lower.back())) return std::nullopt;
  const std::size_t particle = s.lower.ends_with(U"으로") ? 2 : s.lower.ends_with(U"로") ? 1 : 0;
  if (particle == 0 || !hangul(s.lower[s.size() - particle - 1])) return std::nullopt;
  const Text text = Text::of(said);
  const std::size_t at = text.lower.find(s.lower);
  if (at == npos) return std::nullopt;
  const Text after = trimmed(text.slice(at + s.size(), text.size()));
  static const List doing = {U"해", U"할", U"하", U"가", U"갈"};
  if (std::none_of(doing.begin(), doing.end(), [&](const auto& d) { return after.lower.starts_with(d); })) return std::nullopt;
  static const List taking_up = {U"네", U"예", U"그럼", U"그러면", U"좋아요", U"좋아", U"음", U"아"};
  const Text chosen = without_leading(trimmed(s.slice(0, s.size() - particle)), {&taking_up});
  if (chosen.empty()) return std::nullopt;
  return chosen.utf8();
}

namespace {

// The words that name the deck itself, never what it is about.
const List& deck_itself_words() {
  static const List list = longest_first({U"deck", U"slide deck", U"slides", U"slideshow", U"slide show", U"presentation",
                                          U"powerpoint", U"ppt", U"présentation", U"diaporama", U"präsentation", U"folien",
                                          U"presentación", U"diapositivas", U"apresentação", U"presentazione"});
  return list;
}

// "quick budget review deck", "Kickoff deck for the warehouse opening": how long the deck runs, said before
// its subject, and the word for the deck between a subject and its "for" or "on", are no part of the title.
// nullopt when the title holds neither.
std::optional<Text> without_deck_words(const Text& title, const Text& said) {
  auto all = words(title);
  if (all.size() < 2) return std::nullopt;
  static const List lengths = {U"quick", U"short", U"brief"};
  // The size said of the deck: the words after it, two at least, run on to a word for the kind in what was said.
  if (one_of(lengths, trimmed(all.front()).lower)) {
    const std::size_t second = title.lower.find(all[1].lower, all.front().size());
    const Text rest = trimmed(title.slice(second, title.size()));
    const std::size_t at = find_phrase(said, rest.lower);
    const VehicleAt kind = at == npos ? VehicleAt{} : vehicle_in(said.slice(at + rest.size(), said.size()));
    const bool kind_next = kind.from != npos && trimmed(said.slice(at + rest.size(), at + rest.size() + kind.from)).empty();
    if (kind_next && word_count(rest) >= 2) return rest;
  }
  // "X deck for Y": the deck word goes from between them.
  static const List joins = {U"for", U"on", U"about", U"pour", U"sur", U"für", U"über", U"para", U"sobre", U"per", U"su"};
  std::size_t from = 0;
  for (std::size_t k = 0; k + 1 < all.size(); ++k) {
    from = title.lower.find(all[k].lower, from);
    if (from == npos) return std::nullopt;
    if (k == 0 || !one_of(joins, trimmed(all[k + 1]).lower) || !one_of(deck_itself_words(), trimmed(all[k]).lower)) {
      from += all[k].size();
      continue;
    }
    const Text before = trimmed(title.slice(0, from));
    if (nothing_but(before, {&articles(), &possessives(), &filler_words(), &tone_words()})) return std::nullopt;
    // "Tips for a great presentation for beginners": the deck word inside a phrase of its own stays.
    for (std::size_t j = 1; j < k; ++j) {
      const std::u32string w = trimmed(all[j]).lower;
      if (one_of(articles(), w) || one_of(possessives(), w) || one_of(joins, w)) return std::nullopt;
    }
    return Text::of(before.typed + U" " + trimmed(title.slice(from + all[k].size(), title.size())).typed);
  }
  return std::nullopt;
}

}  // namespace

// Japanese and Chinese put where the talk is given, and a clause that qualifies the subject, before it:
// "公民館で|節電", "仕事で始めた|ヨガ", "在读书会上讲|茶道", "聊聊|报销流程"; Japanese says what the material
// is for after it ("…の説明会用"). What is left is the subject.
static Text without_east_asian_clause_before(const Text& subject) {
  const std::u32string& s = subject.lower;
  const auto kana = [](char32_t c) { return c >= 0x3040 && c <= 0x309F; };
  const auto katakana = [](char32_t c) { return c >= 0x30A0 && c <= 0x30FF; };
  const auto han = [](char32_t c) { return c >= 0x4E00 && c <= 0x9FFF; };
  const auto noun_char = [&](char32_t c) { return han(c) || katakana(c) || (c < 0x3000 && word_char(c) && !is_space(c)); };
  if (s.size() < 3 || std::none_of(s.begin(), s.end(), han)) return subject;
  const bool japanese = std::any_of(s.begin(), s.end(), [&](char32_t c) { return kana(c) || katakana(c); });
  std::size_t from = 0;
  if (japanese) {
    // "…用": what it is for; a gathering named last before it ("説明会") is the occasion, not the subject.
    std::u32string_view closed = s;
    if (closed.size() > 2 && (closed.back() == U'に' || closed.back() == U'で') && closed[closed.size() - 2] == U'用') closed.remove_suffix(1);
    if (closed.back() == U'用') {
      std::u32string_view bare = closed.substr(0, closed.size() - 1);
      if (const std::size_t of = bare.rfind(U'の'); of != npos && of > 0 && bare.back() == U'会') bare = bare.substr(0, of);
      if (!bare.empty()) return trimmed(subject.slice(0, bare.size()));
    }
    // The particles that tie a noun to a verb: a clause holds one before its verb.
    static constexpr std::u32string_view particles = U"でにをが";
    bool particle_seen = false;
    for (std::size_t k = 1; k + 1 < s.size(); ++k) {
      const bool particle = particles.find(s[k]) != std::u32string_view::npos && noun_char(s[k - 1]);
      // "公民館で|節電": a noun, "で", a noun: where it is given, then what about.
      // Only a noun phrase follows ("Pythonで始める|機械学習" holds a verb after it, and stays).
      const auto noun_phrase = [&](std::size_t at) {
        return std::all_of(s.begin() + static_cast<std::ptrdiff_t>(at), s.end(), [&](char32_t c) { return !kana(c) || c == U'の'; });
      };
      if (particle && s[k] == U'で' && noun_char(s[k + 1]) && noun_phrase(k + 1)) from = k + 1;
      // "仕事で始めた|ヨガ": the verb of a clause in its plain past form, then the noun it qualifies.
      if (particle_seen && (s[k] == U'た' || s[k] == U'だ') && kana(s[k]) && !kana(s[k + 1]) && noun_char(s[k + 1]) &&
          (han(s[k - 1]) || kana(s[k - 1]))) {
        from = k + 1;
      }
      particle_seen = particle_seen || particle;
    }
  } else {
    // "在周五例会上讲|X": a verb of talking after the place it is said at ("…上", "…里").
    static const List talking = longest_first({U"讲讲", U"讲一讲", U"讲一下", U"讲", U"講講", U"講一下", U"講", U"聊聊", U"聊一聊",
                                               U"聊一下", U"聊", U"谈谈", U"談談", U"谈", U"談", U"说说", U"說說", U"介绍一下", U"介紹一下",
                                               U"介绍", U"介紹", U"分享一下", U"分享"});
    for (std::size_t k = 0; k + 1 < s.size(); ++k) {
      const bool opening = k == 0;
      const bool after_place = k > 0 && (s[k - 1] == U'上' || s[k - 1] == U'里' || s[k - 1] == U'裡');
      if (!opening && !after_place) continue;
      for (const auto& verb : talking) {
        // Opening the subject, only a verb said twice or softened by "一下" is one: "分享经济" is a noun.
        const bool softened = verb.size() >= 2 && (verb[0] == verb[1] || verb.ends_with(U"一下") || verb[1] == U'一');
        if (opening && !softened) continue;
        if (std::u32string_view(s).substr(k).starts_with(verb) && k + verb.size() + 1 < s.size()) {
          from = k + verb.size();
          break;
        }
      }
      if (from > 0) break;
    }
  }
  return from > 0 && from < s.size() ? trimmed(subject.slice(from, s.size())) : subject;
}

Request read_request(std::string_view said, std::size_t point_limit) {
  // "cho minh xin slide ve …": the words of asking are read in their bare letters as well.
  const BareVietnamese bare(reads_as_bare_vietnamese(Text::of(said)));
  const std::string joined = with_thai_marker_joined(said);
  const std::string quoted = with_named_question_quoted(joined);
  const std::string_view text = quoted;
  // A subtitle's dash was held while the request was cut into clauses; it is given back in all it read.
  Request request = read_request_with_marks_held(text, point_limit);
  // "والري": a prefix set apart while reading is joined again as written.
  request.title = capitalised(without_unpaired_quotes(with_quoted_marks_back(with_bracket_closed(as_written(request.title, text), text))));
  request.subject = without_unpaired_quotes(with_quoted_marks_back(with_bracket_closed(as_written(request.subject, text), text)));
  for (auto& point : request.points) point = with_quoted_marks_back(point);
  request.said = with_marks_given_back(std::move(request.said));
  // "… per loro", "… pour eux": a pronoun for whom points back at people named before.
  static const List pronouns = {U"them", U"loro", U"eux", U"elles", U"ellos", U"ellas", U"eles", U"elas", U"hen", U"mereka", U"họ",
                                U"nich", U"них"};
  if (!request.said.audience || one_of(pronouns, Text::of(*request.said.audience).lower)) {
    if (auto back = reading::people_pointed_back(Text::of(std::string(text)))) request.said.audience = back->utf8();
  }
  // "ทำสไลด์สรุปยอดขาย…": Thai writes the kind on to the subject that follows it.
  if (const Text subject = Text::of(request.subject); !subject.empty() && thai(subject.lower.front())) {
    for (const auto& kind : vehicle_words()) {
      if (kind.empty() || !thai(kind.front()) || subject.size() <= kind.size() + 2 || !subject.lower.starts_with(kind)) continue;
      Text rest = trimmed(subject.slice(kind.size(), subject.size()));
      // "สไลด์โชว์…": the show of slides is the same kind.
      if (static constexpr std::u32string_view show = U"โชว์"; rest.lower.starts_with(show) && rest.size() > show.size() + 2) {
        rest = trimmed(rest.slice(show.size(), rest.size()));
      }
      if (rest.empty() || !thai(rest.lower.front()) || rest.lower.starts_with(U"เรื่อง")) break;
      request.subject = rest.utf8();
      request.title = capitalised(rest.utf8());
      break;
    }
  }
  // "про историю города", "про русскую кухню": Russian "про" takes the accusative; a title names the subject in
  // the nominative. Only the endings that differ and say one thing: feminine "-у", "-ию", "-лю" on the noun,
  // "-ую", "-юю" on an adjective before it.
  if (const Text subject = Text::of(request.subject); !subject.empty() && subject.lower.front() >= 0x0400 && subject.lower.front() <= 0x04FF) {
    const Text said = Text::of(std::string(text));
    const auto all = words(subject);
    // Ukrainian says "про" too, its adjectives ending as its nouns do ("першу допомогу"): Russian only.
    const bool ukrainian = said.lower.find_first_of(U"іїєґ") != npos;
    if (!all.empty() && !ukrainian && find_phrase(said, U"про " + trimmed(all.front()).lower) != npos) {
      std::u32string named = subject.typed;
      std::size_t at = 0;
      for (const auto& word : all) {
        const Text w = trimmed(word, U" ,.;:!?");
        at = subject.lower.find(w.lower, at);
        if (at == npos || w.size() < 3) break;
        const std::size_t end = at + w.size();
        const std::u32string_view lower = w.lower;
        if (lower.ends_with(U"ую") || lower.ends_with(U"юю")) {
          named[end - 2] = lower.ends_with(U"ую") ? U'а' : U'я';
          named[end - 1] = U'я';
          at = end;
          continue;
        }
        // Words that never decline end so too ("меню", "интервью", "шоу"): only after a consonant, and "-ю" only
        // in "-ию", "-лю".
        static constexpr std::u32string_view vowels = U"аеёиоуыэюяь";
        const bool consonant_before = vowels.find(lower[lower.size() - 2]) == std::u32string_view::npos;
        if (lower.ends_with(U"у") && consonant_before && lower.size() >= 4) named[end - 1] = U'а';
        else if (lower.ends_with(U"ию") || lower.ends_with(U"лю")) named[end - 1] = U'я';
        break;
      }
      if (named != subject.typed) {
        request.subject = to_utf8(named);
        request.title = capitalised(request.subject);
      }
    }
  }
  // "(สอน)ทำผ้ามัดย้อม", "(อธิบาย)ปลูกผักสวนครัว": a Thai subject that opens with a bare verb of doing is a doing;
  // Thai names it as a noun with "การ" before the verb.
  if (const Text subject = Text::of(request.subject); subject.size() > 4 && thai(subject.lower.front())) {
    static const List doing = longest_first({U"ทำ", U"ใช้", U"เขียน", U"ปลูก", U"วาด", U"ดูแล", U"เลี้ยง", U"ถ่ายรูป", U"ซ่อม",
                                             U"สร้าง", U"เตรียม", U"ปรุง", U"ออกกำลังกาย", U"ว่ายน้ำ", U"เย็บ", U"ถัก", U"ลงทุน",
                                             U"ประหยัด", U"ป้องกัน", U"เลือก", U"ฝึก", U"ขับ", U"ทอด", U"อบ", U"พับ"});
    for (const auto& verb : doing) {
      // "ทำไม" (why), "ใช้จ่าย" stays a noun of spending: a few verbs run on into words of their own.
      static const List longer = {U"ทำไม", U"ทำเนียบ", U"ใช้จ่าย", U"อบรม", U"ถักเปีย"};
      if (!subject.lower.starts_with(verb) || subject.size() <= verb.size() + 1) continue;
      if (std::any_of(longer.begin(), longer.end(), [&](const auto& w) { return subject.lower.starts_with(w); })) break;
      request.subject = "การ" + request.subject;
      request.title = capitalised(request.subject);
      break;
    }
  }
  // "ทำสไลด์ 10 หน้า หัวข้อ X", "帮忙弄个幻灯片 主题 X": a label of the subject in a script without spaces, set
  // apart as a word, names what follows it; the words before it asked for the deck.
  if (const Text subject = Text::of(request.subject); !subject.empty()) {
    for (const auto& label : subject_label_words()) {
      if (label.empty() || !(spaceless(label.front()) || thai(label.front()) || hangul(label.front()))) continue;
      for (std::size_t at = subject.lower.find(label); at != npos; at = subject.lower.find(label, at + 1)) {
        const std::size_t end = at + label.size();
        if ((at > 0 && !is_space(subject.lower[at - 1])) || end >= subject.size()) continue;
        if (!is_space(subject.lower[end]) && subject.lower[end] != U',' && subject.lower[end] != U'，') continue;
        const Text rest = trimmed(subject.slice(end, subject.size()), U" ,，:：");
        if (rest.empty() || !word_char(rest.lower.front())) continue;
        request.subject = rest.utf8();
        request.title = capitalised(rest.utf8());
        at = npos;
        break;
      }
      if (request.subject != subject.utf8()) break;
    }
  }
  if (auto chosen = korean_choice_named(request.subject, text)) {
    request.subject = *chosen;
    request.title = capitalised(*chosen);
  }
  // "για την κλιματική αλλαγή": Greek puts the subject in the accusative after its marker; a feminine noun's
  // accusative is its nominative but for the article, which a title names it by.
  if (const Text title = Text::of(request.title); !title.empty()) {
    static const std::pair<std::u32string_view, std::u32string_view> articles[] = {{U"την ", U"η "}, {U"τη ", U"η "}, {U"τις ", U"οι "}};
    for (const auto& [accusative, nominative] : articles) {
      if (title.size() <= accusative.size() + 1 || !title.lower.starts_with(accusative)) continue;
      const std::u32string named = std::u32string(nominative) + title.typed.substr(accusative.size());
      request.title = capitalised(to_utf8(named));
      request.subject = to_utf8(named);
      break;
    }
  }
  // "για τους ελληνικούς μύθους", "… die Regeln der Datensicherheit erklären": other case forms of the article
  // (and the noun with them) differ from the nominative, and the German article is the verb's; the subject is
  // named without it.
  if (const Text subject = Text::of(request.subject); !subject.empty()) {
    static const List greek = {U"τον", U"του", U"της", U"των", U"τους"};
    static const List german = {U"der", U"die", U"das"};
    const bool in_german = identified_language(std::string(text)) == std::optional<std::string>("de");
    const Text bare = without_leading(subject, {in_german ? &german : &greek});
    // "das richtige Dehnen": an adjective after the German article is inflected for it and keeps it.
    // "Erstelle 8 Folien: Die Geschichte …": a title the user wrote with its capital keeps its article.
    const bool noun_next = !bare.empty() && (!in_german || (u_isupper(static_cast<UChar32>(bare.typed.front())) &&
                                                            !u_isupper(static_cast<UChar32>(subject.typed.front()))));
    if (bare.size() < subject.size() && noun_next) {
      request.subject = bare.utf8();
      request.title = capitalised(bare.utf8());
    }
  }
  if (const Text subject = Text::of(request.subject); !subject.empty()) {
    // A title set apart in its marks ("「スマホで星空を撮る方法」") is said as one.
    const std::string quoted_form = "「" + subject.utf8();
    if (const Text bare = without_east_asian_clause_before(subject);
        bare.size() < subject.size() && !bare.empty() && std::string_view(text).find(quoted_form) == std::string_view::npos) {
      request.subject = bare.utf8();
      request.title = capitalised(bare.utf8());
    }
  }
  // "mujhe X", "yaar ek presentation banani hai X": Hindi in Latin letters opens with whom it is for and an address,
  // and may ask for the kind before the subject; none of it is the subject's.
  if (const Text subject = Text::of(request.subject); !subject.empty()) {
    static const List opening = {U"mujhe", U"mujhko", U"humein", U"hamein", U"hume", U"bhai", U"yaar", U"ek"};
    static const List making = longest_first({U"banani hai", U"banana hai", U"banani h", U"chahiye", U"chaiye", U"bana do",
                                              U"bana dijiye", U"banao", U"banaiye"});
    Text bare = without_leading(subject, {&opening});
    if (const VehicleAt kind = vehicle_in(bare); kind.from != npos && nothing_but(bare.slice(0, kind.from), {&opening})) {
      const Text after = trimmed(bare.slice(kind.to, bare.size()));
      for (const auto& verb : making) {
        if (verb.size() < after.size() && starts_with_phrase(after, verb)) {
          bare = trimmed(after.slice(verb.size(), after.size()));
          break;
        }
      }
    }
    if (bare.size() < subject.size() && !bare.empty() && vehicle_in(bare).from == npos) {
      request.subject = bare.utf8();
      request.title = capitalised(bare.utf8());
    }
  }
  // "부장님이 X 자료를 요청하셨어요": who asked for the deck, marked as the doer, is no part of what it is about.
  if (const Text subject = Text::of(request.subject); !subject.empty() && hangul(subject.lower.front())) {
    const auto all = words(subject);
    if (all.size() >= 2) {
      const std::u32string& doer = all.front().lower;
      bool asker = doer.ends_with(U"께서");
      for (std::u32string_view nominative : {U"이", U"가"}) {
        if (asker || doer.size() <= nominative.size() + 1 || !doer.ends_with(nominative)) continue;
        const std::u32string stem = doer.substr(0, doer.size() - nominative.size());
        asker = stem.ends_with(U"님") || names_people(Text::of(to_utf8(stem)));
      }
      if (asker) {
        const Text rest = trimmed(subject.slice(all.front().size(), subject.size()));
        request.subject = rest.utf8();
        request.title = capitalised(rest.utf8());
      }
    }
  }
  if (const auto bare = without_deck_words(Text::of(request.title), Text::of(text))) {
    request.title = capitalised(bare->utf8());
    request.subject = bare->utf8();
  }
  return request;
}

namespace {

// "… a mis vecinos, con unas diapositivas, cómo separar …", "… how it works with a deck": the kind said as the
// means, after a preposition of means, stands apart from the verb and its object; the text without it.
Text without_kind_as_means(const Text& text) {
  static const List means = longest_first({U"with", U"using", U"through", U"via", U"by means of", U"con", U"mediante",
                                           U"por medio de", U"avec", U"à l'aide d'", U"au moyen d'", U"par", U"mit", U"anhand",
                                           U"com", U"através de", U"por meio de", U"tramite", U"met", U"dengan", U"lewat",
                                           U"bằng", U"qua", U"za pomocą", U"с помощью", U"pomocí", U"med", U"ile"});
  auto only_means = [](const Text& part) {
    const Text said = trimmed(part);
    return !said.empty() && vehicle_in(said).from != npos &&
           std::any_of(means.begin(), means.end(), [&](const auto& m) { return starts_with_phrase(said, m); }) &&
           nothing_but(said, {&means, &articles(), &possessives(), &vehicle_words(), &slide_words(), &filler_words()});
  };
  // Between commas.
  for (std::size_t open = text.typed.find(U','); open != npos; open = text.typed.find(U',', open + 1)) {
    const std::size_t close = text.typed.find(U',', open + 1);
    if (close == npos) break;
    if (open == 0 || !only_means(text.slice(open + 1, close))) continue;
    return Text::of(text.typed.substr(0, open) + U" " + text.typed.substr(close + 1));
  }
  return text;
}

// "मुझे स्लाइड्स बनानी हैं — X", "I need a deck — X": the asking names only the kind, and the dash leads to its
// subject as a colon does.
Text with_kind_dash_as_colon(const Text& line) {
  for (std::u32string_view dash : {U" – ", U" — ", U" - "}) {
    const std::size_t at = line.typed.find(dash);
    if (at == npos || line.typed.find(dash, at + 1) != npos) continue;
    // Within its own sentence, after any told before it ("I run a library. I need a deck — X").
    const std::size_t stop = line.typed.find_last_of(U".!?。！？।", at);
    const Text before = trimmed(line.slice(stop == npos ? 0 : stop + 1, at));
    if (before.typed.find_first_of(U":：") != npos || vehicle_in(before).from == npos || !names_no_subject(before)) continue;
    if (trimmed(line.slice(at + dash.size(), line.size())).empty()) continue;
    return Text::of(line.typed.substr(0, at) + U": " + line.typed.substr(at + dash.size()));
  }
  return line;
}

// A list of items said first, then a clause that points back at them and asks for the deck ("A, B, C —
// those are the things I'd like a deck on", "A、B、C——以上请做成幻灯片"): the items, any heading they carry
// ("Sailing basics: A, B and C."), and what follows the mark that closes them.
struct ItemsPointedBack {
  Text heading;
  Text items;
  Text asking;
};

// Words that point back at what was said, by which such a clause opens.
const List& pointing_back_words() {
  static const List list = longest_first({
      U"that", U"that's", U"this", U"these", U"those", U"it's", U"eso", U"esto", U"esos", U"estos", U"esas", U"estas",
      U"voilà", U"voici", U"ça", U"cela", U"ce sont", U"c'est", U"dazu", U"darüber", U"darum", U"das", U"dies", U"diese",
      U"isto", U"isso", U"esses", U"estes", U"essas", U"ecco", U"questo", U"questi", U"dat", U"dit", U"daarover",
      U"itu", U"ini", U"itulah", U"inilah", U"đó", U"đây", U"những điều này", U"ทั้งหมดนี้", U"เหล่านี้", U"นี่",
      U"यही", U"ये", U"यह", U"इन", U"这", U"這", U"这些", U"這些", U"以上", U"これら", U"これ", U"以上を", U"이",
      U"이것", U"이것들", U"이상", U"вот", U"это", U"эти", U"to", U"te", U"bunlar", U"bu", U"det", U"detta", U"هذه", U"هذا"});
  return list;
}

// What opens a clause that points back, before what it asks: the pointing word, a copula, a relative
// ("those are the things", "esto es lo que", "isso é tudo que", "đây là những gì", "itulah yang").
const List& pointing_frame_words() {
  static const List list = [] {
    List out = pointing_back_words();
    for (std::u32string_view w : {U"is", U"are", U"'s", U"what", U"all", U"the", U"things", U"points", U"topics", U"es", U"son", U"lo", U"que", U"todo", U"est", U"ce",
                                  U"dont", U"tout", U"sind", U"ist", U"was", U"alles", U"é", U"são", U"sobre", U"tudo",
                                  U"sono", U"zijn", U"wat", U"yang", U"semua", U"adalah", U"là", U"những", U"gì", U"tất",
                                  U"cả", U"सब", U"है", U"हैं"}) {
      out.emplace_back(w);
    }
    return longest_first(out);
  }();
  return list;
}

std::optional<ItemsPointedBack> items_pointed_back(const Text& line) {
  static const std::u32string_view closers[] = {U"――", U"——", U" — ", U"—", U" – ", U" - ", U":", U"：", U". ", U"。"};
  std::vector<std::pair<std::size_t, std::size_t>> marks;
  for (auto closer : closers) {
    for (std::size_t at = line.typed.find(closer); at != npos; at = line.typed.find(closer, at + 1)) marks.emplace_back(at, closer.size());
  }
  std::sort(marks.begin(), marks.end());
  for (const auto& [at, size] : marks) {
    if (at == 0) continue;
    Text items = trimmed(line.slice(0, at));
    // Spaces only: a quote may close the line.
    const Text asking = trimmed(line.slice(at + size, line.size()), U" \t");
    if (items.empty() || asking.empty() || vehicle_in(asking).from == npos) continue;
    // The asking itself before a colon ("A deck on bees, wasps and ants: …") names a kind in its first part; an
    // item may hold such a word ("lecture d'une étiquette").
    const std::size_t first_item_end = items.typed.find_first_of(U",、，");
    if (vehicle_in(items).from < first_item_end) continue;
    // The pointing word stands within its clause's first three words ("é com isso que …").
    const auto first = words(asking);
    bool points = false;
    for (std::size_t k = 0; k < first.size() && k < 3 && !points; ++k) {
      const Text from = trimmed(asking.slice(asking.lower.find(first[k].lower), asking.size()));
      points = std::any_of(pointing_back_words().begin(), pointing_back_words().end(), [&](const auto& w) {
        return spaceless(w.front()) ? from.lower.starts_with(w) : starts_with_phrase(from, w);
      });
    }
    if (!points) continue;
    Text heading;
    for (char32_t colon : {U':', U'：'}) {
      const std::size_t c = items.typed.find(colon);
      if (c != npos && c > 0) {
        heading = trimmed(items.slice(0, c));
        items = trimmed(items.slice(c + 1, items.size()));
        break;
      }
    }
    const bool listed = items.typed.find_first_of(U",、，") != npos ||
                        std::any_of(conjunctions().begin(), conjunctions().end(), [&](const auto& c) { return find_phrase(items, c) != npos; });
    // Items within one sentence: Hindi closes one with its danda.
    if (!listed || items.typed.find_first_of(U".!?。！？।") != npos) return std::nullopt;
    return ItemsPointedBack{heading, items, asking};
  }
  return std::nullopt;
}

// The clause that points back, without its frame: "those are the things I'd like a deck on" asks for "I'd like
// a deck"; when that names nothing but the asking, it goes, and so does a "for" before the kind the next
// clause names ("for a talk to the club about X" asks for "a talk to the club about X").
Text asking_without_frame(const Text& asking) {
  // From where the frame ends to the end as said: a closing quote stays.
  const Text unframed = without_leading(asking, {&pointing_frame_words()});
  const std::size_t from = unframed.empty() ? npos : asking.lower.find(unframed.lower);
  Text rest = from == npos ? unframed : trimmed(asking.slice(from, asking.size()), U" \t");
  const auto clauses = split_clauses(rest);
  if (clauses.empty()) return rest;
  Text first = trimmed(clauses.front(), U" .!?。！？");
  // A preposition left at the end of the clause points at the items ("slides on").
  for (const auto& marker : subject_markers()) {
    if (marker.size() < first.size() && ends_with_phrase(first, marker)) {
      first = trimmed(first.slice(0, first.size() - marker.size()));
      break;
    }
  }
  if (clauses.size() < 2 || !names_no_subject(without_leading(first, {&request_leads(), &asking_pronouns(), &wanting_verbs()}))) {
    const std::size_t at = rest.lower.find(trimmed(clauses.front()).lower);
    return at == npos ? rest : Text::of(first.typed + rest.typed.substr(at + trimmed(clauses.front()).size()));
  }
  const std::size_t at = rest.lower.find(clauses[1].lower);
  Text after = trimmed(rest.slice(at == npos ? 0 : at, rest.size()));
  // The kind stays unless the next clause names one itself.
  if (vehicle_in(after).from == npos) return rest;
  for (const auto& lead : audience_leads()) {
    if (!starts_with_phrase(after, lead)) continue;
    const Text kind = without_leading(trimmed(after.slice(lead.size(), after.size())), {&articles(), &possessives()});
    if (vehicle_in(kind).from == 0) after = trimmed(after.slice(lead.size(), after.size()));
    break;
  }
  return after;
}

// "…발표인데 대항해 시대 주제로 6장 짜줄 수 있어?": a noun phrase taken as the theme by the instrumental names the
// subject, back to where the clause before it ends ("인데", "이고", a comma or a sentence end). The line without it.
std::optional<std::pair<Text, Text>> korean_theme_named(const Text& line) {
  static const List frames = {U" 주제로", U"을 주제로", U"를 주제로"};
  for (const auto& frame : frames) {
    const std::size_t at = line.lower.find(frame);
    if (at == npos || at == 0 || !hangul(line.lower[at - 1])) continue;
    // "주제로 한 X": the theme of a kind named after it is read with the kind.
    const std::u32string_view after = std::u32string_view(line.lower).substr(at + frame.size());
    if (after.starts_with(U" 한") || after.starts_with(U" 하는")) return std::nullopt;
    std::size_t from = at;
    static const List clause_ends = {U"인데", U"인데요", U"이고", U"이고요", U"는데", U"어서", U"아서", U"해서"};
    while (from > 0) {
      std::size_t start = from;
      while (start > 0 && is_space(line.lower[start - 1])) --start;
      if (start == 0 || std::u32string_view(U".!?,。！？，~\n").find(line.lower[start - 1]) != std::u32string_view::npos) break;
      std::size_t word = start;
      while (word > 0 && !is_space(line.lower[word - 1]) &&
             std::u32string_view(U".!?,。！？，~").find(line.lower[word - 1]) == std::u32string_view::npos) {
        --word;
      }
      const std::u32string w = line.lower.substr(word, start - word);
      if (std::any_of(clause_ends.begin(), clause_ends.end(), [&](const auto& e) { return w.ends_with(e); })) break;
      from = word;
    }
    Text theme = trimmed(line.slice(from, at));
    // "X이라는 주제로": the quoting ending names it as well.
    for (const std::u32string_view quoting : {U"이라는", U"라는"}) {
      if (theme.size() > quoting.size() + 1 && theme.lower.ends_with(quoting)) {
        theme = trimmed(theme.slice(0, theme.size() - quoting.size()));
        break;
      }
    }
    if (theme.empty() || word_count(theme) > 6 || !std::all_of(theme.lower.begin(), theme.lower.end(), [](char32_t c) {
          return hangul(c) || is_space(c) || word_char(c);
        })) {
      continue;
    }
    return std::pair{theme, Text::of(line.typed.substr(0, from) + line.typed.substr(at + frame.size()))};
  }
  return std::nullopt;
}

// "… สำหรับพนักงานใหม่ ใช้ภาษาจีน …": Thai parts its phrases with spaces, and a phrase that opens with a
// lead of whom it is for or shown to, then people, names the listeners and nothing else. Them and the line without it.
std::optional<std::pair<std::string, Text>> thai_listeners_phrase(const Text& line) {
  if (std::none_of(line.lower.begin(), line.lower.end(), thai)) return std::nullopt;
  static const List leads = longest_first({U"สำหรับนำเสนอกับ", U"สำหรับนำเสนอ", U"สำหรับ", U"ไว้สอน", U"ไว้นำเสนอกับ", U"ไว้นำเสนอ",
                                           U"นำเสนอกับ", U"นำเสนอให้", U"นำเสนอ", U"ใช้นำเสนอกับ", U"จะใช้นำเสนอกับ", U"ใช้สอน"});
  static const List particles = longest_first({U"อ่ะ", U"นะคะ", U"นะครับ", U"ค่ะ", U"ครับ", U"คะ", U"นะ", U"จ้ะ", U"จ้า"});
  std::size_t start = 0;
  for (std::size_t at = 0; at <= line.size(); ++at) {
    const bool end = at == line.size() || line.lower[at] == U'\n' || thai_phrase_ends_at(line, at);
    if (!end) continue;
    const Text phrase = trimmed(line.slice(start, at));
    const std::size_t from = start;
    start = at + 1;
    // A meeting of people ("ที่ประชุมผู้บริหาร", "ประชุมทีมขาย"): those who meet are those who watch.
    static const List meetings = longest_first({U"ในที่ประชุม", U"ในการประชุม", U"ในงานประชุม", U"ที่ประชุม", U"การประชุม",
                                                U"งานประชุม", U"ประชุม"});
    const auto lead = std::find_if(leads.begin(), leads.end(), [&](const auto& l) { return phrase.lower.starts_with(l); });
    std::size_t opens = lead == leads.end() ? npos : lead->size();
    std::size_t phrase_from = 0;
    if (opens == npos) {
      // "…ปี 2025 ไว้นำเสนอ…": a figure or a Latin word goes on with the phrase before it, so the lead may open a
      // later word.
      for (std::size_t at = 1; at + 1 < phrase.size() && opens == npos; ++at) {
        if (!is_space(phrase.lower[at - 1]) || is_space(phrase.lower[at])) continue;
        std::size_t word = at - 1;
        while (word > 0 && is_space(phrase.lower[word - 1])) --word;
        // only after a figure or a word in Latin letters, which never end a Thai phrase
        if (word == 0 || !(digit_value(phrase.lower[word - 1]) >= 0 || (phrase.lower[word - 1] >= U'a' && phrase.lower[word - 1] <= U'z'))) continue;
        for (const auto& l : leads) {
          if (phrase.lower.compare(at, l.size(), l) == 0) {
            opens = at + l.size();
            phrase_from = at;
            break;
          }
        }
      }
    }
    if (opens == npos) {
      // "ต้องนำเสนองานในที่ประชุมผู้บริหาร": a meeting named after the verb of presenting, its people last.
      for (const auto& meeting : meetings) {
        const std::size_t at = phrase.lower.find(meeting);
        if (at == npos || at == 0) continue;
        opens = at;
        phrase_from = at;
        break;
      }
    }
    if (opens == npos || phrase.lower.find(U"เรื่อง", phrase_from) != npos) continue;
    Text who = trimmed(phrase.slice(opens, phrase.size()));
    for (const auto& meeting : meetings) {
      if (who.size() > meeting.size() && who.lower.starts_with(meeting)) {
        who = trimmed(who.slice(meeting.size(), who.size()));
        break;
      }
    }
    // "ผู้บริหารโรงแรมในที่ประชุมสมาคม": the place where they meet follows them.
    for (const auto& meeting : meetings) {
      if (const std::size_t at = who.lower.find(meeting); at != npos && at > 0 && meeting.starts_with(U"ใน")) {
        who = trimmed(who.slice(0, at));
        break;
      }
    }
    for (const auto& particle : particles) {
      if (who.size() > particle.size() + 1 && who.lower.ends_with(particle)) {
        who = trimmed(who.slice(0, who.size() - particle.size()));
        break;
      }
    }
    // "สำหรับสมาชิกชมรม 7 สไลด์ค่ะ": a count after the listeners goes on with the phrase, but stays with the line.
    std::size_t count_in_phrase = npos;
    if (const auto count = count_span(who); count && count->from > 0) {
      const std::size_t who_at = phrase.lower.find(who.lower, opens);
      if (who_at != npos) {
        count_in_phrase = who_at + count->from;
        who = trimmed(who.slice(0, count->from));
      }
    }
    if (who.empty() || !thai(who.lower.front()) || !names_people(who)) continue;
    std::size_t to = from + (line.typed.substr(from).find(phrase.typed)) + phrase.size();
    if (count_in_phrase != npos && phrase_from == 0) {
      const std::size_t count_at = from + line.typed.substr(from).find(phrase.typed) + count_in_phrase;
      std::size_t cut_at = from;
      while (cut_at > 0 && is_space(line.typed[cut_at - 1])) --cut_at;
      return std::pair{who.utf8(), Text::of(line.typed.substr(0, cut_at) + U" " + line.typed.substr(count_at))};
    }
    std::size_t cut = from + phrase_from;
    if (phrase_from > 0) {
      // Only the meeting and its people go; the words before it stay with the line.
      const Text kept = trimmed(phrase.slice(0, phrase_from));
      std::u32string rest = line.typed.substr(0, from) + kept.typed + line.typed.substr(to);
      return std::pair{who.utf8(), Text::of(rest)};
    }
    // The space that parted it goes with it; at the end of the line, the one before it.
    if (to < line.size() && is_space(line.typed[to])) ++to;
    else while (cut > 0 && is_space(line.typed[cut - 1])) --cut;
    return std::pair{who.utf8(), Text::of(line.typed.substr(0, cut) + line.typed.substr(to))};
  }
  return std::nullopt;
}

// "Pottery for beginners — clays, glazes, kilns.": a bare subject, no asking, and a dash
// before a list of its points, which leads to them as a colon does.
Text with_bare_subject_dash_as_colon(const Text& line) {
  for (std::u32string_view dash : {U" – ", U" — ", U" - "}) {
    const std::size_t at = line.typed.find(dash);
    if (at == npos || line.typed.find(dash, at + 1) != npos) continue;
    const Text before = trimmed(line.slice(0, at));
    if (before.empty() || word_count(before) > 5 || before.typed.find_first_of(U":：.!?,;") != npos || vehicle_in(before).from != npos ||
        without_request_leads(before).size() != before.size()) {
      continue;
    }
    const std::size_t end = std::min(line.typed.find_first_of(U".!?。！？\n", at), line.size());
    const Text after = line.slice(at + dash.size(), end);
    std::size_t commas = 0;
    for (char32_t c : after.typed) commas += c == U',' || c == U'，' || c == U'、';
    if (commas < 2) continue;
    return Text::of(line.typed.substr(0, at) + U": " + line.typed.substr(at + dash.size()));
  }
  return line;
}

// "working on slides for the quarterly kickoff", "preparando unas diapositivas para la reunión anual": a verb of working
// on the deck, then only what it is for. With no subject named, the occasion names it. nullopt when the text
// does not read so.
static std::optional<Text> occasion_of_work_on_deck(const Text& asked) {
  static const List working = longest_first({
      U"working on", U"working", U"i'm working on", U"im working on", U"i am working on", U"making", U"preparing", U"prepping",
      U"putting together", U"building", U"doing", U"trabajando en", U"preparando", U"haciendo", U"trabalhando em", U"fazendo",
      U"je travaille sur", U"travaille sur", U"je prépare", U"prépare", U"ich arbeite an", U"arbeite an", U"sto lavorando a",
      U"sto preparando", U"preparo", U"lavorando a", U"bezig met", U"ik werk aan", U"sedang membuat", U"lagi bikin", U"đang làm"});
  static const List for_words = {U"for", U"para", U"pour", U"für", U"per", U"voor", U"untuk", U"buat", U"cho"};
  Text rest = without_leading(trimmed(asked), {&working});
  if (rest.size() == trimmed(asked).size()) return std::nullopt;
  if (const VehicleAt kind = vehicle_in(rest); kind.from != npos) {
    if (kind.from > 0 && !nothing_but(rest.slice(0, kind.from), {&articles()})) return std::nullopt;
    rest = trimmed(rest.slice(kind.to, rest.size()));
  }
  for (const auto& word : for_words) {
    if (!starts_with_phrase(rest, word) || word.size() + 1 >= rest.size()) continue;
    const Text occasion = trimmed(rest.slice(word.size(), rest.size()));
    // Who watches would have been read off as listeners; what is left is the occasion, unless it names people.
    const auto all = words(occasion);
    if (holds_subject_marker(occasion) || all.empty() || word_count(occasion) > 6 ||
        (!names_purpose(occasion) && names_people(trimmed(all.back())))) {
      return std::nullopt;
    }
    return occasion;
  }
  return std::nullopt;
}

// "a first-aid deck (for new staff) at the depot", "a safety deck for new drivers": the words between the article
// and the kind name the subject; where it is given or for whom, said after the kind, are no part of it.
static std::optional<Text> modifier_before_kind(const Text& asked) {
  static const List indefinite = {U"a", U"an"};
  static const List after_kind = {U"for", U"in", U"at", U"to"};
  const Text bare = without_leading(trimmed(asked), {&indefinite});
  if (bare.size() == trimmed(asked).size()) return std::nullopt;
  const VehicleAt kind = vehicle_in(bare);
  if (kind.from == npos || kind.from == 0 || kind.to >= bare.size()) return std::nullopt;
  const Text modifier = trimmed(bare.slice(0, kind.from));
  const Text rest = trimmed(bare.slice(kind.to, bare.size()));
  if (word_count(modifier) > 3 || holds_subject_marker(modifier) || holds_subject_marker(rest) || names_no_subject(modifier)) return std::nullopt;
  if (std::none_of(after_kind.begin(), after_kind.end(), [&](const auto& w) { return starts_with_phrase(rest, w); })) return std::nullopt;
  // "a deck for the board meeting": what it is for, an occasion, may be the subject; only people or a place go.
  if (starts_with_phrase(rest, U"for") && names_purpose(trimmed(rest.slice(3, rest.size())))) return std::nullopt;
  return modifier;
}

Request read_request_with_marks_held(std::string_view text, std::size_t point_limit) {
  Request request;

  request.said.opening = true;
  request.said.written_in = identified_language(text);
  std::vector<Text> lines;
  {
    Text said = Text::of(text);
    // "Because my parents will watch, keep it simple: …": who watches, and the request after the reason.
    if (auto reason = watchers_given_as_reason(said)) {
      request.said.audience = reason->who;
      said = reason->rest;
    }
    std::vector<Text> reasons;
    const Text whole = with_numbered_items_below(with_bracketed_list_below(without_reasons_for_language(said, &reasons)), true);
    if (auto who = listeners_in_reasons(reasons); who && !request.said.audience) request.said.audience = *who;
    std::size_t start = 0;
    for (std::size_t i = 0; i <= whole.size(); ++i) {
      if (i == whole.size() || whole.typed[i] == U'\n') {
        // Kept as written: a colon that ends a line tells a label alone.
        const Text line = whole.slice(start, i);
        if (!trimmed(line).empty()) lines.push_back(line);
        start = i + 1;
      }
    }
  }
  if (auto back = lines.empty() ? std::nullopt : items_pointed_back(lines.front())) {
    std::u32string again = asking_without_frame(back->asking).typed;
    for (std::size_t l = 1; l < lines.size(); ++l) again += U"\n" + lines[l].typed;
    Request read = read_request_with_marks_held(Text::of(again).utf8(), point_limit);
    // "Sailing basics: A, B and C. This is what the deck needs.": the heading names the subject when the asking names none.
    if (!back->heading.empty() && (!read.names_subject || names_no_subject(Text::of(read.title)))) {
      read.title = capitalised(cut_at_word(back->heading.utf8(), 80));
      read.subject = cut_at_word(back->heading.utf8(), 80);
      read.names_subject = true;
    }
    std::vector<std::string> points = points_of({back->items.utf8()}, point_limit, {}, back->items.utf8());
    for (auto& p : read.points) {
      if (points.size() < point_limit && std::find(points.begin(), points.end(), p) == points.end()) points.push_back(std::move(p));
    }
    read.points = std::move(points);
    if (request.said.audience && !read.said.audience) read.said.audience = request.said.audience;
    return read;
  }
  for (auto& line : lines) {
    if (request.said.audience) break;
    if (auto listeners = thai_listeners_phrase(line); listeners && !trimmed(listeners->second).empty()) {
      request.said.audience = listeners->first;
      line = listeners->second;
    }
  }
  if (!lines.empty()) {
    if (auto themed = korean_theme_named(lines.front())) {
      request.said.subject = themed->first.utf8();
      lines.front() = themed->second;
    }
  }
  // A quoted title is one unit: no colon, comma or dash in it splits the request.
  if (auto titled = lines.empty() ? std::nullopt : quoted_title(lines.front()); titled && !trimmed(titled->rest).empty()) {
    request.said.subject = titled->title.utf8();
    lines.front() = titled->rest;
  } else if (auto whole = lines.size() == 1 ? quoted_whole(lines.front()) : std::nullopt) {
    // A title said alone in its quotes.
    request.title = capitalised(cut_at_word(whole->utf8(), 80));
    request.subject = cut_at_word(whole->utf8(), 80);
    return request;
  }
  if (!lines.empty() && !request.said.subject) lines.front() = with_bare_subject_dash_as_colon(with_kind_dash_as_colon(lines.front()));
  if (!lines.empty() && !request.said.subject) lines.front() = with_subtitle_dash_held(with_points_after_request(without_kind_as_means(lines.front())));
  // "Para los socios del club:" on a line of its own over the line that asks: whom it is for.
  if (lines.size() > 1 && vehicle_in(lines.front()).from == npos && vehicle_in(lines[1]).from != npos) {
    const Text head = trimmed(lines.front(), U" \t");
    const bool colon = !head.empty() && (head.typed.back() == U':' || head.typed.back() == U'：');
    auto who = colon ? listeners_in_heading(trimmed(head)) : std::nullopt;
    // "For the record:", "For tomorrow:": a line of its own names people when it is whom the deck is for.
    const auto named = who ? words(*who) : std::vector<Text>{};
    // With its colon: a heading that names no people is no clause of whom alone ("For the record:").
    const auto read = colon ? audience_of(head, false, false) : std::nullopt;
    const bool alone = read && nothing_but(read->rest, {&filler_words()});
    if (who && (alone || std::any_of(named.begin(), named.end(), [](const Text& w) { return names_people(trimmed(w)); }))) {
      request.said.audience = who->utf8();
      lines.erase(lines.begin());
    }
  }
  // "Presentation for new volunteers: Food bank logistics" over a list: the heading names the subject
  // after its colon, the lines below are its points.
  const bool list_below = std::any_of(lines.begin() + (lines.empty() ? 0 : 1), lines.end(),
                                      [](const Text& l) { return marker_length(trimmed(l, U" \t").typed) > 0; });
  auto headed = !request.said.subject && list_below ? headed_subject(lines.front()) : std::nullopt;
  if (!headed && !request.said.subject && !lines.empty()) headed = field_heading(lines.front());
  if (headed && !names_heading_subject(headed->title)) headed.reset();
  if (headed) {
    request.said.subject = headed->title.utf8();
    lines.front() = headed->rest;
    // "Präsentation für die neuen Kollegen": whom the kind is for, with the subject said apart.
    const std::size_t kind_end = vehicle_in(headed->rest).to;
    const std::size_t stop = headed->rest.typed.find_first_of(U".!?。！？", kind_end);
    const Text for_whom = trimmed(headed->rest.slice(kind_end, stop == npos ? headed->rest.size() : stop));
    if (auto who = audience_of(for_whom, false, false); who && nothing_but(who->rest, {&filler_words()})) request.said.audience = who->who;
    else if (auto named = listeners_in_heading(for_whom)) request.said.audience = named->utf8();
  }
  // "Dear assistant,\n…": a line that only greets opens the message and names nothing.
  // So does one of words of greeting or politeness closed by a comma ("Bonsoir,").
  const auto salutes = [](const Text& line) {
    const Text said = trimmed(line, U" \t");
    return !said.empty() && (said.typed.back() == U',' || said.typed.back() == U'!') &&
           nothing_but(trimmed(said, U" ,!"), {&filler_words(), &polite_words()});
  };
  while (lines.size() > 1 && (greets_only(lines.front()) || salutes(lines.front()))) lines.erase(lines.begin());
  lines = lines_of_form(lines);
  // "Chào bạn! Cửa hàng mình bán …\nMình muốn làm slide về …": lines that only tell of who asks stand
  // before the line that asks.
  while (lines.size() > 1 && only_tells_of_asker(lines.front()) && asks_in(lines[1])) {
    for (const auto& clause : split_clauses(lines.front())) read_clause(clause, false, request.said);
    lines.erase(lines.begin());
  }
  if (lines.empty()) return request;

  // The first sentence asks; every clause of it that is no count, tone, audience or instruction is kept.
  // Greetings, thanks and politeness before the sentence or clause that names the deck are none of
  // its content ("Hi!", "Bonsoir,", "Сделайте, пожалуйста, презентацию …").
  const auto sentences = split_sentences(lines.front());
  std::vector<Text> rest;
  std::optional<std::size_t> asking_left;  // where the asking clause's own words stand in `rest`
  std::vector<Text> context;  // what the clauses before the one that asks say
  std::size_t bare_end = npos;  // where a subject said alone ends: before a clause read as count, tone or listeners
  std::size_t sentence = 0;
  for (const std::size_t asking = asking_sentence(sentences, lines.front(), request.said.subject.has_value()); sentence < asking; ++sentence) {
    for (const auto& clause : split_clauses(sentences[sentence])) {
      if (auto left = read_clause(clause, false, request.said)) context.push_back(*left);
    }
  }
  // "… un club de lecture pour enfants ? Ce sont les parents de mes clients qui la verront."
  bool watchers_later = false;
  for (std::size_t s = sentence + 1; s < sentences.size() && !watchers_later; ++s) {
    watchers_later = names_watchers(sentences[s]) || labels_listeners(sentences[s]);
  }
  // "… sobre X para principiantes? Es para el club de lectura.": a later sentence
  // whose first clause only says whom the deck is for.
  // "Pottery for beginners — … Our art circle.": a later sentence that is only a group of the asker's own names
  // who watches; the "for" of the asking sentence is the subject's.
  // Not one of a run of such fragments ("Our history. Our customers. Our future."), which are items.
  const auto group_alone_at = [&](std::size_t s) -> std::optional<Text> {
    const auto fragment = [&](std::size_t t) {
      const auto all = words(trimmed(sentences[t], U" .!"));
      return !all.empty() && all.size() <= 5 && one_of(possessives(), trimmed(all.front()).lower);
    };
    if ((s > 0 && fragment(s - 1)) || (s + 1 < sentences.size() && fragment(s + 1))) return std::nullopt;
    return own_group_alone(sentences[s]);
  };
  bool group_later = false;
  for (std::size_t s = sentence + 1; s < sentences.size() && !group_later; ++s) group_later = group_alone_at(s).has_value();
  bool for_whom_later = false;
  for (std::size_t s = sentence + 1; s < sentences.size() && !for_whom_later; ++s) {
    const auto clauses = split_clauses(sentences[s]);
    if (clauses.empty()) continue;
    const auto whom = audience_of(clauses.front(), false, false);
    for_whom_later = whom && nothing_but(whom->rest, {&filler_words(), &polite_words()});
  }
  // "…tentang X untuk anak:\n1. …\nUntuk orang tua murid.": a line of its own after the list, opened by "for".
  for (std::size_t l = 1; l < lines.size() && !for_whom_later; ++l) {
    const auto clauses = split_clauses(lines[l]);
    if (clauses.size() != 1 || without_list_marker(lines[l].utf8()) != lines[l].utf8()) continue;
    const auto whom = audience_of(clauses.front(), false, false);
    const bool opened = std::any_of(audience_leads().begin(), audience_leads().end(), [&](const auto& lead) {
      return !spaceless(lead.front()) && starts_with_phrase(trimmed(clauses.front()), lead);
    });
    for_whom_later = opened && whom && nothing_but(whom->rest, {&filler_words(), &polite_words()});
  }
  std::size_t listed_from = npos;  // where the items after a colon that opens a list start in `rest`
  std::optional<std::size_t> content_in_rest;  // a label of content with one item after the asking clause
  const std::size_t first_read = sentence;
  for (; sentence < sentences.size() && rest.empty(); ++sentence) {
    ItemRun run;
    std::size_t list_from = npos;
    const auto clauses = split_clauses(sentences[sentence], &list_from);
    // "テーマは盆栽です。聞き手は町内会の皆さんです。": once a label named the subject, a sentence that only says who
    // watches asks for nothing.
    const bool watchers_only = sentence > first_read && request.said.subject && names_watchers(sentences[sentence]);
    const std::size_t asking = watchers_only ? clauses.size() : asking_clause(clauses);
    for (std::size_t k = 0; k < clauses.size(); ++k) {
      if (k == list_from && k > asking) listed_from = rest.size();
      // "… en inglés, la mayoría de los vecinos son extranjeros": why that language, no point.
      if (k > asking && k != list_from && request.said.language && reason_beside_edit(clauses[k])) continue;
      // The subject, asked for or labelled, keeps its "for X" when a label after it names who watches.
      const bool labels_after = std::any_of(clauses.begin() + k + 1, clauses.end(), labels_listeners);
      const bool for_said_apart = for_whom_later && k >= asking && holds_subject_marker(clauses[k]);
      // Items of a list after a colon name content, never listeners apart ("…: cho uống sữa" is giving milk).
      const std::vector<Text> before_list(clauses.begin(), clauses.begin() + static_cast<std::ptrdiff_t>(std::min(list_from, clauses.size())));
      const bool apart = (k == asking && (watchers_later || labels_after || listeners_named_apart(before_list, k + 1))) || for_said_apart ||
                         (group_later && k >= asking) ||
                         (labels_after && labelled_field(clauses[k]));
      const Text* next = k + 1 < clauses.size() ? &clauses[k + 1] : nullptr;
      if (k == list_from && k > asking) run.opened_by_colon();
      auto left = language_named_as_item(clauses, k)
                      ? std::optional<Text>(clauses[k])
                      : run.item_or(clauses[k], next, request.said, k <= asking,
                                    [&] { return read_clause(clauses[k], false, request.said, k == asking, false, apart); });
      // Once a sentence before asked for the kind and left nothing, the next one holds no asking of its own.
      const bool asked_before = sentence > first_read && vehicle_in(sentences[first_read]).from != npos;
      if (left && k == asking && !labelled_field(clauses[k]) && !asked_before) asking_left = rest.size();
      if (left && k > asking && !content_in_rest && names_one_content(clauses[k], *left)) content_in_rest = rest.size();
      if (left && k >= asking) rest.push_back(*left);
      else if (left) context.push_back(*left);
      else if (k > asking && !rest.empty() && bare_end == npos) bare_end = rest.size();
    }
  }
  // Later sentences and lines: points, or the subject a vehicle alone left open ("It's about X").
  std::vector<Text> later;
  const bool subject_named = !rest.empty() && !names_no_subject(rest.front());
  std::optional<std::size_t> content_named;  // a later label of content with one item ("内容は X で")
  // "… at the next assembly. Most kids stay up far too late. I want to cover A, B and C.": a sentence of one clause
  // that asks nothing and leads into nothing, right before a sentence whose own words of asking open a list, tells
  // the situation; the list that follows holds the points.
  const auto context_before_list = [&](std::size_t s) {
    if (!subject_named || s + 1 >= sentences.size()) return false;
    const auto here = split_clauses(sentences[s], nullptr, subject_named);
    if (here.size() != 1 || here.front().typed.find_first_of(U":：") != npos) return false;
    const Text clause = trimmed(here.front(), U" .!?。！？");
    const bool unspaced = !clause.empty() && (spaceless(clause.lower.front()) || hangul(clause.lower.front()));
    // A statement of its own runs longer than an item said alone ("The history of sleep research.").
    const std::size_t length = word_count(clause);
    if (unspaced ? clause.size() < 7 : (length < 6 || (length < 8 && without_leading(clause, {&articles()}).size() < clause.size()))) return false;
    Reading scratch;
    const auto left = read_clause(clause, false, scratch);
    // Compared without spaces: reading sets elisions and clitics apart ("d' enfants").
    const auto unspaced_lower = [](const Text& t) {
      std::u32string out;
      for (char32_t c : t.lower) {
        if (!is_space(c)) out.push_back(c);
      }
      return out;
    };
    if (!left || unspaced_lower(trimmed(*left, U" .!?。！？")) != unspaced_lower(clause) || scratch.slide_count || scratch.language || scratch.audience ||
        scratch.tone || !scratch.dropped.empty() || !scratch.added.empty() || vehicle_in(clause).from != npos) {
      return false;
    }
    const auto next = split_clauses(sentences[s + 1], nullptr, subject_named);
    if (next.size() < 2) return false;
    const Text opener = trimmed(next.front(), U" .!?。！？");
    const auto items = points_of({sentences[s + 1].utf8()}, 20, {}, sentences[s + 1].utf8());
    if (items.size() < 2) return false;
    const Text first = trimmed(Text::of(items.front()), U" .!?。！？");
    // The words of asking before the first item: two words or more, or a few characters of a script without spaces.
    std::size_t lead = first.empty() ? npos : opener.lower.find(first.lower);
    // The item may be read with its article mended ("des écrans" read "les écrans"): found by the words after it.
    if (const auto item_words = words(first); lead == npos && item_words.size() >= 2) {
      const Text tail = trimmed(first.slice(item_words.front().size(), first.size()));
      lead = tail.empty() ? npos : opener.lower.find(tail.lower);
    }
    return lead != npos && lead > 0 && (word_count(opener.slice(0, lead)) >= 2 || (unspaced && lead >= 2));
  };
  for (; sentence < sentences.size(); ++sentence) {
    if (context_before_list(sentence)) continue;
    auto clauses = split_clauses(sentences[sentence], nullptr, subject_named);
    for (std::size_t k = 0; k + 1 < clauses.size(); ++k) {
      if (auto item = placed_first_item(clauses[k], clauses[k + 1])) clauses[k] = *item;
    }
    if (auto group = request.said.audience ? std::nullopt : group_alone_at(sentence)) {
      request.said.audience = group->utf8();
      continue;
    }
    ItemRun run;
    // "… para mostrar aos sócios. Sobretudo: custos para as famílias, X, Y": once the listeners were
    // named, whom an item of a later list is for belongs to the item.
    const bool items_after_listeners = request.said.audience.has_value() && clauses.size() >= 2;
    for (std::size_t k = 0; k < clauses.size(); ++k) {
      if (language_named_as_item(clauses, k)) later.push_back(clauses[k]);
      else if (auto left = run.item_or(clauses[k], k + 1 < clauses.size() ? &clauses[k + 1] : nullptr, request.said, false,
                                       [&] { return read_clause(clauses[k], false, request.said, false, false, items_after_listeners); })) {
        if (!subject_named && !content_named && names_one_content(clauses[k], *left)) content_named = later.size();
        later.push_back(*left);
      } else if (auto first = subject_named && k + 1 < clauses.size() ? first_item_spoken_of_after_slides(clauses[k]) : std::nullopt) {
        // The count went with the clause; what the slides speak of opens the list after it.
        later.push_back(*first);
      }
    }
  }
  // "Make 6 slides about A, B and C" on a line below the one that named the subject: the slides' topic
  // preposition opens a list of points, not a subject of its own.
  const auto first_of_list_after_slides = [&](const Text& clause) -> std::optional<Text> {
    for (const auto& marker : subject_markers()) {
      if (marker.size() < 2) continue;
      const std::size_t at = find_phrase(clause, marker);
      if (at == npos || at == 0) continue;
      const Text before = trimmed(clause.slice(0, at));
      const auto head = words(before);
      const bool slides = !head.empty() && (one_of(slide_words(), trimmed(head.back()).lower) || vehicle_in(head.back()).from != npos);
      const Text item = trimmed(clause.slice(at + marker.size(), clause.size()));
      if (slides && !item.empty() && word_count(item) <= 6) return item;
    }
    return std::nullopt;
  };
  for (std::size_t l = 1; l < lines.size(); ++l) {
    const auto clauses = placing_verb_off(clauses_by_line(lines[l], subject_named));
    std::vector<Text> texts;
    for (const auto& clause : clauses) texts.push_back(clause.text);
    for (std::size_t k = 0; k < clauses.size(); ++k) {
      const auto& clause = clauses[k];
      if (k == 0 && subject_named && clauses.size() >= 2 && !clause.listed) {
        if (auto item = first_of_list_after_slides(clause.text)) {
          // The count the clause holds is read all the same.
          read_clause(clause.text, false, request.said, false, false);
          later.push_back(*item);
          continue;
        }
      }
      if (language_named_as_item(texts, k, clause.listed)) later.push_back(clause.listed ? listed(clause.text) : clause.text);
      else if (auto left = read_clause(clause.text, false, request.said, false, clause.listed)) later.push_back(clause.listed ? listed(*left) : *left);
    }
  }
  std::vector<std::string> points;
  if (request.said.subject) {
    // A label or a quoted title names the subject; the words that asked for the deck go, the rest are points.
    for (std::size_t k = 0; k < rest.size(); ++k) {
      // "Підготуй, будь ласка, презентацію": the kind alone, cut from its asking by a comma, is no point.
      // A sentence read as the asking one after a label named the subject may open with a verb of covering
      // ("Sujet : X. Aborde A, B et C"): its first clause holds the first point.
      const bool asks = k == asking_left && !opens_with_covering_verb(rest[k]);
      if (!asks && !names_nothing_but_the_asking(rest[k].utf8())) points.push_back(rest[k].utf8());
    }
    for (const auto& t : later) points.push_back(t.utf8());
    request.points = points_of(points, point_limit, {}, text);
    const Text named = labelled_value(Text::of(*request.said.subject));
    request.title = capitalised(cut_at_word(named.utf8(), 80));
    request.subject = cut_at_word(named.utf8(), 80);
    return request;
  }
  if (rest.empty()) {
    // Only fields ("Audience: HR managers"), or only a greeting ("Olá, bom dia"): nothing names the subject.
    for (const auto& t : later) points.push_back(t.utf8());
    request.points = points_of(points, point_limit, {}, text);
    const auto clauses = split_clauses(sentences.front());
    const auto label = clauses.empty() ? std::nullopt : labelled_field(clauses.front());
    request.names_subject = label && label->field == Field::subject && !label->value.empty();
    // "我下周要给新员工讲报销流程。请做六页幻灯片。": the asking was all count and kind; a sentence before it
    // told what is presented.
    if (!request.names_subject) {
      for (const auto& clause : context) {
        if (auto told = presented_subject(clause)) {
          const Text named = as_titled(subject_without_words_around(without_listeners_before_marker(*told)));
          if (named.empty() || names_no_subject(named)) continue;
          request.title = capitalised(cut_at_word(named.utf8(), 80));
          request.subject = cut_at_word(named.utf8(), 80);
          request.names_subject = true;
          break;
        }
      }
    }
    return request;
  }

  // "Meine Chefin möchte, | dass ich X vorstelle": the clause of "that" after the comma carries what is asked.
  if (rest.size() > 1 && (!asking_left || *asking_left == 0)) {
    Text joined = Text::of(rest[0].typed + U", " + rest[1].typed);
    if (auto bid = after_bidding(joined); bid && bid->size() < rest[1].size() && !after_bidding(rest[0])) {
      // "… dass ich X auf Englisch vorstelle": the language it is to be given in, said inside.
      if (auto within = language_within(joined)) {
        if (!within->code.empty() && !request.said.language) request.said.language = within->code;
        joined = within->rest;
      }
      rest[0] = joined;
      rest.erase(rest.begin() + 1);
      for (std::size_t* at : {&listed_from, &bare_end}) {
        if (*at != npos && *at > 1) --*at;
      }
      if (content_in_rest && *content_in_rest > 1) --*content_in_rest;
    }
  }
  Text asked = rest.front();
  const Text unasked = without_request_leads(asked);
  bool asking = unasked.size() != asked.size();
  asked = unasked;
  std::optional<Text> said_before_colon;
  bool after_kind_colon = false;
  // "Quick one: a deck about X": words before a colon that opens the request are no part of it.
  for (char32_t colon : {U':', U'：'}) {
    const std::size_t at = asked.typed.find(colon);
    if (at == npos || at == 0) continue;
    const Text before = asked.slice(0, at);
    const Text after = trimmed(asked.slice(at + 1, asked.size()));
    if (asks_with_subject(after) && !asks_with_subject(before)) {
      asked = without_request_leads(after);
      said_before_colon = trimmed(before);
    } else if (asks_for_kind_only(before) && names_one_phrase(after)) {
      // "quick deck: how paper is made", "einen Vortrag halten: Bienen im Garten": the asking names the kind
      // alone, and the one phrase after its colon is what the deck is about.
      asked = after;
      asking = true;
      after_kind_colon = true;
    }
  }
  // "Our family reunion is in August and I want a slideshow about X": what asks after a clause of context.
  if (after_kind_colon) {
    // The phrase after the kind's colon is read already; what told of who asks stood before it.
  } else if (auto after = asked_after_context(asked)) asked = *after;
  // "मैं एक शिक्षक हूँ और मुझे … चाहिए": what asks after who asks tells of themselves.
  else if (auto after_asker = asked_after_asker(asked)) asked = *after_asker;
  // "We run a bike shop and I'd like …": the pronoun that tells of who asks is no lead of the asking.
  else if (auto told = asked_after_asker(rest.front())) asked = *told;
  else if (auto ran = after_asker_told(rest.front()); ran && !ran->empty()) asked = without_request_leads(*ran);
  // "I'm a guide and I need slides: X": after who asks, the kind alone as the label names the subject.
  if (asked.size() < rest.front().size()) {
    if (auto label = labelled_field(asked); label && label->field == Field::subject && !label->value.empty() && label->rest.empty() &&
                                            label->value.typed.find_first_of(U",、，") == npos) {
      asked = trimmed(label->value);
      asking = true;
    }
  }
  // "Pitch for our app: the problem" and "a talk on bees covering pollination": points after.
  for (char32_t colon : {U':', U'：'}) {
    const std::size_t at = asked.typed.find(colon);
    if (at != npos && at > 0) {
      // "a deck called Owls vs. Hawks: Who Hunts Better": a title named by its marker and written in capitals
      // runs on past its colon into its subtitle, one phrase with no list in it.
      static const List title_words = {U"called", U"titled", U"entitled", U"named", U"intitulé", U"intitulée", U"titulado",
                                       U"titulada", U"intitolato", U"intitolata", U"betitelt", U"getiteld"};
      const Text head = asked.slice(0, at);
      const Text subtitle = trimmed(asked.slice(at + 1, asked.size()), U" ?!.");
      const bool names_covering = points_to_list(subtitle) || std::any_of(point_verbs().begin(), point_verbs().end(), [&](const auto& v) {
                                    return find_phrase(subtitle, v) != npos;
                                  });
      std::size_t marker = npos;
      for (const auto& w : title_words) {
        if (const std::size_t found = find_phrase(head, w); found != npos) marker = found + w.size();
      }
      const Text title = marker == npos ? Text{} : trimmed(head.slice(marker, head.size()));
      const auto capital = [](const Text& t) { return !t.empty() && u_isupper(static_cast<UChar32>(t.typed.front())); };
      const bool one_phrase = subtitle.typed.find_first_of(U",;、，") == npos;
      if (capital(title) && capital(subtitle) && one_phrase && word_count(subtitle) <= 6) continue;
      // "a deck on Bees in Town: Hives on Every Roof. … Cover A, B and C": with the list said apart, one
      // phrase after the subject's colon is its subtitle, never a first point.
      // With no joiner in it, the one phrase names no list of its own either ("slides about Kites: a windy
      // pastime").
      const bool asks_with_head = holds_subject_marker(head) || vehicle_in(head).from != npos;
      if (one_phrase && word_count(subtitle) <= 8 && asks_with_head && !leads_into_items(subtitle) && !opens_list(subtitle) &&
          !names_covering && vehicle_in(subtitle).from == npos) {
        const bool joined = std::any_of(conjunctions().begin(), conjunctions().end(), [&](const auto& j) {
          return find_phrase(subtitle, j) != npos;
        });
        std::vector<std::string> apart;
        for (std::size_t k = 1; k < rest.size(); ++k) apart.push_back(rest[k].utf8());
        for (const auto& t : later) apart.push_back(t.utf8());
        if (!joined || points_of(apart, point_limit).size() >= 2) continue;
      }
      points.push_back(trimmed(asked.slice(at + 1, asked.size())).utf8());
      asked = trimmed(asked.slice(0, at));
      asking = true;
    }
  }
  for (const auto& lead : list_openings()) {
    const std::size_t at = find_phrase(asked, lead);
    if (at != npos && at > 0) {
      points.push_back(trimmed(asked.slice(at + lead.size(), asked.size())).utf8());
      asked = trimmed(asked.slice(0, at));
      asking = true;
    }
  }
  // "…über Goethes Faust mit den Punkten A, B und C", "…sobre Frida Kahlo con su vida, sus autorretratos y
  // la Casa Azul": "with" before the first of a list of points opens it, named as points or followed by
  // two items more.
  for (std::u32string_view with : {U"with", U"mit", U"avec", U"con", U"com", U"met", U"dengan", U"với", U"ile",
                                      U"med", U"с", U"cu", U"με", U"مع"}) {
    const std::size_t at = find_phrase(asked, with);
    if (at == npos || at == 0) continue;
    Text first = trimmed(asked.slice(at + with.size(), asked.size()));
    static const List articles_before = {U"the", U"den", U"die", U"les", U"los", U"las", U"os", U"as", U"i", U"de",
                                        U"gli", U"le"};
    static const List named_points = longest_first({U"points", U"topics", U"punkten", U"themen", U"puntos", U"pontos",
                                                     U"punti", U"punten", U"temas", U"tópicos", U"poin", U"sections",
                                                     U"onderwerpen", U"argomenti", U"temi", U"tematami", U"punktami",
                                                     U"темами", U"пунктами", U"ämnena", U"punkterna", U"emnerne"});
    const Text after_article = without_leading(first, {&articles_before});
    bool labelled = false;
    for (const auto& label : named_points) {
      if (label.size() < after_article.size() && starts_with_phrase(after_article, label)) {
        first = trimmed(after_article.slice(label.size(), after_article.size()));
        labelled = true;
        break;
      }
    }
    std::vector<std::string> more;
    for (std::size_t k = 1; k < rest.size(); ++k) more.push_back(rest[k].utf8());
    if (!labelled && (points_of(more, point_limit).size() < 2 || listed_from != npos)) continue;
    if (first.empty()) continue;
    points.insert(points.begin(), first.utf8());
    asked = trimmed(asked.slice(0, at));
    asking = true;
    break;
  }

  Text title = asked;
  Text subject = asked;
  bool vehicle_only = false;
  bool named_apart = false;  // a clause of its own names the subject ("It's about X")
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
  } else if (auto occasion = occasion_of_work_on_deck(asked)) {
    title = subject = *occasion;
    asking = true;
  } else if (auto modifier = modifier_before_kind(asked)) {
    title = subject = *modifier;
    asking = true;
  } else if (auto named = vehicle_in(asked).from == npos ? named_subject(asked, true) : std::nullopt) {
    // "it's about time management", the answer to what the talk is about
    title = subject = *named;
    asking = true;
  } else if (auto told = presented_subject(asked, asking)) {
    // "I have to present our budget review tomorrow", "社内勉強会でGitの使い方を説明したい"
    title = subject = *told;
    asking = true;
    // "… un atelier pour les familles sur X. Je voudrais aborder A, B et C": a talk told of before, and
    // what it is on, holds the subject; what the talking opens is the first of a list.
    if (rest.size() >= 3 && points.empty() && listed_from == npos) {
      for (const auto& clause : context) {
        if (auto event = subject_of_told_event(clause)) {
          points.push_back(told->utf8());
          title = subject = *event;
          break;
        }
      }
    }
    // "dass ich X auf Französisch erkläre": the language it is given in, said before the verb, is none of the object.
    if (auto within = language_within(title); within && !within->code.empty() && !trimmed(within->rest).empty()) {
      if (!request.said.language) request.said.language = within->code;
      title = subject = trimmed(within->rest);
    }
  } else if (auto marked = subject_by_marker(asked)) {
    // "江戸時代の食文化について…", "한국 음식에 대한 …", "关于台湾夜市的简报"
    title = subject = without_owned_place_before_topic(*marked);
    // "… sulle api per la scuola": what it is for, said after the subject, as after a kind.
    if (const Text bare = without_purpose_only_after(*marked); bare.size() < marked->size() && !bare.empty()) title = subject = bare;
    asking = true;
  } else if (auto before = subject_before_vehicle(asked)) {
    // "광합성에 대한 수업", "光合成の授業": the subject comes first.
    title = subject = *before;
    // "a member safety deck": the article is the kind's, not the subject's.
    if (static const List indefinite = {U"a", U"an"}; word_count(*before) >= 2) title = subject = without_leading(*before, {&indefinite});
    // "teaching a pottery workshop", "running a first aid class": the verb of holding the kind and its article are no
    // part of what it is about.
    title = subject = without_holding_verb(title);
    asking = true;
  } else if (const std::size_t at = after_vehicle(asked, &vehicle_only); at != npos && !vehicle_only) {
    title = subject = without_time_after(trimmed(asked.slice(at, asked.size())));
    asking = true;
  } else if (at != npos) {
    asking = true;
    // "I'm giving a research talk at a conference. It's about X."
    bool named_later = false;
    for (auto it = later.begin(); it != later.end(); ++it) {
      if (auto named = named_subject(*it)) {
        title = subject = *named;
        later.erase(it);
        named_later = named_apart = true;
        break;
      }
    }
    // "एक प्रस्तुति बनाइए, विषय है योग के लाभ": or in a clause after it.
    for (auto it = rest.begin() + 1; !named_later && it < rest.end(); ++it) {
      // "Quero a apresentação em espanhol, sobre o café brasileiro": the next clause opened or closed by a
      // subject marker.
      auto named = named_subject(*it, true);
      if (!named && it == rest.begin() + 1) named = subject_opening(*it);
      if (!named && content_in_rest && it == rest.begin() + static_cast<std::ptrdiff_t>(*content_in_rest)) named = one_item(*it);
      // "make an 8-slide deck: a guide to knots, for the scouts": one phrase alone after the colon of the kind.
      if (!named && listed_from == 1 && rest.size() == 2 && it == rest.begin() + 1 && asks_for_kind_only(asked) && names_one_phrase(*it)) {
        named = *it;
      }
      if (named) {
        title = subject = *named;
        rest.erase(it);
        named_later = named_apart = true;
      }
    }
    // "スライドを作ってもらえますか。内容は京都の観光スポットで": with no subject named, content of one item names it.
    if (!named_later && content_named && rest.size() == 1) {
      title = subject = one_item(later[*content_named]);
      later.erase(later.begin() + static_cast<std::ptrdiff_t>(*content_named));
      named_later = named_apart = true;
    }
    // "Can you help me make a presentation?": the kind and words of asking alone name no subject.
    if (!named_later && rest.size() == 1) {
      const VehicleAt vehicle = vehicle_in(asked);
      const Text around = vehicle.from == npos ? asked : cut_out(asked, vehicle.from, vehicle.to);
      // "pra mim", "for me" after the kind name who asks, not a subject.
      Text named = around;
      if (vehicle.from != npos) {
        const Text after = trimmed(asked.slice(vehicle.to, asked.size()));
        for (const auto& lead : audience_leads()) {
          if (lead.size() < after.size() && starts_with_phrase(after, lead) &&
              nothing_but(after.slice(lead.size(), after.size()), {&asking_pronouns()})) {
            named = trimmed(asked.slice(0, vehicle.from));
            break;
          }
        }
      }
      if (names_no_subject(named)) request.names_subject = false;
    }
    // "quarterly sales review deck": the kind after a bare subject is no part of it.
    if (auto bare = !named_later && request.names_subject ? subject_before_kind(asked) : std::nullopt) {
      // "a member safety deck": the article is the kind's, not the subject's.
      static const List indefinite = {U"a", U"an"};
      title = subject = without_holding_verb(word_count(*bare) >= 2 ? without_leading(*bare, {&indefinite}) : *bare);
    }
  } else {
    // "put together a yearly budget review": the article of what is made is no part of its name.
    if (static const List indefinite = {U"a", U"an"}; asking && !holds_subject_marker(asked)) {
      const Text bare = without_leading(asked, {&indefinite});
      if (bare.size() < asked.size() && word_count(bare) >= 2) title = subject = bare;
    }
    // "Quarterly report on our bakery's sales": the title as said, headings about what follows "on".
    for (const auto& marker : {std::u32string(U"on"), std::u32string(U"about"), std::u32string(U"for")}) {
      const std::size_t on = find_phrase(asked, marker);
      if (on != npos && on > 0 && word_count(asked.slice(0, on)) <= 4 && on + marker.size() < asked.size()) {
        subject = without_owned_place_before_topic(trimmed(asked.slice(on + marker.size(), asked.size())));
        // "quick on X", asked for: how soon it is wanted names no heading of its own.
        static const List quick = {U"quick", U"quickly", U"asap", U"fast"};
        if (asking && nothing_but(asked.slice(0, on), {&quick, &filler_words()})) title = subject;
        break;
      }
    }
  }
  // "vous pouvez faire 6 diapos, en allemand, sur X": the count took the kind with it, and the
  // subject comes in the clause after the asides, opened by its marker.
  if (!labelled && !named_apart && rest.size() > 1 && !holds_subject_marker(asked) && names_no_subject(title)) {
    // "Queria uns slides, em francês porque …, sobre X": asides of the language, and why it is asked,
    // may stand between; they are no points.
    // The language, with the reason for it said after it ("em inglês porque …", "in French since …").
    auto language_aside = [](const Text& clause) {
      Text bare = clause;
      std::size_t from = 0;
      for (const auto& word : words(clause)) {
        from = clause.lower.find(word.lower, from);
        if (from > 0 && aside_of_context(trimmed(clause.slice(from, clause.size())))) {
          bare = trimmed(clause.slice(0, from), U" ,;");
          break;
        }
        from += word.size();
      }
      return bare.empty() ? std::optional<std::string>() : language_asked(bare);
    };
    std::size_t asides = 0;
    for (std::size_t k = 1; k + 1 < rest.size() && (language_aside(rest[k]) || aside_of_context(rest[k])); ++k) ++asides;
    if (asides > 0 && subject_opening(rest[1 + asides])) {
      for (std::size_t k = 1; k <= asides; ++k) {
        if (auto code = language_aside(rest[k]); code && !code->empty() && !request.said.language) request.said.language = *code;
      }
      rest.erase(rest.begin() + 1, rest.begin() + 1 + static_cast<std::ptrdiff_t>(asides));
    }
    auto named = named_subject(rest[1], true);
    if (!named) named = subject_opening(rest[1]);
    if (named) {
      title = subject = *named;
      rest.erase(rest.begin() + 1);
      named_apart = asking = true;
    }
  }
  // "I have to present something on Friday, can you help?": a talk told of, with no subject of its own.
  const bool told_only = !labelled && !named_apart && request.names_subject && tells_of_talk_only(with_context(rest, context));
  if (told_only) {
    request.names_subject = false;
    rest.resize(1);
  }
  // "I'm a nurse and next week I train new staff on hand hygiene. Can you help me build a deck?": the
  // sentence that asks names no subject, one before it tells it.
  if (asking && names_no_subject(title)) {
    bool found = false;
    for (const auto& clause : context) {
      if (auto told = presented_subject(clause)) {
        title = subject = *told;
        request.names_subject = found = true;
        break;
      }
    }
    // "… an evening for new members in May on X. Can you help me …?": a talk told of, with what it is on.
    for (auto it = context.begin(); !found && it != context.end(); ++it) {
      if (auto told = subject_of_told_event(*it)) {
        title = subject = *told;
        request.names_subject = found = true;
      }
    }
  }
  // "… muss die neue Cloud-Strategie vorstellen. … 10 Folien zu Kosten, Sicherheit und Zeitplan": a list after
  // the kind holds the points of what a sentence of context presents.
  // "来月…勉強会をします。スライドは七枚で、A、B、Cを…": a bare list of three or more after such a sentence as well.
  if (auto told = (asking || rest.size() >= 3) && !labelled && !named_apart && points.empty() && listed_from == npos ? subject_told_before_list(title, rest, context)
                                                                         : std::nullopt) {
    points.insert(points.begin(), told->second.begin(), told->second.end());
    title = subject = told->first;
    asking = true;  // the rest of the list are points too
  }
  // The rest of the first sentence: points of a request, or more of a bare subject ("Revenue, costs and hiring").
  for (std::size_t k = 1; k < rest.size(); ++k) {
    // "… — ये बातें आएँ": a clause that only points back at the list before it is none of its items.
    if (asks_for_deck_only(rest[k]) || asks_for_deck_on_it(rest[k]) || points_to_list(rest[k])) continue;
    if (opens_list(rest[k])) asking = true;  // "…, ได้แก่ X, Y"
    if (asking || k >= bare_end || k >= listed_from) points.push_back(rest[k].utf8());
    else title = Text::of(title.typed + U", " + rest[k].typed);
  }
  for (const auto& t : later) {
    // "Twelve slides, about: …": the marker left of a clause that opened the list is no point.
    if (!asks_for_deck_only(t) && !points_to_list(t) && !nothing_but(t, {&subject_markers(), &point_verbs(), &filler_words(), &polite_words()})) {
      points.push_back(t.utf8());
    }
  }
  request.points = points_of(points, point_limit, {}, text);

  // "einen Vortrag über Bienen und bräuchte Folien": what a conjunction joins on about the deck itself
  // is no part of the subject.
  title = before_new_clause(before_joined_asking(title));
  subject = before_new_clause(before_joined_asking(subject));
  if (auto newcomers = newcomers_after(subject)) {
    if (!request.said.audience) request.said.audience = newcomers->second.utf8();
    subject = newcomers->first;
    if (auto in_title = newcomers_after(title)) title = in_title->first;
  }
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
  // "…, um sie unserem Chor zu zeigen": the purpose of showing it to someone names them, and is no part of the subject.
  if (auto shown = shown_to_as_purpose(title)) {
    if (!request.said.audience) request.said.audience = shown->who;
    title = shown->rest;
    if (auto in_subject = shown_to_as_purpose(subject)) subject = in_subject->rest;
  }
  if (asking && identified_language(lines.front().utf8()) == std::optional<std::string>("de")) {
    title = without_final_infinitive(trimmed(title), lines.front());
    subject = without_final_infinitive(trimmed(subject), lines.front());
    // "den Bürgern der Gemeinde unser neues Windkraftprojekt vorstellen": whom it is presented to, then what.
    if (auto both = dative_before_object(title, lines.front())) {
      if (!request.said.audience) request.said.audience = both->first.utf8();
      title = subject = both->second;
    }
  }
  // "한국 전통 음식이에요", "火山の仕組みです": a subject said as a sentence closes with its copula.
  title = as_titled(without_occasion_before_about(without_asking_around(subject_without_words_around(without_copula_after(title)))));
  subject = as_titled(without_occasion_before_about(without_asking_around(subject_without_words_around(without_copula_after(subject)))));
  // "योग के फायदे — इस विषय पर स्लाइड्स चाहिए": the asking points back to the subject said before it.
  // "I want to teach my troop about knots. I need slides on these points:": what the sentence before presents.
  if (points_to_list(title)) {
    // With none before, the request names no subject of its own ("Slides on these points please:").
    request.names_subject = false;
    for (const auto& clause : context) {
      if (auto told = presented_subject(clause)) {
        title = subject = as_titled(subject_without_words_around(without_listeners_before_marker(*told)));
        request.names_subject = true;
        break;
      }
    }
    // "मुझे … X के बारे में पढ़ाना है। इसमें A, B — ये बातें आएँ": the sentence that presents X was read as the
    // first item of the list pointed back at.
    if (!request.names_subject && request.points.size() >= 3) {
      const Text first = Text::of(request.points.front());
      if (auto told = presented_subject(first); told && word_count(first) >= 4) {
        title = subject = as_titled(subject_without_words_around(without_listeners_before_marker(*told)));
        request.points.erase(request.points.begin());
        request.names_subject = true;
      }
    }
  }
  if (points_back(title) && (said_before_colon || !context.empty())) {
    title = subject = as_titled(said_before_colon ? *said_before_colon : trimmed(context.back()));
  }
  // "We're starting a seed library and I need to present it": what who asks does, when the asking names
  // the deck by a pronoun or its kind alone.
  // The title read otherwise is then the asking's own words, or the clause of doing whole.
  if (auto doing = labelled || named_apart ? std::nullopt : object_of_doing_before_asking(sentences[first_read])) {
    // Words said just before a kind ("a member safety deck") are the subject it names.
    const auto before_kind = [&] {
      const std::size_t at = find_phrase(sentences[first_read], title.lower);
      return at != npos && vehicle_in(trimmed(sentences[first_read].slice(at + title.size(), sentences[first_read].size()))).from == 0;
    };
    const bool asking_words = trimmed(title).empty() || names_no_subject(title) ||
                              (word_count(title) <= 3 && find_phrase(sentences[first_read], title.lower) != npos && !before_kind());
    // "launching a night menu so I must": the clause of doing with the asking's own words after it.
    const bool doing_whole = title.size() > doing->size() && (title.lower.ends_with(doing->lower) ||
                                                              (find_phrase(title, doing->lower) != npos && find_phrase(title, U"and") != npos));
    if (asking_words || doing_whole) {
      // "launching a night menu": the indefinite article is the verb's, not the name's.
      static const List indefinite = {U"a", U"an", U"un", U"una", U"une", U"um", U"uma", U"uno", U"ein", U"eine", U"einen"};
      title = subject = as_titled(word_count(*doing) >= 2 ? without_leading(*doing, {&indefinite}) : *doing);
      request.names_subject = true;
    }
  }
  // "… jeg skal vise planen "X" til bestyrelsen", "am de arătat planul „X”": a title in quotes
  // that a longer reading ran into, after words of asking or telling, is the subject as set apart.
  if (auto quoted = quoted_span(lines.front())) {
    const auto opening = words(*quoted);
    const Text start = Text::of(opening[0].typed + U" " + opening[1].typed);
    std::size_t at = find_phrase(title, start.lower);
    // Right after its opening quote, the name starts within a word as the text is cut.
    for (std::u32string_view open : {U"'", U"‘"}) {
      if (const std::size_t q = title.lower.find(std::u32string(open) + start.lower); at == npos && q != npos) at = q + 1;
    }
    const Text before = at == npos ? Text{} : trimmed(title.slice(0, at), U" \"“„«'‘");
    if (at != npos && word_count(before) >= 2 && !nothing_but(before, {&articles()})) title = subject = *quoted;
  }
  request.title = capitalised(cut_at_word(without_oblique_article(without_asking_around(without_asker_after(title))).utf8(), 80));
  request.subject = cut_at_word(without_oblique_article(without_asking_around(without_asker_after(subject))).utf8(), 80);
  if (request.title.empty()) request.title = capitalised(cut_at_word(lines.front().utf8(), 80));
  if (request.subject.empty()) request.subject = request.title;
  return request;
}

}  // namespace

std::optional<std::string> subject_with_its_for(std::string_view opening, std::string_view later) {
  const Request read = read_request(opening, 8);
  if (!read.said.audience || read.subject.empty()) return std::nullopt;
  // "Actually it's for the parents", "change the audience to …": a change of mind leaves the subject as read.
  for (const auto& sentence : split_sentences(trimmed(Text::of(later)))) {
    for (const auto& clause : split_clauses(sentence)) {
      const Text said = trimmed(clause);
      const auto opens = [&](const List& list) { return std::any_of(list.begin(), list.end(), [&](const auto& w) { return starts_with_phrase(said, w); }); };
      if (opens(afterthought_words()) || opens(changing_verbs()) || changed_audience(said)) return std::nullopt;
    }
  }
  const Text text = Text::of(opening);
  const Text subject = Text::of(read.subject);
  const std::size_t at = text.lower.find(subject.lower);
  if (at == npos) return std::nullopt;
  const Text after = trimmed(text.slice(at + subject.size(), text.size()));
  for (const auto& lead : audience_leads()) {
    if (!starts_with_phrase(after, lead)) continue;
    const Text who = trimmed(after.slice(lead.size(), after.size()));
    const Text listeners = Text::of(*read.said.audience);
    if (!who.lower.starts_with(listeners.lower)) return std::nullopt;
    // "… für die Schule": what the deck is for, school work or a lesson, stays apart from the subject.
    if (names_purpose(listeners)) return std::nullopt;
    const std::size_t from = text.lower.find(who.lower, at + subject.size());
    if (from == npos) return std::nullopt;
    return trimmed(text.slice(at, from + listeners.size())).utf8();
  }
  return std::nullopt;
}

std::optional<std::string> written_language(std::string_view utf8) {
  const std::u32string text = to_u32(utf8);
  std::map<std::string, int> counts;
  bool kana = false;
  for (char32_t c : text) {
    if ((c >= 0xAC00 && c <= 0xD7AF) || (c >= 0x1100 && c <= 0x11FF) || (c >= 0x3130 && c <= 0x318F)) ++counts["ko"];
    // Kana letters; "・" separates lists in Chinese too.
    else if (c >= 0x3040 && c <= 0x30FF && c != 0x30FB && c != 0x30A0) { ++counts["ja"]; kana = true; }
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
