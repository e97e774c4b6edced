#include "service/ai_planner.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <map>
#include <regex>
#include <sstream>

#include "service/ai_limits.h"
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

std::vector<char32_t> code_points(std::string_view text) {
  std::vector<char32_t> out;
  for (std::size_t i = 0; i < text.size();) {
    const auto c = static_cast<unsigned char>(text[i]);
    const int extra = c < 0x80 ? 0 : c < 0xE0 ? 1 : c < 0xF0 ? 2 : 3;
    char32_t cp = extra == 0 ? c : extra == 1 ? (c & 0x1F) : extra == 2 ? (c & 0x0F) : (c & 0x07);
    for (int k = 1; k <= extra && i + k < text.size(); ++k) cp = (cp << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3F);
    out.push_back(cp);
    i += extra + 1;
  }
  return out;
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

// The text before its first ", ", "; " or " - ".
std::string first_clause(std::string_view text) {
  std::size_t cut = text.size();
  for (std::string_view mark : {", ", "; ", " - ", " – "}) cut = std::min(cut, text.find(mark));
  return std::string(text.substr(0, cut));
}

// One space between words, no separators left at either end.
std::string tidy(std::string_view text) {
  std::string out;
  for (char c : text) {
    if (c == ' ' && (out.empty() || out.back() == ' ')) continue;
    if (c == ',' && !out.empty() && out.back() == ' ') out.pop_back();
    out.push_back(c);
  }
  auto separator = [](char c) { return c == ' ' || c == ',' || c == ';' || c == ':' || c == '-'; };
  while (!out.empty() && separator(out.back())) out.pop_back();
  std::size_t start = 0;
  while (start < out.size() && separator(out[start])) ++start;
  return out.substr(start);
}

std::string first_sentence(std::string_view text) {
  for (std::size_t i = 0; i + 1 < text.size(); ++i) {
    if ((text[i] == '.' || text[i] == '!' || text[i] == '?') && text[i + 1] == ' ') return std::string(text.substr(0, i + 1));
  }
  return std::string(text);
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
      {"pitch", {"pitch", "investor", "fundrais", "seed round", "startup", "venture", "투자", "ピッチ"}},
      {"education", {"lesson", "lecture", "class", "student", "teach", "course", "school", "learn", "수업", "강의", "授業"}},
      {"report", {"report", "review", "quarter", "results", "annual", "kpi", "보고", "報告"}},
      {"marketing", {"marketing", "campaign", "brand", "launch", "advert", "social media", "마케팅"}},
      {"sales", {"sales", "customer", "pipeline", "deal", "proposal", "영업", "営業"}},
      {"strategy", {"strategy", "vision", "roadmap", "goals", "전략", "戦略"}},
      {"project", {"project", "milestone", "status update", "kickoff", "kick-off", "프로젝트"}},
  };
  return table;
}

std::optional<std::string> purpose_in(std::string_view text) {
  const std::string lower = lower_ascii(text);
  for (const auto& row : purpose_words()) {
    for (const char* word : row.words) {
      if (lower.find(word) != std::string::npos) return std::string(row.purpose);
    }
  }
  return std::nullopt;
}

// The deck language the text's script decides; none for Latin text, which many languages share.
std::optional<std::string> language_of_script(std::string_view text) {
  std::map<std::string, int> counts;
  bool kana = false;
  for (char32_t c : code_points(text)) {
    if ((c >= 0xAC00 && c <= 0xD7AF) || (c >= 0x1100 && c <= 0x11FF) || (c >= 0x3130 && c <= 0x318F)) ++counts["ko"];
    else if (c >= 0x3040 && c <= 0x30FF) { ++counts["ja"]; kana = true; }
    else if (c >= 0x4E00 && c <= 0x9FFF) ++counts["zh"];
    else if (c >= 0x0E00 && c <= 0x0E7F) ++counts["th"];
    else if (c >= 0x0900 && c <= 0x097F) ++counts["hi"];
    else if (c == 0x01A0 || c == 0x01A1 || c == 0x01AF || c == 0x01B0 || c == 0x0110 || c == 0x0111 ||
             (c >= 0x1EA0 && c <= 0x1EF9)) ++counts["vi"];
  }
  if (kana) {  // Japanese writes with kanji as well
    counts["ja"] += counts["zh"];
    counts.erase("zh");
  }
  std::optional<std::string> best;
  int most = 0;
  for (const auto& [language, count] : counts) {
    if (count > most) {
      most = count;
      best = language;
    }
  }
  return best;
}

