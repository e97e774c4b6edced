// Who will watch: listeners named inside a request or in an answer, and phrases after "for" that name
// no people.
#include "planner_test_support.h"

namespace tessaron::service {
namespace {

using planner_testing::ReadCase;
using Points = std::vector<std::string>;

TEST(PlannerReadsAudiences, ListenersAfterTheSubjectAreCutOutOfIt) {
  planner_testing::expect_reads({
      {{"presentazione sulla storia del caffè, per i lettori del blog"}, "Storia del caffè", Points{}, 10, std::nullopt,
       "i lettori del blog"},
      {{"Prezentacja o zdrowym odżywianiu dla nauczycieli szkoły"}, "Zdrowym odżywianiu", Points{}, 10, std::nullopt,
       "nauczycieli szkoły"},
      {{"Презентация о космосе для школьников младших классов, 7 слайдов"}, "Космосе", Points{}, 7, std::nullopt,
       "школьников младших классов"},
      {{"presentasi tentang sampah plastik untuk wisatawan, 6 slide"}, "Sampah plastik", Points{}, 6, std::nullopt,
       "wisatawan"},
      {{"presentasi tentang menabung untuk pelajar SMP"}, "Menabung", Points{}, 10, std::nullopt, "pelajar SMP"},
      {{"Apresentação sobre finanças pessoais para os agricultores da região"}, "Finanças pessoais", Points{}, 10, "pt",
       "os agricultores da região"},
      {{"ทำสไลด์เรื่องการคัดแยกขยะ สำหรับชาวบ้าน ประมาณ 6 หน้า"}, "การคัดแยกขยะ", Points{}, 6, "th", "ชาวบ้าน"},
  });
}

TEST(PlannerReadsAudiences, ListenersBeforeTheSubjectAreCutOutOfIt) {
  planner_testing::expect_reads({
      {{"Präsentation für Einsteiger über Fotografie"}, "Fotografie", Points{}, 10, "de", "Einsteiger"},
      {{"Präsentation für Grundschüler über den Wasserkreislauf"}, "Wasserkreislauf", Points{}, 10, "de", "Grundschüler"},
      {{"Präsentation für das Entwicklerteam über Code-Reviews"}, "Code-Reviews", Points{}, 10, "de", "das Entwicklerteam"},
      {{"Presentation for beginners on chess openings"}, "Chess openings", Points{}, 10, "en", "beginners"},
  });
}

TEST(PlannerReadsAudiences, ListenersInScriptsWithoutSpacesAndPostpositionsAreTheWholePhrase) {
  planner_testing::expect_reads({
      {{"做一个关于垃圾分类的演示，面向社区居民"}, "垃圾分类", Points{}, 10, "zh", "社区居民"},
      {{"关于茶文化的简报", "给小学生讲"}, "茶文化", Points{}, 10, "zh", "小学生"},
      {{"ทำสไลด์เรื่องการล้างมือให้นักเรียนดูหน่อย"}, "การล้างมือ", Points{}, 10, "th", "นักเรียน"},
      {{"ช่วยทำสไลด์เรื่องการออมเงินให้หน่อย", "พนักงานบริษัท"}, "การออมเงิน", Points{}, 10, "th", "พนักงานบริษัท"},
      {{"योग पर प्रस्तुति बनाइए, शहर के लोगों के लिए"}, "योग", Points{}, 10, "hi", "शहर के लोगों"},
      {{"내일 오후에 학부모들을 위한 독서 교육 발표를 준비해 주세요"}, std::nullopt, Points{}, 10, "ko", "학부모들"},
      {{"환경 보호에 관한 발표 자료를 주민들을 위해 만들어 주세요"}, std::nullopt, Points{}, 10, "ko", "주민들"},
      {{"Yöneticilerim için zaman yönetimi hakkında bir sunum hazırla"}, "Zaman yönetimi", Points{}, 10, std::nullopt,
       "Yöneticilerim"},
  });
}

TEST(PlannerReadsAudiences, AnAnswerThatIsASentenceKeepsOnlyTheListeners) {
  planner_testing::expect_reads({
      {{"SDGsについてのスライドを作って", "高校生です"}, std::nullopt, Points{}, 10, "ja", "高校生"},
      {{"SDGsについてのスライドを作って", "社員向けです"}, std::nullopt, Points{}, 10, "ja", "社員"},
      {{"SDGsについてのスライドを作って", "取引先の皆さんに見せます"}, std::nullopt, Points{}, 10, "ja", "取引先の皆さん"},
      {{"환경 보호 발표 만들어 줘", "동네 어르신들한테 보여줄 거예요"}, std::nullopt, Points{}, 10, "ko", "동네 어르신들"},
      {{"환경 보호 발표 만들어 줘", "대학생 대상이에요"}, std::nullopt, Points{}, 10, "ko", "대학생"},
      {{"Kun je dia's maken over fietsroutes? Het is voor onze klanten."}, std::nullopt, Points{}, 10, std::nullopt,
       "onze klanten"},
  });
}

TEST(PlannerReadsAudiences, ListenersInAClauseOfTheirOwnOrBeforeAFinalVerb) {
  planner_testing::expect_reads({
      {{"Kannst du mir eine Präsentation über Vulkane machen? Für meine Nachhilfeschüler, etwa sechs Folien."}, "Vulkane",
       Points{}, 6, "de", "meine Nachhilfeschüler"},
      {{"Ich möchte einen Vortrag über Kompost für unseren Gartenverein halten."}, std::nullopt, Points{}, 10, "de",
       "unseren Gartenverein"},
      {{"Aku mau presentasi tentang batik buat teman-teman kantor"}, "Batik", Points{}, 10, "id", "teman-teman kantor"},
      {{"Une présentation sur le bilan annuel, devant le comité"}, "Le bilan annuel", Points{}, 10, "fr", "le comité"},
      {{"Presentation on climate change for kids aged 8 to 10"}, "Climate change", Points{}, 10, "en",
       "kids aged 8 to 10"},
      {{"Präsentation über Schwimmen für Zehnjährige"}, std::nullopt, Points{}, 10, "de", "Zehnjährige"},
      {{"Présentation sur le sommeil pour les retraités"}, "Le sommeil", Points{}, 10, "fr", "les retraités"},
      {{"Presentación sobre la seguridad vial ante la junta de vecinos"}, "La seguridad vial", Points{}, 10, "es",
       "la junta de vecinos"},
      {{"I need to present our hiring plan next Monday to the leadership team"}, std::nullopt, Points{}, 10, "en",
       "the leadership team"},
      {{"Ich halte einen Vortrag über Bienen vor meiner Klasse"}, std::nullopt, Points{}, 10, "de", "meiner Klasse"},
      {{"Ich möchte eine Präsentation über die Stadt vor 100 Jahren"}, std::nullopt, Points{}, 10, "de",
       nlohmann::json()},
      {{"Kannst du eine Präsentation vor Weihnachten über Kekse machen?"}, std::nullopt, Points{}, 10, "de",
       nlohmann::json()},
      {{"写真のコツについてのスライド", "料理教室のメンバー"}, std::nullopt, Points{}, 10, "ja", "料理教室のメンバー"},
  });
}

TEST(PlannerReadsAudiences, ListenersNamedLaterWithoutBeingAskedAreTheAudience) {
  planner_testing::expect_reads({
      {{"Make slides about tidal energy", "Solar, wind", "Evening class students"}, "Tidal energy", Points{"Solar", "wind"},
       10, "en", "Evening class students"},
      {{"Presentación sobre el compostaje", "Diez", "Los empleados nuevos"}, "El compostaje", Points{}, 10, "es",
       "Los empleados nuevos"},
      // An edit that names things stays an edit.
      {{"Make slides about tidal energy", "Solar, wind", "Add turbines"}, "Tidal energy",
       Points{"Solar", "wind", "turbines"}, 10, "en", nlohmann::json()},
  });
}

TEST(PlannerReadsAudiences, ForAndWhatIsNoPeopleStaysInTheSubject) {
  planner_testing::expect_reads({
      {{"Presentación sobre consejos para días lluviosos", "Mis sobrinos"}, "Consejos para días lluviosos", Points{}, 10,
       "es", "Mis sobrinos"},
      {{"Une présentation sur les astuces pour les vacances d'été", "Mes collègues"},
       "Les astuces pour les vacances d'été", Points{}, 10, "fr", "Mes collègues"},
      {{"Slides on meal prep for busy weekdays", "My coworkers"}, "Meal prep for busy weekdays", Points{}, 10, "en",
       "My coworkers"},
      // A plural alone names no people.
      {{"A presentation on planning for emergencies"}, "Planning for emergencies", Points{}, 10, "en", nlohmann::json()},
      {{"Une présentation sur la préparation pour les examens"}, std::nullopt, Points{}, 10, "fr", nlohmann::json()},
      {{"Presentación sobre cómo ahorrar para las vacaciones"}, std::nullopt, Points{}, 10, "es", nlohmann::json()},
      {{"Need slides for my talk next week", "It's about bird migration"}, std::nullopt, std::nullopt, 10, "en",
       nlohmann::json()},
      {{"Necesito una presentación para una reunión sobre el presupuesto", "Los socios"}, std::nullopt, Points{}, 10,
       "es", "Los socios"},
      {{"presentasi tentang teh untuk pasar Taiwan"}, "Teh untuk pasar Taiwan", Points{}, 10, std::nullopt,
       nlohmann::json()},
      {{"presentasi tentang kopi untuk ekspor", "Pembeli dari Jepang"}, "Kopi untuk ekspor", Points{}, 10, std::nullopt,
       "Pembeli dari Jepang"},
  });
}

}  // namespace
}  // namespace tessaron::service
