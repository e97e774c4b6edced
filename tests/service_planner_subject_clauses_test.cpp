// Where a subject told inside a longer sentence ends: at a conjunction that opens a clause of its own, at the
// listeners of a verb of teaching, at those new to it named after "for"; and Vietnamese typed without marks.
#include "planner_test_support.h"

namespace tessaron::service {
namespace {

using planner_testing::ReadCase;
using Points = std::vector<std::string>;

// The fields of a case run in order: the messages, then the expected subject, points, slide count,
// language and audience; a plain {} gives no expected value. In the first five rows the words
// after the conjunction have a subject and verb of their own, so "tides and his teacher asked" has
// to stop at "tides", even though a later sentence goes on to say what to cover. "Volcanoes and
// their eruptions" has no verb after "and", so cutting at the bare conjunction would lose half of
// it.
TEST(PlannerReadsSubjectClauses, AConjunctionOpeningAClauseOfItsOwnEndsTheSubject) {
  planner_testing::expect_reads({
      {{"My son's class is doing a unit on tides and his teacher asked the parents for a short talk. I want to cover the moon, spring tides and tide pools. Five slides."},
       "Tides", {}, 5, "en", {}, {}},
      {{"La clase de mi hija está haciendo una unidad sobre los dinosaurios y la maestra pidió a los padres una charla corta. Quiero hablar de los fósiles, el tamaño y la extinción. Cinco diapositivas."},
       "Los dinosaurios", {}, 5, "es", {}, {}},
      {{"Die Klasse meiner Tochter macht gerade eine Einheit über Bienen und die Lehrerin hat die Eltern um einen kurzen Vortrag gebeten. Ich möchte über Honig, Bestäubung und Imkerei sprechen. Fünf Folien."},
       "Bienen", {}, 5, "de", {}, {}},
      {{"La classe de ma fille fait une séquence sur les abeilles et la maîtresse a demandé aux parents une petite présentation. Je voudrais parler du miel, de la pollinisation et des ruches. Cinq diapositives."},
       "Les abeilles", {}, 5, "fr", {}, {}},
      {{"A turma do meu filho está fazendo uma unidade sobre os dinossauros e a professora pediu aos pais uma palestra curta. Quero falar dos fósseis, do tamanho e da extinção. Cinco slides."},
       "Os dinossauros", {}, 5, "pt", {}, {}},
      // Near misses: a noun joined to the subject has no verb of its own.
      {{"slides on volcanoes and their eruptions, 5 slides"}, "Volcanoes and their eruptions", {}, 5, "en", {}, {}},
      {{"una presentación sobre el pan y los cereales, 6 diapositivas"}, "El pan y los cereales", {}, 6, "es", {}, {}},
  });
}

// Word order differs by language, so the listeners can't be found by position: Indonesian puts
// them after the subject with "ke", while Hindi "को" and Japanese "に" mark them before it. The
// Korean row has an occasion in front instead, "다음 수업에는", which must drop off too. The Polish row
// pins only the count of 6.
TEST(PlannerReadsSubjectClauses, TheListenersOfAVerbOfTeachingStandApartFromWhatItIsAbout) {
  planner_testing::expect_reads({
      {{"Bulan depan saya mau mengajar tentang gamelan ke siswa kelas 5. Tolong buatkan 6 slide."}, "Gamelan", {}, 6, "id", {}, {}},
      {{"W sobotę opowiadam harcerzom o historii naszego miasta. Zrób 6 slajdów."}, {}, {}, 6, {}, {}, {}},
      {{"अगले महीने मुझे गाँव की महिलाओं को बचत के बारे में पढ़ाना है। 6 स्लाइड बना दीजिए।"}, "बचत", {}, 6, "hi", {}, {}},
      {{"다음 수업에는 휴대폰 사진 정리하는 법을 알려드리려고 해요. 6장 만들어 주세요."}, "휴대폰 사진 정리하는 법", {}, 6, "ko", {}, {}},
      {{"来週、新入社員に名刺交換のマナーを教えます。スライドを6枚作ってください。"}, "名刺交換のマナー", {}, 6, "ja", {}, {}},
  });
}

// The second sentence opens with "इसमें", which points back at the subject already told, so its
// list must fill the points and not replace "मोबाइल बैंकिंग". The items lose that opening word,
// the "और" before the last one and the closing "ये बातें हों". The row on "जैविक खाद" pins the
// subject but leaves its points open.
TEST(PlannerReadsSubjectClauses, ASentenceThatTeachesItStandsBeforeAListPointedBackAt) {
  planner_testing::expect_reads({
      {{"मुझे बुज़ुर्गों को मोबाइल बैंकिंग के बारे में समझाना है। इसमें पासवर्ड, बैलेंस देखना, और पैसे भेजना — ये बातें हों। 6 स्लाइड बना दीजिए।"},
       "मोबाइल बैंकिंग", Points{"पासवर्ड", "बैलेंस देखना", "पैसे भेजना"}, 6, "hi", {}, {}},
      {{"अगले महीने मुझे किसानों को जैविक खाद के बारे में पढ़ाना है। इसमें गोबर खाद, केंचुआ खाद, और कम्पोस्ट — ये सब डालिए। 5 स्लाइड।"},
       "जैविक खाद", {}, 5, "hi", {}, {}},
      // Within one sentence the list pointed back at still holds its items.
      {{"योग पर प्रस्तुति चाहिए। आसन, प्राणायाम, और ध्यान — ये बातें हों।"}, "योग", Points{"आसन", "प्राणायाम", "ध्यान"}, {}, "hi", {}, {}},
  });
}

// "Make 6 slides" names no subject, so it has to come from the sentence before, without the
// listeners or the day: "to the tenants on Monday" goes and "The new parking rules" stays. A
// meeting is not something presented, so that row falls back to the plain title "Presentation" and
// still reads the 6.
TEST(PlannerReadsSubjectClauses, AnAskingOfCountAndKindOnlyTakesWhatTheSentenceBeforePresents) {
  planner_testing::expect_reads({
      {{"我下周要讲垃圾分类的新规定。请做六页幻灯片。"}, "垃圾分类的新规定", {}, 6, "zh", {}, {}},
      {{"Je présente le nouveau planning aux bénévoles samedi. Fais 6 diapositives."}, "Le nouveau planning", {}, 6, "fr", {}, {}},
      {{"Minggu depan saya menjelaskan jadwal ronda kepada warga. Buatkan 6 slide."}, "Jadwal ronda", {}, 6, "id", {}, {}},
      {{"I'm presenting the new parking rules to the tenants on Monday. Make 6 slides."}, "The new parking rules", {}, 6, "en", {}, {}},
      // A sentence that presents nothing leaves the subject open.
      {{"I have a meeting with the tenants on Monday. Make 6 slides."}, "Presentation", {}, 6, "en", {}, {}},
  });
}

// What follows "for new" decides the reading: riders are people and become the audience, while
// features are things and stay in the subject. In the audience field nullptr expects that no
// audience is read, which is stricter than {}, so swapping one for the other would weaken the near
// misses. The Dutch row pins points and audience but neither subject nor language.
TEST(PlannerReadsSubjectClauses, ThoseNewToItAfterForAreTheListeners) {
  planner_testing::expect_reads({
      {{"slides on bike repair for new riders: fixing a flat, adjusting brakes, oiling the chain"},
       "Bike repair", Points{"fixing a flat", "adjusting brakes", "oiling the chain"}, {}, "en", "new riders", {}},
      {{"diapositivas sobre primeros auxilios para nuevos monitores: heridas, quemaduras, llamadas de emergencia"},
       "Primeros auxilios", Points{"heridas", "quemaduras", "llamadas de emergencia"}, {}, "es", "nuevos monitores", {}},
      {{"Folien über Brandschutz für neue Kollegen: Fluchtwege, Feuerlöscher, Sammelplatz"},
       "Brandschutz", Points{"Fluchtwege", "Feuerlöscher", "Sammelplatz"}, {}, "de", "neue Kollegen", {}},
      {{"slides over afval scheiden voor nieuwe leden: papier, glas, gft"},
       {}, Points{"papier", "glas", "gft"}, {}, {}, "nieuwe leden", {}},
      // A count after "for new …" is still read.
      {{"slides on tips for new features of our app, 5 slides"}, {}, {}, 5, "en", {}, {}},
      // A thing new to the reader stays in the subject.
      {{"slides on keyboard tips for new features: search, filters, sharing"},
       "Keyboard tips for new features", Points{"search", "filters", "sharing"}, {}, "en", nullptr, {}},
      {{"presentación sobre trucos para nuevos productos: precios, fotos"}, "Trucos para nuevos productos", {}, {}, "es", nullptr, {}},
  });
}

// The subject is expected just as typed, with no marks put back, and both the asking before "ve"
// and the closing "nhe" are cut away. The language is left open for the unmarked rows and pinned
// to "vi" only where the marks are there.
TEST(PlannerReadsSubjectClauses, VietnameseWithoutMarksIsReadByItsBareLetters) {
  planner_testing::expect_reads({
      {{"cho minh xin slide ve cach trong rau tren ban cong"}, "Cach trong rau tren ban cong", {}, {}, {}, {}, {}},
      {{"lam giup minh bai thuyet trinh ve lich su ao dai nhe"}, "Lich su ao dai", {}, {}, {}, {}, {}},
      // Marked Vietnamese reads as before.
      {{"cho mình xin slide về cách trồng rau trên ban công"}, "Cách trồng rau trên ban công", {}, {}, "vi", {}, {}},
  });
}

}  // namespace
}  // namespace tessaron::service
