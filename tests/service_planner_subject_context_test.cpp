// The subject where the request opens by telling of who asks: what they are, run or do, joined on to the
// verb that asks or presents; the object of that verb and not its frame is the subject.
#include "planner_test_support.h"

namespace tessaron::service {
namespace {

using planner_testing::ReadCase;
using Points = std::vector<std::string>;

TEST(PlannerReadsSubjectContext, WhoAsksIsTheClauseBeforeTheAsking) {
  planner_testing::expect_reads({
      // "I am" is no modal of asking: the clause after "and" asks.
      {{"I am a swimming coach at a leisure centre and I want a presentation on stroke drills. 8 slides."}, "Stroke drills"},
      {{"Je suis fleuriste et je dois présenter les fleurs de saison. 6 diapos."}, "Les fleurs de saison"},
      // "and" that is a place or a letter elsewhere joins on the asking when the verb it shares comes next.
      {{"Ik ben leraar op een basisschool en wil een presentatie maken over de Gouden Eeuw. Zes dia's."}, "De Gouden Eeuw"},
      {{"Jsem učitelka na gymnáziu a mám udělat prezentaci o sopkách."}, "Sopkách"},
      {{"Prowadzę kółko fotograficzne w bibliotece i chciałabym przygotować prezentację o kompozycji kadru."}, "Kompozycji kadru"},
      // Near miss: Spanish "en" is a place; the clause that asks is still the one after "y".
      {{"Soy profesora en Madrid y quiero una presentación sobre el agua."}, "El agua"},
  });
}

TEST(PlannerReadsSubjectContext, AGreetingOpensTheClausesThatTellOfWhoAsks) {
  planner_testing::expect_reads({
      {{"Chào bạn, mình là giáo viên tiểu học, cần làm bài thuyết trình 5 slide về vệ sinh răng miệng cho học sinh lớp 4."},
       "Vệ sinh răng miệng", Points{}, 5},
      {{"Hi, I'm a nurse, I need slides on hand washing"}, "Hand washing"},
  });
}

TEST(PlannerReadsSubjectContext, ASentenceThatOnlyOpensTheListAsksNothingNew) {
  planner_testing::expect_reads({
      {{"I run a climbing gym and want a route setting deck. Six slides please, covering: holds, grades, safety"},
       "Route setting", Points{"holds", "grades", "safety"}, 6},
      {{"Je suis pharmacien et je dois présenter les vaccins de voyage aux étudiants. Je voudrais 7 diapos : fièvre jaune, rage, calendrier."},
       "Les vaccins de voyage", Points{"fièvre jaune", "rage", "calendrier"}, 7},
      {{"Hallo! Ik werk bij het museum en moet een presentatie geven over de audiotour. Vijf dia's, over: de app, "
        "koptelefoons, routes."},
       "De audiotour", Points{"de app", "koptelefoons", "routes"}, 5},
      // Near miss: a later sentence that names a list after its marker, with no colon, holds the points.
      {{"I run a flower shop and I'm pitching our wedding packages to planners. slides on our bouquets, pricing, delivery. 7 slides"},
       "Our wedding packages", Points{"our bouquets", "pricing", "delivery"}, 7},
  });
}

TEST(PlannerReadsSubjectContext, OnesOwnWorkFramesWhatItIsAbout) {
  planner_testing::expect_reads({
      {{"I'm a master's student and I have to present my thesis on urban heat islands to my classmates."}, "Urban heat islands"},
      {{"Je dois présenter mon étude sur les chauves-souris à mon labo."}, "Les chauves-souris"},
      // Near miss: "on" after what is no written work is part of what is presented; a time after it is no subject.
      {{"I need to present our impact on the environment to the board."}, "Our impact on the environment"},
      {{"I have to present my report on Monday."}, "My report"},
  });
}

TEST(PlannerReadsSubjectContext, AFrontedPhraseOfForLeavesTheVerbLastClause) {
  planner_testing::expect_reads({
      {{"Für das Teamtreffen soll ich die neue Urlaubsplanung vorstellen."}, "Die neue Urlaubsplanung", std::nullopt, std::nullopt,
       std::nullopt, nlohmann::json(nullptr)},
      // Near miss: people fronted so are whom it is for.
      {{"Für unsere Azubis soll ich die neue Urlaubsplanung vorstellen."}, "Die neue Urlaubsplanung", std::nullopt, std::nullopt,
       std::nullopt, nlohmann::json("unsere Azubis")},
      // The language said inside the clause of "that" is none of its object.
      {{"Meine Chefin will, dass ich unser neues Tool auf Französisch vorstelle."}, "Unser neues Tool", std::nullopt, std::nullopt, "fr"},
  });
}

TEST(PlannerReadsSubjectContext, WhatTheDeckIsForStaysApartFromTheSubject) {
  planner_testing::expect_reads({
      {{"Mia figlia deve fare una presentazione sui delfini per la scuola", "per i suoi amici di classe"}, "Delfini"},
      {{"Potrzebuję slajdów o powstaniu warszawskim na lekcję historii"}, "Powstaniu warszawskim"},
      // Near miss: a school named with its article or its kind is who watches.
      {{"Mi serve una presentazione sul compostaggio per una scuola media"}, "Compostaggio", std::nullopt, std::nullopt, std::nullopt,
       nlohmann::json("una scuola media")},
      {{"Slides about the history of the school"}, "The history of the school"},
  });
}

TEST(PlannerReadsSubjectContext, AKindAfterARomanceOfQualifiesTheNounBeforeIt) {
  planner_testing::expect_reads({
      {{"Je dois présenter notre cercle de lecture aux parents."}, "Notre cercle de lecture"},
      // Near miss: slides counted so stay the kind.
      {{"Tu peux me faire une dizaine de slides sur la biodiversité ?"}, "La biodiversité"},
  });
}

TEST(PlannerReadsSubjectContext, TheVerbOfHoldingAClassIsNoPartOfItsSubject) {
  planner_testing::expect_reads({
      {{"I'm running a sourdough baking class on Saturday. Can you make slides?"}, "Sourdough baking"},
      {{"We're hosting a first aid workshop for parents. Could you draft slides?"}, "First aid"},
      // Near miss: with no article after it, the verb is the subject's own.
      {{"Teaching kids coding workshop slides"}, "Teaching kids coding workshop"},
  });
}

TEST(PlannerReadsSubjectContext, HowSoonTheDeckIsWantedIsNoPartOfItsSubject) {
  planner_testing::expect_reads({
      {{"need 4 slides quick on our office move for my staff - dates, desks, packing"}, "Our office move",
       Points{"dates", "desks", "packing"}},
      // Near miss: a heading said bare keeps its words before "on".
      {{"Quarterly report on our bakery's sales"}, "Quarterly report on our bakery's sales"},
  });
}

}  // namespace
}  // namespace tessaron::service
