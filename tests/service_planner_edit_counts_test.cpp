// Follow-ups that set the count in words of many languages, and that drop, move, reorder, merge or add
// points in shapes of their own; side remarks beside them that must change nothing.
#include "planner_test_support.h"

namespace tessaron::service {
namespace {

using planner_testing::ReadCase;
using Points = std::vector<std::string>;

TEST(PlannerReadsEditCounts, ACountSaidInWordsOrAfterTheSlideWordSetsTheDeck) {
  planner_testing::expect_reads({
      // the slide word first, a counter or a verb of giving before the number
      {{"Сделай презентацию про пчёл. Темы: ульи, мёд", "Слайдов штук девять"}, {}, Points{"ульи", "мёд"}, 9},
      {{"Chci prezentaci o včelách pro kroužek. Body: úly, med", "Snímků dej šest."}, {}, Points{"úly", "med"}, 6},
      // forms the spell-out rules leave out: Hungarian "két", the Arabic feminine teens, Hindi in Latin letters
      {{"Prezentációt kérek a méhekről. Témák: kaptár, méz", "Tizenkét diát kérek."}, {}, Points{"kaptár", "méz"}, 12},
      {{"أريد عرضا عن النحل", "أربع عشرة شريحة"}, {}, {}, 14},
      {{"presentation on honey bees for my cousins", "total gyarah slides"}, {}, {}, 11},
      // a count with only a word of enough after it
      {{"Θέλω διαφάνειες για τις μέλισσες", "Έξι φτάνουν."}, {}, {}, 6},
      // a verb of putting sets the count; with "more" it adds to it
      {{"Quero uma apresentação sobre abelhas. Tópicos: colmeias, mel", "põe 8 slides"}, {}, Points{"colmeias", "mel"}, 8},
      {{"Quero uma apresentação sobre abelhas, 10 slides. Tópicos: colmeias, mel", "põe mais 2 slides"}, {}, {}, 12},
      // a bare figure after a word of denial, with an edit after it
      {{"slides on beekeeping, 10 slides, covering hives, honey, wax", "make it 15", "no, 13. and drop wax"},
       {}, Points{"hives", "honey"}, 13},
      // the question of the count said back before its answer
      {{"slides on beekeeping for my club. Points: hives, honey", "how many? let's say nine"}, {}, Points{"hives", "honey"}, 9},
  });
}

TEST(PlannerReadsEditCounts, PointsNamedTogetherOrByTheirPlaceAreDroppedOrMerged) {
  planner_testing::expect_reads({
      // two points named in one drop go both; a point that says it all is the one named
      {{"Diapositivas sobre repostería. Temas: el horno, la sal, el azúcar, la harina", "quita la sal y el azúcar"},
       {}, Points{"el horno", "la harina"}},
      {{"Diapositivas sobre repostería. Temas: la sal y la pimienta, el horno, la harina", "quita la sal y la pimienta"},
       {}, Points{"el horno", "la harina"}},
      // a merge named after a colon, by the points' places
      {{"Robię prezentację o rowerach dla harcerzy. Punkty: rama, hamulce, przerzutki",
        "Połącz drugi i trzeci punkt w jeden: 'hamulce i przerzutki'."},
       {}, Points{"rama", "hamulce i przerzutki"}},
      {{"Slides on beekeeping for my club. Points: hives, swarming, honey, winter care", "merge the second and third into one: bee year"},
       {}, Points{"hives", "bee year", "winter care"}},
      // a merge joined to a count by a plain "and"
      {{"Necesito diapositivas sobre el rock: los orígenes, Elvis, Chuck Berry y el rock hoy",
        "Junta Elvis y Chuck Berry en un punto y hazlo de 7 diapositivas"},
       {}, Points{"los orígenes", "Elvis y Chuck Berry", "el rock hoy"}, 7},
      // a name given as an example after the merge
      {{"Slides on beekeeping for my club. Points: hives, swarming, honey harvest, winter care",
        "could you merge the swarming one with honey harvest, like 'summer work'"},
       {}, Points{"hives", "summer work", "winter care"}},
  });
}

TEST(PlannerReadsEditCounts, AnOrderSaidPointByPointOrAPlaceInOtherWordsMovesThePoints) {
  planner_testing::expect_reads({
      {{"Slides about composting for my allotment group. Points: bins, worms, what not to add",
        "change the order: first worms, then what not to add"},
       {}, Points{"worms", "what not to add", "bins"}},
      {{"Folien über Kompost für den Gartenverein. Punkte: Behälter, Würmer, Temperatur",
        "Ändere die Reihenfolge: zuerst die Temperatur, dann die Würmer und zum Schluss die Behälter."},
       {}, Points{"Temperatur", "Würmer", "Behälter"}},
      {{"Maak een presentatie over composteren voor de buren. Punten: bakken, wormen, temperatuur", "Zet wormen bovenaan."},
       {}, Points{"wormen", "bakken", "temperatuur"}},
      {{"Slides on the history of jazz. Main things: New Orleans, swing, bebop", "oops, one last thing: put bebop first"},
       {}, Points{"bebop", "New Orleans", "swing"}},
      {{"Slides on beekeeping for my neighbours. Points: why bees matter, costs, are stings dangerous",
        "let's do 7 slides. oh and move the stings one to the start"},
       {}, Points{"are stings dangerous", "why bees matter", "costs"}, 7},
      {{"ทำสไลด์เรื่องการเลี้ยงปลาให้หน่อย สำหรับเพื่อนบ้าน หัวข้อ 1. ตู้ 2. อาหาร 3. ออกซิเจน", "สลับข้อ 2 กับข้อ 3 ด้วย"},
       {}, Points{"ตู้", "ออกซิเจน", "อาหาร"}},
      {{"slides on diwali sweets for my hostel friends. sections: ladoo, barfi, jalebi", "'jalebi' pehle rakho, baaki same"},
       {}, Points{"jalebi", "ladoo", "barfi"}},
  });
}

TEST(PlannerReadsEditCounts, AnAddOpenedByAJoiningWordOrWithItsPlaceBeforeItIsOnePoint) {
  planner_testing::expect_reads({
      {{"slides on saving money for my college friends. cover: budgeting, SIP basics", "aur 'health insurance' bhi add kar do end mein"},
       {}, Points{"budgeting", "SIP basics", "health insurance"}},
      {{"Slide tentang kopi untuk karyawan baru. Poin: biji kopi, cara menyeduh", "Sama tambahin 'latte art' di akhir"},
       {}, Points{"biji kopi", "cara menyeduh", "latte art"}},
      {{"Folien über Bienen für die Imkergruppe. Themen: Bienenstock, Honig, Krankheiten",
        "Lass die Krankheiten weg, dafür am Ende die Bienenweide."},
       {}, Points{"Bienenstock", "Honig", "die Bienenweide"}},
  });
}

TEST(PlannerReadsEditCounts, RemarksBesideAnEditChangeNothing) {
  planner_testing::expect_reads({
      {{"A few slides on my grandpa's life for his birthday. Points: the war years, the bakery, his garden",
        "make it twelve slides", "it's for my cousins, obviously lol"},
       {}, Points{"the war years", "the bakery", "his garden"}, 12},
      {{"Slides on the history of the harbour for cruise guests. Cover: the old docks, the fire of 1890, the new pier",
        "Could the deck be in Spanish? My sister wants to share it."},
       {}, Points{"the old docks", "the fire of 1890", "the new pier"}, {}, "es"},
      {{"I'm running a bread workshop. Topics:\n- flour types\n- kneading\n- shaping\n- laminated dough",
        "hmm laminated dough is too hard, remove the last one"},
       {}, Points{"flour types", "kneading", "shaping"}},
      // a new subject said as the name of the topic
      {{"Bạn ơi làm slide về tiết kiệm điện cho học sinh lớp 3", "gồm: tắt đèn, rút phích cắm",
        "à đổi tên chủ đề thành 'Bé tiết kiệm điện' nhé"},
       "Bé tiết kiệm điện", Points{"tắt đèn", "rút phích cắm"}},
  });
}

TEST(PlannerReadsEditCounts, AJudgementThatTheDeckIsTooBigBesideTheNewCountIsNoPoint) {
  planner_testing::expect_reads({
      {{"Make a deck about beekeeping: hives, swarms, honey", "14 slides", "ugh that's way too many, let's do 7"},
       {}, Points{"hives", "swarms", "honey"}, 7},
      {{"Haz una presentación sobre apicultura: colmenas, enjambres, miel", "14 diapositivas", "son demasiadas, mejor 7"},
       {}, Points{"colmenas", "enjambres", "miel"}, 7},
      {{"做一个养蜂的幻灯片：蜂箱、分蜂、采蜜", "14张", "太多了啊，7张吧"}, {}, Points{"蜂箱", "分蜂", "采蜜"}, 7},
      {{"양봉 발표 자료: 벌통, 분봉, 꿀 수확", "14장", "너무 많네요, 7장으로 해 주세요"}, {}, Points{"벌통", "분봉", "꿀 수확"}, 7},
      {{"Buat presentasi tentang lebah: sarang, kawanan, madu", "14 slide", "kebanyakan, 7 aja"}, {}, Points{"sarang", "kawanan", "madu"}, 7},
      // a point that says "too" of its own matter stays
      {{"Make a deck about beekeeping: hives, swarms", "14 slides", "add drones, there are too many of them in spring"},
       {}, Points{"hives", "swarms", "drones"}, 14},
      {{"做一个养蜂的幻灯片：蜂箱、太多雄蜂的问题、分蜂"}, {}, Points{"蜂箱", "太多雄蜂的问题", "分蜂"}},
  });
}

}  // namespace
}  // namespace tessaron::service
