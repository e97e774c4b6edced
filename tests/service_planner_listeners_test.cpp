// Listeners read by the shape of the sentence: a phrase of benefit closing the request, whatever its nouns.
#include "planner_test_support.h"

namespace tessaron::service {
namespace {

using planner_testing::ReadCase;
using Points = std::vector<std::string>;

// A row gives the messages in order, then the expected subject, points, slide count, language and
// listeners. The closing phrase has to leave the subject and arrive whole among the listeners, and
// the word of benefit goes to neither: "on sourdough baking for the regulars of my uncle's corner
// bakery" splits into "Sourdough baking" and "the regulars of my uncle's corner bakery".
TEST(PlannerReadsListeners, APhraseOfBenefitClosingTheRequestNamesThemWhateverItsNouns) {
  // Here 10 is expected although the requests state no number of slides. Points{} is an actual
  // empty list, a different value from std::nullopt in the same position. An expected subject
  // starts with a capital, as "knot tying" becomes "Knot tying", while listeners keep the
  // request's own spelling, article and case ending, as in "den Kindergarten meines Sohnes".
  planner_testing::expect_reads({
      {{"Can you make a deck on sourdough baking for the regulars of my uncle's corner bakery?"}, "Sourdough baking", Points{},
       10, "en", "the regulars of my uncle's corner bakery"},
      {{"I need a talk on knot tying for the cubs in my scout troop"}, "Knot tying", Points{}, 10, "en",
       "the cubs in my scout troop"},
      {{"Erstelle Folien über Wildkräuter für die Gruppe meiner Schwester"}, "Wildkräuter", Points{}, 10, "de",
       "die Gruppe meiner Schwester"},
      {{"Maak dia's over composteren voor de bewoners van ons flatgebouw"}, "Composteren", Points{}, 10, std::nullopt,
       "de bewoners van ons flatgebouw"},
      {{"Przygotuj prezentację o pszczelarstwie dla koła wędkarskiego"}, "Pszczelarstwie", Points{}, 10, std::nullopt,
       "koła wędkarskiego"},
      {{"Udělej prezentaci o včelaření pro turistický kroužek"}, "Včelaření", Points{}, 10, std::nullopt, "turistický kroužek"},
      {{"Gör en presentation om svampplockning för deltagarna i vår kurs"}, "Svampplockning", Points{}, 10, std::nullopt,
       "deltagarna i vår kurs"},
      {{"Сделай презентацию о чайных традициях для соседей по даче"}, std::nullopt, Points{}, 10, std::nullopt,
       "соседей по даче"},
      {{"Làm bài thuyết trình về trồng rau sạch cho hội phụ nữ phường"}, "Trồng rau sạch", Points{}, 10, "vi",
       "hội phụ nữ phường"},
      {{"Buatkan presentasi tentang menabung emas untuk anggota koperasi di kampung kami"}, "Menabung emas", Points{}, 10, "id",
       "anggota koperasi di kampung kami"},
      {{"Mach eine Präsentation über Bienen für den Kindergarten meines Sohnes"}, "Bienen", Points{}, 10, "de",
       "den Kindergarten meines Sohnes"},
      {{"Lag en presentasjon om fjellturer for speidergruppa vår"}, std::nullopt, Points{}, 10, std::nullopt, "speidergruppa vår"},
      {{"Faça uma apresentação sobre hortas caseiras para a turma da minha filha"}, "Hortas caseiras", Points{}, 10, "pt",
       "a turma da minha filha"},
      {{"Зроби презентацію про бджіл для гуртка юних натуралістів"}, std::nullopt, Points{}, 10, std::nullopt,
       "гуртка юних натуралістів"},
  });
}

// The place after the listeners is part of their phrase. "en Valencia" must neither be cut off nor
// end up in the subject, which stops at "El reciclaje", before "para".
TEST(PlannerReadsListeners, TheirOwnPlaceStaysWithThemAndOutOfTheSubject) {
  planner_testing::expect_reads({
      {{"Haz una presentación sobre el reciclaje para los vecinos de mi barrio en Valencia"}, "El reciclaje", Points{}, 10, "es",
       "los vecinos de mi barrio en Valencia"},
      {{"Prepara delle slide sul Barocco romano per i ragazzi del nostro coro in trasferta"}, "Barocco romano", Points{}, 10,
       "en", "i ragazzi del nostro coro in trasferta"},
  });
}

TEST(PlannerReadsListeners, AClauseOfItsOwnAfterTheSubjectNamesThemWithTheirPlace) {
  // What divides subject from listeners varies: a comma, a space, a full stop, or nothing at all
  // in the first Thai row. The word of benefit may also come last, as के लिए and "için" do, and is
  // still dropped, as are the polite endings หน่อยครับ and หน่อยค่ะ. In the second Thai row each
  // side keeps its own place: ในเมือง stays in the subject and ที่คอนโด with the listeners.
  planner_testing::expect_reads({
      {{"Buat presentasi tentang batik tulis, untuk pengrajin dari desa sebelah"}, "Batik tulis", Points{}, 10, "id",
       "pengrajin dari desa sebelah"},
      {{"ช่วยทำสไลด์เรื่องการเก็บออมสำหรับนักศึกษาปีหนึ่งหน่อยครับ"}, "การเก็บออม", Points{}, 10, "th", "นักศึกษาปีหนึ่ง"},
      {{"ทำสไลด์เรื่องการปลูกผักในเมือง สำหรับผู้เช่าที่คอนโดหน่อยค่ะ"}, "การปลูกผักในเมือง", Points{}, 10, "th", "ผู้เช่าที่คอนโด"},
      {{"做一个关于垃圾分类的演示，给刚搬来的新邻居"}, "垃圾分类", Points{}, 10, "zh", "刚搬来的新邻居"},
      {{"योग पर एक प्रेजेंटेशन बनाइए, दिल्ली से आए मेहमानों के लिए"}, std::nullopt, Points{}, 10, "hi", "दिल्ली से आए मेहमानों"},
      {{"Làm slide về cách gói bánh chưng, cho người mới đến"}, std::nullopt, Points{}, 10, "vi", "người mới đến"},
      {{"Gumawa ng presentasyon tungkol sa pagtitipid para sa mga tindera sa palengke"}, std::nullopt, Points{}, 10, std::nullopt,
       "mga tindera sa palengke"},
      {{"Kapadokya balonları hakkında bir sunum hazırla. Emekli öğretmenler için."}, std::nullopt, Points{}, 10, std::nullopt,
       "Emekli öğretmenler"},
  });
}

// The second sentence loses its opening ("C'est pour", "Es para", "Для") and its full stop, and
// the rest is kept to the end. Cutting at the first noun would lose "en première saison au
// jardin".
TEST(PlannerReadsListeners, ASentenceThatOnlySaysWhomItIsForKeepsTheirWholePhrase) {
  planner_testing::expect_reads({
      {{"Fais des slides sur la taille des haies. C'est pour des bénévoles en première saison au jardin."}, std::nullopt, Points{},
       10, "fr", "des bénévoles en première saison au jardin"},
      {{"Haz unas diapositivas sobre el huerto urbano. Es para los vecinos de mi edificio en Sevilla."}, std::nullopt, Points{}, 10,
       "es", "los vecinos de mi edificio en Sevilla"},
      {{"Una presentación sobre los volcanes. Es para los chicos de tercero de primaria."}, std::nullopt, Points{}, 10, "es",
       "los chicos de tercero de primaria"},
      {{"Презентация о правилах дорожного движения. Для жильцов нашего посёлка."}, std::nullopt, Points{}, 10, std::nullopt,
       "жильцов нашего посёлка"},
  });
}

// The listeners stand between "to" and "about". Their phrase can hold an "on" of its own, the word
// that opens the subject in "a deck on sourdough baking", so "on our helpline" must not be taken
// for the subject: that is "Burnout", after "about".
TEST(PlannerReadsListeners, ThoseSpokenToKeepTheirOwnPlaceBeforeTheSubject) {
  planner_testing::expect_reads({
      {{"I have to give a short talk to the volunteers on our helpline about burnout."}, "Burnout", Points{}, std::nullopt, "en",
       "the volunteers on our helpline"},
      {{"I need to give a talk to the grandparents in my son's class about online safety"}, "Online safety", Points{}, std::nullopt,
       "en", "the grandparents in my son's class"},
  });
}

// 给 opens the listeners and 做 ends them, so 我们社区的老人 is what lies between. The subject 防诈骗 follows
// the verb, without the measure words before it or 的幻灯片 after it.
TEST(PlannerReadsListeners, ThoseADeckIsMadeForBeforeTheVerbOfMaking) {
  planner_testing::expect_reads({
      {{"给我们社区的老人做一个防诈骗的幻灯片"}, "防诈骗", Points{}, 10, "zh", "我们社区的老人"},
  });
}

// The mark of benefit follows the listeners here (के लिए, 한테, 向けに) and is dropped from their
// phrase, while a linking की inside it stays.
TEST(PlannerReadsListeners, ListenersBeforeTheSubjectInPostpositionalShapes) {
  // Numbers are told apart by what they count. "6 स्लाइड" sets the count to 6, but the 1 in 중학교
  // 1학년 학생들 is a school year, so that row still expects 10. 보여줄, between listeners and subject,
  // belongs to neither.
  planner_testing::expect_reads({
      {{"मछुआरों के लिए मौसम पूर्वानुमान पर 6 स्लाइड बनाइए"}, std::nullopt, Points{}, 6, "hi", "मछुआरों"},
      {{"शहर की माताओं के लिए पोषण पर 7 स्लाइड बनाइए"}, std::nullopt, Points{}, 7, "hi", "शहर की माताओं"},
      {{"중학교 1학년 학생들한테 보여줄 태양계 슬라이드 만들어 주세요"}, "태양계", Points{}, 10, "ko", "중학교 1학년 학생들"},
      {{"留学生向けに日本の祭りのスライドを作ってください"}, "日本の祭り", Points{}, 10, "ja", "留学生"},
  });
}

// Neither second sentence has a word of benefit. The listeners are known from 앞에서, which follows
// them, or from 聞き手は, which introduces them, and the 1 in 中学1年生 does not change the count of 10.
TEST(PlannerReadsListeners, ASentenceOfWhoWatchesInKoreanAndJapanese) {
  planner_testing::expect_reads({
      {{"우주 탐사 역사로 발표 자료 만들어 주세요. 천문 동아리 부원들 앞에서 할 거예요."}, std::nullopt, Points{}, 10, "ko",
       "천문 동아리 부원들"},
      {{"地震の仕組みのスライドを作って。聞き手は中学1年生。"}, std::nullopt, Points{}, 10, "ja", "中学1年生"},
  });
}

TEST(PlannerReadsListeners, AnAnswerOfTheSubjectMayCloseOnThemInAStricterShape) {
  // The second message answers with the subject alone. It splits when people close it, as "Candle
  // making for the residents of my care home" does. A possessive is not enough: "A plan for our
  // rooftop garden" expects nullptr, meaning no listeners.
  planner_testing::expect_reads({
      {{"I need a presentation", "Candle making for the residents of my care home"}, "Candle making", Points{}, 10, "en",
       "the residents of my care home"},
      {{"Potrzebuję prezentacji", "Zielarstwo dla koła emerytów"}, "Zielarstwo", Points{}, 10, std::nullopt, "koła emerytów"},
      {{"I need a presentation", "A plan for our rooftop garden"}, std::nullopt, std::nullopt, 10, "en", nullptr},
      {{"Necesito una presentación", "Recetas para cenas de domingo"}, std::nullopt, std::nullopt, 10, "es", nullptr},
  });
}

// These rows are the counterweight to the ones above: accepting more phrases as listeners would
// break them first. "the exams of our course" is built like "the regulars of my uncle's corner
// bakery", and "for my talk on Friday" has a possessive, yet nobody is named in either.
TEST(PlannerReadsListeners, ThingsPurposesAndTimesAfterAWordOfBenefitStayInTheSubject) {
  // A comma does not decide it either: "untuk tugas sekolah" follows one and still gives no
  // listeners, while "untuk pengrajin dari desa sebelah" after a comma does. The year in "pro rok
  // 2025" is no slide count, so 10 is expected there.
  planner_testing::expect_reads({
      {{"Make a deck about recipes for cookies"}, "Recipes for cookies", Points{}, 10, "en", nullptr},
      {{"Slides on tips for rainy days"}, "Tips for rainy days", Points{}, 10, "en", nullptr},
      {{"Una presentación sobre planes para mañana"}, std::nullopt, Points{}, 10, "es", nullptr},
      {{"J'aimerais une présentation sur les recettes pour les soirées d'hiver"}, std::nullopt, Points{}, 10, "fr", nullptr},
      {{"Buat presentasi tentang kopi untuk pasar Jepang"}, "Kopi untuk pasar Jepang", Points{}, 10, "id", nullptr},
      {{"A talk about studying for the exams of our course"}, std::nullopt, Points{}, 10, "en", nullptr},
      {{"Buat presentasi tentang kopi, untuk tugas sekolah"}, std::nullopt, std::nullopt, 10, "id", nullptr},
      {{"Slides about bread for my talk on Friday"}, std::nullopt, Points{}, 10, "en", nullptr},
      {{"Make slides about packing for the trip to Spain"}, std::nullopt, Points{}, 10, "en", nullptr},
      {{"Fais des slides sur la cuisine pour les fêtes de fin d'année"}, std::nullopt, Points{}, 10, "fr", nullptr},
      {{"Prezentace o úsporách pro rok 2025"}, std::nullopt, Points{}, 10, std::nullopt, nullptr},
      {{"Presentasi tentang tips hemat untuk akhir bulan"}, std::nullopt, Points{}, 10, "id", nullptr},
      {{"Thuyết trình về cách chăm sóc cây cho mùa đông"}, std::nullopt, Points{}, 10, "vi", nullptr},
      {{"Een presentatie over tips voor de zomer"}, std::nullopt, Points{}, 10, std::nullopt, nullptr},
  });
}

}  // namespace
}  // namespace tessaron::service
