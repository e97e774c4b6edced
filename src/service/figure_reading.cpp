#include "service/figure_reading.h"

#include <algorithm>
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
    if (i + 1 < s.size() && (s[i] == ',' || s[i] == '.') && digit(s[i + 1]) && !spaced) {
      ++i;
      while (digit_at(s, i)) ++i;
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
      {"万", 1e4, false}, {"萬", 1e4, false}, {"億", 1e8, false}, {"亿", 1e8, false}, {"만", 1e4, false}, {"억", 1e8, false},
      {"bn", 1e9, true}, {"K", 1e3, true}, {"k", 1e3, true}, {"M", 1e6, true}, {"B", 1e9, true}, {"m", 1e6, true},
  };
  return list;
}

const std::vector<std::string_view>& currencies() {
  static const std::vector<std::string_view> list = {"US$", "R$", "$", "€", "£", "¥", "₩", "₹", "₽", "zł", "CHF", "руб.", "руб", "円", "元", "원"};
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
      "tCO2", "tCO₂", "kt", "Mt", "Gt", "км", "кг", "т", "ч", "мин", "с", "м"};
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

std::optional<WrittenFigure> first_figure(std::string_view s, char decimal_mark) {
  static const std::regex date(R"(^(\d{4}-\d{1,2}-\d{1,2}|\d{1,2}[./-]\d{1,2}[./-]\d{2,4}|\d{1,2}[./]\d{4})(?![\d.,]))");
  std::string when;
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
    const std::size_t digits_end = number_end(s, i);
    const std::string_view written = s.substr(i, digits_end - i);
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
    // The scale: "M", "Mio.", "万".
    double factor = 1;
    const std::size_t space = space_at(s, j);
    for (const Scale& scale : scales()) {
      const std::size_t at = scale.attached_only ? j : j + space;
      if (s.substr(at, scale.word.size()) != scale.word) continue;
      const std::size_t after = at + scale.word.size();
      const bool whole = after >= s.size() || !(ascii_letter(s[after]) || static_cast<unsigned char>(s[after]) >= 0x80) ||
                         unspaced_at(scale.word, 0);
      // "100m" is a distance; "$4.2m" is money.
      if (!whole || (scale.word == "m" && currency.empty())) continue;
      factor = scale.factor;
      j = after;
      break;
    }
    // Then what the number measures or counts.
    std::string unit;
    bool counted = false;
    std::size_t unit_end = j;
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
      const std::size_t end = word_end(s, j + gap);
      const std::string word(s.substr(j + gap, end - j - gap));
      if (unit_of_measure(word)) {
        unit = word;
        unit_end = end;
      } else if (!word.empty() && !function_word(word) && (gap || unspaced_at(word, 0))) {
        unit = word;
        counted = true;
      }
    }
    if (!currency.empty()) unit = currency == "US$" ? "$" : currency;
    const bool bare = unit.empty() || counted;
    if (bare && factor == 1 && currency.empty() && is_year(written)) {
      if (when.empty()) {
        const std::size_t from = period_before(s, i);
        when = std::string(s.substr(from, digits_end - from));
      }
      i = digits_end;
      continue;
    }
    WrittenFigure figure;
    figure.token = std::string(s.substr(token_start, (counted ? j : unit_end) - token_start));
    figure.value = number_value(written, decimal_mark) * factor * (start < i ? -1 : 1);
    figure.unit = unit;
    figure.counted = counted;
    // The rest of the line names the figure; a date found later is looked for there too.
    std::string before(s.substr(0, token_start));
    std::string after(s.substr(counted ? j : unit_end));
    if (when.empty()) {
      static const std::regex later(
          R"((^|[^\d.,])(\d{4}-\d{1,2}-\d{1,2}|\d{1,2}[./-]\d{1,2}[./-]\d{2,4}|\d{1,2}[./]\d{4}|(?:[QHTS][1-4] )?(?:18|19|20|21)\d\d)(?![\d.,%]))");
      std::smatch found;
      if (std::regex_search(after, found, later)) when = found[2].str();
    }
    if (!when.empty()) {
      for (std::string* part : {&before, &after}) {
        if (const std::size_t at = part->find(when); at != std::string::npos) part->erase(at, when.size());
      }
    }
    figure.when = when;
    figure.rest = tidy(before + " " + after);
    return figure;
  }
  return std::nullopt;
}

bool one_axis(const std::vector<WrittenFigure>& figures) {
  std::set<std::string> units;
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
  for (const auto& f : figures) {
    if (!f.unit.empty()) return f.unit;
  }
  return {};
}

}  // namespace tessaron::service
