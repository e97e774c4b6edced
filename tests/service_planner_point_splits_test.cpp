// Follow-ups that make one point two, and that rename the deck by a verb of naming, in many languages.
#include "planner_test_support.h"

namespace tessaron::service {
namespace {

using Points = std::vector<std::string>;

// The follow-up names both the point and its parts, so the parts replace that point at its own
// index and the other points keep their order: three points become four, with "watering" giving
// way to "drip lines" and "hand watering". The "and" between the new parts separates them, while
// the one in "sun and shade" must still hold that untouched point together.
TEST(PlannerReadsPointSplits, APointSplitIntoNamedPartsLeavesThemInItsPlace) {
  planner_testing::expect_reads({
      {{"slides about gardening: soil, sun and shade, watering", "split watering into drip lines and hand watering"},
       {}, Points{"soil", "sun and shade", "drip lines", "hand watering"}},
      {{"ガーデニングのスライド", "土、日なた・日陰、水やり", "水やりを朝の水やりと夕方の水やりに分けて"},
       {}, Points{"土", "日なた・日陰", "朝の水やり", "夕方の水やり"}},
      {{"园艺幻灯片", "土壤、阳光和阴影、浇水", "把浇水拆成滴灌和手工浇水"}, {}, Points{"土壤", "阳光和阴影", "滴灌", "手工浇水"}},
      {{"원예 발표 자료", "흙, 햇빛과 그늘, 물주기", "물주기를 점적 관수와 손 물주기로 나눠 주세요"},
       {}, Points{"흙", "햇빛과 그늘", "점적 관수", "손 물주기"}},
  });
}

// Here the follow-up gives only a number of parts, so the new items have to come from the point's
// own wording, cut at its joiner with articles kept: "la luz y la sombra" gives "la luz" and "la
// sombra".
TEST(PlannerReadsPointSplits, APointOfTwoThingsSplitInTwoBecomesBothInItsOwnWords) {
  // The point being split sits in the middle, so "watering" must move from third to fourth place;
  // parts appended at the end of the list would fail these rows.
  planner_testing::expect_reads({
      {{"slides about gardening: soil, sun and shade, watering", "split sun and shade into two points"},
       {}, Points{"soil", "sun", "shade", "watering"}},
      {{"diapos sur le jardinage : le sol, le soleil et l'ombre, l'arrosage", "sépare le soleil et l'ombre en deux points"},
       {}, Points{"le sol", "le soleil", "l'ombre", "l'arrosage"}},
      {{"Folien über Gartenarbeit: Boden, Sonne und Schatten, Gießen", "trenne Sonne und Schatten in zwei Punkte"},
       {}, Points{"Boden", "Sonne", "Schatten", "Gießen"}},
      {{"una presentación sobre jardinería", "los puntos: el suelo, la luz y la sombra, el riego",
        "mejor separa la luz y la sombra en dos puntos distintos"},
       {}, Points{"el suelo", "la luz", "la sombra", "el riego"}},
      {{"slide về làm vườn: đất, nắng và bóng râm, tưới nước", "tách nắng và bóng râm thành hai ý"},
       {}, Points{"đất", "nắng", "bóng râm", "tưới nước"}},
      // a split naming none of the points changes nothing; a sentence with "split" in it is no split
      {{"slides about gardening: soil, sun and shade, watering", "split pruning into two points"},
       {}, Points{"soil", "sun and shade", "watering"}},
      {{"slides about splitting the bill with friends: apps, rounding up, tips"}, {}, Points{"apps", "rounding up", "tips"}},
  });
}

// The second field of a row is the expected title: the quoted words without their quotation marks.
// The renaming message must add no point, so both points of the first message stay as they were.
TEST(PlannerReadsPointSplits, TheDeckRenamedByAVerbOfNamingTakesTheNewName) {
  // The first row asks for two things at once: the name ends at its closing quote, and "daj 5
  // slajdów" after it sets the count to 5.
  planner_testing::expect_reads({
      {{"slides about coffee: sourcing, roasting", "zmień nazwę na 'Kawa od podstaw' i daj 5 slajdów"},
       "Kawa od podstaw", Points{"sourcing", "roasting"}, 5},
      {{"slides about coffee: sourcing, roasting", "cambia el nombre a \"Café para todos\""}, "Café para todos", Points{"sourcing", "roasting"}},
      {{"slides about coffee: sourcing, roasting", "benenne es um in \"Kaffee für alle\""}, "Kaffee für alle", Points{"sourcing", "roasting"}},
      {{"slides about coffee: sourcing, roasting", "ganti nama jadi \"Kopi untuk semua\""}, "Kopi untuk semua", Points{"sourcing", "roasting"}},
      {{"slides about coffee: sourcing, roasting", "rename it to \"Coffee for everyone\""}, "Coffee for everyone", Points{"sourcing", "roasting"}},
  });
}

}  // namespace
}  // namespace tessaron::service
