// A deck language asked for at the start of a request, as a qualifier of the kind, in an answer or a
// follow-up: the rest of the request reads as if the language were never said.
#include "planner_test_support.h"

namespace tessaron::service {
namespace {

using planner_testing::ReadCase;
using Points = std::vector<std::string>;

// The language phrase stands between the kind and the subject, so the subject has to come from the
// clause after it, without its preposition: "sobre el tango argentino" gives "El tango argentino".
// What happens to an article depends on the language: "sulla storia del caffè espresso" loses it
// with the fused preposition, "über die Geschichte des Bauhauses" drops "die", and Dutch keeps it
// in "De Deltawerken". The Russian row keeps the case ending as written, "Истории Эрмитажа".
TEST(PlannerReadsDeckLanguages, ALanguageBeforeTheSubjectLeavesTheKindAloneAndTheNextClauseNamesTheSubject) {
  // Points{} states an empty list of points, while {} in the same place is an optional with no
  // value, so the two can't be swapped freely. The expected language is the one asked for, not the
  // one written in: the Spanish request about tango expects "en". Rows that stop after the
  // language carry no expected listeners, even where the request names some, as "dla turystów"
  // does.
  planner_testing::expect_reads({
      {{"Make the slides in French, about the Loire castles, for our wine club."}, "The Loire castles", Points{}, {}, "fr",
       "our wine club"},
      {{"Hazme la presentación en inglés, sobre el tango argentino, para turistas de Canadá."}, "El tango argentino", Points{},
       {}, "en", "turistas de Canadá"},
      {{"Quero a apresentação em francês, sobre a história do fado, para alunos de intercâmbio."}, "A história do fado",
       Points{}, {}, "fr", "alunos de intercâmbio"},
      {{"Mach die Folien auf Spanisch, über die Geschichte des Bauhauses, für Architekturstudenten."},
       "Geschichte des Bauhauses", Points{}, {}, "es", "Architekturstudenten"},
      {{"Fais la présentation en allemand, sur les châteaux cathares, pour des touristes bavarois."}, "Les châteaux cathares",
       Points{}, {}, "de"},
      {{"फ्रेंच में स्लाइड बना दो, योग के इतिहास के बारे में, कनाडा के मेहमानों के लिए।"}, "योग के इतिहास", Points{}, {}, "fr",
       "कनाडा के मेहमानों"},
      {{"Fai la presentazione in inglese, sulla storia del caffè espresso, per turisti giapponesi."},
       "Storia del caffè espresso", Points{}, {}, "en", "turisti giapponesi"},
      {{"Maak de presentatie in het Engels, over de Deltawerken, voor Amerikaanse studenten."}, "De Deltawerken", Points{}, {},
       "en", "Amerikaanse studenten"},
      {{"Làm bài thuyết trình bằng tiếng Anh, về lịch sử áo dài, cho khách du lịch Úc."}, "Lịch sử áo dài", Points{}, {}, "en"},
      {{"Сделай презентацию на английском, о истории Эрмитажа, для туристов из Канады."}, "Истории Эрмитажа", Points{}, {},
       "en"},
      {{"Tôi cần slide tiếng Anh, nội dung về du lịch Đà Nẵng"}, "Du lịch Đà Nẵng", Points{}, {}, "en"},
      {{"Gör en presentation på engelska, om Vasaskeppet, för turister"}, "Vasaskeppet", Points{}, {}, "en", "turister"},
      {{"Zrób prezentację po angielsku, o Wieliczce, dla turystów"}, "Wieliczce", Points{}, {}, "en"},
      {{"Je veux la présentation en anglais, à propos du Mont-Blanc, pour des randonneurs"}, "Mont-Blanc", Points{}, {}, "en"},
      {{"Ich möchte die Präsentation auf Englisch, zum Thema Zugspitze"}, "Zugspitze", Points{}, {}, "en"},
      {{"اصنع عرضا بالإنجليزية، عن الأهرامات، للسياح"}, "الأهرامات", Points{}, {}, "en"},
      {{"帮我用日语做个PPT，讲长城的历史"}, "长城的历史", Points{}, {}, "ja"},
      {{"Hazme una presentación en inglés, para explicar la historia del vino"}, "La historia del vino", Points{}, {}, "en"},
  });
}

// When the ask names only the kind and the language, a content label with a single item supplies
// the subject instead of a point: "Inhalt: die Entstehung der Alpen" becomes the topic and the
// points stay empty. The jazz row is the counterweight, since promoting its content there would
// overwrite a subject already given.
TEST(PlannerReadsDeckLanguages, WithTheKindAloneAskedForTheContentOfOneItemNamesTheSubject) {
  // The label's value also has to lose its copula and whatever follows it. "内容は日本の茶道で、留学生向けです"
  // splits into the topic "日本の茶道" and the listeners "留学生", and "한국의 전통 음식이에요" drops "이에요".
  planner_testing::expect_reads({
      {{"英語でスライドを作ってください。内容は日本の茶道で、留学生向けです。"}, "日本の茶道", Points{}, {}, "en", "留学生"},
      {{"발표 자료를 영어로 만들어 주세요. 내용은 한국의 전통 음식이에요."}, "한국의 전통 음식", Points{}, {}, "en"},
      {{"Mach mir Folien auf Englisch. Inhalt: die Entstehung der Alpen."}, "Entstehung der Alpen",
       Points{}, {}, "en"},
      {{"Fais-moi une présentation en anglais. Contenu : la pêche en mer."}, "La pêche en mer", Points{}, {}, "en"},
      {{"ทำสไลด์เป็นภาษาอังกฤษให้หน่อย เนื้อหาคือประวัติศาสตร์อยุธยา"}, "ประวัติศาสตร์อยุธยา", Points{}, {}, "en"},
      {{"ทำสไลด์เป็นภาษาอังกฤษ เรื่องประวัติศาสตร์อยุธยา สำหรับนักท่องเที่ยวต่างชาติ"}, "ประวัติศาสตร์อยุธยา", Points{}, {}, "en",
       "นักท่องเที่ยวต่างชาติ"},
      // A subject named already keeps the content a point.
      {{"Make me a deck about jazz in Spanish. Contents: the swing era."}, "Jazz", Points{"the swing era"}, {}, "es"},
  });
}

// Text after a colon could pass for a list of points, so these rows expect it as the subject, with
// Points{}. The colon comes in two places. After the language alone, what follows is a whole ask
// whose kind must still be stripped: "a deck on coral reefs" gives "Coral reefs". After the full
// ask, what follows is the bare subject with its listeners: "Highland games for visiting students"
// gives "Highland games" and "visiting students".
TEST(PlannerReadsDeckLanguages, ALanguageBeforeAColonLeavesTheSubjectAfterIt) {
  planner_testing::expect_reads({
      {{"In Spanish please: a deck on coral reefs"}, "Coral reefs", Points{}, {}, "es"},
      {{"Bằng tiếng Anh nhé: làm slide về lịch sử cà phê Việt Nam"}, "Lịch sử cà phê Việt Nam", Points{}, {}, "en"},
      {{"Auf Englisch bitte: eine Präsentation über Korallenriffe"}, "Korallenriffe", Points{}, {}, "en"},
      {{"Mach bitte die Folien auf Französisch: Geschichte des Rheins für Schweizer Schüler."}, "Geschichte des Rheins",
       Points{}, {}, "fr", "Schweizer Schüler"},
      {{"Please make the deck in German: Highland games for visiting students."}, "Highland games", Points{}, {}, "de",
       "visiting students"},
      {{"Prepara la presentación en portugués: la historia del mate para estudiantes brasileños."}, "La historia del mate",
       Points{}, {}, "pt", "estudiantes brasileños"},
  });
}

// Here the language is joined to the kind by a particle or a short clause ("로 된", "の", "で"), and
// the subject comes from its own label. The count may stand between the language and the kind:
// "英語で8枚のスライド" still has to give both "en" and 8.
TEST(PlannerReadsDeckLanguages, ALanguageThatQualifiesTheKind) {
  planner_testing::expect_reads({
      {{"프랑스어로 된 발표 자료가 필요해요. 주제는 한국의 전통 차 문화예요."}, "한국의 전통 차 문화", {}, {}, "fr"},
      {{"スペイン語のプレゼンをお願いします。テーマは和菓子です。"}, "和菓子", {}, {}, "es"},
      {{"英語で8枚のスライドを作って、テーマは寿司"}, "寿司", {}, 8, "en"},
  });
}

// A later message replaces the language but must leave what earlier ones settled: after "6 สไลด์",
// asking for Japanese gives "ja" with the topic "ภูเขาไฟ" and the count 6 intact. When an answer
// holds listeners or points as well, the language is cut away from them. "중국 관광객 대상이고 중국어로 해 주세요"
// gives "중국 관광객" and "zh", and "अंग्रेज़ी में बनाना" after the three teas adds no fourth point.
TEST(PlannerReadsDeckLanguages, AChangeOfLanguageInAFollowUpOrAnAnswer) {
  planner_testing::expect_reads({
      {{"สไลด์เรื่องภูเขาไฟ 6 สไลด์", "ขอเป็นภาษาญี่ปุ่นแทนนะ"}, "ภูเขาไฟ", {}, 6, "ja"},
      {{"Eine Präsentation über Vulkane", "Touristen aus Spanien, bitte auf Spanisch"}, {}, {}, {}, "es"},
      {{"Apresentação sobre vulcões", "alunos do ensino médio", "agora passa pra inglês"}, "Vulcões", {}, {}, "en"},
      {{"ภูเขาไฟฟูจิ สไลด์", "นักท่องเที่ยวจากจีน เป็นภาษาจีนนะ"}, {}, {}, {}, "zh", "นักท่องเที่ยวจากจีน"},
      {{"후지산에 대한 발표", "중국 관광객 대상이고 중국어로 해 주세요"}, {}, {}, {}, "zh", "중국 관광객"},
      {{"Presentation om vulkaner", "elever", "bytt till engelska"}, {}, {}, {}, "en"},
      {{"चाय पर प्रेजेंटेशन", "ऑफिस के साथी", "ग्रीन टी, ब्लैक टी, ऊलोंग। अंग्रेज़ी में बनाना"}, {},
       Points{"ग्रीन टी", "ब्लैक टी", "ऊलोंग"}, {}, "en"},
      {{"Презентация о вулканах", "школьники", "теперь на французском"}, {}, {}, {}, "fr"},
      {{"Fă o prezentare despre vulcani, în limba germană."}, "Vulcani", Points{}, {}, "de"},
      {{"做一个关于火山的简报", "改成英文就好"}, "火山", Points{}, {}, "en"},
      // The deck named whole or by its length beside the language is no content.
      {{"Slides about rainwater tanks", "Make the entire deck in Spanish."}, {}, Points{}, {}, "es", nullptr},
      {{"वर्षा जल संचयन पर स्लाइड बनाओ", "पूरा प्रेजेंटेशन जर्मन में बनाओ"}, {}, Points{}, {}, "de", nullptr},
  });
}

// The word for "language" is itself part of the follow-up here, so it must not end up as a point,
// nor the phrase as listeners: the rows expect Points{}, nullptr for no listeners, and the 7
// slides of the first message. In the near miss, "Korea" is a place inside a point, so the deck
// stays in "en".
TEST(PlannerReadsDeckLanguages, ChangingTheLanguageByItsNounAsksForTheLanguageAlone) {
  planner_testing::expect_reads({
      {{"عرض عن تربية النحل، 7 شرائح", "من فضلك بدّل اللغة إلى الألمانية"}, {}, Points{}, 7, "de", nullptr},
      {{"Presentasi tentang tenun ikat, 7 slide", "tolong ubah bahasanya ke bahasa Jepang"}, {}, Points{}, 7, "ja", nullptr},
      {{"Thuyết trình về nghề dệt lụa, 7 slide", "chuyển ngôn ngữ sang tiếng Pháp nhé"}, {}, Points{}, 7, "fr", nullptr},
      {{"रेशम की बुनाई पर 7 स्लाइड बनाओ", "भाषा बदलकर स्पैनिश कर दीजिए"}, {}, Points{}, 7, "es", nullptr},
      {{"Slides on silk weaving, 7 slides", "switch the language to Korean"}, {}, Points{}, 7, "ko", nullptr},
      // Near miss: a change of something else to a name that is no language leaves the language.
      {{"Slides on silk weaving, 7 slides", "change the last point to silk in Korea"}, {}, {}, 7, "en"},
  });
}

// A bare language name is ambiguous, and its neighbours decide. Among content items it is a point,
// even in last place: "the casinos, Macanese food, Portuguese" gives three points and stays "en".
// Among settings it is a request: "12 Folien, Jugendliche, Englisch" gives 12, "en" and no points.
// A lead settles it even after content items, so "spices, beaches, churches, in Spanish" gives
// three points and "es".
TEST(PlannerReadsDeckLanguages, APeopleOrALanguageNamedAmongPointsIsAPoint) {
  planner_testing::expect_reads({
      {{"Presentasi tentang sejarah Malaka", "siswa SMA", "kedatangan Portugis, Belanda, Inggris"}, {},
       Points{"kedatangan Portugis", "Belanda", "Inggris"}, {}, "id"},
      {{"A deck about the history of Macau", "tourists", "the casinos, Macanese food, Portuguese"}, {},
       Points{"the casinos", "Macanese food", "Portuguese"}, {}, "en"},
      {{"Presentación sobre la historia de Filipinas", "estudiantes", "los españoles, los americanos, la independencia"}, {},
       Points{"los españoles", "los americanos", "la independencia"}, {}, "es"},
      {{"Eine Präsentation über Sprachen in der Schweiz: Deutsch, Französisch, Italienisch, Rätoromanisch"},
       "Sprachen in der Schweiz", Points{"Deutsch", "Französisch", "Italienisch", "Rätoromanisch"}, {}, "de"},
      {{"A deck about the history of Goa for students: Portuguese, spices, beaches"}, "The history of Goa",
       Points{"Portuguese", "spices", "beaches"}, {}, "en"},
      {{"Une présentation sur la gastronomie européenne", "des lycéens", "la cuisine italienne, la cuisine française, les fromages"},
       {}, Points{"la cuisine italienne", "la cuisine française", "les fromages"}, {}, "fr"},
      // Asked for with a lead, or alone as an answer, it is the deck language still.
      {{"A deck about the history of Goa", "students", "spices, beaches, churches, in Spanish"}, {},
       Points{"spices", "beaches", "churches"}, {}, "es"},
      {{"A deck about the history of Goa for students", "Spanish"}, {}, {}, {}, "es"},
      // Beside settings (the listeners, a count) it asks for the language.
      {{"Make a deck about Goa, for teens, Spanish"}, "Goa", Points{}, {}, "es"},
      {{"Präsentation über Goa", "12 Folien, Jugendliche, Englisch"}, {}, Points{}, 12, "en"},
  });
}

// No language is asked for in these rows, so the expected one comes from the wording itself. Being
// foreign is not enough to switch: a full Spanish sentence turns an English conversation to "es",
// while the names "La Marzocco, Gayo" leave an Indonesian one at "id". Likewise "इंग्लैंड" is a
// country within a point and does not turn "hi" into "en".
TEST(PlannerReadsDeckLanguages, TheLanguageWrittenInHoldsAgainstAMisreadShortMessageOrACountry) {
  // The two long outlines are each one message, written as adjacent string literals that the
  // compiler joins; a comma between them would make two messages and test something else. Their
  // slide count must come from the closing line, 7 or 6, and not from the list numbers 1 to 5.
  planner_testing::expect_reads({
      {{"Hola, quiero una presentación sobre las focas para mi clase", "niños de 9 años", "pon las focas al final y que sean ocho diapositivas"},
       {}, {}, 8, "es"},
      {{"फ़ुटबॉल के इतिहास पर प्रेजेंटेशन चाहिए", "कॉलेज के छात्र", "शुरुआत इंग्लैंड में, विश्व कप, प्रीमियर लीग"}, {},
       Points{"शुरुआत इंग्लैंड में", "विश्व कप", "प्रीमियर लीग"}, {}, "hi"},
      {{"Tema: Cultivo de orquídeas\nPúblico: aficionados a la botánica\nDiapositivas: 6"}, "Cultivo de orquídeas", {}, 6, "es"},
      // A switch of language with words of its own still holds.
      {{"A deck about seals for my class", "9 year olds", "ahora quiero que toda la presentación sea para los padres de familia"}, {},
       {}, {}, "es"},
      // A list of items names things, in whatever language they are named: it switches nothing.
      {{"Saya mau presentasi tentang sejarah kopi di Aceh.", "Untuk mahasiswa.", "La Marzocco, Gayo, kopi luwak, ekspor"}, {},
       Points{"La Marzocco", "Gayo", "kopi luwak", "ekspor"}, {}, "id"},
      // A question or an exclamation opened by its turned mark is Spanish, however short.
      {{"¿Me haces 8 diapositivas sobre la cerámica talavera?"}, "La cerámica talavera", Points{}, 8, "es"},
      // A long list of bare items leaves the identifier unsure; the function words still tell.
      {{"Exposé : la culture du riz en Camargue\n1. les semis\n2. l'irrigation\n3. la moisson\n4. le séchage\n5. la vente\n"
        "7 diapositives svp"}, {}, {}, 7, "fr"},
      {{"Vortrag: der Wandel der Zechen im Ruhrgebiet\n1. Kohle\n2. Stahl\n3. Bahnhöfe\n4. Strukturwandel\n5. heute\n"
        "6 Folien bitte"}, {}, {}, 6, "de"},
  });
}

// With nothing but a kind and a language, the topic must stay empty instead of being filled with
// leftover words. The Spanish, Swedish and Japanese wordings also show that the language asked for
// wins over the one written in; the English wording can't tell the two apart.
TEST(PlannerReadsDeckLanguages, TheKindAndALanguageAloneNameNoSubject) {
  for (const char* said : {"Make a presentation in English", "Crea una presentación en inglés", "Gör en presentation på engelska",
                           "英語でプレゼンを作って"}) {
    // Each wording is a conversation of its own, so nothing carries over between turns of the
    // loop. The brief is taken by value because the result of converse_all is a temporary that is
    // gone after this statement.
    const auto brief = planner_testing::converse_all({said}).back().brief;
    // EXPECT rather than ASSERT lets the remaining wordings run after a failure, and the streamed
    // text tells which one failed.
    EXPECT_EQ(brief["topic"], "") << said;
    EXPECT_EQ(brief["language"], "en") << said;
  }
}

// Words such as "du coup", "entonces", "jadi" or "그럼" around the language must not keep it from
// being read as a request. The choice must also outlast later messages: the points that follow in
// French or Spanish leave the deck at "en". The opening word can't decide by itself, since "그럼 제주
// 오름 탐방으로 해 주세요" in the Asian clause tests names a subject with the same word and a like particle.
TEST(PlannerReadsDeckLanguages, AnAnswerThatConfirmsTheLanguageWithAWordOfSoAsksForIt) {
  planner_testing::expect_reads({
      {{"je dois présenter le Mont-Saint-Michel en cours d'anglais", "oui en anglais du coup, c'est pour mes élèves de 4e",
        "les points : l'abbaye, les marées, le tourisme"},
       {}, Points{"l'abbaye", "les marées", "le tourisme"}, {}, "en"},
      {{"je dois présenter le Mont-Saint-Michel", "bon, en allemand du coup"}, {}, {}, {}, "de"},
      {{"tengo que presentar el Camino de Santiago", "sí, en inglés entonces", "puntos: la ruta, los albergues, la credencial"},
       {}, Points{"la ruta", "los albergues", "la credencial"}, {}, "en"},
      {{"Saya mau presentasi tentang batik", "ya, jadi pakai bahasa Inggris aja"}, {}, {}, {}, "en"},
      {{"한복 소개 발표를 해야 해요", "그럼 영어로요"}, {}, {}, {}, "en"},
  });
}

}  // namespace
}  // namespace tessaron::service
