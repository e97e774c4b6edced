#include "service/request_context.h"

#include <algorithm>
#include <string_view>
#include <vector>

#include "service/language_reading.h"
#include "service/planner_lexicon.h"
#include "service/request_audience.h"
#include "service/request_counts.h"
#include "service/request_deferral.h"
#include "service/request_languages.h"
#include "service/request_reading.h"
#include "service/request_subject.h"
#include "service/request_text.h"

namespace tessaron::service::planner::reading {

namespace {

// Verbs of presenting, showing, reporting and sharing, by how their forms start. Those of scripts
// without spaces (and Korean, whose endings join the stem) stand anywhere; the others open a word.
const List& telling_verbs() {
  static const List list = longest_first({
      U"present", U"pitch", U"show", U"explain", U"speak", U"talk", U"report", U"shar", U"teach", U"introduc", U"brief",
      U"présent", U"montr", U"expliqu", U"expos", U"parl",                         // fr
      U"mostr", U"explic", U"expon", U"enseñ", U"habl", U"compart",                // es
      // training, which Romance marks on people with "a" as it does telling ("formar a los monitores")
      U"formar", U"capacitar", U"entrenar", U"instruir", U"treinar", U"istruire", U"addestrar",
      U"apresent", U"ensin", U"compartilh", U"falar", U"falo", U"falarei",         // pt
      U"sprechen", U"spreche", U"reden", U"vortragen", U"bicara", U"berbicara", U"ngomong", U"nói chuyện",
      U"präsentier", U"vorstell", U"zeig", U"erklär", U"berichte", U"erzähl",      // de
      U"spieg", U"illustr",                                                        // it
      U"presentasi", U"mempresentasikan", U"menjelaskan", U"menunjukkan", U"memaparkan", U"menyampaikan",
      U"melaporkan", U"jelasin", U"nunjukin", U"presentasiin", U"ditunjukkan", U"diperlihatkan", U"dijelaskan",
      U"dipresentasikan", U"tunjukkan", U"jelaskan", U"presentasikan", U"paparkan", U"sampaikan",                                                        // id
      U"trình bày", U"thuyết trình", U"giới thiệu", U"báo cáo", U"chia sẻ", U"giải thích", U"chiếu",  // vi
      U"visa", U"vis", U"toon", U"pokaz", U"показ", U"göster",                    // sv, no, da, nl, pl, ru, tr
      U"นำเสนอ", U"อธิบาย", U"รายงาน", U"พรีเซนต์", U"แสดง",                            // th
      U"汇报", U"匯報", U"报告", U"報告", U"介绍", U"介紹", U"讲", U"講", U"展示", U"分享", U"演示", U"说明", U"說明",
      U"発表", U"説明", U"紹介", U"共有", U"見せ", U"プレゼン", U"話",                    // ja
      U"발표", U"보고", U"공유", U"설명", U"소개", U"보여", U"이야기",                        // ko
      U"पेश", U"प्रस्तुत", U"दिखा", U"समझा", U"बता", U"प्रेजेंटेशन", U"प्रेज़ेंटेशन",             // hi
      // speaking and teaching: "के सामने बोलना है", "को सिखाना है"
      U"बोलना", U"बोलूँ", U"बोलूं", U"बोलने", U"बोलेंगे", U"सिखा", U"पढ़ाना", U"पढ़ाने", U"सुनाना", U"सुनाने",
      U"พูด", U"สอน", U"บรรยาย", U"강의", U"말하", U"얘기",
      U"παρουσιάσ", U"παρουσιάζ", U"δείξ", U"δείχν", U"εξηγήσ", U"εξηγώ",                      // el
  });
  return list;
}

bool opens_freely(char32_t c) { return spaceless(c) || hangul(c); }

// Where the first verb of presenting stands from `from`, and where it ends (the whole word it opens).
struct Found {
  std::size_t at = npos, end = npos;
};
Found telling_verb(const Text& clause, std::size_t from = 0) {
  Found best;
  for (const auto& verb : telling_verbs()) {
    for (std::size_t at = clause.lower.find(verb, from); at != npos; at = clause.lower.find(verb, at + 1)) {
      if (!opens_freely(verb.front()) && at > 0 && word_char(clause.lower[at - 1])) continue;
      std::size_t end = at + verb.size();
      if (!opens_freely(verb.back())) {
        while (end < clause.size() && word_char(clause.lower[end])) ++end;
      }
      if (at < best.at) best = {at, end};
      break;
    }
  }
  return best;
}

// Words that stand before the one who asks or a time, never before listeners ("cho tôi", "ke sana").
const List& not_listeners() {
  static const List list = {U"me", U"us", U"you", U"him", U"her", U"them", U"it", U"moi", U"mí", U"mim", U"mir", U"tôi", U"mình",
                            U"khi", U"todo", U"tout", U"all", U"hết",
                            U"em", U"aku", U"saya", U"kamu", U"bạn", U"ฉัน", U"ผม", U"หนูดู", U"นะ", U"หน่อย", U"ด้วย"};
  return list;
}

// Markers of the indirect object that stand before the listeners. Strong ones name whoever follows as
// listeners ("ante", "devant", "ต่อ"); the others also lead to places, times and purposes ("to Paris",
// "a tiempo", "ke kantor"), so people must follow.
const List& strong_markers() {
  static const List list = longest_first({U"in front of", U"before the", U"ante", U"delante de", U"devant", U"perante",
                                          U"diante de", U"davanti a", U"davanti ai", U"kepada", U"di depan", U"di hadapan",
                                          U"trước", U"ต่อหน้า", U"ต่อ", U"แก่",
                                          // "auprès de": toward people one works with or speaks to
                                          U"auprès des", U"auprès du", U"auprès de la", U"auprès de l'", U"auprès de",
                                          // "to the" of the plural, in front of people more than anything
                                          U"aux", U"aos", U"às"});
  return list;
}
const List& weak_markers() {
  static const List list = longest_first({U"to", U"à", U"au", U"a", U"al", U"ai", U"agli", U"alle", U"para", U"pra", U"pras", U"pros", U"ao", U"ke",
                                          U"cho", U"với", U"ให้", U"กับ", U"vor", U"voor", U"przed", U"перед", U"före", U"inför",
                                          U"σε", U"στους", U"στις", U"στα", U"στον", U"στην", U"aan", U"til"});
  return list;
}

// Determiners that open the object when the listeners come before it ("a mi equipo | las nuevas normas",
// "para minha família | uma apresentação"), and the words after which a determiner is part of the
// listeners' own phrase ("la junta | de la empresa").
const List& object_openers() {
  static const List list = {U"a", U"an", U"the", U"un", U"une", U"le", U"la", U"les", U"el", U"los", U"las", U"una",
                            U"uno", U"unos", U"unas", U"o", U"os", U"as", U"um", U"uma", U"uns", U"umas", U"il", U"lo",
                            U"gli", U"des", U"die", U"das", U"den", U"einen", U"eine", U"sebuah", U"một", U"những", U"các"};
  return list;
}
const List& phrase_joiners() {
  static const List list = {U"of", U"de", U"del", U"des", U"du", U"do", U"da", U"dos", U"das", U"di", U"dei", U"della",
                            U"from", U"von", U"der", U"at", U"in", U"en", U"em", U"no", U"na", U"à", U"au", U"of the",
                            U"và", U"and", U"y", U"et", U"e", U"und", U"dan", U"của", U"ở", U"tại"};
  return list;
}

// Where the listeners after a marker end: at a marker of the subject, a relative, a time, a stop, or an
// article that opens the object after them.
// A marker of the subject that is also a word of place, before a possessive, with the subject's own marker
// after it: the listeners' place ("the new hires | on our ward | about hand hygiene").
bool opens_listeners_place(const Text& clause, std::size_t at, std::size_t size) {
  const auto after = words(clause.slice(at + size, clause.size()));
  if (after.empty() || !one_of(possessives(), trimmed(after.front()).lower)) return false;
  return std::any_of(subject_markers().begin(), subject_markers().end(), [&](const auto& marker) {
    const std::size_t later = find_phrase(clause, marker, at + size);
    return marker.size() > 2 && later != npos && later > at + size;
  });
}

std::size_t listeners_end(const Text& clause, std::size_t from) {
  std::size_t end = clause.size();
  for (const auto& marker : subject_markers()) {
    if (marker.size() < 2) continue;
    std::size_t at = find_phrase(clause, marker, from);
    while (at != npos && opens_listeners_place(clause, at, marker.size())) at = find_phrase(clause, marker, at + 1);
    if (at != npos && at > from) end = std::min(end, at);
  }
  for (const auto& word : time_words()) {
    const std::size_t at = find_phrase(clause, word, from);
    if (at != npos && at > from) end = std::min(end, at);
  }
  // Relatives and the words that open a question of how or what ("to my team | how the CRM works").
  for (std::u32string_view relative : {U"that", U"who", U"which", U"qui", U"que", U"yang", U"mà", U"จะ", U"ขอ", U"how", U"what",
                                       U"why", U"comment", U"pourquoi", U"cómo", U"como", U"qué", U"por qué", U"wie", U"was",
                                       U"warum", U"come", U"perché", U"bagaimana", U"cara", U"kenapa", U"cách", U"tại sao"}) {
    const std::size_t at = find_phrase(clause, relative, from);
    if (at != npos && at > from) end = std::min(end, at);
  }
  for (std::size_t i = from; i < end; ++i) {
    // A stop inside a class's code ("ป.4", "ม.ต้น") ends nothing.
    const bool coded = clause.typed[i] == U'.' && i > from && i + 1 < clause.size() && word_char(clause.lower[i - 1]) &&
                       word_char(clause.lower[i + 1]);
    if (!coded && std::u32string_view(U",;:.!?，。：；！？").find(clause.typed[i]) != std::u32string_view::npos) end = i;
    // Thai writes no spaces inside a phrase: a space ends it.
    if (i > from && thai_phrase_ends_at(clause, i)) end = i;
  }
  // The object's own article after at least one word of the listeners.
  const auto all = words(clause.slice(from, end));
  std::size_t at = from;
  for (std::size_t w = 0; w < all.size(); ++w) {
    at = clause.lower.find(all[w].lower, at);
    // "show my cousins | some recipes": a quantifier opens the second object as an article does.
    static const List quantifiers = {U"some", U"several", U"these", U"those", U"a few", U"few", U"unos", U"unas", U"algunos",
                                     U"algunas", U"quelques", U"alcuni", U"alcune", U"alguns", U"algumas", U"einige", U"ein paar"};
    // "un gruppo di pensionati | a Torino": "a" before a name closing the phrase is a place of theirs, no article.
    const bool place_of_theirs = (all[w].lower == U"a" || all[w].lower == U"à") && w + 2 == all.size() &&
                                 all[w + 1].typed.front() != all[w + 1].lower.front();
    // "montrer aux parents | notre nouvelle cantine": a possessive opens the object after them as an article does.
    const bool owned_object = w > 0 && one_of(possessives(), all[w].lower) && w + 1 < all.size() && names_listeners(all[w - 1].utf8());
    if (w > 0 && !place_of_theirs && (one_of(object_openers(), all[w].lower) || one_of(quantifiers, all[w].lower) || owned_object) &&
        !one_of(phrase_joiners(), all[w - 1].lower)) {
      return at;
    }
    // "pitching to the trustees | for money", "aux élus | pour une subvention": what it is pitched for is none of them.
    static const List purposes = {U"for", U"pour", U"para", U"per", U"für", U"voor", U"för", U"untuk"};
    if (w > 0 && w + 1 < all.size() && one_of(purposes, all[w].lower) && !names_listeners(clause.slice(at, end).utf8())) return at;
    at += all[w].size();
  }
  return end;
}

// Households are told things as people are ("a talk to the residents' relatives"); after "for" they are often what a
// subject is about ("budget planning for families"), so only a marker of whom reads them.
bool households_in(const Text& who) {
  static const List households = {U"families", U"familles", U"familias", U"famílias", U"famiglie", U"familien", U"gezinnen"};
  const auto all = words(who);
  return std::any_of(all.begin(), all.end(), [](const Text& w) { return one_of(households, trimmed(w, U" ,.!?").lower); });
}

// "new hospital volunteers", "incoming students", "nuevos voluntarios": people a qualifier opens, unlike a verb
// ("to convince investors"); English qualifiers by their endings, and the few short ones of age and standing.
bool qualifies_people(const Text& who) {
  const auto all = words(who);
  if (all.size() < 2 || all.size() > 4 || !(names_listeners(who.utf8()) || households_in(who))) return false;
  const std::u32string& first = trimmed(all.front()).lower;
  static const List plain = {U"new", U"young", U"old", U"older", U"local", U"future", U"fellow", U"senior", U"junior", U"foreign",
                             U"fresh", U"current", U"former", U"potential", U"prospective", U"elderly", U"adult", U"first-time",
                             U"small", U"big", U"large", U"busy", U"single", U"other", U"fellow", U"many", U"pequeños",
                             U"pequeñas", U"pequenos", U"pequenas", U"petits", U"petites", U"kleine", U"kleinen", U"piccoli",
                             U"piccole",
                             U"nuevos", U"nuevas", U"nouveaux", U"nouvelles", U"nuovi", U"nuove", U"novos", U"novas", U"neuen",
                             U"neue", U"nieuwe", U"futuros", U"futuras", U"futurs", U"futuri", U"jeunes", U"giovani"};
  static const List endings = {U"ed", U"ing", U"al", U"ive", U"ous", U"ic", U"ary", U"ful", U"ern", U"ior", U"ese", U"ish", U"ian"};
  if (one_of(plain, first) || first.find(U'-') != npos) return true;
  return first.size() > 4 && std::any_of(endings.begin(), endings.end(), [&](const auto& end) { return first.ends_with(end); });
}

bool people_follow(const Text& who) {
  if (names_listeners(who.utf8()) || names_people(who)) return true;
  const auto all = words(who);
  if (households_in(who)) return true;
  for (std::size_t w = 0; w < all.size() && w < 2; ++w) {
    if (one_of(possessives(), all[w].lower) && all.size() > w + 1) return true;
    if (names_people(trimmed(all[w]))) return true;
  }
  return false;
}

Text without_particles_at_end(Text who) {
  static const List particles = {U"nhé", U"nha", U"ạ", U"ya", U"dong", U"deh", U"ครับ", U"ค่ะ", U"คะ", U"นะ", U"อ่ะ", U"อะ", U"จ้า", U"please",
                                 U"pls", U"lol", U"por favor", U"s'il te plaît", U"bitte"};
  return without_trailing(who, {&particles});
}

// "presentar X ante la junta", "trình bày X cho ban giám đốc", "a talk to retirees at the community center
// about X", "presentasi ke bos soal X": listeners after a marker that follows the verb or the kind.
std::optional<AudienceFound> after_marker(const Text& clause) {
  Found verb = telling_verb(clause);
  const VehicleAt kind = vehicle_in(clause);
  if (kind.from != npos && kind.from < verb.at) verb = {kind.from, kind.to};
  if (verb.at == npos) return std::nullopt;
  for (const List* markers : {&strong_markers(), &weak_markers()}) {
    const bool strong = markers == &strong_markers();
    for (const auto& marker : *markers) {
      for (std::size_t at = find_phrase(clause, marker, verb.end); at != npos; at = find_phrase(clause, marker, at + 1)) {
        std::size_t from = at + marker.size();
        // "AI", "TO": a word written in capitals is a name, no marker of whom.
        if (marker.size() >= 2 && std::all_of(clause.typed.begin() + static_cast<std::ptrdiff_t>(at),
                                              clause.typed.begin() + static_cast<std::ptrdiff_t>(from),
                                              [](char32_t c) { return c >= U'A' && c <= U'Z'; })) {
          continue;
        }
        // Thai "ต่อไป" ("next"), "ให้หน่อย" ("please") are no markers.
        if (thai(marker.front())) {
          const std::u32string_view after = std::u32string_view(clause.lower).substr(from);
          if (after.starts_with(U"ไป") || after.starts_with(U"เนื่อง") || after.starts_with(U"มา") || after.starts_with(U"หน่อย")) continue;
        }
        while (from < clause.size() && is_space(clause.lower[from])) ++from;
        if (from >= clause.size()) continue;
        // "on founding a hiking club": English "a" is an article, never "to".
        if (marker == U"a" && identified_language(clause.utf8()) == std::optional<std::string>("en")) continue;
        // "a talk about how to talk to your kids": a question of how inside the subject has its own "to".
        static const List how = {U"how", U"cómo", U"como", U"comment", U"wie", U"come", U"cách", U"bagaimana", U"cara",
                                 U"làm sao", U"วิธี", U"如何", U"怎么"};
        // The question may stand just before the verb too ("comment parler aux enfants").
        const std::size_t before_verb = verb.at > 16 ? verb.at - 16 : 0;
        const Text between = clause.slice(before_verb, at);
        if (std::any_of(how.begin(), how.end(), [&](const auto& h) { return find_phrase(between, h) != npos; })) continue;
        const std::size_t end = listeners_end(clause, from);
        const Text who = without_particles_at_end(trimmed(clause.slice(from, end), U" ,.!?。"));
        if (who.empty() || word_count(who) > 6 || digit_value(who.lower.front()) >= 0) continue;
        const auto first = words(who);
        if (one_of(not_listeners(), first.front().lower) || nothing_but(who, {&asking_pronouns(), &not_listeners()})) continue;
        if (std::any_of(time_words().begin(), time_words().end(), [&](const auto& t) { return starts_with_phrase(who, t); })) continue;
        // "ในโรงพยาบาล", "in the clinic": a phrase of place is where, never who.
        static const List places = {U"ใน", U"ที่", U"ตาม", U"in", U"at", U"en", U"em", U"dans", U"im", U"di", U"nel", U"nella",
                                    U"ở", U"tại"};
        if (std::any_of(places.begin(), places.end(), [&](const auto& p) {
              return thai(p.front()) ? who.lower.starts_with(p) : starts_with_phrase(who, p);
            })) {
          continue;
        }
        // "to a class", never "to the parents in my class": a kind of presentation heads no listeners.
        const Text head = without_leading(who, {&object_openers(), &possessives()});
        const auto head_words = words(head);
        const Text head_noun = head_words.size() > 2 ? trimmed(head.slice(0, head.lower.find(head_words[2].lower, head_words[0].size())))
                                                     : head;
        if (vehicle_in(head_noun).from != npos || names_purpose(who)) continue;
        // After a verb of telling, a determined plural names people too ("falar para os voluntários novos").
        // A complement may follow the plural ("a los monitores nuevos | del campamento").
        const bool complemented = first.size() > 4 && first.size() <= 8 && std::any_of(first.begin() + 2, first.begin() + 4,
                                                                    [](const Text& w) { return one_of(phrase_joiners(), w.lower); });
        const bool told_to_plural = verb.at != kind.from && first.size() >= 2 && (first.size() <= 4 || complemented) &&
                                    (one_of(object_openers(), first.front().lower) || one_of(possessives(), first.front().lower)) &&
                                    first[1].lower.back() == U's';
        if (!strong && !people_follow(who) && !told_to_plural) continue;
        // "vor meinem Team", never "vor meinem Urlaub": before a time it is no marker of whom.
        static const List before_whom = {U"vor", U"przed", U"перед", U"före", U"inför"};
        if (one_of(before_whom, marker) && !names_listeners(who.utf8())) continue;
        // "to convince investors", "à faire": a verb after the marker, not listeners. Listeners open with a
        // determiner, a possessive or a noun of people; in languages without articles the phrase names them.
        const bool opens_phrase = one_of(object_openers(), first.front().lower) || one_of(possessives(), first.front().lower) ||
                                  names_people(trimmed(first.front())) || (first.size() > 1 && qualifies_people(who));
        static const List bare_nouns = {U"ke", U"kepada", U"cho", U"với", U"trước", U"ให้", U"กับ", U"ต่อ", U"แก่", U"ต่อหน้า", U"σε"};
        if (!strong && !opens_phrase && !one_of(bare_nouns, marker) && !thai(marker.front())) continue;
        return AudienceFound{with_held_article(who, marker, clause).utf8(), cut_out(clause, at, end)};
      }
    }
  }
  return std::nullopt;
}

// "明天要向董事会汇报X", "给新员工做一次培训": Chinese puts whom before the verb, after "向", "对", "给".
std::optional<AudienceFound> before_chinese_verb(const Text& clause) {
  static const List markers = {U"向", U"对", U"對", U"跟", U"给", U"給"};
  // Japanese holds these inside words of its own ("向け", "給水").
  if (std::any_of(clause.lower.begin(), clause.lower.end(), [](char32_t c) { return c >= 0x3040 && c <= 0x30FF; })) return std::nullopt;
  for (const auto& marker : markers) {
    for (std::size_t at = clause.lower.find(marker); at != npos; at = clause.lower.find(marker, at + 1)) {
      const std::size_t from = at + marker.size();
      std::size_t verb_at = telling_verb(clause, from + 1).at;
      // "给" also leads to whom a thing is made ("给新员工做一次培训").
      bool made = false;
      if (marker == U"给" || marker == U"給") {
        for (const auto& verb : making_verbs()) {
          if (!spaceless(verb.front())) continue;
          const std::size_t v = clause.lower.find(verb, from + 1);
          if (v != npos && v < verb_at) verb_at = v, made = true;
        }
      }
      if (verb_at == npos || verb_at - from > 12) continue;
      const Text who = trimmed(clause.slice(from, verb_at));
      if (who.empty() || who.lower.find(U'我') != npos || who.lower.find(U'你') != npos || nothing_but(who, {&asking_pronouns()})) continue;
      // Things are made for groups and occasions as well ("给读书会做分享"): for whom only when people.
      // "全部门", "全公司", "全體同仁", "大家": a word of all opens everyone in the group, people too.
      const bool everyone = who.lower.starts_with(U"全") || who.lower.starts_with(U"大家") || who.lower.starts_with(U"所有");
      if (made && !everyone && !names_people(who) && std::u32string_view(U"生员們们人者工师師").find(who.lower.back()) == std::u32string_view::npos) continue;
      return AudienceFound{who.utf8(), cut_out(clause, at, verb_at)};
    }
  }
  return std::nullopt;
}

// Pronouns of the one who speaks that open a Hindi, Korean or Japanese sentence ("मुझे", "저는").
const List& speaker_words() {
  static const List list = {U"मुझे", U"मैं", U"हमें", U"हम", U"मैंने", U"저는", U"제가", U"나는", U"내가", U"우리는", U"私は",
                            U"僕は", U"私たちは"};
  return list;
}

// "प्रबंधन टीम के सामने", "임원들 앞에서", "役員の前で": listeners before a postposition, with a verb of
// presenting after it.
std::optional<AudienceFound> before_postposition(const Text& clause) {
  struct Post {
    std::u32string_view word;
    bool strong;
  };
  static const Post posts[] = {{U"के सामने", true}, {U"के आगे", true}, {U"को", false}, {U"앞에서", true}, {U"께", false},
                               {U"の前で", true}, {U"に", false}};
  for (const auto& post : posts) {
    const std::size_t at = opens_freely(post.word.front()) ? clause.lower.find(post.word) : find_phrase(clause, post.word);
    if (at == npos || at == 0) continue;
    const std::size_t after = at + post.word.size();
    if (telling_verb(clause, after).at == npos) continue;
    // "について", "に関する", "に対して": a marker of the subject, not of whom.
    if (post.word == U"に" && after < clause.size() && std::u32string_view(U"つ関対よとはも").find(clause.lower[after]) != std::u32string_view::npos) continue;
    // Korean "께" joins its noun ("부장님께"); "앞에서" stands apart.
    if (post.word == U"께" && (after < clause.size() && !is_space(clause.lower[after]))) continue;
    std::size_t from = 0;
    if (spaceless(post.word.front())) {
      from = at;
      while (from > 0 && std::u32string_view(U"をはがにでと、。，").find(clause.lower[from - 1]) == std::u32string_view::npos &&
             !is_space(clause.lower[from - 1])) {
        --from;
      }
    } else {
      // Back over the listeners' words, never past a time, the one who speaks or a word closed by a particle.
      Text before = trimmed(clause.slice(0, at));
      for (bool more = true; more;) {
        const Text shorter = without_leading(before, {&speaker_words(), &time_words()});
        more = shorter.size() < before.size();
        before = shorter;
      }
      const auto all = words(before);
      std::size_t keep = 0;
      while (keep < all.size() && keep < 5) {
        const Text& word = all[all.size() - 1 - keep];
        static const List particle_ends = {U"에서", U"에", U"은", U"는", U"을", U"를", U"में", U"पर", U"से", U"ने"};
        if (keep > 0 && says_where_listeners_come_from(word.lower, all[all.size() - keep].lower)) {
          ++keep;
          continue;
        }
        // "… हफ्ते मुझे मरीज़ों के …": the one who speaks closes the words before them.
        if (one_of(speaker_words(), trimmed(word).lower)) break;
        if (keep > 0 && std::any_of(particle_ends.begin(), particle_ends.end(), [&](const auto& p) {
              return word.lower.ends_with(p) && (hangul(p.front()) || word.lower == p);
            })) {
          break;
        }
        ++keep;
      }
      if (keep == 0) continue;
      from = clause.lower.find(all[all.size() - keep].lower, at > before.size() + 8 ? at - before.size() - 8 : 0);
      if (from == npos || from >= at) continue;
    }
    const Text who = trimmed(clause.slice(from, at));
    if (who.empty() || (!post.strong && !people_follow(who))) continue;
    // "部長たちに見せます": nothing but the verb is left.
    const Text rest = cut_out(clause, from, after);
    // "부장님께 보여드릴 | 사업 계획 …": the verb in its form before a noun qualifies what follows, which stays.
    // "발표하는 거예요": a bound noun after it closes the sentence; nothing is qualified.
    static const List bound_nouns = {U"거", U"것", U"거예요", U"거에요", U"거야", U"겁니다", U"것입니다", U"거라서", U"거라", U"수"};
    if (const auto all = words(rest); telling_verb(rest).at == 0 && all.size() >= 2 && hangul(all.front().lower.back()) &&
                                      !std::any_of(bound_nouns.begin(), bound_nouns.end(), [&](const auto& b) { return all[1].lower.starts_with(b); }) &&
                                      ((all.front().lower.back() - 0xAC00) % 28 == 4 || (all.front().lower.back() - 0xAC00) % 28 == 8)) {
      return AudienceFound{who.utf8(), trimmed(rest.slice(rest.lower.find(all.front().lower) + all.front().size(), rest.size()))};
    }
    if (telling_verb(rest).at == 0) return AudienceFound{who.utf8(), Text()};
    return AudienceFound{who.utf8(), rest};
  }
  return std::nullopt;
}

// "dem Vorstand die Zahlen präsentieren", "meinen Kollegen das Tool zeigen": German names whom in the dative
// before what, with the verb last.
std::optional<AudienceFound> german_dative(const Text& clause) {
  static const List datives = {U"dem", U"meinem", U"unserem", U"deinem", U"meinen", U"unseren", U"deinen", U"ihrem",
                               U"ihren", U"allen", U"den"};
  const Found verb = telling_verb(clause);
  if (verb.at == npos || trimmed(clause.slice(verb.end, clause.size()), U" .!?").size() > 0) return std::nullopt;
  const auto all = words(clause.slice(0, verb.at));
  std::size_t at = 0;
  for (std::size_t w = 0; w + 2 < all.size(); ++w) {
    at = clause.lower.find(all[w].lower, at);
    if (!one_of(datives, all[w].lower)) {
      at += all[w].size();
      continue;
    }
    // The noun and its modifiers, up to the next article that opens the object.
    // A preposition ends them too: "meinen Patienten | in einer Präsentation Rückenschmerzen erklären".
    static const List prepositions = {U"in", U"im", U"mit", U"auf", U"anhand", U"per", U"als", U"über", U"zum", U"zur"};
    // "etwas", "ein paar Folien", "was": what is shown opens after them.
    static const List shown = {U"etwas", U"was", U"ein", U"eine", U"einen", U"einige", U"alles", U"das", U"mehr", U"kurz"};
    // "den Schülern" is dative only as a plural of people; "den" opens an accusative too.
    const Text noun = trimmed(all[w + 1], U" ,");
    // A plural in "-n" with a second object after it ("den Spielern | etwas", "den Lehrern | die neue Software") is whom.
    // A genitive after them ("des Jahrgangs", "meiner Klasse") is theirs, no second object.
    static const List genitives = {U"des", U"der", U"meiner", U"unserer", U"deiner", U"ihrer", U"meines", U"unseres"};
    const auto object_at = [&](std::size_t o) {
      return o < all.size() && !one_of(genitives, all[o].lower) &&
             (one_of(object_openers(), all[o].lower) || one_of(possessives(), all[o].lower) || one_of(shown, all[o].lower));
    };
    // "zu den Folgen", "mit den Kindern": after a preposition "den" is its object.
    static const List governing = {U"zu", U"mit", U"von", U"über", U"in", U"an", U"auf", U"bei", U"nach", U"aus", U"für", U"unter",
                                   U"vor", U"zwischen", U"gegenüber"};
    if (all[w].lower == U"den" && w > 0 && one_of(governing, all[w - 1].lower)) {
      at += all[w].size();
      continue;
    }
    // Over a place of theirs ("den Spielern | in meiner Mannschaft | etwas").
    static const List own_places = {U"meiner", U"unserer", U"deiner", U"ihrer"};
    const bool second_object = object_at(w + 2) ||
                               (w + 5 < all.size() && (all[w + 2].lower == U"in" || all[w + 2].lower == U"aus") &&
                                one_of(own_places, all[w + 3].lower) && object_at(w + 5));
    const bool dative_plural = noun.size() > 3 && noun.typed.front() != noun.lower.front() &&
                               ((noun.lower.back() == U'n' && (names_people(noun) || names_people(noun.slice(0, noun.size() - 1)))) ||
                                second_object);
    if (all[w].lower == U"den" && !dative_plural) {
      at += all[w].size();
      continue;
    }
    std::size_t n = w + 1;
    while (n < all.size() && !one_of(object_openers(), all[n].lower) && !one_of(possessives(), all[n].lower) &&
           !one_of(prepositions, all[n].lower) && !one_of(shown, all[n].lower)) {
      ++n;
    }
    // "den Eltern | meiner Klasse", "den Eltern | des Jahrgangs": a genitive and its noun go with them.
    while (n + 2 < all.size() && n > w + 1 && one_of(genitives, all[n].lower) && all[n + 1].typed.front() != all[n + 1].lower.front()) {
      n += 2;
    }
    // "den Schülern | in unserer Klasse": a place of theirs, owned or definite, is theirs; "in einer Präsentation" is not.
    static const List belonging = {U"in", U"im", U"aus", U"bei", U"beim", U"von", U"vom"};
    static const List owners = {U"meiner", U"meinem", U"unserer", U"unserem", U"der", U"dem", U"deiner", U"deinem", U"ihrer",
                                U"ihrem", U"unseres", U"meines"};
    while (n + 2 < all.size() && one_of(belonging, all[n].lower) &&
           (all[n].lower != U"in" || one_of(owners, all[n + 1].lower)) &&
           (one_of(owners, all[n + 1].lower) || all[n].lower == U"im" || all[n].lower == U"beim" || all[n].lower == U"vom")) {
      const std::size_t noun = one_of(owners, all[n + 1].lower) ? n + 2 : n + 1;
      if (noun + 1 >= all.size() || all[noun].typed.front() == all[noun].lower.front()) break;
      n = noun + 1;
    }
    if (n == w + 1 || n + 1 >= all.size() || all[n - 1].typed.front() == all[n - 1].lower.front()) return std::nullopt;
    const std::size_t end = clause.lower.find(all[n].lower, at + all[w].size());
    const Text who = trimmed(clause.slice(at, end));
    // "in einer Präsentation": the kind it is told in goes with them, leaving what is told before the verb.
    std::size_t cut_to = end;
    if (one_of(prepositions, all[n].lower)) {
      const VehicleAt kind = vehicle_in(clause.slice(end, verb.at));
      static const List kind_articles = {U"ein", U"eine", U"einer", U"einem", U"einen", U"der", U"die", U"dem", U"den",
                                         U"kurzen", U"kleinen", U"paar", U"ein paar"};
      if (kind.from != npos && nothing_but(clause.slice(end, end + kind.from), {&prepositions, &kind_articles})) {
        cut_to = end + kind.to;
      }
    }
    return AudienceFound{who.utf8(), cut_out(clause, at, cut_to)};
  }
  return std::nullopt;
}

// The deck as the subject before a verb of its own ("elle", "sie", "it", "die Präsentation", "diese").
const List& deck_as_subject() {
  static const List list = {U"elle", U"il", U"sie", U"es", U"er", U"it", U"this", U"ella", U"ela", U"essa", U"esta", U"este",
                            U"die", U"der", U"das", U"diese", U"dieser", U"la", U"le", U"the", U"cette", U"ce", U"ze", U"hij",
                            U"deze", U"den", U"det", U"ona", U"ta", U"mostly", U"mainly", U"surtout", U"vor allem"};
  return list;
}

// Nouns of the watchers' role that open a sentence naming them ("Penontonnya X", "izleyiciler X",
// "देखने वाले X हैं", "生徒は X です", "Người xem là X").
const List& watcher_roles() {
  static const List list = longest_first({
      U"the viewers", U"viewers", U"the listeners", U"listeners", U"audience", U"the attendees", U"attendees", U"the participants",
      U"les spectateurs", U"les auditeurs", U"les participants", U"los asistentes", U"los espectadores", U"los oyentes",
      U"os espectadores", U"os participantes", U"die zuschauer", U"die zuhörer", U"die teilnehmer", U"zuschauer", U"zuhörer",
      U"penontonnya", U"pendengarnya", U"pesertanya", U"audiensnya", U"yang nonton", U"yang menonton", U"yang lihat",
      U"yang melihat", U"yang dengar", U"yang mendengar", U"yang hadir",
      U"người xem", U"người nghe", U"người tham dự", U"ผู้ชม", U"ผู้ฟัง", U"ผู้เข้าร่วม", U"คนดู", U"คนฟัง", U"กลุ่มเป้าหมาย",
      U"听众", U"聽眾", U"观众", U"觀眾", U"看的人", U"听的人", U"聞き手", U"参加者", U"視聴者", U"観客", U"聴衆", U"生徒",
      U"受講者", U"見る人", U"청중", U"참석자", U"시청자", U"관객", U"보는 사람", U"듣는 사람",
      U"देखने वाले", U"सुनने वाले", U"श्रोता", U"प्रतिभागी", U"izleyiciler", U"dinleyiciler", U"katılımcılar", U"izleyici",
      U"dinleyici",
      // The word for an audience itself, with its article ("O público será …", "A nézők …", "הקהל הוא …").
      U"o público", U"o público-alvo", U"el público", U"le public", U"il pubblico", U"das publikum", U"a közönség", U"a nézők",
      U"הקהל", U"the audience", U"la audiencia", U"l'auditoire", U"l’auditoire", U"a plateia", U"het publiek", U"publikum",
      U"publikummet", U"publiken", U"publiczność", U"widownia", U"posluchači", U"diváci", U"publikum", U"το κοινό",
      // those who come, named by their coming ("the people attending are …", "les gens qui viennent sont …")
      U"the people coming", U"the people attending", U"people coming", U"people attending", U"those attending",
      U"those coming", U"the ones coming", U"the guests", U"the crowd", U"the people watching", U"people watching",
      U"the people listening", U"those watching", U"those listening", U"les gens qui viennent", U"la gente que viene",
      U"as pessoas que vêm", U"die leute, die kommen", U"die gäste", U"gli spettatori", U"gli ascoltatori", U"i partecipanti",
      U"los participantes", U"de luisteraars", U"de toehoorders", U"de deelnemers", U"tilhørerne", U"tilskuerne", U"åhörarna",
      U"słuchacze", U"widzowie", U"uczestnicy", U"účastníci", U"οι ακροατές",
      // Finnish names the role in the essive before "on" ("Yleisönä on …", "Kuulijoina ovat …")
      U"yleisönä", U"kuulijoina", U"katsojina", U"osallistujina", U"yleisö", U"kuulijat", U"katsojat",
  });
  return list;
}

// What joins the role to the listeners ("are", "là", "คือ", "は", "은") and closes them ("हैं", "です").
const List& role_copulas() {
  static const List list = longest_first({U"are", U"will be", U"is", U"sont", U"seront", U"est", U"son", U"serán",
                                          U"es", U"será", U"são", U"serão", U"é", U"sind", U"ist", U"werden", U"adalah",
                                          U"ialah", U"yaitu", U"sẽ là", U"là", U"vai ser", U"vão ser", U"va a ser", U"van a ser",
                                          U"sarà", U"saranno", U"va être", U"vont être", U"הוא", U"היא", U"הם",
                                          U"zijn", U"wordt", U"worden", U"bestaat uit", U"bestaan uit", U"consists of", U"er",
                                          U"bliver", U"blir", U"vil være", U"är", U"kommer att vara", U"jsou", U"budou", U"są",
                                          U"będą", U"to", U"θα είναι", U"είναι", U"on", U"ovat", U"tulee olemaan", U"คือ", U"เป็น", U"是", U"为", U"為", U"は",
                                          U"が", U"은", U"는", U"이", U"가", U"mostly", U"mainly", U"nanti", U"nantinya"});
  return list;
}
const List& closing_words() {
  static const List list = longest_first({U"です", U"でした", U"だ", U"でございます", U"입니다", U"이에요", U"예요", U"이고요",
                                          U"이야", U"야", U"हैं", U"है", U"होंगे", U"होंगी", U"olacak", U"olacaklar", U"ครับ",
                                          U"ค่ะ", U"นะ", U"nhé", U"ạ", U"ya", U"kok", U"sih",
                                          // "…なので", "…이라서": a reason that goes on to what is asked.
                                          U"なので", U"ですので", U"だから", U"ですから", U"이라서", U"라서", U"이니까", U"니까",
                                          // "…って感じ", "…みたいな", "…같아요": a hedge said after them.
                                          U"って感じ", U"って感じです", U"という感じ", U"みたいな", U"みたいな感じ", U"같은 느낌",
                                          U"정도"});
  return list;
}

Text without_copula_before(const Text& text) {
  for (const auto& copula : role_copulas()) {
    const bool joined = opens_freely(copula.front());
    if (copula.size() < text.size() && (joined ? text.lower.compare(0, copula.size(), copula) == 0 : starts_with_phrase(text, copula))) {
      return trimmed(text.slice(copula.size(), text.size()));
    }
  }
  return text;
}

Text without_closing(Text who) {
  for (bool more = true; more;) {
    more = false;
    for (const auto& word : closing_words()) {
      const bool joined = opens_freely(word.front());
      if (word.size() < who.size() && (joined ? who.lower.ends_with(word) : ends_with_phrase(who, word))) {
        who = trimmed(who.slice(0, who.size() - word.size()), U" 。.!?");
        more = true;
        break;
      }
    }
  }
  return who;
}

std::optional<AudienceFound> by_role(const Text& said) {
  // "Our viewers are …", "Nos spectateurs seront …": the role may take a possessive of those who ask.
  static const List owners = {U"our", U"my", U"nos", U"mes", U"nuestros", U"mis", U"nossos", U"meus", U"unsere", U"meine", U"onze",
                              U"mijn", U"i nostri", U"i miei"};
  const Text clause = without_leading(said, {&owners});
  for (const auto& role : watcher_roles()) {
    if (role.size() >= clause.size() || !starts_with_phrase(clause, role)) continue;
    // "Listeners' attention spans …": the role's own possessive opens a sentence about something else.
    if (std::u32string_view(U"'’").find(clause.lower[role.size()]) != std::u32string_view::npos) continue;
    const Text after = trimmed(clause.slice(role.size(), clause.size()), U" :：,");
    // "are | mostly | tourists": a copula and a word of how many.
    const Text joined = without_copula_before(without_copula_before(after));
    const Text who = without_closing(without_closing_thanks(trimmed(joined, U" .!?。")));
    // "the volunteers on the weekend rota": a place of theirs after people is no marker of a subject.
    // "students who will finish in June": a marker inside a relative that says who they are is theirs.
    static const List people_relatives = {U"who", U"whom", U"whose", U"die", U"qui", U"que", U"quienes", U"che", U"welche"};
    Text head = who;
    for (const auto& relative : people_relatives) {
      if (const std::size_t at = find_phrase(who, relative); at != npos && at > 0 && at < head.size()) head = trimmed(who.slice(0, at), U" ,");
    }
    if (who.empty() || word_count(who) > 8 || (holds_subject_marker(head) && !names_listeners(who.utf8())) || vehicle_in(who).from != npos) continue;
    // Indonesian, Turkish and Hindi name the role and the listeners side by side ("Penontonnya X"); elsewhere a
    // copula joins them ("attendees will learn X" is no sentence of who watches).
    static const List side_by_side = {U"penontonnya", U"pendengarnya", U"pesertanya", U"audiensnya", U"yang nonton",
                                      U"yang menonton", U"yang lihat", U"yang melihat", U"yang dengar", U"yang mendengar",
                                      U"yang hadir", U"izleyiciler", U"dinleyiciler", U"katılımcılar", U"izleyici",
                                      U"dinleyici", U"देखने वाले", U"सुनने वाले", U"श्रोता", U"प्रतिभागी",
                                      // Hungarian says "are" with no word.
                                      U"a nézők", U"a közönség"};
    const bool copula = joined.size() < after.size();
    if (!copula && !one_of(side_by_side, role)) continue;
    // Finnish "on" and Slavic "to" are words of other languages too: copulas only after a role of theirs.
    static const List finnish_roles = {U"yleisönä", U"kuulijoina", U"katsojina", U"osallistujina", U"yleisö", U"kuulijat", U"katsojat"};
    static const List slavic_roles = {U"publiczność", U"widownia", U"słuchacze", U"widzowie", U"uczestnicy"};
    const bool finnish_copula = starts_with_phrase(after, U"on") || starts_with_phrase(after, U"ovat");
    if (finnish_copula != one_of(finnish_roles, role) && (finnish_copula || !copula)) continue;
    if (starts_with_phrase(after, U"to") && !one_of(slavic_roles, role)) continue;
    if (!copula && ((word_count(who) < 2 && !people_follow(who) && !spaceless(who.lower.front())) || word_count(who) > 6)) continue;
    // "生徒は…です", "청중은 …입니다": Japanese and Korean close the sentence with its copula; "听众是…".
    // A sentence may also close on its noun, with no copula ("生徒は高校2年生。"); a verb ends in kana.
    const auto hiragana = [](char32_t c) { return c >= 0x3040 && c <= 0x309F; };
    const bool closed = who.size() < trimmed(joined, U" .!?。").size() || (!hangul(role.front()) && !hiragana(who.lower.back()));
    const bool kana = std::any_of(clause.lower.begin(), clause.lower.end(), [](char32_t c) { return c >= 0x3040 && c <= 0x30FF; });
    if (opens_freely(role.front()) && (!copula || ((kana || hangul(role.front())) && !closed))) continue;
    return AudienceFound{who.utf8(), Text()};
  }
  return std::nullopt;
}

// "Elle sera vue par les infirmières", "it will be watched by the board", "ditonton oleh X": the one a
// passive of watching names.
std::optional<AudienceFound> by_passive(const Text& clause) {
  static const List watched = {U"watched", U"seen", U"viewed", U"heard", U"attended", U"vu", U"vue", U"vus", U"vues",
                               U"regardé", U"regardée", U"suivi", U"suivie", U"visto", U"vista", U"vistos", U"vistas",
                               U"assistido", U"assistida", U"gesehen", U"angeschaut", U"dilihat", U"ditonton", U"disaksikan",
                               U"didengar", U"xem"};
  static const List agents = longest_first({U"by", U"par", U"por", U"pelos", U"pelas", U"pela", U"pelo", U"von", U"da",
                                            U"dai", U"dalle", U"dagli", U"oleh", U"bởi"});
  // Before the participle only the deck and the passive's auxiliary ("Elle sera", "The slides will be"):
  // "the universe as seen by Hubble" is a subject.
  static const List deck_and_auxiliaries = {
      U"it", U"they", U"this", U"these", U"will", U"be", U"is", U"are", U"going", U"to", U"mostly", U"mainly", U"elle", U"il",
      U"elles", U"ils", U"sera", U"seront", U"est", U"sont", U"va", U"être", U"ella", U"él", U"será", U"serán", U"es", U"son",
      U"ela", U"ele", U"vai", U"ser", U"é", U"são", U"sie", U"es", U"wird", U"werden", U"ini", U"akan", U"bakal", U"nanti", U"nantinya", U"sẽ", U"được",
      U"nó", U"cái", U"này"};
  for (const auto& word : watched) {
    const std::size_t at = find_phrase(clause, word);
    if (at == npos || !nothing_but(clause.slice(0, at), {&deck_and_auxiliaries, &articles(), &vehicle_words(), &slide_words()})) {
      continue;
    }
    const Text after = trimmed(clause.slice(at + word.size(), clause.size()));
    // Indonesian and Malay may leave out "oleh": "Nanti ditonton ibu-ibu arisan".
    static const List bare_agent = {U"ditonton", U"disaksikan", U"didengar", U"dilihat"};
    if (one_of(bare_agent, word) && !after.empty() && std::none_of(agents.begin(), agents.end(), [&](const auto& a) { return starts_with_phrase(after, a); })) {
      const Text who = without_particles_at_end(trimmed(after, U" .!?。"));
      if (word_count(who) <= 8 && !holds_subject_marker(who) && !nothing_but(who, {&asking_pronouns(), &not_listeners()})) {
        return AudienceFound{who.utf8(), Text()};
      }
    }
    for (const auto& agent : agents) {
      if (agent.size() >= after.size() || !starts_with_phrase(after, agent)) continue;
      const Text who = without_particles_at_end(trimmed(after.slice(agent.size(), after.size()), U" .!?。"));
      if (who.empty() || word_count(who) > 8 || holds_subject_marker(who) || nothing_but(who, {&asking_pronouns(), &not_listeners()})) continue;
      return AudienceFound{who.utf8(), Text()};
    }
  }
  return std::nullopt;
}

// "관광 안내소 직원들이 볼 거예요", "中学生が見ます", "कक्षा 5 के बच्चे देखेंगे", "the board will watch it": the
// watchers as the subject of a verb of watching that closes the sentence.
std::optional<AudienceFound> by_watching_verb(const Text& clause) {
  const Text text = trimmed(clause, U" .!?。");
  // Korean: the subject particle on the last word before the verb.
  static const List korean = {U"볼", U"봐", U"봅", U"보실", U"보게", U"보는", U"들을", U"들으", U"듣게", U"참석"};
  const auto all = words(text);
  for (std::size_t w = 1; w < all.size() && w <= 7; ++w) {
    if (std::none_of(korean.begin(), korean.end(), [&](const auto& v) { return all[w].lower.starts_with(v); })) continue;
    const Text& subject = all[w - 1];
    std::size_t particle = 0;
    for (std::u32string_view p : {U"께서", U"이", U"가"}) {
      if (subject.size() > p.size() && subject.lower.ends_with(p)) {
        particle = p.size();
        break;
      }
    }
    if (particle == 0) continue;
    const std::size_t end = text.lower.find(subject.lower) + subject.size() - particle;
    // "수업 발표라 | 반 친구들이 볼 거야": a clause joined before them by its connective ending is none of theirs.
    static const List connectives = {U"라", U"라서", U"이라", U"이라서", U"니까", U"는데", U"인데", U"해서"};
    std::size_t from = 0;
    for (std::size_t k = 0; k + 1 < w; ++k) {
      const std::u32string bare = trimmed(all[k], U" ,").lower;
      if (std::any_of(connectives.begin(), connectives.end(), [&](const auto& c) { return bare.size() > c.size() && bare.ends_with(c); })) {
        from = text.lower.find(all[k + 1].lower, text.lower.find(all[k].lower));
      }
    }
    if (from >= end) continue;
    const Text who = trimmed(text.slice(from, end));
    if (!who.empty() && !nothing_but(who, {&speaker_words()})) return AudienceFound{who.utf8(), Text()};
  }
  // Japanese: "…が見ます".
  for (std::u32string_view verb : {U"が見", U"が観", U"が聞", U"が視聴"}) {
    const std::size_t at = text.lower.find(verb);
    if (at == npos || at == 0 || at > 16) continue;
    const Text who = trimmed(text.slice(0, at));
    if (!who.empty()) return AudienceFound{who.utf8(), Text()};
  }
  // Chinese and Thai: "大学新生会看", "家长们要来看", "นักเรียนจะดู": the watchers, then a modal and the verb, closing the
  // sentence (Thai politeness after it aside).
  // "X เป็นคนดู", "X เป็นผู้ชม": X are the ones who watch.
  for (std::u32string_view verb : {U"会来看", U"會來看", U"要来看", U"要來看", U"会看", U"會看", U"要看", U"来看", U"來看",
                                   U"会听", U"會聽", U"会观看", U"會觀看", U"จะเป็นคนดู", U"จะเป็นผู้ชม", U"จะมาดู", U"จะดู", U"จะฟัง",
                                   U"จะมาฟัง", U"เป็นคนดู", U"เป็นคนฟัง", U"เป็นผู้ชม", U"เป็นผู้ฟัง"}) {
    if (thai(verb.front())) {
      const std::size_t at = text.lower.rfind(verb);
      if (at == npos || at == 0 || !nothing_but(trimmed(text.slice(at + verb.size(), text.size())), {&closing_words()})) continue;
      const Text who = trimmed(text.slice(0, at));
      if (who.lower.find(U' ') == npos && !holds_subject_marker(who) && vehicle_in(who).from == npos) return AudienceFound{who.utf8(), Text()};
      continue;
    }
    if (text.size() <= verb.size() || !text.lower.ends_with(verb)) continue;
    const Text who = trimmed(text.slice(0, text.size() - verb.size()), U" ，,");
    const bool speaker = who.lower.find_first_of(U"我你您谁誰") != npos;
    // "給社區管委會看": after the lead of whom it is shown to, "會" may end their noun; the lead reads them.
    const bool given = who.lower.starts_with(U"给") || who.lower.starts_with(U"給");
    if (!who.empty() && who.size() <= 12 && !speaker && !given && who.lower.find_first_of(U"，,、") == npos && !holds_subject_marker(who) &&
        vehicle_in(who).from == npos) {
      return AudienceFound{who.utf8(), Text()};
    }
  }
  // Romance languages may put the verb first, with the deck as its pronoun: "La verán los alumnos", "Vão
  // assistir os pais", "La regarderont des élèves".
  // Slavic languages put it first with its auxiliary too ("Смотреть будут гости из …", "Oglądać będą uczniowie").
  static const List watching_first = longest_first({U"la verán", U"lo verán", U"las verán", U"los verán", U"la verá", U"la van a ver",
                                                    U"la vão ver", U"vão assistir", U"vai assistir", U"vão ver", U"la verront",
                                                    U"la regarderont", U"la vedranno", U"la guarderanno", U"смотреть будут",
                                                    U"будут смотреть", U"слушать будут", U"будут слушать", U"посмотрят",
                                                    U"дивитимуться", U"дивитися будуть", U"будуть дивитися", U"oglądać będą",
                                                    U"będą oglądać", U"słuchać będą", U"będą słuchać", U"dívat se budou",
                                                    U"budou se dívat", U"zuschauen werden", U"zusehen werden", U"zuhören werden",
                                                    U"kijken zullen", U"luisteren zullen"});
  for (const auto& verb : watching_first) {
    if (verb.size() >= text.size() || !starts_with_phrase(text, verb)) continue;
    const Text who = trimmed(text.slice(verb.size(), text.size()));
    // "the members of our chess club": the listeners may take a phrase of whose they are.
    if (!who.empty() && word_count(who) <= 8 && !holds_subject_marker(who)) return AudienceFound{who.utf8(), Text()};
  }
  // Slavic orders the verb, its auxiliary and the deck's pronoun freely before the watchers: "Słuchać jej będą X",
  // "Budou ji sledovat X", "Oglądać ją będą X", "Смотреть её будут X". The words before them are those alone.
  {
    static const List auxiliaries = {U"będą", U"będzie", U"budou", U"bude", U"будут", U"будет", U"будуть", U"буде"};
    static const List pronouns = {U"ją", U"jej", U"go", U"je", U"to", U"ji", U"ho", U"se", U"её", U"ее", U"его", U"это", U"її",
                                  U"його", U"tę", U"tą", U"prezentację", U"prezentaci"};
    static const List verbs = {U"oglądać", U"słuchać", U"obejrzą", U"oglądają", U"słuchają", U"wysłuchają", U"zobaczą",
                               U"sledovat", U"poslouchat", U"dívat", U"sledují", U"poslouchají", U"uvidí", U"uslyší",
                               U"смотреть", U"слушать", U"посмотрят", U"смотрят", U"слушают", U"увидят",
                               U"дивитися", U"слухати", U"дивитимуться", U"слухатимуть", U"побачать"};
    const auto all = words(text);
    std::size_t w = 0;
    bool verb = false;
    while (w < all.size() && w < 4) {
      const std::u32string word = trimmed(all[w], U" ,").lower;
      if (one_of(verbs, word)) verb = true;
      else if (!one_of(auxiliaries, word) && !one_of(pronouns, word)) break;
      ++w;
    }
    if (verb && w >= 2 && w < all.size()) {
      const Text who = trimmed(text.slice(word_starts(text, all)[w], text.size()));
      if (word_count(who) <= 8 && !holds_subject_marker(who) && vehicle_in(who).from == npos) return AudienceFound{who.utf8(), Text()};
    }
  }
  // The one who shows says so in the first person, the deck's pronoun beside the verb, and whom in the dative after
  // it: "Budu ji ukazovat rodičům …", "pokażę ją radzie …", "Буду её показывать родителям …".
  {
    static const List auxiliaries = {U"będę", U"będziemy", U"budu", U"budeme", U"буду", U"будем", U"chcę", U"chci", U"хочу",
                                     U"muszę", U"musím", U"должен", U"должна"};
    static const List pronouns = {U"ją", U"go", U"je", U"ji", U"ho", U"её", U"ее", U"его", U"to", U"tę", U"prezentację",
                                  U"prezentaci", U"презентацию"};
    static const List showing = {U"pokazywać", U"pokazać", U"prezentować", U"zaprezentować", U"przedstawiać", U"przedstawić",
                                 U"promítat", U"ukazovat", U"ukázat", U"prezentovat", U"představit", U"představovat",
                                 U"показывать", U"показать", U"представлять", U"представить", U"pokażę", U"przedstawię",
                                 U"zaprezentuję", U"ukážu", U"představím", U"odprezentuji", U"покажу", U"представлю"};
    // The dative of the plural ("žákům", "uczestnikom", "родителям") or of a group ("grupie", "radě", "zarządowi").
    static const List dative_endings = {U"om", U"ům", U"ám", U"ím", U"ам", U"ям", U"owi", U"ovi", U"grupie", U"klasie", U"radzie",
                                        U"skupině", U"třídě", U"группе", U"классу"};
    const auto all = words(text);
    std::size_t w = 0;
    bool verb = false;
    while (w < all.size() && w < 4) {
      const std::u32string word = trimmed(all[w], U" ,").lower;
      if (one_of(showing, word)) verb = true;
      else if (!one_of(auxiliaries, word) && !one_of(pronouns, word)) break;
      ++w;
    }
    if (verb && w < all.size()) {
      const std::u32string first = trimmed(all[w], U" ,").lower;
      const bool dative = std::any_of(dative_endings.begin(), dative_endings.end(), [&](const auto& e) {
        return first.size() > e.size() + 2 ? first.ends_with(e) : first == e;
      });
      const Text who = trimmed(text.slice(word_starts(text, all)[w], text.size()));
      if (dative && word_count(who) <= 10 && !holds_subject_marker(who) && vehicle_in(who).from == npos) return AudienceFound{who.utf8(), Text()};
    }
  }
  // Any tense of such a verb, by its stem, after the deck's clitic: "Lo guardano i soci", "La miran los vecinos",
  // "La regardent nos voisins". The watchers after it open with their article or possessive.
  {
    static const List clitics = {U"la", U"lo", U"le", U"li", U"las", U"los", U"les", U"a", U"o", U"as", U"os"};
    static const List stems = {U"guard", U"ved", U"ascolt", U"mir", U"ver", U"escuch", U"regard", U"voi", U"verr", U"écout",
                               U"assist", U"ouv", U"olh"};
    static const List openers = {U"i", U"gli", U"le", U"il", U"la", U"lo", U"los", U"las", U"el", U"les", U"des", U"os", U"as", U"o",
                                 U"a", U"mis", U"sus", U"nuestros", U"nuestras", U"mes", U"nos", U"ses", U"leurs", U"meus",
                                 U"minhas", U"nossos", U"nossas", U"miei", U"mie", U"nostri", U"nostre", U"tutti", U"todos", U"tous"};
    const auto all = words(text);
    if (all.size() >= 4 && one_of(clitics, all[0].lower) &&
        std::any_of(stems.begin(), stems.end(), [&](const auto& st) { return all[1].lower.starts_with(st); }) &&
        one_of(openers, all[2].lower)) {
      const Text who = trimmed(text.slice(text.lower.find(all[2].lower, all[0].size() + all[1].size()), text.size()));
      if (word_count(who) <= 8 && !holds_subject_marker(who) && vehicle_in(who).from == npos && who.typed.find_first_of(U",;:") == npos) {
        return AudienceFound{who.utf8(), Text()};
      }
    }
  }
  // Verbs that close the sentence after their subject in other languages.
  static const List closing = longest_first({U"देखेंगे", U"देखेंगी", U"सुनेंगे", U"will watch it", U"will watch", U"will see it",
                                             U"will be watching", U"will attend", U"are watching", U"akan menonton",
                                             U"akan nonton", U"akan melihat", U"yang akan nonton", U"sẽ xem", U"sẽ nghe"});
  for (const auto& verb : closing) {
    if (verb.size() >= text.size() || !ends_with_phrase(text, verb)) continue;
    // "इसे …", "ये स्लाइड्स …": the deck as the object before them stays out of them.
    static const List deck_objects = {U"इसे", U"इसको", U"इन्हें", U"उसे", U"ये", U"यह", U"ये स्लाइड्स", U"यह प्रेजेंटेशन", U"it", U"ini"};
    const Text who = without_leading(trimmed(text.slice(0, text.size() - verb.size())), {&deck_objects});
    const auto first = words(who);
    if (who.empty() || word_count(who) > 6 || one_of(asking_pronouns(), first.front().lower) || holds_subject_marker(who)) continue;
    return AudienceFound{who.utf8(), Text()};
  }
  return std::nullopt;
}

// "우리 동아리 신입 회원들 보여줄 …", "학부모님들 설명해 드릴 …": spoken Korean drops the dative before a verb of
// showing or telling in the form that qualifies the noun after it; people just before that verb are whom.
std::optional<AudienceFound> korean_shown_without_particle(const Text& clause) {
  static const List showing = {U"보여", U"보일", U"설명", U"발표", U"알려", U"가르", U"소개", U"들려", U"공유", U"읽어"};
  static const List helpers = {U"줄", U"주는", U"드릴", U"드리는", U"줄려고"};
  const auto all = words(clause);
  const std::vector<std::size_t> starts = word_starts(clause, all);
  // The form before a noun: a last syllable closed by ㄹ ("보여줄", "설명할") or ending in "는".
  const auto qualifies_noun = [](const std::u32string& w) {
    const char32_t last = w.empty() ? 0 : w.back();
    return hangul(last) && ((last - 0xAC00) % 28 == 8 || last == U'는');
  };
  for (std::size_t v = 1; v + 1 < all.size(); ++v) {
    const std::u32string& verb = all[v].lower;
    if (std::none_of(showing.begin(), showing.end(), [&](const auto& stem) { return verb.starts_with(stem); })) continue;
    std::size_t last_verb = v;
    if (!qualifies_noun(verb)) {
      if (!one_of(helpers, all[v + 1].lower)) continue;
      last_verb = v + 1;
    }
    if (last_verb + 1 >= all.size()) continue;
    std::u32string head = all[v - 1].lower;
    // "협력사에 보여줄", "본사에 소개할": with its dative said, whom it is shown to is anyone, a firm too.
    std::size_t particle = 0;
    for (std::u32string_view dative : {U"에게", U"한테", U"께", U"에"}) {
      if (head.size() > dative.size() + 1 && head.ends_with(dative)) {
        particle = dative.size();
        break;
      }
    }
    head.resize(head.size() - particle);
    const bool people = head.ends_with(U"들") || head.ends_with(U"님") || names_people(Text::of(head)) ||
                        (particle > 0 && !names_gathering(Text::of(head)) && vehicle_in(Text::of(head)).from == npos);
    if (!people) continue;
    // Back over the words of their phrase, never past one a particle closes or a word of asking.
    static const List particle_ends = {U"에", U"에서", U"은", U"는", U"을", U"를", U"이", U"가", U"로", U"으로", U"도"};
    std::size_t first = v - 1;
    while (first > 0 && v - first < 5) {
      const std::u32string& before = all[first - 1].lower;
      if (std::any_of(particle_ends.begin(), particle_ends.end(), [&](const auto& p) { return before.ends_with(p); }) ||
          one_of(request_leads(), before) || vehicle_in(all[first - 1]).from != npos) {
        break;
      }
      --first;
    }
    const Text who = trimmed(clause.slice(starts[first], starts[v - 1] + all[v - 1].size() - particle));
    return AudienceFound{who.utf8(), cut_out(clause, starts[first], starts[last_verb] + all[last_verb].size())};
  }
  return std::nullopt;
}

// "写真部の後輩たちに、…を教えるスライド": a Japanese clause of its own that is only people and the dative "に".
std::optional<AudienceFound> japanese_dative_clause(const Text& clause) {
  const Text text = trimmed(clause, U" 、,");
  const bool kana = std::any_of(text.lower.begin(), text.lower.end(), [](char32_t c) { return c >= 0x3040 && c <= 0x30FF; });
  if (!kana || text.size() < 3 || text.lower.back() != U'に' || text.size() > 20) return std::nullopt;
  const Text who = text.slice(0, text.size() - 1);
  if (!names_people(who) || who.lower.find_first_of(U"をはがで") != npos) return std::nullopt;
  return AudienceFound{who.utf8(), Text()};
}

// "slides … that I can show my Year 5 class", "สอนเด็ก ป.4 เรื่อง…", "dạy học sinh lớp 3 về …": verbs of showing and
// teaching that take whom as their first object, with no marker before them.
// Verbs of teaching and training that take whom as their first object ("train new staff", "อบรมพนักงานใหม่").
const List& teaching_verbs() {
  static const List list = longest_first({U"show", U"teach", U"tell", U"train", U"onboard", U"สอน", U"อบรม", U"ฝึกอบรม", U"dạy",
                                          U"đào tạo", U"huấn luyện", U"mengajar", U"mengajari", U"melatih"});
  return list;
}

std::optional<AudienceFound> taught_directly(const Text& clause) {
  const List& verbs = teaching_verbs();
  static const List relatives = {U"that", U"which", U"i", U"we", U"can", U"could", U"will", U"to"};
  for (const auto& verb : verbs) {
    const bool joined = spaceless(verb.front()) || thai(verb.front());
    std::size_t at = joined ? clause.lower.find(verb) : find_phrase(clause, verb);
    if (at == npos) continue;
    std::size_t from = at + verb.size();
    while (from < clause.size() && is_space(clause.lower[from])) ++from;
    if (from >= clause.size()) continue;
    const std::size_t end = listeners_end(clause, from);
    const Text who = without_particles_at_end(trimmed(clause.slice(from, end), U" ,.!?。"));
    const auto first = words(who);
    if (who.empty() || word_count(who) > 6 || one_of(not_listeners(), first.front().lower)) continue;
    // "mengajar tentang X ke …", "teach about X to …": what about comes first, the listeners after it.
    if (std::any_of(subject_markers().begin(), subject_markers().end(), [&](const auto& m) {
          return m.size() > 1 && !spaceless(m.front()) && starts_with_phrase(who, m);
        })) {
      continue;
    }
    // A possessive opens things too ("show my research"): the phrase must name people, or end as a plural of them.
    const bool plural_owned = one_of(possessives(), first.front().lower) && first.size() == 2 && first.back().lower.ends_with(U"s") &&
                              vehicle_in(who).from == npos;
    const bool people = names_listeners(who.utf8()) || names_people(trimmed(first.front())) || plural_owned;
    // "show my class" names people, "show my talk" a kind of presentation.
    if (!people || (vehicle_in(who).from != npos && !names_listeners(who.utf8()))) continue;
    // "… that I can show them": the relative and its words go with the verb when nothing follows the listeners.
    std::size_t cut_from = from;
    if (trimmed(clause.slice(end, clause.size()), U" .!?。").empty() && !joined) {
      std::size_t start = at;
      for (auto before = words(clause.slice(0, at)); !before.empty() && one_of(relatives, before.back().lower); before.pop_back()) {
        start = clause.lower.rfind(before.back().lower, start - 1);
        if (before.back().lower == U"that" || before.back().lower == U"which") {
          cut_from = start;
          break;
        }
      }
    }
    // "slides on fire safety | to train new staff": the deck's purpose closing the clause goes with its listeners.
    static const List purposes = {U"to", U"in order to", U"để", U"untuk", U"buat", U"เอาไว้", U"ไว้", U"เพื่อ"};
    if (trimmed(clause.slice(end, clause.size()), U" .!?。").empty() && verb != U"show" && verb != U"tell") {
      const Text before = trimmed(clause.slice(0, at), U" ");
      for (const auto& purpose : purposes) {
        if (!ends_with_phrase(before, purpose) || before.size() == purpose.size()) continue;
        cut_from = before.size() - purpose.size();
        break;
      }
    }
    // "Tôi sẽ dạy học sinh lớp 3 | về động vật": in a clause that names no kind of presentation, what is taught,
    // opened by its marker, is all that is left.
    const Text after = trimmed(clause.slice(end, clause.size()));
    const bool marked = std::any_of(subject_markers().begin(), subject_markers().end(), [&](const auto& m) {
      return m.size() > 1 && (thai(m.front()) ? after.lower.starts_with(m) : starts_with_phrase(after, m));
    });
    // English keeps its verb, which tells what is presented ("teach | about dinosaurs").
    static const List telling_what = {U"show", U"teach", U"tell"};
    if (cut_from == from && marked && vehicle_in(clause).from == npos && !one_of(telling_what, verb)) {
      return AudienceFound{who.utf8(), after};
    }
    return AudienceFound{who.utf8(), cut_out(clause, cut_from, end)};
  }
  return std::nullopt;
}

}  // namespace

std::optional<AudienceFound> listeners_told_to(const Text& clause) {
  if (auto found = before_chinese_verb(clause)) return found;
  if (auto found = before_postposition(clause)) return found;
  if (auto found = korean_shown_without_particle(clause)) return found;
  if (auto found = japanese_dative_clause(clause)) return found;
  if (auto found = german_dative(clause)) return found;
  if (auto found = after_marker(clause)) return found;
  return taught_directly(clause);
}

namespace {

// Pronouns of the one who shows, between a word of purpose and the verb ("untuk saya tunjukkan").
const List& showers() {
  static const List list = longest_first({U"saya", U"kami", U"aku", U"tôi", U"mình", U"chúng tôi", U"i", U"we"});
  return list;
}

}  // namespace

bool only_telling(const Text& clause) {
  static const List before = longest_first({
      U"to", U"in order to", U"i", U"we", U"i'm", U"we're", U"going to", U"will", U"want to", U"need to", U"have to", U"it", U"this",
      U"é", U"es", U"está", U"pra", U"para", U"vou", U"vamos", U"eu", U"voy a", U"vamos a", U"la", U"lo", U"a", U"o", U"pour",
      U"vai", U"vai ser", U"ser", U"va a ser", U"va",
      U"je", U"vais", U"la", U"le", U"c'est", U"c’est", U"à", U"ich", U"wir", U"will", U"möchte", U"um", U"zu", U"zum", U"sie",
      U"es", U"per", U"da", U"la", U"io", U"voglio", U"devo", U"untuk", U"buat", U"mau", U"akan", U"saya", U"kami", U"aku",
      U"để", U"sẽ", U"mình", U"tôi", U"em", U"dùng", U"dùng để", U"là", U"om", U"te", U"ik", U"ga", U"gaan",
      U"จะ", U"เพื่อ", U"ไว้", U"เอาไว้", U"nanti", U"nantinya", U"tengo que", U"tenemos que", U"tenho que", U"temos que",
      U"je dois", U"ich muss", U"wir müssen", U"devo", U"dobbiamo",
      // "Jag ska visa den för …", "Jeg skal vise den for …": the one who shows and the auxiliary of the future.
      U"jag", U"vi", U"jeg", U"vil", U"tänker", U"tenker",
  });
  // "It will be shown", "Den kommer att visas", "Se mostrará": the deck as the subject of a verb of showing in the
  // passive, whose listeners were read after it.
  static const List passive_before = longest_first({
      U"be", U"been", U"is", U"are", U"the deck", U"the slides", U"the presentation", U"se", U"sera", U"será", U"wird",
      U"wordt", U"ska", U"skall", U"kommer att", U"blir", U"skal", U"den", U"det", U"hij", U"zij", U"elle", U"il", U"ella",
      U"ela", U"ele", U"verrà", U"sarà",
  });
  static const List passives = {U"visas", U"presenteras", U"vises", U"presenteres", U"getoond", U"gepresenteerd", U"mostrata",
                                U"dipresentasikan", U"ditampilkan", U"diperlihatkan", U"ditunjukkan"};
  // "mostrá-la", "presentarla" read apart: the deck's pronoun after the verb is no word of its own.
  static const List deck_objects = {U"la", U"lo", U"las", U"los", U"a", U"o", U"as", U"os", U"le", U"les", U"it", U"them",
                                    U"den", U"det", U"dem", U"presentationen", U"presentasjonen"};
  // "(because) it will be shown": a word of cause may open it.
  // An emoji or other mark before the words says nothing.
  Text said = trimmed(clause, U" .!?。,");
  // Thai writes its auxiliaries onto the verb ("จะเอาไปพูด", "ต้องไปนำเสนอครับ"): future, taking, going, having
  // to, then a verb of telling and at most a particle of politeness.
  if (!said.empty() && thai(said.lower.front())) {
    static const List preverbs = longest_first({U"จะ", U"เอาไป", U"เอา", U"ไป", U"ต้อง", U"ไว้", U"เอาไว้", U"ใช้", U"ได้"});
    static const List verbs = longest_first({U"พูด", U"นำเสนอ", U"เล่า", U"บรรยาย", U"อธิบาย", U"สอน", U"พรีเซนต์", U"ใช้", U"โชว์"});
    static const List particles = {U"", U"ครับ", U"ค่ะ", U"คะ", U"นะ", U"นะครับ", U"นะคะ", U"จ้ะ", U"จ้า"};
    std::u32string_view rest = said.lower;
    for (bool more = true; more;) {
      more = false;
      for (const auto& p : preverbs) {
        if (rest.size() > p.size() && rest.starts_with(p)) {
          rest.remove_prefix(p.size());
          more = true;
          break;
        }
      }
    }
    for (const auto& verb : verbs) {
      if (!rest.starts_with(verb)) continue;
      std::u32string_view tail = rest.substr(verb.size());
      while (!tail.empty() && is_space(tail.front())) tail.remove_prefix(1);
      if (std::any_of(particles.begin(), particles.end(), [&](const auto& p) { return tail == p; })) return true;
    }
  }
  std::size_t first = 0;
  while (first < said.size() && !word_char(said.lower[first])) ++first;
  said = trimmed(said.slice(first, said.size()));
  const Text rest = without_leading(without_cause_opener(said), {&before, &passive_before});
  if (rest.empty()) return false;
  // "La voy a dar": giving a talk is presenting it.
  static const List giving = {U"dar", U"darla", U"darlo", U"daré", U"daremos", U"dare", U"darò", U"daremo"};
  if (one_of(passives, trimmed(rest).lower) || one_of(teaching_verbs(), trimmed(rest).lower) || one_of(giving, trimmed(rest).lower)) {
    return true;
  }
  const Found verb = telling_verb(rest);
  if (verb.at != 0) return false;
  const Text after = trimmed(rest.slice(verb.end, rest.size()), U" .!?。,");
  return after.empty() || nothing_but(after, {&deck_objects});
}

AudienceFound without_verb_of_showing(AudienceFound found) {
  // "… mostrar a mis vecinos", "… una charla a pequeños empresarios" read after "para": a verb of showing or a
  // kind of presentation and its marker of whom open no listeners.
  const Text who = without_leading(Text::of(found.who), {&object_openers(), &showers()});
  const auto all = words(who);
  if (all.size() >= 3 && !spaceless(all[0].lower.front())) {
    const Found verb = telling_verb(who);
    const VehicleAt kind = vehicle_in(who);
    // "dipresentasiin ke …", "dijelaskan kepada …": an Indonesian passive ("di-" and a stem, "-kan", "-in" or "-i")
    // before the word of "to" is a verb of showing whatever its stem.
    const std::u32string first = trimmed(all[0], U" ,").lower;
    const bool passive = first.size() >= 6 && first.starts_with(U"di") &&
                         (first.ends_with(U"kan") || first.ends_with(U"in") || first.ends_with(U"i")) &&
                         (trimmed(all[1], U" ,").lower == U"ke" || trimmed(all[1], U" ,").lower == U"kepada");
    const std::size_t opened = passive        ? who.lower.find(all[0].lower) + all[0].size()
                               : verb.at == 0 ? verb.end
                               : kind.from == 0 ? kind.to
                                                : npos;
    const Text after = opened != npos ? trimmed(who.slice(opened, who.size())) : Text();
    for (const List* markers : {&strong_markers(), &weak_markers()}) {
      for (const auto& marker : *markers) {
        if (after.empty() || marker.size() >= after.size() || !starts_with_phrase(after, marker)) continue;
        found.who = trimmed(after.slice(marker.size(), after.size())).utf8();
        break;
      }
    }
  }
  // "des diapos sur le compost | à montrer", "Folien über Kompost | zum Zeigen": the purpose the kind is made
  // for, left behind when the listeners after it are cut out.
  // The one who shows may stand between ("untuk saya tunjukkan"), or the verb went with the listeners ("… để").
  static const List purposes = {U"to", U"à", U"a", U"pour", U"para", U"pra", U"zum", U"zu", U"um", U"da", U"per", U"om",
                                U"untuk", U"để", U"for"};
  const Text rest = trimmed(found.rest, U" ,");
  const VehicleAt kind = vehicle_in(rest);
  if (kind.from != npos) {
    std::size_t cut = rest.size();
    for (Found verb = telling_verb(rest); verb.at != npos; verb = telling_verb(rest, verb.at + 1)) {
      if (verb.end == rest.size() && verb.at > kind.to && !spaceless(rest.lower[verb.at])) {
        cut = verb.at;
        break;
      }
    }
    Text before = trimmed(rest.slice(0, cut));
    if (cut < rest.size()) before = without_trailing(before, {&showers()});
    const auto before_words = words(before);
    if (!before_words.empty() && one_of(purposes, before_words.back().lower)) {
      const std::size_t at = before.lower.rfind(before_words.back().lower);
      if (at >= kind.to) found.rest = trimmed(before.slice(0, at));
    }
  }
  // "…, để giới thiệu | với khách", "…, to present | to the board": a clause of its own left with only the
  // purpose and the verb of telling the listeners went with.
  const Text left = trimmed(found.rest, U" ,.;");
  const auto left_words = words(left);
  if (left_words.size() >= 2 && one_of(purposes, left_words.front().lower)) {
    const Text verb_part = trimmed(left.slice(left_words.front().size(), left.size()));
    const Found verb = telling_verb(verb_part);
    if (verb.at == 0 && verb.end == verb_part.size()) found.rest = Text();
  }
  return found;
}

namespace {

// Korean verbs of coming after the place people came from ("…에서 온 선생님들"): the place is part of them.
const List& korean_verbs_of_coming() {
  static const List list = {U"온", U"오신", U"왔던", U"오는", U"오시는"};
  return list;
}

// "ランニングサークルの仲間に見せます", "동네 친구들에게 보여줄 거예요": a sentence that is only whom, the dative
// and a verb of showing or telling at its end.
std::optional<AudienceFound> shown_to_sentence(const Text& clause) {
  const Text text = trimmed(clause, U" .!?。！？");
  static const List datives = {U"に", U"へ", U"에게", U"한테", U"께"};
  static const List showing = {U"見せ", U"発表", U"説明", U"話", U"プレゼン", U"紹介", U"教え", U"伝え",
                               U"보여", U"발표", U"설명", U"소개", U"알려", U"가르"};
  const auto kana_or_hangul = [](char32_t c) { return (c >= 0x3040 && c <= 0x30FF) || hangul(c) || is_space(c); };
  // The dative right before the verb: one before it may belong to a clause that qualifies them ("教室に来る生徒さんに").
  for (const auto& dative : datives) {
   for (std::size_t at = text.lower.find(dative); at != npos; at = text.lower.find(dative, at + 1)) {
    if (at == 0) continue;
    std::size_t verb_at = at + dative.size();
    while (verb_at < text.size() && is_space(text.lower[verb_at])) ++verb_at;
    const std::u32string_view after = std::u32string_view(text.lower).substr(verb_at);
    const auto verb = std::find_if(showing.begin(), showing.end(), [&](const auto& v) { return after.starts_with(v); });
    if (verb == showing.end()) continue;
    // Only the verb's own endings after it ("ます", "るつもりです", "줄 거예요"), or, in Japanese, the kind the
    // verb qualifies and the asking for it ("留学生に説明するスライドを作って").
    const std::u32string_view ending = after.substr(verb->size());
    std::optional<Text> kind_asked;
    for (std::u32string_view relative : {U"するための", U"するため の", U"する", U"るための", U"る", U"用の"}) {
      if (!ending.starts_with(relative)) continue;
      const Text rest = trimmed(text.slice(verb_at + verb->size() + relative.size(), text.size()));
      if (!rest.empty() && vehicle_in(rest).from == 0) kind_asked = rest;
      break;
    }
    if (!kind_asked && (ending.size() > 10 || !std::all_of(ending.begin(), ending.end(), kana_or_hangul))) continue;
    Text who = trimmed(text.slice(0, at));
    // "夏祭りで子ども会の皆さんに見せます": where or at what it is shown comes first, closed by "で".
    if (const std::size_t place = who.lower.find_last_of(U"で、，,"); place != npos && place > 0 && place + 1 < who.size() &&
                                                                     !kana_or_hangul(who.lower[place + 1])) {
      who = trimmed(who.slice(place + 1, who.size()));
    }
    // "설명회에서 주민들에게": in Korean the place closes with "에서".
    {
      std::size_t from = 0, cut = npos;
      const auto all = words(who);
      for (std::size_t k = 0; k < all.size(); ++k) {
        const auto& w = all[k];
        from = who.lower.find(w.lower, from);
        const std::u32string bare = trimmed(w, U" ,").lower;
        // "자매학교에서 온 선생님들": where they came from is part of them.
        const bool origin = k + 1 < all.size() && one_of(korean_verbs_of_coming(), trimmed(all[k + 1]).lower);
        if (bare.size() > 2 && hangul(bare.front()) && bare.ends_with(U"에서") && !origin) cut = from + w.size();
        from += w.size();
      }
      if (cut != npos && cut < who.size()) who = trimmed(who.slice(cut, who.size()));
    }
    // Whom alone: no object, topic or subject particle inside ("資料を部長に…").
    if (who.empty() || word_count(who) > 5 || who.lower.find_first_of(U"をはがで、，,") != npos) continue;
    const auto all = words(who);
    static const List korean_particles = {U"을", U"를", U"은", U"는", U"이", U"가", U"에서"};
    // "절에 다니는 아이들": after a word of its own a verb qualifying them ends in "는" as a topic does.
    const auto qualifying = [&](const Text& w) {
      if (&w != &all.back() && w.lower.ends_with(U"에서")) {
        // "…에서 온 사람들": the place they came from, before the verb of coming.
        if (one_of(korean_verbs_of_coming(), trimmed(*(&w + 1)).lower)) return true;
      }
      return &w != &all.front() && &w != &all.back() && w.lower.ends_with(U"는");
    };
    if (std::any_of(all.begin(), all.end(), [&](const Text& w) {
          return !qualifying(w) && std::any_of(korean_particles.begin(), korean_particles.end(), [&](const auto& p) {
            return hangul(w.lower.back()) && w.lower.ends_with(p) && !w.lower.ends_with(U"들이");
          });
        })) {
      continue;
    }
    return AudienceFound{who.utf8(), kind_asked.value_or(Text())};
   }
  }
  return std::nullopt;
}

}  // namespace

Text without_watchers_closing(const Text& who) { return without_closing(who); }

namespace {

// "Elle s'adresse à des étudiants", "Sie richtet sich an Lehrer", "It is geared towards retirees": a verb of
// addressing with the deck (said or not) as its subject names whom it is for.
std::optional<AudienceFound> addressed_to(const Text& clause) {
  static const List addressing = longest_first({U"s'adresse à", U"s’adresse à", U"s'adresse aux", U"s’adresse aux",
                                                U"s'adressera à", U"s’adressera à", U"s'adressera aux", U"s’adressera aux",
                                                U"richtet sich an", U"wendet sich an", U"richtet sich vor allem an",
                                                U"se dirige a", U"se dirige aos", U"se dirige às", U"is geared towards",
                                                U"is geared toward", U"is geared to", U"is addressed to", U"si rivolge a",
                                                U"si rivolge ai", U"si rivolge agli", U"si rivolge alle", U"richt zich op",
                                                U"is gericht op", U"riktar sig till", U"skierowana jest do"});
  for (const auto& verb : addressing) {
    const std::size_t at = find_phrase(clause, verb);
    if (at == npos) continue;
    // Before it only the deck, as a pronoun or named ("Die Präsentation", "This deck").
    if (!nothing_but(clause.slice(0, at), {&deck_pronouns(), &articles(), &vehicle_words(), &deck_as_subject()})) continue;
    const Text who = without_closing(trimmed(clause.slice(at + verb.size(), clause.size()), U" .!?。"));
    if (who.empty() || word_count(who) > 8 || holds_subject_marker(who)) continue;
    return AudienceFound{who.utf8(), Text()};
  }
  return std::nullopt;
}

}  // namespace

namespace {
const List& cause_openers();
}  // namespace

Text without_cause_opener(const Text& clause) { return without_leading(clause, {&cause_openers()}); }

namespace {

// "היא מיועדת להורים של הגן", "המצגת מיועדת לסטודנטים": Hebrew writes "for" as "ל" joined to whom the deck is meant for.
std::optional<AudienceFound> hebrew_meant_for(const Text& clause) {
  static const List meant = {U"מיועדת", U"מיועד", U"מיועדים", U"מיועדות"};
  static const List deck = {U"היא", U"הוא", U"זה", U"זו", U"זאת", U"המצגת", U"ההרצאה", U"ההצגה", U"השקפים"};
  const Text text = trimmed(clause, U" .!?");
  const auto all = words(text);
  // "זה לערב של רופאים", "לסטודנטים בשנה א'": "for" on the noun, after the deck's pronoun or opening a clause of its
  // own; alone it must name people in the plural ("-ים", "-ות", or "-י" bound to the word after), as an infinitive
  // ("לשנות את …") does not.
  if (!all.empty() && all.size() <= 6) {
    const bool after_deck = all.size() >= 2 && one_of(deck, trimmed(all[0]).lower);
    const Text head = trimmed(all[after_deck ? 1 : 0], U" ,.");
    const std::u32string& h = head.lower;
    const bool plural = h.size() >= 5 && (h.ends_with(U"ים") || h.ends_with(U"ות") || (h.ends_with(U"י") && all.size() > (after_deck ? 2u : 1u)));
    const bool object_next = all.size() > (after_deck ? 2u : 1u) && trimmed(all[after_deck ? 2 : 1]).lower == U"את";
    if (h.size() >= 4 && h.front() == U'ל' && (after_deck || plural) && !object_next && !one_of(meant, h)) {
      const Text who = trimmed(text.slice(word_starts(text, all)[after_deck ? 1 : 0] + 1, text.size()));
      if (!who.empty() && digit_value(who.lower.front()) < 0) return AudienceFound{who.utf8(), Text()};
    }
  }
  for (std::size_t w = 0; w + 1 < all.size() && w <= 2; ++w) {
    if (!one_of(meant, trimmed(all[w]).lower)) continue;
    if (!nothing_but(text.slice(0, word_starts(text, all)[w]), {&deck})) return std::nullopt;
    const Text next = trimmed(all[w + 1]);
    if (next.size() < 3 || next.lower.front() != U'ל') return std::nullopt;
    const Text who = trimmed(text.slice(word_starts(text, all)[w + 1] + 1, text.size()));
    if (who.empty() || word_count(who) > 6) return std::nullopt;
    return AudienceFound{who.utf8(), Text()};
  }
  return std::nullopt;
}

}  // namespace

// "Elevene er publikum", "Parents are the audience", "Les parents seront le public": the listeners as the subject,
// the role after the copula.
std::optional<AudienceFound> role_said_last(const Text& clause) {
  static const List roles = longest_first({U"the audience", U"audience", U"my audience", U"our audience", U"the target audience",
                                           U"publikum", U"publikummet", U"publiken", U"le public", U"mon public", U"el público",
                                           U"mi público", U"o público", U"das publikum", U"mein publikum", U"het publiek",
                                           U"il pubblico", U"il mio pubblico", U"yleisö", U"yleisönä", U"publiczność", U"publikem"});
  static const List copulas = longest_first({U"are", U"is", U"will be", U"are going to be", U"er", U"blir", U"bliver", U"vil være",
                                             U"är", U"kommer att vara", U"sont", U"seront", U"est", U"sera", U"son", U"serán", U"es",
                                             U"será", U"são", U"serão", U"é", U"sind", U"ist", U"werden", U"zijn", U"worden", U"sono",
                                             U"è", U"saranno", U"sarà", U"ovat", U"on", U"toimivat", U"są", U"będą"});
  const Text text = trimmed(clause, U" .!?");
  for (const auto& role : roles) {
    if (role.size() >= text.size() || !ends_with_phrase(text, role)) continue;
    const Text before = trimmed(text.slice(0, text.size() - role.size()));
    for (const auto& copula : copulas) {
      if (copula.size() >= before.size() || !ends_with_phrase(before, copula)) continue;
      const Text who = trimmed(before.slice(0, before.size() - copula.size()), U" ,");
      if (who.empty() || word_count(who) > 6 || holds_subject_marker(who) || vehicle_in(who).from != npos ||
          nothing_but(who, {&asking_pronouns(), &not_listeners(), &deck_as_subject()})) {
        return std::nullopt;
      }
      // "Who", "what matters": a question or a clause of its own names no one.
      static const List askers = {U"who", U"what", U"qui", U"quien", U"quién", U"wer", U"wie", U"hvem", U"vem", U"chi", U"quem"};
      if (one_of(askers, trimmed(words(who).front()).lower)) return std::nullopt;
      return AudienceFound{who.utf8(), Text()};
    }
  }
  return std::nullopt;
}

std::optional<AudienceFound> watchers_named(const Text& said) {
  // "… because tourists will watch it": the word of cause is no part of them.
  const Text clause = without_cause_opener(said);
  if (auto found = role_said_last(clause)) return found;
  if (auto found = shown_to_sentence(clause)) return found;
  if (auto found = addressed_to(clause)) return found;
  if (auto found = hebrew_meant_for(clause)) return found;
  if (auto found = by_role(clause)) return found;
  if (auto found = by_passive(clause)) return found;
  return by_watching_verb(clause);
}

std::optional<Text> told_subject(const Text& clause) {
  // Hindi presents a bare object before "पेश करना", "प्रस्तुत करना": what stands between the speaker, the
  // time and the verb.
  for (std::u32string_view verb : {U"पेश", U"प्रस्तुत"}) {
    const std::size_t at = find_phrase(clause, verb);
    if (at == npos || at == 0) continue;
    Text object = trimmed(clause.slice(0, at));
    for (bool more = true; more;) {
      const Text shorter = without_leading(object, {&speaker_words(), &time_words()});
      more = shorter.size() < object.size();
      object = shorter;
    }
    if (!object.empty() && word_count(object) <= 8 && !names_no_subject(object)) return object;
  }
  return std::nullopt;
}

std::optional<std::size_t> after_context_clause(const std::vector<Text>& clauses) {
  // Copulas and the verb "to be" as said of oneself or of a thing.
  static const List being = {U"is", U"are", U"was", U"am", U"i'm", U"we're", U"ist", U"bin", U"sind", U"est", U"suis",
                             U"sommes", U"es", U"soy", U"somos", U"está", U"estoy", U"é", U"sou", U"è", U"sono", U"adalah",
                             U"là", U"คือ", U"เป็น", U"是", U"です", U"だ", U"입니다", U"이에요", U"예요", U"है", U"हूँ", U"हूं"};
  if (clauses.size() < 2 || vehicle_in(clauses[0]).from != npos) return std::nullopt;
  const bool says_what_is = std::any_of(being.begin(), being.end(), [&](const auto& word) {
    return opens_freely(word.front()) ? clauses[0].lower.find(word) != npos : find_phrase(clauses[0], word) != npos;
  });
  // "来週、部長の前で…を発表します", "Oye, quiero presentar …": a time or a word of address alone opens the
  // sentence as well.
  const bool time_only = nothing_but(clauses[0], {&time_words()}) || word_count(clauses[0]) == 1;
  if ((!says_what_is && !time_only) || presented_subject(clauses[0])) return std::nullopt;
  for (std::size_t i = 1; i < clauses.size() && i <= 2; ++i) {
    bool vehicle_only = false;
    if (after_vehicle(clauses[i], &vehicle_only) != npos && !vehicle_only) return i;
    // "Budget, I need to present it": a pronoun presented names nothing of its own.
    if (auto told = presented_subject(clauses[i], true); told && !nothing_but(*told, {&deck_pronouns()})) return i;
  }
  return std::nullopt;
}

std::optional<Text> asked_after_context(const Text& clause) {
  for (const auto& word : conjunctions()) {
    for (std::size_t at = find_phrase(clause, word); at != npos; at = find_phrase(clause, word, at + 1)) {
      if (at == 0) continue;
      const Text before = trimmed(clause.slice(0, at));
      const Text after = trimmed(clause.slice(at + word.size(), clause.size()));
      if (before.empty() || after.empty() || after_context_clause({before, after}) != 1u) continue;
      return without_request_leads(after);
    }
  }
  return std::nullopt;
}

std::optional<std::pair<Text, std::vector<std::string>>> subject_told_before_list(const Text& named, const std::vector<Text>& asking,
                                                                                   const std::vector<Text>& context) {
  // "a deck about X: A, B and C": a subject said before the colon that opens a list is the list's own.
  if (const std::size_t colon = named.typed.find_first_of(U":："); colon != npos && colon > 0) {
    const Text head = trimmed(named.slice(0, colon));
    const auto after = points_of({trimmed(named.slice(colon + 1, named.size())).utf8()}, 20);
    // One phrase after the colon is a subtitle, read as before.
    const bool more_follow = asking.size() > 1 && !after.empty();
    if (word_count(head) >= 2 && !names_no_subject(head) && (after.size() >= 2 || more_follow)) return std::make_pair(head, after);
  }
  const auto listed = points_of({without_leading(named, {&subject_markers()}).utf8()}, 20);
  std::vector<std::string> more;
  for (std::size_t k = 1; k < asking.size(); ++k) more.push_back(asking[k].utf8());
  if (listed.empty() || listed.size() + points_of(more, 20).size() < 3) return std::nullopt;
  for (const auto& clause : context) {
    if (auto told = presented_subject(clause); told && !nothing_but(*told, {&deck_pronouns()})) return std::make_pair(*told, listed);
  }
  return std::nullopt;
}

}  // namespace tessaron::service::planner::reading

