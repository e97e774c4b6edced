#include "service/request_affixes.h"

#include <algorithm>
#include <string_view>

#include "service/planner_lexicon.h"
#include "service/request_text.h"

namespace tessaron::service::planner {

namespace {

// The case forms a noun's ending takes where a request puts it as object or after a preposition:
// Polish, Czech, Slovak, Russian and Ukrainian feminines ("prezentacja" → "prezentację",
// "prezentace" → "prezentaci", "лекция" → "лекцию"; typed without marks too, "prezke"), Hungarian objects
// ("előadás" → "előadást") and Turkish definite objects ("sunum" → "sunumu").
struct Ending {
  std::u32string_view ending;
  std::initializer_list<std::u32string_view> forms;
};

constexpr Ending kEndings[] = {
    {U"cja", {U"cję", U"cji", U"cją", U"cje"}},
    {U"ace", {U"aci", U"acemi"}},
    {U"ácia", {U"áciu", U"ácie", U"ácii", U"áciou"}},
    {U"ška", {U"šku", U"šky", U"ške"}},
    {U"ция", {U"цию", U"ции", U"цией"}},
    {U"ція", {U"цію", U"ції", U"цією"}},
    {U"ó", {U"ót"}},
    {U"ás", {U"ást"}},
    {U"sor", {U"sort"}},
    {U"zka", {U"zkę", U"zki", U"zke", U"zką"}},
    {U"és", {U"ést"}},
    {U"um", {U"umu"}},
};

bool arabic(char32_t c) { return c >= 0x0600 && c <= 0x06FF; }

// "عرض تقديمي" is asked for as "عرضا تقديميا": each word takes the alif of the indefinite object, with
// or without its mark, which is written after the alif or before it ("عرضاً", "عرضًا").
std::vector<std::u32string> arabic_objects(const std::u32string& word) {
  if (word.empty() || !arabic(word.front())) return {};
  std::u32string plain, marked, marked_first;
  std::size_t start = 0;
  while (start <= word.size()) {
    std::size_t end = word.find(U' ', start);
    if (end == std::u32string::npos) end = word.size();
    const std::u32string part = word.substr(start, end - start);
    if (!plain.empty()) {
      plain += U' ';
      marked += U' ';
      marked_first += U' ';
    }
    // A word ending in ta marbuta takes the mark alone.
    const bool closed = !part.empty() && part.back() == U'ة';
    plain += closed ? part : part + U"ا";
    marked += closed ? part + U"ً" : part + U"اً";
    marked_first += closed ? part + U"ً" : part + U"ًا";
    start = end + 1;
  }
  return {plain, marked, marked_first};
}

// "ل" glued before listeners ("للمهندسين", "لطلاب") says whom the deck is for; before anything else
// ("للامتحانات") it stays part of the word.
bool names_people(const std::u32string& noun) {
  const auto& listeners = listener_words();
  return std::find(listeners.begin(), listeners.end(), noun) != listeners.end();
}

}  // namespace

std::vector<std::u32string> with_case_forms(std::vector<std::u32string> words) {
  const std::size_t given = words.size();
  for (std::size_t i = 0; i < given; ++i) {
    const std::u32string word = words[i];
    for (const auto& [ending, forms] : kEndings) {
      if (word.size() <= ending.size() + 2 || !word.ends_with(ending)) continue;
      const std::u32string stem = word.substr(0, word.size() - ending.size());
      for (auto form : forms) words.push_back(stem + std::u32string(form));
      break;
    }
    for (auto& form : arabic_objects(word)) words.push_back(std::move(form));
  }
  std::sort(words.begin() + static_cast<std::ptrdiff_t>(given), words.end());
  words.erase(std::unique(words.begin() + static_cast<std::ptrdiff_t>(given), words.end()), words.end());
  return longest_first(std::move(words));
}

Text with_prefixes_apart(const Text& text) {
  if (std::none_of(text.typed.begin(), text.typed.end(), arabic)) return text;
  std::u32string out;
  std::size_t i = 0;
  while (i < text.size()) {
    const bool starts_word = (i == 0 || !word_char(text.typed[i - 1])) && word_char(text.typed[i]);
    std::size_t end = i;
    while (end < text.size() && word_char(text.typed[end]) && text.typed[end] != U'ـ') ++end;
    if (!starts_word || end == i) {
      out += text.typed[i++];
      continue;
    }
    const std::u32string word = text.typed.substr(i, end - i);
    const bool tatweel = end < text.size() && text.typed[end] == U'ـ';
    if (word == U"ل" && tatweel) {
      // "لـ الطلاب", "لـطلاب": the prefix written apart with its joining stroke.
      out += U"ل ";
      i = end + 1;
      continue;
    }
    if (word.size() >= 5 && word.starts_with(U"لل") && names_people(U"ال" + word.substr(2))) {
      // "للمهندسين": "ل" before the article, whose alif it drops.
      out += U"ل ال" + word.substr(2);
    } else if (word.size() >= 4 && word.front() == U'ل' && word[1] != U'ل' && names_people(word.substr(1))) {
      // "لطلاب المدرسة": "ل" before listeners named without the article.
      out += U"ل " + word.substr(1);
    } else if (word.size() >= 6 && word.starts_with(U"وال") && !word.starts_with(U"والد") && !word.starts_with(U"والي")) {
      // "والنسخ": "و" joins the next item of a list.
      out += U"و " + word.substr(1);
    } else if (word.size() >= 3 && (word.front() == U'و' || word.front() == U'ف') && reading::one_of(edit_verbs(), word.substr(1))) {
      // "وخلي", "واجعل": "and" or "so" written onto the verb that asks.
      out += word.substr(0, 1) + U" " + word.substr(1);
    } else if (word.size() >= 6 && (word.starts_with(U"وبال") || word.starts_with(U"فبال"))) {
      // "وبالألمانية", "فبالفرنسية": "and" or "so" before a preposition and the article.
      out += word.substr(0, 1) + U" " + word.substr(1);
    } else {
      out += word;
    }
    i = end;
  }
  return Text::of(out);
}

std::string as_written(std::string_view read, std::string_view said) {
  const Text text = Text::of(read);
  const std::u32string original = Text::of(said).typed;
  std::u32string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    out += text.typed[i];
    // "و " set apart before a word the message wrote it onto: joined again.
    const bool set_apart = (text.typed[i] == U'و' || text.typed[i] == U'ف') && (i == 0 || !word_char(text.typed[i - 1])) &&
                           i + 2 < text.size() && text.typed[i + 1] == U' ' && arabic(text.typed[i + 2]);
    if (!set_apart) continue;
    std::size_t end = i + 2;
    while (end < text.size() && word_char(text.typed[end])) ++end;
    const std::u32string joined = text.typed.substr(i, 1) + text.typed.substr(i + 2, end - i - 2);
    const std::u32string apart = text.typed.substr(i, end - i);
    if (original.find(joined) != std::u32string::npos && original.find(apart) == std::u32string::npos) ++i;
  }
  return Text::of(out).utf8();
}

