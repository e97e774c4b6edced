// The first message of a chat: whether it names anything but the asking ("hey, I need a deck by friday",
// "J'ai besoin d'une présentation", "मुझे एक प्रेजेंटेशन बनानी है" name no subject, so the chat asks what it
// is about), and where its subject ends: before who asks, or before a verb of talking put last.
#pragma once

#include <optional>
#include <string_view>
#include <utility>

#include "service/planner_text.h"

namespace tessaron::service::planner {

// Whether every clause of the message is words of asking, the kind of presentation, when it is due, how
// quick or short, counts and politeness.
bool names_nothing_but_the_asking(std::string_view message);

// Whether every clause of the message, past greetings, tells of who asks: who they are, or what they
// sell or run ("Chào bạn! Cửa hàng mình bán đồ gốm.", "We run a small bakery."). It names no subject.
bool tells_only_of_asker(std::string_view message);

namespace reading {

// "Moin", "Coucou !", "您好": a clause that only greets, with the words that address the one asked.
bool greets_only(const Text& clause);

// A clause that asks for the deck and names nothing else ("Kannst du Folien dafür machen?", "can you make
// slides for it?"): it is no point.
bool only_asks_for_deck(const Text& clause);

// The subject without words about the deck around it: a placeholder before it ("something on X"), a
// softener ("讲一下X"), and when or how many after it ("X this weekend", "X sebanyak").
Text subject_without_words_around(Text subject);

// A clause that tells why or when and names no content: a reason ("porque a maioria é de Espanha",
// "외국인 앞에서 하는 거라"), or who meets when ("we meet next Tuesday").
bool aside_of_context(const Text& clause);

// A sentence that tells who asks, what they run or where they are ("Je tiens une petite librairie.",
// "Я медсестра.", "Küçük bir butik otelim var.") and asks for nothing: it names no subject.
bool tells_of_asker(const Text& sentence);

// The same, or a statement of who asks made with the pronoun left out ("手芸店を経営しています"), or, when a
// sentence after it asks (`asked_after`), through what they own ("Our shop sells silk.", "ร้านเราขายผ้าไหม").
bool tells_of_asker_before_asking(const Text& sentence, bool asked_after);

// "I'm a teacher and I need slides on X", "Ich bin Ingenieurin bei … und soll X vorstellen": what follows
// a first clause that tells of who asks; nullopt when the clause does not open so.
std::optional<Text> asked_after_asker(const Text& clause);

// A clause beside an edit that says why ("mach sie auf Französisch, viele unserer Kunden kommen aus der
// Romandie", "make it shorter, they don't have much time"): a statement with a subject of its own.
bool reason_beside_edit(const Text& clause);
// "so that X comes second", "damit X vorne steht", "让X排第二", "Xが2番目になるように": what an edit is for.
bool tells_purpose(const Text& clause);
// "X is too advanced", "das ist zu lang", "c'est trop long": a judgement of too much, the reason for an edit beside it.
bool judges_too_much(const Text& clause);

// A statement opened by a pronoun of the third person or of "we" ("they're going on a trip", "on fait un
// échange avec eux"): what follows the listeners in an answer about them.
bool statement_about_them(const Text& clause);

// "Ce sont les parents de mes clients qui la verront", "It's the night shift who will watch it", "Son
// los abuelos quienes lo verán": a cleft sentence whose relative clause watches; the watchers.
std::optional<Text> watchers_in_cleft(const Text& clause);

// Whether a sentence says who watches and nothing else: a cleft, their role, or them as the ones who watch.
bool names_watchers(const Text& sentence);

// German names whom a verb of presenting shows to in the dative, before what it shows ("den Bürgern der
// Gemeinde | unser neues Projekt vorstellen", "meinem Team | die Zahlen zeigen"): the two, when `said`
// holds such a verb and the phrase opens so.
std::optional<std::pair<Text, Text>> dative_before_object(const Text& phrase, const Text& said);

// The subject without who asks said after it ("the water cycle | for me", "o ciclo da água | pra mim",
// "vòng tuần hoàn nước | cho mình"): the asker is neither the subject nor the listeners.
Text without_asker_after(const Text& subject);

// German and Dutch put the verb of talking last: "… über |die neue Kantine| (zu) sprechen", "… over |het
// nieuwe rooster| praten". The object after the marker; nullopt when the clause does not end so.
std::optional<Text> object_before_final_talking_verb(const Text& clause);

}  // namespace reading

}  // namespace tessaron::service::planner
