// Who watches, told inside a sentence of context: the indirect object of a verb of presenting,
// showing or sharing ("presentar X ante la junta", "向董事会汇报X", "प्रबंधन टीम के सामने X पेश करना"), a noun
// of their role ("Penontonnya X", "生徒は X です") or the one who watches ("vue par X", "X이 볼 거예요").
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "service/planner_text.h"
#include "service/request_audience.h"

namespace tessaron::service::planner::reading {

// Listeners a verb of presenting (or a kind of presentation) is told to; `rest` is the clause without
// them and their marker, so the verb keeps its object.
std::optional<AudienceFound> listeners_told_to(const Text& clause);

// Listeners without a verb of showing read with them ("mostrar a mis vecinos"), and what is left without the
// purpose of showing the kind was made for ("des diapos … à montrer").
AudienceFound without_verb_of_showing(AudienceFound found);

// "É pra mostrar", "để trình bày", "La voy a presentar", "I'm going to present it": a verb of telling or showing
// with only who tells, a word of purpose or time and the deck's pronoun before it, what is left when the
// listeners after it are read.
bool only_telling(const Text& clause);

// A sentence that only says who watches, by their role or as the one who watches: the listeners, and
// nothing left of the clause.
std::optional<AudienceFound> watchers_named(const Text& clause);
// Without the word that opens a clause of cause ("because", "comme", "vì", "因为").
Text without_cause_opener(const Text& clause);

// "स्पेन से आए …": "से" before a participle of coming says where the listeners come from, and is theirs.
bool says_where_listeners_come_from(const std::u32string& word, const std::u32string& next_word);

// Listeners without the copula or particles that close a sentence of who watches ("… होंगे", "… です", "… ครับ").
Text without_watchers_closing(const Text& who);

// The object of a verb of presenting that takes it bare before itself ("नई बिक्री रणनीति पेश करनी है"), or a
// kind of work presented with a marker of its subject ("apresentar um trabalho sobre X"): its subject.
std::optional<Text> told_subject(const Text& clause);

// "Our family reunion is in August and I want a slideshow about X", "我是小学老师，要讲春节习俗": where the
// clause that asks stands after a first clause of context, one that says what is and names no kind of
// presentation; nullopt when the clauses do not read so.
std::optional<std::size_t> after_context_clause(const std::vector<Text>& clauses);

// The same within one clause, the two joined by a conjunction: what asks, without its words of asking.
std::optional<Text> asked_after_context(const Text& clause);

// "Ich muss die neue Cloud-Strategie vorstellen. Kannst du 10 Folien zu Kosten, Sicherheit und Zeitplan
// machen?": when what the asking names opens a list of three or more (the clauses of the asking after the
// first go on with it) and a clause of context presents a subject, that subject and what the asking named
// as its first points.
std::optional<std::pair<Text, std::vector<std::string>>> subject_told_before_list(const Text& named, const std::vector<Text>& asking,
                                                                                   const std::vector<Text>& context);

// "Because my parents will watch, keep it simple: a deck about X", "부모님이 보실 거라서 …": a first clause that gives
// who watches as the reason for what is asked. The listeners, and the request after the clause and the wish of
// style that follows from it. `alone`: the message may say nothing else (a later one in the conversation).
std::optional<AudienceFound> watchers_given_as_reason(const Text& text, bool alone = false);

}  // namespace tessaron::service::planner::reading
