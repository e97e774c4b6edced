#include "service/request_labels.h"

#include <algorithm>
#include <string_view>
#include <vector>

#include <unicode/uchar.h>

#include "service/number_reading.h"
#include "service/planner_lexicon.h"
#include "service/request_affixes.h"
#include "service/request_audience.h"
#include "service/request_clauses.h"
#include "service/request_counts.h"
#include "service/request_deferral.h"
#include "service/request_edits.h"
#include "service/request_reading.h"
#include "service/request_subject.h"
#include "service/request_text.h"

namespace tessaron::service::planner::reading {

namespace {

const List& label_determiners();
const List& copulas();

// Labels by the field they fill. Singular words name the subject ("Thema", "topic"), plural ones a
// list of points ("Themen", "topics").
const List& subject_labels() {
  static const List list = longest_first({
      U"topic", U"main topic", U"subject", U"title", U"theme", U"thema", U"titel", U"sujet", U"thème", U"titre",
      U"topiknya", U"temanya", U"judulnya", U"tema", U"título", U"assunto", U"argomento", U"titolo", U"onderwerp",
      U"temat", U"tytuł", U"téma", U"název", U"тема", U"название", U"konu", U"konusu", U"başlık", U"ämne", U"rubrik", U"emne", U"topik",
      U"judul", U"chủ đề", U"đề tài", U"tiêu đề", U"หัวข้อ", U"เรื่อง", U"विषय", U"शीर्षक", U"主题", U"主題", U"题目",
      U"題目", U"标题", U"標題", U"话题", U"話題", U"テーマ", U"タイトル", U"題名", U"주제", U"제목", U"الموضوع", U"موضوع",
      U"العنوان", U"عنوان", U"titlu", U"titlul", U"subiect", U"subiectul", U"tematica",
      // Finnish, Norwegian, Greek, Hungarian, Ukrainian
      U"aihe", U"otsikko", U"teema", U"tittel", U"θέμα", U"τίτλος", U"cím", U"címe", U"témája", U"назва",
  });
  return list;
}

const List& listener_labels() {
  static const List list = [] {
    // The shared list holds phrasings with their article and copula ("the audience is"), which are
    // read here apart.
    List out;
    for (const auto& label : audience_labels()) {
      const auto all = words(Text::of(label));
      if (one_of(label_determiners(), all.front().lower) || one_of(copulas(), all.back().lower)) continue;
      out.push_back(label);
    }
    for (const char32_t* word :
         {U"for", U"audience", U"target audience", U"target group", U"listeners", U"viewers", U"attendees",
          U"participants", U"zuhörer", U"zuschauer", U"teilnehmer", U"publikum", U"zielgruppe", U"auditoire",
          U"destinataires", U"public visé", U"oyentes", U"destinatarios", U"asistentes", U"participantes",
          U"pubblico", U"destinatari", U"partecipanti", U"publiek", U"doelgroep", U"toehoorders", U"deelnemers",
          U"odbiorcy", U"publiczność", U"słuchacze", U"widownia", U"widzowie", U"uczestnicy", U"аудитория", U"слушатели", U"целевая аудитория",
          U"участники", U"dinleyiciler", U"dinleyici", U"hedef kitle", U"katılımcılar", U"izleyiciler", U"publik",
          U"målgrupp", U"åhörare", U"deltagare", U"peserta", U"pesertanya", U"audiensnya", U"audiens", U"target audiens", U"sasaran", U"sasarannya",
          U"người xem", U"người nghe", U"đối tượng", U"กลุ่มเป้าหมาย", U"ผู้ชม", U"श्रोता", U"लक्षित दर्शक", U"对象",
          U"對象", U"觀眾", U"听众", U"聽眾", U"対象者", U"視聴者", U"대상자", U"청자",
          // those who take part, as the subject of a sentence about them ("参加者は…", "참석자는 …")
          U"听的", U"聽的", U"看的", U"参加者", U"受講者", U"出席者", U"聴衆", U"参会者", U"與會者", U"与会者", U"参加者们", U"学员", U"學員",
          U"참가자", U"참석자", U"수강생", U"청중", U"ผู้เข้าร่วม", U"ผู้เข้าอบรม", U"ผู้เข้าร่วมงาน",
          // who watches, as a clause before a copula ("Quem vai assistir é a equipe", "見るのは生徒です")
          U"who will watch", U"who will see it", U"those watching", U"who's watching", U"who is watching", U"who'll be watching",
          U"who will be watching", U"wer zuschaut", U"wer zuhört", U"ceux qui regardent",
          U"quien la verá", U"quienes la verán", U"quién la verá", U"quién lo verá", U"quien lo verá", U"quiénes la verán",
          U"qui regarde", U"qui va regarder", U"qui la verra", U"wer schaut zu", U"chi la vedrà", U"chi guarda", U"quem vai assistir", U"quem vai ver", U"quem assiste", U"chi la guarda",
          U"見るの", U"聞くの", U"보는 사람", U"듣는 사람", U"看的人", U"yang menonton", U"yang nonton",
          U"ผู้ฟัง", U"देखने वाले",
          // Finnish, Norwegian, Greek, Hungarian, Ukrainian
          U"yleisö", U"kohderyhmä", U"kuulijat", U"yleisönä", U"kohderyhmänä", U"kuulijoina", U"katsojina", U"målgruppe", U"tilhørere", U"κοινό", U"ακροατές", U"ακροατήριο",
          U"közönség", U"célközönség", U"hallgatóság", U"аудиторія", U"слухачі", U"цільова аудиторія"}) {
      if (!one_of(out, word)) out.push_back(word);
    }
    return longest_first(std::move(out));
  }();
  return list;
}

const List& count_labels() {
  static const List list = [] {
    List out = slide_words();
    for (const char32_t* word :
         {U"length", U"number of slides", U"slide count", U"count", U"anzahl", U"folienanzahl", U"umfang", U"länge",
          U"longueur", U"nombre de diapositives", U"nombre de slides", U"extensión", U"número de diapositivas",
          U"tamanho", U"número de slides", U"lunghezza", U"numero di slide", U"lengte", U"aantal dia's", U"długość",
          U"liczba slajdów", U"объём", U"объем", U"количество слайдов", U"uzunluk", U"slayt sayısı", U"längd",
          U"antal bilder", U"panjang", U"jumlah slide", U"độ dài", U"số trang", U"số slide", U"ความยาว",
          U"จำนวนสไลด์", U"लंबाई", U"स्लाइड की संख्या", U"분량", U"장수", U"슬라이드 수", U"枚数", U"スライド数",
          U"ページ数", U"页数", U"頁數", U"张数", U"張數", U"篇幅"}) {
      if (!one_of(out, word)) out.push_back(word);
    }
    return longest_first(std::move(out));
  }();
  return list;
}

const List& list_labels() {
  static const List list = [] {
    List out = point_labels();
    for (const char32_t* word :
         {U"points", U"main points", U"cover", U"to cover", U"include", U"sections", U"structure", U"contents",
          U"abschnitte", U"inhalt", U"zu behandeln", U"thèmes", U"contenu", U"parties", U"à aborder", U"à couvrir",
          U"secciones", U"contenido", U"incluir", U"seções", U"conteúdo", U"punti", U"argomenti", U"sezioni",
          U"contenuti", U"punten", U"onderwerpen", U"inhoud", U"onderdelen", U"punkty", U"tematy", U"zagadnienia",
          U"sekcje", U"пункты", U"темы", U"разделы", U"содержание", U"konular", U"başlıklar", U"bölümler", U"içerik",
          U"maddeler", U"punkter", U"ämnen", U"avsnitt", U"innehåll", U"isi", U"bagian", U"các phần", U"các ý",
          U"ประเด็น", U"ประเด็นหลัก", U"เนื้อหาหลัก", U"หัวข้อย่อย", U"เนื้อหา", U"ใส่หัวข้อ", U"ใส่ประเด็น", U"ใส่เนื้อหา",
          U"बिंदु", U"poinnya", U"pointnya",
          U"materinya", U"bahasannya", U"các ý", U"ý", U"các điểm", U"punkten", U"aspekte", U"aspects", U"aspectos", U"मुख्य बिंदु", U"包括", U"包含", U"大纲", U"大綱", U"重点", U"重點",
          U"目录", U"目錄", U"目次", U"목차", U"สารบัญ", U"項目", U"入れてほしいのは", U"入れてほしい内容", U"含めてほしいのは", U"포함", U"포인트",
          U"다룰 내용", U"주요 내용",
          // Finnish, Norwegian, Greek, Hungarian, Ukrainian
          U"sisältö", U"kohdat", U"aiheet", U"innhold", U"ενότητες", U"θέματα", U"σημεία", U"περιεχόμενο", U"pontok",
          U"tartalom", U"témák", U"розділи", U"зміст",
          // definite plurals of the Nordic labels ("punkterna", "emnene")
          U"punkterna", U"ämnena", U"delarna", U"punkterne", U"punktene", U"emnerne", U"emnene",
          U"トピック", U"トピックス", U"論点", U"中身"}) {
      if (!one_of(out, word)) out.push_back(word);
    }
    // "載せてほしいポイントは", "話したい内容は": a wish of what goes in, said before the noun of the list it
    // qualifies, is part of the label.
    for (const char32_t* verb : {U"入れてほしい", U"入れて欲しい", U"含めてほしい", U"含めて欲しい", U"話してほしい",
                                 U"扱ってほしい", U"取り上げてほしい", U"触れてほしい", U"説明してほしい", U"載せてほしい",
                                 U"入れたい", U"含めたい", U"話したい", U"扱いたい", U"取り上げたい", U"触れたい",
                                 U"説明したい", U"載せたい", U"紹介したい", U"紹介してほしい"}) {
      for (const char32_t* noun : {U"項目", U"内容", U"ポイント", U"トピック", U"点", U"こと", U"テーマ"}) {
        out.push_back(std::u32string(verb) + noun);
      }
    }
    // Chinese says the same with a clause and "的" before the noun: "要讲的点", "想介绍的内容", "需要包括的部分".
    for (const char32_t* modal : {U"", U"要", U"想", U"需要", U"打算", U"希望"}) {
      for (const char32_t* verb : {U"讲", U"講", U"说", U"說", U"介绍", U"介紹", U"包括", U"包含", U"涵盖", U"涵蓋", U"涉及",
                                   U"放", U"写", U"寫", U"讨论", U"討論"}) {
        for (const char32_t* noun : {U"点", U"點", U"内容", U"內容", U"部分", U"重点", U"重點", U"几点", U"幾點", U"几个点", U"幾個點"}) {
          out.push_back(std::u32string(modal) + verb + U"的" + noun);
        }
      }
    }
    // Thai asks for what the content holds with a verb of having after its label ("เนื้อหาอยากให้มี", "หัวข้อย่อยต้องมี").
    for (const char32_t* label : {U"เนื้อหา", U"ประเด็น", U"หัวข้อย่อย"}) {
      for (const char32_t* having : {U"อยากให้มี", U"ขอให้มี", U"ต้องมี", U"ควรมี", U"อยากได้", U"ประกอบด้วย"}) {
        out.push_back(std::u32string(label) + having);
      }
    }
    return longest_first(std::move(out));
  }();
  return list;
}

// Articles and possessives before a label ("The topic is", "O público são", "Il pubblico è", "Los
// puntos:"), and the words that rank a list ("main", "key").
const List& label_determiners() {
  static const List list = [] {
    List out = longest_first({U"the", U"a", U"an", U"le", U"la", U"les", U"el", U"los", U"las", U"o", U"os", U"as",
                              U"il", U"lo", U"gli", U"i", U"der", U"die", U"das", U"de", U"het", U"un", U"une",
                              U"ein", U"eine", U"una", U"uma", U"een", U"bir", U"một", U"एक", U"these", U"those",
                              U"following", U"main", U"key"});
    for (const auto& word : possessives()) out.push_back(word);
    return longest_first(std::move(out));
  }();
  return list;
}

// Short names of a presentation that no request opens a sentence with otherwise.
const List& short_vehicles() {
  static const List list = {U"präsi", U"preso", U"prezi"};
  return list;
}

// Copulas between a label and its value, as words ("is", "sind", "là") or written on to a label in
// a script without spaces ("是", "は", "는").
const List& copulas() {
  static const List list = longest_first({U"is", U"are", U"will be", U"would be", U"ist", U"sind", U"wird", U"wären",
                                          U"est", U"sont", U"sera", U"seront", U"es", U"son", U"será", U"serán", U"é",
                                          U"são", U"è", U"sono", U"sarà", U"saranno", U"zijn", U"wordt", U"jest", U"są",
                                          U"to", U"это", U"будет", U"är", U"blir", U"er", U"adalah", U"ialah", U"yaitu",
                                          U"yakni", U"là", U"sẽ là", U"คือ", U"है", U"हैं",
                                          // Finnish, Greek, Ukrainian
                                          U"ovat", U"είναι", U"θα είναι", U"це",
                                          // the conditional, as the future above: "the topic would be X", "el tema sería X"
                                          U"sería", U"serían", U"seria", U"seriam", U"serait", U"seraient",
                                          U"sarebbe", U"sarebbero", U"wäre", U"zou zijn", U"zouden zijn", U"byłby",
                                          U"byłaby", U"było by", U"было бы", U"буде", U"skulle vara", U"ville være",
                                          U"olisi", U"θα ήταν"});
  return list;
}
const List& attached_copulas() {
  static const List list = longest_first({U"是", U"为", U"為", U"は", U"が", U"는", U"은", U"이", U"가", U"คือ",
                                          // "标题就叫X", "题目叫做X": naming verbs that say what a title is
                                          U"叫", U"就叫", U"叫做", U"就叫做", U"就是"});
  return list;
}

// Endings that say "it is" after a value in Korean and Japanese ("방안이에요", "学生です").
const List& copula_tails() {
  static const List list = longest_first({U"이에요", U"예요", U"입니다", U"이다", U"이야", U"이고요", U"이요", U"です",
                                          U"である", U"だ", U"になります",
                                          // with a particle of telling after it ("…たちだよ", "…ですね")
                                          U"だよ", U"だね", U"だよね", U"ですよ", U"ですね", U"ですよね", U"です。", U"だって"});
  return list;
}

bool stop_char(char32_t c) {
  return std::u32string_view(U".!?;,:。！？；，、：\n").find(c) != std::u32string_view::npos;
}

std::size_t after_spaces(const Text& text, std::size_t at);

// A word of quantity and a slide word, in either order, as the label of the count ("Quantidade de
// slides", "Anzahl der Folien", "cantidad de diapositivas", "slide total", "jumlah slide", "จำนวนสไลด์");
// its length, 0 when the text does not open so.
std::size_t slide_quantity_at_front(const Text& text) {
  static const List quantities = longest_first({U"number", U"count", U"amount", U"quantity", U"total", U"anzahl", U"zahl",
                                                U"menge", U"nombre", U"quantité", U"número", U"numero", U"cantidad",
                                                U"quantidade", U"quantità", U"aantal", U"liczba", U"количество",
                                                U"sayısı", U"antal", U"jumlah", U"banyaknya", U"số lượng", U"số",
                                                U"จำนวน", U"संख्या", U"数量", U"数"});
  static const List connectors = {U"of", U"de", U"der", U"des", U"di", U"do", U"da", U"van", U"na", U"की", U"के", U"の"};
  auto opens = [](const Text& t, const List& list) -> std::size_t {
    for (const auto& word : list) {
      if (word.size() < t.size() ? starts_with_phrase(t, word) : t.lower == word) return word.size();
    }
    return 0;
  };
  for (const auto& [first, second] : {std::pair{&quantities, &slide_words()}, std::pair{&slide_words(), &quantities}}) {
    const std::size_t head = opens(text, *first);
    if (head == 0) continue;
    std::size_t at = after_spaces(text, head);
    for (const List* between : {&connectors, &label_determiners()}) {
      if (const std::size_t word = opens(text.slice(at, text.size()), *between)) at = after_spaces(text, at + word);
    }
    if (const std::size_t tail = opens(text.slice(at, text.size()), *second)) return at + tail;
  }
  return 0;
}

// The label of a field that stands at the front of `text`, longest first.
struct LabelAt {
  Field field;
  std::size_t size;
};
std::optional<LabelAt> label_at_front(const Text& text) {
  std::optional<LabelAt> best;
  const std::pair<Field, const List*> tables[] = {{Field::subject, &subject_labels()},
                                                   {Field::listeners, &listener_labels()},
                                                   {Field::count, &count_labels()},
                                                   {Field::tone, &tone_markers()},
                                                   {Field::points, &list_labels()}};
  for (const auto& [field, table] : tables) {
    for (const auto& label : *table) {
      if (best && label.size() <= best->size) break;
      if (starts_with_phrase(text, label)) {
        best = LabelAt{field, label.size()};
        break;
      }
    }
  }
  if (const std::size_t size = slide_quantity_at_front(text); size > 0 && (!best || size > best->size)) best = LabelAt{Field::count, size};
  return best;
}

// Where the value starts after a label ending at `at`: after ":", "=", a spaced dash, or a copula.
// `punctuation_only`: a word that means more than a label elsewhere ("Presentation is due Friday").
std::optional<std::size_t> value_start(const Text& text, std::size_t at, bool punctuation_only) {
  const bool written_on = at > 0 && (spaceless(text.lower[at - 1]) || hangul(text.lower[at - 1]));
  std::size_t i = at;
  while (i < text.size() && is_space(text.lower[i])) ++i;
  if (i == text.size()) return std::nullopt;
  const char32_t c = text.lower[i];
  if (c == U':' || c == U'：' || c == U'→') return i + 1;
  // "=", "->", "=>"
  if (c == U'=' || c == U'-') {
    if (i + 1 < text.size() && text.lower[i + 1] == U'>') return i + 2;
    if (c == U'=') return i + 1;
  }
  if ((c == U'-' || c == U'–' || c == U'—') && i > at && i + 1 < text.size() && is_space(text.lower[i + 1])) return i + 1;
  if (punctuation_only) return std::nullopt;
  const Text after = text.slice(i, text.size());
  if (written_on && i == at) {
    for (const auto& copula : attached_copulas()) {
      if (after.lower.compare(0, copula.size(), copula) == 0 && copula.size() < after.size()) return i + copula.size();
    }
    // "听众主要是X", "对象大多是X", "聴衆は主に X": a word of how many of them may stand by the copula.
    static const List shares = longest_first({U"主要", U"大多", U"大部分", U"基本上", U"多半", U"都", U"主要都", U"大多数"});
    for (const auto& share : shares) {
      if (after.lower.compare(0, share.size(), share) != 0) continue;
      const Text more = after.slice(share.size(), after.size());
      for (const auto& copula : attached_copulas()) {
        if (more.lower.compare(0, copula.size(), copula) == 0 && copula.size() < more.size()) return i + share.size() + copula.size();
      }
    }
  }
  // Finnish "on" is English "on": a copula only after a Finnish label ("aihe on …", "yleisö on …").
  static const List finnish_labels = {U"aihe", U"otsikko", U"teema", U"yleisö", U"kohderyhmä", U"kuulijat", U"yleisönä", U"kohderyhmänä", U"kuulijoina", U"katsojina", U"sisältö",
                                      U"aiheet", U"kohdat"};
  const Text label = trimmed(text.slice(0, at));
  if (after.size() > 3 && starts_with_phrase(after, U"on") &&
      std::any_of(finnish_labels.begin(), finnish_labels.end(), [&](const auto& l) { return ends_with_phrase(label, l); })) {
    std::size_t from = i + 2;
    while (from < text.size() && is_space(text.lower[from])) ++from;
    return from;
  }
  // The Finnish essive says "as" itself: "yleisönä X" is "X as the audience", its value right after a space.
  static const List essives = {U"yleisönä", U"kohderyhmänä", U"kuulijoina", U"katsojina"};
  if (i > at && std::any_of(essives.begin(), essives.end(), [&](const auto& l) { return ends_with_phrase(label, l); })) return i;
  for (const auto& copula : copulas()) {
    if (copula.size() < after.size() && starts_with_phrase(after, copula)) {
      std::size_t from = i + copula.size();
      // "is:" and "sind –" as well.
      while (from < text.size() && (is_space(text.lower[from]) || text.lower[from] == U':')) ++from;
      return from;
    }
  }
  return std::nullopt;
}

// "Chủ đề mình chọn là X", "the topic I picked is X", "el tema que elegí es X": who asks chose what the label
// names, said between the label and its copula; where those words end, when they are all there.
std::optional<std::size_t> chosen_by_asker_end(const Text& text, std::size_t at) {
  static const List choosing = longest_first({U"chose", U"picked", U"selected", U"have chosen", U"'ve chosen", U"chosen",
                                              U"elegí", U"escogí", U"he elegido", U"elegimos", U"escolhi", U"escolhemos",
                                              U"j'ai choisi", U"ai choisi", U"avons choisi", U"choisi", U"gewählt habe", U"ausgewählt habe",
                                              U"ho scelto", U"scelto", U"gekozen heb", U"pilih", U"pilihkan", U"memilih",
                                              U"chọn", U"đã chọn", U"lựa chọn", U"wybrałem", U"wybrałam", U"valde",
                                              U"выбрал", U"выбрала", U"seçtiğim"});
  static const List choosers = longest_first({U"i", U"we", U"that", U"which", U"que", U"qu'", U"j'", U"je", U"nous", U"yo",
                                              U"eu", U"ich", U"das", U"wir", U"io", U"ik", U"dat", U"yang", U"saya", U"aku",
                                              U"kami", U"mà", U"em", U"mình", U"tôi", U"anh", U"chị", U"con", U"cháu",
                                              U"jag", U"som", U"я", U"который", U"которую", U"jaki", U"który", U","});
  std::size_t pos = at;
  bool chosen = false;
  for (int taken = 0; taken < 6; ++taken) {
    while (pos < text.size() && is_space(text.lower[pos])) ++pos;
    const Text rest = text.slice(pos, text.size());
    std::size_t length = 0;
    bool verb = false;
    for (const List* list : {&choosing, &choosers}) {
      for (const auto& word : *list) {
        if (word.size() > length && word.size() < rest.size() && starts_with_phrase(rest, word)) {
          length = word.size();
          verb = list == &choosing;
        }
      }
    }
    if (length == 0) break;
    chosen = chosen || verb;
    pos += length;
  }
  if (!chosen) return std::nullopt;
  return pos;
}

std::size_t after_spaces(const Text& text, std::size_t at) {
  while (at < text.size() && is_space(text.lower[at])) ++at;
  return at;
}

// Where the articles at the front end ("The main points", "O público").
std::size_t after_determiners(const Text& text) {
  std::size_t at = 0;
  for (bool more = true; more;) {
    more = false;
    const Text rest = text.slice(at, text.size());
    for (const auto& word : label_determiners()) {
      if (word.size() < rest.size() && starts_with_phrase(rest, word)) {
        at = after_spaces(text, at + word.size());
        more = true;
        break;
      }
    }
  }
  return at;
}

// Where a kind of presentation standing first ends ("Sunum", "발표", "Präsi"); npos when none does.
// A class in a form names who is taught ("Class: 7B"), never the subject.
std::size_t vehicle_end(const Text& text) {
  for (const auto& word : short_vehicles()) {
    if (starts_with_phrase(text, word)) return word.size();
  }
  static const List groups = {U"class", U"clase", U"classe", U"klasse", U"kelas"};
  for (const auto& word : groups) {
    if (starts_with_phrase(text, word)) return npos;
  }
  const VehicleAt vehicle = vehicle_in(text);
  if (vehicle.from != 0) return npos;
  // A word found by its stem ends where its letters do ("Prezentacja:").
  std::size_t end = vehicle.to;
  while (end > 0 && !word_char(text.lower[end - 1])) --end;
  return end;
}

// "幫忙做個簡報：X", "Need a deck: X": only asking words and a kind of presentation before a colon.
std::optional<std::size_t> asked_vehicle_colon(const Text& text) {
  const std::size_t colon = text.typed.find_first_of(U":：");
  if (colon == npos || colon == 0) return std::nullopt;
  const Text before = trimmed(text.slice(0, colon));
  const VehicleAt vehicle = vehicle_in(before);
  if (vehicle.from == npos) return std::nullopt;
  // "Sunum lazım: X", "PPT 부탁해요: X", "प्रेजेंटेशन चाहिए: X": the asking may follow the kind as well.
  Text asking = before.slice(0, vehicle.from);
  // "Build 6 slides: X": the count of the kind is said with it, and read apart.
  if (auto span = count_span(before); span && span->from < vehicle.from && span->to >= vehicle.from) {
    // After a count a colon opens a list far more often ("6 slides: A, B, C"): only one title up to the stop is read.
    const std::size_t stop = text.typed.find_first_of(U".!?。！？\n", colon + 1);
    const Text value = trimmed(text.slice(colon + 1, stop == npos ? text.size() : stop));
    // A title is written with its capital; a point of a list seldom is ("6 slides: revenue, costs").
    // A count alone before the colon ("6 slides: X") asks for nothing; it heads the list.
    if (value.empty() || value.typed.find_first_of(U",;、，；") != npos || !u_isupper(static_cast<UChar32>(value.typed.front())) ||
        trimmed(before.slice(0, span->from)).empty()) {
      return std::nullopt;
    }
    asking = trimmed(before.slice(0, span->from));
  }
  Text after = trimmed(before.slice(vehicle.to, before.size()));
  // "… eine Präsentation zu folgendem Thema: X": words that point ahead to the title stand for it.
  static const List pointing_ahead = longest_first({U"on the following", U"on the following topic", U"about the following",
                                                    U"zu folgendem thema", U"über folgendes thema", U"sur le sujet suivant",
                                                    U"sobre el siguiente tema", U"sobre o seguinte tema", U"erről",
                                                    U"a következő témáról", U"a következő témában", U"ezzel a címmel",
                                                    U"на следующую тему", U"na následující téma", U"na następujący temat"});
  bool pointed = false;
  for (const auto& words : pointing_ahead) {
    if (ends_with_phrase(after, words)) {
      after = trimmed(after.slice(0, after.size() - words.size()));
      pointed = true;
      break;
    }
  }
  if (vehicle.from == 0 && after.empty() && !pointed) return std::nullopt;
  if (!nothing_but(asking, {&request_leads(), &filler_words(), &measure_words(), &label_determiners(), &articles()})) return std::nullopt;
  // "des slides sur : A, B": a marker of the subject after the kind opens a list of its content.
  const bool marked = std::any_of(subject_markers().begin(), subject_markers().end(), [&](const auto& m) { return find_phrase(after, m) != npos; });
  if (!after.empty() && (marked || !nothing_but(after, {&request_leads(), &request_tails(), &wanting_verbs(), &polite_words(), &filler_words()}))) {
    return std::nullopt;
  }
  return colon + 1;
}

std::optional<int> count_in(const Text& value) {
  if (auto span = count_span(value)) return span->value;
  Text bare = without_leading(trimmed(value), {&count_qualifiers(), &filler_words()});
  // "8개로 해줘", "8つで", "八つでお願いします": the counter of things, its particle and the asking after the figure.
  static const List asked_after = longest_first({U"でお願いします", U"でお願い", U"にしてください", U"にして", U"로 해 주세요",
                                                 U"로 해주세요", U"로 해줘", U"로 할게요", U"로", U"で", U"に", U"요", U"吧", U"就行", U"就好"});
  {
    Text t = trimmed(bare, U" .。!！");
    for (const auto& after : asked_after) {
      if (after.size() < t.size() && t.lower.ends_with(after)) {
        t = trimmed(t.slice(0, t.size() - after.size()));
        break;
      }
    }
    if (const auto counted = counted_things_at(t, 0); counted && counted->first == t.size()) return counted->second;
  }
  if (bare.empty()) return std::nullopt;
  int number = 0;
  std::size_t digits = 0;
  for (char32_t c : bare.lower) {
    const int d = digit_value(c);
    if (d < 0) break;
    number = number * 10 + d;
    ++digits;
  }
  if (digits > 0 && digits <= 2 && (digits == bare.size() || nothing_but(bare.slice(digits, bare.size()), {&slide_words()}))) {
    return number;
  }
  if (digits == 0) return number_word_value(bare.lower);
  return std::nullopt;
}

// "参加者は X が多いです", "참석자는 X가 대부분이에요", "听众以X居多": the predicate that says they are mostly X
// leaves X, who they are.
Text without_share_of_them(const Text& value) {
  static const List shares = longest_first({
      U"が多いです", U"が多い", U"が多めです", U"が多め", U"がほとんどです", U"がほとんど", U"が中心です", U"が中心",
      U"がメインです", U"がメイン", U"が大半です", U"が大半", U"ばかりです", U"ばかり", U"이 많아요", U"가 많아요",
      U"이 많습니다", U"가 많습니다", U"이 많음", U"가 많음", U"이 대부분이에요", U"가 대부분이에요", U"이 대부분입니다",
      U"가 대부분입니다", U"이 대부분", U"가 대부분", U"居多", U"为主", U"為主", U"比较多", U"比較多", U"占多数", U"佔多數",
      U"เป็นส่วนใหญ่", U"ส่วนใหญ่"});
  const Text t = trimmed(value, U" .。!！");
  for (const auto& share : shares) {
    if (share.size() < t.size() && t.lower.ends_with(share)) {
      Text who = trimmed(t.slice(0, t.size() - share.size()));
      // "以X为主": the preposition that opens the pair goes too.
      if (who.size() > 1 && (who.typed.front() == U'以' || who.typed.front() == U'由')) who = trimmed(who.slice(1, who.size()));
      return who.empty() ? value : who;
    }
  }
  return value;
}

// Where a request's own verb phrase, joined on by the particle that marks what the value is to be, closes a
// value ("X로 해 주시고", "X으로 부탁해요", "「X」でお願いします", "Xにしてください", "X就好"); npos when none does.
// Korean: the particle "(으)로" then verbs of doing or asking in any ending; "로" is a particle only after a
// syllable with no final consonant or with ㄹ, else it belongs to the noun ("경로").
std::size_t asked_verb_tail(const Text& value) {
  const auto all = words(value);
  if (all.size() >= 2 && hangul(value.typed.back())) {
    static const List verbs = {U"해", U"하", U"했", U"할", U"부탁", U"주", U"줘", U"좋", U"되", U"돼", U"만들어", U"정해", U"잡아"};
    std::size_t k = all.size();
    while (k > 1 && std::any_of(verbs.begin(), verbs.end(), [&](const auto& v) { return all[k - 1].lower.starts_with(v); })) --k;
    if (k < all.size()) {
      const std::u32string& item = all[k - 1].lower;
      std::size_t particle = item.ends_with(U"으로") ? 2 : 0;
      if (particle == 0 && item.size() >= 2 && item.back() == U'로' && hangul(item[item.size() - 2])) {
        const int final = static_cast<int>(item[item.size() - 2] - 0xAC00) % 28;
        if (final == 0 || final == 8) particle = 1;
      }
      if (particle > 0 && item.size() > particle) {
        const std::size_t at = value.lower.rfind(item);
        if (at != npos) return at + item.size() - particle;
      }
    }
  }
  // Japanese: "で", "に", "と" marking what it is to be, then a verb of asking or making.
  static const List japanese = longest_first({U"でお願いします", U"でお願いいたします", U"でお願いできますか", U"でお願い",
                                              U"でおねがいします", U"でよろしくお願いします", U"でよろしく", U"で頼みます",
                                              U"で頼む", U"でいいです", U"でいい", U"で大丈夫です", U"にしてください",
                                              U"にしてほしいです", U"にしてほしい", U"にしてもらえますか", U"にして",
                                              U"としてください", U"にします"});
  // Chinese: "就好", "就行", "即可" close a request as "that will do".
  static const List chinese = longest_first({U"就好", U"就好了", U"就行", U"就行了", U"就可以", U"就可以了", U"即可"});
  for (const List* list : {&japanese, &chinese}) {
    for (const auto& tail : *list) {
      if (tail.size() + 1 >= value.size() || !value.lower.ends_with(tail)) continue;
      const char32_t before = value.lower[value.size() - tail.size() - 1];
      if (!spaceless(before) && before != U'」' && before != U'』' && before != U'”') continue;
      return value.size() - tail.size();
    }
  }
  return npos;
}

Text without_copula_tail(Text value) {
  if (const std::size_t at = asked_verb_tail(value); at != npos) value = trimmed(value.slice(0, at));
  for (const auto& tail : copula_tails()) {
    if (tail.size() < value.size() && value.lower.compare(value.size() - tail.size(), tail.size(), tail) == 0) {
      return trimmed(value.slice(0, value.size() - tail.size()));
    }
  }
  // "テーマは「X」で、…": the copula joining on to what follows; after kana it may end a word of its own ("そで").
  if (value.size() > 2 && value.lower.back() == U'で') {
    const char32_t before = value.lower[value.size() - 2];
    if (!(before >= 0x3040 && before <= 0x309F)) return trimmed(value.slice(0, value.size() - 1));
  }
  return value;
}

// Where a kind of presentation that qualifies a label ends: "of my talk", "de la presentación",
// "презентации"; npos when none follows the label.
std::size_t qualifying_kind_end(const Text& text, std::size_t label_end) {
  static const List connectors = {U"of", U"for", U"de", U"del", U"des", U"du", U"der", U"di", U"della", U"dello", U"van",
                                  U"da", U"do", U"dos", U"dla", U"для"};
  std::size_t at = after_spaces(text, label_end);
  for (int step = 0; step < 4 && at < text.size(); ++step) {
    const Text rest = text.slice(at, text.size());
    if (const std::size_t end = vehicle_end(rest); end != npos) return at + end;
    std::size_t next = npos;
    for (const List* list : {&connectors, &label_determiners()}) {
      for (const auto& word : *list) {
        if (word.size() < rest.size() && starts_with_phrase(rest, word)) {
          next = after_spaces(text, at + word.size());
          break;
        }
      }
      if (next != npos) break;
    }
    if (next == npos) return npos;
    at = next;
  }
  return npos;
}

struct Parsed {
  Field field;
  std::size_t value_from;  // npos for a label alone
  bool by_kind = false;    // the label is the kind of presentation itself ("Presentation: X")
};

// The label at the front of `text` (after articles, and after a kind of presentation that it
// qualifies), and where its value starts.
std::optional<Parsed> parse_label(const Text& text) {
  const std::size_t opened = after_determiners(text);
  std::size_t at = opened;
  const std::size_t kind = vehicle_end(text.slice(opened, text.size()));
  const std::size_t kind_end = kind == npos ? npos : opened + kind;
  if (kind_end != npos) {
    // "Sunum konusu:", "발표 주제:", "presentation topic:"
    const std::size_t next = after_spaces(text, kind_end);
    if (auto label = label_at_front(text.slice(next, text.size())); label && label->field == Field::subject) at = next;
  }
  const Text rest = text.slice(at, text.size());
  if (auto label = label_at_front(rest)) {
    if (trimmed(rest.slice(label->size, rest.size())).empty()) return Parsed{label->field, npos};
    // "for" names listeners after a colon only ("For: new hires").
    const bool word_of_its_own = rest.lower.compare(0, label->size, U"for") == 0;
    // "หัวข้อมี X, Y", "the topics include X, Y": a verb of having or holding after a label of a list opens the
    // list, whether the label alone would name the subject.
    static const List holding = longest_first({U"มี", U"ได้แก่", U"ประกอบด้วย", U"include", U"includes", U"umfassen",
                                               U"incluyen", U"incluem", U"comprennent", U"includono", U"omvatten",
                                               U"bao gồm", U"gồm", U"gồm có", U"meliputi", U"включают", U"包括", U"有"});
    if (one_of(list_labels(), rest.lower.substr(0, label->size))) {
      const bool written_on = spaceless(rest.lower[label->size - 1]);
      const Text after = written_on ? rest.slice(label->size, rest.size()) : trimmed(rest.slice(label->size, rest.size()));
      for (const auto& verb : holding) {
        const bool opens = written_on ? after.lower.starts_with(verb) : starts_with_phrase(after, verb);
        if (!opens || verb.size() >= after.size()) continue;
        std::size_t from = rest.size() - after.size() + verb.size();
        while (from < rest.size() && (is_space(rest.lower[from]) || rest.lower[from] == U':' || rest.lower[from] == U'：')) ++from;
        return Parsed{Field::points, at + from};
      }
    }
    if (auto from = value_start(rest, label->size, word_of_its_own)) return Parsed{label->field, at + *from};
    // "Puntos a tratar:", "Points à aborder :", "Points to cover:", "Punkte zum Besprechen:": what is to be done with
    // them, said before the colon, still labels the list.
    if (const std::size_t colon = rest.typed.find_first_of(U":：", label->size); colon != npos) {
      static const List to_do = {U"to", U"a", U"à", U"para", U"por", U"zu", U"zum", U"da", U"om", U"để", U"yang"};
      const Text between = trimmed(rest.slice(label->size, colon));
      const auto said = words(between);
      if (said.size() >= 2 && said.size() <= 3 && one_of(to_do, said.front().lower) && between.typed.find_first_of(U",.;") == npos) {
        if (auto from = value_start(rest, colon, true)) return Parsed{label->field, at + *from};
      }
    }
    if (auto chosen = chosen_by_asker_end(rest, label->size)) {
      if (auto from = value_start(rest, *chosen, false)) return Parsed{label->field, at + *from};
    }
    // "The subject of my talk is", "Tema de la presentación:", "Тема презентации:", "Zielgruppe der Präsentation:"
    if (const std::size_t end = qualifying_kind_end(rest, label->size); end != npos) {
      if (auto from = value_start(rest, end, false)) return Parsed{label->field, at + *from};
    }
  }
  if (kind_end != npos && after_spaces(text, kind_end) < text.size()) {
    if (auto from = value_start(text, kind_end, true)) return Parsed{Field::subject, *from, true};
  }
  if (auto from = asked_vehicle_colon(text)) return Parsed{Field::subject, *from, true};
  return std::nullopt;
}

// "**Topic:** X": emphasis pasted from a chat or a document.
Text without_emphasis(const Text& text) {
  if (!text.typed.starts_with(U"**") && !text.typed.starts_with(U"__")) return text;
  std::u32string plain;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (i + 1 < text.size() && text.typed[i] == text.typed[i + 1] && (text.typed[i] == U'*' || text.typed[i] == U'_')) {
      ++i;
      continue;
    }
    plain.push_back(text.typed[i]);
  }
  return Text::of(plain);
}

// "Note: the audience is mostly engineers", "PS: slides - 8": one word of its own before a label.
Text without_aside(const Text& text) {
  const std::size_t colon = text.typed.find_first_of(U":：");
  if (colon == npos || colon == 0 || word_count(text.slice(0, colon)) != 1 || parse_label(text)) return text;
  const Text after = trimmed(text.slice(colon + 1, text.size()));
  return parse_label(after) ? after : text;
}

}  // namespace

