// Listeners read in more shapes: after a verb of presenting, before "的", and in an answer that goes on to
// ask for something else.
#include "planner_test_support.h"

namespace tessaron::service {
namespace {

using planner_testing::ReadCase;
using Points = std::vector<std::string>;

TEST(PlannerReadsListenerShapes, AnswerNamingListenersEndsWhereTheAskingClauseStarts) {
  planner_testing::expect_reads({
      {{"Ik wil een presentatie over kaas maken", "Spaanse studenten, dus graag in het Spaans"}, std::nullopt, std::nullopt,
       std::nullopt, "es", "Spaanse studenten"},
      {{"Quiero una presentación sobre el café", "Turistas alemanes, así que en alemán por favor"}, std::nullopt, std::nullopt,
       std::nullopt, "de", "Turistas alemanes"},
      {{"Quero uma apresentação sobre vinho do Porto", "Turistas franceses, então em francês por favor"}, std::nullopt, std::nullopt,
       std::nullopt, "fr", "Turistas franceses"},
      {{"Сделай презентацию о Байкале", "Студенты из Китая, поэтому на английском, пожалуйста"}, std::nullopt, std::nullopt,
       std::nullopt, "en", "Студенты из Китая"},
      {{"Vorrei una presentazione sul vino", "Studenti americani, quindi in inglese per favore"}, std::nullopt, std::nullopt,
       std::nullopt, "en", "Studenti americani"},
      {{"อยากได้สไลด์เรื่องการปลูกข้าว", "นักเรียนญี่ปุ่นค่ะ ทำเป็นภาษาญี่ปุ่นนะคะ"}, std::nullopt, std::nullopt, std::nullopt,
       "ja", "นักเรียนญี่ปุ่น"},
      {{"أريد عرضا عن تاريخ القهوة", "موظفي البنك، واجعل العرض باللغة الإسبانية"}, std::nullopt, std::nullopt, std::nullopt,
       "es", "موظفي البنك"},
      {{"プレゼンを作ってください", "日本茶の歴史", "お茶好きの留学生です。フランス語で作ってください"}, std::nullopt, std::nullopt,
       std::nullopt, "fr", "お茶好きの留学生"},
      {{"발표 자료 만들어 주세요", "김치 담그기", "외국인 유학생이에요. 영어로 만들어 주세요"}, std::nullopt, std::nullopt, std::nullopt,
       "en", "외국인 유학생"},
  });
}

TEST(PlannerReadsListenerShapes, ListenersAfterAVerbOfPresentingOrBeforeTheKind) {
  planner_testing::expect_reads({
      {{"I'm giving a talk on forklift safety to new warehouse employees next month."}, std::nullopt, std::nullopt, std::nullopt,
       "en", "new warehouse employees"},
      {{"We present our findings on river pollution to local residents"}, std::nullopt, std::nullopt, std::nullopt, "en",
       "local residents"},
      {{"Ich halte morgen einen Vortrag über Bienenhaltung vor unseren Kunden."}, std::nullopt, std::nullopt, std::nullopt, "de",
       "unseren Kunden"},
      {{"Voy a dar una charla sobre reciclaje a nuevos voluntarios"}, std::nullopt, std::nullopt, std::nullopt, "es",
       "nuevos voluntarios"},
      {{"Devo fare una presentazione sul compostaggio a nuovi colleghi"}, std::nullopt, std::nullopt, std::nullopt, std::nullopt,
       "nuovi colleghi"},
      {{"給高中生的水循環簡報，八頁"}, std::nullopt, std::nullopt, 8, "zh", "高中生"},
      {{"帮我做一个给退休老人的防诈骗PPT"}, "防诈骗", std::nullopt, std::nullopt, "zh", "退休老人"},
      // A verb after "to" is no listeners, nor is a time after "vor".
      {{"I'm giving a talk on seed funding to convince investors"}, std::nullopt, std::nullopt, std::nullopt, "en", nullptr},
      {{"Ich halte einen Vortrag über Bienenhaltung vor meinem Urlaub"}, std::nullopt, std::nullopt, std::nullopt, "de", nullptr},
  });
}

TEST(PlannerReadsListenerShapes, ListenersByPostpositionsFramesAndClausesOfTheirOwn) {
  planner_testing::expect_reads({
      {{"茶道の基本についてのスライド、留学生向けで"}, std::nullopt, std::nullopt, std::nullopt, "ja", "留学生"},
      {{"水泳教室のスライド、12枚で小学生向けに。"}, std::nullopt, std::nullopt, 12, "ja", "小学生"},
      {{"제주도 여행에 관한 발표를 만들어 주세요. 혼자 여행 준비하는 대학생들 대상이에요."}, std::nullopt, std::nullopt, std::nullopt, "ko",
       "혼자 여행 준비하는 대학생들"},
      {{"أحتاج عرضا عن الزراعة المائية، موجه إلى ضيوف المعرض"}, std::nullopt, std::nullopt, std::nullopt, std::nullopt,
       "ضيوف المعرض"},
      {{"İklim değişikliği üzerine 6 slaytlık bir sunum, sınıfım için"}, std::nullopt, std::nullopt, 6, std::nullopt, "sınıfım"},
      {{"Kan du göra en presentation om fjällvandring för sommarstudenter?"}, std::nullopt, std::nullopt, std::nullopt, std::nullopt,
       "sommarstudenter"},
      {{"Eine Präsentation über Arbeitsschutz, 6 Folien, für den Vertrieb"}, std::nullopt, std::nullopt, 6, "de", "den Vertrieb"},
      {{"อยากได้สไลด์เรื่องการออมเงิน 8 สไลด์ สำหรับพนักงานใหม่"}, std::nullopt, std::nullopt, 8, "th", "พนักงานใหม่"},
      {{"Make a deck on Python basics for students who are new to coding"}, std::nullopt, std::nullopt, std::nullopt, "en",
       "students who are new to coding"},
      {{"Tolong buat slide tentang menabung untuk mahasiswa baru yang mau magang."}, std::nullopt, std::nullopt, std::nullopt, "id",
       "mahasiswa baru yang mau magang"},
  });
}

TEST(PlannerReadsListenerShapes, LabelOfListenersLeavesItsOwnVerbTheCopulaAndClosingThanks) {
  planner_testing::expect_reads({
      {{"Làm slide về nuôi ong.", "Khán giả nghe là hội viên câu lạc bộ làm vườn."}, "Nuôi ong", Points{}, std::nullopt, "vi",
       "hội viên câu lạc bộ làm vườn"},
      {{"Una presentación sobre las abejas. El público son jubilados del barrio."}, "Las abejas", Points{}, std::nullopt, "es",
       "jubilados del barrio"},
      {{"양봉에 대한 발표 자료 만들어 주세요", "청중은 동네 어르신들이에요 감사합니다"}, "양봉", Points{}, std::nullopt, "ko",
       "동네 어르신들"},
      {{"A deck on bees. Audience: the night shift nurses, thanks!"}, "Bees", Points{}, std::nullopt, "en", "the night shift nurses"},
      // The word as a noun of the subject is still no label.
      {{"A deck on the public sector, and the budget is tight"}, std::nullopt, std::nullopt, std::nullopt, "en", nullptr},
  });
}

TEST(PlannerReadsListenerShapes, TurkishDativeBeforeAVerbOfPresentingNamesListeners) {
  planner_testing::expect_reads({
      {{"Arıcılık hakkında sunum lazım", "Mahalle sakinlerine anlatacağım. altı slayt olsun"}, "Arıcılık", Points{}, 6, std::nullopt,
       "Mahalle sakinlerine"},
      {{"Köy okulundaki öğrencilerime bal arılarını tanıtacağım, sunum İngilizce olsun"}, "Bal arıları", Points{}, std::nullopt, "en",
       "Köy okulundaki öğrencilerime"},
      // A place in the locative before them is where it is given.
      {{"Fabrikamızda yeni gelen teknisyenlere yangın güvenliği eğitimi vereceğim"}, std::nullopt, std::nullopt, std::nullopt,
       std::nullopt, "yeni gelen teknisyenlere"},
      // A dative with no verb of presenting names no one.
      {{"Kahve demleme üzerine sunum hazırla, slaytlara fotoğraf koy"}, "Kahve demleme", std::nullopt, std::nullopt, std::nullopt,
       nullptr},
  });
}

TEST(PlannerReadsListenerShapes, SentenceOfShowingOrWatchingTheDeckNamesOnlyListeners) {
  planner_testing::expect_reads({
      {{"Mi prepari 6 slide sulle api? Le vedranno gli ospiti dell'agriturismo."}, "Api", Points{}, 6, std::nullopt,
       "gli ospiti dell'agriturismo"},
      {{"Presentación sobre las abejas. La miran los vecinos de mi calle."}, "Las abejas", Points{}, std::nullopt, "es",
       "los vecinos de mi calle"},
      // "al" holds the article of whom it is given to.
      {{"Presentación sobre la apicultura. La voy a dar al grupo de jubilados del barrio"}, "La apicultura", Points{}, std::nullopt, "es",
       "el grupo de jubilados del barrio"},
      {{"Gör en presentation om bin. Vi ska visa den för hembygdsföreningen. Punkter: drottningen, honung"}, "Bin",
       Points{"drottningen", "honung"}, std::nullopt, std::nullopt, "hembygdsföreningen"},
      // The clitic before a verb of looking at something else, and showing how, name no one.
      {{"Presentación sobre las abejas. Lo miran todo con lupa: colmenas, flores"}, "Las abejas", Points{"colmenas", "flores"},
       std::nullopt, "es", nullptr},
      {{"En presentation om bin. Jag ska visa hur honung görs"}, "Bin", Points{"Jag ska visa hur honung görs"}, std::nullopt,
       std::nullopt, nullptr},
  });
}

TEST(PlannerReadsListenerShapes, InFrontOfWhomOrForWhomWrittenOnTheNounNamesListeners) {
  planner_testing::expect_reads({
      // A word of whom inside a quoted title belongs to the title.
      {{"Làm 6 slide về \"Nước sạch cho mọi nhà\" trước hội đồng xã nhé"}, "Nước sạch cho mọi nhà", Points{}, 6, "vi", "hội đồng xã"},
      {{"أحتاج عرضاً عن الزراعة المنزلية", "سأعرضه أمام أعضاء النادي"}, "الزراعة المنزلية", Points{}, std::nullopt, std::nullopt,
       "أعضاء النادي"},
      {{"أريد عرضاً عن النحل لموظفينا في المصنع"}, "النحل", Points{}, std::nullopt, std::nullopt, "موظفينا في المصنع"},
      // A plural joined to the noun after it, which takes the article.
      {{"أريد عرضاً بعنوان \"الطاقة الشمسية\" لمهندسي الشركة"}, "الطاقة الشمسية", Points{}, std::nullopt, std::nullopt, "مهندسي الشركة"},
      // Near misses: a quoted title with "for", and a noun that opens with the letter of "for" but names no one.
      {{"Make a deck titled \"Cooking for one\", 5 slides"}, "Cooking for one", Points{}, 5, "en", nullptr},
      {{"أريد عرضاً عن لغة الإشارة"}, "لغة الإشارة", Points{}, std::nullopt, std::nullopt, nullptr},
  });
}

TEST(PlannerReadsListenerShapes, PurposeOrOccasionHeadingAPhraseOfForNamesNoListeners) {
  planner_testing::expect_reads({
      {{"Tolong buatkan slide untuk presentasi kelas tentang hutan bakau, 6 slide"}, "Hutan bakau", std::nullopt, 6, std::nullopt,
       nullptr},
      {{"मेरी बेटी के कॉलेज असाइनमेंट के लिए जल संरक्षण पर 8 स्लाइड बना दो"}, "जल संरक्षण", std::nullopt, 8, std::nullopt, nullptr},
      // People heading it are the listeners still, and a noun that names both a class and its people.
      {{"मेरे पड़ोसियों के लिए जल संरक्षण पर 8 स्लाइड बना दो"}, "जल संरक्षण", std::nullopt, 8, std::nullopt, "मेरे पड़ोसियों"},
      {{"Slides on the water cycle for my class, 6 slides"}, "The water cycle", std::nullopt, 6, "en", "my class"},
      // A second object after whom it is shown to is no part of them.
      {{"A deck on knots. I want to show my nephews some useful knots"}, "Knots", std::nullopt, std::nullopt, "en", "my nephews"},
  });
}

TEST(PlannerReadsListenerShapes, KoreanWhomBeforeWhatIsToldOrATrainingOfTheirUse) {
  planner_testing::expect_reads({
      // Those who do, in "-자", before a noun of training and "용", are whom it is for.
      {{"양봉에 대한 발표 자료 만들어 주세요", "봉사자 교육용이에요"}, "양봉", Points{}, std::nullopt, "ko", "봉사자"},
      // A dative on people, then what is told with its particle, then the verb of telling.
      {{"저는 양봉가인데요 동네 주민들께 꿀벌 돌보는 법을 알려드리려고 해요"}, std::nullopt, Points{}, std::nullopt, "ko", "동네 주민들"},
      {{"꿀벌 발표 자료 만들어 주세요. 아이들에게 꿀벌 사진을 보여 주고 싶어요"}, "꿀벌", std::nullopt, std::nullopt, "ko", "아이들"},
  });
}

TEST(PlannerReadsListenerShapes, ThoseAGatheringOfSeveralWordsIsHeldWithWatchIt) {
  planner_testing::expect_reads({
      {{"Soạn slide về nuôi ong cho buổi hội nghị với các chủ trang trại trong xã, 7 slide"}, "Nuôi ong", Points{}, 7, "vi",
       "các chủ trang trại trong xã"},
      {{"I'm giving a talk on bees for a group of local beekeepers"}, std::nullopt, std::nullopt, std::nullopt, "en",
       "a group of local beekeepers"},
  });
}

TEST(PlannerReadsListenerShapes, ThaiParticleClosingWhomTaughtIsNoPartOfThem) {
  planner_testing::expect_reads({
      {{"อยากได้สไลด์แปดหน้า เรื่องการทำขนมไทย ไว้สอนนักท่องเที่ยวที่ร้านอ่ะ"}, "การทำขนมไทย", Points{}, 8, "th", "นักท่องเที่ยวที่ร้าน"},
  });
}

TEST(PlannerReadsListenerShapes, MothersAndFathersNamedAsParentsCallThemAreListeners) {
  planner_testing::expect_reads({
      {{"Quiero unas diapositivas sobre el sueño infantil para las mamás. Temas: siestas, rutinas."}, std::nullopt, std::nullopt,
       std::nullopt, std::nullopt, "las mamás"},
      {{"Make slides about packed lunches for the dads. Topics: fruit, water."}, std::nullopt, std::nullopt, std::nullopt,
       std::nullopt, "the dads"},
      {{"Maak een presentatie over zakgeld voor de ouders. Onderwerpen: sparen, uitgeven."}, std::nullopt, std::nullopt,
       std::nullopt, std::nullopt, "de ouders"},
      {{"Faz uns slides sobre vacinas para as mães. Temas: calendário, efeitos."}, std::nullopt, std::nullopt, std::nullopt,
       std::nullopt, "as mães"},
  });
}

TEST(PlannerReadsListenerShapes, ListenersOfAPurposeOfTalkingWithThem) {
  planner_testing::expect_reads({
      {{"làm slide về ăn uống lành mạnh, để nói với các bác nông dân trong xã"}, std::nullopt, std::nullopt, std::nullopt,
       std::nullopt, "các bác nông dân trong xã"},
      {{"prepara diapositivas sobre el reciclaje, para hablar con los vecinos del barrio"}, std::nullopt, std::nullopt,
       std::nullopt, std::nullopt, "los vecinos del barrio"},
      {{"buat slide tentang menabung, untuk berbicara dengan warga kampung"}, std::nullopt, std::nullopt, std::nullopt,
       std::nullopt, "warga kampung"},
      {{"Folien über Mülltrennung, um mit den Nachbarn im Haus zu sprechen"}, std::nullopt, std::nullopt, std::nullopt,
       std::nullopt, "den Nachbarn im Haus"},
  });
}

TEST(PlannerReadsListenerShapes, AnOccasionNamedAfterTheListenersLeavesThemStanding) {
  planner_testing::expect_reads({
      // The occasion a deck is for, said later, names no one.
      {{"Make a deck about tide pools", "for the scouts of troop 12", "it's for the summer exchange"}, std::nullopt, std::nullopt,
       std::nullopt, std::nullopt, "the scouts of troop 12"},
      {{"Maak een presentatie over vulkanen", "voor de leerlingen van klas 3", "het is voor een uitwisseling"}, std::nullopt,
       std::nullopt, std::nullopt, std::nullopt, "de leerlingen van klas 3"},
      // "the family reunion": the people before an occasion say whose it is.
      {{"I'd like a slideshow about my grandpa's farm for the family reunion. It'll be mostly cousins from Peru."}, std::nullopt,
       std::nullopt, std::nullopt, std::nullopt, "cousins from Peru"},
      {{"Je veux un diaporama sur le jardin de ma tante. Ce seront surtout des voisins du quartier."}, std::nullopt, std::nullopt,
       std::nullopt, std::nullopt, "des voisins du quartier"},
      {{"Ich brauche Folien über den Hof meines Opas. Es werden vor allem Nachbarn aus dem Dorf sein."}, std::nullopt,
       std::nullopt, std::nullopt, std::nullopt, "Nachbarn aus dem Dorf"},
      {{"Ik wil dia's over de boerderij van mijn opa. Er komen vooral buren uit het dorp."}, std::nullopt, std::nullopt,
       std::nullopt, std::nullopt, "buren uit het dorp"},
      // Near miss: what it will be like names no one.
      {{"I'd like a slideshow about my grandpa's farm. It'll be fun and short."}, std::nullopt, std::nullopt, std::nullopt,
       std::nullopt, nullptr},
  });
}

TEST(PlannerReadsListenerShapes, MarksAroundListenersComeOff) {
  planner_testing::expect_reads({
      // A label's value is kept whole, the occasion with them.
      {{"Need 4 slides on choosing a bike helmet. Audience: kids at our town's safety day."}, std::nullopt, std::nullopt,
       std::nullopt, std::nullopt, "kids at our town's safety day"},
      {{"Brauche 4 Folien über Fahrradhelme. Zielgruppe: Eltern beim Sommerfest unserer Kita."}, std::nullopt, std::nullopt,
       std::nullopt, std::nullopt, "Eltern beim Sommerfest unserer Kita"},
      // Thai writes its particle on a class code's figure.
      {{"อยากได้สไลด์เรื่องระบบสุริยะให้นักเรียนป.5ค่ะ"}, std::nullopt, std::nullopt, std::nullopt, std::nullopt, "นักเรียนป.5"},
      // Korean: a noun of what is done between the people and "용"; those the deck is shown to over a gathering's attendees.
      {{"동아리 신입생들 오리엔테이션용으로 발표자료 필요해요. 주제는 안전 수칙"}, std::nullopt, std::nullopt, std::nullopt,
       std::nullopt, "동아리 신입생들"},
      {{"직원 워크숍 때 팀장님들께 보여드릴 슬라이드 부탁드려요. 주제는 예산이에요."}, std::nullopt, std::nullopt, std::nullopt,
       std::nullopt, "팀장님들"},
  });
}

}  // namespace
}  // namespace tessaron::service

