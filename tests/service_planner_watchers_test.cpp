// Who watches, read from the shape of the sentence that names them: an answer said as a sentence or followed
// by a clause about them, listeners after a noun of presenting, in a clause of showing, or in a second phrase
// of benefit.
#include "planner_test_support.h"

namespace tessaron::service {
namespace {

using planner_testing::ReadCase;

TEST(PlannerReadsWatchers, AnswerSaidAsASentenceKeepsOnlyTheListeners) {
  planner_testing::expect_reads({
      {{"Could you make a deck about composting at home?", "It's the book club at our library."}, std::nullopt, std::nullopt,
       std::nullopt, "en", "the book club at our library"},
      {{"Fais-moi une présentation sur les abeilles", "C'est l'équipe du jardin partagé"}, std::nullopt, std::nullopt, std::nullopt,
       "fr", "l'équipe du jardin partagé"},
      {{"Necesito una presentación sobre el reciclaje", "Es el grupo de scouts del barrio."}, std::nullopt, std::nullopt,
       std::nullopt, "es", "el grupo de scouts del barrio"},
      {{"Mi serve una presentazione sul compostaggio", "È la classe di mia figlia"}, std::nullopt, std::nullopt, std::nullopt, "en",
       "la classe di mia figlia"},
      {{"Quero uma apresentação sobre energia solar", "É a turma do sétimo ano"}, std::nullopt, std::nullopt, std::nullopt, "pt",
       "a turma do sétimo ano"},
      {{"Ich brauche eine Präsentation über Bienen", "Das ist der Chor unserer Gemeinde"}, std::nullopt, std::nullopt, std::nullopt,
       "de", "der Chor unserer Gemeinde"},
      {{"Maak een presentatie over fietsveiligheid", "Het is de klas van mijn zoon"}, std::nullopt, std::nullopt, std::nullopt,
       "en", "de klas van mijn zoon"},
      // A copula of the plural, with a word of how many of them, before listeners with no article.
      {{"Make a deck about pond life", "They're mostly pensioners from the allotments"}, std::nullopt, std::nullopt, std::nullopt,
       "en", "pensioners from the allotments"},
      {{"Fais une présentation sur les champignons", "Ce sont surtout des retraités du quartier"}, std::nullopt, std::nullopt,
       std::nullopt, "fr", "des retraités du quartier"},
      {{"Buat presentasi tentang menanam cabai", "Mereka karyawan baru di pabrik kami"}, std::nullopt, std::nullopt, std::nullopt,
       "id", "karyawan baru di pabrik kami"},
      {{"Сделай презентацию о грибах", "Они студенты второго курса"}, std::nullopt, std::nullopt, std::nullopt, "en",
       "студенты второго курса"},
      {{"做一个关于种菜的演示", "大部分是小区的老人"}, std::nullopt, std::nullopt, std::nullopt, "zh", "小区的老人"},
  });
}

TEST(PlannerReadsWatchers, AnswerFollowedByAClauseAboutThemEndsWhereThatClauseStarts) {
  const std::vector<std::string> none;
  planner_testing::expect_reads({
      {{"Fais-moi une présentation sur la cuisine lyonnaise", "des étudiants de Séville, nous les accueillons en mars"},
       std::nullopt, none, std::nullopt, "fr", "des étudiants de Séville"},
      {{"Make a presentation about the history of our town", "exchange pupils from Brazil, we're hosting them next month"},
       std::nullopt, none, std::nullopt, "en", "exchange pupils from Brazil"},
      {{"Erstelle eine Präsentation über den Rhein", "Schüler aus Polen, wir machen einen Austausch mit ihnen"}, std::nullopt, none,
       std::nullopt, "de", "Schüler aus Polen"},
      {{"Buatkan presentasi tentang batik", "mahasiswa dari Jepang, mereka datang minggu depan"}, std::nullopt, none, std::nullopt,
       "id", "mahasiswa dari Jepang"},
      {{"Quero uma apresentação sobre o Carnaval", "voluntários da associação, eles começam em maio"}, std::nullopt, none,
       std::nullopt, "pt", "voluntários da associação"},
      // Listeners said with their copula make a sentence of their own, whatever follows.
      {{"Haz una presentación sobre los volcanes", "Son alumnos de segundo, vienen de otro colegio"}, std::nullopt, none,
       std::nullopt, "es", "alumnos de segundo"},
      {{"Fai una presentazione sulle api", "Sono i nonni del quartiere, li vedo ogni giovedì"}, std::nullopt, none, std::nullopt,
       "en", "i nonni del quartiere"},
      // A clause that asks for something after them is still read.
      {{"Make a presentation about the history of our town", "new neighbours, we need 7 slides"}, std::nullopt, none, 7, "en",
       "new neighbours"},
  });
}

TEST(PlannerReadsWatchers, ListenersAfterANounOfPresentingAndToLeaveTheSubjectOpen) {
  planner_testing::expect_reads({
      {{"Can you do 7 slides for a seminar to small restaurant owners", "Food safety rules"}, "Food safety rules", std::nullopt, 7,
       "en", "small restaurant owners"},
      {{"Quiero 6 diapositivas para una charla a pequeños empresarios", "Facturación electrónica"}, "Facturación electrónica",
       std::nullopt, 6, "es", "pequeños empresarios"},
      {{"Ich brauche 6 Folien für einen Vortrag vor kleinen Unternehmern", "Steuern sparen"}, "Steuern sparen", std::nullopt, 6,
       "de", "kleinen Unternehmern"},
      {{"Je veux 8 diapos pour une conférence aux petits commerçants", "La vente en ligne"}, "La vente en ligne", std::nullopt, 8,
       "fr", "les petits commerçants"},
  });
}

TEST(PlannerReadsWatchers, AVerbOfShowingBeforeTheListenersLeavesNeitherThemNorTheSubject) {
  planner_testing::expect_reads({
      {{"Fais des diapos sur le tri sélectif à montrer à mes voisins"}, "Le tri sélectif", std::nullopt, std::nullopt, "fr",
       "mes voisins"},
      {{"Haz diapositivas sobre el huerto urbano para mostrar a mis vecinos"}, "El huerto urbano", std::nullopt, std::nullopt, "es",
       "mis vecinos"},
      {{"Mach Folien über Mülltrennung zum Zeigen für meine Nachbarn"}, "Mülltrennung", std::nullopt, std::nullopt, "de",
       "meine Nachbarn"},
      {{"Buat slide tentang daur ulang untuk ditunjukkan kepada tetangga saya"}, "Daur ulang", std::nullopt, std::nullopt, "id",
       "tetangga saya"},
      {{"Fai delle slide sulla raccolta differenziata da mostrare ai miei vicini"}, "Raccolta differenziata", std::nullopt,
       std::nullopt, "en", "miei vicini"},
      // The one who shows between the word of purpose and the verb, and a verb of two words.
      {{"Tolong buatkan presentasi tentang pola makan sehat untuk saya tunjukkan ke ibu-ibu arisan"}, "Pola makan sehat",
       std::nullopt, std::nullopt, "id", "ibu-ibu arisan"},
      {{"Tôi muốn làm slide về an toàn lao động để trình bày cho ban quản lý"}, "An toàn lao động", std::nullopt, std::nullopt, "vi",
       "ban quản lý"},
      {{"来月、新しいスタッフに接客マナーを説明するので、スライドを作ってください"}, "接客マナー", std::nullopt, std::nullopt, "ja",
       "新しいスタッフ"},
  });
}

TEST(PlannerReadsWatchers, ASecondPhraseOfBenefitNamesTheListenersAndTheFirstStaysInTheSubject) {
  planner_testing::expect_reads({
      {{"Quero uma apresentação sobre alimentação saudável para idosos, para os enfermeiros do nosso lar."},
       "Alimentação saudável para idosos", std::nullopt, std::nullopt, "pt", "os enfermeiros do nosso lar"},
      {{"Can you make a deck on healthy snacks for kids, for the parents at our daycare?"}, "Healthy snacks for kids", std::nullopt,
       std::nullopt, "en", "the parents at our daycare"},
      {{"Hazme una presentación sobre videojuegos para adolescentes, para los profesores de mi instituto"},
       "Videojuegos para adolescentes", std::nullopt, std::nullopt, "es", "los profesores de mi instituto"},
      {{"Mach mir eine Präsentation über Sport für Senioren, für die Trainer unseres Vereins"}, "Sport für Senioren", std::nullopt,
       std::nullopt, "de", "die Trainer unseres Vereins"},
      {{"ขอสไลด์เรื่องการแยกขยะสำหรับครอบครัว ให้ผู้ปกครองนักเรียน ป.1 ดู"}, "การแยกขยะสำหรับครอบครัว", std::vector<std::string>{},
       std::nullopt, "th", "ผู้ปกครองนักเรียน ป.1"},
  });
}

TEST(PlannerReadsWatchers, ListenersShownOrTaughtBeforeTheKindInKoreanAndJapanese) {
  planner_testing::expect_reads({
      {{"동네 어르신들 보여줄 보이스피싱 예방 발표 자료 만들어 줘"}, "보이스피싱 예방", std::nullopt, std::nullopt, "ko", "동네 어르신들"},
      {{"신입 사원들 설명해 줄 회사 복지 제도 프레젠테이션 만들어 주세요"}, "회사 복지 제도", std::nullopt, std::nullopt, "ko",
       "신입 사원들"},
      {{"料理教室の生徒さんたちに、季節の野菜の選び方を説明するスライドを作ってください"}, "季節の野菜の選び方", std::nullopt,
       std::nullopt, "ja", "料理教室の生徒さんたち"},
      {{"新しいバイトの子たちに、レジの使い方を見せるプレゼンをお願いします"}, "レジの使い方", std::nullopt, std::nullopt, "ja",
       "新しいバイトの子たち"},
      {{"帮我做一份关于垃圾分类的幻灯片，给小区的居民看，8张"}, std::nullopt, std::nullopt, 8, "zh", "小区的居民"},
      // A time before the dative names no one.
      {{"週末に、家族で行ける公園のスライドを作って"}, "家族で行ける公園", std::nullopt, std::nullopt, "ja", nullptr},
  });
}

TEST(PlannerReadsWatchers, WhomAVerbOfShowingOrTeachingTakesWithNoMarker) {
  planner_testing::expect_reads({
      {{"Could you prepare slides on tide pools that I can show my scout group?"}, "Tide pools", std::nullopt, std::nullopt, "en",
       "my scout group"},
      {{"Could you make slides about bees which we can show our customers?"}, "Bees", std::nullopt, std::nullopt, "en",
       "our customers"},
      {{"I'll teach my nephews about dinosaurs, could you make a few slides?"}, "Dinosaurs", std::nullopt, std::nullopt, "en",
       "my nephews"},
      {{"กำลังจะสอนนักเรียน ม.2 เรื่องแรงโน้มถ่วง ช่วยทำสไลด์ให้หน่อย"}, "แรงโน้มถ่วง", std::nullopt, std::nullopt, "th",
       "นักเรียน ม.2"},
      {{"Tôi sẽ dạy học sinh lớp 4 về thực vật, làm giúp tôi 6 slide"}, "Thực vật", std::nullopt, 6, "vi", "học sinh lớp 4"},
      {{"Saya mau mengajar siswa kelas 5 tentang tata surya, buatkan slide"}, "Tata surya", std::nullopt, std::nullopt, "id",
       "siswa kelas 5"},
      // A kind of presentation after the verb is shown, not shown to.
      {{"Can you make slides to show my research at the conference?"}, std::nullopt, std::nullopt, std::nullopt, "en", nullptr},
  });
}

TEST(PlannerReadsWatchers, ThaiListenersGoOnPastASpaceBeforeTheirAgeOrClass) {
  planner_testing::expect_reads({
      {{"ทำสไลด์เรื่องการดูแลฟัน 6 สไลด์ สำหรับหลานสาววัย 5 ขวบ"}, "การดูแลฟัน", std::nullopt, 6, "th", "หลานสาววัย 5 ขวบ"},
      {{"อยากได้สไลด์เรื่องพลังงานทดแทน สำหรับนักเรียน ป. 6"}, "พลังงานทดแทน", std::nullopt, std::nullopt, "th", "นักเรียน ป. 6"},
  });
}

TEST(PlannerReadsWatchers, ASentenceOfItsOwnSaysWhomTheDeckIsFor) {
  const std::vector<std::string> three_points_de = {"Entstehung", "Ausbrüche", "Schutz"};
  planner_testing::expect_reads({
      // The deck's own pronoun and copula before the phrase of benefit are no point.
      {{"Kannst du mir eine Präsentation über Vulkane machen? Sie ist für meine Nachhilfeschüler aus Bremen.",
        "Entstehung; Ausbrüche; Schutz"},
       "Vulkane", three_points_de, std::nullopt, "de", "meine Nachhilfeschüler aus Bremen"},
      {{"Tu peux faire une présentation sur les abeilles ? Elle est pour les enfants du centre aéré.", "la ruche, le miel, la pollinisation"},
       "Les abeilles", std::vector<std::string>{"la ruche", "le miel", "la pollinisation"}, std::nullopt, "fr",
       "les enfants du centre aéré"},
      {{"Faz uma apresentação sobre o café? Ela é para os voluntários da biblioteca.", "cultivo, torra, preparo"}, "O café",
       std::vector<std::string>{"cultivo", "torra", "preparo"}, std::nullopt, "pt", "os voluntários da biblioteca"},
  });
}

TEST(PlannerReadsWatchers, ThaiNounEndingInOutKeepsTheSubjectForTheAnswerOfWhoWatches) {
  planner_testing::expect_reads({
      {{"ทำสไลด์เรื่องการดูแลผิวช่วงแดดออก", "แม่บ้านในชุมชน", "ครีมกันแดด, หมวก, ดื่มน้ำ"}, "การดูแลผิวช่วงแดดออก",
       std::vector<std::string>{"ครีมกันแดด", "หมวก", "ดื่มน้ำ"}, std::nullopt, "th", "แม่บ้านในชุมชน"},
      {{"ขอสไลด์เรื่องการเตรียมตัวรับมือน้ำท่วมออกมาหน่อย", "ชาวบ้านริมแม่น้ำ"}, std::nullopt, std::nullopt, std::nullopt, "th",
       "ชาวบ้านริมแม่น้ำ"},
  });
}

TEST(PlannerReadsWatchers, ASentenceOfShowingToThemClosedByItsVerb) {
  const std::vector<std::string> three = {"材料", "漬け方", "干し方"};
  planner_testing::expect_reads({
      {{"梅干し作りについてスライドを作ってください。町内会のお年寄りに見せます。", "材料、漬け方、干し方"}, "梅干し作り", three,
       std::nullopt, "ja", "町内会のお年寄り"},
      {{"茶道の基本についてスライドを作って。大学の留学生に説明するつもりです。"}, "茶道の基本", std::nullopt, std::nullopt, "ja",
       "大学の留学生"},
      {{"분리수거 방법 발표 자료 만들어 주세요. 아파트 주민 여러분께 보여 드릴 거예요."}, std::nullopt, std::nullopt, std::nullopt,
       "ko", "아파트 주민 여러분"},
      // An object before the dative makes it a request, not a sentence of whom.
      {{"資料を部長に見せます"}, std::nullopt, std::nullopt, std::nullopt, std::nullopt, nullptr},
  });
}

TEST(PlannerReadsWatchers, HindiListenersAfterTheRequestsVerbStartPastIt) {
  planner_testing::expect_reads({
      {{"योग के फायदे पर 6 स्लाइड तैयार कीजिए दफ़्तर के कर्मचारियों के लिए"}, "योग के फायदे", std::nullopt, 6, "hi",
       "दफ़्तर के कर्मचारियों"},
      {{"पानी बचाने पर 7 स्लाइड बना दो गाँव के किसानों के लिए"}, "पानी बचाने", std::nullopt, 7, "hi", "गाँव के किसानों"},
  });
}

TEST(PlannerReadsWatchers, GermanDativeBeforeTheKindAndWhatIsTold) {
  planner_testing::expect_reads({
      {{"Ich bin Lehrerin und möchte meinen Schülern in einer Präsentation die Fotosynthese erklären."}, "Fotosynthese",
       std::nullopt, std::nullopt, "de", "meinen Schülern"},
      {{"Wir wollen unseren Kunden mit ein paar Folien Solaranlagen vorstellen."}, "Solaranlagen", std::nullopt, std::nullopt, "de",
       "unseren Kunden"},
      {{"Ich möchte meinen Kollegen das neue Ticketsystem zeigen."}, "Das neue Ticketsystem", std::nullopt, std::nullopt, "de",
       "meinen Kollegen"},
  });
}

TEST(PlannerReadsWatchers, TurkishListenersBeforeASubjectClosedByItsPostposition) {
  planner_testing::expect_reads({
      {{"Merhaba, sınıfım için yağmur ormanları hakkında bir sunum hazırlar mısın?"}, "Yağmur ormanları", std::nullopt, std::nullopt,
       std::nullopt, "sınıfım"},
      {{"ekibimiz için müşteri memnuniyeti üzerine bir sunum yapar mısın?"}, "Müşteri memnuniyeti", std::nullopt, std::nullopt,
       std::nullopt, "ekibimiz"},
      {{"Selam, kulübüm için satranç açılışları ile ilgili bir sunum hazırla"}, "Satranç açılışları", std::nullopt, std::nullopt,
       std::nullopt, "kulübüm"},
  });
}

TEST(PlannerReadsWatchers, KoreanWatchersAfterAPoliteQuestionOfMaking) {
  planner_testing::expect_reads({
      {{"김치 담그는 법 발표 자료 좀 만들어 주실 수 있나요? 동네 어르신들이 볼 거예요."}, "김치 담그는 법", std::nullopt,
       std::nullopt, "ko", "동네 어르신들"},
      {{"분리수거 요령 슬라이드 만들어 주시겠어요? 아파트 주민들이 볼 거예요."}, "분리수거 요령", std::nullopt, std::nullopt, "ko",
       "아파트 주민들"},
  });
}

}  // namespace
}  // namespace tessaron::service

