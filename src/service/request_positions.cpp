#include "service/request_positions.h"

#include <algorithm>
#include <map>
#include <memory>
#include <optional>
#include <tuple>

#include <unicode/uchar.h>

#include "service/number_reading.h"
#include "service/planner_lexicon.h"
#include "service/request_counts.h"
#include "service/request_edits.h"
#include "service/request_labels.h"
#include "service/request_point_leads.h"
#include "service/request_reading.h"
#include "service/request_text.h"

namespace tessaron::service::planner {

namespace reading {

namespace {

bool read_placed_point(const Text& clause, Reading& reading, bool listed);
std::optional<Text> placed_without_verb(const Text& rest);
const List& order_nouns();
}  // namespace
bool puts_a_point(const Text& clause);
namespace {

// Where a list ends and starts, said in each language.
const List& end_words() {
  static const List list = longest_first({
      U"at the end", U"at the very end", U"to the end", U"at the bottom", U"at the end of the list", U"last",
      U"as the last point", U"as the last one", U"as the final point", U"à la fin", U"tout à la fin", U"en dernier",
      U"à la fin de la liste", U"al final", U"al final de la lista", U"de último", U"en último lugar", U"por último",
      U"no final", U"no fim", U"ao final", U"em último lugar", U"no final da lista", U"am ende", U"ans ende",
      U"ganz am ende", U"am schluss", U"zum schluss", U"als letztes", U"als letzten punkt", U"alla fine", U"in fondo",
      U"per ultimo", U"aan het eind", U"aan het einde", U"achteraan", U"als laatste", U"di akhir", U"di bagian akhir",
      U"paling akhir", U"di paling akhir", U"di urutan terakhir", U"terakhir", U"vào cuối", U"ở cuối", U"cuối cùng",
      U"vào cuối danh sách", U"ở cuối danh sách", U"sau cùng", U"ไว้ท้ายสุด", U"ท้ายสุด", U"ไว้ท้าย", U"ตอนท้าย",
      U"ไว้ตอนท้าย", U"ไว้สุดท้าย", U"สุดท้าย", U"ไว้หลังสุด", U"หลังสุด", U"เป็นอันดับสุดท้าย",
      U"ไว้อันดับสุดท้าย", U"ต่อท้าย", U"अंत में", U"आखिर में", U"आख़िर में", U"सबसे आखिर में",
      U"सबसे अंत में", U"सबसे आख़िर में", U"最後に", U"一番最後に", U"末尾に", U"最後", U"맨 끝에", U"맨 뒤에", U"마지막에",
      U"맨 마지막에", U"마지막으로", U"끝에", U"放在最后", U"放在最後", U"放最后", U"放最後", U"放到最后", U"放到最後", U"加在最后", U"加在最後", U"在最后", U"在最後",
      U"最后", U"末尾",
      // Polish, Russian, Ukrainian, Czech, Swedish, Turkish, Arabic, Malay
      // where a point is moved to ("ke paling akhir", "맨 뒤로", "xuống cuối")
      U"to the very end", U"to the bottom", U"per ultima", U"per ultimi", U"per ultime", U"ke akhir", U"ke paling akhir", U"ke bagian akhir", U"ke urutan terakhir", U"xuống cuối", U"ra cuối",
      U"맨 뒤로", U"맨 끝으로", U"제일 뒤로", U"最後にして", U"sist i listan",
      U"na końcu", U"na koniec", U"w konce", U"в конце", U"в конец", U"в самом конце", U"в кінці", U"наприкінці",
      U"в кінець", U"na konec", U"na konci", U"i slutet", U"sist", U"en sona", U"sona", U"sonuna", U"في النهاية",
      U"في الآخر", U"di hujung",
      // Danish, Norwegian, Romanian
      U"til sidst", U"til slutt", U"helt til sidst", U"helt til slutt", U"la sfârșit", U"la sfarsit", U"la final",
      // Finnish (the translative and illative of the place), Greek, Hungarian
      U"viimeiseksi", U"viimeiseen", U"loppuun", U"ihan loppuun", U"στο τέλος", U"τελευταίο", U"a végére", U"utolsónak",
      // the bottom of the list, and moved back to it
      U"onderaan", U"helemaal onderaan", U"helemaal achteraan", U"naar achteren", U"naar het eind", U"nach hinten",
      U"ganz nach hinten", U"nach unten", U"ganz nach unten", U"ganz unten", U"tout en bas", U"en bas", U"al fondo",
      U"hasta el final", U"pro final", U"lá pro final",
      // Hindi in Latin letters
      U"end mein", U"end me", U"last mein", U"last me", U"aakhir mein", U"akhir mein", U"sabse last mein", U"ant mein",
  });
  return list;
}
const List& start_words() {
  static const List list = longest_first({
      U"at the start", U"at the beginning", U"at the very beginning", U"at the top", U"to the top", U"first", U"at the front",
      U"at the very front", U"to the very front", U"up front", U"in first place",
      U"to the start", U"to the beginning", U"to the front", U"to the very top", U"per prima", U"per primi", U"per prime",
      U"as the first point", U"au début", U"tout au début", U"en premier", U"en tête", U"al principio", U"al inicio",
      U"al comienzo", U"en primer lugar", U"primero", U"primeiro", U"primeira", U"em primeiro", U"à frente", U"no topo", U"no início", U"no inicio", U"no começo", U"em primeiro lugar",
      U"am anfang", U"an den anfang", U"ganz am anfang", U"ganz vorne", U"zuerst", U"als erstes", U"all'inizio",
      U"per primo", U"in cima", U"aan het begin", U"vooraan", U"als eerste", U"di awal", U"di bagian awal",
      U"paling awal", U"paling depan", U"vào đầu", U"ở đầu", U"lên đầu", U"đầu tiên", U"vào đầu danh sách",
      U"ไว้แรกสุด", U"แรกสุด", U"ไว้ตอนต้น", U"ตอนต้น", U"ไว้ข้างหน้า", U"ขึ้นก่อน", U"ขึ้นก่อนเลย", U"ขึ้นแรกสุด",
      U"ขึ้นเป็นอันดับแรก", U"เป็นอันดับแรก", U"ไว้อันดับแรก", U"ไว้เป็นอันแรก", U"เป็นอันแรก", U"ไว้ก่อนเลย", U"ไปไว้ข้างหน้า", U"शुरू में", U"शुरुआत में", U"सबसे पहले", U"पहले", U"सबसे आगे",
      U"सबसे ऊपर", U"最初に", U"一番最初に", U"先頭に", U"冒頭に", U"最初", U"맨 앞에", U"제일 앞에", U"처음에",
      U"맨 처음에", U"放在最前面", U"放在最前", U"放最前面", U"放到最前面", U"放在开头", U"放在開頭", U"放开头", U"放開頭", U"在开头", U"在開頭", U"最前面", U"开头",
      U"開頭",
      U"ke awal", U"ke paling awal", U"ke paling depan", U"ke depan", U"ke urutan pertama", U"lên trước", U"lên đầu tiên",
      U"lên trên cùng", U"맨 앞으로", U"제일 앞으로", U"맨 처음으로", U"처음으로", U"最初にして", U"一番前に", U"先頭にして",
      U"först i listan", U"på första plats", U"na první místo", U"na pierwsze miejsce", U"na sam początek",
      U"на первое место", U"в самое начало", U"на перше місце",
      U"na początku", U"na początek", U"в начале", U"в начало", U"на початку", U"на початок", U"na začátek",
      U"na začátku", U"i början", U"först", U"en başa", U"başa", U"başına", U"في البداية", U"di permulaan",
      // Danish, Norwegian, Romanian
      U"i starten", U"i begyndelsen", U"i begynnelsen", U"allerførst", U"la început", U"la inceput", U"la începutul listei",
      // Finnish, Greek, Hungarian
      U"ensimmäiseksi", U"ensimmäiseen", U"alkuun", U"ihan alkuun", U"kärkeen", U"στην αρχή", U"πρώτο", U"az elejére",
      U"elsőnek", U"primul", U"pe primul loc", U"أولاً", U"أولا", U"первой", U"первым", U"первую", U"першою", U"першим",
      U"først", U"בהתחלה", U"ראשון",
      // the top of the list, and moved up to it
      U"bovenaan", U"helemaal bovenaan", U"helemaal vooraan", U"naar voren", U"naar boven", U"naar het begin",
      U"nach vorne", U"nach vorn", U"ganz nach vorne", U"ganz nach vorn", U"nach oben", U"ganz nach oben", U"ganz oben",
      U"tout en haut", U"en haut", U"arriba del todo", U"hasta arriba", U"pro começo", U"pro início", U"lá pro começo",
      // Hindi in Latin letters
      U"pehle", U"sabse pehle", U"shuru mein", U"shuru me", U"starting mein", U"start mein", U"start me",
  });
  return list;
}

// "after Y", "après Y", "nach dem Y", "setelah Y": the point named follows the word.
const List& after_leads() {
  static const List list = longest_first({U"after", U"right after", U"just after", U"following", U"après", U"juste après",
                                          U"después de", U"después del", U"despues de", U"tras", U"luego de", U"depois de",
                                          U"depois do", U"depois da", U"depois dos", U"depois das", U"logo depois de", U"após", U"nach", U"direkt nach",
                                          U"direct na", U"meteen na",
                                          U"hinter", U"dopo", U"subito dopo", U"setelah", U"sesudah", U"sau", U"ngay sau",
                                          U"tiếp sau", U"vào sau", U"ở sau", U"หลัง", U"หลังจาก", U"ต่อจาก", U"ถัดจาก",
                                          U"ไว้หลัง", U"ไว้หลังจาก", U"ไว้ต่อจาก", U"אחרי", U"μετά από", U"μετά το", U"μετά τη",
                                          U"efter", U"după", U"после", U"після", U"después que", U"depois que"});
  return list;
}
const List& before_leads() {
  static const List list = longest_first({U"before", U"right before", U"just before", U"ahead of", U"avant",
                                          U"juste avant", U"antes de", U"antes del", U"antes do", U"antes da", U"vor",
                                          U"direkt vor", U"prima di", U"prima del", U"prima della", U"voor", U"sebelum",
                                          U"antes dos", U"antes das", U"trước", U"ngay trước", U"vào trước", U"ở trước", U"ก่อน",
                                          U"ก่อนหน้า", U"ไว้ก่อน", U"vóór", U"לפני", U"πριν από", U"πριν", U"før", U"înainte de",
                                          U"перед", U"przed", U"před", U"antes que", U"antes que el", U"antes que la",
                                          U"antes que o", U"antes que a", U"avant que", U"prima che", U"eher als"});
  return list;
}
// "Y के बाद", "Yのあとに", "Y 다음에", "在Y后面": the point named stands before the word.
const List& after_tails() {
  static const List list = longest_first({U"के बाद", U"के पीछे", U"ke baad", U"ke bad", U"のあとに", U"の後に", U"のあと", U"の後", U"の次に",
                                          U"の後ろに", U"다음에", U"다음으로", U"뒤에", U"后面", U"後面", U"之后", U"之後",
                                          U"后边", U"後邊", U"sonra"});
  return list;
}
const List& before_tails() {
  static const List list = longest_first({U"से पहले", U"se pehle", U"ke pehle", U"önce", U"के पहले", U"の前に", U"の前", U"앞에", U"前面", U"之前", U"前边",
                                          U"前邊"});
  return list;
}
// What opens the point named before one of those: the object of the verb ("病気をえさのあとに",
// "X को Y के बाद", "把X放在Y后面") or where it is put ("在Y后面").
const List& anchor_openers() {
  static const List list = longest_first({U"を", U"は", U"も", U"को", U"在", U"放在", U"加在", U"插在", U"放到", U"加到", U"挪到",
                                          U"移到", U"搬到", U"调到", U"調到", U"을", U"를"});
  return list;
}
// After a verb that comes last ("X nach dem Hochrad einfügen", "X na Y toevoegen"): the point named
// ends where it starts.
const List& closing_add_verbs() {
  static const List list = longest_first({U"einfügen", U"hinzufügen", U"ergänzen", U"hinzu", U"dazu", U"ein", U"toevoegen", U"toe",
                                          U"erbij", U"ekle", U"जोड़ें", U"जोड़ो", U"जोड़ दो", U"जोड़िए", U"जोड़ दें"});
  return list;
}
// Articles a point named may be said with ("after the tapering", "après la tire", "nach dem Hochrad").
const List& definite_articles() {
  static const List list = longest_first({U"the", U"le", U"la", U"les", U"l'", U"el", U"los", U"las", U"o", U"a", U"os",
                                          U"as", U"der", U"die", U"das", U"dem", U"den", U"des", U"il", U"lo", U"gli",
                                          U"i", U"de", U"het", U"du", U"del", U"do", U"da", U"phần", U"mục", U"the part on",
                                          // possessives, which the point named may be said without ("la jeunesse", "sa jeunesse")
                                          U"his", U"her", U"their", U"its", U"sa", U"son", U"ses", U"su", U"sus", U"seu", U"sua",
                                          U"seus", U"suas", U"sein", U"seine", U"ihr", U"ihre", U"suo", U"zijn", U"haar"});
  return list;
}

// Words around an ordinal that make it a place in the list ("as the second point", "en deuxième
// position", "an zweiter Stelle", "di urutan kedua", "ở vị trí thứ hai", "दूसरे नंबर पर", "放在第二個").
const List& place_frames() {
  static const List list = longest_first({
      U"as", U"as the", U"in", U"in the", U"at", U"at the", U"to", U"the", U"point", U"place", U"position", U"spot",
      U"item", U"one", U"slide", U"en", U"en tant que", U"comme", U"lieu", U"rang", U"diapo", U"como", U"lugar",
      U"posición", U"punto", U"puesto", U"diapositiva", U"em", U"posição", U"ponto", U"an", U"als", U"stelle", U"punkt",
      U"folie", U"posto", U"posizione", U"plaats", U"punt", U"op de", U"di", U"sebagai", U"urutan", U"posisi", U"poin",
      U"nomor", U"ở", U"vào", U"làm", U"vị trí", U"mục", U"ý", U"เป็น", U"ไว้", U"ไว้ที่", U"ไว้เป็น", U"ลำดับ", U"ข้อ",
      // Thai moves a point "to" its place ("ไปเป็นหัวข้อแรก", "ไปไว้ข้อสอง")
      U"ไป", U"ไปเป็น", U"ไปไว้", U"ไปไว้ที่", U"ไปที่", U"หัวข้อ",
      U"อันดับ", U"नंबर", U"स्थान", U"जगह", U"पर", U"放在", U"放到", U"排在", U"在", U"作为", U"作為", U"当", U"當",
      U"個", U"个", U"项", U"項", U"点", U"點", U"位", U"に", U"へ", U"로", U"으로", U"에", U"자리에", U"자리로",
  });
  return list;
}
bool article_only(const Text& frame) {
  static const List plain = {U"the", U"a", U"an", U"to", U"in", U"at", U"en", U"em", U"di"};
  return nothing_but(frame, {&plain});
}

// Verbs that put a point somewhere ("put it second", "放在第二個", "mets-la à la fin", "इसे अंत में रखो").
const List& put_verbs() {
  static const List list = longest_first({
      U"put", U"place", U"move", U"have", U"mets", U"mettez", U"place", U"pon", U"ponlo", U"ponla", U"coloca", U"colócalo",
      U"colócala", U"põe", U"põe-no", U"coloque", U"setz", U"setze", U"stell", U"stelle", U"metti", U"zet", U"taruh",
      U"letakkan", U"taro", U"đặt", U"để", U"xếp", U"วาง", U"ไว้", U"เอาไว้", U"रखो", U"रखें", U"रखिए", U"रख दो", U"rakho", U"rakh do", U"rakhiye", U"इसे",
      U"置いて", U"入れて", U"にして", U"して", U"ください", U"넣어", U"놓아", U"둬", U"줘", U"주세요", U"放", U"排", U"加",
      U"gelsin", U"olsun", U"koy", U"koyun",
      U"it", U"them", U"this", U"that", U"le", U"la", U"lo", U"es", U"ihn", U"sie", U"nó", U"itu", U"ini", U"这个", U"這個",
      U"它", U"吧",
  });
  return list;
}

bool latin_word(std::u32string_view phrase) {
  return phrase.find(U' ') == std::u32string_view::npos && !phrase.empty() && !spaceless(phrase.front()) &&
         !hangul(phrase.front()) && !(phrase.front() >= 0x0900 && phrase.front() <= 0x097F);
}

// Words for the last of a list ("last", "dernier", "letzte", "terakhir", "สุดท้าย", "最後", "마지막").
const List& last_words() {
  static const List list = longest_first({
      U"last", U"final", U"dernier", U"dernière", U"derniere", U"último", U"última", U"ultimo", U"ultima", U"letzte",
      U"letzten", U"letztes", U"letzter", U"laatste", U"terakhir", U"cuối cùng", U"cuối", U"สุดท้าย", U"ท้ายสุด",
      U"आखिरी", U"आख़िरी", U"अंतिम", U"最後", U"最后", U"最終", U"마지막", U"sista", U"ostatni", U"ostatnią", U"ostatnie",
      U"ostatniego", U"последний", U"последнюю", U"последнее", U"последний пункт", U"останній", U"останню", U"poslední",
      U"son", U"sonuncu", U"sonuncuyu", U"الأخير", U"الأخيرة", U"laatst",
  });
  return list;
}

// Every ordinal 1 to 10 the deck languages spell out, in each gender and number ("second",
// "deuxième", "segunda", "zweiten", "kedua", "thứ nhì", "ที่สอง", "दूसरा", "第二", "두 번째").
const std::map<std::u32string, int>& ordinal_words() {
  static const std::map<std::u32string, int> table = [] {
    std::map<std::u32string, int> out;
    const auto ordinal = [](const std::string& rule_set) { return rule_set.find("ordinal") != std::string::npos; };
    for (const char* id : {"en", "fr", "es", "pt", "de", "it", "nl", "id", "vi", "th", "hi", "ja", "ko", "zh", "zh_Hant", "sv", "pl",
                           "ru", "uk", "cs", "tr"}) {
      for (auto& [word, n] : spelled_numbers(id, 10, ordinal)) out.emplace(std::move(word), n);
    }
    // "first" said by a word of its own rather than the ordinal of one ("ข้อแรก", "ý đầu tiên", "最初の", "첫 번째").
    for (const char32_t* word : {U"แรก", U"อันแรก", U"đầu tiên", U"最初", U"一つ目", U"첫째", U"pertama"}) out.emplace(word, 1);
    // Languages whose rules spell no ordinals: each stem of 1 to 10 with the endings of its genders and cases.
    const auto stems = [&](std::initializer_list<const char32_t*> list, std::initializer_list<const char32_t*> endings) {
      int n = 0;
      for (const char32_t* stem : list) {
        ++n;
        for (const char32_t* ending : endings) out.emplace(std::u32string(stem) + ending, n);
      }
    };
    // Polish ("drugi punkt", "trzecią"), Czech ("druhý bod"), Ukrainian ("другий пункт")
    stems({U"pierwsz", U"drug", U"trzec", U"czwart", U"piąt", U"szóst", U"siódm", U"ósm", U"dziewiąt", U"dziesiąt"},
          {U"y", U"i", U"a", U"ia", U"e", U"ie", U"ą", U"ią", U"ego", U"iego"});
    stems({U"prvn", U"druh", U"třet", U"čtvrt", U"pát", U"šest", U"sedm", U"osm", U"devát", U"desát"},
          {U"í", U"ý", U"á", U"é", U"ou", U"ého", U"ího"});
    stems({U"перш", U"друг", U"трет", U"четверт", U"п'ят", U"шост", U"сьом", U"восьм", U"дев'ят", U"десят"},
          {U"ий", U"ій", U"а", U"я", U"е", U"є", U"у", U"ю", U"ого", U"ього"});
    // Arabic: the stem with or without its article, masculine or feminine ("الثاني", "الثانية", "ثالث")
    stems({U"الأول", U"الثاني", U"الثالث", U"الرابع", U"الخامس", U"السادس", U"السابع", U"الثامن", U"التاسع", U"العاشر"},
          {U"", U"ة"});
    stems({U"أول", U"ثاني", U"ثالث", U"رابع", U"خامس", U"سادس", U"سابع", U"ثامن", U"تاسع", U"عاشر"}, {U"", U"ة"});
    out.emplace(U"الأولى", 1);
    // Hungarian, Finnish, Greek
    stems({U"első", U"második", U"harmadik", U"negyedik", U"ötödik", U"hatodik", U"hetedik", U"nyolcadik", U"kilencedik",
           U"tizedik"}, {U"", U"at", U"et"});
    stems({U"ensimmäi", U"toi", U"kolma", U"neljä", U"viide", U"kuude", U"seitsemä", U"kahdeksa", U"yhdeksä", U"kymmene"},
          {U"nen", U"s", U"sen", U"nen kohta"});
    stems({U"πρώτ", U"δεύτερ", U"τρίτ", U"τέταρτ", U"πέμπτ", U"έκτ", U"έβδομ", U"όγδο", U"ένατ", U"δέκατ"},
          {U"ο", U"η", U"ος", U"α"});
    return out;
  }();
  return table;
}

// Written on a number to make it an ordinal ("2nd", "2e", "2º", "thứ 2", "ke-2", "第2", "2番目", "2번째").
const List& ordinal_prefixes() {
  static const List list = longest_first({U"thứ ", U"ke-", U"ke", U"第", U"ที่ ", U"ที่", U"no. ", U"number ", U"#",
                                          // a place said by its number ("as point 2", "als Punkt 3", "di poin 2")
                                          U"point ", U"item ", U"slide ", U"position ", U"place ", U"point n°", U"punto ",
                                          U"posición ", U"ponto ", U"posição ", U"punkt ", U"stelle ", U"poin ", U"nomor ",
                                          U"urutan ", U"vị trí ", U"số ", U"ข้อ ", U"ลำดับ "});
  return list;
}
const List& ordinal_suffixes() {
  static const List list = longest_first({U"st", U"nd", U"rd", U"th", U"e", U"er", U"ère", U"ème", U"eme", U"º", U"ª", U"°",
                                          U".", U"番目", U"つ目", U" 번째", U"번째", U"째", U"te", U"ste", U"de",
                                          // an item called by its number ("3번이랑 4번")
                                          U"번"});
  return list;
}

// The value of a number said at `at` in figures or words, and where it ends.
std::optional<std::pair<int, std::size_t>> number_at(const Text& text, std::size_t at) {
  std::size_t end = at;
  int value = 0;
  while (end < text.size() && digit_value(text.lower[end]) >= 0 && end - at < 2) value = value * 10 + digit_value(text.lower[end++]);
  if (end > at) return std::make_pair(value, end);
  // A number word: the longest run of word characters (or, without spaces, of characters) that is one.
  for (std::size_t to = std::min(text.size(), at + 12); to > at; --to) {
    if (!spaceless(text.lower[at]) && to < text.size() && word_char(text.lower[to])) continue;
    if (auto n = number_word_value(std::u32string_view(text.lower).substr(at, to - at))) return std::make_pair(*n, to);
  }
  return std::nullopt;
}

struct Span {
  std::size_t from, to;
  int nth;
};

// An ordinal at `at`, and where it ends.
std::optional<Span> ordinal_at(const Text& text, std::size_t at) {
  const bool edge = at == 0 || !word_char(text.lower[at - 1]) || spaceless(text.lower[at]) || spaceless(text.lower[at - 1]);
  if (!edge) return std::nullopt;
  const auto closes = [&](std::size_t end) {
    return end == text.size() || !word_char(text.lower[end]) || spaceless(text.lower[end]) || spaceless(text.lower[end - 1]) ||
           hangul(text.lower[end - 1]);
  };
  for (const auto& [word, n] : ordinal_words()) {
    if (text.lower.compare(at, word.size(), word) == 0 && closes(at + word.size())) return Span{at, at + word.size(), n};
    // "दूसरे" beside "दूसरा": another vowel sign on the same stem.
    const std::size_t end = at + word.size();
    const bool marked_end = word.size() >= 3 && end <= text.size() && word.front() >= 0x0900 && word.front() <= 0x097F &&
                            text.lower.compare(at, word.size() - 1, word, 0, word.size() - 1) == 0 && closes(end) &&
                            (u_charType(static_cast<UChar32>(text.lower[end - 1])) == U_COMBINING_SPACING_MARK ||
                             u_charType(static_cast<UChar32>(text.lower[end - 1])) == U_NON_SPACING_MARK);
    if (marked_end) return Span{at, end, n};
  }
  for (const auto& prefix : ordinal_prefixes()) {
    if (text.lower.compare(at, prefix.size(), prefix) != 0) continue;
    if (auto number = number_at(text, at + prefix.size()); number && closes(number->second)) return Span{at, number->second, number->first};
  }
  if (auto number = number_at(text, at)) {
    for (const auto& suffix : ordinal_suffixes()) {
      if (text.lower.compare(number->second, suffix.size(), suffix) == 0 && closes(number->second + suffix.size())) {
        return Span{at, number->second + suffix.size(), number->first};
      }
    }
  }
  return std::nullopt;
}

// The span widened over the words of the list on either side.
Span widened(const Text& text, Span span, const List& frames) {
  for (bool more = true; more;) {
    more = false;
    std::size_t from = span.from;
    while (from > 0 && is_space(text.typed[from - 1])) --from;
    for (const auto& w : frames) {
      if (w.size() > from || text.lower.compare(from - w.size(), w.size(), w) != 0) continue;
      const std::size_t at = from - w.size();
      if (!spaceless(w.front()) && !hangul(w.front()) && at > 0 && word_char(text.lower[at - 1]) && !spaceless(text.lower[at - 1])) continue;
      span.from = at;
      more = true;
      break;
    }
  }
  for (bool more = true; more;) {
    more = false;
    std::size_t to = span.to;
    while (to < text.size() && is_space(text.typed[to])) ++to;
    for (const auto& w : frames) {
      if (text.lower.compare(to, w.size(), w) != 0) continue;
      const std::size_t end = to + w.size();
      if (!spaceless(w.back()) && !hangul(w.back()) && end < text.size() && word_char(text.lower[end]) && !spaceless(text.lower[end])) continue;
      span.to = end;
      more = true;
      break;
    }
  }
  return span;
}

// "as the second point", "放在第二個": an ordinal with words that make it a place.
std::optional<Span> numbered_place(const Text& text) {
  for (std::size_t at = 0; at < text.size(); ++at) {
    const auto ordinal = ordinal_at(text, at);
    if (!ordinal) continue;
    const Span place = widened(text, *ordinal, place_frames());
    const Text frame = collapsed(cut_out(text, ordinal->from, ordinal->to).slice(place.from, place.to - (ordinal->to - ordinal->from)));
    const bool marked = !frame.empty() && !article_only(frame);
    if (marked) return place;
    // "put it second", "add X third, please": a bare ordinal closing a clause that opens with a verb of putting or
    // adding is the place, when no article makes it a word of the point ("add the second war").
    static const List opening_verbs = longest_first({U"put", U"place", U"move", U"add", U"include", U"make", U"have",
                                                     U"ajoute", U"ajoutez", U"rajoute", U"mets", U"mettez", U"añade",
                                                     U"agrega", U"pon", U"ponlo", U"ponla", U"adiciona", U"acrescenta",
                                                     U"põe", U"coloca", U"füge", U"setz", U"stell", U"aggiungi", U"metti",
                                                     U"voeg", U"zet", U"tambahkan", U"taruh", U"thêm", U"dodaj", U"добавь",
                                                     U"поставь"});
    const Text after = trimmed(text.slice(ordinal->to, text.size()), U" ,.!?");
    const auto before = words(trimmed(without_leading(trimmed(text.slice(0, ordinal->from)),
                                                      {&afterthought_words(), &edit_joiners(), &filler_words(), &contrasts()})));
    static const List blocking = {U"the", U"a", U"an", U"le", U"la", U"les", U"el", U"los", U"las", U"o", U"os", U"der",
                                  U"die", U"das", U"den", U"il", U"lo", U"het", U"de", U"my", U"our", U"every", U"each"};
    // "…en troisième, et 8 diapos": a count joined on after the place.
    const auto count_after = [](const Text& t) {
      const auto span = count_span(t);
      return span && nothing_but(cut_out(t, span->from, span->to), {&conjunctions(), &filler_words(), &polite_words(), &slide_words()});
    };
    const bool joined = std::any_of(before.begin() + 1, before.end(), [](const Text& w) { return one_of(conjunctions(), w.lower); });
    if (before.size() >= 2 && !joined && one_of(opening_verbs, before.front().lower) && !one_of(blocking, before.back().lower) &&
        latin_word(std::u32string_view(text.lower).substr(ordinal->from, ordinal->to - ordinal->from)) &&
        (after.empty() || nothing_but(after, {&polite_words(), &request_tails(), &filler_words(), &conjunctions()}) || count_after(after))) {
      return *ordinal;
    }
    at = ordinal->to;
  }
  return std::nullopt;
}

// The point a placed clause adds, when the position words stood outside it.
struct Cut {
  Text point;
  std::size_t at;  // where the point stands in the clause as said
};
// Verbs that move a point or put one in ("put X after Y", "move X to the end", "把X放在最前面").
const List& moving_verbs() {
  static const List list = longest_first({U"put", U"place", U"move", U"make", U"mets", U"mettez", U"place", U"déplace", U"pon",
                                          U"coloca", U"mueve", U"põe", U"coloque", U"coloca", U"move", U"mova", U"setz",
                                          U"setze", U"stell", U"stelle", U"verschieb", U"schieb", U"metti", U"sposta",
                                          U"zet", U"verplaats", U"taruh", U"letakkan", U"pindahkan", U"pindah", U"đặt", U"cho",
                                          U"để", U"chuyển", U"đưa", U"dời", U"วาง", U"ย้าย", U"เอา", U"把", U"将", U"將",
                                          // Swedish, Danish, Norwegian, Polish, Czech, Russian, Ukrainian, Turkish
                                          U"sätt", U"flytta", U"lägg", U"sæt", U"flyt", U"sett", U"przenieś", U"przesuń",
                                          U"daj", U"dej", U"přesuň", U"posuň", U"поставь", U"перенеси", U"перемести",
                                          U"постав", U"перенеси", U"перемісти", U"taşı", U"koy", U"قدّم", U"قدم", U"أخّر", U"أخر",
                                          U"اخر", U"انقل", U"ضع",
                                          // the infinitive after a verb of asking ("pode colocar X antes de Y", "puedes poner X")
                                          U"colocar", U"pôr", U"mover", U"poner", U"mettre", U"placer", U"déplacer",
                                          U"mettere", U"spostare",
                                          // Finnish, Greek, Hungarian, Romanian
                                          U"laita", U"laittakaa", U"siirrä", U"siirtäkää", U"pane", U"βάλε", U"βάλτε",
                                          U"μετακίνησε", U"μετακινήστε", U"tedd", U"helyezd", U"mută", U"pune", U"اجعل",
                                          U"إجعل", U"sæt", U"flyt", U"שים", U"תשים", U"העבר", U"תעביר"});
  return list;
}
const List& moving_tails() {
  static const List list = longest_first({U"रखो", U"रखें", U"रखिए", U"रख दो", U"rakho", U"rakh do", U"rakhiye", U"rakhna",
                                          U"rakh dena", U"को", U"を置いて", U"を移して", U"を入れて",
                                          // verbs of moving in their polite and plain forms ("Xを先頭へ移動して",
                                          // "X를 마지막으로 이동해 주세요", "把X移动到最后", "X को अंत में ले जाओ")
                                          U"を移動してください", U"を移動して", U"移動してください", U"移動して", U"を移動",
                                          U"を動かしてください", U"を動かして", U"動かして", U"を持ってきてください",
                                          U"を持ってきて", U"を回して", U"を移してください", U"移してください",
                                          U"을 이동해 주세요", U"를 이동해 주세요", U"을 이동해 줘", U"를 이동해 줘", U"이동해 주세요", U"이동해 줘", U"이동해줘", U"이동해주세요", U"옮겨주세요", U"옮겨줘",
                                          U"을 옮겨 주세요", U"를 옮겨 주세요", U"을 옮겨 줘", U"를 옮겨 줘",
                                          U"移动到", U"移動到", U"调到", U"調到", U"放到", U"挪", U"移",
                                          U"ले जाओ", U"ले जाएं", U"ले जाइए", U"ले जाएँ", U"खिसका दो", U"खिसकाओ",
                                          U"置いて", U"移して", U"をしてください", U"をしてもらえますか", U"をしてもらえませんか",
                                          U"をしてほしいです", U"をしてほしい", U"をして", U"を", U"옮겨 줘", U"옮겨 주세요", U"옮겨", U"al", U"koy", U"taşı", U"넣어 줘", U"넣어",
                                          U"을", U"를", U"放", U"移到", U"挪到",
                                          // the imperative after the point it moves, for stress ("X поставь первым")
                                          U"поставь", U"поставьте", U"перенеси", U"перенесите", U"перемести", U"постав",
                                          U"поставте", U"перенеси", U"przenieś", U"przesuń", U"daj", U"dej", U"přesuň",
                                          U"βάλε", U"βάλτε", U"laita", U"siirrä"});
  return list;
}

// Leading words of asking, the articles kept ("coloca o adubo" moves "o adubo").
const List& asking_not_articles() {
  static const List list = [] {
    static const List kept = {U"the", U"le", U"la", U"les", U"el", U"los", U"las", U"o", U"os", U"a", U"as", U"der", U"die",
                              U"das", U"den", U"il", U"lo", U"gli", U"het"};
    List out;
    for (const List* l : {&filler_words(), &polite_words(), &request_leads()}) {
      for (const auto& w : *l) {
        if (!one_of(kept, w)) out.push_back(w);
      }
    }
    return longest_first(std::move(out));
  }();
  return list;
}

// "and put X first", "et mets X avant Y", "dan pindahkan X": the word joining it to an edit before is none of it.
Text without_joiner_before_verb(const Text& text) {
  const Text bare = trimmed(without_leading(text, {&edit_joiners()}));
  if (bare.size() == text.size() || without_leading(bare, {&moving_verbs()}).size() == bare.size()) return text;
  return bare;
}

std::optional<Text> moved_of(const Text& rest) {
  // "ขอย้ายX": a word of asking written on to the verb, in a script without spaces.
  const Text text = without_leading(without_joiner_before_verb(trimmed(without_trailing(trimmed(rest), {&request_tails(), &polite_words()}))),
                                    {&polite_words()});
  // A verb of moving after nothing but asking ("can you make X the first point", "coloca o adubo").
  std::optional<Text> point;
  const auto all = words(text);
  for (std::size_t i = 0; i < all.size() && !point; ++i) {
    const std::size_t at = text.lower.find(all[i].lower, i == 0 ? 0 : text.lower.find(all[i - 1].lower) + all[i - 1].size());
    if (at == npos) break;
    const Text from_here = text.slice(at, text.size());
    const Text after_verb = without_leading(from_here, {&moving_verbs()});
    if (after_verb.size() < from_here.size() &&
        // "oh and move X first": a sound and the word joining it to what was said before ask nothing either.
        (at == 0 || nothing_but(text.slice(0, at), {&filler_words(), &polite_words(), &request_leads(), &interjections(),
                                                    &afterthought_words(), &edit_joiners()}))) {
      point = trimmed(without_leading(after_verb, {&asking_not_articles()}));
    }
  }
  Text found = point ? *point : trimmed(without_leading(text, {&asking_not_articles()}));
  Text tail_off = found;
  for (const auto& tail : moving_tails()) {
    if (tail.size() < found.size() && found.lower.ends_with(tail) &&
        (spaceless(tail.front()) || hangul(tail.front()) || is_space(found.lower[found.size() - tail.size() - 1]))) {
      tail_off = trimmed(found.slice(0, found.size() - tail.size()));
      break;
    }
  }
  if (!point && tail_off.size() == found.size()) return std::nullopt;
  if (tail_off.empty() || nothing_but(tail_off, {&filler_words(), &deck_pronouns(), &put_verbs()})) return std::nullopt;
  return tail_off;
}

std::optional<Cut> added_without(const Text& clause, std::size_t from, std::size_t to) {
  const Text rest = cut_out(clause, from, to);
  auto named = added_of(rest);
  if (!named) named = moved_of(rest);
  // "肥料放在第一个": the verb of putting opens the place.
  static const List putting = {U"放在", U"放到", U"排在", U"加在", U"插在"};
  const Text place = clause.slice(from, to);
  if (!named && std::any_of(putting.begin(), putting.end(), [&](const auto& p) { return place.lower.starts_with(p); })) {
    named = trimmed(without_leading(trimmed(rest), {&filler_words(), &polite_words(), &request_leads()}));
  }
  if (!named) return std::nullopt;
  // "बाज़ार में बिक्री को", "X を": the object's mark is no part of it.
  static const List marks = {U"को", U"を", U"은", U"는", U"을", U"를"};
  Text point = trimmed(without_trailing(*named, {&marks}));
  if (point.empty()) return std::nullopt;
  // The point stands whole in the clause as said: the position words were around it, never inside.
  const std::size_t at = clause.lower.find(point.lower);
  if (at == npos) return std::nullopt;
  if (at < to && at + point.size() > from) return std::nullopt;
  return Cut{point, at};
}

// The stretch after a word that leads to the point named ("after Y", "nach dem Y einfügen").
std::optional<std::pair<std::size_t, std::size_t>> anchor_after(const Text& clause, std::size_t from) {
  std::size_t to = clause.size();
  const Text after = clause.slice(from, clause.size());
  for (const auto& verb : closing_add_verbs()) {
    const std::size_t at = find_phrase(after, verb);
    if (at != npos && at > 0) to = std::min(to, from + at);
  }
  // "antes de Y, por favor": the comma before the word of politeness closes the point named too.
  // "ไว้ก่อน Y ด้วย", "Y 앞에 좀": a particle of asking or of "too" after it is none of it.
  static const List particles = longest_first({U"ด้วย", U"ด้วยนะ", U"ด้วยครับ", U"ด้วยค่ะ", U"นะ", U"หน่อย", U"ครับ", U"ค่ะ",
                                               U"คะ", U"จ้า", U"เลย", U"too", U"as well", U"also", U"吧", U"一下"});
  const Text anchor = trimmed(without_trailing(trimmed(clause.slice(from, to), U" ,.!?;"), {&request_tails(), &polite_words(), &particles}),
                              U" ,.!?;");
  if (anchor.empty()) return std::nullopt;
  const std::size_t at = clause.lower.find(anchor.lower, from);
  return std::make_pair(at, at + anchor.size());
}

struct Read {
  Placement::Where where;
  std::size_t from, to;  // the position words, with the point named
  Text anchor;
  int nth = 0;
  bool together = false;  // the point added and the point named said as one stretch, told apart later
};

std::vector<Read> positions_said_in(const Text& clause);

const List& between_words() {
  static const List list = longest_first({U"between", U"in between", U"tussen", U"entre", U"zwischen", U"tra", U"fra",
                                          U"między", U"между", U"mezi", U"mellan", U"di antara", U"antara", U"giữa", U"ระหว่าง"});
  return list;
}

// An item called by its number alone ("2", "item 2", "2번", "#2", "第2"): the number, when that is all it is.
std::optional<int> item_number(const Text& said) {
  static const List nouns = longest_first({U"points", U"items", U"numbers", U"nos.", U"nos", U"nr.", U"nr", U"n°", U"nº", U"no.",
                                           U"puntos", U"pontos", U"punti", U"punkte", U"punten", U"itens", U"poin", U"nomor",
                                           U"số", U"ข้อ", U"पॉइंट", U"बिंदु"});
  const Text text = trimmed(without_leading(trimmed(said, U" .,;:!?"), {&nouns}), U" .,;:!?");
  if (text.empty()) return std::nullopt;
  if (auto ordinal = ordinal_at(text, 0); ordinal && ordinal->to == text.size() && ordinal->nth > 0) return ordinal->nth;
  if (auto number = number_at(text, 0); number && number->second == text.size() && number->first > 0 &&
                                        digit_value(text.lower[0]) >= 0) {
    return number->first;
  }
  return std::nullopt;
}

// `end` moved past the first of `words` (longest first) that comes next in `clause`, past spaces and
// marks; `end` itself when none does.
std::size_t past_leading(const Text& clause, std::size_t end, const List& words) {
  const Text after = trimmed(clause.slice(end, clause.size()));
  for (const auto& word : words) {
    if (starts_with_phrase(after, word)) return clause.size() - after.size() + word.size();
  }
  return end;
}

// The position a clause names, by the tables above; none when it names none.
std::vector<Read> positions_in(const Text& clause) {
  // "'save at the start of the month' first": a word of place inside quotes is part of the point.
  std::vector<Read> out = positions_said_in(clause);
  std::erase_if(out, [&](const Read& read) { return inside_quotes(clause, read.from); });
  return out;
}

}  // namespace

bool places_quoted_point(const Text& clause) {
  const auto quoted = quoted_stretches(clause);
  // Only quotes that hold words which would be read as a place or as a joiner of two edits matter.
  const bool misleading = std::any_of(quoted.begin(), quoted.end(), [&](const auto& q) {
    const Text inner = clause.slice(q.first + 1, q.second - 1);
    return !positions_said_in(inner).empty() ||
           std::any_of(edit_joiners().begin(), edit_joiners().end(), [&](const auto& j) { return find_phrase(inner, j) != npos; });
  });
  if (!misleading) return false;
  const auto read = positions_in(clause);
  // Only the ends and numbered places: "after" and "before" lead to points named as often as they place one.
  return std::any_of(read.begin(), read.end(), [&](const Read& r) {
    const bool plain = r.where == Placement::Where::start || r.where == Placement::Where::end || r.where == Placement::Where::nth;
    return plain && std::none_of(quoted.begin(), quoted.end(), [&](const auto& q) { return r.from >= q.first && r.from < q.second; });
  });
}

namespace {

std::vector<Read> positions_said_in(const Text& clause) {
  std::vector<Read> out;
  for (const auto& [list, where] : {std::pair{&end_words(), Placement::Where::end}, std::pair{&start_words(), Placement::Where::start}}) {
    for (const auto& w : *list) {
      for (std::size_t at = find_phrase(clause, w); at != npos; at = find_phrase(clause, w, at + 1)) {
        // "to the top of the list", "à la fin de la liste"
        static const List of_list = longest_first({U"of the list", U"of the deck", U"de la liste", U"de la lista",
                                                   U"da lista", U"der liste", U"della lista", U"van de lijst",
                                                   U"daftar", U"danh sách"});
        const std::size_t end = past_leading(clause, at + w.size(), of_list);
        // "Y से पहले", "Y के पहले": after a postposition the word says before the point named, no end of the list.
        if (w.front() >= 0x0900 && w.front() <= 0x097F) {
          static const List postpositions = {U"से", U"के", U"की", U"का"};
          const auto heads = words(trimmed(clause.slice(0, at)));
          if (!heads.empty() && one_of(postpositions, trimmed(heads.back()).lower)) continue;
        }
        // "allra först", "ganz zuletzt", "the very last": a word of degree before the place is part of it.
        static const List degrees = {U"very", U"allra", U"aller", U"ganz", U"helt", U"heel", U"tout", U"самый", U"самом", U"самое",
                                     U"úplně"};
        std::size_t from = at;
        std::size_t stop = at;
        while (stop > 0 && is_space(clause.lower[stop - 1])) --stop;
        const Text before = clause.slice(0, stop);
        // "di paling depan", "at the very front", "ở cuối": a word of where before it is part of it too, never left on the point.
        static const List locatives = {U"di", U"ke", U"pada", U"ở", U"vào", U"lên", U"xuống", U"at", U"to", U"in"};
        for (Text head = before; !head.empty();) {
          bool more = false;
          for (const List* list : {&degrees, &locatives}) {
            for (const auto& word : *list) {
              if (word.size() < head.size() && ends_with_phrase(head, word) && is_space(head.lower[head.size() - word.size() - 1])) {
                from = head.size() - word.size();
                std::size_t end = from;
                while (end > 0 && is_space(clause.lower[end - 1])) --end;
                head = clause.slice(0, end);
                more = true;
                break;
              }
            }
            if (more) break;
          }
          if (!more) break;
        }
        // "เป็นข้อสุดท้าย": written on without a space, the words that make it a place are part of it.
        if (from == at && spaceless(w.front())) from = widened(clause, Span{at, end, 0}, place_frames()).from;
        out.push_back({where, from, end, {}, 0});
      }
    }
  }
  // "come ultimo punto", "comme premier point", "como último": the role a point takes, said by the word for
  // the last or the first.
  static const List roles = longest_first({U"as the", U"as a", U"as", U"come", U"come l'", U"como", U"como o", U"como a",
                                           U"como el", U"como la", U"comme", U"en tant que", U"als", U"som", U"jako", U"ca"});
  static const List firsts = longest_first({U"first", U"primo", U"prima", U"primer", U"primero", U"primera", U"premier",
                                            U"première", U"primeiro", U"primeira", U"ersten", U"erste", U"erstes", U"eerste",
                                            U"första", U"første", U"pierwszy", U"primul"});
  static const List role_nouns = longest_first({U"point", U"item", U"topic", U"one", U"thing", U"punto", U"punti", U"argomento",
                                                U"cosa", U"tema", U"ponto", U"tópico", U"coisa", U"chose", U"sujet", U"punkt",
                                                U"thema", U"punt", U"onderwerp", U"punct", U"slide", U"diapositiva"});
  for (const auto& role : roles) {
    for (std::size_t at = find_phrase(clause, role); at != npos; at = find_phrase(clause, role, at + 1)) {
      const Text after = trimmed(clause.slice(at + role.size(), clause.size()));
      const std::size_t rest_at = clause.size() - after.size();
      for (const auto& [list, where] : {std::pair{&last_words(), Placement::Where::end}, std::pair{&firsts, Placement::Where::start}}) {
        for (const auto& word : *list) {
          if (!latin_word(word) || !starts_with_phrase(after, word)) continue;
          const std::size_t end = past_leading(clause, rest_at + word.size(), role_nouns);
          // It closes what is asked: "as the last resort of X" is a point of its own.
          const Text after_role = trimmed(clause.slice(end, clause.size()), U" ,.!?");
          if (!after_role.empty() && !nothing_but(after_role, {&polite_words(), &request_tails(), &filler_words()})) break;
          out.push_back({where, at, end, {}, 0});
          break;
        }
      }
    }
  }
  if (auto place = numbered_place(clause)) {
    const auto ordinal = [&]() -> int {
      for (std::size_t at = place->from; at < place->to; ++at) {
        if (auto o = ordinal_at(clause, at)) return o->nth;
      }
      return 0;
    }();
    if (ordinal > 0) out.push_back({Placement::Where::nth, place->from, place->to, {}, ordinal});
  }
  for (const auto& [list, where] : {std::pair{&after_leads(), Placement::Where::after}, std::pair{&before_leads(), Placement::Where::before}}) {
    for (const auto& w : *list) {
      // The last: a point may hold the word itself ("life after the war").
      std::size_t last = npos;
      for (std::size_t at = find_phrase(clause, w); at != npos; at = find_phrase(clause, w, at + 1)) last = at;
      if (last == npos) continue;
      if (auto span = anchor_after(clause, last + w.size())) {
        out.push_back({where, last, span->second, without_leading(clause.slice(span->first, span->second), {&definite_articles()}), 0});
      }
    }
  }
  // "قدّم X على Y": a verb of putting ahead or back, then the point, then the one it goes before or after.
  static const std::vector<std::tuple<std::u32string, std::u32string, Placement::Where>> ahead = {
      {U"قدّم", U"على", Placement::Where::before}, {U"قدم", U"على", Placement::Where::before},
      {U"أخّر", U"عن", Placement::Where::after}, {U"أخر", U"عن", Placement::Where::after}, {U"اخر", U"عن", Placement::Where::after}};
  for (const auto& [verb, prep, where] : ahead) {
    if (!starts_with_phrase(clause, verb)) continue;
    const std::size_t at = find_phrase(clause, prep, verb.size());
    if (at == npos) continue;
    if (auto span = anchor_after(clause, at + prep.size())) {
      out.push_back({where, at, span->second, without_leading(clause.slice(span->first, span->second), {&definite_articles()}), 0});
    }
  }
  // "between A and B", "tussen A en B", "entre A et B": after the first of the two.
  // "vào giữa", "right between", "ke antara", "ไว้ระหว่าง": a word of putting into a place before it goes with it.
  static const List into_words = longest_first({U"vào", U"ở", U"into", U"in", U"right", U"somewhere", U"ke", U"di", U"à",
                                                U"dans", U"mitten", U"genau", U"justo", U"bem", U"ไว้", U"ตรง", U"ไว้ตรง"});
  for (const auto& w : between_words()) {
    std::size_t at = find_phrase(clause, w);
    if (at == npos) continue;
    const auto span = anchor_after(clause, at + w.size());
    if (!span) continue;
    for (bool more = true; more;) {
      more = false;
      std::size_t end = at;
      while (end > 0 && is_space(clause.lower[end - 1])) --end;
      for (const auto& into : into_words) {
        if (into.size() > end || clause.lower.compare(end - into.size(), into.size(), into) != 0) continue;
        const std::size_t from = end - into.size();
        if (!spaceless(into.front()) && ((from > 0 && word_char(clause.lower[from - 1])) || end == at)) continue;
        at = from;
        more = true;
        break;
      }
    }
    const Text pair = clause.slice(span->first, span->second);
    // "and" of the languages whose word is another's preposition ("en", "i", "a") joins the two here.
    static const List ands = [] {
      List all = conjunctions();
      for (const char32_t* word : {U"en", U"i", U"a"}) all.push_back(word);
      return longest_first(std::move(all));
    }();
    for (const auto& c : ands) {
      const std::size_t mid = find_phrase(pair, c);
      if (mid == npos || mid == 0) continue;
      const Text first = trimmed(without_leading(trimmed(pair.slice(0, mid)), {&definite_articles()}));
      if (const auto n = item_number(first); n && item_number(trimmed(pair.slice(mid + c.size(), pair.size())))) {
        out.push_back({Placement::Where::nth, at, span->second, {}, *n + 1});
      } else if (!first.empty()) {
        out.push_back({Placement::Where::after, at, span->second, first, 0});
      }
      break;
    }
  }
  // "2번이랑 3번 사이에", "2と3の間に", "在2和3之间", "2 और 3 के बीच": the two items, then the word for between.
  static const List between_tails = longest_first({U"사이에", U"사이로", U"の間に", U"のあいだに", U"の間", U"之间", U"之間",
                                                   U"中间", U"中間", U"के बीच में", U"के बीच", U"arasına", U"arasında"});
  static const List pair_joins = longest_first({U"이랑", U"랑", U"하고", U"와", U"과", U"と", U"和", U"跟", U"与", U"與", U"及",
                                                U"और", U"ile", U"ve", U"-", U"~"});
  for (const auto& w : between_tails) {
    const std::size_t at = clause.lower.find(w);
    if (at == npos || at == 0) continue;
    // Back over the second item and the word joining it to the first.
    std::size_t stop = at;
    while (stop > 0 && is_space(clause.lower[stop - 1])) --stop;
    std::size_t from = npos;
    std::optional<int> first;
    for (const auto& j : pair_joins) {
      if (stop <= j.size()) continue;
      for (std::size_t mid = clause.lower.rfind(j, stop - j.size()); mid != npos && mid > 0; mid = clause.lower.rfind(j, mid - 1)) {
        const Text second = trimmed(clause.slice(mid + j.size(), stop));
        if (!item_number(second)) break;
        // The first item: the run of word characters just before the join.
        std::size_t end = mid;
        while (end > 0 && is_space(clause.lower[end - 1])) --end;
        std::size_t start = end;
        while (start > 0 && !is_space(clause.lower[start - 1]) && (digit_value(clause.lower[start - 1]) >= 0 || word_char(clause.lower[start - 1]) ||
                                                                      clause.lower[start - 1] == U'#')) {
          --start;
          if (item_number(clause.slice(start, end))) {
            first = item_number(clause.slice(start, end));
            from = start;
          }
        }
        break;
      }
      if (first) break;
    }
    // "在2和3之间": the word that says where goes with it.
    static const List placing = longest_first({U"在", U"放在", U"加在", U"插在", U"放到", U"加到"});
    if (first && from != npos) {
      for (const auto& p : placing) {
        if (from >= p.size() && clause.lower.compare(from - p.size(), p.size(), p) == 0) {
          from -= p.size();
          break;
        }
      }
      out.push_back({Placement::Where::nth, from, at + w.size(), {}, *first + 1});
    } else if (!first) {
      // "AとBの間に", "A와 B 사이에", "A और B के बीच", "在A和B之间": two points by name, said first; what comes goes
      // after the first of them.
      std::size_t open = 0;
      for (const auto& p : placing) {
        if (clause.lower.starts_with(p)) {
          open = p.size();
          break;
        }
      }
      for (const auto& j : pair_joins) {
        if (stop <= j.size() + open) continue;
        const std::size_t mid = clause.lower.rfind(j, stop - j.size());
        if (mid == npos || mid <= open) continue;
        const Text named = trimmed(clause.slice(open, mid));
        const Text second = trimmed(clause.slice(mid + j.size(), stop));
        static const std::u32string marks = U"'\"“”‘’「」『』«»,，、";
        const auto marked = [&](const Text& t) { return t.typed.find_first_of(marks) != npos; };
        if (named.empty() || second.empty() || marked(named) || marked(second) || word_count(named) > 4 || word_count(second) > 4) continue;
        out.push_back({Placement::Where::after, open, at + w.size(), named, 0});
        break;
      }
    }
  }
  for (const auto& [list, where] : {std::pair{&after_tails(), Placement::Where::after}, std::pair{&before_tails(), Placement::Where::before}}) {
    for (const auto& w : *list) {
      const std::size_t at = find_phrase(clause, w);
      if (at == npos || at == 0) continue;
      std::size_t from = 0;
      for (const auto& opener : anchor_openers()) {
        for (std::size_t o = clause.lower.find(opener); o != npos && o < at; o = clause.lower.find(opener, o + 1)) {
          const bool own = spaceless(opener.front()) || (o + opener.size() < clause.size() && is_space(clause.lower[o + opener.size()]));
          if (own && o + opener.size() > from) from = o + opener.size();
        }
      }
      // Before the point named, only words of asking and adding: "再加上", "please add".
      Text anchor = trimmed(without_leading(trimmed(clause.slice(from, at)), {&filler_words(), &request_leads()}));
      // "X'ten sonra", "Y'den önce": the ablative written on the point named.
      if (w == U"sonra" || w == U"önce") {
        static const List ablative = longest_first({U"'ndan", U"'nden", U"'dan", U"'den", U"'tan", U"'ten", U"’dan", U"’den",
                                                    U"’tan", U"’ten", U"ndan", U"nden", U"dan", U"den", U"tan", U"ten"});
        bool marked = false;
        for (const auto& ending : ablative) {
          if (anchor.size() > ending.size() + 2 && anchor.lower.ends_with(ending)) {
            anchor = trimmed(anchor.slice(0, anchor.size() - ending.size()));
            marked = true;
            break;
          }
        }
        if (!marked) continue;
      }
      if (anchor.empty()) continue;
      std::size_t start = clause.lower.rfind(anchor.lower, at);
      // "在Y后面": the word that says where goes with it.
      static const List placing = longest_first({U"在", U"放在", U"加在", U"插在", U"放到", U"加到", U"挪到", U"移到", U"搬到",
                                                 U"调到", U"調到"});
      for (const auto& p : placing) {
        if (start >= p.size() && clause.lower.compare(start - p.size(), p.size(), p) == 0) {
          start -= p.size();
          break;
        }
      }
      out.push_back({where, start, at + w.size(), anchor, 0});
      // "औज़ार मिट्टी से पहले जोड़ो": the point and the point named said together before the word.
      out.push_back({where, start, at + w.size(), anchor, 0, true});
    }
  }
  return out;
}

// "Y instead of X", "Y au lieu de X", "Y statt X", "Y thay cho X": the point that goes follows the word.
const List& instead_leads() {
  static const List list = longest_first({U"instead of", U"rather than", U"in place of", U"au lieu de", U"au lieu du",
                                          U"au lieu des", U"à la place de", U"à la place du", U"en lugar de", U"en lugar del",
                                          U"en vez de", U"en vez del", U"em vez de", U"em vez do", U"em vez da",
                                          U"no lugar de", U"no lugar do", U"no lugar da", U"statt", U"anstatt", U"anstelle von",
                                          U"anstelle", U"invece di", U"invece del", U"al posto di", U"al posto del",
                                          U"in plaats van", U"alih-alih", U"sebagai ganti", U"thay cho", U"thay vì",
                                          // Czech, Polish, Russian, Ukrainian, Swedish, Arabic, Malay
                                          U"místo", U"namísto", U"zamiast", U"вместо", U"замість", U"istället för",
                                          U"i stället för", U"بدل", U"بدلا من", U"بدلاً من", U"sebagai ganti kepada",
                                          // Greek, Hebrew, Danish, Norwegian, Romanian
                                          U"αντί για", U"αντί", U"במקום", U"i stedet for", U"istedenfor", U"în loc de"});
  return list;
}
// "X 대신 Y", "Xの代わりにY", "X की जगह Y", "XじゃなくてY": the point that goes stands before the word.
const List& instead_tails() {
  static const List list = longest_first({U"대신", U"대신에", U"말고", U"の代わりに", U"じゃなくて", U"ではなく", U"की जगह",
                                          U"के बजाय", U"के स्थान पर", U"yerine"});
  return list;
}
// Said alone after a point is dropped: "mets plutôt Y", "put Y instead", "nimm stattdessen Y".
const List& instead_words() {
  static const List list = longest_first({U"instead", U"rather", U"plutôt", U"à la place", U"en su lugar", U"en cambio",
                                          U"mejor", U"em vez disso", U"no lugar", U"stattdessen", U"lieber", U"invece",
                                          U"al suo posto", U"in plaats daarvan", U"liever", U"sebagai gantinya", U"gantinya",
                                          U"thay vào đó", U"thay bằng", U"thay vào bằng", U"đổi thành", U"đổi bằng", U"इसके बजाय", U"उसकी जगह", U"代わりに", U"대신", U"대신에",
                                          U"改成", U"换成", U"換成", U"místo toho", U"zamiast tego", U"вместо этого",
                                          U"натомість", U"istället", U"bunun yerine", U"onun yerine", U"بدلا من ذلك",
                                          U"sebaliknya", U"dafür", U"вместо неё", U"вместо него", U"вместо них", U"замість неї",
                                          U"замість нього", U"zamiast niej", U"zamiast niego", U"इसकी जगह", U"στη θέση του",
                                          U"στη θέση της", U"i stedet", U"sen sijaan", U"במקום זה", U"în schimb",
                                          // a verb of replacing with its "by" and no object, what goes just dropped
                                          // ("ganti jadi Y", "replace it with Y", "remplace-la par Y", "ersetze es durch Y")
                                          U"ganti jadi", U"ganti dengan", U"ganti pakai", U"diganti jadi", U"diganti dengan",
                                          U"ganti menjadi", U"diganti menjadi", U"replace it with", U"replace with",
                                          U"replace that with", U"swap it for", U"swap it with", U"change it to",
                                          U"remplace le par", U"remplace la par", U"remplace les par", U"remplace par",
                                          U"remplacez le par", U"remplacez la par", U"remplacez par", U"ersetze es durch",
                                          U"ersetz es durch", U"ersetze ihn durch", U"ersetze sie durch", U"ersetze durch",
                                          U"reemplaza lo por", U"reemplaza la por", U"reemplázalo por", U"reemplázala por",
                                          U"cámbialo por", U"cámbiala por", U"cambia lo por", U"cambia la por", U"reemplaza por",
                                          U"substitui por", U"substitua por", U"troca por", U"troque por", U"substitui o por",
                                          U"substitui a por", U"troca o por", U"troca a por", U"sostituisci con", U"sostituiscilo con",
                                          U"vervang door", U"vervang het door", U"zamień na", U"замени на", U"替换成", U"替換成",
                                          U"替换为", U"改为", U"改為",
                                          // the place of what was dropped ("put Y there", "dej tam Y", "pon Y ahí")
                                          U"there", U"in its place", U"in their place", U"in that spot", U"in its spot",
                                          U"tam", U"na to místo", U"na jeho místo", U"ahí", U"allí", U"en su sitio", U"là",
                                          U"dahin", U"dorthin", U"an die stelle", U"an seine stelle", U"ali", U"aí", U"no seu lugar",
                                          U"lì", U"daar", U"w to miejsce", U"na jego miejsce", U"туда", U"на его место",
                                          U"на её место", U"di situ", U"di tempatnya", U"ở đó", U"vào đó", U"vào chỗ đó",
                                          U"ตรงนั้น", U"แทนที่", U"वहाँ", U"वहां", U"उसकी जगह पर"});
  return list;
}
// Verbs before the point that comes in ("put", "use", "mets", "nimm", "usa", "dùng", "ใส่").
const List& taking_verbs() {
  static const List list = longest_first({U"put", U"use", U"have", U"make it", U"go with", U"mets", U"mettez", U"utilise",
                                          U"prends", U"pon", U"usa", U"coloca", U"põe", U"coloque", U"nimm", U"nehmt", U"setz",
                                          U"metti", U"neem", U"zet", U"pakai", U"gunakan", U"taruh", U"dùng", U"để", U"ใส่",
                                          U"ใช้", U"用", U"放", U"dej", U"dejte", U"použij", U"daj", U"użyj", U"wstaw", U"сделай",
                                          U"поставь", U"используй", U"возьми", U"зроби", U"постав", U"використай", U"візьми",
                                          U"ta", U"använd", U"ضع", U"استخدم", U"guna", U"gebruik", U"βάλε", U"βάλτε", U"χρησιμοποίησε",
                                          U"שים", U"תשים", U"laita", U"käytä", U"pune", U"folosește", U"brug", U"bruk", U"sæt"});
  return list;
}
// Endings after it in languages that put the verb last ("지붕으로 바꿔 줘", "南禅寺にして", "Y रखो").
const List& taking_tails() {
  static const List list = longest_first({U"으로 바꿔 주세요", U"로 바꿔 주세요", U"으로 바꿔 줘", U"로 바꿔 줘", U"으로 바꿔",
                                          U"로 바꿔", U"으로 해 주세요", U"로 해 주세요", U"으로 해 줘", U"로 해 줘", U"으로 해",
                                          U"로 해", U"으로", U"로", U"にしてください", U"にして", U"に変えてください", U"に変えて",
                                          U"に替えて", U"を入れて", U"रखो", U"रखें", U"रखिए", U"डालो", U"डालें", U"जोड़ो",
                                          U"जोड़ें", U"जोड़ दो", U"कर दो", U"करो", U"डालिए", U"डाल दीजिए", U"डाल दें",
                                          U"रख दीजिए", U"कर दीजिए", U"कीजिए", U"koy", U"koyun", U"olsun", U"ekle", U"kullan", U"yaz", U"yazın"});
  return list;
}

Text without_taking_tails(const Text& text) {
  for (const auto& tail : taking_tails()) {
    if (tail.size() < text.size() && text.lower.ends_with(tail)) {
      const std::size_t at = text.size() - tail.size();
      if (!spaceless(tail.front()) && !hangul(tail.front()) && !is_space(text.lower[at - 1])) continue;
      return trimmed(text.slice(0, at));
    }
  }
  return text;
}

Text taken_point(const Text& said) {
  const Text plain = without_taking_tails(trimmed(without_trailing(trimmed(said), {&request_tails(), &polite_words()})));
  const Text point = trimmed(without_leading(plain, {&filler_words(), &polite_words(), &request_leads(), &taking_verbs()}));
  // Its article stays ("pon mejor el agua" puts "el agua").
  const std::size_t at = plain.lower.rfind(point.lower);
  const auto before = words(trimmed(plain.slice(0, at == npos ? 0 : at)));
  static const List kept = {U"the", U"le", U"la", U"les", U"el", U"los", U"las", U"o", U"os", U"as", U"der", U"die",
                            U"das", U"den", U"il", U"lo", U"gli", U"het"};
  if (!point.empty() && !before.empty() && one_of(kept, before.back().lower)) {
    return trimmed(plain.slice(at - before.back().size() - 1, plain.size()));
  }
  return point;
}

// What is dropped, as said before a word of "instead" ("X 대신", "instead of X").
Text taken_out(const Text& said) {
  return trimmed(without_leading(without_trailing(trimmed(said), {&request_tails(), &polite_words()}),
                                 {&filler_words(), &polite_words(), &request_leads(), &articles()}));
}

// A point put in another's place, said in one clause: what comes and what goes.
std::optional<std::pair<Text, Text>> instead_within(const Text& text) {
  for (const auto& lead : instead_leads()) {
    const std::size_t at = find_phrase(text, lead);
    if (at == npos) continue;
    // "correction: instead of X put Y", "oh, en vez de X pon Y": a word that only turns to the change, or a
    // colon, stands before it; what comes is said after.
    if (at > 0) {
      const Text head = trimmed(text.slice(0, at), U" ,");
      const bool turns = !head.empty() && (head.typed.back() == U':' || head.typed.back() == U'：' ||
                                           nothing_but(head, {&interjections(), &afterthought_words(), &filler_words(), &polite_words()}));
      if (turns) return instead_within(trimmed(text.slice(at, text.size())));
    }
    if (at == 0) {
      // "statt Gießen lieber Mulchen", "en vez del riego pon el acolchado": what comes follows a word of
      // taking or of "rather".
      for (const List* list : {&instead_words(), &taking_verbs()}) {
        for (const auto& w : *list) {
          const std::size_t mid = find_phrase(text, w, lead.size());
          if (mid == npos) continue;
          const Text out = taken_out(text.slice(lead.size(), mid));
          const Text in = taken_point(text.slice(mid + w.size(), text.size()));
          if (!in.empty() && !out.empty()) return std::make_pair(in, out);
        }
      }
      // "instead of X add Y", "вместо X добавь Y", "statt X füg Y hinzu": a verb of adding opens what comes.
      const auto all = words(text);
      const auto starts = word_starts(text, all);
      for (const std::size_t start : starts) {
        if (start <= lead.size()) continue;
        const Text tail = text.slice(start, text.size());
        const auto added = added_of(tail);
        if (!added || added->empty() || tail.lower.find(added->lower) == 0 || tail.lower.find(added->lower) == npos) continue;
        const Text out = taken_out(text.slice(lead.size(), start));
        if (!out.empty()) return std::make_pair(*added, out);
      }
      continue;
    }
    const Text in = taken_point(text.slice(0, at));
    const Text out = taken_out(text.slice(at + lead.size(), text.size()));
    if (!in.empty() && !out.empty()) return std::make_pair(in, out);
  }
  for (const auto& tail : instead_tails()) {
    const std::size_t at = find_phrase(text, tail);
    if (at == npos || at == 0) continue;
    const Text out = taken_out(text.slice(0, at));
    const Text in = taken_point(text.slice(at + tail.size(), text.size()));
    if (!in.empty() && !out.empty()) return std::make_pair(in, out);
  }
  return std::nullopt;
}

// After a point dropped in the same message: "mets plutôt Y", "南禅寺にして", "put Y instead".
// "เพิ่มเรื่องYแทน": Thai closes the clause with "instead", written on the point; "ตัวแทน" is a noun of its own.
std::optional<Text> without_closing_instead(const Text& text) {
  const Text plain = trimmed(without_trailing(trimmed(text, U" .!?"), {&request_tails(), &polite_words(), &filler_words()}));
  static constexpr std::u32string_view instead = U"แทน";
  if (plain.size() <= instead.size() || !plain.lower.ends_with(instead)) return std::nullopt;
  const Text before = trimmed(plain.slice(0, plain.size() - instead.size()));
  if (before.lower.ends_with(U"ตัว") || before.empty()) return std::nullopt;
  return before;
}

std::optional<Text> instead_after_drop(const Text& said) {
  const auto closing = without_closing_instead(said);
  const Text text = closing ? *closing : said;
  const bool worded = closing || std::any_of(instead_words().begin(), instead_words().end(), [&](const auto& w) { return find_phrase(text, w) != npos; });
  // A verb of adding alone ("Y जोड़ दो", "Y ekle") adds Y as any add does, last; verbs of putting put it in the place.
  static const List adding = {U"जोड़ो", U"जोड़ें", U"जोड़ दो", U"जोड़ दें", U"जोड़िए", U"जोड़ दीजिए", U"ekle"};
  const Text plain = trimmed(without_trailing(trimmed(text, U" .!?।"), {&request_tails(), &polite_words()}));
  const bool adds = std::any_of(adding.begin(), adding.end(), [&](const auto& v) { return ends_with_phrase(plain, v); });
  const bool verb_last = !adds && without_taking_tails(text).size() < text.size();
  if (!worded && !verb_last && !puts_a_point(text)) return std::nullopt;
  // A count, a length, a tone or a language said so is no point ("5枚にして", "短くして").
  if (count_span(text) || count_step_of(text) != 0 || tone_of(text) || language_asked(text)) return std::nullopt;
  // "Xを最初にして": a place named puts the point there, in no other's place.
  if (!worded && !positions_in(text).empty()) return std::nullopt;
  // "füg stattdessen X hinzu": once the word is out, a verb of adding around the point reads as any add does.
  const Text unworded = collapsed(without_phrases(text, {&instead_words()}));
  const auto added = added_of(unworded);
  const Text in = added ? *added : taken_point(unworded);
  if (in.empty() || nothing_but(in, {&filler_words(), &deck_pronouns(), &put_verbs()})) return std::nullopt;
  return in;
}

// "start with X", "commence par X", "fang mit X an", "Xから始めて", "从X开始": the point the deck opens or
// closes with, after a verb of starting or ending and the word that joins it.
const List& starting_leads() {
  static const List list = longest_first({
      U"start with", U"begin with", U"open with", U"kick off with", U"lead with", U"start it with", U"start the deck with",
      U"start the presentation with", U"begin it with", U"open it with", U"open the deck with", U"commence par", U"commencez par",
      U"commence avec", U"débute par", U"débutez par", U"ouvre avec", U"empieza por", U"empieza con", U"empezá por",
      U"comienza por", U"comienza con", U"empiece por", U"empiece con", U"arranca con", U"começa por", U"começa com",
      U"começa pelo", U"começa pela", U"começa pelos", U"começa pelas", U"comece por", U"comece com", U"comece pelo",
      U"comece pela", U"comece pelos", U"comece pelas", U"fang mit", U"fange mit", U"fangt mit", U"beginne mit",
      U"beginn mit", U"starte mit", U"steig mit", U"inizia con", U"inizia da", U"inizia dalla", U"inizia dal",
      U"inizia dagli", U"inizia dalle", U"comincia con", U"comincia da", U"comincia dal", U"comincia dalla",
      U"parti da", U"parti dal", U"parti dalla", U"begin met", U"start met", U"mulai dengan", U"mulai dari",
      U"awali dengan", U"buka dengan", U"bắt đầu bằng", U"bắt đầu với", U"bắt đầu từ", U"mở đầu bằng", U"เริ่มด้วย",
      U"เริ่มจาก", U"เริ่มต้นด้วย", U"เปิดด้วย", U"以", U"zacznij od", U"zacznijmy od", U"начни с", U"начните с",
      U"почни з", U"začni", U"začněte", U"börja med", U"从", U"從"});
  return list;
}
const List& ending_leads() {
  static const List list = longest_first({
      U"end with", U"finish with", U"close with", U"wrap up with", U"end it with", U"end the deck with",
      U"end the presentation with", U"finish it with", U"close it with", U"termine par", U"terminez par", U"finis par",
      U"finis avec", U"conclus par", U"termina con", U"acaba con", U"cierra con", U"termine con", U"termina com",
      U"termine com", U"encerra com", U"feche com", U"hör mit", U"höre mit", U"schließe mit", U"schließ mit",
      U"ende mit", U"finisci con", U"chiudi con", U"concludi con", U"eindig met", U"sluit af met", U"akhiri dengan",
      U"tutup dengan", U"kết thúc bằng", U"kết thúc với", U"ปิดท้ายด้วย", U"จบด้วย", U"skończ na", U"zakończ na",
      U"закончи на", U"закончите на", U"avsluta med"});
  return list;
}
// What closes them where the verb comes last ("fang mit X an", "Xから始めて", "X로 시작해 주세요", "X से शुरू कीजिए").
const List& starting_tails() {
  static const List list = longest_first({
      U"an", U"開始", U"开始", U"开头", U"開頭", U"から始めてください", U"から始めて", U"から始める", U"からスタートして",
      U"으로 시작해 주세요", U"로 시작해 주세요", U"으로 시작해 줘", U"로 시작해 줘", U"으로 시작해", U"로 시작해",
      U"으로 시작하고", U"로 시작하고", U"으로 시작", U"로 시작", U"부터 시작해 주세요", U"부터 시작해", U"부터 시작",
      U"से शुरू कीजिए", U"से शुरू करें", U"से शुरू करो", U"से शुरुआत कीजिए",
      U"से शुरुआत करें", U"ile başla", U"ile başlayın"});
  return list;
}
const List& ending_tails() {
  static const List list = longest_first({
      U"auf", U"结尾", U"結尾", U"结束", U"結束", U"で締めてください", U"で締めて", U"で終わってください", U"で終えてください",
      U"で終えて", U"で締めくくって", U"으로 마무리해 주세요", U"로 마무리해 주세요", U"으로 끝내 주세요", U"로 끝내 주세요",
      U"으로 마무리해 줘", U"로 마무리해 줘", U"으로 마무리", U"로 마무리", U"पर ख़त्म कीजिए", U"पर खत्म कीजिए", U"पर ख़त्म करें", U"पर खत्म करें",
      U"से ख़त्म कीजिए", U"से खत्म कीजिए", U"ile bitir", U"ile bitirin"});
  return list;
}

struct Bounded {
  Placement::Where where;
  Text point;
};

// The point a clause says the deck starts or ends with; none when it says none.
std::optional<Bounded> started_or_ended(const Text& clause) {
  const Text text = trimmed(without_trailing(trimmed(without_leading(trimmed(clause), {&filler_words(), &polite_words(), &request_leads(), &edit_joiners()}), U" .!?。！？"),
                                             {&request_tails(), &polite_words(), &filler_words()}));
  for (const auto& [leads, tails, where] : {std::tuple{&starting_leads(), &starting_tails(), Placement::Where::start},
                                           std::tuple{&ending_leads(), &ending_tails(), Placement::Where::end}}) {
    Text body = text;
    bool led = false;
    for (const auto& lead : *leads) {
      const bool opens = spaceless(lead.front()) ? body.lower.starts_with(lead) : starts_with_phrase(body, lead);
      if (lead.size() < body.size() && opens) {
        body = trimmed(body.slice(lead.size(), body.size()));
        led = true;
        break;
      }
    }
    bool tailed = false;
    for (const auto& tail : *tails) {
      if (tail.size() >= body.size() || !body.lower.ends_with(tail)) continue;
      const std::size_t at = body.size() - tail.size();
      if (!spaceless(tail.front()) && !hangul(tail.front()) && !is_space(body.lower[at - 1])) continue;
      body = trimmed(body.slice(0, at));
      tailed = true;
      break;
    }
    // A lead written together with its point ("从X开始", "以X开头") takes its tail as well; "an" and "auf" close
    // only a German lead.
    static const List han_leads = {U"从", U"從", U"以"};
    const bool circumfix = led && std::any_of(han_leads.begin(), han_leads.end(), [&](const auto& l) { return text.lower.starts_with(l); });
    const bool separable = led && (text.lower.starts_with(U"f") || text.lower.starts_with(U"h"));
    if (!led && !tailed) continue;
    if (circumfix && !tailed) continue;
    if (tailed && led && !circumfix && !separable) continue;
    if (tailed && !led && (body.lower.ends_with(U"an") || body.lower.ends_with(U"auf"))) continue;
    // "怎么开始", "如何结束": the Chinese words of starting and ending close a point only after "从" or "以".
    static const List circumfix_tails = {U"开始", U"開始", U"开头", U"開頭", U"结尾", U"結尾", U"结束", U"結束"};
    if (!led && tailed && std::any_of(circumfix_tails.begin(), circumfix_tails.end(), [&](const auto& t) { return text.lower.ends_with(t); })) continue;
    // Only polite words: a filler may close a point written without spaces ("유약" holds "약").
    const Text point = trimmed(without_trailing(body, {&polite_words()}));
    if (point.empty() || word_count(point) > 8 || count_span(point) || tone_of(point) || language_asked(point)) continue;
    if (nothing_but(point, {&filler_words(), &deck_pronouns(), &articles(), &slide_words()})) continue;
    return Bounded{where, point};
  }
  return std::nullopt;
}

}  // namespace

std::optional<std::pair<Text, Text>> swapped_points(const Text& text, int* neighbours = nullptr);

bool moves_a_point(const Text& clause) {
  if (started_or_ended(clause) || swapped_points(trimmed(clause))) return true;
  const Text text = trimmed(clause);
  for (const auto& read : positions_in(text)) {
    if (read.together) continue;
    if (auto moved = moved_of(cut_out(text, read.from, read.to))) return !moved->empty();
    // "在2和3之间加一个X": a place said before the verb that adds.
    if (read.from == 0 && added_of(cut_out(text, read.from, read.to))) return true;
    // "muda a ordem: X primeiro": the order named, then the point and its place.
    const bool order = std::any_of(order_nouns().begin(), order_nouns().end(), [&](const auto& n) { return find_phrase(text, n) != npos; });
    if (order && placed_without_verb(cut_out(text, read.from, read.to))) return true;
  }
  return false;
}

bool puts_a_point(const Text& clause) {
  // Verbs of putting alone: "use", "have" and "make it" say other things without a word of "instead".
  static const List putting = longest_first({U"put", U"mets", U"mettez", U"pon", U"ponga", U"coloca", U"coloque", U"põe",
                                             U"ponha", U"bota", U"metti", U"zet", U"setz", U"taruh", U"masukkan", U"daj",
                                             U"wstaw", U"поставь", U"вставь", U"lägg", U"koy", U"ضع", U"dej", U"dejte",
                                             U"vlož", U"vložte", U"postav", U"stell", U"pune", U"sæt", U"sett", U"ใส่",
                                             // German takes a point in with "nehmen" ("streich X und nimm Y")
                                             U"nimm", U"nehmt"});
  // "dej", "daj": a verb of giving that leads a request as well puts the point.
  const Text led = trimmed(without_leading(trimmed(clause), {&edit_joiners(), &filler_words(), &polite_words()}));
  const Text unled = trimmed(without_leading(led, {&request_leads()}));
  for (const auto& verb : putting) {
    const Text& text = starts_with_phrase(unled, verb) ? unled : led;
    if (verb.size() >= text.size() || !starts_with_phrase(text, verb)) continue;
    const Text in = taken_point(text);
    return !in.empty() && !count_span(text) && !language_asked(text) && !tone_of(text) && positions_in(text).empty() &&
           !nothing_but(in, {&deck_pronouns(), &filler_words(), &put_verbs()});
  }
  return false;
}

bool puts_instead(const Text& clause) {
  const Text text = trimmed(clause);
  if (!instead_within(text)) return false;
  const bool verb = std::any_of(taking_verbs().begin(), taking_verbs().end(), [&](const auto& v) { return find_phrase(text, v) != npos; });
  return verb || without_taking_tails(text).size() < text.size();
}

// "instead of X" alone, before the clause that says what comes ("en vez del riego, pon el acolchado").
std::optional<Text> instead_alone(const Text& text) {
  for (const auto& lead : instead_leads()) {
    if (lead.size() >= text.size() || !starts_with_phrase(text, lead)) continue;
    const Text out = taken_out(text.slice(lead.size(), text.size()));
    if (!out.empty()) return out;
  }
  return std::nullopt;
}

namespace {

// What stands between the two points traded: the conjunctions, and in the scripts that write them on the
// word the marks of "with" ("AとB", "A와 B", "A和B", "A กับ B").
const List& pair_joins() {
  static const List list = [] {
    List all = conjunctions();
    for (const char32_t* join : {U"と", U"와", U"과", U"하고", U"이랑", U"랑", U"跟", U"與", U"及", U"กับ", U"với"}) all.push_back(join);
    return longest_first(std::move(all));
  }();
  return list;
}

// The order the points stand in, named as the thing changed ("change the order of", "順番", "순서", "顺序").
const List& order_nouns() {
  static const List list = longest_first({U"order", U"ordering", U"positions", U"places", U"ordning", U"ordningen", U"plats",
                                          U"orden", U"ordre", U"ordem", U"ordine", U"reihenfolge", U"volgorde", U"kolejność",
                                          U"pořadí", U"порядок", U"местами", U"місцями", U"miejscami", U"sırasını", U"sırası", U"thứ tự", U"vị trí",
                                          U"urutan", U"posisi", U"ลำดับ", U"क्रम", U"順番", U"順序", U"順", U"位置", U"顺序",
                                          U"순서", U"자리"});
  return list;
}

// A point's mark of belonging or of object, between the two points and the order or the verb ("AとBの",
// "A와 B의", "A和B的", "A और B का").
const List& pair_marks() {
  static const List list = longest_first({U"の", U"を", U"は", U"의", U"를", U"을", U"는", U"은", U"的", U"का", U"की", U"के",
                                          U"of", U"på", U"de", U"del", U"des", U"du", U"da", U"do", U"di", U"von", U"der",
                                          U"van", U"ของ", U"của", U"dari"});
  return list;
}

// Verbs that put the one in the other's place, said first ("swap", "tausche", "đổi chỗ").
const List& swap_verbs() {
  static const List list = longest_first({U"swap", U"switch", U"exchange", U"échange", U"inverse", U"intercambia",
                                          U"invierte", U"troca", U"inverte", U"tausche", U"tausch", U"vertausche",
                                          U"scambia", U"inverti", U"wissel", U"tukar", U"tukarkan", U"đổi chỗ", U"hoán đổi",
                                          U"สลับ", U"交换", U"交換", U"调换", U"調換", U"对调", U"對調", U"reverse",
                                          U"byt om på", U"byt om", U"bytt om på", U"bytt om", U"vaihda keskenään",
                                          U"άλλαξε θέση", U"αντάλλαξε", U"החלף בין", U"inversează", U"schimbă între ele",
                                          U"přehoď", U"přehoďte", U"prohoď", U"prohoďte", U"zamień miejscami", U"zamieńcie miejscami"});
  return list;
}

// Verbs of changing, said first: a swap only when the order is what they change ("change the order of").
const List& order_change_verbs() {
  static const List list = longest_first({U"change", U"flip", U"byt", U"ändra", U"cambia", U"cambie", U"change", U"changez",
                                          U"modifie", U"muda", U"mude", U"altera", U"ändere", U"änder", U"verander", U"zmień",
                                          U"поменяй", U"поменяйте", U"измени", U"ubah", U"đổi", U"เปลี่ยน", U"把",
                                          U"поміняй", U"поміняйте", U"зміни", U"змініть", U"переставь", U"переставьте",
                                          U"переставте", U"переставити", U"zamień", U"změň", U"změňte",
                                          // the infinitive said last or after a modal, and verbs of ordering anew
                                          U"ändern", U"umstellen", U"stell um", U"stelle um", U"cambiar", U"mudar", U"alterar",
                                          U"changer", U"modifier", U"cambiare", U"modificare", U"veranderen", U"aanpassen",
                                          U"zmienić", U"reorder", U"rearrange", U"reorganize", U"réorganise", U"réordonne",
                                          U"reordena", U"reorganiza", U"riordina", U"ordne", U"sortiere um", U"herschik",
                                          U"atur ulang", U"sắp xếp lại"});
  return list;
}

// Verbs of trading places said last, in the languages that put the verb at the end ("入れ替えて", "바꿔 주세요", "调换一下").
const List& swap_verbs_last() {
  static const List list = longest_first({U"入れ替え", U"入れ換え", U"入れかえ", U"逆に", U"交換", U"交换", U"调换", U"調換",
                                          U"对调", U"對調", U"互换", U"互換", U"颠倒", U"顛倒", U"맞바꿔", U"바꿔", U"바꾸",
                                          U"바꿀", U"변경", U"変え", U"替え", U"换", U"換", U"改", U"बदल",
                                          // "把A和B换一下": two points changed round, a swap
                                          U"换一下", U"換一下", U"换个位置", U"換個位置", U"换位置", U"換位置"});
  return list;
}

// "swap the final pair so that X leads", "tausche A und B, damit B vorne steht": what a swap is for, said after
// it, names a point again and is no part of the pair.
Text before_purpose(const Text& body) {
  static const List purposes = longest_first({
      U"so", U"so that", U"so it", U"damit", U"sodass", U"so dass", U"para que", U"de modo que", U"de forma que", U"pour que",
      U"afin que", U"de sorte que", U"perché", U"affinché", U"così che", U"in modo che", U"zodat", U"så", U"så att", U"чтобы",
      U"щоб", U"żeby", U"aby", U"ať", U"agar", U"supaya", U"sehingga", U"biar", U"để", U"เพื่อ", U"เพื่อให้", U"ताकि", U"जिससे",
      U"böylece"});
  Text text = trimmed(body);
  for (const auto& word : purposes) {
    const std::size_t at = find_phrase(text, word);
    if (at != npos && at > 0) text = trimmed(text.slice(0, at), U" ,;");
  }
  return text;
}

// A and B, as said between the verb and the end: each without the marks around it.
std::optional<std::pair<Text, Text>> pair_of(const Text& said) {
  static const List around = longest_first({U"around", U"round", U"om", U"um", U"places", U"местами", U"місцями", U"miejscami",
                                            U"一下", U"下"});
  const Text body = trimmed(without_trailing(before_purpose(said), {&request_tails(), &polite_words(), &around}));
  // Polish and Czech "and" ("i", "a") is an article or a preposition elsewhere: read only when no other joins them.
  static const List slavic_ands = {U"i", U"a"};
  // Spoken Indonesian "X sama Y", "X ama Y": "with" said for "and", read as well only when no other word joins them.
  static const List spoken_withs = {U"sama", U"ama"};
  for (const List* joins : {&pair_joins(), &slavic_ands, &spoken_withs}) {
    for (const auto& join : *joins) {
      // "텐트 치기와 캠핑 요리": a mark written on the word closes it, a space after it.
      const bool written_on = hangul(join.front());
      const std::size_t at = written_on ? body.lower.find(std::u32string(join) + U" ") : find_phrase(body, join);
      if (at == npos || at == 0) continue;
      const Text a = trimmed(without_leading(body.slice(0, at), {&filler_words(), &definite_articles()}));
      const Text b = trimmed(without_leading(body.slice(at + join.size(), body.size()), {&definite_articles()}));
      if (!a.empty() && !b.empty()) return std::make_pair(a, b);
    }
  }
  return std::nullopt;
}

// "the last two", "die letzten beiden", "los dos primeros", "最後の2つ", "마지막 두 개": two neighbours named by
// where they stand. The place of the first of them: 1 for the first two, -2 for the last two.
std::optional<int> neighbours_named(const Text& body) {
  static const List twos = longest_first({U"two", U"both", U"2", U"zwei", U"beiden", U"beide", U"dos", U"deux", U"due",
                                          U"dois", U"duas", U"twee", U"två", U"båda", U"dwa", U"dwie", U"oba", U"два", U"две",
                                          U"dva", U"dvě", U"iki", U"dua", U"hai", U"kaksi", U"δύο", U"שני", U"שתי", U"to", U"două", U"doi",
                                          U"สอง", U"दो", U"两", U"兩",
                                          U"二", U"2つ", U"二つ", U"두", U"둘"});
  static const List firsts = longest_first({U"first", U"top", U"opening", U"premiers", U"premières", U"primeros", U"primeras",
                                            U"primeiros", U"primeiras", U"primi", U"prime", U"ersten", U"eerste", U"första",
                                            U"pierwsze", U"первые", U"první", U"ilk", U"pertama", U"đầu", U"แรก", U"पहले",
                                            U"første", U"ensimmäiset", U"πρώτα", U"primele",
                                            U"最初", U"前", U"처음", U"맨 앞", U"앞"});
  static const List around = longest_first({U"the", U"ones", U"one", U"points", U"items", U"topics", U"around", U"round",
                                            U"places", U"les", U"los", U"las", U"os", U"as", U"gli", U"le", U"die", U"de",
                                            U"den", U"de", U"punkte", U"puntos", U"points", U"pontos", U"punti", U"punten",
                                            U"ones", U"bullets", U"个", U"個", U"项", U"項", U"つ", U"개", U"가지", U"항목", U"の",
                                            U"의", U"를", U"을", U"는", U"ข้อ", U"อัน", U"cái", U"ý", U"poin", U"om", U"um"});
  const Text text = before_purpose(body);
  // The plural of "last" said of the two ("las dos últimas", "les deux derniers", "gli ultimi due").
  static const List lasts = [] {
    List out = last_words();
    for (const char32_t* w : {U"últimos", U"últimas", U"derniers", U"dernières", U"ultimi", U"ultime", U"последние", U"останні",
                              U"poslední", U"bottom", U"sidste", U"siste", U"viimeiset", U"τελευταία", U"ultimele"}) {
      out.emplace_back(w);
    }
    return longest_first(std::move(out));
  }();
  for (const auto& [list, place] : {std::pair{&lasts, -2}, std::pair{&firsts, 1}}) {
    for (const auto& word : *list) {
      const std::size_t at = find_phrase(text, word);
      if (at == npos) continue;
      const Text rest = cut_out(text, at, at + word.size());
      for (const auto& two : twos) {
        const std::size_t t = find_phrase(rest, two);
        if (t == npos) continue;
        if (nothing_but(cut_out(rest, t, t + two.size()), {&around})) return place;
      }
    }
  }
  return std::nullopt;
}

}  // namespace

std::optional<int> neighbours_by_place(const Text& body) { return neighbours_named(body); }

// "swap X and Y", "échange X et Y", "change the order of X and Y", "byt ordning på X och Y", "XとYの順番を
// 入れ替えて", "X와 Y 순서를 바꿔 줘", "把X和Y的顺序调换一下": two points trade places. Two neighbours named by
// their place ("swap the last two") give no names: `neighbours` takes the first one's place.
std::optional<std::pair<Text, Text>> swapped_points(const Text& text, int* neighbours) {
  const auto by_place = [&](const Text& body) -> std::optional<std::pair<Text, Text>> {
    const auto place = neighbours_named(body);
    if (!place) return std::nullopt;
    if (neighbours) *neighbours = *place;
    return std::make_pair(Text(), Text());
  };
  // "A और B की जगह बदल दो ताकि …": what the swap is for goes before the verb said last is looked for.
  const Text asked = before_purpose(trimmed(without_leading(text, {&polite_words(), &request_leads(), &filler_words(), &edit_joiners()})));
  // The order named after the verb, and what it is of: "the order of", "ordning på", "die Reihenfolge von".
  const auto order_named = [](const Text& body, bool& named) {
    Text rest = trimmed(without_leading(body, {&definite_articles()}));
    for (const auto& noun : order_nouns()) {
      if (noun.size() < rest.size() && starts_with_phrase(rest, noun)) {
        named = true;
        return trimmed(without_leading(trimmed(rest.slice(noun.size(), rest.size())), {&pair_marks(), &definite_articles()}));
      }
    }
    return body;
  };
  for (const bool changing : {false, true}) {
    for (const auto& verb : changing ? order_change_verbs() : swap_verbs()) {
      if (verb.size() >= asked.size() || !starts_with_phrase(asked, verb)) continue;
      bool named = false;
      Text body = order_named(trimmed(asked.slice(verb.size(), asked.size())), named);
      if (changing && !named) {
        // "把A和B的顺序调换一下", "поменяй A и B местами": the order named after the two.
        for (const auto& noun : order_nouns()) {
          const std::size_t at = find_phrase(body, noun);
          if (at == npos || at == 0) continue;
          const Text after = trimmed(body.slice(at + noun.size(), body.size()));
          const bool verb_after = after.empty() || std::any_of(swap_verbs_last().begin(), swap_verbs_last().end(),
                                                               [&](const auto& v) { return after.lower.find(v) != npos; });
          if (!verb_after) continue;
          body = trimmed(without_trailing(trimmed(body.slice(0, at)), {&pair_marks()}));
          named = true;
          break;
        }
      }
      if (changing && !named) continue;
      if (auto pair = by_place(body)) return pair;
      if (auto pair = pair_of(body)) return pair;
    }
  }
  // The verb last: the two, their mark, the order, then the verb ("AとBの順番を入れ替えて").
  for (const auto& verb : swap_verbs_last()) {
    const std::size_t at = asked.lower.rfind(verb);
    if (at == npos || at == 0) continue;
    Text before = trimmed(without_trailing(trimmed(asked.slice(0, at)), {&pair_marks()}));
    bool named = false;
    for (const auto& noun : order_nouns()) {
      if (noun.size() < before.size() && ends_with_phrase(before, noun)) {
        before = trimmed(without_trailing(trimmed(before.slice(0, before.size() - noun.size())), {&pair_marks()}));
        named = true;
        break;
      }
    }
    // Without the order named, only a verb that trades places itself swaps ("AとBを入れ替えて"); "바꿔"
    // alone changes the one into the other.
    const bool trades = verb != U"바꿔" && verb != U"바꾸" && verb != U"바꿀" && verb != U"변경" && verb != U"変え" &&
                        verb != U"替え" && verb != U"换" && verb != U"換" && verb != U"改" && verb != U"बदल";
    if (!named && !trades) continue;
    // "把A和B…": the mark of the object said first.
    if (starts_with_phrase(before, U"把") || starts_with_phrase(before, U"将") || starts_with_phrase(before, U"將")) {
      before = trimmed(before.slice(1, before.size()));
    }
    if (auto pair = by_place(before)) return pair;
    if (auto pair = pair_of(before)) return pair;
  }
  // The infinitive or participle last, as German, Dutch and the Slavic languages put it ("A und B bitte
  // tauschen", "A en B omwisselen", "A i B zamienić miejscami", "A and B should be swapped").
  static const List infinitives_last = longest_first({
      U"tauschen", U"vertauschen", U"umtauschen", U"wechseln", U"umdrehen", U"getauscht", U"vertauscht", U"omwisselen",
      U"verwisselen", U"wisselen", U"omdraaien", U"gewisseld", U"omgewisseld", U"zamienić", U"zamienić miejscami",
      U"prohodit", U"přehodit", U"поменять", U"поменять местами", U"переставить", U"byta plats", U"bytas", U"swapped",
      U"switched", U"swapped around", U"switched around", U"swap", U"switch", U"trocados", U"trocadas", U"invertidos",
      U"invertidas", U"intercambiados", U"intercambiadas", U"inversés", U"inversées", U"échangés", U"échangées",
      U"invertiti", U"scambiati", U"ditukar", U"dibalik", U"tukar", U"tukar posisi", U"đổi chỗ", U"đổi chỗ cho nhau", U"สลับกัน",
      U"สลับที่", U"की जगह बदल दो", U"की जगह बदलें", U"आपस में बदल दो", U"आपस में बदलें",
  });
  static const List modal_tails = longest_first({U"should be", U"can be", U"müssen", U"sollen", U"moeten", U"bitte", U"please",
                                                 U"graag", U"mal", U"einfach", U"doch", U"ruhig", U"gern", U"gerne", U"jetzt",
                                                 U"noch", U"ainda", U"devem ser", U"deben ser", U"doivent être", U"harus",
                                                 U"places", U"around", U"round", U"um", U"om", U"nog", U"even",
                                                 U"trebuie", U"trzeba", U"nên", U"ควร", U"को"});
  for (const auto& verb : infinitives_last) {
    if (verb.size() >= asked.size() || !ends_with_phrase(asked, verb)) continue;
    Text before = trimmed(asked.slice(0, asked.size() - verb.size()));
    for (int i = 0; i < 4; ++i) before = trimmed(without_trailing(before, {&modal_tails, &polite_words(), &order_nouns(), &pair_marks()}));
    if (auto pair = pair_of(before)) return pair;
  }
  return std::nullopt;
}

bool only_names_reordering(const Text& clause) {
  const Text text = trimmed(clause, U" .!?,;:");
  const bool order = std::any_of(order_nouns().begin(), order_nouns().end(), [&](const auto& n) { return find_phrase(text, n) != npos; });
  const bool verb = std::any_of(swap_verbs().begin(), swap_verbs().end(), [&](const auto& v) { return find_phrase(text, v) != npos; }) ||
                    std::any_of(order_change_verbs().begin(), order_change_verbs().end(), [&](const auto& v) { return find_phrase(text, v) != npos; });
  return order && verb &&
         nothing_but(text, {&swap_verbs(), &order_change_verbs(), &order_nouns(), &polite_words(), &filler_words(), &request_leads(),
                            &request_tails(), &definite_articles(), &pair_marks(), &edit_joiners(), &afterthought_words(), &deck_pronouns()});
}

std::vector<Text> ordered_run(const std::vector<Text>& clauses, std::size_t at, std::size_t* used) {
  static const List firsts = longest_first({
      U"first", U"firstly", U"first of all", U"primero", U"primeiro", U"primeira", U"zuerst", U"erst", U"d'abord",
      U"en premier", U"prima", U"per primo", U"per prima", U"eerst", U"pertama", U"trước tiên", U"đầu tiên", U"まず",
      U"最初に", U"首先", U"先", U"먼저", U"우선", U"сначала", U"сперва", U"najpierw", U"nejdřív", U"nejprve", U"först",
      U"ensin", U"πρώτα", U"mai întâi", U"először", U"pehle", U"पहले", U"เริ่มด้วย", U"เริ่มจาก"});
  static const List thens = longest_first({
      U"then", U"and then", U"after that", U"next", U"afterwards", U"followed by", U"después", U"y después", U"luego",
      U"y luego", U"a continuación", U"depois", U"e depois", U"em seguida", U"dann", U"und dann", U"danach", U"anschließend",
      U"puis", U"et puis", U"ensuite", U"et ensuite", U"poi", U"e poi", U"dopo", U"daarna", U"en dan", U"dan pas", U"lalu",
      U"kemudian", U"setelah itu", U"sau đó", U"rồi", U"tiếp theo", U"次に", U"それから", U"その後", U"然后", U"然後",
      U"接着", U"再来", U"그다음", U"그 다음", U"다음에", U"потом", U"затем", U"potem", U"następnie", U"pak", U"potom",
      U"sonra", U"ardından", U"sedan", U"därefter", U"sitten", U"μετά", U"apoi", U"aztán", U"utána", U"phir", U"uske baad",
      U"फिर", U"उसके बाद", U"จากนั้น", U"แล้วก็", U"ตามด้วย"});
  const List& lasts = last_step_words();
  const auto opened = [](const Text& clause, const List& words) -> std::optional<Text> {
    const Text said = trimmed(clause, U" .,;:!?。、，");
    // "y después X": the conjunction before the word of order; the word itself may be one of joining.
    const Text joined = trimmed(without_leading(said, {&conjunctions()}));
    const bool then_led = std::any_of(words.begin(), words.end(), [&](const auto& w) { return starts_with_phrase(joined, w); });
    const Text text = then_led ? joined : said;
    for (const auto& w : words) {
      const bool opens = spaceless(w.front()) ? text.lower.starts_with(w) : starts_with_phrase(text, w);
      if (w.size() < text.size() && opens) return trimmed(text.slice(w.size(), text.size()), U" ,:、，");
      // "X first", "X zuerst": the word after the point.
      if (w.size() < text.size() && !spaceless(w.front()) && ends_with_phrase(text, w)) return trimmed(text.slice(0, text.size() - w.size()), U" ,");
    }
    return std::nullopt;
  };
  // "dann Y und zum Schluss Z", "then Y and finally Z": a later word of order inside a clause parts it.
  std::vector<Text> parted;
  std::vector<std::size_t> source;
  for (std::size_t k = at; k < clauses.size(); ++k) {
    Text rest = clauses[k];
    for (bool more = true; more;) {
      more = false;
      for (const List* words : {&thens, &lasts}) {
        for (const auto& w : *words) {
          const std::size_t found = find_phrase(rest, w, 1);
          if (found == npos || found == 0) continue;
          const Text before = trimmed(rest.slice(0, found));
          const Text head = trimmed(without_trailing(before, {&conjunctions()}));
          if (head.size() == before.size() || head.empty()) continue;
          parted.push_back(head);
          source.push_back(k);
          rest = trimmed(rest.slice(found, rest.size()));
          more = true;
          break;
        }
        if (more) break;
      }
    }
    parted.push_back(rest);
    source.push_back(k);
  }
  std::vector<Text> out;
  if (parted.empty()) return out;
  auto first = opened(parted.front(), firsts);
  if (!first || first->empty()) return out;
  out.push_back(*first);
  for (std::size_t k = 1; k < parted.size(); ++k) {
    auto next = opened(parted[k], thens);
    if (!next) next = opened(parted[k], lasts);
    if (!next || next->empty()) break;
    out.push_back(*next);
  }
  // A point is a few words: a sentence after "first" tells what happens, no order of points.
  if (out.size() < 2 || std::any_of(out.begin(), out.end(), [](const Text& t) { return word_count(t) > 8; })) return {};
  // The clause that ends the run ends there: what follows a word of order in it is no more of it.
  if (used) *used = source[out.size() - 1] - at + 1;
  return out;
}

bool read_placement(const Text& clause, Reading& reading, bool listed) {
  // "把X挪到第一个讲", "放在最后讲": a verb of telling after the place only says the point is talked about there.
  {
    static const List telling = longest_first({U"讲", U"講", U"说", U"說", U"介绍", U"介紹", U"谈", U"談", U"讲解", U"講解",
                                               U"来讲", U"來講", U"再讲", U"再講"});
    const Text text = trimmed(clause, U" \t.!。！吧");
    for (const auto& verb : telling) {
      if (text.size() <= verb.size() + 1 || !text.lower.ends_with(verb)) continue;
      const Text rest = trimmed(text.slice(0, text.size() - verb.size()));
      const auto ends_in = [&](const List& list) {
        return std::any_of(list.begin(), list.end(), [&](const auto& w) { return !w.empty() && spaceless(w.front()) && rest.lower.ends_with(w); });
      };
      const bool placed = rest.lower.back() == U'个' || rest.lower.back() == U'個' || ends_in(start_words()) || ends_in(end_words());
      if (placed) return read_placement(rest, reading, listed);
      break;
    }
  }
  int neighbours = 0;
  if (auto pair = swapped_points(trimmed(clause), &neighbours)) {
    reading.added.push_back(neighbours != 0 ? trimmed(clause).utf8() : pair->first.utf8());
    reading.placed.push_back({pair->first.utf8(), trimmed(clause).utf8(), Placement::Where::swap, pair->second.utf8(), neighbours});
    return true;
  }
  // The clause after "instead of X" says what comes.
  if (!reading.placed.empty() && reading.placed.back().point.empty() && reading.placed.back().as_said.empty()) {
    const Text text = trimmed(clause);
    const bool other_edit = count_span(text) || count_step_of(text) != 0 || tone_of(text) || language_asked(text);
    const Text in = taken_point(text);
    if (!other_edit && !in.empty()) {
      reading.placed.back().point = reading.placed.back().as_said = in.utf8();
      reading.added.push_back(in.utf8());
      return true;
    }
  }
  // "X убери, вместо неё — Y": a pronoun for what goes stands for the point just dropped.
  const auto for_dropped = [&](Text& out) {
    static const List pronouns = {U"неё", U"нее", U"него", U"них", U"неї", U"нього", U"niej", U"niego", U"nich", U"it",
                                  U"that", U"this", U"them", U"ella", U"él", U"elle", U"lui", U"lei", U"ele", U"ela",
                                  U"αυτό", U"αυτή", U"ihn", U"ihm", U"ihr", U"es", U"那个", U"它", U"그것"};
    if (reading.dropped.empty() || !one_of(pronouns, trimmed(out).lower)) return;
    out = Text::of(reading.dropped.back());
    reading.dropped.pop_back();
  };
  if (auto swap = instead_within(trimmed(clause))) {
    for_dropped(swap->second);
    const auto whole = added_of(trimmed(clause));
    // "trains instead of planes" with no verb is a point as well, in its place among the others, when
    // it names none of the deck's points.
    const Text said = trimmed(clause);
    if (!whole && !puts_instead(said) && said.lower.starts_with(swap->first.lower)) reading.rest.push_back(said.utf8());
    reading.added.push_back(swap->first.utf8());
    reading.placed.push_back({swap->first.utf8(), (whole ? *whole : trimmed(clause)).utf8(), Placement::Where::instead,
                              swap->second.utf8(), 0});
    return true;
  }
  if (auto out = instead_alone(trimmed(clause))) {
    for_dropped(*out);
    reading.placed.push_back({"", "", Placement::Where::instead, out->utf8(), 0});
    return true;
  }
  if (!reading.dropped.empty()) {
    if (auto in = instead_after_drop(trimmed(clause))) {
      // "dafür X ans Ende", "mets plutôt X au début": the place said for what comes in.
      for (const auto& [list, where] : {std::pair{&end_words(), Placement::Where::end}, std::pair{&start_words(), Placement::Where::start}}) {
        Text bare = trimmed(without_trailing(*in, {list}));
        // "dafür am Ende X": the place said before it, which the point read may have begun inside.
        if (bare.size() == in->size()) {
          for (const auto& w : *list) {
            const std::size_t at = find_phrase(clause, w);
            if (at == npos) continue;
            const Text after = trimmed(clause.slice(at + w.size(), clause.size()), U" .!?");
            if (!after.empty() && after.size() < in->size() && in->lower.ends_with(after.lower)) {
              bare = after;
              break;
            }
          }
        }
        if (bare.empty() || bare.size() == in->size()) continue;
        reading.added.push_back(bare.utf8());
        reading.placed.push_back({bare.utf8(), bare.utf8(), where, "", 0});
        return true;
      }
      reading.added.push_back(in->utf8());
      reading.placed.push_back({in->utf8(), in->utf8(), Placement::Where::instead, reading.dropped.back(), 0});
      reading.dropped.pop_back();
      return true;
    }
  }
  // "start with X, then Y" in the request itself lists its points in order.
  if (auto bounded = reading.opening || listed ? std::nullopt : started_or_ended(clause)) {
    reading.added.push_back(bounded->point.utf8());
    reading.placed.push_back({bounded->point.utf8(), bounded->point.utf8(), bounded->where, "", 0});
    return true;
  }
  return read_placed_point(clause, reading, listed);
}

namespace {

// "X als ersten Punkt, bitte", "X taruh paling awal", "muda a ordem: X primeiro": a point and its place with no
// verb of adding or moving before it; what is left once the asking, a verb of putting after it and a
// change of order named before a colon are off.
std::optional<Text> placed_without_verb(const Text& rest) {
  Text bare = trimmed(rest, U" .!?,;");
  if (const std::size_t colon = bare.lower.rfind(U':'); colon != npos) {
    const Text head = bare.slice(0, colon);
    const bool order = std::any_of(order_nouns().begin(), order_nouns().end(), [&](const auto& n) { return find_phrase(head, n) != npos; });
    if (!order) return std::nullopt;
    bare = trimmed(bare.slice(colon + 1, bare.size()));
  }
  // "Заваривание поставь первым": the verb of moving may follow the point it moves.
  bare = trimmed(without_trailing(bare, {&request_tails(), &polite_words(), &filler_words(), &put_verbs(), &moving_verbs()}));
  bare = trimmed(without_leading(bare, {&edit_joiners(), &contrasts(), &afterthought_words(), &filler_words(), &polite_words(), &request_leads()}));
  bare = trimmed(without_trailing(bare, {&polite_words(), &filler_words()}));
  const std::size_t n = word_count(bare);
  if (bare.empty() || (n > 4 && !spaceless(bare.lower.front())) || count_span(bare) || language_asked(bare) || tone_of(bare) ||
      nothing_but(bare, {&deck_pronouns(), &filler_words(), &put_verbs()})) {
    return std::nullopt;
  }
  return bare;
}

bool read_placed_point(const Text& clause, Reading& reading, bool listed) {
  const Text text = trimmed(clause);
  for (const auto& read : positions_in(text)) {
    // "pon primero lo de X", "put first the part on X": a verb of putting, then the place, then the point.
    const Text head = trimmed(text.slice(0, read.from));
    const bool verb_then_place = !head.empty() && nothing_but(head, {&put_verbs(), &moving_verbs(), &edit_joiners(), &filler_words(),
                                                                     &polite_words(), &afterthought_words()}) &&
                                 !nothing_but(head, {&deck_pronouns(), &edit_joiners(), &filler_words(), &polite_words(), &afterthought_words()});
    const auto where = [&](const Text& point, const Text& as_said) {
      return Placement{point.utf8(), as_said.utf8(), read.where, trimmed(read.anchor).utf8(), read.nth};
    };
    if (read.together) {
      // The point and the point named said together: told apart by the deck's points later.
      const auto whole = added_of(text);
      if (!whole || added_without(text, read.from, read.to)) continue;
      reading.added.push_back(whole->utf8());
      reading.placed.push_back({"", whole->utf8(), read.where, trimmed(read.anchor).utf8(), 0});
      return true;
    }
    // "add X at the end", "ajoute X après Y", "Yのあとに Xを追加して".
    if (auto cut = added_without(text, read.from, read.to)) {
      // "ý 'X'", "a point 'X'": once its place is off, a point named in quotes is what they hold.
      if (!quoted_stretches(cut->point).empty()) cut->point = trimmed(with_quoted_items_bare(cut->point), U" \"'«»“”‘’„「」『』《》");
      // A single word of a script with spaces ("first", "last", "terakhir") closes what is added, never
      // opens it ("add first aid").
      const std::u32string_view said = std::u32string_view(text.lower).substr(read.from, read.to - read.from);
      if (latin_word(said) && read.where != Placement::Where::nth && read.from < cut->at && !verb_then_place) continue;
      const auto whole = added_of(text);
      reading.added.push_back(cut->point.utf8());
      reading.placed.push_back(where(cut->point, whole ? *whole : cut->point));
      reading.placed.back().whole = whole && (adds_one_matter(text) || adds_one_matter(cut_out(text, read.from, read.to)));
      return true;
    }
    // "add one more point at the end: X": the clause after names what goes there.
    if (!listed && !reading.opening && adds_only_a_frame(cut_out(text, read.from, read.to))) {
      reading.placed.push_back(where(Text(), Text()));
      reading.placed.back().point.clear();
      reading.placed.back().as_said.clear();
      return true;
    }
    const bool unanchored = read.where == Placement::Where::start || read.where == Placement::Where::end ||
                            read.where == Placement::Where::nth;
    // A drop or an add named by its place ("drop the fifth one", "最後のXはなしで") is read as such.
    // "zamień kolejność: X przed Y", "change the order: X after Y": the change of order named before a colon is the
    // verb of the move.
    const bool order_headed = [&] {
      const std::size_t colon = text.typed.find_first_of(U":：");
      if (colon == npos || colon == 0 || read.from < colon) return false;
      const Text head = text.slice(0, colon);
      return std::any_of(order_nouns().begin(), order_nouns().end(), [&](const auto& n) { return find_phrase(head, n) != npos; });
    }();
    if (!listed && !reading.opening && (unanchored || order_headed) && !dropped_of(text) && !added_of(text) &&
        !instead_after_drop(text)) {
      if (auto bare = placed_without_verb(verb_then_place ? text.slice(read.to, text.size()) : cut_out(text, read.from, read.to))) {
        const std::size_t at = text.lower.find(bare->lower);
        // The place said first orders the points as they are listed ("first X, then Y, last Z").
        if (at == npos || (!verb_then_place && read.from < at + bare->size())) continue;
        Placement moved = where(*bare, Text::of(without_leading(text, {&edit_joiners(), &contrasts(), &afterthought_words(), &filler_words()}).utf8()));
        // "keep X but put it last", "X taruh paling awal": a verb of putting names X for its place whether the deck has it or not.
        const Text cut = cut_out(text, read.from, read.to);
        moved.moves_only = std::none_of(put_verbs().begin(), put_verbs().end(), [&](const auto& v) {
          return latin_word(v) && v.size() > 2 && find_phrase(cut, v) != npos;
        }) && std::none_of(taking_verbs().begin(), taking_verbs().end(), [&](const auto& v) { return find_phrase(cut, v) != npos; });
        if (!moved.moves_only) moved.as_said = moved.point;
        reading.placed.push_back(moved);
        return true;
      }
    }
    // "放在第二個", "put it at the end", "इसे अंत में रखो": where the point just added goes.
    const Text rest = cut_out(text, read.from, read.to);
    if (!nothing_but(rest, {&put_verbs(), &deck_pronouns(), &filler_words(), &polite_words(), &request_tails(), &conjunctions()})) continue;
    // "add one more: X, put it second", "tambah satu: X, taruh sebelum Y": the point came as an item after the colon,
    // not as what a verb added.
    if (reading.added.empty() && !listed && !reading.opening && !reading.rest.empty() &&
        std::any_of(put_verbs().begin(), put_verbs().end(), [&](const auto& v) { return find_phrase(text, v) != npos; })) {
      reading.added.push_back(reading.rest.back());
      reading.rest.pop_back();
      // "tambah satu" left of its colon: the verb and the frame of what it adds, which the item named.
      if (!reading.rest.empty()) {
        const Text head = Text::of(reading.rest.back());
        if (adds_only_a_frame(head) || only_leads_into_added(head) || names_only_a_frame(head)) {
          reading.rest.pop_back();
        }
      }
    }
    if (reading.added.empty()) continue;
    const std::string last = reading.added.back();
    if (!reading.placed.empty() && reading.placed.back().point == last) {
      reading.placed.back() = where(Text::of(last), Text::of(reading.placed.back().as_said));
      reading.placed.back().point = last;
      return true;
    }
    auto kept = std::find(reading.rest.rbegin(), reading.rest.rend(), last);
    if (kept != reading.rest.rend()) reading.rest.erase(std::next(kept).base());
    reading.placed.push_back(where(Text::of(last), Text::of(last)));
    return true;
  }
  return false;
}

}  // namespace

bool ends_inside_pair(const Text& text) {
  for (const auto& w : between_words()) {
    std::size_t last = npos;
    for (std::size_t at = find_phrase(text, w); at != npos; at = find_phrase(text, w, at + 1)) last = at;
    if (last == npos) continue;
    const Text after = trimmed(text.slice(last + w.size(), text.size()));
    if (!after.empty() && words(after).size() <= 3 &&
        std::none_of(conjunctions().begin(), conjunctions().end(), [&](const auto& c) { return find_phrase(after, c) != npos; })) {
      return true;
    }
  }
  return false;
}

std::optional<int> ordinal_alone(const Text& said) {
  // What may stand around the ordinal when it names a point by its place ("the second one", "두 번째는", "第二个").
  static const List around = longest_first({U"the", U"one", U"point", U"item", U"part", U"topic", U"le", U"la", U"el", U"lo",
                                             U"o", U"a", U"den", U"det", U"die", U"der", U"das", U"de", U"het", U"il", U"i",
                                             U"는", U"은", U"를", U"을", U"거", U"것", U"항목", U"は", U"を", U"の", U"个", U"個",
                                             U"项", U"項", U"点", U"點", U"ข้อ", U"อัน", U"वाला", U"वाले", U"वाली", U"को", U"ý",
                                             U"mục", U"cái", U"poin", U"yang", U"punkt", U"punto", U"ponto", U"point", U"one",
                                             U"一个", U"一個", U"一点", U"一點", U"一项", U"一項", U"つ", U"個目",
                                             U"пункт", U"пункта", U"тему", U"тема", U"bod", U"punktu", U"madde", U"kohta",
                                             U"σημείο", U"pont", U"pontot", U"punct", U"punctul", U"το", U"η", U"az",
                                             // the noun of a point in each script ("3番目のポイント", "세 번째 포인트", "दूसरा
                                             // पॉइंट"), and the mark of the object said first ("把第四点")
                                             U"ポイント", U"項目", U"トピック", U"포인트", U"주제", U"내용", U"부분", U"पॉइंट",
                                             U"बिंदु", U"मुद्दा", U"हिस्सा", U"विषय", U"bagian", U"topik", U"phần", U"điểm",
                                             U"หัวข้อ", U"ประเด็น", U"要点", U"要點", U"重点", U"重點", U"部分", U"条", U"條",
                                             U"把", U"将", U"將", U"thema", U"sujet", U"partie", U"tema", U"parte", U"bullet",
                                             U"section", U"abschnitt", U"sección", U"seção", U"النقطة", U"نقطة", U"البند", U"بند", U"الفقرة"});
  Text text = trimmed(said, U" .!?。！？");
  // "l'ultimo", "l'avant-dernier": the article written on with an apostrophe.
  if (text.size() > 2 && text.lower[0] == U'l' && (text.lower[1] == U'\'' || text.lower[1] == U'’')) text = text.slice(2, text.size());
  std::optional<Span> found;
  for (std::size_t at = 0; at < text.size(); ++at) {
    if (auto span = ordinal_at(text, at)) {
      if (found) return std::nullopt;
      found = span;
      at = span->to - 1;
    }
  }
  if (!found) {
    // "the last one", "le dernier", "ข้อสุดท้าย": the place counted from the end.
    for (const auto& word : last_words()) {
      const std::size_t at = find_phrase(text, word);
      if (at != npos && nothing_but(cut_out(text, at, at + word.size()), {&around})) return -1;
    }
    return std::nullopt;
  }
  if (found->nth < 1) return std::nullopt;
  if (!nothing_but(cut_out(text, found->from, found->to), {&around})) return std::nullopt;
  return found->nth;
}

std::optional<int> ordinal_before_name(const Text& said, std::u32string* name) {
  // "最後の年表", "the last one, costs", "le dernier point : le coût": the place, then the point it names.
  static const List joins = longest_first({U"の", U"的", U",", U":", U"：", U"、", U"，", U"-", U"—"});
  const Text text = trimmed(said, U" .!?。！？");
  for (std::size_t cut = 1; cut < text.size(); ++cut) {
    const Text head = text.slice(0, cut);
    const auto place = ordinal_alone(head);
    if (!place) continue;
    const Text rest = trimmed(without_leading(trimmed(text.slice(cut, text.size())), {&joins}));
    if (rest.empty() || rest.size() + 1 >= text.size()) continue;
    // "ข้อแรก" and "ข้อ" alike: the longest head that is a place alone, with something after it.
    if (cut + 1 < text.size() && ordinal_alone(text.slice(0, cut + 1))) continue;
    if (name) *name = rest.typed;
    return place;
  }
  return std::nullopt;
}

}  // namespace reading

namespace {

std::optional<std::size_t> index_of_named(const std::vector<std::string>& points, const std::string& named) {
  const Text anchor = trimmed(Text::of(named));
  // "swap the first and the last", "put the second one first": a point named by its place.
  if (const auto nth = reading::ordinal_alone(anchor)) {
    const auto size = static_cast<int>(points.size());
    if (*nth == 0 || *nth > size || -*nth > size) return std::nullopt;
    return static_cast<std::size_t>(*nth > 0 ? *nth - 1 : size + *nth);
  }
  Text bare = trimmed(reading::without_leading(anchor, {&reading::definite_articles()}));
  // "the safety one", "the sleep point", "नींद वाले पॉइंट को": the words that stand for a point after what names it.
  static const reading::List standing_for = longest_first({U"one", U"ones", U"point", U"points", U"part", U"bit", U"topic",
                                                             U"item", U"slide", U"thing", U"पॉइंट", U"पॉइंट को", U"बिंदु",
                                                             U"बिंदु को", U"हिस्सा", U"हिस्से को", U"वाला", U"वाले", U"वाली",
                                                             U"को", U"वाला पॉइंट", U"वाले पॉइंट", U"वाले पॉइंट को",
                                                             U"वाला बिंदु", U"वाले बिंदु को", U"वाला हिस्सा", U"वाले हिस्से को"});
  for (Text shorter = bare; words(shorter).size() >= 2;) {
    const Text cut = trimmed(reading::without_trailing(shorter, {&standing_for}));
    if (cut.empty() || cut.size() == shorter.size()) break;
    bare = shorter = cut;
  }
  // "the point on sleep", "el punto del sueño", "le point sur le sommeil", "poin tidur": the same said before it.
  static const reading::List standing_before = longest_first({
      U"point on", U"point about", U"part on", U"part about", U"bit about", U"slide on", U"slide about", U"punto de", U"punto del",
      U"punto sobre", U"parte de", U"parte del", U"parte sobre", U"point sur", U"point sur le", U"point sur la", U"point sur les",
      U"partie sur", U"partie sur le", U"partie sur la", U"point du", U"point de", U"punkt über", U"punkt zu", U"punkt zum",
      U"punkt zur", U"punkt mit", U"punkt mit dem", U"punkt mit der", U"teil über", U"ponto de", U"ponto do", U"ponto da",
      U"ponto sobre", U"parte da", U"parte do", U"punto su", U"punto sul", U"punto sulla", U"poin", U"poin tentang", U"bagian",
      U"bagian tentang", U"ý", U"ý về", U"mục", U"mục về", U"phần", U"phần về", U"ข้อ", U"เรื่อง", U"หัวข้อ"});
  if (const Text cut = trimmed(reading::without_leading(bare, {&standing_before})); !cut.empty() && cut.size() < bare.size()) {
    bare = trimmed(reading::without_leading(cut, {&reading::definite_articles()}));
  }
  // "Schlaf-Punkt", "睡眠の話", "수면 얘기": written on to the name.
  static const reading::List written_on = {U"-punkt", U"-teil", U"の話", U"のところ", U"の部分", U"のスライド", U"のやつ",
                                           U" 얘기", U" 부분", U"那个点", U"那個點", U"的部分", U"那部分"};
  for (const auto& tail : written_on) {
    if (bare.size() > tail.size() + 1 && bare.lower.ends_with(tail)) {
      bare = trimmed(bare.slice(0, bare.size() - tail.size()));
      break;
    }
  }
  if (bare.empty()) return std::nullopt;
  // Said as it stands first, then the one point it names a part of ("the tire" names "la tire sur la neige").
  for (const bool exact : {true, false}) {
    std::optional<std::size_t> found;
    int count = 0;
    for (std::size_t i = 0; i < points.size(); ++i) {
      const Text point = trimmed(reading::without_leading(Text::of(points[i]), {&reading::definite_articles()}));
      const bool names = exact ? point.lower == bare.lower || lower_u32(points[i]) == anchor.lower
                               : names_point(bare.utf8(), point.utf8());
      if (names) {
        found = i;
        ++count;
      }
    }
    if (count == 1) return found;
    // A part as short as "土" names a point only as it stands.
    if (count > 1 || bare.size() < 2) return std::nullopt;
  }
  return std::nullopt;
}

// A point named by its number alone, with the plural of a word for points before it ("2", "points 2", "Punkte 2").
std::optional<std::size_t> numbered_alone(const std::vector<std::string>& points, const std::string& named) {
  static const reading::List labels = longest_first({U"points", U"items", U"topics", U"bullets", U"numbers", U"nos", U"nos.",
                                                     U"puntos", U"pontos", U"punti", U"punkte", U"punten", U"punkty", U"points",
                                                     U"nrs", U"#", U"번", U"号", U"號", U"ข้อ"});
  const Text said = trimmed(reading::without_leading(trimmed(Text::of(named)), {&reading::definite_articles(), &labels}), U" #.");
  if (said.empty() || said.size() > 2) return std::nullopt;
  int n = 0;
  for (char32_t c : said.lower) {
    if (c < U'0' || c > U'9') return std::nullopt;
    n = n * 10 + static_cast<int>(c - U'0');
  }
  if (n < 1 || n > static_cast<int>(points.size())) return std::nullopt;
  return static_cast<std::size_t>(n - 1);
}

bool same_point(const std::string& a, const std::string& b) { return lower_u32(a) == lower_u32(b); }

}  // namespace

std::vector<std::string> with_placements(std::vector<std::string> points, const std::vector<Placement>& placed,
                                         std::size_t limit, std::string_view conversation) {
  for (Placement p : placed) {
    if (p.where == Placement::Where::swap) {
      // "swap the last two": the first of two neighbours by its place.
      if (p.nth != 0) {
        const auto size = static_cast<int>(points.size());
        const int first = p.nth > 0 ? p.nth - 1 : size + p.nth;
        if (first >= 0 && first + 1 < size) std::swap(points[static_cast<std::size_t>(first)], points[static_cast<std::size_t>(first + 1)]);
        continue;
      }
      // "ข้อ 2 ด้วยนะ", "the third one please": a word of asking after the point named is none of it.
      const auto bare = [](const std::string& named) {
        const Text said = trimmed(Text::of(named));
        const Text plain = trimmed(reading::without_trailing(said, {&polite_words(), &filler_words()}));
        return plain.empty() ? named : plain.utf8();
      };
      p.point = bare(p.point);
      p.anchor = bare(p.anchor);
      const auto a = index_of_named(points, p.point);
      const auto b = index_of_named(points, p.anchor);
      // "swap 2 and 3", "tausche Punkte 2 und 4": both named by their numbers alone.
      const auto a_numbered = numbered_alone(points, p.point), b_numbered = numbered_alone(points, p.anchor);
      if (a && b && *a != *b) std::swap(points[*a], points[*b]);
      else if (!a && !b && a_numbered && b_numbered && *a_numbered != *b_numbered) std::swap(points[*a_numbered], points[*b_numbered]);
      else if (points.size() < limit) points.push_back(p.as_said);
      continue;
    }
    if (p.point.empty() && p.as_said.empty()) {
      // "instead of X" and nothing after it: X goes.
      if (auto named = index_of_named(points, p.anchor)) points.erase(points.begin() + static_cast<std::ptrdiff_t>(*named));
      continue;
    }
    if (p.point.empty()) {
      // "औज़ार मिट्टी": the point named closes what was said, the point added opens it.
      const std::u32string said = lower_u32(p.anchor);
      for (const auto& q : points) {
        const std::u32string named = lower_u32(q);
        if (said.size() > named.size() + 1 && said.ends_with(named) && is_space(said[said.size() - named.size() - 1])) {
          p.point = trimmed(Text::of(p.anchor).slice(0, said.size() - named.size())).utf8();
          p.anchor = q;
          break;
        }
      }
      if (p.point.empty()) p.point = p.as_said;
    }
    if (p.moves_only && !index_of_named(points, p.point)) {
      // Naming none of the points, what was said is one more.
      auto items = points_of({p.as_said}, limit, conversation);
      for (const auto& i : items) {
        if (points.size() < limit && std::none_of(points.begin(), points.end(), [&](const std::string& q) { return same_point(i, q); })) {
          points.push_back(i);
        }
      }
      continue;
    }
    const bool anchored = p.where == Placement::Where::after || p.where == Placement::Where::before ||
                          p.where == Placement::Where::instead;
    // Said as a point of its own as well: it stays where it stands when it replaces nothing.
    const auto own = std::find_if(points.begin(), points.end(), [&](const std::string& q) {
      return p.where == Placement::Where::instead && same_point(q, p.as_said);
    });
    std::optional<std::pair<std::size_t, std::string>> kept;
    if (own != points.end()) {
      kept.emplace(static_cast<std::size_t>(own - points.begin()), *own);
      points.erase(own);
    }
    const bool found = !anchored || index_of_named(points, p.anchor).has_value();
    if (kept && !found) {
      points.insert(points.begin() + static_cast<std::ptrdiff_t>(kept->first), kept->second);
      continue;
    }
    // A point the deck has already is moved, as it was worded ("put the oven first" moves "Oven").
    if (p.where != Placement::Where::instead && !kept) {
      if (auto existing = index_of_named(points, p.point); existing && !(anchored && same_point(points[*existing], p.anchor))) {
        const std::string point = points[*existing];
        points.erase(points.begin() + static_cast<std::ptrdiff_t>(*existing));
        std::size_t at = points.size();
        if (p.where == Placement::Where::start) at = 0;
        else if (p.where == Placement::Where::nth) at = std::min<std::size_t>(points.size(), static_cast<std::size_t>(std::max(1, p.nth) - 1));
        else if (anchored) {
          if (auto named = index_of_named(points, p.anchor)) at = *named + (p.where == Placement::Where::after ? 1 : 0);
        }
        points.insert(points.begin() + static_cast<std::ptrdiff_t>(at), point);
        continue;
      }
    }
    // What takes one point's place is one point ("quita X y pon Y y Z").
    auto items = points_of({found ? p.point : p.as_said}, limit, conversation);
    // "add X and Y after Z": two words joined for one place are one point; a list of its own ("X, Y and W") is not.
    const std::string& said_point = found ? p.point : p.as_said;
    const bool one_place = (p.where == Placement::Where::after || p.where == Placement::Where::before) && found && items.size() == 2 &&
                           said_point.find_first_of(",;") == std::string::npos;
    if (items.empty() || (items.size() > 1 && ((p.where == Placement::Where::instead && found) || p.whole || one_place))) items = {said_point};
    std::erase_if(points, [&](const std::string& q) {
      return std::any_of(items.begin(), items.end(), [&](const std::string& i) { return same_point(i, q); });
    });
    std::size_t at = points.size();
    if (p.where == Placement::Where::start) at = 0;
    else if (p.where == Placement::Where::nth) at = std::min<std::size_t>(points.size(), static_cast<std::size_t>(std::max(1, p.nth) - 1));
    else if (anchored && found) {
      if (auto named = index_of_named(points, p.anchor)) {
        at = *named + (p.where == Placement::Where::after ? 1 : 0);
        if (p.where == Placement::Where::instead) points.erase(points.begin() + static_cast<std::ptrdiff_t>(at));
      }
    }
    // A full list takes no more: the points already there stay.
    if (points.size() >= limit) continue;
    if (points.size() + items.size() > limit) items.resize(limit - points.size());
    points.insert(points.begin() + static_cast<std::ptrdiff_t>(at), items.begin(), items.end());
  }
  return points;
}

}  // namespace tessaron::service::planner
