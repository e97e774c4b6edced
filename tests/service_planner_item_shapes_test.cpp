// Items of a first request whose words look like something else: a verb of swapping or a word of tone inside an
// item, a joiner inside the last item, and a word of order leading the last step.
#include "planner_test_support.h"

namespace tessaron::service {
namespace {

using planner_testing::ReadCase;
using ShapePoints = std::vector<std::string>;

// Fills in only the messages and the points expected from them; the other fields keep the defaults
// of ReadCase. A test that also expects a tone or a slide count sets it on the returned case
// before handing it to expect_reads.
ReadCase shaped(std::vector<std::string> said, ShapePoints points) {
  ReadCase c;
  // One entry per message, in the order they are said: a second entry is a follow-up to the first.
  c.said = std::move(said);
  // Both parameters have the same type, so swapping them at a call would still compile: messages
  // go first, points second.
  c.points = std::move(points);
  return c;
}

// In a first request there is no earlier item to swap, so "swapping bulbs for LEDs" has to come
// back whole as the first of three points. The tea case is the contrast: its second message puts
// "matcha" in the third place, where "oolong" stood, and adds no fourth point.
TEST(PlannerReadsItemShapes, AVerbOfSwappingOrAWordOfToneAmongItemsIsAnItem) {
  planner_testing::expect_reads({
      shaped({"Quero slides sobre a casa: trocar lâmpadas por LED, desligar aparelhos, banhos curtos."},
             {"trocar lâmpadas por LED", "desligar aparelhos", "banhos curtos"}),
      shaped({"Ich will Folien zum Stromsparen: Glühbirnen durch LED ersetzen, Geräte ausstecken, kürzer duschen."},
             {"Glühbirnen durch LED ersetzen", "Geräte ausstecken", "kürzer duschen"}),
      shaped({"I want a deck on saving energy: swapping bulbs for LEDs, unplugging chargers, shorter showers."},
             {"swapping bulbs for LEDs", "unplugging chargers", "shorter showers"}),
      shaped({"Ich möchte eine Präsentation über Keramik machen. Rein sollen: Ton vorbereiten, Glasieren, Brennen."},
             {"Ton vorbereiten", "Glasieren", "Brennen"}),
      // A follow-up that swaps an item said before still swaps it.
      shaped({"Slides about tea: green tea, black tea, oolong", "swap oolong for matcha"}, {"green tea", "black tea", "matcha"}),
  });
  // The tone is refused here, so no tone is set on the case, and the sentence after the list must
  // not turn into a fourth point.
  ReadCase toned = shaped({"Una presentación sobre el compost: cubos, lombrices y olores. Nada muy formal, porfa."},
                          {"cubos", "lombrices", "olores"});
  // The counterpart to the refusal: the same word is asked for, so it is expected as the tone
  // while the points stay at three.
  ReadCase kept = shaped({"A deck about budgeting: rent, groceries, savings. Keep it formal, please."}, {"rent", "groceries", "savings"});
  kept.tone = "formal";
  planner_testing::expect_reads({toned, kept});
}

// The words beside the joiner decide, not the length of the other items: "richtig rösten und
// lagern" stays one point, while "mushrooms and moss" gives two even though "big animals" stands
// before it.
TEST(PlannerReadsItemShapes, AJoinerInsideTheLastItemOfACommaListKeepsItWhole) {
  planner_testing::expect_reads({
      shaped({"Eine Präsentation über Kaffee. Punkte: Ernte, Sortierung, richtig rösten und lagern."},
             {"Ernte", "Sortierung", "richtig rösten und lagern"}),
      shaped({"Saya mau presentasi tentang kopi: sejarah kopi, cara panen, jenis biji arabika dan robusta."},
             {"sejarah kopi", "cara panen", "jenis biji arabika dan robusta"}),
      // Single words, and a name with its capital, stay apart.
      shaped({"Slides about coffee: harvest, roasting, grinding and brewing."}, {"harvest", "roasting", "grinding", "brewing"}),
      shaped({"Slides about football: the origins, the rules, the world cup and Maradona."},
             {"the origins", "the rules", "the world cup", "Maradona"}),
      shaped({"I want slides about forests: trees, big animals, mushrooms and moss."}, {"trees", "big animals", "mushrooms", "moss"}),
  });
}

// The same forest list without "finally" gives four points in the test above; here the word of
// order holds "mushrooms and moss" together and the count is three. In "Tiere und zuletzt Pilze
// und Moose" the first "und" parts two items and the second stays inside the last one.
TEST(PlannerReadsItemShapes, AWordOfOrderLeadsTheLastStepWholeAndIsNoPartOfIt) {
  planner_testing::expect_reads({
      shaped({"I want slides about forests: trees, big animals, and finally mushrooms and moss."},
             {"trees", "big animals", "mushrooms and moss"}),
      shaped({"Saya mau presentasi tentang hutan. Poin-poinnya: pohon, hewan besar, hewan kecil, terakhir jamur dan lumut."},
             {"pohon", "hewan besar", "hewan kecil", "jamur dan lumut"}),
      shaped({"Necesito diapositivas sobre el café: la cosecha, el tostado y por último moler y preparar."},
             {"la cosecha", "el tostado", "moler y preparar"}),
      shaped({"Tôi muốn slide về cà phê: lịch sử, cách rang, cuối cùng là pha phin và pha máy."},
             {"lịch sử", "cách rang", "pha phin và pha máy"}),
      shaped({"Ich will Folien über Wald: Bäume, Tiere und zuletzt Pilze und Moose."}, {"Bäume", "Tiere", "Pilze und Moose"}),
      // Two words of order part two steps.
      shaped({"Presentazione sul tè. Vorrei spiegare la raccolta, poi l'essiccazione e infine l'infusione."},
             {"la raccolta", "l'essiccazione", "l'infusione"}),
  });
}

// The frame wraps the list from both sides: "Ich möchte" stands before the first item and "zeigen"
// after the last, so neither "das Mehl" nor "das Backen" may keep a piece of it. Articles stay in
// the case they were said in, as in "den Sauerteig".
TEST(PlannerReadsItemShapes, AFrameAroundTheListWithItsVerbLastHoldsTheFirstItem) {
  planner_testing::expect_reads({
      shaped({"Ich brauche Folien über Brot für meine Klasse. Ich möchte das Mehl, den Sauerteig und das Backen zeigen."},
             {"das Mehl", "den Sauerteig", "das Backen"}),
      shaped({"Ich brauche Folien über Bienen. Wir wollen den Bienenstock, die Honigernte und den Winter erklären."},
             {"den Bienenstock", "die Honigernte", "den Winter"}),
      shaped({"मुझे पौधों पर स्लाइड चाहिए। हम चाहते हैं कि इसमें बीज, पानी, और पौधों को स्वस्थ कैसे रखें — ये बातें आएँ।"},
             {"बीज", "पानी", "पौधों को स्वस्थ कैसे रखें"}),
      shaped({"मुझे मधुमक्खियों पर स्लाइड चाहिए। मैं चाहता हूँ कि इसमें छत्ता, मधुमक्खियों का काम और शहद आए।"},
             {"छत्ता", "मधुमक्खियों का काम", "शहद"}),
  });
}

// The words of order stand between the last item and the count in one sentence, so a single
// reading has to yield three clean points and the number 6.
TEST(PlannerReadsItemShapes, WordsOfOrderBeforeTheCountCloseTheLastItem) {
  ReadCase japanese = shaped({"キムチの作り方について発表します。白菜の塩漬け、ヤンニョム作り、漬け込みの順で6枚作ってください。"},
                             {"白菜の塩漬け", "ヤンニョム作り", "漬け込み"});
  japanese.slides = 6;
  // "순서로" follows the last item with only a space between, so the point has to end at "버무리기".
  ReadCase korean = shaped({"요리 교실에서 김치 담그는 법을 알려드리려고 해요. 배추 절이기, 양념 만들기, 버무리기 순서로 6장 만들어 주세요."},
                           {"배추 절이기", "양념 만들기", "버무리기"});
  korean.slides = 6;
  // Here the words of order follow a comma of their own, just as a fourth item would, yet three
  // points are expected.
  ReadCase english = shaped({"I am giving a talk on kimchi. Salting, the paste, fermenting, in this order 6 slides please."},
                            {"Salting", "the paste", "fermenting"});
  english.slides = 6;
  planner_testing::expect_reads({japanese, korean, english});
}

}  // namespace
}  // namespace tessaron::service
