// Requests written as a form: "Topic: X", "audience = Y", "slides - 12", "Thema ist Z", "主题是…",
// "주제는 …", "Presentation: X". A label names the field of the brief its value fills, and is never a
// point itself.
#pragma once

#include <optional>
#include <vector>

#include "service/planner_text.h"
#include "service/request_text.h"

namespace tessaron::service::planner {
struct Reading;
}

namespace tessaron::service::planner::reading {

enum class Field { subject, listeners, count, tone, points };

struct Labelled {
  Field field;
  Text value;                // empty for a label alone ("Points:" before a list)
  std::optional<int> count;  // for a count label, the number asked for
  Text rest;                 // a further labelled field after a stop ("Topic: X. audience: Y")
};

// The field a clause fills when it opens with a label and its separator (":", "-", "=", a copula
// such as "is", "ist", "là", "是", a particle such as "는", "は"), after an article or a kind of
// presentation ("The audience is", "Sunum konusu:", "발표 주제:"). A kind of presentation alone as
// the label ("deck:", "Präsi:", "幫我做個簡報：") names the subject.
std::optional<Labelled> labelled_field(const Text& clause);

// Fills the reading's field from a label; what of it is content: a list label's value, or a subject
// named when the reading already has one. `listeners_apart`: another sentence names who watches, so a
// "for X" in the subject is the subject's own.
std::optional<Text> filled_from_label(const Labelled& label, Reading& reading, bool listeners_apart = false);

// Whether a clause of the sentence names who watches by their label ("the audience is", "Người xem là",
// "청중은", "Dinleyiciler").
bool labels_listeners(const Text& sentence);

// The words that label the subject ("topic", "Thema", "विषय", "主题").
const List& subject_label_words();

// The words that name what follows them as a title ("called", "intitulé", "llamado", "под названием").
const List& title_naming_words();

// Whether the text is nothing but the label of a list ("các ý", "the main points"): no point itself.
bool names_list(const Text& text);

// The words before a colon that opens a list without the label of the list and the "with" that joins
// it on ("…über Wasser mit folgenden Punkten" gives "…über Wasser", "…for my class topics" gives "…for
// my class").
Text without_trailing_list_label(const Text& head);

// Whether the text is nothing but a label, so that a dash after it joins it to its value ("topic -
// mobile app security") instead of splitting the clause.
bool label_alone(const Text& text);

// The lines of a request written as a form: a label alone on its line joined to the value on the
// next ("Audience:" / "teachers"), the label of a list that closes a line taken off, empty lines
// left out.
std::vector<Text> lines_of_form(const std::vector<Text>& lines);

// A line without the label of a list that closes it ("Sections:", "Los puntos:", "入れてほしいのは："):
// the list follows on the next lines.
Text without_list_label(const Text& line);

// A title in quotes after "titled", "called", "intitulée", "mit dem Titel", or in «…», 「…」, 『…』:
// the title, and the clause without it.
struct Titled {
  Text title;
  Text rest;
};
std::optional<Titled> quoted_title(const Text& clause);

// Marks inside quotes held apart while a message is cut into clauses, so that a quoted unit is never
// split at its colon or comma, and given back after.
Text with_quoted_marks_held(const Text& text);
std::string with_quoted_marks_back(const std::string& text);

// The text without a quotation mark whose partner was cut off with the words around it ("Growth\" and its
// limits", "Physique « La réfraction").
std::string without_unpaired_quotes(const std::string& text);

// A subtitle after a spaced dash ("Zrób prezentację: pierogi – historia i przepisy, 10 slajdów"): the
// dash held as one of the marks above, so that the title and its subtitle stay one unit. The subtitle
// is a short phrase after a short subject that a label, a colon or a marker names, and only a count, or
// nothing, follows it: items after it are points ("a deck on bees – pollination, honey, hives").
Text with_subtitle_dash_held(const Text& line);

// Points said before the request that points back to them: "A, B and C: those are the things I want in a
// deck about X" reads as "deck about X: A, B and C", the rest of the line after it. The line as it is
// when it does not open so.
Text with_points_after_request(const Text& line);

// Quoted words as a point: the marks off, and the noun that names them a point with its article
// ("ajoute un point « X »" reads as "ajoute X", "add a slide 'X'" as "add X").
Text with_quoted_items_bare(const Text& clause);

// A text that is nothing but a title in its quotes ("“Quiet power: introverts at work”"): the title.
std::optional<Text> quoted_whole(const Text& text);

// A heading over a list: a kind of presentation with whom or what it is for, a colon, and the subject
// ("Presentation for new volunteers: Food bank logistics", "중학생을 위한 발표 자료: 기후 변화"). The
// subject, and the head without it; nullopt when the head names a subject itself, or what follows the
// colon is a run of items.
std::optional<Titled> headed_subject(const Text& line);

// A kind of presentation of a field, a colon and the subject in that field ("des slides de SVT :
// photosynthèse et respiration", "una clase de biología: la célula"): the subject, and the head. One
// phrase follows the colon, no run of items.
std::optional<Titled> field_heading(const Text& line);

// A later message that changes the subject: a verb of changing, the label of the subject and what it
// becomes ("change the topic to X", "muda o tema pra 'X'", "ändere den Titel in X", "đổi chủ đề thành
// X", "テーマをXに変えて"). The new subject, without quotes; nullopt when the clause does not read so.
std::optional<Text> renamed_by_label(const Text& clause);

// "The deck is about X", "La presentación es sobre X": the deck, a copula and a marker of the subject
// name it; X.
std::optional<Text> deck_said_about(const Text& clause);

// Verbs of changing that take the noun of a field and then what it becomes ("change the title to X").
const List& changing_verbs();

// The same, with the new subject in quotes, read from a whole message before it is cut into clauses:
// the subject, and the message without the change.
std::optional<Titled> quoted_renaming(const Text& text);

// A clause that puts one quoted point in another's place ("Rename 'X' to 'Y'", "'X' को 'Y' कर दो"): what
// goes and what comes, read whole whatever words stand inside the quotes, and the rest of the message.
struct QuotedReplacement {
  Text out, in;
  Text rest;
};
std::optional<QuotedReplacement> quoted_replacement(const Text& text);


}  // namespace tessaron::service::planner::reading
