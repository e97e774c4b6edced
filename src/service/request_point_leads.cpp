#include "service/request_point_leads.h"

#include <algorithm>

#include "service/number_reading.h"
#include "service/planner_lexicon.h"

namespace tessaron::service::planner::reading {

namespace {

// Words of intent that a speaker puts before what they will do ("I'll", "vou", "je vais", "akan",
// "อยาก", "打算"), beside the verbs of wanting and the modals the lexicon holds.
const List& intent_words() {
  static const List list = longest_first({
      U"i'll", U"we'll", U"i'd", U"we'd", U"going to", U"gonna", U"wanna", U"plan to", U"hope to", U"would like",
      U"j'aimerais", U"j'aimerais bien", U"je voudrais", U"je veux", U"je vais", U"on va", U"nous allons", U"je souhaite",
      U"voy a", U"vamos a", U"vou", U"vamos", U"queria", U"vado a",
      U"ich werde", U"wir werden", U"ik ga", U"ik wil", U"we willen", U"jag vill", U"vi vill",
      U"буду", U"будем", U"akan", U"vreau", U"vrem", U"aș vrea", U"aş vrea", U"am vrea", U"aș dori", U"doresc",
      U"pengen", U"sẽ", U"định", U"希望", U"อยากให้", U"อยาก", U"อยากจะ", U"จะ", U"ตั้งใจจะ",
      U"打算", U"准备", U"準備", U"会", U"會", U"أود", U"سوف", U"سأ",
  });
  return list;
}

// What joins a verb of wanting to the verb after it ("to", "de", "untuk", "để", "أن", "ที่จะ").
const List& infinitive_links() {
  static const List list = longest_first({U"to", U"de", U"d'", U"que", U"zu", U"om", U"te", U"untuk",
                                          U"để", U"ที่จะ", U"أن", U"ان", U"să", U"sa"});
  return list;
}

// Verbs of presenting what a talk holds, in the forms a speaker uses after a verb of wanting.
const List& presenting_verbs() {
  static const List list = longest_first({
      U"talk about", U"talk", U"speak", U"explain", U"show", U"present", U"cover", U"discuss", U"go through", U"go over",
      U"walk through", U"touch on", U"mention", U"highlight", U"describe", U"introduce", U"share", U"tell", U"focus on",
      U"start with", U"begin with", U"look at", U"go into", U"get into", U"address",

      U"parler", U"aborder", U"expliquer", U"présenter", U"montrer", U"couvrir", U"traiter", U"évoquer", U"commencer par",
      U"hablar", U"explicar", U"presentar", U"mostrar", U"cubrir", U"tratar", U"abordar", U"comentar", U"contar",
      U"empezar con", U"empezar por", U"falar", U"apresentar", U"cobrir", U"começar com", U"começar por",
      U"sprechen", U"reden", U"erklären", U"zeigen", U"vorstellen", U"behandeln", U"erzählen",
      U"parlare", U"spiegare", U"presentare", U"mostrare", U"trattare", U"affrontare", U"raccontare", U"iniziare con",
      U"het hebben", U"praten", U"vertellen", U"uitleggen", U"bespreken", U"behandelen",
      U"opowiedzieć", U"omówić", U"wyjaśnić", U"pokazać", U"przedstawić", U"mówić", U"porozmawiać",
      U"рассказать", U"объяснить", U"показать", U"обсудить", U"поговорить", U"рассмотреть",
      U"розповісти", U"пояснити", U"показати", U"обговорити",
      U"prata", U"berätta", U"förklara", U"visa", U"ta upp", U"gå igenom",
      U"vorbesc", U"vorbim", U"prezint", U"prezentăm", U"explic", U"explicăm", U"discut", U"discutăm", U"povestesc",
      U"abordez", U"abordăm", U"mluvit", U"vysvětlit", U"ukázat", U"probrat", U"představit",
      U"membahas", U"bahas", U"menjelaskan", U"jelaskan", U"menerangkan", U"terangkan", U"bercerita", U"cerita",
      U"menceritakan", U"ceritakan", U"berbincang", U"bincang", U"membincangkan", U"bincangkan", U"berkongsi", U"kongsi",
      U"menunjukkan", U"tunjukkan", U"memperkenalkan", U"mengenalkan", U"menyampaikan", U"sampaikan", U"ngomongin",
      U"nói", U"trình bày", U"giải thích", U"giới thiệu", U"đề cập", U"bàn", U"kể",
      U"พูด", U"เล่า", U"อธิบาย", U"นำเสนอ", U"แนะนำ", U"กล่าว", U"คุย",
      U"讲", U"講", U"说", U"說", U"谈", U"談", U"聊", U"介绍", U"介紹", U"讲解", U"講解", U"解释", U"解釋", U"展示",
      U"分享", U"讨论", U"討論", U"讲到", U"講到", U"说到", U"說到", U"谈到", U"談到", U"提到", U"讲讲", U"講講",
      U"说说", U"說說", U"谈谈", U"談談", U"聊聊", U"讲一下", U"講一下", U"讲一讲", U"介绍一下", U"介紹一下", U"涉及",
      // reporting to people, said before whom it is given to ("要匯報給董事會聽")
      U"报告", U"報告", U"汇报", U"匯報", U"演讲", U"演講", U"发表", U"發表", U"簡報", U"简报",
      U"أتحدث", U"أتكلم", U"أشرح", U"أعرض", U"أناقش", U"نتحدث", U"نناقش", U"الحديث", U"التحدث", U"الكلام", U"شرح",
  });
  return list;
}

// Verbs of having and including, after a wish only ("I'd like to include X", "อยากให้มี X", "希望有X",
// "muốn có X"); after a modal they ask a question ("do we have enough staff").
const List& having_verbs() {
  static const List list = longest_first({U"include", U"have", U"add", U"feature", U"inclure", U"avoir", U"ajouter",
                                          U"incluir", U"tener", U"añadir", U"ter", U"adicionar", U"includere", U"avere",
                                          U"aggiungere", U"ให้มี", U"มี", U"有", U"có", U"ada", U"memasukkan",
                                          U"masukkan"});
  return list;
}

// What a verb of presenting takes before what is spoken of, beside the lexicon's subject markers
// ("parler de", "falar de", "พูดถึง", "bàn về").
const List& presenting_complements() {
  // Only bare prepositions: a contracted article ("des", "du", "do") stays with the point, as it does
  // after a word of order ("…, puis du climat").
  static const List list = longest_first({U"of", U"through", U"over", U"de", U"d'", U"di", U"sobre", U"van", U"despre", U"ถึง",
                                          U"igenom"});
  return list;
}

// "I want to first explain X", "我想先讲X": the word of order between wanting and presenting.
const List& opening_firsts() {
  static const List list = longest_first({U"first", U"先", U"首先", U"primeiro", U"primero", U"d'abord", U"zuerst",
                                          U"erst", U"trước tiên", U"dulu", U"ก่อน"});
  return list;
}

// Impersonal frames that say what a part is about, in either word order ("es geht um X", "dann geht es
// um X", "il s'agit de X", "chodzi o X", "det handlar om X").
const List& about_frames() {
  static const List list = longest_first({
      U"es geht um", U"geht es um", U"es soll um", U"soll es um", U"es wird um", U"wird es um", U"es sollte um",
      U"sollte es um", U"het gaat over", U"gaat het over", U"het gaat om", U"gaat het om", U"il s'agit de",
      U"il sera question de", U"on parle de", U"se trata de", U"se habla de", U"trata-se de", U"fala-se de",
      U"si tratta di", U"si parla di", U"chodzi o", U"będzie o", U"mowa o", U"jde o", U"půjde o", U"речь о",
      U"речь пойдёт о", U"пойдёт речь о", U"мова про", U"йдеться про", U"det handlar om", U"handlar det om",
      U"det ska handla om", U"graag over", U"graag iets over", U"het graag hebben over", U"it's about", U"it is about", U"it'll be about", U"we talk about", U"we'll talk about",
  });
  return list;
}

bool strip_front(Text& t, const List& list) {
  for (const auto& word : list) {
    if (word.size() < t.size() && starts_with_phrase(t, word)) {
      t = trimmed(t.slice(word.size(), t.size()));
      return true;
    }
  }
  return false;
}

}  // namespace

Text without_presenting_lead(const Text& text) {
  Text t = trimmed(text);
  if (strip_front(t, about_frames())) return t;
  bool wanting = false, wished = false;
  for (int step = 0; step < 6; ++step) {
    if (strip_front(t, intent_words()) || strip_front(t, wanting_verbs())) {
      wanting = wished = true;
    } else if (strip_front(t, asking_modals())) {
      wanting = true;
    } else if (!(strip_front(t, asking_pronouns()) || strip_front(t, polite_words()) ||
                 (wanting && (strip_front(t, infinitive_links()) || strip_front(t, opening_firsts()))))) {
      break;
    }
  }
  if (!wanting || !(strip_front(t, presenting_verbs()) || (wished && strip_front(t, having_verbs())))) return text;
  // "要讲的故事", "想介紹的人物": with "的" after it the verb qualifies the noun that follows, which it names whole.
  if (t.lower.starts_with(U"的")) return text;
  if (!strip_front(t, subject_markers())) strip_front(t, presenting_complements());
  return t.empty() ? text : t;
}

bool only_a_wish_to_present(const Text& text) {
  Text t = trimmed(text);
  bool wanting = false;
  for (int step = 0; step < 6; ++step) {
    if (strip_front(t, intent_words()) || strip_front(t, wanting_verbs()) || strip_front(t, asking_modals())) {
      wanting = true;
    } else if (!(strip_front(t, asking_pronouns()) || strip_front(t, polite_words()) || (wanting && strip_front(t, infinitive_links())))) {
      break;
    }
  }
  return wanting && one_of(presenting_verbs(), t.lower);
}

Text without_verb_last_wish(const Text& text) {
  // The wish, the infinitive before it, and the postposition of what is spoken of: Hindi "… के बारे में
  // बताना चाहता हूँ", Turkish "… hakkında konuşmak istiyorum".
  static const List wishes = longest_first({U"चाहता हूँ", U"चाहती हूँ", U"चाहता हूं", U"चाहती हूं", U"चाहते हैं",
                                            U"चाहूँगा", U"चाहूंगा", U"चाहूँगी", U"चाहूंगी", U"चाहेंगे", U"istiyorum",
                                            U"istiyoruz", U"isterim", U"isteriz"});
  static const List postpositions = longest_first({U"के बारे में", U"पर", U"की", U"hakkında", U"üzerine",
                                                   U"ile ilgili", U"konusunda"});
  static const List talk_nouns = {U"बात", U"चर्चा"};
  Text t = trimmed(text);
  const auto wish = std::find_if(wishes.begin(), wishes.end(), [&](const auto& w) { return w.size() < t.size() && ends_with_phrase(t, w); });
  if (wish == wishes.end()) return text;
  t = trimmed(t.slice(0, t.size() - wish->size()));
  auto all = words(t);
  if (all.size() < 2) return text;
  const std::u32string& verb = all.back().lower;
  const bool infinitive = verb.ends_with(U"ना") || verb.ends_with(U"mak") || verb.ends_with(U"mek");
  if (!infinitive) return text;
  t = trimmed(t.slice(0, t.lower.rfind(verb)));
  for (const List* list : {&talk_nouns, &postpositions}) {
    for (const auto& word : *list) {
      if (word.size() < t.size() && ends_with_phrase(t, word)) {
        t = trimmed(t.slice(0, t.size() - word.size()));
        break;
      }
    }
  }
  return t.empty() ? text : t;
}

Text without_first_person_subject(const Text& text) {
  // Languages that put the verb last open with who speaks: "मैं इतिहास, …", "저는 김치, …", "私は寿司、…".
  static const List subjects = longest_first({U"मैं", U"हम", U"저는", U"나는", U"제가", U"내가", U"저희는", U"우리는",
                                              U"私は", U"僕は", U"わたしは", U"ben", U"biz",
                                              // German and Dutch put the verb last after a modal: "Ik wil X, Y en Z bespreken"
                                              U"ik wil", U"ik wil graag", U"ik zou graag", U"wij willen", U"we willen",
                                              U"ich möchte", U"ich will", U"ich würde gern", U"ich würde gerne",
                                              U"wir möchten", U"wir wollen"});
  // "मैं चाहती हूँ कि इसमें X, Y, Z …": a wish that the deck hold the items, the verb of coming after them.
  static const List wished_in = [] {
    List all;
    for (const std::u32string who : {U"मैं ", U"हम ", U""}) {
      for (const std::u32string wish : {U"चाहता हूँ कि", U"चाहती हूँ कि", U"चाहता हूं कि", U"चाहती हूं कि", U"चाहते हैं कि"}) {
        for (const std::u32string where : {U" इसमें", U" इनमें", U" स्लाइड्स में", U" स्लाइड में", U" प्रेजेंटेशन में", U""}) {
          all.push_back(who + wish + where);
        }
      }
    }
    return longest_first(std::move(all));
  }();
  for (const auto& word : wished_in) {
    if (word.size() < text.size() && starts_with_phrase(text, word)) return trimmed(text.slice(word.size(), text.size()));
  }
  for (const auto& word : subjects) {
    if (word.size() < text.size() && starts_with_phrase(text, word)) return trimmed(text.slice(word.size(), text.size()));
  }
  return text;
}

Text without_trailing_first(const Text& text) {
  static const List firsts = longest_first({U"first", U"first of all", U"ก่อน", U"trước", U"trước tiên", U"zuerst",
                                            U"d'abord", U"en premier", U"primero", U"primeiro", U"prima", U"eerst",
                                            U"najpierw", U"сначала", U"dulu", U"terlebih dahulu", U"dahulu", U"पहले"});
  for (const auto& word : firsts) {
    if (word.size() < text.size() && ends_with_phrase(text, word)) return trimmed(text.slice(0, text.size() - word.size()));
  }
  return text;
}

const List& last_step_words() {
  static const List list = longest_first({
      U"finally", U"lastly", U"last but not least", U"and finally", U"and lastly", U"enfin", U"et enfin",
      U"pour finir", U"en dernier", U"por último", U"finalmente", U"para terminar", U"para finalizar", U"al final",
      U"por fim", U"para fechar", U"zuletzt", U"schließlich", U"zum schluss", U"am schluss", U"infine", U"per finire",
      U"alla fine", U"tot slot", U"na koniec", U"nakonec", U"наконец", U"нарешті", U"terakhir", U"yang terakhir",
      U"akhirnya", U"cuối cùng", U"sau cùng", U"สุดท้าย", U"ท้ายสุด", U"अंत में", U"आखिर में", U"आख़िर में", U"最后",
      U"最後", U"最後に", U"마지막으로", U"slutligen", U"till sist", U"son olarak", U"y por último", U"y finalmente",
      U"e por fim", U"und zum schluss", U"e infine", U"ten slotte", U"w końcu", U"lopuksi", U"τέλος", U"în final",
      U"végül", U"aakhir mein",
  });
  return list;
}

const List& ordering_verbs() {
  // Each verb with the preposition that leads to its item, in the forms said after a wish or alone.
  static const List list = [] {
    const std::pair<List, List> phrasings[] = {
        {{U"start", U"starting", U"starts", U"begin", U"beginning", U"begins", U"open", U"opening", U"continue",
          U"continuing", U"go on", U"going on", U"carry on", U"follow up", U"finish", U"finishing", U"finishes", U"end",
          U"ending", U"ends", U"close", U"closing", U"wrap up", U"wrapping up", U"conclude", U"concluding"},
         {U"with", U"by"}},
        {{U"move on", U"moving on", U"go on", U"going on"}, {U"to"}},
        {{U"empezar", U"empiezo", U"empieza", U"empezamos", U"empezando", U"comenzar", U"comienzo", U"comienza",
          U"comenzando", U"abrir", U"seguir", U"sigo", U"sigue", U"seguimos", U"siguiendo", U"continuar", U"continúa",
          U"continuando", U"terminar", U"termino", U"termina", U"terminamos", U"terminando", U"acabar", U"acabo", U"acaba",
          U"acabando", U"cerrar", U"cierro", U"cierra", U"cerrando", U"finalizar", U"concluir"},
         {U"con", U"por"}},
        {{U"commencer", U"commence", U"commençons", U"commençant", U"débuter", U"débute", U"continuer", U"continue",
          U"continuons", U"poursuivre", U"poursuit", U"enchaîner", U"enchaîne", U"finir", U"finis", U"finit", U"finissons",
          U"terminer", U"termine", U"terminons", U"conclure", U"conclut", U"clore", U"clôturer"},
         {U"par", U"avec", U"sur"}},
        {{U"começar", U"começa", U"começo", U"começando", U"iniciar", U"inicia", U"continuar", U"continua", U"seguir",
          U"segue", U"terminar", U"termina", U"termino", U"terminando", U"acabar", U"acaba", U"fechar", U"fecha",
          U"encerrar", U"encerra", U"finalizar"},
         {U"com", U"por", U"pelo", U"pela", U"pelos", U"pelas"}},
        {{U"iniziare", U"inizia", U"inizio", U"iniziando", U"cominciare", U"comincia", U"comincio", U"partire", U"parti",
          U"continuare", U"continua", U"proseguire", U"prosegui", U"finire", U"finisci", U"finisco", U"terminare",
          U"termina", U"chiudere", U"chiudi", U"chiudo", U"concludere", U"concludi"},
         {U"con", U"da", U"dal", U"dalla", U"dai", U"dalle", U"dallo", U"dagli"}},
        {{U"beginnen", U"beginne", U"anfangen", U"fange", U"starten", U"weitermachen", U"mache", U"fortfahren",
          U"aufhören", U"abschließen", U"schließen", U"schließe", U"enden", U"ende", U"endet", U"aufhören"},
         {U"mit"}},
        {{U"beginnen", U"begin", U"start", U"starten", U"verdergaan", U"ga verder", U"eindigen", U"eindig", U"afsluiten",
          U"sluit af"},
         {U"met"}},
        {{U"mulai", U"dimulai", U"memulai", U"diawali", U"awali", U"lanjut", U"dilanjutkan", U"lanjutkan", U"diteruskan",
          U"diakhiri", U"akhiri", U"ditutup", U"tutup", U"menutup", U"selesai"},
         {U"dengan", U"dari", U"ke", U"kepada"}},
        {{U"bắt đầu", U"mở đầu", U"tiếp tục", U"tiếp theo", U"tiếp đến", U"kết thúc", U"khép lại", U"đóng lại"},
         {U"với", U"bằng", U"từ", U"là"}},
        {{U"börja", U"börjar", U"fortsätta", U"fortsätter", U"avsluta", U"avslutar", U"sluta", U"slutar", U"begynde",
          U"fortsætte", U"afslutte", U"slutte", U"begynne", U"fortsette", U"avslutte"},
         {U"med"}},
        {{U"zacznij", U"zacząć", U"zaczniemy", U"rozpocznij", U"zakończ", U"zakończyć", U"skończ", U"skończyć"},
         {U"od", U"na", U"z"}},
        {{U"начни", U"начать", U"начнём", U"начнем", U"продолжи", U"продолжить", U"закончи", U"закончить", U"заверши",
          U"завершить", U"почни", U"почати", U"продовж", U"продовжити", U"закінчи", U"закінчити", U"заверши"},
         {U"с", U"со", U"з", U"із", U"на"}},
        {{U"začni", U"začít", U"začněme", U"pokračuj", U"pokračovat", U"skonči", U"skončit", U"zakonči", U"zakončit"},
         {U"s", U"se", U"od", U"na"}},
    };
    List out;
    for (const auto& [verbs, links] : phrasings) {
      for (const auto& verb : verbs) for (const auto& link : links) out.push_back(verb + U" " + link);
    }
    // Written on in Thai ("เริ่มจาก X", "ต่อด้วย X", "ปิดท้ายด้วย X") and Chinese ("接着是 X").
    for (const char32_t* word : {U"เริ่มจาก", U"เริ่มด้วย", U"เริ่มต้นด้วย", U"เริ่มต้นจาก", U"ต่อด้วย", U"ตามด้วย", U"ต่อมาคือ",
                                 U"ปิดท้ายด้วย", U"จบด้วย", U"ปิดด้วย", U"ลงท้ายด้วย", U"शुरुआत में", U"接着是", U"接下来是",
                                 U"最后是", U"首先是"}) {
      out.push_back(word);
    }
    return longest_first(std::move(out));
  }();
  return list;
}

const List& ordering_links() { return infinitive_links(); }

const List& following_words() {
  static const List list = longest_first({
      U"then", U"and then", U"after that", U"afterwards", U"finally", U"lastly", U"dann", U"danach", U"anschließend",
      U"schließlich", U"zuletzt", U"puis", U"ensuite", U"enfin", U"luego", U"después", U"finalmente", U"por último",
      U"depois", U"em seguida", U"por fim", U"poi", U"infine", U"daarna", U"vervolgens", U"tot slot", U"potem",
      U"następnie", U"na koniec", U"потом", U"затем", U"наконец", U"потім", U"lalu", U"kemudian", U"setelah itu",
      U"selepas itu", U"akhirnya", U"sau đó", U"tiếp theo", U"cuối cùng", U"แล้วก็", U"จากนั้น", U"สุดท้าย", U"फिर",
      U"उसके बाद", U"अंत में", U"然后", U"然後", U"接着", U"接著", U"最后", U"最後", U"それから", U"次に", U"最後に",
      U"그다음", U"그 다음", U"다음으로", U"마지막으로", U"sedan", U"därefter", U"till sist", U"nakonec", U"potom", U"poté", U"ثم",
      U"terus", U"trus", U"abis itu", U"habis itu", U"selanjutnya", U"berikutnya", U"lepas tu", U"seterusnya",
      U"sonra", U"daha sonra", U"ardından", U"son olarak", U"далее", U"после этого", U"далі", U"після цього",
      U"بعد ذلك", U"وبعد ذلك", U"dopo", U"successivamente", U"per finire",
      // "再" orders only with the verb of speaking after it ("先讲X，再讲Y"): alone it begins words ("再生").
      U"再讲", U"再講", U"再说", U"再說", U"再谈", U"再談", U"再介绍", U"再介紹", U"再聊", U"再来讲", U"再來講",
      U"接着讲", U"接著講", U"最后讲", U"最後講", U"然后讲", U"然後講",
      // words that close a list on its last step ("terakhir X", "zum Schluss X", "आखिर में X")
      U"terakhir", U"yang terakhir", U"dan terakhir", U"paling akhir", U"zum schluss", U"am schluss", U"al final", U"para terminar",
      U"para finalizar", U"pour finir", U"en dernier", U"para fechar", U"no final", U"alla fine", U"last but not least",
      U"आखिर में", U"आख़िर में", U"sau cùng", U"ท้ายสุด", U"ปิดท้ายด้วย", U"마지막에", U"最終的に",
  });
  return list;
}

bool tells_of_others(const Text& text) {
  static const List others = longest_first({
      U"they", U"they're", U"most of them", U"many of them", U"all of them", U"some of them", U"half of them",
      U"ils", U"elles", U"la plupart d'entre eux", U"beaucoup d'entre eux", U"ellos", U"ellas", U"la mayoría de ellos",
      U"muchos de ellos", U"eles", U"elas", U"a maioria deles", U"muitos deles", U"die meisten von ihnen",
      U"viele von ihnen", U"la maggior parte di loro", U"molti di loro", U"zij", U"de meesten van hen",
      U"oni", U"większość z nich", U"они", U"большинство из них", U"многие из них", U"вони", U"більшість з них",
      U"mereka", U"kebanyakan mereka", U"sebagian besar mereka", U"hầu hết họ", U"พวกเขา", U"वे", U"他们",
      U"她们", U"他們", U"她們", U"彼らは", U"彼女らは", U"그들은", U"onlar", U"de flesta av dem",
      U"هم", U"معظمهم",
  });
  for (const auto& word : others) {
    if (word.size() < text.size() && starts_with_phrase(text, word)) {
      // A clause: the pronoun, then a verb and more ("most of them speak Spanish"); "他们的故事" is a noun.
      const Text rest = trimmed(text.slice(word.size(), text.size()));
      if (spaceless(word.front())) return !rest.empty() && rest.typed.front() != U'的' && rest.typed.front() != U'の';
      return word_count(rest) >= 2;
    }
  }
  // A word of quantity for people, then a copula ("many are international", "viele sind Anfänger",
  // "la mayoría son jubilados"); before a noun it begins a point ("many ways to save").
  static const List quantities = longest_first({U"many", U"most", U"some", U"all", U"viele", U"die meisten", U"einige",
                                                U"alle", U"beaucoup", U"la plupart", U"certains", U"tous", U"muchos",
                                                U"la mayoría", U"algunos", U"todos", U"muitos", U"a maioria", U"alguns",
                                                U"molti", U"la maggior parte", U"alcuni", U"tutti", U"velen", U"de meesten",
                                                U"sommige", U"wielu", U"większość", U"многие", U"большинство", U"banyak",
                                                U"kebanyakan", U"sebagian besar", U"semua", U"nhiều người", U"hầu hết"});
  static const List copulas = {U"are", U"were", U"sind", U"waren", U"sont", U"étaient", U"son", U"eran", U"são",
                               U"eram", U"sono", U"erano", U"zijn", U"waren", U"są", U"были", U"adalah", U"là"};
  for (const auto& word : quantities) {
    if (word.size() >= text.size() || !starts_with_phrase(text, word)) continue;
    const auto rest = words(trimmed(text.slice(word.size(), text.size())));
    return rest.size() >= 2 && one_of(copulas, rest.front().lower);
  }
  return false;
}

Text without_acceptance(const Text& text) {
  // A conditional of being and a word of approval ("would be great", "wären super", "ce serait bien",
  // "sería genial"; a present "is good" may be the point itself), or a particle that settles for what was said ("就行", "吧", "aja", "là được").
  static const List tails = [] {
    List out;
    const std::pair<List, List> phrasings[] = {
        {{U"would be", U"would be really", U"'d be", U"sounds"},
         {U"great", U"nice", U"good", U"perfect", U"fine", U"enough", U"ideal", U"awesome", U"cool", U"possible"}},
        {{U"wären", U"wäre"}, {U"super", U"gut", U"toll", U"perfekt", U"genug", U"prima", U"schön", U"ideal", U"möglich", U"machbar"}},
        {{U"ce serait", U"ça serait", U"serait"}, {U"bien", U"super", U"parfait", U"génial", U"top", U"suffisant", U"assez", U"possible", U"faisable"}},
        {{U"sería", U"serían", U"estaría"}, {U"genial", U"bien", U"perfecto", U"ideal", U"suficiente", U"posible"}},
        {{U"seria", U"seriam"}, {U"ótimo", U"bom", U"perfeito", U"ideal", U"suficiente", U"legal", U"possível"}},
        {{U"sarebbe", U"sarebbero", U"va"}, {U"ottimo", U"perfetto", U"bene", U"ideale", U"abbastanza", U"possibile", U"fattibile"}},
    };
    for (const auto& [verbs, approvals] : phrasings) {
      for (const auto& verb : verbs) for (const auto& approval : approvals) out.push_back(verb + U" " + approval);
    }
    for (const char32_t* word : {U"will do", U"would do", U"should do", U"if you can", U"if possible", U"that's it",
                                 U"reicht", U"reichen", U"suffit", U"basta", U"alcanza", U"bastano",
                                 U"就行了", U"就行", U"就好了", U"就好", U"就可以了", U"就可以", U"即可", U"就够了",
                                 U"aja", U"saja", U"sudah cukup", U"udah cukup", U"là được", U"là đủ", U"là ổn", U"thôi",
                                 U"あたりで", U"あたり", U"辺りで", U"辺り"}) {
      out.push_back(word);
    }
    return longest_first(std::move(out));
  }();
  // "would that be possible?", "c'est possible ?", "geht das?": asking whether it can be done names nothing.
  static const List feasible = longest_first({
      U"would that be possible", U"would it be possible", U"is that possible", U"is it possible", U"can you do that",
      U"c'est possible", U"est-ce possible", U"est-ce que c'est possible", U"ce serait possible", U"ça serait possible",
      U"wäre das möglich", U"ist das möglich", U"geht das", U"ginge das", U"es posible", U"sería posible", U"se puede",
      U"é possível", U"seria possível", U"dá para fazer", U"è possibile", U"sarebbe possibile", U"si può fare",
      U"is dat mogelijk", U"kan dat", U"bisa", U"bisa nggak", U"bisa tidak", U"được không", U"có được không",
      U"ได้ไหม", U"ได้มั้ย", U"हो सकता है", U"可以吗", U"可以嗎", U"行吗", U"できますか", U"가능할까요", U"가능한가요",
  });
  if (!trimmed(text).empty() && nothing_but(text, {&feasible})) return Text{};
  Text t = without_trailing(text, {&tails});
  // "ce serait parfait", "ça serait possible", "that would be great": the pronoun the approval points back
  // with is none of the items.
  static const List pointing_back = {U"ce", U"ça", U"cela", U"c'", U"that", U"it", U"this", U"das", U"es", U"dies",
                                     U"eso", U"esto", U"ello", U"isso", U"isto", U"questo", U"ciò", U"dat", U"het"};
  if (t.size() < text.size() && nothing_but(t, {&pointing_back})) return Text{};
  // Korean settles with a condition and a verb of sufficing: "음악 정도면 돼요", "음악이면 좋겠어요".
  static const List sufficing = {U"돼요", U"됩니다", U"돼", U"좋겠어요", U"좋겠습니다", U"좋아요", U"충분해요", U"괜찮아요"};
  const auto all = words(t);
  if (all.size() >= 2 && one_of(sufficing, all.back().lower)) {
    const std::u32string& before = all[all.size() - 2].lower;
    const std::size_t at = t.lower.rfind(before);
    if (before == U"정도면" && all.size() >= 3) return trimmed(t.slice(0, at));
    if (before.size() >= 3 && before.ends_with(U"이면") && hangul(before[before.size() - 3])) return trimmed(t.slice(0, at + before.size() - 2));
    if (before.size() >= 3 && before.ends_with(U"면") && hangul(before[before.size() - 2])) return trimmed(t.slice(0, at + before.size() - 1));
  }
  return t;
}

bool counts_the_items(const Text& text) {
  // "those three things", "estos 3 temas", "ces trois points", "diese drei Punkte": the items said again
  // by their number.
  static const List pointing = {U"those", U"these", U"the", U"all", U"ces", U"les", U"estos", U"estas", U"esos",
                                U"esas", U"los", U"las", U"estes", U"estas", U"esses", U"os", U"as", U"questi",
                                U"queste", U"diese", U"die", U"alle", U"deze", U"die", U"ketiga", U"những", U"cả"};
  static const List items = {U"things", U"topics", U"points", U"parts", U"items", U"choses", U"sujets", U"points",
                             U"cosas", U"temas", U"puntos", U"coisas", U"pontos", U"cose", U"punti", U"temi",
                             U"dinge", U"punkte", U"themen", U"dingen", U"punten", U"onderwerpen", U"hal", U"poin",
                             U"điều", U"ý", U"phần"};
  const auto all = words(text);
  if (all.size() < 2 || all.size() > 4) return false;
  bool numbered = false;
  for (const auto& word : all) {
    const std::u32string& w = word.lower;
    const bool number = std::all_of(w.begin(), w.end(), [](char32_t c) { return digit_value(c) >= 0; }) ||
                        number_word_value(w).value_or(0) > 1;
    numbered = numbered || number;
    if (!number && !one_of(pointing, w) && !one_of(items, w)) return false;
  }
  if (numbered && one_of(pointing, all.front().lower)) return true;
  // "3 points", "drei Punkte", "tres temas": the count and the noun alone, said before the list as its label.
  const std::u32string& first = all.front().lower;
  const bool counted_first = std::all_of(first.begin(), first.end(), [](char32_t c) { return digit_value(c) >= 0; }) ||
                             number_word_value(first).value_or(0) > 1;
  return counted_first && all.size() == 2 && one_of(items, all.back().lower);
}

bool tells_of_purpose(const Text& text) {
  // "es para un intercambio escolar", "it's for a school exchange", "c'est pour le club": what the deck
  // is for, said of the deck, is no point of it.
  static const List openings = longest_first({U"it's for", U"it is for", U"this is for", U"that's for", U"c'est pour",
                                              U"ce sera pour", U"es para", U"será para", U"é para", U"vai ser para",
                                              U"es ist für", U"das ist für", U"sie ist für", U"è per", U"sarà per",
                                              U"het is voor", U"dit is voor", U"to jest dla", U"to będzie dla",
                                              U"это для", U"ini untuk", U"itu untuk", U"đây là cho", U"det är för",
                                              U"je to pro", U"це для"});
  if (std::any_of(openings.begin(), openings.end(), [&](const auto& o) { return o.size() < text.size() && starts_with_phrase(text, o); })) {
    return true;
  }
  // "để nói với các phụ huynh", "to present to the parents", "pour présenter aux parents": a purpose of telling
  // or showing, with whom it is told to; the listeners, no point.
  static const List told_to = longest_first({U"để nói với", U"để nói cho", U"để trình bày cho", U"để trình bày với",
                                             U"để chia sẻ với", U"để chia sẻ cho", U"để giới thiệu với", U"để giới thiệu cho",
                                             U"to present to", U"to show to", U"to talk to", U"to share with",
                                             U"pour présenter aux", U"pour présenter à", U"pour montrer aux", U"pour montrer à",
                                             U"para presentar a", U"para presentarle a", U"para mostrar a", U"para mostrarle a",
                                             U"para apresentar aos", U"para apresentar às", U"para mostrar aos", U"para mostrar às",
                                             U"untuk dipresentasikan ke", U"untuk dipresentasikan kepada", U"untuk disampaikan ke",
                                             U"untuk disampaikan kepada", U"untuk ditunjukkan ke", U"เพื่อนำเสนอให้", U"เพื่อนำเสนอกับ"});
  return std::any_of(told_to.begin(), told_to.end(), [&](const auto& o) {
    return o.size() < text.size() && (thai(o.front()) ? text.lower.starts_with(o) : starts_with_phrase(text, o));
  });
}

bool opens_with_drop(const Text& text) {
  const Text bare = without_leading(trimmed(text), {&request_leads(), &filler_words()});
  return std::any_of(drop_leads().begin(), drop_leads().end(), [&](const auto& lead) { return starts_with_phrase(bare, lead); });
}

namespace {

const List& question_words() {
  static const List list = longest_first({
      U"how", U"why", U"what", U"when", U"where", U"who", U"which", U"wie", U"warum", U"weshalb", U"wieso", U"was", U"wann",
      U"wo", U"wer", U"welche", U"comment", U"pourquoi", U"quoi", U"quand", U"où", U"qui", U"ce que", U"ce qu'", U"cómo",
      U"como", U"por qué", U"por que", U"porque", U"porquê", U"qué", U"que", U"o que", U"quién", U"quiénes", U"quem",
      U"cuándo", U"quando", U"dónde", U"onde", U"come", U"perché", U"cosa", U"chi", U"dove", U"hoe", U"waarom", U"wat",
      U"wanneer", U"bagaimana", U"mengapa", U"kenapa", U"apa", U"kapan", U"di mana", U"siapa", U"tại sao", U"vì sao",
      U"làm sao", U"làm thế nào", U"thế nào", U"như thế nào", U"cái gì", U"ทำไม", U"อย่างไร", U"ยังไง", U"อะไร",
      U"क्यों", U"कैसे", U"क्या", U"कब", U"कहाँ", U"jak", U"dlaczego", U"co", U"kiedy", U"как", U"почему", U"что",
      U"зачем", U"як", U"чому", U"що", U"hur", U"varför", U"vad", U"proč", U"nasıl", U"neden", U"niçin",
  });
  return list;
}

}  // namespace

bool opens_with_question_word(const Text& text) {
  const Text t = trimmed(text);
  return std::any_of(question_words().begin(), question_words().end(),
                     [&](const auto& word) { return word.size() < t.size() && starts_with_phrase(t, word); });
}

}  // namespace tessaron::service::planner::reading
