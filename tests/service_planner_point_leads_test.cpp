// How a request leads into its points: the verb or colon before the first item, the words that only
// lead in or settle for the list, and the clauses around it that name no item.
#include "planner_test_support.h"

namespace tessaron::service {
namespace {

using planner_testing::ReadCase;
using Points = std::vector<std::string>;

TEST(PlannerReadsPointLeads, AVerbOfCoveringAfterALabelledSubjectKeepsTheFirstItem) {
  planner_testing::expect_reads({
      {{"Bonjour, il me faut 12 diapositives, sujet : entretien des vélos, pour nos mécaniciens. Aborde la sécurité, les freins et la chaîne."},
       "Entretien des vélos", Points{"la sécurité", "les freins", "la chaîne"}, 12, "fr", "nos mécaniciens", {}},
      {{"Topic: composting at home. Cover worms, bins and smells."},
       "Composting at home", Points{"worms", "bins", "smells"}, {}, "en", {}, {}},
      {{"Thema: Fahrradpflege. Behandle Sicherheit, Bremsen und Ketten."},
       "Fahrradpflege", Points{"Sicherheit", "Bremsen", "Ketten"}, {}, "de", {}, {}},
      {{"Tema: el huerto escolar. Explica el riego, las semillas y la cosecha."},
       "El huerto escolar", Points{"el riego", "las semillas", "la cosecha"}, {}, "es", {}, {}},
      {{"Topik: kopi Nusantara. Bahas sejarah, jenis biji, dan cara seduh."},
       "Kopi Nusantara", Points{"sejarah", "jenis biji", "cara seduh"}, {}, "id", {}, {}},
      {{"Chủ đề: cà phê Việt. Giới thiệu lịch sử, hạt cà phê và cách pha."},
       "Cà phê Việt", Points{"lịch sử", "hạt cà phê", "cách pha"}, {}, "vi", {}, {}},
      // A sentence of presenting after the label names no item.
      {{"Sujet : entretien des vélos. Je dois présenter ça demain."}, "Entretien des vélos", Points{}, {}, "fr", {}, {}},
      // The article after a verb of putting stays with the first item; a pronoun joined on goes.
      {{"Fais-moi une présentation sur le cyclisme.", "Mets les vélos de course, les grandes étapes, le dopage."},
       "Le cyclisme", Points{"les vélos de course", "les grandes étapes", "le dopage"}, {}, "fr", {}, {}},
      {{"Haz una presentación sobre el ciclismo.", "Ponle los puertos, las etapas, el dopaje."},
       "El ciclismo", Points{"los puertos", "las etapas", "el dopaje"}, {}, "es", {}, {}},
  });
}

TEST(PlannerReadsPointLeads, AnItemSaidAsAQuestionOrWithWhomStaysWhole) {
  planner_testing::expect_reads({
      {{"Quero slides sobre o azulejo. Pontos: de onde veio, quem o trouxe, porque se tornou símbolo de Lisboa"},
       "O azulejo", Points{"de onde veio", "quem o trouxe", "porque se tornou símbolo de Lisboa"}, {}, "pt", {}, {}},
      {{"Vorrei slide sul caffè. Punti: da dove viene, chi lo beve, perché è così amato"},
       "Caffè", Points{"da dove viene", "chi lo beve", "perché è così amato"}, {}, {}, {}, {}},
      {{"Quiero diapositivas sobre el café. Puntos: de dónde viene, quién lo toma, porque se volvió popular"},
       "El café", Points{"de dónde viene", "quién lo toma", "porque se volvió popular"}, {}, "es", {}, {}},
      // A reason said beside the request, with no items before it, stays none.
      {{"Vorrei slide sul caffè per i clienti, perché lo chiedono spesso"}, "Caffè", Points{}, {}, {}, "i clienti", {}},
      {{"Kurzvortrag über Bienen, 5 Folien, Themen: Bestäubung, Gefahren, was wir tun können"},
       {}, Points{"Bestäubung", "Gefahren", "was wir tun können"}, 5, "de", {}, {}},
      {{"मुझे बागवानी पर प्रेजेंटेशन चाहिए\nमुख्य बिंदु: यह क्यों ज़रूरी है, शुरुआत कैसे करें, पानी कितना दें"},
       "बागवानी", Points{"यह क्यों ज़रूरी है", "शुरुआत कैसे करें", "पानी कितना दें"}, {}, "hi", {}, {}},
      // A verb of speaking with whom is the item itself; with what is spoken of it leads in.
      {{"Necesito una presentación sobre el sueño infantil. Puntos: rutinas, pantallas, hablar con los abuelos."},
       "El sueño infantil", Points{"rutinas", "pantallas", "hablar con los abuelos"}, {}, "es", {}, {}},
      {{"I need slides on parenting. Points: sleep, food, talking with teachers"},
       "Parenting", Points{"sleep", "food", "talking with teachers"}, {}, "en", {}, {}},
      {{"Necesito una presentación sobre bicicletas. Hablar de los frenos y la cadena."},
       "Bicicletas", Points{"los frenos", "la cadena"}, {}, "es", {}, {}},
      // Initials in capitals are an item, whatever word of refusal they spell.
      {{"Slides sobre robôs na escola", "Pontos: NAO, LEGO, Arduino"}, {}, Points{"NAO", "LEGO", "Arduino"}, {}, "pt", {}, {}},
      {{"Slides on bees please", "No"}, "Bees", Points{}, {}, "en", {}, {}},
  });
}

TEST(PlannerReadsPointLeads, WordsThatLeadIntoOrPointBackAtAListAreNoItems) {
  planner_testing::expect_reads({
      // A relative clause of covering before the colon ends the subject.
      {{"Preciso de slides sobre sabão que falem de: óleos, soda, cura"}, "Sabão", Points{"óleos", "soda", "cura"}, {}, "pt", {}, {}},
      {{"Necesito diapositivas sobre jabón que hablen de: aceites, sosa, curado"},
       "Jabón", Points{"aceites", "sosa", "curado"}, {}, "es", {}, {}},
      {{"Mi servono slide sul sapone che trattino: oli, soda, stagionatura"}, "Sapone", Points{"oli", "soda", "stagionatura"}, {}, {}, {}, {}},
      // Words of the subject that only begin like one stay.
      {{"Quiero una presentación sobre la ciudad que queda cerca"}, "La ciudad que queda cerca", Points{}, {}, "es", {}, {}},
      {{"Je prépare une présentation sur le jardinage pour des retraités. Il me faudrait 12 diapositives : semis, arrosage, récolte."},
       "Le jardinage", Points{"semis", "arrosage", "récolte"}, 12, "fr", "des retraités", {}},
      {{"Halo! Mau presentasi soal kopi", "Untuk tim barista, 7 slide.", "Fokus ke:\n- biji\n- sangrai\n- seduh"},
       "Kopi", Points{"biji", "sangrai", "seduh"}, 7, "id", {}, {}},
      {{"Mình cần bài thuyết trình về cà phê", "Khoảng 10 slide, gồm:\n- chọn hạt\n- rang\n- pha phin"},
       "Cà phê", Points{"chọn hạt", "rang", "pha phin"}, 10, "vi", {}, {}},
      {{"I need slides on tea. Focus on green tea, oolong and matcha."}, "Tea", Points{"green tea", "oolong", "matcha"}, {}, "en", {}, {}},
      {{"मुझे चाय पर एक प्रस्तुति बनानी है", "इतिहास, किस्में, बनाने का तरीका — ये बिंदु रखिए। 6 स्लाइड।"},
       "चाय", Points{"इतिहास", "किस्में", "बनाने का तरीका"}, 6, "hi", {}, {}},
      {{"Slides on tea please.", "history, kinds, brewing - include these points"}, "Tea", Points{"history", "kinds", "brewing"}, {}, "en", {}, {}},
      {{"Présentation sur le savon.", "huiles, soude, séchage, voilà les points."}, "Le savon", Points{"huiles", "soude", "séchage"}, {}, "fr", {}, {}},
      {{"Presentación sobre jabón.", "aceites, sosa, curado: esos son los temas."}, "Jabón", Points{"aceites", "sosa", "curado"}, {}, "es", {}, {}},
      {{"Slides tentang sabun", "minyak, soda api, pengeringan. Itu poinnya."},
       "Sabun", Points{"minyak", "soda api", "pengeringan"}, {}, "id", {}, {}},
      {{"Slide về xà phòng", "dầu, xút, ủ. Đó là các ý chính."}, "Xà phòng", Points{"dầu", "xút", "ủ"}, {}, "vi", {}, {}},
      // A noun after the article is an item of its own.
      {{"Presentación sobre jabón: los puntos de saturación, la sosa"},
       "Jabón", Points{"los puntos de saturación", "la sosa"}, {}, "es", {}, {}},
      // A word that points on to the list below it, once its noun and verb went.
      {{"石鹸作りのスライドをお願いします。", "以下の内容を入れてください：油、苛性ソーダ、熟成"},
       "石鹸作り", Points{"油", "苛性ソーダ", "熟成"}, {}, "ja", {}, {}},
      {{"비누 만들기 발표 자료 부탁해요", "다음 내용을 넣어 주세요: 오일, 가성소다, 숙성"},
       "비누 만들기", Points{"오일", "가성소다", "숙성"}, {}, "ko", {}, {}},
      // Korean: a noun of content before the verb of putting in; inside an item it stays.
      {{"설날에 대한 발표 자료 부탁드려요", "떡국, 세배, 윷놀이 내용 넣어 주세요."}, "설날", Points{"떡국", "세배", "윷놀이"}, {}, "ko", {}, {}},
      {{"김치 발표 자료 만들어 주세요. 내용: 재료, 교육 내용, 역사"}, "김치", Points{"재료", "교육 내용", "역사"}, {}, "ko", {}, {}},
  });
}

TEST(PlannerReadsPointLeads, ALabelWithAVerbOfIncludingOrWhatMattersLeadsIntoTheFirstItem) {
  planner_testing::expect_reads({
      {{"Slides on soap please. Key topics include oils, lye and curing."}, "Soap", Points{"oils", "lye", "curing"}, {}, "en", {}, {}},
      {{"Présentation sur le savon. Les points incluent les huiles, la soude et le séchage."},
       "Le savon", Points{"les huiles", "la soude", "le séchage"}, {}, "fr", {}, {}},
      {{"Folien über Seife. Die Punkte umfassen Öle, Lauge und Reifung."}, "Seife", Points{"Öle", "Lauge", "Reifung"}, {}, "de", {}, {}},
      {{"Folien über Seife. Wichtig sind mir Öle, Lauge und Reifung."}, "Seife", Points{"Öle", "Lauge", "Reifung"}, {}, "de", {}, {}},
      // After a wish, a verb of seeing or appearing leads in as well.
      {{"Presentación sobre jabón. Quiero que salgan los aceites, la sosa y el curado."},
       "Jabón", Points{"los aceites", "la sosa", "el curado"}, {}, "es", {}, {}},
      {{"Slides on soap please. I'd like to see oils, lye and curing."}, "Soap", Points{"oils", "lye", "curing"}, {}, "en", {}, {}},
      // Alone it is part of the item; so are "key" and an article that no label follows.
      {{"Presentación sobre cine: ver películas, directores, festivales"},
       "Cine", Points{"ver películas", "directores", "festivales"}, {}, "es", {}, {}},
      {{"Slides on security: key management, passwords, backups"},
       "Security", Points{"key management", "passwords", "backups"}, {}, "en", {}, {}},
      {{"Slides sobre sabão: os óleos, a soda, a cura"}, "Sabão", Points{"os óleos", "a soda", "a cura"}, {}, "pt", {}, {}},
  });
}

TEST(PlannerReadsPointLeads, ApprovalsAndQuestionsOfWhetherItCanBeDoneNameNoItem) {
  planner_testing::expect_reads({
      {{"Un diaporama sur les champignons pour mon club, huit diapos, ce serait top."},
       "Les champignons", Points{}, 8, "fr", "mon club", {}},
      {{"Une présentation sur la voile, c'est possible ?", "Avec : nœuds, météo, sécurité"},
       "La voile", Points{"nœuds", "météo", "sécurité"}, {}, "fr", {}, {}},
      {{"A deck on tea for my club, would that be possible?", "Points: green tea, oolong"},
       "Tea", Points{"green tea", "oolong"}, {}, "en", "my club", {}},
      {{"Folien über Tee, 8 Folien wären super."}, "Tee", Points{}, 8, "de", {}, {}},
      // The item before the approval stays.
      {{"Slides about tea: green tea, that would be great"}, "Tea", Points{"green tea"}, {}, "en", {}, {}},
  });
}

TEST(PlannerReadsPointLeads, AClauseOfWhatWhoAsksDoesIsNoItem) {
  planner_testing::expect_reads({
      {{"Mach mir bitte eine Präsentation über Gartenbau, ich halte einen Vortrag im Verein.", "12 Folien"},
       "Gartenbau", Points{}, 12, "de", {}, {}},
      {{"Slides on bees please, I'm giving a talk at the garden club."}, "Bees", Points{}, {}, "en", {}, {}},
      {{"Fais une présentation sur les abeilles, je donne un cours au lycée."}, "Les abeilles", Points{}, {}, "fr", {}, {}},
      {{"Slides sobre abejas, yo trabajo en una granja"}, "Abejas", Points{}, {}, "es", {}, {}},
      // The pronoun left out, a verb of giving a talk of their own.
      {{"Quero slides sobre abelhas, dou uma palestra na escola"}, "Abelhas", Points{}, {}, "pt", {}, {}},
      {{"Slides sobre abejas, tengo una charla el viernes"}, "Abejas", Points{}, {}, "es", {}, {}},
      {{"Vorrei slide sulle api, faccio una lezione all'università"}, "Api", Points{}, {}, {}, {}, {}},
      {{"Slides sobre oratoria: respiración, cómo dar una charla, nervios"},
       "Oratoria", Points{"respiración", "cómo dar una charla", "nervios"}, {}, "es", {}, {}},
      // What they will cover, or start with, leads into items; "i" is an Italian article.
      {{"Make me a deck on bees, I'll cover pollination and honey"}, "Bees", Points{"pollination", "honey"}, {}, "en", {}, {}},
      {{"Make me a deck on bees, we start with pollination, then honey"}, "Bees", Points{"pollination", "honey"}, {}, "en", {}, {}},
      {{"Presentazione sulla pittura: i colori primari, i pennelli, la tela"},
       {}, Points{"i colori primari", "i pennelli", "la tela"}, {}, {}, {}, {}},
  });
}

TEST(PlannerReadsPointLeads, AQuestionToTheMakerOfWhatItCanDoOrNeedsIsNoItem) {
  planner_testing::expect_reads({
      {{"I need slides on bees. How can you help?"}, "Bees", Points{}, {}, "en", {}, {}},
      {{"Brauche Folien über Bienen. Wie kannst du helfen?"}, "Bienen", Points{}, {}, "de", {}, {}},
      {{"Quiero diapositivas sobre abejas. ¿Cómo me puedes ayudar?"}, "Abejas", Points{}, {}, "es", {}, {}},
      {{"Slides on bees please. What do you need from me?"}, "Bees", Points{}, {}, "en", {}, {}},
      {{"Folien über Bienen bitte. Was brauchst du noch?"}, "Bienen", Points{}, {}, "de", {}, {}},
      {{"Diapositivas sobre abejas. ¿Qué necesitas?"}, "Abejas", Points{}, {}, "es", {}, {}},
      // Questions of the subject, said to anyone, are items.
      {{"Slides on gardening. Why should you plant native flowers? How do you compost?"},
       "Gardening", Points{"Why should you plant native flowers", "How do you compost"}, {}, "en", {}, {}},
      // Said of others, or within a list, it is an item.
      {{"Slides on bees: pollination, how you can help"}, "Bees", Points{"pollination", "how you can help"}, {}, "en", {}, {}},
      {{"Slides on saving energy: insulation, what can you do"}, "Saving energy", Points{"insulation", "what can you do"}, {}, "en", {}, {}},
      {{"Folien über Bienen: Bestäubung, was du tun kannst, Honig"},
       "Bienen", Points{"Bestäubung", "was du tun kannst", "Honig"}, {}, "de", {}, {}},
  });
}

TEST(PlannerReadsPointLeads, AListInBracketsAfterTheSubjectGivesThePoints) {
  planner_testing::expect_reads({
      {{"Make a deck on coffee basics (beans, roasting, grinding, brewing)? 10 slides"},
       "Coffee basics", Points{"beans", "roasting", "grinding", "brewing"}, 10, "en", {}, {}},
      {{"Une présentation sur le pain (levain, pétrissage et cuisson) pour mes élèves"},
       "Le pain", Points{"levain", "pétrissage", "cuisson"}, {}, "fr", "mes élèves", {}},
      {{"Präsentation über Gartenvögel (Meisen, Spatzen, Amseln), 8 Folien"},
       "Gartenvögel", Points{"Meisen", "Spatzen", "Amseln"}, 8, "de", {}, {}},
      {{"Slides on volcanoes (Etna, Vesuvius, Stromboli) for my class of 9 year olds"},
       "Volcanoes", Points{"Etna", "Vesuvius", "Stromboli"}, {}, "en", "my class of 9 year olds", {}},
      // A bracket of the listeners, the language and the count holds no item, and leaves none behind.
      {{"Slides on photosynthesis (for kids, in English, fun tone)"}, "Photosynthesis", Points{}, {}, "en", "kids", {}},
      {{"家庭でできる省エネ対策のスライド（6枚、町内会の皆さん向け）", "断熱、照明、待機電力を入れてください。"},
       "家庭でできる省エネ対策", Points{"断熱", "照明", "待機電力"}, 6, "ja", "町内会の皆さん", {}},
  });
}

TEST(PlannerReadsPointLeads, WhatIsLeftOfTheAskingOrOfTheListenersIsNoItem) {
  planner_testing::expect_reads({
      {{"お茶について、茶道教室の生徒に向けて5枚のスライドを作ってくれる？抹茶、煎茶、茶器も入れて。"},
       "お茶", Points{"抹茶", "煎茶", "茶器"}, 5, "ja", "茶道教室の生徒", {}},
      {{"お茶についてプレゼン資料を作りたいです", "茶道教室の生徒に向けたものです", "抹茶、煎茶、茶器でお願いします。"},
       "お茶", Points{"抹茶", "煎茶", "茶器"}, {}, "ja", "茶道教室の生徒", {}},
      // "もの" begins a word of its own.
      {{"お茶の資料を作って", "内容：もの作り、茶器"}, "お茶", Points{"もの作り", "茶器"}, {}, "ja", {}, {}},
      // Vietnamese "cho" before a verb begins an item ("cho bú"); before people it says for whom.
      {{"Mình là giáo viên, cần 8 slide về chăm sóc trẻ sơ sinh cho các bà mẹ trẻ: tắm bé, cho bú, ngủ an toàn."},
       "Chăm sóc trẻ sơ sinh", Points{"tắm bé", "cho bú", "ngủ an toàn"}, 8, "vi", "các bà mẹ trẻ", {}},
      {{"Slides on baby care: bathing, sleep, for new parents"}, "Baby care", Points{"bathing", "sleep"}, {}, "en", "new parents", {}},
      // A word of purpose and a verb of presenting, or a verb of putting, left once the rest was read.
      {{"Làm giúp mình 6 slide về trà, để trình bày cho khách ở quán."}, "Trà", Points{}, 6, "vi", "khách ở quán", {}},
      {{"Preciso de uma apresentação sobre chá para os vizinhos.", "Faz em inglês. E coloca 9 slides."},
       "Chá", Points{}, 9, "en", "os vizinhos", {}},
      {{"Folien über Sprache: Lesen, Hören und Sprechen"}, "Sprache", Points{"Lesen", "Hören", "Sprechen"}, {}, "de", {}, {}},
      {{"Slides sobre idiomas: leer, escribir, hablar"}, "Idiomas", Points{"leer", "escribir", "hablar"}, {}, "es", {}, {}},
      {{"Diapositivas sobre bebés: baño, sueño, para padres primerizos, 8 diapositivas"},
       "Bebés", Points{"baño", "sueño"}, 8, "es", "padres primerizos", {}},
      // Thai takes the deck to its listeners; a verb of putting before the word for topics opens the list.
      {{"ทำสไลด์เรื่องการเลี้ยงผึ้ง", "จะเอาไปให้ชาวสวนดู", "ใส่หัวข้อ: รังผึ้ง, น้ำผึ้ง, ดอกไม้"}, {},
       Points{"รังผึ้ง", "น้ำผึ้ง", "ดอกไม้"}, {}, "th", "ชาวสวน", {}},
  });
}

TEST(PlannerReadsPointLeads, AWordOfWhatToDwellOnLeadsIntoTheFirstItem) {
  planner_testing::expect_reads({
      {{"Slides about beekeeping, especially swarming, varroa and honey harvest"}, "Beekeeping",
       Points{"swarming", "varroa", "honey harvest"}, {}, "en", {}, {}},
      {{"Folien über Imkerei, vor allem Schwärme, Varroa und Honigernte"}, "Imkerei", Points{"Schwärme", "Varroa", "Honigernte"}, {},
       "de", {}, {}},
      {{"Apresentação sobre apicultura, com foco em enxames, varroa e colheita"}, "Apicultura", Points{"enxames", "varroa", "colheita"},
       {}, "pt", {}, {}},
      {{"養蜂についてのスライド", "特に分蜂、ダニ対策、採蜜を中心に"}, {}, Points{"分蜂", "ダニ対策", "採蜜"}, {}, "ja", {}, {}},
      {{"양봉에 대한 발표 자료", "주로 분봉, 응애 방제, 채밀 위주로"}, {}, Points{"분봉", "응애 방제", "채밀"}, {}, "ko", {}, {}},
      {{"Slajdy o pszczelarstwie", "głównie rójka, warroza, miodobranie"}, {}, Points{"rójka", "warroza", "miodobranie"}, {}, {}, {}, {}},
  });
}

TEST(PlannerReadsPointLeads, TwoNamesAcrossASpacedDashAreOneName) {
  planner_testing::expect_reads({
      {{"Tạo bài thuyết trình về lịch sử quốc lộ Đông – Tây.", "Ý chính: thời kỳ đầu, mở rộng, hiện nay"},
       "Lịch sử quốc lộ Đông – Tây", Points{"thời kỳ đầu", "mở rộng", "hiện nay"}, {}, "vi", {}, {}},
      {{"Slides zur Bahnstrecke Hamburg – Berlin. 8 Folien"}, "Bahnstrecke Hamburg – Berlin", Points{}, 8, "de", {}, {}},
      // A dash before a list still parts it from the subject.
      {{"Präsentation über Kaffee – Röstung, Mahlen, Brühen"}, "Kaffee", Points{"Röstung", "Mahlen", "Brühen"}, {}, "de", {}, {}},
      {{"Slides on bees – pollination, honey, hives"}, "Bees", Points{"pollination", "honey", "hives"}, {}, "en", {}, {}},
  });
}

// Words that give the items as examples, imperatives of covering said to one or to many, and what is left of
// a sentence about the talk before a stop are no part of the first item.
TEST(PlannerReadsPointLeads, ExamplesImperativesAndALeftoverBeforeAStopLeadIntoTheFirstItem) {
  planner_testing::expect_reads({
      {{"Need slides about bread baking\nlike kneading, proofing, shaping"}, std::nullopt,
       Points{"kneading", "proofing", "shaping"}},
      {{"eine Präsentation über Teekultur in Japan, zum Beispiel Matcha, Teehäuser und Keramik"},
       std::nullopt, Points{"Matcha", "Teehäuser", "Keramik"}},
      {{"Підготуй слайди про львівську каву для гостей міста. Висвітліть історію кав'ярень, обсмаження та традиції."},
       std::nullopt, Points{"історію кав'ярень", "обсмаження", "традиції"}},
      {{"Przygotuj prezentację o Tatrach. Omówcie szlaki, schroniska i bezpieczeństwo"},
       std::nullopt, Points{"szlaki", "schroniska", "bezpieczeństwo"}},
      {{"Tolong buatkan presentasi tentang banjir untuk rapat warga. isinya penyebab, pencegahan, evakuasi"},
       "Banjir", Points{"penyebab", "pencegahan", "evakuasi"}},
      // The preposition of the topic after the slides, once the subject was named, leads the list.
      {{"Jeg underviser i biologi og vil have en præsentation om bier\nLav 6 slides om bistader, blomster og honning"},
       "Bier", Points{"bistader", "blomster", "honning"}, 6},
      {{"Hi, I'm giving a talk on herb gardens\nMake 6 slides about basil, mint and thyme"},
       "Herb gardens", Points{"basil", "mint", "thyme"}, 6},
      {{"Ik geef een presentatie over bijen in de stad\nMaak 6 slides over kasten, bloemen en honing"},
       "Bijen in de stad", Points{"kasten", "bloemen", "honing"}, 6},
      // Near miss: what only looks like that preposition, opening a list of its own, stays.
      {{"Slides on our new website. Sections: about us, pricing and contact"}, "Our new website",
       Points{"about us", "pricing", "contact"}},
      // Near miss: a stop after a short name in capitals cuts nothing.
      {{"Slides on children's books. Cover Dr. Seuss rhymes, picture books and fables"},
       std::nullopt, Points{"Dr. Seuss rhymes", "picture books", "fables"}},
  });
}

TEST(PlannerReadsPointLeads, AClauseAboutTheTalkAfterOrBesideTheListIsNoPoint) {
  planner_testing::expect_reads({
      // A stop glued to a lower-case sentence after a name that ends the list.
      {{"can you make eight slides on the history of jazz? points: the birth in New Orleans, swing bands, bebop, the Blue Note label. the people listening are my book club at our winter party"},
       {}, Points{"the birth in New Orleans", "swing bands", "bebop", "the Blue Note label"}, {}, {}, {}, {}},
      // A gerund of presenting with to whom, a person doing the talk, the event changing: context, not items.
      {{"Need 5 slides. Pitching to the investors on Monday.\nSubject: Growth plan for a bakery chain\n• new stores\n• online orders\n• catering"},
       {}, Points{"new stores", "online orders", "catering"}, {}, {}, {}, {}},
      {{"I want a deck on volcanoes of Iceland", "for my daughter's class, she's giving a short talk", "8 slides"}, {}, Points{}, {}, {}, {}, {}},
      {{"Θέλω μια παρουσίαση για τα ελληνικά νησιά, 6 διαφάνειες. Θα τη δείξω σε φοιτητές από τη Γαλλία."}, {}, Points{}, {}, {}, {}, {}},
      {{"Ciao, fammi 5 slide sul caffè espresso", "La presento a un gruppo di turisti. Argomenti: la storia, le macchine, la tostatura"},
       {}, Points{"la storia", "le macchine", "la tostatura"}, {}, {}, {}, {}},
      {{"Kapadokya hakkında 6 slaytlık sunum lazım. Başlıklar: peribacaları, balon turları, yeraltı şehirleri. Ankara'daki bir okulda sunacağım."},
       {}, Points{"peribacaları", "balon turları", "yeraltı şehirleri"}, {}, {}, {}, {}},
      // Items that are short clauses of their own stay points, however the talk changes after them.
      {{"Deck on coral reefs. Key points are why reefs matter, how bleaching works, and restoration projects", "10 slides",
        "Sorry, the meeting was moved up — make it 5."},
       {}, Points{"why reefs matter", "how bleaching works", "restoration projects"}, 5, {}, {}, {}},
      {{"Slides on the Black Death: 1. where it began 2. how it spread 3. why cities suffered most 4. what changed after. 6 slides"},
       {}, Points{"where it began", "how it spread", "why cities suffered most", "what changed after"}, 6, {}, {}, {}},
  });
}

TEST(PlannerReadsPointLeads, ALabelWithItsArticleOrCopulaAndASubjunctiveFrameLeadIntoTheFirstItem) {
  planner_testing::expect_reads({
      {{"Tolong buat slide tentang Batik Jawa", "Poin-poinnya sejarah, motif, proses pembuatan, pemasaran"},
       {}, Points{"sejarah", "motif", "proses pembuatan", "pemasaran"}, {}, {}, {}, {}},
      {{"Une présentation de 6 diapositives sur les abeilles. Les points sont la pollinisation, les ruches urbaines et les pesticides."},
       {}, Points{"la pollinisation", "les ruches urbaines", "les pesticides"}, 6, {}, {}, {}},
      {{"Hazme 6 diapositivas sobre el tango, y que traten de los orígenes, la milonga y los grandes bailarines"},
       {}, Points{"los orígenes", "la milonga", "los grandes bailarines"}, 6, {}, {}, {}},
      // A label with an article and no copula names a point of its own.
      {{"Slides sur le tennis. Sujets : les points forts du service, le revers, le filet"},
       {}, Points{"les points forts du service", "le revers", "le filet"}, {}, {}, {}, {}},
  });
}

}  // namespace
}  // namespace tessaron::service
