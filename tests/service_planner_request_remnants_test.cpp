// What is left of a clause that asked something of the deck, or told of the talk, once the language, count
// or listeners it named were read: never a point. Leads of talking and covering come off the first item;
// a count said before the list leaves its first item whole.
#include "planner_test_support.h"

namespace tessaron::service {
namespace {

using Points = std::vector<std::string>;

// The language asked for wins over the one the messages are written in: an English conversation
// gives "es", a Polish one "de". The clause that named it must then vanish, or its remainder would
// stand before "starters". The Spanish row also undoes contractions, so "del cultivo" becomes "el
// cultivo".
TEST(PlannerReadsRequestRemnants, AClauseThatAskedForTheDecksLanguageLeavesNoPoint) {
  planner_testing::expect_reads({
      {{"I'm giving a talk on sourdough, and my boss wants the slides to be in Spanish.",
        "Points: starters, folding, oven heat. 6 slides."},
       {}, Points{"starters", "folding", "oven heat"}, 6, "es", {}, {}},
      {{"Hago una charla sobre el café, y mi jefa quiere que las diapositivas estén en inglés.",
        "Quiero hablar del cultivo, del tostado y de la preparación. 6 diapositivas."},
       {}, Points{"el cultivo", "el tostado", "la preparación"}, 6, "en", {}, {}},
      {{"Ich halte ein Referat über Bienen. Meine Lehrerin möchte, dass die Folien auf Englisch sind.",
        "Themen: Bestäubung, Honig, Bienensterben. 6 Folien."},
       {}, Points{"Bestäubung", "Honig", "Bienensterben"}, 6, "en", {}, {}},
      {{"Przygotowuję prezentację o rowerach. Chcę, żeby była po niemiecku. Punkty: hamulce, opony, łańcuch. 5 slajdów."},
       {}, Points{"hamulce", "opony", "łańcuch"}, 5, "de", {}, {}},
      // Near miss: an item that names the slides is an item.
      {{"Deck on public speaking, 5 slides: designing the slides, rehearsing, handling questions"},
       {}, Points{"designing the slides", "rehearsing", "handling questions"}, 5, "en", {}, {}},
  });
}

// "que sean 6 nomás" comes as the third message, after subject and listeners, where a list of
// points could also stand. With the number read, the words around it must not be kept as a point,
// so the expected list is empty.
TEST(PlannerReadsRequestRemnants, ACountAskedInAClauseOfItsOwnLeavesNoPoint) {
  planner_testing::expect_reads({
      {{"Necesito diapositivas sobre el café", "para adultos", "que sean 6 nomás"}, {}, Points{}, {}, {}, {}, {}},
  });
}

// No colon marks where these lists start, so the cut falls after "mit den Themen" and "avec les
// points"; otherwise the first item would begin with the request to make slides. The adjacent
// string literals join into one message, and a comma between them would make two. The spelled-out
// "Zehn" gives 10.
TEST(PlannerReadsRequestRemnants, TheAskingBeforeTheListsOpeningIsNoPartOfItsFirstItem) {
  planner_testing::expect_reads({
      {{"Ich soll nächste Woche den Azubis Kaffee erklären. Mach bitte Folien mit den Themen Anbau, "
        "Röstung und Zubereitung. Zehn Folien reichen."},
       {}, Points{"Anbau", "Röstung", "Zubereitung"}, 10, {}, {}, {}},
      {{"Je dois expliquer le café aux stagiaires. Merci de faire une présentation avec les points culture, torréfaction et "
        "préparation."},
       {}, Points{"culture", "torréfaction", "préparation"}, {}, {}, {}, {}},
  });
}

// What comes off is the lead, not the article: "Graag over de geschiedenis" leaves "de
// geschiedenis". A joining word splits the last pair in "fermentare și degustare", but "smoke and
// suits" stays one point because commas already separate the items there. In "Something like 7
// slides: Lisbon" the count and its hedge both go, leaving "Lisbon".
TEST(PlannerReadsRequestRemnants, LeadsOfTalkingComeOffTheFirstItem) {
  planner_testing::expect_reads({
      {{"Ik wil een presentatie over tulpen. Graag over de geschiedenis, de tulpenmanie en de teelt. Vijf dia's."},
       {}, Points{"de geschiedenis", "de tulpenmanie", "de teelt"}, 5, {}, {}, {}},
      {{"Vreau o prezentare despre vin. Vreau să vorbesc despre struguri, fermentare și degustare. Cinci slide-uri."},
       {}, Points{"struguri", "fermentare", "degustare"}, {}, {}, {}, {}},
      {{"could you put together a deck on beekeeping? 6 slides should do. include hives, smoke and suits, feeding, and the harvest"},
       {}, Points{"hives", "smoke and suits", "feeding", "the harvest"}, 6, "en", {}, {}},
      {{"I want a deck about our holiday in Portugal, please. Something like 7 slides: Lisbon, Porto, the beaches."},
       {}, Points{"Lisbon", "Porto", "the beaches"}, 7, "en", {}, {}},
      {{"Ich hätte gern eine Präsentation über unseren Urlaub in Portugal. Etwa 7 Folien: Lissabon, Porto, die Strände."},
       {}, Points{"Lissabon", "Porto", "die Strände"}, 7, {}, {}, {}},
      {{"Je veux une présentation sur notre voyage au Pérou. Environ 5 diapos : Cusco, le Machu Picchu, la cuisine."},
       {}, Points{"Cusco", "le Machu Picchu", "la cuisine"}, 5, {}, {}, {}},
      // Portuguese "sono" (sleep) is a noun after its article, not the Italian copula.
      {{"Vou dar uma palestra sobre saúde: alimentação, o sono e exercício. 6 slides."},
       {}, Points{"alimentação", "o sono", "exercício"}, 6, {}, {}, {}},
  });
}

// Sentences about the talk may stand before, between or after the points, and must not join them.
// "at the beginning of each term" tells when the talk is given and asks for no place in the list.
// Semicolons separate points as commas do, and the Korean list is split by its numbered lines,
// with "1." to "3." taken off.
TEST(PlannerReadsRequestRemnants, SentencesAboutTheTalkAreNoPoints) {
  planner_testing::expect_reads({
      {{"I coach a swim team, and at the beginning of each term I give a talk for the parents. This year I want slides on "
        "what to expect: tournaments; the practice schedule; fees. Around 9 slides."},
       {}, Points{"tournaments", "the practice schedule", "fees"}, 9, "en", {}, {}},
      {{"Can you make a deck on fly fishing? 6 slides", "Points: casting, knots, reading the river. Oh, also it's going to my fishing club"},
       {}, Points{"casting", "knots", "reading the river"}, 6, "en", {}, {}},
      {{"陶芸のスライドを作ってください", "市民講座の発表です。", "ポイント：釉薬、焼成、安全"}, {}, Points{"釉薬", "焼成", "安全"}, {}, {}, {}, {}},
      {{"도자기 만들기 발표 자료가 필요해요", "다룰 내용은\n1. 유약\n2. 소성\n3. 안전"}, {}, Points{"유약", "소성", "안전"}, {}, {}, {}, {}},
      // Near miss: an item that says what we do stays.
      {{"Deck on team habits, 5 slides: how we run standups, code review, on-call"},
       {}, Points{"how we run standups", "code review", "on-call"}, 5, "en", {}, {}},
  });
}

}  // namespace
}  // namespace tessaron::service