namespace tessaron::service {
namespace {

TEST(PlannerReadsWatchers, WhomTheDeckIsShownToByCaseOrAfterAVerbOfShowingIsNoPoint) {
  const std::vector<std::string> none;
  planner_testing::expect_reads({
      // A dative alone names them after the verb and the deck's pronoun; a phrase of place after them is none of theirs.
      {{"Zrób prezentację o ogrodach deszczowych, 6 slajdów", "przedstawię ją radnym gminy podczas sesji"}, std::nullopt, none, 6,
       std::nullopt, "radnym gminy"},
      {{"Udělej prezentaci o včelách, 5 slajdů. Ukázat ji chci rodičům z naší školky."}, std::nullopt, none, 5, std::nullopt,
       "rodičům z naší školky"},
      {{"Сделай презентацию о лисах, 7 слайдов. Представлять её буду коллегам по лаборатории."}, std::nullopt, none, 7,
       std::nullopt, "коллегам по лаборатории"},
      {{"Fă o prezentare despre apicultură, 6 slide-uri. O arăt vecinilor din bloc."}, std::nullopt, none, 6, std::nullopt,
       "vecinilor din bloc"},
      {{"أريد عرضاً عن الزراعة المائية، 5 شرائح. سأعرضه لطلابي في المدرسة"}, std::nullopt, none, 5, std::nullopt, "طلابي في المدرسة"},
      // Turkish writes whose and to whom on the noun that opens the sentence.
      {{"Sınıfıma deprem hazırlığı hakkında sunum yapacağım, yedi slayt olsun"}, "Deprem hazırlığı", std::nullopt, 7, std::nullopt,
       "Sınıfıma"},
      // What the verb of showing leaves behind, its pronoun or a word of time, is no point.
      {{"Preciso de uma apresentação sobre adoção de cães, 5 diapositivos. Vou mostrá-la aos voluntários do nosso abrigo."},
       std::nullopt, none, 5, std::nullopt, "os voluntários do nosso abrigo"},
      {{"Buat presentasi tentang daur ulang kertas, 5 slide. Nanti dipresentasikan di depan pengurus RT."}, std::nullopt, none, 5,
       std::nullopt, "pengurus RT"},
      // Watchers named after the verb may be a long phrase of whose they are.
      {{"Fammi una presentazione sugli uccelli migratori, 5 slide. La vedranno i genitori dei bambini della scuola di musica."},
       std::nullopt, none, 5, std::nullopt, "i genitori dei bambini della scuola di musica"},
      // An ordinal's ending written on with a hyphen stays on the class.
      {{"Fă-mi o prezentare despre vulcani, 5 slide-uri, pentru elevii din clasa a VII-a"}, std::nullopt, std::nullopt, 5,
       std::nullopt, "elevii din clasa a VII-a"},
      // An imperative of showing asks for content: no listeners.
      {{"Zrób prezentację o dzikich kotach, 5 slajdów. Punkty: pokaż dzieciom jak je rozpoznać, gdzie żyją"}, std::nullopt,
       std::nullopt, 5, std::nullopt, nullptr},
  });
}

}  // namespace
}  // namespace tessaron::service

