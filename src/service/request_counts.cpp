#include "service/request_counts.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "service/number_reading.h"
#include "service/planner_lexicon.h"
#include "service/request_edits.h"
#include "service/request_text.h"

namespace tessaron::service::planner::reading {

namespace {

// A number spelled out in words that ends at `end` ("sei", "vingt et un", "mười hai", "六", "다섯"): the
// last one to three words, or in a script without spaces the last one to ten characters ("สิบสอง").
std::optional<std::pair<std::size_t, int>> spelled_number_ending_at(const Text& text, std::size_t end) {
  if (end == 0 || !word_char(text.lower[end - 1])) return std::nullopt;
  if (spaceless(text.lower[end - 1])) {
    std::optional<std::pair<std::size_t, int>> found;
    for (std::size_t length = 1; length <= 10 && length <= end && spaceless(text.lower[end - length]); ++length) {
      if (auto value = number_word_value(std::u32string_view(text.lower).substr(end - length, length))) {
        found = std::make_pair(end - length, *value);
      }
    }
    return found;
  }
  std::optional<std::pair<std::size_t, int>> found;
  std::size_t from = end;
  for (int words_back = 0; words_back < 3 && from > 0; ++words_back) {
    std::size_t start = from;
    while (start > 0 && !is_space(text.lower[start - 1])) --start;
    if (start == from) break;
    if (auto value = number_word_value(std::u32string_view(text.lower).substr(start, end - start))) {
      found = std::make_pair(start, *value);
    }
    from = start;
    while (from > 0 && is_space(text.lower[from - 1])) --from;
  }
  return found;
}

// The number that ends at `end`: figures in any script, or a number word.
std::optional<std::pair<std::size_t, int>> number_ending_at(const Text& text, std::size_t end) {
  std::size_t i = end;
  int value = 0;
  int scale = 1;
  while (i > 0 && digit_value(text.lower[i - 1]) >= 0 && end - i < 3) {
    value += digit_value(text.lower[i - 1]) * scale;
    scale *= 10;
    --i;
  }
  if (i < end && (i == 0 || !word_char(text.lower[i - 1]) || spaceless(text.lower[i - 1]))) return std::make_pair(i, value);
  if (auto spelled = spelled_number_ending_at(text, end)) return spelled;
  for (const auto& number : number_words()) {
    const std::size_t size = number.word.size();
    if (size > end || text.lower.compare(end - size, size, number.word) != 0) continue;
    const std::size_t from = end - size;
    if (from == 0 || !word_char(text.lower[from - 1]) || spaceless(text.lower[from - 1]) || spaceless(number.word.front())) {
      return std::make_pair(from, number.value);
    }
  }
  return std::nullopt;
}

std::size_t leading_space(const Text& text) {
  std::size_t at = 0;
  while (at < text.size() && is_space(text.lower[at])) ++at;
  return at;
}

std::size_t skip_spaces_back(const Text& text, std::size_t end) {
  while (end > 0 && (is_space(text.lower[end - 1]) || text.lower[end - 1] == U'-')) --end;
  return end;
}

// Where the word that qualifies a count right before `from` starts; `from` when none does.
std::size_t qualifier_before(const Text& text, std::size_t from, bool outer) {
  // Prepositions and hedges qualify the figure itself: said before another qualifier, they belong to what
  // comes before ("talk about | no more than 8").
  static const List inner_only = {U"in", U"with", U"within", U"across", U"over", U"mit", U"auf", U"en", U"sur", U"con",
                                  U"em", U"com", U"dalam", U"trong", U"op", U"w", U"на", U"за", U"about", U"around",
                                  U"some", U"under", U"below", U"unas", U"unos", U"umas", U"uns", U"circa", U"rund"};
  const std::size_t end = skip_spaces_back(text, from);
  for (const auto& word : count_qualifiers()) {
    if (word.size() > end || text.lower.compare(end - word.size(), word.size(), word) != 0) continue;
    if (outer && one_of(inner_only, word)) continue;
    const std::size_t start = end - word.size();
    if (start == 0 || !word_char(text.lower[start - 1]) || spaceless(word.front())) return start;
  }
  return from;
}

// Where a count starts with the words that qualify it ("about eight slides", "environ dix"); a bound
// said with the words that ask for it stacks on it ("make that | no more than 9").
std::size_t with_qualifier(const Text& text, std::size_t from) {
  std::size_t start = qualifier_before(text, from, false);
  for (int more = 0; more < 2 && start != from; ++more) {
    const std::size_t outer = qualifier_before(text, start, true);
    if (outer == start) break;
    from = start;
    start = outer;
  }
  return start;
}

List with_all(List first, const List& more) {
  first.insert(first.end(), more.begin(), more.end());
  return first;
}

// "is plenty", "would be fine", "should be enough": a count said to be enough, with its copula.
const List& enough_said_after() {
  static const List list = [] {
    List out;
    for (const char32_t* copula : {U"is", U"are", U"would be", U"will be", U"should be"}) {
      for (const char32_t* enough : {U"fine", U"enough", U"plenty", U"good", U"ok", U"okay", U"great", U"perfect", U"sufficient",
                                     U"about right", U"ideal", U"plenty enough", U"more than enough", U"good enough"}) {
        out.push_back(std::u32string(copula) + U" " + enough);
      }
    }
    return longest_first(std::move(out));
  }();
  return list;
}

// "eigentlich reichen 8", "bastan 6": a verb of sufficing said before the count, as a second thought puts it.
const List& enough_said_first() {
  static const List list = longest_first({U"reicht", U"reichen", U"genügt", U"genügen", U"suffit", U"suffisent", U"basta",
                                          U"bastan", U"bastam", U"bastano", U"chega", U"alcanza", U"alcançam", U"cukup",
                                          U"đủ", U"yeter", U"yeterli", U"wystarczy", U"wystarczą", U"stačí", U"хватит",
                                          U"достаточно", U"räcker", U"riittää", U"volstaan", U"genoeg"});
  return list;
}

// Bounds and approximations said after a count ("8 slides max", "unas 9 más o menos", "十页以内",
// "5 से ज़्यादा नहीं", "3장만").
const List& bounds_after() {
  static const List bounds = longest_first(with_all(enough_said_after(), {
      U"max", U"max.", U"maximum", U"tops", U"at most", U"or so", U"or less", U"or fewer", U"höchstens", U"maximal",
      U"oder so", U"ou moins", U"environ", U"máximo", U"más o menos", U"mas o menos", U"o menos", U"mais ou menos",
      U"ou menos", U"massimo", U"più o meno", U"o meno", U"of zo", U"of minder", U"maks", U"saja", U"aja", U"tối đa",
      U"thôi", U"trở xuống", U"से ज़्यादा नहीं", U"से ज्यादा नहीं", U"से अधिक नहीं", U"से कम", U"तक", U"최대", U"이내",
      U"이하", U"내외", U"만", U"以内", U"以內", U"以下", U"まで", U"だけ", U"ぐらい", U"くらい", U"左右", U"就行", U"就好",
      U"정도", U"쯤", U"程度", U"前後", U"ほど",
      U"ขึ้นไป", U"พอ", U"ish",
      // "10 is fine", "5 diapos suffisent": enough said of the count
      U"is fine", U"is enough", U"are enough", U"are fine", U"will do", U"is good", U"should do", U"reicht", U"reichen",
      U"genügt", U"genügen", U"sind genug", U"ist gut", U"suffit", U"suffisent", U"ça suffit", U"c'est bien", U"ça ira",
      U"ça va", U"está bien", U"esta bien", U"están bien", U"bastan", U"basta", U"son suficientes", U"alcanza",
      U"está bom", U"tá bom", U"ta bom", U"bastam", U"são suficientes", U"chega", U"va bene", U"vanno bene", U"bastano",
      U"is genoeg", U"zijn genoeg", U"is goed", U"cukup", U"sudah cukup", U"aja cukup", U"là đủ", U"đủ", U"là được",
      U"ก็พอ", U"ก็ได้", U"พอแล้ว", U"काफी", U"काफ़ी", U"काफी हैं", U"काफ़ी हैं", U"ठीक है", U"ठीक रहेंगी", U"でいい",
      U"でいいです", U"で十分", U"で大丈夫", U"でお願いします", U"就够了", U"够了", U"就可以", U"就可以了", U"이면 돼요",
      U"면 돼요", U"이면 충분해요", U"면 충분해요", U"이면 돼", U"면 돼",
      U"would do", U"should suffice", U"will suffice", U"would suffice", U"wären genug", U"wären gut", U"würden reichen",
      U"sollten reichen", U"reichen völlig", U"reicht völlig", U"reichen aus", U"reicht aus", U"ce serait bien",
      U"ce serait parfait", U"seraient bien", U"suffiront", U"suffira", U"ça suffira", U"c'est assez", U"serían suficientes",
      U"sería suficiente", U"estaría bien", U"estarían bien", U"seriam suficientes", U"seria suficiente", U"seria bom",
      U"já está bom", U"sarebbero sufficienti", U"basterebbero", U"basterà", U"is prima", U"zijn prima", U"zou genoeg zijn",
      U"cukup kok", U"là vừa", U"là ổn", U"räcker", U"räcker gott", U"blir bra", U"wystarczy", U"wystarczą", U"хватит",
      U"φτάνουν", U"φτάνει", U"αρκούν", U"αρκεί", U"είναι αρκετές", U"elég", U"elég lesz", U"elegendő", U"ajung", U"ajunge",
      U"sunt de ajuns", U"e de ajuns", U"riittää", U"riittävät", U"er nok", U"holder", U"vystačí",
      U"काफी होंगी", U"काफ़ी होंगी", U"काफी होंगे", U"काफ़ी होंगे", U"काफी होगा", U"काफ़ी होगा", U"काफी रहेंगी",
      U"काफ़ी रहेंगी", U"ठीक रहेगा", U"ठीक रहेंगे", U"चलेंगी", U"चलेंगे", U"चलेगा",
      // "only", said after the count as a softener ("que sean 4 nomás", "só 5 mesmo", "6 saja", "8 only", "7 thôi")
      U"nomás", U"no más", U"nada más", U"solamente", U"nomas", U"mesmo", U"só", U"e só", U"nada mais", U"apenas", U"only",
      U"just", U"nur", U"seulement", U"pas plus", U"doang", U"aja ya", U"saja ya", U"solo", U"soltanto", U"alleen",
      U"tylko", U"только", U"ही",
      // "and that's it": "y ya", "und fertig", "et c'est tout"
      U"and that's it", U"that's it", U"y ya", U"y listo", U"nada más", U"und fertig", U"und gut", U"et c'est tout",
      U"e basta", U"e pronto", U"e chega", U"en klaar", U"aja cukup", U"là xong",
      U"достаточно", U"будет достаточно", U"yeterli", U"yeter", U"stačí", U"вистачить", U"يكفي", U"تكفي",
      // the whole said after it: "8 in total", "9 insgesamt", "7 au total", "6 łącznie"
      U"in total", U"in all", U"all told", U"insgesamt", U"im ganzen", U"au total", U"en tout", U"en total", U"no total",
      U"ao todo", U"in totale", U"in tutto", U"in totaal", U"totaal", U"secara keseluruhan", U"tổng cộng", U"łącznie",
      U"w sumie", U"celkem", U"celkom", U"всего", U"в целом", U"загалом", U"усього", U"toplam", U"totalt", U"i alt",
      U"összesen", U"συνολικά", U"în total", U"कुल", U"בסך הכל", U"إجمالا",
      // the slides named by a pronoun after the count: "10 of them", "8 davon", "6 de ellas"
      U"of them", U"davon", U"d'entre elles", U"de ellas", U"de ellos", U"delas", U"deles", U"di loro", U"daarvan",
      U"z nich", U"из них", U"з них", U"dari itu",
  }));
  return bounds;
}

// Nouns that count pieces of anything, said after a figure when the kind was named before it ("Folien
// …, 7 Stück", "slide 7 buah", "10 adet", "5 штук") or between the figure and the kind ("7 Stück Folien").
const List& piece_counters() {
  static const List counters = longest_first({
      U"pieces", U"pcs", U"stück", U"stk", U"stuks", U"stuk", U"pièces", U"unidades", U"unidad", U"pezzi", U"sztuk",
      U"sztuki", U"штук", U"штуки", U"шт", U"штуках", U"kusů", U"kusy", U"ks", U"adet", U"tane", U"buah", U"biji",
      U"cái", U"tấm", U"st", U"stycken", U"stk.", U"шт.",
  });
  return counters;
}

std::size_t with_bound_after(const Text& text, std::size_t to) {
  std::size_t from = to;
  while (from < text.size() && is_space(text.lower[from])) ++from;
  for (const auto& bound : bounds_after()) {
    if (text.lower.compare(from, bound.size(), bound) != 0) continue;
    const std::size_t end = from + bound.size();
    // "10장 만들어" holds no "만": a Hangul bound ends its word, but for a polite "요" or "로" after it.
    if (hangul(bound.back()) && end < text.size() && hangul(text.lower[end]) && text.lower[end] != U'요' && text.lower[end] != U'로') continue;
    // Particles of scripts without spaces are written on ("3枚までで", "3장만요").
    if (end == text.size() || !word_char(text.lower[end]) || spaceless(bound.back()) || hangul(bound.back())) return end;
  }
  return to;
}

// Where a range that ends with the count starts ("8 to 10 slides", "between 8 and 10", "de 8 a 10",
// "8到10页"): the count is its upper end, the lower one is no content.
std::size_t with_range_before(const Text& text, std::size_t from) {
  static const List joiners = longest_first({U"to", U"-", U"–", U"or", U"and", U"bis", U"oder", U"und", U"à", U"a", U"ou",
                                             U"et", U"y", U"o", U"e", U"tot", U"en", U"of", U"do", U"i", U"до", U"и",
                                             U"sampai", U"hingga", U"atau", U"đến", U"tới", U"hoặc", U"ถึง", U"หรือ", U"से",
                                             U"~", U"〜", U"～", U"到", U"至", U"或", U"에서"});
  static const List openers = longest_first({U"between", U"from", U"zwischen", U"von", U"entre", U"de", U"tra", U"fra",
                                             U"da", U"tussen", U"van", U"od", U"от", U"antara", U"dari", U"từ", U"khoảng",
                                             U"ระหว่าง", U"จาก"});
  std::size_t end = from;
  while (end > 0 && is_space(text.lower[end - 1])) --end;
  for (const auto& joiner : joiners) {
    if (joiner.size() > end || text.lower.compare(end - joiner.size(), joiner.size(), joiner) != 0) continue;
    const std::size_t at = end - joiner.size();
    if (word_char(joiner.front()) && !spaceless(joiner.front()) && at > 0 && word_char(text.lower[at - 1])) continue;
    auto low = number_ending_at(text, skip_spaces_back(text, at));
    if (!low) continue;
    std::size_t start = low->first;
    const std::size_t before = skip_spaces_back(text, start);
    for (const auto& opener : openers) {
      if (opener.size() > before || text.lower.compare(before - opener.size(), opener.size(), opener) != 0) continue;
      const std::size_t open = before - opener.size();
      if (open == 0 || !word_char(text.lower[open - 1])) {
        start = open;
        break;
      }
    }
    return start;
  }
  return from;
}

// Where a slide word stands as a word from `from`: Hangul counters are written on their figure ("8장").
std::size_t find_slide_word(const Text& text, std::u32string_view word, std::size_t from) {
  std::size_t at = find_phrase(text, word, from);
  if (!hangul(word.front())) return at;
  for (std::size_t raw = text.lower.find(word, from); raw != npos && raw < at; raw = text.lower.find(word, raw + 1)) {
    if (raw > 0 && digit_value(text.lower[raw - 1]) >= 0) return raw;
    // "열장", "다섯장": a native number word, a whole word of its own, written on as well.
    if (raw > 0 && hangul(text.lower[raw - 1])) {
      std::size_t start = raw;
      while (start > 0 && !is_space(text.lower[start - 1])) --start;
      if (number_word_value(std::u32string_view(text.lower).substr(start, raw - start))) return raw;
    }
  }
  return at;
}

const List& preferring_words();

// Words that take up a bare figure as the count: accepting it ("pode ser 7", "let's say 9", "sagen wir 8")
// or making the deck so ("fais-en 13", "make it 9", "hazlas 8"), said before the figure.
const List& count_asking_before() {
  static const List list = longest_first({
      U"can be", U"could be", U"let's say", U"lets say", U"say", U"make it", U"make them", U"let's do", U"go with",
      U"sagen wir", U"sagen wir mal", U"nehmen wir", U"mach", U"mach es", U"mach sie", U"machen wir", U"disons", U"mettons",
      U"fais-en", U"faites-en", U"fais-la", U"fais-le", U"faisons", U"on dit", U"puede ser", U"pueden ser", U"digamos",
      U"hazla", U"hazlo", U"hazlas", U"hazme", U"pon", U"ponle", U"pode ser", U"podem ser", U"pode", U"faz", U"faça",
      U"faz com", U"bota", U"põe", U"diciamo", U"facciamo", U"fanne", U"fai", U"falle", U"falla", U"fallo", U"può essere", U"laten we zeggen", U"maak er",
      U"boleh", U"bisa", U"bikin", U"jadikan", U"jadiin", U"có thể", U"để", U"cứ", U"làm", U"เอา", U"ทำ", U"可以", U"要",
      U"就", U"做", U"давай", U"пусть будет", U"пусть", U"сделай", U"сделайте", U"może być", U"zrób", U"olsun", U"yap",
      U"låt oss säga", U"gör", U"udělej", U"udělejte", U"zrób", U"zróbmy", U"зроби", U"зробімо", U"kör på", U"vi kör på", U"vi tar", U"doe", U"doe maar", U"neem", U"neem maar",
      // making the deck into so many: "gør det til 14", "gör det till 9", "make it into 8", "change it to 7"
      U"gør det til", U"gør den til", U"lav det til", U"gör det till", U"gör den till", U"gjør det til", U"gjør den til",
      U"make it into", U"change it to", U"set it to", U"bring it to",
      // the jussive: "que sean 9", "niech będzie 8", "let it be 7"
      U"que sean", U"que sea", U"que seja", U"que sejam", U"che siano", U"che sia", U"let it be", U"niech będzie", U"niech bedzie",
      U"niech będą", U"ať je", U"ať jsou", U"nech je", U"нехай буде", U"хай буде", U"нехай будуть", U"să fie", U"legyen",
      // a verb of putting with the partitive pronoun: "mets-en neuf", "prévoyez-en huit", "mettine sei"
      U"mets-en", U"mettez-en", U"prévois-en", U"prévoyez-en", U"prévois", U"prévoyez", U"pars sur", U"partons sur",
      U"mettine", U"mettiamone", U"ponle", U"ponles", U"bota", U"coloca", U"let's go with", U"lets go with",
      // a word of going on from what was said: "alors sept", "dann neun", "so eight"
      U"alors", U"donc", U"bon", U"dann", U"also", U"entonces", U"pues", U"então", U"allora", U"dus", U"then", U"so",
      // asking whether it may be so: "can we do 12", "können wir auf 12 (gehen)", "on peut faire 12"
      U"can we do", U"could we do", U"can we go with", U"could we go with", U"can you do", U"could you do", U"do", U"go for",
      U"können wir", U"könnten wir", U"können wir auf", U"könnten wir auf", U"gehen wir auf", U"lass uns", U"on peut faire",
      U"on pourrait faire", U"tu peux faire", U"podemos hacer", U"podríamos hacer", U"puedes hacer", U"podemos fazer",
      U"poderia fazer", U"pode fazer", U"possiamo fare", U"potremmo fare", U"kunnen we", U"bisa jadi", U"bisa bikin",
      U"có thể làm", U"ทำเป็น", U"可以做", U"能做", U"можно", U"можем сделать",
      // putting right what was said: "I meant 9", "quise decir 9", "我是说9页", "제 말은 9장"
      U"i meant", U"i mean", U"meant", U"i meant to say", U"what i meant was", U"ich meinte", U"ich meine", U"gemeint war",
      U"je voulais dire", U"je veux dire", U"quise decir", U"quería decir", U"quiero decir", U"me refería a", U"eu quis dizer",
      U"quis dizer", U"queria dizer", U"quero dizer", U"intendevo", U"volevo dire", U"ik bedoelde", U"ik bedoel", U"maksud saya",
      U"maksudku", U"maksudnya", U"maksud aku", U"ý tôi là", U"ý mình là", U"ý em là", U"ý anh là", U"ý chị là",
      U"मेरा मतलब", U"मेरा मतलब था", U"我是说", U"我是說", U"我的意思是", U"我说的是", U"제 말은", U"내 말은", U"つまり",
      U"я имел в виду", U"я имела в виду", U"miałem na myśli", U"miałam na myśli", U"chodziło mi o", U"demek istedim",
      U"jag menade", U"jeg mente", U"correction", U"corrección", U"correção", U"corrijo", U"korrektur",
  });
  return list;
}

// Words that make the deck so after a bare figure: Hindi light verbs ("दस कर दीजिए"), Japanese and
// Korean endings ("12にしてください", "12개로 해 주세요").
const List& count_asking_after() {
  static const List list = longest_first({
      U"कर दीजिए", U"कर दीजिये", U"कर दो", U"कर दे", U"कर दें", U"करो", U"कीजिए", U"करें", U"रखें", U"रखिए", U"रखो", U"रख दीजिए",
      // "सात ही रखो": only that many
      U"ही रखो", U"ही रखें", U"ही रखिए", U"ही कर दो", U"ही कर दीजिए", U"ही करें", U"ही रख दीजिए",
      U"にしてください", U"にして", U"でお願いします", U"로 해 주세요", U"로 해주세요", U"로 해줘", U"으로 해 주세요",
      U"으로 해주세요", U"으로 해줘", U"吧", U"it is", U"then", U"alors", U"dann", U"entonces", U"então", U"aja", U"saja",
      U"ya",
      // preferred over what was said: "12 would be better", "12 wäre besser", "12 instead"
      U"instead", U"would be better", U"is better", U"would be good", U"would be great", U"would be fine", U"works",
      U"works better", U"is ok", U"is okay", U"wäre besser", U"ist besser", U"wäre gut", U"passt", U"passt besser",
      U"stattdessen", U"serait mieux", U"c'est mieux", U"à la place", U"sería mejor", U"es mejor", U"en su lugar",
      U"seria melhor", U"é melhor", U"fica melhor", U"em vez disso", U"sarebbe meglio", U"è meglio", U"invece",
      U"is beter", U"zou beter zijn", U"lebih baik", U"lebih bagus", U"sebagai gantinya", U"tốt hơn", U"thì tốt hơn",
      U"ดีกว่า", U"बेहतर होगा", U"बेहतर रहेगा", U"更好", U"比较好", U"のほうがいい", U"の方がいい", U"がいい",
      U"이 더 좋아요", U"가 더 좋아요", U"будет лучше", U"лучше", U"byłoby lepiej", U"bude lepší", U"daha iyi olur",
      U"vore bättre", U"gehen", U"machen",
      // "instead" in the other languages that say it after the count
      U"istället", U"i stället", U"i stedet", U"in plaats daarvan", U"zamiast tego", U"místo toho", U"namiesto toho",
      U"вместо этого", U"замість цього", U"bunun yerine", U"helyette", U"în schimb", U"αντί γι' αυτό", U"invece",
      U"au lieu de ça", U"en cambio", U"em vez", U"rather", U"or rather",
      // the jussive said after the figure: "on iki olsun", "dvanáct ať je"
      U"olsun", U"olsunlar",
      // the particle that closes Dutch "maak er 8 van", German "mach 8 daraus"
      U"van", U"daraus", U"draus", U"davon",
  });
  return list;
}

// A former count said after the count that replaces it ("14 slides instead of 10", "13 au lieu de 10").
const List& instead_of_words() {
  static const List list = longest_first({
      U"instead of", U"rather than", U"not", U"statt", U"anstatt", U"anstelle von", U"au lieu de", U"au lieu des",
      U"plutôt que", U"et non", U"en vez de", U"en lugar de", U"y no", U"em vez de", U"em lugar de", U"e não",
      U"invece di", U"anziché", U"in plaats van", U"bukan", U"daripada", U"thay vì", U"chứ không phải", U"แทน",
      U"के बजाय", U"की जगह", U"而不是", U"вместо", U"а не", U"zamiast", U"místo", U"yerine", U"istället för", U"замість",
      U"а не", U"namísto", U"namiesto", U"în loc de", U"i stedet for", U"istedenfor",
      U"بدلا من", U"بدلاً من", U"jangan",
  });
  return list;
}

// Where a former count after `to` ends ("… instead of 10", "… au lieu de 10 diapos"); `to` when none.
std::size_t with_former_count_after(const Text& text, std::size_t to) {
  std::size_t from = to;
  while (from < text.size() && is_space(text.lower[from])) ++from;
  for (const auto& word : instead_of_words()) {
    if (text.lower.compare(from, word.size(), word) != 0) continue;
    std::size_t at = from + word.size();
    if (at < text.size() && word_char(text.lower[at]) && !spaceless(word.back())) continue;
    while (at < text.size() && is_space(text.lower[at])) ++at;
    std::size_t end = at;
    while (end < text.size() && !is_space(text.lower[end]) && std::u32string_view(U".,;!?。、").find(text.lower[end]) == npos) ++end;
    if (end == at || !number_ending_at(text, end) || number_ending_at(text, end)->first != at) continue;
    // The slide word may follow the former figure too.
    std::size_t after = end;
    while (after < text.size() && is_space(text.lower[after])) ++after;
    for (const auto& slide : slide_words()) {
      if (text.lower.compare(after, slide.size(), slide) == 0 &&
          (after + slide.size() == text.size() || !word_char(text.lower[after + slide.size()]))) {
        return after + slide.size();
      }
    }
    return end;
  }
  return to;
}

// The text without a former count said last ("… au lieu de 10", "… invece di 10 slide").
Text without_former_count_after(const Text& text) {
  for (const auto& word : instead_of_words()) {
    for (std::size_t at = find_phrase(text, word); at != npos && at > 0; at = find_phrase(text, word, at + 1)) {
      const std::size_t before = skip_spaces_back(text, at);
      if (with_former_count_after(text, before) == text.size()) return trimmed(text.slice(0, before), U" \t,");
    }
  }
  return text;
}

// A former count said before the count that replaces it, with a word of "instead" after it ("10 की जगह 8",
// "10 yerine 8", "10장 말고 8장", "10枚じゃなくて8枚").
const List& instead_after_words() {
  static const List list = longest_first({U"की जगह", U"के बजाय", U"के स्थान पर", U"yerine", U"말고", U"대신", U"대신에",
                                          U"じゃなくて", U"ではなく", U"でなく", U"이 아니라", U"이 아니고", U"가 아니라",
                                          U"가 아니고", U"아니라", U"아니고", U"じゃなく", U"ではなくて", U"değil"});
  return list;
}

// Whether a word of "instead" follows `to` ("10장 말고 …"): the count before it is the former one.
bool former_count_at(const Text& text, std::size_t to) {
  std::size_t from = to;
  while (from < text.size() && is_space(text.lower[from])) ++from;
  return std::any_of(instead_after_words().begin(), instead_after_words().end(), [&](const auto& word) {
    return text.lower.compare(from, word.size(), word) == 0 &&
           (from + word.size() == text.size() || !word_char(text.lower[from + word.size()]) || spaceless(word.back()) || hangul(word.back()));
  });
}

// Where a former count said before `from` starts ("10 की जगह |8 स्लाइड"); `from` when none is.
std::size_t with_former_count_before(const Text& text, std::size_t from) {
  const std::size_t end = skip_spaces_back(text, from);
  for (const auto& word : instead_after_words()) {
    if (word.size() > end || text.lower.compare(end - word.size(), word.size(), word) != 0) continue;
    std::size_t before = skip_spaces_back(text, end - word.size());
    // Its slide word or counter may follow the former figure ("10장 말고", "10 slides instead of").
    for (const auto& slide : slide_words()) {
      if (slide.size() <= before && text.lower.compare(before - slide.size(), slide.size(), slide) == 0) {
        before = skip_spaces_back(text, before - slide.size());
        break;
      }
    }
    if (auto number = number_ending_at(text, before)) return number->first;
  }
  return from;
}

// Nouns for how many there are ("number", "jumlah", "संख्या", "количество") and the words that join them to
// the slides and the figure ("of", "की", "is", "là", "на"), said around a count without a verb of making.
const List& count_nouns() {
  static const List list = longest_first({U"number", U"count", U"amount", U"anzahl", U"nombre", U"número", U"numero",
                                          U"quantidade", U"cantidad", U"aantal", U"jumlah", U"banyaknya", U"số lượng", U"số",
                                          U"จำนวน", U"संख्या", U"количество", U"число", U"liczba", U"ilość", U"počet",
                                          U"sayısı", U"sayı", U"antal", U"عدد",
                                          // with the suffix that points back to the slides: "jumlahnya", "banyaknya"
                                          U"jumlahnya", U"banyaknya", U"totalnya"});
  return list;
}
const List& count_links() {
  static const List list = longest_first({U"of", U"is", U"are", U"be", U"should be", U"der", U"die", U"ist", U"sind", U"de",
                                          U"des", U"est", U"es", U"é", U"è", U"di", U"van", U"adalah", U"nya", U"là", U"คือ",
                                          U"की", U"के", U"का", U"है", U"रखें", U"रखिए", U"रखो", U"करें", U"на", U"—", U"-",
                                          U":", U"=", U"keep", U"slidenya", U"halamannya", U"total", U"insgesamt", U"au total", U"कुल",
                                          U"en total", U"no total", U"olsun", U"должно быть", U"должно", U"будет", U"пусть будет",
                                          U"powinno być", U"ma być", U"sollen", U"sollten", U"sein",
                                          // the jussive: "Slajdów niech będzie 7", "Слайдів хай буде сім"
                                          U"niech będzie", U"niech bedzie", U"niech będą", U"ať je", U"ať jsou", U"nech je",
                                          U"nech sú", U"нехай буде", U"нехай будуть", U"хай буде", U"хай будуть", U"пусть будут",
                                          U"нека бъдат", U"нека бъде", U"neka bude", U"neka budu", U"să fie", U"sa fie",
                                          U"legyen", U"legyenek", U"let there be", U"que sea", U"que sean", U"que seja",
                                          U"que sejam", U"che siano", U"che sia", U"ας είναι", U"να είναι", U"буде", U"будуть",
                                          U"będzie", U"będą", U"bude", U"budou"});
  return list;
}

// A slide word before its figure, with nothing but how many they are around it ("Слайдов 10", "jumlah slidenya
// 9", "स्लाइड्स की संख्या 9 रखें", "слайдов на 9"). Without a noun of number, the slide word is in the plural:
// a word that only begins another slide word is a singular ("slide" of "slides"), which numbers a slide instead.
std::optional<CountSpan> slide_word_then_figure(const Text& text) {
  // "and slides twelve": a joining word before the slide word is none of the count.
  const Text said = trimmed(without_leading(trimmed(without_trailing(trimmed(text, U" .!?"), {&bounds_after()}), U" .!?"), {&conjunctions()}));
  if (said.empty() || spaceless(said.lower.front()) || hangul(said.lower.front())) return std::nullopt;
  const bool counted = std::any_of(count_nouns().begin(), count_nouns().end(), [&](const auto& w) { return find_phrase(said, w) != npos; });
  std::size_t slide_at = npos;
  std::u32string slide;
  for (const auto& word : slide_words()) {
    const std::size_t at = find_phrase(said, word);
    // "slides 5": the whole word at the place, not the singular that begins it.
    if (at != npos && (at < slide_at || (at == slide_at && word.size() > slide.size()))) slide_at = at, slide = word;
  }
  const bool nya = find_phrase(said, U"slidenya") != npos || find_phrase(said, U"halamannya") != npos;
  if (slide_at == npos && !nya) return std::nullopt;
  const bool singular = !nya && std::any_of(slide_words().begin(), slide_words().end(), [&](const auto& other) {
    // A plural ending of a letter or two ("slide", "slides"); "slides" is no singular of "slideshow".
    return other.size() > slide.size() && other.size() <= slide.size() + 2 && other.starts_with(slide);
  });
  // Hindi says the plural as the singular ("कुल स्लाइड 7 कर दीजिए"): a verb of making after the figure counts them.
  static const List plural_alike = {U"स्लाइड", U"पेज"};
  const Text unasked = without_trailing(said, {&count_asking_after()});
  const bool made = one_of(plural_alike, slide) && unasked.size() < said.size();
  if (singular && !counted && !made) return std::nullopt;
  // "slides 6 रखो", "slides 6 please": the verb or asking after the figure is no part of it.
  const bool asked_after = !made && unasked.size() < said.size() && !unasked.empty();
  // "Слайдов штук семь", "Snímků dej osm": a counter of pieces or a verb of giving may stand between them.
  static const List giving = longest_first({U"dej", U"dejte", U"daj", U"dajcie", U"дай", U"дайте", U"зроби", U"сделай",
                                            U"сделайте", U"udělej", U"zrób", U"give", U"gib", U"donne", U"dame", U"dá"});
  const Text bare = collapsed(without_phrases(made || asked_after ? unasked : said, {&slide_words(), &count_nouns(), &count_links(), &filler_words(),
                                                     &count_qualifiers(), &polite_words(), &piece_counters(), &giving}));
  if (bare.empty()) return std::nullopt;
  // A number of several words ("dvacet dva") is read whole.
  const auto number = number_ending_at(bare, bare.size());
  if (!number || number->first != 0 || number->second < 2) return std::nullopt;
  // The figure comes after the slide word: "10 слайдов" is read the usual way.
  const std::size_t figure = find_phrase(said, bare.lower);
  if (figure == npos || (slide_at != npos && figure < slide_at)) return std::nullopt;
  const std::size_t from = text.lower.find(said.lower);
  if (from == npos) return std::nullopt;
  return CountSpan{from, from + said.size(), number->second};
}

// "슬라이드 8개로 해줘", "スライドは8つで", "幻灯片8个": the slide word first, then the figure with the counter of
// things in general, which after anything else counts that instead.
std::optional<CountSpan> slide_word_then_counted_things(const Text& text) {
  static const List particles = longest_first({U"는", U"은", U"를", U"을", U"수는", U"개수는", U"수", U"は", U"を", U"数は", U"的数量", U"数量"});
  for (const std::u32string_view slide : {U"슬라이드", U"페이지", U"スライド", U"ページ", U"幻灯片", U"投影片"}) {
    const std::size_t at = text.lower.find(slide);
    if (at == npos) continue;
    std::size_t from = at + slide.size();
    while (from < text.size() && is_space(text.lower[from])) ++from;
    for (const auto& particle : particles) {
      if (text.lower.compare(from, particle.size(), particle) == 0) {
        from += particle.size();
        break;
      }
    }
    while (from < text.size() && is_space(text.lower[from])) ++from;
    if (const auto counted = counted_things_at(text, from); counted && counted->second >= 2) {
      return CountSpan{at, counted->first, counted->second};
    }
  }
  return std::nullopt;
}

}  // namespace

std::optional<std::pair<std::size_t, int>> counted_things_at(const Text& text, std::size_t from) {
  for (const std::u32string_view counter : {U"개", U"つ", U"个", U"個"}) {
    const std::size_t at = text.lower.find(counter, from + 1);
    if (at == npos) continue;
    std::size_t figure_end = at;
    while (figure_end > from && is_space(text.lower[figure_end - 1])) --figure_end;
    if (const auto number = number_ending_at(text, figure_end); number && number->first == from) {
      return std::pair{at + counter.size(), number->second};
    }
  }
  return std::nullopt;
}

namespace {
// "nicht 15, sondern 10", "no 15 sino 10", "not 15 but 10", "不是15页是10页": the count denied first, then the one
// that replaces it after the word of contrast.
std::optional<Text> denied_first(const Text& said) {
  static const List denials = longest_first({U"not", U"nicht", U"pas", U"no", U"não", U"non", U"niet", U"nie", U"не",
                                             U"bukan", U"không phải", U"不是", U"ne", U"ni", U"değil"});
  static const List contrasts = longest_first({U"but", U"but rather", U"sondern", U"sino", U"mais", U"mas", U"ma", U"maar",
                                               U"ale", U"а", U"tapi", U"tetapi", U"melainkan", U"nhưng", U"mà là", U"mà",
                                               U"而是", U"是", U"men", U"fakat"});
  for (const auto& denial : denials) {
    if (denial.size() >= said.size() || !starts_with_phrase(said, denial)) continue;
    const Text after = trimmed(said.slice(denial.size(), said.size()));
    for (const auto& contrast : contrasts) {
      const bool glued = spaceless(contrast.front());
      const std::size_t at = glued ? after.lower.find(contrast) : find_phrase(after, contrast);
      if (at == npos || at == 0) continue;
      const Text former = trimmed(after.slice(0, at), U" ,，、");
      const auto number = number_ending_at(former, trimmed(without_trailing(former, {&slide_words()})).size());
      if (former.empty() || !number || number->first != 0) continue;
      const Text rest = trimmed(after.slice(at + contrast.size(), after.size()), U" ,，、");
      if (!rest.empty() && count_span(rest)) return rest;
    }
    break;
  }
  return std::nullopt;
}
}  // namespace

std::optional<CountSpan> count_span(const Text& text) {
  // The count denied first stands aside; the one after the word of contrast is the count.
  if (const Text plain = trimmed(text, U" ?!.？！。"); !plain.empty()) {
    if (auto rest = denied_first(plain)) {
      const std::size_t offset = text.lower.rfind(rest->lower);
      if (auto sub = count_span(*rest); sub && offset != npos) return CountSpan{leading_space(text), offset + sub->to, sub->value};
    }
  }
  for (const auto& word : slide_words()) {
    for (std::size_t at = find_slide_word(text, word, 0); at != npos; at = find_slide_word(text, word, at + 1)) {
      std::vector<std::size_t> ends = {skip_spaces_back(text, at)};
      for (const auto& connector : count_connectors()) {
        const std::size_t end = ends.front();
        if (end >= connector.size() && text.lower.compare(end - connector.size(), connector.size(), connector) == 0) {
          ends.push_back(skip_spaces_back(text, end - connector.size()));
        }
      }
      // "8 से ज़्यादा स्लाइड नहीं": a bound said between the figure and the slide word, denied after the slide word.
      std::size_t denied_end = npos;
      {
        static const List bounds_between = longest_first({U"से ज़्यादा", U"से ज्यादा", U"से अधिक", U"से ऊपर"});
        static const List denials = {U"नहीं", U"नही", U"न"};
        const std::size_t end = ends.front();
        for (const auto& bound : bounds_between) {
          if (end < bound.size() || text.lower.compare(end - bound.size(), bound.size(), bound) != 0) continue;
          std::size_t after = at + word.size();
          while (after < text.size() && is_space(text.lower[after])) ++after;
          for (const auto& denial : denials) {
            const std::size_t stop = after + denial.size();
            if (text.lower.compare(after, denial.size(), denial) == 0 && (stop == text.size() || !word_char(text.lower[stop]))) {
              ends.push_back(skip_spaces_back(text, end - bound.size()));
              denied_end = stop;
              // "… नहीं चाहिए": the verb of wanting the denial goes with.
              std::size_t next = stop;
              while (next < text.size() && is_space(text.lower[next])) ++next;
              for (const std::u32string_view want : {U"चाहिएं", U"चाहिए"}) {
                if (text.lower.compare(next, want.size(), want) == 0) {
                  denied_end = next + want.size();
                  break;
                }
              }
              break;
            }
          }
          break;
        }
      }
      for (const auto& counter : piece_counters()) {
        const std::size_t end = ends.front();
        const std::size_t start = end >= counter.size() ? end - counter.size() : npos;
        if (start != npos && start > 0 && is_space(text.lower[start - 1]) && text.lower.compare(start, counter.size(), counter) == 0) {
          ends.push_back(skip_spaces_back(text, start));
        }
      }
      for (std::size_t end : ends) {
        if (end == 0) continue;
        // "one slide on X", "une diapo sur X" add a slide; a deck is never counted in one.
        if (auto number = number_ending_at(text, end); number && number->second >= 2) {
          if (former_count_at(text, with_bound_after(text, at + word.size()))) break;
          if (denied_end != npos && end == ends.back()) return CountSpan{with_qualifier(text, number->first), denied_end, number->second, at};
          return CountSpan{with_former_count_before(text, with_qualifier(text, with_range_before(text, number->first))),
                           with_former_count_after(text, with_bound_after(text, at + word.size())), number->second, at};
        }
      }
    }
  }
  // A count joined to its slide word as one adjective ("a fifteen-slide deck", "a 12-slide talk").
  for (const auto& word : slide_words()) {
    for (std::size_t at = text.lower.find(word); at != npos; at = text.lower.find(word, at + 1)) {
      const std::size_t end = at + word.size();
      if (at < 2 || text.lower[at - 1] != U'-' || (end < text.size() && word_char(text.lower[end]))) continue;
      if (auto number = number_ending_at(text, at - 1); number && number->second >= 2) {
        return CountSpan{with_qualifier(text, number->first), end, number->second};
      }
    }
  }
  if (auto first = slide_word_then_figure(text)) return first;
  if (auto first = slide_word_then_counted_things(text)) return first;
  // A figure or a number word alone ("12", "a dozen", "열두"), bounded or not ("max 6", "5 से ज़्यादा नहीं").
  // "Fais-en 8 au lieu de 10": the former count after it goes with the span.
  // "en vez de 12 que sean 7", "instead of 12, make it 7": the former count said first goes with the new one,
  // also after a word of preferring or second thought ("better, instead of 12 …", "eigentlich statt 12 …").
  for (const auto& word : instead_of_words()) {
    const Text plain = trimmed(text, U" ?!.？！");
    Text opened = trimmed(without_leading(plain, {&conjunctions()}));
    if (!starts_with_phrase(opened, word)) {
      opened = trimmed(without_leading(plain, {&conjunctions(), &preferring_words(), &afterthought_words()}), U" ,");
    }
    if (word.size() >= opened.size() || !starts_with_phrase(opened, word)) continue;
    const Text after = trimmed(opened.slice(word.size(), opened.size()));
    const auto first = words(after);
    if (first.empty() || !number_ending_at(after, first.front().size()) || number_ending_at(after, first.front().size())->first != 0) break;
    std::size_t to = first.front().size();
    const Text tail = trimmed(after.slice(to, after.size()), U" ,");
    const Text rest = trimmed(without_leading(tail, {&slide_words()}), U" ,");
    if (rest.empty() || rest.size() == after.size()) break;
    auto sub = count_span(rest);
    const std::size_t offset = text.lower.rfind(rest.lower);
    if (!sub || offset == npos || !nothing_but(rest.slice(0, sub->from), {&count_asking_before(), &filler_words(), &conjunctions(), &preferring_words()})) break;
    return CountSpan{leading_space(text), offset + sub->to, sub->value};
  }
  // "non, plutôt 9", "nein, doch lieber 8", "7 after all": a count said again in place of the one before, with the
  // word that takes the first back.
  static const List taking_back = {U"no", U"non", U"nein", U"não", U"nee", U"nie", U"нет", U"ні", U"không", U"hayır", U"tidak",
                                   U"nggak", U"いや", U"아니", U"不"};
  static const List second_thoughts_after = longest_first({U"after all", U"then", U"instead", U"finalement", U"en fin de compte",
                                                           U"doch", U"al final", U"finalmente", U"no fim", U"alla fine",
                                                           U"uiteindelijk", U"aja", U"saja", U"thôi", U"แทน", U"ही"});
  Text unsaid = trimmed(text, U" ?!.？！");
  for (const auto& no : taking_back) {
    if (no.size() >= unsaid.size() || !starts_with_phrase(unsaid, no)) continue;
    const Text after = trimmed(unsaid.slice(no.size(), unsaid.size()), U" ,");
    if (const Text turned = trimmed(without_leading(after, {&afterthought_words(), &preferring_words()}), U" ,"); turned.size() < after.size()) {
      unsaid = turned;
    }
    break;
  }
  // "mi jefa dice que máximo seis", "my boss says 8 at most": a limit someone else set, told with a verb of saying.
  static const List saying = longest_first({
      U"says", U"said", U"told me", U"told us", U"wants", U"dice", U"dijo", U"quiere", U"pide", U"dit", U"a dit", U"veut",
      U"demande", U"sagt", U"meint", U"meinte", U"hat gesagt", U"will", U"möchte", U"diz", U"disse", U"quer", U"pediu",
      U"ha detto", U"vuole", U"zegt", U"wil", U"mówi", U"powiedział", U"powiedziała", U"chce", U"říká", U"řekl", U"řekla",
      U"chce", U"говорит", U"сказал", U"сказала", U"хочет", U"bilang", U"minta", U"mau", U"nói", U"bảo", U"muốn", U"dedi",
      U"diyor", U"istiyor", U"säger", U"sa", U"vill"});
  static const List that_words = {U"that", U"que", U"dass", U"daß", U"che", U"dat", U"że", U"že", U"что", U"kalau", U"bahwa",
                                  U"là", U"rằng", U"att", U"ki"};
  bool reported = false;
  if (auto rest = denied_first(unsaid)) {
    unsaid = *rest;
    reported = true;
  }
  if (const auto all = words(unsaid); all.size() >= 3) {
    for (std::size_t w = 1; w < all.size() - 1 && w <= 4 && !reported; ++w) {
      for (const auto& verb : saying) {
        const std::size_t at = find_phrase(unsaid, verb);
        if (at == npos || at == 0 || word_count(unsaid.slice(0, at)) != w) continue;
        Text after = trimmed(without_leading(trimmed(unsaid.slice(at + verb.size(), unsaid.size()), U" ,:"), {&that_words}), U" ,:");
        if (auto rest = denied_first(after)) after = *rest;
        // Only a count with nothing but its bound around it: "dice que máximo seis", "says eight slides at most".
        const Text bare_count = trimmed(without_trailing(after, {&bounds_after(), &slide_words(), &filler_words()}));
        const auto number = bare_count.empty() ? std::nullopt : number_ending_at(bare_count, bare_count.size());
        if (!number || !nothing_but(bare_count.slice(0, number->first), {&count_qualifiers(), &filler_words()})) break;
        unsaid = after;
        reported = true;
        break;
      }
    }
  }
  const Text said = without_trailing(without_former_count_after(unsaid), {&bounds_after(), &count_asking_after(), &second_thoughts_after});
  // "And make it eight", "Et prévoyez-en neuf": the word joining it to what was said before asks nothing either.
  // "gör det nio", "make them 9", "udělej jich dvanáct": the deck's pronoun after the verb asks nothing either, nor a word
  // of preferring ("давай лучше двенадцать").
  static const List partitive_pronouns = {U"jich", U"ich", U"их", U"їх", U"je", U"ne", U"n'"};
  Text bare = trimmed(without_phrases(
      without_leading(said, {&afterthought_words(), &conjunctions(), &count_asking_before(), &count_qualifiers(), &filler_words(),
                             &deck_pronouns(), &partitive_pronouns, &preferring_words(), &enough_said_first()}),
      {&filler_words()}));
  // "on iki": a number of several words stays whole though a word of it is a filler elsewhere.
  if (const Text whole = trimmed(said); !whole.empty() && !bare.empty() && whole.size() > bare.size()) {
    const Text words_bare = trimmed(without_leading(whole, {&conjunctions(), &count_asking_before(), &deck_pronouns(),
                                                            &partitive_pronouns, &preferring_words()}));
    if (auto number = number_ending_at(words_bare, words_bare.size()); number && number->first == 0 && words(words_bare).size() > 1) bare = words_bare;
  }
  // "Folien …, 7 Stück": a counter of pieces after the figure.
  const Text uncounted = without_trailing(bare, {&piece_counters()});
  const bool counted = uncounted.size() < bare.size() && !uncounted.empty() && is_space(bare.lower[uncounted.size()]);
  const std::size_t said_size = bare.size();
  if (counted) bare = uncounted;
  if (!bare.empty()) {
    if (auto number = number_ending_at(bare, bare.size()); number && number->first == 0 && (!counted || number->second >= 2)) {
      const std::size_t from = text.lower.find(bare.lower);
      // "on peut faire 9": the words that asked for it go with the count.
      const bool asked = std::any_of(count_asking_before().begin(), count_asking_before().end(), [&](const auto& w) {
        const std::size_t at = find_phrase(text, w);
        return at != npos && at < from;
      });
      if (from != npos) {
        return CountSpan{asked || reported ? leading_space(text) : with_qualifier(text, from),
                         with_former_count_after(text, from + (counted ? said_size : bare.size())), number->second};
      }
    }
  }
  return std::nullopt;
}

namespace {

// Words that prefer one count to another: "better 12", "lieber 9", "plutôt 13", "лучше 8".
const List& preferring_words() {
  static const List list = longest_first({U"better", U"rather", U"preferably", U"lieber", U"besser", U"plutôt", U"mieux",
                                          U"mejor", U"melhor", U"meglio", U"piuttosto", U"liever", U"beter", U"lebih baik",
                                          U"mending", U"tốt hơn", U"thà", U"ดีกว่า", U"बेहतर", U"最好", U"还是", U"むしろ",
                                          U"차라리", U"лучше", U"lepiej", U"raději", U"daha iyi", U"hellre", U"الأفضل",
                                          U"mai bine", U"radši", U"radšej", U"краще", U"по-добре", U"inkább", U"καλύτερα",
                                          U"heller", U"or rather", U"actually rather"});
  return list;
}

}  // namespace

const List& words_asking_for_count() { return count_asking_before(); }

bool says_only_enough(const Text& clause) {
  const Text said = trimmed(clause, U" .!?,;。！？");
  return !said.empty() && nothing_but(said, {&bounds_after(), &filler_words(), &polite_words()}) &&
         !nothing_but(said, {&filler_words(), &polite_words()});
}

bool only_a_count(const Text& clause) {
  const auto span = count_span(clause);
  return span && nothing_but(cut_out(clause, span->from, span->to), {&filler_words(), &count_qualifiers(), &polite_words(),
                                                                     &conjunctions(), &slide_words(), &preferring_words(),
                                                                     &making_verbs(), &count_asking_before(), &count_asking_after()});
}

// Whether the clause names nothing but a former count ("bukan 10", "not 10", "statt 10"): said apart from
// the count that replaces it, it asks for nothing.
bool names_former_count(const Text& clause) {
  const Text said = trimmed(clause, U" ?!.？！");
  return std::any_of(instead_of_words().begin(), instead_of_words().end(), [&](const auto& word) {
    return word.size() < said.size() && starts_with_phrase(said, word) && with_former_count_after(said, 0) == said.size();
  });
}

}  // namespace tessaron::service::planner::reading

