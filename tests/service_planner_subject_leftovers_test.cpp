// What the way of asking leaves around a subject: a verb of making put last, an own event's verb of
// doing, the word that opened a list, whom it is told to in the dative, and the reason given for a new name.
#include "planner_test_support.h"

namespace tessaron::service {
namespace {

using planner_testing::ReadCase;
using Points = std::vector<std::string>;

// After "wil", "kun", "möchte" or "kannst" the verb of making moves to the end of the sentence,
// right behind the subject, and must be cut there. "Maak" already stands first as the bidding, so
// the final "bakken" belongs to the subject; dropping any last infinitive would leave only
// "Brood".
TEST(PlannerReadsSubjectLeftovers, AVerbOfMakingPutLastIsNoPartOfTheSubject) {
  planner_testing::expect_reads({
      {{"Hallo, ik wil graag een presentatie over de Waddenzee maken"}, "De Waddenzee", {}, {}, {}, {}, {}},
      {{"Kun je een presentatie over zonnepanelen op school opstellen?"}, "Zonnepanelen op school", {}, {}, {}, {}, {}},
      {{"Ich möchte einen Vortrag über den Schwarzwald halten"}, "Schwarzwald", {}, {}, {}, {}, {}},
      {{"Kannst du mir eine Präsentation über Stadtbienen erstellen?"}, "Stadtbienen", {}, {}, {}, {}, {}},
      // A verb that is the subject's own stays.
      {{"Maak een presentatie over brood bakken"}, "Brood bakken", {}, {}, {}, {}, {}},
  });
}

// The event itself is the subject here, so "교육을 하게 됐어요" keeps "교육" and loses its particle and
// verb. Time, place and listeners before it go as well. In the row with 8枚, "について" follows a list
// in the second sentence, and it must not take the subject away from "店舗の衛生研修".
TEST(PlannerReadsSubjectLeftovers, AnOwnEventsVerbOfDoingIsNoPartOfTheSubject) {
  planner_testing::expect_reads({
      {{"신입 직원들 대상으로 개인정보 보호 교육을 하게 됐어요"}, "개인정보 보호 교육", {}, {}, {}, {}, {}},
      {{"구청에서 주민 대상으로 분리수거 설명회를 합니다"}, "분리수거 설명회", {}, {}, {}, {}, {}},
      {{"来月、新人向けに店舗の衛生研修をします。スライドを作ってください。"}, "店舗の衛生研修", {}, {}, {}, {}, {}},
      // The list in the sentence after it holds the points, not the subject.
      {{"来月、新人向けに店舗の衛生研修をします。スライドは8枚で、手洗い、消毒、温度管理についてお願いします。"},
       "店舗の衛生研修", {}, 8, {}, {}, {}},
      {{"다음 달에 구청에서 주민 대상으로 분리수거 교육을 합니다. 다룰 내용은 종이, 플라스틱, 음식물 쓰레기예요."}, "분리수거 교육", {}, {}, {}, {}, {}},
  });
}

// The colon ends the subject, but the word just before it, "avec", "with", "con" or "dengan",
// belongs to the list and has to go too. The place stays, as in "au jardin partagé". These rows
// pin the subject alone, not the items.
TEST(PlannerReadsSubjectLeftovers, TheWordThatOpenedAListIsNoPartOfTheSubject) {
  planner_testing::expect_reads({
      {{"Peux-tu faire une présentation sur le compost au jardin partagé avec : le bac, les déchets acceptés, l'arrosage ?"},
       "Le compost au jardin partagé", {}, {}, {}, {}, {}},
      {{"Make a deck about our bike repair workshop with: opening hours, tools, prices"},
       "Our bike repair workshop", {}, {}, {}, {}, {}},
      {{"Haz una presentación sobre el huerto escolar con: semillas, riego, cosecha"}, "El huerto escolar", {}, {}, {}, {}, {}},
      {{"Buatkan presentasi tentang bank sampah di kampung dengan: cara menabung, jenis sampah, hasilnya"},
       "Bank sampah di kampung", {}, {}, {}, {}, {}},
  });
}

// The listeners come first, marked by "को" or "에게", and the subject ends at "के बारे में" or "에
// 대해", so the reading must start after the one and stop before the other. The Korean row also has
// a time in front to drop.
TEST(PlannerReadsSubjectLeftovers, WhomItIsToldToInTheDativeIsNoPartOfTheSubject) {
  planner_testing::expect_reads({
      {{"मुझे दुकानदारों को डिजिटल भुगतान के बारे में समझाना है। 6 स्लाइड बनाइए।"}, "डिजिटल भुगतान", {}, {}, {}, {}, {}},
      {{"다음 주에 학부모들에게 독서 습관에 대해 설명해야 해요. 슬라이드 6장 만들어 주세요."}, "독서 습관", {}, {}, {}, {}, {}},
  });
}

// The second message renames the deck, and the new name replaces the first subject without its
// leading "The" or "Le". The Veggie Patch row has no quotes, so only "because" shows where the
// name ends.
TEST(PlannerReadsSubjectLeftovers, TheReasonGivenForANewNameIsNoPartOfIt) {
  planner_testing::expect_reads({
      {{"Make slides about the club's new garden", "Actually let's call it 'The Green Corner' since the members chose it."},
       "Green Corner", {}, {}, {}, {}, {}},
      {{"Make slides about the club's new garden", "Actually call it The Veggie Patch because the members voted for it"},
       "Veggie Patch", {}, {}, {}, {}, {}},
      {{"Fais des diapos sur la nouvelle salle de lecture", "En fait, appelle-la « Le Coin des Lecteurs » parce que c'est son nom"},
       "Coin des Lecteurs", {}, {}, {}, {}, {}},
  });
}

// The earlier sentence has a verb of pitching, yet the later one names a subject of its own before
// the colon, so that one wins. The adjacent string literals join into a single message; a comma
// between them would make two messages and test something else. Only the English row pins the
// points, with "and" dropped before the last.
TEST(PlannerReadsSubjectLeftovers, ASubjectBeforeTheColonOfItsListOutweighsWhatIsPitchedBefore) {
  planner_testing::expect_reads({
      {{"We run a tool library and I'm pitching to the district for funding soon. I need a deck about sharing tools between neighbours: "
        "what we lend, who uses it, and what the money would buy."},
       "Sharing tools between neighbours", Points{"what we lend", "who uses it", "what the money would buy"}, {}, {}, {}, {}},
      {{"Llevamos un huerto comunitario y voy a presentar al ayuntamiento una petición de ayuda. Necesito una presentación sobre el huerto del barrio: "
        "quién participa, qué cultivamos, y en qué usaríamos el dinero."},
       "El huerto del barrio", {}, {}, {}, {}, {}},
      {{"Nous gérons une ressourcerie et je dois présenter au conseil municipal une demande de subvention. Il me faut une présentation sur le réemploi des meubles : "
        "ce que nous collectons, nos bénévoles, et l'usage de l'argent."},
       "Le réemploi des meubles", {}, {}, {}, {}, {}},
  });
}

}  // namespace
}  // namespace tessaron::service
