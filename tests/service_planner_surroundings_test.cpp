// What stands around the subject and the points: labels over a list, the items counted again, words of
// order after them, wishes of plainness, and sentences of context before the one that asks.
#include "planner_test_support.h"

namespace tessaron::service {
namespace {

using planner_testing::ReadCase;
using Points = std::vector<std::string>;

TEST(PlannerReadsSurroundings, ALabelEndingTheLineOverAListIsNoPoint) {
  planner_testing::expect_reads({
      {{"Presentasi tentang teh.", "Untuk pemilik kafe. Poin-poinnya:\n1. jenis daun\n2. suhu air\n3. waktu seduh"},
       "Teh", Points{"jenis daun", "suhu air", "waktu seduh"}},
      {{"Bài thuyết trình về trà", "Người xem là chủ quán. Các ý chính:\n- loại lá\n- nhiệt độ nước\n- thời gian ủ"},
       "Trà", Points{"loại lá", "nhiệt độ nước", "thời gian ủ"}},
      {{"Buat presentasi tentang teh. Poin utamanya:\n1. jenis daun\n2. suhu air"}, "Teh", Points{"jenis daun", "suhu air"}},
      {{"Slides on tea for cafe owners. Main points:\n- leaf types\n- water temperature"}, {}, Points{"leaf types", "water temperature"}},
      // A list item that only looks like a label stays.
      {{"Slides on tea for cafe owners.\n- key points of brewing\n- water temperature"}, {},
       Points{"key points of brewing", "water temperature"}},
  });
}

TEST(PlannerReadsSurroundings, TheItemsCountedAgainAfterTheLastOneAreNoneOfIt) {
  planner_testing::expect_reads({
      {{"차에 대한 발표 자료 만들어 주세요. 찻잎 종류, 물 온도, 추출 시간 이 세 가지는 꼭 넣어 주세요."}, {},
       Points{"찻잎 종류", "물 온도", "추출 시간"}},
      {{"चाय पर प्रेजेंटेशन", "पत्तियों के प्रकार, पानी का तापमान, भिगोने का समय — ये तीन बिंदु"}, {},
       Points{"पत्तियों के प्रकार", "पानी का तापमान", "भिगोने का समय"}},
      {{"Slides about tea. Leaf types, water temperature, steeping time - these three points."}, {},
       Points{"Leaf types", "water temperature", "steeping time"}},
      // A number inside an item is its own.
      {{"Slides about tea. Leaf types, the three steeping rules, water temperature."}, {},
       Points{"Leaf types", "the three steeping rules", "water temperature"}},
  });
}

TEST(PlannerReadsSurroundings, WordsOfOrderAfterTheLastItemCloseTheList) {
  planner_testing::expect_reads({
      {{"차 발표", "찻잎, 물 온도, 추출 시간 순서로 정리해 주세요."}, {}, Points{"찻잎", "물 온도", "추출 시간"}},
      {{"Slides on tea. Cover leaves, water and steeping in that order."}, {}, Points{"leaves", "water", "steeping"}},
      // "in order to" gives a purpose, no order.
      {{"Slides on tea. Cover leaves, water and steeping in order to brew well."}, {}, Points{"leaves", "water", "steeping in order to brew well"}},
  });
}

TEST(PlannerReadsSurroundings, AWishOfPlainnessIsNoPoint) {
  planner_testing::expect_reads({
      {{"Slides on glaciers. Needs to be short.", "focus on melting and sea level"}, "Glaciers", Points{"melting", "sea level"}},
      {{"Diapositivas sobre glaciares. Quiero algo sencillo."}, "Glaciares", Points{}},
      {{"Des diapos sur les glaciers. Je veux quelque chose de simple."}, "Les glaciers", Points{}},
      // A plain word that names an item stays.
      {{"Slides on glaciers. Cover simple models, short-term melting and ice cores."}, {},
       Points{"simple models", "short-term melting", "ice cores"}},
  });
}

TEST(PlannerReadsSurroundings, AKoreanNounOfTwoSyllablesEndingAsAParticleStaysInTheSubject) {
  planner_testing::expect_reads({
      {{"시내 자전거 도로 정비 방안"}, "시내 자전거 도로 정비 방안"},
      {{"전자 회로 설계 기초"}, "전자 회로 설계 기초"},
  });
}

}  // namespace
}  // namespace tessaron::service