// "あと聞くのは…", "还有听众是…", "그리고 대상은 …": a word that joins the clause on to what was said before
// stands ahead of its label.
Text without_joining_word(const Text& text) {
  static const List joining = longest_first({U"あと", U"それと", U"それから", U"そして", U"また", U"还有", U"還有", U"另外",
                                             U"然后", U"然後", U"그리고", U"또", U"아 그리고"});
  for (const auto& word : joining) {
    if (word.size() + 1 >= text.size() || !text.lower.starts_with(word)) continue;
    const Text rest = trimmed(text.slice(word.size(), text.size()), U" ,、，");
    if (parse_label(rest)) return rest;
  }
  return text;
}

std::optional<Labelled> labelled_field(const Text& clause) {
  const Text text = without_joining_word(without_aside(trimmed(without_emphasis(trimmed(clause)))));
  const auto parsed = parse_label(text);
  if (!parsed) return std::nullopt;
  Labelled out{parsed->field, Text(), std::nullopt, Text()};
  if (parsed->value_from == npos) {
    // A label alone fills nothing: only the label of a list stands so, before its items.
    if (parsed->field != Field::points) return std::nullopt;
    return out;
  }
  Text value = trimmed(text.slice(parsed->value_from, text.size()));
  // "Topic: X. audience: Y": a stop, then another labelled field.
  for (std::size_t i = 0; i + 1 < value.size(); ++i) {
    if (std::u32string_view(U".;。；|").find(value.typed[i]) == std::u32string_view::npos) continue;
    if (value.typed[i] == U'.' && !is_space(value.typed[i + 1])) continue;
    const Text after = trimmed(value.slice(i + 1, value.size()));
    if (after.empty()) break;
    if (auto next = parse_label(after); next && next->value_from != npos) {
      out.rest = after;
      value = trimmed(value.slice(0, i));
      break;
    }
  }
  // "The topic is X and the audience is Y"
  if (out.rest.empty()) {
    for (const auto& word : conjunctions()) {
      for (std::size_t at = find_phrase(value, word); at != npos && out.rest.empty(); at = find_phrase(value, word, at + 1)) {
        if (at == 0) continue;
        const Text after = trimmed(value.slice(at + word.size(), value.size()));
        if (auto next = parse_label(after); next && next->value_from != npos && next->field != Field::points) {
          out.rest = after;
          value = trimmed(value.slice(0, at));
        }
      }
    }
  }
  // "듣는 사람은 …이에요 감사합니다": thanks closing the listeners' sentence are none of them.
  if (parsed->field == Field::listeners) value = without_share_of_them(without_closing_thanks(value));
  value = without_copula_tail(value);
  // 「睡眠の科学」, 《…》: a value wholly in quotes.
  static const std::u32string_view opens = U"「『《“\"«";
  static const std::u32string_view closes = U"」』》”\"»";
  if (value.size() > 2) {
    const std::size_t kind = opens.find(value.typed.front());
    if (kind != std::u32string_view::npos && value.typed.back() == closes[kind] &&
        value.typed.find(closes[kind], 1) == value.size() - 1) {
      value = trimmed(value.slice(1, value.size() - 1));
    }
  }
  if (value.empty()) return std::nullopt;
  // "Presentation: 8 slides on volcanoes": what follows the kind may ask as a request does.
  if (parsed->by_kind) {
    if (auto span = count_span(value); span && span->from == 0) {
      const Text after = trimmed(value.slice(span->to, value.size()));
      Text subject = after;
      for (const auto& marker : subject_markers()) {
        if (marker.size() < after.size() && starts_with_phrase(after, marker)) {
          subject = trimmed(after.slice(marker.size(), after.size()));
          break;
        }
      }
      if (!subject.empty()) {
        out.count = span->value;
        value = subject;
      }
    }
  }
  // "Erstelle 8 Folien: X": the count said with the kind before the colon.
  if (parsed->by_kind && !out.count && out.field == Field::subject) {
    if (auto span = count_span(text.slice(0, parsed->value_from))) out.count = span->value;
  }
  if (out.field == Field::count) {
    out.count = count_in(value);
    if (!out.count) {
      // "Slides: an intro to Git" names the subject.
      if (vehicle_end(text.slice(after_determiners(text), text.size())) == npos) return std::nullopt;
      out.field = Field::subject;
    }
  }
  out.value = value;
  return out;
}

