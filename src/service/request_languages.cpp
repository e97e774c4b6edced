#include "service/request_languages.h"

#include <algorithm>

#include <unicode/uchar.h>

#include "service/language_reading.h"
#include "service/planner_lexicon.h"
#include "service/request_audience.h"
#include "service/request_counts.h"
#include "service/request_labels.h"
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
      U"यह", U"बनाना", U"बनाइए", U"बनाएं", U"बनाएँ", U"करना", U"कीजिए", U"लिखो", U"लिखना", U"लिखिए", U"versión", U"versão", U"versione", U"versie", U"que sea", U"que esté", U"que seja", U"que soit",
      U"版", U"バージョン", U"버전", U"판",
      // "instead": "ขอเป็นภาษาอังกฤษแทนนะ", "英語に変えて", "영어로 바꿔줘"
      U"แทน", U"เปลี่ยน", U"เปลี่ยนเป็น", U"代わりに", U"変えて", U"대신", U"바꿔", U"바꿔줘", U"바꿔 줘", U"改成", U"换成", U"換成",
      U"के बजाय", U"बदल", U"बदल दो", U"à la place", U"en su lugar", U"em vez disso", U"sebagai gantinya", U"thay vào đó",
      U"invece", U"zamiast", U"вместо", U"instället", U"in plaats daarvan",
      // switching now: "agora passa pra inglês", "bytt till engelska"
      U"pra", U"para", U"agora", U"muda", U"troca", U"mudar", U"trocar", U"ahora", U"jetzt", U"maintenant", U"adesso", U"nu",
      U"teraz", U"теперь", U"зараз", U"sekarang", U"bây giờ", U"bytt", U"byt", U"zmień", U"поменяй", U"değiştir",
      // whole and preferred: "hazla entera en inglés", "meglio farla in tedesco", "فالأفضل أن يكون بالفرنسية"
      U"entera", U"entero", U"enteras", U"toda", U"todas", U"inteira", U"inteiro", U"entière", U"entier", U"intera", U"intero", U"komplett",
      U"vollständig", U"completely", U"fully", U"better", U"best", U"besser", U"mieux", U"melhor", U"meglio", U"beter",
      U"lebih baik", U"sebaiknya", U"tốt hơn", U"الأفضل", U"فالأفضل", U"من الأفضل", U"أن", U"يكون", U"تكون",
      // using a language: "usa el inglés", "dùng tiếng Anh", "verwende Englisch"
      U"use", U"usa", U"usar", U"usa o", U"utiliza", U"utilize", U"utilise", U"utilisez", U"verwende", U"verwenden",
      U"dùng", U"sử dụng",
      // a consequence leading to the asking after its reason: "so in Japanese", "所以请做成英文的", "joten tee se ruotsiksi"
      U"so", U"therefore", U"então", U"entonces", U"así que", U"por eso", U"donc", U"alors", U"also", U"deshalb", U"daher",
      U"quindi", U"perciò", U"dus", U"daarom", U"więc", U"dlatego", U"поэтому", U"тому", U"тож", U"så", U"derfor", U"därför",
      U"joten", U"siksi", U"eli", U"jadi", U"makanya", U"nên", U"vì vậy", U"vậy nên", U"इसलिए", U"所以", U"因此", U"所以请",
      U"所以請", U"请", U"請", U"だから", U"なので", U"그래서", U"그러니까", U"ώστε", U"οπότε", U"επομένως", U"ezért", U"tehát",
      // Finnish making and the deck: "tee se", "tehkää kaikki"
      U"tee", U"tehkää", U"tehdä", U"se", U"ne", U"kaikki", U"koko", U"esitys", U"diat", U"siitä", U"niistä", U"sen",
      // changing the language by its noun: "ganti bahasanya ke …", "đổi ngôn ngữ sang …", "غيّر اللغة إلى …",
      // "भाषा बदलकर … कर दो", "dilini … değiştir"
      U"change", U"switch", U"switch to", U"change to", U"bahasanya", U"ngôn ngữ", U"ngôn ngữ của", U"chuyển sang", U"đổi sang",
      U"إلى", U"الى", U"غير", U"غيّر", U"غيري", U"بدل", U"بدّل", U"حوّل", U"اللغة", U"لغة", U"العرض",
      U"बदलकर", U"बदल कर", U"भाषा", U"dilini", U"dili", U"jazyk", U"язык", U"мову", U"γλώσσα",
      // "em inglês mesmo", "en inglés también": a word that stresses the asking
      U"mesmo", U"mismo", U"même", U"aussi", U"too", U"as well", U"también", U"também", U"auch", U"anche", U"ook", U"juga",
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
      if (bare.size() < clitic.size() + 3 || bare.compare(bare.size() - clitic.size(), clitic.size(), clitic) != 0) continue;
      const std::u32string verb = bare.substr(0, bare.size() - clitic.size());
      // Italian drops the infinitive's last vowel before the pronoun ("farla", "tradurla"): the verb as listed.
      std::u32string listed;
      for (const List* verbs : {&translate_verbs(), &edit_verbs(), &making_verbs()}) {
        for (const auto& v : *verbs) {
          if (listed.empty() && (folded(v) == verb || folded(v) == verb + U"e")) listed = v;
        }
      }
      if (!listed.empty()) {
        kept = listed + U" " + clitic;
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

std::optional<std::string> language_asked_by_words(const Text& clause);
bool follows_subject_marker(const Text& clause, std::size_t at);

const List& language_politeness();

std::optional<std::string> language_asked(const Text& said) {
  const Text clause = spaceless(said.lower.empty() ? U' ' : said.lower.front()) ? said : with_case_endings_off(with_verb_clitics_apart(said));
  for (const auto& [name, code, locales] : deck_language_names()) {
    // A name of one or two letters is some language's word for something else.
    if (name.size() < 3 && !spaceless(name.front()) && !(name.front() >= 0xAC00 && name.front() <= 0xD7AF)) continue;
    const std::size_t at = find_phrase(clause, name);
    if (at == npos || follows_subject_marker(clause, at)) continue;
    if (nothing_but(clause, {&language_names_apart(), &translate_words(), &translate_verbs(), &filler_words(), &language_asking(),
                             &edit_verbs(), &making_verbs(), &deck_pronouns(), &conjunctions(), &request_tails(), &request_leads(),
                             &language_politeness(), &vehicle_words(), &articles()})) {
      return code;
    }
  }
  return language_asked_by_words(said);
}

namespace {

// "Ce sera pour des importateurs, donc …", "Смотреть будут студенты из Казани, так что …": the reason given is who
// watches, which the brief keeps.
bool names_whom_alone(const Text& reason) {
  // "Студенты из Китая, поэтому …": listeners alone, as said in answer.
  if (listeners_answer(reason)) return true;
  // The deck may be named as the one it is for ("Bài này dành cho …", "Ini buat …").
  static const List deck = {U"này", U"bài này", U"bài", U"ini", U"itu", U"यह", U"ये", U"this", U"it", U"it's", U"this is"};
  const auto found = audience_of(reason, false, false);
  return found && nothing_but(found->rest, {&filler_words(), &polite_words(), &deck_pronouns(), &vehicle_words(), &deck});
}

// Where the asking for a language at the end of a clause starts: before the words of asking that lead
// to it ("… so do it in Spanish"), and before a reason joined to it ("Most of them speak Spanish so"),
// which says why and is no content. A clause that asks for the deck itself keeps what comes first.
std::size_t reason_before(const Text& clause, std::size_t from) {
  const Text head = without_trailing(trimmed(clause.slice(0, from)), {&edit_verbs(), &deck_pronouns(), &making_verbs(),
                                                                      &asking_modals(), &asking_pronouns(), &polite_words()});
  // "… phở, nhưng | bằng tiếng Anh": the contrast goes with the asking.
  const Text before_contrast = without_trailing(head, {&contrasts()});
  if (before_contrast.size() < head.size() && !before_contrast.empty()) {
    std::size_t end = before_contrast.size();
    while (end > 0 && std::u32string_view(U" ,").find(clause.typed[end - 1]) != std::u32string_view::npos) --end;
    return end;
  }
  for (const auto& joiner : consequence_words()) {
    if (joiner.size() > head.size() || !ends_with_phrase(head, joiner)) continue;
    const Text reason = trimmed(head.slice(0, head.size() - joiner.size()));
    if (vehicle_in(reason).from != npos) break;
    // "cho khách Nhật xem nên …": a reason that names who watches stays, without its joiner.
    if (names_whom_alone(reason)) return head.size() - joiner.size();
    return 0;
  }
  // "… ชาวเกาหลี ทำ|เป็นภาษาเกาหลี": in Thai the verb of making said right before the language goes with it.
  const Text before_verb = without_trailing(trimmed(clause.slice(0, from)), {&making_verbs()});
  if (!head.empty() && thai(head.lower.back()) && before_verb.size() < trimmed(clause.slice(0, from)).size()) return before_verb.size();
  return from;
}

// A kind of presentation or slides ("स्लाइड", "Folien") open the text.
bool starts_with_vehicle(const Text& text) {
  return std::any_of(vehicle_words().begin(), vehicle_words().end(), [&](const auto& v) { return starts_with_phrase(text, v); }) ||
         (!text.empty() && vehicle_in(text).from == 0);
}

}  // namespace

// Politeness and "let it be" said with a language asked for in languages that are no deck language ("v
// němčině prosím", "po niemiecku proszę", "İngilizce olsun", "på tyska tack").
const List& language_politeness() {
  static const List list = {U"prosím", U"proszę", U"prosze", U"будь", U"ласка", U"lütfen", U"snälla", U"tack", U"alstublieft",
                            U"graag", U"piacere", U"favor", U"bitteschön", U"من", U"فضلك", U"בבקשה", U"olsun", U"olsa", U"grazie", U"misin",
                            // the request verb joined to what follows ("만들어 주시고, …")
                            U"주시고", U"해 주시고", U"주고",
                            U"kiitos", U"kiitti", U"takk", U"παρακαλώ", U"ευχαριστώ", U"kérem", U"kérlek",
                            // a preference said after it: "in Dutch preferably", "en anglais de préférence"
                            U"preferably", U"ideally", U"if possible", U"de preferência", U"de preferencia", U"preferencialmente",
                            U"preferiblemente", U"de préférence", U"idéalement", U"vorzugsweise", U"am liebsten", U"möglichst",
                            U"di preferenza", U"preferibilmente", U"bij voorkeur", U"helst", U"mieluiten", U"mieluummin",
                            U"najlepiej", U"желательно", U"бажано", U"tercihen", U"sebaiknya", U"kalau bisa",
                            U"mısın", U"musun", U"müsün", U"부탁해", U"부탁해요", U"부탁합니다", U"부탁드려요", U"부탁드립니다",
                            // "can you?" closing the asking in Thai
                            U"ได้ไหม", U"ได้มั้ย", U"ได้ไหมครับ", U"ได้ไหมคะ", U"ได้มั้ยครับ", U"ได้มั้ยคะ",
                            // particles that close a follow-up: "in Korean though", "viết bằng tiếng Hàn luôn nha"
                            U"though", U"tho", U"anyway", U"too", U"as well", U"luôn", U"nhé", U"nha", U"nhá", U"ạ", U"đi",
                            U"aja", U"ya", U"dong", U"auch", U"aussi", U"también", U"também", U"anche", U"ook", U"också",
                            U"भी", U"ही", U"però", U"jednak", U"dennoch", U"quand même", U"お願いね", U"お願い", U"頼む", U"頼むね",
                            // a change of mind closing it: "in German instead", "på tyska istället"
                            U"instead", U"stattdessen", U"lieber", U"plutôt", U"à la place", U"en cambio", U"mejor", U"em vez disso",
                            U"invece", U"in plaats daarvan", U"liever", U"istället", U"i stället", U"i stedet", U"zamiast tego",
                            U"вместо этого", U"thay vào đó",
                            U"ね", U"よ", U"吧", U"哦", U"呀",
                            // a wish or a need closing the asking in Korean: "영어로 만들어 주시면 좋겠어요", "만들어야 해요"
                            U"주시면 좋겠어요", U"주시면 좋겠습니다", U"주시면 좋겠네요", U"주면 좋겠어", U"주면 좋겠어요", U"줬으면 좋겠어요",
                            U"줬으면 좋겠어", U"좋겠어요", U"좋겠습니다", U"좋겠어", U"만들어야", U"해야", U"해요", U"돼요", U"합니다",
                            U"해야 해요", U"해야 돼요", U"해야 합니다", U"해야 해", U"해야 돼"};
  return list;
}

// A language asked for between `from` and `to` when it closes the clause, or a subject, the listeners or
// the asking follows it ("en inglés sobre la Alhambra", "用英文做一个…"); "a lesson in French grammar"
// asks for none.
std::optional<LanguageWithin> asked_between(const Text& clause, std::size_t from, std::size_t to, const std::string& code) {
  // "영어로 된 발표 자료", "英語でのスライド": a word that makes the language a qualifier of the kind after it.
  static const List qualifying = longest_first({U"된", U"되어 있는", U"작성된", U"の"});
  for (const auto& word : qualifying) {
    const Text after = trimmed(clause.slice(to, clause.size()), U" ");
    const bool joined = after.lower.starts_with(word) && (hangul(word.front()) ? starts_with_phrase(after, word) : true);
    // The kind may follow the subject it is about ("영어로 된 주차 안내 슬라이드").
    const Text qualified = trimmed(after.slice(word.size(), after.size()), U" ");
    // "영어로 된 책 읽기에 대한 발표": a subject marked after it holds the language itself.
    const bool marked = holds_subject_marker(qualified) ||
                        std::any_of(subject_postpositions().begin(), subject_postpositions().end(),
                                    [&](const auto& p) { return qualified.lower.find(p) != npos; });
    // "영어로 된 동화책 읽기 발표": an activity named by a verb ("읽기", "말하기") is done with the thing in that language.
    const std::size_t kind_at = vehicle_in(qualified).from;
    const Text before_kind = kind_at == npos ? Text() : trimmed(qualified.slice(0, kind_at));
    const bool activity = !before_kind.empty() && before_kind.lower.back() == U'기';
    const bool kind_later = hangul(word.front()) && kind_at != npos && !marked && !activity;
    if (!joined || (!starts_with_vehicle(qualified) && !kind_later)) continue;
    to = clause.size() - after.size() + word.size();
    break;
  }
  Text rest = trimmed(clause.slice(to, clause.size()));
  // "ขอเป็นภาษาญี่ปุ่นนะ คนดูเป็น…": Thai parts sentences with a space, so the asking ends at the first one after it.
  std::size_t thai_end = npos;
  for (std::size_t at = to; at < clause.size() && thai_end == npos; ++at) {
    if (is_space(clause.lower[at]) && thai_phrase_ends_at(clause, at) && at > to) thai_end = at;
  }
  if (thai_end != npos) rest = trimmed(clause.slice(to, thai_end));
  // "en allemand s'il te plaît (c'est pour ma classe)": an aside in brackets closing the clause stays apart from it.
  std::size_t aside_at = npos;
  if (!rest.empty() && (rest.typed.back() == U')' || rest.typed.back() == U'）')) {
    const std::size_t open = rest.typed.find_last_of(U"(（");
    if (open != npos && open > 0) {
      aside_at = clause.size() - rest.size() + open;
      rest = trimmed(rest.slice(0, open));
    }
  }
  // "ขอเป็นภาษาอังกฤษนะคะ 8 สไลด์", "in English please, 8 slides": a count after the politeness closes the clause too, and stays.
  std::size_t closing_end = aside_at == npos ? (thai_end == npos ? clause.size() : thai_end) : aside_at;
  bool count_closes = false;
  const auto count_after = count_span(rest);
  if (count_after && count_after->from > 0 && trimmed(rest.slice(count_after->to, rest.size()), U" .!?").empty() &&
      nothing_but(trimmed(rest.slice(0, count_after->from), U" ,"), {&filler_words(), &request_tails(), &polite_words(), &language_politeness()})) {
    std::size_t rest_at = to;
    while (rest_at < clause.size() && is_space(clause.lower[rest_at])) ++rest_at;
    closing_end = rest_at + count_after->from;
    count_closes = true;
  }
  // Scripts without spaces ask with the name first and politeness alone after it ("ドイツ語でお願いします", "영어로 부탁해요").
  const bool unspaced = !clause.empty() && (spaceless(clause.lower.front()) || hangul(clause.lower.front()));
  // "… auf Spanisch erstellen?", "… in het Duits maken": languages that close the clause with the verb of making say it after.
  // A verb of doing stands for it as well ("kun je het in het Engels doen?", "kannst du es auf Englisch tun?").
  // Dutch closes "maak er Duits van" with the particle before the verb.
  static const List doing_verbs = {U"doen", U"tun", U"machen", U"do", U"göra", U"gøre", U"gjøre", U"zrobić", U"udělat", U"van"};
  // "Hindi mein banana", "English mein chahiye", "deck Hindi mein ho": Hindi in Latin letters closes with a verb of
  // making, wanting or being after its postposition.
  static const List latin_hindi_closers = longest_first({U"banana", U"banao", U"bana do", U"banaiye", U"bana dijiye", U"bana dena",
                                                         U"chahiye", U"chaiye", U"ho", U"hon", U"hona", U"hona chahiye",
                                                         U"honi chahiye", U"hai", U"karo", U"kar do", U"karna", U"rakho"});
  const Text upto = trimmed(clause.slice(0, to));
  const bool latin_hindi = (ends_with_phrase(upto, U"mein") || ends_with_phrase(upto, U"me")) && !rest.empty() &&
                           nothing_but(rest, {&latin_hindi_closers, &polite_words(), &language_politeness()});
  // "in Spanish so my students can follow: X, Y", "auf Spanisch, damit alle mitkommen": a clause of purpose after
  // it says why, and closes the asking up to a colon that opens what the deck holds.
  static const List purpose_words = longest_first({
      U"so", U"so that", U"so they", U"so the", U"in order that", U"damit", U"sodass", U"so dass", U"afin que", U"pour que",
      U"para que", U"pra que", U"perché", U"affinché", U"zodat", U"opdat", U"supaya", U"agar", U"biar", U"sehingga", U"để",
      U"เพื่อให้", U"ताकि", U"जिससे", U"чтобы", U"żeby", U"aby", U"så att", U"så at", U"diye", U"以便", U"好让", U"好讓",
      U"让", U"讓"});
  bool purpose_closes = false;
  if (from > 0 && !rest.empty() && !count_closes &&
      std::any_of(purpose_words.begin(), purpose_words.end(), [&](const auto& w) { return starts_with_phrase(rest, w); })) {
    const std::size_t colon = clause.typed.find_first_of(U":：", to);
    const std::size_t end = colon == npos ? clause.size() : colon;
    if (end <= closing_end) {
      closing_end = end;
      purpose_closes = true;
    }
  }
  const bool closes = purpose_closes || latin_hindi || ((from > 0 || unspaced) && (rest.empty() || count_closes ||
                                                 nothing_but(rest, {&filler_words(), &request_tails(), &polite_words(), &language_politeness()}) ||
                                                 (from > 0 && nothing_but(rest, {&making_verbs(), &doing_verbs, &polite_words(), &language_politeness()})) ||
                                                 // "अंग्रेज़ी में होनी चाहिए", "auf Englisch sein": a verb of being closes it too
                                                 (from > 0 && only_frames_setting(rest))));
  const auto opens = [&](const List& list) {
    return std::any_of(list.begin(), list.end(), [&](const auto& m) { return starts_with_phrase(rest, m); });
  };
  // "auf Französisch: Bestäubung, Honig": a colon after it opens what the deck holds; so does one after
  // politeness ("In Spanish please: a deck on …").
  std::size_t polite_to = to;
  for (bool more = true; more;) {
    more = false;
    const Text after = trimmed(clause.slice(polite_to, clause.size()), U" ");
    for (const List* list : {&polite_words(), &request_tails(), &language_politeness()}) {
      for (const auto& word : *list) {
        if (word.size() >= after.size() || !starts_with_phrase(after, word)) continue;
        polite_to = clause.size() - after.size() + word.size();
        more = true;
        break;
      }
      if (more) break;
    }
  }
  const Text raw = trimmed(clause.slice(polite_to, clause.size()), U" ");
  const bool lists = !rest.empty() && !raw.empty() && (raw.typed.front() == U':' || raw.typed.front() == U'：');
  // "अंग्रेज़ी में एक प्रस्तुति": the kind of presentation follows it.
  // "英語で8枚のスライド", "in French 8 slides on X": a count between it and the kind.
  // "en alemán de 5 diapositivas sobre X", "in German with 6 slides": the count may follow its preposition.
  static const List measure_links = {U"de", U"of", U"with", U"con", U"com", U"avec", U"mit", U"di", U"da", U"van", U"met",
                                     U"med", U"dengan", U"с", U"z", U"ze"};
  auto counted = count_span(rest);
  if (!(counted && counted->from == 0)) {
    const Text linked = without_leading(rest, {&measure_links});
    if (const auto after_link = count_span(linked); linked.size() < rest.size() && after_link && after_link->from == 0 &&
                                                    after_link->slide_word != npos) {
      counted = CountSpan{0, after_link->to + (rest.size() - linked.size()), after_link->value,
                          after_link->slide_word + (rest.size() - linked.size())};
    }
  }
  const Text after_count = counted && counted->from == 0 ? trimmed(rest.slice(counted->to, rest.size())) : Text();
  const bool names_kind = opens(vehicle_words()) || starts_with_vehicle(without_leading(rest, {&articles()})) ||
                          (counted && counted->from == 0 && (counted->slide_word != npos || starts_with_vehicle(after_count))) ||
                          (lists && starts_with_vehicle(without_leading(trimmed(raw.slice(1, raw.size())), {&articles()})));
  // "请用西班牙语做…": at the start of the clause, politeness aside.
  const bool starts = from == 0 || nothing_but(clause.slice(0, from), {&polite_words(), &request_leads()});
  // "英語で茶道についてスライドを作って", "영어로 된 주차 안내 슬라이드": opening the request in a script without
  // spaces, the language is followed by the subject and the kind asked for, in that order.
  // A qualifier left after it ("영어로 된 책", "英語の本") makes the language part of what it qualifies.
  const bool qualifies_other = std::any_of(qualifying.begin(), qualifying.end(), [&](const auto& w) { return rest.lower.starts_with(w); });
  const bool opens_request = starts && unspaced && !qualifies_other && vehicle_in(rest).from != npos &&
                             (holds_subject_marker(rest) || vehicle_in(rest).from > 0);
  // "…, dass ich es auf Englisch vorstelle, …", "… dat ik het in het Engels presenteer.": a clause that puts its verb
  // last ends on one word in lower case right after the language, before a comma or the clause's end.
  const bool verb_last = [&] {
    // What makes the verb go last: a subordinating word, or a modal whose infinitive closes the clause.
    static const List verb_last_openers = {U"dass", U"daß", U"ob", U"weil", U"wenn", U"damit", U"soll", U"sollen", U"möchte",
                                           U"will", U"muss", U"kann", U"werde", U"dat", U"omdat", U"of", U"moet", U"wil",
                                           U"zal", U"ga"};
    if (from == 0) return false;
    const auto before = words(clause.slice(0, from));
    if (std::none_of(before.begin(), before.end(), [](const Text& w) { return one_of(verb_last_openers, w.lower); })) return false;
    std::size_t end = 0;
    while (end < rest.size() && !is_space(rest.typed[end]) && rest.typed[end] != U',' && rest.typed[end] != U'.') ++end;
    const Text verb = rest.slice(0, end);
    const Text after = trimmed(rest.slice(end, rest.size()));
    return end > 3 && verb.typed == verb.lower && std::all_of(verb.lower.begin(), verb.lower.end(), [](char32_t c) { return u_isalpha(c); }) &&
           (after.empty() || after.typed.front() == U',' || after.typed.front() == U'.');
  }();
  const bool marks = lists || verb_last || opens(subject_markers()) || names_kind || (starts && opens(making_verbs())) ||
                     (from > 0 && opens(audience_leads())) || opens_request;
  if (!closes && !marks) return std::nullopt;
  if (closes) from = reason_before(clause, from);
  // "erstelle die Präsentation auf Englisch: X" reads as "erstelle die Präsentation: X", a label of its subject.
  if (lists && !closes) {
    const Text head = trimmed(clause.slice(0, from), U" ");
    // "In Spanish please: a deck on X": with nothing before it, what follows the colon is the request.
    if (head.empty() || nothing_but(head, {&polite_words(), &request_leads()})) return LanguageWithin{code, trimmed(raw.slice(1, raw.size()))};
    return LanguageWithin{code, Text::of(head.typed + raw.typed)};
  }
  return LanguageWithin{code, cut_out(clause, from, closes ? closing_end : to)};
}

// The words of a text in scripts that put spaces between them, where each stands: a hyphen parts them
// ("Portuguese-language", "по-французски"), an apostrophe within one keeps it whole ("İngilizce'ye").
struct Token {
  std::size_t from, to;
  std::u32string lower;
};

std::vector<Token> tokens_of(const Text& text) {
  std::vector<Token> out;
  const auto letter = [](char32_t c) { return word_char(c) && !spaceless(c) && !hangul(c); };
  for (std::size_t i = 0; i < text.size();) {
    if (!letter(text.lower[i])) {
      ++i;
      continue;
    }
    std::size_t end = i;
    while (end < text.size() && (letter(text.lower[end]) || ((text.lower[end] == U'\'' || text.lower[end] == U'’') &&
                                                             end + 1 < text.size() && letter(text.lower[end + 1])))) {
      ++end;
    }
    out.push_back({i, end, text.lower.substr(i, end - i)});
    i = end;
  }
  return out;
}

// Words that lead to the language asked for ("in", "auf", "en", "v", "w", "po", "на", "på", "dalam"), with
// the languages each is a word of: a name leads from one in its own language ("in Korean", "po
// koreańsku"), so "in Korea" is no Indonesian "Korea".
struct LanguageLead {
  std::u32string word;
  std::vector<std::string> languages;
};

const std::vector<LanguageLead>& lead_table() {
  static const std::vector<std::string> slavic_east = {"ru", "uk", "be", "bg", "sr", "mk"};
  static const std::vector<LanguageLead> table = {
      {U"in", {"en", "de", "nl", "it", "ro"}}, {U"în", {"ro"}}, {U"into", {"en"}}, {U"en", {"fr", "es", "ca"}}, {U"em", {"pt"}},
      {U"auf", {"de"}}, {U"ins", {"de"}}, {U"op", {"nl"}}, {U"na", {"pt", "pl", "cs", "sk", "hr", "sl", "bs", "sr"}},
      {U"po", {"pl", "cs", "sk", "hr", "sl", "bs", "sr"}}, {U"w", {"pl"}}, {U"we", {"pl"}}, {U"v", {"cs", "sk", "sl"}},
      {U"ve", {"cs", "sk"}}, {U"på", {"sv", "nb", "nn", "no", "da"}}, {U"till", {"sv"}}, {U"dalam", {"id", "ms"}},
      {U"bằng", {"vi"}}, {U"sang", {"vi"}}, {U"al", {"es", "it", "ca"}}, {U"au", {"fr"}}, {U"на", slavic_east},
      {U"по", slavic_east}, {U"в", slavic_east}, {U"во", slavic_east}, {U"у", slavic_east},
      // verbs of using a language ("pakai bahasa Jepang", "dùng tiếng Anh")
      {U"pakai", {"id", "ms"}}, {U"pake", {"id", "ms"}}, {U"gunakan", {"id", "ms"}}, {U"menggunakan", {"id", "ms"}},
      {U"dùng", {"vi"}},
      // Greek leads with the preposition and the article in one word ("στα γαλλικά"), Dutch "er … van maken" with
      // the pronoun standing for the deck
      {U"στα", {"el"}}, {U"σε", {"el"}}, {U"στο", {"el"}}, {U"στην", {"el"}}, {U"er", {"nl"}},
  };
  return table;
}

const List& language_leads() {
  static const List list = [] {
    List out;
    for (const auto& lead : lead_table()) out.push_back(lead.word);
    return out;
  }();
  return list;
}

// Whether a name written in `locales` may follow the lead: always, when the lead is none of the table's.
bool lead_fits(std::u32string_view lead, const std::vector<std::string>& locales) {
  for (const auto& entry : lead_table()) {
    if (entry.word != lead) continue;
    return std::any_of(entry.languages.begin(), entry.languages.end(),
                       [&](const auto& l) { return std::find(locales.begin(), locales.end(), l) != locales.end(); });
  }
  return true;
}

// A language that is no deck language named after a lead in the lead's own language: as listed or with
// an ending written on ("auf Italienisch", "in Italian"), and with a case ending in its place only after
// the leads of the languages that decline names ("v italštině", "по-итальянски"), so "in Asturias" is
// no "Asturian".
bool other_language_after(const std::u32string& lead, const std::u32string& word) {
  static const List case_leads = {U"na", U"po", U"w", U"we", U"v", U"ve", U"на", U"по", U"в", U"во", U"у"};
  if (!one_of(language_leads(), lead)) return false;
  const auto other = other_language_of_word(word);
  return other && lead_fits(lead, other->locales) && (!other->inflected || one_of(case_leads, lead));
}

// The word for language, said between the lead and the name or after it ("w języku niemieckim", "in
// lingua inglese", "dalam bahasa Jepang", "presentasi berbahasa Jepang", "फ्रेंच भाषा में", "باللغة").
const List& language_nouns() {
  static const List list = {U"language", U"sprache", U"langue", U"idioma", U"língua", U"lingua", U"lengua", U"taal",
                            U"język", U"języku", U"язык", U"языке", U"мові", U"мовою", U"jazyce", U"jazyk", U"bahasa",
                            U"berbahasa", U"tiếng", U"भाषा", U"dil", U"dilinde", U"dilde", U"språk", U"språket", U"limba",
                            U"اللغة", U"باللغة", U"שפה", U"בשפה", U"nyelven", U"nyelvű", U"nyelvre", U"γλώσσα"};
  return list;
}

// Articles between a lead and the name ("in het Duits", "на английском", "en el idioma").
const List& name_articles() {
  static const List list = {U"the", U"het", U"de", U"la", U"el", U"o", U"a", U"le", U"l", U"il", U"lo", U"das", U"die",
                            U"dem", U"den", U"der", U"os", U"as", U"bir"};
  return list;
}

// After the name in languages that put it first: "İngilizce olarak", "फ्रेंच में".
const List& language_postpositions() {
  // "Hindi mein", "English me": Hindi written in Latin letters.
  static const List list = {U"olarak", U"में", U"dilinde", U"mein", U"me"};
  return list;
}

// The start of a verb of translating in any of its forms ("traduz", "tradúcela", "übersetze",
// "przetłumacz", "переведи", "çevir", "terjemahkan").
const List& translate_stems() {
  static const List list = {U"transl", U"übersetz", U"tradu", U"vertaal", U"tłumacz", U"przetłumacz", U"переве",
                            U"перекла", U"přelož", U"prelož", U"çevir", U"terjemah", U"översätt", U"oversæt", U"oversett",
                            U"käännä", U"ترجم", U"תרגם"};
  return list;
}

bool translates(const std::u32string& word) {
  return std::any_of(translate_stems().begin(), translate_stems().end(), [&](const auto& s) { return word.starts_with(s); });
}

// A deck language named where a request asks for one, by where the word stands: after a lead ("in
// French", "ve francouzštině", "w języku niemieckim", "بالإسبانية"), before a postposition ("İngilizce
// olarak"), on the kind of presentation ("a Portuguese-language deck", "eine französische
// Präsentation", "Fransızca bir sunum", "presentasi berbahasa Jepang"). A nationality said of the
// listeners ("for French tourists") is none.
std::optional<LanguageWithin> language_in_position(const Text& clause) {
  const auto tokens = tokens_of(clause);
  const auto in = [&](std::size_t k, const List& list) { return k < tokens.size() && one_of(list, tokens[k].lower); };
  for (std::size_t k = 0; k < tokens.size(); ++k) {
    auto word = language_of_word(tokens[k].lower);
    // A name of two words ("tiếng Anh"), the first the word for language.
    std::size_t last = k;
    if (!word && in(k, language_nouns()) && k + 1 < tokens.size() && tokens[k + 1].from == tokens[k].to + 1) {
      if (auto code = deck_language_named(tokens[k].lower + U" " + tokens[k + 1].lower)) {
        word = LanguageWord{.code = *code, .exact = true};
        last = k + 1;
      }
    }
    // "saksankielinen", "Engelstalige", "engelskspråkig": an adjective of the language, its name with the ending
    // for "-language" written on (Finnish puts the name in the genitive first).
    bool adjective = false;
    if (!word) {
      static const List adjective_endings = {U"kielinen", U"kielisen", U"kieliseksi", U"kielisenä", U"kieliset", U"kielisiä",
                                             U"talig", U"talige", U"språkig", U"språkiga", U"språklig", U"sproget", U"sprogede",
                                             U"språklege", U"nyelvű"};
      for (const auto& ending : adjective_endings) {
        const std::u32string& t = tokens[k].lower;
        if (t.size() <= ending.size() + 2 || !t.ends_with(ending)) continue;
        const std::u32string stem = t.substr(0, t.size() - ending.size());
        word = language_of_word(stem);
        if (!word && stem.back() == U'n') word = language_of_word(stem.substr(0, stem.size() - 1));
        adjective = word.has_value();
        break;
      }
    }
    if (!word) {
      // A language that is no deck language where one is asked for ("in Italian", "auf Niederländisch"):
      // its words are no content.
      std::size_t lead = k;
      while (lead > 0 && lead + 3 > k && (in(lead - 1, language_nouns()) || in(lead - 1, name_articles()))) --lead;
      if (lead > 0 && other_language_after(tokens[lead - 1].lower, tokens[k].lower)) {
        if (auto asked = asked_between(clause, tokens[lead - 1].from, tokens[k].to, "")) return asked;
      }
      continue;
    }
    // Back over the word for language and an article to the lead.
    std::size_t before = k;
    bool noun_before = last > k;
    while (before > 0 && before + 3 > k && (in(before - 1, language_nouns()) || in(before - 1, name_articles()))) {
      noun_before = noun_before || in(before - 1, language_nouns());
      --before;
    }
    // "in het Frans": a country's name takes no article after the lead, a language's may.
    const bool article_after_lead = before > 0 && before + 1 == k && in(before, name_articles()) && in(before - 1, language_leads());
    if (word->country && !noun_before && !article_after_lead) continue;
    if (before > 0 && (in(before - 1, audience_leads()) || in(before - 1, possessives()))) continue;
    std::size_t after = last + 1;
    while (after < tokens.size() && in(after, language_nouns())) ++after;
    std::size_t from = npos, to = tokens[after - 1].to;
    if (word->clitic > 0) {
      from = tokens[k].from;
    } else if (before > 0 && in(before - 1, language_leads()) && lead_fits(tokens[before - 1].lower, word->locales)) {
      from = tokens[before - 1].from;
    } else if (in(before, language_nouns()) && before == k - 1 && before > 0 && clause.lower[tokens[before].from] == U'ب') {
      from = tokens[before].from;
    }
    if (in(after, language_postpositions())) {
      if (from == npos) from = tokens[before].from;
      to = tokens[after].to;
    }
    // "французькою мовою", "на немецком языке": the word for language after the name marks the asking,
    // unless the language is what the deck is about ("about the English language").
    // "the spread of the Spanish language", "die Entstehung der englischen Sprache": a language a noun before it
    // owns is what the deck is about too.
    static const List owning = {U"of", U"de", U"del", U"della", U"dello", U"des", U"du", U"da", U"do", U"di", U"van", U"von"};
    const bool owned = before > 0 && (in(before - 1, owning) || ((tokens[before].lower == U"der" || tokens[before].lower == U"des") &&
                                                                 !in(before - 1, language_leads())));
    if (from == npos && (after > last + 1 || adjective) && !(before > 0 && in(before - 1, subject_markers())) && !owned) from = tokens[before].from;
    if (from != npos) {
      if (auto asked = asked_between(clause, from, to, word->code)) return asked;
      continue;
    }
    // On the kind of presentation: before it ("a Portuguese-language deck", "Fransızca bir sunum") or
    // after it with the word for language ("presentasi bahasa Jerman").
    std::size_t next = after;
    while (next < tokens.size() && in(next, name_articles())) ++next;
    if (next < tokens.size() && starts_with_vehicle(clause.slice(tokens[next].from, clause.size())) &&
        !(before > 0 && in(before - 1, subject_markers()))) {
      return LanguageWithin{word->code, cut_out(clause, tokens[before].from, tokens[next].from)};
    }
    // "Зроби презентацію про бджіл німецькою", "Udělej prezentaci o včelách anglicky": East Slavic says
    // the language in the instrumental case alone, Czech and Slovak as an adverb, closing the clause.
    const auto written_in = [&](std::initializer_list<const char*> languages) {
      return std::any_of(word->locales.begin(), word->locales.end(), [&](const auto& l) {
        return std::any_of(languages.begin(), languages.end(), [&](const char* x) { return l == x; });
      });
    };
    const auto ends_in = [&](const List& endings) {
      return std::any_of(endings.begin(), endings.end(), [&](const auto& e) { return tokens[k].lower.ends_with(e); });
    };
    // Finnish says it in the translative ("saksaksi", "englanniksi").
    static const List instrumental = {U"ою", U"ой", U"им", U"ым"};
    static const List adverb = {U"sky", U"cky"};
    static const List translative = {U"ksi"};
    const bool own_case = (word->inflected && written_in({"uk", "ru", "be"}) && ends_in(instrumental)) ||
                          (written_in({"cs", "sk"}) && ends_in(adverb)) || (written_in({"fi"}) && ends_in(translative));
    // Politeness may close the clause after it ("… німецькою, будь ласка").
    std::size_t closing = last + 1;
    while (closing < tokens.size() && (in(closing, language_politeness()) || in(closing, polite_words()))) ++closing;
    if (own_case && closing == tokens.size() && k > 0 && !in(k - 1, subject_markers()) &&
        (closing > last + 1 || trimmed(clause.slice(tokens[k].to, clause.size())).empty())) {
      return LanguageWithin{word->code, cut_out(clause, tokens[k].from, clause.size())};
    }
    // "презентація німецькою про бджіл": the same case right after the kind, before what follows it.
    if (own_case && k > 0) {
      const Text kind = trimmed(clause.slice(0, tokens[k].from));
      if (!kind.empty() && vehicle_in(kind).to == kind.size()) {
        return LanguageWithin{word->code, cut_out(clause, tokens[k].from, tokens[k].to)};
      }
    }
    // "presentasi bahasa Jerman", "slide tiếng Anh": after the kind or slides, with the word for language.
    const Text head = trimmed(clause.slice(0, tokens[before].from));
    const bool after_kind = std::any_of(vehicle_words().begin(), vehicle_words().end(), [&](const auto& v) { return ends_with_phrase(head, v); }) ||
                            (!head.empty() && vehicle_in(head).to == head.size()) ||
                            // "presentasi 7 slide berbahasa Jerman": the count of the kind between them.
                            (count_span(head) && count_span(head)->to == head.size() && vehicle_in(head).from != npos);
    if (noun_before && before + 1 >= k && before > 0 && after_kind) {
      return LanguageWithin{word->code, cut_out(clause, tokens[before].from, tokens[last].to)};
    }
  }
  return std::nullopt;
}

// "about the German language": the language is what the deck is about.
bool follows_subject_marker(const Text& clause, std::size_t at) {
  const Text head = without_trailing(trimmed(clause.slice(0, at)), {&name_articles()});
  return std::any_of(subject_markers().begin(), subject_markers().end(), [&](const auto& m) { return ends_with_phrase(head, m); });
}

// A clause of nothing but the asking for a language, its name in any of its forms: "v němčině prosím",
// "traduz pra inglês", "w języku angielskim", "Almanca'ya çevirir misin", "бажано німецькою".
std::optional<std::string> language_asked_by_words(const Text& clause) {
  if (std::any_of(clause.lower.begin(), clause.lower.end(), [](char32_t c) { return spaceless(c) || hangul(c); })) return std::nullopt;
  const auto tokens = tokens_of(clause);
  const auto in = [&](std::size_t k, const List& list) { return k < tokens.size() && one_of(list, tokens[k].lower); };
  std::optional<std::string> code;
  bool other = false;  // a language that is no deck language
  std::u32string rest;
  // "para franceses" names listeners; "traduz para inglês" a language.
  const bool translating = std::any_of(tokens.begin(), tokens.end(), [](const Token& t) { return translates(t.lower); });
  for (std::size_t k = 0; k < tokens.size(); ++k) {
    if (auto word = language_of_word(tokens[k].lower)) {
      const bool noun_before = k > 0 && in(k - 1, language_nouns());
      const bool listeners = !translating && k > 0 && (in(k - 1, audience_leads()) || in(k - 1, possessives()));
      // "about the German language" names the subject.
      std::size_t lead = k;
      while (lead > 0 && in(lead - 1, name_articles())) --lead;
      const bool subject = lead > 0 && in(lead - 1, subject_markers());
      if (!listeners && !subject && (!word->country || noun_before)) {
        code = word->code;
        continue;
      }
    } else if (k > 0 && other_language_after(tokens[k - 1].lower, tokens[k].lower)) {
      other = true;
      continue;
    }
    const auto& w = tokens[k].lower;
    if (translates(w) || in(k, language_nouns()) || in(k, language_leads()) || in(k, name_articles()) ||
        (translating && in(k, audience_leads())) ||
        in(k, language_postpositions())) {
      continue;
    }
    rest += (rest.empty() ? U"" : U" ") + clause.typed.substr(tokens[k].from, tokens[k].to - tokens[k].from);
  }
  if (!code && !other) return std::nullopt;
  if (!nothing_but(Text::of(rest), {&translate_words(), &translate_verbs(), &filler_words(), &language_asking(), &edit_verbs(),
                                    &deck_pronouns(), &conjunctions(), &request_tails(), &request_leads(), &language_politeness()})) {
    return std::nullopt;
  }
  return code.value_or("");
}

std::optional<LanguageWithin> language_within(const Text& clause) {
  // "中国語（繁体字）で", "中文(繁體)": a note in brackets right after the name (its script or variety) goes with it.
  for (const auto& [name, code, locales] : deck_language_names()) {
    if (!spaceless(name.front()) && !hangul(name.front())) continue;
    const std::size_t at = clause.lower.find(name);
    const std::size_t after = at == npos ? npos : at + name.size();
    if (after == npos || after >= clause.size() || (clause.lower[after] != U'（' && clause.lower[after] != U'(')) continue;
    const std::size_t close = clause.lower.find_first_of(U"）)", after);
    if (close == npos || close - after > 12) continue;
    return language_within(cut_out(clause, after, close + 1));
  }
  // "แต่ขอเป็นภาษาอังกฤษนะคะ", "but in English please": a word of contrast opening the asking is no content.
  for (const auto& contrast : contrasts()) {
    const bool joined = spaceless(contrast.front());
    if (contrast.size() + 1 >= clause.size()) continue;
    // Thai "แต่ง" (to compose) starts as "แต่" does.
    if (joined ? !clause.lower.starts_with(contrast) || clause.lower[contrast.size()] == U'ง' : !starts_with_phrase(clause, contrast)) continue;
    const Text asking = trimmed(clause.slice(contrast.size(), clause.size()), U" ,");
    if (auto asked = language_asked(asking); asked && !asked->empty()) return LanguageWithin{*asked, Text()};
    if (auto asked = language_within(asking)) return asked;
    break;
  }
  if (auto placed = language_in_position(clause)) return placed;
  // Before the name ("in Vietnamese", "en inglés", "dalam bahasa Inggris") or after it ("अंग्रेज़ी में").
  static const List before = longest_first({U"in", U"en", U"em", U"auf", U"dalam bahasa", U"dalam", U"bằng tiếng", U"bằng",
                                            U"po", U"na", U"på", U"用", U"เป็นภาษา", U"เป็น", U"ภาษา"});
  static const List after = longest_first({U"में", U"で", U"으로", U"로"});
  for (const auto& [name, code, locales] : deck_language_names()) {
    if (name.size() < 3 && !spaceless(name.front()) && !hangul(name.front())) continue;
    for (std::size_t at = find_phrase(clause, name); at != npos; at = find_phrase(clause, name, at + 1)) {
      std::size_t from = npos, to = at + name.size();
      const Text head = trimmed(clause.slice(0, at), U" ");
      for (const auto& lead : before) {
        if (head.size() >= lead.size() && ends_with_phrase(head, lead)) {
          if (lead_fits(lead, locales)) from = head.size() - lead.size();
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
      // "关于火山的英文演示", "英語のプレゼン", "영어 발표 자료": the name on the kind of presentation in the
      // scripts of Chinese, Japanese and Korean, joined by a particle or none.
      if (from == npos && (spaceless(name.front()) || hangul(name.front()))) {
        Text tail = trimmed(clause.slice(to, clause.size()), U" ");
        for (std::u32string_view particle : {U"の", U"的"}) {
          if (tail.lower.starts_with(particle)) tail = tail.slice(particle.size(), tail.size());
        }
        // "英語の授業について" is about a class of English, and so is "关于英语课": Korean and Japanese put
        // the marker after what it marks ("커피에 대한 영어 발표"), Chinese before.
        const Text head = trimmed(clause.slice(0, at), U" ");
        const bool chinese_order = !hangul(name.front()) && !(head.size() > 0 && head.lower.back() >= 0x3040 && head.lower.back() <= 0x309F);
        const auto kind = std::find_if(vehicle_words().begin(), vehicle_words().end(), [&](const auto& v) { return tail.lower.starts_with(v); });
        const Text after_kind = kind == vehicle_words().end() ? tail : trimmed(tail.slice(kind->size(), tail.size()), U" ");
        const bool about = std::any_of(subject_markers().begin(), subject_markers().end(), [&](const auto& m) { return after_kind.lower.starts_with(m); }) ||
                           std::any_of(subject_postpositions().begin(), subject_postpositions().end(), [&](const auto& m) { return after_kind.lower.starts_with(m); }) ||
                           (chinese_order && follows_subject_marker(clause, at));
        // "영어 수업 친구들": a word of its own after the kind names something else (friends from an English class).
        const bool qualifies = kind != vehicle_words().end() && tail.size() > kind->size() && is_space(tail.typed[kind->size()]) &&
                               !nothing_but(after_kind, {&making_verbs(), &polite_words(), &request_tails(), &filler_words()});
        if (kind != vehicle_words().end() && !about && !qualifies) return LanguageWithin{code, cut_out(clause, at, clause.size() - tail.size())};
      }
      if (from == npos) continue;
      // "in India" names a country; "dalam bahasa Indonesia" the language.
      const auto word = language_of_word(name);
      const Text lead = clause.slice(from, at);
      if (word && word->country && !std::any_of(language_nouns().begin(), language_nouns().end(), [&](const auto& n) { return find_phrase(lead, n) != npos; })) {
        continue;
      }
      if (auto asked = asked_between(clause, from, to, code)) return asked;
    }
  }
  return std::nullopt;
}


// "청중이 프랑스 요리사들이라서 프랑스어로 해 줘": Korean glues "because they are" onto the noun; people named so
// end a sentence of their own before the language asked for.
Text with_korean_reasons_apart(const Text& text) {
  static const List endings = longest_first({U"이라서", U"라서", U"이니까", U"이어서", U"여서"});
  for (const auto& word : words(text)) {
    for (const auto& ending : endings) {
      if (word.size() <= ending.size() + 1 || !word.lower.ends_with(ending) || !hangul(word.lower[word.size() - ending.size() - 1])) continue;
      const Text stem = word.slice(0, word.size() - ending.size());
      if (!names_people(stem)) continue;
      const std::size_t at = text.lower.find(word.lower);
      const Text after = trimmed(text.slice(at + word.size(), text.size()), U" .!?");
      const auto within = language_within(after);
      if (!language_asked(after) && !(within && nothing_but(within->rest, {&filler_words(), &edit_verbs(), &request_leads()}))) continue;
      // Only a sentence that names them as who watches ("청중이 …"); a bare noun would be read as content.
      std::size_t start = at;
      while (start > 0 && std::u32string_view(U".!?。\n").find(text.typed[start - 1]) == std::u32string_view::npos) --start;
      // The copula the ending stood for closes it.
      const std::u32string said = stem.typed + U"입니다";
      const auto named = audience_of(trimmed(Text::of(text.typed.substr(start, at - start) + said)), false, false);
      if (!named || !trimmed(named->rest).empty()) continue;
      return Text::of(text.typed.substr(0, at) + said + U". " + text.typed.substr(at + word.size()));
    }
  }
  return text;
}

Text without_reasons_before_language(const Text& said);

namespace {

// Words that give a reason after what it explains ("in English because the team is international").
const List& because_words() {
  static const List list = longest_first({U"because", U"since", U"as", U"porque", U"pois", U"já que", U"ya que", U"parce que",
                                          U"car", U"puisque", U"weil", U"denn", U"perché", U"poiché", U"omdat", U"karena",
                                          U"sebab", U"soalnya", U"vì", U"bởi vì", U"vì là", U"เพราะ", U"เพราะว่า", U"因为", U"因為",
                                          U"ponieważ", U"bo", U"protože", U"потому что", U"так как", U"çünkü", U"eftersom",
                                          U"fordi", U"لأن", U"want", U"aangezien", U"zumal", U"dato che", U"visto che",
                                          U"pq", U"bc", U"cuz", U"'cause", U"fiindcă", U"deoarece", U"mert", U"hiszen", U"επειδή",
                                          U"γιατί", U"koska", U"sillä", U"siden", U"ettersom", U"då", U"ведь", U"бо", U"оскільки",
                                          U"тому що", U"כי", U"מפני ש", U"क्योंकि", U"चूंकि", U"gara-gara", U"soale",
                                          // the "que" of cause with its verb of being, said right after the asking: "en inglés,
                                          // que es para …"; a "que" of wish asks on ("en inglés, que incluya X")
                                          U"que es", U"que son", U"que será", U"que serán", U"que va a ser", U"que é",
                                          U"que são", U"que vai ser", U"che è", U"che sono", U"che sarà", U"que c'est"});
  return list;
}

// Verbs that state what is or what one has ("the choir is in Lyon", "Temos sócios de Madrid"): a
// clause with one states a fact.
const List& stating_verbs() {
  static const List list = {U"is", U"are", U"was", U"were", U"has", U"have", U"es", U"son", U"está", U"están", U"era", U"hay",
                            U"tiene", U"tienen", U"tenemos", U"é", U"são", U"estão", U"tem", U"têm", U"temos", U"há", U"est",
                            U"sont", U"ont", U"avons", U"ist", U"sind", U"hat", U"haben", U"è", U"sono", U"ha", U"hanno",
                            U"abbiamo", U"zijn", U"heeft", U"hebben", U"adalah", U"ada", U"punya", U"là", U"có", U"jest",
                            U"są", U"mamy", U"je", U"jsou", U"máme", U"är", U"har", U"var", U"er", U"kommer", U"vienen",
                            U"vêm", U"viennent", U"kommen", U"vengono", U"parlano", U"hablan", U"falam", U"parlent",
                            U"sprechen", U"speak", U"speaks", U"berasal", U"đến",
                            // with the pronoun written on ("they're beginners", "c'est", "it's")
                            U"they're", U"we're", U"it's", U"he's", U"she's", U"they've", U"we've", U"c'est", U"c’est",
                            U"they’re", U"we’re", U"it’s"};
  return list;
}

// Whether a clause asks for a deck language and nothing else ("and do it all in Dutch").
bool asks_only_language(const Text& clause) {
  if (clause.empty()) return false;
  if (language_asked(clause)) return true;
  std::u32string apart = clause.typed;
  std::replace(apart.begin(), apart.end(), U'-', U' ');
  const auto within = language_within(Text::of(apart));
  return within && nothing_but(within->rest, {&filler_words(), &edit_verbs(), &deck_pronouns(), &request_leads(), &polite_words(),
                                              &making_verbs(), &language_asking(), &conjunctions()});
}

// Whether a clause closes with the language asked for ("Fais une présentation sur le compost en anglais"), after
// a request or alone.
bool closes_with_language(const Text& clause) {
  if (asks_only_language(clause)) return true;
  const auto within = language_within(clause);
  if (!within || within->code.empty()) return false;
  const Text rest = trimmed(within->rest);
  return !rest.empty() && clause.typed.starts_with(rest.typed);
}

// Whether a clause said after the asking for a language only gives its reason: a statement of what is or what
// one has ("el equipo es mixto", "Temos sócios de Madrid") that asks nothing and names no content.
bool gives_reason(const Text& reason) {
  if (reason.empty() || (word_count(reason) < 2 && !spaceless(reason.lower.front())) || reason.typed.find_first_of(U":：") != npos) {
    return false;
  }
  if (holds_subject_marker(reason) || count_span(reason) || asks_only_language(reason)) return false;
  if (std::any_of(audience_leads().begin(), audience_leads().end(), [&](const auto& l) { return find_phrase(reason, l) != npos; })) return false;
  // A request opens with its verb or its asking ("add …", "please …"); "do" of "do Canadá" is no verb there.
  const auto all = words(reason);
  for (const List* asking : {&making_verbs(), &point_verbs(), &polite_words(), &edit_verbs(), &asking_modals()}) {
    if (one_of(*asking, trimmed(all.front()).lower)) return false;
  }
  if (std::any_of(polite_words().begin(), polite_words().end(), [&](const auto& p) { return find_phrase(reason, p) != npos; })) return false;
  // A kind of presentation in it is no request where a verb states something of it ("the choir is in Lyon").
  return std::any_of(all.begin(), all.end(), [](const Text& w) { return one_of(stating_verbs(), trimmed(w).lower); });
}

// Whether what a word of cause leads to after the asking for a language is its reason: anything but a
// request of its own ("… because we will show it in Hamburg to buyers from there"); whom it names is read
// from it apart.
bool gives_cause(const Text& reason) {
  if (reason.empty() || reason.typed.find_first_of(U":：") != npos) return false;
  if (count_span(reason) || asks_only_language(reason)) return false;
  const auto all = words(reason);
  // "car je l'envoie …": who asks, opening the clause, tells of themselves; "je" of a Dutch asking is no verb there.
  static const List speakers = {U"i", U"we", U"je", U"j'", U"nous", U"ich", U"wir", U"yo", U"eu", U"io", U"ik", U"wij", U"jag", U"vi"};
  if (all.size() > 1 && one_of(speakers, trimmed(all.front()).lower)) return true;
  for (const List* asking : {&making_verbs(), &point_verbs(), &polite_words(), &edit_verbs(), &asking_modals()}) {
    if (one_of(*asking, trimmed(all.front()).lower)) return false;
  }
  return true;
}

}  // namespace

std::optional<std::string> language_labelled(const Text& clause) {
  const std::size_t colon = clause.typed.find_first_of(U":：");
  if (colon == npos) return std::nullopt;
  const Text head = trimmed(clause.slice(0, colon));
  const Text value = trimmed(clause.slice(colon + 1, clause.size()), U" .!?。！？");
  if (head.empty() || value.empty() || word_count(head) > 5) return std::nullopt;
  // The kind it is of, joined by a preposition and an article or written on ("da apresentação", "of the deck").
  static const List of_words = {U"of", U"de", U"da", U"do", U"das", U"dos", U"del", U"della", U"du", U"des", U"der", U"van",
                                U"the", U"la", U"le", U"el", U"a", U"o", U"les", U"los", U"die", U"het"};
  const bool names_language = std::any_of(language_nouns().begin(), language_nouns().end(), [&](const auto& n) { return starts_with_phrase(head, n); });
  if (!names_language || !nothing_but(head, {&language_nouns(), &of_words, &vehicle_words(), &slide_words(), &deck_pronouns()})) return std::nullopt;
  auto code = language_asked(value);
  if (!code || code->empty()) return std::nullopt;
  return code;
}

// Whether a clause after the asking for a language tells where or to whom who asks presents the deck
// ("vou apresentar num congresso …", "I'm presenting it at a fair …"): a verb of presenting in the first
// person, then a word that leads to a place or to the listeners. Naming items after the verb is content.
bool tells_occasion(const Text& reason) {
  static const List presenting = longest_first({
      U"i'm presenting", U"i am presenting", U"i'll present", U"i will present", U"i'm showing", U"i'll show", U"we're presenting",
      U"we'll present", U"vou apresentar", U"vou apresentá-la", U"vou apresentá-lo", U"vamos apresentar", U"apresento",
      U"voy a presentar", U"voy a presentarla", U"voy a presentarlo", U"la presento", U"lo presento", U"presento",
      U"je vais le présenter", U"je vais la présenter", U"je le présente", U"je la présente", U"je présente", U"ich präsentiere",
      U"ich zeige", U"ich halte", U"presenterò", U"lo presenterò", U"la presenterò", U"ik presenteer", U"akan saya presentasikan",
      U"saya akan presentasikan", U"saya presentasikan", U"akan dipresentasikan"});
  static const List pronouns = {U"it", U"them", U"es", U"sie", U"ihn", U"lo", U"la"};
  static const List leads = {U"at", U"to", U"for", U"in", U"on", U"before", U"em", U"num", U"numa", U"no", U"na", U"para", U"pra",
                             U"pro", U"a", U"à", U"au", U"aux", U"en", U"devant", U"ante", U"bei", U"auf", U"vor", U"für", U"in der",
                             U"im", U"al", U"di", U"ke", U"untuk", U"kepada", U"op", U"voor", U"aan"};
  for (const auto& verb : presenting) {
    if (!starts_with_phrase(reason, verb)) continue;
    const Text after = without_leading(trimmed(reason.slice(verb.size(), reason.size())), {&pronouns});
    return std::any_of(leads.begin(), leads.end(), [&](const auto& l) { return starts_with_phrase(after, l); });
  }
  return false;
}

namespace {

bool clause_mark(char32_t c) { return std::u32string_view(U",，、;；—–").find(c) != std::u32string_view::npos; }
bool sentence_stop(char32_t c) { return std::u32string_view(U".!?。！？\n").find(c) != std::u32string_view::npos; }

// Where the clause that ends at `at` starts: after the mark or stop before it.
std::size_t clause_start(const Text& text, std::size_t at) {
  while (at > 0 && !clause_mark(text.typed[at - 1]) && !sentence_stop(text.typed[at - 1])) --at;
  return at;
}

// Where the clause that starts at `at` ends: at the next mark or stop.
std::size_t clause_end(const Text& text, std::size_t at) {
  while (at < text.size() && !clause_mark(text.typed[at]) && !sentence_stop(text.typed[at])) ++at;
  return at;
}

// "do it all in Dutch — the choir is in Utrecht", "hazla en francés, el equipo es mixto",
// "em francês porque o grupo é de Lyon", "faz em alemão. Temos sócios de Viena.": the reason said
// after the asking for a language, in its clause or the sentence after it, is no content.
Text without_reasons_after_language(const Text& text, std::vector<Text>* reasons) {
  // A word of cause right after the asking.
  for (const auto& word : because_words()) {
    for (std::size_t at = find_phrase(text, word); at != npos; at = find_phrase(text, word, at + 1)) {
      // A comma may stand before the word of cause ("…en anglais, car …").
      std::size_t cut = at;
      while (cut > 0 && is_space(text.typed[cut - 1])) --cut;
      if (cut > 0 && clause_mark(text.typed[cut - 1])) --cut;
      const std::size_t from = clause_start(text, cut);
      if (!closes_with_language(trimmed(text.slice(from, cut)))) continue;
      const std::size_t end = clause_end(text, at + word.size());
      if (!gives_cause(trimmed(text.slice(at + word.size(), end)))) continue;
      if (reasons) reasons->push_back(trimmed(text.slice(at + word.size(), end)));
      return without_reasons_after_language(cut_out(text, cut, end), reasons);
    }
  }
  // "ขอเป็นภาษาอังกฤษนะคะ มีเด็กต่างชาติเยอะ …": Thai parts its sentences with a space; one that says there are
  // many of some people, right after the asking for a language, gives its reason.
  for (std::size_t mark = 1; mark < text.size(); ++mark) {
    if (!is_space(text.typed[mark]) || !thai(text.lower[mark - 1]) || !thai_phrase_ends_at(text, mark)) continue;
    std::size_t from = mark;
    while (from > 0 && !(is_space(text.typed[from - 1]) && thai_phrase_ends_at(text, from - 1)) && !sentence_stop(text.typed[from - 1])) --from;
    if (!asks_only_language(trimmed(text.slice(from, mark)))) continue;
    std::size_t end = mark + 1;
    while (end < text.size() && !(is_space(text.typed[end]) && thai_phrase_ends_at(text, end)) && !sentence_stop(text.typed[end])) ++end;
    const Text phrase = trimmed(text.slice(mark + 1, end));
    static const List many = {U"เยอะ", U"เยอะมาก", U"หลายคน", U"เยอะแยะ", U"มากมาย"};
    const bool there_are = phrase.lower.starts_with(U"มี") && !count_span(phrase) &&
                           (names_people(phrase) || std::any_of(many.begin(), many.end(), [&](const auto& m) { return phrase.lower.ends_with(m); }));
    if (!there_are) continue;
    if (reasons) reasons->push_back(phrase);
    return without_reasons_after_language(cut_out(text, mark, end), reasons);
  }
  for (std::size_t mark = 1; mark < text.size(); ++mark) {
    const char32_t c = text.typed[mark];
    const bool stop = sentence_stop(c) && c != U'\n';
    if (!clause_mark(c) && !stop) continue;
    // Before a stop the whole sentence asks, politeness and all ("Faz em alemão, por favor.").
    std::size_t from = clause_start(text, mark);
    while (stop && from > 0 && !sentence_stop(text.typed[from - 1])) from = clause_start(text, from - 1);
    if (!asks_only_language(trimmed(text.slice(from, mark)))) continue;
    std::size_t next = mark + 1;
    while (next < text.size() && is_space(text.typed[next]) && text.typed[next] != U'\n') ++next;
    if (next >= text.size() || text.typed[next] == U'\n') continue;
    std::size_t end = clause_end(text, next);
    const Text reason = trimmed(text.slice(next, end));
    if (stop) {
      // A sentence of its own gives a reason when it states something of people ("Temos sócios de Viena").
      while (end < text.size() && clause_mark(text.typed[end])) end = clause_end(text, end + 1);
      const Text sentence = trimmed(text.slice(next, end));
      const auto all = words(sentence);
      // "temos vários alunos de fora", "there are lots of exchange students": being, then how many, counts
      // people the language is for.
      static const List existing = longest_first({U"there are", U"there're", U"there is", U"there's", U"we have", U"tem", U"têm",
                                                  U"há", U"temos", U"hay", U"tenemos", U"il y a", U"on a", U"nous avons",
                                                  U"es gibt", U"wir haben", U"ci sono", U"abbiamo", U"er zijn", U"we hebben",
                                                  U"ada", U"kami punya", U"có"});
      static const List many = longest_first({U"many", U"a lot of", U"lots of", U"plenty of", U"several", U"muitas", U"muitos",
                                              U"várias", U"vários", U"muchos", U"muchas", U"varios", U"varias", U"beaucoup de",
                                              U"beaucoup d'", U"plusieurs", U"viele", U"einige", U"mehrere", U"molti", U"molte",
                                              U"diversi", U"diverse", U"veel", U"meerdere", U"banyak", U"beberapa", U"nhiều"});
      const Text existed = without_leading(sentence, {&existing});
      const bool counted = existed.size() < sentence.size() && without_leading(existed, {&many}).size() < existed.size();
      const bool of_people = counted || std::any_of(all.begin(), all.end(), [](const Text& w) { return names_people(trimmed(w)); });
      if (!of_people || word_count(sentence) > 8 || !gives_reason(sentence)) continue;
      if (reasons) reasons->push_back(sentence);
      if (end < text.size() && text.typed[end] != U'\n') ++end;
      return without_reasons_after_language(cut_out(text, mark + 1, end), reasons);
    }
    if (!gives_reason(reason) && !tells_occasion(reason)) continue;
    if (reasons) reasons->push_back(without_leading(reason, {&because_words()}));
    return without_reasons_after_language(cut_out(text, mark, end), reasons);
  }
  return text;
}

}  // namespace

Text without_reasons_for_language(const Text& said, std::vector<Text>* reasons) {
  return without_reasons_after_language(without_reasons_before_language(said), reasons);
}

Text without_reasons_before_language(const Text& said) {
  const Text text = with_korean_reasons_apart(said);
  static const std::u32string_view clause_marks = U",，、;；";
  static const std::u32string_view stops = U".!?。！？\n";
  for (const auto& joiner : consequence_words()) {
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
      if (!after.empty()) after[0] = static_cast<char32_t>(u_toupper(static_cast<UChar32>(after[0])));
      // A reason that says who watches stays, a sentence of its own, and only the joiner goes.
      if (names_whom_alone(reason)) {
        return without_reasons_before_language(Text::of(text.typed.substr(0, mark - 1) + U". " + after));
      }
      if (start == 0) after = std::u32string(trimmed(text.slice(at + joiner.size(), text.size())).typed);
      return without_reasons_before_language(Text::of(text.typed.substr(0, start) + (start > 0 ? U" " : U"") + after));
    }
  }
  return text;
}

namespace {

// Only a language's name, with an article at most ("Portugis", "los españoles", "Deutsch", "英语").
bool names_language_alone(const Text& clause) {
  const Text text = trimmed(clause);
  if (text.empty()) return false;
  if (std::any_of(text.lower.begin(), text.lower.end(), [](char32_t c) { return spaceless(c) || hangul(c); })) {
    return deck_language_named(text.lower).has_value();
  }
  // A people is named with the articles of the plural too ("los españoles", "les Anglais", "gli inglesi").
  static const List plural_articles = {U"los", U"las", U"les", U"des", U"gli", U"i"};
  const auto tokens = tokens_of(text);
  std::size_t names = 0;
  for (const auto& token : tokens) {
    if (one_of(name_articles(), token.lower) || one_of(plural_articles, token.lower)) continue;
    if (!language_of_word(token.lower) && !other_language_of_word(token.lower)) return false;
    ++names;
  }
  return names == 1;
}

}  // namespace

bool language_named_as_item(const std::vector<Text>& clauses, std::size_t k, bool listed) {
  if (k >= clauses.size() || !names_language_alone(clauses[k])) return false;
  if (listed) return true;
  // Items of content beside it: no asking for the deck, no count, no listeners ("for teens, 8 slides,
  // Spanish" lists settings, and asks for Spanish).
  std::size_t items = 0;
  for (std::size_t i = 0; i < clauses.size(); ++i) {
    const Text& c = clauses[i];
    // Thanks said with the asking ("ranskaksi, kiitos"), and a labelled field of the deck ("yleisö on …"), are no items.
    if (i == k || nothing_but(c, {&filler_words(), &polite_words(), &request_tails(), &language_politeness()})) continue;
    if (vehicle_in(c).from != npos || count_span(c)) continue;
    if (const auto label = labelled_field(c); label && label->field != Field::points) continue;
    if (std::any_of(audience_leads().begin(), audience_leads().end(), [&](const auto& l) { return starts_with_phrase(c, l); })) continue;
    ++items;
  }
  return items >= 2;
}

// "内容は京都の観光スポットで", "Le contenu : la pêche en mer": a label of the content with one item, no list.
bool names_one_content(const Text& clause, const Text& content) {
  const auto label = labelled_field(clause);
  return label && label->field == Field::points && !label->value.empty() && label->rest.empty() &&
         content.typed.find_first_of(U",，、;；\n") == std::u32string::npos &&
         std::none_of(conjunctions().begin(), conjunctions().end(), [&](const auto& c) { return find_phrase(content, c) != npos; });
}

// The subject a clause after the asking one opens with its marker ("sobre o café brasileiro", "दिवाली के बारे
// में", "เรื่องประวัติศาสตร์อยุธยา").
std::optional<Text> subject_opening(const Text& clause) {
  // The longest marker that opens it ("zum Thema", not "zum"); "de" written with its article ("à propos du").
  std::size_t longest = 0;
  for (const auto& marker : subject_markers()) {
    std::vector<std::u32string> forms = {marker};
    if (marker.size() > 3 && marker.ends_with(U" de")) {
      for (std::u32string_view article : {U"du", U"des"}) forms.push_back(marker.substr(0, marker.size() - 2) + std::u32string(article));
    }
    for (const auto& form : forms) {
      if (form.size() > longest && form.size() < clause.size() && !spaceless(form.front()) && starts_with_phrase(clause, form)) longest = form.size();
    }
  }
  if (longest > 0) {
    const Text rest = trimmed(clause.slice(longest, clause.size()));
    if (!rest.empty() && !count_span(rest)) return rest;
  }
  if (auto marked = subject_by_marker(clause)) return marked;
  // "nội dung về du lịch Đà Nẵng", "the content on X": a label of the content before the marker.
  for (const auto& label : point_labels()) {
    if (label.size() >= clause.size() || !starts_with_phrase(clause, label)) continue;
    const Text after = trimmed(clause.slice(label.size(), clause.size()));
    const bool marked = std::any_of(subject_markers().begin(), subject_markers().end(), [&](const auto& m) {
      return m.size() < after.size() && starts_with_phrase(after, m);
    });
    if (marked) return subject_opening(after);
  }
  // "帮我用日语做个PPT，讲长城的历史": or a verb of presenting names it.
  if (auto told = presented_subject(clause, true)) return told;
  // A marker before one word ("o Wieliczce", "عن الأهرامات"), never before a count ("about 10").
  for (const auto& marker : subject_markers()) {
    const bool opens = spaceless(marker.front()) ? clause.lower.starts_with(marker) : starts_with_phrase(clause, marker);
    if (!opens || marker.size() >= clause.size()) continue;
    const Text rest = trimmed(clause.slice(marker.size(), clause.size()));
    if (!rest.empty() && !count_span(rest)) return rest;
  }
  return std::nullopt;
}

// Content of one item read as its item is, without the copula that joins it on ("…スポットで").
Text one_item(const Text& content) {
  const auto item = points_of({content.utf8()}, 1);
  return item.empty() ? content : Text::of(item.front());
}

bool only_asks_translation(const Text& clause) {
  bool verb = false;
  for (const auto& word : translate_verbs()) verb = verb || find_phrase(clause, word) != npos;
  return verb && nothing_but(clause, {&translate_verbs(), &translate_words(), &edit_verbs(), &deck_pronouns(),
                                      &filler_words(), &language_asking(), &conjunctions(), &request_tails()});
}

}  // namespace tessaron::service::planner::reading
