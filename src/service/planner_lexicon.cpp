#include "service/planner_lexicon.h"

#include <algorithm>
#include <initializer_list>

namespace tessaron::service::planner {

namespace {

using List = std::vector<std::u32string>;

// Longest first, so that a phrase wins over the word it starts with.
List longest_first(std::initializer_list<const char32_t*> words) {
  List out(words.begin(), words.end());
  std::stable_sort(out.begin(), out.end(), [](const auto& a, const auto& b) { return a.size() > b.size(); });
  return out;
}

}  // namespace

const std::vector<NumberWord>& number_words() {
  static const std::vector<NumberWord> table = [] {
    std::vector<NumberWord> t = {
        // English
        {U"one", 1}, {U"two", 2}, {U"three", 3}, {U"four", 4}, {U"five", 5}, {U"six", 6}, {U"seven", 7}, {U"eight", 8},
        {U"nine", 9}, {U"ten", 10}, {U"eleven", 11}, {U"twelve", 12}, {U"thirteen", 13}, {U"fourteen", 14},
        {U"fifteen", 15}, {U"sixteen", 16}, {U"seventeen", 17}, {U"eighteen", 18}, {U"nineteen", 19}, {U"twenty", 20},
        {U"thirty", 30}, {U"forty", 40}, {U"fifty", 50}, {U"a dozen", 12}, {U"dozen", 12}, {U"half a dozen", 6},
        {U"a couple of", 2}, {U"a few", 3},
        // German
        {U"ein", 1}, {U"eine", 1}, {U"eins", 1}, {U"zwei", 2}, {U"drei", 3}, {U"vier", 4}, {U"fünf", 5}, {U"sechs", 6},
        {U"sieben", 7}, {U"acht", 8}, {U"neun", 9}, {U"zehn", 10}, {U"elf", 11}, {U"zwölf", 12}, {U"dreizehn", 13},
        {U"vierzehn", 14}, {U"fünfzehn", 15}, {U"sechzehn", 16}, {U"siebzehn", 17}, {U"achtzehn", 18},
        {U"neunzehn", 19}, {U"zwanzig", 20}, {U"dreißig", 30}, {U"ein dutzend", 12}, {U"dutzend", 12},
        // French
        {U"un", 1}, {U"une", 1}, {U"deux", 2}, {U"trois", 3}, {U"quatre", 4}, {U"cinq", 5}, {U"six", 6}, {U"sept", 7},
        {U"huit", 8}, {U"neuf", 9}, {U"dix", 10}, {U"onze", 11}, {U"douze", 12}, {U"treize", 13}, {U"quatorze", 14},
        {U"quinze", 15}, {U"seize", 16}, {U"dix-sept", 17}, {U"dix-huit", 18}, {U"dix-neuf", 19}, {U"vingt", 20},
        {U"trente", 30}, {U"une douzaine", 12}, {U"douzaine", 12}, {U"une dizaine", 10}, {U"dizaine", 10},
        {U"une vingtaine", 20}, {U"vingtaine", 20},
        // Spanish
        {U"uno", 1}, {U"una", 1}, {U"dos", 2}, {U"tres", 3}, {U"cuatro", 4}, {U"cinco", 5}, {U"seis", 6}, {U"siete", 7},
        {U"ocho", 8}, {U"nueve", 9}, {U"diez", 10}, {U"once", 11}, {U"doce", 12}, {U"trece", 13}, {U"catorce", 14},
        {U"quince", 15}, {U"dieciséis", 16}, {U"diecisiete", 17}, {U"dieciocho", 18}, {U"diecinueve", 19},
        {U"veinte", 20}, {U"treinta", 30}, {U"una docena", 12}, {U"docena", 12},
        // Portuguese
        {U"um", 1}, {U"uma", 1}, {U"dois", 2}, {U"duas", 2}, {U"três", 3}, {U"quatro", 4}, {U"cinco", 5}, {U"seis", 6},
        {U"sete", 7}, {U"oito", 8}, {U"nove", 9}, {U"dez", 10}, {U"onze", 11}, {U"doze", 12}, {U"treze", 13},
        {U"catorze", 14}, {U"quatorze", 14}, {U"quinze", 15}, {U"dezesseis", 16}, {U"dezasseis", 16},
        {U"dezessete", 17}, {U"dezassete", 17}, {U"dezoito", 18}, {U"dezenove", 19}, {U"dezanove", 19},
        {U"vinte", 20}, {U"trinta", 30}, {U"uma dúzia", 12}, {U"dúzia", 12},
        // Indonesian
        {U"satu", 1}, {U"dua", 2}, {U"tiga", 3}, {U"empat", 4}, {U"lima", 5}, {U"enam", 6}, {U"tujuh", 7},
        {U"delapan", 8}, {U"sembilan", 9}, {U"sepuluh", 10}, {U"sebelas", 11}, {U"dua belas", 12},
        {U"tiga belas", 13}, {U"empat belas", 14}, {U"lima belas", 15}, {U"enam belas", 16}, {U"tujuh belas", 17},
        {U"delapan belas", 18}, {U"sembilan belas", 19}, {U"dua puluh", 20}, {U"tiga puluh", 30}, {U"selusin", 12},
        {U"lusin", 12},
        // Vietnamese
        {U"một", 1}, {U"hai", 2}, {U"ba", 3}, {U"bốn", 4}, {U"năm", 5}, {U"sáu", 6}, {U"bảy", 7}, {U"tám", 8},
        {U"chín", 9}, {U"mười", 10}, {U"mười một", 11}, {U"mười hai", 12}, {U"mười ba", 13}, {U"mười bốn", 14},
        {U"mười lăm", 15}, {U"mười sáu", 16}, {U"mười bảy", 17}, {U"mười tám", 18}, {U"mười chín", 19},
        {U"hai mươi", 20}, {U"ba mươi", 30}, {U"một tá", 12}, {U"tá", 12},
        // Thai
        {U"หนึ่ง", 1}, {U"สอง", 2}, {U"สาม", 3}, {U"สี่", 4}, {U"ห้า", 5}, {U"หก", 6}, {U"เจ็ด", 7}, {U"แปด", 8},
        {U"เก้า", 9}, {U"สิบ", 10}, {U"สิบเอ็ด", 11}, {U"สิบสอง", 12}, {U"สิบสาม", 13}, {U"สิบสี่", 14},
        {U"สิบห้า", 15}, {U"สิบหก", 16}, {U"สิบเจ็ด", 17}, {U"สิบแปด", 18}, {U"สิบเก้า", 19}, {U"ยี่สิบ", 20},
        {U"สามสิบ", 30}, {U"โหล", 12},
        // Hindi
        {U"एक", 1}, {U"दो", 2}, {U"तीन", 3}, {U"चार", 4}, {U"पाँच", 5}, {U"पांच", 5}, {U"छह", 6}, {U"छः", 6},
        {U"सात", 7}, {U"आठ", 8}, {U"नौ", 9}, {U"दस", 10}, {U"ग्यारह", 11}, {U"बारह", 12}, {U"तेरह", 13},
        {U"चौदह", 14}, {U"पंद्रह", 15}, {U"सोलह", 16}, {U"सत्रह", 17}, {U"अठारह", 18}, {U"उन्नीस", 19},
        {U"बीस", 20}, {U"तीस", 30}, {U"दर्जन", 12}, {U"एक दर्जन", 12},
        // Marathi
        {U"दोन", 2}, {U"पाच", 5}, {U"सहा", 6}, {U"नऊ", 9}, {U"दहा", 10}, {U"अकरा", 11}, {U"बारा", 12},
        {U"तेरा", 13}, {U"चौदा", 14}, {U"पंधरा", 15}, {U"सोळा", 16}, {U"सतरा", 17}, {U"अठरा", 18},
        {U"एकोणीस", 19}, {U"वीस", 20},
        // Bengali
        {U"এক", 1}, {U"দুই", 2}, {U"তিন", 3}, {U"চার", 4}, {U"পাঁচ", 5}, {U"ছয়", 6}, {U"সাত", 7}, {U"আট", 8},
        {U"নয়", 9}, {U"দশ", 10}, {U"এগারো", 11}, {U"বারো", 12}, {U"তেরো", 13}, {U"চোদ্দ", 14}, {U"চৌদ্দ", 14},
        {U"পনেরো", 15}, {U"ষোলো", 16}, {U"সতেরো", 17}, {U"আঠারো", 18}, {U"উনিশ", 19}, {U"কুড়ি", 20},
        {U"বিশ", 20},
        // Tamil
        {U"ஒன்று", 1}, {U"ஒரு", 1}, {U"இரண்டு", 2}, {U"மூன்று", 3}, {U"நான்கு", 4}, {U"ஐந்து", 5}, {U"ஆறு", 6},
        {U"ஏழு", 7}, {U"எட்டு", 8}, {U"ஒன்பது", 9}, {U"பத்து", 10}, {U"பதினொன்று", 11}, {U"பன்னிரண்டு", 12},
        {U"பதின்மூன்று", 13}, {U"பதினான்கு", 14}, {U"பதினைந்து", 15}, {U"பதினாறு", 16}, {U"பதினேழு", 17},
        {U"பதினெட்டு", 18}, {U"பத்தொன்பது", 19}, {U"இருபது", 20},
        // Telugu
        {U"ఒకటి", 1}, {U"ఒక", 1}, {U"రెండు", 2}, {U"మూడు", 3}, {U"నాలుగు", 4}, {U"ఐదు", 5}, {U"ఆరు", 6},
        {U"ఏడు", 7}, {U"ఎనిమిది", 8}, {U"తొమ్మిది", 9}, {U"పది", 10}, {U"పదకొండు", 11}, {U"పన్నెండు", 12},
        {U"పదమూడు", 13}, {U"పద్నాలుగు", 14}, {U"పదిహేను", 15}, {U"పదహారు", 16}, {U"పదిహేడు", 17},
        {U"పద్దెనిమిది", 18}, {U"పందొమ్మిది", 19}, {U"ఇరవై", 20},
        // Korean: native numbers (as counted with 장) and Sino-Korean ones
        {U"한", 1}, {U"하나", 1}, {U"두", 2}, {U"둘", 2}, {U"세", 3}, {U"셋", 3}, {U"네", 4}, {U"넷", 4}, {U"다섯", 5},
        {U"여섯", 6}, {U"일곱", 7}, {U"여덟", 8}, {U"아홉", 9}, {U"열", 10}, {U"열한", 11}, {U"열두", 12},
        {U"열세", 13}, {U"열네", 14}, {U"열다섯", 15}, {U"열여섯", 16}, {U"열일곱", 17}, {U"열여덟", 18},
        {U"열아홉", 19}, {U"스무", 20}, {U"스물", 20}, {U"오", 5}, {U"육", 6}, {U"칠", 7}, {U"팔", 8}, {U"구", 9},
        {U"십", 10}, {U"십이", 12}, {U"십오", 15}, {U"이십", 20},
        // Japanese and Chinese
        {U"一", 1}, {U"二", 2}, {U"两", 2}, {U"三", 3}, {U"四", 4}, {U"五", 5}, {U"六", 6}, {U"七", 7}, {U"八", 8},
        {U"九", 9}, {U"十", 10}, {U"十一", 11}, {U"十二", 12}, {U"十三", 13}, {U"十四", 14}, {U"十五", 15},
        {U"十六", 16}, {U"十七", 17}, {U"十八", 18}, {U"十九", 19}, {U"二十", 20}, {U"三十", 30},
        {U"1ダース", 12}, {U"一ダース", 12}, {U"ダース", 12}, {U"一打", 12},
        // Arabic
        {U"واحد", 1}, {U"اثنان", 2}, {U"اثنين", 2}, {U"ثلاث", 3}, {U"ثلاثة", 3}, {U"أربع", 4}, {U"أربعة", 4},
        {U"خمس", 5}, {U"خمسة", 5}, {U"ست", 6}, {U"ستة", 6}, {U"سبع", 7}, {U"سبعة", 7}, {U"ثمان", 8}, {U"ثماني", 8},
        {U"ثمانية", 8}, {U"تسع", 9}, {U"تسعة", 9}, {U"عشر", 10}, {U"عشرة", 10}, {U"اثنتي عشرة", 12},
        {U"اثنا عشر", 12}, {U"خمس عشرة", 15}, {U"عشرين", 20}, {U"عشرون", 20}, {U"دزينة", 12},
    };
    std::stable_sort(t.begin(), t.end(), [](const auto& a, const auto& b) { return a.word.size() > b.word.size(); });
    return t;
  }();
  return table;
}

const std::vector<std::u32string>& slide_words() {
  static const List list = longest_first({
      U"slides", U"slide", U"pages", U"page", U"slideshow pages", U"folien", U"folie", U"seiten", U"seite",
      U"diapositives", U"diapositive", U"diapos", U"diapo", U"transparents", U"diapositivas", U"diapositiva",
      U"láminas", U"lámina", U"diapositivos", U"diapositivo", U"lâminas", U"páginas", U"halaman", U"salindia",
      U"trang", U"trang chiếu", U"สไลด์", U"หน้า", U"แผ่น", U"स्लाइड", U"स्लाइडें", U"स्लाइड्स", U"पेज", U"पृष्ठ",
      U"पाने", U"স্লাইড", U"পৃষ্ঠা", U"ஸ்லைடுகள்", U"ஸ்லைடு", U"ஸ்லைடுகளில்", U"பக்கங்கள்", U"స్లైడ్లు", U"స్లైడ్‌లు",
      U"స్లైడ్", U"పేజీలు", U"장", U"슬라이드", U"페이지", U"쪽", U"枚", U"スライド", U"ページ", U"张", U"張", U"页",
      U"頁", U"幻灯片", U"شرائح", U"شريحة", U"صفحات", U"صفحة",
  });
  return list;
}

const std::vector<std::u32string>& count_connectors() {
  static const List list = longest_first({U"of", U"de", U"d'", U"di", U"or so", U"-", U"ish", U"의", U"の"});
  return list;
}

const std::vector<std::u32string>& filler_words() {
  static const List list = longest_first({
      // English
      U"maybe", U"perhaps", U"about", U"around", U"roughly", U"approximately", U"approx", U"some", U"like", U"please",
      U"pls", U"make", U"made", U"it", U"its", U"it's", U"i", U"i'd", U"i'm", U"need", U"want", U"would", U"we", U"let's",
      U"lets", U"do", U"go", U"with", U"in", U"a", U"an", U"the", U"total", U"deck", U"of", U"or", U"so", U"just",
      U"only", U"max", U"maximum", U"at", U"most", U"least", U"up", U"to", U"should", U"be", U"is", U"are", U"good",
      U"ok", U"okay", U"yes", U"sure", U"thanks", U"thank", U"you", U"keep", U"use", U"using", U"very", U"quite",
      U"rather", U"more", U"set", U"sound", U"overall", U"but", U"also", U"then", U"give", U"me", U"have", U"has",
      U"all", U"everything", U"whole", U"write", U"into", U"long", U"no", U"than", U"fine", U"great", U"on", U"one's",
      U"somewhat", U"ish", U"really",
      // German
      U"bitte", U"etwa", U"ungefähr", U"circa", U"ca", U"so", U"mach", U"mache", U"macht", U"es", U"ich", U"brauche",
      U"möchte", U"hätte", U"gern", U"gerne", U"wir", U"mit", U"in", U"im", U"insgesamt", U"maximal", U"höchstens",
      U"sehr", U"eher", U"halte", U"halten", U"sie", U"sein", U"soll", U"sollte", U"sollen", U"der", U"die", U"das",
      U"den", U"alles", U"auf", U"ins", U"danke", U"ja", U"gut", U"schreib", U"schreibe", U"übersetze", U"bitte",
      // French
      U"s'il", U"vous", U"te", U"plaît", U"plait", U"environ", U"à", U"peu", U"près", U"fais", U"faites", U"faire",
      U"en", U"avec", U"je", U"veux", U"voudrais", U"nous", U"il", U"faut", U"très", U"plutôt", U"sur", U"le",
      U"la", U"les", U"des", U"du", U"tout", U"merci", U"oui", U"d'accord", U"garde", U"gardez", U"un", U"peu",
      // Spanish
      U"por", U"favor", U"unas", U"unos", U"alrededor", U"aproximadamente", U"haz", U"hazlo", U"hágalo", U"con",
      U"quiero", U"necesito", U"muy", U"el", U"los", U"las", U"todo", U"gracias", U"sí", U"mantén", U"más", U"menos",
      // Portuguese
      U"cerca", U"umas", U"uns", U"faça", U"faz", U"com", U"em", U"quero", U"preciso", U"muito", U"o", U"os", U"as",
      U"obrigado", U"obrigada", U"sim", U"mantenha", U"mais",
      // Indonesian
      U"tolong", U"sekitar", U"kira-kira", U"buat", U"buatkan", U"dengan", U"dalam", U"saya", U"mau", U"ingin",
      U"butuh", U"perlu", U"sangat", U"yang", U"aja", U"saja", U"ya", U"terima", U"kasih", U"dibuat", U"jadi",
      // Vietnamese
      U"khoảng", U"làm", U"ơn", U"với", U"bằng", U"tôi", U"cần", U"muốn", U"rất", U"nhé", U"nha", U"giúp", U"cho",
      U"hãy", U"khoảng chừng", U"tầm", U"cảm ơn",
      // Thai
      U"ประมาณ", U"ครับ", U"ค่ะ", U"คะ", U"นะ", U"หน่อย", U"ช่วย", U"ทำ", U"ด้วย", U"แบบ", U"เป็น", U"ให้", U"สัก",
      U"ขอ", U"เอา",
      // Hindi, Marathi, Bengali, Tamil, Telugu
      U"लगभग", U"कृपया", U"करीब", U"करें", U"बनाएं", U"बनाइए", U"बनाओ", U"में", U"की", U"का", U"के", U"से", U"चाहिए",
      U"मुझे", U"हों", U"हो", U"कुल", U"करा", U"करा.", U"साधारण", U"দয়া করে", U"প্রায়", U"করুন", U"தயவுசெய்து",
      U"சுமார்", U"దయచేసి", U"సుమారు",
      // Korean
      U"정도", U"으로", U"로", U"해", U"주세요", U"해주세요", U"해 주세요", U"줘", U"부탁해요", U"부탁합니다", U"쯤",
      U"약", U"대략", U"으로요", U"로요", U"요", U"하게", U"하고", U"좀", U"만들어", U"만들어줘", U"만들어 주세요",
      U"전체", U"총", U"이내", U"내외", U"분량", U"분량으로", U"정도로", U"정도로요",
      // Japanese
      U"くらい", U"ぐらい", U"程度", U"約", U"で", U"お願いします", U"ください", U"して", U"にして", U"感じ", U"ほど",
      U"の", U"に", U"な", U"全部", U"くらいで", U"ぐらいで", U"程度で", U"お願い",
      // Chinese
      U"大约", U"左右", U"请", U"做", U"用", U"的", U"一些", U"个", U"吧", U"大概",
      // Arabic
      U"حوالي", U"من", U"فضلك", U"من فضلك", U"لو سمحت", U"تقريبا", U"في",
  });
  return list;
}

const std::vector<std::u32string>& tone_words() {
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
  });
  return list;
}

