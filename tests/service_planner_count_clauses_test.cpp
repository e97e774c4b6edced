// A count said in a clause of its own however the clause is built: a bare figure taken up by a word of
// accepting or making, a slide word before its figure, a former count after the new one.
#include "planner_test_support.h"

namespace tessaron::service {
namespace {

using planner_testing::ReadCase;
using Points = std::vector<std::string>;

TEST(PlannerReadsCountClauses, AWordOfAcceptingOrMakingTakesUpABareFigure) {
  const nlohmann::json nobody = nullptr;
  planner_testing::expect_reads({
      {{"Presentation on bread, 6 slides: flour, oven.", "Let's say 9."}, {}, Points{"flour", "oven"}, 9, "en", {}, {}},
      {{"Präsentation über Brot, 6 Folien: Mehl, Ofen.", "Sagen wir 11."}, {}, Points{"Mehl", "Ofen"}, 11, "de", {}, {}},
      {{"Apresentação sobre pão.", "Para padeiros.", "Pode ser 7. Inclui farinha e forno."},
       {}, Points{"farinha", "forno"}, 7, "pt", {}, {}},
      {{"Presentación sobre pan, 6 diapositivas: harina, horno.", "Al final, hazlas 9."}, {}, Points{"harina", "horno"}, 9, "es", {}, {}},
      {{"Diaporama sur le pain, 6 diapos : farine, four.", "Finalement, fais-en 11."}, {}, {}, 11, "fr", {}, {}},
      // Hindi makes it so after the figure; "no" alone before the correction is no point.
      {{"विषय: चाय। अदरक और इलायची शामिल करें।", "पाँच स्लाइड काफी होंगी।", "नहीं, नौ कर दीजिए, और तुलसी भी जोड़ दीजिए।"},
       {}, {}, 9, "hi", {}, {}},
      // "just" before the figure, and an interjection before it, ask nothing else.
      {{"ऊन पर प्रस्तुति बनाओ, 8 स्लाइड", "बस 12 कर दो"}, {}, Points{}, 12, "hi", nobody, {}},
      {{"뜨개질 발표 자료 만들어 주세요. 8장.", "아, 그냥 12장으로 해 주세요."}, {}, Points{}, 12, "ko", nobody, {}},
      // A figure with something to count other than slides stays what it is.
      {{"Presentation on bread, 6 slides.", "Let's say 3 kinds of flour."}, {}, {}, 6, "en", {}, {}},
  });
}

TEST(PlannerReadsCountClauses, AFigurePreferredOrAskedForAsPossibleIsTheCount) {
  planner_testing::expect_reads({
      {{"Deck about kites, 8 slides: frames, tails.", "Can we do 12 instead?"}, {}, Points{"frames", "tails"}, 12, "en", {}, {}},
      {{"Deck about kites, 8 slides: frames, tails.", "Actually, 11 would be better."}, {}, Points{"frames", "tails"}, 11, "en", {}, {}},
      {{"Präsentation über Drachen, 8 Folien: Rahmen, Schnüre.", "Können wir auf 12 gehen?"}, {}, Points{"Rahmen", "Schnüre"}, 12, "de", {}, {}},
      {{"Présentation sur les cerfs-volants, 8 diapos : cadres, queues.", "On peut faire 9 ?"}, {}, Points{"cadres", "queues"}, 9, "fr", {}, {}},
      {{"Apresentação sobre pipas, 8 slides: armação, rabiola.", "12 seria melhor."}, {}, Points{"armação", "rabiola"}, 12, "pt", {}, {}},
      // A figure of something else is no count.
      {{"Deck about kites, 8 slides: frames, tails.", "Do 3 examples."}, {}, {}, 8, "en", {}, {}},
  });
}

TEST(PlannerReadsCountClauses, SlidesLongerOrShorterByAFigureChangeTheCount) {
  planner_testing::expect_reads({
      {{"Deck about kites, 8 slides: frames, tails.", "Make it 3 slides longer."}, {}, Points{"frames", "tails"}, 11, "en", {}, {}},
      {{"Präsentation über Drachen, 8 Folien: Rahmen, Schnüre.", "Mach sie zwei Folien länger."}, {}, {}, 10, "de", {}, {}},
      {{"Deck about kites, 9 slides: frames, tails.", "Make it two slides shorter."}, {}, Points{"frames", "tails"}, 7, "en", {}, {}},
      {{"Apresentação sobre pipas, 9 slides: armação, rabiola.", "Deixa 2 slides mais curta."}, {}, {}, 7, "pt", {}, {}},
      // A figure of slides with nothing that lengthens or shortens is the count itself.
      {{"Deck about kites, 8 slides: frames, tails.", "Make it 6 slides."}, {}, {}, 6, "en", {}, {}},
  });
}

TEST(PlannerReadsCountClauses, APluralSlideWordBeforeItsFigureCounts) {
  planner_testing::expect_reads({
      {{"Презентация про хлеб. Аудитория: пекари.", "Слайдов 7, пункты: тесто, печь."}, {}, {}, 7, {}, "пекари", {}},
      {{"Prezentacja o chlebie: mąka, piec.", "Slajdów 9."}, {}, Points{"mąka", "piec"}, 9, {}, {}, {}},
      {{"Presentasi tentang layangan, jumlah slidenya 9."}, {}, Points{}, 9, "id", {}, {}},
      {{"पतंग पर प्रेजेंटेशन, स्लाइड्स की संख्या 9 रखें।"}, {}, Points{}, 9, "hi", {}, {}},
      {{"Презентация про воздушных змеев, слайдов на 9."}, {}, Points{}, 9, {}, {}, {}},
      {{"Презентация про змеев, 8 слайдов: каркас, хвост.", "Слайдов должно быть 12."}, {}, Points{"каркас", "хвост"}, 12, {}, {}, {}},
      {{"Presentation on bread: flour, oven.", "The number of slides is 7."}, {}, Points{"flour", "oven"}, 7, "en", {}, {}},
      // A singular numbers one slide.
      {{"Presentation on bread, 6 slides: flour, oven.", "Slide 4."}, {}, {}, 6, "en", {}, {}},
  });
}

TEST(PlannerReadsCountClauses, AFormerCountAfterTheNewOneIsNoPoint) {
  planner_testing::expect_reads({
      {{"Presentation on bread, 6 slides: flour, oven.", "Add rye. And better 12 slides instead of 6."},
       {}, Points{"flour", "oven", "rye"}, 12, "en", {}, {}},
      {{"Diaporama sur le pain : farine, four.", "Ajoute le seigle. Plutôt 13 diapos au lieu de 8."}, {}, {}, 13, "fr", {}, {}},
      {{"Presentación: «Pan de masa madre»", "Incluye harina y horno.", "Añade también centeno. Y mejor 12 diapositivas en vez de 8."},
       {}, Points{"harina", "horno", "centeno"}, 12, "es", {}, {}},
      // A point in place of another is still a swap.
      {{"Presentation on bread, 6 slides: flour, oven.", "Use wheat instead of flour."}, {}, Points{"wheat", "oven"}, 6, "en", {}, {}},
  });
}

TEST(PlannerReadsCountClauses, AFigureClosesItsSentenceBeforeALowerCaseOne) {
  planner_testing::expect_reads({
      {{"slides on volcanoes pls, maybe 4", "no wait make it 7. go over lava types, famous eruptions"},
       {}, Points{"lava types", "famous eruptions"}, 7, "en", {}, {}},
      {{"diapos sobre volcanes, unas 4", "mejor que sean 7. habla de la lava, las erupciones"},
       {}, Points{"la lava", "las erupciones"}, 7, "es", {}, {}},
      // Items numbered inline keep their figures as numbers of items.
      {{"slides on volcanoes, 5 slides: 1. lava types 2. famous eruptions"}, {}, Points{"lava types", "famous eruptions"}, 5, "en", {}, {}},
  });
}

TEST(PlannerReadsCountClauses, ACountSaidWithAJussiveACopulaOrANumberWordOfAnyScriptIsNoPoint) {
  planner_testing::expect_reads({
      // a number word in a script of its own before the slide word
      {{"מצגת על דבורים, שש שקופיות. נושאים: כוורת, דבש"}, {}, Points{"כוורת", "דבש"}, 6, {}, {}, {}},
      // the slide word first, a jussive between it and the number word
      {{"Зроби презентацію про гончарство", "Слайдів хай буде сім."}, {}, Points{}, 7, {}, {}, {}},
      {{"Udělej prezentaci o sklářství: foukání, broušení", "Snímků ať je devět."}, {}, Points{"foukání", "broušení"}, 9, {}, {}, {}},
      // the jussive or the copula before the count
      {{"Zrób prezentację o ceramice: glina, piec", "niech będzie 8 slajdów"}, {}, Points{"glina", "piec"}, 8, {}, {}, {}},
      {{"Направи презентация за керамика: глина, пещ", "Нека бъдат осем слайда."}, {}, Points{"глина", "пещ"}, 8, {}, {}, {}},
      {{"Apresentação sobre relógios: molas, engrenagens", "e são 9 slides"}, {}, Points{"molas", "engrenagens"}, 9, "pt", {}, {}},
      {{"Presentación sobre relojes: muelles, engranajes", "Y que sean 8 diapositivas"}, {}, Points{"muelles", "engranajes"}, 8, "es", {}, {}},
      // Figures of other things stay in their points.
      {{"Deck about clubs, 6 slides: history, the 1950s revival, 3 famous members"},
       {}, Points{"history", "the 1950s revival", "3 famous members"}, 6, "en", {}, {}},
  });
}

TEST(PlannerReadsCountClauses, ANounOfNumberOrAWordOfTheWholeNamesTheCountWithoutASlideWord) {
  planner_testing::expect_reads({
      {{"Tolong buat slide tentang batik. isinya motif, pewarnaan. banyaknya 7 saja"}, {}, Points{"motif", "pewarnaan"}, 7, "id", {}, {}},
      {{"Deck about kites: frames, tails.", "The number is 9."}, {}, Points{"frames", "tails"}, 9, "en", {}, {}},
      {{"Deck about kites: frames, tails.", "9 in total."}, {}, Points{"frames", "tails"}, 9, "en", {}, {}},
      // A noun of number said of something else counts no slides.
      {{"Deck about kites, 8 slides: frames, tails.", "The number of clubs is 6."}, {}, {}, 8, "en", {}, {}},
  });
}

TEST(PlannerReadsCountClauses, ACountPreferredOrSaidInsteadIsTheNewCount) {
  planner_testing::expect_reads({
      {{"Jag behöver sex bilder om glas", "gör det nio istället."}, {}, Points{}, 9, {}, {}, {}},
      {{"Am nevoie de o prezentare despre sticlă, 6 slide-uri: cuptor, forme", "Mai bine fă 9 slide-uri."},
       {}, Points{"cuptor", "forme"}, 9, {}, {}, {}},
      {{"Презентація про скло, 6 слайдів: піч, форми", "Краще зроби вісім слайдів."}, {}, Points{"піч", "форми"}, 8, {}, {}, {}},
      {{"Deck about kites, 8 slides: frames, tails.", "Change of plan, make it 6 slides."}, {}, Points{"frames", "tails"}, 6, "en", {}, {}},
  });
}

TEST(PlannerReadsCountClauses, AFormerCountSaidFirstOrAVerbOfMakingIntoOrACaseFormOfTheSlideWordIsNoPoint) {
  planner_testing::expect_reads({
      {{"Quiero diapositivas de faros, 12 en total. Puntos: lentes; torres", "y en vez de 12 que sean 8"},
       {}, Points{"lentes", "torres"}, 8, "es", {}, {}},
      {{"Deck about lighthouses, 10 slides: lenses, towers", "instead of 10, make it 7"}, {}, Points{"lenses", "towers"}, 7, "en", {}, {}},
      {{"Præsentation om fyrtårne – 12 slides. Emner: linser, tårne", "gør det til 9"}, {}, Points{"linser", "tårne"}, 9, {}, {}, {}},
      {{"Szia! Készíts egy bemutatót a világítótornyokról, 7 diával. A témák: lencsék, tornyok."},
       {}, Points{"lencsék", "tornyok"}, 7, {}, {}, {}},
      // A former count of something else is a swap of points.
      {{"Deck about lighthouses, 10 slides: lenses, towers", "instead of towers, cover keepers"}, {}, {}, 10, "en", {}, {}},
  });
}

TEST(PlannerReadsCountClauses, ACountSaidWholeBeforeAConjunctionIsReadApartFromWhatFollows) {
  planner_testing::expect_reads({
      {{"मुझे 'सौर ऊर्जा' पर एक प्रेजेंटेशन चाहिए। इसमें सोलर पैनल और बैटरी शामिल करें। स्लाइड 7 रखें और यह किसानों के लिए है"},
       {}, Points{"सोलर पैनल", "बैटरी"}, 7, "hi", {}, {}},
      {{"Deck about solar power: panels, batteries.", "Number of slides 8 and add inverters."},
       {}, Points{"panels", "batteries", "inverters"}, 8, "en", {}, {}},
      // Two points joined stay two points.
      {{"Deck about solar power, 6 slides: panels, inverters and batteries"}, {}, Points{"panels", "inverters", "batteries"}, 6, "en", {}, {}},
  });
}

TEST(PlannerReadsCountClauses, ANewCountSaidLaterWithAPronounAPreferenceOrANumberOfTwoWordsIsTheCount) {
  planner_testing::expect_reads({
      {{"Prezentace o sovách, 8 snímků: hnízda, lov", "udělej jich dvanáct"}, {}, Points{"hnízda", "lov"}, 12, {}, {}, {}},
      {{"Презентация о совах, 8 слайдов: гнёзда, охота", "давай лучше двенадцать"}, {}, Points{"гнёзда", "охота"}, 12, {}, {}, {}},
      {{"Presentatie over uilen, 8 dia's: nesten, jacht", "doe maar twaalf"}, {}, Points{"nesten", "jacht"}, 12, {}, {}, {}},
      {{"Baykuşlar hakkında sunum, 8 slayt: yuvalar, avlanma", "on iki olsun"}, {}, Points{"yuvalar", "avlanma"}, 12, {}, {}, {}},
      // A figure of another thing said later is no count.
      {{"Presentatie over uilen, 8 dia's: nesten, jacht", "doe maar 3 soorten erbij"}, {}, {}, 8, {}, {}, {}},
  });
}

TEST(PlannerReadsCountClauses, TheSlideWordThenAFigureWithTheCounterOfThingsIsTheCount) {
  planner_testing::expect_reads({
      {{"전통 한옥에 대한 발표 자료 만들어 줘", "대상은 중학생들", "슬라이드 9개, 영어로 해줘"}, {}, Points{}, 9, "en", {}, {}},
      {{"한옥 발표 자료", "슬라이드 수는 일곱 개로 해 주세요"}, {}, Points{}, 7, "ko", {}, {}},
      {{"和紙についてのスライド", "スライドは八つでお願いします"}, {}, Points{}, 8, "ja", {}, {}},
      {{"关于剪纸的演示", "幻灯片6个就行"}, {}, Points{}, 6, "zh", {}, {}},
      // The counter after a point counts what the point names, not the slides.
      {{"한옥 발표 자료", "포인트 3개: 마당, 온돌, 지붕"}, {}, Points{"마당", "온돌", "지붕"}, 10, "ko", {}, {}},
  });
}

TEST(PlannerReadsCountClauses, AnItemCountPointingBackAtTheListAddsNoSlides) {
  planner_testing::expect_reads({
      {{"和紙のスライド。原料、紙すき、乾燥、の3つを入れてください。スライドは7枚で。"}, {}, Points{"原料", "紙すき", "乾燥"}, 7, "ja", {}, {}},
      {{"和紙のスライドを作って", "原料、紙すきの2つでお願いします"}, {}, Points{"原料", "紙すき"}, 10, "ja", {}, {}},
      {{"和紙のスライドを作って", "原料と紙すきの2点を入れてください"}, {}, Points{"原料", "紙すき"}, 10, "ja", {}, {}},
      {{"关于剪纸的演示，讲剪刀、纸张这两个，6页"}, {}, Points{"剪刀", "纸张"}, 6, "zh", {}, {}},
      {{"한옥 발표 자료", "마당, 온돌 이 두 가지 넣어 줘"}, {}, Points{"마당", "온돌"}, 10, "ko", {}, {}},
      // A count of slides to add still adds them.
      {{"和紙のスライドを8枚で", "スライドを2枚追加して"}, {}, Points{}, 10, "ja", {}, {}},
      // "and" before the slide word and its figure said last
      {{"पतंग पर प्रेजेंटेशन", "पॉइंट्स - 1. डोर 2. हवा. और स्लाइड्स बारह"}, {}, Points{"डोर", "हवा"}, 12, "hi", {}, {}},
      {{"Kites talk", "points - 1. string 2. wind. and slides 12"}, {}, Points{"string", "wind"}, 12, "en", {}, {}},
  });
}

}  // namespace
}  // namespace tessaron::service
