/*
 * Supplies the multilingual word tables for reading planner requests, each built on first use in a
 * function-local static and returned by const reference. Nearly all pass through longest_first, so
 * a reader that takes the first entry that fits gets "slideshow pages" rather than "slide". Some
 * are derived: number_word_list from number_words, request_leads from five tables of request
 * parts, and many count bounds, audience leads and Japanese drop phrases from smaller pieces.
 * Entries are plain UTF-32 text with no language or role attached. One word may stand in several
 * tables, so its meaning depends on the table it is looked up in.
 */
#include "service/planner_lexicon.h"

#include <algorithm>
#include <initializer_list>

#include "service/request_affixes.h"

namespace tessaron::service::planner {

namespace {

using List = std::vector<std::u32string>;

}  // namespace

// Orders by char32_t count, which is code points and not bytes or drawn characters: Thai "สไลด์"
// counts 5 and Korean "장" 1. The sort is stable, so entries of equal length stay in the order they
// were listed. Repeats are kept and an empty list comes back empty. The vector is taken by value,
// so a caller that passes a named list keeps its own unsorted, and one that moves its list in
// saves the copy.
std::vector<std::u32string> longest_first(std::vector<std::u32string> words) {
  // The comparison has to be strict: with >= two entries of equal length would each go before the
  // other, which std::stable_sort does not allow.
  std::stable_sort(words.begin(), words.end(), [](const auto& a, const auto& b) { return a.size() > b.size(); });
  return words;
}

// Braced lists of literals land here, because the literals fit the initializer_list without
// building any string, while the vector overload would need a conversion.
std::vector<std::u32string> longest_first(std::initializer_list<const char32_t*> words) {
  // The temporary is a vector of strings, so this calls the overload above and not itself.
  return longest_first(List(words.begin(), words.end()));
}

// Pairs a quantity phrase with one whole number from 1 to 20. Vague amounts are pinned to a value:
// "a couple of" is 2, "a few" 3, "kilkanaście" 12 and "une vingtaine" 20. Several spellings may
// share a value, as "unnis" and "unees" both give 19, so a number does not lead back to one word.
const std::vector<NumberWord>& number_words() {
  // Spelled-out numbers come from the locales' spell-out rules; these are the quantity words no rule
  // writes ("a dozen", "une vingtaine") and common spellings the rules write otherwise.
  static const std::vector<NumberWord> table = [] {
    // Phrases and the words inside them are separate entries with values of their own, which makes
    // their order matter. In "half a dozen slides" the phrase gives 6, whereas the entry "dozen"
    // inside it gives 12. Arabic "خمس عشرة" is 15, while its first word alone is 5.
    std::vector<NumberWord> t = {
        {U"une vingtaine", 20}, {U"une quinzaine", 15}, {U"quinzaine", 15}, {U"half a dozen", 6}, {U"une douzaine", 12}, {U"a couple of", 2},
        {U"ein dutzend", 12}, {U"une dizaine", 10}, {U"పద్దెనిమిది", 18}, {U"una docena", 12}, {U"పందొమ్మిది", 19},
        {U"اثنتي عشرة", 12}, {U"vingtaine", 20}, {U"dezasseis", 16}, {U"dezassete", 17}, {U"uma dúzia", 12},
        {U"పద్నాలుగు", 14}, {U"douzaine", 12}, {U"dezanove", 19}, {U"एक दर्जन", 12}, {U"తొమ్మిది", 9},
        {U"పన్నెండు", 12}, {U"اثنا عشر", 12}, {U"خمس عشرة", 15}, {U"a dozen", 12}, {U"dutzend", 12},
        {U"dizaine", 10}, {U"selusin", 12}, {U"ఎనిమిది", 8}, {U"పదకొండు", 11}, {U"పదిహేను", 15}, {U"పదిహేడు", 17},
        {U"docena", 12}, {U"một tá", 12}, {U"पंद्रह", 15}, {U"एकोणीस", 19}, {U"నాలుగు", 4}, {U"పదమూడు", 13},
        {U"పదహారు", 16}, {U"dozen", 12}, {U"a few", 3}, {U"dúzia", 12}, {U"lusin", 12}, {U"दर्जन", 12},
        {U"पंधरा", 15}, {U"এগারো", 11}, {U"চোদ্দ", 14}, {U"চৌদ্দ", 14}, {U"পনেরো", 15}, {U"সতেরো", 17},
        {U"আঠারো", 18}, {U"কুড়ি", 20}, {U"రెండు", 2}, {U"اثنان", 2}, {U"اثنين", 2}, {U"ثماني", 8}, {U"عشرين", 20},
        {U"دزينة", 12}, {U"पांच", 5}, {U"अकरा", 11}, {U"बारा", 12}, {U"तेरा", 13}, {U"चौदा", 14}, {U"सोळा", 16},
        {U"सतरा", 17}, {U"अठरा", 18}, {U"পাঁচ", 5}, {U"বারো", 12}, {U"তেরো", 13}, {U"ষোলো", 16}, {U"উনিশ", 19},
        {U"ఒకటి", 1}, {U"మూడు", 3}, {U"ఇరవై", 20}, {U"1ダース", 12}, {U"一ダース", 12}, {U"ثلاث", 3}, {U"أربع", 4},
        {U"ثمان", 8}, {U"โหล", 12}, {U"दोन", 2}, {U"पाच", 5}, {U"सहा", 6}, {U"दहा", 10}, {U"वीस", 20}, {U"দুই", 2},
        {U"তিন", 3}, {U"চার", 4}, {U"ছয়", 6}, {U"সাত", 7}, {U"নয়", 9}, {U"বিশ", 20}, {U"ஒரு", 1}, {U"ఐదు", 5},
        {U"ఆరు", 6}, {U"ఏడు", 7}, {U"పది", 10}, {U"ダース", 12}, {U"خمس", 5}, {U"سبع", 7}, {U"تسع", 9}, {U"عشر", 10},
        {U"tá", 12}, {U"छः", 6}, {U"नऊ", 9}, {U"এক", 1}, {U"আট", 8}, {U"দশ", 10}, {U"ఒక", 1}, {U"一打", 12},
        {U"ست", 6},
        {U"een dozijn", 12}, {U"dozijn", 12}, {U"una dozzina", 12}, {U"dozzina", 12}, {U"дюжина", 12}, {U"дюжину", 12},
        {U"tuzin", 12}, {U"düzine", 12}, {U"ett dussin", 12}, {U"dussin", 12},
        // about ten, fifteen or twenty ("una decina", "een tiental", "десяток", "tucet" is a dozen)
        {U"una decina", 10}, {U"decina", 10}, {U"una quindicina", 15}, {U"quindicina", 15}, {U"una ventina", 20},
        {U"ventina", 20}, {U"una decena", 10}, {U"decena", 10}, {U"uma dezena", 10}, {U"dezena", 10}, {U"een tiental", 10},
        {U"tiental", 10}, {U"ett tiotal", 10}, {U"tiotal", 10}, {U"десяток", 10}, {U"tucet", 12},
        {U"bir düzine", 12}, {U"một chục", 10}, {U"kilkanaście", 12}, {U"desítku", 10}, {U"desítka", 10},
        {U"ett tjugotal", 20}, {U"tjugotal", 20},
        // Hindi typed in Latin letters, which no rule writes; the short ones that are words of other languages
        // ("do", "teen", "das", "char") stay out.
        {U"paanch", 5}, {U"panch", 5}, {U"chhah", 6}, {U"saat", 7}, {U"aath", 8}, {U"gyarah", 11},
        {U"gyaarah", 11}, {U"barah", 12}, {U"baarah", 12}, {U"terah", 13}, {U"chaudah", 14}, {U"chaudha", 14},
        {U"pandrah", 15}, {U"pandra", 15}, {U"solah", 16}, {U"satrah", 17}, {U"atharah", 18}, {U"athaarah", 18},
        {U"unnis", 19}, {U"unees", 19},
    };
    // The rule of longest_first, written out because that function takes plain strings and would
    // part a word from its value. Sorting the pairs keeps 6 attached to "half a dozen" when it
    // moves ahead of "dozen".
    std::stable_sort(t.begin(), t.end(), [](const auto& a, const auto& b) { return a.word.size() > b.word.size(); });
    return t;
  }();
  return table;
}

// Drops the values and keeps the order of number_words, so entry i here is the word of entry i
// there. No second sort is needed, as the source is already longest first.
const std::vector<std::u32string>& number_word_list() {
  static const List list = [] {
    List out;
    for (const auto& entry : number_words()) out.push_back(entry.word);
    return out;
  }();
  return list;
}

// Nouns a count of slides is said with, in the forms that numbers and prepositions put them in.
// Forms are listed rather than a stem: "слайд", "слайда", "слайдов" and "слайдами" are four
// entries. General words such as "pages" and "trang" are here too, though they name pages of
// anything.
const std::vector<std::u32string>& slide_words() {
  // As written, "diapos" comes ahead of "diapositivas" and would fit the start of it, leaving
  // "itivas". Sorted, the entry of 12 characters is tried before the one of 6. "dia" (3) begins
  // both and comes later still.
  static const List list = longest_first({
      U"slides", U"slide", U"pages", U"page", U"slideshow pages", U"folien", U"folie", U"seiten", U"seite",
      U"diapositives", U"diapositive", U"diapos", U"diapo", U"transparents", U"diapositivas", U"diapositiva",
      U"láminas", U"lámina", U"diapositivos", U"diapositivo", U"lâminas", U"páginas", U"halaman", U"salindia",
      U"trang", U"trang chiếu", U"สไลด์", U"หน้า", U"แผ่น", U"स्लाइड", U"स्लाइडें", U"स्लाइड्स", U"पेज", U"पृष्ठ",
      U"पाने", U"স্লাইড", U"পৃষ্ঠা", U"ஸ்லைடுகள்", U"ஸ்லைடு", U"ஸ்லைடுகளில்", U"பக்கங்கள்", U"స్లైడ్లు", U"స్లైడ్‌లు",
      U"స్లైడ్", U"పేజీలు", U"장", U"슬라이드", U"페이지", U"쪽", U"枚", U"スライド", U"ページ", U"张", U"張", U"页",
      U"頁", U"幻灯片", U"شرائح", U"شريحة", U"صفحات", U"صفحة", U"dia's", U"dia", U"slajdów", U"slajdy", U"slajd",
      U"слайдов", U"слайда", U"слайды", U"слайд", U"слайдів", U"slaytlık", U"slayt", U"slaytlara", U"slaytlar", U"slayta", U"bilder", U"投影片", U"snímků", U"snímky",
      // Czech, Slovak, Romanian, Hungarian, Greek, Malay, Norwegian
      U"slajdů", U"slidů", U"slidy", U"slajdech", U"slajdov", U"slidov", U"snímok", U"snímkov", U"slide-uri",
      U"slideuri", U"diapozitive", U"diát", U"diás", U"diából", U"διαφάνειες", U"διαφάνειών", U"slaid", U"lysbilder",
      U"слайди",
      // Finnish and Estonian count with the partitive ("7 diaa", "6 kalvoa", "8 sivua"), Greek with the
      // genitive plural ("7 διαφανειών"), Norwegian and Danish with a singular after one
      U"diaa", U"diat", U"kalvoa", U"kalvot", U"sivua", U"slaidi", U"slaidid", U"διαφανειών", U"διαφάνεια", U"lysbilde",
      U"lysbilleder", U"сторінок",
      // Hebrew, Serbian, Bulgarian, Belarusian, Persian
      // the count noun in its other cases: "8 diával", "с 6 слайдами", "w 7 slajdach", "v 9 snímcích"
      U"diával", U"diára", U"diákkal", U"diányi", U"слайдами", U"слайдах", U"slajdami", U"slajdach", U"snímcích",
      U"snímky", U"slidech", U"slidy",
      U"שקופיות", U"שקופית", U"שקפים", U"שקף", U"слајдова", U"слајдови", U"слајд", U"слайдаў", U"اسلاید",
  });
  // The first caller builds the static and C++ makes other threads wait until it is complete.
  // After that the list is constant, so the reference can be kept and read from several threads.
  return list;
}

// What may stand between a number and its noun: "de" in "une dizaine de diapos", "-" in "6-slide",
// "or so" in "10 or so slides". None of it changes the figure.
const std::vector<std::u32string>& count_connectors() {
  // The sorted order is "or so" (5), "ish" (3), then "of", "de", "d'", "di" and "na" (2) as
  // listed, and last the single characters "-", "의" and "の". In "10-ish" two entries apply in
  // turn, "-" and then "ish"; no combined form is listed.
  static const List list = longest_first({U"of", U"de", U"d'", U"di", U"or so", U"-", U"ish", U"의", U"の",
  U"na"});
  return list;
}

// Words that may be passed over when looking for what an answer really says. In "make it a deck of
// 10 total" each word is an entry and the figure is what remains. Some carry meaning elsewhere:
// "no" is in negations, "more" in more_words and "in" in translate_words, so the order in which
// tables are consulted decides the reading.
const std::vector<std::u32string>& filler_words() {
  // Some courtesies are covered piece by piece: "s'il vous plaît" is not an entry, but "s'il",
  // "vous" and "plaît" are. Others are whole phrases, and "good morning" (12) comes before
  // "morning" (7) and "good" (4). The language groups help whoever edits the list; the sort mixes
  // them, so nothing can rely on them later.
  static const List list = longest_first({
      // English
      U"maybe", U"perhaps", U"about", U"around", U"roughly", U"approximately", U"approx", U"some", U"like", U"please",
      U"pls", U"make", U"made", U"it", U"its", U"it's", U"i", U"i'd", U"i'm", U"need", U"want", U"would", U"we", U"let's",
      U"lets", U"do", U"go", U"with", U"in", U"a", U"an", U"the", U"total", U"deck", U"of", U"or", U"so", U"just",
      U"only", U"max", U"maximum", U"at", U"most", U"least", U"up", U"to", U"should", U"be", U"is", U"are", U"good",
      U"ok", U"okay", U"yes", U"sure", U"thanks", U"thank", U"you", U"keep", U"use", U"using", U"very", U"quite",
      U"rather", U"more", U"set", U"sound", U"overall", U"but", U"also", U"then", U"give", U"me", U"have", U"has",
      U"all", U"everything", U"whole", U"write", U"into", U"long", U"no", U"than", U"fine", U"great", U"on", U"one's",
      U"somewhat", U"ish", U"really", U"actually", U"instead", U"hi", U"hello", U"hey", U"hi there", U"hello there", U"hey there", U"thx",
      U"honestly", U"frankly", U"hmm", U"hm", U"um", U"uh",
      // German
      U"bitte", U"und zwar", U"zwar", U"etwa", U"ungefähr", U"circa", U"ca", U"so", U"mach", U"mache", U"macht", U"es", U"ich", U"brauche",
      U"möchte", U"hätte", U"gern", U"gerne", U"wir", U"mit", U"in", U"im", U"insgesamt", U"maximal", U"höchstens",
      U"sehr", U"eher", U"halte", U"halten", U"sie", U"sein", U"soll", U"sollte", U"sollen", U"der", U"die", U"das",
      U"den", U"alles", U"auf", U"ins", U"danke", U"ja", U"gut", U"schreib", U"schreibe", U"übersetze", U"bitte",
      U"eigentlich", U"aber", U"doch", U"hallo", U"guten tag", U"ehrlich gesagt", U"naja",
      // French
      U"s'il", U"vous", U"te", U"plaît", U"plait", U"environ", U"à", U"peu", U"près", U"fais", U"faites", U"faire",
      U"en", U"avec", U"je", U"veux", U"voudrais", U"nous", U"il", U"faut", U"très", U"plutôt", U"sur", U"le",
      U"la", U"les", U"des", U"du", U"tout", U"merci", U"oui", U"d'accord", U"garde", U"gardez", U"un", U"peu",
      U"bonjour", U"salut", U"mais", U"en fait", U"franchement", U"euh", U"du coup", U"bref", U"ben",
      // Spanish
      U"por", U"favor", U"unas", U"unos", U"alrededor", U"aproximadamente", U"haz", U"hazlo", U"hágalo", U"con",
      U"quiero", U"necesito", U"muy", U"el", U"los", U"las", U"todo", U"gracias", U"sí", U"mantén", U"más", U"menos",
      U"hola", U"buenas", U"pero", U"en realidad",
      // Italian, Dutch
      U"ciao", U"buongiorno", U"grazie", U"per favore", U"hallo", U"hoi", U"dank je", U"alsjeblieft", U"graag",
      U"maar", U"even", U"eens", U"toch", U"pure",
      // Portuguese
      U"cerca", U"umas", U"uns", U"faça", U"faz", U"com", U"em", U"quero", U"preciso", U"muito", U"o", U"os", U"as",
      U"obrigado", U"obrigada", U"sim", U"mantenha", U"mais", U"olá", U"oi", U"bom dia",
      // Indonesian
      U"tolong", U"sekitar", U"kira-kira", U"buat", U"buatkan", U"dengan", U"dalam", U"saya", U"mau", U"ingin",
      U"butuh", U"perlu", U"sangat", U"yang", U"aja", U"saja", U"ya", U"terima", U"kasih", U"dibuat", U"jadi",
      U"halo", U"selamat pagi",
      // Vietnamese
      U"khoảng", U"làm", U"ơn", U"với", U"bằng", U"tôi", U"cần", U"muốn", U"rất", U"nhé", U"nha", U"giúp", U"cho",
      U"hãy", U"khoảng chừng", U"tầm", U"cảm ơn", U"xin chào", U"chào",
      // Thai
      U"ประมาณ", U"ครับ", U"ค่ะ", U"คะ", U"นะ", U"หน่อย", U"ช่วย", U"ทำ", U"ด้วย", U"แบบ", U"เป็น", U"ให้", U"สัก",
      U"ขอ", U"เอา", U"สวัสดี", U"สวัสดีครับ", U"สวัสดีค่ะ", U"รบกวน",
      // Hindi, Marathi, Bengali, Tamil, Telugu
      U"लगभग", U"कृपया", U"करीब", U"करें", U"बनाएं", U"बनाइए", U"बनाओ", U"में", U"की", U"का", U"के", U"से", U"चाहिए",
      U"मुझे", U"हों", U"हो", U"कुल", U"नमस्ते", U"करा", U"करा.", U"साधारण", U"দয়া করে", U"প্রায়", U"করুন", U"தயவுசெய்து",
      U"சுமார்", U"దయచేసి", U"సుమారు",
      // Korean
      U"정도", U"으로", U"로", U"해", U"주세요", U"해주세요", U"해 주세요", U"줘", U"부탁해요", U"부탁합니다", U"쯤",
      U"부탁해", U"부탁할게", U"부탁할게요",
      U"약", U"대략", U"으로요", U"로요", U"요", U"하게", U"하고", U"좀", U"만들어", U"만들어줘", U"만들어 주세요",
      U"전체", U"총", U"이내", U"내외", U"분량", U"분량으로", U"정도로", U"정도로요", U"안녕하세요", U"감사합니다",
      // Japanese
      U"くらい", U"ぐらい", U"程度", U"約", U"で", U"お願いします", U"ください", U"して", U"にして", U"感じ", U"ほど",
      U"の", U"に", U"な", U"全部", U"くらいで", U"ぐらいで", U"程度で", U"お願い", U"こんにちは", U"ありがとう",
      // Chinese
      U"大约", U"左右", U"请", U"做", U"用", U"的", U"一些", U"个", U"吧", U"大概", U"你好", U"谢谢", U"好了", U"就好", U"就好了",
      U"就行",
      // "在吗": asking whether anyone is there, as a greeting
      U"在吗", U"在嗎", U"在不在", U"您好", U"你好呀",
      // politeness as people shorten it
      U"svp", U"stp", U"plz", U"tack", U"mình",
      // Arabic
      U"حوالي", U"من", U"فضلك", U"من فضلك", U"لو سمحت", U"تقريبا", U"في",
      // afterthoughts that turn back on what was asked, and softeners said around a request
      U"on second thought", U"on second thoughts", U"come to think of it", U"wait", U"hmm", U"eh", U"ah", U"oh",
      U"change of plan", U"change of plans", U"or rather", U"planänderung", U"changement de plan", U"cambio de planes",
      U"cambio de plan", U"mudança de planos", U"cambio di programma", U"cambio di piano", U"zmiana planów", U"změna plánu",
      U"смена планов", U"зміна планів", U"plan değişikliği", U"ändrade planer", U"a jednak", U"jednak", U"przecież",
      U"přece jen", U"всё-таки", U"все-таки", U"все ж таки",

      U"doch lieber", U"lieber", U"doch", U"à la réflexion", U"réflexion faite", U"finalement", U"tout compte fait",
      U"pensándolo bien", U"pensandolo bien", U"mejor", U"bueno", U"al final", U"finalmente", U"pensando bem",
      U"pensando melhor", U"melhor", U"aliás", U"ou melhor", U"pensandoci bene", U"anzi", U"eigenlijk", U"toch", U"liever", U"porfa", U"porfis",
      U"pfv", U"dong", U"deh", U"sih", U"nih", U"eh iya", U"oh iya", U"ternyata", U"nha", U"nhá", U"à", U"ạ",
      U"thôi", U"ना", U"अरे", U"やっぱり", U"やっぱ", U"やはり", U"あと", U"还是", U"算了", U"아니", U"na verdade", U"de hecho", U"in realtà", U"ach", U"sebenarnya",
      U"thật ra", U"จริงๆแล้ว", U"असल में", U"実は", U"其实", U"사실은", U"역시", U"그냥", U"아", U"ครับผม", U"จ้า", U"นะครับ", U"นะคะ",
      // greetings and thanks in languages the decks are not written in
      U"salve", U"buonasera", U"cześć", U"dzień dobry", U"dziękuję", U"dzięki", U"привет", U"здравствуйте", U"спасибо",
      U"привіт", U"дякую", U"ahoj", U"dobrý den", U"dobrý deň", U"děkuji", U"díky", U"merhaba", U"selam",
      U"teşekkürler", U"hej", U"hei", U"takk", U"tak", U"مرحبا", U"السلام عليكم", U"شكرا", U"helo", U"bună",
      U"mulțumesc", U"szia", U"köszönöm", U"γεια", U"γεια σας", U"ευχαριστώ", U"dank u", U"bedankt",
      // greetings by the time of day
      U"good morning", U"good afternoon", U"good evening", U"morning", U"guten morgen", U"guten abend", U"bonsoir",
      U"buenos días", U"buenas tardes", U"buenas noches", U"boa tarde", U"boa noite", U"buon pomeriggio", U"goedemorgen",
      U"goedemiddag", U"goedenavond", U"selamat siang", U"selamat sore", U"selamat malam", U"chào buổi sáng",
      U"доброе утро", U"добрый день", U"добрый вечер", U"dzień dobry", U"dobry wieczór", U"dobré ráno", U"günaydın",
      U"iyi günler", U"god morgon", U"god kväll", U"صباح الخير", U"مساء الخير", U"おはようございます", U"こんばんは",
      U"좋은 아침", U"早上好", U"晚上好", U"सुप्रभात", U"शुभ संध्या",
  });
  return list;
}

// Words that name a manner of speaking. French genders are spelled out ("formel", "formelle"),
// while some Slavic and Romance entries are bare stems, and an entry does not say which it is. A
// stem such as "formaln" applies as the beginning of a word, "formalny" or "formalnie", and not as
// a whole word.
const std::vector<std::u32string>& tone_words() {
  // Where a word and its stem are both listed the longer is ahead: "楽しい" (3) before "楽し" (2). In
  // "楽しく" the first does not fit and the second does. "informal" (8) contains "formal" (6), the
  // opposite wish, so a search inside the text has to meet the longer one first.
  static const List list = longest_first({
      U"friendly", U"formal", U"informal", U"casual", U"playful", U"serious", U"professional", U"upbeat", U"warm",
      U"fun", U"funny", U"humorous", U"humourous", U"lighthearted", U"light-hearted", U"inspiring", U"inspirational",
      U"persuasive", U"neutral", U"academic", U"conversational", U"enthusiastic", U"calm", U"confident", U"energetic",
      U"relaxed", U"engaging", U"optimistic", U"encouraging", U"positive", U"cheerful", U"businesslike", U"witty",
      U"gentle",
      U"locker", U"freundlich", U"formell", U"förmlich", U"professionell", U"sachlich", U"seriös", U"ernst",
      U"lustig", U"humorvoll", U"witzig", U"lässig", U"entspannt", U"motivierend", U"inspirierend", U"herzlich",
      U"verspielt", U"informell", U"positiv", U"akademisch", U"überzeugend", U"locker-flockig",
      U"professionnel", U"professionnelle", U"formel", U"formelle", U"amical", U"amicale", U"décontracté",
      U"décontractée", U"sérieux", U"sérieuse", U"drôle", U"humoristique", U"chaleureux", U"chaleureuse",
      U"ludique", U"inspirant", U"inspirante", U"informel", U"informelle", U"neutre", U"positif", U"positive",
      U"convaincant", U"enjoué", U"léger", U"légère",
      U"profesional", U"amigable", U"amistoso", U"cercano", U"cercana", U"divertido", U"divertida", U"serio",
      U"seria", U"desenfadado", U"relajado", U"cálido", U"inspirador", U"positivo", U"persuasivo", U"académico",
      U"profissional", U"amigável", U"descontraído", U"descontraída", U"sério", U"séria", U"caloroso", U"leve",
      U"neutro", U"acadêmico", U"académico",
      U"santai", U"profesional", U"ramah", U"serius", U"lucu", U"hangat", U"netral", U"menyenangkan", U"akademis",
      U"resmi",
      U"thân thiện", U"trang trọng", U"chuyên nghiệp", U"vui vẻ", U"nghiêm túc", U"thoải mái", U"hài hước", U"ấm áp",
      U"trung lập",
      U"เป็นกันเอง", U"ทางการ", U"สบายๆ", U"สนุก", U"จริงจัง", U"มืออาชีพ", U"อบอุ่น",
      U"औपचारिक", U"अनौपचारिक", U"मैत्रीपूर्ण", U"दोस्ताना", U"पेशेवर", U"गंभीर", U"मज़ेदार", U"मजेदार", U"हल्का",
      U"친근한", U"친근하게", U"격식", U"격식있는", U"격식 있는", U"격식 있게", U"전문적인", U"전문적으로", U"캐주얼한",
      U"캐주얼하게", U"캐주얼", U"진지한", U"진지하게", U"재미있는", U"재미있게", U"유쾌한", U"유쾌하게", U"따뜻한",
      U"밝은", U"밝게", U"발랄한", U"공식적인", U"딱딱한", U"부드러운", U"부드럽게",
      U"フレンドリー", U"カジュアル", U"フォーマル", U"丁寧", U"真面目", U"まじめ", U"楽しい", U"明るい", U"親しみやすい",
      U"堅い", U"柔らかい", U"プロフェッショナル", U"ビジネスライク",
      U"正式", U"轻松", U"友好", U"亲切", U"专业", U"幽默", U"严肃", U"活泼", U"温暖", U"正式的", U"轻松的",
      // Dutch, Italian, Polish, Russian, Turkish, Swedish; a word's adverb and agreement forms are read from
      // its stem ("formaln", "весел", "divertid")
      U"lively", U"formeel", U"luchtig", U"grappig", U"serieus", U"vriendelijk", U"leggero", U"leggera",
      U"divertente", U"serio", U"seria", U"formale", U"ironico", U"formaln", U"zabawn", U"poważn", U"формальн",
      U"официальн", U"весел", U"серьёзн", U"серьезн", U"лёгк", U"легк", U"eğlenceli", U"ciddi", U"samimi", U"formell",
      U"rolig", U"lättsam", U"lekfull", U"allvarlig", U"divertid", U"tranquil", U"vui", U"hài", U"สนุก", U"ขำ", U"有趣",
      U"輕鬆", U"活潑", U"嚴肅", U"幽默", U"好玩", U"楽し", U"面白", U"やさし", U"わかりやす", U"재미", U"재밌", U"가볍",
      U"쉽게", U"मज़ेदार",
  });
  return list;
}

// Nouns that show that the words beside them describe a manner, as in "formal tone" or "ton
// formel". Some have another sense that the table does not show: Indonesian "nada" is Spanish for
// nothing.
const std::vector<std::u32string>& tone_markers() {
  // "ton" begins "tone", "tono", "tonfall" and "tone of voice", so the sort places it after all
  // four. Tried earlier, it would cut "tone of voice" (13) after three letters and leave the rest
  // over.
  static const List list = longest_first({U"tone", U"voice", U"style", U"ton", U"tonfall", U"stil", U"tono", U"tom",
                                          U"estilo", U"nada", U"gaya", U"giọng", U"giọng văn", U"phong cách", U"โทน",
                                          U"น้ำเสียง", U"टोन", U"शैली", U"톤", U"말투", U"분위기", U"어조", U"トーン",
                                          U"口調", U"雰囲気", U"语气", U"风格", U"語気", U"toon", U"stijl", U"styl", U"тон",
                                          U"стиль", U"üslup", U"tone of voice"});
  return list;
}

// Words that turn from one wish to another, as in "10 slides, but formal". "mais" is "but" in
// French and "more" in Portuguese, and it stands in more_words as well.
const std::vector<std::u32string>& contrasts() {
  // The two-letter "ma" begins "mas", "mais" and "maar", and "但" begins "但是"; the sort tries them
  // after their longer relatives. "tapi" is also the end of "tetapi", which matters to a search
  // that may begin inside a word.
  static const List list = longest_first({U"but", U"pero", U"mais", U"aber", U"ma", U"mas", U"maar", U"tapi", U"tetapi",
                                          U"namun", U"nhưng", U"nhưng mà", U"แต่", U"但是", U"但", U"不过", U"不過", U"でも",
                                          U"けど", U"하지만", U"근데", U"लेकिन", U"но", U"ale", U"lakin"});
  return list;
}

// Words that introduce what follows from something already said: "they are beginners, so keep it
// simple". German "also" means therefore and English "also" means too; one entry serves both, and
// point_joiners lists it again.
const std::vector<std::u32string>& consequence_words() {
  // Korean "거라서" (3) begins with "거라" (2), while Vietnamese "cho nên" (7) ends with "nên" (3).
  // Both longer forms come first, since the sort looks at length and not at where entries overlap.
  static const List list = longest_first({U"so", U"therefore", U"that's why", U"also", U"deshalb", U"daher", U"darum",
                                          U"donc", U"alors", U"así que", U"entonces", U"por eso", U"então", U"por isso",
                                          U"quindi", U"allora", U"perciò", U"dus", U"daarom", U"jadi", U"makanya", U"maka",
                                          U"nên", U"vì vậy", U"vậy nên", U"cho nên", U"เลย", U"ก็เลย", U"ดังนั้น", U"इसलिए",
                                          U"तो", U"だから", U"なので", U"그래서", U"그러니까", U"거라서", U"거니까", U"거라",
                                          U"所以", U"因此", U"так что", U"поэтому", U"тому", U"отже", U"więc", U"dlatego",
                                          U"takže", U"proto", U"så", U"därför", U"derfor", U"bu yüzden", U"o yüzden",
                                          U"dolayısıyla", U"لذا", U"لذلك"});
  return list;
}

// Joins items of equal standing. Some entries are single letters, such as "y", "e" and "и". The
// table knows nothing of word bounds, so "e" also equals the first letter of "energy"; that check
// lies with whoever does the matching.
const std::vector<std::u32string>& conjunctions() {
  // "as well as" (10) is an entry but "as well" is not; that stands in point_joiners. Thai "และก็"
  // (5) precedes "และ" (3) and Italian "ed" precedes "e". "&" joins two items in "bees & honey"
  // but not in a name like "R&D", which the table cannot tell.
  static const List list = longest_first({U"and", U"&", U"as well as", U"plus", U"und", U"sowie", U"et", U"y", U"e",
                                          U"dan", U"serta", U"và", U"และ", U"และก็", U"แล้วก็", U"और", U"aur", U"तथा", U"एवं", U"আর", U"এবং",
                                          U"மற்றும்", U"మరియు", U"आणि", U"그리고", U"및", U"および", U"及び", U"以及", U"و",
                                          U"和", U"与", U"ed", U"и", U"oraz", U"och", U"og", U"ve",
                                          U"și", U"és", U"και", U"і", U"та"});
  return list;
}

// The words a request opens with, by the part each plays in it ("could | you | please | make | me"),
// not by the phrasings they make together.
const std::vector<std::u32string>& asking_pronouns() {
  // Who asks, who is asked and for whom, in one list. Phrases with a preposition are tried before
  // the pronoun inside them: "dla mnie" (8) before "mnie" (4), "给我" (2) before "我" (1). Elided
  // "j'" and "m'" are written with the straight apostrophe, so text with the curly one does not
  // equal them.
  static const List list = longest_first({
      U"i", U"i'm", U"i'd", U"i've", U"im", U"you", U"u", U"ya", U"we", U"we're", U"we'd", U"me", U"us", U"someone",
      U"ich", U"du", U"sie", U"wir", U"mir", U"mich", U"uns", U"ihr", U"jemand",
      U"je", U"j'", U"tu", U"vous", U"me", U"m'", U"moi", U"nous", U"on",
      U"yo", U"tú", U"usted", U"ustedes", U"nos", U"mí", U"nosotros", U"eu", U"você", U"vocês", U"tu", U"nós", U"mim",
      U"io", U"mi", U"ci", U"ik", U"jij", U"je", U"mij", U"wij", U"ja", U"mnie", U"mi", U"nam", U"я", U"мне", U"нам",
      U"ты", U"вы", U"ben", U"bana", U"jag", U"mig", U"vi", U"oss", U"du",
      U"saya", U"aku", U"kamu", U"anda", U"kami", U"kita", U"tôi", U"mình", U"bạn", U"em", U"anh", U"chị",
      U"ฉัน", U"ผม", U"หนู", U"คุณ", U"मुझे", U"मेरे लिए", U"हमें", U"मैं", U"हम", U"आप", U"तुम",
      // the one a Hindi duty falls on, said in the dative ("उसे … बनानी है", "मुझको …")
      U"उसे", U"उन्हें", U"मुझको", U"हमको",
      U"我", U"我们", U"你", U"您", U"給我", U"给我",
      // Czech, Slovak, Ukrainian, Turkish, Danish, Norwegian, Arabic, Malay, Romanian, Hungarian, Greek
      U"mně", U"já", U"мені", U"ми", U"мы", U"biz", U"bize", U"jeg", U"meg", U"أنا", U"لي", U"نحن", U"لنا", U"awak",
      U"kau", U"noi", U"nekem", U"én", U"nekünk", U"εγώ", U"μου", U"μας", U"εσύ", U"jullie",
      // who a deck is made for, said with the asking ("dla mnie", "för mig", "pentru mine")
      U"dla mnie", U"для меня", U"для мене", U"pro mě", U"pro mne", U"pre mňa", U"för mig", U"åt mig", U"for mig",
      U"for meg", U"til mig", U"til meg", U"voor mij", U"voor me", U"per me", U"benim için", U"pentru mine",
      U"για μένα", U"untuk saya", U"untuk aku", U"buat saya", U"să-mi", U"îmi",
  });
  return list;
}

const std::vector<std::u32string>& asking_modals() {
  // Question phrases stand whole beside their first word: "would it be possible to" (23) before
  // "would" (5), "kannst du" (9) before "kannst" (6). "est-ce que" and "est-ce qu'" have equal
  // length and keep their written order; they differ in the last character, so at most one of them
  // fits at a given place.
  static const List list = longest_first({
      U"can", U"could", U"would", U"will", U"may", U"might", U"must", U"have to", U"has to", U"need to", U"be able to",
      U"is it possible to", U"would it be possible to", U"was", U"am", U"are", U"do", U"if", U"whether",
      U"kannst", U"könntest", U"können", U"könnten", U"würdest", U"würden", U"magst",
      U"peux", U"pouvez", U"pourrais", U"pourriez", U"peux-tu", U"pouvez-vous", U"pourrais-tu", U"pourriez-vous",
      U"puedes", U"podrías", U"podría", U"puede", U"pode", U"podes", U"poderia", U"você pode",
      U"puoi", U"potresti", U"può", U"potrebbe", U"kun", U"kunt", U"zou", U"zouden", U"kan", U"możesz", U"mógłbyś",
      U"mogłabyś", U"можешь", U"можете", U"kannst du", U"kan du", U"skulle",
      U"bisa", U"bisakah", U"dapatkah", U"có thể", U"क्या",
      U"riesci", U"potete", U"potreste", U"kunnen", U"czy", U"możecie", U"moglibyście", U"můžeš", U"můžete",
      U"mohl bys", U"mohla bys", U"mohli byste", U"môžeš", U"môžete", U"mohol by si", U"mohla by si", U"не мог бы",
      U"не могла бы", U"не могли бы", U"мог бы", U"могла бы", U"могли бы", U"можно", U"чи", U"можеш", U"чи можеш",
      U"чи можете", U"не могли б", U"skulle du kunna", U"kunde du", U"kan ni", U"vil du", U"kunne du", U"kan dere",
      U"هل", U"هل يمكنك", U"هل يمكن", U"ممكن", U"يمكنك", U"تقدر", U"boleh", U"bolehkah", U"boleh tak", U"poți",
      U"puteți", U"ai putea", U"ați putea", U"tudnál", U"tudna", U"tudnátok", U"tudsz", U"μπορείς", U"μπορείτε",
      U"θα μπορούσες", U"θα μπορούσατε",
      // particles that join a modal to its verb ("poți să", "μπορείς να")
      U"să", U"να",
      // asking whether one knows how to, or manages to ("savez-vous faire", "¿sabes preparar", "tu consegues fazer")
      U"est-ce que", U"est-ce qu'", U"sais", U"savez", U"sais-tu", U"savez-vous", U"sabes", U"sabrías", U"consegue",
      U"consegues", U"você consegue", U"umíš", U"umíte", U"potrafisz", U"умеешь", U"умеете",
      // Chinese asks whether one can with the verb and its negation ("能不能", "可不可以")
      U"能不能", U"可不可以", U"能否", U"可否",
  });
  return list;
}

// Verbs and set phrases for needing or wishing. The need is not everywhere said with a verb, so
// "il me faut", "lazım" and "нужна" are here too. The last agrees with the thing needed, hence
// "нужен", "нужно" and "нужны" beside it.
const std::vector<std::u32string>& wanting_verbs() {
  // Phrases that end in a preposition take it with them: "ho bisogno di" (13) comes before "ho
  // bisogno" (10), so "di" does not stay in front of what is asked for. "j'ai besoin de" and "j'ai
  // besoin d'" serve a following consonant and a following vowel.
  static const List list = longest_first({
      U"need", U"want", U"like", U"love", U"wondering", U"hoping", U"looking for", U"require",
      U"brauche", U"brauchen", U"bräuchte", U"möchte", U"möchten", U"wollen", U"wollte", U"wollten", U"hätte gern", U"hätte gerne", U"benötige",
      U"voudrais", U"veux", U"aimerais", U"j'ai besoin d'", U"j'ai besoin de", U"il me faut", U"il me faudrait", U"il nous faut", U"il nous faudrait", U"j'aurais besoin de", U"j'aurais besoin d'",
      U"nous avons besoin d'", U"me haría falta", U"me hace falta", U"nos haría falta", U"necesitaría", U"precisaria de",
      U"precisaria", U"i'd need", U"we'd need", U"i would need",
      U"necesito", U"necesitamos", U"quiero", U"quisiera", U"me gustaría", U"preciso de", U"preciso", U"precisamos de",
      U"quero", U"gostaria de", U"vorrei", U"voglio", U"mi serve", U"mi servirebbe", U"wil", U"wil graag", U"heb nodig",
      U"potrzebuję", U"chcę", U"chciałbym", U"chciałabym", U"нужна", U"нужно", U"нужен", U"хочу",
      U"ho bisogno di", U"ho bisogno", U"behöver", U"lazım", U"gerek", U"ihtiyacımız var", U"potřebuju", U"potřebuji", U"chci", U"chtěl bych",
      U"chtěla bych", U"butuh", U"perlu", U"ingin", U"mau", U"minta", U"minta tolong", U"mohon", U"cần", U"muốn", U"ต้องการ", U"อยากได้", U"चाहिए",
      U"需要", U"想要", U"要", U"想",
      U"avrei bisogno di", U"avrei bisogno", U"mi servono", U"desidero", U"mi piacerebbe", U"zou graag", U"potrzebna",
      U"potrzebny", U"potrzebne", U"poproszę", U"proszę o", U"potřeboval bych", U"potřebovala bych", U"prosím o",
      U"potrebujem", U"chcem", U"chcel by som", U"chcela by som", U"potreboval by som", U"хотел бы", U"хотела бы",
      U"хотелось бы", U"нужны", U"надо", U"потрібна", U"потрібно", U"потрібен", U"потрібні", U"хотів би", U"хотіла б",
      U"треба", U"istiyorum", U"ihtiyacım var", U"vill ha", U"skulle vilja ha", U"vill", U"har brug for",
      U"skal bruge", U"vil gerne have", U"vil have", U"trenger", U"vil ha", U"ønsker", U"أحتاج", U"أحتاج إلى",
      U"احتاج", U"احتاج الى", U"أريد", U"اريد", U"أبغى", U"ابغى", U"بدي", U"عايز", U"عاوز", U"محتاج", U"نحتاج",
      U"نريد", U"nak", U"hendak", U"mahu", U"perlukan", U"memerlukan", U"am nevoie de", U"am nevoie", U"vreau",
      U"aș vrea", U"aș dori", U"îmi trebuie", U"szeretnék", U"kellene", U"kell", U"szükségem van", U"kérek", U"kérnék", U"θέλω",
      U"χρειάζομαι", U"θα ήθελα", U"χρειαζόμαστε",
      U"willen", U"hebben", U"isterim",
      U"tarvitsen", U"tarvitsisin", U"tarvitsemme", U"tarvitsisimme", U"haluan", U"haluaisin", U"haluaisimme", U"toivoisin",
  });
  return list;
}

// Verbs of producing, alone or with the person joined on: "fais" and "fais-moi", "haz" and
// "hazme". A request may use the imperative "przygotuj", the infinitive "przygotować" or the
// second person "przygotujesz", so each is an entry.
const std::vector<std::u32string>& making_verbs() {
  // "help me with" (12) is tried before "help" (4), and "做一个" (3) before "做" (1), which takes the
  // measure word along. One Greek verb is listed with the straight and with the curly apostrophe,
  // as these are different characters. "do" is in asking_modals as well, so request_leads holds it
  // twice.
  static const List list = longest_first({
      U"make", U"create", U"build", U"prepare", U"write", U"draft", U"design", U"put together", U"generate", U"do",
      U"get", U"give", U"help", U"help me with", U"whip up", U"throw together", U"come up with",
      U"erstelle", U"erstellen", U"mach", U"mache", U"machen", U"vorbereiten", U"bereite",
      U"fais", U"faites", U"fais-moi", U"faire", U"crée", U"créez", U"créer", U"prépare", U"préparez", U"préparer",
      U"haz", U"hazme", U"hacer", U"crea", U"créame", U"crear", U"prepara", U"prepárame", U"preparar",
      U"faça", U"faz", U"fazer", U"crie", U"cria", U"criar", U"prepare", U"fai", U"fare", U"preparare", U"creare",
      U"maak", U"maken", U"zrób", U"przygotuj", U"сделай", U"сделайте", U"подготовь",
      U"buatkan", U"buat", U"bikin", U"bikinkan", U"bikinin", U"buatin", U"bantu", U"tạo", U"soạn", U"làm", U"giúp", U"làm giúp",
      U"ช่วย", U"ช่วยทำ", U"ทำ", U"สร้าง", U"做", U"制作", U"帮", U"帮忙", U"做一个", U"幫", U"幫忙", U"做一個",
      U"haces", U"hacés", U"preparas", U"creas", U"montas", U"fazes", U"crias", U"准备", U"準備", U"製作", U"aider", U"m'aider", U"ayudar", U"ajudar", U"aiutare", U"helfen",
      U"creami", U"fammi", U"preparami", U"prepari", U"realizza", U"realizzami", U"maakt", U"bereid", U"schrijf",
      U"ontwerp", U"przygotować", U"przygotujesz", U"zrobić", U"zrobisz", U"stwórz", U"stworzyć", U"utwórz",
      U"zróbcie", U"przygotujcie", U"udělej", U"udělejte", U"udělat", U"vytvoř", U"vytvořte", U"vytvořit", U"připrav",
      U"připravte", U"připravit", U"připravíš", U"urob", U"urobte", U"urobiť", U"vytvor", U"vytvorte", U"priprav",
      U"pripravte", U"pripraviť", U"подготовьте", U"создай", U"создайте", U"сделать", U"подготовить", U"создать",
      U"составь", U"составьте", U"помоги", U"помогите", U"зроби", U"зробіть", U"зробити", U"підготуй", U"підготуйте",
      U"підготувати", U"створи", U"створіть", U"створити", U"допоможи", U"hazırla", U"hazırlar", U"hazırlayın",
      U"hazırlayabilir", U"yap", U"yapar", U"yapın", U"oluştur", U"oluşturur", U"gör", U"göra", U"skapa", U"förbered",
      U"förbereda", U"fixa", U"ta fram", U"sätt ihop", U"lav", U"lave", U"opret", U"forbered", U"forberede", U"lag",
      U"lage", U"اعمل", U"اعمل لي", U"اعملي", U"اصنع", U"جهز", U"جهّز", U"حضر", U"حضّر", U"أعد", U"أنشئ", U"سوي",
      U"سوّي", U"ساعدني", U"sediakan", U"hasilkan", U"bina", U"fă", U"fă-mi", U"faceți", U"creează", U"creați",
      U"pregătește", U"pregătiți", U"realizează", U"készíts", U"készítsen", U"készítenél", U"csinálj", U"csinálnál",
      U"készíteni", U"csinálni", U"φτιάξε", U"φτιάξτε", U"φτιάξεις", U"ετοίμασε", U"ετοιμάστε", U"ετοιμάσεις",
      U"δημιούργησε", U"δημιουργήστε", U"κάνε", U"κάν'", U"κάντε", U"κάν’",
      U"बनाना", U"बनानी", U"बनाने",
      // giving the deck so: "daj 4 slajdy", "dej tam 5 snímků", "дай 6 слайдов"
      U"daj", U"dajcie", U"dej", U"dejte", U"дай", U"дайте", U"дайте мне", U"gib", U"gib mir", U"dammi", U"geef", U"geef me",
      U"hazırlamanı", U"hazırlamanızı", U"yapmanı", U"yapmanızı", U"عمل", U"تعمل", U"تسوي", U"تجهز", U"تصنع", U"تحضر",
      U"إعداد", U"اعداد", U"تحضير", U"faci", U"creezi", U"pregătești", U"realizezi",
  });
  return list;
}

// Courtesy that adds nothing to what is asked. Plain "please", conditions such as "if possible"
// and apologies such as "お手数ですが" share the table. "mohon" and "proszę o" are in wanting_verbs too,
// since they ask and plead at once.
const std::vector<std::u32string>& polite_words() {
  // "se faz favor" (12) goes before "faz favor" (9). "prosze" and "prosim" repeat entries without
  // their accents: nothing here folds accents, so an unaccented spelling is recognised where it is
  // listed. "lütfen", for one, has no such twin.
  static const List list = longest_first({
      // Asking on a condition: "if possible", "se possível", "できれば".
      U"if possible", U"if you can", U"se possível", U"se puder", U"si possible", U"si es posible", U"si puedes",
      U"wenn möglich", U"falls möglich", U"se possibile", U"indien mogelijk", U"jika memungkinkan", U"kalau bisa",
      U"nếu được", U"nếu có thể", U"ถ้าเป็นไปได้", U"अगर हो सके", U"できれば", U"可能であれば", U"가능하면", U"如果可以",
      // Vietnamese answers and closes politely with "dạ", "vâng", "ạ"
      U"dạ", U"vâng", U"ạ",
      U"如果可能", U"jeśli to możliwe", U"если можно",
      U"please", U"pls", U"kindly", U"just", U"quickly", U"bitte", U"mal", U"vielleicht", U"s'il te plaît",
      U"s'il vous plaît", U"por favor", U"per favore", U"alsjeblieft", U"пожалуйста", U"tolong", U"mohon",
      U"làm ơn", U"vui lòng", U"hãy", U"ขอ", U"กรุณา", U"कृपया", U"请", U"請", U"혹시",
      // troubling the other for it: "麻烦帮我…", "拜托", "お手数ですが", "번거로우시겠지만"
      U"麻烦", U"麻煩", U"麻烦你", U"麻煩你", U"麻烦您", U"麻煩您", U"劳驾", U"勞駕", U"拜托", U"拜託", U"拜托你",
      U"お手数ですが", U"お手数ですけど", U"すみませんが", U"번거로우시겠지만", U"죄송하지만", U"실례지만",
      U"per piacere", U"cortesemente", U"gentilmente", U"alstublieft", U"proszę", U"prosze", U"prosím", U"prosim",
      U"будь ласка", U"lütfen", U"snälla", U"vær så snill", U"vær sød", U"رجاء", U"رجاءً", U"لو سمحت", U"من فضلك",
      U"se faz favor", U"faz favor", U"por gentileza", U"si vous voulez bien", U"wenn's geht", U"wenn es geht",
      U"te rog", U"vă rog", U"kérlek", U"kérem", U"légyszi", U"παρακαλώ",
      U"proszę o", U"prosím o", U"prosím vás",
  });
  return list;
}

// Whole answers that leave the matter open. Handing over the choice ("you decide", "お任せします") and
// having no wish ("no preference", "特になし") share the list, and an entry does not say which of the
// two it is.
const std::vector<std::u32string>& deferrals() {
  // Short answers stand beside fuller ones: "terserah kamu" (13) before "terserah" (8), "nessuna
  // preferenza particolare" (30) before "nessuna preferenza" (18). Russian phrases come with "ё"
  // and with "е", as these are different code points. Some begin with a word of negations, such as
  // "no preference", though what they decline is the choice and not a topic.
  static const List list = longest_first({
      // leaving the choice to the assistant
      U"you decide", U"you choose", U"up to you", U"your call", U"whatever you think", U"whatever you like",
      U"du entscheidest", U"wie du willst", U"wie du meinst", U"entscheide du", U"à toi de voir", U"à vous de voir",
      U"comme tu veux", U"comme vous voulez", U"tu décides", U"lo que tú veas", U"lo que veas", U"como quieras",
      U"tú decides", U"decide tú", U"você decide", U"como quiser", U"o que achar melhor", U"decidi tu", U"come vuoi",
      U"jij beslist", U"zoals je wilt", U"お任せします", U"お任せ", U"おまかせ", U"任せます", U"你看着办", U"你看著辦",
      U"随便", U"隨便", U"你决定", U"你決定", U"알아서 해줘", U"알아서 해 주세요", U"알아서", U"bebas", U"terserah",
      U"terserah kamu", U"tùy bạn", U"tùy", U"แล้วแต่เลย", U"แล้วแต่", U"आप तय करें", U"आप तय कीजिए", U"जो ठीक लगे",
      // nothing in particular
      U"nothing in particular", U"nothing specific", U"no preference", U"nichts bestimmtes", U"egal",
      U"rien de particulier", U"rien de précis", U"nada en particular", U"nada em especial", U"nada específico",
      U"niente di particolare", U"特になし", U"特にない", U"特にありません", U"没有特别的", U"沒有特別的", U"특별히 없어요",
      U"특별히 없음", U"không có gì đặc biệt", U"tidak ada yang khusus", U"ไม่มีอะไรพิเศษ", U"कुछ खास नहीं",
      // Italian, Dutch, Polish, Czech, Slovak, Russian, Ukrainian, Turkish, Nordic, Arabic, Malay, Romanian, Hungarian, Greek
      U"fai tu", U"scegli tu", U"come preferisci", U"decidete voi", U"non importa", U"nessuna preferenza",
      U"lascio a te", U"a tua scelta", U"maakt niet uit", U"kies jij maar", U"kies zelf maar", U"laat ik aan jou over",
      U"geen voorkeur", U"zoals jij wilt", U"doe maar", U"wszystko jedno", U"obojętnie", U"ty zdecyduj",
      U"zdecyduj sam", U"zdecyduj sama", U"jak chcesz", U"jak uważasz", U"zostawiam to tobie", U"je mi to jedno",
      U"nechám to na tobě", U"rozhodni sám", U"rozhodni ty", U"jak chceš", U"je to na tobě", U"vyber sám",
      U"nechám to na teba", U"ako chceš", U"je to na tebe", U"на твоё усмотрение", U"на твое усмотрение",
      U"на ваше усмотрение", U"решай сам", U"решай сама", U"решайте сами", U"как хочешь", U"как хотите", U"всё равно",
      U"все равно", U"без разницы", U"неважно", U"не важно", U"выбери сам", U"на твой выбор", U"на твій розсуд",
      U"на ваш розсуд", U"вирішуй сам", U"вирішуй сама", U"як хочеш", U"все одно", U"байдуже", U"неважливо",
      U"sen karar ver", U"siz karar verin", U"fark etmez", U"farketmez", U"sana bırakıyorum", U"size bırakıyorum",
      U"nasıl istersen", U"sen seç", U"önemli değil", U"du bestämmer", U"du får välja", U"välj själv",
      U"spelar ingen roll", U"som du vill", U"du bestemmer", U"det er lige meget", U"som du vil", U"vælg selv",
      U"spiller ingen rolle", U"velg selv", U"أنت تقرر", U"انت تقرر", U"كما تريد", U"على راحتك", U"لا يهم",
      U"حسب رأيك", U"اختر أنت", U"براحتك", U"terpulang", U"terpulang kepada anda", U"terpulang pada awak",
      U"ikut suka", U"ikut awak", U"tak kisah", U"tu decizi", U"cum vrei", U"nu contează", U"alege tu", U"te döntesz",
      U"mindegy", U"ahogy gondolod", U"rád bízom", U"válassz te", U"εσύ αποφασίζεις", U"ό,τι θέλεις",
      U"δεν έχει σημασία", U"όπως θέλεις", U"διάλεξε εσύ",
      // no wish of one's own
      U"non ho preferenze", U"nessuna preferenza particolare", U"niente in particolare", U"nie mam preferencji",
      U"bez preferencji", U"nic konkretnego", U"nemám preference", U"nic konkrétního", U"nemám žiadne preferencie",
      U"nič konkrétne", U"нет особых пожеланий", U"нет пожеланий", U"ничего особенного", U"немає побажань",
      U"нічого особливого", U"özel bir isteğim yok", U"tercihim yok", U"ingen preferens",
      U"inget särskilt", U"ingen præference", U"ikke noget særligt", U"ingen preferanse", U"ikke noe spesielt",
      U"niets bijzonders", U"لا يوجد تفضيل", U"ليس لدي تفضيل", U"لا شيء محدد", U"tiada apa-apa khusus",
      U"nu am preferințe", U"nimic anume", U"nincs preferenciám", U"semmi különös", U"δεν έχω προτίμηση",
      U"τίποτα συγκεκριμένο",
  });
  return list;
}

// Words that deny the noun after them, as in "no animations". Agreement forms are listed out,
// "aucun" with "aucune". "without", "sans", "tanpa" and "bez" are in drop_leads too, where they
// ask for something to be taken out.
const std::vector<std::u32string>& negations() {
  // "no" begins "not", and "kein" begins "keine" and "keinen". Tried first, the short form would
  // leave "t" or "en" in front of the denied thing. The sort gives "keinen" (6), "keine" (5),
  // "kein" (4), "not" (3), "no" (2).
  static const List list = longest_first({U"no", U"not", U"without", U"keine", U"keinen", U"kein", U"ohne", U"pas de",
                                          U"aucun", U"aucune", U"sans", U"sin", U"ningún", U"ninguna", U"sem",
                                          U"nenhum", U"nenhuma", U"nessun", U"nessuna", U"geen", U"tanpa",
                                          U"không", U"ไม่มี", U"कोई",
                                          U"żadnych", U"bez", U"никаких", U"без", U"žádné", U"hiçbir", U"inga",
                                          U"ingen", U"لا", U"tiada", U"niciun", U"nincs"});
  return list;
}

// Articles, and words that do their work before a noun: "some", "ein paar" and Chinese measure
// words. "one", "một" and "bir" are also numerals, which an entry here does not record, so "one
// slide" can be read as an article or as a count.
const std::vector<std::u32string>& articles() {
  // The German run shows why length decides: "ein paar" (8), "einige" (6), "einen" (5) and "eine"
  // (4) all begin with "ein" (3). Likewise "一份" (2) precedes "份" (1), so that the numeral goes
  // with its measure word.
  static const List list = longest_first({U"a", U"an", U"the", U"some", U"one", U"un", U"une", U"des", U"una", U"uno",
                                          U"unos", U"unas", U"uma", U"um", U"umas", U"ein", U"eine", U"einen", U"einige",
                                          U"ein paar", U"een", U"paar", U"something", U"quelque chose", U"algo", U"etwas",
                                          U"sebuah", U"satu", U"một", U"bài", U"एक", U"一份", U"一个", U"一個", U"个", U"個",
                                          U"份",
                                          U"bir", U"ett", U"egy", U"μια", U"ένα", U"ένας", U"jednu", U"jedną"});
  return list;
}

// Merges the five tables of request parts. What is gained is the order across them: "need to"
// comes from asking_modals and "need" from wanting_verbs, and here the longer is tried first. What
// is lost is the part each entry plays; code that needs it has to use the single tables.
const std::vector<std::u32string>& request_leads() {
  static const List list = [] {
    List out;
    // The pointers stay good because each table is a static of its function. The calls build
    // tables that do not exist yet. None of the five calls request_leads, so this initializer is
    // not entered a second time while it runs.
    for (const List* part : {&asking_pronouns(), &asking_modals(), &wanting_verbs(), &making_verbs(), &polite_words()}) {
      out.insert(out.end(), part->begin(), part->end());
    }
    // Lists sorted one by one and then joined are not sorted as a whole: "i" (1) from the pronouns
    // would stand ahead of "would it be possible to" (23) from the modals. Entries of equal length
    // keep the order of the tables above.
    return longest_first(std::move(out));
  }();
  return list;
}

// Chinese words that stand between a number and a thing, as in "三份". Where the simplified and
// traditional characters differ both are listed, such as "个" and "個".
const std::vector<std::u32string>& measure_words() {
  // Kept as written without longest_first, because each entry is one character and none can begin
  // another. An entry of two characters would bring the need for the sort.
  static const List list = {U"份", U"个", U"個", U"套", U"场", U"場", U"篇", U"组", U"組", U"次"};
  return list;
}

// What closes a request once the thing asked for has been said. Japanese, Korean, Hindi and
// Turkish put the verb last, so verbs of making or their question particles stand here, where
// European languages have little more than "please" and "thanks".
const std::vector<std::u32string>& request_tails() {
  // Particles are listed with the verb and alone. In "발표를 만들어 주세요" the entry "를 만들어 주세요" (9)
  // leaves "발표", while "만들어 주세요" (7) would leave "발표를". Korean picks "을" or "를" by the sound
  // before it, so such phrases come in two forms. The Turkish particle has four vowel forms, each
  // with its plural.
  static const List list = longest_first({
      U"만들어 주세요", U"만들어주세요", U"만들어 줘", U"만들어줘", U"부탁해요", U"부탁합니다", U"해 주세요", U"해주세요",
      U"필요해요", U"필요합니다", U"가 필요해요", U"이 필요해요", U"가 필요합니다", U"이 필요합니다", U"준비해 주세요", U"만들어 주실래요", U"작성해 주세요", U"을 만들어 주세요",
      U"를 만들어 주세요", U"을", U"를",
      U"부탁드립니다", U"부탁드려요", U"부탁드릴게요", U"부탁해", U"부탁할게", U"부탁할게요",
      U"を作ってください", U"作ってください", U"を作って", U"作って", U"お願いします", U"が欲しいです", U"が欲しい",
      U"おねがいします", U"をおねがいします", U"でおねがいします", U"おねがい",
      U"が必要です", U"をお願いします", U"を作りたいです", U"を作りたい", U"作りたいです", U"作りたい", U"を作成したいです", U"作成したいです",
      U"을 만들고 싶어요", U"를 만들고 싶어요", U"만들고 싶어요", U"을 만들고 싶습니다", U"를 만들고 싶습니다", U"を作ってほしいです", U"作ってほしいです", U"を作ってほしい", U"ほしいです", U"欲しいです", U"を作成してください", U"作成してください", U"を", U"ください",
      U"बनाइए", U"बनाएं", U"बनाओ", U"चाहिए", U"बना दो", U"बना दीजिए", U"बनाना है", U"बनानी है", U"बनाने हैं",
      U"तैयार करना है", U"तैयार करनी है", U"तयार करा", U"बनवा", U"तैयार कीजिए", U"तैयार करें", U"तैयार करो", U"तैयार कर दीजिए", U"तैयार कर दो",
      U"please", U"bitte", U"s'il vous plaît", U"s'il te plaît", U"por favor", U"tolong", U"nhé", U"ครับ", U"ค่ะ",
      U"ให้หน่อย", U"หน่อย", U"吧", U"谢谢", U"thanks", U"thank you",
      // question particles that close a request ("… không?", "…吗？")
      // Thai "ไหม" after a noun is silk ("เส้นไหม"): the particle closes a request after "can", "give" or "a little".
      U"được không", U"không", U"吗", U"ได้ไหม", U"ให้ไหม", U"หน่อยไหม", U"มั้ย",
      // softeners that close a Vietnamese request ("… với ạ")
      U"với ạ", U"ạ", U"nha",
      // asking for a favour at the end of a Japanese request
      U"を作ってもらえますか", U"作ってもらえますか", U"作ってもらえませんか", U"作っていただけますか", U"作ってほしい",
      U"を作ってくれる", U"作ってくれる", U"を作ってくれない", U"作ってくれない", U"作ってくれますか", U"作ってくれませんか",
      U"を作ってもらえる", U"作ってもらえる", U"作ってもらえない", U"만들어 줄래", U"만들어줄래", U"만들어 줄 수 있어",
      // politeness as people shorten it
      U"pls", U"plz", U"svp", U"stp", U"tack", U"ya", U"dong", U"yuk", U"deh",
      // the question particle that closes a Turkish request, and please and thanks said last
      U"mısın", U"misin", U"musun", U"müsün", U"mısınız", U"misiniz", U"musunuz", U"müsünüz", U"lütfen", U"per favore",
      U"grazie", U"proszę", U"dziękuję", U"prosím", U"díky", U"пожалуйста", U"спасибо", U"будь ласка", U"дякую",
      U"snälla", U"tack", U"takk", U"من فضلك", U"شكرا", U"te rog", U"mulțumesc", U"kérlek", U"köszönöm", U"παρακαλώ",
      U"ευχαριστώ",
  });
  return list;
}

// Names for the thing to be made, from "deck" to "workshop". "slides", "folien" and "スライド" are in
// slide_words too: the same noun is counted in "10 slides" and names the product in "slides about
// bees". Clipped forms such as "prez" and "präsi" are entries of their own.
const std::vector<std::u32string>& vehicle_words() {
  // The list is sorted before with_case_forms receives it, and the result is kept without another
  // sort, so the final order is the one that function gives. "slide deck" (10) is passed in ahead
  // of "slides" (6) and "deck" (4). Some inflected forms are written out all the same, among them
  // "sunumu" and "esityksen".
  static const List list = with_case_forms(longest_first({
      U"presentation", U"deck", U"slide deck", U"slides", U"slideshow", U"slide show", U"ppt", U"powerpoint",
      U"talk", U"lesson", U"lecture", U"keynote", U"speech", U"webinar", U"workshop", U"class", U"session",
      U"pitch deck", U"seminar", U"training", U"briefing", U"lesson plan", U"overview", U"recap", U"refresher",
      U"präsentation", U"vortrag", U"folien", U"foliensatz", U"unterrichtsstunde", U"lektion", U"vorlesung",
      U"schulung", U"referat", U"sunum", U"bildspel",
      U"présentation", U"exposé", U"cours", U"conférence", U"diaporama", U"leçon", U"formation",
      U"presentación", U"charla", U"clase", U"lección", U"conferencia", U"ponencia", U"diapositivas", U"exposición",
      U"apresentação", U"aula", U"palestra", U"treinamento", U"formação", U"capacitação", U"formación", U"capacitación",
      U"formazione", U"szkolenie", U"školení", U"тренинг", U"seminário", U"seminario", U"exposição",
      U"presentasi", U"pelajaran", U"materi", U"kuliah", U"pelatihan", U"salindia", U"penyuluhan",
      U"bài thuyết trình", U"thuyết trình", U"bài giảng", U"bài học",
      U"การนำเสนอ", U"นำเสนอ", U"บทเรียน", U"งานนำเสนอ", U"สไลด์", U"พรีเซนเทชัน", U"พรีเซนเทชั่น", U"พรีเซนต์",
      U"प्रस्तुति", U"प्रेजेंटेशन", U"पाठ", U"व्याख्यान", U"स्लाइडशो", U"स्लाइड शो",
      U"발표", U"발표 자료", U"발표자료", U"자료", U"수업", U"강의", U"프레젠테이션", U"슬라이드",
      U"プレゼン", U"プレゼンテーション", U"授業", U"講義", U"スライド", U"資料",
      U"演示", U"演示文稿", U"投影片", U"课", U"课程", U"讲座", U"幻灯片", U"汇报", U"培训", U"简报", U"簡報", U"演讲", U"演講",
      U"atelier", U"prez", U"pres", U"prés", U"präsi", U"in-service", U"inservice", U"発表", U"trình bày", U"bài trình bày", U"प्रेज़ेंटेशन", U"प्रज़ेंटेशन",
      // Italian, Dutch, Polish, Czech, Slovak, Russian, Ukrainian, Turkish, Nordic, Arabic, Malay, Romanian, Hungarian, Greek; their case forms are read from the ending
      U"presentazione", U"presentazioni", U"lezione", U"conferenza", U"presentatie", U"presentaties", U"lezing",
      U"voordracht", U"spreekbeurt", U"prezentacja", U"prezentacje", U"prezka", U"wykład", U"lekcja", U"pokaz slajdów",
      U"prezentace", U"přednáška", U"lekce", U"prezentácia", U"prednáška", U"презентация", U"презентации", U"доклад",
      U"лекция", U"презентація", U"доповідь", U"лекція", U"sunum", U"sunumu", U"ders", U"præsentation",
      U"presentasjon", U"oplæg", U"foredrag", U"föreläsning", U"dragning", U"esitys", U"esityksen", U"diaesitys",
      U"diaesityksen", U"luento", U"luennon", U"bài trình chiếu", U"trình chiếu", U"عرض", U"عرض تقديمي", U"العرض",
      U"العرض التقديمي", U"محاضرة", U"pembentangan", U"persembahan", U"prezentare", U"prezentarea", U"prelegere",
      U"prezentáció", U"előadás", U"diavetítés", U"diasor", U"esitelmä", U"esitelmän", U"diasshow", U"מצגת", U"παρουσίαση", U"παρουσίασης", U"διάλεξη", U"bemutató",
      // a talk given at a meeting: "une intervention au conseil municipal sur …"
      U"intervention", U"intervención", U"intervenção", U"intervento", U"wystąpienie", U"выступление",
      U"课件", U"課件",
  }));
  return list;
}

// Links the thing to be made with its subject. Prepositions ("on", "über") stand beside verbs of
// telling ("explaining") and words of naming ("titled"). "के बारे में", "について" and "에 대한" follow
// their subject; they are in subject_postpositions too, and this table alone does not say on which
// side the subject stands.
const std::vector<std::u32string>& subject_markers() {
  // Italian shows the nesting: "sul tema della" (14), "sul tema di" (11), "sul tema" (8), "sul"
  // (3), "su" (2). For "sul tema della musica" the first leaves "musica", while "sul" would leave
  // "tema della musica" as the subject.
  static const List list = longest_first({U"on", U"about", U"regarding", U"covering", U"explaining", U"introducing",
                                          // verbs of telling or teaching that qualify the kind ("slides telling X")
                                          U"telling", U"that tells", U"describing", U"that describes",
                                          U"that explains", U"which explains", U"to explain", U"that shows", U"showing",
                                          U"that introduces", U"to introduce", U"qui explique", U"die erklärt",
                                          U"que explica",
                                          U"titled", U"called", U"on the topic of", U"über", U"übers", U"zum thema", U"zu", U"zum", U"zur",
                                          U"sur", U"à propos de", U"au sujet de", U"sobre", U"acerca de", U"tentang",
                                          U"mengenai", U"về", U"เกี่ยวกับ", U"เรื่อง", U"के बारे में", U"पर", U"에 대한",
                                          U"에 관한", U"についての", U"について", U"に関する", U"关于", U"有关", U"關於", U"有關",
                                          // Italian, Dutch, Russian, Polish
                                          U"su", U"sul", U"sulla", U"sullo", U"sui", U"sulle", U"sugli", U"riguardo", U"over",
                                          U"о", U"об", U"про", U"o", U"na temat", U"на тему",
                                          // Finnish names the topic in the elative
                                          U"aiheesta", U"aiheena",
                                          // Swedish, Danish, Norwegian
                                          U"om",
                                          // shortened English, Indonesian
                                          U"abt", U"abt.", U"soal", U"perihal", U"ttg", U"na téma",
                                          // a deck made to present or teach something
                                          U"to present", U"pour présenter", U"pour expliquer",
                                          U"para presentar", U"para explicar", U"para apresentar",
                                          U"sul tema", U"sul tema di", U"sull'argomento", U"a proposito di",
                                          U"riguardo a", U"met als onderwerp", U"dotyczącą", U"dotyczącej", U"na tému",
                                          U"na tema", U"по теме", U"насчёт", U"щодо", U"angående", U"om emnet", U"عن",
                                          U"حول", U"بعنوان", U"بخصوص", U"حول موضوع", U"عن موضوع", U"pasal",
                                          U"berkenaan", U"berkenaan dengan", U"despre", U"pe tema", U"cu tema",
                                          U"σχετικά με", U"με θέμα", U"για",
                                          U"sul tema del", U"sul tema della", U"sul tema dello", U"sul tema dei",
                                          U"sul tema degli", U"sul tema delle", U"sul tema dell'", U"a proposito del",
                                          U"a proposito della", U"a proposito dei", U"a proposito delle",
                                          U"témája", U"s názvem", U"címmel", U"בנושא", U"על",
                                          // Vietnamese names the topic with its noun after the kind or after "về"
                                          U"chủ đề", U"về chủ đề", U"với chủ đề"});
  return list;
}

// Markers that come after their subject, as in Turkish "arılar hakkında" or Japanese "蜂について".
// "についての" is listed with "について", because the noun for the deck may follow directly and then takes
// "の" before it.
const std::vector<std::u32string>& subject_postpositions() {
  // In "yoga ke baare mein slides" the entry "ke baare mein" (13) leaves "yoga" and "slides". "ke
  // baare me" (11) fits there as well but would leave "in" behind, which reads as an English
  // preposition. "विषय पर" likewise goes before "पर", so that the word for topic does not join the
  // subject.
  static const List list = longest_first({U"hakkında", U"üzerine", U"ile ilgili", U"पर", U"के बारे में", U"विषय पर",
                                          U"बारे में", U"についての", U"について", U"に関する", U"에 대한",
                                          U"에 관한", U"konulu", U"konusunda", U"पर आधारित", U"से संबंधित",
                                          U"से जुड़ी", U"से जुड़े", U"से जुड़ा",
                                          // Hindi written in Latin letters ("yoga ke fayde pe slides chahiye")
                                          U"pe", U"ke baare mein", U"ke bare mein", U"ke baare me", U"ke bare me"});
  return list;
}

// What may be said around a count: estimates ("about"), upper limits ("no more than"), lower ones
// ("at least") and plain prepositions ("in"). The list holds text and no direction, so "at most 8"
// and "at least 8" look alike from here. It is made of a written part and a generated one.
const std::vector<std::u32string>& count_qualifiers() {
  // Limits are listed as whole phrases because their parts mislead: "more" by itself is in
  // more_words, while "no more than 8" sets a ceiling. The misspelling "no more then" (12) is an
  // entry too and precedes "no more" (7), which would leave "then" in front of the figure.
  static const List list = longest_first({
      U"about", U"around", U"roughly", U"approximately", U"maybe", U"some", U"just", U"only", U"max", U"at most",
      U"at least", U"up to", U"etwa", U"ungefähr", U"circa", U"ca.", U"nur", U"maximal", U"höchstens", U"environ",
      U"à peu près", U"seulement", U"unas", U"unos", U"alrededor de", U"aproximadamente", U"solo", U"cerca de",
      U"umas", U"uns", U"apenas", U"circa", U"solo", U"ongeveer", U"zo'n", U"około", U"około", U"tylko", U"около",
      U"примерно", U"только", U"sekitar", U"kira-kira", U"hanya", U"khoảng", U"chừng", U"tầm", U"ประมาณ", U"สัก", U"ราว", U"ราวๆ", U"लगभग",
      U"करीब", U"yaklaşık", U"ungefär", U"cirka", U"बस", U"सिर्फ", U"सिर्फ़", U"केवल",
      U"so um die", U"um die", U"so etwa", U"rund", U"só", U"sólo", U"somente", U"nomás", U"juste", U"chỉ", U"chỉ cần",
      U"cuma", U"cukup", U"只要", U"只", U"就",
      // bounds ("under 6 slides", "no more than 8")
      U"under", U"below", U"less than", U"fewer than", U"no more than", U"not more than", U"unter", U"weniger als",
      U"moins de", U"pas plus de", U"menos de", U"no más de", U"meno di", U"minder dan", U"не больше",
      U"nicht mehr als", U"pas plus que", U"no más que", U"não mais que", U"não mais de", U"non più di", U"niet meer dan",
      // prepositions a count is said with ("in 8 slides", "en huit diapositives", "mit zehn Folien")
      U"in", U"with", U"within", U"across", U"over", U"mit", U"auf", U"en", U"sur", U"con", U"em", U"com", U"dalam",
      U"trong", U"op", U"w", U"на", U"за",
      // bounds as people write them ("no more then 9", "een stuk of 7", "tidak lebih dari 6", "不超过6页")
      U"no more then", U"not more then", U"less then", U"no more", U"een stuk of", U"stuk of", U"tidak lebih dari",
      U"paling banyak", U"maksimal", U"maksimum", U"不超过", U"不超過", U"最多", U"至多", U"最多只要", U"최대", U"多くても",
      U"最大", U"nie więcej niż", U"не более", U"en fazla", U"högst", U"højst", U"hooguit", U"maximaal", U"massimo",
      U"al massimo", U"máximo", U"no máximo", U"tối đa", U"không quá", U"ไม่เกิน", U"अधिकतम", U"ज़्यादा से ज़्यादा",
      // the count as what the deck should be ("que sean 6", "que sejam 8", "qu'il y en ait 7")
      U"que sean", U"que sejan", U"que sea de", U"que sejam", U"que seja de", U"que soient", U"qu'il y en ait", U"que ce soit",
      U"che siano", U"dass es", U"es sollen", U"es sollten", U"let it be", U"make that",
  });
  // Starts from a copy of the written list and adds the generated phrases. The written list is
  // declared first, so it is complete when this initializer reads it.
  static const List all = [] {
    List out = list;
    // A bound told as what the deck must not go past: the jussive or a modal, the denial, a verb of going
    // past, and the word that leads to the figure ("que no pase de 8", "che non superi le 8", "jangan lebih
    // dari 8", "shouldn't go over 8", "không được vượt quá 8").
    struct Shape {
      // One entry of each vector is joined, in the order lead, denial, verb, link. An empty string
      // makes its position optional. An empty vector would yield no phrase for the whole shape, as
      // its loop would not run; that is why shapes without a lead hold one empty string.
      std::vector<std::u32string> leads, denials, verbs, links;
    };
    // The pieces bring their own spaces: in spaced scripts a lead or denial ends in one, a link
    // begins with one and a verb has none at either end. "que " + "no " + "pase" + " de" gives
    // "que no pase de". Thai and Chinese pieces have none, so "不要" + "超过" gives "不要超过". A missing
    // or doubled space would make a phrase that ordinary text does not equal.
    static const std::vector<Shape> shapes = {
        {{U"", U"que "}, {U"no "}, {U"pase", U"pasen", U"supere", U"superen", U"exceda", U"excedan", U"sobrepase", U"sobrepasen",
                                   U"sean más", U"sea más", U"tenga más", U"pasar", U"superar", U"exceder"},
         {U"", U" de", U" las", U" los", U" de las", U" de los"}},
        {{U"", U"que "}, {U"não "}, {U"passe", U"passem", U"ultrapasse", U"ultrapassem", U"exceda", U"excedam", U"sejam mais",
                                    U"seja mais", U"tenha mais", U"passar", U"ultrapassar", U"exceder"},
         {U"", U" de", U" dos", U" das", U" os", U" as"}},
        {{U"", U"che "}, {U"non "}, {U"superi", U"superino", U"superare", U"sia più", U"siano più", U"vada oltre", U"andare oltre"},
         {U"", U" di", U" le", U" i", U" delle", U" dei"}},
        {{U"", U"que ça ", U"qu'elle ", U"qu'il ", U"que la présentation "}, {U"ne "},
         {U"dépasse pas", U"dépassent pas", U"dépassera pas", U"excède pas", U"fasse pas plus"}, {U"", U" de", U" les"}},
        {{U"", U"it ", U"please "}, {U"shouldn't ", U"should not ", U"mustn't ", U"must not ", U"don't ", U"do not ", U"doesn't ",
                                     U"does not ", U"not to ", U"won't ", U"can't ", U"cannot "},
         {U"go over", U"go past", U"go beyond", U"exceed", U"be more than", U"have more than", U"run over", U"run past"}, {U"", U" the"}},
        {{U"", U"es ", U"bitte "}, {U"nicht "}, {U"über", U"mehr als", U"länger als"}, {U""}},
        {{U"", U"tolong ", U"mohon "}, {U"jangan ", U"jangan sampai ", U"tidak ", U"nggak ", U"gak ", U"tak "},
         {U"lebih dari", U"lebih dr", U"melebihi", U"lewat dari", U"lebih"}, {U""}},
        {{U""}, {U"đừng ", U"không được ", U"không nên ", U"không "}, {U"quá", U"vượt quá", U"hơn"}, {U""}},
        {{U""}, {U"อย่า", U"อย่าให้", U"ไม่ควร"}, {U"เกิน"}, {U""}},
        {{U""}, {U"不要", U"别", U"別", U"不能", U"不可以"}, {U"超过", U"超過", U"多于", U"多於"}, {U""}},
    };
    // Each shape yields leads × denials × verbs × links phrases: 3 × 12 × 8 × 2 = 576 for English,
    // 2 × 1 × 14 × 6 = 168 for Spanish. The product includes odd ones such as "please doesn't
    // exceed". A new piece multiplies with the rest, so one more English verb adds 72 entries.
    for (const auto& shape : shapes) {
      for (const auto& lead : shape.leads) {
        for (const auto& denial : shape.denials) {
          for (const auto& verb : shape.verbs) {
            for (const auto& link : shape.links) out.push_back(lead + denial + verb + link);
          }
        }
      }
    }
    // Phrases are added in loop order, with the empty link first. "no pase de las" (14) has to
    // come before "no pase de" (10) and "no pase" (7), or the link words stay in front of the
    // figure.
    return longest_first(std::move(out));
  }();
  return all;
}

// Sounds and asides that come before the real message: hesitation, calls for attention, apologies,
// laughter, and announcements of a correction or an addition. "no wait" and "算了" tell that the
// speaker is changing course, but they come back like the other entries, with no sign of it.
const std::vector<std::u32string>& interjections() {
  // Announcements nest: "oh and one more thing" (21), "and one more thing" (18), "one more thing"
  // (14). "no wait" (7) precedes "no" (2), which taken first would look like the denial in
  // negations. Single letters such as "à" and "э" can begin ordinary words, so they depend on a
  // check of the word's end that this table cannot make.
  static const List list = longest_first({
      U"um", U"uh", U"er", U"erm", U"hmm", U"hm", U"ah", U"oh", U"oh well", U"well", U"eh", U"ach", U"ach was",
      U"ach so", U"na", U"naja", U"na ja", U"tja", U"äh", U"ähm", U"euh", U"bah", U"ben", U"bon", U"bof", U"eh bien",
      U"ah bon", U"pues", U"bueno", U"vaya", U"pues nada", U"afinal", U"enfim", U"bem", U"olha", U"então", U"beh",
      U"mah", U"allora", U"nou", U"ya", U"duh", U"nah", U"wah", U"ờ", U"ừ", U"ừm", U"à", U"à mà", U"ơ", U"ờm", U"อืม",
      U"เอ่อ", U"อ้อ", U"อ๋อ", U"อ่า", U"हम्म", U"अरे", U"अच्छा", U"ओह", U"음", U"어", U"아", U"흠", U"저", U"あ", U"あっ",
      U"あの", U"あのう", U"えっと", U"えーと", U"ええと", U"うーん", U"うん", U"そうだ", U"嗯", U"呃", U"啊", U"哦", U"噢", U"唔", U"那个", U"那個",
      U"ну", U"э", U"эм", U"ой", U"no", U"cóż", U"şey", U"ee", U"nåja", U"اممم", U"طيب", U"α", U"αχ", U"ω",
      // a call for attention before a second thought: "oye", "moment", "attends", "tunggu"
      U"oye", U"oiga", U"espera", U"moment", U"moment mal", U"warte", U"attends", U"attendez", U"tiens", U"espera aí",
      U"aspetta", U"wacht", U"tunggu", U"khoan", U"khoan đã", U"เดี๋ยว", U"रुको", U"잠깐", U"잠깐만", U"ちょっと待って", U"等一下",
      U"hold on", U"wait", U"hey",
      // an apology or a turn to one more thing, said before it: "oops", "one last thing", "noch etwas"
      U"sorry", U"sry", U"oops", U"whoops", U"my bad", U"pardon", U"désolé", U"désolée", U"perdón", U"perdona", U"desculpa",
      U"desculpe", U"scusa", U"scusami", U"sorry nog", U"maaf", U"xin lỗi", U"entschuldigung", U"sorry sorry",
      U"nahi", U"nahin", U"nahi nahi", U"नहीं", U"नहीं नहीं",
      // a side remark of course, or a laugh: "obviously lol", "claro jaja"
      U"obviously", U"obviously lol", U"of course", U"lol", U"haha", U"hehe", U"lmao", U"natürlich", U"klar", U"bien sûr",
      U"évidemment", U"claro", U"obviamente", U"por supuesto", U"ovviamente", U"uiteraard", U"natuurlijk", U"tentu saja",
      U"tất nhiên", U"очевидно", U"конечно", U"oczywiście", U"samozřejmě", U"tabii ki", U"självklart", U"jaja", U"kkk",
      U"wkwk", U"mdr",
      U"one more thing", U"one last thing", U"another thing", U"and one more thing", U"oh and one more thing",
      U"oh one more thing", U"also one more thing", U"noch etwas", U"noch was", U"eine sache noch", U"und noch etwas",
      U"encore une chose", U"une dernière chose", U"autre chose", U"una cosa más", U"otra cosa", U"una última cosa",
      U"mais uma coisa", U"outra coisa", U"uma última coisa", U"un'altra cosa", U"un'ultima cosa", U"ancora una cosa",
      U"nog iets", U"nog één ding", U"nog een ding", U"satu lagi", U"satu hal lagi", U"một điều nữa", U"còn một điều nữa",
      U"ещё одно", U"еще одно", U"и ещё", U"jeszcze jedno", U"ještě jedna věc", U"ještě něco", U"bir şey daha",
      U"en sak till", U"en ting til", U"και κάτι ακόμα",
      // a change of mind said on its own: "no wait", "아니다", "算了"
      U"no wait", U"wait", U"아니다", U"아 아니다", U"算了", U"やっぱり", U"เอ้อ", U"เอ๊ะ", U"ไม่ดีกว่า", U"ไม่เอาดีกว่า",
      // remembering what was left out, before it is said: "oh I forgot", "ah j'oubliais", "아 맞다"
      U"i forgot", U"oh i forgot", U"forgot", U"j'oubliais", U"ah j'oubliais", U"j'ai oublié", U"ach ja", U"vergessen",
      U"hab ich vergessen", U"se me olvidaba", U"me olvidaba", U"olvidé", U"esqueci", U"ah esqueci", U"dimenticavo",
      U"vergeten", U"oh ja", U"oh iya", U"lupa", U"oh iya lupa", U"quên", U"à quên", U"à mà quên", U"quên mất",
      U"забыл", U"забыла", U"ой забыл", U"ой забыла", U"忘了", U"对了", U"對了", U"そういえば", U"아 맞다", U"맞다",
      U"ลืมไป", U"glömde", U"jag glömde",
      // a word that announces the correction that follows it: "correction:", "corrijo:", "je rectifie"
      U"correction", U"a correction", U"small correction", U"quick correction", U"let me correct that", U"correcting",
      U"corrección", U"una corrección", U"corrijo", U"me corrijo", U"rectifico", U"corrigiendo", U"correção",
      U"uma correção", U"corrigindo", U"retificando", U"retifico", U"je corrige", U"je me corrige", U"je rectifie",
      U"rectification", U"petite correction", U"korrektur", U"kleine korrektur", U"ich korrigiere", U"berichtigung",
      U"correzione", U"correggo", U"mi correggo", U"correctie", U"ik corrigeer", U"koreksi", U"ralat", U"sedikit koreksi",
      U"đính chính", U"sửa lại chút", U"การแก้ไข", U"ขอแก้นิดนึง", U"แก้นิดนึง", U"แก้นิดหน่อย", U"ขอแก้หน่อย", U"सुधार",
      U"एक सुधार", U"訂正", U"訂正です", U"修正です", U"更正", U"更正一下", U"更正下", U"纠正一下", U"糾正一下", U"改正一下",
      U"정정", U"정정할게요", U"정정합니다", U"исправление", U"поправка", U"поправлюсь", U"poprawka",
      U"korekta", U"oprava", U"düzeltme", U"rättelse",
  });
  return list;
}

// An abbreviation and its looser spelling are both entries. "i.e." (4) comes before "i.e" (3), so
// the closing full stop goes with it and is not left in front of the first item. "that is to say"
// (14) precedes "that is" (7), and "也就是说" precedes "也就是".
const std::vector<std::u32string>& item_leads() {
  // Words that say the items after them spell out what came before ("…, i.e. X, Y", "…, d.h. X", "…, यानी X").
  static const List list = longest_first({
      U"i.e.", U"i.e", U"that is", U"that is to say", U"viz.", U"d.h.", U"d. h.", U"das heißt", U"nämlich",
      U"c'est-à-dire", U"c.-à-d.", U"à savoir", U"es decir", U"o sea", U"a saber", U"ou seja", U"isto é",
      U"cioè", U"ossia", U"ovvero", U"ovverosia", U"dat wil zeggen", U"d.w.z.", U"namelijk", U"yaitu", U"yakni", U"ialah",
      U"tức là", U"cụ thể là", U"nghĩa là", U"คือ", U"ก็คือ", U"यानी", U"यानि", U"अर्थात", U"अर्थात्", U"即", U"也就是",
      U"也就是说", U"也就是說", U"つまり", U"すなわち", U"즉", U"то есть", U"т.е.", U"т. е.", U"а именно",
      U"tj.", U"czyli", U"mianowicie", U"a mianowicie", U"tzn.", U"to znamená", U"yani", U"dvs.", U"det vill säga",
      U"nämligen", U"то є", U"а саме",
  });
  // Full stops and spaces inside entries such as "d. h." are part of the text to match, so the
  // list suits text whose punctuation is still in place.
  return list;
}

// Words that add a further point. The table is wider than conjunctions: besides "and" and "plus"
// it has "also", "namely", "such as" and "y compris". Some stand before the point ("with") and
// others after it ("as well", "ด้วย"), and the entries do not say which.
const std::vector<std::u32string>& point_joiners() {
  // Spanish "y" (1) begins French "y compris" (9), and "e" begins "en particulier" and
  // "einschließlich"; the sort tries the phrases first. "incl." includes its full stop, so the
  // spelling without one is not an entry.
  static const List list = longest_first({
      U"and", U"or", U"also", U"plus", U"then", U"with", U"but", U"namely", U"such as", U"incl.", U"und", U"auch",
      U"mit", U"über", U"avec", U"et", U"aussi", U"notamment", U"y compris", U"en particulier", U"con", U"y",
      U"también", U"com", U"e", U"também", U"dan", U"juga", U"dengan", U"và", U"cả", U"และ", U"और", U"그리고", U"및",
      U"inklusive", U"einschließlich", U"incluyendo", U"incluindo", U"termasuk", U"bao gồm", U"รวมถึง", U"सहित", U"ด้วย", U"กับ", U"หรือ", U"ได้แก่", U"เช่น", U"还要", U"还有", U"另外", U"也要",
      U"포함해서", U"包括", U"包含", U"加上",
      U"too", U"as well", U"anche", U"pure", U"ook", U"też", U"тоже", U"также", U"nữa",
      U"あと", U"それから", U"さらに",
  });
  return list;
}

// Verbs that announce content: "cover", "explain", "aborder". "füge" is the first half of German
// "füge … hinzu"; the second half follows the thing added and is listed in edit_verbs. German "um"
// is spelled like the English hesitation in interjections.
const std::vector<std::u32string>& point_verbs() {
  // Forms of one verb share their beginning, so "parlez" and "parler" (6) go before "parle" (5)
  // and "covers" (6) before "cover" (5); otherwise a "z" or an "s" would open the point. "focus
  // on" and "talk" show that a preposition is included in some entries and not in others, where
  // "about" may remain.
  static const List list = longest_first({
      U"cover", U"covers", U"covering", U"include", U"includes", U"including", U"mention", U"explain", U"talk",
      U"add", U"focus on", U"focusing on", U"we need", U"um", U"sprechen", U"reden", U"füge", U"parle", U"parlez",
      U"parler", U"ajoute", U"ajoutez", U"hablar", U"habla", U"añade", U"agrega", U"incluye", U"falar", U"adicione",
      U"acrescente", U"inclua", U"parlare", U"aggiungi", U"includi", U"voeg", U"bespreek", U"dodaj", U"omów",
      U"добавь", U"расскажи", U"tambahkan", U"bahas", U"thêm", U"เพิ่ม", U"再加", U"添加", U"增加", U"补充",
      // verbs of speaking about what the talk covers ("I want to talk about", "Je veux aborder")
      U"speak", U"discuss", U"go over", U"aborder", U"abordar", U"tratar", U"trattare", U"het hebben over", U"praten",
      U"bespreken", U"рассказать", U"поговорить", U"omówić", U"opowiedzieć", U"membahas",
      // "nói" heads verbs of its own ("nói chuyện", "nói không với"): it opens a point only with what it is about
      U"nói về", U"nói thêm về", U"nói qua về", U"nói đến", U"nói tới",
      U"acrescenta", U"adiciona", U"inclui", U"ajouter", U"agregar", U"añadir", U"aggiungere", U"toevoegen",
      // Finnish, Greek, Hungarian
      U"käsittele", U"käsitelkää", U"sisällytä", U"καλύψτε", U"να καλύπτει", U"συμπεριέλαβε", U"térj ki", U"tárgyald",
  });
  return list;
}

// Words that may come before a point without belonging to it. "we will want another section"
// consists of entries from end to end and so names no point at all. Pronouns, modals, articles and
// nouns for a slide are mixed here, as they follow one another in such openings.
const std::vector<std::u32string>& point_openers() {
  // "we'll" (5) precedes "we" (2), which would leave the apostrophe and two letters behind.
  // "something" is an entry because in "add something about bees" it stands where the added slide
  // would be named. The German article "die" is spelled like the English verb.
  static const List list = longest_first({
      U"it", U"we", U"i", U"you", U"let's", U"we'll", U"should", U"will", U"want", U"to", U"please", U"a", U"an",
      U"the", U"one", U"another", U"slide", U"section", U"which", U"that", U"wir", U"sollten", U"es", U"soll",
      U"bitte", U"noch", U"eine", U"folie", U"nous", U"devrions", U"on", U"doit", U"une", U"diapo", U"deberíamos",
      U"una", U"devemos", U"dovremmo", U"main", U"key", U"de", U"du", U"des", U"les", U"los", U"las", U"os", U"die", U"gli",
      // what an added slide is, before its subject ("add something about X")
      U"something", U"quelque chose", U"algo", U"etwas", U"qualcosa", U"iets", U"coś", U"sesuatu",
      U"einen", U"punkt", U"point", U"punto", U"ponto", U"κάτι", U"что-нибудь", U"что-то", U"щось", U"jotain", U"něco",
      U"משהו",
  });
  return list;
}

// The particle before the verb changes the ending, so pairings are written out: Japanese "を" and
// "も", Korean "을", "를" and "도". Spacing counts too: "도 추가해줘" and "도 추가해 줘" are two entries. Where
// a pairing is not listed a shorter entry may still fit, but then the particle stays on the last
// point.
const std::vector<std::u32string>& point_tails() {
  // Languages that put the verb last: "テレワークの注意点を入れて", "할 수 있는 일을 포함해 주세요".
  static const List list = longest_first({
      U"を入れてください", U"を入れて", U"も入れて", U"を含めてください", U"を含めて", U"について話して", U"を追加して",
      // what the deck centres on, said after the last item ("…を中心に", "… 중심으로")
      U"を中心にしてください", U"を中心に", U"を中心", U"을 중심으로", U"를 중심으로", U"중심으로", U"위주로", U"중심",
      U"을 포함해 주세요", U"를 포함해 주세요", U"을 포함해줘", U"를 포함해줘", U"을 넣어 주세요", U"를 넣어 주세요",
      U"도 넣어 주세요", U"도 포함해 주세요", U"을 추가해 주세요", U"를 추가해 주세요", U"को शामिल करें", U"शामिल करें",
      U"도 추가해 주세요", U"도 추가해줘", U"추가해 주세요", U"も入れてください", U"を追加してください", U"も追加してください",
      U"も追加して", U"も入れて", U"的",
      // what the content is to be, said after the last item ("中身は X・Y・Z にしてね")
      U"にしてください", U"にしてほしいです", U"にしてほしい", U"にしてね",
      U"을 다뤄 주세요", U"를 다뤄 주세요", U"도 다뤄 주세요", U"을 다뤄줘", U"를 다뤄줘", U"다뤄 주세요",
      U"भी जोड़ें", U"जोड़ें", U"भी जोड़ दें", U"जोड़ दें", U"भी शामिल करें",
      U"도 추가해 줘", U"을 추가해 줘", U"를 추가해 줘", U"도 넣어 줘", U"도 넣어줘",
      // German puts the verb last: "kannst du noch Batterien hinzufügen"
      U"hinzufügen", U"ergänzen", U"aufnehmen", U"dazunehmen",
      // "X, Y ve Z olsun", "X डालिए": Turkish and Hindi verbs of having and putting in, last
      U"olsun", U"de olsun", U"da olsun", U"yer alsın", U"bulunsun", U"डालिए", U"भी डालिए", U"डालें", U"भी डालें",
      U"शामिल कीजिए", U"भी शामिल कीजिए", U"को कवर करें", U"कवर करें", U"को कवर कीजिए", U"कवर कीजिए",
      // the asking after the last item, with the particle of how ("X・Y・Z でお願いします") or the postposition of
      // what is told of and a verb of telling ("X और Y के बारे में बताया जाए")
      U"でお願いします", U"でお願いいたします", U"でお願い", U"について説明してください", U"について説明して",
      U"について話してください", U"के बारे में बताया जाए", U"के बारे में बताया जाये", U"के बारे में बताइए", U"के बारे में बताइये",
      U"के बारे में बताएं", U"के बारे में बताएँ", U"के बारे में बताओ", U"के बारे में समझाया जाए", U"के बारे में समझाइए",
      U"के बारे में समझाएं", U"के बारे में बात की जाए", U"के बारे में जानकारी दी जाए",
  });
  // For "Yを中心にしてください" the entry "を中心にしてください" (10) leaves "Y". "にしてください" (7) is the end of the same
  // text and would leave "Yを中心", so it has to be tried later.
  return list;
}

// Headings that people put in front of a list of points, as in "key points: pricing, launch".
// "agenda" and "plan" serve several languages with one entry. "contents" is here, while the
// singular "content" is in extent_words, where it goes with a wish for more or less.
const std::vector<std::u32string>& point_labels() {
  // "key points" (10) and "points clés" (11) contain "points" (6) at opposite ends, and "内容要点" (4)
  // is made of two shorter entries. With the longer form first the heading is taken at once, and
  // neither "key" nor "clés" is left to pass for a point.
  static const List list = longest_first({U"topics", U"topic list", U"key points", U"points", U"agenda", U"sections",
                                          U"contents", U"outline", U"themen", U"punkte", U"inhalte", U"gliederung",
                                          U"points clés", U"sujets", U"plan", U"temas", U"puntos", U"tópicos",
                                          U"pontos", U"poin", U"topik", U"nội dung", U"ý chính", U"หัวข้อ", U"विषय", U"पॉइंट्स", U"पॉइंट", U"बिंदु", U"मुद्दे",
                                          U"주제", U"목차", U"내용", U"포인트", U"요점", U"항목", U"ポイント", U"内容", U"目次", U"要点", U"内容要点",
                                          U"punti", U"argomenti", U"punten", U"onderwerpen", U"punkty", U"tematy",
                                          U"пункты", U"темы", U"punkter", U"ämnen", U"tópicos", U"sezioni"});
  return list;
}

// Phrases that stand before the people addressed: the written list plus joined forms derived from
// it. "for" comes before a length of time as well ("for ten minutes"), so an entry shows where an
// audience may begin and not that there is one.
const std::vector<std::u32string>& audience_leads() {
  // French participles are written in both genders, "destiné à" and "destinée à", as they agree
  // with the noun for the deck. Arabic phrases are spelled with and without vowel marks. The marks
  // are code points of their own, so the two spellings are not equal and differ in length.
  static const List list = longest_first({
      U"for", U"aimed at", U"targeted at", U"targeting", U"meant for", U"intended for", U"it's for", U"it is for",
      U"this is for", U"it's aimed at", U"to present to", U"to show to", U"presenting to", U"pour", U"destiné à",
      U"destinée à", U"destiné aux", U"destinée aux", U"à destination de", U"à destination des", U"c'est pour",
      U"für", U"an", U"es ist für", U"gerichtet an", U"para", U"dirigido a", U"dirigida a", U"destinado a",
      U"destinada a", U"es para", U"é para", U"untuk", U"ditujukan untuk", U"cho", U"dành cho", U"สำหรับ",
      // Thai: using it to present to, keeping it to teach
      U"จะใช้นำเสนอกับ", U"ใช้นำเสนอกับ", U"นำเสนอกับ", U"ไว้สอน",
      U"给", U"面向", U"针对", U"为", U"per", U"voor", U"för", U"для", U"dla", U"pra", U"pras", U"pros", U"till",
      U"buat", U"bagi", U"para sa", U"devant", U"ante", U"perante", U"davanti a", U"in front of", U"vor",
      U"pro", U"pentru", U"til", U"åt", U"ل", U"لـ", U"من أجل", U"για",
      U"موجه إلى", U"موجهة إلى", U"موجه لـ", U"موجهة لـ", U"مخصص لـ", U"مخصصة لـ",
      // as the object's state, with or without its marks ("… موجّهًا إلى …")
      U"موجها إلى", U"موجهًا إلى", U"موجّهًا إلى", U"موجّها إلى", U"موجّه إلى", U"موجّهة إلى", U"مخصصا لـ", U"مخصصًا لـ", U"موجّهاً إلى", U"موجهاً إلى", U"موجّهةً إلى", U"مخصّص لـ", U"مخصّصة لـ", U"rivolto a", U"rivolta a", U"destinato a",
      U"destinata a", U"bedoeld voor", U"gericht op", U"skierowana do", U"skierowany do", U"przeznaczona dla",
      U"предназначена для", U"предназначенная для", U"riktad till", U"avsedd för", U"určená pro", U"ditujukan kepada",
  });
  // Romance "a" joins the article after it ("destinada aos", "rivolto ai", "dirigido al"): the lead in each joined form.
  static const List joined = [] {
    List out = list;
    // Walks the written list while the loop pushes to the copy. Pushing to the list being walked
    // could move its storage and leave the loop with dangling iterators.
    for (const auto& lead : list) {
      // The space in " a" matters. It admits the nine leads whose last word is "a", such as
      // "rivolto a", and passes over "para sa", which merely ends in that letter. "destiné à" has
      // the accented letter and is passed over too; "destiné aux" is written by hand above.
      if (!lead.ends_with(U" a")) continue;
      // Cuts the one letter and keeps the space: "dirigido a" (10) becomes "dirigido " (9), and
      // "al" can be added directly.
      const std::u32string stem = lead.substr(0, lead.size() - 1);
      // The ten forms of Portuguese, Spanish and Italian are put on each of the nine stems, which
      // gives 90 entries. Some mix languages, such as "rivolto aos"; this spares a table of which
      // lead belongs to which language.
      for (std::u32string_view form : {U"aos", U"às", U"ao", U"à", U"al", U"ai", U"agli", U"alle", U"allo", U"alla"}) {
        out.push_back(stem + std::u32string(form));
      }
    }
    // "dirigido al" (11) must precede "dirigido a" (10), which is its beginning; the other way
    // round an "l" would open the name of the audience.
    return longest_first(out);
  }();
  return joined;
}

// Markers that follow the people addressed, such as Hindi "के लिए", Japanese "向け" and Turkish
// "için". "대상" stands in audience_labels too, as it may close a phrase ("학생 대상") or head one ("대상:
// 학생").
const std::vector<std::u32string>& audience_tails() {
  // For "투자자를 위한 발표" the entry "를 위한" (4) leaves "투자자", whereas "위한" (2) would leave the particle
  // on it. "に向けた" (4) comes before "に向け" (3) and "向け" (2) for the same reason. "앞에서" means in
  // front of people here and earlier in back_times.
  static const List list = longest_first({U"के लिए", U"साठी", U"करिता", U"এর জন্য", U"জন্য", U"க்காக", U"కోసం",
                                          U"కొరకు", U"을 위한", U"를 위한", U"위한", U"대상", U"대상으로", U"대상의",
                                          U"에게", U"向け", U"向けの", U"のための", U"に向けた", U"に向けて", U"に向け", U"看的",
                                          U"을 위해", U"를 위해", U"için",
                                          U"számára", U"részére", U"한테", U"앞에서",
                                          // Hindi written in Latin letters
                                          U"ke liye", U"ke liya", U"ke lie"});
  return list;
}

// Names the audience outright, as in "audience: nurses". Some entries include the verb, since
// "audience" alone would leave "will be" in front of the people in "the audience will be nurses".
const std::vector<std::u32string>& audience_labels() {
  // The sort gives "the audience will be" (20), "the audience is" (15), "audience is" (11),
  // "audience" (8). "público-alvo" (12) precedes "público" (7), and Romanian "publicul" (8)
  // precedes "public" (6), which other languages share.
  static const List list = longest_first({U"audience", U"the audience is", U"the audience will be", U"audience is",
                                          U"target audience", U"zielgruppe", U"publikum", U"public", U"public cible",
                                          U"público", U"audiencia", U"audiência", U"público-alvo", U"audiens",
                                          U"khán giả", U"người xem", U"người nghe", U"ผู้ฟัง", U"คนดู", U"ผู้ชม", U"กลุ่มเป้าหมาย", U"กลุ่มผู้ฟัง", U"กลุ่มผู้ชม", U"กลุ่มคนดู", U"คนฟัง", U"दर्शक", U"청중", U"대상", U"対象", U"聴衆", U"受众",
                                          U"观众", U"觀眾", U"听众", U"聽眾", U"对象", U"對象", U"đối tượng",
                                          U"izleyiciler", U"dinleyiciler", U"hedef kitle", U"publiczność", U"odbiorcy", U"słuchacze", U"widzowie", U"widownia",
                                          U"posluchači", U"diváci", U"cílová skupina", U"poslucháči",
                                          U"аудитория", U"слушатели", U"аудиторія", U"слухачі", U"publiek",
                                          U"doelgroep", U"målgrupp", U"målgruppe", U"الجمهور", U"الفئة المستهدفة",
                                          U"khalayak", U"publicul", U"publicul țintă", U"közönség", U"célcsoport",
                                          U"κοινό", U"pubblico", U"destinatari", U"الحضور", U"hallgatóság", U"kitle",
                                          U"dinleyici kitlesi", U"ऑडियंस", U"श्रोता", U"सुनने वाले", U"देखने वाले", U"ακροατές"});
  return list;
}

// Words that begin something new after a noun phrase and so show where the phrase may stop: before
// "who" in "nurses who work nights", before "next" in "the board next Tuesday". Relative words,
// prepositions, participles and words of time are together here because each can follow a noun
// directly.
const std::vector<std::u32string>& clause_starters() {
  // "in order" (8) precedes "in" (2), and "qu'" stands beside "que" for a following vowel. A
  // preposition may also belong to the people themselves, as in "parents in Berlin", which the
  // table cannot tell from a new clause.
  static const List list = longest_first({
      U"that", U"who", U"which", U"whose", U"to", U"about", U"on", U"so", U"because", U"explaining", U"where",
      U"when", U"while", U"in order", U"showing", U"presenting", U"covering", U"including", U"at", U"in", U"with",
      U"next", U"this", U"tomorrow", U"today",
      U"qui", U"que", U"qu'", U"sur", U"afin", U"avec", U"en", U"welche", U"über", U"um",
      U"zum", U"zur", U"mit", U"am", U"sobre", U"con", U"com", U"yang", U"tentang", U"mengenai", U"agar", U"về",
      U"mà", U"để", U"ที่", U"เกี่ยวกับ", U"เรื่อง", U"जो",
  });
  return list;
}

// Nouns for people who may listen, which help to tell "for our new nurses" from "for ten minutes".
// Collectives such as "board" and departments such as "buchhaltung" count as people. There is no
// rule here for forming words, so inflected forms are entries one by one: Czech "žáci", "žáky" and
// "žáků" are pupils in three cases.
const std::vector<std::u32string>& listener_words() {
  // Some entries are the end of others: "学生" (2) ends "中学生" and "大学生" (3), and "giám đốc" (8) ends
  // "ban giám đốc" (12). Sorted, the exact group is met before the general one. Words that several
  // groups share, such as "team" and "parents", stay in as repeats; a repeat fits the same text
  // and changes no result.
  static const List list = longest_first({
      U"team", U"teams", U"student", U"students", U"pupils", U"learners", U"kids", U"children", U"grade", U"graders",
      U"grade students", U"investor", U"investors", U"board", U"customer", U"customers", U"client", U"clients",
      U"staff", U"employees", U"colleagues", U"coworkers", U"co-workers", U"workers", U"managers", U"executives",
      U"partners", U"class", U"classes", U"audience", U"audiences", U"beginners", U"parents", U"teachers",
      U"members", U"leaders", U"developers", U"engineers", U"people", U"adults", U"seniors", U"newcomers",
      U"volunteers", U"donors", U"community", U"public", U"users", U"visitors", U"guests", U"family", U"friends",
      U"readers", U"school", U"committee", U"council", U"panel", U"jury", U"interns", U"trainees", U"hires",
      U"residents", U"citizens", U"patients", U"doctors", U"nurses", U"buyers", U"shoppers", U"fans", U"everyone",
      U"stakeholders", U"shareholders", U"sponsors", U"judges", U"recruiters", U"researchers", U"scientists",
      U"experts", U"club", U"group", U"department", U"management", U"leadership", U"owners", U"founders",
      U"year-olds", U"freshmen", U"undergraduates", U"retailers", U"distributors", U"suppliers", U"nurses",
      // crews, troops and those new to a school or a job
      U"crew", U"crews", U"scouts", U"cub scouts", U"troop", U"undergrads", U"sophomores", U"attendees", U"participants",
      U"cadets", U"recruits", U"apprentices", U"freshers", U"pfadfinder", U"pfadfinderinnen", U"escoteiros", U"escoteiras", U"padvinders",
      U"scouter", U"speidere",
      U"élèves", U"étudiants", U"investisseurs", U"équipe", U"clients", U"partenaires", U"collègues", U"salariés",
      U"employés", U"enfants", U"parents", U"membres", U"direction", U"classe",
      // members, in the languages the lists below lack them in
      U"mitglieder", U"mitgliedern", U"miembros", U"membros", U"membri", U"soci", U"iscritti", U"leden", U"anggota", U"medlemmar",
      U"medlemmer", U"członków",
      U"członkowie", U"членов", U"члены",
      U"schüler", U"schülerinnen", U"studenten", U"studierende", U"investoren", U"kunden", U"kundinnen",
      U"partner", U"mitarbeiter", U"mitarbeitende", U"mitarbeitenden", U"mitarbeiterinnen", U"kollegen", U"kolleginnen", U"kinder", U"eltern", U"vorstand", U"klasse",
      U"verein", U"team", U"führungskräfte", U"azubis", U"lehrlinge", U"teilnehmer", U"teilnehmende", U"besucher", U"anfänger",
      U"einsteiger", U"käufer", U"mieter", U"nutzer", U"gäste", U"bürger",
      U"estudiantes", U"alumnos", U"inversores", U"inversionistas", U"equipo", U"clientes", U"socios",
      U"empleados", U"niños", U"padres", U"directivos", U"clase", U"club",
      U"alunos", U"estudantes", U"investidores", U"equipe", U"parceiros", U"funcionários", U"crianças", U"pais",
      U"turma", U"clube", U"equipa", U"aprendizes", U"aprendices", U"apprentis", U"apprenties",
      U"siswa", U"mahasiswa", U"murid", U"investor", U"tim", U"pelanggan", U"mitra", U"karyawan", U"anak-anak", U"anak",
      U"orang tua", U"kelas", U"klub",
      U"học sinh", U"sinh viên", U"nhà đầu tư", U"đội", U"nhóm", U"khách hàng", U"đối tác", U"nhân viên",
      U"trẻ em", U"phụ huynh", U"lớp", U"người nhà", U"công nhân", U"nông dân", U"giáo viên",
      U"นักเรียน", U"นักศึกษา", U"นักลงทุน", U"ทีม", U"ลูกค้า", U"พันธมิตร", U"พนักงาน", U"เด็ก", U"ผู้ปกครอง",
      U"ชมรม", U"ผู้บริหาร",
      U"छात्र", U"छात्रों", U"विद्यार्थी", U"विद्यार्थियों", U"निवेशक", U"निवेशकों", U"टीम", U"ग्राहक", U"ग्राहकों",
      U"कर्मचारी", U"कर्मचारियों", U"स्टाफ", U"सदस्य", U"सदस्यों", U"बच्चे", U"बच्चों", U"माता-पिता", U"कक्षा", U"विद्यार्थ्यांसाठी",
      U"ছাত্র", U"ছাত্রছাত্রী", U"শিক্ষার্থী", U"বিনিয়োগকারী", U"மாணவர்கள்", U"மாணவர்", U"విద్యార్థులు",
      U"학생", U"학생들", U"학년", U"투자자", U"투자자들", U"팀", U"팀원", U"팀원들", U"고객", U"고객들", U"파트너",
      U"직원", U"직원들", U"아이들", U"학부모", U"동아리", U"임원", U"임원진", U"경영진", U"신입사원", U"반",
      U"学生", U"生徒", U"中学生", U"高校生", U"小学生", U"大学生", U"投資家", U"チーム", U"顧客", U"お客様",
      U"パートナー", U"社員", U"従業員", U"子供", U"子ども", U"保護者", U"クラブ", U"経営陣", U"新入社員", U"クラス",
      U"投资者", U"投资人", U"团队", U"客户", U"合作伙伴", U"员工", U"孩子", U"家长", U"俱乐部", U"同事", U"领导",
      U"班", U"studenti", U"alunni", U"bambini", U"colleghi", U"clienti", U"scuola", U"scuole", U"leerlingen", U"kinderen", U"klanten",
      U"collega's", U"uczniów", U"studentów", U"dzieci", U"klientów", U"школьников", U"студентов", U"детей",
      U"клиентов", U"коллег", U"инвесторов", U"toeristen", U"barn", U"elever", U"jovens", U"adolescentes", U"adolescents",
      U"시니어", U"어르신", U"어르신들", U"노인", U"ผู้สูงอายุ", U"ผู้ใหญ่",
      // People, friends and staff in general, whoever they are.
      U"gente", U"personas", U"gens", U"personnes", U"leute", U"menschen", U"persone", U"pessoas", U"orang",
      U"mensen", U"ludzi", U"люди", U"людей", U"insanlar", U"लोग", U"लोगों", U"परिवार", U"परिवारों", U"दोस्त",
      U"दोस्तों", U"amigos", U"amis", U"freunde", U"amici", U"teman", U"bạn bè", U"เพื่อน", U"友達", U"朋友",
      U"小朋友", U"친구", U"친구들", U"personal", U"personale", U"personeel",
      // Nordic parents, staff, members and those who take part, as written without an article
      U"föräldrar", U"foreldre", U"forældre", U"anställda", U"ansatte", U"medarbetare", U"medarbeidere", U"medarbejdere",
      U"deltagare", U"deltakere", U"deltagere", U"utövare", U"utøvere", U"udøvere", U"spelare", U"spillere", U"lärare",
      U"lærere", U"tränare", U"trenere", U"trænere", U"invånare", U"innbyggere", U"indbyggere", U"beboere", U"boende",
      U"kolleger", U"kollegor", U"kollegaer", U"medlemmer", U"medlemmar", U"turis", U"wisatawan", U"tamu", U"tamu-tamu", U"klien", U"nasabah", U"khách",
      U"đoàn",
      U"pelajar", U"peserta", U"pengunjung", U"penonton", U"pembaca", U"pekerja", U"pemula", U"pendengar",
      // visitors and tourists in the scripts without spaces and in Korean
      U"観光客", U"旅行者", U"来館者", U"訪問者", U"游客", U"遊客", U"访客", U"訪客", U"관광객", U"방문객", U"นักท่องเที่ยว",
      // The young and the old.
      U"youth", U"teens", U"teenagers", U"scouts", U"cub scouts", U"pfadfinder", U"escoteiros", U"jóvenes", U"jeunes", U"giovani", U"jugendliche", U"remaja", U"thanh niên",
      U"retirees", U"retraités", U"pensionati", U"jubilados", U"aposentados", U"rentner", U"senioren", U"personas mayores",
      // Neighbours and residents of a place.
      U"neighbours", U"neighbors", U"vecinos", U"voisins", U"vicini", U"nachbarn", U"vizinhos", U"buren",
      U"condomini", U"inquilini", U"moradores", U"habitants", U"bewohner", U"tetangga", U"warga", U"hàng xóm",
      U"cư dân", U"居民", U"住民",
      // Boards and committees that lead a company or a body.
      U"comité", U"comitato", U"junta", U"diretoria", U"direção", U"directiva", U"consejo", U"consiglio",
      U"conselho", U"bestuur", U"directie", U"zarząd", U"styrelsen", U"совета", U"совет", U"geschäftsleitung",
      U"geschäftsführung", U"leitung", U"メンバー", U"成员", U"멤버", U"conseil",
      // Groups and associations of any kind.
      U"groupe", U"gruppe", U"grupo", U"gruppo", U"groep", U"klas", U"kelompok", U"hội", U"กลุ่ม", U"समूह", U"모임",
      U"小组", U"pessoal", U"público", U"pubblico", U"publik",
      U"วัยรุ่น", U"青少年", U"청소년", U"若者", U"किशोर", U"किशोरों", U"युवा", U"युवाओं",
      // Listeners in languages the decks are not written in, as requests name them
      U"uczniowie", U"studenci", U"žáci", U"žáky", U"studenty", U"turisté", U"turisti", U"школьники", U"студенты",
      U"дети", U"туристы", U"студенти", U"учні", U"учнів", U"діти", U"дітей", U"öğrenciler", U"öğrencilere",
      U"studenter", U"elevi", U"studenți", U"diákok", U"diákoknak", U"μαθητές", U"φοιτητές", U"طلاب", U"الطلاب",
      U"المهندسين", U"الموظفين", U"الأطفال", U"المعلمين", U"scolari",
      U"sousedy", U"sousedé", U"sousedů", U"skauty", U"skauti", U"rodiče", U"rodičů", U"učitele", U"učitelé",
      U"učitelů", U"zaměstnance", U"zaměstnanců", U"kolegy", U"kolegů", U"děti", U"dětí", U"žáků", U"študentov",
      U"žiakov", U"žiaci", U"rodičov", U"učiteľov", U"kolegov", U"deti", U"zamestnancov", U"фермерів", U"батьків",
      U"вчителів", U"колег", U"працівників", U"туристів", U"студентів", U"школярів", U"фермеров", U"родителей",
      U"учителей", U"сотрудников", U"учеников", U"ученики", U"sąsiadów", U"rodziców", U"nauczycieli", U"pracowników",
      U"kolegów", U"harcerzy", U"kanak-kanak", U"murid-murid", U"pekerja", U"ibu bapa", U"guru-guru", U"rakan sekerja",
      U"copii", U"părinți", U"profesori", U"colegi", U"angajați", U"turiști", U"gyerekek", U"szülők", U"tanárok",
      U"kollégák", U"dolgozók", U"παιδιά", U"γονείς", U"τουρίστες", U"επισκέπτες", U"πελάτες", U"εθελοντές", U"κατοίκους", U"κάτοικοι", U"μέλη", U"εκπαιδευτικούς", U"συναδέλφους", U"υπαλλήλους", U"الموظفون",
      U"المعلمون", U"الأولاد", U"أولياء الأمور", U"الزملاء", U"العملاء", U"المستثمرين", U"المزارعين", U"çocuklar",
      U"veliler", U"çalışanlar", U"meslektaşlar", U"barnen", U"föräldrar", U"lärare", U"kollegor", U"anställda",
      U"forældre", U"lærere", U"kolleger", U"ansatte", U"foreldre", U"elevene",
      U"turisty", U"turistů", U"návštěvníky", U"návštěvníků", U"seniory", U"seniorů", U"zákazníky", U"zákazníků",
      U"hosty", U"důchodce", U"leśników", U"turystów", U"seniorów", U"klientów", U"gości", U"туристов", U"пенсионеров",
      U"гостей", U"покупателей",
      U"turister", U"turisterna", U"turistene", U"besökare", U"besøkende", U"gäster", U"gjester", U"gæster", U"kunder",
      U"kunderna", U"medarbetare", U"medarbejdere", U"deltagare", U"deltakere", U"deltagere", U"medlemmar",
      U"medlemmer", U"ansatte", U"elevene", U"eleverna", U"barna", U"børnene", U"köpare", U"nybörjare", U"användare",
      U"lärare", U"förare", U"boende", U"købere", U"brugere", U"kjøpere", U"brukere",
      // Arabic persons, with the article and without
      U"مهندسين", U"المهندسين", U"موظفين", U"الموظفين", U"معلمين", U"المعلمين", U"مدرسين", U"المدرسين", U"مزارعين",
      U"المزارعين", U"مستثمرين", U"المستثمرين", U"ميكانيكيين", U"الميكانيكيين", U"أطباء", U"الأطباء", U"ممرضين",
      U"الممرضين", U"ممرضات", U"الممرضات", U"طلاب", U"الطلاب", U"طالبات", U"الطالبات", U"تلاميذ", U"التلاميذ",
      U"أطفال", U"الأطفال", U"آباء", U"الآباء", U"عملاء", U"العملاء", U"زبائن", U"الزبائن", U"مديرين", U"المديرين",
      U"سياح", U"السياح", U"زوار", U"الزوار", U"ضيوف", U"الضيوف", U"متطوعين", U"المتطوعين", U"مبتدئين", U"المبتدئين", U"باحثين",
      U"الباحثين", U"مطورين", U"المطورين", U"لاعبين", U"اللاعبين", U"موظفي", U"الموظفي", U"طلبة", U"الطلبة",
      U"colegii", U"copiii", U"elevii", U"elevilor", U"studenții", U"studenților", U"părinții", U"părinților",
      U"profesorii", U"profesorilor", U"clienții", U"clienților", U"angajații", U"angajaților", U"turiștii",
      U"turiștilor",
      U"turisták", U"tanárok", U"vendégek", U"hallgatók", U"vezetők", U"ügyfelek", U"befektetők", U"munkatársak",
      // Those one reports to.
      U"boss", U"bosses", U"jefe", U"jefes", U"chefe", U"patron", U"bos", U"atasan", U"pimpinan", U"direksi",
      U"ban giám đốc", U"giám đốc", U"lãnh đạo", U"sếp", U"bé", U"các bé", U"董事会", U"董事會", U"老板", U"上司", U"役員",
      U"상사", U"बॉस", U"प्रबंधन",
      // Nurses, volunteers, trainees, managers and buyers.
      U"enfermeiros", U"enfermeiras", U"enfermeros", U"enfermeras", U"infirmiers", U"infirmières", U"perawat", U"y tá",
      U"พยาบาล", U"voluntários", U"voluntárias", U"voluntarios", U"voluntarias", U"bénévoles", U"freiwillige", U"relawan",
      U"tình nguyện viên", U"อาสาสมัคร", U"stagiaires", U"estagiários", U"becarios", U"praktikanten", U"cadres",
      U"gerentes", U"gestores", U"manajer", U"pembeli", U"compradores", U"acheteurs", U"käufer",
      U"學生", U"員工", U"團隊", U"客戶", U"家長", U"成員", U"同學", U"同学", U"老師", U"老师", U"관광객", U"관광객들",
      U"pelaku", U"pelaku usaha",
      // Those who run a business of their own.
      U"empresarios", U"empresarias", U"empresários", U"empresárias", U"emprendedores", U"empreendedores", U"unternehmer",
      U"unternehmern", U"unternehmerinnen", U"imprenditori", U"ondernemers", U"entrepreneurs", U"pengusaha", U"doanh nhân",
      U"chủ doanh nghiệp", U"ผู้ประกอบการ", U"企业家", U"老板们", U"経営者", U"사장님들", U"사업자", U"उद्यमी", U"उद्यमियों",
      // Staff and the mothers and fathers of a neighbourhood.
      U"スタッフ", U"스태프", U"ibu-ibu", U"bapak-bapak", U"bapak-bapak dan ibu-ibu",
      // Relatives and grandparents.
      U"relatives", U"parientes", U"familiares", U"proches", U"verwandte", U"verwandten", U"parenti", U"kerabat", U"họ hàng",
      U"ญาติ", U"亲戚", U"親戚", U"친척", U"रिश्तेदार", U"रिश्तेदारों", U"grandparents", U"abuelos", U"avós", U"grands-parents",
      U"großeltern", U"nonni", U"kakek nenek", U"ông bà", U"祖父母", U"조부모",
      // Mothers and fathers, as parents call each other ("para los papás", "for the moms", "voor de ouders");
      // "papas" without the accent are potatoes.
      U"papás", U"mamás", U"papis", U"mamis", U"madres", U"moms", U"dads", U"mums", U"mothers", U"fathers", U"mamans",
      U"mères", U"pères", U"mütter", U"väter", U"mamme", U"genitori", U"ouders", U"moeders", U"vaders",
      U"mães", U"mamães", U"papais", U"cha mẹ", U"bố mẹ", U"ba mẹ", U"부모", U"부모님", U"両親", U"父母", U"爸妈", U"爸媽",
      U"familieleden", U"grootouders", U"abuelitos", U"अभिभावक", U"अभिभावकों",
      U"cousins", U"aunts", U"uncles", U"primos", U"primas", U"tíos", U"tías", U"tios", U"tias", U"cousines", U"oncles",
      U"tantes", U"cugini", U"zii", U"cousinen", U"tanten", U"neven", U"nichten",
      // Departments, named for the people who work in them.
      U"buchhaltung", U"abteilung", U"vertrieb", U"personalabteilung", U"comptabilité", U"contabilidad", U"contabilidade",
      U"contabilità", U"boekhouding", U"afdeling", U"księgowość", U"бухгалтерия", U"muhasebe", U"ekonomiavdelningen",
      U"avdelningen", U"departemen", U"phòng kế toán", U"ฝ่ายบัญชี", U"หัวหน้างาน", U"หัวหน้า", U"会计部", U"経理部", U"회계팀",
  });
  return list;
}

// Signs that an answer speaks of a target language: verbs of translating, bare prepositions
// ("into", "auf") and words for language ("idioma", "bahasa"). A preposition alone proves little,
// as "in" is also in filler_words and count_qualifiers; translate_verbs is the narrower set.
const std::vector<std::u32string>& translate_words() {
  // "write everything in" (19), "write it in" (11) and "write in" (8) come before "in" (2). Korean
  // "으로" (2) goes before "로" (1): "영문으로" then leaves "영문", where the shorter particle would leave
  // "영문으".
  static const List list = longest_first({U"translate", U"translated", U"translation", U"übersetze", U"übersetzen",
                                          U"übersetzt", U"traduis", U"traduire", U"traduisez", U"traduce", U"traducir",
                                          U"traduza", U"traduzir", U"terjemahkan", U"dịch", U"แปล", U"अनुवाद", U"번역",
                                          U"翻訳", U"翻译", U"write it in", U"write everything in", U"write in",
                                          U"in", U"into", U"auf", U"en", U"em", U"para", U"naar", U"dalam", U"bằng", U"ins", U"로", U"으로",
                                          U"で", U"用", U"में", U"เป็น", U"ภาษา", U"tiếng", U"bahasa", U"language",
                                          U"sprache", U"langue", U"idioma", U"língua"});
  return list;
}

// Words that mean translating by themselves, without the prepositions of translate_words.
// "translated" and "translation" are in that table and not here. The Japanese, Korean and Hindi
// entries are the nouns their verbs are built on, so "翻訳" fits "翻訳して" as its beginning.
const std::vector<std::u32string>& translate_verbs() {
  // "traduzir" (8), "traduzi" (7) and "traduz" (6) each begin with the next one. Chinese "翻译" and
  // "翻成" (2) precede "翻" (1), and "अनुवाद करें" precedes "अनुवाद", which would leave the auxiliary
  // "करें" over.
  static const List list = longest_first({U"translate", U"übersetze", U"übersetzen", U"traduis", U"traduisez", U"traduire",
                                          U"traduce", U"traducir", U"traduza", U"traduzir", U"traduci", U"tradurre", U"vertaal", U"vertalen", U"przetłumacz", U"переведи",
                                          U"переведите", U"terjemahkan", U"dịch", U"แปล", U"अनुवाद", U"번역", U"翻訳", U"翻译",
                                          U"traduz", U"traduzi", U"traduce", U"tradurre", U"översätt", U"oversæt", U"oversett",
                                          U"çevir", U"翻成", U"翻譯", U"译成", U"翻", U"अनुवाद करें", U"अनुवाद कीजिए"});
  return list;
}

// Places in the conversation that a remark can point back to. With as_markers and saying_verbs
// they make up phrases such as "wie oben gesagt", which takes one word from each table.
const std::vector<std::u32string>& back_places() {
  // Korean "위에" and Japanese "上に" include their particle, so the bare nouns "위" and "上" are not
  // entries. Phrases such as "first message" and "di atas" are matched with their space.
  static const List list = longest_first({U"above", U"first message", U"oben", U"ci-dessus", U"arriba", U"acima",
                                          U"sopra", U"hierboven", U"powyżej", U"выше", U"di atas", U"ở trên",
                                          U"ข้างบน", U"ऊपर", U"위에", U"上記", U"上に", U"上面"});
  return list;
}

const std::vector<std::u32string>& back_times() {
  // Dutch "al" (2) begins English "already" (7) and would leave "ready" if tried first. "前にも" (3)
  // precedes "前に" (2), which would leave "も".
  static const List list = longest_first({U"already", U"earlier", U"before", U"schon", U"bereits", U"déjà", U"ya",
                                          U"já", U"già", U"al", U"już", U"уже", U"sudah", U"đã", U"แล้ว", U"पहले",
                                          U"이미", U"앞에서", U"앞서", U"아까", U"さっき", U"前にも", U"前に", U"已经", U"前面"});
  return list;
}

// Words of likeness that tie a request to something said before. "as" and "comme" stand before the
// clause, while Korean "듯이" and Japanese "ように" follow the verb: "말했듯이" is "말했" from saying_verbs
// and then "듯이".
const std::vector<std::u32string>& as_markers() {
  // "same as" (7) contains "as" (2) and comes first. "like" is in wanting_verbs and filler_words
  // too, and Italian "come" is spelled like the English verb, so these words need their neighbours
  // to be read.
  static const List list = longest_first({U"as", U"like", U"same as", U"wie", U"comme", U"como", U"come", U"zoals",
                                          U"jak", U"как", U"seperti", U"như", U"ตามที่", U"जैसा", U"듯이", U"ように",
                                          U"通り", U"像"});
  return list;
}

// Verbs of having said or written. Polish and Russian past forms change with the speaker's gender,
// so "pisałem" and "pisałam", "писал" and "писала" are listed in pairs.
const std::vector<std::u32string>& saying_verbs() {
  // "писала" (6) precedes "писал" (5), and "l'ai dit" (8) precedes "dit" (3). Korean "말했" is a
  // stem without its ending, so as a beginning it fits "말했어요" as well as "말했듯이". Vietnamese "nói"
  // has no separate past form and fits a request to say something too.
  static const List list = longest_first({
      U"said", U"told", U"listed", U"mentioned", U"gave", U"wrote", U"written", U"gesagt", U"genannt", U"erwähnt",
      U"geschrieben", U"dit", U"donné", U"mentionné", U"écrit", U"l'ai dit", U"dije", U"dicho", U"mencioné", U"escribí",
      U"disse", U"dito", U"mencionei", U"escrevi", U"detto", U"scritto", U"zei", U"gezegd", U"genoemd", U"mówiłem",
      U"mówiłam", U"pisałem", U"pisałam", U"говорил", U"говорила", U"писал", U"писала", U"bilang", U"sebutkan",
      U"tulis", U"nói", U"บอก", U"कहा", U"बताया", U"말했", U"말한", U"적었", U"言った", U"書いた", U"说", U"說", U"写",
  });
  return list;
}


// Words that may surround a change to the whole deck: verbs ("make", "cambia"), the asking around
// them ("can", "puedes") and judgements that amount to a request ("would be better"). As "you" and
// "be" are entries, finding one does not by itself show that an edit is asked for.
const std::vector<std::u32string>& edit_verbs() {
  // "be" (2) begins "better" (6), so it is tried later. "switch to" (9) precedes "switch" (6).
  // Separable verbs are listed in halves, "füge" with "hinzu" and "voeg" with "toe", because the
  // thing added stands between them. In "改成英文" the entry "改成" leaves "英文", where the single "成"
  // would leave "改" over as well.
  static const List list = longest_first({
      U"make", U"put", U"switch", U"change", U"turn", U"set", U"keep", U"write", U"go", U"translate", U"can", U"could",
      U"add", U"take", U"füge", U"hinzu", U"ajoute", U"ajoutez", U"añade", U"agrega", U"adicione", U"aggiungi", U"voeg",
      U"toe", U"dodaj", U"добавь", U"tambahkan", U"thêm",
      U"you", U"mach", U"mache", U"machen", U"stell", U"setz", U"schreib", U"ändere", U"halte", U"kannst", U"du",
      U"fais", U"faites", U"mets", U"mettez", U"mettre", U"passe", U"passez", U"rends", U"rendez", U"écris", U"change",
      U"garde", U"peux-tu", U"pouvez-vous", U"mets-le", U"mettez-le", U"fais-le", U"faites-le", U"rends-le",
      U"traduis-le", U"traduisez-le", U"passe-le", U"haz", U"hazla", U"hazlo", U"pon", U"ponla", U"ponlo", U"cambia",
      U"escribe", U"deja", U"déjala", U"puedes", U"faça", U"faz", U"coloque", U"põe", U"mude", U"escreva", U"deixe",
      U"torne", U"pode", U"fai", U"falla", U"fallo", U"metti", U"mettila", U"scrivi", U"rendi", U"rendila", U"puoi",
      U"maak", U"zet", U"verander", U"schrijf", U"houd", U"kun", U"je", U"zrób", U"zmień", U"napisz", U"przetłumacz",
      U"możesz", U"сделай", U"сделайте", U"переведи", U"переведите", U"поменяй", U"напиши", U"можешь", U"buat",
      U"ubah", U"jadikan", U"làm", U"chuyển", U"đổi", U"ทำให้", U"เปลี่ยน", U"करो", U"करें", U"बनाओ", U"바꿔", U"바꿔 주세요",
      U"바꿔주세요", U"해 주세요", U"해줘", U"してください", U"して", U"にして", U"変えて", U"改成", U"换成", U"变成", U"弄", U"lass", U"laat",
      U"翻译成", U"翻成", U"译成", U"成",
      U"pasa", U"pásala", U"pásalo", U"passa", U"passe", U"umstellen", U"stell um", U"zet om", U"switch to",
      U"deixar", U"deixa", U"deixe", U"dejar", U"déjala", U"fazer", U"hacer", U"faire", U"rendre", U"machen", U"lassen",
      U"bikin", U"bikinin", U"buatin", U"jadiin", U"ganti", U"kar", U"कर दो", U"कर दे", U"कर दीजिए", U"कर दें", U"कर दीजिये",
      U"कीजिए", U"बना दो", U"बना दीजिए", U"作って", U"作ってもらえますか", U"もらえますか", U"もらえる", U"くれますか",
      U"くれる", U"ますか", U"できますか", U"만들어", U"만들어 줄 수 있어", U"줄 수 있어", U"줄 수 있어요", U"줄 수 있나요",
      U"수 있어", U"수 있나요", U"줄래", U"주세요", U"ได้ไหม", U"ได้มั้ย", U"ได้", U"yap", U"yapar mısın", U"yapabilir misin",
      U"yapabilir misiniz", U"udělat", U"udělej", U"můžeš", U"be", U"ser", U"estar", U"être", U"sein", U"essere", U"zijn",
      U"能不能", U"可不可以", U"可以吗", U"可以", U"能", U"做", U"好吗", U"行吗",
      // asking by suggesting or judging ("what if we do it in English", "Spanish would be better")
      U"what if", U"how about", U"y si", U"e se", U"et si", U"hacemos", U"fazemos", U"faisons", U"facciamo", U"machen wir",
      U"would be better", U"would be nicer", U"is better", U"better", U"sería mejor", U"es mejor", U"wäre besser",
      U"ist besser", U"serait mieux", U"c'est mieux", U"seria melhor", U"é melhor", U"sarebbe meglio", U"lebih baik",
      U"sẽ tốt hơn", U"tốt hơn", U"ดีกว่า", U"बेहतर होगा", U"बेहतर", U"のほうがいい", U"の方がいい", U"がいい", U"더 좋아요",
      U"比较好", U"更好", U"que sea", U"que seja", U"que soit", U"che sia",
      // Arabic, Hungarian, Greek
      U"اجعل", U"اجعله", U"اجعلها", U"خليه", U"خليها", U"خلي", U"خلّي", U"legyen", U"csináld", U"tedd", U"κάνε", U"κάν'", U"κάν", U"κάντε",
      U"doe",
  });
  return list;
}

// Pronouns that can stand for the deck, as "es" does in "mach es kürzer". "la", "le", "das" and
// "o" are articles too, so they point to the deck where no noun follows them.
const std::vector<std::u32string>& deck_pronouns() {
  // "これを英語にして" splits into "これを" from here, "にして" from edit_verbs and "英語", the part that is left.
  // "これ" (2) tried first would leave "を" in front of the language. "이것을" (3) before "이것" (2) and
  // "cái này" (7) before "này" (3) follow the same rule.
  static const List list = longest_first({U"it", U"this", U"them", U"es", U"das", U"sie", U"le", U"la", U"les", U"lo",
                                          U"los", U"o", U"a", U"isso", U"het", U"dit", U"to", U"ją", U"его", U"это",
                                          U"её", U"ini", U"nó", U"này", U"これ", U"이거", U"这个", U"它",
                                          U"hem", U"ji", U"ça", U"esto", U"esta", U"isto", U"itu", U"cái này", U"これを",
                                          U"それ", U"이것을", U"이것", U"이걸", U"그것", U"这", U"इसका", U"इसकी", U"इसको",
                                          U"इसे", U"นี้", U"อันนี้",
                                          U"την", U"το", U"її", U"ее", U"den", U"det"});
  return list;
}

// Ways of asking for less. Some begin with the word for more: "plus court", "más corta", "mais
// curto" and "più breve" open with entries of more_words. A reader that asks that table first
// would take "plus courte" for a wish for more.
const std::vector<std::u32string>& fewer_words() {
  // "ít hơn" (6) precedes "ít" (2) and "少一点" (3) precedes "少" (1), so the word of degree does not
  // stay behind. Verbs such as "减少" and "kurangi" stand among the comparatives, as both ask for
  // the same change.
  static const List list = longest_first({
      U"shorter", U"fewer", U"less", U"kürzer", U"knapper", U"weniger", U"plus court", U"plus courte", U"moins",
      U"más corta", U"más corto", U"menos", U"mais curta", U"mais curto", U"più breve", U"più corta", U"più corto",
      U"meno", U"korter", U"minder", U"krótsza", U"krótszą", U"krótsze", U"krócej", U"mniej", U"короче", U"меньше",
      U"lebih pendek", U"lebih sedikit", U"kurangi", U"ngắn hơn", U"ít hơn", U"ít", U"bớt", U"สั้นลง", U"น้อยลง", U"छोटा",
      U"छोटी", U"कम", U"短く", U"少なく", U"減らして", U"少", U"短一点", U"短一些", U"少一点", U"少一些", U"少点", U"减少",
      U"짧게", U"줄여", U"적게",
      // Russian, Ukrainian, Czech, Slovak, Turkish, Nordic, Arabic, Malay, Romanian, Hungarian, Greek
      U"покороче", U"поменьше", U"коротше", U"менше", U"kratší", U"méně", U"kratšiu", U"menej", U"daha kısa",
      U"daha az", U"kısalt", U"kortare", U"färre", U"kortere", U"færre", U"أقصر", U"أقل", U"kurangkan",
      U"lebih ringkas", U"mai scurtă", U"mai scurt", U"mai puține", U"rövidebb", U"kevesebb", U"πιο σύντομη",
      U"πιο σύντομο", U"λιγότερες", U"λιγότερο",
  });
  return list;
}

// Ways of asking for more length or more detail, without telling the two apart: "länger" and
// "ausführlicher" are equals here. "plus" is French for more, but in conjunctions and
// point_joiners it joins items, so "intro plus summary" contains an entry without asking for more.
const std::vector<std::u32string>& more_words() {
  // The French run comes out as "plus détaillée" (14), "plus détaillé" (13), "plus longue" (11),
  // "plus long" (9) and "plus" (4), with the bare word last. Hindi "ज़्यादा" is listed with and
  // without the dot under its first letter, which changes the code points though not the word.
  static const List list = longest_first({
      U"longer", U"more", U"deeper", U"länger", U"mehr", U"ausführlicher", U"detaillierter", U"plus long",
      U"plus longue", U"plus", U"plus détaillée", U"plus détaillé", U"más larga", U"más largo", U"más", U"más detallada",
      U"mais longa", U"mais longo", U"mais", U"mais detalhada", U"più lunga", U"più lungo", U"più", U"più dettagliata",
      U"langer", U"meer", U"uitgebreider", U"gedetailleerder", U"dłuższa", U"dłuższą", U"dłuższe", U"więcej",
      U"bardziej szczegółowa", U"bardziej szczegółową", U"длиннее", U"больше", U"подробнее", U"lebih panjang",
      U"lebih banyak", U"lebih detail", U"lebih rinci", U"dài hơn", U"nhiều hơn", U"nhiều", U"chi tiết hơn", U"ยาวขึ้น",
      U"มากขึ้น", U"ละเอียดขึ้น", U"लंबा", U"लंबी", U"ज़्यादा", U"ज्यादा", U"अधिक", U"विस्तार से", U"長く", U"多く",
      U"増やして", U"詳しく", U"もっと", U"多", U"长一点", U"长一些", U"多一点", U"多一些", U"多点", U"增加", U"详细一点",
      U"详细一些", U"更详细", U"길게", U"늘려", U"많이", U"자세히", U"자세하게",
      U"подлиннее", U"побольше", U"поподробнее", U"довше", U"довшою", U"більше", U"детальніше", U"delší", U"více",
      U"podrobnější", U"dlhšiu", U"viac", U"podrobnejšiu", U"daha uzun", U"daha fazla", U"daha detaylı", U"längre",
      U"fler", U"mer detaljerad", U"længere", U"lengre", U"flere", U"mere detaljeret", U"أطول", U"أكثر",
      U"أكثر تفصيلا", U"mai lungă", U"mai lung", U"mai multe", U"mai detaliată", U"hosszabb", U"több", U"részletesebb",
      U"πιο μεγάλη", U"περισσότερες", U"πιο αναλυτική",
  });
  return list;
}

// Words that can accompany a wish for more or less without turning it round. In "a bit more
// detail" the words "bit" and "detail" come from here and "more" from more_words; in "plus de
// détails" so do "de" and "détails".
const std::vector<std::u32string>& extent_words() {
  // Some nouns carry their object particle: "枚数を減らして" is "枚数を" from here and "減らして" from
  // fewer_words, with nothing left over. "もっと" is in more_words as well; here it strengthens the
  // word after it, and in "もっと短く" that word asks for less. "un po'" (6) precedes "po'" (3).
  static const List list = longest_first({
      U"detail", U"details", U"detailed", U"depth", U"content", U"bit", U"little", U"lot", U"much", U"way", U"de", U"d'",
      U"di", U"van", U"dei",
      U"details", U"tiefe", U"inhalt", U"bisschen", U"etwas", U"viel", U"détails", U"détail", U"beaucoup",
      U"detalle", U"detalles", U"poco", U"mucho", U"detalhes", U"pouco", U"dettagli", U"dettaglio", U"po'", U"un po'",
      U"molto", U"beetje", U"veel", U"szczegółów", U"trochę", U"dużo", U"подробностей", U"деталей", U"немного",
      U"чуть", U"detail", U"sedikit", U"chi tiết", U"một chút", U"hơn", U"หน่อย", U"रखो", U"少し", U"ちょっと", U"もっと", U"一点", U"一些", U"几", U"再", U"更", U"더",
      U"조금", U"분량을", U"내용을", U"장수를", U"枚数を", U"内容を", U"页数",
  });
  return list;
}

// Openings that ask for something to be left out, with the thing after them. "lass" and "laat" are
// weak alone and are in edit_verbs as well; they mean dropping when "weg" from drop_tails follows
// the thing. Chinese "把" only puts the object ahead of its verb, as in "把价格去掉".
const std::vector<std::u32string>& drop_leads() {
  // "don't need" is listed whole, so that the denial is not taken by itself. "pas besoin des" (14)
  // precedes "pas besoin de" (13), and "retirez" (7) precedes "retire" (6); the one letter would
  // otherwise open the name of the thing. "quitale" repeats "quítale" for those who type without
  // accents.
  static const List list = longest_first({
      U"drop", U"remove", U"delete", U"skip", U"cut", U"leave out", U"get rid of", U"take out", U"without", U"no more",
      U"ohne", U"entferne", U"streiche", U"streich", U"lösche", U"lass", U"sans", U"enlève", U"enlevez", U"supprime",
      U"supprimez", U"retire", U"retirez", U"sin", U"quita", U"quite", U"elimina", U"elimine", U"borra", U"saca",
      U"sem", U"tire", U"tira", U"remova", U"exclua", U"senza", U"togli", U"rimuovi", U"leva", U"zonder",
      U"verwijder", U"schrap", U"laat", U"bez", U"usuń", U"wyrzuć", U"pomiń", U"без", U"убери", U"уберите", U"удали",
      U"удалите", U"tanpa", U"hapus", U"buang", U"hilangkan", U"bỏ", U"xóa", U"không cần", U"ไม่เอา", U"ตัด", U"ลบ",
      U"去掉", U"删掉", U"删除", U"不要", U"拿掉", U"去除",
      U"don't need", U"do not need", U"no need for", U"pas besoin de", U"pas besoin du", U"pas besoin des",
      U"plus besoin de", U"quítale", U"quitale", U"sácale", U"elimínale", U"no hace falta", U"tirar", U"retirar",
      U"remover", U"apaga", U"apagar", U"exclui", U"excluir", U"não precisa de", U"não precisa do", U"não precisa da",
      U"nggak usah", U"gak usah", U"ga usah", U"tidak usah", U"tidak perlu", U"nggak perlu", U"gak perlu",
      U"把",
  });
  return list;
}

// Endings that ask for something to be left out, with the thing before them: a written list joined
// with generated Japanese forms. "去掉" is here and in drop_leads, since Chinese can say "去掉价格" or
// "把价格去掉".
const std::vector<std::u32string>& drop_tails() {
  // Particles are part of the ending: in "가격은 빼고" the entry "은 빼고" (4) leaves "가격", while "빼고" (2)
  // would leave the particle on it. "heraus" (6) ends in "raus" (4) and comes first, so that "he"
  // is not left on the thing before it.
  static const List list = longest_first({
      U"weg", U"raus", U"heraus", U"out", U"ออก", U"हटा दो", U"हटाएं", U"हटाओ", U"के बिना", U"を削除してください", U"を削除して", U"を削除",
      U"を外して", U"を外してください", U"は外してください", U"は外して", U"を消して", U"はいらない", U"は要らない", U"はなしで", U"抜きで", U"なしで", U"は不要", U"빼 주세요",
      U"빼주세요", U"빼 줘", U"빼줘", U"빼고", U"빼", U"삭제해 주세요", U"삭제해줘", U"삭제", U"없이", U"제외해 주세요",
      U"제외", U"去掉", U"删掉", U"删除", U"拿掉", U"不要了",
      U"çıkar", U"çıkart", U"kaldır", U"sil", U"は削除で", U"を削除で", U"は削除", U"は消して", U"はカットして", U"はカットで",
      U"はなしにして", U"は省いて", U"を省いて", U"은 빼고", U"는 빼고", U"那部分去掉", U"hoef niet", U"mag weg", U"kan weg",
      U"はやめてください", U"をやめてください", U"はやめて", U"をやめて",
      U"can go", U"can be dropped", U"can be removed", U"streichen", U"löschen", U"entfernen",
      U"weglassen", U"rausnehmen", U"herausnehmen", U"निकाल दो", U"निकाल दें", U"निकालो", U"निकाल दीजिए", U"हटा दीजिए",
      U"हटाइए", U"हटा दें", U"を消してください", U"は消してください", U"を削除してください", U"は削除してください",
      U"を外してください", U"없애 줘", U"없애 주세요", U"없애줘", U"지워 줘", U"지워 주세요", U"지워줘", U"빼 주세요",
      U"删了", U"去掉吧", U"删掉吧", U"拿掉吧", U"去了",
  });
  // Japanese builds the drop as a particle, a verb of taking out in its "-te" form and a word of asking:
  // "「X」は削ってください", "Xを抜いてほしい".
  static const List japanese = [] {
    // Copies the written endings of all languages, so the static named for Japanese holds the
    // complete table, and it is what the function returns.
    List out = list;
    // "は" marks the thing as the topic and "を" as the object. These verbs are used with either, so
    // each verb is paired with both.
    for (std::u32string_view particle : {U"は", U"を"}) {
      // The verbs stand in the form ending in "て", to which a word of asking can be joined
      // directly; the plain form "削る" could not take "ください".
      for (std::u32string_view verb : {U"削って", U"外して", U"消して", U"省いて", U"抜いて", U"取り除いて", U"削除して", U"カットして"}) {
        // 2 particles × 8 verbs × 8 askings give 128 entries. The empty asking keeps the bare
        // "を抜いて", which is a request by itself. Some results are in the written list already, such
        // as "を外してください", and are then held twice.
        for (std::u32string_view asking : {U"", U"ください", U"下さい", U"ほしい", U"欲しい", U"ほしいです", U"もらえますか", U"くれる"}) {
          // The pieces are views, which + does not join, so each becomes a string first: "は" +
          // "削って" + "ください" gives "は削ってください".
          out.push_back(std::u32string(particle) + std::u32string(verb) + std::u32string(asking));
        }
      }
    }
    // The bare form is generated before the longer ones that begin with it. Sorting puts
    // "を削除してください" (9) ahead of "を削除して" (5) and "を削除" (3), so "ください" is not left behind.
    return longest_first(std::move(out));
  }();
  return japanese;
}

// Words of ownership before a noun, as in "my team", listed for gender, number and case. Some
// coincide with words of other tables: "ma" is Italian for "but" in contrasts, and "mi" and "nos"
// are pronouns in asking_pronouns.
const std::vector<std::u32string>& possessives() {
  // Romanian "mei" (3) begins German "mein" (4), which begins five longer forms. For "meinem team"
  // the entry of 6 letters leaves "team", while "mei" would leave "nem team". "mi" (2) likewise
  // begins "mis", "mio", "miei" and "mine", and comes after them.
  static const List list = longest_first({
      U"my", U"our", U"your", U"mein", U"meine", U"meinen", U"meiner", U"meinem", U"unser", U"unsere", U"unseren",
      U"unserer", U"unserem", U"mon", U"ma", U"mes", U"notre", U"nos", U"mi", U"mis", U"nuestro", U"nuestra",
      U"nuestros", U"nuestras", U"meu", U"minha", U"meus", U"minhas", U"nosso", U"nossa", U"nossos", U"nossas",
      U"mio", U"mia", U"miei", U"mie", U"nostro", U"nostra", U"nostri", U"nostre", U"mijn", U"onze", U"ons",
      U"mój", U"moja", U"moich", U"mojej", U"mojego", U"moim", U"nasz", U"nasza", U"naszych", U"naszej", U"naszego",
      U"мой", U"моя", U"моих", U"моей", U"моего", U"наш", U"наша", U"наших", U"нашей", U"нашего",
      U"min", U"mitt", U"mina", U"vår", U"vårt", U"våra", U"mine", U"vores",
      U"우리", U"저희", U"मेरे", U"मेरी", U"मेरा", U"हमारे", U"हमारी", U"हमारा",
      U"mé", U"mým", U"mými", U"moje", U"mojí", U"mých", U"naše", U"našim", U"našich", U"mojich", U"mojim", U"мои",
      U"моим", U"наши", U"нашим", U"мої", U"моїх", U"моїм", U"наші", U"мій", U"benim", U"mei", U"mele", U"noștri",
      U"noastre", U"meines", U"unseres",
  });
  return list;
}


// Words that open a reason, a purpose or a concession hanging on another clause. "so that" is an
// entry, while the bare "so", which leads to a result, is in consequence_words.
const std::vector<std::u32string>& subordinators() {
  // "even though" (11) and "although" (8) both end in "though" (6) and come before it; tried
  // earlier, it would split them and leave "even" or "al" over. French "car" is spelled like the
  // English vehicle, so a match means a reason only if the text is French.
  static const List list = longest_first({
      U"because", U"since", U"although", U"though", U"which", U"so that", U"in order to", U"due to", U"as a result of",
      U"while", U"whereas", U"even if", U"even though", U"unless", U"thanks to",
      U"weil", U"da", U"obwohl", U"damit", U"sodass", U"wodurch",
      U"parce que", U"parce qu'", U"car", U"bien que", U"lorsque", U"puisque", U"afin de", U"afin que",
      U"porque", U"aunque", U"ya que", U"debido a", U"para que", U"embora", U"pois", U"já que", U"devido a",
      U"karena", U"meskipun", U"sehingga", U"vì", U"bởi vì", U"mặc dù", U"เพราะ", U"เนื่องจาก", U"क्योंकि",
  });
  return list;
}

}  // namespace tessaron::service::planner
