// Listeners named as whom a deck is shown, explained or told to inside a sentence about something else: an indirect
// object before what is shown, a preposition of "toward", a passive verb of showing, a label after a connective.
#include "planner_test_support.h"

namespace tessaron::service {
namespace {

using planner_testing::ReadCase;

TEST(PlannerReadsListenerObjects, IndirectObjectBeforeWhatIsShown) {
  planner_testing::expect_reads({
      // German names them by the dative, right before the object its own article opens.
      {{"Nächste Woche muss ich unseren neuen Kollegen das überarbeitete Urlaubssystem erklären. Mach bitte 6 Folien."},
       std::nullopt, std::nullopt, 6, std::nullopt, "unseren neuen Kollegen"},
      {{"Am Montag soll ich dem Vorstand die Jahresbilanz präsentieren, 5 Folien bitte."}, std::nullopt, std::nullopt, 5,
       std::nullopt, "dem Vorstand"},
      {{"Ich möchte den Mitgliedern unseres Vereins die neue Satzung vorstellen. 8 Folien."}, std::nullopt, std::nullopt, 8,
       std::nullopt, "den Mitgliedern unseres Vereins"},
      // English says them straight after a verb of showing or teaching, before the object.
      {{"I have to show our new interns the ticketing system on Friday, 6 slides please"}, std::nullopt, std::nullopt, 6,
       std::nullopt, "our new interns"},
      // A phrase a preposition governs is no dative; the object of showing alone names no one.
      {{"Mach mir 6 Folien über den Klimawandel und seine Folgen."}, std::nullopt, std::nullopt, 6, std::nullopt, nullptr},
      {{"I want to show the results of our survey in 5 slides"}, std::nullopt, std::nullopt, 5, std::nullopt, nullptr},
  });
}

TEST(PlannerReadsListenerObjects, TowardWhomAndPassivesOfShowing) {
  planner_testing::expect_reads({
      // French "auprès de" leads to those a talk is given to; it holds their article.
      {{"Je dois faire un exposé auprès des parents d'élèves sur la cantine. 6 diapos."}, std::nullopt, std::nullopt, 6,
       std::nullopt, "les parents d'élèves"},
      {{"Je vais animer un atelier auprès de mes collègues sur la sécurité informatique, 8 diapos."}, std::nullopt, std::nullopt, 8,
       std::nullopt, "mes collègues"},
      // Indonesian passives of any stem, formal or spoken, before "ke"/"kepada".
      {{"Tolong bikin slide soal hemat listrik ya, buat dipresentasiin ke warga RT kami. 7 slide."}, std::nullopt,
       std::nullopt, 7, std::nullopt, "warga RT kami"},
      {{"Buat slide tentang kopi Gayo, untuk dijelaskan kepada pengunjung kafe. 6 slide"}, std::nullopt, std::nullopt, 6,
       std::nullopt, "pengunjung kafe"},
  });
}

TEST(PlannerReadsListenerObjects, LabelAfterAConnective) {
  planner_testing::expect_reads({
      {{"재활용 방법에 대한 발표 자료 만들어줘", "5장으로 하고 대상은 초등학생들"}, std::nullopt, std::nullopt, 5, std::nullopt,
       "초등학생들"},
      {{"커피 추출 방법 발표 자료 부탁해", "8장으로 해주고 청중은 카페 직원들이야"}, std::nullopt, std::nullopt, 8, std::nullopt,
       "카페 직원들"},
      // A connective with no label after it names no one.
      {{"커피 추출 방법 발표 자료 부탁해", "8장으로 하고 사진도 넣어줘"}, std::nullopt, std::nullopt, 8, std::nullopt, nullptr},
  });
}

}  // namespace
}  // namespace tessaron::service
