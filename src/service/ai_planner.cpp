#include "service/ai_planner.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <map>
#include <set>
#include <sstream>

#include "service/ai_limits.h"
#include "service/chinese_script.h"
#include "service/figure_reading.h"
#include "service/language_reading.h"
#include "service/planner_text.h"
#include "service/planner_texts.h"
#include "service/request_affixes.h"
#include "service/request_clauses.h"
#include "service/request_edits.h"
#include "service/request_opening.h"
#include "service/request_positions.h"
#include "service/request_reading.h"
#include "text/graphemes.h"

namespace tessaron::service {

namespace limits = content_limits;
using nlohmann::json;

namespace {

// ---- text helpers ---------------------------------------------------------------------------

std::string lower_ascii(std::string_view text) {
  std::string out(text);
  std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return std::tolower(c); });
  return out;
}

// Apostrophes left out in quick typing: "its for my team", "thats all", "theyre beginners", "c est pour eux". The
// contraction is read as if typed whole. "its" stays the possessive before a noun; it is mended only before a word
// that no noun phrase opens with ("its for", "its mostly", "its the").
std::string with_apostrophes_mended(const std::string& message) {
  static const std::set<std::string> after_its = {
      "for", "about", "mostly", "mainly", "largely", "just", "only", "going", "gonna", "a", "an", "the", "my", "our", "their",
      "not", "all", "really", "due", "supposed", "meant", "aimed", "also", "still", "pretty", "basically", "probably",
      "kinda", "too", "so", "very", "ok", "okay", "fine", "good", "great", "perfect", "me", "us", "them", "like"};
  static const std::map<std::string, std::string> whole = {{"thats", "that's"}, {"theyre", "they're"}, {"whos", "who's"},
                                                         {"cest", "c'est"}};
  const auto letter = [](unsigned char c) { return std::isalpha(c) || c >= 0x80; };
  std::vector<std::pair<std::size_t, std::size_t>> spans;  // each word's start and length
  for (std::size_t i = 0; i < message.size();) {
    if (!letter(static_cast<unsigned char>(message[i]))) {
      ++i;
      continue;
    }
    std::size_t j = i;
    while (j < message.size() && (letter(static_cast<unsigned char>(message[j])) || message[j] == '\'')) ++j;
    spans.emplace_back(i, j - i);
    i = j;
  }
  const auto lower = [&](std::size_t k) { return lower_ascii(std::string_view(message).substr(spans[k].first, spans[k].second)); };
  // Only a word right after the other, a space between them.
  const auto next_word = [&](std::size_t k) -> std::string {
    if (k + 1 >= spans.size()) return {};
    const std::size_t gap = spans[k].first + spans[k].second;
    if (spans[k + 1].first != gap + 1 || message[gap] != ' ') return {};
    return lower(k + 1);
  };
  std::string out;
  std::size_t copied = 0;
  for (std::size_t k = 0; k < spans.size(); ++k) {
    const std::string w = lower(k);
    const auto [at, size] = spans[k];
    std::string mended;
    if (w == "its" && after_its.count(next_word(k))) {
      mended = message.substr(at, 2) + "'" + message.substr(at + 2, 1);
    } else if (const auto found = whole.find(w); found != whole.end()) {
      mended = message.substr(at, size);
      mended.insert(found->second.find('\''), "'");
    } else if (w == "c" && next_word(k) == "est") {
      // "c est": the two words joined by the apostrophe.
      mended = message.substr(at, 1) + "'";
      out += message.substr(copied, at - copied) + mended;
      copied = at + 2;  // the space is dropped
      continue;
    }
    if (mended.empty()) continue;
    out += message.substr(copied, at - copied) + mended;
    copied = at + size;
  }
  return out + message.substr(copied);
}

// Chinese and Japanese set no space after a full-width stop; the reply's sentences are joined with one.
std::string closed_up_after_full_stops(std::string text) {
  for (const std::string_view stop : {"。", "！", "？"}) {
    for (std::size_t at = text.find(stop); at != std::string::npos; at = text.find(stop, at + stop.size())) {
      if (at + stop.size() < text.size() && text[at + stop.size()] == ' ') text.erase(at + stop.size(), 1);
    }
  }
  return text;
}

std::vector<std::string> words_of(std::string_view text) {
  std::vector<std::string> words;
  std::string word;
  for (char c : text) {
    if (c == ' ' || c == '\n' || c == '\t') {
      if (!word.empty()) words.push_back(std::move(word));
      word.clear();
    } else {
      word.push_back(c);
    }
  }
  if (!word.empty()) words.push_back(std::move(word));
  return words;
}

// At most `count` words; text without spaces (CJK, Thai) is cut by characters instead.
std::string first_words(std::string_view text, std::size_t count) {
  const auto words = words_of(text);
  if (words.size() <= 1) return truncate_graphemes(text, count * 4);
  std::string out;
  for (std::size_t i = 0; i < words.size() && i < count; ++i) out += (i ? " " : "") + words[i];
  while (!out.empty() && std::string_view(",;:-").find(out.back()) != std::string_view::npos) out.pop_back();
  return out;
}

// By the script's own sentence rules: "。", "！" and "？" end a sentence with no space after them.
std::string first_sentence(std::string_view text) {
  const std::u32string typed = planner::to_u32(text);
  const auto starts = planner::sentence_starts(typed);
  if (starts.empty()) return std::string(text);
  std::u32string first = typed.substr(0, starts.front());
  while (!first.empty() && planner::is_space(first.back())) first.pop_back();
  return planner::to_utf8(first);
}

std::vector<std::string> sentences_of(std::string_view text) {
  std::vector<std::string> out;
  while (!text.empty()) {
    std::string one = first_sentence(text);
    text.remove_prefix(std::min(text.size(), one.size()));
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    one = clamp_text(one, limits::bullet);
    if (!one.empty()) out.push_back(one);
  }
  return out;
}

std::string str(const json& slide, const char* key) {
  auto it = slide.find(key);
  return it != slide.end() && it->is_string() ? it->get<std::string>() : std::string();
}

const json& list(const json& slide, const char* key) {
  static const json empty = json::array();
  auto it = slide.find(key);
  return it != slide.end() && it->is_array() ? *it : empty;
}

// Every line of content on a slide, in reading order, without its title.
std::vector<std::string> content_lines(const json& slide) {
  std::vector<std::string> lines;
  auto add = [&](std::string text) {
    text = clamp_text(text, limits::bullet);
    if (!text.empty()) lines.push_back(std::move(text));
  };
  if (!str(slide, "subtitle").empty()) add(str(slide, "subtitle"));
  for (const auto& s : sentences_of(str(slide, "body"))) add(s);
  for (const auto& b : list(slide, "bullets")) add(b.get<std::string>());
  for (const auto& c : list(slide, "columns")) {
    add(c.value("heading", std::string()) + (c["body"].is_string() ? ": " + c["body"].get<std::string>() : ""));
    for (const auto& b : list(c, "bullets")) add(b.get<std::string>());
  }
  for (const auto& s : list(slide, "stats")) add(s.value("value", std::string()) + " " + s.value("label", std::string()));
  for (const auto& s : list(slide, "steps")) {
    add(s.value("label", std::string()) + (s["detail"].is_string() ? ": " + s["detail"].get<std::string>() : ""));
  }
  if (slide.contains("quote") && slide["quote"].is_object()) add(slide["quote"].value("text", std::string()));
  if (slide.contains("table") && slide["table"].is_object()) {
    const auto& headers = slide["table"]["headers"];
    for (const auto& row : list(slide["table"], "rows")) {
      std::string line;
      for (std::size_t j = 0; j < row.size(); ++j) {
        if (row[j].get<std::string>().empty()) continue;
        const std::string head = j < headers.size() ? headers[j].get<std::string>() : "";
        line += (line.empty() ? "" : ", ") + (head.empty() || j == 0 ? "" : head + " ") + row[j].get<std::string>();
      }
      add(line);
    }
  }
  if (slide.contains("chart") && slide["chart"].is_object()) {
    const auto& chart = slide["chart"];
    const auto& series = chart["series"];
    for (std::size_t i = 0; i < chart["categories"].size() && !series.empty(); ++i) {
      const double v = series[0]["values"][i].get<double>();
      std::ostringstream number;
      number << v;
      add(chart["categories"][i].get<std::string>() + " " + number.str() +
          (chart["unit"].is_string() ? chart["unit"].get<std::string>() : ""));
    }
  }
  return lines;
}