const std::vector<std::u32string>& tone_markers() {
  static const List list = longest_first({U"tone", U"voice", U"style", U"ton", U"tonfall", U"stil", U"tono", U"tom",
                                          U"estilo", U"nada", U"gaya", U"giọng", U"giọng văn", U"phong cách", U"โทน",
                                          U"น้ำเสียง", U"टोन", U"शैली", U"톤", U"말투", U"분위기", U"어조", U"トーン",
                                          U"口調", U"雰囲気", U"语气", U"风格", U"語気"});
  return list;
}

const std::vector<std::u32string>& conjunctions() {
  static const List list = longest_first({U"and", U"&", U"as well as", U"plus", U"und", U"sowie", U"et", U"y", U"e",
                                          U"dan", U"serta", U"và", U"และ", U"และก็", U"और", U"तथा", U"एवं", U"আর", U"এবং",
                                          U"மற்றும்", U"మరియు", U"आणि", U"그리고", U"및", U"および", U"及び", U"以及", U"و"});
  return list;
}

const std::vector<std::u32string>& request_leads() {
  static const List list = longest_first({
      U"can you please", U"can you", U"could you please", U"could you", U"would you please", U"would you",
      U"will you", U"please", U"i need", U"i want", U"i'd like", U"i would like", U"help me", U"help me with",
      U"i'm looking for", U"i am looking for", U"we need", U"give me", U"let's make", U"let's do", U"let's create",
      U"make", U"create", U"build", U"prepare", U"write", U"draft", U"design", U"put together", U"generate",
      U"do", U"me", U"us", U"i'm giving", U"i am giving", U"i'm preparing", U"i am preparing", U"i have to give",
      U"i need to give", U"i'm presenting", U"i am presenting", U"i'm doing", U"i have", U"we're giving",
      U"we are giving", U"hi", U"hello", U"hey", U"i'm making", U"slides for", U"slides on", U"slides about",
      U"ich brauche", U"ich möchte", U"ich hätte gern", U"ich hätte gerne", U"kannst du", U"könntest du",
      U"können sie", U"könnten sie", U"bitte", U"erstelle", U"erstellen sie", U"mach", U"mache", U"machen sie",
      U"hallo", U"wir brauchen", U"mir", U"uns", U"eine präsentation über", U"folien über", U"folien zu",
      U"je voudrais", U"j'aimerais", U"j'ai besoin d'", U"j'ai besoin de", U"peux-tu", U"pouvez-vous",
      U"pourrais-tu", U"pourriez-vous", U"fais", U"faites", U"fais-moi", U"crée", U"créez", U"prépare",
      U"préparez", U"s'il te plaît", U"s'il vous plaît", U"bonjour", U"il me faut", U"nous avons besoin d'",
      U"necesito", U"quiero", U"puedes", U"podrías", U"podría", U"haz", U"hazme", U"crea", U"créame", U"prepara",
      U"prepárame", U"por favor", U"me gustaría", U"hola", U"necesitamos",
      U"preciso de", U"preciso", U"quero", U"pode", U"podes", U"você pode", U"poderia", U"faça", U"faz",
      U"crie", U"cria", U"prepare", U"gostaria de", U"olá", U"oi", U"precisamos de",
      U"saya butuh", U"saya perlu", U"saya ingin", U"saya mau", U"tolong", U"buatkan", U"buat", U"bisakah kamu",
      U"bisakah anda", U"mohon", U"halo", U"kami butuh",
      U"tôi cần", U"tôi muốn", U"hãy", U"làm ơn", U"tạo", U"giúp tôi", U"bạn có thể", U"xin chào", U"chào",
      U"làm giúp tôi", U"soạn",
      U"ช่วย", U"ช่วยทำ", U"ทำ", U"สร้าง", U"ฉันต้องการ", U"ผมต้องการ", U"ขอ", U"อยากได้",
      U"कृपया", U"मुझे", U"मेरे लिए", U"हमें",
      U"请", U"帮我", U"请帮我", U"做一个", U"制作", U"我需要", U"给我", U"我想要", U"我要", U"做", U"一个",
  });
  return list;
}

