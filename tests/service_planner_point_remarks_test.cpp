// Points read beside the words around them: a dash after the subject that opens its list, a count or a
// setting said as a label, remarks on the count, the language or plainness, and nouns that read as verbs.
#include "planner_test_support.h"

namespace tessaron::service {
namespace {

using planner_testing::ReadCase;
using Points = std::vector<std::string>;

TEST(PlannerReadsPointRemarks, ADashAfterTheSubjectOpensItsList) {
  planner_testing::expect_reads({
      {{"Presentation for my reading circle about Moby Dick — symbolism, Ahab's obsession, and whether Ishmael matters. 6 slides"},
       "Moby Dick", Points{"symbolism", "Ahab's obsession", "whether Ishmael matters"}, 6, "en", {}, {}},
      {{"Vortrag über Solarenergie auf dem Dach – Förderung, Ertrag, Wartung. Zehn Folien, für die Nachbarn."},
       "Solarenergie auf dem Dach", Points{"Förderung", "Ertrag", "Wartung"}, 10, "de", {}, {}},
      // A bare subject before the dash, and a sentence of its own naming the asker's people.
      {{"Sourdough for beginners — starters, flour types, proofing, scoring loaves. My cooking club. Six slides."},
       "Sourdough for beginners", Points{"starters", "flour types", "proofing", "scoring loaves"}, 6, "en", "My cooking club", {}},
      {{"Vogelbeobachtung für Anfänger – Ferngläser, Bestimmungsbücher, Uhrzeiten. Meine Wandergruppe. Acht Folien."},
       "Vogelbeobachtung für Anfänger", Points{"Ferngläser", "Bestimmungsbücher", "Uhrzeiten"}, 8, "de", "Meine Wandergruppe", {}},
      // Near miss: a sentence naming something of the asker's that is no people stays a point.
      {{"Tomatoes in pots. My garden. 5 slides"}, {}, Points{"My garden"}, 5, "en", {}, {}},
      // Near miss: one phrase after the dash and a count only is the subject's subtitle.
      {{"A deck on bees – the quiet workers, 8 slides"}, "Bees – the quiet workers", Points{}, 8, "en", {}, {}},
  });
}

TEST(PlannerReadsPointRemarks, ACountOrASettingSaidAsALabelIsNoPoint) {
  planner_testing::expect_reads({
      {{"Make me a deck on cycling to work", "my coworkers", "4 points: health, saving money, traffic, the bike racks. 6 slides"},
       {}, Points{"health", "saving money", "traffic", "the bike racks"}, 6, {}, {}, {}},
      {{"Mach mir eine Präsentation über Radfahren", "drei Punkte: Gesundheit, Geld, Verkehr"}, {}, Points{"Gesundheit", "Geld", "Verkehr"}, {}, {}, {}, {}},
      {{"我要跟學生介紹我們的畢業旅行", "地點是台南，重點是交通、住宿、預算"}, {}, Points{"交通", "住宿", "預算"}, {}, {}, {}, {}},
      {{"I'm presenting our class trip to parents", "the place is the science museum, the points are schedule, rules, costs"},
       {}, Points{"schedule", "rules", "costs"}, {}, {}, {}, {}},
      {{"駅前の歴史について発表します。", "ポイントは、開業、戦後の復興、再開発、の順で"}, {}, Points{"開業", "戦後の復興", "再開発"}, {}, {}, {}, {}},
      // Near misses: a figure inside an item, and a label of time said of something, stay.
      {{"Deck on sleep: 8 hours, naps, caffeine"}, {}, Points{"8 hours", "naps", "caffeine"}, {}, "en", {}, {}},
      {{"A deck on time management: time is money, planning, breaks"}, {}, Points{"time is money", "planning", "breaks"}, {}, "en", {}, {}},
  });
}

TEST(PlannerReadsPointRemarks, RemarksOnTheCountTheLanguageOrPlainnessAreNoPoints) {
  planner_testing::expect_reads({
      {{"Need a 12 slide deck on our new travel policy for staff", "make it 8, people won't read 12 slides"}, {}, Points{}, 8, {}, {}, {}},
      {{"Need a 12 slide deck on our new travel policy for staff", "make it 8, nobody reads that much"}, {}, Points{}, 8, {}, {}, {}},
      {{"Explain cloud storage to my aunt, she keeps asking me. 4 slides, very basic"}, {}, Points{}, {}, "en", {}, {}},
      {{"Erklär meinen Eltern Photovoltaik, 5 Folien, ganz einfach"}, {}, Points{}, 5, {}, {}, {}},
      {{"Sağlıklı beslenme hakkında bir sunum hazırlar mısın", "öğrencilerim için. sebze, meyve ve su",
        "sunum Almanca olsun, okulumuz Alman okulu. 5 slayt"},
       {}, Points{"sebze", "meyve", "su"}, 5, "de", {}, {}},
      {{"Make a deck about healthy eating", "in French please, our school is bilingual"}, {}, Points{}, {}, "fr", {}, {}},
      {{"quiero una presentación sobre el reciclaje", "que sea para los vecinos del edificio, y que hable de vidrio, papel y aceite usado"},
       {}, Points{"vidrio", "papel", "aceite usado"}, {}, {}, "los vecinos del edificio", {}},
      // Near misses: people named with what they belong to, items after the language, and a plain word inside an
      // item, stay.
      {{"Presentación sobre la empresa en inglés, la gente de la oficina, costos y horarios"},
       {}, Points{"la gente de la oficina", "costos", "horarios"}, {}, "en", {}, {}},
      {{"Make a deck about healthy eating", "in French please, our school lunches, snacks, water"},
       {}, Points{"our school lunches", "snacks", "water"}, {}, "fr", {}, {}},
      {{"A deck on physics for kids: simple machines, light"}, {}, Points{"simple machines", "light"}, {}, "en", {}, {}},
  });
}

TEST(PlannerReadsPointRemarks, ItemsKeepTheirWordsWhole) {
  planner_testing::expect_reads({
      // a noun that is also a verb telling of who asks
      {{"Preciso de slides sobre segurança na cozinha", "tópicos: facas, trabalho em equipe, queimaduras"},
       {}, Points{"facas", "trabalho em equipe", "queimaduras"}, {}, {}, {}, {}},
      {{"Presentación sobre la oficina: trabajo en equipo, horarios, pausas"}, {}, Points{"trabajo en equipo", "horarios", "pausas"}, {}, "es", {}, {}},
      // a quote written on to the words about it
      {{"我想做一个关于沟通技巧的演示文稿", "重点：倾听、提问。再加一个：说“谢谢”的习惯"}, {}, Points{"倾听", "提问", "说谢谢的习惯"}, {}, {}, {}, {}},
      // a Turkish verb of containing after the noun of topic
      {{"Su tasarrufu hakkında 5 slaytlık bir sunum hazırlar mısın? Musluklar, duş süresi ve yağmur suyu konularını içersin."},
       {}, Points{"Musluklar", "duş süresi", "yağmur suyu"}, 5, {}, {}, {}},
  });
}

TEST(PlannerReadsPointRemarks, ListsAfterTheListenersKeepTheirFirstItem) {
  planner_testing::expect_reads({
      // what is pitched names the subject, the slides after it hold the whole list
      {{"I run a food truck and I'm pitching our catering menu to event planners in town. slides on our dishes, prices, booking, and why street food works. 6 slides"},
       {}, Points{"our dishes", "prices", "booking", "why street food works"}, 6, "en", {}, {}},
      // a short word in lower case closes the sentence before the list
      {{"hello, could you help me with slides?", "it's about camping basics", "for new members at the club's open day. map, tent, campfire safety"},
       {}, Points{"map", "tent", "campfire safety"}, {}, {}, {}, {}},
      // an answer of who watches, with their ages, then the list
      {{"My son's class asked me to talk about rockets", "the kids, ages 6-7. fuel, gravity, launch. 5 slides"},
       {}, Points{"fuel", "gravity", "launch"}, 5, {}, "the kids, ages 6-7", {}},
      // unasked, people with their ages after them name the listeners too
      {{"My niece's scout group wants a talk on campfires", "the scouts, ages 9-11. safety, dry wood, putting it out. 6 slides"},
       {}, Points{"safety", "dry wood", "putting it out"}, 6, {}, "the scouts, ages 9-11", {}},
      {{"My son's class asked me to talk about rockets", "los niños de primaria. el combustible, la gravedad. 5 diapositivas"},
       {}, Points{"el combustible", "la gravedad"}, 5, {}, "los niños de primaria", {}},
      // a line of a list that opens with the word for the audience names a group as its item
      {{"Presentación: Plan de ventas 2026.\n- Clientes actuales\n- Público nuevo\n- Precios"},
       "Plan de ventas 2026", Points{"Clientes actuales", "Público nuevo", "Precios"}, {}, {}, {}, {}},
      // Near miss: an abbreviation of three letters goes on with its sentence.
      {{"Deck on first aid: burns, cuts, etc. and what to pack"}, {}, Points{"burns", "cuts", "what to pack"}, {}, "en", {}, {}},
  });
}

}  // namespace
}  // namespace tessaron::service