json bare_slide(const json& from, const char* layout) {
  json slide = {{"layout", layout}};
  if (from.contains("id")) slide["id"] = from["id"];
  if (!str(from, "notes").empty()) slide["notes"] = from["notes"];
  return slide;
}

json cleaned(const json& slide, const json& original) {
  auto out = clean_slide(slide);
  return out ? *out : original;
}

// ---- chat -----------------------------------------------------------------------------------

struct PurposeWords {
  const char* purpose;
  std::vector<const char*> words;
};

const std::vector<PurposeWords>& purpose_words() {
  static const std::vector<PurposeWords> table = {
      {"pitch", {"pitch", "investor", "fundrais", "seed round", "startup", "venture", "투자", "ピッチ", "investisseur",
                 "investor", "inversor", "investidor"}},
      {"education", {"lesson", "lecture", "class", "student", "teach", "course", "school", "learn", "grade", "수업",
                     "강의", "학생", "授業", "生徒", "课", "学生", "cours", "élève", "leçon", "unterricht", "schüler",
                     "lektion", "clase", "lección", "alumno", "aula", "aluno", "pelajaran", "siswa", "bài học",
                     "học sinh", "บทเรียน", "นักเรียน", "पाठ", "छात्र"}},
      {"report", {"report", "review", "quarter", "results", "annual", "kpi", "보고", "報告", "rapport", "bericht",
                  "informe", "relatório", "laporan", "báo cáo", "รายงาน", "रिपोर्ट", "汇报", "报告"}},
      {"marketing", {"marketing", "campaign", "brand", "launch", "advert", "social media", "마케팅", "マーケティング",
                     "营销", "campagne", "kampagne", "campaña", "campanha", "kampanye", "การตลาด", "विपणन"}},
      {"sales", {"sales", "customer", "pipeline", "deal", "proposal", "영업", "営業", "销售", "vente", "vertrieb",
                 "ventas", "vendas", "penjualan", "bán hàng", "การขาย", "बिक्री"}},
      {"strategy", {"strategy", "vision", "roadmap", "goals", "전략", "戦略", "战略", "stratégie", "strategie",
                    "estrategia", "estratégia", "strategi", "chiến lược", "กลยุทธ์", "रणनीति"}},
      {"project", {"project", "milestone", "status update", "kickoff", "kick-off", "hiring plan", "프로젝트",
                   "プロジェクト", "项目", "projet", "projekt", "proyecto", "projeto", "proyek", "dự án", "โครงการ",
                   "परियोजना"}},
  };
  return table;
}

std::optional<std::string> purpose_in(std::string_view text) {
  const std::string lower = planner::to_utf8(planner::lower_u32(text));
  for (const auto& row : purpose_words()) {
    for (const char* word : row.words) {
      if (lower.find(word) != std::string::npos) return std::string(row.purpose);
    }
  }
  return std::nullopt;
}

bool said_any(const std::string& said, const std::vector<std::string>& texts) {
  return std::any_of(texts.begin(), texts.end(), [&](const std::string& t) { return said.find(t) != std::string::npos; });
}

bool was_asked(const ChatRequest& request, std::string planner::PlannerTexts::*question) {
  const auto questions = planner::every_language(question);
  return std::any_of(request.messages.begin(), request.messages.end(),
                     [&](const auto& m) { return m.first == "assistant" && said_any(m.second, questions); });
}

std::string last_assistant(const ChatRequest& request) {
  for (auto it = request.messages.rbegin(); it != request.messages.rend(); ++it) {
    if (it->first == "assistant") return it->second;
  }
  return {};
}

void replace_all(std::string& text, std::string_view from, const std::string& to) {
  for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
    text.replace(at, from.size(), to);
  }
}

std::string filled(std::string text, std::initializer_list<std::pair<std::string_view, std::string>> values) {
  for (const auto& [key, value] : values) replace_all(text, key, value);
  return text;
}

// A point said again, in another case ("Watering", "watering"), is the same point.
bool holds_point(const std::vector<std::string>& points, const std::string& point) {
  const auto lower = planner::lower_u32(point);
  return std::any_of(points.begin(), points.end(), [&](const std::string& p) { return planner::lower_u32(p) == lower; });
}

// The points every earlier user message gave, for "I already listed them above"; an answer to "who will
// watch" counts only when asked for.
std::vector<std::string> earlier_points(const ChatRequest& request, bool with_answers_of_who = false) {
  std::vector<std::string> points;
  bool first = true;
  const auto audience_questions = planner::every_language(&planner::PlannerTexts::ask_audience);
  for (std::size_t i = 0; i + 1 < request.messages.size(); ++i) {
    const auto& [role, content] = request.messages[i];
    if (role != "user") continue;
    // An answer to "who will watch" named listeners, no points.
    if (!with_answers_of_who && i > 0 && request.messages[i - 1].first == "assistant" &&
        said_any(request.messages[i - 1].second, audience_questions)) {
      first = false;
      continue;
    }
    const auto found = first ? planner::read_request(content, limits::keyPoints).points
                             : planner::points_of(planner::read_message(content).rest, limits::keyPoints, {}, content);
    first = false;
    for (const auto& p : found) {
      if (points.size() < limits::keyPoints && !holds_point(points, p)) points.push_back(p);
    }
  }
  return points;
}

// "actually keep X after all", "やっぱりXは残して": a point given earlier, dropped since and named again comes
// back where it stood, and the words that named it are no point of their own.
std::vector<std::string> with_dropped_restored(std::vector<std::string>& added, const std::vector<std::string>& earlier,
                                               std::vector<std::string> now) {
  const auto earlier_place = [&](const std::string& point) {
    const auto lower = planner::lower_u32(point);
    const auto at = std::find_if(earlier.begin(), earlier.end(), [&](const std::string& e) { return planner::lower_u32(e) == lower; });
    return static_cast<std::size_t>(at - earlier.begin());
  };
  for (auto a = added.begin(); a != added.end();) {
    const auto dropped = std::find_if(earlier.begin(), earlier.end(), [&](const std::string& e) {
      return !holds_point(now, e) && planner::names_point(*a, e);
    });
    if (dropped == earlier.end() || now.size() >= limits::keyPoints) {
      ++a;
      continue;
    }
    const std::size_t place = earlier_place(*dropped);
    const auto before = std::find_if(now.begin(), now.end(), [&](const std::string& p) { return earlier_place(p) > place; });
    now.insert(before, *dropped);
    a = added.erase(a);
  }
  return now;
}

// "Maak er 7 van": a figure may be the count that answers, read as an answer is.
bool holds_figure(const std::string& text) { return std::any_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; }); }

// A bare phrase of a few words, once the points are given ("Year 4 pupils"): no more points, when the
// question of who will watch is still open.
bool bare_after_points(const json& brief, const planner::Reading& said, const std::vector<std::string>& points) {
  if (!brief["keyPoints"].is_array() || brief["keyPoints"].empty() || said.slide_count || said.tone) return false;
  const std::string phrase = planner::without_list_marker(said.rest.front());
  // "Verdopple bitte die Folienanzahl": a request of another kind is none.
  if (planner::asks_something_else(phrase)) return false;
  const auto words = std::count(phrase.begin(), phrase.end(), ' ') + 1;
  // One word alone is more often one more point ("Conclusion"); listener words are read apart.
  return points.size() == 1 && points.front() == phrase && words >= 2 && words <= 4;
}

// The brief's points as texts.
std::vector<std::string> key_points_of(const json& brief) {
  std::vector<std::string> points;
  for (const auto& p : brief["keyPoints"].is_array() ? brief["keyPoints"] : json::array()) {
    if (p.is_string()) points.push_back(p.get<std::string>());
  }
  return points;
}

// The point `named` names loosely ("the glass ones", "the disposal point"): the one, not taken yet, that shares
// the most of its words; none when no point shares enough.
std::optional<std::size_t> loosely_named(const std::string& named, const std::vector<std::string>& points,
                                         const std::vector<std::size_t>& taken = {}) {
  int best = 0;
  std::optional<std::size_t> at;
  for (std::size_t i = 0; i < points.size(); ++i) {
    if (std::find(taken.begin(), taken.end(), i) != taken.end()) continue;
    if (const int score = planner::loose_naming_score(named, points[i]); score > best) {
      best = score;
      at = i;
    }
  }
  return at;
}

