// The shapes points take in a sentence: a list numbered inside one line, words of order before each
// item, a pair joined by "and" inside one item, a verb that leads into the list.
#include "planner_test_support.h"

namespace tessaron::service {
namespace {

using planner_testing::ReadCase;
using Points = std::vector<std::string>;

TEST(PlannerReadsPointShapes, AListNumberedInsideOneLineSplitsAtItsNumbers) {
  planner_testing::expect_reads({
      {{"Slides on beekeeping", "hobby gardeners", "1) hive types 2) seasonal care and feeding 3) the honey harvest"},
       {}, Points{"hive types", "seasonal care and feeding", "the honey harvest"}, {}, "en", {}, {}},
      {{"Präsentation über Kaffeeanbau", "Baristas", "(1) Anbaugebiete (2) Ernte (3) Röstung"},
       {}, Points{"Anbaugebiete", "Ernte", "Röstung"}, {}, "de", {}, {}},
      {{"Presentación sobre el reciclaje", "mis vecinos", "1. el papel 2. el vidrio 3. los plásticos"},
       {}, Points{"el papel", "el vidrio", "los plásticos"}, {}, "es", {}, {}},
      {{"茶道についてのスライド", "留学生", "① 茶葉の種類 ② 淹れ方 ③ 茶器"}, {}, Points{"茶葉の種類", "淹れ方", "茶器"}, {}, "ja", {}, {}},
      {{"做一个关于茶的PPT", "游客", "①绿茶 ②红茶 ③乌龙茶"}, {}, Points{"绿茶", "红茶", "乌龙茶"}, {}, "zh", {}, {}},
      {{"캠핑 안전에 대한 발표 자료 만들어 주세요. 내용은 1) 텐트 설치 2) 불 피우기 3) 야생동물"},
       {}, Points{"텐트 설치", "불 피우기", "야생동물"}, {}, "ko", {}, {}},
      {{"Apresentação sobre o ciclo da água", "alunos do sexto ano", "1) evaporação 2) condensação 3) precipitação"},
       {}, Points{"evaporação", "condensação", "precipitação"}, {}, "pt", {}, {}},
      {{"Presentazione sulla pizza napoletana", "turisti", "1) l'impasto 2) la cottura 3) i condimenti"},
       {}, Points{"l'impasto", "la cottura", "i condimenti"}, {}, {}, {}, {}},
      // A number inside an item is no marker: "3.5" and "9. Klasse" stand within words.
      {{"Slides on home networks", "my parents", "routers, the 2.4 GHz band, passwords"},
       {}, Points{"routers", "the 2.4 GHz band", "passwords"}, {}, "en", {}, {}},
  });
}

TEST(PlannerReadsPointShapes, WordsOfOrderBeforeEachItemAreNoPartOfIt) {
  planner_testing::expect_reads({
      {{"수면 건강에 대한 발표를 준비하고 있어요", "직장인들", "첫째, 수면 시간. 둘째, 카페인. 셋째, 운동"},
       {}, Points{"수면 시간", "카페인", "운동"}, {}, "ko", {}, {}},
      {{"Präsentation über Bienen", "Grundschüler", "Erstens die Königin, zweitens die Arbeiterinnen, drittens der Honig"},
       {}, Points{"die Königin", "die Arbeiterinnen", "der Honig"}, {}, "de", {}, {}},
      {{"Ich brauche Folien über Vulkane für meine Klasse. Zuerst geht es um Magma, dann um Ausbrüche und am Ende um den Schutz."},
       {}, Points{"Magma", "Ausbrüche", "den Schutz"}, {}, "de", {}, {}},
      {{"Presentación sobre el café", "baristas nuevos", "En primer lugar el tueste, en segundo lugar la molienda, por último la extracción"},
       {}, Points{"el tueste", "la molienda", "la extracción"}, {}, "es", {}, {}},
      {{"Diapos sur le sommeil", "des lycéens", "Premièrement les cycles, deuxièmement les écrans, troisièmement la sieste"},
       {}, Points{"les cycles", "les écrans", "la sieste"}, {}, "fr", {}, {}},
      {{"Bikin slide tentang budidaya lele buat peternak pemula. Pertama soal kolam, terus pakan, terakhir soal panen."},
       {}, Points{"kolam", "pakan", "panen"}, {}, "id", {}, {}},
      {{"做一个关于理财的PPT", "大学生", "第一，记账；第二，储蓄；第三，投资"}, {}, Points{"记账", "储蓄", "投资"}, {}, "zh", {}, {}},
      {{"Làm slide về giấc ngủ", "học sinh", "Thứ nhất là giờ ngủ, thứ hai là điện thoại, thứ ba là cà phê"},
       {}, Points{"giờ ngủ", "điện thoại", "cà phê"}, {}, "vi", {}, {}},
      {{"Презентация о чае", "для туристов", "Во-первых, зелёный чай, во-вторых, чёрный чай, в-третьих, улун"},
       {}, Points{"зелёный чай", "чёрный чай", "улун"}, {}, {}, {}, {}},
      {{"Kahve hakkında sunum", "turistler için", "Önce çekirdekler, sonra kavurma, son olarak demleme"},
       {}, Points{"çekirdekler", "kavurma", "demleme"}, {}, {}, {}, {}},
      {{"عرض عن القهوة", "للسياح", "أولاً الحبوب، ثانياً التحميص، ثالثاً التحضير"}, {}, Points{"الحبوب", "التحميص", "التحضير"}, {}, {}, {}, {}},
      // One word of order alone orders nothing: "first aid" stays.
      {{"Slides on camping", "scouts", "first aid, knots, tents"}, {}, Points{"first aid", "knots", "tents"}, {}, "en", {}, {}},
  });
}

TEST(PlannerReadsPointShapes, APairOfOppositesOrANounPhraseStaysOneItem) {
  planner_testing::expect_reads({
      {{"Presentación sobre la energía solar", "vecinos del barrio", "cómo funciona, el costo, ventajas y desventajas"},
       {}, Points{"cómo funciona", "el costo", "ventajas y desventajas"}, {}, "es", {}, {}},
      {{"Präsentation über E-Autos", "meine Kollegen", "Reichweite, Ladestationen, Stärken und Schwächen"},
       {}, Points{"Reichweite", "Ladestationen", "Stärken und Schwächen"}, {}, "de", {}, {}},
      {{"Presentazione sul lavoro da remoto", "i colleghi", "strumenti, orari, vantaggi e svantaggi"},
       {}, Points{"strumenti", "orari", "vantaggi e svantaggi"}, {}, {}, {}, {}},
      {{"Slides on nuclear power", "my debate club", "how reactors work, waste, pros and cons"},
       {}, Points{"how reactors work", "waste", "pros and cons"}, {}, "en", {}, {}},
      {{"Làm slide về làm việc từ xa", "nhân viên mới", "công cụ, lịch họp, ưu điểm và nhược điểm"},
       {}, Points{"công cụ", "lịch họp", "ưu điểm và nhược điểm"}, {}, "vi", {}, {}},
      {{"做一个关于睡眠的PPT", "大学生", "我想先讲睡眠周期，然后讲咖啡因，最后讲运动和睡眠的关系"},
       {}, Points{"睡眠周期", "咖啡因", "运动和睡眠的关系"}, {}, "zh", {}, {}},
      {{"수면에 대한 발표 자료", "대학생들", "수면 주기, 카페인, 운동과 수면의 관계"},
       {}, Points{"수면 주기", "카페인", "운동과 수면의 관계"}, {}, "ko", {}, {}},
      {{"Slides on city planning", "council members", "zoning, parking, the link between housing and transport"},
       {}, Points{"zoning", "parking", "the link between housing and transport"}, {}, "en", {}, {}},
      // Any other pair that ends the list is two items; one inside the list stays whole.
      {{"Slides on baking", "beginners", "flour and water ratios, ovens, bread and cakes"},
       {}, Points{"flour and water ratios", "ovens", "bread", "cakes"}, {}, "en", {}, {}},
      {{"Apresentação sobre futebol", "crianças", "regras, posições, futebol e handebol"},
       {}, Points{"regras", "posições", "futebol", "handebol"}, {}, "pt", {}, {}},
  });
}

TEST(PlannerReadsPointShapes, AJapaneseListJoinedOnlyByToSplits) {
  planner_testing::expect_reads({
      {{"和菓子についてのスライドを作りたいです", "外国人の観光客です", "季節の移り変わりと餅の作り方と茶席のマナー"},
       {}, Points{"季節の移り変わり", "餅の作り方", "茶席のマナー"}, {}, {}, {}, {}},
      {{"在宅勤務についてのスライドを作りたいです", "新入社員です", "メリットとデメリット"},
       {}, Points{"メリットとデメリット"}, {}, {}, {}, {}},
  });
}

TEST(PlannerReadsPointShapes, AVerbOfCoveringLeadsIntoTheListInOtherLanguages) {
  planner_testing::expect_reads({
      {{"Kan du göra en presentation om fjällvandring? Gå igenom packning, väder och kartor, och säkerhet."},
       {}, Points{"packning", "väder och kartor", "säkerhet"}, {}, {}, {}, {}},
      {{"Zrób prezentację o pszczołach. Opisz ule, miód i zapylanie."}, {}, Points{"ule", "miód", "zapylanie"}, {}, {}, {}, {}},
      {{"Сделай презентацию о кофе. Расскажи о сортах, обжарке и заваривании."},
       {}, Points{"сортах", "обжарке", "заваривании"}, {}, {}, {}, {}},
  });
}

TEST(PlannerReadsPointShapes, SentencesEndWhereChatEndsThemNotAtInitialsOrAbbreviations) {
  planner_testing::expect_reads({
      // A whole word in lower case, its stop, and a new thought in lower case.
      {{"Slides on volcanoes for my geography class, 7 slides. Points: magma, eruptions, the ash clouds. and 6 slides would be great"},
       {}, Points{"magma", "eruptions", "the ash clouds"}, 6, "en", {}, {}},
      {{"Aku mau presentasi tentang hutan bakau untuk kelas biologi. poinnya: akar napas, kepiting bakau, abrasi pantai. itu saja ya"},
       {}, Points{"akar napas", "kepiting bakau", "abrasi pantai"}, {}, "id", {}, {}},
      // An initial between the parts of a name.
      {{"Deck on early flight, 5 slides, for my history club. I'd like to cover the Wright brothers, Charles A. Lindbergh and Amelia Earhart."},
       {}, Points{"the Wright brothers", "Charles A. Lindbergh", "Amelia Earhart"}, 5, "en", {}, {}},
      // The stop of an abbreviation, a comma after it: the item stays whole (its closing stop goes, as any item's does).
      {{"Slides on old trading houses for my history club: Barlow & Co., the spice routes, the sailing ships"},
       {}, Points{"Barlow & Co", "the spice routes", "the sailing ships"}, {}, "en", {}, {}},
      // A capital after a lower-case word ends its sentence.
      {{"Slides about vitamins for my gym group, mostly vitamin D. Five slides please."},
       {}, {}, 5, "en", {}, {}},
  });
}

TEST(PlannerReadsPointShapes, WordsAroundTheListAreNoPartOfItsItems) {
  planner_testing::expect_reads({
      // The count of the parts, written on to the last item.
      {{"做一个关于城市交通的PPT，给市民看，内容分为地铁、公交、共享单车三个部分"},
       {}, Points{"地铁", "公交", "共享单车"}, {}, "zh", {}, {}},
      // A word of amount or emphasis before the verb after the last item.
      {{"해양 쓰레기에 대한 발표 자료 만들어 줘. 플라스틱이랑 어망 정도 다뤄 줘"}, {}, Points{"플라스틱", "어망"}, {}, "ko", {}, {}},
      {{"नवीकरणीय ऊर्जा पर स्लाइड्स बना दीजिए। सौर ऊर्जा, पवन ऊर्जा और जल विद्युत ज़रूर शामिल करें।"},
       {}, Points{"सौर ऊर्जा", "पवन ऊर्जा", "जल विद्युत"}, {}, "hi", {}, {}},
      {{"मसालों पर स्लाइड्स बना दीजिए। हल्दी, जीरा और इलायची को कवर कीजिए।"}, {}, Points{"हल्दी", "जीरा", "इलायची"}, {}, "hi", {}, {}},
      // "정도" as a noun of extent inside an item stays.
      {{"태풍에 대한 발표 자료 만들어 줘. 내용은 발생 원인, 피해 정도, 대비 요령"},
       {}, Points{"발생 원인", "피해 정도", "대비 요령"}, {}, "ko", {}, {}},
  });
}

TEST(PlannerReadsPointShapes, ASentenceSaidOfTheDeckAfterTheListIsNoItem) {
  planner_testing::expect_reads({
      // The deck as a pronoun, then a finite verb.
      {{"Necesito diapositivas sobre las abejas: polinización, la colmena, la miel. Ella será vista en la feria del pueblo."},
       {}, Points{"polinización", "la colmena", "la miel"}, {}, "es", {}, {}},
      // A clitic that stands for the deck before a finite verb.
      {{"Preciso de slides sobre reciclagem: plástico, vidro, papel. A vou apresentar no encontro de vizinhos."},
       {}, Points{"plástico", "vidro", "papel"}, {}, "pt", {}, {}},
      // A participle, the auxiliary and the pronoun for the deck.
      {{"Ich brauche Folien über Vulkane. Inhalte: Magma, Ausbrüche, Asche. Gezeigt wird sie im Erdkundekurs."},
       {}, Points{"Magma", "Ausbrüche", "Asche"}, {}, "de", {}, {}},
      // The French impersonal subject: a remark about another time.
      {{"Je voudrais des diapositives sur le vélo. Points : l'entretien, la sécurité, les pistes. On verra le budget plus tard."},
       {}, Points{"l'entretien", "la sécurité", "les pistes"}, {}, "fr", {}, {}},
      // The kind as the subject of a copula.
      {{"Make me slides on composting: worms, browns and greens, turning the pile. The deck is for our allotment society."},
       {}, Points{"worms", "browns and greens", "turning the pile"}, {}, "en", {}, {}},
      // The same in a later message, whose kind the lead takes off.
      {{"Make me slides on composting: worms, browns and greens, turning the pile.", "The talk is for gardeners and their neighbours."},
       {}, Points{"worms", "browns and greens", "turning the pile"}, {}, "en", {}, {}},
      // A label of who watches after the list names them, not an item.
      {{"Bikin presentasi tentang batik. Bahas: motif parang; pewarnaan alami; canting. Target audiens: guru SD."},
       {}, Points{"motif parang", "pewarnaan alami", "canting"}, {}, "id", {}, {}},
      // The listeners as the subject of a verb.
      {{"Ik wil dia's over molens: de wieken, het malen, de molenaar. Het publiek bestaat uit toeristen."},
       {}, Points{"de wieken", "het malen", "de molenaar"}, {}, {}, {}, {}},
      // Near miss: the deck as subject with a verb of covering names items.
      {{"Make me slides on composting. The deck will cover worms, turning the pile and watering."},
       {}, Points{"worms", "turning the pile", "watering"}, {}, "en", {}, {}},
      // Near miss: "la" before a noun is an article, and the item stays.
      {{"Quiero diapositivas sobre el café: el cultivo, la tostión, la molienda."},
       {}, Points{"el cultivo", "la tostión", "la molienda"}, {}, "es", {}, {}},
  });
}

TEST(PlannerReadsPointShapes, AnAmpersandBetweenTwoWordsKeepsThemOneItem) {
  planner_testing::expect_reads({
      {{"Mach fünf Folien über Bienen. Themen: Beuten kaufen, Schwärme, Ernten & Schleudern"},
       {}, Points{"Beuten kaufen", "Schwärme", "Ernten & Schleudern"}, 5, "de", {}, {}},
      {{"Five slides on beekeeping: hives, swarms.", "Please also add Pests & Diseases."}, {}, Points{"hives", "swarms", "Pests & Diseases"}, 5, "en", {}, {}},
      // Between phrases it parts them as "and" does.
      {{"Five slides on beekeeping: the hives, the harvest & what to do in winter"},
       {}, Points{"the hives", "the harvest", "what to do in winter"}, 5, "en", {}, {}},
  });
}

TEST(PlannerReadsPointShapes, CommasInsideABracketNeverPartItsItem) {
  planner_testing::expect_reads({
      {{"Slides about our food bank", "points: who we are, apps we rely on (Trello, Zoom, Gmail), shift rules"},
       {}, Points{"who we are", "apps we rely on (Trello, Zoom, Gmail)", "shift rules"}, {}, "en", {}, {}},
      {{"Presentación sobre la cocina peruana", "para turistas", "temas: platos típicos (ceviche, lomo saltado), bebidas, postres"},
       {}, Points{"platos típicos (ceviche, lomo saltado)", "bebidas", "postres"}, {}, "es", {}, {}},
      {{"일본 여행에 대한 발표 자료 만들어 주세요. 내용은 일본의 산(후지산, 아소산), 온천 문화, 길거리 음식이에요."},
       {}, Points{"일본의 산(후지산, 아소산)", "온천 문화", "길거리 음식"}, {}, "ko", {}, {}},
      // A bracket with no comma inside is left as it was; a list in brackets right after the asking is the list.
      {{"Slides about our office move", "points: the new address (Main Street), parking, keys"},
       {}, Points{"the new address (Main Street)", "parking", "keys"}, {}, "en", {}, {}},
  });
}

TEST(PlannerReadsPointShapes, APortugueseListSpokenOfKeepsTheArticleOfEachItem) {
  planner_testing::expect_reads({
      {{"Preciso de slides sobre a história do futebol", "Fala das regras, da primeira Copa e dos craques de hoje"},
       {}, Points{"as regras", "a primeira Copa", "os craques de hoje"}, {}, "pt", {}, {}},
      // "de" alone holds no article.
      {{"Apresentação sobre o mar.", "Fala de marés e de ondas."}, {}, Points{"marés", "ondas"}, {}, "pt", {}, {}},
  });
}

TEST(PlannerReadsPointShapes, AChineseLastItemJoinedByAlsoHavingIsAnItemOfItsOwn) {
  planner_testing::expect_reads({
      {{"帮我做一个关于北京美食的简报", "给外国游客看的", "介绍烤鸭、炸酱面还有豆汁"}, {}, Points{"烤鸭", "炸酱面", "豆汁"}, {}, {}, {}, {}},
  });
}

TEST(PlannerReadsPointShapes, AnIngLeadAfterTheJoinerOfAListIsWordedIntoTheLastItem) {
  planner_testing::expect_reads({
      {{"Slides about gardening", "Please cover soil types, watering, and dealing with pests."},
       {}, Points{"soil types", "watering", "dealing with pests"}, {}, "en", {}, {}},
      {{"Slides about gardening", "points: soil types, and dealing with pests", "move pests to the front"},
       {}, Points{"dealing with pests", "soil types"}, {}, "en", {}, {}},
      // Opening the list, the lead is none of its first item.
      {{"Slides about gardening", "Please cover soil types, watering and pests."},
       {}, Points{"soil types", "watering", "pests"}, {}, "en", {}, {}},
  });
}

}  // namespace
}  // namespace tessaron::service
