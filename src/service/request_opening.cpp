#include "service/request_opening.h"

#include <algorithm>
#include <optional>
#include <string>

#include <unicode/dtfmtsym.h>
#include <unicode/uchar.h>
#include <unicode/locid.h>
#include <unicode/unistr.h>

#include "service/planner_lexicon.h"
#include "service/request_clauses.h"
#include "service/request_context.h"
#include "service/request_counts.h"
#include "service/request_languages.h"
#include "service/request_subject.h"
#include "service/request_text.h"

namespace tessaron::service::planner {

using namespace reading;

namespace {

// The languages whose names of days and months are read: the deck languages and those people most
// often write in.
constexpr const char* kLanguages[] = {"en", "de", "fr", "es", "pt", "it", "nl", "id", "ms", "vi", "th", "hi", "ko", "ja",
                                      "zh", "ru", "uk", "pl", "cs", "sv", "tr", "ar"};

std::u32string lowered(const icu::UnicodeString& name) {
  std::string utf8;
  icu::UnicodeString(name).toLower(icu::Locale::getRoot()).toUTF8String(utf8);
  return to_u32(utf8);
}

// Days of the week and months, as each locale writes them ("venerdì", "fredag", "пятница", "金曜日").
const List& calendar_words() {
  static const List list = [] {
    List out;
    for (const char* language : kLanguages) {
      UErrorCode status = U_ZERO_ERROR;
      icu::DateFormatSymbols symbols(icu::Locale(language), status);
      if (U_FAILURE(status)) continue;
      for (auto context : {icu::DateFormatSymbols::FORMAT, icu::DateFormatSymbols::STANDALONE}) {
        int32_t count = 0;
        const icu::UnicodeString* days = symbols.getWeekdays(count, context, icu::DateFormatSymbols::WIDE);
        for (int32_t i = 0; i < count; ++i) {
          if (!days[i].isEmpty()) out.push_back(lowered(days[i]));
        }
        const icu::UnicodeString* months = symbols.getMonths(count, context, icu::DateFormatSymbols::WIDE);
        for (int32_t i = 0; i < count; ++i) {
          if (!months[i].isEmpty()) out.push_back(lowered(months[i]));
        }
      }
    }
    return longest_first(std::move(out));
  }();
  return list;
}

// Words that put a time as when the deck is due: "by", "before", "bis", "avant", "para", "entro", "до".
const List& due_words() {
  static const List list = longest_first({
      U"by", U"before", U"until", U"till", U"for", U"due", U"bis", U"vor", U"für", U"pour", U"avant", U"d'ici",
      U"para", U"antes de", U"antes del", U"per", U"entro", U"prima di", U"voor", U"tegen", U"do", U"na", U"przed",
      U"на", U"до", U"к", U"till", U"innan", U"före", U"untuk", U"sebelum", U"buat", U"trước", U"cho", U"ก่อน",
      U"तक", U"से पहले", U"までに", U"まで", U"前", U"之前", U"까지", U"için", U"kadar", U"قبل",
      // what makes a time of a name: "the end of the week", "this Friday"
      U"end of", U"the end of", U"this", U"next", U"coming", U"week", U"weekend", U"month", U"ce", U"cette", U"este",
      U"esta", U"questo", U"diese", U"dieser", U"deze",
  });
  return list;
}

// Times that the shared table lacks, in the other languages people write in ("esok", "zítra", "yarın").
const List& more_times() {
  static const List list = longest_first({U"esok", U"zítra", U"dnes", U"jutra", U"dziś", U"завтрашний", U"morgon",
                                          U"idag", U"i dag", U"ngày kia", U"มะรืน", U"परसों", U"明後日", U"모레", U"后天"});
  return list;
}

// What stands between the asking and the kind: partitives and the words of needing that a table of
// whole verbs leaves apart ("delle", "d'une", "heb … nodig", "बनानी है", "besoin").
const List& asking_remnants() {
  static const List list = longest_first({
      U"delle", U"dei", U"degli", U"della", U"del", U"d'une", U"d'un", U"une", U"un", U"uma", U"um", U"een", U"bir",
      U"एक", U"heb", U"hebben", U"nodig", U"j'ai", U"besoin", U"bisogno", U"serve", U"servono", U"me", U"faut", U"il", U"mir",
      U"bräuchte", U"brauche", U"बनानी", U"बनाना", U"बनाने", U"बना", U"बनाइए", U"बनाओ", U"दो", U"दीजिए", U"है",
      U"हैं", U"चाहिए", U"मुझे", U"हमें", U"j'aurais", U"aurais", U"j'aimerais", U"farmi", U"farci", U"hacerme", U"met", U"je",
      U"作りたいです", U"作りたい", U"作って", U"作る", U"を", U"が", U"bikinin", U"bikin", U"bộ", U"một", U"cái",
      U"주실", U"수", U"있나요", U"있을까요", U"있어요", U"주시겠어요", U"필요해요", U"필요합니다", U"부탁드려요", U"부탁드립니다",
      // asking for help with it: "me ayudas con", "kun je me helpen met", "pomożesz"
      U"help", U"helping", U"ayudas", U"ayuda", U"ayúdame", U"ayudarme", U"aides", U"aide", U"aider", U"m'aider", U"hilfst",
      U"hilf", U"helfen", U"aiuti", U"aiutami", U"aiutarmi", U"ajuda", U"ajudas", U"ajude", U"ajudar", U"helpen", U"help je",
      U"pomóż", U"pomożesz", U"pomoc", U"помоги", U"помогите", U"помочь", U"допоможи", U"pomůžeš", U"pomoz", U"yardım",
      U"hjälp", U"hjälpa", U"bantu", U"bantuin", U"tolong", U"giúp", U"ช่วย", U"मदद", U"도와", U"도와주세요", U"手伝って", U"帮",
      U"帮忙", U"ساعدني",
      // how soon and how big, which describe the deck and not its subject: "a quick deck asap", "urgente"
      U"quick", U"short", U"small", U"simple", U"little", U"brief", U"urgent", U"asap", U"urgente", U"rápida", U"rápido",
      U"rapide", U"courte", U"petite", U"kurze", U"kleine", U"kurzen", U"dringend", U"breve", U"veloce", U"snel", U"korte",
      U"szybka", U"szybką", U"krótka", U"krótką", U"короткую", U"быструю", U"срочно", U"pilne", U"acil", U"kısa", U"gấp",
      U"ngắn", U"ด่วน", U"สั้นๆ", U"जल्दी", U"छोटी", U"急", U"简单", U"至急", U"簡単な", U"급하게", U"간단한", U"cepat",
      U"singkat", U"corta", U"corto", U"curta", U"pequeña", U"pequena", U"piccola", U"kort", U"krátká", U"krátkou",
      // asking whether the planner can ("만들어 줄 수 있어?", "क्या आप … बना सकते हैं?", "udělej mi")
      U"좀", U"줄", U"있어", U"있어요", U"있니", U"있나", U"자료", U"하나", U"한", U"줄래", U"줄래요", U"주실래요", U"ให้",
      U"หน่อย", U"ได้ไหม", U"ได้มั้ย", U"ไหม", U"มั้ย", U"ได้", U"क्या", U"सकते", U"सकती", U"सकेंगे", U"हो", U"udělej",
      U"udělejte", U"zrób", U"zróbcie", U"сделай", U"сделайте", U"зроби", U"зробіть", U"yap", U"yapar", U"hazırla",
      // what points back to the subject said before ("Kannst du Folien dafür machen?", "slides for it")
      U"dafür", U"darüber", U"for it", U"for this", U"for that", U"on it", U"about it", U"pour ça", U"pour cela",
      U"para eso", U"para esto", U"para isso", U"per questo", U"daarvoor", U"untuk itu", U"cho nó", U"для этого",
  });
  return list;
}

// Days and months only where a word says they are when the deck is due ("pour lundi", "до пятницы"): "une présentation
// sur Mars" names a planet. Case forms keep the name's stem ("do pátku", "к пятнице", "na piątek").
Text without_dates(Text text) {
  const auto all = words(text);
  std::size_t from = 0;
  for (std::size_t w = 0; w < all.size(); ++w) {
    const std::size_t at = text.lower.find(all[w].lower, from);
    if (at == npos) break;
    from = at + all[w].size();
    if (w == 0 || !one_of(due_words(), trimmed(all[w - 1]).lower)) continue;
    const std::u32string word = trimmed(all[w]).lower;
    const bool date = std::any_of(calendar_words().begin(), calendar_words().end(), [&](const auto& name) {
      // The same name, or a case form of it: all but its last two letters, and about its length.
      return word == name || (name.size() >= 5 && word.size() <= name.size() + 1 && word.starts_with(name.substr(0, name.size() - 2)));
    });
    if (!date) continue;
    for (std::size_t k = at; k < at + all[w].size(); ++k) text.typed[k] = text.lower[k] = U' ';
  }
  return text;
}

// Words that address the one asked or say the time of day beside a greeting ("Pagi kak", "Sore min"):
// alone they may be words of a subject.
const List& address_words() {
  static const List list = longest_first({U"dear", U"tag", U"pagi", U"siang", U"sore", U"malam", U"kak", U"kakak", U"min",
                                          U"gan", U"pak", U"bu", U"mas", U"mbak",
                                          // whom a greeting goes to, after it ("hi there", "hallo zusammen", "hej med dig")
                                          U"there", U"everyone", U"everybody", U"all", U"zusammen", U"allerseits",
                                          U"à tous", U"a todos", U"a todas", U"med dig", U"med deg", U"med jer", U"med er",
                                          U"alle sammen", U"allihop", U"allihopa", U"iedereen", U"allemaal",
                                          // the one a letter is written to ("Kính gửi trợ lý,", "Dear assistant,")
                                          U"assistant", U"trợ lý", U"asistente", U"assistente", U"assistent", U"ผู้ช่วย"});
  return list;
}

// Greetings, which open a first message and name nothing ("coucou", "はじめまして", "您好", "हैलो").
const List& greetings() {
  static const List list = longest_first({
      U"hiya", U"howdy", U"greetings", U"hey hey", U"coucou", U"bonjour à vous", U"allô", U"moin", U"moin moin",
      U"servus", U"grüß gott", U"grüezi", U"qué tal", U"que tal", U"buen día", U"e aí", U"oiê", U"goedendag",
      U"chào bạn", U"chào anh", U"chào chị", U"chào em", U"xin chào bạn", U"ad ơi", U"bạn ơi", U"สวัสดีครับผม",
      U"हैलो", U"हेलो", U"हाय", U"नमस्कार", U"प्रणाम", U"जी", U"はじめまして", U"初めまして", U"どうも", U"こんばんは",
      U"よろしくお願いします", U"よろしく", U"您好", U"嗨", U"哈喽", U"大家好", U"안녕", U"안녕하십니까", U"처음 뵙겠습니다",
      U"dobrý večer", U"ahojky", U"čau", U"witam", U"hejka", U"здравствуй", U"вітаю", U"доброго дня", U"iyi akşamlar",
      U"selamlar", U"tjena", U"hallå", U"salam", U"أهلا", U"ciao a tutti",
      // the longer and the shortened forms of greetings ("hejsan", "merhabalar", "pagi" for "selamat pagi")
      U"hejsan", U"hallåj", U"tjenare", U"god dag", U"merhabalar", U"selamün aleyküm", U"pagi", U"siang", U"sore",
      U"malam", U"pagi semua", U"moikka", U"terve", U"hoi allemaal", U"hallo allemaal",
      U"hej hej", U"siema", U"siemka", U"szervusz", U"szervusztok", U"sziasztok", U"szevasz", U"helló",
      // plain and time-of-day greetings of the languages written right to left, and of those the tables above miss
      U"שלום", U"שלום רב", U"היי", U"הי", U"אהלן", U"בוקר טוב", U"צהריים טובים", U"ערב טוב", U"مرحباً", U"أهلاً",
      U"أهلا وسهلا", U"أهلاً وسهلاً", U"سلام", U"السلام عليكم ورحمة الله", U"صباح النور", U"مساء النور", U"درود",
      U"وقت بخیر", U"καλημέρα", U"καλησπέρα", U"γεια σου", U"χαίρετε", U"добрий день", U"доброго ранку",
      U"добрий вечір", U"приветствую", U"bună ziua", U"bună seara", U"salutare", U"jó napot", U"jó napot kívánok",
      U"jó reggelt", U"jó estét", U"hyvää päivää", U"hyvää huomenta", U"hyvää iltaa", U"goddag", U"god morgen",
      U"god aften", U"god kveld", U"selamat pagi", U"assalamualaikum", U"namaste",
      // a letter's salutation
      U"kính gửi", U"thân gửi", U"dear", U"เรียน",
  });
  return list;
}

// Forms of helping that the shared tables lack: asking for help with the deck names no subject ("tu peux
// m'aider", "도와주실 수 있나요", "手伝ってもらえますか", "yardım eder misin", "můžete mi pomoct").
const List& helping_forms() {
  static const List list = longest_first({
      U"assist", U"give me a hand", U"a hand", U"aidez-moi", U"aide-moi", U"ayudarías", U"ayudaría", U"ayudes", U"me echas una mano",
      U"una mano", U"ajudaria", U"ajudam", U"me dá uma força", U"uma força", U"helpen", U"hilfe", U"aiutarci", U"aiuto",
      U"도와주실", U"도와줄", U"도와주시겠어요", U"도와줄래요", U"도와줘", U"도와줘요", U"도와주시면", U"도움", U"도움이",
      U"手伝い", U"お手伝い", U"手伝ってください", U"作り", U"作成", U"もらえますか", U"もらえませんか", U"いただけますか",
      U"いただけませんか", U"くれますか", U"くれませんか", U"か", U"帮我", U"帮帮我", U"幫我", U"协助", U"協助", U"一下", U"吗", U"嗎",
      U"कर", U"करेंगे", U"करेंगी", U"सकोगे", U"मेरी", U"हमारी", U"eder", U"eder misin", U"eder misiniz", U"misin", U"misiniz",
      U"hazırlamama", U"hazırlamamıza", U"yapmama", U"edebilir", U"olur", U"pomoct", U"pomoci", U"pomozte", U"pomohl", U"pomohla",
      U"pomóc", U"pomożecie", U"помочь с", U"bantuin", U"membantu", U"dibantu", U"bisa", U"được không", U"được chứ", U"không",
      U"hjälpa mig", U"yardımcı", U"olabilir", U"misin", U"s", U"с", U"z", U"mi", U"with", U"avec", U"con", U"com", U"bei", U"mit",
      U"met", U"pour", U"para", U"en", U"in", U"on", U"dengan", U"với", U"about", U"einer", U"einem", U"поможешь", U"поможете",
      U"pomůžete", U"pomożesz mi", U"🙏", U"😊", U"🙂", U"👋",
  });
  return list;
}

// What a count is asked with besides the deck: the deck as a pronoun and "out of it" ("Mach 14 Folien
// draus", "Hazla de 12 diapositivas", "make it 12 slides", "fais-en 13").
const List& made_of_it() {
  static const List list = longest_first({
      U"draus", U"daraus", U"davon", U"raus", U"out of it", U"of it", U"it", U"them", U"es", U"sie", U"la", U"lo", U"las",
      U"los", U"en", U"de", U"con", U"com", U"mit", U"with", U"into", U"hazla", U"hazlo", U"fais-en", U"faites-en",
      U"faz", U"fazê-la", U"ponla", U"ponlo", U"dela", U"dele", U"dari", U"jadi", U"ne", U"farne", U"fanne", U"ervan",
      U"er", U"z", U"из", U"из неё", U"из нее",
  });
  return list;
}

// "Hope you're well", "J'espère que vous allez bien", "Espero que estés bien": a wish for the one asked,
// a verb of hoping whose clause is about them and names no kind or subject.
bool wishes_well(const Text& clause) {
  static const List hoping = longest_first({U"hope", U"i hope", U"hoping", U"j'espère", U"j’espère", U"espère", U"espero",
                                            U"spero", U"ich hoffe", U"hoffe", U"ik hoop", U"hoop", U"hy vọng", U"mong",
                                            U"semoga", U"umarım", U"надеюсь", U"mam nadzieję", U"håber", U"hoppas"});
  static const List addressed = {U"you", U"you're", U"you’re", U"your", U"y'all", U"tu", U"te", U"toi", U"vous", U"tú", U"usted",
                                 U"você", U"vocês", U"ti", U"voi", U"lei", U"du", U"dir", U"dich", U"ihnen", U"sie", U"je", U"jij",
                                 U"u", U"bạn", U"anh", U"chị", U"em", U"kamu", U"anda", U"sen", U"siz", U"ты", U"вы", U"у вас",
                                 U"у тебя", U"ci", U"pan", U"pani", U"dig", U"ni"};
  static const List joining = {U"que", U"qu'", U"che", U"dass", U"dat", U"что", U"że", U"at", U"att"};
  const Text text = trimmed(clause, U" ,.!?;:");
  const auto hope = std::find_if(hoping.begin(), hoping.end(), [&](const auto& h) { return starts_with_phrase(text, h); });
  if (hope == hoping.end() || vehicle_in(text).from != npos || holds_subject_marker(text)) return false;
  const auto all = words(text);
  if (all.size() > 7) return false;
  const std::size_t first = word_count(Text::of(*hope));
  if (first >= all.size()) return false;
  // The one asked named within the wish, or a verb said to them right after the joining word.
  for (std::size_t k = first; k < all.size() && k <= first + 2; ++k) {
    if (one_of(addressed, trimmed(all[k], U" ,.!?'’").lower)) return true;
  }
  return all.size() <= first + 4 && one_of(joining, trimmed(all[first]).lower);
}

bool clause_names_nothing(const Text& clause) {
  if (wishes_well(clause)) return true;
  Text text = clause;
  // The kind asked for out ("a presentation about presentations" names one), then the figures.
  if (const VehicleAt at = vehicle_in(text); at.from != npos) text = cut_out(text, at.from, at.to);
  text = without_dates(without_figures(text));
  return nothing_but(text, {&request_leads(), &request_tails(), &asking_pronouns(), &asking_modals(), &wanting_verbs(),
                            &making_verbs(), &polite_words(), &filler_words(), &articles(), &measure_words(), &slide_words(),
                            &vehicle_words(), &possessives(), &time_words(), &more_times(), &due_words(),
                            &asking_remnants(), &number_word_list(), &made_of_it(), &greetings(), &address_words(), &helping_forms()});
}

// What goes with a question of whether the planner can make the kind at all, beside the words of asking:
// verbs of being able or knowing how, "also", words that mark a question, and what the deck would be made
// from ("from a few notes", "a partir de un texto", "aus Stichworten").
const List& ability_words() {
  static const List list = longest_first({
      // able to, knowing how
      U"able", U"able to", U"capable of", U"know how to", U"sais", U"savez", U"sais-tu", U"savez-vous", U"saurais",
      U"sauriez", U"capable de", U"sabes", U"sabe", U"sabrías", U"sabria", U"capaz de", U"consegue", U"consegues",
      U"conseguiria", U"conseguem", U"consigues", U"sai", U"sapresti", U"in grado di", U"weißt", U"imstande", U"weet",
      U"mampu", U"sanggup", U"biết", U"làm được", U"được", U"умеешь", U"умеете", U"вмієш", U"вмієте", U"potrafisz",
      U"potrafi", U"umíš", U"umíte", U"kan du", U"klarar", U"yapabilir", U"hazırlayabilir", U"oluşturabilir", U"तैयार",
      U"作れます", U"作れる", U"作れ", U"作成できます", U"できます", U"できる", U"出来ます", U"作れますか", U"できますか",
      U"만들", U"만드실", U"만들어", U"만들어 줄", U"만들어 주실", U"会", U"会不会", U"能", U"可以", U"يمكنك", U"تستطيع",
      // "also", "too"
      U"also", U"too", U"as well", U"aussi", U"également", U"también", U"também", U"anche", U"auch", U"ebenfalls",
      U"ook", U"juga", U"cũng", U"ด้วย", U"भी", U"も", U"도", U"也", U"тоже", U"также", U"теж", U"też", U"także",
      U"také", U"taky", U"också", U"även", U"ayrıca", U"أيضا", U"أيضاً",
      // marks of a question and asking about one
      U"question", U"quick question", U"wondering", U"est-ce que", U"est-ce qu'", U"pregunta", U"pergunta", U"domanda",
      U"frage", U"vraagje", U"pertanyaan", U"câu hỏi", U"सवाल", U"質問", U"질문", U"问题", U"請問", U"请问", U"혹시",
      U"って", U"は", U"nggak", U"gak", U"ga", U"enggak", U"tidak", U"tak", U"không", U"có", U"ли", U"mısın", U"misin",
      U"musun", U"müsün", U"吗", U"嗎", U"か", U"ไหม", U"มั้ย", U"น่ะ", U"vậy", U"هل",
      // what the deck would be made from
      U"from", U"based on", U"à partir de", U"à partir d'", U"d'après", U"a partir de", U"a partire da", U"aus",
      U"anhand", U"dari", U"từ", U"จาก", U"से", U"から", U"에서", U"从", U"по", U"z", U"utifrån", U"من",
      U"description", U"descriptions", U"topic", U"theme", U"text", U"prompt", U"notes", U"outline", U"idea", U"ideas",
      U"sujet", U"thème", U"texte", U"descripción", U"tema", U"texto", U"descrição", U"descrizione", U"beschreibung",
      U"thema", U"stichworten", U"stichpunkten", U"beschrijving", U"onderwerp", U"deskripsi", U"topik", U"mô tả",
      U"chủ đề", U"หัวข้อ", U"विषय", U"विवरण", U"説明", U"テーマ", U"설명", U"주제", U"描述", U"主题", U"主題",
      U"описания", U"описанию", U"теме", U"opisu", U"tematu", U"popisu", U"tématu", U"beskrivning", U"açıklamadan",
      U"konudan", U"وصف", U"موضوع",
  });
  return list;
}

// Whether a sentence asks: a question mark, or a particle that closes a question ("… không", "… ไหม").
bool is_question(const Text& sentence) {
  if (sentence.typed.find_first_of(U"?？؟") != npos) return true;
  static const List closing = {U"không", U"nggak", U"gak", U"ไหม", U"มั้ย", U"吗", U"嗎", U"か"};
  const Text said = trimmed(sentence, U" .!。！");
  return std::any_of(closing.begin(), closing.end(), [&](const auto& c) { return said.lower.ends_with(c); });
}

// The text without every kind of presentation it names, in the singular or the plural ("slide decks",
// "diaporamas", "presentaciones").
Text without_kinds(Text text) {
  for (VehicleAt at = vehicle_in(text); at.from != npos; at = vehicle_in(text)) text = cut_out(text, at.from, at.to);
  for (const auto& word : words(text)) {
    const std::u32string w = trimmed(word).lower;
    for (std::size_t ending : {std::size_t(1), std::size_t(2)}) {
      if (w.size() <= ending + 2 || w.back() != U's') continue;
      if (!one_of(vehicle_words(), w.substr(0, w.size() - ending)) && !one_of(slide_words(), w.substr(0, w.size() - ending))) continue;
      const std::size_t at = find_phrase(text, w);
      if (at != npos) text = cut_out(text, at, at + w.size());
      break;
    }
  }
  return text;
}

// "could you put together decks from my notes?", "savez-vous faire des présentations ?", "作れますか": a
// clause of a question that asks whether the planner can make the kind, perhaps in a language, and names
// nothing else.
bool asks_only_whether_able(const Text& clause) {
  // The language is read once the words of ability are out: "英語でも作れますか" asks for Japanese.
  Text text = trimmed(collapsed(without_phrases(without_kinds(clause), {&ability_words()})));
  if (text.empty() || language_asked(text)) return true;
  if (auto within = language_within(text)) text = within->rest;
  return nothing_but(text, {&request_leads(), &request_tails(), &asking_pronouns(), &asking_modals(), &wanting_verbs(),
                            &making_verbs(), &polite_words(), &filler_words(), &articles(), &measure_words(), &slide_words(),
                            &vehicle_words(), &possessives(), &asking_remnants(), &number_word_list(), &greetings(), &address_words(),
                            &helping_forms(), &ability_words()});
}

// A clause that says only when the deck is due: "é pra amanhã", "it's for Friday", "c'est pour lundi".
bool says_only_when_due(const Text& clause) {
  static const List copulas = longest_first({
      U"it's", U"it is", U"its", U"that's", U"is", U"it", U"é", U"pra", U"c'est", U"es", U"ist", U"das", U"es ist",
      U"è", U"het is", U"itu", U"ini", U"là", U"cái này", U"นี่", U"มัน", U"यह", U"ये", U"है", U"जमा", U"to", U"jest",
      U"это", U"це", U"je", U"det", U"är", U"bu", U"hai", U"needed", U"due", U"nötig", U"fällig", U"lazım", U"için",
  });
  const auto all = words(clause);
  if (all.empty() || all.size() > 6) return false;
  const bool timed = std::any_of(all.begin(), all.end(), [](const Text& w) {
    const std::u32string word = trimmed(w).lower;
    return one_of(time_words(), word) || one_of(more_times(), word) || one_of(calendar_words(), word);
  }) || std::any_of(time_words().begin(), time_words().end(), [&](const auto& t) { return find_phrase(clause, t) != npos; });
  return timed && nothing_but(clause, {&copulas, &due_words(), &time_words(), &more_times(), &calendar_words(), &filler_words(),
                                       &polite_words(), &articles()});
}

// Pronouns of the third person or of "we" that open a statement ("they're going on a trip", "on fait
// un échange avec eux", "eles vão visitar um parque").
const List& statement_pronouns() {
  static const List list = longest_first({
      U"they", U"they're", U"they'll", U"we", U"we're", U"we'll", U"sie", U"wir", U"ils", U"elles", U"nous", U"on", U"ellos",
      U"ellas", U"nosotros", U"eles", U"elas", U"nós", U"a gente", U"loro", U"noi", U"zij", U"ze", U"wij", U"mereka", U"họ",
      U"chúng tôi", U"chúng ta", U"พวกเขา", U"พวกเรา", U"वे", U"他们", U"oni", U"они", U"мы", U"вони", U"ми", U"vi", U"onlar",
      U"هم", U"نحن",
  });
  return list;
}

// Words of how many that open a statement ("viele unserer Kunden kommen …", "most of them", "a maioria").
const List& statement_quantifiers() {
  static const List list = longest_first({
      U"many", U"most", U"some", U"half", U"lots", U"several", U"viele", U"die meisten", U"einige", U"manche", U"die hälfte",
      U"beaucoup", U"la plupart", U"plusieurs", U"certains", U"la moitié", U"muchos", U"muchas", U"la mayoría", U"algunos",
      U"la mitad", U"muitos", U"muitas", U"a maioria", U"alguns", U"metade", U"molti", U"molte", U"la maggior parte", U"alcuni",
      U"veel", U"de meeste", U"sommige", U"banyak", U"sebagian besar", U"kebanyakan", U"nhiều", U"đa số", U"phần lớn",
      U"hầu hết", U"ส่วนใหญ่", U"कई", U"ज़्यादातर", U"ज्यादातर", U"अधिकतर", U"很多", U"大部分", U"多くの", U"많은", U"대부분",
      U"wielu", U"większość", U"niektórzy", U"многие", U"большинство", U"некоторые", U"багато", U"більшість", U"mnoho",
      U"většina", U"många", U"de flesta", U"flera", U"çoğu", U"birçok", U"bazıları", U"معظم", U"أغلب", U"كثير", U"ramai",
  });
  return list;
}

// Who asks, said first: a pronoun of the first person, or a verb of being or having in the first
// person where the pronoun is left out ("Soy enfermera", "Jestem nauczycielką").
const List& asker_openers() {
  static const List list = longest_first({
      U"i", U"i'm", U"im", U"i've", U"we", U"we're", U"ich", U"wir", U"je", U"j'", U"nous", U"yo", U"nosotros", U"eu", U"nós",
      U"io", U"noi", U"ik", U"wij", U"we", U"ja", U"my", U"я", U"мы", U"ми", U"ben", U"biz", U"jag", U"vi", U"saya", U"aku",
      U"kami", U"kita", U"tôi", U"mình", U"chúng tôi", U"em", U"मैं", U"हम", U"أنا", U"نحن", U"já", U"soy", U"sou", U"sono",
      U"estoy", U"estou", U"jestem", U"jsem", U"jsme", U"jesteśmy", U"somos", U"siamo", U"tengo", U"tenho", U"ho", U"mam",
      U"mám", U"trabajo", U"trabalho", U"lavoro", U"pracuję", U"pracuji", U"работаю", U"працюю", U"являюсь",
      // the pronoun, and the first person of "to be" and "to work" that stands without it, in the languages the
      // rows above miss ("Olen opettaja", "Είμαι προπονητής", "אני מורה", "Sunt inginer", "Jeg er lærer")
      U"jeg", U"bin", U"olen", U"olemme", U"minä", U"työskentelen", U"vagyok", U"vagyunk", U"én", U"dolgozom",
      U"είμαι", U"είμαστε", U"εγώ", U"δουλεύω", U"אני", U"אנחנו", U"אנו", U"sunt", U"suntem", U"lucrez",
      U"arbejder", U"jobber", U"jobbar",
  });
  return list;
}

// Scripts without spaces open the same way: "我是…", "私は…", "저는 …", "ฉันเป็น…".
const List& joined_asker_openers() {
  static const List list = {U"我是", U"我在", U"我们是", U"我有", U"私は", U"僕は", U"わたしは", U"저는", U"나는", U"제가",
                            U"저희는", U"우리는", U"ฉันเป็น", U"ผมเป็น", U"ฉันทำงาน", U"ผมทำงาน", U"ฉันมี", U"ผมมี"};
  return list;
}

// The first person's own verb of being ("am", "bin", "suis", "हूँ"): a clause holding it tells of who asks.
const List& first_person_being() {
  static const List list = {U"am", U"i'm", U"im", U"bin", U"suis", U"soy", U"estoy", U"sou", U"estou", U"sono", U"ben",
                            U"jestem", U"jsem", U"हूँ", U"हूं", U"sunt"};
  return list;
}

// Words after a verb of making that make it one of working somewhere ("làm ở bảo tàng", "làm việc tại",
// "ทำงานที่"): no asking.
const List& working_places() {
  static const List list = {U"ở", U"tại", U"việc", U"bên", U"งาน"};
  return list;
}

// Words of asking: a clause holding one asks for something.
bool holds_asking(const Text& text) {
  const auto all = words(text);
  for (std::size_t k = 0; k < all.size(); ++k) {
    const std::u32string word = trimmed(all[k]).lower;
    const bool working = k + 1 < all.size() && one_of(working_places(), trimmed(all[k + 1]).lower);
    if (one_of(making_verbs(), word) && !working) return true;
    if (one_of(wanting_verbs(), word) || one_of(asking_modals(), word) || one_of(polite_words(), word)) return true;
  }
  return false;
}

// "I am a teacher", "je suis libraire": a first person's being is no modal of asking, though "am" may
// ask as well ("am I able to").
bool asks_besides_being(const Text& text) {
  std::u32string kept;
  for (const auto& word : words(text)) {
    if (!one_of(first_person_being(), trimmed(word).lower)) kept += word.typed + U" ";
  }
  return holds_asking(Text::of(kept));
}

// Whether a clause of three words or more opens with a word of the list as the subject of a statement.
// `pronouns`: an article or possessive after the word makes it a preposition ("on the weekend"); a
// word of how many takes them ("viele unserer Kunden").
bool opens_statement(const Text& text, const List& subjects, bool pronouns) {
  const auto all = words(text);
  if (all.size() < 3 || vehicle_in(text).from != npos || holds_asking(text)) return false;
  if (std::any_of(point_verbs().begin(), point_verbs().end(), [&](const auto& v) { return starts_with_phrase(text, v); })) return false;
  for (const auto& subject : subjects) {
    if (subject.size() >= text.size() || !starts_with_phrase(text, subject)) continue;
    const auto rest = words(trimmed(text.slice(subject.size(), text.size())));
    if (!pronouns) return !rest.empty();
    return !rest.empty() && !one_of(articles(), trimmed(rest.front()).lower) && !one_of(possessives(), trimmed(rest.front()).lower);
  }
  return false;
}

bool opens_with_asker(const Text& text) {
  const auto all = words(text);
  if (all.empty()) return false;
  if (one_of(asker_openers(), trimmed(all.front()).lower)) return true;
  if (std::any_of(joined_asker_openers().begin(), joined_asker_openers().end(), [&](const auto& o) { return text.lower.starts_with(o); })) {
    return true;
  }
  // Turkish says what one has with "var" after a noun of the first person ("otelim var", "dükkanımız var").
  if (all.size() >= 2 && trimmed(all.back()).lower == U"var") {
    // The possessive of the first person: "-m" after a vowel, "-mız" and its harmonies.
    const std::u32string owned = trimmed(all[all.size() - 2]).lower;
    static const std::u32string_view vowels = U"aeıioöuü";
    if (owned.size() > 2 && owned.back() == U'm' && vowels.find(owned[owned.size() - 2]) != std::u32string_view::npos) return true;
    for (std::u32string_view ending : {U"imiz", U"ımız", U"umuz", U"ümüz"}) {
      if (owned.size() > ending.size() + 1 && owned.ends_with(ending)) return true;
    }
  }
  return false;
}

// The final consonant of a Hangul syllable, 0 when it has none.
int final_consonant(char32_t syllable) { return hangul(syllable) ? static_cast<int>((syllable - 0xAC00) % 28) : 0; }

// "대학교 과제로 기후 변화와 해수면 상승": Korean opens with what the deck is for or made as, a noun
// and "(으)로", "에서" or "때문에", before its subject. A noun of two syllables ending so ("도로", "회로") is
// no adjunct. A verb's form after it that modifies ("영어로 된 교재",
// "AI로 바뀌는 일자리") keeps it in the subject.
Text without_leading_adjunct(const Text& subject) {
  const auto all = words(subject);
  if (all.size() < 3 || !hangul(subject.typed.front())) return subject;
  // The adjunct is a noun phrase of a few words ("대학교 과제로", "교양 수업 과제로").
  for (std::size_t k = 0; k < 3 && k + 2 < all.size(); ++k) {
    const std::u32string word = trimmed(all[k]).lower;
    const std::u32string next = trimmed(all[k + 1]).lower;
    const bool adjunct = (word.size() >= 3 && (word.ends_with(U"으로") || word.ends_with(U"에서") || word.ends_with(U"때문에"))) ||
                         (word.size() >= 3 && word.ends_with(U"로") && final_consonant(word[word.size() - 2]) == 0);
    if (!adjunct || next.empty()) continue;
    // "베란다에서 상추 키우기", "집에서 빵 굽기": where a verb made a noun with "기" is done is part of it.
    const std::u32string last = trimmed(all.back()).lower;
    if (word.ends_with(U"에서") && last.size() >= 2 && last.back() == U'기') return subject;
    // A modifier after it ("된", "바뀌는", "인한", "본"): a verb's form before a noun.
    static const List modifier_endings = {U"는", U"된", U"던", U"인한", U"만든"};
    static const List modifiers = {U"한", U"본", U"온", U"간", U"쓴", U"할", U"될", U"갈", U"볼", U"인", U"난"};
    if (one_of(modifiers, next) ||
        std::any_of(modifier_endings.begin(), modifier_endings.end(), [&](const auto& e) { return next.ends_with(e); })) {
      return subject;
    }
    std::size_t at = 0;
    for (std::size_t w = 0; w <= k + 1; ++w) at = subject.lower.find(all[w].lower, w == 0 ? 0 : at + all[w - 1].size());
    return trimmed(subject.slice(at, subject.size()));
  }
  return subject;
}

}  // namespace

namespace reading {

bool tells_of_asker(const Text& sentence) {
  Text text = trimmed(sentence, U" .!。！");
  // "My manager asked me to put together our hiring plan": a bidding to make something asks for it.
  if (after_bidding(text)) return false;
  // A greeting before it ("مرحبا، أنا معلمة علوم", "Hi, I'm a nurse").
  const auto clauses = split_clauses(text);
  if (clauses.empty()) return false;
  std::size_t first = 0;
  while (first + 1 < clauses.size() && nothing_but(clauses[first], {&filler_words()})) ++first;
  text = clauses[first];
  for (std::size_t k = first + 1; k < clauses.size(); ++k) text = Text::of(text.typed + U", " + clauses[k].typed);
  if (text.empty() || vehicle_in(text).from != npos || holds_asking(text) || count_span(text)) return false;
  // "Jeg er kasserer og skal vise planen "X"": a title in quotes is no word of who asks.
  if (presented_subject(text) || subject_by_marker(text) || quoted_span(text)) return false;
  return opens_with_asker(text);
}

// "Our shop sells hand-woven silk.", "Cửa hàng mình bán đồ mây tre.", "手芸店を経営しています。": a statement
// about who asks, said through what they own or with the pronoun left out, before a sentence that asks.
bool tells_of_asker_before_asking(const Text& sentence, bool asked_after) {
  if (tells_of_asker(sentence)) return true;
  if (after_bidding(trimmed(sentence, U" .!。！"))) return false;
  const Text text = trimmed(sentence, U" .!。！");
  if (text.empty() || vehicle_in(text).from != npos || holds_asking(text) || count_span(text) || presented_subject(text) ||
      subject_by_marker(text)) {
    return false;
  }
  static const List owners_before = {U"my", U"our", U"mi", U"mis", U"nuestro", U"nuestra", U"nuestros", U"nuestras", U"mon",
                                     U"ma", U"mes", U"notre", U"nos", U"mein", U"meine", U"unser", U"unsere", U"meu", U"minha",
                                     U"nosso", U"nossa", U"il mio", U"la mia", U"il nostro", U"la nostra", U"mijn", U"onze",
                                     U"moja", U"mój", U"nasz", U"nasza", U"мой", U"моя", U"наш", U"наша", U"min", U"mitt",
                                     U"vår", U"vårt", U"मेरी", U"मेरा", U"हमारी", U"हमारा", U"我的", U"我们的", U"我們的"};
  // Vietnamese, Thai and Indonesian put the owner after the noun it owns ("cửa hàng mình", "ร้านเรา", "toko kami").
  static const List owners_after = {U"mình", U"tôi", U"chúng tôi", U"em", U"của mình", U"của tôi", U"เรา", U"ผม", U"ฉัน",
                                    U"ของเรา", U"ของผม", U"ของฉัน", U"saya", U"kami", U"aku", U"kita"};
  // Said of what is owned, a statement and a subject said alone ("Our family recipes") look alike: only
  // a sentence that asks after it tells them apart.
  const auto all = words(text);
  if (asked_after && all.size() >= 4 && one_of(owners_before, trimmed(all.front()).lower)) return true;
  if (asked_after && all.size() >= 4) {
    for (std::size_t k = 1; k <= 2; ++k) {
      if (one_of(owners_after, trimmed(all[k]).lower)) return true;
    }
  }
  // Written without spaces ("ร้านเราขาย…"), the owner stands a short noun in.
  if (asked_after && all.size() < 3 && std::any_of(owners_after.begin(), owners_after.end(), [&](const auto& o) {
        const std::size_t at = text.lower.find(o);
        return at != npos && at >= 1 && at <= 6;
      })) {
    return true;
  }
  // Japanese and Korean leave the pronoun out and close a statement of background: "…を経営しています",
  // "…を担当しております", "…맡았는데요", "…하고 있어요".
  static const List background_endings = {U"ています", U"ております", U"ていて", U"している者です", U"をしている者です",
                                          U"の者です", U"者ですが", U"하는 사람입니다", U"는데요", U"는데", U"었는데요", U"았는데요",
                                          U"거든요", U"고 있어요", U"고 있습니다", U"하고 있는데요"};
  if (std::any_of(background_endings.begin(), background_endings.end(), [&](const auto& e) { return text.lower.ends_with(e); })) {
    return true;
  }
  // Turkish closes a statement of what one does with the present in the first person ("bir okulda
  // çalışıyorum", "kafe işletiyoruz"); wanting ("istiyorum") asks.
  static const List turkish_doing = {U"yorum", U"yoruz"};
  static const List turkish_wanting = {U"istiyorum", U"istiyoruz", U"rica ediyorum", U"bekliyorum"};
  return asked_after && all.size() >= 2 &&
         std::any_of(turkish_doing.begin(), turkish_doing.end(), [&](const auto& e) { return text.lower.ends_with(e); }) &&
         std::none_of(turkish_wanting.begin(), turkish_wanting.end(), [&](const auto& e) { return text.lower.ends_with(e); });
}

std::optional<Text> asked_after_asker(const Text& clause) {
  // "and" that is a word of place or a letter elsewhere ("en", "i", "a", "ja"): it joins on the asking only when the
  // verb it shares the speaker with comes next ("… en wil een presentatie …", "… i chciałabym …").
  static const List shared_speaker_joiners = {U"en", U"i", U"a", U"ja"};
  static const List duties = {U"moet", U"muszę", U"mam", U"mám", U"musím", U"trebuie", U"skal", U"må", U"måste", U"ska",
                              U"täytyy", U"pitää", U"devo", U"dois", U"muss"};
  List joiners = conjunctions();
  joiners.insert(joiners.end(), shared_speaker_joiners.begin(), shared_speaker_joiners.end());
  for (const auto& word : joiners) {
    const bool shared = one_of(shared_speaker_joiners, word);
    for (std::size_t at = find_phrase(clause, word); at != npos; at = find_phrase(clause, word, at + 1)) {
      if (at == 0) continue;
      const Text before = trimmed(clause.slice(0, at), U" ,");
      const Text after = trimmed(clause.slice(at + word.size(), clause.size()));
      if (before.empty() || after.empty() || asks_besides_being(before)) continue;
      const auto next = words(after);
      const std::u32string verb = next.empty() ? std::u32string() : trimmed(next.front()).lower;
      // "… and would like", "… i chciałabym": the verb that asks shares its speaker with the clause before.
      const bool verb_next = one_of(wanting_verbs(), verb) || one_of(asking_modals(), verb) || one_of(duties, verb);
      if (shared && !verb_next) continue;
      // "I run a pottery class at the library and I'd like a deck on X": a kind named in passing in what
      // who asks does, when what follows asks for a kind and names its subject.
      bool vehicle_only = true;
      if (vehicle_in(before).from != npos && (after_vehicle(without_request_leads(after), &vehicle_only) == npos || vehicle_only)) continue;
      const auto told = words(before);
      const bool being = std::any_of(told.begin(), told.end(), [](const Text& w) { return one_of(first_person_being(), trimmed(w).lower); });
      // Turkish puts "I am" on the noun ("öğretmenim ve …").
      static const List turkish_being = {U"im", U"ım", U"um", U"üm", U"yim", U"yım", U"yum", U"yüm"};
      const std::u32string last = told.empty() ? std::u32string() : trimmed(told.back()).lower;
      const bool suffixed = told.size() <= 2 && word == U"ve" && last.size() > 4 &&
                            std::any_of(turkish_being.begin(), turkish_being.end(), [&](const auto& e) { return last.ends_with(e); });
      if (!being && !suffixed && !opens_with_asker(before) && !(verb_next && vehicle_in(before).from == npos)) continue;
      // What follows asks: a kind of presentation, a word of asking, or a verb of presenting.
      if (vehicle_in(after).from == npos && !holds_asking(after) && !presented_subject(after, true)) continue;
      return without_request_leads(after);
    }
  }
  return std::nullopt;
}

bool judges_too_much(const Text& clause) {
  static const List too = longest_first({
      U"is too", U"are too", U"'s too", U"’s too", U"is way too", U"is a bit too", U"is kind of too", U"ist zu", U"sind zu",
      U"ist etwas zu", U"ist viel zu", U"est trop", U"c'est trop", U"sont trop", U"es demasiado", U"son demasiado",
      U"es muy", U"é muito", U"é demasiado", U"são muito", U"è troppo", U"sono troppo", U"is te", U"zijn te", U"terlalu",
      U"quá", U"слишком", U"jest zbyt", U"jest za", U"je příliš", U"je moc", U"är för", U"er for", U"on liian",
      U"είναι πολύ", U"e prea", U"este prea", U"túl"});
  const Text text = trimmed(clause, U" .,!?");
  return word_count(text) <= 8 && std::any_of(too.begin(), too.end(), [&](const auto& w) { return find_phrase(text, w) != npos; });
}

bool tells_purpose(const Text& clause) {
  const Text text = trimmed(clause);
  const auto all = words(text);
  // "so that X comes second", "damit X vorne steht", "Xが2番目になるように": what the edit is for.
  static const List purpose_leads = longest_first({U"so", U"so that", U"damit", U"sodass", U"para que", U"pour que", U"afin que",
                                                   U"perché", U"affinché", U"zodat", U"supaya", U"agar", U"biar", U"để", U"เพื่อให้",
                                                   U"ताकि", U"让", U"讓", U"好让", U"好讓", U"чтобы", U"żeby", U"aby"});
  static const List purpose_endings = {U"ように", U"ようにして", U"ようにしてください", U"도록", U"도록 해 주세요", U"게끔"};
  if (std::any_of(purpose_leads.begin(), purpose_leads.end(), [&](const auto& w) {
        return w.size() < text.size() && (spaceless(w.front()) ? text.lower.starts_with(w) && text.size() > w.size() + 1
                                                                : all.size() >= 2 && starts_with_phrase(text, w));
      })) {
    return true;
  }
  if (const Text closed = trimmed(text, U" .!?。！？"); std::any_of(purpose_endings.begin(), purpose_endings.end(), [&](const auto& e) {
        return closed.size() > e.size() && closed.lower.ends_with(e);
      })) {
    return true;
  }
  return false;
}

// People at large, or none of them ("people", "nadie", "tout le monde").
const List& people_at_large() {
  static const List list = longest_first({
      U"people", U"folks", U"nobody", U"no one", U"everyone", U"everybody", U"la gente", U"nadie", U"todo el mundo",
      U"les gens", U"personne", U"tout le monde", U"die leute", U"niemand", U"keiner", U"as pessoas", U"ninguém",
      U"todo mundo", U"nessuno", U"de mensen", U"iedereen", U"orang-orang", U"mọi người", U"không ai", U"люди", U"никто",
      U"ludzie", U"nikt", U"folk", U"ingen", U"insanlar", U"kimse", U"herkes"});
  return list;
}

bool reason_beside_edit(const Text& clause) {
  const Text text = trimmed(clause);
  const auto all = words(text);
  // "everyone's seen it", "nobody's using it": people at large with their verb written on.
  for (const auto& word : people_at_large()) {
    if (!text.lower.starts_with(word)) continue;
    const std::u32string_view tail = std::u32string_view(text.lower).substr(word.size());
    for (std::u32string_view on : {U"'s ", U"’s ", U"'ve ", U"’ve ", U"'ll ", U"’ll ", U"'d ", U"’d "}) {
      if (tail.starts_with(on) && tail.size() > on.size()) return true;
    }
  }
  // "the club teaches that", "the coach handles it", "eso lo ven en clase": a statement that points back to what the
  // edit named, by a pronoun that stands for it alone, said last or first. A point never ends on one.
  static const List pointing_last = {U"that", U"it", U"them", U"those", U"ça", U"cela", U"eso", U"esto", U"ello", U"isso",
                                     U"isto", U"aquilo", U"ciò", U"dat", U"dit", U"das", U"это", U"то", U"itu", U"đó",
                                     U"นั้น", U"นี้", U"इसे", U"उसे", U"这个", U"那个"};
  static const List pointing_first = {U"ça", U"cela", U"eso", U"esto", U"isso", U"isto", U"aquilo", U"ciò"};
  static const List asking_words = {U"how", U"what", U"why", U"when", U"where", U"which", U"who", U"cómo", U"como", U"qué",
                                    U"que", U"por qué", U"comment", U"pourquoi", U"quoi", U"wie", U"was", U"warum", U"wann",
                                    U"wo", U"o que", U"porque", U"por que", U"quando", U"onde", U"perché", U"cosa", U"come",
                                    U"hoe", U"wat", U"waarom", U"bagaimana", U"apa", U"kenapa", U"mengapa"};
  // "and make it": the deck's pronoun after a verb of making or editing is no such statement.
  const bool edits = std::any_of(all.begin(), all.end(), [](const Text& w) {
    return one_of(edit_verbs(), trimmed(w).lower) || one_of(making_verbs(), trimmed(w).lower);
  });
  // "and how to use it" asks a question that is a point.
  const auto opened = words(trimmed(without_leading(text, {&conjunctions()})));
  const bool asks = !opened.empty() && one_of(asking_words, trimmed(opened.front()).lower);
  if (all.size() >= 3 && !edits && !asks &&
      (one_of(pointing_last, trimmed(all.back(), U" .!?,;").lower) || one_of(pointing_first, trimmed(all.front()).lower))) {
    return true;
  }
  if (tells_purpose(text)) return true;
  // "there's no time for it", "no hay tiempo", "il n'y a pas le temps", "dafür fehlt die Zeit", "waktunya tidak ada": what is
  // missing, said as a state, is the reason for the edit.
  static const List lacking = longest_first({
      U"there's no", U"there is no", U"there isn't", U"there won't be", U"there's not", U"we don't have", U"we dont have",
      U"we won't have", U"no hay", U"no habrá", U"no tenemos", U"il n'y a pas", U"il n’y a pas", U"y a pas", U"on n'a pas",
      U"on n’a pas", U"nous n'avons pas", U"es gibt kein", U"es gibt keine", U"es gibt keinen", U"dafür fehlt", U"dafür haben wir",
      U"uns fehlt", U"não há", U"não tem", U"não temos", U"non c'è", U"non abbiamo", U"er is geen", U"we hebben geen",
      U"tidak ada", U"nggak ada", U"gak ada", U"ga ada", U"không có", U"không đủ", U"нет", U"у нас нет", U"nie ma", U"nie mamy",
      U"ไม่มี", U"ไม่พอ", U"समय नहीं"});
  if (std::any_of(lacking.begin(), lacking.end(), [&](const auto& w) { return starts_with_phrase(text, w); })) return true;
  // "make it in German, we'll also cover tariffs" adds a point.
  if (std::any_of(point_verbs().begin(), point_verbs().end(), [&](const auto& v) { return find_phrase(text, v) != npos; })) return false;
  if (opens_statement(text, statement_pronouns(), true) || opens_statement(text, statement_quantifiers(), false)) return true;
  // People at large, or none of them, as the subject of a verb ("people won't read 12 slides", "nadie lee tanto");
  // "la gente de la empresa" names people, with no verb after them.
  const List& people = people_at_large();
  static const List linking = {U"of", U"from", U"in", U"at", U"with", U"who", U"that", U"de", U"del", U"des", U"du", U"di",
                               U"da", U"do", U"von", U"van", U"en", U"em", U"na", U"no", U"con", U"mit", U"avec", U"que",
                               U"qui", U"die", U"der", U"за", U"из", U"в", U"z", U"w"};
  if (opens_statement(text, people, true)) {
    for (const auto& word : people) {
      if (word.size() >= text.size() || !starts_with_phrase(text, word)) continue;
      const auto after = words(trimmed(text.slice(word.size(), text.size())));
      if (!after.empty() && !one_of(linking, trimmed(after.front()).lower)) return true;
      break;
    }
  }
  // "our school is bilingual", "notre club est international": what the asker has, said of it with a copula.
  static const List ours = longest_first({U"our", U"my", U"nuestra", U"nuestro", U"nuestros", U"nuestras", U"mi", U"mis",
                                          U"notre", U"nos", U"mon", U"ma", U"mes", U"unsere", U"unser", U"meine", U"mein",
                                          U"nossa", U"nosso", U"nossos", U"nossas", U"minha", U"meu", U"la nostra", U"il nostro",
                                          U"la mia", U"il mio", U"onze", U"ons", U"mijn", U"vår", U"vårt", U"min", U"mitt"});
  static const List copulas = {U"is", U"are", U"ist", U"sind", U"est", U"sont", U"es", U"son", U"está", U"están", U"é", U"são",
                               U"está", U"estão", U"è", U"sono", U"zijn", U"är", U"er"};
  if (all.size() >= 3 && opens_statement(text, ours, false)) {
    for (std::size_t w = 1; w + 1 < all.size() && w <= 3; ++w) {
      if (one_of(copulas, trimmed(all[w]).lower)) return true;
    }
    // "my manager plans to print it": what someone of the asker's does with the deck, named by its pronoun last.
    static const List deck_objects = {U"it", U"them", U"es", U"sie", U"le", U"la", U"les", U"lo", U"los", U"las", U"het"};
    if (one_of(deck_objects, trimmed(all.back(), U" .!?").lower)) return true;
  }
  // "the third is too hard", "das ist zu schwer": a judgement of too much gives the reason for the edit beside it.
  if (judges_too_much(text)) return true;

  // "okulumuz iki dilli": Turkish says it with the possessive of the first person on the noun and no copula.
  if (all.size() >= 3 && all.size() <= 5) {
    const std::u32string first = trimmed(all[0]).lower;
    for (std::u32string_view ending : {U"ımız", U"imiz", U"umuz", U"ümüz"}) {
      if (first.size() > ending.size() + 2 && first.ends_with(ending)) return true;
    }
  }
  return false;
}

bool statement_about_them(const Text& clause) { return opens_statement(trimmed(clause), statement_pronouns(), true); }

std::optional<Text> watchers_in_cleft(const Text& clause) {
  static const List openers = longest_first({
      U"it's", U"it is", U"it'll be", U"it will be", U"c'est", U"ce sont", U"ce seront", U"ce sera", U"son", U"serán", U"es",
      U"será", U"são", U"é", U"serão", U"vão ser", U"sono", U"è", U"saranno", U"sarà", U"het zijn", U"het is", U"es sind",
      U"es ist", U"es werden", U"to są", U"to jest", U"to będą", U"это", U"це", U"det är", U"det blir", U"to jsou", U"to budou",
  });
  static const List relatives = {U"who", U"that", U"qui", U"que", U"quienes", U"quien", U"los que", U"las que", U"os que",
                                 U"as que", U"che", U"die", U"der", U"które", U"którzy", U"kto", U"кто", U"которые", U"хто",
                                 U"які", U"som", U"kteří", U"které"};
  // The deck as the object, before the verb ("qui la verront", "que o vão ver", "die es sehen").
  static const List objects = {U"la", U"le", U"les", U"l'", U"lo", U"los", U"o", U"a", U"os", U"es", U"sie", U"ją", U"её",
                               U"її", U"den", U"det", U"ji", U"vão", U"van", U"will", U"are", U"going", U"to", U"werden",
                               U"it", U"the", U"deck", U"slides"};
  static const List watching = {U"see", U"watch", U"attend", U"listen", U"hear", U"verr", U"voi", U"regard", U"écout",
                                U"assist", U"ver", U"mir", U"escuch", U"ouv", U"vedr", U"vedo", U"guard", U"ascolt", U"seh",
                                U"schau", U"hör", U"zien", U"kijk", U"luister", U"zobacz", U"ogląd", U"słucha", U"увид",
                                U"смотр", U"слуша", U"побач", U"дивит", U"слух", U"se", U"titta", U"lyssna", U"uvid", U"dív",
                                U"poslouch"};
  const Text text = trimmed(clause, U" .!?");
  const auto opener = std::find_if(openers.begin(), openers.end(), [&](const auto& o) { return o.size() < text.size() && starts_with_phrase(text, o); });
  if (opener == openers.end()) return std::nullopt;
  const Text rest = trimmed(text.slice(opener->size(), text.size()));
  for (const auto& relative : relatives) {
    for (std::size_t at = find_phrase(rest, relative); at != npos; at = find_phrase(rest, relative, at + 1)) {
      if (at == 0) continue;
      Text after = trimmed(rest.slice(at + relative.size(), rest.size()));
      for (bool more = true; more;) {
        const Text shorter = without_leading(after, {&objects});
        more = shorter.size() < after.size();
        after = shorter;
      }
      const auto verb = words(after);
      if (verb.empty()) continue;
      const std::u32string first = trimmed(verb.front()).lower;
      if (std::none_of(watching.begin(), watching.end(), [&](const auto& w) { return first.starts_with(w); })) continue;
      const Text who = trimmed(rest.slice(0, at), U" ,");
      if (!who.empty() && word_count(who) <= 8 && vehicle_in(who).from == npos) return who;
    }
  }
  return std::nullopt;
}

std::optional<std::pair<Text, Text>> dative_before_object(const Text& phrase, const Text& said) {
  static const List presenting = {U"vorstellen", U"vorzustellen", U"präsentieren", U"zeigen", U"erklären", U"näherbringen",
                                  U"nahebringen", U"vorführen", U"erläutern", U"vortragen", U"beibringen"};
  const auto told = words(said);
  if (std::none_of(told.begin(), told.end(), [](const Text& w) { return one_of(presenting, trimmed(w).lower); })) return std::nullopt;
  // Always dative; and those that are dative only before a plural noun in "-n" ("den Kunden", "unseren Mitgliedern").
  static const List dative = {U"dem", U"einem", U"meinem", U"unserem", U"unserm", U"deinem", U"ihrem", U"eurem", U"diesem", U"allen"};
  static const List plural_dative = {U"den", U"meinen", U"unseren", U"unsern", U"deinen", U"ihren", U"euren", U"diesen"};
  static const List determiners = {U"die", U"das", U"den", U"ein", U"eine", U"einen", U"mein", U"meine", U"meinen", U"unser",
                                   U"unsere", U"unseren", U"dein", U"deine", U"ihr", U"ihre", U"ihren", U"dieses", U"diese",
                                   U"diesen", U"euer", U"eure"};
  static const List genitive = {U"der", U"des", U"eines", U"einer", U"meiner", U"unserer", U"ihrer"};
  const auto all = words(phrase);
  if (all.size() < 4) return std::nullopt;
  const std::u32string first = trimmed(all[0]).lower;
  const Text& noun = all[1];
  const bool plural = one_of(plural_dative, first) && noun.lower.ends_with(U"n");
  if (!(one_of(dative, first) || plural) || noun.typed.front() == noun.lower.front()) return std::nullopt;
  // The listeners run on through nouns and a genitive ("der Gemeinde") up to the next determiner.
  for (std::size_t k = 2; k + 1 < all.size(); ++k) {
    static const List joining = {U"für", U"von", U"vom", U"mit", U"in", U"im", U"auf", U"an", U"am", U"zu", U"zum", U"zur",
                                 U"bei", U"beim", U"aus", U"nach", U"über", U"unter", U"gegen", U"ohne", U"um", U"durch",
                                 U"vor", U"hinter", U"wegen", U"während", U"und", U"oder", U"sowie"};
    const std::u32string word = trimmed(all[k]).lower;
    if (one_of(joining, word)) return std::nullopt;
    if (one_of(genitive, word)) continue;
    if (!one_of(determiners, word)) {
      // A noun (capitalised) or an adjective of the genitive; any other word, such as a preposition, ends it.
      if (all[k].typed.front() != all[k].lower.front() || word.ends_with(U"en") || word.ends_with(U"er")) continue;
      return std::nullopt;
    }
    std::size_t at = 0;
    for (std::size_t w = 0; w <= k; ++w) at = phrase.lower.find(all[w].lower, w == 0 ? 0 : at + all[w - 1].size());
    const Text who = trimmed(phrase.slice(0, at));
    const Text what = trimmed(phrase.slice(at, phrase.size()));
    if (who.empty() || what.empty()) return std::nullopt;
    return std::make_pair(who, what);
  }
  return std::nullopt;
}

bool names_watchers(const Text& sentence) {
  const auto clauses = split_clauses(sentence);
  return clauses.size() == 1 && (watchers_in_cleft(clauses.front()) || watchers_named(clauses.front()));
}

namespace {

// "自治会の集まりで使います", "입주민 회의에서 할 거예요": where the deck is used or the talk given, a
// phrase of setting and a verb of using or doing; no content.
bool tells_where_used(const Text& clause) {
  const Text text = trimmed(clause, U" .!。！");
  static const List japanese = {U"で使います", U"で使う", U"で使いたいです", U"で使いたい", U"で使用します", U"で発表します",
                                U"で発表する", U"で話します", U"で流します", U"で上映します"};
  if (std::any_of(japanese.begin(), japanese.end(), [&](const auto& e) { return text.size() > e.size() + 1 && text.lower.ends_with(e); })) {
    return true;
  }
  const std::size_t at = text.lower.rfind(U"에서 ");
  if (at == npos || at == 0) return false;
  static const List korean = {U"할", U"쓸", U"사용할", U"발표할", U"거예요", U"거", U"겁니다", U"예정이에요", U"예정입니다",
                              U"합니다", U"해요", U"씁니다", U"써요", U"발표합니다", U"발표해요", U"사용합니다", U"사용해요"};
  return nothing_but(text.slice(at + 3, text.size()), {&korean});
}

}  // namespace

bool aside_of_context(const Text& clause) {
  // "because most of them are from Spain", "porque a maioria é de Espanha", "weil", "karena", "因为".
  static const List reasons = longest_first({
      U"because", U"since", U"cuz", U"porque", U"pois", U"parce que", U"parce qu'", U"puisque", U"weil",
      U"denn", U"perché", U"poiché", U"omdat", U"karena", U"soalnya", U"kerana", U"bởi vì", U"เพราะ", U"เพราะว่า", U"क्योंकि", U"因为", U"因為", U"由于", U"çünkü", U"ponieważ", U"bo", U"gdyż",
      U"потому что", U"так как", U"бо", U"тому що", U"protože", U"jelikož", U"eftersom", U"för att", U"لأن", U"لان",
      // "afinal temos visitantes", "after all …", "ya que …": what is known already, given as the reason
      U"after all", U"afinal", U"afinal de contas", U"schließlich", U"immerhin", U"après tout", U"vu que", U"étant donné que",
      U"al fin y al cabo", U"después de todo", U"ya que", U"dado que", U"visto que", U"já que", U"dopotutto", U"visto che",
      U"dato che", U"aangezien", U"per slot van rekening", U"lagipula", U"sebab", U"vì", U"dù sao", U"ведь", U"адже",
      U"vždyť", U"zira", U"nitekim", U"trots allt", U"przecież", U"skoro",
      // "although …": a concession names no content either
      U"although", U"though", U"even though", U"even if", U"obwohl", U"auch wenn", U"bien que", U"même si", U"aunque",
      U"embora", U"mesmo que", U"anche se", U"sebbene", U"hoewel", U"ook al", U"meskipun", U"walaupun", U"mặc dù",
      U"แม้ว่า", U"ถึงแม้", U"हालांकि", U"हालाँकि", U"虽然", U"雖然", U"尽管", U"chociaż", U"choć", U"mimo że", U"хотя",
      U"хоча", U"i když", U"ačkoli", U"även om", U"her ne kadar", U"رغم", U"على الرغم",
  });
  // Korean and Japanese close a clause of reason with a connective ("하는 거라", "… 하니까", "…なので").
  static const List reason_endings = {U"거라", U"거라서", U"니까", U"라서", U"어서", U"때문에", U"ので", U"から"};
  const Text text = trimmed(clause);
  if (text.empty()) return false;
  if (std::any_of(reasons.begin(), reasons.end(), [&](const auto& r) { return r.size() < text.size() && starts_with_phrase(text, r); })) {
    return true;
  }
  if (says_only_when_due(text)) return true;
  if (tells_where_used(text)) return true;
  const auto all = words(text);
  if (!all.empty() && hangul(text.typed.front())) {
    const std::u32string last = trimmed(all.back()).lower;
    if (std::any_of(reason_endings.begin(), reason_endings.end(), [&](const auto& e) { return last.ends_with(e); })) return true;
  }
  // "we meet next Tuesday", "wir treffen uns am Freitag": who asks, a verb and when, in a few words.
  if (all.size() < 3 || all.size() > 6 || !one_of(asking_pronouns(), trimmed(all.front()).lower)) return false;
  const Text rest = trimmed(text.slice(all.front().size(), text.size()));
  const bool when = std::any_of(time_words().begin(), time_words().end(), [&](const auto& w) { return find_phrase(rest, w) != npos; }) ||
                    std::any_of(all.begin() + 1, all.end(), [](const Text& w) { return one_of(calendar_words(), trimmed(w).lower); });
  return when && vehicle_in(text).from == npos;
}

namespace {

// Emoji and pictographs set beside a subject ("Knitting for starters 🧶", "Chá verde ☘") say no word of it.
bool pictograph(char32_t c) {
  return (c >= 0x1F000 && c <= 0x1FAFF) || (c >= 0x2600 && c <= 0x27BF) || (c >= 0x2B00 && c <= 0x2BFF) || c == 0xFE0F ||
         c == 0x200D || (c >= 0x1F1E6 && c <= 0x1F1FF) || c == 0x20E3;
}

Text without_pictographs(const Text& subject) {
  std::u32string kept;
  for (char32_t c : subject.typed) {
    if (!pictograph(c)) kept.push_back(c);
  }
  return kept.size() == subject.size() ? subject : trimmed(collapsed(Text::of(kept)));
}

// Words that close a request after its subject and are none of it: Vietnamese softeners ("… thôi", "…
// nhé"), Thai asking and politeness written onto the last word ("…ได้ไหมคะ"), a Korean manner said before
// the verb that was taken ("… 간단하게 (만들어 줘)") and a particle a count left behind ("3장|으로"), a
// Hindi verb of explaining in the polite imperative ("… समझा दीजिए").
Text without_closing_words(Text subject) {
  static const List spaced = longest_first({
      U"thôi", U"nhé", U"nha", U"nhá", U"nhe", U"ạ", U"giúp mình", U"giúp em", U"giùm mình", U"giùm em", U"được không",
      U"giúp mình với", U"giúp em với", U"giùm mình với", U"giùm em với", U"giúp tôi với",
      U"được không ạ", U"với ạ", U"chỉ thôi",
      U"정리해 줘", U"정리해줘", U"정리해 주세요", U"준비해 줘", U"준비해줘", U"준비해 주세요", U"해 줘", U"해줘", U"해 주세요",
      U"간단하게", U"간단히", U"짧게", U"쉽게", U"자세하게", U"자세히", U"재미있게", U"으로", U"로", U"정도로", U"정도",
      // "… 정리해서 (6장으로)": a verb of summing up joined on to the making that follows.
      U"정리해서", U"정리하여", U"요약해서", U"요약하여", U"모아서", U"묶어서",
      U"समझा दीजिए", U"समझा दीजिये", U"समझाइए", U"समझाइये", U"समझा दो", U"समझाओ", U"बता दीजिए", U"बताइए", U"बता दो",
      U"बताओ", U"दिखा दीजिए", U"दिखाइए",
  });
  static const List thai_tails = longest_first({U"ได้ไหม", U"ได้มั้ย", U"ได้หรือเปล่า", U"ได้รึเปล่า", U"ให้หน่อย", U"หน่อย",
                                                U"นะคะ", U"นะครับ", U"ค่ะ", U"คะ", U"ครับ", U"จ้ะ", U"จ้า", U"ด้วย"});
  for (bool changed = true; changed;) {
    changed = false;
    // Each stands as words of its own: "도로" (a road) keeps its "로".
    for (const auto& words_after : spaced) {
      const std::size_t at = subject.size() - std::min(subject.size(), words_after.size());
      if (at < 2 || !is_space(subject.typed[at - 1]) || subject.lower.compare(at, words_after.size(), words_after) != 0) continue;
      subject = trimmed(subject.slice(0, at));
      changed = true;
      // "X로 해 주세요": choosing X, whose instrumental is glued on to it, goes with the verb of doing.
      static const List doing = {U"해 줘", U"해줘", U"해 주세요"};
      if (one_of(doing, words_after) && subject.size() > 2) {
        const std::u32string& s = subject.lower;
        const bool euro = s.ends_with(U"으로");
        if (euro || s.ends_with(U"로")) {
          const std::size_t cut = s.size() - (euro ? 2 : 1);
          if (cut >= 2 && hangul(s[cut - 1]) && !is_space(s[cut - 2])) subject = trimmed(subject.slice(0, cut));
        }
      }
      break;
    }
    if (subject.empty() || !thai(subject.typed.back())) continue;
    for (const auto& tail : thai_tails) {
      if (subject.size() > tail.size() + 1 && subject.lower.ends_with(tail)) {
        subject = trimmed(subject.slice(0, subject.size() - tail.size()));
        changed = true;
        break;
      }
    }
    // "…ได้" left when its question was read off; "รายได้" (income) ends so as a word.
    static constexpr std::u32string_view can = U"ได้", income = U"รายได้";
    if (!changed && subject.size() > can.size() + 1 && subject.lower.ends_with(can) && !subject.lower.ends_with(income)) {
      subject = trimmed(subject.slice(0, subject.size() - can.size()));
      changed = true;
    }
  }
  return subject;
}

// Words that open a request before its subject once its count was read off: "just … in" ("बस |4 स्लाइड| में X").
Text without_opening_words(Text subject) {
  static const List leads = longest_first({U"बस", U"सिर्फ़", U"सिर्फ", U"केवल", U"में", U"मे"});
  const Text shorter = trimmed(without_leading(subject, {&leads}));
  return shorter.empty() ? subject : shorter;
}

}  // namespace

namespace {

// Conjunctions that open a clause of purpose ("… để giới thiệu với …", "… afin de former …"): what the deck
// is made to do, never what it is about.
Text without_purpose_clause(const Text& subject) {
  static const List conjunctions = longest_first({
      U"in order to", U"so that", U"afin de", U"afin d'", U"afin que", U"con el fin de", U"a fin de", U"para que",
      U"a fim de", U"damit", U"um damit", U"affinché", U"al fine di", U"чтобы", U"żeby", U"aby", U"för att", U"for at",
      U"để", U"nhằm", U"agar", U"supaya", U"لكي", U"كي",
  });
  std::size_t cut = npos;
  for (const auto& conjunction : conjunctions) {
    const std::size_t at = find_phrase(subject, conjunction);
    if (at != npos && at > 0 && at < cut) cut = at;
  }
  if (cut == npos) return subject;
  const Text before = trimmed(subject.slice(0, cut), U" ,;:-–—");
  return word_count(before) >= 1 ? before : subject;
}

}  // namespace

Text subject_without_words_around(Text subject) {
  subject = without_purpose_clause(without_opening_words(without_closing_words(without_pictographs(subject))));
  // "नमस्कार योग …": a greeting in a script without capitals runs into the subject with no mark between.
  if (!subject.empty() && !u_hasBinaryProperty(static_cast<UChar32>(subject.typed.front()), UCHAR_CASED)) {
    const Text greeted = trimmed(without_leading(subject, {&greetings()}), U" ,!");
    if (!greeted.empty() && greeted.size() < subject.size()) subject = greeted;
  }
  // "something on how to read a label", "algo sobre X", "quelque chose sur X": a placeholder before the marker,
  // with what it is like ("a quick thing on X", "un petit truc sur X").
  static const List placeholders = longest_first({
      U"something", U"anything", U"a little something", U"algo", U"alguna cosa", U"quelque chose", U"qualcosa", U"etwas",
      U"iets", U"coś", U"что-нибудь", U"что-то", U"щось", U"sesuatu", U"něco", U"något", U"bir şey", U"alguma coisa",
      U"thing", U"truc", U"chose", U"cosa", U"coisa", U"ding", U"cosita", U"coisinha",
  });
  static const List likeness = longest_first({U"a", U"an", U"one", U"quick", U"short", U"little", U"small", U"brief", U"simple",
                                              U"tiny", U"un", U"une", U"petit", U"petite", U"rapide", U"una", U"uma", U"uno",
                                              U"pequeña", U"pequeno", U"pequena", U"rápida", U"rápido", U"breve", U"piccola",
                                              U"ein", U"kleines", U"kurzes", U"schnelles", U"een", U"klein", U"kort"});
  const Text described = without_leading(subject, {&likeness});
  const Text after_placeholder = without_leading(described, {&placeholders});
  if (after_placeholder.size() < described.size()) {
    for (const auto& marker : subject_markers()) {
      if (marker.size() < after_placeholder.size() && starts_with_phrase(after_placeholder, marker)) {
        subject = trimmed(after_placeholder.slice(marker.size(), after_placeholder.size()));
        break;
      }
    }
  }
  subject = without_leading_adjunct(subject);
  // "讲一下X": the softener after the verb belongs to the verb.
  for (std::u32string_view softener : {U"一下", U"一下子"}) {
    if (subject.size() > softener.size() + 1 && subject.typed.starts_with(softener)) {
      subject = trimmed(subject.slice(softener.size(), subject.size()));
    }
  }
  // "เรื่องการออมเงินให้หน่อยได้ไหม": Thai asks after the subject with no space between.
  if (const std::size_t please = subject.typed.rfind(U"หน่อย"); please != npos && please > 0 && thai(subject.typed.front())) {
    static const List tails = {U"", U"ได้ไหม", U"ได้มั้ย", U"ได้", U"ไหม", U"มั้ย", U"นะ", U"นะคะ", U"นะครับ", U"ครับ", U"ค่ะ"};
    const std::u32string after = subject.typed.substr(please + std::u32string_view(U"หน่อย").size());
    std::size_t cut = please;
    if (cut >= 3 && subject.typed.compare(cut - 3, 3, U"ให้") == 0) cut -= 3;
    if (cut > 0 && one_of(tails, std::u32string(trimmed(Text::of(after)).typed))) subject = trimmed(subject.slice(0, cut));
  }
  // "X this weekend", "X next Tuesday", "X sebanyak" (its count said after it was taken): words about the
  // deck, not its subject.
  static const List times = longest_first({
      U"this weekend", U"next weekend", U"this month", U"this year", U"ce week-end", U"ce weekend", U"este fin de semana",
      U"el fin de semana", U"dieses wochenende", U"am wochenende", U"nächstes wochenende", U"este fim de semana",
      U"neste fim de semana", U"questo fine settimana", U"dit weekend", U"volgend weekend", U"akhir pekan ini",
      U"minggu ini", U"cuối tuần này", U"tuần này", U"สุดสัปดาห์นี้", U"इस सप्ताहांत", U"इस हफ्ते", U"今週末", U"이번 주말",
      U"这个周末", U"这周末", U"本周末", U"в эти выходные", U"w ten weekend", U"w weekend", U"bu hafta sonu", U"i helgen",
      U"tento víkend", U"o víkendu", U"hujung minggu ini",
  });
  static const List count_leads = {U"sebanyak", U"sejumlah", U"sekitar", U"kira-kira", U"around", U"roughly",
                                   U"approximately", U"khoảng", U"ประมาณ", U"लगभग", U"etwa", U"ungefähr", U"environ",
                                   U"aproximadamente", U"около", U"примерно", U"około", U"yaklaşık", U"ongeveer",
                                   // "X in 8 slides" with its count read off leaves the preposition
                                   U"in", U"في", U"en", U"em",
                                   // "X من 10 شرائح": the deck made of its slides
                                   U"من"};
  static const List this_or_next = {U"this", U"next", U"coming", U"on", U"ce", U"cette", U"este", U"esta", U"diesen",
                                    U"nächsten", U"am", U"questo", U"deze", U"volgende"};
  for (bool changed = true; changed;) {
    changed = false;
    for (const List* tail : {&times, &time_words(), &count_leads}) {
      for (const auto& word : *tail) {
        if (word.size() + 2 > subject.size() || !ends_with_phrase(subject, word)) continue;
        const Text before = trimmed(subject.slice(0, subject.size() - word.size()), U" ,;:");
        if (before.empty()) continue;
        subject = before;
        changed = true;
        break;
      }
      if (changed) break;
    }
    const auto all = words(subject);
    if (!changed && all.size() >= 3 && one_of(calendar_words(), trimmed(all.back()).lower) &&
        one_of(this_or_next, trimmed(all[all.size() - 2]).lower)) {
      subject = trimmed(subject.slice(0, subject.lower.rfind(trimmed(all[all.size() - 2]).lower)), U" ,;:");
      changed = true;
    }
  }
  return subject;
}

namespace {

// Nouns of a summary, which name what the deck is as a kind does ("a short summary", "un petit résumé").
const List& summary_kinds() {
  static const List list = longest_first({U"recap", U"summary", U"refresher", U"rundown", U"run-through", U"résumé",
                                          U"récapitulatif", U"récap", U"zusammenfassung", U"überblick", U"resumen", U"repaso",
                                          U"resumo", U"revisão", U"riepilogo", U"ripasso", U"samenvatting", U"ringkasan",
                                          U"rangkuman", U"tóm tắt", U"ôn tập", U"podsumowanie", U"shrnutí", U"özet"});
  return list;
}

// "a quick overview", "un petit résumé": an article and a word of size or pace with a kind or a summary, said beside
// the request; it says what the deck is and names no point.
bool names_deck_again(const Text& clause) {
  static const List sizes = longest_first({U"quick", U"short", U"brief", U"little", U"small", U"simple", U"rapide", U"petit",
                                           U"petite", U"court", U"courte", U"kurze", U"kurzer", U"kurzes", U"kleine", U"kleiner",
                                           U"breve", U"rápido", U"rápida", U"pequeño", U"pequeña", U"pequeno", U"pequena",
                                           U"piccolo", U"piccola", U"veloce", U"korte", U"snelle", U"singkat", U"ngắn", U"nhanh"});
  const auto all = words(clause);
  if (all.size() < 3 || !one_of(articles(), trimmed(all.front()).lower)) return false;
  if (std::none_of(all.begin(), all.end(), [](const Text& w) { return one_of(sizes, trimmed(w).lower); })) return false;
  const bool kind = vehicle_in(clause).from != npos ||
                    std::any_of(all.begin(), all.end(), [](const Text& w) { return one_of(summary_kinds(), trimmed(w).lower); });
  return kind && nothing_but(clause, {&articles(), &sizes, &summary_kinds(), &vehicle_words(), &filler_words()});
}

}  // namespace

bool only_asks_for_deck(const Text& clause) {
  if (names_deck_again(clause)) return true;
  const VehicleAt at = vehicle_in(clause);
  if (at.from == npos) return false;
  // A verb of asking beside the kind: "Formation" alone is a point that names a kind.
  const auto around = words(cut_out(clause, at.from, at.to));
  const bool asks = std::any_of(around.begin(), around.end(), [](const Text& w) {
    const std::u32string word = trimmed(w).lower;
    return one_of(making_verbs(), word) || one_of(asking_modals(), word) || one_of(wanting_verbs(), word) ||
           one_of(request_leads(), word);
  });
  return asks && clause_names_nothing(clause);
}

Text without_asker_after(const Text& subject) {
  // A word for "for" and one for the asker, in any pairing ("for me", "pour moi", "für mich", "dla mnie").
  static const List tails = [] {
    const List leads = {U"for", U"pour", U"para", U"pra", U"für", U"per", U"voor", U"dla", U"для", U"pro", U"för", U"untuk",
                        U"buat", U"cho", U"giúp", U"giùm", U"hộ", U"za"};
    const List askers = {U"me", U"us", U"moi", U"nous", U"mí", U"mim", U"nós", U"mich", U"uns", U"mij", U"ons", U"mnie",
                         U"nas", U"меня", U"нас", U"mě", U"mig", U"oss", U"saya", U"aku", U"kami", U"kita", U"mình", U"tôi",
                         U"em", U"tui"};
    List out;
    for (const auto& lead : leads) {
      for (const auto& asker : askers) out.push_back(lead + U" " + asker);
    }
    for (const char32_t* postposed : {U"benim için", U"bizim için", U"मेरे लिए", U"हमारे लिए", U"ให้ฉัน", U"ให้ผม", U"ให้หน่อย"}) {
      out.push_back(postposed);
    }
    return out;
  }();
  const Text text = trimmed(subject);
  for (const auto& tail : tails) {
    if (tail.size() < text.size() && ends_with_phrase(text, tail)) {
      const Text before = trimmed(text.slice(0, text.size() - tail.size()));
      if (!before.empty()) return before;
    }
  }
  return subject;
}

std::optional<Text> object_before_final_talking_verb(const Text& clause) {
  static const List talking = {U"sprechen", U"reden", U"referieren", U"erzählen", U"berichten", U"vortragen", U"informieren",
                               U"praten", U"spreken", U"vertellen", U"presenteren"};
  static const List infinitive_marks = {U"zu", U"te"};
  static const List markers = longest_first({U"über", U"zum thema", U"zum", U"zur", U"von", U"over"});
  Text text = trimmed(clause);
  const auto all = words(text);
  if (all.size() < 3 || !one_of(talking, trimmed(all.back()).lower)) return std::nullopt;
  text = trimmed(text.slice(0, text.lower.rfind(trimmed(all.back()).lower)));
  for (const auto& mark : infinitive_marks) {
    if (mark.size() < text.size() && ends_with_phrase(text, mark)) text = trimmed(text.slice(0, text.size() - mark.size()));
  }
  std::size_t best = npos, best_end = npos;
  for (const auto& marker : markers) {
    for (std::size_t at = find_phrase(text, marker); at != npos; at = find_phrase(text, marker, at + 1)) {
      if (best == npos || at < best) {
        best = at;
        best_end = at + marker.size();
      }
    }
  }
  if (best == npos) return std::nullopt;
  const Text object = trimmed(text.slice(best_end, text.size()));
  if (object.empty()) return std::nullopt;
  return object;
}

}  // namespace reading

namespace {

// Verbs of trading and running a business ("sells", "bán", "ขาย", "बेचती", "経営"): said of what who asks
// owns, they tell of them.
const List& trading_verbs() {
  static const List list = longest_first({
      U"sell", U"sells", U"run", U"runs", U"own", U"owns", U"make", U"makes", U"vend", U"vendons", U"vendez", U"tiens",
      U"tenons", U"vendo", U"vende", U"vendemos", U"venden", U"vendem", U"llevo", U"llevamos", U"verkaufe", U"verkauft",
      U"verkaufen", U"betreibe", U"betreiben", U"führe", U"führen", U"vendiamo", U"gestisco", U"verkopen", U"verkoopt",
      U"verkoop", U"jual", U"menjual", U"jualan", U"bán", U"kinh doanh", U"mở", U"बेचती", U"बेचता", U"बेचते", U"चलाती",
      U"चलाता", U"चलाते", U"है", U"satıyoruz", U"satıyorum", U"işletiyorum", U"sprzedaję", U"sprzedajemy", U"prowadzę",
      U"продаю", U"продаём", U"продаем", U"держу", U"prodávám", U"prodáváme", U"provozuji", U"säljer", U"driver",
  });
  return list;
}

// The same, written joined to the words around them.
const List& joined_trading_verbs() {
  static const List list = {U"ขาย", U"เปิดร้าน", U"卖", U"賣", U"经营", U"經營", U"開了", U"开了", U"売って", U"経営", U"판매", U"팔고",
                            U"운영"};
  return list;
}

bool tells_of_trade(const Text& sentence) {
  const auto all = words(sentence);
  const bool spaced = std::any_of(all.begin(), all.end(), [](const Text& w) { return one_of(trading_verbs(), trimmed(w, U" ,.!?").lower); });
  return spaced || std::any_of(joined_trading_verbs().begin(), joined_trading_verbs().end(),
                               [&](const auto& v) { return sentence.lower.find(v) != npos; });
}

}  // namespace

namespace reading {

bool greets_only(const Text& clause) {
  const Text said = trimmed(clause, U" ,.!?;:，、。！？🙏😊🙂👋");
  if (said.empty() || !nothing_but(said, {&greetings(), &address_words(), &filler_words(), &polite_words()})) return false;
  return std::any_of(greetings().begin(), greetings().end(), [&](const auto& g) { return find_phrase(said, g) != npos; });
}

}  // namespace reading

bool tells_only_of_asker(std::string_view message) {
  bool told = false;
  for (const auto& sentence : split_sentences(trimmed(Text::of(message)))) {
    for (const auto& clause : split_clauses(sentence)) {
      const Text said = trimmed(clause, U" .!?。！？");
      if (said.empty() || clause_names_nothing(said)) continue;
      // "Tôi sẽ dạy … về thực vật": what they teach or present about is the subject.
      if (holds_subject_marker(said)) return false;
      if (!tells_of_asker(said) && !(tells_of_asker_before_asking(said, true) && tells_of_trade(said))) return false;
      told = true;
    }
  }
  return told;
}

bool names_nothing_but_the_asking(std::string_view message) {
  bool any = false;
  const Text whole = Text::of(message);
  std::size_t from = 0;
  for (const auto& sentence : split_sentences(trimmed(whole))) {
    // The sentence's own mark is left off it: look where it ended.
    bool question = is_question(sentence);
    if (const std::size_t at = whole.typed.find(sentence.typed, from); at != npos) {
      from = at + sentence.size();
      std::size_t next = from;
      while (next < whole.size() && is_space(whole.typed[next])) ++next;
      if (next < whole.size() && std::u32string_view(U"?？؟").find(whole.typed[next]) != std::u32string_view::npos) question = true;
    }
      for (const auto& clause : split_clauses(sentence)) {
      if (!clause_names_nothing(clause) && !(question && asks_only_whether_able(clause))) return false;
      any = true;
    }
  }
  return any;
}

}  // namespace tessaron::service::planner