// Points merged with no new name: their own words, joined by the words said between the parts ("X and Y",
// "X이랑 Y", "XとY"), or the deck language's "and" when those are more than a joiner.
std::string joined_as_said(const planner::Merge& merge, const std::vector<std::string>& now, const std::vector<std::size_t>& named,
                           const std::string& language) {
  static const std::map<std::string, std::string> ands = {
      {"en", " and "}, {"es", " y "}, {"fr", " et "}, {"de", " und "}, {"pt", " e "}, {"it", " e "}, {"nl", " en "},
      {"ja", "と"},    {"zh", "和"},  {"ko", ", "},   {"id", " dan "}, {"vi", " và "}, {"th", " และ "}, {"hi", " और "},
      {"ru", " и "},   {"pl", " i "}, {"tr", " ve "}, {"ar", " و"}};
  const auto found = ands.find(language);
  const std::string fallback = found == ands.end() ? ", " : found->second;
  const planner::Text said = planner::Text::of(merge.into);
  std::vector<std::string> joiners;
  std::size_t from = 0, last_end = std::u32string::npos;
  for (const auto& part : merge.parts) {
    const planner::Text p = planner::Text::of(part);
    const std::size_t at = p.empty() ? std::u32string::npos : said.lower.find(p.lower, from);
    if (at == std::u32string::npos) {
      joiners.clear();
      break;
    }
    if (last_end != std::u32string::npos) joiners.push_back(planner::to_utf8(said.typed.substr(last_end, at - last_end)));
    last_end = at + p.size();
    from = last_end;
  }
  // "merge X with Y", "junta X com Y", "gộp X với Y": "with" joins the asking, not the new point, which lists them
  // in the deck's order joined by its "and".
  static const std::vector<std::u32string> withs = {U"with", U"avec", U"con", U"com", U"mit", U"met", U"dengan", U"với",
                                                    U"กับ", U"के साथ", U"को", U"ze", U"z", U"с", U"со", U"з", U"ile", U"med", U"cu"};
  const bool with_joined = std::any_of(joiners.begin(), joiners.end(), [&](const std::string& j) {
    const planner::Text joiner = planner::trimmed(planner::Text::of(j), U" ,");
    // "com o", "con el", "mit der": the article of the second part may follow.
    return std::any_of(withs.begin(), withs.end(), [&](const std::u32string& w) {
      return joiner.lower == w || (joiner.lower.starts_with(w) && joiner.lower.size() > w.size() && planner::is_space(joiner.lower[w.size()]));
    });
  });
  if (with_joined) {
    // Cyrillic points are joined by Russian "и" whatever language the deck was left in.
    const bool cyrillic = std::any_of(named.begin(), named.end(), [&](std::size_t i) {
      const planner::Text point = planner::Text::of(now[i]);
      return std::any_of(point.lower.begin(), point.lower.end(), [](char32_t c) { return c >= 0x0400 && c <= 0x04FF; });
    });
    const std::string fallback_and = cyrillic ? std::string(" и ") : fallback;
    std::vector<std::size_t> ordered = named;
    std::sort(ordered.begin(), ordered.end());
    std::string out;
    for (std::size_t k = 0; k < ordered.size(); ++k) out += (k > 0 ? fallback_and : std::string()) + now[ordered[k]];
    return out;
  }
  std::string out;
  for (std::size_t k = 0; k < named.size(); ++k) {
    if (k > 0) {
      const std::string& j = k - 1 < joiners.size() ? joiners[k - 1] : fallback;
      const bool short_joiner = !j.empty() && j.size() <= 12 && std::count(j.begin(), j.end(), ' ') <= 2 &&
                                j.find_first_not_of(" \t") != std::string::npos;
      // A Korean particle is written on to the word before it and takes that word's sound ("이랑", "랑"): once the
      // point's own words stand there, only a joiner apart from them holds.
      const planner::Text joiner = planner::Text::of(j);
      const bool written_on = !joiner.empty() && !planner::is_space(joiner.typed.front()) && joiner.typed.front() >= 0xAC00 &&
                              joiner.typed.front() <= 0xD7A3 && now[named[k - 1]] != merge.parts[k - 1];
      out += short_joiner && !written_on ? j : fallback;
    }
    out += now[named[k]];
  }
  return out;
}

// The place in the list of the point `named` names by its position ("the second one", "le dernier",
// "最後の年表" when the last point is that one); none when it names none that way.
std::optional<std::size_t> place_in_list(const std::string& named, const json& points) {
  const auto at = [&](int nth) -> std::optional<std::size_t> {
    const auto size = static_cast<int>(points.size());
    if (nth == 0 || nth > size || -nth > size) return std::nullopt;
    return static_cast<std::size_t>(nth > 0 ? nth - 1 : size + nth);
  };
  if (const auto nth = planner::reading::ordinal_alone(planner::Text::of(named))) return at(*nth);
  std::u32string name;
  const auto nth = planner::reading::ordinal_before_name(planner::Text::of(named), &name);
  if (!nth) return std::nullopt;
  // "the final exam" names the point said so, wherever it stands.
  if (std::any_of(points.begin(), points.end(), [&](const json& p) { return p.is_string() && planner::names_point(named, p.get<std::string>()); })) {
    return std::nullopt;
  }
  const auto place = at(*nth);
  if (!place || !points[*place].is_string() || !planner::names_point(planner::Text::of(name).utf8(), points[*place].get<std::string>())) {
    return std::nullopt;
  }
  return place;
}

}  // namespace

