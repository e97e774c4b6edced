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
      // A copula before the listeners, known by the article or possessive that opens them.
      {{"Necesito diapositivas sobre el reciclaje", "Son los vecinos de mi calle"}, std::nullopt, Points{}, 10, "es", "los vecinos de mi calle"},
      {{"Folien über Bienen", "Das sind die Kinder meiner Klasse"}, std::nullopt, Points{}, 10, "de", "die Kinder meiner Klasse"},
      {{"slides on bees", "They're my neighbours"}, std::nullopt, Points{}, 10, "en", "my neighbours"},
      {{"Une présentation sur les abeilles", "Son équipe de rugby"}, std::nullopt, Points{}, 10, "fr", "Son équipe de rugby"},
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
      // A clause of its own, "for" and a noun phrase with its article, names them whatever its noun.
      {{"Präsentation über Stadtbäume, für den Ortsbeirat."}, "Stadtbäume", Points{}, 10, "de", "den Ortsbeirat"},
      {{"Slides over zwerfafval. Voor de buurtvereniging."}, "Zwerfafval", Points{}, 10, std::nullopt, "de buurtvereniging"},
      {{"Diapos sur le compost, pour la mairie du village."}, "Le compost", Points{}, 10, "fr", "la mairie du village"},
      // Without an article too, or after a count and the kind.
      {{"Folien über Zecken. Für junge Wanderer."}, "Zecken", Points{}, 10, "de", "junge Wanderer"},
      {{"Presentación sobre garrapatas. 8 diapositivas para futuros guías."}, "Garrapatas", Points{}, 8, "es", "futuros guías"},
      // Neither a gathering, a time, a doing, nor a heading is whom.
      {{"Presentación sobre garrapatas, para explicar los riesgos."}, std::nullopt, std::nullopt, 10, "es", nlohmann::json()},
      {{"Présentation sur les tiques, pour une sortie en forêt."}, std::nullopt, Points{}, 10, "fr", nlohmann::json()},
      {{"Slides about tide pools, for the summer fair."}, "Tide pools", Points{}, 10, "en", nlohmann::json()},
      {{"Präsentation über Wildkräuter, für die nächste Woche."}, "Wildkräuter", Points{}, 10, "de", nlohmann::json()},
      // The deck described by its length, and the time it is for, are neither listeners nor a point.
      {{"Six slides on tides, a short refresher for my sailing club before the regatta"}, "Tides", Points{}, 6, "en",
       "my sailing club"},
      {{"Diapos sur les marées, une courte présentation pour mes élèves avant l'examen"}, "Les marées", Points{}, 8, "fr",
       "mes élèves"},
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

TEST(PlannerReadsAudiences, ListenersBeforeTheSubjectReachToItsMarkerWithTheirPlacesAndClasses) {
  planner_testing::expect_reads({
      {{"Diaporama pour les jeunes arbitres du club de foot sur les règles du hors-jeu"}, "Les règles du hors-jeu",
       std::nullopt, 10, std::nullopt, "les jeunes arbitres du club de foot"},
      {{"Fais une présentation sur le compostage pour l'équipe cuisine"}, "Le compostage", std::nullopt, 10, std::nullopt,
       "l'équipe cuisine"},
      {{"高校1年生に向けて、SNSの使い方についてのスライドを作って"}, "SNSの使い方", std::nullopt, 10, "ja", "高校1年生"},
      {{"大阪営業所のみなさん向けに、経費精算のスライドを10枚作って"}, std::nullopt, std::nullopt, 10, "ja",
       "大阪営業所のみなさん"},
      {{"给我们公司的实习生做一个关于办公软件的演示"}, "办公软件", std::nullopt, 10, "zh", "我们公司的实习生"},
      {{"우리 동네 주민들에게 보여줄 분리수거에 관한 발표 만들어 줘"}, "분리수거", std::nullopt, 10, "ko", "우리 동네 주민들"},
      {{"저희 봉사 모임을 위해 헌혈에 관한 발표 자료 만들어 줘"}, "헌혈", std::nullopt, 10, "ko", "저희 봉사 모임"},
      {{"मेरे दफ्तर के सहकर्मियों के लिए योग पर 6 स्लाइड बनाओ"}, "योग", std::nullopt, 6, "hi", "मेरे दफ्तर के सहकर्मियों"},
      {{"कक्षा 9 के विद्यार्थियों के लिए प्रकाश संश्लेषण पर प्रस्तुति बनाइए"}, "प्रकाश संश्लेषण", std::nullopt, 10, "hi",
       "कक्षा 9 के विद्यार्थियों"},
      {{"ทำสไลด์สำหรับพนักงานใหม่ของโรงแรมเรื่องมารยาทบนโต๊ะอาหาร"}, "มารยาทบนโต๊ะอาหาร", std::nullopt, 10, "th",
       "พนักงานใหม่ของโรงแรม"},
      {{"Presentación para los voluntarios de la Cruz Roja sobre primeros auxilios"}, "Primeros auxilios", std::nullopt, 10,
       "es", "los voluntarios de la Cruz Roja"},
      {{"Voglio una presentazione per i nonni del quartiere sul riciclo"}, "Riciclo", std::nullopt, 10, std::nullopt,
       "i nonni del quartiere"},
      {{"Präsentation für die Mitarbeiter unserer Firma über Datenschutz"}, "Datenschutz", std::nullopt, 10, "de",
       "die Mitarbeiter unserer Firma"},
      {{"给初二的学生讲光合作用，做8页PPT"}, std::nullopt, std::nullopt, 8, "zh", "初二的学生"},
      {{"Je présente lundi devant les délégués du personnel. Fais-moi 6 diapositives sur le nouveau planning."},
       "Le nouveau planning", std::nullopt, 6, std::nullopt, "les délégués du personnel"},
      {{"Ich präsentiere morgen vor dem Betriebsrat. Mach mir Folien über Gleitzeit."}, "Gleitzeit", std::nullopt, 10, "de",
       "dem Betriebsrat"},
      // "给我" is for the one who asks.
      {{"给我做一个关于长城的演示"}, "长城", std::nullopt, 10, "zh", nlohmann::json()},
  });
}

