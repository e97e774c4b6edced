// How items are read out of lists and answers: words of a list that look like edits or labels, leads of a
// list that stay with an item or go, and clauses beside a list that tell of people, of the deck's language,
// of its wording or of having no points.
#include "planner_test_support.h"

namespace tessaron::service {
namespace {

using planner_testing::ReadCase;
using Points = std::vector<std::string>;

TEST(PlannerReadsPointAsides, ItemsThatShareAStemWithAnEditOrALabelStayItems) {
  planner_testing::expect_reads({
      {{"Oficina de cozinha para os ajudantes: facas, cortes, temperos e higiene"}, {}, Points{"facas", "cortes", "temperos", "higiene"}, {}, "pt", {}, {}},
      {{"Taller de peluquería, 8 diapositivas: lavado, cortes, tintes y peinados"}, {}, Points{"lavado", "cortes", "tintes", "peinados"}, 8, "es", {}, {}},
      {{"Summer clothing deck: t-shirts, shorts, sandals"}, {}, Points{"t-shirts", "shorts", "sandals"}, {}, "en", {}, {}},
      // the label of the listeners set among items
      {{"Plan de marketing para la junta. Temas: público objetivo, precios, canales"}, {}, Points{"público objetivo", "precios", "canales"}, {}, "es", {}, {}},
      {{"Marketingplan für die Geschäftsführung. Themen: Zielgruppe, Preise, Kanäle"}, {}, Points{"Zielgruppe", "Preise", "Kanäle"}, {}, "de", {}, {}},
  });
}

TEST(PlannerReadsPointAsides, LeadsOfAListGoAndItemWordingStays) {
  planner_testing::expect_reads({
      // a wish and whatever verb it takes lead the list
      {{"a deck on beekeeping. want to hit hive types, seasonal care, and harvesting honey"}, {}, Points{"hive types", "seasonal care", "harvesting honey"}, {}, "en", {}, {}},
      {{"presentación sobre el café. quiero repasar el cultivo, el tostado y la preparación"}, {}, Points{"el cultivo", "el tostado", "la preparación"}, {}, "es", {}, {}},
      // an "-ing" lead inside the list is the item's own
      {{"slides on moving house, covering: packing, finding movers, dealing with utilities, settling in"}, {},
       Points{"packing", "finding movers", "dealing with utilities", "settling in"}, {}, "en", {}, {}},
      // an indirect question is an item whole
      {{"Pitch deck for my food stall", "Lenders. 9 slides. Cover the menu, our prices, and how we will spend the grant"}, {},
       Points{"the menu", "our prices", "how we will spend the grant"}, 9, "en", {}, {}},
  });
}

TEST(PlannerReadsPointAsides, PeopleTakenUpOrPickedOutAreNoPoints) {
  planner_testing::expect_reads({
      {{"Slides on campfire safety", "the brownies, they are seven or so", "choosing a spot, building the fire, putting it out"}, {},
       Points{"choosing a spot", "building the fire", "putting it out"}, {}, "en", {}, {}},
      {{"Presentación sobre el huerto comunitario", "los vecinos, ellos son mayores en su mayoría", "qué se planta en cada bancal, turnos de riego, normas"}, {},
       Points{"qué se planta en cada bancal", "turnos de riego", "normas"}, {}, "es", {}, {}},
      {{"a talk on school lunches", "It's for the parents, mostly busy people. Points: menu, allergies, costs"}, {},
       Points{"menu", "allergies", "costs"}, {}, "en", {}, {}},
      {{"Une présentation sur le compost", "c'est pour les habitants, surtout des retraités. Points : le bac, les odeurs, le jardin"}, {},
       Points{"le bac", "les odeurs", "le jardin"}, {}, "fr", {}, {}},
  });
}

TEST(PlannerReadsPointAsides, ASentenceDecliningPointsNamesNone) {
  planner_testing::expect_reads({
      {{"6 slides on the history of tea. no particular topics, whatever you think fits"}, {}, Points{}, 6, "en", {}, {}},
      {{"Una presentación de 6 diapositivas sobre el café. Sin temas concretos, algo general."}, {}, Points{}, 6, "es", {}, {}},
      {{"Folien über Bienen, 7 Stück. Keine bestimmten Punkte, einfach allgemein."}, {}, Points{}, 7, "de", {}, {}},
      {{"做一个关于茶文化的简报，8页。没有特别的重点，随便讲讲就好。"}, {}, Points{}, 8, "zh", {}, {}},
      // Near miss: an item that opens with a negation.
      {{"a deck on tea, 5 slides: no sugar, green tea, black tea"}, {}, Points{"no sugar", "green tea", "black tea"}, 5, "en", {}, {}},
  });
}

TEST(PlannerReadsPointAsides, WhatIsSaidBesideALanguageRequestIsNoPoint) {
  planner_testing::expect_reads({
      {{"apresentação sobre a festa da escola", "em inglês, por favor. temos muitos alunos estrangeiros"}, {}, Points{}, {}, "en", {}, {}},
      {{"Präsentation über Weinbau", "auf Englisch bitte. es gibt viele ausländische Gäste"}, {}, Points{}, {}, "en", {}, {}},
      {{"Tarvitsen esityksen revontulista", "saksaksi, kiitos. yleisö on vaihto-oppilaat. 8 diaa"}, {}, Points{}, 8, "de", {}, {}},
      // a language named as what the deck is changed into, after a joining word
      {{"幫我做一份關於露營的簡報", "重點：裝備、營地、安全。另外請改成日文版，大約十張"}, {}, Points{"裝備", "營地", "安全"}, 10, "ja", {}, {}},
      {{"Presentación sobre el sueño", "Puntos: horarios, siestas, pantallas. Además, cámbialo a francés"}, {}, Points{"horarios", "siestas", "pantallas"}, {}, "fr", {}, {}},
      // the slides as a plural subject of a modal, around the language
      {{"Presentación sobre el cacao. Las diapositivas tienen que estar en inglés. Temas: cultivo, fermentación, comercio"}, {},
       Points{"cultivo", "fermentación", "comercio"}, {}, "en", {}, {}},
      {{"Präsentation über Bier. Die Folien müssen auf Englisch sein. Themen: Hopfen, Malz, Hefe"}, {}, Points{"Hopfen", "Malz", "Hefe"}, {}, "en", {}, {}},
  });
}

TEST(PlannerReadsPointAsides, AsidesAroundAListNameNoPoint) {
  planner_testing::expect_reads({
      // an abbreviation of "about" before the count
      {{"Prezentációt kérek a Duna hídjairól, kb. 8 dia"}, {}, Points{}, 8, {}, {}, {}},
      {{"Diapositivas sobre el musgo, aprox. 9 diapositivas"}, {}, Points{}, 9, {}, {}, {}},
      // Near miss: the last item closes its sentence before the count.
      {{"Präsentation über Holzbau. Punkte: Fichte, Eiche. 5 Folien"}, {}, Points{"Fichte", "Eiche"}, 5, "de", {}, {}},
      // a sentence before a labelled list tells of the deck
      {{"Une présentation sur la Bretagne", "C'est pour nos partenaires allemands, donc en anglais. Points : plages, vignobles, voile"}, {},
       Points{"plages", "vignobles", "voile"}, {}, "en", {}, {}},
      // how plainly it is worded
      {{"星座についてのスライドを作りたい", "子ども向けなので、わかりやすい言葉でお願いします"}, {}, Points{}, {}, "ja", {}, {}},
      {{"Slides about the moon", "use simple words please"}, {}, Points{}, {}, "en", {}, {}},
      // Near miss: wording as an item of a list.
      {{"A deck on accessibility, 6 slides. Points: plain language laws, easy reading"}, {}, Points{"plain language laws", "easy reading"}, 6, "en", {}, {}},
  });
}

TEST(PlannerReadsPointAsides, WhenTheListenersWatchAndACopulaLeftAloneAreNoPoints) {
  planner_testing::expect_reads({
      {{"Slides über die Geschichte unserer Firma", "für meine Kollegen, während der Weihnachtsfeier", "Gründung, Umzug, neue Produkte"}, {},
       Points{"Gründung", "Umzug", "neue Produkte"}, {}, "de", {}, {}},
      {{"A deck on our office history", "for my coworkers, during the friday lunch", "founding, the move, new products"}, {},
       Points{"founding", "the move", "new products"}, {}, "en", {}, {}},
      {{"Presentación sobre el club", "para mis compañeros, durante la comida del viernes", "fundación, torneos, premios"}, {},
       Points{"fundación", "torneos", "premios"}, {}, "es", {}, {}},
      {{"bhai ek presentation chahiye cricket ke baare mein", "office ke colleagues dekhenge, deck English mein ho", "rules, famous players, IPL"}, {},
       Points{"rules", "famous players", "IPL"}, {}, "en", {}, {}},
  });
}

TEST(PlannerReadsPointAsides, ACountTakenBackOrReportedIsTheCountAndNoPoint) {
  planner_testing::expect_reads({
      {{"Una presentación sobre la Guerra Fría", "mi jefa dice que máximo siete"}, {}, Points{}, 7, "es", {}, {}},
      {{"A deck on the Cold War", "my teacher says 7 slides max"}, {}, Points{}, 7, "en", {}, {}},
      {{"Folien über den Kalten Krieg", "meine Lehrerin sagt, höchstens sechs Folien"}, {}, Points{}, 6, "de", {}, {}},
      // a "no" before the new count, with no comma
      {{"des slides sur les orchidées", "en fait 12 slides", "non plutôt 8"}, {}, Points{}, 8, "fr", {}, {}},
      {{"a deck on composting", "make it 12 slides", "no actually 9"}, {}, Points{}, 9, "en", {}, {}},
      {{"uma apresentação sobre abelhas", "12 slides", "não melhor 7"}, {}, Points{}, 7, "pt", {}, {}},
      // Near miss: a negation that opens an item.
      {{"Slides on diets, 6 slides. Points: no sugar diets, fasting, keto"}, {}, Points{"no sugar diets", "fasting", "keto"}, 6, "en", {}, {}},
  });
}

TEST(PlannerReadsPointAsides, AMessageThatOnlyThanksAndApprovesChangesNoPoint) {
  planner_testing::expect_reads({
      {{"une présentation sur les noeuds", "noeud plat, chaise", "génial, ça me va très bien, merci"}, {}, Points{"noeud plat", "chaise"}, {}, "fr", {}, {}},
      {{"una presentación sobre los nudos", "nudo llano, as de guía", "perfecto, eso me sirve, gracias"}, {}, Points{"nudo llano", "as de guía"}, {}, "es", {}, {}},
      {{"Ein Vortrag über Knoten", "Kreuzknoten, Palstek", "das passt so, danke"}, {}, Points{"Kreuzknoten", "Palstek"}, {}, "de", {}, {}},
      {{"deck on knots", "reef knot, bowline, sheet bend", "thanks! that sounds great"}, {}, Points{"reef knot", "bowline", "sheet bend"}, {}, "en", {}, {}},
      // Near miss: thanks with a point added.
      {{"a deck on knots", "reef knot, bowline", "thanks, and add this one: sheet bend"}, {}, Points{"reef knot", "bowline", "sheet bend"}, {}, "en", {}, {}},
  });
}

}  // namespace
}  // namespace tessaron::service
