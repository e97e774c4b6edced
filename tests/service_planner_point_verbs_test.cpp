// The verbs that put items into a deck, said before them or after them, and the words around them
// (a reminder, an adverb, a copula), are no part of the items.
#include "planner_test_support.h"

namespace tessaron::service {
namespace {

using planner_testing::ReadCase;
using Points = std::vector<std::string>;

TEST(PlannerReadsPointVerbs, AVerbOfPuttingOrSpeakingBeforeTheItemsIsNoPartOfThem) {
  planner_testing::expect_reads({
      {{"Hazme una presentación sobre el huerto escolar.", "Ponle semillas, riego y cosecha."},
       {}, Points{"semillas", "riego", "cosecha"}, {}, "es", {}, {}},
      {{"Apresentação sobre astronomia, 8 slides.", "Coloca planetas, estrelas e cometas."},
       {}, Points{"planetas", "estrelas", "cometas"}, 8, "pt", {}, {}},
      {{"Uma apresentação sobre alimentação saudável.", "Fale de frutas, legumes e água."},
       {}, Points{"frutas", "legumes", "água"}, {}, "pt", {}, {}},
      {{"Презентация о здоровом сне.", "Расскажите про режим, гаджеты и кофеин."},
       {}, Points{"режим", "гаджеты", "кофеин"}, {}, {}, {}, {}},
      {{"ทำสไลด์เรื่องการออมเงิน 8 สไลด์", "ใส่เรื่องบัญชีเงินฝากด้วย"}, {}, Points{"บัญชีเงินฝาก"}, 8, "th", {}, {}},
      // Near misses: a word that only begins like the verb, and a verb that is the point itself.
      {{"Presentación sobre finanzas personales.", "Metas de ahorro, presupuesto y deudas."},
       {}, Points{"Metas de ahorro", "presupuesto", "deudas"}, {}, "es", {}, {}},
      {{"A talk on hiking for beginners", "pack light, check the weather"},
       {}, Points{"pack light", "check the weather"}, {}, "en", {}, {}},
      // A word alone that another language says as a copula is still a point.
      {{"Apresentação sobre saúde do adolescente.", "sono, alimentação e exercício"},
       {}, Points{"sono", "alimentação", "exercício"}, {}, "pt", {}, {}},
  });
}

TEST(PlannerReadsPointVerbs, AReminderAndTheVerbOfHavingAfterItLeadIntoTheItems) {
  planner_testing::expect_reads({
      {{"Làm slide về tiết kiệm nước cho học sinh.", "Nhớ có vòi nước và nước mưa."},
       {}, Points{"vòi nước", "nước mưa"}, {}, "vi", {}, {}},
      {{"Slides about home safety for new tenants.", "Don't forget smoke alarms and door locks."},
       {}, Points{"smoke alarms", "door locks"}, {}, "en", {}, {}},
      {{"Làm slide về đại dương.", "Tám slide, có san hô, cá heo và rác thải nhựa."},
       {}, Points{"san hô", "cá heo", "rác thải nhựa"}, 8, "vi", {}, {}},
      // Near misses: a word that begins like a reminder, and a modal that begins like "có".
      {{"Slides on memory for students.", "remembering names, sleep and review"},
       {}, Points{"remembering names", "sleep", "review"}, {}, "en", {}, {}},
  });
}

TEST(PlannerReadsPointVerbs, AKoreanVerbOfPuttingInAfterTheLastItemGoesWithItsAdverbAndCopula) {
  planner_testing::expect_reads({
      {{"부산 여행 발표 자료 만들어 줘. 6장.", "해운대, 감천문화마을, 자갈치시장 넣고"},
       {}, Points{"해운대", "감천문화마을", "자갈치시장"}, 6, "ko", {}, {}},
      {{"조선 시대 발표 자료 만들어 주세요. 세종대왕, 임진왜란, 실학 반드시 넣어 주세요."},
       {}, Points{"세종대왕", "임진왜란", "실학"}, {}, "ko", {}, {}},
      {{"카페 창업 발표 자료 부탁해요.", "내용은 상권 분석, 메뉴 구성, 인테리어입니다."},
       {}, Points{"상권 분석", "메뉴 구성", "인테리어"}, {}, "ko", {}, {}},
      // Near miss: a noun made of the verb ends the item itself.
      {{"농구 발표 자료 만들어 줘.", "드리블, 패스, 슛 넣기"}, {}, Points{"드리블", "패스", "슛 넣기"}, {}, "ko", {}, {}},
  });
}

}  // namespace
}  // namespace tessaron::service