namespace tessaron::service {
namespace {

TEST(PlannerReadsWatchers, WhomTheDeckIsPresentedBeforeOrToInAClauseOfItsOwn) {
  const std::vector<std::string> none;
  planner_testing::expect_reads({
      // In front of people is no place among the points.
      {{"Em cần slide về rừng ngập mặn, 8 slide, để trình bày trước thầy cô và các bạn trong câu lạc bộ sinh học ạ."},
       std::nullopt, none, 8, std::nullopt, "thầy cô và các bạn trong câu lạc bộ sinh học"},
      {{"Kannst du mir eine Präsentation über Vulkane machen?",
        "Auf Englisch bitte, wir bekommen Besuch aus unserer Schwesterschule in Irland und ich präsentiere vor den Schülern."},
       std::nullopt, std::nullopt, std::nullopt, "en", "den Schülern"},
      // A partitive article and a phrase of where they come from stay with them.
      {{"Vorrei una presentazione sui mosaici di Ravenna", "In inglese, perché la presento a dei ricercatori di Oslo"},
       std::nullopt, none, std::nullopt, "en", "dei ricercatori di Oslo"},
      {{"bisa bikinin slide soal batik tulis?", "bahasa Inggris ya, mau aku presentasiin ke teman-teman kantor dari cabang Surabaya"},
       std::nullopt, none, std::nullopt, "en", "teman-teman kantor dari cabang Surabaya"},
      // Thai: "ให้ X ดู" with when they watch after it; "X เป็นคนดู".
      {{"ทำสไลด์เรื่องการปลูกผักสวนครัว 5 สไลด์ ให้ผู้ปกครองดูในงานวันเด็ก"}, std::nullopt, none, 5, std::nullopt, "ผู้ปกครอง"},
      // Korean: a clause joined before the watchers by its connective is none of theirs; a noun of telling before "용".
      {{"사과 농사에 대한 슬라이드 만들어줘. 5장", "과학 시간 발표라 우리 반 애들이 볼 거야"}, std::nullopt, none, 5,
       std::nullopt, "우리 반 애들"},
      {{"안전 수칙에 대한 슬라이드 만들어줘", "직원 교육용이야. 6장으로 해줘"}, std::nullopt, std::nullopt, 6, std::nullopt,
       "직원"},
      // Near miss: a point placed before another is still placed.
      {{"Make a deck on bees: pollination, honey, hives", "put honey before pollination"}, std::nullopt,
       std::vector<std::string>{"honey", "pollination", "hives"}},
  });
}

TEST(PlannerReadsWatchers, ThanksAndClosingsAfterTheQuestionOfWhoWatchesNameNoOne) {
  planner_testing::expect_reads({
      {{"Lav et slideshow om svampe i skoven, 6 slides. Punkter: kantareller, giftige arter, sæson", "Mange tak, det var alt"},
       std::nullopt, std::nullopt, 6, std::nullopt, nullptr},
      {{"사막 식물에 대한 슬라이드 7장 부탁해요. 선인장, 물 저장, 뿌리", "고마워요 이대로 진행해 주세요"}, std::nullopt,
       std::nullopt, 7, std::nullopt, nullptr},
      {{"Make 6 slides on tide pools: anemones, crabs, sea stars", "Thanks, that's it"}, std::nullopt, std::nullopt, 6,
       std::nullopt, nullptr},
      // Near miss: an answer that names them is still read.
      {{"Make 6 slides on tide pools: anemones, crabs, sea stars", "Thanks, it's for my scout troop"}, std::nullopt, std::nullopt,
       6, std::nullopt, "my scout troop"},
  });
}

TEST(PlannerReadsWatchers, PlacesNamesAndSentencesBesideTheListenersStayOutOfThem) {
  const std::vector<std::string> none;
  planner_testing::expect_reads({
      // A name in capitals is no marker of whom, and a phrase of place after it is where, never who.
      {{"ทำสไลด์เรื่อง AI ในโรงเรียน 6 สไลด์"}, std::nullopt, std::nullopt, 6, std::nullopt, nullptr},
      {{"Make slides on AI in farming, 5 slides"}, std::nullopt, std::nullopt, 5, std::nullopt, nullptr},
      // A full stop ends them, whatever case the next sentence opens with.
      {{"need a short deck on composting, 6 slides, for retired teachers. what goes in, what stays out, turning the pile"},
       std::nullopt, std::vector<std::string>{"what goes in", "what stays out", "turning the pile"}, 6, std::nullopt,
       "retired teachers"},
      // Thai answer: the sentence of who watches beside one about the occasion.
      {{"ช่วยทำสไลด์เรื่องการเลี้ยงปลาหน่อย", "เอาไปใช้ในค่ายลูกเสือ รุ่นน้องในค่ายเป็นคนดู"}, std::nullopt, std::nullopt,
       std::nullopt, std::nullopt, "รุ่นน้องในค่าย"},
  });
}

}  // namespace
}  // namespace tessaron::service

