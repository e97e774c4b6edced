// Sentences said with a list that speak of the deck or of the list, not of a topic: that there are no
// points, that the count is not known, that the request is complete, a word on remembering, a wish of
// plainness, a language asked for with a verb of doing. Labels that open a list by a wish or a verb of having.
#include "planner_test_support.h"

namespace tessaron::service {
namespace {

using planner_testing::ReadCase;
using Points = std::vector<std::string>;

TEST(PlannerReadsListRemarks, ASayingThatThereAreNoPointsLeavesNone) {
  planner_testing::expect_reads({
      {{"Deck on tide pools, 6 slides, no particular points needed"}, {}, Points{}, 6, "en", {}, {}},
      {{"Нужна презентация о вулканах, 5 слайдов. Особых пунктов нет, решай сам"}, {}, Points{}, 5, {}, {}, {}},
      // the negation that takes the singular
      {{"Presentazione sui vulcani", "nessun argomento particolare, decidi tu. 7 slide"}, {}, Points{}, 7, {}, {}, {}},
      {{"Presentación sobre volcanes", "ningún punto concreto, 5 diapositivas"}, {}, Points{}, 5, {}, {}, {}},
      // Near miss: a point that opens with a negation is a point.
      {{"Presentation on diets, 6 slides: no sugar diets, fasting"}, {}, Points{"no sugar diets", "fasting"}, 6, "en", {}, {}},
  });
}

TEST(PlannerReadsListRemarks, NotKnowingTheCountOrClosingTheRequestNamesNoPoint) {
  planner_testing::expect_reads({
      {{"Präsentation über Leuchttürme, Themen: Linsen, Wärter. Weiß nicht wie viele Folien, entscheide du"},
       {}, Points{"Linsen", "Wärter"}, {}, "de", {}, {}},
      {{"A talk on lighthouses covering lenses and keepers. Not sure how many slides, you pick"},
       {}, Points{"lenses", "keepers"}, {}, "en", {}, {}},
      {{"Deck on lighthouses, 5 slides. Points: lenses, keepers. That was everything, thanks"},
       {}, Points{"lenses", "keepers"}, 5, "en", {}, {}},
      // Near miss: a question of how many, as a point, stays.
      {{"Deck on baking, 6 slides: how many eggs to use, oven heat"}, {}, Points{"how many eggs to use", "oven heat"}, 6, "en", {}, {}},
  });
}

TEST(PlannerReadsListRemarks, RememberingAndPlainnessNameNoPoint) {
  planner_testing::expect_reads({
      {{"làm slide về trà xanh nhé", "à quên, người xem là khách du lịch"}, {}, Points{}, {}, "vi", {}, {}},
      {{"Make a deck on sourdough, nothing fancy, 5 slides: starter, flour"}, {}, Points{"starter", "flour"}, 5, "en", {}, {}},
      // Near miss: the word of plainness inside a point keeps it.
      {{"Deck on board games, 5 slides: fancy dice, card drafting"}, {}, Points{"fancy dice", "card drafting"}, 5, "en", {}, {}},
  });
}

TEST(PlannerReadsListRemarks, ALanguageAskedWithAVerbOfDoingIsNoPoint) {
  planner_testing::expect_reads({
      {{"maak dia's over molens", "kun je het in het Duits doen?"}, {}, Points{}, {}, "de", {}, {}},
      {{"gör en presentation om vikingar", "kan du skriva den på franska istället?"}, {}, Points{}, {}, "fr", {}, {}},
      // Near miss: a language's name inside a point is no language asked for.
      {{"Deck on food history, 5 slides: French cuisine, street food"}, {}, Points{"French cuisine", "street food"}, 5, "en", {}, {}},
  });
}

TEST(PlannerReadsListRemarks, ALabelOpeningAListByAWishOrAVerbOfHavingIsNoPoint) {
  planner_testing::expect_reads({
      {{"Presentation om kaffe", "punkterna är rostning, malning och bryggning"}, {}, Points{"rostning", "malning", "bryggning"}, {}, {}, {}, {}},
      {{"コーヒーのプレゼン、5枚", "説明してほしい内容は、焙煎、抽出、保存です"}, {}, Points{"焙煎", "抽出", "保存"}, 5, "ja", {}, {}},
      {{"ช่วยทำสไลด์เรื่องชา 4 หน้า หัวข้อมี การเก็บ การหมัก และการชง ครับ"}, {}, Points{"การเก็บ", "การหมัก", "การชง"}, {}, "th", {}, {}},
      {{"猫のプレゼン、6枚で", "トピック\n・種類\n・食事\n・病気"}, {}, Points{"種類", "食事", "病気"}, 6, "ja", {}, {}},
  });
}


TEST(PlannerReadsListSplits, AJoinerGluedInsideAnItemOfAMarkedListKeepsItWhole) {
  planner_testing::expect_reads({
      {{"做一个关于茶的演示，6页：龙井、普洱、茶具与茶礼"}, {}, Points{"龙井", "普洱", "茶具与茶礼"}, 6, "zh", {}, {}},
      {{"'커피의 역사' 발표 자료 6장 필요해요. 내용은 원두의 종류, 로스팅 과정, 추출과 보관 방법 순서로 부탁드려요"},
       {}, Points{"원두의 종류", "로스팅 과정", "추출과 보관 방법"}, 6, "ko", {}, {}},
      {{"お茶のプレゼン、5枚で。内容は、煎茶、抹茶、茶器と作法です"}, {}, Points{"煎茶", "抹茶", "茶器と作法"}, 5, "ja", {}, {}},
      // Near miss: with no marks parting the items, the joiner parts them.
      {{"做一个关于茶的演示，6页，讲龙井和普洱"}, {}, Points{"龙井", "普洱"}, 6, "zh", {}, {}},
  });
}

TEST(PlannerReadsListSplits, TheLastJoinerPartsANamedItemAndQuotesStayInAPoint) {
  planner_testing::expect_reads({
      // Afrikaans joins with "en" as Dutch does; a name with capitals after it is an item of its own.
      {{"Maak asseblief 'n aanbieding oor wyn, 5 skyfies: druiwe, kelders en Wyn van die Kaap"},
       {}, Points{"druiwe", "kelders", "Wyn van die Kaap"}, {}, {}, {}, {}},
      {{"Нужна презентация про флот, 6 слайдов", "пункты: линкоры; крейсер «Аврора». Сделай на английском"},
       {}, Points{"линкоры", "крейсер «Аврора»"}, 6, "en", {}, {}},
      // Near miss: what a verb of adding takes in quotes is the point, bare.
      {{"Deck on ships, 6 slides", "add 'Aurora'"}, {}, Points{"Aurora"}, 6, "en", {}, {}},
  });
}


TEST(PlannerReadsListRemarks, AVerbOfCoveringOrAnAskBeforeTheListIsNoItem) {
  planner_testing::expect_reads({
      // The imperative of covering, its marks of doubling and vowel typed in either order.
      {{"أريد عرضاً عن القهوة، ٦ شرائح. غطِّ التحميص والطحن والتخمير"}, {}, Points{"التحميص", "الطحن", "التخمير"}, 6, {}, {}, {}},
      {{"أريد عرضاً عن القهوة، ٦ شرائح. \u063A\u0637\u0651\u0650 التحميص والطحن"}, {}, Points{"التحميص", "الطحن"}, 6, {}, {}, {}},
      // Near miss: a noun of the same root inside an item stays.
      {{"أريد عرضاً عن القهوة، ٦ شرائح: الغطاء النباتي، التربة"}, {}, Points{"الغطاء النباتي", "التربة"}, 6, {}, {}, {}},
      // An ask after a word of address, with a verb of wanting and a colloquial verb of making, names nothing.
      {{"Mas, mohon bikinin slide ya. Judulnya \"Kopi Nusantara\". 5 slide aja", "poinnya: sejarah, jenis, cara seduh"},
       {}, Points{"sejarah", "jenis", "cara seduh"}, 5, {}, {}, {}},
  });
}


TEST(PlannerReadsListRemarks, WordsAroundTheListThatSpeakOfItAreNoItems) {
  planner_testing::expect_reads({
      // The count left to the maker.
      {{"해양 쓰레기에 대해 발표 자료를 만들어 주세요. 원인, 피해, 해결책 순서로요.", "장수는 알아서 정해 줘"},
       {}, Points{"원인", "피해", "해결책"}, {}, "ko", {}, {}},
      // A word pointing back at the list after its last item; a word of totalling before the count.
      {{"김치 담그기 발표 자료 만들어 주세요", "재료, 절이기, 양념 만들기 이렇게 넣어 주세요"}, {}, Points{"재료", "절이기", "양념 만들기"}, {}, "ko", {}, {}},
      {{"อยากได้สไลด์เรื่องชาไทย", "เนื้อหา: ต้นกำเนิด, วิธีชง, ร้านดัง รวม 6 สไลด์"}, {}, Points{"ต้นกำเนิด", "วิธีชง", "ร้านดัง"}, 6, "th", {}, {}},
      {{"パン作りのスライドお願いできる？", "中身はこね方、発酵、焼き方の3つ"}, {}, Points{"こね方", "発酵", "焼き方"}, {}, "ja", {}, {}},
      // A closing that says it is enough.
      {{"làm slide về cà phê Việt Nam nhé, 5 slide", "nội dung: lịch sử, cách pha", "Cảm ơn nhé, thế là đủ rồi"},
       {}, Points{"lịch sử", "cách pha"}, 5, "vi", {}, {}},
      // A wish of a light deck.
      {{"quiero una presentación de la historia del ajedrez", "Es para mis amigos, algo ligero"}, {}, Points{}, {}, "es", {}, {}},
      // Near miss: the word for light as an item stays.
      {{"Deck on photography, 5 slides: light, shadow"}, {}, Points{"light", "shadow"}, 5, "en", {}, {}},
  });
}

TEST(PlannerReadsListRemarks, AVerbOfComparingLeadsIntoItsItems) {
  planner_testing::expect_reads({
      {{"Six slides on tea vs. coffee, please. Compare caffeine, price, and taste."}, {}, Points{"caffeine", "price", "taste"}, 6, "en", {}, {}},
      {{"幫我做咖啡機比較的簡報，八頁。比較價格、容量、噪音"}, {}, Points{"價格", "容量", "噪音"}, 8, {}, {}, {}},
      // Near miss: a noun of comparing inside an item stays.
      {{"Deck on shopping, 5 slides: price comparison, loyalty cards"}, {}, Points{"price comparison", "loyalty cards"}, 5, "en", {}, {}},
  });
}


TEST(PlannerReadsListSplits, APossessiveAfterTheJoinerKeepsTheItemWholeAndASpokenJoinerParts) {
  planner_testing::expect_reads({
      {{"¿me hacés unas diapositivas sobre el vino?", "Poné: historia, cómo se cata, la uva y sus cepas. Que sean seis."},
       {}, Points{"historia", "cómo se cata", "la uva y sus cepas"}, 6, "es", {}, {}},
      {{"Deck on castles, 5 slides: moats, the keep and its towers"}, {}, Points{"moats", "the keep and its towers"}, 5, "en", {}, {}},
      // Near miss: without a possessive the joiner parts the items.
      {{"Deck on farms, 5 slides: tractors, cows and sheep"}, {}, Points{"tractors", "cows", "sheep"}, 5, "en", {}, {}},
      {{"Tolong buatin slide tentang jamur tiram ya. Bahas media tanam, penyiraman, sama cara panen"},
       {}, Points{"media tanam", "penyiraman", "cara panen"}, {}, "id", {}, {}},
  });
}


TEST(PlannerReadsListRemarks, AnOrderClosingOrACopulaLeftAloneIsNoItem) {
  planner_testing::expect_reads({
      {{"Készíts egy előadást a magyar sajtokról", "Trappista, Pálpusztai, Karaván – ebben a sorrendben. Hat dia."},
       {}, Points{"Trappista", "Pálpusztai", "Karaván"}, {}, {}, {}, {}},
      {{"I need a 6-slide deck about tides. Cover: the moon, spring tides, and tide tables.", "It needs to be in French."},
       {}, Points{"the moon", "spring tides", "tide tables"}, 6, "fr", {}, {}},
  });
}

TEST(PlannerReadsListSplits, SpacedDashesInsideOneItemOfACommaListKeepItWhole) {
  planner_testing::expect_reads({
      {{"Deck on software teams, 6 slides. Points: hiring, design – code – test, retros"},
       {}, Points{"hiring", "design – code – test", "retros"}, 6, "en", {}, {}},
      {{"Präsentation über Brot, 5 Folien. Themen: Mehl, kneten – gehen – backen, Lagerung"},
       {}, Points{"Mehl", "kneten – gehen – backen", "Lagerung"}, 5, "de", {}, {}},
      // Near miss: with no list mark before it, the dash still parts the subject from the first item.
      {{"Präsentation über Kaffee – Röstung, Mahlen, Brühen"}, {}, Points{"Röstung", "Mahlen", "Brühen"}, {}, "de", {}, {}},
  });
}

TEST(PlannerReadsListSplits, TheStopOfAnAbbreviationOrARegnalNumberEndsNoItem) {
  planner_testing::expect_reads({
      {{"Prezentace o Brně, 6 snímků. Body: kostel sv. Jakuba, Špilberk, výstaviště"},
       {}, Points{"kostel sv. Jakuba", "Špilberk", "výstaviště"}, 6, {}, {}, {}},
      {{"Prezentacja o Toruniu, 5 slajdów. Punkty: kościół św. Janów, pierniki, Kopernik"},
       {}, Points{"kościół św. Janów", "pierniki", "Kopernik"}, 5, {}, {}, {}},
  });
}

TEST(PlannerReadsListRemarks, AGoAheadOrThanksAfterTheListNamesNoPoint) {
  planner_testing::expect_reads({
      {{"Deck on kites, 6 slides: frames, tails, string. ready, go ahead"}, {}, Points{"frames", "tails", "string"}, 6, "en", {}, {}},
      {{"maak 5 dia's over tulpen", "punten: bollen, kweek, export", "bedankt!"}, {}, Points{"bollen", "kweek", "export"}, 5, {}, {}, {}},
      {{"Haz una presentación sobre el mate, 5 diapositivas: la yerba, la bombilla, el ritual. Muchas gracias, adelante"},
       {}, Points{"la yerba", "la bombilla", "el ritual"}, 5, "es", {}, {}},
      // Near miss: the words inside a point keep it.
      {{"Deck on traffic, 5 slides: go ahead signals, parking"}, {}, Points{"go ahead signals", "parking"}, 5, "en", {}, {}},
      // A word that lets the maker start in some language is the list's last item after its comma.
      {{"Presentation about energy, 6 slides: coal, oil, gas"}, {}, Points{"coal", "oil", "gas"}, 6, "en", {}, {}},
      {{"Presentasi tentang energi, 6 slide: batu bara, minyak, gas"}, {}, Points{"batu bara", "minyak", "gas"}, 6, "id", {}, {}},
      {{"Presentasi tentang energi: batu bara, minyak. Gas!"}, {}, Points{"batu bara", "minyak"}, {}, "id", {}, {}},
  });
}

TEST(PlannerReadsListRemarks, AnAsideAfterASettingOnceTheListIsGivenIsNoPoint) {
  planner_testing::expect_reads({
      {{"Presentation on coral reefs, 5 slides", "Points: bleaching, reef fish, divers", "Make it in Spanish, our partners are in Lima"},
       {}, Points{"bleaching", "reef fish", "divers"}, 5, "es", {}, {}},
      {{"Нужна презентация о пчёлах, 6 слайдов", "Пункты: улей, мёд, опыление", "Слайды на английском, жюри у нас из Лондона"},
       {}, Points{"улей", "мёд", "опыление"}, 6, "en", {}, {}},
      {{"Deck on Spanish grammar, 5 slides. Points: articles, plurals, accents", "It's for my evening class, level A2. Thanks, go ahead."},
       {}, Points{"articles", "plurals", "accents"}, 5, {}, {}, {}},
      // Near miss: what a verb of covering asks for after the setting is a point.
      {{"Presentation on coral reefs", "Points: bleaching, reef fish", "8 slides, also cover tourism"},
       {}, Points{"bleaching", "reef fish", "tourism"}, 8, "en", {}, {}},
  });
}

TEST(PlannerReadsListRemarks, AHeadOnItsOwnLineAboveTheListIsNoItem) {
  planner_testing::expect_reads({
      {{"أريد عرضًا عن البراكين، ٦ شرائح\nالعناصر:\n١. الحمم\n٢. الرماد\n٣. الزلازل"},
       {}, Points{"الحمم", "الرماد", "الزلازل"}, 6, {}, {}, {}},
      {{"Une présentation sur les abeilles, 6 diapositives\nJ'aimerais évoquer :\nla ruche\nle miel\nla pollinisation"},
       {}, Points{"la ruche", "le miel", "la pollinisation"}, 6, "fr", {}, {}},
      // Near miss: a colon inside the line before its items keeps them on it.
      {{"Deck on bees, 6 slides. Topics: hives, honey"}, {}, Points{"hives", "honey"}, 6, "en", {}, {}},
  });
}

TEST(PlannerReadsListRemarks, APassiveFrameBeforeTheListIsNoPartOfTheFirstItem) {
  planner_testing::expect_reads({
      {{"Please make a deck on composting with 6 slides. Subjects to be discussed are bins, worms and soil."},
       {}, Points{"bins", "worms", "soil"}, 6, "en", {}, {}},
      {{"Deck on chess, 5 slides. The points to be shown include openings, endgames, tactics."},
       {}, Points{"openings", "endgames", "tactics"}, 5, "en", {}, {}},
      // Near miss: a participle inside an item stays.
      {{"Deck on baking, 5 slides: baked goods, frozen dough"}, {}, Points{"baked goods", "frozen dough"}, 5, "en", {}, {}},
  });
}

// The article written on to the preposition ("du", "delle") stays with the item, as the user would write it alone.
TEST(PlannerReadsListSplits, ThePrepositionAVerbOfTalkingTakesIsNoPartOfTheItems) {
  planner_testing::expect_reads({
      {{"Fammi 6 slide sul vino. Voglio parlare delle uve, di Barolo e della vendemmia."},
       {}, Points{"le uve", "Barolo", "la vendemmia"}, 6, {}, {}, {}},
      {{"Prépare-moi 6 diapositives sur le vin. Je veux parler du raisin, de Bordeaux et des vendanges."},
       {}, Points{"le raisin", "Bordeaux", "les vendanges"}, 6, "fr", {}, {}},
      // Near miss: without a verb of talking before them, the items keep their words.
      {{"Presentazione sul vino, 6 slide: uve di Sicilia, vini del Piemonte"}, {}, Points{"uve di Sicilia", "vini del Piemonte"}, 6, {}, {}, {}},
  });
}

TEST(PlannerReadsListRemarks, AVerbOfMakingLeftOnceItsLanguageWentIsNoPoint) {
  planner_testing::expect_reads({
      {{"Нужна презентация о чае, 6 слайдов. Пункты: сорта, заварка, посуда. Подготовьте, пожалуйста, на французском."},
       {}, Points{"сорта", "заварка", "посуда"}, 6, "fr", {}, {}},
      {{"Tôi cần bài thuyết trình về cà phê.", "Khách là người Nhật nên vui lòng làm bằng tiếng Nhật.", "Các phần: hạt, rang, pha. 6 trang."},
       {}, Points{"hạt", "rang", "pha"}, 6, "ja", {}, {}},
      // Near miss: verbs listed as items stay items.
      {{"Deck on app teams, 6 slides. Points: design, build, test"}, {}, Points{"design", "build", "test"}, 6, "en", {}, {}},
  });
}

TEST(PlannerReadsListRemarks, TheLabelOfTheListenersLeftAloneIsNoPoint) {
  planner_testing::expect_reads({
      {{"Saya perlu slide tentang budidaya lele sebanyak 6 slide, membahas kolam, pakan, dan panen. Audiensnya para petani muda di kampung."},
       {}, Points{"kolam", "pakan", "panen"}, 6, "id", {}, {}},
      // Near miss: the word inside a longer point keeps it.
      {{"Deck on podcasts, 6 slides: editing, growing an audience"}, {}, Points{"editing", "growing an audience"}, 6, "en", {}, {}},
  });
}

}  // namespace
}  // namespace tessaron::service
