// Follow-ups that name a point by its place in the list, rename a quoted point, add "one more point on X"
// or give the count as a word in a short clause, in many languages.
#include "planner_test_support.h"

namespace tessaron::service {
namespace {

using Points = std::vector<std::string>;

// "Last" is taken against the list as it stands, so with three points it removes the third, and
// ข้อแรก removes the first. In "最後のはちみつ" place and name agree, as honey is last. Where they
// disagree the name decides: "最後の巣箱" removes the hives from first place and keeps honey. Likewise
// "Drop the final exam" takes the first point and leaves "exam tips" at the end.
TEST(PlannerReadsEditPlaces, ThePointDroppedIsNamedByItsPlaceFromEitherEnd) {
  planner_testing::expect_reads({
      {{"Slides on beekeeping", "Cover: hives, swarms, honey"}, {}, Points{"hives", "swarms", "honey"}},
      {{"Slides on beekeeping", "Cover: hives, swarms, honey", "Remove the last one."}, {}, Points{"hives", "swarms"}},
      {{"Présentation sur l'apiculture", "Points : ruches, essaims, miel", "Enlève le dernier."}, {}, Points{"ruches", "essaims"}},
      {{"Folien über Imkerei", "Punkte: Bienenstöcke, Schwärme, Honig", "Nimm den letzten raus"}, {}, Points{"Bienenstöcke", "Schwärme"}},
      {{"Presentación sobre apicultura", "Puntos: colmenas, enjambres, miel", "Quita el último"}, {}, Points{"colmenas", "enjambres"}},
      {{"Presentasi tentang peternakan lebah", "Poin: sarang, kawanan, madu", "Hapus yang terakhir"}, {}, Points{"sarang", "kawanan"}},
      {{"สไลด์เรื่องการเลี้ยงผึ้ง", "หัวข้อ: รังผึ้ง, ฝูงผึ้ง, น้ำผึ้ง", "ลบข้อแรกออกด้วย"}, {}, Points{"ฝูงผึ้ง", "น้ำผึ้ง"}},
      {{"Bài thuyết trình về nuôi ong", "Các ý: tổ ong, đàn ong, mật ong", "Bỏ ý cuối cùng đi"}, {}, Points{"tổ ong", "đàn ong"}},
      {{"養蜂についてのスライド", "内容：巣箱、分蜂、はちみつ", "最後のはちみつはなしで"}, {}, Points{"巣箱", "分蜂"}},
      {{"Presentation om biodling", "Punkter: kupor, svärmar, honung", "Ta bort den sista"}, {}, Points{"kupor", "svärmar"}},
      {{"关于城市养蜂的幻灯片", "重点：蜂箱、花源、蜂蜜", "最后一个删掉"}, {}, Points{"蜂箱", "花源"}},
      {{"Presentazione sull'apicoltura", "Punti: arnie, sciami, miele", "Togli l'ultimo"}, {}, Points{"arnie", "sciami"}},
      // a point that only opens with the word for last is named by its words
      {{"Slides on our beekeeping club", "Cover: hives, last year's harvest, honey", "Drop last year's harvest"}, {}, Points{"hives", "honey"}},
      {{"Slides on our beekeeping course", "Cover: the final exam, hives, exam tips", "Drop the final exam"}, {}, Points{"hives", "exam tips"}},
      // the place and the point it names must agree: "最後の巣箱" names no last point, and nothing goes by place
      {{"養蜂についてのスライド", "内容：巣箱、分蜂、はちみつ", "最後の巣箱はなしで"}, {}, Points{"分蜂", "はちみつ"}},
  });
}

// A replacement keeps the place of what it replaces: changing the second of three leaves the first
// and third where they were. Two rows are easy to confuse. "Swap the first and the last" exchanges
// the ends and gives honey, swarms, hives, while "Mets le dernier en premier" is a move, so miel
// goes to the front and the other two shift back in their old order.
TEST(PlannerReadsEditPlaces, APointReplacedByItsPlaceOrByItsQuotedName) {
  // Inside quotes, "and", "und" and "statt" are part of the name, so 'honey and wax' is one point
  // and not two. The same kind of word outside the quotes does part two edits, which is how the
  // rename and the count of 8 or 9 are both read from one message.
  planner_testing::expect_reads({
      {{"关于城市养蜂的幻灯片", "重点：蜂箱、花源、蜂蜜", "把第二个改成“农药风险”"}, {}, Points{"蜂箱", "农药风险", "蜂蜜"}},
      {{"養蜂についてのスライド", "内容：巣箱、分蜂、はちみつ", "3つ目を「ローヤルゼリー」に変えてください"}, {}, Points{"巣箱", "分蜂", "ローヤルゼリー"}},
      {{"Slides on beekeeping", "Cover: hives, swarms, honey", "Change the first one to queen rearing"}, {}, Points{"queen rearing", "swarms", "honey"}},
      {{"Presentación sobre apicultura", "Puntos: colmenas, enjambres, miel", "Cambia el último por polinización"}, {}, Points{"colmenas", "enjambres", "polinización"}},
      {{"मधुमक्खी पालन पर स्लाइड्स", "बिंदु: छत्ते, झुंड, शहद", "दूसरे वाले को रानी मक्खी कर दो"}, {}, Points{"छत्ते", "रानी मक्खी", "शहद"}},
      {{"Slides on beekeeping", "Cover: hives, swarms, honey", "Swap the first and the last"}, {}, Points{"honey", "swarms", "hives"}},
      {{"Présentation sur l'apiculture", "Points : ruches, essaims, miel", "Mets le dernier en premier"}, {}, Points{"miel", "ruches", "essaims"}},
      // quoted names are whole, whatever words stand inside them
      {{"Folien über Imkerei", "Punkte: Bienenstöcke, Schwärme, Honig", "Benenn 'Honig' um in 'Honig statt Zucker'"}, {},
       Points{"Bienenstöcke", "Schwärme", "Honig statt Zucker"}},
      {{"मधुमक्खी पालन पर स्लाइड्स", "बिंदु: छत्ते, झुंड, शहद", "'शहद' को 'शहद और मोम' कर दो"}, {}, Points{"छत्ते", "झुंड", "शहद और मोम"}},
      {{"Slides on beekeeping", "Cover: hives, swarms, honey", "Rename 'honey' to 'honey and wax'"}, {}, Points{"hives", "swarms", "honey and wax"}},
      // and the rest of the message is read as said
      {{"Slides on beekeeping", "Cover: hives, swarms, honey", "Rename 'honey' to 'honey and wax', and make it 8 slides"}, {},
       Points{"hives", "swarms", "honey and wax"}, 8},
      {{"Folien über Imkerei", "Punkte: Bienenstöcke, Schwärme, Honig", "Mach 9 Folien und benenn 'Honig' um in 'Honig statt Zucker'"}, {},
       Points{"Bienenstöcke", "Schwärme", "Honig statt Zucker"}, 9},
  });
}

// What gets added is the subject alone: "one more point about" is a frame, and the deck gains
// "mites". The frame may also come after the subject, as in the Hindi row, where पर and the words
// for "one point" are cut and कीटों keeps the form it was said in. Articles stay, so the Spanish
// row adds "los ácaros". "One" counts points here and must not set the slides.
TEST(PlannerReadsEditPlaces, OneMorePointOnXAddsXWhateverTheWordForPoint) {
  planner_testing::expect_reads({
      {{"Slides on beekeeping", "Cover: hives, swarms", "Add one more point about mites"}, {}, Points{"hives", "swarms", "mites"}},
      {{"Bài thuyết trình về nuôi ong", "Các ý: tổ ong, đàn ong", "Thêm một ý về bệnh của ong"}, {}, Points{"tổ ong", "đàn ong", "bệnh của ong"}},
      {{"Presentación sobre apicultura", "Puntos: colmenas, enjambres", "Añade un tema sobre los ácaros"}, {}, Points{"colmenas", "enjambres", "los ácaros"}},
      {{"मधुमक्खी पालन पर स्लाइड्स", "बिंदु: छत्ते, झुंड", "कीटों पर एक बिंदु जोड़ें"}, {}, Points{"छत्ते", "झुंड", "कीटों"}},
      {{"สไลด์เรื่องการเลี้ยงผึ้ง", "หัวข้อ: รังผึ้ง, ฝูงผึ้ง, น้ำผึ้ง", "เพิ่มอีกข้อเรื่องไรศัตรูผึ้ง"}, {}, Points{"รังผึ้ง", "ฝูงผึ้ง", "น้ำผึ้ง", "ไรศัตรูผึ้ง"}},
  });
}

// The dropped point is the first one in all four rows, which keeps the two readings apart.
// Dropping छत्ते and adding मोम gives झुंड, शहद, मोम, with the new point last. With उसकी जगह, or
// yerine in Turkish, the new point stands first instead. A list whose last point was dropped would
// give the same result either way.
TEST(PlannerReadsEditPlaces, ADropAndAnAddWithTheVerbLastAddLastUnlessSaidInItsPlace) {
  planner_testing::expect_reads({
      {{"मधुमक्खी पालन पर स्लाइड्स, किसानों के लिए", "बिंदु: छत्ते, झुंड, शहद", "छत्ते हटा दो और मोम जोड़ दो"}, {}, Points{"झुंड", "शहद", "मोम"}},
      {{"Arıcılık sunumu, çiftçiler için", "Konular: kovanlar, oğul, bal", "Kovanları çıkar ve balmumu ekle"}, {}, Points{"oğul", "bal", "balmumu"}},
      // said in its place, it stands there
      {{"मधुमक्खी पालन पर स्लाइड्स, किसानों के लिए", "बिंदु: छत्ते, झुंड, शहद", "छत्ते हटाओ, उसकी जगह मोम डालो"}, {}, Points{"मोम", "झुंड", "शहद"}},
      {{"Arıcılık sunumu, çiftçiler için", "Konular: kovanlar, oğul, bal", "Kovanlar yerine balmumu koy"}, {}, Points{"balmumu", "oğul", "bal"}},
  });
}

// No word for slides is said in the last message, so the number word has to be taken as the count
// from the shortness of the clause and from words like "plenty", "enough" or "merci", none of
// which may become a point. The last row holds two number words, "one" and "seven", yet expects
// 10, the count when nothing sets another: both belong to the added point.
TEST(PlannerReadsEditPlaces, ACountSaidAsAWordInAShortClause) {
  planner_testing::expect_reads({
      {{"Slides on beekeeping for hobby gardeners", "Cover: hives, swarms", "Honestly, nine is plenty."}, {}, Points{"hives", "swarms"}, 9},
      {{"Slides on beekeeping for hobby gardeners", "Cover: hives, swarms", "Five should be enough"}, {}, Points{"hives", "swarms"}, 5},
      {{"Présentation sur l'apiculture pour des jardiniers", "Points : ruches, essaims", "Mets-en huit, merci."}, {}, Points{"ruches", "essaims"}, 8},
      {{"Folien über Imkerei für Gärtner", "Punkte: Bienenstöcke, Schwärme", "Mach sieben daraus."}, {}, Points{"Bienenstöcke", "Schwärme"}, 7},
      {{"Presentación sobre apicultura para jardineros", "Puntos: colmenas, enjambres", "Seis estarían bien"}, {}, Points{"colmenas", "enjambres"}, 6},
      {{"Slides on beekeeping for hobby gardeners", "Cover: hives, swarms", "And make it eleven"}, {}, Points{"hives", "swarms"}, 11},
      {{"Présentation sur l'apiculture pour des jardiniers", "Points : ruches, essaims", "Alors neuf, ça ira."}, {}, Points{"ruches", "essaims"}, 9},
      {{"Presentación sobre apicultura para jardineros", "Puntos: colmenas, enjambres", "Ocho y ya"}, {}, Points{"colmenas", "enjambres"}, 8},
      {{"मधुमक्खी पालन पर स्लाइड्स, किसानों के लिए", "बिंदु: छत्ते, झुंड", "छह ही रखो"}, {}, Points{"छत्ते", "झुंड"}, 6},
      {{"मधुमक्खी पालन पर स्लाइड्स, किसानों के लिए", "बिंदु: छत्ते, झुंड", "सात काफी होंगी"}, {}, Points{"छत्ते", "झुंड"}, 7},
      // a number word inside a point stays the point's
      {{"Slides on beekeeping for hobby gardeners", "Cover: hives, swarms", "Add one more point about the seven-day check"}, {},
       Points{"hives", "swarms", "the seven-day check"}, 10},
  });
}

// A point dropped earlier and named again comes back where it stood; a point never dropped is added as said.
TEST(PlannerReadsEditPlaces, APointDroppedAndNamedAgainComesBackInItsPlace) {
  // The order of the messages matters, since a point can come back in its old place only if an
  // earlier message dropped it. Flour types stood second, left, and returns to second instead of
  // going to the end. The German row uses the same verb both ways, "Nimm ... raus" and "Nimm ...
  // wieder dazu", so the words after the point decide. Its article "die" does not enter the name
  // that comes back.
  planner_testing::expect_reads({
      {{"Slides on sourdough baking", "Cover the starter, flour types, proofing and scoring", "Drop flour types",
        "Hmm, keep the part on flour types after all"}, {}, Points{"the starter", "flour types", "proofing", "scoring"}},
      {{"Folien über Sauerteig", "Punkte: Anstellgut, Mehlsorten, Gare", "Nimm Mehlsorten raus", "Nimm die Mehlsorten doch wieder dazu"},
       {}, Points{"Anstellgut", "Mehlsorten", "Gare"}},
      {{"사워도우 발표 자료 만들어 줘", "내용은 발효종, 밀가루 종류, 성형", "밀가루 종류는 빼 주세요", "아, 아니다. 밀가루 종류 다시 넣어 주세요."},
       {}, Points{"발효종", "밀가루 종류", "성형"}},
      {{"做一个酸面包的PPT", "内容：酵种、面粉种类、整形", "面粉种类那部分删了吧", "算了，面粉种类还是保留。"}, {},
       Points{"酵种", "面粉种类", "整形"}},
      // never dropped: an added point that holds a kept one's words is a point of its own, at the end
      {{"Slides on sourdough baking", "Cover the starter and scoring", "Add scoring patterns for beginners"}, {},
       Points{"the starter", "scoring", "scoring patterns for beginners"}},
  });
}

// With no verb to go by, the deck decides what is meant. "Honig bitte als ersten Punkt" names a
// listed point and moves it to the front; "Wachs als ersten Punkt" names none, so the whole phrase
// is added at the end. In the same way "First the queen, then the drones" adds two points after
// the old ones, because "first" orders the new pair and not the deck.
TEST(PlannerReadsEditPlaces, APointAndItsPlaceWithoutAVerbMoveThePoint) {
  // In the row that keeps swarms after dropping them, the place said now beats the place it once
  // had: the point was second and returns first, as "them" stands for it.
  planner_testing::expect_reads({
      {{"Folien über Bienenhaltung", "Punkte: Bienenstöcke, Schwärme, Honig", "Honig bitte als ersten Punkt"}, {}, Points{"Honig", "Bienenstöcke", "Schwärme"}},
      {{"Apresentação sobre apicultura", "colmeias, enxames, mel", "muda a ordem: mel primeiro"}, {}, Points{"mel", "colmeias", "enxames"}},
      {{"Presentasi tentang peternakan lebah", "Poin: sarang, kawanan, madu", "Tapi madu taruh paling awal"}, {}, Points{"madu", "sarang", "kawanan"}},
      {{"關於養蜂的簡報", "重點：蜂箱；花源；蜂蜜", "再加一個「授粉」放最後"}, {}, Points{"蜂箱", "花源", "蜂蜜", "授粉"}},
      // a drop and a move in one sentence
      {{"Apresentação sobre apicultura", "colmeias, enxames, mel, cera", "tira a cera e troca a ordem: mel primeiro"}, {}, Points{"mel", "colmeias", "enxames"}},
      // a point dropped before, kept again with a verb of putting after it, comes back at that place
      {{"Slides on beekeeping", "Cover: hives, swarms, honey", "drop swarms", "no wait, keep swarms but put them first"},
       {}, Points{"swarms", "hives", "honey"}},
      {{"Prezentáció a méhészetről. Pontok: kaptárak, rajzás, méz", "Hagyd ki a rajzást"}, {}, Points{"kaptárak", "méz"}},
      // a place said before the items orders a list; a point that names none of the deck's is one more
      {{"Slides on beekeeping", "Cover: hives, swarms", "First the queen, then the drones"}, {}, Points{"hives", "swarms", "the queen", "the drones"}},
      {{"Folien über Bienenhaltung", "Punkte: Bienenstöcke, Schwärme, Honig", "Wachs als ersten Punkt"}, {}, Points{"Bienenstöcke", "Schwärme", "Honig", "Wachs als ersten Punkt"}},
  });
}

// The form said need not be the form listed: "historię" finds "historia pszczelarstwa" by its
// first word in another case. The match has limits, as "the costs" leaves "hive cost" alone. One
// word may take several points, since "usuń ule" removes both points that open with it and leaves
// miód.
TEST(PlannerReadsEditPlaces, ADropNamesAPointByItsLeadingWordsInAnotherCaseAndAPutFillsItsPlace) {
  // After a drop, a verb of putting fills the gap: "cera y propóleo" takes second place as one
  // point although it holds a joiner. "Pon 8 diapositivas" has the same verb but sets the count,
  // so the gap closes and two points remain.
  planner_testing::expect_reads({
      {{"Prezentacja o pszczołach", "tematy: historia pszczelarstwa; ule; miód", "usuń historię"}, {}, Points{"ule", "miód"}},
      {{"मधुमक्खी पालन पर स्लाइड्स", "बिंदु: छत्ते, शहद निकालना, रानी मक्खी", "निकालने वाला बिंदु सबसे पहले रखिए"}, {}, Points{"शहद निकालना", "छत्ते", "रानी मक्खी"}},
      // an English plural names no point in the singular by this
      {{"Slides on beekeeping", "Cover: hive cost, swarms, honey", "drop the costs"}, {}, Points{"hive cost", "swarms", "honey"}},
      {{"Presentación sobre apicultura", "Puntos: colmenas, enjambres, miel", "quita enjambres y pon cera y propóleo"}, {}, Points{"colmenas", "cera y propóleo", "miel"}},
      {{"Présentation sur l'apiculture", "Points : ruches, essaims, miel", "enlève essaims et mets la cire"}, {}, Points{"ruches", "la cire", "miel"}},
      // a count after the verb of putting is no point, and a short word names no longer point
      {{"Presentación sobre apicultura", "Puntos: colmenas, enjambres, miel", "quita enjambres y pon 8 diapositivas"}, {}, Points{"colmenas", "miel"}, 8},
      {{"Prezentacja o pszczołach", "tematy: ule zimą; ule latem; miód", "usuń ule"}, {}, Points{"miód"}},
  });
}

// "Between" gives a place when both of its names are in the deck: brie is first and cheddar
// second, so feta becomes the second of four. Cities and states are not in the deck, so that whole
// phrase is the point. A role such as "as new topics" is cut and what is left splits in two, while
// "as a snack" says something of the cheese and stays.
TEST(PlannerReadsEditPlaces, AnAddBetweenTwoPointsOrWithItsRoleAddsThePointAlone) {
  planner_testing::expect_reads({
      {{"Slides on cheese: brie, cheddar, gouda", "add feta between brie and cheddar"}, {}, Points{"brie", "feta", "cheddar", "gouda"}},
      {{"Presentatie over bier: pils, bock, tripel", "Voeg witbier toe tussen bock en tripel"}, {}, Points{"pils", "bock", "witbier", "tripel"}},
      {{"Présentation sur le fromage : brie, comté", "ajoute le roquefort et la feta comme sujets"}, {}, Points{"brie", "comté", "le roquefort", "la feta"}},
      {{"Slides on cheese: brie, cheddar", "add feta and gouda as new topics"}, {}, Points{"brie", "cheddar", "feta", "gouda"}},
      {{"Presentasi tentang kopi: sejarah, jenis", "Tambahkan bahasan roasting dan penyimpanan"}, {}, Points{"sejarah", "jenis", "roasting", "penyimpanan"}},
      {{"고양이 건강 관리 발표", "1. 예방접종 2. 치아 관리 3. 비만 예방", "1번이랑 3번 순서 바꿔 주세요"}, {}, Points{"비만 예방", "치아 관리", "예방접종"}},
      // what the point is for is part of it; "between" inside a point places nothing
      {{"Slides on cheese: brie, cheddar", "add cheese as a snack"}, {}, Points{"brie", "cheddar", "cheese as a snack"}},
      {{"Slides on history: empires, trade", "add wars between cities and states"}, {}, Points{"empires", "trade", "wars between cities and states"}},
  });
}

// In the first row 玩具 goes from fourth to second, directly ahead of 疫苗, and the others keep their
// order. Two rows look alike after the comma and must differ: 貓咪很怕水 is a reason and changes
// nothing, while 玩具 in the last row names a listed point and is dropped as well. The Japanese
// request to move is phrased as a question and is still carried out.
TEST(PlannerReadsEditPlaces, VerbLastMovesAndDropsInChineseAndJapanese) {
  planner_testing::expect_reads({
      {{"关于养猫的幻灯片，讲：猫粮、疫苗、洗澡、玩具", "把玩具挪到疫苗前面"}, {}, Points{"猫粮", "玩具", "疫苗", "洗澡"}},
      {{"關於養貓的簡報，內容：貓糧、疫苗、洗澡", "洗澡不要放了，貓咪很怕水"}, {}, Points{"貓糧", "疫苗"}},
      {{"關於養貓的簡報，內容：貓糧、疫苗、洗澡", "另外再加一個「結紮」放最後"}, {}, Points{"貓糧", "疫苗", "洗澡", "結紮"}},
      {{"猫の飼い方のスライド。キャットフード、予防接種、爪切りの3点で", "爪切りを先頭にしてもらえますか"}, {}, Points{"爪切り", "キャットフード", "予防接種"}},
      // a drop said with its verb first takes the short clause after it as more to drop
      {{"关于养猫的幻灯片，讲：猫粮、疫苗、洗澡、玩具", "删掉洗澡，玩具"}, {}, Points{"猫粮", "疫苗"}},
  });
}

// The ablative ending ties the point to "sonra" or "önce": "oğul vermeden sonra" means after "oğul
// verme", and the ending has to come off before the name matches. After the second point and
// before the third are the same spot, so the first two rows expect one list, with polen third of
// four. In the last row a comma stands before "sonra", which just leads on to the count of 8, and
// the new point goes last.
TEST(PlannerReadsEditPlaces, ATurkishPlaceAfterOrBeforeAPointInTheAblative) {
  planner_testing::expect_reads({
      {{"Arıcılık sunumu. Başlıklar: kovanlar, oğul verme, bal hasadı", "Bir de polen ekle, oğul vermeden sonra gelsin"},
       {}, Points{"kovanlar", "oğul verme", "polen", "bal hasadı"}},
      {{"Arıcılık sunumu. Başlıklar: kovanlar, oğul verme, bal hasadı", "Bir de polen ekle, bal hasadından önce olsun"},
       {}, Points{"kovanlar", "oğul verme", "polen", "bal hasadı"}},
      // "sonra" with no case ending on what is before it names no point
      {{"Arıcılık sunumu. Başlıklar: kovanlar, bal hasadı", "Bir de kış bakımı ekle, sonra 8 slayt yap"}, {}, Points{"kovanlar", "bal hasadı", "kış bakımı"}, 8},
  });
}

// The verb and its preposition set the direction together. With قدّم and على the first point named
// goes ahead of the second, so التخزين moves from third to second; with أخّر and عن it goes
// behind, so التحميص moves from first to second. The Arabic "and" is written onto the next verb in
// واجعل, and it has to be split there, or the second point's name would run on into the count of
// 8.
TEST(PlannerReadsEditPlaces, AnArabicPointPutAheadOrBackAndAnAndWrittenOnTheNextEdit) {
  planner_testing::expect_reads({
      {{"عرض عن القهوة", "أضف هذه النقاط: التحميص، الطحن، التخزين", "قدّم التخزين على الطحن واجعل العدد ثماني شرائح"},
       {}, Points{"التحميص", "التخزين", "الطحن"}, 8},
      {{"عرض عن القهوة", "أضف هذه النقاط: التحميص، الطحن، التخزين", "أخّر التحميص عن الطحن"}, {}, Points{"الطحن", "التحميص", "التخزين"}},
      // "على" with no verb of putting ahead places nothing
      {{"عرض عن القهوة", "أضف هذه النقاط: التحميص، الطحن", "أضف التأثير على الصحة"}, {}, Points{"التحميص", "الطحن", "التأثير على الصحة"}},
  });
}

// A marker such as "about", "про" or "sur" makes everything after it one subject: "about wind and
// frost" takes the deck from three points to four. Without it, "add wind and frost" takes two
// points to four. The place is cut from the name in both cases, and "allra först" puts the new
// point at the front with no "allra" left behind.
TEST(PlannerReadsEditPlaces, WhatIsAddedAfterAMarkerOfItsSubjectIsOneMatter) {
  planner_testing::expect_reads({
      {{"Slides on gardening: soil, seeds, pests", "add one more about wind and frost at the end"},
       {}, Points{"soil", "seeds", "pests", "wind and frost"}},
      {{"Презентация про сад: почва, семена, вредители", "добавь слайд про ветер и заморозки в конец"},
       {}, Points{"почва", "семена", "вредители", "ветер и заморозки"}},
      {{"Présentation sur le jardin : le sol, les graines", "ajoute une diapo sur le vent et le gel"},
       {}, Points{"le sol", "les graines", "le vent et le gel"}},
      // A word of degree before the place belongs to the place.
      {{"En dragning om trädgård: jord, frön, skadedjur", "lägg till en om vind och frost allra först"},
       {}, Points{"vind och frost", "jord", "frön", "skadedjur"}},
      // Without the marker, the things added are points of their own.
      {{"Slides on gardening: soil, seeds", "add wind and frost at the end"}, {}, Points{"soil", "seeds", "wind", "frost"}},
  });
}

}  // namespace

// The numbers refer to the items of the list and not to slides: "between 2 and 3" puts matcha
// third, and the old third item moves to fourth. Frames such as "a part on" and the item word
// before the numbers are cut. This test and those after it stand outside the unnamed namespace,
// but Points still resolves, because its names are visible in the enclosing namespace within the
// same file.
TEST(PlannerReadsEditPlaces, APointPutBetweenTwoNumberedItemsOrLastGoesThere) {
  planner_testing::expect_reads({
      {{"Slides on tea\n1. green tea\n2. black tea\n3. oolong", "add a part on matcha between 2 and 3"}, {},
       Points{"green tea", "black tea", "matcha", "oolong"}},
      {{"Slides on tea\n1. green tea\n2. black tea\n3. oolong", "please put brewing times between items 1 and 2"}, {},
       Points{"green tea", "brewing times", "black tea", "oolong"}},
      {{"차에 대한 슬라이드 만들어 주세요\n1. 녹차\n2. 홍차\n3. 우롱차", "아 1번이랑 2번 사이에 말차도 넣어 주세요"}, {},
       Points{"녹차", "말차", "홍차", "우롱차"}},
      {{"お茶についてのスライドを作って\n1. 緑茶\n2. 紅茶\n3. 烏龍茶", "2と3の間に抹茶を入れてください"}, {},
       Points{"緑茶", "紅茶", "抹茶", "烏龍茶"}},
      {{"ขอสไลด์เรื่องชา\n1. ชาเขียว\n2. ชาดำ\n3. ชาอู่หลง", "เพิ่มเรื่องการชงชาเป็นข้อสุดท้ายด้วย"}, {},
       Points{"ชาเขียว", "ชาดำ", "ชาอู่หลง", "การชงชา"}},
      // items named by their words, and a point that only holds "between … and …"
      {{"Slides on tea\n1. green tea\n2. black tea\n3. oolong", "add matcha between black tea and oolong"}, {},
       Points{"green tea", "black tea", "matcha", "oolong"}},
      {{"Slides on tea\n1. green tea\n2. black tea", "add the link between caffeine and sleep"}, {},
       Points{"green tea", "black tea", "the link between caffeine and sleep"}},
  });
}

// A role that holds "last" or "first" does two jobs: it is cut from the name and it gives the
// place, so "como primer punto" puts "la molienda" at the front. In the Danish row "til sidst"
// sends the new point to the end and not into the gap left by ristning. The two questions are
// requests, and both move the third point ahead of the second.
TEST(PlannerReadsEditPlaces, ARoleOfLastOrFirstAndTheDanishEditsPlaceThePoint) {
  planner_testing::expect_reads({
      {{"Presentazione sul caffè", "Argomenti: origini, tostatura, estrazione", "aggiungi la macinatura come ultimo punto"}, {},
       Points{"origini", "tostatura", "estrazione", "la macinatura"}},
      {{"Presentación sobre el café", "Puntos: orígenes, tostado, extracción", "añade la molienda como primer punto"}, {},
       Points{"la molienda", "orígenes", "tostado", "extracción"}},
      {{"Lav en præsentation om kaffe", "Punkter: oprindelse, ristning, bryggning", "Fjern ristning og tilføj kværning til sidst"}, {},
       Points{"oprindelse", "bryggning", "kværning"}},
      // the verb of putting as an infinitive after one of asking
      {{"Slides sobre café", "Tópicos:\n1. origens\n2. torra\n3. moagem", "pode colocar moagem antes da torra?"}, {},
       Points{"origens", "moagem", "torra"}},
      {{"Diapositivas sobre café", "Puntos: orígenes, tostado, molienda", "¿puedes poner la molienda antes del tostado?"}, {},
       Points{"orígenes", "molienda", "tostado"}},
      // a point that only holds the word for last keeps it
      {{"Slides on coffee", "Points: origins, roasting", "add coffee as the last resort of the tired"}, {},
       Points{"origins", "roasting", "coffee as the last resort of the tired"}},
  });
}

// Keeping has two outcomes. A point dropped by an earlier message comes back where it stood, so
// worms returns to second; a point never dropped, like secado, stays put and must not be listed
// twice. The drop in the same message applies as well: Wachs comes back third, not fourth, because
// Überwintern leaves from ahead of it.
TEST(PlannerReadsEditPlaces, APointKeptBesideADropStaysOrComesBackWhereItStood) {
  // The first row also has a point called "leaves" next to the verb "leave", and the point must
  // come through untouched.
  planner_testing::expect_reads({
      {{"A deck on home composting, 6 slides: bins, worms, leaves, odours", "remove worms",
        "hmm, leave worms in but take out odours instead"},
       {}, Points{"bins", "worms", "leaves"}},
      {{"Make a deck about bread for my baking club, 6 slides: flour, yeast, proving, shaping", "cut yeast",
        "on second thought keep yeast but drop shaping"},
       {}, Points{"flour", "yeast", "proving"}},
      {{"Haz una presentación sobre el té, 6 diapositivas: cultivo, secado, preparación, cata", "quita la cata pero mantén el secado"},
       {}, Points{"cultivo", "secado", "preparación"}},
      {{"Eine Präsentation über Imkerei, 5 Folien: Bienenstock, Honigernte, Überwintern, Wachs", "Streich Wachs.",
        "Behalte Wachs doch, aber lösche Überwintern"},
       {}, Points{"Bienenstock", "Honigernte", "Wachs"}},
      {{"「町の古い建物」のスライドを5枚お願いします。項目は寺院、商家、洋館です。", "寺院は残して、洋館を削除してください"},
       {}, Points{"寺院", "商家"}},
      // what is kept names none of the points: a point of its own
      {{"A deck on home composting, 6 slides: bins, worms, leaves, odours", "keep weekends free but drop odours"},
       {}, Points{"bins", "worms", "leaves", "keep weekends free"}},
  });
}

// In the Chinese rows the place comes ahead of the verb, and the two ways of saying it, between 2
// and 3 or after the second, both put the new point third. Those digits must not be mixed up with
// the five pages asked for at the start. In the last row "Põe:" opens a list, so "porque são
// perigosos" is its third item, although a clause of cause beside a drop would be a reason and no
// point.
TEST(PlannerReadsEditPlaces, APlaceSaidBeforeTheVerbOrClosedByAParticleAndAListAfterAShortVerb) {
  planner_testing::expect_reads({
      {{"ทำสไลด์เรื่องการปลูกผักในเมือง 6 สไลด์ หัวข้อ ดิน / น้ำ / แสงแดด", "เพิ่มเรื่องปุ๋ยไว้ก่อนน้ำด้วย"},
       {}, Points{"ดิน", "ปุ๋ย", "น้ำ", "แสงแดด"}},
      {{"做一份关于城市骑行的演示，5页，内容：路线规划、安全装备、车辆保养", "在2和3之间加一个交通规则"},
       {}, Points{"路线规划", "安全装备", "交通规则", "车辆保养"}},
      {{"做一份关于城市骑行的演示，5页，内容：路线规划、安全装备、车辆保养", "在第二个后面加上交通规则"},
       {}, Points{"路线规划", "安全装备", "交通规则", "车辆保养"}},
      // an item that opens with a word of cause is an item still
      {{"Quero uns slides sobre vulcões para a minha turma", "Põe: onde nascem, como entram em erupção, porque são perigosos"},
       {}, Points{"onde nascem", "como entram em erupção", "porque são perigosos"}},
  });
}

// Points are named here in inflected forms: "Дегустацию" has to find "дегустация", and
// "ambalajul", with its article written on, has to find "ambalaj". In "вместо неё — хранение" the
// pronoun stands for the point dropped just before, so the new one takes second place. The Dutch
// row tests a near clash, where "Zet" is the verb and "zetten" the point it moves ahead of
// "malen".
TEST(PlannerReadsEditPlaces, AVerbAfterThePointItDropsOrMovesAndAPronounForTheDroppedPoint) {
  // In the row that swaps the first two, the clause after "so that" describes the result of the
  // swap. Drying is already first once the two have changed places, so nothing more has to move.
  planner_testing::expect_reads({
      {{"Сделай презентацию о чае, 6 слайдов. Пункты: выращивание, сушка, заваривание, дегустация", "Дегустацию убери"},
       {}, Points{"выращивание", "сушка", "заваривание"}},
      {{"Сделай презентацию о чае, 6 слайдов. Пункты: выращивание, сушка, заваривание, дегустация", "Сушку убери, вместо неё — хранение"},
       {}, Points{"выращивание", "хранение", "заваривание", "дегустация"}},
      {{"Сделай презентацию о чае, 6 слайдов. Пункты: выращивание, сушка, заваривание, дегустация", "Заваривание поставь первым"},
       {}, Points{"заваривание", "выращивание", "сушка", "дегустация"}},
      {{"चाय पर प्रस्तुति बनाओ, 6 स्लाइड: खेती, तुड़ाई, पैकिंग", "पैकिंग हटा दो और इसकी जगह निर्यात डाल दो"},
       {}, Points{"खेती", "तुड़ाई", "निर्यात"}},
      {{"Fă o prezentare despre cafea, 6 slide-uri: prăjire, măcinare, ambalaj", "Pune ambalajul primul"},
       {}, Points{"ambalaj", "prăjire", "măcinare"}},
      {{"Maak een presentatie over koffie, 6 dia's: branden, malen, zetten", "Zet zetten vóór malen"},
       {}, Points{"branden", "zetten", "malen"}},
      {{"Tee esitys kahvista, 6 diaa. Aiheet: paahtaminen, jauhaminen, uuttaminen", "Lisää vielä viljely ensimmäiseksi"},
       {}, Points{"viljely", "paahtaminen", "jauhaminen", "uuttaminen"}},
      {{"A deck on tea, 6 slides: growing, drying, brewing, tasting", "swap the first two so that drying comes first"},
       {}, Points{"drying", "growing", "brewing", "tasting"}},
      // a drop said after a list in another sentence drops only what it names
      {{"Сделай презентацию о чае, 6 слайдов. Пункты: выращивание, сушка, заваривание. Хотя нет, сушку убери."},
       {}, Points{"выращивание", "заваривание"}},
  });
}

// The opening word must not hide the verb or get into the point. In the Vietnamese row Dạ and ạ
// are marks of politeness and phần is a frame, so "bảo quản" alone goes in third, right after
// "rang xay". The Polish row drops the last point and changes the count from 6 to 5 in one
// message. In the Greek row "κάτι για" is cut and "τη γεύση" keeps its article.
TEST(PlannerReadsEditPlaces, AnEditOpenedByAPoliteWordASecondThoughtOrASoundKeepsItsVerb) {
  planner_testing::expect_reads({
      {{"Làm giúp mình 8 slide về cà phê: trồng trọt, rang xay, pha chế", "Dạ thêm phần bảo quản ngay sau phần rang xay ạ"},
       {}, Points{"trồng trọt", "rang xay", "bảo quản", "pha chế"}},
      {{"Zrób prezentację o herbacie, 6 slajdów: uprawa, suszenie, parzenie, degustacja", "jednak wywal degustację i daj 5 slajdów"},
       {}, Points{"uprawa", "suszenie", "parzenie"}, 5},
      {{"Θέλω μια παρουσίαση για την ελιά, 6 διαφάνειες. Θέματα: καλλιέργεια, συγκομιδή, λάδι", "Α, και πρόσθεσε κάτι για τη γεύση στο τέλος."},
       {}, Points{"καλλιέργεια", "συγκομιδή", "λάδι", "τη γεύση"}},
  });
}

TEST(PlannerReadsEditPlaces, WhatComesInForADroppedPointWithItsOwnPlaceOrAfterAVerbOfPutting) {
  planner_testing::expect_reads({
      {{"Moin, brauche Folien zu Docker: Images, Container, Volumes, Netzwerke. 10 Stück.", "Volumes lassen wir weg, dafür Compose ans Ende"},
       {}, Points{"Images", "Container", "Netzwerke", "Compose"}},
      {{"Moin, brauche Folien zu Docker: Images, Container, Volumes, Netzwerke. 10 Stück.", "Container lassen wir weg"},
       {}, Points{"Images", "Volumes", "Netzwerke"}},
      {{"Θέλω μια παρουσίαση για την ελιά, 6 διαφάνειες. Θέματα: καλλιέργεια, συγκομιδή, λάδι", "Βάλε ελαιόλαδο αντί για συγκομιδή"},
       {}, Points{"καλλιέργεια", "ελαιόλαδο", "λάδι"}},
  });
}

// What stands before the colon announces the point and is cut; what follows is the name, up to any
// further edit. In "repairs at home, put it first" the comma ends the name, "it" means the point
// just added, and the place puts it ahead of the three old ones. The French row gives no place, so
// its point goes last, and the space before its colon makes no difference.
TEST(PlannerReadsEditPlaces, AFrameBeforeAColonAfterTheAddingVerbIsNoPartOfThePoint) {
  planner_testing::expect_reads({
      {{"A deck on kite making, 6 slides: picking paper, building the frame, first flight", "Add one more point: repairs at home, put it first"},
       {}, Points{"repairs at home", "picking paper", "building the frame", "first flight"}},
      {{"Fais une présentation sur le pain, 5 diapos : farine, levain, cuisson", "Ajoute un point : la conservation"},
       {}, Points{"farine", "levain", "cuisson", "la conservation"}},
  });
}

}  // namespace tessaron::service