std::optional<Text> filled_from_label(const Labelled& label, Reading& reading, bool listeners_apart) {
  switch (label.field) {
    case Field::subject: {
      if (label.count) reading.slide_count = label.count;
      if (reading.subject) return label.value;
      // "Presentation: volcanoes for 5th graders"; once the listeners are named, here or after it, "for" is
      // the subject's own ("… for the parents? Topic: reading apps for kids").
      const bool named_apart = reading.audience || listeners_apart || labels_listeners(label.rest);
      if (auto who = named_apart ? std::nullopt : audience_of(label.value, false, true); who && !trimmed(who->rest).empty()) {
        reading.audience = who->who;
        reading.subject = trimmed(who->rest).utf8();
      } else {
        reading.subject = label.value.utf8();
      }
      return std::nullopt;
    }
    case Field::listeners: reading.audience = label.value.utf8(); return std::nullopt;
    case Field::count: reading.slide_count = label.count; return std::nullopt;
    case Field::tone: reading.tone = label.value.utf8(); return std::nullopt;
    case Field::points:
      // "Inhalt: keine Ahnung", "Points: up to you": the points are left to the planner.
      if (label.value.empty() || leaves_choice(label.value)) return std::nullopt;
      return label.value;
  }
  return std::nullopt;
}

bool labels_listeners(const Text& sentence) {
  for (const auto& clause : split_clauses(sentence)) {
    for (auto label = labelled_field(clause); label; label = label->rest.empty() ? std::nullopt : labelled_field(label->rest)) {
      if (label->field == Field::listeners && !label->value.empty()) return true;
    }
  }
  return false;
}