const std::vector<std::u32string>& request_tails() {
  static const List list = longest_first({
      U"만들어 주세요", U"만들어주세요", U"만들어 줘", U"만들어줘", U"부탁해요", U"부탁합니다", U"해 주세요", U"해주세요",
      U"필요해요", U"필요합니다", U"준비해 주세요", U"만들어 주실래요", U"작성해 주세요", U"을 만들어 주세요",
      U"를 만들어 주세요", U"을", U"를",
      U"を作ってください", U"作ってください", U"を作って", U"作って", U"お願いします", U"が欲しいです", U"が欲しい",
      U"が必要です", U"をお願いします", U"を作成してください", U"作成してください", U"を", U"ください",
      U"बनाइए", U"बनाएं", U"बनाओ", U"चाहिए", U"बना दो", U"बना दीजिए", U"तयार करा", U"बनवा",
      U"please", U"bitte", U"s'il vous plaît", U"s'il te plaît", U"por favor", U"tolong", U"nhé", U"ครับ", U"ค่ะ",
      U"ให้หน่อย", U"หน่อย", U"吧", U"谢谢", U"thanks", U"thank you",
  });
  return list;
}

const std::vector<std::u32string>& vehicle_words() {
  static const List list = longest_first({
      U"presentation", U"deck", U"slide deck", U"slides", U"slideshow", U"slide show", U"ppt", U"powerpoint",
      U"talk", U"lesson", U"lecture", U"keynote", U"speech", U"webinar", U"workshop", U"class", U"session",
      U"pitch deck", U"seminar", U"training", U"briefing", U"lesson plan", U"overview",
      U"präsentation", U"vortrag", U"folien", U"foliensatz", U"unterrichtsstunde", U"lektion", U"vorlesung",
      U"schulung", U"referat",
      U"présentation", U"exposé", U"cours", U"conférence", U"diaporama", U"leçon", U"formation",
      U"presentación", U"charla", U"clase", U"lección", U"conferencia", U"ponencia", U"diapositivas",
      U"apresentação", U"aula", U"palestra", U"treinamento",
      U"presentasi", U"pelajaran", U"materi", U"kuliah", U"pelatihan", U"salindia",
      U"bài thuyết trình", U"thuyết trình", U"bài giảng", U"bài học",
      U"การนำเสนอ", U"บทเรียน", U"งานนำเสนอ", U"สไลด์",
      U"प्रस्तुति", U"प्रेजेंटेशन", U"पाठ", U"व्याख्यान",
      U"발표", U"발표 자료", U"발표자료", U"수업", U"강의", U"프레젠테이션", U"슬라이드",
      U"プレゼン", U"プレゼンテーション", U"授業", U"講義", U"スライド", U"資料",
      U"演示", U"演示文稿", U"课", U"课程", U"讲座", U"幻灯片", U"汇报",
  });
  return list;
}

