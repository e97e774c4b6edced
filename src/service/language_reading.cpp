#include "service/language_reading.h"

#include <algorithm>
#include <map>
#include <set>
#include <tuple>

#include <cld2/public/compact_lang_det.h>
#include <unicode/locid.h>
#include <unicode/unistr.h>

#include "service/planner_text.h"
#include "service/request_reading.h"

namespace tessaron::service::planner {

namespace {

constexpr const char* kDeckLanguages[] = {"ko", "en", "ja", "zh", "es", "fr", "de", "pt", "id", "vi", "th", "hi"};

// Words Malay writes and Indonesian does not ("nak", "slaid", "pembentangan").
bool malay_marked(std::string_view utf8) {
  static const std::vector<std::u32string> words = {U"nak", U"slaid", U"pembentangan", U"mahu", U"kerana", U"sahaja",
                                                    U"persembahan", U"terpulang"};
  const Text text = Text::of(utf8);
  return std::any_of(words.begin(), words.end(), [&](const auto& w) { return find_phrase(text, w) != std::u32string::npos; });
}

std::string utf8_of(const icu::UnicodeString& text) {
  std::string out;
  text.toUTF8String(out);
  return out;
}

int word_count_of(std::string_view utf8) {
  int words = 0;
  bool in_word = false;
  for (char c : utf8) {
    const bool space = c == ' ' || c == '\n' || c == '\t';
    if (!space && !in_word) ++words;
    in_word = !space;
  }
  return words;
}

// Letters beyond ASCII each deck language in Latin script writes. A short text in which one word of
// four or more holds another ("En presentation om älgar", "Säkerhet, regler och etik") is in none of
// them, whatever the identifier guessed from so few words.
bool letters_foreign_to(const std::string& code, std::string_view utf8) {
  // Names and loanwords bring the common accents into any of them ("Café", "Crème", "Müller").
  static const std::u32string common = U"áàâéèêëíîïóôúûüç";
  static const std::map<std::string, std::u32string> own = {
      {"es", common + U"ñ"}, {"fr", common + U"æœùÿ"}, {"de", common + U"äöß"}, {"pt", common + U"ãõ"}, {"id", common}};
  const auto letters = own.find(code);
  if (letters == own.end()) return false;
  int words = 0, foreign = 0;
  bool in_word = false, counted = false;
  for (char32_t c : lower_u32(utf8)) {
    if (!word_char(c)) {
      in_word = false;
      continue;
    }
    if (!in_word) {
      ++words;
      counted = false;
    }
    in_word = true;
    const bool latin_extended = c >= 0x00C0 && c <= 0x024F && c != 0x00D7 && c != 0x00F7;
    if (latin_extended && letters->second.find(c) == std::u32string::npos && !counted) {
      ++foreign;
      counted = true;
    }
  }
  return foreign > 0 && foreign * 4 >= words;
}

// Function words only one of the deck languages written in Latin script uses among them: what a short
// text must hold to be taken as written in that language against the conversation before it.
// How many of the function words of a language the text holds, each counted once.
int function_words_held(const std::string& code, std::string_view utf8);

bool holds_function_words_of(const std::string& code, std::string_view utf8) { return function_words_held(code, utf8) != 0; }

int function_words_held(const std::string& code, std::string_view utf8) {
  static const std::map<std::string, std::vector<std::u32string>> table = {
      {"en", {U"the", U"and", U"of", U"with", U"for", U"is", U"are", U"about", U"my", U"our", U"please", U"it", U"this",
              U"that", U"on", U"to", U"at", U"add", U"make"}},
      {"es", {U"el", U"los", U"las", U"del", U"al", U"y", U"una", U"con", U"mis", U"muy", U"pero", U"hay", U"quiero", U"necesito",
              U"también", U"sean", U"sea", U"esto", U"eso"}},
      {"pt", {U"os", U"do", U"da", U"dos", U"das", U"um", U"uma", U"em", U"no", U"na", U"com", U"não", U"meu", U"minha", U"pra",
              U"você", U"também", U"isso", U"meus", U"minhas", U"pelo", U"pela", U"ao", U"aos", U"quero", U"preciso"}},
      {"fr", {U"le", U"les", U"des", U"du", U"et", U"une", U"pour", U"avec", U"sur", U"est", U"dans", U"au", U"aux", U"je",
              U"mes", U"nos", U"aussi"}},
      {"de", {U"der", U"die", U"das", U"und", U"ein", U"eine", U"für", U"mit", U"über", U"ist", U"den", U"dem", U"ich", U"wir",
              U"bitte", U"auf", U"auch"}},
      {"id", {U"dan", U"yang", U"untuk", U"dengan", U"tentang", U"ini", U"itu", U"saya", U"kami", U"dari", U"ke", U"di",
              U"juga", U"tolong"}},
  };
  const auto words = table.find(code);
  if (words == table.end()) return -1;
  const Text text = Text::of(utf8);
  return static_cast<int>(std::count_if(words->second.begin(), words->second.end(),
                                        [&](const auto& w) { return find_phrase(text, w) != std::u32string::npos; }));
}

// A short text taken for one Latin-script deck language while it holds none of that language's function
// words and two or more of exactly one other ("preciso de slides sobre a Copa do Mundo de 1970"): that
// other language.
// `unsure`: the identifier itself said its guess was unreliable, which no length of text makes good.
std::optional<std::string> function_words_against(const std::string& code, std::string_view utf8, bool unsure = false) {
  static const std::vector<std::string> latin = {"en", "es", "pt", "fr", "de", "id"};
  constexpr int kShort = 20;
  if ((!unsure && word_count_of(utf8) > kShort) || std::find(latin.begin(), latin.end(), code) == latin.end() || holds_function_words_of(code, utf8)) {
    return std::nullopt;
  }
  std::optional<std::string> found;
  for (const auto& other : latin) {
    if (other == code || !holds_function_words_of(other, utf8)) continue;
    if (found) return std::nullopt;
    found = other;
  }
  if (found && function_words_held(*found, utf8) < 2) return std::nullopt;
  return found;
}

// Two or more items of a few words each, parted by commas or lines, and nothing else.
bool only_short_items(std::string_view utf8) {
  const std::u32string text = lower_u32(utf8);
  if (text.find_first_of(U"?？!！") != std::u32string::npos) return false;
  std::size_t items = 0;
  std::size_t start = 0;
  for (std::size_t i = 0; i <= text.size(); ++i) {
    if (i < text.size() && std::u32string_view(U",，、،;\n").find(text[i]) == std::u32string_view::npos) continue;
    const std::string item = to_utf8(std::u32string_view(text).substr(start, i - start));
    start = i + 1;
    const int count = word_count_of(item);
    if (count == 0) continue;
    if (count > 4) return false;
    ++items;
  }
  return items >= 2;
}

bool opens_with_inverted_mark(std::string_view utf8) {
  const std::u32string text = lower_u32(utf8);
  const std::size_t first = text.find_first_not_of(U" \t\n");
  return first != std::u32string::npos && (text[first] == U'¿' || text[first] == U'¡');
}

}  // namespace

std::optional<std::string> identified_language(std::string_view utf8) {
  // A few words are too little to tell related languages apart ("Huit diapositives" reads as English,
  // "Negen dia's" as Indonesian): a text of fewer than four words tells nothing.
  if (word_count_of(utf8) < 4) return std::nullopt;
  CLD2::Language top[3];
  int percent[3];
  int text_bytes = 0;
  bool reliable = false;
  const CLD2::Language found = CLD2::DetectLanguageSummary(utf8.data(), static_cast<int>(utf8.size()), true, top, percent,
                                                           &text_bytes, &reliable);
  // Only Spanish opens a question or an exclamation with its mark turned over ("¿Me haces …?").
  if (opens_with_inverted_mark(utf8)) return "es";
  if (found != CLD2::UNKNOWN_LANGUAGE && !reliable) return function_words_against(CLD2::LanguageCode(found), utf8, true);
  if (found == CLD2::UNKNOWN_LANGUAGE) return std::nullopt;
  std::string code = CLD2::LanguageCode(found);
  // The next guess that writes the text's letters.
  for (int k = 1; k < 3 && letters_foreign_to(code, utf8); ++k) {
    if (top[k] == CLD2::UNKNOWN_LANGUAGE) return std::nullopt;
    code = CLD2::LanguageCode(top[k]);
  }
  if (letters_foreign_to(code, utf8)) return std::nullopt;
  // Traditional Chinese is Chinese to the deck; the script is told apart elsewhere.
  if (code == "zh-Hant") code = "zh";
  if (code.size() > 3 || code == "un") return std::nullopt;
  // Galician is the guess for many a short text in Spanish or Portuguese ("Público: aficionados a la
  // jardinería"): the articles tell which.
  if (code == "gl") {
    static const std::vector<std::u32string> spanish = {U"la", U"el", U"los", U"las", U"y", U"del", U"al"};
    const Text text = Text::of(utf8);
    const bool es = std::any_of(spanish.begin(), spanish.end(), [&](const auto& w) { return find_phrase(text, w) != std::u32string::npos; }) ||
                    holds_function_words_of("es", utf8);
    // Galician writes neither "ã" nor "õ"; it shares the rest of the Portuguese function words.
    const std::u32string lower = lower_u32(utf8);
    const bool pt = lower.find_first_of(U"ãõ") != std::u32string::npos;
    if (es != pt) code = es ? "es" : "pt";
  }
  // Malay and Indonesian are one deck language, unless words only Malay uses tell it is Malay.
  if (code == "ms" || code == "id") code = malay_marked(utf8) ? "ms" : "id";
  // Sure of itself on a few words all the same ("meus amigos do bar" as English): the function words
  // may tell otherwise.
  if (auto marked = function_words_against(code, utf8)) code = *marked;
  return code;
}

namespace {


// Function words that belong to one deck language alone among those a text in Latin script may be in:
// a few words too short for the identifier are marked by them ("gempa bumi dan tsunami").
std::optional<std::string> marked_language(std::string_view utf8) {
  struct Marked {
    const char* code;
    std::vector<std::u32string> words;
  };
  static const std::vector<Marked> table = {
      {"id", {U"dan", U"tentang", U"untuk", U"yang", U"dengan", U"saya", U"kami", U"tolong", U"dari", U"bagi",
              U"mengenai", U"buat", U"ini", U"itu"}},
  };
  std::u32string lower = lower_u32(utf8);
  std::vector<std::u32string> words;
  std::u32string word;
  for (char32_t c : lower + U" ") {
    if (word_char(c) || c == U'-' || c == U'\'') {
      word += c;
    } else if (!word.empty()) {
      words.push_back(std::move(word));
      word.clear();
    }
  }
  std::optional<std::string> found;
  for (const auto& language : table) {
    const bool marked = std::any_of(words.begin(), words.end(), [&](const auto& w) {
      return std::find(language.words.begin(), language.words.end(), w) != language.words.end();
    });
    if (!marked) continue;
    if (found) return std::nullopt;
    found = language.code;
  }
  // Malay shares those words; what only Malay writes tells it is no deck language.
  if (found && *found == "id" && malay_marked(utf8)) return std::nullopt;
  return found;
}

}  // namespace

std::optional<std::string> conversation_language(const std::vector<std::string>& user_messages) {
  if (user_messages.empty()) return std::nullopt;
  const std::string& latest = user_messages.back();
  std::string all;
  for (const auto& message : user_messages) all += message + "\n";
  std::string before;
  for (std::size_t i = 0; i + 1 < user_messages.size(); ++i) before += user_messages[i] + "\n";
  // A list of items alone names things, which may be named in any language ("El Niño, …"): it changes
  // no language.
  if (user_messages.size() > 1 && only_short_items(latest)) {
    if (auto earlier = written_language(before)) return earlier;
  }
  const auto own = written_language(latest);
  // A short answer in Latin script says too little to change the language of what came before.
  constexpr int kSaysEnough = 8;
  if (own && user_messages.size() > 1 && word_count_of(latest) >= kSaysEnough) {
    // The identifier may misread a short sentence ("agrega los fósiles al final y que sean 7 diapositivas"
    // as English): a change from the language written so far needs function words of its own.
    const auto earlier = written_language(before);
    if (earlier && *earlier != *own && !holds_function_words_of(*own, latest)) return earlier;
  }
  if (own && (user_messages.size() == 1 || word_count_of(latest) >= kSaysEnough)) return own;
  // A short answer that names things in another language ("El Niño, …" among Indonesian) keeps the language
  // the messages before were written in.
  if (own && user_messages.size() > 1) {
    if (const auto earlier = written_language(before); earlier && *earlier != *own) return earlier;
  }
  // All of it written in a language that is no deck language ("Alunni di quarta elementare" may read
  // as Portuguese alone): the short answer's guess changes nothing.
  if (own && other_language(all)) return std::nullopt;
  if (own) return written_language(all).value_or(*own);
  // Nothing of its own: the messages together tell, while none before told on its own ("Batik
  // Nusantara", "anak-anak", "lebih singkat ya").
  for (std::size_t i = 0; i + 1 < user_messages.size(); ++i) {
    if (written_language(user_messages[i])) return std::nullopt;
  }
  if (auto together = written_language(all)) return together;
  return marked_language(all);
}

namespace {

bool ends_with(const std::u32string& text, std::u32string_view end) {
  return text.size() > end.size() + 2 && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

// Names that are adjectives are said in their case forms: "ins Englische", "po angielsku", "w języku
// angielskim", "на английском", "по-английски", "anglicky".
std::vector<std::u32string> inflected(const std::u32string& name) {
  std::vector<std::u32string> out;
  if (ends_with(name, U"isch")) out.push_back(name + U"e");
  if (ends_with(name, U"ski") || ends_with(name, U"cki")) {
    const std::u32string stem = name.substr(0, name.size() - 1);
    out.push_back(stem + U"u");
    out.push_back(stem + U"im");
  }
  // Czech and Slovak say the language as an adverb: "francouzština" → "francouzsky", "angličtina" → "anglicky".
  if (ends_with(name, U"ština")) out.push_back(name.substr(0, name.size() - 5) + U"sky");
  if (ends_with(name, U"čtina")) out.push_back(name.substr(0, name.size() - 5) + U"cky");
  if (ends_with(name, U"ий") || ends_with(name, U"ый")) {
    const std::u32string stem = name.substr(0, name.size() - 2);
    out.push_back(stem + U"ом");
    out.push_back(stem + U"и");
    out.push_back(U"по-" + stem + U"и");
  }
  return out;
}

// The names of standard spoken Chinese, with the languages each is written in.
const std::vector<std::pair<std::u32string, std::vector<const char*>>>& spoken_chinese_names() {
  static const std::vector<std::pair<std::u32string, std::vector<const char*>>> names = {
      {U"mandarin", {"en", "id", "ms", "de", "nl", "sv", "da", "nb", "tr"}},
      {U"mandarín", {"es"}},
      {U"mandarim", {"pt"}},
      {U"mandarino", {"it"}},
      {U"mandarijn", {"nl"}},
      {U"quan thoại", {"vi"}},
      {U"จีนกลาง", {"th"}},
      {U"普通话", {"zh"}},
      {U"普通話", {"zh"}},
      {U"华语", {"zh"}},
      {U"華語", {"zh"}},
  };
  return names;
}

// Names borrowed from English as Hindi speakers write them ("इंग्लिश", "स्पैनिश"), beside the names the
// locale data give ("अंग्रेज़ी", "स्पेनिश").
const std::vector<std::tuple<std::u32string, const char*, const char*>>& borrowed_names() {
  static const std::vector<std::tuple<std::u32string, const char*, const char*>> names = {
      {U"इंग्लिश", "en", "hi"}, {U"इंगलिश", "en", "hi"}, {U"इंग्लिश्", "en", "hi"}, {U"स्पैनिश", "es", "hi"},
      {U"स्पेनिश", "es", "hi"}, {U"जैपनीज़", "ja", "hi"}, {U"जैपनीज", "ja", "hi"}, {U"चाइनीज़", "zh", "hi"},
      {U"चाइनीज", "zh", "hi"}, {U"कोरियन", "ko", "hi"}, {U"इंडोनेशियन", "id", "hi"}, {U"पोर्चुगीज़", "pt", "hi"},
      {U"पोर्तुगीज", "pt", "hi"}, {U"वियतनामीज़", "vi", "hi"},
  };
  return names;
}

}  // namespace

const std::vector<LanguageName>& deck_language_names() {
  static const std::vector<LanguageName> names = [] {
    std::map<std::u32string, std::string> found;
    std::map<std::u32string, std::set<std::string>> written_in;
    int32_t count = 0;
    const icu::Locale* locales = icu::Locale::getAvailableLocales(count);
    for (int32_t i = 0; i < count; ++i) {
      const auto emplace = [&](std::u32string name, const char* code) {
        written_in[name].insert(locales[i].getLanguage());
        found.emplace(std::move(name), code);
      };
      for (const char* code : kDeckLanguages) {
        icu::UnicodeString name;
        icu::Locale(code).getDisplayLanguage(locales[i], name);
        name.toLower(locales[i]);
        std::u32string lower = lower_u32(utf8_of(name));
        if (lower.empty() || lower == to_u32(code)) continue;
        emplace(lower, code);
        // Hindi is typed with and without the nukta ("फ़्रेंच", "फ्रेंच").
        if (lower.find(U'\u093C') != std::u32string::npos) {
          std::u32string bare;
          for (char32_t c : lower) if (c != U'\u093C') bare += c;
          emplace(bare, code);
        }
        for (auto& form : inflected(lower)) emplace(std::move(form), code);
        // Chinese names a language's writing with 文 as often as its speech with 语/語 ("英文", "日文").
        if (lower.size() >= 2 && (lower.back() == U'语' || lower.back() == U'語')) {
          emplace(lower.substr(0, lower.size() - 1) + U"文", code);
        }
        // Korean as well, with 문 for 어 ("영문", "영어").
        if (lower.size() >= 2 && lower.back() == U'어') emplace(lower.substr(0, lower.size() - 1) + U"문", code);
      }
    }
    // The standard spoken Chinese is named apart from the written language in many languages ("bahasa Mandarin",
    // "en mandarín", "普通话"); a deck in it is a deck in Chinese. The locale data leave that name out.
    for (const auto& [name, languages] : spoken_chinese_names()) {
      for (const char* language : languages) written_in[name].insert(language);
      found.emplace(name, "zh");
    }
    for (const auto& [name, code, language] : borrowed_names()) {
      written_in[name].insert(language);
      found.emplace(name, code);
    }
    std::vector<LanguageName> out;
    for (auto& [name, code] : found) {
      out.push_back({name, code, {written_in[name].begin(), written_in[name].end()}});
    }
    std::stable_sort(out.begin(), out.end(), [](const auto& a, const auto& b) { return a.name.size() > b.name.size(); });
    return out;
  }();
  return names;
}

std::optional<std::string> deck_language_named(std::u32string_view lower_name) {
  // Each name is listed once, so an index by name finds what a walk through the list would.
  static const std::map<std::u32string_view, const LanguageName*> by_name = [] {
    std::map<std::u32string_view, const LanguageName*> out;
    for (const auto& entry : deck_language_names()) out.emplace(entry.name, &entry);
    return out;
  }();
  const auto found = by_name.find(lower_name);
  if (found == by_name.end()) return std::nullopt;
  return found->second->code;
}

namespace {

bool clitic_script(char32_t c) { return c >= 0x0590 && c <= 0x06FF; }

// The names of the countries in every language: a word that starts like a language's name and names a
// country ("Germany", "España", "Deutschland", "Angola") is no language, and one that is both ("Jepang")
// only where a word for language goes before it.
const std::vector<std::u32string>& country_names() {
  static const std::vector<std::u32string> names = [] {
    std::vector<std::u32string> out;
    int32_t count = 0;
    const icu::Locale* locales = icu::Locale::getAvailableLocales(count);
    const char* const* regions = icu::Locale::getISOCountries();
    for (int32_t i = 0; i < count; ++i) {
      if (*locales[i].getCountry() || *locales[i].getScript()) continue;
      for (int k = 0; regions[k]; ++k) {
        icu::UnicodeString name;
        icu::Locale("", regions[k]).getDisplayCountry(locales[i], name);
        name.toLower(locales[i]);
        out.push_back(lower_u32(utf8_of(name)));
      }
    }
    std::sort(out.begin(), out.end());
    out.erase(std::unique(out.begin(), out.end()), out.end());
    return out;
  }();
  return names;
}

// The names by their first letter, longest first within each, so a word is compared with few.
using ByFirstLetter = std::map<char32_t, std::vector<const LanguageName*>>;
ByFirstLetter by_first_letter(const std::vector<LanguageName>& names) {
  ByFirstLetter out;
  for (const auto& entry : names) {
    if (!entry.name.empty()) out[entry.name.front()].push_back(&entry);
  }
  return out;
}

const std::vector<const LanguageName*>& starting_with(const ByFirstLetter& index, char32_t letter) {
  static const std::vector<const LanguageName*> none;
  const auto found = index.find(letter);
  return found == index.end() ? none : found->second;
}

bool letters_only(std::u32string_view name) {
  return std::all_of(name.begin(), name.end(), [](char32_t c) { return word_char(c) && !spaceless(c); });
}

}  // namespace

std::optional<LanguageWord> language_of_word(std::u32string_view lower_word) {
  std::u32string word;
  for (char32_t c : lower_word) if (c != U'\u093C') word += c;
  if (word.empty() || spaceless(word.front())) return std::nullopt;
  const bool country = std::binary_search(country_names().begin(), country_names().end(), word);
  static const ByFirstLetter index = by_first_letter(deck_language_names());
  const auto listed = [](std::u32string_view name) -> const LanguageName* {
    if (name.empty()) return nullptr;
    for (const auto* entry : starting_with(index, name.front())) {
      if (entry->name == name) return entry;
    }
    return nullptr;
  };
  if (const auto* entry = listed(word)) return LanguageWord{entry->code, 0, false, true, country, entry->locales};
  // A clitic of one or two letters before the name, in the scripts that write them on.
  if (clitic_script(word.front())) {
    for (std::size_t clitic = 1; clitic <= 2 && clitic + 3 < word.size(); ++clitic) {
      if (const auto* entry = listed(std::u32string_view(word).substr(clitic))) {
        return LanguageWord{entry->code, clitic, false, false, false, entry->locales};
      }
    }
    return std::nullopt;
  }
  if (country) return std::nullopt;
  std::optional<LanguageWord> best;
  std::size_t best_length = 0;
  for (const auto* entry : starting_with(index, word.front())) {
    const auto& [name, code, locales] = *entry;
    if (name.size() < 5 || name.size() <= best_length || !letters_only(name)) continue;
    // The name with an ending: "französische", "fransızcaya", "engelse".
    if (word.size() > name.size() && word.starts_with(name)) {
      best = LanguageWord{code, 0, false, false, false, locales};
      best_length = name.size();
      continue;
    }
    // The longer part of a long name with a case ending in its place: "němčině", "французькою". An ending
    // takes the place of the name's own and is as long or a letter longer ("Catalonia" is no "catalan").
    // Finnish and Estonian write case endings of up to four letters on a stem whose last consonants
    // may soften ("englanti" → "englanniksi", "englannin").
    const bool finnic = std::any_of(locales.begin(), locales.end(), [](const auto& l) { return l == "fi" || l == "et"; });
    if (name.size() < 6 || word.size() < name.size() || word.size() > name.size() + (finnic ? 4 : 1)) continue;
    // Only the languages of Latin, Greek and Cyrillic script decline names so; in Devanagari a cut parts
    // a syllable ("इंग्लैंड", England, is no "इंग्लिश").
    if (word.front() >= 0x0530) continue;
    for (std::size_t cut = 1; cut <= 2 && name.size() - cut >= 5; ++cut) {
      if (word.starts_with(std::u32string_view(name).substr(0, name.size() - cut))) {
        best = LanguageWord{code, 0, true, false, false, locales};
        best_length = name.size();
        break;
      }
    }
  }
  return best;
}

namespace {

// The names of the languages the locale data knows that are no deck language, in the languages it
// knows, longest first.
const std::vector<LanguageName>& other_language_names() {
  static const std::vector<LanguageName> names = [] {
    std::vector<std::string> codes;
    std::vector<const icu::Locale*> in;
    int32_t count = 0;
    const icu::Locale* locales = icu::Locale::getAvailableLocales(count);
    for (int32_t i = 0; i < count; ++i) {
      if (*locales[i].getCountry() || *locales[i].getScript()) continue;
      in.push_back(&locales[i]);
      const std::string code = locales[i].getLanguage();
      if (std::find(std::begin(kDeckLanguages), std::end(kDeckLanguages), code) == std::end(kDeckLanguages)) codes.push_back(code);
    }
    std::map<std::u32string, std::string> found;
    std::map<std::u32string, std::set<std::string>> written_in;
    for (const auto* locale : in) {
      for (const auto& code : codes) {
        icu::UnicodeString name;
        icu::Locale(code.c_str()).getDisplayLanguage(*locale, name);
        name.toLower(*locale);
        std::u32string lower = lower_u32(utf8_of(name));
        if (lower.size() < 5 || lower == to_u32(code) || deck_language_named(lower)) continue;
        written_in[lower].insert(locale->getLanguage());
        found.emplace(std::move(lower), code);
      }
    }
    std::vector<LanguageName> out;
    for (auto& [name, code] : found) out.push_back({name, code, {written_in[name].begin(), written_in[name].end()}});
    std::stable_sort(out.begin(), out.end(), [](const auto& a, const auto& b) { return a.name.size() > b.name.size(); });
    return out;
  }();
  return names;
}

}  // namespace

std::optional<LanguageWord> other_language_of_word(std::u32string_view lower_word) {
  const std::u32string word(lower_word);
  if (word.size() < 5 || spaceless(word.front()) || !letters_only(word)) return std::nullopt;
  if (std::binary_search(country_names().begin(), country_names().end(), word)) return std::nullopt;
  static const ByFirstLetter index = by_first_letter(other_language_names());
  for (const auto* entry : starting_with(index, word.front())) {
    const auto& [name, code, locales] = *entry;
    if (!letters_only(name) || word.size() < name.size()) continue;
    if (word.starts_with(name)) return LanguageWord{code, 0, false, word == name, false, locales};
    if (word.size() > name.size() + 1) continue;
    // Two letters give way only to the case endings of Cyrillic adjectives ("итальянском"); elsewhere one
    // ("italštině"), so "Machado" is no "Machame".
    const std::size_t longest_cut = name.front() >= 0x0400 && name.front() <= 0x04FF ? 2 : 1;
    for (std::size_t cut = 1; cut <= longest_cut && name.size() >= 6 && name.size() - cut >= 5; ++cut) {
      if (word.starts_with(std::u32string_view(name).substr(0, name.size() - cut))) return LanguageWord{code, 0, true, false, false, locales};
    }
  }
  return std::nullopt;
}

std::string language_display_name(std::string_view code, std::string_view in_language) {
  icu::UnicodeString name;
  icu::Locale(std::string(code).c_str()).getDisplayLanguage(icu::Locale(std::string(in_language).c_str()), name);
  return utf8_of(name);
}

}  // namespace tessaron::service::planner
