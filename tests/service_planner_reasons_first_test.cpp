// A request that opens with who will watch as its reason ("Because my grandparents will watch, keep it simple:
// …"): the listeners come from that clause, which with the wish of style after it is neither subject nor point.
#include "planner_test_support.h"

namespace tessaron::service {
namespace {

using Points = std::vector<std::string>;

// Expected values after the messages run: subject, points, slide count, language, listeners. The
// empty Points matters, because the reason and the wish of style stand before the request and
// could be taken for items. Listeners are kept as said, "my grandparents" in lower case, while the
// subject gets a capital, "beekeeping" becoming "Beekeeping". Numbers and commas inside the
// listeners stay there: "học sinh lớp 3" keeps its 3, which is no slide count, and "이모, 삼촌" stays
// one phrase.
TEST(PlannerReadsReasonsFirst, WatchersGivenAsTheReasonAreTheListenersAndTheRequestFollows) {
  planner_testing::expect_reads({
      {{"Because my grandparents will watch, keep it simple: a deck about beekeeping, 6 slides"}, "Beekeeping", Points{}, 6, "en",
       "my grandparents"},
      {{"My kids are going to watch it, so make it fun: a presentation on dinosaurs"}, "Dinosaurs", Points{}, std::nullopt, "en",
       "My kids"},
      {{"Porque mis alumnos la van a ver, que tenga letra grande: una presentación sobre los volcanes, 7 diapositivas"}, "Los volcanes",
       Points{}, 7, "es", "mis alumnos"},
      {{"Mis tíos la van a ver, así que que sea sencilla: una presentación sobre el reciclaje"}, "El reciclaje", Points{}, std::nullopt,
       "es", "Mis tíos"},
      {{"Comme ce sont mes voisins qui vont regarder, fais simple : présentation sur « Le compostage »"}, "Le compostage", Points{},
       std::nullopt, "fr", "mes voisins"},
      {{"Weil meine Schüler zuschauen, bitte mit wenig Text: Präsentation über Vulkane, 7 Folien"}, "Vulkane", Points{}, 7, "de",
       "meine Schüler"},
      {{"Meus tios vão assistir, então faça bem simples: slides sobre reciclagem"}, "Reciclagem", Points{}, std::nullopt, "pt",
       "Meus tios"},
      {{"Karena yang nonton paman saya, tolong bikin simpel: presentasi tentang daur ulang"}, "Daur ulang", Points{},
       std::nullopt, "id", "paman saya"},
      {{"Vì học sinh lớp 3 sẽ xem nên chữ to nhé: bài thuyết trình về núi lửa"}, "Núi lửa", Points{}, std::nullopt, "vi",
       "học sinh lớp 3"},
      {{"เพราะคุณยายจะดูด้วย ช่วยทำตัวหนังสือใหญ่ๆ: สไลด์เรื่องการปลูกผักสวนครัว"}, "การปลูกผักสวนครัว", Points{}, std::nullopt, "th",
       "คุณยาย"},
      {{"क्योंकि मेरे नाना-नानी देखेंगे, इसे सरल रखना: विषय है जैविक खेती"}, "जैविक खेती", Points{}, std::nullopt, "hi", "मेरे नाना-नानी"},
      {{"因为我父母要看，所以要简单一点：做一份关于垃圾分类的简报"}, "垃圾分类", Points{}, std::nullopt, "zh", "我父母"},
      {{"両親が見るので、やさしくお願いします。テーマは養蜂です。"}, "養蜂", Points{}, std::nullopt, "ja", "両親"},
      {{"이모, 삼촌이 보실 거라서 글씨 크게 해 주시고요, 양봉 발표 자료 부탁드려요"}, "양봉", Points{}, std::nullopt, "ko",
       "이모, 삼촌"},
      {{"Так как смотреть будут мои родители, сделай попроще: презентация о пчёлах"}, std::nullopt, Points{}, std::nullopt,
       std::nullopt, "мои родители"},
      {{"Çocuklar izleyeceği için kısa olsun: uzay hakkında sunum"}, "Uzay", Points{}, std::nullopt, std::nullopt, "Çocuklar"},
  });
}

// Here the watchers are the people something is shown to, so the particle after them, "에게" or "に",
// has to come off. The Japanese row also opens with the occasion, "来週の勉強会で", which must not end up
// in "新入社員". The messages are in Korean and Japanese but ask for a deck in English, so "en" has to
// win over the language they are written in, and the words asking for it stay out of the subject.
TEST(PlannerReadsReasonsFirst, ThoseShownToAreTheListenersWithoutTheGatheringAndTheLanguageIsRead) {
  planner_testing::expect_reads({
      {{"현장 직원들에게 보여줄 거라서 영어로 된 안전 교육 슬라이드 5장 부탁해요."}, "안전 교육", Points{}, 5, "en", "현장 직원들"},
      {{"来週の勉強会で新入社員に見せるので、英語で防災訓練についてのスライドを6枚作ってください。"}, "防災訓練", Points{}, 6, "en",
       "新入社員"},
  });
}

// These rows guard against taking too much for listeners, and they end in nullptr where the rows
// above name someone. A contest is a reason but no person, and the subject after the colon is
// still read. In "how kids watch TV" the watching is the subject itself, so the phrase stays
// whole. The object of the verb decides the last three: "My kids are going to watch it" speaks of
// the deck, while "my kids watch YouTube all day" names something else they watch.
TEST(PlannerReadsReasonsFirst, ReasonsThatNameNoOneWatchingAndSubjectsAboutWatchingStayAsTheyAre) {
  planner_testing::expect_reads({
      {{"Because it is for a contest, keep it short: a deck about beekeeping"}, "Beekeeping", Points{}, std::nullopt, "en", nullptr},
      {{"Porque é para um concurso, seja breve: apresentação sobre vulcões"}, "Vulcões", Points{}, std::nullopt, "pt", nullptr},
      {{"Weil es für einen Wettbewerb ist, bitte kurz: Präsentation über Vulkane"}, "Vulkane", Points{}, std::nullopt, "de", nullptr},
      {{"A deck about how kids watch TV, 5 slides"}, "How kids watch TV", Points{}, 5, "en", nullptr},
      {{"A presentation on why teenagers watch so many short videos, 6 slides"}, "Why teenagers watch so many short videos", Points{}, 6,
       "en", nullptr},
      {{"Una presentación sobre cómo los niños ven la televisión"}, "Cómo los niños ven la televisión", std::nullopt, std::nullopt, "es",
       nullptr},
      // What they watch is named: the clause tells of the subject, not of who watches the deck.
      {{"子供がテレビを見るので、メディアとの付き合い方のスライドを作って"}, std::nullopt, std::nullopt, std::nullopt, "ja", nullptr},
      {{"아이들이 TV를 볼 거라서 걱정이에요, 미디어 교육 발표 자료 만들어 주세요"}, std::nullopt, std::nullopt, std::nullopt, "ko", nullptr},
      {{"Because my kids watch YouTube all day, make a deck on screen time"}, std::nullopt, std::nullopt, std::nullopt, "en", nullptr},
  });
}

// The first message sets the subject, and the second must add listeners without disturbing it.
// From "My parents will watch, so keep it simple." the listeners are "My parents", not the whole
// sentence, and the wish adds no point. What follows the reason can still change other values in
// the same message: "6 Folien" sets the count to 6, "영어로" turns the language to "en", and the new
// title replaces "Volcanoes". "add a slide on lava flows" gives the point "lava flows", without
// the words that ask for a slide.
TEST(PlannerReadsReasonsFirst, LaterInTheConversationTheReasonNamesWhoWatchesAndWhatFollowsIsReadAsSaid) {
  planner_testing::expect_reads({
      {{"Deck about recycling", "My parents will watch, so keep it simple."}, "Recycling", Points{}, std::nullopt, "en", "My parents"},
      {{"Präsentation über Vulkane", "Weil meine Eltern zuschauen, bitte einfach: 6 Folien"}, "Vulkane", Points{}, 6, "de",
       "meine Eltern"},
      {{"Une présentation sur les volcans", "Comme ce sont mes parents qui vont regarder, fais simple."}, "Les volcans", Points{},
       std::nullopt, "fr", "mes parents"},
      {{"做一份关于火山的简报", "因为我父母要看，所以字要大一点"}, "火山", Points{}, std::nullopt, "zh", "我父母"},
      {{"スライドを作って、テーマは火山", "両親が見るので、わかりやすくお願いします。"}, "火山", Points{}, std::nullopt, "ja", "両親"},
      {{"Presentasi tentang gunung berapi", "Karena yang nonton orang tua saya, tolong bikin sederhana ya"}, "Gunung berapi", Points{},
       std::nullopt, "id", "orang tua saya"},
      {{"Presentación sobre volcanes", "Mis abuelos la van a ver, así que hazla sencilla"}, "Volcanes", Points{}, std::nullopt, "es",
       "Mis abuelos"},
      {{"Slides sobre vulcões", "Meus pais vão assistir, então faça bem simples"}, "Vulcões", Points{}, std::nullopt, "pt", "Meus pais"},
      {{"Bài thuyết trình về núi lửa", "Vì bố mẹ mình sẽ xem nên làm đơn giản thôi"}, "Núi lửa", Points{}, std::nullopt, "vi",
       "bố mẹ mình"},
      // The language or an edit asked for after the reason is read as said.
      {{"Deck about volcanoes", "My parents will watch, so change the title to Fire Mountains"}, "Fire Mountains", Points{},
       std::nullopt, "en", "My parents"},
      {{"화산 발표 자료 만들어 줘", "부모님이 보실 거라서 영어로 해 주세요"}, "화산", Points{}, std::nullopt, "en", "부모님"},
      {{"Deck about volcanoes", "My parents will watch, so add a slide on lava flows"}, "Volcanoes", Points{"lava flows"}, std::nullopt,
       "en", "My parents"},
  });
}

}  // namespace
}  // namespace tessaron::service
