// The first message: one that only asks leaves the subject to the answer, a clause of why or when is no
// point, a question that only asks for the slides is no point, and leaving the content to the planner
// names none.
#include "planner_test_support.h"

namespace tessaron::service {
namespace {

using planner_testing::ReadCase;
using Points = std::vector<std::string>;

// The first message holds a request and no subject, so the second is read as the subject whether
// it comes bare or behind a label. The label goes and the first letter is raised: "Téma: pražské
// mosty" gives "Pražské mosty". The Czech and Polish rows expect an "en" deck.
TEST(PlannerReadsOpenings, AQuestionThatOnlyAsksLeavesTheSubjectToTheAnswer) {
  planner_testing::expect_reads({
      {{"슬라이드 좀 만들어 줄 수 있어요?", "고양이 키우기"}, "고양이 키우기", std::nullopt, std::nullopt, "ko"},
      {{"PPT 하나 만들어 줄래?", "전통 시장 이야기"}, "전통 시장 이야기", std::nullopt, std::nullopt, "ko"},
      {{"ช่วยทำสไลด์ให้หน่อยได้ไหม", "การปลูกผักสวนครัว"}, "การปลูกผักสวนครัว", std::nullopt, std::nullopt, "th"},
      {{"क्या तुम मेरे लिए स्लाइड बना सकते हो?", "बागवानी के तरीके"}, "बागवानी के तरीके", std::nullopt, std::nullopt, "hi"},
      {{"Udělejte mi prezentaci, prosím", "Téma: pražské mosty"}, "Pražské mosty", std::nullopt, std::nullopt, "en"},
      {{"Zrób mi prezentację", "Temat: pszczelarstwo miejskie"}, "Pszczelarstwo miejskie", std::nullopt, std::nullopt, "en"},
  });
}

// What stands after the colon decides the field. "the water cycle" is one phrase and becomes the
// subject, while the French list after "sur :" splits at its commas into three points. In the
// Turkish row the subject is settled by the first message, so the second fills the listeners.
TEST(PlannerReadsOpenings, TheSubjectAfterAColonThatFollowsTheAsking) {
  planner_testing::expect_reads({
      {{"Sunum lazım: sokak hayvanları", "mahalle sakinleri"}, "Sokak hayvanları", std::nullopt, std::nullopt, "en",
       "mahalle sakinleri"},
      {{"PPT 부탁해요: 분리수거 방법"}, "분리수거 방법", std::nullopt, std::nullopt, "ko"},
      {{"प्रेजेंटेशन चाहिए: जल संरक्षण"}, "जल संरक्षण", std::nullopt, std::nullopt, "hi"},
      {{"Slides please: the water cycle"}, "The water cycle"},
      {{"Il me faut des slides sur : le tri, le compost, le verre"}, std::nullopt, Points{"le tri", "le compost", "le verre"}},
  });
}

// The comma before "because", "porque" or "weil" must not open a list, hence the explicit empty
// Points{}. The deck language comes from the words that ask for it, not from the language of the
// message: an English request "in Spanish" gives "es". The last row shows that a labelled list
// after such a clause is still split into its two points.
TEST(PlannerReadsOpenings, AClauseOfWhyOrWhenIsNoPoint) {
  planner_testing::expect_reads({
      {{"Prepare a deck on tapas, in Spanish please, because most of them are from Madrid."}, std::nullopt, Points{},
       std::nullopt, "es"},
      {{"Faz uma apresentação sobre o carnaval, em inglês, porque os convidados são de Londres."}, std::nullopt, Points{},
       std::nullopt, "en"},
      {{"Mach mir Folien über Kaffeeanbau auf Englisch, weil die Gäste aus Kanada kommen."}, std::nullopt, Points{},
       std::nullopt, "en"},
      {{"Fais une présentation sur les châteaux de la Loire en anglais, parce que le groupe vient d'Irlande."}, std::nullopt,
       Points{}, std::nullopt, "en"},
      {{"제주도 여행 코스에 대해 발표하려고 해요. 일본 친구들 앞에서 하는 거라 일본어로 만들어 주세요."}, std::nullopt, Points{},
       std::nullopt, "ja"},
      {{"I need slides on fixing a flat tyre for my cycling club, we ride next Saturday. Points: tools, finding the hole"},
       std::nullopt, Points{"tools", "finding the hole"}},
  });
}

// The closing question points back to the talk with "dafür", "for it" or "para eso" and adds no
// content. Points{} demands an empty list, whereas std::nullopt would give the field no value.
TEST(PlannerReadsOpenings, AQuestionThatOnlyAsksForTheSlidesIsNoPoint) {
  planner_testing::expect_reads({
      {{"Ich spreche am Montag über Stadtbäume vor dem Gemeinderat. Kannst du mir Folien dafür erstellen?"}, std::nullopt,
       Points{}},
      {{"I give a talk on birdwatching to my scouts next week. Can you make slides for it?"}, std::nullopt, Points{}},
      {{"Voy a hablar del reciclaje en mi barrio. ¿Puedes hacer unas diapositivas para eso?"}, std::nullopt, Points{}},
  });
}

// A word for content can also introduce a list, so what follows it decides: "Tu choisis le
// contenu" hands the choice over. The count after the comma in that row is still read as 6 and
// does not turn into a point.
TEST(PlannerReadsOpenings, LeavingTheContentToThePlannerNamesNoPoints) {
  planner_testing::expect_reads({
      {{"Make slides on loose-leaf tea for my book club. Don't worry about the exact points, you choose."}, std::nullopt,
       Points{}},
      {{"J'aimerais une présentation sur le jardinage urbain. Tu choisis le contenu, 6 diapos."}, std::nullopt, Points{}, 6,
       "fr"},
      {{"Haz una presentación sobre el café de Colombia. Tú eliges el contenido."}, std::nullopt, Points{}, std::nullopt, "es"},
      {{"Mach eine Präsentation über Wildbienen. Du wählst den Inhalt."}, std::nullopt, Points{}, std::nullopt, "de"},
      {{"Fai una presentazione sulla pizza napoletana. Scegli tu il contenuto."}, std::nullopt, Points{}},
      {{"Zrób prezentację o kawie. Treść wybierz sam."}, std::nullopt, Points{}},
      {{"Сделай презентацию о чае. Содержание выбери сам."}, std::nullopt, Points{}},
      {{"Buat presentasi tentang kopi Gayo. Isinya terserah kamu."}, std::nullopt, Points{}, std::nullopt, "id"},
  });
}

// Words are cut from both sides of the subject: "something about" before it, "this weekend" after
// it. Thai writes the polite ending straight onto the subject, so "การออมเงินให้หน่อยได้ไหม" must
// be cut inside an unbroken run of letters to leave "การออมเงิน". In the Indonesian row "sebanyak
// 8 slide" leaves the subject and supplies the count of 8.
TEST(PlannerReadsOpenings, WordsAboutTheDeckAroundTheSubjectAreNoPartOfIt) {
  planner_testing::expect_reads({
      {{"Make me something about tide pools, 6 slides"}, "Tide pools"},
      {{"Hazme algo sobre la historia del tango"}, "La historia del tango"},
      {{"I'm running a class on pottery this weekend, can you make slides?"}, "Pottery"},
      {{"Je donne un atelier sur la reliure ce week-end, tu peux faire des diapos ?"}, "La reliure"},
      {{"Buatkan presentasi tentang batik tulis sebanyak 8 slide"}, "Batik tulis", std::nullopt, 8, "id"},
      {{"ช่วยทำสไลด์เรื่องการออมเงินให้หน่อยได้ไหม"}, "การออมเงิน", std::nullopt, std::nullopt, "th"},
      {{"我想介绍一下绿茶的历史，帮我做个PPT"}, "绿茶的历史", std::nullopt, std::nullopt, "zh"},
  });
}

}  // namespace
}  // namespace tessaron::service
