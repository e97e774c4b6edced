// The points of a list said in a sentence or in lines: the words that lead into it, the marks that
// part its items, and the words of order, counting and asking around them.
#include "planner_test_support.h"

namespace tessaron::service {
namespace {

using planner_testing::ReadCase;
using Points = std::vector<std::string>;

// In each row the messages come first, then the subject, the points, the slide count, the language
// code and the listeners. A slot may hold {} even where a message states its value, as the subject
// does in most rows here. The opening "Vorrei spiegare" goes, and so do "poi" and "e infine", but
// articles stay: "la tostatura". In Chinese the words to drop come back before each item: 先讲, 然后是
// and 最后讲 all go. Thai puts one after the item, so "ก่อน" comes off the end of the first point.
TEST(PlannerReadsPointLists, ASpeakerLeadingIntoTheListIsNoPoint) {
  planner_testing::expect_reads({
      {{"Buatkan slaid tentang pengurusan wang untuk pelajar universiti. Saya nak terangkan pasal bajet, simpanan dan hutang."},
       {}, Points{"bajet", "simpanan", "hutang"}, {}, {}, {}, {}},
      {{"Presentazione sul caffè per baristi principianti. Vorrei spiegare la tostatura, poi la macinatura e infine l'estrazione."},
       {}, Points{"la tostatura", "la macinatura", "l'estrazione"}, {}, {}, {}, {}},
      {{"Prezentace o včelaření pro začátečníky. Chci vysvětlit úly, potom med a nakonec nemoci."},
       {}, Points{"úly", "med", "nemoci"}, {}, {}, {}, {}},
      {{"做一个关于咖啡的PPT", "咖啡店的新员工", "我想先讲咖啡豆，然后是烘焙，最后讲冲煮"},
       "咖啡", Points{"咖啡豆", "烘焙", "冲煮"}, {}, "zh", "咖啡店的新员工", {}},
      {{"ทำสไลด์เรื่องการออมเงิน", "นักศึกษาปีหนึ่ง", "อยากเล่าเรื่องการตั้งเป้าหมายก่อน แล้วก็การทำบัญชี สุดท้ายคือการลงทุน"},
       {}, Points{"การตั้งเป้าหมาย", "การทำบัญชี", "การลงทุน"}, {}, "th", {}, {}},
      {{"Apresentação sobre abelhas para crianças do primeiro ano. Primeiro quero falar sobre os favos, depois a colmeia e por fim a polinização."},
       {}, Points{"os favos", "a colmeia", "a polinização"}, {}, "pt", {}, {}},
  });
}

TEST(PlannerReadsPointLists, AWishToHaveOrIncludeLeadsIntoTheList) {
  planner_testing::expect_reads({
      {{"Slides on our product launch", "the sales team", "I'd like to include the pricing, the demo and the timeline"},
       {}, Points{"the pricing", "the demo", "the timeline"}, {}, "en", {}, {}},
      {{"ทำสไลด์เรื่องเชียงใหม่", "นักท่องเที่ยว", "อยากให้มีวัดดอยสุเทพ ถนนคนเดิน และข้าวซอย"},
       {}, Points{"วัดดอยสุเทพ", "ถนนคนเดิน", "ข้าวซอย"}, {}, "th", {}, {}},
      {{"做一个关于成都的PPT", "外地游客", "希望有大熊猫、火锅和宽窄巷子"}, {}, Points{"大熊猫", "火锅", "宽窄巷子"}, {}, "zh", {}, {}},
      {{"Làm slide về Huế", "khách du lịch", "Mình muốn có Đại Nội, chùa Thiên Mụ và bún bò"},
       {}, Points{"Đại Nội", "chùa Thiên Mụ", "bún bò"}, {}, "vi", {}, {}},
      // After a modal, having asks a question that is the point itself.
      {{"Slides on our product launch", "the sales team", "do we have enough stock, pricing"},
       {}, Points{"do we have enough stock", "pricing"}, {}, "en", {}, {}},
  });
}

// Here the words to drop can stand at both ends. Hindi has "मैं" before the first item and "के
// बारे में बताना चाहता हूँ" after the last, while Turkish leaves the whole frame to the end. In
// Korean the particle 을 must go with the verb, so 전통시장을 becomes 전통시장. French points are not always
// a slice of the message: "des saisons, puis du climat" must come back as "les saisons" and "le
// climat", with the article restored from the contraction. Spanish "luego de los bailes" just
// loses "luego de".
TEST(PlannerReadsPointLists, ASpeakerAndAWishSaidLastFrameTheListInVerbLastLanguages) {
  planner_testing::expect_reads({
      {{"भारत के त्योहारों पर प्रेजेंटेशन बनाओ", "विदेशी छात्र", "मैं होली, दिवाली और ईद के बारे में बताना चाहता हूँ"},
       {}, Points{"होली", "दिवाली", "ईद"}, {}, "hi", {}, {}},
      {{"İstanbul hakkında bir sunum hazırla", "turistler", "Ayasofya, Kapalıçarşı ve Boğaz hakkında konuşmak istiyorum"},
       {}, Points{"Ayasofya", "Kapalıçarşı", "Boğaz"}, {}, {}, {}, {}},
      {{"Maak een presentatie over Marokko", "mijn collega's", "Ik wil de geschiedenis, het eten en de muziek bespreken"},
       {}, Points{"de geschiedenis", "het eten", "de muziek"}, {}, {}, {}, {}},
      {{"أريد عرضا عن المغرب", "زملائي في العمل", "أود الحديث عن التاريخ، الطعام، الموسيقى"},
       {}, Points{"التاريخ", "الطعام", "الموسيقى"}, {}, {}, {}, {}},
      {{"제주도 여행 발표 만들어 주세요", "동호회 회원들", "저는 한라산, 해변, 전통시장을 소개하고 싶어요"},
       {}, Points{"한라산", "해변", "전통시장"}, {}, "ko", {}, {}},
      // After a word of order, the preposition of what is spoken of goes as it did after the verb.
      {{"Una presentación sobre México para mis alumnos de quinto", "Voy a hablar de la comida, luego de los bailes"},
       {}, Points{"la comida", "los bailes"}, {}, "es", {}, {}},
      {{"Je prépare une présentation sur le Québec pour ma classe", "Je vais parler des saisons, puis du climat"},
       {}, Points{"les saisons", "le climat"}, {}, "fr", {}, {}},
  });
}

TEST(PlannerReadsPointLists, TheHeadOfAListAndTheContextBeforeItAreNoPoints) {
  planner_testing::expect_reads({
      {{"Làm slide về trồng rau sạch cho hội phụ nữ xã. Gồm: chọn giống, tưới nước, bón phân."},
       {}, Points{"chọn giống", "tưới nước", "bón phân"}, {}, "vi", {}, {}},
      {{"Fais une présentation sur le compostage pour mes voisins. Je voudrais aborder : le bac, les déchets verts, le temps de maturation."},
       {}, Points{"le bac", "les déchets verts", "le temps de maturation"}, {}, "fr", {}, {}},
      {{"Una presentación sobre el huerto escolar para los padres. Me gustaría hablar de: semillas, riego, cosecha."},
       {}, Points{"semillas", "riego", "cosecha"}, {}, "es", {}, {}},
      {{"Make a deck on kayaking for my scout troop. I want to go over: paddles, life jackets, reading the river."},
       {}, Points{"paddles", "life jackets", "reading the river"}, {}, "en", {}, {}},
      {{"Сделай презентацию о чае для сотрудников кафе. Хочу рассказать: сорта, заваривание, посуда."},
       {}, Points{"сорта", "заваривание", "посуда"}, {}, {}, {}, {}},
      // A numbered head is an item of its own.
      {{"Slides on our office move", "the whole staff", "Phase 1: packing, labelling"},
       {}, Points{"Phase 1", "packing", "labelling"}, {}, {}, {}, {}},
      // A clause about the listeners or what the deck is for is context, not a point.
      {{"Make a deck about chess openings for my club members, most of them are beginners. Topics: the Italian, the Sicilian, the London"},
       {}, Points{"the Italian", "the Sicilian", "the London"}, {}, {}, {}, {}},
      {{"Mach eine Präsentation über Pilze sammeln für meinen Wanderverein. Viele sind Anfänger. Themen: essbare Pilze, giftige Pilze, Ausrüstung"},
       {}, Points{"essbare Pilze", "giftige Pilze", "Ausrüstung"}, {}, "de", {}, {}},
      {{"Quiero una presentación sobre el ahorro para los vecinos del barrio, la mayoría son jubilados. Puntos: pensiones, gastos, estafas"},
       {}, Points{"pensiones", "gastos", "estafas"}, {}, "es", {}, {}},
      // A pronoun before its possessive names a point.
      {{"做一个关于敦煌的PPT", "大学生", "他们的故事、壁画、丝绸之路"}, {}, Points{"他们的故事", "壁画", "丝绸之路"}, {}, "zh", {}, {}},
      {{"Fais-moi une présentation sur les oiseaux du jardin, c'est pour une sortie scolaire", "des enfants de CM1",
        "les mésanges, les moineaux, les nichoirs"},
       {}, Points{"les mésanges", "les moineaux", "les nichoirs"}, {}, "fr", {}, {}},
  });
}

// The strongest mark present decides the split, and weaker ones stay inside the items. With
// semicolons, "why we move; desks, lockers and parking; the first week" gives three points;
// splitting at commas and "and" as well would give five. Below the comma, "・" and "/" join in the
// same way, so "切る・刻む" is one point. In a numbered list the line break is the mark: "1." is
// stripped and "Greens and browns" stays whole. The last row edits a list given earlier, so taking
// "binoculars" from three points leaves two.
TEST(PlannerReadsPointLists, MarksPartItemsByLevel) {
  planner_testing::expect_reads({
      {{"料理教室の生徒さん向けに、包丁の使い方のスライドを作ってください。切る・刻む、研ぎ方、保管。"},
       {}, Points{"切る・刻む", "研ぎ方", "保管"}, {}, "ja", {}, {}},
      {{"Mach Folien über Fahrradpflege für Pendler. Themen: Reifen/Schläuche, Kette, Bremsen."},
       {}, Points{"Reifen/Schläuche", "Kette", "Bremsen"}, {}, "de", {}, {}},
      {{"Slides on our move to the new office", "the whole staff", "why we move; desks, lockers and parking; the first week"},
       {}, Points{"why we move", "desks, lockers and parking", "the first week"}, {}, "en", {}, {}},
      {{"Une présentation sur le jardin partagé", "les voisins", "les règles ; les outils, l'eau et les semis ; la fête de fin d'été"},
       {}, Points{"les règles", "les outils, l'eau et les semis", "la fête de fin d'été"}, {}, "fr", {}, {}},
      // "و" written on to a word inside one item of a comma list joins it.
      {{"أريد عرضا عن النوم الصحي لطلاب الجامعة. المحاور: ساعات النوم، الهواتف والشاشات، القيلولة."},
       {}, Points{"ساعات النوم", "الهواتف والشاشات", "القيلولة"}, {}, "en", {}, {}},
      // A line of a list is whole, whatever word ends it.
      {{"Please make a deck called \"Home Composting\" for our allotment society. Points:\n1. Bins and tumblers\n2. Greens and "
        "browns\n3. Keeping rats out\n4. Using the compost"},
       {}, Points{"Bins and tumblers", "Greens and browns", "Keeping rats out", "Using the compost"}, {}, {}, {}, {}},
      // A verb of dropping that opens a line still drops.
      {{"Slides on birdwatching for beginners", "binoculars, field guides, apps", "- remove binoculars"},
       {}, Points{"field guides", "apps"}, {}, {}, {}, {}},
  });
}

// What trails the list must not stick to its last item or become an item itself. Two numbers can
// stand side by side: in "이렇게 세 가지로 7장이요" the three counts the points and the seven is the slide
// count, so the row expects three points and 7. 这三点 follows 财务打款 with no mark between, whereas
// "those three things" has its own comma and would otherwise be a fourth point. In "문자 보내는 법을 넣어
// 주시고" the cut falls before the particle 을, leaving "문자 보내는 법".
TEST(PlannerReadsPointLists, WordsOfOrderCountingAndAskingComeOffTheLastItem) {
  planner_testing::expect_reads({
      {{"Presentasi tentang menanam cabai untuk ibu-ibu PKK", "Saya mau menjelaskan penyemaian, pemupukan, lalu panen"},
       {}, Points{"penyemaian", "pemupukan", "panen"}, {}, "id", {}, {}},
      {{"Slides about houseplants for my book club", "Watering, light, then repotting"},
       {}, Points{"Watering", "light", "repotting"}, {}, {}, {}, {}},
      {{"학부모님들을 위한 학교 급식 발표 만들어 주세요. 식단 구성, 알레르기 관리, 위생 점검 이렇게 세 가지로 7장이요."},
       {}, Points{"식단 구성", "알레르기 관리", "위생 점검"}, 7, "ko", {}, {}},
      {{"동아리 신입 회원들을 위한 캠핑 기초 발표 10장 만들어줘. 텐트 치기, 불 피우기, 캠핑 요리 다뤄줘"},
       {}, Points{"텐트 치기", "불 피우기", "캠핑 요리"}, 10, "ko", {}, {}},
      {{"주민센터 어르신들을 위한 스마트폰 기초 발표를 만들어 주세요. 전화 걸기, 사진 찍기, 문자 보내는 법을 넣어 주시고 6장으로 부탁해요."},
       {}, Points{"전화 걸기", "사진 찍기", "문자 보내는 법"}, 6, "ko", {}, {}},
      {{"给社区老人做一个防诈骗的PPT", "冒充客服、中奖短信、投资骗局。做成8页"},
       {}, Points{"冒充客服", "中奖短信", "投资骗局"}, 8, "zh", {}, {}},
      {{"给新员工做一个关于报销流程的幻灯片", "填写单据、领导审批、财务打款这三点"},
       {}, Points{"填写单据", "领导审批", "财务打款"}, {}, "zh", {}, {}},
      {{"Slides on starting a vegetable patch", "allotment newcomers", "soil, seeds and watering, those three things"},
       {}, Points{"soil", "seeds", "watering"}, {}, "en", {}, {}},
      {{"Una presentación sobre Lisboa", "turistas jóvenes", "los tranvías, el fado y los pasteles, estos tres temas"},
       {}, Points{"los tranvías", "el fado", "los pasteles"}, {}, "es", {}, {}},
  });
}

// These endings say the list will do, and they are cut from the last item alone: "blackout
// curtains would be great" leaves "blackout curtains", and 普洱就行 leaves 普洱 although no space marks
// the join. The two rows without such an ending guard against cutting too much. "tidur cukup"
// keeps "cukup", since "enough" there belongs to the point about sleep. "why napping is good"
// keeps its ending, so a rule widened from "would be great" to any praise after a verb would break
// that row.
TEST(PlannerReadsPointLists, WordsThatSettleForTheListComeOffItsLastItem) {
  planner_testing::expect_reads({
      {{"做一个关于茶文化的PPT", "茶艺社的新成员", "绿茶、乌龙茶和普洱就行"}, {}, Points{"绿茶", "乌龙茶", "普洱"}, {}, "zh", {}, {}},
      {{"Bikin presentasi tentang kopi nusantara", "barista pemula", "kopi Gayo, kopi Toraja, dan kopi Kintamani aja"},
       {}, Points{"kopi Gayo", "kopi Toraja", "kopi Kintamani"}, {}, "id", {}, {}},
      {{"Make slides about sleep hygiene", "night-shift nurses", "naps, caffeine and blackout curtains would be great"},
       {}, Points{"naps", "caffeine", "blackout curtains"}, {}, "en", {}, {}},
      {{"Mach Folien über Zeitmanagement", "Azubis", "Pausen, Prioritäten und To-do-Listen wären super"},
       {}, Points{"Pausen", "Prioritäten", "To-do-Listen"}, {}, "de", {}, {}},
      {{"발효 음식 발표 만들어 주세요", "요리 동호회", "김치, 된장, 막걸리 정도면 돼요"}, {}, Points{"김치", "된장", "막걸리"}, {}, "ko", {}, {}},
      {{"Làm slide về du lịch Đà Lạt", "sinh viên năm nhất", "hồ Xuân Hương, chợ đêm và đồi chè là được"},
       {}, Points{"hồ Xuân Hương", "chợ đêm", "đồi chè"}, {}, "vi", {}, {}},
      {{"Bikin presentasi tentang hidup sehat", "karyawan kantor", "olahraga, tidur cukup, minum air"},
       {}, Points{"olahraga", "tidur cukup", "minum air"}, {}, "id", {}, {}},
      // A present "is good" may say the point itself.
      {{"Make slides about sleep hygiene", "night-shift nurses", "why napping is good, caffeine"},
       {}, Points{"why napping is good", "caffeine"}, {}, "en", {}, {}},
  });
}

}  // namespace
}  // namespace tessaron::service
