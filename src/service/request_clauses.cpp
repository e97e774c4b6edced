#include "service/request_clauses.h"

#include <algorithm>
#include <optional>
#include <string_view>

#include <unicode/uchar.h>

#include "service/language_reading.h"
#include "service/planner_lexicon.h"
#include "service/request_audience.h"
#include "service/request_counts.h"
#include "service/request_edits.h"
#include "service/request_labels.h"
#include "service/request_points.h"
#include "service/request_reading.h"
#include "service/request_subject.h"
#include "service/request_text.h"

namespace tessaron::service::planner::reading {

namespace {

// A count and words around it that add nothing ("so 8 Folien", "umas 10", "8 max", "8 slides please").
bool counts_only(const Text& text) {
  const auto count = count_span(text);
  return count && nothing_but(cut_out(text, count->from, count->to), {&filler_words(), &count_qualifiers(), &polite_words()});
}

// A Thai abbreviation ends at `stop`: a few consonants and a stop ("อสม.", "ป.4", "ร.ร."), which Thai
// writes in place of a word and never to end a sentence.
bool thai_abbreviation_at(const std::u32string& s, std::size_t stop) {
  std::size_t start = stop;
  while (start > 0 && (s[start - 1] == U'.' || (s[start - 1] >= U'ก' && s[start - 1] <= U'ฮ'))) --start;
  return stop > start && stop - start <= 5 && s[start] != U'.' && (start == 0 || !thai(s[start - 1]));
}

// A Vietnamese abbreviation: one or two capitals and a stop ("TP. Huế", "Q. 1", "GS. Nam").
bool vietnamese_abbreviation_at(const std::u32string& s, std::size_t stop) {
  std::size_t start = stop;
  while (start > 0 && s[start - 1] >= U'A' && s[start - 1] <= U'Z') --start;
  if (stop == start || stop - start > 2 || (start > 0 && word_char(s[start - 1]))) return false;
  return std::any_of(s.begin(), s.end(), [](char32_t c) {
    return c == U'đ' || c == U'Đ' || c == U'ơ' || c == U'ư' || (c >= 0x1EA0 && c <= 0x1EF9);
  });
}

// Whether a Thai word of place starts at `at` ("ในโรงเรียน", "จากวัด"), never one of doing ("ในการ").
bool thai_place_after(const std::u32string& s, std::size_t at) {
  const std::u32string_view after = std::u32string_view(s).substr(at);
  for (std::u32string_view place : {U"ใน", U"จาก", U"ที่"}) {
    if (after.starts_with(place) && !after.starts_with(U"ในการ") && after.size() > place.size() + 2) return true;
  }
  return false;
}

// Whether a Thai abbreviation starts at `at` ("ป.4" in "เด็ก ป.4"): it qualifies the word before it.
bool thai_abbreviation_after(const std::u32string& s, std::size_t at) {
  std::size_t end = at;
  while (end < s.size() && s[end] >= U'ก' && s[end] <= U'ฮ') ++end;
  return end > at && end - at <= 3 && end < s.size() && s[end] == U'.' && thai_abbreviation_at(s, end);
}

bool emoji(char32_t c) {
  return (c >= 0x1F000 && c <= 0x1FAFF) || (c >= 0x2600 && c <= 0x27BF) || c == 0xFE0F || c == 0x200D;
}

// Laughter and chat shorthand written after what is said ("meine Oma lol", "pls", "555", "ㅋㅋ", "哈哈"):
// a word of the table, or one of its syllables said over and over ("hahaha", "kkkk", "wkwkwk").
bool chat_filler(const std::u32string& word, char32_t before) {
  static const List words = {U"lol", U"lmao", U"lmfao", U"rofl", U"pls", U"plz", U"plss", U"pliz", U"thx", U"tks", U"xd",
                             U"mdr", U"ptdr", U"xptdr", U"rsrs", U"kkk", U"jk", U"btw", U"^^", U"^_^", U":)", U":-)",
                             U":d", U";)", U"<3", U"ㅠㅠ", U"ㅜㅜ", U"笑", U"（笑）", U"(笑)"};
  if (one_of(words, word)) return true;
  static const List repeated = {U"ha", U"he", U"hi", U"ja", U"je", U"k", U"wk", U"ㅋ", U"ㅎ", U"哈", U"呵", U"嘿"};
  for (const auto& unit : repeated) {
    if (word.size() < unit.size() * 2 || word.size() % unit.size() != 0) continue;
    bool all = true;
    for (std::size_t at = 0; all && at < word.size(); at += unit.size()) all = word.compare(at, unit.size(), unit) == 0;
    if (all && (unit != U"k" || word.size() >= 3)) return true;
  }
  // Thai laughs in fives ("555"), Japanese in "w"s: only after their own script.
  const bool fives = word.size() >= 3 && word.find_first_not_of(U'5') == npos;
  const bool ws = word.size() >= 2 && (word.find_first_not_of(U'w') == npos || word.find_first_not_of(U'ｗ') == npos);
  return (fives && thai(before)) || (ws && spaceless(before) && !thai(before));
}

// Whether a clause is chat fillers and emoji alone ("lol", "haha 😂"): it says nothing of the deck.
bool chat_only(const Text& clause) {
  const auto all = words(clause);
  if (all.empty()) return false;
  return std::all_of(all.begin(), all.end(), [](const Text& word) {
    const Text bare = trimmed(word);
    return bare.empty() || std::all_of(bare.typed.begin(), bare.typed.end(), emoji) || chat_filler(bare.lower, U' ');
  });
}

// The clause without chat fillers and emoji at its end; a clause of nothing else stays as it is.
Text without_chat_tail(Text text) {
  for (;;) {
    std::size_t end = text.size();
    while (end > 0 && (emoji(text.typed[end - 1]) || is_space(text.typed[end - 1]))) --end;
    if (end == 0) return text;
    text = trimmed(text.slice(0, end));
    end = text.size();
    std::size_t start = end;
    while (start > 0 && !is_space(text.lower[start - 1])) --start;
    // A laugh in a script without spaces is written on to the word before ("ดีมาก555", "好的哈哈").
    std::size_t cut = npos;
    for (std::size_t from = start; from < end && cut == npos; ++from) {
      if (from > start && !spaceless(text.lower[from - 1])) continue;
      const char32_t before = from > start ? text.lower[from - 1] : start > 1 ? text.lower[start - 2] : U' ';
      if (chat_filler(text.lower.substr(from, end - from), before)) cut = from;
    }
    if (cut == npos || trimmed(text.slice(0, cut)).empty()) return text;
    text = trimmed(text.slice(0, cut));
  }
}

bool katakana_or_latin(char32_t c) {
  return (c >= 0x30A1 && c <= 0x30FA) || c == 0x30FC || (c >= U'A' && c <= U'Z') || (c >= U'a' && c <= U'z');
}

// "ル・コルビュジエ", "ジョン・F・ケネディ": a "・" beside a part of one or two letters parts a foreign name, where
// items of a list are words of their own.
bool parts_one_name(const std::u32string& s, std::size_t dot) {
  std::size_t before = 0;
  while (before < dot && katakana_or_latin(s[dot - 1 - before])) ++before;
  std::size_t after = 0;
  while (dot + 1 + after < s.size() && katakana_or_latin(s[dot + 1 + after])) ++after;
  return before > 0 && after > 0 && (before <= 2 || after <= 2);
}

bool clause_mark(char32_t c) {
  static const std::u32string marks = U",;\n、。，；！？،؛؟।॥\r・";
  return marks.find(c) != std::u32string::npos;
}

// Which ".", "!" and "?" end a sentence: where the script's sentence rules start the next one ("vs.
// cargo bikes" goes on), but never a stop after a figure ("9. Klasse", "3.5").
std::vector<bool> sentence_stops(const std::u32string& s) {
  std::vector<bool> stops(s.size(), false);
  for (std::size_t start : sentence_starts(s)) {
    std::size_t i = start;
    while (i > 0 && is_space(s[i - 1])) --i;
    if (i == 0) continue;
    const std::size_t stop = i - 1;
    const char32_t c = s[stop];
    if (c != U'.' && c != U'!' && c != U'?') continue;
    // A year or a figure of three digits or more ends a sentence ("Q2 2024. Publikum ist …").
    std::size_t figure = stop;
    while (figure > 0 && digit_value(s[figure - 1]) >= 0) --figure;
    // A code of letters and figures ("level B1.", "in Q3.") is no ordinal.
    const bool code = figure > 0 && u_isalpha(static_cast<UChar32>(s[figure - 1])) != 0;
    if (c == U'.' && stop > figure && stop - figure < 3 && !code) continue;
    stops[stop] = true;
  }
  // A word, a stop, a space and a figure: the figure opens a sentence ("for new staff. 8 slides max"),
  // which the sentence rules leave joined.
  for (std::size_t i = 1; i + 2 < s.size(); ++i) {
    if (s[i] == U'.' && word_char(s[i - 1]) && digit_value(s[i - 1]) < 0 && is_space(s[i + 1]) && digit_value(s[i + 2]) >= 0) {
      stops[i] = true;
    }
  }
  // "… with the NHS. Most of them …": a word in capitals closes a sentence where a capitalised word opens
  // the next; the sentence rules read it as an abbreviation.
  for (std::size_t i = 2; i + 3 < s.size(); ++i) {
    if (stops[i] || s[i] != U'.' || !is_space(s[i + 1]) || !u_isupper(static_cast<UChar32>(s[i + 2])) ||
        !u_islower(static_cast<UChar32>(s[i + 3]))) {
      continue;
    }
    std::size_t first = i;
    while (first > 0 && u_isupper(static_cast<UChar32>(s[first - 1]))) --first;
    if (i - first >= 2 && (first == 0 || !word_char(s[first - 1]))) stops[i] = true;
  }
  // "… for grade 8. Then we …": a small figure closes a sentence where a capital opens the next,
  // except in languages that write ordinals with a stop ("9. Klasse", "5. sınıf").
  std::optional<bool> ordinals_with_stop;
  const auto writes_ordinals_with_stop = [&] {
    if (!ordinals_with_stop) {
      static const std::vector<std::string> ordinal_languages = {"de", "tr", "cs", "sk", "pl", "da", "no", "nb", "nn", "fi",
                                                                 "hu", "sl", "hr", "sr", "bs", "et", "lv", "is", "fo"};
      const auto language = identified_language(Text::of(s).utf8());
      ordinals_with_stop = !language || std::find(ordinal_languages.begin(), ordinal_languages.end(), *language) != ordinal_languages.end();
    }
    return *ordinals_with_stop;
  };
  for (std::size_t i = 1; i + 2 < s.size(); ++i) {
    if (stops[i] || s[i] != U'.' || digit_value(s[i - 1]) < 0 || !is_space(s[i + 1]) || !u_isupper(static_cast<UChar32>(s[i + 2]))) continue;
    std::size_t figure = i;
    while (figure > 0 && digit_value(s[figure - 1]) >= 0) --figure;
    if (i - figure > 2 || figure == 0) continue;
    if (u_isalpha(static_cast<UChar32>(s[figure - 1])) != 0) {
      stops[i] = true;
      continue;
    }
    if (!is_space(s[figure - 1])) continue;
    if (!writes_ordinals_with_stop()) stops[i] = true;
  }
  // "… make it 6. talk about …": chat leaves the next sentence in lower case after a figure too; the
  // figure closes a sentence unless the language writes ordinals with a stop or the message numbers
  // its items inline ("1. intro 2. tools").
  std::size_t numbered_stops = 0;
  for (std::size_t i = 1; i + 1 < s.size(); ++i) {
    if (s[i] == U'.' && digit_value(s[i - 1]) >= 0 && is_space(s[i + 1]) &&
        (i < 2 || digit_value(s[i - 2]) < 0 || i < 3 || digit_value(s[i - 3]) < 0)) {
      ++numbered_stops;
    }
  }
  for (std::size_t i = 2; numbered_stops == 1 && i + 2 < s.size(); ++i) {
    if (stops[i] || s[i] != U'.' || digit_value(s[i - 1]) < 0 || !is_space(s[i + 1]) || !u_islower(static_cast<UChar32>(s[i + 2]))) continue;
    std::size_t figure = i;
    while (figure > 0 && digit_value(s[figure - 1]) >= 0) --figure;
    if (i - figure > 2) continue;
    // "ages 6-7. fuel, gravity": a range of figures closes its sentence as one figure does.
    if (figure >= 2 && (s[figure - 1] == U'-' || s[figure - 1] == U'–') && digit_value(s[figure - 2]) >= 0) {
      --figure;
      while (figure > 0 && digit_value(s[figure - 1]) >= 0) --figure;
    }
    // "no, 14. and …": a figure after a comma is said alone as well.
    if (figure < 2 || !is_space(s[figure - 1]) || !(word_char(s[figure - 2]) || s[figure - 2] == U',')) continue;
    if (!writes_ordinals_with_stop()) stops[i] = true;
  }
  // Chat leaves a new sentence in lower case when it asks ("… on hand hygiene. can you help me?"),
  // which the sentence rules keep joined; a word of asking after a stop opens one.
  for (std::size_t i = 2; i + 2 < s.size(); ++i) {
    if (std::u32string_view(U".!?").find(s[i]) == std::u32string_view::npos || !word_char(s[i - 1]) || !word_char(s[i - 2]) ||
        !is_space(s[i + 1])) {
      continue;
    }
    std::size_t end = i + 2;
    while (end < s.size() && word_char(s[end])) ++end;
    const std::u32string next = Text::of(s.substr(i + 2, end - i - 2)).lower;
    for (const List* asking : {&asking_pronouns(), &asking_modals(), &polite_words()}) {
      if (one_of(*asking, next)) stops[i] = true;
    }
    // "… plz. no more than 9 slides": a word of politeness closes what it follows.
    std::size_t start = i;
    while (start > 0 && word_char(s[start - 1])) --start;
    const std::u32string before = Text::of(s.substr(start, i - start)).lower;
    if (one_of(polite_words(), before) || one_of(request_tails(), before)) stops[i] = true;
  }
  // Chat leaves a label or a count after a stop in lower case too ("… tomorrow. topics: ticket volume",
  // "… cartão de crédito. umas 10"): either opens a sentence of its own.
  for (std::size_t i = 1; i + 2 < s.size(); ++i) {
    if (stops[i] || (s[i] != U'.' && s[i] != U'…') || !is_space(s[i + 1])) continue;
    // "… preparación... unas 8": an ellipsis stops as a stop does.
    std::size_t word = i;
    while (word > 0 && (s[word - 1] == U'.' || s[word - 1] == U'…')) --word;
    if (word == 0 || !word_char(s[word - 1])) continue;
    std::size_t end = i + 2;
    while (end < s.size() && std::u32string_view(U".!?…\n").find(s[end]) == std::u32string_view::npos) ++end;
    const Text next = trimmed(Text::of(s.substr(i + 2, end - i - 2)));
    if (next.empty()) continue;
    if (labelled_field(next)) stops[i] = true;
    if (counts_only(next)) stops[i] = true;
    // "… in 2025. ten slides, for …": a count that opens the next clause opens a sentence as well.
    if (const std::size_t comma = next.typed.find_first_of(U",;，；"); comma != npos && counts_only(trimmed(next.slice(0, comma)))) {
      stops[i] = true;
    }
  }
  // "… and the harvest. so we need …": chat leaves the next sentence in lower case after a whole word; a
  // word of four letters or more in lower case is no abbreviation unless it is one of the few written so.
  static const List long_abbreviations = {U"approx", U"incl", U"excl", U"inkl", U"exkl", U"bzgl", U"resp", U"dept",
                                          U"corp", U"univ", U"prof", U"publ", U"vols", U"figs", U"nros", U"núms",
                                          U"págs", U"ibid", U"sept", U"prov", U"gouv"};
  for (std::size_t i = 4; i + 2 < s.size(); ++i) {
    if (stops[i] || s[i] != U'.' || !is_space(s[i + 1]) || !u_islower(static_cast<UChar32>(s[i + 2]))) continue;
    std::size_t start = i;
    while (start > 0 && u_isalpha(static_cast<UChar32>(s[start - 1]))) --start;
    if (start > 0 && !is_space(s[start - 1])) continue;
    const auto lower_from = [&](std::size_t from) {
      return std::all_of(s.begin() + static_cast<std::ptrdiff_t>(from), s.begin() + static_cast<std::ptrdiff_t>(i),
                         [](char32_t c) { return u_islower(static_cast<UChar32>(c)) && !spaceless(c); });
    };
    // A name ("… the Grand Tour. the riders …") closes its sentence as a word in lower case does; so does
    // a word in capitals ("… for the NHS. most of them …"), which no abbreviation with its own stop is.
    // Three letters are a word as well ("… open day. maps, tents"), unless written as an abbreviation.
    static const List short_abbreviations = {U"etc", U"vol", U"fig", U"cap", U"art", U"sec", U"ref", U"esp", U"pág", U"núm",
                                             U"aka", U"ave", U"ing", U"lic", U"cfr", U"tel", U"ext", U"est", U"inc", U"ltd",
                                             U"min", U"max", U"sra", U"dra", U"nro", U"num", U"pag", U"cit", U"ibd", U"sig",
                                             U"vgl", U"bzw", U"ggf", U"usw", U"evtl", U"zzgl", U"inkl", U"eng", U"ver"};
    // Even one of those closes its sentence where a word of a second thought opens the next ("… a fee etc. oh and …").
    const auto second_thought_next = [&] {
      std::size_t end = i + 2;
      while (end < s.size() && word_char(s[end])) ++end;
      const std::u32string next = Text::of(s.substr(i + 2, end - i - 2)).lower;
      return next.size() >= 2 && (one_of(interjections(), next) || one_of(afterthought_words(), next));
    };
    const bool lower_word = (i - start >= 4 || (i - start == 3 && (!one_of(short_abbreviations, Text::of(s.substr(start, 3)).lower) ||
                                                                   second_thought_next()))) &&
                            lower_from(start);
    const bool name = i - start >= 4 && u_isupper(static_cast<UChar32>(s[start])) && lower_from(start + 1);
    const bool capitals = i - start >= 2 && std::all_of(s.begin() + static_cast<std::ptrdiff_t>(start), s.begin() + static_cast<std::ptrdiff_t>(i),
                                                        [](char32_t c) { return u_isupper(static_cast<UChar32>(c)) != 0; });
    if (!lower_word && !name && !capitals) continue;
    if (!one_of(long_abbreviations, Text::of(s.substr(start, i - start)).lower)) stops[i] = true;
  }
  // "… 6 slides will do. include X": a sentence that only asks for the count ends at its stop, whatever
  // the case of the word after it.
  for (std::size_t i = 1; i + 2 < s.size(); ++i) {
    if (stops[i] || s[i] != U'.' || !is_space(s[i + 1]) || !word_char(s[i - 1])) continue;
    std::size_t start = i;
    while (start > 0 && !stops[start - 1] && std::u32string_view(U"!?\n:;").find(s[start - 1]) == std::u32string_view::npos) --start;
    const Text head = trimmed(Text::of(s.substr(start, i - start)));
    const auto count = count_span(head);
    if (count && count->slide_word != npos && word_count(head) <= 6 && !holds_subject_marker(head)) stops[i] = true;
  }
  // "Infante D. Henrique", "Charles A. Lindbergh": a capital alone before its stop, after a name and before
  // another, is an initial ("… vitamin D. Five slides" ends a sentence).
  for (std::size_t i = 3; i + 2 < s.size(); ++i) {
    if (!stops[i] || s[i] != U'.' || !u_isupper(static_cast<UChar32>(s[i - 1])) || !is_space(s[i - 2])) continue;
    std::size_t word = i - 2;
    while (word > 0 && !is_space(s[word - 1])) --word;
    const bool after_name = word < i - 2 && u_isupper(static_cast<UChar32>(s[word]));
    if (after_name && is_space(s[i + 1]) && u_isupper(static_cast<UChar32>(s[i + 2]))) stops[i] = false;
  }
  // "do séc. XVIII", "du s. XIX": a short word in lower case before a century in Roman numerals is its abbreviation.
  for (std::size_t i = 1; i + 2 < s.size(); ++i) {
    if (!stops[i] || s[i] != U'.' || !is_space(s[i + 1])) continue;
    std::size_t word = i;
    while (word > 0 && u_islower(static_cast<UChar32>(s[word - 1]))) --word;
    if (word == i || i - word > 4 || (word > 0 && !is_space(s[word - 1]))) continue;
    std::size_t end = i + 2;
    while (end < s.size() && std::u32string_view(U"IVXLCM").find(s[end]) != std::u32string_view::npos) ++end;
    const std::size_t length = end - i - 2;
    if ((length >= 2 || (length == 1 && (s[i + 2] == U'V' || s[i + 2] == U'X'))) && (end == s.size() || !word_char(s[end]))) stops[i] = false;
  }
  for (std::size_t i = 0; i < s.size(); ++i) {
    // "Barlow & Co., the …": a stop with a comma right after it closes an abbreviation, not a sentence.
    if (s[i] == U'.' && i + 1 < s.size() && std::u32string_view(U",;，；").find(s[i + 1]) != std::u32string_view::npos) stops[i] = false;
    if (s[i] == U'.' && (thai_abbreviation_at(s, i) || vietnamese_abbreviation_at(s, i))) stops[i] = false;
  }
  // "…, d.h. Dachdämmung, …": the stop of a lead into items ends no sentence.
  const Text lowered = Text::of(s);
  for (const auto& lead : item_leads()) {
    if (lead.empty() || lead.back() != U'.') continue;
    for (std::size_t at = find_phrase(lowered, lead); at != npos; at = find_phrase(lowered, lead, at + 1)) {
      if (at + lead.size() <= stops.size()) stops[at + lead.size() - 1] = false;
    }
  }
  // "… we open in May 🎉 Could you …": chat closes a sentence with an emoji where a capital opens
  // the next.
  for (std::size_t i = 1; i + 2 < s.size(); ++i) {
    if (!u_hasBinaryProperty(static_cast<UChar32>(s[i]), UCHAR_EXTENDED_PICTOGRAPHIC)) continue;
    std::size_t before = i;
    while (before > 0 && is_space(s[before - 1])) --before;
    if (before == i || before == 0 || !word_char(s[before - 1])) continue;
    std::size_t next = i + 1;
    while (next < s.size() && (s[next] == 0xFE0F || s[next] == 0x200D || u_hasBinaryProperty(static_cast<UChar32>(s[next]), UCHAR_EXTENDED_PICTOGRAPHIC) ||
                               u_hasBinaryProperty(static_cast<UChar32>(s[next]), UCHAR_EMOJI_MODIFIER))) {
      ++next;
    }
    const std::size_t last = next - 1;
    if (next >= s.size() || !is_space(s[next])) continue;
    while (next < s.size() && is_space(s[next])) ++next;
    if (next + 1 < s.size() && u_isupper(static_cast<UChar32>(s[next])) && u_islower(static_cast<UChar32>(s[next + 1]))) stops[last] = true;
    // "Hej hej 😊 kan du …": after a word or two (a greeting, an exclamation) it closes them as a stop would.
    std::size_t opening = before;
    while (opening > 0 && !stops[opening - 1] && std::u32string_view(U"\n.!?,").find(s[opening - 1]) == std::u32string_view::npos) --opening;
    if (word_count(Text::of(s.substr(opening, before - opening))) <= 2) stops[last] = true;
  }
  // A quoted title is one unit: no stop inside it ends a sentence ("\"Dogs vs. cats: who wins?\"").
  static const std::u32string_view opens = U"\"“«„", closes = U"\"”»“";
  for (std::size_t i = 0; i < s.size(); ++i) {
    const std::size_t kind = opens.find(s[i]);
    if (kind == std::u32string_view::npos || (i > 0 && word_char(s[i - 1]))) continue;
    std::size_t close = i + 1;
    while (close < s.size() && s[close] != closes[kind] && !(s[i] == U'„' && s[close] == U'”') && s[close] != U'\n') ++close;
    if (close >= s.size() || s[close] == U'\n' || close - i > 160) continue;
    for (std::size_t k = i + 1; k + 1 < close; ++k) stops[k] = false;
    i = close;
  }
  return stops;
}

// "презентация на тему: X", "Prezentacja na temat: X": a colon after a marker of the subject of two
// words or more introduces the subject, neither a list nor a label; it is read as a space.
Text without_colon_after_marker(Text clause) {
  for (std::size_t at = clause.typed.find_first_of(U":："); at != npos; at = clause.typed.find_first_of(U":：", at + 1)) {
    const Text head = trimmed(clause.slice(0, at));
    const bool marked = std::any_of(subject_markers().begin(), subject_markers().end(), [&](const auto& marker) {
      return marker.find(U' ') != npos && ends_with_phrase(head, marker);
    });
    if (marked) clause.typed[at] = clause.lower[at] = U' ';
  }
  return clause;
}

}  // namespace

std::size_t marker_length(const std::u32string& text) {
  std::size_t i = 0;
  while (i < text.size() && is_space(text[i])) ++i;
  if (i < text.size() && std::u32string_view(U"-*•·–—‣▪◦●○■□→>").find(text[i]) != std::u32string_view::npos) {
    std::size_t j = i + 1;
    if (j == text.size() || is_space(text[j])) return j;
  }
  if (i < text.size() && text[i] >= U'①' && text[i] <= U'⑳') return i + 1;
  std::size_t j = i;
  while (j < text.size() && digit_value(text[j]) >= 0 && j - i < 3) ++j;
  if (j == i && j < text.size() && ((text[j] >= U'a' && text[j] <= U'h') || (text[j] >= U'A' && text[j] <= U'H'))) ++j;
  if (j > i && j + 1 < text.size() && (text[j] == U'.' || text[j] == U')') && is_space(text[j + 1])) {
    // "1. " and "a) " but not "9. Klasse" inside a clause, which never starts one.
    return j + 1;
  }
  if (j > i && j < text.size() && text[j] == U')' && j + 1 == text.size()) return j + 1;
  return 0;
}

Text without_marker(const Text& text) {
  const std::size_t length = marker_length(text.typed);
  return trimmed(text.slice(length, text.size()));
}

namespace {

// "Mein Chef hat mich gebeten, über die Kantine zu sprechen": a German clause of "zu" and an infinitive
// after a comma finishes the one before it.
bool infinitive_clause_after(const Text& text, std::size_t from) {
  std::size_t end = from;
  while (end < text.size() && !clause_mark(text.typed[end]) && std::u32string_view(U".!?").find(text.typed[end]) == std::u32string_view::npos) {
    ++end;
  }
  const auto all = words(text.slice(from, end));
  if (all.size() < 3) return false;
  const Text& last = all.back();
  const bool infinitive = last.typed == last.lower && (last.lower.ends_with(U"en") || last.lower.ends_with(U"ern") || last.lower.ends_with(U"eln"));
  return infinitive && all[all.size() - 2].lower == U"zu";
}

}  // namespace

// Split at commas, stops and dashes only.
std::vector<Text> split_clauses_at_marks(const Text& text);

namespace {

// Whether the spaced dash at `at` joins two names of one word each, the second closing the sentence
// ("Bắc – Nam", "Nord – Süd", "Lisboa – Porto"): a pair that is one name, not an aside.
bool names_pair_across(const Text& text, std::size_t at) {
  const auto& s = text.typed;
  std::size_t end = at + 1;
  while (end < s.size() && is_space(s[end])) ++end;
  const std::size_t next = end;
  while (end < s.size() && word_char(s[end])) ++end;
  if (end == next || u_isupper(static_cast<UChar32>(s[next])) == 0) return false;
  std::size_t after = end;
  while (after < s.size() && is_space(s[after])) ++after;
  // It closes the sentence: before a comma the dash may part a subject from its first point ("Kaffee – Röstung, Mahlen").
  if (after < s.size() && std::u32string_view(U".!?。！？)）\n").find(s[after]) == std::u32string_view::npos) return false;
  std::size_t prev = at;
  while (prev > 0 && is_space(s[prev - 1])) --prev;
  std::size_t first = prev;
  while (first > 0 && word_char(s[first - 1])) --first;
  return first < prev && u_isupper(static_cast<UChar32>(s[first])) != 0;
}

}  // namespace

namespace {

// Where a colon opens a list in a clause that more clauses follow: what follows it is the first item
// (short, naming no kind of presentation) and what precedes it is neither the label of a field nor a
// lead-in of the list ("Incluye:", "the following:"), which the points are read without.
std::size_t list_colon(const Text& clause) {
  const std::size_t at = clause.typed.find_first_of(U":：");
  if (at == npos || at == 0) return npos;
  const Text head = trimmed(clause.slice(0, at));
  const Text item = trimmed(clause.slice(at + 1, clause.size()));
  if (head.empty() || item.empty() || word_count(item) > 6 || labelled_field(clause) || label_alone(head) || setting_label(head)) return npos;
  if (vehicle_in(item).from != npos || holds_subject_marker(item) || points_back_at_items(item)) return npos;
  static const List following = {U"following", U"folgende", U"folgenden", U"suivants", U"suivantes", U"siguientes",
                                 U"seguintes", U"seguenti", U"volgende", U"these", U"diese", U"ces", U"estos", U"estes",
                                 U"important", U"importants", U"importante", U"importantes", U"wichtig", U"key", U"main",
                                 U"sind", U"sont", U"son", U"são"};
  if (only_leads_into_items(head) ||
      nothing_but(head, {&point_labels(), &point_verbs(), &point_openers(), &point_joiners(), &request_leads(), &filler_words(),
                         &following})) {
    return npos;
  }
  return at;
}

// A label of the subject after the clause that asks and names the subject, whose value is the first of a list ("ขอ 10 สไลด์
// หัวข้อ: รายได้, ค่าใช้จ่าย, กำไร"): it labels the points, since the request named its subject already.
std::size_t subject_label_of_list(const std::vector<Text>& clauses, std::size_t k, bool subject_named) {
  const std::size_t at = clauses[k].typed.find_first_of(U":：");
  if ((k == 0 && !subject_named) || at == npos || at == 0 || !label_alone(trimmed(clauses[k].slice(0, at)))) return npos;
  const auto label = labelled_field(clauses[k]);
  if (!label || label->field != Field::subject || !label->rest.empty()) return npos;
  // Only once a clause before it names a subject: "帮我做个演示，主题：X、Y" names it by the label.
  const bool named = subject_named || std::any_of(clauses.begin(), clauses.begin() + static_cast<std::ptrdiff_t>(k), [](const Text& c) {
    return holds_subject_marker(c) || presented_subject(c) || subject_before_vehicle(c) ||
           (vehicle_in(c).from != npos && !names_no_subject(c));
  });
  if (!named) return npos;
  std::size_t items = 0;
  for (std::size_t j = k + 1; j < clauses.size() && word_count(clauses[j]) <= 6 && !count_span(clauses[j]) && !labelled_field(clauses[j]); ++j) {
    ++items;
  }
  return items >= 2 ? at : npos;
}

}  // namespace

// A count after the last item, apart from it in brackets or after a case particle ("brewing (8 slides)",
// "淹れ方を8枚で", "추출 방법을 8장으로"): the clause splits before the count, so the item stays whole.
std::vector<Text> counts_apart(const std::vector<Text>& clauses) {
  std::vector<Text> out;
  // "종류, 분화, 안전 수칙 8장 정도": a count after the last of two short items or more, with no mark
  // between, follows an item and asks for nothing with it.
  // An edit of the points is no item ("убери X, добавь Y. И сделай 5 слайдов"): the count after it asks alone.
  auto item = [](const Text& clause) {
    return !count_span(clause) && word_count(clause) <= 4 && !labelled_field(clause) && !edits_a_point(clause.utf8());
  };
  // "que tenga 8 diapositivas", "dass es 8 Folien sind": a clause of its own asks for the count.
  static const List clause_openers = {U"que", U"qui", U"qu'il", U"che", U"dass", U"that", U"which", U"so", U"yang",
                                      U"agar", U"để", U"cho", U"ให้", U"ที่", U"कि", U"ताकि"};
  for (std::size_t k = 0; k < clauses.size(); ++k) {
    const Text& clause = clauses[k];
    const auto count = count_span(clause);
    std::size_t cut = npos;
    const bool in_list = k >= 2 && item(clauses[k - 1]) && item(clauses[k - 2]);
    if (count && count->from > 0 && in_list && counts_only(clause.slice(count->from, clause.size())) &&
        !nothing_but(clause.slice(0, count->from), {&request_leads(), &filler_words(), &count_qualifiers()}) &&
        !only_names_count(clause.slice(0, count->from)) &&
        std::none_of(clause_openers.begin(), clause_openers.end(), [&](const auto& w) { return starts_with_phrase(clause, w); })) {
      cut = count->from;
    } else if (count && count->from > 0) {
      const std::size_t open = clause.typed.find_last_of(U"(（", count->from);
      const Text before = trimmed(clause.slice(0, count->from));
      if (open != npos && open > 0 && counts_only(trimmed(clause.slice(open + 1, clause.size()), U" )）"))) cut = open;
      // Only a count alone after the particle: "光合成を5枚のスライドで説明して" asks with it; a label
      // ("枚数は15枚で") names the count itself.
      else if (!before.empty() && without_closing_particle(before).size() < before.size() &&
               counts_only(clause.slice(count->from, clause.size())) && !labelled_field(clause)) {
        cut = count->from;
      }
    }
    if (cut == npos) {
      out.push_back(clause);
      continue;
    }
    out.push_back(trimmed(clause.slice(0, cut)));
    out.push_back(trimmed(clause.slice(cut, clause.size()), U" (（)）"));
  }
  return out;
}

std::vector<Text> split_clauses(const Text& text, std::size_t* list_from, bool subject_named) {
  if (list_from) *list_from = npos;
  std::vector<Text> out = counts_apart(split_clauses_at_marks(text));
  // "Maybe 7 slides: Lisbon, Porto, …", "8 Folien: Anbau, …": a count of the slides before a colon
  // asks on its own; what follows the colon is the first item.
  for (std::size_t k = 0; k < out.size(); ++k) {
    const std::size_t at = out[k].typed.find_first_of(U":：");
    if (at == npos || at == 0) continue;
    const Text head = trimmed(out[k].slice(0, at));
    Text item = trimmed(out[k].slice(at + 1, out[k].size()));
    const auto count = count_span(head);
    // Only the count and words that hedge it: "Erstelle 8 Folien: X" asks for the deck and names its subject.
    const bool hedged_count = count && nothing_but(cut_out(head, count->from, count->to),
                                                   {&filler_words(), &count_qualifiers(), &polite_words(), &articles()}) &&
                              std::none_of(making_verbs().begin(), making_verbs().end(), [&](const auto& verb) { return find_phrase(head, verb) != npos; });
    if (item.empty() || !count || !hedged_count || count->slide_word == npos || word_count(head) > 6 || holds_subject_marker(head) ||
        vehicle_in(item).from != npos || (k == 0 && !subject_named)) {
      continue;
    }
    out[k] = head;
    out.insert(out.begin() + static_cast<std::ptrdiff_t>(k) + 1, std::move(item));
    if (list_from) *list_from = k + 1;
    return out;
  }
  for (std::size_t k = 0; k + 1 < out.size(); ++k) {
    if (const std::size_t at = subject_label_of_list(out, k, subject_named); at != npos) {
      out[k] = trimmed(out[k].slice(at + 1, out[k].size()));
      if (list_from) *list_from = k;
      break;
    }
    const std::size_t at = list_colon(out[k]);
    if (at == npos) continue;
    Text item = trimmed(out[k].slice(at + 1, out[k].size()));
    out[k] = without_trailing_list_label(trimmed(out[k].slice(0, at)));
    out.insert(out.begin() + static_cast<std::ptrdiff_t>(k) + 1, std::move(item));
    if (list_from) *list_from = k + 1;
    break;
  }
  return out;
}

namespace {

// A Han character of the common block; Japanese writes kana between its words, so two Han characters
// about a space are Chinese.
bool chinese_han(char32_t c) { return c >= 0x4E00 && c <= 0x9FFF; }

}  // namespace

std::vector<Text> split_clauses_at_marks(const Text& text) {
  std::vector<Text> out;
  std::size_t start = 0;
  auto flush = [&](std::size_t end) {
    Text clause = without_colon_after_marker(without_chat_tail(without_marker(trimmed(text.slice(start, end)))));
    if (!clause.empty() && !chat_only(clause)) out.push_back(clause);
  };
  const auto& s = text.typed;
  const auto stops = sentence_stops(s);
  bool spaced_list = false;  // a Chinese list parted by spaces is being read
  for (std::size_t i = 0; i < s.size(); ++i) {
    const char32_t c = s[i];
    bool split = clause_mark(c) || stops[i];
    // Thai writes words together and puts a space between phrases ("การชาร์จ ระยะทาง และราคา").
    if (c == U' ' && i > 0 && i + 1 < s.size() && thai(s[i - 1]) && thai(s[i + 1])) split = !thai_abbreviation_after(s, i + 1);
    // "…ค่ะ 8 สไลด์": a particle of politeness closes a Thai sentence whatever script follows it.
    if (c == U' ' && i > 0 && i + 1 < s.size() && thai(s[i - 1]) && !thai(s[i + 1])) {
      static const List closings = {U"ค่ะ", U"คะ", U"ครับ", U"นะคะ", U"นะครับ", U"จ้ะ", U"จ้า", U"ค่า"};
      const std::u32string_view so_far = std::u32string_view(s).substr(start, i - start);
      if (std::any_of(closings.begin(), closings.end(), [&](const auto& w) { return so_far.ends_with(w) && so_far.size() > w.size(); })) split = true;
    }
    // "…, RMF ขอ 12 สไลด์": after a word in other letters, a verb of asking with a count after it opens a clause.
    if (c == U' ' && i > 0 && i + 1 < s.size() && !thai(s[i - 1]) && !is_space(s[i - 1]) && thai(s[i + 1])) {
      static const List asking = {U"ขอ", U"เอา", U"อยากได้", U"ทำ", U"ใช้"};
      static const std::u32string_view thai_numbers[] = {U"สอง", U"สาม", U"สี่", U"ห้า", U"หก", U"เจ็ด", U"แปด", U"เก้า", U"สิบ"};
      const std::u32string_view rest = std::u32string_view(s).substr(i + 1);
      for (const auto& verb : asking) {
        if (!rest.starts_with(verb)) continue;
        std::u32string_view after = rest.substr(verb.size());
        while (!after.empty() && is_space(after.front())) after.remove_prefix(1);
        const bool counted = !after.empty() && (digit_value(after.front()) >= 0 ||
                                                std::any_of(std::begin(thai_numbers), std::end(thai_numbers), [&](auto n) { return after.starts_with(n); }));
        if (counted) split = true;
      }
    }
    // "要讲 蛋白质 脂肪": after a Chinese lead of covering, spaces part the items of its list.
    if (c == U' ' && i > 0 && i + 1 < s.size() && chinese_han(s[i - 1]) && chinese_han(s[i + 1])) {
      static const List leads = {U"讲", U"講", U"包括", U"包含", U"涵盖", U"涵蓋"};
      const std::u32string_view so_far = std::u32string_view(s).substr(start, i - start);
      if (std::any_of(leads.begin(), leads.end(), [&](const auto& l) { return so_far.ends_with(l); })) spaced_list = true;
      if (spaced_list) split = true;
    }
    if (c != U' ' && split) spaced_list = false;
    // "ให้ผู้ปกครองในหมู่บ้าน": after people, a place they belong to goes on with the phrase.
    if (split && c == U' ' && i > 0 && thai_place_after(s, i + 1)) {
      std::size_t word = i;
      while (word > 0 && !is_space(s[word - 1])) --word;
      const Text people = Text::of(s.substr(word, i - word));
      if (s[i - 1] == U'ๆ' || names_people(people)) split = false;
    }
    if (c == U',' && i > 0 && i + 1 < s.size() && digit_value(s[i - 1]) >= 0 && digit_value(s[i + 1]) >= 0) split = false;
    if (c == U'・' && parts_one_name(s, i)) split = false;
    if (c == U',' && infinitive_clause_after(text, i + 1)) split = false;
    if (c == U',' && audience_label_alone(text.slice(start, i))) split = false;
    if (c == U',' && split) {
      std::size_t next = i + 1;
      while (next < s.size() && !clause_mark(s[next]) && !stops[next]) ++next;
      if (reading::relative_set_off(text.slice(start, i), text.slice(i + 1, next))) split = false;
    }
    // "o tym, jak …", "о том, как …": a demonstrative standing for the clause of "how" or "that" after it.
    if (c == U',' && correlative_before(text.slice(start, i), text.slice(i + 1, text.size()))) split = false;
    // " - ", " – ", " — ", " / " and " | " between phrases.
    if ((c == U'-' || c == U'–' || c == U'—' || c == U'/' || c == U'|') && i > 0 && is_space(s[i - 1]) && i + 1 < s.size() &&
        is_space(s[i + 1])) {
      // "topic - mobile app security": a dash after a label joins it to its value.
      split = c == U'/' || c == U'|' || (!label_alone(text.slice(start, i)) && !names_pair_across(text, i));
    }
    if (split) {
      flush(i);
      start = i + 1;
    }
  }
  flush(s.size());
  return out;
}

std::vector<Clause> clauses_by_line(const Text& text, bool subject_named) {
  std::vector<Clause> out;
  std::size_t start = 0;
  for (std::size_t i = 0; i <= text.size(); ++i) {
    if (i < text.size() && text.typed[i] != U'\n') continue;
    // Trimmed of spaces only before its marker is read: a dash is one too.
    const Text raw = trimmed(text.slice(start, i), U" \t");
    const Text line = marker_length(raw.typed) > 0 ? raw : trimmed(without_list_label(raw));
    start = i + 1;
    if (trimmed(line).empty()) continue;
    if (marker_length(line.typed) > 0) {
      const Text item = without_chat_tail(without_marker(line));
      if (!item.empty()) out.push_back({item, true});
      continue;
    }
    std::size_t from = 0;
    for (auto& clause : split_clauses(line, nullptr, subject_named)) {
      bool after_stop = false;
      if (const std::size_t at = clause.empty() ? npos : line.typed.find(clause.typed, from); at != npos) {
        std::size_t before = at;
        while (before > 0 && is_space(line.typed[before - 1])) --before;
        after_stop = before > 0 && std::u32string_view(U".!?。！？").find(line.typed[before - 1]) != std::u32string_view::npos;
        from = at + clause.size();
      }
      out.push_back({std::move(clause), false, after_stop});
    }
  }
  // "для туристов, которые едут впервые", "for the neighbours, who just moved in": a relative set apart by a comma that
  // says who the people before it are stays with them.
  for (std::size_t k = out.size(); k-- > 1;) {
    Clause& before = out[k - 1];
    if (out[k].listed || before.listed || out[k].opens_sentence || !reading::relative_of_listeners(before.text, out[k].text)) continue;
    before.text = Text::of(trimmed(before.text, U" ,").typed + U", " + trimmed(out[k].text).typed);
    out.erase(out.begin() + static_cast<std::ptrdiff_t>(k));
  }
  return out;
}

Text with_bracketed_list_below(const Text& text) {
  const std::size_t line_end = std::min(text.typed.find(U'\n'), text.size());
  const Text line = text.slice(0, line_end);
  const std::size_t open = line.typed.find_first_of(U"(（");
  if (open == npos || open == 0) return text;
  const std::size_t close = line.typed.find_first_of(U")）", open);
  if (close == npos || line.typed.find_first_of(U"(（", open + 1) < close) return text;
  // The bracket follows what asks for the deck and names its subject, in its own sentence: after a stop, a
  // bracket lists the parts of the item it follows ("… talk on pets. I'll cover food (hay, greens), space").
  Text before = trimmed(line.slice(0, open));
  for (std::size_t k = before.size(); k-- > 0;) {
    if (std::u32string_view(U".!?。！？।").find(before.typed[k]) == std::u32string_view::npos) continue;
    // "e.g.", "3.5": a stop inside a word ends no sentence.
    if (k + 1 < before.size() && !is_space(before.typed[k + 1]) && before.typed[k] < 0x0900) continue;
    before = trimmed(before.slice(k + 1, before.size()));
    break;
  }
  const VehicleAt vehicle = vehicle_in(before);
  if (vehicle.from == npos || before.empty() || !word_char(before.lower.back())) return text;
  // "covering the team, tools we use (Git, Jira)": with a list begun between the asking and the bracket,
  // the bracket belongs to the item it follows.
  if (vehicle.to != npos && vehicle.to < before.size() &&
      before.typed.find_first_of(U",，、;；", vehicle.to) != npos) return text;
  const Text inside = line.slice(open + 1, close);
  if (count_span(inside)) return text;
  std::vector<Text> items;
  std::size_t start = 0;
  for (std::size_t i = 0; i <= inside.size(); ++i) {
    if (i < inside.size() && std::u32string_view(U",，、;；").find(inside.typed[i]) == std::u32string_view::npos) continue;
    items.push_back(trimmed(inside.slice(start, i)));
    start = i + 1;
  }
  // Two items only with a joiner between the last ones ("(leaven, kneading and baking)").
  const bool joined = std::any_of(conjunctions().begin(), conjunctions().end(), [&](const auto& c) { return find_phrase(items.back(), c) != npos; });
  if (items.size() < 2 || (items.size() == 2 && !joined)) return text;
  for (const Text& item : items) {
    if (item.empty() || word_count(item) > 5) return text;
  }
  // The last item may carry the joiner of the list ("and brewing"): the points read it off as they do in a
  // sentence, so the lines take no marker, which would keep each whole.
  std::u32string out = line.typed.substr(0, open);
  while (!out.empty() && is_space(out.back())) out.pop_back();
  out += line.typed.substr(close + 1);
  for (const Text& item : items) out += U"\n" + item.typed;
  out += text.typed.substr(line_end);
  return Text::of(out);
}

Text listed(const Text& item) { return Text::of(U"• " + item.typed); }

Text without_asking_after_item(const Text& clause) {
  const Text text = trimmed(clause, U" .!。！");
  const auto all = words(text);
  if (all.size() >= 2 && hangul(text.typed.front())) {
    // Korean: "X(으)로 해 주세요", "X로 해줘", "X로 부탁해요": the item takes "(으)로" before a verb of doing or
    // asking, which closes the request.
    static const List verbs = {U"해", U"하", U"부탁", U"만들어", U"정리해", U"구성해"};
    for (std::size_t k = all.size() - 1; k >= 1 && all.size() - k <= 3; --k) {
      const std::u32string& verb = all[k].lower;
      if (std::none_of(verbs.begin(), verbs.end(), [&](const auto& v) { return verb.starts_with(v); })) continue;
      const std::u32string& item = all[k - 1].lower;
      const std::size_t particle = item.ends_with(U"으로") ? 2 : item.ends_with(U"로") ? 1 : 0;
      const char32_t end = trimmed(all.back()).lower.back();
      if (particle == 0 || item.size() <= particle || std::u32string_view(U"요줘다라해어").find(end) == std::u32string_view::npos) continue;
      // "A, B, C 순서로 구성해 줘": a noun of the order or focus of the items before goes with the verb.
      static const List order_nouns = {U"순서", U"순", U"위주", U"중심"};
      if (k >= 2 && one_of(order_nouns, item.substr(0, item.size() - particle))) return trimmed(text.slice(0, text.lower.rfind(item)));
      return trimmed(text.slice(0, text.lower.rfind(item) + item.size() - particle));
    }
    // "X 부탁해요", "X 부탁드립니다": the item, then "please" alone.
    if (all.size() >= 2 && trimmed(all.back()).lower.starts_with(U"부탁")) return trimmed(text.slice(0, text.lower.rfind(all.back().lower)));
  }
  // Japanese: "Xにしてください", "Xにしてほしい": the item takes "に" before "して".
  static const List japanese = longest_first({U"にしてください", U"にしてほしいです", U"にしてほしい", U"にしてね", U"にして"});
  for (const auto& ending : japanese) {
    if (text.size() > ending.size() && text.lower.ends_with(ending) && spaceless(text.lower[text.size() - ending.size() - 1]) &&
        text.lower[text.size() - ending.size() - 1] != U'の') {
      return trimmed(text.slice(0, text.size() - ending.size()));
    }
  }
  return clause;
}

std::vector<Text> split_sentences(const Text& line) {
  std::vector<Text> out;
  std::size_t start = 0;
  const auto& s = line.typed;
  const auto stops = sentence_stops(s);
  for (std::size_t i = 0; i <= s.size(); ++i) {
    bool stop = i == s.size();
    if (!stop) stop = std::u32string_view(U"。！？।").find(s[i]) != std::u32string_view::npos || stops[i];
    // "안녕하세요~ …": a tilde drawing out the last syllable before a space ends the sentence as "!" would.
    if (!stop && (s[i] == U'~' || s[i] == U'～') && i > 0 && (hangul(s[i - 1]) || (s[i - 1] >= 0x3040 && s[i - 1] <= 0x30FF)) &&
        (i + 1 == s.size() || is_space(s[i + 1]))) {
      stop = true;
    }
    if (!stop) continue;
    Text sentence = trimmed(line.slice(start, i));
    if (!sentence.empty()) out.push_back(sentence);
    start = i + 1;
  }
  return out;
}

}  // namespace tessaron::service::planner::reading

namespace tessaron::service::planner {

std::string without_list_marker(std::string_view text) { return reading::without_marker(trimmed(Text::of(text))).utf8(); }

}  // namespace tessaron::service::planner
