// Reads what a person asks of the planner, in any of the interface and deck languages: the subject
// within the request, its points, the slide count, tone, audience and the language asked for.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "service/request_positions.h"

namespace tessaron::service::planner {

// Points made one: "merge X and Y into Z". `into` is what the new point is called, or the parts as said.
// "split X into A and B": the point named, and the points that take its place.
struct SplitPoint {
  std::string point;
  std::vector<std::string> parts;
  bool own = false;  // its own halves: the deck's point is split at its "and"
};

struct Merge {
  std::vector<std::string> parts;
  std::string into;
  std::string as_said;  // the clause, a point of its own when it names none of the deck's points
  bool into_part = false;  // "merge X into Y": the point Y names keeps its words
  bool named = false;      // the new point's name was said ("… into one: Z", "… like 'Z'")
};

// One message read clause by clause.
struct Reading {
  std::optional<int> slide_count;       // as asked, before any range
  std::optional<std::string> tone;
  std::optional<std::string> audience;  // without its lead-in ("for", "pour", "के लिए")
  std::optional<std::string> language;  // a deck language asked for ("in German")
  std::optional<std::string> subject;   // what a label or a quoted title names ("Topic: X", titled "X")
  std::optional<std::string> renamed;   // the subject a later message changes to ("change the topic to X")
  bool refers_back = false;             // "I already listed them above"
  bool asks_translation = false;        // "translate it", with or without a language
  int count_step = 0;                   // "make it shorter" -1, "more detail" +1
  int count_change = 0;                 // "add 2 more slides" +2, "remove a slide" -1
  double count_factor = 0;              // "double it" 2, "halve the slides" 0.5, 0 when not said
  std::vector<std::string> dropped;     // what "drop the part about X", "without X" take out
  bool drop_verb_last = false;          // the last drop closed with its verb ("X不要了"): what follows is none of it
  std::vector<std::pair<std::string, std::string>> replaced;  // "swap X for Y": X goes, Y takes its place
  std::vector<std::string> added;       // what "add one on X", "voeg X toe" add (in `rest` as well)
  std::vector<std::string> whole;       // of those, what was said as one matter ("add one about X and Y"): never split
  std::vector<Placement> placed;        // points added with their place ("add X at the end"), not in `rest`
  std::vector<SplitPoint> split;        // a point made two ("split X into A and B")
  std::vector<Merge> merged;            // points made one ("merge X and Y into Z")
  std::vector<std::string> kept;        // clauses that keep a point ("keep X"; in `rest` as well): never dropped with the
                                        // items before a drop
  std::vector<std::string> rest;        // the clauses that are none of those
  bool opening = false;                 // the request that asks for the deck: no points yet to move
  std::optional<std::string> written_in;  // the whole message's language, when the identifier is sure: a number
                                          // word of another language alone in it is an item, not a count
};

// `answering_audience`: the message answers "who will watch", so one clause alone names them.
Reading read_message(std::string_view text, bool answering_audience = false);

// The points of clauses: split at each script's separators and conjunctions, lead-ins and list
// markers taken off. `conversation`: what the person wrote before, which tells the language of a short
// answer and so its conjunctions.
// `source`, when given, is the message the clauses were read from: where it shows them as items of one
// sentence's list, "and" splits only the last.
std::vector<std::string> points_of(const std::vector<std::string>& clauses, std::size_t limit, std::string_view conversation = {},
                                   std::string_view source = {});

// A request (the opening message, or a generation prompt) read as a person would.
struct Request {
  std::string title;                // the deck's title: the topic without the asking ("Photosynthesis")
  std::string subject;              // what headings name ("photosynthesis", "our bakery's sales")
  std::vector<std::string> points;  // points it lists
  Reading said;                     // count, tone, audience and language it names
  bool names_subject = true;        // false when it asks for a presentation and names no subject
};
Request read_request(std::string_view text, std::size_t point_limit);

// "a deck on saving for teenagers" | "6 slides, for the school counsellors": once a later message names who watches
// without changing its mind, the "for" the opening read as its listeners belongs to the subject; the subject
// with it, as said.
std::optional<std::string> subject_with_its_for(std::string_view opening, std::string_view later);

// The deck language a text is written in, when its script or its words tell; none when unsure.
std::optional<std::string> written_language(std::string_view text);

// The language of a text written in none of the deck languages ("it" for Italian); none otherwise.
std::optional<std::string> other_language(std::string_view text);

bool names_listeners(std::string_view text);
// "It's about X": a message that names the subject, which answers no question of who watches.
bool names_a_subject(std::string_view text);
// A short message that is listeners and nothing else ("Year 4 pupils", "Todo el personal").
bool only_names_listeners(std::string_view text);

// "One more slide, then?", "Halbiere die Anzahl der Folien bitte", a question: a reply that asks for
// something of another kind and names no listeners.
bool asks_something_else(std::string_view text);

// Whether a message asks for a point to be added ("add one on X"): no answer naming listeners.
bool adds_point(std::string_view text);

// Whether what a person drops ("the part about planning") names the point ("Planning").
bool names_point(std::string_view named, std::string_view point);
// "drop the g and the j": what is named, parted at its conjunctions when no one point holds it whole and each part
// names a point of its own; as said otherwise.
std::vector<std::string> named_apart(std::string_view named, const std::vector<std::string>& points);
// How well a loose name ("the glass ones", "die Punkte Rauchmelder", "disposal") names a point by its words: the
// words of the name, once its stand-ins for "point" are off, found in the point or sharing their stem. 0 for none.
int loose_naming_score(std::string_view named, std::string_view point);

// Without a list marker ("- ", "• ", "1. ", "a) ") in front.
std::string without_list_marker(std::string_view text);

// The audience without a lead-in ("For my cooking club" gives "my cooking club").
// `labelled_in`: the message they were read from; a label's value there ("Audience: parents at our open day") is kept
// whole, the occasion with them.
std::string audience_without_lead(std::string_view audience, std::string_view labelled_in = {});

// The phrase before a subordinate clause or aside ("Magma rises because it is lighter" gives
// "Magma rises"); the text itself when it has none or the phrase would be too short to stand.
std::string main_phrase(std::string_view text);

}  // namespace tessaron::service::planner