TEST(PlannerReadsAudiences, ListenersAfterTheSubjectKeepTheirWholePhrase) {
  planner_testing::expect_reads({
      {{"Làm slide về tiết kiệm điện cho toàn thể sinh viên ký túc xá"}, "Tiết kiệm điện", std::nullopt, 10, "vi",
       "toàn thể sinh viên ký túc xá"},
      {{"Buat presentasi tentang literasi keuangan untuk ibu-ibu PKK di kampung kami"}, "Literasi keuangan", std::nullopt,
       10, std::nullopt, "ibu-ibu PKK di kampung kami"},
      {{"ทำสไลด์เรื่องการดูแลฟันสำหรับนักเรียนประถม 7 สไลด์ค่ะ"}, "การดูแลฟัน", std::nullopt, 7, "th", "นักเรียนประถม"},
      {{"ทำสไลด์เรื่องอาหารไทยสำหรับนักท่องเที่ยวญี่ปุ่น"}, "อาหารไทย", std::nullopt, 10, "th", "นักท่องเที่ยวญี่ปุ่น"},
      {{"kun je een presentatie over tulpen maken voor onze Franse gasten?"}, "Tulpen", std::nullopt, 10, std::nullopt,
       "onze Franse gasten"},
      {{"Make slides on first aid for volunteers at our food bank"}, "First aid", std::nullopt, 10, "en",
       "volunteers at our food bank"},
      {{"Je vais présenter notre projet aux membres du jury. Tu peux faire des diapositives sur l'énergie solaire ?"},
       "L'énergie solaire", std::nullopt, 10, std::nullopt, "les membres du jury"},
      {{"Tengo que presentar el proyecto a los socios de la cooperativa. ¿Me haces 7 diapositivas sobre riego por goteo?"},
       "Riego por goteo", std::nullopt, 7, std::nullopt, "los socios de la cooperativa"},
  });
}

TEST(PlannerReadsAudiences, AnAnswerOfListenersAndTheirClassIsTakenWhole) {
  planner_testing::expect_reads({
      {{"ทำสไลด์เรื่องการออมเงิน", "นักเรียน ป.6"}, std::nullopt, std::nullopt, 10, "th", "นักเรียน ป.6"},
      {{"미세 플라스틱에 대한 발표 만들어 줘", "중학교 3학년 학생들"}, std::nullopt, std::nullopt, 10, "ko", "중학교 3학년 학생들"},
      {{"カレーの歴史についてスライドを作って", "山好きの同僚に向けて作って"}, std::nullopt, std::nullopt, 10, "ja", "山好きの同僚"},
      {{"做一个关于珍珠奶茶的简报", "給來台灣留學的學生"}, std::nullopt, std::nullopt, 10, std::nullopt, "來台灣留學的學生"},
  });
}