const std::vector<std::u32string>& subject_markers() {
  static const List list = longest_first({U"on", U"about", U"regarding", U"covering", U"explaining", U"introducing",
                                          U"that explains", U"which explains", U"to explain", U"that shows", U"showing",
                                          U"that introduces", U"to introduce", U"qui explique", U"die erklärt",
                                          U"que explica",
                                          U"titled", U"called", U"on the topic of", U"über", U"zum thema", U"zu",
                                          U"sur", U"à propos de", U"au sujet de", U"sobre", U"acerca de", U"tentang",
                                          U"mengenai", U"về", U"เกี่ยวกับ", U"के बारे में", U"पर", U"에 대한",
                                          U"에 관한", U"についての", U"について", U"に関する", U"关于", U"有关"});
  return list;
}

const std::vector<std::u32string>& point_leads() {
  static const List list = longest_first({
      U"covering", U"including", U"that covers", U"which covers", U"it should cover", U"it should include",
      U"we should talk about", U"we should cover", U"we'll cover", U"we will cover", U"let's talk about",
      U"i want to cover", U"i want to talk about", U"the main points are", U"main points", U"key points are",
      U"the topics are", U"wir sollten über", U"es soll um", U"nous devrions parler de", U"on doit parler de",
      U"deberíamos hablar de", U"devemos falar sobre",
      U"it should explain", U"please cover", U"please include", U"cover", U"include", U"mention", U"explain",
      U"focus on", U"focusing on", U"with a focus on", U"talk about", U"we need", U"the points are", U"namely",
      U"such as", U"and", U"or", U"also", U"plus", U"then", U"with", U"incl.",
      U"mit fokus auf", U"inklusive", U"einschließlich", U"und", U"auch", U"mit", U"über",
      U"avec", U"et", U"aussi", U"notamment", U"y compris", U"en particulier",
      U"incluyendo", U"con", U"y", U"también", U"incluindo", U"com", U"e", U"também",
      U"termasuk", U"dan", U"juga", U"dengan", U"bao gồm", U"và", U"cả", U"รวมถึง", U"และ", U"सहित", U"और",
      U"포함해서", U"그리고", U"및",
  });
  return list;
}