namespace tessaron::service {
namespace {

TEST(PlannerReadsWatchers, WhereOrWhyTheDeckIsShownIsNoPointAndAHedgeIsNoneOfThem) {
  const std::vector<std::string> none;
  planner_testing::expect_reads({
      // The lesson or gathering it is shown in, said with the deck's copula, a verb of presenting or a purpose of showing.
      {{"Zrób slajdy o wulkanach, 6 slajdów", "To na lekcję geografii"}, std::nullopt, none, 6},
      {{"Make slides about owls, 6 slides", "It's for a biology lesson"}, std::nullopt, none, 6},
      {{"宇宙開発についてスライド6枚作って", "授業で発表するやつ"}, std::nullopt, none, 6},
      {{"दोस्त की शादी में दिखाने के लिए एक स्लाइडशो चाहिए, 'हमारी दोस्ती' नाम से, 10 स्लाइड्स"}, std::nullopt, none, 10},
      // Near miss: a lesson named as what the deck covers stays a point.
      {{"Make slides about owls, 6 slides. Points: hunting at night, a lesson in camouflage"}, std::nullopt,
       std::vector<std::string>{"hunting at night", "a lesson in camouflage"}, 6},
      // A group of our own it is presented in watches it; a time after them is none of them.
      {{"Haz una presentación de 6 diapositivas sobre los castillos de Castilla. Voy a presentarla en mi grupo de historia el lunes."},
       std::nullopt, none, 6, std::nullopt, "mi grupo de historia"},
      // Hindi: whom something is explained to, with what they are told between them and the verb.
      {{"मैं एक शिक्षक हूँ। अगले महीने किसानों को मिट्टी की जाँच के बारे में समझाना है। 'मिट्टी की सेहत' पर 5 स्लाइड्स बना दीजिए।"},
       std::nullopt, std::nullopt, 5, std::nullopt, "किसानों"},
      // Those a gathering it is shown at is held with watch it; an emoji before the verb leaves no point.
      {{"Haceme una presentación de 5 diapos sobre el tango 💃 La voy a mostrar en un intercambio con alumnos franceses"},
       std::nullopt, none, 5, std::nullopt, "alumnos franceses"},
      // A place after the people shown to goes with them, article and all.
      {{"Fais-moi un diaporama sur le fromage, 5 diapositives. Je le présente à des étudiants belges à la fromagerie"},
       std::nullopt, none, 5, std::nullopt, "des étudiants belges à la fromagerie"},
      // A hedge after who listens is none of them.
      {{"深海魚についてスライド作って", "聞くのは部活の後輩って感じ。5枚で"}, std::nullopt, std::nullopt, 5, std::nullopt,
       "部活の後輩"},
  });
}

// A sentence of context that says who comes, who watches or where the deck is told is read for its listeners by its
// structure (a role and a copula in either order, a verb of watching with its auxiliary and the deck's pronoun in any
// order, a first person showing it to people in the dative, a club it is told at) and is never a point.
TEST(PlannerReadsWatchers, SentenceOfWhoComesOrWatchesNamesThemAndIsNoPoint) {
  const std::vector<std::string> none;
  planner_testing::expect_reads({
      {{"Make a deck on tide pools, 5 slides.", "Those attending will be retired teachers."}, std::nullopt, none, 5,
       std::nullopt, "retired teachers"},
      {{"Deck about bike lanes, 5 slides. Speaking at a neighbourhood meeting, so the audience is local shop owners."},
       std::nullopt, none, 5, std::nullopt, "local shop owners"},
      {{"Przygotuj prezentację o grzybach, 5 slajdów. Słuchać jej będą harcerze z naszej drużyny."}, std::nullopt, none, 5,
       std::nullopt, "harcerze z naszej drużyny"},
      {{"Udělej prezentaci o houbách, 5 snímků. Budou ji sledovat žáci čtvrté třídy."}, std::nullopt, none, 5, std::nullopt,
       "žáci čtvrté třídy"},
      {{"Udělej prezentaci o včelách, 5 snímků. Ukážu ji rodičům z naší školky."}, std::nullopt, none, 5, std::nullopt,
       "rodičům z naší školky"},
      {{"Tee esitys aiheesta sienestys, viisi diaa. Kuulijoina on eläkeläisiä."}, std::nullopt, none, 5, std::nullopt,
       "eläkeläisiä"},
      // The listeners first and the role after the copula.
      {{"Lag 5 lysbilder om soppturer i skogen. Elevene blir publikum."}, std::nullopt, none, 5, std::nullopt, "Elevene"},
      // Hebrew writes "for" on the noun.
      {{"אני רוצה מצגת על פטריות", "המצגת מיועדת להורים של הגן"}, std::nullopt, none, std::nullopt, std::nullopt, "הורים של הגן"},
      // Hungarian: the dative, the verb of holding it and where, after it.
      {{"Készíts egy öt diás bemutatót a gombákról. Nyugdíjasoknak tartom a klubban."}, std::nullopt, none, 5, std::nullopt,
       "Nyugdíjasoknak"},
      // A club it is told at names them when nothing else does.
      {{"Make 5 slides on chess openings, I'm presenting them at our chess society."}, std::nullopt, none, 5, std::nullopt,
       "our chess society"},
      {{"Mach mir 5 Folien über Schacheröffnungen, ich erzähle darüber im Schachverein."}, std::nullopt, none, 5, std::nullopt,
       "Schachverein"},
      // A club that is part of the subject, and an English "a" after a verb, name no one.
      {{"5 slides about the history of the golf club in St Andrews"}, "The history of the golf club in St Andrews", none, 5,
       std::nullopt, nlohmann::json()},
      {{"Make 4 slides on founding a hiking club: routes, fees, insurance"}, std::nullopt,
       std::vector<std::string>{"routes", "fees", "insurance"}, std::nullopt, std::nullopt, nlohmann::json()},
      {{"Make 4 slides on audience engagement: polls, questions and stories"}, std::nullopt,
       std::vector<std::string>{"polls", "questions", "stories"}, std::nullopt, std::nullopt, nlohmann::json()},
  });
}

// Listeners keep a place of their own ("a Torino") but end before the gathering they are told at ("en la reunión",
// "at the meeting of", "trong buổi họp").
TEST(PlannerReadsWatchers, ListenersEndBeforeTheGatheringTheyAreToldAt) {
  planner_testing::expect_reads({
      {{"Làm giúp mình 5 slide về cách tiết kiệm điện, để thuyết trình cho cư dân tại buổi họp tổ dân phố."}, std::nullopt,
       std::nullopt, 5, std::nullopt, "cư dân"},
      {{"Make 5 slides about rainwater tanks to show to the residents at the meeting of the housing board."}, std::nullopt,
       std::nullopt, 5, std::nullopt, "the residents"},
      {{"Preparami 5 slide sulle api, le mostro a un gruppo di pensionati a Torino."}, std::nullopt, std::nullopt, 5, std::nullopt,
       "un gruppo di pensionati a Torino"},
      // A class code ending in a figure is no range of numbers: the marker of the subject after it ends them.
      {{"Fais-moi des diapos pour le groupe 4A sur les marées"}, "Les marées", std::nullopt, std::nullopt, std::nullopt,
       "le groupe 4A"},
      {{"I'm preparing a talk for my group P7 about frogs. 5 slides"}, "Frogs", std::nullopt, 5, std::nullopt, "my group P7"},
      // A conjunction and the deck's pronoun open the clause that names them.
      {{"मुझे 'सौर ऊर्जा' पर प्रेजेंटेशन चाहिए। पाँच स्लाइड बनाइए और यह गाँव के किसानों के लिए है"}, std::nullopt, std::nullopt,
       std::nullopt, std::nullopt, "गाँव के किसानों"},
      // A name after the listeners' "à" stays theirs as well.
      {{"Fais-moi 5 diapositives sur les abeilles, je les présente à des retraités à Lyon."}, std::nullopt, std::nullopt, 5,
       std::nullopt, "des retraités à Lyon"},
  });
}

// Whom a deck is shown to after the kind or a purpose of showing: Dutch "aan", Danish "til", and the deck's pronoun
// written on the verb in any gender and number.
TEST(PlannerReadsWatchers, ListenersAfterAMarkerOfWhomOrAPurposeOfShowing) {
  planner_testing::expect_reads({
      {{"Kun je 6 dia's maken over zuurdesem? Ik presenteer ze aan onze leden. Onderwerpen: starter, deeg, bakken"}, std::nullopt,
       std::vector<std::string>{"starter", "deeg", "bakken"}, 6, std::nullopt, "onze leden"},
      {{"Jeg vil gerne have 5 slides om bier til vores medlemmer"}, std::nullopt, std::nullopt, 5, std::nullopt, "vores medlemmer"},
      {{"Necesito 5 diapositivas sobre el reciclaje de vidrio para presentarlas a los socios del club."}, std::nullopt,
       std::nullopt, 5, std::nullopt, "los socios del club"},
      {{"Mi servono 5 slide sul compostaggio per presentarle ai condomini."}, std::nullopt, std::nullopt, 5, std::nullopt,
       "i condomini"},
      // After the kind of the deck and "ke": guests, whatever they are called.
      {{"Tolong buat slide tentang kopi Gayo, 5 slide.", "Nanti saya presentasikan ke tamu dari Korea"}, std::nullopt, std::nullopt,
       5, std::nullopt, "tamu dari Korea"},
  });
}

}  // namespace
}  // namespace tessaron::service
