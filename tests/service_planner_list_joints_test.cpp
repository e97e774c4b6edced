// Where a list's items meet: spoken joiners before the last item, a pair a noun of comparing takes whole,
// syllables that look like courtesies, and counts said beside the last item.
#include "planner_test_support.h"

namespace tessaron::service {
namespace {

using planner_testing::ReadCase;
using JointPoints = std::vector<std::string>;

ReadCase joint_points(std::vector<std::string> said, JointPoints points) {
  ReadCase c;
  c.said = std::move(said);
  c.points = std::move(points);
  return c;
}

ReadCase joint_counted(std::vector<std::string> said, JointPoints points, int slides) {
  ReadCase c = joint_points(std::move(said), std::move(points));
  c.slides = slides;
  return c;
}

TEST(PlannerReadsListJoints, ASpokenJoinerBeforeTheLastItemIsNoPartOfIt) {
  planner_testing::expect_reads({
      // A short list says little of its language; the whole request tells "sama" is the spoken "and".
      joint_points({"Tolong buatin slide tentang sepeda. Isinya cuci rantai, cek rem, sama cek aki."},
                     {"cuci rantai", "cek rem", "cek aki"}),
      joint_points({"ทำสไลด์เรื่องการปลูกผัก ขอเน้นการเตรียมดิน การรดน้ำ แล้วก็การเก็บเกี่ยว"},
                     {"การเตรียมดิน", "การรดน้ำ", "การเก็บเกี่ยว"}),
      joint_points({"A deck on bread: flour, yeast, and baking"}, {"flour", "yeast", "baking"}),
      // Near miss: "sama" inside an item, not after its comma.
      joint_points({"Tolong buatin slide tentang keluarga. Isinya main sama anak, masak bareng"},
                     {"main sama anak", "masak bareng"}),
  });
}

TEST(PlannerReadsListJoints, ANounOfComparingTakesThePairWhole) {
  planner_testing::expect_reads({
      joint_points({"Saya mau slide tentang kopi. Poinnya: sejarah, perbedaan kopi arabika dan kopi robusta, cara seduh"},
                     {"sejarah", "perbedaan kopi arabika dan kopi robusta", "cara seduh"}),
      joint_points({"slides about tea: history, the differences of green and black tea, brewing"},
                     {"history", "the differences of green and black tea", "brewing"}),
      joint_points({"चाय पर स्लाइड चाहिए। पॉइंट्स: इतिहास, किस्में, हरी चाय और काली चाय में अंतर"},
                     {"इतिहास", "किस्में", "हरी चाय और काली चाय में अंतर"}),
      joint_points({"ทำสไลด์เรื่องชา หัวข้อ: ประวัติ, ความแตกต่างของชาเขียวและชาดำ, วิธีชง"},
                     {"ประวัติ", "ความแตกต่างของชาเขียวและชาดำ", "วิธีชง"}),
      // Near miss: a noun of comparing in an item before leaves the last pair to part.
      joint_points({"slides about tea: history, comparing prices, cups and kettles"},
                     {"history", "comparing prices", "cups", "kettles"}),
  });
}

TEST(PlannerReadsListJoints, ASyllableThatLooksLikeThanksStaysOnTheItem) {
  planner_testing::expect_reads({
      joint_points({"Làm giúp mình slide về văn hóa công sở. Các ý: giờ giấc, trang phục, quy định của công ty"},
                     {"giờ giấc", "trang phục", "quy định của công ty"}),
      // Near miss: thanks after a list in Latin letters still go.
      joint_points({"slides about office life, cover hours, dress code, rules ty"}, {"hours", "dress code", "rules"}),
  });
}

TEST(PlannerReadsListJoints, ACountSaidAfterTheLastItemIsNoPartOfIt) {
  planner_testing::expect_reads({
      joint_counted({"อยากได้สไลด์เรื่องชา มีประวัติ, ชนิดของชา, GABA ขอ 8 สไลด์ครับ"}, {"ประวัติ", "ชนิดของชา", "GABA"}, 8),
      joint_counted({"녹차 발표 자료 만들어줘", "역사, 종류, 마시는 법. 다섯장"}, {"역사", "종류", "마시는 법"}, 5),
      joint_counted({"커피 발표 자료 부탁해요. 원두, 로스팅, 추출 방법, 여덟장으로"}, {"원두", "로스팅", "추출 방법"}, 8),
      joint_counted({"चाय पर स्लाइड चाहिए। पॉइंट्स: इतिहास, किस्में. 7 से ज़्यादा स्लाइड नहीं"}, {"इतिहास", "किस्में"}, 7),
      joint_counted({"चाय पर स्लाइड चाहिए। पॉइंट्स: इतिहास, किस्में. 6 से अधिक स्लाइड्स नहीं चाहिए"}, {"इतिहास", "किस्में"}, 6),
      // Near misses: a Latin word before Thai without a count stays one item; a Hangul word that is no number
      // keeps its syllable.
      joint_points({"อยากได้สไลด์เรื่องชา หัวข้อ: ประวัติ, GABA ในชา, วิธีชง"}, {"ประวัติ", "GABA ในชา", "วิธีชง"}),
      joint_points({"여행 발표 자료 만들어줘. 일정, 숙소, 시장"}, {"일정", "숙소", "시장"}),
  });
}

TEST(PlannerReadsListJoints, WordsAboutTheListenersOrRecallingAreNoPoint) {
  planner_testing::expect_reads({
      joint_points({"slides about stretching", "for the night nurses, who stand on their feet for twelve hours"}, {}),
      joint_points({"स्ट्रेचिंग पर स्लाइड्स बनाओ", "दुकानदारों के लिए, जो दिनभर खड़े रहते हैं"}, {}),
      joint_points({"diapositivas sobre estiramientos", "para los abuelos del barrio, quienes caminan poco"}, {}),
      joint_points({"स्ट्रेचिंग पर स्लाइड्स बनाओ", "पॉइंट्स: गर्दन, कंधे", "और हाँ, स्लाइड्स हिंदी में चाहिए"}, {"गर्दन", "कंधे"}),
      joint_points({"slides about stretching", "points: neck, shoulders", "oh yes, make it in French"}, {"neck", "shoulders"}),
      // Near misses: a relative clause in an item stays, and one that leads into what the deck covers opens the list.
      joint_points({"slides about stretching. cover people who sit all day, warm-ups"}, {"people who sit all day", "warm-ups"}),
  });
}

TEST(PlannerReadsListJoints, APurposeOfTellingTheListenersIsNoPoint) {
  planner_testing::expect_reads({
      joint_points({"làm slide về giấc ngủ của trẻ, để trình bày cho các phụ huynh lớp một", "các ý: giờ ngủ; màn hình; bữa tối"},
                   {"giờ ngủ", "màn hình", "bữa tối"}),
      joint_points({"slides on sleep for kids, to present to the parents of first graders", "points: bedtime, screens, dinner"},
                   {"bedtime", "screens", "dinner"}),
      joint_points({"diapositivas sobre el sueño infantil, para presentar a los padres", "puntos: la hora de dormir, las pantallas"},
                   {"la hora de dormir", "las pantallas"}),
      joint_points({"slide tentang tidur anak, untuk disampaikan kepada orang tua murid", "poinnya: jam tidur, layar"},
                   {"jam tidur", "layar"}),
      // Near miss: "để" of putting, with no one told, opens an item.
      joint_points({"làm slide về giấc ngủ của trẻ", "các ý: giờ ngủ; để điện thoại ngoài phòng"}, {"giờ ngủ", "để điện thoại ngoài phòng"}),
  });
}

}  // namespace
}  // namespace tessaron::service
