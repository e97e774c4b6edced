// Listeners read from the frame a language builds around them: the article a word of "to" holds, a label marked as
// the topic, a dative before a verb of showing, watchers said after a verb of watching, a place they belong to, and
// remarks beside them that name no one.
#include "planner_test_support.h"

namespace tessaron::service {
namespace {

using planner_testing::ReadCase;
using Points = std::vector<std::string>;

TEST(PlannerReadsListenerFrames, ArticleHeldByTheWordOfToStaysWithThem) {
  planner_testing::expect_reads({
      {{"Je prépare une présentation sur les haies champêtres, je vais la présenter aux bénévoles du jardin. 6 diapositives"},
       std::nullopt, std::nullopt, 6, "fr", "les bénévoles du jardin"},
      {{"Preciso de slides sobre primeiros socorros, vou apresentar aos monitores do acampamento. 7 slides"}, std::nullopt,
       std::nullopt, 7, "pt", "os monitores do acampamento"},
      {{"Mi servono delle slide sul riciclo da mostrare ai genitori della scuola. 5 slide"}, std::nullopt, std::nullopt, 5,
       std::nullopt, "i genitori della scuola"},
      {{"Necesito diapositivas sobre ciberseguridad, las voy a presentar al equipo de soporte. 8 diapositivas"}, std::nullopt,
       std::nullopt, 8, "es", "el equipo de soporte"},
      // A plain "à" holds no article: their own stays as said.
      {{"Je dois présenter le budget à des investisseurs, 6 diapositives"}, std::nullopt, std::nullopt, 6, "fr",
       "des investisseurs"},
  });
}

TEST(PlannerReadsListenerFrames, LabelMarkedAsTheTopicBeforeThem) {
  planner_testing::expect_reads({
      {{"地図の読み方のスライドを作ってください。", "対象は小学5年生の児童です。6枚でお願いします。"}, std::nullopt,
       std::nullopt, 6, "ja", "小学5年生の児童"},
      {{"응급처치에 관한 발표 자료를 만들어 주세요", "대상은 회사 신입 직원들입니다. 7장으로 해 주세요"}, std::nullopt,
       std::nullopt, 7, "ko", "회사 신입 직원들"},
      {{"做一个关于节约用水的简报", "对象是小区的居民。八张"}, std::nullopt, std::nullopt, 8, "zh", "小区的居民"},
  });
}

TEST(PlannerReadsListenerFrames, RemarksBesideThemNameNoOne) {
  planner_testing::expect_reads({
      // How many they are, set apart by a comma.
      {{"slides about the new parking rules, 6 slides", "audience is every tenant, roughly 80 people"}, std::nullopt,
       std::nullopt, 6, std::nullopt, "every tenant"},
      {{"Folien über die neue Kantine, 5 Folien", "Publikum: die ganze Belegschaft, ca. 150 Personen"}, std::nullopt,
       std::nullopt, 5, std::nullopt, "die ganze Belegschaft"},
      {{"une présentation sur les marées, 5 diapositives",
        "le public, ce sont les habitants du quartier, environ 40 personnes"},
       std::nullopt, std::nullopt, 5, std::nullopt, "les habitants du quartier"},
      // Thanks and how the plan seems, said after a question of who watches.
      {{"a deck about bees, 6 slides", "thanks! that looks perfect"}, std::nullopt, std::nullopt, 6, std::nullopt, nullptr},
      {{"Folien über Bienen, 6 Folien", "danke! sieht super aus"}, std::nullopt, std::nullopt, 6, std::nullopt, nullptr},
      {{"diapositivas sobre abejas, 6 diapositivas", "¡gracias! se ve genial"}, std::nullopt, std::nullopt, 6, std::nullopt,
       nullptr},
      {{"une présentation sur les abeilles, 6 diapositives", "merci ! ça a l'air parfait"}, std::nullopt, std::nullopt, 6,
       std::nullopt, nullptr},
      // A share for each slide is no one; Italian "per" before an article still names them.
      {{"a deck on how bread rises for my class", "yeast, kneading, baking", "6 slides, one per step plus a summary"},
       std::nullopt, std::nullopt, 6, std::nullopt, "my class"},
      {{"10 slide sul Rinascimento, una per i miei studenti"}, std::nullopt, std::nullopt, 10, std::nullopt,
       "i miei studenti"},
  });
}

TEST(PlannerReadsListenerFrames, ListenersThenAClauseOfTheirAges) {
  planner_testing::expect_reads({
      {{"I need slides about birds for a talk", "the junior sailing group, they're like 8 or 9 years old", "robins, crows, owls"},
       std::nullopt, std::vector<std::string>{"robins", "crows", "owls"}, std::nullopt, std::nullopt, "the junior sailing group"},
      {{"quiero diapositivas sobre dinosaurios", "los alumnos de tercero, tienen unos 8 años", "T-rex, fósiles"}, std::nullopt,
       std::vector<std::string>{"T-rex", "fósiles"}, std::nullopt, std::nullopt, "los alumnos de tercero"},
      {{"je veux des diapositives sur les volcans", "les élèves de CM1, ils ont 9 ans", "le magma, les éruptions"},
       std::nullopt, std::vector<std::string>{"le magma", "les éruptions"}, std::nullopt, std::nullopt, "les élèves de CM1"},
      {{"ich brauche Folien über Planeten", "die Kinder aus der Kita, sie sind 5 Jahre alt"}, std::nullopt,
       std::vector<std::string>{}, std::nullopt, std::nullopt, "die Kinder aus der Kita"},
      // A count of slides beside them is read as the count.
      {{"I need slides about birds", "the cub scouts, 6 slides"}, std::nullopt, std::vector<std::string>{}, 6, std::nullopt,
       "the cub scouts"},
  });
}

TEST(PlannerReadsListenerFrames, WhomAVerbOfShowingTakesInItsCase) {
  planner_testing::expect_reads({
      // Korean: the dative before the verb's form that qualifies the deck, whoever they are.
      {{"태국 협력사에 보여줄 공장 소개 자료를 만들어 주세요. 9장이요."}, std::nullopt, std::nullopt, 9, "ko", "태국 협력사"},
      {{"회의에서 쓸 예산 자료를 만들어 주세요. 5장"}, std::nullopt, std::nullopt, 5, "ko", nullptr},
      // German: a dative plural before what is shown, with a place of theirs.
      {{"Ich bin Trainerin und will den Spielerinnen in unserem Verein etwas über Ernährung erklären. 5 Folien"},
       std::nullopt, std::nullopt, 5, std::nullopt, "den Spielerinnen in unserem Verein"},
      {{"Ich will den Azubis kurz die neue Werkstatt zeigen. 6 Folien"}, std::nullopt, std::nullopt, 6, std::nullopt,
       "den Azubis"},
      // An accusative with no second object is what is shown.
      {{"Ich möchte den Garten im Frühling zeigen. 5 Folien"}, std::nullopt, std::nullopt, 5, std::nullopt, nullptr},
      // Hungarian: a dative before the verb of being for them.
      {{"Prezentációt kell csinálnom a Dunáról", "Az osztrák kollégáimnak lesz. Pontok: hidak, hajózás. 6 dia"}, std::nullopt,
       std::vector<std::string>{"hidak", "hajózás"}, 6, std::nullopt, "Az osztrák kollégáimnak"},
      {{"Prezentáció a méhekről, 6 dia. Ez a szülőknek szól."}, std::nullopt, std::vector<std::string>{}, 6, std::nullopt,
       "a szülőknek"},
      // Chinese: whoever will watch, as the subject of "看".
      {{"帮我做一个关于消防安全的简报", "楼里的住户要看的，做七张"}, std::nullopt, std::nullopt, 7, "zh", "楼里的住户"},
  });
}

TEST(PlannerReadsListenerFrames, WatchersSaidAfterARomanceVerbOfWatching) {
  planner_testing::expect_reads({
      {{"necesito diapositivas sobre el ahorro", "la van a ver los socios de la cooperativa en la asamblea. 6 diapositivas"},
       std::nullopt, std::vector<std::string>{}, 6, "es", "los socios de la cooperativa"},
      {{"preciso de slides sobre poupança", "vão vê-la os pais dos alunos na reunião. 6 slides"}, std::nullopt,
       std::vector<std::string>{}, 6, "pt", "os pais dos alunos"},
      {{"mi servono slide sul risparmio", "la vedranno i nonni del circolo. 6 slide"}, std::nullopt, std::nullopt, 6,
       std::nullopt, "i nonni del circolo"},
      // Who asks wanting to see something names no one.
      {{"quiero ver slides sobre volcanes, 5 diapositivas"}, std::nullopt, std::nullopt, 5, std::nullopt, nullptr},
  });
}

TEST(PlannerReadsListenerFrames, APlaceTheyBelongToStaysWithThem) {
  planner_testing::expect_reads({
      {{"I'm making slides on first aid for the volunteers on my shift. 6 slides"}, std::nullopt, std::nullopt, 6,
       std::nullopt, "the volunteers on my shift"},
      // "on" before what the deck is about is no place of theirs.
      {{"I need a deck for my team on our new roadmap. 6 slides"}, std::nullopt, std::nullopt, 6, std::nullopt, "my team"},
      {{"أحتاج عرضا عن إعادة التدوير", "سأعرضه لجيراني في الحي، اجعله ست شرائح"}, std::nullopt, std::nullopt, 6,
       std::nullopt, "جيراني في الحي"},
  });
}

TEST(PlannerReadsListenerFrames, AskedWhoWatchesAFewBareWordsSaidFirstNameThemBeforeTheRest) {
  planner_testing::expect_reads({
      {{"A talk about my bike repair shop", "Lenders. 9 slides. Cover the tools, our prices and the loan"}, {},
       Points{"the tools", "our prices", "the loan"}, 9, "en", "Lenders", {}},
      {{"Eine Präsentation über meine Fahrradwerkstatt", "Die Kreditgeber. 9 Folien. Werkzeug, Preise, Kredit"}, {},
       Points{"Werkzeug", "Preise", "Kredit"}, 9, "de", "Die Kreditgeber", {}},
      {{"Une présentation sur mon atelier de vélos", "Les prêteurs. Parle des outils et des prix"}, {}, {}, {}, "fr", "Les prêteurs", {}},
      // A count or a language said first answers nothing of who watches.
      {{"A talk about my bike repair shop", "In German. Cover the tools and prices"}, {}, {}, {}, "de", nullptr, {}},
      {{"A talk about my bike repair shop", "Nine slides. Cover the tools and prices"}, {}, {}, 9, "en", nullptr, {}},
  });
}

}  // namespace
}  // namespace tessaron::service
