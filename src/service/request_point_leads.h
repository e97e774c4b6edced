// How a sentence leads into the points it names: a speaker who wants to talk about them ("I'd like to
// explain X", "quero explicar X", "Saya nak cerita pasal X", "อยากพูดเรื่อง X", "我想讲X"), a word of
// order after the first ("X ก่อน", "X first"), a clause about others ("most of them speak Spanish").
#pragma once

#include "service/planner_text.h"
#include "service/request_text.h"

namespace tessaron::service::planner::reading {

// The text without a speaker's lead: who speaks, a verb of wanting or of intent, then a verb of
// presenting and the preposition it takes. The text itself when it opens otherwise.
Text without_presenting_lead(const Text& text);

// Whether the text is only a speaker's wish to present, with nothing presented ("I'll present", "Vou
// apresentar", "我要讲"): what is left of a clause whose listeners were read off it.
bool only_a_wish_to_present(const Text& text);

// The text without a wish said last, with its infinitive and postposition ("… के बारे में बताना चाहता
// हूँ", "… hakkında konuşmak istiyorum"): the last item of a list in a verb-last language.
Text without_verb_last_wish(const Text& text);

// The text without a first-person subject that opens it in a verb-last language ("मैं", "저는", "私は").
Text without_first_person_subject(const Text& text);

// The text without a word that says it comes first, after it ("X first", "X ก่อน", "X trước").
Text without_trailing_first(const Text& text);

// Words that put an item after the one before it and never begin a noun ("then", "lalu", "然后"):
// they order a list even when they stand once.
const List& following_words();

// Words of order that lead the last step of a list ("finally", "y por último", "terakhir", "最后", "마지막으로").
const List& last_step_words();

// Verbs that put an item first, next or last, with the preposition before it ("start with X", "terminar con
// X", "finir par X", "ปิดท้ายด้วย X").
const List& ordering_verbs();

// The links between a verb of wanting and the infinitive after it ("to", "de", "zu", "untuk").
const List& ordering_links();

// Whether the text is a clause about others, opened by a pronoun of the third person ("most of them
// speak Spanish", "ils sont débutants"): context, never a point.
bool tells_of_others(const Text& text);

// The text without words that settle for it after the last item ("… would be great", "…就行", "… aja",
// "… 정도면 돼요").
Text without_acceptance(const Text& text);

// Whether the text only counts the items said before it ("those three things", "ces trois points").
bool counts_the_items(const Text& text);

// Whether the text says what the deck is for ("es para un intercambio escolar", "it's for my class").
bool tells_of_purpose(const Text& text);

// Whether a verb of dropping opens the text, after words of asking ("remove the intro", "bitte streiche X").
bool opens_with_drop(const Text& text);

// Whether a question word opens the text ("how to start", "was wir tun können", "porque se tornou X",
// "cómo se reparte"): an item said as an indirect question, never a clause of asking.
bool opens_with_question_word(const Text& text);

}  // namespace tessaron::service::planner::reading