ChatAnswer plan_chat(const ChatRequest& typed, SlideRange range) {
  ChatRequest request = typed;
  for (auto& [role, content] : request.messages) {
    if (role == "user") content = with_apostrophes_mended(content);
  }
  ChatAnswer answer;
  json brief = request.brief;
  const std::string& latest = request.messages.back().second;
  std::string first_user;
  for (const auto& [role, content] : request.messages) {
    if (role == "user") {
      first_user = content;
      break;
    }
  }
  // The subject is read from the first message, or from the answer when the first named none.
  const bool opening = brief.value("topic", std::string()).empty();
  if (opening) brief["topic"] = clamp_text(latest, limits::prompt);

  if (auto purpose = purpose_in(latest)) brief["purpose"] = *purpose;
  else if (opening) {
    if (auto from_first = purpose_in(first_user)) brief["purpose"] = *from_first;
  }
  // Han characters alone are written in Japanese as well as in Chinese: a Japanese chat stays Japanese.
  std::vector<std::string> user_messages;
  for (const auto& [role, content] : request.messages) {
    if (role == "user") user_messages.push_back(content);
  }
  // A deck language the user asked for earlier holds; the language they write in then no longer sets it.
  const bool language_asked = std::any_of(user_messages.begin(), user_messages.end() - 1,
                                          [](const std::string& m) { return planner::read_message(m).language.has_value(); });
  if (auto language = planner::conversation_language(user_messages);
      language && !language_asked && !(*language == "zh" && brief["language"] == "ja")) {
    brief["language"] = *language;
  }
  // Written in a language that is no deck language: the subject and points are read all the same,
  // the deck's own texts are English, unless a deck language was asked for earlier.
  std::optional<std::string> other_language;
  if (opening && !language_asked && (other_language = planner::other_language(latest))) brief["language"] = "en";

  const bool asked_audience = said_any(last_assistant(request), planner::every_language(&planner::PlannerTexts::ask_audience));
  const bool asked_points = said_any(last_assistant(request), planner::every_language(&planner::PlannerTexts::ask_points));
  // Asked earlier and answered with something else ("Year 4 pupils" after the points): listeners named
  // later still answer it.
  const bool audience_open = !brief["audience"].is_string() && was_asked(request, &planner::PlannerTexts::ask_audience);
  planner::Reading said;
  std::vector<std::string> points;
  if (opening) {
    const auto read = planner::read_request(latest, limits::keyPoints);
    said = read.said;
    points = read.points;
    const bool told_of_asker = planner::tells_only_of_asker(latest);
    const bool only_asks = planner::names_nothing_but_the_asking(latest);
    const bool names_none = !read.names_subject || only_asks || told_of_asker;
    // Greetings, asking for help, and what who asks sells or runs are no point of the deck.
    if (only_asks || told_of_asker) points.clear();
    // An answer to "what is it about?" that only asks again, or asks for a count ("Mach 14 Folien draus"),
    // leaves the question open.
    if (names_none && (!was_asked(request, &planner::PlannerTexts::ask_topic) || planner::names_nothing_but_the_asking(latest))) {
      brief["topic"] = "";
    }
  } else {
    // "add one on X" answers no question of who will watch; what is said first does ("Lenders. Cover X, Y").
    const auto sentences = planner::reading::split_sentences(planner::Text::of(latest));
    const std::string first = sentences.empty() ? latest : sentences.front().utf8();
    said = planner::read_message(latest, asked_audience && !planner::adds_point(first) && !planner::edits_a_point(first) &&
                                              !(planner::asks_something_else(first) && !holds_figure(first)));
    // "swap the last two, the shop came before the wedding": beside an edit of the points, a clause that speaks of two
    // of them at once tells why, and is none of its own.
    if (!said.placed.empty() || !said.dropped.empty() || !said.replaced.empty() || !said.merged.empty() || !said.split.empty()) {
      const std::vector<std::string> now = key_points_of(brief);
      std::erase_if(said.rest, [&](const std::string& clause) {
        if (std::find(said.added.begin(), said.added.end(), clause) != said.added.end() || holds_point(now, clause)) return false;
        const auto named = std::count_if(now.begin(), now.end(), [&](const std::string& p) {
          return planner::loose_naming_score(p, clause) > 0 || planner::loose_naming_score(clause, p) >= 100;
        });
        return named >= 2;
      });
    }
    std::string conversation;
    for (const auto& message : user_messages) conversation += message + "\n";
    // What was added as one matter stays one point; the clauses between are read together.
    std::vector<std::string> run;
    const auto read_run = [&] {
      for (auto& p : planner::points_of(run, limits::keyPoints, conversation, latest)) {
        if (points.size() < limits::keyPoints) points.push_back(std::move(p));
      }
      run.clear();
    };
    for (const auto& clause : said.rest) {
      if (std::find(said.whole.begin(), said.whole.end(), clause) == said.whole.end()) {
        run.push_back(clause);
        continue;
      }
      read_run();
      if (points.size() < limits::keyPoints) points.push_back(clause);
    }
    read_run();
  }
  // "keep X": the point X names stays, or comes back where it stood; naming none of the points given so far, what
  // was said is a point of its own ("keep weekends free").
  if (!opening && !said.kept.empty()) {
    const auto earlier = earlier_points(request, true);
    for (const auto& clause : said.kept) {
      const auto object = planner::reading::kept_of(planner::Text::of(clause));
      if (!object) continue;
      const auto named = std::find_if(earlier.begin(), earlier.end(), [&](const std::string& e) { return planner::names_point(object->utf8(), e); });
      if (named == earlier.end()) continue;
      std::erase_if(points, [&](const std::string& p) {
        return p == clause || planner::names_point(object->utf8(), p) || planner::names_point(p, *named);
      });
      if (points.size() < limits::keyPoints) points.push_back(*named);
    }
  }
  if (said.language) brief["language"] = *said.language;
  // A new subject stands in quotes, so that its own colon or comma never splits it when read again.
  if (said.renamed) brief["topic"] = clamp_text(opening ? *said.renamed : "\u201C" + *said.renamed + "\u201D", limits::prompt);
  std::optional<int> moved;
  if (said.slide_count) {
    const int count = range.clamp(*said.slide_count);
    brief["slideCount"] = count;
    if (count != *said.slide_count) moved = count;
  }
  // "8 slides. No, two fewer": a change said after the count applies to it.
  if (said.count_factor != 0) {
    // "double it", "la moitié": the count now, scaled and rounded.
    const int now = brief["slideCount"].is_number_integer() ? brief["slideCount"].get<int>() : range.low;
    brief["slideCount"] = range.clamp(static_cast<int>(std::lround(now * said.count_factor)));
  } else if (said.count_change != 0) {
    const int now = brief["slideCount"].is_number_integer() ? brief["slideCount"].get<int>() : range.low;
    brief["slideCount"] = range.clamp(now + said.count_change);
  } else if (said.count_step != 0 && !said.slide_count) {
    // "Make it shorter", "more detail": a step of about a quarter of the deck, at least two slides.
    const int now = brief["slideCount"].is_number_integer() ? brief["slideCount"].get<int>() : range.low;
    brief["slideCount"] = range.clamp(now + said.count_step * std::max(2, now / 4));
  }
  if (said.tone) brief["tone"] = *said.tone;
  // "… on saving for teenagers" | "6 slides, for the counsellors": the first "for" was the subject's own.
  if (said.audience && !opening && !said.renamed && brief["audience"].is_string() &&
      planner::lower_u32(brief["audience"].get<std::string>()) != planner::lower_u32(planner::audience_without_lead(*said.audience)) &&
      brief["topic"] == clamp_text(first_user, limits::prompt)) {
    if (auto whole = planner::subject_with_its_for(first_user, latest)) {
      brief["topic"] = clamp_text("\u201C" + *whole + "\u201D", limits::prompt);
    }
  }
  if (said.audience) {
    brief["audience"] = clamp_text(planner::as_written(planner::audience_without_lead(*said.audience, latest), latest), limits::audience);
  } else if (!opening && said.rest.size() == 1 && said.added.empty() && said.kept.empty() && !planner::adds_point(said.rest.front()) &&
             // "oops, also: put X last": what is left beside an edit of the points is no answer of who, nor
             // is a head and a colon that lead into something else.
             said.placed.empty() && said.dropped.empty() && said.replaced.empty() && said.split.empty() && said.rest.front().find(':') == std::string::npos &&
             !planner::names_a_subject(said.rest.front()) &&
             ((asked_audience && (planner::names_listeners(planner::without_list_marker(said.rest.front())) ||
                                  (!said.slide_count && !said.tone && !planner::asks_something_else(said.rest.front())))) ||
              (audience_open && (planner::names_listeners(planner::without_list_marker(said.rest.front())) ||
                                 bare_after_points(brief, said, points))))) {
    // The answer to the question: who, in the user's words.
    brief["audience"] = clamp_text(planner::audience_without_lead(planner::without_list_marker(said.rest.front())), limits::audience);
    points.clear();
  } else if (!opening && brief["audience"].is_null() && said.rest.size() == 1 && said.added.empty() && said.kept.empty() && !said.slide_count && !said.tone &&
             planner::only_names_listeners(said.rest.front())) {
    // Listeners named later without being asked for.
    brief["audience"] = clamp_text(planner::audience_without_lead(said.rest.front()), limits::audience);
    points.clear();
  }
  if (said.refers_back) {
    for (const auto& p : earlier_points(request)) {
      if (points.size() < limits::keyPoints && !holds_point(points, p)) points.push_back(p);
    }
  }
  if (!points.empty()) {
    std::vector<std::string> kept;
    // Points given after the brief was ready add to it; an answer to the question replaces them.
    if (!opening && !asked_points && brief["keyPoints"].is_array()) {
      for (const auto& p : brief["keyPoints"]) {
        if (p.is_string()) kept.push_back(p.get<std::string>());
      }
      kept = with_dropped_restored(points, earlier_points(request, true), std::move(kept));
    }
    for (const auto& p : points) {
      if (kept.size() < limits::keyPoints && !holds_point(kept, p)) kept.push_back(p);
    }
    brief["keyPoints"] = kept;
  }
  if (!said.placed.empty()) {
    std::vector<std::string> now = key_points_of(brief);
    brief["keyPoints"] = planner::with_placements(now, said.placed, limits::keyPoints, latest);
  }
  // What the user drops that names no point is said back, never silently passed over.
  std::vector<std::string> named_none;
  // "merge X and Y into Z": Z stands where the first of them stood, and the others go; naming none of the points,
  // what was said is a point of its own.
  for (const auto& merge : said.merged) {
    std::vector<std::string> now = key_points_of(brief);
    std::vector<std::size_t> named;
    const json listed_now = now;
    for (const auto& part : merge.parts) {
      // "the first and the second": a point named by its place.
      if (const auto place = place_in_list(part, listed_now); place && std::find(named.begin(), named.end(), *place) == named.end()) {
        named.push_back(*place);
        continue;
      }
      bool found = false;
      for (std::size_t i = 0; i < now.size(); ++i) {
        if (std::find(named.begin(), named.end(), i) == named.end() && planner::names_point(part, now[i])) {
          named.push_back(i);
          found = true;
          break;
        }
      }
      // "the glass ones", "the disposal point": named loosely, by the words it shares with one point most.
      if (!found) {
        if (const auto loose = loosely_named(part, now, named)) named.push_back(*loose);
      }
    }
    if (named.empty()) {
      if (now.size() < limits::keyPoints && !holds_point(now, merge.as_said)) now.push_back(clamp_text(merge.as_said, limits::keyPoint));
    } else {
      // "merge X into Y": the point Y names keeps its own words.
      std::string into = merge.into;
      for (const std::size_t i : named) {
        if (merge.into_part && planner::names_point(merge.into, now[i])) into = now[i];
      }
      // No new name: the points' own words, joined as the parts were.
      if (!merge.named && !merge.into_part && named.size() >= 2 && named.size() == merge.parts.size()) {
        into = joined_as_said(merge, now, named, brief["language"].is_string() ? brief["language"].get<std::string>() : "en");
      }
      std::sort(named.begin(), named.end());
      now[named.front()] = clamp_text(into, limits::keyPoint);
      for (auto it = named.rbegin(); it + 1 != named.rend(); ++it) now.erase(now.begin() + static_cast<std::ptrdiff_t>(*it));
    }
    brief["keyPoints"] = now;
  }
  // "split X into A and B": the parts stand where the point X names stood; naming none, nothing changes.
  for (const auto& split : said.split) {
    std::vector<std::string> now = key_points_of(brief);
    // "el baile y la guitarra", "the dance one": named by its place, as it stands, or loosely.
    std::optional<std::size_t> at = place_in_list(split.point, json(now));
    if (!at) at = loosely_named(split.point, now);
    if (!at) continue;
    // Its own halves are taken from the point as the deck has it, articles and all.
    std::vector<std::string> parts = split.parts;
    if (split.own) {
      const auto halves = planner::reading::own_parts(planner::Text::of(now[*at]));
      if (halves.size() == parts.size()) {
        parts.clear();
        for (const auto& half : halves) parts.push_back(half.utf8());
      }
    }
    now.erase(now.begin() + static_cast<std::ptrdiff_t>(*at));
    std::size_t put = *at;
    for (const auto& part : parts) {
      if (now.size() >= limits::keyPoints || holds_point(now, part)) continue;
      now.insert(now.begin() + static_cast<std::ptrdiff_t>(put++), clamp_text(part, limits::keyPoint));
    }
    brief["keyPoints"] = now;
  }
  // "swap X for Y": Y takes the place of the point X names, or comes last when none does.
  for (const auto& [out, in] : said.replaced) {
    json now = brief["keyPoints"].is_array() ? brief["keyPoints"] : json::array();
    bool placed = false;
    // "change the third one to X": the point at that place goes.
    if (const auto place = place_in_list(out, now)) {
      now[*place] = clamp_text(in, limits::keyPoint);
      placed = true;
    }
    for (auto& p : now) {
      if (!placed && p.is_string() && planner::names_point(out, p.get<std::string>())) {
        p = clamp_text(in, limits::keyPoint);
        placed = true;
      }
    }
    // "replace 'remote work' with 'hybrid work'": naming no point but the subject, it renames the deck.
    if (!placed && !opening && brief["topic"].is_string()) {
      const planner::Text title = planner::Text::of(title_from_prompt(brief["topic"].get<std::string>()));
      const planner::Text gone = planner::Text::of(out);
      if (const std::size_t at = gone.empty() ? std::u32string::npos : planner::find_phrase(title, gone.lower); at != std::u32string::npos) {
        const std::u32string renamed = title.typed.substr(0, at) + planner::Text::of(in).typed + title.typed.substr(at + gone.size());
        brief["topic"] = clamp_text("\u201C" + planner::to_utf8(renamed) + "\u201D", limits::prompt);
        continue;
      }
    }
    if (!placed && now.size() < limits::keyPoints) now.push_back(clamp_text(in, limits::keyPoint));
    brief["keyPoints"] = now;
  }
  if (!said.dropped.empty()) {
    const json points_now = brief["keyPoints"].is_array() ? brief["keyPoints"] : json::array();
    // "borra la d y la m": two points named in one drop go both.
    {
      std::vector<std::string> now;
      for (const auto& p : points_now) {
        if (p.is_string()) now.push_back(p.get<std::string>());
      }
      std::vector<std::string> apart;
      for (const auto& d : said.dropped) {
        for (auto& part : place_in_list(d, points_now) ? std::vector<std::string>{d} : planner::named_apart(d, now)) apart.push_back(std::move(part));
      }
      said.dropped = std::move(apart);
    }
    // "drop the second one": a point named by its place in the list as it stood.
    const auto place_of = [&](const std::string& d) { return place_in_list(d, points_now); };
    json kept = json::array();
    for (std::size_t i = 0; i < points_now.size(); ++i) {
      const json& p = points_now[i];
      const bool named = p.is_string() && std::any_of(said.dropped.begin(), said.dropped.end(), [&](const std::string& d) {
                           const auto place = place_of(d);
                           return place ? *place == i : planner::names_point(d, p.get<std::string>());
                         });
      if (!named) kept.push_back(p);
    }
    for (const auto& d : said.dropped) {
      const bool names_any = place_of(d) || std::any_of(points_now.begin(), points_now.end(), [&](const json& p) {
        return p.is_string() && planner::names_point(d, p.get<std::string>());
      });
      if (!names_any) named_none.push_back(d);
    }
    brief["keyPoints"] = kept;
  }
  answer.brief = clean_brief(brief, request.brief, range);

  const auto& texts = planner::planner_texts(answer.brief["language"].get<std::string>());
  const std::string topic = planner::read_request(answer.brief["topic"].get<std::string>(), limits::keyPoints).title;
  std::string notes;
  if (said.language) notes += filled(texts.writing_in, {{"{language}", texts.language_name}}) + " ";
  else if (other_language && answer.brief["language"] == "en") {
    notes += filled(std::string(planner::kStaysEnglish), {{"{language}", planner::language_display_name(*other_language, "en")}}) + " ";
  }
  for (const auto& d : named_none) notes += filled(texts.no_such_point, {{"{x}", d}}) + " ";
  if (moved) {
    notes += filled(texts.count_moved, {{"{low}", std::to_string(range.low)}, {"{high}", std::to_string(range.high)},
                                        {"{n}", std::to_string(*moved)}}) + " ";
  }
  const bool has_points = !answer.brief["keyPoints"].empty();
  if (answer.brief.value("topic", std::string()).empty()) {
    answer.message = notes + texts.ask_topic;
  } else if (answer.brief["audience"].is_null() && !was_asked(request, &planner::PlannerTexts::ask_audience)) {
    answer.message = notes + filled(texts.happy_to_help, {{"{topic}", topic}}) + " " + texts.ask_audience;
    answer.quick_replies = texts.audiences;
  } else if (!has_points && !was_asked(request, &planner::PlannerTexts::ask_points)) {
    answer.message = notes + texts.got_it + " " + texts.ask_points;
    for (int count : {5, 8, 10, 12, 15, 20}) {
      if (range.contains(count)) answer.quick_replies.push_back(filled(texts.n_slides, {{"{n}", std::to_string(count)}}));
    }
  } else {
    const auto& kept = answer.brief["keyPoints"];
    answer.message = notes +
                     filled(texts.ready, {{"{n}", std::to_string(answer.brief["slideCount"].get<int>())}, {"{topic}", topic}}) +
                     (kept.empty() ? std::string() : " " + filled(texts.covering, {{"{k}", std::to_string(kept.size())}})) +
                     " " + texts.adjust;
    answer.ready = true;
  }
  // "Translate it" names no language: ask which, offering the other deck languages by their own names.
  if (said.asks_translation && !said.language) {
    answer.message = notes + texts.which_language;
    answer.quick_replies.clear();
    for (const char* code : {"en", "es", "fr", "de", "ja", "zh", "ko", "pt"}) {
      if (answer.brief["language"] != code && answer.quick_replies.size() < 4) {
        answer.quick_replies.push_back(planner::planner_texts(code).language_name);
      }
    }
  }
  if (answer.brief["language"] == "zh" || answer.brief["language"] == "ja") answer.message = closed_up_after_full_stops(answer.message);
  if (answer.brief["language"] == "zh" && planner::written_in_traditional(first_user + latest)) {
    answer.message = planner::to_traditional(answer.message);
    for (auto& reply : answer.quick_replies) reply = planner::to_traditional(reply);
  }
  answer.message = clamp_text(answer.message, limits::chatMessage);
  return answer;
}