std::optional<int> slide_count_in(std::string_view text) {
  static const std::regex with_word(R"((\d{1,3})\s*(-\s*)?(slides?|pages?|장|枚|diapositivas?|diapos?|folien?|slaid))",
                                    std::regex::icase);
  static const std::regex alone(R"(^\s*(\d{1,3})\s*$)");
  std::cmatch match;
  const std::string line(text);
  if (std::regex_search(line.c_str(), match, with_word) || std::regex_match(line.c_str(), match, alone)) {
    return std::stoi(match[1].str());
  }
  return std::nullopt;
}

// "... for the sales team" gives "the sales team".
std::optional<std::string> audience_in(std::string_view text) {
  static const std::regex for_whom(R"(\bfor\s+(the\s+|our\s+|a\s+|an\s+)?([^.,;!?\n]{3,80}))", std::regex::icase);
  std::cmatch match;
  const std::string line(text);
  if (!std::regex_search(line.c_str(), match, for_whom)) return std::nullopt;
  const std::string who = match[2].str();
  // "a deck for a coffee subscription startup" names the subject, not the listeners.
  static const std::regex listeners(R"(team|students?|kids|children|\d+-year-olds|investors?|board|customers?|clients?|staff|employees|managers|executives|partners|class|audience|beginners|parents|teachers|members|leaders|developers|engineers)",
                                    std::regex::icase);
  if (!std::regex_search(who, listeners)) return std::nullopt;
  return clamp_text(std::string(match[1].str()) + who, limits::audience);
}

std::vector<std::string> points_in(std::string_view text) {
  std::vector<std::string> points;
  std::string current;
  auto flush = [&] {
    std::string point = clamp_text(current, limits::keyPoint);
    if (!point.empty() && !slide_count_in(point)) points.push_back(point);
    current.clear();
  };
  for (std::size_t i = 0; i < text.size(); ++i) {
    const bool stop = (text[i] == '.' || text[i] == '!' || text[i] == '?') && (i + 1 == text.size() || text[i + 1] == ' ');
    if (text[i] == ',' || text[i] == ';' || text[i] == '\n' || stop) {
      flush();
    } else if (text.substr(i, 5) == " and ") {
      flush();
      i += 4;
    } else {
      current.push_back(text[i]);
    }
  }
  flush();
  return points;
}

constexpr const char* kAskAudience = "Who will watch this presentation?";
constexpr const char* kAskPoints = "Which points must it cover, and about how many slides do you need?";

bool was_asked(const ChatRequest& request, const char* question) {
  return std::any_of(request.messages.begin(), request.messages.end(), [&](const auto& m) {
    return m.first == "assistant" && m.second.find(question) != std::string::npos;
  });
}

std::string last_assistant(const ChatRequest& request) {
  for (auto it = request.messages.rbegin(); it != request.messages.rend(); ++it) {
    if (it->first == "assistant") return it->second;
  }
  return {};
}

}  // namespace