TEST(PlannerReadsAudiences, PurposesAndThingsOfOursAfterAWordOfPurposeNameNoListeners) {
  planner_testing::expect_reads({
      {{"为了环保做一个关于塑料的演示"}, std::nullopt, std::nullopt, 10, "zh", nlohmann::json()},
      {{"우리 회사의 미래를 위한 전략에 관한 발표 만들어 줘"}, std::nullopt, std::nullopt, 10, "ko", nlohmann::json()},
      {{"Presentation about preparing for the exams in our school"}, std::nullopt, std::nullopt, 10, "en", nlohmann::json()},
      {{"Buat presentasi tentang strategi pemasaran untuk produk kami"}, std::nullopt, std::nullopt, 10, std::nullopt,
       nlohmann::json()},
      {{"ทำสไลด์เรื่องการดูแลสุขภาพที่บ้าน"}, "การดูแลสุขภาพที่บ้าน", std::nullopt, 10, "th", nlohmann::json()},
  });
}

// A clause of its own in which the asker shows, presents or hosts the deck names whom by a preposition or a case,
// to the clause's end; when or at which gathering they watch is cut, and no part of the clause becomes a point.
TEST(PlannerReadsAudiences, WhomTheAskerShowsTheDeckToIsReadFromTheVerbAndItsMark) {
  planner_testing::expect_reads({
      {{"6 Folien über Bienenhaltung. Ich präsentiere sie dem Kleingartenverein in Hagen."}, std::nullopt, Points{}, 6,
       std::nullopt, "Kleingartenverein in Hagen"},
      {{"Tee diat aiheesta kompostointi, 5 diaa. Näytän sen kyläyhdistyksen jäsenille."}, std::nullopt, Points{}, 5, std::nullopt,
       "kyläyhdistyksen jäsenille"},
      {{"Six diapos sur les abeilles sauvages, que je montrerai aux bénévoles du jardin partagé."}, std::nullopt, Points{}, 6,
       std::nullopt, "les bénévoles du jardin partagé"},
      {{"Slides on tide pools please, 5 slides. It will be presented to hikers at the coastal park."}, std::nullopt, Points{}, 5,
       std::nullopt, "hikers at the coastal park"},
      {{"Prezentacja o recyklingu, 5 slajdów. Pokażę ją sąsiadom z bloku podczas spotkania."}, std::nullopt, Points{}, 5,
       std::nullopt, "sąsiadom z bloku"},
      // A verb of showing inside what is asked, with no deck beside it and no first person, names no one.
      {{"Slides on museum design, 5 slides. Cover: lighting, what to show to children, signage"}, std::nullopt,
       Points{"lighting", "what to show to children", "signage"}, 5, std::nullopt, std::nullopt},
  });
}

// A label of the listeners opens them with its copula, a verb of consisting, or nothing where the language leaves
// the copula unsaid; a hedge before them and the day they watch after them are no part of them.
TEST(PlannerReadsAudiences, ALabelOfListenersInAnyLanguageGivesOnlyThePeople) {
  planner_testing::expect_reads({
      {{"Διαφάνειες για τα ηφαίστεια, 6 διαφάνειες. Το κοινό είναι εκπαιδευτικοί."}, std::nullopt, Points{}, 6, std::nullopt,
       "εκπαιδευτικοί"},
      {{"Készíts 6 diát a vulkánokról. A közönség nyugdíjas tanárok."}, std::nullopt, Points{}, 6, std::nullopt, "nyugdíjas tanárok"},
      {{"Maak 6 dia's over vulkanen. Het publiek bestaat uit studenten geneeskunde."}, std::nullopt, Points{}, 6, std::nullopt,
       "studenten geneeskunde"},
      {{"slayt sayısı: 5\nkonu: Volkanlar\nkitle: lise öğretmenleri"}, "Volkanlar", Points{}, 5, std::nullopt, "lise öğretmenleri"},
      {{"5 slides on volcanoes. The audience is basically retired teachers from the choir."}, std::nullopt, Points{}, 5,
       std::nullopt, "retired teachers from the choir"},
  });
}

