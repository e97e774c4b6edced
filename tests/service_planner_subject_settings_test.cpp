// What stands before a subject without being part of it: where or when the talk is given, a clause that
// qualifies the subject, the one who asked for the deck, an occasion it is worked on for, and a case form
// of the article; and a quoted new name that holds a dash of its own.
#include "planner_test_support.h"

namespace tessaron::service {
namespace {

using planner_testing::ReadCase;

TEST(PlannerReadsSubjectSettings, AKoreanClauseOfUsingOrShowingBeforeTheNounIsNoPartOfIt) {
  planner_testing::expect_reads({
      {{"주간 회의 때 쓸 매출 현황 보고 슬라이드 만들어 주세요"}, "매출 현황 보고", {}, {}, {}, {}, {}},
      {{"미국 고객사에 보여줄 제품 소개 자료를 영어로 만들어 주세요"}, "제품 소개", {}, {}, {}, {}, {}},
      {{"신입 사원들께 보여드릴 사내 규정 안내 슬라이드 6장 만들어 주세요"}, "사내 규정 안내", {}, 6, {}, {}, {}},
      {{"부장님이 하반기 마케팅 계획 발표 자료를 요청하셨어요"}, "하반기 마케팅 계획", {}, {}, {}, {}, {}},
      // A verb form that makes a postposition of the particle is the subject's own.
      {{"기후 변화에 따른 농업 피해 발표 자료 만들어 주세요"}, "기후 변화에 따른 농업 피해", {}, {}, {}, {}, {}},
  });
}

TEST(PlannerReadsSubjectSettings, AJapaneseOrChineseSettingOrClauseBeforeTheSubjectIsNoPartOfIt) {
  planner_testing::expect_reads({
      {{"公民館で節電についての発表をします。ポイントは照明、エアコン、待機電力です"}, "節電", {}, {}, {}, {}, {}},
      {{"仕事で始めたヨガについて、同僚に紹介するスライドを作りたい"}, "ヨガ", {}, {}, {}, {}, {}},
      {{"商店街の夏祭りの勉強会用に資料をお願いします"}, "商店街の夏祭り", {}, {}, {}, {}, {}},
      {{"我下个月要在读书会上讲日本的茶道。要点：历史、器具、礼仪。8页"}, "日本的茶道", {}, 8, {}, {}, {}},
      {{"经理让我给新同事做个培训，聊聊报销流程。要点：发票、审批、时限。"}, "报销流程", {}, {}, {}, {}, {}},
      // A verb after the particle makes the clause the subject's own; a title in its marks is said as one.
      {{"Pythonで始める機械学習についてのスライドを作って"}, "Pythonで始める機械学習", {}, {}, {}, {}, {}},
      {{"「スマホで星空を撮る方法」についてのスライドを作って"}, "スマホで星空を撮る方法", {}, {}, {}, {}, {}},
  });
}

TEST(PlannerReadsSubjectSettings, ACaseFormOfTheArticleIsNoPartOfTheSubject) {
  planner_testing::expect_reads({
      {{"Θέλω μια παρουσίαση για τους ελληνικούς μύθους, 8 διαφάνειες."}, "Ελληνικούς μύθους", {}, 8, {}, {}, {}},
      {{"Θέλω μια παρουσίαση για τον Μέγα Αλέξανδρο"}, "Μέγα Αλέξανδρο", {}, {}, {}, {}, {}},
      {{"Ich muss meinen Kollegen die Regeln der Datensicherheit erklären. Bitte eine Präsentation mit den Punkten Passwörter, "
        "Phishing, Updates."},
       "Regeln der Datensicherheit", {}, {}, {}, {}, {}},
      // A feminine accusative names the nominative by its article; an adjective keeps the German article it is inflected for.
      {{"Θέλω μια παρουσίαση για την ιστορία της Αθήνας."}, "Η ιστορία της Αθήνας", {}, {}, {}, {}, {}},
      {{"Ich brauche eine Präsentation über das sichere Heben schwerer Lasten."}, "Das sichere Heben schwerer Lasten", {}, {}, {}, {}, {}},
  });
}

TEST(PlannerReadsSubjectSettings, AQuotedNewNameAfterAVerbOfRenamingIsOneUnit) {
  planner_testing::expect_reads({
      {{"I need slides about bread", "rename it to 'Bread – a history', thanks"}, "Bread – a history", std::vector<std::string>{}, {}, {}, {}, {}},
      {{"Ich brauche Folien über Brot", "nenn sie 'Brot – eine Geschichte', danke"}, "Brot – eine Geschichte", std::vector<std::string>{}, {}, {}, {}, {}},
      {{"Saya butuh slide tentang roti", "ganti judulnya jadi 'Roti – sejarah singkat' ya"}, "Roti – sejarah singkat", std::vector<std::string>{}, {}, {}, {}, {}},
      {{"Cho mình xin slide về nghề làm giấy dó", "à đặt tên là 'Giấy dó – nghề xưa' nha, cảm ơn"}, "Giấy dó – nghề xưa", std::vector<std::string>{}, {}, {}, {}, {}},
  });
}

TEST(PlannerReadsSubjectSettings, AnOccasionOrTheWordsBeforeTheKindNameTheSubject) {
  planner_testing::expect_reads({
      {{"working on slides for the quarterly kickoff. points: wins, blockers, next steps"}, "The quarterly kickoff", {}, {}, {}, {}, {}},
      {{"trabajando en unas diapositivas para la reunión trimestral. puntos: metas, contratación"}, "La reunión trimestral", {}, {}, {}, {}, {}},
      {{"I need a hygiene deck for new cooks in the kitchen"}, "Hygiene", {}, {}, {}, {}, {}},
      {{"I need a safety deck for new drivers"}, "Safety", {}, {}, {}, {}, {}},
      // A marker after the kind names the subject as before.
      {{"I need a deck for the board meeting about our budget"}, "Our budget", {}, {}, {}, {}, {}},
      {{"Make me a deck for my students on volcanoes"}, "Volcanoes", {}, {}, {}, {}, {}},
  });
}

TEST(PlannerReadsSubjectSettings, PastAGreetingAndWhoAsksWhatTheyAreDoingIsPresentedByItsPronoun) {
  planner_testing::expect_reads({
      {{"Hello! I work at a primary school. We're starting a new reading program and I have to present it to the parents next week. "
        "Please include: goals; schedule."},
       "New reading program", {}, {}, {}, {}, {}},
      {{"Hey. I manage a bakery. We're starting a night menu and I must show it to the staff. Cover: dishes, shifts, prices."},
       "Night menu", {}, {}, {}, {}, {}},
      {{"Hola. Yo trabajo en una biblioteca. Estamos organizando un nuevo club de lectura y tengo que presentarlo a los socios. "
        "Incluye: horarios, libros, cuotas."},
       "Nuevo club de lectura", {}, {}, {}, {}, {}},
      // A sentence that asks for a deck about a subject of its own is read as before.
      {{"Good morning! I teach at a primary school. Could you do slides about our new reading program? Points: goals, schedule."},
       "Our new reading program", {}, {}, {}, {}, {}},
  });
}

TEST(PlannerReadsSubjectSettings, HindiInLatinLettersClosesTheSubjectWithItsPostposition) {
  planner_testing::expect_reads({
      {{"mujhe school ke bachchon ke liye plastic pollution pe ek PPT chahiye"}, "Plastic pollution", {}, {}, {}, {}, {}},
      {{"bhai ek presentation banani hai crypto ke baare mein"}, "Crypto", {}, {}, {}, {}, {}},
      {{"yaar mujhe yoga ke fayde pe slides chahiye, 6 slides"}, "Yoga ke fayde", {}, 6, {}, {}, {}},
      // Near miss: a name that opens with none of these words stays whole.
      {{"I need slides about David Hume"}, "David Hume", {}, {}, {}, {}, {}},
  });
}

TEST(PlannerReadsSubjectSettings, WhatItIsForSaidFirstWithNoCommaLeavesTheObjectOfPresenting) {
  planner_testing::expect_reads({
      {{"Salut, pour mon cours de sciences je dois présenter les récifs de corail devant la classe. Cinq diapos."},
       "Les récifs de corail", {}, {}, {}, {}, {}},
      {{"for my art course I must present Dutch painting to the other students. Three slides."}, "Dutch painting", {}, {}, {}, {}, {}},
      {{"para mi clase de inglés yo tengo que presentar la historia del té. Tres diapositivas."}, "La historia del té", {}, {}, {}, {}, {}},
      {{"Für meinen Englischkurs muss ich die Geschichte des Tees vorstellen. Drei Folien."}, "Geschichte des Tees", {}, {}, {}, {}, {}},
  });
}

}  // namespace
}  // namespace tessaron::service