ChatAnswer plan_chat(const ChatRequest& request, SlideRange range) {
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
  const bool opening = brief.value("topic", std::string()).empty();
  if (opening) brief["topic"] = clamp_text(first_user, limits::prompt);

  if (auto purpose = purpose_in(latest)) brief["purpose"] = *purpose;
  else if (opening) {
    if (auto from_first = purpose_in(first_user)) brief["purpose"] = *from_first;
  }
  if (auto language = language_of_script(latest)) brief["language"] = *language;
  if (auto count = slide_count_in(latest)) brief["slideCount"] = range.clamp(*count);

  const std::string asked = last_assistant(request);
  if (asked.find(kAskAudience) != std::string::npos && !slide_count_in(latest)) {
    brief["audience"] = clamp_text(latest, limits::audience);
  } else if (brief["audience"].is_null()) {
    if (auto who = audience_in(latest)) brief["audience"] = *who;
  }
  if (asked.find(kAskPoints) != std::string::npos) {
    auto points = points_in(latest);
    if (!points.empty()) {
      points.resize(std::min(points.size(), limits::keyPoints));
      brief["keyPoints"] = points;
    }
  }
  answer.brief = clean_brief(brief, request.brief, range);

  if (answer.brief["audience"].is_null() && !was_asked(request, kAskAudience)) {
    answer.message = "Happy to help with \"" + first_words(answer.brief["topic"].get<std::string>(), 12) + "\". " + kAskAudience;
    answer.quick_replies = {"Investors", "My team", "Customers", "Students", "Executives", "A general audience"};
  } else if (!was_asked(request, kAskPoints)) {
    answer.message = std::string("Got it. ") + kAskPoints;
    for (int count : {5, 8, 10, 12, 15, 20}) {
      if (range.contains(count)) answer.quick_replies.push_back(std::to_string(count) + " slides");
    }
  } else {
    const auto& points = answer.brief["keyPoints"];
    answer.message = "The brief is ready: " + std::to_string(answer.brief["slideCount"].get<int>()) + " slides on \"" +
                     first_words(answer.brief["topic"].get<std::string>(), 12) + "\"" +
                     (points.empty() ? std::string() : ", covering " + std::to_string(points.size()) + " key points") +
                     ". Adjust it below or create the deck.";
    answer.ready = true;
  }
  return answer;
}

// ---- generation -----------------------------------------------------------------------------

