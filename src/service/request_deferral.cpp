#include "service/request_deferral.h"

#include <algorithm>

#include <unicode/uchar.h>

#include "service/planner_lexicon.h"
#include "service/request_opening.h"
#include "service/request_subject.h"
#include "service/request_text.h"

namespace tessaron::service::planner::reading {

namespace {

// The planner addressed: "you", "toi", "tu", "dir", "你", "คุณ", "आप".
const List& addressees() {
  static const List list = longest_first({
      U"you", U"u", U"ya", U"your", U"yours", U"yourself", U"ur", U"du", U"dir", U"dich", U"dein", U"deine", U"deinem",
      U"deinen", U"deiner", U"euch", U"ihnen", U"tu", U"toi", U"te", U"t'", U"vous", U"ton", U"ta", U"votre", U"toi-même",
      U"tú", U"ti", U"usted", U"ustedes", U"su", U"vos", U"você", U"voce", U"vc", U"vocês", U"teu", U"tua", U"seu", U"sua",
      U"tuo", U"jij", U"jou", U"jouw", U"kamu", U"kau", U"anda", U"lu", U"kak", U"kakak", U"bạn", U"cậu", U"คุณ", U"เธอ",
      U"आप", U"आपको", U"आपका", U"आपकी", U"आपके", U"तुम", U"तुम्हें", U"तुम्हारी", U"तू", U"你", U"您", U"你们",
      U"あなた", U"君", U"きみ", U"そちら", U"너", U"네가", U"니가", U"당신", U"그쪽",
      U"jullie", U"voi", U"te", U"lei", U"ty", U"ci", U"tobie", U"ciebie", U"twój", U"twoje", U"twojej", U"wam", U"tobě",
      U"vám", U"tvoje", U"tvůj", U"ты", U"вы", U"тебе", U"вам", U"твоё", U"твое", U"твой", U"твоему", U"ваше", U"ваш",
      U"вашему", U"ти", U"ви", U"тобі", U"твій", U"твоє", U"sen", U"siz", U"sana", U"size", U"senin", U"sizin", U"dig",
      U"ni", U"أنت", U"انت", U"لك", U"إليك", U"اليك", U"awak", U"engkau", U"korang",
  });
  return list;
}

// Verbs of choosing, deciding or judging, in the forms a person leaves them to another in: "decide",
// "choisis", "elige", "veas", "entscheide", "pilih", "chọn", "เลือก", "तय", "选", "決めて", "정해".
const List& choosing_verbs() {
  static const List list = longest_first({
      U"decide", U"choose", U"pick", U"select", U"think", U"see fit", U"prefer", U"like", U"want", U"wish", U"reckon",
      U"feel", U"surprise", U"überrasch", U"überrasche", U"surprends", U"surprenez", U"sorpréndeme", U"sorprendeme",
      U"surpreenda", U"surpreende", U"entscheide", U"entscheidest", U"entscheiden", U"entscheid", U"wähl", U"wähle", U"wählst", U"wählen",
      U"aussuchen", U"suchst", U"such", U"denkst", U"findest", U"meinst", U"willst", U"magst", U"choisis",
      U"choisissez", U"choisir", U"choisit", U"décide", U"décides", U"décidez", U"décider", U"vois", U"voyez", U"voir",
      U"veux", U"voulez", U"préfères", U"préférez", U"penses", U"pensez", U"trouves", U"trouvez", U"elige", U"elija",
      U"elegir", U"eliges", U"escoge", U"escoja", U"escoger", U"decida", U"decides", U"decidir", U"veas", U"vea",
      U"quieras", U"quiera", U"parezca", U"creas", U"pienses", U"consideres", U"prefieras", U"escolhe", U"escolha",
      U"escolher", U"decidir", U"achar", U"ache", U"acha", U"quiser", U"preferir", U"prefere", U"veja", U"scegli",
      U"scelga", U"decidi", U"vedi", U"preferisci", U"pensi", U"credi", U"vuoi", U"kies", U"beslis", U"bepaal",
      U"wilt", U"vindt", U"pilih", U"pilihin", U"pilihkan", U"tentukan", U"tentuin", U"putuskan", U"putusin", U"mau",
      U"suka", U"anggap", U"chọn", U"quyết định", U"quyết", U"thấy", U"muốn", U"เลือก", U"ตัดสินใจ", U"คิดว่า",
      U"เห็นว่า", U"จัดการ", U"तय", U"चुनें", U"चुनिए", U"चुनो", U"चुन", U"फैसला", U"सोचें", U"लगे", U"选", U"選",
      U"挑", U"决定", U"決定", U"定", U"看着办", U"看著辦", U"看着来", U"看著來", U"安排", U"觉得", U"覺得", U"决め",
      U"決め", U"選ん", U"考え", U"정해", U"골라", U"결정해", U"판단해", U"원하는",
      U"kiezen", U"uitkiezen", U"beslissen", U"bepalen", U"scegliere", U"decidere", U"decida", U"välj", U"välja",
      U"bestäm", U"bestämma", U"wybierz", U"wybrać", U"zdecyduj", U"zdecydować", U"decyduj", U"vyber", U"vyberte",
      U"vybrat", U"rozhodni", U"rozhodněte", U"rozhodnout", U"выбери", U"выберите", U"выбирай", U"выбирайте",
      U"выбрать", U"реши", U"решите", U"решай", U"решайте", U"решить", U"обери", U"оберіть", U"вибери", U"виберіть",
      U"вирішуй", U"вирішуйте", U"виріши", U"seç", U"seçin", U"seçebilirsin", U"karar ver", U"karar verin", U"اختر",
      U"اختار", U"اختاري", U"قرر", U"قرري", U"tentukanlah",
      U"sens", U"sentez", U"hältst", U"halten", U"pare", U"sembra", U"считаешь", U"считаете", U"думаешь", U"думаете",
      U"uważasz", U"myślisz", U"myslíš", U"myslíte", U"ترى", U"تراه", U"düşünüyorsan", U"tycker", U"vindt",
      // present forms said to the planner ("du väljer", "du bestämmer"), and Malay's emphatic "-lah" ("pilihlah")
      U"väljer", U"bestämmer", U"velger", U"bestemmer", U"vælger", U"pilihlah", U"putuskanlah",
  });
  return list;
}

// Light verbs that carry a Hindi verb of choosing ("तय कर लो", "चुन लीजिए"): no content of their own.
const List& light_verbs() {
  static const List list = longest_first({U"कर", U"करो", U"करें", U"करिए", U"कीजिए", U"कर लो", U"कर लीजिए", U"कर लें",
                                          U"लो", U"लीजिए", U"लें", U"दो", U"दीजिए", U"दें"});
  return list;
}

// Leaving the choice, and what it is left to: "leave", "laisse", "dejo", "criterio", "up to", "call".
const List& leaving_words() {
  static const List list = longest_first({
      U"leave", U"leaving", U"up to", U"call", U"discretion", U"judgement", U"judgment", U"choice", U"überlasse",
      U"überlass", U"überlassen", U"ermessen", U"wahl", U"laisse", U"laisser", U"discrétion", U"choix", U"dejo",
      U"deja", U"dejar", U"criterio", U"elección", U"gusto", U"deixo", U"deixa", U"deixar", U"critério", U"lascio",
      U"lascia", U"discrezione", U"scelta", U"laat", U"keuze", U"serahkan", U"serahin", U"pilihan", U"để", U"giao",
      U"ให้", U"छोड़ता", U"छोड़ती", U"छोड़", U"मर्ज़ी", U"मर्जी", U"हवाले", U"交给", U"交給", U"由", U"맡길게", U"맡겨",
      // trusting the planner with it: "I trust you", "je te fais confiance", "confío en ti"
      U"trust", U"vertraue", U"vertrau", U"confiance", U"confío", U"confio", U"confido", U"percaya", U"tin", U"tin tưởng",
      U"เชื่อ", U"भरोसा", U"相信", U"信じて", U"信じ", U"믿어", U"믿을게", U"믿어요",
      // letting the planner do it, or following its choice: "I'll let you pick", "ikut kamu aja"
      U"let", U"lasse", U"lass", U"ikut", U"усмотрение", U"усмотрению", U"оставляю", U"оставлю", U"розсуд", U"залишаю",
      U"uznanie", U"uznania", U"zostawiam", U"pozostawiam", U"uvážení", U"nechám", U"nechávám", U"bırakıyorum",
      U"bırakıyoruz", U"lämnar", U"överlåter", U"أترك", U"اترك",
  });
  return list;
}

// Words that leave the choice on their own: "terserah", "แล้วแต่", "随便", "お任せ", "알아서", "tùy".
const List& leaving_alone() {
  static const List list = longest_first({
      U"terserah", U"bebas", U"tùy", U"tuỳ", U"แล้วแต่", U"ตามใจ", U"随便", U"隨便", U"随你", U"隨你", U"任せ",
      U"まかせ", U"알아서", U"마음대로", U"편한 대로", U"좋을 대로", U"egal", U"whatever",
      // anything at all: "anything works", "peu importe", "lo que sea", "tanto faz", "アイデアは何でも"
      U"anything", U"n'importe", U"peu importe", U"lo que sea", U"cualquier cosa", U"qualquer coisa", U"tanto faz",
      U"apa aja", U"apa saja", U"gì cũng được", U"อะไรก็ได้", U"कुछ भी", U"什么都行", U"什麼都行", U"都可以", U"何でもいい",
      U"なんでもいい", U"아무거나",
      U"おまかせ", U"お任せ", U"suka hati", U"ikut suka", U"как хочешь", U"как хотите", U"jak chcesz", U"jak chcete",
      U"nasıl istersen", U"sen bilirsin", U"siz bilirsiniz", U"كما تشاء", U"كما تريد", U"som du vill",
  });
  return list;
}

// Not knowing, written as one phrase ("idk", "keine Ahnung", "sei lá", "不知道", "わからない", "모르겠어요").
const List& not_knowing() {
  static const List list = longest_first({
      U"idk", U"dunno", U"no idea", U"no clue", U"not sure", U"keine ahnung", U"k.a.", U"aucune idée", U"chais pas",
      U"jsp", U"ni idea", U"no se", U"non so", U"sei lá", U"sei la", U"nem sei", U"boh", U"geen idee", U"geen flauw idee", U"entah",
      U"gatau", U"gktau", U"chả biết", U"ไม่รู้", U"ไม่แน่ใจ", U"不知道", U"不清楚", U"不晓得", U"不曉得", U"わからない",
      U"分からない", U"わかりません", U"分かりません", U"知らない", U"모르겠어요", U"모르겠어", U"모르겠네요",
      U"몰라요", U"몰라", U"잘 모르겠어요", U"पता नहीं", U"नहीं पता", U"मालूम नहीं", U"नहीं मालूम",
  });
  return list;
}

// Negation and knowing, which say "I don't know" together ("je ne sais pas", "eu não sei", "ich weiß nicht").
const List& negating_words() {
  static const List list = longest_first({U"don't", U"dont", U"do not", U"not", U"nicht", U"ne", U"n'", U"pas", U"no",
                                          U"não", U"nao", U"non", U"niet", U"tidak", U"gak", U"nggak", U"ga", U"enggak",
                                          U"ndak", U"không", U"ko", U"chẳng", U"ไม่", U"नहीं", U"不", U"没", U"沒",
                                          U"keine", U"kein", U"nie", U"не", U"jangan", U"đừng", U"อย่า", U"मत", U"别",
                                          U"inte", U"لا"});
  return list;
}
const List& knowing_words() {
  static const List list = longest_first({U"know", U"sure", U"sais", U"sait", U"savoir", U"sé", U"sabe", U"sabes",
                                          U"sabrás", U"sei", U"weißt", U"weisst", U"weiß", U"weiss", U"weet", U"tahu", U"tau", U"yakin", U"biết", U"รู้",
                                          U"แน่ใจ", U"पता", U"मालूम", U"知道", U"清楚"});
  return list;
}

// Words that frame the choice without naming a point: "whatever … is best", "lo que", "吧", "นะ", "nhé".
const List& frame_words() {
  static const List list = longest_first({
      U"whatever", U"what", U"whichever", U"i'll", U"i will", U"rest", U"others", U"besser", U"sabrás", U"qualquer",
      U"cosa", U"coisa", U"sea", U"importe", U"en", U"em", U"fais", U"hai", U"है", U"anything", U"which", U"best", U"better", U"good", U"fine", U"right", U"seems",
      U"seem", U"sounds", U"works", U"them", U"that", U"this", U"honestly", U"really", U"guess", U"think", U"for",
      U"was", U"wie", U"am", U"aus", U"beste", U"besten", U"selbst", U"einfach", U"das", U"es", U"ce", U"que", U"qui", U"comme",
      U"ça", U"mieux", U"meilleur", U"bien", U"même", U"lo", U"la", U"el", U"como", U"mejor", U"mismo", U"misma",
      U"creas", U"a", U"o", U"de", U"da", U"do", U"melhor", U"bom", U"mesmo", U"fica", U"com", U"pra", U"para", U"che",
      U"come", U"meglio", U"wat", U"het", U"beste", U"yang", U"apa", U"aja", U"saja", U"deh", U"dong", U"sih", U"ya",
      U"lah", U"gw", U"gue", U"yg", U"nha", U"nhé", U"nhá", U"đi", U"giúp", U"cho", U"gì", U"nào", U"cũng", U"được",
      U"hợp lý", U"cái", U"นะ", U"ครับ", U"ค่ะ", U"คะ", U"จ้า", U"เลย", U"หน่อย", U"ได้", U"ก็ได้", U"ดี", U"ที่", U"เอง",
      U"जो", U"ही", U"भी", U"को", U"कर", U"करें", U"करो", U"कीजिए", U"लीजिए", U"लें", U"दें", U"दो", U"दीजिए", U"ठीक",
      U"अच्छा", U"है", U"हैं", U"लगता", U"सही", U"बेहतर", U"吧", U"呢", U"啊", U"了", U"就", U"好", U"的", U"行", U"都",
      U"吧", U"怎么", U"ね", U"よ", U"ので", U"から", U"です", U"ます", U"します", U"して", U"ください", U"で", U"に", U"は", U"る", U"て",
      U"요", U"줘", U"주세요", U"해", U"해요", U"해줘", U"그냥", U"잘", U"제가", U"저는", U"나는", U"난", U"뭐",
      U"aan", U"al", U"maar", U"na", U"to", U"на", U"по", U"po", U"ti", U"lah", U"お", U"で", U"ne", U"mi", U"me",
      // what to put in: "decidi tu cosa mettere", "choose what to put in"
      U"put", U"in", U"mettere", U"mettre", U"poner", U"pôr", U"zetten", U"erin",
      U"goes", U"go", U"included", U"include", U"c'est", U"für", U"選んで", U"richtig", U"conveniente", U"нужным", U"нужно", U"sao", U"thì",
      U"vậy", U"làm", U"来", U"適当", U"適当に",
  });
  return list;
}

// The planner on its own, doing the choosing itself: "yourself", "tự", "खुद", "selbst", "сам", "sendiri".
const List& self_words() {
  static const List list = longest_first({
      U"yourself", U"yourselves", U"toi-même", U"vous-même", U"tú mismo", U"tu mismo", U"você mesmo", U"tu stesso",
      U"da solo", U"zelf", U"själv", U"sam", U"sama", U"sami", U"sám", U"сам", U"сама", U"сами", U"kendin", U"kendiniz",
      U"sendiri", U"tự", U"เอง", U"खुद", U"ख़ुद", U"स्वयं", U"自己", U"自分で", U"스스로", U"بنفسك",
  });
  return list;
}

// What the choice weighs, said without naming any of it: "whatever you think matters most", "lo más importante".
const List& weighing_words() {
  static const List list = longest_first({
      U"matters", U"matter", U"most", U"important", U"relevant", U"key", U"essential", U"needed", U"necessary",
      U"interesting", U"useful", U"wichtig", U"wichtigste", U"wichtigsten", U"importe", U"importa", U"importante",
      U"importantes", U"más", U"plus", U"mais", U"più", U"belangrijk", U"belangrijkst", U"penting", U"quan trọng",
      U"สำคัญ", U"ज़रूरी", U"जरूरी", U"重要", U"중요한", U"важно", U"важное", U"ważne", U"důležité", U"önemli",
  });
  return list;
}

// Letting the planner do it: "jij mag kiezen", "du får välja", "du darfst entscheiden".
const List& permission_words() {
  static const List list = longest_first({U"mag", U"mogen", U"darfst", U"dürfen", U"får", U"smíš", U"можеш", U"можешь",
                                          U"możesz", U"bisa", U"boleh", U"can", U"may"});
  return list;
}

// Asking how the planner likes it: "como veas", "comme tu le sens", "wie du meinst", "как считаешь", "जैसा".
const List& manner_words() {
  static const List list = longest_first({U"as", U"however", U"como", U"comme", U"wie", U"come", U"zoals", U"jak", U"как",
                                          U"كما", U"nasıl", U"som", U"जैसा", U"जैसे", U"sesuai"});
  return list;
}

// What is left to choose, named without naming any of it: "the content", "le contenu", "den Inhalt",
// "the specific points".
const List& content_words() {
  static const List list = longest_first({
      U"content", U"contents", U"the", U"specific", U"particular", U"exact", U"about", U"le", U"les", U"contenu", U"précis",
      U"contenido", U"los", U"las", U"concretos", U"conteúdo", U"os", U"den", U"die", U"der", U"inhalt", U"inhalte",
      U"genauen", U"il", U"contenuto", U"inhoud", U"isi", U"isinya", U"materi", U"materinya", U"nội dung", U"เนื้อหา", U"सामग्री", U"内容", U"내용",
      U"treść", U"содержание", U"содержимое", U"obsah", U"içerik", U"içeriği", U"innehåll", U"innehållet", U"المحتوى",
  });
  return list;
}

// Not worrying about it, which leaves it to the planner: "don't worry about the points", "ne t'inquiète pas".
const List& worrying_words() {
  static const List list = longest_first({U"worry", U"bother", U"stress", U"inquiète", U"inquiétez", U"t'inquiète", U"preocupes",
                                          U"preocupe", U"preocupar", U"sorgen", U"kümmere", U"preoccuparti", U"preoccupare",
                                          U"zorgen", U"khawatir", U"pusing", U"lo", U"lo lắng", U"กังวล", U"चिंता", U"担心",
                                          U"気にしない", U"걱정", U"martw", U"martwić", U"переживай", U"волнуйся", U"starej",
                                          U"endişelenme", U"oroa"});
  return list;
}

// Indonesian and Malay write "its"/"the" on to the noun: "poinnya", "topiknya".
const List& labels_with_nya() {
  static const List list = [] {
    List out;
    for (const auto& label : point_labels()) {
      if (label.find(U' ') == std::u32string::npos && label.back() >= U'a' && label.back() <= U'z') out.push_back(label + U"nya");
    }
    std::sort(out.begin(), out.end(), [](const auto& a, const auto& b) { return a.size() > b.size(); });
    return out;
  }();
  return list;
}

// Who leaves it, and the pronoun that takes the points up again after them: "die Punkte überlasse ich
// dir", "i punti li lascio a te", "de punten laat ik aan jou over", "các ý".
const List& leaver_words() {
  static const List list = longest_first({U"i", U"ich", U"je", U"j'", U"eu", U"io", U"yo", U"ik", U"ja", U"я", U"ben",
                                          U"jag", U"aku", U"saya", U"tôi", U"mình", U"li", U"les", U"los", U"las", U"os",
                                          U"as", U"sie", U"ze", U"je", U"их", U"їх", U"je", U"aan", U"over", U"a", U"à",
                                          U"al", U"ao", U"à", U"các", U"những", U"mọi"});
  return list;
}

// Words for points in the case a verb takes them in: "пункты", "punkty", "maddeleri", "ý".
const List& labels_as_objects() {
  static const List list = longest_first({U"пункты", U"пункти", U"темы", U"теми", U"punkty", U"tematy", U"body", U"témata",
                                          U"maddeleri", U"maddeler", U"konuları", U"başlıkları", U"punten", U"punkterna",
                                          U"punkter", U"ý", U"ý chính", U"phần", U"النقاط"});
  return list;
}

bool holds_any(const Text& text, const List& list) {
  return std::any_of(list.begin(), list.end(), [&](const auto& word) { return find_phrase(text, word) != npos; });
}

// Words that tie a clause to another: of reason, consequence and addition, and the copulas left of a
// cleft or a reason once its listeners are read ("是…的", "대상이라").
const List& tying_words() {
  static const List list = longest_first({
      U"so", U"so that", U"therefore", U"that's why", U"thus", U"hence", U"because", U"since", U"and also", U"also",
      U"plus", U"besides", U"then", U"and then",
      U"also", U"deshalb", U"daher", U"darum", U"deswegen", U"weil", U"denn", U"außerdem", U"zudem", U"und auch", U"sodass",
      U"donc", U"alors", U"du coup", U"parce que", U"car", U"c'est pourquoi", U"et aussi", U"aussi", U"en plus", U"de plus",
      U"puis", U"ensuite",
      U"así que", U"por eso", U"por lo tanto", U"entonces", U"porque", U"pues", U"además", U"y también", U"luego",
      U"então", U"entao", U"por isso", U"portanto", U"pois", U"aí", U"além disso", U"e também", U"daí",
      U"quindi", U"perciò", U"dunque", U"allora", U"perché", U"inoltre", U"e anche", U"poi",
      U"dus", U"daarom", U"omdat", U"want", U"en ook", U"verder",
      U"soalnya", U"karena", U"karna", U"jadi", U"makanya", U"maka", U"sebab", U"terus", U"lalu", U"juga", U"dan juga",
      U"selain itu", U"oleh karena itu", U"karena itu",
      U"vì", U"vì vậy", U"vậy nên", U"nên", U"do đó", U"cho nên", U"thế nên", U"ngoài ra", U"thêm nữa", U"với lại",
      U"เพราะ", U"เพราะว่า", U"เลย", U"ก็เลย", U"ดังนั้น", U"แล้วก็", U"นอกจากนี้", U"อีกอย่าง",
      U"क्योंकि", U"इसलिए", U"तो", U"साथ ही", U"इसके अलावा",
      U"因为", U"因為", U"所以", U"因此", U"还有", U"還有", U"另外", U"而且", U"然后", U"是", U"的", U"就",
      U"それと", U"あと", U"それから", U"また", U"そして", U"だから", U"なので", U"ので", U"から", U"それで", U"さらに",
      U"그래서", U"그리고", U"또", U"또한", U"이라", U"이라서", U"라서", U"이니까", U"니까", U"이어서", U"때문에",
      U"그러니까",
      U"так что", U"поэтому", U"потому что", U"так как", U"а также", U"также", U"ещё", U"еще", U"и ещё", U"тож", U"тому",
      U"також", U"więc", U"dlatego", U"ponieważ", U"także", U"a także", U"takže", U"proto", U"protože", U"také",
      U"bu yüzden", U"o yüzden", U"çünkü", U"ayrıca", U"därför", U"eftersom", U"också", U"لذلك", U"لذا", U"لأن", U"أيضا",
      U"أيضاً",
  });
  return list;
}

// Arabic verbs of making with the deck as their object written on ("اجعله", "اعملها").
const List& arabic_making_it() {
  static const List list = longest_first({U"اجعل", U"اجعله", U"اجعلها", U"اعمله", U"اعملها", U"سويه", U"سوّيه", U"سويها",
                                          U"جهزه", U"جهّزه", U"جهزها", U"حضره", U"حضّره", U"حضرها", U"اكتبه", U"اكتبها"});
  return list;
}

// Arabic writes "so" and "and" on to the next word ("فاجعله"): they stand apart here, the length kept
// but for the space.
Text with_arabic_conjunctions_apart(const Text& clause) {
  std::u32string out;
  for (const Text& word : words(clause)) {
    const std::u32string& w = word.typed;
    const bool joined = w.size() > 3 && (w.front() == U'ف' || w.front() == U'و') &&
                        (one_of(arabic_making_it(), w.substr(1)) || one_of(making_verbs(), w.substr(1)) || one_of(tying_words(), w.substr(1)));
    if (!out.empty()) out += U' ';
    out += joined ? w.substr(0, 1) + U" " + w.substr(1) : w;
  }
  return Text::of(out);
}

const List& arabic_conjunctions() {
  static const List list = {U"ف", U"و"};
  return list;
}

bool only_ties(const Text& clause) {
  const Text text = with_arabic_conjunctions_apart(trimmed(clause, U" .,!?。、！？،"));
  if (text.empty() || !(holds_any(text, tying_words()) || holds_any(text, arabic_conjunctions()))) return false;
  return nothing_but(text, {&tying_words(), &making_verbs(), &arabic_making_it(), &arabic_conjunctions(), &deck_pronouns(),
                            &filler_words(), &polite_words()});
}

// Meant for no one and nothing in particular: "no particular audience", "keine bestimmten Punkte".
const List& particular_words() {
  static const List list = longest_first({
      U"specific", U"particular", U"special", U"certain", U"bestimmten", U"bestimmtes", U"bestimmte", U"bestimmter",
      U"besonderen", U"besonderes", U"spezielles", U"speziellen", U"précis", U"précise", U"particuliers", U"particulier",
      U"particulière", U"spécifique", U"específicos", U"específico", U"específica", U"concretos", U"concreto", U"concreta",
      U"especial", U"especiais", U"particolari", U"particolare", U"specifico", U"specifica", U"specifieke", U"specifiek",
      U"bepaald", U"bepaalde", U"khusus", U"tertentu", U"cụ thể", U"riêng", U"เฉพาะ", U"विशेष", U"खास", U"特定", U"特别",
      U"特別", U"특정", U"особой", U"особая", U"конкретной", U"определённой", U"определенной", U"szczególnej",
      U"konkretnej", U"konkrétní", U"özel", U"belirli", U"särskild", U"särskilt", U"محدد", U"معين",
  });
  return list;
}

// Saying it is for everyone: "just general", "einfach allgemein", "en général", "umum aja".
const List& general_words() {
  static const List list = longest_first({
      U"general", U"in general", U"generally", U"allgemein", U"generell", U"général", U"générale", U"en général",
      U"generalista", U"generale", U"in generale", U"geral", U"em geral", U"en general", U"algemeen", U"umum",
      U"secara umum", U"chung", U"nói chung", U"ทั่วไป", U"सामान्य", U"一般", U"通用", U"普通", U"일반", U"일반적으로",
      U"общая", U"общий", U"в целом", U"ogólnie", U"ogólna", U"obecně", U"obecná", U"genel", U"allmän", U"allmänt", U"عام",
  });
  return list;
}

// Words that say "only" or "simply" around a word of generality.
const List& simply_words() {
  static const List list = longest_first({U"just", U"simply", U"einfach", U"nur", U"simplement", U"juste", U"simplemente",
                                          U"solo", U"só", U"apenas", U"simplesmente", U"semplicemente", U"gewoon", U"cuma",
                                          U"hanya", U"chỉ", U"แค่", U"बस", U"只是", U"就是", U"ただ", U"그냥", U"просто",
                                          U"po prostu", U"prostě", U"sadece", U"bara", U"فقط", U"for", U"für", U"pour",
                                          U"para", U"per", U"voor", U"untuk", U"cho", U"สำหรับ", U"के लिए", U"给", U"向け",
                                          U"대상", U"для", U"dla", U"pro", U"için", U"för", U"لـ", U"a", U"an", U"the",
                                          // "allgemein gehalten", "keep it general"
                                          U"keep it", U"kept", U"gehalten", U"halten", U"halte es", U"garde-le", U"mantenlo",
                                          U"mantenha", U"mantieni", U"houd het"});
  return list;
}

bool meant_for_none_in_particular(const Text& clause) {
  const Text text = trimmed(clause, U" .,!?。、！？");
  if (text.empty()) return false;
  const bool negated = std::any_of(negations().begin(), negations().end(), [&](const auto& n) { return starts_with_phrase(text, n); });
  // "nessun punto particolare", "ningún tema concreto": said with the singular after a negation that takes it.
  static const List one_point = longest_first({U"punto", U"ponto", U"punkt", U"punt", U"point", U"topic", U"tema", U"argomento",
                                               U"thème", U"sujet", U"poin", U"aspetto", U"aspecto", U"aspect"});
  if (negated && holds_any(text, particular_words()) &&
      nothing_but(text, {&negations(), &particular_words(), &audience_labels(), &point_labels(), &one_point, &filler_words(), &polite_words()})) {
    return true;
  }
  return holds_any(text, general_words()) && nothing_but(text, {&general_words(), &simply_words(), &filler_words(), &polite_words()});
}

// The rest left as it is: "keep the rest", "mantém o resto", "der Rest bleibt", "其他不变", "나머지는 그대로".
const List& rest_words() {
  static const List list = longest_first({
      U"rest", U"the rest", U"everything else", U"all else", U"resto", U"o resto", U"el resto", U"le reste", U"reste",
      U"tout le reste", U"der rest", U"den rest", U"alles andere", U"il resto", U"tutto il resto", U"de rest", U"sisanya",
      U"yang lain", U"phần còn lại", U"những cái khác", U"ส่วนที่เหลือ", U"ที่เหลือ", U"बाकी", U"बाक़ी", U"其他", U"其余",
      U"其它", U"别的", U"他", U"他は", U"残り", U"残りは", U"その他", U"나머지", U"나머지는", U"остальное", U"всё остальное",
      U"resztę", U"reszta", U"zbytek", U"ostatní", U"geri kalanı", U"gerisi", U"resten", U"الباقي", U"resto todo",
      U"baaki", U"baki", U"baaki sab", U"baki sab", U"baaki sab kuch",
  });
  return list;
}
const List& unchanged_words() {
  static const List list = longest_first({
      U"keep", U"leave", U"stays", U"stay", U"same", U"the same", U"as is", U"as it is", U"unchanged", U"untouched",
      U"mantém", U"mantem", U"mantenha", U"manter", U"deixa", U"deixe", U"igual", U"como está", U"como esta", U"mantén",
      U"mantenga", U"mantener", U"deja", U"dejá", U"queda", U"garde", U"gardez", U"laisse", U"laissez", U"pareil",
      U"tel quel", U"inchangé", U"bleibt", U"bleiben", U"gleich", U"lass", U"lassen", U"wie es ist", U"unverändert",
      U"uguale", U"lascia", U"mantieni", U"così com'è", U"resta", U"blijft", U"hetzelfde", U"laat", U"houd", U"tetap",
      U"sama", U"biarkan", U"giữ nguyên", U"giữ", U"như cũ", U"เหมือนเดิม", U"คงไว้", U"ไว้", U"वैसा ही", U"वैसे ही",
      U"रहने दें", U"रहने दो", U"不变", U"不變", U"保持", U"照旧", U"照舊", U"そのまま", U"그대로", U"оставь", U"оставьте",
      U"без изменений", U"zostaw", U"bez zmian", U"beze změny", U"nech", U"aynı", U"kalsın", U"behåll", U"samma",
      U"كما هو", U"اترك",
      // "the rest is fine", "der Rest passt", "o resto está bom"
      U"is fine", U"fine", U"is ok", U"is okay", U"is good", U"looks good", U"passt", U"ist gut", U"ça va", U"est bien",
      U"está bien", U"está bom", U"tá bom", U"ta bom", U"va bene", U"is goed", U"sudah oke", U"oke", U"ổn", U"โอเค",
      U"ठीक है", U"没问题", U"可以", U"でいいです", U"はいいです", U"괜찮아요", U"нормально", U"в порядке",
  });
  return list;
}

}  // namespace

bool keeps_the_rest(const Text& clause) {
  const Text text = trimmed(clause, U" .,!?。、！？");
  return holds_any(text, rest_words()) && holds_any(text, unchanged_words()) &&
         nothing_but(text, {&rest_words(), &unchanged_words(), &filler_words(), &polite_words()});
}

namespace {

// Who presents saying only that: "I'll present", "vou apresentar", "ich präsentiere es", "발표할 거예요".
const List& presenting_forms() {
  static const List list = longest_first({
      U"present", U"presenting", U"presented", U"presents", U"give it", U"giving it", U"présenter", U"présente",
      U"présenterai", U"présentons", U"presentar", U"presento", U"presentaré", U"presentarlo", U"presentarla",
      U"presentamos", U"apresentar", U"apresento", U"apresentarei", U"apresentamos", U"presentare", U"presenterò",
      U"presenteren", U"presenteer", U"präsentieren", U"präsentiere", U"präsentiert", U"vorstellen", U"vortragen",
      U"presentasi", U"presentasikan", U"mempresentasikan", U"thuyết trình", U"trình bày", U"นำเสนอ", U"प्रस्तुत",
      U"प्रेजेंट", U"发表", U"演讲", U"汇报", U"発表", U"プレゼン", U"발표", U"представлять", U"представлю",
      U"выступать", U"выступлю", U"prezentować", U"zaprezentuję", U"prezentovat", U"sunacağım", U"sunuyorum",
      U"presentera", U"presenterar", U"سأقدم", U"أقدم",
  });
  return list;
}
const List& presenting_frame() {
  static const List list = longest_first({
      U"will", U"'ll", U"i'll", U"we'll", U"am", U"are", U"going to", U"gonna", U"to", U"vou", U"vamos", U"voy a", U"vamos a",
      U"je vais", U"vais", U"on va", U"nous allons", U"va", U"werde", U"werden", U"wird", U"vado a", U"andrò a", U"ga", U"gaan",
      U"akan", U"mau", U"sẽ", U"จะ", U"करूँगा", U"करूंगी", U"करूँगी", U"करूंगा", U"करेंगे", U"要", U"会", U"します",
      U"する", U"할", U"거예요", U"거야", U"합니다", U"해요", U"буду", U"będę", U"budu", U"ben", U"ska", U"kommer att",
      U"il", U"le", U"la", U"lo", U"es", U"ihn", U"sie", U"nó", U"ich", U"je", U"eu", U"yo", U"io", U"ik", U"saya", U"aku",
      U"tôi", U"मैं", U"我", U"私が", U"私", U"제가", U"내가", U"я", U"ja", U"jag",
  });
  return list;
}

bool only_presents(const Text& clause) {
  const Text text = trimmed(clause, U" .,!?。、！？");
  return holds_any(text, presenting_forms()) &&
         nothing_but(text, {&presenting_forms(), &presenting_frame(), &asking_pronouns(), &deck_pronouns(), &filler_words(),
                            &polite_words()});
}

// The deck as the subject of a verb of showing, giving or holding, with where or when ("Die Präsentation
// wird in Bern gezeigt", "the talk will be given at the town hall", "a apresentação vai ser em Lisboa").
const List& shown_verbs() {
  static const List list = longest_first({
      U"shown", U"given", U"held", U"presented", U"screened", U"projected", U"take place", U"takes place", U"taking place",
      U"gezeigt", U"gehalten", U"präsentiert", U"vorgestellt", U"vorgeführt", U"findet", U"stattfinden", U"statt",
      U"montrée", U"montré", U"présentée", U"présenté", U"projetée", U"projeté", U"aura lieu", U"a lieu", U"donnée",
      U"mostrada", U"mostrado", U"presentada", U"presentado", U"proyectada", U"tendrá lugar", U"dada", U"apresentada",
      U"apresentado", U"exibida", U"projetada", U"acontece", U"vai acontecer", U"mostrata", U"presentata", U"proiettata",
      U"si terrà", U"getoond", U"gepresenteerd", U"gehouden", U"ditampilkan", U"dipresentasikan", U"diadakan",
      U"diputar", U"được trình chiếu", U"được trình bày", U"diễn ra", U"показана", U"показывать", U"будут показывать",
      U"пройдёт", U"пройдет", U"pokazana", U"zaprezentowana", U"gösterilecek", U"sunulacak", U"visas", U"hålls",
  });
  return list;
}

bool tells_where_shown(const Text& clause) {
  const Text text = trimmed(clause, U" .,!?。、！？");
  const auto vehicle = vehicle_in(text);
  if (vehicle.from == npos || holds_subject_marker(text) || !holds_any(text, shown_verbs())) return false;
  // The deck opens the clause as its subject, only an article or a possessive before it.
  return nothing_but(text.slice(0, vehicle.from), {&articles(), &possessives(), &deck_pronouns(), &filler_words()});
}

}  // namespace

bool leaves_choice(const Text& clause) {
  const Text text = trimmed(clause);
  if (text.empty()) return false;
  const bool negated = holds_any(text, negating_words());
  const bool knows_not = holds_any(text, not_knowing()) || (negated && holds_any(text, knowing_words())) ||
                         (negated && holds_any(text, worrying_words()));
  // "choose for me", "choisis": a verb of choosing that opens the clause asks the planner to.
  // "como veas", "comme tu le sens": after a word of manner, the verb's person is the planner's.
  const Text after_manner = without_leading(text, {&manner_words()});
  const bool manner_led = after_manner.size() < text.size();
  const Text verb_first = without_leading(after_manner, {&addressees(), &frame_words()});
  // "Treść wybierz sam", "Содержание выбери сам": what is chosen may come before the verb.
  const Text after_content = without_leading(text, {&content_words(), &labels_with_nya(), &labels_as_objects(), &point_labels()});
  // Japanese, Korean and Chinese put the verb last and leave its doer unsaid ("適当に選んでください").
  const bool verb_last = spaceless(text.typed.front()) || hangul(text.typed.front());
  const bool chosen = std::any_of(choosing_verbs().begin(), choosing_verbs().end(), [&](const auto& v) {
    return starts_with_phrase(text, v) || starts_with_phrase(after_content, v) || (manner_led && starts_with_phrase(verb_first, v)) || (verb_last && find_phrase(text, v) != npos);
  });
  // "you know best", "você que sabe": knowing, said of the planner, leaves it the choice as well.
  const bool left = holds_any(text, leaving_alone()) || chosen ||
                    ((holds_any(text, choosing_verbs()) || holds_any(text, leaving_words()) || holds_any(text, knowing_words())) &&
                     holds_any(text, addressees()));
  if (!knows_not && !left) return false;
  return nothing_but(text, {&addressees(), &choosing_verbs(), &leaving_words(), &leaving_alone(), &not_knowing(),
                            &negating_words(), &knowing_words(), &frame_words(), &self_words(), &weighing_words(), &manner_words(),
                            &permission_words(), &asking_pronouns(), &asking_modals(), &content_words(), &worrying_words(),
                            &filler_words(), &polite_words(), &point_labels(), &labels_with_nya(), &point_verbs(), &light_verbs(),
                            &leaver_words(), &labels_as_objects()});
}

std::optional<Text> after_leaving_choice(const Text& clause) {
  for (const auto& word : contrasts()) {
    const std::size_t at = find_phrase(clause, word);
    if (at == npos || at == 0) continue;
    if (!leaves_choice(clause.slice(0, at))) continue;
    return trimmed(clause.slice(at + word.size(), clause.size()));
  }
  return std::nullopt;
}

namespace {

// What is left of a clause that asked for a language "wholly" ("bitte komplett auf Französisch", "all in
// English", "entièrement en anglais"): the adverb alone.
const List& wholly_words() {
  static const List list = longest_first({
      U"all", U"entirely", U"completely", U"fully", U"whole", U"everything", U"komplett", U"ganz", U"vollständig",
      U"durchgehend", U"entièrement", U"complètement", U"tout", U"totalement", U"completamente", U"enteramente",
      U"totalmente", U"todo", U"toda", U"inteiramente", U"tudo", U"interamente", U"tutto", U"tutta", U"volledig",
      U"helemaal", U"sepenuhnya", U"semuanya", U"full", U"hoàn toàn", U"toàn bộ", U"ทั้งหมด", U"ทั้งหมดเลย", U"पूरी", U"पूरा",
      U"全部", U"全都", U"すべて", U"全部で", U"전부", U"모두", U"полностью", U"целиком", U"всю", U"całkowicie", U"całą",
      U"úplně", U"celou", U"tamamen", U"tamamıyla", U"helt", U"بالكامل", U"كاملا", U"كاملاً",
  });
  return list;
}

bool only_wholly(const Text& clause) {
  const Text text = trimmed(clause, U" .,!?。、！？");
  return holds_any(text, wholly_words()) && nothing_but(text, {&wholly_words(), &filler_words(), &polite_words()});
}

// "No" said alone before a correction ("नहीं, दस कर दीजिए", "Nein, lieber 8"): the correction says it all.
const List& no_words() {
  static const List list = longest_first({U"no", U"nope", U"nah", U"nein", U"nee", U"non", U"não", U"nao", U"tidak",
                                          U"nggak", U"gak", U"enggak", U"bukan", U"không", U"ไม่", U"ไม่ใช่", U"नहीं", U"ना",
                                          U"नही", U"不", U"不是", U"不对", U"不對", U"いいえ", U"いや", U"아니", U"아니요", U"아뇨",
                                          U"нет", U"ні", U"nie", U"ne", U"hayır", U"nej", U"لا", U"كلا"});
  return list;
}

bool only_no(const Text& clause) {
  const Text text = trimmed(clause, U" .,!?。、！？");
  // "NIE", "NON" in a list are initials of a name, never a refusal said in passing.
  const bool initials = text.size() >= 3 && std::all_of(text.typed.begin(), text.typed.end(), [](char32_t c) {
    return u_isupper(static_cast<UChar32>(c)) != 0;
  });
  if (initials) return false;
  return holds_any(text, no_words()) && nothing_but(text, {&no_words(), &filler_words(), &polite_words()});
}

// Who hopes: "I hope", "we hope", "ich hoffe", "espero".
const List& asker_pronouns_for_hope() {
  static const List list = {U"i", U"we", U"ich", U"wir", U"je", U"nous", U"eu", U"io", U"ik", U"saya", U"aku", U"tôi", U"mình",
                            U"я", U"ja", U"jag", U"我", U"私は", U"저는"};
  return list;
}

// Thanks, said alone or ahead of time: "thanks in advance", "danke im Voraus", "merci d'avance", "valeu".
const List& thanking_words() {
  static const List list = longest_first({
      U"thanks", U"thank you", U"thx", U"ty", U"cheers", U"danke", U"vielen dank", U"dankeschön", U"merci", U"gracias",
      U"obrigado", U"obrigada", U"valeu", U"grazie", U"bedankt", U"dank je", U"dank u", U"makasih", U"terima kasih",
      U"trims", U"cảm ơn", U"cám ơn", U"ขอบคุณ", U"ขอบคุณครับ", U"ขอบคุณค่ะ", U"धन्यवाद", U"शुक्रिया", U"谢谢", U"謝謝",
      U"多谢", U"ありがとう", U"ありがとうございます", U"감사합니다", U"감사해요", U"고마워요", U"고마워", U"спасибо",
      U"дякую", U"dziękuję", U"dzięki", U"děkuji", U"díky", U"teşekkürler", U"sağ ol", U"tack", U"tak", U"mange tak", U"takk",
      U"tusen takk", U"شكرا", U"شكراً",
  });
  return list;
}
const List& ahead_words() {
  static const List list = longest_first({
      U"in advance", U"ahead of time", U"so much", U"a lot", U"very much", U"a bunch", U"again", U"im voraus", U"vorab",
      U"vielmals", U"schon mal", U"d'avance", U"par avance", U"beaucoup", U"de antemano", U"por adelantado", U"mucho",
      U"muchas", U"desde já", U"antecipadamente", U"muito", U"in anticipo", U"mille", U"alvast", U"heel erg", U"sebelumnya",
      U"banyak", U"trước", U"nhiều", U"ล่วงหน้า", U"มาก", U"पहले से", U"बहुत", U"先", U"提前", U"非常", U"どうも",
      U"미리", U"정말", U"заранее", U"большое", U"z góry", U"bardzo", U"předem", U"moc", U"şimdiden", U"på förhand",
      U"så mycket", U"مقدما", U"مقدماً", U"جزيلا", U"جزيلاً",
  });
  return list;
}

// The request closed: "that's all", "c'est tout", "é isso", "itu saja", "以上です", "이상입니다", "就这些".
const List& closing_words() {
  static const List list = longest_first({
      U"that's all", U"that's it", U"that is all", U"that is it", U"that should be it", U"das war's", U"das wär's",
      U"das ist alles", U"das wars", U"c'est tout", U"ce sera tout", U"eso es todo", U"es todo", U"nada más", U"é isso",
      U"é só isso", U"só isso", U"era isso", U"è tutto", U"tutto qui", U"dat is alles", U"dat was het", U"itu saja",
      U"itu aja", U"sekian", U"segitu aja", U"segitu saja", U"vậy thôi", U"thế thôi", U"chỉ vậy thôi", U"vậy đó",
      U"แค่นี้", U"แค่นั้น", U"เท่านี้", U"बस इतना ही", U"बस इतना", U"就这些", U"就這些", U"就这样", U"就這樣", U"以上です",
      U"以上となります", U"以上", U"이상입니다", U"이상이에요", U"이상", U"вот и всё", U"вот и все", U"это всё", U"это все",
      U"to wszystko", U"to je vše", U"to je všechno", U"hepsi bu", U"bu kadar", U"det var allt", U"det är allt",
      U"det var det", U"det er alt", U"det var alt", U"det er det", U"det var det hele", U"det er det hele", U"to je všetko", U"هذا كل شيء", U"هذا كل ما",
      // a word pointing back, a copula and a word of the whole: "that's everything", "this is all"
      U"that's everything", U"that is everything", U"this is everything", U"thats everything", U"this is all",
      U"that's all of it", U"that was everything", U"that was all", U"das ist alles", U"das war alles", U"c'est tout ce",
      U"eso es todo", U"esto es todo", U"isso é tudo", U"é tudo", U"questo è tutto", U"dat was alles", U"это всё", U"вот и всё",
      U"itu semua", U"det är allt", U"det var allt",
      // saying it is enough: "that's enough", "это достаточно"
      U"that's enough", U"that is enough", U"that'll do", U"das reicht", U"ça suffit", U"con eso basta", U"basta así",
      U"já chega", U"basta così", U"dat is genoeg", U"itu cukup", U"sudah cukup", U"vậy là đủ rồi", U"vậy là đủ",
      U"thế là đủ", U"thế là đủ rồi", U"là đủ rồi", U"แค่นี้พอ", U"พอแล้ว", U"этого хватит", U"этого достаточно",
      // going on as things stand
      U"go ahead", U"please proceed", U"proceed", U"vas-y", U"allez-y", U"adelante", U"mach weiter", U"pode seguir",
      U"silakan lanjut", U"lanjutkan", U"진행해 주세요", U"진행해주세요", U"진행해 줘", U"진행해줘", U"진행 부탁드려요",
      U"그대로", U"이대로", U"進めてください", U"そのまま", U"继续吧", U"就这样做吧",
      // nothing more to add: "nothing else", "sonst nichts", "没有了", "없어요", "ไม่มีแล้ว"
      U"nothing else", U"nothing more", U"nothing further", U"no more", U"nope", U"that's everything", U"all set",
      U"we're good", U"i'm good", U"good to go", U"rien d'autre", U"rien de plus", U"c'est bon", U"nada más", U"nada mas",
      U"nada más que añadir", U"ya está", U"nada mais", U"mais nada", U"só isso mesmo", U"sonst nichts", U"nichts weiter",
      U"nichts mehr", U"mehr nicht", U"niente altro", U"nient'altro", U"nient'altro da aggiungere", U"verder niets",
      U"niets meer", U"tidak ada lagi", U"tidak ada", U"gak ada lagi", U"nggak ada lagi", U"ga ada lagi", U"udah itu aja",
      U"sudah itu saja", U"không còn gì nữa", U"không còn gì", U"không có gì thêm", U"hết rồi", U"vậy là hết", U"ไม่มีแล้ว",
      U"ไม่มีอะไรเพิ่ม", U"ไม่มีอะไรแล้ว", U"ไม่มี", U"और कुछ नहीं", U"कुछ नहीं", U"बस", U"没有了", U"没了", U"沒有了", U"沒了",
      U"没有别的了", U"沒有別的了", U"没有", U"沒有", U"特にないです", U"特にありません", U"特にない", U"ないです", U"ありません",
      U"없어요", U"없습니다", U"없어", U"더 없어요", U"그게 다예요", U"그게 다에요", U"이게 다예요", U"ничего больше",
      U"больше ничего", U"nic więcej", U"nic víc", U"başka yok", U"inget mer",
      // letting the maker start: "go ahead and make it", "pode fazer", "开始吧", "ทำเลย"
      U"make it", U"do it", U"let's go", U"start", U"you can start", U"generate it", U"fais-le", U"tu peux y aller",
      U"vous pouvez y aller", U"c'est parti", U"lance-toi", U"hazlo", U"empieza", U"puedes empezar", U"mach es", U"fang an",
      U"kannst loslegen", U"pode fazer", U"pode começar", U"pode gerar", U"manda bala", U"bora", U"fallo", U"vai", U"doe maar",
      U"lanjut", U"buat aja", U"bikin aja", U"silakan buat", U"làm đi", U"làm luôn đi", U"bắt đầu đi", U"tạo đi", U"ทำเลย",
      U"เริ่มเลย", U"बना दीजिए", U"बना दो", U"बना दें", U"शुरू कीजिए", U"शुरू करो", U"开始吧", U"開始吧", U"做吧", U"生成吧",
      U"可以开始了", U"お願いします", U"それでお願いします", U"作ってください", U"作成してください", U"만들어 주세요",
      U"만들어주세요", U"시작해 주세요", U"시작해주세요", U"давай", U"делай", U"rób", U"dělej",
      // courtesy that closes a request
      U"よろしくお願いします", U"よろしくお願いいたします", U"よろしくお願い致します", U"よろしく", U"잘 부탁드려요",
      U"잘 부탁드립니다", U"잘 부탁해요", U"잘 부탁해", U"regards", U"best regards", U"kind regards", U"liebe grüße",
      U"viele grüße", U"cordialement", U"bien à vous", U"saludos", U"un saludo", U"abraço", U"abraços", U"beijos",
      U"cumprimentos", U"saluti", U"cordiali saluti", U"groetjes", U"salam", U"trân trọng", U"с уважением", U"pozdrawiam",
  });
  return list;
}

// "let me know if you need anything", "sag Bescheid, wenn …", "me avisa se …": asking to be told, on a condition.
const List& tell_me_words() {
  static const List list = longest_first({
      U"let me know", U"lemme know", U"tell me", U"lass es mich wissen", U"sag bescheid", U"sag mir", U"dis-moi", U"dites-moi",
      U"fais-moi signe", U"tiens-moi au courant", U"avísame", U"dime", U"me avisa", U"me avise", U"me fala", U"me diga",
      U"fammi sapere", U"dimmi", U"laat maar weten", U"laat het weten", U"kabari", U"kabarin", U"kasih tahu", U"cho mình biết",
      U"báo mình", U"บอกได้", U"บอกนะ", U"बताना", U"बताइए", U"告诉我", U"跟我说", U"教えてください", U"知らせてください",
      U"알려 주세요", U"알려주세요", U"말씀해 주세요", U"дай знать", U"дайте знать", U"скажи", U"daj znać", U"dej vědět",
      U"haber ver", U"hör av dig", U"أخبرني",
  });
  return list;
}
const List& condition_words() {
  static const List list = longest_first({U"if", U"in case", U"wenn", U"falls", U"si", U"se", U"als", U"kalau", U"jika",
                                          U"nếu", U"ถ้า", U"अगर", U"如果", U"要是", U"なら", U"たら", U"면", U"если",
                                          U"jeśli", U"jestli", U"eğer", U"om", U"إذا"});
  return list;
}

// "hope that makes sense", "j'espère que c'est clair", "espero que se entienda": hoping it is understood.
const List& hoping_words() {
  static const List list = longest_first({U"hope", U"hoping", U"hoffe", U"hoffentlich", U"j'espère", U"espère", U"espero",
                                          U"spero", U"hoop", U"hopelijk", U"semoga", U"mudah-mudahan", U"hy vọng", U"หวังว่า",
                                          U"उम्मीद", U"希望", U"надеюсь", U"mam nadzieję", U"doufám", U"umarım", U"hoppas"});
  return list;
}
const List& understood_words() {
  static const List list = longest_first({U"makes sense", U"make sense", U"helps", U"clear", U"understandable", U"verständlich",
                                          U"klar", U"sinn", U"sens", U"clair", U"compréhensible", U"sentido", U"claro", U"entienda",
                                          U"entenda", U"chiaro", U"senso", U"duidelijk", U"jelas", U"dimengerti", U"rõ", U"hiểu",
                                          U"ชัดเจน", U"เข้าใจ", U"समझ", U"清楚", U"明白", U"понятно", U"jasne", U"zrozumiałe",
                                          U"jasné", U"anlaşılır", U"begripligt", U"tydligt"});
  return list;
}

// No hurry: "no rush", "keine Eile", "sin prisa", "không gấp", "不急".
const List& no_hurry_words() {
  static const List list = longest_first({
      U"no rush", U"no hurry", U"take your time", U"whenever", U"keine eile", U"kein stress", U"ohne eile", U"pas pressé",
      U"rien ne presse", U"prends ton temps", U"sin prisa", U"no hay prisa", U"tómate tu tiempo", U"sem pressa",
      U"não tem pressa", U"com calma", U"con calma", U"senza fretta", U"nessuna fretta", U"geen haast", U"santai aja",
      U"santai saja", U"nggak buru-buru", U"tidak buru-buru", U"không gấp", U"từ từ", U"ไม่รีบ", U"कोई जल्दी नहीं", U"不急",
      U"不着急", U"急ぎません", U"急がなくていいです", U"급하지 않아요", U"천천히", U"не спеши", U"не торопись", U"bez pośpiechu",
      U"nespěchá", U"acele yok", U"ingen brådska",
  });
  return list;
}

// Apologies for how it is written: "sorry for the typos", "désolé pour les fautes", "maaf typo".
const List& apology_words() {
  static const List list = longest_first({
      U"sorry", U"apologies", U"excuse", U"entschuldigung", U"entschuldige", U"sorry für", U"désolé", U"désolée", U"pardon",
      U"perdón", U"perdona", U"disculpa", U"disculpen", U"desculpa", U"desculpe", U"scusa", U"scusate", U"scusi", U"maaf",
      U"xin lỗi", U"ขอโทษ", U"माफ़ कीजिए", U"माफ कीजिए", U"माफ़ करना", U"不好意思", U"抱歉", U"すみません", U"ごめんなさい",
      U"ごめん", U"죄송해요", U"죄송합니다", U"미안해요", U"извини", U"извините", U"przepraszam", U"promiň", U"özür dilerim",
      U"förlåt", U"آسف",
  });
  return list;
}
const List& apology_objects() {
  static const List list = longest_first({
      U"for", U"the", U"my", U"any", U"typos", U"typo", U"spelling", U"mistakes", U"errors", U"english", U"grammar", U"für",
      U"die", U"tippfehler", U"fehler", U"mein", U"deutsch", U"pour", U"les", U"fautes", U"mon", U"français", U"por", U"las",
      U"faltas", U"errores", U"mi", U"español", U"pelos", U"os", U"erros", U"meu", U"português", U"per", U"gli", U"errori",
      U"il", U"mio", U"italiano", U"voor", U"de", U"typfouten", U"fouten", U"atas", U"salah ketik", U"vì", U"lỗi chính tả",
      U"lỗi", U"สะกดผิด", U"टाइपो", U"错别字", U"打错字", U"誤字", U"오타", U"за", U"ошибки", U"опечатки", U"za", U"błędy",
      U"literówki",
  });
  return list;
}

// "恐れ入りますが", "お手数ですが", "번거로우시겠지만": a polite verb closed by "but", said before what is asked. A point
// names a thing, never ends in a verb's polite form so.
bool only_concedes(const Text& text) {
  static const List polite_forms = {U"ます", U"です", U"ません", U"ました", U"でしょう", U"시겠", U"겠", U"하", U"드리", U"습니다"};
  static const List buts = {U"が", U"けど", U"けれど", U"けれども", U"지만"};
  if (word_count(text) > 2) return false;
  for (const auto& but : buts) {
    if (!text.lower.ends_with(but)) continue;
    const std::u32string_view before = std::u32string_view(text.lower).substr(0, text.size() - but.size());
    if (std::any_of(polite_forms.begin(), polite_forms.end(), [&](const auto& form) { return before.ends_with(form); })) return true;
  }
  return false;
}

}  // namespace

bool closes_the_request(const Text& clause) {
  const Text text = trimmed(clause, U" .,!?。、！？~");
  if (text.empty()) return false;
  if (only_concedes(text)) return true;
  if (holds_any(text, thanking_words()) &&
      nothing_but(text, {&thanking_words(), &ahead_words(), &closing_words(), &filler_words(), &polite_words(), &addressees()})) {
    return true;
  }
  // "perfeito, pode fazer", "ok, làm đi": approving before it as well.
  if (holds_any(text, closing_words()) &&
      nothing_but(text, {&closing_words(), &thanking_words(), &ahead_words(), &filler_words(), &polite_words(), &agreement_words()})) {
    return true;
  }
  const auto opens = [&](const Text& t, const List& list) {
    return std::any_of(list.begin(), list.end(), [&](const auto& w) { return starts_with_phrase(t, w); });
  };
  if (holds_any(text, no_hurry_words()) && nothing_but(text, {&no_hurry_words(), &filler_words(), &polite_words(), &addressees()})) {
    return true;
  }
  if (opens(text, apology_words()) && word_count(text) <= 6 &&
      nothing_but(text, {&apology_words(), &apology_objects(), &filler_words(), &polite_words()})) {
    return true;
  }
  const Text unled = without_leading(text, {&asker_pronouns_for_hope()});
  if (opens(text, tell_me_words()) && holds_any(text, condition_words())) return true;
  return opens(unled, hoping_words()) && word_count(text) <= 7 && holds_any(text, understood_words());
}

Text without_closing_thanks(const Text& said) {
  const auto cut_end = [](const Text& text, const List& list) -> std::optional<Text> {
    for (const auto& word : list) {
      if (word.size() >= text.size() || !ends_with_phrase(text, word)) continue;
      const Text before = trimmed(text.slice(0, text.size() - word.size()));
      // "ty" is also a syllable of Vietnamese compounds ("công ty"): short thanks after words in other letters
      // stand apart by a mark.
      const bool short_latin = word.size() <= 3 && word.front() < 0x80;
      const bool set_apart = !before.empty() && std::u32string_view(U",.!?;:").find(before.typed.back()) != std::u32string_view::npos;
      if (short_latin && !set_apart && std::any_of(before.lower.begin(), before.lower.end(), [](char32_t c) { return c >= 0x80; })) continue;
      return trimmed(text.slice(0, text.size() - word.size()), U" ,.!?。！？、，");
    }
    return std::nullopt;
  };
  Text text = trimmed(said, U" .!?。！？");
  for (bool more = true; more;) {
    more = false;
    // "thanks in advance": the word of when goes only with the thanks before it.
    const auto ahead = cut_end(text, ahead_words());
    if (auto thanked = cut_end(ahead ? *ahead : text, thanking_words())) {
      text = *thanked;
      more = true;
    }
  }
  return text;
}

namespace {

// "sounds lovely", "klingt prima", "suena bien", "ça a l'air top", "听起来不错": how the plan seems to the one who
// asks, a verb of seeming and a word or two of praise, with at most the pronoun of what was shown before it.
bool only_appraises(const Text& clause) {
  static const List pronouns = longest_first({U"that", U"this", U"it", U"that all", U"all that", U"das", U"es", U"das alles",
                                              U"eso", U"esto", U"todo eso", U"ça", U"cela", U"tout ça", U"isso", U"isto", U"tudo isso",
                                              U"questo", U"ciò", U"tutto questo", U"dat", U"het", U"itu", U"ini", U"cái đó", U"это",
                                              U"det"});
  static const List seeming = longest_first({
      U"sounds", U"looks", U"seems", U"sound", U"look", U"klingt", U"hört sich", U"sieht", U"scheint", U"suena", U"parece",
      U"se ve", U"pinta", U"a l'air", U"a l’air", U"semble", U"soa", U"sembra", U"klinkt", U"lijkt", U"ziet er",
      U"kedengarannya", U"terdengar", U"kelihatannya", U"sepertinya", U"nghe", U"nghe có vẻ", U"trông", U"звучит", U"выглядит",
      U"brzmi", U"wygląda", U"zní", U"vypadá", U"låter", U"lyder", U"kulağa", U"hangzik", U"ฟังดู", U"ดูดี", U"听起来",
      U"聽起來", U"看起来", U"看起來"});
  const Text text = trimmed(clause, U" .,!?。、！？~");
  if (text.empty()) return false;
  const Text bare = without_leading(text, {&pronouns});
  for (const auto& verb : seeming) {
    const bool joined = spaceless(verb.front()) || thai(verb.front());
    if (joined ? !bare.lower.starts_with(verb) : !starts_with_phrase(bare, verb)) continue;
    const Text after = trimmed(bare.slice(verb.size(), bare.size()));
    // Scripts without spaces: a few signs of praise after the verb.
    if (joined) return after.size() <= 6;
    return !after.empty() && word_count(after) <= 3;
  }
  return false;
}

}  // namespace

bool asks_nothing_of_content(const Text& clause) {
  return only_appraises(clause) || only_ties(clause) || only_no(clause) || closes_the_request(clause) || only_wholly(clause) || meant_for_none_in_particular(clause) || keeps_the_rest(clause) || only_presents(clause) ||
         tells_where_shown(clause);
}

namespace {

// Who asks, as the subject of what they run or do.
const List& asker_pronouns() {
  static const List list = longest_first({U"i", U"we", U"ich", U"wir", U"je", U"nous", U"on", U"yo", U"nosotros", U"eu", U"nós",
                                          U"a gente", U"io", U"noi", U"ik", U"wij", U"saya", U"aku", U"kami", U"kita", U"tôi",
                                          U"chúng tôi", U"я", U"мы", U"ja", U"my", U"jag", U"vi", U"ben", U"biz"});
  return list;
}

// Verbs of running, owning, working and being that tell of who asks ("run", "führe", "tiens", "tengo").
const List& running_verbs() {
  static const List list = longest_first({
      U"run", U"own", U"have", U"manage", U"work", U"am", U"are", U"'m", U"'re", U"operate", U"teach", U"coach", U"lead",
      U"habe", U"haben", U"führe", U"führen", U"betreibe", U"betreiben", U"leite", U"leiten", U"arbeite", U"arbeiten",
      U"bin", U"sind", U"unterrichte", U"tiens", U"tenons", U"tient", U"ai", U"avons", U"a", U"gère", U"gérons", U"gère",
      U"travaille", U"travaillons", U"suis", U"sommes", U"est", U"enseigne", U"tengo", U"tenemos", U"llevo", U"llevamos",
      U"dirijo", U"dirigimos", U"trabajo", U"trabajamos", U"soy", U"somos", U"tenho", U"temos", U"tem", U"toco", U"tocamos",
      U"gerencio", U"trabalho", U"trabalhamos", U"sou", U"somos", U"dou aulas", U"ho", U"abbiamo", U"gestisco",
      U"gestiamo", U"lavoro", U"lavoriamo", U"sono", U"siamo", U"heb", U"hebben", U"werk", U"werken", U"ben", U"zijn",
      U"punya", U"mengelola", U"kerja", U"bekerja", U"adalah", U"có", U"làm", U"là", U"quản lý", U"держу", U"держим",
      U"работаю", U"работаем", U"веду", U"mam", U"mamy", U"prowadzę", U"pracuję", U"har", U"driver", U"jobbar",
  });
  return list;
}

bool tells_what_asker_runs(const Text& clause) {
  const Text text = trimmed(clause, U" .,!?");
  const auto all = words(text);
  if (all.size() < 3 || vehicle_in(text).from != npos || holds_subject_marker(text)) return false;
  std::size_t verb = 0;
  if (one_of(asker_pronouns(), trimmed(all[0]).lower)) verb = 1;
  // "I'm a baker", "we're a small team": the verb written on to the pronoun.
  const std::u32string first = trimmed(all[0]).lower;
  const bool joined = first == U"i'm" || first == U"we're" || first == U"im";
  if (!joined && (verb == 0 || !one_of(running_verbs(), trimmed(all[verb]).lower))) {
    // "Tengo una panadería", "Soy profesora": the verb alone, its person in its ending.
    static const List personal = {U"tengo", U"tenemos", U"llevo", U"soy", U"somos", U"tenho", U"temos", U"sou", U"trabajo",
                                  U"trabalho", U"lavoro", U"gestisco", U"abbiamo", U"siamo", U"mam", U"mamy", U"prowadzę",
                                  U"pracuję", U"работаю", U"держу"};
    if (!one_of(personal, first)) return false;
  }
  // "I have to put together …", "tengo que preparar …": a verb of having before "to" says what must be done.
  static const List obliged = {U"to", U"que"};
  if (const std::size_t next = joined ? 1 : verb + 1; next < all.size() && one_of(obliged, trimmed(all[next]).lower)) return false;
  return tells_of_asker(text);
}

}  // namespace

std::optional<Text> after_asker_told(const Text& clause) {
  if (tells_what_asker_runs(clause)) return Text{};
  for (const auto& word : conjunctions()) {
    for (std::size_t at = find_phrase(clause, word); at != npos; at = find_phrase(clause, word, at + 1)) {
      if (at == 0) continue;
      const Text before = trimmed(clause.slice(0, at), U" ,");
      if (!tells_what_asker_runs(before)) continue;
      return trimmed(clause.slice(at + word.size(), clause.size()));
    }
  }
  return std::nullopt;
}

Text without_thanks_joined(const Text& said) {
  const Text bare = without_closing_thanks(said);
  if (bare.size() >= trimmed(said, U" .!?。！？").size()) return said;
  // Only a thanks joined on by "and" after a request: "lösch Punkt 4 und danke", "drop it and thanks".
  const auto all = words(bare);
  if (all.size() < 2 || !one_of(conjunctions(), trimmed(all.back()).lower)) return said;
  return trimmed(bare.slice(0, bare.size() - all.back().size()), U" ,");
}

}  // namespace tessaron::service::planner::reading
