#include "service/request_edits.h"

#include <algorithm>
#include <initializer_list>
#include <string_view>

#include <unicode/uchar.h>

#include "service/language_reading.h"
#include "service/number_reading.h"
#include "service/planner_lexicon.h"
#include "service/request_audience.h"
#include "service/request_counts.h"
#include "service/request_deferral.h"
#include "service/request_labels.h"
#include "service/request_points.h"
#include "service/request_positions.h"
#include "service/request_reading.h"
#include "service/request_subject.h"
#include "service/request_text.h"

namespace tessaron::service::planner::reading {

namespace {

// What a tone word is said with: "keep it light", "que sea divertida", "che sia", "Resmi olsun", "pour
// rire", "с юмором", "in a playful way", "轻松一点的风格".
const List& tone_frames() {
  static const List list = longest_first({U"que sea", U"que seja", U"que soit", U"che sia", U"sia", U"sea", U"seja",
                                          U"soit", U"olsun", U"olsa", U"sein", U"soll", U"be", U"with", U"con", U"com",
                                          U"avec", U"mit", U"for", U"pour", U"para", U"per", U"zum", U"с", U"со", U"z", U"met", U"in a", U"way", U"manner",
                                          U"de forma", U"de manera", U"de maneira", U"in modo", U"op een", U"manier",
                                          U"een", U"beetje", U"bit", U"little", U"touch", U"of", U"eher", U"ett", U"lite",
                                          U"và", U"một chút", U"chút", U"nhưng", U"ได้", U"แบบ", U"रखें", U"रखो",
                                          U"रखिए", U"बनाएं", U"बनाइए", U"हो", U"게요", U"하게",
                                          // comparatives and degrees ("more playful", "etwas lockerer", "vui vẻ hơn")
                                          U"more", U"a bit", U"a little", U"slightly", U"plus", U"un peu", U"más", U"mais",
                                          U"um pouco", U"più", U"un po'", U"mehr", U"etwas", U"meer", U"iets", U"bardziej",
                                          U"более", U"daha", U"lebih", U"sedikit", U"hơn", U"một chút", U"ขึ้น", U"หน่อย",
                                          U"थोड़ा", U"もっと", U"少し", U"ちょっと", U"더", U"좀", U"조금", U"更"});
  return list;
}

// Endings a tone word takes as an adverb or in agreement ("formalnie", "formellt", "divertida",
// "юмором", "lustige", "formally").
const List& tone_endings() {
  static const List list = {U"ly", U"e", U"r", U"er", U"es", U"en", U"a", U"o", U"as", U"os", U"ie", U"nie", U"ne", U"ny", U"na",
                            U"t", U"ment", U"ement", U"mente", U"ом", U"ой", U"ая", U"ый", U"ий", U"о", U"у", U"ым", U"i"};
  return list;
}

// After a tone word in scripts without spaces: a degree ("轻松一点", "正式一點", "สนุกๆ") or a kana ending
// ("楽しく").
const List& tone_degrees() {
  static const List list = longest_first({U"一点", U"一點", U"一些", U"点", U"點", U"些", U"ๆ"});
  return list;
}

// A tone word as listed, or a marker with a few words of its own ("tone: dry and wry").
std::optional<std::string> tone_as_listed(const Text& clause);
std::optional<std::string> tone_by_forms(const Text& clause);

// Tone words that are nouns or plain adjectives as well ("light", "humor", "simple"): a tone only when
// said with a frame ("keep it light", "con humor", "pour rire", "简单点"), else they may be points.
const List& framed_tone_words() {
  static const List list = longest_first({U"light", U"simple", U"fun", U"humor", U"humour", U"rire", U"sencillo",
                                          U"sencilla", U"simples", U"semplice", U"юмор", U"简单", U"簡單", U"सरल"});
  return list;
}

// Verbs that keep or make the deck so ("keep it light", "halte es locker", "mantenlo simple").
const List& keep_verbs() {
  static const List list = longest_first({U"keep", U"make", U"stay", U"halte", U"halt", U"mach", U"garde", U"gardez",
                                          U"rends", U"fais", U"mantén", U"mantenlo", U"mantenla", U"hazlo", U"hazla",
                                          U"mantenha", U"mantieni", U"rendi", U"fallo", U"falla", U"houd", U"maak",
                                          U"zrób", U"сделай", U"buat", U"làm", U"tutun", U"håll", U"gör",
                                          // verbs that give it a tone ("ponle un tono divertido", "dale", "gib ihr")
                                          U"pon", U"ponle", U"dale", U"dai", U"dagli", U"donne", U"donnez", U"gib", U"give",
                                          U"dá", U"dê",
                                          // "deixa mais descontraído", "torna-a mais leve", "bikin lebih santai"
                                          U"deixa", U"deixe", U"torna", U"torne", U"faz", U"faça", U"bikin", U"jadikan",
                                          U"сделайте", U"rendila", U"rendilo"});
  return list;
}

// The clause with its tone words taken out, by their forms; whether there was one.
bool without_tone_forms(Text& clause, const List& tones) {
  bool found = false;
  for (const auto& word : tones) {
    for (std::size_t at = clause.lower.find(word); at != npos; at = clause.lower.find(word, at + 1)) {
      const bool joined = spaceless(word.front()) || hangul(word.front());
      if (!joined && at > 0 && word_char(clause.lower[at - 1])) continue;
      std::size_t end = at + word.size();
      if (joined) {
        for (bool more = true; more && end < clause.size();) {
          more = false;
          const char32_t c = clause.lower[end];
          if ((c >= 0x3041 && c <= 0x309F) || hangul(c)) {
            ++end;
            more = true;
            continue;
          }
          for (const auto& degree : tone_degrees()) {
            if (clause.lower.compare(end, degree.size(), degree) == 0) {
              end += degree.size();
              more = true;
              break;
            }
          }
        }
      } else {
        std::size_t word_end = end;
        while (word_end < clause.size() && word_char(clause.lower[word_end])) ++word_end;
        if (word_end != end && !one_of(tone_endings(), std::u32string_view(clause.lower).substr(end, word_end - end))) continue;
        end = word_end;
      }
      for (std::size_t k = at; k < end; ++k) clause.typed[k] = clause.lower[k] = U' ';
      found = true;
    }
  }
  return found;
}

}  // namespace

std::optional<ToneByVehicle> tone_by_vehicle(const Text& clause) {
  const auto all = words(clause);
  const auto is_tone = [](const Text& word) {
    Text plain = trimmed(word);
    Text framed = plain;
    return (without_tone_forms(plain, tone_words()) && collapsed(plain).empty()) ||
           (without_tone_forms(framed, framed_tone_words()) && collapsed(framed).empty());
  };
  for (std::size_t i = 0; i < all.size(); ++i) {
    const bool vehicle = std::any_of(vehicle_words().begin(), vehicle_words().end(), [&](const auto& v) { return all[i].lower == v; });
    if (!vehicle) continue;
    // "a fun deck", "eine lockere Präsentation", "une présentation ludique", "una presentación divertida"
    for (const std::size_t k : {i - 1, i + 1}) {
      if (k >= all.size() || !is_tone(all[k])) continue;
      const std::size_t at = clause.typed.find(all[k].typed);
      if (at == npos) continue;
      return ToneByVehicle{trimmed(all[k]).utf8(), cut_out(clause, at, at + all[k].size())};
    }
  }
  return std::nullopt;
}

std::optional<std::string> tone_of(const Text& clause) {
  if (auto said = tone_by_forms(clause)) return said;
  return tone_as_listed(clause);
}

namespace {

// "not too", "pas trop", "nicht zu", "不要太": a tone asked by its opposite, kept in what is said.
const List& tone_negations() {
  static const List list = longest_first({U"not too", U"not so", U"not", U"pas trop", U"pas si", U"pas", U"nicht zu",
                                          // "nothing too formal": what is not wanted named as a thing
                                          U"nothing too", U"nothing", U"rien de trop", U"rien de", U"nada muy", U"nada demasiado",
                                          U"nada de", U"nada muito", U"nada", U"niente di troppo", U"niente di", U"nichts zu",
                                          U"nichts", U"niets te", U"niets",
                                          U"nicht so", U"nicht", U"no tan", U"no muy", U"no", U"não muito", U"não tão",
                                          U"não", U"non troppo", U"non", U"niet te", U"niet", U"jangan terlalu", U"jangan",
                                          U"tidak terlalu", U"không quá", U"đừng quá", U"ไม่", U"อย่า", U"मत", U"너무",
                                          U"지 않게", U"すぎない", U"過ぎない", U"不要太", U"别太", U"不太"});
  return list;
}

// A tone word in one of its forms, with the words it is said with ("Can the tone be more playful?").
std::optional<std::string> tone_by_forms(const Text& clause) {
  Text rest = clause;
  const bool plain = without_tone_forms(rest, tone_words());
  Text framed = rest;
  if (without_tone_forms(framed, framed_tone_words())) {
    const auto holds = [&](const List& list) {
      return std::any_of(list.begin(), list.end(), [&](const auto& w) { return find_phrase(clause, w) != npos; });
    };
    if (plain || holds(tone_frames()) || holds(keep_verbs()) || holds(tone_markers()) || holds(tone_degrees())) rest = framed;
  }
  if (rest.lower == clause.lower) return std::nullopt;
  if (!nothing_but(rest, {&tone_markers(), &filler_words(), &conjunctions(), &tone_frames(), &tone_degrees(), &keep_verbs(),
                          &request_leads(), &tone_negations()})) {
    return std::nullopt;
  }
  const Text value = collapsed(without_phrases(clause, {&tone_markers(), &filler_words(), &tone_frames(), &tone_degrees(), &keep_verbs(),
                                                        &request_leads()}));
  std::string tone = trimmed(value).utf8();
  if (tone.empty()) return std::nullopt;
  return tone;
}

std::optional<std::string> tone_as_listed(const Text& clause) {
  bool marked = false;
  bool worded = false;
  for (const auto& m : tone_markers()) marked = marked || find_phrase(clause, m) != npos;
  for (const auto& t : tone_words()) worded = worded || find_phrase(clause, t) != npos;
  if (!marked && !worded) return std::nullopt;
  // "warna nada", "kunci nada": a marker that closes a phrase of words of no tone is a noun of that phrase.
  if (!worded) {
    const auto all = words(clause);
    const bool closes_only = all.size() >= 2 && !spaceless(clause.lower.front()) && !hangul(clause.lower.front()) &&
                             std::none_of(all.begin(), all.end() - 1, [](const Text& w) { return one_of(tone_markers(), trimmed(w, U" :").lower); }) &&
                             one_of(tone_markers(), trimmed(all.back()).lower) && clause.typed.find_first_of(U":=") == npos;
    if (closes_only) return std::nullopt;
  }
  const Text leftover = collapsed(without_phrases(clause, {&tone_words(), &tone_markers(), &filler_words(), &conjunctions()}));
  if (!leftover.empty()) {
    // "tone: something of its own" names a tone in a few words.
    if (!marked || word_count(leftover) > 2 || leftover.size() > 24) return std::nullopt;
  }
  const Text value = collapsed(without_phrases(clause, {&tone_markers(), &filler_words(), &tone_degrees()}));
  std::string tone = trimmed(value).utf8();
  if (tone.empty()) return std::nullopt;
  return tone;
}

}  // namespace

namespace {

// The stems of "short", "long" and "detailed" in each language: their comparatives, adverbs and verbs
// start with them ("kürzer", "raccourcis", "curta", "skróć", "kısa", "längre", "短く", "짧게", "छोटा").
struct SizeStem {
  std::u32string stem;
  int step;
};
const std::vector<SizeStem>& size_stems() {
  static const std::vector<SizeStem> stems = [] {
    std::vector<SizeStem> out;
    for (const char32_t* stem : {U"short", U"brief", U"kürz", U"kurz", U"knapp", U"court", U"raccourc", U"abrège", U"abrég",
                                 U"cort", U"acort", U"curt", U"encurt", U"breve", U"accorci", U"kort", U"verkort", U"krót",
                                 U"skróć", U"skróc", U"корот", U"сократ", U"kısa", U"kısalt", U"singkat", U"pendek",
                                 U"persingkat", U"dipersingkat", U"ringkas", U"diringkas", U"dipendekkan", U"ngắn gọn", U"ngắn", U"rút gọn", U"súc tích", U"สั้น", U"छोट", U"संक्षिप्त", U"짧",
                                 U"줄여", U"短", U"縮め", U"简短", U"簡短", U"缩短", U"縮短", U"zkrať", U"zkrát", U"zkrat",
                                 U"скорот", U"اختصر", U"قصّر"}) {
      out.push_back({stem, -1});
    }
    for (const char32_t* stem : {U"long", U"leng", U"läng", U"lang", U"allong", U"larg", U"alarg", U"along", U"lung",
                                 U"allung", U"verleng", U"dłuż", U"wydłuż", U"длин", U"удлин", U"uzun", U"uzat", U"panjang",
                                 U"perpanjang", U"diperpanjang", U"dipanjangkan", U"dài", U"ยาว", U"लंब", U"길", U"長", U"长", U"detail", U"détaill",
                                 U"detall", U"detalh", U"dettagli", U"gedetailleerd", U"ausführlich", U"szczegół",
                                 U"подроб", U"detaylı", U"ayrıntı", U"utförlig", U"detaljer", U"rinci", U"chi tiết",
                                 U"ละเอียด", U"विस्तार", U"विस्तृत", U"자세", U"상세", U"詳し", U"詳細", U"详细", U"详尽",
                                 U"prodluž", U"prodlouž", U"förläng", U"подовж"}) {
      out.push_back({stem, 1});
    }
    std::stable_sort(out.begin(), out.end(), [](const auto& a, const auto& b) { return a.stem.size() > b.stem.size(); });
    return out;
  }();
  return stems;
}

// Words that turn a stem's way round ("less detailed", "moins long", "weniger ausführlich").
const List& less_words() {
  static const List list = longest_first({U"less", U"moins", U"menos", U"weniger", U"meno", U"minder", U"mniej", U"менее",
                                          U"kurang", U"ít", U"बिना", U"덜"});
  return list;
}

// Words that say how much, or than what, beside a comparative ("a bit", "than usual", "もう少し", "daha").
const List& degree_words() {
  static const List list = longest_first({U"than usual", U"than now", U"que d'habitude", U"als sonst", U"de lo normal",
                                          U"do que o normal", U"del solito", U"dan biasa", U"hơn bình thường", U"bình thường",
                                          U"daha", U"biraz", U"mais", U"más", U"più", U"plus", U"mehr", U"meer", U"bardziej",
                                          U"более", U"lebih", U"hơn", U"và", U"और", U"थोड़ा", U"थोड़ी", U"ज़रा", U"もう", U"少し",
                                          U"ちょっと", U"め", U"もっと", U"一点", U"一點", U"一些", U"点", U"點", U"些", U"좀", U"더",
                                          U"조금", U"ขึ้น", U"ลง", U"อีก", U"หน่อย", U"ๆ", U"ett", U"lite", U"gör", U"yap", U"den",
                                          U"deixa", U"deixe", U"rendila", U"rendilo", U"रखें", U"रखो", U"रखिए", U"करें", U"करो",
                                          U"बनाइए", U"बनाएं", U"बनाओ", U"se", U"से", U"กว่านี้", U"กว่าเดิม", U"กว่า",
                                          U"than this", U"que ça", U"que isso", U"que esto", U"als jetzt", U"dari ini",
                                          U"hơn nữa", U"よりも", U"より", U"이것보다", U"보다", U"比现在", U"sikit", U"sedikit",
                                          U"lagi", U"trochę", U"trochu", U"немного", U"чуть", U"lite", U"biraz"});
  return list;
}

// The step a stem gives the clause, and the clause with every word that starts with a stem taken out
// (in scripts without spaces, the stem with the kana of its ending: "長めにして", "短くして").
int size_step(Text& clause) {
  int step = 0;
  for (const auto& [stem, way] : size_stems()) {
    for (std::size_t at = clause.lower.find(stem); at != npos; at = clause.lower.find(stem, at + 1)) {
      const bool joined = spaceless(stem.front()) || hangul(stem.front());
      if (!joined && at > 0 && word_char(clause.lower[at - 1])) continue;
      // "los cortos de Cannes", "the shorts": after an article the word is a noun, no size.
      if (!joined && at > 0) {
        static const List articles = {U"the", U"los", U"las", U"el", U"les", U"des", U"os", U"as", U"gli", U"die", U"der",
                                      U"den", U"het", U"de"};
        const auto before = words(clause.slice(0, at));
        if (!before.empty() && one_of(articles, trimmed(before.back()).lower)) continue;
      }
      std::size_t end = at + stem.size();
      if (joined) {
        while (end < clause.size() && clause.lower[end] >= 0x3041 && clause.lower[end] <= 0x309F) ++end;  // hiragana
        while (end < clause.size() && hangul(clause.lower[end])) ++end;
      } else {
        while (end < clause.size() && word_char(clause.lower[end])) ++end;
        // An ending, not another word that starts alike ("longevity", "Langeweile").
        if (end - at - stem.size() > 4) continue;
      }
      for (std::size_t k = at; k < end; ++k) clause.typed[k] = clause.lower[k] = U' ';
      step = way;
    }
  }
  return step;
}

}  // namespace

namespace {
const List& also_words();
const List& noun_articles();
const List& counters();
const List& object_particles();
Text without_numbers(Text text);
bool count_said_as_target(const Text& clause);
}  // namespace
const List& slide_count_nouns();
const List& edit_joiners();

namespace {
// The mark that makes a point the object of a verb after it ("X को", "X를", "Xを").
const List& object_particles_of_points() {
  static const List list = {U"को", U"를", U"을", U"を", U"は"};
  return list;
}
}  // namespace

namespace {

// "Vaihda X Y:hen", "vaihda X marjastukseen", "korvaa X Y:llä": Finnish says what comes by a case ending on it (into:
// illative or translative; with: adessive), with no word between. What comes is the run of words at the end that
// carry the ending; the ending written after a colon goes.
std::optional<Replaced> replaced_by_cases(const Text& text) {
  static const List verbs = longest_first({U"vaihda", U"vaihtakaa", U"korvaa", U"korvatkaa", U"muuta", U"muuttakaa"});
  static const List endings = longest_first({U"seen", U"siin", U"hin", U"hen", U"han", U"hon", U"hun", U"hyn", U"hän",
                                             U"hön", U"aan", U"een", U"iin", U"oon", U"uun", U"yyn", U"ään", U"öön", U"ksi",
                                             U"lla", U"llä"});
  Text body;
  for (const auto& verb : verbs) {
    if (verb.size() < text.size() && starts_with_phrase(text, verb)) {
      body = trimmed(text.slice(verb.size(), text.size()));
      break;
    }
  }
  if (body.empty()) return std::nullopt;
  const auto all = words(body);
  const auto starts = word_starts(body, all);
  const auto cased = [&](const Text& word) {
    const std::u32string w = trimmed(word).lower;
    return std::any_of(endings.begin(), endings.end(), [&](const auto& e) { return w.size() > e.size() + 2 && w.ends_with(e); });
  };
  std::size_t first = all.size();
  while (first > 1 && cased(all[first - 1])) --first;
  if (first == all.size() || first == 0) return std::nullopt;
  const Text out = trimmed(body.slice(0, starts[first]));
  Text in = trimmed(body.slice(starts[first], body.size()));
  // "SEO:hon": the ending after a colon is none of the name.
  if (const std::size_t colon = in.lower.rfind(U':'); colon != npos && colon > 0 && colon + 5 > in.size()) in = trimmed(in.slice(0, colon));
  // "vaihda kieli englanniksi", "muuta sävy rennommaksi": a part of the deck changed, no point.
  static const List deck_parts = {U"kieli", U"kielen", U"sävy", U"sävyn", U"otsikko", U"otsikon", U"yleisö", U"yleisön",
                                  U"kohderyhmä", U"kohderyhmän", U"aihe", U"aiheen", U"määrä", U"määrän", U"diojen", U"dioja",
                                  U"diat", U"esitys", U"esityksen", U"se", U"sen", U"ne", U"tyyli", U"tyylin"};
  if (out.empty() || in.empty() || nothing_but(out, {&deck_parts, &filler_words()}) || language_asked(text) || count_span(text)) {
    return std::nullopt;
  }
  return Replaced{out, in};
}

}  // namespace

std::optional<Replaced> replaced_of(const Text& clause) {
  static const List verbs = longest_first({U"swap", U"replace", U"switch", U"exchange", U"troca", U"trocar", U"substitui",
                                           U"substitua", U"substituir", U"cambia", U"sustituye", U"reemplaza", U"remplace",
                                           U"remplacez", U"échange", U"ersetze", U"ersetz", U"tausche", U"tausch", U"sostituisci",
                                           U"vervang", U"zamień", U"ganti", U"thay",
                                           // verbs of changing one thing into another ("change X to Y", "đổi X thành Y")
                                           U"change", U"turn", U"ändere", U"änder", U"mude", U"muda", U"troque", U"cambie",
                                           U"modifica", U"ubah", U"đổi", U"thay đổi", U"เปลี่ยน", U"把",
                                           // Czech, Polish, Russian, Ukrainian, Swedish, Arabic, Malay
                                           U"vyměň", U"vyměňte", U"nahraď", U"nahraďte", U"zaměň", U"zastąp", U"podmień",
                                           U"замени", U"замените", U"заміни", U"замініть", U"byt ut", U"byt", U"ersätt",
                                           U"استبدل", U"بدّل", U"غيّر", U"tukar", U"tukarkan", U"gantikan",
                                           // verbs of renaming ("rename X to Y", "Nenn X um in Y", "renomme X en Y")
                                           U"rename", U"renomme", U"renommez", U"renombra", U"renomeia", U"renomeie",
                                           U"rinomina", U"hernoem", U"nenn", U"nenne", U"benenn", U"benenne", U"zmień",
                                           U"zmieńcie", U"переименуй", U"переименуйте", U"перейменуй", U"byt namn på",
                                           U"döp om", U"přejmenuj", U"yeniden adlandır", U"đổi tên", U"เปลี่ยนชื่อ"});
  static const List joins = longest_first({U"for", U"with", U"by", U"por", U"par", U"durch", U"gegen", U"con", U"met",
                                           U"na", U"dengan", U"bằng", U"to", U"into", U"in", U"en", U"em", U"thành", U"jadi",
                                           U"pela", U"pelo", U"pelas", U"pelos", U"para", U"sang", U"को", U"を",
                                           U"menjadi", U"เป็น", U"换成", U"換成", U"改成", U"替换成", U"替換成", U"变成",
                                           U"變成", U"改为", U"改為", U"za", U"на", U"mot", U"med", U"door", U"kepada", U"إلى", U"الى",
                                           // what a point is renamed to ("hernoem X naar Y", "переименуй X в Y", "改名为")
                                           U"naar", U"в", U"como", U"改名为", U"改名為", U"改叫", U"更名为", U"更名為"});
  // What is changed is a point, never a part of the deck ("change the tone to playful").
  static const List deck_parts = longest_first({U"tone", U"title", U"audience", U"language", U"style", U"length", U"ton",
                                                U"titre", U"public", U"langue", U"tono", U"título", U"público", U"idioma",
                                                U"titel", U"publikum", U"sprache", U"stil", U"judul", U"bahasa", U"gaya",
                                                U"giọng", U"tiêu đề", U"ngôn ngữ", U"ภาษา", U"ชื่อเรื่อง", U"语言", U"語言",
                                                U"标题", U"標題", U"语气", U"語氣"});
  // German puts the verb last: "Kosten durch Notfallkontakte ersetzen".
  // So do Hindi, Japanese and Korean: "X को Y से बदल दो", "XをYに変えて", "X를 Y로 바꿔 줘".
  static const List last_verbs = longest_first({U"ersetzen", U"austauschen", U"tauschen", U"से बदल दो", U"से बदलो",
                                                U"से बदल दें", U"से बदल दीजिए", U"से बदलें", U"に変えてください", U"に変えて",
                                                U"に替えて", U"に置き換えて", U"に置き換えてください", U"으로 바꿔 주세요",
                                                U"로 바꿔 주세요", U"으로 바꿔 줘", U"로 바꿔 줘", U"으로 바꿔줘", U"로 바꿔줘",
                                                U"으로 바꿔", U"로 바꿔", U"으로 교체해 줘", U"로 교체해 줘",
                                                // the joining ending of a first edit ("X를 Y로 바꾸고, …")
                                                U"으로 바꾸고", U"로 바꾸고", U"으로 바꿔 주고", U"로 바꿔 주고",
                                                U"으로 변경해 주세요", U"로 변경해 주세요", U"으로 변경하고", U"로 변경하고",
                                                U"に変更して", U"に変更してください", U"に直して", U"に直してください"});
  // Verbs that stand between what goes and what comes, said of the point ("X diganti jadi Y", "X का नाम
  // बदलकर Y कर दो", "X đổi thành Y", "X เปลี่ยนเป็น Y").
  static const List middle_verbs = longest_first({U"diganti jadi", U"diganti menjadi", U"diganti dengan", U"diubah jadi",
                                                  U"diubah menjadi", U"ganti jadi", U"ganti menjadi", U"ubah jadi",
                                                  U"đổi thành", U"đổi lại thành", U"sửa thành", U"thay bằng", U"thay thành",
                                                  U"เปลี่ยนเป็น", U"แก้เป็น", U"का नाम बदलकर", U"को बदलकर", U"का नाम",
                                                  U"zu", U"wird zu", U"devient", U"pasa a ser", U"vira"});
  // What closes the point that comes in those ("Y कर दीजिए", "Y ya", "Y nhé").
  static const List closing_tails = longest_first({U"कर दीजिए", U"कर दीजिये", U"कर दो", U"कर दें", U"करें", U"करो",
                                                   U"रख दीजिए", U"रखिए", U"ya", U"aja", U"saja", U"deh", U"nhé", U"nha",
                                                   U"giúp mình", U"giúp tôi", U"ครับ", U"ค่ะ", U"นะ", U"หน่อย", U"um",
                                                   U"please", U"bitte", U"por favor", U"s'il te plaît", U"s'il vous plaît"});
  // Korean marks the object on its last word ("물 주기를 멀칭"): the mark joins.
  static const List object_marks = {U"를 ", U"을 "};
  // "actually swap X for Y", "oh and change X to Y"
  const Text text = without_leading(trimmed(clause), {&filler_words(), &polite_words(), &request_leads(), &also_words(), &edit_joiners()});
  const auto closed = [&](const Text& said) {
    return trimmed(without_trailing(trimmed(said), {&closing_tails, &polite_words(), &request_tails()}));
  };
  // German parts the verb from "um" ("Nenn X bitte um in Y", "Benenne X in Y um").
  static const List separable = {U"um", U"bitte um", U"doch um", U"mal um"};
  for (const auto& middle : middle_verbs) {
    const std::size_t at = find_phrase(text, middle);
    if (at == npos || at == 0 || middle.size() <= 2) continue;
    const Text out = trimmed(without_trailing(trimmed(without_leading(text.slice(0, at), {&filler_words(), &polite_words()})),
                                              {&object_particles_of_points()}));
    const Text in = closed(text.slice(at + middle.size(), text.size()));
    if (!out.empty() && !in.empty() && word_count(out) <= 8) return Replaced{out, in};
  }
  // "तीसरे वाले को 'X' कर दो": a point named by its place made into another with a light verb.
  static const List making = longest_first({U"कर दो", U"कर दीजिए", U"कर दीजिये", U"कर दें", U"करें", U"करो", U"बना दो", U"बना दीजिए"});
  if (const std::size_t object = find_phrase(text, U"को"); object != npos && object > 0) {
    const Text out = trimmed(text.slice(0, object));
    const Text said = trimmed(text.slice(object + 2, text.size()), U" .!?।");
    const Text in = trimmed(without_trailing(without_trailing(said, {&polite_words()}), {&making}));
    if (in.size() < said.size() && !in.empty() && (ordinal_alone(out) || ordinal_before_name(out, nullptr))) return Replaced{out, in};
  }
  Text body;
  for (const auto& verb : verbs) {
    if (verb.size() < text.size() && starts_with_phrase(text, verb)) {
      body = trimmed(text.slice(verb.size(), text.size()));
      break;
    }
  }
  if (body.empty()) {
    for (const auto& verb : last_verbs) {
      if (verb.size() < text.size() && ends_with_phrase(text, verb)) {
        body = trimmed(text.slice(0, text.size() - verb.size()));
        for (const auto& mark : object_marks) {
          const std::size_t at = body.lower.find(mark);
          if (at != npos && at > 0) return Replaced{trimmed(body.slice(0, at)), trimmed(body.slice(at + mark.size(), body.size()))};
        }
        // "X는 Y로 바꿔 주세요", "XはYに変えて": what goes may be the topic instead of the object. "는" also closes
        // a verb before its noun ("하는 방법"), so the last topic mark parts them.
        for (const std::u32string_view mark : {U"는 ", U"은 ", U"は"}) {
          const std::size_t at = body.lower.rfind(mark);
          if (at == npos || at == 0 || at + mark.size() >= body.size()) continue;
          const Text out = trimmed(body.slice(0, at)), in = trimmed(body.slice(at + mark.size(), body.size()));
          if (!out.empty() && !in.empty()) return Replaced{out, in};
        }
        break;
      }
    }
  }
  // "浇水换成覆盖": the verb that joins them alone, in a script without spaces.
  static const List changed_into = longest_first({U"换成", U"換成", U"改成", U"替换成", U"替換成", U"变成", U"變成", U"改为", U"改為",
                                                   U"改名为", U"改名為", U"改叫", U"更名为", U"更名為"});
  if (body.empty() && !text.empty() && spaceless(text.lower.front())) {
    for (const auto& join : changed_into) {
      if (text.lower.find(join) != npos && text.lower.find(join) > 0) {
        body = text;
        break;
      }
    }
  }
  if (body.empty()) {
    if (auto cased = replaced_by_cases(text)) return cased;
    return std::nullopt;
  }
  // The first word that joins them parts them ("rename X to clothing for rain": "for" is of what comes).
  std::vector<std::pair<std::size_t, std::u32string>> found_joins;
  for (const auto& join : joins) {
    // "nenn das Thema „Jazz in Europa“": a join inside a quoted name is a word of the name, also when the clause's
    // end took the closing quote.
    const auto in_name = [&](std::size_t at) {
      if (inside_quotes(body, at)) return true;
      const std::size_t open = body.typed.find_last_of(U"\"«“„「『", at);
      return open != npos && open < at && body.typed.find_first_of(U"\"»”“」』", open + 1) == npos;
    };
    std::size_t at = find_phrase(body, join);
    while (at != npos && in_name(at)) at = find_phrase(body, join, at + 1);
    if (at != npos && at > 0) found_joins.emplace_back(at, join);
  }
  std::stable_sort(found_joins.begin(), found_joins.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  for (const auto& [at, join] : found_joins) {
    Text out = trimmed(without_trailing(without_leading(trimmed(body.slice(0, at)), {&filler_words(), &polite_words()}),
                                        {&separable, &polite_words()}));
    Text in = trimmed(without_trailing(closed(body.slice(at + join.size(), body.size())), {&separable}));
    if (out.empty() || in.empty()) continue;
    if (nothing_but(out, {&deck_parts, &tone_markers(), &slide_words(), &vehicle_words(), &deck_pronouns(), &filler_words(),
                          &articles()})) {
      return std::nullopt;
    }
    return Replaced{out, in};
  }
  // Arabic writes "with" on the word it joins ("استبدل X بالعسل").
  if (const std::size_t at = body.lower.find(U" ب"); at != npos) {
    std::size_t from = at + 2;
    if (from < body.size() && body.lower[from] == U'ـ') ++from;
    const Text out = trimmed(body.slice(0, at));
    const Text in = trimmed(body.slice(from, body.size()));
    if (!out.empty() && !in.empty()) return Replaced{out, in};
  }
  return std::nullopt;
}

std::optional<StepByVehicle> step_by_vehicle(const Text& clause) {
  // "two slides shorter" changes the count by two.
  if (count_change_of(clause) != 0) return std::nullopt;
  const auto all = words(clause);
  for (std::size_t i = 0; i < all.size(); ++i) {
    if (!one_of(vehicle_words(), trimmed(all[i]).lower)) continue;
    for (const int side : {-1, 1}) {
      // "uma apresentação mais detalhada": a word of degree may stand between.
      std::size_t k = i + side;
      while (k < all.size() && (one_of(degree_words(), all[k].lower) || one_of(more_words(), all[k].lower))) k += side;
      if (k >= all.size()) continue;
      Text word = trimmed(all[k]);
      const int step = size_step(word);
      if (step == 0 || !collapsed(word).empty()) continue;
      const std::size_t from = clause.typed.find(all[std::min(k, i + side)].typed);
      const std::size_t to_word = clause.typed.find(all[std::max(k, i + side)].typed);
      if (from == npos || to_word == npos) continue;
      return StepByVehicle{step, cut_out(clause, from, to_word + all[std::max(k, i + side)].size())};
    }
  }
  return std::nullopt;
}

std::optional<StepWithTone> step_with_tone(const Text& clause) {
  for (const auto& word : conjunctions()) {
    for (std::size_t at = find_phrase(clause, word); at != npos; at = find_phrase(clause, word, at + 1)) {
      if (at == 0) continue;
      const Text left = trimmed(clause.slice(0, at));
      const Text right = trimmed(clause.slice(at + word.size(), clause.size()));
      if (left.empty() || right.empty()) continue;
      // "shorter and simpler", "más corta y más sencilla", "plus courte et plus légère", "lebih santai dan singkat"
      if (const int step = count_step_of(left)) {
        if (auto tone = tone_of(right)) return StepWithTone{step, *tone};
      }
      if (const int step = count_step_of(right)) {
        if (auto tone = tone_of(left)) return StepWithTone{step, *tone};
      }
    }
  }
  return std::nullopt;
}

namespace {

// A verb that lowers or raises with the slides or their number as its object, and no number: "reduce
// the number of slides", "kurangi slidenya", "giảm số slide", "ลดจำนวนสไลด์ลง", "slayt sayısını azalt".
int resized_by_verb(const Text& clause) {
  static const List lowering = longest_first({U"reduce", U"decrease", U"lower", U"cut down", U"trim", U"réduis", U"réduisez",
                                              U"diminue", U"reduce", U"reduzca", U"disminuye", U"reduz", U"reduza", U"diminua",
                                              U"riduci", U"diminuisci", U"reduziere", U"reduzier", U"verringere", U"verminder",
                                              U"zmniejsz", U"ogranicz", U"уменьши", U"сократи", U"зменш", U"скороти", U"zmenši",
                                              U"sniž", U"azalt", U"düşür", U"minska", U"kurangi", U"kurangkan", U"giảm", U"ลด",
                                              U"घटा", U"घटाओ", U"घटाएं", U"कम करो", U"कम करें", U"減らして", U"줄여", U"减少"});
  static const List raising = longest_first({U"increase", U"raise", U"augmente", U"augmentez", U"aumenta", U"aumente",
                                             U"erhöhe", U"erhöh", U"verhoog", U"zwiększ", U"увеличь", U"збільш", U"zvyš",
                                             U"zvětši", U"artır", U"öka", U"naikkan", U"tăng", U"बढ़ा", U"बढ़ाओ", U"बढ़ाएं",
                                             U"増やして", U"늘려", U"增加"});
  // The slides with a possessive or a direction written on ("slidenya", "ลง", "ขึ้น").
  static const List forms = {U"slidenya", U"slaidnya", U"ลง", U"ขึ้น", U"sayısını", U"slayt", U"slaytları", U"số"};
  const auto holds = [&](const List& list) {
    return std::any_of(list.begin(), list.end(), [&](const auto& w) { return find_phrase(clause, w) != npos; });
  };
  const bool lowers = holds(lowering);
  if (lowers == holds(raising)) return 0;
  const Text rest = without_phrases(clause, {&lowering, &raising});
  const bool names_slides = holds(slide_words()) || holds(slide_count_nouns()) || holds(forms);
  if (!names_slides || !nothing_but(rest, {&slide_words(), &slide_count_nouns(), &forms, &noun_articles(), &articles(),
                                           &object_particles(), &deck_pronouns(), &filler_words(), &request_tails(),
                                           &request_leads(), &polite_words(), &edit_verbs()})) {
    return 0;
  }
  return lowers ? -1 : 1;
}

}  // namespace

int count_step_of(const Text& clause) {
  auto has_any = [](const Text& text, const List& list) {
    return std::any_of(list.begin(), list.end(), [&](const auto& w) { return find_phrase(text, w) != npos; });
  };
  const bool fewer = has_any(clause, fewer_words());
  // "plus court" shrinks: the comparative's own words are no "more".
  const bool more = has_any(without_phrases(clause, {&fewer_words()}), more_words());
  // "longer and more detailed", "lebih panjang dan detail": two comparatives joined make one edit.
  if (fewer != more && nothing_but(clause, {&fewer_words(), &more_words(), &extent_words(), &slide_words(), &vehicle_words(),
                                             &edit_verbs(), &deck_pronouns(), &filler_words(), &request_tails(), &conjunctions(),
                                             &request_leads()})) {
    return fewer ? -1 : 1;
  }
  // By the stems of short, long and detailed, turned round by "less".
  Text rest = clause;
  int step = size_step(rest);
  if (step == 0) return resized_by_verb(clause);
  if (has_any(rest, less_words())) step = -step;
  if (!nothing_but(rest, {&less_words(), &degree_words(), &more_words(), &fewer_words(), &extent_words(), &slide_words(),
                          &vehicle_words(), &edit_verbs(), &deck_pronouns(), &filler_words(), &request_tails(), &conjunctions(),
                          &request_leads()})) {
    return 0;
  }
  return step;
}

namespace {

// Verbs that shrink or grow a deck to a number without a stem of short or long ("reduce", "cut down",
// "réduis", "reduzca", "riduci", "zmniejsz", "уменьши", "azalt", "minska", "kurangi", "giảm").
const List& resizing_verbs() {
  static const List list = longest_first({
      U"reduce", U"cut", U"cut down", U"cut it down", U"trim", U"bring", U"bring it down", U"take it down", U"get it down",
      U"bump", U"bump it up", U"bump up", U"raise", U"lower",
      U"expand", U"extend", U"increase", U"grow", U"réduis", U"réduisez", U"ramène", U"passe", U"reduzca",
      U"bájala", U"bájalo", U"baja", U"sube", U"amplía", U"reduz", U"reduza", U"diminui", U"diminua", U"aumenta",
      U"amplia", U"riduci", U"porta", U"reduzier", U"reduziere", U"kürze", U"kürz", U"erweitere", U"erhöhe",
      U"geh", U"verminder", U"breng", U"uitbreiden", U"zmniejsz", U"ogranicz", U"zwiększ", U"уменьши", U"уменьшите",
      U"увеличь", U"доведи", U"зменш", U"збільш", U"zmenši", U"zmenšete", U"zvyš", U"azalt", U"düşür", U"artır",
      U"indir", U"minska", U"öka", U"قلل", U"قلّل", U"زد", U"kurangi", U"kurangkan", U"tambah", U"naikkan", U"turunkan",
      U"giảm", U"tăng", U"ลด", U"เพิ่ม", U"घटा", U"घटाओ", U"घटाएं", U"बढ़ा", U"बढ़ाओ", U"बढ़ाएं", U"減らして", U"増やして",
      U"줄여", U"늘려", U"减少", U"减到", U"缩减", U"增加",
      // Vietnamese verbs of shortening and raising ("rút xuống còn 6", "nâng lên 12").
      U"rút", U"rút gọn", U"rút ngắn", U"cắt bớt", U"bớt", U"nâng", U"nâng lên", U"giảm bớt", U"tăng thêm",
      U"压缩", U"压缩到", U"壓縮", U"删减到", U"刪減到", U"缩短到", U"縮短到", U"縮めて", U"短くして",
      // verbs that set a count said as a noun ("setze die Anzahl der Folien auf 9", "zmień liczbę slajdów na 9")
      U"set", U"change", U"setze", U"stelle", U"ändere", U"änder", U"mets", U"change", U"cambia", U"cambie", U"pon", U"mude",
      U"muda", U"modifica", U"imposta", U"verander", U"zet", U"zmień", U"ustaw", U"измени", U"поменяй", U"установи",
      U"зміни", U"změň", U"nastav", U"ändra", U"sätt", U"ubah", U"ganti", U"atur", U"đổi", U"chỉnh", U"เปลี่ยน", U"ปรับ",
      U"बदल", U"बदलो", U"बदल दो",
      // the same verbs unbent, after a word of wanting or preferring ("mejor reducir a 8", "besser auf 6 kürzen"),
      // and those of shortening ("rút xuống còn 6", "сократи до 8", "תקצר ל-6")
      U"reducir", U"disminuir", U"bajar", U"subir", U"ampliar", U"aumentar", U"reduzir", U"diminuir", U"réduire",
      U"diminuer", U"augmenter", U"ramener", U"passer", U"ridurre", U"aumentare", U"portare", U"reduzieren", U"kürzen",
      U"erhöhen", U"verkleinern", U"verkleinere", U"verklein", U"verminderen", U"verhoog", U"verhogen", U"zmniejszyć",
      U"сократи", U"сократите", U"сократить", U"уменьшить", U"скороти", U"скоротіть", U"зменшити", U"snížit", U"sniž",
      U"zkrať", U"azaltın", U"düşürün", U"indirin", U"kısalt", U"perkecil", U"rút", U"rút gọn", U"rút ngắn", U"thu gọn",
      U"קצר", U"תקצר", U"תקצרי", U"צמצם", U"תצמצם", U"הורד", U"תוריד", U"הגדל", U"תגדיל", U"שנה", U"תשנה",
      U"vähennä", U"lyhennä", U"lisää", U"μείωσε", U"αύξησε", U"csökkentsd", U"növeld", U"redu", U"micșorează",
      // Arabic writes "and" onto the verb ("وقلل العدد إلى سبعة")
      U"خفض", U"خفّض", U"اختصر", U"قصر", U"قصّر", U"وقلل", U"وقلّل", U"فقلل", U"وزد", U"وخفض", U"وخفّض", U"واختصر",
  });
  return list;
}

// Words before the count that end it ("to", "down to", "auf", "à", "a", "para", "tot", "do", "до", "na",
// "till", "ke", "xuống", "còn", "เหลือ", "तक", "到").
const List& target_markers() {
  static const List list = longest_first({
      U"to", U"down to", U"up to", U"into", U"auf", U"à", U"a", U"en", U"hasta", U"para", U"pra", U"tot", U"naar", U"do",
      U"до", U"на", U"na", U"till", U"ke", U"kepada", U"hingga", U"sampai", U"menjadi", U"jadi", U"xuống", U"còn", U"lên",
      U"thành", U"เหลือ", U"เป็น", U"तक", U"पर", U"إلى", U"الى", U"到", U"成", U"为",
  });
  return list;
}

}  // namespace

std::optional<int> count_target_of(const Text& clause) {
  Text rest = clause;
  const int step = size_step(rest);
  const auto holds = [&](const List& list) {
    return std::any_of(list.begin(), list.end(), [&](const auto& w) { return find_phrase(rest, w) != npos; });
  };
  // "change the number of slides to 8", "cambia il numero di slide a 9": the count named as a noun.
  const bool resized = step != 0 || holds(resizing_verbs()) || holds(fewer_words()) || holds(more_words()) ||
                       (holds(slide_count_nouns()) && holds(edit_verbs()));
  // The number and the word before it: a marker of where it ends, or the deck's pronoun after a verb of
  // making ("make it 8", "mach es 8").
  const auto all = words(rest);
  // From the first word: a figure that carries where it ends may open the clause ("8'e düşür", "ל-6").
  for (std::size_t k = 0; k < all.size(); ++k) {
    Text word = trimmed(all[k]);
    // "8'e", "10'a": Turkish writes where it ends on the figure.
    static const List to_endings = {U"e", U"a", U"ye", U"ya"};
    const std::size_t mark = word.lower.find_first_of(U"'’");
    bool ends_on = mark != npos && mark > 0 && one_of(to_endings, std::u32string_view(word.lower).substr(mark + 1));
    if (ends_on) word = word.slice(0, mark);
    // Hebrew writes it before the figure as a letter of its own ("לשישה", "ל-6", "ל6").
    const std::u32string said_word = word.lower;
    if (!ends_on && word.size() >= 2 && word.lower[0] == U'ל') {
      const std::size_t skip = word.lower[1] == U'-' || word.lower[1] == U'־' ? 2 : 1;
      const Text figure = word.slice(skip, word.size());
      const bool counts = !figure.empty() && (number_word_value(figure.lower) ||
                                              std::all_of(figure.lower.begin(), figure.lower.end(), [](char32_t c) { return digit_value(c) >= 0; }));
      if (counts) {
        word = figure;
        ends_on = true;
      }
    }
    if (k == 0 && !ends_on) continue;
    std::optional<int> value;
    if (!word.empty() && word.size() <= 2 && std::all_of(word.lower.begin(), word.lower.end(), [](char32_t c) { return digit_value(c) >= 0; })) {
      value = 0;
      for (char32_t c : word.lower) value = *value * 10 + digit_value(c);
    } else {
      value = number_word_value(word.lower);
    }
    if (!value || *value < 1 || *value > 50) continue;
    // A marker that is also a number word elsewhere ("to" is two in Danish) marks, never counts.
    if (one_of(target_markers(), word.lower)) continue;
    const Text before = k >= 1 ? trimmed(all[k - 1]) : Text{};
    const bool marked = resized && (ends_on || one_of(target_markers(), before.lower));
    const bool made = k >= 2 && one_of(deck_pronouns(), before.lower) && one_of(edit_verbs(), trimmed(all[k - 2]).lower);
    if (!marked && !made) continue;
    // Turkish marks the slides it acts on ("slaytları", "slayt sayısını") and the figure it ends on ("8'e").
    static const List turkish_forms = {U"'e", U"'a", U"'ye", U"'ya", U"slaytları", U"slaytı", U"slayt sayısını", U"sayısını"};
    List marked_forms = turkish_forms;
    marked_forms.insert(marked_forms.end(), {said_word, U"ל", U"ל-"});
    // Arabic writes the article onto the slides and their number ("الشرائح", "العدد").
    static const List with_article = {U"الشرائح", U"الشريحات", U"الصفحات", U"العدد", U"عدد"};
    marked_forms.insert(marked_forms.end(), with_article.begin(), with_article.end());
    // "I think", "acho", "je pense": an opinion said before the change asks nothing else.
    static const List opinions = longest_first({U"i think", U"i guess", U"acho", U"acho que", U"creo", U"creo que", U"je pense",
                                                U"je crois", U"ich glaube", U"ich denke", U"penso", U"credo", U"ik denk",
                                                U"saya rasa", U"kayaknya", U"tôi nghĩ", U"मुझे लगता है", U"думаю", U"myślę"});
    const Text left = without_numbers(rest);
    if (!nothing_but(left, {&opinions, &marked_forms, &slide_count_nouns(), &noun_articles(), &resizing_verbs(), &target_markers(), &less_words(), &degree_words(), &fewer_words(), &more_words(),
                            &slide_words(), &edit_verbs(), &deck_pronouns(), &filler_words(), &request_tails(), &request_leads(),
                            &polite_words(), &afterthought_words()})) {
      break;
    }
    return value;
  }
  return count_said_alone(clause);
}

// "the number of slides", "슬라이드 수", "枚数", "页数", "Anzahl der Folien", "jumlah slide": the count named as
// a noun, with its article or case.
const List& slide_count_nouns() {
  static const List list = longest_first({U"number of", U"the number of", U"count", U"수", U"장수", U"枚数", U"页数", U"頁數",
                                          U"张数", U"張數", U"anzahl", U"die anzahl", U"anzahl der", U"nombre de", U"le nombre de",
                                          U"número de", U"el número de", U"o número de", U"numero di", U"il numero di",
                                          U"aantal", U"het aantal", U"liczbę", U"liczba", U"количество", U"кількість", U"počet",
                                          U"antal", U"antalet", U"sayısını", U"sayısı", U"jumlah", U"số lượng", U"số", U"จำนวน",
                                          U"संख्या", U"की संख्या"});
  return list;
}

bool names_only_slides(const Text& clause) {
  // With the verb that acts on them, once what it asks is read ("traduce las diapositivas | al inglés").
  static const std::initializer_list<const List*> asking = {&deck_pronouns(), &conjunctions(), &articles(), &noun_articles(),
                                                            &edit_verbs(), &translate_verbs(), &polite_words()};
  Text rest = trimmed(clause);
  if (rest.empty()) return false;
  const Text without_slides = without_phrases(rest, {&slide_words(), &slide_count_nouns(), &object_particles()});
  return collapsed(without_slides).size() < collapsed(rest).size() && nothing_but(without_slides, asking) &&
         !nothing_but(rest, asking);
}

std::optional<int> count_said_alone(const Text& clause) {
  const auto span = count_span(clause);
  if (!span) return std::nullopt;
  // The slide word may carry its particle ("スライドを", "슬라이드를") and the count its marker of where it
  // ends ("15장으로", "12枚に").
  static const List endings = {U"으로", U"로", U"に", U"で"};
  // "falla di 8 slide", "que tenga de 8", "con 8 diapositivas": the count said as what the deck is of.
  static const List of_words = longest_first({U"of", U"with", U"di", U"da", U"de", U"con", U"com", U"mit", U"van", U"z",
                                              U"ze", U"с", U"из", U"з", U"med", U"dengan",
                                              // made out of the deck ("zrób z tego 8", "сделай из этого 8")
                                              U"out of it", U"z tego", U"z niej", U"z toho", U"из этого", U"из неё",
                                              U"из нее", U"з цього", U"з неї"});
  // "e bota 14 slides", "y ponle 9": a verb of putting asks for the count as well.
  static const List putting = {U"coloca", U"coloque", U"ponha", U"bota", U"ponle", U"mete", U"metele", U"taruh", U"kasih",
                               U"đặt", U"để", U"ใส่"};
  // "non, plutôt 9", "nein, doch 8", "no, 7 after all": a count said again in place of the one before.
  static const List taking_back = {U"no", U"non", U"nein", U"não", U"nee", U"nie", U"ne", U"нет", U"ні", U"không", U"hayır",
                                   U"tidak", U"nggak", U"gak", U"ไม่", U"नहीं", U"いや", U"아니", U"아니요", U"不", U"不是"};
  const Text left = cut_out(clause, span->from, span->to);
  if (!nothing_but(left, {&slide_words(), &slide_count_nouns(), &noun_articles(), &object_particles(), &endings, &of_words, &counters(), &conjunctions(), &edit_verbs(), &putting,
                          &deck_pronouns(), &resizing_verbs(), &target_markers(), &fewer_words(), &more_words(),
                          &filler_words(), &request_tails(), &request_leads(), &polite_words(), &afterthought_words(), &taking_back})) {
    return std::nullopt;
  }
  return span->value;
}

namespace {

// Articles before a noun that is spelled like a verb of dropping or adding ("la tire", "the cut").
const List& noun_articles() {
  static const List list = {U"the", U"a", U"an", U"la", U"le", U"les", U"l'", U"el", U"los", U"las", U"o", U"os", U"as",
                            U"un", U"une", U"una", U"um", U"uma", U"der", U"die", U"das", U"den", U"dem", U"des", U"du",
                            U"de", U"del", U"do", U"da", U"il", U"lo", U"het", U"een"};
  return list;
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

namespace {

Text without_quotes(Text text);

// Drop markers of the common languages besides the deck languages, and spellings the lexicon lacks
// ("vyhoď", "skasuj", "выкинь", "прибери", "ta bort", "احذف", "keluarkan", "cancella", "xoá").
const List& more_drop_leads() {
  static const List list = longest_first({
      U"vyhoď", U"vyhoďte", U"odstraň", U"odstraňte", U"smaž", U"smažte", U"vynech", U"vynechte", U"odeber", U"odeberte",
      U"škrtni", U"škrtněte", U"zruš", U"zrušte", U"skasuj", U"wytnij", U"wywal", U"usuńcie", U"wykreśl", U"выкинь",
      U"исключи", U"исключите", U"вычеркни", U"прибери", U"приберіть", U"видали", U"видаліть", U"викинь", U"вилучи",
      U"ta bort", U"stryk", U"hoppa över", U"skippa", U"utan", U"احذف", U"إحذف", U"أزل", U"ازل", U"شيل", U"امسح", U"بدون",
      U"keluarkan", U"padam", U"gugurkan", U"cancella", U"escludi", U"ditch", U"scrap", U"omite", U"corta", U"deleta",
      U"vire", U"xoá", U"loại bỏ", U"coret", U"删去", U"砍掉", U"省略", U"weg met", U"schrap", U"haal weg",
      // Hungarian
      U"hagyd ki", U"hagyjuk ki", U"töröld", U"vedd ki", U"húzd ki",
      // Danish, Norwegian, Romanian
      U"fjern", U"fjern venligst", U"slet", U"drop", U"udelad", U"slett", U"dropp", U"sløyf", U"elimină", U"șterge", U"scoate",
      U"renunță la", U"renunța la", U"renunta la", U"renunțați la", U"renunțăm la", U"eliminați", U"ștergeți", U"scoateți", U"fără",
      // Greek, Finnish, Hebrew
      U"βγάλε", U"βγάλτε", U"αφαίρεσε", U"αφαιρέστε", U"σβήσε", U"σβήστε", U"διάγραψε", U"διαγράψτε", U"κόψε", U"κόψτε",
      U"πέτα", U"poista", U"poistakaa", U"karsi", U"jätä pois", U"ota pois", U"הורד", U"תוריד", U"מחק", U"תמחק", U"הוצא",
      U"תוציא",
      // Striking out, as said on paper ("scratch X", "cross out X", "tacha X", "raye X", "risca X", "coret X")
      U"scratch", U"cross out", U"nix", U"tacha", U"tachá", U"raye", U"rayez", U"barrez", U"risca", U"rabisca",
      U"gạch bỏ", U"gạch đi", U"ขีดฆ่า", U"काट दो", U"काटो", U"काट दीजिए",
      // Arabic writes "and" on the verb ("…واحذف X")
      U"واحذف", U"وأزل", U"وامسح", U"وشيل",
  });
  return list;
}

// Dropping said without a doer: impersonal and modal leads ("se quita X", "pode tirar X", "можно убрать X").
const List& impersonal_drop_leads() {
  static const List list = longest_first({
      U"se quita", U"se puede quitar", U"se puede eliminar", U"se puede sacar", U"se elimina", U"pode tirar", U"pode remover",
      U"pode retirar", U"pode excluir", U"pode cortar", U"on peut enlever", U"on peut supprimer", U"on peut retirer",
      U"on enlève", U"on supprime", U"on retire", U"si può togliere", U"puoi togliere", U"можно убрать", U"можно удалить",
      U"можно исключить", U"bisa dihapus", U"boleh dihapus", U"có thể bỏ", U"可以删掉", U"可以去掉", U"ไม่ต้องมี",
      U"ไม่ต้องใส่", U"ไม่ต้องพูดถึง", U"ไม่ต้อง",
      // no need, said before what is not needed ("не надо про X", "не треба X", "nie trzeba X")
      U"не надо", U"не надо про", U"не нужно про", U"не стоит про", U"не треба", U"не треба про", U"nie trzeba",
      U"nie potrzeba",
  });
  return list;
}

// Dropping said of what goes, in the passive or as not needed, after it ("X dihapus aja", "X pode ser
// retirado", "X ist nicht nötig", "X не нужен", "X는 없어도 돼요").
const List& passive_drop_tails() {
  static const List list = longest_first({
      U"should be removed", U"should be dropped", U"can be cut", U"can be deleted", U"is not needed", U"isn't needed",
      U"not needed", U"should go", U"has to go", U"must go", U"is unnecessary", U"ist nicht nötig", U"ist unnötig",
      U"brauchen wir nicht", U"brauche ich nicht", U"fällt weg", U"entfällt", U"kann raus", U"kann weg", U"muss raus",
      U"peut être supprimé", U"peut être supprimée", U"peut être enlevé", U"peut être enlevée", U"peut sauter",
      U"n'est pas nécessaire", U"à enlever", U"à supprimer", U"se quita", U"se puede quitar", U"se puede eliminar",
      U"sobra", U"no hace falta", U"puede ir fuera", U"pode ser retirado", U"pode ser retirada", U"pode ser removido",
      U"pode ser removida", U"pode ser tirado", U"pode ser tirada", U"pode sair", U"não precisa", U"va tolto", U"va tolta",
      U"può essere tolto", U"può essere tolta", U"non serve", U"mag eruit", U"kan eruit", U"moet eruit", U"is niet nodig",
      U"dihapus", U"dibuang", U"dihilangkan", U"dicoret", U"ditiadakan", U"nggak usah", U"gak usah", U"ga usah",
      U"tidak usah", U"tidak perlu", U"nggak perlu", U"gak perlu", U"không cần nữa", U"bỏ đi", U"xóa đi", U"ไม่ต้องมี",
      U"ไม่ต้อง", U"की ज़रूरत नहीं है", U"की जरूरत नहीं है", U"की आवश्यकता नहीं है", U"की आवश्यकता नहीं",
      U"की ज़रूरत नहीं", U"की जरूरत नहीं", U"नहीं चाहिए", U"हटा दिया जाए", U"不用了", U"不需要了", U"不需要",
      U"就不要了", U"不要放了", U"不用放了", U"不放了", U"就不放了", U"不要讲了", U"不用讲了", U"不要講了", U"不用講了",
      U"はいらないです", U"は不要です", U"はなくていいです", U"はなくていい", U"は省略で", U"は抜いて",
      U"은 필요 없어요", U"는 필요 없어요", U"은 없어도 돼요", U"는 없어도 돼요", U"은 빼도 돼요", U"는 빼도 돼요",
      U"не нужен", U"не нужна", U"не нужно", U"не нужны", U"можно убрать", U"niepotrzebne", U"można usunąć", U"gerek yok",
      U"olmasın", U"kan strykas", U"behövs inte",
      // "X lassen wir weg": the first person plural of dropping, said after it
      U"lassen wir weg", U"lassen wir raus", U"nehmen wir raus", U"streichen wir", U"laten we weg", U"laten we eruit",
      // the imperative after its object ("X убери", "X прибери", "X wywal", "X βγάλε")
      U"убери", U"уберите", U"удали", U"удалите", U"выкинь", U"прибери", U"приберіть", U"видали", U"видаліть", U"викинь",
      U"wywal", U"usuń", U"wyrzuć", U"vyhoď", U"odstraň", U"βγάλε", U"poista", U"çıkar", U"sil",
      // "…はなしで", "…抜きで": the point said as left out
      U"はなしで", U"はなしでお願いします", U"はなしでいいです", U"は無しで", U"なしで", U"無しで", U"は抜きで", U"抜きで",
  });
  return list;
}

const List& all_drop_tails() {
  static const List list = [] {
    List all = drop_tails();
    all.insert(all.end(), passive_drop_tails().begin(), passive_drop_tails().end());
    return longest_first(std::move(all));
  }();
  return list;
}

const List& all_drop_leads() {
  static const List list = [] {
    List all = drop_leads();
    all.insert(all.end(), more_drop_leads().begin(), more_drop_leads().end());
    all.insert(all.end(), impersonal_drop_leads().begin(), impersonal_drop_leads().end());
    return longest_first(std::move(all));
  }();
  return list;
}

// Verbs whose particle closes the clause ("nimm X raus", "haal X weg", "gooi X eruit", "เอาXออก").
const List& particle_verbs() {
  static const List list = longest_first({U"nimm", U"nehmt", U"wirf", U"schmeiß", U"schmeiss", U"haal", U"gooi", U"doe",
                                          U"neem", U"เอา", U"throw"});
  return list;
}

// "ışık'ı": the Turkish object ending written on after an apostrophe.
Text without_object_ending(const Text& text) {
  static const List endings = {U"ı", U"i", U"u", U"ü", U"yı", U"yi", U"yu", U"yü", U"nı", U"ni", U"nu", U"nü"};
  const std::size_t mark = text.lower.find_last_of(U"'’");
  if (mark == npos || mark == 0 || !word_char(text.lower[mark - 1])) return text;
  if (!one_of(endings, std::u32string_view(text.lower).substr(mark + 1))) return text;
  return trimmed(text.slice(0, mark));
}

}  // namespace

std::optional<Text> named_after_part(const Text& what);

// Particles and politeness that close a sentence after its verb ("bỏ X đi", "Xはいらないです", "ลบXออกนะ").
const List& closing_particles() {
  static const List list = longest_first({U"đi", U"nhé", U"nha", U"luôn", U"です", U"ですね", U"ね", U"よ", U"吧", U"啊", U"呀",
                                          U"นะ", U"นะครับ", U"นะคะ", U"aja", U"saja", U"ajá", U"mal", U"doch"});
  return list;
}

namespace {


// Verbs of naming that carry the noun themselves ("rename it to X", "call it X", "appelle-la X").
const List& naming_verbs() {
  static const List list = longest_first({
      U"rename", U"retitle", U"call", U"name", U"title", U"umbenennen", U"benenne", U"benenn", U"nenne", U"nenn", U"renomme", U"renommez",
      U"appelle", U"appelez", U"intitule", U"renombra", U"renombre", U"llama", U"llámala", U"llámalo", U"titula",
      U"renomeia", U"renomeie", U"chama", U"chame", U"intitula", U"rinomina", U"chiama", U"intitola", U"hernoem",
      U"noem", U"beri judul", U"namai", U"đặt tên", U"ตั้งชื่อ", U"переименуй", U"назови", U"назовите",
      // German moves the particle of "umbenennen" after the deck ("benenne es um in X")
      U"benenne es um", U"benenn es um", U"benenne sie um", U"benenn sie um", U"benennt es um", U"benennen sie es um",
      U"benenne die präsentation um", U"benenne den vortrag um", U"zmień nazwę", U"zmień tytuł", U"ganti nama", U"ubah nama",
      U"ganti judul", U"ubah judul", U"đổi tên", U"переименуйте", U"nazwij", U"zatytułuj",
      // the first person plural and its pronoun joined on ("llamémoslo", "appelons-le", "nennen wir es", "chiamiamolo")
      U"llamémoslo", U"llamémosla", U"llamémosle", U"titulémoslo", U"titulémosla", U"pongámosle", U"ponle", U"llámale",
      U"appelons-le", U"appelons-la", U"appelons", U"intitulons-le", U"intitulons-la", U"nennen wir es", U"nennen wir sie",
      U"nennen wir", U"chamemos", U"chamemos de", U"vamos chamar", U"vamos chamar de", U"chame de", U"chama de",
      U"chiamiamolo", U"chiamiamola", U"intitoliamolo", U"noemen we het", U"noem het", U"kita namai", U"kita beri judul",
      U"gọi là", U"đặt tên là", U"đặt là", U"命名为", U"命名為", U"改名为", U"改名為", U"改名叫", U"就叫它", U"就叫", U"叫它",
      U"назовём", U"назовем", U"nazwijmy",
  });
  return list;
}

// Nouns of the subject and the title, in the forms a verb of changing takes them.
const List& subject_nouns() {
  static const List list = longest_first({
      U"topic", U"title", U"subject", U"theme", U"name", U"heading", U"tema", U"título", U"titulo", U"assunto", U"nome",
      U"sujet", U"thème", U"titre", U"nom", U"thema", U"titel", U"onderwerp", U"naam", U"argomento", U"titolo", U"topik",
      U"judul", U"judulnya", U"topiknya", U"temanya", U"tema", U"chủ đề", U"tiêu đề", U"tên", U"หัวข้อ", U"ชื่อเรื่อง", U"ชื่อ", U"विषय", U"शीर्षक", U"тему",
      U"тема", U"название", U"заголовок", U"temat", U"tytuł", U"téma", U"název", U"ämnet", U"ämne", U"titeln",
      U"الموضوع", U"العنوان",
      // the name in the forms a verb of changing takes it ("cambia el nombre", "zmień nazwę", "ändere den Namen")
      U"nombre", U"nazwę", U"nazwa", U"namen", U"nama", U"nama presentasi", U"název", U"имя", U"isim", U"ismi", U"adı",
      U"naamgeving", U"nome della presentazione", U"titre de la présentation", U"nom de la présentation",
  });
  return list;
}

// What stands between the verb, its noun and the new subject: articles, the deck's own name, "to", "pra".
const List& renaming_frame() {
  static const List list = longest_first({
      U"the", U"its", U"your", U"our", U"my", U"of", U"it", U"this", U"o", U"a", U"do", U"da", U"de", U"el", U"la",
      U"del", U"le", U"l'", U"du", U"das", U"den", U"der", U"des", U"die", U"es", U"sie", U"il", U"lo", U"het", U"dari",
      U"của", U"ของ", U"la", U"lo", U"seu", U"sua", U"su", U"son", U"sa", U"ihr", U"ihren", U"sein", U"seinen",
  });
  return list;
}

// Words that say what the subject becomes: "to", "into", "pra", "por", "en", "zu", "in", "jadi", "thành".
const List& becoming_words() {
  static const List list = longest_first({
      U"to", U"into", U"as", U"pra", U"para", U"por", U"a", U"en", U"à", U"pour", U"zu", U"in", U"auf", U"naar", U"menjadi",
      U"jadi", U"ke", U"thành", U"sang", U"là", U"เป็น", U"на", U"в", U"na", U"till", U"إلى", U"الى", U"con",
  });
  return list;
}

Text without_quotes_around(const Text& text) { return trimmed(text, U" \"'«»“”‘’„「」『』《》.!?。！"); }

// "to something catchier" names no subject yet.
bool names_no_subject_yet(const Text& named) {
  static const List placeholders = {U"something", U"anything", U"algo", U"quelque chose", U"etwas", U"sesuatu", U"qualcosa",
                                    U"iets", U"coś", U"что-то", U"cái gì đó", U"一个更", U"何か", U"뭔가"};
  return std::any_of(placeholders.begin(), placeholders.end(), [&](const auto& p) { return starts_with_phrase(named, p); });
}

// "call it Green Hub since that's what we use": the reason given for a name is no part of it.
Text without_reason_after(const Text& named) {
  static const List reasons = longest_first({U"since", U"because", U"as that's", U"as it's", U"as this is",
                                             U"porque", U"ya que", U"puisque", U"parce que", U"weil", U"da es",
                                             U"denn", U"omdat", U"karena", U"soalnya", U"sebab", U"vì", U"bởi vì",
                                             U"เพราะ", U"क्योंकि", U"因为", U"因為", U"perché", U"poiché", U"потому что", U"так как",
                                             U"ponieważ", U"eftersom", U"fordi", U"çünkü"});
  std::size_t cut = npos;
  for (const auto& word : reasons) {
    const std::size_t at = find_phrase(named, word);
    if (at != npos && at > 0 && at < cut) cut = at;
  }
  if (cut == npos) return named;
  const Text before = without_quotes_around(trimmed(named.slice(0, cut), U" ,;:-–—"));
  return before.empty() ? named : before;
}

std::optional<Text> new_subject_after(Text rest, bool needs_becoming) {
  // "a" and "de" are both a frame and what the subject becomes ("cambia el público a niños").
  const auto becomes = [](const Text& t) {
    return std::any_of(becoming_words().begin(), becoming_words().end(), [&](const auto& w) { return starts_with_phrase(t, w); });
  };
  const Text raw = trimmed(rest, U" \t\n,:：");
  rest = trimmed(rest);
  // The words before a name were taken off with the quote that opened it: the quote is looked for again.
  const Text said = rest;
  const auto quoted_at = [&](const Text& tail) -> std::optional<std::pair<Text, Text>> {
    if (tail.empty() || tail.size() >= said.size() || !said.typed.ends_with(tail.typed)) return quoted_head(tail);
    std::size_t at = said.size() - tail.size();
    while (at > 0 && is_space(said.typed[at - 1])) --at;
    return at > 0 ? quoted_head(said.slice(at - 1, said.size())) : std::nullopt;
  };
  // "call it 'Your X' instead", "llámalo «El X»": a quote opened after no more than the frame bounds the name,
  // whatever words of the frame the name itself begins with.
  if (const std::size_t open = first_quote_opening(raw); open != npos) {
    const Text before_quote = trimmed(raw.slice(0, open), U" :：,");
    if (before_quote.empty() ||
        nothing_but(before_quote, {&renaming_frame(), &becoming_words(), &deck_pronouns(), &vehicle_words(), &subject_nouns()})) {
      if (const auto head = quoted_head(raw.slice(open, raw.size())); head && !names_no_subject_yet(head->first) &&
                                                                          word_count(head->first) <= 12) {
        // The article a name opens with goes, as in a name said without quotes; other words stay ("Your …").
        static const List definite = {U"the", U"le", U"la", U"les", U"l'", U"el", U"los", U"las", U"der", U"die", U"das",
                                      U"il", U"lo", U"gli", U"het"};
        const Text bare = without_leading(head->first, {&definite});
        return bare.empty() ? head->first : bare;
      }
    }
  }
  if (becomes(rest) && !becomes(without_leading(rest, {&renaming_frame()}))) {
    const Text after = without_leading(rest, {&becoming_words()});
    const auto head = quoted_at(after);
    const Text named = head ? head->first : without_quotes_around(after);
    if (!named.empty() && word_count(named) <= 12 && !nothing_but(named, {&renaming_frame(), &filler_words(), &deck_pronouns()})) return named;
  }
  rest = without_leading(rest, {&renaming_frame()});
  // "rename the deck to X": the deck named, then what it becomes.
  const Text past_deck = without_leading(rest, {&vehicle_words(), &renaming_frame()});
  if (past_deck.size() < rest.size() &&
      std::any_of(becoming_words().begin(), becoming_words().end(), [&](const auto& w) { return starts_with_phrase(past_deck, w); })) {
    rest = past_deck;
  }
  const Text before = rest;
  rest = without_leading(rest, {&becoming_words()});
  const bool quoted = !rest.empty() && opens_quote(rest.typed.front());
  if (needs_becoming && rest.size() == before.size() && !quoted) {
    return std::nullopt;
  }
  const auto head = quoted_at(rest);
  const Text named = head ? head->first : without_reason_after(without_quotes_around(rest));
  if (names_no_subject_yet(named)) return std::nullopt;
  if (named.empty() || word_count(named) > 12 || nothing_but(named, {&renaming_frame(), &filler_words(), &deck_pronouns()})) return std::nullopt;
  return named;
}

}  // namespace

// Words said before a change of mind: "actually", "na verdade", "eigentlich", "sebenarnya".
const List& afterthought_words() {
  static const List list = longest_first({
      U"actually", U"oh", U"and", U"also", U"ok", U"okay", U"hmm", U"wait", U"no", U"on second thought", U"na verdade",
      U"então", U"aliás", U"en fait", U"finalement", U"et", U"eigentlich", U"doch", U"und", U"en realidad", U"de hecho",
      U"bueno", U"mejor", U"y", U"in realtà", U"anzi", U"eigenlijk", U"sebenarnya", U"eh", U"oh iya", U"terus", U"thật ra",
      U"à", U"จริงๆ", U"असल में", U"दरअसल", U"其实", U"其實", U"aslında", U"aslinda", U"esasen", U"実は", U"やっぱり", U"사실", U"вообще-то", U"кстати", U"właściwie", U"e", U"a",
      // Words that turn to a new matter ("by the way", "förresten"), said before an edit as well.
      U"btw", U"by the way", U"förresten", U"forresten", U"for resten", U"übrigens", U"trouwens", U"au fait", U"à propos",
      U"por cierto", U"a propósito", U"a proposito", U"comunque", U"между прочим", U"przy okazji", U"zresztą", U"bu arada",
      // "after all", said of the choice made last ("make it 7 after all", "Κάνε το 7 τελικά").
      U"after all", U"τελικά", U"finalmente", U"alla fine", U"al final", U"no fim", U"letztendlich", U"doch lieber",
      U"uiteindelijk", U"в итоге", U"ostatecznie", U"sonuçta",
      // "however", "though no": a second thought said before the edit
      U"jednak", U"jednak nie", U"хотя нет", U"хоча ні", U"всё-таки", U"все-таки", U"dạ", U"ồ",
      // "well, rather": a change of mind that lets the former choice go ("thôi", "à thôi", "mà thôi")
      U"thôi", U"à thôi", U"mà thôi", U"thôi thì",
      // "instead", said alone before the change that replaces what was asked ("em vez disso, troca X por Y"); only
      // the forms no "instead of" opens with
      U"em vez disso", U"ao invés disso", U"en su lugar", U"en cambio", U"stattdessen", U"thay vào đó", U"sebagai gantinya",
      U"zamiast tego", U"вместо этого", U"in plaats daarvan",
  });
  return list;
}

namespace {

// A word opens the text: at a word's edge, or joined on in scripts written without spaces ("เปลี่ยนกลุ่มผู้ฟัง", "觀眾改成").
bool opens_with(const Text& text, std::u32string_view word) {
  if (word.empty() || word.size() > text.size()) return false;
  if (spaceless(word.front()) || thai(word.front())) return text.lower.starts_with(word);
  return starts_with_phrase(text, word);
}

// The listeners' nouns a change names, with the Indonesian possessive ("audiensnya") and Thai "group of" before them.
const List& changed_listener_nouns() {
  static const List list = [] {
    List out = audience_labels();
    out.insert(out.end(), {U"audiensnya", U"pesertanya", U"sasarannya", U"penontonnya", U"pendengarnya", U"กลุ่มผู้ฟัง",
                           U"กลุ่มผู้ชม", U"กลุ่มคนดู", U"ऑडियंस", U"ऑडिएंस", U"श्रोता", U"listeners", U"viewers",
                           U"zuhörer", U"zuschauer", U"doelgroep", U"người xem", U"đối tượng người xem", U"đối tượng"});
    return longest_first(std::move(out));
  }();
  return list;
}

// Words of now that open the new listeners ("अब यह …", "now it's …", "jetzt …").
const List& now_words() {
  static const List list = longest_first({U"now", U"instead", U"jetzt", U"nun", U"maintenant", U"ahora", U"agora", U"adesso",
                                          U"nu", U"teraz", U"теперь", U"тепер", U"sekarang", U"bây giờ", U"giờ", U"ตอนนี้",
                                          U"अब", U"이제", U"今度は", U"现在", U"現在", U"改为"});
  return list;
}

// Endings of Korean and Japanese that choose what was said ("…로 해 줘", "…にしてください"), and their verbs of changing.
const List& choosing_endings() {
  static const List list = longest_first({
      U"로 해 줘", U"으로 해 줘", U"로 해줘", U"으로 해줘", U"로 해 주세요", U"으로 해 주세요", U"로 할게", U"으로 할게",
      U"로 할게요", U"으로 할게요", U"로 바꿔 줘", U"으로 바꿔 줘", U"로 바꿔줘", U"으로 바꿔줘", U"로 바꿔 주세요",
      U"으로 바꿔 주세요", U"로 변경해 주세요", U"으로 변경해 주세요", U"로 변경해 줘", U"으로 변경해 줘", U"로 바꿀게",
      U"으로 바꿀게", U"로요", U"으로요", U"로", U"으로",
      U"に変更してください", U"に変更して", U"に変更します", U"に変えてください", U"に変えて", U"にしてください",
      U"にして", U"にします", U"でお願いします", U"でお願い", U"に",
  });
  return list;
}

}  // namespace

// The new listeners as said after the change was named: "für X", ": X", "अब यह X के लिए है", "X로 해 줘".
std::optional<Text> new_listeners_in(const Text& said) {
  Text who = trimmed(said, U" :：,，.!?。！");
  who = without_leading(who, {&now_words(), &afterthought_words()});
  if (who.empty()) return std::nullopt;
  if (auto found = audience_of(who, true, false); found && !found->who.empty() && trimmed(found->rest).empty()) {
    return trimmed(Text::of(found->who));
  }
  for (const auto& end : choosing_endings()) {
    if (who.size() > end.size() + 1 && who.lower.ends_with(end)) return trimmed(who.slice(0, who.size() - end.size()));
  }
  if (word_count(who) > 8) return std::nullopt;
  return who;
}

namespace {

// Topic and object particles that close the listeners' noun before a verb that comes last ("対象は", "대상을").
const List& label_particles() {
  static const List list = longest_first({U"は", U"を", U"が", U"も", U"은", U"는", U"을", U"를", U"이", U"가", U"도", U"的"});
  return list;
}

// Verbs of changing said last or joined to what follows ("바꿀게", "改成", "बदल दो").
const List& closing_changes() {
  static const List list = longest_first({
      U"바꿀게요", U"바꿀게", U"바꿔 줘", U"바꿔줘", U"바꿔 주세요", U"변경할게요", U"변경할게", U"변경해 주세요", U"바꾸고 싶어요",
      U"変えます", U"変更します", U"変えてください", U"変更してください", U"変えたいです", U"変えて", U"変更して",
      U"बदल दो", U"बदल दीजिए", U"बदलो", U"बदल दें", U"बदलना है", U"改一下", U"换一下", U"換一下", U"要改", U"变一下",
  });
  return list;
}

// Chinese verbs of becoming that stand between the noun and the new listeners ("觀眾改成X").
const List& chinese_changes() {
  static const List list = longest_first({U"改成", U"改为", U"改為", U"换成", U"換成", U"变成", U"變成", U"改"});
  return list;
}

}  // namespace

// "change the audience", "대상을 바꿀게", "ऑडियंस बदल दो": a change of the listeners named, who they become said after.
bool announces_audience_change(const Text& clause) {
  const Text text = trimmed(without_leading(trimmed(clause), {&afterthought_words(), &request_leads(), &polite_words()}), U" .!?。！");
  for (const auto& verb : changing_verbs()) {
    if (!opens_with(text, verb)) continue;
    const Text rest = without_leading(trimmed(text.slice(verb.size(), text.size())), {&renaming_frame()});
    for (const auto& noun : changed_listener_nouns()) {
      if (rest.lower == noun) return true;
    }
  }
  for (const auto& noun : changed_listener_nouns()) {
    if (!opens_with(text, noun)) continue;
    Text rest = trimmed(text.slice(noun.size(), text.size()));
    for (const auto& particle : label_particles()) {
      if (rest.lower.starts_with(particle)) {
        rest = trimmed(rest.slice(particle.size(), rest.size()));
        break;
      }
    }
    if (one_of(closing_changes(), rest.lower)) return true;
  }
  return false;
}

std::optional<Text> changed_audience(const Text& clause) {
  const Text text = without_leading(trimmed(clause), {&afterthought_words(), &request_leads(), &polite_words()});
  // "ändere das Publikum: für X", "ऑडियंस बदल दो: अब यह X के लिए है": the change named, then its value after a colon.
  if (const std::size_t colon = text.typed.find_first_of(U":："); colon != npos && colon > 0 &&
                                                                     announces_audience_change(text.slice(0, colon))) {
    return new_listeners_in(text.slice(colon + 1, text.size()));
  }
  for (const auto& verb : changing_verbs()) {
    if (!opens_with(text, verb)) continue;
    const Text rest = without_leading(trimmed(text.slice(verb.size(), text.size())), {&renaming_frame()});
    for (const auto& noun : changed_listener_nouns()) {
      if (!opens_with(rest, noun)) continue;
      Text after = trimmed(rest.slice(noun.size(), rest.size()));
      // Thai joins what it becomes on: "เปลี่ยนกลุ่มผู้ฟังเป็นX".
      if (after.lower.starts_with(U"เป็น") && after.size() > 4) return new_listeners_in(after.slice(4, after.size()));
      if (auto who = new_subject_after(after, true)) return new_listeners_in(*who);
    }
  }
  // The noun first, its value and the verb last or between: "対象は X に変更してください", "대상은 X로 바꿔 주세요", "觀眾改成X".
  for (const auto& noun : changed_listener_nouns()) {
    if (!opens_with(text, noun)) continue;
    Text rest = trimmed(text.slice(noun.size(), text.size()), U" .!?。！");
    for (const auto& particle : label_particles()) {
      if (rest.lower.starts_with(particle)) {
        rest = trimmed(rest.slice(particle.size(), rest.size()));
        break;
      }
    }
    for (const auto& change : chinese_changes()) {
      if (rest.size() > change.size() && rest.lower.starts_with(change)) return new_listeners_in(rest.slice(change.size(), rest.size()));
    }
    static const List verb_last = longest_first({U"に変更してください", U"に変更して", U"に変更します", U"に変えてください",
                                                 U"に変えて", U"로 바꿔 주세요", U"으로 바꿔 주세요", U"로 바꿔 줘", U"으로 바꿔 줘",
                                                 U"로 바꿔줘", U"으로 바꿔줘", U"로 변경해 주세요", U"으로 변경해 주세요", U"로 변경해 줘",
                                                 U"으로 변경해 줘", U"로 바꿀게", U"으로 바꿀게", U"로 바꿀게요", U"으로 바꿀게요"});
    for (const auto& end : verb_last) {
      if (rest.size() > end.size() && rest.lower.ends_with(end)) return trimmed(rest.slice(0, rest.size() - end.size()));
    }
  }
  return std::nullopt;
}

namespace {

// "rather", "lieber", "plutôt", "mejor", "de preferência": a word of preferring between the verb of naming and the
// name says only that the name is wanted more; it goes wherever it stands before the name's quote.
Text without_preferring(const Text& text) {
  static const List preferring = longest_first({
      U"rather", U"instead", U"better", U"preferably", U"lieber", U"besser", U"eher", U"stattdessen", U"doch", U"plutôt",
      U"plutot", U"mieux", U"à la place", U"mejor", U"más bien", U"mas bien", U"en cambio", U"melhor", U"de preferência",
      U"de preferencia", U"em vez disso", U"antes", U"piuttosto", U"meglio", U"invece", U"liever", U"beter", U"eerder",
      U"sebaiknya", U"lebih baik", U"aja", U"saja", U"tốt hơn", U"thì", U"лучше", U"lepiej", U"raději", U"hellre"});
  const std::size_t quote = first_quote_opening(text);
  // With no quotes only a word opening the rest is surely no part of the name.
  if (quote == npos) return trimmed(without_leading(text, {&preferring}));
  if (quote == 0) return text;
  Text head = text.slice(0, quote);
  for (bool more = true; more;) {
    more = false;
    for (const auto& word : preferring) {
      const std::size_t at = find_phrase(head, word);
      if (at == npos) continue;
      head = Text::of(trimmed(head.slice(0, at)).typed + U" " + trimmed(head.slice(at + word.size(), head.size())).typed);
      more = true;
      break;
    }
  }
  return trimmed(Text::of(trimmed(head).typed + U" " + text.typed.substr(quote)));
}

}  // namespace

std::optional<Text> renamed_subject(const Text& clause) {
  if (auto by_label = renamed_by_label(clause)) return names_no_subject_yet(*by_label) ? std::nullopt : by_label;
  // "let's title it X": the first person plural asks as a request does.
  static const List hortative = {U"let's", U"let’s", U"lets", U"let us"};
  const Text text = without_leading(trimmed(clause), {&afterthought_words(), &request_leads(), &polite_words(), &hortative});
  if (text.empty()) return std::nullopt;
  for (const auto& verb : changing_verbs()) {
    if (!starts_with_phrase(text, verb)) continue;
    const Text rest = without_leading(trimmed(text.slice(verb.size(), text.size())), {&renaming_frame()});
    for (const auto& noun : subject_nouns()) {
      if (!starts_with_phrase(rest, noun)) continue;
      // "change the title of the deck to X": the deck may be named between.
      Text after = trimmed(rest.slice(noun.size(), rest.size()));
      // "change the name of the topic to X", "sửa tiêu đề của chủ đề thành X": the name of the subject is the subject.
      const Text past_frame = without_leading(after, {&renaming_frame()});
      for (const auto& second : subject_nouns()) {
        if (second != noun && starts_with_phrase(past_frame, second)) {
          after = trimmed(past_frame.slice(second.size(), past_frame.size()));
          break;
        }
      }
      if (auto named = new_subject_after(after, true)) return named;
    }
  }
  for (const auto& verb : naming_verbs()) {
    if (!starts_with_phrase(text, verb)) continue;
    // "call it X", "rename the deck to X": the deck named after the verb, or what it becomes.
    Text rest = without_preferring(trimmed(text.slice(verb.size(), text.size()), U" \t\n,:："));
    // "nenn das Thema lieber „X“", "appelle plutôt le sujet « X »": the subject's noun, then the name.
    bool subject_named = false;
    if (const Text framed = without_leading(rest, {&renaming_frame()}); !framed.empty()) {
      for (const auto& noun : subject_nouns()) {
        if (noun.size() >= framed.size() || !starts_with_phrase(framed, noun)) continue;
        // The name's quotes may have been taken off before ("appelle plutôt le sujet Jazz en Europe").
        const Text after = without_preferring(trimmed(framed.slice(noun.size(), framed.size()), U" \t\n,:："));
        if (after.empty()) break;
        rest = after;
        subject_named = true;
        break;
      }
    }
    const bool quoted = !rest.empty() && opens_quote(rest.typed.front());
    const Text unframed = without_leading(rest, {&renaming_frame()});
    const auto opens = [](const Text& t, const List& list) {
      return std::any_of(list.begin(), list.end(), [&](const auto& w) { return starts_with_phrase(t, w); });
    };
    if (!quoted && !subject_named && !opens(rest, deck_pronouns()) && !opens(rest, becoming_words()) && !opens(unframed, vehicle_words())) continue;
    // "renomme « X » en « Y »": a point named and what it becomes renames the point, not the deck.
    if (replaced_of(text)) continue;
    if (auto named = new_subject_after(rest, false)) return named;
  }
  // "the topic should be X", "das Thema soll X sein", "o tema deve ser X": the noun, a modal of being, the subject.
  static const List ought_to_be = longest_first({
      U"should be", U"needs to be", U"must be", U"has to be", U"should now be", U"soll", U"sollte", U"muss", U"doit être",
      U"devrait être", U"debe ser", U"debería ser", U"tiene que ser", U"deve ser", U"deveria ser", U"tem que ser",
      U"dovrebbe essere", U"deve essere", U"moet", U"harus", U"sebaiknya", U"nên là", U"phải là", U"ควรเป็น", U"должна быть",
      U"должен быть", U"powinien być", U"powinno być", U"ska vara", U"olmalı"});
  {
    const Text rest = without_leading(text, {&renaming_frame()});
    for (const auto& noun : subject_nouns()) {
      if (!starts_with_phrase(rest, noun)) continue;
      const Text after = trimmed(rest.slice(noun.size(), rest.size()));
      for (const auto& modal : ought_to_be) {
        if (!starts_with_phrase(after, modal)) continue;
        static const List being = {U"sein", U"werden", U"zijn"};
        const Text named = without_quotes_around(without_trailing(trimmed(after.slice(modal.size(), after.size()), U" .!?"), {&being}));
        if (named.empty() || word_count(named) > 12 || nothing_but(named, {&filler_words(), &deck_pronouns()})) continue;
        // "should be shorter", "must be covered well", "soll klarer sein": a comparative or a participle says how it is.
        const std::u32string first = trimmed(words(named).front()).lower;
        const bool how = (first.ends_with(U"er") && word_count(named) == 1) || first.ends_with(U"ed") ||
                         one_of(more_words(), first) || one_of(fewer_words(), first) || one_of(extent_words(), first);
        if (!how) return named;
      }
    }
  }
  // Japanese and Korean put the verb last: "テーマを「X」に変えてください", "제목을 X로 바꿔 주세요".
  static const List verb_last_nouns = longest_first({U"テーマを", U"テーマは", U"タイトルを", U"タイトルは", U"題名を",
                                                     U"名前を", U"名前は", U"이름을", U"이름은", U"名字", U"名称", U"名稱",
                                                     U"주제를", U"주제는", U"제목을", U"제목은", U"主题", U"标题", U"題目", U"主題",
                                                     U"標題", U"把主题", U"把标题", U"इसका नाम", U"इसका शीर्षक", U"नाम",
                                                     U"शीर्षक"});
  static const List verb_last_ends = longest_first({U"に変えてください", U"に変えて", U"に変更してください", U"に変更して",
                                                    U"にしてください", U"にして", U"으로 바꿔 주세요", U"로 바꿔 주세요",
                                                    U"으로 바꿔줘", U"로 바꿔줘", U"으로 변경해 주세요", U"로 변경해 주세요",
                                                    U"으로 해 주세요", U"로 해 주세요",
                                                    // Hindi sets a name with "रखना" after it ("नाम 'X' रखो")
                                                    U"रखो", U"रखिए", U"रखिये", U"रखें", U"रख दो", U"रख दीजिए", U"रख दें"});
  static const List chinese_becoming = longest_first({U"改成", U"改为", U"改為", U"换成", U"換成", U"变成", U"變成"});
  const Text bare = trimmed(text, U" .!?。！");
  for (const auto& noun : verb_last_nouns) {
    if (!bare.lower.starts_with(noun)) continue;
    for (const auto& end : verb_last_ends) {
      if (bare.size() > noun.size() + end.size() && bare.lower.ends_with(end)) {
        const Text named = without_quotes_around(bare.slice(noun.size(), bare.size() - end.size()));
        if (!named.empty()) return named;
      }
    }
    for (const auto& becoming : chinese_becoming) {
      const std::size_t at = bare.lower.find(becoming, noun.size());
      if (at == npos) continue;
      const Text named = without_quotes_around(without_trailing(bare.slice(at + becoming.size(), bare.size()), {&filler_words()}));
      if (!named.empty()) return named;
    }
  }
  return std::nullopt;
}

Text said_after_rename(const Text& clause, const Text& named) {
  std::size_t at = clause.lower.find(named.lower);
  if (at == npos || at == 0) return {};
  // "llámalo «El jazz en Europa»": the name was read without the article it opens with.
  std::size_t open = at - 1;
  if (!opens_quote(clause.typed[open])) {
    static const List definite = {U"the", U"le", U"la", U"les", U"l'", U"el", U"los", U"las", U"der", U"die", U"das",
                                  U"il", U"lo", U"gli", U"het"};
    while (open > 0 && !opens_quote(clause.typed[open])) --open;
    if (!opens_quote(clause.typed[open]) || !nothing_but(trimmed(clause.slice(open + 1, at)), {&definite})) return {};
  }
  const auto head = quoted_head(clause.slice(open, clause.size()));
  if (!head || !head->first.lower.ends_with(named.lower)) return {};
  // "… instead", "… and cover A": the word of a change of mind goes, a joiner before what is added too.
  static const List instead = {U"instead", U"then", U"à la place", U"plutôt", U"stattdessen", U"en su lugar", U"em vez disso",
                               U"invece", U"in plaats daarvan"};
  Text rest = trimmed(head->second, U" ,;.!");
  for (Text before; before.size() != rest.size();) {
    before = rest;
    rest = trimmed(without_leading(rest, {&instead, &conjunctions(), &filler_words(), &polite_words()}), U" ,;.!");
  }
  // "… đi em", "… ya kak", "… นะคะ", "… please, mate": a closing particle and the one addressed say nothing more.
  static const List addressed = {U"em", U"anh", U"chị", U"bạn", U"cậu", U"kak", U"kakak", U"mas", U"mbak", U"bang", U"bro",
                                 U"sis", U"mate", U"dude", U"guys", U"ครับ", U"ค่ะ", U"คะ", U"จ้ะ", U"จ้า", U"जी", U"भाई",
                                 U"ya", U"yaa", U"dong", U"deh", U"ạ", U"nhá", U"nghen", U"요", U"ね", U"呢", U"哦", U"喔"};
  if (nothing_but(rest, {&closing_particles(), &addressed, &polite_words(), &filler_words()})) return {};
  return rest;
}

std::optional<Text> dropped_of(const Text& clause) {
  const Text text = without_trailing(clause, {&request_tails(), &filler_words(), &closing_particles()});
  std::optional<Text> what;
  for (const auto& lead : all_drop_leads()) {
    const std::size_t at = find_phrase(text, lead);
    if (at == npos) continue;
    // Nothing but asking before it: "please drop", "can you remove", "bitte ohne", or the word that joins it to
    // the edit before ("… e togli X", "… then remove X").
    if (at > 0 && !nothing_but(text.slice(0, at), {&filler_words(), &edit_verbs(), &request_leads(), &edit_joiners(), &afterthought_words()})) continue;
    // After an article it is a noun: "la tire sur la neige" drops nothing.
    const auto before = words(trimmed(text.slice(0, at)));
    if (!before.empty() && one_of(noun_articles(), trimmed(before.back()).lower)) continue;
    what = trimmed(text.slice(at + lead.size(), text.size()));
    break;
  }
  // The tail as said ("…は外してください"), or once the politeness after it is off ("…外して ください").
  for (const Text& said : {trimmed(clause), text}) {
    for (const auto& tail : all_drop_tails()) {
      if (what) break;
      const bool joined = spaceless(tail.front()) || (tail.front() >= 0xAC00 && tail.front() <= 0xD7AF);
      if (tail.size() >= said.size() || said.lower.compare(said.size() - tail.size(), tail.size(), tail) != 0) continue;
      if (!joined && !is_space(said.lower[said.size() - tail.size() - 1])) continue;
      // Thai "ออก" also ends nouns ("ไข้เลือดออก"): it drops only after a verb of taking ("เอา…ออก", "ลบ…ออก").
      static const List thai_taking = {U"เอา", U"ลบ", U"ตัด", U"นำ", U"ถอด", U"ดึง", U"คัด"};
      if (thai(tail.front()) && std::none_of(thai_taking.begin(), thai_taking.end(), [&](const auto& verb) {
            return said.lower.find(verb) < said.size() - tail.size();
          })) {
        continue;
      }
      // "बेहतर नींद हटा दो": a word that judges a request ("better", "बेहतर") qualifies the point when the verb comes last.
      static const List judging = longest_first({U"better", U"बेहतर", U"lebih baik", U"tốt hơn", U"更好", U"mejor", U"melhor",
                                                 U"besser", U"meglio", U"mieux"});
      const Text before = trimmed(said.slice(0, said.size() - tail.size()));
      const bool judged = std::any_of(judging.begin(), judging.end(), [&](const auto& w) {
        return starts_with_phrase(before, w) && w.size() < before.size();
      });
      what = judged ? without_leading(before, {&request_leads(), &particle_verbs(), &edit_joiners()})
                    : without_leading(before, {&edit_verbs(), &request_leads(), &particle_verbs(), &edit_joiners()});
    }
  }
  if (!what) return std::nullopt;
  // "編集アプリのところ", "백업 부분", "备份那部分": a frame noun after what it names.
  static const List frame_tails = longest_first({U"のところ", U"の所", U"の部分", U"のスライド", U"の話", U"부분은", U"부분",
                                                 U"那部分", U"这部分", U"部分", U"的部分", U"वाला हिस्सा", U"वाले हिस्से",
                                                 U"ส่วนของ", U"ส่วน", U"kısmını", U"bölümünü", U"part", U"section",
                                                 U"slide", U"bit", U"stuff", U"one", U"point", U"topic", U"item", U"bullet",
                                                 // "लागत वाली स्लाइड", "비용 슬라이드", "关于费用的那页", "maliyet hakkındaki slaytı"
                                                 U"वाली स्लाइड", U"वाला स्लाइड", U"वाले स्लाइड", U"की स्लाइड", U"स्लाइड",
                                                 U"슬라이드는", U"슬라이드를", U"슬라이드", U"的那页", U"那页", U"那一页", U"这一页",
                                                 U"这页", U"的幻灯片", U"hakkındaki slaytı", U"hakkındaki slaydı", U"ile ilgili slaytı",
                                                 U"slaytını", U"slaytı", U"slaydı", U"のページ",
                                                 // "the budget thing", "Xの件", "X 얘기", "X那块": a word for anything said of it
                                                 U"thing", U"things", U"bits", U"piece", U"business", U"の件", U"の件は", U"の話は",
                                                 U"얘기", U"얘기는", U"이야기", U"이야기는", U"관련", U"관련된 거", U"那块", U"那塊",
                                                 U"那一块", U"那一塊", U"那段", U"那一段", U"的事", U"那个", U"那個", U"वाली बात",
                                                 U"वाली चीज़", U"वाली चीज"});
  // "lo del suelo", "ce qui concerne X": what is said of the point, before it.
  static const List frame_heads = longest_first({U"lo de", U"lo del", U"lo de la", U"lo de los", U"lo de las",
                                                 U"o de", U"o do", U"a parte de", U"a parte do", U"a parte da", U"a parte dos", U"a parte das", U"la parte de", U"la parte del", U"la partie sur", U"关于", U"有关",
                                                 U"the thing about", U"the stuff about", U"the bit about", U"el tema de", U"el tema del",
                                                 U"lo que dije de", U"le truc sur", U"le truc de", U"la partie", U"la partie sur les",
                                                 U"die sache mit", U"das mit", U"das mit dem", U"das mit der", U"den teil über",
                                                 U"o tema de", U"o tema do", U"o tema da", U"a coisa de", U"a coisa do", U"a coisa da",
                                                 U"la cosa di", U"la cosa del", U"la cosa della", U"la parte su", U"la parte di",
                                                 U"la parte sul", U"la parte sulla", U"yang soal", U"cái vụ",
                                                 U"phần về", U"เรื่อง", U"ส่วนของ", U"ส่วนเรื่อง",
                                                 // with the article already taken off ("remova a parte da agenda")
                                                 U"parte de", U"parte do", U"parte da", U"parte dos", U"parte das", U"parte del",
                                                 U"partie sur", U"partie sur les", U"parte su", U"parte sul", U"parte sulla",
                                                 U"thing about", U"stuff about", U"bit about", U"part about"});
  // "I don't need X anymore": a word of time after what is dropped.
  static const List no_longer = {U"anymore", U"any more", U"any longer", U"plus", U"mehr", U"lagi"};
  Text named = without_frame(without_trailing(*what, {&all_drop_tails(), &request_tails(), &frame_tails, &no_longer}));
  named = without_object_ending(without_quotes(trimmed(without_leading(named, {&frame_heads}))));
  // "नींद को": the Hindi mark of the object is no part of it.
  static const List object_marks = {U"को"};
  if (const Text bare = trimmed(without_trailing(named, {&object_marks})); !bare.empty()) named = without_quotes(bare);

  // "ข้อ3", "หัวข้อ2": Thai writes the number on to the word for an item; apart, it reads as the item's number.
  for (const std::u32string_view label : {std::u32string_view(U"หัวข้อที่"), std::u32string_view(U"ข้อที่"), std::u32string_view(U"หัวข้อ"),
                                          std::u32string_view(U"ข้อ")}) {
    if (named.size() <= label.size() || !named.lower.starts_with(label)) continue;
    const std::u32string_view digits = std::u32string_view(named.lower).substr(label.size());
    if (std::all_of(digits.begin(), digits.end(), [](char32_t c) { return digit_value(c) >= 0; })) {
      named = Text::of(std::u32string(label) + U" " + std::u32string(digits));
    }
    break;
  }
  // "bỏ mục X", "hapus bagian X": the part's noun before what it names.
  if (auto framed = named_after_part(named)) named = *framed;
  if (named.empty() || nothing_but(named, {&filler_words(), &deck_pronouns()})) return std::nullopt;
  return named;
}

namespace {

// Verbs of adding before what they add ("add", "ajoute", "voeg", "thêm", "เพิ่ม", "加上") and after it in
// languages that put the verb last or split it ("füge X hinzu", "voeg X toe", "Xも追加して", "X भी जोड़ें").
const List& add_leads() {
  static const List list = longest_first({
      U"add", U"include", U"put in", U"tack on", U"throw in", U"append", U"füge", U"füg", U"ajoute", U"ajoutez", U"rajoute", U"rajoutez", U"inclus",
      U"añade", U"añadí", U"agrega", U"agregá", U"incluye", U"mete", U"acrescenta", U"acrescente", U"adiciona", U"adicione",
      U"inclui", U"inclua", U"põe", U"aggiungi", U"aggiungete", U"inserisci", U"includi", U"metti", U"voeg",
      U"dodaj", U"uwzględnij", U"добавь", U"добавьте", U"lägg till", U"tambahkan", U"tambahin", U"tambah", U"masukkan",
      U"masukin", U"thêm", U"chèn",
      U"bổ sung", U"เพิ่ม", U"ใส่", U"加上", U"再加", U"加入", U"添加", U"增加", U"补充", U"補充", U"加",
      // Czech, Polish, Russian, Ukrainian, Swedish, Arabic, Malay, Indonesian, Italian, German
      U"přidej", U"přidejte", U"doplň", U"doplňte", U"vlož", U"vložte", U"zahrň", U"zahrňte", U"dodajcie", U"dorzuć",
      U"dołóż", U"wstaw", U"включи", U"включите", U"вставь", U"вставьте", U"допиши", U"додай", U"додайте", U"встав",
      U"вставте", U"lägg in", U"ta med", U"inkludera", U"أضف", U"اضف", U"أضيفي", U"أضيفوا", U"ضيف", U"sertakan",
      U"ergänze", U"ergänz",
      // Danish, Norwegian, Romanian
      U"tilføj", U"tilføje", U"legg til", U"læg til", U"adaugă", U"adauga",
      // Finnish, Greek, Hebrew; Russian and Ukrainian said as "let's add"
      U"lisää", U"lisätkää", U"πρόσθεσε", U"προσθέστε", U"βάλε και", U"תוסיף", U"הוסף", U"תוסיפי", U"הוסיפו",
      U"давайте добавим", U"добавим", U"давай добавим", U"давайте додамо", U"додамо",
  });
  return list;
}

// Verbs that put or make something, which add a point only with what they make before its subject
// ("coloca uma sobre X", "mets une diapo sur X", "сделай ещё слайд про X", "X पर एक स्लाइड बनाओ").
const List& placing_leads() {
  static const List list = longest_first({
      U"put", U"place", U"pon", U"ponga", U"poné", U"coloca", U"coloque", U"bota", U"bote", U"ponha", U"mets", U"mettez",
      U"setz", U"pack", U"zet", U"daj", U"wrzuć", U"dej", U"koy", U"lägg", U"ضع", U"letak", U"letakkan", U"taruh", U"để",
      U"วาง",
  });
  return list;
}
const List& placing_tails() {
  static const List list = longest_first({
      U"yap", U"yapın", U"koy", U"koyun", U"ekle", U"बनाओ", U"बनाइए", U"बनाएं", U"बना दो", U"बना दीजिए", U"रखो", U"रखें",
      U"रखिए", U"डालो", U"डालें", U"を作って", U"作って", U"を作ってください", U"作ってください", U"만들어 줘", U"만들어줘",
      U"만들어 주세요", U"만들어주세요",
  });
  return list;
}
const List& add_tails() {
  static const List list = longest_first({
      U"hinzu", U"dazu", U"ein", U"einfügen", U"hinzufügen", U"ergänzen", U"toe", U"toevoegen", U"erbij", U"ekle", U"ekleyin", U"を追加してください", U"も追加してください",
      U"を追加して", U"も追加して", U"追加して", U"を入れてください", U"も入れてください", U"を入れて", U"も入れて",
      U"を足して", U"も足して", U"を足してください", U"も足してください", U"を加えて", U"も加えて", U"を加えてください",
      U"も加えてください", U"を足", U"も足", U"도 추가해 주세요", U"을 추가해 주세요", U"를 추가해 주세요", U"추가해 주세요",
      U"도 추가해줘", U"추가해줘", U"도 추가해 줘", U"을 추가해 줘", U"를 추가해 줘", U"추가해 줘", U"넣어 줘", U"도 넣어 주세요", U"을 넣어 주세요", U"를 넣어 주세요", U"넣어 주세요", U"जोड़ें",
      U"जोड़ दें", U"जोड़िए", U"जोड़ो", U"जोड़ दो", U"शामिल करें", U"शामिल कीजिए", U"जोड़ दीजिए", U"डाल दो", U"डालो", U"डालें", U"डाल दीजिए", U"डालिए", U"डाल दें",
      // the verb once the politeness after it is off ("爪とぎも追加|して", "배변 훈련도 추가해| 줘")
      U"を追加", U"も追加", U"도 추가해", U"을 추가해", U"를 추가해", U"추가해", U"도 넣어", U"을 넣어", U"를 넣어", U"넣어",
      U"도 추가", U"을 추가", U"를 추가", U"추가",
      // "1枚追加", "2つ加えて": the verb after a count
      U"追加", U"加えて", U"入れて", U"足して",
      // "Xも追加でお願いします": the noun of adding with the particle of how, before the politeness
      U"も追加で", U"を追加で", U"追加で", U"も追加でお願い", U"を追加でお願い", U"追加でお願い", U"も追加でおねがい",
      U"を追加でおねがい", U"追加でおねがい",
      // Turkish, as asked ("ekler misin", "ekleyebilir misin")
      U"ekler", U"ekleyebilir", U"ekleyelim",
      // Hindi typed in Latin letters, the verb after what it adds ("X bhi daal do", "X jod do")
      U"add kar do", U"add karo", U"add kar dijiye", U"add kar dena", U"add karna", U"add kar den", U"add kariye",
      U"jod do", U"jodo", U"jod dijiye", U"jod dena", U"daal do", U"dal do", U"daalo", U"include kar do", U"include karo",
      // and once the light verb's "do" went as a word of asking
      U"add kar", U"include kar", U"jod", U"daal",
  });
  return list;
}
// "also", "too", "as well", "noch", "还要", "भी", "ด้วย": around an added point, never part of it.
const List& also_words() {
  static const List list = longest_first({U"also", U"too", U"as well", U"another", U"more", U"noch", U"auch", U"aussi",
                                          U"encore", U"también", U"además", U"também", U"ainda", U"anche", U"pure", U"ook",
                                          U"nog", U"też", U"także", U"ещё", U"еще", U"тоже", U"också", U"juga", U"lagi",
                                          U"cũng", U"nữa", U"ด้วย", U"อีก", U"भी", U"bhi", U"还要", U"也要", U"还", U"也", U"再",
                                          U"請", U"请", U"的", U"actually", U"oh", U"and", U"und", U"et", U"y", U"e",
                                          U"jeszcze", U"ještě", U"také", U"taky", U"též", U"ще", U"також", U"теж", U"även",
                                          U"أيضا", U"أيضاً", U"más", U"mais", U"più", U"daha",
                                          U"bir de", U"vielä", U"myös", U"και", U"גם", U"și",
                                          // "另外再加…": "besides" before the verb
                                          U"另外", U"此外", U"还有", U"還有"});
  return list;
}
// "also" after what is added, in languages that put the verb last ("X पर भी", "X hakkında da", "X도").
const List& trailing_also_words() {
  static const List list = longest_first({U"भी", U"और", U"da", U"de", U"ta", U"te", U"dahi", U"也", U"还", U"อีก", U"lagi",
                                          U"nữa", U"too", U"also", U"as well"});
  return list;
}
// What an added slide is, before the marker of its subject ("one on", "une diapo sur", "noch einen Punkt
// zu", "phần về", "a section about").
const List& add_frames() {
  static const List list = longest_first({U"one", U"a", U"an", U"slide", U"section", U"part", U"point", U"bit", U"page",
                                          U"einen", U"ein", U"eine", U"punkt", U"teil", U"abschnitt", U"un", U"une",
                                          U"partie", U"point", U"uno", U"una", U"parte", U"sección", U"punto", U"um",
                                          U"uma", U"seção", U"secção", U"ponto", U"een", U"deel", U"stuk", U"punt",
                                          U"część", U"punkt", U"часть", U"пункт", U"слайд", U"bagian", U"poin", U"phần",
                                          U"mục", U"một", U"ส่วน", U"हिस्सा", U"부분", U"一",
                                          U"en", U"ett", U"bild", U"del", U"avsnitt", U"část", U"bod", U"sekce", U"kapitola",
                                          U"punkt", U"sekcja", U"rozdział", U"раздел", U"розділ", U"частина", U"bölüm",
                                          U"kısım", U"bahagian", U"sezione", U"onderdeel", U"stukje", U"جزء", U"قسم",
                                          U"extra", U"new", U"separate", U"nouvelle", U"autre",
                                          U"otra", U"otro", U"outra", U"outro", U"altro", U"nova", U"nuevo", U"nueva", U"neue",
                                          U"neuen", U"weitere",
                                          U"nieuwe", U"altra", U"nuova", U"nowy", U"новый",
                                          // a language's word for a point of the deck ("một ý về X", "un tema sobre X")
                                          U"ý", U"điểm", U"item", U"topic", U"bullet", U"apartado", U"tema", U"sujet",
                                          U"thème", U"thema", U"topik", U"hal", U"madde", U"نقطة",
                                          // "tambahkan bahasan X": the matter discussed
                                          U"bahasan", U"pembahasan", U"materi",
                                          // "one" and "more" said alone for the one added ("tambah satu lagi", "encore un")
                                          U"satu", U"sebuah", U"lagi", U"หนึ่ง", U"อีก", U"एक", U"और", U"하나", U"한",
                                          U"another", U"more", U"encore", U"más", U"mais", U"noch", U"ancora"});
  return list;
}

// Counters and classifiers said with a number before what is added in scripts without spaces ("一个",
// "一項", "两页", "1枚", "หนึ่งข้อ"), and words for a slide or part there.
const List& counters() {
  static const List list = longest_first({U"个", U"個", U"项", U"項", U"点", U"點", U"页", U"頁", U"张", U"張", U"部分",
                                          U"节", U"節", U"段", U"条", U"條", U"块", U"塊", U"篇", U"章", U"枚", U"つ",
                                          U"件", U"ข้อ", U"หัวข้อ", U"ส่วน", U"หน้า", U"개", U"장"});
  return list;
}

// Particles that mark what the verb acts on, written on a slide word in Japanese and Korean
// ("スライドを", "슬라이드도", "슬라이드를").
const List& object_particles() {
  static const List list = longest_first({U"を", U"も", U"は", U"도", U"를", U"을", U"는", U"은"});
  return list;
}

// The text with its figures and number words blanked out ("add 2 slides on X", "zwei Folien mehr").
Text without_numbers(Text text) {
  text = without_figures(without_phrases(text, {&number_word_list()}));
  std::size_t from = 0;
  for (const auto& word : words(text)) {
    const std::size_t at = text.lower.find(word.lower, from);
    if (at == npos) continue;
    from = at + word.size();
    if (number_word_value(trimmed(word).lower)) {
      for (std::size_t k = at; k < at + word.size(); ++k) text.typed[k] = text.lower[k] = U' ';
    }
  }
  return text;
}

// Quotation marks of every script around what an edit names ("„X“", "«X»", "「X」", "『X』"), or left
// on one side once the other was trimmed off with the punctuation.
Text without_quotes(Text text) {
  static const std::u32string_view quotes = U"\"'“”‘’„‚«»‹›「」『』《》〈〉〝〞〟＂";
  text = trimmed(text);
  const auto quote = [&](char32_t c) { return quotes.find(c) != std::u32string_view::npos; };
  // "'전자책 이용'은", "「X」を": a particle after the closing quote.
  for (const auto& particle : object_particles()) {
    const std::size_t at = text.size() - std::min(text.size(), particle.size());
    if (at > 1 && text.lower.ends_with(particle) && quote(text.typed[at - 1])) {
      text = text.slice(0, at);
      break;
    }
  }
  if (text.size() < 2) return text;
  std::size_t from = quote(text.typed.front()) ? 1 : 0;
  std::size_t to = quote(text.typed.back()) ? text.size() - 1 : text.size();
  // Quotes around a part only stay: "'nudge' theory", "the "big five" and more"; an apostrophe inside
  // is a letter ("l'entretien").
  for (std::size_t k = from; k < to; ++k) {
    const bool apostrophe = (text.typed[k] == U'\'' || text.typed[k] == U'’') && k > 0 && k + 1 < text.size() &&
                            word_char(text.typed[k - 1]) && word_char(text.typed[k + 1]);
    if (quote(text.typed[k]) && !apostrophe) return text;
  }
  if (from == 0 && to == text.size()) return text;
  return trimmed(text.slice(from, to));
}

// Nouns for what is added, after it in languages that put the verb last ("X hakkında bir bölüm", "X पर एक
// हिस्सा") as well as before it.
const List& frame_nouns() {
  static const List list = longest_first({U"section", U"part", U"point", U"teil", U"abschnitt", U"punkt", U"partie",
                                          U"parte", U"sección", U"seção", U"secção", U"punto", U"ponto", U"deel", U"część",
                                          U"часть", U"пункт", U"раздел", U"розділ", U"bagian", U"poin", U"phần", U"mục",
                                          U"ส่วน", U"हिस्सा", U"भाग", U"부분", U"내용", U"bölüm", U"bölümü", U"kısım",
                                          U"del", U"avsnitt", U"část", U"bod", U"sekce", U"bahagian", U"sezione",
                                          U"onderdeel", U"部分", U"内容", U"項目", U"konusunu", U"konusu", U"kısmını", U"kısmı",
                                          U"bölümünü", U"ý", U"điểm", U"item", U"topic", U"बिंदु", U"पॉइंट", U"मुद्दा",
                                          U"ポイント", U"항목", U"포인트", U"要点", U"要點"});
  return list;
}

// What an edit names once the frame around it is off, and whether there was one ("one on X", "une
// diapo sur X", "X पर एक स्लाइड", "Xについてのスライドを1枚").
struct Framed {
  Text named;
  bool framed = false;  // a slide, a part or a count stood around it
  bool tied = false;    // and a marker of its subject ("on", "sobre", "पर", "について")
  bool topic = false;   // a marker of its subject led into it: what follows is one matter ("про X и Y")
};

// How long the count is that starts at `at` or ends at `end`: figures, or a number word ("一", "两",
// "หนึ่ง", "한", "bir"). Zero when there is none.
bool number_word(std::u32string_view word) {
  return word == U"两" || word == U"兩" || number_word_value(word).has_value();
}
std::size_t count_from(const std::u32string& s, std::size_t at) {
  std::size_t end = at;
  while (end < s.size() && digit_value(s[end]) >= 0) ++end;
  if (end > at) return end - at;
  for (std::size_t n = std::min<std::size_t>(6, s.size() - at); n > 0 && spaceless(s[at]); --n) {
    if (number_word(std::u32string_view(s).substr(at, n))) return n;
  }
  return 0;
}
std::size_t count_until(const std::u32string& s, std::size_t end) {
  std::size_t at = end;
  while (at > 0 && digit_value(s[at - 1]) >= 0) --at;
  if (at < end) return end - at;
  for (std::size_t n = std::min<std::size_t>(8, end); n > 0; --n) {
    const std::size_t from = end - n;
    const bool edge = spaceless(s[from]) || from == 0 || !word_char(s[from - 1]);
    if (edge && number_word(std::u32string_view(s).substr(from, n))) return n;
  }
  return 0;
}

// "一个X", "两页X", "再加个X", "อีกหนึ่งสไลด์X": a count and its counter written on before what is added.
Text without_leading_counter(Text what) {
  for (bool more = true; more && !what.empty() && spaceless(what.lower.front());) {
    more = false;
    for (const auto& also : also_words()) {
      if (spaceless(also.front()) && also.size() < what.size() && what.lower.starts_with(also)) {
        what = trimmed(what.slice(also.size(), what.size()));
        more = true;
        break;
      }
    }
    if (more) continue;
    const std::size_t end = count_from(what.lower, 0);
    for (const List* list : {&counters(), &slide_words()}) {
      for (const auto& counter : *list) {
        if (counter.empty() || !spaceless(counter.front()) || end + counter.size() >= what.size() ||
            what.lower.compare(end, counter.size(), counter) != 0) {
          continue;
        }
        // "个" alone is a counter only said for one ("加个X"); "个人" is a word of its own.
        const bool lone = end == 0 && (counter == U"个" || counter == U"個") && what.lower[1] != U'人' && what.lower[1] != U'性';
        // "ข้อเรื่องX", "个关于X": a counter before the marker of what it is about frames it without a number.
        static const List about = {U"เรื่อง", U"เกี่ยวกับ", U"关于", U"關於", U"有关", U"有關"};
        const bool framed = end == 0 && std::any_of(about.begin(), about.end(), [&](const auto& m) {
          return what.lower.compare(counter.size(), m.size(), m) == 0;
        });
        if (end == 0 && !lone && !framed) continue;
        what = trimmed(what.slice(end + counter.size(), what.size()));
        more = true;
        break;
      }
      if (more) break;
    }
  }
  return what;
}

// The words of the languages that put a part's noun right before what it names, with no marker
// between ("phần dấu hiệu", "bagian investasi", "ส่วนค่าใช้จ่าย").
const List& head_first_frames() {
  static const List list = longest_first({U"phần", U"mục", U"nội dung", U"bagian", U"bahagian", U"poin", U"materi",
                                          U"bab", U"topik"});
  return list;
}
// Vietnamese nouns of their own that open with a frame's syllable ("phần mềm", "mục tiêu"): no frame.
const List& frame_compound_syllables() {
  static const List list = {U"mềm", U"cứng", U"trăm", U"thưởng", U"lớn", U"nhiều", U"nào", U"tiêu", U"đích", U"lục"};
  return list;
}

bool closes_with(const Text& text, std::u32string_view word);

// A count and a slide or part said first, then what it is on: "एक स्लाइड भूजल पर" (a slide, groundwater
// on), "bir slayt kompost hakkında", "thêm phần X", "tambah satu bagian X".
std::optional<Framed> after_leading_slide(const Text& what) {
  const auto all = words(what);
  std::size_t k = 0;
  if (k < all.size() && (number_word_value(trimmed(all[k]).lower) || count_from(trimmed(all[k]).lower, 0) == all[k].size())) ++k;
  if (k >= all.size() || k + 1 >= all.size()) return std::nullopt;
  const std::u32string noun = trimmed(all[k]).lower;
  const std::size_t at = what.lower.find(all[k].lower);
  if (at == npos) return std::nullopt;
  const Text rest = trimmed(what.slice(at + all[k].size(), what.size()));
  // What it is on, closed by its postposition.
  if (one_of(slide_words(), noun) || one_of(frame_nouns(), noun)) {
    for (const auto& tie : subject_postpositions()) {
      if (closes_with(rest, tie)) {
        const Text named = trimmed(rest.slice(0, rest.size() - tie.size()));
        if (!named.empty()) return Framed{named, true, true, true};
      }
    }
  }
  // Or right after the noun, in the languages that put it first.
  for (const auto& frame : head_first_frames()) {
    const std::size_t from = what.lower.find(frame, at);
    if (from != at || !starts_with_phrase(what.slice(at, what.size()), frame)) continue;
    const Text named = trimmed(what.slice(at + frame.size(), what.size()));
    const auto named_words = words(named);
    if (named_words.empty() || spaceless(named.lower.front()) || one_of(frame_compound_syllables(), trimmed(named_words.front()).lower)) {
      continue;
    }
    return Framed{named, true, false};
  }
  return std::nullopt;
}

Framed without_leading_frame(Text what) {
  what = without_leading_counter(trimmed(without_leading(what, {&also_words()})));
  for (const auto& marker : subject_markers()) {
    // "เรื่องX": a marker with nothing before it in a script without spaces.
    if (spaceless(marker.front()) && what.lower.starts_with(marker) && marker.size() < what.size()) {
      // "关于价格的": the marker closes with "的".
      Text named = trimmed(what.slice(marker.size(), what.size()));
      if (named.size() > 1 && named.lower.back() == U'的') named = trimmed(named.slice(0, named.size() - 1));
      return {named, false, false, true};
    }
    const std::size_t at = find_phrase(what, marker);
    // "o adubo": an article spelled like a marker elsewhere ("o" is "about" in Polish) opens the point.
    if (at == 0 && one_of(noun_articles(), marker)) continue;
    if (at == 0 && marker.size() < what.size()) return {trimmed(what.slice(marker.size(), what.size())), false, false, true};
    if (at == npos || word_count(what.slice(0, at)) > 4) continue;
    const Text frame = what.slice(0, at);
    if (!nothing_but(without_numbers(frame), {&add_frames(), &frame_nouns(), &also_words(), &point_openers(), &slide_words(),
                                              &vehicle_words(), &polite_words()})) {
      continue;
    }
    const Text after = trimmed(what.slice(at + marker.size(), what.size()));
    // "put it on X" puts the deck somewhere: a pronoun alone is no frame.
    if (!after.empty()) {
      const bool framed = !nothing_but(frame, {&deck_pronouns(), &polite_words(), &filler_words()});
      return {after, framed, framed, true};
    }
  }
  if (auto named = after_leading_slide(what)) return *named;
  // "tambahkan bahasan X": a noun of what is discussed, before what it names with no marker.
  static const List discussed = {U"bahasan", U"pembahasan"};
  for (const auto& noun : discussed) {
    if (noun.size() < what.size() && starts_with_phrase(what, noun)) return {trimmed(what.slice(noun.size(), what.size())), false};
  }
  return {what, false};
}

// Whether `word` closes `text`: as a word of its own, or written on in scripts without spaces and in
// Korean. A single letter of those ("枚", "장", "点") is a counter only right after a count.
bool closes_with(const Text& text, std::u32string_view word) {
  if (word.empty() || word.size() >= text.size()) return false;
  const std::size_t at = text.size() - word.size();
  if (text.lower.compare(at, word.size(), word) != 0) return false;
  std::size_t before = at;
  while (before > 0 && is_space(text.lower[before - 1])) --before;
  if ((spaceless(word.front()) || hangul(word.front())) && word.size() == 1) return count_until(text.lower, before) > 0;
  return spaceless(word.front()) || hangul(word.front()) || !word_char(text.lower[at - 1]) || spaceless(text.lower[at - 1]);
}

// "रखरखाव पर भी एक स्लाइड", "gübreleme hakkında da bir slayt", "席次についてのスライドを1枚", "예약에 대한 슬라이드도
// 한 장": the slide, its count and "also" after what is added, then the postposition that ties them.
Framed without_trailing_frame(const Text& what) {
  Text rest = trimmed(what);
  Text bare;  // before the first frame word: what is added with only "also" cut
  bool framed = false;
  bool counted = false;
  bool written_on = false;  // a frame word of a script without spaces, or Korean
  // "toprak konusunu": a frame noun that says whose it is ties it to what is added.
  static const List possessed = {U"konusunu", U"konusu", U"kısmını", U"kısmı", U"bölümünü"};
  bool possessing = false;
  const auto cut = [&](std::size_t size) { rest = trimmed(rest.slice(0, rest.size() - size)); };
  const auto closing_of = [&](const List& list) -> std::size_t {
    // A word of the list whole is no other word of it with more written before ("หัวข้อ" is no "ข้อ").
    if (one_of(list, rest.lower)) return 0;
    for (const auto& word : list) {
      if (closes_with(rest, word)) return word.size();
    }
    return 0;
  };
  for (bool more = true; more && !rest.empty();) {
    more = false;
    if (const std::size_t size = closing_of(trailing_also_words())) {
      cut(size);
      more = true;
      continue;
    }
    // "슬라이드 하나": a count after the slide word.
    const std::size_t count = count_until(rest.lower, rest.size());
    const bool worded = count > 0 && count < rest.size() && (hangul(rest.lower[rest.size() - count]) || spaceless(rest.lower[rest.size() - count]));
    if (!framed && worded) {
      Text before = trimmed(rest.slice(0, rest.size() - count));
      if (std::any_of(slide_words().begin(), slide_words().end(), [&](const auto& w) { return closes_with(before, w); })) {
        if (!framed) bare = rest;
        rest = before;
        counted = more = true;
        continue;
      }
      // "실험 하나": a native count as a word of its own after the noun counts it, with no counter.
      if (!counted && hangul(rest.lower[rest.size() - count]) && is_space(rest.lower[rest.size() - count - 1]) && !before.empty()) {
        rest = before;
        counted = more = true;
        continue;
      }
    }
    std::size_t size = closing_of(slide_words());
    if (size == 0) size = closing_of(frame_nouns());
    if (size == 0) size = closing_of(counters());
    if (size > 0) {
      if (!framed && !counted) bare = rest;
      const char32_t first = rest.lower[rest.size() - size];
      written_on = written_on || spaceless(first) || hangul(first);
      possessing = possessing || one_of(possessed, std::u32string_view(rest.lower).substr(rest.size() - size));
      cut(size);
      framed = more = true;
      continue;
    }
    if (!framed) break;
    // The count before its counter ("एक स्लाइड", "bir slayt", "1枚", "한 장").
    if (const std::size_t count = count_until(rest.lower, rest.size()); count > 0 && count < rest.size()) {
      cut(count);
      counted = more = true;
      continue;
    }
    // A particle on the slide word ("スライドを", "슬라이드도"), said only when a slide word stands before it.
    for (const auto& particle : object_particles()) {
      if (!rest.lower.ends_with(particle) || particle.size() >= rest.size()) continue;
      const std::u32string_view before = std::u32string_view(rest.lower).substr(0, rest.size() - particle.size());
      const auto frames = [&](const List& list) {
        return std::any_of(list.begin(), list.end(), [&](const auto& w) { return w.size() > 1 && before.ends_with(w); });
      };
      if (frames(slide_words()) || frames(frame_nouns())) {
        cut(particle.size());
        more = true;
        break;
      }
    }
  }
  // Without a frame only "also" was cut ("X'i de", "X भी").
  if (rest.empty()) return {trimmed(what), false};
  if (!framed) return {rest, false};
  // "पॉलिश वाला हिस्सा": the Hindi adjective of relation ties what is added to its part.
  static const List ties = longest_first({U"の", U"에 관해", U"के ऊपर", U"için", U"についても", U"に関しても", U"에 대해서도",
                                          U"에 대해서", U"에 대해", U"वाला", U"वाली", U"वाले"});
  for (const List* list : {&subject_postpositions(), &ties}) {
    for (const auto& tie : *list) {
      if (closes_with(rest, tie)) return {trimmed(rest.slice(0, rest.size() - tie.size())), true, true, true};
    }
  }
  // "a Q&A section", "the cooking part": a word of a slide alone after what is added is part of it.
  if (!counted && !written_on && !possessing) return {bare.empty() ? trimmed(what) : bare, false};
  return {rest, true};
}

// The frame around what is added, after it and before it.
Framed without_add_frame(const Text& what) {
  const Framed after = without_trailing_frame(what);
  Framed before = without_leading_frame(after.named);
  before.framed = before.framed || after.framed;
  before.tied = before.tied || after.tied;
  before.topic = before.topic || after.topic;
  return before;
}

}  // namespace

std::optional<Text> named_after_part(const Text& what) {
  if (auto framed = after_leading_slide(what)) return framed->named;
  return std::nullopt;
}

namespace {

// Verbs of taking that add what they take with a word of "also" or a tail of adding ("nimm noch X dazu",
// "take X in as well", "neem ook X mee", "prends aussi X").
const List& taking_leads() {
  static const List list = longest_first({U"take", U"nimm", U"nehmt", U"nehmen sie", U"neem", U"prends", U"prenez",
                                          U"toma", U"tomá", U"pega", U"pegue", U"prendi", U"weź", U"возьми", U"ambil"});
  return list;
}

// What a verb of taking adds: "nimm noch Helm" gives "Helm"; none without a word of "also" after the verb.
std::optional<Text> taken_with_also(const Text& said) {
  const Text text = without_leading(said, {&also_words(), &filler_words()});
  for (const auto& lead : taking_leads()) {
    if (!starts_with_phrase(text, lead)) continue;
    const Text rest = trimmed(text.slice(lead.size(), text.size()));
    const Text after = without_leading(rest, {&also_words()});
    if (after.size() == rest.size() || after.empty()) return std::nullopt;
    return after;
  }
  return std::nullopt;
}

}  // namespace

std::optional<Text> placed_first_item(const Text& clause, const Text& next) {
  // With an object pronoun written on ("ponle", "colócale", "mettici") or apart ("mets-y").
  static const List verbs = longest_first({U"ponle", U"ponles", U"pónle", U"colócale", U"colócales", U"pon", U"coloca",
                                           U"coloque", U"põe", U"ponha", U"bota", U"bote", U"mets-y", U"mettez-y", U"mets",
                                           U"mettez", U"metti", U"mettici", U"put in", U"nimm", U"nehmt", U"zet", U"neem",
                                           U"masukkan", U"masukin", U"taruh"});
  static const List pronouns = {U"le", U"les", U"lhe", U"y", U"ci", U"rein", U"in", U"er"};
  const Text text = without_leading(trimmed(clause), {&filler_words(), &request_leads(), &polite_words()});
  for (const auto& verb : verbs) {
    if (!starts_with_phrase(text, verb)) continue;
    static const List also = {U"also", U"too", U"noch", U"auch", U"aussi", U"también", U"também", U"anche", U"ook", U"juga"};
    static const List quantities = {U"más", U"mais", U"plus", U"più", U"more", U"mehr", U"meer", U"lebih", U"menos", U"moins",
                                    U"less", U"weniger", U"minder", U"meno", U"poco", U"pouco", U"peu", U"un poco", U"um pouco"};
    // "mets-les X" takes the pronoun; "mets les maillots" an article that stays with the item.
    static const List apart = {U"lhe", U"y", U"ci", U"rein", U"in", U"er"};
    const bool hyphened = verb.size() < text.size() && text.typed[verb.size()] == U'-';
    const Text said = without_leading(trimmed(text.slice(verb.size() + (hyphened ? 1 : 0), text.size())), {hyphened ? &pronouns : &apart});
    const Text item = without_leading(said, {&also});
    const auto opens_any = [](const Text& t, const List& list) {
      return std::any_of(list.begin(), list.end(), [&](const auto& w) { return starts_with_phrase(t, w); });
    };
    // "pon más fotos", "mets une diapo sur X", "coloca isso no fim": a count, a slide or a place, not an item.
    if (item.empty() || word_count(item) > 5 || opens_any(item, articles()) || opens_any(item, more_words()) ||
        opens_any(said, quantities) || opens_any(item, quantities) ||
        opens_any(item, deck_pronouns()) || count_span(item) || vehicle_in(item).from != npos ||
        std::any_of(slide_words().begin(), slide_words().end(), [&](const auto& w) { return find_phrase(item, w) != npos; })) {
      return std::nullopt;
    }
    const Text then = trimmed(next);
    if (then.empty() || word_count(then) > 5 || count_span(then) || edits_a_point(then.utf8())) return std::nullopt;
    // "pon X antes de Y, porfa": a word of politeness after the comma is no second item.
    if (nothing_but(trimmed(then, U" .!?"), {&polite_words(), &filler_words(), &request_tails()})) return std::nullopt;
    return item;
  }
  return std::nullopt;
}

namespace {
std::optional<Text> added_as_said(const Text& clause, bool* one_matter = nullptr);
}  // namespace

bool adds_one_matter(const Text& clause) {
  bool one = false;
  return added_of(clause) && added_as_said(clause, &one) && one;
}

std::optional<Text> added_of(const Text& clause) {
  auto named = added_as_said(clause);
  // "页数加到12页", "add up to 15": the count raised to a number adds no point.
  static const List left_of_target = {U"到", U"至", U"成", U"为", U"為", U"to", U"up to", U"เป็น", U"lên", U"thành", U"jadi"};
  if (named && count_said_as_target(clause) &&
      nothing_but(without_numbers(*named), {&left_of_target, &target_markers(), &filler_words(), &slide_words(), &counters(),
                                            &edit_verbs(), &request_tails(), &polite_words()})) {
    return std::nullopt;
  }
  // "add one more point: X", "ajoute un point : X": what stands before the colon only frames what is added after it.
  if (named) {
    for (const std::u32string_view colon : {U":", U"："}) {
      const std::size_t at = named->lower.find(colon);
      if (at == npos || at == 0) continue;
      const Text head = trimmed(named->slice(0, at));
      const Text tail = trimmed(named->slice(at + colon.size(), named->size()));
      static const List plurals = {U"points", U"items", U"topics", U"slides", U"things", U"punkte", U"puntos", U"pontos", U"punti"};
      if (!tail.empty() && nothing_but(without_numbers(head), {&frame_nouns(), &plurals, &also_words(), &articles(), &noun_articles(),
                                                                &number_word_list(), &filler_words(), &slide_words(), &counters()})) {
        return tail;
      }
    }
  }
  return named;
}

bool only_leads_into_added(const Text& clause) {
  const Text text = trimmed(clause, U" .!?:：");
  // "nimm auf", "füge hinzu": a verb parted from its particle.
  static const List parted = longest_first({U"nimm auf", U"nehmt auf", U"nimm dazu", U"füge hinzu", U"füg hinzu", U"füge dazu",
                                             U"neem op", U"neem mee", U"voeg toe"});
  return !text.empty() && (only_leads_into_items(text) ||
                           nothing_but(text, {&point_verbs(), &add_leads(), &parted, &polite_words(), &filler_words(),
                                              &also_words(), &request_leads(), &point_labels()}));
}

bool names_only_a_frame(const Text& said) {
  const Text text = trimmed(said, U" .!?:：");
  return !text.empty() && nothing_but(without_numbers(text), {&add_frames(), &frame_nouns(), &also_words(), &articles()});
}

bool adds_only_a_frame(const Text& clause) {
  const Text text = trimmed(without_trailing(trimmed(clause, U" .!?:："), {&request_tails(), &polite_words(), &filler_words()}), U" .!?:：");
  for (const auto& lead : add_leads()) {
    const std::size_t at = find_phrase(text, lead);
    if (at == npos || (at > 0 && !nothing_but(text.slice(0, at), {&filler_words(), &edit_verbs(), &request_leads(), &also_words(),
                                                                    &edit_joiners(), &afterthought_words()}))) {
      continue;
    }
    const Text rest = trimmed(text.slice(at + lead.size(), text.size()));
    return nothing_but(without_numbers(rest), {&add_frames(), &frame_nouns(), &also_words(), &filler_words(), &polite_words(),
                                               &articles(), &slide_words(), &counters()});
  }
  return false;
}

std::vector<Text> adds_apart(const Text& clause) {
  if (!added_of(clause)) return {};
  // The verb said first, with nothing but asking before it.
  std::size_t lead_end = npos;
  for (const auto& lead : add_leads()) {
    const std::size_t at = find_phrase(clause, lead);
    if (at == npos || (at > 0 && !nothing_but(clause.slice(0, at), {&filler_words(), &edit_verbs(), &request_leads(), &also_words(),
                                                                      &edit_joiners(), &afterthought_words()}))) {
      continue;
    }
    lead_end = at + lead.size();
    break;
  }
  if (lead_end == npos) return {};
  // "… and one about Y", "… et une sur Y": a frame and the marker of its subject again after the joiner.
  for (const auto& join : conjunctions()) {
    for (std::size_t at = find_phrase(clause, join, lead_end); at != npos; at = find_phrase(clause, join, at + 1)) {
      const Text first = trimmed(clause.slice(0, at), U" ,");
      const Text rest = trimmed(clause.slice(at + join.size(), clause.size()));
      if (rest.empty() || !added_of(first)) continue;
      const Framed framed = without_leading_frame(rest);
      if (!framed.topic || framed.named.empty() || framed.named.size() >= rest.size()) continue;
      std::vector<Text> out = {first};
      const Text second = Text::of(clause.typed.substr(0, lead_end) + U" " + rest.typed);
      const auto more = adds_apart(second);
      if (more.empty()) out.push_back(second);
      else out.insert(out.end(), more.begin(), more.end());
      return out;
    }
  }
  return {};
}

namespace {
// "ajoute X et Y comme sujets", "add X as a new point", "füge X als Thema hinzu": the role what is added takes
// is no part of it.
Text without_role(const Text& named) {
  static const List roles = longest_first({U"as", U"comme", U"como", U"als", U"come", U"jako", U"sebagai", U"làm",
                                           U"в качестве", U"як", U"som"});
  static const List nouns = longest_first({U"points", U"topics", U"items", U"sections", U"sujets", U"thèmes", U"parties",
                                           U"points", U"temas", U"puntos", U"pontos", U"tópicos", U"themen", U"punkte",
                                           U"argomenti", U"punti", U"onderwerpen", U"punten", U"tematy", U"punkty",
                                           U"пункты", U"темы", U"пункта", U"темы", U"ämnen", U"punkter", U"topik", U"poin",
                                           U"argomento", U"onderwerp", U"temat", U"тема", U"ämne", U"points", U"the",
                                           U"les", U"des", U"los", U"las", U"os", U"as", U"die", U"de", U"i", U"gli",
                                           U"le", U"la", U"el", U"o", U"der", U"das", U"het", U"nuovi", U"nuove", U"nouveaux",
                                           U"nuevos", U"novos", U"neue", U"nieuwe", U"separate", U"their", U"own"});
  for (const auto& role : roles) {
    std::size_t last = npos;
    for (std::size_t at = find_phrase(named, role); at != npos; at = find_phrase(named, role, at + 1)) last = at;
    if (last == npos || last == 0) continue;
    const Text tail = trimmed(named.slice(last + role.size(), named.size()));
    if (tail.empty() || !nothing_but(tail, {&nouns, &add_frames(), &slide_words()})) continue;
    // the tail names a point or a part, never only an article ("as the")
    if (nothing_but(tail, {&noun_articles()})) continue;
    const Text kept = trimmed(named.slice(0, last));
    if (!kept.empty()) return kept;
  }
  return named;
}

std::optional<Text> added_as_said(const Text& clause, bool* one_matter) {
  const Text text = without_trailing(clause, {&request_tails(), &filler_words(), &closing_particles()});
  // "put the breaks out", "metti via X": a verb that takes out.
  for (const auto& tail : drop_tails()) {
    if (tail.size() < text.size() && ends_with_phrase(text, tail)) return std::nullopt;
  }
  const auto asking_only = [&](std::size_t at) {
    return at == 0 || nothing_but(text.slice(0, at), {&filler_words(), &edit_verbs(), &request_leads(), &also_words()});
  };
  std::optional<Text> what;
  for (const auto& lead : add_leads()) {
    const std::size_t at = find_phrase(text, lead);
    if (at == npos) continue;
    // Nothing but asking before it: "could you also add", "还要加上", "Actually … add".
    if (!asking_only(at)) continue;
    what = trimmed(text.slice(at + lead.size(), text.size()));
    break;
  }
  for (const auto& tail : add_tails()) {
    const Text said = what ? *what : text;
    if (tail.size() >= said.size() || !said.lower.ends_with(tail)) continue;
    const std::size_t at = said.size() - tail.size();
    if (!spaceless(tail.front()) && !hangul(tail.front()) && !is_space(said.lower[at - 1])) continue;
    // With the verb last, the point stands first: "भूजल पुनर्भरण भी जोड़ें", "Xも追加して"; an adverb of the verb
    // stands between them ("X 꼭 넣어 줘", "Xは必ず入れて").
    static const List verb_adverbs = longest_first({U"꼭", U"반드시", U"필히", U"必ず", U"ぜひ", U"是非", U"一定", U"务必", U"務必",
                                                    U"ज़रूर", U"जरूर"});
    // "aur X bhi jod do", "それとXも追加して": a word joining it to what was said before is none of the point.
    static const List joiners = [] {
      List out;
      for (const auto& w : edit_joiners()) {
        if (w.size() > 2) out.push_back(w);
      }
      return longest_first(std::move(out));
    }();
    what = without_leading(trimmed(said.slice(0, at)), {&edit_verbs(), &request_leads(), &joiners});
    // "아, X도 넣어 줘", "あ、Xも入れて": a sound of remembering before the point is none of it.
    // It stands apart, by a space or a comma: "あと" is a word of its own.
    if (spaceless(tail.front()) || hangul(tail.front())) {
      for (const auto& sound : interjections()) {
        const std::size_t end = sound.size();
        if (end < what->size() && what->lower.starts_with(sound) && (is_space(what->lower[end]) || std::u32string_view(U",、，").find(what->lower[end]) != npos)) {
          what = trimmed(what->slice(end, what->size()), U" ,、，");
          break;
        }
      }
    }
    if (const Text plain = without_trailing(*what, {&verb_adverbs}); plain.size() < what->size()) {
      // "X도 꼭", "Xも必ず": the mark of "also" on the point, before the adverb.
      const bool also = plain.size() > 1 && (plain.lower.back() == U'도' || plain.lower.back() == U'も');
      what = also ? trimmed(plain.slice(0, plain.size() - 1)) : plain;
    }
    // "nimm noch X dazu": a verb of taking before it.
    if (auto taken = taken_with_also(*what)) what = taken;
    break;
  }
  if (!what) {
    const Text asked = without_leading(text, {&filler_words(), &request_leads(), &polite_words()});
    if (auto taken = taken_with_also(asked)) what = taken;
  }
  // "leave X in", "keep X in", "lass X drin", "laat X erin": a verb of keeping closed by "in" keeps X, or puts
  // it back.
  if (!what) {
    static const List keeping = longest_first({U"leave", U"keep", U"lass", U"lasst", U"behalte", U"laat", U"houd", U"lascia", U"tieni"});
    static const List inside = longest_first({U"in", U"in there", U"drin", U"darin", U"erin", U"dentro", U"dedans"});
    // "keep" is a word of asking too: it is looked for before such words are taken off and after.
    // "in" may close a request as well ("let's go with it then"): the clause as said.
    const Text said = trimmed(without_trailing(trimmed(clause, U" .!?"), {&polite_words()}), U" .!?");
    const Text led = trimmed(without_leading(said, {&request_leads(), &polite_words(), &afterthought_words()}));
    const bool leads_with_keeping =
        std::any_of(keeping.begin(), keeping.end(), [&](const auto& verb) { return starts_with_phrase(led, verb); });
    const Text asked = leads_with_keeping ? led : trimmed(without_leading(said, {&filler_words(), &request_leads(), &polite_words(), &afterthought_words()}));
    for (const auto& verb : keeping) {
      if (verb.size() >= asked.size() || !starts_with_phrase(asked, verb)) continue;
      const Text body = trimmed(asked.slice(verb.size(), asked.size()));
      for (const auto& in : inside) {
        if (in.size() < body.size() && ends_with_phrase(body, in)) {
          const Text kept = trimmed(without_trailing(trimmed(body.slice(0, body.size() - in.size())), {&also_words()}));
          if (!kept.empty() && !nothing_but(kept, {&deck_pronouns(), &filler_words()})) what = kept;
          break;
        }
      }
      break;
    }
  }
  // A verb that puts or makes adds what it makes a slide of ("coloca uma sobre X", "X पर एक स्लाइड बनाओ").
  bool placing = false;
  if (!what) {
    for (const List* leads : {&placing_leads(), &making_verbs()}) {
      for (const auto& lead : *leads) {
        const std::size_t at = find_phrase(text, lead);
        if (at == npos || !asking_only(at)) continue;
        what = trimmed(text.slice(at + lead.size(), text.size()));
        break;
      }
      if (what) break;
    }
    const Text said = trimmed(without_trailing(trimmed(clause), {&filler_words(), &polite_words()}));
    for (const auto& tail : placing_tails()) {
      if (what || !closes_with(said, tail)) continue;
      what = without_leading(trimmed(said.slice(0, said.size() - tail.size())), {&edit_verbs(), &request_leads()});
    }
    placing = what.has_value();
  }
  // "another slide on X", "noch eine Folie über X", "ещё один слайд про X": one more slide, said without a verb.
  const bool verbless = !what;
  if (verbless) what = text;
  if (!what) return std::nullopt;
  Framed named = without_add_frame(without_trailing(trimmed(*what), {&also_words()}));
  // "make 12 slides on X" asks for a count.
  if (placing || verbless) {
    const auto count = count_span(clause);
    if (!named.tied || (count && count->value > 1)) return std::nullopt;
  }
  if (verbless) {
    const std::size_t at = text.lower.rfind(named.named.lower);
    const Text frame = text.slice(0, at == npos ? 0 : at);
    const bool more = std::any_of(also_words().begin(), also_words().end(), [&](const auto& w) { return find_phrase(frame, w) != npos; });
    if (!more) return std::nullopt;
  }
  named.named = without_role(without_object_ending(without_quotes(named.named)));
  // "Xの2つを入れて": the possessive that tied the count of things to X goes with the count.
  if (named.named.size() > 1 && named.named.lower.back() == U'の') named.named = trimmed(named.named.slice(0, named.named.size() - 1));
  if (named.named.empty() ||
      nothing_but(without_numbers(named.named), {&filler_words(), &deck_pronouns(), &add_frames(), &also_words(), &slide_words()})) {
    return std::nullopt;
  }
  if (one_matter) *one_matter = named.topic;
  return named.named;
}
}  // namespace

namespace {

// Whether the number a raising or lowering verb takes is where the count ends, by a word before it ("increase
// it to 14", "auf 14 erhöhen", "เพิ่มเป็น 14", "加到15页", "tăng lên 14") or after its counter ("15枚まで増やす",
// "14장으로 늘려", "14 स्लाइड तक"): the count is set, never added to.
bool count_said_as_target(const Text& clause) {
  static const List leads = longest_first({U"to", U"up to", U"down to", U"à", U"a", U"auf", U"para", U"pra", U"até", U"jadi",
                                           U"menjadi", U"sampai", U"lên", U"xuống", U"thành", U"còn", U"เป็น", U"เหลือ", U"ถึง",
                                           U"到", U"至", U"成", U"为", U"為", U"tot", U"naar", U"do", U"до", U"na", U"till", U"på",
                                           U"a quota", U"fino a", U"hasta"});
  static const List tails = longest_first({U"に", U"まで", U"으로", U"로", U"까지", U"तक", U"पर"});
  const auto number_at = [&](std::size_t at) {
    while (at < clause.size() && is_space(clause.lower[at])) ++at;
    if (at >= clause.size()) return false;
    if (digit_value(clause.lower[at]) >= 0) return true;
    for (std::size_t to = std::min(clause.size(), at + 12); to > at; --to) {
      if (!spaceless(clause.lower[at]) && to < clause.size() && word_char(clause.lower[to])) continue;
      if (number_word_value(std::u32string_view(clause.lower).substr(at, to - at))) return true;
    }
    return false;
  };
  for (const auto& lead : leads) {
    for (std::size_t at = clause.lower.find(lead); at != npos; at = clause.lower.find(lead, at + 1)) {
      const bool opens = spaceless(lead.front()) || at == 0 || !word_char(clause.lower[at - 1]);
      const std::size_t end = at + lead.size();
      const bool closes = spaceless(lead.back()) || end >= clause.size() || !word_char(clause.lower[end]) || digit_value(clause.lower[end]) >= 0;
      if (opens && closes && number_at(end)) return true;
    }
  }
  for (std::size_t at = 0; at < clause.size(); ++at) {
    if (digit_value(clause.lower[at]) < 0 || (at + 1 < clause.size() && digit_value(clause.lower[at + 1]) >= 0)) continue;
    std::size_t end = at + 1;
    while (end < clause.size() && is_space(clause.lower[end])) ++end;
    const std::u32string_view after = std::u32string_view(clause.lower).substr(end);
    for (const List* words_after : {&slide_words(), &counters()}) {
      for (const auto& counter : *words_after) {
        if (counter.empty() || !after.starts_with(counter)) continue;
        std::size_t past = end + counter.size();
        while (past < clause.size() && is_space(clause.lower[past])) ++past;
        const std::u32string_view rest = std::u32string_view(clause.lower).substr(past);
        if (std::any_of(tails.begin(), tails.end(), [&](const auto& t) { return rest.starts_with(t); })) return true;
      }
    }
  }
  return false;
}

}  // namespace

namespace {

// The quantity said in words of more than one ("ein Dutzend", "una decina"): its value, and the clause
// with it read as one figure, so that its article is neither "one" nor a verb's particle ("füge … ein").
std::optional<int> quantity_phrase_in(Text& clause) {
  for (const auto& number : number_words()) {
    if (number.word.find(U' ') == npos) continue;
    const std::size_t at = find_phrase(clause, number.word);
    if (at == npos) continue;
    const std::u32string figure = Text::of(std::to_string(number.value)).typed;
    clause = Text::of(clause.typed.substr(0, at) + figure + clause.typed.substr(at + number.word.size()));
    return number.value;
  }
  return std::nullopt;
}

// Hindi verbs of doing with their light verb ("कम कर दो", "बढ़ा दीजिए"), said after what they change.
const List& light_verbs_of_making() {
  static const List list = longest_first({U"कर दो", U"कर दीजिए", U"कर दें", U"कर दे", U"करो", U"करें", U"कीजिए", U"कर",
                                          U"दो", U"दीजिए", U"दें"});
  return list;
}

// A pair said as a quantity ("a couple", "un par", "um par", "un paio"): two, written as the figure.
void pair_as_figure(Text& clause) {
  static const List pairs = longest_first({U"a couple of", U"a couple", U"un par de", U"un par", U"um par de", U"um par",
                                           U"un paio di", U"un paio", U"pár"});
  for (const auto& pair : pairs) {
    const std::size_t at = find_phrase(clause, pair);
    if (at == npos) continue;
    clause = Text::of(clause.typed.substr(0, at) + U"2" + clause.typed.substr(at + pair.size()));
    return;
  }
}

}  // namespace

int count_change_of(const Text& said) {
  Text clause = said;
  if (!quantity_phrase_in(clause)) pair_as_figure(clause);
  static const List plus = longest_first({U"more", U"extra", U"additional", U"another", U"mehr", U"weitere", U"zusätzliche",
                                          U"de plus", U"en plus", U"supplémentaires", U"más", U"adicionales", U"mais",
                                          U"extras", U"in più", U"meer", U"extra", U"więcej", U"больше", U"ещё", U"lagi",
                                          U"tambahan", U"nữa", U"thêm", U"víc", U"více", U"більше", U"ще", U"fler",
                                          U"daha", U"أكثر", U"もう", U"더", U"増やして", U"늘려"});
  // "3 slides longer", "dos diapositivas más corta": a comparative of length, which holds "more" in some languages.
  static const List longer = longest_first({U"longer", U"länger", U"plus longue", U"plus long", U"más larga", U"más largo",
                                            U"mais longa", U"mais longo", U"più lunga", U"più lungo", U"langer",
                                            U"lebih panjang", U"dài hơn", U"длиннее"});
  static const List shorter = longest_first({U"shorter", U"kürzer", U"plus courte", U"plus court", U"más corta", U"más corto",
                                             U"mais curta", U"mais curto", U"più corta", U"più corto", U"korter",
                                             U"lebih pendek", U"ngắn hơn", U"короче"});
  static const List minus = longest_first({U"fewer", U"less", U"weniger", U"de moins", U"en moins", U"menos", U"in meno",
                                           U"minder", U"mniej", U"меньше", U"kurang", U"bớt", U"ít hơn", U"méně", U"менше",
                                           U"färre", U"أقل", U"減らして", U"줄여", U"减少", U"减", U"減", U"少", U"कम", U"ít đi", U"น้อยลง", U"빼", U"빼 줘", U"빼 주세요"});
  // Slide words with an ending or a particle on them ("slaytı", "スライドを", "슬라이드를").
  // and the words said around them ("2 स्लाइड और जोड़ें", "再加两页").
  static const List slide_forms = {U"slaytı", U"slaytları", U"slayt", U"を", U"も", U"를", U"을", U"도", U"两", U"兩", U"और"};
  const auto holds = [&](const List& list) {
    return std::any_of(list.begin(), list.end(), [&](const auto& w) { return find_phrase(clause, w) != npos; });
  };
  // "less than 8 slides", "plus de 6 diapos": a bound on the count, not a change to it.
  static const List bounds = longest_first({U"than", U"then", U"als", U"niż", U"чем", U"moins de", U"plus de", U"menos de",
                                            U"más de", U"mais de", U"meno di", U"più di", U"minder dan", U"meer dan",
                                            U"lebih dari", U"kurang dari"});
  if (holds(bounds) || count_said_as_target(clause)) return 0;
  // The verb last as well: "2 slayt ekle", "2 स्लाइड हटा दो".
  const bool compared = holds(longer) || holds(shorter);
  // "põe 7 slides", "metti 8 slide": a verb of putting sets the count, and adds to it only with "more".
  static const List putting = {U"põe", U"mete", U"metti", U"put in", U"vlož", U"vložte", U"wstaw", U"lägg in", U"ใส่"};
  const auto adds_by_lead = [&] {
    return std::any_of(add_leads().begin(), add_leads().end(), [&](const auto& w) { return !one_of(putting, w) && find_phrase(clause, w) != npos; });
  };
  const bool adds = compared ? holds(longer) : adds_by_lead() || holds(add_tails()) || holds(plus);
  const bool drops = compared ? holds(shorter) : holds(all_drop_leads()) || holds(drop_tails()) || holds(minus);
  if (adds == drops) return 0;
  // How many: a figure or a number word, or "another" alone.
  std::optional<int> how_many;
  for (const auto& word : words(clause)) {
    const Text w = trimmed(word);
    int value = 0;
    bool figure = !w.empty();
    for (char32_t c : w.lower) {
      if (digit_value(c) < 0) figure = false;
      else value = value * 10 + digit_value(c);
    }
    if (figure && w.size() <= 2) how_many = value;
    else if (auto spelled = number_word_value(w.lower)) how_many = *spelled;
    if (how_many) break;
  }
  // "2枚", "2장", "2页": a figure written on its counter.
  for (std::size_t at = 0; !how_many && at < clause.size(); ++at) {
    if (at > 0 && digit_value(clause.lower[at - 1]) >= 0) continue;
    const std::size_t size = count_from(clause.lower, at);
    if (size == 0) continue;
    const std::size_t end = at + size;
    int value = 0;
    for (std::size_t k = at; k < end; ++k) value = value * 10 + std::max(0, digit_value(clause.lower[k]));
    if (digit_value(clause.lower[at]) < 0) {
      const std::u32string_view spelled = std::u32string_view(clause.lower).substr(at, size);
      value = spelled == U"两" ? 2 : number_word_value(spelled).value_or(0);
    }
    const std::u32string_view after = std::u32string_view(clause.lower).substr(end);
    const auto counted = [&](const List& list) {
      return std::any_of(list.begin(), list.end(), [&](const auto& w) { return !w.empty() && (spaceless(w.front()) || hangul(w.front())) && after.starts_with(w); });
    };
    if (counted(slide_words()) || counted(counters())) {
      // "A、B、Cの3つを入れて", "A、B这三个": a figure on a counter of things that points back at what was
      // just listed counts those items, not slides to add.
      static const List slide_counters = {U"枚", U"页", U"頁", U"张", U"張", U"장", U"หน้า"};
      const Text before = trimmed(clause.slice(0, at));
      const bool of_things = !counted(slide_words()) && !counted(slide_counters) && !holds(slide_words());
      if (of_things && std::any_of(item_count_pointers().begin(), item_count_pointers().end(), [&](const auto& w) {
            return before.lower.ends_with(w);
          })) {
        return 0;
      }
      how_many = value;
      // "เพิ่มอีกสองสไลด์": the number written on is no word left over.
      for (std::size_t k = at; k < end; ++k) clause.typed[k] = clause.lower[k] = U' ';
    }
  }
  if (!how_many && find_phrase(clause, U"another") != npos) how_many = 1;
  if (!how_many || *how_many < 1 || *how_many > 10) return 0;
  // "add 2 more slides", "zwei Folien mehr", "ajoute deux diapos", "remove 2 slides": nothing else said.
  if (!holds(slide_words()) && !holds(slide_forms) && !holds(plus) && !holds(minus) && !compared) return 0;
  // "by two slides", "um zwei Folien", "на два слайда": the word that says the difference.
  static const List by_words = {U"by", U"um", U"на", U"o", U"о", U"на", U"sebanyak"};
  // The words of asking go first: a light verb may be spelled as a number ("जोड़ दो", "कम कर दो").
  const Text rest = without_numbers(without_phrases(clause, {&longer, &shorter, &plus, &minus, &add_leads(), &add_tails(), &all_drop_leads(), &drop_tails(), &slide_words(), &slide_forms,
                          &counters(), &filler_words(), &words_asking_for_count(), &afterthought_words(),
                          &also_words(), &edit_verbs(), &request_leads(), &deck_pronouns(), &request_tails(), &light_verbs_of_making(), &by_words}));
  if (!trimmed(collapsed(rest)).empty()) return 0;
  return adds ? *how_many : -*how_many;
}

namespace {

// Words that double the slides, as a verb or as what the count becomes ("double", "el doble", "verdopple",
// "gấp đôi", "दोगुना", "加倍", "倍に", "두 배").
const List& doubling_words() {
  static const List list = longest_first({
      U"double", U"double it", U"twice as many", U"twice as long", U"twice the", U"dobla", U"doblar", U"duplica", U"duplicar",
      U"el doble", U"al doble", U"doble", U"doubler", U"doublez", U"doubles", U"le double", U"au double", U"verdopple",
      U"verdoppeln", U"verdoppelt", U"verdoppel", U"doppelt so viele", U"doppelt so lang", U"das doppelte", U"aufs doppelte",
      U"dobra", U"dobre", U"dobrar", U"duplique", U"o dobro", U"para o dobro", U"raddoppia", U"raddoppiare", U"il doppio",
      U"verdubbel", U"verdubbelen", U"het dubbele", U"gandakan", U"lipatgandakan", U"lipat gandakan", U"dua kali lipat",
      U"jadi dua kali lipat", U"gấp đôi", U"nhân đôi", U"tăng gấp đôi", U"เพิ่มเป็นสองเท่า", U"เป็นสองเท่า", U"สองเท่า",
      U"दोगुना", U"दोगुनी", U"दोगुने", U"दुगना", U"दुगनी", U"दुगुना", U"दुगुनी", U"加倍", U"翻倍", U"翻一倍", U"双倍", U"雙倍",
      U"倍に", U"2倍に", U"二倍に", U"倍", U"두 배", U"두배", U"2배", U"podwój", U"podwójcie", U"podwoić", U"dwa razy więcej",
      U"удвой", U"удвойте", U"удвоить", U"вдвое больше", U"в два раза больше", U"подвій", U"подвойте", U"вдвічі більше",
      U"zdvojnásob", U"zdvojnásobte", U"dvakrát víc", U"dvakrát více", U"iki katına", U"ikiye katla", U"iki katı",
      U"dubbla", U"fördubbla", U"ضاعف", U"ضعف",
  });
  return list;
}

// Words that halve the slides ("halve", "la mitad", "la moitié", "die Hälfte", "một nửa", "आधा", "减半", "半分に").
const List& halving_words() {
  static const List list = longest_first({
      U"halve", U"halve it", U"by half", U"in half", U"half as many", U"la mitad", U"a la mitad", U"reduce a la mitad",
      U"la moitié", U"de moitié", U"à la moitié", U"divise par deux", U"divisez par deux", U"halbiere", U"halbieren", U"halbiert",
      U"die hälfte", U"auf die hälfte", U"halb so viele", U"a metade", U"pela metade", U"para a metade", U"dimezza",
      U"dimezzare", U"la metà", U"alla metà", U"halveer", U"halveren", U"de helft", U"separuh", U"setengah", U"separuhnya",
      U"setengahnya", U"một nửa", U"còn một nửa", U"giảm một nửa", U"ครึ่งหนึ่ง", U"เหลือครึ่งหนึ่ง", U"เหลือครึ่ง",
      U"आधा", U"आधी", U"आधे", U"减半", U"減半", U"一半", U"半分に", U"半分", U"절반", U"절반으로", U"반으로",
      U"o połowę", U"połowę", U"вдвое меньше", U"в два раза меньше", U"наполовину", U"вдвое", U"вдвічі менше", U"вдвічі",
      U"o polovinu", U"na polovinu", U"yarıya", U"yarısına", U"halvera", U"hälften", U"إلى النصف", U"النصف", U"نصف",
  });
  return list;
}

// A reason said before the edit in a language that joins it on ("자료가 길어서 …", "話が長いので…"): no part of it.
Text without_reason_joined_before(const Text& clause) {
  static const List endings = {U"아서", U"어서", U"해서", U"니까", U"ので", U"から", U"所以"};
  const auto all = words(clause);
  for (std::size_t k = all.size(); k-- > 0;) {
    const std::u32string& w = trimmed(all[k], U" ,、，").lower;
    if (std::any_of(endings.begin(), endings.end(), [&](const auto& e) { return w.size() > e.size() && w.ends_with(e); })) {
      const std::size_t at = clause.lower.find(all[k].lower);
      if (at != npos) return trimmed(clause.slice(at + all[k].size(), clause.size()), U" ,、，");
    }
  }
  return clause;
}

}  // namespace

double count_factor_of(const Text& said) {
  const Text clause = without_reason_joined_before(trimmed(said, U" .!?。！？"));
  const auto holds = [&](const List& list) {
    return std::any_of(list.begin(), list.end(), [&](const auto& w) { return find_phrase(clause, w) != npos; });
  };
  const bool doubles = holds(doubling_words());
  if (doubles == holds(halving_words())) return 0;
  // What the factor acts on: the slides, their number or the deck, said or left to be understood.
  static const List compounds = {U"folienanzahl", U"foliensatz", U"seitenzahl", U"seitenanzahl", U"anzahl der folien",
                                 U"diapositivas", U"slajdów", U"slajdy", U"слайдов", U"слайды", U"слайдів", U"slaytı",
                                 U"slayt sayısını", U"liczbę", U"hoeveelheid", U"it", U"them", U"so", U"lo", U"la", U"las",
                                 U"los", U"le", U"les", U"es", U"sie", U"isso", U"nó", U"mà", U"là", U"lại", U"ลง", U"लो",
                                 U"दो", U"दें", U"दीजिए", U"कर", U"करो", U"करें", U"कीजिए", U"ให้", U"にしてください", U"にして",
                                 U"してください", U"で", U"を", U"로", U"으로", U"늘려", U"줄여", U"주세요", U"줘", U"해", U"해줘",
                                 U"slidenya", U"halamannya", U"jumlahnya", U"把", U"将", U"將", U"çıkar", U"çıkarın", U"düşür", U"indir"};
  const Text rest = without_phrases(clause, {&doubling_words(), &halving_words()});
  if (!nothing_but(rest, {&compounds, &slide_words(), &slide_count_nouns(), &object_particles(), &deck_pronouns(),
                          &edit_verbs(), &resizing_verbs(), &target_markers(), &noun_articles(), &filler_words(),
                          &request_tails(), &request_leads(), &polite_words(), &conjunctions(), &afterthought_words()})) {
    return 0;
  }
  return doubles ? 2.0 : 0.5;
}

namespace {

// A clause that edits the points or the deck by itself.
bool edits_points(const Text& clause) {
  return added_of(clause) || dropped_of(clause) || replaced_of(clause) || moves_a_point(clause);
}
bool edits_deck(const Text& said) {
  // "rends-la plus détaillée": a pronoun written on its verb is a word of its own.
  std::u32string apart = said.typed;
  std::replace(apart.begin(), apart.end(), U'-', U' ');
  // "portala a 10", "hazla más corta": a pronoun written on the verb as well.
  const Text clause = with_object_pronouns_off(Text::of(apart));
  return count_step_of(clause) != 0 || count_change_of(clause) != 0 || count_factor_of(clause) != 0 || count_span(clause) || count_target_of(clause) || tone_of(clause) ||
         language_asked(clause) || step_with_tone(clause);
}

// Korean joins two verbs with -고 ("추가해 주고 … 자세하게"): the ending the first takes when said alone.
const std::vector<std::pair<std::u32string, std::u32string>>& joining_endings() {
  static const std::vector<std::pair<std::u32string, std::u32string>> list = {
      {U"주고", U"줘"}, {U"하고", U"해"}, {U"넣고", U"넣어"}, {U"바꾸고", U"바꿔"}, {U"지우고", U"지워"}, {U"없애고", U"없애"},
      {U"빼고", U"빼 줘"}};
  return list;
}

}  // namespace

// Words that join one edit to the next besides the conjunctions: "and" of the languages whose word is
// some other language's article ("i", "a"), and "then" ("drop X, then make it 8", "删掉X，然后改成7页").
const List& edit_joiners() {
  static const List list = [] {
    List all = conjunctions();
    for (const char32_t* word : {U"i", U"a", U"then", U"and then", U"dann", U"und dann", U"puis", U"et puis", U"ensuite",
                                 U"luego", U"y luego", U"después", U"depois", U"e depois", U"poi", U"e poi", U"dan lalu",
                                 U"lalu", U"kemudian", U"terus", U"rồi", U"sau đó", U"và sau đó", U"แล้ว", U"แล้วก็",
                                 U"จากนั้น", U"फिर", U"और फिर", U"然后", U"再", U"それから", U"그리고 나서", U"potem",
                                 U"a potem", U"i potem", U"pak", U"a pak", U"потом", U"затем", U"а потом", U"и потом",
                                 U"потім", U"а потім", U"sonra", U"ve sonra", U"sedan", U"och sedan", U"dan", U"daarna",
                                 U"en dan", U"en", U"ثم", U"وبعدين", U"ja", U"ja sitten", U"sitten", U"sekä",
                                 // "それと", "sama", "aur": "and also" said before the next request
                                 U"それと", U"それに", U"あと", U"sama", U"aur", U"और", U"또", U"그리고", U"还有", U"另外",
                                 U"plus"}) {
      all.push_back(word);
    }
    // "순서 바꿔서 X를 맨 앞으로", "順番を変えてXを最初に": a frame of reordering that opens the move it leads to.
    for (const char32_t* word : {U"순서 바꿔서", U"순서를 바꿔서", U"순서 바꾸고", U"순서를 바꾸고", U"순서 바꿔", U"순서를 바꿔",
                                 U"順番を変えて", U"順番を入れ替えて", U"順序を変えて", U"调整顺序", U"调整一下顺序", U"調整順序",
                                 U"换个顺序", U"換個順序", U"đổi thứ tự", U"thay đổi thứ tự", U"สลับลำดับ", U"เปลี่ยนลำดับ"}) {
      all.push_back(word);
    }
    return longest_first(std::move(all));
  }();
  return list;
}

// The second of two edits, or the slides a count said apart acts on ("X는 빼고 슬라이드를|9장으로").
bool edits_or_names_slides(const Text& clause) {
  return edits_points(clause) || edits_deck(clause) || names_only_slides(clause);
}

Text without_joiner_before_edit(const Text& clause) {
  const Text bare = trimmed(without_leading(trimmed(clause), {&edit_joiners()}));
  if (bare.empty() || bare.size() == trimmed(clause).size() || !edits_points(bare)) return clause;
  return bare;
}

std::optional<Text> replacement_across(const Text& first, const Text& second) {
  // Each an edit of its own ("X拿掉" | "改成9頁") is no replacement parted.
  if (edits_points(first) || edits_or_names_slides(second)) return std::nullopt;
  const Text whole = Text::of(trimmed(first).typed + U" " + trimmed(second).typed);
  if (!replaced_of(whole)) return std::nullopt;
  return whole;
}

namespace {

// Verbs of keeping a point, said before it ("keep X", "behalte X", "mantén X", "оставь X", "保留X").
const List& keeping_verbs_first() {
  static const List list = longest_first({
      U"keep", U"leave", U"retain", U"behalte", U"behaltet", U"behalten sie", U"lass", U"lasst", U"lassen sie", U"garde",
      U"gardez", U"laisse", U"laissez", U"conserve", U"conservez", U"mantén", U"manten", U"mantenga", U"mantened", U"deja",
      U"deje", U"conserva", U"mantém", U"mantem", U"mantenha", U"deixa", U"deixe", U"mantieni", U"tieni", U"tenga",
      U"lascia", U"lasci", U"houd", U"hou", U"behoud", U"laat", U"behåll", U"låt", U"behold", U"zostaw", U"zostawcie",
      U"zachowaj", U"pozostaw", U"оставь", U"оставьте", U"сохрани", U"сохраните", U"залиш", U"залиште", U"збережи",
      U"nech", U"nechte", U"ponech", U"ponechte", U"zachovej", U"tetap", U"pertahankan", U"biarkan", U"simpan", U"giữ lại",
      U"giữ", U"để lại", U"เก็บ", U"คง", U"保留", U"留着", U"留著", U"留下", U"κράτα", U"κρατήστε", U"άφησε", U"αφήστε",
      U"pidä", U"säilytä", U"jätä", U"păstrează", U"lasă", U"hagyd meg", U"tartsd meg"});
  return list;
}

// The same said after the point, in the languages that put the verb last ("Xは残して", "X는 남겨 주세요", "X रखो").
const List& keeping_verbs_last() {
  static const List list = longest_first({U"残して", U"残しておいて", U"残す", U"残しましょう", U"남겨", U"남겨 주세요",
                                          U"남겨 줘", U"남겨두고", U"남기고", U"유지해", U"유지해 주세요", U"유지하고",
                                          U"रहने दो", U"रहने दें", U"kalsın", U"bırak", U"tut", U"koru",
                                          U"留着", U"留著", U"保留"});
  return list;
}

}  // namespace

namespace {

// Words that join a second edit to a first, "but" among them ("keep X but cut Y", "quita X pero mantén Y").
const List& contrast_joiners() {
  static const List list = [] {
    List all = edit_joiners();
    for (const char32_t* word : {U"but", U"aber", U"sondern", U"pero", U"sino", U"mais", U"mas", U"porém", U"ma", U"però",
                                 U"maar", U"men", U"ale", U"но", U"а", U"але", U"ama", U"fakat", U"tapi", U"tetapi",
                                 U"nhưng", U"แต่", U"लेकिन", U"पर", U"但", U"但是", U"可是", U"不过", U"不過", U"でも",
                                 U"けど", U"하지만", U"그런데", U"αλλά", U"mutta"}) {
      all.push_back(word);
    }
    return longest_first(std::move(all));
  }();
  return list;
}

}  // namespace

std::optional<Text> kept_of(const Text& clause) {
  static const List marks = longest_first({U"は", U"を", U"も", U"는", U"은", U"를", U"을", U"도", U"को"});
  // "keep" is a filler word too: only the words of a second thought come off before it.
  const Text said = trimmed(without_trailing(trimmed(without_leading(trimmed(clause), {&afterthought_words(), &edit_joiners(),
                                                                                      &polite_words()})),
                                             {&polite_words(), &request_tails(), &afterthought_words()}));
  if (said.empty() || edits_points(said)) return std::nullopt;
  std::optional<Text> kept;
  for (const auto& verb : keeping_verbs_first()) {
    if (verb.size() < said.size() && starts_with_phrase(said, verb)) {
      kept = trimmed(said.slice(verb.size(), said.size()));
      break;
    }
  }
  for (const auto& verb : keeping_verbs_last()) {
    if (kept || verb.size() >= said.size() || !said.lower.ends_with(verb)) continue;
    kept = trimmed(without_trailing(trimmed(said.slice(0, said.size() - verb.size())), {&marks}));
  }
  if (!kept) return std::nullopt;
  // "keep X but put it first": the clause does more than keep.
  for (const auto& word : contrast_joiners()) {
    for (std::size_t at = find_phrase(*kept, word); at != npos; at = find_phrase(*kept, word, at + 1)) {
      const Text after = trimmed(kept->slice(at + word.size(), kept->size()));
      if (at > 0 && !after.empty() && (edits_points(after) || edits_deck(after))) return std::nullopt;
    }
  }
  // "keep it short", "garde-la simple": the deck kept so is no point.
  *kept = trimmed(without_leading(*kept, {&noun_articles()}));
  if (kept->empty() || nothing_but(*kept, {&deck_pronouns(), &filler_words()}) || tone_of(*kept) || edits_deck(clause)) return std::nullopt;
  return kept;
}

std::optional<EditsJoined> edits_joined(const Text& clause) {
  // "keep X but cut Y", "behalte X, aber streich Y", "Xは残して、Yを削除して": a point kept beside an edit; the kept
  // point alone reads as one the deck has, or as one dropped before that comes back.
  for (const auto& word : contrast_joiners()) {
    for (std::size_t at = find_phrase(clause, word); at != npos; at = find_phrase(clause, word, at + 1)) {
      if (at == 0 || inside_quotes(clause, at)) continue;
      const Text first = trimmed(clause.slice(0, at));
      const Text second = trimmed(clause.slice(at + word.size(), clause.size()));
      if (first.empty() || second.empty()) continue;
      // Only beside a drop or a replacement: "keep X but put it first" moves X.
      const auto drops = [](const Text& t) { return dropped_of(t) || replaced_of(t); };
      const auto keeps = [](const Text& t) { return kept_of(t) || edits_points(t); };
      if ((keeps(first) && drops(second)) || (keeps(second) && drops(first))) return EditsJoined{first, second};
    }
  }
  // The first conjunction that parts two edits ("plus détaillée" holds another that parts none).
  std::vector<std::pair<std::size_t, std::size_t>> joins;
  for (const auto& word : edit_joiners()) {
    for (std::size_t at = find_phrase(clause, word); at != npos; at = find_phrase(clause, word, at + 1)) {
      // "« que faire en cas d'intoxication »": a joiner inside quotes is part of what they hold.
      if (at > 0 && !inside_quotes(clause, at)) joins.emplace_back(at, word.size());
    }
  }
  // At one place the longest joiner parts them ("e poi", not "e").
  std::sort(joins.begin(), joins.end(), [](const auto& a, const auto& b) { return a.first != b.first ? a.first < b.first : a.second > b.second; });
  for (const auto& [at, size] : joins) {
    const Text first = trimmed(clause.slice(0, at));
    const Text second = trimmed(clause.slice(at + size, clause.size()));
    if (first.empty() || second.empty() || ends_inside_pair(first)) continue;
    if (edits_points(first) && edits_or_names_slides(second)) return EditsJoined{first, second};
    if (edits_deck(first) && edits_points(second)) return EditsJoined{first, second};
    // "mezcla X y Y en uno y que sean 8": points made one, then the deck edited; only by a plain "and", as
    // "en" is also where they go.
    if (one_of(conjunctions(), clause.lower.substr(at, size)) && merged_of(first) && edits_or_names_slides(second)) {
      return EditsJoined{first, second};
    }
    // "instead of X put Y and make it 8", "statt X nimm Y und mach 8 Folien": a point put in another's place, then
    // the deck edited.
    if (one_of(conjunctions(), clause.lower.substr(at, size)) && puts_instead(first) && edits_or_names_slides(second) &&
        !puts_instead(second)) {
      return EditsJoined{first, second};
    }
    // "cut it to 7 and include: X, Y": the second only leads into the items that follow.
    if (edits_deck(first) && only_leads_into_added(second)) return EditsJoined{first, second};
    // "quita X y pon Y": what comes in the dropped point's place.
    if (dropped_of(first) && puts_a_point(second)) return EditsJoined{first, second};
    // "hazla en francés y más corta", "in German and 8 slides": a language beside a length, a count or a tone.
    // Only by a plain "and": "en", "a", "i" are prepositions there ("fais-les en anglais").
    const bool plain_and = one_of(conjunctions(), clause.lower.substr(at, size));
    if (plain_and && ((language_asked(first) && edits_deck(second)) || (edits_deck(first) && language_asked(second)))) {
      return EditsJoined{first, second};
    }
  }
  // Arabic writes "and" on the word after it ("…واجعل العدد تسعة"): a word opening with it may open the second edit.
  for (std::size_t at = clause.lower.find(U'و'); at != npos; at = clause.lower.find(U'و', at + 1)) {
    if (at == 0 || !is_space(clause.lower[at - 1]) || at + 1 >= clause.size() || is_space(clause.lower[at + 1])) continue;
    const Text first = trimmed(clause.slice(0, at));
    const Text second = trimmed(clause.slice(at + 1, clause.size()));
    if ((edits_points(first) || edits_deck(first)) && edits_or_names_slides(second)) return EditsJoined{first, second};
  }
  for (const auto& [joining, alone] : joining_endings()) {
    for (std::size_t at = clause.lower.find(joining); at != npos; at = clause.lower.find(joining, at + 1)) {
      const std::size_t end = at + joining.size();
      if (end >= clause.size() || !is_space(clause.lower[end])) continue;
      const Text first = Text::of(clause.typed.substr(0, at) + alone);
      const Text second = trimmed(clause.slice(end, clause.size()));
      if (second.empty()) continue;
      if ((edits_points(first) || edits_deck(first)) && edits_or_names_slides(second)) return EditsJoined{first, second};
    }
  }
  // Hindi and Turkish join them by a converb ("X को हटाकर Y जोड़ दो", "X'i çıkarıp Y ekle"): the first is the verb's stem
  // said as a plain request.
  {
    const auto pieces = words(clause);
    static const std::vector<std::pair<std::u32string, std::u32string>> converbs = {
        {U"कर", U" दो"}, {U"के", U" दो"}, {U"ıp", U""}, {U"ip", U""}, {U"up", U""}, {U"üp", U""}, {U"yıp", U""}, {U"yip", U""},
        {U"yup", U""}, {U"yüp", U""}};
    std::size_t searched = 0;
    for (const auto& piece : pieces) {
      const std::size_t at = clause.lower.find(piece.lower, searched);
      if (at == npos) break;
      searched = at + piece.size();
      const std::size_t end = at + piece.size();
      if (end >= clause.size()) break;
      if (inside_quotes(clause, at)) continue;
      for (const auto& [ending, request] : converbs) {
        if (!piece.lower.ends_with(ending)) continue;
        // "हटा कर", "हटा के": the ending may stand as a word of its own after the stem.
        const bool apart = piece.size() == ending.size();
        if (apart && (at == 0 || ending.front() < 0x0900)) continue;
        if (!apart && piece.size() < ending.size() + 2) continue;
        // "दोगुनी कर दो": "कर" before a verb of giving or taking is the verb itself, joined to nothing.
        static const List light_verbs = {U"दो", U"दें", U"दे", U"दीजिए", U"दीजिये", U"देना", U"देंगे", U"लो", U"लें", U"ले",
                                         U"लीजिए", U"लीजिये", U"सकते", U"सकती", U"सकता"};
        const auto following = words(trimmed(clause.slice(end, clause.size())));
        if (ending.front() >= 0x0900 && !following.empty() && one_of(light_verbs, trimmed(following.front()).lower)) continue;
        const std::size_t stem_end = apart ? at : end - ending.size();
        const Text first = Text::of(trimmed(clause.slice(0, stem_end)).typed + request);
        const Text second = trimmed(clause.slice(end, clause.size()));
        if (second.empty()) continue;
        if ((edits_points(first) || edits_deck(first)) && edits_or_names_slides(second)) return EditsJoined{first, second};
      }
    }
  }
  // Japanese joins them by the -te form itself ("種を削除して短くして"): the first ends with it.
  for (std::size_t at = clause.lower.find(U'て'); at != npos && at + 1 < clause.size(); at = clause.lower.find(U'て', at + 1)) {
    if (inside_quotes(clause, at)) continue;
    const Text first = trimmed(clause.slice(0, at + 1));
    const Text second = trimmed(clause.slice(at + 1, clause.size()));
    if (second.empty()) continue;
    if ((edits_points(first) || edits_deck(first)) && edits_or_names_slides(second)) return EditsJoined{first, second};
  }
  return std::nullopt;
}

namespace {

// Accents an imperative takes once a pronoun is written on it ("pásala", "tradúcela", "déjalas").
char32_t without_accent(char32_t c) {
  static const std::u32string_view accented = U"áàéèíìóòúù";
  static const std::u32string_view plain = U"aaeeiioouu";
  const std::size_t at = accented.find(c);
  return at == std::u32string_view::npos ? c : plain[at];
}
std::u32string accents_off(std::u32string_view word) {
  std::u32string out(word);
  std::transform(out.begin(), out.end(), out.begin(), without_accent);
  return out;
}

// The verb of an imperative with an object pronoun written on it ("hazlas", "falle", "rendile",
// "tradúcela", "ponlos"), as the verb lists have it; empty when the word is none.
std::u32string verb_before_pronoun(std::u32string_view word) {
  static const List pronouns = {U"lo", U"la", U"los", U"las", U"le", U"les", U"li", U"gli", U"ne"};
  // Italian doubles the pronoun's consonant after a short imperative: "fa'" + "le" is "falle".
  static const std::vector<std::pair<std::u32string, std::u32string>> doubling = {{U"fa", U"fai"}};
  // The one it is done for may stand between verb and object ("fammela", "rendimela", "házmela",
  // "pásamela", "glielo").
  static const List datives = {U"me", U"te", U"ce", U"ve", U"se", U"glie", U"nos"};
  const std::u32string plain = accents_off(word);
  const auto verb_of = [&](const std::u32string& stem, char32_t glued) -> std::u32string {
    for (const List* verbs : {&edit_verbs(), &making_verbs(), &translate_verbs(), &resizing_verbs()}) {
      for (const auto& verb : *verbs) {
        if (verb.size() >= 3 && accents_off(verb) == stem) return verb;
      }
    }
    for (const auto& [short_form, verb] : doubling) {
      if (stem.size() == short_form.size() + 1 && stem.starts_with(short_form) && stem.back() == glued) return verb;
    }
    return {};
  };
  const auto after_cut = [&](const std::u32string& rest) -> std::u32string {
    for (const auto& pronoun : pronouns) {
      if (rest.size() <= pronoun.size() + 2 || !rest.ends_with(pronoun)) continue;
      const std::u32string stem = rest.substr(0, rest.size() - pronoun.size());
      if (auto verb = verb_of(stem, pronoun.front()); !verb.empty()) return verb;
      for (const auto& dative : datives) {
        if (stem.size() <= dative.size() + 1 || !stem.ends_with(dative)) continue;
        const std::u32string inner = stem.substr(0, stem.size() - dative.size());
        if (auto verb = verb_of(inner, dative.front()); !verb.empty()) return verb;
      }
    }
    return {};
  };
  return after_cut(plain);
}

// Whether a word ends what was said before it with a stop or a comma ("bien,", "X:").
bool opens_clause_after(const Text& word) {
  const Text bare = trimmed(word, U" ");
  return !bare.empty() && std::u32string_view(U",;:.!?，、：；").find(bare.typed.back()) != npos;
}

// Words said around an imperative without being its object: asking, politeness, joining, second thoughts
// ("por favor", "y", "mejor", "puedes").
bool asks_around_verb(const Text& word) {
  const std::u32string& w = trimmed(word, U" ,;:.!?").lower;
  return one_of(conjunctions(), w) || one_of(filler_words(), w) || one_of(polite_words(), w) || one_of(afterthought_words(), w) ||
         one_of(asking_modals(), w) || one_of(request_leads(), w);
}

}  // namespace

Text with_object_pronouns_off(const Text& clause) {
  // The slides as a pronoun of their own after the verb ("сделай их", "maak ze", "зроби їх").
  static const List plural_pronouns = {U"их", U"їх", U"ze", U"dem", U"je", U"them", U"sie"};
  std::u32string out;
  std::size_t from = 0;
  const auto all = words(clause);
  for (std::size_t k = 0; k < all.size(); ++k) {
    const auto& word = all[k];
    const std::size_t at = clause.lower.find(word.lower, from);
    if (at == npos) continue;
    const Text bare = trimmed(word);
    // After an article it is a noun ("le falle del sistema").
    const bool noun = k > 0 && (one_of(noun_articles(), trimmed(all[k - 1]).lower) || one_of(articles(), trimmed(all[k - 1]).lower));
    // An imperative opens its clause, after words of asking at most: after a noun it is an adjective ("entregas fáciles").
    const bool opens = k == 0 || opens_clause_after(all[k - 1]) ||
                       std::all_of(all.begin(), all.begin() + static_cast<std::ptrdiff_t>(k), [](const Text& before) { return asks_around_verb(before); });
    std::u32string verb = bare.empty() || noun || !opens ? std::u32string() : verb_before_pronoun(bare.lower);
    if (verb.empty() && k + 1 < all.size() && one_of(plural_pronouns, trimmed(all[k + 1]).lower) &&
        (one_of(edit_verbs(), bare.lower) || one_of(making_verbs(), bare.lower))) {
      const std::size_t next = clause.lower.find(all[k + 1].lower, at + word.size());
      if (next == npos) continue;
      const std::size_t start = clause.lower.find(bare.lower, at);
      out += clause.typed.substr(from, start - from) + bare.typed;
      from = next + all[k + 1].size();
      ++k;
      continue;
    }
    if (verb.empty()) continue;
    const std::size_t start = clause.lower.find(bare.lower, at);
    out += clause.typed.substr(from, start - from) + verb;
    from = start + bare.size();
  }
  if (from == 0) return clause;
  return Text::of(out + clause.typed.substr(from));
}

namespace {

// A clause that says why, not what: it opens with a word of cause or a pronoun and its verb of being ("since …",
// "it's …", "c'est …", "das ist …", "isso já …"), or says the thing is there already ("ya está en X", "已经有了").
bool gives_reason(const Text& clause) {
  static const List openers = longest_first({
      U"since", U"because", U"cause", U"'cause", U"coz", U"it's", U"it is", U"that's", U"that is", U"this is",
      U"its", U"thats", U"c'est", U"c’est", U"c est", U"ce sont", U"ça", U"cela", U"car", U"puisque",
      U"parce que", U"porque", U"pues", U"ya que", U"es que", U"eso", U"esto", U"está", U"já que", U"pois", U"isso", U"isto",
      U"é", U"weil", U"denn", U"das ist", U"das steht", U"es ist", U"ist", U"steht", U"da das", U"da es",
      U"karena", U"soalnya", U"sebab", U"itu", U"ini", U"vì", U"bởi vì", U"cái đó", U"cái này", U"เพราะ",
      U"क्योंकि", U"वो", U"यह", U"ये", U"因为", U"因為", U"这个", U"那个", U"perché", U"poiché", U"è", U"omdat",
      U"het is", U"потому что", U"так как", U"это", U"ponieważ", U"bo", U"eftersom", U"çünkü"});
  // "already", "schon", "déjà", "ya", "já", "sudah", "đã", "已经", "이미", "もう": what stands there before.
  static const List already = longest_first({U"already", U"schon", U"bereits", U"déjà", U"ya", U"já", U"già",
                                             U"już", U"уже", U"sudah", U"udah", U"đã", U"पहले से", U"पहले ही",
                                             U"已经", U"已經", U"이미", U"벌써", U"もう", U"既に", U"すでに"});
  const Text text = trimmed(without_leading(trimmed(clause), {&edit_joiners(), &conjunctions()}), U" ,.;:!?");
  if (text.empty()) return false;
  if (std::any_of(openers.begin(), openers.end(), [&](const auto& w) { return w.size() < text.size() && starts_with_phrase(text, w); })) {
    return true;
  }
  const bool spaceless_script = spaceless(text.lower.front()) || hangul(text.lower.front()) || thai(text.lower.front());
  return std::any_of(already.begin(), already.end(), [&](const auto& w) {
    if (spaceless(w.front()) || hangul(w.front()) || thai(w.front())) return spaceless_script && text.lower.find(w) != npos;
    return find_phrase(text, w) != npos;
  });
}

}  // namespace

bool continues_drop(const Text& clause, Reading& reading) {
  // Only right after a drop and nothing else: "drop the budget, the timeline and hiring".
  const bool only_dropped = !reading.dropped.empty() && reading.rest.empty() && reading.added.empty() &&
                            reading.replaced.empty() && reading.placed.empty() && !reading.slide_count && !reading.tone &&
                            !reading.language && reading.count_step == 0 && reading.count_change == 0;
  if (!only_dropped || word_count(clause) > 5) return false;
  // A drop whose verb closes it named all it drops before the verb: what follows says why ("罰金不要了，大家會緊張").
  if (reading.drop_verb_last) return true;
  // "it's already in X", "c'est déjà dans X", "since X covers it": a reason names a point that stays; thanks name none.
  if (gives_reason(clause) || closes_the_request(trimmed(without_leading(trimmed(clause), {&edit_joiners(), &conjunctions()})))) return true;
  const Text named = trimmed(without_leading(clause, {&edit_joiners(), &also_words()}));
  if (named.empty()) return false;
  reading.dropped.push_back(named.utf8());
  return true;
}

void drops_listed_before(const Text& clause, const Text& named, Reading& reading) {
  // The verb last, so what it drops opens the clause.
  if (!starts_with_phrase(trimmed(clause), trimmed(named).lower) && trimmed(clause).lower.find(trimmed(named).lower) != 0) return;
  // Cyrillic and Greek put the verb after one object for stress ("X прибери"), never after a list.
  const auto stressed = [](char32_t c) { return (c >= 0x0400 && c <= 0x04FF) || (c >= 0x0370 && c <= 0x03FF); };
  if (std::any_of(clause.lower.begin(), clause.lower.end(), stressed)) return;
  const bool only_items = !reading.rest.empty() && reading.added.empty() && reading.replaced.empty() && reading.placed.empty() &&
                          !reading.slide_count && !reading.tone && !reading.language && reading.count_step == 0 &&
                          reading.count_change == 0 && reading.dropped.empty();
  if (!only_items) return;
  const bool short_items = std::all_of(reading.rest.begin(), reading.rest.end(), [](const std::string& item) {
    const Text text = Text::of(item);
    return word_count(text) <= 3 && text.size() <= 24;
  });
  if (!short_items) return;
  // What the message keeps ("Xは残して、Yを削除して") stays.
  std::vector<std::string> kept;
  for (auto& item : reading.rest) {
    if (std::find(reading.kept.begin(), reading.kept.end(), item) != reading.kept.end()) kept.push_back(std::move(item));
    else reading.dropped.push_back(std::move(item));
  }
  reading.rest = std::move(kept);
}

namespace {

// Verbs that make one point of two or more, said before them ("merge", "fusionne", "junta", "połącz", "объедини").
const List& merging_verbs() {
  static const List list = longest_first({
      U"merge", U"combine", U"join", U"unite", U"consolidate", U"fold", U"fusionne", U"fusionnez", U"regroupe",
      U"regroupez", U"combinez", U"réunis", U"réunissez", U"rassemble", U"fusiona", U"fusioná", U"junta", U"juntá",
      U"combina", U"agrupa", U"unifica", U"junte", U"combine", U"agrupe", U"funde", U"unisci",
      U"accorpa", U"raggruppa", U"fondi", U"kombiniere", U"kombinier", U"verbinde", U"vereine", U"combineer", U"połącz",
      U"połączcie", U"scal", U"spoj", U"spojte", U"sluč", U"slučte", U"slouč", U"объедини", U"объедините", U"совмести",
      U"соедини", U"об'єднай", U"обʼєднай", U"об’єднай", U"об'єднайте", U"поєднай", U"gabungkan", U"gabungin",
      U"satukan", U"gộp", U"kết hợp", U"รวม", U"birleştir", U"kombinera", U"yhdistä", U"combină", U"unește",
      U"συγχώνευσε", U"ένωσε",
      // the infinitive after a modal that asks ("puedes juntar", "tu peux regrouper", "pode juntar", "puoi unire")
      U"juntar", U"fusionar", U"combinar", U"agrupar", U"unir", U"unificar", U"fundir", U"regrouper", U"fusionner",
      U"combiner", U"réunir", U"rassembler", U"unire", U"accorpare", U"raggruppare", U"fondere", U"combinare",
      U"kombinieren", U"verbinden", U"vereinen", U"combineren", U"samenvoegen", U"połączyć", U"объединить", U"совместить",
      U"menggabungkan", U"menyatukan",
      // with a particle of togetherness after their objects ("fasse X und Y zusammen", "voeg X en Y samen")
      U"fasse", U"fass", U"führe", U"leg", U"lege", U"voeg", U"neem", U"slå", U"put", U"bring", U"metti", U"mets"});
  return list;
}

// The particles those verbs close with, and words of togetherness said beside the others ("together", "ensemble").
const List& together_words() {
  static const List list = longest_first({U"together", U"zusammen", U"samen", U"ihop", U"samman", U"sammen", U"insieme",
                                          U"ensemble", U"juntos", U"juntas", U"juntos", U"razem", U"вместе", U"разом",
                                          U"spolu", U"bersama", U"lại", U"เข้าด้วยกัน", U"ด้วยกัน"});
  return list;
}

// Verbs that merge only with such a particle ("fasse … zusammen", "put … together").
const List& particle_merging_verbs() {
  static const List list = {U"fasse", U"fass", U"führe", U"leg", U"lege", U"voeg", U"neem", U"slå", U"put", U"bring", U"metti", U"mets"};
  return list;
}

// What the merged points become, after them ("into", "en", "zu", "w", "в", "thành"); the first words only say so
// with a new point after them.
const List& merging_intos() {
  static const List list = longest_first({U"into", U"to form", U"zu", U"tot", U"menjadi", U"jadi", U"thành", U"เป็น",
                                          U"in", U"as", U"en", U"dans", U"como", U"em", U"num", U"numa", U"in één", U"w",
                                          U"we", U"в", U"у", U"till", U"i", U"olarak", U"în", U"σε", U"under", U"sous"});
  return list;
}
const List& plain_merging_intos() {
  static const List list = {U"into", U"to form", U"zu", U"tot", U"menjadi", U"jadi", U"thành", U"เป็น"};
  return list;
}

// "one", "a single", "un seul", "один": the one point they become.
const List& single_words() {
  static const List list = longest_first({U"one", U"a single", U"single", U"a", U"an", U"un seul", U"une seule", U"un", U"une",
                                          U"uno solo", U"una sola", U"uno", U"una", U"um só", U"uma só", U"um", U"uma",
                                          U"einen einzigen", U"einen", U"eine", U"ein", U"einem", U"één", U"een", U"jeden",
                                          U"jedną", U"jedno", U"jednu", U"один", U"одну", U"одно", U"один", U"одну", U"satu",
                                          U"một", U"bir", U"en", U"ett", U"ένα", U"μία", U"unul singur", U"unul", U"o singură",
                                          U"the same", U"la même", U"el mismo", U"la misma", U"o mesmo", U"a mesma", U"un solo",
                                          U"una sola", U"un único", U"una única", U"solo", U"sola", U"único", U"única", U"seul",
                                          U"seule", U"einzigen", U"einzige", U"unico", U"unica", U"só", U"único",
                                          // Thai writes "one item" as one word run ("ข้อเดียว", "หัวข้อเดียว")
                                          U"ข้อเดียว", U"หัวข้อเดียว", U"ประเด็นเดียว", U"อันเดียว", U"ส่วนเดียว", U"หนึ่งข้อ",
                                          U"หนึ่งหัวข้อ"});
  return list;
}

// "and call it X", "et appelle-le X", "y llámalo X": the new point named after the merge.
const List& calling_words() {
  static const List list = longest_first({U"and call it", U"and name it", U"and title it", U"call it", U"name it",
                                          U"et appelle-le", U"et appelle-la", U"et appelle le", U"et appelle la", U"y llámalo",
                                          U"y llámala", U"y ponle", U"e chama de", U"e chame de", U"e chame", U"und nenne es",
                                          U"und nenn es", U"und nenne ihn", U"und nenn ihn", U"e chiamalo", U"e chiamala",
                                          U"en noem het", U"i nazwij", U"и назови", U"і назви", U"dan beri nama", U"dan namai",
                                          // the name given as an example of what it becomes: "…, like 'X'", "…, tipo 'X'"
                                          U"like", U"something like", U"maybe like", U"called", U"named", U"titled", U"as in",
                                          U"tipo", U"algo como", U"algo así como", U"genre", U"du genre", U"quelque chose comme",
                                          U"so etwas wie", U"sowas wie", U"zoals", U"iets als", U"seperti", U"kiểu như",
                                          U"coś jak", U"w stylu", U"типа", U"что-то вроде", U"nazvaný", U"pod názvem",
                                          U"pod nazwą", U"o nazwie", U"chiamato", U"intitolato", U"tipo come",
                                          // "a point called X" in more languages
                                          U"appelé", U"appelée", U"intitulé", U"intitulée", U"nommé", U"nommée", U"llamado",
                                          U"llamada", U"titulado", U"titulada", U"chamado", U"chamada", U"intitulado",
                                          U"namens", U"genannt", U"mit dem namen", U"met de naam", U"genaamd", U"bernama",
                                          U"yang bernama", U"dengan nama", U"berjudul", U"tên là", U"có tên", U"có tên là",
                                          U"gọi là", U"ชื่อ", U"ชื่อว่า", U"เรียกว่า", U"नाम से", U"नाम का", U"नामक",
                                          U"под названием", U"с названием", U"названный", U"adlı", U"isimli", U"kallad",
                                          U"med namnet"});
  return list;
}
}  // namespace

const List& naming_examples() {
  static const List list = longest_first({U"like", U"something like", U"maybe like", U"called", U"named", U"titled", U"as in",
                                          U"tipo", U"algo como", U"algo así como", U"genre", U"du genre", U"quelque chose comme",
                                          U"so etwas wie", U"sowas wie", U"zoals", U"iets als", U"seperti", U"kiểu như", U"coś jak",
                                          U"w stylu", U"типа", U"что-то вроде", U"nazvaný", U"pod názvem", U"pod nazwą",
                                          U"o nazwie", U"chiamato", U"intitolato"});
  return list;
}

namespace {

// "with" between two points merged ("merge X with Y", "fusionne X avec Y").
const List& merging_withs() {
  static const List list = longest_first({U"with", U"avec", U"con", U"com", U"mit", U"met", U"ze", U"z", U"с", U"со", U"з",
                                          U"dengan", U"với", U"กับ", U"ile", U"med", U"cu"});
  return list;
}

// The points named between the verb and what they become: "X and Y", "X, Y and Z", "X with Y".
std::vector<Text> merged_parts(const Text& said) {
  std::vector<Text> parts;
  std::size_t start = 0;
  const auto push = [&](const Text& part) {
    const Text bare = trimmed(without_quotes(trimmed(without_leading(trimmed(part), {&noun_articles(), &articles()}), U" ,.;")));
    if (!bare.empty()) parts.push_back(bare);
  };
  for (std::size_t i = 0; i <= said.size(); ++i) {
    if (i < said.size() && std::u32string_view(U",，、;；").find(said.typed[i]) == std::u32string_view::npos) continue;
    Text chunk = trimmed(said.slice(start, i));
    start = i + 1;
    // The joiner of the last two ("…, and Z") opens the chunk.
    chunk = trimmed(without_leading(chunk, {&conjunctions()}));
    // Polish and Czech "and" ("i", "a") only where no other word joins them.
    static const List slavic_ands = {U"i", U"a"};
    const bool joined = std::any_of(conjunctions().begin(), conjunctions().end(), [&](const auto& j) { return find_phrase(chunk, j) != npos; }) ||
                        std::any_of(merging_withs().begin(), merging_withs().end(), [&](const auto& j) { return find_phrase(chunk, j) != npos; });
    for (bool split = true; split;) {
      split = false;
      for (const List* joins : {&conjunctions(), &merging_withs(), joined ? &conjunctions() : &slavic_ands}) {
        for (const auto& join : *joins) {
          const std::size_t at = find_phrase(chunk, join);
          if (at == npos || at == 0 || at + join.size() >= chunk.size()) continue;
          push(chunk.slice(0, at));
          chunk = trimmed(chunk.slice(at + join.size(), chunk.size()));
          split = true;
          break;
        }
        if (split) break;
      }
    }
    push(chunk);
  }
  return parts;
}

}  // namespace

namespace {

// "分蜂と採蜜を1つにまとめて", "분봉이랑 꿀 수확을 하나로 합쳐 줘", "把分蜂和采蜜合并成一个", "X और Y को मिलाकर एक
// बिंदु बनाओ": the verb after the points, what they become before it (Japanese, Korean) or after it (Chinese).
std::optional<Merged> merged_before_verb(const Text& text) {
  static const List verbs = longest_first({U"まとめて", U"まとめる", U"統合して", U"合わせて", U"一緒にして", U"合体して",
                                           U"합쳐", U"합치", U"통합해", U"묶어", U"合并", U"合併", U"整合", U"并成", U"併成",
                                           // "合成", "合为" alone are words of other things too ("光合成"): only with the one they make
                                           U"合成一", U"合为一", U"合為一", U"并为一", U"併為一", U"归为一", U"歸為一", U"合到一起",
                                           U"合在一起", U"放在一起", U"合起来", U"合起來",
                                           U"मिलाकर", U"मिला दो", U"मिला दें", U"मिला दीजिए"});
  // What they become said as one ("1つに", "하나로", "一个"), and the marks of the object.
  static const List single = longest_first({U"1つに", U"一つに", U"ひとつに", U"1つの項目に", U"一つの項目に", U"하나로", U"한 개로",
                                            U"한 항목으로", U"하나의 항목으로", U"一个", U"一個", U"一项", U"一項", U"一点", U"一點",
                                            U"一个点", U"一個點", U"一个部分", U"一個部分", U"一", U"एक बिंदु", U"एक बिंदु में", U"एक पॉइंट में",
                                            U"एक पॉइंट", U"एक ही पॉइंट में", U"एक ही बिंदु में", U"एक स्लाइड में", U"एक में", U"एक", U"बनाओ", U"बनाइए",
                                            U"बना दो", U"吧", U"一下"});
  // Hindi joins the second with "के साथ" after it ("X को Y के साथ मिला दो"): the first is then the object.
  static const List object_marks = {U"を", U"は", U"も", U"를", U"을", U"는", U"은", U"도", U"को", U"के साथ"};
  static const List chinese_into = {U"成", U"为", U"為"};
  static const List joins = longest_first({U"と", U"や", U"、", U",", U"，", U"和", U"与", U"與", U"跟", U"及", U"और", U"तथा", U"को "});
  static const List korean_joins = longest_first({U"이랑", U"랑", U"하고", U"와", U"과"});
  for (const auto& verb : verbs) {
    const std::size_t at = text.lower.find(verb);
    if (at == npos || at == 0) continue;
    Text head = trimmed(text.slice(0, at));
    Text tail = trimmed(text.slice(at + verb.size(), text.size()));
    for (const auto& lead : {U"把", U"将", U"將"}) {
      if (head.lower.starts_with(lead)) head = trimmed(head.slice(std::u32string_view(lead).size(), head.size()));
    }
    // Written on in these scripts: endings are taken off as letters, not as words.
    const auto without_end = [](Text t, const List& list) {
      for (bool more = true; more;) {
        more = false;
        for (const auto& w : list) {
          if (t.size() > w.size() && t.lower.ends_with(w)) {
            t = trimmed(t.slice(0, t.size() - w.size()));
            more = true;
            break;
          }
        }
      }
      return t;
    };
    std::optional<Text> name;
    // "…合并成C": the new point after the word of becoming.
    for (const auto& into : chinese_into) {
      if (!tail.lower.starts_with(into)) continue;
      const Text named = without_end(trimmed(tail.slice(into.size(), tail.size())), single);
      // "合并成一个要点", "合成一部分": one, and the noun of a point, name nothing.
      static const List point_nouns = {U"要点", U"要點", U"重点", U"重點", U"点", U"點", U"部分", U"项", U"項", U"条", U"條",
                                       U"页", U"頁", U"张", U"張", U"主题", U"主題"};
      const auto one_point = [&](const Text& t) {
        for (const auto& one : single) {
          if (t.lower.starts_with(one) && one_of(point_nouns, t.lower.substr(one.size()))) return true;
        }
        return one_of(point_nouns, t.lower);
      };
      if (!named.empty() && !nothing_but(named, {&single, &counters()}) && !one_of(single, named.lower) && !one_point(named)) {
        name = without_quotes(named);
      }
    }
    // "…を1つにまとめて", "…를 하나로 합쳐": one, said; "…を群れの管理にまとめて", "…를 벌떼 관리로 합쳐": the new point.
    static const List becoming = longest_first({U"に", U"으로", U"로"});
    head = without_end(head, single);
    for (const auto& mark : becoming) {
      if (head.size() <= mark.size() || !head.lower.ends_with(mark)) continue;
      const Text before = trimmed(head.slice(0, head.size() - mark.size()));
      std::size_t object = npos, width = 0;
      for (const auto& o : {U"を", U"를", U"을"}) {
        const std::size_t at = before.lower.rfind(o);
        if (at != npos && (object == npos || at > object)) {
          object = at;
          width = std::u32string_view(o).size();
        }
      }
      if (object == npos) break;
      const Text named = trimmed(without_quotes(trimmed(before.slice(object + width, before.size()))));
      if (!named.empty() && !one_of(single, named.lower)) name = named;
      head = trimmed(before.slice(0, object + width));
      break;
    }
    head = without_end(head, object_marks);
    std::vector<Text> parts;
    std::size_t start = 0;
    for (std::size_t i = 0; i <= head.size(); ++i) {
      std::size_t width = 0;
      if (i < head.size()) {
        for (const auto& join : joins) {
          if (head.lower.compare(i, join.size(), join) == 0 && (spaceless(join.front()) || (i > 0 && is_space(head.lower[i - 1])))) {
            width = join.size();
            break;
          }
        }
        for (const auto& join : korean_joins) {
          if (width == 0 && head.lower.compare(i, join.size(), join) == 0 && i + join.size() < head.size() && is_space(head.lower[i + join.size()])) {
            width = join.size();
          }
        }
        if (width == 0) continue;
      }
      const Text part = trimmed(head.slice(start, i), U" ,、，");
      if (!part.empty()) parts.push_back(part);
      start = i + width;
      if (i < head.size()) i += width - 1;
    }
    if (parts.size() < 2) continue;
    Merged merged{parts, name ? *name : head};
    merged.named = name.has_value();
    return merged;
  }
  return std::nullopt;
}

}  // namespace

std::optional<Merged> merged_of(const Text& clause) {
  Text text = trimmed(without_trailing(trimmed(clause, U" .!?"), {&request_tails(), &polite_words(), &filler_words()}), U" .!?");
  text = trimmed(without_leading(text, {&filler_words(), &request_leads(), &polite_words(), &edit_joiners(), &afterthought_words()}));
  for (const auto& verb : merging_verbs()) {
    if (verb.size() >= text.size() || !starts_with_phrase(text, verb)) continue;
    Text body = trimmed(text.slice(verb.size(), text.size()));
    // A particle of togetherness, required by the verbs that merge only with it, goes wherever it stands.
    bool together = false;
    for (const auto& word : together_words()) {
      const std::size_t at = find_phrase(body, word);
      if (at == npos) continue;
      body = trimmed(cut_out(body, at, at + word.size()));
      together = true;
      break;
    }
    if (!together && one_of(particle_merging_verbs(), verb)) return std::nullopt;
    std::optional<Text> name;
    Text named = body;
    for (const auto& calling : calling_words()) {
      const std::size_t at = find_phrase(body, calling);
      if (at == npos || at == 0) continue;
      name = trimmed(body.slice(at + calling.size(), body.size()));
      named = trimmed(body.slice(0, at), U" ,");
      break;
    }
    // Where the parts end and what they become starts: a word of "into" with a point after it.
    if (!name) {
      for (const bool plain : {false, true}) {
        for (const auto& into : plain ? plain_merging_intos() : merging_intos()) {
          for (std::size_t at = find_phrase(body, into); at != npos && !name; at = find_phrase(body, into, at + 1)) {
            if (at == 0) continue;
            const Text after = trimmed(body.slice(at + into.size(), body.size()));
            const Text bare = trimmed(without_leading(after, {&single_words(), &add_frames(), &frame_nouns(), &articles()}));
            // "w jeden", "into one": the word of one alone says they become one, with no name.
            const bool alone = !after.empty() && nothing_but(after, {&single_words(), &add_frames(), &frame_nouns()});
            const bool led = bare.size() < after.size() || alone ||
                             (!after.empty() && opens_quote(after.typed.front()));
            if (after.empty() || (!plain && !led) ||
                (merged_parts(body.slice(0, at)).size() < 2 && neighbours_by_place(body.slice(0, at)) != 1)) {
              continue;
            }
            name = alone ? Text() : bare;
            named = trimmed(body.slice(0, at));
          }
          if (name) break;
        }
        if (name) break;
      }
    }
    // "fold those two together into one heading named X": the word of "into one" before the name says only that they become one.
    if (name) {
      for (const auto& into : merging_intos()) {
        const std::size_t at = find_phrase(named, into);
        if (at == npos || at == 0) continue;
        const Text after = trimmed(named.slice(at + into.size(), named.size()));
        if (after.empty() || nothing_but(after, {&single_words(), &add_frames(), &frame_nouns()})) {
          named = trimmed(named.slice(0, at), U" ,");
          break;
        }
      }
    }
    auto parts = merged_parts(named);
    // "the first two", "les deux premiers": the points named by their places.
    if (parts.size() == 1 && name && neighbours_by_place(named) == 1) parts = {Text::of("1st"), Text::of("2nd")};
    // "merge the history part into basics": one point taken into another, which keeps its name.
    if (parts.size() == 1 && !name) {
      for (const auto& into : plain_merging_intos()) {
        const std::size_t at = find_phrase(body, into);
        if (at == npos || at == 0) continue;
        const Text host = trimmed(without_quotes(trimmed(without_leading(trimmed(body.slice(at + into.size(), body.size())),
                                                                         {&noun_articles(), &articles()}))));
        const auto taken = merged_parts(body.slice(0, at));
        if (host.empty() || taken.size() != 1) continue;
        Merged merged;
        merged.parts = {taken.front(), host};
        merged.into = host;
        merged.into_part = true;
        return merged;
      }
    }
    if (parts.size() < 2) return std::nullopt;
    Text into = name ? trimmed(without_leading(*name, {&title_naming_words(), &single_words(), &add_frames(), &frame_nouns()})) : Text();
    into = trimmed(without_quotes(trimmed(into, U" :.,")));
    const bool unnamed = into.empty() || nothing_but(into, {&single_words(), &add_frames(), &frame_nouns(), &deck_pronouns()});
    if (unnamed) into = trimmed(without_quotes(named));
    Merged merged;
    for (const auto& part : parts) merged.parts.push_back(part);
    merged.into = into;
    merged.named = !unnamed;
    return merged;
  }
  return merged_before_verb(text);
}

namespace {

const List& splitting_verbs() {
  static const List list = longest_first({
      U"split", U"split up", U"break up", U"break", U"divide", U"separate", U"separa", U"sepárame", U"divídelo",
      U"divídela", U"divida", U"separe", U"sépare", U"séparez", U"divise", U"divisez", U"scinde", U"coupe", U"trenne", U"trennt",
      U"teile", U"teil", U"dividi", U"splits", U"splitst", U"pisahkan", U"pisahin", U"pecah", U"pecahkan", U"bagi", U"tách",
      U"chia", U"tách riêng", U"แยก", U"раздели", U"разделите", U"разбей", U"разбейте", U"podziel", U"rozdziel", U"rozbij",
      U"rozděl", U"dela upp", U"böl", U"ayır"});
  return list;
}

// What a point is split into: "into", "en", "in", "em", "menjadi", "thành", "เป็น", "на".
const List& splitting_intos() {
  static const List list = longest_first({U"into", U"in", U"en", U"em", U"menjadi", U"jadi", U"thành", U"ra thành",
                                          U"ra", U"เป็น", U"ออกเป็น", U"на", U"na", U"i", U"auf", U"up into"});
  return list;
}

// "two", "dos", "deux", "zwei", "2": how many the point becomes, with no names for them.
const List& split_counts() {
  static const List list = longest_first({U"two", U"2", U"dos", U"deux", U"zwei", U"dois", U"duas", U"due", U"twee", U"dua",
                                          U"hai", U"สอง", U"два", U"две", U"dwa", U"dwie", U"dvě", U"dva", U"två", U"iki",
                                          U"three", U"tres", U"trois", U"drei", U"três", U"tre", U"tiga", U"ba", U"3"});
  return list;
}

// "separate", "distintos", "apart": what says the parts stand apart, beside the count or after the points.
const List& apart_words() {
  static const List list = longest_first({
      U"apart", U"separately", U"separate", U"different", U"distinct", U"distintos", U"distintas", U"separados",
      U"separadas", U"diferentes", U"por separado", U"séparément", U"séparés", U"séparées", U"distincts", U"distinctes",
      U"différents", U"différentes", U"getrennt", U"getrennte", U"eigene", U"verschiedene", U"separat",
      U"separati", U"distinti", U"aparte", U"terpisah", U"sendiri", U"sendiri-sendiri", U"riêng", U"riêng biệt",
      U"khác nhau", U"ออกจากกัน", U"แยกกัน", U"отдельно", U"отдельных", U"отдельные", U"osobno", U"osobne", U"osobnych",
      U"points", U"point", U"puntos", U"punto", U"punkte", U"punkten", U"pontos", U"ponto", U"tópicos", U"punti",
      U"punten", U"poin", U"bagian", U"ý", U"mục", U"phần", U"ข้อ", U"หัวข้อ", U"пункта", U"пункты", U"punkty", U"punkt",
      U"parts", U"sections", U"slides", U"partes", U"parties", U"teile", U"diapositivas", U"diapos", U"folien", U"slide",
      U"items", U"topics", U"temas", U"sujets", U"themen", U"topik", U"ones"});
  return list;
}

// The joiners of two named parts where a script writes no space, or a word stands for "and" after a noun.
const List& close_joiners() {
  static const List list = longest_first({U"と", U"、", U"和", U"及", U"跟", U"與", U"与", U"，", U","});
  return list;
}

Text bare_part(const Text& part) {
  return trimmed(without_quotes(trimmed(without_leading(trimmed(part), {&noun_articles(), &articles()}), U" ,.;")));
}

// The parts of what was said, at its "and"s and commas, in any script; `keep`: each in its own words, articles kept.
std::vector<Text> parts_said(const Text& said, bool keep = false) {
  const auto bare = [keep](const Text& part) { return keep ? trimmed(part, U" ,.;、，") : bare_part(part); };
  std::vector<Text> parts;
  if (!keep) {
    parts = merged_parts(said);
    if (parts.size() >= 2) return parts;
    parts.clear();
  }
  Text rest = trimmed(said);
  // Korean puts "and" on the noun ("춤과 기타", "춤이랑 기타"); a particle before a space joins.
  static const List korean = {U"과", U"와", U"이랑", U"랑", U"하고"};
  static const List slavic_ands = {U"i", U"a"};
  for (bool more = true; more;) {
    more = false;
    for (const List* joins : {&close_joiners(), &conjunctions(), &slavic_ands}) {
      for (const auto& j : *joins) {
        const std::size_t at = joins == &close_joiners() ? rest.lower.find(j) : find_phrase(rest, j);
        if (at == npos || at == 0 || at + j.size() >= rest.size()) continue;
        parts.push_back(bare(rest.slice(0, at)));
        rest = trimmed(trimmed(rest.slice(at + j.size(), rest.size())), U" ,");
        rest = trimmed(without_leading(rest, {&conjunctions()}));
        more = true;
        break;
      }
      if (more) break;
    }
    for (std::size_t i = 0; !more && i < rest.size(); ++i) {
      if (!is_space(rest.typed[i])) continue;
      for (const auto& j : korean) {
        if (i > j.size() && std::u32string_view(rest.lower).substr(i - j.size(), j.size()) == j) {
          parts.push_back(bare(rest.slice(0, i - j.size())));
          rest = trimmed(rest.slice(i, rest.size()));
          more = true;
          break;
        }
      }
      if (more) break;
    }
  }
  parts.push_back(bare(rest));
  std::erase_if(parts, [](const Text& p) { return p.empty(); });
  return parts;
}

// A split named by what stands apart: the point and what it becomes, or the point's own halves.
std::optional<Split> split_from(const Text& point, const Text& into) {
  Split split;
  split.point = bare_part(point);
  if (split.point.empty()) return std::nullopt;
  const Text become = trimmed(into, U" .!?。！");
  if (become.empty() || nothing_but(become, {&split_counts(), &apart_words(), &frame_nouns(), &add_frames(), &single_words()})) {
    split.parts = parts_said(split.point);
    split.own = true;
  } else {
    split.parts = parts_said(without_trailing(become, {&apart_words()}));
  }
  if (split.parts.size() < 2) return std::nullopt;
  return split;
}

// Japanese, Korean, Chinese and Hindi put the verb after the point: "XをAとBに分けて", "X를 두 개로 나눠 줘",
// "把X分成A和B", "X को दो हिस्सों में बाँटो".
std::optional<Split> split_before_verb(const Text& text) {
  static const List verbs_last = longest_first({
      U"に分けてください", U"に分けて", U"に分割してください", U"に分割して", U"に分けてほしい", U"を別々にしてください",
      U"を別々にして", U"を分けてください", U"を分けて", U"로 나눠 주세요", U"로 나눠 줘", U"로 나눠주세요", U"로 나눠줘",
      U"로 나누어 주세요", U"로 나눠", U"로 분리해 주세요", U"로 분리해 줘", U"로 분리해줘", U"를 나눠 주세요", U"를 나눠 줘",
      U"를 나눠줘", U"을 나눠 주세요", U"을 나눠 줘", U"을 나눠줘", U"를 분리해 주세요", U"을 분리해 주세요",
      U"में बाँटो", U"में बांटो", U"में बाँट दो", U"में बांट दो", U"में बाँटें", U"में बांटें", U"में बाँट दीजिए", U"में बांट दीजिए",
      U"को अलग करो", U"को अलग कर दो", U"को अलग-अलग करो", U"को अलग-अलग कर दो", U"को अलग कीजिए"});
  const Text bare = trimmed(text, U" .!?。！");
  for (const auto& verb : verbs_last) {
    if (bare.size() <= verb.size() || !bare.lower.ends_with(verb)) continue;
    Text head = trimmed(bare.slice(0, bare.size() - verb.size()));
    // The point is marked as the object ("を", "를", "को"), what it becomes follows.
    static const List objects = {U"を", U"를", U"을", U" को "};
    for (const auto& mark : objects) {
      const std::size_t at = head.lower.rfind(mark);
      if (at == npos || at == 0) continue;
      const Text point = trimmed(head.slice(0, at));
      Text into = trimmed(head.slice(at + mark.size(), head.size()));
      static const List into_marks = {U"으", U"の項目", U"つ", U"개", U"가지", U"हिस्सों", U"पॉइंट", U"बिंदुओं"};
      into = without_trailing(into, {&into_marks});
      if (auto split = split_from(point, into)) return split;
    }
    // "XとYを別々にして", "X와 Y를 나눠 줘": the object mark is the verb's own.
    if (auto split = split_from(head, Text())) return split;
  }
  // "把X分成A和B", "把X拆成两个点", "把X和Y分开".
  static const List chinese = longest_first({U"分成", U"拆成", U"拆分成", U"拆分为", U"分为", U"分開成", U"拆開成", U"分开成",
                                             U"拆分為", U"分為"});
  static const List chinese_apart = {U"分开", U"分開", U"拆开", U"拆開"};
  Text object = without_leading(bare, {&request_leads(), &polite_words()});
  for (std::u32string_view ba : {U"把", U"将", U"將"}) {
    if (const std::size_t at = object.lower.find(ba); at != npos && at < 4) object = trimmed(object.slice(at + ba.size(), object.size()));
  }
  for (const auto& verb : chinese) {
    const std::size_t at = object.lower.find(verb);
    if (at == npos || at == 0) continue;
    Text into = trimmed(object.slice(at + verb.size(), object.size()));
    static const List counted = {U"两个点", U"兩個點", U"两个部分", U"兩個部分", U"两个", U"兩個", U"两点", U"兩點", U"两部分", U"兩部分", U"两项", U"兩項"};
    if (one_of(counted, into.lower)) into = Text();
    if (auto split = split_from(object.slice(0, at), into)) return split;
  }
  for (const auto& verb : chinese_apart) {
    const std::size_t at = object.lower.find(verb);
    if (at == npos || at == 0) continue;
    if (auto split = split_from(object.slice(0, at), Text())) return split;
  }
  return std::nullopt;
}

}  // namespace

std::vector<Text> own_parts(const Text& point) { return parts_said(point, true); }

std::optional<Split> split_of(const Text& clause) {
  static const List better = {U"better", U"rather", U"mejor", U"plutôt", U"lieber", U"besser", U"melhor", U"meglio", U"beter",
                              U"lebih baik", U"tốt hơn", U"лучше", U"lepiej"};
  Text text = trimmed(without_trailing(trimmed(clause, U" .!?"), {&request_tails(), &polite_words(), &filler_words()}), U" .!?");
  text = trimmed(without_leading(text, {&filler_words(), &request_leads(), &polite_words(), &edit_joiners(), &afterthought_words(), &better}));
  for (const auto& verb : splitting_verbs()) {
    if (verb.size() >= text.size() || !starts_with_phrase(text, verb)) continue;
    Text body = trimmed(text.slice(verb.size(), text.size()));
    // "teile X in A und B auf", "split X up": the verb's particle.
    static const List particles = {U"up", U"auf"};
    body = without_trailing(body, {&particles, &apart_words()});
    for (const auto& into : splitting_intos()) {
      for (std::size_t at = find_phrase(body, into); at != npos; at = find_phrase(body, into, at + 1)) {
        if (at == 0) continue;
        if (auto split = split_from(body.slice(0, at), body.slice(at + into.size(), body.size()))) return split;
      }
    }
    // "separa X y Y", "sépare X et Y": the two named as one point stand apart.
    if (auto split = split_from(body, Text())) return split;
    return std::nullopt;
  }
  return split_before_verb(text);
}

bool refers_back(const Text& clause) {
  if (word_count(clause) > 10) return false;
  // A Chinese word of one character ("写", "像") is part of a Japanese compound in a clause with kana ("写真と画像").
  const bool kana = std::any_of(clause.lower.begin(), clause.lower.end(), [](char32_t c) { return c >= 0x3040 && c <= 0x30FF; });
  auto has_any = [&](const List& list) {
    return std::any_of(list.begin(), list.end(), [&](const auto& w) {
      if (kana && w.size() == 1 && w.front() >= 0x3400) return false;
      return find_phrase(clause, w) != npos;
    });
  };
  if (has_any(back_places())) return true;
  // "wie gesagt" says it with two words; "I already said so", "как я говорил" with more.
  return has_any(saying_verbs()) && (has_any(back_times()) || has_any(as_markers()));
}

}  // namespace tessaron::service::planner::reading

namespace tessaron::service::planner {

bool edits_a_point(std::string_view message) {
  // By its verb: "teachers rather than pupils" answers who watches.
  const Text text = trimmed(Text::of(message));
  return reading::added_of(text) || reading::dropped_of(text) || reading::replaced_of(text) || reading::puts_instead(text) ||
         reading::moves_a_point(text) || reading::merged_of(text) || reading::split_of(text);
}

namespace {

// "l'histoire" names "histoire" and the other way round: an article elided on to the word.
Text without_elided_article(const Text& text) {
  for (std::u32string_view elided : {U"l'", U"l’", U"d'", U"d’", U"dell'", U"dall'", U"nell'", U"all'", U"sull'"}) {
    if (text.lower.starts_with(elided) && text.size() > elided.size() + 1) return trimmed(text.slice(elided.size(), text.size()));
  }
  return text;
}

}  // namespace

bool names_point(std::string_view named, std::string_view point) {
  const Text a = without_elided_article(trimmed(Text::of(named)));
  const Text b = without_elided_article(trimmed(Text::of(point)));
  if (a.empty() || b.empty()) return false;
  // "AI 콘텐츠는", "背景の設定は": the topic or object particle on what is named.
  static const reading::List particles = {U"은", U"는", U"을", U"를", U"도", U"이", U"가", U"は", U"を", U"も"};
  for (const auto& particle : particles) {
    if (a.size() > particle.size() + 1 && a.lower.ends_with(particle) && !b.lower.ends_with(particle) &&
        names_point(a.slice(0, a.size() - particle.size()).utf8(), point)) {
      return true;
    }
  }
  if (find_phrase(a, b.lower) != reading::npos || find_phrase(b, a.lower) != reading::npos) return true;
  // "the cats/dogs one": words parted by a slash, each said in the point.
  if (a.lower.find(U'/') != std::u32string::npos) {
    static const reading::List stand_ins = {U"one", U"ones", U"bit", U"part", U"point", U"thing", U"stuff"};
    const Text bare = trimmed(reading::without_trailing(reading::without_leading(a, {&articles()}), {&stand_ins}));
    std::vector<Text> pieces;
    std::size_t from = 0;
    for (std::size_t at = 0; at <= bare.size(); ++at) {
      if (at < bare.size() && bare.lower[at] != U'/') continue;
      pieces.push_back(trimmed(bare.slice(from, at)));
      from = at + 1;
    }
    if (pieces.size() >= 2 && std::all_of(pieces.begin(), pieces.end(), [&](const Text& piece) {
          return !piece.empty() && find_phrase(b, piece.lower) != reading::npos;
        })) {
      return true;
    }
  }
  // A case ending written on the point's last word ("yedeklemeyi" names "yedekleme", "Backups" "Backup").
  const bool extends = a.lower.size() > b.lower.size() && a.lower.size() <= b.lower.size() + 3 &&
                       a.lower.compare(0, b.lower.size(), b.lower) == 0 &&
                       std::all_of(a.lower.begin() + static_cast<std::ptrdiff_t>(b.lower.size()), a.lower.end(), word_char);
  if (extends && b.lower.size() >= 4) return true;
  // The same words in another case ("одежду" names "одежда", "mouku" "mouka", "ścieżkę" "ścieżki"): each
  // word alike but for a vowel ending.
  const auto as = words(a);
  const auto bs = words(b);
  // with the vowel signs of Devanagari ("टहलने" names "टहलना")
  static const std::u32string_view vowels = U"aeiouyáéíóúýąęěůаеёиоуыэюяьйіїєािीुूेैोौंँ";
  // and the endings of more than a vowel ("kosztów", "рыбой", "domům")
  static const std::u32string_view endings[] = {U"ów", U"om", U"ům", U"ách", U"ov", U"ом", U"ой", U"ей", U"ем", U"ам",
                                                U"ах", U"ов", U"ев", U"ям", U"ях", U"ою", U"ів",
                                                // the article written on in Romanian ("turismul", "țării")
                                                U"ul", U"ului", U"lui"};
  const auto inflected = [](std::u32string_view x, std::u32string_view y) {
    if (x == y) return true;
    // Hindi's genitive agrees with what follows it, and turns oblique before a postposition ("डाइट के इतिहास की").
    static const std::u32string_view genitives[] = {U"का", U"के", U"की"};
    const auto genitive = [](std::u32string_view w) { return std::find(std::begin(genitives), std::end(genitives), w) != std::end(genitives); };
    if (genitive(x) && genitive(y)) return true;
    // "hedgehog" names "hedgehogs": the word said without the plural ending the point has (never the other way round).
    if (x.size() >= 4 && y.size() > x.size() && y.starts_with(x) && (y.substr(x.size()) == U"s" || y.substr(x.size()) == U"es") &&
        std::all_of(x.begin(), x.end(), [](char32_t c) { return c < 0x250; })) {
      return true;
    }
    std::size_t common = 0;
    while (common < x.size() && common < y.size() && x[common] == y[common]) ++common;
    if (common < 3 || x.size() - common > 3 || y.size() - common > 3) return false;
    const auto ending = [](std::u32string_view tail) {
      return std::all_of(tail.begin(), tail.end(), [](char32_t c) { return vowels.find(c) != std::u32string_view::npos; }) ||
             std::find(std::begin(endings), std::end(endings), tail) != std::end(endings);
    };
    return ending(x.substr(common)) && ending(y.substr(common));
  };
  // "usuń legendę" names "legenda o smoku", "ilk yardımı" "ilk yardım dersi": the point's leading words,
  // each in another case. A short word alone says too little to name a longer point.
  const auto alike = [&](std::size_t n) {
    for (std::size_t k = 0; k < n; ++k) {
      if (!inflected(as[k].lower, bs[k].lower)) return false;
    }
    return true;
  };
  if (as.size() < bs.size() && !as.empty() && as.front().size() >= 5 && alike(as.size())) return true;
  // "टहलने वाला" names "रोज़ाना टहलना": one word in another case names the point's last, where the head of
  // its phrase stands.
  if (as.size() == 1 && bs.size() > 1 && as.front().size() >= 4 && inflected(as.front().lower, bs.back().lower)) return true;
  // "the parking one" names "where to park", "the safety one" "is it safe at night": a noun made of a word
  // of the point by an ending of its own.
  if (as.size() == 1 && bs.size() > 1) {
    static const std::u32string_view made[] = {U"ing", U"ty", U"ity", U"ness", U"ment"};
    const std::u32string& x = as.front().lower;
    for (const auto& word : bs) {
      const std::u32string& y = word.lower;
      if (y.size() < 4 || x.size() <= y.size() || !x.starts_with(y)) continue;
      if (std::find(std::begin(made), std::end(made), std::u32string_view(x).substr(y.size())) != std::end(made)) return true;
    }
  }
  if (as.size() != bs.size()) return false;
  return alike(as.size());
}

std::vector<std::string> named_apart(std::string_view named, const std::vector<std::string>& points) {
  const Text said = trimmed(Text::of(named));
  // A point that says it all, conjunction and all ("el pan y el vino"), is the one named.
  const auto holds_whole = std::any_of(points.begin(), points.end(), [&](const std::string& p) {
    return find_phrase(without_elided_article(trimmed(Text::of(p))), without_elided_article(said).lower) != reading::npos;
  });
  if (holds_whole) return {std::string(named)};
  std::vector<Text> parts = {said};
  for (const auto& conjunction : conjunctions()) {
    std::vector<Text> next;
    for (const Text& part : parts) {
      std::size_t from = 0;
      for (std::size_t at = find_phrase(part, conjunction); at != reading::npos; at = find_phrase(part, conjunction, at + 1)) {
        next.push_back(trimmed(part.slice(from, at), U" ,"));
        from = at + conjunction.size();
      }
      next.push_back(trimmed(part.slice(from, part.size()), U" ,"));
    }
    parts = std::move(next);
  }
  if (parts.size() < 2) return {std::string(named)};
  std::vector<std::string> out;
  for (const Text& part : parts) {
    const bool names = !part.empty() && std::any_of(points.begin(), points.end(), [&](const std::string& p) { return names_point(part.utf8(), p); });
    if (!names) return {std::string(named)};
    out.push_back(part.utf8());
  }
  return out;
}

}  // namespace tessaron::service::planner

namespace tessaron::service::planner {

namespace {

// Words that stand for "the point" around the words that name it ("the glass ones", "lo del detector",
// "die Punkte Rauchmelder", "phần báo khói", "소화기 부분", "消火器の項目").
const reading::List& point_stand_ins_before() {
  static const reading::List list = longest_first({
      U"the", U"that", U"those", U"these", U"this", U"lo de", U"lo del", U"la de", U"el de", U"los de", U"las de", U"lo de la",
      U"los puntos de", U"los puntos del", U"el punto de", U"el punto del", U"los puntos", U"el punto", U"la parte de",
      U"la parte del", U"les points", U"le point", U"la partie", U"la partie sur", U"les parties", U"celui sur", U"ceux sur",
      U"le", U"la", U"les", U"el", U"los", U"las", U"die punkte", U"den punkt", U"der punkt", U"die", U"der", U"den", U"das",
      U"os pontos do", U"os pontos da", U"os pontos de", U"o ponto do", U"o ponto da", U"o ponto de", U"os pontos", U"o ponto",
      U"a parte do", U"a parte da", U"o do", U"o da", U"os", U"o", U"a", U"i punti", U"il punto", U"la parte su", U"quello su",
      U"de punten", U"het punt", U"de", U"het", U"poin", U"bagian", U"soal", U"yang", U"phần", U"mục", U"ý", U"cái", U"ข้อ",
      U"เรื่อง", U"ส่วน", U"пункты", U"пункт", U"про", U"punkty", U"punkt", U"o"});
  return list;
}
const reading::List& point_stand_ins_after() {
  static const reading::List list = longest_first({
      U"one", U"ones", U"point", U"points", U"part", U"parts", U"bit", U"bits", U"section", U"sections", U"item", U"items",
      U"thing", U"things", U"stuff", U"topic", U"topics", U"slide", U"slides", U"punto", U"puntos", U"punkt", U"punkte",
      U"ponto", U"pontos", U"parte", U"partie", U"poin", U"bagian", U"부분", U"항목", U"내용", U"얘기", U"पॉइंट", U"बिंदु",
      U"वाला", U"वाले", U"वाली", U"वाला पॉइंट", U"वाले पॉइंट"});
  return list;
}
// Written on in the scripts without spaces: "消火器の項目", "灭火器的部分", "เรื่องถังดับเพลิง".
const reading::List& point_stand_in_endings() {
  static const reading::List list = longest_first({U"の項目", U"の部分", U"の話", U"のところ", U"項目", U"的部分", U"那部分",
                                                            U"部分", U"那个", U"那點", U"的那点", U"那点"});
  return list;
}

Text without_stand_ins(const Text& named) {
  Text bare = trimmed(reading::without_leading(trimmed(named), {&point_stand_ins_before()}));
  bare = trimmed(reading::without_trailing(bare, {&point_stand_ins_after()}));
  for (const auto& ending : point_stand_in_endings()) {
    if (bare.size() > ending.size() + 1 && bare.lower.ends_with(ending)) {
      bare = trimmed(bare.slice(0, bare.size() - ending.size()));
      break;
    }
  }
  for (std::u32string_view lead : {U"เรื่อง", U"ข้อ", U"ส่วน"}) {
    if (bare.size() > lead.size() + 1 && bare.lower.starts_with(lead)) bare = trimmed(bare.slice(lead.size(), bare.size()));
  }
  return bare;
}

// "disposal" and "dispose", "alarm" and "alarms", "detector" and "detectores": a long common beginning.
bool same_stem(std::u32string_view x, std::u32string_view y) {
  for (std::u32string_view elided : {U"l'", U"l’", U"d'", U"d’"}) {
    if (x.starts_with(elided)) x.remove_prefix(elided.size());
    if (y.starts_with(elided)) y.remove_prefix(elided.size());
  }
  if (x.size() < 4 || y.size() < 4) return x == y;
  std::size_t common = 0;
  while (common < x.size() && common < y.size() && x[common] == y[common]) ++common;
  return common >= 4 && common * 4 >= 3 * std::min(x.size(), y.size());
}

}  // namespace

int loose_naming_score(std::string_view named, std::string_view point) {
  const Text bare = without_stand_ins(Text::of(named));
  const Text whole = trimmed(Text::of(point));
  if (bare.empty() || whole.empty()) return 0;
  if (names_point(bare.utf8(), point)) return 100;
  // Scripts without spaces: the name written inside the point.
  if (std::any_of(bare.lower.begin(), bare.lower.end(), [](char32_t c) { return spaceless(c); })) {
    return bare.size() >= 2 && whole.lower.find(bare.lower) != std::u32string::npos ? 50 : 0;
  }
  const auto said = words(bare);
  const auto in_point = words(whole);
  int found = 0, counted = 0;
  for (const auto& w : said) {
    const Text word = trimmed(w);
    if (word.size() < 3) continue;
    ++counted;
    if (std::any_of(in_point.begin(), in_point.end(), [&](const Text& p) { return same_stem(word.lower, trimmed(p).lower); })) ++found;
  }
  // Most of the words that name it, and at least one.
  return found > 0 && found * 2 >= counted ? 10 * found : 0;
}

}  // namespace tessaron::service::planner