std::string title_from_prompt(std::string_view prompt) {
  std::string line(prompt.substr(0, prompt.find('\n')));
  line = clamp_text(line, 4000);
  std::string title = first_words(line, 12);
  title = clamp_text(title, 80);
  while (!title.empty() && std::string_view(".!?,;:").find(title.back()) != std::string_view::npos) title.pop_back();
  if (!title.empty() && title[0] >= 'a' && title[0] <= 'z') title[0] = static_cast<char>(title[0] - 'a' + 'A');
  return title.empty() ? "Presentation" : title;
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

json build_deck(const GenerateRequest& request, const std::string& title, const SampleDecks& samples) {
  const int count = std::max(1, request.slide_count);
  const auto decks = samples.for_purpose(request.purpose);
  const std::size_t start = decks.empty() ? 0 : std::hash<std::string>{}(request.prompt) % decks.size();
  std::vector<json> middle;  // body slides of the purpose's samples, starting at one picked by the prompt
  for (std::size_t k = 0; k < decks.size(); ++k) {
    for (const auto& slide : (*decks[(start + k) % decks.size()])["sample"]) {
      const std::string layout = slide["layout"];
      if (layout != "cover" && layout != "closing") middle.push_back(slide);
    }
  }
  json slides = json::array();
  json cover = {{"layout", "cover"}, {"title", clamp_text(title, limits::title)}};
  if (request.audience) cover["eyebrow"] = clamp_text(*request.audience, limits::eyebrow);
  std::string subtitle = request.prompt != title ? request.prompt : std::string();
  if (!request.key_points.empty()) {
    subtitle.clear();
    for (const auto& point : request.key_points) subtitle += (subtitle.empty() ? "" : " · ") + point;
  }
  if (!subtitle.empty()) cover["subtitle"] = clamp_text(subtitle, limits::subtitle);
  slides.push_back(cover);

  const int body_count = count - (count >= 2 ? 2 : 1);
  std::size_t next = 0;
  std::size_t point = 0;
  if (!request.key_points.empty() && body_count > 0) {
    json agenda = {{"layout", "agenda"}, {"title", "What we will cover"}};
    agenda["bullets"] = json::array();
    for (const auto& p : request.key_points) {
      if (agenda["bullets"].size() < limits::bullets) agenda["bullets"].push_back(clamp_text(p, limits::bullet));
    }
    slides.push_back(agenda);
  }
  while (static_cast<int>(slides.size()) < 1 + body_count) {
    json slide = middle.empty() ? json{{"layout", "statement"}, {"title", title}} : middle[next++ % middle.size()];
    // Each key point heads one of the body slides.
    if (point < request.key_points.size() && slide.contains("title")) {
      slide["title"] = clamp_text(request.key_points[point++], limits::title);
    }
    slides.push_back(cleaned(slide, json{{"layout", "statement"}, {"title", title}}));
  }
  if (count >= 2) {
    json closing = {{"layout", "closing"}, {"title", "Thank you"}, {"subtitle", clamp_text(title, limits::subtitle)}};
    slides.push_back(closing);
  }
  json clean_slides = json::array();
  for (const auto& slide : slides) clean_slides.push_back(cleaned(slide, slide));
  return deck_around(request, std::move(clean_slides));
}

// ---- rewrites -------------------------------------------------------------------------------

namespace {

json simplify(const json& slide) {
  json out = slide;
  if (!str(slide, "title").empty()) out["title"] = first_words(str(slide, "title"), 8);
  out.erase("subtitle");
  if (!str(slide, "body").empty()) out["body"] = first_words(first_sentence(str(slide, "body")), 20);
  if (!list(slide, "bullets").empty()) {
    json bullets = json::array();
    for (const auto& b : list(slide, "bullets")) {
      if (bullets.size() < 3) bullets.push_back(first_words(first_clause(first_sentence(b.get<std::string>())), 8));
    }
    out["bullets"] = bullets;
  }
  if (out["columns"].is_array()) {
    for (auto& c : out["columns"]) {
      if (c["body"].is_string()) c["body"] = first_words(first_sentence(c["body"].get<std::string>()), 12);
      c["bullets"] = nullptr;
    }
  }
  if (out["steps"].is_array()) {
    for (auto& s : out["steps"]) {
      if (s["detail"].is_string()) s["detail"] = first_words(first_sentence(s["detail"].get<std::string>()), 10);
    }
  }
  if (out["stats"].is_array()) {
    for (auto& s : out["stats"]) s["label"] = first_words(s["label"].get<std::string>(), 5);
  }
  if (out["quote"].is_object()) out["quote"]["text"] = first_words(first_sentence(out["quote"]["text"].get<std::string>()), 20);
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

json expand(const json& slide) {
  std::vector<std::string> lines;
  for (const auto& line : content_lines(slide)) {
    if (line != str(slide, "subtitle")) lines.push_back(line);
  }
  const std::size_t before = list(slide, "bullets").size();
  // With nothing more to say, clauses become bullets of their own.
  if (lines.size() <= before) {
    std::vector<std::string> clauses;
    for (const auto& line : lines) {
      for (auto& part : points_in(line)) clauses.push_back(part);
    }
    if (clauses.size() > lines.size()) lines = clauses;
  }
  if (lines.empty() && !str(slide, "title").empty()) lines.push_back(str(slide, "title"));
  json out = bare_slide(slide, "bullets");
  if (!str(slide, "title").empty()) out["title"] = slide["title"];
  if (!str(slide, "subtitle").empty()) out["subtitle"] = slide["subtitle"];
  json bullets = json::array();
  for (const auto& line : lines) {
    if (bullets.size() < limits::bullets) bullets.push_back(line);
  }
  out["bullets"] = bullets;
  return out;
}

struct Figure {
  std::string token;  // as written: "$4.2M", "31%"
  double value = 0;
  std::string label;
};

std::vector<Figure> figures_in(const json& slide) {
  static const std::regex number(R"(([$€£¥₩]?)(-?\d[\d,]*(?:\.\d+)?)\s?(%|[KkMmBb]\b)?)");
  std::vector<Figure> out;
  if (slide.contains("chart") && slide["chart"].is_object() && !slide["chart"]["series"].empty()) {
    const auto& chart = slide["chart"];
    for (std::size_t i = 0; i < chart["categories"].size() && out.size() < limits::stats; ++i) {
      const double v = chart["series"][0]["values"][i].get<double>();
      std::ostringstream text;
      text << v << (chart["unit"].is_string() ? chart["unit"].get<std::string>() : "");
      out.push_back({clamp_text(text.str(), limits::statValue), v, clamp_text(chart["categories"][i].get<std::string>(), limits::statLabel)});
    }
    return out;
  }
  // A table's rows: the first cell names the figure of the first cell that holds a number.
  std::vector<std::string> lines;
  if (slide.contains("table") && slide["table"].is_object()) {
    for (const auto& row : list(slide["table"], "rows")) {
      for (std::size_t j = 1; j < row.size(); ++j) {
        if (std::regex_search(row[j].get<std::string>(), number)) {
          lines.push_back(row[0].get<std::string>() + " " + row[j].get<std::string>());
          break;
        }
      }
    }
  }
  if (lines.empty()) lines = content_lines(slide);
  for (const auto& line : lines) {
    std::smatch match;
    if (!std::regex_search(line, match, number)) continue;
    std::string digits = match[2].str();
    digits.erase(std::remove(digits.begin(), digits.end(), ','), digits.end());
    double value = std::strtod(digits.c_str(), nullptr);
    const std::string suffix = lower_ascii(match[3].str());
    if (suffix == "k") value *= 1e3;
    if (suffix == "m") value *= 1e6;
    if (suffix == "b") value *= 1e9;
    std::string label = clamp_text(tidy(std::string(match.prefix()) + " " + std::string(match.suffix())), limits::statLabel);
    if (label.empty()) label = clamp_text(str(slide, "title"), limits::statLabel);
    out.push_back({clamp_text(match[0].str(), limits::statValue), value, label});
  }
  return out;
}

json visualize(const json& slide) {
  const auto figures = figures_in(slide);
  const bool from_stats = !list(slide, "stats").empty() || slide["chart"].is_object();
  json out = bare_slide(slide, "stats");
  if (!str(slide, "title").empty()) out["title"] = slide["title"];
  if (figures.size() >= 3 || (from_stats && figures.size() >= 2 && !slide["chart"].is_object())) {
    // Three figures or more read better as a chart; stats already on the slide become one.
    out["layout"] = "chart";
    json categories = json::array();
    json values = json::array();
    for (const auto& f : figures) {
      if (categories.size() >= limits::chartCategories) break;
      categories.push_back(first_words(f.label, 6));
      values.push_back(f.value);
    }
    const bool percent = std::all_of(figures.begin(), figures.end(), [](const Figure& f) { return f.token.find('%') != std::string::npos; });
    out["chart"] = {{"type", "bar"},
                    {"categories", categories},
                    {"series", json::array({{{"name", first_words(str(slide, "title").empty() ? "Value" : str(slide, "title"), 6)}, {"values", values}}})},
                    {"unit", percent ? json("%") : json(nullptr)},
                    {"caption", nullptr}};
    return out;
  }
  if (!figures.empty()) {
    json stats = json::array();
    for (const auto& f : figures) stats.push_back({{"value", f.token}, {"label", f.label}});
    out["stats"] = stats;
    return out;
  }
  // No numbers: the points side by side as columns.
  out["layout"] = "columns";
  json columns = json::array();
  for (const auto& line : content_lines(slide)) {
    if (columns.size() >= limits::columns) break;
    const std::string heading = first_words(line, 4);
    std::string rest = line.size() > heading.size() ? clamp_text(line.substr(heading.size()), limits::body) : "";
    columns.push_back({{"heading", heading}, {"body", rest.empty() ? json(nullptr) : json(rest)}, {"bullets", nullptr}});
  }
  out["columns"] = columns;
  return out;
}

}  // namespace

json rewrite_slide(const json& slide, std::string_view action) {
  json out = action == "simplify"    ? simplify(slide)
             : action == "emphasize" ? emphasize(slide)
             : action == "expand"    ? expand(slide)
                                     : visualize(slide);
  return cleaned(out, slide);
}

}  // namespace tessaron::service