// A sentence that is only "for" and people, after the deck and its copula at most, names them to its end, their
// qualifiers and relative clause with them; a purpose, an idiom or a title's own "for" names no one.
TEST(PlannerReadsAudiences, ASentenceOfForAndPeopleNamesThemWhole) {
  planner_testing::expect_reads({
      {{"Maak 6 dia's over windmolens. De lezing is voor een wandelclub uit Gent."}, std::nullopt, Points{}, 6, std::nullopt,
       "een wandelclub uit Gent"},
      {{"presentation om bin, 6 bilder, för lågstadielärare. punkter: pollinering, honung"}, std::nullopt,
       Points{"pollinering", "honung"}, 6, std::nullopt, "lågstadielärare"},
      {{"Zrób 6 slajdów o pszczołach.", "dla sąsiadów z klatki to będzie"}, std::nullopt, Points{}, 6, std::nullopt,
       "sąsiadów z klatki"},
      {{"6 slides on beekeeping please", "oh and it's for night-shift nurses working on the ward"}, std::nullopt, Points{}, 6,
       std::nullopt, "night-shift nurses working on the ward"},
      {{"Ik presenteer in de bibliotheek van Zwolle voor Friese boeren. Maak 6 dia's over bijen."}, std::nullopt, Points{}, 6,
       std::nullopt, "Friese boeren"},
      {{"Presentación sobre abejas, para explicar la polinización."}, std::nullopt, std::nullopt, 10, std::nullopt, std::nullopt},
      {{"Pitch deck for a honey delivery startup, 6 slides"}, std::nullopt, Points{}, 6, std::nullopt, std::nullopt},
  });
}

// The gathering where they watch is no part of them, nor are the deck, its copula and the mark of "for" before them.
TEST(PlannerReadsAudiences, TheGatheringAfterListenersAndTheDeckBeforeThemAreCut) {
  planner_testing::expect_reads({
      {{"Robię prezentację dla dziadków na spotkanie w świetlicy. Temat: Pszczoły miodne. 6 slajdów"}, std::nullopt, std::nullopt, 6,
       std::nullopt, "dziadków"},
      {{"أريد ست شرائح عن النحل", "العرض سيكون لطلاب من كلية الزراعة"}, std::nullopt, std::nullopt, 6, std::nullopt,
       "طلاب من كلية الزراعة"},
      // A place of their own stays with them.
      {{"Pokażę ją uczniom ze szkoły w Gdańsku. Prezentacja o pszczołach, 6 slajdów"}, std::nullopt, std::nullopt, 6, std::nullopt,
       "uczniom ze szkoły w Gdańsku"},
  });
}

// An occasion that belongs to someone ("the wedding of my cousin") is what the deck is for, not who watches it;
// the members of a group of ours are still listeners.
TEST(PlannerReadsAudiences, AnOccasionOfSomeonesNamesNoListeners) {
  planner_testing::expect_reads({
      {{"Maak een presentatie over tulpen. Het is voor het feest van mijn buren"}, "Tulpen", std::nullopt, 10, std::nullopt,
       nlohmann::json()},
      {{"Haz una presentación sobre el flamenco, es para la boda de mi prima"}, "El flamenco", std::nullopt, 10, std::nullopt,
       nlohmann::json()},
      {{"Make a deck about vintage cars, it's for the birthday of my uncle"}, "Vintage cars", std::nullopt, 10, std::nullopt,
       nlohmann::json()},
      {{"Mache eine Präsentation über Oldtimer für das Jubiläum unseres Vereins"}, std::nullopt, std::nullopt, 10, std::nullopt,
       nlohmann::json()},
      // Near misses: people of a group of ours stay.
      {{"Maak een presentatie over tulpen voor de leden van onze club"}, "Tulpen", std::nullopt, 10, std::nullopt,
       "de leden van onze club"},
      {{"Make a deck about vintage cars for the parents of my class"}, "Vintage cars", std::nullopt, 10, std::nullopt,
       "the parents of my class"},
  });
}

