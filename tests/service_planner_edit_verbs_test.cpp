// Verbs of editing however they are said: putting before the first of a list of items, taking with a word of
// "also", leaving or turning the deck into a tone. The verb is none of a point.
#include "planner_test_support.h"

namespace tessaron::service {
namespace {

using planner_testing::ReadCase;
using Points = std::vector<std::string>;

TEST(PlannerReadsAddsSaid, AVerbOfPuttingBeforeTheFirstItemIsNoPartOfIt) {
  planner_testing::expect_reads({
      {{"Hazme 9 diapositivas sobre huertos urbanos.", "Ponle riego, compost y plagas."},
       {}, Points{"riego", "compost", "plagas"}, 9, {}, {}, {}},
      {{"Apresentação: história do jazz, 9 slides.", "Coloca Armstrong, Ellington e Basie."},
       {}, Points{"Armstrong", "Ellington", "Basie"}, 9, "pt", {}, {}},
      {{"Présentation sur le vélo.", "Mets pistes cyclables, stationnement et sécurité."},
       {}, Points{"pistes cyclables", "stationnement", "sécurité"}, {}, "fr", {}, {}},
      // In the opening message too, in a later sentence or on a line of its own.
      {{"Presentación sobre té. Pon verde, negro y oolong."}, {}, Points{"verde", "negro", "oolong"}, {}, "es", {}, {}},
      {{"Apresentação sobre samba, 9 slides.\nColoca Cartola, Donga e Noel."}, {}, Points{"Cartola", "Donga", "Noel"}, 9, "pt", {}, {}},
      // More of something, a slide, or a place: no list of items.
      {{"Presentación sobre huertos: riego, compost.", "Pon más fotos, y que sea corta."}, {}, Points{"riego", "compost"}, {}, "es", nlohmann::json(nullptr), {}},
      {{"Presentación sobre huertos: riego, compost.", "Pon una diapositiva sobre plagas, y otra sobre semillas."},
       {}, Points{"riego", "compost", "plagas", "semillas"}, {}, "es", {}, {}},
  });
}

TEST(PlannerReadsAddsSaid, AVerbOfTakingWithAWordOfAlsoAdds) {
  planner_testing::expect_reads({
      {{"Präsentation zum Thema Docker, 9 Folien", "Images, Container, Volumes. Ach, und nimm noch Compose dazu."},
       {}, Points{"Images", "Container", "Volumes", "Compose"}, 9, "de", {}, {}},
      {{"Presentación sobre Docker: imágenes, volúmenes.", "Toma también las redes."},
       {}, Points{"imágenes", "volúmenes", "las redes"}, {}, "es", {}, {}},
      // Without it, taking adds nothing.
      {{"Präsentation zum Thema Docker, 9 Folien: Images, Volumes.", "Nimm dir Zeit."}, {}, Points{"Images", "Volumes"}, 9, "de", nlohmann::json(nullptr), {}},
  });
}

TEST(PlannerReadsAddsSaid, AVerbOfLeavingOrTurningWithAToneAsksForTheTone) {
  planner_testing::expect_reads({
      {{"Apresentação sobre pipas, 8 slides: armação, rabiola.", "Deixa mais descontraído."},
       {}, Points{"armação", "rabiola"}, 8, "pt", nlohmann::json(nullptr), "descontraído"},
      {{"Presentasi tentang layangan, 8 slide: rangka, ekor.", "Bikin lebih santai ya."}, {}, Points{"rangka", "ekor"}, 8, "id", {}, {}},
      // A figure after the same verb is the count.
      {{"Apresentação sobre pipas, 8 slides: armação, rabiola.", "Faz 12."}, {}, Points{"armação", "rabiola"}, 12, "pt", {}, {}},
  });
}

TEST(PlannerReadsEditVerbs, WhatComesInTheDroppedPointsPlaceAfterAVerbOfReplacing) {
  planner_testing::expect_reads({
      {{"Bài thuyết trình về an toàn lao động, 8 slide. Nội dung: mũ bảo hộ, dây an toàn, sơ cứu", "bỏ dây an toàn đi, thay bằng bình chữa cháy"},
       {}, Points{"mũ bảo hộ", "bình chữa cháy", "sơ cứu"}},
      {{"Slides on site safety, 8 slides. Topics: helmets, harnesses, first aid", "drop harnesses, fire extinguishers instead"},
       {}, Points{"helmets", "fire extinguishers", "first aid"}},
      // Without a drop before it, the point only adds.
      {{"Bài thuyết trình về an toàn lao động, 8 slide. Nội dung: mũ bảo hộ, sơ cứu", "thêm bình chữa cháy"},
       {}, Points{"mũ bảo hộ", "sơ cứu", "bình chữa cháy"}},
  });
}

TEST(PlannerReadsAddsSaid, ADropOrAReplacementSaidWithCaseEndingsATopicMarkOrAGreekVerb) {
  planner_testing::expect_reads({
      {{"Θέλω μια παρουσίαση για την ελιά, 6 διαφάνειες. Θέματα: καλλιέργεια, συγκομιδή, λάδι", "Αφαιρέστε τη συγκομιδή"},
       {}, Points{"καλλιέργεια", "λάδι"}},
      {{"'텃밭 가꾸기' 발표 자료 만들어 줘. 내용: 흙 고르기, 물 주기, 수확", "'물 주기'는 '빗물 모으기'로 바꿔 주세요"},
       {}, Points{"흙 고르기", "빗물 모으기", "수확"}},
      {{"「町の古い建物」のスライドを5枚お願いします。項目は寺院、商家、洋館です。", "洋館は神社に変えてください"},
       {}, Points{"寺院", "商家", "神社"}},
      {{"Tee esitys kahvista, 6 diaa. Aiheet: paahtaminen, jauhaminen, uuttaminen", "Vaihda jauhaminen maisteluun ja siirrä paahtaminen viimeiseksi"},
       {}, Points{"maisteluun", "uuttaminen", "paahtaminen"}},
      {{"Tee esitys kahvista, 6 diaa. Aiheet: paahtaminen, jauhaminen, uuttaminen", "Korvaa uuttaminen maistelulla"},
       {}, Points{"paahtaminen", "jauhaminen", "maistelulla"}},
      // the language changed by the same verb and case is no point
      {{"Tee esitys kahvista, 6 diaa. Aiheet: paahtaminen, jauhaminen, uuttaminen", "Vaihda kieli englanniksi"},
       {}, Points{"paahtaminen", "jauhaminen", "uuttaminen"}, {}, "en"},
  });
}

}  // namespace
}  // namespace tessaron::service
