// The clauses that set the count and the deck language leave nothing among the points, however they are
// built: a count put right against the one said before, a bound told as what the deck must not go past,
// the count named by its own noun, a language asked with its purpose or its reason after it. A colon between
// figures opens nothing, and a sentence of the situation before the clause that leads into the list is no point.
#include "planner_test_support.h"

namespace tessaron::service {
namespace {

using planner_testing::ReadCase;
using Points = std::vector<std::string>;

// Two figures stand in most of these corrections, and their order does not tell which one holds:
// "8 not 12" puts the new one first, "nicht 12 sondern 8" puts it last. The figure under the
// denial loses, so both give 8. The Portuguese row denies nothing and only restates, with the same
// result. In the last row the denial falls on bins, so the 12 asked before stays.
TEST(PlannerReadsCountSettings, ACountPutRightTakesTheNewFigureOverTheOneDenied) {
  planner_testing::expect_reads({
      {{"Slides on composting for my neighbours, 12 slides", "oops, I meant 8 not 12"}, {}, {}, 8, "en", {}, {}},
      {{"Folien über Kompost für die Nachbarn, 12 Folien", "ich meinte nicht 12 sondern 8"}, {}, {}, 8, "de", {}, {}},
      {{"Diapositivas sobre compostaje para los vecinos, 12 diapositivas", "perdón, no 12 sino 8"}, {}, {}, 8, {}, {}, {}},
      {{"做一个关于堆肥的PPT，12页", "不好意思，不是12页是8页"}, {}, {}, 8, "zh", {}, {}},
      {{"Slide tentang kompos untuk warga, 12 slide", "maaf, bukan 12 tapi 8"}, {}, {}, 8, "id", {}, {}},
      {{"퇴비에 대한 발표 자료, 12장", "죄송해요, 12장이 아니라 8장이요"}, {}, {}, 8, "ko", {}, {}},
      {{"Slides sobre compostagem para os vizinhos, 12 slides", "desculpa, eu quis dizer 8"}, {}, {}, 8, "pt", {}, {}},
      // A denial of something other than a count leaves the count as it was.
      {{"Slides on composting, 12 slides", "not the bins but the worms"}, {}, {}, 12, "en", {}, {}},
  });
}

// The figure of the bound becomes the count itself: "no pase de 8" gives 8, not 7. The bound
// follows the list in the same message, so words left over from it would show up as a fourth point
// beside the three expected.
TEST(PlannerReadsCountSettings, ABoundOfNotGoingPastTheFigureLeavesNoWords) {
  // The opener says neither a count nor an item, so the 8 and the three points can come only from
  // the second message. Five of the six rows built on it then switch to another tongue, and the
  // language column stays {} in all six.
  const std::string asked = "Presentation about waste for residents.";
  planner_testing::expect_reads({
      {{asked, "Quiero hablar de reciclaje, compost y residuos. Que no pase de 8 diapositivas, por favor."},
       {}, Points{"reciclaje", "compost", "residuos"}, 8, {}, {}, {}},
      {{asked, "Quero falar de reciclagem, compostagem e lixo. Que não passe de 8 slides."},
       {}, Points{"reciclagem", "compostagem", "lixo"}, 8, {}, {}, {}},
      {{asked, "Voglio parlare di riciclo, compost e rifiuti. Che non superi le 8 slide."},
       {}, Points{"riciclo", "compost", "rifiuti"}, 8, {}, {}, {}},
      {{asked, "Saya mau bahas daur ulang, kompos, dan sampah. Jangan lebih dari 8 slide ya."},
       {}, Points{"daur ulang", "kompos", "sampah"}, 8, {}, {}, {}},
      {{asked, "我想讲垃圾分类、堆肥和回收。不要超过8页。"}, {}, Points{"垃圾分类", "堆肥", "回收"}, 8, {}, {}, {}},
      {{asked, "I want to cover recycling, compost and waste. It shouldn't go over 8 slides please."},
       {}, Points{"recycling", "compost", "waste"}, 8, {}, {}, {}},
      // A bound said after the words that ask for a new count stacks on them.
      {{"A deck about our new recycling rules for the tenants, around 12 slides.",
        "Change of plan, make that at most 7. Cover bins, pickup days and fines."},
       {}, Points{"bins", "pickup days", "fines"}, 7, "en", {}, {}},
  });
}

// The noun of number may come with its figure as digits, as words ("dua belas" is 12), after a
// word of roughness ("大概12页") or after a colon. The colon in "Anzahl: 12 Folien" must not open a
// list the way the one in "ポイント：" does, or the count would land among the points.
TEST(PlannerReadsCountSettings, TheCountNamedByItsOwnNounIsNoPoint) {
  const std::string asked = "Presentation about waste for residents.";
  planner_testing::expect_reads({
      {{asked, "Saya mau bahas kompos, sampah, daur ulang. Jumlahnya dua belas slide ya"},
       {}, Points{"kompos", "sampah", "daur ulang"}, 12, {}, {}, {}},
      {{asked, "我想讲垃圾分类、堆肥、回收。页数大概12页"}, {}, Points{"垃圾分类", "堆肥", "回收"}, 12, {}, {}, {}},
      {{asked, "ポイント：分別、堆肥、リサイクル。枚数は12枚くらいで"}, {}, Points{"分別", "堆肥", "リサイクル"}, 12, {}, {}, {}},
      {{asked, "Tôi muốn nói về phân loại rác, ủ phân, tái chế. Số lượng khoảng 12 slide"},
       {}, Points{"phân loại rác", "ủ phân", "tái chế"}, 12, {}, {}, {}},
      {{asked, "Ich möchte über Mülltrennung, Kompost und Recycling sprechen. Anzahl: 12 Folien"},
       {}, Points{"Mülltrennung", "Kompost", "Recycling"}, 12, {}, {}, {}},
  });
}

// The deck language is the one asked for, not the one written in: the German message expects "es",
// the Vietnamese one "ja". The purpose ("so my students can follow along") sits between the
// language and the colon, so it has to be dropped without losing the list the colon opens.
TEST(PlannerReadsCountSettings, ALanguageAskedWithItsPurposeAfterIt) {
  planner_testing::expect_reads({
      {{"Next week is about recycling and I'd like the slides in Japanese so my students can follow along: sorting bins, "
        "composting."},
       {}, Points{"sorting bins", "composting"}, {}, "ja", {}, {}},
      {{"Slides on recycling. I'd like them in Spanish so everyone can follow."}, {}, {}, {}, "es", {}, {}},
      {{"Nächste Woche geht es um Recycling, und ich hätte die Folien gern auf Spanisch, damit alle mitkommen: Mülltrennung, "
        "Kompost."},
       {}, Points{"Mülltrennung", "Kompost"}, {}, "es", {}, {}},
      {{"Minggu depan tentang daur ulang, saya mau slidenya dalam bahasa Jepang supaya murid bisa mengikuti: memilah sampah, "
        "kompos."},
       {}, Points{"memilah sampah", "kompos"}, {}, "ja", {}, {}},
      {{"Tuần sau nói về tái chế, mình muốn slide bằng tiếng Nhật để học viên theo dõi được: phân loại rác, ủ phân."},
       {}, Points{"phân loại rác", "ủ phân"}, {}, "ja", {}, {}},
      // A language that names what is taught asks for none.
      {{"A lesson in French grammar so beginners can practice: verbs, nouns."}, {}, {}, {}, "en", {}, {}},
  });
}

// The same small word leads three ways, and what comes after it decides. "que es para el grupo" is
// a reason and leaves nothing, "que sean 8 diapositivas" sets the count to 8, and "que incluya el
// origen" goes on to three points. Dropping everything after "que" would break the last two.
TEST(PlannerReadsCountSettings, AReasonJoinedToTheLanguageByAWordOfCauseIsNoPoint) {
  const std::string asked = "slides about wind energy for my students";
  // Points{} expects that no point is left. A bare {} cannot mean the same, since the Italian row
  // has it although its message names two things to talk about.
  planner_testing::expect_reads({
      {{asked, "mejor en japonés, que es para el grupo de intercambio"}, {}, Points{}, {}, "ja", {}, {}},
      {{asked, "melhor em japonês, que é para o grupo de intercâmbio"}, {}, Points{}, {}, "ja", {}, {}},
      {{asked, "meglio in giapponese, che è per il gruppo di scambio"}, {}, Points{}, {}, "ja", {}, {}},
      {{asked, "lieber auf Japanisch, weil es für die Austauschgruppe ist"}, {}, Points{}, {}, "ja", {}, {}},
      // What follows the word is a count of its own, read as the count.
      {{asked, "en japonés, que sean 8 diapositivas"}, {}, Points{}, 8, "ja", {}, {}},
      // A "que" of wish asks on for the points.
      {{"Quiero una presentación sobre el café en inglés, que incluya el origen, el tostado y la preparación"},
       {}, Points{"el origen", "el tostado", "la preparación"}, {}, "en", {}, {}},
      {{"Presentazione sul caffè in inglese, che parli dell'origine e della tostatura"}, {}, {}, {}, "en", {}, {}},
  });
}

// Both the reason and the near miss open with "มี" (there is), so that word alone cannot mark a
// reason. Many people of some kind are a reason and vanish; a subject matter, as in the last row,
// is kept as a point, without its closing "ด้วย".
TEST(PlannerReadsCountSettings, ASentenceThatThereAreManyOfSomePeopleGivesTheLanguageItsReason) {
  const std::vector<std::string> asked = {"ทำสไลด์สอนปลูกผักให้หน่อย", "สำหรับเด็กๆในค่าย"};
  // Copies the two opening messages before adding the last one, so asked stays the same for the
  // next row and each conversation has three messages.
  const auto with = [&](const std::string& last) {
    auto said = asked;
    said.push_back(last);
    return said;
  };
  planner_testing::expect_reads({
      {with("ขอเป็นภาษาญี่ปุ่นนะครับ มีผู้ปกครองชาวต่างชาติเยอะ เจ็ดสไลด์"), {}, Points{}, 7, "ja", {}, {}},
      {with("ขอเป็นภาษาญี่ปุ่นนะคะ มีนักเรียนแลกเปลี่ยนหลายคน 6 สไลด์"), {}, Points{}, 6, "ja", {}, {}},
      {{"slides about growing vegetables for the camp kids", "in Japanese please. There are lots of exchange students. 6 slides"},
       {}, Points{}, 6, "ja", {}, {}},
      // Something the deck holds, said the same way, stays a point.
      {with("ขอเป็นภาษาญี่ปุ่นนะคะ มีเรื่องสีย้อมด้วย"), {}, Points{"มีเรื่องสีย้อม"}, {}, "ja", {}, {}},
  });
}

// The colon after "Points" opens the list, while one with a digit on both sides belongs to its
// item. Cutting at the second kind would tear "1:1 meetings" or "Start um 9:00" apart. The
// Japanese row has both in one message, a full-width colon that opens and a plain one inside 9:30.
TEST(PlannerReadsCountSettings, AColonBetweenFiguresOpensNothing) {
  const std::string asked = "Slides on our team day for staff.";
  planner_testing::expect_reads({
      {{asked, "Points: check-ins, 1:1 meetings, feedback"}, {}, Points{"check-ins", "1:1 meetings", "feedback"}, {}, {}, {}, {}},
      {{asked, "Punkte: Begrüßung, Start um 9:00, Mittagspause"}, {}, Points{"Begrüßung", "Start um 9:00", "Mittagspause"}, {}, {}, {}, {}},
      {{asked, "Poin: sapaan, mulai jam 9:30, istirahat siang"}, {}, Points{"sapaan", "mulai jam 9:30", "istirahat siang"}, {}, {}, {}, {}},
      {{asked, "ポイント：挨拶、9:30開始、昼休み"}, {}, Points{"挨拶", "9:30開始", "昼休み"}, {}, {}, {}, {}},
  });
}

// Each conversation is a single message: the request, a free-standing sentence, then the lead into
// the list. A full statement such as "Many kids stay up far too late" is dropped, but the bare
// phrase "The history of sleep research" is kept and comes first, making four points instead of
// three.
TEST(PlannerReadsCountSettings, ASentenceOfTheSituationBeforeTheLeadIntoTheListIsNoPoint) {
  planner_testing::expect_reads({
      {{"Make a deck about sleep for parents. Many kids stay up far too late every night. I'd like to cover why sleep "
        "matters, screens, and bedtime routines."},
       {}, Points{"why sleep matters", "screens", "bedtime routines"}, {}, "en", {}, {}},
      {{"Haz una presentación sobre el sueño para padres. Muchos niños se acuestan demasiado tarde cada noche. Quiero "
        "hablar de por qué importa dormir, las pantallas y las rutinas."},
       {}, Points{"por qué importa dormir", "las pantallas", "las rutinas"}, {}, "es", {}, {}},
      {{"Erstelle eine Präsentation über Schlaf für Eltern. Viele Kinder bleiben jeden Abend viel zu lange wach. Ich möchte "
        "über Schlafbedarf, Bildschirme und Abendrituale sprechen."},
       {}, Points{"Schlafbedarf", "Bildschirme", "Abendrituale"}, {}, "de", {}, {}},
      {{"帮我做一个关于睡眠的PPT，给家长看。很多孩子每天晚上都睡得太晚了。我想讲为什么要睡够、屏幕的影响和睡前习惯。"},
       {}, Points{"为什么要睡够", "屏幕的影响", "睡前习惯"}, {}, "zh", {}, {}},
      // A short phrase of its own is an item, kept before the list.
      {{"Make a deck about sleep for parents. The history of sleep research. I'd like to cover why sleep matters, screens, "
        "and bedtime routines."},
       {}, Points{"The history of sleep research", "why sleep matters", "screens", "bedtime routines"}, {}, "en", {}, {}},
  });
}

TEST(PlannerReadsCountSettings, AClosingRequestForTheDeckIsNoItemOfTheListBeforeIt) {
  // Ends with a full stop, so the request added in each row starts a sentence of its own. It also
  // says "三点" (three points), a number of items that must not be taken for slides: the rows expect
  // 10, 8 and no stated count.
  const std::string told = "我是学校的老师，下周要给家长们开个会，讲一下学校午餐的新安排。主要讲三点：怎么订餐、价格标准、还有过敏的处理办法。";
  // Same order as told, with the joining "还有" cut from the last item.
  const Points listed{"怎么订餐", "价格标准", "过敏的处理办法"};
  planner_testing::expect_reads({
      {{told + "麻烦帮我做个PPT，十页左右，谢谢！"}, {}, listed, 10, "zh", {}, {}},
      {{told + "拜托帮我做一份幻灯片，八页就好。"}, {}, listed, 8, "zh", {}, {}},
      {{told + "请帮我做个PPT，谢谢！"}, {}, listed, {}, "zh", {}, {}},
  });
}

// No punctuation parts the listeners from the count, so the figure has to end the audience: "for
// the club members 7 slides please" gives "the club members" and 7. The polite words after the
// count belong to neither.
TEST(PlannerReadsCountSettings, ACountAfterTheListenersStaysACount) {
  planner_testing::expect_reads({
      {{"อยากได้สไลด์เรื่องการปลูกผัก สำหรับสมาชิกชมรม 7 สไลด์ค่ะ หัวข้อ: ดิน, น้ำ, แสง"},
       {}, Points{"ดิน", "น้ำ", "แสง"}, 7, "th", nlohmann::json("สมาชิกชมรม"), {}},
      {{"ทำสไลด์เรื่องการออม สำหรับพนักงานใหม่ 8 สไลด์ครับ"}, {}, {}, 8, "th", nlohmann::json("พนักงานใหม่"), {}},
      {{"Slide tentang berkebun untuk anggota klub 7 slide ya, topik: tanah, air, cahaya"},
       {}, Points{"tanah", "air", "cahaya"}, 7, "id", nlohmann::json("anggota klub"), {}},
      {{"slides on gardening for the club members 7 slides please, topics: soil, water, light"},
       {}, Points{"soil", "water", "light"}, 7, "en", nlohmann::json("the club members"), {}},
  });
}

}  // namespace
}  // namespace tessaron::service