const List& subject_label_words() { return subject_labels(); }

bool names_list(const Text& text) {
  const Text t = trimmed(text);
  // "เนื้อหาคือ", "the points are": the label with its copula, the list following.
  // "เนื้อหาเป็น", "เนื้อหาขอเป็น": Thai says what the content is to be with "to be as", asked or not.
  static const List being_as = {U"เป็น", U"ขอเป็น", U"ขอให้เป็น"};
  return !t.empty() && nothing_but(t, {&list_labels(), &label_determiners(), &copulas(), &being_as});
}

Text without_trailing_list_label(const Text& head) {
  // "mit folgenden Punkten", "avec comme points", "with the following topics", "con los siguientes puntos"
  static const List withs = longest_first({U"with", U"mit", U"avec", U"avec comme", U"comme", U"con", U"com", U"dengan",
                                           U"với", U"met", U"including"});
  static const List following = {U"following", U"folgenden", U"folgende", U"suivants", U"suivantes", U"siguientes",
                                 U"seguintes", U"seguenti", U"volgende", U"these", U"diesen", U"ces", U"estos", U"estes"};
  for (const auto& label : list_labels()) {
    if (label.size() >= head.size() || !ends_with_phrase(head, label)) continue;
    std::size_t start = head.size() - label.size();
    for (bool more = true; more;) {
      more = false;
      std::size_t end = start;
      while (end > 0 && is_space(head.lower[end - 1])) --end;
      for (const List* list : {&label_determiners(), &following, &withs}) {
        for (const auto& word : *list) {
          if (word.size() > end || !ends_with_phrase(head.slice(0, end), word)) continue;
          const bool with = list == &withs;
          start = end - word.size();
          if (with) return trimmed(head.slice(0, start));
          more = true;
          break;
        }
        if (more) break;
      }
    }
    // "…for my class topics:", "ให้นักเรียน ม.2 หัวข้อ:": the label alone after the words it follows.
    // A lone verb before it ("gồm các ý:") leads into the list with the label and goes with it.
    const Text before = trimmed(head.slice(0, start));
    return word_count(before) < 2 ? head : before;
  }
  return head;
}