// ---- generation -----------------------------------------------------------------------------

std::string title_from_prompt(std::string_view prompt) {
  const std::string title = planner::read_request(clamp_text(prompt, limits::prompt), limits::keyPoints).title;
  std::string out = title;
  while (!out.empty() && std::string_view(".!?,;:").find(out.back()) != std::string_view::npos) out.pop_back();
  return out.empty() ? "Presentation" : out;
}

json deck_around(const GenerateRequest& request, json slides) {
  json theme = {{"preset", request.theme}};
  if (request.style.is_object()) theme["style"] = request.style;
  if (request.template_id) theme["templateId"] = *request.template_id;
  json meta = {{"purpose", request.purpose},
               {"language", request.language},
               {"audience", request.audience ? json(*request.audience) : json(nullptr)},
               {"prompt", request.prompt},
               {"sources", json::array()},
               {"outline", nullptr},
               {"slideCount", slides.size()}};
  if (request.category) meta["category"] = *request.category;
  for (std::size_t i = 0; i < slides.size(); ++i) slides[i]["id"] = "s" + std::to_string(i + 1);
  return {{"version", "2.0"}, {"theme", theme}, {"meta", meta}, {"slides", std::move(slides)}};
}

namespace {

struct Fill {
  std::string heading;  // the slide's title
  std::string about;    // what its invitations ask about
  std::string who;      // the audience, or "your audience"
};

// A slide of the layout holding the heading and plain invitations to add what the planner cannot know.
json invitation_slide(const std::string& layout, const Fill& f, const planner::PlannerTexts& t, std::string_view language) {
  const std::string about = planner::cut_at_word(f.about, 60);
  auto fill = [&](const std::string& text) { return planner::with_grammar(filled(text, {{"{a}", about}, {"{w}", f.who}}), language); };
  if (layout == "columns") {
    return {{"layout", layout}, {"title", f.heading},
            {"columns", {{{"heading", t.col_what}, {"body", fill(t.col_what_body)}},
                         {{"heading", t.col_why}, {"body", fill(t.col_why_body)}},
                         {{"heading", t.col_example}, {"body", fill(t.col_example_body)}}}}};
  }
  if (layout == "comparison") {
    return {{"layout", layout}, {"title", f.heading},
            {"columns", {{{"heading", t.before}, {"body", fill(t.before_body)}}, {{"heading", t.after}, {"body", fill(t.after_body)}}}}};
  }
  if (layout == "stats") {
    return {{"layout", layout}, {"title", f.heading},
            {"stats", {{{"value", "—"}, {"label", fill(t.stat_first)}}, {{"value", "—"}, {"label", fill(t.stat_second)}},
                       {{"value", "—"}, {"label", fill(t.stat_third)}}}}};
  }
  if (layout == "timeline") {
    return {{"layout", layout}, {"title", f.heading},
            {"steps", {{{"label", t.step_first}, {"detail", fill(t.step_first_body)}},
                       {{"label", t.step_next}, {"detail", fill(t.step_next_body)}},
                       {{"label", t.step_last}, {"detail", fill(t.step_last_body)}}}}};
  }
  if (layout == "quote") {
    return {{"layout", layout}, {"title", f.heading}, {"quote", {{"text", fill(t.quote_body)}, {"attribution", fill(t.quote_by)}}}};
  }
  if (layout == "statement") return {{"layout", layout}, {"title", f.heading}, {"body", fill(t.statement_body)}};
  if (layout == "section") return {{"layout", layout}, {"title", f.heading}, {"subtitle", fill(t.section_body)}};
  return {{"layout", "bullets"}, {"title", f.heading},
          {"bullets", {fill(t.bullet_fact), fill(t.bullet_example), fill(t.bullet_meaning)}}};
}

// The body layouts of the purpose's sample decks in their order, starting at a deck the prompt picks.
std::vector<std::string> sample_layouts(const GenerateRequest& request, const SampleDecks& samples) {
  const auto decks = samples.for_purpose(request.purpose);
  const std::size_t start = decks.empty() ? 0 : std::hash<std::string>{}(request.prompt) % decks.size();
  std::vector<std::string> layouts;
  for (std::size_t k = 0; k < decks.size(); ++k) {
    for (const auto& slide : (*decks[(start + k) % decks.size()])["sample"]) {
      const std::string layout = slide["layout"];
      if (layout != "cover" && layout != "closing" && layout != "agenda") layouts.push_back(layout);
    }
  }
  if (layouts.empty()) layouts.push_back("bullets");
  return layouts;
}

// The audience as written inside a sentence: "Their purchasing managers" gives "their purchasing managers";
// a name ("ACME staff", "Maria's class") stays as typed.
std::string audience_in_sentence(const std::string& audience) {
  static const std::set<std::string> common = {"the", "their", "my", "our", "your", "a", "an", "all", "every", "new",
                                               "young", "local", "senior", "junior", "future", "existing", "potential"};
  const auto words = words_of(audience);
  if (words.empty()) return audience;
  const std::string first = words.front();
  const bool plain = first.size() > 1 && std::all_of(first.begin() + 1, first.end(), [](char c) { return !(c >= 'A' && c <= 'Z'); });
  if (plain && (common.count(lower_ascii(first)) || planner::names_listeners(first))) {
    std::string out = audience;
    if (out[0] >= 'A' && out[0] <= 'Z') out[0] = static_cast<char>(out[0] - 'A' + 'a');
    return out;
  }
  return audience;
}

void in_traditional(json& value) {
  if (value.is_string()) value = planner::to_traditional(value.get<std::string>());
  if (value.is_structured()) {
    for (auto& item : value) in_traditional(item);
  }
}

// A heading with the subject in it; the one without it when the subject is too long to repeat.
std::string heading_about(const planner::Heading& heading, const std::string& subject) {
  const bool long_subject = words_of(subject).size() > 6 || tessaron::count_graphemes(subject) > 48;
  std::string text = long_subject ? heading.without_subject : heading.with_subject;
  replace_all(text, "{S}", planner::capitalised(subject));
  replace_all(text, "{s}", subject);
  return planner::capitalised(text);
}

}  // namespace