namespace tessaron::service::planner::reading {

namespace {

// Words that open a clause of cause ("Because …", "Comme …", "因为 …").
const List& cause_openers() {
  static const List list = longest_first({
      U"because", U"since", U"as", U"porque", U"como", U"ya que", U"dado que", U"puesto que", U"comme", U"parce que", U"puisque",
      U"vu que", U"weil", U"da", U"já que", U"visto que", U"karena", U"soalnya", U"sebab", U"berhubung", U"vì", U"bởi vì",
      U"tại vì", U"เพราะว่า", U"เพราะ", U"เนื่องจาก", U"क्योंकि", U"चूँकि", U"चूंकि", U"因为", U"因為", U"由于", U"由於",
      U"siccome", U"poiché", U"perché", U"dato che", U"visto che", U"omdat", U"aangezien", U"так как", U"поскольку",
      U"потому что", U"ponieważ", U"skoro", U"eftersom", U"çünkü", U"protože",
      // "…, so the listeners are …": what follows from the clause before opens this one
      U"so", U"and so", U"donc", U"alors", U"also", U"dus", U"así que", U"quindi", U"então", U"więc", U"joten", U"så", U"bo"});
  return list;
}

// Words that close a clause of cause by what follows from it ("…, so", "…, deshalb", "…nên", "…所以"), and the
// endings that make a verb one of cause in Japanese and Korean ("見るので", "보실 거라서").
const List& cause_closers() {
  static const List list = longest_first({
      U"and so", U"so", U"that's why", U"así que", U"por eso", U"por lo que", U"entonces", U"donc", U"alors", U"du coup",
      U"c'est pourquoi", U"deshalb", U"daher", U"darum", U"deswegen", U"also", U"então", U"por isso", U"quindi", U"perciò",
      U"per questo", U"dus", U"daarom", U"nên", U"cho nên", U"vì vậy", U"vậy nên", U"所以", U"因此", U"jadi", U"makanya",
      U"поэтому", U"так что", U"więc", U"dlatego", U"så", U"därför", U"इसलिए", U"ก็เลย", U"เลย", U"ดังนั้น", U"ので",
      U"ですので", U"から", U"んで", U"ため", U"için", U"거라서", U"거니까", U"라서", U"니까", U"기 때문에", U"때문에"});
  return list;
}

// Verbs of watching or listening, and of showing to someone ("X에게 보여줄", "X に見せる"): Korean ones are
// stems that take their endings on.
const List& watching_verbs() {
  static const List list = longest_first({
      U"watch", U"watching", U"see", U"view", U"listen", U"listening", U"ver", U"mirar", U"escuchar", U"regarder", U"regardent",
      U"voir", U"verront", U"écouter", U"zuschauen", U"zusehen", U"zuhören", U"schauen", U"schaut", U"sehen", U"ansehen",
      U"anschauen", U"gucken", U"assistir", U"assistirão", U"assistem", U"ouvir", U"guardare", U"guarderanno", U"vedere",
      U"ascoltare", U"kijken", U"zien", U"bekijken", U"luisteren", U"nonton", U"menonton", U"lihat", U"melihat",
      U"menyaksikan", U"dengar", U"mendengarkan", U"xem", U"nghe", U"ดู", U"ฟัง", U"देखेंगे", U"देखेंगी", U"देखेगा",
      U"देखेगी", U"देखने", U"सुनेंगे", U"观看", U"看", U"听", U"聽", U"見る", U"見ます", U"観る", U"ご覧", U"聞く", U"聴く",
      U"見せる", U"見せます", U"보실", U"보시", U"볼", U"보여", U"들으실", U"들을", U"смотреть", U"посмотрят", U"слушать",
      U"oglądać", U"obejrzą", U"słuchać", U"titta", U"tittar", U"lyssna", U"izleyecek", U"izleyeceği", U"izleyecekleri",
      U"dinleyecek", U"dinleyeceği", U"meekijken", U"kijken mee"});
  return list;
}

// What stands between the listeners and their verb, or after it, with no meaning of its own here: auxiliaries
// of the future, the deck's pronoun, "too", Asian particles of the subject or of whom it is shown to.
const List& watching_helpers() {
  static const List list = longest_first({
      U"will", U"'ll", U"are going to", U"is going to", U"are", U"is", U"gonna", U"be", U"it", U"this", U"too", U"also",
      U"with us", U"la", U"lo", U"van a", U"va a", U"vão", U"vai", U"qui", U"que", U"who", U"vont", U"va", U"le", U"les",
      U"zu", U"sich", U"das", U"es", U"an", U"mit", U"auch", U"werden", U"wird", U"nanti", U"akan", U"juga", U"sẽ", U"cùng",
      U"đấy", U"จะ", U"ด้วย", U"กัน", U"นะ", U"要", U"会", U"會", U"也", U"都", U"的", U"が", U"は", U"も", U"に", U"로",
      U"이", U"가", U"께서", U"에게", U"한테", U"께", U"거", U"것", U"예정이라서", U"будут", U"будет", U"będą", U"ook",
      U"gaan", U"zullen", U"sono", U"ya", U"ini", U"bakal", U"ska", U"kommer att"});
  return list;
}

// Words that open a cleft of who ("ce sont … qui", "yang nonton …", "it's … who").
const List& cleft_openers() {
  static const List list = longest_first({U"ce sont", U"c'est", U"c’est", U"ce seront", U"it's", U"it is", U"son", U"são",
                                          U"es", U"é", U"sono", U"yang"});
  return list;
}

// Family and close ones who watch at home: named without a role the listener nouns hold.
const List& kin_who_watch() {
  static const List list = longest_first({
      U"parents", U"grandparents", U"grandma", U"grandpa", U"kids", U"family", U"padres", U"abuelos", U"abuela", U"abuelo",
      U"tíos", U"hijos", U"familia", U"grands-parents", U"grand-mère", U"grand-père", U"enfants", U"famille", U"eltern",
      U"großeltern", U"oma", U"opa", U"kinder", U"familie", U"pais", U"avós", U"avó", U"avô", U"filhos", U"família",
      U"genitori", U"nonni", U"ouders", U"grootouders", U"orang tua", U"kakek", U"nenek", U"anak-anak", U"keluarga",
      U"bố mẹ", U"ba mẹ", U"cha mẹ", U"ông bà", U"con cái", U"gia đình", U"พ่อแม่", U"ปู่ย่า", U"ตายาย", U"คุณยาย", U"คุณย่า",
      U"คุณตา", U"คุณปู่", U"ครอบครัว", U"ลูก",
      U"माता-पिता", U"दादा-दादी", U"नाना-नानी", U"परिवार", U"बच्चे", U"父母", U"爸妈", U"爷爷奶奶", U"家人", U"孩子",
      U"両親", U"祖父母", U"家族", U"子供", U"子ども", U"부모님", U"할머니", U"할아버지", U"가족", U"아이들", U"родители",
      U"rodzice", U"dziadkowie", U"föräldrar", U"annem", U"babam", U"ailem", U"çocuklar",
      // aunts and uncles
      U"aunts", U"uncles", U"aunt", U"uncle", U"tías", U"tios", U"tias", U"tantes", U"oncles", U"tanten", U"onkel",
      U"tante", U"paman", U"bibi", U"cô chú", U"cô dì", U"chú", U"dì", U"ลุงป้า", U"น้าอา",
      U"चाचा-चाची", U"मामा-मामी", U"叔叔阿姨", U"おじとおば", U"おじ", U"おば", U"이모", U"삼촌", U"고모"});
  return list;
}

// Words of how plain or large the deck should be, which a wish of style for those who watch holds.
const List& style_words() {
  static const List list = longest_first({
      U"simple", U"simpler", U"easy", U"plain", U"clear", U"big", U"bigger", U"large", U"larger", U"short", U"sencilla", U"sencillo",
      U"fácil", U"clara", U"grande", U"grandes", U"facile", U"clair", U"claire", U"gros", U"einfach", U"leicht", U"groß", U"große",
      U"klar", U"simples", U"semplice", U"sederhana", U"simpel", U"mudah", U"besar", U"đơn giản", U"dễ hiểu", U"chữ to", U"ง่าย",
      U"ใหญ่", U"आसान", U"सरल", U"बड़ा", U"बड़े", U"简单", U"大一点", U"易懂", U"わかりやすく", U"分かりやすく", U"簡単", U"大きく",
      U"쉽게", U"크게", U"간단", U"eenvoudig", U"duidelijk", U"простой", U"попроще", U"проще", U"prosto", U"prosta", U"enkel",
      U"basit", U"sade"});
  return list;
}

std::size_t skip_spaces(const Text& text, std::size_t at, std::u32string_view also = U"") {
  while (at < text.size() && (is_space(text.typed[at]) || also.find(text.typed[at]) != std::u32string_view::npos)) ++at;
  return at;
}

// The longest word of `list` standing at `at`, as a whole word; its length, 0 when none.
std::size_t phrase_at(const Text& text, std::size_t at, const List& list) {
  for (const auto& word : list) {
    if (find_phrase(text, word, at) == at) return word.size();
  }
  return 0;
}

// `who` without the helpers that close it ("mes parents qui vont" → "mes parents") and those that open a cleft.
Text bare_watchers(Text who) {
  for (bool cut = true; cut;) {
    cut = false;
    who = trimmed(who);
    for (const auto& helper : watching_helpers()) {
      if (helper.size() >= who.size()) continue;
      const bool joined = !is_space(who.typed[who.size() - helper.size() - 1]);
      // A particle written on the noun ("부모님이", "両親が"): taken off when the noun stays a word.
      if (joined && !(spaceless(helper.front()) || (helper.front() >= 0xAC00 && helper.front() <= 0xD7AF))) continue;
      if (!who.lower.ends_with(helper)) continue;
      // Korean "이" follows a closed syllable only ("부모님이"), never "어린이".
      if (helper == U"이") {
        const char32_t before = who.lower[who.size() - 2];
        if (before < 0xAC00 || before > 0xD7A3 || (before - 0xAC00) % 28 == 0) continue;
      }
      who = who.slice(0, who.size() - helper.size());
      cut = true;
      break;
    }
  }
  for (const auto& opener : cleft_openers()) {
    if (opener.size() < who.size() && starts_with_phrase(who, opener)) return trimmed(who.slice(opener.size(), who.size()));
  }
  return who;
}

bool names_who_watch(const Text& who) {
  if (who.empty() || word_count(who) > 6 || vehicle_in(who).from != npos || holds_subject_marker(who) || count_span(who)) return false;
  if (names_listeners(who.utf8())) return true;
  const auto all = words(who);
  if (std::any_of(all.begin(), all.end(), [](const Text& w) { return names_people(trimmed(w)); })) return true;
  return std::any_of(kin_who_watch().begin(), kin_who_watch().end(), [&](const auto& kin) { return find_phrase(who, kin) != npos; });
}

// A wish of style said before the request ("keep it simple:", "要简单一点：", "やさしくお願いします。"): up to a
// colon, or a clause of its own with a request after it; where the request starts.
std::size_t after_style_wish(const Text& text, std::size_t from, bool alone) {
  const std::size_t colon = text.typed.find_first_of(U":：", from);
  const std::size_t stop = text.typed.find_first_of(U".!?。！？\n", from);
  const std::size_t mark = text.typed.find_first_of(U",，、", from);
  std::size_t end = npos;
  if (colon != npos && (stop == npos || colon < stop)) end = colon;
  else end = std::min(stop, mark);
  // Said alone in its message, the wish may end it.
  if (end == npos && !alone) return from;
  if (end == npos) end = text.size();
  const Text wish = trimmed(text.slice(from, end));
  const std::size_t next = std::min(skip_spaces(text, end + 1), text.size());
  if (wish.empty() || (next >= text.size() && !alone) || vehicle_in(wish).from != npos || holds_subject_marker(wish) || count_span(wish)) {
    return from;
  }
  // "일본어로 해 줘", "英語で作ってください": the language asked for is read as said.
  if (auto language = language_within(wish); language && !language->code.empty()) return from;
  // "add …", "drop …": an edit is no wish of style; "make it simple", "hazla sencilla" are.
  const bool styled = std::any_of(style_words().begin(), style_words().end(), [&](const auto& w) { return find_phrase(wish, w) != npos; });
  for (const List* verbs : {&point_verbs(), styled ? &point_verbs() : &edit_verbs(), &drop_leads()}) {
    if (std::any_of(verbs->begin(), verbs->end(), [&](const auto& verb) { return starts_with_phrase(wish, verb); })) return from;
  }
  return next;
}

}  // namespace

std::optional<AudienceFound> watchers_given_as_reason(const Text& text, bool alone) {
  const std::size_t limit = std::min(text.typed.find_first_of(U":：.!?。！？\n"), text.size());
  const std::size_t opener = phrase_at(text, 0, cause_openers());
  // The first verb of watching in the first clause of the sentence.
  std::size_t verb = npos, verb_size = 0;
  for (const auto& word : watching_verbs()) {
    const std::size_t at = find_phrase(text, word, opener);
    if (at != npos && at < limit && (at < verb || (at == verb && word.size() > verb_size))) {
      verb = at;
      verb_size = word.size();
    }
  }
  if (verb == npos) return std::nullopt;
  // "ดูแล" is taking care, no watching.
  if (text.lower.compare(verb, 3, U"ดูแล") == 0) return std::nullopt;
  // What the verb takes on: its Korean ending ("보시니까" closes the cause itself), helpers, then a word that
  // closes the cause.
  std::size_t at = verb + verb_size;
  bool closed = false;
  while (!closed && at < text.size() && text.lower[at] >= 0xAC00 && text.lower[at] <= 0xD7A3) {
    for (std::u32string_view ending : {U"라서", U"니까", U"어서", U"아서"}) {
      if (text.lower.compare(at, ending.size(), ending) == 0) {
        at += ending.size();
        closed = true;
        break;
      }
    }
    if (!closed) ++at;
  }
  for (bool moved = true; moved && at < limit;) {
    moved = false;
    // A comma may stand before what closes the cause ("…, so"), never inside the verb's helpers.
    const std::size_t next = skip_spaces(text, at);
    const std::size_t past_comma = skip_spaces(text, at, U",，、");
    if (std::size_t n = !closed ? phrase_at(text, past_comma, cause_closers()) : 0) {
      at = past_comma + n;
      closed = moved = true;
    } else if (std::size_t h = !closed ? phrase_at(text, next, watching_helpers()) : 0) {
      at = next + h;
      moved = true;
    }
  }
  if (!opener && !closed) return std::nullopt;
  Text who = bare_watchers(text.slice(opener, verb));
  // "yang nonton orang tua saya", "Zuschauen werden die Eltern": the listeners after their verb, up to the
  // clause's mark.
  // Helpers alone before the verb ("la guarderanno i miei nonni"), or an auxiliary of the future after it
  // ("смотреть будут мои родители").
  static const List futures = {U"будут", U"будет", U"werden", U"wird", U"będą", U"będzie"};
  const Text before_verb = trimmed(text.slice(opener, verb));
  const std::size_t after = skip_spaces(text, verb + verb_size);
  const bool verb_first = (!before_verb.empty() && nothing_but(before_verb, {&cleft_openers(), &watching_helpers()})) ||
                          (before_verb.empty() && std::any_of(futures.begin(), futures.end(),
                                                              [&](const auto& f) { return find_phrase(text, f, after) == after; }));
  const bool after_verb = verb_first && opener > 0;
  if (after_verb) {
    const std::size_t end = std::min(text.typed.find_first_of(U",，、:：.。!！?？\n", at), text.size());
    who = bare_watchers(text.slice(at, end));
    at = end;
  }
  // The verb ends its clause ("Because kids watch too much TV" goes on with the subject).
  const std::size_t next = skip_spaces(text, at);
  const bool thai_phrase_end = at > 0 && thai(text.typed[at - 1]) && at < text.size() && is_space(text.typed[at]);
  if (!closed && !thai_phrase_end && next < text.size() && std::u32string_view(U",，、:：.。!！?？\n").find(text.typed[next]) == npos) {
    return std::nullopt;
  }
  if (!names_who_watch(who)) return std::nullopt;
  // "아이들이 TV를 볼", "子供がテレビを見る": what they watch is named, so the clause is about it.
  for (const auto& word : words(who)) {
    const Text w = trimmed(word);
    if (w.lower.find(U'を') != npos || (w.size() > 1 && (w.lower.ends_with(U"을") || w.lower.ends_with(U"를")))) return std::nullopt;
  }
  // "来月の交流会で留学生に見せる", "회의에서 직원들이 볼": the gathering where they watch is no part of them.
  for (std::u32string_view where : {U"で", U"에서"}) {
    const std::size_t cut = who.lower.rfind(where);
    if (cut == npos || cut == 0) continue;
    const Text after = trimmed(who.slice(cut + where.size(), who.size()));
    if (names_who_watch(after)) who = after;
  }
  const std::size_t from = skip_spaces(text, at, U",，、:：.。!！");
  if (from >= text.size() && !alone) return std::nullopt;
  if (from >= text.size()) return AudienceFound{who.utf8(), Text()};
  return AudienceFound{who.utf8(), text.slice(after_style_wish(text, from, alone), text.size())};
}

bool says_where_listeners_come_from(const std::u32string& word, const std::u32string& next_word) {
  static const List participles = {U"आए", U"आये", U"आई", U"आया", U"आने", U"आनेवाले"};
  return word == U"से" && one_of(participles, next_word);
}

}  // namespace tessaron::service::planner::reading
