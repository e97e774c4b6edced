#include "service/figure_reading.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <regex>
#include <set>

namespace tessaron::service {

namespace {

bool digit(char c) { return c >= '0' && c <= '9'; }
bool ascii_letter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool digit_at(std::string_view s, std::size_t i) { return i < s.size() && digit(s[i]); }

std::string lower(std::string_view text) {
  std::string out(text);
  for (char& c : out) c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
  return out;
}

// Spaces that group thousands ("15 000", "15 000", "1'200").
std::size_t group_space_at(std::string_view s, std::size_t i) {
  for (std::string_view space : {" ", "\u00A0", "\u202F", "'", "\u2019"}) {
    if (s.substr(i, space.size()) == space) return space.size();
  }
  return 0;
}

// A number's digits and separators from `i`: "1,200", "3,5", "1.200,50", "15 000".
std::size_t number_end(std::string_view s, std::size_t i) {
  std::size_t run = 0;
  while (digit_at(s, i)) ++i, ++run;
  const std::size_t first_run = run;
  bool spaced = false;
  for (;;) {
    if (i + 1 < s.size() && (s[i] == ',' || s[i] == '.') && digit(s[i + 1])) {
      ++i;
      while (digit_at(s, i)) ++i;
      // "1 430,50": after groups of spaces only the decimal part may follow.
      if (spaced) return i;
      continue;
    }
    // A space groups thousands only after a short first group and before exactly three digits.
    const std::size_t space = group_space_at(s, i);
    if (space && first_run <= 3 && digit_at(s, i + space) && digit_at(s, i + space + 1) && digit_at(s, i + space + 2) &&
        !digit_at(s, i + space + 3)) {
      spaced = true;
      i += space + 3;
      continue;
    }
    return i;
  }
}

struct Marks {
  std::string plain;  // the digits and the ',' and '.' marks, spaces dropped
  std::size_t commas = 0, points = 0;
  char last = 0;
  std::size_t digits_after_last = 0;
};

Marks marks_of(std::string_view written) {
  Marks m;
  for (char c : written) {
    if (digit(c)) {
      m.plain.push_back(c);
      ++m.digits_after_last;
    } else if (c == ',' || c == '.') {
      m.plain.push_back(c);
      (c == ',' ? m.commas : m.points)++;
      m.last = c;
      m.digits_after_last = 0;
    }
  }
  return m;
}

// What a number's marks say of the decimal mark, or 0.
char decimal_mark_shown(const Marks& m) {
  if (m.commas && m.points) return m.last;
  if (m.commas > 1) return '.';
  if (m.points > 1) return ',';
  if (m.last && m.digits_after_last != 3) return m.last;
  return 0;
}

double number_value(std::string_view written, char mark) {
  const Marks m = marks_of(written);
  char decimal = decimal_mark_shown(m);
  // "1,250" alone: a decimal where the slide writes decimals with ',', else twelve hundred fifty.
  if (!decimal && m.last) decimal = mark == m.last ? m.last : 0;
  std::string plain;
  for (char c : m.plain) {
    if (digit(c)) plain.push_back(c);
    else if (c == decimal) plain.push_back('.');
  }
  return std::strtod(plain.c_str(), nullptr);
}

struct Scale {
  std::string_view word;
  double factor;
  bool attached_only;  // "4.2M", "800k": only right after the digits
};

const std::vector<Scale>& scales() {
  static const std::vector<Scale> list = {
      {"Mio.", 1e6, false}, {"Mio", 1e6, false}, {"Mrd.", 1e9, false}, {"Mrd", 1e9, false}, {"Tsd.", 1e3, false},
      {"Md", 1e9, false}, {"mln", 1e6, false}, {"mld", 1e9, false}, {"tys.", 1e3, false},
      {"millions", 1e6, false}, {"million", 1e6, false}, {"billions", 1e9, false}, {"billion", 1e9, false},
      {"thousand", 1e3, false}, {"milliards", 1e9, false}, {"milliard", 1e9, false}, {"millones", 1e6, false},
      {"millón", 1e6, false}, {"milhões", 1e6, false}, {"milhão", 1e6, false}, {"bilhões", 1e9, false},
      {"milioni", 1e6, false}, {"milione", 1e6, false}, {"miljoen", 1e6, false}, {"mil", 1e3, false},
      {"млрд", 1e9, false}, {"млн", 1e6, false}, {"тыс.", 1e3, false},
      {"lakh", 1e5, false}, {"crore", 1e7, false}, {"लाख", 1e5, false}, {"करोड़", 1e7, false},
      {"ล้าน", 1e6, false}, {"แสน", 1e5, false}, {"หมื่น", 1e4, false}, {"พัน", 1e3, false},
      {"triệu", 1e6, false}, {"tỷ", 1e9, false}, {"nghìn", 1e3, false}, {"ngàn", 1e3, false},
      {"juta", 1e6, false}, {"miliar", 1e9, false}, {"ribu", 1e3, false},
      {"milyon", 1e6, false}, {"milyar", 1e9, false},
      {"万", 1e4, false}, {"萬", 1e4, false}, {"億", 1e8, false}, {"亿", 1e8, false}, {"만", 1e4, false}, {"억", 1e8, false},
      {"bn", 1e9, true}, {"K", 1e3, true}, {"k", 1e3, true}, {"M", 1e6, true}, {"B", 1e9, true}, {"m", 1e6, true},
  };
  return list;
}

const std::vector<std::string_view>& currencies() {
  static const std::vector<std::string_view> list = {"US$", "R$", "$", "€", "£", "¥", "₩", "₹", "₽", "zł", "CHF", "руб.", "руб", "円", "元", "원", "฿", "บาท", "₫", "₺", "Rp"};
  return list;
}

// Symbols that always stand for what the number measures.
const std::vector<std::string_view>& symbols() {
  static const std::vector<std::string_view> list = {"%", "％", "‰", "°C", "°F", "℃", "°"};
  return list;
}

// Units of measure written as short words after the number.
bool unit_of_measure(std::string_view word) {
  static const std::set<std::string, std::less<>> units = {
      "km", "m", "cm", "mm", "µm", "nm", "mi", "ft", "in", "kg", "g", "mg", "t", "lb", "lbs", "oz", "l", "L", "ml",
      "cl", "dl", "hl", "s", "ms", "µs", "ns", "min", "h", "hrs", "d", "W", "kW", "MW", "GW", "Wh", "kWh", "MWh",
      "GWh", "TWh", "J", "kJ", "MJ", "cal", "kcal", "V", "kV", "A", "mA", "Hz", "kHz", "MHz", "GHz", "B", "KB",
      "kB", "MB", "GB", "TB", "PB", "bit", "kbit", "Mbit", "Gbit", "Pa", "hPa", "kPa", "bar", "ha", "km²", "m²",
      "cm²", "m³", "km/h", "m/s", "mph", "Mbit/s", "Gbit/s", "MB/s", "GB/s", "kg/m²", "t/ha", "dB", "ppm", "pt", "px",
      "tCO2", "tCO₂", "kt", "Mt", "Gt", "км", "кг", "т", "ч", "мин", "с", "м",
      // Spans of time, spelled out.
      "second", "seconds", "minute", "minutes", "hour", "hours", "Sekunden", "Minute", "Minuten", "Stunde",
      "Stunden", "secondes", "heure", "heures", "segundos", "minuto", "minutos", "hora", "horas", "secondi",
      "minuti", "ore", "секунд", "минут", "минуты", "час", "часа", "часов"};
  return units.count(word) > 0;
}

// Words that follow a number without being what it counts.
bool function_word(std::string_view word) {
  static const std::set<std::string, std::less<>> words = {
      "a", "an", "and", "are", "as", "at", "by", "for", "from", "in", "into", "is", "it", "more", "less", "of", "on",
      "or", "over", "per", "than", "that", "the", "this", "to", "under", "vs", "was", "we", "were", "with", "up",
      "down", "also", "after", "before", "since", "until",
      "als", "am", "an", "auf", "bis", "das", "der", "die", "für", "im", "ist", "mehr", "mit", "oder", "pro",
      "sind", "über", "um", "und", "unter", "vom", "von", "war", "weniger", "wir", "zu", "zum", "zur",
      "à", "au", "aux", "contre", "de", "des", "du", "en", "est", "et", "la", "le", "les", "moins", "ou", "par",
      "plus", "pour", "sont", "sous", "sur", "un", "une",
      "al", "con", "del", "el", "es", "frente", "los", "las", "más", "menos", "para", "por", "son", "y",
      "com", "da", "do", "e", "em", "mais", "na", "no", "os", "ou", "são", "é",
      "di", "il", "nel", "con", "per", "tra", "fra",
      "i", "w", "z", "na", "do", "od", "za", "и", "в", "на", "с", "по", "до", "от", "за"};
  return words.count(lower(word)) > 0;
}

// A character of a script written without spaces (kana, Han, Hangul), not its punctuation ("。", "、"):
// its counters stand alone ("人", "件", "명").
bool unspaced_at(std::string_view s, std::size_t i) {
  if (i + 1 >= s.size()) return false;
  const auto lead = static_cast<unsigned char>(s[i]);
  return lead >= 0xE3 && lead <= 0xED && !(lead == 0xE3 && static_cast<unsigned char>(s[i + 1]) == 0x80);
}

// Thai writes its words without spaces between them.
bool thai_at(std::string_view s, std::size_t i) {
  return i + 1 < s.size() && static_cast<unsigned char>(s[i]) == 0xE0 &&
         (static_cast<unsigned char>(s[i + 1]) == 0xB8 || static_cast<unsigned char>(s[i + 1]) == 0xB9);
}

std::size_t utf8_length(unsigned char lead) { return lead < 0x80 ? 1 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : 2; }

// A word from `i`: letters, with "/" and "²" or "³" inside ("km/h", "m²"); a single character in CJK.
std::size_t word_end(std::string_view s, std::size_t i) {
  if (i >= s.size()) return i;
  if (unspaced_at(s, i)) return i + 3;
  std::size_t j = i;
  while (j < s.size()) {
    const auto c = static_cast<unsigned char>(s[j]);
    const auto next = j + 1 < s.size() ? static_cast<unsigned char>(s[j + 1]) : 0;
    if (ascii_letter(static_cast<char>(c)) || (c == '/' && j > i && next && !digit(static_cast<char>(next)))) {
      ++j;
    } else if (c == 0xC2 && (next == 0xB2 || next == 0xB3 || next == 0xB5)) {
      j += 2;  // "²", "³", "µ"
    } else if (s.substr(j, 3) == "\u2082") {
      j += 3;  // "CO₂"
    } else if (c >= 0xC3 && c <= 0xDF) {
      j += 2;  // Latin, Greek, Cyrillic letters
    } else if ((c == 0xE0 || c == 0xE1) && j + 2 < s.size()) {
      j += 3;  // Indic, Thai, Khmer letters and their marks; Vietnamese letters
    } else {
      break;
    }
  }
  return j;
}

std::size_t space_at(std::string_view s, std::size_t i) {
  if (i < s.size() && s[i] == ' ') return 1;
  for (std::string_view space : {"\u00A0", "\u202F"}) {
    if (s.substr(i, space.size()) == space) return space.size();
  }
  return 0;
}

bool is_year(std::string_view written) {
  if (written.size() != 4 || !std::all_of(written.begin(), written.end(), digit)) return false;
  const int year = std::atoi(std::string(written).c_str());
  return year >= 1800 && year <= 2199;
}

// "Q1 2024", "H2 2023": the period before a year belongs to its label.
std::size_t period_before(std::string_view s, std::size_t year_at) {
  if (year_at < 3 || s[year_at - 1] != ' ') return year_at;
  const std::size_t at = year_at - 3;
  const char kind = s[at];
  const bool period = (kind == 'Q' || kind == 'H' || kind == 'T' || kind == 'S') && digit(s[at + 1]) &&
                      (at == 0 || !ascii_letter(s[at - 1]));
  return period ? at : year_at;
}

std::string tidy(std::string text) {
  std::string out;
  for (char c : text) {
    if (c == ' ' && (out.empty() || out.back() == ' ')) continue;
    if ((c == ',' || c == ':' || c == ';') && !out.empty() && out.back() == ' ') out.pop_back();
    out.push_back(c);
  }
  auto separator = [](char c) { return c == ' ' || c == ',' || c == ';' || c == ':' || c == '-' || c == '('; };
  while (!out.empty() && separator(out.back())) out.pop_back();
  std::size_t start = 0;
  while (start < out.size() && separator(out[start])) ++start;
  return out.substr(start);
}

// Whether `word` ends right at `end`, as a whole word (letters of a spaceless script need no boundary).
bool word_ends_at(std::string_view s, std::size_t end, std::string_view word) {
  if (end < word.size() || lower(s.substr(end - word.size(), word.size())) != lower(word)) return false;
  const std::size_t from = end - word.size();
  if (from == 0 || static_cast<unsigned char>(word[0]) >= 0xE0) return true;
  const auto before = static_cast<unsigned char>(s[from - 1]);
  return !ascii_letter(static_cast<char>(before)) && before < 0x80;
}

// Where the text before `at` ends once spaces are skipped.
std::size_t skip_spaces_back(std::string_view s, std::size_t at) {
  for (;;) {
    if (at >= 1 && s[at - 1] == ' ') --at;
    else if (at >= 2 && s.substr(at - 2, 2) == "\u00A0") at -= 2;
    else if (at >= 3 && s.substr(at - 3, 3) == "\u202F") at -= 3;
    else return at;
  }
}

// Words for "year" that come before it: "año 2020", "ปี 2565", "năm 2021".
const std::vector<std::string_view>& year_words() {
  static const std::vector<std::string_view> list = {
      "year", "yr", "FY", "año", "ano", "année", "anno", "Jahr", "jaar", "år", "rok", "roku", "год", "tahun", "năm",
      "yıl", "yılı", "έτος", "عام", "سنة", "שנת", "ปี", "พ.ศ.", "ค.ศ.", "साल", "वर्ष", "B.E.", "BE"};
  return list;
}

// Marks of a year written after it: "2023年", "2023년", "2020 г.".
const std::vector<std::string_view>& year_suffixes() {
  static const std::vector<std::string_view> list = {"年", "년", "г.", "году", "года", "год", "r.", "roku", "yılında", "yılı"};
  return list;
}

bool year_word_before(std::string_view s, std::size_t at) {
  const std::size_t end = skip_spaces_back(s, at);
  return std::any_of(year_words().begin(), year_words().end(), [&](std::string_view w) { return word_ends_at(s, end, w); });
}

bool year_suffix_after(std::string_view s, std::size_t at) {
  const std::size_t from = at + space_at(s, at);
  for (std::string_view w : year_suffixes()) {
    if (lower(s.substr(from, w.size())) != lower(w)) continue;
    const std::size_t after = from + w.size();
    if (static_cast<unsigned char>(w[0]) >= 0xE0 || after >= s.size() || !ascii_letter(s[after])) return true;
  }
  return false;
}

// Lines in scripts whose calendars count from the Buddha (2567 is 2024).
bool buddhist_era_script(std::string_view s) {
  for (std::size_t i = 0; i + 1 < s.size(); ++i) {
    const auto a = static_cast<unsigned char>(s[i]), b = static_cast<unsigned char>(s[i + 1]);
    if ((a == 0xE0 && b >= 0xB8 && b <= 0xBB) || (a == 0xE1 && (b <= 0x82 || b == 0x9E || b == 0x9F))) return true;
  }
  return false;
}

// Words that name what comes by its number: "Step 3", "Phase 2", "No. 5", "Level 4".
const std::vector<std::string_view>& naming_words() {
  static const std::vector<std::string_view> list = {
      "step", "schritt", "étape", "paso", "passo", "etapa", "stap", "krok", "шаг", "этап", "no.", "nr.", "nº", "n°",
      "№", "#", "phase", "fase", "level", "niveau", "nivel", "livello", "stufe", "round", "runde", "ronda", "week",
      "woche", "semaine", "semana", "settimana", "day", "tag", "jour", "día", "dia", "giorno", "chapter", "kapitel",
      "chapitre", "capítulo", "capitolo", "part", "teil", "partie", "parte", "module", "modul", "lesson", "lektion",
      "leçon", "lección", "lezione", "unit", "grade", "class", "klasse", "classe", "room", "raum", "salle", "gate",
      "team", "group", "gruppe", "groupe", "grupo", "gruppo", "version", "wave", "sprint", "stage", "tier", "option",
      "zone", "line", "linie", "ligne", "track", "episode", "season", "staffel", "saison", "temporada", "stagione",
      "第", "제", "ที่", "चरण"};
  return list;
}

// A number that is part of a name: after a naming word, inside "iPhone 15", or an ordinal ("2nd").
bool naming_number(std::string_view s, std::size_t start, std::size_t end) {
  const std::size_t back = skip_spaces_back(s, start);
  for (std::string_view w : naming_words()) {
    if (word_ends_at(s, back, w)) return true;
  }
  // A word with a capital inside ("iPhone", "PlayStation") names a product line.
  std::size_t w = back;
  while (w > 0 && ascii_letter(s[w - 1])) --w;
  if (back < start && back - w >= 2) {
    for (std::size_t k = w + 1; k < back; ++k) {
      if (s[k] >= 'A' && s[k] <= 'Z' && s[k - 1] >= 'a' && s[k - 1] <= 'z') return true;
    }
  }
  for (std::string_view suffix : {"st", "nd", "rd", "th"}) {
    if (s.substr(end, 2) == suffix && !(end + 2 < s.size() && ascii_letter(s[end + 2]))) return true;
  }
  return false;
}

// "4.1" times a million is 4099999.9999999995 in binary: a figure keeps no more digits than anyone writes.
double as_written(double value) {
  char text[32];
  std::snprintf(text, sizeof text, "%.12g", value);
  return std::strtod(text, nullptr);
}

// Numerals that count in tens of thousands ("4억 5천만", "1億2000万", "3千"): read whole, with their value.
struct CjkNumber {
  double value = 0;
  std::size_t end = 0;
};

std::optional<std::pair<double, std::size_t>> cjk_unit_at(std::string_view s, std::size_t i) {
  static const std::vector<std::pair<std::string_view, double>> units = {
      {"十", 10}, {"百", 100}, {"千", 1e3}, {"십", 10}, {"백", 100}, {"천", 1e3}, {"万", 1e4}, {"萬", 1e4},
      {"만", 1e4}, {"億", 1e8}, {"亿", 1e8}, {"억", 1e8}, {"兆", 1e12}, {"조", 1e12}};
  for (const auto& [mark, value] : units) {
    if (s.substr(i, mark.size()) != mark) continue;
    // "10조각" is ten pieces: the trillion is read before a space, a figure, won or nothing, never inside a word.
    if (mark == "조" && s.substr(i + mark.size(), 3) != "원" && unspaced_at(s, i + mark.size())) continue;
    return std::make_pair(value, mark.size());
  }
  return std::nullopt;
}



std::optional<CjkNumber> cjk_number(std::string_view s, std::size_t i, char mark) {
  double total = 0, section = 0, pending = 0;
  bool has_pending = false, any_unit = false;
  std::size_t p = i, end = i;
  for (;;) {
    if (digit_at(s, p)) {
      const std::size_t q = number_end(s, p);
      pending = number_value(s.substr(p, q - p), mark);
      has_pending = true;
      p = q;
      end = p;
    }
    const auto unit = cjk_unit_at(s, p);
    if (!unit) break;
    any_unit = true;
    const double n = has_pending ? pending : 1;
    if (unit->first < 1e4) {
      section += n * unit->first;
    } else {
      section += has_pending ? pending : 0;
      total += (section == 0 ? 1 : section) * unit->first;
      section = 0;
    }
    pending = 0;
    has_pending = false;
    p += unit->second;
    end = p;
    // "4억 5천만": a space may part the groups when a number and its unit follow.
    const std::size_t gap = space_at(s, p);
    if (gap && digit_at(s, p + gap)) {
      const std::size_t q = number_end(s, p + gap);
      if (cjk_unit_at(s, q)) p += gap;
    }
  }
  if (!any_unit) return std::nullopt;
  return CjkNumber{total + section + (has_pending ? pending : 0), end};
}

// Words that tie a counted noun to a scale: "126 millones de habitantes", "2 million of them".
std::size_t linker_at(std::string_view s, std::size_t i) {
  for (std::string_view w : {"de ", "of ", "di ", "d'", "d’"}) {
    if (s.substr(i, w.size()) == w) return w.size();
  }
  return 0;
}

// "per month", "/h", "al mes": the span of time or thing a figure is counted over.
std::size_t rate_end(std::string_view s, std::size_t i) {
  const std::size_t gap = space_at(s, i);
  for (std::string_view w : {"per ", "pro ", "par ", "por ", "/", "в "}) {
    if (s.substr(i + gap, w.size()) != w || (w == "/" && gap)) continue;
    const std::size_t from = i + gap + w.size();
    const std::size_t end = word_end(s, from);
    if (end > from) return end;
  }
  static const std::set<std::string, std::less<>> spans = {"month", "week", "day", "year", "hour", "mes", "año",
                                                           "semana", "día", "hora", "mese", "anno", "giorno", "mês", "ano"};
  for (std::string_view w : {"a ", "al ", "an ", "ao "}) {
    if (!gap || s.substr(i + gap, w.size()) != w) continue;
    const std::size_t from = i + gap + w.size();
    const std::size_t end = word_end(s, from);
    if (spans.count(lower(s.substr(from, end - from)))) return end;
  }
  return i;
}

bool lowercase_word(std::string_view word) {
  if (word.empty()) return false;
  const auto c = static_cast<unsigned char>(word[0]);
  if (c >= 'a' && c <= 'z') return true;
  // Latin and Cyrillic small letters written in two bytes.
  return (c == 0xC3 && static_cast<unsigned char>(word[1]) >= 0xA0) || (c == 0xD0 && static_cast<unsigned char>(word[1]) >= 0xB0) || c == 0xD1;
}

bool capitalized_word(std::string_view word) {
  if (word.empty()) return false;
  const auto c = static_cast<unsigned char>(word[0]);
  return (c >= 'A' && c <= 'Z') || (c == 0xC3 && static_cast<unsigned char>(word[1]) < 0xA0) ||
         (c == 0xD0 && static_cast<unsigned char>(word[1]) < 0xB0);
}

// "México tiene", "North grew": the name before the verb that told of the figure.
// "Churn fell to", "Tokyo with": a word that only ties the words to their figure goes with the figure.
std::string without_ties(std::string before) {
  for (std::size_t last = before.rfind(' '); last != std::string::npos && function_word(before.substr(last + 1));
       last = before.rfind(' ')) {
    before = tidy(before.substr(0, last));
  }
  return before;
}

std::string name_before_verb(std::string before) {
  before = without_ties(std::move(before));
  const std::size_t last = before.rfind(' ');
  if (last == std::string::npos || !lowercase_word(std::string_view(before).substr(last + 1))) return before;
  // A name is capitalized words and their articles ("La France", "El PIB"); "We" or "Next year we" is none.
  const std::string head = tidy(before.substr(0, last));
  bool named = false;
  for (std::size_t from = 0; from < head.size();) {
    std::size_t to = head.find(' ', from);
    if (to == std::string::npos) to = head.size();
    const std::string_view word = std::string_view(head).substr(from, to - from);
    const bool numbered = digit(word[0]) || word[0] == '#';  // "Phase 2", "#3"
    if (function_word(word)) {
      if (from == 0 && to == head.size()) return {};
    } else if (capitalized_word(word) || std::any_of(word.begin(), word.end(), [](char c) { return c >= 'A' && c <= 'Z'; })) {
      named = true;
    } else if (numbered) {
      named = true;
    } else {
      return {};
    }
    from = to + 1;
  }
  return named ? head : std::string();
}

// The year or date a number at `i` stands for, if it is one: what it spans in `s`.
std::optional<std::pair<std::size_t, std::size_t>> year_at(std::string_view s, std::size_t i, std::size_t digits_end,
                                                           bool bare) {
  const std::string_view written = s.substr(i, digits_end - i);
  const bool plain = std::all_of(written.begin(), written.end(), digit);
  // "Year 3", "ปี 2565": whatever number the word for year names.
  if (plain && year_word_before(s, i)) {
    if (written.size() >= 4) return std::make_pair(i, digits_end);
    // "Year 2" opens its line; "last year 300 joined" counts.
    std::size_t from = skip_spaces_back(s, i);
    while (from > 0 && ascii_letter(s[from - 1])) --from;
    if (skip_spaces_back(s, from) == 0) return std::make_pair(from, digits_end);
  }
  if (plain && written.size() == 4 && year_suffix_after(s, digits_end)) return std::make_pair(i, digits_end);
  if (!bare) return std::nullopt;
  if (is_year(written)) return std::make_pair(period_before(s, i), digits_end);
  const int value = plain && written.size() == 4 ? std::atoi(std::string(written).c_str()) : 0;
  if (value >= 2400 && value <= 2699 && buddhist_era_script(s)) return std::make_pair(i, digits_end);
  return std::nullopt;
}

std::optional<WrittenFigure> read_figure(std::string_view s, char decimal_mark, std::string& when, std::string_view counts) {
  // Dates, times of day ("10:30") and months counted by number ("3월", "3月").
  static const std::regex date(
      R"(^(\d{4}-\d{1,2}-\d{1,2}|\d{1,2}[./-]\d{1,2}[./-]\d{2,4}|\d{1,2}[./]\d{4}|\d{1,2}:\d{2}(?::\d{2})?|\d{1,2} ?(?:월|月))(?![\d.,]))");
  for (std::size_t i = 0; i < s.size();) {
    const bool starts = digit(s[i]) && (i == 0 || (!ascii_letter(s[i - 1]) && !digit(s[i - 1]) && s[i - 1] != '.' && s[i - 1] != ','));
    if (!starts) {
      ++i;
      continue;
    }
    const std::string rest(s.substr(i));
    std::smatch match;
    if (std::regex_search(rest, match, date)) {
      if (when.empty()) when = match[1].str();
      i += match[1].length();
      continue;
    }
    // A minus sign, "-" or "−", right before the digits.
    std::size_t start = i;
    for (std::string_view minus : {"-", "\u2212"}) {
      if (start >= minus.size() && s.substr(start - minus.size(), minus.size()) == minus &&
          (start == minus.size() || s[start - minus.size() - 1] == ' ')) {
        start -= minus.size();
        break;
      }
    }
    std::size_t digits_end = number_end(s, i);
    if (naming_number(s, i, digits_end)) {
      i = digits_end;
      continue;
    }
    std::string_view written = s.substr(i, digits_end - i);
    // Currency before the number, a space apart at most.
    std::string currency;
    std::size_t token_start = start;
    for (std::string_view sign : currencies()) {
      std::size_t at = start;
      if (at >= 1 && s[at - 1] == ' ' && at >= 1 + sign.size() && s.substr(at - 1 - sign.size(), sign.size()) == sign) at -= 1;
      if (at >= sign.size() && s.substr(at - sign.size(), sign.size()) == sign) {
        currency = std::string(sign);
        token_start = at - sign.size();
        break;
      }
    }
    std::size_t j = digits_end;
    double magnitude = number_value(written, decimal_mark);
    // The scale: "M", "Mio.", "万", or numerals counting in tens of thousands.
    bool scaled = false;
    if (const auto cjk = cjk_number(s, i, decimal_mark)) {
      magnitude = cjk->value;
      j = cjk->end;
      scaled = true;
    }
    const std::size_t space = space_at(s, j);
    for (const Scale& scale : scales()) {
      if (scaled) break;
      const std::size_t at = scale.attached_only ? j : j + space;
      if (s.substr(at, scale.word.size()) != scale.word) continue;
      const std::size_t after = at + scale.word.size();
      const bool whole = after >= s.size() || !(ascii_letter(s[after]) || static_cast<unsigned char>(s[after]) >= 0x80) ||
                         unspaced_at(scale.word, 0) || thai_at(scale.word, 0);
      // "100m" is a distance; "$4.2m" is money.
      if (!whole || (scale.word == "m" && currency.empty())) continue;
      magnitude *= scale.factor;
      scaled = true;
      j = after;
      break;
    }
    // Then what the number measures or counts.
    std::string unit;
    bool counted = false;
    std::size_t unit_end = j;
    std::size_t counted_from = j, counted_end = j;  // a counted noun tied by "de" leaves the label with its tie
    std::size_t noun_end = j;
    const std::size_t gap = space_at(s, j);
    for (std::string_view symbol : symbols()) {
      if (s.substr(j + gap, symbol.size()) == symbol) {
        unit = symbol == "％" ? "%" : symbol == "℃" ? "°C" : std::string(symbol);
        unit_end = j + gap + symbol.size();
        break;
      }
    }
    if (unit.empty() && currency.empty()) {
      for (std::string_view sign : currencies()) {
        if (s.substr(j + gap, sign.size()) == sign) {
          currency = std::string(sign);
          unit_end = j + gap + sign.size();
          break;
        }
      }
    }
    if (unit.empty() && currency.empty()) {
      std::size_t from = j + gap;
      const std::size_t tie = scaled && gap ? linker_at(s, from) : 0;
      const std::size_t end = word_end(s, from + tie);
      const std::string word(s.substr(from + tie, end - from - tie));
      if (!tie && unit_of_measure(word)) {
        unit = word;
        unit_end = end;
      } else if (!word.empty() && !function_word(word) && (gap || unspaced_at(word, 0) || (scaled && thai_at(word, 0)))) {
        unit = word;
        counted = true;
        if (tie) counted_from = j, counted_end = end;
        noun_end = end;
      }
    }
    if (!currency.empty()) unit = currency == "US$" ? "$" : currency;
    const bool bare = unit.empty() || counted;
    // "2000 visitors" where the other lines count visitors too.
    const bool counts_alike = counted && !counts.empty() && unit == counts;
    if (!scaled && currency.empty()) {
      if (const auto year = year_at(s, i, digits_end, bare && !counts_alike)) {
        if (when.empty()) when = std::string(s.substr(year->first, year->second - year->first));
        i = digits_end;
        continue;
      }
    }
    WrittenFigure figure;
    std::size_t value_end = counted ? j : unit_end;
    std::size_t after_from = value_end;
    if (!unit.empty() && !counted) {
      if (const std::size_t rate = rate_end(s, unit_end); rate > unit_end) {
        figure.rate = tidy(std::string(s.substr(unit_end, rate - unit_end)));
        after_from = rate;
      }
    }
    if (counted_end > counted_from) after_from = counted_end;
    // A stat shows its rate with it: "$1,200 per month".
    figure.token = std::string(s.substr(token_start, (figure.rate.empty() ? value_end : after_from) - token_start));
    figure.value = as_written(magnitude) * (start < i ? -1 : 1);
    figure.unit = unit;
    figure.counted = counted;
    // The rest of the line names the figure; a date found later is looked for there too.
    std::string before(s.substr(0, token_start));
    std::string after(s.substr(after_from));
    if (when.empty()) {
      static const std::regex later(
          R"((^|[^\d.,])(\d{4}-\d{1,2}-\d{1,2}|\d{1,2}[./-]\d{1,2}[./-]\d{2,4}|\d{1,2}[./]\d{4}|(?:[QHTS][1-4] )?(?:18|19|20|21)\d\d)(?![\d.,%]))");
      std::smatch found;
      if (std::regex_search(after, found, later)) when = found[2].str();
    }
    if (when.empty()) {
      // "… ในปี 2565", "… im Jahr 2020": a year told by its word later in the line.
      for (std::size_t k = 0; k < after.size(); ++k) {
        if (!digit(after[k]) || (k > 0 && digit(after[k - 1]))) continue;
        const std::size_t end = number_end(after, k);
        if (const auto year = year_at(after, k, end, false)) {
          when = after.substr(year->first, year->second - year->first);
          break;
        }
      }
    }
    if (!when.empty()) {
      for (std::string* part : {&before, &after}) {
        if (const std::size_t at = part->find(when); at != std::string::npos) part->erase(at, when.size());
      }
    }
    figure.when = when;
    const std::string head = tidy(before), tail = tidy(after);
    if (counted_end > counted_from) {
      // "X tiene 126 millones de habitantes": cut, the words would not read; the line stays whole.
      figure.rest = tidy(std::string(s));
      figure.name = name_before_verb(head);
    } else {
      figure.rest = tail.empty() ? without_ties(head) : tidy(before + " " + after);
      // "Alice leads 12 engineers": the noun counted goes on the axis, the name before the verb on the chart.
      const bool bare_tail = tail.empty() || (counted && tidy(std::string(s.substr(noun_end))).empty() && when.empty());
      if (bare_tail && !head.empty()) figure.name = name_before_verb(head);
    }
    return figure;
  }
  return std::nullopt;
}

// Where a label ends in its colon ("Rent: $1,200", "Mars : 1 430 €", "2021年：12万人"); never a time ("10:30").
std::size_t label_colon(std::string_view s) {
  for (std::size_t i = 1; i < s.size(); ++i) {
    std::size_t width = s[i] == ':' ? 1 : s.substr(i, 3) == "\uFF1A" ? 3 : 0;
    if (!width) continue;
    if (width == 1 && digit(s[i - 1]) && digit_at(s, i + 1)) continue;
    return i;
  }
  return std::string_view::npos;
}
}  // namespace

char decimal_mark_of(const std::vector<std::string>& lines) {
  for (const auto& line : lines) {
    const std::string_view s = line;
    for (std::size_t i = 0; i < s.size();) {
      if (!digit(s[i])) {
        ++i;
        continue;
      }
      const std::size_t end = number_end(s, i);
      if (const char mark = decimal_mark_shown(marks_of(s.substr(i, end - i)))) return mark;
      i = end;
    }
  }
  return 0;
}

std::optional<WrittenFigure> first_figure(std::string_view s, char decimal_mark, std::string_view counts) {
  // "Step 2: 3 eggs", "iPhone 15: 6.1 inch": numbers before a label's colon belong to its name, and the figure
  // is the one after it.
  if (const std::size_t colon = label_colon(s); colon != std::string_view::npos) {
    const std::size_t width = s[colon] == ':' ? 1 : 3;
    std::string when;
    if (auto figure = read_figure(s.substr(colon + width), decimal_mark, when, counts)) {
      std::string name(s.substr(0, colon));
      std::string label_when;
      read_figure(name, decimal_mark, label_when, {});
      if (!label_when.empty()) {
        name.erase(name.find(label_when), label_when.size());
        figure->when = label_when;
      }
      name = tidy(name);
      const std::string leftover = figure->rest;
      if (!name.empty()) {
        figure->name = name;
        figure->rest = leftover.empty() ? name : name + ": " + leftover;
      }
      return figure;
    }
  }
  std::string when;
  return read_figure(s, decimal_mark, when, counts);
}

bool one_axis(const std::vector<WrittenFigure>& figures) {
  std::set<std::string> units, rates;
  for (const auto& f : figures) {
    if (!f.rate.empty()) rates.insert(f.rate);
  }
  if (rates.size() > 1) return false;
  bool bare = false;
  bool measured = false;
  for (const auto& f : figures) {
    if (f.unit.empty()) bare = true;
    else units.insert(f.unit);
    if (!f.unit.empty() && !f.counted) measured = true;
  }
  return units.size() <= 1 && !(bare && measured);
}

std::string axis_unit(const std::vector<WrittenFigure>& figures) {
  // "$ per month": a rate any figure gives holds for the axis.
  std::string rate;
  for (const auto& f : figures) {
    if (!f.rate.empty()) rate = f.rate;
  }
  for (const auto& f : figures) {
    if (!f.unit.empty()) return rate.empty() ? f.unit : f.unit + " " + rate;
  }
  return {};
}

}  // namespace tessaron::service