json build_deck(const GenerateRequest& request, const std::string& title, const SampleDecks& samples) {
  // Only the request's words and plain invitations to fill in: the sample decks give the layouts,
  // never their facts.
  const auto& texts = planner::planner_texts(request.language);
  const int count = std::max(1, request.slide_count);
  const planner::Request read = planner::read_request(request.prompt.empty() ? title : request.prompt, limits::keyPoints);
  const std::string subject = read.subject.empty() ? title : read.subject;
  const std::string audience = request.audience ? planner::audience_without_lead(*request.audience) : std::string();
  // Inside an English sentence "Their managers" reads "their managers"; other languages keep their case.
  const std::string who = audience.empty()                ? texts.your_audience
                          : request.language == "en" ? audience_in_sentence(audience)
                                                     : audience;
  const auto layouts = sample_layouts(request, samples);
  std::vector<std::string> points;
  for (const auto& p : request.key_points) {
    std::string point = planner::without_list_marker(p);
    if (!point.empty()) points.push_back(std::move(point));
  }

  json slides = json::array();
  json cover = {{"layout", "cover"}, {"title", clamp_text(title, limits::title)}};
  if (!audience.empty()) cover["eyebrow"] = clamp_text(filled(texts.for_whom, {{"{w}", who}}), limits::eyebrow);
  std::string subtitle;
  for (const auto& point : points) subtitle += (subtitle.empty() ? "" : " · ") + point;
  if (!subtitle.empty()) cover["subtitle"] = clamp_text(subtitle, limits::subtitle);
  slides.push_back(cover);

  const int body_count = count - (count >= 2 ? 2 : 1);
  // Every point gets a slide before an agenda does.
  const bool agenda = points.size() >= 2 && static_cast<std::size_t>(body_count) >= points.size() + 1;
  if (agenda) {
    json list = json::array();
    for (const auto& p : points) {
      if (list.size() < limits::bullets) list.push_back(clamp_text(p, limits::bullet));
    }
    slides.push_back({{"layout", "agenda"},
                      {"title", request.purpose == "education" ? texts.what_we_learn : texts.what_we_cover},
                      {"bullets", list}});
  }
  const std::size_t slots = static_cast<std::size_t>(std::max(0, body_count - (agenda ? 1 : 0)));
  // More points than slides: the last slide lists those that got none of their own.
  const std::size_t own = points.size() > slots ? (slots == 0 ? 0 : slots - 1) : points.size();
  const auto& headings = planner::purpose_headings(request.language, request.purpose);
  std::size_t point = 0;
  std::size_t heading = 0;
  std::size_t layout = 0;
  while (static_cast<int>(slides.size()) < 1 + body_count) {
    if (point == own && points.size() > own && static_cast<int>(slides.size()) == body_count) {
      json list = json::array();
      for (std::size_t k = own; k < points.size() && list.size() < limits::bullets; ++k) {
        list.push_back(clamp_text(points[k], limits::bullet));
      }
      slides.push_back({{"layout", "bullets"}, {"title", texts.more_points}, {"bullets", list}});
      point = points.size();
      continue;
    }
    Fill fill{"", subject, who};
    if (point < own) {
      fill.heading = planner::capitalised(points[point]);
      fill.about = points[point++];
    } else {
      const std::size_t more = texts.more.size();
      if (heading < headings.size()) fill.heading = heading_about(headings[heading], subject);
      else if (heading < headings.size() + more) fill.heading = heading_about(texts.more[heading - headings.size()], subject);
      else {
        const std::string n = std::to_string(heading - headings.size() - more + 1);
        fill.heading = heading_about({filled(texts.more_numbered, {{"{n}", n}}), filled(texts.more_numbered_plain, {{"{n}", n}})}, subject);
      }
      ++heading;
    }
    fill.heading = clamp_text(planner::with_grammar(fill.heading, request.language), limits::title);
    const json slide = invitation_slide(layouts[layout++ % layouts.size()], fill, texts, request.language);
    slides.push_back(cleaned(slide, json{{"layout", "statement"}, {"title", fill.heading}}));
  }
  if (count >= 2) {
    json closing = {{"layout", "closing"}, {"title", texts.thank_you}, {"subtitle", clamp_text(title, limits::subtitle)}};
    slides.push_back(closing);
  }
  json clean_slides = json::array();
  for (const auto& slide : slides) clean_slides.push_back(cleaned(slide, slide));
  // A request in Traditional Chinese gets the planner's words in Traditional characters too.
  if (request.language == "zh" && planner::written_in_traditional(request.prompt + title)) in_traditional(clean_slides);
  return deck_around(request, std::move(clean_slides));
}