// Listeners marked by a postposition or a case before a verb of speaking, teaching or showing, whatever stands between.
TEST(PlannerReadsAudiences, ListenersMarkedByCaseOrPostpositionBeforeAVerbOfTelling) {
  planner_testing::expect_reads({
      {{"मुझे अपने दफ़्तर में नए कर्मचारियों के सामने बोलना है, विषय है साइबर सुरक्षा"}, std::nullopt, std::nullopt, 10, std::nullopt,
       "नए कर्मचारियों"},
      {{"मुझे किसानों को मिट्टी की जाँच समझानी है"}, "मिट्टी की जाँच", std::nullopt, 10, std::nullopt, "किसानों"},
      {{"다음 달에 신입생들 앞에서 시간 관리에 대해 강의해요"}, "시간 관리", std::nullopt, 10, std::nullopt, "신입생들"},
      {{"ต้องไปพูดกับพนักงานใหม่เรื่องความปลอดภัยในที่ทำงาน"}, std::nullopt, std::nullopt, 10, std::nullopt, "พนักงานใหม่"},
      // Turkish puts "my" and "to" on the noun; after a vowel the possessive is a bare "-m".
      {{"Bahçecilik hakkında bir sunum hazırla. Anneme göstereceğim."}, "Bahçecilik", std::nullopt, 10, std::nullopt, "Anneme"},
      {{"Yapay zeka hakkında kısa bir sunum. Ailemize anlatacağız."}, "Yapay zeka", std::nullopt, 10, std::nullopt, "Ailemize"},
      // "के लिए" after a clause of who speaks and a time: the people alone, a gathering held for them after it.
      {{"मैं शिक्षक हूँ और अगले महीने स्कूल के बच्चों के लिए एक कार्यशाला रख रहा हूँ। विषय है पानी बचाना"}, std::nullopt, std::nullopt, 10,
       std::nullopt, "स्कूल के बच्चों"},
      {{"हम अगले हफ्ते गाँव के किसानों के लिए एक बैठक कर रहे हैं, विषय है जैविक खेती"}, "जैविक खेती", std::nullopt, 10, std::nullopt,
       "गाँव के किसानों"},
      {{"माता-पिता और बच्चों के लिए सड़क सुरक्षा पर एक प्रेजेंटेशन चाहिए"}, "सड़क सुरक्षा", std::nullopt, 10, std::nullopt,
       "माता-पिता और बच्चों"},
      {{"गर्मियों के लिए एक प्रेजेंटेशन चाहिए, विषय है पानी"}, "पानी", std::nullopt, 10, std::nullopt, nlohmann::json()},
      // Near miss: a verb of showing with no one to show it to.
      {{"Bahçecilik hakkında bir sunum hazırla. Yarın göstereceğim."}, "Bahçecilik", std::nullopt, 10, std::nullopt, nlohmann::json()},
  });
}

// Words that qualify the listeners stay with them: a clause before a generic noun of persons, a place of their own.
TEST(PlannerReadsAudiences, WhatQualifiesTheListenersStaysWithThem) {
  planner_testing::expect_reads({
      {{"着物の着付けのスライドを作ってください。着物を初めて着る人向けです。"}, "着物の着付け", std::nullopt, 10, std::nullopt,
       "着物を初めて着る人"},
      {{"カメラのスライド、写真を始めたばかりの人向けで"}, std::nullopt, std::nullopt, 10, std::nullopt, "写真を始めたばかりの人"},
      {{"学生向けのスライドを作って、テーマは睡眠"}, "睡眠", std::nullopt, 10, std::nullopt, "学生"},
      {{"I want to present to the nurses on my ward about hand hygiene"}, "Hand hygiene", std::nullopt, 10, std::nullopt,
       "the nurses on my ward"},
      {{"I'll present to my team on our new CRM"}, "Our new CRM", std::nullopt, 10, std::nullopt, "my team"},
  });
}

// A plural pronoun a deck is shown to points back to people of the asker's own named before it.
TEST(PlannerReadsAudiences, APronounOfWhomPointsBackToPeopleNamedBefore) {
  planner_testing::expect_reads({
      {{"My grandparents live far away and I want to show them a deck about our new house"}, "Our new house", std::nullopt, 10,
       std::nullopt, "My grandparents"},
      {{"Mis suegros son de Lima y quiero mostrarles una presentación sobre nuestro viaje a Japón"}, std::nullopt, std::nullopt, 10,
       std::nullopt, "Mis suegros"},
      {{"I'm taking my cub scout den out there next month and want to show them this first. Slides on tide pools"}, "Tide pools",
       std::nullopt, 10, std::nullopt, "my cub scout den"},
      // Near misses: "them" as what is shown, or no people before it.
      {{"I took my photos in Japan and want to show them to my family, make a deck about Kyoto"}, std::nullopt, std::nullopt, 10,
       std::nullopt, "my family"},
      {{"I love my garden and want to show them how it grows, slides on tomatoes"}, std::nullopt, std::nullopt, 10, std::nullopt,
       nlohmann::json()},
  });
}

}  // namespace
}  // namespace tessaron::service
