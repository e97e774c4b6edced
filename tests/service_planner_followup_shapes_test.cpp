// Follow-ups that reshape the points: two traded with the verb said last, a point struck out, one dropped and
// replaced by a verb of replacing, one added with its place said apart, one moved by a verb said last, and a
// count softened by a word of "only".
#include "planner_test_support.h"

namespace tessaron::service {
namespace {

using Points = std::vector<std::string>;

// A trade exchanges two positions and leaves the rest alone: Bienenstock and Schwarmzeit, first
// and third of three, change places while Honigernte stays second.
TEST(PlannerReadsFollowupShapes, TwoPointsTradePlacesWithTheVerbSaidLast) {
  // The first list arrives numbered on separate lines, and the numbers are no part of the points.
  // The second sentence of its follow-up sets 8 slides and must not turn into a fifth point. The
  // empty braces in second place leave the subject out of the expectation.
  planner_testing::expect_reads({
      {{"Ich brauche Folien über Bienenhaltung", "1. Bienenstock\n2. Honigernte\n3. Schwarmzeit\n4. Winterruhe",
        "Honigernte und Schwarmzeit bitte tauschen. Und 8 Folien"},
       {}, Points{"Bienenstock", "Schwarmzeit", "Honigernte", "Winterruhe"}, 8},
      {{"Ich brauche Folien über Bienenhaltung", "Bienenstock, Honigernte, Schwarmzeit", "Bienenstock und Schwarmzeit vertauschen"},
       {}, Points{"Schwarmzeit", "Honigernte", "Bienenstock"}},
      {{"make slides about tide pools", "anemones, crabs, starfish, safety", "crabs and starfish should be swapped"},
       {}, Points{"anemones", "starfish", "crabs", "safety"}},
      // the verb said first still trades them; two points joined by "and" with no verb stay two points
      {{"Ich brauche Folien über Bienenhaltung", "Bienenstock, Honigernte, Schwarmzeit", "tausche Honigernte und Schwarmzeit"},
       {}, Points{"Bienenstock", "Schwarmzeit", "Honigernte"}},
      {{"Ich brauche Folien über Bienenhaltung", "Bienenstock, Honigernte und Schwarmzeit"},
       {}, Points{"Bienenstock", "Honigernte", "Schwarmzeit"}},
  });
}

// The struck point goes and the others keep their order. An article in the follow-up need not be
// in the point: "tacha la exportación" removes "exportación".
TEST(PlannerReadsFollowupShapes, APointIsStruckOut) {
  // "5 slides is plenty" follows the strike in the same message and sets the count to 5, so both
  // sentences have to be read.
  planner_testing::expect_reads({
      {{"slides about bread baking", "flour types, kneading, proofing, scoring", "scratch scoring. 5 slides is plenty"},
       {}, Points{"flour types", "kneading", "proofing"}, 5},
      {{"slides about bread baking", "flour types, kneading, proofing", "cross out kneading"}, {}, Points{"flour types", "proofing"}},
      {{"diapositivas sobre el café de Colombia", "cultivo, cosecha, tostado, exportación", "tacha la exportación"},
       {}, Points{"cultivo", "cosecha", "tostado"}},
      {{"des diapos sur les phares", "l'histoire, les gardiens, l'optique", "rayez les gardiens"}, {}, Points{"l'histoire", "l'optique"}},
      // "scratch" inside a point is no verb
      {{"slides about home cooking", "cooking from scratch, meal planning"}, {}, Points{"cooking from scratch", "meal planning"}},
  });
}

// The second clause refers back to the first by "it", "le" or nothing at all, so the two must be
// read together. The new point takes the freed place and not the end: lighting was second of
// three, so solar panels lands between insulation and heating.
TEST(PlannerReadsFollowupShapes, ADroppedPointIsReplacedByAVerbOfReplacing) {
  planner_testing::expect_reads({
      {{"bikin slide soal kebersihan kelas", "menyapu, membuang sampah, piket", "piket dihapus aja, ganti dengan mencuci tangan"},
       {}, Points{"menyapu", "membuang sampah", "mencuci tangan"}},
      {{"des diapos sur le jardinage urbain", "les bacs, l'arrosage, les semis", "enlève l'arrosage, remplace-le par le compost"},
       {}, Points{"les bacs", "le compost", "les semis"}},
      {{"slides on saving energy at home", "insulation, lighting, heating", "remove lighting, replace it with solar panels"},
       {}, Points{"insulation", "solar panels", "heating"}},
      {{"做一个关于健康饮食的PPT", "蔬菜、甜食、水果", "去掉甜食，替换成全谷物"},
       {}, Points{"蔬菜", "全谷物", "水果"}},
  });
}

// Places count from one in the finished list. With hunting, nesting, calls, "put it second" sets
// camouflage after hunting and pushes nesting to third.
TEST(PlannerReadsFollowupShapes, AnAddedPointTakesThePlaceSaidAfterIt) {
  // The French follow-up holds a filler, a point, a place and a count. "en fait" and "en deuxième"
  // leave no trace in the point, and "8 diapos" becomes the count.
  planner_testing::expect_reads({
      {{"做个关于旅行预算的PPT", "交通、住宿、餐饮", "再加一个：景点门票，放在第二个"}, {}, Points{"交通", "景点门票", "住宿", "餐饮"}},
      {{"a deck about owls", "hunting, nesting, calls", "add camouflage, put it second"}, {}, Points{"hunting", "camouflage", "nesting", "calls"}},
      {{"a deck about owls", "hunting, nesting, calls", "add camouflage second"}, {}, Points{"hunting", "camouflage", "nesting", "calls"}},
      {{"un exposé sur les dauphins", "leur habitat, leur intelligence, les menaces", "en fait ajoute leur chant en deuxième, et 8 diapos"},
       {}, Points{"leur habitat", "leur chant", "leur intelligence", "les menaces"}, 8},
      {{"uma apresentação sobre os golfinhos", "habitat, inteligência, ameaças", "adiciona comunicação em segundo"},
       {}, Points{"habitat", "comunicação", "inteligência", "ameaças"}},
      // an ordinal after an article belongs to the point
      {{"a deck about the world wars", "causes, alliances", "add the aftermath of the second"},
       {}, Points{"causes", "alliances", "the aftermath of the second"}},
  });
}

// A move takes the point out and puts it back at the end, so the list keeps its length: the first
// of three becomes third and the other two shift up. Quotes, and particles such as を, को and 을,
// are no part of the name to match.
TEST(PlannerReadsFollowupShapes, APointIsMovedByAVerbSaidLast) {
  planner_testing::expect_reads({
      {{"桜島についてのスライドをお願いします", "ポイントは：噴火の歴史、温泉、火山灰", "「噴火の歴史」を最後に移動して"},
       {}, Points{"温泉", "火山灰", "噴火の歴史"}},
      {{"做一个关于长城的PPT", "历史、建筑、旅游", "把历史移动到最后"}, {}, Points{"建筑", "旅游", "历史"}},
      {{"ताजमहल पर स्लाइड बनाओ", "इतिहास, वास्तुकला, पर्यटन", "इतिहास को अंत में ले जाओ"}, {}, Points{"वास्तुकला", "पर्यटन", "इतिहास"}},
      {{"제주도 여행에 대한 슬라이드 만들어 주세요", "한라산, 해변, 음식", "한라산을 맨 뒤로 옮겨 줘"}, {}, Points{"해변", "음식", "한라산"}},
  });
}

// "6 nomás, gracias" has no word for slides and still sets the count to 6. Points{} demands that
// such a reply isn't kept as a point as well.
TEST(PlannerReadsFollowupShapes, ACountSoftenedByAWordOfOnly) {
  planner_testing::expect_reads({
      {{"Necesito diapositivas sobre el quetzal y su hábitat", "6 nomás, gracias"}, {}, Points{}, 6},
      {{"Preciso de slides sobre o cerrado", "só 5 mesmo, tá bom"}, {}, Points{}, 5},
      {{"I need slides on lighthouses", "7 slides only"}, {}, Points{}, 7},
      {{"Ich brauche Folien über Eulen", "nur 6 Folien"}, {}, Points{}, 6},
  });
}

}  // namespace
}  // namespace tessaron::service
