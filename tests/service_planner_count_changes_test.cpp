// Changes of the slide count said against the count already asked (doubled, halved, a few more or fewer),
// and the words around a list that are none of its items: a lead that spells the items out, a sound that
// opens a message.
#include "planner_test_support.h"

namespace tessaron::service {
namespace {

using planner_testing::ReadCase;
using Points = std::vector<std::string>;

TEST(PlannerReadsCountChanges, DoublingOrHalvingScalesTheCountAndNamesNothing) {
  planner_testing::expect_reads({
      {{"Make 6 slides on urban beekeeping", "double it"}, "Urban beekeeping", Points{}, 12, "en", nullptr, {}},
      {{"Mach 6 Folien über Stadtimkerei", "Verdopple die Anzahl der Folien"}, {}, Points{}, 12, "de", nullptr, {}},
      {{"Haz 7 diapositivas sobre apicultura urbana", "Duplica las diapositivas"}, {}, Points{}, 14, {}, nullptr, {}},
      {{"都市養蜂のスライドを6枚作って", "枚数を倍にしてください"}, {}, Points{}, 12, "ja", nullptr, {}},
      {{"做一个城市养蜂的简报，7页", "把张数翻倍"}, {}, Points{}, 14, "zh", nullptr, {}},
      {{"도시 양봉 발표 자료 7장 만들어 줘", "슬라이드 수를 두 배로 해 줘"}, {}, Points{}, 14, "ko", nullptr, {}},
      {{"Làm 6 slide về nuôi ong trong thành phố", "nhân đôi số slide nhé"}, {}, Points{}, 12, "vi", nullptr, {}},
      {{"Zrób 6 slajdów o pszczelarstwie miejskim", "Podwój slajdy, proszę"}, {}, Points{}, 12, {}, nullptr, {}},
      {{"शहरी मधुमक्खी पालन पर 6 स्लाइड बनाओ", "स्लाइड दोगुनी कर दो"}, {}, Points{}, 12, "hi", nullptr, {}},
      {{"Buat 6 slide tentang kompos", "gandakan jumlah slidenya"}, {}, Points{}, 12, "id", nullptr, {}},
      {{"Kompost hakkında 6 slayt hazırla", "slayt sayısını iki katına çıkar"}, {}, Points{}, 12, {}, nullptr, {}},
      // Halving, and the count never goes below the smallest deck.
      {{"Make 12 slides on urban beekeeping", "halve the slides"}, {}, Points{}, 6, "en", nullptr, {}},
      {{"Mach 12 Folien über Stadtimkerei", "halbiere die Folien"}, {}, Points{}, 6, "de", nullptr, {}},
      {{"Faz 12 slides sobre apicultura urbana", "reduz para a metade"}, {}, Points{}, 6, "pt", nullptr, {}},
      {{"Fais 10 diapos sur l'apiculture urbaine", "Divise par deux le nombre de diapos"}, {}, Points{}, 5, "fr", nullptr, {}},
      // A reason joined on before it is no point either.
      {{"도시 양봉 발표 자료 6장 만들어 줘", "사진이 많으니까 슬라이드를 두 배로 만들어 주세요"}, {}, Points{}, 12, "ko", nullptr, {}},
      // Near miss: "double" inside what is added names a point.
      {{"Make 8 slides on bookkeeping", "add double-entry bookkeeping"}, {}, Points{"double-entry bookkeeping"}, 8, "en", {}, {}},
  });
}

TEST(PlannerReadsCountChanges, MoreOrFewerByAPairOrANumberWordChangesTheCount) {
  planner_testing::expect_reads({
      {{"Make 8 slides on composting", "could you add a couple more slides"}, {}, Points{}, 10, "en", nullptr, {}},
      {{"Haz 8 diapositivas sobre compostaje", "un par de diapositivas menos"}, {}, Points{}, 6, "es", nullptr, {}},
      {{"Faça 8 slides sobre compostagem", "mais um par de slides"}, {}, Points{}, 10, "pt", nullptr, {}},
      {{"Fais 8 diapos sur le compostage", "Fais-en trois de plus"}, {}, Points{}, 11, "fr", nullptr, {}},
      {{"Mach 8 Folien über Kompost", "dann drei Folien weniger"}, {}, Points{}, 5, "de", nullptr, {}},
      {{"做一个堆肥的简报，10页", "少三页吧"}, {}, Points{}, 7, "zh", nullptr, {}},
      {{"做一个堆肥的简报，10页", "再加三页"}, {}, Points{}, 13, "zh", nullptr, {}},
      // A light verb spelled like a number ("कर दो", "जोड़ दो") counts nothing.
      {{"कंपोस्टिंग पर 10 स्लाइड बनाओ", "चार स्लाइड कम कीजिए"}, {}, Points{}, 6, "hi", nullptr, {}},
      {{"कंपोस्टिंग पर 10 स्लाइड बनाओ", "दो स्लाइड और जोड़ दो"}, {}, Points{}, 12, "hi", nullptr, {}},
      {{"ทำสไลด์เรื่องการทำปุ๋ยหมัก 8 สไลด์", "ขอเพิ่มสไลด์อีกสามสไลด์"}, {}, Points{}, 11, "th", nullptr, {}},
      // The difference said with its preposition: "by two", "на два", "o dwa".
      {{"Make 8 slides on composting", "cut it by two slides"}, {}, Points{}, 6, "en", nullptr, {}},
      {{"Сделай 8 слайдов о компосте", "на два слайда меньше"}, {}, Points{}, 6, {}, nullptr, {}},
      {{"Zrób 8 slajdów o kompoście", "o dwa slajdy mniej"}, {}, Points{}, 6, {}, nullptr, {}},
      // Said after a count of the same message, it changes that count.
      {{"Make a deck on composting", "9 slides. Actually, two fewer."}, {}, Points{}, 7, "en", {}, {}},
  });
}

TEST(PlannerReadsCountChanges, ALeadThatSpellsTheItemsOutIsNoPartOfThem) {
  planner_testing::expect_reads({
      {{"Slides on home insulation, i.e. loft insulation, draught proofing and double glazing"}, "Home insulation",
       Points{"loft insulation", "draught proofing", "double glazing"}, {}, "en", {}, {}},
      {{"Präsentation über Wärmedämmung, d.h. Dachdämmung, Fenster und Fassaden"}, "Wärmedämmung",
       Points{"Dachdämmung", "Fenster", "Fassaden"}, {}, "de", {}, {}},
      {{"Apresentação sobre isolamento térmico, ou seja, telhado, janelas e paredes"}, {}, Points{"telhado", "janelas", "paredes"}, {},
       "pt", {}, {}},
      {{"Una presentación sobre aislamiento, es decir, techos, ventanas y paredes"}, {}, Points{"techos", "ventanas", "paredes"}, {},
       "es", {}, {}},
      {{"Buat presentasi tentang isolasi rumah, yaitu atap, jendela, dan dinding"}, {}, Points{"atap", "jendela", "dinding"}, {}, "id", {}, {}},
      {{"Làm bài thuyết trình về cách nhiệt nhà ở, tức là mái nhà, cửa sổ và tường"}, {}, Points{"mái nhà", "cửa sổ", "tường"}, {}, "vi", {}, {}},
      {{"घर के इन्सुलेशन पर प्रेज़ेंटेशन बनाओ, यानी छत, खिड़कियाँ और दीवारें"}, {}, Points{"छत", "खिड़कियाँ", "दीवारें"}, {}, "hi", {}, {}},
      {{"做一个关于家庭保温的简报，即屋顶、窗户和墙壁"}, "家庭保温", Points{"屋顶", "窗户", "墙壁"}, {}, "zh", {}, {}},
      // Said as a clause or a sentence of its own, it is no item either.
      {{"家の断熱についてのスライドを作って。つまり、屋根、窓、壁"}, "家の断熱", Points{"屋根", "窓", "壁"}, {}, "ja", {}, {}},
      {{"주택 단열에 대한 발표 자료 만들어 줘, 즉 지붕, 창문, 벽"}, {}, Points{"지붕", "창문", "벽"}, {}, "ko", {}, {}},
      {{"Fai una presentazione sull'isolamento, cioè tetto, finestre e pareti"}, {}, Points{"tetto", "finestre", "pareti"}, {}, {}, {}, {}},
      // Near miss: "that is" inside an item stays.
      {{"Slides on tea: the picking, brewing that is gentle, storage"}, "Tea", Points{"the picking", "brewing that is gentle", "storage"}, {},
       "en", {}, {}},
  });
}

TEST(PlannerReadsCountChanges, AnOpeningSoundOrAVerbsPronounAfterANounIsNoPoint) {
  planner_testing::expect_reads({
      {{"堆肥のスライドを8枚作って", "あ、ミミズコンポストも追加して"}, {}, Points{"ミミズコンポスト"}, 8, "ja", {}, {}},
      {{"Mach 8 Folien über Kompost", "Ach was, füge Wurmkisten hinzu"}, {}, Points{"Wurmkisten"}, 8, "de", {}, {}},
      {{"도시 양봉 발표 자료 7장 만들어 줘", "음, 꿀 수확도 넣어 줘"}, {}, Points{"꿀 수확"}, 7, "ko", {}, {}},
      {{"Make 8 slides on composting", "Um, add worm bins too"}, {}, Points{"worm bins"}, 8, "en", {}, {}},
      // An adjective that ends like a verb with its pronoun ("fáciles") stays whole.
      {{"Presentación sobre tiendas online: pagos rápidos, entregas fáciles, precios"}, "Tiendas online",
       Points{"pagos rápidos", "entregas fáciles", "precios"}, {}, "es", {}, {}},
  });
}

TEST(PlannerReadsCountChanges, ACountChangedLaterWinsAndItsWordsAreNoPoint) {
  planner_testing::expect_reads({
      // The verb of changing parted from its count after a list.
      {{"Slides on the moon landing", "6 slides", "points: the rocket, the crew, the return. Oh, and change it to 8 slides"},
       {}, Points{"the rocket", "the crew", "the return"}, 8, {}, {}, {}},
      {{"Prezentacja o lądowaniu na Księżycu", "6 slajdów", "punkty: rakieta, załoga, powrót. I zmień na 8 slajdów"},
       {}, Points{"rakieta", "załoga", "powrót"}, 8, {}, {}, {}},
      // An elided imperative and a word of the final choice after the count.
      {{"Παρουσίαση για το φεγγάρι. Θέματα: φάσεις, παλίρροιες. 5 διαφάνειες", "Κάν' το 8 τελικά"},
       {}, Points{"φάσεις", "παλίρροιες"}, 8, {}, {}, {}},
      // "and" written onto the verb that sets the count by its name.
      {{"أحتاج عرض عن القمر. النقاط: الأطوار، المد، الكسوف", "احذف الكسوف، واجعل عدد الشرائح ٨"},
       {}, Points{"الأطوار", "المد"}, 8, {}, {}, {}},
      // The former count judged too few, then the new one.
      {{"चांद पर 5 स्लाइड बना दो", "अरे 5 कम है, 9 कर दे"}, {}, {}, 9, {}, {}, {}},
      {{"Slides on the moon, 5 slides: phases, tides", "5 is too few, make it 9"}, {}, Points{"phases", "tides"}, 9, {}, {}, {}},
      // A point ending in a verb of changing and "to" stays a point.
      {{"Slides on travel, 5 slides. Points: what to switch to, packing"}, {}, Points{"what to switch to", "packing"}, 5, {}, {}, {}},
  });
}

TEST(PlannerReadsCountChanges, AShorteningVerbInAnyFormAndAFigureMarkedWhereItEndsSetTheCount) {
  planner_testing::expect_reads({
      // The verb unbent after a word of preferring.
      {{"Faça 11 slides sobre azulejos portugueses", "Acho melhor diminuir para 6"}, {}, Points{}, 6, "pt", nullptr, {}},
      {{"Haz 10 diapositivas sobre cerámica", "mejor reducir a 5"}, {}, Points{}, 5, "es", nullptr, {}},
      {{"Mach 12 Folien über Keramik", "lieber auf 7 reduzieren"}, {}, Points{}, 7, "de", nullptr, {}},
      // A verb of shortening with the word of lowering ("rút gọn còn", "сократи до").
      {{"Làm 12 slide về gốm Bát Tràng", "rút gọn còn 7 slide thôi"}, {}, Points{}, 7, "vi", nullptr, {}},
      // The figure opens the clause and carries where it ends on itself.
      {{"Seramik hakkında 11 slayt hazırla", "9'a indir"}, {}, Points{}, 9, {}, nullptr, {}},
      {{"מצגת על קרמיקה, 12 שקפים", "תקצר ל-7"}, {}, Points{}, 7, {}, nullptr, {}},
      // Arabic writes the article onto the slides and "and" onto the verb; three to ten count them in the short form.
      {{"عرض عن الخزف، 10 شرائح", "اختصر الشرائح إلى سبع"}, {}, Points{}, 7, {}, nullptr, {}},
      {{"عرض عن الخزف، 10 شرائح", "شكرا، وخفّض العدد إلى ٦"}, {}, Points{}, 6, {}, nullptr, {}},
      // A word of second thought before the former count said first.
      {{"Haz 12 diapositivas sobre cerámica", "bueno, en lugar de 12 que sean 9"}, {}, Points{}, 9, "es", nullptr, {}},
      {{"Make 12 slides on pottery", "actually, instead of 12 make it 9"}, {}, Points{}, 9, "en", nullptr, {}},
      // Near miss: a point with a verb of lowering and a figure in it stays a point, the count stays.
      {{"Make 8 slides on pottery", "add how to reduce cracks in 3 steps"}, {}, Points{"how to reduce cracks in 3 steps"}, 8, "en", {}, {}},
  });
}

}  // namespace
}  // namespace tessaron::service
