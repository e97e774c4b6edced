#include "service/request_audience.h"

#include <algorithm>
#include <map>
#include <set>
#include <string_view>
#include <vector>

#include "service/language_reading.h"
#include "service/planner_lexicon.h"
#include "service/request_context.h"
#include "service/request_counts.h"
#include "service/request_deferral.h"
#include "service/request_edits.h"
#include "service/request_opening.h"
#include "service/request_reading.h"
#include "service/request_subject.h"
#include "service/request_text.h"

namespace tessaron::service::planner::reading {

std::size_t before_their_gathering(const Text& who);
std::size_t before_venue(const Text& who);

// "aux élus" is "à les élus", "ai soci" is "a i soci": a word of "to" that holds the article of whom it marks gives
// that article back to them. Spanish "al" holds "el", Italian "al" holds "il"; Portuguese "à" holds "a".
std::u32string article_held(std::u32string_view marker, const Text& clause) {
  static const std::map<std::u32string_view, std::u32string_view> held = {
      {U"aux", U"les"}, {U"au", U"le"}, {U"à la", U"la"}, {U"à l'", U"l'"}, {U"aos", U"os"}, {U"às", U"as"}, {U"ao", U"o"},
      {U"para os", U"os"}, {U"para as", U"as"}, {U"para o", U"o"}, {U"para a", U"a"}, {U"ai", U"i"}, {U"agli", U"gli"},
      {U"alle", U"le"}, {U"allo", U"lo"}, {U"alla", U"la"}, {U"a los", U"los"}, {U"a las", U"las"},
      {U"auprès des", U"les"}, {U"auprès du", U"le"}};
  if (const auto it = held.find(marker); it != held.end()) return std::u32string(it->second);
  if (marker == U"al" || marker == U"à") {
    const auto language = identified_language(clause.utf8());
    if (marker == U"al" && language == std::optional<std::string>("es")) return U"el";
    if (marker == U"al" && language == std::optional<std::string>("it")) return U"il";
    if (marker == U"à" && language == std::optional<std::string>("pt")) return U"a";
  }
  return {};
}

// Them with the article their word of "to" held, unless they open with a determiner of their own.
Text with_held_article(const Text& who, std::u32string_view marker, const Text& clause) {
  const std::u32string article = article_held(marker, clause);
  const auto all = words(who);
  if (article.empty() || all.empty()) return who;
  const std::u32string first = trimmed(all.front(), U" ,").lower;
  static const List own = {U"le", U"la", U"les", U"l'", U"el", U"los", U"las", U"o", U"a", U"os", U"as", U"il", U"i", U"gli", U"lo",
                           U"un", U"une", U"des", U"uns", U"umas", U"um", U"uma", U"unos", U"unas", U"uno", U"una", U"tous", U"toutes",
                           U"todos", U"todas", U"tutti", U"tutte", U"cada", U"chaque", U"ces", U"cette", U"ce", U"esses", U"estes",
                           U"estos", U"esos", U"questi", U"quei"};
  if (one_of(own, first) || one_of(possessives(), first) || first.starts_with(U"l'") || digit_value(first.front()) >= 0) return who;
  return Text::of(article + (article.ends_with(U"'") ? U"" : U" ") + who.typed);
}

namespace {

// People are named by how their nouns are built, beyond the listener nouns themselves: an ending or
// a prefix that makes a noun name a person or persons (agents "-eurs", "-tori", "-ников", "-innen",
// "-wan"; plurals of people "들", "们", "たち"; Thai "นัก", "ผู้"). Endings are of plurals, since
// listeners are many; those that also end plain nouns ("-ers": "dinners", "-ments") are left out.
bool person_by_form(const Text& word) {
  static const List endings = {
      U"ists", U"ians", U"eers",                                                    // en
      U"eurs", U"euses", U"rices", U"istes", U"iens", U"iennes", U"éens", U"éennes", U"ants", U"ents",  // fr
      U"ores", U"oras", U"antes", U"entes", U"istas", U"ianos",                     // es, pt
      U"tori", U"trici", U"anti", U"enti", U"isti",                                 // it
      U"innen", U"kräfte", U"leute", U"linge", U"jährige", U"jährigen",             // de
      U"wan", U"wati",                                                              // id
      U"тели", U"телей", U"ников", U"истов", U"торов", U"ентов", U"еров", U"ёров", U"летних",  // ru
      U"ników", U"istów", U"torów", U"entów", U"owców", U"ciele", U"cieli", U"latków", U"ańcy", U"ańców", U"eńcy", U"eńców",  // pl
      U"ciler", U"cılar", U"çiler", U"çılar", U"lerim", U"larım",                   // tr
      U"들", U"님", U"님들", U"们", U"たち", U"達", U"者", U"员", U"員", U"人", U"師", U"师", U"陣",
  };
  static const List prefixes = {U"นัก", U"ผู้", U"คน", U"ชาว", U"เด็ก", U"พวก"};
  const std::u32string& w = word.lower;
  // "karyawan", never the name "Taiwan".
  if ((w.ends_with(U"wan") || w.ends_with(U"wati")) && !word.empty() && word.typed.front() != w.front()) return false;
  for (const auto& end : endings) {
    // The ending after a stem of its own ("entes" is no word, "ents" ends "moments" only after "m").
    if (w.size() > end.size() + 1 && w.ends_with(end) && !w.ends_with(U"ments") && !w.ends_with(U"mentes")) return true;
  }
  for (const auto& prefix : prefixes) {
    if (w.size() > prefix.size() && w.starts_with(prefix)) return true;
  }
  // Korean nouns of those who do end in "자" (者) after a stem of two syllables ("참가자", "보호자"); shorter ones
  // are things ("의자", "감자").
  if (const std::u32string_view bare = w.ends_with(U"들") ? std::u32string_view(w).substr(0, w.size() - 1) : std::u32string_view(w);
      bare.size() >= 3 && bare.ends_with(U"자") && std::all_of(bare.begin(), bare.end(), hangul)) {
    return true;
  }
  // German participles name those who do ("Lehrende", "Auszubildende"), unlike "Wochenende", "Abende".
  if (w.size() > 6 && w.ends_with(U"ende") && std::u32string_view(U"rtdmgh").find(w[w.size() - 5]) != std::u32string_view::npos) {
    return true;
  }
  return false;
}

bool listener_word_in(const Text& word) {
  // "l'équipe", "d'étudiants": an elided article joins the noun it stands before.
  for (std::u32string_view elided : {U"l'", U"l’", U"d'", U"d’"}) {
    if (word.size() > elided.size() + 2 && word.lower.starts_with(elided)) return listener_word_in(word.slice(elided.size(), word.size()));
  }
  if (person_by_form(trimmed(word))) return true;
  // Thai puts the head first and makes nouns of people with a prefix of agent or kind ("นักกีฬาวัยรุ่น",
  // "ผู้สูงอายุ", "ชาวบ้าน") or a head noun of people ("ครูประจำชั้น", "เจ้าหน้าที่เขต").
  {
    static const List heads = {U"นัก", U"ผู้", U"ชาว", U"ครู", U"อาจารย์", U"เจ้าหน้าที่", U"บุคลากร", U"สมาชิก", U"คณะกรรมการ",
                               U"แพทย์", U"พยาบาล", U"ลูกค้า", U"พนักงาน", U"เด็ก", U"ทีม", U"ผู้", U"ประชาชน", U"คุณครู"};
    const Text t = trimmed(word);
    if (!t.empty() && thai(t.lower.front()) &&
        std::any_of(heads.begin(), heads.end(), [&](const auto& h) { return t.size() >= h.size() + 2 && t.lower.starts_with(h); })) {
      return true;
    }
  }
  // Hindi writes borrowed sounds with or without the nukta ("स्टाफ़", "स्टाफ"): the word is the same.
  if (word.lower.find(U'\u093C') != npos) {
    std::u32string plain = word.typed;
    std::erase(plain, U'\u093C');
    return listener_word_in(Text::of(plain));
  }
  // "студентов-востоковедов", "studentów-tłumaczy", "student-volunteers": a compound of people names them by its first noun.
  if (const std::size_t hyphen = word.lower.find(U'-'); hyphen != npos && hyphen > 2 && hyphen + 3 < word.size() &&
                                                         std::all_of(word.lower.begin(), word.lower.end(), [](char32_t c) {
                                                           return c == U'-' || (c >= 0x0400 && c <= 0x04FF) || (c >= 0x00C0 && c <= 0x017F) ||
                                                                  (c >= U'a' && c <= U'z');
                                                         }) &&
                                                         word.lower.find(U'-', hyphen + 1) == npos) {
    if (listener_word_in(word.slice(0, hyphen))) return true;
  }
  // "personalen", "foreldrene", "lärarna", "utøverne": Nordic languages write the definite article on the noun, after
  // the plural's "-e" at times ("lärare" → "lärarna").
  if (const Text bare = trimmed(word); bare.size() > 5 && bare.lower.find(U' ') == npos) {
    for (std::u32string_view article : {U"na", U"ne", U"en", U"et"}) {
      if (!bare.lower.ends_with(article)) continue;
      const std::u32string stem = bare.lower.substr(0, bare.size() - article.size());
      for (const std::u32string& form : {stem, stem + U"e"}) {
        if (std::any_of(listener_words().begin(), listener_words().end(), [&](const auto& l) { return l == form; })) return true;
      }
    }
  }
  for (const auto& listener : listener_words()) {
    if (find_phrase(word, listener) != npos) return true;
    // "12-year-olds", "학생들", "中学生": a listener word ending a longer word.
    const std::size_t at = word.lower.rfind(listener);
    if (at != npos && at > 0 && at + listener.size() == word.size() &&
        (!word_char(word.lower[at - 1]) || spaceless(listener.front()) || (listener.front() >= 0xAC00 && listener.front() <= 0xD7AF))) {
      return true;
    }
    if (at != npos && (listener.front() >= 0xAC00 && listener.front() <= 0xD7AF)) return true;
    // German compounds end in their head: "Grundschüler", "Entwicklerteam".
    const Text plain = trimmed(word);
    // Swedish, Danish and Dutch write them in lower case ("utbytesstudenter"): a long head alone tells.
    if (listener.size() >= 4 && plain.size() > listener.size() + 2 &&
        (plain.typed.front() != plain.lower.front() || listener.size() >= 7) && word_char(listener.front()) &&
        plain.lower.ends_with(listener)) {
      return true;
    }
  }
  return false;
}

// Vietnamese words of kinship that address people before their noun: "bà con nông dân", "cô chú công nhân".
const List& kin_words() {
  static const List list = longest_first({U"bà con", U"cô chú", U"anh chị em", U"anh chị", U"cô bác", U"ông bà", U"bà", U"bác",
                                          U"cô", U"chú", U"chị"});
  return list;
}

// "a group of buyers", "un groupe d'acheteurs", "eine Gruppe von Lehrern", "группа туристов": a noun of a group names
// people when its members do; the members, with the word that ties them.
std::optional<Text> members_of_group(const Text& text) {
  static const List openers = {U"a", U"an", U"the", U"one", U"un", U"une", U"una", U"um", U"uma", U"ein", U"eine", U"einer",
                               U"een", U"la", U"le", U"el", U"o", U"il", U"lo", U"die", U"de", U"het", U"our", U"my", U"notre",
                               U"mon", U"nuestro", U"nossa", U"unsere", U"onze"};
  static const List groups = {U"group", U"groupe", U"grupo", U"gruppo", U"gruppe", U"groep", U"grupa", U"skupina", U"группа",
                              U"группу", U"kelompok", U"rombongan", U"nhóm", U"đoàn", U"delegation", U"délégation", U"delegación",
                              U"delegação", U"delegazione", U"delegatie", U"bunch", U"team", U"équipe", U"equipo", U"equipa"};
  static const List ties = {U"of", U"de", U"d'", U"d’", U"di", U"do", U"da", U"dos", U"das", U"von", U"aus", U"van", U"z", U"ze"};
  auto all = words(text);
  std::size_t k = 0;
  if (k < all.size() && one_of(openers, all[k].lower)) ++k;
  if (k + 1 >= all.size() || !one_of(groups, all[k].lower)) return std::nullopt;
  const std::size_t after_group = text.lower.find(all[k].lower, k == 0 ? 0 : text.lower.find(all[0].lower) + all[0].size()) + all[k].size();
  Text rest = trimmed(text.slice(after_group, text.size()));
  for (const auto& tie : ties) {
    if (tie.size() < rest.size() && starts_with_phrase(rest, tie)) {
      rest = trimmed(rest.slice(tie.size(), rest.size()));
      break;
    }
  }
  if (rest.empty()) return std::nullopt;
  return rest;
}

bool opens_with_possessive(const Text& who);

// Listeners are what the phrase is about: its last word ("our retail partners", not "our community
// garden"), or a word a complement follows ("Schüler der 9. Klasse", "students of class 5").
bool listeners_in(const Text& text) {
  const auto all = words(trimmed(text));
  if (all.empty()) return false;
  if (auto members = members_of_group(trimmed(text)); members && listeners_in(*members)) return true;
  if (spaceless(all.back().typed.front())) return listener_word_in(text);
  if (listener_word_in(trimmed(all.back()))) return true;
  // "my ethics seminar", "notre cours": a course of one's own is the people who sit in it, as "my class" is.
  static const List courses = {U"seminar", U"seminars", U"course", U"tutorial", U"seminario", U"seminário", U"curso", U"corso",
                               U"kurs", U"cours", U"kurssi"};
  if (all.size() >= 2 && one_of(courses, trimmed(all.back()).lower) && opens_with_possessive(trimmed(text))) return true;
  // "our team leads", "the shift leads": a listener noun of two words closes the phrase.
  if (all.size() >= 2) {
    static const List two_word = {U"team leads", U"shift leads", U"tech leads", U"project leads", U"group leads", U"line managers"};
    const std::u32string last_two = trimmed(all[all.size() - 2]).lower + U" " + trimmed(all.back()).lower;
    if (one_of(two_word, last_two)) return true;
  }
  static const List complements = {U"of", U"from", U"in", U"at", U"on", U"with", U"de", U"du", U"des", U"der", U"die",
                                   U"das", U"den", U"aus", U"im", U"di", U"da", U"do", U"del", U"dari", U"của", U"ở", U"uit", U"van"};
  for (std::size_t i = 0; i + 1 < all.size(); ++i) {
    if (one_of(complements, all[i + 1].lower) && listener_word_in(trimmed(all[i]))) return true;
  }
  // "teman-teman kuliah dari luar negeri", "les bénévoles du club de foot de Lyon": listeners of several words
  // before their complement.
  for (std::size_t i = 1; i + 1 < all.size(); ++i) {
    if (!one_of(complements, all[i + 1].lower)) continue;
    const std::size_t end = text.lower.find(all[i + 1].lower, text.lower.find(all[i].lower));
    if (end != npos && end > 0 && listeners_in(trimmed(text.slice(0, end)))) return true;
    break;
  }
  // Romance, Slavic and Malay languages put the noun first: "gente mayor de 60", "pracowników biura",
  // "turis asing"; English and German put it last ("student loans" are no students).
  static const List determiners = {U"the", U"la", U"le", U"les", U"il", U"i", U"gli", U"lo", U"os", U"as", U"o",
                                   U"a", U"el", U"los", U"las", U"het", U"de", U"todo", U"toda", U"todos", U"todas",
                                   U"tous", U"toutes", U"tutti", U"tutte", U"semua", U"para", U"mga", U"des", U"aux",
                                   U"unos", U"unas", U"uns", U"umas", U"dei", U"degli", U"delle", U"các", U"những",
                                   U"mọi", U"toàn", U"thể", U"tất", U"cả", U"seluruh", U"segenap"};
  std::size_t head = 0;
  while (head + 1 < all.size() && one_of(determiners, trimmed(all[head]).lower)) ++head;
  // The head may be a noun of two words ("sinh viên", "orang tua", "nhân viên").
  const auto head_names_people = [&] {
    if (all.size() <= 4 + head && listener_word_in(trimmed(all[head]))) return true;
    if (head + 1 >= all.size() || all.size() > 5 + head) return false;
    const Text two = trimmed(Text::of(all[head].typed + U" " + all[head + 1].typed));
    return std::any_of(listener_words().begin(), listener_words().end(),
                       [&](const auto& listener) { return listener.find(U' ') != npos && two.lower == listener; });
  };
  if (head_names_people()) {
    static const std::set<std::string> head_last = {"en", "de", "nl", "sv", "da", "no"};
    const auto language = identified_language(text.utf8());
    if (!language || !head_last.count(*language)) return true;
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
  const Text after_kin = without_leading(text, {&kin_words()});
  if (after_kin.size() < text.size() && listeners_in(after_kin)) return true;
  // A listener word followed by their ages: "kids aged 8 to 10", "Kinder von 6 bis 8".
  for (std::size_t i = 0; i + 1 < all.size(); ++i) {
    if (!listener_word_in(trimmed(all[i]))) continue;
    bool ages = false, only_ages = true;
    for (std::size_t k = i + 1; k < all.size() && only_ages; ++k) {
      const bool number = std::any_of(all[k].lower.begin(), all[k].lower.end(), [](char32_t c) { return digit_value(c) >= 0; });
      ages = ages || number;
      only_ages = number || trimmed(all[k]).size() <= 5;
    }
    if (ages && only_ages) return true;
  }
  // A listener word followed by the name of its group only: "siswa SMA", "students 12+", "lớp 5".
  for (std::size_t i = 0; i + 1 < all.size(); ++i) {
    if (!listener_word_in(trimmed(all[i]))) continue;
    const bool named = std::all_of(all.begin() + static_cast<std::ptrdiff_t>(i) + 1, all.end(), [](const Text& word) {
      // A code with a digit names a class in any script ("ม.2", "12a3").
      const bool coded = std::any_of(word.lower.begin(), word.lower.end(), [](char32_t c) { return digit_value(c) >= 0; });
      for (std::size_t k = 0; k < word.size(); ++k) {
        const char32_t c = word.typed[k];
        if (word_char(c) && digit_value(c) < 0 && c == word.lower[k] && !coded) return false;  // a lower-case letter
      }
      return true;
    });
    if (named) return true;
  }
  return false;
}

// How far listeners named after "for" reach: to any word that starts a clause about something else
// ("for our partners |that explains"), in an answer to "who will watch" to a relative or a subject
// marker only ("for my class |on photosynthesis"), in a clause of its own to a relative only ("for
// nurses on night shifts").
enum class Reach { clause, answer, own_clause };

// Thai writes no spaces, so a word found inside the text must begin and end a syllable: "ที่" ("that")
// is no word inside "เที่ยว", after a vowel written before its consonant, or before a mark above it.
bool thai_syllable_edges(const Text& text, std::size_t from, std::size_t to) {
  const auto leading_vowel = [](char32_t c) { return c >= 0x0E40 && c <= 0x0E44; };
  const auto mark = [](char32_t c) { return c == 0x0E31 || (c >= 0x0E33 && c <= 0x0E3A) || (c >= 0x0E47 && c <= 0x0E4E); };
  if (from > 0 && thai(text.lower[from]) && leading_vowel(text.lower[from - 1])) return false;
  if (to < text.size() && thai(text.lower[to - 1]) && mark(text.lower[to])) return false;
  return true;
}

// Relatives that say who people are.
const List& people_relatives() {
  static const List list = {U"who", U"yang", U"जो", U"mà", U"die", U"kteří", U"которые", U"którzy", U"que", U"qui", U"che",
                            U"som", U"welche", U"der", U"kdo", U"kto"};
  return list;
}

// "teman-teman kampus | yang mau lulus", "students | who are graduating": a short relative of people that closes
// the clause tells who they are, unlike one that says what the deck does ("… yang menjelaskan anggaran").
// Where such a relative ends: at the clause's end, or where a marker of the subject follows it ("people | who just
// moved here | about getting around by bus"); npos when it says no more of who they are.
std::size_t relative_end(const Text& text, std::size_t from, std::size_t at, std::u32string_view relative) {
  if (!one_of(people_relatives(), relative)) return npos;
  const Text who = trimmed(text.slice(from, at));
  std::size_t end = text.size();
  for (const auto& marker : subject_markers()) {
    // Markers that are also articles, pronouns or words of "to" elsewhere end nothing here.
    if (marker.size() < 3 || marker == U"over") continue;
    const std::size_t found = find_phrase(text, marker, at + relative.size());
    if (found != npos && found < end) end = found;
  }
  const Text said = trimmed(text.slice(at + relative.size(), end), U" .!?。");
  if (who.empty() || said.empty() || word_count(said) > 5 || !listeners_in(who)) return npos;
  if (said.typed.find_first_of(U",;:，、") != npos || holds_subject_marker(said) || vehicle_in(said).from != npos) return npos;
  const auto all = words(said);
  const bool told = std::none_of(all.begin(), all.end(), [](const Text& w) {
    return one_of(making_verbs(), w.lower) || one_of(point_verbs(), w.lower);
  });
  return told ? end : npos;
}

bool describes_listeners(const Text& text, std::size_t from, std::size_t at, std::u32string_view relative) {
  return relative_end(text, from, at, relative) != npos;
}

// Listeners, or listeners with a relative that says who they are ("students who are new to coding").
bool listeners_with_relative(const Text& who) {
  if (listeners_in(who)) return true;
  for (const auto& relative : people_relatives()) {
    const std::size_t at = find_phrase(who, relative);
    if (at != npos && at > 0 && describes_listeners(who, 0, at, relative)) return true;
  }
  return false;
}

// "families thinking | about adopting", "parents worried | about screen time": after people, an English participle or
// adjective takes the marker after it as its own complement, in a sentence that says only whom the deck is for.
bool participle_complement(const Text& clause, std::size_t from, std::size_t at, std::u32string_view word) {
  if (at <= from || vehicle_in(clause).from != npos) return false;
  const auto before = words(clause.slice(from, at));
  static const List takers = {U"curious", U"keen", U"unsure", U"nervous", U"anxious", U"excited", U"passionate", U"serious",
                              U"confused", U"new", U"eager", U"clueless"};
  if (before.size() < 2) return false;
  const Text last = trimmed(before.back());
  const bool participle = (last.size() > 5 && (last.lower.ends_with(U"ing") || last.lower.ends_with(U"ed"))) || one_of(takers, last.lower);
  const Text head = trimmed(clause.slice(from, at));
  const Text people = trimmed(head.slice(0, head.size() - last.size()));
  const Text after = trimmed(clause.slice(at + word.size(), clause.size()), U" .!?");
  // Households are people here, though "for families" alone may qualify a subject ("budget planning for families").
  static const List households = {U"families", U"couples", U"households", U"familias", U"familles", U"famílias", U"famiglie",
                                  U"familien", U"gezinnen", U"parejas", U"casais"};
  const auto heads = words(people);
  const bool of_people = listeners_in(people) || (!heads.empty() && one_of(households, trimmed(heads.back()).lower));
  return participle && !after.empty() && word_count(after) <= 4 && after.typed.find_first_of(U",;:") == npos && of_people;
}

// Where a clause about something else starts after `from` ("... partners that explains ...").
std::size_t other_clause_at(const Text& text, std::size_t from, Reach reach) {
  static const List relatives = {U"that", U"who", U"which", U"whose", U"qui", U"qu'", U"welche", U"yang", U"mà",
                                 U"जो", U"so that", U"because", U"to explain", U"explaining"};
  // A time the deck is for ends them in any clause ("my students | before the exam").
  static const List answer = [] {
    List out = relatives;
    out.insert(out.end(), {U"about", U"on"});
    return out;
  }();
  // Subject markers end listeners too ("per i nonni del quartiere | sul riciclo"), but those that are also
  // articles or pronouns elsewhere ("o", "su", "over").
  static const List markers = [] {
    List out = clause_starters();
    for (const auto& marker : subject_markers()) {
      if (marker.size() > 1 && marker != U"su" && marker != U"over" && marker != U"om") out.push_back(marker);
    }
    return out;
  }();
  std::size_t first = npos;
  for (const List* list : {reach == Reach::answer ? &answer : reach == Reach::own_clause ? &relatives : &markers, &time_openers()}) {
    for (const auto& word : *list) {
      std::size_t at = find_phrase(text, word, from);
      while (at != npos && !thai_syllable_edges(text, at, at + word.size())) at = find_phrase(text, word, at + 1);
      if (at != npos && at > from && !describes_listeners(text, from, at, word) && !participle_complement(text, from, at, word)) {
        first = std::min(first, at);
      }
    }
  }
  return first;
}

Text without_glued_particles(Text who);

// A noun phrase of two to five words that opens with no verb ("das Lehrerkollegium", "junge Eltern", "train
// enthusiasts"): no infinitive ("para explicar …"), gerund ("for learning …") or "zu".
bool plain_noun_phrase(const Text& who) {
  const auto all = words(who);
  if (all.size() < 2 || all.size() > 6 || vehicle_in(who).from != npos) return false;
  static const List openers = {U"the", U"a", U"an", U"der", U"die", U"das", U"den", U"dem", U"ein", U"eine", U"einen", U"de",
                               U"het", U"een", U"le", U"la", U"les", U"l'", U"un", U"une", U"des", U"el", U"los", U"las",
                               U"una", U"unos", U"unas", U"il", U"i", U"gli", U"o", U"os", U"as", U"um", U"uma", U"uns", U"umas"};
  const Text first = trimmed(all.front());
  if (one_of(openers, first.lower)) return true;
  // Without an article the phrase is short ("junge Eltern"); with one it may name where they belong ("le club de la ville").
  if (all.size() > 5) return false;
  if (one_of(conjunctions(), first.lower)) return false;
  if (first.lower == U"zu" || first.lower.ends_with(U"ing")) return false;
  // Romance infinitives end in -ar, -er, -ir or -re.
  for (std::u32string_view ending : {U"ar", U"er", U"ir", U"re", U"ír"}) {
    if (first.size() > 3 && first.lower.ends_with(ending) && first.typed.front() == first.lower.front()) return false;
  }
  return word_char(first.lower.front()) && !spaceless(first.lower.front());
}

// "チームのメンバーで、…", "学生たちで": the Japanese copula's joining form closes the listeners, no part of them.
Text without_joining_copula(Text who) {
  if (who.size() < 3 || who.lower.back() != U'で') return who;
  const char32_t before = who.lower[who.size() - 2];
  const bool hiragana = before >= 0x3041 && before <= 0x309F;
  if (!hiragana || who.lower.ends_with(U"たちで")) who = trimmed(who.slice(0, who.size() - 1));
  return who;
}

// Where the kind asked for begins with its article after listeners ("the guests of our shop | a deck on …"), or `end`.
std::size_t before_kind_asked(const Text& clause, std::size_t from, std::size_t end) {
  const VehicleAt kind = vehicle_in(clause.slice(from, end));
  if (kind.from == npos || kind.from == 0) return end;
  const Text before = trimmed(clause.slice(from, from + kind.from));
  const auto all = words(before);
  if (all.size() < 2) return end;
  // "für die neuen Mitglieder | eine kleine Präsentation": a word or two that qualify the kind may stand after its article.
  std::size_t article = all.size() - 1;
  while (article > 0 && article + 3 > all.size() && !one_of(articles(), trimmed(all[article]).lower) &&
         !listener_word_in(trimmed(all[article])) && trimmed(all[article]).typed.find_first_of(U",;:") == npos) {
    --article;
  }
  if (article == 0 || !one_of(articles(), trimmed(all[article]).lower)) return end;
  // With words between them, the people end right before the article ("… to | a library workshop" is a place).
  if (article + 1 < all.size() && !listener_word_in(trimmed(all[article - 1]))) return end;
  std::size_t cut = 0;
  for (std::size_t k = 0; k <= article; ++k) cut = before.lower.find(all[k].lower, k == 0 ? 0 : cut + all[k - 1].size());
  if (cut == npos) return end;
  const Text who = trimmed(before.slice(0, cut));
  if (who.empty()) return end;
  return from + clause.slice(from, end).lower.find(who.lower) + who.size();
}

// "mantelzorgers", "volunteers", "beginners": one long plural of an agent noun of Dutch or English alone names people.
bool agents_alone(const Text& who) {
  const auto all = words(who);
  if (all.size() != 1) return false;
  const Text word = trimmed(all.front(), U" .!?,");
  return word.size() >= 8 && word.lower.ends_with(U"ers") && std::all_of(word.lower.begin(), word.lower.end(), word_char);
}

// Words of politeness that close a sentence ("ครับ", "nhé", "ya"): no part of the listeners before them.
Text without_closing_particles(Text who) {
  // Chat interjections and thanks close an answer too ("meine Oma lol", "my team thx").
  static const List particles = {U"ครับ", U"ค่ะ", U"คะ", U"นะ", U"จ้ะ", U"จ้า", U"nhé", U"nha", U"ạ", U"ya", U"dong", U"deh", U"yah",
                                 U"lol", U"haha", U"hehe", U"xd", U"plz", U"thx", U"thanks", U"danke", U"merci", U"gracias", U"svp", U"stp", U"pf", U"pfv",
                                 U"obrigado", U"obrigada", U"makasih", U"porfa", U"porfis", U"pls", U"grazie", U"bitte"};
  // Vietnamese closes "cho X xem" with the verb of watching.
  static const List watching = {U"xem", U"nghe"};
  // "… ya kak", "… nhé bạn": whom one asks, named after a particle.
  static const List addressed = {U"kak", U"mas", U"mbak", U"bang", U"pak", U"bu", U"gan", U"min", U"bạn", U"anh", U"chị", U"em",
                                 U"ad", U"nhé"};
  for (auto all = words(who); all.size() > 2; all = words(who)) {
    const Text last = trimmed(all.back(), U".!?。");
    const Text before = trimmed(all[all.size() - 2], U".!?。,");
    if (!one_of(addressed, last.lower) || !one_of(particles, before.lower)) break;
    who = trimmed(who.slice(0, who.lower.rfind(all.back().lower)));
  }
  who = without_joining_copula(who);
  // "ma classe s'il vous plaît", "la mia classe per favore": a polite phrase of several words closes them too.
  for (const auto& polite : polite_words()) {
    const Text bare = trimmed(who, U" .!?。");
    if (polite.find(U' ') == npos || bare.size() <= polite.size() + 2 || !ends_with_phrase(bare, polite)) continue;
    who = trimmed(bare.slice(0, bare.size() - polite.size()), U" ,");
    break;
  }
  for (auto all = words(who); all.size() > 1; all = words(who)) {
    const Text last = trimmed(all.back(), U".!?。");
    const bool thai_particles = thai(last.lower.front()) && without_glued_particles(Text::of(U"กก" + last.typed)).size() == 2;
    if (!one_of(particles, last.lower) && !one_of(polite_words(), last.lower) && !one_of(watching, last.lower) && !thai_particles) break;
    who = trimmed(who.slice(0, who.lower.rfind(all.back().lower)));
  }
  return who;
}

bool opens_with_possessive(const Text& who);

// "for teens at our youth center", "pour les élèves de notre école": a place or group the listeners
// belong to, which a possessive opens, goes on past the word that would end them.
// "für unser Team | in Lyon", "till vår förening | på Costa del Sol": listeners of ours go on to the name of their place.
// "the tenants | on our street", "the volunteers | on our committee": English "on" of where they belong, said of a place or
// a body of people; "on" before anything else says what the deck is about.
bool on_where_they_belong(const Text& after) {
  static const List belonging = {U"floor", U"street", U"block", U"team", U"squad", U"shift", U"crew", U"staff", U"ward",
                                 U"unit", U"corridor", U"hall", U"road", U"campus", U"committee", U"board", U"council",
                                 U"roster", U"wing", U"estate", U"course", U"project", U"side", U"panel", U"list"};
  const auto next = words(after);
  return next.size() >= 2 && one_of(belonging, trimmed(next[1], U" ,.!?").lower);
}

std::size_t with_own_place(const Text& clause, std::size_t end, Reach reach, const Text& who) {
  static const List places = {U"at", U"in", U"on", U"from", U"of", U"à", U"au", U"de", U"du", U"en", U"bei", U"aus", U"im",
                              U"in der", U"di", U"em", U"no", U"na", U"do", U"da", U"del", U"ở", U"tại", U"của", U"på", U"i",
                              U"w", U"v", U"op", U"في"};
  if (end >= clause.size()) return end;
  for (const auto& place : places) {
    if (find_phrase(clause, place, end) != end) continue;
    const Text after = trimmed(clause.slice(end + place.size(), clause.size()));
    const bool owned = std::any_of(possessives().begin(), possessives().end(), [&](const auto& p) { return starts_with_phrase(after, p); });
    const auto next = words(after);
    const bool named = !next.empty() && opens_with_possessive(who) && next.front().typed.front() != next.front().lower.front() &&
                       !one_of(time_words(), trimmed(next.front()).lower);
    // "جيراني | في الحي": Arabic names a place of theirs with its article.
    const bool arabic_place = place == U"في" && !next.empty() && next.front().lower.starts_with(U"ال");
    if (!owned && !named && !arabic_place) continue;
    // "the tenants | on our street", "the volunteers | on our committee": English "on" of where they belong, said of a place or
    // a body of people; "on" before anything else says what the deck is about.
    if (place == U"on" && !on_where_they_belong(after)) continue;
    const std::size_t later = other_clause_at(clause, end + place.size() + 1, reach);
    return later == npos ? clause.size() : later;
  }
  return end;
}

// "X for my class | at the community centre", "X para mis alumnos | en la biblioteca": where the listeners meet,
// said last after them, is no part of what the deck is about; it goes with them when the rest is read.
std::size_t with_venue_closing(const Text& clause, std::size_t end) {
  static const List places = longest_first({U"at the", U"at a", U"at our", U"at my", U"at their", U"au", U"à la", U"à l'",
                                            U"en el", U"en la", U"no", U"na", U"nel", U"nella", U"im", U"in der", U"in dem",
                                            U"bij de", U"op de"});
  std::size_t from = end;
  while (from < clause.size() && is_space(clause.lower[from])) ++from;
  if (from >= clause.size()) return end;
  for (const auto& place : places) {
    if (find_phrase(clause, place, from) != from) continue;
    const Text after = trimmed(clause.slice(from + place.size(), clause.size()), U" .!?");
    const auto next = words(after);
    // A place of a word or a few, to the clause's end; "at the end", "at 5 pm" say when.
    if (next.empty() || next.size() > 4 || after.typed.find_first_of(U",;:") != npos) return end;
    if (std::any_of(next.begin(), next.end(), [](const Text& w) { return one_of(time_words(), trimmed(w).lower) || digit_value(w.lower.front()) >= 0; })) {
      return end;
    }
    static const List not_places = {U"end", U"start", U"beginning", U"same", U"moment", U"least", U"most", U"fin", U"final", U"principio"};
    if (one_of(not_places, trimmed(next.front()).lower)) return end;
    return clause.size();
  }
  return end;
}

// Where a colon with something after it stands from `from` on, or the clause's end.
std::size_t colon_after(const Text& clause, std::size_t from) {
  const std::size_t colon = clause.typed.find_first_of(U":：", from);
  if (colon == npos || trimmed(clause.slice(colon + 1, clause.size())).empty()) return clause.size();
  return colon;
}

// "Presentation for X: S", "ich bin Lehrerin und brauche eine Präsentation für X: S": with the kind right before the
// listeners and a colon after them, what the colon opens is the subject alone; what comes before asks.
bool only_kind_before(const Text& clause, std::size_t at) {
  const Text before = trimmed(clause.slice(0, at));
  return before.empty() || (vehicle_in(before).from != npos &&
                            nothing_but(before, {&articles(), &vehicle_words(), &request_leads(), &polite_words(), &wanting_verbs(),
                                                 &asking_pronouns(), &filler_words()}));
}

// The phrase at `at` opens the clause or follows the kind of presentation right away ("… eine Präsentation | für …").
bool heading_before(const Text& clause, std::size_t at) {
  if (only_kind_before(clause, at)) return true;
  const Text before = trimmed(clause.slice(0, at));
  const VehicleAt kind = vehicle_in(before);
  return kind.from != npos && trimmed(before.slice(kind.to, before.size())).empty();
}

std::optional<Text> subject_after_heading(const Text& clause, std::size_t at, std::size_t end) {
  if (end >= clause.size() || std::u32string_view(U":：").find(clause.typed[end]) == std::u32string_view::npos) return std::nullopt;
  if (!heading_before(clause, at)) return std::nullopt;
  return trimmed(clause.slice(end + 1, clause.size()));
}

// Whether a Japanese verb in the form that qualifies a noun starts at `at`: a stem of one to three kanji and a
// plain ending ("来る", "住む", "働いている", "参加する", "来た") before the noun it qualifies.
bool japanese_relative_at(const Text& clause, std::size_t at) {
  const auto kanji = [](char32_t c) { return c >= 0x4E00 && c <= 0x9FFF; };
  const auto hiragana = [](char32_t c) { return c >= 0x3041 && c <= 0x309F; };
  std::size_t k = at;
  while (k < clause.size() && k < at + 3 && kanji(clause.lower[k])) ++k;
  if (k == at || k >= clause.size()) return false;
  const std::u32string_view after = std::u32string_view(clause.lower).substr(k);
  for (std::u32string_view ending : {U"する", U"した", U"している", U"ている", U"ていた", U"いている"}) {
    if (after.starts_with(ending) && (after.size() == ending.size() || !hiragana(after[ending.size()]) ||
                                      std::u32string_view(U"おご").find(after[ending.size()]) != std::u32string_view::npos)) {
      return true;
    }
  }
  if (after.size() < 2 || std::u32string_view(U"るうくすつぬむぶぐたいだ").find(after[0]) == std::u32string_view::npos) return false;
  // The noun after it: kanji or katakana, or an honorific that opens one ("お客様").
  return !hiragana(after[1]) || std::u32string_view(U"おご").find(after[1]) != std::u32string_view::npos;
}

// "cho ngắn gọn", "cho dễ hiểu": after a word of purpose, how the deck should be, never whom it is for.
bool names_manner(const Text& who) {
  static const List qualities = {U"ngắn gọn", U"gọn", U"gọn gàng", U"dễ hiểu", U"dễ nhớ", U"dễ theo dõi", U"vui", U"đẹp",
                                 U"sinh động", U"hấp dẫn", U"rõ ràng", U"đơn giản", U"nhanh", U"chuyên nghiệp", U"chi tiết",
                                 U"đầy đủ", U"ngắn", U"hay", U"ổn"};
  return std::any_of(qualities.begin(), qualities.end(), [&](const auto& q) { return starts_with_phrase(who, q); });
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

// Languages that put the possessive after the noun: "pelaku usaha di desa kami", "nhân viên của chúng tôi".
bool closes_with_possessive(const Text& who) {
  static const List owners = {U"kami", U"kita", U"saya", U"aku", U"chúng tôi", U"chúng ta", U"tôi", U"mình", U"ของเรา",
                              U"ของฉัน", U"ของผม"};
  // Those of a place of ours ("… di desa kami"), never a thing of ours ("produk kami").
  static const List places = {U"di", U"ở", U"tại", U"ใน", U"ที่"};
  const bool placed = std::any_of(places.begin(), places.end(), [&](const auto& p) { return find_phrase(who, p) != npos; });
  return placed && std::any_of(owners.begin(), owners.end(), [&](const auto& o) { return ends_with_phrase(who, o); });
}

// Without a last word in lower case that ends as a German infinitive does ("unseren Verein halten").
Text without_final_verb(const Text& who) {
  const auto all = words(who);
  if (all.size() < 2) return who;
  const Text& last = all.back();
  const Text& before = all[all.size() - 2];
  const bool infinitive = last.typed == last.lower && (last.lower.ends_with(U"en") || last.lower.ends_with(U"ern") ||
                                                        last.lower.ends_with(U"eln"));
  if (!infinitive || before.typed == before.lower) return who;
  return trimmed(who.slice(0, who.lower.rfind(last.lower)));
}

// "Präsentation für Azubis über …", "a talk for new hires on …": listeners named between the kind of
// presentation and the marker of its subject.
bool between_kind_and_subject(const Text& clause, std::size_t lead_at, std::size_t end, const Text& who) {
  // A phrase a plural article or a possessive opens may run longer ("les nouveaux bénévoles de la banque
  // alimentaire").
  static const List plural_articles = {U"les", U"des", U"los", U"las", U"unos", U"unas", U"os", U"as", U"uns", U"umas",
                                       U"gli", U"i", U"die"};
  const auto first_words = words(who);
  const bool determined = !first_words.empty() && (one_of(plural_articles, first_words.front().lower) || opens_with_possessive(who));
  if (end >= clause.size() || word_count(who) > (determined ? 8u : 3u)) return false;
  const VehicleAt vehicle = vehicle_in(clause.slice(0, lead_at));
  if (vehicle.from == npos || !trimmed(clause.slice(vehicle.to, lead_at)).empty()) return false;
  // "para una charla sobre …", "for a conference on …", "for the meeting on …": an occasion, not people.
  static const List occasions = {U"a", U"an", U"one", U"the", U"un", U"una", U"une", U"ein", U"eine", U"einen",
                                 U"einem", U"uma", U"um", U"een", U"this", U"next"};
  const auto all = words(who);
  if (all.empty() || vehicle_in(who).from != npos || one_of(occasions, all.front().lower)) return false;
  // Listeners, or after a word of purpose a plural ending ("für Azubis", "für Einsteiger"); words of place
  // are also of time ("vor Weihnachten", "ante todo").
  static const List places = {U"vor", U"ante", U"devant", U"perante", U"davanti a", U"in front of"};
  const bool place = std::any_of(places.begin(), places.end(), [&](const auto& p) { return find_phrase(clause, p, lead_at) == lead_at; });
  // The noun a determined phrase opens with tells its number ("los voluntarios de la Cruz Roja").
  std::size_t head = 0;
  while (determined && head + 1 < all.size() && (one_of(plural_articles, all[head].lower) || one_of(possessives(), all[head].lower))) ++head;
  const char32_t last = (determined ? all[head] : all.back()).lower.back();
  // Scripts without plurals ("สำหรับอาสาสมัครใหม่ของมูลนิธิเรื่อง…") leave the place between kind and subject to tell.
  const bool plural = spaceless(last) || std::u32string_view(U"sxnrei").find(last) != std::u32string_view::npos;
  if (!listeners_in(who) && !(determined && listener_word_in(trimmed(all[head]))) && (place || !plural)) return false;
  // A colon stands for the marker in a heading ("Präsentation für Quereinsteiger: Buchhaltung").
  if (std::u32string_view(U":：").find(clause.typed[end]) != std::u32string_view::npos) return true;
  return std::any_of(subject_markers().begin(), subject_markers().end(),
                     [&](const auto& marker) { return find_phrase(clause, marker, end) == end; });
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

const List& opening_copulas();

// "apni academy ke bachchon", "college ke dost", "hamare mohalle ke buzurg": before "ke liye" in Hindi written in Latin
// letters, a phrase that a possessive opens, that holds a genitive of where they belong, or that is a clause of its own.
bool latin_hindi_listeners(const Text& who, bool own_clause) {
  static const List possessive = {U"apni", U"apne", U"apna", U"meri", U"mere", U"mera", U"hamari", U"hamare", U"humari", U"humare"};
  static const List genitive = {U"ke", U"ki", U"ka"};
  const auto parts = words(who);
  if (parts.empty() || !std::all_of(who.lower.begin(), who.lower.end(), [](char32_t c) { return c < 0x250; })) return false;
  if (one_of(possessive, parts.front().lower) && parts.size() > 1) return true;
  const bool owned = parts.size() >= 3 && std::any_of(parts.begin() + 1, parts.end() - 1, [](const Text& w) { return one_of(genitive, w.lower); });
  return owned || (own_clause && parts.size() <= 4);
}

// "Va" of "Va dirigida a …", "Vai ser" of "Vai ser para …", "是" of "是给…看的": the auxiliary or copula that stands
// before a participle of aim or a word of purpose, the deck its unsaid subject.
const List& aim_auxiliaries() {
  static const List list = longest_first({U"va", U"van", U"va a ser", U"está", U"estará", U"vai", U"vai ser", U"vão ser", U"ser",
                                          U"fica", U"est", U"sera", U"ça sera", U"ist", U"wird", U"is", U"will", U"be", U"was",
                                          U"going to be", U"è", U"sarà", U"jest", U"będzie", U"будет", U"je", U"bude", U"wordt",
                                          U"blir", U"är", U"akan", U"sẽ", U"được", U"是", U"这是", U"這是", U"就是",
                                          // "要给…看", "会给…讲": a modal before the lead of whom it is shown to
                                          U"要", U"会", U"會", U"将", U"將", U"想", U"主要是",
                                          // "จะเอาไป|ให้ชมรมดู": taking the deck along to show it
                                          U"จะเอาไป", U"เอาไป", U"จะเอาไว้", U"จะ"});
  return list;
}

// Thai glues its particles of politeness onto the last word ("พนักงานใหม่หน่อยค่ะ"): off the end of the listeners.
Text without_glued_particles(Text who) {
  static const List particles = longest_first({U"หน่อย", U"ด้วย", U"ครับ", U"ค่ะ", U"คะ", U"นะ", U"จ้ะ", U"จ้า"});
  for (bool cut = true; cut;) {
    cut = false;
    for (const auto& particle : particles) {
      // "นักเรียนม.4ครับ": after a class code's figure too.
      const char32_t before = who.size() > particle.size() ? who.lower[who.size() - particle.size() - 1] : U' ';
      if (who.size() > particle.size() + 1 && who.lower.ends_with(particle) && (thai(before) || digit_value(before) >= 0)) {
        who = trimmed(who.slice(0, who.size() - particle.size()));
        cut = true;
      }
    }
  }
  return who;
}

// Whether a subject or the kind of presentation stands before `at`: a phrase of benefit after it closes
// the request ("a deck on X | for …"), where one before the subject may still be part of it.
bool after_named_subject(const Text& clause, std::size_t at, bool* marked) {
  const Text before = trimmed(clause.slice(0, at));
  if (before.empty()) return false;
  for (const auto& marker : subject_markers()) {
    const std::size_t found = find_phrase(before, marker);
    if (found != npos && !trimmed(before.slice(found + marker.size(), before.size())).empty()) return *marked = true;
  }
  return vehicle_in(before).from != npos || count_span(before).has_value();
}

// The prepositions of a place or group listeners belong to ("on our ward", "en Lyon", "in gita", "dari Australia").
const List& listener_tails() {
  static const List list = {U"at", U"in", U"on", U"en", U"em", U"i", U"di", U"ở", U"tại", U"trong", U"à", U"au", U"a", U"na",
                            U"no", U"numa", U"num", U"nos", U"nas", U"w", U"v", U"ve", U"в", U"на", U"op", U"på", U"bei", U"im", U"am", U"dari", U"from",
                            U"từ", U"z", U"ze", U"ที่", U"ใน"};
  return list;
}

// "adults | with back pain", "utentes | com mais de 65 anos", "Menschen | mit Diabetes": a phrase of "with" closing the
// clause after people says which of them, unless it counts the slides or names the kind.
bool qualifies_them(const Text& clause, std::size_t from, std::size_t at, std::u32string_view word) {
  if (participle_complement(clause, from, at, word)) return true;
  static const List with = {U"with", U"com", U"con", U"mit", U"avec", U"met", U"dengan", U"với", U"z", U"ze", U"с", U"со"};
  if (!one_of(with, word) || at <= from) return false;
  const Text after = trimmed(clause.slice(at + word.size(), clause.size()), U" .!?");
  if (after.empty() || word_count(after) > 6 || count_span(after) || vehicle_in(after).from != npos ||
      after.typed.find_first_of(U",;:") != npos || !listeners_in(trimmed(clause.slice(from, at)))) {
    return false;
  }
  // "with examples", "mit vielen Bildern", "con muchas fotos": what the deck should hold, by its stems.
  static const List features = {U"example", U"picture", U"image", U"photo", U"chart", U"graph", U"diagram", U"video", U"visual",
                                U"quiz", U"exercise", U"note", U"tip", U"joke", U"humo", U"emoji", U"animation", U"icon", U"stat",
                                U"case stud", U"exemple", U"ejemplo", U"exemplo", U"beispiel", U"bild", U"foto", U"imag", U"gráfic",
                                U"grafik", U"graphique", U"vídeo", U"ejercicio", U"exercício", U"übung", U"contoh", U"gambar",
                                U"ví dụ", U"hình", U"lots of", U"many", U"plenty", U"muchas", U"muchos", U"muitas", U"muitos",
                                U"beaucoup", U"viele", U"vielen", U"banyak", U"nhiều"};
  // Stems open a word ("tip" is none of "multiple").
  return std::none_of(features.begin(), features.end(), [&](const auto& f) {
    for (std::size_t at = after.lower.find(f); at != npos; at = after.lower.find(f, at + 1)) {
      if (at == 0 || !word_char(after.lower[at - 1])) return true;
    }
    return false;
  });
}

// Where a phrase of benefit that closes the request ends: at a relative that opens a clause of its own, or at a
// time ("for my team | next week"), unless the time belongs to a noun ("mon atelier du jeudi"). After a named
// subject the listeners keep their own place ("on our ward", "en Lyon", "in gita"); before it, a marker of the
// subject ends them ("for my book club | about …").
std::size_t benefit_end(const Text& clause, std::size_t from, bool subject_before) {
  const List& places = listener_tails();
  // A relative that says who they are runs to the clause's end ("students who are new to coding").
  for (const auto& relative : people_relatives()) {
    const std::size_t at = find_phrase(clause, relative, from);
    if (at == npos || at <= from) continue;
    if (const std::size_t end = relative_end(clause, from, at, relative); end != npos) return end;
  }
  // Words of kinship that open them are no markers ("bà con": "con" is "with" elsewhere).
  const Text kin_after = clause.slice(from, clause.size());
  for (const auto& kin : kin_words()) {
    if (kin.size() < kin_after.size() && starts_with_phrase(kin_after, kin)) {
      from += kin.size();
      break;
    }
  }
  std::size_t end = other_clause_at(clause, from, Reach::own_clause);
  if (end == npos) end = clause.size();
  // Thai writes no spaces inside a phrase: a space ends it, but for one beside a figure or a class ("วัย 8 ขวบ").
  for (std::size_t i = from + 1; i < end; ++i) {
    if (thai_phrase_ends_at(clause, i)) end = i;
  }
  // "kids aged 8 to 10": a range of numbers goes on past its "to"; a figure must stand on both sides ("ma classe de
  // 6B | sur les volcans" is no range).
  const auto ranges = [&](std::size_t at) {
    std::size_t before = at;
    while (before > from && is_space(clause.lower[before - 1])) --before;
    std::size_t after = at;
    while (after < clause.size() && word_char(clause.lower[after])) ++after;
    while (after < clause.size() && is_space(clause.lower[after])) ++after;
    return before > from && digit_value(clause.lower[before - 1]) >= 0 && after < clause.size() && digit_value(clause.lower[after]) >= 0;
  };
  for (const List* list : {&clause_starters(), &subject_markers()}) {
    for (const auto& word : *list) {
      // "for my book club | on Iceland travel tips": "on" leads the subject unless a place they belong to follows.
      const bool kept_place = subject_before && one_of(places, word) &&
                              (word != U"on" || find_phrase(clause, word, from) == npos ||
                               on_where_they_belong(clause.slice(find_phrase(clause, word, from) + word.size(), clause.size())));
      if (word.size() < 2 || kept_place || word == U"su" || word == U"over" || word == U"om") continue;
      std::size_t found = find_phrase(clause, word, from);
      while (found != npos && (!thai_syllable_edges(clause, found, found + word.size()) || ranges(found) ||
                               qualifies_them(clause, from, found, word))) {
        found = find_phrase(clause, word, found + 1);
      }
      if (found != npos && found > from && !describes_listeners(clause, from, found, word)) end = std::min(end, found);
    }
  }
  static const List joiners = {U"of", U"de", U"du", U"des", U"del", U"della", U"di", U"van", U"von", U"der", U"do", U"da",
                               U"dos", U"das", U"från", U"z", U"ze", U"của"};
  // A time names a noun after a word that ties it or before the noun ("our library's Saturday workshop").
  for (const auto& time : time_words()) {
    const std::size_t found = find_phrase(clause, time, from);
    if (found == npos || found <= from || found >= end) continue;
    const auto before = words(clause.slice(from, found));
    const bool tied = !before.empty() && one_of(joiners, trimmed(before.back()).lower);
    const bool before_noun = !trimmed(clause.slice(found + time.size(), end), U" .!?,").empty();
    if (!tied && !before_noun) end = found;
  }
  return end;
}

// Letters only Vietnamese writes: đ, ơ, ư and the vowels with a tone mark below, a hook or two marks (the block from
// U+1EA0). The vowels with one grave or tilde are French, Italian and Portuguese too.
bool written_in_vietnamese(const Text& clause) {
  return std::any_of(clause.lower.begin(), clause.lower.end(), [](char32_t c) {
    return (c >= 0x1EA0 && c <= 0x1EF9) || c == 0x01A1 || c == 0x01B0 || c == 0x0111;
  });
}

// "per diem", "per person", "per week": in an English clause "per" counts by a unit and never leads to whom, as
// Italian "per" does.
bool english_per(const Text& clause, std::u32string_view lead) {
  static const List english = {U"the", U"and", U"of", U"for", U"with", U"to", U"is", U"are", U"what", U"how", U"on"};
  if (lead != U"per") return false;
  if (std::any_of(english.begin(), english.end(), [&](const auto& w) { return find_phrase(clause, w) != npos; })) return true;
  // "one per chapter", "2 per topic": a share for each, a number before it and a bare noun after it; Italian "per" takes
  // an article or a possessive before whom.
  static const List shares = {U"one", U"two", U"three", U"a slide", U"a couple", U"each", U"1", U"2", U"3"};
  static const List italian_openers = {U"i", U"gli", U"le", U"il", U"la", U"lo", U"l'", U"un", U"una", U"uno", U"dei", U"delle",
                                       U"mio", U"mia", U"miei", U"mie", U"nostri", U"nostre", U"nostro", U"nostra", U"tutti",
                                       U"tutte", U"bambini", U"ragazzi", U"studenti"};
  for (std::size_t at = find_phrase(clause, lead); at != npos; at = find_phrase(clause, lead, at + 1)) {
    const Text before = trimmed(clause.slice(0, at), U" ,");
    const auto after = words(clause.slice(at + lead.size(), clause.size()));
    const bool share = std::any_of(shares.begin(), shares.end(), [&](const auto& w) { return ends_with_phrase(before, w); });
    if (share && !after.empty() && !one_of(italian_openers, trimmed(after.front(), U" ,").lower)) return true;
  }
  return false;
}

// What heads a phrase after a word of benefit that names no one: a pronoun of the one who asks ("for me"), a
// year or a time ("pro rok 2025", "untuk akhir bulan", "for the summer"), a kind of presentation ("for my
// talk"), or a purpose, in the plural too ("the exams in our school").
bool ends_in_occasion(const Text& phrase);
const List& occasion_nouns();

// "my uncle's retirement party", "la fiesta de jubilación de mi tío", "die Hochzeit meiner Schwester": a phrase whose
// head is an occasion, last in English, first after its article where the noun leads.
bool occasion_headed(const Text& who) {
  if (ends_in_occasion(who)) return true;
  static const List openers = {U"the", U"a", U"an", U"la", U"le", U"el", U"il", U"lo", U"o", U"a", U"der", U"die", U"das", U"den",
                               U"dem", U"de", U"het", U"un", U"une", U"una", U"um", U"uma", U"ein", U"eine", U"einer", U"een"};
  Text head = trimmed(without_leading(without_leading(who, {&openers}), {&possessives()}));
  for (std::u32string_view elided : {U"l'", U"l’"}) {
    if (head.lower.starts_with(elided)) head = trimmed(head.slice(elided.size(), head.size()));
  }
  const auto all = words(head);
  return !all.empty() && one_of(occasion_nouns(), trimmed(all.front()).lower) && (all.size() == 1 || !listeners_in(who));
}

// "de verjaardag van mijn opa", "la fiesta de cumpleaños de mi abuela", "the wedding of my cousin": an occasion first,
// whose complement names whose it is; the people in the complement own the occasion, and the deck is for it.
bool occasion_of_someone(const Text& who) {
  static const List openers = {U"the", U"a", U"an", U"la", U"le", U"el", U"il", U"lo", U"o", U"der", U"die", U"das", U"den", U"dem",
                               U"de", U"het", U"un", U"une", U"una", U"um", U"uma", U"ein", U"eine", U"een"};
  static const List of_whom = {U"of", U"van", U"de", U"di", U"da", U"do", U"du", U"des", U"del", U"della", U"dello", U"dos", U"das",
                               U"von", U"vom", U"der", U"för", U"af", U"til"};
  Text head = trimmed(without_leading(without_leading(who, {&openers}), {&possessives()}));
  for (std::u32string_view elided : {U"l'", U"l’"}) {
    if (head.lower.starts_with(elided)) head = trimmed(head.slice(elided.size(), head.size()));
  }
  const auto all = words(head);
  if (all.size() < 3 || !one_of(occasion_nouns(), trimmed(all.front()).lower)) return false;
  // The occasion may take a noun of its own first ("la fiesta de cumpleaños de …", "la fête d'anniversaire de …").
  for (std::size_t k = 1; k + 1 < all.size() && k <= 3; ++k) {
    const std::u32string w = trimmed(all[k]).lower;
    if (one_of(of_whom, w) || w.starts_with(U"d'") || w.starts_with(U"d’")) return true;
    if (!one_of(occasion_nouns(), w)) return false;
  }
  return false;
}

// "the family party", "our staff meeting": with the occasion last and nothing tying people to it, the nouns before it only
// say whose it is ("parents at the meeting" are people).
bool occasion_compound(const Text& who) {
  if (!ends_in_occasion(who) || word_count(who) > 5 || std::any_of(who.lower.begin(), who.lower.end(), [](char32_t c) {
        return spaceless(c) || hangul(c) || thai(c);
      })) {
    return false;
  }
  static const List ties = {U"of", U"from", U"in", U"at", U"on", U"with", U"who", U"that", U"de", U"du", U"des", U"del", U"da",
                            U"do", U"di", U"van", U"von", U"vom", U"aus", U"bei", U"beim", U"im", U"op", U"à", U"au", U"aux",
                            U"en", U"em", U"na", U"no", U"dari", U"của", U"ở", U"tại", U"trong", U"với", U"qui", U"que",
                            U"die", U"der", U"che", U"yang"};
  const auto all = words(who);
  // People name whose it is among the words before it ("family", "staff", "team").
  return std::none_of(all.begin(), all.end(), [](const Text& w) { return one_of(ties, trimmed(w, U" ,").lower); }) &&
         std::any_of(all.begin(), all.end() - 1, [](const Text& w) { return listener_word_in(trimmed(w, U" ,")); });
}

bool headed_by_no_one(const Text& who) {
  const auto all = words(who);
  if (names_purpose(who)) return true;
  // "for my aunt's 60th birthday dinner party": an occasion is when the deck is shown, not who watches it.
  if (occasion_of_someone(who) || (occasion_headed(who) && !listeners_in(who))) return true;
  if (occasion_compound(who)) return true;
  if (std::any_of(time_words().begin(), time_words().end(), [&](const auto& t) { return starts_with_phrase(who, t); })) return true;
  static const List pronouns = {U"me", U"us", U"you", U"him", U"her", U"them", U"it", U"moi", U"toi", U"nous", U"mí", U"ti",
                                U"mim", U"mir", U"mich", U"uns", U"mij", U"ons", U"mnie", U"nas", U"mě", U"nás", U"мне", U"нас",
                                U"меня", U"tôi", U"mình", U"em", U"bạn", U"saya", U"aku", U"kami", U"kita", U"kamu", U"anda",
                                U"mig", U"dig", U"oss", U"benim", U"bana"};
  if (one_of(pronouns, trimmed(all.front()).lower)) return true;
  for (const auto& word : all) {
    const Text w = trimmed(word);
    if (w.size() == 4 && std::all_of(w.lower.begin(), w.lower.end(), [](char32_t c) { return digit_value(c) >= 0; })) return true;
  }
  const auto head_words = words(trimmed(without_leading(who, {&articles(), &possessives()})));
  if (head_words.empty()) return false;
  const Text first = trimmed(head_words.front());
  static const List time_nouns = {U"summer", U"winter", U"spring", U"autumn", U"weekend", U"week", U"month", U"year",
                                  U"holidays", U"été", U"hiver", U"printemps", U"automne", U"verano", U"invierno", U"primavera",
                                  U"otoño", U"verão", U"inverno", U"outono", U"estate", U"autunno", U"sommer", U"frühling",
                                  U"herbst", U"zomer", U"lente", U"herfst", U"akhir", U"awal", U"musim", U"bulan", U"tahun",
                                  U"minggu", U"mùa", U"tháng", U"năm", U"tuần", U"cuối", U"đầu", U"lato", U"zimę", U"zimy",
                                  U"wiosnę", U"jesień", U"rok", U"roku", U"léto", U"zimu", U"jaro", U"podzim", U"лето",
                                  U"зиму", U"зимы", U"весну", U"осень", U"год", U"года", U"ฤดู", U"ปี", U"เดือน"};
  if (std::any_of(time_nouns.begin(), time_nouns.end(),
                  [&](const auto& t) { return first.lower == t || (thai(t.front()) && first.lower.starts_with(t)); })) {
    return true;
  }
  // "the attendees of our workshop" are people of one.
  if (vehicle_in(first).from != npos || (head_words.size() > 1 && vehicle_in(trimmed(head_words[1])).from != npos)) return true;
  return first.lower.ends_with(U"s") && names_purpose(first.slice(0, first.size() - 1));
}

// In a language without articles any noun phrase after a word of benefit names listeners ("dla koła
// wędkarskiego", "cho hội phụ nữ phường"), but a noun with only an owner or a place's name after it, as often
// a thing ("produk kami", "pasar Taiwan").
bool articleless_listeners(const Text& who, const Text& clause, std::u32string_view lead) {
  static const std::set<std::string> without_articles = {"pl", "cs", "sk", "ru", "uk", "be", "hr", "sl", "sr", "lt", "lv",
                                                         "et", "fi", "vi", "id", "ms", "tr", "th"};
  // Words of benefit of those languages alone tell them in a clause too short to identify.
  static const List their_leads = {U"dla", U"для", U"untuk", U"bagi", U"buat", U"cho", U"dành cho", U"สำหรับ", U"için"};
  // Words of benefit of languages with articles tell those, whatever a short clause is taken for.
  static const List with_articles = {U"for", U"pour", U"für", U"para", U"pra", U"per", U"voor", U"för", U"it's for",
                                     U"it is for", U"this is for", U"c'est pour", U"es para", U"é para", U"es ist für"};
  if (one_of(with_articles, lead)) return false;
  const auto language = identified_language(clause.utf8());
  if (!(language ? without_articles.count(*language) > 0 : one_of(their_leads, lead))) return false;
  const auto all = words(who);
  // Thai writes a phrase without spaces: its length tells.
  if (all.size() < 2) return thai(who.lower.front()) && who.size() >= 4;
  // Vietnamese opens a noun of plants, animals and things with its classifier ("cho cây cà phê", "cho con bò",
  // "cho chiếc xe"): no one watches.
  static const List thing_classifiers = {U"cây", U"con vật", U"cái", U"chiếc", U"quả", U"trái", U"vườn", U"ruộng"};
  const std::u32string head = trimmed(all.front()).lower;
  if (one_of(thing_classifiers, head) || one_of(thing_classifiers, head + U" " + trimmed(all[1]).lower)) return false;
  static const List owners = {U"kami", U"kita", U"saya", U"aku", U"tôi", U"mình", U"ta"};
  const Text second = trimmed(all[1]);
  const bool named = !second.empty() && second.typed.front() != second.lower.front();
  return !(all.size() == 2 && (one_of(owners, second.lower) || named));
}

// Listeners told by the shape of the phrase after a word of benefit, whatever its nouns: a phrase of people
// with a tail of its own, one a possessive opens or closes, one tied to a place of ours ("the cubs in my
// troop", "die Klasse meiner Nichte"), one a quantifier opens, or in a sentence of its own one a plural article
// opens. A bare plural in a language with articles is a thing ("recipes for cookies").
bool benefit_shape(const Text& who, const Text& clause, std::u32string_view lead, bool own, bool bare) {
  const auto all = words(who);
  if (all.empty() || all.size() > 8 || headed_by_no_one(who)) return false;
  if (listeners_with_relative(who)) return true;
  // After a bare subject a possessive may open a thing of the subject's own ("Plan for our community garden").
  if (!bare && (opens_with_possessive(who) || closes_with_possessive(who))) return true;
  // Listeners with a tail of their own ("des étudiants | en dernière année de licence"): people before a
  // preposition.
  for (std::size_t w = 1; w + 1 < all.size(); ++w) {
    if (!one_of(listener_tails(), trimmed(all[w]).lower)) continue;
    const std::size_t cut = who.lower.find(all[w].lower, all[w - 1].size());
    if (cut != npos && listeners_in(trimmed(who.slice(0, cut)))) return true;
  }
  // Scandinavian puts the possessive after the noun: "speidergruppa vår", "klassen min".
  if (!bare && all.size() >= 2 && one_of(possessives(), trimmed(all.back()).lower)) return true;
  // People of a place or group of ours: a possessive after the head and the word that ties it.
  for (std::size_t w = 2; w < all.size(); ++w) {
    if (one_of(possessives(), trimmed(all[w]).lower)) return true;
  }
  // A quantifier over all of them ("everyone in …", "tous les …"); a plural article alone opens things too
  // ("pour les soirées pressées"), but not in a sentence that only says whom the deck is for ("Es para los
  // chicos de segundo"), where the noun after it ends as a plural does.
  static const List quantifiers = {U"all", U"every", U"everyone", U"everybody", U"todos", U"todas", U"tous", U"toutes", U"tutti",
                                   U"tutte", U"alle", U"semua", U"seluruh", U"mọi", U"wszyscy", U"wszystkich", U"все",
                                   U"всех", U"tüm", U"alla", U"mga"};
  if (all.size() >= 2 && one_of(quantifiers, trimmed(all.front()).lower)) return true;
  // Greek "για" is "for" and "about" alike: an article before a noun of people makes it "for".
  static const List greek_articles = {U"τους", U"τις", U"τα", U"οι", U"τον", U"την", U"το"};
  if (all.size() >= 2 && one_of(greek_articles, trimmed(all.front()).lower) && names_people(trimmed(all[1]))) return true;
  static const List plural_articles = {U"the", U"les", U"des", U"los", U"las", U"unos", U"unas", U"os", U"as", U"i", U"gli", U"le",
                                       U"die", U"de"};
  if (own && all.size() >= 2 && one_of(plural_articles, trimmed(all.front()).lower) &&
      std::u32string_view(U"siexn").find(trimmed(all[1]).lower.back()) != std::u32string_view::npos) {
    return true;
  }
  return articleless_listeners(who, clause, lead);
}

const List& definite_articles() {
  static const List list = {U"the", U"o", U"a", U"os", U"el", U"la", U"le", U"l'", U"il", U"lo", U"der", U"die", U"das", U"het", U"de",
                            U"den", U"det"};
  return list;
}

// Whether the text opens with words of asking, a count and the kind ("I need ten slides on X", "brauche ich Folien …");
// "I work with, we need a deck" does not.
bool asks_for_kind(const Text& text) {
  const VehicleAt kind = vehicle_in(text);
  if (kind.from == npos) return false;
  const Text before = without_figures(text.slice(0, kind.from));
  return nothing_but(before, {&request_leads(), &articles(), &filler_words(), &number_word_list()});
}

// Where words of asking for a kind begin after listeners said first: a word of wanting, or who asks, with the kind
// after it ("… | I need ten slides on X", "… | brauche ich Folien über X"); `end` when none does.
std::size_t asking_begins(const Text& clause, std::size_t from, std::size_t end) {
  static const List askers = {U"i", U"we", U"ich", U"wir", U"je", U"nous", U"yo", U"eu", U"io", U"ik", U"wij", U"jag", U"vi"};
  std::size_t at = from;
  bool first = true;
  for (const auto& word : words(clause.slice(from, end))) {
    at = clause.lower.find(word.lower, at);
    const std::u32string w = trimmed(word).lower;
    if (!first && (one_of(askers, w) || one_of(wanting_verbs(), w)) && asks_for_kind(clause.slice(at, clause.size()))) return at;
    first = false;
    at += word.size();
  }
  return end;
}

// "… about sourdough baking for the regulars of my uncle's bakery", "… o včelaření pro turistický kroužek":
// the phrase of benefit that closes the request after its subject names the listeners, up to its end.
std::optional<AudienceFound> closing_benefit(const Text& clause, std::size_t at, std::size_t from, std::u32string_view lead) {
  // Words of benefit alone: "an", "vor", "devant" lead to whom one speaks, and "an" is also a word of other languages.
  static const List benefit = {U"for", U"pour", U"für", U"para", U"pra", U"per", U"voor", U"för", U"для", U"dla", U"pro",
                               U"pentru", U"untuk", U"bagi", U"buat", U"cho", U"dành cho", U"สำหรับ", U"για", U"için",
                               U"it's for", U"it is for", U"this is for", U"c'est pour", U"es para", U"é para", U"es ist für",
                               U"para sa"};
  // A clause of its own after the subject ("…, untuk tamu dari Australia", "C'est pour des …") reads as one
  // that closes it.
  // So does one after a bare subject ("Bread baking for the regulars of my bakery"), in a stricter shape.
  // "Der Foliensatz ist für …", "Será para …": the deck, named or left unsaid, as the copula's subject.
  const Text said_before = clause.slice(0, at);
  const bool copula_before = std::any_of(opening_copulas().begin(), opening_copulas().end(), [&](const auto& c) { return find_phrase(said_before, c) != npos; }) ||
                             std::any_of(aim_auxiliaries().begin(), aim_auxiliaries().end(), [&](const auto& c) { return find_phrase(said_before, c) != npos; });
  const bool own = at == 0 || nothing_but(said_before, {&opening_copulas()}) ||
                   (copula_before && nothing_but(said_before, {&opening_copulas(), &aim_auxiliaries(), &definite_articles(), &articles(),
                                                               &vehicle_words(), &deck_pronouns()}));
  bool marked = own;
  // Scandinavian says whom the deck is for with "till", "til", "åt" too, in a sentence of its own ("Den er til …").
  static const List own_benefit = {U"till", U"til", U"åt"};
  // After the subject it does so when a possessive or a determiner opens people ("… til vores kunder", "… til de nye
  // studentene"); "til dansk", "till mars" name a language or a time.
  const auto whose = [&] {
    const Text after = trimmed(clause.slice(from, clause.size()), U" .!?");
    static const List determiners = {U"de", U"dei", U"alle", U"alla", U"hele", U"hela"};
    const auto all = words(after);
    return !all.empty() && (one_of(possessives(), trimmed(all.front()).lower) ||
                            (one_of(determiners, trimmed(all.front()).lower) && listeners_in(after)));
  };
  if (!one_of(benefit, lead) && !(one_of(own_benefit, lead) && ((own && at > 0) || whose()))) return std::nullopt;
  const bool bare = !own && !after_named_subject(clause, at, &marked);
  std::size_t end = benefit_end(clause, from, marked || bare);
  // "for the nurses | at my clinic": a place of their own, a possessive opening it, goes on with them.
  if (end < clause.size() && listeners_in(trimmed(clause.slice(from, end)))) {
    end = with_own_place(clause, end, Reach::clause, trimmed(clause.slice(from, end)));
  }
  if (heading_before(clause, at)) end = std::min(end, colon_after(clause, from));
  Text who = without_glued_particles(without_closing_particles(trimmed(clause.slice(from, end))));
  const bool closes = trimmed(clause.slice(end, clause.size()), U" .!?。").empty();
  if ((own || bare) && !closes) return std::nullopt;
  if (closes && identified_language(clause.utf8()) == std::optional<std::string>("de")) who = without_final_verb(who);
  if (who.empty() || names_manner(who) || !benefit_shape(who, clause, lead, own, bare)) return std::nullopt;
  // "… maken voor mijn collega's?": a verb of making just before listeners that close the clause asks.
  std::size_t cut_from = at;
  if (closes) {
    end = clause.size();
    std::size_t start = at;
    while (start > 0 && is_space(clause.lower[start - 1])) --start;
    const std::size_t verb_end = start;
    while (start > 0 && !is_space(clause.lower[start - 1])) --start;
    if (start > 0 && one_of(making_verbs(), clause.lower.substr(start, verb_end - start))) cut_from = start;
  }
  if (auto subject = subject_after_heading(clause, at, end)) return AudienceFound{who.utf8(), *subject};
  return AudienceFound{who.utf8(), cut_out(clause, cut_from, end)};
}

std::optional<Text> attendees_of_occasion(const Text& who);

// Articles a label of the listeners may take ("the audience", "o público", "το κοινό", "a közönség").
const List& label_articles() {
  static const List list = {U"the", U"o", U"os", U"el", U"la", U"le", U"il", U"lo", U"der", U"die", U"das", U"het", U"de",
                            U"το", U"η", U"οι", U"a", U"az"};
  return list;
}

// Labels of languages whose present copula goes unsaid, so the label runs straight into the listeners.
const List& unsaid_copula_labels() {
  static const List list = {U"közönség", U"célcsoport", U"hallgatóság", U"الحضور", U"الجمهور", U"аудитория", U"слушатели",
                            U"аудиторія", U"слухачі"};
  return list;
}

// "we're pitching our catering menu to office managers in the business park", "to pitch it to nearby gyms": an English verb of
// presenting, said as a verb (an ending of its own, or who does it right before it), with its object between it and
// "to", names whom after "to": a short phrase of nouns, no verb of purpose ("to win new clients"). A place they belong
// to, closing the clause, goes with them; an occasion or a time does not.
std::optional<AudienceFound> receivers_after_object(const Text& clause, std::size_t said, const Text& verb, std::size_t at,
                                                    std::size_t end) {
  const std::u32string form = trimmed(verb, U" ,.!?").lower;
  static const List stems = {U"present", U"pitch", U"show", U"explain"};
  const auto stem = std::find_if(stems.begin(), stems.end(), [&](const auto& st) { return form.starts_with(st); });
  if (stem == stems.end()) return std::nullopt;
  const std::u32string ending = form.substr(stem->size());
  static const List endings = {U"ing", U"ed", U"s", U"es", U"n"};
  static const List doers = {U"i", U"we", U"to", U"will", U"i'll", U"we'll", U"gonna", U"must", U"should", U"can", U"could",
                             U"i'd", U"we'd", U"and", U"then", U"also"};
  const auto before = words(clause.slice(0, said));
  const bool verbal = one_of(endings, ending) || (ending.empty() && !before.empty() && one_of(doers, trimmed(before.back()).lower));
  if (!verbal) return std::nullopt;
  // Its object between: a few words, one phrase, no question of how.
  const Text object = trimmed(clause.slice(said + verb.size(), at));
  if (object.empty() || word_count(object) > 6 || object.typed.find_first_of(U",;:") != npos) return std::nullopt;
  Text who = without_closing_particles(trimmed(clause.slice(at + 2, end), U" .!?"));
  const auto all = words(who);
  if (all.empty() || all.size() > 5 || vehicle_in(who).from != npos || count_span(who)) return std::nullopt;
  // A verb of purpose opens the phrase: by its ending, or as one of those a pitch is made for.
  static const List purposes = {U"win", U"get", U"attract", U"convince", U"persuade", U"show", U"explain", U"help", U"sell",
                                U"raise", U"secure", U"land", U"gain", U"grow", U"reach", U"bring", U"find", U"recruit",
                                U"encourage", U"inform", U"educate", U"teach", U"train", U"introduce", U"highlight", U"make",
                                U"build", U"boost", U"increase", U"drive", U"promote", U"support", U"start", U"keep", U"earn",
                                U"demonstrate", U"prove", U"justify", U"ask", U"request", U"answer", U"cover", U"present"};
  const std::u32string opener = trimmed(all.front()).lower;
  for (std::u32string_view suffix : {U"ize", U"ise", U"ify", U"ate"}) {
    if (opener.size() > suffix.size() + 2 && opener.ends_with(suffix)) return std::nullopt;
  }
  if (one_of(purposes, opener) || one_of(making_verbs(), opener)) return std::nullopt;
  const std::u32string head = trimmed(all.back()).lower;
  if (!listeners_in(who) && !(head.size() > 3 && head.ends_with(U"s"))) return std::nullopt;
  // "… | in the neighborhood": a place of theirs with its article, to the clause's end.
  std::size_t to = end;
  if (end < clause.size()) {
    const Text tail = trimmed(clause.slice(end, clause.size()), U" .!?");
    const auto place = words(tail);
    static const List ins = {U"in", U"at", U"from", U"of"};
    if (place.size() >= 3 && place.size() <= 4 && one_of(ins, trimmed(place[0]).lower) && trimmed(place[1]).lower == U"the" &&
        tail.typed.find_first_of(U",;:") == npos && before_their_gathering(Text::of(who.typed + U" " + tail.typed)) > who.size() &&
        std::none_of(time_words().begin(), time_words().end(), [&](const auto& t) { return find_phrase(tail, t) != npos; })) {
      who = Text::of(who.typed + U" " + tail.typed);
      to = clause.size();
    }
  }
  return AudienceFound{who.utf8(), cut_out(clause, at, to)};
}

Text without_closing_copula(const Text& said, bool* closed);

std::optional<AudienceFound> audience_in(const Text& clause, bool answering, bool holds_subject) {
  // "Audience: parents", "the audience is the board"
  // "O público são …", "Le public sera …", "दर्शक … होंगे": the label may take its article, and the copula may close.
  // After an article only a copula or a colon makes it a label ("the public sector" is none).
  // "…, and the audience is …": a conjunction may join the sentence to the one before.
  const Text joined = without_leading(clause, {&conjunctions()});
  const Text labelled = without_leading(joined, {&label_articles()});
  const bool with_article = labelled.size() < joined.size();
  // Scandinavian writes the article on the noun ("Målgruppen är …", "Publikummet er …").
  static const List suffixed = {U"målgruppen", U"publiken", U"åhörarna", U"målgruppa", U"publikummet", U"tilhørerne"};
  static const List labels = [&] {
    List out = audience_labels();
    out.insert(out.end(), suffixed.begin(), suffixed.end());
    return longest_first(out);
  }();
  for (const auto& label : labels) {
    // Chinese joins the copula on ("对象是…").
    const bool joined_on = spaceless(label.back()) && labelled.lower.starts_with(label) && labelled.size() > label.size() &&
                           std::u32string_view(U"是为為").find(labelled.lower[label.size()]) != std::u32string_view::npos;
    // Japanese and Korean mark the label as the topic or subject ("対象は …です", "대상은 …입니다"); the copula closes.
    const bool topic_on = (spaceless(label.back()) || hangul(label.back())) && labelled.lower.starts_with(label) &&
                          labelled.size() > label.size() + 1 &&
                          std::u32string_view(U"はが은는이가").find(labelled.lower[label.size()]) != std::u32string_view::npos &&
                          (spaceless(labelled.lower[label.size() + 1]) || is_space(labelled.lower[label.size() + 1]) ||
                           digit_value(labelled.lower[label.size() + 1]) >= 0 ||
                           std::u32string_view(U"、,:：").find(labelled.lower[label.size() + 1]) != std::u32string_view::npos);
    if (topic_on) {
      std::size_t i = label.size() + 1;
      while (i < labelled.size() && (is_space(labelled.lower[i]) || std::u32string_view(U"、,:：").find(labelled.lower[i]) != npos)) ++i;
      bool closed = false;
      const Text who = without_closing_copula(trimmed(labelled.slice(i, labelled.size()), U" 。.!！"), &closed);
      // "対象は X に変更してください": a change of them asked for is read as an edit.
      static const List asking = {U"ください", U"下さい", U"して", U"にして", U"변경", U"바꿔", U"주세요", U"해줘", U"変更", U"変え"};
      const bool asks = std::any_of(asking.begin(), asking.end(), [&](const auto& a) { return who.lower.find(a) != npos; });
      if (!asks && !who.empty() && who.typed.find_first_of(U"。.!?！？") == std::u32string::npos) return AudienceFound{who.utf8(), Text()};
      continue;
    }
    if (!joined_on && !starts_with_phrase(labelled, label)) continue;
    std::size_t i = label.size();
    // "Le public, ce sont …": a comma may stand between the label and its copula.
    while (i < labelled.size() && (is_space(labelled.lower[i]) || std::u32string_view(U":：,，").find(labelled.lower[i]) != npos)) ++i;
    // "người nghe là …", "khán giả xem là …": the label's own verb of listening or watching before the copula.
    for (std::u32string_view verb : {U"nghe ", U"xem ", U"theo dõi "}) {
      if (!spaceless(label.back()) && labelled.lower.compare(i, verb.size(), verb) == 0) {
        std::size_t next = i + verb.size();
        while (next < labelled.size() && is_space(labelled.lower[next])) ++next;
        if (labelled.lower.compare(next, 3, U"là ") == 0 || labelled.lower.compare(next, 6, U"sẽ là ") == 0) i = next;
      }
    }
    const std::size_t before_verb = i;
    const bool colon = labelled.slice(label.size(), i).typed.find_first_of(U":：,，") != std::u32string::npos;
    // The copulas of a label, the French with their pronoun ("ce sont"), the Slavic with theirs ("to").
    for (std::u32string_view verb : {U"is ", U"are ", U"will be ", U"ist ", U"sind ", U"sont ", U"sera ", U"seront ", U"es ",
                                     U"son ", U"será ", U"serán ", U"são ", U"serão ", U"è ", U"sono ", U"sarà ", U"saranno ", U"zijn ",
                                     U"wordt ", U"worden ", U"adalah ", U"är ", U"blir ", U"er ", U"bliver ", U"ce sont ",
                                     U"ce seront ", U"c'est ", U"c’est ", U"ce sera ", U"jsou ", U"budou ", U"je ", U"bude ",
                                     U"to ", U"są ", U"będą ", U"это ", U"là ", U"sẽ là ", U"هم ", U"هي ", U"سيكونون ",
                                     U"είναι ", U"θα είναι ",
                                     // verbs of consisting stand for the copula: "het publiek bestaat uit …"
                                     U"consists of ", U"will consist of ", U"bestaat uit ", U"bestaan uit ", U"består av ",
                                     U"består af ", U"besteht aus ", U"se compose de ", U"est composé de ", U"está formado por ",
                                     U"é composto por ", U"è composto da ", U"składa się z "}) {
      if (labelled.lower.compare(i, verb.size(), verb) == 0) i += verb.size();
    }
    // Chinese writes the copula on the label: "对象是外国游客", "观众为家长".
    if (spaceless(label.back()) && i == label.size()) {
      for (std::u32string_view verb : {U"是", U"为", U"為"}) {
        if (labelled.lower.compare(i, verb.size(), verb) == 0) i += verb.size();
      }
    }
    // Hungarian, Arabic and Russian leave the present copula unsaid: "A közönség diákok", "الحضور طلاب".
    if (with_article && !colon && i == before_verb && !one_of(unsaid_copula_labels(), label)) continue;
    const Text who = without_watchers_closing(without_closing_thanks(trimmed(labelled.slice(i, labelled.size()))));
    // "public cible", "publikum ziel": with no colon or copula, a label goes on into a word of its own name; only
    // people after it are named by it.
    if (!colon && i == before_verb && !one_of(unsaid_copula_labels(), label) && word_count(who) == 1 && !listeners_in(who)) continue;
    // "ऑडियंस बदल दो: …": a verb and a colon after the label ask for a change; the label names no one itself.
    if (!colon && who.typed.find_first_of(U":：") != std::u32string::npos) continue;
    if (!who.empty() && i > label.size()) return AudienceFound{who.utf8(), Text()};
  }
  // "给外国游客看的", "给小朋友讲", "ให้เด็กประถมดู": who a request is shown or told to, wherever it stands in
  // the clause. "面向" and "针对" name listeners whatever follows; "给", "为" and "ให้" also give and do for
  // someone ("帮我做给…", "ทำให้หน่อย"), so they need a verb of watching or telling, or people after them.
  static const List shown_leads = {U"给", U"給", U"为", U"為", U"面向", U"针对", U"針對", U"ให้"};
  // "给志愿者培训用", "给股东汇报用", "给学徒上课的": a verb of showing, telling, reporting or training, and what closes
  // it ("用", "的"), go with the verb.
  static const List watching = [] {
    // "演示" and "报告" also name the deck itself ("关于X的演示"): no verbs here.
    static const List verbs = {U"培训", U"培訓", U"上课", U"上課", U"学习", U"學習", U"讲课", U"講課", U"讲解", U"講解", U"汇报",
                               U"彙報", U"匯報", U"展示", U"介绍", U"介紹", U"宣讲", U"宣講", U"分享", U"看", U"讲", U"講", U"听", U"聽",
                               U"说", U"說", U"聊", U"谈", U"談"};
    List out;
    for (const auto& verb : verbs) {
      for (std::u32string_view closing : {U"时用", U"時用", U"用的", U"用", U"的"}) out.push_back(verb + std::u32string(closing));
      out.push_back(verb);
      // Said twice or softened, the verb is done a little ("讲讲", "讲一讲", "介绍介绍", "介绍一下"): the same verb,
      // none of it left on what is told.
      out.push_back(verb + verb);
      out.push_back(verb + U"一下");
      if (verb.size() == 1) out.push_back(verb + U"一" + verb);
    }
    // "上一堂课", "讲几节课": a verb split by the measure of how many lessons.
    for (std::u32string_view head : {U"上", U"讲", U"講"}) {
      for (std::u32string_view measure : {U"一堂", U"一节", U"一節", U"一次", U"堂", U"节", U"節", U"几堂", U"幾堂", U"几节", U"幾節",
                                          U"两节", U"兩節", U"两堂", U"兩堂"}) {
        for (std::u32string_view lesson : {U"课", U"課"}) out.push_back(std::u32string(head) + std::u32string(measure) + std::u32string(lesson));
      }
    }
    // "给业主开个会", "給家長開一次會": a meeting held for them, the verb split by its measure too.
    for (std::u32string_view open : {U"开", U"開"}) {
      for (std::u32string_view measure : {U"", U"个", U"個", U"一个", U"一個", U"一次", U"次", U"场", U"場", U"一场", U"一場"}) {
        for (std::u32string_view meeting : {U"会", U"會"}) out.push_back(std::u32string(open) + std::u32string(measure) + std::u32string(meeting));
      }
    }
    out.insert(out.end(), {U"ดู", U"ฟัง", U"的"});
    return longest_first(out);
  }();
  // "给我的读书会做一个…": who it is made for stands between "给" and the verb of making; "给我做" is for
  // the one who asks.
  // Japanese writes "給" and "為" inside words of its own ("給水所", "給料"): no leads there.
  const bool kana = std::any_of(clause.lower.begin(), clause.lower.end(), [](char32_t c) { return c >= 0x3040 && c <= 0x30FF; });
  for (std::u32string_view lead : {U"给", U"給", U"为", U"為"}) {
    // "为了", "为什么": in order to, why.
    if (kana || !clause.lower.starts_with(lead) || (clause.size() > 1 && std::u32string_view(U"了什何").find(clause.lower[1]) != npos)) continue;
    std::size_t made = npos, made_size = 0;
    for (const auto& verb : making_verbs()) {
      if (!spaceless(verb.front())) continue;
      const std::size_t v = clause.lower.find(verb, lead.size());
      if (v != npos && (v < made || (v == made && verb.size() > made_size))) made = v, made_size = verb.size();
    }
    if (made == npos) continue;
    const Text who = trimmed(clause.slice(lead.size(), made));
    if (who.empty() || nothing_but(who, {&asking_pronouns()}) || vehicle_in(who).from != npos || who.size() > 16) continue;
    // The verb of making goes with them: what it makes is the rest ("做一个时间管理的幻灯片").
    return AudienceFound{who.utf8(), cut_out(clause, 0, made + made_size)};
  }
  for (const auto& lead : shown_leads) {
    if (kana && !thai(lead.front())) continue;
    if (starts_with_phrase(clause, lead)) {
      std::size_t end = clause.size();
      for (const auto& verb : watching) {
        if (clause.size() > lead.size() + verb.size() && clause.lower.compare(end - verb.size(), verb.size(), verb) == 0) {
          end -= verb.size();
          break;
        }
      }
      // "给初二学生用": for their use, with no verb of showing, closing the clause.
      const std::u32string_view said_up_to = std::u32string_view(clause.lower).substr(0, end);
      if (end > lead.size() + 2 && said_up_to.ends_with(U"用")) {
        // Them alone before it: "给学生讲光合作用" tells something, and its "用" ends a word.
        const Text whom = trimmed(clause.slice(lead.size(), end - 1));
        const bool tells = std::any_of(watching.begin(), watching.end(), [&](const auto& v) { return v != U"的" && whom.lower.find(v) != npos; });
        if (!tells && listener_word_in(whom)) --end;
      }
      // "给初二的学生讲光合作用": a verb of telling inside ends them, and what it tells is the rest.
      if (end == clause.size()) {
        std::size_t told = npos, told_size = 0;
        for (const auto& verb : watching) {
          const std::size_t v = verb == U"的" ? npos : clause.lower.find(verb, lead.size() + 1);
          if (v != npos && v < told) told = v, told_size = verb.size();
        }
        const Text who = told == npos ? Text() : trimmed(clause.slice(lead.size(), told));
        // "ให้ X ดูในงาน…", "ให้ X ดูตอนเช้า": "ให้" and a verb of watching name whoever stands between them; when or
        // where they watch, after it, is no point.
        static const List when_where = {U"ใน", U"ที่", U"ตอน", U"วัน", U"ช่วง", U"เวลา", U"งาน"};
        const std::u32string_view after = told == npos ? std::u32string_view() : std::u32string_view(clause.lower).substr(told + told_size);
        const bool thai_watching = told != npos && lead == U"ให้" &&
                                   (clause.lower.compare(told, told_size, U"ดู") == 0 || clause.lower.compare(told, told_size, U"ฟัง") == 0) &&
                                   std::any_of(when_where.begin(), when_where.end(), [&](const auto& w) { return after.starts_with(w); });
        if (!who.empty() && listener_word_in(who)) {
          return AudienceFound{who.utf8(), thai_watching ? Text() : trimmed(clause.slice(told + told_size, clause.size()))};
        }
        if (!who.empty() && thai_watching && who.size() <= 20 && who.lower.find(U' ') == npos) return AudienceFound{who.utf8(), Text()};
        // "給國中生的光合作用簡報": whom before "的", then the subject and the kind of presentation it qualifies.
        const std::size_t of = told == npos ? clause.lower.find(U'的', lead.size()) : npos;
        if (of != npos && of >= lead.size() + 2 && of <= lead.size() + 8) {
          const Text whom = trimmed(clause.slice(lead.size(), of));
          const Text made = trimmed(clause.slice(of + 1, clause.size()));
          const bool speaker = whom.lower.find_first_of(U"我你您") != npos;
          if (!speaker && vehicle_in(whom).from == npos && vehicle_in(made).from != npos && vehicle_in(made).from > 0) {
            return AudienceFound{whom.utf8(), made};
          }
        }
      }
      const Text who = trimmed(clause.slice(lead.size(), end));
      // "…，给刚搬来的新邻居": a clause of its own, with no verb, names whom the deck is for.
      // "给予", "给药", "给水": words that "给" begins name no one.
      const bool word_of_giving = clause.size() > lead.size() && std::u32string_view(U"付予药藥水排料").find(clause.lower[lead.size()]) != npos;
      const bool own_clause = !holds_subject && !word_of_giving && (lead == U"给" || lead == U"給") && end == clause.size() && who.size() >= 2 &&
                              !nothing_but(who, {&asking_pronouns()}) && vehicle_in(who).from == npos &&
                              std::none_of(making_verbs().begin(), making_verbs().end(),
                                           [&](const auto& v) { return spaceless(v.front()) && who.lower.find(v) != npos; });
      const bool always = lead == U"面向" || lead == U"针对" || lead == U"針對" || (answering && lead != U"ให้") || own_clause;
      if (!who.empty() && (end < clause.size() || always || listener_word_in(who))) return AudienceFound{who.utf8(), Text()};
    }
    if (lead != U"给" && lead != U"給" && lead != U"ให้") continue;  // "因为", "作为" hold 为
    for (std::size_t at = clause.lower.find(lead); at != npos && at > 0; at = clause.lower.find(lead, at + 1)) {
      const std::size_t from = at + lead.size();
      std::size_t shown = npos, verb_size = 0;
      for (const auto& verb : watching) {
        const std::size_t v = verb == U"的" ? npos : clause.lower.find(verb, from + 1);
        if (v != npos && v < shown) shown = v, verb_size = verb.size();
      }
      // "要给公司新员工做一次培训": a verb of making ends them as well, and stays with what it makes.
      std::size_t made = npos;
      for (const auto& verb : making_verbs()) {
        const std::size_t v = spaceless(verb.front()) ? clause.lower.find(verb, from + 1) : npos;
        if (v != npos && v < made) made = v;
      }
      if (made < shown) {
        const Text who = trimmed(clause.slice(from, made));
        if (!who.empty() && listener_word_in(who)) return AudienceFound{who.utf8(), cut_out(clause, at, made)};
        // "给新来的实习生做一次培训": what is made for them is told below.
        if (shown != npos) continue;
      }
      // "做一个给國中生的光合作用簡報": whom before "的", then the subject and the kind of presentation it qualifies.
      if (shown == npos && made == npos) {
        const std::size_t of = clause.lower.find(U'的', from);
        if (of != npos && of >= from + 2 && of <= from + 8) {
          const Text whom = trimmed(clause.slice(from, of));
          const Text made_of = trimmed(clause.slice(of + 1, clause.size()));
          const bool speaker = whom.lower.find_first_of(U"我你您") != npos;
          if (!speaker && vehicle_in(whom).from == npos && vehicle_in(made_of).from != npos && vehicle_in(made_of).from > 0) {
            return AudienceFound{whom.utf8(), cut_out(clause, at, of + 1)};
          }
        }
      }
      std::size_t end = shown == npos ? clause.size() : shown;
      // "ให้หน่อย": "please", no listeners; without a verb of watching only people stand after the lead.
      const Text who = trimmed(clause.slice(from, end));
      if (who.empty() || (shown == npos && !listener_word_in(who))) continue;
      if (shown != npos && !listener_word_in(who) && words(who).size() > 2) continue;
      end = shown == npos ? end : shown + verb_size;
      if (end < clause.size() && clause.lower[end] == U'的') ++end;
      // "想给学生讲X", "我打算给大家讲X": who wants to tell, and the wanting, go with the telling.
      static const List wanting = {U"我", U"我们", U"我們", U"想", U"想要", U"要", U"打算", U"准备", U"準備", U"需要", U"得", U"会",
                                   U"會", U"将", U"將", U"计划", U"計劃", U"下个月", U"下個月", U"明天", U"下周", U"下週",
                                   U"周末", U"週末", U"今天", U"后天", U"後天", U"这周", U"這週"};
      const std::size_t from_start = shown != npos && nothing_but(clause.slice(0, at), {&wanting}) ? 0 : at;
      return AudienceFound{who.utf8(), cut_out(clause, from_start, end)};
    }
  }
  // "for the sales team", "pour nos investisseurs", "dành cho học sinh"
  // Vietnamese writes its words as syllables apart, some of them leads of other languages ("an toàn", "per"): there
  // only its own leads name whom.
  const bool vietnamese = written_in_vietnamese(clause);
  for (const auto& lead : audience_leads()) {
    if (vietnamese && lead != U"cho" && lead != U"dành cho" && !spaceless(lead.front())) continue;
    // German "an" leads to whom only before a determiner or a noun, in capitals ("an die Eltern", "an Kollegen"); elsewhere it is
    // an article or a syllable ("an toàn").
    static const List german_determiners = {U"die", U"den", U"der", U"das", U"dem", U"alle", U"unsere", U"unseren", U"meine",
                                            U"meinen", U"ihre", U"eure", U"deine", U"diese", U"diesen", U"einige", U"interessierte"};
    for (std::size_t at = find_phrase(clause, lead); at != npos; at = find_phrase(clause, lead, at + 1)) {
      // "… «Bến cảng Hội An» …": a word inside a quoted title belongs to it.
      if (inside_quotes(clause, at)) continue;
      // "har brug for", "har behov for", "har bruk for": Danish and Norwegian need with "for", which leads to what is needed.
      if (lead == U"for" && at > 0) {
        const auto before = words(clause.slice(0, at));
        static const List needing = {U"brug", U"behov", U"bruk", U"behøv"};
        if (!before.empty() && one_of(needing, trimmed(before.back()).lower)) continue;
      }
      // "per diem", "per person", "per week": English "per" counts by a unit, never leads to whom.
      if (english_per(clause, lead)) continue;
      if (lead == U"an") {
        const auto next = words(clause.slice(at + lead.size(), clause.size()));
        const Text first = next.empty() ? Text() : trimmed(next.front());
        if (first.empty() || (first.typed.front() == first.lower.front() && !one_of(german_determiners, first.lower))) continue;
      }
      std::size_t from = at + lead.size();
      while (from < clause.size() && is_space(clause.lower[from])) ++from;
      if (from >= clause.size()) continue;
      const bool whole = answering && at == 0;
      // A clause that opens with "for" and holds no subject names the listeners to its end ("for nurses
      // on night shifts"), but for a clause about something else ("that explains …").
      const Reach reach = at != 0 ? Reach::clause : answering ? Reach::answer : holds_subject ? Reach::clause : Reach::own_clause;
      if (auto closing = closing_benefit(clause, at, from, lead)) return closing;
      std::size_t end = other_clause_at(clause, from, reach);
      if (end == npos) end = clause.size();
      // "for new volunteers. what to bring, …": a full stop after a word of theirs ends the sentence, whatever case follows.
      for (std::size_t stop = clause.typed.find(U'.', from); stop != npos && stop < end; stop = clause.typed.find(U'.', stop + 1)) {
        std::size_t start = stop;
        while (start > from && word_char(clause.lower[start - 1])) --start;
        const bool ends_word = stop - start > 3 && clause.typed[start] == clause.lower[start];
        if (ends_word && stop + 1 < clause.size() && is_space(clause.lower[stop + 1])) {
          end = stop;
          break;
        }
      }
      // "For the nurses at my clinic I need ten slides on X", "Für die Kollegen … brauche ich …": listeners said
      // first end where the asking for the kind begins.
      if (at == 0) end = std::min(end, asking_begins(clause, from, end));
      // "Presentation for new hires: Fire safety": after the kind, a colon after them opens what the deck is about
      // ("Tips for beginners: …" is a subject of its own).
      if (heading_before(clause, at)) end = std::min(end, colon_after(clause, from));
      // "für die Gäste unserer Rösterei | eine Präsentation machen": the kind asked for, with its article, ends them.
      const std::size_t before_kind = before_kind_asked(clause, from, end);
      const bool kind_follows = before_kind < end;
      end = before_kind;
      // "kids aged 8 to 10", "niños de 8 a 10 años": a range of ages goes on past its "to".
      std::size_t last = end;
      while (last > from && is_space(clause.lower[last - 1])) --last;
      if (end < clause.size() && last > from && digit_value(clause.lower[last - 1]) >= 0) {
        std::size_t next = end;
        while (next < clause.size() && word_char(clause.lower[next])) ++next;
        while (next < clause.size() && is_space(clause.lower[next])) ++next;
        if (next < clause.size() && digit_value(clause.lower[next]) >= 0) {
          const std::size_t later = other_clause_at(clause, next, reach);
          end = later == npos ? clause.size() : later;
        }
      }
      // "teens at our youth center": a place of their own after the listeners belongs to them.
      if (listeners_in(trimmed(clause.slice(from, end)))) end = with_own_place(clause, end, reach, trimmed(clause.slice(from, end)));
      if (at == 0) end = std::min(end, asking_begins(clause, from, end));
      Text who = without_closing_particles(trimmed(clause.slice(from, end)));
      // "for my team for our lunch and learn": a second phrase of benefit that names no people is the occasion.
      if (const std::size_t again = find_phrase(who, lead); again != npos && again > 0) {
        const Text head = trimmed(who.slice(0, again), U" ,");
        const Text other = trimmed(who.slice(again + lead.size(), who.size()));
        if (word_count(head) <= 4 && listeners_in(head) && !listeners_in(other)) {
          end = clause.lower.find(head.lower, from) + head.size();
          who = head;
        }
      }
      // "for my homework", "cho bài tập nhóm": what the deck is for; "cho ngắn gọn": how it should be.
      if (names_purpose(who) || names_manner(who)) continue;
      // "buat presentasi kelompok", "for a team presentation": a kind of presentation heading the phrase is the
      // occasion, whoever qualifies it.
      // A noun that is both ("my class") names people.
      if (const Text head = without_leading(who, {&articles(), &possessives()}); !whole && vehicle_in(head).from == 0 && !words(head).empty() &&
                                                                                !listener_word_in(trimmed(words(head).front()))) {
        continue;
      }
      // "für unseren Verein halten": German puts the verb last, in lower case after the capitalised noun.
      // A relative set off by a comma closes on its own verb, which stays ("Leute, die … mieten").
      if (end == clause.size() && who.typed.find(U',') == npos && identified_language(clause.utf8()) == std::optional<std::string>("de")) {
        const Text cut = without_final_verb(who);
        end = from + cut.size();
        who = cut;
      }
      // "… maken voor mijn collega's?": a verb of making just before listeners that close the clause asks.
      std::size_t cut_from = at;
      if (trimmed(clause.slice(end, clause.size()), U".!?").empty() && at > 0) {
        std::size_t start = at;
        while (start > 0 && is_space(clause.lower[start - 1])) --start;
        const std::size_t verb_end = start;
        while (start > 0 && !is_space(clause.lower[start - 1])) --start;
        if (start > 0 && one_of(making_verbs(), clause.lower.substr(start, verb_end - start))) cut_from = start;
      }
      // "slides for my talk": a kind of presentation is the occasion, never who watches.
      if (!whole && vehicle_in(who).from != npos && !listeners_in(who)) continue;
      // "my neighbours" are the listeners of "a presentation … for my neighbours", never of "Plan for our
      // community garden", where the phrase belongs to the subject.
      bool only = false;
      // "Für meine Grundschulklasse, etwa acht Folien": a clause of its own for a possessive names them too.
      const bool own_possessive = reach == Reach::own_clause && opens_with_possessive(who);
      // A plural alone is no sign of people ("for exams", "pour les examens"): its noun must name them.
      const bool after_kind = ((opens_with_possessive(who) || closes_with_possessive(who) || noun_first_listeners(who, clause)) &&
                               after_vehicle(clause.slice(0, at), &only) != npos) ||
                              between_kind_and_subject(clause, at, end, who) || own_possessive;
      // "…, für das Lehrerkollegium.", "Für junge Eltern.", "10 diapositivas para futuras mamás": a clause that is
      // only "for" and a short noun phrase, or a count and the kind before it, names who watches, unless the phrase
      // names a gathering, a time or a doing, or heads what follows ("For the record:").
      const Text before_lead = trimmed(clause.slice(0, at));
      const bool only_count_before = at > 0 && count_span(before_lead) && vehicle_in(before_lead).from != npos &&
                                     nothing_but(without_figures(before_lead), {&vehicle_words(), &filler_words(), &articles(), &number_word_list()});
      // "Den är för våra grannar.", "C'est pour les bénévoles": the deck and its copula before "for" leave the clause theirs.
      const bool copula_before = at > 0 && one_of(opening_copulas(), before_lead.lower);
      const bool own_whole = (reach == Reach::own_clause || only_count_before || copula_before) && end == clause.size() &&
                             (plain_noun_phrase(who) || agents_alone(who)) &&
                             !names_only_occasion(clause) && !names_only_occasion(Text::of(U"for " + who.typed)) &&
                             std::none_of(time_words().begin(), time_words().end(), [&](const auto& t) { return find_phrase(who, t) != npos; }) &&
                             clause.typed.find_first_of(U":：") == npos;
      // "It will be shown to X", "Den ska visas för X": after a verb of showing alone, whoever follows.
      const bool shown_to = at > 0 && end == clause.size() && word_count(before_lead) >= 2 && only_telling(before_lead);
      // "För bilförare.": Swedish agent nouns end in "-are", the plural as the singular, and a clause of its own
      // that is "för" and one of them names who watches.
      const bool agents = lead == U"för" && (reach == Reach::own_clause || only_count_before) && end == clause.size() &&
                          word_count(who) == 1 && who.size() > 5 && trimmed(who).lower.ends_with(U"are");
      // "für die neuen Mitglieder eine Präsentation machen", "pour les nouveaux bénévoles une présentation": people the kind
      // asked for follows right away are those it is made for.
      const bool made_for = kind_follows && listeners_in(who);
      // "slides on tire care for new drivers: …": people a noun of people heads, closing the clause or its heading, after
      // the kind and its subject are whom it is made for.
      const bool people_after_kind = [&] {
        const Text core = trimmed(who.slice(0, before_venue(who)));
        const auto all = words(core);
        if (all.empty() || all.size() > 4) return false;
        // English agent nouns name people after a word that qualifies people by age or experience ("new drivers").
        const Text last = trimmed(all.back());
        const bool agents = all.size() == 2 && one_of(newcomer_words(), trimmed(all.front()).lower) && agent_plural(last);
        if (!agents && (!listener_word_in(last) || !listeners_in(core))) return false;
        std::size_t next = end;
        while (next < clause.size() && is_space(clause.lower[next])) ++next;
        if (next < clause.size() && std::u32string_view(U":：.!?,").find(clause.typed[next]) == npos) return false;
        // "I do a talk for the parents every season": a talk given, not the deck asked for.
        static const List giving = {U"do", U"doing", U"give", U"giving", U"hold", U"holding", U"run", U"running", U"deliver",
                                    U"delivering", U"did", U"gave"};
        const auto before = words(before_lead);
        const bool talk_given = before.size() >= 3 && vehicle_in(trimmed(before.back())).from == 0 &&
                                one_of(articles(), trimmed(before[before.size() - 2]).lower) &&
                                one_of(giving, trimmed(before[before.size() - 3]).lower);
        bool vehicle_only = false;
        return talk_given || (after_vehicle(clause.slice(0, at), &vehicle_only) != npos && holds_subject_marker(before_lead));
      }();
      if (who.empty() || (!whole && !own_whole && !shown_to && !agents && !listeners_with_relative(who) && !after_kind && !made_for &&
                          !people_after_kind)) {
        continue;
      }
      // "vor meinem Team", never "vor meinem Urlaub": "vor" also says before when.
      if (lead == U"vor" && !listeners_in(who)) continue;
      // "for our company holiday party": the occasion it is shown at, no one who watches.
      if (occasion_of_someone(who) || (!whole && occasion_headed(who) && !listeners_in(who))) continue;
      if (auto subject = subject_after_heading(clause, at, end)) return AudienceFound{who.utf8(), *subject};
      return AudienceFound{who.utf8(), cut_out(clause, cut_from, with_venue_closing(clause, end))};
    }
  }
  // "present our budget review tomorrow to the board": after a verb of presenting, "to" names listeners.
  // "présenter la startup à des investisseurs", "spiegare il progetto ai soci": verbs of presenting by
  // their stems, and the words that say to whom.
  static const List presenting = {U"present", U"pitch", U"show", U"explain", U"speak", U"présent", U"expliqu", U"explic",
                                  U"apresent", U"spieg", U"präsentier", U"erklär", U"uitleg", U"mempresentasikan",
                                  U"menjelaskan", U"presentasiin", U"presentasikan", U"tunjukin", U"tunjukkan", U"jelasin", U"mostr",
                                  // training, whose people Romance marks with "a" too ("formar a los monitores")
                                  U"formar", U"capacitar", U"entrenar", U"instruir", U"treinar", U"istruire", U"addestrar"};
  static const List to_whom = longest_first({U"to", U"à", U"aux", U"a", U"al", U"ai", U"agli", U"alle", U"aos", U"às",
                                             U"kepada", U"ke", U"aan", U"para", U"pra", U"pros", U"pras"});
  // "présenter devant les délégués": in front of whom one presents are the listeners, whoever they are.
  static const List in_front_of = {U"devant", U"ante", U"perante", U"davanti a", U"davanti ai", U"in front of", U"delante de",
                                   U"vor"};
  // "La voy a dar a …", "la darò ai …": giving a talk or a class is presenting it; by whole forms, as "dar" opens other words.
  static const List giving = {U"dar", U"darla", U"darlo", U"daré", U"daremos", U"dare", U"darò", U"daremo", U"dá-la", U"dar-la"};
  for (const auto& word : words(clause)) {
    if (std::none_of(presenting.begin(), presenting.end(), [&](const auto& stem) { return word.lower.starts_with(stem); }) &&
        !one_of(giving, trimmed(word).lower)) {
      continue;
    }
    const std::size_t said = clause.lower.find(word.lower);
    // "how to pitch to investors", "cómo explicar a los niños": a question of how is the subject's own.
    static const List how = {U"how to", U"how", U"cómo", U"como", U"comment", U"wie", U"come", U"cara", U"bagaimana"};
    if (std::any_of(how.begin(), how.end(), [&](const auto& h) { return ends_with_phrase(trimmed(clause.slice(0, said)), h); })) break;
    // "presentarla en mi clase de inglés", "present it in my class": a group of our own it is presented in watches it.
    {
      static const List in_group = {U"en", U"in", U"dans", U"em", U"na", U"nella", U"nel", U"im", U"in der"};
      static const List groups = {U"clase", U"class", U"classe", U"turma", U"klasse", U"klas", U"curso", U"course", U"corso",
                                  U"grupo", U"group", U"gruppo", U"groupe", U"equipo", U"team", U"équipe", U"equipe", U"squadra"};
      for (const auto& in : in_group) {
        const std::size_t at = find_phrase(clause, in, said + word.size());
        if (at == npos || at > said + word.size() + 12) continue;
        std::size_t stop = clause.size();
        for (const auto& time : time_words()) {
          const std::size_t t = find_phrase(clause, time, at + in.size());
          if (t != npos) stop = std::min(stop, t);
        }
        Text who = without_closing_particles(trimmed(clause.slice(at + in.size(), stop), U" .!?"));
        // "… el lunes", "… on Monday": the article or preposition of the time goes with it.
        static const List time_openers = {U"el", U"la", U"le", U"the", U"on", U"am", U"o", U"a", U"this", U"next", U"este", U"esta"};
        who = without_trailing(who, {&time_openers});
        const auto all = words(who);
        // "mostrarla en un intercambio con estudiantes": those the gathering is held with watch it.
        if (auto people = attendees_of_occasion(who)) return AudienceFound{people->utf8(), cut_out(clause, at, clause.size())};
        if (all.size() < 2 || all.size() > 6 || !one_of(possessives(), all.front().lower) || !one_of(groups, trimmed(all[1]).lower) ||
            who.typed.find_first_of(U",;:") != npos) {
          continue;
        }
        return AudienceFound{who.utf8(), cut_out(clause, at, clause.size())};
      }
    }
    for (const auto& front : in_front_of) {
      const std::size_t at = find_phrase(clause, front, said + word.size());
      if (at == npos) continue;
      std::size_t end = other_clause_at(clause, at + front.size(), Reach::clause);
      if (end == npos) end = clause.size();
      const Text who = without_closing_particles(trimmed(clause.slice(at + front.size(), end), U".!?"));
      const auto all = words(who);
      static const List determiners = {U"le", U"la", U"les", U"l'", U"el", U"los", U"las", U"o", U"a", U"os", U"as", U"il",
                                       U"i", U"gli", U"the", U"un", U"une", U"des", U"mes", U"nos", U"mis", U"our", U"my",
                                       U"dem", U"der", U"den"};
      const bool determined = !all.empty() && (one_of(determiners, all.front().lower) || all.front().lower.starts_with(U"l'") ||
                                               opens_with_possessive(who));
      if (determined && all.size() <= 6) return AudienceFound{who.utf8(), cut_out(clause, at, end)};
    }
    for (const auto& dative : to_whom) {
      const std::size_t at = find_phrase(clause, dative, said + word.size());
      if (at == npos) continue;
      // "une présentation sur comment parler aux enfants": the "to" of a question inside the subject.
      const Text span = clause.slice(said, at);
      if (std::any_of(how.begin(), how.end(), [&](const auto& h) { return find_phrase(span, h) != npos; })) continue;
      std::size_t end = other_clause_at(clause, at + dative.size(), Reach::clause);
      if (end == npos) end = clause.size();
      const Text who = without_closing_particles(trimmed(clause.slice(at + dative.size(), end), U".!?"));
      // "a presentation to convince investors": a verb after "to", not listeners.
      const auto first = words(who);
      bool verb_after = !first.empty() && !one_of(articles(), first.front().lower) && !one_of(possessives(), first.front().lower) &&
                        !listener_word_in(trimmed(first.front()));
      // "pitching our catering menu to office managers", "to present the plan to nearby gyms": after a verb said as one
      // (its ending, or who does it before it) and its own object, "to" names whom, whatever modifies them.
      if (verb_after && dative == U"to") {
        if (auto whom = receivers_after_object(clause, said, word, at, end)) {
          if (auto told = listeners_told_to(clause)) return told;
          return whom;
        }
      }
      if (!verb_after && !who.empty() && word_count(who) <= 6 && listeners_in(who)) {
        // "presentare ai colleghi | il nuovo gestionale": listeners before the object end at its article.
        if (auto told = listeners_told_to(clause)) return told;
        return AudienceFound{with_held_article(who, dative, clause).utf8(), cut_out(clause, at, end)};
      }
      // "La voy a presentar a los socios del club", "Vou apresentar para os pais da turma": a
      // sentence of presenting the deck, which it names nowhere, names whom to in the phrase that closes it,
      // whoever they are.
      const Text closing = without_closing_particles(trimmed(clause.slice(at + dative.size(), clause.size()), U" .!?"));
      const auto closing_words = words(closing);
      static const List determiners = {U"the", U"los", U"las", U"les", U"la", U"le", U"el", U"os", U"as", U"o", U"a", U"i", U"gli",
                                       U"die", U"der", U"den", U"het", U"unos", U"unas", U"uns", U"umas",
                                       // partitives: "a degli ospiti", "à des voisins"
                                       U"degli", U"dei", U"delle", U"des"};
      const bool determined = !closing_words.empty() && (one_of(determiners, closing_words.front().lower) ||
                                                         one_of(articles(), closing_words.front().lower) ||
                                                         one_of(possessives(), closing_words.front().lower));
      const bool asks_how = std::any_of(how.begin(), how.end(), [&](const auto& h) { return find_phrase(closing, h) != npos; });
      // "a mis alumnos | las reglas del ajedrez": an article not tied on by "de" opens the object after them.
      static const List ties = {U"de", U"del", U"do", U"da", U"dos", U"das", U"of", U"di", U"von", U"van", U"du", U"des", U"em", U"en",
                                U"in", U"at", U"no", U"na", U"à", U"au"};
      bool object_after = false;
      for (std::size_t k = 1; k < closing_words.size(); ++k) {
        object_after = object_after || (one_of(determiners, closing_words[k].lower) && !one_of(ties, closing_words[k - 1].lower));
      }
      if (determined && !object_after && closing_words.size() <= 10 && closing.typed.find_first_of(U",;:") == npos &&
          vehicle_in(clause.slice(0, said)).from == npos && vehicle_in(closing).from == npos && !asks_how && !holds_subject_marker(clause.slice(0, at)) &&
          !holds_subject_marker(closing)) {
        return AudienceFound{closing.utf8(), cut_out(clause, at, clause.size())};
      }
    }
    break;
  }
  // "10. sınıflar", "5. Klasse": a figure and a full stop is an ordinal before the noun it counts, part of the phrase.
  const auto ordinal_figure = [](const Text& word) {
    const std::u32string w = trimmed(word).lower;
    return w.size() >= 2 && w.size() <= 4 && w.back() == U'.' &&
           std::all_of(w.begin(), w.end() - 1, [](char32_t c) { return digit_value(c) >= 0; });
  };
  // "छात्रों के लिए", "학생들을 위한", "中学生向けの"
  // Hindi in Latin letters: "ke" of "ke liye" is its genitive too ("school ke bachchon ke liye").
  static const List latin_hindi_tails = {U"ke liye", U"ke liya", U"ke lie"};
  for (const auto& tail : audience_tails()) {
    const bool latin_hindi = one_of(latin_hindi_tails, tail);
    const std::size_t at = latin_hindi ? find_phrase(clause, tail) : clause.lower.find(tail);
    if (at == npos || at == 0) continue;
    std::size_t from = at;
    bool whole_clause = false, after_asking = false;
    if (spaceless(clause.lower[at - 1]) || (at > 1 && digit_value(clause.lower[at - 1]) >= 0 && spaceless(clause.lower[at - 2]))) {
      // Back over the listeners' words and numbers ("小学4年生"), and over a phrase of "の" that tells
      // whose or where they are ("ベトナム拠点のスタッフ"), but not over the subject's marker ("防災についての").
      static const List subject_ends = {U"について", U"に関する", U"に関して", U"についての", U"向け", U"ため"};
      while (from > 0 && (spaceless(clause.lower[from - 1]) || (word_char(clause.lower[from - 1]) && !is_space(clause.lower[from - 1])))) {
        const char32_t c = clause.lower[from - 1];
        if (c == U'の') {
          const std::u32string_view before = std::u32string_view(clause.lower).substr(0, from - 1);
          if (from - 1 == 0 || std::any_of(subject_ends.begin(), subject_ends.end(), [&](const auto& e) { return before.ends_with(e); })) break;
        } else if (std::u32string_view(U"をはがにでと、。，").find(c) != std::u32string_view::npos) {
          // "酒蔵見学に | 来るお客様": a particle inside a clause that qualifies them, its verb right after it.
          if (std::u32string_view(U"にでをと").find(c) == std::u32string_view::npos || !japanese_relative_at(clause, from)) break;
        }
        --from;
      }
      // "盆栽をはじめたい人向け", "日本に来たばかりの人向け": a generic noun of persons that a verb form qualifies
      // takes the whole clause before it, particles and all, back to the last mark.
      static const List generic_persons = {U"人", U"方", U"人たち", U"方々", U"人々"};
      for (const auto& person : generic_persons) {
        const std::u32string_view before = std::u32string_view(clause.lower).substr(0, at);
        if (!before.ends_with(person) || at - from <= person.size()) continue;
        const char32_t qualifier_end = before[before.size() - person.size() - 1];
        if (!(qualifier_end >= 0x3041 && qualifier_end <= 0x3096)) break;
        std::size_t start = from;
        while (start > 0 && std::u32string_view(U"、。！？!?,.\n：:").find(clause.lower[start - 1]) == std::u32string_view::npos &&
               !is_space(clause.lower[start - 1])) {
          --start;
        }
        from = start;
        break;
      }
    } else {
      // Up to three words back ("स्कूल के बच्चों के लिए", "우리 반 학생들을 위한"), never past a word that ends
      // a phrase of its own: a time or place ("다음 주에"), a topic ("저는"), a postposition ("पर").
      static const List phrase_ends = {U"에", U"에서", U"에는", U"은", U"는", U"을", U"를", U"께서", U"님이", U"부터", U"까지",
                                       U"पर", U"में", U"को", U"से", U"ने", U"है", U"pe", U"par", U"mein", U"me", U"ko",
                                       U"se", U"ne", U"hai", U"mujhe", U"hume", U"humein", U"hamein"};
      while (from > 0 && is_space(clause.lower[from - 1])) --from;
      // Back to the clause's start at most, never over words of asking ("क्या आप") or the kind of presentation.
      Text taken_word;
      for (int taken = 0; from > 0 && taken < 7; ++taken) {
        std::size_t start = from;
        while (start > 0 && !is_space(clause.lower[start - 1])) --start;
        const Text word = clause.slice(start, from);
        // "준비하는 사람들": a verb's form before a noun ends in "는" too, and belongs to the listeners.
        static const List adnominal = {U"하는", U"되는", U"있는", U"없는", U"다니는", U"배우는", U"받는", U"듣는", U"사는", U"키우는"};
        const bool describes = std::any_of(adnominal.begin(), adnominal.end(), [&](const auto& end) { return word.lower.ends_with(end); });
        // "बना दीजिए | कॉलेज के छात्रों के लिए": a request's verb said before the listeners ends them.
        static const List polite_imperatives = {U"िए", U"िये", U"इए", U"इये"};
        std::size_t prev = start;
        while (prev > 0 && is_space(clause.lower[prev - 1])) --prev;
        std::size_t prev_start = prev;
        while (prev_start > 0 && !is_space(clause.lower[prev_start - 1])) --prev_start;
        const std::u32string pair = clause.lower.substr(prev_start, from - prev_start);
        const bool asking_verb = one_of(request_tails(), word.lower) || one_of(making_verbs(), word.lower) ||
                                 (prev_start < start && (one_of(request_tails(), pair) || one_of(making_verbs(), pair))) ||
                                 std::any_of(polite_imperatives.begin(), polite_imperatives.end(),
                                             [&](const auto& end) { return word.lower.size() > end.size() + 1 && word.lower.ends_with(end); });
        if (taken > 0 && asking_verb) {
          after_asking = true;
          break;
        }
        const bool from_where = says_where_listeners_come_from(word.lower, taken_word.lower);
        // "class 4 के बच्चों", "grade 5 ke bachchon": a noun a figure follows names their class, whatever else it names.
        const bool numbered = !taken_word.empty() && std::all_of(taken_word.lower.begin(), taken_word.lower.end(),
                                                                 [](char32_t c) { return digit_value(c) >= 0; });
        if (taken > 0 && ((!describes && !from_where && std::any_of(phrase_ends.begin(), phrase_ends.end(), [&](const auto& end) {
                             return word.lower.ends_with(end) && (hangul(end.front()) || word.lower == end);
                           })) ||
                          (vehicle_in(word).from != npos && !numbered) || (!word_char(word.lower.back()) && !ordinal_figure(word)) ||
                          one_of(request_leads(), word.lower) ||
                          one_of(slide_words(), word.lower))) {
          break;
        }
        from = start;
        taken_word = trimmed(word);
        while (from > 0 && is_space(clause.lower[from - 1]) && taken < 6) --from;
      }
      while (from < at && is_space(clause.lower[from])) ++from;
      // "다음 달 임원들 앞에서": a time before the listeners is no part of them.
      for (const auto& time : time_words()) {
        if (find_phrase(clause, time, from) == from && from + time.size() < at) {
          from += time.size();
          while (from < at && is_space(clause.lower[from])) ++from;
        }
      }
      // "… हूँ और अगले महीने | हमारी सोसाइटी की महिलाओं के लिए": a conjunction, who speaks and a time of next, this or
      // last open no listeners.
      for (bool more = true; more && from < at;) {
        more = false;
        const auto ahead = words(clause.slice(from, at));
        if (ahead.size() < 2) break;
        static const List openers = {U"और", U"तथा", U"फिर", U"मैं", U"हम", U"मुझे", U"हमें", U"हूँ", U"हूं", U"था", U"थी"};
        static const List which_time = {U"अगले", U"अगली", U"इस", U"पिछले", U"पिछली"};
        std::size_t skip = 0;
        if (one_of(openers, trimmed(ahead[0]).lower)) skip = 1;
        else if (ahead.size() > 2 && one_of(which_time, trimmed(ahead[0]).lower)) skip = 2;
        if (skip == 0) break;
        const std::size_t next = clause.lower.find(ahead[skip].lower, from + ahead[0].size());
        if (next == npos || next >= at) break;
        from = next;
        more = true;
      }
      // "…, जापान से आए खरीदारों के लिए।": a phrase closing a clause of its own is the listeners whole, places and all.
      const Text before = trimmed(clause.slice(0, from));
      const auto before_words = words(before);
      // "ये … के लिए है": the copula closing the sentence leaves it whole too.
      static const List hindi_copulas = {U"है", U"हैं", U"होगी", U"होगा", U"होंगे"};
      const Text after_phrase = trimmed(clause.slice(at + tail.size(), clause.size()), U".!?।");
      if (from > 0 && (after_phrase.empty() || one_of(hindi_copulas, after_phrase.lower)) && word_count(clause.slice(0, at)) <= 7 &&
          vehicle_in(before).from == npos && !holds_subject_marker(before) && !count_span(before) &&
          std::none_of(before_words.begin(), before_words.end(), [](const Text& w) { return one_of(request_leads(), w.lower); })) {
        from = 0;
        whole_clause = true;
      }
    }
    // "यह …", "ये स्लाइड्स …": the deck named before them, as the sentence's subject.
    static const List deck_before = longest_first({U"यह", U"ये", U"ये स्लाइड्स", U"यह प्रेजेंटेशन", U"यह प्रस्तुति"});
    const Text who = without_leading(trimmed(clause.slice(from, at)), {&deck_before});
    // "向け" and "에게" name listeners whatever the noun; "을 위한" may name a purpose ("건강을 위한").
    static const List only_listeners = {U"向け", U"向けの", U"に向けた", U"に向けて", U"に向け", U"에게", U"한테", U"대상", U"대상으로",
                                        U"대상의"};
    // A plural names people before these tails: "신입사원들을 위한", "yeni çalışanlar için", "lise öğrencileri
    // için"; in Hindi only where the phrase is the whole clause ("…, गाँव के किसानों के लिए").
    static const List turkish_plurals = {U"ler", U"lar", U"leri", U"ları", U"lerimiz", U"larımız"};
    // "일본인 관광객을 위한 거예요": a sentence that only says whom it is for, closed by its copula.
    static const List its_copulas = {U"거예요", U"거에요", U"거야", U"겁니다", U"것입니다", U"것이에요", U"거고요", U"거죠",
                                     // "회원들 앞에서 할 거예요": in front of them it will be done
                                     U"할 거예요", U"할 거에요", U"할 거야", U"할 겁니다", U"발표할 거예요", U"발표해요",
                                     U"발표합니다", U"해요", U"합니다",
                                     // "यह … के लिए है": Hindi closes it with its copula.
                                     U"है", U"हैं", U"होगी", U"होगा", U"होंगे"};
    const Text after_tail = trimmed(clause.slice(at + tail.size(), clause.size()), U".!?।");
    const bool own_clause = (!holds_subject || whole_clause) && from == 0 && (after_tail.empty() || nothing_but(after_tail, {&its_copulas}));
    // "किसानों के लिए ड्रिप सिंचाई पर …": before the subject and its marker, a plural names people too.
    // A greeting before them ("Merhaba, ekibim için …") leaves them first all the same.
    const bool before_subject = (from == 0 || nothing_but(trimmed(clause.slice(0, from), U" ,!"), {&filler_words(), &polite_words()})) &&
                                (holds_subject_marker(after_tail) ||
                                 // "ekibim için | zaman yönetimi hakkında": a subject closed by its postposition.
                                 std::any_of(subject_postpositions().begin(), subject_postpositions().end(), [&](const auto& post) {
                                   return find_phrase(after_tail, post) != npos && find_phrase(after_tail, post) > 0;
                                 }));
    // "दुकानदारों के लिए प्रस्तुति तैयार करो": the kind asked for right after them, opening the clause.
    // "… के लिए एक छोटा सत्र रख रही हूँ": a gathering held for them, a few words on, does so wherever they stand.
    const auto held_for_them = [&] {
      const auto next = words(after_tail);
      for (std::size_t k = 0; k < next.size() && k < 3; ++k) {
        const Text word = trimmed(next[k], U" ,.!?।");
        if (names_gathering(word)) return true;
      }
      return false;
    };
    const bool kind_follows = !after_tail.empty() && ((from == 0 && vehicle_in(after_tail).from == 0) || held_for_them());
    const bool plural_people = !who.empty() && (who.lower.ends_with(U"들을") || who.lower.ends_with(U"들를") ||
                                                who.lower.ends_with(U"들") ||
                                                (tail == U"için" && std::any_of(turkish_plurals.begin(), turkish_plurals.end(),
                                                                                [&](const auto& end) { return who.lower.ends_with(end); })) ||
                                                ((own_clause || before_subject || (after_asking && after_tail.empty()) || kind_follows) &&
                                                 (who.lower.ends_with(U"ों") || who.lower.ends_with(U"ओं"))) ||
                                                (latin_hindi && latin_hindi_listeners(who, own_clause)) ||
                                                // "a nyugdíjas olvasóink számára", "a diákok számára": a Hungarian plural, owned or not.
                                                ((tail == U"számára" || tail == U"részére") && who.lower.back() == U'k' && who.size() > 4));
    // "मेरे पड़ोसियों के लिए", "우리 독서 모임을 위해": a possessive opens listeners here as after "for".
    // Not a thing of ours, though ("우리 회사의 미래를 위한").
    const auto who_words = words(who);
    // "ekibim için", "sınıfımız için": Turkish puts the possessive on the noun; not "benim için" (for me).
    static const List turkish_possessed = {U"im", U"ım", U"um", U"üm", U"imiz", U"ımız", U"umuz", U"ümüz"};
    static const List turkish_pronouns = {U"benim", U"bizim", U"senin", U"sizin"};
    const bool ours_suffixed = tail == U"için" && (own_clause || before_subject) && !one_of(turkish_pronouns, who.lower) &&
                               who.size() > 4 && std::any_of(turkish_possessed.begin(), turkish_possessed.end(),
                                                             [&](const auto& end) { return who.lower.ends_with(end); });
    const bool ours = ours_suffixed || (opens_with_possessive(who) &&
                                        std::none_of(who_words.begin(), who_words.end(), [](const Text& w) { return w.lower.ends_with(U"의"); }));
    // "公司的实习生要看的": whoever will watch, said as the subject of "看", is whom it is for.
    static const List speakers = {U"我", U"我们", U"我們", U"自己"};
    const bool will_watch = tail == U"看的" && at > 1 && std::u32string_view(U"要会會").find(clause.lower[at - 1]) != npos &&
                            !one_of(speakers, trimmed(clause.slice(0, at - 1)).lower);
    if (who.empty() || (!answering && !one_of(only_listeners, tail) && !plural_people && !listeners_in(who) && !ours && !will_watch)) {
      continue;
    }
    // "बहन के कॉलेज असाइनमेंट के लिए": these languages put the head last, and a head that names a purpose or
    // a kind of presentation is what the deck is for, not who.
    if (const auto heads = words(who); !heads.empty() && !one_of(only_listeners, tail)) {
      const Text head = trimmed(heads.back());
      if (names_purpose(head) || (vehicle_in(head).from == 0 && !listeners_in(head))) continue;
    }
    std::string name = (will_watch ? trimmed(who.slice(0, who.size() - (who.lower.back() == clause.lower[at - 1] ? 1 : 0))) : who).utf8();
    // Korean object particles stay with the listeners' word ("학생들을 위한"): take them off.
    for (std::string_view particle : {"을", "를"}) {
      if (name.size() > particle.size() && name.compare(name.size() - particle.size(), particle.size(), particle) == 0) {
        name.resize(name.size() - particle.size());
      }
    }
    // "부원들에게 보여줄 …": the verb that says what is done for them (its form before a noun ends in ㄹ) goes too.
    std::size_t cut_to = at + tail.size();
    if (hangul(tail.back())) {
      std::size_t next = cut_to;
      while (next < clause.size() && is_space(clause.lower[next])) ++next;
      std::size_t after = next;
      while (after < clause.size() && !is_space(clause.lower[after])) ++after;
      const char32_t last = after > next ? clause.lower[after - 1] : 0;
      if ((tail.ends_with(U"에게") || tail == U"한테") && after < clause.size() && hangul(last) && (last - 0xAC00) % 28 == 8) cut_to = after;
    }
    // "新入社員向けに…", "町内会の皆さん向けで、…": the particle that joins the tail to what follows goes with it.
    // "向けです" keeps its copula whole.
    // "向けなので英語で": a copula with an ending of cause makes them the reason for what follows, and goes too.
    static const List causes = longest_first({U"なので", U"ですので", U"だから", U"ですから", U"なため", U"のため", U"だし", U"ですし"});
    const auto cause = tail.ends_with(U"向け") && cut_to < clause.size()
                           ? std::find_if(causes.begin(), causes.end(), [&](const auto& c) { return clause.lower.compare(cut_to, c.size(), c) == 0; })
                           : causes.end();
    if (cause != causes.end()) {
      cut_to += cause->size();
    } else if (tail.ends_with(U"向け") && cut_to < clause.size() && std::u32string_view(U"にので").find(clause.lower[cut_to]) != npos &&
        clause.lower.compare(cut_to, 2, U"です") != 0) {
      ++cut_to;
    }
    if (own_clause) cut_to = clause.size();
    // "팀장님이 | 신입사원 교육용으로 …": the one who asked for it, named right before them, is no part of what it is about.
    std::size_t cut_from = from;
    if (from > 0 && hangul(clause.lower[from - 1]) == false) {
      std::size_t end = from;
      while (end > 0 && is_space(clause.lower[end - 1])) --end;
      std::size_t start = end;
      while (start > 0 && !is_space(clause.lower[start - 1])) --start;
      const std::u32string_view asker = std::u32string_view(clause.lower).substr(start, end - start);
      if (start == 0 && end > start && (asker.ends_with(U"님이") || asker.ends_with(U"께서"))) cut_from = start;
    }
    return AudienceFound{name, cut_out(clause, cut_from, cut_to)};
  }
  return std::nullopt;
}

// What makes listeners a sentence of their own: a copula after them ("新入社員です", "초등학생 대상이고요") or a
// pronoun and copula before the word of purpose ("Het is voor toeristen", "C'est pour mes élèves").
const List& closing_copulas() {
  static const List list = longest_first({U"です", U"でした", U"でございます", U"だ", U"ですね", U"이고요", U"이에요",
                                          U"예요", U"입니다", U"이고", U"이야", U"이요", U"이죠", U"요"});
  return list;
}
const List& opening_copulas() {
  static const List list = longest_first({U"it's", U"it is", U"this is", U"they are", U"they're", U"it will be",
                                          U"het is", U"dit is", U"dat is", U"es ist", U"das ist", U"c'est", U"ce sont",
                                          U"ce sera", U"es", U"son", U"será", U"é", U"são", U"è", U"sono", U"to jest",
                                          U"это", U"bu", U"ini", U"det är", U"den är", U"det er", U"den er",
                                          U"sie ist", U"er ist", U"sie wird", U"elle est", U"il est", U"elle sera",
                                          U"ella es", U"ela é", U"ele é", U"hij is", U"ze is", U"ona jest", U"on jest",
                                          U"ona je", U"je", U"itu", U"nó là"});
  return list;
}

// "部長たちに見せます", "친구들한테 보여줄 거야": listeners before a particle of whom it is shown to, then a verb.
// Korean has datives for people only; Japanese "に" also names places ("日本に住む"), so a verb of showing
// or telling follows it.
std::optional<AudienceFound> shown_to_in_answer(const Text& clause) {
  static const List datives = {U"한테", U"에게", U"께", U"に", U"へ"};
  static const List showing = {U"見せ", U"話", U"説明", U"発表", U"教え", U"紹介", U"プレゼン", U"伝え"};
  for (const auto& particle : datives) {
    const std::size_t at = clause.lower.find(particle);
    if (at == npos || at == 0 || at + particle.size() >= clause.size()) continue;
    const bool korean = hangul(particle.front());
    const std::u32string_view after = std::u32string_view(clause.lower).substr(at + particle.size());
    if (!korean && std::none_of(showing.begin(), showing.end(), [&](const auto& v) { return after.starts_with(v); })) continue;
    const Text who = trimmed(clause.slice(0, at));
    if (!who.empty() && word_count(who) <= 4) return AudienceFound{who.utf8(), Text()};
  }
  return std::nullopt;
}

}  // namespace

// "地域の方々に見ていただきます", "アルバイトに説明します": Japanese names whom with "に" before a verb of showing, or of
// having them watch. Said unasked, the phrase before "に" must name people: a listener noun, or one closed by a word of
// address ("皆さん", "様", "たち").
static std::optional<AudienceFound> japanese_shown_to(const Text& clause) {
  static const List showing = {U"見てもら", U"見ていただ", U"見せ", U"発表", U"説明", U"紹介", U"プレゼン", U"伝え", U"聞いてもら",
                               U"聞いていただ"};
  static const List address = {U"皆さん", U"皆様", U"みなさん", U"みなさま", U"さん", U"様", U"たち", U"達"};
  static const std::u32string_view breaks = U"。、！？!?,，は";
  for (std::size_t at = clause.lower.find(U'に'); at != npos; at = clause.lower.find(U'に', at + 1)) {
    if (at == 0) continue;
    std::u32string_view after = std::u32string_view(clause.lower).substr(at + 1);
    // "新入社員に安全について教えます": what is told, closed by "について", may stand before a verb of teaching or telling.
    static const List teaching = {U"教え", U"話し", U"話す", U"講義", U"解説", U"説明", U"伝え"};
    bool told_between = false;
    if (const std::size_t about = after.find(U"について"); about != npos && about > 0 && about <= 20 &&
        after.substr(0, about).find_first_of(U"。、！？!?,，") == npos) {
      const std::u32string_view verb = after.substr(about + 4);
      told_between = std::any_of(teaching.begin(), teaching.end(), [&](const auto& v) { return verb.starts_with(v); });
    }
    if (!told_between && std::none_of(showing.begin(), showing.end(), [&](const auto& v) { return after.starts_with(v); })) continue;
    std::size_t from = at;
    while (from > 0 && breaks.find(clause.lower[from - 1]) == std::u32string_view::npos && !is_space(clause.lower[from - 1])) --from;
    const Text who = clause.slice(from, at);
    if (who.empty() || !(listener_word_in(who) || std::any_of(address.begin(), address.end(), [&](const auto& a) {
          return who.size() > a.size() && who.lower.ends_with(a);
        }))) {
      continue;
    }
    // What they are told stays for the subject.
    if (told_between) return AudienceFound{who.utf8(), trimmed(cut_out(clause, from, at + 1))};
    std::size_t end = at + 1;
    while (end < clause.size() && std::u32string_view(U"。！？!?").find(clause.lower[end]) == std::u32string_view::npos) ++end;
    if (end < clause.size()) ++end;
    return AudienceFound{who.utf8(), trimmed(cut_out(clause, from, end))};
  }
  return std::nullopt;
}

bool names_people(const Text& word) { return listener_word_in(word); }

const std::vector<std::u32string>& newcomer_words() {
  static const List list = {
      U"new", U"first-time", U"young", U"junior", U"senior", U"novice", U"beginning", U"future", U"incoming", U"learner",
      U"aspiring", U"prospective", U"expectant", U"elderly", U"older", U"teen", U"teenage", U"fellow", U"nuevos", U"nuevas",
      U"futuros", U"futuras", U"jóvenes", U"nouveaux", U"nouvelles", U"jeunes", U"futurs", U"futures", U"neue", U"neuen",
      U"junge", U"jungen", U"angehende", U"künftige", U"novos", U"novas", U"jovens", U"nuovi", U"nuove", U"giovani", U"futuri",
      U"nieuwe", U"jonge", U"nowych", U"młodych", U"новых", U"молодых"};
  return list;
}

bool agent_plural(const Text& word) {
  const Text w = trimmed(word, U" .!?,:");
  static const List endings = {U"ers", U"ors", U"ees"};
  return w.size() >= 6 && std::all_of(w.lower.begin(), w.lower.end(), word_char) &&
         std::any_of(endings.begin(), endings.end(), [&](const auto& end) { return w.lower.ends_with(end); });
}

const List& pointing_back() {
  // "für sie" is also the formal "for you": no German here.
  static const List them = {U"for them", U"per loro", U"pour eux", U"pour elles", U"para ellos", U"para ellas", U"para eles",
                            U"para elas", U"voor hen", U"untuk mereka", U"cho họ", U"dla nich", U"для них"};
  return them;
}

std::optional<Text> people_pointed_back(const Text& text) {
  const List& them = pointing_back();
  std::size_t at = npos;
  for (const auto& pronoun : them) at = std::min(at, find_phrase(text, pronoun));
  if (at == npos || at == 0) return std::nullopt;
  // The sentences before it, nearest first.
  std::size_t end = at;
  while (end > 0) {
    std::size_t start = end;
    while (start > 0 && std::u32string_view(U".!?;。！？").find(text.typed[start - 1]) == std::u32string_view::npos) --start;
    const Text sentence = trimmed(text.slice(start, end), U" ,.!?;");
    static const List ties = {U"with", U"avec", U"con", U"com", U"mit", U"met", U"dengan", U"bersama", U"với", U"z", U"ze", U"с", U"со"};
    for (const auto& tie : ties) {
      const std::size_t t = find_phrase(sentence, tie);
      if (t == npos || t == 0) continue;
      // The gathering right before the tie, those it is held with after it, to the sentence's end or its next comma.
      const auto head = words(trimmed(sentence.slice(0, t)));
      if (head.empty() || !names_gathering(head.back())) continue;
      Text people = trimmed(sentence.slice(t + tie.size(), sentence.size()));
      if (const std::size_t comma = people.typed.find_first_of(U",，"); comma != npos) people = trimmed(people.slice(0, comma));
      if (!people.empty() && word_count(people) <= 8 && listeners_in(people)) return people;
    }
    if (start == 0) break;
    end = start - 1;
  }
  return std::nullopt;
}

bool relative_of_listeners(const Text& before, const Text& after) {
  const auto all = words(after);
  if (all.empty() || before.empty() || !one_of(people_relatives(), trimmed(all.front()).lower)) return false;
  const Text joined = Text::of(trimmed(before, U" ,").typed + U" " + trimmed(after).typed);
  const std::size_t at = find_phrase(joined, trimmed(all.front()).lower, trimmed(before, U" ,").size());
  if (at != npos && describes_listeners(joined, 0, at, trimmed(all.front()).lower)) return true;
  return relative_set_off(before, after);
}

bool relative_set_off(const Text& before, const Text& after) {
  const auto all = words(after);
  if (all.empty() || before.empty()) return false;
  // German, Russian, Polish and Czech set every relative off by a comma, so one of any length that follows people
  // says who they are. German "die", "der" are articles too: its relative closes on its verb, in lower case.
  static const List set_off = {U"die", U"der", U"welche", U"которые", U"который", U"которая", U"którzy", U"które", U"który",
                               U"która", U"kteří", U"které", U"který", U"která"};
  const std::u32string relative = trimmed(all.front()).lower;
  if (!one_of(set_off, relative) || all.size() < 3 || all.size() > 12 || !listeners_in(trimmed(before, U" ,")) ||
      vehicle_in(after).from != npos || after.typed.find_first_of(U":：;") != npos || count_span(after)) {
    return false;
  }
  if (relative == U"die" || relative == U"der" || relative == U"welche") {
    const Text last = trimmed(all.back(), U" .!?");
    if (last.empty() || last.typed.front() != last.lower.front() || !word_char(last.lower.front())) return false;
  }
  return true;
}

namespace {

// Nouns of a gathering where a deck is shown.
const List& occasion_nouns() {
  static const List list = longest_first({
      U"meeting", U"event", U"conference", U"workshop", U"seminar", U"assembly", U"session", U"gathering", U"evening",
      U"fair", U"festival", U"party", U"fête", U"fest", U"feier", U"fiesta", U"festa", U"feira", U"fiera", U"gala", U"kermis",
      U"trip", U"outing", U"excursion", U"sortie", U"visite", U"ausflug", U"exkursion", U"excursión", U"salida", U"passeio",
      U"excursão", U"gita", U"uitje",
      U"conférence", U"réunion", U"soirée", U"atelier", U"séminaire", U"assemblée", U"journée", U"rencontre",
      U"reunión", U"conferencia", U"jornada", U"asamblea", U"taller", U"encuentro", U"evento", U"reunião", U"palestra",
      U"oficina", U"encontro", U"conferência", U"assembleia", U"riunione", U"conferenza", U"serata", U"incontro",
      U"treffen", U"sitzung", U"veranstaltung", U"konferenz", U"versammlung", U"tagung", U"abend",
      U"rapat", U"acara", U"pertemuan", U"lokakarya", U"buổi họp", U"cuộc họp", U"hội nghị", U"sự kiện", U"hội thảo",
      U"การประชุม", U"งานสัมมนา", U"สัมมนา",
      U"集まり", U"集会", U"会議", U"イベント", U"セミナー", U"研修会", U"説明会", U"勉強会", U"発表会", U"総会", U"例会",
      U"会议", U"會議", U"活动", U"活動", U"聚会", U"聚會", U"讲座", U"講座",
      U"회의", U"모임", U"행사", U"세미나", U"총회", U"설명회", U"발표회", U"워크숍",
      U"intercambio", U"intercâmbio", U"échange", U"austausch", U"exchange", U"scambio", U"uitwisseling", U"utbyte",
      U"udveksling", U"utveksling", U"wymiana", U"výměna", U"schoolreis", U"excursie",
      // celebrations of a family or a school
      U"reception", U"wedding", U"birthday", U"anniversary", U"ceremony", U"celebration", U"graduation", U"funeral",
      U"memorial", U"reunion", U"banquet", U"fundraiser", U"mariage", U"anniversaire", U"boda", U"cumpleaños", U"casamento",
      U"aniversário", U"matrimonio", U"compleanno", U"hochzeit", U"geburtstag", U"bruiloft", U"verjaardag", U"bröllop",
      U"födelsedag", U"bryllup", U"fødselsdag", U"feest", U"feestje", U"jubileum", U"huwelijk", U"jubiläum", U"aniversario",
      U"anniversario", U"baptême", U"bautizo", U"batizado", U"battesimo", U"doop", U"taufe", U"quinceañera",
      // a stand the deck runs at: "for a booth at the expo", "pour notre stand", "para el puesto de la feria"
      U"booth", U"stand", U"stall", U"kiosk", U"exhibit", U"exhibition", U"expo", U"messestand", U"puesto", U"caseta",
      U"estande", U"barraca", U"bancarella", U"kraam", U"gian hàng", U"บูธ", U"ブース", U"부스", U"展位", U"摊位", U"攤位",
      U"ゼミ", U"授業", U"講義", U"शादी", U"समारोह", U"कार्यक्रम", U"बैठक", U"सभा", U"मीटिंग", U"सत्र", U"कार्यशाला", U"वर्कशॉप", U"सेमिनार", U"गोष्ठी",
      U"الاجتماع", U"اجتماع", U"المؤتمر", U"مؤتمر", U"الندوة", U"ندوة", U"الورشة", U"ورشة", U"الحفل", U"حفل", U"المحاضرة",
      U"محاضرة", U"الدرس", U"درس"});
  return list;
}

// Whether a noun phrase ends in a noun of a gathering ("自治会の集まり", "입주민 대표 회의").
bool ends_in_occasion(const Text& phrase) {
  return std::any_of(occasion_nouns().begin(), occasion_nouns().end(), [&](const auto& noun) {
    const bool joined = spaceless(noun.front()) || hangul(noun.front());
    return phrase.size() > noun.size() && (joined ? phrase.lower.ends_with(noun) : ends_with_phrase(phrase, noun));
  });
}

}  // namespace

bool names_gathering(const Text& word) {
  // Talks and lessons are gatherings as well ("una charla", "minha aula", "de les").
  static const List talks = {U"talk", U"lecture", U"lesson", U"class", U"course", U"training", U"briefing", U"in-service",
                             U"charla", U"plática", U"ponencia", U"clase", U"curso", U"aula", U"classe", U"cours", U"exposé",
                             U"lezione", U"corso", U"vortrag", U"unterricht", U"kurs", U"schulung", U"lezing",
                             U"cursus", U"training", U"föreläsning", U"lektion", U"kurssi", U"luento", U"oppitunti",
                             // gatherings the list above lacks in some languages
                             U"assemblea", U"vergadering", U"bijeenkomst", U"möte", U"sammankomst", U"kokous",
                             U"tilaisuus", U"seminaari", U"congresso", U"convegno", U"congrès", U"kongress", U"congreso"};
  const Text w = trimmed(word, U" ,.;:!?");
  return one_of(occasion_nouns(), w.lower) || one_of(talks, w.lower);
}

bool names_only_occasion(const Text& clause) {
  const Text text = trimmed(clause, U" .!?。！？〜~");
  const auto is_occasion = [](const Text& phrase) { return ends_in_occasion(phrase) || one_of(occasion_nouns(), phrase.lower); };
  // Hindi: the gathering with "में", then the purpose of showing, the kind and the asking ("… में दिखाने के लिए एक … चाहिए").
  {
    static const List purposes = {U"दिखाने के लिए", U"दिखाने के लिये", U"चलाने के लिए", U"प्रस्तुत करने के लिए"};
    static const List one = {U"एक"};
    for (const auto& purpose : purposes) {
      const std::size_t at = find_phrase(text, purpose);
      if (at == npos || at == 0) continue;
      const Text after = trimmed(text.slice(at + purpose.size(), text.size()));
      const VehicleAt kind = vehicle_in(after);
      const bool only_kind_asked = kind.from != npos &&
                                   nothing_but(cut_out(after, kind.from, kind.to), {&request_tails(), &filler_words(), &number_word_list(), &one});
      const Text before = trimmed(text.slice(0, at));
      if (only_kind_asked && ends_with_phrase(before, U"में") && is_occasion(trimmed(before.slice(0, before.size() - 3)))) return true;
    }
  }
  // A kind of presentation may be the gathering ("une conférence"), never named apart from it.
  if (text.empty() || text.typed.find_first_of(U",，、:：") != npos || holds_subject_marker(text)) return false;
  // Japanese and Korean: the gathering, its particle of place and a verb of using or doing ("で使います", "에서 할 거예요").
  static const List places = {U"で", U"에서"};
  static const List doing = longest_first({U"使います", U"使う", U"使いたいです", U"使いたい", U"使用します", U"やります",
                                           U"見せます", U"見せる", U"見せたいです", U"流します", U"보여 줄 거예요", U"보여줄 거예요",
                                           U"発表します", U"話します", U"です", U"할 거예요", U"할 거에요", U"할 겁니다",
                                           U"쓸 거예요", U"쓸 겁니다", U"사용할 거예요", U"발표할 거예요", U"발표해요", U"발표합니다",
                                           U"할 예정이에요", U"할 예정입니다", U"해요", U"합니다",
                                           // "…で発表するやつ": the verb before a noun of "thing", said casually
                                           U"発表するやつ", U"使うやつ", U"見せるやつ", U"発表するもの", U"使うもの"});
  for (const auto& place : places) {
    Text before = text;
    for (const auto& verb : doing) {
      if (before.size() > verb.size() && before.lower.ends_with(verb)) {
        before = trimmed(before.slice(0, before.size() - verb.size()));
        break;
      }
    }
    if (before.size() > place.size() && before.lower.ends_with(place) &&
        is_occasion(trimmed(before.slice(0, before.size() - place.size())))) {
      return true;
    }
  }
  // "To na lekcję historii", "It's for a history lesson": the deck and its copula, then a lesson it is shown in.
  {
    static const List deck_copulas = {U"to", U"to je", U"это", U"it's", U"it is", U"this is", U"c'est", U"es", U"é", U"è"};
    static const List lesson_leads = {U"na", U"for", U"pour", U"para", U"per", U"для", U"pro"};
    static const List lessons = {U"lekcję", U"lekcji", U"lekcja", U"lesson", U"lecture", U"урок", U"урока", U"lekci", U"hodinu",
                                 U"leçon", U"lección", U"lezione", U"aula"};
    const Text led = without_leading(without_leading(text, {&deck_copulas}), {&lesson_leads});
    const auto all = words(without_leading(led, {&articles()}));
    if (led.size() < text.size() && !all.empty() && all.size() <= 3 &&
        std::any_of(all.begin(), all.end(), [](const Text& w) { return one_of(lessons, trimmed(w).lower); })) {
      return true;
    }
  }
  // Elsewhere a word of purpose or place, an article and the gathering, a few words qualifying it at most
  // ("Pour la fête du quartier", "For the annual meeting", "Para la reunión de vecinos").
  static const List leads = {U"for", U"at", U"pour", U"à", U"lors de", U"para", U"en", U"na", U"no", U"em", U"für", U"bei", U"auf",
                             U"per", U"untuk", U"di", U"cho", U"tại"};
  // "Speaking at a town hall meeting", "Je la présente à la réunion des parents": a verb of telling with only who
  // tells before the place, and the gathering after it.
  for (const auto& lead : leads) {
    const std::size_t at = find_phrase(text, lead);
    if (at == npos || at == 0) continue;
    if (only_telling(trimmed(text.slice(0, at))) && names_only_occasion(text.slice(at, text.size()))) return true;
  }
  const Text after_lead = without_leading(text, {&leads});
  if (after_lead.size() == text.size()) return false;
  static const List openers = {U"a", U"an", U"the", U"our", U"my", U"une", U"un", U"la", U"le", U"l'", U"notre", U"ma", U"una",
                               U"el", U"nuestra", U"mi", U"uma", U"um", U"a", U"o", U"nossa", U"minha", U"eine", U"einen", U"die",
                               U"der", U"unsere", U"meine", U"unser", U"einer", U"un'", U"il", U"buổi", U"sebuah"};
  const auto all = words(without_leading(after_lead, {&openers}));
  if (all.empty() || all.size() > 4) return false;
  // The noun first in languages that put adjectives after it, last in those that put them before.
  for (std::size_t n = 1; n <= all.size(); ++n) {
    std::u32string head;
    for (std::size_t k = 0; k < n; ++k) head += (k ? U" " : U"") + trimmed(all[k]).lower;
    if (one_of(occasion_nouns(), head)) return true;
  }
  return ends_in_occasion(Text::of(all.back().typed)) || one_of(occasion_nouns(), trimmed(all.back()).lower);
}

bool audience_label_alone(const Text& text) {
  const Text label = trimmed(without_leading(without_leading(trimmed(text), {&conjunctions()}), {&label_articles()}));
  return !label.empty() && one_of(audience_labels(), label.lower);
}

// "kids to grandparents", "de 8 a 12 años": a range of people, whom one end of it names.
bool range_of_people(const Text& part) {
  static const List through = {U"to", U"through", U"à", U"a", U"bis", U"até", U"hingga", U"sampai", U"đến", U"ถึง"};
  for (const auto& word : through) {
    const std::size_t at = find_phrase(part, word);
    if (at == npos || at == 0 || word_count(part) > 5) continue;
    const Text from = trimmed(part.slice(0, at));
    const Text to = trimmed(part.slice(at + word.size(), part.size()));
    if (!from.empty() && !to.empty() && (listeners_in(from) || listeners_in(to))) return true;
  }
  return false;
}

std::optional<std::string> listeners_answer(const Text& answer) {
  const Text text = trimmed(answer, U".!?。");
  if (count_span(text)) return std::nullopt;
  // "เอาไปใช้ในค่าย รุ่นพี่เป็นคนดู": Thai parts its sentences with a space; one that says who watches names them
  // alone, and what the other says of the occasion is none of them.
  if (std::any_of(text.lower.begin(), text.lower.end(), thai)) {
    for (std::size_t at = text.lower.find(U' '); at != npos; at = text.lower.find(U' ', at + 1)) {
      if (!thai_phrase_ends_at(text, at)) continue;
      const Text part = trimmed(text.slice(at + 1, text.size()));
      if (auto named = watchers_named(part); named && !named->who.empty() && named->rest.empty()) return named->who;
    }
  }
  // "all the relatives, kids to grandparents": listeners and a range of them, apart by commas.
  if (text.typed.find_first_of(U";:!?、，。；：\n") == npos && text.typed.find(U',') != npos) {
    std::vector<Text> parts;
    for (std::size_t start = 0, comma; start <= text.size(); start = comma + 1) {
      comma = text.typed.find(U',', start);
      if (comma == npos) comma = text.size();
      parts.push_back(trimmed(text.slice(start, comma)));
    }
    const bool all_people = parts.size() <= 3 && std::all_of(parts.begin(), parts.end(), [](const Text& part) {
      return !part.empty() && (only_names_listeners(part.utf8()) || range_of_people(part));
    });
    return all_people ? std::optional<std::string>(text.utf8()) : std::nullopt;
  }
  if (text.typed.find_first_of(U",;:!?、，。；：\n") != npos) return std::nullopt;
  if (!only_names_listeners(text.utf8())) return std::nullopt;
  return text.utf8();
}

// "ages 6-9", "aged 12 to 14", "grade 5", "12-14 ans": a short part said beside listeners that gives their ages or
// class by a figure, no count of slides.
bool ages_beside_listeners(const Text& part) {
  const bool figure = std::any_of(part.lower.begin(), part.lower.end(), [](char32_t c) { return digit_value(c) >= 0; });
  return figure && word_count(part) <= 5 && !count_span(part) && vehicle_in(part).from == npos && !holds_subject_marker(part);
}

std::optional<AudienceFound> listeners_sentence_first(const Text& answer, bool with_ages_only) {
  // The first stop that ends a sentence: a mark before a space or the end, or a line break.
  std::size_t stop = npos;
  for (std::size_t k = 0; k < answer.size() && stop == npos; ++k) {
    const char32_t c = answer.typed[k];
    const bool mark = std::u32string_view(U".!?。！？").find(c) != std::u32string_view::npos &&
                      (k + 1 == answer.size() || is_space(answer.lower[k + 1]));
    if (c == U'\n' || mark) stop = k;
  }
  if (stop == npos) return std::nullopt;
  const Text first = trimmed(answer.slice(0, stop));
  const Text rest = trimmed(answer.slice(stop + 1, answer.size()));
  if (first.empty() || rest.empty() || first.typed.find_first_of(U";:") != npos) return std::nullopt;
  std::vector<Text> parts;
  for (std::size_t start = 0, comma; start <= first.size(); start = comma + 1) {
    comma = first.typed.find(U',', start);
    if (comma == npos) comma = first.size();
    parts.push_back(trimmed(first.slice(start, comma)));
  }
  if (parts.size() > 3 || parts.front().empty() || !only_names_listeners(parts.front().utf8())) return std::nullopt;
  if (with_ages_only && parts.size() < 2) return std::nullopt;
  for (std::size_t k = 1; k < parts.size(); ++k) {
    const bool ages = !parts[k].empty() && ages_beside_listeners(parts[k]);
    if (with_ages_only ? !ages : !(ages || range_of_people(parts[k]) || only_names_listeners(parts[k].utf8()))) return std::nullopt;
  }
  return AudienceFound{first.utf8(), rest};
}

std::optional<Text> own_group_alone(const Text& sentence) {
  const Text text = trimmed(sentence, U" .!。！");
  const auto all = words(text);
  if (all.size() < 2 || all.size() > 5 || text.typed.find_first_of(U",;:()") != npos) return std::nullopt;
  // The group last ("Our chess circle"), or first with what it is of after it ("Mi grupo de senderismo").
  static const List ties = {U"de", U"di", U"da", U"do", U"du", U"des", U"del", U"della", U"van", U"von", U"d'", U"of"};
  const bool first_then_tie = all.size() >= 3 && listener_word_in(trimmed(all[1])) && one_of(ties, trimmed(all[2]).lower);
  if (!opens_with_possessive(text) || !(listener_word_in(trimmed(all.back())) || first_then_tie)) return std::nullopt;
  // "de" of what the group is about ("grupo de senderismo") is no marker of a subject here.
  if (vehicle_in(text).from != npos || count_span(text) || (!first_then_tie && holds_subject_marker(text))) return std::nullopt;
  // Only the possessive and nouns: no verb of asking, making or editing among its words.
  for (std::size_t k = 1; k < all.size(); ++k) {
    const std::u32string w = trimmed(all[k]).lower;
    if (one_of(making_verbs(), w) || one_of(edit_verbs(), w) || one_of(wanting_verbs(), w) || one_of(request_leads(), w)) return std::nullopt;
  }
  return text;
}

namespace {

// An answer's listeners without the copula or particles that close them ("留学生です", "นักเรียนค่ะ"), and whether
// any did.
Text without_closing_copula(const Text& said, bool* closed) {
  Text who = without_glued_particles(without_closing_particles(trimmed(said)));
  for (const auto& copula : closing_copulas()) {
    if (who.size() > copula.size() && who.lower.ends_with(copula) &&
        (spaceless(who.lower[who.size() - copula.size() - 1]) || hangul(who.lower[who.size() - copula.size() - 1]))) {
      who = trimmed(who.slice(0, who.size() - copula.size()));
      break;
    }
  }
  *closed = who.size() < trimmed(said).size();
  return who;
}

// "on fait un échange avec eux", "we're hosting them", "mereka datang minggu depan": a clause of its own, a
// personal pronoun its subject, that tells about the listeners named before it.
bool tells_about_them(const Text& clause) {
  static const List pronouns = longest_first({
      U"we", U"we're", U"we’re", U"they", U"they're", U"they’re", U"i'm", U"i’m", U"he", U"she",   // en
      U"on", U"nous", U"ils", U"elles", U"je", U"j'",                                            // fr
      U"nosotros", U"nosotras", U"ellos", U"ellas", U"yo",                                       // es
      U"nós", U"eles", U"elas", U"eu", U"a gente",                                               // pt
      U"noi", U"loro", U"io",                                                                    // it
      U"wir", U"sie", U"ich", U"wij", U"zij", U"ik", U"vi", U"jag",                              // de, nl, sv
      U"oni", U"one", U"мы", U"они", U"ми", U"вони", U"biz", U"onlar",                           // pl, cs, ru, uk, tr
      U"kami", U"kita", U"mereka", U"chúng tôi", U"chúng em", U"họ", U"các em",                  // id, ms, vi
      U"เรา", U"พวกเขา", U"พวกเรา", U"我们", U"我們", U"他们", U"他們", U"私たち", U"彼ら", U"우리는", U"저희는",
      U"그들은", U"हम", U"वे", U"نحن", U"هم"});
  for (const auto& pronoun : pronouns) {
    const bool joined = spaceless(pronoun.front()) || thai(pronoun.front());
    if (pronoun.size() >= clause.size()) continue;
    if (joined ? clause.lower.starts_with(pronoun) : starts_with_phrase(clause, pronoun) && word_count(clause) >= 3) return true;
  }
  return false;
}

// "sorry, also: …", "oops, …": a word of apology or afterthought before what is asked names no one.
bool only_apology(const Text& who) {
  static const List apologies = {U"sorry", U"sry", U"oops", U"whoops", U"pardon", U"désolé", U"désolée", U"perdón", U"perdona",
                                 U"desculpa", U"desculpe", U"scusa", U"scusami", U"entschuldigung", U"sorry hoor", U"xin lỗi",
                                 U"maaf", U"przepraszam", U"förlåt", U"undskyld", U"unnskyld", U"anteeksi", U"bocsi"};
  return nothing_but(trimmed(who, U" ,.!"), {&apologies, &afterthought_words(), &filler_words()});
}

// The answer up to where a clause that only asks starts; nullopt when no such clause follows.
struct BeforeAsking {
  Text who, rest;
  bool closed = false;
  bool told_about = false;  // the clause after tells about them ("…, on fait un échange avec eux")
};
std::optional<BeforeAsking> split_before_asking(const Text& answer) {
  // What follows from the listeners may open with a word of consequence ("…, so in German", "…。だから"), in
  // Arabic with "ف" written apart as well.
  static const List arabic_then = {U"ف"};
  // The first break of the answer: a stop, a comma, or a space between Thai words.
  static const std::u32string_view breaks = U",;.!?、，。；！？،؛\n";
  std::size_t cut = 0;
  while (cut < answer.size() && breaks.find(answer.typed[cut]) == std::u32string_view::npos &&
         !(cut > 0 && is_space(answer.lower[cut]) && thai(answer.lower[cut - 1]))) {
    ++cut;
  }
  if (cut == 0 || cut >= answer.size()) return std::nullopt;
  Text rest = trimmed(answer.slice(cut + 1, answer.size()), U" .!?。,、，،");
  // Arabic joins "and" to the verb it leads ("واجعل").
  if (rest.size() > 2 && rest.lower.front() == U'و' && rest.lower[1] >= 0x0621 && rest.lower[1] <= 0x064A) rest = rest.slice(1, rest.size());
  static const List asking_verbs = {U"اجعل", U"اجعلي", U"اجعلوا", U"خلي", U"اكتب"};
  static const List particles = {U"nhé", U"nha", U"ạ", U"ya", U"dong", U"deh", U"aja", U"นะ", U"ครับ", U"ค่ะ", U"คะ", U"นะคะ",
                                 U"นะครับ", U"ね", U"よ", U"吧", U"哦"};
  // "Son alumnos de primero, vienen de intercambio": listeners said with their copula make a sentence of their own,
  // and what follows it tells about them.
  const Text first = trimmed(answer.slice(0, cut));
  const bool said_of_them = std::any_of(opening_copulas().begin(), opening_copulas().end(), [&](const auto& copula) {
    if (copula.size() >= first.size() || !starts_with_phrase(first, copula)) return false;
    const Text who = trimmed(first.slice(copula.size(), first.size()));
    return word_count(who) <= 6 && listeners_in(who) && !holds_subject_marker(who);
  });
  // A clause that asks for something ("we need 8 slides", "we want it fun") is read for what it asks.
  const auto rest_words = words(rest);
  const bool asks = count_span(rest) || vehicle_in(rest).from != npos ||
                    std::any_of(rest_words.begin(), rest_words.end(), [](const Text& w) {
                      return one_of(wanting_verbs(), w.lower) || one_of(asking_modals(), w.lower) ||
                             one_of(tone_words(), w.lower);
                    });
  const bool told_about = !asks && (tells_about_them(rest) || (said_of_them && !rest.empty()));
  if (rest.empty() || !(nothing_but(rest, {&consequence_words(), &arabic_then, &particles, &making_verbs(), &asking_verbs, &polite_words(), &request_leads(),
                                            &filler_words(), &conjunctions(), &asking_modals(), &asking_pronouns(),
                                            &wanting_verbs(), &deck_pronouns(), &vehicle_words()}) ||
                         told_about)) {
    return std::nullopt;
  }
  bool closed = false;
  Text who = without_closing_copula(answer.slice(0, cut), &closed);
  if (who.empty()) return std::nullopt;
  return BeforeAsking{std::move(who), std::move(rest), closed, told_about};
}

}  // namespace

std::optional<AudienceFound> listeners_before_asking(const Text& answer) {
  const auto found = split_before_asking(answer);
  if (!found) return std::nullopt;
  const Text& who = found->who;
  // "oops, …", "one last thing, …": an apology or a turn to what follows names no one.
  if (nothing_but(who, {&interjections(), &afterthought_words(), &filler_words(), &polite_words()})) return std::nullopt;
  // "eh, …", "pensando melhor, …": a word before the asking that names no one.
  if (word_count(who) > 6 || count_span(who) || holds_subject_marker(who) || only_apology(who) || !(listeners_in(who) || found->closed || found->told_about)) {
    return std::nullopt;
  }
  return AudienceFound{who.utf8(), found->rest};
}

std::optional<AudienceFound> shown_to_as_purpose(const Text& text, bool own_clause) {
  struct Frame {
    std::u32string_view opens;                  // what opens the purpose
    std::vector<std::u32string_view> verbs;     // its verb of showing, right after it or closing it
    std::vector<std::u32string_view> to_whom;   // what leads to them after the verb, or before them when it closes
    bool verb_last;                             // German and Dutch close the purpose with the verb
  };
  static const std::vector<std::u32string_view> to_french = {U"aux", U"au", U"à la", U"à l'", U"à"};
  static const std::vector<std::u32string_view> to_portuguese = {U"aos", U"às", U"ao", U"à", U"para os", U"para as", U"para o",
                                                                 U"para a", U"para", U"a"};
  static const std::vector<std::u32string_view> to_spanish = {U"al", U"a", U"ante"};
  static const std::vector<std::u32string_view> to_italian = {U"agli", U"ai", U"alle", U"allo", U"alla", U"al", U"a"};
  // One talks with them as well as to them ("para hablar con los padres", "pour parler avec les parents").
  static const std::vector<std::u32string_view> to_french_talk = {U"aux", U"au", U"à la", U"à l'", U"à", U"avec"};
  static const std::vector<std::u32string_view> to_talk_iberian = {U"con", U"com", U"aos", U"às", U"al", U"a"};
  static const std::vector<std::u32string_view> to_italian_talk = {U"agli", U"ai", U"alle", U"al", U"con"};
  static const std::vector<Frame> frames = {
      {U"um", {U"zu zeigen", U"zu präsentieren", U"vorzustellen", U"vorzuführen", U"zu erklären"},
       {U"sie", U"es", U"ihn", U"die folien", U"die präsentation"}, true},
      // Verbs of talking take them with "with": "um mit den Eltern zu sprechen", "om met de ouders te praten".
      {U"um", {U"zu sprechen", U"zu reden"}, {U"mit"}, true},
      {U"om", {U"te laten zien", U"te presenteren", U"voor te stellen", U"te tonen", U"uit te leggen"},
       {U"het aan", U"hem aan", U"ze aan", U"die aan", U"aan"}, true},
      {U"om", {U"te praten", U"te spreken"}, {U"met"}, true},
      {U"à", {U"présenter", U"montrer"}, to_french, false},
      {U"pour", {U"présenter", U"montrer", U"la présenter", U"le présenter", U"les présenter", U"la montrer", U"les montrer"}, to_french, false},
      {U"pour", {U"parler", U"discuter"}, to_french_talk, false},
      // The deck's pronoun on the verb in every gender and number ("presentarlas", "mostrá-los", "presentarli").
      {U"para", {U"mostrar", U"apresentar", U"mostrá-la", U"apresentá-la", U"mostrá-lo", U"apresentá-lo", U"mostrá-las",
                 U"apresentá-las", U"mostrá-los", U"apresentá-los"}, to_portuguese, false},
      {U"para", {U"mostrar", U"presentar", U"enseñar", U"mostrarla", U"presentarla", U"mostrarlo", U"presentarlo", U"mostrarlas",
                 U"presentarlas", U"mostrarlos", U"presentarlos", U"enseñarla", U"enseñarlo", U"enseñarlas", U"enseñarlos"},
       to_spanish, false},
      {U"para", {U"hablar", U"hablarles", U"platicar", U"charlar", U"falar", U"conversar"}, to_talk_iberian, false},
      {U"per", {U"parlare", U"discutere"}, to_italian_talk, false},
      {U"per", {U"mostrare", U"presentare", U"mostrarla", U"presentarla", U"mostrarlo", U"presentarlo", U"mostrarle", U"presentarle",
                U"mostrarli", U"presentarli"}, to_italian, false},
      {U"da", {U"mostrare", U"presentare"}, to_italian, false},
      {U"för att", {U"visa", U"presentera", U"visa den", U"presentera den", U"visa upp"}, {U"för"}, false},
      {U"untuk", {U"dipresentasikan", U"ditunjukkan", U"diperlihatkan", U"ditampilkan"}, {U"kepada", U"ke", U"di depan"}, false},
      {U"buat", {U"dipresentasikan", U"ditunjukkan", U"diperlihatkan", U"ditampilkan"}, {U"kepada", U"ke", U"di depan"}, false},
      {U"biar", {U"dipresentasikan", U"ditunjukkan", U"diperlihatkan", U"ditampilkan"}, {U"kepada", U"ke", U"di depan"}, false},
      {U"để", {U"trình bày", U"giới thiệu", U"thuyết trình", U"gửi", U"gởi", U"nói chuyện", U"nói", U"chia sẻ", U"trò chuyện",
               U"báo cáo", U"giải thích"}, {U"với", U"cho", U"trước", U"tới", U"đến"}, false},
      {U"untuk", {U"berbicara", U"bicara", U"ngobrol", U"berbagi"}, {U"dengan", U"kepada", U"sama", U"di depan"}, false},
      {U"buat", {U"berbicara", U"bicara", U"ngobrol", U"berbagi"}, {U"dengan", U"kepada", U"sama", U"di depan"}, false},
  };
  // "để gửi tất cả phụ huynh": a verb of sending takes whom it goes to with no word between, when they are people.
  static const List sent_directly = {U"gửi", U"gởi"};
  for (const auto& frame : frames) {
    for (std::size_t at = find_phrase(text, frame.opens); at != npos; at = find_phrase(text, frame.opens, at + 1)) {
      // A purpose said first is one of a clause read apart ("um sie den Nachbarn zu zeigen").
      if (at == 0 && !own_clause) continue;
      const std::size_t from = at + frame.opens.size();
      const std::size_t stop = std::min(text.typed.find_first_of(U".!?。？！,", from), text.size());
      const Text purpose = trimmed(text.slice(from, stop));
      Text who;
      std::u32string matched;
      if (frame.verb_last) {
        for (const auto& verb : frame.verbs) {
          if (purpose.size() <= verb.size() || !ends_with_phrase(purpose, verb)) continue;
          static const std::map<std::u32string_view, List> befores = [] {
            std::map<std::u32string_view, List> out;
            for (const auto& f : frames) {
              if (f.verb_last) out[f.opens].insert(out[f.opens].end(), f.to_whom.begin(), f.to_whom.end());
            }
            for (auto& [opens, list] : out) list = longest_first(std::move(list));
            return out;
          }();
          who = without_leading(trimmed(purpose.slice(0, purpose.size() - verb.size())), {&befores.at(frame.opens)});
          matched = verb;
          break;
        }
      } else {
        // Indonesian builds the passive of any verb the same way, said or written ("dijelaskan", "dijelasin",
        // "dipresentasiin"): "di-" and a stem, then "-kan", "-in" or "-i", before "ke"/"kepada" and whom.
        std::vector<std::u32string_view> verbs = frame.verbs;
        std::u32string passive;
        if (frame.to_whom.front() == U"kepada" && !words(purpose).empty()) {
          passive = trimmed(words(purpose).front(), U" ,").lower;
          const bool built = passive.size() >= 6 && passive.starts_with(U"di") &&
                             (passive.ends_with(U"kan") || passive.ends_with(U"in") || passive.ends_with(U"i"));
          if (built) verbs.push_back(passive);
        }
        for (const auto& verb : verbs) {
          if (!starts_with_phrase(purpose, verb)) continue;
          matched = verb;
          const Text after = trimmed(purpose.slice(verb.size(), purpose.size()));
          for (const auto& lead : frame.to_whom) {
            if (after.size() > lead.size() && starts_with_phrase(after, lead)) {
              who = with_held_article(trimmed(after.slice(lead.size(), after.size())), lead, text);
              break;
            }
          }
          if (who.empty() && one_of(sent_directly, verb) && listeners_in(after)) who = after;
          break;
        }
      }
      // Vietnamese spaces its syllables apart: its listeners take more words ("các bạn trong lớp").
      who = without_closing_particles(who);
      if (who.empty() || word_count(who) > (frame.opens == U"để" ? 12 : 6) || vehicle_in(who).from != npos) continue;
      // One talks about things as well as with people ("um über Geld zu sprechen"): where no word of "with" must lead them,
      // only people are them.
      static const List talking = {U"zu sprechen", U"zu reden", U"te praten", U"te spreken", U"parler", U"discuter", U"hablar",
                                   U"hablarles", U"platicar", U"charlar", U"falar", U"conversar", U"parlare", U"discutere",
                                   U"berbicara", U"bicara", U"ngobrol", U"berbagi", U"nói", U"nói chuyện", U"trò chuyện"};
      if (frame.verb_last && one_of(talking, matched) && !listeners_in(who)) {
        continue;
      }
      return AudienceFound{who.utf8(), trimmed(cut_out(text, at, stop), U" ,")};
    }
  }
  return std::nullopt;
}

namespace {

// "दुकानदारों को समझाना है", "यह नर्सों को पढ़ानी है", "मेहमानों को सुनाने के लिए": Hindi names whom
// the deck is shown, told or taught with "को" before a verb of showing, whatever its form; the phrase before "को" back
// to the clause's start, without the deck named as the sentence's subject, is them.
std::optional<AudienceFound> shown_to_in_hindi(const Text& clause) {
  static const List stems = {U"दिखा", U"सुना", U"समझा", U"पढ़ा", U"पढा", U"सिखा", U"बता", U"प्रस्तुत", U"पेश", U"प्रेजेंट", U"प्रेज़ेंट"};
  // What may close the verb: its auxiliaries, "for" of purpose, and the verb of doing of compound verbs.
  static const List closing = longest_first({U"है", U"हैं", U"था", U"थी", U"होगा", U"होगी", U"होंगे", U"के लिए", U"के लिये", U"वाला",
                                             U"वाली", U"वाले", U"करना", U"करनी", U"करने", U"करूँगा", U"करूंगा", U"करूँगी", U"करेंगे",
                                             U"हूँ", U"हूं", U"जाएगा", U"जाएगी", U"जाएँगे", U"जाना", U"जानी", U"चाहता", U"चाहती", U"चाहते"});
  static const List deck = longest_first({U"यह", U"ये", U"इसे", U"इन्हें", U"मुझे", U"हमें", U"यह प्रेजेंटेशन", U"ये स्लाइड्स",
                                          U"यह प्रस्तुति", U"ये प्रेजेंटेशन"});
  for (std::size_t at = find_phrase(clause, U"को"); at != npos; at = find_phrase(clause, U"को", at + 1)) {
    Text after = trimmed(clause.slice(at + 2, clause.size()), U" ");
    // "… को पोषण के बारे में समझाना है": what they are told, closed by its marker, may stand before the verb.
    Text told;
    static constexpr std::u32string_view about_marker = U"के बारे में";
    if (const std::size_t about = find_phrase(after, about_marker); about != npos && about > 0 && word_count(after.slice(0, about)) <= 4) {
      told = trimmed(after.slice(0, about));
      after = trimmed(after.slice(about + about_marker.size(), after.size()), U" ");
    }
    const auto showing = [&](const Text& word) {
      return std::any_of(stems.begin(), stems.end(), [&](const auto& s) { return word.lower.starts_with(s); });
    };
    // "… को पंचायत बैठक में दिखाना है": where they are shown may stand before the verb, closed by its postposition.
    if (const auto ahead = words(after); !ahead.empty() && !showing(ahead.front())) {
      static const List places = {U"में", U"पर"};
      for (std::size_t w = 1; w + 1 < ahead.size() && w <= 4; ++w) {
        if (!one_of(places, trimmed(ahead[w]).lower)) continue;
        if (showing(ahead[w + 1])) after = trimmed(after.slice(word_starts(after, ahead)[w + 1], after.size()), U" ");
        break;
      }
    }
    // "… को कंप्यूटर चलाना सिखाना है": what they are taught may stand bare before the verb.
    bool bare_told = false;
    if (const auto ahead = words(after); told.empty() && ahead.size() > 1 && !showing(ahead.front())) {
      for (std::size_t w = 1; w < ahead.size() && w <= 4; ++w) {
        if (std::u32string_view(U",;:।.!?").find(ahead[w - 1].typed.back()) != std::u32string_view::npos) break;
        if (!showing(ahead[w])) continue;
        const std::size_t verb_at = word_starts(after, ahead)[w];
        told = trimmed(after.slice(0, verb_at));
        bare_told = true;
        after = trimmed(after.slice(verb_at, after.size()), U" ");
        break;
      }
    }
    const auto next = words(after);
    if (next.empty() || !showing(next.front())) continue;
    // The verb and what closes it, to the clause's end or where other words start.
    std::size_t end = clause.size() - after.size() + next.front().size();
    for (Text rest = trimmed(clause.slice(end, clause.size()), U" "); !rest.empty();) {
      const auto more = std::find_if(closing.begin(), closing.end(), [&](const auto& c) { return starts_with_phrase(rest, c); });
      if (more == closing.end()) break;
      end = clause.size() - rest.size() + more->size();
      rest = trimmed(clause.slice(end, clause.size()), U" ");
    }
    // Back to the start of the clause, or of the words after the last verb or comma before them.
    std::size_t from = at;
    while (from > 0 && std::u32string_view(U",;:।.!?").find(clause.typed[from - 1]) == std::u32string_view::npos) --from;
    // "मैं दुकान चलाता हूँ और … को बताना है": a finite auxiliary before a conjunction closes a clause of its own;
    // "माता-पिता और बच्चों को" joins nouns, and stays.
    for (std::u32string_view joined : {U"हूँ और", U"हूं और", U"है और", U"हैं और", U"था और", U"थी और", U"थे और", U"हूँ तथा",
                                       U"है तथा", U"हैं तथा"}) {
      const std::size_t base = from;
      const Text span = clause.slice(base, at);
      for (std::size_t j = find_phrase(span, joined); j != npos; j = find_phrase(span, joined, j + 1)) {
        from = std::max(from, base + j + joined.size());
      }
    }
    Text who = without_leading(trimmed(clause.slice(from, at)), {&deck});
    // "अगले हफ्ते …": a time before them is none of them.
    for (bool more = true; more;) {
      Text shorter = without_leading(who, {&time_words()});
      // "अगले महीने …", "इस साल …": next, this or last and the span of time they qualify.
      static const List which_time = {U"अगले", U"अगली", U"इस", U"पिछले", U"पिछली"};
      static const List speakers = {U"मैं", U"हम", U"मुझे", U"हमें"};
      shorter = without_leading(shorter, {&speakers});
      if (const auto all = words(shorter); all.size() > 2 && one_of(which_time, all.front().lower)) {
        shorter = trimmed(shorter.slice(shorter.lower.find(all[2].lower, all[0].size() + all[1].size()), shorter.size()));
      }
      more = shorter.size() < who.size();
      who = shorter;
    }
    if (who.empty() || word_count(who) > 6 || vehicle_in(who).from != npos || holds_subject_marker(who)) continue;
    // What they are told stays with its marker and verb, so that it reads as the subject.
    // Told bare, it is the subject itself, and the verb goes.
    // Words after the verb ("… सिखाने वाली स्लाइड बनाओ") make it qualify the kind, read elsewhere.
    if (bare_told) {
      if (!trimmed(clause.slice(end, clause.size()), U" ,.!?।").empty()) continue;
      return AudienceFound{who.utf8(), told};
    }
    if (!told.empty()) return AudienceFound{who.utf8(), trimmed(cut_out(clause, from, at + 2), U" ,")};
    return AudienceFound{who.utf8(), trimmed(cut_out(clause, from, end), U" ,")};
  }
  return std::nullopt;
}

// "Yeni gelen stajyerlere sunacağım", "Kulüp üyelerimize bahçeciliği anlatacağız", "komşularıma gösterdim": Turkish names
// whom with a dative on the noun that closes their phrase, before a verb of presenting in a finite form; what stands
// between is what is presented, what follows the verb is the rest of the request.
std::optional<AudienceFound> shown_to_in_turkish(const Text& clause) {
  // Stems of presenting, and of giving or doing a talk ("eğitim vereceğim", "sunum yapacağım").
  static const List stems = {U"sun", U"anlat", U"göster", U"tanıt", U"aktar"};
  static const List done_with = {U"ver", U"yap"};
  static const List talks = {U"eğitim", U"ders", U"bilgi", U"sunum", U"seminer", U"konuşma"};
  static const List finite = {U"acağ", U"eceğ", U"acak", U"ecek", U"ıyor", U"iyor", U"uyor", U"üyor", U"yacağ", U"yeceğ",
                              U"mak", U"mek", U"ma", U"me", U"arım", U"erim", U"ırım", U"irim", U"urum", U"ürüm", U"dı", U"di",
                              U"du", U"dü", U"tı", U"ti", U"tu", U"tü", U"malı", U"meli"};
  // The dative after a plural or a possessive ("-lara", "-ıma", "-una"): a bare "-a" ends too many other words.
  static const List datives = {U"lara", U"lere", U"ıma", U"ime", U"uma", U"üme", U"ımıza", U"imize", U"umuza", U"ümüze",
                               U"ına", U"ine", U"una", U"üne", U"sına", U"sine", U"larına", U"lerine"};
  const auto all = words(clause);
  const std::vector<std::size_t> starts = word_starts(clause, all);
  const auto bare = [&](std::size_t k) { return trimmed(all[k], U" ,.!?:;").lower; };
  // After a vowel the possessive of "my" or "our" is bare ("aile-m-e", "anne-miz-e", "ekip" aside): "-me", "-mıza".
  const auto owned_dative = [](const std::u32string& w) {
    static const std::u32string_view vowels = U"aeıioöuü";
    for (std::u32string_view end : {U"me", U"ma", U"mize", U"mıza", U"muza", U"müze"}) {
      if (w.size() > end.size() + 2 && w.ends_with(end) && vowels.find(w[w.size() - end.size() - 1]) != std::u32string_view::npos) return true;
    }
    return false;
  };
  const auto dative_word = [&](const std::u32string& w) {
    return w.size() > 4 && (owned_dative(w) || std::any_of(datives.begin(), datives.end(), [&](const auto& d) { return w.ends_with(d); }));
  };
  const auto dative_at = [&](std::size_t k) { return dative_word(bare(k)); };
  // "Meslek lisesi öğrencilerine yönelik …": a postposition of aim after the dative says whom the deck is for.
  static const List aimed = {U"yönelik", U"yönelik,"};
  for (std::size_t k = 1; k < all.size(); ++k) {
    if (!one_of(aimed, bare(k)) || !dative_at(k - 1)) continue;
    std::size_t first = k - 1;
    while (first > 0 && k - 1 - first < 3) {
      const Text before = trimmed(all[first - 1]);
      const char32_t last = before.typed.empty() ? 0 : before.typed.back();
      if (std::u32string_view(U",.!?:;'\"”’").find(last) != std::u32string_view::npos || one_of(request_leads(), bare(first - 1)) ||
          one_of(subject_postpositions(), bare(first - 1))) {
        break;
      }
      --first;
    }
    const Text who = trimmed(clause.slice(starts[first], starts[k - 1] + all[k - 1].size()), U" ,.!?:;");
    if (vehicle_in(who).from != npos || holds_subject_marker(who)) continue;
    return AudienceFound{who.utf8(), trimmed(cut_out(clause, starts[first], starts[k] + all[k].size()), U" ,")};
  }
  for (std::size_t v = 1; v < all.size(); ++v) {
    const std::u32string word = bare(v);
    std::u32string_view after;
    for (const auto& stem : stems) {
      if (word.size() > stem.size() && word.starts_with(stem)) after = std::u32string_view(word).substr(stem.size());
    }
    for (const auto& stem : done_with) {
      // The talk stands right before the verb, or opens the clause as its object ("sunumu … gönüllülere yapacağım").
      const auto a_talk = [&](std::size_t k) { return std::any_of(talks.begin(), talks.end(), [&](const auto& t) { return bare(k).starts_with(t); }); };
      bool talk = false;
      for (std::size_t k = 0; k < v; ++k) talk = talk || a_talk(k);
      if (talk && word.size() > stem.size() && word.starts_with(stem)) after = std::u32string_view(word).substr(stem.size());
    }
    // "sunum", "anlatım", "tanıtım": the noun of the stem, no verb.
    if (after.empty() || std::none_of(finite.begin(), finite.end(), [&](const auto& f) { return after.starts_with(f); })) continue;
    // The phrase of whom closes on the first dative before the verb; what it is presented stands after it.
    std::size_t dative = npos;
    for (std::size_t k = 0; k < v; ++k) {
      const std::u32string w = bare(k);
      // "üzerine" closes what the talk is on; it only looks like a dative.
      if (one_of(subject_postpositions(), w)) continue;
      if (dative_word(w)) {
        dative = k;
        break;
      }
    }
    if (dative == npos || dative > 4) continue;
    // Back from the dative to the clause's start, never past a mark or a word of asking.
    std::size_t first = dative;
    while (first > 0 && dative - first < 4) {
      const Text& before = all[first - 1];
      const char32_t last = before.typed.empty() ? 0 : trimmed(before).typed.back();
      if (std::u32string_view(U",.!?:;").find(last) != std::u32string_view::npos || one_of(request_leads(), bare(first - 1)) ||
          one_of(subject_postpositions(), bare(first - 1)) ||
          std::any_of(talks.begin(), talks.end(), [&](const auto& t) { return bare(first - 1).starts_with(t); })) {
        break;
      }
      // "Okulumuzda …": a place in the locative is where they are told, no part of them.
      static const List locatives = {U"da", U"de", U"ta", U"te"};
      const std::u32string place = bare(first - 1);
      if (place.size() > 4 && std::any_of(locatives.begin(), locatives.end(), [&](const auto& l) { return place.ends_with(l); })) break;
      --first;
    }
    const Text who = trimmed(clause.slice(starts[first], starts[dative] + all[dative].size()), U" ,.!?:;");
    if (who.empty() || vehicle_in(who).from != npos || holds_subject_marker(who)) continue;
    const Text between = dative + 1 < v ? trimmed(clause.slice(starts[dative + 1], starts[v]), U" ,") : Text();
    const Text after_verb = trimmed(clause.slice(starts[v] + all[v].size(), clause.size()), U" ,.!?:;");
    Text before = trimmed(clause.slice(0, starts[first]), U" ,.!?:;");
    // A place alone before them ("Atölyemizde") says where it is shown, nothing of what.
    const auto is_place = [&](const Text& word) {
      static const List locatives = {U"da", U"de", U"ta", U"te"};
      const std::u32string w = trimmed(word, U" ,").lower;
      return w.size() > 4 && std::any_of(locatives.begin(), locatives.end(), [&](const auto& l) { return w.ends_with(l); });
    };
    if (word_count(before) == 1 && first > 0 && (first < dative || is_place(before))) before = Text();
    // The clauses keep their marks apart ("Kapadokya'yı, sunum Almanca olsun").
    std::u32string rest = before.typed;
    // The verb stays with what it tells: the subject is read before it.
    if (!between.empty()) rest += (rest.empty() ? U"" : U" ") + between.typed + U" " + trimmed(all[v], U" ,.!?:;").typed;
    if (!after_verb.empty()) rest += (rest.empty() ? U"" : U", ") + after_verb.typed;
    return AudienceFound{who.utf8(), Text::of(rest)};
  }
  // "… üzerine üniversite adaylarına 5 slaytlık bir sunum yapar mısın": a plural of people in the dative before the kind
  // of presentation is whom it is made for, whatever the verb. The plural, its possessive and dative aside, names them.
  if (const VehicleAt kind = vehicle_in(clause); kind.from != npos) {
    for (std::size_t k = 0; k < all.size() && starts[k] < kind.from; ++k) {
      if (!dative_at(k)) continue;
      const std::u32string w = bare(k);
      const std::size_t plural = std::max(w.rfind(U"ler") == npos ? 0 : w.rfind(U"ler") + 3, w.rfind(U"lar") == npos ? 0 : w.rfind(U"lar") + 3);
      // Right before a count and the kind ("Öğretmenlere 5 slaytlık bir sunum") any plural in the dative is whom.
      static const List between = {U"bir", U"kısa", U"küçük", U"slaytlık", U"sayfalık", U"dakikalık"};
      const Text gap = trimmed(clause.slice(starts[k] + all[k].size(), kind.from));
      const bool just_before = nothing_but(without_figures(gap), {&between, &number_word_list()});
      if (plural < 5 || !(just_before || listener_word_in(Text::of(w.substr(0, plural))))) continue;
      // Up to three words qualify them, a school and its year among them ("üniversite birinci sınıf öğrencilerine").
      std::size_t first = k;
      while (first > 0 && k - first < 3) {
        const Text before = trimmed(all[first - 1]);
        const char32_t last = before.typed.empty() ? 0 : before.typed.back();
        const std::u32string lower = bare(first - 1);
        if (std::u32string_view(U",.!?:;'\"”’").find(last) != std::u32string_view::npos || one_of(request_leads(), lower) ||
            one_of(subject_postpositions(), lower) || digit_value(lower.front()) >= 0 || vehicle_in(before).from != npos) {
          break;
        }
        --first;
      }
      const Text who = trimmed(clause.slice(starts[first], starts[k] + all[k].size()), U" ,.!?:;");
      if (holds_subject_marker(who)) continue;
      return AudienceFound{who.utf8(), trimmed(cut_out(clause, starts[first], starts[k] + all[k].size()), U" ,")};
    }
  }
  return std::nullopt;
}

// "Pokażę ją sąsiadom", "Prezentovat to budu kolegům", "O prezint părinților", "Покажу её друзьям", "سأعرضه لزملائي":
// languages with a dative name whom the deck is shown to by the case alone, after a verb of showing or presenting
// and the deck's pronoun or an auxiliary. They end where a phrase of place or time opens ("na zebraniu").
std::optional<AudienceFound> shown_to_in_dative(const Text& clause) {
  static const List stems = {U"pokaż", U"pokazyw", U"pokazać", U"zaprezentuj", U"prezentow", U"przedstawi", U"ukáž", U"ukazov",
                             U"ukázat", U"prezentov", U"odprezentuj", U"představ", U"ukáz", U"покаж", U"показыв", U"показа",
                             U"презентов", U"представл", U"представ", U"расскаж", U"рассказыв", U"показув", U"презентув",
                             U"prezint", U"prezenta", U"arăt", U"arăta", U"рассказать", U"объясн"};
  // Nouns of the same stems: the presentation, the show.
  static const List nouns = {U"prezentac", U"презентац", U"prezentar", U"prezentaț", U"představení", U"представлен"};
  static const List carried = {U"ją", U"je", U"go", U"to", U"ich", U"ji", U"ho", U"её", U"ее", U"его", U"их", U"это", U"o", U"le",
                               U"budu", U"budeme", U"będę", U"będziemy", U"będzie", U"bude", U"буду", U"будем", U"будет",
                               U"буду", U"voi", U"vom", U"va", U"o să", U"să", U"chcę", U"chci", U"хочу", U"ją tam"};
  static const List datives = {U"om", U"ym", U"im", U"ům", U"ám", U"ím", U"ým", U"ám", U"ем", U"ам", U"ям", U"ым", U"им", U"ому",
                               U"ему", U"ilor", U"elor", U"lor", U"lui", U"owi", U"ovi", U"ému", U"ej"};
  static const List places = {U"na", U"w", U"we", U"v", U"ve", U"podczas", U"při", U"в", U"во", U"на", U"în", U"pe", U"في"};
  const auto all = words(clause);
  // Turkish writes whose and to whom on the noun that opens the sentence ("Sınıfıma … sunum yapacağım").
  if (all.size() >= 3) {
    static const List to_ours = {U"ime", U"ıma", U"uma", U"üme", U"imize", U"ımıza", U"umuza", U"ümüze"};
    static const List presenting = {U"sunum yapacağım", U"sunum yapacağız", U"sunacağım", U"sunacağız", U"anlatacağım",
                                    U"anlatacağız", U"göstereceğim", U"göstereceğiz"};
    const std::u32string head = trimmed(all.front(), U" ,").lower;
    const bool to_them = head.size() > 5 && std::any_of(to_ours.begin(), to_ours.end(), [&](const auto& e) { return head.ends_with(e); });
    if (to_them && std::any_of(presenting.begin(), presenting.end(), [&](const auto& v) { return find_phrase(clause, v) != npos; })) {
      const Text who = trimmed(all.front(), U" ,");
      return AudienceFound{who.utf8(), trimmed(clause.slice(clause.lower.find(all[1].lower), clause.size()))};
    }
  }
  for (std::size_t k = 0; k < all.size(); ++k) {
    const std::u32string word = trimmed(all[k]).lower;
    const bool arabic_verb = !word.empty() && word.front() >= 0x0600 && word.front() <= 0x06FF &&
                             (word.find(U"قدم") != npos || word.find(U"عرض") != npos) && word.size() <= 7 &&
                             (word.ends_with(U"ه") || word.ends_with(U"ها"));
    if (!arabic_verb && (std::none_of(stems.begin(), stems.end(), [&](const auto& st) { return word.starts_with(st); }) ||
                         std::any_of(nouns.begin(), nouns.end(), [&](const auto& n) { return word.starts_with(n); }))) {
      continue;
    }
    // "Pokaż dzieciom, jak …", "Расскажи детям о …": an imperative asks the deck to show something; it names no listeners.
    static const List imperatives = {U"pokaż", U"pokażcie", U"przedstaw", U"ukaž", U"ukažte", U"představ", U"покажи", U"покажите",
                                     U"представь", U"расскажи", U"расскажите", U"arată", U"prezintă"};
    if (one_of(imperatives, word)) continue;
    std::size_t first = k + 1;
    while (first < all.size() && one_of(carried, trimmed(all[first]).lower)) ++first;
    if (first >= all.size()) continue;
    // What they are told of opens after them ("коллегам из бухгалтерии о новом графике").
    static const List about = {U"о", U"об", U"обо", U"про", U"despre"};
    std::size_t last = first;
    // "لجيراني | في الحي": an Arabic place of theirs, "في" and a noun with its article, is theirs, up to a mark.
    const auto ends_them = [&](std::size_t w) {
      const std::u32string said = trimmed(all[w]).lower;
      if (one_of(about, said)) return true;
      if (!one_of(places, said)) return false;
      return !(arabic_verb && said == U"في" && w + 1 < all.size() && trimmed(all[w + 1]).lower.starts_with(U"ال"));
    };
    const auto marked_off = [&](std::size_t w) {
      return arabic_verb && std::u32string_view(U",.!?،؟؛").find(trimmed(all[w]).typed.back()) != std::u32string_view::npos;
    };
    while (last < all.size() && (last == first || (!ends_them(last) && !marked_off(last - 1)))) ++last;
    const bool told_of = last < all.size() && one_of(about, trimmed(all[last]).lower);
    std::vector<std::u32string> who_words;
    for (std::size_t w = first; w < last; ++w) who_words.push_back(trimmed(all[w], U" .,!?;:،").typed);
    if (who_words.empty() || who_words.size() > 6) continue;
    if (arabic_verb && who_words.size() > 1 && (who_words.front() == U"أمام" || who_words.front() == U"امام")) {
      // "سأعرضه أمام أولياء الأمور": in front of whom it is presented.
      who_words.erase(who_words.begin());
    } else if (arabic_verb) {
      // "لزملائي", "للطلاب": the preposition is written on the noun, and takes the article's alif away.
      std::u32string& head = who_words.front();
      if (head.size() < 3 || head.front() != U'ل') continue;
      head = head.starts_with(U"لل") ? U"ال" + head.substr(2) : head.substr(1);
    } else {
      // The case shows on their noun or on the word that opens them ("svým spolužákům").
      const auto dative = [&](const std::u32string& w) {
        const std::u32string lower = Text::of(w).lower;
        return lower.size() > 3 && std::any_of(datives.begin(), datives.end(), [&](const auto& e) { return lower.ends_with(e); });
      };
      if (!dative(who_words.front()) && !(who_words.size() > 1 && dative(who_words[1]))) continue;
    }
    std::u32string who;
    for (const auto& w : who_words) who += (who.empty() ? U"" : U" ") + w;
    const Text said = Text::of(who);
    static const List asked = {U"jak", U"jakie", U"co", U"jaký", U"proč", U"как", U"что", U"почему", U"cum", U"ce", U"de ce"};
    const auto said_words = words(said);
    if (vehicle_in(said).from != npos || holds_subject_marker(said) ||
        std::any_of(said_words.begin(), said_words.end(), [&](const Text& w) { return one_of(asked, trimmed(w, U" ,").lower); })) {
      continue;
    }
    // What stands before the verb is the rest, the deck's pronoun and auxiliaries aside ("7 slajdów").
    std::size_t upto = k;
    while (upto > 0 && one_of(carried, trimmed(all[upto - 1]).lower)) --upto;
    std::u32string rest;
    for (std::size_t w = 0; w < upto; ++w) rest += (rest.empty() ? U"" : U" ") + all[w].typed;
    // What they are told of stays with the verb, to be read as the subject.
    if (told_of) {
      for (std::size_t w = k; w < all.size(); ++w) {
        if (w < first || w >= last) rest += (rest.empty() ? U"" : U" ") + all[w].typed;
      }
    }
    return AudienceFound{said.utf8(), trimmed(Text::of(rest), U" ,")};
  }
  return std::nullopt;
}

// "a nyugdíjasoknak tartok egy előadást", "A kórus tagjainak mutatom be": Hungarian names whom with the
// dative "-nak/-nek" on the noun closing their phrase; with a kind of presentation or a verb of presenting in the
// clause, a plural in that case (or a noun of people) and the words qualifying it before are whom it is for.
std::optional<AudienceFound> shown_to_in_hungarian(const Text& clause) {
  static const List presenting = {U"bemutat", U"előad", U"prezentál", U"elmagyaráz", U"megmutat", U"mutat", U"elmond",
                                  U"tanít", U"ismertet", U"tartom", U"tartok", U"tartjuk", U"tartunk", U"tartani"};
  // Case endings that close a word of another phrase ("a borvidékekről", "az iskolában").
  static const List other_cases = {U"ról", U"ről", U"ból", U"ből", U"ban", U"ben", U"nak", U"nek", U"val", U"vel", U"hoz",
                                   U"hez", U"höz", U"ra", U"re", U"on", U"en", U"ön", U"kor"};
  static const List determiners = {U"a", U"az", U"egy", U"minden", U"mind"};
  const auto all = words(clause);
  const std::vector<std::size_t> starts = word_starts(clause, all);
  const auto bare = [&](std::size_t k) { return trimmed(all[k], U" ,.!?:;").lower; };
  const bool shown = vehicle_in(clause).from != npos || std::any_of(all.begin(), all.end(), [&](const Text& w) {
                       const std::u32string lower = trimmed(w, U" ,.!?:;").lower;
                       return std::any_of(presenting.begin(), presenting.end(), [&](const auto& v) { return lower.starts_with(v); });
                     });
  // "a szomszédainknak lesz", "a szülőknek szól": whom it will be for, or is addressed to, in the dative before the verb.
  const auto for_them = [&](std::size_t at) { return at < all.size() && (bare(at) == U"lesz" || bare(at) == U"szól"); };
  bool addressed = false;
  for (std::size_t k = 0; k + 1 < all.size(); ++k) {
    const std::u32string word = bare(k);
    if (word.size() > 5 && (word.ends_with(U"nak") || word.ends_with(U"nek")) && for_them(k + 1)) addressed = true;
  }
  if (!shown && !addressed) return std::nullopt;
  for (std::size_t k = 0; k < all.size(); ++k) {
    const std::u32string word = bare(k);
    // "-knak/-knek", and "-inak/-inek" of a plural owned ("tanárainak", "tagjainak").
    // "-imnak/-imnek", "-inknak/-inknek": a plural owned by who asks ("barátaimnak", "diákjainknak").
    const bool plural = word.size() > 6 && (word.ends_with(U"knak") || word.ends_with(U"knek") || word.ends_with(U"inak") ||
                                            word.ends_with(U"inek") || word.ends_with(U"imnak") || word.ends_with(U"imnek"));
    const bool people = word.size() > 5 && (word.ends_with(U"nak") || word.ends_with(U"nek")) &&
                        listener_word_in(Text::of(word.substr(0, word.size() - 3)));
    // "a küldöttségnek fogom bemutatni", "a csapatnak mutatom be": a dative right before the verb of presenting, its
    // auxiliary of the future aside, is whom it is shown to, whatever its noun.
    const auto presents = [&](std::size_t at) {
      return at < all.size() && std::any_of(presenting.begin(), presenting.end(), [&](const auto& v) { return bare(at).starts_with(v); });
    };
    const bool before_verb = word.size() > 5 && (word.ends_with(U"nak") || word.ends_with(U"nek")) &&
                             trimmed(all[k]).typed.find_first_of(U",.!?:;") == npos &&
                             (presents(k + 1) || for_them(k + 1) ||
                              (k + 1 < all.size() && bare(k + 1).starts_with(U"fog") && presents(k + 2)));
    if (!plural && !people && !before_verb) continue;
    std::size_t first = k;
    while (first > 0 && k - first < 3) {
      const Text before = trimmed(all[first - 1]);
      const std::u32string lower = bare(first - 1);
      const char32_t last = before.typed.empty() ? 0 : before.typed.back();
      if (std::u32string_view(U",.!?:;").find(last) != std::u32string_view::npos || one_of(request_leads(), lower) ||
          vehicle_in(before).from != npos ||
          (lower.size() > 4 && std::any_of(other_cases.begin(), other_cases.end(), [&](const auto& c) { return lower.ends_with(c); }))) {
        break;
      }
      --first;
      // An article opens their phrase: what stands before it is another one ("a vulkánok | a diákoknak").
      if (one_of(determiners, bare(first))) break;
    }
    // Their article stays with them, as written ("a barátaimnak").
    const std::size_t opened = first;
    while (first < k && one_of(determiners, bare(first))) ++first;
    if (vehicle_in(clause.slice(starts[first], starts[k] + all[k].size())).from != npos) continue;
    const Text who = trimmed(clause.slice(starts[opened], starts[k] + all[k].size()), U" ,.!?:;");
    if (holds_subject_marker(who)) continue;
    Text rest = trimmed(cut_out(clause, starts[opened], starts[k] + all[k].size()), U" ,.!?");
    // "Középiskolásoknak tartom": the verb of holding or showing it alone is left, and says nothing more.
    // "… tartom a klubban": where, a place in its case after a determiner, says nothing more either.
    const auto left = words(rest);
    static const List places = {U"án", U"én", U"on", U"en", U"ön", U"ban", U"ben"};
    const auto verb_of = [&](const std::u32string& lower) {
      return std::any_of(presenting.begin(), presenting.end(), [&](const auto& v) { return lower.starts_with(v); });
    };
    const bool said_verb = std::any_of(left.begin(), left.end(), [&](const Text& w) { return verb_of(trimmed(w, U" ,.!?").lower); });
    if (left.size() <= 4 && said_verb && std::all_of(left.begin(), left.end(), [&](const Text& w) {
          const std::u32string lower = trimmed(w, U" ,.!?").lower;
          return lower == U"majd" || lower == U"ezt" || lower == U"azt" || lower.starts_with(U"fog") || one_of(determiners, lower) || verb_of(lower) ||
                 (lower.size() > 4 && std::any_of(places.begin(), places.end(), [&](const auto& p) { return lower.ends_with(p); }));
        })) {
      rest = Text();
    }
    return AudienceFound{who.utf8(), rest};
  }
  return std::nullopt;
}

// "esitän tämän uusille jäsenille", "Se on ranskalaisille turisteille": Finnish names whom with the
// allative ("-lle") on every word of their phrase, the plural's "-ille" on its noun. With a kind of presentation, a
// verb of giving or telling it, or the deck and a copula before them, that phrase is whom it is for.
std::optional<AudienceFound> finnish_allative_listeners(const Text& clause) {
  static const List verbs = {U"pidä", U"pidän", U"pidämme", U"esitä", U"esitän", U"esitämme", U"näytä", U"näytän", U"kerro", U"kerron",
                             U"esittele", U"esittelen", U"opeta", U"opetan", U"koulutan", U"puhun", U"tee", U"teen"};
  static const List kinds = {U"esitys", U"esityksen", U"esityksiä", U"koulutus", U"koulutuksen", U"luento", U"luennon", U"diat",
                             U"dioja", U"diaesitys", U"diaesityksen", U"esitelmä", U"esitelmän", U"katsaus", U"katsauksen"};
  static const List deck_copulas = {U"se on", U"tämä on", U"esitys on", U"ne ovat", U"se tulee", U"esitys tulee"};
  const auto all = words(clause);
  if (all.size() < 2) return std::nullopt;
  const std::vector<std::size_t> starts = word_starts(clause, all);
  const auto bare = [&](std::size_t k) { return trimmed(all[k], U" ,.!?:;").lower; };
  const auto allative = [&](std::size_t k) { return bare(k).size() > 4 && bare(k).ends_with(U"lle"); };
  for (std::size_t k = 0; k < all.size(); ++k) {
    if (!allative(k)) continue;
    std::size_t last = k;
    while (last + 1 < all.size() && last - k < 3 && allative(last + 1) &&
           trimmed(all[last]).typed.find_first_of(U",.!?:;") == npos) {
      ++last;
    }
    // A name in the allative ("Helsingille") is a place or one person, no listeners.
    const Text noun = trimmed(all[last], U" ,.!?:;");
    if (!bare(last).ends_with(U"ille") || noun.typed.front() != noun.lower.front()) {
      k = last;
      continue;
    }
    const Text before = trimmed(clause.slice(0, starts[k]), U" ,");
    const std::size_t end = starts[last] + trimmed(all[last], U" ,.!?:;").size();
    bool led = false;
    std::size_t from = starts[k];
    for (const auto& copula : deck_copulas) {
      if (ends_with_phrase(before, copula) && nothing_but(trimmed(before.slice(0, before.size() - copula.size()), U" ,"),
                                                          {&filler_words(), &conjunctions()})) {
        led = true;
        from = 0;
      }
    }
    for (std::size_t w = 0; w < k && !led; ++w) led = one_of(verbs, bare(w)) || one_of(kinds, bare(w));
    if (!led) {
      k = last;
      continue;
    }
    const Text who = trimmed(clause.slice(starts[k], end));
    return AudienceFound{who.utf8(), trimmed(cut_out(clause, from, end), U" ,.")};
  }
  return std::nullopt;
}

// "einen Vortrag vor dem Vorstand halten", "en presentation inför styrelsen om …", "wykład przed radą": in front
// of whom a talk is given are its listeners. With a kind of presentation or a verb of presenting in the clause, the
// preposition and a determined phrase after it name them, up to the marker of what it is about or the clause's end;
// a time or a gathering after the preposition says when, not whom.
std::optional<AudienceFound> listeners_in_front_of(const Text& clause) {
  static const List fronts = {U"vor", U"inför", U"framför", U"foran", U"przed", U"перед", U"před", U"pred", U"előtt"};
  static const List determiners = {U"dem", U"der", U"den", U"meinem", U"meiner", U"meinen", U"unserem", U"unserer", U"unseren",
                                   U"allen", U"einem", U"einer", U"vielen", U"min", U"mina", U"vår", U"våra", U"vårt", U"mine",
                                   U"vores", U"hela", U"hele", U"alla", U"alle"};
  // What the talk is about opens after them.
  static const List about = {U"über", U"zu", U"zum", U"zur", U"om", U"kring", U"o", U"о", U"об", U"про", U"mit", U"med"};
  // Nouns "vor" leads as a time ("vor dem Urlaub", "inför sommaren").
  static const List times = {U"urlaub", U"ende", U"beginn", U"start", U"sommer", U"winter", U"ferien", U"wochenende", U"pause",
                             U"mittag", U"abend", U"feiertag", U"feiertagen", U"weihnachten", U"ostern", U"prüfung", U"termin",
                             U"sommaren", U"hösten", U"våren", U"vintern", U"jul", U"julen", U"helgen", U"semestern", U"ferien",
                             U"sommeren", U"efteråret", U"foråret", U"vinteren", U"julen", U"ferien"};
  const auto all = words(clause);
  const std::vector<std::size_t> starts = word_starts(clause, all);
  const auto bare = [&](std::size_t k) { return trimmed(all[k], U" ,.!?:;").lower; };
  static const List presenting = {U"präsentier", U"vorstell", U"vortrag", U"sprech", U"rede", U"presenter", U"visa", U"föreläs",
                                  U"prezent", U"pokaz", U"przemaw", U"представ", U"показ", U"выступ", U"prezentov", U"mluv",
                                  U"prezint", U"vorbi", U"vorbesc"};
  const bool shown = vehicle_in(clause).from != npos || std::any_of(all.begin(), all.end(), [&](const Text& w) {
                       return std::any_of(presenting.begin(), presenting.end(), [&](const auto& v) { return w.lower.starts_with(v); });
                     });
  if (!shown) return std::nullopt;
  for (std::size_t k = 0; k + 2 < all.size(); ++k) {
    // Slavic languages name them in the instrumental, with no article ("перед родителями учеников").
    static const List instrumentals = {U"ами", U"ями", U"ыми", U"ими", U"ami", U"ymi", U"imi", U"ými", U"emi"};
    const std::u32string next = bare(k + 1);
    // Romanian says it "în fața" of them, the noun in the genitive with its article ("în fața părinților").
    static const List genitives = {U"ilor", U"elor", U"lor"};
    const bool romanian = (bare(k) == U"fața" || bare(k) == U"fata" || bare(k) == U"faţa") && k > 0 &&
                          (bare(k - 1) == U"în" || bare(k - 1) == U"in");
    const bool case_marked = next.size() > 4 && std::any_of((romanian ? genitives : instrumentals).begin(), (romanian ? genitives : instrumentals).end(),
                                                            [&](const auto& e) { return next.ends_with(e); });
    const bool instrumental = case_marked;
    if ((!one_of(fronts, bare(k)) && !romanian) || (!one_of(determiners, next) && !instrumental)) continue;
    std::size_t last = k + 1;
    const auto verb_at = [&](std::size_t w) {
      return std::any_of(presenting.begin(), presenting.end(), [&](const auto& v) { return bare(w).starts_with(v); });
    };
    while (last + 1 < all.size() && !one_of(about, bare(last + 1)) && !verb_at(last + 1) && last - k < 6) {
      const char32_t mark = trimmed(all[last]).typed.back();
      if (std::u32string_view(U",.!?:;").find(mark) != std::u32string_view::npos) break;
      ++last;
    }
    const Text who = trimmed(clause.slice(starts[k + 1], starts[last] + all[last].size()), U" ,.!?:;");
    const auto said = words(who);
    if (said.size() < (instrumental ? 1u : 2u) || one_of(times, trimmed(said.back(), U" ,.").lower) || ends_in_occasion(who) || vehicle_in(who).from != npos ||
        std::any_of(time_words().begin(), time_words().end(), [&](const auto& t) { return find_phrase(who, t) != npos; })) {
      continue;
    }
    // "Выступаю", "буду выступать в библиотеке": the verb, its auxiliary and where it is held say nothing more.
    const Text rest = trimmed(cut_out(clause, starts[romanian ? k - 1 : k], starts[last] + all[last].size()), U" ,.!?");
    static const List auxiliaries = {U"буду", U"будем", U"ich", U"wir", U"werde", U"werden", U"będę", U"będziemy", U"jag",
                                     U"vi", U"ska", U"skal", U"jeg", U"muss", U"müssen", U"нужно", U"мне", U"надо"};
    static const List places = {U"в", U"во", U"на", U"in", U"im", U"w", U"we", U"na", U"i", U"på"};
    const auto left = words(rest);
    bool verb = false, only = !left.empty();
    for (std::size_t w = 0; w < left.size() && only; ++w) {
      const std::u32string lower = trimmed(left[w], U" ,.!?").lower;
      if (one_of(places, lower) && w + 1 < left.size()) {
        ++w;
      } else if (std::any_of(presenting.begin(), presenting.end(), [&](const auto& v) { return lower.starts_with(v); })) {
        verb = true;
      } else if (!one_of(auxiliaries, lower)) {
        only = false;
      }
    }
    return AudienceFound{who.utf8(), only && verb ? Text() : rest};
  }
  return std::nullopt;
}

// "… عن النحل لتلاميذي في الصف الخامس", "… للممرضات الجدد": Arabic writes "for" on the noun; where that noun names
// people, it and what places them ("في …") are whom the deck is for, possessive and all.
std::optional<AudienceFound> arabic_for_whom(const Text& clause) {
  const auto all = words(clause);
  const std::vector<std::size_t> starts = word_starts(clause, all);
  for (std::size_t k = 0; k < all.size(); ++k) {
    const std::u32string word = trimmed(all[k], U" ,.!?،؟").typed;
    if (word.size() < 4 || word.front() != U'ل' || word.front() < 0x0600) continue;
    const std::u32string noun = word.starts_with(U"لل") ? U"ال" + word.substr(2) : word.substr(1);
    // The possessive ending aside, the noun names people ("طلابي", "زملائنا").
    std::u32string bare = noun;
    if (bare.ends_with(U"نا")) bare.resize(bare.size() - 2);
    else if (bare.ends_with(U"ي")) bare.resize(bare.size() - 1);
    // "مديري المبيعات": a plural in "-ين" loses its "ن" before the noun it is joined to, which takes the article.
    const bool joined = noun.ends_with(U"ي") && listener_word_in(Text::of(noun + U"ن"));
    // "زملائي": the hamza sits on a yaa before an ending ("زملاء").
    const std::u32string unseated = bare.ends_with(U"ئ") ? bare.substr(0, bare.size() - 1) + U"ء" : std::u32string();
    const bool seated = !unseated.empty() && (listener_word_in(Text::of(unseated)) || listener_word_in(Text::of(U"ال" + unseated)));
    // "للخريجين", "للمتطوعين": "for the" on a sound masculine plural, the plural of those who do or are.
    const bool sound_plural = word.starts_with(U"لل") && noun.size() > 5 && noun.ends_with(U"ين");
    if (!listener_word_in(Text::of(noun)) && !listener_word_in(Text::of(bare)) && !joined && !seated && !sound_plural) continue;
    std::size_t last = k;
    if (joined && k + 1 < all.size() && trimmed(all[k + 1]).lower.starts_with(U"ال")) last = k + 1;
    // "للخريجين الجدد": adjectives after the noun take the article as it does.
    static const List times = {U"القادم", U"القادمة", U"المقبل", U"المقبلة", U"الماضي", U"الأسبوع", U"الشهر", U"اليوم", U"غدا", U"غدًا"};
    if (!joined && last + 1 < all.size() && std::u32string_view(U",.!?،؟").find(trimmed(all[last]).typed.back()) == npos) {
      const std::u32string next = trimmed(all[last + 1], U" ,.!?،؟").lower;
      if (next.starts_with(U"ال") && !one_of(times, next)) ++last;
    }
    // "في الصف الثالث": a place of theirs right after them, to the clause's end.
    // "في النادي في لشبونة": places of theirs one in another, each "في" and its noun, up to a mark that ends the phrase.
    const auto closes = [&](std::size_t w) {
      return std::u32string_view(U",.!?،؟؛").find(trimmed(all[w]).typed.back()) != std::u32string_view::npos;
    };
    for (int hop = 0; hop < 3 && last + 2 < all.size() && !closes(last) && trimmed(all[last + 1]).lower == U"في"; ++hop) {
      last += 2;
      if (last + 1 < all.size() && !closes(last)) {
        const std::u32string next = trimmed(all[last + 1], U" ,.!?،؟").lower;
        if (next.starts_with(U"ال") && !one_of(times, next)) ++last;
      }
    }
    std::u32string who = noun;
    for (std::size_t w = k + 1; w <= last; ++w) who += U" " + trimmed(all[w], U" ,.!?،؟").typed;
    const Text rest = cut_out(clause, starts[k], starts[last] + all[last].size());
    return AudienceFound{Text::of(who).utf8(), trimmed(rest, U" ,.!?،")};
  }
  return std::nullopt;
}

// "어르신들께 보이스피싱 예방법을 알려드리려고 해요", "신입생들에게 동아리를 소개할 거예요": Korean names whom with a
// dative on people, then what is told with its object particle, then a verb of telling. Whom and the verb go;
// what is told stays.
std::optional<AudienceFound> korean_told_before_object(const Text& clause) {
  static const List datives = {U"께", U"에게", U"한테", U"께서는"};
  static const List telling = {U"알려", U"알리", U"설명", U"보여", U"가르", U"소개", U"발표", U"들려", U"전달", U"안내"};
  const auto all = words(clause);
  const std::vector<std::size_t> starts = word_starts(clause, all);
  for (std::size_t k = 0; k + 1 < all.size(); ++k) {
    const std::u32string word = trimmed(all[k], U" ,.!?~").lower;
    const auto dative = std::find_if(datives.begin(), datives.end(), [&](const auto& d) { return word.size() > d.size() + 1 && word.ends_with(d); });
    if (dative == datives.end()) continue;
    const std::u32string noun = word.substr(0, word.size() - dative->size());
    if (!noun.ends_with(U"들") && !noun.ends_with(U"님") && !names_people(Text::of(noun))) continue;
    // The object, closed by its particle, then the verb of telling.
    std::size_t verb = k + 1;
    while (verb < all.size() && verb <= k + 5 &&
           std::none_of(telling.begin(), telling.end(), [&](const auto& v) { return all[verb].lower.starts_with(v); })) {
      ++verb;
    }
    if (verb >= all.size() || verb > k + 5 || verb == k + 1) continue;
    const std::u32string object_end = trimmed(all[verb - 1]).lower;
    if (!object_end.ends_with(U"을") && !object_end.ends_with(U"를")) continue;
    Text object = trimmed(clause.slice(starts[k + 1], starts[verb - 1] + all[verb - 1].size()));
    object = trimmed(object.slice(0, object.size() - 1));
    // Whom back over bare nouns ("동네 어르신들께"), never past a word that a particle or an ending closes.
    static const List closed = {U"요", U"다", U"는", U"은", U"을", U"를", U"이", U"가", U"에", U"서", U"고", U"데", U"~", U","};
    std::size_t first = k;
    while (first > 0 && k - first < 3) {
      const std::u32string before = trimmed(all[first - 1]).lower;
      if (before.empty() || std::any_of(closed.begin(), closed.end(), [&](const auto& c) { return all[first - 1].lower.ends_with(c); }) ||
          !hangul(before.back())) {
        break;
      }
      --first;
    }
    const Text who = trimmed(clause.slice(starts[first], starts[k] + all[k].size() - dative->size()));
    // The verb's own endings and auxiliaries ("알려드리려고 해요") go with it.
    std::size_t after = verb + 1;
    static const List auxiliaries = {U"해요", U"합니다", U"해", U"하려고", U"할", U"거예요", U"거에요", U"예정이에요", U"예정입니다",
                                     U"주고", U"싶어요", U"싶습니다", U"주려고", U"드리려고", U"줄", U"드릴", U"드리고"};
    // "알려 주세요", "설명해 줘": asked of the one who makes the deck, no telling of listeners.
    static const List asking = {U"주세요", U"줘", U"주실래요", U"주시겠어요", U"주실 수"};
    const std::u32string verb_said = all[verb].lower + (verb + 1 < all.size() ? U" " + all[verb + 1].lower : U"");
    if (std::any_of(asking.begin(), asking.end(), [&](const auto& a) { return verb_said.find(a) != npos; })) continue;
    while (after < all.size() && one_of(auxiliaries, trimmed(all[after], U" ,.!?~").lower)) ++after;
    Text before = trimmed(clause.slice(0, starts[first]), U" ,~");
    // "저는 사서인데요 …": a clause of its own about who asks, closed by its connective ending, tells no content.
    static const List connectives = {U"데요", U"는데", U"인데"};
    if (std::any_of(connectives.begin(), connectives.end(), [&](const auto& c) { return before.lower.ends_with(c); })) before = Text();
    const Text rest_after = after < all.size() ? trimmed(clause.slice(starts[after], clause.size())) : Text();
    std::u32string rest = before.typed;
    for (const Text* part : {static_cast<const Text*>(&object), &rest_after}) {
      if (!part->empty()) rest += (rest.empty() ? U"" : U", ") + part->typed;
    }
    return AudienceFound{who.utf8(), Text::of(rest)};
  }
  return std::nullopt;
}

// "합창단 단원들용이에요", "看護師用のスライド": Korean "용" and Japanese "用" (for the use of) glued onto people name them as
// "대상" and "向け" do. Glued onto anything else ("발표용", "業務用") they name a use.
Text with_use_suffix_as_tail(const Text& clause) {
  const bool korean = std::any_of(clause.lower.begin(), clause.lower.end(), hangul);
  const bool japanese = std::any_of(clause.lower.begin(), clause.lower.end(), [](char32_t c) { return c >= 0x3040 && c <= 0x30FF; });
  if (korean) {
    static const List endings = {U"", U"이야", U"이에요", U"이예요", U"입니다", U"이고", U"이고요", U"으로", U"의", U"이죠", U"이요",
                                 U"이라서", U"이니까", U"인데", U"이거든요"};
    std::u32string out;
    for (const auto& word : words(clause)) {
      std::u32string kept = word.typed;
      const Text bare = trimmed(word);
      for (std::size_t at = bare.lower.find(U'용'); at != npos && at > 0; at = bare.lower.find(U'용', at + 1)) {
        const std::u32string ending = bare.lower.substr(at + 1);
        // "임원진 보고용", "주민 설명용", "신입사원 온보딩용": a noun of what is done between the people and "용" is done
        // for them, whatever it names.
        static const List telling = {U"보고", U"발표", U"설명", U"교육", U"강의", U"소개", U"브리핑"};
        const std::u32string done = bare.lower.substr(0, at);
        const bool noun_of_doing = one_of(telling, done) ||
                                   (done.size() >= 2 && std::all_of(done.begin(), done.end(), hangul) && !names_people(Text::of(done)));
        if (one_of(endings, ending) && noun_of_doing && !out.empty()) {
          const std::size_t last = out.find_last_of(U' ');
          const std::u32string before = last == npos ? out : out.substr(last + 1);
          if (names_people(Text::of(before))) {
            kept = word.typed.substr(0, word.typed.find(bare.typed)) + U"대상" + bare.typed.substr(at + 1);
            break;
          }
        }
        if (!one_of(endings, ending) || !names_people(bare.slice(0, at))) continue;
        const std::size_t start = word.typed.find(bare.typed);
        kept = word.typed.substr(0, start) + bare.typed.substr(0, at) + U" 대상" + bare.typed.substr(at + 1) +
               word.typed.substr(start + bare.size());
        break;
      }
      out += (out.empty() ? U"" : U" ") + kept;
    }
    // "신입 교사 연수에서 발표", "학부모 설명회 때 보여 줄": a gathering named by those who attend it, where the deck
    // is shown, is theirs.
    static const List gatherings = longest_first({U"교육", U"연수", U"설명회", U"세미나", U"워크숍", U"워크샵", U"오리엔테이션",
                                                  U"간담회", U"모임", U"총회", U"강의", U"수업"});
    static const List places = {U"에서", U"에서는", U"에서도", U"때", U"때에", U"시간에", U"시간에서", U"자리에서", U"날"};
    const auto all = words(Text::of(out));
    // "학부모 총회 때 학부모님들께 보여드릴": people the deck is shown to, marked as such ("께", "에게", "한테"), are whom
    // it is for; the gathering's attendees give way.
    const bool dative_after = [&] {
      for (const auto& word : all) {
        const std::u32string w = trimmed(word).lower;
        for (std::u32string_view mark : {U"께", U"에게", U"한테", U"께서", U"에게는", U"께는"}) {
          if (w.size() > mark.size() && w.ends_with(mark) && names_people(Text::of(w.substr(0, w.size() - mark.size())))) return true;
        }
      }
      return false;
    }();
    for (std::size_t k = 0; k + 1 < all.size() && !dative_after; ++k) {
      const Text people = trimmed(all[k]);
      if (people.empty() || !names_people(people)) continue;
      std::u32string next = trimmed(all[k + 1]).lower;
      if (k + 2 < all.size() && one_of(places, trimmed(all[k + 2]).lower)) next += trimmed(all[k + 2]).lower;
      const bool held = std::any_of(gatherings.begin(), gatherings.end(), [&](const auto& g) {
        return next.starts_with(g) && one_of(places, next.substr(g.size()));
      });
      if (!held) continue;
      const std::size_t at = out.find(people.typed);
      if (at == npos) break;
      out = out.substr(0, at + people.size()) + U" 대상으로" + out.substr(at + people.size());
      break;
    }
    return Text::of(out);
  }
  if (japanese) {
    std::u32string out = clause.typed;
    // "新人研修用に", "保護者説明会用": a gathering held for the people between them and "用" is still theirs.
    static const List gatherings = longest_first({U"研修", U"説明会", U"勉強会", U"講習会", U"講習", U"授業", U"講座", U"セミナー",
                                                  U"会議", U"会"});
    for (std::size_t at = out.find(U'用'); at != npos; at = out.find(U'用', at + 1)) {
      if (at == 0) continue;
      std::size_t people_end = at;
      if (!names_people(Text::of(out.substr(0, at)))) {
        people_end = npos;
        for (const auto& gathering : gatherings) {
          const std::u32string before = out.substr(0, at);
          if (before.size() <= gathering.size() || !before.ends_with(gathering)) continue;
          if (names_people(Text::of(before.substr(0, before.size() - gathering.size())))) people_end = before.size() - gathering.size();
          break;
        }
        if (people_end == npos) continue;
      }
      out = out.substr(0, people_end) + U"向け" + out.substr(at + 1);
      at = people_end;
    }
    // "父母会で話す", "新人研修で説明する": a gathering named by those who attend it, where the deck is shown, is theirs.
    static const List showing = {U"話", U"発表", U"説明", U"見せ", U"紹介", U"教え", U"使", U"流", U"プレゼン"};
    for (std::size_t at = out.find(U'で'); at != npos; at = out.find(U'で', at + 1)) {
      const std::u32string_view after = std::u32string_view(out).substr(at + 1);
      if (std::none_of(showing.begin(), showing.end(), [&](const auto& v) { return after.starts_with(v); })) continue;
      const std::u32string before = out.substr(0, at);
      for (const auto& gathering : gatherings) {
        if (before.size() <= gathering.size() || !before.ends_with(gathering)) continue;
        std::size_t from = before.size() - gathering.size();
        while (from > 0 && std::u32string_view(U"の、，, 　。「」").find(before[from - 1]) == npos) --from;
        const std::u32string people = before.substr(from, before.size() - gathering.size() - from);
        if (!people.empty() && names_people(Text::of(people))) {
          // "来月の" before them tells when, and is no part of them.
          std::u32string lead = before.substr(0, from);
          if (lead.ends_with(U"の")) {
            const std::size_t start = lead.find_last_of(U"、，, 　。") == npos ? 0 : lead.find_last_of(U"、，, 　。") + 1;
            if (one_of(time_words(), lead.substr(start, lead.size() - 1 - start))) lead = lead.substr(0, start);
          }
          out = lead + people + U"向けに" + out.substr(at + 1);
        }
        break;
      }
    }
    return Text::of(out);
  }
  return clause;
}

// "une soirée avec des bénévoles", "a meetup with local parents": those a gathering is held with watch it.
std::optional<Text> attendees_of_occasion(const Text& who) {
  static const List ties = {U"with", U"avec", U"con", U"com", U"mit", U"met", U"med", U"dengan", U"bersama", U"với", U"z", U"ze",
                            U"с", U"со", U"ile"};
  for (const auto& tie : ties) {
    const std::size_t at = find_phrase(who, tie);
    if (at == npos || at == 0) continue;
    // The gathering is the noun right before the tie ("It's meant for a workshop | with …").
    const auto head = words(trimmed(who.slice(0, at)));
    const Text people = trimmed(who.slice(at + tie.size(), who.size()));
    // "buổi hội thảo với …": a noun of gathering may be of several words.
    const bool gathering = !head.empty() && (one_of(occasion_nouns(), trimmed(head.back()).lower) || ends_in_occasion(trimmed(who.slice(0, at))));
    // Who attends a gathering are people, so an agent noun of English names them too ("with local gardeners").
    const auto last = words(people);
    const bool agents = !last.empty() && trimmed(last.back()).lower.ends_with(U"ers") && trimmed(last.back()).size() > 5;
    // Vietnamese marks the many it is held with by "các" or "những", and nouns of persons head them ("với các chủ cửa
    // hàng", "với những người trồng chè"); "các ví dụ" are things.
    static const List person_heads = {U"chủ", U"người", U"nhà", U"khách", U"bạn", U"anh", U"chị", U"cô", U"chú", U"bác", U"ông", U"bà"};
    const bool marked_many = last.size() >= 3 && (last.front().lower == U"các" || last.front().lower == U"những") &&
                             one_of(person_heads, last[1].lower);
    if (gathering && !people.empty() && word_count(people) <= 6 && (listeners_in(people) || agents || marked_many)) return people;
  }
  return std::nullopt;
}

}  // namespace

// "… podczas sesji", "… na zebraniu wspólnoty": when or at which gathering they watch is no part of them; a
// place of their own is ("… w klubie seniora", "… at a trade fair in …" where the fair is theirs). Where it starts.
std::size_t before_their_gathering(const Text& who) {
  static const List during = {U"during", U"podczas", U"pendant", U"lors", U"während", U"tijdens", U"durante", U"under", U"при"};
  static const List at_gathering = {U"na", U"w", U"at", U"à", U"au", U"em", U"no", U"nella", U"bei", U"auf", U"op", U"på",
                                    U"in", U"en", U"на", U"в", U"di", U"dalam", U"trong", U"tại", U"ở", U"all'", U"alla", U"nel",
                                    U"beim", U"im", U"i", U"ve", U"v", U"σε", U"στη", U"στην", U"στο"};
  static const List gatherings = {U"zebrani", U"spotkani", U"sesj", U"reunião", U"reunion", U"réunion", U"reunión", U"riunion",
                                  U"meeting", U"versammlung", U"sitzung", U"vergadering", U"bijeenkomst", U"möte", U"møde",
                                  U"møte", U"собрани", U"rapat", U"pertemuan", U"buổi", U"cuộc họp", U"hội nghị", U"asamblea",
                                  U"assemblea", U"assemblée", U"assembleia", U"assembly", U"generalforsamling", U"årsmøte",
                                  U"conferen", U"konferen", U"congres", U"congrès", U"congreso", U"seminar", U"séminaire",
                                  U"workshop", U"atelier", U"taller", U"jornada", U"tagung", U"schůz", U"συνάντηση", U"εκδήλωση"};
  // The gathering may take its article first ("en la reunión", "at the meeting", "op de vergadering").
  static const List articles_of_gathering = {U"la", U"el", U"le", U"the", U"a", U"an", U"une", U"un", U"una", U"der", U"die", U"den",
                                             U"dem", U"de", U"het", U"l'", U"o", U"os", U"il", U"lo", U"our", U"notre", U"nuestra",
                                             U"unserer", U"onze", U"τη", U"την", U"το"};
  const auto inside = words(who);
  std::size_t pos = 0;
  for (std::size_t w = 0; w < inside.size(); ++w) {
    pos = std::min(who.lower.find(inside[w].lower, pos), who.size());
    if (w == 0) continue;
    const std::u32string word = trimmed(inside[w], U" ,").lower;
    std::u32string next_word = w + 1 < inside.size() ? trimmed(inside[w + 1], U" ,").lower : std::u32string();
    if (one_of(articles_of_gathering, next_word) && w + 2 < inside.size()) next_word = trimmed(inside[w + 2], U" ,").lower;
    // "buổi họp", "cuộc họp": Vietnamese opens the gathering with its classifier.
    // Germanic compounds close on the gathering ("forældremødet", "Elternversammlung").
    static const List compound_ends = {U"møde", U"mødet", U"møte", U"møtet", U"möte", U"mötet", U"forsamling", U"forsamlingen",
                                       U"versammlung", U"vergadering"};
    const bool gathering = one_of(at_gathering, word) &&
                           (std::any_of(gatherings.begin(), gatherings.end(), [&](const auto& g) { return next_word.starts_with(g); }) ||
                            std::any_of(compound_ends.begin(), compound_ends.end(), [&](const auto& e) { return next_word.size() > e.size() + 2 && next_word.ends_with(e); }));
    if (one_of(during, word) || gathering) return pos;
    // "young cyclists | at the town's safety day", "new staff | at induction": a phrase of place that closes
    // them and names an occasion, its head last, is when they watch.
    if (one_of(at_gathering, word) && w + 1 < inside.size()) {
      static const List days = {U"day", U"days", U"night", U"orientation", U"open house", U"kickoff", U"kick-off", U"ceremony",
                                U"celebration", U"expo", U"retreat", U"camp", U"convention", U"summit", U"town hall",
                                U"breakfast", U"lunch", U"dinner", U"picnic", U"fundraiser", U"reunion", U"jornada", U"journée",
                                U"tag", U"dag", U"dagen", U"hari"};
      std::size_t end = who.size();
      const std::size_t mark = who.typed.find_first_of(U",;.!?", pos);
      if (mark != npos) end = mark;
      const Text place = trimmed(who.slice(pos + inside[w].size(), end));
      const auto named = words(place);
      if (!named.empty() && named.size() <= 5) {
        const std::u32string head = trimmed(named.back(), U" ,.!?").lower;
        // Germanic compounds close on the occasion ("Einführungswoche", "Sommerfest", "ouderavond").
        static const List compounds = {U"woche", U"tag", U"abend", U"fest", U"feier", U"versammlung", U"sitzung", U"treffen",
                                       U"konferenz", U"messe", U"avond", U"feest", U"vergadering", U"dag", U"dagen", U"möte",
                                       U"mötet", U"møde", U"mødet", U"møte", U"møtet"};
        const bool compound = std::any_of(compounds.begin(), compounds.end(), [&](const auto& c) {
          return head.size() > c.size() + 3 && head.ends_with(c);
        });
        if (one_of(days, head) || one_of(occasion_nouns(), head) || compound) return pos;
      }
    }
  }
  return who.size();
}

// Words that may stand between a verb of showing and whom it is shown to: the deck's pronoun, as object
// or written on the verb ("l'animerai"), and auxiliaries.
const List& carried_by_showing() {
  static const List list = {U"it", U"this", U"them", U"sie", U"es", U"ihn", U"das", U"la", U"le", U"les", U"ją", U"to", U"je",
                            U"её", U"ее", U"его", U"її", U"це", U"tämän", U"sen", U"ne", U"ini", U"itu", U"het", U"hem", U"ze",
                            U"den", U"det", U"dem", U"sunumu", U"bunu"};
  return list;
}

// "ich stelle ihn dem Vorstand vor", "je le montrerai aux voisins", "przedstawię go radzie …", "Näytän sen
// opettajille", "it will be presented to the staff of …": a clause whose verb shows, presents or gives the deck,
// said by the one who asks (a first person form) or of the deck (its pronoun beside the verb), names whom it is
// shown to after the word or case that marks them, to the clause's end. A phrase of what is told ("о …",
// "über …") after them stays as the rest.
std::optional<AudienceFound> receivers_of_showing(const Text& clause) {
  // Verbs by their first person or passive forms: whoever says them presents the deck themselves.
  static const List first_person = {
      U"zeige", U"präsentiere", U"zeigen", U"präsentieren", U"présenterai", U"présente", U"présenterons", U"montrerai",
      U"montrerons", U"animerai", U"animerons", U"exposerai", U"presenterò", U"mostrerò", U"presentaré", U"mostraré",
      U"apresentarei", U"mostrarei", U"presenteer", U"laat", U"presenterar", U"visar", U"presenterer", U"viser",
      U"pokażę", U"zaprezentuję", U"przedstawię", U"pokazywać", U"prezentować", U"esitän", U"näytän", U"esittelen",
      U"покажу", U"расскажу", U"представлю", U"рассказать", U"показать", U"покажу", U"розповім", U"представлю",
      U"bawakan", U"presentasikan", U"tunjukkan", U"sampaikan", U"tampilkan", U"paparkan", U"jelaskan"};
  // Forms that need the deck beside them to be about it.
  static const List of_deck = {U"shown", U"presented", U"show", U"present", U"showing", U"presenting", U"given", U"give", U"giving",
                               U"deliver", U"delivering", U"delivered", U"geef", U"geven", U"houd", U"hou", U"houden", U"doy", U"daré",
                               U"dou", U"darei", U"donne", U"donnerai", U"tengo", U"terrò"};
  // What marks whom: a preposition, or nothing where the case shows on the noun.
  static const List markers = longest_first({U"to", U"in front of", U"before", U"à", U"au", U"aux", U"à la", U"à l'", U"devant",
                                             U"pour", U"a", U"al", U"ai", U"agli", U"alle", U"ante", U"aos", U"às", U"ao", U"para",
                                             U"aan", U"voor", U"för", U"for", U"til", U"vor", U"di depan", U"kepada", U"untuk"});
  static const List case_languages = {U"zeige", U"präsentiere", U"zeigen", U"präsentieren", U"pokażę", U"zaprezentuję",
                                      U"przedstawię", U"pokazywać", U"prezentować", U"esitän", U"näytän", U"esittelen", U"покажу",
                                      U"расскажу", U"представлю", U"рассказать", U"показать", U"розповім"};
  // What is told after them ("… соседям о ремонте", "… den Nachbarn über …").
  static const List about = {U"about", U"on", U"über", U"sur", U"о", U"об", U"про", U"o", U"tentang", U"om", U"over", U"sobre", U"su"};
  static const List speakers = {U"i", U"i'll", U"i'm", U"we", U"we'll", U"ich", U"wir", U"je", U"j'", U"que", U"qu'", U"yo", U"io",
                                U"eu", U"ik", U"jag", U"jeg", U"vi", U"saya", U"aku", U"мне", U"я", U"нужно", U"надо", U"будет", U"akan",
                                U"will", U"'ll", U"it'll", U"it", U"this", U"be", U"is", U"will be", U"it's", U"being", U"bude",
                                U"będę", U"nam", U"мы", U"ми", U"я", U"nanti", U"nantinya", U"kami", U"kita", U"mau", U"ingin"};
  const auto all = words(clause);
  for (std::size_t k = 0; k < all.size(); ++k) {
    std::u32string verb = trimmed(all[k], U" ,.!?;:").lower;
    bool pronoun_on_verb = false;
    for (std::u32string_view elided : {U"l'", U"l’"}) {
      if (verb.starts_with(elided)) verb = verb.substr(elided.size()), pronoun_on_verb = true;
    }
    const bool first = one_of(first_person, verb);
    if (!first && !one_of(of_deck, verb)) continue;
    // The deck beside the verb: before it ("it will be presented", "ini akan kami tunjukkan") or after it ("present it").
    bool deck = pronoun_on_verb;
    std::size_t before = k;
    while (before > 0 && one_of(speakers, trimmed(all[before - 1], U" ,").lower)) {
      --before;
      const std::u32string w = trimmed(all[before], U" ,").lower;
      if (w == U"it" || w == U"it'll" || w == U"it's" || w == U"this") deck = true;
    }
    if (before > 0 && one_of(deck_pronouns(), trimmed(all[before - 1], U" ,").lower)) deck = true;
    if (before > 0 && (trimmed(all[before - 1], U" ,").lower == U"ini")) deck = true;
    std::size_t next = k + 1;
    // Polish "to" is the deck, English "to" marks whom.
    const bool cases = one_of(case_languages, verb);
    while (next < all.size() && one_of(carried_by_showing(), trimmed(all[next], U" ,").lower) &&
           (cases || !one_of(markers, trimmed(all[next], U" ,").lower))) {
      ++next, deck = true;
    }
    // "give a talk to …", "deliver this presentation to …": the kind of presentation as the verb's object is the deck.
    if (!deck && !first && next + 1 < all.size() && (one_of(articles(), trimmed(all[next], U" ,").lower) ||
                                                   one_of(possessives(), trimmed(all[next], U" ,").lower) ||
                                                   one_of(deck_pronouns(), trimmed(all[next], U" ,").lower))) {
      const Text kind = trimmed(all[next + 1], U" ,");
      if (vehicle_in(kind).from == 0 && vehicle_in(kind).to == kind.size()) next += 2, deck = true;
    }
    if (!first && !deck) continue;
    if (next >= all.size()) continue;
    const std::size_t verb_end = clause.lower.find(all[k].lower) + all[k].size();
    std::size_t from = next < all.size() ? clause.lower.find(all[next].lower, verb_end) : npos;
    if (from == npos) continue;
    bool marked = false;
    std::u32string_view used_marker;
    const auto marked_at = [&](std::size_t at) {
      for (const auto& marker : markers) {
        if (starts_with_phrase(clause.slice(at, clause.size()), marker) ||
            (marker.ends_with(U"'") && clause.lower.compare(at, marker.size(), marker) == 0)) {
          used_marker = marker;
          return marker.size();
        }
      }
      return std::size_t{0};
    };
    if (const std::size_t size = marked_at(from)) {
      from += size;
      marked = true;
    } else if (first && !cases) {
      // "ik toon het op de beurs in Gent aan …": where it is presented may come before whom.
      static const List places = {U"at", U"in", U"op", U"à", U"au", U"en", U"na", U"em", U"no", U"a", U"i", U"på", U"auf", U"bei",
                                  U"di"};
      if (one_of(places, trimmed(all[next], U" ,").lower)) {
        std::size_t pos = from;
        for (std::size_t w = next + 1; w < all.size() && w < next + 8; ++w) {
          pos = clause.lower.find(all[w].lower, pos + 1);
          if (pos == npos || clause.slice(from, pos).typed.find_first_of(U",;.!?") != std::u32string::npos) break;
          if (const std::size_t size = marked_at(pos)) {
            from = pos + size;
            marked = true;
            break;
          }
        }
      }
    }
    // Without a mark only a language of cases names them, with the deck said as the verb's object.
    if (!marked && !(cases && deck)) continue;
    while (from < clause.size() && is_space(clause.lower[from])) ++from;
    std::size_t end = std::min(clause.size(), clause.typed.find_first_of(U",;.!?:—–", from));
    Text rest_after;
    // "to the freshmen | on my floor | about budgeting": a phrase of place a possessive opens, with what is told after it,
    // is where they belong; the last word of "about" marks what is told.
    const std::size_t limit = end;
    const auto own_place_at = [&](std::size_t at, std::size_t size) {
      const auto next_words = words(clause.slice(at + size, limit));
      if (next_words.size() < 3 || !one_of(possessives(), trimmed(next_words.front()).lower)) return false;
      return std::any_of(about.begin(), about.end(), [&](const auto& other) {
        const std::size_t later = find_phrase(clause, other, at + size);
        return later != npos && later < limit && other.size() > 1;
      });
    };
    for (const auto& word : about) {
      std::size_t at = find_phrase(clause, word, from);
      while (at != npos && at < end && own_place_at(at, word.size())) at = find_phrase(clause, word, at + 1);
      if (at != npos && at < end && at > from) end = at, rest_after = trimmed(clause.slice(at, clause.size()), U" .!?");
    }
    end = from + before_their_gathering(clause.slice(from, end));
    const Text who = trimmed(clause.slice(from, end));
    if (who.empty() || word_count(who) > 10 || vehicle_in(who).from != npos || holds_subject_marker(who) || count_span(who)) continue;
    const auto who_words = words(who);
    // "to make", "pour expliquer": a verb after the mark is a purpose, not people.
    if (!marked && !listeners_in(who) && who_words.size() > 6) continue;
    // What stands before the verb, its speaker and the deck aside, is the rest ("7 slajdów", a title).
    Text rest = trimmed(clause.slice(0, clause.lower.find(all[before].lower)), U" ,.–—-");
    for (const auto& tail : {U"que", U"qu'", U"which", U"that", U"die", U"dat", U"som"}) {
      if (ends_with_phrase(rest, tail)) rest = trimmed(rest.slice(0, rest.size() - std::u32string_view(tail).size()), U" ,");
    }
    if (!rest_after.empty()) rest = trimmed(Text::of(rest.typed + (rest.empty() ? U"" : U" ") + rest_after.typed));
    return AudienceFound{with_held_article(who, used_marker, clause).utf8(), rest};
  }
  return std::nullopt;
}

// "uczniom", "жителям", "rodičům": a Slavic dative plural of a noun of people. Its stem takes the genitive or
// nominative plural ending that the listener nouns are known by ("mieszkańcom" → "mieszkańców").
bool dative_of_people(const Text& word) {
  static const List endings = {U"om", U"am", U"ам", U"ям", U"ům", U"im"};
  static const List plurals = {U"ów", U"i", U"y", U"e", U"owie", U"ов", U"ей", U"и", U"ы", U"ů", U"e"};
  const std::u32string w = trimmed(word).lower;
  for (const auto& end : endings) {
    if (w.size() < end.size() + 4 || !w.ends_with(end)) continue;
    const std::u32string stem = w.substr(0, w.size() - end.size());
    for (const auto& plural : plurals) {
      if (listener_word_in(Text::of(stem + plural))) return true;
    }
  }
  return false;
}

// "teaching English to adults at a community center", "opowiadam mieszkańcom osiedla o historii …", "mengajar tentang
// batik ke murid-murid kelas 8", "dạy cho học sinh về …", "teaching people who just moved here": the people a verb
// of teaching, telling or explaining is done to, by their word of "to" after what is taught or, with none, as the
// verb's own object (a Slavic dative). What is taught, where and when are none of them; the rest is the clause
// without them.
std::optional<AudienceFound> taught_listeners(const Text& clause) {
  static const List verbs = longest_first({
      U"teach", U"teaching", U"teaches", U"tutor", U"tutoring", U"tell", U"telling", U"explain", U"explaining",  // en
      U"enseño", U"enseñar", U"enseñando", U"explico", U"explicar", U"explicando",                        // es
      U"ensino", U"ensinar", U"ensinando",                                                                   // pt
      U"enseigne", U"enseigner", U"explique", U"expliquer", U"j'enseigne", U"j'explique", U"j’enseigne", U"j’explique",                                                // fr
      U"insegno", U"insegnare", U"spiego", U"spiegare",                                                    // it
      U"uczę", U"opowiadam", U"opowiem", U"opowiedzieć", U"tłumaczę", U"wytłumaczę", U"wyjaśniam", U"wyjaśnię",  // pl
      U"przybliżę", U"przybliżam",
      U"преподаю", U"рассказываю", U"объясняю", U"объясню", U"учу", U"расскажу", U"рассказать", U"объяснить",  // ru
      U"učím", U"vyprávím", U"povím", U"vysvětlím", U"vysvětluji", U"vysvětlit",                           // cs
      U"mengajar", U"mengajari", U"menjelaskan", U"menerangkan", U"menceritakan",                           // id
      U"dạy", U"giảng", U"giải thích", U"kể", U"hướng dẫn",                                                // vi
      U"leg uit", U"vertel", U"uitleggen", U"vertellen"});                                                  // nl
  // Words of "to" before whom it is done.
  static const List markers = longest_first({U"to", U"a", U"al", U"a los", U"a las", U"aos", U"às", U"ao", U"à", U"aux", U"au",
                                             U"ai", U"agli", U"alle", U"ke", U"kepada", U"pada", U"cho", U"aan"});
  // Words that end them: what is told, where, when, and what they are taught to do.
  static const List enders = {U"about", U"on", U"sobre", U"sur", U"su", U"o", U"об", U"о", U"про", U"tentang", U"mengenai",
                              U"về", U"over", U"at", U"in", U"en", U"em", U"no", U"na", U"num", U"numa", U"dans", U"nel", U"nella",
                              U"w", U"we", U"в", U"на", U"v", U"ve", U"di", U"ở", U"tại", U"trong", U"op", U"to", U"how", U"cómo",
                              U"como", U"comment", U"come", U"jak", U"как", U"cara", U"bagaimana", U"cách", U"hoe", U"every",
                              U"each", U"next", U"this", U"during", U"and", U"y", U"e", U"et", U"i", U"и", U"dan", U"và", U"en"};
  static const List leading = {U"the", U"our", U"my", U"some", U"los", U"las", U"les", U"des", U"os", U"as", U"i", U"gli", U"le",
                               U"mis", U"nuestros", U"meus", U"nossos", U"mes", U"nos", U"miei", U"nostri", U"các",
                               U"những", U"de", U"onze", U"mijn"};
  // "the teaching staff", "for teaching": a verb after a determiner or a preposition is a noun or an aim.
  // "para enseñar a …", "how to explain …", "cómo enseñar a …": a purpose or a question of how is read elsewhere, or is the subject.
  static const List not_finite = {U"the", U"a", U"an", U"our", U"my", U"their", U"your", U"for", U"of", U"its", U"to", U"para",
                                  U"pour", U"per", U"zu", U"um", U"untuk", U"buat", U"để", U"how", U"cómo", U"como", U"comment",
                                  U"come", U"wie", U"jak", U"как", U"cara", U"bagaimana", U"cách"};
  for (const auto& verb : verbs) {
    for (std::size_t v = find_phrase(clause, verb); v != npos; v = find_phrase(clause, verb, v + 1)) {
      if (const auto before = words(clause.slice(0, v)); !before.empty() && one_of(not_finite, trimmed(before.back()).lower)) continue;
      const std::size_t after = v + verb.size();
      const std::size_t limit = std::min(clause.size(), clause.typed.find_first_of(U",;.!?:，。", after));
      const Text span = clause.slice(after, limit);
      const auto all = words(span);
      if (all.empty()) continue;
      const auto starts = word_starts(span, all);
      std::vector<std::u32string> bare;
      for (const auto& w : all) bare.push_back(trimmed(w, U" ,.!?;:'\"").lower);
      // Whom from word `from` on: to the first word that ends them, their determiners and head checked.
      const auto whom_from = [&](std::size_t from, bool marked) -> std::optional<std::pair<std::size_t, std::size_t>> {
        std::size_t head = from;
        while (head < all.size() && one_of(leading, bare[head])) ++head;
        if (head >= all.size()) return std::nullopt;
        // A verb's own object names people only by a word of people at its head or, in Slavic, its dative.
        const bool named = listener_word_in(trimmed(all[head])) ||
                           (head + 1 < all.size() && listener_word_in(Text::of(bare[head] + U" " + bare[head + 1])));
        const bool dative = !named && dative_of_people(all[head]);
        if (!named && !dative && (!marked || !listeners_in(trimmed(span.slice(starts[from], span.size()))))) return std::nullopt;
        std::size_t end = head + 1;
        // A relative says who they are ("people who just moved here") and goes with them to the clause's end.
        static const List relatives = {U"who", U"que", U"qui", U"che", U"które", U"którzy", U"которые", U"kteří", U"yang", U"mà"};
        // Romance says what is taught after them, opened by its article ("a los padres | las reglas"), unless "de" ties it.
        static const List objects = {U"el", U"la", U"los", U"las", U"le", U"les", U"il", U"lo", U"gli", U"o", U"a", U"os", U"as",
                                     U"un", U"una", U"une", U"um", U"uma"};
        static const List ties = {U"de", U"del", U"do", U"da", U"dos", U"das", U"di", U"dei", U"degli", U"delle", U"du", U"des"};
        bool related = false;
        while (end < all.size() && !one_of(enders, bare[end]) && !one_of(markers, bare[end]) &&
               !(one_of(objects, bare[end]) && !one_of(ties, bare[end - 1]))) {
          if (one_of(relatives, bare[end])) {
            end = all.size();
            related = true;
            break;
          }
          ++end;
        }
        // Unmarked, a phrase names them only closed by a noun of people ("teach grade 5 science" teaches a subject).
        if (!marked && !dative && !related && !listener_word_in(trimmed(all[end - 1]))) return std::nullopt;
        // A dative says no more than its noun where no word of what is told ends it ("студентам | основы …").
        if (dative && end >= all.size()) end = head + 1;
        return std::make_pair(starts[from], end < all.size() ? starts[end] : span.size());
      };
      // Marked: after what is taught ("English to adults", "tentang batik ke murid-murid").
      for (std::size_t m = 0; m < all.size(); ++m) {
        if (!one_of(markers, bare[m])) continue;
        // A marker of two words ("a los") takes its second as a determiner.
        if (auto who = whom_from(m + 1, true)) {
          const Text found = trimmed(span.slice(who->first, who->second), U" ,");
          if (found.empty() || word_count(found) > 10 || vehicle_in(found).from != npos) break;
          return AudienceFound{with_held_article(found, bare[m], clause).utf8(),
                               trimmed(cut_out(clause, after + starts[m], after + who->second), U" ,")};
        }
      }
      // Unmarked: the verb's own object ("teaching people who …", "opowiadam mieszkańcom osiedla o …").
      if (auto who = whom_from(0, false)) {
        const Text found = trimmed(span.slice(who->first, who->second), U" ,");
        if (found.empty() || word_count(found) > 10 || vehicle_in(found).from != npos) continue;
        // "opowiadam rodzicom | o …": the subject is read from the verb of telling with its dative and "about" whole.
        const Text after_them = trimmed(span.slice(who->second, span.size()));
        static const List about = {U"o", U"об", U"о", U"про"};
        if (!after_them.empty() && one_of(about, trimmed(words(after_them).front()).lower) && dative_of_people(words(found).front())) {
          return AudienceFound{found.utf8(), clause};
        }
        return AudienceFound{found.utf8(), trimmed(cut_out(clause, after + who->first, after + who->second), U" ,")};
      }
    }
  }
  return std::nullopt;
}

// "soll ich den neuen Kollegen das Tool vorstellen", "wir zeigen dem Vorstand die Zahlen", "show our interns the new
// portal": whom a deck is shown or explained to, said as the indirect object right before what is shown. German
// marks them by the dative (a plural noun in "-n" after "den"); English by a phrase of people straight after the verb
// with the object's own determiner after it. A phrase a preposition governs ("über den Klimawandel") is none.
std::optional<AudienceFound> indirect_object_listeners(const Text& clause) {
  static const List dative_plural = {U"den", U"meinen", U"unseren", U"allen", U"diesen", U"deinen", U"ihren", U"euren", U"unsern"};
  static const List dative_single = {U"dem", U"meinem", U"unserem", U"diesem", U"deinem", U"ihrem", U"eurem", U"unserm"};
  static const List genitives = {U"des", U"der", U"unseres", U"unserer", U"meines", U"meiner", U"eures", U"eurer", U"dieser",
                                 U"dieses"};
  static const List german_objects = {U"das", U"die", U"den", U"ein", U"eine", U"einen", U"mein", U"meine", U"unser", U"unsere",
                                      U"dieses", U"diese", U"diesen", U"etwas", U"was", U"kurz", U"unseren", U"meinen"};
  static const List german_verbs = {U"vorstell", U"vorzustell", U"präsentier", U"zu präsentier", U"zeig", U"erklär", U"erläuter",
                                    U"vorführ", U"vorzuführ", U"näherbring", U"näherzubring", U"beibring", U"beizubring",
                                    U"vermittel", U"vortrag", U"vorzutrag"};
  static const List prepositions = {U"über", U"mit", U"von", U"zu", U"bei", U"nach", U"aus", U"für", U"in", U"an", U"auf", U"um",
                                    U"durch", U"gegen", U"ohne", U"seit", U"vor", U"hinter", U"neben", U"zwischen", U"unter",
                                    U"gegenüber", U"außer", U"trotz", U"wegen", U"während"};
  static const List english_verbs = {U"show", U"teach", U"tell", U"showing", U"teaching", U"telling", U"give", U"giving"};
  static const List english_objects = {U"the", U"a", U"an", U"our", U"my", U"this", U"these", U"how", U"what", U"why", U"about",
                                       U"some", U"all", U"their"};
  const auto all = words(clause);
  std::vector<std::u32string> bare;
  std::vector<std::size_t> at;
  for (std::size_t k = 0, pos = 0; k < all.size(); ++k) {
    pos = clause.lower.find(all[k].lower, pos);
    at.push_back(pos);
    pos += all[k].size();
    bare.push_back(trimmed(all[k], U" ,.!?;:'\"").lower);
  }
  const auto capital = [&](std::size_t k) {
    const std::u32string t = trimmed(all[k], U" ,.!?;:'\"").typed;
    return !t.empty() && t.front() != bare[k].front();
  };
  const auto german_verb_in = [&]() {
    for (std::size_t k = 0; k < bare.size(); ++k) {
      for (const auto& stem : german_verbs) {
        if (bare[k].starts_with(stem)) return true;
      }
      if (bare[k].starts_with(U"stell") && bare.back() == U"vor") return true;
    }
    return false;
  };
  for (std::size_t k = 0; k + 2 < all.size(); ++k) {
    const bool plural = one_of(dative_plural, bare[k]);
    if (plural || one_of(dative_single, bare[k])) {
      if (k > 0 && one_of(prepositions, bare[k - 1])) continue;
      std::size_t j = k + 1;
      while (j < all.size() && !capital(j) && bare[j].ends_with(U"en") && j < k + 4) ++j;
      if (j >= all.size() || !capital(j) || (plural && !bare[j].ends_with(U"n"))) continue;
      std::size_t end = j + 1;
      // "den Mitgliedern unseres Vereins": a genitive of where they belong goes with them.
      if (end < all.size() && one_of(genitives, bare[end])) {
        std::size_t g = end + 1;
        while (g < all.size() && !capital(g) && g < end + 3) ++g;
        if (g < all.size() && capital(g)) end = g + 1;
      }
      if (end >= all.size() || !one_of(german_objects, bare[end]) || !german_verb_in()) continue;
      const std::size_t from = at[k], to = at[end];
      return AudienceFound{trimmed(clause.slice(from, to), U" ,").utf8(), trimmed(cut_out(clause, from, to), U" ,")};
    }
    if (one_of(english_verbs, bare[k])) {
      // "show the family at the party": a preposition after them ends the phrase, no object follows.
      static const List ends_phrase = {U"at", U"in", U"on", U"to", U"for", U"with", U"from", U"by", U"during", U"and", U"or"};
      for (std::size_t end = k + 2; end < all.size() && end <= k + 6; ++end) {
        if (one_of(ends_phrase, bare[end])) break;
        if (!one_of(english_objects, bare[end])) continue;
        const std::size_t from = at[k + 1], to = at[end];
        const Text who = trimmed(clause.slice(from, to), U" ,");
        if (who.typed.find_first_of(U",;:.") != std::u32string::npos || !listeners_in(who)) break;
        if (!(one_of(possessives(), bare[k + 1]) || bare[k + 1] == U"the" || bare[k + 1] == U"all")) break;
        return AudienceFound{who.utf8(), trimmed(cut_out(clause, from, to), U" ,")};
      }
    }
  }
  return std::nullopt;
}

// "Para alumnos de primaria.", "…, för gymnasieelever.", "Het is voor de buren uit de straat", "oh and it's for …",
// "dla sąsiadów to będzie": a sentence whose only word of meaning is "for" and a noun phrase, after the deck and a
// copula at most, says whom the deck is for, the phrase to the sentence's end. A purpose, a manner, an occasion or
// a time after "for" is none of them.
std::optional<AudienceFound> benefit_sentence(const Text& clause) {
  static const List leads = longest_first({U"for", U"för", U"voor", U"für", U"pour", U"para", U"per", U"dla", U"для", U"pro",
                                          U"pentru", U"til", U"για", U"fuer", U"going to", U"goes to", U"going out to", U"geht an",
                                          U"gaat naar", U"vai para"});
  // "it's going to the choir", "sie geht an den Vorstand": the deck sent to people; a verb or a place follows these too.
  static const List sent_to = {U"going to", U"goes to", U"going out to", U"geht an", U"gaat naar", U"vai para"};
  // The deck as the copula's subject ("the talk is", "de les is", "den er", "это").
  static const List copulas = {U"is", U"will be", U"'s", U"are", U"ist", U"wird", U"est", U"sera", U"es", U"será", U"é", U"è",
                               U"sarà", U"är", U"blir", U"er", U"skal være", U"blir", U"jest", U"będzie", U"є", U"буде",
                               U"будет", U"это", U"це", U"to", U"it's", U"it is", U"it'll be", U"it will be", U"that's", U"c'est",
                               U"talk", U"lesson", U"les", U"lezing", U"lektion", U"vortrag", U"exposé", U"charla", U"lezione",
                               U"les", U"het", U"dit", U"den", U"det", U"oh", U"and", U"en", U"och", U"og", U"und", U"et", U"y",
                               U"e", U"i", U"a", U"also", U"btw", U"ah", U"de", U"the", U"la", U"le", U"die", U"das"};
  static const List closing = longest_first({U"to będzie", U"to bedzie", U"będzie", U"bedzie", U"to jest", U"будет", U"это будет",
                                             U"буде", U"це буде", U"it is", U"it will be"});
  std::vector<std::size_t> starts = {0};
  for (std::size_t k = 0; k + 1 < clause.size(); ++k) {
    if (std::u32string_view(U".!?").find(clause.typed[k]) == npos) continue;
    // "7. Klasse", "vs. …": a full stop after a figure or a short word in lower case ends no sentence.
    if (clause.typed[k] == U'.' && k > 0 && digit_value(clause.lower[k - 1]) >= 0) continue;
    if (clause.typed[k] == U'.' && k > 2 && word_char(clause.lower[k - 1]) && (k < 3 || !word_char(clause.lower[k - 3]))) continue;
    std::size_t next = k + 1;
    while (next < clause.size() && std::u32string_view(U"\"”»'").find(clause.typed[next]) != npos) ++next;
    if (next < clause.size() && is_space(clause.lower[next])) starts.push_back(next);
  }
  for (std::size_t start : starts) {
    while (start < clause.size() && is_space(clause.lower[start])) ++start;
    std::size_t stop = clause.size();
    for (std::size_t other : starts) {
      if (other > start) stop = std::min(stop, other);
    }
    const Text sentence = trimmed(clause.slice(start, stop), U" .!?");
    for (const auto& lead : leads) {
      const std::size_t at = find_phrase(sentence, lead);
      if (at == npos || english_per(sentence, lead)) continue;
      const Text before = trimmed(sentence.slice(0, at), U" ,");
      if (!before.empty() && !nothing_but(before, {&copulas, &filler_words(), &polite_words(), &interjections(), &conjunctions(),
                                                   &articles(), &deck_pronouns(), &opening_copulas()})) {
        continue;
      }
      Text who = trimmed(sentence.slice(at + lead.size(), sentence.size()), U" ,");
      // "… before the regatta", "… avant l'examen": when they watch ends them.
      for (const auto& opener : time_openers()) {
        const std::size_t t = find_phrase(who, opener);
        if (t != npos && t > 0) who = trimmed(who.slice(0, t), U" ,");
      }
      for (const auto& end : closing) {
        if (who.size() > end.size() + 2 && ends_with_phrase(who, end)) who = trimmed(who.slice(0, who.size() - end.size()), U" ,");
      }
      // "it's for an evening with local parents": those the gathering is held with.
      if (auto people = attendees_of_occasion(who); people && word_count(who) <= 10 && who.typed.find_first_of(U":：;") == npos) {
        return AudienceFound{people->utf8(), trimmed(clause.slice(0, start), U" ,")};
      }
      const auto all = words(who);
      if (all.empty() || all.size() > 10 || vehicle_in(who).from != npos || names_purpose(who) || names_manner(who) ||
          names_only_occasion(Text::of(U"for " + who.typed)) || holds_subject_marker(who) || count_span(who) ||
          who.typed.find_first_of(U":：;") != std::u32string::npos ||
          std::any_of(time_words().begin(), time_words().end(), [&](const auto& t) { return find_phrase(who, t) != npos; })) {
        continue;
      }
      // "for the nurses to fill in": a verb after them makes it a purpose of theirs.
      static const List to_do = {U"to", U"zu", U"att", U"å", U"te", U"om te"};
      bool verb_after = false;
      for (std::size_t w = 0; w + 1 < all.size(); ++w) {
        verb_after = verb_after || (one_of(to_do, trimmed(all[w]).lower) && digit_value(all[w + 1].lower.front()) < 0);
      }
      if (verb_after) continue;
      // "para explicar …", "for learning …", "zu …": a verb, no people.
      const Text first = trimmed(all.front());
      if (first.lower.ends_with(U"ing") || first.lower == U"zu" || first.lower == U"att" || first.lower == U"å" ||
          first.lower == U"te" || first.lower == U"to") {
        continue;
      }
      // Romance infinitives end in -ar, -er, -ir or -re ("para explicar …", "pour montrer …").
      static const List romance = {U"para", U"pour", U"per", U"pro", U"pentru"};
      bool infinitive = false;
      for (std::u32string_view ending : {U"ar", U"er", U"ir", U"re", U"ír"}) {
        infinitive = infinitive || (one_of(romance, lead) && first.size() > 3 && first.lower.ends_with(ending) && !listener_word_in(first));
      }
      if (infinitive) continue;
      // "For the record", "for the future": one thing after "the", in a clause alone, is an idiom, not people.
      if (before.empty() && start == 0 && all.size() == 2 && one_of(articles(), first.lower) && !listener_word_in(who)) continue;
      if (one_of(sent_to, lead) && (before.empty() || !names_listeners(who.utf8()) ||
                                    !(one_of(possessives(), first.lower) || one_of(articles(), first.lower) || listener_word_in(first)))) {
        continue;
      }
      return AudienceFound{who.utf8(), trimmed(clause.slice(0, start), U" ,")};
    }
  }
  return std::nullopt;
}

// "our trainees honestly lol", "the whole team tbh": a comment of the speaker closing a clause is none of what it names.
Text without_closing_comment(Text text) {
  static const List comments = longest_first({U"tbh", U"obviously", U"honestly", U"lol", U"haha", U"lmao", U"i guess", U"i think",
                                              U"i suppose", U"of course", U"ofc", U"really", U"apparently", U"évidemment",
                                              U"natürlich", U"obviamente", U"ovviamente"});
  for (bool more = true; more;) {
    more = false;
    const Text bare = trimmed(text, U" .!?");
    for (const auto& comment : comments) {
      if (bare.size() > comment.size() + 2 && ends_with_phrase(bare, comment)) {
        text = trimmed(bare.slice(0, bare.size() - comment.size()), U" ,");
        more = true;
        break;
      }
    }
  }
  return text;
}

// A hedge before them ("basically", "mostly") and when they watch after them ("samedi", "every Friday") are no part of them.
// `labelled`: they are a label's value ("Audience: parents at our open day"), said whole, the occasion with them.
// "adults | at a community center", "idosos | num centro de dia": a place that is no one's, opened by an indefinite
// article, after a noun of people is where the deck is shown, none of them; a place of their own ("at our club"), a class
// ("in grade 5") and a field ("in tech") stay. Where the place starts.
std::size_t before_venue(const Text& who) {
  // Only a place said with an indefinite article: one with "the" may be theirs ("the volunteers at the shelter").
  static const List venues = longest_first({U"at a", U"at an", U"in a", U"in an", U"num", U"numa", U"em um", U"em uma",
                                            U"en un", U"en una", U"dans un", U"dans une", U"in un", U"in una", U"in uno",
                                            U"an einem", U"in einem", U"in einer", U"bei einem", U"bei einer", U"op een",
                                            U"in een", U"bij een"});
  static const List classes = {U"grade", U"year", U"class", U"form", U"ano", U"série", U"serie", U"curso", U"clase", U"classe",
                               U"anno", U"année", U"turma", U"ensino", U"nível", U"nivel", U"level", U"niveau", U"primaria",
                               U"secundaria", U"bachillerato", U"liceo", U"lycée", U"collège", U"age", U"ages", U"edad"};
  const auto all = words(who);
  const auto starts = word_starts(who, all);
  for (std::size_t w = 1; w + 1 < all.size(); ++w) {
    for (const auto& venue : venues) {
      if (!phrase_at(who, venue, starts[w])) continue;
      const Text people = trimmed(who.slice(0, starts[w]), U" ,");
      const Text place = trimmed(who.slice(starts[w] + venue.size(), who.size()));
      const auto place_words = words(place);
      if (place_words.empty() || !listener_word_in(trimmed(all[w - 1])) || !listeners_in(people) || listeners_in(place)) return who.size();
      const bool owned = std::any_of(place_words.begin(), place_words.end(), [](const Text& p) { return one_of(possessives(), trimmed(p).lower); });
      const bool classed = std::any_of(place_words.begin(), place_words.end(), [](const Text& p) {
        return one_of(classes, trimmed(p).lower) || std::any_of(p.lower.begin(), p.lower.end(), [](char32_t c) { return digit_value(c) >= 0; });
      });
      return owned || classed ? who.size() : starts[w];
    }
  }
  return who.size();
}

std::string tidied_listeners(const std::string& who, bool labelled = false) {
  // Not "mostly" or "mainly": those say which of them, and stay.
  static const List hedges = longest_first({U"basically", U"probably", U"essentially", U"just", U"en gros", U"eigentlich",
                                            U"im grunde", U"básicamente", U"fondamentalmente", U"sostanzialmente", U"eigenlijk",
                                            U"basicamente", U"au fond"});
  static const List time_openers = {U"every", U"each", U"on", U"this", U"next", U"chaque", U"tous les", U"ce", U"cada", U"todos los",
                                    U"ogni", U"jeden", U"jede", U"am", U"elke", U"varje", U"hver", U"le", U"el"};
  Text text = trimmed(Text::of(who));
  // "les stagiaires qui commencent mardi": a time inside a relative that says who they are is theirs.
  static const List relatives = {U"who", U"qui", U"que", U"die", U"che", U"los que", U"las que", U"som", U"which", U"that"};
  const bool relative = std::any_of(relatives.begin(), relatives.end(), [&](const auto& r) {
    const std::size_t at = find_phrase(text, r);
    return at != npos && at > 0;
  });
  for (bool more = !relative; more;) {
    more = false;
    for (const auto& time : time_words()) {
      if (text.size() > time.size() + 2 && ends_with_phrase(text, time)) {
        text = trimmed(text.slice(0, text.size() - time.size()), U" ,");
        more = true;
        break;
      }
    }
    if (!more) {
      for (const auto& opener : time_openers) {
        if (text.size() > opener.size() + 2 && ends_with_phrase(text, opener)) {
          text = trimmed(text.slice(0, text.size() - opener.size()), U" ,");
          more = true;
          break;
        }
      }
    }
  }
  if (!labelled) text = trimmed(text.slice(0, before_their_gathering(text)), U" ,");
  // "all staff, some 90 people", "alle Eltern, etwa 60 Leute": how many they are, set apart by a comma, is a remark.
  if (const std::size_t comma = text.typed.find_last_of(U",，、"); comma != std::u32string::npos && comma > 0) {
    static const List about = {U"about", U"around", U"roughly", U"approximately", U"approx", U"some", U"like", U"maybe", U"circa",
                               U"ca", U"etwa", U"ungefähr", U"rund", U"knapp", U"environ", U"à peu près", U"quelque", U"unos",
                               U"unas", U"alrededor de", U"cerca de", U"aproximadamente", U"uns", U"umas", U"più o meno",
                               U"ongeveer", U"zo'n", U"sekitar", U"kira-kira", U"khoảng", U"tầm", U"ประมาณ", U"लगभग", U"大约",
                               U"大概", U"約", U"약", U"over", U"more than", U"almost", U"nearly", U"fast", U"über", U"plus de",
                               U"más de", U"mais de", U"oltre"};
    static const List heads = {U"people", U"persons", U"folks", U"of them", U"leute", U"personen", U"menschen", U"personnes",
                               U"personas", U"pessoas", U"persone", U"mensen", U"orang", U"người", U"คน", U"लोग", U"人", U"명",
                               U"名", U"total", U"in total", U"insgesamt", U"en tout", U"en total", U"no total", U"in totale"};
    const Text part = trimmed(text.slice(comma + 1, text.size()), U" .");
    const bool has_figure = std::any_of(part.lower.begin(), part.lower.end(), [](char32_t c) { return digit_value(c) >= 0; });
    const bool approximate = std::any_of(about.begin(), about.end(), [&](const auto& a) { return starts_with_phrase(part, a); });
    const bool headed = std::any_of(heads.begin(), heads.end(), [&](const auto& h) {
      return spaceless(h.front()) || hangul(h.front()) ? part.lower.ends_with(h) : ends_with_phrase(part, h);
    });
    if (has_figure && (approximate || headed) && word_count(part) <= 5) text = trimmed(text.slice(0, comma), U" ,");
  }
  // "my hiking club, who are mostly beginners", "mi grupo, que son principiantes": where a comma sets a relative
  // apart only in a remark, the remark is none of them.
  static const List remark_relatives = {U"who", U"which", U"que", U"qui", U"che", U"quienes", U"los que", U"las que",
                                        U"os que", U"as que"};
  for (const auto& remark : remark_relatives) {
    for (std::size_t at = find_phrase(text, remark); at != npos; at = find_phrase(text, remark, at + 1)) {
      const Text before = trimmed(text.slice(0, at), U" \t");
      if (before.size() > 1 && (before.typed.back() == U',' || before.typed.back() == U'，') &&
          !trimmed(before).empty()) {
        text = trimmed(before);
        break;
      }
    }
  }
  // "ครูทุกคน 7 สไลด์", "the volunteers 6 slides": the count asked for after them is none of them.
  if (const auto count = count_span(text); count && count->from > 0 && count->slide_word != npos) {
    const Text before = trimmed(text.slice(0, count->from), U" ,");
    if (!before.empty()) text = before;
  }
  // "the arts board for funding", "los concejales para una subvención": what they are asked for is none of them.
  for (std::u32string_view purpose : {U"for", U"pour", U"para", U"für", U"untuk"}) {
    const std::size_t at = find_phrase(text, purpose);
    if (at == npos || at == 0 || relative) continue;
    const Text head = trimmed(text.slice(0, at), U" ,");
    const Text sought = trimmed(text.slice(at + purpose.size(), text.size()));
    if (word_count(head) >= 2 && !sought.empty() && names_listeners(head.utf8()) && !names_listeners(sought.utf8())) text = head;
  }
  // "新员工要看的", "家长会看的": a Chinese auxiliary of will or wish before the verb of watching is none of them.
  if (text.size() > 2 && spaceless(text.lower[text.size() - 2]) &&
      std::u32string_view(U"要想将將").find(text.lower.back()) != std::u32string_view::npos &&
      std::none_of(text.lower.begin(), text.lower.end(), [](char32_t c) { return c >= 0x3040 && c <= 0x30FF; })) {
    text = trimmed(text.slice(0, text.size() - 1));
  }
  // "공개수업 때 학부모님들", "회의 때 팀원들": Korean says when before whom with "때"; the time is none of them.
  if (const auto all = words(text); all.size() > 1 && hangul(all.front().lower.front())) {
    const auto starts = word_starts(text, all);
    for (std::size_t w = all.size() - 1; w-- > 0;) {
      const std::u32string& word = trimmed(all[w]).lower;
      if (word == U"때" || word.ends_with(U"때") || word.ends_with(U"때에")) {
        text = trimmed(text.slice(starts[w + 1], text.size()));
        break;
      }
    }
  }
  // "बनाइए और यह कक्षा 8 के बच्चों": a conjunction and the deck's pronoun open the clause that names them; what
  // stands before belongs to the clause before it.
  for (std::u32string_view opener : {U"और यह", U"और ये", U"तथा यह", U"एवं यह"}) {
    const std::size_t at = find_phrase(text, opener);
    if (at != npos && at > 0 && at + opener.size() < text.size()) {
      text = trimmed(text.slice(at + opener.size(), text.size()));
      break;
    }
  }
  // "a szomszédaim lesznek egy gyűlésen": Hungarian says the copula of the future after them; where and when follow it.
  for (std::u32string_view copula : {U"lesznek", U"lesz", U"lesznek majd"}) {
    const std::size_t at = find_phrase(text, copula);
    if (at != npos && at > 0) {
      text = trimmed(text.slice(0, at), U" ,");
      break;
    }
  }
  // "العرض سيكون لمجموعة …": the deck, its copula, and "ل" written on whom it is for.
  static const List arabic_deck = longest_first({U"العرض", U"العرض التقديمي", U"الشرائح", U"المحاضرة", U"سيكون", U"ستكون", U"هو",
                                                 U"هي"});
  if (const Text after = without_leading(text, {&arabic_deck}); after.size() < text.size() && after.size() > 2 && after.lower.front() == U'ل') {
    text = after.lower.starts_with(U"لل") ? Text::of(U"ال" + after.typed.substr(2)) : trimmed(after.slice(1, after.size()));
  }
  const Text bare = without_leading(text, {&hedges});
  if (!bare.empty()) text = bare;
  text = without_closing_comment(text);
  // "formar os estagiários", "capacitar a los voluntarios": a verb of training before them, with their
  // article, is the deck's aim; they are whom it trains.
  static const List training = {U"formar", U"capacitar", U"ensinar", U"treinar", U"instruir", U"enseñar", U"entrenar",
                                U"formare", U"istruire", U"former", U"instruire", U"schulen", U"trainer"};
  static const List their_articles = {U"os", U"as", U"o", U"a", U"los", U"las", U"el", U"la", U"les", U"le", U"i", U"gli", U"le",
                                      U"die", U"nossos", U"nossas", U"nuestros", U"nuestras", U"nos", U"mes", U"meus", U"mis", U"unsere"};
  if (const auto all = words(text); all.size() > 2 && one_of(training, trimmed(all[0]).lower) && one_of(their_articles, trimmed(all[1]).lower)) {
    // Spanish marks people it trains with "a" ("capacitar a los monitores").
    const std::size_t from = all.size() > 3 && trimmed(all[1]).lower == U"a" && one_of(their_articles, trimmed(all[2]).lower) ? 2 : 1;
    text = trimmed(text.slice(word_starts(text, all)[from], text.size()));
  }
  return text.utf8();
}

std::optional<AudienceFound> audience_read(const Text& said, bool answering, bool holds_subject);

// "los van a ver vecinos del barrio", "la verán los padres", "vão vê-la os sócios", "la vedranno i genitori": Romance
// puts the subject of a verb of watching after it. With the deck said as its object before it, those after the verb
// are whom it is for, up to where and when they watch.
std::optional<AudienceFound> watchers_after_seeing(const Text& clause) {
  static const List seeing = {U"ver", U"vê", U"verán", U"verá", U"veremos", U"mirar", U"mirarán", U"verão", U"verá", U"vê-la", U"vê-lo",
                              U"vê-las", U"vê-los", U"assistir", U"assistirão", U"vedere", U"vedranno", U"vedrà", U"guardare",
                              U"guarderanno", U"guarderà", U"seguirán", U"seguirão", U"seguiranno"};
  static const List objects = {U"la", U"lo", U"las", U"los", U"a", U"o", U"as", U"os", U"le", U"li", U"esto", U"isto", U"questo",
                               U"esta", U"essa", U"esse", U"questa"};
  static const List auxiliaries = {U"van", U"va", U"vão", U"vai", U"a", U"iban", U"ir", U"iremos", U"vamos", U"devono", U"deben",
                                   U"devem", U"tienen", U"têm", U"que", U"de", U"poderán", U"podrán", U"poderão", U"potranno"};
  const auto all = words(clause);
  const auto starts = word_starts(clause, all);
  for (std::size_t k = 0; k + 1 < all.size(); ++k) {
    if (!one_of(seeing, trimmed(all[k], U" ,").lower)) continue;
    // The deck before the verb, over its auxiliaries ("las | van a | ver"), or written on it ("vê-la").
    std::size_t b = k;
    while (b > 0 && one_of(auxiliaries, trimmed(all[b - 1], U" ,").lower)) --b;
    // "vê-la" may reach here with its pronoun set apart ("vê la").
    const bool pronoun_after = k + 2 < all.size() && all[k].lower.find(U'-') == npos &&
                               one_of({U"la", U"lo", U"las", U"los"}, trimmed(all[k + 1], U" ,").lower) &&
                               one_of({U"vê", U"ver"}, trimmed(all[k], U" ,").lower);
    const bool on_verb = all[k].lower.find(U'-') != npos || pronoun_after;
    const bool object_before = b > 0 && one_of(objects, trimmed(all[b - 1], U" ,").lower) && b - 1 < k;
    if (!on_verb && !object_before) continue;
    const std::size_t from = starts[pronoun_after ? k + 2 : k + 1];
    std::size_t mark = std::min(clause.size(), clause.typed.find_first_of(U",;.!?:", from));
    std::size_t end = std::min(mark, other_clause_at(clause, from, Reach::clause));
    Text who = trimmed(clause.slice(from, end));
    // Where they watch it ("en la sala del club") goes with them, none of the rest.
    if (const Text whole = clause.slice(from, mark); before_their_gathering(whole) < whole.size()) {
      who = trimmed(whole.slice(0, before_their_gathering(whole)), U" ,");
      end = mark;
    }
    const auto named = words(who);
    static const List determiners = {U"los", U"las", U"el", U"la", U"os", U"as", U"o", U"a", U"i", U"gli", U"le", U"il", U"unos",
                                     U"unas", U"uns", U"umas", U"alcuni", U"alcune", U"todos", U"todas", U"tutti", U"tutte"};
    if (named.empty() || named.size() > 8) continue;
    const std::u32string first = trimmed(named.front(), U" ,").lower;
    if (!one_of(determiners, first) && !one_of(possessives(), first) && !listeners_in(who)) continue;
    if (vehicle_in(who).from != npos || count_span(who)) continue;
    const std::size_t opened = object_before ? starts[b - 1] : starts[b];
    return AudienceFound{who.utf8(), trimmed(cut_out(clause, opened, end), U" ,")};
  }
  return std::nullopt;
}

// "for my talk at the rowing club", "soll im Schachverein was dazu erzählen", "presenting it at the chess society": a
// club or society the deck is shown at, after a word of place, names those who watch when nothing else does. German
// writes it as the last part of a compound ("Anglerclub", "Schachverein").
std::optional<AudienceFound> group_shown_at(const Text& clause) {
  static const List places = {U"at", U"in", U"im", U"beim", U"bei", U"in unserem", U"au", U"à", U"en", U"na", U"no", U"nel", U"al",
                              U"i", U"på", U"hos", U"op", U"bij", U"w", U"ve", U"v"};
  static const List groups = {U"club", U"klub", U"society", U"association", U"guild", U"verein", U"circolo", U"associazione",
                              U"asociación", U"associação", U"vereniging", U"förening", U"forening", U"spolek", U"kroužek",
                              U"stowarzyszenie", U"kółko", U"koło", U"clube", U"peña"};
  static const List openers = {U"our", U"my", U"the", U"a", U"unserem", U"meinem", U"dem", U"einem", U"notre", U"mon", U"le",
                               U"nuestro", U"mi", U"el", U"nosso", U"meu", U"o", U"il", U"nostro", U"mio", U"onze", U"mijn", U"de",
                               U"vår", U"min", U"vores", U"naszym", U"moim", U"local"};
  const auto all = words(clause);
  const std::vector<std::size_t> starts = word_starts(clause, all);
  for (std::size_t w = 0; w + 1 < all.size(); ++w) {
    if (!one_of(places, trimmed(all[w]).lower)) continue;
    std::size_t k = w + 1;
    while (k < all.size() && k - w <= 4) {
      const std::u32string word = trimmed(all[k], U" ,.!?;:").lower;
      const bool group = one_of(groups, word) ||
                         std::any_of(groups.begin(), groups.end(), [&](const auto& g) { return word.size() > g.size() + 3 && word.ends_with(g); });
      if (group) break;
      if (trimmed(all[k]).typed.find_first_of(U",.;:!?") != std::u32string::npos) k = all.size();
      ++k;
    }
    if (k >= all.size() || k - w > 4) continue;
    const std::size_t from = starts[w + 1];
    const std::size_t to = starts[k] + trimmed(all[k], U" ,.!?;:").size();
    const Text who = trimmed(clause.slice(from, to));
    // "at the club house", "in the club's newsletter": only a group that closes its phrase is one.
    if (who.lower.find(U'\'') != npos && who.lower.ends_with(U"'s")) continue;
    const auto who_words = words(who);
    if (!one_of(openers, trimmed(who_words.front()).lower) && who_words.size() > 1) continue;
    return AudienceFound{who.utf8(), cut_out(clause, starts[w], to)};
  }
  return std::nullopt;
}

namespace {

// "Jag ska berätta om svampar för pensionärer i byn", "Jeg skal fortælle om X for de nye elever": a Nordic verb
// of talking, what it is about after "om", then "för"/"for" and a phrase that closes the clause: those it is told to,
// with where they belong. A time, a purpose or a manner after "för" is none of them.
std::optional<AudienceFound> told_about_for(const Text& clause) {
  static const List talking = {U"prata", U"pratar", U"tala", U"talar", U"berätta", U"berättar", U"föreläsa", U"föreläser",
                               U"snacka", U"snackar", U"snakke", U"snakker", U"tale", U"taler", U"fortælle", U"fortæller",
                               U"fortelle", U"forteller", U"holde", U"hålla", U"håller", U"holder"};
  static const List fors = {U"för", U"for"};
  const auto all = words(clause);
  const std::vector<std::size_t> starts = word_starts(clause, all);
  const auto bare = [&](std::size_t k) { return trimmed(all[k], U" ,.!?:;").lower; };
  for (std::size_t v = 0; v + 3 < all.size(); ++v) {
    if (!one_of(talking, bare(v))) continue;
    // "om" within a few words after the verb ("hålla en dragning om …").
    std::size_t about = v + 1;
    while (about < all.size() && about <= v + 3 && bare(about) != U"om") ++about;
    if (about >= all.size() || bare(about) != U"om") continue;
    for (std::size_t f = about + 2; f + 1 < all.size(); ++f) {
      if (!one_of(fors, bare(f))) continue;
      std::size_t end = clause.typed.find_first_of(U",;.!?:", starts[f]);
      if (end == npos) end = clause.size();
      const Text who = trimmed(clause.slice(starts[f] + all[f].size(), end));
      const auto named = words(who);
      if (named.empty() || named.size() > 5 || trimmed(clause.slice(end, clause.size()), U" ,;.!?:").size() > 0) break;
      // "för nästa år", "for hele semesteret": a span of time.
      static const List times = {U"nästa", U"förra", U"denna", U"detta", U"kommande", U"hela", U"næste", U"neste", U"sidste",
                                 U"siste", U"hele", U"denne", U"dette"};
      static const List spans = {U"år", U"året", U"vecka", U"veckan", U"månad", U"månaden", U"termin", U"terminen", U"helgen",
                                 U"uke", U"uken", U"uge", U"ugen", U"måned", U"måneden", U"semester", U"semesteret", U"sommaren",
                                 U"hösten", U"våren", U"vintern", U"sommeren", U"høsten", U"efteråret", U"foråret", U"våren"};
      if (one_of(times, trimmed(named.front()).lower) || one_of(spans, trimmed(named.back()).lower)) break;
      if (names_purpose(who) || names_manner(who) || count_span(who) || digit_value(who.lower.front()) >= 0 ||
          one_of(conjunctions(), trimmed(named.front()).lower) || trimmed(named.front()).lower == U"att" ||
          std::any_of(time_words().begin(), time_words().end(), [&](const auto& t) { return find_phrase(who, t) != npos; })) {
        break;
      }
      return AudienceFound{who.utf8(), trimmed(cut_out(clause, starts[f], end), U" ,.")};
    }
  }
  return std::nullopt;
}

}  // namespace

std::optional<AudienceFound> audience_of(const Text& said, bool answering, bool holds_subject) {
  auto found = audience_read(said, answering, holds_subject);
  // "teaching English to adults at a community center", "mengajar tentang batik ke murid-murid …": a phrase read whole that
  // holds the people a verb of teaching is done to names only them.
  if (found && !found->who.empty()) {
    if (auto taught = taught_listeners(said); taught && taught->who.size() < found->who.size() &&
                                              Text::of(found->who).lower.find(Text::of(taught->who).lower) != npos) {
      found = taught;
    }
  }
  if (found) {
    // "für das Teamtreffen muss ich X erklären": with the phrase of "for" put first, the finite verb and who
    // asks follow it; the clause from the verb on is no part of whom it is for.
    if (const Text who = Text::of(found->who); words(who).size() >= 3) {
      static const List finite = {U"soll", U"muss", U"werde", U"möchte", U"will", U"darf", U"kann", U"sollen", U"müssen",
                                  U"werden", U"möchten", U"wollen", U"moet", U"wil", U"ga", U"zal", U"ska", U"skal",
                                  U"måste", U"vil", U"må"};
      static const List speakers = {U"ich", U"wir", U"ik", U"we", U"wij", U"jag", U"vi", U"jeg"};
      const auto all = words(who);
      std::size_t from = 0;
      for (std::size_t k = 0; k + 1 < all.size(); ++k) {
        from = who.lower.find(all[k].lower, from);
        if (k > 0 && one_of(finite, trimmed(all[k]).lower) && one_of(speakers, trimmed(all[k + 1]).lower)) {
          // An occasion the phrase names ("für das Sommerfest") is no one who watches.
          const Text named = trimmed(who.slice(0, from), U" ,");
          const auto head = words(named);
          if (head.empty() || !names_people(trimmed(head.back()))) return std::nullopt;
          found->rest = trimmed(Text::of(who.slice(from, who.size()).typed + U" " + found->rest.typed));
          found->who = named.utf8();
          break;
        }
        from += all[k].size();
      }
    }
    // "Audience: …", "Zielgruppe: …": a label and its colon open a value written whole.
    const Text bare = without_leading(said, {&conjunctions()});
    const bool labelled = std::any_of(audience_labels().begin(), audience_labels().end(), [&](const auto& label) {
      if (!bare.lower.starts_with(label) || (!spaceless(label.back()) && !starts_with_phrase(bare, label))) return false;
      std::size_t i = label.size();
      while (i < bare.size() && is_space(bare.lower[i])) ++i;
      return i < bare.size() && (bare.lower[i] == U':' || bare.lower[i] == U'：');
    });
    found->who = tidied_listeners(found->who, labelled);
  }
  if (found && !found->who.empty() && only_apology(Text::of(found->who))) return std::nullopt;
  // "voor de verjaardag van mijn opa": whatever path read it, an occasion of someone's is no one who watches.
  if (found && !found->who.empty() && (occasion_of_someone(Text::of(found->who)) || occasion_compound(Text::of(found->who)))) {
    return std::nullopt;
  }
  return found;
}

// "6장으로 하고 대상은 …", "슬라이드는 짧게 하며 청중은 …", "8枚にして、対象は …": a label of the listeners that opens a clause
// joined on by a connective ending ("-고", "-며", "-는데", "-て") starts a clause of its own.
std::optional<AudienceFound> label_after_connective(const Text& clause) {
  static const List connectives = {U"고", U"며", U"면서", U"는데", U"은데", U"지만", U"て", U"で"};
  const auto all = words(clause);
  for (std::size_t k = 1, pos = 0; k < all.size(); ++k) {
    pos = clause.lower.find(all[k].lower, pos + all[k - 1].size());
    if (pos == npos) return std::nullopt;
    const std::u32string before = trimmed(all[k - 1], U" ,、").lower;
    const bool joined = std::any_of(connectives.begin(), connectives.end(), [&](const auto& c) {
      return before.size() > c.size() && before.ends_with(c) && (hangul(before.front()) || spaceless(before.front()));
    });
    if (!joined) continue;
    const Text tail = clause.slice(pos, clause.size());
    const bool labelled = std::any_of(audience_labels().begin(), audience_labels().end(), [&](const auto& label) {
      return (hangul(label.front()) || spaceless(label.front())) && tail.lower.starts_with(label) && tail.size() > label.size() + 1 &&
             std::u32string_view(U"はが은는이가").find(tail.lower[label.size()]) != std::u32string_view::npos;
    });
    if (!labelled) continue;
    auto found = audience_in(tail, false, false);
    if (!found || found->who.empty()) continue;
    found->rest = trimmed(Text::of(trimmed(clause.slice(0, pos), U" ,、").typed + (found->rest.empty() ? U"" : U" ") + found->rest.typed));
    return found;
  }
  return std::nullopt;
}

namespace {

// "I'm taking my scout troop there and want to show them this", "Mis suegros son de Lima y quiero mostrarles …",
// "Meine Nachbarn fragen oft danach, ich will es ihnen zeigen": a pronoun of the plural as whom a deck is shown to
// points back to people of the asker's own named before it in the clause; they are the listeners.
std::optional<AudienceFound> shown_to_them_named_before(const Text& clause) {
  static const List to_them = longest_first({
      U"show them", U"present to them", U"present it to them", U"show it to them", U"explain to them", U"teach them",
      U"tell them about", U"walk them through",
      U"leur montrer", U"leur présenter", U"leur expliquer", U"le leur montrer", U"la leur montrer", U"le leur présenter",
      U"la leur présenter", U"les montrer", U"ihnen zeigen", U"ihnen präsentieren", U"ihnen erklären", U"ihnen vorstellen",
      U"es ihnen", U"sie ihnen", U"mostrar-lhes", U"apresentar-lhes", U"lhes mostrar", U"lhes apresentar", U"mostrar para eles",
      U"mostrar para elas", U"mostrar a eles", U"mostrar a elas", U"apresentar para eles", U"apresentar para elas",
      U"les voy a mostrar", U"les quiero mostrar", U"les voy a presentar", U"les quiero presentar", U"mostrare loro",
      U"presentare loro", U"hun laten zien", U"aan hen laten zien", U"aan hen tonen", U"hen tonen", U"ke mereka",
      U"kepada mereka", U"pada mereka", U"cho họ xem", U"cho họ", U"उन्हें दिखा", U"उनको दिखा", U"उन्हें समझा", U"उन्हें बता",
      U"他们看", U"他們看", U"彼らに見せ", U"그들에게 보여"});
  // Romance clitics closing the verb: "mostrarles", "enseñarles", "presentargli", "mostrargli".
  static const List clitic_verbs = {U"mostrarles", U"enseñarles", U"presentarles", U"explicarles", U"mostrárselo", U"mostrársela",
                                    U"presentárselo", U"presentársela", U"mostrargli", U"presentargli", U"spiegargli", U"mostrarglielo"};
  std::size_t at = npos;
  for (const auto& phrase : to_them) {
    const std::size_t found = spaceless(phrase.front()) ? clause.lower.find(phrase) : find_phrase(clause, phrase);
    if (found != npos && found > 0) at = std::min(at, found);
  }
  const auto all = words(clause);
  const std::vector<std::size_t> starts = word_starts(clause, all);
  for (std::size_t k = 1; k < all.size(); ++k) {
    if (one_of(clitic_verbs, trimmed(all[k], U" ,.!?").lower)) at = std::min(at, starts[k]);
  }
  if (at == npos) return std::nullopt;
  // English "them" is whom only with what is shown after it ("show them this"); "show them | to my class" shows things.
  if (const auto after = words(clause.slice(at, clause.size())); after.size() >= 2 && trimmed(after[1], U" ,.!?").lower == U"them") {
    if (after.size() == 2 || trimmed(after[2]).lower == U"to") return std::nullopt;
  }
  // The last phrase of the asker's own before the pronoun: the possessive and up to four words, to a word that closes it.
  static const List closers = {U"are", U"is", U"was", U"were", U"out", U"there", U"here", U"next", U"and", U"to", U"from", U"in",
                               U"at", U"on", U"for", U"who", U"that", U"this", U"with", U"will", U"have", U"has", U"love", U"loves",
                               U"son", U"sont", U"sind", U"são", U"estão", U"están", U"es", U"est", U"ist", U"é", U"y", U"et",
                               U"und", U"e", U"en", U"a", U"de", U"dan", U"và", U"là", U"sono", U"zijn", U"en", U"que", U"qui",
                               U"die", U"hanno", U"ont", U"tienen", U"têm", U"haben", U"hebben", U"wollen", U"want", U"wants"};
  static const List groups = {U"den", U"troop", U"pack", U"club", U"team", U"class", U"group", U"crew", U"squad", U"family",
                              U"in-laws", U"folks", U"choir", U"circle", U"congregation", U"band", U"suegros", U"familia",
                              U"família", U"famille", U"familie", U"famiglia", U"beaux-parents", U"schwiegereltern", U"sogros",
                              U"suoceri", U"schoonouders", U"keluarga", U"mertua", U"gia đình"};
  // People of one's own, never a thing or a time ("my photos", "my trip", "my presentation").
  const auto people_of_ours = [&](const Text& phrase) {
    if (vehicle_in(phrase).from != npos || headed_by_no_one(phrase) || names_purpose(phrase)) return false;
    const Text head = trimmed(words(phrase).back(), U" ,.;:!?");
    return listeners_in(phrase) || person_by_form(head) || names_gathering(head) || one_of(groups, head.lower);
  };
  std::optional<Text> named;
  for (std::size_t k = 0; k < all.size() && starts[k] < at; ++k) {
    if (!one_of(possessives(), trimmed(all[k], U" ,").lower)) continue;
    // The longest run of words after the possessive that still names people ("Minha família | vem do Porto").
    std::optional<Text> longest;
    for (std::size_t m = k + 1; m < all.size() && m <= k + 4 && starts[m] < at; ++m) {
      const Text word = trimmed(all[m]);
      if (one_of(closers, trimmed(word, U" ,.!?").lower) || one_of(possessives(), word.lower)) break;
      const Text phrase = trimmed(clause.slice(starts[k], starts[m] + all[m].size()), U" ,.;:!?");
      if (people_of_ours(phrase)) longest = phrase;
      if (std::u32string_view(U",.;:!?").find(word.typed.back()) != std::u32string_view::npos) break;
    }
    if (longest) named = longest;
  }
  if (!named) return std::nullopt;
  return AudienceFound{named->utf8(), clause};
}

}  // namespace

// "It'll be mostly relatives from Mexico", "Ce seront surtout des parents", "Es werden vor allem Lehrer sein": a clause
// whose empty subject and copula say who will be there, people after them. They end where the clause goes on to ask
// ("… so please make it in Spanish").
std::optional<AudienceFound> those_present(const Text& clause) {
  static const List openers = longest_first({U"it'll be", U"it’ll be", U"it will be", U"it's going to be", U"it’s going to be",
                                             U"it is going to be", U"there'll be", U"there’ll be", U"there will be", U"they'll be",
                                             U"they’ll be", U"they will be", U"ce sera", U"ce seront", U"il y aura", U"serán",
                                             U"van a ser", U"habrá", U"serão", U"vão ser", U"haverá", U"es werden", U"es kommen",
                                             U"het worden", U"er komen", U"saranno", U"ci saranno"});
  // "it's mostly retirees", "ce sont surtout des retraités", "son sobre todo jubilados": in the present, a copula names
  // those present only with a word of how many of them there are; "it's easy" names no one.
  static const List present = longest_first({U"it's", U"it is", U"they're", U"they are", U"c'est", U"ce sont", U"son", U"são",
                                             U"sono", U"es sind", U"das sind", U"sind", U"het zijn", U"zijn", U"itu", U"ini"});
  // "mostly", "vor allem": how many of those there are is no part of them.
  static const List share = {U"mostly", U"mainly", U"largely", U"primarily", U"surtout", U"principalement", U"sobre todo",
                             U"mayormente", U"principalmente", U"sobretudo", U"vor allem", U"hauptsächlich", U"größtenteils",
                             U"meistens", U"vooral", U"voornamelijk", U"soprattutto", U"perlopiù", U"kebanyakan", U"sebagian besar",
                             U"mostly all", U"all"};
  const Text text = trimmed(without_leading(clause, {&conjunctions()}), U" .!?");
  auto opener = std::find_if(openers.begin(), openers.end(), [&](const auto& o) { return starts_with_phrase(text, o); });
  std::size_t opened = opener == openers.end() ? npos : opener->size();
  if (opened == npos) {
    const auto now = std::find_if(present.begin(), present.end(), [&](const auto& o) { return starts_with_phrase(text, o); });
    if (now == present.end()) return std::nullopt;
    const Text after = trimmed(text.slice(now->size(), text.size()));
    if (without_leading(after, {&share}).size() == after.size()) return std::nullopt;
    opened = now->size();
  }
  Text who = trimmed(text.slice(opened, text.size()));
  // Where the clause goes on to something else.
  static const List going_on = {U"so", U"and", U"but", U"donc", U"alors", U"et", U"así que", U"por eso", U"y", U"então", U"e", U"also",
                                U"deshalb", U"und", U"dus", U"en", U"quindi", U"perciò"};
  std::size_t end = std::min(who.typed.find_first_of(U",;:"), who.size());
  for (const auto& word : going_on) {
    const std::size_t at = find_phrase(who, word);
    if (at != npos && at > 0 && at < end) end = at;
  }
  Text rest = trimmed(who.slice(end, who.size()), U" ,;:");
  who = trimmed(who.slice(0, end), U" ,");
  // German and Dutch close the clause with the copula's infinitive.
  for (std::u32string_view closing : {U"sein", U"zijn"}) {
    if (who.size() > closing.size() + 2 && ends_with_phrase(who, closing)) who = trimmed(who.slice(0, who.size() - closing.size()));
  }
  who = without_leading(who, {&share});
  if (who.empty() || word_count(who) > 8 || !listeners_in(who)) return std::nullopt;
  // "… and they like big text", "… et ils lisent mal": what goes on about them, by their own pronoun, is none of the points.
  static const List they = {U"they", U"they're", U"ils", U"elles", U"ellos", U"ellas", U"eles", U"elas", U"loro", U"sie", U"zij",
                            U"mereka", U"họ"};
  const Text told = without_leading(rest, {&conjunctions(), &going_on});
  if (!told.empty() && !words(told).empty() && one_of(they, trimmed(words(told).front()).lower) && tells_about_them(told)) rest = Text();
  return AudienceFound{who.utf8(), rest};
}

// "新入社員研修で", "新员工培训上", "신입사원 교육에서": Japanese, Chinese and Korean name a training by those it trains,
// the noun of people right before the noun of training. The clause stays to be read for the rest.
std::optional<AudienceFound> trainees_of_training(const Text& clause) {
  static const List trainings = longest_first({U"研修", U"培训", U"培訓", U"入职培训", U"岗前培训", U"교육", U"연수", U"오리엔테이션",
                                               U"オリエンテーション", U"講習", U"讲习"});
  const auto han_or_kana = [](char32_t c) { return (c >= 0x4E00 && c <= 0x9FFF) || (c >= 0x30A0 && c <= 0x30FF); };
  // Said as where the deck is used ("研修で", "교육에서", "培训上用"); a training named as what the deck is about stays the subject.
  static const List places = {U"で", U"에서", U"때", U"上", U"中", U"时", U"時", U"用"};
  for (const auto& training : trainings) {
    for (std::size_t at = clause.lower.find(training); at != npos && at > 0; at = clause.lower.find(training, at + 1)) {
      std::size_t after = at + training.size();
      while (after < clause.size() && is_space(clause.lower[after])) ++after;
      if (std::none_of(places.begin(), places.end(), [&](const auto& p) { return clause.lower.compare(after, p.size(), p) == 0; })) continue;
      std::size_t from = at;
      if (hangul(training.front())) {
        // Korean writes the nouns apart: the word before it.
        std::size_t end = from;
        while (end > 0 && is_space(clause.lower[end - 1])) --end;
        from = end;
        while (from > 0 && !is_space(clause.lower[from - 1])) --from;
        if (end == at) continue;  // written on a word of its own ("안전교육")
        const Text who = clause.slice(from, end);
        if (!who.empty() && listener_word_in(who)) return AudienceFound{who.utf8(), clause};
        continue;
      }
      // Back over the kanji and katakana of its noun ("社内の | 新入社員研修").
      while (from > 0 && han_or_kana(clause.lower[from - 1])) --from;
      const Text who = clause.slice(from, at);
      if (who.size() >= 2 && listener_word_in(who)) return AudienceFound{who.utf8(), clause};
    }
  }
  return std::nullopt;
}

// "My partner's grandparents are curious about what I do", "meine Nachbarn wollen wissen, …", "mis alumnos tienen
// curiosidad por …": people who want to know, named as the subject before the request, are those it is made for. The
// clause says no more than that.
std::optional<AudienceFound> curious_before_asking(const Text& clause) {
  static const List curious = longest_first({
      U"are curious", U"are always curious", U"want to know", U"wanna know", U"keep asking", U"always ask", U"are wondering",
      U"wonder", U"are interested in", U"sont curieux", U"sont curieuses", U"veulent savoir", U"se demandent",
      U"tienen curiosidad", U"quieren saber", U"siempre preguntan", U"están curiosos", U"estão curiosos", U"querem saber",
      U"ficam perguntando", U"sono curiosi", U"vogliono sapere", U"sind neugierig", U"wollen wissen", U"fragen immer",
      U"zijn nieuwsgierig", U"willen weten", U"penasaran", U"ingin tahu", U"pengen tahu", U"tò mò", U"muốn biết",
      U"जानना चाहते", U"जानना चाहती"});
  for (const auto& phrase : curious) {
    const std::size_t at = find_phrase(clause, phrase);
    if (at == npos || at == 0) continue;
    const Text who = trimmed(clause.slice(0, at), U" ,");
    const auto all = words(who);
    if (all.empty() || all.size() > 6 || !listeners_in(who) || !(opens_with_possessive(who) || closes_with_possessive(who))) continue;
    return AudienceFound{who.utf8(), Text()};
  }
  return std::nullopt;
}

std::optional<AudienceFound> audience_read(const Text& said, bool answering, bool holds_subject) {
  const Text clause = with_use_suffix_as_tail(without_closing_comment(said));
  if (auto labelled = label_after_connective(clause)) return labelled;
  if (auto shown = receivers_of_showing(clause)) return shown;
  if (auto shown = indirect_object_listeners(clause)) return shown;
  if (auto benefit = benefit_sentence(clause)) return benefit;
  // "Penontonnya para pelaku UMKM": a sentence of who watches, before "para" is read as "for".
  if (auto watching = !holds_subject ? watchers_named(clause) : std::nullopt) return watching;
  if (auto shown = shown_to_in_hindi(clause)) return shown;
  if (auto shown = shown_to_in_dative(clause)) return shown;
  if (auto shown = shown_to_in_turkish(clause)) return shown;
  if (auto shown = arabic_for_whom(clause)) return shown;
  if (auto shown = korean_told_before_object(clause)) return shown;
  if (auto shown = japanese_shown_to(clause)) return shown;
  if (auto watching = watchers_after_seeing(clause)) return watching;
  if (auto present = those_present(clause)) return present;
  // "…, para hablar con los vecinos": a clause that is only the purpose of showing or talking, before "para" is read as "for".
  if (auto shown = shown_to_as_purpose(clause, true); shown && trimmed(shown->rest, U" .!?").empty()) return shown;
  if (auto found = audience_in(clause, answering, holds_subject)) {
    found = without_verb_of_showing(std::move(*found));
    // "für die Gäste unserer Rösterei eine Präsentation … machen": the kind asked for is left to the rest.
    if (const Text who = Text::of(found->who); before_kind_asked(who, 0, who.size()) < who.size()) {
      const std::size_t end = before_kind_asked(who, 0, who.size());
      found->rest = trimmed(Text::of(found->rest.typed + U" " + who.slice(end, who.size()).typed));
      found->who = trimmed(who.slice(0, end)).utf8();
    }
    if (auto people = attendees_of_occasion(Text::of(found->who))) found->who = people->utf8();
    // "Het is" of "Het is voor toeristen", "이고요" of "초등학생 대상이고요": nothing is left.
    // The deck's pronoun may stay behind alone ("Ela" of "Ela é para …").
    static const List deck_subjects = {U"ela", U"ele", U"elle", U"il", U"sie", U"er", U"ella", U"él", U"hij", U"ze", U"ona", U"on",
                                       U"bài này", U"này", U"ini", U"यह", U"ये"};
    if (!found->rest.empty() &&
        // "Die Präsentation ist" of "Die Präsentation ist für …": the deck named as the copula's subject.
        (nothing_but(found->rest, {&opening_copulas(), &closing_copulas(), &filler_words(), &deck_pronouns(), &deck_subjects,
                                   &aim_auxiliaries(), &articles(), &vehicle_words()}) ||
         only_telling(found->rest))) {
      found->rest = Text();
    }
    return found;
  }
  // "presentar X ante la junta", "向董事会汇报X": listeners told to.
  if (auto told = listeners_told_to(clause)) {
    AudienceFound found = without_verb_of_showing(std::move(*told));
    if (only_telling(found.rest)) found.rest = Text();
    return found;
  }
  // "… para mostrar aos sócios", "… à montrer aux élus", "um sie den Nachbarn zu zeigen": the purpose of showing it.
  if (auto shown = shown_to_as_purpose(clause, true)) return shown;
  if (auto shown = shown_to_in_hungarian(clause)) {
    // The verb of being for them ("lesz", "szól") goes with them.
    static const List being = {U"lesz", U"szól"};
    const Text rest = without_leading(shown->rest, {&being});
    // "Ez (a prezentáció) szól": the deck as its subject says no more.
    static const List deck = {U"ez", U"az", U"a", U"prezentáció", U"bemutató", U"előadás", U"diasor"};
    if (nothing_but(trimmed(shown->rest, U" ,.!?"), {&being, &deck})) shown->rest = Text();
    else if (rest.size() < shown->rest.size()) shown->rest = trimmed(rest, U" ,");
    return shown;
  }
  if (auto shown = finnish_allative_listeners(clause)) return shown;
  if (auto shown = listeners_in_front_of(clause)) return shown;
  if (auto told = told_about_for(clause)) return told;
  // A club the deck is shown at, where the clause says no more than that it is told there ("for my talk at the
  // chess club", "ich soll im Schachverein was zeigen").
  if (auto group = group_shown_at(clause)) {
    static const List leads = {U"for", U"pour", U"para", U"per", U"für", U"voor", U"för", U"was", U"etwas", U"dazu", U"darüber",
                               U"soll", U"muss", U"werde", U"will", U"ich", U"i", U"i'm", U"we", U"am", U"giving", U"give", U"do",
                               U"doing", U"hold", U"holding"};
    const Text rest = trimmed(group->rest, U" ,.!?");
    std::u32string kept;
    for (const auto& word : words(rest)) {
      const Text bare = trimmed(word, U" ,.!?");
      if (!one_of(leads, bare.lower) && !one_of(articles(), bare.lower)) kept += (kept.empty() ? U"" : U" ") + bare.typed;
    }
    if (kept.empty() || only_telling(Text::of(kept)) || nothing_but(Text::of(kept), {&vehicle_words(), &filler_words()})) {
      return AudienceFound{group->who, Text()};
    }
  }
  if (auto them = shown_to_them_named_before(clause)) return them;
  if (auto trainees = trainees_of_training(clause)) return trainees;
  if (auto curious = curious_before_asking(clause)) return curious;
  if (auto taught = taught_listeners(clause)) return taught;
  if (!answering) return std::nullopt;
  if (auto shown = shown_to_in_answer(clause)) return shown;
  if (auto first = listeners_before_asking(clause)) return AudienceFound{first->who, Text()};
  for (const auto& copula : closing_copulas()) {
    if (clause.size() > copula.size() && clause.lower.ends_with(copula)) {
      const Text who = trimmed(clause.slice(0, clause.size() - copula.size()));
      if (!who.empty() && !who.lower.ends_with(U"이") && word_count(who) <= 4) {
        // "役員向けです": the listeners without their tail as well.
        if (auto inner = audience_in(who, answering, false)) return AudienceFound{inner->who, Text()};
        return AudienceFound{who.utf8(), Text()};
      }
    }
  }
  return std::nullopt;
}

}  // namespace tessaron::service::planner::reading

namespace tessaron::service::planner {

bool names_listeners(std::string_view text) { return reading::listeners_in(Text::of(text)); }

bool names_a_subject(std::string_view utf8) { return reading::named_subject(trimmed(Text::of(utf8))).has_value(); }

bool only_names_listeners(std::string_view utf8) {
  using namespace reading;
  const Text text = trimmed(Text::of(utf8));
  if (text.empty() || word_count(text) > 4 || !listeners_in(text) || holds_subject_marker(text)) return false;
  // "Add students", "drop the parents": an edit that names people is no answer of who watches.
  for (const List* verbs : {&point_verbs(), &edit_verbs(), &drop_leads(), &request_leads()}) {
    if (std::any_of(verbs->begin(), verbs->end(), [&](const auto& verb) { return starts_with_phrase(text, verb); })) return false;
  }
  return true;
}

bool asks_something_else(std::string_view utf8) {
  using namespace reading;
  const Text said = trimmed(Text::of(utf8));
  const Text text = trimmed(said, U" .!?。！");
  // "Thanks, that's all", "Danke, mach so weiter": a closing answers nothing of who watches.
  {
    bool closing = !text.empty();
    std::size_t from = 0;
    for (std::size_t at = 0; at <= text.size() && closing; ++at) {
      if (at < text.size() && std::u32string_view(U",.!?;，。！？、").find(text.typed[at]) == npos) continue;
      const Text part = trimmed(text.slice(from, at));
      from = at + 1;
      closing = part.empty() || asks_nothing_of_content(part) || greets_only(part);
    }
    if (closing) return true;
  }
  if (text.empty() || listeners_in(text)) return false;
  // "Voor mantelzorgers, 7 dia's": an answer of several parts may name them beside the count.
  if (text.typed.find_first_of(U",;，、；.。") != npos) return false;
  // "Can it be shorter?": a question asks, it names no one.
  if (said.typed.find_first_of(U"?？") != npos) return true;
  // "a couple more slides", "die Folienanzahl", "số slide": the deck's length or kind is what is asked about.
  for (const auto& word : words(text)) {
    const Text plain = trimmed(word);
    if (std::any_of(slide_words().begin(), slide_words().end(), [&](const auto& slide) {
          return plain.lower.starts_with(slide) && (slide.size() >= 4 || plain.size() == slide.size());
        })) {
      return true;
    }
  }
  // "Add a slide on X", "Make it shorter": an edit opens with its verb.
  const Text opened = without_leading(text, {&afterthought_words(), &polite_words()});
  return std::any_of(edit_verbs().begin(), edit_verbs().end(), [&](const auto& verb) { return starts_with_phrase(opened, verb); });
}

namespace {

// "낚시 동호회 회원들 보라고 만드는 거예요": a Korean purpose of watching closes the listeners, with what follows it.
Text without_purpose_of_watching(const Text& who) {
  using namespace reading;
  static const List purposes = {U" 보라고", U" 보시라고", U" 들으라고", U" 들으시라고", U" 보여 주려고", U" 보여주려고"};
  for (const auto& purpose : purposes) {
    const std::size_t at = who.lower.find(purpose);
    if (at != npos && at > 0) return trimmed(who.slice(0, at));
  }
  return who;
}

// "그리고 X", "और यह X के लिए", "and now X": a conjunction, a word of now and the deck's pronoun open no listeners.
Text without_joining_words(const Text& who) {
  using namespace reading;
  static const List deck = {U"यह", U"अब यह", U"ये भी"};
  const Text joined = without_leading(who, {&conjunctions()});
  const Text bare = without_leading(joined, {&deck});
  return word_count(bare) >= 1 && listeners_in(bare) ? bare : word_count(joined) >= 1 && joined.size() < who.size() && listeners_in(joined) ? joined : who;
}

// "คนดูเป็น X", "Смотреть будут X", "見るのは X なので": a sentence of who watches, or one that gives them as the
// reason for what is asked, said whole where listeners were expected: only them.
Text listeners_of_sentence(const Text& said) {
  using namespace reading;
  static const List reasons = {U"なので", U"ですので", U"だから", U"ですから", U"이라서", U"라서", U"이니까"};
  // "아 그리고 …", "oh and …", "à …": an interjection and a conjunction that open the sentence, not the listeners.
  // Korean ones open longer words too ("아파트"): the first word whole.
  static const List interjections = {U"아", U"어", U"음", U"참", U"oh", U"ah", U"ach", U"à", U"ờ", U"eh", U"euh"};
  Text who = said;
  Text opened = said;
  for (auto all = words(opened); all.size() > 2 && one_of(interjections, trimmed(all.front(), U" ,").lower); all = words(opened)) {
    opened = trimmed(opened.slice(all.front().size(), opened.size()), U" ,");
  }
  if (opened.size() < said.size()) {
    const Text joined = without_leading(opened, {&conjunctions()});
    who = word_count(joined) >= 1 ? joined : opened;
  }
  if (auto named = watchers_named(who); named && named->rest.empty() && !named->who.empty()) who = Text::of(named->who);
  for (const auto& reason : reasons) {
    if (who.size() > reason.size() + 1 && who.lower.ends_with(reason)) return trimmed(who.slice(0, who.size() - reason.size()));
  }
  return who;
}

}  // namespace

std::string audience_without_lead(std::string_view audience, std::string_view labelled_in) {
  using namespace reading;
  // "para pelaku UMKM": in Indonesian and Malay "para" is the plural article of people, no "for".
  const Text whole = listeners_of_sentence(trimmed(Text::of(audience)));
  const auto language = identified_language(whole.utf8());
  bool malay = false;
  if (starts_with_phrase(whole, U"para") && !(language && (*language == "es" || *language == "pt"))) {
    // Spanish and Portuguese plurals end in "s", and an article or possessive may open them ("para los", "para mis").
    const auto all = words(whole);
    const Text next = all.size() > 1 ? trimmed(all[1]) : Text();
    const bool romance = !next.empty() && (next.lower.back() == U's' || one_of(possessives(), next.lower) ||
                                           one_of(articles(), next.lower) || digit_value(next.lower.front()) >= 0);
    malay = (language && (*language == "id" || *language == "ms")) || (!next.empty() && !romance);
  }
  Text text = without_closing_particles(malay ? whole : reading::without_leading(whole, {&audience_leads()}));
  text = without_joining_words(without_purpose_of_watching(text));
  // "Zielgruppe: unsere Kunden", "是给德国客户看的", "要給客戶看" read whole elsewhere: the label, the lead and the verb of
  // watching go.
  if (auto inner = malay ? std::nullopt : audience_of(text, false, false); inner && inner->rest.empty() && !inner->who.empty() && inner->who.size() < text.utf8().size()) {
    text = Text::of(inner->who);
  }
  // "お茶好きの留学生です。作ってください": the listeners without the clause that asks and their copula.
  if (auto first = split_before_asking(text)) {
    text = first->who;
  } else {
    bool closed = false;
    text = without_closing_copula(text, &closed);
  }
  // "Son los chicos del club", "Das sind die Eltern", "They're my students": a copula before the
  // listeners, known by the article or possessive that opens them ("Son équipe" keeps its "Son").
  // A group named in the singular takes the copula of a thing ("It's the chess club", "C'est l'équipe", "È la classe").
  static const List copulas = longest_first({U"they are", U"they're", U"these are", U"those are", U"son", U"ce sont",
                                             U"ce seront", U"sind", U"das sind", U"es sind", U"são", U"serão", U"sono",
                                             U"saranno", U"zijn", U"het zijn", U"dat zijn", U"to są", U"это", U"là", U"đó là",
                                             U"it's", U"it’s", U"it is", U"it'll be", U"it will be", U"this is", U"that's",
                                             U"c'est", U"c’est", U"ce sera", U"es", U"será", U"é", U"è", U"sarà", U"das ist",
                                             U"es ist", U"het is", U"dit is", U"dat is", U"to jest", U"det är", U"det blir"});
  // "Mostly retirees", "They're mainly nurses", "大部分是退休的老人": a word of how many of them is no part of them.
  static const List how_many = longest_first({U"mostly", U"mainly", U"largely", U"primarily", U"surtout", U"principalement",
                                              U"sobre todo", U"principalmente", U"mayormente", U"hauptsächlich", U"vor allem",
                                              U"meistens", U"soprattutto", U"perlopiù", U"vooral", U"voornamelijk", U"kebanyakan",
                                              U"sebagian besar", U"terutama", U"chủ yếu là", U"chủ yếu", U"phần lớn là",
                                              U"głównie", U"в основном", U"çoğunlukla", U"mest", U"främst", U"主要是", U"大部分是",
                                              U"大多是", U"大多数是", U"주로", U"대부분", U"ほとんどが", U"主に", U"ส่วนใหญ่เป็น",
                                              U"ส่วนใหญ่", U"ज़्यादातर", U"ज्यादातर", U"मुख्य रूप से"});
  const auto without_how_many = [](Text said) {
    for (const auto& word : how_many) {
      const bool joined = spaceless(word.front()) || thai(word.front());
      if (word.size() < said.size() && (joined ? said.lower.starts_with(word) : starts_with_phrase(said, word))) {
        return trimmed(said.slice(word.size(), said.size()), U" ,");
      }
    }
    return said;
  };
  // Alone before them the word stays, as said ("mostly embedded engineers"); joined to a copula it goes with it.
  static const List how_many_copulas = {U"主要是", U"大部分是", U"大多是", U"大多数是", U"ส่วนใหญ่เป็น", U"chủ yếu là", U"phần lớn là"};
  for (const auto& word : how_many_copulas) {
    const bool joined = spaceless(word.front()) || thai(word.front());
    if (word.size() < text.size() && (joined ? text.lower.starts_with(word) : starts_with_phrase(text, word))) {
      text = trimmed(text.slice(word.size(), text.size()));
      break;
    }
  }
  // Pronouns that name the listeners with no copula ("Mereka karyawan baru", "Они студенты").
  static const List bare_pronouns = longest_first({U"mereka", U"mereka adalah", U"họ là", U"họ", U"они", U"вони", U"onlar", U"oni"});
  for (const auto& copula : copulas) {
    if (copula.size() >= text.size() || !starts_with_phrase(text, copula)) continue;
    const Text rest = without_how_many(trimmed(text.slice(copula.size(), text.size())));
    const auto next = words(rest);
    // Listeners with no article after a copula that is no possessive too ("Sind Studenten"); after a pronoun of
    // the plural whatever follows names them ("They're pensioners").
    static const List of_them = {U"they are", U"they're", U"these are", U"those are", U"ce sont", U"ce seront", U"das sind",
                                 U"es sind", U"het zijn", U"dat zijn", U"to są", U"это"};
    // French "son" is a possessive of the singular only ("son équipe"): before a plural it is the Spanish copula.
    const bool copula_of_plural = copula != U"son" || (!next.empty() && next.front().lower.ends_with(U"s"));
    if (copula_of_plural && !next.empty() && (listeners_in(rest) || one_of(of_them, copula))) {
      text = rest;
      break;
    }
    static const List definite = {U"the", U"los", U"las", U"les", U"die", U"der", U"den", U"de", U"het", U"os", U"as",
                                  U"i", U"gli", U"le", U"el", U"la", U"o", U"a", U"các", U"những", U"nos", U"nas", U"il",
                                  U"lo", U"das"};
    const bool elided = !next.empty() && (next.front().lower.starts_with(U"l'") || next.front().lower.starts_with(U"l’"));
    if (!next.empty() && (one_of(articles(), next.front().lower) || one_of(possessives(), next.front().lower) ||
                          one_of(definite, next.front().lower) || elided)) {
      text = rest;
    }
    break;
  }
  for (const auto& pronoun : bare_pronouns) {
    if (pronoun.size() >= text.size() || !starts_with_phrase(text, pronoun)) continue;
    const Text rest = without_how_many(trimmed(text.slice(pronoun.size(), text.size())));
    const auto next = words(rest);
    if (listeners_in(rest) || (!next.empty() && listener_word_in(trimmed(next.front())))) text = rest;
    break;
  }
  for (const auto& tail : audience_tails()) {
    if (tail.size() < text.size() && text.lower.compare(text.size() - tail.size(), tail.size(), tail) == 0) {
      text = trimmed(text.slice(0, text.size() - tail.size()));
      break;
    }
  }
  // "…って感じ", "…みたいな": a hedge said after them is none of them.
  for (std::u32string_view hedge : {U"って感じです", U"って感じ", U"という感じ", U"みたいな感じ", U"みたいな"}) {
    if (text.size() > hedge.size() + 1 && text.lower.ends_with(hedge)) {
      text = trimmed(text.slice(0, text.size() - hedge.size()));
      break;
    }
  }
  // "une soirée avec des bénévoles", said in answer: those it is held with.
  if (auto people = reading::attendees_of_occasion(text)) text = *people;
  // Written whole after a label and its colon in the message.
  bool labelled = false;
  if (!labelled_in.empty()) {
    const Text message = Text::of(std::string(labelled_in));
    const std::u32string value = Text::of(std::string(audience)).lower;
    for (std::size_t at = message.lower.find(value); at != npos && !labelled; at = message.lower.find(value, at + 1)) {
      std::size_t k = at;
      while (k > 0 && is_space(message.lower[k - 1])) --k;
      if (k == 0 || (message.lower[k - 1] != U':' && message.lower[k - 1] != U'：')) continue;
      --k;
      while (k > 0 && is_space(message.lower[k - 1])) --k;
      const std::u32string before = message.lower.substr(0, k);
      labelled = std::any_of(audience_labels().begin(), audience_labels().end(), [&](const auto& label) {
        return before.ends_with(label) && (before.size() == label.size() || !word_char(before[before.size() - label.size() - 1]));
      });
    }
  }
  return reading::tidied_listeners(text.utf8(), labelled);
}

}  // namespace tessaron::service::planner

namespace tessaron::service::planner::reading {

std::optional<Text> labelled_listeners(const Text& clause) {
  const Text text = trimmed(clause, U" .!?。！");
  const bool labelled = std::any_of(audience_labels().begin(), audience_labels().end(), [&](const auto& label) {
    return spaceless(label.front()) ? text.lower.starts_with(label) : starts_with_phrase(text, label);
  });
  if (!labelled) return std::nullopt;
  const auto found = audience_of(text, false, false);
  if (!found || found->who.empty() || !trimmed(found->rest).empty()) return std::nullopt;
  return trimmed(Text::of(found->who));
}

bool listeners_named_apart(const std::vector<Text>& clauses, std::size_t from) {
  for (std::size_t k = from; k < clauses.size(); ++k) {
    const Text& clause = clauses[k];
    // Leads of whom a deck is shown to join the next word in scripts without spaces ("ให้นักเรียน", "给家长").
    static const List shown_to = {U"给", U"給", U"为", U"為", U"面向", U"ให้", U"สำหรับ"};
    const bool opens_with_benefit =
        std::any_of(audience_leads().begin(), audience_leads().end(), [&](const auto& lead) { return starts_with_phrase(clause, lead); }) ||
        std::any_of(shown_to.begin(), shown_to.end(), [&](const auto& lead) { return clause.lower.starts_with(lead); });
    if (!opens_with_benefit) continue;
    const auto found = audience_of(clause, false, false);
    if (found && nothing_but(found->rest, {&filler_words(), &polite_words()})) return true;
  }
  return false;
}

bool thai_phrase_ends_at(const Text& text, std::size_t at) {
  if (at == 0 || at >= text.size() || !is_space(text.lower[at]) || !thai(text.lower[at - 1])) return false;
  std::size_t next = at;
  while (next < text.size() && is_space(text.lower[next])) ++next;
  // The next word is a figure or a code of a class ("8", "ม.ต้น", "ป.5"): it goes on with the phrase.
  for (std::size_t k = next; k < text.size() && !is_space(text.lower[k]); ++k) {
    if (digit_value(text.lower[k]) >= 0 || text.lower[k] == U'.') return false;
  }
  return true;
}

// "ให้นักเรียน ม.ต้น | ดู": the verb of watching that closes a clause of whom it is shown to, split off by a space.
bool only_watching(const Text& clause) {
  static const List watching = {U"ดู", U"ฟัง", U"ชม", U"看", U"听", U"聽", U"看的", U"听的"};
  const std::u32string said = trimmed(clause, U" .!?。").lower;
  if (one_of(watching, said)) return true;
  // "เอาไปใช้สอน": what is left of a clause of taking the deck to X once who watches was read, Thai words of intent,
  // taking and using the deck, written together.
  static const List taking = longest_first({U"จะ", U"เอา", U"ไป", U"ใช้", U"สอน", U"ไว้", U"นำ", U"ดู", U"ฟัง", U"ชม"});
  std::size_t at = 0;
  while (at < said.size()) {
    const auto word = std::find_if(taking.begin(), taking.end(), [&](const auto& w) { return said.compare(at, w.size(), w) == 0; });
    if (word == taking.end()) return false;
    at += word->size();
  }
  return at > 0 && thai(said.front());
}

}  // namespace tessaron::service::planner::reading