const std::vector<std::u32string>& point_labels() {
  static const List list = longest_first({U"topics", U"topic list", U"key points", U"points", U"agenda", U"sections",
                                          U"contents", U"outline", U"themen", U"punkte", U"inhalte", U"gliederung",
                                          U"points clés", U"sujets", U"plan", U"temas", U"puntos", U"tópicos",
                                          U"pontos", U"poin", U"topik", U"nội dung", U"ý chính", U"หัวข้อ", U"विषय",
                                          U"주제", U"목차", U"내용", U"ポイント", U"内容", U"目次", U"要点", U"内容要点"});
  return list;
}

const std::vector<std::u32string>& audience_leads() {
  static const List list = longest_first({
      U"for", U"aimed at", U"targeted at", U"targeting", U"meant for", U"intended for", U"it's for", U"it is for",
      U"this is for", U"it's aimed at", U"to present to", U"to show to", U"presenting to", U"pour", U"destiné à",
      U"destinée à", U"destiné aux", U"destinée aux", U"à destination de", U"à destination des", U"c'est pour",
      U"für", U"an", U"es ist für", U"gerichtet an", U"para", U"dirigido a", U"dirigida a", U"destinado a",
      U"destinada a", U"es para", U"é para", U"untuk", U"ditujukan untuk", U"cho", U"dành cho", U"สำหรับ",
      U"给", U"面向", U"针对", U"为",
  });
  return list;
}

