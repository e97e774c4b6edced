// The verbs that put items in or swap them, in the languages that say them first or last: none stays in
// an item, and a swap keeps the other items in their places.
#include "planner_test_support.h"

namespace tessaron::service {
namespace {

using planner_testing::ReadCase;
using Points = std::vector<std::string>;

TEST(PlannerReadsItemVerbs, AVerbOfCoveringOrHavingIsNoPartOfAnItem) {
  planner_testing::expect_reads({
      {{"Maak een presentatie over windmolens in Nederland.", "Bespreek wieken, maalwerk en de molenaar in Kinderdijk."},
       {}, Points{"wieken", "maalwerk", "de molenaar in Kinderdijk"}, {}, {}, {}, {}},
      {{"Arıcılık hakkında bir sunum hazırla.", "Kovan, bal ve polen olsun."}, {}, Points{"Kovan", "bal", "polen"}, {}, {}, {}, {}},
      {{"Làm 7 slide về nuôi cá, có chọn giống và cho ăn nhé."}, "Nuôi cá", Points{"chọn giống", "cho ăn"}, 7, "vi", {}, {}},
      // "có thể" asks whether it can be so: no item opens with it.
      {{"Làm slide về nấu phở, có thể 8 slide"}, "Nấu phở", Points{}, 8, "vi", {}, {}},
  });
}

TEST(PlannerReadsItemVerbs, ASwapKeepsTheOtherItemsInPlace) {
  planner_testing::expect_reads({
      {{"Maak een presentatie over windmolens in Nederland.", "Bespreek wieken, maalwerk en de molenaar in Kinderdijk.",
        "Vervang maalwerk door geschiedenis."},
       {}, Points{"wieken", "geschiedenis", "de molenaar in Kinderdijk"}, {}, {}, {}, {}},
      {{"चाय की खेती पर स्लाइड बनाइए।", "मिट्टी, सिंचाई और तुड़ाई शामिल करें।", "सिंचाई की जगह कीट नियंत्रण डालिए।"},
       "चाय की खेती", Points{"मिट्टी", "कीट नियंत्रण", "तुड़ाई"}, {}, "hi", {}, {}},
  });
}

TEST(PlannerReadsItemVerbs, ListenersSaidFirstLeaveTheItemsAVerbLeadsInto) {
  planner_testing::expect_reads({
      {{"Buatkan slide tentang budidaya lele.", "Untuk para peternak pemula di desa kami. Jelaskan kolam terpal, pakan, dan panen."},
       "Budidaya lele", Points{"kolam terpal", "pakan", "panen"}, {}, "id", "para peternak pemula di desa kami", {}},
      // What is left of a Thai clause of taking the deck to show once who watches is read is no item;
      // nouns made of the same verbs are.
      {{"อยากได้สไลด์เรื่องช้างไทย", "จะเอาไปใช้สอนนักเรียน"}, "ช้างไทย", Points{}, {}, "th", "นักเรียน", {}},
      {{"อยากได้สไลด์เรื่องช้างไทย", "การใช้ช้าง, การสอนช้าง"}, "ช้างไทย", Points{"การใช้ช้าง", "การสอนช้าง"}, {}, "th", {}, {}},
      // The listeners alone name no item.
      {{"Buatkan slide tentang budidaya lele.", "Ini untuk peternak pemula di desa kami."},
       "Budidaya lele", Points{}, {}, "id", "peternak pemula di desa kami", {}},
  });
}

TEST(PlannerReadsItemVerbs, AWordThatGivingBeginsIsAnItemAndADropWithAnAddBothApply) {
  planner_testing::expect_reads({
      {{"幫我做一份健保的簡報，對象是診所櫃台同仁。", "內容：投保資格、申請文件、給付範圍。", "把申請文件拿掉，再加上常見問題。"},
       "健保", Points{"投保資格", "給付範圍", "常見問題"}, {}, "zh", "診所櫃台同仁", {}},
      {{"Làm slide về cà phê.", "Gồm lịch sử, loại hạt và cách pha.", "Bỏ loại hạt, thêm giá cả."},
       "Cà phê", Points{"lịch sử", "cách pha", "giá cả"}, {}, "vi", {}, {}},
      {{"कॉफी पर स्लाइड बनाइए।", "इतिहास, बीज के प्रकार और बनाने का तरीका शामिल करें।", "बीज के प्रकार हटाइए और कीमत जोड़िए।"},
       "कॉफी", Points{"इतिहास", "बनाने का तरीका", "कीमत"}, {}, "hi", {}, {}},
      {{"Buat slide tentang kopi.", "Bahas sejarah, jenis biji, dan cara seduh.", "Hapus jenis biji, tambahkan harga."},
       "Kopi", Points{"sejarah", "cara seduh", "harga"}, {}, "id", {}, {}},
  });
}

TEST(PlannerReadsItemVerbs, AVerbOfPuttingInWithALabelBeforeAColonLeadsIntoTheList) {
  planner_testing::expect_reads({
      {{"ทำสไลด์เรื่องการปลูกข้าวหน่อยค่ะ", "ใส่หัวข้อ: การเตรียมดิน, การหว่าน, การเก็บเกี่ยว"},
       "การปลูกข้าว", Points{"การเตรียมดิน", "การหว่าน", "การเก็บเกี่ยว"}, {}, "th", {}, {}},
      {{"Haz una presentación sobre el olivo", "Incluye estos temas: riego, poda, abono"},
       "El olivo", Points{"riego", "poda", "abono"}, {}, "es", {}, {}},
      // A slide to add, named after the colon, is that slide's point.
      {{"Make a deck on tides", "Add a slide: the history of tide tables"}, "Tides", Points{"the history of tide tables"}, {}, "en", {}, {}},
  });
}

TEST(PlannerReadsItemVerbs, AWishToMakeTheSlidesNamesNoItem) {
  planner_testing::expect_reads({
      {{"茶道について、留学生向けのスライドを作りたいです。"}, "茶道", Points{}, {}, "ja", "留学生", {}},
      {{"화산에 대한 슬라이드를 만들고 싶어요."}, "화산", Points{}, {}, "ko", {}, {}},
  });
}

TEST(PlannerReadsItemVerbs, APartNamedAfterItsItemAndACountSaidLastAreRead) {
  planner_testing::expect_reads({
      {{"बांस के फर्नीचर पर 6 स्लाइड बनाइए।", "पॉलिश वाला हिस्सा भी जोड़िए।", "कुल स्लाइड 8 कर दीजिए।"},
       "बांस के फर्नीचर", Points{"पॉलिश"}, 8, "hi", nullptr, {}},
  });
}

}  // namespace
}  // namespace tessaron::service
