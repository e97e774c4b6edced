// The points a request lists, however it leads into them, and the deck language a conversation is in.
#include "planner_test_support.h"

namespace tessaron::service {
namespace {

using planner_testing::ReadCase;
using Points = std::vector<std::string>;

TEST(PlannerReadsPoints, WhoWantsToSpeakOfThemLeadsIntoTheList) {
  // A row gives the messages in the order they were said, then the expected subject, points, slide
  // count, deck language and audience. Subjects gain a capital ("coral reefs" gives "Coral reefs")
  // while points stay in lower case as typed. The Thai row has its count between the subject and
  // the list, so 6 must land in the count and stay out of the first point. The row on the
  // Rinascimento expects Italian points beside the language "en": the points are not translated to
  // match the deck.
  planner_testing::expect_reads({
      {{"Could you make slides on coral reefs? I'd like to talk about bleaching, overfishing and restoration."},
       "Coral reefs", Points{"bleaching", "overfishing", "restoration"}, {}, "en", {}, {}},
      {{"slides about honey bees. i want to talk about pollination, the hive and how honey is made"},
       "Honey bees", Points{"pollination", "the hive", "how honey is made"}, {}, "en", {}, {}},
      {{"Mach mir bitte Folien über den Rhein. Ich möchte über die Quelle, die Schifffahrt und den Weinbau sprechen."},
       {}, Points{"die Quelle", "die Schifffahrt", "den Weinbau"}, {}, "de", {}, {}},
      {{"Une présentation sur Marie Curie. Je voudrais aborder son enfance, ses découvertes et son héritage."},
       {}, Points{"son enfance", "ses découvertes", "son héritage"}, {}, "fr", {}, {}},
      {{"Hazme una presentación sobre el café. Quiero hablar de cultivo, tostado y exportación."},
       {}, Points{"cultivo", "tostado", "exportación"}, {}, "es", {}, {}},
      {{"Uma apresentação sobre o Carnaval. Quero abordar a história, as escolas de samba e os desfiles."},
       {}, Points{"a história", "as escolas de samba", "os desfiles"}, {}, "pt", {}, {}},
      {{"Una presentazione sul Rinascimento. Vorrei parlare di pittura, architettura e scienza."},
       {}, Points{"pittura", "architettura", "scienza"}, {}, "en", {}, {}},
      {{"Kun je dia's maken over windmolens? Ik wil het hebben over geschiedenis, techniek en onderhoud."},
       {}, Points{"geschiedenis", "techniek", "onderhoud"}, {}, {}, {}, {}},
      {{"Сделай презентацию о Байкале. Хочу рассказать про нерпу, лёд и туризм."},
       {}, Points{"нерпу", "лёд", "туризм"}, {}, {}, {}, {}},
      {{"做一份关于茶的演示，内容有绿茶、红茶和乌龙茶"}, {}, Points{"绿茶", "红茶", "乌龙茶"}, {}, "zh", {}, {}},
      {{"นำเสนอเรื่องกาแฟไทย 6 สไลด์ ได้แก่ การปลูก, การคั่ว และการชง"}, {}, Points{"การปลูก", "การคั่ว", "การชง"}, 6, "th", {}, {}},
      // A verb of adding keeps the article of what it adds; German nouns keep their capital.
      {{"Make slides about the Moon", "Amateur astronomers", "add the tides"}, "The Moon", Points{"the tides"}, {}, "en", {}, {}},
      {{"Folien zum Sprachenlernen", "Erwachsene", "Lesen, Hören und Sprechen"}, {}, Points{"Lesen", "Hören", "Sprechen"}, {}, {}, {}, {}},
  });
}

// Which words join items depends on the language being read, so the splitting relies on the
// language found from the conversation. "en" separates "water en graan" in Dutch but must leave
// "la vinification en cuve" whole in French. A joiner added for one language without that check
// would cut points in another.
TEST(PlannerReadsPoints, ListsJoinedByEachLanguagesOwnWords) {
  // With no comma in the list, each joiner splits: "雨と雪と台風" gives three points. Korean may mix two
  // joiners in one list, as in "배추와 양념 그리고 발효". "결과" and "성과" end in the same syllable as the
  // particle "과", so cutting at that syllable alone would break them. In the row on 明治維新, "五枚"
  // becomes the count 5, while "三人" counts the people just listed and changes neither the count
  // nor the last name.
  planner_testing::expect_reads({
      {{"天気のスライドを作って", "小学生", "雨と雪と台風"}, {}, Points{"雨", "雪", "台風"}, {}, "ja", {}, {}},
      {{"김치에 대한 발표를 만들어 주세요. 배추와 양념 그리고 발효를 다뤄 주세요."}, {}, Points{"배추", "양념", "발효"}, {}, "ko", {}, {}},
      {{"明治維新のスライドを五枚お願いします。西郷隆盛、大久保利通、木戸孝允の三人で。"},
       {}, Points{"西郷隆盛", "大久保利通", "木戸孝允"}, 5, "ja", {}, {}},
      // What is left of a sentence once its listeners were read is no point.
      {{"세계 커피에 대한 슬라이드를 만들고 싶어요. 바리스타 대상이고요, 원두와 로스팅을 다뤄 주세요."},
       {}, Points{"원두", "로스팅"}, {}, "ko", {}, {}},
      {{"日本酒のスライドを作って", "留学生向けです", "米、水、麹"}, {}, Points{"米", "水", "麹"}, {}, "ja", {}, {}},
      // A short answer is read in the language of what came before it.
      {{"Kun je een presentatie maken over de molens van Kinderdijk?", "Leerlingen van groep zeven",
        "wind, water en graan"}, {}, Points{"wind", "water", "graan"}, {}, {}, {}, {}},
      // A noun that ends as the particle does stays whole.
      {{"과학 실험 발표", "가설, 실험 결과, 연간 성과"}, {}, Points{"가설", "실험 결과", "연간 성과"}, {}, "ko", {}, {}},
      {{"Kun je een presentatie maken over kaas?", "Gouda, Edammer en Leerdammer uit Nederland"},
       {}, Points{"Gouda", "Edammer", "Leerdammer uit Nederland"}, {}, {}, {}, {}},
      {{"zrób prezentację o Gdańsku", "historia portu, stocznia i stare miasto"},
       {}, Points{"historia portu", "stocznia", "stare miasto"}, {}, {}, {}, {}},
      {{"แผนธุรกิจร้านขนม", "วัตถุดิบ, ราคา", "เพิ่มเรื่องการจัดส่งด้วย"}, {}, Points{"วัตถุดิบ", "ราคา", "การจัดส่ง"}, {}, "th", {}, {}},
      // A label above the list is none of its points.
      {{"I need slides on home brewing for my club. Sections:\n- malt\n- hops\n- yeast"}, {}, Points{"malt", "hops", "yeast"}, {}, "en", {}, {}},
      {{"Ho bisogno di slide sul jazz. Argomenti:\n1. swing\n2. bebop\n3. fusion"}, {}, Points{"swing", "bebop", "fusion"}, {}, {}, {}, {}},
      {{"Potrzebuję prezentacji o Chopinie. Tematy:\n- dzieciństwo\n- Paryż\n- mazurki"}, {}, Points{"dzieciństwo", "Paryż", "mazurki"}, {}, {}, {}, {}},
      // "en" is French for "in": no joiner there.
      {{"Une présentation sur le vin", "la vigne, la vinification en cuve et la dégustation"},
       {}, Points{"la vigne", "la vinification en cuve", "la dégustation"}, {}, "fr", {}, {}},
  });
}

// The second message is where an answer about listeners often comes, so "add one on their keepers"
// could be mistaken for one. The verb of adding has to win: the rest becomes a point and the
// audience stays null. In German and Dutch the verb wraps around the point, so both ends come off:
// "füge noch einen Punkt zu Honig hinzu" leaves "Honig", and "voeg de geschiedenis toe" leaves "de
// geschiedenis".
TEST(PlannerReadsPoints, AddingAPointAnswersNoQuestionOfWhoWillWatch) {
  // The first three rows write nlohmann::json(nullptr) to state that nobody was named. The later
  // rows do name listeners, such as "Imker" or "Baristi", yet hold {} in that field, so {} must
  // not be taken to mean an empty audience. Keep the explicit null when editing the first three.
  // Added points go after the earlier ones: "Gouda, Edam" and then the history gives three points
  // in that order.
  planner_testing::expect_reads({
      {{"Make slides about lighthouses.", "add one on their keepers"}, {}, Points{"their keepers"}, {}, "en", nlohmann::json(nullptr), {}},
      {{"Une présentation sur les volcans", "ajoute une diapo sur le Vésuve"}, {}, Points{"le Vésuve"}, {}, "fr", nlohmann::json(nullptr), {}},
      {{"Una presentación sobre los pingüinos", "añade una diapositiva sobre su dieta"}, {}, Points{"su dieta"}, {}, "es", nlohmann::json(nullptr), {}},
      {{"Folien über Bienen", "Imker", "füge noch einen Punkt zu Honig hinzu"}, {}, Points{"Honig"}, {}, "de", {}, {}},
      {{"Kun je dia's maken over kaas?", "Kaasliefhebbers", "Gouda, Edam", "voeg de geschiedenis toe"},
       {}, Points{"Gouda", "Edam", "de geschiedenis"}, {}, {}, {}, {}},
      {{"Una presentazione sul caffè", "Baristi", "tostatura, macinatura", "aggiungi i metodi di estrazione"},
       {}, Points{"tostatura", "macinatura", "i metodi di estrazione"}, {}, {}, {}, {}},
      {{"茶文化", "大学生", "绿茶、红茶", "还要加上茶具"}, {}, Points{"绿茶", "红茶", "茶具"}, {}, "zh", {}, {}},
      {{"योग के फायदे", "छात्र", "तनाव और नींद", "ध्यान भी जोड़ें"}, {}, Points{"तनाव", "नींद", "ध्यान"}, {}, "hi", {}, {}},
  });
}

// A bare phrase after the points is ambiguous, and what settles it is both its shape and whether
// an audience is already known. When it is read as listeners it must not also be added to the
// points, so the list stays at three in the first two rows.
TEST(PlannerReadsPoints, ListenersNamedAfterThePointsAreTheAudience) {
  // The first and third rows differ only in their last message, which makes them a pair: "Retired
  // neighbours" fills the audience and leaves three points, while "Blocking" becomes a fourth
  // point and leaves the audience null. In the last row the audience was given before the points,
  // so "blocking" joins the list and "My grandchildren" is not overwritten.
  planner_testing::expect_reads({
      {{"help me with a presentation on knitting", "yarn, needles and basic stitches", "Retired neighbours"},
       {}, Points{"yarn", "needles", "basic stitches"}, {}, "en", nlohmann::json("Retired neighbours"), {}},
      {{"Eine Präsentation über Kompost, bitte", "Würmer, Laub und Küchenabfälle", "Die Gartengruppe"},
       {}, Points{"Würmer", "Laub", "Küchenabfälle"}, {}, "de", nlohmann::json("Die Gartengruppe"), {}},
      // One word alone is one more point.
      {{"help me with a presentation on knitting", "yarn, needles and basic stitches", "Blocking"},
       {}, Points{"yarn", "needles", "basic stitches", "Blocking"}, {}, "en", nlohmann::json(nullptr), {}},
      // Once someone is named, a bare phrase is a point again.
      {{"help me with a presentation on knitting", "My grandchildren", "yarn and needles", "blocking"},
       {}, Points{"yarn", "needles", "blocking"}, {}, "en", nlohmann::json("My grandchildren"), {}},
  });
}

// A later message in another language does not by itself change the deck language: a list of
// English terms leaves an Indonesian conversation at "id", and "Marketing and sales" leaves a
// German one at "de". An explicit request does change it. After "translate it into German" the
// language is "de", and the English "make it shorter" that follows must not turn it back.
TEST(PlannerReadsPoints, ConversationLanguageCarriesToShortAnswers) {
  // These rows state a language and leave the other expectations as {}, so look to the other tests
  // for how the same kinds of message are read into subjects and points. The first row has three
  // words to go on, "kopi dan teh", and still expects "id".
  planner_testing::expect_reads({
      {{"kopi dan teh"}, {}, {}, {}, "id", {}, {}},
      {{"Wayang kulit", "murid sekolah", "lebih pendek ya"}, {}, {}, {}, "id", {}, {}},
      {{"Selamat siang. Saya perlu presentasi tentang energi terbarukan.", "Mahasiswa", "solar panel, wind turbine, geothermal"},
       {}, {}, {}, "id", {}, {}},
      {{"Bitte eine Präsentation über Elektroautos für unseren Verein", "Marketing and sales"}, {}, {}, {}, "de", {}, {}},
      {{"Make slides about volcanoes", "translate it into German", "make it shorter"}, {}, {}, {}, "de", {}, {}},
  });
}

// A verb of covering in any of its forms, or a noun of content, leads into the list; in verb-last
// languages a verb, copula or softener closes it. Neither is part of the first or last point.
TEST(PlannerReadsPoints, WordsThatLeadIntoOrCloseAListStayOffItsPoints) {
  // The same word can be a lead-in or part of a point, so stripping by word alone is not enough.
  // In "die Entstehung, Schmelze und Meeresspiegel behandelt" the "die" opens the relative clause
  // and goes, while in "um die Oper, den Prater und das Kaffeehaus geht" it is an article and
  // stays. Likewise "讲修建" loses its "讲" but "讲稿准备" keeps it. Counts said between subject and list,
  // such as "7 slides", belong to the slide count, whereas "3つ" after three Japanese items counts
  // those items and is left out of the last point.
  planner_testing::expect_reads({
      {{"Put together 7 slides on lighthouses for a museum tour. Touch on the lenses, the keepers and automation."},
       {}, Points{"the lenses", "the keepers", "automation"}, 7, "en", {}, {}},
      {{"Make a deck about tide pools, 6 slides, that goes through anemones, crabs and starfish"},
       {}, Points{"anemones", "crabs", "starfish"}, 6, "en", {}, {}},
      {{"Prépare une présentation sur le vélo en ville, 9 diapositives, en abordant les pistes, la sécurité et le stationnement"},
       {}, Points{"les pistes", "la sécurité", "le stationnement"}, 9, "fr", {}, {}},
      {{"Prepara una presentación sobre los volcanes, unas 8 diapositivas, que trate el magma, las erupciones y la prevención"},
       {}, Points{"el magma", "las erupciones", "la prevención"}, 8, "es", {}, {}},
      {{"Monte uma apresentação sobre o cerrado, 7 slides, falando de fauna, flora e queimadas"},
       {}, Points{"fauna", "flora", "queimadas"}, 7, "pt", {}, {}},
      {{"Erstelle eine Präsentation über Gletscher, 8 Folien, die Entstehung, Schmelze und Meeresspiegel behandelt"},
       {}, Points{"Entstehung", "Schmelze", "Meeresspiegel"}, 8, "de", {}, {}},
      {{"做一个关于长城的演示，8页，讲修建、守卫和旅游"}, {}, Points{"修建", "守卫", "旅游"}, 8, "zh", {}, {}},
      {{"做一份公司年会的PPT，内容包括年度回顾、优秀员工和明年目标"}, {}, Points{"年度回顾", "优秀员工", "明年目标"}, {}, "zh", {}, {}},
      {{"Buatkan presentasi tentang gunung berapi, 9 slide, isinya magma, letusan, dan mitigasi"},
       {}, Points{"magma", "letusan", "mitigasi"}, 9, "id", {}, {}},
      {{"Làm bài thuyết trình về phở, bảy slide, gồm nước dùng, bánh phở và rau thơm"},
       {}, Points{"nước dùng", "bánh phở", "rau thơm"}, 7, "vi", {}, {}},
      {{"ทำสไลด์เกี่ยวกับดอกไม้ไทย 6 สไลด์ ครอบคลุมกล้วยไม้, ดอกบัว และดอกมะลิ"},
       {}, Points{"กล้วยไม้", "ดอกบัว", "ดอกมะลิ"}, 6, "th", {}, {}},
      {{"योग पर एक प्रस्तुति बनाओ जिसमें आसन, प्राणायाम और ध्यान शामिल हों"},
       {}, Points{"आसन", "प्राणायाम", "ध्यान"}, {}, "hi", {}, {}},
      {{"和食のスライドを作ってください。内容は出汁、寿司、天ぷらでお願いします。"}, {}, Points{"出汁", "寿司", "天ぷら"}, {}, "ja", {}, {}},
      {{"火山のスライドを作って。マグマ、噴火、防災の3つを取り上げてほしいです。"}, {}, Points{"マグマ", "噴火", "防災"}, {}, "ja", {}, {}},
      // "和" begins Japanese words; it joins only in Chinese.
      {{"京都のスライドを作って。老舗の和傘、職人の和紙、西陣織を入れて"}, {}, Points{"老舗の和傘", "職人の和紙", "西陣織"}, {}, "ja", {}, {}},
      {{"제주도 발표 자료를 만들어 주세요. 한라산, 해녀, 감귤 위주로요"}, {}, Points{"한라산", "해녀", "감귤"}, {}, "ko", {}, {}},
      {{"신입 교육 발표 만들어 줘. 회사 소개, 업무 도구, 보안 수칙 순서로"}, {}, Points{"회사 소개", "업무 도구", "보안 수칙"}, {}, "ko", {}, {}},
      {{"천문 동아리 발표 자료를 만들어 주세요. 별자리, 망원경, 행성을 다루고 싶어요."}, {}, Points{"별자리", "망원경", "행성"}, {}, "ko", {}, {}},
      {{"बागवानी पर प्रस्तुति बनाइए। इसमें मिट्टी, पानी और खाद शामिल करें।"}, {}, Points{"मिट्टी", "पानी", "खाद"}, {}, "hi", {}, {}},
      {{"Erstelle Folien zur Imkerei mit den Punkten Bienenstock, Honigernte und Varroa."},
       {}, Points{"Bienenstock", "Honigernte", "Varroa"}, {}, "de", {}, {}},
      {{"城のスライドを作って。石垣、天守、有名な城下町について説明してほしい。"}, {}, Points{"石垣", "天守", "有名な城下町"}, {}, "ja", {}, {}},
      // A wish, then the verb in a relative clause: "J'aimerais qu'on parle de", "Vorrei che parlasse di".
      {{"Fai una presentazione sui vulcani. Vorrei che parlasse di magma, eruzioni e prevenzione."},
       {}, Points{"magma", "eruzioni", "prevenzione"}, {}, {}, {}, {}},
      {{"Faz uma apresentação sobre as abelhas. Gostaria que abordasse a colmeia, o mel e a polinização."},
       {}, Points{"a colmeia", "o mel", "a polinização"}, {}, "pt", {}, {}},
      {{"ทำสไลด์เรื่องป่าไม้ อยากให้พูดถึงต้นไม้, สัตว์ป่า และไฟป่า"}, {}, Points{"ต้นไม้", "สัตว์ป่า", "ไฟป่า"}, {}, "th", {}, {}},
      {{"Make slides about volcanoes. Mainly magma, eruptions and safety."}, {}, Points{"magma", "eruptions", "safety"}, {}, "en", {}, {}},
      {{"做一个关于森林的演示。主要包括树木、动物和防火。"}, {}, Points{"树木", "动物", "防火"}, {}, "zh", {}, {}},
      // German puts the verb of a modal or a separable verb last: "Sie sollen X abdecken", "geh auf X ein".
      {{"Mach Folien über Wälder. Sie sollen Bäume, Tiere und Waldbrände abdecken."}, {}, Points{"Bäume", "Tiere", "Waldbrände"}, {}, "de", {}, {}},
      {{"Mach Folien über Wälder. Bitte geh auf Bäume, Tiere und Waldbrände ein."}, {}, Points{"Bäume", "Tiere", "Waldbrände"}, {}, "de", {}, {}},
      {{"숲 발표 자료를 만들어 주세요. 나무, 동물, 산불에 대해 다뤄 주세요."}, {}, Points{"나무", "동물", "산불"}, {}, "ko", {}, {}},
      {{"जंगल पर प्रस्तुति बनाइए। पेड़, जानवर और आग के बारे में बताइए।"}, {}, Points{"पेड़", "जानवर", "आग"}, {}, "hi", {}, {}},
      {{"Haz una presentación sobre los mayas, donde se hable de sus ciudades, su escritura y su calendario"},
       {}, Points{"sus ciudades", "su escritura", "su calendario"}, {}, "es", {}, {}},
      {{"Eine Präsentation über Wien, in der es um die Oper, den Prater und das Kaffeehaus geht"},
       {}, Points{"die Oper", "den Prater", "das Kaffeehaus"}, {}, "de", {}, {}},
      {{"帮我做一个关于故宫的PPT，要讲到建筑、文物和历史"}, {}, Points{"建筑", "文物", "历史"}, {}, "zh", {}, {}},
      {{"Làm slide về Hội An, có các phần về phố cổ, đèn lồng và ẩm thực"}, {}, Points{"phố cổ", "đèn lồng", "ẩm thực"}, {}, "vi", {}, {}},
      // A relative clause of covering right after the subject opens the list.
      {{"Make slides on Kyoto that talk about temples, gardens and tea houses"},
       "Kyoto", Points{"temples", "gardens", "tea houses"}, {}, "en", {}, {}},
      {{"Buatkan presentasi tentang Lombok yang isinya pantai, tenun, dan kuliner"},
       "Lombok", Points{"pantai", "tenun", "kuliner"}, {}, "id", {}, {}},
      {{"A presentation about Jupiter with sections on the moons, the storms and the rings"},
       "Jupiter", Points{"the moons", "the storms", "the rings"}, {}, "en", {}, {}},
      // "讲" leads a list, but begins words of its own.
      {{"做一个关于演讲的PPT，讲稿准备、讲台礼仪和讲话技巧"}, {}, Points{"讲稿准备", "讲台礼仪", "讲话技巧"}, {}, "zh", {}, {}},
  });
}

// Words of order are removed together with any preposition or verb repeated beside them: "then
// about swarming" gives "swarming", and "最后讲冲泡" gives "冲泡". The order of the points is the order
// in which they were said. Removal needs more than one such word in the list, since "first aid,
// fire and water" would otherwise lose the start of its first point.
TEST(PlannerReadsPoints, WordsThatOrderThePointsAreNoPartOfThem) {
  // Each conversation gives the subject, then the listeners, then the list. In the German row the
  // closing verb stands after the first item, not the last: "zuerst über Würmer sprechen, danach
  // über Laub". A reader that trims verbs only at the end of the whole list would leave "Würmer
  // sprechen" as a point.
  planner_testing::expect_reads({
      {{"slides on beekeeping", "my garden club", "First I'd like to talk about hives, then about swarming, and finally harvest"},
       {}, Points{"hives", "swarming", "harvest"}, {}, "en", {}, {}},
      {{"Folien über Kompost", "Nachbarn", "Ich möchte zuerst über Würmer sprechen, danach über Laub und zum Schluss über Gerüche"},
       {}, Points{"Würmer", "Laub", "Gerüche"}, {}, "de", {}, {}},
      {{"Une présentation sur le thé", "mes collègues", "D'abord les origines, ensuite la récolte, et enfin la dégustation"},
       {}, Points{"les origines", "la récolte", "la dégustation"}, {}, "fr", {}, {}},
      {{"Presentación sobre el queso", "mis vecinos", "primero la leche, luego el cuajo y por último la maduración"},
       {}, Points{"la leche", "el cuajo", "la maduración"}, {}, "es", {}, {}},
      {{"做一份关于咖啡的演示", "同事", "先是产地，然后是烘焙，最后讲冲泡"}, {}, Points{"产地", "烘焙", "冲泡"}, {}, "zh", {}, {}},
      {{"Presentasi tentang kopi", "teman kantor", "pertama sejarah, lalu penanaman, terakhir penyeduhan"},
       {}, Points{"sejarah", "penanaman", "penyeduhan"}, {}, "id", {}, {}},
      // One word of order alone orders nothing: "first aid" is the point.
      {{"slides on camping safety", "scouts", "first aid, fire and water"}, {}, Points{"first aid", "fire", "water"}, {}, "en", {}, {}},
  });
}

// Once commas separate the items, a joiner inside an earlier item is part of that item, and only
// the piece after the last comma is split again. "mean and median, spread, outliers and errors"
// therefore gives four points; splitting at each "and" would give five. Lists without commas
// follow the other rule, as "yarn and needles" gives two points.
TEST(PlannerReadsPoints, AndBeforeTheLastItemOfAListSplitsOnlyThatOne) {
  // The Vietnamese row puts the joiner in the middle item, so the rule is about the last item and
  // not merely about sparing the first. For a list on separate lines the line break is the
  // boundary, and "knives and boards" stays one point. The row on the sea is the ordinary case,
  // where the final "and" does split.
  planner_testing::expect_reads({
      {{"slides on statistics", "students", "mean and median, spread, outliers and errors"},
       {}, Points{"mean and median", "spread", "outliers", "errors"}, {}, "en", {}, {}},
      {{"Präsentation über Brot", "Bäcker", "Mehl und Wasser, Sauerteig, Backen"}, {}, Points{"Mehl und Wasser", "Sauerteig", "Backen"}, {}, "de", {}, {}},
      {{"Bài thuyết trình về vườn rau", "hàng xóm", "hạt giống, nước và ánh sáng, sâu bệnh"},
       {}, Points{"hạt giống", "nước và ánh sáng", "sâu bệnh"}, {}, "vi", {}, {}},
      {{"做一份关于化学的课件", "学生", "酸和碱、氧化还原、电解"}, {}, Points{"酸和碱", "氧化还原", "电解"}, {}, "zh", {}, {}},
      // Each line of a list is one item, "and" and all.
      {{"Slides on the basics of cooking:\n- knives and boards\n- heat\n- seasoning"}, {},
       Points{"knives and boards", "heat", "seasoning"}, {}, "en", {}, {}},
      {{"slides on the sea", "kids", "waves, tides and currents"}, {}, Points{"waves", "tides", "currents"}, {}, "en", {}, {}},
  });
}

// A phrase such as "se possível" can stand between commas just like an item, so it has to be
// recognised and left out, or it would become a fourth point. It cannot simply take its whole
// piece with it: in "wenn möglich auch Angeln" the condition and "auch" go, but "Angeln" is a real
// point and stays.
TEST(PlannerReadsPoints, AskingOnAConditionIsNoPoint) {
  // In the first row the condition belongs to a sentence about length, so "Eight slides if
  // possible" sets the count to 8, read from a word and not a digit, and adds nothing to the three
  // points before it.
  planner_testing::expect_reads({
      {{"slides on rivers", "hikers", "floods, bridges, fishing. Eight slides if possible"}, {}, Points{"floods", "bridges", "fishing"}, 8, "en", {}, {}},
      {{"Uma apresentação sobre rios", "alunos", "cheias, pontes, pesca, se possível"}, {}, Points{"cheias", "pontes", "pesca"}, {}, "pt", {}, {}},
      {{"Folien über Flüsse", "Wanderer", "Hochwasser, Brücken, wenn möglich auch Angeln"}, {}, Points{"Hochwasser", "Brücken", "Angeln"}, {}, "de", {}, {}},
  });
}

}  // namespace
}  // namespace tessaron::service
