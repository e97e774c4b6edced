// The points of clauses (points_of): lead-ins, list openings and conjunctions taken off.
#include "service/request_reading.h"

#include <algorithm>
#include <optional>
#include <string_view>
#include <tuple>

#include <unicode/uchar.h>

#include "service/language_reading.h"
#include "service/number_reading.h"
#include "service/planner_lexicon.h"
#include "service/planner_text.h"
#include "service/request_clauses.h"
#include "service/request_counts.h"
#include "service/request_deferral.h"
#include "service/request_audience.h"
#include "service/request_labels.h"
#include "service/request_point_leads.h"
#include "service/request_points.h"
#include "service/request_subject.h"
#include "service/request_text.h"

namespace tessaron::service::planner {

using namespace reading;

namespace {

// Verbs of speaking take a preposition before what is spoken of ("parlare di", "hablar de").
const List& speaking_verbs() {
  static const List list = {U"talk", U"speak", U"parle", U"parlez", U"parler", U"parla", U"parlate", U"parlare", U"habla",
                            U"hable", U"hablen", U"hablar", U"fala", U"fale", U"falem", U"falar", U"sprechen", U"reden",
                            U"praten", U"trata", U"tratar", U"tratta", U"trattare", U"расскажи", U"расскажите",
                            U"рассказать", U"поговори", U"поговорите", U"поговорить", U"розкажи", U"розкажіть",
                            U"opowiedz", U"opowiedzcie", U"opowiedzieć", U"berätta", U"vertel", U"erzähl", U"erzähle",
                            U"berichte", U"sprich", U"sprecht", U"rede", U"redet", U"praat", U"mów", U"powiedz",
                            U"prata", U"snakk", U"tal",
                            // gerunds, leading the list after the clause that asks ("…, falando dos pioneiros, do …")
                            U"talking", U"speaking", U"falando", U"hablando", U"parlant", U"parlando", U"tratando",
                            U"trattando",
                            // the subjunctive of a relative about the deck ("slide che parlino della X", "que hablen del X")
                            U"parlino", U"parli", U"trattino", U"tratti", U"hablen", U"traten", U"trate", U"parlent",
                            U"tratem", U"trate"};
  return list;
}

// Imperatives of putting, taking in and speaking of, with the pronouns some languages write on to them
// ("ponle X", "coloca X", "mets X", "nimm X dazu", "fala de X", "расскажите про X", "ใส่ X"): they open a
// point as the lexicon's verbs of covering do.
const List& opening_verbs() {
  static const List list = [] {
    List all = point_verbs();
    for (const auto& verb : speaking_verbs()) all.push_back(verb);
    for (const char32_t* verb : {
             U"pon", U"ponle", U"ponles", U"ponme", U"pónle", U"poné", U"ponele", U"ponga", U"pongan", U"coloca",
             U"colócale", U"coloque", U"mete", U"métele", U"metele", U"incluí", U"incluid", U"agregale", U"agrégale",
             U"añádele", U"põe", U"ponha", U"coloquem", U"incluam", U"mets", U"mettez", U"mets-y",
             U"mettez-y", U"intègre", U"intégrez", U"inclus", U"incluez", U"rajoute", U"rajoutez", U"metti", U"mettici",
             U"mettete", U"inserisci", U"inserite", U"nimm", U"nehmt", U"nehmen sie", U"neem",
             U"zet", U"wstaw", U"dorzuć", U"uwzględnij", U"dodajcie", U"добавьте", U"включи", U"включите",
             U"вставь", U"вставьте", U"додайте", U"включіть", U"masukkan", U"masukin", U"tambahin", U"put in",
             U"throw in", U"add in", U"ใส่", U"ขอใส่", U"เพิ่มเติม", U"ขอให้มี", U"อยากให้มี", U"ให้มี",
             // imperatives of explaining and telling, whose forms are no nouns
             U"describe", U"introduce", U"explica", U"explique", U"expliquen", U"presenta", U"comenta", U"aborda",
             U"menciona", U"apresenta", U"apresente", U"descreve", U"descreva", U"aborde", U"mencione", U"expliquez",
             U"présente", U"présentez", U"décris", U"décrivez", U"raconte", U"racontez", U"évoque", U"évoquez",
             U"abordez", U"spiega", U"spiegate", U"descrivi", U"racconta", U"menziona", U"erzähl", U"erzähle",
             U"erkläre", U"erklär", U"behandle", U"behandelt", U"bespreche", U"thematisiere", U"zeig", U"zeige", U"beschreibe", U"beschreib", U"объясни", U"объясните",
             U"покажи", U"покажите", U"опиши", U"опишите", U"рассмотри", U"рассмотрите", U"упомяни", U"упомяните",
             U"wyjaśnij", U"pokaż", U"opisz", U"przedstaw", U"ceritakan", U"jelaskan", U"terangkan", U"tunjukkan",
             U"sebutkan", U"perkenalkan", U"tampilkan", U"bicarakan", U"uraikan", U"kể về", U"giải thích",
             U"trình bày", U"giới thiệu", U"nêu", U"อธิบาย", U"พูดถึง", U"กล่าวถึง", U"นำเสนอ", U"介绍一下",
             U"介紹一下", U"介绍", U"介紹", U"讲解", U"講解", U"说说", U"說說", U"谈谈", U"談談", U"聊聊", U"解释",
             U"解釋"}) {
      all.push_back(verb);
    }
    return longest_first(std::move(all));
  }();
  return list;
}

bool closed_syllable(char32_t c) { return hangul(c) && (c - 0xAC00) % 28 != 0; }

// Korean verbs of putting in or covering, by the stems their forms start with ("넣어서", "포함해 주세요").
bool korean_covering_verb(std::u32string_view word) {
  static const List stems = {U"추가해", U"추가하", U"넣", U"포함해", U"포함하", U"다뤄", U"다루", U"설명해",
                             U"설명하", U"소개해", U"소개하", U"언급해", U"보여"};
  return std::any_of(stems.begin(), stems.end(), [&](const auto& v) { return word.starts_with(v); });
}

// Verbs of covering or talking in any of their forms, and nouns of content, that lead into a list in
// the sentence asking for the deck ("Touch on X", "en abordant X", "que trate X", "isinya X", "讲X").
const List& covering_leads() {
  static const List list = longest_first({
      U"touch on", U"touching on", U"touches on", U"go through", U"going through", U"goes through", U"going over",
      U"goes over", U"walk through", U"walking through", U"walks through", U"talking about", U"talks about",
      U"deal with", U"dealing with", U"deals with", U"look at", U"looking at", U"highlighting", U"exploring", U"featuring", U"discussing", U"discusses", U"mentioning",
      U"explaining", U"explains", U"addressing", U"covers", U"mainly", U"mostly", U"especially", U"particularly",
      U"things like", U"stuff like", U"topics like",
      // words that give what follows as examples ("like X, Y", "such as X", "par exemple X", "например X")
      U"like", U"such as", U"for example", U"for instance", U"e.g.", U"par exemple", U"comme par exemple", U"tels que",
      U"telles que", U"por ejemplo", U"como por ejemplo", U"tales como", U"por exemplo", U"tais como", U"ad esempio",
      U"per esempio", U"come ad esempio", U"zum beispiel", U"wie zum beispiel", U"z.b.", U"bijvoorbeeld", U"zoals",
      U"na przykład", U"например", U"такие как", U"наприклад", U"такі як", U"misalnya", U"contohnya", U"seperti",
      U"ví dụ như", U"chẳng hạn như", U"till exempel", U"for eksempel", U"esimerkiksi", U"például", U"örneğin",
      U"de exemplu", U"cum ar fi", U"například", U"למשל", U"مثلاً", U"مثلا", U"π.χ.",
      // comparing the items, which the subject already names as set side by side
      U"compare", U"vergleiche", U"compara", U"comparez", U"confronta",
      U"vergelijk", U"porównaj", U"сравни", U"jämför", U"bandingkan", U"so sánh", U"เปรียบเทียบ", U"比较", U"比較",
      U"对比", U"對比",
      U"surtout", U"principalement", U"principalmente", U"especialmente", U"sobretudo", U"soprattutto",
      U"vor allem", U"hauptsächlich", U"terutama", U"chủ yếu", U"đặc biệt là", U"โดยเฉพาะ", U"खासकर",
      U"parle du", U"parlasse di", U"parlasse del", U"parli del", U"trattasse", U"abordasse", U"falasse de",
      U"falasse sobre", U"cobrisse", U"tratasse de", U"hablara de", U"tratara", U"abordara", U"geh auf",
      U"gehe auf", U"geht auf", U"hable de", U"hable sobre", U"habla de", U"fale", U"aborden", U"traten",
      U"讲到", U"说到", U"谈到", U"提到", U"涉及到", U"các phần về", U"phần về",
      U"abordant", U"aborde", U"abordez", U"parlant de", U"parlant des", U"parlant du", U"parle de", U"parle des",
      U"traitant de", U"traitant", U"traite de", U"traite", U"couvre", U"couvrez", U"couvrant", U"évoquant", U"évoque",
      U"présentant", U"expliquant", U"incluant", U"comprenant",
      U"trate", U"trate de", U"trata de", U"trata sobre", U"hable de", U"hable sobre", U"hablando de", U"hablando sobre",
      U"abordando", U"aborde", U"cubriendo", U"cubra", U"cubre", U"tratando", U"tocando", U"explicando",
      U"incluya", U"falando de", U"falando sobre", U"fale de", U"fale sobre", U"cobrindo", U"cubra", U"tratando de",
      U"explorando", U"mostrando", U"parlando di", U"parli di", U"trattando", U"coprendo",
      U"behandle", U"behandelt", U"umfasst",
      // the subjunctive after "que"/"qu'il"/"che", said of the deck in the singular and plural ("que toquen X",
      // "qu'elle aborde X", "che trattino X")
      U"toque", U"toquen", U"toque en", U"toquen en", U"hablen de", U"hablen sobre", U"hable del", U"hablen del",
      U"traten de", U"traten sobre", U"trate del", U"traten del", U"cubran", U"incluyan", U"expliquen",
      U"mencione", U"mencionen", U"muestre", U"muestren", U"presente", U"presenten",
      U"abordem", U"falem de", U"falem sobre", U"tratem de", U"inclua", U"incluam", U"cubram", U"toque em", U"toquem em",
      U"expliquem", U"mostrem",
      U"parle de", U"parlent de", U"parlent des", U"parlent du", U"abordent", U"traitent de", U"traitent", U"couvrent",
      U"évoquent", U"présente", U"présentent", U"inclue", U"incluent",
      U"parlino di", U"tratti", U"trattino", U"copra", U"coprano", U"includa", U"includano", U"affronti", U"affrontino",
      U"spieghi", U"spieghino", U"illustri", U"illustrino",
      U"isinya", U"berisi", U"meliputi", U"mencakup", U"membahas", U"bahas", U"menjelaskan", U"tentang",
      U"gồm có", U"gồm", U"bao gồm", U"về các", U"nói về", U"trình bày về", U"đề cập",
      U"ครอบคลุม", U"เรื่อง", U"เกี่ยวกับ", U"พูดถึง", U"อธิบาย",
      U"जैसे",
      // imperatives of covering in Nordic, Slavic, Dutch, Italian, Malay and Arabic requests ("Ta upp X", "Omów X")
      // what matters to who asks, and wanting to see: "Wichtig sind mir X", "lo importante es X", "que salgan X"
      U"wichtig sind mir", U"wichtig ist mir", U"wichtig sind uns", U"wichtig ist uns", U"mir ist wichtig",
      U"what matters is", U"what matters most is", U"lo importante es", U"lo que importa es", U"o importante é",
      U"o que importa é", U"l'importante è", U"ce qui compte c'est", U"l'important c'est",
      // "Fokus ke:", "focus on:" over a list lead into it
      U"focus on", U"focusing on", U"fokus ke", U"fokus pada", U"fokus di", U"fokuskan pada", U"tập trung vào",
      U"tập trung", U"concentre-toi sur", U"concentrez-vous sur", U"céntrate en", U"enfócate en", U"foque em",
      U"foca em", U"concentrati su", U"konzentrier dich auf", U"fokussiere dich auf", U"เน้น",
      U"ta upp", U"gå igenom", U"berätta om", U"prata om", U"tala om", U"förklara", U"ta med", U"fokusera på",
      U"gennemgå", U"fortæl om", U"ta opp", U"gå gjennom", U"fortell om", U"ga in op", U"vertel over", U"leg uit",
      U"behandel", U"bespreek", U"beschrijf", U"noem",
      U"przedstaw", U"opisz", U"uwzględnij", U"opowiedz o", U"porusz", U"расскажи о", U"расскажите о", U"расскажи про",
      U"опиши", U"затронь", U"рассмотри", U"охвати", U"включи", U"розкажи про", U"розглянь", U"охопи", U"опишіть",
      // the same verbs said to one and to many or politely ("охопи"/"охопіть", "omów"/"omówcie", "popiš"/"popište")
      U"охопіть", U"висвітли", U"висвітліть", U"розгляньте", U"опиши", U"включи", U"додай", U"додайте", U"згадай",
      U"згадайте", U"поясни", U"поясніть", U"розкажіть про", U"охватите", U"рассмотрите", U"затроньте", U"опишите",
      U"расскажите про", U"освети", U"осветите", U"упомяни", U"упомяните", U"объясни", U"объясните",
      U"uwzględnijcie", U"omów", U"omówcie", U"poruszcie", U"opiszcie", U"przedstawcie", U"opowiedzcie o", U"wyjaśnij",
      U"wyjaśnijcie", U"zahrňte", U"popište", U"vysvětlete", U"zmiňte", U"prober",
      U"proberte", U"zmiň", U"vysvětli", U"popiš", U"zahrň", U"parla di", U"parlate di", U"spiega", U"illustra",
      U"terangkan", U"bincangkan", U"sertakan", U"huraikan", U"تحدث عن", U"اشرح", U"تناول", U"ناقش",
      // "cover", with or without its marks of doubling and vowel, in either order they are typed
      U"غط", U"\u063A\u0637\u0650\u0651", U"\u063A\u0637\u0651\u0650", U"غطّ", U"غطي", U"غطّي", U"غطِّي", U"تطرق إلى", U"تطرّق إلى", U"وضح", U"وضّح", U"اذكر",
      U"讲讲", U"讲一讲", U"讲一下", U"讲述", U"讲解", U"介绍一下", U"介绍", U"说说", U"说一说", U"谈谈", U"聊聊", U"涵盖",
      U"包括", U"包含", U"涉及", U"主要讲", U"重点讲", U"主要包括", U"主要有", U"主要是", U"重点是", U"尤其是",
      // the parts the deck is cut into ("分成 X、Y")
      U"分成", U"分为", U"分為",
  });
  return list;
}

// Words that make the verb after them a gerund or a relative clause ("en abordant", "que trate",
// "qui parle de", "which covers", "yang membahas", "जिसमें").
const List& relative_openers() {
  static const List list = longest_first({U"en", U"que", U"qui", U"which", U"that", U"che", U"yang", U"mà", U"ที่",
                                          U"जिसमें", U"जिनमें", U"इसमें", U"उसमें",
                                          U"qu'on", U"qu'il", U"qu'elle", U"qu'ils", U"qu'elles", U"j'aimerais", U"gostaria", U"อยากให้", U"ให้",
                                          U"donde se", U"donde", U"en la que se", U"en el que se", U"où l'on", U"où on",
                                          U"onde se", U"em que se", U"要", U"có"});
  return list;
}

// "讲" (written "講" as well) alone leads a Chinese list ("讲立春、夏至"), but begins words of its own ("讲座", "讲话"),
// and before "的" qualifies the noun after it ("讲的故事").
bool chinese_speaking_lead(const Text& text) {
  const auto& s = text.lower;
  return s.size() > 2 && (s[0] == U'讲' || s[0] == U'講') && std::u32string_view(U"座话話师師究义義台堂稿的").find(s[1]) == std::u32string_view::npos &&
         spaceless(s[1]);
}

// The noun for what a deck holds and the copula after it, before a lead of covering ("เนื้อหาเกี่ยวกับ X",
// "the content is about X", "o conteúdo é sobre X", "isinya tentang X").
const List& content_nouns() {
  static const List list = longest_first({U"เนื้อหา", U"content", U"contents", U"contenu", U"contenido", U"conteúdo",
                                          U"inhalt", U"contenuto", U"inhoud", U"isi", U"treść", U"содержание", U"зміст",
                                          U"içerik", U"innehåll", U"obsah", U"المحتوى", U"सामग्री", U"the", U"le", U"el",
                                          U"o", U"der", U"il", U"de"});
  return list;
}
const List& content_copulas() {
  static const List list = {U"is", U"est", U"es", U"é", U"ist", U"è", U"adalah", U"là", U"คือ", U"है", U"jest", U"är"};
  return list;
}

// A verb of having that leads a list in Vietnamese ("…, có X và Y": "with X and Y"), taken off; it begins
// words of its own as well ("có thể", "có lẽ"), which it never leads.
Text without_having_lead(const Text& text) {
  static const List not_before = {U"thể", U"lẽ", U"được", U"không", U"khi", U"ai", U"gì", U"nên", U"phải", U"vẻ", U"ích",
                                  U"hại", U"lợi", U"hạn", U"mặt", U"tính", U"ý", U"nghĩa"};
  if (!starts_with_phrase(text, U"có")) return text;
  const Text rest = trimmed(text.slice(2, text.size()));
  const auto all = words(rest);
  if (all.empty() || one_of(not_before, trimmed(all.front()).lower)) return text;
  return rest;
}

// Cuts a lead of covering from the start: "touch on X", "en abordant X", "que trate X", "जिसमें X".
Text without_covering_lead(Text text) {
  // "like X", "such as X": a lead that opens the text itself, before any opener could take its first word.
  for (const auto& lead : covering_leads()) {
    if (lead.size() < text.size() && starts_with_phrase(text, lead)) return trimmed(text.slice(lead.size(), text.size()));
  }
  Text t = text;
  bool opened = false;
  bool content = false;  // a noun of content was read
  // A noun of content, a wish or a relative pronoun before the verb: "内容包括X", "J'aimerais qu'on
  // parle de X", "Vorrei che parlasse di X", "อยากให้พูดถึง X".
  for (int read = 0; read < 4; ++read) {
    bool found = false;
    for (const List* openers : {&point_labels(), &relative_openers(), &asking_pronouns(), &asking_modals(), &wanting_verbs(),
                                &polite_words(), &content_nouns(), &content_copulas()}) {
      for (const auto& opener : *openers) {
        if (starts_with_phrase(t, opener) && opener.size() < t.size()) {
          t = trimmed(t.slice(opener.size(), t.size()));
          opened = found = true;
          content = content || openers == &content_nouns();
          break;
        }
      }
      if (found) break;
    }
    if (!found) break;
  }
  for (const auto& lead : covering_leads()) {
    if (lead.size() < t.size() && starts_with_phrase(t, lead)) return trimmed(t.slice(lead.size(), t.size()));
  }
  // After a wish only, a verb of seeing or appearing leads as well ("I'd like to see X", "quiero que salgan X");
  // "ver películas" is an item.
  static const List seeing = longest_first({U"to see", U"see", U"voir", U"ver", U"vedere", U"sehen", U"zien", U"lihat",
                                            U"salgan", U"salga", U"aparezcan", U"aparezca", U"apareçam", U"apareça",
                                            U"apparaissent", U"apparaisse", U"compaiano", U"compaia"});
  for (const auto& lead : opened ? seeing : List{}) {
    if (lead.size() < t.size() && starts_with_phrase(t, lead)) return trimmed(t.slice(lead.size(), t.size()));
  }
  // After the noun of content a marker of the subject leads as well ("the content is about X").
  for (const auto& marker : content ? subject_markers() : List{}) {
    if (marker.size() < t.size() && starts_with_phrase(t, marker)) return trimmed(t.slice(marker.size(), t.size()));
  }
  if (chinese_speaking_lead(t)) return trimmed(t.slice(1, t.size()));
  // "जिसमें X": in Hindi the pronoun alone leads into the list, the verb coming last.
  for (const std::u32string_view pronoun : {U"जिसमें", U"जिनमें", U"इसमें", U"उसमें"}) {
    if (opened && starts_with_phrase(text, pronoun)) return t;
  }
  // "इनमें X, Y और Z शामिल करें": "in these", pointing back to the subject, leads the list by itself.
  for (const std::u32string_view pronoun : {U"इनमें", U"उनमें", U"इसमें", U"उसमें"}) {
    if (pronoun.size() < text.size() && starts_with_phrase(text, pronoun)) return trimmed(text.slice(pronoun.size(), text.size()));
  }
  return without_having_lead(text);
}

// "김치, 떡국, 세배 내용 넣어 주세요": a noun of content between the last item and a Korean verb of putting in
// ("내용", "부분", "관련 내용") names what is put in, no part of the item.
Text without_korean_content_noun(const Text& point, const Text& item) {
  static const List nouns = {U"관련 내용", U"관련 부분", U"내용", U"부분", U"내용도", U"부분도"};
  const auto all = words(item);
  const bool put_in = std::any_of(all.begin(), all.end(), [](const Text& w) { return korean_covering_verb(trimmed(w).lower); });
  if (!put_in) return point;
  for (const auto& noun : nouns) {
    if (noun.size() + 1 < point.size() && ends_with_phrase(point, noun)) return trimmed(point.slice(0, point.size() - noun.size()));
  }
  return point;
}

// Adverbs of insisting between the last item and a Korean verb of putting in ("정전협정 꼭 넣어 주세요",
// "요금표도 반드시 포함해 줘"): no part of the item.
Text without_korean_adverb_before_verb(const Text& text) {
  static const List adverbs = {U"꼭", U"꼭꼭", U"좀", U"반드시", U"같이", U"함께", U"또", U"다", U"꼭이요", U"정도", U"쯤"};
  const auto all = words(text);
  for (std::size_t k = 1; k + 1 < all.size(); ++k) {
    if (!one_of(adverbs, all[k].lower) || !korean_covering_verb(all[k + 1].lower)) continue;
    const std::size_t at = text.lower.rfind(all[k].lower, text.lower.rfind(all[k + 1].lower));
    return cut_out(text, at, at + all[k].size());
  }
  return text;
}

// The copula a Korean sentence closes its last item with ("…, 고객 관리입니다", "…, 후기예요"): "예요" after an
// open syllable, "이에요" after a closed one.
Text without_korean_copula(const Text& text) {
  const std::u32string& s = text.lower;
  for (const std::u32string_view copula : {U"입니다", U"이에요", U"예요", U"이고요"}) {
    if (s.size() < copula.size() + 2 || !s.ends_with(copula)) continue;
    const char32_t syllable = s[s.size() - copula.size() - 1];
    if (!hangul(syllable)) continue;
    if (copula == U"예요" && closed_syllable(syllable)) continue;
    if (copula == U"이에요" && !closed_syllable(syllable)) continue;
    return trimmed(text.slice(0, s.size() - copula.size()));
  }
  return text;
}

// Turkish closes a list with a noun of topic in its case and the verb after it ("…, çay bahçeleri ve demlik
// konularını ekle", "… başlıklarını anlat"): neither is part of the last item.
Text without_turkish_topic_noun(const Text& text) {
  static const List verbs = longest_first({U"ekle", U"ekleyin", U"ekler misin", U"anlat", U"anlatın", U"anlatır mısın",
                                           U"koy", U"koyun", U"işle", U"işleyin", U"ele al", U"ele alın", U"dahil et",
                                           U"dahil edin", U"değin", U"değinin", U"ver", U"verin",
                                           // the verb of containing, in the jussive or as a wish ("… konularını içersin")
                                           U"içersin", U"içermeli", U"içersin lütfen", U"içeriyor olsun", U"kapsasın", U"kapsamalı"});
  static const List nouns = {U"konularını", U"konusunu", U"konuları", U"konusu", U"konularına", U"konusuna",
                             U"başlıklarını", U"başlığını", U"başlıkları", U"maddelerini", U"bölümlerini"};
  const Text bare = without_trailing(text, {&verbs});
  const auto all = words(bare);
  if (all.size() < 2 || !one_of(nouns, all.back().lower)) return text;
  return trimmed(bare.slice(0, bare.lower.rfind(all.back().lower)));
}

bool han(char32_t c);

// Adverbs of insisting between a Japanese particle and the verb after it ("抹茶も忘れずに入れて", "価格を必ず
// 入れてください"): the particle and the verb close the item as they would without it.
Text without_japanese_adverb_before_verb(const Text& text) {
  static const List adverbs = longest_first({U"忘れずに", U"必ず", U"ぜひ", U"きちんと", U"しっかり", U"絶対に", U"絶対"});
  for (const auto& adverb : adverbs) {
    const std::size_t at = text.lower.find(adverb);
    if (at == npos || at == 0) continue;
    const char32_t before = text.lower[at - 1];
    if (std::u32string_view(U"をもはがに").find(before) == std::u32string_view::npos) continue;
    return cut_out(text, at, at + adverb.size());
  }
  return text;
}

// The copula or the polite particle a sentence closes its last item with, written on to it: Japanese
// "…、寝具です", Thai "…ที่นอนค่ะ".
Text without_written_on_copula(const Text& text) {
  static const List endings = longest_first({U"です", U"でございます", U"になります", U"ค่ะ", U"ครับ", U"นะคะ", U"นะครับ"});
  const std::u32string& s = text.lower;
  for (const auto& ending : endings) {
    if (s.size() < ending.size() + 1 || !s.ends_with(ending) || !spaceless(s[s.size() - ending.size() - 1])) continue;
    // "ขอบคุณครับ": thanks with its particle is a courtesy as a whole, read as one.
    const Text rest = trimmed(text.slice(0, s.size() - ending.size()));
    if (rest.lower.ends_with(U"ขอบคุณ")) return text;
    return rest;
  }
  return text;
}

// Japanese closes a list put in order with a noun of order ("…、最後に片付けの順で", "…という流れで"), and may
// leave the genitive that joined a count to it ("…、発酵の[三つ]"): neither is part of the last item.
Text without_japanese_order_noun(const Text& text) {
  static const List orders = [] {
    List all;
    for (const char32_t* link : {U"の", U"という"}) {
      for (const char32_t* noun : {U"順", U"順番", U"順序", U"流れ"}) {
        for (const char32_t* particle : {U"で", U"に", U""}) {
          for (const char32_t* asking : {U"", U"お願いします", U"お願い", U"話して", U"話してください", U"進めて", U"進めてください"}) {
            all.push_back(std::u32string(link) + noun + particle + asking);
          }
        }
      }
    }
    return longest_first(std::move(all));
  }();
  const std::u32string& s = text.lower;
  for (const auto& order : orders) {
    if (s.size() > order.size() + 1 && s.ends_with(order) && spaceless(s[s.size() - order.size() - 1])) {
      return trimmed(text.slice(0, s.size() - order.size()));
    }
  }
  // A genitive with nothing after it, after a noun in kanji or katakana ("もの" ends a word).
  if (s.size() >= 2 && s.back() == U'の' && (han(s[s.size() - 2]) || (s[s.size() - 2] >= 0x30A0 && s[s.size() - 2] <= 0x30FF))) {
    return trimmed(text.slice(0, s.size() - 1));
  }
  return text;
}

// Turkish tells what is spoken of in the ablative or with a postposition, the verb last ("…, Y ve Z'den
// bahset", "… hakkında konuş"): the last item without either.
Text without_turkish_verb_of_telling(const Text& text) {
  static const List ablative_verbs = longest_first({U"bahset", U"bahsedin", U"bahseder misin", U"bahsedebilir misin",
                                                    U"söz et", U"söz edin"});
  static const List verbs = longest_first({U"anlat", U"anlatın", U"konuş", U"konuşun", U"bilgi ver", U"bilgi verin"});
  static const List postpositions = longest_first({U"hakkında", U"ile ilgili", U"konusunda", U"üzerine"});
  if (const Text bare = without_trailing(text, {&ablative_verbs}); bare.size() < text.size()) {
    const auto all = words(bare);
    if (all.empty()) return text;
    const std::u32string& last = all.back().lower;
    for (const std::u32string_view suffix : {U"'dan", U"'den", U"'tan", U"'ten", U"’dan", U"’den", U"dan", U"den", U"tan", U"ten"}) {
      if (last.size() > suffix.size() + 2 && last.ends_with(suffix)) return trimmed(bare.slice(0, bare.size() - suffix.size()));
    }
    return bare;
  }
  if (const Text bare = without_trailing(text, {&verbs}); bare.size() < text.size()) {
    const Text without = without_trailing(bare, {&postpositions});
    if (without.size() < bare.size()) return without;
  }
  return text;
}

// "…、くず餅を取り上げる流れで": Japanese says how the items are treated with the object's particle, a verb and a
// noun of manner last; the last item ends at the particle.
Text without_japanese_manner_frame(const Text& text) {
  static const List manner = longest_first({U"感じ", U"形", U"かたち", U"イメージ", U"方向", U"流れ", U"雰囲気"});
  static const List joins = {U"", U"で", U"に", U"でお願いします", U"でお願い", U"で作って", U"でお願いしたい"};
  const std::u32string& s = text.lower;
  const std::size_t object = s.rfind(U'を');
  if (object == npos || object == 0 || !spaceless(s[object - 1])) return text;
  const std::u32string_view after = std::u32string_view(s).substr(object + 1);
  if (after.find_first_of(U"、，,") != std::u32string_view::npos) return text;
  for (const auto& noun : manner) {
    for (const auto& join : joins) {
      const std::u32string tail = noun + join;
      // A verb stands between the particle and the noun ("紹介する感じで").
      if (after.size() > tail.size() + 1 && after.ends_with(tail)) return trimmed(text.slice(0, object));
    }
  }
  return text;
}

// Words after the last item that close the list: a copula or verb of being included (Hindi "… हो",
// "… शामिल हों"), a noun of manner with its particle (Korean "… 위주로요", "… 순서로", "… 정도로").
// Hindi closes a list with the verb that covers it: a noun or verb of including or telling ("शामिल", "बात",
// "बताना"), the light verb that makes it one ("करना", "कीजिए") and the auxiliaries after it ("है", "चाहिए").
// What stands before that tail is the last item; a light verb alone may be the item's own ("तनाव कम करना").
Text without_hindi_covering_tail(const Text& text) {
  static const List auxiliaries = {U"है", U"हैं", U"था", U"थे", U"चाहिए", U"होगा", U"होगी", U"होंगे", U"होंगी", U"जी"};
  static const List light = {U"करना", U"करनी", U"करने", U"करें", U"करो", U"कीजिए", U"कीजिये", U"करिए", U"करिये", U"कर",
                             U"दें", U"दीजिए", U"दीजिये", U"दो", U"देना", U"देनी", U"लें", U"लीजिए", U"हो", U"हों", U"होना",
                             U"होने", U"होनी", U"जाए", U"जाएं", U"जाएँ"};
  static const List covering = {U"शामिल", U"बात", U"चर्चा", U"ज़िक्र", U"जिक्र", U"बताइए", U"बताइये", U"बताएं", U"बताएँ",
                                U"बताओ", U"समझाइए", U"समझाएं", U"समझाएँ", U"दिखाइए", U"दिखाएं", U"डालिए", U"डालें", U"डालो",
                                U"रखिए", U"रखें", U"रखो", U"जोड़िए", U"जोड़ें", U"जोड़ो",
                                // verbs of coming in, said of the items ("… और शहद आएँ")
                                U"आए", U"आएँ", U"आएं", U"आये"};
  // The infinitive of a verb of telling may be the item's own doing ("PIN सुरक्षित रखना"): only with an
  // auxiliary after it ("… बताना है") does it close the list.
  static const List infinitives = {U"बताना", U"समझाना", U"दिखाना", U"डालना"};
  static const List markers = {U"को", U"भी", U"पर", U"की", U"के", U"बारे", U"में"};
  const auto all = words(text);
  std::size_t end = all.size();
  while (end > 1 && one_of(auxiliaries, all[end - 1].lower)) --end;
  const bool auxiliary = end < all.size();
  while (end > 1 && one_of(light, all[end - 1].lower)) --end;
  if (end <= 1 || !(one_of(covering, all[end - 1].lower) || (auxiliary && one_of(infinitives, all[end - 1].lower)))) return text;
  // "पाचन को स्वस्थ कैसे रखें": after a word of asking, the verb is the item's own question.
  static const List asking = {U"कैसे", U"क्या", U"क्यों", U"कब", U"कहाँ", U"कहां", U"किसे", U"किसको"};
  if (end >= 2 && one_of(asking, all[end - 2].lower)) return text;
  --end;
  while (end > 1 && one_of(markers, all[end - 1].lower)) --end;
  if (end == 0) return text;
  std::size_t at = 0;
  for (std::size_t k = 0; k < end; ++k) at = text.lower.find(all[k].lower, at) + all[k].size();
  return trimmed(text.slice(0, at));
}

Text without_closing_words(Text text) {
  text = without_hindi_covering_tail(text);
  text = without_japanese_manner_frame(without_japanese_order_noun(without_turkish_verb_of_telling(without_turkish_topic_noun(without_korean_copula(without_korean_adverb_before_verb(
      without_written_on_copula(without_japanese_adverb_before_verb(text))))))));
  static const List hindi = [] {
    List all = {U"शामिल हों", U"शामिल हो", U"शामिल हैं", U"शामिल है", U"शामिल करें", U"शामिल करो", U"शामिल कीजिए",
                U"हों", U"हो", U"होने चाहिए", U"होना चाहिए", U"के बारे में बताइए", U"के बारे में बताओ", U"के बारे में बताएं",
                U"के बारे में बताएँ", U"के बारे में समझाइए", U"के बारे में समझाएं", U"के बारे में", U"को",
                // "खास तौर पर X, Y और Z पर (ज़ोर दें)": the postposition of what is dwelt on closes the list.
                U"पर", U"पर ज़ोर दें", U"पर जोर दें", U"पर ध्यान दें", U"पर फोकस करें", U"पर फ़ोकस करें"};
    // The object marked and a verb of including or adding: "… को भी शामिल कीजिए", "… भी जोड़िए".
    for (const char32_t* marker : {U"को भी", U"को", U"भी"}) {
      for (const char32_t* verb : {U"शामिल करें", U"शामिल कीजिए", U"शामिल करो", U"शामिल करिए", U"जोड़ें", U"जोड़िए",
                                   U"जोड़ो", U"जोड़ दीजिए", U"जोड़ दें"}) {
        all.push_back(std::u32string(marker) + U" " + verb);
      }
    }
    // The postposition of what is spoken of, a noun of talk and the verb that does it: "… पर बात करें",
    // "… के बारे में चर्चा कीजिए".
    for (const char32_t* postposition : {U"के बारे में", U"पर", U"की"}) {
      for (const char32_t* talk : {U"बात", U"चर्चा"}) {
        for (const char32_t* verb : {U"करें", U"कीजिए", U"कीजिये", U"करिए", U"करो", U"करना", U"कर लें", U"हो"}) {
          all.push_back(std::u32string(postposition) + U" " + talk + U" " + verb);
        }
      }
    }
    return longest_first(std::move(all));
  }();
  for (const auto& word : hindi) {
    const auto all = words(text);
    if (all.size() > 1 && ends_with_phrase(text, word) && word.size() < text.size() && is_space(text.lower[text.size() - word.size() - 1])) {
      return trimmed(text.slice(0, text.size() - word.size()));
    }
  }
  // "…, 발음 연습 넣어 주시고 분량은 …": a verb of putting in joined on by "고" ends the list; what follows
  // is a clause of its own (a count, a wish), read apart.
  {
    const auto all = words(text);
    for (std::size_t k = 1; k + 1 < all.size(); ++k) {
      if (!korean_covering_verb(all[k].lower)) continue;
      const std::size_t last = k + 1 < all.size() && all[k + 1].lower.starts_with(U"주") ? k + 1 : k;
      if (all[last].lower.back() != U'고' || last + 1 >= all.size()) continue;
      std::size_t at = 0;
      for (std::size_t i = 0; i <= last; ++i) at = text.lower.find(all[i].lower, at) + all[i].size();
      return without_closing_words(trimmed(text.slice(0, at)));
    }
  }
  // Korean nouns of manner: "위주로(요)", "순서로(요)", "중심으로(요)", "정도로(요)", "식으로(요)".
  static const List manner = {U"위주", U"순서", U"중심", U"정도", U"식", U"느낌", U"방향", U"흐름"};
  const auto all = words(text);
  if (all.size() > 1) {
    std::u32string last = all.back().lower;
    if (!last.empty() && last.back() == U'요') last.pop_back();
    for (const std::u32string_view particle : {U"으로", U"로"}) {
      if (last.size() > particle.size() && std::u32string_view(last).substr(last.size() - particle.size()) == particle) {
        last.resize(last.size() - particle.size());
        break;
      }
    }
    if (last != all.back().lower && one_of(manner, last)) return trimmed(text.slice(0, text.lower.rfind(all.back().lower)));
  }
  // "…, 대응 방안으로 해 주세요", "…, 김장 문화로 구성해 줘": the list made into the deck with the particle of
  // means and a verb of doing or making after the last item.
  if (all.size() > 1) {
    static const List doing = {U"해", U"하", U"구성", U"만들", U"짜", U"정리", U"부탁"};
    for (std::size_t k = all.size() - 1; k-- > 0 && all.size() - k <= 4;) {
      const std::u32string& word = all[k].lower;
      const std::u32string_view particle = word.ends_with(U"으로") ? U"으로" : word.ends_with(U"로") ? U"로" : U"";
      if (particle.empty() || word.size() < particle.size() + 1) continue;
      const char32_t syllable = word[word.size() - particle.size() - 1];
      if (!hangul(syllable)) continue;
      const bool rieul = closed_syllable(syllable) && (syllable - 0xAC00) % 28 == 8;
      if ((particle == U"으로") != (closed_syllable(syllable) && !rieul)) continue;
      const std::u32string& next = all[k + 1].lower;
      const char32_t end = all.back().lower.back();
      const bool verb = std::any_of(doing.begin(), doing.end(), [&](const auto& v) { return next.starts_with(v); });
      if (!verb || std::u32string_view(U"요줘다라해").find(end) == std::u32string_view::npos) continue;
      const std::size_t at = text.lower.rfind(word, text.lower.rfind(next));
      // "…, 가격 순서로 구성해 줘": a noun of manner before the verb goes with it.
      if (one_of(manner, word.substr(0, word.size() - particle.size()))) return trimmed(text.slice(0, at));
      return trimmed(text.slice(0, at + word.size() - particle.size()));
    }
  }
  // Korean puts the verb after its object: "조명을 다루고 싶어요", "배변 훈련도 추가해 줘". The object
  // particle (을/를, or 도 before a verb of adding or covering) ends the last point.
  if (all.size() > 1) {
    static const List about = {U"대해", U"대해서", U"관해", U"관해서"};
    static const List covering_stems = {U"추가", U"넣", U"포함", U"다루", U"다뤄", U"설명", U"소개", U"언급", U"보여"};
    for (std::size_t k = all.size() - 1; k-- > 0 && all.size() - k <= 4;) {
      const std::u32string& word = all[k].lower;
      if (word.size() < 2 || !hangul(word[word.size() - 2])) continue;
      const char32_t particle = word.back();
      const Text rest = trimmed(text.slice(text.lower.rfind(word) + word.size(), text.size()));
      const bool covering = std::any_of(covering_stems.begin(), covering_stems.end(), [&](const auto& v) { return starts_with_phrase(rest, v) || rest.lower.starts_with(v); });
      // "…를 넣어 주시고": a verb of covering joined on to what follows by "고".
      const bool verb_ending = !rest.empty() && (std::u32string_view(U"요줘다라해어").find(rest.lower.back()) != std::u32string_view::npos ||
                                                 (covering && rest.lower.back() == U'고'));
      // "…에 대해 다뤄 주세요": a postposition of two words before the verb.
      if (particle == U'에' && k + 2 < all.size() && one_of(about, all[k + 1].lower)) {
        const Text after = trimmed(text.slice(text.lower.rfind(all[k + 1].lower) + all[k + 1].size(), text.size()));
        if (std::u32string_view(U"요줘다라해어").find(after.lower.back()) != std::u32string_view::npos) {
          return trimmed(text.slice(0, text.lower.rfind(word) + word.size() - 1));
        }
      }
      const bool object = (particle == U'을' && closed_syllable(word[word.size() - 2])) ||
                          (particle == U'를' && !closed_syllable(word[word.size() - 2])) || (particle == U'도' && covering);
      if (!object || !verb_ending) continue;
      return trimmed(text.slice(0, text.lower.rfind(word) + word.size() - 1));
    }
  }
  // The verb of covering said right after the last item, with no particle: "AI 콘텐츠 다뤄줘", "예산 설명해 주세요",
  // or joined on to what follows ("일몰 시간 확인 넣어서 (6장)").
  if (all.size() > 1) {
    for (std::size_t k = all.size() - 1; k >= 1 && all.size() - k <= 2; --k) {
      const std::u32string& word = all[k].lower;
      if (!korean_covering_verb(word)) continue;
      const char32_t end = all.back().lower.back();
      if (std::u32string_view(U"요줘다라고서며").find(end) == std::u32string_view::npos) continue;
      return trimmed(text.slice(0, text.lower.rfind(word)));
    }
  }
  // Japanese puts the verb after its object: "茶室を取り上げてください", "寺子屋でお願いします",
  // "でんぷんを扱ってほしいです". A particle after a noun, then a verb ending, closes the list.
  static const List endings = {U"ください", U"ほしい", U"ほしいです", U"欲しい", U"欲しいです", U"します", U"ます",
                               U"お願い", U"て", U"た", U"たい", U"たいです"};
  const auto& s = text.lower;
  static const List particles = longest_first({U"について", U"に関して", U"を", U"で", U"も"});
  for (std::size_t at = s.size(); at-- > 1;) {
    const auto particle = std::find_if(particles.begin(), particles.end(), [&](const auto& p) { return s.compare(at, p.size(), p) == 0; });
    if (particle == particles.end()) continue;
    if (!spaceless(s[at - 1]) || s[at - 1] == U'の') continue;
    // "で" after "ん" is a verb's own ("盛り込んで", "読んで").
    if (*particle == U"で" && s[at - 1] == U'ん') continue;
    // "も" ends words in hiragana ("子ども"): a particle only after kanji or katakana.
    if (*particle == U"も" && !han(s[at - 1]) && !(s[at - 1] >= 0x30A0 && s[at - 1] <= 0x30FF)) continue;
    const std::u32string_view rest = std::u32string_view(s).substr(at + particle->size());
    if (rest.size() < 2 || rest.size() > 14) continue;
    if (std::any_of(rest.begin(), rest.end(), [](char32_t c) { return !spaceless(c); })) continue;
    const bool verb = std::any_of(endings.begin(), endings.end(), [&](const auto& e) { return rest.ends_with(e); });
    if (verb) return trimmed(text.slice(0, at));
    break;
  }
  return text;
}

// What leads to whom a verb of presenting speaks ("talk to", "presenta a", "erzähl für").
const List& listener_leads() {
  static const List list = {U"to", U"for", U"à", U"aux", U"au", U"a", U"al", U"ai", U"alle", U"para", U"pra", U"für",
                            U"vor", U"dla", U"для", U"cho", U"untuk", U"kepada", U"ให้", U"给", U"給"};
  return list;
}

// Whether a conjunction opens the text ("… and tell"): a verb before it is an item of a pair, no lead.
}  // namespace

namespace reading {

bool asks_only_for_manner(const Text& clause) {
  static const List reflexives = {U"dir", U"mir", U"sich", U"euch", U"te", U"me", U"se", U"toi", U"yourself"};
  const Text t = trimmed(clause);
  for (const auto& verb : opening_verbs()) {
    if (verb.size() >= t.size() || !starts_with_phrase(t, verb)) continue;
    const Text rest = trimmed(t.slice(verb.size(), t.size()));
    const auto opens_any = [&](const List& list) {
      return std::any_of(list.begin(), list.end(), [&](const auto& w) { return starts_with_phrase(rest, w); });
    };
    // "mais um slide sobre X" adds a slide on X.
    const bool names_a_part = std::any_of(slide_words().begin(), slide_words().end(), [&](const auto& w) { return find_phrase(rest, w) != npos; }) ||
                              std::any_of(subject_markers().begin(), subject_markers().end(), [&](const auto& w) { return find_phrase(rest, w) != npos; });
    return !names_a_part && (opens_any(more_words()) || opens_any(reflexives));
  }
  return false;
}

namespace {

const List& setting_labels() {
  static const List list = longest_first({
      U"place", U"location", U"venue", U"date", U"time", U"ort", U"datum", U"zeit", U"veranstaltungsort", U"lieu", U"heure",
      U"lugar", U"fecha", U"hora", U"horário", U"luogo", U"plaats", U"tijd", U"locatie",
      U"tempat", U"tanggal", U"waktu", U"lokasi", U"địa điểm", U"thời gian", U"ngày", U"สถานที่", U"วันที่", U"เวลา",
      U"स्थान", U"जगह", U"तारीख", U"समय", U"地点", U"地點", U"时间", U"時間", U"日期", U"场地", U"場地", U"场所", U"場所",
      U"日時", U"会場", U"장소", U"날짜", U"시간", U"место", U"дата", U"время", U"miejsce", U"czas", U"yer", U"tarih",
      U"saat", U"plats", U"tid", U"místo", U"čas"});
  return list;
}

const List& setting_copulas() {
  static const List list = longest_first({U"is", U"will be", U"ist", U"est", U"sera", U"es", U"será", U"é", U"è", U"sarà",
                                          U"wordt", U"adalah", U"là", U"คือ", U"है", U"是", U"在", U"は", U"는", U"은",
                                          U"—", U"-", U":", U"：", U"="});
  return list;
}

}  // namespace

bool setting_label(const Text& text) {
  const Text bare = without_leading(trimmed(text), {&articles(), &possessives()});
  return std::any_of(setting_labels().begin(), setting_labels().end(), [&](const auto& label) {
    if (!starts_with_phrase(bare, label) && !(spaceless(label.front()) && bare.lower.starts_with(label))) return false;
    return trimmed(bare.slice(label.size(), bare.size())).empty();
  });
}

bool names_setting(const Text& clause) {
  const Text said = trimmed(clause, U" .!?。！？");
  const Text bare = without_leading(said, {&articles(), &possessives()});
  // "time is money" says something of time: a word of being after a bare label asks for its article first
  // ("the place is …"); a mark or a script without spaces needs none.
  const bool determined = bare.size() < said.size();
  for (const auto& label : setting_labels()) {
    const bool glued = spaceless(label.front()) || hangul(label.front()) || thai(label.front());
    if (label.size() >= bare.size() || (glued ? !bare.lower.starts_with(label) : !starts_with_phrase(bare, label))) continue;
    const Text after = trimmed(bare.slice(label.size(), bare.size()), U" \t");
    for (const auto& copula : setting_copulas()) {
      const bool on = spaceless(copula.front()) || hangul(copula.front()) || !word_char(copula.front());
      if (copula.size() >= after.size() || (on ? !after.lower.starts_with(copula) : !starts_with_phrase(after, copula))) continue;
      if (!on && !glued && !determined) return false;
      const Text value = trimmed(after.slice(copula.size(), after.size()));
      // One place or time, no list of them.
      return !value.empty() && word_count(value) <= 6 && value.typed.find_first_of(U",、，;；") == npos;
    }
  }
  return false;
}

bool wishes_only_plainness(const Text& clause) {
  static const List wishing = longest_first({
      U"needs to be", U"need it to be", U"it needs to be", U"has to be", U"must be", U"should be", U"ought to be", U"want",
      U"i want", U"i'd like", U"we want", U"we'd like", U"looking for", U"i'm looking for", U"quiero", U"quisiera",
      U"queremos", U"necesito", U"busco", U"tiene que ser", U"debe ser", U"je veux", U"je voudrais", U"on veut",
      U"il faut", U"doit être", U"ich will", U"ich möchte", U"ich hätte gern", U"wir wollen", U"soll", U"sollte",
      U"muss", U"sein", U"quero", U"queria", U"gostaria de", U"precisa ser", U"tem que ser", U"deve ser", U"voglio",
      U"vorrei", U"deve essere", U"ik wil", U"moet", U"zijn", U"saya mau", U"saya ingin", U"aku mau", U"harus",
      U"mình muốn", U"tôi muốn", U"em muốn", U"cần", U"jag vill", U"ska vara", U"chcę", U"хочу", U"istiyorum"});
  static const List something = longest_first({
      U"something", U"algo", U"quelque chose de", U"quelque chose", U"etwas", U"qualcosa di", U"qualcosa", U"iets",
      U"sesuatu yang", U"sesuatu", U"cái gì đó", U"một cái", U"coś", U"что-то", U"något", U"bir şey", U"it", U"es",
      U"la", U"lo", U"que sea", U"que seja", U"que soit", U"che sia"});
  static const List plain = longest_first({
      U"short", U"brief", U"simple", U"basic", U"clear", U"easy", U"concise", U"quick", U"sencillo", U"sencilla",
      U"simple", U"corto", U"corta", U"breve", U"claro", U"clara", U"fácil", U"court", U"courte", U"clair", U"claire",
      U"facile", U"rapide", U"kurz", U"kurzes", U"einfach", U"einfaches", U"knapp", U"kurze", U"einfache", U"curto",
      U"curta", U"simples", U"rápido", U"rápida", U"semplice", U"kort", U"eenvoudig", U"simpel", U"singkat",
      U"sederhana", U"ngắn gọn", U"đơn giản", U"enkel", U"prosty", U"krótki", U"простое", U"короткое", U"kısa", U"basit",
      U"light", U"ligero", U"ligera", U"leve", U"léger", U"légère", U"leicht", U"leggero", U"leggera", U"licht", U"lekki"});
  // "Nothing fancy", "rien de compliqué", "nada complicado": the same wish said by denying its opposite.
  static const List nothing = longest_first({
      U"nothing", U"nothing too", U"rien de", U"rien de trop", U"nichts", U"nichts zu", U"nada", U"nada muy", U"nada de",
      U"niente di", U"niente", U"niets", U"niks", U"ничего", U"inget", U"ingenting", U"tidak ada yang", U"không có gì"});
  static const List complex = longest_first({
      U"fancy", U"complicated", U"complex", U"elaborate", U"compliqué", U"complexe", U"sophistiqué", U"kompliziertes",
      U"kompliziert", U"aufwendiges", U"complicado", U"complicada", U"complejo", U"complexo", U"complicato", U"complesso",
      U"ingewikkelds", U"ingewikkeld", U"сложного", U"сложное", U"krångligt", U"avancerat", U"rumit", U"phức tạp"});
  const Text t = trimmed(clause, U" .!?");
  const auto holds = [&](const List& list) { return std::any_of(list.begin(), list.end(), [&](const auto& w) { return find_phrase(t, w) != npos; }); };
  if (std::any_of(nothing.begin(), nothing.end(), [&](const auto& w) { return starts_with_phrase(t, w); }) && holds(complex) &&
      nothing_but(t, {&nothing, &complex, &filler_words(), &polite_words(), &conjunctions(), &deck_pronouns()})) {
    return true;
  }
  // "super simple", "very basic", "nice and easy", "kurz und knapp": plainness said with a word of degree, or twice.
  static const List degree = longest_first({
      U"super", U"very", U"really", U"real", U"extra", U"nice", U"pretty", U"quite", U"totally", U"ultra", U"súper", U"muy",
      U"bien", U"très", U"vraiment", U"sehr", U"ganz", U"richtig", U"muito", U"bem", U"molto", U"davvero", U"heel", U"erg",
      U"echt", U"sangat", U"rất", U"очень", U"bardzo", U"velmi", U"mycket", U"jätte", U"çok", U"gayet"});
  if (holds(plain) && nothing_but(t, {&degree, &plain, &filler_words(), &polite_words(), &conjunctions()})) {
    std::size_t plain_words = 0;
    for (const auto& word : words(t)) plain_words += one_of(plain, trimmed(word).lower) ? 1 : 0;
    if (holds(degree) || plain_words >= 2) return true;
  }
  return holds(plain) && (holds(wishing) || holds(something)) &&
         nothing_but(t, {&wishing, &something, &plain, &filler_words(), &polite_words(), &conjunctions(), &deck_pronouns()});
}

}  // namespace reading

namespace {

bool opens_with_conjunction(const Text& text) {
  return std::any_of(conjunctions().begin(), conjunctions().end(), [&](const auto& c) {
    return !spaceless(c.front()) && starts_with_phrase(text, c);
  });
}

// [openers] verb [openers] [marker], or a joiner: "it should cover X", "add one on X", "and X",
// "wir sollten über X", "the main points are X". The openers count only before a verb or marker.
Text without_point_opening(Text text) {
  // "the main points are X", "内容有X", "内容は X"
  // Or a verb of including in their place: "key topics include X", "die Punkte umfassen X".
  static const List copulas = {U"are", U"is", U"sind", U"ist", U"sont", U"son", U"são", U"sono", U"zijn", U"有", U"是",
                               U"为", U"は", U"은", U"는", U"adalah", U"là", U"คือ", U"include", U"includes",
                               U"would include", U"should include", U"umfassen", U"beinhalten", U"incluyen", U"serían",
                               U"serán", U"comprennent", U"incluent", U"seront", U"incluem", U"serão", U"includono",
                               U"saranno", U"omvatten", U"meliputi", U"mencakup", U"gồm", U"bao gồm"};
  // After a verb of speaking, the preposition it takes: "parlare di X", "hablar de X", "talk of X".
  static const List complements = longest_first({U"of", U"de", U"d'", U"del", U"di", U"dei", U"delle", U"della", U"do",
                                                 U"da", U"dos", U"das", U"des", U"du", U"von", U"о", U"об", U"про"});
  // A slide added is named before its subject ("add one on X", "add a slide about X"); an article
  // alone belongs to the point ("add the legacy").
  static const List articles = {U"a", U"an", U"the", U"une", U"un", U"le", U"la", U"les", U"eine", U"einen", U"die",
                                U"der", U"das", U"den", U"el", U"los", U"las", U"una", U"uno", U"o", U"os", U"as", U"um",
                                U"uma", U"il", U"lo", U"i", U"gli", U"het", U"de", U"du", U"des"};
  auto strip = [](Text& t, const List& list) {
    for (const auto& word : list) {
      if (starts_with_phrase(t, word) && word.size() < t.size()) {
        t = trimmed(t.slice(word.size(), t.size()));
        return true;
      }
    }
    return false;
  };
  // The number one as an article ("une", "eine", "một").
  auto strip_one = [](Text& t) {
    // "一页", "一张": one and a slide word or measure word, written on.
    if (t.size() > 2 && t.lower[0] == U'一' &&
        (one_of(measure_words(), t.lower.substr(1, 1)) || one_of(slide_words(), t.lower.substr(1, 1)))) {
      t = trimmed(t.slice(2, t.size()));
      return true;
    }
    const auto all = words(t);
    if (all.size() < 2 || number_word_value(all.front().lower) != 1) return false;
    t = trimmed(t.slice(all.front().size(), t.size()));
    return true;
  };
  // Before the verb, an exclamation joined on ("Oh and also add X"): the verb opens the point.
  if (const auto all = words(text); all.size() > 2) {
    std::size_t at = 0;
    // The verb opens a point only with something after it ("Hören und Sprechen" are two points).
    for (std::size_t i = 0; i + 1 < all.size() && i <= 3; ++i) {
      at = text.lower.find(all[i].lower, at);
      if (i == 0 || at == npos) continue;
      const Text from = text.slice(at, text.size());
      const Text before = text.slice(0, at);
      const bool verb = std::any_of(opening_verbs().begin(), opening_verbs().end(), [&](const auto& v) { return starts_with_phrase(from, v); });
      const bool joined = std::any_of(conjunctions().begin(), conjunctions().end(), [&](const auto& c) { return find_phrase(before, c) != npos; });
      // "Could you also include", "Oh and also add": asking or a joined exclamation before the verb.
      // "why we picked this site": a question word before the verb makes the clause an indirect question,
      // the item as a whole.
      if (verb && !opens_with_question_word(text) && (joined || nothing_but(before, {&request_leads(), &filler_words(), &point_joiners(), &edit_verbs()}))) {
        text = trimmed(from);
        break;
      }
      at += all[i].size();
    }
  }
  // A verb opens a point, unless a conjunction follows it: then it is an item of a pair ("Show and tell").
  auto strip_verb = [&](Text& t) {
    const Text was = t;
    if (asks_only_for_manner(t) || !strip(t, opening_verbs())) return false;
    // "hablar con los hijos", "talk with the team": a verb of speaking with whom is itself the point.
    static const List company = {U"con", U"with", U"mit", U"avec", U"com", U"met", U"z", U"ze", U"с", U"со", U"з",
                                 U"med", U"dengan", U"với", U"ile", U"insieme", U"junto"};
    const bool speaking = std::any_of(speaking_verbs().begin(), speaking_verbs().end(), [&](const auto& v) { return starts_with_phrase(was, v); });
    if (speaking && std::any_of(company.begin(), company.end(), [&](const auto& w) { return starts_with_phrase(t, w); })) {
      t = was;
      return false;
    }
    if (!opens_with_conjunction(t)) return true;
    t = was;
    return false;
  };
  Text kept = text;
  Text t = text;
  bool opened = false;  // openers read since the last cut
  for (bool more = true; more;) {
    more = false;
    if (opened && strip(t, subject_markers())) {
      kept = t;
      opened = false;
      more = true;
    } else if (strip(t, point_joiners()) || strip(t, item_leads())) {
      // After openers a joiner waits for its verb ("it should also cover X"); "me and my team" stays.
      if (!opened) kept = t;
      more = true;
    } else if (const Text before_verb = t; strip_verb(t)) {
      const bool speaking = std::any_of(speaking_verbs().begin(), speaking_verbs().end(), [&](const auto& v) { return starts_with_phrase(before_verb, v); });
      // "add one on X", "ajoute aussi une diapo sur X", "add something about X"
      Text named = t;
      bool named_slide = false;
      for (bool more_named = true; more_named;) {
        const Text was = named;
        more_named = strip(named, point_openers()) || strip(named, point_joiners()) || strip(named, slide_words()) || strip_one(named);
        const Text word = trimmed(was.slice(0, was.size() - named.size()));
        if (more_named && !one_of(articles, word.lower) && !one_of(point_joiners(), word.lower)) named_slide = true;
      }
      if (named_slide || std::any_of(subject_markers().begin(), subject_markers().end(), [&](const auto& m) { return starts_with_phrase(named, m); })) {
        t = named;
      } else {
        // The article stays with the point ("add the legacy", "abordar a biodiversidade"); the
        // preposition of a verb of speaking goes ("parlare di ricavi").
        while (strip(t, point_joiners())) {
        }
        if (speaking) strip(t, complements);
      }
      // "add a part on X", "thêm phần về X": what the added slide is, then its marker.
      if (!strip(t, subject_markers())) {
        for (const auto& marker : subject_markers()) {
          const std::size_t at = find_phrase(t, marker);
          if (at == npos || at == 0 || word_count(t.slice(0, at)) > 2 || spaceless(t.lower.front())) continue;
          // "über Ebbe und über Wellen": after a joiner the marker leads the next item, not this one.
          const Text head = trimmed(t.slice(0, at));
          if (std::any_of(conjunctions().begin(), conjunctions().end(), [&](const auto& c) { return ends_with_phrase(head, c); })) break;
          const Text after = trimmed(t.slice(at + marker.size(), t.size()));
          if (!after.empty()) t = after;
          break;
        }
      }
      kept = t;
      opened = false;
      more = true;
    } else if (strip(t, point_labels()) || strip(t, point_openers()) || strip(t, asking_pronouns()) || strip(t, wanting_verbs()) ||
               strip(t, asking_modals())) {
      // "I want to talk about X", "Ich will über X", "Je veux aborder X": who, wanting, then the verb or marker.
      // "the main points are X", "key points: X"
      if (strip(t, copulas)) kept = t;
      opened = true;
      more = true;
    }
  }
  return kept;
}

// Verbs of speaking that close a list in verb-last word order ("über X, Y und Z sprechen").
const List& closing_verbs() {
  static const List list = {U"sprechen", U"reden", U"erzählen", U"besprechen", U"behandeln", U"eingehen", U"praten",
                            U"vertellen", U"bespreken",
                            // after "dass es …", "dat het …": the verb of covering said of the deck
                            U"behandelt", U"bespricht", U"abdeckt", U"anspricht", U"bespreekt",
                            // verbs of order in the same place: "mit X beginnen", "met X eindigen"
                            U"beginnen", U"anfangen", U"starten", U"weitermachen", U"fortfahren", U"abschließen",
                            U"aufhören", U"enden", U"schließen", U"eindigen", U"afsluiten", U"verdergaan",
                            // the particle of a separable verb of adding: "füge X hinzu", "voeg X toe"
                            U"hinzu", U"dazu", U"toe", U"erin", U"erbij"};
  return list;
}

bool number_like(std::u32string_view word) {
  static const List korean = {U"한", U"두", U"세", U"네", U"다섯", U"여섯", U"일곱", U"여덟", U"아홉", U"열"};
  if (word.empty()) return false;
  if (std::all_of(word.begin(), word.end(), [](char32_t c) { return digit_value(c) >= 0; })) return true;
  return one_of(korean, word) || std::all_of(word.begin(), word.end(), [](char32_t c) {
           return std::u32string_view(U"一二两兩三四五六七八九十").find(c) != std::u32string_view::npos;
         });
}

// A count of the items said after the last in Korean and Chinese ("…, 함께 나누는 문화 이렇게 세 가지로",
// "…、减少会议这三点"): the number, its counter, a demonstrative before it.
Text without_item_count_after(const Text& text) {
  auto all = words(text);
  if (all.size() >= 2) {
    std::u32string last = all.back().lower;
    // The topic or object particle may close the count too ("… 네 가지를 다뤄 주세요").
    for (const std::u32string_view particle : {U"입니다", U"이에요", U"예요", U"으로요", U"로요", U"으로", U"로", U"요", U"는", U"은", U"를",
                                               U"을", U"도"}) {
      if (last.size() > particle.size() && std::u32string_view(last).ends_with(particle)) {
        last.resize(last.size() - particle.size());
        break;
      }
    }
    std::size_t cut = npos;
    for (const std::u32string_view counter : {U"가지", U"개", U"파트", U"부분"}) {
      if (!std::u32string_view(last).ends_with(counter)) continue;
      const std::u32string_view number = std::u32string_view(last).substr(0, last.size() - counter.size());
      if (number_like(number)) cut = all.size() - 1;
      else if (number.empty() && all.size() >= 3 && number_like(all[all.size() - 2].lower)) cut = all.size() - 2;
    }
    static const List demonstratives = {U"이렇게", U"요렇게", U"이", U"총", U"모두", U"이런"};
    if (cut != npos && cut >= 2 && one_of(demonstratives, all[cut - 1].lower)) --cut;
    if (cut != npos && cut >= 1) {
      std::size_t at = 0;
      for (std::size_t k = 0; k < cut; ++k) at = text.lower.find(all[k].lower, at) + all[k].size();
      return trimmed(text.slice(0, at));
    }
  }
  // "这三点", "这3个方面", "這幾個部分"
  const std::u32string& s = text.lower;
  for (const std::u32string_view counter : {U"个方面", U"個方面", U"个部分", U"個部分", U"方面", U"部分", U"点", U"點", U"个", U"個"}) {
    if (s.size() <= counter.size() + 2 || !std::u32string_view(s).ends_with(counter)) continue;
    std::size_t at = s.size() - counter.size();
    const std::size_t end = at;
    while (at > 0 && number_like(std::u32string_view(s).substr(at - 1, 1))) --at;
    if (at == end || at == 0 || (s[at - 1] != U'这' && s[at - 1] != U'這')) continue;
    return trimmed(text.slice(0, at - 1));
  }
  return text;
}

// A count of the items said after the last ("織田信長、豊臣秀吉、徳川家康の三人で", "…の3点"): no part of it.
Text without_item_count(const Text& text) {
  const std::u32string& s = text.typed;
  std::size_t end = s.size();
  for (std::u32string_view particle : {U"について", U"です", U"で", U"を"}) {
    if (end > particle.size() && std::u32string_view(s).substr(end - particle.size()) == particle) {
      end -= particle.size();
      break;
    }
  }
  if (end == 0 || std::u32string_view(U"人名つ点個本件").find(s[end - 1]) == std::u32string_view::npos) return text;
  std::size_t at = end - 1;
  const std::size_t counter = at;
  while (at > 0 && (digit_value(s[at - 1]) >= 0 || std::u32string_view(U"一二三四五六七八九十").find(s[at - 1]) != std::u32string_view::npos)) --at;
  if (at == counter || at < 2 || s[at - 1] != U'の') return text;
  return trimmed(text.slice(0, at - 1));
}

bool han(char32_t c);

}  // namespace

namespace reading {

Text without_closing_particle(const Text& text) {
  const std::u32string& s = text.lower;
  // "…、家具の固定について": the postposition of what is spoken of closes the list as a particle does.
  static const List japanese = longest_first({U"とかで", U"などで", U"とか", U"など", U"について", U"に関して", U"で", U"を",
                                              U"が", U"も", U"は", U"に"});
  for (const auto& particle : japanese) {
    if (s.size() <= particle.size() + 1 || !s.ends_with(particle)) continue;
    const char32_t noun = s[s.size() - particle.size() - 1];
    // After a word in kanji or katakana only: hiragana may end the word itself ("そば", "うで"); a
    // particle of two letters or more ("など", "とか") ends none.
    if (particle.size() == 1 && !han(noun) && !((noun >= 0x30A0 && noun <= 0x30FF) || noun == U'ー')) continue;
    if (!spaceless(noun)) continue;
    return trimmed(text.slice(0, s.size() - particle.size()));
  }
  const auto all = words(text);
  if (all.empty()) return text;
  if (all.size() > 1 && (all.back().lower == U"등" || all.back().lower == U"등등")) {
    return trimmed(text.slice(0, s.size() - all.back().size()));
  }
  // "…, 가구 고정에 대해": Korean says what is spoken of with "에" and a word of two after it.
  if (all.size() > 1 && one_of({U"대해", U"대해서", U"관해", U"관해서"}, all.back().lower)) {
    const std::u32string& noun = all[all.size() - 2].lower;
    if (noun.size() >= 2 && noun.back() == U'에') {
      const Text before = trimmed(text.slice(0, s.size() - all.back().size()));
      return trimmed(before.slice(0, before.size() - 1));
    }
  }
  // Korean object and instrument particles, by the syllable before them: "을" and "으로" after a closed
  // one ("마당으로"), "를" after an open one ("흑돼지를").
  const std::u32string& last = all.back().lower;
  for (const std::u32string_view particle : {U"으로", U"을", U"를"}) {
    if (last.size() < particle.size() + 2 || !std::u32string_view(last).ends_with(particle)) continue;
    const char32_t syllable = last[last.size() - particle.size() - 1];
    if (!hangul(syllable)) continue;
    const bool closed = closed_syllable(syllable);
    const bool rieul = closed && (syllable - 0xAC00) % 28 == 8;
    if ((particle == U"를") == closed || (particle == U"으로" && rieul)) continue;
    return trimmed(text.slice(0, s.size() - particle.size()));
  }
  return text;
}

}  // namespace reading

namespace {

// "And so on" after the last item ("salads etc.", "Salat usw.", "chai आदि", "火锅之类的", "ส้มตำ เป็นต้น"):
// no part of it, nor a point of its own.
const List& and_so_on() {
  static const List list = longest_first({
      U"etc", U"et cetera", U"etcetera", U"and so on", U"and so forth", U"and more", U"and such", U"and stuff", U"so on",
      U"usw", U"und so weiter", U"so weiter", U"etc.", U"et caetera", U"y demás", U"demás", U"y más", U"y otros", U"e tal",
      U"e outros", U"e assim por diante", U"assim por diante", U"ecc", U"eccetera", U"enz", U"enzovoort", U"dll", U"dsb",
      U"dst", U"dan lain-lain", U"lain-lain", U"dan sebagainya", U"v.v", U"vân vân", U"เป็นต้น", U"ฯลฯ", U"आदि",
      U"इत्यादि", U"वगैरह", U"之类的", U"之类", U"之類的", U"之類", U"什么的", U"什麼的", U"等等", U"などなど", U"など",
      U"とか", U"같은 거", U"같은 것", U"같은 것들",
  });
  return list;
}

// Courtesies and sentence-final particles a message ends with ("care thanks", "Pflege bitte", "soins svp",
// "perawatan ya kak", "chăm sóc nhé", "การดูแลนะคะ", "देखभाल प्लीज़"): no part of the last point.
const List& closing_courtesies() {
  static const List list = longest_first({
      U"please", U"pls", U"plz", U"thanks", U"thank you", U"thx", U"ty", U"cheers", U"bitte", U"danke", U"bitte schön",
      U"svp", U"stp", U"s'il te plaît", U"s'il vous plaît", U"merci", U"por favor", U"porfa", U"porfis", U"gracias",
      U"obrigado", U"obrigada", U"valeu", U"pfv", U"per favore", U"grazie", U"alsjeblieft", U"aub", U"ya", U"kak",
      U"dong", U"deh", U"sih", U"yaa", U"makasih", U"terima kasih", U"nhé", U"nha", U"nhá", U"ạ", U"nghen", U"cảm ơn",
      U"นะคะ", U"นะครับ", U"ขอบคุณค่ะ", U"ขอบคุณครับ", U"प्लीज़", U"प्लीज", U"कृपया", U"धन्यवाद", U"谢谢", U"謝謝", U"啊", U"哦", U"啦", U"呀",
      // Thai particles of one syllable end words as well ("โยคะ"): only apart from the point.
      U" ค่ะ", U" คะ", U" ครับ", U" จ้า",
      // Thanks written on makes a noun ("การขอบคุณ", thanking): only apart from the point.
      U" ขอบคุณ",
  });
  return list;
}

// Words that close a request or let the maker go ahead ("ready, go ahead", "listo, adelante", "dank je!",
// "شكرًا جزيلًا"): a clause of them alone names no point. Only whole, never taken off a point.
const List& go_aheads() {
  static const List list = longest_first({
      U"go ahead", U"go for it", U"that's it", U"that's all", U"ready", U"ok", U"okay", U"done", U"thank you so much",
      U"thanks a lot", U"many thanks", U"listo", U"lista", U"adelante", U"dale", U"vamos", U"muchas gracias", U"mil gracias",
      U"vas-y", U"allez-y", U"c'est tout", U"merci beaucoup", U"merci bien", U"los geht's", U"leg los", U"fertig",
      U"vielen dank", U"danke schön", U"dankeschön", U"vai", U"pronto", U"muito obrigado", U"muito obrigada", U"vai lá",
      U"grazie mille", U"vai pure", U"procedi", U"dankje", U"dank je", U"dank je wel", U"dankjewel", U"dank u", U"dank u wel",
      U"bedankt", U"ga je gang", U"spasibo", U"спасибо", U"спасибо большое", U"большое спасибо", U"дякую", U"давай",
      U"dzięki", U"dziękuję", U"děkuji", U"díky", U"teşekkürler", U"teşekkür ederim", U"sağ ol", U"tack", U"tack så mycket",
      U"tusen tack", U"kör", U"شكرا", U"شكرًا", U"شكراً", U"شكرا جزيلا", U"شكرًا جزيلًا", U"شكراً جزيلاً", U"جزاك الله خيرا",
      U"oke", U"sip", U"gas", U"makasih banyak", U"terima kasih banyak", U"cảm ơn nhiều", U"xong", U"bắt đầu đi",
      U"धन्यवाद", U"शुक्रिया", U"बहुत धन्यवाद", U"kiitos", U"kiitti", U"kiitos paljon", U"köszönöm", U"köszi", U"takk",
      U"tusen takk", U"mange tak", U"mulțumesc", U"ευχαριστώ", U"hvala", U"ačiū", U"paldies", U"aitäh",
      // asking whether it can be had, alone ("資料、お願いできますでしょうか")
      U"お願いできますか", U"お願いできますでしょうか", U"お願いできる", U"부탁드려도 될까요", U"부탁해도 될까요",
  });
  return list;
}

// A clause that only lets the maker go ahead. A single word of it is a noun too in some language ("gas", "done",
// "pronto"): after a list's comma it is the list's last item, not a go-ahead.
bool said_to_go_ahead(const Text& point, std::string_view source) {
  if (!nothing_but(point, {&go_aheads()})) return false;
  if (word_count(point) > 1 || source.empty()) return true;
  const Text from = Text::of(source);
  const std::size_t at = from.lower.rfind(point.lower);
  if (at == npos) return true;
  std::size_t before = at;
  while (before > 0 && is_space(from.lower[before - 1])) --before;
  if (before == 0 || std::u32string_view(U",、，;；").find(from.lower[before - 1]) == npos) return true;
  // A list member has another before it in the same sentence ("coal, oil, gas", "energy: oil, gas");
  // "in English, thanks" has none.
  for (std::size_t k = before - 1; k > 0; --k) {
    const char32_t c = from.lower[k - 1];
    if (std::u32string_view(U",、，;；:：").find(c) != npos) return false;
    if (std::u32string_view(U".!?。！？।\n").find(c) != npos) return true;
  }
  return true;
}

// A Korean noun said politely ("훈련이요"): 이요 after a closed syllable is no part of it.
Text without_polite_yo(const Text& text) {
  const auto& s = text.lower;
  // "… 사용 금지요": after an open syllable the polite ending is "요" alone, on a noun of two syllables or more
  // ("필요", "중요" are words of their own); a verb's ending before it ("해요", "주세요") is no noun.
  if (s.size() >= 3 && s.back() == U'요' && hangul(s[s.size() - 2]) && hangul(s[s.size() - 3]) &&
      !closed_syllable(s[s.size() - 2]) && s[s.size() - 2] != U'이' &&
      std::u32string_view(U"해돼세어아여워와네데게래봐줘까죠며고서에예").find(s[s.size() - 2]) == std::u32string_view::npos) {
    return trimmed(text.slice(0, s.size() - 1));
  }
  if (s.size() < 3 || !s.ends_with(U"이요") || !closed_syllable(s[s.size() - 3])) return text;
  return trimmed(text.slice(0, s.size() - 2));
}

// Words of doubt before a point ("maybe worms", "vielleicht Kosten", "peut-être le budget").
const List& hedges() {
  static const List list = longest_first({U"maybe", U"perhaps", U"probably", U"vielleicht", U"eventuell", U"peut-être",
                                          U"quizás", U"quizá", U"tal vez", U"talvez", U"forse", U"misschien", U"mungkin",
                                          U"có lẽ", U"có thể là", U"อาจจะ", U"शायद", U"也许", U"たぶん",
                                          // asking on a condition: "if possible, X", "wenn möglich auch X"
                                          U"if possible", U"se possível", U"si possible", U"si es posible", U"wenn möglich",
                                          U"falls möglich", U"se possibile", U"indien mogelijk", U"jika memungkinkan",
                                          U"kalau bisa", U"nếu được", U"nếu có thể", U"できれば", U"가능하면", U"如果可以",
                                          U"如果可能",
                                          // a colloquial "like" before an example ("genre tailler les haies", "sort of X")
                                          U"genre", U"style", U"du genre", U"sort of", U"kind of", U"so etwas wie",
                                          // what to dwell on: "especially X", "vor allem X", "特に X", "重點放在 X"
                                          U"especially", U"particularly", U"mainly", U"mostly", U"above all", U"in particular",
                                          U"focusing on", U"with a focus on", U"with the focus on", U"focus on",
                                          U"surtout", U"notamment", U"principalement", U"en particulier", U"en mettant l'accent sur",
                                          U"especialmente", U"sobre todo", U"principalmente", U"en especial", U"sobretudo",
                                          U"em especial", U"com foco em", U"foco em", U"focando em", U"focado em", U"con foco en",
                                          U"centrándose en", U"vor allem", U"insbesondere", U"besonders", U"hauptsächlich",
                                          U"mit schwerpunkt auf", U"schwerpunkt auf", U"mit fokus auf", U"soprattutto",
                                          U"in particolare", U"vooral", U"met name", U"voornamelijk",
                                          U"khususnya", U"terutama", U"utamanya", U"fokus pada", U"fokus ke", U"đặc biệt là",
                                          U"đặc biệt", U"chủ yếu là", U"chủ yếu", U"nhất là", U"โดยเฉพาะ", U"เน้น", U"เน้นที่",
                                          U"मुख्य रूप से", U"खास तौर पर", U"ख़ास तौर पर", U"विशेष रूप से", U"खासकर", U"ख़ासकर",
                                          U"特に", U"主に", U"とりわけ", U"特别是", U"尤其是", U"尤其", U"主要是", U"重点放在",
                                          U"重點放在", U"重点是", U"重點是", U"특히", U"주로", U"głównie", U"szczególnie",
                                          U"zwłaszcza", U"особенно", U"в основном", U"особливо", U"hlavně", U"zejména",
                                          U"především", U"özellikle", U"bilhassa", U"särskilt", U"framför allt", U"främst",
                                          U"مع التركيز على", U"خاصة", U"وخاصة", U"ولا سيما"});
  return list;
}

// A part named by its noun and the quoted name after it ("un point « X »", "a slide called “X”", "eine Folie
// „X“"): the name is the point.
const List& part_nouns() {
  static const List list = longest_first({U"point", U"punto", U"ponto", U"punkt", U"section", U"part", U"partie",
                                          U"parte", U"teil", U"sección", U"seção", U"sezione", U"topic", U"thème",
                                          U"tema", U"thema", U"chapter", U"chapitre", U"capítulo", U"kapitel", U"tópico",
                                          U"item", U"assunto", U"argomento", U"onderwerp", U"rubrique", U"abschnitt",
                                          U"apartado", U"bagian", U"poin", U"mục", U"phần"});
  return list;
}

const List& part_articles() {
  static const List list = {U"a", U"an", U"one", U"un", U"une", U"uno", U"una", U"um", U"uma", U"ein", U"eine",
                            U"einen", U"the", U"le", U"la", U"el", U"o", U"der", U"die", U"das", U"den", U"new", U"another"};
  return list;
}

// Whether the text is a part's noun and nothing it names ("a section", "un point" before its name was
// read apart).
bool only_a_part_noun(const Text& text) {
  const auto all = words(text);
  return all.size() == 2 && one_of(part_articles(), all.front().lower) &&
         (one_of(part_nouns(), all.back().lower) || one_of(slide_words(), all.back().lower));
}

Text without_named_part(const Text& text) {
  const List& nouns = part_nouns();
  static const List called = {U"called", U"named", U"titled", U"intitulé", U"intitulée", U"appelé", U"llamado",
                              U"llamada", U"chamado", U"chamada", U"namens", U"mit dem titel"};
  static const std::u32string_view quotes = U"«“\"„「『‘'";
  Text t = without_leading(text, {&part_articles()});
  bool named = false;
  for (const List* list : {&nouns, &slide_words()}) {
    for (const auto& noun : *list) {
      if (noun.size() < t.size() && starts_with_phrase(t, noun)) {
        t = trimmed(t.slice(noun.size(), t.size()), U" \t:");
        named = true;
        break;
      }
    }
    if (named) break;
  }
  if (!named) return text;
  t = without_leading(t, {&called});
  if (t.size() < 2 || quotes.find(t.typed.front()) == std::u32string_view::npos) return text;
  return trimmed(t);
}

// Words that remind of an item before the verb that puts it in ("don't forget X", "Nhớ có X",
// "n'oublie pas de parler de X", "别忘了讲X", "อย่าลืมใส่ X").
const List& reminders() {
  static const List list = longest_first({
      U"remember to", U"remember", U"don't forget to", U"don't forget", U"do not forget to", U"do not forget",
      U"make sure to", U"be sure to", U"n'oublie pas de", U"n'oublie pas", U"n'oubliez pas de", U"n'oubliez pas",
      U"pense à", U"pensez à", U"no olvides", U"no te olvides de", U"no se olvide de", U"acuérdate de",
      U"não esqueça de", U"não esqueça", U"não se esqueça de", U"não esquece de", U"não esquece", U"lembra de",
      U"lembre-se de", U"vergiss nicht", U"vergesst nicht", U"vergessen sie nicht", U"denk an", U"denke an",
      U"denkt an", U"non dimenticare di", U"non dimenticare", U"ricordati di", U"vergeet niet", U"nie zapomnij o",
      U"nie zapomnij", U"не забудь про", U"не забудьте про", U"не забудь", U"не забудьте", U"jangan lupa",
      U"ingat", U"nhớ", U"nhớ là", U"đừng quên", U"nhớ thêm", U"อย่าลืม", U"别忘了", U"別忘了", U"不要忘了", U"记得",
      U"記得", U"잊지 말고", U"unutma", U"unutmayın", U"याद से",
  });
  return list;
}

// Verbs of having or putting in said after a reminder: "Nhớ có X", "remember to have X", "记得有X".
const List& having_after_reminder() {
  static const List list = longest_first({U"có", U"have", U"include", U"mention", U"add", U"mettre", U"inclure",
                                          U"parler de", U"incluir", U"poner", U"mencionar", U"hablar de", U"colocar",
                                          U"falar de", U"erwähnen", U"有", U"讲", U"講", U"加上", U"มี", U"ใส่", U"พูดถึง",
                                          U"nhắc đến", U"nhắc", U"đề cập", U"memasukkan", U"masukkan"});
  return list;
}

// The text without a reminder that leads into it, and the verb of having or putting after it.
Text without_reminder(const Text& text) {
  for (const auto& word : reminders()) {
    if (word.size() >= text.size() || !starts_with_phrase(text, word)) continue;
    const Text rest = trimmed(text.slice(word.size(), text.size()));
    const Text bare = without_leading(rest, {&having_after_reminder(), &opening_verbs(), &ordering_links(), &subject_markers()});
    return bare.empty() ? text : bare;
  }
  return text;
}

Text without_counted_label(const Text& text);

// "… ज़रूर", "…くらい": a word of emphasis or amount the verb after the last item took, left once the verb
// went. (Korean "정도" is a noun of extent as well; it goes only before its verb.)
const List& degree_words_after() {
  static const List list = longest_first({U"ज़रूर", U"जरूर", U"अवश्य", U"くらい", U"ぐらい", U"にくらい"});
  return list;
}

// "环境、社会、治理三部分", "…の3つ": the count of the parts said after the last one, in a language that
// writes it on to the item.
Text without_parts_counted_after(const Text& text) {
  static const List nouns = longest_first({U"部分", U"个部分", U"個部分", U"方面", U"个方面", U"個方面", U"大块", U"大塊",
                                           U"块", U"塊", U"点", U"點", U"个点", U"個點", U"项", U"項", U"つ", U"つの点",
                                           U"つのテーマ", U"つのポイント", U"가지"});
  static const std::u32string_view numerals = U"二三四五六七八九十两兩0123456789０１２３４５６７８９";
  for (const auto& noun : nouns) {
    if (noun.size() >= text.size() || !text.lower.ends_with(noun)) continue;
    std::size_t at = text.size() - noun.size();
    const std::size_t end = at;
    while (at > 0 && numerals.find(text.lower[at - 1]) != std::u32string_view::npos) --at;
    if (at == end) continue;
    std::size_t cut = at;
    while (cut > 0 && (is_space(text.lower[cut - 1]) || text.lower[cut - 1] == U'の' || text.lower[cut - 1] == U'等' ||
                       text.lower[cut - 1] == U'这' || text.lower[cut - 1] == U'這')) {
      --cut;
    }
    // The item comes first, written on to its count ("治理三部分"); a count alone stays as it is.
    if (cut == 0 || !spaceless(text.lower[cut - 1])) continue;
    return trimmed(text.slice(0, cut));
  }
  return text;
}

// "for a talk . content: X", "untuk rapat . isinya X": when a clause about the talk was read off, the part of
// its sentence left before the stop stays glued to the first item; the lead after the stop opens the item.
Text after_glued_stop(const Text& text) {
  for (std::size_t at = text.typed.find_first_of(U".!?"); at != npos && at + 1 < text.size();
       at = text.typed.find_first_of(U".!?", at + 1)) {
    if (at == 0 || !is_space(text.typed[at + 1])) continue;
    const Text after = trimmed(text.slice(at + 1, text.size()));
    const Text before = trimmed(text.slice(0, at));
    // "Dr. Seuss", "St. Louis": a stop after a short word written with a capital cuts nothing.
    const auto head = words(before);
    if (head.empty() || (head.back().size() <= 3 && u_isupper(static_cast<UChar32>(head.back().typed.front())))) continue;
    const std::size_t colon = after.typed.find(U':');
    const bool labelled = colon != npos && one_of(point_labels(), trimmed(after.slice(0, colon)).lower);
    if (leads_into_items(after) || labelled) return labelled ? trimmed(after.slice(colon + 1, after.size())) : after;
  }
  return text;
}

// "Poin-poinnya X", "les points sont X", "the topics are X", "dass es X …": the label of the list with its
// article, possessive or copula, or the conjunction and pronoun of a verb-last clause about the deck, before
// the first item. A label alone with its article stays ("les points forts").
Text without_label_frame(const Text& text) {
  static const List determiners = {U"the", U"my", U"our", U"les", U"mes", U"nos", U"los", U"las", U"mis", U"nuestros",
                                    U"os", U"as", U"meus", U"i", U"gli", U"le", U"miei", U"die", U"meine", U"unsere",
                                    U"de", U"mijn", U"onze"};
  static const List copulas = longest_first({U"are", U"will be", U"would be", U"sont", U"seront", U"son", U"serán",
                                             U"são", U"serão", U"sono", U"saranno", U"sind", U"wären", U"zijn", U"adalah",
                                             U"yaitu", U"yakni", U"ialah", U"är", U"er", U"są", U"include",
                                             U"incluent", U"incluyen", U"incluem", U"includono", U"umfassen"});
  static const List verb_last_openers = longest_first({U"dass es", U"dass sie", U"dass er", U"dass man", U"dat het",
                                                       U"dat ze", U"dat hij"});
  Text t = trimmed(text);
  for (const auto& opener : verb_last_openers) {
    if (opener.size() < t.size() && starts_with_phrase(t, opener)) return trimmed(t.slice(opener.size(), t.size()));
  }
  for (const auto& word : determiners) {
    if (word.size() < t.size() && starts_with_phrase(t, word)) {
      t = trimmed(t.slice(word.size(), t.size()));
      break;
    }
  }
  const auto all = words(t);
  if (all.size() < 2) return text;
  // The label, once or doubled as Indonesian writes plurals ("poin-poin"), with its possessive "-nya".
  std::u32string head = all.front().lower;
  bool marked = false;
  if (head.size() > 1 && (head.back() == U':' || head.back() == U'：')) {
    head.pop_back();
    marked = true;
  }
  if (head.size() > 3 && head.ends_with(U"nya")) {
    head.resize(head.size() - 3);
    marked = true;
  }
  if (const std::size_t dash = head.find(U'-'); dash != npos && head.substr(0, dash) == head.substr(dash + 1)) head.resize(dash);
  if (!one_of(point_labels(), head)) return text;
  Text rest = trimmed(t.slice(all.front().size(), t.size()));
  // "points to go over are X", "los temas a tratar son X", "Themen, die ich behandeln will, sind X": an infinitive
  // or a short relative between the label and its copula.
  {
    static const List links = {U"to", U"à", U"a", U"zu", U"da", U"te", U"that", U"which", U"i", U"we", U"que", U"die",
                               U"che", U"qu'"};
    const auto after = words(rest);
    if (!after.empty() && one_of(links, trimmed(after.front()).lower)) {
      std::size_t from = 0;
      for (std::size_t k = 0; k < after.size() && k < 5; ++k) {
        from = rest.lower.find(after[k].lower, from);
        const Text on = trimmed(rest.slice(from, rest.size()));
        if (k > 0 && std::any_of(copulas.begin(), copulas.end(), [&](const auto& c) { return c.size() < on.size() && starts_with_phrase(on, c); })) {
          rest = on;
          break;
        }
        from += after[k].size();
      }
    }
  }
  for (const auto& copula : copulas) {
    if (copula.size() < rest.size() && starts_with_phrase(rest, copula)) {
      rest = trimmed(rest.slice(copula.size(), rest.size()));
      marked = true;
      break;
    }
  }
  if (!rest.empty() && (rest.typed.front() == U':' || rest.typed.front() == U'：')) {
    rest = trimmed(rest.slice(1, rest.size()));
    marked = true;
  }
  return marked && !rest.empty() ? rest : text;
}

// "how we will spend the grant", "pourquoi nous avons choisi ce lieu": a question word and a person after it open an
// indirect question, an item whole; the wish or verb inside it leads into nothing.
bool indirect_question_of_a_person(const Text& text) {
  static const List relatives_too = {U"que", U"qui", U"ce que", U"ce qu'", U"como", U"come", U"co", U"apa", U"o que", U"was", U"wat"};
  const Text bare = trimmed(text);
  if (!opens_with_question_word(bare)) return false;
  const auto all = words(bare);
  if (all.size() < 3 || one_of(relatives_too, trimmed(all[0]).lower)) return false;
  return one_of(asking_pronouns(), trimmed(all[1]).lower) && !one_of(asking_pronouns(), trimmed(all[0]).lower);
}

Text without_point_lead(Text text) {
  if (const Text unled = without_leading(trimmed(text), {&point_joiners()}); indirect_question_of_a_person(unled)) return unled;
  text = without_label_frame(after_glued_stop(text));
  for (bool changed = true; changed;) {
    const std::size_t before = text.size();
    text = without_counted_label(without_named_part(text));
    // "and please remember X": the joiner and courtesy before a reminder go with it.
    if (const Text led = without_leading(text, {&point_joiners(), &polite_words()}), reminded = without_reminder(led);
        reminded.size() < led.size()) {
      text = reminded;
    }
    {
      // "ty" is a syllable of Vietnamese compounds too ("công ty"): in Vietnamese writing short Latin thanks are
      // read as syllables.
      static const List courtesies_in_other_letters = [] {
        List kept;
        for (const auto& word : closing_courtesies()) {
          const bool plain_latin = std::all_of(word.begin(), word.end(), [](char32_t c) { return c < 0x80; });
          if (word.size() > 3 || !plain_latin) kept.push_back(word);
        }
        return kept;
      }();
      const bool other_letters = std::any_of(text.lower.begin(), text.lower.end(), [](char32_t c) {
        return (c >= 0x1EA0 && c <= 0x1EF9) || c == U'đ' || c == U'ư' || c == U'ơ' || c == U'ă';
      });
      text = without_polite_yo(without_trailing(without_leading(text, {&hedges()}),
                                                {&and_so_on(), other_letters ? &courtesies_in_other_letters : &closing_courtesies(), &degree_words_after()}));
    }
    text = without_parts_counted_after(text);
    text = without_closing_particle(without_item_count(without_item_count_after(without_closing_words(without_covering_lead(without_point_opening(without_presenting_lead(without_first_person_subject(without_verb_last_wish(without_acceptance(text))))))))));
    for (const auto& tail : point_tails()) {
      if (tail.size() < text.size() && text.lower.compare(text.size() - tail.size(), tail.size(), tail) == 0 &&
          (!word_char(tail.front()) || spaceless(tail.front()) || hangul(tail.front()) || is_space(text.lower[text.size() - tail.size() - 1])) &&
          // "…の目的": a tail of one letter written on may be the end of a word ("目的"), which stays whole.
          (tail.size() > 1 || !spaceless(tail.front()) || word_edge_at(text.lower, text.size() - tail.size()))) {
        // With the verb last, the asking stands first: "kannst du noch Batterien hinzufügen".
        text = without_leading(trimmed(text.slice(0, text.size() - tail.size())), {&request_leads(), &point_openers()});
        break;
      }
    }
    // German verbs are written in lower case, its nouns not: "über X sprechen" ends with the verb.
    for (const auto& verb : closing_verbs()) {
      const auto all = words(text);
      if (all.size() > 1 && all.back().lower == verb && all.back().typed == all.back().lower) {
        text = trimmed(text.slice(0, text.lower.rfind(verb)));
        break;
      }
    }
    // "…, X đi em", "… nhé anh": a Vietnamese particle that closes the sentence, then whom it is said to.
    {
      static const List particles = {U"đi", U"nhé", U"nha", U"nhá", U"nhe", U"nhen", U"ạ"};
      static const List addressees = {U"em", U"anh", U"chị", U"bạn", U"cậu", U"ông", U"bà", U"cô", U"thầy", U"con"};
      const auto all = words(text);
      if (all.size() >= 2 && one_of(addressees, all.back().lower) && one_of(particles, all[all.size() - 2].lower)) {
        text = trimmed(text.slice(0, text.lower.rfind(all[all.size() - 2].lower, text.lower.rfind(all.back().lower))));
      }
    }
    // "batteries too", "les batteries aussi", "การตกแต่งร้านด้วย"; Vietnamese "cả" only leads ("cả X và Y")
    // and ends words of its own ("giá cả").
    for (const auto& word : point_joiners()) {
      const std::size_t at = text.size() - std::min(text.size(), word.size());
      if (word == U"cả") continue;
      if (word.size() < text.size() && ends_with_phrase(text, word) && (is_space(text.lower[at - 1]) || spaceless(word.front()))) {
        text = trimmed(text.slice(0, text.size() - word.size()));
        break;
      }
    }
    // "Topics: a" holds the point "a".
    for (const auto& label : point_labels()) {
      if (!starts_with_phrase(text, label)) continue;
      std::size_t i = label.size();
      while (i < text.size() && is_space(text.lower[i])) ++i;
      if (i < text.size() && (text.lower[i] == U':' || text.lower[i] == U'：')) {
        text = trimmed(text.slice(i + 1, text.size()));
        break;
      }
    }
    changed = text.size() != before;
  }
  return text;
}

// Which parts stay one point whatever joins words inside them. In a sentence that lists items, "and"
// joins the last two only ("training and test data, overfitting and bias": the first stays whole); a
// line of a list of lines is one item. Parts are found in the text they came from, in order; where
// one is not found, it splits as a part of its own would.
// Where the text stands in the source from `from` on, spaces aside: a word read apart from its prefix
// ("و الخضروات") stands written on ("والخضروات"). Its start and end, or npos.
std::pair<std::size_t, std::size_t> found_loosely(const std::u32string& source, const std::u32string& text, std::size_t from) {
  std::u32string bare;
  for (char32_t c : text) {
    if (!is_space(c)) bare.push_back(c);
  }
  if (bare.empty()) return {npos, npos};
  for (std::size_t at = source.find(bare.front(), from); at != npos; at = source.find(bare.front(), at + 1)) {
    std::size_t i = at, j = 0;
    while (i < source.size() && j < bare.size()) {
      if (source[i] == bare[j]) ++j;
      else if (!is_space(source[i])) break;
      ++i;
    }
    if (j == bare.size()) return {at, i};
  }
  return {npos, npos};
}

// Where each part stands in the text it came from, in order; npos where one is not found.
struct Spans {
  std::vector<std::size_t> starts, ends;
};
Spans spans_of(const std::vector<Text>& parts, const Text& text) {
  Spans spans{std::vector<std::size_t>(parts.size(), npos), std::vector<std::size_t>(parts.size(), npos)};
  std::size_t cursor = 0;
  for (std::size_t k = 0; k < parts.size(); ++k) {
    std::size_t at = parts[k].typed.empty() ? npos : text.typed.find(parts[k].typed, cursor);
    std::size_t end = at == npos ? npos : at + parts[k].size();
    if (at == npos && !parts[k].typed.empty()) std::tie(at, end) = found_loosely(text.typed, parts[k].typed, cursor);
    if (at == npos) continue;
    spans.starts[k] = at;
    spans.ends[k] = cursor = end;
  }
  return spans;
}

Text after_list_opening(const Text& clause);

std::vector<bool> items_kept_whole(const std::vector<Text>& parts, const Text& text) {
  static const std::u32string_view stops = U".!?。！？।\n";
  const auto [starts, ends] = spans_of(parts, text);
  const auto gap = [&](std::size_t from, std::size_t to) { return std::u32string_view(text.typed).substr(from, to - from); };
  // Whether a sentence or a line ends between two parts.
  const auto ends_between = [&](std::size_t k) {
    if (ends[k] == npos || starts[k + 1] == npos || starts[k + 1] < ends[k]) return true;
    // "Bitte gehe auf X, Y und Z ein, und zum Schluss …": the particle or verb that closes a verb-last clause,
    // read off between two parts, ended the list before it.
    {
      static const List particles = {U"ein", U"an", U"hinzu", U"dazu", U"vor", U"toe", U"op", U"in", U"aan"};
      const Text between = trimmed(Text::of(std::u32string(gap(ends[k], starts[k + 1]))), U" \t,;");
      const auto said = words(between);
      if (said.size() == 1 && said.front().typed == said.front().lower &&
          (one_of(particles, said.front().lower) || one_of(closing_verbs(), said.front().lower))) {
        return true;
      }
    }
    // "X, Y and Z, and finally W", "A, B en C, en tot slot D": a word of order, joined on or not, opens a clause of
    // its own after the list, whose last two the joiner before joined.
    {
      // A step that a word of order opened itself ("then pests and water, then …") stays whole.
      const auto ordered = [](const Text& part) {
        const Text unjoined = without_leading(trimmed(part), {&conjunctions()});
        return std::any_of(following_words().begin(), following_words().end(), [&](const auto& w) {
          return w.size() < unjoined.size() && starts_with_phrase(unjoined, w);
        });
      };
      if (ordered(parts[k + 1]) && !ordered(parts[k])) return true;
    }
    // "Barlow & Co., …": the stop of an abbreviation, with the comma of the list after it, ends nothing.
    const auto between = gap(ends[k], starts[k + 1]);
    for (std::size_t i = between.find_first_of(stops); i != std::u32string_view::npos; i = between.find_first_of(stops, i + 1)) {
      if (between[i] != U'.' || i + 1 >= between.size() || std::u32string_view(U",;，；").find(between[i + 1]) == std::u32string_view::npos) return true;
    }
    return false;
  };
  const auto own_line = [&](std::size_t k) {
    if (starts[k] == npos) return false;
    const std::size_t line_start = text.typed.rfind(U'\n', starts[k] == 0 ? 0 : starts[k] - 1);
    const std::size_t line_end = text.typed.find(U'\n', ends[k]);
    const std::u32string_view before = line_start == std::u32string::npos ? gap(0, starts[k]) : gap(line_start + 1, starts[k]);
    const std::u32string_view after = gap(ends[k], line_end == std::u32string::npos ? text.size() : line_end);
    const auto blank = [](std::u32string_view v) {
      return std::all_of(v.begin(), v.end(), [](char32_t c) { return is_space(c) || std::u32string_view(U"-–—•*·・.,;:)0123456789").find(c) != std::u32string_view::npos; });
    };
    return blank(before) && blank(after);
  };
  std::size_t lines = 0;
  for (std::size_t i = 0, start = 0; i <= text.size(); ++i) {
    if (i < text.size() && text.typed[i] != U'\n') continue;
    if (!trimmed(text.slice(start, i)).empty()) ++lines;
    start = i + 1;
  }
  std::vector<bool> whole(parts.size(), false);
  for (std::size_t first = 0; first < parts.size();) {
    std::size_t last = first;
    while (last + 1 < parts.size() && !ends_between(last)) ++last;
    for (std::size_t k = first; k < last; ++k) whole[k] = true;
    if (first == last && lines > 1 && own_line(first)) whole[first] = true;
    // "A; B; Piazzolla y el tango nuevo": items parted by semicolons only hold their "and" within; the joiner of
    // the list would follow the last semicolon ("A; B; and C").
    if (last > first) {
      bool semicolons = true;
      for (std::size_t k = first; k < last && semicolons; ++k) {
        const Text between = trimmed(text.slice(ends[k], starts[k + 1]), U" \t");
        semicolons = between.typed == U";" || between.typed == U"；";
      }
      const auto end = words(trimmed(parts[last]));
      if (semicolons && !end.empty() && !one_of(conjunctions(), trimmed(end.front()).lower)) whole[last] = true;
    }
    // "सही मुद्रा, साँस पर ध्यान, धैर्य और अभ्यास", "chọn bột mì, nhiệt độ lò, nhào và ủ": where the items before are phrases of
    // two words or more, two single words joined at the end are one item of a pair, not the last two items.
    if (last >= first + 2) {
      const auto end = words(trimmed(parts[last]));
      bool phrases = true;
      for (std::size_t k = first; k < last && phrases; ++k) {
        const Text item = trimmed(without_point_lead(after_list_opening(parts[k])));
        // The label before the list's colon, read as a part of its own, is none of its items.
        if (k == first && nothing_but(item, {&point_labels(), &reading::list_openings()})) continue;
        // Articles aside: "the starter" is one word of its own.
        std::size_t own = 0;
        for (const auto& word : words(item)) own += one_of(articles(), trimmed(word).lower) ? 0 : 1;
        phrases = own >= 2;
      }
      if (phrases && end.size() == 3 && one_of(conjunctions(), trimmed(end[1]).lower) && !one_of(conjunctions(), trimmed(end[0]).lower)) {
        whole[last] = true;
      }
    }
    first = last + 1;
  }
  return whole;
}

// Words that put the points in order ("first …, then …, and finally …", "d'abord …, ensuite …",
// "先…，然后…，最后…"): no part of the points.
const List& sequence_words() {
  static const List list = longest_first({
      U"first", U"firstly", U"first of all", U"to start", U"to begin with", U"next",
      U"last", U"to finish", U"to end",
      U"erst", U"zuerst", U"zunächst", U"als erstes", U"zum schluss",
      U"am ende", U"d'abord", U"tout d'abord", U"en premier", U"après",
      U"pour finir", U"finalement", U"primero", U"despues", U"al final",
      U"primeiro", U"prima",
      U"alla fine", U"eerst", U"najpierw", U"сначала",
      U"в конце", U"pertama", U"terakhir", U"trước tiên",
      U"đầu tiên", U"ก่อน", U"ต่อมา",
      U"สุดท้ายคือ", U"पहले", U"आखिर में", U"आख़िर में", U"首先", U"先",
      U"まず", U"먼저", U"우선",
      U"그다음에",
      // ordinals said as words of order ("secondly", "zweitens", "en segundo lugar", "둘째로")
      U"secondly", U"thirdly", U"fourthly", U"erstens", U"zweitens", U"drittens", U"viertens", U"fünftens",
      U"als nächstes", U"am schluss", U"premièrement", U"deuxièmement", U"troisièmement", U"quatrièmement",
      U"en premier lieu", U"en second lieu", U"en dernier lieu", U"pour commencer", U"segundo", U"tercero", U"en primer lugar",
      U"en segundo lugar", U"en tercer lugar", U"en último lugar", U"para empezar", U"terceiro", U"em primeiro lugar",
      U"em segundo lugar", U"em terceiro lugar", U"para começar", U"in primo luogo", U"in secondo luogo", U"in terzo luogo",
      U"per prima cosa", U"secondo", U"terzo", U"ten eerste", U"ten tweede", U"ten derde", U"ten slotte",
      U"als eerste", U"po pierwsze", U"po drugie", U"po trzecie", U"na początek", U"во-первых", U"во-вторых",
      U"в-третьих", U"в-четвёртых", U"по-перше", U"по-друге", U"по-третє", U"спочатку", U"нарешті", U"za prvé",
      U"za druhé", U"za třetí", U"nejprve", U"nejdřív", U"först", U"för det första", U"för det andra",
      U"för det tredje", U"slutligen", U"önce", U"ilk olarak", U"öncelikle", U"ikinci olarak", U"üçüncü olarak",
      U"birincisi", U"ikincisi", U"üçüncüsü", U"أولا", U"أولاً", U"ثانيا", U"ثانياً", U"ثالثا", U"ثالثاً",
      U"أخيرا", U"أخيراً", U"في البداية", U"kedua", U"ketiga", U"keempat", U"yang pertama", U"yang kedua",
      U"yang ketiga", U"yang terakhir", U"akhir sekali", U"thứ nhất", U"thứ hai", U"thứ ba", U"thứ tư", U"trước hết",
      U"sau cùng", U"ประการแรก", U"ประการที่สอง", U"ประการที่สาม", U"อย่างแรก", U"อย่างที่สอง", U"อย่างที่สาม",
      U"ข้อแรก", U"ข้อที่สอง", U"ข้อที่สาม", U"सबसे पहले", U"पहली बात", U"दूसरी बात", U"तीसरी बात", U"दूसरा", U"तीसरा",
      U"其次", U"再次", U"第一に", U"第二に", U"第三に", U"一つ目は", U"二つ目は", U"三つ目は", U"첫째", U"둘째", U"셋째",
      U"넷째", U"첫째로", U"둘째로", U"셋째로", U"넷째로", U"첫 번째로", U"두 번째로", U"세 번째로", U"첫 번째는",
      U"두 번째는", U"세 번째는", U"마지막은",
  });
  static const List with_following = [] {
    List all = list;
    for (const List* more : {&following_words(), &ordering_verbs()}) {
      for (const auto& word : *more) {
        if (!one_of(all, word)) all.push_back(word);
      }
    }
    return longest_first(std::move(all));
  }();
  return with_following;
}

// Ordinals that begin words of their own in spaceless writing ("第一次世界大战"): words of order only
// when they stand alone before the comma ("第一，X；第二，Y").
const List& ordinals_alone() {
  static const List list = {U"第一", U"第二", U"第三", U"第四", U"第五", U"其一", U"其二", U"其三", U"一つ目", U"二つ目",
                            U"三つ目", U"ต่อไป", U"पहला", U"पहली"};
  return list;
}

// Whether the item is nothing but a word of order ("첫째, X", "Erstens, X", "第一，X").
bool sequence_word_alone(const Text& item) {
  return !item.empty() && nothing_but(item, {&sequence_words(), &ordinals_alone(), &point_joiners(), &conjunctions()});
}

// Where a word that orders the points stands: first in the part, or right after the asking ("Ich will
// erst über X sprechen", "我想先讲X", "and finally X").
// Joiners of Slavic and Thai lists the shared conjunctions leave out, as they stand before a word of order
// ("a na koniec", "а потом", "i nakonec", "แล้วปิดท้ายด้วย").
const List& joiners_before_order() {
  static const List list = {U"a", U"а", U"i", U"і", U"แล้ว", U"และ"};
  return list;
}

std::pair<std::size_t, std::size_t> sequence_word_in(const Text& part) {
  for (const auto& word : sequence_words()) {
    const std::size_t at = find_phrase(part, word);
    if (at == npos || at + word.size() >= part.size()) continue;
    const Text before = trimmed(part.slice(0, at));
    if (before.empty() || nothing_but(before, {&request_leads(), &asking_pronouns(), &asking_modals(), &wanting_verbs(),
                                               &point_joiners(), &conjunctions(), &joiners_before_order(),
                                               &ordering_links()})) {
      return {at, at + word.size()};
    }
  }
  return {npos, npos};
}

// A point without the word that ordered it, and without the lead-in and the preposition of what is
// spoken of that the word stood among ("dann über Bildschirmposition", "然后是应急基金").
Text without_sequence_word(const Text& part) {
  const auto [from, to] = sequence_word_in(part);
  if (from == npos) return part;
  std::u32string head = part.typed.substr(0, from);
  const std::u32string tail = part.typed.substr(to);
  if (nothing_but(Text::of(head), {&conjunctions(), &joiners_before_order()})) head.clear();
  // A verb of order brings its own preposition: the wish before it leads to nothing more ("Me gustaría
  // comenzar por X").
  if (one_of(ordering_verbs(), part.lower.substr(from, to - from)) &&
      nothing_but(Text::of(head), {&request_leads(), &asking_pronouns(), &asking_modals(), &wanting_verbs(), &point_joiners(),
                                   &conjunctions(), &joiners_before_order(), &ordering_links()})) {
    head.clear();
  }
  const bool apart = !head.empty() && !tail.empty() && !spaceless(head.back()) && !spaceless(tail.front());
  Text rest = without_point_lead(trimmed(Text::of(head + (apart ? U" " : U"") + tail)));
  static const List copulas = {U"是", U"就是", U"là", U"คือ"};
  rest = trimmed(without_leading(rest, {&point_joiners(), &subject_markers(), &copulas}));
  return rest.empty() ? part : without_point_lead(rest);
}

// A joiner and a word of order that close a part lead into the item after the comma ("Y und am Ende,
// wann …", "Y, and finally, Z"): no part of Y.
Text without_order_after(const Text& part) {
  for (const auto& word : sequence_words()) {
    if (word.size() >= part.size() || !ends_with_phrase(part, word)) continue;
    const Text before = trimmed(part.slice(0, part.size() - word.size()));
    for (const List* joiners : {&conjunctions(), &joiners_before_order()}) {
      for (const auto& joiner : *joiners) {
        if (joiner.size() < before.size() && ends_with_phrase(before, joiner) && !spaceless(joiner.front())) {
          return trimmed(before.slice(0, before.size() - joiner.size()));
        }
      }
    }
  }
  return part;
}

// The words before a colon that opens a list ("I'd like to cover: safety", "Incluye: el Porfiriato")
// never join its first point; a numbered label ("Phase 1: planning") is part of it.
// "Maybe 7 slides: X", "6 slides will do. include X": a count of the slides said before the
// first item, which a stop the sentence reader let pass (a lowercase word after it) left on the item.
bool counts_slides_only(const Text& before) {
  const auto all = words(before);
  if (all.empty() || all.size() > 6) return false;
  for (std::size_t i = 0; i + 1 < all.size(); ++i) {
    const std::u32string& w = all[i].lower;
    const bool figure = (!w.empty() && std::all_of(w.begin(), w.end(), [](char32_t c) { return digit_value(c) >= 0; })) ||
                        number_word_value(w).value_or(0) > 1;
    if (figure && one_of(slide_words(), trimmed(all[i + 1], U" .,:;").lower)) return true;
  }
  return false;
}

Text after_list_opening(const Text& clause) {
  for (char32_t colon : {U':', U'：'}) {
    const std::size_t at = clause.typed.find(colon);
    if (at == npos || at == 0) continue;
    const Text before = clause.slice(0, at);
    const Text after = trimmed(clause.slice(at + 1, clause.size()));
    const bool numbered = std::any_of(before.typed.begin(), before.typed.end(), [](char32_t c) { return digit_value(c) >= 0; });
    if (!after.empty() && (!numbered || counts_slides_only(before))) return after;
  }
  if (const std::size_t at = clause.typed.find(U". "); at != npos && at > 0 && counts_slides_only(clause.slice(0, at))) {
    const Text after = trimmed(clause.slice(at + 1, clause.size()));
    if (!after.empty()) return after;
  }
  // "Mach bitte Folien mit den Themen X", "faites une présentation avec les points X": the
  // deck asked for, then what opens its list; the asking is no part of the first item.
  for (const auto& lead : list_openings()) {
    const std::size_t at = find_phrase(clause, lead);
    if (at == npos || at == 0) continue;
    const Text after = trimmed(clause.slice(at + lead.size(), clause.size()));
    if (!after.empty() && vehicle_in(clause.slice(0, at)).from != npos) return after;
  }
  return clause;
}

bool han(char32_t c) { return c >= 0x4E00 && c <= 0x9FFF; }

bool kana(char32_t c) { return c >= 0x3040 && c <= 0x30FF; }

bool han_or_katakana(char32_t c) { return (c >= 0x4E00 && c <= 0x9FFF) || (c >= 0x30A0 && c <= 0x30FF); }


// Fixed pairs of opposites that name one item ("pros and cons", "Stärken und Schwächen", "优点和缺点");
// pairs made by a prefix of negation ("vantagens e desvantagens") or on a shared stem ("Vor- und
// Nachteile") are read from their shape.
const std::vector<std::pair<std::u32string, std::u32string>>& opposite_pairs() {
  static const std::vector<std::pair<std::u32string, std::u32string>> list = {
      {U"pros", U"cons"}, {U"strengths", U"weaknesses"}, {U"dos", U"don'ts"}, {U"do's", U"don'ts"}, {U"before", U"after"},
      {U"past", U"present"}, {U"myths", U"facts"}, {U"supply", U"demand"}, {U"ups", U"downs"}, {U"costs", U"benefits"},
      {U"stärken", U"schwächen"},
      {U"chancen", U"risiken"}, {U"pro", U"contra"}, {U"angebot", U"nachfrage"}, {U"rechte", U"pflichten"},
      {U"einnahmen", U"ausgaben"}, {U"avantages", U"inconvénients"}, {U"forces", U"faiblesses"}, {U"pour", U"contre"},
      {U"offre", U"demande"}, {U"droits", U"devoirs"}, {U"pros", U"contras"}, {U"fortalezas", U"debilidades"},
      {U"oferta", U"demanda"}, {U"derechos", U"deberes"}, {U"prós", U"contras"}, {U"direitos", U"deveres"},
      {U"fortes", U"fracos"}, {U"pro", U"contro"}, {U"pregi", U"difetti"}, {U"diritti", U"doveri"}, {U"zalety", U"wady"},
      {U"plusy", U"minusy"}, {U"плюсы", U"минусы"}, {U"преимущества", U"недостатки"}, {U"плюси", U"мінуси"},
      {U"переваги", U"недоліки"}, {U"klady", U"zápory"}, {U"styrkor", U"svagheter"}, {U"artılar", U"eksiler"},
      {U"kelebihan", U"kekurangan"}, {U"keuntungan", U"kerugian"}, {U"untung", U"rugi"}, {U"kekuatan", U"kelemahan"},
      {U"plus", U"minus"}, {U"ưu", U"nhược"}, {U"lợi", U"hại"}, {U"ข้อดี", U"ข้อเสีย"}, {U"फायदे", U"नुकसान"},
      {U"फ़ायदे", U"नुक़सान"}, {U"लाभ", U"हानि"}, {U"गुण", U"दोष"}, {U"优点", U"缺点"}, {U"优势", U"劣势"}, {U"利", U"弊"},
      {U"长处", U"短处"}, {U"好处", U"坏处"}, {U"優點", U"缺點"}, {U"長所", U"短所"}, {U"利点", U"欠点"}, {U"強み", U"弱み"},
      {U"장점", U"단점"}, {U"강점", U"약점"}, {U"이점", U"단점"}, {U"المزايا", U"العيوب"}, {U"مزايا", U"عيوب"},
      {U"الإيجابيات", U"السلبيات"}, {U"إيجابيات", U"سلبيات"},
  };
  return list;
}

bool letters_only(std::u32string_view word) {
  return !word.empty() && std::all_of(word.begin(), word.end(), [](char32_t c) { return word_char(c) && !spaceless(c) && digit_value(c) < 0; });
}

// Whether two words are opposites by their shape: one is the other with a prefix of negation
// ("advantages"/"disadvantages", "výhody"/"nevýhody", "メリット"/"デメリット"), or both share a stem after
// heads of opposite sense ("Vorteile"/"Nachteile", "fördelar"/"nackdelar").
bool opposites_by_shape(std::u32string_view a, std::u32string_view b) {
  static const List negations = {U"dis", U"des", U"dez", U"un", U"in", U"im", U"il", U"ir", U"non", U"non-", U"s", U"ne",
                                 U"nie", U"не", U"без", U"bez", U"デ"};
  for (const auto& [shorter, longer] : {std::pair{a, b}, std::pair{b, a}}) {
    if (shorter.size() < 4 || longer.size() <= shorter.size() || !longer.ends_with(shorter)) continue;
    const std::u32string_view prefix = longer.substr(0, longer.size() - shorter.size());
    // One letter of negation only before a long word ("svantaggi"): "sport" is no "port" denied.
    if (one_of(negations, prefix) && (prefix != U"s" || shorter.size() >= 6)) return true;
  }
  // Heads of opposite sense on one stem: "Vorteile"/"Nachteile", "import"/"export", "Einfuhr"/"Ausfuhr".
  static const std::vector<std::pair<std::u32string_view, std::u32string_view>> heads = {
      {U"vor", U"nach"}, {U"ein", U"aus"}, {U"an", U"ab"}, {U"auf", U"ab"}, {U"zu", U"ab"}, {U"im", U"ex"}, {U"in", U"out"},
      {U"in", U"de"}, {U"up", U"down"}, {U"on", U"off"}, {U"pre", U"post"}, {U"over", U"under"}, {U"über", U"unter"},
      {U"hard", U"soft"}, {U"för", U"nack"}, {U"voor", U"na"}, {U"plus", U"minus"}};
  if (!letters_only(a) || !letters_only(b)) return false;
  std::size_t tail = 0;
  while (tail < a.size() && tail < b.size() && a[a.size() - 1 - tail] == b[b.size() - 1 - tail]) ++tail;
  const std::u32string_view head_a = a.substr(0, a.size() - tail), head_b = b.substr(0, b.size() - tail);
  return tail >= 3 && std::any_of(heads.begin(), heads.end(), [&](const auto& pair) {
           return (pair.first == head_a && pair.second == head_b) || (pair.first == head_b && pair.second == head_a);
         });
}

// Whether the words on either side of a joiner are a pair of opposites: the word beside the joiner or
// the first word of a short side ("ưu điểm và nhược điểm", "pontos fortes e pontos fracos").
bool opposites_around(const Text& left, const Text& right) {
  const auto l = words(left), r = words(right);
  if (l.empty() || r.empty() || l.size() > 3 || r.size() > 3) return false;
  List lefts = {l.back().lower, l.front().lower}, rights = {r.front().lower, r.back().lower};
  // Words said in spaceless writing are the whole side.
  if (l.size() == 1) lefts.push_back(trimmed(left).lower);
  if (r.size() == 1) rights.push_back(trimmed(right).lower);
  for (const auto& a : lefts) {
    for (const auto& b : rights) {
      const bool listed = std::any_of(opposite_pairs().begin(), opposite_pairs().end(), [&](const auto& pair) {
        return (pair.first == a && pair.second == b) || (pair.first == b && pair.second == a);
      });
      if (listed || opposites_by_shape(a, b)) return true;
    }
  }
  return false;
}

// Whether a joiner stands inside one noun phrase: between two things related ("the link between X and
// Y", "X ve Y arasındaki", "X와 Y 사이"), before a noun of relation ("呼吸と瞑想の関係", "호흡과 명상의
// 관계"), or in Chinese before a 的 that makes the pair the owner of what follows ("呼吸和冥想的关系").
bool joins_one_noun(const Text& left, const Text& right, bool chinese_joiner) {
  static const List between_before = {U"between", U"zwischen", U"entre", U"tra", U"fra", U"tussen", U"między", U"между",
                                      U"між", U"mezi", U"mellan", U"antara", U"giữa", U"ระหว่าง", U"بين"};
  static const List between_after = {U"arasında", U"arasındaki", U"के बीच", U"之间", U"之間", U"の間", U"사이", U"사이의"};
  static const List relations = {U"関係", U"違い", U"ちがい", U"相違", U"比較", U"関わり", U"つながり", U"共通点", U"相違点", U"関連", U"관계",
                                 U"차이", U"차이점", U"비교", U"공통점", U"연관성", U"关系", U"關係", U"区别", U"區別",
                                 U"联系", U"聯繫", U"差异", U"異同", U"异同"};
  for (const auto& word : between_before) {
    if (find_phrase(left, word) != npos) return true;
  }
  // A noun of comparing or relation takes the pair as its own ("perbedaan X dan Y", "the differences of X and Y",
  // "so sánh X và Y", "ความแตกต่างของ X และ Y"), read in the item the pair closes.
  static const List relation_before = {U"difference", U"differences", U"comparison", U"comparing", U"compare",
                                       U"relationship", U"diferencia", U"diferencias", U"comparación", U"comparar",
                                       U"différence", U"différences", U"comparaison", U"comparer", U"unterschied",
                                       U"unterschiede", U"vergleich", U"diferença", U"diferenças", U"comparação",
                                       U"differenza", U"differenze", U"confronto", U"perbedaan", U"persamaan",
                                       U"perbandingan", U"membandingkan", U"bedanya", U"hubungan", U"so sánh",
                                       U"khác nhau", U"khác biệt", U"sự khác biệt", U"mối quan hệ", U"ความแตกต่าง",
                                       U"ความต่าง", U"เปรียบเทียบ", U"ความสัมพันธ์"};
  {
    const std::size_t comma = left.typed.find_last_of(U",、;");
    const Text item = comma == npos ? left : trimmed(left.slice(comma + 1, left.size()));
    for (const auto& noun : relation_before) {
      const std::size_t at = spaceless(noun.front()) ? item.lower.find(noun) : find_phrase(item, noun);
      if (at != npos && at + noun.size() < item.size()) return true;
    }
  }
  // "X और Y में अंतर", "X और Y की तुलना": Hindi names the relation after the pair.
  static const List relation_after = {U"में अंतर", U"में फर्क", U"में फ़र्क", U"का अंतर", U"का फर्क", U"का फ़र्क", U"की तुलना",
                                      U"का संबंध", U"का रिश्ता", U"के अंतर"};
  for (const auto& phrase : relation_after) {
    if (find_phrase(right, phrase) != npos) return true;
  }
  for (const auto& word : between_after) {
    if (find_phrase(right, word) != npos || right.lower.find(word) != npos) return true;
  }
  for (const auto& noun : relations) {
    const std::size_t at = right.lower.rfind(noun);
    if (at == npos || at == 0 || at + noun.size() != right.size()) continue;
    const char32_t before = right.lower[at - 1];
    if (before == U'の' || before == U'的' || before == U'의' || (at > 1 && is_space(before) && right.lower[at - 2] == U'의')) return true;
  }
  return chinese_joiner && right.lower.find(U'的') != npos;
}

// Whether the joiner stands among the examples a noun is given ("volcanoes like Etna and Stromboli",
// "des fromages comme le brie et le comté"): the examples are part of the item that names them.
bool among_examples(const Text& left, const Text& right) {
  // Written on, before the examples ("著名火山比如X和Y", "例えばXとY") or after them ("XとYのような火山",
  // "X와 Y 같은 화산").
  static const List before_examples = {U"比如", U"例如", U"譬如", U"诸如", U"諸如", U"像是", U"例えば", U"たとえば"};
  static const List after_examples = {U"のような", U"みたいな", U"などの", U"といった", U"之类的", U"之類的", U"等等的"};
  for (const auto& marker : before_examples) {
    if (left.lower.find(marker) != npos) return true;
  }
  for (const auto& marker : after_examples) {
    const std::size_t at = right.lower.find(marker);
    if (at != npos && at + marker.size() < right.size()) return true;
  }
  if (const auto after = words(right); after.size() >= 3) {
    for (std::size_t k = 1; k + 1 < after.size(); ++k) {
      if (after[k].lower == U"같은" || after[k].lower == U"등의") return true;
    }
  }
  static const List markers = longest_first({U"like", U"such as", U"e.g.", U"for example", U"comme", U"tels que",
                                             U"telles que", U"wie", U"wie etwa", U"z. b.", U"z.b.", U"como", U"tales como",
                                             U"come", U"quali", U"zoals", U"jak", U"как", U"такие как", U"seperti",
                                             U"misalnya", U"như", U"như là", U"जैसे"});
  // A verb of liking before the noun ("I like X and Y") gives no example.
  static const List pronouns = {U"i", U"we", U"you", U"they", U"would", U"i'd", U"we'd", U"don't", U"je", U"ich"};
  // An indefinite article after it makes a likeness ("work like a pro"), no examples.
  static const List indefinite = {U"a", U"an", U"un", U"une", U"ein", U"eine", U"uno", U"una", U"um", U"uma", U"een"};
  for (const auto& marker : markers) {
    const std::size_t at = find_phrase(left, marker);
    if (at == npos || at == 0) continue;
    const auto before = words(trimmed(left.slice(0, at)));
    const auto after = words(trimmed(left.slice(at + marker.size(), left.size())));
    if (!after.empty() && one_of(indefinite, after.front().lower)) continue;
    if (!before.empty() && !one_of(pronouns, before.back().lower)) return true;
  }
  return false;
}

// Whether a pair joined at [at, at + length) of the part stays one item.
// Two bare nouns that share the complement after the second ("Pflege und Schnitt der Bäume", "care and pruning of
// trees"), or two that share the noun before a preposition of belonging ("spread of ideas and religions"), make one
// item; "fueling and tapering" has none to share.
bool shares_a_complement(const std::vector<Text>& left_words, const Text& right) {
  static const List of = {U"of", U"der", U"des", U"von", U"de", U"du", U"del", U"della", U"dello", U"delle", U"degli", U"dei",
                          U"di", U"do", U"da", U"dos", U"das", U"van"};
  static const List articles_or_possessives = {U"the", U"a", U"an", U"der", U"die", U"das", U"den", U"dem", U"ein", U"eine",
                                               U"le", U"la", U"les", U"l'", U"el", U"los", U"las", U"un", U"una", U"o", U"a",
                                               U"os", U"as", U"il", U"lo", U"gli", U"i", U"het", U"een", U"my", U"our", U"your"};
  const std::size_t comma = right.typed.find_first_of(U",、;");
  const auto after = words(comma == npos ? right : trimmed(right.slice(0, comma)));
  if (left_words.empty() || after.empty()) return false;
  const auto bare_word = [&](const Text& word) {
    const Text w = trimmed(word);
    return !w.empty() && !one_of(articles_or_possessives, w.lower) && !one_of(of, w.lower) && word_char(w.lower.front()) &&
           digit_value(w.lower.front()) < 0;
  };
  // "Pflege und Schnitt der Bäume": one word each side, the second with its complement, marked as one by its article
  // ("lack of water", "copias de seguridad" are nouns of their own).
  static const List of_the = {U"der", U"des", U"du", U"del", U"della", U"dello", U"delle", U"degli", U"dei", U"do", U"da",
                              U"dos", U"das"};
  static const List article_after = {U"the", U"la", U"los", U"las", U"l'", U"het", U"de", U"den"};
  const auto complement_at = [&](std::size_t k) {
    if (k >= after.size()) return false;
    const std::u32string w = trimmed(after[k]).lower;
    if (one_of(of_the, w)) return true;
    const bool of_word = w == U"of" || w == U"de" || w == U"van" || w == U"von";
    return of_word && k + 1 < after.size() && one_of(article_after, trimmed(after[k + 1]).lower);
  };
  if (left_words.size() == 1 && bare_word(left_words[0]) && after.size() >= 3 && after.size() <= 5 && bare_word(after[0]) &&
      complement_at(1)) {
    return true;
  }
  // "spread of ideas and religions": the noun and preposition before the first, one word after the joiner.
  const std::size_t n = left_words.size();
  return n >= 3 && n <= 4 && one_of(of, trimmed(left_words[n - 2]).lower) && bare_word(left_words[n - 1]) &&
         bare_word(left_words[0]) && after.size() == 1 && bare_word(after[0]);
}

bool pair_stays_whole(const Text& part, std::size_t from, std::size_t at, std::size_t length) {
  const Text left = trimmed(part.slice(from, at));
  const Text right = trimmed(part.slice(at + length, part.size()));
  const bool chinese = length > 0 && han(part.lower[at]);
  // "la yerba y sus variedades", "the castle and its gardens": a possessive after the joiner points back at the
  // noun before it, which the item is about.
  static const List theirs = {U"sus", U"su", U"its", U"their", U"ses", U"sa", U"son", U"leurs", U"leur", U"seine", U"seiner",
                              U"seinen", U"ihre", U"ihren", U"ihrer", U"seus", U"suas", U"seu", U"sua", U"i suoi", U"le sue",
                              U"il suo", U"la sua", U"zijn", U"hun", U"haar", U"його", U"его", U"её", U"их"};
  // Only after a noun with its definite article: "son enfance, ses découvertes et son héritage" are items of their own.
  static const List definite = {U"the", U"la", U"el", U"le", U"les", U"los", U"las", U"l'", U"der", U"die", U"das", U"o", U"a",
                                U"os", U"as", U"il", U"lo", U"gli", U"de", U"het"};
  const std::size_t last_comma = left.typed.find_last_of(U",、");
  const Text last_left = last_comma == npos ? left : trimmed(left.slice(last_comma + 1, left.size()));
  const auto last_words = words(last_left);
  // "Research & Development", "Kochen & Backen": "&" between two single words binds them into one name;
  // between phrases it parts them as "and" does ("the bailout & what came after").
  if (part.lower.substr(at, length) == U"&" && last_words.size() == 1) {
    const std::size_t next_comma = right.typed.find_first_of(U",、");
    if (words(next_comma == npos ? right : trimmed(right.slice(0, next_comma))).size() == 1) return true;
  }
  if (!chinese && last_words.size() >= 2 && (one_of(definite, last_words.front().lower) || last_words.front().lower.starts_with(U"l'")) &&
      std::any_of(theirs.begin(), theirs.end(), [&](const auto& w) { return w.size() < right.size() && starts_with_phrase(right, w); })) {
    return true;
  }
  if (!chinese && shares_a_complement(last_words, right)) return true;
  return opposites_around(left, right) || joins_one_noun(left, right, chinese) || among_examples(left, right);
}

// Particles that join nouns without a space: Japanese "原因と影響と対策" (と between two nouns), Korean
// "판소리와 사물놀이" (와 after an open syllable, 과 after a closed one, ending a word of three syllables
// or more with the particle, so "성과" or "결과" stay whole).
std::vector<Text> split_particles(const Text& part) {
  std::vector<Text> out;
  std::size_t start = 0;
  const auto& s = part.typed;
  // A noun may end in hiragana ("始まり", "暮らし"); a verb or adjective before と makes a condition
  // ("食べると", "ないと"). Where と joins three nouns or more, it joins after such a noun as well.
  const auto noun_before_to = [&](std::size_t i) {
    if (han_or_katakana(s[i - 1])) return true;
    return kana(s[i - 1]) && std::u32string_view(U"うくぐすずつづぬふぶぷむゆるいただのをにはがでもとや").find(s[i - 1]) == npos;
  };
  std::size_t joins = 0;
  for (std::size_t i = 1; i + 1 < s.size(); ++i) {
    if (s[i] == U'と' && noun_before_to(i) && han_or_katakana(s[i + 1])) ++joins;
  }
  for (std::size_t i = 1; i + 1 < s.size(); ++i) {
    bool cut = false;
    std::size_t resume = i + 1;
    if (s[i] == U'と' && (han_or_katakana(s[i - 1]) || (joins >= 2 && noun_before_to(i))) && han_or_katakana(s[i + 1])) cut = true;
    // "寿司や天ぷらや蕎麦", "寿司とか天ぷらとか": や and とか join nouns too, before a word in kanji or katakana.
    const bool japanese_before = han_or_katakana(s[i - 1]) || (kana(s[i - 1]) && std::u32string_view(U"のをにはがでも").find(s[i - 1]) == npos);
    if (s[i] == U'や' && japanese_before && han_or_katakana(s[i + 1])) cut = true;
    if (s[i] == U'と' && i + 2 < s.size() && s[i + 1] == U'か' && japanese_before && (han_or_katakana(s[i + 2]) || kana(s[i + 2]))) {
      cut = true;
      resume = i + 2;
    }
    // "김치랑 불고기랑": 랑 after an open syllable (in a word of three syllables or more, so "사랑" stays), 이랑
    // after a closed one.
    if (s[i] == U'랑' && is_space(s[i + 1]) && i >= start + 2 && hangul(s[i - 1]) && hangul(s[i - 2])) {
      if (s[i - 1] == U'이' && closed_syllable(s[i - 2])) {
        out.push_back(trimmed(part.slice(start, i - 1)));
        start = i + 1;
        continue;
      }
      if (!closed_syllable(s[i - 1])) cut = true;
    }
    if ((s[i] == U'와' || s[i] == U'과') && is_space(s[i + 1]) && i >= start + 2 && hangul(s[i - 1]) && hangul(s[i - 2]) &&
        closed_syllable(s[i - 1]) == (s[i] == U'과')) {
      cut = true;
    }
    if (!cut || pair_stays_whole(part, start, i, resume - i)) continue;
    out.push_back(trimmed(part.slice(start, i)));
    start = resume;
  }
  out.push_back(trimmed(part.slice(start, s.size())));
  return out;
}

// An item without the particle that joined it to the next ("炊き方と", "寿司や"), left on it
// where a comma came after the particle.
Text without_joining_particle(const Text& item) {
  const std::u32string& s = item.typed;
  for (const std::u32string_view particle : {U"とか", U"と", U"や"}) {
    if (s.size() < particle.size() + 2 || !std::u32string_view(s).ends_with(particle)) continue;
    const char32_t before = s[s.size() - particle.size() - 1];
    const bool noun = han_or_katakana(before) || (kana(before) && std::u32string_view(U"うくぐすずつづぬふぶぷむゆるいただのをにはがでもとや").find(before) == npos);
    return noun ? trimmed(item.slice(0, s.size() - particle.size())) : item;
  }
  return item;
}

// The preposition of what is spoken of that a verb before the items took ("habla de X", "talk about X",
// "расскажи про X"), as a list of one, when `clause` is `bare` without such a verb and its preposition.
std::optional<List> preposition_led_by_verb(const Text& bare, const Text& clause) {
  static const List prepositions = {U"de", U"di", U"of", U"about", U"über", U"sobre", U"про", U"о", U"об", U"von",
                                    U"over", U"om", U"o"};
  if (clause.empty() || clause.size() >= bare.size() || !bare.lower.ends_with(clause.lower)) return std::nullopt;
  const auto head = words(trimmed(bare.slice(0, bare.size() - clause.size())));
  if (head.size() < 2 || !one_of(prepositions, head.back().lower)) return std::nullopt;
  const bool verb = std::any_of(head.begin(), head.end() - 1, [](const Text& word) {
    return one_of(speaking_verbs(), word.lower) || one_of(opening_verbs(), word.lower);
  });
  if (!verb) return std::nullopt;
  return List{head.back().lower};
}

// Words that join the next item on or connect a clause, which a comma may leave alone ("それと、", "あと、",
// "… 대상이라").
const List& joiners_alone() {
  static const List list = {U"それと", U"それに", U"それから", U"あと", U"また", U"加えて", U"さらに", U"そして",
                            U"ほかに", U"他に", U"이라", U"이라서", U"라서", U"이니까", U"이고", U"이며"};
  return list;
}

// Conjunctions that are other words in other languages: Dutch "en" (French "in"), Polish "i" (Italian
// "the"), read only in a text written in that language.
const List& conjunctions_of(const std::optional<std::string>& language) {
  static const List none;
  static const List dutch = {U"en"};
  static const List czech = {U"a"};
  if (language == "cs" || language == "sk") return czech;
  static const List polish = {U"i"};
  // Finnish "ja" is German "yes": an "and" only in Finnish.
  static const List finnish = {U"ja"};
  if (language == "fi") return finnish;
  // Afrikaans joins with "en" as Dutch does, and a short Dutch list may be taken for it.
  if (language == "nl" || language == "af") return dutch;
  if (language == "pl") return polish;
  return none;
}

// Prepositions that lead into a list the way "with" does, in the language that says them only: Dutch
// "met" ("…, met helm, licht en bel"), an English word elsewhere.
const List& joiners_of(const std::optional<std::string>& language) {
  static const List none;
  static const List dutch = {U"met"};
  // "pakan, sama panen": the spoken "and" of Indonesian, which elsewhere means "same".
  static const List indonesian = {U"sama"};
  if (language == "id" || language == "ms") return indonesian;
  return language == "nl" || language == "af" ? dutch : none;
}

// Splits a clause at conjunctions ("cakes and coffee", "빵 및 커피").
// "cómo regar y podar", "comment bloquer et signaler", "come pulire e conservare": two infinitives of one
// question of how are one item. English and German verbs have no ending of their own to tell them from nouns
// ("how to brew and history"), so they part as said.
bool verbs_of_one_how(const Text& clause, std::size_t start, std::size_t at, std::size_t length) {
  static const List how = {U"cómo", U"como", U"comment", U"come"};
  const Text before = trimmed(clause.slice(start, at));
  const auto opener = std::find_if(how.begin(), how.end(), [&](const auto& h) { return h.size() < before.size() && starts_with_phrase(before, h); });
  if (opener == how.end()) return false;
  const auto one = words(trimmed(before.slice(opener->size(), before.size())));
  const auto other = words(trimmed(clause.slice(at + length, clause.size()), U" .!?"));
  if (one.size() != 1 || other.size() != 1) return false;
  const auto infinitive = [](const std::u32string& w) {
    return w.size() > 3 && (w.ends_with(U"ar") || w.ends_with(U"er") || w.ends_with(U"ir") || w.ends_with(U"re"));
  };
  return infinitive(one.front().lower) && infinitive(other.front().lower);
}

bool opens_last_step(const Text& text) {
  const auto [from, to] = sequence_word_in(trimmed(text));
  return from != npos && one_of(last_step_words(), trimmed(text).lower.substr(from, to - from));
}

// Where a joiner before the last step of a list stands inside a part ("el tostado y por último moler y
// preparar"): what follows it is one step, joiners and all; npos when there is none.
std::pair<std::size_t, std::size_t> last_step_joiner(const Text& part, const List& own) {
  for (const List* list : {&conjunctions(), &own}) {
    for (const auto& word : *list) {
      if (spaceless(word.front()) || hangul(word.front())) continue;
      for (std::size_t at = find_phrase(part, word); at != npos; at = find_phrase(part, word, at + word.size())) {
        if (at == 0 || at + word.size() >= part.size()) continue;
        const Text rest = trimmed(part.slice(at + word.size(), part.size()));
        if (std::any_of(last_step_words().begin(), last_step_words().end(), [&](const auto& w) {
              return w.size() < rest.size() && starts_with_phrase(rest, w);
            })) {
          return {at, at + word.size()};
        }
      }
    }
  }
  return {npos, npos};
}

// Whether a part after other items of a comma list holds its joiner inside one item, not between two: the part
// opens with the list's own joiner ("…, and the meaning of X and Y"), or one bare word after the joiner shares
// what stands before it: a verb with the adverb or object of the first ("richtig lagern und kühlen", "saber
// escolher e guardar"), or a name with the head noun of the first ("arti motif X dan Y"). With no commas before,
// "A and B" stays two.
bool joins_inside_later_item(const Text& opened, const Text& part, const List& own, const std::optional<std::string>& language) {
  const List* lists[] = {&conjunctions(), &own};
  const Text whole = trimmed(opened, U" .!?;");
  for (const List* list : lists) {
    for (const auto& word : *list) {
      if (!spaceless(word.front()) && word.size() < whole.size() && starts_with_phrase(whole, word) && word_count(whole) >= 4) {
        const Text rest = trimmed(whole.slice(word.size(), whole.size()));
        if (std::any_of(list->begin(), list->end(), [&](const auto& w) { return !spaceless(w.front()) && find_phrase(rest, w) != npos; })) {
          return true;
        }
      }
    }
  }
  const Text said = trimmed(part, U" .!?;");
  std::size_t at = npos, length = 0, joins = 0;
  for (const List* list : lists) {
    for (const auto& word : *list) {
      if (spaceless(word.front()) || hangul(word.front())) continue;
      for (std::size_t from = find_phrase(said, word); from != npos; from = find_phrase(said, word, from + word.size())) {
        if (from == 0 || from + word.size() >= said.size()) continue;
        ++joins;
        at = from;
        length = word.size();
      }
    }
  }
  if (joins != 1) return false;
  const auto left = words(trimmed(said.slice(0, at)));
  const auto right = words(trimmed(said.slice(at + length, said.size())));
  if (left.size() < 2 || right.size() != 1) return false;
  const std::u32string& one = right.front().typed;
  const std::u32string& before = left.back().typed;
  if (one.empty() || before.empty() || !word_char(one.front())) return false;
  // A name written with a capital in a script that has them is an item of its own ("the cup and Maradona").
  const bool capital = std::u32string_view(U"ABCDEFGHIJKLMNOPQRSTUVWXYZÀÁÂÃÄÅÆÇÈÉÊËÌÍÎÏÑÒÓÔÕÖØÙÚÛÜÝŒŠŽ").find(one.front()) !=
                       std::u32string_view::npos;
  const auto infinitive = [&](const std::u32string& w) {
    if (w.size() < 4) return false;
    if (language == "de" || language == "nl") {
      return std::u32string_view(U"ABCDEFGHIJKLMNOPQRSTUVWXYZÄÖÜ").find(w.front()) == std::u32string_view::npos &&
             (w.ends_with(U"en") || w.ends_with(U"ern") || w.ends_with(U"eln"));
    }
    if (language == "es" || language == "pt" || language == "fr" || language == "it" || language == "ca" || language == "gl") {
      return w.ends_with(U"ar") || w.ends_with(U"er") || w.ends_with(U"ir") || w.ends_with(U"re") || w.ends_with(U"ír");
    }
    return false;
  };
  if (infinitive(before) && infinitive(one)) return true;
  // The head shared by a bare name after the joiner: three words or more before it, none after but the name. Only
  // where the head noun comes first and takes no article ("arti motif X dan Y", "cách pha X và Y"); where it comes
  // last ("X का काम और Y") the lone word names an item of its own.
  static const List head_first = {U"id", U"ms", U"vi", U"th", U"tl"};
  const bool head_noun_first = language && one_of(head_first, Text::of(*language).lower);
  return !capital && head_noun_first && left.size() >= 3;
}

std::vector<Text> split_conjunctions(const Text& clause, const List& own, bool glued_join = true) {
  std::vector<Text> out;
  std::size_t start = 0;
  std::size_t i = 0;
  const bool japanese = std::any_of(clause.typed.begin(), clause.typed.end(), kana);
  // "A、B還有C": Chinese joins the last item with "also have" between two nouns, never at a clause's start.
  static const List chinese_joiners = {U"还有", U"還有"};
  static const List none;
  const List& spoken = japanese ? none : chinese_joiners;
  while (i < clause.size()) {
    std::size_t best = npos;
    std::size_t length = 0;
    for (const List* list : {&conjunctions(), &own, &spoken}) for (const auto& word : *list) {
      const std::size_t at = find_phrase(clause, word, i);
      // A conjunction joins two words: never at the start or the end.
      if (at == npos || at == 0 || at + word.size() >= clause.size()) continue;
      if (!is_space(clause.lower[at - 1]) && !spaceless(word.front())) continue;
      // Chinese "和" and "与" begin Japanese words ("和菓子", "与党"): they join only in Chinese.
      if (japanese && han(word.front())) continue;
      if (!glued_join && list != &spoken && (spaceless(word.front()) || hangul(word.front()))) continue;
      if (at < best) {
        best = at;
        length = word.size();
      }
    }
    if (best == npos) break;
    if (pair_stays_whole(clause, start, best, length) || verbs_of_one_how(clause, start, best, length)) {
      i = best + length;
      continue;
    }
    out.push_back(trimmed(clause.slice(start, best)));
    start = i = best + length;
  }
  out.push_back(trimmed(clause.slice(start, clause.size())));
  std::vector<Text> kept;
  for (auto& joined : out) {
    if (!glued_join) {
      if (!joined.empty()) kept.push_back(std::move(joined));
      continue;
    }
    for (auto& part : split_particles(joined)) {
      if (!part.empty()) kept.push_back(std::move(part));
    }
  }
  return kept;
}

// A sentence of being, left over once its noun was read ("役員向けです", "대상이고요", "Het is [voor
// toeristen]").
const List& copula_endings() {
  static const List list = longest_first({U"です", U"だ", U"でした", U"입니다", U"이에요", U"예요", U"이고요", U"이고",
                                          U"이요", U"거야", U"거예요", U"거에요", U"겁니다", U"것입니다", U"it is", U"it's", U"this is", U"het is", U"dit is", U"c'est",
                                          U"es ist", U"das ist", U"es", U"è", U"é", U"это", U"είναι", U"be"});
  return list;
}

// A German relative clause frames a list: "die Magma, Ausbrüche und Schutz behandelt". Its verb ends
// the last item (and goes with the other closing verbs); its pronoun is no part of the first.
void without_german_relative(std::vector<Text>& parts) {
  static const List verbs = {U"behandelt", U"abdeckt", U"umfasst", U"beinhaltet", U"enthält", U"erklärt", U"zeigt",
                             U"bespricht", U"vorstellt", U"thematisiert", U"behandeln", U"abdecken", U"umfassen",
                             U"zeigen", U"erklären", U"beleuchten", U"vorstellen", U"ansprechen", U"ein", U"geht"};
  static const List pronouns = longest_first({U"die", U"der", U"das", U"welche", U"welcher", U"welches", U"sie sollen",
                                              U"sie soll", U"sie sollte", U"es soll", U"es sollte", U"bitte geh auf",
                                              U"geh auf", U"gehe auf", U"bitte gehe auf", U"in der es um",
                                              U"bei der es um", U"wo es um", U"es geht um"});
  for (std::size_t last = 0; last < parts.size(); ++last) {
    const auto all = words(parts[last]);
    if (all.size() < 2 || !one_of(verbs, all.back().typed)) continue;
    // The frame of several words ("in der es um") before a bare pronoun, which may be an article.
    auto opening = [&](std::size_t k, bool several) {
      return std::find_if(pronouns.begin(), pronouns.end(), [&](const auto& p) {
        return (p.find(U' ') != std::u32string::npos) == several && p.size() < parts[k].size() && starts_with_phrase(parts[k], p);
      });
    };
    std::size_t first = npos;
    auto pronoun = pronouns.end();
    for (const bool several : {true, false}) {
      for (std::size_t k = last + 1; k-- > 0 && last - k < 8 && first == npos;) {
        if ((pronoun = opening(k, several)) != pronouns.end()) first = k;
      }
    }
    // "Wir wollen den Stock, die Ernte und den Winter erklären": a speaker's modal before opens the clause the verb
    // closes; the bare "die" after it is an article.
    const auto speaker_modal_before = [&] {
      static const List frames = {U"ich möchte", U"ich will", U"ich würde", U"wir möchten", U"wir wollen", U"wir würden",
                                  U"ich werde", U"wir werden"};
      for (std::size_t k = first; k-- > 0 && first - k < 8;) {
        if (std::any_of(frames.begin(), frames.end(), [&](const auto& f) { return starts_with_phrase(trimmed(parts[k]), f); })) return true;
      }
      return false;
    };
    if (first != npos && pronoun->find(U' ') == std::u32string::npos && speaker_modal_before()) first = npos;
    if (first != npos) {
      parts[first] = trimmed(parts[first].slice(pronoun->size(), parts[first].size()));
      parts[last] = trimmed(parts[last].slice(0, parts[last].lower.rfind(all.back().lower)));
    }
  }
}

// German frames a list with a verb last and the preposition it takes first ("bitte auf X, Y und Z eingehen",
// "über X und Y sprechen", "von X, Y erzählen"): the preposition, and the asking before it, are no part of
// the first item. The verb goes with the other closing verbs.
void without_german_verb_frame(std::vector<Text>& parts) {
  static const std::pair<std::u32string_view, std::u32string_view> frames[] = {
      {U"eingehen", U"auf"}, {U"sprechen", U"über"}, {U"reden", U"über"}, {U"berichten", U"über"},
      {U"erzählen", U"von"}, {U"berichten", U"von"}, {U"beginnen", U"mit"}, {U"anfangen", U"mit"}};
  static const List asking = {U"bitte", U"noch", U"auch", U"dann", U"und"};
  for (std::size_t last = 0; last < parts.size(); ++last) {
    const auto all = words(parts[last]);
    if (all.size() < 2 || all.back().typed != all.back().lower) continue;
    for (const auto& [verb, preposition] : frames) {
      if (all.back().lower != verb) continue;
      for (std::size_t k = last + 1; k-- > 0 && last - k < 8;) {
        const Text bare = without_leading(parts[k], {&asking});
        if (preposition.size() >= bare.size() || !starts_with_phrase(bare, preposition)) continue;
        parts[k] = trimmed(bare.slice(preposition.size(), bare.size()));
        break;
      }
    }
  }
}

// Languages that put the verb last order a list with a particle after an item and a verb of starting,
// going on or ending after it: "Xから始めて、Y、Zで終わりにして", "X부터 시작해서 Y, Z로 마무리해 줘",
// "X से शुरू करके Y, Z पर खत्म करो", "X ile başla, Y, Z ile bitir". How the particle stands to the item: written
// on in Japanese, on the noun in Korean, a word apart in Hindi and Turkish.
struct OrderFrame {
  enum class Joined { none, on_noun, apart } joined;
  List particles;
  List verbs;
};

const std::vector<OrderFrame>& verb_last_orders() {
  static const std::vector<OrderFrame> frames = {
      {OrderFrame::Joined::none, {U"から", U"で"},
       {U"始めて", U"始めます", U"始める", U"始めたい", U"始めてください", U"スタートして", U"スタート"}},
      {OrderFrame::Joined::none, {U"で", U"を"},
       {U"終わりにしてください", U"終わりにして", U"終わりにしたい", U"終わりに", U"終わり", U"終わって", U"終えてください",
        U"終えて", U"終える", U"締めくくってください", U"締めくくって", U"締めくくる", U"締めて", U"まとめて"}},
      {OrderFrame::Joined::on_noun, {U"부터", U"에서", U"으로", U"로"},
       {U"시작해서", U"시작하고", U"시작해 주세요", U"시작해주세요", U"시작해 줘", U"시작해줘", U"시작하면", U"시작해",
        U"출발해서"}},
      {OrderFrame::Joined::on_noun, {U"으로", U"로", U"에서"},
       {U"마무리해 주세요", U"마무리해주세요", U"마무리해 줘", U"마무리해줘", U"마무리하고", U"마무리해요", U"마무리해",
        U"마무리", U"끝내 주세요", U"끝내주세요", U"끝내 줘", U"끝내줘", U"끝내고", U"끝내요", U"끝맺어 줘", U"끝맺어 주세요"}},
      {OrderFrame::Joined::on_noun, {U"으로", U"로"}, {U"넘어가서", U"넘어가고", U"이어서", U"이어가고"}},
      {OrderFrame::Joined::apart, {U"से"},
       {U"शुरू करके", U"शुरू करें", U"शुरू करो", U"शुरू कीजिए", U"शुरुआत करके", U"शुरुआत करें", U"शुरुआत कीजिए"}},
      {OrderFrame::Joined::apart, {U"पर", U"से", U"के साथ"},
       {U"खत्म करो", U"खत्म करें", U"खत्म कीजिए", U"ख़त्म करो", U"ख़त्म करें", U"ख़त्म कीजिए", U"समाप्त करें",
        U"समाप्त करो", U"समाप्त कीजिए"}},
      {OrderFrame::Joined::apart, {U"ile"},
       {U"başla", U"başlayın", U"başlayıp", U"başlayarak", U"başlasın", U"devam et", U"devam edin", U"devam edip",
        U"bitir", U"bitirin", U"bitirip", U"bitsin", U"kapat", U"kapatın"}},
  };
  return frames;
}

// The part cut where a verb-last frame of order stands: the item before its particle, and what follows
// the verb, when anything does ("원두부터 시작해서 로스팅" gives "원두" and "로스팅").
std::vector<Text> split_at_verb_last_order(const Text& part) {
  static const List courtesies = {U"주세요", U"줘", U"줄래", U"ください", U"下さい", U"ね", U"please"};
  for (const auto& frame : verb_last_orders()) {
    for (const auto& verb : frame.verbs) {
      for (std::size_t at = part.lower.find(verb); at != npos; at = part.lower.find(verb, at + 1)) {
        const std::size_t end = at + verb.size();
        // The verb ends a word where words are spaced.
        if (frame.joined != OrderFrame::Joined::none && end < part.size() && word_char(part.lower[end])) continue;
        std::size_t before = at;
        if (frame.joined != OrderFrame::Joined::none) {
          if (before == 0 || !is_space(part.lower[before - 1])) continue;
          --before;
        }
        const auto particle = std::find_if(frame.particles.begin(), frame.particles.end(), [&](const auto& p) {
          return before > p.size() && part.lower.compare(before - p.size(), p.size(), p) == 0;
        });
        if (particle == frame.particles.end()) continue;
        const std::size_t noun_end = before - particle->size();
        const char32_t last = part.lower[noun_end - 1];
        const bool placed = frame.joined == OrderFrame::Joined::none    ? spaceless(last)
                            : frame.joined == OrderFrame::Joined::on_noun ? hangul(last)
                                                                          : is_space(last);
        if (!placed) continue;
        // "으로" and "로" by the syllable before them; "로" never after a closed one but ㄹ.
        if (*particle == U"로" && hangul(last) && (last - 0xAC00) % 28 != 0 && (last - 0xAC00) % 28 != 8) continue;
        const Text item = trimmed(part.slice(0, noun_end));
        if (item.empty()) continue;
        std::vector<Text> out = {item};
        const Text rest = without_leading(trimmed(part.slice(end, part.size())), {&courtesies});
        if (!rest.empty() && !nothing_but(rest, {&courtesies})) {
          for (auto& more : split_at_verb_last_order(rest)) out.push_back(std::move(more));
        }
        return out;
      }
    }
  }
  return {part};
}

// Whether a word that puts an item after the one before it opens the item ("lalu panen", "然后是X").
// Verbs of having or there being that lead into a list ("มี", "มีทั้ง", "ada").
const List& having_leads() {
  static const List list = longest_first({U"มีทั้ง", U"มี", U"ada", U"có"});
  return list;
}

// The point with the article "o" that stood right before it in its item ("primeiro | o plano de treinos"),
// which reading it as a marker of the subject took off.
Text with_article_o_back(const Text& point, const Text& item) {
  const std::size_t at = point.empty() ? npos : item.lower.rfind(point.lower);
  if (at == npos || at < 2 || !is_space(item.lower[at - 1]) || item.lower[at - 2] != U'o') return point;
  if (at > 2 && word_char(item.lower[at - 3])) return point;
  return Text::of(item.typed.substr(at - 2, 2) + point.typed);
}

bool follows_in_order(const Text& item) {
  const auto [from, to] = sequence_word_in(item);
  if (from == npos) return false;
  const std::u32string word = item.lower.substr(from, to - from);
  return one_of(following_words(), word) || one_of(ordering_verbs(), word);
}

// Verbs of making a deck into a size, left once the count went ("做成12页", "弄成十页"): no point.
const List& making_into() {
  static const List list = {U"做成", U"弄成", U"作成", U"改成", U"整成", U"做到", U"控制在", U"만들어", U"만들어 주세요", U"만들어줘"};
  return list;
}

// A point said in quotes or brackets of its own ("「背景の設定」も追加して", "add “team lunches”").
Text without_enclosing_quotes(const Text& point) {
  static const std::u32string_view opens = U"「『“\"«‘'《(（";
  static const std::u32string_view closes = U"」』”\"»’'》)）";
  if (point.size() < 3) return point;
  const std::size_t kind = opens.find(point.typed.front());
  if (kind == std::u32string_view::npos || point.typed.back() != closes[kind]) return point;
  if (point.typed.find(closes[kind], 1) != point.size() - 1) return point;
  return trimmed(point.slice(1, point.size() - 1));
}

// Whether the text is the label of a list with nothing of its own ("the points are", "内容は"). One word
// that is no label is a point, though another language says it as a copula ("sono" is sleep in Portuguese).
bool names_list_alone(const Text& point) {
  if (!names_list(point)) return false;
  const auto all = words(point);
  // "o sono", "a era": an article and a word that is a copula only in another language names a thing;
  // a label of the list stands in every one that names it.
  static const List definite = {U"the", U"o", U"a", U"os", U"as", U"il", U"lo", U"la", U"le", U"les", U"el", U"los",
                                U"las", U"der", U"die", U"das", U"de", U"het"};
  if (all.size() == 2 && one_of(definite, all.front().lower) &&
      std::none_of(all.begin(), all.end(), [](const Text& word) { return one_of(point_labels(), word.lower); })) {
    return false;
  }
  return all.size() != 1 || spaceless(point.lower.front()) || one_of(point_labels(), all.front().lower);
}

// A label counted before the list it opens ("the three points are X", "die drei Punkte sind X", "三つのポイントは
// X", "세 가지는 X"): the text after it.
Text without_counted_label(const Text& text) {
  static const List determiners = {U"the", U"these", U"those", U"our", U"les", U"ces", U"nos", U"die", U"diese", U"unsere",
                                   U"los", U"las", U"estos", U"estas", U"os", U"as", U"estes", U"i", U"gli", U"le", U"questi",
                                   U"de", U"deze", U"onze"};
  static const List labels = {U"points", U"topics", U"things", U"parts", U"sections", U"ideas", U"themes", U"items",
                              U"parties", U"sujets", U"thèmes", U"choses", U"punkte", U"themen", U"teile", U"dinge",
                              U"puntos", U"temas", U"partes", U"cosas", U"pontos", U"tópicos", U"coisas", U"punti",
                              U"temi", U"parti", U"cose", U"punten", U"onderwerpen", U"delen", U"ポイント", U"テーマ",
                              U"項目", U"가지", U"포인트", U"주제"};
  static const List copulas = {U"are", U"will be", U"sont", U"seront", U"sind", U"son", U"serán", U"são", U"serão",
                               U"sono", U"saranno", U"zijn", U"は", U"는", U"은"};
  // Spaced languages: [determiner] number label [copula].
  const auto all = words(text);
  std::size_t k = 0;
  if (k < all.size() && one_of(determiners, all[k].lower)) ++k;
  if (k + 2 < all.size()) {
    const std::u32string& number = all[k].lower;
    const bool figure = std::all_of(number.begin(), number.end(), [](char32_t c) { return digit_value(c) >= 0; }) ||
                        number_word_value(number).value_or(0) > 1;
    if (figure && one_of(labels, all[k + 1].lower)) {
      std::size_t at = 0;
      for (std::size_t i = 0; i <= k + 1; ++i) at = text.lower.find(all[i].lower, at) + all[i].size();
      Text rest = trimmed(text.slice(at, text.size()));
      rest = without_leading(rest, {&copulas});
      if (!rest.empty()) return rest;
    }
  }
  // Written on: "三つのポイントは", "3つのテーマは", "세 가지는".
  const std::u32string& s = text.lower;
  for (const auto& label : labels) {
    for (const std::u32string_view particle : {U"は", U"는", U"은"}) {
      const std::u32string head = label + std::u32string(particle);
      const std::size_t at = s.find(head);
      if (at == npos || at == 0 || at + head.size() >= s.size()) continue;
      std::u32string before = s.substr(0, at);
      while (!before.empty() && (is_space(before.back()) || before.back() == U'の')) before.pop_back();
      for (const std::u32string_view counter : {U"つ", U"点", U"個"}) {
        if (before.ends_with(counter)) before.resize(before.size() - counter.size());
      }
      if (!before.empty() && number_like(before)) return trimmed(text.slice(at + head.size(), text.size()));
    }
  }
  return text;
}

// Whether the text counts the items and names none of them ("세 가지", "三つ", "三点"), left before the list.
bool only_an_item_count(const Text& point) {
  std::u32string s;
  for (char32_t c : point.lower) {
    if (!is_space(c)) s.push_back(c);
  }
  // "…、の3つで": the possessive points back at the list it closes.
  if (s.starts_with(U"の")) s.erase(0, 1);
  for (const std::u32string_view particle : {U"를", U"을", U"는", U"은", U"로", U"으로", U"を", U"は", U"で"}) {
    if (s.size() > particle.size() && s.ends_with(particle)) {
      s.resize(s.size() - particle.size());
      break;
    }
  }
  for (const std::u32string_view counter : {U"가지", U"개", U"つ", U"点", U"個", U"个", U"點", U"项", U"項", U"条"}) {
    if (s.size() > counter.size() && s.ends_with(counter) && number_like(s.substr(0, s.size() - counter.size()))) return true;
  }
  return false;
}

// Whether the text is a count and nothing more: a figure with words of being, asking or slides around
// it ("can be 10", "Слайдов 10"), which the count has read. A figure in words alone may be a noun of
// another language ("fire").
bool point_only_counts(const Text& point) {
  // "que sean 6 nomás", "that it be 6 max": the clause that asked for the count, with its complementizer.
  static const List being = {U"que", U"that", U"dass", U"qu'", U"nomás", U"no más", U"be", U"ser", U"sein", U"être", U"essere", U"zijn", U"быть", U"будет", U"будут", U"sejam",
                             U"seja", U"sean", U"sea", U"soient", U"sia", U"siano", U"estos", U"estas", U"ces", U"these",
                             U"those", U"diese", U"questi", U"queste", U"estes", U"esses"};
  const auto all = words(point);
  bool number = false;
  for (const auto& word : all) {
    const std::u32string& w = word.lower;
    const bool figure = std::all_of(w.begin(), w.end(), [](char32_t c) { return digit_value(c) >= 0; }) ||
                        number_word_value(w).value_or(0) > 1;
    if (figure) {
      if (number) return false;
      number = true;
      continue;
    }
    if (!one_of(being, w) && !one_of(slide_words(), w) && !one_of(asking_modals(), w) && !one_of(count_qualifiers(), w)) return false;
  }
  return number && all.size() > 1;
}

// The point with the bracket that closes one it opened, where the text it came from shows it right after
// ("contacts (112)"): trimming the marks at its end took it.
Text with_closing_bracket(const Text& point, const Text& source) {
  static const std::u32string_view opens = U"(（[";
  static const std::u32string_view closes = U")）]";
  for (std::size_t kind = 0; kind < opens.size(); ++kind) {
    const auto& s = point.typed;
    if (std::count(s.begin(), s.end(), opens[kind]) != std::count(s.begin(), s.end(), closes[kind]) + 1) continue;
    const std::size_t at = source.typed.find(s);
    if (at == npos || at + s.size() >= source.size() || source.typed[at + s.size()] != closes[kind]) continue;
    return Text::of(s + closes[kind]);
  }
  return point;
}

// The point with the apostrophe that ends its last word, where the source shows it right after and no quote
// right before ("l'arrosoir Jardi'", "the growers'"): trimming the marks at its end took it.
Text with_closing_apostrophe(const Text& point, const Text& source) {
  const auto& s = point.typed;
  if (s.empty() || !word_char(s.back())) return point;
  // An apostrophe inside a word ("l'arrosoir") is a letter; one beside a space is a quote.
  for (std::size_t k = 0; k < s.size(); ++k) {
    const bool inner = k > 0 && k + 1 < s.size() && word_char(s[k - 1]) && word_char(s[k + 1]);
    if ((s[k] == U'\'' || s[k] == U'’') && !inner) return point;
  }
  const std::size_t at = source.typed.find(s);
  if (at == npos || at + s.size() >= source.size()) return point;
  const char32_t mark = source.typed[at + s.size()];
  if (mark != U'\'' && mark != U'’') return point;
  const bool word_goes_on = at + s.size() + 1 < source.size() && word_char(source.typed[at + s.size() + 1]);
  const bool quoted = at > 0 && std::u32string_view(U"'’‘\"“").find(source.typed[at - 1]) != npos;
  return word_goes_on || quoted ? point : Text::of(s + mark);
}

// Whether the point is a verb alone that the source says to whom ("Talk | to the parents", "Presenta | a los
// socios"): what is left once the listeners were read.
bool verb_left_of_listeners(const Text& point, const Text& source) {
  if (words(point).size() != 1 || !one_of(opening_verbs(), point.lower)) return false;
  const std::size_t at = find_phrase(source, point.lower);
  if (at == npos) return false;
  const Text after = trimmed(source.slice(at + point.size(), source.size()));
  return std::any_of(listener_leads().begin(), listener_leads().end(), [&](const auto& lead) { return starts_with_phrase(after, lead); });
}

// The point without a quote mark it opens with, where trimming took the one that closed it ("„Mittagsschlaf").
Text without_unclosed_quote(const Text& point) {
  static const std::u32string_view opens = U"„«“\"「『";
  static const std::u32string_view closes = U"“»”\"」』";
  if (point.size() < 2) return point;
  const std::size_t kind = opens.find(point.typed.front());
  if (kind == std::u32string_view::npos) return point;
  const std::u32string_view rest = std::u32string_view(point.typed).substr(1);
  if (rest.find(closes[kind]) != std::u32string_view::npos || (kind == 0 && rest.find(U'”') != std::u32string_view::npos)) return point;
  return trimmed(point.slice(1, point.size()));
}

// "the «Mir» station" ends a point at "…«Mir»": trimming the marks at its end took the quote's close, which the
// source has right after it.
Text with_closing_quote(const Text& point, const Text& source) {
  static const std::u32string_view opens = U"«“„\"「『";
  static const std::u32string_view closes = U"»”“\"」』";
  const auto& s = point.typed;
  if (s.size() < 2) return point;
  for (std::size_t kind = 0; kind < opens.size(); ++kind) {
    const std::size_t open = s.find(opens[kind]);
    if (open == npos || open == 0 || s.find(closes[kind], open + 1) != npos) continue;
    const std::size_t at = source.typed.find(s);
    if (at == npos || at + s.size() >= source.size() || source.typed[at + s.size()] != closes[kind]) return point;
    return Text::of(s + closes[kind]);
  }
  return point;
}

// The point as the text wrote it, where reading set a prefix apart ("و الخضروات" is "والخضروات").
Text as_written(const Text& point, std::string_view source) {
  if (source.empty()) return point;
  const Text text = Text::of(source);
  if (text.typed.find(point.typed) != npos) return point;
  const auto [from, to] = found_loosely(text.typed, point.typed, 0);
  return from == npos ? point : text.slice(from, to);
}

// Sentence stops between two places of the text ("." after a word, a line end).
bool stop_between(const Text& text, std::size_t from, std::size_t to) {
  static const std::u32string_view stops = U".!?。！？।\n";
  return std::u32string_view(text.typed).substr(from, to - from).find_first_of(stops) != std::u32string_view::npos;
}

// Which parts are the head of a colon that opens a list of two items or more in the same sentence
// ("I'd like to go through: a; b; c", "Gồm: a, b, c", "النقاط: …"): they lead into it. A numbered head
// ("Phase 1: planning") is an item itself.
std::vector<bool> list_heads(const std::vector<Text>& parts, const Text& text) {
  const auto [starts, ends] = spans_of(parts, text);
  std::vector<bool> heads(parts.size(), false);
  for (std::size_t k = 0; k + 2 < parts.size(); ++k) {
    if (ends[k] == npos) continue;
    std::size_t at = ends[k];
    // A noun the label was read from may stand before the colon ("Mets trois [parties] :").
    for (int skipped = 0; at < text.size(); ++at) {
      if (is_space(text.typed[at])) continue;
      if (!word_char(text.typed[at]) || spaceless(text.typed[at]) || skipped == 1) break;
      while (at + 1 < text.size() && word_char(text.typed[at + 1])) ++at;
      ++skipped;
    }
    if (at == text.size() || (text.typed[at] != U':' && text.typed[at] != U'：')) continue;
    if (std::any_of(parts[k].typed.begin(), parts[k].typed.end(), [](char32_t c) { return digit_value(c) >= 0; })) continue;
    std::size_t items = 0;
    for (std::size_t j = k + 1; j < parts.size(); ++j) {
      if (starts[j] == npos || ends[j - 1] == npos || starts[j] < ends[j - 1] || stop_between(text, ends[j - 1], starts[j])) break;
      ++items;
    }
    heads[k] = items >= 2;
  }
  return heads;
}

// Parts split at a comma joined again where the items of the sentence are apart by semicolons ("why we
// change; costs, savings and risks; timeline"): there the comma parts words of one item.
std::vector<Text> with_commas_inside_items(const std::vector<Text>& parts, const Text& text) {
  const auto [starts, ends] = spans_of(parts, text);
  const auto sentence_of = [&](std::size_t from, std::size_t to) {
    while (from > 0 && !stop_between(text, from - 1, from)) --from;
    while (to < text.size() && !stop_between(text, to, to + 1)) ++to;
    return std::u32string_view(text.typed).substr(from, to - from);
  };
  const auto comma_gap = [&](std::size_t k) {
    if (k + 1 >= parts.size() || ends[k] == npos || starts[k + 1] == npos || starts[k + 1] <= ends[k]) return false;
    const Text gap = trimmed(text.slice(ends[k], starts[k + 1]), U" \t");
    if (gap.size() != 1 || std::u32string_view(U",，、").find(gap.typed.front()) == std::u32string_view::npos) return false;
    // "第一，记账；第二，储蓄": the comma after a word of order parts it from its item.
    if (sequence_word_alone(parts[k])) return false;
    const auto sentence = sentence_of(starts[k], ends[k + 1]);
    return std::count_if(sentence.begin(), sentence.end(), [](char32_t c) { return c == U';' || c == U'；'; }) >= 2;
  };
  std::vector<Text> out;
  for (std::size_t k = 0; k < parts.size(); ++k) {
    std::size_t last = k;
    while (comma_gap(last)) ++last;
    out.push_back(last == k ? parts[k] : trimmed(text.slice(starts[k], ends[last])));
    k = last;
  }
  return out;
}

// A pair split at a mark inside an item ("カメラのオン・オフ", "Q&A / wrap-up") joined again, where the items
// of the same sentence are apart by a stronger mark ("、", ",", ";"): the weaker mark only joins two words
// there. Three or more so joined are a list of their own ("報告・連絡・相談").
std::vector<Text> with_inner_marks_joined(const std::vector<Text>& parts, const Text& text) {
  static const std::u32string_view inner = U"・·/／";
  static const std::u32string_view outer = U",、，;；،";
  const auto [starts, ends] = spans_of(parts, text);
  const auto inner_gap = [&](std::size_t k) {
    return k + 1 < parts.size() && ends[k] != npos && starts[k + 1] != npos && starts[k + 1] > ends[k] && [&] {
      const Text gap = trimmed(text.slice(ends[k], starts[k + 1]), U" \t");
      if (gap.size() != 1 || inner.find(gap.typed.front()) == std::u32string_view::npos) return false;
      // The sentence the two stand in.
      std::size_t from = starts[k], to = ends[k + 1];
      while (from > 0 && !stop_between(text, from - 1, from)) --from;
      while (to < text.size() && !stop_between(text, to, to + 1)) ++to;
      return std::u32string_view(text.typed).substr(from, to - from).find_first_of(outer) != std::u32string_view::npos;
    }();
  };
  std::vector<Text> out;
  for (std::size_t k = 0; k < parts.size(); ++k) {
    const bool pair = inner_gap(k) && (k == 0 || !inner_gap(k - 1)) && !inner_gap(k + 1);
    if (!pair) {
      out.push_back(parts[k]);
      continue;
    }
    out.push_back(trimmed(text.slice(starts[k], ends[k + 1])));
    ++k;
  }
  return with_commas_inside_items(out, text);
}

// Parts split at commas inside a bracket joined again ("tools (Excel, SAP, Slack)", "화산(백두산, 한라산)"): what a
// bracket holds says more of the item it follows, never items of its own.
std::vector<Text> with_brackets_joined(const std::vector<Text>& parts, const Text& text) {
  static const std::u32string_view opens = U"(（[";
  static const std::u32string_view closes = U")）]";
  const auto [starts, ends] = spans_of(parts, text);
  std::vector<Text> out;
  for (std::size_t k = 0; k < parts.size(); ++k) {
    const std::size_t open = starts[k] == npos || ends[k] == npos ? npos : text.typed.find_first_of(opens, starts[k]);
    if (open == npos || open >= ends[k]) {
      out.push_back(parts[k]);
      continue;
    }
    const char32_t closing = closes[opens.find(text.typed[open])];
    const std::size_t close = text.typed.find(closing, open + 1);
    std::size_t last = k;
    while (close != npos && last + 1 < parts.size() && starts[last + 1] != npos && starts[last + 1] < close &&
           ends[last + 1] != npos && !stop_between(text, open, close)) {
      ++last;
    }
    if (last == k) {
      out.push_back(parts[k]);
      continue;
    }
    out.push_back(trimmed(text.slice(starts[k], close + 1)));
    k = last;
  }
  return out;
}

// Whether a bracket in the item holds a list of its own, which its joiners never part.
bool holds_bracketed_list(const Text& item) {
  const std::size_t open = item.typed.find_first_of(U"(（[");
  if (open == npos) return false;
  const std::size_t close = item.typed.find_first_of(U")）]", open);
  return close != npos && item.typed.substr(open, close - open).find_first_of(U",，、") != npos;
}

// Whether a sentence ends at `i`: a stop of its own, or ".", "!" or "?" before a space or the end ("2.4 GHz"
// goes on).
bool ends_sentence_at(const Text& text, std::size_t i) {
  const char32_t c = text.typed[i];
  if (std::u32string_view(U"。！？।\n").find(c) != std::u32string_view::npos) return true;
  return std::u32string_view(U".!?").find(c) != std::u32string_view::npos && (i + 1 == text.size() || is_space(text.typed[i + 1]));
}

// Whether a colon outside [from, to) opens a list ("Points: a, b", "Topics:\n- a\n- b").
bool listed_by_colon(const Text& text, std::size_t from, std::size_t to) {
  for (std::size_t at = text.typed.find_first_of(U":："); at != npos; at = text.typed.find_first_of(U":：", at + 1)) {
    if (at >= from && at < to) continue;
    std::size_t marks = 0, lines = 0;
    for (std::size_t i = at + 1; i < text.size() && (i < from || at >= to); ++i) {
      const char32_t c = text.typed[i];
      if (c == U'\n') {
        if (marker_length(text.typed.substr(i + 1)) == 0) break;
        ++lines;
      } else if (lines == 0 && ends_sentence_at(text, i)) {
        break;
      } else if (lines == 0 && std::u32string_view(U",，、;；،").find(c) != std::u32string_view::npos) {
        ++marks;
      }
    }
    if (marks >= 1 || lines >= 2) return true;
  }
  return false;
}

// "The items to be discussed are X", "the points to be shown include X": a passive frame of the list ("to be" and a
// participle, then a copula or "include") stands before the first item and is none of it.
Text without_passive_list_frame(const Text& point) {
  static const List copulas = {U"are", U"is", U"include", U"includes", U"will be", U"would be", U"should be"};
  const auto all = words(point);
  for (std::size_t k = 0; k + 3 < all.size() && k < 6; ++k) {
    if (all[k].lower != U"be" || !all[k + 1].lower.ends_with(U"ed") && !all[k + 1].lower.ends_with(U"en") &&
                                     !all[k + 1].lower.ends_with(U"wn")) {
      continue;
    }
    std::size_t at = 0;
    for (std::size_t i = 0; i <= k + 1; ++i) at = point.lower.find(all[i].lower, at) + all[i].size();
    const Text rest = trimmed(point.slice(at, point.size()));
    for (const auto& copula : copulas) {
      if (copula.size() < rest.size() && starts_with_phrase(rest, copula)) return trimmed(rest.slice(copula.size(), rest.size()), U" \t:：");
    }
  }
  return point;
}

// "nội dung chọn hạt, …", "Dạ nội dung chính là X, …", "重點放X、…", "～重點有X、…", "เอาเรื่อง X …": the label of a list
// said with no colon before its first item, after a word of courtesy, with a word that it is the main one and the
// verb of being, having or putting that links it to the items. Where words are not spaced the link must be said.
Text without_unmarked_list_label(const Text& point) {
  static const List courtesies = longest_first({U"dạ", U"vâng", U"dạ vâng", U"～", U"~", U"〜", U"那", U"那么", U"那麼"});
  static const List labels = [] {
    List all = point_labels();
    for (const char32_t* label : {U"重点", U"重點", U"要点", U"要點", U"内容", U"內容", U"主要内容", U"主要內容", U"重点内容",
                                  U"重點內容", U"大纲", U"大綱", U"các ý chính", U"ý chính", U"các nội dung", U"nội dung chính",
                                  U"các phần", U"เนื้อหา", U"ประเด็น", U"ประเด็นหลัก", U"หัวข้อหลัก", U"เนื้อหาหลัก"}) {
      all.push_back(label);
    }
    return longest_first(std::move(all));
  }();
  static const List mains = longest_first({U"chính", U"chủ yếu", U"chính của bài", U"หลัก", U"主要"});
  static const List links = longest_first({U"là", U"gồm", U"gồm có", U"bao gồm", U"có", U"sẽ là", U"sẽ có", U"thì", U"放",
                                           U"放在", U"有", U"是", U"包括", U"包含", U"为", U"為", U"就是", U"คือ", U"มี",
                                           U"ได้แก่", U"ก็คือ", U"จะมี"});
  // Thai puts the verb of taking or putting first and names the topic with "เรื่อง" ("เอาเรื่อง X").
  static const List thai_takes = {U"เอาเรื่อง", U"ขอเรื่อง", U"ใส่เรื่อง", U"เน้นเรื่อง", U"มีเรื่อง"};
  const Text bare = trimmed(without_leading(trimmed(point), {&courtesies}));
  for (const auto& take : thai_takes) {
    if (take.size() < bare.size() && bare.lower.starts_with(take)) return trimmed(bare.slice(take.size(), bare.size()));
  }
  for (const auto& label : labels) {
    if (label.size() >= bare.size() || !bare.lower.starts_with(label)) continue;
    const bool unspaced = spaceless(label.front()) || thai(label.front());
    if (!unspaced && !is_space(bare.lower[label.size()])) continue;
    Text rest = trimmed(bare.slice(label.size(), bare.size()));
    const auto after = [&](const List& list) {
      for (const auto& word : list) {
        const bool edge = spaceless(word.front()) || thai(word.front()) || (word.size() < rest.size() && is_space(rest.lower[word.size()]));
        if (word.size() < rest.size() && rest.lower.starts_with(word) && edge) {
          rest = trimmed(rest.slice(word.size(), rest.size()));
          return true;
        }
      }
      return false;
    };
    after(mains);
    const bool linked = after(links);
    // Unlinked, "plan", "points" or "contents" may open an item of their own ("points of view"); Vietnamese
    // puts the noun of content straight before what it holds.
    static const List bare_before_items = {U"nội dung", U"nội dung chính", U"ý chính", U"các ý chính", U"các nội dung"};
    if (rest.empty() || (!linked && (unspaced || !one_of(bare_before_items, label)))) return point;
    return rest;
  }
  return point;
}

// The preposition of what is spoken of, with the article written on ("parlare delle X, di Y e della Z",
// "parler du X, de Y et des Z", "falar da X e dos Y"): how long it is at the start of an item, or 0.
std::size_t spoken_of_preposition(const Text& item) {
  static const List spaced = longest_first({U"di", U"del", U"dello", U"della", U"dei", U"degli", U"delle", U"de", U"du",
                                            U"des", U"de la",
                                            // Portuguese writes the article on to "de" as well ("fala da chegada").
                                            U"do", U"da", U"dos", U"das"});
  static const List elided = longest_first({U"dell'", U"dell’", U"de l'", U"de l’", U"d'", U"d’"});
  for (const auto& word : elided) {
    if (item.lower.size() > word.size() && item.lower.starts_with(word) && word_char(item.lower[word.size()])) return word.size();
  }
  for (const auto& word : spaced) {
    if (word.size() < item.size() && starts_with_phrase(item, word) && is_space(item.lower[word.size()])) return word.size();
  }
  return 0;
}

// The item without the preposition of what is spoken of, with the article that was written on to it given
// back: "du déclin" is "le déclin", "des abeilles" "les abeilles", "dell'olio" "l'olio", "del programa" "el
// programa"; "de", "di" and "d'" hold none.
Text with_article_of_preposition(const Text& item, std::size_t length, const std::optional<std::string>& language) {
  const Text rest = trimmed(item.slice(length, item.size()));
  // Spaces only: a trim of quotes would take the apostrophe of "dell'" with it.
  const std::u32string prep = trimmed(item.slice(0, length), U" \t").lower;
  const bool italian = language && *language == "it";
  static const std::pair<std::u32string_view, std::u32string_view> articles[] = {
      {U"du", U"le"}, {U"des", U"les"}, {U"de la", U"la"}, {U"dello", U"lo"}, {U"della", U"la"}, {U"dei", U"i"},
      {U"degli", U"gli"}, {U"delle", U"le"}, {U"do", U"o"}, {U"da", U"a"}, {U"dos", U"os"}, {U"das", U"as"}, {U"de l'", U"l'"}, {U"de l’", U"l’"}, {U"dell'", U"l'"}, {U"dell’", U"l’"}};
  std::u32string article;
  if (prep == U"del") article = italian ? U"il" : U"el";
  for (const auto& [written, held] : articles) {
    if (prep == written) article = held;
  }
  if (article.empty() || rest.empty()) return rest;
  const bool elided = article.back() == U'\'' || article.back() == U'’';
  // Written as the user wrote the preposition: "Du" opens with a capital, so does "Le".
  if (u_isupper(static_cast<UChar32>(item.typed.front()))) article.front() = static_cast<char32_t>(u_toupper(static_cast<UChar32>(article.front())));
  return Text::of(article + (elided ? U"" : U" ") + rest.typed);
}

// "Сделай, пожалуйста, по-французски", "vui lòng làm bằng tiếng Nhật": a verb of making left alone once the
// language or count it asked for went, said politely or opening its sentence. A verb among items ("design,
// build, test") stays one.
bool only_a_making_verb_left(const Text& point, const Text& source) {
  if (!nothing_but(point, {&making_verbs(), &polite_words(), &request_leads(), &closing_courtesies()}) ||
      nothing_but(point, {&polite_words(), &closing_courtesies()})) {
    return false;
  }
  if (!nothing_but(point, {&making_verbs(), &request_leads(), &closing_courtesies()})) return true;
  const std::size_t at = source.lower.find(point.lower);
  if (at == npos) return false;
  std::size_t i = at;
  while (i > 0 && is_space(source.typed[i - 1])) --i;
  return i == 0 || std::u32string_view(U".!?。！？\n").find(source.typed[i - 1]) != std::u32string_view::npos;
}

// "my boss wants the slides to be", "que les slides soient", "dass die Folien", "żeby była": a clause that
// asked something of the deck itself, left once the language or count it asked for was read. Read by shape:
// the deck (or no subject at all) after a word of wanting or a complementizer, with at most a copula after.
bool only_a_wish_for_the_deck(const Text& point) {
  static const List complementizers = {U"that", U"que", U"qu'", U"dass", U"daß", U"żeby", U"aby", U"by", U"che",
                                       U"dat", U"să", U"ca", U"že", U"aby", U"чтобы", U"щоб", U"att", U"om"};
  static const List copulas = {U"to", U"be", U"is", U"are", U"soit", U"soient", U"sea", U"sean", U"esté", U"estén",
                               U"seja", U"sejam", U"fique", U"fiquem", U"sind", U"seien", U"sei", U"ist", U"sein",
                               U"werden", U"wird", U"sia", U"siano", U"zijn", U"wordt", U"worden", U"była", U"był",
                               U"było", U"były", U"są", U"będzie", U"była", U"byla", U"byl", U"bylo", U"byly", U"был",
                               U"была", U"было", U"были", U"fie", U"vara", U"är", U"blir", U"done", U"made",
                               U"written", U"faites", U"hechas", U"feitas", U"fatte", U"gemacht"};
  static const List pronouns = {U"it", U"they", U"them", U"elle", U"elles", U"ella", U"ellas", U"ela", U"elas",
                                U"sie", U"es", U"ze", U"het", U"ona", U"ono", U"one", U"она", U"они"};
  auto all = words(trimmed(point, U" .!?,;:"));
  if (all.empty() || all.size() > 9) return false;
  std::vector<std::u32string> w;
  for (const auto& word : all) w.push_back(trimmed(word, U" .!?,;:").lower);
  std::size_t end = w.size();
  while (end > 0 && one_of(copulas, w[end - 1])) --end;
  const bool copula_after = end < w.size();
  if (end == 0) return false;
  // "żeby była": the complementizer alone, its subject the deck left unsaid.
  bool only_linking = true;
  for (std::size_t i = 0; i < end; ++i) {
    if (!one_of(complementizers, w[i]) && !one_of(pronouns, w[i])) only_linking = false;
  }
  if (only_linking && copula_after && one_of(complementizers, w[0])) return true;
  // Otherwise the clause closes with the deck, after a complementizer or a word of wanting.
  std::u32string head;
  for (std::size_t i = 0; i < end; ++i) head += (i ? U" " : U"") + w[i];
  const Text text = Text::of(head);
  const VehicleAt kind = vehicle_in(text);
  const bool deck_last = (kind.from != npos && kind.to == text.size()) || one_of(slide_words(), w[end - 1]);
  if (!deck_last || end < 2) return false;
  for (std::size_t i = 0; i + 1 < end; ++i) {
    if (one_of(complementizers, w[i])) return true;
    if (copula_after && (one_of(wanting_verbs(), w[i]) || one_of(wanting_verbs(), w[i].ends_with(U"s") ? w[i].substr(0, w[i].size() - 1) : w[i]))) return true;
  }
  return false;
}

// "und zum Schluss darauf, was …", "en tot slot daarover, hoe …": a pronoun of what is spoken of, with a word of
// order, stands for the clause after the comma, which is the item.
bool points_on_to_the_next_clause(const Text& point) {
  static const List pointers = {U"darauf", U"darüber", U"davon", U"dazu", U"daran", U"damit", U"daarover", U"daarop",
                                U"daaraan", U"erover", U"erop", U"ervan"};
  const auto all = words(point);
  return !all.empty() && all.size() <= 4 && std::any_of(all.begin(), all.end(), [](const Text& w) { return one_of(pointers, trimmed(w).lower); }) &&
         nothing_but(point, {&pointers, &sequence_words(), &conjunctions(), &point_joiners()});
}

// "The coordinator asked me to put together a deck", "on m'a demandé de préparer une présentation": someone's asking
// for the deck reported, once its count and subject were read off, tells how the talk came about and names no item.
bool reports_asking_for_the_deck(const Text& point) {
  static const List asked = longest_first({
      U"asked me to", U"asked us to", U"told me to", U"told us to", U"wants me to", U"wanted me to", U"want me to",
      U"needs me to", U"needed me to", U"asked me if i could", U"m'a demandé de", U"m'a demandé d'", U"nous a demandé de",
      U"m'ont demandé de", U"me pidió que", U"me pidieron que", U"me ha pedido que", U"me han pedido que", U"me pidió",
      U"me pidieron", U"mi ha chiesto di", U"mi hanno chiesto di", U"ci ha chiesto di", U"me pediu para", U"me pediram para",
      U"me pediu que", U"me pediram que", U"hat mich gebeten", U"haben mich gebeten", U"heeft me gevraagd", U"hebben me gevraagd",
      U"heeft mij gevraagd", U"poprosił mnie", U"poprosiła mnie", U"poprosili mnie", U"попросил меня", U"попросила меня",
      U"попросили меня", U"meminta saya", U"minta saya", U"menyuruh saya", U"nhờ tôi", U"nhờ em", U"giao cho tôi", U"giao cho em"});
  for (const auto& phrase : asked) {
    const std::size_t at = find_phrase(point, phrase);
    if (at == npos) continue;
    const Text rest = trimmed(point.slice(at + phrase.size(), point.size()), U" ,.!");
    return !rest.empty() && asks_for_deck_only(rest);
  }
  return false;
}

// "町内会の集まりの発表です", "회사 워크숍 발표예요": a sentence that says what occasion the talk is, its noun of
// talking closed by a copula in the source, tells of the deck and names no item.
bool names_the_occasion(const Text& point, const Text& source) {
  static const List talks = {U"発表", U"プレゼン", U"プレゼンテーション", U"講演", U"授業", U"研修", U"講義", U"説明会",
                             U"勉強会", U"報告", U"発表会", U"발표", U"강의", U"수업", U"교육", U"세미나", U"연수", U"특강",
                             U"강연", U"워크숍"};
  static const List copulas = {U"です", U"だ", U"でございます", U"になります", U"なんです", U"예요", U"이에요", U"입니다",
                               U"이야", U"야", U"이고", U"고요"};
  const Text bare = trimmed(point);
  if (bare.empty() || !spaceless(bare.lower.front()) && !hangul(bare.lower.front())) return false;
  if (std::none_of(talks.begin(), talks.end(), [&](const auto& t) { return bare.lower.size() > t.size() && bare.lower.ends_with(t); })) return false;
  for (std::size_t at = source.lower.find(bare.lower); at != npos; at = source.lower.find(bare.lower, at + 1)) {
    const std::u32string_view after = std::u32string_view(source.lower).substr(at + bare.size());
    for (const auto& copula : copulas) {
      if (after.starts_with(copula)) return true;
    }
  }
  return false;
}

// The label of the listeners alone, with the article Indonesian writes on ("Audiensnya", "Publikum").
bool only_a_listener_label(const Text& point, const Text& source) {
  const Text bare = trimmed(point, U" \t:：");
  // "Temas: público objetivo, precios": the label set among items by a comma is one of them, the value it
  // would label being no part of the message.
  for (std::size_t at = source.lower.find(bare.lower); at != npos; at = source.lower.find(bare.lower, at + 1)) {
    std::size_t i = at + bare.size();
    while (i < source.size() && is_space(source.lower[i])) ++i;
    if (i < source.size() && std::u32string_view(U",，、;；").find(source.lower[i]) != std::u32string_view::npos) return false;
  }
  if (bare.empty() || words(bare).size() > 2) return false;
  if (nothing_but(bare, {&audience_labels()})) return true;
  return bare.lower.ends_with(U"nya") && bare.size() > 3 && nothing_but(trimmed(bare.slice(0, bare.size() - 3)), {&audience_labels()});
}

// Whether the text stands in the source as the head of a list set out below it: a colon closes its line and
// two lines or more follow ("Axes :\n1. …\n2. …", "I want to talk about:\nX\nY"). The head labels the list
// or leads into it; its words are no item, whatever the label's language.
bool heads_list_below(const Text& point, const Text& source) {
  if (point.empty()) return false;
  for (std::size_t at = source.lower.find(point.lower); at != npos; at = source.lower.find(point.lower, at + 1)) {
    std::size_t i = at + point.size();
    while (i < source.size() && (source.typed[i] == U' ' || source.typed[i] == U'\t')) ++i;
    if (i == source.size() || (source.typed[i] != U':' && source.typed[i] != U'：')) continue;
    ++i;
    while (i < source.size() && (source.typed[i] == U' ' || source.typed[i] == U'\t')) ++i;
    if (i == source.size() || source.typed[i] != U'\n') continue;
    std::size_t lines = 0;
    for (std::size_t from = i + 1; from < source.size() && lines < 2;) {
      std::size_t to = source.typed.find(U'\n', from);
      if (to == npos) to = source.size();
      if (trimmed(source.slice(from, to)).empty()) break;
      ++lines;
      from = to + 1;
    }
    if (lines >= 2) return true;
  }
  return false;
}

// Parts said after a comma at the end of a sentence whose start is all setting or talk of the deck, read
// apart already ("Slides in Dutch, our office is in Ghent", "for my class, level two"), where the list
// stands in another sentence: a reason or an aside to the setting, not a point. A part that opens with a
// verb of covering still asks for one.
std::vector<Text> without_asides_to_settings(const std::vector<Text>& parts, const Text& text, bool listed_before) {
  const auto [starts, ends] = spans_of(parts, text);
  const auto sentence_of = [&](std::size_t k) {
    std::size_t from = starts[k], to = ends[k];
    while (from > 0 && !ends_sentence_at(text, from - 1)) --from;
    while (to < text.size() && !ends_sentence_at(text, to)) ++to;
    return std::pair{from, to};
  };
  const auto list_outside = [&](std::size_t from, std::size_t to) { return listed_by_colon(text, from, to); };
  std::vector<Text> out;
  for (std::size_t k = 0; k < parts.size(); ++k) {
    if (starts[k] == npos || leads_into_items(parts[k]) || opens_list(parts[k])) {
      out.push_back(parts[k]);
      continue;
    }
    const auto [from, to] = sentence_of(k);
    std::size_t listed_elsewhere = 0;
    bool another_here = false;
    for (std::size_t j = 0; j < parts.size(); ++j) {
      if (j == k || starts[j] == npos) continue;
      if (starts[j] < to && ends[j] > from) another_here = true;
      else ++listed_elsewhere;
    }
    const Text before = trimmed(text.slice(from, starts[k]), U" \t");
    const Text after = trimmed(text.slice(ends[k], to), U" \t.!?。！？");
    const bool wordy_before = std::any_of(before.typed.begin(), before.typed.end(), word_char);
    const bool comma_before = !before.empty() && std::u32string_view(U",，،").find(before.typed.back()) != std::u32string_view::npos;
    // A setting says at least a verb or a noun with its word ("in Dutch", "8 slides"); "ok," or "算了，" only
    // answers.
    if (words(before).size() < 2) {
      out.push_back(parts[k]);
      continue;
    }
    if (!another_here && (listed_before || listed_elsewhere >= 2 || list_outside(from, to)) && wordy_before && comma_before && after.empty()) continue;
    out.push_back(parts[k]);
  }
  return out;
}

// Parts parted at spaced dashes joined again where the dashes stand inside one item of a list parted by
// commas ("X, plan – build – test, Y"): a mark of the list on either side of the run, a comma among them.
// The dashes then link steps of one item; with no list around, a dash still parts a clause.
std::vector<Text> with_dashes_joined(const std::vector<Text>& parts, const Text& text) {
  static const std::u32string_view dashes = U"-–—";
  const auto [starts, ends] = spans_of(parts, text);
  const auto dash_gap = [&](std::size_t k) {
    if (k + 1 >= parts.size() || ends[k] == npos || starts[k + 1] == npos || starts[k + 1] <= ends[k] + 2) return false;
    const Text gap = text.slice(ends[k], starts[k + 1]);
    const Text mark = trimmed(gap, U" \t");
    return mark.size() == 1 && dashes.find(mark.typed.front()) != std::u32string_view::npos && is_space(gap.typed.front()) &&
           is_space(gap.typed.back());
  };
  const auto mark_beside = [&](std::size_t at, bool before) -> char32_t {
    std::size_t i = at;
    if (before) {
      while (i > 0 && is_space(text.typed[i - 1])) --i;
      return i == 0 ? U'\0' : text.typed[i - 1];
    }
    while (i < text.size() && is_space(text.typed[i])) ++i;
    return i == text.size() ? U'\0' : text.typed[i];
  };
  std::vector<Text> out;
  for (std::size_t k = 0; k < parts.size(); ++k) {
    std::size_t last = k;
    while (dash_gap(last)) ++last;
    if (last > k) {
      const char32_t open = mark_beside(starts[k], true), close = mark_beside(ends[last], false);
      const Text joined = trimmed(text.slice(starts[k], ends[last]));
      const bool list_open = std::u32string_view(U",，、;；:：").find(open) != std::u32string_view::npos;
      const bool list_close = std::u32string_view(U",，、;；").find(close) != std::u32string_view::npos;
      const bool comma = open == U',' || open == U'，' || close == U',' || close == U'，';
      std::size_t wordy = 0;
      for (const auto& word : words(joined)) wordy += std::any_of(word.typed.begin(), word.typed.end(), word_char);
      const bool short_words = wordy <= 8 &&
                               std::none_of(joined.typed.begin(), joined.typed.end(), [](char32_t c) { return digit_value(c) >= 0; });
      if (list_open && list_close && comma && short_words) {
        out.push_back(joined);
        k = last;
        continue;
      }
    }
    out.push_back(parts[k]);
  }
  return out;
}

// Parts parted at the stop of an abbreviation joined again ("Mount St. Helens", "Dr. Rieux"): the stop
// ends no sentence there.
std::vector<Text> with_abbreviations_joined(const std::vector<Text>& parts, const Text& text) {
  static const List abbreviations = {U"st", U"mt", U"ft", U"dr", U"mr", U"mrs", U"ms", U"prof", U"jr", U"sr", U"vs",
                                     U"nr", U"approx", U"e.g", U"i.e", U"z.b", U"bzw", U"ca", U"av", U"sta", U"sto",
                                     U"ste", U"mme", U"mlle", U"sra", U"sr", U"dra", U"hl", U"vgl", U"d.h", U"u.a", U"c.-à-d",
                                     U"d.w.z", U"т.е", U"tzn", U"dvs", U"viz",
                                     // saints and streets before a name ("sv. Jiří", "św. Anny", "св. Георгия")
                                     U"sv", U"sw", U"św", U"св", U"ul", U"ул", U"tzv", U"např"};
  // "Karel IV. založil": a regnal number's stop before a word in lower case ends no sentence.
  const auto regnal = [](const Text& word, const Text& next) {
    return !next.empty() && next.typed.front() == next.lower.front() && word_char(next.lower.front()) &&
           word.typed.size() <= 4 && std::all_of(word.typed.begin(), word.typed.end(), [](char32_t c) {
             return std::u32string_view(U"IVXLC").find(c) != std::u32string_view::npos;
           });
  };
  const auto [starts, ends] = spans_of(parts, text);
  std::vector<Text> out;
  for (std::size_t k = 0; k < parts.size(); ++k) {
    std::size_t last = k;
    while (last + 1 < parts.size() && ends[last] != npos && starts[last + 1] != npos && starts[last + 1] > ends[last] + 1 &&
           text.typed[ends[last]] == U'.' && trimmed(text.slice(ends[last] + 1, starts[last + 1]), U" \t").empty() &&
           is_space(text.typed[ends[last] + 1]) && !words(parts[last]).empty() && words(parts[last]).size() > 1 &&
           (one_of(abbreviations, words(parts[last]).back().lower) || regnal(words(parts[last]).back(), parts[last + 1]))) {
      ++last;
    }
    out.push_back(last == k ? parts[k] : trimmed(text.slice(starts[k], ends[last])));
    k = last;
  }
  return out;
}

// A marker of an item written inside a line ("1) light 2) water", "(1) a (2) b", "1. a 2. b", "① a ② b"):
// its number and where the item after it starts. A marker stands apart from the word before it.
struct InlineMarker {
  std::size_t at, item;
  int number;
};

std::optional<InlineMarker> inline_marker_at(const std::u32string& s, std::size_t i) {
  if (s[i] >= U'①' && s[i] <= U'⑳') return InlineMarker{i, i + 1, static_cast<int>(s[i] - U'①') + 1};
  // "一、X 二、Y": a Chinese numeral and the enumeration comma, after a space or a mark only, since a word may end
  // with the numeral before a comma of its own ("统一、协调").
  if (const std::size_t numeral = std::u32string_view(U"一二三四五六七八九十").find(s[i]);
      numeral != std::u32string_view::npos && i + 2 < s.size() && (s[i + 1] == U'、' || s[i + 1] == U'．')) {
    const bool apart = i == 0 || is_space(s[i - 1]) || std::u32string_view(U":：,，;；。.").find(s[i - 1]) != std::u32string_view::npos;
    if (apart) return InlineMarker{i, i + 2, static_cast<int>(numeral) + 1};
  }
  // Chinese and Japanese write the marker on to the word before it ("包括1. 产地").
  const bool written_on = i > 0 && spaceless(s[i - 1]) && !thai(s[i - 1]) && digit_value(s[i - 1]) < 0;
  if (i > 0 && !is_space(s[i - 1]) && !written_on && std::u32string_view(U":：,，、;；").find(s[i - 1]) == std::u32string_view::npos) return std::nullopt;
  std::size_t j = i;
  const bool bracketed = s[j] == U'(' || s[j] == U'（';
  if (bracketed) ++j;
  const std::size_t digits = j;
  int number = 0;
  while (j < s.size() && j - digits < 2 && digit_value(s[j]) >= 0) number = number * 10 + digit_value(s[j++]);
  if (j == digits || j + 1 >= s.size()) return std::nullopt;
  const bool closes = s[j] == U')' || s[j] == U'）' || (!bracketed && s[j] == U'.');
  // "1. Mai" needs the space; "1)項目" in spaceless writing does not, nor "1.อาหาร 2.น้ำ", "1.food 2.water": a stop
  // written on to a letter, where a run of such markers makes the list ("1.5" is a figure).
  const bool letter_after = s[j] == U'.' && word_char(s[j + 1]) && digit_value(s[j + 1]) < 0;
  if (!closes || (!is_space(s[j + 1]) && !letter_after && (s[j] == U'.' || !spaceless(s[j + 1])))) return std::nullopt;
  return InlineMarker{i, j + 1, number};
}

// The items of a list numbered inside one line, and what stands before its first marker. A run of
// markers numbered one after another from 1 makes the list (from 2 once the first marker was read off
// the line). Nothing when the line holds no such run.
struct InlineList {
  Text head;
  std::vector<Text> items;
};

std::optional<InlineList> inline_list(const Text& line, bool first_marker_taken) {
  const std::u32string& s = line.typed;
  std::vector<InlineMarker> run;
  for (std::size_t i = 0; i < s.size(); ++i) {
    const auto marker = inline_marker_at(s, i);
    if (!marker) continue;
    const int next = run.empty() ? (first_marker_taken ? 2 : 1) : run.back().number + 1;
    if (marker->number == next) run.push_back(*marker);
    else if (run.empty() || marker->number != 1) continue;
    else run = {*marker};
    i = marker->item - 1;
  }
  if (run.size() < (first_marker_taken ? 1u : 2u)) return std::nullopt;
  InlineList list;
  list.head = trimmed(line.slice(0, run.front().at));
  if (first_marker_taken) list.items.push_back(std::exchange(list.head, Text{}));
  for (std::size_t k = 0; k < run.size(); ++k) {
    const std::size_t end = k + 1 < run.size() ? run[k + 1].at : s.size();
    list.items.push_back(trimmed(line.slice(run[k].item, end), U" \t,，、;；"));
  }
  std::erase_if(list.items, [](const Text& item) { return item.empty(); });
  return list;
}

// "ich halte einen Vortrag im Verein", "I'm giving it at a conference", "je fais un exposé en cours": who asks,
// a verb of their own and what they do, telling why the deck is asked for. A wish, a verb of covering or
// of order after the pronoun leads into points instead ("we'll cover X", "I want to show X").
// Verbs of giving, holding or preparing a talk, in the first person with the pronoun left out ("doy una
// charla", "faccio una lezione", "prowadzę wykład", "tenemos una reunión").
bool gives_own_talk(const Text& clause) {
  static const List verbs = {U"doy", U"damos", U"tengo", U"tenemos", U"hago", U"hacemos", U"preparo", U"preparamos",
                             U"imparto", U"dou", U"damos", U"tenho", U"temos", U"faço", U"fazemos", U"faccio",
                             U"facciamo", U"tengo", U"teniamo", U"ho", U"abbiamo", U"prowadzę", U"prowadzimy", U"mam",
                             U"mamy", U"robię", U"robimy", U"przygotowuję", U"даю", U"делаю", U"веду", U"готовлю",
                             U"проводжу", U"роблю", U"mám", U"dělám", U"vedu", U"donne", U"fais", U"tiens"};
  const auto all = words(trimmed(clause));
  if (all.size() < 2 || !one_of(verbs, trimmed(all.front()).lower)) return false;
  const Text rest = trimmed(clause.slice(clause.lower.find(all[1].lower), clause.size()));
  const VehicleAt kind = vehicle_in(rest);
  return kind.from != npos && nothing_but(rest.slice(0, kind.from), {&articles()});
}

// "मैं एक बैंक में काम करता हूँ", "मैं शिक्षिका हूँ": Hindi puts the copula of the first person last; with no wish
// ("चाहता हूँ") and no deck in it, the clause says who asks or what they do. The subject may have gone with the
// greeting before it; the copula alone says it was "I".
bool says_who_asks_in_hindi(const Text& clause) {
  const Text bare = trimmed(clause, U" ,.!?।");
  static const List wishing = {U"चाह", U"प्रेजेंटेशन", U"प्रस्तुति", U"स्लाइड", U"बताना", U"समझाना"};
  return (bare.lower.ends_with(U" हूँ") || bare.lower.ends_with(U" हूं")) && word_count(bare) >= 3 &&
         std::none_of(wishing.begin(), wishing.end(), [&](const auto& w) { return bare.lower.find(w) != npos; });
}

bool tells_of_own_doing(const Text& clause) {
  if (gives_own_talk(clause)) return true;
  if (says_who_asks_in_hindi(clause)) return true;
  // "i" is an Italian article as well: only "I" as written says who asks.
  static const List subjects = longest_first({U"i", U"i'm", U"we", U"we're", U"ich", U"wir", U"je", U"j'", U"nous",
                                              U"yo", U"eu", U"nós", U"io", U"noi", U"ik", U"wij", U"jag", U"я", U"мы",
                                              U"já", U"biz", U"jeg"});
  static const List modal_or_tense = {U"present", U"explain", U"show", U"cover", U"discuss", U"introduce", U"erkläre",
                                      U"zeige", U"präsentiere", U"présente", U"explique", U"montre", U"presento",
                                      U"explico", U"muestro", U"apresento", U"mostro", U"spiego", U"presenteer", U"leg",
U"will", U"'ll", U"would", U"want", U"also", U"should", U"can", U"could", U"must",
                                      U"werde", U"werden", U"will", U"wollen", U"möchte", U"möchten", U"sollte", U"muss",
                                      U"müssen", U"kann", U"können", U"auch", U"vais", U"allons", U"voudrais", U"veux",
                                      U"dois", U"devons", U"aimerais", U"voy", U"vamos", U"quiero", U"quisiera", U"debo",
                                      U"vou", U"vamos", U"quero", U"devo", U"voglio", U"vorrei", U"wil", U"willen",
                                      U"zal", U"ska", U"vill", U"måste"};
  const auto all = words(trimmed(clause));
  if (all.size() < 2 || !one_of(subjects, trimmed(all.front()).lower)) return false;
  const std::u32string first = trimmed(all.front()).typed;
  if (first == U"i" || first.starts_with(U"i'")) return false;
  const Text rest = trimmed(clause.slice(clause.lower.find(all[1].lower), clause.size()));
  const std::u32string verb = trimmed(all[1]).lower;
  if (one_of(modal_or_tense, verb) || one_of(wanting_verbs(), verb) || one_of(asking_modals(), verb)) return false;
  const auto opens = [&](const List& list) {
    return std::any_of(list.begin(), list.end(), [&](const auto& v) { return starts_with_phrase(rest, v); });
  };
  if (opens(opening_verbs()) || opens(covering_leads()) || opens(ordering_verbs()) || opens(wanting_verbs()) ||
      opens(request_leads())) {
    return false;
  }
  // "ich halte einen Vortrag im Verein": what is presented is a talk of their own, not a point of it.
  const Text presented = without_presenting_lead(clause);
  if (presented.size() == clause.size()) return true;
  const VehicleAt kind = vehicle_in(presented);
  return kind.from != npos && nothing_but(presented.slice(0, kind.from), {&articles()});
}

// "half my students are from Brazil", "la mitad de mis alumnos son de Canadá", "die meisten unserer Gäste sprechen
// Englisch": the asker's own people, counted or not, as the subject of a finite verb say who listens, or why the
// deck is asked as it is; an item is a noun phrase or a question ("how our staff are trained").
bool tells_of_own_people(const Text& clause) {
  static const List possessive = {U"my", U"our", U"mis", U"mes", U"nos", U"meine", U"meiner", U"meinen", U"unsere", U"unserer",
                                  U"unseren", U"meus", U"minhas", U"nossos", U"nossas", U"miei", U"mie", U"nostri", U"nostre",
                                  U"mijn", U"onze", U"nuestros", U"nuestras", U"moi", U"moich", U"naszych", U"moje", U"nasze"};
  static const List finite = {U"are", U"is", U"were", U"speak", U"come", U"don't", U"do", U"have", U"can", U"can't", U"live",
                              U"sind", U"ist", U"sprechen", U"kommen", U"haben", U"können", U"son", U"es", U"hablan", U"vienen",
                              U"tienen", U"no", U"sont", U"est", U"parlent", U"viennent", U"ont", U"ne", U"são", U"é", U"falam",
                              U"vêm", U"têm", U"não", U"sono", U"è", U"parlano", U"vengono", U"hanno", U"non", U"zijn", U"is",
                              U"spreken", U"komen", U"hebben", U"są", U"mówią"};
  const Text bare = trimmed(clause);
  if (bare.empty() || opens_with_question_word(bare)) return false;
  const auto all = words(bare);
  bool owned = false;
  for (std::size_t k = 0; k + 1 < all.size() && k < 6; ++k) {
    const Text word = trimmed(all[k]);
    if (one_of(possessive, word.lower)) {
      owned = true;
      continue;
    }
    if (owned && names_people(word)) return one_of(finite, trimmed(all[k + 1]).lower) && all.size() >= k + 3;
  }
  return false;
}

// A remark in passing, a pronoun for the deck or the subject and a copula ("it's mostly for the beginners", "c'est
// mon hobby", "se on …"), or a relative clause of the noun before it: context, no point.
bool remarks_in_passing(const Text& text) {
  // Chat words said before the remark ("lol it's …", "tbh that's …").
  static const List chat = {U"lol", U"haha", U"tbh", U"btw", U"honestly", U"ok", U"okay", U"oh", U"ah", U"well", U"anyway"};
  const Text bare = trimmed(without_leading(trimmed(text), {&chat}), U" .!?,;");
  if (bare.size() < trimmed(text).size() && tells_of_others(bare)) return true;
  const auto all = words(bare);
  if (all.empty()) return false;
  // A word of stance alone, once the clause it closed was read ("it's for my class, of course").
  static const List stance = {U"obviously", U"of course", U"naturally", U"clearly", U"évidemment", U"bien sûr",
                              U"natürlich", U"klar", U"claro", U"por supuesto", U"obviamente", U"ovviamente",
                              U"natuurlijk", U"uiteraard", U"oczywiście", U"конечно", U"звісно", U"tentu", U"tentu saja"};
  if (nothing_but(bare, {&stance})) return true;
  // "the people watching are …", "those attending will be …": who watches, as the subject of a copula.
  static const List watching = {U"watching", U"listening", U"attending", U"viewing", U"in the audience"};
  static const List openers = {U"the", U"those", U"people", U"everyone", U"anyone", U"all"};
  if (all.size() >= 3 && one_of(openers, trimmed(all.front()).lower)) {
    for (std::size_t k = 1; k < all.size() && k < 4; ++k) {
      if (one_of(watching, trimmed(all[k]).lower)) return true;
    }
  }
  // "My boss wants a copy": one of the asker's people as the subject of a finite verb.
  static const List possessive = {U"my", U"our", U"mon", U"ma", U"mein", U"meine", U"mi", U"meu", U"minha", U"mijn"};
  static const List finite = {U"wants", U"will", U"is", U"are", U"has", U"needs", U"asked", U"said", U"says", U"thinks",
                              U"veut", U"va", U"est", U"will", U"möchte", U"ist", U"quiere", U"va", U"es", U"quer", U"vai",
                              U"wil", U"gaat"};
  // Verbs of wanting and saying take a person whatever the noun ("my neighbour wants …").
  static const List wanting = {U"wants", U"wanted", U"needs", U"asked", U"said", U"says", U"thinks", U"hopes", U"likes",
                               U"veut", U"voulait", U"möchte", U"will", U"quiere", U"quer", U"vuole", U"wil"};
  if (all.size() >= 3 && one_of(possessive, trimmed(all[0]).lower) &&
      ((names_people(trimmed(all[1])) && one_of(finite, trimmed(all[2]).lower)) || one_of(wanting, trimmed(all[2]).lower))) {
    return true;
  }
  // "им по 7-9 лет", "they're 12 to 14 years old": how old the listeners are, said of them by a pronoun.
  static const List them = {U"им", U"ім", U"они", U"вони", U"they", U"they're", U"they are", U"ils ont", U"elles ont",
                            U"tienen", U"têm", U"sie sind", U"hanno", U"zij zijn", U"mają", U"mereka", U"họ"};
  static const List years = {U"лет", U"років", U"года", U"роки", U"years", U"year", U"yrs", U"ans", U"años", U"anos", U"anni",
                             U"jahre", U"jaar", U"lat", U"tahun", U"tuổi"};
  if (const Text rest = without_leading(bare, {&them}); rest.size() < bare.size() && word_count(rest) <= 5) {
    const auto said = words(rest);
    const bool figure = std::any_of(rest.lower.begin(), rest.lower.end(), [](char32_t c) { return digit_value(c) >= 0; });
    if (figure && !said.empty() && std::any_of(said.begin(), said.end(), [](const Text& w) { return one_of(years, trimmed(w).lower); })) {
      return true;
    }
  }
  // "她说要简单一点": what someone else said of the deck, reported.
  static const List reported = {U"他说", U"她说", U"他說", U"她說", U"老板说", U"老闆說", U"老师说", U"老師說"};
  if (std::any_of(reported.begin(), reported.end(), [&](const auto& r) { return r.size() < bare.size() && bare.lower.starts_with(r); })) {
    return true;
  }
  // A pronoun alone, once what it was said of was read apart ("Вона" of "Вона для туристів з …").
  static const List pronouns = {U"it", U"she", U"he", U"they", U"elle", U"ella", U"ela", U"sie", U"er", U"она", U"он",
                                U"оно", U"они", U"вона", U"він", U"воно", U"вони", U"ona", U"on", U"hän", U"se", U"ne"};
  if (all.size() == 1) return one_of(pronouns, trimmed(all.front()).lower);
  // Such a pronoun and a copula: an item is a noun phrase or a question, never opened so.
  static const List remarks = longest_first({
      U"it's", U"it’s", U"it is", U"it'll be", U"it will be", U"that's", U"that’s", U"that is", U"this is", U"this'll be",
      U"c'est", U"c’est", U"ce sera", U"ça sera", U"ce serait", U"esto es", U"eso es", U"isso é", U"isto é", U"questo è",
      U"es ist", U"das ist", U"es wird", U"das wird", U"het is", U"dit is", U"dat is", U"het wordt", U"se on", U"tämä on",
      U"ne ovat", U"это", U"оно", U"она", U"он", U"це", U"вона", U"він", U"воно", U"to jest", U"to będzie", U"to je",
      U"je to", U"bude to", U"asta e", U"asta este", U"det är", U"det blir", U"det er",
  });
  for (const auto& opening : remarks) {
    if (opening.size() >= bare.size() || !starts_with_phrase(bare, opening)) continue;
    // "it's mostly for …": an adverb of degree before the rest leads into no item.
    static const List degree = {U"mainly", U"mostly", U"mostly just", U"just", U"really", U"primarily", U"surtout",
                                U"principalement", U"vor allem", U"hauptsächlich", U"principalmente", U"sobretudo"};
    const Text rest = trimmed(without_leading(trimmed(bare.slice(opening.size(), bare.size())), {&degree}));
    // "it's going to cover X", "c'est pour parler de X": what it covers is said on.
    for (const List* leads : {&covering_leads(), &reading::list_openings(), &opening_verbs()}) {
      for (const auto& lead : *leads) {
        if (find_phrase(rest, lead) != npos) return false;
      }
    }
    return !rest.empty();
  }
  // "before our visit to Oslo", "während unseres Ausflugs": when the talk is given, by a preposition of time and an
  // occasion of the asker's own; "before the war" may be an item.
  static const List times = longest_first({U"before", U"after", U"during", U"ahead of", U"vor", U"nach", U"während", U"avant",
                                           U"après", U"pendant", U"antes de", U"antes da", U"antes do", U"durante",
                                           U"después de", U"tijdens", U"voor", U"na", U"przed", U"podczas", U"перед"});
  static const List own = {U"our", U"my", U"unserem", U"unserer", U"unseres", U"unsere", U"meinem", U"meiner", U"notre", U"nos",
                           U"mon", U"ma", U"nuestro", U"nuestra", U"nuestros", U"mi", U"nosso", U"nossa", U"meu", U"minha",
                           U"onze", U"ons", U"mijn", U"naszym", U"naszą", U"moim", U"нашей", U"нашим", U"моей"};
  for (const auto& time : times) {
    if (time.size() >= bare.size() || !starts_with_phrase(bare, time)) continue;
    const auto after = words(trimmed(bare.slice(time.size(), bare.size())));
    if (!after.empty() && one_of(own, trimmed(after.front()).lower)) return true;
    break;
  }
  // A relative pronoun that is never a word of asking, then its verb: said of the noun before the comma.
  static const List relatives = {U"которые", U"который", U"которая", U"которое", U"які", U"який", U"яка", U"kteří",
                                 U"který", U"která", U"którzy", U"który", U"która", U"jotka", U"joka"};
  return all.size() >= 2 && one_of(relatives, trimmed(all.front()).lower);
}

// A sentence said of the deck or its showing ("Elle sera lue au club", "Se la enseñaré al club",
// "Gezeigt wird es im Kurs", "is for the parents" once its subject went) is a statement, not an item: read
// by its shape, a subject that stands for the deck or a clitic before a finite verb, or a copula that opens it.
bool tells_of_the_deck(const Text& clause, const std::optional<std::string>& language) {
  // Finite verbs of being, becoming and the future that such statements turn on.
  static const List finite = {U"is", U"was", U"will", U"'ll", U"would", U"should", U"can", U"must", U"gets",
                              U"est", U"sera", U"serait", U"va", U"vais", U"allons", U"doit", U"peut",
                              U"ist", U"wird", U"war", U"soll", U"kann", U"muss", U"es", U"será", U"sería", U"voy",
                              U"vamos", U"van", U"está", U"estará", U"é", U"vai", U"vou", U"vão", U"está",
                              U"è", U"sarà", U"verrà", U"andrà", U"is", U"wordt", U"zal", U"gaat",
                              // first persons of making and showing after a clitic for the deck ("la presento a …")
                              U"faccio", U"farò", U"presento", U"presenterò", U"mostro", U"mostrerò", U"hago", U"haré",
                              U"presentaré", U"muestro", U"mostraré", U"faço", U"farei", U"apresento", U"apresentarei",
                              U"fais", U"ferai", U"présente", U"présenterai", U"montre", U"montrerai"};
  // Pronouns that stand for the deck or the talk as subject, and Romance clitics that stand for it as object.
  // English "it" may stand for the subject ("it should be served cold"), so English goes by the kind.
  static const List deck_pronouns = {U"elle", U"ça", U"cela", U"sie", U"es", U"ella", U"esta",
                                     U"ela", U"essa", U"esta", U"essa", U"questa", U"hij", U"ze", U"dit"};
  static const List clitics = {U"la", U"las", U"lo", U"los", U"l'", U"le", U"les", U"a", U"as", U"o", U"os", U"se"};
  // Copulas that open a clause whose subject was left unsaid or read off ("É pra …", "is for …").
  static const List opening_copulas = {U"is", U"é", U"es", U"ist", U"è", U"será", U"sera", U"sarà", U"és"};
  static const List purpose = {U"for", U"pra", U"para", U"pour", U"für", U"per", U"voor", U"dla", U"meant"};
  const Text bare = trimmed(clause, U" .!?,;");
  const auto all = words(bare);
  if (all.size() < 2) return false;
  // "It will cover X and Y", "The talk is about X": what the deck covers or is about is said on.
  const Text said_on = trimmed(bare.slice(bare.lower.find(all[1].lower, all[0].size()), bare.size()));
  std::vector<std::u32string> w;
  for (const auto& word : all) w.push_back(trimmed(word).lower);
  // The clauses below tell of the talk unless they go on to cover items ("we'll cover X and Y").
  const auto said_with = [&](std::initializer_list<const List*> lists) {
    for (const List* leads : lists) {
      for (const auto& lead : *leads) {
        if (find_phrase(said_on, lead) != npos) return true;
      }
    }
    return false;
  };
  // "it's going to the book group", "it goes to the board": the deck sent to those who see it.
  {
    static const List going = {U"it's going to", U"it’s going to", U"it is going to", U"it goes to", U"it'll go to",
                               U"it will go to", U"this is going to", U"this goes to"};
    static const List owners = {U"my", U"our", U"the", U"his", U"her", U"their", U"a"};
    for (const auto& lead : going) {
      if (lead.size() >= bare.size() || !starts_with_phrase(bare, lead)) continue;
      const auto after = words(trimmed(bare.slice(lead.size(), bare.size())));
      if (after.size() >= 2 && one_of(owners, after.front().lower)) return true;
    }
  }
  // "each spring I hold an evening for the new members", "chaque année je fais une présentation": a phrase
  // of when, then the person and a verb of holding the talk, tells of the occasion.
  {
    static const List settings = {U"at", U"in", U"on", U"every", U"each", U"this", U"next", U"last", U"during",
                                  U"chaque", U"tous", U"toutes", U"cada", U"todos", U"todas", U"jedes", U"jeden", U"jede",
                                  U"am", U"im", U"ogni", U"elke", U"iedere", U"setiap", U"tiap"};
    static const List persons_first = {U"i", U"we", U"je", U"j'", U"nous", U"ich", U"wir", U"yo", U"eu", U"io", U"ik",
                                       U"wij", U"we", U"saya", U"aku", U"kami"};
    static const List holding = {U"do", U"give", U"run", U"host", U"hold", U"teach", U"present", U"organize", U"organise",
                                 U"fais", U"donne", U"présente", U"organise", U"anime", U"halte", U"gebe", U"mache",
                                 U"doy", U"hago", U"presento", U"organizo", U"dou", U"faço", U"apresento", U"faccio",
                                 U"tengo", U"presento", U"geef", U"houd", U"doe", U"memberikan", U"mengadakan", U"bikin"};
    if (one_of(settings, w[0])) {
      for (std::size_t j = 2; j + 1 < w.size() && j <= 7; ++j) {
        if (one_of(persons_first, w[j]) && one_of(holding, w[j + 1])) return true;
      }
    }
  }
  // "I want to talk about X", "we'll go through X": a wish or intent to present leads into items.
  const bool covers = said_with({&covering_leads(), &list_openings(), &opening_verbs()}) ||
                      without_presenting_lead(bare).size() != bare.size();
  static const List definite = {U"the", U"this", U"my", U"our", U"la", U"le", U"el", U"a", U"o", U"die", U"der",
                                U"das", U"het", U"de", U"ma", U"notre", U"mi", U"nuestra", U"minha", U"nossa"};
  static const List contracted = {U"i'm", U"i’m", U"i'll", U"i’ll", U"i've", U"i'd", U"he's", U"he’s", U"he'll", U"she's",
                                  U"she’s", U"she'll", U"we're", U"we’re", U"we'll", U"we’ll", U"we've", U"they're",
                                  U"they’re", U"they'll", U"it's going", U"you'll"};
  // After a contracted person the verb comes first: "we'll also cover X" leads into items, "she's giving a
  // talk" tells of one (the verb's noun, "a talk", is none of the verbs of covering).
  const bool verb_covers = [&] {
    static const List adverbs = {U"also", U"then", U"just", U"probably", U"definitely", U"now", U"mainly", U"mostly"};
    Text rest = said_on;
    for (const auto& adverb : adverbs) {
      if (adverb.size() < rest.size() && starts_with_phrase(rest, adverb)) rest = trimmed(rest.slice(adverb.size(), rest.size()));
    }
    for (const List* leads : {&covering_leads(), &list_openings(), &opening_verbs()}) {
      for (const auto& lead : *leads) {
        if (lead.size() < rest.size() && starts_with_phrase(rest, lead)) return true;
      }
    }
    return false;
  }();
  if (!covers || (one_of(contracted, w[0]) && !verb_covers && without_presenting_lead(bare).size() == bare.size())) {
    if (one_of(contracted, w[0])) return true;
    // "she's giving it at school", "we are running a workshop", "ils la verront": a person as the subject of
    // a finite verb tells of the talk; an item that is a clause opens with a word of asking ("how it spread").
    static const List persons = {U"i", U"he", U"she", U"we", U"they", U"je", U"j'", U"il", U"nous", U"ils", U"elles",
                                 U"ich", U"er", U"wir", U"yo", U"él", U"nosotros", U"ellos", U"ellas", U"eu", U"ele", U"nós",
                                 U"eles", U"elas", U"io", U"lui", U"lei", U"noi", U"loro", U"ik", U"wij", U"zij", U"jag", U"han",
                                 U"hon", U"vi", U"de", U"saya", U"aku", U"kami", U"kita", U"dia", U"mereka"};
    static const List english_finite = {U"am", U"are", U"is", U"was", U"were", U"will", U"would", U"have", U"has", U"had",
                                        U"got", U"get", U"gets", U"do", U"does", U"did", U"can", U"could", U"need", U"needs",
                                        U"want", U"wants", U"plan", U"plans", U"teach", U"teaches", U"present", U"presents",
                                        U"give", U"gives", U"run", U"runs", U"show", U"shows", U"host", U"hosts"};
    if (one_of(persons, w[0]) && w[0] != U"de" && (one_of(english_finite, w[1]) || one_of(finite, w[1])) && w[1] != U"es") return true;
    // "she keeps asking", "he loves trains": after "he" or "she" an English verb in -s is finite whatever it is.
    if ((w[0] == U"he" || w[0] == U"she") && w[1].size() > 3 && w[1].ends_with(U"s") && !w[1].ends_with(U"ss")) return true;
    // "presenting to the trustees next week", "pitching at a meetup": the gerund of presenting with where or to
    // whom tells of the talk.
    static const List presenting_gerunds = {U"presenting", U"showing", U"pitching", U"speaking", U"giving", U"delivering",
                                            U"teaching", U"running", U"hosting"};
    static const List places = {U"to", U"at", U"for", U"before", U"in", U"on", U"next", U"this", U"tomorrow", U"it"};
    if (one_of(presenting_gerunds, w[0]) && one_of(places, w[1])) return true;
    // "the meeting got moved", "the class was cut short": the event as the subject of a finite verb.
    static const List events = {U"session", U"meeting", U"class", U"lesson", U"workshop", U"event", U"seminar", U"webinar",
                                U"conference", U"lecture", U"slot", U"time"};
    static const List event_finite = {U"got", U"was", U"is", U"has", U"will", U"gets", U"moved", U"changed", U"became"};
    if (w.size() >= 3 && one_of(definite, w[0]) && one_of(events, w[1]) && one_of(event_finite, w[2])) return true;
    // Greek "θα" marks the future of a finite verb ("θα το δείξω"); the Turkish first-person future ("göstereceğim")
    // closes a clause about the talk (a wish to speak of items, "… konuşmak istiyorum", leads into them).
    if (w[0] == U"θα") return true;
    {
      static const List endings = {U"acağım", U"eceğim", U"acağız", U"eceğiz"};
      for (const auto& ending : endings) {
        if (w.back().size() > ending.size() + 1 && w.back().ends_with(ending)) return true;
      }
    }
  }
  for (const List* leads : {&opening_verbs(), &covering_leads(), &subject_markers(), &list_openings()}) {
    for (const auto& lead : *leads) {
      if (find_phrase(said_on, lead) != npos) return false;
    }
  }
  if (all.size() >= 3 && one_of(opening_copulas, w[0]) && one_of(purpose, w[1])) return true;
  // "Elle sera projetée": a pronoun for the deck, then a finite verb.
  std::size_t at = 0;
  while (at + 1 < w.size() && at < 2 && one_of(clitics, w[at]) && !(at == 0 && one_of(deck_pronouns, w[0]))) ++at;
  const bool clitic_first = at > 0;
  if (!clitic_first && one_of(deck_pronouns, w[0]) && one_of(finite, w[1])) return true;
  // "Los vamos a proyectar", "Lo enseñaré": an object clitic before a finite verb, in a Romance language.
  const bool romance = language && (*language == "es" || *language == "pt" || *language == "fr" || *language == "it" ||
                                    *language == "ca" || *language == "gl");
  if (romance && clitic_first && at < w.size() && one_of(finite, w[at]) && w[at] != U"es" && w[at] != U"a") return true;
  // "on en parlera": the French impersonal subject leads a clause.
  if (language && *language == "fr" && w[0] == U"on" && all.size() >= 2) return true;
  // "The talk is for the parents", "Le diaporama sera montré": the kind as subject, then a finite verb.
  if (const VehicleAt kind = vehicle_in(bare); kind.from != npos && kind.to < bare.size() &&
                                               (kind.from == 0 || nothing_but(bare.slice(0, kind.from), {&definite}))) {
    const auto after = words(trimmed(bare.slice(kind.to, bare.size())));
    if (after.size() >= 2 && one_of(finite, trimmed(after.front()).lower) && !(after.front().lower == U"es" && !romance)) return true;
  }
  // "The crowd consists of X": a label of who watches as the subject of a verb tells of them, no item.
  static const List consisting = {U"consists", U"bestaat", U"besteht", U"consiste", U"compose", U"składa", U"is", U"are",
                                  U"zijn", U"sind", U"ist"};
  {
    std::size_t from = one_of(definite, w[0]) ? 1 : 0;
    if (from + 1 < w.size() && one_of(audience_labels(), w[from]) && one_of(consisting, w[from + 1])) return true;
  }
  // "Vorgeführt wird sie": a participle, the auxiliary, then the pronoun for the deck.
  if (all.size() >= 3 && (w[1] == U"wird" || w[1] == U"ist" || w[1] == U"soll" || w[1] == U"kann") &&
      (w[2] == U"sie" || w[2] == U"es") && (w[0].ends_with(U"t") || w[0].ends_with(U"en"))) {
    return true;
  }
  return false;
}

// "để trình bày", "untuk presentasi": a word of purpose and a verb of presenting, what is left once the
// listeners after them were read, say why and name no item.
bool only_purpose_of_presenting(const Text& point) {
  static const List purpose = {U"để", U"nhằm", U"untuk", U"buat", U"guna", U"เพื่อ", U"ไว้", U"to", U"pour", U"para", U"um"};
  static const List presenting = longest_first({U"trình bày", U"giới thiệu", U"thuyết trình", U"chiếu", U"dạy", U"nói",
                                                U"kể", U"cho xem", U"presentasi", U"menjelaskan", U"memperkenalkan",
                                                U"mengajar", U"ditampilkan", U"นำเสนอ", U"สอน", U"อธิบาย", U"present",
                                                U"show", U"teach", U"présenter", U"montrer", U"presentar", U"mostrar",
                                                U"apresentar", U"zeigen", U"präsentieren"});
  const auto all = words(point);
  return all.size() >= 2 && one_of(purpose, trimmed(all.front()).lower) && nothing_but(point, {&purpose, &presenting});
}

// "교육용", "…할 때 쓸 거예요", "説明します", "使うから": what is left once the listeners were read out of a clause that
// says how the deck is used or that it is spoken to them names no item.
bool only_use_left_of_listeners(const Text& point) {
  static const List left = [] {
    List out = {U"때", U"할 때", U"쓰려고요", U"쓰려고", U"쓰려고 해요", U"쓸 거예요", U"사용하려고요", U"사용할 거예요",
                U"쓸게요", U"話します", U"話す", U"話をします", U"説明します", U"説明する", U"発表します", U"発表する",
                U"使います", U"使う", U"使うので", U"使うから", U"使いたいので", U"用", U"讲", U"用的",
                // a participle of aiming, once whom it aims at was read ("موجه لتلاميذ المدارس", "destinado a …")
                U"موجه", U"موجّه", U"موجهة", U"موجّهة", U"aimed", U"aimed at", U"geared", U"geared toward", U"intended",
                U"destinado", U"destinada", U"dirigido", U"dirigida", U"destiné", U"destinée", U"gedacht", U"bedoeld"};
    // A noun of presenting or teaching with "용" (for use as), and its copula: "발표용", "교육용이에요".
    for (const char32_t* noun : {U"발표", U"강의", U"교육", U"수업", U"회의", U"안내", U"설명", U"홍보", U"보고", U"세미나"}) {
      for (const char32_t* end : {U"용", U"용이에요", U"용이야", U"용입니다", U"용으로", U"용이요"}) out.push_back(std::u32string(noun) + end);
    }
    return longest_first(std::move(out));
  }();
  const Text bare = trimmed(point, U" .!?。！？");
  return !bare.empty() && nothing_but(bare, {&left}) && !one_of({U"때", U"用"}, bare.lower);
}

// "E coloca 9 slides": a verb of putting left alone in lower case once its count was read. An infinitive
// or a noun written with a capital ("Lesen, Hören und Sprechen") is an item.
bool only_an_imperative(const Text& point) {
  const Text bare = trimmed(point);
  if (words(bare).size() != 1 || bare.typed != bare.lower || one_of(speaking_verbs(), bare.lower)) return false;
  return one_of(opening_verbs(), bare.lower);
}

// "How can you help?", "Wie kannst du helfen?", "¿Cómo me puedes ayudar?": a question to the one making the
// deck about what it can do, no item. "how you can help the bees" names one.
bool asks_what_the_maker_can_do(const Text& point, const Text& source) {
  // A sentence of its own, asked: never an item of a list.
  const std::size_t at = source.lower.find(trimmed(point).lower);
  if (at == npos) return false;
  std::size_t before = at, after = at + trimmed(point).size();
  while (before > 0 && is_space(source.typed[before - 1])) --before;
  while (after < source.size() && is_space(source.typed[after])) ++after;
  const bool own_sentence = before == 0 || std::u32string_view(U".!?。！？¿\n").find(source.typed[before - 1]) != std::u32string_view::npos;
  const bool asked = after < source.size() && (source.typed[after] == U'?' || source.typed[after] == U'？');
  if (!own_sentence || !asked) return false;
  // The modal before whom it asks, as a question puts it ("can you"), or said in the second person.
  static const List modals = {U"can", U"could", U"would", U"will", U"do", U"does", U"kannst", U"könntest", U"können", U"kann", U"puedes",
                              U"puede", U"podrías", U"podes", U"pode", U"podia", U"peux", U"pouvez", U"pourrais",
                              U"puoi", U"può", U"potresti", U"kun", U"kan", U"bisa", U"можешь", U"можете"};
  static const List second_person = {U"kannst", U"könntest", U"puedes", U"podrías", U"podes", U"peux", U"pourrais", U"puoi",
                                     U"potresti", U"можешь", U"brauchst", U"denkst", U"meinst", U"empfiehlst", U"willst",
                                     U"necesitas", U"piensas", U"sugieres", U"recomiendas", U"quieres", U"precisas", U"achas",
                                     U"sugeres", U"queres", U"pensi", U"suggerisci", U"consigli", U"vuoi"};
  // What the one making the deck needs, thinks or suggests: asked of it, never of the subject.
  static const List minding = {U"need", U"needs", U"think", U"suggest", U"recommend", U"propose", U"brauchst", U"denkst",
                               U"meinst", U"empfiehlst", U"necesitas", U"piensas", U"sugieres", U"recomiendas", U"precisas",
                               U"achas", U"sugeres", U"pensi", U"suggerisci", U"consigli"};
  static const List addressed = {U"you", U"u", U"du", U"tu", U"vous", U"tú", U"usted", U"você", U"voce", U"jij", U"je",
                                 U"kamu", U"anda", U"bạn", U"ты", U"вы", U"sie"};
  static const List doing = {U"help", U"do", U"assist", U"helfen", U"machen", U"tun", U"ayudar", U"ayudarme", U"hacer",
                             U"aider", U"faire", U"ajudar", U"ajudar-me", U"fazer", U"aiutare", U"aiutarmi", U"fare",
                             U"helpen", U"doen", U"bantu", U"membantu", U"giúp", U"làm", U"помочь", U"сделать"};
  const auto all = words(trimmed(point));
  if (all.size() < 2 || all.size() > 6 || !opens_with_question_word(point)) return false;
  const std::size_t reach = std::min<std::size_t>(3, all.size());
  bool addressed_verb = false;
  for (std::size_t k = 1; k < reach; ++k) addressed_verb = addressed_verb || one_of(second_person, trimmed(all[k]).lower);
  std::size_t modal = 1;
  while (modal < reach && !one_of(modals, trimmed(all[modal]).lower)) ++modal;
  if (modal == reach && !addressed_verb) return false;
  const bool to_maker = addressed_verb || (modal + 1 < all.size() && one_of(addressed, trimmed(all[modal + 1]).lower));
  const bool minds = std::any_of(all.begin() + 1, all.end(), [](const Text& w) { return one_of(minding, trimmed(w).lower); });
  return to_maker && (minds || one_of(doing, trimmed(all.back()).lower));
}


}  // namespace

namespace reading {

// A relative clause of covering after the subject opens its points: "slides on Rome that talk about X",
// "tentang Bali yang isinya X", "sur Hugo où l'on parle de X".
List relative_openings() {
  static const List pronouns = {U"that", U"which", U"yang", U"que", U"qui", U"où l'on", U"où on", U"donde se",
                                U"en la que se", U"en el que se", U"onde se", U"em que se", U"che"};
  static const List verbs = {U"talk about", U"talks about", U"cover", U"touch on", U"touches on", U"deal with",
                             U"deals with", U"look at", U"looks at", U"go through", U"goes through", U"go over",
                             U"goes over", U"discuss", U"discusses", U"parle de", U"parle des", U"parle du",
                             U"traite de", U"traite", U"aborde", U"couvre", U"trate", U"trate de", U"trata de",
                             U"hable de", U"habla de", U"cubra", U"fale de", U"fale sobre", U"trate de", U"parli di",
                             U"isinya", U"membahas", U"berisi", U"meliputi", U"mencakup",
                             // the plural and the subjunctive, when the slides are what covers
                             U"falem de", U"falem sobre", U"fale de", U"tratem de", U"abordem", U"cubram", U"cubra",
                             U"hablen de", U"hablen sobre", U"traten", U"traten de", U"aborden", U"cubran",
                             U"parlino di", U"parli di", U"trattino", U"tratti", U"coprano", U"copra",
                             U"parlent de", U"parlent des", U"traitent de", U"abordent", U"couvrent"};
  List out;
  for (const auto& pronoun : pronouns) for (const auto& verb : verbs) out.push_back(pronoun + U" " + verb);
  return out;
}

const List& list_openings() {
  static const List list = [] {
    List all = relative_openings();
    for (auto& word : longest_first({U"covering", U"including", U"that covers", U"which covers", U"focusing on",
                                          U"with a focus on", U"such as", U"mit fokus auf", U"einschließlich",
                                          U"couvrant", U"notamment", U"incluyendo", U"incluindo", U"termasuk",
                                          U"bao gồm", U"ได้แก่", U"เช่น", U"包括", U"जिसमें", U"जिनमें",
                                          U"mit den punkten", U"mit den themen", U"with the points", U"avec les points",
                                          U"con los puntos", U"com os pontos", U"with sections on",
                                          U"with slides on", U"with a section on",
                                          // covering, including, and "with these points" in the other languages
                                          U"abordando", U"cobrindo", U"abarcando", U"que aborde", U"que cubra", U"gồm",
                                          U"with these points", U"with the following points", U"con estos puntos",
                                          U"con los siguientes puntos", U"com estes pontos", U"com os seguintes pontos",
                                          U"avec ces points", U"mit diesen punkten", U"con questi punti"})) {
      all.push_back(std::move(word));
    }
    return longest_first(std::move(all));
  }();
  return list;
}

namespace {

// Words that say the items come in the order given, after the last one ("… の順で", "… 순서로",
// "… in that order", "… theo thứ tự này"): they close the list and belong to no item.
const List& order_closings() {
  static const List list = longest_first({
      U"の順で", U"の順に", U"の順", U"の順番", U"という順", U"の順番で", U"の順番に", U"という順で", U"순서로", U"순으로", U"순서대로", U"的顺序", U"的順序",
      U"这个顺序", U"這個順序", U"in that order", U"in this order", U"in order", U"en ese orden", U"en este orden",
      U"en ese mismo orden", U"dans cet ordre", U"dans cet ordre-là", U"dans l'ordre", U"in dieser reihenfolge",
      U"in der reihenfolge", U"nessa ordem", U"nesta ordem", U"nessa sequência", U"in quest'ordine", U"in questo ordine",
      U"in die volgorde", U"in deze volgorde", U"sesuai urutan", U"dengan urutan itu", U"secara berurutan", U"theo thứ tự này",
      U"theo thứ tự đó", U"theo thứ tự", U"ตามลำดับนี้", U"ตามลำดับ", U"इसी क्रम में", U"इस क्रम में", U"क्रम से",
      U"в этом порядке", U"в таком порядке", U"по порядку", U"у такому порядку", U"в такому порядку", U"w tej kolejności",
      U"v tomto pořadí", U"bu sırayla", U"bu sırayla olsun", U"i den ordningen", U"i denna ordning", U"بهذا الترتيب",
      U"ebben a sorrendben", U"ilyen sorrendben", U"με αυτή τη σειρά", U"με αυτή τη σειρά", U"i den rekkefølgen",
      U"i denne rekkefølgen", U"tässä järjestyksessä",
  });
  return list;
}

// "장비, 안전, 코스 순서로 구성해 줘", "…, Z in that order please": the words of order after the last
// item, and the verb after them, close the list. `after_items`: items stand before (the part is no first one,
// or holds the list itself).
Text without_order_closing(const Text& part, bool after_items) {
  if (!after_items) return part;
  for (const auto& phrase : order_closings()) {
    const bool bound = spaceless(phrase.front()) || hangul(phrase.front());
    const std::size_t at = bound ? part.lower.find(phrase) : find_phrase(part, phrase);
    if (at == npos || at == 0) continue;
    // "in order to save", "in order for": a purpose, no order.
    const Text after = trimmed(part.slice(at + phrase.size(), part.size()));
    if (!bound && (starts_with_phrase(after, U"to") || starts_with_phrase(after, U"for"))) continue;
    const Text before = trimmed(part.slice(0, at), U" \t,，、");
    if (!before.empty()) return before;
  }
  return part;
}

// Words that point at the list that follows, between a preposition and the label ("with these points",
// "con los siguientes puntos", "mit folgenden Themen", "với các ý sau").
const List& list_pointers() {
  static const List list = longest_first({
      U"these", U"those", U"the following", U"following", U"the", U"estos", U"estas", U"los siguientes", U"las siguientes",
      U"los", U"las", U"estes", U"estas", U"os seguintes", U"as seguintes", U"os", U"as", U"ces", U"les", U"les suivants",
      U"diese", U"diesen", U"folgenden", U"folgende", U"den", U"questi", U"queste", U"i seguenti", U"i", U"deze", U"de",
      U"volgende", U"các", U"những", U"следующие", U"такие", U"ці", U"такі", U"następujące", U"tyto", U"följande",
  });
  return list;
}

// Words that point at the list after the label ("poin-poin berikut", "các ý sau", "los puntos siguientes").
const List& list_pointers_after() {
  static const List list = longest_first({U"berikut ini", U"berikut", U"ini", U"sau đây", U"như sau", U"sau", U"dưới đây",
                                          U"siguientes", U"suivants", U"suivantes", U"ci-dessous", U"seguintes", U"a seguir",
                                          U"abaixo", U"seguenti", U"below", U"following", U"hieronder", U"poniżej",
                                          U"이렇게", U"이렇게요", U"このように", U"这样", U"這樣"});
  return list;
}

// Prepositions that join a list of points to the deck ("with", "con", "mit", "với", "с").
const List& list_prepositions() {
  static const List list = {U"with", U"con", U"com", U"avec", U"mit", U"met", U"dengan", U"với", U"có", U"с", U"з",
                            U"z", U"ze", U"ile", U"med", U"cu"};
  return list;
}

// Labels of a list of points that the lexicon's labels leave out.
const List& more_point_labels() {
  static const List list = {U"пункти", U"теми", U"témata", U"body", U"konular", U"maddeler", U"başlıklar", U"punkten",
                            U"themen", U"aspekten", U"onderdelen",
                            U"các ý", U"ý", U"mục", U"các mục", U"poin-poin", U"hal", U"เนื้อหา", U"ประเด็น"};
  return list;
}

// The text without a trailing phrase of `list`, and whether one came off.
bool took_trailing(Text& text, const List& list) {
  for (const auto& phrase : list) {
    if (phrase.empty() || phrase.size() >= text.size() || !ends_with_phrase(text, phrase)) continue;
    text = trimmed(text.slice(0, text.size() - phrase.size()), U" \t");
    return true;
  }
  return false;
}

// A label of points at the end of the text, bare or with the particle of a topic ("내용은", "内容は"), taken off.
// "목차는", "項目は", "要点是": a label of points with the particle or copula that makes it the topic.
const List& topic_labels() {
  static const List list = [] {
    List out;
    static const List more = {U"항목", U"구성", U"순서", U"項目", U"構成", U"流れ", U"目录", U"目錄", U"大纲", U"大綱",
                              U"要點", U"重点", U"重點", U"几点", U"幾點"};
    for (const List* labels : {&point_labels(), &more_point_labels(), &more}) {
      for (const auto& label : *labels) {
        if (hangul(label.back())) {
          out.push_back(label + (label.back() >= U'가' && (label.back() - U'가') % 28 == 0 ? U"는" : U"은"));
          out.push_back(label + U"으로는");
          out.push_back(label + U"로는");
        } else if (spaceless(label.back()) && !thai(label.back())) {
          for (const char32_t* topic : {U"は", U"としては", U"是", U"为", U"為", U"有", U"包括", U"包含"}) out.push_back(label + topic);
        }
      }
    }
    return longest_first(std::move(out));
  }();
  return list;
}

bool took_trailing_label(Text& text) {
  static const List labels = [] {
    List out = point_labels();
    out.insert(out.end(), more_point_labels().begin(), more_point_labels().end());
    return longest_first(std::move(out));
  }();
  if (took_trailing(text, labels)) return true;
  static const List labelled = [] {
    List out;
    for (const List* labels : {&point_labels(), &more_point_labels()}) {
      for (const auto& label : *labels) {
        if (hangul(label.back())) out.push_back(label + (label.back() >= U'가' && (label.back() - U'가') % 28 == 0 ? U"는" : U"은"));
        else if (spaceless(label.back())) out.push_back(label + U"は");
      }
    }
    return longest_first(std::move(out));
  }();
  return took_trailing(text, labelled);
}

// "Main parts", "分三块", "ประเด็นหลักมี", "Drei Teile": a short lead that only names the items to come, by a
// noun of parts or things, with words that qualify or count it and a verb of having or dividing.
bool only_names_the_items(const Text& point) {
  static const List nouns = longest_first({
      U"things", U"thing", U"points", U"parts", U"part", U"areas", U"aspects", U"items", U"bits", U"sections", U"topics",
      U"subtopics", U"pieces", U"elements", U"ideas", U"cosas", U"puntos", U"partes", U"aspectos", U"apartados", U"temas",
      U"bloques", U"choses", U"points", U"parties", U"aspects", U"sujets", U"thèmes", U"éléments", U"dinge", U"punkte",
      U"teile", U"aspekte", U"bereiche", U"themen", U"abschnitte", U"coisas", U"pontos", U"partes", U"tópicos", U"blocos",
      U"hal", U"hal-hal", U"poin", U"bagian", U"topik", U"aspek", U"phần", U"ý", U"điểm", U"mục", U"vấn đề", U"nội dung",
      U"बातें", U"चीज़ें", U"चीजें", U"हिस्से", U"भाग", U"बिंदु", U"मुद्दे", U"विषय", U"หัวข้อ", U"ประเด็น", U"ส่วน", U"เรื่อง",
      U"가지", U"부분", U"항목", U"파트", U"것들", U"点", U"块", U"塊", U"部分", U"方面", U"板块", U"板塊", U"内容",
      U"項目", U"パート"});
  static const List others = longest_first({
      U"key", U"main", U"important", U"big", U"few", U"some", U"these", U"the", U"following", U"my", U"our", U"sub",
      U"have", U"has", U"are", U"is", U"include", U"includes", U"divided into", U"split into", U"in", U"into", U"three",
      U"clave", U"principales", U"importantes", U"estos", U"estas", U"las", U"los", U"son", U"les", U"ces", U"sont",
      U"principaux", U"principales", U"importants", U"wichtige", U"wichtigsten", U"die", U"drei", U"sind", U"os", U"as",
      U"principais", U"importantes", U"são", U"utama", U"penting", U"ada", U"yaitu", U"các", U"những", U"chính", U"quan trọng",
      U"gồm", U"có", U"là", U"मुख्य", U"प्रमुख", U"ज़रूरी", U"ये", U"हैं", U"ย่อย", U"หลัก", U"สำคัญ", U"มี", U"ได้แก่",
      U"แบ่งเป็น", U"주요", U"중요한", U"세", U"몇", U"이", U"는", U"은", U"분", U"分", U"分成", U"分为", U"分為", U"这", U"這",
      U"几", U"幾", U"个", U"個", U"主要", U"重要", U"有", U"以下", U"主な", U"大事な", U"は",
      // small counts of the items, in words
      U"two", U"four", U"five", U"dos", U"tres", U"cuatro", U"deux", U"trois", U"quatre", U"zwei", U"vier", U"dois",
      U"duas", U"três", U"dua", U"tiga", U"empat", U"hai", U"ba", U"bốn", U"दो", U"तीन", U"चार", U"สอง", U"สาม", U"สี่",
      U"두", U"네", U"两", U"二", U"三", U"四", U"五", U"つ"});
  const Text bare = trimmed(point, U" 	:：-—,，");
  if (bare.empty() || words(bare).size() > 4 || !nothing_but(without_figures(bare), {&nouns, &others})) return false;
  return !nothing_but(bare, {&others}) && !nothing_but(bare, {&nouns});
}

// What leads into a numbered list, taken off the end of what precedes it: a colon, a verb of covering
// ("covering", "abordando", "gồm"), or a label of points with its pointer and preposition ("with these
// points", "Теми"). A label stays when it is all there is.
Text without_list_lead(const Text& head) {
  Text text = trimmed(head, U" \t");
  const bool colon = !text.empty() && (text.typed.back() == U':' || text.typed.back() == U'：');
  if (colon) text = trimmed(text.slice(0, text.size() - 1), U" \t");
  // "… at the club. Main parts:", "分三块：": the last clause only names the items to come.
  {
    std::size_t from = text.size();
    while (from > 0 && std::u32string_view(U".!?。！？,，;；\n").find(text.typed[from - 1]) == npos) --from;
    if (from < text.size() && only_names_the_items(text.slice(from, text.size()))) return trimmed(text.slice(0, from), U" \t,，、;；");
  }
  // "in this order:", "in dieser Reihenfolge:" before the list says how it goes, as after it.
  if (took_trailing(text, order_closings())) text = trimmed(text, U" \t,，、");
  Text bare = text;
  took_trailing(bare, list_pointers());
  if (took_trailing(bare, list_openings()) || took_trailing(bare, covering_leads())) {
    // "en abordant", "which covers": the word that makes the verb a gerund or a relative goes with it.
    took_trailing(bare, relative_openers());
    // "…，要点包括：": the label of the points before the verb goes with it, after a mark that closes a clause.
    Text unlabelled = bare;
    if (took_trailing_label(unlabelled) && !unlabelled.empty() &&
        std::u32string_view(U",，、;；.!?。！？").find(unlabelled.typed.back()) != npos) {
      bare = unlabelled;
    }
    return trimmed(bare, U" ,，、");
  }
  // "Add these:", "Incluye estos": a verb of putting in and what points at the items name nothing more.
  if (only_leads_into_items(text)) return Text();
  // "Topics:" alone keeps its colon, to be read as the label over the items.
  if (colon && nothing_but(text, {&point_labels(), &more_point_labels()})) return head;
  bare = text;
  const bool pointed_after = took_trailing(bare, list_pointers_after());
  if (!took_trailing_label(bare)) return colon ? text : head;
  const bool pointed = took_trailing(bare, list_pointers()) || pointed_after;
  const bool joined = took_trailing(bare, list_prepositions());
  const bool sentence_before = !bare.empty() && std::u32string_view(U".!?。！？").find(bare.typed.back()) != npos;
  if (bare.empty() || !(pointed || joined || colon || sentence_before)) return colon ? text : head;
  return trimmed(bare, U" ,，、");
}

// "…, 코스 이 세 가지를", "… — ये तीन बिंदु", "… - these three points": the items counted again after the
// last one, with what points at them and the dash before, are none of it.
Text without_items_counted_after(const Text& part) {
  static const List pointing = {U"these", U"those", U"the", U"all", U"ces", U"les", U"estos", U"estas", U"esos", U"esas",
                                U"estes", U"esses", U"questi", U"queste", U"diese", U"alle", U"deze", U"những", U"cả",
                                U"ये", U"यह", U"इन", U"ये सभी", U"이", U"그", U"위", U"위의", U"이런", U"この", U"その", U"这", U"這",
                                U"那", U"эти", U"te", U"dessa", U"bu"};
  static const List nouns = {U"things", U"topics", U"points", U"parts", U"items", U"choses", U"sujets", U"cosas", U"temas",
                             U"puntos", U"coisas", U"pontos", U"cose", U"punti", U"temi", U"dinge", U"punkte", U"themen",
                             U"punten", U"onderwerpen", U"hal", U"poin", U"điều", U"ý", U"phần", U"điểm", U"बिंदु", U"बातें",
                             U"चीज़ें", U"चीजें", U"विषय", U"मुद्दे", U"가지", U"개", U"항목", U"つ", U"点", U"个", U"個", U"пункта",
                             U"пункты", U"темы", U"punkter", U"saker"};
  // Korean and Japanese count with the native forms before a classifier ("세 가지").
  static const List counted = {U"두", U"세", U"네", U"다섯", U"여섯", U"일곱", U"二", U"三", U"四", U"五", U"两", U"兩"};
  static const List particles = longest_first({U"는", U"은", U"를", U"을", U"도", U"만", U"は", U"を", U"も"});
  const auto all = words(part);
  if (all.size() < 3) return part;
  const auto number_at = [&](std::size_t k) {
    const std::u32string w = trimmed(all[k]).lower;
    return one_of(counted, w) || number_like(w) || number_word_value(w).value_or(0) > 1;
  };
  for (std::size_t k = 1; k + 1 < all.size(); ++k) {
    if (!number_at(k)) continue;
    std::u32string noun = trimmed(all[k + 1]).lower;
    for (const auto& particle : particles) {
      if (noun.size() > particle.size() && noun.ends_with(particle) && one_of(nouns, noun.substr(0, noun.size() - particle.size()))) {
        noun.resize(noun.size() - particle.size());
        break;
      }
    }
    if (!one_of(nouns, noun) || !one_of(pointing, trimmed(all[k - 1]).lower)) continue;
    std::size_t at = 0;
    for (std::size_t i = 0; i + 1 < k; ++i) at = part.lower.find(all[i].lower, at) + all[i].size();
    Text before = trimmed(part.slice(0, part.lower.find(all[k - 1].lower, at)));
    // The dash before them may be held as a mark of its own while the request is read.
    while (!before.empty() && !word_char(before.typed.back()) && std::u32string_view(U")）]\"'”’」』").find(before.typed.back()) == npos) {
      before = trimmed(before.slice(0, before.size() - 1));
    }
    // Said alone ("ये तीन बिंदु"), they name nothing.
    if (before.empty()) return k + 2 == all.size() && k == 1 ? Text{} : part;
    // What follows is asked of them ("다뤄 주세요", "रखिए"), read as said of the items before.
    return before;
  }
  return part;
}

// "Poin-poin:", "Những ý chính:", "प्रमुख बिंदु", "Main points": a label of the list that names nothing more.
bool only_a_list_label(const Text& point) {
  static const List main_words = {U"main", U"key", U"principal", U"principales", U"principaux", U"principais",
                                  U"wichtigsten", U"wichtige", U"utama", U"utamanya", U"chính", U"मुख्य", U"प्रमुख",
                                  U"주요", U"主な", U"主要", U"các", U"những", U"chủ yếu"};
  static const List labels = [] {
    List out = point_labels();
    out.insert(out.end(), more_point_labels().begin(), more_point_labels().end());
    // Indonesian doubles a noun for its plural and writes the article on ("poin-poinnya", "topiknya").
    for (const auto& label : point_labels()) {
      if (label.find(U' ') != std::u32string::npos || label.back() < U'a' || label.back() > U'z') continue;
      out.push_back(label + U"nya");
      out.push_back(label + U"-" + label);
      out.push_back(label + U"-" + label + U"nya");
    }
    return longest_first(std::move(out));
  }();
  const Text bare = trimmed(point, U" \t:：");
  return !bare.empty() && nothing_but(bare, {&main_words, &labels}) && !nothing_but(bare, {&main_words});
}

// Where the last item of a numbered list ends: at a word of order, whose sentence goes on after it
// ("… の順で8枚に"), or at the stop of its sentence.
struct ListEnd {
  std::size_t item_end, rest;
  bool sentence_goes_on;
};

ListEnd last_item_end(const Text& line, std::size_t from) {
  ListEnd end{line.size(), line.size(), false};
  for (const auto& phrase : order_closings()) {
    const bool bound = spaceless(phrase.front()) || hangul(phrase.front());
    const std::size_t at = bound ? line.lower.find(phrase, from) : find_phrase(line, phrase, from);
    if (at != npos && at < end.item_end) end = {at, at + phrase.size(), true};
  }
  const auto stop_at = [&](std::size_t i) {
    const char32_t c = line.typed[i];
    return std::u32string_view(U"。！？").find(c) != npos ||
           (std::u32string_view(U".!?").find(c) != npos && (i + 1 == line.size() || is_space(line.typed[i + 1])) &&
            !(c == U'.' && i > 0 && digit_value(line.typed[i - 1]) >= 0));
  };
  for (std::size_t i = from; i < end.item_end; ++i) {
    if (stop_at(i)) return {i, i + 1, false};
    // "3. Z, 7 slides in all": a clause of the count after the last item goes on with the sentence.
    if (std::u32string_view(U",，、;；").find(line.typed[i]) != npos) {
      std::size_t to = i + 1;
      while (to < end.item_end && !stop_at(to)) ++to;
      if (count_span(line.slice(i + 1, to))) return {i, i + 1, true};
    }
  }
  if (end.sentence_goes_on) {
    std::size_t next = end.rest;
    while (next < line.size() && is_space(line.typed[next])) ++next;
    if (next < line.size() && stop_at(next)) end = {end.item_end, next + 1, false};
  }
  return end;
}

}  // namespace

Text with_numbered_items_below(const Text& text, bool first_line_asks) {
  std::u32string out;
  std::size_t start = 0;
  for (std::size_t i = 0; i <= text.size(); ++i) {
    if (i < text.size() && text.typed[i] != U'\n') continue;
    const Text line = text.slice(start, i);
    const bool first = start == 0;
    start = i + 1;
    if (!first) out += U'\n';
    std::vector<InlineMarker> run;
    for (std::size_t k = 0; k < line.size(); ++k) {
      const auto marker = inline_marker_at(line.typed, k);
      if (!marker) continue;
      if (marker->number == (run.empty() ? 1 : run.back().number + 1)) run.push_back(*marker);
      else if (marker->number == 1) run = {*marker};
      else continue;
      k = marker->item - 1;
    }
    const Text head = trimmed(line.slice(0, run.empty() ? 0 : run.front().at), U" \t");
    // Something leads into the list: a mark, a verb of covering or a label ("covering 1. …", "Punkte: 1. …");
    // "den 1. FC … die 2. Liga" names things with their numbers.
    // "목차는 1. …", "項目は 1. …": a label made the topic stands for the colon.
    Text topic = head;
    const bool topical = took_trailing(topic, topic_labels());
    const bool led = head.empty() || std::u32string_view(U",，、;；:：.!?。！？").find(head.typed.back()) != npos ||
                     without_list_lead(head).typed != head.typed || one_of(topic_labels(), head.lower) || topical;
    if (run.size() < 2 || !led || (first && first_line_asks && head.empty())) {
      out += line.typed;
      continue;
    }
    const ListEnd end = last_item_end(line, run.back().item);
    std::vector<Text> items;
    for (std::size_t k = 0; k < run.size(); ++k) {
      const std::size_t to = k + 1 < run.size() ? run[k + 1].at : end.item_end;
      items.push_back(trimmed(line.slice(run[k].item, to), U" \t,，、;；"));
    }
    // What closes the list in its own sentence ("… の順で8枚に") goes with the head, unless it only
    // asks; a sentence after it stands on a line of its own.
    const Text after = trimmed(line.slice(end.rest, line.size()), U" \t");
    std::u32string said = one_of(topic_labels(), head.lower) ? std::u32string() : without_list_lead(head).typed;
    if (said == head.typed && topical) said = trimmed(topic, U" ,，、").typed;
    if (end.sentence_goes_on && !after.empty() && !nothing_but(trimmed(after, U" .!?。！？"), {&request_tails(), &polite_words()})) {
      if (!said.empty() && std::u32string_view(U",，、;；.!?。！？").find(said.back()) == npos) {
        said += spaceless(said.back()) ? U"、" : U",";
      }
      if (!said.empty() && !spaceless(said.back())) said += U' ';
      said += after.typed;
    }
    out += said;
    for (std::size_t k = 0; k < items.size(); ++k) {
      if (!items[k].empty()) out += U"\n" + Text::of(std::to_string(k + 1)).typed + U". " + items[k].typed;
    }
    if (!end.sentence_goes_on && !after.empty()) out += U"\n" + after.typed;
  }
  return Text::of(out);
}

bool adds_point(const Text& message) {
  const Text t = without_leading(trimmed(message), {&request_leads(), &point_joiners(), &filler_words()});
  // "Metti X", "Parla di X", "讲讲X", "Don't forget X", "记得加上X"; "presenta a los socios" says to whom.
  const List& to_whom = listener_leads();
  // Read before the words of asking too: they may begin the verb ("ขอให้มี X").
  const auto opens_with_verb = [&](const std::u32string& verb) {
    for (const Text& said : {t, trimmed(message)}) {
      if (!starts_with_phrase(said, verb)) continue;
      const Text after = trimmed(said.slice(verb.size(), said.size()));
      if (!std::any_of(to_whom.begin(), to_whom.end(), [&](const auto& lead) { return starts_with_phrase(after, lead); })) return true;
    }
    return false;
  };
  const bool verb_first = std::any_of(opening_verbs().begin(), opening_verbs().end(), opens_with_verb) ||
                          chinese_speaking_lead(t) || without_reminder(t).size() < t.size() ||
                          without_reminder(trimmed(message)).size() < trimmed(message).size();
  // Verb last: "を追加して", "भी जोड़ें", "Xも忘れずに入れて"; a tail of one letter ("的") says nothing.
  const Text plain = without_japanese_adverb_before_verb(t);
  const bool verb_last = std::any_of(point_tails().begin(), point_tails().end(), [&](const auto& tail) {
    return tail.size() > 1 && tail.size() < plain.size() && plain.lower.compare(plain.size() - tail.size(), tail.size(), tail) == 0;
  });
  return (verb_first || verb_last || tells_last(plain)) && !points_of({message.utf8()}, 1).empty();
}

bool tells_last(const Text& text) {
  // Hindi, Turkish and Korean verbs of telling or talking, said last in a request ("… के बारे में बताइए", "… bahset",
  // "…에 대해 이야기해 주세요"), with what closes the list before them.
  static const List verbs = {U"बताइए", U"बताओ", U"बताएं", U"बताएँ", U"समझाइए", U"समझाएं", U"समझाओ", U"करें", U"करो",
                             U"कीजिए", U"कीजिये", U"करिए", U"bahset", U"bahsedin", U"anlat", U"anlatın", U"konuş",
                             U"konuşun", U"주세요", U"줘", U"해요", U"해줘", U"해", U"하세요"};
  const auto all = words(text);
  const Text cut = without_closing_words(text);
  if (all.size() > 1 && one_of(verbs, all.back().lower) && cut.size() < text.size()) return true;
  // Japanese: the object's particle, then the verb ("…を紹介して", "…についても触れてください"); "で" may say for
  // whom ("新入社員向けでお願いします"), so it tells nothing here.
  if (cut.empty() || cut.size() >= text.size() || !spaceless(text.lower.back())) return false;
  const std::u32string_view after = std::u32string_view(text.lower).substr(cut.size());
  return after.starts_with(U"を") || after.starts_with(U"も") || after.starts_with(U"について") || after.starts_with(U"に関して");
}

bool closes_with_covering_verb(const Text& clause) {
  const auto all = words(clause);
  if (all.size() < 2) return false;
  const std::u32string& last = all.back().lower;
  return korean_covering_verb(last) && std::u32string_view(U"고서며").find(last.back()) != std::u32string_view::npos;
}

// "— ये बिंदु रखिए", "include these points", "mets ces sujets", "diese Themen bitte rein": a clause after the
// items that points back at them with a verb of putting names none of its own.
bool points_back_at_items(const Text& clause) {
  if (clause.empty()) return false;
  static const List pointing = {U"these", U"those", U"them", U"ces", U"ceux-ci", U"estos", U"estas", U"esos", U"esas",
                                U"estes", U"essas", U"esses", U"questi", U"queste", U"diese", U"deze", U"ini", U"itu",
                                U"những", U"các", U"này", U"ये", U"यह", U"इन", U"इन्हें", U"इनको", U"ty", U"te", U"эти",
                                U"ці", U"bunları", U"bu", U"dessa", U"de här", U"those are", U"these are", U"that's", U"voilà",
                                U"voici", U"ce sont", U"esos son", U"estos son", U"esas son", U"estas son", U"son",
                                U"esses são", U"estes são", U"são", U"das sind", U"dies sind", U"sind", U"itu",
                                U"itulah", U"đó là", U"đây là", U"questi sono", U"ecco", U"dit zijn", U"dat zijn"};
  static const List item_nouns = {U"points", U"topics", U"things", U"items", U"parts", U"sujets", U"thèmes", U"éléments",
                                  U"puntos", U"temas", U"cosas", U"pontos", U"tópicos", U"coisas", U"punti", U"temi",
                                  U"punkte", U"themen", U"dinge", U"punten", U"onderwerpen", U"poin", U"hal", U"topik",
                                  U"ý", U"nội dung", U"điểm", U"बिंदु", U"बिंदुओं", U"बातें", U"बातों", U"विषय",
                                  U"मुद्दे", U"punkty", U"tematy", U"пункты", U"темы", U"пункти", U"теми", U"maddeleri",
                                  U"konuları", U"punkter", U"ämnen", U"poinnya", U"topiknya", U"ý chính", U"các ý",
                                  U"các ý chính", U"nội dung chính", U"the points", U"the topics", U"les points",
                                  U"les sujets", U"los temas", U"los puntos", U"os pontos", U"os temas", U"die punkte",
                                  U"die themen", U"i punti", U"i temi"};
  static const List putting = {U"रखिए", U"रखें", U"रखो", U"रखना", U"डालिए", U"डालें", U"जोड़िए", U"जोड़ें", U"लीजिए",
                               U"लें", U"शामिल", U"करें", U"कीजिए", U"करो", U"रखियेगा", U"rein", U"hinein", U"mit",
                               U"auf", U"dazu", U"please", U"bitte", U"svp", U"por favor", U"ya", U"nhé", U"nha",
                               // verbs of coming in or being there, said of the items ("— ये बातें आएँ", "these should go in")
                               U"आएँ", U"आएं", U"आए", U"आये", U"हों", U"होनी चाहिए", U"आनी चाहिए", U"चाहिए", U"should",
                               U"go in", U"be in it", U"be in there", U"sollen", U"sollten", U"kommen", U"vorkommen",
                               U"deben", U"deben salir", U"salir", U"aparecer", U"devem", U"entrar", U"aparecer",
                               U"doivent", U"y figurer", U"y être", U"harus", U"masuk", U"ada", U"nên có", U"có"};
  if (nothing_but(clause, {&pointing}) || nothing_but(clause, {&item_nouns})) return false;
  // "these three points please", "ये चार बिंदु रखिए": the items counted again.
  List numbers;
  for (const auto& word : words(clause)) {
    if (number_word_value(word.lower).value_or(0) > 1) numbers.push_back(word.lower);
  }
  const bool points = std::any_of(pointing.begin(), pointing.end(), [&](const auto& w) { return find_phrase(clause, w) != npos; });
  // "ये सब", "all of these", "alle diese": a word of all after or before the pointing word stands for the items too.
  static const List all_of_them = {U"सब", U"सभी", U"all", U"all of", U"alle", U"tous", U"toutes", U"todos", U"todas", U"tutti",
                                   U"tutte", U"все", U"всё", U"wszystkie", U"hepsi", U"semua", U"tất cả", U"allt", U"allihop"};
  static const List covering = {U"cover", U"covered", U"कवर", U"करना", U"कर लेना", U"abdecken", U"couvrir", U"cubrir", U"cobrir"};
  const bool nouns = std::any_of(item_nouns.begin(), item_nouns.end(), [&](const auto& w) { return find_phrase(clause, w) != npos; }) ||
                     std::any_of(all_of_them.begin(), all_of_them.end(), [&](const auto& w) { return find_phrase(clause, w) != npos; });
  return points && nouns &&
         nothing_but(clause, {&pointing, &item_nouns, &all_of_them, &covering, &putting, &opening_verbs(), &point_verbs(), &polite_words(),
                              &request_leads(), &filler_words(), &point_joiners(), &numbers});
}

bool opens_with_covering_verb(const Text& clause) {
  const Text t = without_leading(trimmed(clause), {&request_leads(), &point_joiners(), &filler_words(), &polite_words()});
  return std::any_of(opening_verbs().begin(), opening_verbs().end(),
                     [&](const auto& verb) { return verb.size() < t.size() && starts_with_phrase(t, verb); });
}

bool leads_into_items(const Text& clause) {
  if (opens_with_covering_verb(clause)) return true;
  const Text t = without_leading(trimmed(clause), {&request_leads(), &point_joiners(), &filler_words(), &polite_words()});
  return std::any_of(covering_leads().begin(), covering_leads().end(),
                     [&](const auto& lead) { return lead.size() < t.size() && starts_with_phrase(t, lead); });
}

bool only_leads_into_items(const Text& head) {
  const Text t = without_leading(trimmed(head), {&request_leads(), &polite_words()});
  for (const List* verbs : {&opening_verbs(), &covering_leads()}) {
    for (const auto& verb : *verbs) {
      if (verb.size() > t.size() || !starts_with_phrase(t, verb)) continue;
      Text rest = trimmed(t.slice(verb.size(), t.size()));
      took_trailing_label(rest);
      return rest.empty() || nothing_but(rest, {&point_labels(), &more_point_labels(), &list_pointers(), &list_pointers_after()});
    }
  }
  return false;
}

std::optional<Text> first_item_spoken_of_after_slides(const Text& clause) {
  const auto all = words(clause);
  std::size_t from = 0;
  bool slides = false;
  for (std::size_t k = 0; k + 1 < all.size(); ++k) {
    from = clause.lower.find(all[k].lower, from);
    if (from == npos) return std::nullopt;
    const std::u32string word = trimmed(all[k], U" ,.;:").lower;
    from += all[k].size();
    if (one_of(slide_words(), word) || vehicle_in(all[k]).from != npos) {
      slides = true;
      continue;
    }
    if (!slides || !one_of(speaking_verbs(), word)) continue;
    const Text rest = trimmed(clause.slice(from, clause.size()));
    // What it speaks of is said with the preposition the verb takes, article and all ("della X", "da X").
    if (spoken_of_preposition(rest) == 0 || word_count(rest) > 12) return std::nullopt;
    return rest;
  }
  return std::nullopt;
}

bool opens_list(const Text& clause) {
  return std::any_of(list_openings().begin(), list_openings().end(), [&](const auto& word) { return starts_with_phrase(clause, word); });
}

}  // namespace reading

bool adds_point(std::string_view text) { return reading::adds_point(Text::of(text)); }

namespace {

// Japanese clauses that speak of the deck, not of what it covers: the kind alone or with the use it is made for
// ("スライド", "講座用スライド", "授業で使う資料"), and a reason closed by "ので" or a verb with "から"
// ("文化祭で流すので", "最初に置きたいから").
bool japanese_deck_clause(const Text& point) {
  const std::u32string& s = point.lower;
  if (s.empty() || !std::all_of(s.begin(), s.end(), [](char32_t c) { return spaceless(c) || word_char(c); })) return false;
  if (!std::any_of(s.begin(), s.end(), [](char32_t c) { return c >= 0x3040 && c <= 0x30FF; })) return false;
  auto kana = [](char32_t c) { return c >= 0x3040 && c <= 0x309F; };
  if (s.size() > 2 && s.ends_with(U"ので")) return true;
  if (s.size() > 3 && s.ends_with(U"から") && kana(s[s.size() - 3])) return true;
  const auto kind = std::find_if(vehicle_words().begin(), vehicle_words().end(), [&](const auto& w) { return s.ends_with(w); });
  if (kind == vehicle_words().end()) return false;
  std::u32string before = s.substr(0, s.size() - kind->size());
  if (before.ends_with(U"用の")) return true;
  if (before.ends_with(U"の")) return false;  // "まとめのスライド" names a slide of its own
  if (before.empty() || before.ends_with(U"用")) return true;
  // A verb in its plain form right before the kind says what the deck is for.
  static const std::u32string_view plain_endings = U"うくぐすつぬぶむる";
  return plain_endings.find(before.back()) != std::u32string_view::npos;
}

// "这是要在年会上讲的", "是给家长们看的": a Chinese clause in the frame "是…的" that tells where, to whom or
// for what the deck is presented; it closes on a verb of presenting, using or hearing and names no item.
// "下个月要做一次讲座", "周五会开一场分享会": a modal, a verb of giving or holding and the talk as its object, counted
// once, with when it is, says that a talk is given; what it holds is said elsewhere. A question ("如何做一次好的演讲")
// is an item.
bool gives_a_talk_in_chinese(const std::u32string& s) {
  static const List questions = {U"如何", U"怎么", U"怎麼", U"怎样", U"怎樣", U"什么", U"什麼", U"为什么", U"為什麼"};
  static const List modals = {U"要", U"会", U"會", U"想", U"打算", U"准备", U"準備", U"将", U"將", U"得"};
  static const List doing = longest_first({U"做", U"办", U"辦", U"开", U"開", U"讲", U"講", U"举办", U"舉辦", U"进行", U"進行", U"上", U"搞"});
  static const List counted = longest_first({U"一次", U"一个", U"一個", U"一场", U"一場", U"一堂", U"一节", U"一節", U"个", U"個", U"次", U"场", U"場", U"堂", U"节"});
  const auto has = [&](const List& list) { return std::any_of(list.begin(), list.end(), [&](const auto& w) { return s.find(w) != npos; }); };
  if (has(questions) || !has(modals)) return false;
  for (const auto& vehicle : vehicle_words()) {
    if (vehicle.empty() || !spaceless(vehicle.front()) || !s.ends_with(vehicle)) continue;
    std::u32string before = s.substr(0, s.size() - vehicle.size());
    const auto count = std::find_if(counted.begin(), counted.end(), [&](const auto& c) { return before.ends_with(c); });
    if (count != counted.end()) before.resize(before.size() - count->size());
    return std::any_of(doing.begin(), doing.end(), [&](const auto& d) { return before.ends_with(d); });
  }
  return false;
}

bool chinese_deck_clause(const Text& point) {
  std::u32string s = trimmed(point, U" .!?。！？，,").lower;
  if (s.empty() || !std::all_of(s.begin(), s.end(), [](char32_t c) { return spaceless(c) || word_char(c); })) return false;
  if (std::any_of(s.begin(), s.end(), [](char32_t c) { return (c >= 0x3040 && c <= 0x30FF) || thai(c); })) return false;
  static const List openers = longest_first({U"这是", U"這是", U"那是", U"它是", U"这个是", U"這個是", U"是"});
  const auto opener = std::find_if(openers.begin(), openers.end(), [&](const auto& o) { return s.starts_with(o); });
  if (opener == openers.end()) return gives_a_talk_in_chinese(s);
  s = s.substr(opener->size());
  if (s.ends_with(U"的")) s.pop_back();
  static const List verbs = longest_first({U"发表", U"發表", U"讲", U"講", U"用", U"使用", U"听", U"聽", U"看", U"展示",
                                           U"汇报", U"匯報", U"演讲", U"演講", U"分享", U"介绍", U"介紹", U"播放", U"报告", U"報告"});
  const auto verb = std::find_if(verbs.begin(), verbs.end(), [&](const auto& v) { return s.ends_with(v); });
  if (verb == verbs.end()) return false;
  // "是讲": all that is left once those it is told to were read.
  if (s.size() == verb->size()) return true;
  // Where, to whom or with what intent: a preposition of place or of those it is given to, or a modal.
  static const List leads = {U"在", U"给", U"給", U"对", U"對", U"向", U"要", U"会", U"會", U"准备", U"準備", U"打算"};
  // "是讲给同学听的": the verb of telling may come before those it is told to.
  return std::any_of(leads.begin(), leads.end(), [&](const auto& l) { return s.find(l) != std::u32string::npos && s.find(l) <= 2; });
}

// "…，我是初二学生，…": a Chinese clause of the first person and its copula tells who asks, never an item; the
// copula was read off before the point, so it is looked for just before it in what was said.
bool chinese_asker_clause(const Text& point, const Text& source) {
  const std::u32string bare = trimmed(point).lower;
  if (bare.empty() || !std::all_of(bare.begin(), bare.end(), [](char32_t c) { return spaceless(c) || word_char(c); })) return false;
  const std::size_t at = source.lower.find(bare);
  if (at == npos) return false;
  static const List openers = {U"我是", U"我们是", U"我們是", U"本人是"};
  for (const auto& opener : openers) {
    if (at < opener.size() || source.lower.compare(at - opener.size(), opener.size(), opener) != 0) continue;
    const std::size_t from = at - opener.size();
    const std::size_t end = at + bare.size();
    const bool opens = from == 0 || std::u32string_view(U"，,。！？!?；;\n ").find(source.lower[from - 1]) != std::u32string_view::npos;
    const bool closes = end == source.size() || std::u32string_view(U"，,。！？!?；;\n ").find(source.lower[end]) != std::u32string_view::npos;
    if (opens && closes) return true;
  }
  return false;
}

// "A、B、C与D", "가, 나, 다와 라": in a line whose items are parted by a mark two times or more, a word glued
// on between two nouns (与, と, 와) joins the words of one item.
bool listed_by_marks(const Text& item, const Text& source) {
  const std::u32string_view text = item.typed;
  if (text.empty() || !std::any_of(text.begin(), text.end(), [](char32_t c) { return spaceless(c) || hangul(c); })) return false;
  const std::size_t at = source.typed.find(text);
  if (at == npos) return false;
  const std::size_t from = source.typed.rfind(U'\n', at);
  std::size_t to = source.typed.find(U'\n', at);
  if (to == npos) to = source.size();
  const std::u32string_view line = std::u32string_view(source.typed).substr(from == npos ? 0 : from + 1, to - (from == npos ? 0 : from + 1));
  const bool korean = std::any_of(text.begin(), text.end(), hangul);
  const std::u32string_view marks = korean ? U",、；;" : U"、；;";
  // Only the sentence the item stands in counts.
  std::size_t start = 0, end = line.size();
  const std::size_t here = at - (from == npos ? 0 : from + 1);
  for (std::size_t i = 0; i < line.size(); ++i) {
    if (std::u32string_view(U"。！？.!?").find(line[i]) == npos) continue;
    if (i < here) start = i + 1;
    else if (i >= here + text.size()) { end = i; break; }
  }
  std::size_t count = 0;
  for (std::size_t i = start; i < end; ++i) count += marks.find(line[i]) != npos;
  return count >= 2;
}

}  // namespace

// "…, and dealing with complaints": a verb of covering in its "-ing" form after the joiner of a list opens no list
// there; it is worded into the last item. Its length with the joiner before it, and the lead's own.
std::pair<std::size_t, std::size_t> joined_gerund_lead(const Text& said) {
  const Text text = trimmed(said);
  for (const auto& joiner : conjunctions()) {
    if (joiner.size() >= text.size() || !starts_with_phrase(text, joiner) || !word_char(joiner.front())) continue;
    const std::size_t from = text.size() - trimmed(text.slice(joiner.size(), text.size())).size();
    const Text rest = text.slice(from, text.size());
    for (const auto& lead : covering_leads()) {
      const auto first = words(Text::of(lead));
      if (first.empty() || !first.front().lower.ends_with(U"ing") || lead.size() >= rest.size() || !starts_with_phrase(rest, lead)) continue;
      return {from, lead.size()};
    }
  }
  return {npos, 0};
}

// The point with the "-ing" lead its item was worded with given back, where the lead stood right before it.
Text with_joined_gerund_lead(const Text& point, const Text& said) {
  const Text text = trimmed(said);
  const auto [from, length] = joined_gerund_lead(text);
  if (from == npos || point.empty()) return point;
  const std::size_t at = text.lower.find(point.lower, from + length);
  if (at == npos || !trimmed(text.slice(from + length, at)).empty()) return point;
  return trimmed(text.slice(from, at + point.size()));
}

namespace {

// Parts that only name or describe people the sentence is about, read apart from its list:
// "the cubs, they're around nine" (the pronoun after the comma takes up the noun before it), and
// "it's for our tenants, mainly students" (a word of proportion after the listeners picks out most of them).
// "for my colleagues, who sit at desks all day", "para los abuelos, que viven solos", "सहकर्मियों के लिए, जो …":
// a relative clause after whom the deck is for describes the listeners and names no point.
std::vector<Text> without_relatives_of_listeners(const std::vector<Text>& parts, const Text& text) {
  // Pronouns only of people: "que", "qui", "die" or "yang" may as well open what the deck covers.
  static const List relatives = {U"who", U"whom", U"who're", U"who've", U"who'll", U"जो", U"जिन्हें", U"जिनको", U"quienes",
                                 U"những người", U"ผู้ซึ่ง"};
  static const List for_whom = {U"for", U"para", U"pour", U"für", U"per", U"voor", U"untuk", U"buat", U"bagi", U"cho",
                                U"dla", U"для", U"के लिए", U"की लिए", U"สำหรับ", U"ให้"};
  const auto [starts, ends] = spans_of(parts, text);
  std::vector<Text> out;
  for (std::size_t k = 0; k < parts.size(); ++k) {
    const Text part = trimmed(parts[k]);
    const bool relative = std::any_of(relatives.begin(), relatives.end(), [&](const auto& r) {
      return r.size() < part.size() && starts_with_phrase(part, r);
    });
    if (!relative || starts[k] == npos || leads_into_items(part)) {
      out.push_back(parts[k]);
      continue;
    }
    // Only a comma between the phrase before and this part, and that phrase says whom the deck is for.
    const Text before = trimmed(text.slice(0, starts[k]), U" \t");
    if (before.empty() || (before.typed.back() != U',' && before.typed.back() != U'，')) {
      out.push_back(parts[k]);
      continue;
    }
    const Text head = trimmed(before.slice(0, before.size() - 1));
    const std::size_t cut = head.typed.find_last_of(U",，.!?。！？।\n");
    const Text previous = cut == npos ? head : trimmed(head.slice(cut + 1, head.size()));
    const bool listeners = std::any_of(for_whom.begin(), for_whom.end(), [&](const auto& w) { return find_phrase(previous, w) != npos; });
    if (listeners) continue;
    out.push_back(parts[k]);
  }
  return out;
}

std::vector<Text> without_people_described(const std::vector<Text>& parts, const Text& text) {
  static const List them = longest_first({U"they", U"they're", U"they'll", U"they've", U"ils", U"elles", U"ellos", U"ellas",
                                          U"eles", U"elas", U"loro", U"zij", U"ze", U"sie", U"mereka", U"họ", U"các em", U"พวกเขา",
                                          U"वे", U"ये", U"他们", U"她们", U"他們", U"她們", U"oni", U"они", U"вони",
                                          U"onlar", U"ők"});
  static const List proportion = longest_first({U"mostly", U"mainly", U"largely", U"primarily", U"most of them", U"many of them",
                                                U"all of them", U"mayormente", U"en su mayoría", U"la mayoría", U"principalmente",
                                                U"sobre todo", U"surtout", U"principalement", U"majoritairement", U"pour la plupart",
                                                U"en majorité", U"meist", U"meistens", U"überwiegend", U"hauptsächlich", U"größtenteils",
                                                U"vor allem", U"na maioria", U"em sua maioria", U"a maioria", U"sobretudo",
                                                U"per lo più", U"perlopiù", U"soprattutto", U"in maggioranza", U"voornamelijk",
                                                U"vooral", U"grotendeels", U"kebanyakan", U"sebagian besar", U"mayoritas",
                                                U"chủ yếu là", U"chủ yếu", U"phần lớn là", U"phần lớn", U"đa số là", U"đa số",
                                                U"głównie", U"w większości", U"в основном", U"большинство", U"zumeist",
                                                U"framför allt", U"mest", U"többnyire", U"főleg", U"enimmäkseen", U"lähinnä",
                                                U"大多是", U"大多", U"大部分是", U"主要是", U"ほとんど", U"主に", U"대부분", U"주로",
                                                U"ज़्यादातर", U"ज्यादातर", U"अधिकतर", U"ส่วนใหญ่", U"ส่วนใหญ่เป็น"});
  const auto [starts, ends] = spans_of(parts, text);
  const auto sentence_start = [&](std::size_t at) {
    while (at > 0 && !ends_sentence_at(text, at - 1)) --at;
    return at;
  };
  const auto sentence_end = [&](std::size_t at) {
    while (at < text.size() && !ends_sentence_at(text, at)) ++at;
    return at;
  };
  std::vector<Text> out;
  for (std::size_t k = 0; k < parts.size(); ++k) {
    if (starts[k] == npos) {
      out.push_back(parts[k]);
      continue;
    }
    const std::size_t from = sentence_start(starts[k]), to = sentence_end(ends[k]);
    const bool others_here = std::any_of(starts.begin(), starts.end(), [&](std::size_t at) { return at != npos && at != starts[k] && at >= from && at < to; });
    const Text before = trimmed(text.slice(from, starts[k]), U" \t");
    const Text after = trimmed(text.slice(ends[k], to), U" \t");
    // "the brownies, they are seven or so": the noun opens the sentence, the comma and a statement of them close it.
    if (before.empty() && !others_here && !after.empty() && std::u32string_view(U",，、").find(after.typed.front()) != std::u32string_view::npos) {
      const Text statement = trimmed(after.slice(1, after.size()));
      if (std::any_of(them.begin(), them.end(), [&](const auto& p) { return p.size() < statement.size() && starts_with_phrase(statement, p); }) &&
          word_count(statement) >= 3 && word_count(parts[k]) <= 6) {
        continue;
      }
    }
    // "for the staff, largely night nurses": listeners and a comma before it, nothing after it. So is when they
    // watch it ("for my colleagues, during the Friday lunch").
    static const List during = longest_first({U"during", U"at our", U"tijdens", U"pendant", U"lors de", U"lors du", U"durante",
                                              U"während", U"beim", U"nel corso di", U"podczas", U"во время", U"під час",
                                              U"selama", U"saat", U"pada saat", U"trong buổi", U"trong", U"under", U"aikana",
                                              U"sırasında", U"alatt", U"în timpul"});
    const Text part = trimmed(parts[k]);
    const auto opens_with = [&](const List& list) {
      return std::any_of(list.begin(), list.end(), [&](const auto& p) { return p.size() < part.size() && starts_with_phrase(part, p); });
    };
    if (!others_here && trimmed(after, U" \t.!?。！？").empty() && !before.empty() &&
        std::u32string_view(U",，、").find(before.typed.back()) != std::u32string_view::npos && (opens_with(proportion) || opens_with(during))) {
      const Reading told = read_message(trimmed(before, U" \t,，、").utf8());
      if (told.audience && told.rest.empty()) continue;
    }
    out.push_back(parts[k]);
  }
  return out;
}

// Whether a sentence says there are no points to give ("no particular topics", "sin temas concretos", "keine bestimmten
// Punkte", "没有特别的重点"): a negation with a label of points a word or two after it.
bool declines_points(const Text& sentence) {
  static const List negations = {U"no", U"not", U"without", U"sin", U"ningún", U"ninguna", U"sem", U"nenhum", U"nenhuma",
                                 U"pas", U"aucun", U"aucune", U"sans", U"keine", U"kein", U"ohne", U"nessun", U"nessuna",
                                 U"senza", U"geen", U"zonder", U"tanpa", U"tidak", U"không", U"inga", U"ingen", U"żadnych",
                                 U"bez", U"никаких", U"нет", U"без", U"hiçbir", U"nincs", U"nincsenek", U"ei", U"nemám"};
  static const List singular = {U"point", U"topic", U"item", U"thing", U"things", U"punkt", U"thema", U"sujet", U"tema",
                                U"punto", U"ponto", U"tópico", U"punt", U"onderwerp", U"pokok", U"chủ đề", U"ý"};
  const auto all = words(sentence);
  for (std::size_t i = 0; i < all.size(); ++i) {
    if (!one_of(negations, trimmed(all[i]).lower)) continue;
    for (std::size_t j = i + 1; j < all.size() && j <= i + 3; ++j) {
      const std::u32string word = trimmed(all[j]).lower;
      if (one_of(point_labels(), word) || one_of(singular, word)) return true;
    }
  }
  // Scripts without spaces: the negation, then the label within a few letters.
  static const List joined_negations = {U"没有", U"沒有", U"不用", U"无", U"없", U"ไม่มี", U"ไม่ต้อง", U"特に"};
  static const List joined_labels = {U"重点", U"重點", U"要点", U"要點", U"主题", U"主題", U"内容", U"포인트", U"주제", U"내용",
                                     U"หัวข้อ", U"ประเด็น", U"ポイント", U"テーマ"};
  for (const auto& negation : joined_negations) {
    for (std::size_t at = sentence.lower.find(negation); at != npos; at = sentence.lower.find(negation, at + 1)) {
      const std::u32string_view near = std::u32string_view(sentence.lower).substr(at + negation.size(), 8);
      if (std::any_of(joined_labels.begin(), joined_labels.end(), [&](const auto& l) { return near.find(l) != std::u32string_view::npos; })) return true;
    }
  }
  for (const auto& label : joined_labels) {
    // "ポイントは特にない", "重点没有": the label first, the negation after it.
    for (std::size_t at = sentence.lower.find(label); at != npos; at = sentence.lower.find(label, at + 1)) {
      const std::u32string_view near = std::u32string_view(sentence.lower).substr(at + label.size(), 6);
      if (near.find(U"ない") != std::u32string_view::npos || near.find(U"没有") != std::u32string_view::npos ||
          near.find(U"沒有") != std::u32string_view::npos || near.find(U"없") != std::u32string_view::npos) {
        return true;
      }
    }
  }
  return false;
}

// Parts said in a sentence that declines to give points: what it adds ("whatever you think fits") is a remark.
std::vector<Text> without_sentences_declining_points(const std::vector<Text>& parts, const Text& text) {
  std::vector<std::pair<std::size_t, std::size_t>> declined;
  for (std::size_t from = 0, at = 0; at <= text.size(); ++at) {
    if (at < text.size() && !ends_sentence_at(text, at)) continue;
    if (declines_points(text.slice(from, at))) declined.emplace_back(from, at);
    from = at + 1;
  }
  if (declined.empty()) return parts;
  const auto [starts, ends] = spans_of(parts, text);
  std::vector<Text> out;
  for (std::size_t k = 0; k < parts.size(); ++k) {
    if (starts[k] != npos && std::any_of(declined.begin(), declined.end(), [&](const auto& d) { return starts[k] >= d.first && starts[k] < d.second; })) continue;
    out.push_back(parts[k]);
  }
  return out;
}

// "It'll be for our partners, so make it English. Topics: X, Y, Z": once a label and its colon set the list out,
// the sentences said before it tell of the deck; they name points only with a verb of covering or adding.
std::vector<Text> without_sentences_before_labelled_list(const std::vector<Text>& parts, const Text& text) {
  std::size_t list_from = npos;
  for (std::size_t colon = text.typed.find_first_of(U":："); colon != npos && list_from == npos; colon = text.typed.find_first_of(U":：", colon + 1)) {
    std::size_t from = colon;
    while (from > 0 && !ends_sentence_at(text, from - 1)) --from;
    std::size_t to = colon + 1;
    while (to < text.size() && !ends_sentence_at(text, to)) ++to;
    const Text head = trimmed(text.slice(from, colon));
    const Text list = text.slice(colon + 1, to);
    const auto marks = std::count_if(list.typed.begin(), list.typed.end(), [](char32_t c) { return c == U',' || c == U'，' || c == U'、'; });
    // A short head, and items parted by two marks or more after it.
    if (from > 0 && !head.empty() && words(head).size() <= 3 && !spaceless(head.lower.front()) && marks >= 2) list_from = from;
  }
  if (list_from == npos) return parts;
  const auto [starts, ends] = spans_of(parts, text);
  std::vector<Text> out;
  for (std::size_t k = 0; k < parts.size(); ++k) {
    const bool before = starts[k] != npos && ends[k] <= list_from;
    if (before && !leads_into_items(parts[k]) && !opens_with_covering_verb(parts[k]) && !adds_point(parts[k]) &&
        parts[k].typed.find_first_of(U":：") == npos) {
      continue;
    }
    out.push_back(parts[k]);
  }
  return out;
}

// "わかりやすい言葉で", "use simple words", "con palabras sencillas", "쉬운 말로": how plainly the deck is worded, a noun of
// wording with a word of plainness and little else; no point.
bool asks_plain_wording(const Text& point, const Text& source) {
  static const List wording = {U"words", U"language", U"terms", U"wording", U"vocabulary", U"palabras", U"lenguaje", U"términos",
                               U"mots", U"langage", U"termes", U"wörter", U"sprache", U"worte", U"worten", U"parole", U"linguaggio",
                               U"palavras", U"linguagem", U"termos", U"woorden", U"taal", U"kata-kata", U"kata", U"bahasa",
                               U"từ ngữ", U"ngôn ngữ", U"言葉", U"ことば", U"用語", U"表現", U"말", U"단어", U"표현", U"용어",
                               U"语言", U"語言", U"用语", U"词语", U"詞語", U"ภาษา", U"คำ", U"शब्द", U"भाषा", U"slova", U"słowa", U"język",
                               U"слова", U"язык", U"ord", U"språk"};
  static const List plain = {U"simple", U"plain", U"easy", U"clear", U"basic", U"everyday", U"sencillas", U"sencillo", U"sencillos",
                             U"sencilla", U"simples", U"fácil", U"fáciles", U"claro", U"clara", U"claras", U"claros", U"facile",
                             U"faciles", U"einfach", U"einfache", U"einfachen", U"leichte", U"leichter", U"semplice", U"semplici",
                             U"facili", U"eenvoudig", U"eenvoudige", U"makkelijk", U"makkelijke", U"sederhana", U"mudah",
                             U"đơn giản", U"dễ hiểu", U"やさしい", U"易しい", U"優しい", U"簡単な", U"わかりやすい", U"分かりやすい",
                             U"쉬운", U"쉽게", U"简单", U"簡單", U"易懂", U"浅显", U"淺顯", U"ง่าย", U"ง่ายๆ", U"सरल", U"आसान",
                             U"jednoduchá", U"proste", U"prostym", U"простые", U"простым", U"enkla", U"enkelt"};
  const Text bare = trimmed(point);
  const auto has = [&](const List& list) {
    return std::any_of(list.begin(), list.end(), [&](const auto& w) {
      return spaceless(w.front()) || hangul(w.front()) || thai(w.front()) ? bare.lower.find(w) != npos : find_phrase(bare, w) != npos;
    });
  };
  const bool joined = !bare.empty() && (spaceless(bare.lower.front()) || hangul(bare.lower.front()) || thai(bare.lower.front()));
  if (joined ? bare.size() > 10 : words(bare).size() > 5) return false;
  if (!has(wording) || !has(plain)) return false;
  // Set among items of a list ("Points: plain language laws, easy reading"), it is one of them.
  const std::size_t at = source.lower.find(bare.lower);
  if (at == npos) return true;
  std::size_t from = at, to = at;
  while (from > 0 && !ends_sentence_at(source, from - 1)) --from;
  while (to < source.size() && !ends_sentence_at(source, to)) ++to;
  const Text sentence = source.slice(from, to);
  const auto marks = std::count_if(sentence.typed.begin(), sentence.typed.end(), [](char32_t c) { return c == U',' || c == U'，' || c == U'、'; });
  return source.slice(from, at).typed.find_first_of(U":：") == npos && marks <= 1;
}

// "네 좋아요 그렇게 진행해 주세요", "yes that's good, go ahead like that", "好的，就这样做吧": a word of agreement, the
// manner pointing back at the plan and a verb of going on, in any order, only approve what is planned.
bool only_approves(const Text& point) {
  static const List agreeing = longest_first({
      U"yes", U"yep", U"yeah", U"sure", U"alright", U"all right", U"sounds good", U"looks good", U"good", U"great", U"perfect",
      U"sí", U"vale", U"perfecto", U"genial", U"bien", U"oui", U"parfait", U"d'accord", U"très bien", U"ja", U"gut", U"super",
      U"perfekt", U"prima", U"sim", U"ótimo", U"perfeito", U"beleza", U"certo", U"ya", U"iya", U"baik", U"siap", U"oke",
      U"vâng", U"dạ", U"được", U"tốt", U"ok", U"okay", U"네", U"예", U"응", U"좋아요", U"좋습니다", U"좋아", U"좋네요", U"괜찮아요",
      U"はい", U"いいですね", U"いいです", U"了解です", U"了解", U"好的", U"好", U"可以", U"行", U"没问题", U"沒問題", U"ใช่",
      U"ได้", U"ได้เลย", U"โอเค", U"ดีครับ", U"ดีค่ะ", U"हाँ", U"हां", U"ठीक है", U"बढ़िया", U"अच्छा"});
  static const List manner = longest_first({
      U"like that", U"that way", U"as is", U"as planned", U"with that", U"그렇게", U"이대로", U"그대로", U"이렇게", U"そのように",
      U"それで", U"このまま", U"これで", U"这样", U"就这样", U"那样", U"這樣", U"就這樣", U"แบบนี้", U"แบบนั้น", U"ตามนี้",
      U"ऐसे ही", U"ऐसे", U"así", U"comme ça", U"ainsi", U"so", U"assim", U"begitu", U"seperti itu", U"như vậy", U"vậy"});
  static const List proceeding = longest_first({
      U"proceed", U"go ahead", U"do it", U"make it", U"let's do it", U"let's go", U"진행해 주세요", U"진행해주세요", U"진행해",
      U"진행해요", U"진행하세요", U"진행", U"해 주세요", U"해주세요", U"만들어 주세요", U"만들어주세요", U"進めてください", U"進めて",
      U"お願いします", U"作ってください", U"进行吧", U"進行吧", U"做吧", U"开始吧", U"開始吧", U"做", U"ทำเลย", U"จัดไป", U"เริ่มเลย",
      U"कर दीजिए", U"बना दीजिए", U"आगे बढ़िए", U"adelante", U"procede", U"hazlo", U"continúa", U"vas-y", U"continue", U"fais-le",
      U"mach weiter", U"mach das", U"mach es", U"pode fazer", U"prossiga", U"lanjut", U"lanjutkan", U"silakan", U"làm đi",
      U"tiến hành"});
  const Text bare = trimmed(point, U" .!?。！？，,~");
  // One word alone may be a list's item ("gas", "Super"): that is for the go-ahead's own reading to tell.
  if (bare.empty() || word_count(bare) > 8 || (word_count(bare) < 2 && !(spaceless(bare.lower.front()) && bare.size() >= 3))) return false;
  if (!nothing_but(bare, {&agreeing, &manner, &proceeding, &go_aheads(), &polite_words(), &filler_words(), &request_tails()})) return false;
  // Said with agreement or a verb of going on: "그렇게" alone is nothing at all.
  const bool agrees = !nothing_but(bare, {&manner, &proceeding, &go_aheads(), &polite_words(), &filler_words(), &request_tails()});
  const bool goes_on = !nothing_but(bare, {&manner, &agreeing, &polite_words(), &filler_words(), &request_tails()});
  return agrees || goes_on;
}

// "यह प्रस्तुति है", "this deck is", "这个讲座": the deck named, with a pronoun and a copula, once whom it is for was
// read off, says nothing of what it holds.
bool only_names_the_deck(const Text& point) {
  static const List pointing = {U"यह", U"ये", U"इस", U"वह", U"this", U"the", U"that", U"it", U"ce", U"cette", U"este", U"esta",
                                U"diese", U"dieser", U"die", U"der", U"das", U"essa", U"esta", U"questa", U"ini", U"itu", U"này",
                                U"这", U"這", U"这个", U"這個", U"이", U"이번", U"この", U"今回の", U"นี้"};
  static const List copulas = {U"है", U"हैं", U"होगी", U"होगा", U"थी", U"is", U"will be", U"est", U"sera", U"es", U"será",
                               U"ist", U"wird", U"é", U"è", U"adalah", U"là", U"是", U"です", U"입니다", U"이에요", U"คือ"};
  // The deck's noun alone may be an item ("Training"): only with the pronoun or copula is it a statement.
  return nothing_but(point, {&pointing, &vehicle_words(), &copulas}) && !nothing_but(point, {&pointing, &copulas}) &&
         !nothing_but(point, {&vehicle_words()});
}

// "they like big text", "字要大一点", "글씨는 크게": a wish for how large the writing is, a word for the text and
// one of size in a short clause, is about the look of the slides; among the items after a colon it is one.
bool asks_large_text(const Text& point, const Text& source) {
  static const List text_words = {U"text", U"font", U"fonts", U"letters", U"lettering", U"writing", U"texto", U"letra", U"letras",
                                  U"fuente", U"texte", U"police", U"caractères", U"écriture", U"schrift", U"buchstaben",
                                  U"schriftgröße", U"fonte", U"testo", U"carattere", U"caratteri", U"tekst", U"letters",
                                  U"huruf", U"tulisan", U"teks", U"chữ", U"phông chữ", U"字", U"字体", U"字體", U"文字", U"フォント",
                                  U"글씨", U"글자", U"폰트", U"ตัวอักษร", U"ตัวหนังสือ", U"ฟอนต์", U"अक्षर", U"फ़ॉन्ट", U"फॉन्ट",
                                  U"टेक्स्ट", U"шрифт", U"текст", U"czcionka", U"litery"};
  static const List large = {U"big", U"bigger", U"large", U"larger", U"huge", U"grande", U"grandes", U"más grande", U"gros",
                             U"grosse", U"grand", U"plus grand", U"groß", U"große", U"großen", U"größer", U"größere", U"maior",
                             U"maiores", U"grandi", U"più grande", U"groot", U"grote", U"groter", U"besar", U"lebih besar",
                             U"to", U"lớn", U"大", U"大き", U"크게", U"큰", U"크", U"ใหญ่", U"बड़े", U"बड़ा", U"बड़ी",
                             U"крупный", U"крупным", U"крупно", U"большой", U"duże", U"duża"};
  const Text bare = trimmed(point);
  const auto has = [&](const List& list) {
    return std::any_of(list.begin(), list.end(), [&](const auto& w) {
      return spaceless(w.front()) || hangul(w.front()) || thai(w.front()) ? bare.lower.find(w) != npos : find_phrase(bare, w) != npos;
    });
  };
  const bool joined = !bare.empty() && (spaceless(bare.lower.front()) || hangul(bare.lower.front()) || thai(bare.lower.front()));
  if (joined ? bare.size() > 10 : words(bare).size() > 6) return false;
  // "数字" is a figure, not the writing.
  if (bare.lower.find(U"数字") != npos || bare.lower.find(U"數字") != npos) return false;
  if (!has(text_words) || !has(large)) return false;
  const std::size_t at = source.lower.find(bare.lower);
  if (at == npos) return true;
  std::size_t from = at;
  while (from > 0 && !ends_sentence_at(source, from - 1)) --from;
  return source.slice(from, at).typed.find_first_of(U":：") == npos;
}

// "ages 8 to 11", "8-11岁", "อายุ 8-11 ปี": the ages of the listeners said beside them, figures and words of age only.
bool only_ages(const Text& point) {
  static const List age_words = longest_first({
      U"ages", U"age", U"aged", U"years", U"year", U"yrs", U"yr", U"old", U"year-olds", U"year-old", U"olds", U"to", U"through",
      U"and", U"between", U"from", U"de", U"a", U"à", U"y", U"et", U"entre", U"años", U"anos", U"ans", U"âgés", U"âgées",
      U"edad", U"edades", U"idade", U"idades", U"jahre", U"jahren", U"alt", U"bis", U"und", U"zwischen", U"im", U"alter", U"von",
      U"anni", U"età", U"da", U"e", U"jaar", U"tot", U"van", U"usia", U"umur", U"sampai", U"hingga", U"tahun", U"dan",
      U"tuổi", U"đến", U"từ", U"lứa", U"岁", U"歲", U"到", U"至", U"歳", U"才", U"から", U"まで", U"세", U"살", U"에서", U"부터",
      U"까지", U"อายุ", U"ปี", U"ถึง", U"साल", U"वर्ष", U"से", U"तक", U"की", U"उम्र", U"lat", U"od", U"do", U"лет", U"от", U"до"});
  std::u32string rest = trimmed(point).lower;
  if (rest.empty()) return false;
  bool figure = false;
  for (char32_t& c : rest) {
    if (digit_value(c) >= 0) {
      figure = true;
      c = U' ';
    } else if (std::u32string_view(U"-–~～〜+,").find(c) != std::u32string_view::npos) {
      c = U' ';
    }
  }
  if (!figure) return false;
  bool aged = false;
  // Written on in the unspaced scripts ("8到11岁"): the words are taken off where they stand.
  for (const auto& word : age_words) {
    const bool glued = spaceless(word.front()) || hangul(word.front()) || thai(word.front());
    if (!glued) continue;
    for (std::size_t at = rest.find(word); at != npos; at = rest.find(word)) {
      rest.replace(at, word.size(), U" ");
      aged = true;
    }
  }
  for (const Text& word : words(Text::of(rest))) {
    const Text w = trimmed(word);
    if (w.empty()) continue;
    if (!one_of(age_words, w.lower)) return false;
    static const List marking = {U"ages", U"age", U"aged", U"years", U"year", U"yrs", U"year-olds", U"year-old", U"años",
                                 U"anos", U"ans", U"jahre", U"jahren", U"anni", U"jaar", U"tahun", U"usia", U"umur", U"tuổi",
                                 U"साल", U"वर्ष", U"उम्र", U"lat", U"лет", U"edad", U"idade", U"età", U"alter"};
    if (one_of(marking, w.lower)) aged = true;
  }
  return aged;
}

// "meine Lehrerin sagt, höchstens sechs Folien": who gave the count, with the verb of saying that reports it.
bool reports_count_after(const Text& point, const Text& source) {
  static const List saying = {U"says", U"said", U"sagt", U"meint", U"dice", U"dijo", U"diz", U"disse", U"dit", U"zegt", U"mówi",
                              U"bilang", U"katanya", U"säger", U"siger", U"sier", U"říká", U"говорит", U"каже"};
  const auto all = words(trimmed(point));
  if (all.size() < 2 || !one_of(saying, trimmed(all.back()).lower)) return false;
  const std::size_t at = source.lower.find(trimmed(point).lower);
  if (at == npos) return false;
  const Text after = trimmed(source.slice(at + trimmed(point).size(), source.size()), U" ,:;");
  const auto span = count_span(after);
  return span && span->from <= 12;
}

// "kb. 12 dia", "aprox. 9 diapositivas": a short word cut off by a dot right before a count abbreviates how near the
// count is, and names no point.
bool abbreviates_before_count(const Text& point, const Text& source) {
  const Text bare = trimmed(point);
  if (bare.empty() || bare.size() > 5 || !std::all_of(bare.lower.begin(), bare.lower.end(), [](char32_t c) { return word_char(c); })) return false;
  for (std::size_t at = source.lower.find(bare.lower); at != npos; at = source.lower.find(bare.lower, at + 1)) {
    if (at > 0 && word_char(source.lower[at - 1])) continue;
    // The last item of a list closes its sentence the same way ("…, Holz, Metall. 5 Folien"): a list said before it
    // in its sentence, or a joiner right before it, makes it an item.
    std::size_t from = at;
    while (from > 0 && !ends_sentence_at(source, from - 1)) --from;
    const Text before = source.slice(from, at);
    const auto marks = std::count_if(before.typed.begin(), before.typed.end(), [](char32_t c) { return c == U',' || c == U'，' || c == U'、'; });
    const auto prior = words(before);
    if (before.typed.find_first_of(U":：") != npos || marks >= 2 || (!prior.empty() && one_of(conjunctions(), trimmed(prior.back()).lower))) continue;
    const std::size_t dot = at + bare.size();
    if (dot >= source.size() || source.typed[dot] != U'.') continue;
    std::size_t next = dot + 1;
    while (next < source.size() && is_space(source.typed[next])) ++next;
    std::size_t end = next;
    while (end < source.size() && !ends_sentence_at(source, end) && std::u32string_view(U",，;").find(source.typed[end]) == std::u32string_view::npos) ++end;
    const Text after = source.slice(next, end);
    if (const auto span = count_span(after); span && span->from == 0) return true;
  }
  return false;
}

Text without_wished_verb(const Text& point) {
  static const List markers = {U"to", U"zu", U"untuk", U"de", U"d'"};
  static const List particles = {U"on", U"about", U"into", U"over", U"upon", U"through", U"sobre", U"de", U"sur", U"über", U"su", U"di"};
  const auto all = words(point);
  std::size_t w = 0;
  while (w < all.size() && one_of(asking_pronouns(), trimmed(all[w]).lower)) ++w;
  if (w >= all.size()) return point;
  std::size_t at = point.lower.find(all[w].lower);
  const Text from = point.slice(at, point.size());
  const auto wish = std::find_if(wanting_verbs().begin(), wanting_verbs().end(), [&](const auto& v) {
    return !spaceless(v.front()) && v.size() < from.size() && starts_with_phrase(from, v);
  });
  if (wish == wanting_verbs().end()) return point;
  auto rest = words(trimmed(from.slice(wish->size(), from.size())));
  std::size_t r = 0;
  const bool marked = !rest.empty() && one_of(markers, trimmed(rest[0]).lower);
  if (marked) ++r;
  if (r >= rest.size()) return point;
  const std::u32string verb = trimmed(rest[r]).lower;
  const bool infinitive = verb.size() > 3 && (verb.ends_with(U"ar") || verb.ends_with(U"er") || verb.ends_with(U"ir") || verb.ends_with(U"re"));
  if (!(marked || infinitive) || !std::all_of(verb.begin(), verb.end(), [](char32_t c) { return word_char(c); })) return point;
  if (one_of(articles(), verb) || one_of(possessives(), verb) || one_of(slide_words(), verb) || vehicle_in(rest[r]).from != npos) return point;
  ++r;
  if (r < rest.size() && one_of(particles, trimmed(rest[r]).lower)) ++r;
  if (r >= rest.size()) return point;
  std::size_t start = at + wish->size();
  for (std::size_t k = 0; k <= r && start != npos; ++k) {
    start = point.lower.find(rest[k].lower, start);
    if (k < r && start != npos) start += rest[k].size();
  }
  if (start == npos) return point;
  // The words before the item are the wish and its verb alone.
  return trimmed(point.slice(start, point.size()));
}

}  // namespace

namespace reading {
const List& item_count_pointers() {
  static const List list = longest_first({U"の", U"这", U"這", U"这样", U"這樣", U"这些", U"這些", U"那", U"那些", U"이",
                                          U"이렇게", U"이런", U"요"});
  return list;
}
}  // namespace reading

// "…, 치아 관리 이렇게 세 가지", "these three things", "の3つ", "这三点": how many items the request says it names, or 0.
std::size_t stated_item_count(const Text& source) {
  static const List nouns = {U"things", U"topics", U"points", U"parts", U"items", U"choses", U"sujets", U"points", U"cosas",
                             U"temas", U"puntos", U"coisas", U"pontos", U"cose", U"punti", U"temi", U"dinge", U"punkte",
                             U"themen", U"punten", U"onderwerpen", U"hal", U"poin", U"điều", U"ý", U"phần", U"điểm",
                             U"बिंदु", U"बातें", U"चीज़ें", U"चीजें", U"विषय", U"가지", U"개", U"항목", U"пункта", U"пункты", U"темы"};
  static const std::pair<std::u32string_view, std::size_t> native[] = {
      {U"두", 2}, {U"세", 3}, {U"네", 4}, {U"다섯", 5}, {U"여섯", 6}, {U"二", 2}, {U"两", 2}, {U"兩", 2}, {U"三", 3},
      {U"四", 4}, {U"五", 5}, {U"六", 6}};
  const auto value = [&](std::u32string_view word) -> std::size_t {
    if (!word.empty() && std::all_of(word.begin(), word.end(), [](char32_t c) { return digit_value(c) >= 0; })) {
      std::size_t n = 0;
      for (char32_t c : word) n = n * 10 + static_cast<std::size_t>(digit_value(c));
      return n;
    }
    for (const auto& [said, n] : native) {
      if (word == said) return n;
    }
    const auto n = number_word_value(word);
    return n && *n > 1 && *n < 13 ? static_cast<std::size_t>(*n) : 0;
  };
  static const List particles = longest_first({U"로", U"으로", U"를", U"을", U"는", U"은", U"만", U"도", U"요"});
  const auto all = words(source);
  for (std::size_t k = 0; k + 1 < all.size(); ++k) {
    const std::size_t n = value(trimmed(all[k]).lower);
    if (n < 2) continue;
    std::u32string noun = trimmed(all[k + 1], U" ,.!?:;").lower;
    for (const auto& particle : particles) {
      if (noun.size() > particle.size() && noun.ends_with(particle)) {
        noun.resize(noun.size() - particle.size());
        break;
      }
    }
    if (one_of(nouns, noun)) return n;
  }
  // Written on: "の3つ", "这三点", "三つの".
  const std::u32string& s = source.lower;
  for (std::size_t i = 1; i + 1 < s.size(); ++i) {
    if (std::u32string_view(U"の这這").find(s[i - 1]) == std::u32string_view::npos) continue;
    const std::size_t n = value(std::u32string_view(s).substr(i, 1));
    if (n >= 2 && std::u32string_view(U"つ点點项項").find(s[i + 1]) != std::u32string_view::npos) return n;
  }
  return 0;
}

Text without_glued_point_label(const Text& point) {
  // A particle or verb after the label makes it a clause of its own ("หัวข้อคือ", "主题是", "주제는"), read elsewhere.
  static const List after_label = {U"คือ", U"มี", U"ได้แก่", U"ที่", U"ของ", U"是", U"有", U"的", U"为", U"為", U"は", U"が", U"の",
                                   U"を", U"も", U"と", U"은", U"는", U"이", U"가", U"을", U"를", U"도", U"로", U"으로"};
  for (const auto& label : point_labels()) {
    if (label.empty() || !(spaceless(label.front()) || thai(label.front())) || !point.lower.starts_with(label)) continue;
    Text rest = point.slice(label.size(), point.size());
    if (rest.empty() || !(word_char(rest.typed.front()) || is_space(rest.typed.front()))) continue;
    rest = trimmed(rest);
    if (rest.size() < 2 || std::any_of(after_label.begin(), after_label.end(), [&](const auto& p) { return rest.lower.starts_with(p); })) continue;
    // "หัวข้อย่อยมี", "主要内容": a word that qualifies the label, or the verb of having after it, keeps the label a head.
    static const List qualifying = {U"ย่อย", U"หลัก", U"สำคัญ", U"主要", U"子", U"要点"};
    if (std::any_of(qualifying.begin(), qualifying.end(), [&](const auto& q) { return rest.lower.starts_with(q); })) return point;
    if (std::any_of(having_leads().begin(), having_leads().end(), [&](const auto& h) { return rest.lower.ends_with(h); })) return point;
    return rest;
  }
  return point;
}

bool german_infinitive(const Text& word) {
  return !word.typed.empty() && word.typed == word.lower && word.lower.size() >= 4 && word.lower.ends_with(U"n") &&
         std::all_of(word.lower.begin(), word.lower.end(), [](char32_t c) { return word_char(c) && digit_value(c) < 0; });
}

const List& german_modals() {
  static const List list = {U"soll", U"sollte", U"sollen", U"sollten", U"möchte", U"möchten", U"will", U"wollen", U"werde",
                            U"werden", U"wird", U"kann", U"können", U"muss", U"müssen", U"würde", U"würden", U"darf",
                            U"dürfen", U"mag", U"täte"};
  return list;
}

// German brackets a clause between its modal and the infinitive at its end ("Ich möchte A, B und C zeigen", "Es
// soll um A, B und C gehen"): with nouns between, the subject and modal before the first item and the verb after the
// last are the frame, none of the items. A list of doings ends each part with its verb and keeps them all.
void without_german_modal_frame(std::vector<Text>& parts) {
  static const List after_modal = {U"dabei", U"auch", U"noch", U"bitte", U"gern", U"gerne", U"darin", U"um", U"kurz", U"vor allem"};
  const auto capital = [](const Text& word) { return !word.typed.empty() && word.typed.front() != word.lower.front(); };
  for (std::size_t last = 1; last < parts.size(); ++last) {
    const auto all = words(parts[last]);
    if (all.size() < 2 || !german_infinitive(trimmed(all.back()))) continue;
    if (std::none_of(all.begin(), all.end() - 1, [&](const Text& w) { return capital(trimmed(w)); })) continue;
    for (std::size_t k = last; k-- > 0 && last - k <= 8;) {
      const auto said = words(parts[k]);
      if (said.empty() || german_infinitive(trimmed(said.back()))) break;
      std::size_t modal = npos;
      for (std::size_t m = 0; m < said.size() && m < 4; ++m) {
        if (one_of(german_modals(), trimmed(said[m]).lower)) {
          modal = m;
          break;
        }
      }
      if (modal == npos) continue;
      // Only a pronoun or a word of asking before the modal: "Die Präsentation soll …" was read as the deck.
      static const List subjects = {U"ich", U"wir", U"es", U"er", U"sie", U"man", U"du", U"ihr", U"bitte", U"dann", U"und", U"auch"};
      bool framed = true;
      for (std::size_t m = 0; m < modal; ++m) framed = framed && one_of(subjects, trimmed(said[m]).lower);
      if (!framed) break;
      Text rest = trimmed(parts[k].slice(parts[k].lower.find(said[modal].lower) + said[modal].size(), parts[k].size()));
      rest = without_leading(rest, {&after_modal});
      if (trimmed(rest).empty()) break;
      parts[k] = trimmed(rest);
      parts[last] = trimmed(parts[last].slice(0, parts[last].lower.rfind(all.back().lower)));
      break;
    }
  }
}

// German keeps the infinitive of a modal clause for its end ("Es soll um A, B und C gehen", "Ich will A, B und
// das Backen zeigen"): said after the last of several noun items, it is the clause's verb, none of the item.
// Lower case tells the verb from a noun; a list whose items all end so is a list of doings and keeps them.
Text without_german_closing_infinitive(const Text& point, const std::vector<Text>& items, const Text& source) {
  const auto all = words(point);
  if (all.size() < 2 || items.size() < 2) return point;
  const Text verb = trimmed(all.back());
  const auto ends_in_infinitive = [](const Text& word) {
    return !word.typed.empty() && word.typed == word.lower && word.lower.size() >= 4 && word.lower.ends_with(U"n") &&
           std::all_of(word.lower.begin(), word.lower.end(), [](char32_t c) { return word_char(c) && digit_value(c) < 0; });
  };
  if (!ends_in_infinitive(verb)) return point;
  const auto capital = [](const Text& word) { return !word.typed.empty() && word.typed.front() != word.lower.front(); };
  if (std::none_of(all.begin(), all.end() - 1, [&](const Text& w) { return capital(trimmed(w)); })) return point;
  for (std::size_t k = 0; k + 1 < items.size(); ++k) {
    const auto said = words(trimmed(items[k]));
    if (said.empty() || ends_in_infinitive(trimmed(said.back()))) return point;
  }
  // The modal that waits for the infinitive stands in the same sentence before the items.
  static const List modals = {U"soll", U"sollte", U"sollen", U"sollten", U"möchte", U"möchten", U"will", U"wollen",
                              U"werde", U"werden", U"wird", U"kann", U"können", U"muss", U"müssen", U"würde", U"würden",
                              U"darf", U"dürfen", U"mag", U"täte"};
  const std::size_t at = source.lower.find(point.lower);
  if (at == npos) return point;
  std::size_t from = at;
  while (from > 0 && !ends_sentence_at(source, from - 1)) --from;
  const auto before = words(source.slice(from, at));
  if (std::none_of(before.begin(), before.end(), [](const Text& w) { return one_of(modals, trimmed(w).lower); })) return point;
  return trimmed(point.slice(0, point.lower.rfind(verb.lower)));
}

std::vector<std::string> points_of(const std::vector<std::string>& clauses, std::size_t limit, std::string_view conversation,
                                   std::string_view source) {
  std::vector<std::string> points;
  std::vector<Text> parts;
  std::string all;
  for (const auto& clause : clauses) all += clause + "\n";
  // A short answer says too little on its own: read with what came before it.
  auto language = identified_language(std::string(conversation) + "\n" + all);
  if (!language) language = identified_language(all);
  // A short list says too little of its language: the request it came in says more.
  if (!language && !source.empty()) language = identified_language(source);
  const List& own = conjunctions_of(language);
  // Portuguese writes as its article the "o" that Polish and Czech write for "about".
  const bool article_o = language && (*language == "pt" || *language == "gl");
  for (const auto& clause : clauses) {
    // An item of a list is one point, "and" or commas and all ("1) accounts and access").
    const bool marked = marker_length(Text::of(clause).typed) > 0 && clause.find('\n') == std::string::npos;
    const Text line = marked ? without_marker(trimmed(Text::of(clause))) : Text::of(clause);
    // "1) light 2) water 3) soil": a list numbered inside the line gives an item at each number.
    const auto numbered = clause.find('\n') == std::string::npos ? inline_list(line, marked) : std::nullopt;
    if (marked || numbered) {
      for (const Text& item : numbered ? numbered->items : std::vector<Text>{line}) {
        const Text from = source.empty() ? line : Text::of(source);
        const Text point = with_closing_apostrophe(with_closing_bracket(trimmed(without_point_lead(item)), from), from);
        std::string utf8 = point.utf8();
        if (!point.empty() && points.size() < limit && std::find(points.begin(), points.end(), utf8) == points.end()) {
          points.push_back(std::move(utf8));
        }
      }
      if (!numbered || numbered->head.empty()) continue;
    }
    for (auto& part : split_clauses(numbered ? numbered->head : Text::of(clause))) parts.push_back(std::move(part));
  }
  without_german_relative(parts);
  without_german_verb_frame(parts);
  if (language && *language == "de") without_german_modal_frame(parts);
  {
    std::vector<Text> cut;
    for (const auto& part : parts) {
      for (auto& piece : split_at_verb_last_order(part)) cut.push_back(std::move(piece));
    }
    parts = std::move(cut);
  }
  // A clause about the listeners ("most of them speak Spanish"), about what the deck is for ("es para un
  // intercambio escolar") or counting the items again ("those three things") is context, not a point.
  // Read only in a request as said (with its source), never in a deck's own text.
  if (!source.empty()) {
    // "curado: esos son los temas": what the colon leads to only points back at the items.
    for (auto& part : parts) {
      const std::size_t colon = part.typed.find_first_of(U":：");
      if (colon != npos && colon > 0 && points_back_at_items(trimmed(part.slice(colon + 1, part.size())))) {
        part = trimmed(part.slice(0, colon));
      }
    }
    // "Also it's headed to the staff", "Ah, et elle sera lue en classe": an interjection or a joiner before a
    // statement about the deck leaves it one.
    static const List asides = longest_first({U"oh", U"ah", U"and", U"also", U"btw", U"by the way", U"plus", U"et",
                                              U"puis", U"aussi", U"y", U"además", U"e", U"também", U"und", U"außerdem",
                                              U"auch", U"en", U"ook", U"i", U"też", U"inoltre", U"anche", U"och"});
    std::erase_if(parts, [&](const Text& part) {
      const Text unled = without_leading(trimmed(part), {&asides});
      if (unled.size() < trimmed(part).size() && !unled.empty() && tells_of_the_deck(unled, language)) return true;
      // Among the items a colon leads into, such a clause is one of them ("Topics: my students are curious, …").
      const auto after_colon = [&] {
        const Text said = Text::of(source);
        const std::size_t at = said.lower.find(trimmed(part).lower);
        if (at == npos) return false;
        std::size_t from = at;
        while (from > 0 && !ends_sentence_at(said, from - 1)) --from;
        return said.slice(from, at).typed.find_first_of(U":：") != npos;
      };
      return tells_of_others(part) || (tells_of_own_people(without_leading(trimmed(part), {&asides})) && !after_colon()) || remarks_in_passing(part) || tells_of_own_doing(part) || tells_of_purpose(part) || counts_the_items(part) ||
             points_back_at_items(part) || tells_of_the_deck(part, language) ||
             tells_of_the_deck(trimmed(without_point_lead(part)), language);
    });
    parts = with_dashes_joined(with_inner_marks_joined(with_abbreviations_joined(parts, Text::of(source)), Text::of(source)), Text::of(source));
    parts = with_brackets_joined(parts, Text::of(source));
    // A list given in an earlier message counts as one elsewhere.
    std::string_view earlier = conversation;
    if (const std::size_t at = earlier.rfind(source); at != std::string_view::npos && !source.empty()) earlier = earlier.substr(0, at);
    const Text before = Text::of(earlier);
    parts = without_asides_to_settings(parts, Text::of(source), listed_by_colon(before, before.size(), before.size()));
    parts = without_people_described(parts, Text::of(source));
    parts = without_relatives_of_listeners(parts, Text::of(source));
    // "और हाँ, …", "oh yes, …", "ah sí, …": an interjection of recalling, with its joiner, before what is added.
    {
      static const List recalling = {U"हाँ", U"हां", U"haan", U"han", U"yes", U"oh yes", U"oh", U"ah", U"sí", U"oui", U"ah oui",
                                     U"ja", U"ah ja", U"sim", U"ah sim", U"iya", U"oh iya", U"à", U"ừ", U"ờ", U"อ้อ", U"เออ", U"对了",
                                     U"對了", U"そうだ", U"あ", U"아", U"참"};
      std::erase_if(parts, [&](const Text& part) {
        return !trimmed(part).empty() && nothing_but(trimmed(part, U" ,.!"), {&conjunctions(), &recalling});
      });
    }
    parts = without_sentences_declining_points(parts, Text::of(source));
    parts = without_sentences_before_labelled_list(parts, Text::of(source));
    // "génial, ça me va très bien, merci", "perfecto, eso me sirve, gracias": beside thanks, a short statement of the
    // plan as it is ("that", "ça", "eso" its subject) only approves it.
    {
      static const List thanks = {U"thanks", U"thank you", U"thx", U"merci", U"gracias", U"danke", U"obrigado", U"obrigada",
                                  U"grazie", U"bedankt", U"dank je", U"dank u", U"terima kasih", U"makasih", U"cảm ơn", U"谢谢",
                                  U"謝謝", U"ありがとう", U"감사", U"고마워", U"ขอบคุณ", U"धन्यवाद", U"dziękuję", U"спасибо", U"tack", U"kiitos"};
      static const List that = {U"that", U"that's", U"this", U"it", U"it's", U"ça", U"cela", U"c'est", U"eso", U"esto", U"das",
                                U"dit", U"dat", U"isso", U"isto", U"questo", U"ciò", U"to", U"这", U"這", U"那", U"それ", U"これ"};
      const Text said = Text::of(source);
      const bool thanked = std::any_of(thanks.begin(), thanks.end(), [&](const auto& t) {
        return spaceless(t.front()) || hangul(t.front()) || thai(t.front()) ? said.lower.find(t) != npos : find_phrase(said, t) != npos;
      });
      if (thanked) {
        std::erase_if(parts, [&](const Text& part) {
          const auto all = words(trimmed(part));
          return all.size() >= 2 && all.size() <= 6 && one_of(that, trimmed(all.front()).lower) && part.typed.find_first_of(U":：") == npos &&
                 !leads_into_items(part) && !adds_point(part);
        });
      }
    }
  }
  const auto whole = source.empty() ? std::vector<bool>(parts.size(), false) : items_kept_whole(parts, Text::of(source));
  const auto heads = source.empty() ? std::vector<bool>(parts.size(), false) : list_heads(parts, Text::of(source));
  const auto [part_starts, part_ends] = source.empty() ? Spans{} : spans_of(parts, Text::of(source));
  std::vector<Text> items;
  // Items whose part opened with a word that puts it after another ("then about X"), which reading the
  // lead took off.
  std::vector<bool> following;
  for (std::size_t k = 0; k < parts.size(); ++k) {
    // The head of a colon that opens a list leads into it ("J'aimerais aborder :", "Gồm:").
    if (heads[k]) continue;
    const Text bare = without_order_closing(without_items_counted_after(after_list_opening(without_marker(parts[k]))), k > 0 || parts.size() == 1);
    Text clause = with_joined_gerund_lead(without_korean_content_noun(without_order_after(without_point_lead(bare)), bare), bare);
    // "X, dealing with Y, Z": past a comma inside a list, an "-ing" lead opens no list; it is the item's own wording.
    if (k > 0 && k < part_starts.size() && part_starts[k] != npos && part_ends[k - 1] != npos && part_ends[k - 1] <= part_starts[k] &&
        k + 1 < parts.size() && trimmed(Text::of(source).slice(part_ends[k - 1], part_starts[k]), U" \t").typed == U",") {
      clause = with_joined_gerund_lead(clause, Text::of(U"and " + trimmed(parts[k]).typed));
    }
    const bool follows = k > 0 && follows_in_order(trimmed(bare)) && !follows_in_order(trimmed(clause));
    const std::size_t first = items.size();
    // "…, planets, and lastly comets and asteroids": a word of order leads one step of the list; a joiner after it
    // joins inside that step.
    // A second word of order after the joiner makes it join two steps ("then X and finally Y").
    const auto one_step_only = [&] {
      const auto steps = split_conjunctions(bare, own);
      return std::none_of(steps.begin() + (steps.empty() ? 0 : 1), steps.end(), [](const Text& step) {
        return sequence_word_in(trimmed(step)).first != npos;
      });
    };
    const bool one_step = k > 0 && opens_last_step(bare) && !heads[k - 1] && word_count(clause) <= 10 && one_step_only();
    const bool one_later_item = k > 0 && !heads[k - 1] && joins_inside_later_item(trimmed(without_marker(parts[k])), clause, own, language);
    const auto [step_from, step_to] = whole[k] || one_step || one_later_item ? std::pair{npos, npos} : last_step_joiner(clause, own);
    if (whole[k] || one_step || one_later_item || holds_bracketed_list(clause)) items.push_back(clause);
    else if (step_from != npos && k + 1 == parts.size() && word_count(clause.slice(step_to, clause.size())) <= 10) {
      for (auto& part : split_conjunctions(trimmed(clause.slice(0, step_from)), own)) items.push_back(std::move(part));
      items.push_back(trimmed(clause.slice(step_to, clause.size())));
    }
    else for (auto& part : split_conjunctions(clause, own, !(source.empty() ? false : listed_by_marks(clause, Text::of(source))))) items.push_back(std::move(part));
    // "habla de X y de Y", "talk about X and about Y": the preposition the verb took comes again after the joiner.
    if (const auto again = preposition_led_by_verb(bare, clause)) {
      for (std::size_t i = first + 1; i < items.size(); ++i) items[i] = without_leading(items[i], {&*again});
    }
    following.resize(items.size(), false);
    if (follows && items.size() > first) following[first] = true;
  }
  // "예방접종이랑 중성화, 치아 관리 이렇게 세 가지": one item short of the count the request states, the one item whose
  // joiner parts it in two holds two of them.
  if (!source.empty() && items.size() >= 2) {
    if (const std::size_t stated = stated_item_count(Text::of(source)); stated == items.size() + 1) {
      std::optional<std::size_t> joined;
      std::vector<Text> halves;
      for (std::size_t i = 0; i < items.size(); ++i) {
        auto apart = split_particles(trimmed(items[i]));
        if (apart.size() != 2) apart = split_conjunctions(trimmed(items[i]), own);
        if (apart.size() != 2) continue;
        if (joined) {
          joined.reset();
          break;
        }
        joined = i;
        halves = apart;
      }
      if (joined) {
        items.erase(items.begin() + static_cast<std::ptrdiff_t>(*joined));
        items.insert(items.begin() + static_cast<std::ptrdiff_t>(*joined), halves.begin(), halves.end());
        following.insert(following.begin() + static_cast<std::ptrdiff_t>(*joined), false);
      }
    }
  }
  // Words that order the points count only when they order two or more of them: "first aid" stays.
  const auto ordered_item = [](const Text& item) {
    return sequence_word_in(trimmed(item)).first != npos || sequence_word_in(trimmed(without_point_lead(item))).first != npos;
  };
  std::ptrdiff_t ordered = 0;
  for (std::size_t i = 0; i < items.size(); ++i) {
    if (following[i] || ordered_item(items[i]) || sequence_word_alone(trimmed(items[i]))) ++ordered;
  }
  // After a verb of talking, a list whose every item opens with the preposition of what is spoken of: the
  // preposition is the verb's, none of the items'.
  bool spoken_of_list = items.size() >= 2 && !source.empty();
  for (std::size_t i = 1; spoken_of_list && i < items.size(); ++i) {
    spoken_of_list = spoken_of_preposition(trimmed(without_point_lead(items[i]))) > 0;
  }
  // The first item keeps the preposition its verb took ("hablar del programa, el presupuesto y …"), or the
  // lead of speaking took it with it ("parle des X, du Y"): the article it held is the item's.
  bool first_spoken_of = false;
  std::optional<Text> first_article;
  if (!items.empty() && !source.empty()) {
    const Text from = Text::of(source);
    const Text first = trimmed(without_point_lead(items[0]));
    const std::size_t at = from.lower.find(first.lower);
    const auto before = at == npos ? std::vector<Text>{} : words(from.slice(0, at));
    const bool after_verb = !before.empty() && one_of(speaking_verbs(), before.back().lower);
    const Text led = before.size() >= 2 ? Text::of(before.back().typed + U" " + first.typed) : Text{};
    // "parler de l'histoire": the preposition the verb took may have been read with the elided article after it.
    const std::size_t took = spoken_of_preposition(led);
    const bool verb_took_it = before.size() >= 2 && one_of(speaking_verbs(), before[before.size() - 2].lower) &&
                              (took == before.back().size() ||
                               (took > before.back().size() && spoken_of_preposition(Text::of(before.back().typed + U" x")) == before.back().size()));
    first_spoken_of = after_verb && spoken_of_preposition(first) > 0;
    spoken_of_list = spoken_of_list && (first_spoken_of || verb_took_it);
    if (verb_took_it) first_article = with_article_of_preposition(led, before.back().size(), language);
  }
  // Ages said once beside the listeners are theirs; a list of age ranges ("0-2 years, 3-5 years") is the deck's.
  const auto ages_said = std::count_if(items.begin(), items.end(), [](const Text& item) { return only_ages(trimmed(item)); });
  bool had_lead = false;
  for (std::size_t i = 0; i < items.size(); ++i) {
    const Text& item = items[i];
    // "첫째, X. 둘째, Y": a word of order parted from its item by a comma.
    if (ordered >= 2 && sequence_word_alone(trimmed(item))) continue;
    Text point = trimmed(without_point_lead(without_passive_list_frame(item)));
    // Worded with an "-ing" lead after the joiner of the list ("and dealing with X"): the lead is the item's.
    if (const Text led = trimmed(item); joined_gerund_lead(Text::of(U"and " + led.typed)).first != npos) {
      point = with_joined_gerund_lead(point, Text::of(U"and " + led.typed));
    }
    // "Lav 6 slides om X, Y og Z", "Make slides about X, Y and Z" once the subject was named: the preposition of
    // the topic right after the slides leads the list, no part of its first item.
    if (i == 0 && items.size() >= 2 && !source.empty()) {
      static const List topic_prepositions = longest_first({U"about", U"regarding", U"om", U"über", U"sur", U"sobre", U"despre", U"over",
                                                            U"tentang", U"mengenai", U"про", U"об", U"à propos de",
                                                            U"acerca de", U"riguardo a", U"a proposito di"});
      for (const auto& preposition : topic_prepositions) {
        if (preposition.size() >= point.size() || !starts_with_phrase(point, preposition)) continue;
        const Text from = Text::of(source);
        const std::size_t at = from.lower.find(point.lower);
        const auto before = at == npos ? std::vector<Text>{} : words(from.slice(0, at));
        // "…, over banden plakken, ketting smeren en …": or it opens the clause, after the comma of one that went,
        // the later items without it.
        bool opens_clause = at != npos && at > 0;
        for (std::size_t k = at; opens_clause && k > 0 && !is_space(from.typed[k - 1]); --k) opens_clause = false;
        if (opens_clause && at > 0) {
          std::size_t k = at;
          while (k > 0 && is_space(from.typed[k - 1])) --k;
          // After a colon the preposition is the item's own ("Sections: about us, …").
          opens_clause = k > 0 && std::u32string_view(U",;，；").find(from.typed[k - 1]) != std::u32string_view::npos;
        }
        const bool others_bare = std::none_of(items.begin() + 1, items.end(), [&](const Text& other) {
          return starts_with_phrase(trimmed(other), preposition);
        });
        if (!before.empty() && (one_of(slide_words(), trimmed(before.back()).lower) || vehicle_in(before.back()).from != npos ||
                                (opens_clause && others_bare && items.size() >= 3))) {
          point = trimmed(point.slice(preposition.size(), point.size()));
        }
        break;
      }
    }
    if (i == 0 && items.size() >= 2 && !source.empty()) point = without_unmarked_list_label(point);
    // "want to get into X, Y and Z", "quiero repasar X, Y y Z": a wish and the one verb it takes lead the first item of a
    // list of three or more, whatever the verb.
    if (i == 0 && items.size() >= 3 && !source.empty()) point = without_wished_verb(point);
    // "Points to go over are X": the label and its verb read off, the copula that linked them to the first item is
    // none of it ("is it safe" asks, so a copula only after a label or a verb of covering goes).
    if (i == 0 && !source.empty()) {
      static const List copulas = {U"are", U"is", U"will be", U"sont", U"seront", U"son", U"serán", U"são", U"serão", U"sono",
                                   U"sind", U"zijn", U"är", U"są"};
      for (const auto& copula : copulas) {
        if (copula.size() >= point.size() || !starts_with_phrase(point, copula)) continue;
        const Text from = Text::of(source);
        const std::size_t at = from.lower.find(point.lower);
        const auto before = at == npos ? std::vector<Text>{} : words(from.slice(0, at));
        // The label stands among the last words before it ("Points to go over are"); "aborder son enfance" has none.
        bool labelled = false;
        for (std::size_t k = before.size(); k > 0 && k + 3 > before.size() && !labelled; --k) labelled = one_of(point_labels(), trimmed(before[k - 1]).lower);
        if (labelled && (one_of(point_verbs(), trimmed(before.back()).lower) || one_of(point_labels(), trimmed(before.back()).lower))) {
          point = trimmed(point.slice(copula.size(), point.size()));
        }
        break;
      }
    }
    if (spoken_of_list || first_spoken_of || (first_article && i > 0)) {
      if (const std::size_t length = spoken_of_preposition(point)) point = with_article_of_preposition(point, length, language);
      else if (i == 0 && first_article && lower_u32(first_article->utf8()).ends_with(lower_u32(point.utf8()))) point = *first_article;
    }
    // "…, 재료 이렇게 넣어 주세요", "…这样": a word pointing back at the list said after its last item.
    static const List pointing_back = longest_first({U"이렇게", U"이렇게요", U"요렇게", U"这样", U"這樣", U"このように"});
    for (const auto& word : pointing_back) {
      if (word.size() + 1 < point.size() && ends_with_phrase(point, word) && is_space(point.lower[point.size() - word.size() - 1])) {
        point = trimmed(point.slice(0, point.size() - word.size()));
        break;
      }
      // "…健康这样3个": with a count after it the word closes the list even written on.
      const std::size_t at = point.lower.rfind(word);
      if (i + 1 == items.size() && at != npos && at > 0 && only_an_item_count(point.slice(at + word.size(), point.size()))) {
        point = trimmed(point.slice(0, at));
        break;
      }
    }
    // "อยากให้มีหัวข้อการเลือกตู้ การเปลี่ยนน้ำ …", "要讲主题A、B和C": where words are unspaced, the label of the points
    // may be written on to the first item with no colon; it labels the list, no part of the item.
    if (i == 0 && items.size() >= 2 && !source.empty()) point = without_glued_point_label(point);
    if (i + 1 == items.size() && language && *language == "de" && !source.empty()) {
      point = without_german_closing_infinitive(point, items, Text::of(source));
    }
    // "…扱いの2つ", "…烘焙这两个", "…재료 이 세 가지": the count of the items said after the last one, with the
    // word that points back at them, is none of it.
    if (i + 1 == items.size() && items.size() >= 2) {
      for (std::size_t at = 1; at < point.size(); ++at) {
        const Text tail = point.slice(at, point.size());
        const Text counted = without_leading(tail, {&item_count_pointers()});
        const bool pointed = counted.size() < tail.size() || tail.lower.starts_with(U"の");
        if (!pointed || counted.empty() || !only_an_item_count(counted)) continue;
        point = trimmed(point.slice(0, at));
        break;
      }
    }
    // "…, 청소 순서 이렇게 세 가지 넣어 주시고 …": a word pointing back at the list, as a word of its own after the last
    // item, closes it; what follows is the verb and the clauses after it.
    // "…, 메시지 보내기 정도만 간단하게요": a noun of extent after the last item closes it the same way.
    if (i + 1 == items.size() && items.size() >= 2) {
      static const List closing = {U"이렇게", U"요렇게", U"정도만", U"정도로", U"정도"};
      const auto all = words(point);
      for (std::size_t w = 1; w + 1 < all.size(); ++w) {
        if (!one_of(closing, trimmed(all[w]).lower)) continue;
        std::size_t at = 0;
        for (std::size_t k = 0; k <= w; ++k) at = point.lower.find(all[k].lower, k == 0 ? 0 : at + all[k - 1].size());
        if (at != npos) point = trimmed(point.slice(0, at));
        break;
      }
    }
    // "…、有名な温泉地、を含めて": a case particle that opens a part stands for the verb of the whole list, no item.
    if (!point.empty() && point.typed.front() == U'を') continue;
    // "รวม 8 สไลด์", "共 8 页": the word of totalling a count went with.
    static const List totalling = {U"รวม", U"ทั้งหมด", U"总共", U"總共", U"一共", U"共", U"合計", U"全部で", U"총", U"insgesamt", U"in total"};
    // "X, Y, Z – in this order": the closing said as a clause of its own.
    if (nothing_but(point, {&pointing_back}) || nothing_but(point, {&totalling}) || nothing_but(point, {&order_closings()})) continue;
    // "มีส้มตำ ลาบ ไก่ย่าง", "ada X, Y, Z": a verb of having leads the first item of a list of three or more.
    // "có thể", "có lẽ": a modal and a hedge begin with the verb of having.
    static const List having_words = {U"có thể", U"có lẽ", U"có phải", U"có khi"};
    if (i + 2 < items.size() && !had_lead && !std::any_of(having_words.begin(), having_words.end(), [&](const auto& w) { return starts_with_phrase(point, w); })) {
      const Text bare = without_leading(point, {&having_leads()});
      had_lead = bare.size() < point.size();
      point = bare;
    }
    // "then" after an item orders the list by itself ("seeds, feed, lalu harvest"); "first" needs another.
    const bool in_order = ordered >= 2 || (i > 0 && (following[i] || follows_in_order(trimmed(item)) || follows_in_order(point)));
    if (in_order && sequence_word_in(trimmed(item)).first != npos) point = trimmed(without_sequence_word(trimmed(item)));
    else if (in_order) point = trimmed(without_sequence_word(point));
    // "…, then show the dome tent, then the tarp": after a word of order, a verb of showing or covering opens
    // the step, as the verb of the first item did; what it shows is the item.
    if (in_order) {
      static const List showing = longest_first({U"show", U"demonstrate", U"present", U"explain", U"teach", U"go over",
                                                 U"walk through", U"montrer", U"montre", U"muestra", U"mostrar", U"mostra",
                                                 U"mostre", U"zeige", U"zeigen", U"toon", U"laat zien", U"pokaż", U"покажи"});
      for (const List* verbs : {&showing, &opening_verbs()}) {
        const Text bare = without_leading(point, {verbs});
        if (bare.size() < point.size() && word_count(bare) >= 1 && !opens_with_question_word(bare)) {
          point = trimmed(bare);
          break;
        }
      }
    }
    // "X first, then Y": the word after the first item says it comes first.
    if (std::any_of(items.begin() + static_cast<std::ptrdiff_t>(i) + 1, items.end(), ordered_item)) {
      point = trimmed(without_point_lead(without_trailing_first(point)));
    }
    // In a list put in order, what is spoken of may keep its preposition once the word of order went
    // with the joiner before it ("…, then about swarming").
    if (in_order) {
      // The preposition of what is spoken of, before an article ("luego de los platos", "poi di la pasta");
      // "de" alone is an article elsewhere ("daarna de taart").
      static const List spoken_of = {U"de", U"di", U"of"};
      static const List after_it = {U"la", U"las", U"los", U"l'", U"the", U"il", U"lo", U"gli", U"le", U"i"};
      Text bare = trimmed(without_leading(point, {&subject_markers()}));
      const auto elided = [](const std::u32string& word) {
        return word.size() > 2 && (word.starts_with(U"l'") || word.starts_with(U"l’"));
      };
      if (const auto all = words(bare); all.size() > 1 && one_of(spoken_of, all[0].lower) &&
                                        ((all.size() > 2 && one_of(after_it, all[1].lower)) || elided(all[1].lower))) {
        bare = trimmed(bare.slice(all[0].size(), bare.size()));
      }
      if (!bare.empty()) point = bare;
      if (article_o) point = with_article_o_back(point, item);
      // "parler des saisons, puis du climat": the article written on to the verb's preposition is the item's.
      if (const std::size_t length = spoken_of_preposition(point); length > 0 && (first_spoken_of || first_article)) {
        point = with_article_of_preposition(point, length, language);
      }
    }
    // "それと、X も": a word that joins the next item on, left alone before its comma; a Korean copula whose
    // noun was read as the listeners ("… 대상이라").
    if (nothing_but(trimmed(item), {&joiners_alone()})) continue;
    // "あんこの炊き方と、練りきりの作り方": a particle joining nouns stays before the comma that parts them.
    if (i + 1 < items.size()) point = without_joining_particle(point);
    // "…, och eldning": the joiner before the last item, in a language the lexicon's joiners miss.
    for (const List* joiners : {&conjunctions(), &own, &joiners_of(language)}) {
      for (const auto& word : *joiners) {
        if (!spaceless(word.front()) && word.size() < point.size() && starts_with_phrase(point, word)) {
          point = trimmed(point.slice(word.size(), point.size()));
          break;
        }
      }
    }
    // "ได้แก่" standing alone before the list it opens, "Sections:" above it, "です" or "please" left
    // over; a verb alone may be a point ("Lesen, Hören und Sprechen").
    // "以下の内容を入れて：", "다음 내용을 넣어 주세요:": the word that points on to the list, once its noun and verb went.
    static const List following = {U"以下", U"下記", U"次", U"以下の", U"下記の", U"次の", U"다음", U"아래", U"如下",
                                   U"以下几点", U"the following", U"following", U"folgende", U"folgendes", U"suivants",
                                   U"suivantes", U"siguientes", U"lo siguiente", U"seguintes", U"o seguinte", U"seguenti",
                                   U"volgende", U"berikut", U"sau đây", U"ต่อไปนี้", U"निम्नलिखित",
                                   // "内容は下記の通り", "as follows": the list is said on, below
                                   U"以下の通り", U"以下のとおり", U"下記の通り", U"次の通り", U"以下の通りです", U"以下のとおりです",
                                   U"as follows", U"wie folgt", U"comme suit", U"como sigue", U"como segue", U"come segue",
                                   U"als volgt", U"sebagai berikut", U"như sau", U"ดังนี้", U"다음과 같습니다", U"다음과 같아요"};
    // "受講者に向けたものです": the noun a sentence of whom it is for closes with ("もの", "거") is no point.
    // "…앞에서 하는 거야": the verb of doing with that noun, once whom it is done before was read.
    static const List bare_nouns = {U"もの", U"ものです", U"ものになります", U"物", U"거", U"것", U"거예요", U"것입니다", U"거야",
                                    U"하는 거야", U"하는 거예요", U"하는 거에요", U"할 거야", U"할 거예요", U"할 거에요", U"하는 거",
                                    U"할 거", U"하는 겁니다", U"할 겁니다"};
    // "내용은", "内容は": the label of the list with its topic particle, left alone once the items went below.
    if (point.size() > 1 && std::u32string_view(U"은는は").find(point.lower.back()) != std::u32string_view::npos &&
        one_of(point_labels(), trimmed(point.slice(0, point.size() - 1)).lower)) {
      continue;
    }
    // "다룰 내용은", "발표할 주제는": the label after a verb that qualifies it (its last syllable closed by ㄹ or ㄴ).
    if (point.size() > 1 && std::u32string_view(U"은는").find(point.lower.back()) != std::u32string_view::npos) {
      const auto all = words(trimmed(point.slice(0, point.size() - 1)));
      const auto adnominal = [](const std::u32string& word) {
        if (word.empty() || !hangul(word.back())) return false;
        const auto final_consonant = (word.back() - 0xAC00) % 28;
        return final_consonant == 4 || final_consonant == 8;
      };
      if (all.size() >= 2 && all.size() <= 3 && one_of(point_labels(), all.back().lower) &&
          std::all_of(all.begin(), all.end() - 1, [&](const Text& word) { return adnominal(word.lower); })) {
        continue;
      }
    }
    // "hai", "है", "ist": the copula a sentence of whom it is for closed with, left alone once they were read.
    // Only forms that are no noun elsewhere ("sono" is sleep, "son" a sound).
    static const List lone_copulas = {U"hai", U"hain", U"है", U"हैं", U"is", U"are", U"ist", U"sind", U"adalah"};
    // "）" left of a bracket whose count and listeners were read names nothing.
    const bool wordless = std::none_of(point.lower.begin(), point.lower.end(), [](char32_t c) { return word_char(c); });
    if (point.empty() || wordless || points.size() >= limit ||
        only_a_list_label(point) || only_names_the_items(point) || only_use_left_of_listeners(point) || nothing_but(point, {&point_joiners(), &list_openings(), &covering_leads(), &point_labels(), &polite_words(), &request_tails(),
                            &filler_words(), &copula_endings(), &and_so_on(), &making_into(), &closing_courtesies()}) ||
        said_to_go_ahead(point, source) ||
        names_list_alone(point) || nothing_but(point, {&bare_nouns}) ||
        // "หัวข้อมี", "poin ada": the label of the list with the verb of having that opens it.
        (nothing_but(point, {&point_labels(), &more_point_labels(), &having_leads()}) && !nothing_but(point, {&having_leads()})) || nothing_but(point, {&following}) || (!source.empty() && asks_what_the_maker_can_do(point, Text::of(source))) || only_purpose_of_presenting(point) ||
        only_an_imperative(point) || points_back_at_items(point) || point_only_counts(point) || only_an_item_count(point) || keeps_the_rest(item) || asks_only_for_manner(item) || only_a_part_noun(point) ||
        (!source.empty() && verb_left_of_listeners(point, Text::of(source))) || only_a_wish_to_present(point) ||
        (!source.empty() && reports_asking_for_the_deck(point)) || points_on_to_the_next_clause(point) || (!source.empty() && says_who_asks_in_hindi(point)) ||
        (!source.empty() && heads_list_below(point, Text::of(source))) ||
        (!source.empty() && abbreviates_before_count(point, Text::of(source))) || (!source.empty() && reports_count_after(point, Text::of(source))) || nothing_but(point, {&lone_copulas}) || (!source.empty() && asks_plain_wording(point, Text::of(source))) ||
        (!source.empty() && asks_large_text(point, Text::of(source))) || (!source.empty() && only_approves(point)) ||
        (!source.empty() && only_names_the_deck(point)) || (!source.empty() && ages_said < 2 && only_ages(point)) ||
        (!source.empty() && only_a_making_verb_left(point, Text::of(source))) ||
        // "Audiensnya", "Zielgruppe": the label of the listeners left once its value was read.
        (!source.empty() && only_a_listener_label(point, Text::of(source))) || (!source.empty() && only_a_wish_for_the_deck(point)) || (!source.empty() && names_the_occasion(point, Text::of(source))) || japanese_deck_clause(point) || chinese_deck_clause(point) ||
        (!source.empty() && chinese_asker_clause(point, Text::of(source)))) {
      continue;
    }
    const Text from = Text::of(source.empty() ? std::string_view(all) : source);
    std::string utf8 = without_unclosed_quote(without_enclosing_quotes(with_closing_quote(with_closing_apostrophe(with_closing_bracket(as_written(point, source), from), from), from))).utf8();
    if (std::find(points.begin(), points.end(), utf8) == points.end()) points.push_back(std::move(utf8));
  }
  return points;
}

}  // namespace tessaron::service::planner
