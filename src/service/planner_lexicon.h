// The words the planner reads requests by, in the interface and deck languages: request lead-ins,
// count words, tones, audiences, separators and conjunctions, instruction phrases.
#pragma once

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace tessaron::service::planner {

// The words as a list, longest first, so that a phrase wins over the word it starts with; words of the
// same length keep their order.
std::vector<std::u32string> longest_first(std::vector<std::u32string> words);
std::vector<std::u32string> longest_first(std::initializer_list<const char32_t*> words);

struct NumberWord {
  std::u32string word;  // lower case
  int value;
};

// Number words of every language, longest first ("dix-sept" before "sept").
const std::vector<NumberWord>& number_words();
// The same words alone, for texts read as nothing but words of a kind.
const std::vector<std::u32string>& number_word_list();
// Words a count is counted in ("slides", "Folien", "장", "枚", "شرائح").
const std::vector<std::u32string>& slide_words();
// Words between a number and its slide word ("a dozen of slides", "une douzaine de diapositives").
const std::vector<std::u32string>& count_connectors();

// Words that may stand around a count, a tone or an instruction without adding a point of their own
// ("maybe", "please", "bitte", "으로 해 주세요").
const std::vector<std::u32string>& filler_words();

const std::vector<std::u32string>& tone_words();
const std::vector<std::u32string>& tone_markers();  // "tone", "Ton", "톤", "口調"

// Conjunctions that join points ("and", "und", "y", "và", "และ", "और", "및").
const std::vector<std::u32string>& conjunctions();
// Words of contrast: "but", "pero", "aber", "tapi", "nhưng", "แต่", "लेकिन", "但", "でも", "하지만".
const std::vector<std::u32string>& contrasts();
// Words that lead from a reason to what follows from it: "so", "deshalb", "donc", "jadi", "nên", "所以", "그래서".
const std::vector<std::u32string>& consequence_words();

// What a request opens with before its subject, by the part each word plays: who asks or is asked
// ("I", "you", "mir"), asking modals ("could", "kannst", "pouvez"), wanting ("need", "möchte"),
// making ("make", "erstelle", "做") and politeness ("please", "bitte", "请"). request_leads is all of them.
const std::vector<std::u32string>& asking_pronouns();
const std::vector<std::u32string>& asking_modals();
const std::vector<std::u32string>& wanting_verbs();
const std::vector<std::u32string>& making_verbs();
const std::vector<std::u32string>& polite_words();
const std::vector<std::u32string>& request_leads();
// Leaving the points to the planner: "you decide", "lo que tú veas", "特になし", and words of negation
// before the word for points ("no specific points", "keine bestimmten Punkte").
const std::vector<std::u32string>& deferrals();
const std::vector<std::u32string>& negations();
// Articles and words of quantity before the thing asked for ("a", "some", "eine", "一份").
const std::vector<std::u32string>& articles();
const std::vector<std::u32string>& request_tails();
// Chinese measure words: "一份", "一个" before the kind of presentation count nothing.
const std::vector<std::u32string>& measure_words();  // at the end in SOV languages
// Kinds of presentation ("presentation", "lesson", "Vortrag", "수업"): a request names one before its subject.
const std::vector<std::u32string>& vehicle_words();
// Words that introduce a subject after a vehicle ("on", "about", "sur", "über", "sobre", "về").
const std::vector<std::u32string>& subject_markers();
// Postpositions that close the subject before the kind of presentation in languages that put the
// verb last ("hakkında", "पर", "के बारे में").
const std::vector<std::u32string>& subject_postpositions();
// Words that qualify a count ("about", "around", "environ", "около", "khoảng").
const std::vector<std::u32string>& count_qualifiers();
// What opens a point, by how it is built: a joiner alone ("and", "also", "mit"), or a verb of
// covering after words of asking, with what it adds and its subject marker ("it should cover", "add
// one on", "nous devrions parler de", "wir sollten über").
const std::vector<std::u32string>& point_joiners();
// Words that lead into items spelling out what came before ("i.e.", "d.h.", "ou seja", "yaitu", "यानी", "つまり").
const std::vector<std::u32string>& item_leads();
// Sounds and words that open a message or a clause and say nothing ("um", "음", "あ", "ach was", "afinal", "嗯").
const std::vector<std::u32string>& interjections();
const std::vector<std::u32string>& point_verbs();
const std::vector<std::u32string>& point_openers();  // "it", "we", "should", "a", "one", "slide"
// What follows the point in languages that put the verb last ("を入れて", "을 포함해 주세요").
const std::vector<std::u32string>& point_tails();
// Labels of a list ("topics", "key points", "Themen"): a clause "Topics: a" holds the point "a".
const std::vector<std::u32string>& point_labels();

// Audience: words before the listeners ("for", "pour", "für", "dành cho", "สำหรับ", "面向") and after
// them in languages that put it last ("के लिए", "을 위한", "向け").
const std::vector<std::u32string>& audience_leads();
const std::vector<std::u32string>& audience_tails();
const std::vector<std::u32string>& audience_labels();  // "audience:", "Zielgruppe:"
// Words that start a clause about something else ("that", "who", "qui", "die", "yang").
const std::vector<std::u32string>& clause_starters();
// Nouns that name listeners ("students", "investors", "Schüler", "학생", "投資家").
const std::vector<std::u32string>& listener_words();

// Asking for a language: verbs ("translate"); the languages' names come from the locale data.
const std::vector<std::u32string>& translate_words();
// The verbs alone ("translate it" names no language and leaves the deck's as it is).
const std::vector<std::u32string>& translate_verbs();
// Referring back to what was said, by how it is built: a word for "above" alone ("see above", "wie
// oben"), or a verb of saying with "already" or "as" ("I already listed them", "as I said", "wie
// gesagt", "前にも言った").
const std::vector<std::u32string>& back_places();
const std::vector<std::u32string>& back_times();
const std::vector<std::u32string>& as_markers();
const std::vector<std::u32string>& saying_verbs();


// Follow-ups that edit the brief, read by how they are built rather than phrase by phrase:
// [verb] [it] comparative [slides | detail] ("make it shorter", "fewer slides", "mehr Details"),
// drop marker + what ("drop the part about X", "without X", "Xを削除して"), and [verb] [it] [in] a
// language ("put it in German"). Verbs that set or change something ("put", "mach", "mets", "pon").
const std::vector<std::u32string>& edit_verbs();
// Pronouns and demonstratives that stand for the deck ("it", "es", "le", "lo", "het", "его").
const std::vector<std::u32string>& deck_pronouns();
// Comparatives that shrink or grow the deck ("shorter", "weniger", "moins", "短く", "줄여").
const std::vector<std::u32string>& fewer_words();
const std::vector<std::u32string>& more_words();
// What such a comparative counts in besides slides ("detail", "depth", "Details", "détails") and how
// much ("a bit", "etwas", "un peu", "少し").
const std::vector<std::u32string>& extent_words();
// Markers that drop a point: before it ("drop", "without", "ohne", "去掉") or after it in languages that
// put the verb last ("を削除して", "빼 주세요", "हटा दो"), and the separable particle ("lass X weg").
const std::vector<std::u32string>& drop_leads();
const std::vector<std::u32string>& drop_tails();
// Possessive determiners ("my", "unsere", "nos", "mis", "la mia", "mijn", "moich", "наших"): after a
// word of purpose ("for", "per", "для") they open the listeners, whatever noun follows.
const std::vector<std::u32string>& possessives();

// Words that open a subordinate clause ("because", "which", "weil", "parce que"): a simpler bullet
// keeps the phrase before them.
const std::vector<std::u32string>& subordinators();

}  // namespace tessaron::service::planner
