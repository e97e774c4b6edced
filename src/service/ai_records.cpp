/*
 * Turns JSON bodies into bounded records, or into a text that says why a body is refused. The
 * read_ functions first run the mistyped checks, which refuse a present member of the wrong JSON
 * kind, and then pick out values with helpers that cut texts, cap lists and drop entries they
 * can't use. Slides go through clean_slide, which builds a fresh object from known members, so
 * unknown ones don't survive. Order matters: once cleaning has run, a wrong kind looks the same as
 * an absent member and can no longer be reported. No state is shared between calls; the set of
 * taken slide ids lives inside one read.
 */
#include "service/ai_records.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>

#include <set>

#include "lib/random_hex.h"
#include "service/account_quota.h"
#include "service/ai_limits.h"

namespace tessaron::service {

namespace limits = content_limits;
using nlohmann::json;

namespace {

// These sets are matched exactly, case included. A chat brief or a blank deck falls back to
// another value on an unknown purpose, while a generate request is refused.
constexpr std::array<std::string_view, 8> kPurposes = {"marketing", "strategy", "project", "sales",
                                                       "report",    "pitch",    "education", "general"};
constexpr std::array<std::string_view, 12> kLanguages = {"ko", "en", "ja", "zh", "es", "fr",
                                                         "de", "pt", "id", "vi", "th", "hi"};
constexpr std::array<std::string_view, 6> kPresets = {"editorial", "modern-art", "riso", "midnight", "minimal", "sunset"};
// A slide whose layout is not in this set is discarded by clean_slide, so a new layout has to be
// added here before such slides can get through.
constexpr std::array<std::string_view, 14> kLayouts = {"cover",    "agenda", "section",   "bullets", "columns",
                                                       "comparison", "stats", "quote",   "timeline", "statement",
                                                       "table",    "chart",  "image-text", "closing"};
constexpr std::array<std::string_view, 4> kActions = {"simplify", "emphasize", "expand", "visualize"};
// A separate set from kLanguages with its own codes: "jp" here but "ja" there. A value checked
// against one set must not be taken as valid for the other.
constexpr std::array<std::string_view, 13> kUiLocales = {"en", "ko", "jp", "es", "fr", "pt", "id",
                                                         "th", "hi", "bn", "ta", "te", "mr"};

template <std::size_t N>
bool one_of(const std::array<std::string_view, N>& set, std::string_view value) {
  return std::find(set.begin(), set.end(), value) != set.end();
}

// Null means the key is absent or the value is not an object. A member holding JSON null still
// gives a pointer, and clean_brief relies on that difference. The pointer leads into the given
// object, so it is good only while that object lives and is not changed.
const json* member(const json& object, const char* key) {
  if (!object.is_object()) return nullptr;
  auto it = object.find(key);
  return it == object.end() ? nullptr : &*it;
}

enum class Kind { Text, Number, Boolean, List, Record };

// Number takes fractions as well as integers; where a whole number is needed, whole_number narrows
// it later.
bool is_kind(const json& value, Kind kind) {
  switch (kind) {
    case Kind::Text: return value.is_string();
    case Kind::Number: return value.is_number();
    case Kind::Boolean: return value.is_boolean();
    case Kind::List: return value.is_array();
    case Kind::Record: return value.is_object();
  }
  return false;
}

const char* kind_name(Kind kind) {
  switch (kind) {
    case Kind::Text: return "a text";
    case Kind::Number: return "a number";
    case Kind::Boolean: return "true or false";
    case Kind::List: return "a list";
    case Kind::Record: return "an object";
  }
  return "";
}

// The first member present with a value other than null and of another kind than its own, as the
// message of a refusal: "prefix.name must be a text".
std::optional<std::string> mistyped(const json& object, std::initializer_list<std::pair<const char*, Kind>> fields,
                                    const std::string& prefix = "") {
  // A value that is not an object passes, so the caller has to deal with it. A generate body that
  // is a list, for example, gets past this check and is then refused because it has no prompt.
  if (!object.is_object()) return std::nullopt;
  // The order of the given fields, not that of the JSON, decides which problem is reported when
  // there are several.
  for (const auto& [name, kind] : fields) {
    const auto it = object.find(name);
    // Null counts as absent here, so a client may send null for a member it has no value for.
    if (it != object.end() && !it->is_null() && !is_kind(*it, kind)) {
      return prefix + name + " must be " + kind_name(kind);
    }
  }
  return std::nullopt;
}

// Checks kinds only. A text that is neither "corporate" nor "gallery" passes here, and
// read_chat_request then ignores it.
std::optional<std::string> mistyped_chat_template(const json& ref) {
  return mistyped(ref, {{"kind", Kind::Text}, {"name", Kind::Text}, {"notes", Kind::List}}, "template.");
}

// The text of a string member, cut; none when absent, not a string or blank.
std::optional<std::string> text_of(const json& object, const char* key, std::size_t limit) {
  const json* value = member(object, key);
  if (!value || !value->is_string()) return std::nullopt;
  std::string text = clamp_text(value->get_ref<const std::string&>(), limit);
  // Tested after the cut, so a text that clamp_text leaves empty is treated as absent too.
  if (text.empty()) return std::nullopt;
  return text;
}

// Keeps the key in the result with an explicit null, where text_of would leave the caller to omit
// it.
json text_or_null(const json& object, const char* key, std::size_t limit) {
  auto text = text_of(object, key, limit);
  return text ? json(*text) : json(nullptr);
}

std::vector<std::string> text_list(const json* value, std::size_t count, std::size_t limit) {
  std::vector<std::string> out;
  if (!value || !value->is_array()) return out;
  for (const json& item : *value) {
    // The cap counts kept texts, so skipped entries use up no place: with a count of 2, the list
    // 1, "a", "b", "c" gives "a" and "b".
    if (out.size() >= count) break;
    if (!item.is_string()) continue;
    std::string text = clamp_text(item.get_ref<const std::string&>(), limit);
    if (!text.empty()) out.push_back(std::move(text));
  }
  return out;
}

// An empty list becomes null because clean_slide takes any non-null member as content; an empty
// bullet list would otherwise make a blank slide count as filled.
json list_or_null(std::vector<std::string> items) { return items.empty() ? json(nullptr) : json(std::move(items)); }

// The first `most` items of a list that `clean` keeps (it gives null for one to leave out); null for
// anything but a list, or when nothing is kept.
template <class Clean>
json clean_items(const json* value, std::size_t most, Clean clean) {
  if (!value || !value->is_array()) return nullptr;
  json out = json::array();
  for (const json& item : *value) {
    if (out.size() >= most) break;
    json kept = clean(item);
    if (!kept.is_null()) out.push_back(std::move(kept));
  }
  return out.empty() ? json(nullptr) : out;
}

// The heading is what makes a column: one without it is dropped even if it has a body or bullets.
// An entry that is not an object has no heading either, so it falls out the same way.
json clean_columns(const json* value) {
  return clean_items(value, limits::columns, [](const json& column) -> json {
    auto heading = text_of(column, "heading", limits::title);
    if (!heading) return nullptr;
    return {{"heading", *heading},
            {"body", text_or_null(column, "body", limits::body)},
            {"bullets", list_or_null(text_list(member(column, "bullets"), limits::bullets, limits::bullet))}};
  });
}

// A figure and its label only make sense together, so a stat lacking either is dropped. The figure
// must be a text: a JSON number 40 is not taken, "40" is.
json clean_stats(const json* value) {
  return clean_items(value, limits::stats, [](const json& stat) -> json {
    auto figure = text_of(stat, "value", limits::statValue);
    auto label = text_of(stat, "label", limits::statLabel);
    if (!figure || !label) return nullptr;
    return {{"value", *figure}, {"label", *label}};
  });
}

// Only the label is required; a missing detail is written as null and the step stays.
json clean_steps(const json* value) {
  return clean_items(value, limits::steps, [](const json& step) -> json {
    auto label = text_of(step, "label", limits::statLabel);
    if (!label) return nullptr;
    return {{"label", *label}, {"detail", text_or_null(step, "detail", limits::subtitle)}};
  });
}

// A quote stands or falls with its text; an attribution alone gives null. A JSON null arrives as a
// non-null pointer and is turned away by text_of.
json clean_quote(const json* value) {
  if (!value) return nullptr;
  auto text = text_of(*value, "text", limits::quote);
  if (!text) return nullptr;
  return {{"text", *text}, {"attribution", text_or_null(*value, "attribution", limits::statLabel)}};
}

bool is_https_address(const std::string& url) {
  // Eight characters are the bare scheme with nothing after it, so the shortest address accepted
  // has nine.
  if (url.size() <= 8 || url.size() > 2048) return false;
  std::string scheme = url.substr(0, 8);
  // Only this copy is lowered, so the scheme matches in any case while the address itself is kept
  // as written.
  std::transform(scheme.begin(), scheme.end(), scheme.begin(), [](unsigned char c) { return std::tolower(c); });
  if (scheme != "https://") return false;
  // Refuses spaces, control characters and DEL anywhere in the address. The unsigned type matters:
  // where char is signed, bytes from 0x80 up would be negative and fail the comparison with 0x20.
  return std::none_of(url.begin(), url.end(), [](unsigned char c) { return c <= 0x20 || c == 0x7F; });
}

json clean_image(const json* value) {
  if (!value || !value->is_object()) return nullptr;
  const json* url = member(*value, "url");
  if (!url || !url->is_string()) return nullptr;
  const std::string& address = url->get_ref<const std::string&>();
  // Takes a web address or the path of a template photo. An address that fails is not cut or
  // repaired, since a shortened one would point elsewhere; the whole image becomes null.
  if (!is_https_address(address) && !is_template_photo_path(address)) return nullptr;
  return {{"url", address}, {"alt", text_or_null(*value, "alt", limits::tableCaption)}};
}

json clean_table(const json* value) {
  if (!value || !value->is_object()) return nullptr;
  const json* headers = member(*value, "headers");
  if (!headers || !headers->is_array()) return nullptr;
  json heads = json::array();
  bool any = false;
  // A header that is not a text becomes an empty one instead of being skipped, because row cells
  // are matched to headers by position and a gap would shift the columns. At least one header must
  // have text.
  for (const json& h : *headers) {
    if (heads.size() >= limits::tableHeaders) break;
    std::string text = h.is_string() ? clamp_text(h.get_ref<const std::string&>(), limits::tableCell) : "";
    any = any || !text.empty();
    heads.push_back(text);
  }
  if (!any) return nullptr;
  json rows = json::array();
  if (const json* raw = member(*value, "rows"); raw && raw->is_array()) {
    for (const json& row : *raw) {
      // Counts kept rows, so blank ones don't use up the limit.
      if (rows.size() >= limits::tableRows) break;
      json cells = json::array();
      bool filled = false;
      // Gives a row exactly as many cells as there are headers: extra cells are left off and
      // missing ones are empty. Under three headers the row "a", 5 becomes "a", "", "", as a
      // number is not taken as cell text.
      for (std::size_t j = 0; j < heads.size(); ++j) {
        const json* cell = row.is_array() && j < row.size() ? &row[j] : nullptr;
        std::string text = cell && cell->is_string() ? clamp_text(cell->get_ref<const std::string&>(), limits::tableCell) : "";
        filled = filled || !text.empty();
        cells.push_back(text);
      }
      // A row with no text at all is left out, and so is an entry that is not a list, since its
      // cells all come out empty.
      if (filled) rows.push_back(std::move(cells));
    }
  }
  // Headers without a single filled row are not kept as a table.
  if (rows.empty()) return nullptr;
  return {{"headers", heads}, {"rows", rows}, {"caption", text_or_null(*value, "caption", limits::tableCaption)}};
}

json clean_chart(const json* value) {
  if (!value || !value->is_object()) return nullptr;
  const json* categories = member(*value, "categories");
  const json* series = member(*value, "series");
  if (!categories || !categories->is_array() || !series || !series->is_array()) return nullptr;
  const json* type = member(*value, "type");
  // Anything but "line" or "pie" is drawn as "bar", a missing type included. Comparing a JSON
  // value that is not a text with these words is simply false, so no kind check is needed first.
  const std::string kind = type && (*type == "line" || *type == "pie") ? type->get<std::string>() : "bar";
  json names = json::array();
  for (const json& c : *categories) {
    if (names.size() >= limits::chartCategories) break;
    // Categories keep their positions because values are matched by index, so an unusable one
    // becomes an empty label. A number is written out as text: 2024 becomes "2024".
    names.push_back(c.is_string() ? clamp_text(c.get_ref<const std::string&>(), limits::chartLabel)
                    : c.is_number() ? c.dump() : std::string());
  }
  if (names.empty()) return nullptr;
  json lines = json::array();
  // A pie shows the shares of one series, so only the first usable one is kept.
  const std::size_t most = kind == "pie" ? 1 : limits::chartSeries;
  for (const json& s : *series) {
    if (lines.size() >= most) break;
    const json* values = member(s, "values");
    // A series without a list of values is passed over and takes no place; for a pie, the next one
    // can then be the one kept.
    if (!values || !values->is_array()) continue;
    json numbers = json::array();
    for (std::size_t i = 0; i < names.size(); ++i) {
      // Makes the values as long as the categories, with 0 for a missing or non-numeric one. With
      // three categories, the values 4 and "x" become 4, 0, 0.
      double v = i < values->size() && (*values)[i].is_number() ? (*values)[i].get<double>() : 0.0;
      // The JSON library writes infinity and NaN as null, which would put a non-number into the
      // list, so they become 0.
      numbers.push_back(std::isfinite(v) ? v : 0.0);
    }
    lines.push_back({{"name", text_of(s, "name", limits::chartLabel).value_or("")}, {"values", numbers}});
  }
  if (lines.empty()) return nullptr;
  return {{"type", kind},
          {"categories", names},
          {"series", lines},
          {"unit", text_or_null(*value, "unit", limits::chartUnit)},
          {"caption", text_or_null(*value, "caption", limits::chartCaption)}};
}

std::optional<int> whole_number(const json* value) {
  if (!value || !value->is_number()) return std::nullopt;
  const double number = value->get<double>();
  // Accepts 10 and 10.0 but not 10.5, up to a million either side of zero. The bound is tested
  // before the cast because converting a double outside the range of int is undefined. Negative
  // numbers pass, so callers that mind must check.
  if (!std::isfinite(number) || number != std::floor(number) || std::fabs(number) > 1e6) return std::nullopt;
  return static_cast<int>(number);
}

// A malformed id is treated as absent, not reported; clean_slide then leaves the slide without
// one.
std::optional<std::string> optional_id(const json& body, const char* key) {
  const json* value = member(body, key);
  if (value && value->is_string() && is_deck_id(value->get_ref<const std::string&>())) return value->get<std::string>();
  return std::nullopt;
}

// A slide id of the deck model's form ("s_" and 16 hex digits) that `taken` does not hold yet; taken
// from then on.
std::string new_slide_id(std::set<std::string>& taken) {
  // The counter is used only when random_hex gives no full id. It moves on each round, so a clash
  // with an id already taken leads to another candidate and the loop ends.
  for (std::size_t n = taken.size();; ++n) {
    std::string id = "s_" + random_hex(8).value_or("");
    if (id.size() != 18) {
      char counted[17];
      // Sixteen digits and the terminator fill the buffer of 17. With two ids taken, the first
      // candidate is "s_0000000000000002".
      std::snprintf(counted, sizeof counted, "%016zx", n);
      id = std::string("s_") + counted;
    }
    // insert both tests and claims the id, so a later call with the same set can't hand it out
    // again.
    if (taken.insert(id).second) return id;
  }
}

}  // namespace

std::optional<std::string> mistyped_slide(const json& slide) {
  // Needed because mistyped lets a value that is not an object pass.
  if (!slide.is_object()) return std::string("a slide must be an object");
  // Looks at the kinds of the slide's own members, not at the entries of its lists: a number among
  // the bullets is no problem here, and clean_slide drops it later.
  if (auto problem = mistyped(slide, {{"id", Kind::Text}, {"layout", Kind::Text}, {"eyebrow", Kind::Text},
                                      {"title", Kind::Text}, {"subtitle", Kind::Text}, {"body", Kind::Text},
                                      {"notes", Kind::Text}, {"bullets", Kind::List}, {"columns", Kind::List},
                                      {"stats", Kind::List}, {"steps", Kind::List}, {"quote", Kind::Record},
                                      {"image", Kind::Record}, {"table", Kind::Record}, {"chart", Kind::Record}},
                              "slide.")) {
    return problem;
  }
  // A null quote comes in here as well; mistyped finds nothing to refuse in it. The same holds for
  // the image, table and chart below.
  if (const json* quote = member(slide, "quote")) {
    if (auto problem = mistyped(*quote, {{"text", Kind::Text}, {"attribution", Kind::Text}}, "slide.quote.")) return problem;
  }
  if (const json* image = member(slide, "image")) {
    if (auto problem = mistyped(*image, {{"url", Kind::Text}, {"alt", Kind::Text}}, "slide.image.")) return problem;
  }
  if (const json* table = member(slide, "table")) {
    if (auto problem = mistyped(*table, {{"headers", Kind::List}, {"rows", Kind::List}, {"caption", Kind::Text}}, "slide.table.")) {
      return problem;
    }
  }
  if (const json* chart = member(slide, "chart")) {
    if (auto problem = mistyped(*chart, {{"type", Kind::Text}, {"categories", Kind::List}, {"series", Kind::List},
                                         {"unit", Kind::Text}, {"caption", Kind::Text}},
                                "slide.chart.")) {
      return problem;
    }
  }
  return std::nullopt;
}

std::optional<std::string> mistyped_brief(const json& brief) {
  return mistyped(brief, {{"topic", Kind::Text}, {"purpose", Kind::Text}, {"audience", Kind::Text}, {"language", Kind::Text},
                          {"slideCount", Kind::Number}, {"keyPoints", Kind::List}, {"tone", Kind::Text}},
                  "brief.");
}

// Keeps the slide's picture only if it is a template photo or its address is exactly one in `own`.
// An image without a text address loses its place too. The rest of the slide is untouched.
json keep_named_pictures(json slide, const std::vector<std::string>& own) {
  if (!slide.is_object()) return slide;
  const json* image = member(slide, "image");
  if (!image || !image->is_object()) return slide;
  const json* url = member(*image, "url");
  const bool named = url && url->is_string() &&
                     (is_template_photo_path(url->get_ref<const std::string&>()) ||
                      std::find(own.begin(), own.end(), url->get_ref<const std::string&>()) != own.end());
  // `image` and `url` point into this slide, so the assignment comes after their last use. The key
  // stays, with null as in a cleaned slide.
  if (!named) slide["image"] = nullptr;
  return slide;
}

SlideRange slide_range(std::optional<int> plan_limit) {
  SlideRange range{limits::minSlides, limits::maxSlides};
  // None, zero or a negative limit leaves the usual range. The low end is lowered too, so that a
  // limit below minSlides doesn't leave low above high: a limit of 3 then gives 3 to 3.
  if (plan_limit && *plan_limit > 0) {
    range.low = std::min(range.low, *plan_limit);
    range.high = std::min(range.high, *plan_limit);
  }
  return range;
}

bool is_deck_purpose(std::string_view value) { return one_of(kPurposes, value); }
bool is_deck_language(std::string_view value) { return one_of(kLanguages, value); }
bool is_theme_preset(std::string_view value) { return one_of(kPresets, value); }
bool is_structured_layout(std::string_view value) { return one_of(kLayouts, value); }
bool is_rewrite_action(std::string_view value) { return one_of(kActions, value); }

// One to 64 ASCII letters, digits, underscores or hyphens, used for slide and template ids alike.
// The ids made by new_slide_id fit this form.
bool is_deck_id(std::string_view value) {
  if (value.empty() || value.size() > 64) return false;
  return std::all_of(value.begin(), value.end(), [](char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-';
  });
}

// Nothing is matched against the layout: a "chart" slide with only a title is kept. None comes
// back for an unknown layout or for a slide with nothing to show.
std::optional<json> clean_slide(const json& value) {
  if (!value.is_object()) return std::nullopt;
  const json* layout = member(value, "layout");
  if (!layout || !layout->is_string() || !is_structured_layout(layout->get_ref<const std::string&>())) {
    return std::nullopt;
  }
  json slide = json::object();
  if (auto id = optional_id(value, "id")) slide["id"] = *id;
  slide["layout"] = *layout;
  const std::pair<const char*, std::size_t> texts[] = {{"eyebrow", limits::eyebrow}, {"title", limits::title},
                                                       {"subtitle", limits::subtitle}, {"body", limits::body},
                                                       {"notes", limits::notes}};
  // Set by content an audience would see. Speaker notes are kept but don't count, so a slide with
  // notes alone is discarded.
  bool shows = false;
  // An absent text leaves its key out, unlike the structured members further down, which are
  // present in the result even when null.
  for (const auto& [key, limit] : texts) {
    if (auto text = text_of(value, key, limit)) {
      slide[key] = *text;
      // Compared as a string_view because comparing two char pointers would compare addresses.
      shows = shows || std::string_view(key) != "notes";
    }
  }
  slide["bullets"] = list_or_null(text_list(member(value, "bullets"), limits::bullets, limits::bullet));
  slide["columns"] = clean_columns(member(value, "columns"));
  slide["stats"] = clean_stats(member(value, "stats"));
  slide["steps"] = clean_steps(member(value, "steps"));
  slide["quote"] = clean_quote(member(value, "quote"));
  slide["image"] = clean_image(member(value, "image"));
  slide["table"] = clean_table(member(value, "table"));
  slide["chart"] = clean_chart(member(value, "chart"));
  for (const char* key : {"bullets", "columns", "stats", "steps", "quote", "image", "table", "chart"}) {
    shows = shows || !slide[key].is_null();
  }
  if (!shows) return std::nullopt;
  return slide;
}

// Stricter than clean_slide alone: a title that is a number rejects the whole slide here, while
// clean_slide would just leave the title out.
std::optional<json> checked_slide(const json& value) {
  if (mistyped_slide(value)) return std::nullopt;
  return clean_slide(value);
}

json default_brief(SlideRange range) {
  // The usual ten slides go through the range, so the default already respects a plan with a lower
  // limit.
  return {{"topic", ""},         {"purpose", "general"}, {"audience", nullptr},
          {"language", "en"},    {"slideCount", range.clamp(10)},
          {"keyPoints", json::array()}, {"tone", nullptr}};
}

json clean_brief(const json& value, const json& fallback, SlideRange range) {
  // One arm is a temporary, so the conditional yields a new object, a copy of the fallback or the
  // defaults, and the reference keeps it alive to the end of the function.
  const json& base = fallback.is_object() ? fallback : default_brief(range);
  json brief = json::object();
  // An empty topic in the value wins over the fallback's. A topic in the fallback must be a text
  // or be left out, as value() throws on another kind.
  brief["topic"] = value.is_object() && member(value, "topic") && (*member(value, "topic")).is_string()
                       ? clamp_text(value["topic"].get_ref<const std::string&>(), limits::prompt)
                       : base.value("topic", std::string());
  // Tries the value, then the base, then the last resort, and takes the first one `known` accepts.
  // An unknown purpose therefore keeps the earlier one instead of resetting it to "general".
  auto pick = [&](const char* key, bool (*known)(std::string_view), const char* last) {
    const json* v = member(value, key);
    if (v && v->is_string() && known(v->get_ref<const std::string&>())) return v->get<std::string>();
    const json* b = member(base, key);
    if (b && b->is_string() && known(b->get_ref<const std::string&>())) return b->get<std::string>();
    return std::string(last);
  };
  brief["purpose"] = pick("purpose", is_deck_purpose, "general");
  brief["language"] = pick("language", is_deck_language, "en");
  const json* audience = member(value, "audience");
  // Presence decides, not content: an audience of null clears the earlier one, and only an absent
  // key inherits it. Tone and key points follow the same rule.
  brief["audience"] = audience ? text_or_null(value, "audience", limits::audience) : text_or_null(base, "audience", limits::audience);
  const auto count = whole_number(member(value, "slideCount"));
  const auto base_count = whole_number(member(base, "slideCount"));
  // Null, 7.5 or a missing count falls back to the base count and then to ten. Clamping comes
  // last, so a count from the base is held to the present range too.
  brief["slideCount"] = range.clamp(count.value_or(base_count.value_or(10)));
  const json* points = member(value, "keyPoints");
  brief["keyPoints"] = text_list(points ? points : member(base, "keyPoints"), limits::keyPoints, limits::keyPoint);
  const json* tone = member(value, "tone");
  brief["tone"] = tone ? text_or_null(value, "tone", limits::tone) : text_or_null(base, "tone", limits::tone);
  return brief;
}

std::variant<ChatRequest, std::string> read_chat_request(const json& body, SlideRange range) {
  ChatRequest request;
  // The body's own members come first; the template, messages and brief are looked into
  // afterwards, so a refusal names the outermost problem.
  if (auto problem = mistyped(body, {{"messages", Kind::List}, {"brief", Kind::Record}, {"template", Kind::Record},
                                     {"uiLanguage", Kind::Text}, {"sources", Kind::List}})) {
    return *problem;
  }
  if (const json* ref = member(body, "template")) {
    if (auto problem = mistyped_chat_template(*ref)) return *problem;
  }
  const json* messages = member(body, "messages");
  // A body that is not an object ends here, as it has no messages.
  if (!messages || !messages->is_array() || messages->empty()) return std::string("messages must be a non-empty list");
  // Too many messages refuse the request instead of dropping the oldest. The number is spelled out
  // in the text, so a change to limits::chatMessages has to be made there too.
  if (messages->size() > limits::chatMessages) return std::string("messages holds at most 24 entries");
  for (const json& message : *messages) {
    const json* role = member(message, "role");
    const json* content = member(message, "content");
    if (!role || !role->is_string() || (*role != "user" && *role != "assistant")) {
      return std::string("each message needs the role user or assistant");
    }
    if (!content || !content->is_string()) return std::string("each message needs a text content");
    request.messages.emplace_back(role->get<std::string>(),
                                  clamp_text(content->get_ref<const std::string&>(), limits::chatMessage));
  }
  // The list was found non-empty above, so back() is valid. The text is judged after the cut;
  // earlier messages may be empty.
  if (request.messages.back().first != "user" || request.messages.back().second.empty()) {
    return std::string("the last message must be the user's, and not empty");
  }
  const json* brief = member(body, "brief");
  if (brief && brief->is_object()) {
    if (auto problem = mistyped_brief(*brief)) return *problem;
  }
  // Without a brief the cleaning starts from null and yields the default one, so the request
  // carries a full brief either way.
  request.brief = clean_brief(brief && brief->is_object() ? *brief : json(nullptr), json(nullptr), range);
  if (const json* ref = member(body, "template"); ref && ref->is_object()) {
    const json* kind = member(*ref, "kind");
    // Another kind leaves the field as it started, and the name and notes are still read.
    if (kind && (*kind == "corporate" || *kind == "gallery")) request.template_kind = kind->get<std::string>();
    request.template_name = text_of(*ref, "name", limits::title);
    request.template_notes = text_list(member(*ref, "notes"), 16, limits::keyPoint);
  }
  // An unknown interface language is ignored, not refused, unlike the deck language of a generate
  // request.
  if (const json* locale = member(body, "uiLanguage");
      locale && locale->is_string() && one_of(kUiLocales, locale->get_ref<const std::string&>())) {
    request.ui_language = locale->get<std::string>();
  }
  return request;
}

std::variant<GenerateRequest, std::string> read_generate_request(const json& body) {
  GenerateRequest request;
  if (auto problem = mistyped(body, {{"prompt", Kind::Text}, {"purpose", Kind::Text}, {"category", Kind::Text},
                                     {"audience", Kind::Text}, {"language", Kind::Text}, {"slideCount", Kind::Number},
                                     {"sources", Kind::List}, {"keyPoints", Kind::List}, {"tone", Kind::Text},
                                     {"theme", Kind::Text}, {"style", Kind::Record}, {"templateId", Kind::Text},
                                     {"companyTemplateId", Kind::Text}, {"title", Kind::Text}})) {
    return *problem;
  }
  const json* prompt = member(body, "prompt");
  if (!prompt || !prompt->is_string()) return std::string("prompt must be a text");
  // The prompt must be present but may be empty at this point; the check at the end accepts that
  // if there is a title.
  request.prompt = clamp_text(prompt->get_ref<const std::string&>(), limits::prompt);
  const json* purpose = member(body, "purpose");
  if (!purpose || !purpose->is_string() || !is_deck_purpose(purpose->get_ref<const std::string&>())) {
    return std::string("purpose must be a deck purpose");
  }
  request.purpose = purpose->get<std::string>();
  const json* language = member(body, "language");
  if (!language || !language->is_string() || !is_deck_language(language->get_ref<const std::string&>())) {
    return std::string("language must be a deck language");
  }
  request.language = language->get<std::string>();
  const auto count = whole_number(member(body, "slideCount"));
  // Only wholeness is checked here. The range for the plan is not known to this function, so the
  // count is passed on as given, zero and negative ones included.
  if (!count) return std::string("slideCount must be a whole number");
  request.slide_count = *count;
  request.category = text_of(body, "category", 80);
  request.audience = text_of(body, "audience", limits::audience);
  request.key_points = text_list(member(body, "keyPoints"), limits::keyPoints, limits::keyPoint);
  request.tone = text_of(body, "tone", limits::tone);
  // An unknown preset leaves the theme the request started with.
  if (const json* theme = member(body, "theme"); theme && theme->is_string() && is_theme_preset(theme->get_ref<const std::string&>())) {
    request.theme = theme->get<std::string>();
  }
  // The style is copied whole, without a look at its members.
  if (const json* style = member(body, "style"); style && style->is_object()) request.style = *style;
  request.template_id = optional_id(body, "templateId");
  request.company_template_id = optional_id(body, "companyTemplateId");
  request.title = text_of(body, "title", kMaxDeckTitleCharacters);
  if (request.prompt.empty() && !request.title) return std::string("prompt must not be empty");
  return request;
}

// Uses the member names read_generate_request takes. Tone and the template ids are written as null
// when missing, while category, audience and title are left out; the reader treats both forms as
// absent.
json generate_request_record(const GenerateRequest& r) {
  auto optional = [](const std::optional<std::string>& text) { return text ? json(*text) : json(nullptr); };
  json out = {{"prompt", r.prompt},          {"purpose", r.purpose},
              {"language", r.language},      {"slideCount", r.slide_count},
              {"sources", json::array()},    {"keyPoints", r.key_points},
              {"tone", optional(r.tone)},    {"theme", r.theme},
              {"style", r.style},            {"templateId", optional(r.template_id)},
              {"companyTemplateId", optional(r.company_template_id)}};
  if (r.category) out["category"] = *r.category;
  if (r.audience) out["audience"] = *r.audience;
  if (r.title) out["title"] = *r.title;
  return out;
}

std::variant<RewriteRequest, std::string> read_rewrite_request(const json& body) {
  if (auto problem = mistyped(body, {{"slide", Kind::Record}, {"action", Kind::Text}})) return *problem;
  // Runs before the cleaning so that the refusal names the wrong member; clean_slide would drop it
  // and work on a slide that lacks it.
  if (const json* slide = member(body, "slide"); slide && slide->is_object()) {
    if (auto problem = mistyped_slide(*slide)) return *problem;
  }
  const json* action = member(body, "action");
  if (!action || !action->is_string() || !is_rewrite_action(action->get_ref<const std::string&>())) {
    return std::string("action must be simplify, emphasize, expand or visualize");
  }
  const json* slide = member(body, "slide");
  auto cleaned = slide ? clean_slide(*slide) : std::nullopt;
  // One message covers a missing or null slide, an unknown layout and a slide without content.
  if (!cleaned) return std::string("slide must be a structured slide with some content");
  return RewriteRequest{std::move(*cleaned), action->get<std::string>()};
}

std::variant<json, std::string> read_blank_deck_request(const json& body) {
  if (auto problem = mistyped(body, {{"title", Kind::Text}, {"theme", Kind::Text}, {"purpose", Kind::Text},
                                     {"language", Kind::Text}, {"style", Kind::Record}, {"templateId", Kind::Text},
                                     {"category", Kind::Text}, {"slides", Kind::List}})) {
    return *problem;
  }
  // Goes over the whole list before anything is cleaned, so one mistyped slide refuses the deck.
  // Slides that are well typed but empty are only skipped further down.
  if (const json* raw = member(body, "slides"); raw && raw->is_array()) {
    for (const json& entry : *raw) {
      if (auto problem = mistyped_slide(entry)) return *problem;
    }
  }
  auto title = text_of(body, "title", kMaxDeckTitleCharacters);
  // Nothing is required in this request: an unknown or missing theme, purpose or language gets a
  // default, and an empty body gives an untitled deck without slides.
  json theme = {{"preset", "minimal"}};
  if (const json* preset = member(body, "theme"); preset && preset->is_string() && is_theme_preset(preset->get_ref<const std::string&>())) {
    theme["preset"] = *preset;
  }
  if (const json* style = member(body, "style"); style && style->is_object()) theme["style"] = *style;
  if (auto id = optional_id(body, "templateId")) theme["templateId"] = *id;
  const json* purpose = member(body, "purpose");
  const json* language = member(body, "language");
  json meta = {{"purpose", purpose && purpose->is_string() && is_deck_purpose(purpose->get_ref<const std::string&>()) ? *purpose : json("general")},
               {"language", language && language->is_string() && is_deck_language(language->get_ref<const std::string&>()) ? *language : json("en")},
               {"audience", nullptr}, {"prompt", ""}, {"sources", json::array()}, {"outline", nullptr}};
  if (auto category = text_of(body, "category", 80)) meta["category"] = *category;
  json slides = json::array();
  std::set<std::string> taken;
  if (const json* raw = member(body, "slides"); raw && !raw->is_null()) {
    if (!raw->is_array()) return std::string("slides must be a list or null");
    // Counts the slides as sent, before empty ones fall out. The number in the text has to follow
    // limits::slides.
    if (raw->size() > limits::slides) return std::string("slides holds at most 40 slides");
    for (const json& entry : *raw) {
      auto slide = clean_slide(entry);
      if (!slide) continue;
      // Ids must be unique in a deck: a missing or repeated one is replaced.
      const auto id = slide->find("id");
      // The end test comes first, as there is no id to read without it. The first slide with an id
      // keeps it: of two slides called "a", the second gets a new id.
      if (id == slide->end() || !taken.insert(id->get<std::string>()).second) (*slide)["id"] = new_slide_id(taken);
      slides.push_back(std::move(*slide));
    }
  }
  // Set after the loop, so it tells how many slides were kept: three sent with one empty gives 2.
  meta["slideCount"] = slides.size();
  return json{{"version", "2.0"}, {"theme", theme}, {"meta", meta}, {"slides", slides},
              {"title", title.value_or("Untitled")}};
}

std::variant<SaveTemplateRequest, std::string> read_save_template_request(const json& body) {
  if (auto problem = mistyped(body, {{"name", Kind::Text}, {"corporate", Kind::Record}, {"info", Kind::Record}})) return *problem;
  if (const json* info = member(body, "info")) {
    if (auto problem = mistyped(*info, {{"wide", Kind::Boolean}, {"tableFromSlides", Kind::Boolean}, {"slides", Kind::Number}}, "info.")) {
      return *problem;
    }
  }
  auto name = text_of(body, "name", kMaxTemplateNameCharacters);
  // Refuses only a missing or blank name; text_of has already cut one that is too long. The 120 in
  // the text has to follow kMaxTemplateNameCharacters.
  if (!name) return std::string("name must be a text of 1 to 120 characters");
  const json* corporate = member(body, "corporate");
  if (!corporate || !corporate->is_object()) return std::string("corporate must be an object");
  // Members of `info` replace these one by one, so a partial or absent `info` still yields a full
  // record.
  json info = {{"wide", true}, {"tableFromSlides", false}, {"slides", 0}};
  if (const json* raw = member(body, "info"); raw && raw->is_object()) {
    if (const json* wide = member(*raw, "wide"); wide && wide->is_boolean()) info["wide"] = *wide;
    if (const json* table = member(*raw, "tableFromSlides"); table && table->is_boolean()) info["tableFromSlides"] = *table;
    // A slide count of -1 or 12.5 is passed over and the 0 stays.
    if (auto slides = whole_number(member(*raw, "slides")); slides && *slides >= 0) info["slides"] = *slides;
  }
  json rules = *corporate;
  // The other rules are stored as sent, but any notes that came along are replaced by an empty
  // list, which also makes the key present.
  rules["notes"] = json::array();
  // The library lists the file name beside each template, so it is held like the other names.
  if (auto file_name = rules.find("fileName"); file_name != rules.end() && file_name->is_string()) {
    *file_name = clamp_text(file_name->get_ref<const std::string&>(), kMaxTemplateFileNameCharacters);
  }
  return SaveTemplateRequest{*name, std::move(rules), std::move(info)};
}

}  // namespace tessaron::service
