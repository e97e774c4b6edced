// Listeners read in more shapes: after a verb of presenting, before "的", and in an answer that goes on to
// ask for something else.
#include "planner_test_support.h"

namespace tessaron::service {
namespace {

using planner_testing::ReadCase;

TEST(PlannerReadsListenerShapes, AnswerNamingListenersEndsWhereTheAskingClauseStarts) {
  planner_testing::expect_reads({
      {{"Ik wil een presentatie over kaas maken", "Spaanse studenten, dus graag in het Spaans"}, std::nullopt, std::nullopt,
       std::nullopt, "es", "Spaanse studenten"},
      {{"Quiero una presentación sobre el café", "Turistas alemanes, así que en alemán por favor"}, std::nullopt, std::nullopt,
       std::nullopt, "de", "Turistas alemanes"},
      {{"Quero uma apresentação sobre vinho do Porto", "Turistas franceses, então em francês por favor"}, std::nullopt, std::nullopt,
       std::nullopt, "fr", "Turistas franceses"},
      {{"Сделай презентацию о Байкале", "Студенты из Китая, поэтому на английском, пожалуйста"}, std::nullopt, std::nullopt,
       std::nullopt, "en", "Студенты из Китая"},
      {{"Vorrei una presentazione sul vino", "Studenti americani, quindi in inglese per favore"}, std::nullopt, std::nullopt,
       std::nullopt, "en", "Studenti americani"},
      {{"อยากได้สไลด์เรื่องการปลูกข้าว", "นักเรียนญี่ปุ่นค่ะ ทำเป็นภาษาญี่ปุ่นนะคะ"}, std::nullopt, std::nullopt, std::nullopt,
       "ja", "นักเรียนญี่ปุ่น"},
      {{"أريد عرضا عن تاريخ القهوة", "موظفي البنك، واجعل العرض باللغة الإسبانية"}, std::nullopt, std::nullopt, std::nullopt,
       "es", "موظفي البنك"},
      {{"プレゼンを作ってください", "日本茶の歴史", "お茶好きの留学生です。フランス語で作ってください"}, std::nullopt, std::nullopt,
       std::nullopt, "fr", "お茶好きの留学生"},
      {{"발표 자료 만들어 주세요", "김치 담그기", "외국인 유학생이에요. 영어로 만들어 주세요"}, std::nullopt, std::nullopt, std::nullopt,
       "en", "외국인 유학생"},
  });
}

TEST(PlannerReadsListenerShapes, ListenersAfterAVerbOfPresentingOrBeforeTheKind) {
  planner_testing::expect_reads({
      {{"I'm giving a talk on forklift safety to new warehouse employees next month."}, std::nullopt, std::nullopt, std::nullopt,
       "en", "new warehouse employees"},
      {{"We present our findings on river pollution to local residents"}, std::nullopt, std::nullopt, std::nullopt, "en",
       "local residents"},
      {{"Ich halte morgen einen Vortrag über Bienenhaltung vor unseren Kunden."}, std::nullopt, std::nullopt, std::nullopt, "de",
       "unseren Kunden"},
      {{"Voy a dar una charla sobre reciclaje a nuevos voluntarios"}, std::nullopt, std::nullopt, std::nullopt, "es",
       "nuevos voluntarios"},
      {{"Devo fare una presentazione sul compostaggio a nuovi colleghi"}, std::nullopt, std::nullopt, std::nullopt, std::nullopt,
       "nuovi colleghi"},
      {{"給高中生的水循環簡報，八頁"}, std::nullopt, std::nullopt, 8, "zh", "高中生"},
      {{"帮我做一个给退休老人的防诈骗PPT"}, "防诈骗", std::nullopt, std::nullopt, "zh", "退休老人"},
      // A verb after "to" is no listeners, nor is a time after "vor".
      {{"I'm giving a talk on seed funding to convince investors"}, std::nullopt, std::nullopt, std::nullopt, "en", nullptr},
      {{"Ich halte einen Vortrag über Bienenhaltung vor meinem Urlaub"}, std::nullopt, std::nullopt, std::nullopt, "de", nullptr},
  });
}

TEST(PlannerReadsListenerShapes, ListenersByPostpositionsFramesAndClausesOfTheirOwn) {
  planner_testing::expect_reads({
      {{"茶道の基本についてのスライド、留学生向けで"}, std::nullopt, std::nullopt, std::nullopt, "ja", "留学生"},
      {{"水泳教室のスライド、12枚で小学生向けに。"}, std::nullopt, std::nullopt, 12, "ja", "小学生"},
      {{"제주도 여행에 관한 발표를 만들어 주세요. 혼자 여행 준비하는 대학생들 대상이에요."}, std::nullopt, std::nullopt, std::nullopt, "ko",
       "혼자 여행 준비하는 대학생들"},
      {{"أحتاج عرضا عن الزراعة المائية، موجه إلى ضيوف المعرض"}, std::nullopt, std::nullopt, std::nullopt, std::nullopt,
       "ضيوف المعرض"},
      {{"İklim değişikliği üzerine 6 slaytlık bir sunum, sınıfım için"}, std::nullopt, std::nullopt, 6, std::nullopt, "sınıfım"},
      {{"Kan du göra en presentation om fjällvandring för sommarstudenter?"}, std::nullopt, std::nullopt, std::nullopt, std::nullopt,
       "sommarstudenter"},
      {{"Eine Präsentation über Arbeitsschutz, 6 Folien, für den Vertrieb"}, std::nullopt, std::nullopt, 6, "de", "den Vertrieb"},
      {{"อยากได้สไลด์เรื่องการออมเงิน 8 สไลด์ สำหรับพนักงานใหม่"}, std::nullopt, std::nullopt, 8, "th", "พนักงานใหม่"},
      {{"Make a deck on Python basics for students who are new to coding"}, std::nullopt, std::nullopt, std::nullopt, "en",
       "students who are new to coding"},
      {{"Tolong buat slide tentang menabung untuk mahasiswa baru yang mau magang."}, std::nullopt, std::nullopt, std::nullopt, "id",
       "mahasiswa baru yang mau magang"},
  });
}

}  // namespace
}  // namespace tessaron::service