namespace tessaron::service {
namespace {

using planner_testing::ReadCase;
using Points = std::vector<std::string>;
using nlohmann::json;

// A relative or a participle after the people says which of them watch; it stays with them, set apart by a comma too.
TEST(PlannerReadsListenerShapes, QualifierAfterPeopleStaysWithThem) {
  planner_testing::expect_reads({
      {{"Could you draft a talk for students who just started at our school about the library - opening hours, borrowing, "
        "printing. Six slides."},
       std::nullopt, Points{"opening hours", "borrowing", "printing"}, 6, std::nullopt, "students who just started at our school"},
      {{"Slides on tomato growing: seeds, watering, pests", "its for families new to gardening"}, std::nullopt,
       Points{"seeds", "watering", "pests"}, std::nullopt, std::nullopt, "families new to gardening"},
      {{"slides about screen time for kids", "it's for parents worried about bedtime"}, std::nullopt, std::nullopt, std::nullopt,
       std::nullopt, "parents worried about bedtime"},
      {{"Сделай презентацию про Эрмитаж", "для студентов, которые приехали по обмену"}, std::nullopt, std::nullopt, std::nullopt,
       std::nullopt, "студентов, которые приехали по обмену"},
      // where a comma sets off only a remark about them, the remark is no part of who they are
      {{"necesito unas diapos sobre el compostaje", "para mi grupo de vecinos, que son principiantes"}, std::nullopt, std::nullopt,
       std::nullopt, std::nullopt, "mi grupo de vecinos"},
      {{"slides on birdwatching", "for my hiking club, who are mostly beginners"}, std::nullopt, std::nullopt, std::nullopt,
       std::nullopt, "my hiking club"},
      {{"Presentazione sul compostaggio: cosa mettere, tempi, errori", "è per le famiglie che vivono in condominio"}, std::nullopt,
       Points{"cosa mettere", "tempi", "errori"}, std::nullopt, std::nullopt, "le famiglie che vivono in condominio"},
      // A marker after people with no participle before it still opens the subject.
      {{"slides for my students about volcanoes"}, "Volcanoes", std::nullopt, std::nullopt, std::nullopt, "my students"},
  });
}

// "its for", "thats for", "c est pour": a contraction typed without its apostrophe reads as the contraction; "its" before a
// noun stays the possessive.
TEST(PlannerReadsListenerShapes, ContractionTypedWithoutApostrophe) {
  planner_testing::expect_reads({
      {{"I need slides on composting: bins, worms, timing", "thats for the new volunteers"}, std::nullopt,
       Points{"bins", "worms", "timing"}, std::nullopt, std::nullopt, "the new volunteers"},
      {{"Je veux une présentation sur le compost : bacs, vers, durée", "c est pour les bénévoles"}, std::nullopt,
       Points{"bacs", "vers", "durée"}, std::nullopt, std::nullopt, "les bénévoles"},
      {{"slides on composting: its history and its benefits"}, std::nullopt, Points{"its history", "its benefits"}},
  });
}

// "it's mostly retirees", "ce sont surtout des retraités": a present copula with a word of how many of them names those
// present; "it's mostly photos" names no one.
TEST(PlannerReadsListenerShapes, PresentCopulaWithShareNamesThem) {
  planner_testing::expect_reads({
      {{"Cast on, knit stitch, purl stitch. That's what I'll teach at the library's craft night, can you make slides for it?",
        "no more than 6 slides please, it's mostly retirees and they like big text"},
       std::nullopt, Points{"Cast on", "knit stitch", "purl stitch"}, 6, std::nullopt, "retirees"},
      {{"Slides on tomato growing: seeds, watering, pests", "ce sont surtout des retraités, ils aiment les gros caractères"},
       std::nullopt, Points{"seeds", "watering", "pests"}, std::nullopt, std::nullopt, "des retraités"},
      {{"Präsentation über Kompost: Material, Zeit, Fehler", "es sind vor allem Rentner"}, std::nullopt, std::nullopt, std::nullopt,
       std::nullopt, "Rentner"},
      {{"Una presentación sobre el huerto: semillas, riego, plagas", "son sobre todo jubilados"}, std::nullopt, std::nullopt,
       std::nullopt, std::nullopt, "jubilados"},
  });
}

// A word that names a kind of gathering, a figure after it, names their class: "class 4 के बच्चों".
TEST(PlannerReadsListenerShapes, NumberedClassBeforeHindiListeners) {
  planner_testing::expect_reads({
      {{"मुझे solar system पर presentation बनानी है", "points: 1) सूरज 2) चाँद. class 4 के बच्चों के लिए, 8 slides"}, std::nullopt,
       std::nullopt, 8, std::nullopt, "class 4 के बच्चों"},
      {{"मुझे पानी बचाने पर presentation चाहिए। class 6 के छात्रों के लिए"}, std::nullopt, std::nullopt, std::nullopt, std::nullopt,
       "class 6 के छात्रों"},
  });
}

// "güzel olmuş", "ficou ótimo", "sieht gut aus": approval of how it turned out names no listeners.
TEST(PlannerReadsListenerShapes, ApprovalOfHowItTurnedOutNamesNoOne) {
  planner_testing::expect_reads({
      {{"Sunum: kompost yapımı, malzemeler, hatalar", "tamam, güzel olmuş"}, std::nullopt, std::nullopt, std::nullopt, std::nullopt,
       json(nullptr)},
      {{"Apresentação sobre compostagem: materiais, tempo, erros", "ok, ficou ótimo"}, std::nullopt, std::nullopt, std::nullopt,
       std::nullopt, json(nullptr)},
      {{"Präsentation über Kompost: Material, Zeit, Fehler", "ja, sieht gut aus"}, std::nullopt, std::nullopt, std::nullopt,
       std::nullopt, json(nullptr)},
  });
}

// "für die neuen Mitglieder eine kleine Präsentation machen": people named after "for" with the kind asked for right after
// them, an adjective or two before it, are those it is made for.
TEST(PlannerReadsListenerShapes, PeopleBeforeTheKindAskedAreThoseItIsMadeFor) {
  planner_testing::expect_reads({
      {{"Ich möchte für die neuen Mitglieder eine kleine Präsentation über Vogelschutz machen"}, "Vogelschutz", std::nullopt,
       std::nullopt, std::nullopt, "die neuen Mitglieder"},
      {{"Je voudrais préparer pour les parents d'élèves une courte présentation sur la cantine"}, std::nullopt, std::nullopt,
       std::nullopt, std::nullopt, "les parents d'élèves"},
      {{"Quero fazer para os novos voluntários uma apresentação sobre reciclagem"}, std::nullopt, std::nullopt, std::nullopt,
       std::nullopt, "os novos voluntários"},
      // A gathering after a verb is where they come, no kind asked for.
      {{"Slides on saving for a first home: deposits, schemes", "It's for young couples coming to a library workshop."},
       std::nullopt, Points{"deposits", "schemes"}, std::nullopt, std::nullopt, "young couples coming to a library workshop"},
  });
}

// People of one's own who want to know, named as the subject before the request, are those it is made for; without a
// possessive the clause may be about anyone.
TEST(PlannerReadsListenerShapes, PeopleWhoWantToKnowNamedBeforeTheRequest) {
  planner_testing::expect_reads({
      {{"My partner's grandparents are curious about what I do — can you make a 5 slide deck explaining my job as a baker? "
        "Just the basics: dough, ovens, early mornings."},
       std::nullopt, Points{"dough", "ovens", "early mornings"}, 5, std::nullopt, "My partner's grandparents"},
      {{"Meine Nachbarn wollen wissen, was ich mache. Kannst du eine Präsentation über meinen Beruf als Imker machen? Bienen, "
        "Honig, Winter."},
       std::nullopt, Points{"Bienen", "Honig", "Winter"}, std::nullopt, std::nullopt, "Meine Nachbarn"},
      {{"Mis alumnos siempre preguntan por mi trabajo. ¿Puedes hacer una presentación sobre el oficio de carpintero? Madera, "
        "herramientas, seguridad."},
       std::nullopt, std::nullopt, std::nullopt, std::nullopt, "Mis alumnos"},
      {{"Mes collègues veulent savoir ce que je fais. Tu peux faire une présentation sur mon métier de boulanger ? Pâte, four, "
        "horaires."},
       std::nullopt, std::nullopt, std::nullopt, std::nullopt, "Mes collègues"},
      {{"The neighbours are curious about bees. Can you make slides on beekeeping: hives, honey, winter"}, "Beekeeping",
       Points{"hives", "honey", "winter"}, std::nullopt, std::nullopt, json(nullptr)},
  });
}

// "for my book club on X": after the people, "on" leads the subject unless a place or body they belong to follows it.
TEST(PlannerReadsListenerShapes, OnAfterTheListenersLeadsTheSubject) {
  planner_testing::expect_reads({
      {{"7 slides for our running group on marathon training: pacing; long runs; tapering"}, "Marathon training",
       Points{"pacing", "long runs", "tapering"}, 7, std::nullopt, "our running group"},
      {{"6 diapositivas para mi club de lectura sobre viajes a Islandia: cuándo ir; alquilar un coche; aguas termales"},
       "Viajes a Islandia", std::nullopt, 6, std::nullopt, "mi club de lectura"},
      {{"6 diapos pour mon club de lecture sur les voyages en Islande : quand partir ; louer une voiture ; sources chaudes"},
       std::nullopt, std::nullopt, 6, std::nullopt, "mon club de lecture"},
      {{"8 slides for the tenants on our street about recycling"}, "Recycling", std::nullopt, 8, std::nullopt,
       "the tenants on our street"},
  });
}

// "una presentazione per loro": a pronoun for whom points back at the people a gathering named before is held with.
TEST(PlannerReadsListenerShapes, ForThemPointsBackAtThoseAGatheringIsHeldWith) {
  planner_testing::expect_reads({
      {{"Le mois prochain j'organise une réunion avec les parents des louveteaux. Tu peux faire une présentation pour eux sur "
        "la sécurité au camp : tentes, feu, eau ?"},
       std::nullopt, Points{"tentes", "feu", "eau"}, std::nullopt, std::nullopt, "les parents des louveteaux"},
      {{"El sábado tengo una reunión con los vecinos del edificio. ¿Me haces una presentación para ellos sobre el reciclaje? "
        "Papel, vidrio, orgánico."},
       std::nullopt, std::nullopt, std::nullopt, std::nullopt, "los vecinos del edificio"},
      {{"Minggu depan ada pertemuan dengan orang tua murid. Tolong buat presentasi untuk mereka tentang keamanan internet: kata "
        "sandi, penipuan."},
       std::nullopt, Points{"kata sandi", "penipuan"}, std::nullopt, std::nullopt, "orang tua murid"},
      {{"Ad aprile organizzo una serata con i nonni del quartiere. Vorrei una presentazione per loro sulle truffe telefoniche: "
        "chiamate false, bonifici."},
       "Truffe telefoniche", Points{"chiamate false", "bonifici"}, std::nullopt, std::nullopt, "i nonni del quartiere"},
      // No gathering named before: no one to point back at.
      {{"I'm meeting my landlord next week, can you make slides for them about repairs"}, std::nullopt, std::nullopt, std::nullopt,
       std::nullopt, json(nullptr)},
  });
}

// A training named by those it trains: "新入社員研修", "신입사원 교육", "新员工培训".
TEST(PlannerReadsListenerShapes, TrainingNamedByItsTrainees) {
  planner_testing::expect_reads({
      {{"来週の新入社員研修で、名刺交換のマナーを説明したいです"}, std::nullopt, std::nullopt, std::nullopt, std::nullopt, "新入社員"},
      {{"다음 주 신입사원 교육에서 쓸 보안 슬라이드 만들어 주세요"}, std::nullopt, std::nullopt, std::nullopt, std::nullopt, "신입사원"},
      // A training named as what the deck is about stays the subject.
      {{"新入社員研修のスライドを作ってもらえますか"}, "新入社員研修", std::nullopt, std::nullopt, std::nullopt, json(nullptr)},
      // A training named by its matter names no one.
      {{"下周的安全培训要用，做一个关于消防的PPT"}, std::nullopt, std::nullopt, std::nullopt, std::nullopt, json(nullptr)},
  });
}

}  // namespace
}  // namespace tessaron::service