Text without_article_before_kind(const Text& text) {
  const std::size_t at = find_phrase(text, U"o");
  if (at == std::u32string::npos) return text;
  std::size_t next = at + 1;
  while (next < text.size() && is_space(text.lower[next])) ++next;
  if (next == at + 1 || next >= text.size()) return text;
  std::size_t end = next;
  while (end < text.size() && word_char(text.lower[end])) ++end;
  const std::u32string word = text.lower.substr(next, end - next);
  const auto named = [&](const std::vector<std::u32string>& kinds) { return std::find(kinds.begin(), kinds.end(), word) != kinds.end(); };
  if (!named(vehicle_words()) && !named(slide_words())) return text;
  return Text::of(text.typed.substr(0, at) + text.typed.substr(next));
}

Text with_hungarian_cases_apart(const Text& text) {
  static const std::vector<std::u32string> kinds = {U"prezentáció", U"prezentációt", U"előadás", U"előadást",
                                                    U"diavetítés", U"diavetítést", U"bemutató", U"bemutatót",
                                                    U"diasor", U"diasort"};
  // Verbs of needing or wanting that may stand between the kind and its subject ("egy előadás kellene a …").
  static const std::vector<std::u32string> wanting = {U"kellene", U"kéne", U"kell", U"kellett", U"lenne", U"legyen",
                                                      U"szeretnék", U"szeretnénk", U"kérnék", U"kérek", U"kérnénk"};
  std::size_t kind_end = std::u32string::npos;
  for (const auto& kind : kinds) {
    const std::size_t at = find_phrase(text, kind);
    if (at != std::u32string::npos) kind_end = std::min(kind_end, at + kind.size());
  }
  if (kind_end == std::u32string::npos) return text;
  std::u32string out = text.typed.substr(0, kind_end);
  bool marked = false;
  std::size_t i = kind_end;
  while (i < text.size()) {
    if (!word_char(text.lower[i])) {
      out += text.typed[i++];
      continue;
    }
    std::size_t end = i;
    while (end < text.size() && word_char(text.lower[end])) ++end;
    const std::u32string lower = text.lower.substr(i, end - i);
    std::u32string typed = text.typed.substr(i, end - i);
    // "erről: X", "a következő témáról: X": the delative points ahead to the title after the colon.
    const bool ahead = end < text.size() && text.typed[end] == U':' &&
                       (lower == U"erről" || lower == U"arról" || (lower == U"témáról" && out.ends_with(U"következő ")));
    if (!marked && ahead) {
      if (lower == U"témáról") out.erase(out.size() - std::u32string_view(U"következő ").size());
      if (out.ends_with(U"a ")) out.erase(out.size() - 2);
      while (!out.empty() && out.back() == U' ') out.pop_back();
      marked = true;
      i = end;
      continue;
    }
    if (!marked && lower.size() >= 5 && (lower.ends_with(U"ról") || lower.ends_with(U"ről"))) {
      // The delative ends the subject's noun phrase; a stem's last vowel lengthens before it ("Dunáról").
      typed = typed.substr(0, typed.size() - 3);
      if (typed.back() == U'á') typed.back() = U'a';
      if (typed.back() == U'é') typed.back() = U'e';
      std::size_t phrase = out.size() - (i - kind_end);
      // The phrase opens after the verbs that follow the kind, at its article when it has one.
      std::size_t article = std::u32string::npos;
      for (std::size_t at = phrase; at < out.size();) {
        while (at < out.size() && !word_char(out[at])) ++at;
        std::size_t stop = at;
        while (stop < out.size() && word_char(out[stop])) ++stop;
        if (at == stop) break;
        const std::u32string word = Text::of(out.substr(at, stop - at)).lower;
        if (word == U"a" || word == U"az") {
          if (article == std::u32string::npos) article = at;
        } else if (std::find(wanting.begin(), wanting.end(), word) != wanting.end() && article == std::u32string::npos) {
          phrase = stop;
        }
        at = stop;
      }
      if (article != std::u32string::npos) phrase = article;
      out.insert(phrase, out[phrase - 1] == U' ' ? U"témája " : U" témája");
      marked = true;
    } else if (lower.size() >= 7 && (lower.ends_with(U"knak") || lower.ends_with(U"knek"))) {
      // The dative of a plural names whom the deck is for ("a diákoknak"), a phrase of its own.
      typed = typed.substr(0, typed.size() - 3) + U" számára";
      std::size_t phrase = out.size();
      while (phrase > 0 && out[phrase - 1] == U' ') --phrase;
      // Back over up to two words that qualify them ("a nyugdíjas olvasóinknak") to their article, when one opens them.
      std::size_t back = phrase;
      for (int taken = 0; taken <= 2 && back > 0; ++taken) {
        bool at_article = false;
        for (std::u32string_view article : {U" a", U" az"}) {
          if (back >= article.size() && std::u32string_view(out).substr(back - article.size(), article.size()) == article &&
              (back == article.size() || !word_char(out[back - article.size() - 1]) || out[back - article.size()] == U' ')) {
            phrase = back - article.size();
            at_article = true;
            break;
          }
        }
        if (at_article) break;
        std::size_t start = back;
        while (start > 0 && word_char(out[start - 1])) --start;
        if (start == back || start == 0 || out[start - 1] != U' ') break;
        back = start - 1;
      }
      if (phrase > 0 && word_char(out[phrase - 1])) out.insert(phrase, U",");
    }
    out += typed;
    i = end;
  }
  return Text::of(out);
}

