// Follow-ups that revise the brief: two edits said in one message, each read as said alone, and a
// change of language asked with the deck as a pronoun on the verb or after it.
#include "planner_test_support.h"

namespace tessaron::service {
namespace {

using planner_testing::ReadCase;
using Points = std::vector<std::string>;

// Each row holds the user's messages in order, then the expected topic, points and slide count.
// The brief lists the points, and the follow-up drops one and names a figure. The words that join
// the two edits vary ("and", "then", "lalu", "e poi"), so the split can't rest on a comma. The
// named point must match through an article or an ending: "il forno" drops "forno" and "tohumu"
// drops "tohum". In the first row malt, hops, yeast loses hops, keeps the order of the rest and
// takes 8.
TEST(PlannerReadsRevisions, ADropJoinedToACountChangesBothAndLeavesNoPoint) {
  planner_testing::expect_reads({
      {{"A talk on home brewing for my cooking club: malt, hops, yeast", "drop the hops, and make it 8 slides"},
       {}, Points{"malt", "yeast"}, 8},
      {{"A talk on home brewing for my cooking club: malt, hops, yeast", "remove yeast then make it 6 slides"},
       {}, Points{"malt", "hops"}, 6},
      {{"Presentasi tentang berkebun hidroponik untuk warga RT: nutrisi, pencahayaan, pompa air", "hapus pompa air, lalu jadikan 9 slide"},
       {}, Points{"nutrisi", "pencahayaan"}, 9},
      {{"Prezentacja o pszczelarstwie dla działkowców: ule, miód, choroby", "usuń choroby i zrób 7 slajdów"},
       {}, Points{"ule", "miód"}, 7},
      {{"Prezentace o včelaření pro zahrádkáře: úly, med, nemoci", "vyhoď nemoci a udělej 6 slajdů"},
       {}, Points{"úly", "med"}, 6},
      {{"En presentation om fågelskådning för pensionärer: kikare, fågelsång, flyttfåglar", "ta bort fågelsång och gör 9 bilder"},
       {}, Points{"kikare", "flyttfåglar"}, 9},
      {{"Una presentazione sul pane fatto in casa per i vicini: lievito, farina, forno", "togli il forno e poi falla di 6 slide"},
       {}, Points{"lievito", "farina"}, 6},
      {{"Een presentatie over vogels kijken voor senioren: verrekijker, vogelzang, trekvogels", "verwijder vogelzang en maak er 7 dia's van"},
       {}, Points{"verrekijker", "trekvogels"}, 7},
      {{"Презентация о пчеловодстве для дачников: ульи, мёд, болезни", "убери болезни и сделай 8 слайдов"},
       {}, Points{"ульи", "мёд"}, 8},
      {{"Bahçecilik hakkında bir sunum, emekliler için: toprak, tohum, sulama", "tohumu çıkar ve 9 slayt yap"},
       {}, Points{"toprak", "sulama"}, 9},
      {{"अचार बनाने पर प्रस्तुति, गृहिणियों के लिए: आम, नमक, धूप", "धूप हटा दो और 7 स्लाइड कर दो"},
       {}, Points{"आम", "नमक"}, 7},
  });
}

// The second clause has no word for slides: the deck is a pronoun on the verb, so a bare figure
// after "portala a", "redúcela a" or "réduis-la à" has to be read as the count. That figure is the
// target, not an amount to take off: "redúcela a 6" gives 6. In the first row "una slide sui
// costi" frames an added point, so "costi" is kept without its preposition, and "una" must not
// compete with the 9. The other two rows pair the same kind of verb with a drop.
TEST(PlannerReadsRevisions, AnAddJoinedToAResizingVerbWithItsPronounAddsAndSetsTheCount) {
  planner_testing::expect_reads({
      {{"Una presentazione sul pane fatto in casa per i vicini: lievito, farina", "aggiungi una slide sui costi e portala a 9"},
       {}, Points{"lievito", "farina", "costi"}, 9},
      {{"Una presentación sobre el reciclaje para mis vecinos: papel, vidrio, pilas", "quita las pilas y redúcela a 6"},
       {}, Points{"papel", "vidrio"}, 6},
      {{"Une présentation sur le jardinage pour mes voisins: semis, arrosage, compost", "enlève le compost et réduis-la à 7"},
       {}, Points{"semis", "arrosage"}, 7},
  });
}

// Japanese and Korean put the slides before the figure as a marked object ("スライドを9枚に", "슬라이드를
// 7장으로"). If only the figure and its counter were taken out, the slide word would be left over and
// could pass for a new point. The drop beside it is marked in several ways, with は, を or 는, and
// none of these marks may hinder the match with the stored point. The row asking for 12 has no
// drop, so its three points must come back untouched.
TEST(PlannerReadsRevisions, TheSlidesNamedAsTheObjectOfACountAreNoPoint) {
  planner_testing::expect_reads({
      {{"新入社員向けに電話応対のスライドを作って。取り次ぎ、伝言メモ、クレーム対応", "クレーム対応は削除して、スライドを9枚にしてください"},
       {}, Points{"取り次ぎ", "伝言メモ"}, 9},
      {{"新入社員向けに電話応対のスライドを作って。取り次ぎ、伝言メモ、クレーム対応", "伝言メモを削除してスライドを6枚にして"},
       {}, Points{"取り次ぎ", "クレーム対応"}, 6},
      {{"동네 주민들을 위한 분리수거 발표 자료 만들어 줘. 플라스틱, 종이, 음식물", "슬라이드를 12장으로 늘려 주세요"},
       {}, Points{"플라스틱", "종이", "음식물"}, 12},
      {{"동네 주민들을 위한 분리수거 발표 자료 만들어 줘. 플라스틱, 종이, 음식물", "종이는 빼고 슬라이드를 7장으로 해 주세요"},
       {}, Points{"플라스틱", "음식물"}, 7},
      {{"给社区老人做一个防诈骗的讲座幻灯片，重点：电话诈骗、保健品、投资陷阱", "删掉保健品，然后改成8页"},
       {}, Points{"电话诈骗", "投资陷阱"}, 8},
  });
}

// Here the object of the verb is the count itself, as in "the number of slides", "die Anzahl der
// Folien" or "슬라이드 수". Verbs such as "change" and "setze" could as well edit a point, so the
// object decides what they act on. The Polish row names no count noun: "z tego" stands for the
// deck the slides are made from. No follow-up names a point, so each list must stay whole and in
// order while the figure alone changes.
TEST(PlannerReadsRevisions, ACountNamedAsANounOrMadeOutOfTheDeckSetsItAndIsNoPoint) {
  planner_testing::expect_reads({
      {{"A talk on home brewing for my cooking club: malt, hops, yeast", "change the number of slides to 7"},
       {}, Points{"malt", "hops", "yeast"}, 7},
      {{"Ein Vortrag über Imkerei für den Gartenverein: Bienenstock, Honig, Schwarm", "setze die Anzahl der Folien auf 6"},
       {}, Points{"Bienenstock", "Honig", "Schwarm"}, 6},
      {{"Una presentazione sul pane fatto in casa per i vicini: lievito, farina, forno", "cambia il numero di slide a 9"},
       {}, Points{"lievito", "farina", "forno"}, 9},
      {{"Prezentacja o pszczelarstwie dla działkowców: ule, miód, choroby", "zrób z tego 6 slajdów"},
       {}, Points{"ule", "miód", "choroby"}, 6},
      {{"Презентация о пчеловодстве для дачников: ульи, мёд, болезни", "измени количество слайдов на 9"},
       {}, Points{"ульи", "мёд", "болезни"}, 9},
      {{"Presentasi tentang berkebun hidroponik untuk warga RT: nutrisi, pencahayaan, pompa air", "ubah jumlah slide jadi 12"},
       {}, Points{"nutrisi", "pencahayaan", "pompa air"}, 12},
      {{"동네 주민들을 위한 분리수거 발표 자료 만들어 줘. 플라스틱, 종이, 음식물", "슬라이드 수를 6장으로 해 주세요"},
       {}, Points{"플라스틱", "종이", "음식물"}, 6},
  });
}

// With no figure in the follow-up, the count moves by a step of two from the 10 that holds when
// the brief gives none: reducing gives 10 - 2 = 8 and increasing gives 10 + 2 = 12. The object may
// be the number of slides or the slides themselves ("riduci le slide", "kurangi slidenya"). The
// last row guards the other side: "reduce costs" has a different object, so the count stays at 10
// and the whole phrase, verb included, joins the points.
TEST(PlannerReadsRevisions, AVerbThatLowersOrRaisesTheSlidesStepsTheCountAndIsNoPoint) {
  planner_testing::expect_reads({
      {{"A talk on home brewing for my cooking club: malt, hops, yeast", "reduce the number of slides"},
       {}, Points{"malt", "hops", "yeast"}, 8},
      {{"A talk on home brewing for my cooking club: malt, hops, yeast", "increase the number of slides"},
       {}, Points{"malt", "hops", "yeast"}, 12},
      {{"Presentasi tentang berkebun hidroponik untuk warga RT: nutrisi, pencahayaan", "kurangi slidenya"},
       {}, Points{"nutrisi", "pencahayaan"}, 8},
      {{"Bài thuyết trình về nuôi ong cho nông dân: tổ ong, mật ong", "giảm số slide"}, {}, Points{"tổ ong", "mật ong"}, 8},
      {{"Bahçecilik hakkında bir sunum, emekliler için: toprak, tohum", "slayt sayısını azalt"}, {}, Points{"toprak", "tohum"}, 8},
      {{"Prezentacja o pszczelarstwie dla działkowców: ule, miód", "zmniejsz liczbę slajdów"}, {}, Points{"ule", "miód"}, 8},
      {{"Una presentazione sul pane fatto in casa per i vicini: lievito, farina", "riduci le slide"}, {}, Points{"lievito", "farina"}, 8},
      // Another object is a point to cover.
      {{"A talk on home brewing for my cooking club: malt, hops", "reduce costs"}, {}, Points{"malt", "hops", "reduce costs"}, 10},
  });
}

// The pronoun may be written onto the verb ("falle", "traducila", "hazlas", "pásala") or stand
// after it ("их", "їх", "ze"), and one row names the slides in full instead. In these rows the
// language is stored as a code, such as "es" for "spagnolo", and the points stay as they were. The
// last row shows why the letters alone can't decide: "falle" after "le" is a noun, so "aggiungi"
// adds "le falle del sistema" with its article, and the row names no language.
TEST(PlannerReadsRevisions, ALanguageAskedWithTheDeckAsAPronounIsNoPoint) {
  planner_testing::expect_reads({
      {{"Una presentazione sul pane fatto in casa per i vicini: lievito, farina, forno", "falle in inglese"},
       {}, Points{"lievito", "farina", "forno"}, {}, "en"},
      {{"Una presentazione sul pane fatto in casa per i vicini: lievito, farina, forno", "traducila in spagnolo"},
       {}, Points{"lievito", "farina", "forno"}, {}, "es"},
      {{"Una presentación sobre el reciclaje para mis vecinos: papel, vidrio, pilas", "hazlas en portugués"},
       {}, Points{"papel", "vidrio", "pilas"}, {}, "pt"},
      {{"Una presentación sobre el reciclaje para mis vecinos: papel, vidrio, pilas", "pásala al francés"},
       {}, Points{"papel", "vidrio", "pilas"}, {}, "fr"},
      {{"Презентация о пчеловодстве для дачников: ульи, мёд, болезни", "сделай их на немецком"},
       {}, Points{"ульи", "мёд", "болезни"}, {}, "de"},
      {{"Презентація про бджільництво для дачників: вулики, мед, хвороби", "зроби їх англійською"},
       {}, Points{"вулики", "мед", "хвороби"}, {}, "en"},
      {{"Een presentatie over vogels kijken voor senioren: verrekijker, vogelzang, trekvogels", "maak ze in het Duits"},
       {}, Points{"verrekijker", "vogelzang", "trekvogels"}, {}, "de"},
      {{"Una presentación sobre el reciclaje para mis vecinos: papel, vidrio, pilas", "traduce las diapositivas al alemán"},
       {}, Points{"papel", "vidrio", "pilas"}, {}, "de"},
      // After an article the same letters are a noun, and stay a point.
      {{"Una presentazione sulla sicurezza informatica per i colleghi: password, backup", "aggiungi le falle del sistema"},
       {}, Points{"password", "backup", "le falle del sistema"}},
  });
}

// Both halves of the message must take effect, whichever kind of edit follows the language. A
// comparative such as "más corta" or "kürzer" lowers the count by the usual step, from 10 to 8. A
// drop leaves it alone, so the row that removes "forno" still expects 10. The last row has no verb
// at all: "in Spanish and 6 slides" is still two settings, and its exact figure is used in place
// of a step.
TEST(PlannerReadsRevisions, ALanguageJoinedToAnotherEditChangesBoth) {
  planner_testing::expect_reads({
      {{"Una presentación sobre el reciclaje para mis vecinos: papel, vidrio, pilas", "hazla en francés y más corta"},
       {}, Points{"papel", "vidrio", "pilas"}, 8, "fr"},
      {{"Una presentazione sul pane fatto in casa per i vicini: lievito, farina, forno", "fallo in inglese e più breve"},
       {}, Points{"lievito", "farina", "forno"}, 8, "en"},
      {{"Una presentazione sul pane fatto in casa per i vicini: lievito, farina, forno", "falla in tedesco, e togli il forno"},
       {}, Points{"lievito", "farina"}, 10, "de"},
      {{"Ein Vortrag über Imkerei für den Gartenverein: Bienenstock, Honig, Schwarm", "mach es auf Englisch und kürzer"},
       {}, Points{"Bienenstock", "Honig", "Schwarm"}, 8, "en"},
      {{"A talk on home brewing for my cooking club: malt, hops, yeast", "in Spanish and 6 slides"},
       {}, Points{"malt", "hops", "yeast"}, 6, "es"},
  });
}

// Nouns such as "phần", "mục", "bagian" and "section" only say that a part is wanted, so the point
// starts after them. The cut has to respect whole words: "phần mềm" means software, and taking
// "phần" off would spoil "phần mềm trình chiếu". In the Hindi and Turkish rows the slide comes
// first and the verb last, so words on both sides of the subject go: "bir slayt budama hakkında
// ekle" leaves "budama".
TEST(PlannerReadsRevisions, AnAddedPartKeepsNeitherItsNounNorTheSlideSaidBeforeIt) {
  planner_testing::expect_reads({
      {{"Bài thuyết trình về nuôi ong cho nông dân: tổ ong, mật ong", "thêm phần bệnh của ong"},
       {}, Points{"tổ ong", "mật ong", "bệnh của ong"}},
      {{"Bài thuyết trình về nuôi ong cho nông dân: tổ ong, mật ong", "thêm một mục chi phí ban đầu"},
       {}, Points{"tổ ong", "mật ong", "chi phí ban đầu"}},
      {{"Bài thuyết trình về tin học văn phòng cho nhân viên: soạn thảo, bảng tính", "thêm phần mềm trình chiếu"},
       {}, Points{"soạn thảo", "bảng tính", "phần mềm trình chiếu"}},
      {{"Presentasi tentang berkebun hidroponik untuk warga RT: nutrisi, pencahayaan", "tambahkan bagian hama tanaman"},
       {}, Points{"nutrisi", "pencahayaan", "hama tanaman"}},
      {{"अचार बनाने पर प्रस्तुति, गृहिणियों के लिए: आम, नमक", "एक स्लाइड मसालों पर भी जोड़ दो"},
       {}, Points{"आम", "नमक", "मसालों"}},
      {{"Bahçecilik hakkında bir sunum, emekliler için: toprak, tohum", "bir slayt budama hakkında ekle"},
       {}, Points{"toprak", "tohum", "budama"}},
      {{"A talk on home brewing for my cooking club: malt, hops", "add a section on bottling"},
       {}, Points{"malt", "hops", "bottling"}},
  });
}

// A closing particle sits where the point's own text ends, so it has to go before the point is
// stored or matched. Otherwise an add would keep "thu hoạch mật đi", and a drop would look for
// "bệnh của ong đi", which the brief doesn't hold. Dropping "bệnh của ong" must also leave "tổ
// ong" and "mật ong", though they share a word with it. The Dutch row has no verb: "weg met" alone
// carries the drop.
TEST(PlannerReadsRevisions, AnEditClosedByAParticleOrPolitenessIsReadWithoutIt) {
  planner_testing::expect_reads({
      {{"新入社員向けに電話応対のスライドを作って。取り次ぎ、伝言メモ、クレーム対応", "伝言メモはいらないです"},
       {}, Points{"取り次ぎ", "クレーム対応"}},
      {{"Een presentatie over vogels kijken voor senioren: verrekijker, vogelzang, trekvogels", "weg met de vogelzang"},
       {}, Points{"verrekijker", "trekvogels"}},
      {{"Bài thuyết trình về nuôi ong cho nông dân: tổ ong, mật ong", "thêm phần thu hoạch mật đi"},
       {}, Points{"tổ ong", "mật ong", "thu hoạch mật"}},
      {{"Bài thuyết trình về nuôi ong cho nông dân: tổ ong, mật ong, bệnh của ong", "bỏ mục bệnh của ong đi"},
       {}, Points{"tổ ong", "mật ong"}},
      {{"Presentasi tentang berkebun hidroponik untuk warga RT: nutrisi, pencahayaan", "tambahin poin hama dong"},
       {}, Points{"nutrisi", "pencahayaan", "hama"}},
      {{"给社区老人做一个防诈骗的讲座幻灯片，重点：电话诈骗、保健品", "加上投资陷阱吧"},
       {}, Points{"电话诈骗", "保健品", "投资陷阱"}},
  });
}

// One verb governs the whole list, though only one item stands next to it. Read piece by piece,
// "the yeast and bottling" would look like points to add; read with its verb, the first row takes
// three of four points away and leaves "malt". With the verb last, the first item arrives before
// anything marks it as a drop, so the message can't be settled from left to right: in "Honig,
// Schwarm streichen" both go.
TEST(PlannerReadsRevisions, ADropOfSeveralPointsListedAfterItsVerbDropsEach) {
  planner_testing::expect_reads({
      {{"A talk on home brewing for my cooking club: malt, hops, yeast, bottling", "remove the hops, the yeast and bottling"},
       {}, Points{"malt"}},
      {{"Prezentacja o pszczelarstwie dla działkowców: ule, miód, choroby, zimowanie", "usuń miód, choroby i zimowanie"},
       {}, Points{"ule"}},
      {{"Una presentación sobre el reciclaje para mis vecinos: papel, vidrio, pilas, aceite", "quita el vidrio, las pilas y el aceite"},
       {}, Points{"papel"}},
      // The verb last: the items before it are dropped with it.
      {{"新入社員向けに電話応対のスライドを作って。取り次ぎ、伝言メモ、クレーム対応", "取り次ぎ、伝言メモを削除して"},
       {}, Points{"クレーム対応"}},
      {{"동네 주민들을 위한 분리수거 발표 자료 만들어 줘. 플라스틱, 종이, 음식물", "플라스틱, 종이는 빼 주세요"},
       {}, Points{"음식물"}},
      {{"अचार बनाने पर प्रस्तुति, गृहिणियों के लिए: आम, नमक, धूप", "आम, नमक हटा दो"}, {}, Points{"धूप"}},
      {{"Ein Vortrag über Imkerei für den Gartenverein: Bienenstock, Honig, Schwarm", "Honig, Schwarm streichen"},
       {}, Points{"Bienenstock"}},
  });
}

// The last value of the row is the expected tone; the empty ones before it are for count, language
// and audience. From "ponle un tono más divertido" only "divertido" is kept, without the verb, the
// noun for tone or the comparative. The drop in the same message must still remove "pilas", and
// the tone clause must not be added to the points.
TEST(PlannerReadsRevisions, AToneGivenByAVerbBesideADropKeepsOnlyTheToneWord) {
  planner_testing::expect_reads({
      {{"Una presentación sobre el reciclaje para mis vecinos: papel, vidrio, pilas", "quita las pilas y ponle un tono más divertido"},
       {}, Points{"papel", "vidrio"}, {}, {}, {}, "divertido"},
  });
}

// The phrase has two readings, and the points already held choose between them. In the first four
// rows the list is only now being given, so there is nothing to replace and the phrase is one
// item, kept whole. In the last two rows the right-hand side is a stored point: "buses instead of
// cars" finds "cars" in first place, puts "buses" there and leaves the other two in order, instead
// of adding at the end.
TEST(PlannerReadsRevisions, OnePointInsteadOfAnotherThatNamesNoneStaysInItsPlace) {
  planner_testing::expect_reads({
      {{"A talk on commuting", "office staff", "buses instead of cars, bike lanes, car pools"},
       {}, Points{"buses instead of cars", "bike lanes", "car pools"}},
      {{"Eine Präsentation übers Pendeln", "Büroangestellte", "Bus statt Auto; Radwege; Fahrgemeinschaften"},
       {}, Points{"Bus statt Auto", "Radwege", "Fahrgemeinschaften"}},
      {{"Une présentation sur les trajets domicile-travail", "des employés", "le bus au lieu de la voiture, les pistes cyclables, le covoiturage"},
       {}, Points{"le bus au lieu de la voiture", "les pistes cyclables", "le covoiturage"}},
      {{"En presentation om pendling", "kontorsanställda", "buss istället för bil; cykelbanor; samåkning"},
       {}, Points{"buss istället för bil", "cykelbanor", "samåkning"}},
      // Naming a point, it takes that point's place.
      {{"A talk on commuting", "office staff", "cars, bike lanes, car pools", "buses instead of cars"},
       {}, Points{"buses", "bike lanes", "car pools"}},
      {{"Eine Präsentation übers Pendeln", "Büroangestellte", "Auto, Radwege, Fahrgemeinschaften", "Bus statt Auto"},
       {}, Points{"Bus", "Radwege", "Fahrgemeinschaften"}},
  });
}

// Words that drop in one language are nouns or phrases in another: among items, they open an item.
TEST(PlannerReadsRevisions, AWordThatDropsInAnotherLanguageAmongItemsOpensAnItem) {
  // Context decides, not the word. "sin gluten" sits in the opening list and is kept, while "sin
  // levadura" comes alone as a follow-up and names a held point, so it removes that point.
  // Likewise "tire", which tells someone to remove in Portuguese, must not take "pressure" out of
  // an English list. In "drop checking oil, wiper blades" the second item has no verb of its own
  // but goes with the first, leaving only "tire pressure".
  planner_testing::expect_reads({
      {{"A talk on car care", "my shop class", "checking oil, tire pressure, wiper blades"},
       {}, Points{"checking oil", "tire pressure", "wiper blades"}},
      {{"Make a deck on winter cycling for my club: lights, studded tires, tire pressure"},
       {}, Points{"lights", "studded tires", "tire pressure"}},
      {{"A talk on flower shops", "florists", "pricing, cut flowers, delivery"},
       {}, Points{"pricing", "cut flowers", "delivery"}},
      {{"Presentación sobre la panadería para mis clientes: masa madre, sin gluten, horneado"},
       {}, Points{"masa madre", "sin gluten", "horneado"}},
      {{"Präsentation über Kuchen backen für meine Nachbarn: Rührteig, ohne Zucker, Glasur"},
       {}, Points{"Rührteig", "ohne Zucker", "Glasur"}},
      // Edits stay edits: on their own, beside another edit, or with the items they drop.
      {{"A talk on car care", "my shop class", "checking oil, tire pressure, wiper blades", "add brakes, drop wiper blades"},
       {}, Points{"checking oil", "tire pressure", "brakes"}},
      {{"A talk on car care", "my shop class", "checking oil, tire pressure, wiper blades", "drop checking oil, wiper blades"},
       {}, Points{"tire pressure"}},
      {{"Presentación sobre la panadería para mis clientes: masa madre, levadura, horneado", "sin levadura"},
       {}, Points{"masa madre", "horneado"}},
  });
}

}  // namespace
}  // namespace tessaron::service