bool label_alone(const Text& text) {
  const auto parsed = parse_label(without_aside(trimmed(text)));
  if (parsed && parsed->value_from == npos) return true;
  // "Language - French": the language a request asks for is read with its label.
  static const List language_labels = {U"language", U"sprache", U"langue", U"idioma", U"língua", U"lingua", U"taal",
                                       U"język", U"язык", U"dil", U"språk", U"bahasa", U"ngôn ngữ", U"ภาษา", U"भाषा",
                                       U"语言", U"語言", U"言語", U"언어"};
  if (one_of(language_labels, trimmed(text).lower)) return true;
  // A kind of presentation alone, or with the label it qualifies ("Sunum konusu", "deck").
  const Text whole = trimmed(text);
  const std::size_t opened = after_determiners(whole);
  const std::size_t end = vehicle_end(whole.slice(opened, whole.size()));
  return end != npos && opened + end == whole.size();
}

std::vector<Text> lines_of_form(const std::vector<Text>& lines) {
  std::vector<Text> out;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const Text line = trimmed(without_emphasis(trimmed(lines[i], U" \t")), U" \t");
    const bool closed = !line.empty() && (line.typed.back() == U':' || line.typed.back() == U'：');
    const auto parsed = closed ? parse_label(trimmed(line)) : std::nullopt;
    // "Audience:" with "teachers" on the next line; a list's label keeps its items apart.
    if (parsed && parsed->value_from == npos && parsed->field != Field::points && i + 1 < lines.size()) {
      const Text next = trimmed(lines[i + 1], U" \t");
      if (!next.empty() && marker_length(next.typed) == 0 && !parse_label(next)) {
        out.push_back(trimmed(Text::of(line.typed + U" " + next.typed)));
        ++i;
        continue;
      }
      // "Audience:" over a list of groups: they watch together ("teachers & parents").
      if (parsed->field == Field::listeners && marker_length(next.typed) > 0) {
        std::u32string who;
        for (; i + 1 < lines.size() && marker_length(trimmed(lines[i + 1], U" \t").typed) > 0; ++i) {
          const Text item = without_marker(trimmed(lines[i + 1], U" \t"));
          if (!item.empty()) who += (who.empty() ? U"" : U" & ") + item.typed;
        }
        if (!who.empty()) out.push_back(trimmed(Text::of(line.typed + U" " + who)));
        continue;
      }
    }
    // A line of a list keeps its marker, a dash as well: its item stays one, commas and all.
    const Text kept = marker_length(line.typed) > 0 ? line : trimmed(without_list_label(line));
    if (!kept.empty()) out.push_back(kept);
  }
  return out;
}

Text without_list_label(const Text& line) {
  Text text = trimmed(line, U" \t");
  if (text.empty() || (text.typed.back() != U':' && text.typed.back() != U'：')) return line;
  const Text before = trimmed(text.slice(0, text.size() - 1), U" \t");
  // "Audience:" alone on its line: whatever its field, a label alone is no point.
  if (const auto parsed = parse_label(trimmed(before)); parsed && parsed->value_from == npos) return Text();
  for (const auto& label : list_labels()) {
    if (label.size() > before.size() || !ends_with_phrase(before, label)) continue;
    std::size_t start = before.size() - label.size();
    const bool written_on = spaceless(label.front()) || hangul(label.front());
    // Articles before the label go with it ("Los puntos:", "The main points:").
    for (bool more = true; more && start > 0;) {
      more = false;
      std::size_t end = start;
      while (end > 0 && is_space(before.lower[end - 1])) --end;
      for (const auto& word : label_determiners()) {
        if (word.size() > end || before.lower.compare(end - word.size(), word.size(), word) != 0) continue;
        const std::size_t from = end - word.size();
        if (from > 0 && word_char(before.lower[from - 1])) continue;
        start = from;
        more = true;
        break;
      }
    }
    std::size_t edge = start;
    while (edge > 0 && is_space(before.lower[edge - 1])) --edge;
    // Only a label that stands on its own closes the line: at its start, after a stop, or after a
    // space in a script that writes words together ("大学生向け 入れてほしいのは：").
    if (edge == 0 || stop_char(before.lower[edge - 1]) || (written_on && edge < start)) {
      return trimmed(before.slice(0, edge), U" \t");
    }
    // "I'd like these points:", "I want to cover:": the words of asking go with the label.
    std::size_t sentence = edge;
    while (sentence > 0 && !stop_char(before.lower[sentence - 1])) --sentence;
    const Text asking = trimmed(before.slice(sentence, start));
    static const List joiners = {U"to", U"zu", U"à", U"de"};
    if (!asking.empty() && nothing_but(asking, {&request_leads(), &filler_words(), &label_determiners(), &joiners})) {
      return trimmed(before.slice(0, sentence), U" \t");
    }
  }
  return line;
}

namespace {

// Words that name a title before it ("titled", "intitulée", "mit dem Titel", "на тему").
const List& title_markers() {
  static const List markers = longest_first({
      U"titled", U"entitled", U"called", U"named", U"with the title", U"under the title", U"title", U"intitulé",
      U"intitulée", U"appelé", U"appelée", U"nommé", U"nommée", U"titulado", U"titulada", U"llamado", U"llamada",
      U"intitulado", U"intitulada", U"chamado", U"chamada", U"intitolato", U"intitolata", U"chiamato", U"chiamata",
      U"mit dem titel", U"mit titel", U"namens", U"genannt", U"getiteld", U"met de titel", U"genaamd",
      U"pod tytułem", U"pt.", U"o tytule", U"z tytułem", U"zatytułowany", U"zatytułowana", U"zatytułowaną", U"s názvem",
      U"s titulem", U"pod názvem", U"nazvanou", U"με τίτλο", U"με θέμα", U"cu titlul", U"intitulată", U"під назвою",
      U"з назвою", U"под названием", U"с названием", U"на тему", U"başlıklı",
      U"adlı", U"med titeln", U"berjudul", U"dengan judul", U"có tiêu đề", U"với tiêu đề", U"tên là", U"ชื่อ",
      // their plural forms, agreeing with the slides named ("des diapos intitulées", "láminas tituladas")
      U"intitulés", U"intitulées", U"appelés", U"appelées", U"nommés", U"nommées", U"titulados", U"tituladas",
      U"intitulados", U"intituladas", U"llamados", U"llamadas", U"chamados", U"chamadas", U"intitolati", U"intitolate",
      U"शीर्षक", U"题为", U"題為", U"名为", U"名為", U"标题为", U"標題為", U"제목은", U"제목", U"タイトルは", U"題名は",
  });
  return markers;
}

const List& item_nouns();

// A preposition or article that joins a label of the subject on to the request ("dal titolo", "com o
// tema", "with the theme", "sous le titre"): it goes with the label.
const List& label_joiners() {
  static const List list = longest_first({U"with the", U"with", U"under the", U"on the", U"the", U"mit dem", U"mit",
                                          U"zum", U"unter dem", U"avec le", U"avec pour", U"avec", U"sous le", U"le",
                                          U"dont le", U"con il", U"con el", U"con la", U"con", U"dal", U"dalla", U"col",
                                          U"sul", U"il", U"el", U"la", U"com o", U"com a", U"com", U"de", U"do", U"da",
                                          U"o", U"met het", U"met de", U"met", U"het", U"pod", U"z", U"с", U"под", U"na",
                                          U"dengan", U"với", U"theo"});
  return list;
}

// Where a phrase of `list` ends the text right at `end`, as whole words; npos when none does.
std::size_t phrase_ending_at(const Text& text, std::size_t end, const List& list) {
  for (const auto& phrase : list) {
    if (phrase.size() > end) continue;
    const std::size_t at = end - phrase.size();
    if (text.lower.compare(at, phrase.size(), phrase) == 0 && find_phrase(text, phrase, at) == at) return at;
  }
  return npos;
}

std::size_t before_spaces(const Text& text, std::size_t end) {
  while (end > 0 && is_space(text.typed[end - 1])) --end;
  return end;
}

// Straight quotes and the single curly ones are apostrophes too ("d'érable", "children’s"): such a mark
// opens a quote only after a space or a stop, and closes one only before a space, a stop or the end.
bool apostrophe_like(char32_t c) { return c == U'\'' || c == U'’' || c == U'‘' || c == U'"'; }

// Korean and Japanese glue their particles onto a closing quote ("'…'이라는", "'…'を").
bool quote_edge(const Text& text, std::size_t at) {
  return at >= text.size() || !word_char(text.typed[at]) || hangul(text.typed[at]) || spaceless(text.typed[at]);
}

// The closing mark of a quote opened at `open`; npos when it opens none. A quote left open runs to the
// end of the text, since a clause may be cut before its closing mark.
std::size_t quote_close(const Text& text, std::size_t open) {
  static const std::u32string_view opens = U"\"“„«‹「『《〈'‘";
  static const std::u32string_view closes[] = {U"\"", U"”“", U"“”", U"»", U"›", U"」", U"』", U"》", U"〉", U"'", U"’'"};
  const std::size_t kind = opens.find(text.typed[open]);
  if (kind == std::u32string_view::npos) return npos;
  const bool straight = apostrophe_like(text.typed[open]);
  if (straight && open > 0 && word_char(text.typed[open - 1])) return npos;
  for (std::size_t i = open + 1; i < text.size(); ++i) {
    if (closes[kind].find(text.typed[i]) == std::u32string_view::npos) continue;
    if (straight && !quote_edge(text, i + 1)) continue;
    return i;
  }
  return straight ? npos : text.size();
}

// Where the words that frame a quote as the title start, the quote opening at `open`; npos when none
// does. A marker of a title or of the subject ("titled", "sur", "на тему"), a label of the subject with
// its copula ("le thème est", "dal titolo", "tema"), or a kind of presentation right before it
// ("Präsentation „…“", "une présentation « … »") frame it; so does a colon before a quote that closes the
// text ("…की प्रेजेंटेशन चाहिए: '…'").
// "« … » de 8 diapositives", "„…“ mit 6 Folien", "“…” with ten slides": the count of the deck, with at most its
// preposition before it, goes on from the kind and leaves the title whole.
bool count_follows(const Text& after) {
  const auto span = count_span(after);
  if (!span || span->slide_word == npos) return false;
  const Text before = trimmed(after.slice(0, span->from));
  return before.empty() || (word_count(before) == 1 && before.size() <= 4);
}

// "… '…' to show the neighbours", "… "…" trước cả lớp": what follows the quotes names whom it is shown to
// or given before, never more of the title.
bool whom_follows(const Text& after) {
  return shown_to_as_purpose(after, true).has_value();
}

std::size_t title_frame(const Text& text, std::size_t open, std::size_t close) {
  std::size_t edge = before_spaces(text, open);
  bool colon = false;
  // A dash after the asking sets the title apart as a colon does ("… बना दो - '…'").
  while (edge > 0 && std::u32string_view(U":：-–—").find(text.typed[edge - 1]) != npos) {
    colon = true;
    edge = before_spaces(text, edge - 1);
  }
  if (std::size_t at = phrase_ending_at(text, edge, title_markers()); at != npos) {
    // "a slide called '…'" names one slide, not the deck; "9 slides titled '…'" counts the deck's.
    const std::size_t item = phrase_ending_at(text, before_spaces(text, at), item_nouns());
    if (item == npos) return at;
    const auto before = words(text.slice(0, item));
    const std::u32string& last = before.empty() ? U"" : before.back().lower;
    const bool figure = !last.empty() && std::all_of(last.begin(), last.end(), [](char32_t c) { return digit_value(c) >= 0; });
    const bool counted = figure || number_word_value(last).value_or(0) > 1;
    return counted ? at : npos;
  }
  std::size_t label_end = edge;
  if (std::size_t copula = phrase_ending_at(text, edge, copulas()); copula != npos) label_end = before_spaces(text, copula);
  if (std::size_t label = phrase_ending_at(text, label_end, subject_labels()); label != npos) {
    const std::size_t lead = phrase_ending_at(text, before_spaces(text, label), label_joiners());
    return lead != npos ? lead : label;
  }
  // After a marker of the subject or a kind, quotes may only set a word apart ("a talk about "growth"
  // and its limits"): they hold the title when the clause goes on with none of its words.
  const Text after = close >= text.size() ? Text{} : trimmed(text.slice(close + 1, text.size()), U" \t");
  // "… về "X" nhé, 7 slide": a word of politeness alone before the clause ends goes with the asking.
  const std::size_t clause_end = std::min(after.typed.find_first_of(U",.;!?，。；！？"), after.size());
  const bool ends_there = after.empty() || !word_char(after.typed.front()) ||
                          std::any_of(audience_leads().begin(), audience_leads().end(), [&](const auto& lead) { return starts_with_phrase(after, lead); }) ||
                          nothing_but(after.slice(0, clause_end), {&polite_words(), &filler_words(), &request_tails()}) ||
                          count_follows(after.slice(0, clause_end)) || whom_follows(after.slice(0, clause_end));
  if (!colon && ends_there) {
    if (std::size_t marker = phrase_ending_at(text, edge, subject_markers()); marker != npos) return marker;
  }
  if (const VehicleAt vehicle = vehicle_in(text.slice(0, edge)); ends_there && vehicle.from != npos && vehicle.to == edge) return edge;
  // "…की प्रेजेंटेशन चाहिए: '…'": the colon closes the sentence that asks for the kind, not a label of points
  // ("Cover: '…'", "topics: '…'").
  if (colon && trimmed(after).empty() && edge > 0) {
    const Text head = text.slice(0, edge);
    const std::size_t stop = head.typed.find_last_of(U".!?。！？");
    const Text sentence = stop == npos ? head : head.slice(stop + 1, head.size());
    const bool labels_points = phrase_ending_at(head, head.size(), point_labels()) != npos ||
                               phrase_ending_at(head, head.size(), point_verbs()) != npos ||
                               phrase_ending_at(head, head.size(), list_labels()) != npos;
    if (vehicle_in(sentence).from != npos && !labels_points) return edge;
  }
  return npos;
}

}  // namespace

