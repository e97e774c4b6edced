// Points said in order with words and verbs of order, and sentences that end on a figure.
#include "planner_test_support.h"

namespace tessaron::service {
namespace {

using planner_testing::ReadCase;
using Points = std::vector<std::string>;

// A stop after a figure is ambiguous: in "year 6. The moon" it closes the sentence, while in the
// German "9. Klasse" it makes an ordinal. A wrong split would cut the German audience in two; a
// missed one would run the first point into the audience. The figures here also belong to the
// audience and not to the deck: the first row takes its 9 from "Nine slides", never the 6.
// Expected topics start with a capital, so "tides" becomes "Tides".
TEST(PlannerReadsSequences, AStopAfterAFigureEndsTheSentenceUnlessTheLanguageWritesOrdinalsSo) {
  planner_testing::expect_reads({
      {{"I need slides about tides for my class of year 6. The moon, high tide and low tide. Nine slides."},
       "Tides", Points{"The moon", "high tide", "low tide"}, 9, "en", "my class of year 6"},
      {{"Saya butuh slide tentang fotosintesis untuk kelas 7. Bahas klorofil, cahaya matahari dan oksigen."},
       "Fotosintesis", Points{"klorofil", "cahaya matahari", "oksigen"}, {}, "id", "kelas 7"},
      {{"Cần slide về động đất cho học sinh lớp 9. Nói về mảng kiến tạo, sóng địa chấn và cách phòng tránh."},
       "Động đất", Points{"mảng kiến tạo", "sóng địa chấn", "cách phòng tránh"}, {}, "vi", "học sinh lớp 9"},
      {{"Necesito diapositivas sobre los volcanes para el grupo 4. Magma, erupciones y ceniza."},
       "Los volcanes", Points{"Magma", "erupciones", "ceniza"}, {}, "es", "el grupo 4"},
      {{"Ich brauche eine Präsentation über Vulkane für die 9. Klasse mit Magma, Ausbrüchen und Schutz."},
       {}, Points{"Magma", "Ausbrüchen", "Schutz"}, {}, "de", "die 9. Klasse"},
  });
}

// Each step is stripped of its verb, the preposition that verb takes and its word of order, and
// the points stay in the order said. What remains is not reworded: "dem Anbau" and "uprawy" keep
// the case the verb gave them. German may put the verb after its item ("mit dem Anbau beginnen"),
// and a step can be a clause whose own verb must survive, as in "wie man Espresso zieht". The Thai
// verbs are written onto the item without a space, so spaces can't mark the cut.
TEST(PlannerReadsSequences, VerbsOfStartingGoingOnAndEndingOrderThePointsAndAreNoPartOfThem) {
  planner_testing::expect_reads({
      {{"Slides on beekeeping for hobby gardeners. I'd like to begin with the hive, then cover swarming, and end with honey harvest."},
       {}, Points{"the hive", "swarming", "honey harvest"}},
      {{"Diapositivas sobre el reciclaje para vecinos. Me gustaría comenzar por el plástico, después el vidrio y acabar con el compost."},
       {}, Points{"el plástico", "el vidrio", "el compost"}},
      {{"Des slides sur le vin pour des étudiants. Je veux commencer par les cépages, ensuite la vinification et finir par la dégustation."},
       {}, Points{"les cépages", "la vinification", "la dégustation"}},
      {{"Slides sobre o café para baristas. Quero começar com a colheita, depois a torra e terminar com o espresso."},
       {}, Points{"a colheita", "a torra", "o espresso"}},
      {{"Slide sul pane per i panettieri. Vorrei iniziare con le farine, poi la lievitazione e chiudere con la cottura."},
       {}, Points{"le farine", "la lievitazione", "la cottura"}},
      {{"Folien über Kaffee für Baristas. Ich möchte mit dem Anbau beginnen, dann die Röstung, und am Ende, wie man Espresso zieht."},
       {}, Points{"dem Anbau", "die Röstung", "wie man Espresso zieht"}},
      {{"Slide tentang kopi untuk barista. Mulai dengan penanaman, lalu penyangraian, dan diakhiri dengan penyeduhan."},
       {}, Points{"penanaman", "penyangraian", "penyeduhan"}},
      {{"Slide về cà phê cho nhân viên pha chế. Bắt đầu với việc trồng cà phê, sau đó là rang, và kết thúc bằng pha chế."},
       {}, Points{"việc trồng cà phê", "rang", "pha chế"}},
      {{"ทำสไลด์เรื่องกาแฟให้บาริสต้า เริ่มด้วยการปลูกกาแฟ ตามด้วยการคั่ว แล้วจบด้วยการชง"},
       {}, Points{"การปลูกกาแฟ", "การคั่ว", "การชง"}},
      {{"Bilder om kaffe för baristor. Börja med odlingen, sedan rostningen och avsluta med bryggningen."},
       {}, Points{"odlingen", "rostningen", "bryggningen"}},
      {{"Prezentacja o kawie dla baristów. Zacznij od uprawy, potem palenie, a na koniec parzenie."},
       {}, Points{"uprawy", "palenie", "parzenie"}},
  });
}

// Later items repeat the preposition but not the verb that called for it, so "puis de la météo"
// gives no sign of its own that "de" isn't part of the point. The preposition of the opening verb
// has to be remembered and taken off each item. A French contraction must be opened as well,
// because it hides an article: "du bateau" becomes "le bateau", while "de l'amarrage" only loses
// its "de".
TEST(PlannerReadsSequences, ThePrepositionOfTheFirstVerbCarriesOnToTheLaterItems) {
  planner_testing::expect_reads({
      {{"Une présentation sur la voile pour des débutants. Je veux parler du bateau, puis de la météo, et enfin de l'amarrage."},
       {}, Points{"le bateau", "la météo", "l'amarrage"}},
      {{"Una presentación sobre la vela para principiantes. Quiero hablar de los barcos, luego de la meteorología y por último de las maniobras."},
       {}, Points{"los barcos", "la meteorología", "las maniobras"}},
      {{"Slides on sailing for beginners. I want to talk about the boat, then about the weather, and lastly about knots."},
       {}, Points{"the boat", "the weather", "knots"}},
  });
}

// The list comes as the third message, after the request and the audience. A joining particle at
// the end of an item goes, such as と in "点て方と" or や in "茶室や", but の inside an item stays. The Thai
// lists are parted by spaces alone, with no comma to rely on. The last two rows belong together:
// "การขอบคุณ" is a topic about thanking and is kept, while a closing "ขอบคุณครับ" thanks the
// listener and is dropped, though both contain the same word.
TEST(PlannerReadsSequences, ItemsKeepTheirWordsAndLoseTheJoinersAround) {
  planner_testing::expect_reads({
      {{"茶道入門のスライド", "留学生", "抹茶の点て方と、お菓子の食べ方"}, {}, Points{"抹茶の点て方", "お菓子の食べ方"}},
      {{"茶道入門のスライド", "留学生", "茶室や、道具、作法"}, {}, Points{"茶室", "道具", "作法"}},
      {{"ทำสไลด์เรื่องการเข้าสังคม", "นักเรียนประถม", "การทักทาย การขอโทษ การขอบคุณ"},
       {}, Points{"การทักทาย", "การขอโทษ", "การขอบคุณ"}},
      {{"ทำสไลด์เรื่องผลไม้ไทย", "นักท่องเที่ยว", "มะม่วง ทุเรียน มังคุด ขอบคุณครับ"}, {}, Points{"มะม่วง", "ทุเรียน", "มังคุด"}},
  });
}

}  // namespace
}  // namespace tessaron::service