const std::vector<std::u32string>& audience_tails() {
  static const List list = longest_first({U"के लिए", U"साठी", U"करिता", U"এর জন্য", U"জন্য", U"க்காக", U"కోసం",
                                          U"కొరకు", U"을 위한", U"를 위한", U"위한", U"대상", U"대상으로", U"대상의",
                                          U"에게", U"들에게", U"向け", U"向けの", U"のための", U"に向けた", U"看的"});
  return list;
}

const std::vector<std::u32string>& audience_labels() {
  static const List list = longest_first({U"audience", U"the audience is", U"the audience will be", U"audience is",
                                          U"target audience", U"zielgruppe", U"publikum", U"public", U"public cible",
                                          U"público", U"audiencia", U"audiência", U"público-alvo", U"audiens",
                                          U"khán giả", U"ผู้ฟัง", U"दर्शक", U"청중", U"대상", U"対象", U"聴衆", U"受众",
                                          U"观众"});
  return list;
}

const std::vector<std::u32string>& clause_starters() {
  static const List list = longest_first({
      U"that", U"who", U"which", U"whose", U"to", U"about", U"on", U"so", U"because", U"explaining", U"where",
      U"when", U"while", U"in order", U"showing", U"presenting", U"covering", U"including", U"at", U"in", U"with",
      U"next", U"this", U"tomorrow", U"today",
      U"qui", U"que", U"qu'", U"sur", U"afin", U"avec", U"en", U"welche", U"über", U"um",
      U"zum", U"zur", U"mit", U"am", U"sobre", U"con", U"com", U"yang", U"tentang", U"mengenai", U"agar", U"về",
      U"mà", U"để", U"ที่", U"เกี่ยวกับ", U"जो",
  });
  return list;
}

