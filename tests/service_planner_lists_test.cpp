// The key points of a request: answers that leave them to the planner, labels and counts inside a
// list, particles and chat words around it, abbreviations within it.
#include "planner_test_support.h"

namespace tessaron::service {
namespace {

using planner_testing::ReadCase;
using Points = std::vector<std::string>;
// An empty list that is still a value. In the points position it differs from {}, which leaves
// that optional field unset, so the two must not be swapped when rows are edited.
const Points none;

// Most rows hold three messages: the request, the listeners, and an answer about the points that
// hands the choice back. That answer must not become a point itself, yet a length said in it still
// counts. "honestly, up to you. around 9 slides" gives no points and 9 slides, 十二页 gives 12, "une
// dizaine de slides" gives 10, and "que sea corta" gives 8 with no number written. The same holds
// for a labelled line, as in "Inhalt: keine Ahnung, such du aus".
TEST(PlannerReadsLists, AnswersThatLeaveThePointsToThePlannerAddNone) {
  // The last three rows guard the other side. "you know best, but add honey" keeps "honey" without
  // the words that lead to it, and "not sure, maybe worms and leaves" drops the doubt and splits
  // at "and" into two points. "how to choose a job" stays whole, so a word of choosing alone must
  // not empty the list.
  planner_testing::expect_reads({
      {{"Make a presentation about composting", "my gardening club", "honestly, up to you. around 9 slides"},
       {}, none, 9, "en", "my gardening club", {}},
      {{"Make a presentation about composting", "my gardening club", "no clue, you pick"}, {}, none, 10, "en", {}, {}},
      {{"Fais-moi une présentation sur les abeilles", "des collégiens", "aucune idée, décide toi"}, {}, none, {}, "fr", {}, {}},
      {{"Quiero una presentación sobre el ajedrez", "niños del club", "no sé, elige tú pero que sea corta"}, {}, none, 8, "es", {}, {}},
      {{"Uma apresentação sobre café", "baristas iniciantes", "deixo a sua escolha, umas 7"}, {}, none, 7, "pt", {}, {}},
      {{"Mach mir Folien über Vulkane", "meine Klasse", "keine Ahnung, such du aus"}, {}, none, {}, "de", {}, {}},
      {{"做一个关于熊猫的演示", "小学生", "你决定吧，十二页"}, {}, none, 12, "zh", {}, {}},
      {{"富士山についてのスライドを作って", "観光客", "わからないので、お任せします"}, {}, none, {}, "ja", {}, {}},
      {{"김치에 대한 발표 만들어 줘", "외국인 학생들", "잘 모르겠어요, 알아서 정해 주세요"}, {}, none, {}, "ko", {}, {}},
      {{"Bikin presentasi tentang kopi", "mahasiswa baru", "terserah kamu aja, 6 slide"}, {}, none, 6, "id", {}, {}},
      {{"Làm slide về cà phê Việt Nam", "khách du lịch", "mình không biết, bạn chọn giúp nhé"}, {}, none, {}, "vi", {}, {}},
      {{"ทำสไลด์เรื่องกาแฟ", "พนักงานใหม่", "ไม่รู้ คุณเลือกให้หน่อย"}, {}, none, {}, "th", {}, {}},
      {{"चाय पर प्रेज़ेंटेशन बनाओ", "होटल के कर्मचारी", "मुझे नहीं पता, आप ही तय कीजिए"}, {}, none, {}, "hi", {}, {}},
      {{"Make a deck about bees", "kids", "I'll leave it to you"}, {}, none, {}, "en", {}, {}},
      {{"Make a deck about bees", "kids", "surprise me"}, {}, none, {}, "en", {}, {}},
      {{"Make a deck about bees", "kids", "Not sure. Maybe you can pick?"}, {}, none, {}, "en", {}, {}},
      {{"Uma apresentação sobre abelhas", "crianças", "você que sabe"}, {}, none, {}, "pt", {}, {}},
      {{"Make slides about bees", "kids", "I trust you, 9 slides"}, {}, none, 9, "en", {}, {}},
      {{"Folien über Bienen", "Kinder", "du entscheidest, aber nicht mehr als 7 Folien"}, {}, none, 7, "de", {}, {}},
      {{"Une présentation sur les abeilles", "des enfants", "je te laisse choisir, une dizaine de slides"}, {}, none, 10, "fr", {}, {}},
      {{"Thema: Bienen\nInhalt: keine Ahnung, such du aus\nFolien: 8"}, "Bienen", none, 8, "de", {}, {}},
      // Points said beside it still count; a point about choosing is a point.
      {{"Make a deck about bees", "kids", "you know best, but add honey"}, {}, Points{"honey"}, {}, "en", {}, {}},
      {{"Make a presentation about composting", "my gardening club", "not sure, maybe worms and leaves"},
       {}, Points{"worms", "leaves"}, {}, "en", {}, {}},
      {{"Slides on career planning", "graduates", "how to choose a job, salaries"},
       {}, Points{"how to choose a job", "salaries"}, {}, "en", {}, {}},
  });
}

// A label and its colon end whatever came before and open the points, and the label itself is
// dropped. No mark need stand before it: in "for my class topics: types, eruptions, safety" the
// listeners are "my class", not "my class topics", and นักเรียน ม.2 likewise ends before หัวข้อ.
TEST(PlannerReadsLists, ALabelInsideTheRequestOpensTheListAndNeverJoinsThem) {
  // The same kind of label is read by what is already known. 주제 introduces points once 커피 has been
  // named, but in "Make a presentation. Topic: coffee" no subject came earlier, so "Coffee" is the
  // subject and the list is empty. A count ahead of the label, such as "8 สไลด์", is taken as the
  // count and stays out of the subject.
  planner_testing::expect_reads({
      {{"can you make a deck on our hiring plan for the managers next week. sections: roles, budget, timeline"},
       "Our hiring plan", Points{"roles", "budget", "timeline"}, {}, "en", {}, {}},
      {{"Hazme una presentación sobre el reciclaje para mi barrio. temas: plástico, vidrio, papel"},
       "El reciclaje", Points{"plástico", "vidrio", "papel"}, {}, "es", {}, {}},
      {{"ขอสไลด์เรื่องการออมเงิน 8 สไลด์ หัวข้อ: บัญชีเงินฝาก, กองทุนรวม, หุ้น"},
       "การออมเงิน", Points{"บัญชีเงินฝาก", "กองทุนรวม", "หุ้น"}, 8, "th", {}, {}},
      // The label and the "with" that joins it on stay out of the subject.
      {{"Je veux une présentation sur l'eau avec comme points : cycle, pluie, économies"},
       "L'eau", Points{"cycle", "pluie", "économies"}, {}, "fr", {}, {}},
      {{"Ich brauche eine Präsentation über Wasser mit folgenden Punkten: Kreislauf, Verbrauch, Sparen"},
       "Wasser", Points{"Kreislauf", "Verbrauch", "Sparen"}, {}, "de", {}, {}},
      {{"buat presentasi tentang air, poinnya: siklus, pemakaian, hemat"}, "Air", Points{"siklus", "pemakaian", "hemat"}, {}, "id", {}, {}},
      {{"làm slide về nước, gồm các ý: vòng tuần hoàn, sử dụng, tiết kiệm"},
       "Nước", Points{"vòng tuần hoàn", "sử dụng", "tiết kiệm"}, {}, "vi", {}, {}},
      {{"ทำสไลด์เรื่องน้ำ ประเด็นหลัก: วัฏจักร, การใช้, การประหยัด"}, "น้ำ", Points{"วัฏจักร", "การใช้", "การประหยัด"}, {}, "th", {}, {}},
      {{"make a deck on volcanoes for my class topics: types, eruptions, safety"},
       "Volcanoes", Points{"types", "eruptions", "safety"}, {}, "en", "my class", {}},
      {{"ทำสไลด์เรื่องภูเขาไฟ ให้นักเรียน ม.2 หัวข้อ: ชนิด, การปะทุ, ความปลอดภัย"},
       "ภูเขาไฟ", Points{"ชนิด", "การปะทุ", "ความปลอดภัย"}, {}, "th", "นักเรียน ม.2", {}},
      // A label of the subject over a list, once the subject was named, labels the points.
      {{"커피에 대한 발표 만들어 줘. 주제: 역사, 종류, 추출 방법"}, "커피", Points{"역사", "종류", "추출 방법"}, {}, "ko", {}, {}},
      {{"कॉफी पर प्रेज़ेंटेशन बनाओ", "बरिस्ता", "विषय: इतिहास, प्रकार, बनाने का तरीका"},
       "कॉफी", Points{"इतिहास", "प्रकार", "बनाने का तरीका"}, {}, "hi", {}, {}},
      {{"Make a presentation. Topic: coffee"}, "Coffee", none, {}, "en", {}, {}},
  });
}

// The count can follow a full stop, an ellipsis, a bracket, a particle or just a space, and it
// must leave the last point clean in each case. It need not name slides: "andaimes. uns 6" gives
// the point "andaimes" and a count of 6. Number words work as well, so "eleven slides max" gives
// 11.
TEST(PlannerReadsLists, ACountAfterTheLastPointIsNoPartOfIt) {
  // Where a particle joins the last point to the count, both go: 淹れ方を8枚で gives 淹れ方 and 8, and 추출
  // 방법을 8장으로 gives 추출 방법 and 8. "que tenga 8 diapositivas" follows a comma like an item but is a
  // clause about length, so two points remain, not three. In the last row 枚数は12枚で yields 12 and no
  // point.
  planner_testing::expect_reads({
      {{"Uma apresentação sobre segurança no trabalho", "operários da obra", "capacete, luvas, andaimes. uns 6"},
       {}, Points{"capacete", "luvas", "andaimes"}, 6, "pt", {}, {}},
      {{"Une présentation sur le budget", "le conseil", "recettes, dépenses, dette. environ 9"},
       {}, Points{"recettes", "dépenses", "dette"}, 9, "fr", {}, {}},
      {{"Slides about tea", "my book club", "green tea, black tea, oolong. eleven slides max"},
       {}, Points{"green tea", "black tea", "oolong"}, 11, "en", {}, {}},
      {{"和菓子についてのスライドを作って", "留学生", "歴史、季節、道具。9枚程度で"}, {}, Points{"歴史", "季節", "道具"}, 9, "ja", {}, {}},
      {{"Folien über Kaffee", "Baristas", "Geschichte, Bohnen, Zubereitung. so 8 Folien"},
       {}, Points{"Geschichte", "Bohnen", "Zubereitung"}, 8, "de", {}, {}},
      {{"Una presentación sobre el café", "baristas", "historia, granos, preparación... unas 8"},
       {}, Points{"historia", "granos", "preparación"}, 8, "es", {}, {}},
      {{"Make slides on coffee", "baristas", "history, beans, brewing (8 slides)"}, {}, Points{"history", "beans", "brewing"}, 8, "en", {}, {}},
      {{"コーヒーのスライドを作って", "店員", "歴史、種類、淹れ方を8枚で"}, {}, Points{"歴史", "種類", "淹れ方"}, 8, "ja", {}, {}},
      {{"커피에 대한 발표 만들어 줘", "바리스타", "역사, 종류, 추출 방법을 8장으로"}, {}, Points{"역사", "종류", "추출 방법"}, 8, "ko", {}, {}},
      // With no mark between, a count after two items or more still follows the last one.
      {{"화산 발표 자료, 중학생 대상. 종류, 분화, 안전 수칙 8장 정도"}, {}, Points{"종류", "분화", "안전 수칙"}, 8, "ko", {}, {}},
      {{"ทำสไลด์เรื่องภูเขาไฟ", "นักเรียน", "ชนิด, การปะทุ, ความปลอดภัย 8 สไลด์"},
       {}, Points{"ชนิด", "การปะทุ", "ความปลอดภัย"}, 8, "th", {}, {}},
      {{"Presentación sobre volcanes", "alumnos", "tipos, erupciones, que tenga 8 diapositivas"},
       {}, Points{"tipos", "erupciones"}, 8, "es", {}, {}},
      // A label of the count stays a label.
      {{"猫の健康についてのスライド作って", "飼い主", "枚数は12枚で"}, {}, none, 12, "ja", {}, {}},
  });
}

// The label of the count is a phrase here, and all of it has to be recognised, so that "Anzahl der
// Folien: 7" gives 7 and adds nothing to the points. The fields may be parted by line breaks or by
// full stops: in "Slide total: 12. Points: honey, wax" the stop ends the count and the next label
// starts the list.
TEST(PlannerReadsLists, AQuantityOfSlidesLabelsTheCountInAForm) {
  planner_testing::expect_reads({
      {{"Thema: Bienen\nAnzahl der Folien: 7\nPunkte: Honig, Wachs"}, "Bienen", Points{"Honig", "Wachs"}, 7, "de", {}, {}},
      {{"Tema: huertos urbanos\nCantidad de diapositivas: 9\nPuntos: riego, semillas"}, {}, Points{"riego", "semillas"}, 9, "es", {}, {}},
      {{"Topic: bees. Slide total: 12. Points: honey, wax"}, "Bees", Points{"honey", "wax"}, 12, "en", {}, {}},
  });
}

// Particles do two jobs in these rows. One at the end of the list is dropped, as in 正倉院で or 대릉원으로,
// even with a comma between it and the count (첨성대를, 7장). Those that link items also divide them:
// 寿司や天ぷらや蕎麦 has no comma and still gives three points.
TEST(PlannerReadsLists, ParticlesThatCloseAListStayOutOfTheLastPoint) {
  // Removing a final letter wherever it matches a particle would damage real words: 사랑 would
  // become 사, 가을 would become 가, and うで would become う. Korean also has two forms of the linking
  // particle, 랑 after a vowel and 이랑 after a consonant, so 비빔밥이랑 must lose both syllables to give
  // 비빔밥. In the 떡볶이 row the sentence about the students stands before the list and must not turn
  // into a point.
  planner_testing::expect_reads({
      {{"奈良についてのスライドを作って", "中学生", "大仏、鹿、正倉院で、7枚くらい"}, {}, Points{"大仏", "鹿", "正倉院"}, 7, "ja", {}, {}},
      {{"奈良についてのスライドを作って", "中学生", "大仏、鹿、古墳を"}, {}, Points{"大仏", "鹿", "古墳"}, {}, "ja", {}, {}},
      {{"경주에 대한 발표 만들어 줘", "초등학생들", "불국사, 석굴암, 첨성대를, 7장"}, {}, Points{"불국사", "석굴암", "첨성대"}, 7, "ko", {}, {}},
      {{"경주에 대한 발표 만들어 줘", "초등학생들", "불국사, 석굴암, 대릉원으로"}, {}, Points{"불국사", "석굴암", "대릉원"}, {}, "ko", {}, {}},
      {{"떡볶이에 관한 발표를 만들어 줘. 요리 학원 학생들을 위한 거야. 역사, 재료"}, {}, Points{"역사", "재료"}, {}, "ko", {}, {}},
      {{"和食のスライドを作って", "留学生", "寿司や天ぷらや蕎麦"}, {}, Points{"寿司", "天ぷら", "蕎麦"}, {}, "ja", {}, {}},
      {{"和食のスライドを作って", "留学生", "寿司とか天ぷらとか、8枚"}, {}, Points{"寿司", "天ぷら"}, 8, "ja", {}, {}},
      {{"한식에 대한 발표 만들어 줘", "유학생", "김치랑 불고기랑 비빔밥이랑 떡"}, {}, Points{"김치", "불고기", "비빔밥", "떡"}, {}, "ko", {}, {}},
      // Words that end in the particle's letter keep it.
      {{"한식에 대한 발표 만들어 줘", "유학생", "사랑, 파랑, 첫사랑"}, {}, Points{"사랑", "파랑", "첫사랑"}, {}, "ko", {}, {}},
      {{"경주에 대한 발표 만들어 줘", "초등학생들", "가을, 마을"}, {}, Points{"가을", "마을"}, {}, "ko", {}, {}},
      {{"蕎麦のスライドを作って", "料理教室の生徒", "つゆ、そば、うで"}, {}, Points{"つゆ", "そば", "うで"}, {}, "ja", {}, {}},
  });
}

// The closing words may be joined to the last item, as in 火锅之类的, or stand after a comma like an
// item of their own, as "dll" does, and neither form may add a point. The conjunction goes with
// them: "ensaladas y demás" leaves "ensaladas". Stops that belong to the abbreviation, as in
// "etc." and "v.v.", go too.
TEST(PlannerReadsLists, AndSoOnAfterTheLastItemIsNoPartOfIt) {
  planner_testing::expect_reads({
      {{"Make slides on food", "students", "pizza, pasta, salads etc."}, {}, Points{"pizza", "pasta", "salads"}, {}, "en", {}, {}},
      {{"Folien über Essen", "Schüler", "Pizza, Nudeln, Salat usw."}, {}, Points{"Pizza", "Nudeln", "Salat"}, {}, "de", {}, {}},
      {{"presentación sobre comida", "alumnos", "pizza, pasta, ensaladas y demás"}, {}, Points{"pizza", "pasta", "ensaladas"}, {}, "es", {}, {}},
      {{"presentasi tentang makanan", "siswa", "rendang, sate, soto, dll"}, {}, Points{"rendang", "sate", "soto"}, {}, "id", {}, {}},
      {{"làm slide về món ăn", "học sinh", "phở, bún, bánh mì v.v."}, {}, Points{"phở", "bún", "bánh mì"}, {}, "vi", {}, {}},
      {{"ทำสไลด์เรื่องอาหาร", "นักเรียน", "ต้มยำ, ผัดไทย, ส้มตำ เป็นต้น"}, {}, Points{"ต้มยำ", "ผัดไทย", "ส้มตำ"}, {}, "th", {}, {}},
      {{"खाने पर प्रेज़ेंटेशन", "छात्र", "समोसा, जलेबी, चाय आदि"}, {}, Points{"समोसा", "जलेबी", "चाय"}, {}, "hi", {}, {}},
      {{"做一个关于食物的演示", "学生", "饺子、火锅之类的"}, {}, Points{"饺子", "火锅"}, {}, "zh", {}, {}},
      {{"한식에 대한 발표 만들어 줘", "유학생", "김치, 불고기, 비빔밥 같은 거"}, {}, Points{"김치", "불고기", "비빔밥"}, {}, "ko", {}, {}},
  });
}

// A full stop usually ends the list, as in "oolong. eleven slides max", but not after a short
// form. Splitting at อย. or "TP." would leave รับรอง or "Hồ Chí Minh" as a point of its own, and
// ม.2 has to keep its number.
TEST(PlannerReadsLists, AbbreviationsWithAStopStayWhole) {
  planner_testing::expect_reads({
      {{"ทำสไลด์เรื่องการล้างมือ", "นักเรียน", "ความสำคัญ, ขั้นตอน, อย. รับรอง"}, {}, Points{"ความสำคัญ", "ขั้นตอน", "อย. รับรอง"}, {}, "th", {}, {}},
      {{"ทำสไลด์เรื่องการล้างมือ", "นักเรียน", "ขั้นตอน, สบู่ ม.2"}, {}, Points{"ขั้นตอน", "สบู่ ม.2"}, {}, "th", {}, {}},
      {{"Làm slide về ẩm thực", "khách du lịch", "phở, bánh mì TP. Hồ Chí Minh"}, {}, Points{"phở", "bánh mì TP. Hồ Chí Minh"}, {}, "vi", {}, {}},
  });
}

// With one item to a line, the line break is the separator and the marks inside a line lose that
// role. "flour, water and salt" is one point, though "worms and leaves" in a plain answer is two.
// A phrase of benefit inside an item stays there too: "starters for beginners" and बच्चों के लिए
// पौधे name no listeners.
TEST(PlannerReadsLists, ALineOfAListIsOneItemWithItsCommasAndItsFor) {
  // In the last row the markers "1)" and "2)" are dropped from the points and do not affect the
  // count, which comes from "Make it 7 slides". The language is "de" because the message asks for
  // German, although it is written in English. The reason about the scouts must not join the
  // second point or merge the two.
  planner_testing::expect_reads({
      {{"Slides about sourdough baking\n- flour, water and salt\n- starters for beginners\n- shaping"}, "Sourdough baking",
       Points{"flour, water and salt", "starters for beginners", "shaping"}},
      {{"Présentation sur le vélo en ville", "- casque, gilet et lumières\n- pistes cyclables"}, {},
       Points{"casque, gilet et lumières", "pistes cyclables"}},
      {{"विषय: बागवानी\n- बच्चों के लिए पौधे\n- खाद, पानी और धूप"}, "बागवानी", Points{"बच्चों के लिए पौधे", "खाद, पानी और धूप"}},
      // A reason taken out of a line below the list leaves the lines apart.
      {{"Slides on knots:\n1) the bowline\n2) the clove hitch\nMake it 7 slides, and do it in German since they're scouts from Bonn."},
       "Knots", Points{"the bowline", "the clove hitch"}, 7, "de"},
  });
}

// Laughter and courtesies are removed from the answer about listeners as well as from the points:
// "meine Nichte lol" gives "meine Nichte". They can look like something else. 555 is laughter in
// Thai chat, not a slide count or part of the listeners' name, and ｗｗ follows 友達 with no space
// between.
TEST(PlannerReadsLists, ChatWordsAfterAnAnswerAreNoContent) {
  // Endings are matched with care for whole words. การดูแลนะคะ loses its polite นะคะ, while โยคะ
  // ends in the same คะ and keeps it, and 훈련이요 becomes 훈련. "rs" is laughter in Brazilian chat, so
  // "praias do RS" shows that such letters stay when they belong to the item. In "lol, breeds,
  // care" the first clause is skipped and "breeds" becomes the first point.
  planner_testing::expect_reads({
      {{"Folien über Pinguine bitte", "meine Nichte lol"}, {}, {}, {}, "de", "meine Nichte", {}},
      {{"slides on pizza", "my roommates haha", "dough, sauce, toppings pls"}, {}, Points{"dough", "sauce", "toppings"}, {}, "en", "my roommates", {}},
      {{"Uma apresentação sobre futebol", "meus primos kkkk", "regras, times, copa 😂"}, {}, Points{"regras", "times", "copa"}, {}, "pt", "meus primos", {}},
      {{"ทำสไลด์เรื่องแมว", "เพื่อนในห้อง 555", "สายพันธุ์, อาหาร"}, {}, Points{"สายพันธุ์", "อาหาร"}, {}, "th", "เพื่อนในห้อง", {}},
      {{"犬のスライドを作って", "友達ｗｗ", "犬種、しつけ"}, {}, Points{"犬種", "しつけ"}, {}, "ja", "友達", {}},
      {{"개에 대한 발표 만들어 줘", "친구들 ㅋㅋ", "품종, 훈련"}, {}, Points{"품종", "훈련"}, {}, "ko", "친구들", {}},
      // Courtesies and final particles that end the message stay off the last point.
      {{"Folien über Hunde", "Kinder", "Rassen, Pflege bitte"}, {}, Points{"Rassen", "Pflege"}, {}, "de", {}, {}},
      {{"présentation sur les chiens", "enfants", "races, soins svp"}, {}, Points{"races", "soins"}, {}, "fr", {}, {}},
      {{"presentasi tentang anjing", "anak-anak", "ras, perawatan ya kak"}, {}, Points{"ras", "perawatan"}, {}, "id", {}, {}},
      {{"làm slide về chó", "trẻ em", "giống chó, chăm sóc nhé"}, {}, Points{"giống chó", "chăm sóc"}, {}, "vi", {}, {}},
      {{"ทำสไลด์เรื่องหมา", "เด็ก", "สายพันธุ์, การดูแลนะคะ"}, {}, Points{"สายพันธุ์", "การดูแล"}, {}, "th", {}, {}},
      {{"कुत्तों पर प्रेज़ेंटेशन", "बच्चे", "नस्लें, देखभाल प्लीज़"}, {}, Points{"नस्लें", "देखभाल"}, {}, "hi", {}, {}},
      {{"개에 대한 발표 만들어 줘", "아이들", "품종, 훈련이요"}, {}, Points{"품종", "훈련"}, {}, "ko", {}, {}},
      // A word that only ends in a particle's letters keeps them.
      {{"ทำสไลด์เรื่องสุขภาพ", "ผู้สูงอายุ", "เดิน, โยคะ"}, {}, Points{"เดิน", "โยคะ"}, {}, "th", {}, {}},
      // A clause of nothing but laughter is no point, wherever it stands.
      {{"slides about dogs", "haha, my friends", "lol, breeds, care"}, {}, Points{"breeds", "care"}, {}, "en", "my friends", {}},
      // Words that only look so stay: a state named by its letters.
      {{"Uma apresentação sobre turismo", "agentes de viagem", "praias do RS, serra gaúcha"},
       {}, Points{"praias do RS", "serra gaúcha"}, {}, "pt", {}, {}},
  });
}

}  // namespace
}  // namespace tessaron::service
