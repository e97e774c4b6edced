// Follow-ups that edit the brief (counts, shorter and longer, adds, drops, languages, tones) read by
// how they are built, in many languages.
#include "planner_test_support.h"

namespace tessaron::service {
namespace {

using planner_testing::ReadCase;
using Points = std::vector<std::string>;

// A bound is taken as the number itself: "max 7" gives 7, not 6, and "between 6 and 8" gives 8.
// Hindi "6 से ज़्यादा नहीं" contains the word for "more" but must not be read as a wish for a
// longer deck. Numbers also come as words, such as "Een dozijn" for 12 or 九 for 9, and the
// misspelled "no more then" still works. Where the subject is checked, the bounding words are gone
// from it, and the empty Points show that a short reply like "Дюжина" is not kept as a point.
TEST(PlannerReadsEdits, CountsWithBoundsAndApproximations) {
  planner_testing::expect_reads({
      {{"slides on the history of chess. no more then 8 slides"}, "The history of chess", Points{}, 8},
      {{"A talk on tide pools", "Hikers", "max 7"}, {}, Points{}, 7},
      {{"necesito diapositivas sobre el flamenco, unas 11 mas o menos"}, "El flamenco", Points{}, 11},
      {{"dia's over windmolens, een stuk of 9"}, "Windmolens", Points{}, 9},
      {{"Presentatie over fietspaden", "Een dozijn"}, {}, Points{}, 12},
      {{"Презентация о чае", "Дюжина"}, {}, Points{}, 12},
      {{"Una presentazione sul gelato", "Una dozzina"}, {}, Points{}, 12},
      {{"Presentasi tentang batik", "Pengrajin", "tidak lebih dari 7 slide"}, {}, Points{}, 7},
      {{"चाय की खेती पर स्लाइड बनाओ", "किसान", "6 से ज़्यादा नहीं"}, {}, Points{}, 6},
      {{"한국 전통 차 발표", "대학생", "9장 이내"}, {}, Points{}, 9},
      {{"한옥 건축 발표를 11장으로 만들어 주세요."}, "한옥 건축", Points{}, 11},
      {{"부산 맛집 소개 슬라이드 6장만"}, "부산 맛집 소개", Points{}, 6},
      {{"한글의 역사", "중학생", "8장"}, {}, Points{}, 8},
      {{"关于长城的简报，九页以内"}, "长城", Points{}, 9},
      {{"茶文化介绍", "游客", "不超过7页"}, {}, Points{}, 7},
      // a range is asked for by its upper end, and its lower end is no part of the subject
      {{"Make 7 to 9 slides about glaciers"}, "Glaciers", Points{}, 9},
      {{"A deck about glaciers, between 6 and 8 slides"}, "Glaciers", Points{}, 8},
      {{"Eine Präsentation über Gletscher, so 6 bis 8 Folien"}, "Gletscher", Points{}, 8},
      {{"Una presentación sobre los glaciares de 7 a 9 diapositivas"}, "Los glaciares", Points{}, 9},
      {{"A deck about glaciers", "Hikers", "eleven-ish"}, {}, Points{}, 11},
  });
}

// The expected counts sit either side of the 10 in the last row: a wish for shorter gives 8 and
// one for longer or more detailed gives 12. The direction comes from the whole phrase, since "Less
// detailed please" holds the word for detail and still gives 8. The listeners stay as given, and
// the 6 in "Alunos do 6º ano" must not be mistaken for a count. "Longevity" begins with "long" but
// becomes a point and leaves the count at 10, so matching on the start of a word is not enough.
TEST(PlannerReadsEdits, ShorterAndLongerByTheStemsOfShortLongAndDetailed) {
  planner_testing::expect_reads({
      {{"présentation sur les abeilles", "raccourcis-la"}, {}, Points{}, 8},
      {{"une présentation sur le compost", "des voisins", "plus détaillée svp"}, {}, Points{}, 12, {}, "des voisins"},
      {{"Uma apresentação sobre vulcões", "Alunos do 6º ano", "deixa mais curta"}, {}, Points{}, 8, {}, "Alunos do 6º ano"},
      {{"Prezentacja o pszczołach", "skróć"}, {}, Points{}, 8},
      {{"Arıcılık hakkında bir sunum hazırlar mısın?", "daha kısa yap"}, {}, Points{}, 8},
      {{"presentation om vikingar", "gör den längre"}, {}, Points{}, 12},
      {{"Presentasi tentang kopi", "lebih singkat ya"}, {}, Points{}, 8},
      {{"Tôi cần bài giảng về núi lửa, chi tiết hơn bình thường."}, "Núi lửa", Points{}, 12},
      {{"火山の発表", "もう少し短くして"}, {}, Points{}, 8},
      {{"火山の発表", "長めにして"}, {}, Points{}, 12},
      {{"熊猫的简报", "更详细一些"}, {}, Points{}, 12},
      {{"화산 발표", "좀 더 짧게 해 주세요"}, {}, Points{}, 8},
      {{"गंगा नदी पर प्रस्तुति", "थोड़ा छोटा रखें"}, {}, Points{}, 8},
      {{"गंगा नदी पर प्रस्तुति", "और विस्तार से बनाइए"}, {}, Points{}, 12},
      {{"A talk on bees", "Less detailed please"}, {}, Points{}, 8},
      // a word that only starts like one is a point
      {{"A talk on healthy ageing", "Gardeners", "Longevity"}, {}, Points{"Longevity"}, 10},
  });
}

// The tone is kept in the form it was said in, so "lockerer" and "lockere" are both expected as
// they stand rather than reduced to one base word. Words of degree around it are cut: 有趣一点 gives
// 有趣 and "vui vẻ hơn" gives "vui vẻ". A tone inside the request must also leave the subject clean,
// as in "Make a fun deck about octopuses", which gives "Octopuses". The same word can be content,
// though: "Light pollution presentation" stays whole as the subject, and "Light, lenses, editing"
// gives three points. A plain word list of tones would fail both.
TEST(PlannerReadsEdits, TonesInTheirFormsAreNeverPoints) {
  planner_testing::expect_reads({
      {{"a presentation on owls for my scouts, keep it light"}, "Owls", Points{}, {}, {}, {}, "light"},
      {{"Could you prepare a presentation on tea? Keep it simple please."}, "Tea", Points{}, {}, {}, {}, "simple"},
      {{"haz una presentación sobre los pulpos, que sea divertida"}, "Los pulpos", Points{}, {}, {}, {}, "divertida"},
      {{"Сделай презентацию о пингвинах, с юмором"}, {}, Points{}, {}, {}, {}, "юмором"},
      {{"presentazione sul caffè, tono leggero"}, "Caffè", Points{}, {}, {}, {}, "leggero"},
      {{"Une prez sur les fromages, pour rire"}, {}, Points{}, {}, {}, {}, "rire"},
      {{"Presentatie over de begroting", "Graag formeel"}, {}, Points{}, {}, {}, {}, "formeel"},
      {{"Prezentacja o budżecie. Formalnie."}, {}, Points{}, {}, {}, {}, "Formalnie"},
      {{"Kahve hakkında bir sunum", "Resmi olsun"}, {}, Points{}, {}, {}, {}, "Resmi"},
      {{"Presentation om budgeten, formellt"}, {}, Points{}, {}, {}, {}, "formellt"},
      {{"北京的胡同文化，做成8页，有趣一点"}, "北京的胡同文化", Points{}, 8, {}, {}, "有趣"},
      {{"台灣夜市的簡報，正式一點"}, {}, Points{}, {}, {}, {}, "正式"},
      {{"ทำสไลด์เรื่องแมว สนุกๆ"}, {}, Points{}, {}, {}, {}, "สนุก"},
      {{"熊猫的保护", "简单点"}, {}, Points{}, {}, {}, {}, "简单"},
      {{"Une présentation sur la mer, svp, ton ludique"}, {}, Points{}, {}, {}, {}, "ludique"},
      {{"presentación sobre los gatos, con humor"}, {}, Points{}, {}, {}, {}, "humor"},
      {{"做一份关于茶的简报，轻松一点的风格"}, "茶", Points{}, {}, {}, {}, "轻松"},
      // comparatives of a tone in a follow-up
      {{"A talk on owls", "Birders", "Can the tone be more playful?"}, {}, Points{}, {}, {}, {}, "playful"},
      {{"Folien über Eulen", "Vogelfreunde", "Etwas lockerer bitte"}, {}, Points{}, {}, {}, {}, "lockerer"},
      {{"Presentasi tentang burung hantu", "Petani", "lebih santai"}, {}, Points{}, {}, {}, {}, "santai"},
      {{"Cú mèo", "Học sinh", "vui vẻ hơn"}, {}, Points{}, {}, {}, {}, "vui vẻ"},
      {{"フクロウの発表", "小学生", "もっとカジュアルに"}, {}, Points{}, {}, {}, {}, "カジュアル"},
      // said of the kind of presentation, before or after it
      {{"Make a fun deck about octopuses"}, "Octopuses", Points{}, {}, {}, {}, "fun"},
      {{"Une présentation ludique sur les pieuvres"}, "Les pieuvres", Points{}, {}, {}, {}, "ludique"},
      {{"Eine lockere Präsentation über Kraken"}, "Kraken", Points{}, {}, {}, {}, "lockere"},
      {{"Una presentación divertida sobre los pulpos"}, "Los pulpos", Points{}, {}, {}, {}, "divertida"},
      {{"Light pollution presentation"}, "Light pollution presentation", Points{}},
      // a word that is a tone only when said as one stays a point in a list
      {{"A talk on photography", "Hobbyists", "Light, lenses, editing"}, {}, Points{"Light", "lenses", "editing"}},
      {{"A talk on stand-up comedy", "Writers", "Humor, timing"}, {}, Points{"Humor", "timing"}},
  });
}

// The expected value is a two-letter language code, whatever language the name was said in: "al
// francés" gives "fr" and Dutch "Engels" gives "en". The name may carry a case ending, as Turkish
// "İspanyolcaya" does for "es". When the wish stands inside the request it is cut from the
// subject, so "tea ceremonies in Japanese please" leaves "Tea ceremonies", and points already
// given, such as "wieken" and "malen", survive a later change of language. In the last row "in
// French" belongs to "grammar", so the subject stays whole and the language is "en", the one the
// request is written in.
TEST(PlannerReadsEdits, DeckLanguagesInAFollowUpOrWithinTheRequest) {
  planner_testing::expect_reads({
      {{"Una presentación sobre el aceite de oliva", "tradúcela al francés"}, "El aceite de oliva", Points{}, {}, "fr"},
      {{"Faça uma apresentação sobre o samba", "traduz para alemão"}, {}, Points{}, {}, "de"},
      {{"Una presentazione sul Colosseo", "traducila in inglese"}, {}, Points{}, {}, "en"},
      {{"Presentatie over kaas", "vertaal het naar het Engels"}, {}, Points{}, {}, "en"},
      {{"Kapadokya hakkında bir sunum hazırla", "İspanyolcaya çevir"}, {}, Points{}, {}, "es"},
      {{"presentation om midsommar", "översätt den till tyska"}, {}, Points{}, {}, "de"},
      {{"Une prez sur les crêpes", "en allemand finalement"}, {}, Points{}, {}, "de"},
      {{"Ich brauche eine Präsentation über Brot", "und bitte auf Spanisch"}, {}, Points{}, {}, "es"},
      {{"Una presentación sobre el cacao", "pásala a inglés"}, {}, Points{}, {}, "en"},
      {{"Presentatie over molens", "zet het om naar het Engels"}, {}, Points{}, {}, "en"},
      {{"Presentatie over molens", "toeristen", "wieken, malen", "maak het maar in het Engels"}, {}, Points{"wieken", "malen"}, {}, "en"},
      {{"Folien über Brot", "Bäcker", "bitte auf Englisch umstellen"}, {}, Points{}, {}, "en"},
      {{"Make a deck about tea ceremonies in Japanese please"}, "Tea ceremonies", Points{}, {}, "ja"},
      {{"Necesito una presentación en francés sobre Gaudí"}, "Gaudí", Points{}, {}, "fr"},
      {{"Una presentazione in tedesco sul Po"}, {}, Points{}, {}, "de"},
      {{"Tolong bikin presentasi tentang wayang dalam bahasa Inggris"}, "Wayang", Points{}, {}, "en"},
      {{"Phở Hà Nội, 8 trang, dịch sang tiếng Anh giúp mình"}, {}, Points{}, 8, "en"},
      {{"做一份关于京剧的简报，然后翻成英文"}, "京剧", Points{}, {}, "en"},
      {{"योग के बारे में स्लाइड बनाइए, इसे अंग्रेज़ी में बनाइए"}, {}, Points{}, {}, "en"},
      {{"用英文做一个关于丝绸之路的简报"}, "丝绸之路", Points{}, {}, "en"},
      {{"ทำสไลด์เรื่องข้าวหอมมะลิเป็นภาษาอังกฤษ"}, "ข้าวหอมมะลิ", Points{}, {}, "en"},
      {{"Faça uma apresentação em espanhol sobre o frevo"}, "O frevo", Points{}, {}, "es"},
      // a language that names the subject is no deck language
      {{"A lesson in French grammar"}, "A lesson in French grammar", Points{}, {}, "en"},
  });
}

// Places are counted from one over the list as it stands before the edit. With bins, worms and
// leaves, "the second one" removes worms, and the add in the same sentence then puts tea bags at
// the end. Both uses of "one" there stand for a point and must not be read as a number of slides.
// A place beyond the list has to be ignored rather than clamped: "the fifth one" of two points
// must not take the last. The subject is given as std::nullopt, since these rows are about the
// points.
TEST(PlannerReadsEdits, APointDroppedByItsPlaceInTheList) {
  planner_testing::expect_reads({
      {{"Slides on composting", "Cover: bins, worms, leaves", "Drop the second one and add one on tea bags"}, std::nullopt,
       std::vector<std::string>{"bins", "leaves", "tea bags"}},
      {{"Présentation sur le compost", "Points : bacs, vers, feuilles", "Supprime le premier"}, std::nullopt,
       std::vector<std::string>{"vers", "feuilles"}},
      {{"做一个关于堆肥的幻灯片", "内容：堆肥箱、蚯蚓、落叶", "删掉第三个"}, std::nullopt, std::vector<std::string>{"堆肥箱", "蚯蚓"}},
      {{"퇴비 만들기 발표 자료", "퇴비통, 지렁이, 낙엽을 다뤄 주세요.", "첫 번째는 빼 주세요."}, std::nullopt,
       std::vector<std::string>{"지렁이", "낙엽"}},
      // A place past the end of the list drops nothing.
      {{"Slides on composting", "Cover: bins, worms", "Drop the fifth one"}, std::nullopt, std::vector<std::string>{"bins", "worms"}},
  });
}

// The frame of the add is cut but the rest is kept word for word: "add one on her notes on the
// engine" loses only its first "on", and "Le Misanthrope" keeps its article. In the first two rows
// the add is the second message, so nullptr is expected for the listeners to show that it was not
// taken as the answer about them. In the Silk Road row a drop and an add share a sentence; unlike
// a replacement, the new point goes last, giving the routes, the cities, the decline.
TEST(PlannerReadsEdits, AddsKeepThePointAsSaidAndAreNeverListeners) {
  planner_testing::expect_reads({
      // added before any points were given, while the planner waits for the listeners
      {{"Make slides about Ada Lovelace.", "add one on her notes on the engine"}, {}, Points{"her notes on the engine"}, {}, {}, nullptr},
      {{"Une présentation sur Molière", "ajoute une diapo sur Le Misanthrope"}, {}, Points{"Le Misanthrope"}, {}, {}, nullptr},
      {{"Una presentación sobre Goya", "añade una diapositiva sobre sus pinturas negras"}, {}, Points{"sus pinturas negras"}},
      {{"Uma apresentação sobre o açaí", "Turistas", "origem e colheita", "acrescenta uma sobre receitas"}, {}, Points{"origem", "colheita", "receitas"}},
      {{"Una presentazione sulle api", "Apicoltori", "arnie, miele", "aggiungi i fiori di campo"}, {}, Points{"arnie", "miele", "i fiori di campo"}},
      {{"Presentatie over kaas", "Toeristen", "geschiedenis, smaak", "voeg de kaasmarkt toe"}, {}, Points{"geschiedenis", "smaak", "de kaasmarkt"}},
      {{"Folien über Kaffee", "Baristas", "Röstung, Mahlgrad", "füge noch einen Punkt zu Milchschaum hinzu"}, {}, Points{"Röstung", "Mahlgrad", "Milchschaum"}},
      {{"お茶の歴史", "留学生", "抹茶、煎茶", "ほうじ茶も追加して"}, {}, Points{"抹茶", "煎茶", "ほうじ茶"}},
      {{"茶叶的种类", "游客", "绿茶、红茶", "还要加上乌龙茶"}, {}, Points{"绿茶", "红茶", "乌龙茶"}},
      {{"Văn hóa trà", "Du khách", "trà xanh, trà sen", "thêm phần về trà đá"}, {}, Points{"trà xanh", "trà sen", "trà đá"}},
      {{"ชาไทย", "นักท่องเที่ยว", "ประวัติ, วิธีชง", "เพิ่มเรื่องชาเย็นด้วย"}, {}, Points{"ประวัติ", "วิธีชง", "ชาเย็น"}},
      {{"चाय का इतिहास", "पर्यटक", "असम और दार्जिलिंग", "मसाला चाय भी जोड़ें"}, {}, Points{"असम", "दार्जिलिंग", "मसाला चाय"}},
      {{"A deck on the Silk Road for my club. Points: the routes, the goods, the cities.", "Actually drop the goods and add the decline"},
       {}, Points{"the routes", "the cities", "the decline"}},
      {{"Presentasi tentang batik", "Pengrajin", "motif, pewarna", "Tambahkan juga tentang pasar ekspor"}, {}, Points{"motif", "pewarna", "pasar ekspor"}},
  });
}

// In the Turkish, Japanese and Korean rows the point comes before the verb and has something
// attached: "budamayı" is "budama" with an object ending, and お菓子のところは and "비용 부분은" add a word for
// "part" and a topic particle. These have to be taken off before the name can match the list. The
// Portuguese row has the verb first and the point bare, without an article. Each row removes the
// last of three points, so a result of three means that the drop was missed, or that it was added
// as a point.
TEST(PlannerReadsEdits, DropsWithTheVerbLastAndCaseEndingsOnThePoint) {
  planner_testing::expect_reads({
      {{"Bahçecilik hakkında sunum", "komşular", "toprak, sulama, budama", "budamayı çıkar"}, {}, Points{"toprak", "sulama"}},
      {{"料理教室の紹介", "保護者", "和食、洋食、お菓子", "お菓子のところは削除で"}, {}, Points{"和食", "洋食"}},
      {{"여름 캠프 안내 발표", "학부모", "일정, 준비물, 비용", "비용 부분은 빼 주세요"}, {}, Points{"일정", "준비물"}},
      {{"Uma apresentação sobre hortas", "Vizinhos", "solo, rega, pragas", "tira pragas"}, {}, Points{"solo", "rega"}},
  });
}

// Short forms such as "pls", "svp", "tack" and "nhé" are cut whether or not a comma sets them off,
// since the subject is compared in full and "Coral reefs pls" would fail. Articles are treated
// differently from politeness: "Les volcans" keeps its own. Beside an edit the short form must not
// get in the way either, so "plus détaillée stp" still raises the count to 12. The empty Points
// matter as much as the subject, because a leftover word could otherwise turn up as a point.
TEST(PlannerReadsEdits, PolitenessAsPeopleShortenItIsNeverAPointOrPartOfTheSubject) {
  planner_testing::expect_reads({
      {{"slides on coral reefs pls"}, "Coral reefs", Points{}},
      {{"a deck on owls plz", "make it longer"}, "Owls", Points{}, 12},
      {{"Une présentation sur les volcans svp"}, "Les volcans", Points{}},
      {{"une présentation sur le pain", "les boulangers", "plus détaillée stp"}, {}, Points{}, 12},
      {{"Presentation om vikingar, tack"}, "Vikingar", Points{}},
      {{"Presentasi tentang batik ya"}, "Batik", Points{}},
      {{"Bài thuyết trình về cà phê nhé"}, "Cà phê", Points{}},
  });
}

// Changes are counted from a deck of 10: two more give 12, three more 13, "another" 11, and
// removing two gives 8. A number that goes with "Include" is the total, so "Include 12 slides"
// gives 12 and not 22. The words for more and less do not settle it alone: "less than 8 slides"
// sets 8 instead of taking 8 away, and French "pas plus de 6" sets 6 although "de plus" in another
// row adds. When the slides have a subject, as in "Add 2 slides on knots", the count stays at 10
// and the list grows.
TEST(PlannerReadsEdits, SlidesAddedOrTakenAwayByNumberChangeTheCount) {
  planner_testing::expect_reads({
      {{"A talk on kites", "Kids", "Flying, building", "add 2 more slides"}, {}, Points{"Flying", "building"}, 12},
      {{"A talk on kites", "Kids", "Flying, building", "three more slides please"}, {}, Points{"Flying", "building"}, 13},
      {{"A talk on kites", "Kids", "Flying, building", "remove 2 slides"}, {}, Points{"Flying", "building"}, 8},
      {{"A talk on kites", "Kids", "Flying, building", "Add another slide"}, {}, Points{"Flying", "building"}, 11},
      {{"Folien über Drachen", "Kinder", "Bauen", "zwei Folien mehr"}, {}, Points{"Bauen"}, 12},
      {{"Une présentation sur les cerfs-volants", "Enfants", "Vol", "ajoute deux diapos"}, {}, Points{"Vol"}, 12},
      {{"Une présentation sur les cerfs-volants", "Enfants", "Vol", "deux diapos de plus"}, {}, Points{"Vol"}, 12},
      // slides added on a subject add it as a point
      {{"A talk on kites", "Kids", "Flying", "Add 2 slides on knots"}, {}, Points{"Flying", "knots"}, 10},
      {{"A talk on kites", "Kids", "Flying", "Include 12 slides"}, {}, Points{"Flying"}, 12},
      // a bound is a count, not a change
      {{"A talk on kites", "Kids", "Flying, building", "less than 8 slides"}, {}, Points{"Flying", "building"}, 8},
      {{"Une présentation sur les cerfs-volants", "Enfants", "Vol", "pas plus de 6 diapos"}, {}, Points{"Vol"}, 6},
  });
}

// The constant is JSON null and claims that no listeners were found, which is stronger than an
// empty field: other rows leave {} there even when a message names an audience. It matters where
// the edit is the second message, because the planner could take it for the answer about the
// listeners. Rows with "Kids" or "Niños" check that the listeners given earlier survive. Joined
// comparatives count once, so "plus longue et plus détaillée" gives 12 and not 14, while "shorter
// and more fun" sets both the count of 8 and the tone. The "pas" in "pas trop sérieuse" is kept,
// since without it the tone would be reversed.
TEST(PlannerReadsEdits, AfterthoughtsSoftenersAndJoinedComparativesAroundAnEditAreNoContent) {
  const nlohmann::json nobody = nullptr;
  planner_testing::expect_reads({
      // an afterthought or a softener around the edit is neither a point nor the listeners
      {{"A talk on urban beekeeping", "on second thought, a bit shorter"}, {}, Points{}, 8, "en", nobody},
      {{"Una presentación sobre los volcanes", "más larga porfa"}, {}, Points{}, 12, "es", nobody},
      {{"Uma apresentação sobre o cerrado", "pensando melhor, pode fazer em espanhol"}, {}, Points{}, 10, "es", nobody},
      {{"buat presentasi tentang batik", "eh, bikin dalam bahasa Inggris aja"}, {}, Points{}, 10, "en", nobody},
      {{"茶道についてのプレゼンを作って", "やっぱりフランス語で作ってもらえますか"}, {}, Points{}, 10, "fr", nobody},
      {{"做一个关于长城的简报", "还是改成日文吧"}, {}, Points{}, 10, "ja"},
      {{"Eine Präsentation über Vulkane", "doch lieber auf Spanisch"}, {}, Points{}, 10, "es"},
      {{"Une présentation sur les marées", "finalement, fais-la en allemand"}, {}, Points{}, 10, "de"},
      {{"발효 음식에 관한 발표 만들어 줘", "이것을 중국어로 바꿔 주세요"}, {}, Points{}, 10, "zh", nobody},
      {{"योग पर प्रस्तुति बनाओ", "इसका जापानी में अनुवाद कर दो"}, {}, Points{}, 10, "ja", nobody},
      {{"दिवाली पर प्रस्तुति बनाओ", "थोड़ा लंबा कर दो"}, {}, Points{}, 12, "hi", nobody},
      {{"ทำสไลด์เรื่องข้าวไทย", "ขอสั้นกว่านี้หน่อย"}, {}, Points{}, 8, "th", nobody},
      {{"Uma apresentação sobre o samba", "pode ser em francês?"}, {}, Points{}, 10, "fr", nobody},
      {{"Una presentación sobre las ballenas", "Niños", "¿y si la hacemos en francés?"}, {}, Points{}, 10, "fr", "Niños"},
      {{"クジラのプレゼン", "子ども", "ドイツ語版でお願い"}, {}, Points{}, 10, "de", "子ども"},
      {{"Uma apresentação sobre baleias", "Crianças", "na verdade, faz em alemão"}, {}, Points{}, 10, "de", "Crianças"},
      {{"A deck about whales", "Kids", "Hmm, actually German would be better"}, {}, Points{}, 10, "de", "Kids"},
      {{"做一个关于京剧的简报", "能不能用法文做？"}, {}, Points{}, 10, "fr", nobody},
      {{"Presentasi tentang wayang", "dipersingkat ya"}, {}, Points{}, 8, "id", nobody},
      {{"Làm slide về áo dài", "ngắn gọn hơn nha"}, {}, Points{}, 8, "vi", nobody},
      {{"Une présentation sur les marées", "Des collégiens", "pas trop sérieuse svp"}, {}, Points{}, 10, {}, "Des collégiens",
       "pas trop sérieuse"},
      // two comparatives joined by "and" make one edit
      {{"Presentasi tentang kopi Gayo", "tolong lebih pendek dan ringkas"}, {}, Points{}, 8, "id", nobody},
      {{"Une présentation sur les marées", "plus longue et plus détaillée, merci"}, {}, Points{}, 12},
      {{"Làm slide về trà xanh", "dài hơn và chi tiết hơn nhé"}, {}, Points{}, 12},
      // a comparative joined to a tone makes both edits
      {{"A deck about whales", "Kids", "shorter and more fun please"}, {}, Points{}, 8, {}, "Kids", "fun"},
      {{"Una presentación sobre las ballenas", "Niños", "que sea más corta y más divertida"}, {}, Points{}, 8, {}, "Niños", "divertida"},
      {{"Eine Präsentation über Wale", "Kinder", "kürzer und lockerer bitte"}, {}, Points{}, 8, {}, "Kinder", "lockerer"},
      {{"Presentasi tentang paus", "Anak-anak", "lebih santai dan lebih singkat"}, {}, Points{}, 8, {}, "Anak-anak", "santai"},
  });
}

// Each row starts with two points joined by the language's word for "and" and must end with three.
// In 再加两页茶具 the number of pages is written straight on to the verb, without a space, and only 茶具
// may remain as the point. Japanese "あと、" is set off by a comma, so splitting there without
// knowing the word would make it a point of its own. The particles も and 도, meaning "also", are
// written on to the point's name and have to come off, so "담그는 법도" gives "담그는 법".
TEST(PlannerReadsEdits, AddsWithTheirPolitenessOffOrACountWrittenOn) {
  planner_testing::expect_reads({
      {{"做一个关于茶的简报", "大学生", "历史和种类", "再加两页茶具"}, {}, Points{"历史", "种类", "茶具"}},
      {{"茶道についてのプレゼンを作って", "留学生", "歴史と作法", "あと、道具も追加して"}, {}, Points{"歴史", "作法", "道具"}},
      {{"bikin presentasi tentang kopi", "barista pemula", "sejarah dan jenis", "tambahin slide tentang cara seduh"}, {}, Points{"sejarah", "jenis", "cara seduh"}},
      {{"김치에 대한 발표 만들어줘", "유학생들", "역사와 종류", "담그는 법도 추가해 줘"}, {}, Points{"역사", "종류", "담그는 법"}},
  });
}

// A reason given before the language must not change anything else: "Many of them speak French so
// do it in French" gives "fr" and leaves the listeners as "my neighbours". A colon after the
// language still opens the points, so "auf Englisch: Entstehung, Schmelze" yields two. For bare
// counts, the words saying that the number will do are neither points nor listeners. Thai สิบห้า
// is ten and five written together; reading only its first part would give 10, which is also the
// count of a deck where none was asked for, so the slip would look like a number that was never
// read.
TEST(PlannerReadsEdits, LanguagesAskedWithinARequestAndBareCountsAfterOtherWords) {
  planner_testing::expect_reads({
      // a language named with its own marker inside the request, or asked at the end with a reason before it
      {{"ทำพรีเซนต์ภาษาญี่ปุ่นเกี่ยวกับชา"}, "ชา", Points{}, 10, "ja"},
      {{"I need slides on composting for my neighbours. Many of them speak French so do it in French"}, "Composting", Points{},
       10, "fr", "my neighbours"},
      {{"Erstelle eine Präsentation über Gletscher auf Englisch: Entstehung, Schmelze"}, "Gletscher",
       Points{"Entstehung", "Schmelze"}, 10, "en"},
      {{"Make a deck about sourdough in Spanish: starters, folding, baking"}, "Sourdough", Points{"starters", "folding", "baking"},
       10, "es"},
      {{"Can you make a deck on Inca roads for my club? Most of us grew up in Lima, so please write it in Spanish."}, "Inca roads",
       Points{}, 10, "es", "my club"},
      {{"Fais une présentation sur les marées pour mes voisins. Ils viennent de Berlin, donc fais-la en allemand."}, "Les marées",
       Points{}, 10, "de", "mes voisins"},
      {{"दिवाली पर अंग्रेज़ी में एक प्रस्तुति बनाइए"}, "दिवाली", Points{}, 10, "en"},
      // a count said with words that it is enough
      {{"Una presentación sobre el café", "8 está bien"}, {}, Points{}, 8},
      {{"A deck about tides", "Nine is fine"}, {}, Points{}, 9},
      {{"Eine Präsentation über Vulkane", "7 reichen"}, {}, Points{}, 7},
      {{"気候変動のプレゼン", "12枚でいいです"}, {}, Points{}, 12},
      {{"Una presentación sobre las abejas", "Niños", "Mejor que sean 6"}, {}, Points{}, 6, "es", "Niños"},
      {{"Presentasi tentang lebah", "Anak-anak", "eh 6 slide aja deh"}, {}, Points{}, 6, "id", "Anak-anak"},
      // a reason before a language that is the listeners or a count stays what it is
      {{"A deck about bees for kids, so in French please"}, "Bees", Points{}, 10, "fr", "kids"},
      // a long spelled number in a script without spaces
      {{"อยากได้สไลด์เรื่องมวยไทย", "สิบห้า"}, {}, Points{}, 15},
  });
}

// The name in the edit is matched through a related word: "working" finds "where to work" and
// "safety" finds "staying safe on the trail". The match has to rest on the stem and not on the
// ending, because "finding a flat" and "making friends" share "-ing" with "working" and must stay.
// The point keeps its listed wording when it is moved, so "put the safety one first" brings the
// whole of "staying safe on the trail" to the front and never adds "safety" to the list.
TEST(PlannerReadsEdits, APointNamedByANounMadeOfOneOfItsWords) {
  planner_testing::expect_reads({
      {{"Slides about moving to a new city", "points: finding a flat, where to work, making friends", "drop the working one"},
       {}, Points{"finding a flat", "making friends"}, {}, "en", {}, {}},
      {{"Slides on hiking for beginners", "points: what to pack, staying safe on the trail, best routes", "put the safety one first"},
       {}, Points{"staying safe on the trail", "what to pack", "best routes"}, {}, "en", {}, {}},
      // Named as the point says it, nothing changes.
      {{"Slides on hiking for beginners", "points: what to pack, staying safe on the trail, best routes", "drop best routes"},
       {}, Points{"what to pack", "staying safe on the trail"}, {}, "en", {}, {}},
  });
}

// Both drops put the point first, then a particle, then the verb joined to a request: は with
// 削ってください in one row, を with 抜いてほしい in the other. The whole tail has to be recognised as one unit,
// or the point's name would keep part of it and match nothing. The marks 「」 around 銀閣寺 are not
// part of the name, which was listed without them. In the list itself the closing でお願いします follows
// a comma like another item, yet only the three temples count as points.
TEST(PlannerReadsEdits, AJapaneseDropBuiltOfParticleVerbAndAsking) {
  planner_testing::expect_reads({
      {{"京都の寺についてスライドを作りたいです", "内容は、金閣寺、銀閣寺、清水寺、でお願いします", "「銀閣寺」は削ってください"},
       {}, Points{"金閣寺", "清水寺"}, {}, {}, {}, {}},
      {{"京都の寺についてスライドを作りたいです", "内容は、金閣寺、銀閣寺、清水寺、でお願いします", "清水寺を抜いてほしい"},
       {}, Points{"金閣寺", "銀閣寺"}, {}, {}, {}, {}},
  });
}

}  // namespace
}  // namespace tessaron::service
