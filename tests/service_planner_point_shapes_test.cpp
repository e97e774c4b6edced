// The shapes points take in a sentence: a list numbered inside one line, words of order before each
// item, a pair joined by "and" inside one item, a verb that leads into the list.
#include "planner_test_support.h"

namespace tessaron::service {
namespace {

using planner_testing::ReadCase;
using Points = std::vector<std::string>;

TEST(PlannerReadsPointShapes, AListNumberedInsideOneLineSplitsAtItsNumbers) {
  planner_testing::expect_reads({
      {{"Slides on beekeeping", "hobby gardeners", "1) hive types 2) seasonal care and feeding 3) the honey harvest"},
       {}, Points{"hive types", "seasonal care and feeding", "the honey harvest"}, {}, "en", {}, {}},
      {{"Präsentation über Kaffeeanbau", "Baristas", "(1) Anbaugebiete (2) Ernte (3) Röstung"},
       {}, Points{"Anbaugebiete", "Ernte", "Röstung"}, {}, "de", {}, {}},
      {{"Presentación sobre el reciclaje", "mis vecinos", "1. el papel 2. el vidrio 3. los plásticos"},
       {}, Points{"el papel", "el vidrio", "los plásticos"}, {}, "es", {}, {}},
      {{"茶道についてのスライド", "留学生", "① 茶葉の種類 ② 淹れ方 ③ 茶器"}, {}, Points{"茶葉の種類", "淹れ方", "茶器"}, {}, "ja", {}, {}},
      {{"做一个关于茶的PPT", "游客", "①绿茶 ②红茶 ③乌龙茶"}, {}, Points{"绿茶", "红茶", "乌龙茶"}, {}, "zh", {}, {}},
      {{"캠핑 안전에 대한 발표 자료 만들어 주세요. 내용은 1) 텐트 설치 2) 불 피우기 3) 야생동물"},
       {}, Points{"텐트 설치", "불 피우기", "야생동물"}, {}, "ko", {}, {}},
      {{"Apresentação sobre o ciclo da água", "alunos do sexto ano", "1) evaporação 2) condensação 3) precipitação"},
       {}, Points{"evaporação", "condensação", "precipitação"}, {}, "pt", {}, {}},
      {{"Presentazione sulla pizza napoletana", "turisti", "1) l'impasto 2) la cottura 3) i condimenti"},
       {}, Points{"l'impasto", "la cottura", "i condimenti"}, {}, {}, {}, {}},
      // A number inside an item is no marker: "3.5" and "9. Klasse" stand within words.
      {{"Slides on home networks", "my parents", "routers, the 2.4 GHz band, passwords"},
       {}, Points{"routers", "the 2.4 GHz band", "passwords"}, {}, "en", {}, {}},
  });
}

TEST(PlannerReadsPointShapes, WordsOfOrderBeforeEachItemAreNoPartOfIt) {
  planner_testing::expect_reads({
      {{"수면 건강에 대한 발표를 준비하고 있어요", "직장인들", "첫째, 수면 시간. 둘째, 카페인. 셋째, 운동"},
       {}, Points{"수면 시간", "카페인", "운동"}, {}, "ko", {}, {}},
      {{"Präsentation über Bienen", "Grundschüler", "Erstens die Königin, zweitens die Arbeiterinnen, drittens der Honig"},
       {}, Points{"die Königin", "die Arbeiterinnen", "der Honig"}, {}, "de", {}, {}},
      {{"Ich brauche Folien über Vulkane für meine Klasse. Zuerst geht es um Magma, dann um Ausbrüche und am Ende um den Schutz."},
       {}, Points{"Magma", "Ausbrüche", "den Schutz"}, {}, "de", {}, {}},
      {{"Presentación sobre el café", "baristas nuevos", "En primer lugar el tueste, en segundo lugar la molienda, por último la extracción"},
       {}, Points{"el tueste", "la molienda", "la extracción"}, {}, "es", {}, {}},
      {{"Diapos sur le sommeil", "des lycéens", "Premièrement les cycles, deuxièmement les écrans, troisièmement la sieste"},
       {}, Points{"les cycles", "les écrans", "la sieste"}, {}, "fr", {}, {}},
      {{"Bikin slide tentang budidaya lele buat peternak pemula. Pertama soal kolam, terus pakan, terakhir soal panen."},
       {}, Points{"kolam", "pakan", "panen"}, {}, "id", {}, {}},
      {{"做一个关于理财的PPT", "大学生", "第一，记账；第二，储蓄；第三，投资"}, {}, Points{"记账", "储蓄", "投资"}, {}, "zh", {}, {}},
      {{"Làm slide về giấc ngủ", "học sinh", "Thứ nhất là giờ ngủ, thứ hai là điện thoại, thứ ba là cà phê"},
       {}, Points{"giờ ngủ", "điện thoại", "cà phê"}, {}, "vi", {}, {}},
      {{"Презентация о чае", "для туристов", "Во-первых, зелёный чай, во-вторых, чёрный чай, в-третьих, улун"},
       {}, Points{"зелёный чай", "чёрный чай", "улун"}, {}, {}, {}, {}},
      {{"Kahve hakkında sunum", "turistler için", "Önce çekirdekler, sonra kavurma, son olarak demleme"},
       {}, Points{"çekirdekler", "kavurma", "demleme"}, {}, {}, {}, {}},
      {{"عرض عن القهوة", "للسياح", "أولاً الحبوب، ثانياً التحميص، ثالثاً التحضير"}, {}, Points{"الحبوب", "التحميص", "التحضير"}, {}, {}, {}, {}},
      // One word of order alone orders nothing: "first aid" stays.
      {{"Slides on camping", "scouts", "first aid, knots, tents"}, {}, Points{"first aid", "knots", "tents"}, {}, "en", {}, {}},
  });
}

TEST(PlannerReadsPointShapes, APairOfOppositesOrANounPhraseStaysOneItem) {
  planner_testing::expect_reads({
      {{"Presentación sobre la energía solar", "vecinos del barrio", "cómo funciona, el costo, ventajas y desventajas"},
       {}, Points{"cómo funciona", "el costo", "ventajas y desventajas"}, {}, "es", {}, {}},
      {{"Präsentation über E-Autos", "meine Kollegen", "Reichweite, Ladestationen, Stärken und Schwächen"},
       {}, Points{"Reichweite", "Ladestationen", "Stärken und Schwächen"}, {}, "de", {}, {}},
      {{"Presentazione sul lavoro da remoto", "i colleghi", "strumenti, orari, vantaggi e svantaggi"},
       {}, Points{"strumenti", "orari", "vantaggi e svantaggi"}, {}, {}, {}, {}},
      {{"Slides on nuclear power", "my debate club", "how reactors work, waste, pros and cons"},
       {}, Points{"how reactors work", "waste", "pros and cons"}, {}, "en", {}, {}},
      {{"Làm slide về làm việc từ xa", "nhân viên mới", "công cụ, lịch họp, ưu điểm và nhược điểm"},
       {}, Points{"công cụ", "lịch họp", "ưu điểm và nhược điểm"}, {}, "vi", {}, {}},
      {{"做一个关于睡眠的PPT", "大学生", "我想先讲睡眠周期，然后讲咖啡因，最后讲运动和睡眠的关系"},
       {}, Points{"睡眠周期", "咖啡因", "运动和睡眠的关系"}, {}, "zh", {}, {}},
      {{"수면에 대한 발표 자료", "대학생들", "수면 주기, 카페인, 운동과 수면의 관계"},
       {}, Points{"수면 주기", "카페인", "운동과 수면의 관계"}, {}, "ko", {}, {}},
      {{"Slides on city planning", "council members", "zoning, parking, the link between housing and transport"},
       {}, Points{"zoning", "parking", "the link between housing and transport"}, {}, "en", {}, {}},
      // Any other pair that ends the list is two items; one inside the list stays whole.
      {{"Slides on baking", "beginners", "flour and water ratios, ovens, bread and cakes"},
       {}, Points{"flour and water ratios", "ovens", "bread", "cakes"}, {}, "en", {}, {}},
      {{"Apresentação sobre futebol", "crianças", "regras, posições, futebol e handebol"},
       {}, Points{"regras", "posições", "futebol", "handebol"}, {}, "pt", {}, {}},
  });
}

TEST(PlannerReadsPointShapes, AJapaneseListJoinedOnlyByToSplits) {
  planner_testing::expect_reads({
      {{"和菓子についてのスライドを作りたいです", "外国人の観光客です", "季節の移り変わりと餅の作り方と茶席のマナー"},
       {}, Points{"季節の移り変わり", "餅の作り方", "茶席のマナー"}, {}, {}, {}, {}},
      {{"在宅勤務についてのスライドを作りたいです", "新入社員です", "メリットとデメリット"},
       {}, Points{"メリットとデメリット"}, {}, {}, {}, {}},
  });
}

TEST(PlannerReadsPointShapes, AVerbOfCoveringLeadsIntoTheListInOtherLanguages) {
  planner_testing::expect_reads({
      {{"Kan du göra en presentation om fjällvandring? Gå igenom packning, väder och kartor, och säkerhet."},
       {}, Points{"packning", "väder och kartor", "säkerhet"}, {}, {}, {}, {}},
      {{"Zrób prezentację o pszczołach. Opisz ule, miód i zapylanie."}, {}, Points{"ule", "miód", "zapylanie"}, {}, {}, {}, {}},
      {{"Сделай презентацию о кофе. Расскажи о сортах, обжарке и заваривании."},
       {}, Points{"сортах", "обжарке", "заваривании"}, {}, {}, {}, {}},
  });
}

}  // namespace
}  // namespace tessaron::service
