// The subject where the asking names the kind alone and the subject stands apart from it: after the
// kind's colon, after a bidding of whoever wants the deck, or after sentences that tell of who asks.
#include "planner_test_support.h"

namespace tessaron::service {
namespace {

using planner_testing::ReadCase;
using Points = std::vector<std::string>;

TEST(PlannerReadsSubjectKinds, OnePhraseAfterTheColonOfTheKindIsTheSubject) {
  planner_testing::expect_reads({
      {{"short deck: why bridges stay up", "arches, cables, trusses"}, "Why bridges stay up", Points{"arches", "cables", "trusses"}},
      {{"could you make me a 12-slide presentation: an introduction to birdsong, for the nature club"},
       "An introduction to birdsong", std::nullopt, 12},
      {{"Guten Tag, ich bin Gärtnerin und soll im Gartenverein einen Vortrag halten: Kompost im Winter. 6 Folien."},
       "Kompost im Winter", std::nullopt, 6},
      {{"Bonjour, je dois faire une présentation : les phares de Bretagne."}, "Les phares de Bretagne"},
      // Near miss: a list after the colon names points, and the subject before the kind stays.
      {{"a deck on tea: green, black, oolong"}, "Tea", Points{"green", "black", "oolong"}},
  });
}

TEST(PlannerReadsSubjectKinds, SlidesAfterABareSubjectAreNoPartOfIt) {
  planner_testing::expect_reads({
      {{"bicycle repair slides:\n- fixing a flat\n- adjusting brakes\n- chain care"}, "Bicycle repair",
       Points{"fixing a flat", "adjusting brakes", "chain care"}},
      {{"houseplant care slides"}, "Houseplant care"},
  });
}

TEST(PlannerReadsSubjectKinds, TheAskingClauseOfTheFirstSentenceOutweighsALaterCount) {
  planner_testing::expect_reads({
      {{"My supervisor asked me to lead orientation next month, so I need a short deck on ladder safety for our new "
        "painters. Around 7 slides would be fine."},
       "Ladder safety", std::nullopt, 7},
      {{"Mi jefa me pidió dar la formación del lunes, así que necesito una presentación sobre el uso de escaleras. "
        "Unas 7 diapositivas estaría bien."},
       "El uso de escaleras", std::nullopt, 7},
      {{"Hello! I volunteer at the museum and every summer we run a workshop for kids. My manager asked me to put "
        "together a short deck, maybe 6 slides, on caring for old photographs."},
       "Caring for old photographs", std::nullopt, 6},
      // Near miss: with nothing asked before it, the sentence of the kind still asks.
      {{"Hello! My manager asked me to prepare a deck on caring for old photographs."}, "Caring for old photographs"},
  });
}

TEST(PlannerReadsSubjectKinds, SentencesOfWhoAsksPastAGreetingStandBeforeTheTalk) {
  planner_testing::expect_reads({
      {{"はじめまして。地域の消防団に所属しています。来週、住民の方々に消火器の使い方について説明します。"}, "消火器の使い方"},
      {{"こんにちは。小学校で図書係をしている者です。来月の保護者会で、読み聞かせのコツについて話すことになりました。"},
       "読み聞かせのコツ"},
      {{"Bonjour, je suis bibliothécaire dans un lycée et on m'a demandé d'intervenir sur la sécurité numérique. 6 diapos."},
       "La sécurité numérique", std::nullopt, 6},
      {{"Hola, soy enfermera y me pidieron intervenir sobre la higiene del sueño."}, "La higiene del sueño"},
  });
}

TEST(PlannerReadsSubjectKinds, AnOwnedPlaceOfTheListenersComesBeforeTheTopic) {
  planner_testing::expect_reads({
      {{"I want to present to the new students on my hall about cooking on a budget."}, "Cooking on a budget"},
      {{"I'd like to talk to the volunteers at our shelter about dog body language."}, "Dog body language"},
      // Near miss: "on" that opens the subject with no place before another marker stays whole.
      {{"I want to present to my team on the history of our brand."}, "The history of our brand"},
  });
}

TEST(PlannerReadsSubjectKinds, AVerbOfPlayingTheDeckAtAnOccasionStaysOffTheSubject) {
  planner_testing::expect_reads({
      {{"父の定年退職パーティーで流すスライドを作りたいです"}, "父の定年退職パーティー"},
      {{"結婚式の二次会で使うスライドお願いします"}, "結婚式の二次会"},
      {{"할머니 팔순 잔치에서 틀 슬라이드 만들어 주세요"}, "할머니 팔순 잔치"},
      // Near miss: with no verb of playing after an occasion, the words before the kind stay whole.
      {{"우리 회사 소개 슬라이드 만들어 주세요"}, "우리 회사 소개"},
  });
}

TEST(PlannerReadsSubjectKinds, WhatTheDeckIsForBeforeItsSubjectInLatinHindi) {
  planner_testing::expect_reads({
      {{"bhai sports day ke liye kabaddi ke niyam pe slides chahiye, 5 slides kaafi hain"}, "Kabaddi ke niyam", std::nullopt, 5},
      {{"school ki pradarshani ke liye jal chakra pe presentation chahiye"}, "Jal chakra"},
      {{"खेल दिवस के लिए कबड्डी के नियम पर स्लाइड बनाइए"}, "कबड्डी के नियम"},
  });
}

}  // namespace
}  // namespace tessaron::service
