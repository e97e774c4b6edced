#include "service/ai_planner.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <map>
#include <regex>
#include <set>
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

bool names_listeners(std::string_view text) {
  static const std::regex listeners(
      R"(\b(teams?|students?|pupils|learners|kids|children|\d+-year-olds|(\d+(st|nd|rd|th)\s+)?grade(rs)?|investors?|board|customers?|clients?|staff|employees|colleagues|co-?workers|workers|managers|executives|partners|class(es)?|audiences?|beginners|parents|teachers|members|leaders|developers|engineers|people|adults|seniors|newcomers|volunteers|donors|community|public|users|visitors|guests|family|friends|readers|school|committee|council|panel|jury|interns|trainees|hires|residents|citizens|patients|doctors|nurses|buyers|shoppers|fans|everyone|stakeholders|shareholders|sponsors|judges|recruiters|researchers|scientists|experts)\b)",
      std::regex::icase);
  return std::regex_search(std::string(text), listeners);
}

// "... for the sales team" gives "the sales team".
std::optional<std::string> audience_in(std::string_view text) {
  static const std::regex for_whom(R"(\bfor\s+(the\s+|our\s+|a\s+|an\s+)?([^.,;!?\n]{3,80}))", std::regex::icase);
  std::cmatch match;
  const std::string line(text);
  if (!std::regex_search(line.c_str(), match, for_whom)) return std::nullopt;
  const std::string who = match[2].str();
  // "a deck for a coffee subscription startup" names the subject, not the listeners.
  if (!names_listeners(who)) return std::nullopt;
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

// ---- reading an answer ----------------------------------------------------------------------

// The clauses of a message: split at commas, semicolons, line ends and sentence stops.
std::vector<std::string> clauses_of(std::string_view text) {
  std::vector<std::string> clauses;
  std::string current;
  auto flush = [&] {
    std::string clause = clamp_text(current, limits::keyPoint);
    if (!clause.empty()) clauses.push_back(std::move(clause));
    current.clear();
  };
  for (std::size_t i = 0; i < text.size(); ++i) {
    const bool stop = (text[i] == '.' || text[i] == '!' || text[i] == '?') && (i + 1 == text.size() || text[i + 1] == ' ');
    if (text[i] == ',' || text[i] == ';' || text[i] == '\n' || stop) flush();
    else current.push_back(text[i]);
  }
  flush();
  return clauses;
}

std::string bare_word(std::string word) {
  word = lower_ascii(word);
  while (!word.empty() && std::string_view(":;,.!?\"'()").find(word.back()) != std::string_view::npos) word.pop_back();
  while (!word.empty() && std::string_view("\"'(").find(word.front()) != std::string_view::npos) word.erase(0, 1);
  return word;
}

// "friendly tone", "in a formal style", "keep it casual", "tone: playful" give the tone's words.
std::optional<std::string> tone_in(const std::string& clause) {
  static const std::set<std::string> filler = {"in", "with", "use", "using", "keep", "make", "it", "a", "an", "the",
                                               "please", "very", "quite", "rather", "more", "should", "be", "is",
                                               "and", "but", "of", "set", "sound", "overall", "tone", "style", "voice"};
  static const std::set<std::string> tones = {
      "friendly", "formal", "informal", "casual", "playful", "serious", "professional", "upbeat", "warm", "fun",
      "funny", "humorous", "humourous", "lighthearted", "light-hearted", "inspiring", "inspirational", "persuasive",
      "neutral", "academic", "conversational", "enthusiastic", "calm", "confident", "energetic", "relaxed",
      "engaging", "optimistic", "encouraging", "positive", "cheerful", "businesslike", "witty", "gentle"};
  const auto words = words_of(clause);
  if (words.empty()) return std::nullopt;
  const std::string first = bare_word(words.front());
  const std::string last = bare_word(words.back());
  const bool marked = last == "tone" || last == "voice" || last == "style" ||
                      ((first == "tone" || first == "voice") && words.size() > 1);
  std::string kept;
  bool all_tones = true;
  std::size_t count = 0;
  for (const auto& word : words) {
    const std::string bare = bare_word(word);
    if (bare.empty() || filler.count(bare)) continue;
    all_tones = all_tones && tones.count(bare) > 0;
    kept += (kept.empty() ? "" : " ") + bare;
    ++count;
  }
  if (kept.empty() || count > 4 || !(marked || all_tones)) return std::nullopt;
  return clamp_text(kept, limits::tone);
}

// "for a school class", "aimed at investors", "audience: parents" give who will watch.
std::optional<std::string> audience_clause(const std::string& clause) {
  static const std::regex aimed(R"(^(?:(?:it'?s|it is|this is|that'?s|mainly|mostly|aimed|meant|made|written|intended|and|but)\s+)*(?:for|at)\s+(.{2,120})$)",
                                std::regex::icase);
  static const std::regex named(R"(^(?:the\s+)?audience\s*(?::|is|are|will be)\s*(.{2,120})$)", std::regex::icase);
  std::smatch match;
  if (std::regex_match(clause, match, named)) return clamp_text(match[1].str(), limits::audience);
  if (!std::regex_match(clause, match, aimed)) return std::nullopt;
  const std::string who = match[1].str();
  if (!names_listeners(who)) return std::nullopt;
  return clamp_text(who, limits::audience);
}

// One chat message read as an answer: its slide count, tone and audience phrases apart from what is left.
struct Answer {
  std::optional<int> slide_count;
  std::optional<std::string> tone;
  std::optional<std::string> audience;
  std::vector<std::string> rest;  // the clauses that are none of those
};

Answer read_answer(std::string_view text) {
  Answer answer;
  for (const auto& clause : clauses_of(text)) {
    if (auto count = slide_count_in(clause)) answer.slide_count = count;
    else if (auto tone = tone_in(clause)) answer.tone = tone;
    else if (auto who = audience_clause(clause)) answer.audience = who;
    else answer.rest.push_back(clause);
  }
  return answer;
}

// The points of the clauses: "cakes and coffee" gives two.
std::vector<std::string> points_of(const std::vector<std::string>& clauses) {
  std::vector<std::string> points;
  for (const auto& clause : clauses) {
    for (auto point : points_in(clause)) {
      for (std::string_view lead : {"and ", "or ", "also ", "plus "}) {
        if (lower_ascii(point).rfind(lead, 0) == 0) point = clamp_text(point.substr(lead.size()), limits::keyPoint);
      }
      if (!point.empty() && points.size() < limits::keyPoints) points.push_back(point);
    }
  }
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

  Answer said = read_answer(latest);
  if (said.slide_count) brief["slideCount"] = range.clamp(*said.slide_count);
  if (said.tone) brief["tone"] = *said.tone;
  const std::string asked = last_assistant(request);
  if (said.audience) {
    brief["audience"] = *said.audience;
  } else if (asked.find(kAskAudience) != std::string::npos && said.rest.size() == 1 &&
             (names_listeners(said.rest.front()) || (!said.slide_count && !said.tone))) {
    // The answer to the question: who, in the user's words.
    brief["audience"] = clamp_text(said.rest.front(), limits::audience);
    said.rest.clear();
  } else if (brief["audience"].is_null()) {
    if (auto who = audience_in(latest)) brief["audience"] = *who;
  }
  if (!opening) {
    const auto points = points_of(said.rest);
    if (!points.empty()) {
      std::vector<std::string> kept;
      // Points given after the brief was ready add to it; an answer to the question replaces them.
      if (asked.find(kAskPoints) == std::string::npos && brief["keyPoints"].is_array()) {
        for (const auto& p : brief["keyPoints"]) {
          if (p.is_string()) kept.push_back(p.get<std::string>());
        }
      }
      for (const auto& p : points) {
        if (kept.size() < limits::keyPoints && std::find(kept.begin(), kept.end(), p) == kept.end()) kept.push_back(p);
      }
      brief["keyPoints"] = kept;
    }
  }
  answer.brief = clean_brief(brief, request.brief, range);

  const bool has_points = !answer.brief["keyPoints"].empty();
  if (answer.brief["audience"].is_null() && !was_asked(request, kAskAudience)) {
    answer.message = "Happy to help with \"" + first_words(answer.brief["topic"].get<std::string>(), 12) + "\". " + kAskAudience;
    answer.quick_replies = {"Investors", "My team", "Customers", "Students", "Executives", "A general audience"};
  } else if (!has_points && !was_asked(request, kAskPoints)) {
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
  // "Seed pitch deck, 3 slides, formal tone" is titled "Seed pitch deck".
  std::string kept;
  bool dropped = false;
  for (const auto& clause : clauses_of(line)) {
    if (slide_count_in(clause) || tone_in(clause)) dropped = true;
    else kept += (kept.empty() ? "" : ", ") + clause;
  }
  if (dropped && !kept.empty()) line = kept;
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

namespace {

std::string capitalised(std::string text) {
  if (!text.empty() && text[0] >= 'a' && text[0] <= 'z') text[0] = static_cast<char>(text[0] - 'a' + 'A');
  return text;
}

void replace_all(std::string& text, std::string_view from, const std::string& to) {
  for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
    text.replace(at, from.size(), to);
  }
}

// What the deck is about, from its topic: "A lesson on renewable energy for 12-year-olds" gives
// "renewable energy"; count, tone and audience phrases are left out.
std::string subject_of(std::string_view topic) {
  const Answer read = read_answer(topic.substr(0, topic.find('\n')));
  std::string subject;
  for (const auto& clause : read.rest) subject += (subject.empty() ? "" : ", ") + clause;
  const std::string lower = lower_ascii(subject);
  const std::size_t for_at = lower.rfind(" for ");
  if (for_at != std::string::npos && names_listeners(subject.substr(for_at + 5))) subject.resize(for_at);
  // "A lesson on …", "Pitch deck for …": the words after a short lead are the subject.
  for (std::string_view marker : {" on ", " about ", " for "}) {
    const std::size_t at = lower_ascii(subject).find(marker);
    if (at != std::string::npos && words_of(subject.substr(0, at)).size() <= 4 && at + marker.size() < subject.size()) {
      subject = subject.substr(at + marker.size());
      break;
    }
  }
  subject = tidy(subject);
  while (!subject.empty() && std::string_view(".!?").find(subject.back()) != std::string_view::npos) subject.pop_back();
  subject = clamp_text(subject, 80);
  return subject.empty() ? clamp_text(std::string(topic), 80) : subject;
}

// Headings of the slides that no key point fills, by purpose: the structure of such a deck, no facts.
const std::vector<std::string>& section_headings(std::string_view purpose) {
  static const std::map<std::string, std::vector<std::string>, std::less<>> table = {
      {"education", {"What is {s}?", "Why {s} matters", "How {s} works", "{S} in everyday life", "Try it yourself", "What we learned"}},
      {"report", {"{S} at a glance", "Results", "What drove the results", "What held us back", "Next steps"}},
      {"pitch", {"The problem", "Our solution", "The market", "How we make money", "The team", "The ask"}},
      {"marketing", {"Who we want to reach", "The message", "The channels", "The plan", "How we measure success"}},
      {"sales", {"The challenge", "Our offer", "How it works", "What it costs", "Next steps"}},
      {"strategy", {"Where we stand", "Where we want to be", "How we get there", "What we need", "Next steps"}},
      {"project", {"Goals", "The plan", "Where we are", "Risks", "Next steps"}},
      {"general", {"{S}: an overview", "Why {s} matters", "Key ideas", "An example", "Next steps"}},
  };
  auto it = table.find(purpose);
  return it != table.end() ? it->second : table.at("general");
}

struct Fill {
  std::string heading;  // the slide's title
  std::string about;    // what its invitations ask about
  std::string who;      // the audience, or "your audience"
};

// A slide of the layout holding the heading and plain invitations to add what the planner cannot know.
json invitation_slide(const std::string& layout, const Fill& f) {
  const std::string about = clamp_text(first_words(f.about, 8), 80);
  if (layout == "columns") {
    return {{"layout", layout}, {"title", f.heading},
            {"columns", {{{"heading", "What it is"}, {"body", "Add a short explanation of " + about}},
                         {{"heading", "Why it matters"}, {"body", "Add why it matters to " + f.who}},
                         {{"heading", "An example"}, {"body", "Add an example of " + about}}}}};
  }
  if (layout == "comparison") {
    return {{"layout", layout}, {"title", f.heading},
            {"columns", {{{"heading", "Before"}, {"body", "Add how things stood before"}},
                         {{"heading", "After"}, {"body", "Add what " + about + " changes"}}}}};
  }
  if (layout == "stats") {
    return {{"layout", layout}, {"title", f.heading},
            {"stats", {{{"value", "—"}, {"label", "Add a figure for " + about}},
                       {{"value", "—"}, {"label", "Add a second figure"}},
                       {{"value", "—"}, {"label", "Add a third figure"}}}}};
  }
  if (layout == "timeline") {
    return {{"layout", layout}, {"title", f.heading},
            {"steps", {{{"label", "First"}, {"detail", "Add the first step of " + about}},
                       {{"label", "Next"}, {"detail", "Add the next step"}},
                       {{"label", "Finally"}, {"detail", "Add where it leads"}}}}};
  }
  if (layout == "quote") {
    return {{"layout", layout}, {"title", f.heading},
            {"quote", {{"text", "Add a quote about " + about}, {"attribution", "Add who said it"}}}};
  }
  if (layout == "statement") {
    return {{"layout", layout}, {"title", f.heading}, {"body", "Add the one thing " + f.who + " should remember about " + about}};
  }
  if (layout == "section") {
    return {{"layout", layout}, {"title", f.heading}, {"subtitle", "Add a line that introduces " + about}};
  }
  return {{"layout", "bullets"}, {"title", f.heading},
          {"bullets", {"Add the main fact about " + about, "Add an example that shows it", "Add what it means for " + f.who}}};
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
  if (plain && (common.count(lower_ascii(first)) || names_listeners(first))) {
    std::string out = audience;
    if (out[0] >= 'A' && out[0] <= 'Z') out[0] = static_cast<char>(out[0] - 'A' + 'a');
    return out;
  }
  return audience;
}

}  // namespace

json build_deck(const GenerateRequest& request, const std::string& title, const SampleDecks& samples) {
  // Only the request's words and plain invitations to fill in: the sample decks give the layouts,
  // never their facts.
  const int count = std::max(1, request.slide_count);
  const std::string subject = subject_of(request.prompt.empty() ? title : request.prompt);
  const std::string who = request.audience ? audience_in_sentence(*request.audience) : "your audience";
  const auto layouts = sample_layouts(request, samples);

  json slides = json::array();
  json cover = {{"layout", "cover"}, {"title", clamp_text(title, limits::title)}};
  if (request.audience) cover["eyebrow"] = clamp_text("For " + who, limits::eyebrow);
  std::string subtitle = request.prompt != title ? request.prompt : std::string();
  if (!request.key_points.empty()) {
    subtitle.clear();
    for (const auto& point : request.key_points) subtitle += (subtitle.empty() ? "" : " · ") + point;
  }
  if (!subtitle.empty()) cover["subtitle"] = clamp_text(subtitle, limits::subtitle);
  slides.push_back(cover);

  const int body_count = count - (count >= 2 ? 2 : 1);
  // The agenda when it leaves room for a slide per point, or lists the points that get none.
  const std::size_t points_count = request.key_points.size();
  if (points_count > 0 && body_count >= 2 && static_cast<std::size_t>(body_count) != points_count) {
    json agenda = {{"layout", "agenda"},
                   {"title", request.purpose == "education" ? "What we will learn" : "What we will cover"},
                   {"bullets", json::array()}};
    for (const auto& p : request.key_points) {
      if (agenda["bullets"].size() < limits::bullets) agenda["bullets"].push_back(clamp_text(p, limits::bullet));
    }
    slides.push_back(agenda);
  }
  const auto& headings = section_headings(request.purpose);
  std::size_t point = 0;
  std::size_t heading = 0;
  std::size_t layout = 0;
  while (static_cast<int>(slides.size()) < 1 + body_count) {
    Fill fill{"", subject, who};
    if (point < request.key_points.size()) {
      fill.heading = capitalised(request.key_points[point]);
      fill.about = request.key_points[point++];
    } else {
      static const std::vector<std::string> more = {"{S}: key ideas", "{S}: an example", "{S}: the details",
                                                    "{S}: questions to discuss", "Summary"};
      std::string text = heading < headings.size()                 ? headings[heading]
                         : heading < headings.size() + more.size() ? more[heading - headings.size()]
                                                                   : "More on {s} (" + std::to_string(heading - headings.size() - more.size() + 1) + ")";
      ++heading;
      replace_all(text, "{S}", capitalised(subject));
      replace_all(text, "{s}", subject);
      fill.heading = capitalised(text);
    }
    fill.heading = clamp_text(fill.heading, limits::title);
    const json slide = invitation_slide(layouts[layout++ % layouts.size()], fill);
    slides.push_back(cleaned(slide, json{{"layout", "statement"}, {"title", fill.heading}}));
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
      for (auto& part : points_in(line)) clauses.push_back(part);
    }
    if (clauses.size() <= before && !str(slide, "subtitle").empty()) {
      for (auto& part : points_in(str(slide, "subtitle"))) clauses.push_back(part);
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

std::optional<json> visualize(const json& slide) {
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
  // No numbers: the points (or sentences) side by side as columns, when there are two or more.
  std::vector<std::string> points;
  for (const auto& line : content_lines(slide)) {
    for (auto& sentence : sentences_of(line)) points.push_back(std::move(sentence));
  }
  if (points.size() < 2) points = points_in(clamp_text(points.empty() ? "" : points.front(), limits::body));
  if (points.size() < 2) return std::nullopt;
  out["layout"] = "columns";
  json columns = json::array();
  for (const auto& line : points) {
    if (columns.size() >= limits::columns) break;
    const std::string heading = first_words(line, 4);
    std::string rest = line.size() > heading.size() ? clamp_text(line.substr(heading.size()), limits::body) : "";
    columns.push_back({{"heading", heading}, {"body", rest.empty() ? json(nullptr) : json(rest)}, {"bullets", nullptr}});
  }
  out["columns"] = columns;
  return out;
}

}  // namespace

std::optional<json> rewrite_slide(const json& slide, std::string_view action) {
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
