// The kind of presentation a request asks for and the subject it names, in languages that name the
// kind first and in those that name the subject first.
#pragma once

#include <cstddef>
#include <optional>
#include <vector>

#include "service/planner_text.h"
#include "service/request_text.h"

namespace tessaron::service::planner::reading {

Text without_request_leads(Text text);

// "the head of my department asked me to put together …", "I've been asked to prepare …", "I have to make …": someone's bidding
// or a duty, then a verb of making: what follows the bidding; nullopt when the text does not read so.
std::optional<Text> after_bidding(const Text& text);

// Where the first word naming a kind of presentation, or slides, stands; npos when none does. The word
// for a presentation is one stem in most languages that write it in Latin or Cyrillic ("presentazione",
// "presentatie", "prezentacja", "презентация").
struct VehicleAt {
  std::size_t from = npos, to = npos;
};
VehicleAt vehicle_in(const Text& text);

// A word that stands for the kind already named in the chat, or none at all, between the asking and a
// subject marker: "I want |one| about X", "quero |uma| sobre X", "|Bikinkan| tentang X" (the verb, for none).
// npos when the text does not read so.
VehicleAt kind_stand_in(const Text& text);

// Whether a subject marker of two letters or more stands in the text ("a workshop about giving a talk").
bool holds_subject_marker(const Text& text);

// Articles, a few words of asking and a kind of presentation, then a subject marker: where the
// subject starts ("a short lesson on |photosynthesis", "tu peux me faire une présentation sur |la
// permaculture"); npos when the text does not open so. The words before the kind ask for it: no
// subject marker stands among them.
std::size_t after_vehicle(const Text& text, bool* vehicle_only);

// In languages that put the subject first: "광합성에 대한 수업", "光合成の授業", "光合成についての授業";
// with a postposition and the asking after the kind: "X hakkında bir sunum hazırlar mısın", "X पर एक
// प्रस्तुति बना सकते हैं", "마케팅 전략 발표 준비 중이에요".
std::optional<Text> subject_before_vehicle(const Text& text);

// The subject that a marker of the subject names, in languages that do not open with a kind of
// presentation: before a Japanese or Korean postposition ("…について", "…에 대한"), after a Chinese
// preposition up to the noun it qualifies ("关于…的简报"), or after a marker that opens the request
// ("Sobre la Revolución Mexicana").
std::optional<Text> subject_by_marker(const Text& text);

// Words and phrases of time ("tomorrow", "la semaine prochaine", "来週", "कल"): when the talk is, never
// part of what it is about.
const List& time_words();
// Words that open the time a deck is for ("before the exam", "avant la réunion").
const List& time_openers();

// Whether what follows "for" is what the deck is made for, school work or an occasion ("my homework",
// "tugas sekolah", "the board meeting"), rather than who watches.
bool names_purpose(const Text& text);

// The subject without a time or a purpose said after it ("sampah plastik | minggu depan", "volcanoes | for
// tomorrow", "batik | buat tugas sekolah").
Text without_time_after(Text subject);

// The subject without a phrase of where, owned by who asks, before a marker of the topic ("my floor about | X").
Text without_owned_place_before_topic(const Text& subject);

// The subject without what it is for, school work or a lesson, said after it ("X für die Schule").
Text without_purpose_only_after(const Text& subject);

// Whether the subject only points back to one named before it ("इस विषय पर", "on this topic", "sobre este
// tema"): the subject is what stands before.
bool points_back(const Text& subject);

// "X — इस पर एक प्रस्तुति बनाइए", "X: make a deck on this": a clause that asks for the deck on what was named
// before it.
bool asks_for_deck_on_it(const Text& clause);

// Whether the subject only points on to the list that follows ("these points", "estos puntos", "इन
// बिंदुओं"): the subject is what a sentence before presents.
bool points_to_list(const Text& subject);

// The subject as a title names it: without the marks around a work's title ("《三体》" is "三体") and
// without a Chinese kind of talk after "的" ("…运营的分享").
Text as_titled(Text subject);
// The subject after a word of "about" that follows where or before whom it is given.
Text without_occasion_before_about(const Text& subject);

// Whether a text is only words of asking, kinds of presentation, counts and times ("can you help me
// build a deck", "能帮我做几张幻灯片", "slides for my talk tomorrow"): it names no subject.
bool names_no_subject(const Text& text);

// Whether the clauses only tell of a talk to give and ask for help with it ("I have to present something
// on Friday and need help with slides", "J'ai un exposé à faire et je sèche", "발표 준비 좀 도와줘"): a kind
// or a verb of presenting, with words of time, place, obligation, help, placeholders and not knowing how
// around it; no subject and no content of its own.
bool tells_of_talk_only(const std::vector<Text>& clauses);

// "¿Me haces unas diapositivas?", "сделай слайды": a clause that asks for the deck and names nothing else.
bool asks_for_deck_only(const Text& clause);

// The object of a verb of presenting, explaining or talking: "I have to present |our 2024 budget
// review| tomorrow", "je forme de nouveaux collègues sur |l'hygiène des mains|", "我下周要在班会上讲|垃圾分类|",
// "社内勉強会で|Gitの使い方|を説明したい", "कल ऑफिस में |टीमवर्क| पर बोलना है". Times and the setting of
// the talk are left out; nullopt when no such verb takes an object, or a kind of presentation stands
// beside it (that is read as a request). `after_asking`: words of asking that stood before the clause
// were taken off ("I have to | present …"), so a verb may open it.
std::optional<Text> presented_subject(const Text& clause, bool after_asking = false);
// A talk or gathering told of, and what it is about after whom and when ("a session for new members on X").
std::optional<Text> subject_of_told_event(const Text& clause);

// A bare subject with one word for the kind after it: "quarterly sales review deck", "Photosynthesis
// presentation for tomorrow". The kind and the time after it are no part of the subject; a short name
// ("Team retro deck") and a kind of two words ("Seed pitch deck") stay whole. nullopt when the text
// does not read so.
std::optional<Text> subject_before_kind(const Text& text);

// What a label of the subject names, without the copula or particle that closes the sentence and the
// kind it qualifies ("수면 과학이에요", "茶道で", "垃圾分类的演示文稿").
Text labelled_value(const Text& value);

// "Sure", "Claro", "Oui, bien sûr": a clause that only agrees with what was asked; it names nothing.
bool only_agrees(const Text& clause);
// The words of such agreeing and approving ("yes", "perfeito", "좋아요").
const List& agreement_words();

// "It's about federated learning", "The topic is X", "Thema: X": the subject a later clause names.
std::optional<Text> named_subject(const Text& clause, bool labelled_only = false);

// The one span in double quotes of two words or more in a line ("…", “…”, „…“, «…»): a title the user set
// apart. nullopt when there is none, or more than one.
std::optional<Text> quoted_span(const Text& line);

// "We're opening a repair café and I need to present it", "Estoy organizando la feria del libro y quiero una
// presentación": what who asks is doing, said before an asking that names the deck only by a pronoun or
// its kind, is the subject. nullopt when the clause does not read so.
std::optional<Text> object_of_doing_before_asking(const Text& clause);

// "o tym, | jak …", "о том, | как …": a demonstrative closing the text that stands for the clause of
// "how", "that" or "why" opening the rest; and a subject without that demonstrative.
bool correlative_before(const Text& before, const Text& rest);
Text without_correlative(const Text& subject);

}  // namespace tessaron::service::planner::reading
