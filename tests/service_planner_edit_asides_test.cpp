// What is said beside an edit of the points: the reason for it, what a swap is for, thanks joined on, a count
// taken back, and the words that name a point loosely ("the X thing") or by its place. None of it is a point.
#include "planner_test_support.h"

namespace tessaron::service {
namespace {

using planner_testing::ReadCase;
using Points = std::vector<std::string>;

// Six opening messages shared by the tests below, one list per language, each naming four points
// in the same order: hives, gear, honey harvest, winter. Rows depend on that order, since "point
// 3" has to mean the honey harvest, and on the wording, since "quita la cosecha" has to find
// "cosecha de miel". Reordering or renaming an item changes the expected lists of several tests.
const std::string bees = "Deck on beekeeping. Points: hive types, protective gear, honey harvest, winter care";
const std::string abejas = "Presentación sobre apicultura. Puntos: colmenas, equipo, cosecha de miel, invierno";
const std::string abeilles = "Présentation sur l'apiculture. Points : ruches, équipement, récolte du miel, hivernage";
const std::string bienen = "Präsentation über Imkerei. Punkte: Beuten, Ausrüstung, Honigernte, Überwinterung";
// Written in simplified characters, while one row below asks "把第二點刪掉" in traditional ones, so an
// ordinal has to be read in either form against this list.
const std::string mifeng = "做一个养蜂的简报。重点：蜂箱、防护服、采蜜方法、过冬";
const std::string mitsubachi = "蜂蜜についての発表。ポイント：巣箱、防護服、採蜜の方法、冬の管理";

// The clause after the comma gives a reason, so it must neither join the points nor widen the
// drop: four points less winter care leaves three. It can't be thrown away blindly either, because
// "then add swarming" stands in the same spot and does add a point. In the row on the gear part,
// the reason ends at a full stop and the count of 7 after it still applies.
TEST(PlannerReadsEditAsides, AReasonBesideADropIsNoPoint) {
  // A row holds the messages in the order they are sent, then what is expected of them. After the
  // first {} come the points in deck order and the slide count, which is left at {} in rows where
  // no message asks for one.
  planner_testing::expect_reads({
      {{bees, "drop winter care, the local club teaches that"}, {}, Points{"hive types", "protective gear", "honey harvest"}, {}, {}, {}, {}},
      // Closed by a stop that a lower-case sentence follows: the count after it is still read.
      {{bees, "actually cut the gear part, everyone's got some. and just 7 slides"},
       {}, Points{"hive types", "honey harvest", "winter care"}, 7, {}, {}, {}},
      {{abejas, "quita el invierno, eso lo ven en otro taller"}, {}, Points{"colmenas", "equipo", "cosecha de miel"}, {}, {}, {}, {}},
      {{abeilles, "enlève l'hivernage, ils le savent déjà. et 7 diapos"}, {}, Points{"ruches", "équipement", "récolte du miel"}, 7, {}, {}, {}},
      {{bienen, "streich die Ausrüstung, der Verein stellt das"}, {}, Points{"Beuten", "Honigernte", "Überwinterung"}, {}, {}, {}, {}},
      // Beside a count asked in the same message.
      {{"Presentasi tentang lebah. Poin: sarang, pakaian pelindung, panen madu", "jadikan 8 slide dan hapus panen madu, pelatihnya sudah bahas itu"},
       {}, Points{"sarang", "pakaian pelindung"}, 8, {}, {}, {}},
      {{abejas, "que sean 8 diapositivas y quita la cosecha, el instructor ya explica eso"}, {}, Points{"colmenas", "equipo", "invierno"}, 8, {}, {}, {}},
      {{bees, "make it 7 slides and drop honey harvest, the club covers that"}, {}, Points{"hive types", "protective gear", "winter care"}, 7, {}, {}, {}},
      {{bienen, "mach 8 Folien und streich die Honigernte, der Verein macht das"}, {}, Points{"Beuten", "Ausrüstung", "Überwinterung"}, 8, {}, {}, {}},
      // A second edit beside the drop still adds.
      {{bees, "drop winter care, then add swarming"}, {}, Points{"hive types", "protective gear", "honey harvest", "swarming"}, {}, {}, {}, {}},
  });
}

// Words such as "thing", "lo de", "の件" and "那块" occur in none of the listed points, so a match on
// the whole phrase would find nothing. What remains once they are set aside picks the point: "the
// harvest thing" leaves "harvest", which is found in "harvest problems". In the last row a dash
// and "então" part the list from the edit, and neither may stick to "colheita do mel".
TEST(PlannerReadsEditAsides, AWordForAnythingSaidOfAPointNamesIt) {
  planner_testing::expect_reads({
      {{"Deck on beekeeping. Points: hive types, protective gear, harvest problems, winter care", "remove the harvest thing"},
       {}, Points{"hive types", "protective gear", "winter care"}, {}, {}, {}, {}},
      {{abejas, "quita lo de la cosecha"}, {}, Points{"colmenas", "equipo", "invierno"}, {}, {}, {}, {}},
      {{mitsubachi, "冬の管理の件は削除して"}, {}, Points{"巣箱", "防護服", "採蜜の方法"}, {}, {}, {}, {}},
      {{mifeng, "把采蜜那块删掉"}, {}, Points{"蜂箱", "防护服", "过冬"}, {}, {}, {}, {}},
      {{"Deck on beekeeping. Points: hive types, protective gear, honey harvest", "drop the thing about gear"},
       {}, Points{"hive types", "honey harvest"}, {}, {}, {}, {}},
      {{"Apresentação sobre apicultura. Tópicos: colmeias, roupa de proteção, colheita do mel", "remova a parte da roupa"},
       {}, Points{"colmeias", "colheita do mel"}, {}, {}, {}, {}},
      // Said after the list it edits, in the same message.
      {{"Apresentação sobre apicultura", "colmeias, roupa de proteção, colheita do mel — então, remova a parte da roupa"},
       {}, Points{"colmeias", "colheita do mel"}, {}, {}, {}, {}},
  });
}

// A swap exchanges two places and leaves the rest alone: with winter care fourth and protective
// gear second, the deck becomes hive types, winter care, honey harvest, protective gear. If the
// purpose stayed attached, the second name would be "protective gear so winter care comes second",
// which is no point of the deck. Rows without a purpose keep the plain swap covered beside it.
TEST(PlannerReadsEditAsides, WhatASwapIsForIsNoPartOfThePair) {
  planner_testing::expect_reads({
      {{bees, "swap winter care and protective gear so winter care comes second"},
       {}, Points{"hive types", "winter care", "honey harvest", "protective gear"}, {}, {}, {}, {}},
      {{bienen, "tausche Überwinterung und Ausrüstung, damit die Überwinterung an zweiter Stelle kommt"},
       {}, Points{"Beuten", "Überwinterung", "Honigernte", "Ausrüstung"}, {}, {}, {}, {}},
      {{abejas, "intercambia invierno y equipo para que invierno vaya segundo"},
       {}, Points{"colmenas", "invierno", "cosecha de miel", "equipo"}, {}, {}, {}, {}},
      {{bees, "swap honey harvest and winter care"}, {}, Points{"hive types", "protective gear", "winter care", "honey harvest"}, {}, {}, {}, {}},
      {{"मधुमक्खी पालन पर प्रेजेंटेशन। बिंदु: छत्ते, सुरक्षा कपड़े, शहद निकालना, सर्दियों की देखभाल",
        "सर्दियों की देखभाल और सुरक्षा कपड़े की जगह बदल दो ताकि सर्दियों की देखभाल दूसरे नंबर पर आए"},
       {}, Points{"छत्ते", "सर्दियों की देखभाल", "शहद निकालना", "सुरक्षा कपड़े"}, {}, {}, {}, {}},
      {{"Presentasi tentang lebah. Poin: sarang, pakaian pelindung, panen madu, musim hujan",
        "tukar musim hujan dan pakaian pelindung supaya musim hujan jadi kedua"},
       {}, Points{"sarang", "musim hujan", "panen madu", "pakaian pelindung"}, {}, {}, {}, {}},
      // Parted off by a comma, in scripts without spaces as well.
      {{mifeng, "把过冬和防护服的顺序调换一下，让过冬排第二"}, {}, Points{"蜂箱", "过冬", "采蜜方法", "防护服"}, {}, {}, {}, {}},
      {{mifeng, "把过冬和防护服换一下"}, {}, Points{"蜂箱", "过冬", "采蜜方法", "防护服"}, {}, {}, {}, {}},
      {{mitsubachi, "冬の管理と防護服を入れ替えて、冬の管理が2番目になるように"}, {}, Points{"巣箱", "冬の管理", "採蜜の方法", "防護服"}, {}, {}, {}, {}},
      {{"양봉 발표 자료. 포인트: 벌통, 보호복, 꿀 수확, 겨울 관리", "겨울 관리와 보호복 순서를 바꿔 주세요, 겨울 관리가 두 번째가 되도록"},
       {}, Points{"벌통", "겨울 관리", "꿀 수확", "보호복"}, {}, {}, {}, {}},
  });
}

// The last number said wins, though it comes bare, with no word for slides: 14 and then "no, 9
// after all" gives 9. The word of denial takes back the 14 and not the deck, and no leftover such
// as "after all" may turn up in the empty list of points.
TEST(PlannerReadsEditAsides, ACountTakenBackIsTheNewCount) {
  planner_testing::expect_reads({
      {{"beekeeping slides please", "make it 14 slides", "no, 9 after all"}, {}, Points{}, 9, {}, {}, {}},
      {{"salut, des slides sur l'apiculture stp", "en fait 14 diapos", "non finalement 9"}, {}, Points{}, 9, {}, {}, {}},
      {{"Präsentation über Imkerei bitte", "doch 14 Folien", "nein, doch lieber 9"}, {}, Points{}, 9, {}, {}, {}},
  });
}

// An upper limit counts as the number wanted, so "no more than six" gives 6 even when a boss or
// teacher is the one who set it. The last row keeps this from reaching too far: the 3 belongs to
// "examples", and the deck stays at 10, the count expected when no message asks for one.
TEST(PlannerReadsEditAsides, ALimitSomeoneElseSetIsTheCount) {
  planner_testing::expect_reads({
      {{"Hazme unas diapositivas sobre las abejas, mi jefe dice que máximo seis"}, {}, Points{}, 6, {}, {}, {}},
      {{"Make me slides on bees, my teacher says no more than six"}, {}, Points{}, 6, {}, {}, {}},
      {{"Fais-moi des slides sur les abeilles, ma prof dit que six maximum"}, {}, Points{}, 6, {}, {}, {}},
      // What someone wants that is no count stays what it was.
      {{"Make me slides on bees. Points: hives, honey. My teacher wants 3 examples"}, {}, {}, 10, {}, {}, {}},
  });
}

// 追加で asks for the adding without a verb of its own. Around the point, あと, も, the quotes and the
// place 末尾に all have to come off, so both rows end with a plain 冬の管理 in fourth place.
TEST(PlannerReadsEditAsides, APointAddedWithTheNounOfAdding) {
  planner_testing::expect_reads({
      {{"蜂蜜の発表", "内容は 巣箱、防護服、採蜜", "あと「冬の管理」も末尾に追加でおねがいします"}, {}, Points{"巣箱", "防護服", "採蜜", "冬の管理"}, {}, {}, {}, {}},
      {{"蜂蜜の発表", "内容は 巣箱、防護服、採蜜", "冬の管理も追加で"}, {}, Points{"巣箱", "防護服", "採蜜", "冬の管理"}, {}, {}, {}, {}},
  });
}

// Places count from one, in digits or in words: "point 3" removes honey harvest and "두 번째" removes
// 보호복. The number belongs to the point and is no slide count, and the words of thanks after "and"
// must not be taken for a second point to drop or add.
TEST(PlannerReadsEditAsides, APointDroppedByItsPlace) {
  planner_testing::expect_reads({
      {{mifeng, "把第二點刪掉"}, {}, Points{"蜂箱", "采蜜方法", "过冬"}, {}, {}, {}, {}},
      {{mitsubachi, "2番目のポイントを削除して"}, {}, Points{"巣箱", "採蜜の方法", "冬の管理"}, {}, {}, {}, {}},
      {{"양봉 발표 자료. 포인트: 벌통, 보호복, 꿀 수확, 겨울 관리", "두 번째 포인트는 빼 주세요"}, {}, Points{"벌통", "꿀 수확", "겨울 관리"}, {}, {}, {}, {}},
      {{"मधुमक्खी पालन पर प्रेजेंटेशन। बिंदु: छत्ते, सुरक्षा कपड़े, शहद निकालना, सर्दियों की देखभाल", "दूसरा पॉइंट हटा दो"},
       {}, Points{"छत्ते", "शहद निकालना", "सर्दियों की देखभाल"}, {}, {}, {}, {}},
      // Thanks joined on by "and" asks nothing.
      {{bienen, "Punkt 3 bitte löschen und danke!"}, {}, Points{"Beuten", "Ausrüstung", "Überwinterung"}, {}, {}, {}, {}},
      {{bees, "please remove point 3 and thanks!"}, {}, Points{"hive types", "protective gear", "winter care"}, {}, {}, {}, {}},
      {{abejas, "quita el punto 3 y gracias"}, {}, Points{"colmenas", "equipo", "invierno"}, {}, {}, {}, {}},
  });
}

// "Tam" and "in its place" refer back to the point just dropped, so they stay out of the new name.
// The dropped point is the fourth in each of these rows and the new one stands fourth. In the
// Chinese row 改成 names no object, so what it changes has to be the point deleted before the comma.
TEST(PlannerReadsEditAsides, APointPutWhereOneWasDropped) {
  planner_testing::expect_reads({
      {{"Prezentace o včelaření. Body: úly, ochranný oděv, medobraní, zimování", "vyhoď 'zimování' a dej tam 'rojení'"},
       {}, Points{"úly", "ochranný oděv", "medobraní", "rojení"}, {}, {}, {}, {}},
      {{"Prezentacja o pszczelarstwie. Punkty: ule, strój ochronny, miodobranie, zimowanie", "usuń 'zimowanie' i daj tam 'rójka'"},
       {}, Points{"ule", "strój ochronny", "miodobranie", "rójka"}, {}, {}, {}, {}},
      {{bees, "drop winter care and put swarming in its place"}, {}, Points{"hive types", "protective gear", "honey harvest", "swarming"}, {}, {}, {}, {}},
      {{mifeng, "把第四点删掉，改成「分蜂」"}, {}, Points{"蜂箱", "防护服", "采蜜方法", "分蜂"}, {}, {}, {}, {}},
  });
}

// The merged point stands where the first of the pair stood and takes the given name without its
// quotes: points one and two become "getting started", and four points become three. The "two" in
// "first two" and the "single" after it speak of points, so neither sets the number of slides.
TEST(PlannerReadsEditAsides, PointsMergedByTheirPlaceTakeTheNameGiven) {
  planner_testing::expect_reads({
      {{bees, "merge the first two into a single point named 'getting started'"}, {}, Points{"getting started", "honey harvest", "winter care"}, {}, {}, {}, {}},
      {{abeilles, "fusionne les deux premiers en un seul point appelé « débuter »"}, {}, Points{"débuter", "récolte du miel", "hivernage"}, {}, {}, {}, {}},
      {{abejas, "junta los dos primeros en un solo punto llamado 'para empezar'"}, {}, Points{"para empezar", "cosecha de miel", "invierno"}, {}, {}, {}, {}},
      {{"Presentasi tentang beternak lebah. Poin: sarang, pakaian pelindung, panen madu, musim hujan",
        "gabungkan dua poin pertama jadi satu poin bernama 'persiapan'"},
       {}, Points{"persiapan", "panen madu", "musim hujan"}, {}, {}, {}, {}},
      // Named by what they are, as before.
      {{bees, "merge hive types and protective gear into a single point named 'getting started'"},
       {}, Points{"getting started", "honey harvest", "winter care"}, {}, {}, {}, {}},
  });
}

}  // namespace
}  // namespace tessaron::service
