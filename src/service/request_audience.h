// Who a request says will watch: "for the sales team", "Audience: parents", "छात्रों के लिए",
// "给外国游客看的".
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "service/planner_text.h"

namespace tessaron::service::planner::reading {

struct AudienceFound {
  std::string who;
  Text rest;
};

// A clause that is only a verb of watching, left over from "ให้ X ดู".
bool only_watching(const Text& clause);

// Whether a space at `at` ends a Thai phrase: one after a Thai word, with no figure or class code after it.
bool thai_phrase_ends_at(const Text& text, std::size_t at);

// Whether a word names people: a listener noun, or a noun built to name persons ("-eurs", "들", "นัก…").
bool names_people(const Text& word);
// Words that qualify people by age or experience before their noun ("new", "young", "nuevos", "neue").
const std::vector<std::u32string>& newcomer_words();
// "drivers", "riders", "trainees": an English plural of an agent noun, which names people after a word of newcomers.
bool agent_plural(const Text& word);

// Whether a word names a gathering where a deck is shown ("meeting", "charla", "vergadering").
bool names_gathering(const Text& word);

// Them with the article their word of "to" held ("aux élus" gives "les élus", "ai soci" "i soci"), unless they open
// with a determiner of their own.
Text with_held_article(const Text& who, std::u32string_view marker, const Text& clause);

std::optional<AudienceFound> audience_of(const Text& clause, bool answering, bool holds_subject);

// "faccio un incontro con i genitori. Vorrei una presentazione per loro": people a gathering before is held with, when the
// deck is asked "for them".
std::optional<Text> people_pointed_back(const Text& text);

// Whether `after`, set apart by a comma, is a relative that says who the people closing `before` are
// ("для туристов, | которые едут впервые").
bool relative_of_listeners(const Text& before, const Text& after);

// "für Familien, | die gerade eingezogen sind", "dla turystów, | którzy …": a relative of a language that sets every
// relative off by a comma, after people, of any length.
bool relative_set_off(const Text& before, const Text& after);

// "…, um sie unserem Chor zu zeigen", "… à présenter aux élus", "… để trình bày với ban giám khảo": the purpose of
// showing the deck to someone, said after the subject. `who` is them, `rest` the text before the purpose.
// `own_clause`: the purpose opens the text, said apart ("um sie den Nachbarn zu zeigen").
std::optional<AudienceFound> shown_to_as_purpose(const Text& text, bool own_clause = false);

// "自治会の集まりで使います", "아파트 회의에서 할 거예요", "Pour la fête du quartier": a clause that only names the
// gathering where the deck is shown, with no listeners and no content.
bool names_only_occasion(const Text& clause);

// "Le public", "The audience", "Posluchači": a label of who watches alone, its article aside, which a comma
// parts from what names them ("Le public, ce sont les membres du club").
bool audience_label_alone(const Text& text);

// "… sobre educação financeira para crianças, para os pais da escola": a clause from `from` on that is only a
// phrase of benefit naming listeners, so an earlier phrase of benefit belongs to the subject.
bool listeners_named_apart(const std::vector<Text>& clauses, std::size_t from);

// An answer of who watches that is listeners and their class alone, split only where words part
// ("นักเรียน ม.2"): the listeners whole.
std::optional<std::string> listeners_answer(const Text& answer);

// "Duitse toeristen, dus graag in het Duits" once its language is read: an answer of who watches that goes on
// to ask for something else. The listeners end where the asking clause starts.
std::optional<AudienceFound> listeners_before_asking(const Text& answer);

// "the cubs, ages 6-9. reef knot, hitch. 5 slides": an answer whose first sentence names the listeners alone,
// their ages or class beside them, before sentences that ask for more. `who` is that sentence, `rest` what follows.
std::optional<AudienceFound> listeners_sentence_first(const Text& answer, bool with_ages_only = false);

// "Our chess circle.", "Unsere Theatergruppe.": a sentence of a request that is only a group or people of the one who
// asks, a possessive opening them; the phrase without its stop.
std::optional<Text> own_group_alone(const Text& sentence);

// "對象是外國遊客", "Publikum: Eltern": a clause that opens with the label of who watches and names them, alone.
std::optional<Text> labelled_listeners(const Text& clause);

}  // namespace tessaron::service::planner::reading
