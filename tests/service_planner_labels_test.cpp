// Requests written as a form: a label names the field of the brief its value fills and is never a point.
#include <gtest/gtest.h>

#include "planner_test_support.h"

using namespace tessaron::service::planner_testing;

namespace {

using Points = std::vector<std::string>;

// A label's value runs up to the next separator that ends it, such as a full stop, comma, bar or
// line break, so "Topic: the water cycle. audience: year 4 pupils. slides: 8" splits into three
// fields. The subject is expected with a capital first letter ("The water cycle"), while the
// audience keeps the case it was typed in. A linking word goes with the label and a closing copula
// is cut from the value: "주제는 재활용 습관입니다" leaves "재활용 습관".
TEST(PlannerReadsLabels, LabelledFieldsFillTheBrief) {
  // A row holds the user's answers in order, then the expected subject, points, slide count,
  // language, audience and tone. The count is 10 wherever the request names none. Points{} expects
  // an empty list, and std::nullopt marks a position for which the row gives no value, as in the
  // Vietnamese row whose request does name a topic. The nullptr in the honey bees row is a value
  // of its own and must not be swapped for std::nullopt.
  expect_reads({
      // separators: colon, dash, equals sign, full-width colon, several fields on one line
      {{"Topic: the water cycle. audience: year 4 pupils. slides: 8"}, "The water cycle", Points{}, 8, "en", "year 4 pupils", std::nullopt},
      {{"subject - urban beekeeping\nlisteners - allotment holders\nlength - 7 slides\npoints:\n* hives\n* honey harvest"},
       "Urban beekeeping", Points{"hives", "honey harvest"}, 7, "en", "allotment holders", std::nullopt},
      {{"title = Cloud costs explained, target audience = finance staff, 9 slides"}, "Cloud costs explained", Points{}, 9, "en",
       "finance staff", std::nullopt},
      {{"Thema: Mülltrennung im Büro. Zielgruppe: alle Mitarbeitenden. 6 Folien."}, "Mülltrennung im Büro", Points{}, 6, "de",
       "alle Mitarbeitenden", std::nullopt},
      {{"Hazme una presentación. Tema: la dieta mediterránea. Público: jubilados"}, "La dieta mediterránea", Points{}, 10, "es",
       "jubilados", std::nullopt},
      {{"Buat presentasi. Topik: perubahan iklim. Peserta: siswa SMA"}, "Perubahan iklim", Points{}, 10, "id", "siswa SMA", std::nullopt},
      {{"chủ đề: an toàn giao thông, đối tượng: học sinh tiểu học, 8 trang"}, "An toàn giao thông", Points{}, 8, "vi",
       "học sinh tiểu học", std::nullopt},
      {{"หัวข้อ: การออมเงิน\nกลุ่มเป้าหมาย: นักศึกษา"}, "การออมเงิน", Points{}, 10, "th", "นักศึกษา", std::nullopt},
      {{"帮我做一个演示文稿，主题为垃圾分类，对象是小学生，页数：8"}, "垃圾分类", Points{}, 8, "zh", "小学生", std::nullopt},
      {{"Презентация. Тема: Космос. Аудитория — школьники. Объём: 9 слайдов"}, "Космос", Points{}, 9, std::nullopt, "школьники", std::nullopt},
      {{"Topic: street food | Audience: exchange students | Slides: 7"}, "Street food", Points{}, 7, "en", "exchange students", std::nullopt},
      {{"Thema → Regenwassernutzung"}, "Regenwassernutzung", Points{}, 10, std::nullopt, std::nullopt, std::nullopt},
      // a copula or a particle between label and value, after an article
      {{"The topic is public speaking and the audience is shy teenagers"}, "Public speaking", Points{}, 10, "en", "shy teenagers", std::nullopt},
      {{"Ich brauche Folien. Das Thema ist Vulkanismus, die Zielgruppe sind Erdkundelehrer."}, "Vulkanismus", Points{}, 10, "de",
       "Erdkundelehrer", std::nullopt},
      {{"Preciso de slides para amanhã. O tema é a energia solar e o público são agricultores."}, "A energia solar", Points{}, 10,
       "pt", "agricultores", std::nullopt},
      {{"발표 자료 부탁해요. 주제는 재활용 습관입니다"}, "재활용 습관", Points{}, 10, "ko", std::nullopt, std::nullopt},
      {{"スライドを作ってください。テーマは「睡眠の科学」です"}, "睡眠の科学", Points{}, 10, "ja", std::nullopt, std::nullopt},
      {{"Tôi cần làm slide về an toàn điện, người nghe là công nhân nhà máy"}, std::nullopt, Points{}, 10, "vi", "công nhân nhà máy", std::nullopt},
      {{"Tolong buatkan presentasi, topiknya adalah keamanan siber, pesertanya adalah karyawan baru"}, "Keamanan siber", Points{},
       10, "id", "karyawan baru", std::nullopt},
      {{"Zrób prezentację, temat to zdrowe odżywianie, odbiorcy to uczniowie liceum"}, "Zdrowe odżywianie", Points{}, 10,
       std::nullopt, "uczniowie liceum", std::nullopt},
      // a label alone on its line, its value on the next; emphasis pasted from a document
      {{"Thème :\nLe compostage\nPublic :\nDes jardiniers amateurs\nNombre de diapositives :\n7"}, "Le compostage", Points{}, 7,
       "fr", "Des jardiniers amateurs", std::nullopt},
      {{"**Topic:** tidal energy\n**Audience:** sixth formers\n**Slides:** about 9"}, "Tidal energy", Points{}, 9, "en",
       "sixth formers", std::nullopt},
      // a label in a later answer
      {{"Make a deck on Rust lifetimes", "PS: slides - 8", "Note: the audience is mostly embedded engineers"}, "Rust lifetimes",
       Points{}, 8, "en", "mostly embedded engineers", std::nullopt},
      {{"Topic: honey bees", "Language - French"}, "Honey bees", Points{}, 10, "fr", nullptr, std::nullopt},
      {{"Could you make a deck about composting?", "Audience: my neighbours at the allotment", "Tone: relaxed"}, "Composting",
       Points{}, 10, "en", "my neighbours at the allotment", "relaxed"},
  });
}

// Text after a label of this sort is still read as a request and not copied whole: "Slide deck:
// onboarding for new volunteers, 5 slides" is cut at "for" and at the comma into the subject
// "Onboarding", the audience "new volunteers" and the count 5. The kind of presentation may also
// qualify a topic label, as in "The subject of my talk is", and then neither word may reach the
// subject.
TEST(PlannerReadsLabels, AKindOfPresentationAsLabelNamesTheSubject) {
  // Numbers have to be told apart by what they count. In "8 slides on tide pools for year 6
  // pupils" the 8 is the slide count and the 6 stays in the audience, and "5th graders" leaves the
  // count at 10. In the workshop row the second answer, "Parents", has no label and still fills
  // the audience. The Turkish row sets the singular "konusu", which leads the subject, against the
  // plural "Konular", which heads the points.
  expect_reads({
      {{"Slide deck: onboarding for new volunteers, 5 slides"}, "Onboarding", Points{}, 5, "en", "new volunteers", std::nullopt},
      {{"Presentation: volcanoes for 5th graders"}, "Volcanoes", Points{}, 10, "en", "5th graders", std::nullopt},
      {{"Workshop - time management", "Parents"}, "Time management", Points{}, 10, "en", "Parents", std::nullopt},
      {{"Presentation: 8 slides on tide pools for year 6 pupils"}, "Tide pools", Points{}, 8, "en", "year 6 pupils", std::nullopt},
      {{"Tema de la presentación: la energía eólica"}, "La energía eólica", Points{}, 10, "es", std::nullopt, std::nullopt},
      {{"The subject of my talk is the Roman army"}, "The Roman army", Points{}, 10, "en", std::nullopt, std::nullopt},
      {{"Тема презентации: история Москвы"}, "История Москвы", Points{}, 10, std::nullopt, std::nullopt, std::nullopt},
      {{"Präsi: Datenschutz im Verein"}, "Datenschutz im Verein", Points{}, 10, "de", std::nullopt, std::nullopt},
      {{"Diaporama : les abeilles sauvages\nPublic : des collégiens"}, "Les abeilles sauvages", Points{}, 10, "fr", "des collégiens", std::nullopt},
      {{"Prezentacja: historia Gdańska. Odbiorcy: turyści."}, "Historia Gdańska", Points{}, 10, std::nullopt, "turyści", std::nullopt},
      {{"Sunum konusu: Yapay zeka etiği\nHedef kitle: lise öğrencileri\nKonular:\n- önyargı\n- gizlilik"}, "Yapay zeka etiği",
       Points{"önyargı", "gizlilik"}, 10, std::nullopt, "lise öğrencileri", std::nullopt},
      {{"발표 주제: 봄철 알레르기\n대상: 초등학생 학부모"}, "봄철 알레르기", Points{}, 10, "ko", "초등학생 학부모", std::nullopt},
      {{"請幫我做個簡報：台灣的夜市文化\n- 小吃\n- 歷史"}, "台灣的夜市文化", Points{"小吃", "歷史"}, 10, "zh", std::nullopt, std::nullopt},
  });
}

// The label above a list decides which field the items go to. Bullets under "Audience:" are joined
// into one value, "teachers & caretakers", and only the bullet under "Points:" becomes a point.
// Fields may come in any order: the row that opens with "Punkte:" still takes its subject from the
// "Thema:" line after it.
TEST(PlannerReadsLabels, TheLabelOfAListIsNoPoint) {
  // List marks are stripped from the items, whether "1.", "-" or "・", and the three numbered
  // sections leave the slide count at 10. In the Japanese row a whole phrase before the full-width
  // colon serves as the label, while the count and the audience stand before it with no label at
  // all.
  expect_reads({
      {{"A deck on first aid for scout leaders. Sections:\n1. Burns\n2. Sprains\n3. Calling for help"}, "First aid",
       Points{"Burns", "Sprains", "Calling for help"}, 10, "en", "scout leaders", std::nullopt},
      {{"Make a deck on recycling. I'd like these points:\n- glass\n- paper"}, "Recycling", Points{"glass", "paper"}, 10, "en",
       std::nullopt, std::nullopt},
      {{"Punkte: Nektar, Pollen\nThema: Wildbienen"}, "Wildbienen", Points{"Nektar", "Pollen"}, 10, "de", std::nullopt, std::nullopt},
      {{"Make a deck on recycling\nAudience:\n- teachers\n- caretakers\nPoints:\n- sorting"}, "Recycling", Points{"sorting"}, 10,
       "en", "teachers & caretakers", std::nullopt},
      {{"Quiero una presentación sobre el reciclaje. Los puntos:\n- vidrio\n- papel"}, "El reciclaje", Points{"vidrio", "papel"}, 10,
       "es", std::nullopt, std::nullopt},
      {{"Ho bisogno di slide sul compostaggio. Punti:\n- scarti\n- umidità"}, "Compostaggio", Points{"scarti", "umidità"}, 10,
       std::nullopt, std::nullopt, std::nullopt},
      {{"天気の仕組み 8枚 小学生向け 入れてほしいのは：\n・雲\n・雨"}, "天気の仕組み", Points{"雲", "雨"}, 8, "ja", "小学生", std::nullopt},
      {{"분리수거 발표\n내용:\n- 플라스틱\n- 종이"}, std::nullopt, Points{"플라스틱", "종이"}, 10, "ko", std::nullopt, std::nullopt},
  });
}

// The quotation marks bound the subject, so the words around them are read for other fields: "for
// college students, 7 slides" after the closing quote gives the audience and the count. The title
// keeps its own capitals, as in "Why Sleep Matters".
TEST(PlannerReadsLabels, AQuotedTitleIsTheSubject) {
  // The rows differ in quote style: straight, curly, guillemets with spaces inside, and the low
  // German opening mark. None of these marks, nor the inner spaces, may remain in the subject.
  expect_reads({
      {{"Make a deck called \"Budget Basics\" for college students, 7 slides"}, "Budget Basics", Points{}, 7, "en", "college students", std::nullopt},
      {{"Create an 8-slide talk titled “Why Sleep Matters” for night-shift nurses. Sections:\n- rhythms\n- naps"},
       "Why Sleep Matters", Points{"rhythms", "naps"}, 8, "en", "night-shift nurses", std::nullopt},
      {{"Présentation intitulée « La Révolution française » pour mes élèves"}, "La Révolution française", Points{}, 10, "fr",
       "mes élèves", std::nullopt},
      {{"Bitte eine Präsentation mit dem Titel „Sicher im Netz“, 6 Folien"}, "Sicher im Netz", Points{}, 6, "de", std::nullopt, std::nullopt},
  });
}

// Words that look like labels but stand in a subject of their own.
TEST(PlannerReadsLabels, LabelWordsWithoutASeparatorStayTheSubject) {
  // Without a separator or linking word the phrase stays whole. "主题公园" starts with the same "主题"
  // that is a label in "主题为垃圾分类", and "Length" is a label in "length - 7 slides" but not here.
  // "for graduates" stays in the subject, unlike "for 5th graders" after "Presentation:", and 2025
  // is not taken as a slide count. "Class: 7B" does have a colon, yet the subject must come from
  // the topic line and the 7 must not become the count.
  expect_reads({
      {{"Cover letter tips for graduates"}, "Cover letter tips for graduates", Points{}, 10, "en", std::nullopt, std::nullopt},
      {{"主题公园的发展历史"}, "主题公园的发展历史", Points{}, 10, "zh", std::nullopt, std::nullopt},
      {{"Marketing plan for 2025\n- budget\n- team"}, "Marketing plan for 2025", Points{"budget", "team"}, 10, "en", std::nullopt, std::nullopt},
      {{"Class: 7B\nTopic: fractions"}, "Fractions", std::nullopt, 10, "en", std::nullopt, std::nullopt},
      {{"Length of rivers in Europe"}, "Length of rivers in Europe", Points{}, 10, "en", std::nullopt, std::nullopt},
  });
}

}  // namespace