const List& title_naming_words() { return title_markers(); }

namespace {

// Characters of private use stand for the marks while they are held: no word is made of them and no
// clause is cut at them.
constexpr std::u32string_view kHeldMarks = U",:;：，–—-";
constexpr std::size_t kClauseMarks = 5;
constexpr char32_t kFirstHeld = 0xE010;

}  // namespace

Text with_quoted_marks_held(const Text& text) {
  std::u32string held = text.typed;
  for (std::size_t open = 0; open < held.size(); ++open) {
    const std::size_t close = quote_close(text, open);
    if (close == npos || close == text.size()) continue;
    for (std::size_t i = open + 1; i < close; ++i) {
      // Dashes and hyphens join words inside quotes ("e-bikes"); only marks that cut clauses are held.
      if (const std::size_t mark = kHeldMarks.find(held[i]); mark < kClauseMarks) held[i] = kFirstHeld + static_cast<char32_t>(mark);
    }
    open = close;
  }
  return held == text.typed ? text : Text::of(held);
}

std::string without_unpaired_quotes(const std::string& text) {
  static constexpr std::pair<char32_t, char32_t> pairs[] = {{U'"', U'"'}, {U'“', U'”'}, {U'«', U'»'}, {U'「', U'」'},
                                                            {U'『', U'』'}, {U'《', U'》'}, {U'„', U'“'}, {U'‹', U'›'}};
  std::u32string out = to_u32(text);
  const bool low_opening = out.find(U'„') != std::u32string::npos;
  for (const auto& [open, close] : pairs) {
    // German opens low and closes with the mark English opens with ("„…“").
    if (open == U'“' && low_opening) continue;
    std::vector<std::size_t> opened;
    std::vector<std::size_t> stray;
    for (std::size_t i = 0; i < out.size(); ++i) {
      if (open == close && out[i] == open) {
        if (opened.empty()) opened.push_back(i);
        else opened.pop_back();
      } else if (out[i] == open) {
        opened.push_back(i);
      } else if (out[i] == close) {
        if (opened.empty()) stray.push_back(i);
        else opened.pop_back();
      }
    }
    stray.insert(stray.end(), opened.begin(), opened.end());
    std::sort(stray.rbegin(), stray.rend());
    for (std::size_t at : stray) {
      out.erase(at, 1);
      if (at > 0 && at < out.size() && out[at - 1] == U' ' && out[at] == U' ') out.erase(at, 1);
    }
  }
  const std::string cleaned = to_utf8(out);
  const std::size_t first = cleaned.find_first_not_of(' ');
  const std::size_t last = cleaned.find_last_not_of(' ');
  return first == std::string::npos ? std::string{} : cleaned.substr(first, last - first + 1);
}

std::string with_quoted_marks_back(const std::string& text) {
  std::u32string out = to_u32(text);
  bool held = false;
  for (auto& c : out) {
    if (c >= kFirstHeld && c < kFirstHeld + kHeldMarks.size()) {
      c = kHeldMarks[c - kFirstHeld];
      held = true;
    }
  }
  return held ? Text::of(out).utf8() : text;
}

Text with_subtitle_dash_held(const Text& line) {
  for (std::u32string_view dash : {U" – ", U" — ", U" - "}) {
    const std::size_t at = line.typed.find(dash);
    if (at == npos || line.typed.find(dash, at + 1) != npos) continue;
    // Before the dash: a short subject after a colon, a marker of the subject or a kind of presentation.
    const Text before = line.slice(0, at);
    std::size_t opens = before.typed.find_last_of(U":：");
    if (opens == npos) {
      const VehicleAt vehicle = vehicle_in(before);
      opens = vehicle.from == npos ? npos : vehicle.to;
      for (const auto& marker : subject_markers()) {
        const std::size_t m = marker.size() > 1 ? find_phrase(before, marker, opens == npos ? 0 : opens) : npos;
        if (m != npos) {
          opens = m + marker.size();
          break;
        }
      }
    }
    if (opens == npos) continue;
    const Text subject = trimmed(before.slice(opens + 1 > before.size() ? before.size() : opens, before.size()));
    if (subject.empty() || word_count(subject) > 4 || vehicle_in(subject).from != npos) continue;
    // After it: a short phrase, then at most a count.
    const Text after = line.slice(at + dash.size(), line.size());
    const std::size_t stop = after.typed.find_first_of(U",.;!?，。");
    const Text subtitle = trimmed(after.slice(0, stop == npos ? after.size() : stop));
    const Text tail = stop == npos ? Text{} : trimmed(after.slice(stop, after.size()));
    if (subtitle.empty() || word_count(subtitle) > 5 || count_span(subtitle) || vehicle_in(subtitle).from != npos) continue;
    // "– for kids", "- keep it short": whom it is for, or what to do with it.
    const auto opens_with = [&](const List& list) { return std::any_of(list.begin(), list.end(), [&](const auto& w) { return starts_with_phrase(subtitle, w); }); };
    if (opens_with(audience_leads()) || opens_with(edit_verbs()) || opens_with(request_leads()) || opens_with(polite_words())) continue;
    if (!tail.empty() && !count_span(tail)) continue;
    // "X – A, B, C. 8 slides": a comma after the phrase makes it the first of a list; only a count may follow it
    // ("X – a subtitle, 8 slides").
    if (!tail.empty() && std::u32string_view(U",;，、").find(after.typed[stop]) != std::u32string_view::npos) {
      const std::size_t end = after.typed.find_first_of(U".!?。！？", stop);
      if (!only_a_count(trimmed(after.slice(stop + 1, end == npos ? after.size() : end)))) continue;
    }
    const std::size_t mark = dash.find_first_not_of(U' ');
    std::u32string held = line.typed;
    held[at + mark] = kFirstHeld + static_cast<char32_t>(kHeldMarks.find(dash[mark]));
    return Text::of(held);
  }
  return line;
}

Text with_points_after_request(const Text& line) {
  static const List pointing_back = longest_first({
      U"those are", U"these are", U"that's", U"that is", U"those", U"these", U"ce sont", U"voilà", U"voici", U"c'est",
      U"das sind", U"dies sind", U"das ist", U"diese", U"esos son", U"estos son", U"esas son", U"estas son", U"eso es",
      U"esto es", U"esses são", U"estes são", U"essas são", U"estas são", U"isso é", U"questi sono", U"queste sono",
      U"ecco", U"dit zijn", U"dat zijn", U"to są", U"это", U"вот", U"itu", U"ini", U"itulah", U"inilah", U"đó là",
      U"đây là", U"ये", U"यही", U"ये हैं", U"这些是", U"那些是", U"以上是", U"これが", U"これらが", U"以上が", U"이것들이",
      U"이게", U"bunlar", U"det är", U"detta är"});
  const std::size_t colon = line.typed.find_first_of(U":：");
  if (colon == npos || colon == 0) return line;
  const Text items = trimmed(line.slice(0, colon));
  const std::size_t stop = line.typed.find_first_of(U".!?。！？", colon);
  const std::size_t end = stop == npos ? line.size() : stop;
  const Text asking = trimmed(line.slice(colon + 1, end));
  const bool listed = items.typed.find_first_of(U",、，") != npos;
  const bool points_back = std::any_of(pointing_back.begin(), pointing_back.end(), [&](const auto& p) { return starts_with_phrase(asking, p); });
  const VehicleAt vehicle = vehicle_in(asking);
  if (!listed || !points_back || vehicle.from == npos || vehicle_in(items).from != npos || !holds_subject_marker(asking.slice(vehicle.to, asking.size()))) {
    return line;
  }
  const Text request = trimmed(asking.slice(vehicle.from, asking.size()));
  const Text after = end < line.size() ? line.slice(end, line.size()) : Text{};
  return Text::of(request.typed + U": " + items.typed + after.typed);
}

namespace {

// Nouns that name a part of a deck ("a slide", "un point", "einen Abschnitt"), by which quoted words are one
// point rather than the deck's title.
const List& item_nouns() {
  static const List list = with_case_forms(longest_first({
      U"point", U"slide", U"section", U"part", U"chapter", U"item", U"bullet", U"topic", U"partie", U"diapo", U"diapositive",
      U"chapitre", U"sujet", U"thème", U"punto", U"apartado", U"sección", U"diapositiva", U"parte", U"tema", U"ponto",
      U"seção", U"secção", U"tópico", U"punkt", U"folie", U"abschnitt", U"teil", U"kapitel", U"thema", U"sezione",
      U"punt", U"dia", U"sectie", U"onderdeel", U"poin", U"bagian", U"bab", U"mục", U"ý", U"phần", U"пункт", U"слайд",
      U"раздел", U"slajd", U"sekcja", U"część", U"bod", U"snímek", U"madde", U"bölüm",
  }));  return list;
}

}  // namespace

