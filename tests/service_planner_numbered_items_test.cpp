// Lists numbered inside one sentence, and counts said as words of quantity.
#include "planner_test_support.h"

namespace tessaron::service {
namespace {

using planner_testing::ReadCase;
using Points = std::vector<std::string>;

// Two kinds of number share a sentence: "7 slides" is the count, while "1." opens an item. The
// subject ends before the lead, so "covering" or "gồm các ý sau" must not trail it, and it comes
// back with a capital: "Beekeeping". In the Chinese row the count follows the last item, and 8页
// must be cut from 冲泡.
TEST(PlannerReadsNumberedItems, EachNumberOpensAnItemAndTheLeadIsNoPartOfTheSubject) {
  planner_testing::expect_reads({
      {{"I need 7 slides on beekeeping covering 1. hive types 2. swarming 3. the honey harvest"},
       "Beekeeping", Points{"hive types", "swarming", "the honey harvest"}, 7, "en", {}, {}},
      {{"Prepara una presentación de 8 diapositivas sobre la cocina peruana con los siguientes puntos: 1. el ceviche 2. la papa 3. el ají"},
       "La cocina peruana", Points{"el ceviche", "la papa", "el ají"}, 8, "es", {}, {}},
      {{"Erstelle 8 Folien über Vulkane mit diesen Punkten: 1. Magma 2. Ausbrüche 3. Schutz"},
       "Vulkane", Points{"Magma", "Ausbrüche", "Schutz"}, 8, "de", {}, {}},
      {{"Cho mình 7 slide về nuôi ong, gồm các ý sau: 1. chọn giống ong 2. làm tổ 3. thu mật"},
       "Nuôi ong", Points{"chọn giống ong", "làm tổ", "thu mật"}, 7, "vi", {}, {}},
      {{"Buatkan 6 slide tentang kopi dengan poin-poin berikut: 1. sejarah 2. jenis biji 3. cara seduh"},
       "Kopi", Points{"sejarah", "jenis biji", "cara seduh"}, 6, "id", {}, {}},
      {{"Підготуй презентацію про бджільництво на 9 слайдів. Пункти: 1. вулики 2. мед 3. хвороби"},
       "Бджільництво", Points{"вулики", "мед", "хвороби"}, 9, {}, {}, {}},
      // A label alone on its line over the numbered items is read as such.
      {{"Deck on bees for my class\nTopics: 1. hives 2. honey 3. pollination"}, "Bees", Points{"hives", "honey", "pollination"}, {}, "en", "my class", {}},
      {{"Fais-moi 8 diapos sur le compost en abordant 1. les bacs 2. les déchets 3. l'arrosage"},
       "Le compost", Points{"les bacs", "les déchets", "l'arrosage"}, 8, "fr", {}, {}},
      {{"Bitte 8 Folien über Bienen, in dieser Reihenfolge: 1. Königin 2. Drohnen 3. Honig"},
       "Bienen", Points{"Königin", "Drohnen", "Honig"}, 8, "de", {}, {}},
      {{"做一份关于咖啡的PPT，包括1. 产地 2. 烘焙 3. 冲泡，8页"}, "咖啡", Points{"产地", "烘焙", "冲泡"}, 8, "zh", {}, {}},
      {{"ทำสไลด์เรื่องกาแฟ 8 สไลด์ ได้แก่ 1. สายพันธุ์ 2. การคั่ว 3. การชง"},
       "กาแฟ", Points{"สายพันธุ์", "การคั่ว", "การชง"}, 8, "th", {}, {}},
  });
}

// The last item has no next number to end it, so its end is found from the words that follow: の順で,
// 순으로요 and 总共8页 are cut, and the last of these still gives the count of 8. In the football row
// "1." and "2." stay inside the subject, which loses its article "den" but not its numbers.
TEST(PlannerReadsNumberedItems, WhatClosesTheListIsNoPartOfTheLastItem) {
  planner_testing::expect_reads({
      {{"茶道のスライドを8枚お願いします。1. 歴史 2. 道具 3. 作法 の順で。"},
       "茶道", Points{"歴史", "道具", "作法"}, 8, "ja", {}, {}},
      {{"제주 여행 슬라이드 6장 만들어 주세요. 1. 한라산 2. 해변 3. 음식 순으로요."},
       "제주 여행", Points{"한라산", "해변", "음식"}, 6, "ko", {}, {}},
      {{"帮我做个茶文化的PPT，要点包括：1. 绿茶 2. 红茶 3. 茶具，总共8页。"},
       "茶文化", Points{"绿茶", "红茶", "茶具"}, 8, "zh", {}, {}},
      // A verb of adding and a word that points at the items lead into them and name none.
      {{"Make a deck on knots", "Add these: 1. bowline 2. reef knot"}, "Knots", Points{"bowline", "reef knot"}, {}, "en", {}, {}},
      {{"Haz una presentación sobre nudos", "Añade estos: 1. as de guía 2. nudo llano"}, {}, Points{"as de guía", "nudo llano"}, {}, "es", {}, {}},
      // Numbers that name things, with nothing leading into them, make no list.
      {{"Präsentation über den 1. FC Köln und die 2. Liga, 8 Folien"}, "1. FC Köln und die 2. Liga", Points{}, 8, "de", {}, {}},
  });
}

// Here the label is joined to the list by a particle or a verb, as in 항목은, 項目は and 重点是, with no
// colon to mark the start. The label must not become a point or part of the first one. Items that
// mix scripts, such as "LED 랜턴" and "GPS アプリ", stay whole. The football row is the counterpart:
// the same numbers, no label, an empty list.
TEST(PlannerReadsNumberedItems, ALabelMadeTheTopicLeadsIntoTheNumbersLikeAColon) {
  planner_testing::expect_reads({
      {{"캠핑 장비 소개 슬라이드 만들어 주세요", "항목은 1. LED 랜턴 2. 침낭 3. 버너 세트"},
       {}, Points{"LED 랜턴", "침낭", "버너 세트"}, {}, "ko", {}, {}},
      {{"天体観測のスライドを6枚ください", "項目は 1. 望遠鏡 2. 星座の探し方 3. GPS アプリ"},
       {}, Points{"望遠鏡", "星座の探し方", "GPS アプリ"}, 6, "ja", {}, {}},
      {{"帮我做一份露营入门的幻灯片", "重点是 1. 帐篷搭建 2. LED 照明 3. 野外做饭"},
       {}, Points{"帐篷搭建", "LED 照明", "野外做饭"}, {}, "zh", {}, {}},
      // Numbers in a name with no label before them make no list.
      {{"Präsentation über den 1. FC Köln und die 2. Liga, 8 Folien"}, "1. FC Köln und die 2. Liga", Points{}, 8, "de", {}, {}},
  });
}

// The dash decides whether commas split. Three dashed lines give three points although one holds
// "reef, sheet and clove hitches"; two bare lines give three, since "the bowline, reef knots" is
// cut at its comma. The listeners come from the first line, and the line break ends them, so "my
// club" must not run on into the list.
TEST(PlannerReadsNumberedItems, ALineOfAListAfterADashIsOneItemCommasAndAll) {
  planner_testing::expect_reads({
      {{"Presentación sobre pintura al óleo para mi taller\n- pinceles\n- rojo, azul y amarillo\n- barnices"},
       "Pintura al óleo", Points{"pinceles", "rojo, azul y amarillo", "barnices"}, {}, "es", "mi taller", {}},
      {{"Slides on sailing for my club\n- the bowline\n- reef, sheet and clove hitches\n- practice drills"},
       "Sailing", Points{"the bowline", "reef, sheet and clove hitches", "practice drills"}, {}, "en", "my club", {}},
      // An apostrophe that ends the last word of an item is its own; quotes around one are not.
      {{"Une présentation sur le jardinage", "paillage\ncompost\nl'arrosoir Jardi'"}, {}, Points{"paillage", "compost", "l'arrosoir Jardi'"}, {}, "fr", {}, {}},
      {{"Slides on sailing knots: 'bowline', 'reef knot'"}, {}, Points{"bowline", "reef knot"}, {}, "en", {}, {}},
      // Lines without a marker are read as said, at their commas.
      {{"Slides on sailing for my club\nthe bowline, reef knots\npractice drills"},
       "Sailing", Points{"the bowline", "reef knots", "practice drills"}, {}, "en", "my club", {}},
  });
}

// The words turn into exact numbers: Dutzend 12, decina 10, quindicina 15, and the vague
// kilkanaście is fixed at 12. A new quantity replaces the old count, so 6 followed by "una decina"
// is 10, not 16. Points{} keeps "ein Dutzend" or "una decina" from being listed as a point.
TEST(PlannerReadsNumberedItems, AWordOfQuantityIsTheCountAndNoPoint) {
  planner_testing::expect_reads({
      {{"Mach eine Präsentation über Knoten", "Bitte ein Dutzend Folien."}, "Knoten", Points{}, 12, "de", {}, {}},
      {{"Udělej prezentaci o včelách", "Tucet slajdů, prosím."}, {}, Points{}, 12, {}, {}, {}},
      {{"Fammi 6 slide sui funghi", "Anzi, una decina di slide."}, {}, Points{}, 10, {}, {}, {}},
      {{"Haz una presentación sobre el tango, una decena de diapositivas"}, "El tango", Points{}, 10, "es", {}, {}},
      {{"Zrób prezentację o węzłach", "kilkanaście slajdów"}, {}, Points{}, 12, {}, nullptr, {}},
      {{"Fammi una presentazione sui nodi", "una quindicina di slide"}, {}, Points{}, 15, {}, {}, {}},
      // "ein" as the particle of a verb of putting in still adds the point.
      {{"Mach eine Präsentation über Knoten", "Füge noch ein Kapitel über Seemannsknoten ein"}, {}, {}, {}, "de", {}, {}},
  });
}

// Both numbers stand in one message, and the words between or after them tell which is meant, not
// their order: "7 instead of 10" and 10장 말고 7장 both give 7. Taking the last number would fail the
// first kind, taking the first would fail the second. "Fais-en 7" has no word for slides, yet
// still sets the count. The empty list shows that the rejected number leaves no point.
TEST(PlannerReadsNumberedItems, ACountSaidAgainstTheFormerOneOnlyChangesTheCount) {
  planner_testing::expect_reads({
      {{"Зроби презентацію про бджіл на 10 слайдів", "Давай 7 слайдів замість 10"}, {}, Points{}, 7, {}, {}, {}},
      {{"Сделай презентацию о пчёлах на 10 слайдов", "Сделай 7 слайдов вместо 10."}, {}, Points{}, 7, {}, {}, {}},
      {{"Make a deck on knots, 10 slides", "Make it 7 slides instead of 10."}, "Knots", Points{}, 7, "en", {}, {}},
      {{"Fais une présentation sur les nœuds, 10 diapos", "Fais-en 7 au lieu de 10"}, {}, Points{}, 7, "fr", nullptr, {}},
      {{"Fammi 10 slide sui nodi", "Falle 7 invece di 10"}, {}, Points{}, 7, {}, nullptr, {}},
      {{"Buat 10 slide tentang simpul tali", "Jadikan 7 slide, bukan 10"}, {}, Points{}, 7, "id", nullptr, {}},
      {{"Buat 10 slide tentang simpul tali", "7 slide aja, jangan 10"}, {}, Points{}, 7, "id", nullptr, {}},
      {{"Maak een presentatie over knopen van 10 dia's", "Maak er 7 van in plaats van 10"}, {}, Points{}, 7, {}, nullptr, {}},
      // The former count said first, with its word of "instead" after it.
      {{"매듭에 대한 발표 자료 10장 만들어 주세요", "10장 말고 7장으로 해 주세요"}, {}, Points{}, 7, "ko", nullptr, {}},
      {{"गांठों पर 10 स्लाइड बनाइए।", "10 की जगह 7 स्लाइड कर दीजिए।"}, {}, Points{}, 7, "hi", nullptr, {}},
      {{"Düğümler hakkında 10 slaytlık sunum hazırla", "10 yerine 7 slayt olsun"}, {}, Points{}, 7, {}, nullptr, {}},
  });
}

// With no space after the dot, "1.tents" must still split into marker and item, while "1.5 kg"
// must not, as a digit follows the dot. In the Spanish row three messages build on one another:
// the list gives three points, "el segundo punto" removes sacos de dormir by its place, and the
// language becomes "en" although the talk itself is in Spanish.
TEST(PlannerReadsNumberedItems, MarkersWrittenOnToTheirItemsMakeAListInEveryScript) {
  planner_testing::expect_reads({
      {{"Make a deck about camping", "1.tents 2.sleeping bags 3.cooking outside"}, {}, Points{"tents", "sleeping bags", "cooking outside"}},
      {{"ทำสไลด์เรื่องการตั้งแคมป์", "1.เต็นท์ 2.ถุงนอน 3.การทำอาหาร"}, {}, Points{"เต็นท์", "ถุงนอน", "การทำอาหาร"}},
      {{"做一个露营的幻灯片", "1.帐篷 2.睡袋 3.野外做饭"}, {}, Points{"帐篷", "睡袋", "野外做饭"}},
      {{"Buat presentasi tentang berkemah", "1.tenda 2.kantong tidur 3.memasak"}, {}, Points{"tenda", "kantong tidur", "memasak"}},
      // then a drop by place, and a language, in a later message
      {{"Haz una presentación sobre acampar", "1.tiendas 2.sacos de dormir 3.cocinar", "quita el segundo punto y hazla en inglés"},
       {}, Points{"tiendas", "cocinar"}, {}, "en"},
      // a figure is no marker, nor a single number before a word
      {{"Make a deck about camping", "points: tents rated 1.5 kg, sleeping bags"}, {}, Points{"tents rated 1.5 kg", "sleeping bags"}},
  });
}

}  // namespace
}  // namespace tessaron::service