// ---- rewrites -------------------------------------------------------------------------------

namespace {

// Shorter by whole phrases: each text keeps its first sentence's main phrase, never a cut word.
std::string shorter(const std::string& text) { return planner::main_phrase(first_sentence(text)); }

json simplify(const json& slide) {
  json out = slide;
  if (!str(slide, "title").empty()) out["title"] = shorter(str(slide, "title"));
  out.erase("subtitle");
  if (!str(slide, "body").empty()) out["body"] = shorter(str(slide, "body"));
  // Every point stays; each says less.
  if (!list(slide, "bullets").empty()) {
    json bullets = json::array();
    for (const auto& b : list(slide, "bullets")) bullets.push_back(shorter(b.get<std::string>()));
    out["bullets"] = bullets;
  }
  if (out["columns"].is_array()) {
    for (auto& c : out["columns"]) {
      if (c["body"].is_string()) c["body"] = shorter(c["body"].get<std::string>());
      if (c["bullets"].is_array()) {
        for (auto& b : c["bullets"]) b = shorter(b.get<std::string>());
      }
    }
  }
  if (out["steps"].is_array()) {
    for (auto& s : out["steps"]) {
      if (s["detail"].is_string()) s["detail"] = shorter(s["detail"].get<std::string>());
    }
  }
  if (out["stats"].is_array()) {
    for (auto& s : out["stats"]) s["label"] = shorter(s["label"].get<std::string>());
  }
  if (out["quote"].is_object()) out["quote"]["text"] = first_sentence(out["quote"]["text"].get<std::string>());
  return out;
}

json emphasize(const json& slide) {
  const auto lines = content_lines(slide);
  json out = bare_slide(slide, "statement");
  if (!str(slide, "eyebrow").empty()) out["eyebrow"] = slide["eyebrow"];
  const std::string title = str(slide, "title");
  if (!title.empty()) {
    out["title"] = title;
    if (!lines.empty()) out["body"] = lines.front();
  } else if (!lines.empty()) {
    out["title"] = clamp_text(lines.front(), limits::title);
    if (lines.size() > 1) out["body"] = lines[1];
  }
  return out;
}

// More bullets from what the slide already says; none when it says too little to add any.
std::optional<json> expand(const json& slide) {
  std::vector<std::string> lines;
  for (const auto& line : content_lines(slide)) {
    if (line != str(slide, "subtitle")) lines.push_back(line);
  }
  const std::size_t before = list(slide, "bullets").size();
  bool subtitle_used = false;
  // With nothing more to say, clauses (the subtitle's too) become bullets of their own.
  if (lines.size() <= before) {
    std::vector<std::string> clauses;
    for (const auto& line : lines) {
      for (auto& part : planner::points_of({line}, limits::bullets)) clauses.push_back(part);
    }
    if (clauses.size() <= before && !str(slide, "subtitle").empty()) {
      for (auto& part : planner::points_of({str(slide, "subtitle")}, limits::bullets)) clauses.push_back(part);
      subtitle_used = true;
    }
    if (clauses.size() > lines.size()) lines = clauses;
    else subtitle_used = false;
  }
  if (lines.size() <= before) return std::nullopt;
  json out = bare_slide(slide, "bullets");
  if (!str(slide, "title").empty()) out["title"] = slide["title"];
  if (!str(slide, "subtitle").empty() && !subtitle_used) out["subtitle"] = slide["subtitle"];
  json bullets = json::array();
  for (const auto& line : lines) {
    if (bullets.size() < limits::bullets) bullets.push_back(line);
  }
  out["bullets"] = bullets;
  return out;
}

struct Figure {
  std::string token;  // as written: "$4.2M", "31%", "12 km"
  double value = 0;
  std::string label;
  WrittenFigure written;
  std::string category;  // the label as a chart names it: the name alone, without the words that told of it
};

std::vector<Figure> figures_in(const json& slide) {
  std::vector<Figure> out;
  if (slide.contains("chart") && slide["chart"].is_object() && !slide["chart"]["series"].empty()) {
    const auto& chart = slide["chart"];
    const std::string unit = chart["unit"].is_string() ? chart["unit"].get<std::string>() : std::string();
    for (std::size_t i = 0; i < chart["categories"].size() && out.size() < limits::stats; ++i) {
      const double v = chart["series"][0]["values"][i].get<double>();
      std::ostringstream text;
      text << v << unit;
      WrittenFigure written;
      written.unit = unit;
      const std::string category = clamp_text(chart["categories"][i].get<std::string>(), limits::statLabel);
      out.push_back({clamp_text(text.str(), limits::statValue), v, category, written, category});
    }
    return out;
  }
  // Each line's first figure, labelled by its year or date, else by the words around it. A stat's value
  // is read alone: its label names it.
  std::vector<std::pair<std::string, std::string>> lines;  // text, and the label it brings
  if (!list(slide, "stats").empty()) {
    for (const auto& s : list(slide, "stats")) lines.emplace_back(s.value("value", std::string()), s.value("label", std::string()));
  } else if (slide.contains("table") && slide["table"].is_object()) {
    // A table's rows: the first cell names the figure of the first cell that holds one.
    for (const auto& row : list(slide["table"], "rows")) {
      for (std::size_t j = 1; j < row.size(); ++j) {
        if (std::any_of(row[j].get<std::string>().begin(), row[j].get<std::string>().end(), [](char c) { return c >= '0' && c <= '9'; })) {
          lines.emplace_back(row[j].get<std::string>(), row[0].get<std::string>());
          break;
        }
      }
    }
  }
  if (lines.empty()) {
    for (const auto& line : content_lines(slide)) lines.emplace_back(line, std::string());
  }
  std::vector<std::string> texts;
  for (const auto& [text, label] : lines) texts.push_back(text);
  const char mark = decimal_mark_of(texts);
  // When every figure counts one noun, a line's "2000" before it is a count as well, not a year.
  std::set<std::string> nouns;
  bool only_counts = true;
  for (const auto& [text, named] : lines) {
    const auto written = first_figure(text, mark);
    if (!written) continue;
    if (written->counted) nouns.insert(written->unit);
    else only_counts = false;
  }
  const std::string counts = only_counts && nouns.size() == 1 ? *nouns.begin() : std::string();
  for (const auto& [text, named] : lines) {
    auto written = first_figure(text, mark, counts);
    if (!written) continue;
    std::string label = !written->when.empty() ? written->when : !named.empty() ? named : written->rest;
    label = clamp_text(label, limits::statLabel);
    if (label.empty()) label = clamp_text(str(slide, "title"), limits::statLabel);
    std::string category = !written->when.empty() || !named.empty() || written->name.empty()
                               ? label : clamp_text(written->name, limits::statLabel);
    out.push_back({clamp_text(written->token, limits::statValue), written->value, label, *written, category});
  }
  return out;
}

std::optional<json> visualize(const json& slide) {
  const auto figures = figures_in(slide);
  const bool from_stats = !list(slide, "stats").empty() || slide["chart"].is_object();
  json out = bare_slide(slide, "stats");
  if (!str(slide, "title").empty()) out["title"] = slide["title"];
  // A chart joins figures of one unit only: "12%" and "$4.2M", "3 km" and "40 °C" never share an axis.
  std::vector<WrittenFigure> written;
  for (const auto& f : figures) written.push_back(f.written);
  const bool one_unit = !figures.empty() && one_axis(written);
  if (one_unit && (figures.size() >= 3 || (from_stats && figures.size() >= 2 && !slide["chart"].is_object()))) {
    // Three figures or more read better as a chart; stats already on the slide become one.
    out["layout"] = "chart";
    json categories = json::array();
    json values = json::array();
    for (const auto& f : figures) {
      if (categories.size() >= limits::chartCategories) break;
      categories.push_back(planner::cut_at_word(planner::main_phrase(f.category), limits::chartLabel));
      values.push_back(f.value);
    }
    const std::string name = str(slide, "title").empty() ? "Value" : str(slide, "title");
    // A rate too long for the axis ("€ per square metre") leaves the unit alone there.
    std::string unit = axis_unit(written);
    if (unit.size() > limits::chartUnit) {
      for (const auto& w : written) {
        if (!w.unit.empty()) unit = w.unit;
      }
    }
    out["chart"] = {{"type", "bar"},
                    {"categories", categories},
                    {"series", json::array({{{"name", planner::cut_at_word(name, limits::chartLabel)}, {"values", values}}})},
                    {"unit", unit.empty() ? json(nullptr) : json(unit)},
                    {"caption", nullptr}};
    return out;
  }
  // Stats of mixed units have no chart to become.
  if (from_stats) return std::nullopt;
  if (!figures.empty()) {
    json stats = json::array();
    for (const auto& f : figures) {
      if (stats.size() < limits::stats) stats.push_back({{"value", f.token}, {"label", f.label}});
    }
    out["stats"] = stats;
    return out;
  }
  // No numbers: the points (or sentences) side by side as columns, when there are two or more.
  std::vector<std::string> points;
  for (const auto& line : content_lines(slide)) {
    for (auto& sentence : sentences_of(line)) points.push_back(std::move(sentence));
  }
  if (points.size() < 2) points = planner::points_of({clamp_text(points.empty() ? "" : points.front(), limits::body)}, limits::columns);
  if (points.size() < 2) return std::nullopt;
  out["layout"] = "columns";
  json columns = json::array();
  for (const auto& line : points) {
    if (columns.size() >= limits::columns) break;
    // A short point reads whole as its heading: cut, "Moved to Lyon in" would leave "2005" alone below it.
    const std::string heading = words_of(line).size() <= 6 ? line : first_words(line, 4);
    std::string rest = line.size() > heading.size() ? clamp_text(line.substr(heading.size()), limits::body) : "";
    columns.push_back({{"heading", heading}, {"body", rest.empty() ? json(nullptr) : json(rest)}, {"bullets", nullptr}});
  }
  out["columns"] = columns;
  return out;
}

// A slide still holding the planner's own invitations ("Add the main fact about …") has nothing of
// the user's to rewrite.
bool holds_invitations(const json& slide) {
  static const std::vector<std::string> openings = [] {
    std::vector<std::string> out;
    using T = planner::PlannerTexts;
    for (auto field : {&T::col_what_body, &T::col_why_body, &T::col_example_body, &T::before_body, &T::after_body,
                       &T::stat_first, &T::stat_second, &T::stat_third, &T::step_first_body, &T::step_next_body,
                       &T::step_last_body, &T::quote_body, &T::statement_body, &T::section_body, &T::bullet_fact,
                       &T::bullet_example, &T::bullet_meaning}) {
      for (const auto& text : planner::every_language(field)) {
        // The longest fixed part of the sentence, around its placeholders ("{a}の例を追加してください") and
        // the particles chosen for them ("이(가)"). A preposition that meets a placeholder is left out:
        // it joins the user's words ("de le" gives "du", "de énergie" gives "d'énergie").
        static const std::set<std::string> joining = {"de", "que", "à", "a", "em", "por"};
        std::string opening;
        std::size_t from = 0;
        while (from < text.size()) {
          const std::size_t open = text.find_first_of("{(", from);
          std::string piece = text.substr(from, open == std::string::npos ? std::string::npos : open - from);
          if (open != std::string::npos && piece.size() > 1 && piece.back() == ' ') {
            const std::size_t space = piece.find_last_of(' ', piece.size() - 2);
            if (space != std::string::npos && joining.count(piece.substr(space + 1, piece.size() - space - 2))) piece.erase(space + 1);
          }
          if (piece.size() > opening.size()) opening = piece;
          if (open == std::string::npos) break;
          const std::size_t close = text.find(text[open] == '{' ? '}' : ')', open);
          from = close == std::string::npos ? text.size() : close + 1;
        }
        if (tessaron::count_graphemes(opening) < 4) continue;
        out.push_back(opening);
        const std::string traditional = planner::to_traditional(opening);
        if (traditional != opening) out.push_back(traditional);
      }
    }
    return out;
  }();
  const auto lines = content_lines(slide);
  return std::any_of(lines.begin(), lines.end(), [&](const std::string& line) {
    return std::any_of(openings.begin(), openings.end(), [&](const std::string& o) { return line.find(o) != std::string::npos; });
  });
}

}  // namespace

bool holds_the_users_words(const json& slide) {
  if (holds_invitations(slide)) return false;
  auto lines = content_lines(slide);
  lines.push_back(str(slide, "title"));
  // A stat's "—" stands where a figure is still to come: no word of anyone's.
  return std::any_of(lines.begin(), lines.end(), [](std::string line) {
    for (std::string_view dash : {"\u2014", "\u2013"}) replace_all(line, dash, "");
    return std::any_of(line.begin(), line.end(), [](char c) {
      const auto byte = static_cast<unsigned char>(c);
      return byte >= 0x80 || std::isalnum(byte) != 0;
    });
  });
}

std::optional<json> rewrite_slide(const json& slide, std::string_view action) {
  if (!holds_the_users_words(slide)) return std::nullopt;
  const std::optional<json> out = action == "simplify"    ? std::optional<json>(simplify(slide))
                                  : action == "emphasize" ? std::optional<json>(emphasize(slide))
                                  : action == "expand"    ? expand(slide)
                                                          : visualize(slide);
  if (!out) return std::nullopt;
  auto result = clean_slide(*out);
  // A rewrite that would hand the slide back as it was is one it cannot do.
  if (!result || *result == slide) return std::nullopt;
  return result;
}

}  // namespace tessaron::service