namespace {

using reading::hangul;

// Which sound a Korean ending follows: its form after a closed syllable ("이에요", "으로") differs from
// the one after an open syllable ("예요", "로").
enum class After { any, open, closed };

struct Glued {
  std::u32string_view ending;
  After after;
};

// The final consonant of a Hangul syllable; 0 when it ends in a vowel.
int final_consonant(char32_t c) { return hangul(c) ? static_cast<int>((c - 0xAC00) % 28) : -1; }

bool fits(char32_t before, After after, bool liquid_is_open) {
  const int last = final_consonant(before);
  if (last < 0 || after == After::any) return true;  // after Latin letters or digits ("AI로", "SNS예요")
  const bool open = last == 0 || (liquid_is_open && last == 8);
  return after == After::open ? open : !open;
}

bool hiragana(char32_t c) { return c >= 0x3040 && c <= 0x309F; }

// The last word without one of the endings, when what stays of it is at least `stem` letters long.
Text without_glued(const Text& text, std::initializer_list<Glued> endings, std::size_t stem, bool liquid_is_open) {
  for (const auto& [ending, after] : endings) {
    if (text.size() < ending.size() + stem || !text.lower.ends_with(ending)) continue;
    const std::size_t at = text.size() - ending.size();
    std::size_t word = at;
    while (word > 0 && !is_space(text.lower[word - 1])) --word;
    if (at - word < stem || !word_char(text.lower[at - 1]) || !fits(text.lower[at - 1], after, liquid_is_open)) continue;
    return trimmed(text.slice(0, at));
  }
  return text;
}

}  // namespace

