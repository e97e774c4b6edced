// What leads into a list of points and what closes it: a short lead that names the items, a verb of
// putting in joined on to the next clause. Neither is a point.
#include "planner_test_support.h"

namespace tessaron::service {
namespace {

using Points = std::vector<std::string>;

TEST(PlannerReadsItemLeads, ALeadNamingTheItemsIsNoPoint) {
  planner_testing::expect_reads({
      {{"I'm giving a talk on composting at the garden club. Main parts: 1) bins 2) greens and browns 3) turning the pile"},
       {}, Points{"bins", "greens and browns", "turning the pile"}, {}, "en", {}, {}},
      {{"Quiero una presentación sobre el reciclaje en casa. Tres cosas clave: 1) el plástico 2) el vidrio 3) el papel"},
       {}, Points{"el plástico", "el vidrio", "el papel"}, {}, "es", {}, {}},
      {{"Ich halte einen Vortrag über Bienenhaltung im Verein. Drei Teile: 1. Beuten 2. Schwärme 3. Honigernte"},
       {}, Points{"Beuten", "Schwärme", "Honigernte"}, {}, "de", {}, {}},
      {{"我想做一个关于养猫的PPT", "分三块：1. 喂食 2. 疫苗 3. 猫砂"}, {}, Points{"喂食", "疫苗", "猫砂"}, {}, "zh", {}, {}},
      {{"ทำสไลด์เรื่องการปลูกผักสวนครัว ประเด็นหลักมี การเตรียมดิน การรดน้ำ และการเก็บเกี่ยว"},
       {}, Points{"การเตรียมดิน", "การรดน้ำ", "การเก็บเกี่ยว"}, {}, "th", {}, {}},
      {{"Làm giúp mình slide về trồng rau sạch. Các phần chính: 1. chọn đất 2. tưới nước 3. thu hoạch"},
       {}, Points{"chọn đất", "tưới nước", "thu hoạch"}, {}, "vi", {}, {}},
      // near misses: an item that only opens with such words names something
      {{"Slides on hiking: 1) key things to pack 2) trail safety 3) weather"}, {}, Points{"key things to pack", "trail safety", "weather"}, {}, "en", {}, {}},
  });
}

TEST(PlannerReadsItemLeads, AVerbOfPuttingInJoinedOnEndsTheList) {
  planner_testing::expect_reads({
      {{"커피 추출에 대한 발표 자료가 필요해요", "내용은 핸드드립, 에스프레소, 콜드브루 넣어주시고 분량은 8장으로 해주세요"},
       {}, Points{"핸드드립", "에스프레소", "콜드브루"}, 8, "ko", {}, {}},
      {{"커피 추출 발표 자료 만들어 주세요", "핸드드립, 에스프레소, 콜드브루를 추가해 주시고 슬라이드는 6장 정도로 해 주세요"},
       {}, Points{"핸드드립", "에스프레소", "콜드브루"}, 6, "ko", {}, {}},
      {{"분리수거에 대한 발표 자료 만들어줘. 종이, 플라스틱, 유리 넣고 7장으로 해줘"},
       {}, Points{"종이", "플라스틱", "유리"}, 7, "ko", {}, {}},
      // near miss: "하고" between nouns joins them
      {{"분리수거 발표 자료 만들어줘. 내용은 종이하고 유리, 플라스틱"}, {}, {}, {}, "ko", {}, {}},
  });
}

TEST(PlannerReadsItemLeads, WordsAroundTheItemsThatJoinOrAddressAreNoPoints) {
  planner_testing::expect_reads({
      // Thai joins two spaced items with "กับ" (with) or "หรือ" (or)
      {{"ทำสไลด์เรื่องการดูแลสุนัข เนื้อหามี การอาบน้ำ กับ การให้อาหาร"}, {}, Points{"การอาบน้ำ", "การให้อาหาร"}, {}, "th", {}, {}},
      {{"ทำสไลด์เรื่องการดูแลแมว", "เพิ่มหัวข้อ การตัดเล็บ กับ การแปรงขน"}, {}, Points{"การตัดเล็บ", "การแปรงขน"}, {}, "th", {}, {}},
      // Vietnamese closes with a particle and the one spoken to
      {{"làm slide về du lịch Huế, nội dung: ẩm thực, lăng tẩm, sông Hương đi em"}, {}, Points{"ẩm thực", "lăng tẩm", "sông Hương"}, {}, "vi", {}, {}},
      {{"làm slide về du lịch Huế", "nội dung: ẩm thực, lăng tẩm, sông Hương nhé anh"}, {}, Points{"ẩm thực", "lăng tẩm", "sông Hương"}, {}, "vi", {}, {}},
      // near miss: a noun for a person that ends an item with no particle before it stays
      {{"làm slide về nuôi dạy trẻ, nội dung: ăn uống, giấc ngủ, đọc sách cho em"}, {}, Points{"ăn uống", "giấc ngủ", "đọc sách cho em"}, {}, "vi", {}, {}},
  });
}

}  // namespace
}  // namespace tessaron::service