Text with_quoted_items_bare(const Text& clause) {

  static const List fresh = longest_first({U"new", U"another", U"one more", U"extra", U"nouveau", U"nouvelle", U"autre",
                                           U"neuen", U"neue", U"weiteren", U"nuevo", U"nueva", U"otro", U"otra", U"novo",
                                           U"nova", U"outro", U"outra", U"nuovo", U"nuova", U"altro", U"nieuw", U"nieuwe",
                                           U"baru", U"mới", U"новый", U"nowy", U"nowa", U"einen", U"eine", U"ein"});
  for (std::size_t open = 0; open < clause.size(); ++open) {
    const std::size_t close = quote_close(clause, open);
    if (close == npos) continue;
    const Text inside = trimmed(clause.slice(open + 1, std::min(close, clause.size())), U" \t");
    if (inside.empty()) continue;
    std::size_t from = before_spaces(clause, open);
    // "a slide called 'X'": the word that names it goes with the noun.
    if (const std::size_t named = phrase_ending_at(clause, from, title_markers());
        named != npos && phrase_ending_at(clause, before_spaces(clause, named), item_nouns()) != npos) {
      from = before_spaces(clause, named);
    }
    if (const std::size_t noun = phrase_ending_at(clause, from, item_nouns()); noun != npos) {
      from = before_spaces(clause, noun);
      for (std::size_t word; (word = phrase_ending_at(clause, from, fresh)) != npos ||
                             (word = phrase_ending_at(clause, from, label_determiners())) != npos;) {
        from = before_spaces(clause, word);
      }
    } else {
      // "the «Mir» station", "крейсер «Аврора»": a name in quotes after a word that is no verb is part of how the
      // point is written, and keeps its marks.
      const std::size_t before = before_spaces(clause, open);
      const bool after_word = before > 0 && word_char(clause.lower[before - 1]);
      const List* verbs[] = {&edit_verbs(), &request_leads(), &making_verbs(), &point_verbs(), &polite_words()};
      const bool after_verb = std::any_of(std::begin(verbs), std::end(verbs),
                                          [&](const List* list) { return phrase_ending_at(clause, before, *list) != npos; });
      if (after_word && !after_verb && !spaceless(clause.lower[before - 1]) && !hangul(clause.lower[before - 1])) {
        open = std::min(close, clause.size());
        continue;
      }
      from = open;
    }
    const std::size_t end = std::min(close + 1, clause.size());
    // "说“不”的技巧": in writing without spaces, a quote with words written on to both its ends is part of one word
    // run, and no space takes the place of its marks.
    const bool written_on = from == open && from > 0 && end < clause.size() && spaceless(clause.lower[from - 1]) &&
                            word_char(clause.lower[end]) && spaceless(clause.lower[end]);
    const std::u32string joined = clause.typed.substr(0, from) + (from > 0 && !written_on ? U" " : U"") + inside.typed + clause.typed.substr(end);
    return with_quoted_items_bare(Text::of(joined));
  }
  return clause;
}

std::optional<Text> quoted_whole(const Text& text) {
  const Text t = trimmed(text, U" \t.!?。！？");
  if (t.size() < 3) return std::nullopt;
  const std::size_t close = quote_close(t, 0);
  if (close + 1 != t.size()) return std::nullopt;
  const Text inside = trimmed(t.slice(1, close));
  return inside.empty() ? std::nullopt : std::optional<Text>(inside);
}

namespace {

// Languages that put the subject first frame a quoted title after it: "「…」について", "「…」というテーマで",
// "'…'이라는 주제로", "《…》的演示", "'…' पर", "“…” hakkında". Where the frame ends; npos when none follows.
std::size_t title_frame_after(const Text& text, std::size_t close) {
  static const List frames = longest_first({
      U"についての", U"について", U"に関する", U"に関して", U"というテーマで", U"というタイトルで", U"という題で", U"という",
      U"をテーマに", U"がテーマの", U"이라는 주제로", U"라는 주제로", U"이라는 제목으로", U"라는 제목으로", U"이라는", U"라는",
      U"에 대한", U"에 관한", U"에 대해", U"을 주제로", U"를 주제로", U"为主题的", U"為主題的", U"为题的", U"為題的", U"的",
      U"के बारे में", U"पर", U"विषय पर", U"hakkında", U"konulu", U"başlıklı", U"adlı",
      // by the name or title: "'…' नाम से", "'…' शीर्षक से", "'…'이라는 이름으로", "「…」というタイトルの", "“…” adıyla"
      U"नाम से", U"नाम की", U"नाम का", U"नामक", U"शीर्षक से", U"शीर्षक के साथ", U"शीर्षक वाली", U"이라는 이름으로",
      U"라는 이름으로", U"이라는 제목의", U"라는 제목의", U"というタイトルの", U"という題の", U"adıyla", U"başlığıyla",
  });
  if (close >= text.size()) return npos;
  std::size_t from = close + 1;
  while (from < text.size() && is_space(text.typed[from])) ++from;
  for (const auto& frame : frames) {
    if (text.lower.compare(from, frame.size(), frame) != 0) continue;
    // Words with spaces end where the frame does; scripts without them run on ("的演示").
    const std::size_t end = from + frame.size();
    if (end < text.size() && word_char(text.typed[end]) && !spaceless(text.typed[end]) && !hangul(text.typed[end])) continue;
    return end;
  }
  return npos;
}

// "화학 '산과 염기' 수업 자료", "「酸とアルカリ」の授業スライド", "“酸和碱”课件", "'Acids' lesson slides": the kind
// named right after the quote, with at most a particle of the genitive between, makes it the title.
bool kind_follows(const Text& text, std::size_t close) {
  if (close >= text.size()) return false;
  std::size_t from = close + 1;
  while (from < text.size() && is_space(text.typed[from])) ++from;
  for (std::u32string_view particle : {U"の", U"的", U"의"}) {
    if (text.lower.compare(from, particle.size(), particle) == 0) {
      from += particle.size();
      break;
    }
  }
  while (from < text.size() && is_space(text.typed[from])) ++from;
  if (from >= text.size()) return false;
  const Text rest = text.slice(from, text.size());
  // Korean "자료" (material) names the kind right after a title ("'…' 자료 부탁해요"), a thing of its own elsewhere.
  static const List kinds_after_title = {U"자료", U"자료를", U"자료로", U"교재"};
  const auto first = words(rest);
  if (!first.empty() && one_of(kinds_after_title, trimmed(first.front(), U" ,.!?").lower)) return true;
  const VehicleAt kind = vehicle_in(rest);
  if (kind.from == npos) return false;
  // A word that qualifies the kind may come first ("수업 자료", "授業スライド", "lesson slides").
  const Text between = trimmed(rest.slice(0, kind.from));
  return between.empty() || (word_count(between) == 1 && between.typed.find_first_of(U",.;:!?，。、") == npos);
}

}  // namespace

std::optional<Titled> quoted_title(const Text& clause) {
  for (std::size_t open = 0; open < clause.size(); ++open) {
    const std::size_t close = quote_close(clause, open);
    if (close == npos) continue;
    std::size_t frame = title_frame(clause, open, close);
    std::size_t end = std::min(close + 1, clause.size());
    if (frame == npos) {
      if (const std::size_t after = title_frame_after(clause, close); after != npos) {
        frame = open;
        end = after;
      } else if (kind_follows(clause, close)) {
        frame = open;
      }
    }
    if (frame == npos) continue;
    const Text title = trimmed(clause.slice(open + 1, close));
    if (title.empty()) continue;
    return Titled{title, cut_out(clause, frame, end)};
  }
  return std::nullopt;
}

namespace {

// The head of a heading with the sentences after its subject ("… 8 slides."), which it leaves to be read.
Text head_and_after(const Text& line, const Text& head, std::size_t stop) {
  if (stop == npos || stop + 1 >= line.size()) return head;
  return Text::of(head.typed + U". " + trimmed(line.slice(stop + 1, line.size())).typed);
}

}  // namespace

std::optional<Titled> headed_subject(const Text& line) {
  const std::size_t colon = line.typed.find_first_of(U":：");
  if (colon == npos || colon == 0) return std::nullopt;
  const Text head = trimmed(line.slice(0, colon));
  const std::size_t stop = line.typed.find_first_of(U".!?。！？", colon);
  const Text subject = trimmed(line.slice(colon + 1, stop == npos ? line.size() : stop));
  const VehicleAt vehicle = vehicle_in(head);
  if (subject.empty() || vehicle.from == npos) return std::nullopt;
  // "A talk about bees: the basics": the head names its subject, what follows is content. "…for the
  // parents? Topic: X": a label or a question before the colon is no heading.
  const Text after_kind = head.slice(vehicle.to, head.size());
  if (holds_subject_marker(after_kind) || after_kind.typed.find_first_of(U".?!。？！") != npos) return std::nullopt;
  if (phrase_ending_at(head, head.size(), subject_labels()) != npos) return std::nullopt;
  // "Pitch for our app: the problem, the solution": items after the colon are points.
  if (subject.typed.find_first_of(U",;，、；") != npos || vehicle_in(subject).from != npos || word_count(subject) > 8) return std::nullopt;
  return Titled{subject, head_and_after(line, head, stop)};
}

// Verbs of changing that take the subject's or the listeners' noun and then what it becomes ("change the title to X").
const List& changing_verbs() {
  static const List list = longest_first({
      U"change", U"switch", U"rename", U"make", U"set", U"update", U"cambia", U"cambie", U"cambiar", U"pon", U"ponle",
      U"changez", U"changer", U"mets", U"mettez", U"modifie", U"modifiez", U"renomme", U"ändere", U"änder", U"ändern",
      U"mach", U"setz", U"nenne", U"benenne", U"muda", U"mude", U"mudar", U"troca", U"troque", U"altera", U"altere",
      U"põe", U"coloca", U"coloque", U"metti", U"modifica", U"verander", U"wijzig", U"maak", U"noem", U"zmień",
      U"поменяй", U"поменяйте", U"измени", U"измените", U"смени", U"смените", U"ganti", U"ubah", U"jadikan", U"đổi",
      U"sửa", U"değiştir", U"ändra", U"byt", U"změň",
      U"trocar", U"alterar", U"ändert", U"setze", U"wechsle", U"mache", U"gantikan", U"thay", U"เปลี่ยน", U"แก้", U"замени", U"zmieńcie", U"غيّر", U"غير", U"بدّل", U"بدل",
  });
  return list;
}

namespace {


// What joins the label to its new value: "to", "pra", "in", "en", "thành", "jadi", a copula or a colon.
const List& into_words() {
  static const List list = longest_first({U"to", U"into", U"as", U"a", U"à", U"en", U"in", U"auf", U"zu", U"pra", U"para",
                                          U"pro", U"por", U"em", U"naar", U"na", U"в", U"на", U"jadi", U"menjadi",
                                          U"thành", U"sang", U"là", U"till", U"olarak", U"be", U"is", U"ser"});
  return list;
}

}  // namespace

namespace {

// Where a change of the subject is said: from its verb to the end of its new value.
struct Renaming {
  Text value;
  std::size_t from = 0, to = 0;
  bool quoted = false;
};

std::optional<Renaming> renaming_in(const Text& clause) {
  for (const auto& label : subject_labels()) {
    for (std::size_t at = find_phrase(clause, label); at != npos; at = find_phrase(clause, label, at + 1)) {
      // The verb of changing stands before the label, with at most an article or a possessive between.
      const Text before = trimmed(without_trailing(trimmed(clause.slice(0, at), U" \t"), {&label_determiners()}), U" \t");
      const std::size_t verb = phrase_ending_at(before, before.size(), changing_verbs());
      if (verb == npos) continue;
      std::size_t from = at + label.size();
      auto skip = [&](std::u32string_view marks) {
        while (from < clause.size() && (is_space(clause.typed[from]) || marks.find(clause.typed[from]) != std::u32string_view::npos)) ++from;
      };
      // What joins the value on is said: "the title slide" is no new title.
      const std::size_t label_end = from;
      skip(U":=");
      bool joined = clause.slice(label_end, from).typed.find_first_of(U":=") != npos;
      for (const auto& into : into_words()) {
        if (find_phrase(clause, into, from) == from) {
          from += into.size();
          joined = true;
          break;
        }
      }
      skip(U":=");
      if (!joined && (from >= clause.size() || quote_close(clause, from) == npos)) continue;
      Renaming found{trimmed(clause.slice(from, clause.size())), verb, clause.size(), false};
      if (from < clause.size()) {
        const std::size_t close = quote_close(clause, from);
        if (close != npos && close < clause.size()) found = {trimmed(clause.slice(from + 1, close)), verb, close + 1, true};
      }
      if (found.value.empty() || word_count(found.value) > 10) continue;
      return found;
    }
  }
  return std::nullopt;
}

}  // namespace