Text without_copula_after(const Text& given) {
  const Text text = trimmed(given);
  if (text.empty()) return text;
  const char32_t last = text.lower.back();
  if (hangul(last)) {
    const Text stripped = without_glued(text,
                         {{U"이랍니다", After::any}, {U"입니다", After::any}, {U"이에요", After::any}, {U"예요", After::open},
                          {U"이고요", After::any}, {U"이고", After::any}, {U"이며", After::any}, {U"인데요", After::any},
                          {U"인데", After::any}, {U"이야", After::closed}, {U"이다", After::any}, {U"이요", After::closed},
                          {U"이죠", After::any}},
                         1, false);
    if (stripped.size() != text.size()) return stripped;
    // "별자리야"; a noun of two syllables may end so itself ("시야").
    return without_glued(text, {{U"야", After::open}}, 2, false);
  }
  if (reading::thai(last)) {
    // Thai closes a sentence with a particle of politeness instead ("หัวข้อคือการออมเงินค่ะ").
    for (std::u32string_view particle : {U"นะครับ", U"นะคะ", U"ครับ", U"ค่ะ", U"คะ", U"จ้ะ", U"จ้า"}) {
      if (text.size() > particle.size() && text.lower.ends_with(particle)) return trimmed(text.slice(0, text.size() - particle.size()));
    }
    return text;
  }
  if (hiragana(last)) {
    const Text stripped = without_glued(text,
                         {{U"でございます", After::any}, {U"になります", After::any}, {U"となります", After::any},
                          {U"でした", After::any}, {U"です", After::any}, {U"である", After::any}},
                         1, false);
    if (stripped.size() != text.size()) return stripped;
    // "茶道で", "防災だ"; a word of kana may end so itself ("からだ").
    if ((last == U'で' || last == U'だ') && text.size() > 1 && !hiragana(text.lower[text.size() - 2])) {
      return trimmed(text.slice(0, text.size() - 1));
    }
    return text;
  }
  return text;
}

