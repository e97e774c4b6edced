// Lists read from the message that gives them: remarks in passing beside the list, lead-ins left on items,
// and the marks, particles and joiners of lists in scripts of their own.
#include "planner_test_support.h"

namespace tessaron::service {
namespace {

using planner_testing::ReadCase;
using Points = std::vector<std::string>;

ReadCase points_of_chat(std::vector<std::string> said, Points points) {
  ReadCase c;
  c.said = std::move(said);
  c.points = std::move(points);
  return c;
}

TEST(PlannerReadsListReading, ARemarkInPassingBesideTheListIsNoPoint) {
  planner_testing::expect_reads({
      points_of_chat({"hey, I'm putting together a talk for our sailing club about knots. want to cover the bowline, the cleat hitch, and the reef knot",
                      "it's mostly for the beginners tbh"},
                     {"the bowline", "the cleat hitch", "the reef knot"}),
      points_of_chat({"salut ! je voudrais une présentation sur la poterie, c'est mon hobby depuis 10 ans",
                      "c'est pour les voisins. Mets 5 slides : la terre, le tour, la cuisson"},
                     {"la terre", "le tour", "la cuisson"}),
      points_of_chat({"Hei, tekisitkö esityksen kalastuksesta?", "Se on naapureilleni. Viisi diaa riittää: vieheet, solmut, kalapaikat."},
                     {"vieheet", "solmut", "kalapaikat"}),
      // The pronoun left once whom it is for was read.
      points_of_chat({"Привіт, потрібна презентація про історію Одеси", "Вона для студентів з Польщі. Десять слайдів."}, {}),
      points_of_chat({"slides on composting for my street", "lol they're gonna roll their eyes anyway. points: worms, bins, smells"},
                     {"worms", "bins", "smells"}),
      // Near misses: a pronoun inside an item said as a question stays.
      points_of_chat({"Slides about chess for my club. Points: how it started, why it's hard, famous players"},
                     {"how it started", "why it's hard", "famous players"}),
  });
}

TEST(PlannerReadsListReading, TheLeadIntoAnItemIsNoPartOfIt) {
  planner_testing::expect_reads({
      // A label with its verb, and the copula after it.
      points_of_chat({"I'd like a deck on composting for my neighbours. Points to discuss are worms, bins, and smells. Ten slides."},
                     {"worms", "bins", "smells"}),
      // Near miss: an item that asks opens with its copula.
      points_of_chat({"Slides about backyard chickens. Points: cost, is it noisy, eggs"}, {"cost", "is it noisy", "eggs"}),
      // A verb of showing after a word of order.
      points_of_chat({"Slides for my scout group on tents. First I'd like to explain how tents work, then show the dome tent, then the "
                      "tunnel tent, and finally the tarp."},
                     {"how tents work", "the dome tent", "the tunnel tent", "the tarp"}),
      // A gerund of talking before items each led by the preposition it takes, with the article written on.
      points_of_chat({"preciso de slides sobre a história do samba",
                      "pode ser 6 slides, tratando das raízes na Bahia, do Cartola, da Portela e do samba de hoje"},
                     {"as raízes na Bahia", "o Cartola", "a Portela", "o samba de hoje"}),
      // A colloquial "like" before the first example.
      points_of_chat({"salut, des slides sur le jardinage ? genre semer des tomates, tailler les rosiers, arroser"},
                     {"semer des tomates", "tailler les rosiers", "arroser"}),
      // Near miss: the noun with its article stays.
      points_of_chat({"une présentation sur le cinéma : le genre policier, la comédie, le western"},
                     {"le genre policier", "la comédie", "le western"}),
  });
}

TEST(PlannerReadsListReading, ListsInScriptsOfTheirOwn) {
  planner_testing::expect_reads({
      // Chinese numerals with the enumeration comma mark the items.
      points_of_chat({"我想做一个关于节约用水的简报", "内容：一、为什么要节水 二、家里怎么节水 三、学校怎么节水。做八页"},
                     {"为什么要节水", "家里怎么节水", "学校怎么节水"}),
      // Near miss: a word ending with a numeral before its comma.
      points_of_chat({"我想做一个关于团队合作的简报，重点：统一、协调、沟通"}, {"统一", "协调", "沟通"}),
      // What the content is to be made, after the last item; a particle and verb after the last comma.
      points_of_chat({"夏祭りのスライドを作ってください", "内容は 屋台の歴史・花火の見方・浴衣の着方 にしてください"},
                     {"屋台の歴史", "花火の見方", "浴衣の着方"}),
      points_of_chat({"海外の友達に日本の温泉を紹介したいです。入り方、効能、有名な温泉地、を含めて五枚で。"},
                     {"入り方", "効能", "有名な温泉地"}),
      // A word pointing back at the list, or a noun of extent, closes it; the verb and clauses after go with it.
      points_of_chat({"된장찌개 끓이기 발표 자료를 준비하고 있어요. 재료 준비, 육수 내기, 간 맞추기 이렇게 세 가지 다뤄 주시고 슬라이드는 다섯 장으로 "
                      "부탁해요."},
                     {"재료 준비", "육수 내기", "간 맞추기"}),
      points_of_chat({"할머니께 스마트폰 사용법을 알려드리려고 자료를 만들어요. 전화 걸기, 사진 찍기, 메시지 보내기 정도만 간단하게요. 세 장이면 돼요."},
                     {"전화 걸기", "사진 찍기", "메시지 보내기"}),
  });
}

TEST(PlannerReadsListReading, TwoSingleWordsJoinedAfterPhrasesAreOneItem) {
  planner_testing::expect_reads({
      points_of_chat({"Mình cần slide về cách làm bánh mì cho học viên mới. Các ý: chọn bột mì, nhiệt độ lò nướng, nhào và ủ"},
                     {"chọn bột mì", "nhiệt độ lò nướng", "nhào và ủ"}),
      points_of_chat({"मुझे ध्यान पर स्लाइड चाहिए। पॉइंट्स: सही मुद्रा में बैठना, साँस पर ध्यान, धैर्य और अभ्यास"},
                     {"सही मुद्रा में बैठना", "साँस पर ध्यान", "धैर्य और अभ्यास"}),
      points_of_chat({"A deck on gardening: soil preparation, seed choice, weeding and watering"},
                     {"soil preparation", "seed choice", "weeding and watering"}),
      // Near misses: with single words among the items before, the joiner parts the last two.
      points_of_chat({"मुझे सेहत पर स्लाइड चाहिए। पॉइंट्स: नींद, सुबह की सैर, पानी और फल"}, {"नींद", "सुबह की सैर", "पानी", "फल"}),
      points_of_chat({"A deck on gardening: planting, weeding and watering"}, {"planting", "weeding", "watering"}),
  });
}

TEST(PlannerReadsListReading, WhoWatchesWhenAndWhySaidBesideTheListIsNoPoint) {
  planner_testing::expect_reads({
      points_of_chat({"I'm a museum guide and need slides on using the catalogue. The people watching are volunteers who just joined.\n"
                      "1. searching by title\n2. placing holds\n3. renewing loans"},
                     {"searching by title", "placing holds", "renewing loans"}),
      points_of_chat({"I'm a guide in Porto and want slides about port wine", "cover: the grapes, the cellars, tasting",
                      "Could the deck be in French? My boss wants a copy for later."},
                     {"the grapes", "the cellars", "tasting"}),
      points_of_chat({"slides about my dad's career for his retirement party. Points: the early years, the factory, his students",
                      "it's for my old classmates, of course lol"},
                     {"the early years", "the factory", "his students"}),
      points_of_chat({"Slides on Korean table manners, for my study group before our visit to Busan. Points: chopsticks, pouring drinks, the elders"},
                     {"chopsticks", "pouring drinks", "the elders"}),
      points_of_chat({"مرحبا، أريد عرضاً تقديمياً عن إعادة التدوير، موجه لتلاميذ المدارس، يتناول: الورق، البلاستيك، الزجاج."},
                     {"الورق", "البلاستيك", "الزجاج"}),
      // How old they are, said of them by a pronoun.
      points_of_chat({"привет, нужна презентация про динозавров", "для детей из кружка, им по 7-9 лет",
                      "Темы: тираннозавр, раскопки, вымирание"},
                     {"тираннозавр", "раскопки", "вымирание"}),
      // Near misses: items of time, and items of the asker's own people and things, stay.
      points_of_chat({"A deck on the history of Berlin. Points: before the war, during the division, after the wall fell"},
                     {"before the war", "during the division", "after the wall fell"}),
      points_of_chat({"A deck about family: my grandma's garden, my father's workshop, our holidays"},
                     {"my grandma's garden", "my father's workshop", "our holidays"}),
  });
}

TEST(PlannerReadsListReading, WordsAroundAListBelowNameNoItem) {
  planner_testing::expect_reads({
      // "As follows", a label with its topic particle, asking whether it can be had, someone's words reported.
      points_of_chat({"お世話になっております。防災訓練の説明会用の資料をお願いします。内容は以下の通りです。\n1. 避難場所\n2. 持ち物\n3. 連絡方法"},
                     {"避難場所", "持ち物", "連絡方法"}),
      points_of_chat({"등산 동호회에 보여줄 발표자료 만들어줘", "내용은\n- 배낭 싸는 법\n- 날씨 확인\n- 응급 처치"},
                     {"배낭 싸는 법", "날씨 확인", "응급 처치"}),
      points_of_chat({"料理教室のスライド、お願いできますか", "内容は 包丁の持ち方、だしの取り方、盛り付け"},
                     {"包丁の持ち方", "だしの取り方", "盛り付け"}),
      points_of_chat({"老板让我给新同事讲讲报销流程。要点：填写单据、审批顺序、常见错误。他说要简单一点"},
                     {"填写单据", "审批顺序", "常见错误"}),
  });
}

TEST(PlannerReadsListReading, AnItemThatStartsLikeAWordOfSizeIsKept) {
  planner_testing::expect_reads({
      // After its article the word is a noun ("los cortes"), no wish for a shorter deck.
      {{"necesito unas diapos sobre cómo hacer pizza para mis primos: la harina, la salsa, el reposo, el horno"},
       {}, Points{"la harina", "la salsa", "el reposo", "el horno"}, 10, {}, {}, {}},
      // Near miss: the adjective of size still shortens the deck.
      {{"Una presentación sobre el pan: la harina, la masa, el horno. 10 diapositivas", "hazla más corta"},
       {}, Points{"la harina", "la masa", "el horno"}, 8, {}, {}, {}},
  });
}

TEST(PlannerReadsListReading, ACountSaidInItsOwnSentenceIsNoPoint) {
  planner_testing::expect_reads({
      // Hungarian says two as "két" before a noun.
      {{"Prezentációt szeretnék a méhekről. Témák: kaptárak, méz, beporzás. Tizenkét diát kérek."},
       {}, Points{"kaptárak", "méz", "beporzás"}, 12, {}, {}, {}},
      {{"Prezentációt szeretnék a méhekről. Témák: kaptárak, méz, beporzás. Hét diát kérek."},
       {}, Points{"kaptárak", "méz", "beporzás"}, 7, {}, {}, {}},
  });
}

TEST(PlannerReadsListReading, AShortWordBeforeACenturyInRomanNumeralsEndsNoSentence) {
  planner_testing::expect_reads({
      {{"Presentación sobre la pintura española: los inicios, el barroco del s. XVII, Goya"}, {},
       Points{"los inicios", "el barroco del s. XVII", "Goya"}, 10, "es", {}, {}},
      {{"Apresentação sobre o fado. Pontos: as origens no séc. XIX, Amália, o fado hoje"}, {},
       Points{"as origens no séc. XIX", "Amália", "o fado hoje"}, 10, "pt", {}, {}},
      // A capital word after a stop still opens a sentence.
      {{"Deck about the old mill. Points: the wheel, the grain"}, "The old mill", Points{"the wheel", "the grain"}, 10, "en", {}, {}},
  });
}

}  // namespace
}  // namespace tessaron::service
