// What a request leaves on its subject from the words around it: a verb of telling or teaching that qualifies
// the kind, a place the listeners meet at, a verb said twice or with its auxiliary, a case form, a word
// broken inside; in many languages, and what must stay as it is beside them.
#include "planner_test_support.h"

namespace tessaron::service {
namespace {

using planner_testing::ReadCase;

TEST(PlannerReadsSubjectRemnants, AVerbOfTellingOrTeachingAfterTheKindIsNoPartOfTheSubject) {
  planner_testing::expect_reads({
      {{"I need slides telling the history of our village for the summer fair"}, "The history of our village"},
      {{"make a deck teaching kids how to fold paper cranes"}, "How to fold paper cranes"},
      {{"slides telling new volunteers about the food bank rules"}, "The food bank rules"},
      {{"Tạo slide dạy trẻ em cách trồng cây"}, "Cách trồng cây"},
      {{"Buat slide yang mengajarkan cara menabung untuk anak SD"}, "Cara menabung"},
      {{"ทำสไลด์สอนปลูกผักสวนครัวให้หน่อย"}, "การปลูกผักสวนครัว"},
      // the talk one teaches is named by it, no verb of the kind
      {{"I'm teaching a pottery workshop next week. Can you help me plan slides?"}, "Pottery"},
      {{"ทำสไลด์เรื่องการออม"}, "การออม"},
      {{"ทำสไลด์เรื่องทำไมต้องนอนหลับ"}, "ทำไมต้องนอนหลับ"},
  });
}

TEST(PlannerReadsSubjectRemnants, WhereTheListenersMeetGoesWithThemAndNotWithTheSubject) {
  planner_testing::expect_reads({
      {{"a deck on composting for my neighbours at the town hall"}, "Composting"},
      {{"presentación sobre el compostaje para mis vecinos en la biblioteca"}, "El compostaje"},
      {{"Präsentation über Kompost für meine Nachbarn im Gemeindehaus"}, "Kompost"},
      {{"a deck on composting for my neighbours at the end of the month"}, "Composting"},
      // parents said fondly are people the deck is for; potatoes are not
      {{"quiero unas diapositivas sobre el sueño infantil para los papás"}, "El sueño infantil"},
      {{"diapositivas sobre recetas de papas para la cena"}, "Recetas de papas para la cena"},
  });
}

TEST(PlannerReadsSubjectRemnants, TurkishReadsTheObjectOfTheParticipleBeforeAKindMadeWithAModal) {
  planner_testing::expect_reads({
      {{"Merhaba, bir lisede kimya öğretmeniyim. Öğrencilerime kimyanın temel kavramlarını anlatan bir sunum hazırlamak istiyorum."},
       "Kimyanın temel kavramları"},
      {{"Osmanlı mimarisini tanıtan bir sunum yapmam lazım"}, "Osmanlı mimarisi"},
      {{"İklim değişikliği hakkında bir sunum hazırlar mısın"}, "İklim değişikliği"},
  });
}

TEST(PlannerReadsSubjectRemnants, AVerbSaidTwiceOrWithItsAuxiliaryLeavesNothingOnTheSubject) {
  planner_testing::expect_reads({
      {{"周末要给邻居们讲讲垃圾分类"}, "垃圾分类"},
      {{"我想给同事们讲一讲时间管理"}, "时间管理"},
      {{"给孩子们聊聊恐龙"}, "恐龙"},
      {{"다음 달 학부모님들 앞에서 보여 줄 미세먼지 발표 자료 만들어 주세요"}, "미세먼지"},
      {{"친구들한테 보여줄 태양계 발표 자료 만들어줘"}, "태양계"},
      {{"쓸 데 없는 습관 발표 자료 만들어줘"}, "쓸 데 없는 습관"},
  });
}

TEST(PlannerReadsSubjectRemnants, KanaThatOpenAWordAreNoParticle) {
  planner_testing::expect_reads({
      {{"中学生向けに、虹のでき方を紹介するスライドを作ってください"}, "虹のでき方"},
      {{"でき方を説明するスライドをお願いします。"}, "でき方"},
      {{"社内勉強会で、Gitの使い方を説明するスライドを作って"}, "Gitの使い方"},
  });
}

TEST(PlannerReadsSubjectRemnants, RussianAfterProIsNamedInTheNominative) {
  planner_testing::expect_reads({
      {{"Сделай презентацию про историю Москвы, 5 слайдов"}, "История Москвы"},
      {{"Сделай презентацию про русскую литературу"}, "Русская литература"},
      {{"презентация про Москву"}, "Москва"},
      // what never declines, and Ukrainian, stay as said
      {{"Сделай презентацию про меню кафе"}, "Меню кафе"},
      {{"презентация про космос"}, "Космос"},
      {{"Зробіть презентацію про першу допомогу"}, "Першу допомогу"},
  });
}

}  // namespace
TEST(PlannerReadsSubjectRemnants, ANameTypedInCapitalsIsNoSmallWordOfAnotherLanguage) {
  planner_testing::expect_reads({
      {{"Slides on the UN"}, "The UN"},
      {{"I need a deck about the ER for nursing students"}, "The ER"},
      {{"Slides about the EU", "add one on the budget"}, "The EU"},
      {{"Une présentation sur l'ONU"}, "L'ONU"},
      // request words typed in capitals stay request words, and a message all in capitals is read as words
      {{"Make a PPT about volcanoes"}, "Volcanoes"},
      {{"MAKE A DECK ON THE SOLAR SYSTEM"}, "THE SOLAR SYSTEM"},
  });
}

}  // namespace tessaron::service
