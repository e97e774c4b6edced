// What a clause asks of the deck's language: a deck language named in any language and any shape, a
// translation that names none, and the reasons given for a language, which are no content.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "service/planner_text.h"

namespace tessaron::service::planner::reading {

// A clause that asks for a deck language: the language's name (in any language, from the locale data)
// with nothing but words of asking around it. "A lesson in French grammar" asks for none. A language
// that is no deck language ("in Italian") is asked for with an empty code.
std::optional<std::string> language_asked(const Text& clause);

// A deck language asked for within the clause that asks for the deck ("a deck about X in Vietnamese",
// "una presentación en inglés sobre X", "… dalam bahasa Inggris"), and the clause without it; the code
// is empty for a language that is no deck language ("a deck about X in Italian").
struct LanguageWithin {
  std::string code;
  Text rest;
};
std::optional<LanguageWithin> language_within(const Text& clause);

// "Half of them are from Mexico, so please write it in Spanish": the text without the clause that says
// why a language is asked for, which is no content. `reasons`, when given, receives each clause taken out
// without its word of cause, for the listeners it may name ("… in English, because tourists will watch").
Text without_reasons_for_language(const Text& text, std::vector<Text>* reasons = nullptr);

// "Idioma da apresentação: inglês", "Sprache der Folien: Englisch": a head that names the deck's language
// (the word for language, with the kind it is of), then the name alone after a colon.
std::optional<std::string> language_labelled(const Text& clause);

// "vou apresentar numa feira …", "I'm presenting it at a fair …": a verb of presenting in the first person,
// then where or to whom; said after the asking for a language, it is the language's reason.
bool tells_occasion(const Text& reason);

// "Parameswara, perdagangan rempah, Portugis", "Deutsch, Französisch, Italienisch", "• Portuguese": a
// language's name alone among three items or more, or on a line of a list, is an item (a people, a
// language the deck is about), never the deck language asked for.
bool language_named_as_item(const std::vector<Text>& clauses, std::size_t k, bool listed = false);

// A request whose asking clause, its language taken out, names only the kind ("Quero a apresentação em
// espanhol, sobre o café brasileiro"): the subject the clause after it opens with a marker, a label of
// the content and a marker ("nội dung về X") or a verb of presenting ("讲长城的历史") names.
std::optional<Text> subject_opening(const Text& clause);

// Whether a clause is a label of the content with one item and no list ("内容は京都の観光スポットで",
// "Inhalt: die Berliner Mauer"), `content` being what reading it left; and that item as a point reads it.
bool names_one_content(const Text& clause, const Text& content);
Text one_item(const Text& content);

// "translate it", "kannst du das übersetzen": asks for a language without naming one.
bool only_asks_translation(const Text& clause);

}  // namespace tessaron::service::planner::reading