Text without_case_particle_after(const Text& given) {
  const Text text = trimmed(given);
  if (text.empty() || !hangul(text.lower.back())) return text;
  // "로" after an open syllable or "ㄹ"; a noun of two syllables ending so ("도로", "회로") stays.
  const Text instrumental = without_glued(text, {{U"으로", After::closed}}, 1, true);
  if (instrumental.size() != text.size()) return instrumental;
  const Text plain = without_glued(text, {{U"로", After::open}}, 2, true);
  if (plain.size() != text.size()) return plain;
  return without_glued(text, {{U"을", After::closed}, {U"를", After::open}}, 1, false);
}

Text without_particle_before(const Text& given) {
  const Text text = trimmed(given);
  for (std::u32string_view particle : {U"には", U"では", U"へは", U"に", U"を", U"は", U"が", U"で", U"へ", U"と", U"も", U"の"}) {
    if (text.size() <= particle.size() || !text.lower.starts_with(particle)) continue;
    // A particle stands before a word of kanji, katakana or Latin letters; before more hiragana it
    // begins a word of its own.
    const char32_t next = text.lower[particle.size()];
    if (hiragana(next) || (!word_char(next) && !is_space(next))) return text;
    return trimmed(text.slice(particle.size(), text.size()));
  }
  return text;
}

Text without_turkish_accusative(const Text& given) {
  const Text text = trimmed(given);
  const std::u32string_view high = U"ıiuü";
  const std::u32string_view vowels = U"aeıioöuü";
  const std::size_t n = text.size();
  if (n < 4 || high.find(text.lower[n - 1]) == std::u32string_view::npos) return text;
  // A name keeps its ending apart ("İstanbul'u", "Atatürk'ü").
  for (std::size_t at = n - 1; at > 0 && word_char(text.lower[at - 1]); --at) {
    if (text.lower[at - 1] == U'\'' || text.lower[at - 1] == U'’') return trimmed(text.slice(0, at - 1));
  }
  const char32_t before = text.lower[n - 2];
  if ((before == U'n' || before == U'y') && vowels.find(text.lower[n - 3]) != std::u32string_view::npos) {
    return trimmed(text.slice(0, n - 2));
  }
  if (vowels.find(before) != std::u32string_view::npos || !word_char(before)) return text;
  // A stem's final k softens before the vowel ("müzik" → "müziği").
  Text out = trimmed(text.slice(0, n - 1));
  if (out.lower.back() == U'ğ') out.typed.back() = out.lower.back() = U'k';
  return out;
}

Text with_korean_auxiliary_apart(const Text& text) {
  if (std::none_of(text.typed.begin(), text.typed.end(), [](char32_t c) { return c >= 0xAC00 && c <= 0xD7A3; })) return text;
  static const std::u32string_view auxiliaries[] = {U"주세요", U"주시겠어요", U"주실래요", U"주시면", U"줄래요", U"줄래", U"줘요", U"줘"};
  std::u32string out;
  const auto& s = text.typed;
  for (std::size_t i = 0; i < s.size(); ++i) {
    out += s[i];
    const char32_t c = s[i];
    if (c < 0xAC00 || c > 0xD7A3 || i + 1 >= s.size()) continue;
    // The verb's -아/-어 form, an open syllable ("넣어", "해", "바꿔", "빼"), before the auxiliary of giving.
    const unsigned index = static_cast<unsigned>(c - 0xAC00);
    const unsigned vowel = (index / 28) % 21, final = index % 28;
    // ㅏ, ㅐ, ㅓ, ㅕ, ㅘ, ㅝ
    const bool open = vowel == 0 || vowel == 1 || vowel == 4 || vowel == 6 || vowel == 9 || vowel == 14;
    if (final != 0 || !open) continue;
    const std::u32string_view after = std::u32string_view(s).substr(i + 1);
    for (const auto aux : auxiliaries) {
      if (!after.starts_with(aux)) continue;
      const std::size_t end = i + 1 + aux.size();
      if (end < s.size() && s[end] >= 0xAC00 && s[end] <= 0xD7A3 && aux == U"줘") break;
      out += U' ';
      break;
    }
  }
  return Text::of(out);
}

Text with_affixes_apart(const Text& text) {
  return without_article_before_kind(with_hungarian_cases_apart(with_prefixes_apart(text)));
}

}  // namespace tessaron::service::planner