const std::vector<std::u32string>& listener_words() {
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
      U"élèves", U"étudiants", U"investisseurs", U"équipe", U"clients", U"partenaires", U"collègues", U"salariés",
      U"employés", U"enfants", U"parents", U"membres", U"direction", U"classe",
      U"schüler", U"schülerinnen", U"studenten", U"studierende", U"investoren", U"kunden", U"kundinnen",
      U"partner", U"mitarbeiter", U"mitarbeitende", U"kollegen", U"kinder", U"eltern", U"vorstand", U"klasse",
      U"verein", U"team", U"führungskräfte",
      U"estudiantes", U"alumnos", U"inversores", U"inversionistas", U"equipo", U"clientes", U"socios",
      U"empleados", U"niños", U"padres", U"directivos", U"clase", U"club",
      U"alunos", U"estudantes", U"investidores", U"equipe", U"parceiros", U"funcionários", U"crianças", U"pais",
      U"turma", U"clube",
      U"siswa", U"mahasiswa", U"murid", U"investor", U"tim", U"pelanggan", U"mitra", U"karyawan", U"anak-anak",
      U"orang tua", U"kelas", U"klub",
      U"học sinh", U"sinh viên", U"nhà đầu tư", U"đội", U"nhóm", U"khách hàng", U"đối tác", U"nhân viên",
      U"trẻ em", U"phụ huynh", U"lớp",
      U"นักเรียน", U"นักศึกษา", U"นักลงทุน", U"ทีม", U"ลูกค้า", U"พันธมิตร", U"พนักงาน", U"เด็ก", U"ผู้ปกครอง",
      U"ชมรม", U"ผู้บริหาร",
      U"छात्र", U"छात्रों", U"विद्यार्थी", U"विद्यार्थियों", U"निवेशक", U"निवेशकों", U"टीम", U"ग्राहक", U"ग्राहकों",
      U"कर्मचारी", U"कर्मचारियों", U"बच्चे", U"बच्चों", U"माता-पिता", U"कक्षा", U"विद्यार्थ्यांसाठी",
      U"ছাত্র", U"ছাত্রছাত্রী", U"শিক্ষার্থী", U"বিনিয়োগকারী", U"மாணவர்கள்", U"மாணவர்", U"విద్యార్థులు",
      U"학생", U"학생들", U"학년", U"투자자", U"투자자들", U"팀", U"팀원", U"팀원들", U"고객", U"고객들", U"파트너",
      U"직원", U"직원들", U"아이들", U"학부모", U"동아리", U"임원", U"임원진", U"경영진", U"신입사원", U"반",
      U"学生", U"生徒", U"中学生", U"高校生", U"小学生", U"大学生", U"投資家", U"チーム", U"顧客", U"お客様",
      U"パートナー", U"社員", U"従業員", U"子供", U"子ども", U"保護者", U"クラブ", U"経営陣", U"新入社員", U"クラス",
      U"投资者", U"投资人", U"团队", U"客户", U"合作伙伴", U"员工", U"孩子", U"家长", U"俱乐部", U"同事", U"领导",
      U"班",
  });
  return list;
}

const std::vector<std::u32string>& translate_words() {
  static const List list = longest_first({U"translate", U"translated", U"translation", U"übersetze", U"übersetzen",
                                          U"übersetzt", U"traduis", U"traduire", U"traduisez", U"traduce", U"traducir",
                                          U"traduza", U"traduzir", U"terjemahkan", U"dịch", U"แปล", U"अनुवाद", U"번역",
                                          U"翻訳", U"翻译", U"write it in", U"write everything in", U"write in",
                                          U"in", U"into", U"auf", U"en", U"em", U"dalam", U"bằng", U"ins", U"로", U"으로",
                                          U"で", U"用", U"में", U"เป็น", U"ภาษา", U"tiếng", U"bahasa", U"language",
                                          U"sprache", U"langue", U"idioma", U"língua"});
  return list;
}

const std::vector<std::pair<std::u32string, std::string>>& language_names() {
  static const std::vector<std::pair<std::u32string, std::string>> table = [] {
    std::vector<std::pair<std::u32string, std::string>> t = {
        {U"english", "en"}, {U"anglais", "en"}, {U"englisch", "en"}, {U"inglés", "en"}, {U"inglês", "en"},
        {U"inggris", "en"}, {U"tiếng anh", "en"}, {U"영어", "en"}, {U"英語", "en"}, {U"英语", "en"},
        {U"अंग्रेज़ी", "en"}, {U"अंग्रेजी", "en"}, {U"ภาษาอังกฤษ", "en"}, {U"อังกฤษ", "en"},
        {U"german", "de"}, {U"deutsch", "de"}, {U"deutsche", "de"}, {U"allemand", "de"}, {U"alemán", "de"},
        {U"alemão", "de"}, {U"jerman", "de"}, {U"tiếng đức", "de"}, {U"독일어", "de"}, {U"ドイツ語", "de"},
        {U"德语", "de"}, {U"जर्मन", "de"}, {U"ภาษาเยอรมัน", "de"},
        {U"french", "fr"}, {U"français", "fr"}, {U"francais", "fr"}, {U"französisch", "fr"}, {U"francés", "fr"},
        {U"francês", "fr"}, {U"prancis", "fr"}, {U"tiếng pháp", "fr"}, {U"프랑스어", "fr"}, {U"フランス語", "fr"},
        {U"法语", "fr"}, {U"फ़्रेंच", "fr"}, {U"फ्रेंच", "fr"}, {U"ภาษาฝรั่งเศส", "fr"},
        {U"spanish", "es"}, {U"español", "es"}, {U"espagnol", "es"}, {U"spanisch", "es"}, {U"espanhol", "es"},
        {U"spanyol", "es"}, {U"tiếng tây ban nha", "es"}, {U"스페인어", "es"}, {U"スペイン語", "es"},
        {U"西班牙语", "es"}, {U"स्पेनिश", "es"}, {U"ภาษาสเปน", "es"},
        {U"portuguese", "pt"}, {U"português", "pt"}, {U"portugais", "pt"}, {U"portugiesisch", "pt"},
        {U"portugués", "pt"}, {U"portugis", "pt"}, {U"tiếng bồ đào nha", "pt"}, {U"포르투갈어", "pt"},
        {U"ポルトガル語", "pt"}, {U"葡萄牙语", "pt"}, {U"पुर्तगाली", "pt"},
        {U"korean", "ko"}, {U"coréen", "ko"}, {U"koreanisch", "ko"}, {U"coreano", "ko"}, {U"korea", "ko"},
        {U"tiếng hàn", "ko"}, {U"한국어", "ko"}, {U"韓国語", "ko"}, {U"韩语", "ko"}, {U"कोरियाई", "ko"},
        {U"ภาษาเกาหลี", "ko"},
        {U"japanese", "ja"}, {U"japonais", "ja"}, {U"japanisch", "ja"}, {U"japonés", "ja"}, {U"japonês", "ja"},
        {U"jepang", "ja"}, {U"tiếng nhật", "ja"}, {U"일본어", "ja"}, {U"日本語", "ja"}, {U"日语", "ja"},
        {U"जापानी", "ja"}, {U"ภาษาญี่ปุ่น", "ja"},
        {U"chinese", "zh"}, {U"chinois", "zh"}, {U"chinesisch", "zh"}, {U"chino", "zh"}, {U"chinês", "zh"},
        {U"mandarin", "zh"}, {U"mandarin chinese", "zh"}, {U"tiongkok", "zh"}, {U"tiếng trung", "zh"},
        {U"중국어", "zh"}, {U"中国語", "zh"}, {U"中文", "zh"}, {U"汉语", "zh"}, {U"चीनी", "zh"}, {U"ภาษาจีน", "zh"},
        {U"indonesian", "id"}, {U"indonésien", "id"}, {U"indonesisch", "id"}, {U"indonesio", "id"},
        {U"indonésio", "id"}, {U"bahasa indonesia", "id"}, {U"tiếng indonesia", "id"}, {U"인도네시아어", "id"},
        {U"インドネシア語", "id"}, {U"印尼语", "id"},
        {U"vietnamese", "vi"}, {U"vietnamien", "vi"}, {U"vietnamesisch", "vi"}, {U"vietnamita", "vi"},
        {U"tiếng việt", "vi"}, {U"베트남어", "vi"}, {U"ベトナム語", "vi"}, {U"越南语", "vi"},
        {U"thai", "th"}, {U"thaï", "th"}, {U"thailändisch", "th"}, {U"tailandés", "th"}, {U"tailandês", "th"},
        {U"bahasa thailand", "th"}, {U"tiếng thái", "th"}, {U"태국어", "th"}, {U"タイ語", "th"}, {U"泰语", "th"},
        {U"ภาษาไทย", "th"},
        {U"hindi", "hi"}, {U"hindî", "hi"}, {U"힌디어", "hi"}, {U"ヒンディー語", "hi"}, {U"印地语", "hi"},
        {U"हिंदी", "hi"}, {U"हिन्दी", "hi"},
    };
    std::stable_sort(t.begin(), t.end(), [](const auto& a, const auto& b) { return a.first.size() > b.first.size(); });
    return t;
  }();
  return table;
}

