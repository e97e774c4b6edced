// Follow-ups that edit the brief (counts, shorter and longer, adds, drops, languages, tones) read by
// how they are built, in many languages.
#include "planner_test_support.h"

namespace tessaron::service {
namespace {

using planner_testing::ReadCase;
using Points = std::vector<std::string>;

TEST(PlannerReadsEdits, CountsWithBoundsAndApproximations) {
  planner_testing::expect_reads({
      {{"slides on the history of chess. no more then 8 slides"}, "The history of chess", Points{}, 8},
      {{"A talk on tide pools", "Hikers", "max 7"}, {}, Points{}, 7},
      {{"necesito diapositivas sobre el flamenco, unas 11 mas o menos"}, "El flamenco", Points{}, 11},
      {{"dia's over windmolens, een stuk of 9"}, "Windmolens", Points{}, 9},
      {{"Presentatie over fietspaden", "Een dozijn"}, {}, Points{}, 12},
      {{"Презентация о чае", "Дюжина"}, {}, Points{}, 12},
      {{"Una presentazione sul gelato", "Una dozzina"}, {}, Points{}, 12},
      {{"Presentasi tentang batik", "Pengrajin", "tidak lebih dari 7 slide"}, {}, Points{}, 7},
      {{"चाय की खेती पर स्लाइड बनाओ", "किसान", "6 से ज़्यादा नहीं"}, {}, Points{}, 6},
      {{"한국 전통 차 발표", "대학생", "9장 이내"}, {}, Points{}, 9},
      {{"한옥 건축 발표를 11장으로 만들어 주세요."}, "한옥 건축", Points{}, 11},
      {{"부산 맛집 소개 슬라이드 6장만"}, "부산 맛집 소개", Points{}, 6},
      {{"한글의 역사", "중학생", "8장"}, {}, Points{}, 8},
      {{"关于长城的简报，九页以内"}, "长城", Points{}, 9},
      {{"茶文化介绍", "游客", "不超过7页"}, {}, Points{}, 7},
  });
}

}  // namespace
}  // namespace tessaron::service