std::optional<Titled> field_heading(const Text& line) {
  static const List of_field = {U"of", U"de", U"d'", U"di", U"del", U"do", U"da", U"der", U"von", U"van", U"z", U"из",
                                U"по", U"về", U"tentang"};
  const std::size_t colon = line.typed.find_first_of(U":：");
  if (colon == npos || colon == 0) return std::nullopt;
  const Text head = trimmed(line.slice(0, colon));
  const VehicleAt vehicle = vehicle_in(head);
  if (vehicle.from == npos) return std::nullopt;
  // "de SVT", "of chemistry", "d'histoire": one field after the kind, and nothing more.
  Text field = trimmed(head.slice(vehicle.to, head.size()));
  if (field.lower.starts_with(U"d'") || field.lower.starts_with(U"d’")) field = trimmed(field.slice(2, field.size()));
  else if (const Text bare = without_leading(field, {&of_field}); bare.size() < field.size()) field = bare;
  else return std::nullopt;
  if (field.empty() || word_count(field) > 2 || holds_subject_marker(field)) return std::nullopt;
  const std::size_t stop = line.typed.find_first_of(U".!?。！？", colon);
  const Text subject = trimmed(line.slice(colon + 1, stop == npos ? line.size() : stop));
  if (subject.empty() || word_count(subject) > 6 || subject.typed.find_first_of(U",;，、；") != npos ||
      vehicle_in(subject).from != npos || count_span(subject)) {
    return std::nullopt;
  }
  return Titled{subject, head_and_after(line, head, stop)};
}

namespace {

// Chinese, Japanese and Korean put the label first and the verb of changing last or between:
// "主题改成X", "把标题换成X", "テーマをXに変えて", "주제를 X로 바꿔 줘".
std::optional<Renaming> renaming_with_label_first(const Text& clause) {
  static const List labels = longest_first({U"主题", U"主題", U"标题", U"標題", U"题目", U"題目", U"テーマ", U"タイトル",
                                            U"題名", U"주제", U"제목"});
  static const List into_between = longest_first({U"改成", U"换成", U"換成", U"改为", U"改為", U"变成", U"變成"});
  static const List particles = longest_first({U"を", U"は", U"를", U"을", U"는", U"은"});
  static const List into_after = longest_first({U"に変えてください", U"に変えて", U"に変更してください", U"に変更して",
                                                U"にしてください", U"にして", U"으로 바꿔 주세요", U"로 바꿔 주세요",
                                                U"으로 바꿔주세요", U"로 바꿔주세요", U"으로 바꿔 줘", U"로 바꿔 줘", U"으로 바꿔줘",
                                                U"로 바꿔줘", U"으로 변경해 주세요", U"로 변경해 주세요", U"으로 해 주세요",
                                                U"로 해 주세요", U"으로 바꿔", U"로 바꿔"});
  for (const auto& label : labels) {
    const std::size_t at = clause.lower.find(label);
    if (at == npos) continue;
    const Text after = trimmed(clause.slice(at + label.size(), clause.size()), U" \t");
    for (const auto& into : into_between) {
      if (!after.lower.starts_with(into)) continue;
      const Text value = trimmed(after.slice(into.size(), after.size()), U" \t。！.!吧");
      if (!value.empty()) return Renaming{value, at, clause.size(), false};
    }
    for (const auto& particle : particles) {
      if (!after.lower.starts_with(particle)) continue;
      const Text rest = trimmed(after.slice(particle.size(), after.size()), U" \t。！.!");
      for (const auto& into : into_after) {
        if (rest.size() <= into.size() || !rest.lower.ends_with(into)) continue;
        const Text value = trimmed(rest.slice(0, rest.size() - into.size()));
        if (!value.empty()) return Renaming{value, at, clause.size(), false};
      }
    }
  }
  return std::nullopt;
}

}  // namespace

std::optional<Text> renamed_by_label(const Text& clause) {
  auto found = renaming_in(clause);
  if (!found) found = renaming_with_label_first(clause);
  return found ? std::optional<Text>(found->value) : std::nullopt;
}

std::optional<Text> deck_said_about(const Text& clause) {
  const Text bare = trimmed(clause);
  const VehicleAt kind = vehicle_in(bare);
  if (kind.from == npos || kind.to >= bare.size()) return std::nullopt;
  if (kind.from > 0 && !nothing_but(bare.slice(0, kind.from), {&label_determiners()})) return std::nullopt;
  const Text after = trimmed(bare.slice(kind.to, bare.size()));
  const Text past_copula = without_leading(after, {&copulas()});
  if (past_copula.size() == after.size()) return std::nullopt;
  const Text subject = without_leading(past_copula, {&subject_markers()});
  if (subject.size() == past_copula.size() || subject.empty()) return std::nullopt;
  return subject;
}

namespace {

// "rename it to 'Bread – a history'", "đặt tên là 'Giấy dó – nghề xưa' nha": a new name in quotes after a verb of
// renaming that needs no label. The name is held as one word while the clause around it is read as a renaming.
std::optional<Titled> quoted_new_name(const Text& text) {
  static const std::u32string held = U"qqnewname";
  std::size_t open_at = npos, close_at = npos;
  for (std::size_t open = 0; open < text.size(); ++open) {
    const std::size_t close = quote_close(text, open);
    if (close == npos) continue;
    if (open_at != npos || close >= text.size()) return std::nullopt;
    open_at = open;
    close_at = close;
    open = close;
  }
  if (open_at == npos) return std::nullopt;
  const Text inside = trimmed(text.slice(open_at + 1, close_at));
  // A name with no mark that splits a message is read whole the usual way, but after the subject's own noun ("nenn das
  // Thema „X“", "appelle le sujet « X »"), where the usual way would read the noun and its quotes as a point's.
  static const List subject_nouns = {U"topic", U"subject", U"theme", U"title", U"sujet", U"thème", U"titre", U"tema",
                                     U"título", U"titulo", U"assunto", U"thema", U"titel", U"argomento", U"titolo", U"topik",
                                     U"judul", U"chủ đề", U"tiêu đề", U"тема", U"тему", U"temat", U"onderwerp"};
  const bool after_subject_noun = phrase_ending_at(text, before_spaces(text, open_at), subject_nouns) != npos;
  if (inside.empty() || word_count(inside) > 12 ||
      (inside.typed.find_first_of(U"–—-,;:/，、；：") == npos && !after_subject_noun)) {
    return std::nullopt;
  }
  static constexpr std::u32string_view stops = U".,;!?。，；！？\n";
  std::size_t start = open_at, end = close_at + 1;
  while (start > 0 && stops.find(text.typed[start - 1]) == std::u32string_view::npos) --start;
  while (end < text.size() && stops.find(text.typed[end]) == std::u32string_view::npos) ++end;
  const Text clause = Text::of(text.typed.substr(start, open_at - start) + U" " + held + U" " + text.typed.substr(close_at + 1, end - close_at - 1));
  const auto named = renamed_subject(clause);
  // "… 'X' nhé", "… 'X' please": a particle that closes the sentence may stay on the name read.
  static const List closing = {U"nhé", U"nha", U"nhá", U"nhen", U"đi", U"ạ", U"nhỉ", U"ya", U"yah", U"dong", U"deh", U"นะ",
                               U"ครับ", U"ค่ะ", U"คะ", U"please", U"pls", U"bitte", U"por favor", U"per favore", U"svp"};
  if (!named || !trimmed(*named).lower.starts_with(held)) return std::nullopt;
  if (const Text after = trimmed(trimmed(*named).slice(held.size(), trimmed(*named).size()), U" .!?");
      !after.empty() && !nothing_but(after, {&closing, &polite_words(), &filler_words()})) {
    return std::nullopt;
  }
  const std::size_t resume = end < text.size() ? end + 1 : end;
  return Titled{inside, trimmed(Text::of(text.typed.substr(0, start) + U" " + text.typed.substr(resume)), U" ,;")};
}

}  // namespace

std::optional<Titled> quoted_renaming(const Text& text) {
  auto found = renaming_in(text);
  if (!found || !found->quoted) return quoted_new_name(text);
  return Titled{found->value, cut_out(text, found->from, found->to)};
}

namespace {

// The two names held, once the clause that holds them is the whole text: what goes and what comes.
std::optional<std::pair<std::size_t, std::size_t>> held_replacement(const Text& said, const std::u32string (&names)[2]) {
  const auto is = [](const Text& t, const std::u32string& name) { return trimmed(t).lower == name; };
  // "'X' को 'Y' कर दो": Hindi makes one point into another with a light verb after both.
  static const List making = longest_first({U"कर दो", U"कर दीजिए", U"कर दीजिये", U"कर दें", U"करें", U"करो", U"कर देना",
                                            U"बना दो", U"बना दीजिए", U"बनाएँ", U"बनाएं"});
  static const List object = {U"को"};
  const std::size_t second = said.lower.find(names[1]);
  if (second == npos) return std::nullopt;
  const Text before = trimmed(said.slice(0, second));
  const Text after = trimmed(said.slice(second + names[1].size(), said.size()));
  if (is(without_trailing(before, {&object}), names[0]) && before.size() > names[0].size() && !after.empty() &&
      nothing_but(after, {&making, &polite_words()})) {
    return std::make_pair(std::size_t{0}, std::size_t{1});
  }
  if (auto swap = replaced_of(said); swap && is(swap->out, names[0]) && is(swap->in, names[1])) return std::make_pair(std::size_t{0}, std::size_t{1});
  return std::nullopt;
}

}  // namespace

std::optional<QuotedReplacement> quoted_replacement(const Text& text) {
  // The two quoted names, each held as one word while the rest of the message is read.
  static const std::u32string names[] = {U"qqnamedone", U"qqnamedtwo"};
  std::vector<Text> quoted;
  std::u32string held;
  std::size_t from = 0;
  for (std::size_t open = 0; open < text.size(); ++open) {
    const std::size_t close = quote_close(text, open);
    if (close == npos) continue;
    if (close >= text.size() || quoted.size() == 2) return std::nullopt;
    const Text inside = trimmed(text.slice(open + 1, close));
    if (inside.empty()) return std::nullopt;
    quoted.push_back(inside);
    held += text.typed.substr(from, open - from) + U" " + names[quoted.size() - 1] + U" ";
    from = open = close + 1;
  }
  if (quoted.size() != 2) return std::nullopt;
  held += text.typed.substr(from);
  const Text all = Text::of(held);
  // The clause that holds both names: between the stops, commas and conjunctions around them.
  const std::size_t first_at = all.lower.find(names[0]), second_at = all.lower.find(names[1]);
  if (first_at == npos || second_at == npos || second_at < first_at) return std::nullopt;
  std::size_t start = 0, end = all.size(), resume = all.size();
  const auto cut = [&](std::size_t at, std::size_t size) {
    if (at + size <= first_at && at + size > start) start = at + size;
    if (at >= second_at + names[1].size() && at < end) end = at, resume = at + size;
  };
  for (std::size_t k = 0; k < all.size(); ++k) {
    if (std::u32string_view(U".,;!?。，；！？।").find(all.typed[k]) != std::u32string_view::npos) cut(k, 1);
  }
  for (const auto& word : conjunctions()) {
    if (spaceless(word.front())) continue;
    for (std::size_t at = find_phrase(all, word); at != npos; at = find_phrase(all, word, at + 1)) cut(at, word.size());
  }
  const Text clause = trimmed(all.slice(start, end), U" .!?。！？");
  if (!held_replacement(clause, names)) return std::nullopt;
  const Text rest = trimmed(Text::of(all.typed.substr(0, start) + U" " + all.typed.substr(resume)), U" ,.;!?。，！？");
  return QuotedReplacement{quoted[0], quoted[1], rest};
}

}  // namespace tessaron::service::planner::reading