namespace tessaron::service::planner::reading {

namespace {

// Modals and verbs of being that frame a setting ("must be", "tiene que ser", "skal være", "bude", "olsun").
const List& setting_verbs() {
  static const List list = longest_first({
      U"be", U"is", U"are", U"serão", U"seront", U"serán", U"saranno", U"sind", U"werden", U"it's", U"it is", U"it'll be", U"will be", U"must be", U"should be", U"has to be", U"needs to be",
      U"have to be", U"need to be", U"let it be", U"must", U"should", U"sein", U"muss", U"soll", U"sollte", U"wird", U"ist",
      U"être", U"doit être", U"devrait être", U"sera", U"soit", U"c'est", U"ser", U"tiene que ser", U"debe ser",
      U"debería ser", U"tiene que estar", U"estar", U"sea", U"será", U"es", U"precisa ser", U"tem que ser", U"tem de ser",
      U"deve ser", U"precisa estar", U"seja", U"é", U"essere", U"deve essere", U"dovrebbe essere", U"sarà", U"sia",
      U"moet", U"zijn", U"worden", U"wordt", U"skal være", U"skal", U"være", U"bør", U"ska", U"vara", U"blir", U"bli", U"må",
      U"bude", U"budou", U"má být", U"musí být", U"být", U"ma być", U"musi być", U"będzie", U"być", U"будет", U"должна быть",
      U"должно быть", U"должны быть", U"буде", U"має бути", U"harus", U"akan", U"jadi", U"menjadi", U"olsun", U"olmalı",
      U"olacak", U"होनी चाहिए", U"होना चाहिए", U"हो", U"चाहिए",
      // the same with the slides as a plural subject ("les diapositives doivent être", "die Folien müssen … sein")
      U"must all be", U"doivent être", U"devraient être", U"doivent", U"tienen que ser", U"tienen que estar", U"deben ser",
      U"deben estar", U"deberían ser", U"deberían estar", U"müssen", U"sollen", U"sollten", U"devem ser", U"devem estar",
      U"precisam ser", U"precisam estar", U"têm que ser", U"têm de ser", U"devono essere", U"dovrebbero essere", U"moeten",
      U"moeten zijn", U"muszą być", U"powinny być", U"должны", U"мають бути", U"musí být", U"måste vara", U"skal være på",
      // the copula in the plural and the existential: "e são 9 slides", "there'll be 8", "il y aura 8"
      // ("sono" is also sleep, "son" a son: those stay out)
      U"são", U"sont", U"sunt", U"są", U"jsou", U"sú", U"є", U"είναι", U"vannak", U"lesz", U"lesznek",
      U"there are", U"there'll be", U"there will be", U"there should be", U"il y a", U"il y aura", U"hay", U"habrá",
      U"há", U"haverá", U"ci sono", U"ci saranno", U"es gibt", U"es werden", U"er zijn", U"er komen", U"будут", U"будуть",
      // the jussive that lets it be so: "let there be 8", "niech będzie", "ať je to", "que sea", "să fie"
      U"let there be", U"let it be", U"let", U"niech będzie", U"niech bedzie", U"niech będą", U"niech", U"ať je", U"ať jsou",
      U"ať", U"nech je", U"nech sú", U"nech", U"нехай буде", U"нехай будуть", U"хай буде", U"хай будуть", U"нехай", U"хай",
      U"пусть будет", U"пусть будут", U"пусть", U"нека бъде", U"нека бъдат", U"нека", U"neka bude", U"neka budu", U"neka",
      U"să fie", U"sa fie", U"que sea", U"que sean", U"que seja", U"que sejam", U"che sia", U"che siano", U"que ce soit",
      U"legyen", U"legyenek", U"ας είναι", U"να είναι", U"låt det vara", U"lad det være", U"la det være",
      // written or made so: "should be written in Spanish", "écrite en anglais"
      U"written", U"done", U"made", U"geschrieben", U"gemacht", U"écrite", U"écrites", U"écrit", U"faite", U"escrita", U"escritas",
      U"escrito", U"hecha", U"feita", U"scritta", U"scritte", U"fatta", U"geschreven", U"napisana", U"написана", U"ditulis",
      U"dibuat", U"phải", U"nên", U"cần", U"viết", U"làm",
      // having so many: "tem que ter 8 slides", "it should have 8 slides"
      U"have", U"has", U"should have", U"must have", U"has to have", U"needs to have", U"ter", U"tem que ter", U"deve ter",
      U"precisa ter", U"tener", U"debe tener", U"tiene que tener", U"avoir", U"doit avoir", U"haben", U"muss haben",
      U"soll haben", U"sollte haben", U"hebben", U"moet hebben", U"avere", U"deve avere", U"ada", U"harus ada",
      // the pronoun for the deck the verb is said of
      U"it", U"det", U"den", U"het", U"она", U"оно", U"ona", U"ono", U"sie", U"elle", U"ella", U"ela",
  });
  return list;
}

// Words of indifference said of the count ("doesn't matter", "egal", "상관없음", "无所谓").
const List& indifference_words() {
  static const List list = longest_first({
      U"doesn't matter", U"does not matter", U"don't matter", U"no matter", U"not important", U"whatever", U"egal",
      U"ist egal", U"spielt keine rolle", U"peu importe", U"importe peu", U"n'importe", U"da igual", U"no importa",
      U"me da igual", U"tanto faz", U"não importa", U"nao importa", U"non importa", U"fa lo stesso", U"maakt niet uit",
      U"nie ma znaczenia", U"obojętnie", U"не важно", U"неважно", U"без разницы", U"terserah", U"bebas", U"tidak penting",
      U"nggak penting", U"gak penting", U"không quan trọng", U"tùy", U"tuỳ", U"ไม่สำคัญ", U"แล้วแต่", U"कोई फर्क नहीं",
      U"मायने नहीं रखती", U"मायने नहीं रखता", U"无所谓", U"無所謂", U"随便", U"隨便", U"都可以", U"都行", U"どうでもいい",
      U"問わない", U"いくつでもいい", U"何枚でもいい", U"상관없음", U"상관없어", U"상관없어요", U"상관없습니다", U"상관 없음",
      U"상관 없어", U"상관 없어요", U"상관없고", U"아무래도 좋아", U"önemli değil", U"fark etmez", U"spelar ingen roll",
      U"lige meget", U"ligegyldigt", U"nezáleží", U"je jedno", U"لا يهم",
      // any count will do: "any number of slides is fine", "beliebig viele Folien"
      U"any", U"is fine", U"are fine", U"is ok", U"is okay", U"will do", U"beliebig", U"beliebig viele", U"n'importe quel",
      U"cualquier", U"qualquer", U"qualsiasi",
      // left to the maker: "장수는 알아서", "枚数はお任せ", "页数你看着办"
      U"알아서", U"알아서 해 주세요", U"알아서 해주세요", U"알아서 해 줘", U"お任せ", U"おまかせ", U"お任せします", U"任せます",
      U"看着办", U"看著辦", U"你定", U"up to you", U"your call", U"you decide", U"à toi de voir", U"du entscheidest",
      U"a tu criterio", U"você decide", U"tùy bạn", U"ตามสะดวก",
  });
  return list;
}

// Particles glued onto a noun in scripts without spaces ("장수는", "枚数は").
const List& glued_topic_particles() {
  static const List list = {U"는", U"은", U"이", U"가", U"도", U"は", U"が", U"も", U"の", U"就"};
  return list;
}

// Names of the count as one word ("장수", "枚数", "页数", "slide count").
const List& count_names() {
  static const List list = longest_first({U"slide count", U"length", U"장수", U"분량", U"슬라이드 수", U"枚数", U"スライド数",
                                          U"ページ数", U"页数", U"頁數", U"张数", U"張數", U"篇幅", U"folienanzahl"});
  return list;
}

// Denials said after the count they deny ("9 no", "9 नहीं", "9장 말고").
const List& denials_after() {
  static const List list = longest_first({U"no", U"not", U"nicht", U"non", U"não", U"nao", U"niet", U"nie", U"не", U"ne",
                                          U"değil", U"bukan", U"không", U"नहीं", U"말고", U"아니고", U"아니라", U"じゃなくて",
                                          U"ではなく", U"じゃなく", U"inte", U"ikke", U"لا"});
  return list;
}

// Words of totalling and pronouns that point back to the subject said before ("on this").
const List& totals_and_pointers() {
  static const List list = longest_first({
      U"共", U"一共", U"总共", U"總共", U"合计", U"合計", U"全部で", U"in total", U"in all", U"total", U"insgesamt",
      U"au total", U"en total", U"no total", U"in totale", U"celkem", U"всего", U"toplam", U"총", U"this", U"on this",
      U"about this", U"इस", U"इस पर", U"इसपर", U"इसके", U"इसके बारे में", U"इस बारे में", U"इस विषय पर", U"dazu", U"darüber",
      U"sobre esto", U"sobre eso", U"sobre isso", U"об этом", U"про это", U"tentang ini", U"ini"});
  return list;
}

}  // namespace

bool only_asks_how_many(const Text& clause) {
  static const List how_many = longest_first({
      U"how many", U"how many slides", U"wie viele", U"wieviele", U"combien", U"cuántas", U"cuantas", U"cuántos", U"cuantos",
      U"quantos", U"quantas", U"quanti", U"quante", U"hoeveel", U"berapa", U"bao nhiêu", U"กี่", U"กี่สไลด์", U"कितनी",
      U"कितने", U"kitni", U"kitne", U"何枚", U"몇", U"몇 장", U"多少", U"几张", U"幾張", U"сколько", U"скільки", U"ile",
      U"kolik", U"koľko", U"kaç", U"kaç tane", U"hur många", U"hvor mange", U"montako", U"kuinka monta", U"πόσες", U"hány",
      U"câte", U"كم"});
  const Text said = trimmed(clause, U" .,!?？！。");
  return !said.empty() && std::any_of(how_many.begin(), how_many.end(), [&](const auto& w) { return starts_with_phrase(said, w); }) &&
         nothing_but(said, {&how_many, &slide_words(), &filler_words(), &conjunctions(), &afterthought_words()});
}

bool only_setting_words(const Text& rest) {
  const Text said = trimmed(rest, U" .,!?;:。！？、，");
  // "and change it to" | "7 slides": a verb of changing closed by the word of where the count ends, parted from it.
  static const List ends_at = {U"to", U"into", U"auf", U"à", U"en", U"a", U"para", U"pra", U"naar", U"tot", U"na", U"на", U"до",
                               U"till", U"ke", U"jadi", U"thành", U"lên", U"xuống"};
  for (const auto& to : ends_at) {
    if (to.size() >= said.size() || !ends_with_phrase(said, to)) continue;
    const Text verb = trimmed(said.slice(0, said.size() - to.size()));
    // A verb of cutting down or bringing up in the first person plural too ("давай скоротимо до", "let's cut it to").
    static const List changing = longest_first({
        U"cut", U"cut it", U"cut it down", U"trim", U"trim it", U"bring", U"bring it down", U"reduce", U"let's cut", U"kürzen wir",
        U"kürze", U"réduis", U"réduisons", U"reduce", U"reduzcamos", U"reduzca", U"vamos reduzir", U"reduz", U"riduci",
        U"riduciamo", U"skróć", U"skróćmy", U"zkrať", U"zkraťme", U"сократи", U"сократим", U"сократите", U"скороти",
        U"скоротимо", U"скоротіть", U"зменш", U"зменшимо", U"уменьши", U"уменьшим", U"kürz", U"inkorten", U"korten",
        U"förkorta", U"forkort", U"lyhennä", U"lyhennetään", U"rövidítsd", U"scurtează", U"μείωσε", U"kısalt",
    });
    const Text bare = without_phrases(verb, {&edit_verbs(), &changing});
    if (trimmed(collapsed(bare)).size() < verb.size() &&
        nothing_but(verb, {&edit_verbs(), &changing, &count_asking_before(), &deck_pronouns(), &articles(), &conjunctions(),
                           &filler_words(), &polite_words()})) {
      return true;
    }
  }
  // A verb of making alone may be a noun among items ("準備"): it frames a count only beside another word.
  return !said.empty() && nothing_but(said, {&totals_and_pointers(), &setting_verbs(), &making_verbs(), &count_asking_before(), &conjunctions(),
                                             &filler_words(), &polite_words()}) &&
         !nothing_but(said, {&making_verbs(), &count_asking_before()});
}

namespace {
// Words of consequence that lead on to a setting after its reason ("…, so make it in Japanese", "joten tee
// siitä", "οπότε φτιάξ' την"), and verbs of making or writing with the deck as their object where the
// lexicon's verbs would read other words ("tee siitä", "skriv det hele").
const List& frame_words() {
  static const List list = longest_first({
      U"so", U"then", U"therefore", U"so that", U"donc", U"alors", U"entonces", U"así que", U"então", U"quindi", U"dus",
      U"also", U"deshalb", U"daher", U"więc", U"dlatego", U"тож", U"тому", U"так что", U"поэтому", U"takže", U"proto",
      U"tak", U"så", U"derfor", U"därför", U"joten", U"siksi", U"οπότε", U"άρα", U"tehát", U"ezért", U"deci", U"așa că",
      U"bu yüzden", U"o yüzden", U"jadi", U"makanya", U"nên", U"vì vậy", U"इसलिए", U"तो",
      U"tee", U"tehkää", U"siitä", U"sen", U"skriv", U"skrive", U"skriva", U"det hele", U"hele", U"allt", U"alt",
      U"φτιάξ'", U"φτιάξ’", U"φτιάξε", U"κάν'", U"κάν’", U"κάνε",
  });
  return list;
}
}  // namespace

bool only_frames_setting(const Text& rest) {
  const Text said = trimmed(rest, U" .,!?;:。！？、，");
  if (said.empty()) return true;
  // A frame needs its verb: "the deck" alone or a pronoun alone may be a point's words.
  const Text bare = without_phrases(said, {&setting_verbs(), &making_verbs(), &count_asking_before(), &frame_words()});
  if (trimmed(collapsed(bare)).size() == said.size()) return false;
  // "Mai bine fă", "lieber mach": a word of preferring before the verb frames it too.
  return nothing_but(said, {&setting_verbs(), &making_verbs(), &count_asking_before(), &deck_pronouns(), &articles(), &totals_and_pointers(),
                            &vehicle_words(), &slide_words(), &conjunctions(), &filler_words(), &polite_words(), &preferring_words(),
                            &frame_words()});
}

std::optional<int> count_after_its_name(const Text& clause) {
  Text said = trimmed(without_leading(trimmed(clause, U" .,!?;。！？"), {&conjunctions(), &filler_words()}));
  // "make the number of slides 7", "اجعل عدد الصفحات ٩": a verb of making before the count's name.
  if (const Text after_verb = trimmed(without_leading(said, {&edit_verbs()})); after_verb.size() < said.size() && !after_verb.empty() &&
      without_leading(after_verb, {&count_nouns(), &articles()}).size() < after_verb.size()) {
    said = after_verb;
  }
  // The name of the count: a slide word, with a word of number and its links before it or not.
  const Text after_noun = without_leading(said, {&count_nouns(), &count_links(), &articles()});
  Text after_name = without_leading(after_noun, {&slide_words(), &count_names()});
  // "jumlahnya 8", "the number is 8", "Anzahl: 9": a noun of number with its link or its suffix that points
  // back to the slides names the count without a slide word.
  const Text after_number_noun = without_leading(said, {&count_nouns(), &articles()});
  const bool number_named = after_number_noun.size() < said.size() &&
                            (without_leading(after_number_noun, {&count_links()}).size() < after_number_noun.size() ||
                             words(said).front().lower.ends_with(U"nya"));
  if (after_name.size() == after_noun.size()) {
    // Arabic writes the article on the word ("الشرائح").
    const auto first = words(after_noun);
    if (number_named && !first.empty() && digit_value(first.front().lower.front()) >= 0) {
      after_name = after_noun;
    } else if (number_named && !first.empty() && number_word_value(first.front().lower)) {
      after_name = after_noun;
    } else {
      if (first.empty() || !first.front().lower.starts_with(U"ال") || !one_of(slide_words(), first.front().lower.substr(2))) return std::nullopt;
      after_name = trimmed(after_noun.slice(first.front().size(), after_noun.size()));
    }
  }
  const auto span = count_span(after_name);
  if (!span || span->from != 0) return std::nullopt;
  const Text after = trimmed(after_name.slice(span->to, after_name.size()), U" .,!?;。！？");
  // "Slide 4" numbers one slide: a slide word alone names the count only with a verb of making after the figure.
  const bool named_as_count = after_noun.size() < said.size() || !one_of(slide_words(), words(after_noun).front().lower);
  if (!named_as_count && after.empty()) return std::nullopt;
  if (!after.empty() && !nothing_but(after, {&count_asking_after(), &making_verbs(), &polite_words(), &filler_words()})) return std::nullopt;
  return span->value;
}

bool leaves_count_open(const Text& clause) {
  const Text said = trimmed(clause, U" .,!?;~。！？、，ㅋㅎ");
  std::size_t at = npos, size = 0;
  for (const auto& word : indifference_words()) {
    const bool glued = spaceless(word.front()) || hangul(word.front());
    const std::size_t found = glued ? said.lower.find(word) : find_phrase(said, word);
    if (found != npos) {
      at = found;
      size = word.size();
      break;
    }
  }
  // "no clue how many slides", "weiß nicht, wie viele Seiten": not knowing the count leaves it open as well.
  if (at == npos) {
    static const List unknowing = longest_first({
        U"no idea", U"not sure", U"don't know", U"do not know", U"dunno", U"i don't know", U"i'm not sure", U"keine ahnung",
        U"weiß nicht", U"weiss nicht", U"ich weiß nicht", U"aucune idée", U"je sais pas", U"je ne sais pas", U"sais pas",
        U"ni idea", U"no sé", U"no se", U"não sei", U"nao sei", U"non so", U"geen idee", U"weet niet", U"ik weet niet",
        U"не знаю", U"без понятия", U"nie wiem", U"tidak tahu", U"nggak tahu", U"gak tahu", U"ga tau", U"không biết",
        U"ingen aning", U"vet inte", U"bilmiyorum"});
    static const List how_many = longest_first({
        U"how many", U"wie viele", U"wieviele", U"combien", U"combien de", U"cuántas", U"cuántos", U"cuantas", U"cuantos",
        U"quantos", U"quantas", U"quanti", U"quante", U"hoeveel", U"сколько", U"ile", U"berapa", U"bao nhiêu", U"hur många",
        U"kaç"});
    for (const auto& word : unknowing) {
      if (!starts_with_phrase(said, word)) continue;
      const Text after = trimmed(said.slice(word.size(), said.size()), U" ,");
      for (const auto& ask : how_many) {
        if (!starts_with_phrase(after, ask)) continue;
        at = 0;
        size = said.size() - after.size() + ask.size();
        break;
      }
      break;
    }
  }
  if (at == npos) return false;
  Text rest = cut_out(said, at, at + size);
  // The particle glued onto the count's name goes with it ("장수는", "枚数は").
  std::u32string out;
  bool named = false;
  for (const auto& word : words(rest)) {
    std::u32string w = word.lower;
    for (const auto& particle : glued_topic_particles()) {
      if (w.size() > particle.size() && w.ends_with(particle) && (hangul(w.front()) || spaceless(w.front()))) {
        w = w.substr(0, w.size() - particle.size());
        break;
      }
    }
    if (one_of(count_names(), w) || one_of(count_nouns(), w) || one_of(slide_words(), w)) named = true;
    out += (out.empty() ? U"" : U" ") + w;
  }
  const Text left = Text::of(out);
  named = named || std::any_of(count_names().begin(), count_names().end(), [&](const auto& n) { return find_phrase(left, n) != npos; });
  return named && nothing_but(left, {&indifference_words(), &count_names(), &slide_words(), &count_nouns(), &count_links(),
                                     &articles(), &filler_words(), &conjunctions(), &setting_verbs(), &polite_words()});
}

bool only_names_count(const Text& words_before) {
  const Text said = trimmed(words_before, U" .,:;：、，-—");
  if (said.empty()) return false;
  // "页数大概", "枚数は", "Số lượng khoảng": hedges said between the name and the figure.
  static const List hedges = longest_first({U"大概", U"大约", U"大約", U"差不多", U"约", U"約", U"左右", U"くらい", U"ぐらい",
                                            U"程度", U"정도", U"대략", U"약", U"총", U"全部で", U"全部", U"一共", U"总共", U"總共"});
  std::u32string out;
  bool named = false;
  for (const auto& word : words(said)) {
    std::u32string w = word.lower;
    // The particle glued onto the name goes with it ("장수는", "枚数は").
    for (const auto& particle : glued_topic_particles()) {
      if (w.size() > particle.size() && w.ends_with(particle) && (hangul(w.front()) || spaceless(w.front()))) {
        w = w.substr(0, w.size() - particle.size());
        break;
      }
    }
    if (one_of(count_names(), w) || one_of(count_nouns(), w)) named = true;
    out += (out.empty() ? U"" : U" ") + w;
  }
  const Text left = Text::of(out);
  named = named || std::any_of(count_names().begin(), count_names().end(), [&](const auto& n) { return find_phrase(left, n) != npos; });
  return named && nothing_but(left, {&count_names(), &count_nouns(), &count_links(), &slide_words(), &articles(), &count_qualifiers(),
                                     &hedges, &glued_topic_particles(), &filler_words(), &polite_words()});
}

namespace {
bool find_phrase_in(const Text& text, const List& list) {
  return std::any_of(list.begin(), list.end(), [&](const auto& w) { return find_phrase(text, w) != npos; });
}
}  // namespace

bool denies_former_count(const Text& clause) {
  const Text said = trimmed(clause, U" .,!?;。！？");
  // "not 9 but …", "pas 9 mais …": the denial before it, and the word of contrast that leads to the new one.
  static const List denials_before = longest_first({U"not", U"nicht", U"pas", U"no", U"não", U"non", U"niet", U"nie", U"не",
                                                    U"bukan", U"không phải", U"不是", U"ne"});
  static const List contrast_after = longest_first({U"but", U"mais", U"sondern", U"sino", U"mas", U"ma", U"maar", U"ale", U"а",
                                                    U"tapi", U"tetapi", U"nhưng", U"而是", U"men"});
  const auto counted = [](const std::u32string& word) {
    return std::all_of(word.begin(), word.end(), [](char32_t c) { return digit_value(c) >= 0; }) ||
           number_word_value(word).has_value();
  };
  const Text denied = without_leading(said, {&denials_before});
  if (denied.size() < said.size()) {
    const auto words_left = words(denied);
    if (!words_left.empty()) {
      const Text after = trimmed(denied.slice(words_left.front().size(), denied.size()), U" ,");
      if (counted(words_left.front().lower) && (after.empty() || nothing_but(after, {&slide_words(), &contrast_after}))) return true;
    }
  }
  // The count denied may stand bare ("9 नहीं"): a figure or a number word, with its slide word or none.
  // Or judged too few or too many ("5 is too few", "5 sind zu wenig", "5 कम है"): the count said before is
  // turned down, the new one said apart.
  static const List opening_sounds = {U"oh", U"hmm", U"ah", U"ach", U"arre", U"अरे", U"अच्छा", U"ой", U"эх", U"ay"};
  const Text bare = trimmed(without_leading(said, {&opening_sounds, &filler_words()}));
  const auto first = words(bare);
  if (first.size() < 2) return false;
  if (!counted(first.front().lower)) return false;
  const Text after = trimmed(bare.slice(first.front().size(), bare.size()), U" ,");
  static const List degrees = {U"too", U"way too", U"zu", U"viel zu", U"trop", U"demasiado", U"demasiadas", U"muy", U"troppo",
                               U"te", U"za", U"слишком", U"çok", U"terlalu", U"quá", U"बहुत", U"ज़्यादा ही"};
  static const List judged = {U"few", U"little", U"many", U"much", U"short", U"long", U"wenig", U"wenige", U"viel", U"viele",
                              U"kurz", U"lang", U"peu", U"poco", U"pocas", U"pocos", U"pouco", U"poucos", U"poucas", U"pochi",
                              U"poche", U"weinig", U"veel", U"mało", U"dużo", U"мало", U"много", U"az", U"fazla", U"sedikit",
                              U"banyak", U"ít", U"nhiều", U"कम", U"ज़्यादा", U"ज्यादा", U"अधिक", U"قليل", U"كثير"};
  static const List being = {U"है", U"हैं", U"that's", U"that is", U"è", U"sono", U"son", U"são", U"jest", U"są", U"—", U"-"};
  if (!after.empty() && nothing_but(after, {&degrees, &judged, &being, &setting_verbs(), &slide_words(), &articles()}) &&
      find_phrase_in(after, judged)) {
    return true;
  }
  return !after.empty() && nothing_but(after, {&denials_after(), &slide_words()}) &&
         !nothing_but(after, {&slide_words()});
}

}  // namespace tessaron::service::planner::reading
