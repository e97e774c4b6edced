// The subject where words around it frame it: a new name set in quotes in a later message, the words for
// the deck and its length glued to the subject, and a bidding, a duty or a verb of presenting that the
// subject is the object of.
#include "planner_test_support.h"

namespace tessaron::service {
namespace {

using planner_testing::ReadCase;
using Points = std::vector<std::string>;

TEST(PlannerReadsSubjectFrames, ANewNameInQuotesEndsWhereItsQuoteCloses) {
  planner_testing::expect_reads({
      {{"slides about tide pools", "ok let's call it 'Life Between the Tides' instead"}, "Life Between the Tides", Points{}},
      // What follows the name is read on: the points it covers.
      {{"a deck on urban gardening", "let's retitle it 'Grow Where You Live' and cover soil, light, and watering"},
       "Grow Where You Live", Points{"soil", "light", "watering"}},
      {{"Une présentation sur les abeilles", "appelle-la « Ruches en ville » et parle du miel"}, "Ruches en ville"},
      // Near miss: an apostrophe inside the name does not close it.
      {{"slides on baking bread", "rename it to 'Let's Bake Bread'"}, "Let's Bake Bread"},
  });
}

TEST(PlannerReadsSubjectFrames, ReplacingTheSubjectsOwnWordsRenamesTheDeck) {
  planner_testing::expect_reads({
      {{"Une présentation sur les jeux vidéo", "remplace « jeux vidéo » par « jeux de société »"}, "Les jeux de société", Points{}},
      {{"slides on remote work", "replace \"remote work\" with \"hybrid work\""}, "Hybrid work", Points{}},
      // Near miss: a point named is replaced in the list; the subject stays.
      {{"slides on pets", "Points: cats, dogs, fish", "replace \"fish\" with \"birds\""}, "Pets", Points{"cats", "dogs", "birds"}},
  });
}

TEST(PlannerReadsSubjectFrames, WithoutTheWordsForTheDeckAndItsLength) {
  planner_testing::expect_reads({
      {{"brief budget review slides for the board"}, "Budget review"},
      {{"quick garden planning deck for my allotment group - soil, seeds, watering"}, "Garden planning"},
      {{"Kickoff deck for the warehouse opening"}, "Kickoff for the warehouse opening"},
      // The slides of a workshop: the workshop is the subject's own.
      {{"candle making workshop slides"}, "Candle making workshop"},
      {{"Fais-moi une prés sur les abeilles"}, "Les abeilles"},
      // Near misses: a short subject of its own, and a deck word inside a phrase of the subject.
      {{"Short stories presentation"}, "Short stories presentation"},
      {{"Team retro deck"}, "Team retro deck"},
  });
}

TEST(PlannerReadsSubjectFrames, AfterABiddingOrADutyToMakeIt) {
  planner_testing::expect_reads({
      {{"the director asked me to put together something about the hiring plan"}, "The hiring plan"},
      {{"My teacher asked me to put together a yearly budget review", "Points: rent, salaries, travel"}, "Yearly budget review",
       Points{"rent", "salaries", "travel"}},
      {{"I have to put together a yearly budget review"}, "Yearly budget review"},
      {{"Meine Chefin möchte, dass ich unser neues Buchungssystem vorstelle, für die Kollegen. 6 Folien."}, "Unser neues Buchungssystem"},
      {{"Mein Lehrer will, dass ich über Vulkane rede. 8 Folien."}, "Vulkane"},
      {{"मेरी टीचर ने कहा है कि ज्वालामुखी पर प्रेजेंटेशन बनाऊँ। 8 स्लाइड।"}, "ज्वालामुखी"},
      // Near misses: who asks telling of what they have, and a clause of "that" that asks for nothing.
      {{"I have a bakery and need slides about bread"}, "Bread"},
      {{"Ich weiß, dass du beschäftigt bist, aber mach bitte Folien über Bienen"}, "Bienen"},
  });
}

TEST(PlannerReadsSubjectFrames, AsTheObjectOfPresentingItToSomeone) {
  planner_testing::expect_reads({
      {{"On Friday I'm giving an in-service on fall prevention."}, "Fall prevention"},
      {{"We run a gym and want to pitch our new membership plan to local companies."}, "Our new membership plan"},
      {{"Explain compound interest to my teenagers, 5 slides"}, "Compound interest"},
      {{"I want to show my neighbours how to sort recycling"}, "How to sort recycling"},
      {{"Jag ska prata om sophantering för eleverna i skolan."}, "Sophantering"},
      {{"Jeg skal snakke om klimaendringer for klassen min."}, "Klimaendringer"},
      // Near miss: a verb of presenting that opens a subject of its own.
      {{"Present simple tense for beginners, 6 slides"}, "Present simple tense"},
  });
}

TEST(PlannerReadsSubjectFrames, InTheCaseATitleNamesItBy) {
  planner_testing::expect_reads({
      // A Greek feminine subject after its marker: only its article differs from the nominative.
      {{"Φτιάξε μια παρουσίαση για την κλιματική αλλαγή, 8 διαφάνειες"}, "Η κλιματική αλλαγή"},
      {{"Φτιάξε μια παρουσίαση για τις μέλισσες"}, "Οι μέλισσες"},
      // A masculine noun changes its ending as well: it keeps its case, without the article.
      {{"Φτιάξε μια παρουσίαση για τον Μέγα Αλέξανδρο"}, "Μέγα Αλέξανδρο"},
      // Finnish asks with a verb of making and names the subject in the elative after the kind.
      {{"Tee esitys kahvista"}, "Kahvista"},
  });
}

TEST(PlannerReadsSubjectFrames, WhereAndWhenTheTalkIsGivenCloseItsSubject) {
  planner_testing::expect_reads({
      {{"I'm doing a talk on the story of the printing press at our town museum. 7 slides."}, "The story of the printing press"},
      {{"Hallo, ich bin Trainerin und soll auf der Jahresversammlung das neue Trainingskonzept vorstellen."},
       "Das neue Trainingskonzept"},
      {{"Potrzebuję prezentacji o dziejach naszej biblioteki na obchody 30-lecia"}, "Dziejach naszej biblioteki"},
      // Near misses: a place that belongs to the subject, and a German object with no setting before it.
      {{"slides on noise at work"}, "Noise at work"},
      {{"Hallo, ich soll die neue Kantine vorstellen."}, "Die neue Kantine"},
  });
}

TEST(PlannerReadsSubjectFrames, AClauseOfHowStandsForTheDemonstrativeBeforeIt) {
  planner_testing::expect_reads({
      {{"Potrzebuję prezentacji o tym, jak zacząć biegać. 6 slajdów"}, "Jak zacząć biegać"},
      {{"Нужна презентация о том, как выбрать велосипед. 6 слайдов"}, "Как выбрать велосипед"},
      // Near miss: "tym razem" (this time) is no demonstrative of a clause.
      {{"Potrzebuję prezentacji o kotach, tym razem 5 slajdów"}, "Kotach"},
  });
}

TEST(PlannerReadsSubjectFrames, ATurkishStatementOfOnesWorkIsContext) {
  planner_testing::expect_reads({
      {{"Merhaba, bir hastanede çalışıyorum. Yeni kayıt sistemi hakkında 6 slaytlık bir sunum hazırlar mısın?"},
       "Yeni kayıt sistemi"},
      {{"Bir kafe işletiyoruz. Kahve çekirdekleri hakkında 5 slaytlık bir sunum hazırlar mısın?"}, "Kahve çekirdekleri"},
      // What is introduced is the noun, without the accusative its verb puts on it.
      {{"Bir fabrikada çalışıyorum. Yeni kayıt sistemini tanıtmak için 5 slaytlık bir sunum hazırlar mısın?"},
       "Yeni kayıt sistemi"},
      // Near miss: a compound's own ending after a consonant stays ("hazırlığı").
      {{"Yangın hazırlığı hakkında 5 slaytlık bir sunum hazırlar mısın?"}, "Yangın hazırlığı"},
      // Near miss: wanting asks for the deck itself.
      {{"Kahve çekirdekleri hakkında bir sunum istiyorum"}, "Kahve çekirdekleri"},
  });
}

}  // namespace
}  // namespace tessaron::service