const std::vector<std::u32string>& back_references() {
  static const List list = longest_first({
      U"already listed", U"listed them above", U"listed above", U"see above", U"as i said", U"as mentioned",
      U"mentioned above", U"i told you", U"already told", U"already said", U"already gave", U"already mentioned",
      U"in my first message", U"the ones above", U"same as above", U"schon oben", U"bereits genannt",
      U"oben genannt", U"wie gesagt", U"déjà dit", U"déjà donné", U"ci-dessus", U"comme dit", U"ya lo dije",
      U"ya los dije", U"arriba", U"já disse", U"acima", U"sudah saya sebutkan", U"di atas", U"đã nói", U"ở trên",
      U"บอกไปแล้ว", U"ข้างบน", U"ऊपर", U"이미 말했", U"위에", U"앞에서 말한", U"上記", U"さっき", U"上に書いた",
      U"上面", U"已经说", U"前面说",
  });
  return list;
}

const std::vector<std::pair<std::string, std::vector<std::u32string>>>& function_words() {
  static const std::vector<std::pair<std::string, std::vector<std::u32string>>> table = {
      {"en", {U"the", U"and", U"for", U"with", U"of", U"my", U"our", U"please", U"about", U"is", U"it", U"i",
              U"need", U"make", U"can", U"you", U"we", U"this", U"that", U"what", U"slides", U"want", U"should"}},
      {"de", {U"der", U"die", U"das", U"und", U"für", U"mit", U"ich", U"eine", U"ein", U"einen", U"bitte", U"über",
              U"folien", U"zu", U"von", U"nicht", U"ist", U"wir", U"unsere", U"unser", U"brauche", U"möchte",
              U"im", U"dem", U"den", U"auf", U"auch", U"klasse"}},
      {"fr", {U"le", U"la", U"les", U"et", U"pour", U"avec", U"une", U"des", U"je", U"sur", U"nos", U"notre",
              U"du", U"diapositives", U"s'il", U"vous", U"est", U"voudrais", U"il", U"au", U"aux", U"ton", U"mes",
              U"qui", U"dans"}},
      {"es", {U"el", U"los", U"las", U"y", U"con", U"una", U"sobre", U"del", U"necesito", U"favor",
              U"diapositivas", U"nuestro", U"nuestros", U"nuestra", U"quiero", U"es", U"mis", U"al", U"por", U"en"}},
      {"pt", {U"o", U"os", U"e", U"com", U"uma", U"um", U"sobre", U"do", U"da", U"preciso", U"nosso", U"nossa",
              U"você", U"quero", U"é", U"meus", U"ao", U"não", U"em", U"na", U"no"}},
      {"id", {U"dan", U"untuk", U"dengan", U"yang", U"saya", U"tentang", U"ini", U"itu", U"kami", U"tolong",
              U"buat", U"buatkan", U"presentasi", U"di", U"ke", U"dari", U"kita", U"slide"}},
  };
  return table;
}

const std::vector<std::u32string>& subordinators() {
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
