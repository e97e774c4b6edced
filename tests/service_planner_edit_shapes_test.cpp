// Follow-ups that change the count with a second thought, put a new point between two named ones, give the
// count as the slide word then the figure, or rename with a closing word of address, in many languages.
#include "planner_test_support.h"

namespace tessaron::service {
namespace {

using Points = std::vector<std::string>;

// Checks what several turns leave behind: the final points and, where a row ends in a number, the
// slide count. Later messages are read against earlier ones, so 10 slides followed by "actually 6
// is enough" must give 6, though the last message has no slide word beside its figure. A count and
// a list of points are kept apart: one message may set both, as the Turkish row does, and changing
// one leaves the other as it was. Points{} stands for a conversation that names no points.
TEST(PlannerReadsEditShapes, ACountSaidEnoughAfterASecondThoughtReplacesTheOneBefore) {
  planner_testing::expect_reads({
      {{"Make a deck on bread baking", "10 slides", "actually 6 is enough"}, {}, Points{}, 6},
      {{"Fais une présentation sur le pain maison", "10 diapos", "en fait 6 suffisent"}, {}, Points{}, 6},
      {{"Mach eine Präsentation über Brotbacken", "10 Folien", "eigentlich reichen 6"}, {}, Points{}, 6},
      {{"Haz una presentación sobre hacer pan", "10 diapositivas", "en realidad 6 bastan"}, {}, Points{}, 6},
      {{"Fai una presentazione sul pane fatto in casa", "10 slide", "in realtà 6 bastano"}, {}, Points{}, 6},
      {{"Ekmek yapımı hakkında bir sunum hazırlar mısın?", "10 slayt olsun", "Aslında 6 yeter. Konular: maya, yoğurma, pişirme."},
       {}, Points{"maya", "yoğurma", "pişirme"}, 6},
      // a second thought that names no count keeps the one before
      {{"Make a deck on bread baking", "10 slides", "actually add a part on sourdough"}, {}, Points{"sourdough"}, 10},
  });
}

// Word order differs by language: English, Spanish and Vietnamese name the new point before its
// place, Japanese, Korean and Hindi after it. The result is the same, the new point third and the
// old third one fourth. Neighbours must be matched without the particles attached to them, as in
// 사료와 for 사료, and the quotes, 「」 included, are not part of the stored name.
TEST(PlannerReadsEditShapes, APointAddedBetweenTwoNamedOnesStandsBetweenThemWithoutThePlaceWords) {
  planner_testing::expect_reads({
      {{"Make slides about keeping chickens", "coop, feeding, eggs", "add 'health checks' between feeding and eggs"},
       {}, Points{"coop", "feeding", "health checks", "eggs"}},
      {{"làm slide về nuôi gà", "chuồng trại, thức ăn, trứng", "chèn 'phòng bệnh' vào giữa thức ăn và trứng nhé"},
       {}, Points{"chuồng trại", "thức ăn", "phòng bệnh", "trứng"}},
      {{"ニワトリの飼い方のスライドを作って", "小屋、えさ、卵", "えさと卵の間に「健康チェック」を入れて"},
       {}, Points{"小屋", "えさ", "健康チェック", "卵"}},
      {{"닭 키우기 발표 자료 만들어줘", "닭장, 사료, 달걀", "사료와 달걀 사이에 '건강 검진' 추가해줘"},
       {}, Points{"닭장", "사료", "건강 검진", "달걀"}},
      {{"मुर्गी पालन पर स्लाइड बनाओ", "दड़बा, दाना, अंडे", "दाना और अंडे के बीच 'टीकाकरण' जोड़ो"},
       {}, Points{"दड़बा", "दाना", "टीकाकरण", "अंडे"}},
      {{"Haz diapositivas sobre criar gallinas", "gallinero, alimentación, huevos", "añade 'vacunas' entre alimentación y huevos"},
       {}, Points{"gallinero", "alimentación", "vacunas", "huevos"}},
      // a place at the end stays the end
      {{"làm slide về nuôi gà", "chuồng trại, thức ăn, trứng", "thêm 'chi phí' vào cuối nhé"},
       {}, Points{"chuồng trại", "thức ăn", "trứng", "chi phí"}},
  });
}

// "slides 5" sets the size of the deck; it neither points at the fifth slide nor adds a point
// called "slides". The count need not agree with the number of points: two remain in the English
// row while the count is 5. In the first row one sentence drops a point and adds another, so the
// list still has three, with the new one last.
TEST(PlannerReadsEditShapes, TheSlideWordThenTheFigureSetsTheCountBesideAnEdit) {
  planner_testing::expect_reads({
      {{"चाय बनाने के तरीकों पर PPT बनाओ", "पॉइंट्स - मसाला चाय, अदरक चाय, ग्रीन टी", "ग्रीन टी हटा दो और इलायची चाय जोड़ो। slides 5 रखो"},
       {}, Points{"मसाला चाय", "अदरक चाय", "इलायची चाय"}, 5},
      {{"Slides on ways to make tea", "points: masala tea, ginger tea, green tea", "remove green tea. slides 5 please"},
       {}, Points{"masala tea", "ginger tea"}, 5},
      {{"Diapositivas sobre formas de hacer té", "puntos: té chai, té de jengibre, té verde", "quita té verde. diapositivas 5"},
       {}, Points{"té chai", "té de jengibre"}, 5},
      // the figure before the slide word, as usual
      {{"चाय बनाने के तरीकों पर PPT बनाओ", "पॉइंट्स - मसाला चाय, अदरक चाय, ग्रीन टी", "ग्रीन टी हटा दो। 5 स्लाइड रखो"},
       {}, Points{"मसाला चाय", "अदरक चाय"}, 5},
  });
}

// The quoted text renames the deck, so it must not join the points, which stay as they were
// listed. The address words stand between the closing quote and the comma, where they could pass
// for an item or hide the count behind them; 8 must still be read from the last clause.
TEST(PlannerReadsEditShapes, AClosingWordOfAddressAfterANewNameIsNoPoint) {
  planner_testing::expect_reads({
      {{"Anh muốn làm slide về du lịch Hội An", "Nội dung: phố cổ, ẩm thực", "Đổi tên chủ đề thành 'Hội An về đêm' nhé em, 8 slide"},
       {}, Points{"phố cổ", "ẩm thực"}, 8},
      {{"Buat slide tentang wisata Lombok", "Isi: pantai, kuliner", "Ganti judulnya jadi 'Lombok saat musim hujan' ya kak, 8 slide"},
       {}, Points{"pantai", "kuliner"}, 8},
      {{"Slides about visiting Lisbon", "points: trams, pastries", "rename it to 'Lisbon in spring' please, 8 slides"},
       {}, Points{"trams", "pastries"}, 8},
  });
}

// Thai does not put spaces between words, so a space here parts items. กับ or และ with a space on
// both sides joins two points and is dropped, while the same กับ inside การเล่นกับแมว belongs to
// the name; cutting there would split one point in two. The middle row also gives its count as a
// word, หก, which replaces the earlier 10 with 6.
TEST(PlannerReadsEditShapes, AJoiningWordBetweenItemsPartedBySpacesIsNoPoint) {
  planner_testing::expect_reads({
      {{"ทำสไลด์เรื่องการเลี้ยงแมว", "ขอ 10 สไลด์", "เพิ่มหัวข้อ การแปรงขน กับ การตัดเล็บ"}, {}, Points{"การแปรงขน", "การตัดเล็บ"}},
      {{"ทำสไลด์เรื่องการเลี้ยงแมว", "ขอ 10 สไลด์", "ลดเหลือหกสไลด์ แล้วเพิ่มหัวข้อ การแปรงขน และ การตัดเล็บ"},
       {}, Points{"การแปรงขน", "การตัดเล็บ"}, 6},
      // the word glued inside an item stays in it
      {{"ทำสไลด์เรื่องการเลี้ยงแมว", "ขอ 10 สไลด์", "เพิ่มหัวข้อ การเล่นกับแมว"}, {}, Points{"การเล่นกับแมว"}},
  });
}

}  // namespace
}  // namespace tessaron::service
