// The subject as a name: a new name given in quotes in a follow-up, a talk held over lunch or in a
// workshop that names what it is on, and what a duty to tell is about.
#include "planner_test_support.h"

namespace tessaron::service {
namespace {

using planner_testing::ReadCase;
using Points = std::vector<std::string>;

TEST(PlannerReadsSubjectNames, QuotesBoundANewNameWhateverWordsItOpensWith) {
  planner_testing::expect_reads({
      // The name opens with a word that also frames a renaming ("your", "tu", "ton"); the word of a change of
      // mind and what is asked after stay out of it.
      {{"I want slides about composting", "the audience is gardeners", "ok call it 'Your first compost bin' instead. cover greens and browns"},
       "Your first compost bin"},
      {{"quiero diapositivas sobre el compost", "para vecinos del barrio. temas: qué echar, olores",
        "mejor llamémoslo 'Tu primer compostador'. y añade errores comunes"},
       "Tu primer compostador"},
      {{"je veux des slides sur le compost", "pour les voisins. points : les déchets, les odeurs", "appelons-la « Ton premier composteur »"},
       "Ton premier composteur"},
      {{"ich brauche Folien über Kompost", "für die Nachbarn. Punkte: Abfälle, Gerüche", "nennen wir es „Dein erster Komposter“"},
       "Dein erster Komposter"},
      {{"खाद बनाने पर स्लाइड चाहिए", "इसका नाम 'पहली खाद' रखो"}, "पहली खाद"},
      // The article it opens with goes as it does from a name said bare.
      {{"Make slides about the new reading room", "let's call it 'The Quiet Corner' instead"}, "Quiet Corner"},
      // No quoted name: the subject stays.
      {{"I want slides about composting", "call my neighbours' worm bin a good example"}, "Composting"},
      {{"I want slides about composting", "the audience is gardeners", "call it whatever you like"}, "Composting"},
  });
}

TEST(PlannerReadsSubjectNames, AQuotedNameEndsWhereItsOwnQuoteCloses) {
  planner_testing::expect_reads({
      // A plural's possessive apostrophe does not close the name; the words after it are asked apart.
      {{"Slides on our reading group: picture books, comics", "call it 'The Readers' Club' and make it 6 slides"},
       "Readers' Club", Points{"picture books", "comics"}},
      // Two names in quotes are two: the second is what is added.
      {{"Slides on reading for kids: picture books, comics", "rename it 'Books' and add 'Films' at the end"},
       "Books", Points{"picture books", "comics", "Films"}},
      {{"Diapositivas sobre lectura: libros ilustrados, cómics", "llámalo 'Libros' y añade 'Cine' al final"},
       "Libros", Points{"libros ilustrados", "cómics", "Cine"}},
      {{"Folien übers Lesen: Bilderbücher, Comics", "nenn es „Bücher“ und füge „Filme“ am Ende hinzu"},
       "Bücher", Points{"Bilderbücher", "Comics", "Filme"}},
      {{"Folien übers Lesen: Bilderbücher, Comics", "nenn es »Bücher« und füge »Filme« am Ende hinzu"},
       "Bücher", Points{"Bilderbücher", "Comics", "Filme"}},
  });
}

TEST(PlannerReadsSubjectNames, ATalkOverLunchOrAWorkshopNamesWhatItIsOn) {
  planner_testing::expect_reads({
      {{"every month we do a lunch-and-learn on cyber hygiene. cover passwords, phishing and updates"}, "Cyber hygiene"},
      {{"cada año organizamos una tertulia sobre ahorro para la jubilación. quiero explicar el plan, el interés compuesto y el portal"},
       "Ahorro para la jubilación"},
      {{"kami mengadakan sesi berbagi tentang kebiasaan menabung. isinya: anggaran, dana darurat, investasi"}, "Kebiasaan menabung"},
      {{"make a session for the night shift on hand hygiene"}, "Hand hygiene"},
  });
}

// A duty said with its doer in the dative and the infinitive last ("उसे X पर … बनानी है", "हमें X के बारे में
// जानकारी देनी है"): what the duty is about is the subject, the doer none of it.
TEST(PlannerReadsSubjectNames, WhatADutyToTellIsAboutWithItsDoerLeftOut) {
  planner_testing::expect_reads({
      {{"उसे जल चक्र पर प्रेजेंटेशन बनानी है"}, "जल चक्र"},
      {{"उन्हें योग के फ़ायदों पर presentation बनानी है"}, "योग के फ़ायदों"},
      {{"हमें बाल स्वास्थ्य के बारे में जानकारी देनी है। 5 स्लाइड"}, "बाल स्वास्थ्य"},
      {{"हमें डिजिटल भुगतान पर चर्चा करनी है, 5 स्लाइड"}, "डिजिटल भुगतान"},
      // The same duty in other languages reads as it did.
      {{"Tengo que explicar a los vecinos el reciclaje de pilas. 5 diapositivas"}, "El reciclaje de pilas"},
      {{"이웃들에게 건전지 재활용에 대해 설명해야 해요. 슬라이드 5장"}, "건전지 재활용"},
      {{"近所の人に電池のリサイクルについて説明しなければなりません。5枚で"}, "電池のリサイクル"},
  });
}

}  // namespace
}  // namespace tessaron::service
