// Listeners and deck languages told by the forms a language builds them with: Hindi in Latin letters, case endings
// and articles written on the noun, a gathering held with them, a sentence of who watches with its own relative.
#include "planner_test_support.h"

namespace tessaron::service {
namespace {

using planner_testing::ReadCase;

TEST(PlannerReadsListenerForms, HindiInLatinLettersNamesListenersAndLanguage) {
  planner_testing::expect_reads({
      {{"mujhe apne school ke bachchon ke liye ek PPT chahiye on plastic pollution. 8 slides"}, std::nullopt, std::nullopt, 8,
       std::nullopt, "apne school ke bachchon"},
      {{"I need a PPT on fielding drills. 10 slides, aur Hindi mein banana please"}, std::nullopt, std::nullopt, 10, "hi",
       nullptr},
      {{"I need a PPT on fielding drills", "slides Hindi mein ho"}, std::nullopt, std::nullopt, std::nullopt, "hi"},
      // A project the slides are for is no one.
      {{"mujhe school project ke liye slides chahiye on volcanoes"}, std::nullopt, std::nullopt, std::nullopt, "en", nullptr},
      // Devanagari: listeners right before the kind asked for.
      {{"किसानों के लिए स्लाइड बना दीजिए। विषय: जैविक खेती। छह स्लाइड।"}, std::nullopt, std::nullopt, 6, "hi", "किसानों"},
  });
}

TEST(PlannerReadsListenerForms, LanguageAskedBeforeAVerbThatClosesTheClause) {
  planner_testing::expect_reads({
      {{"Meine Chefin möchte, dass ich die neue Software auf Französisch präsentiere. Themen: Preise, Support. 8 Folien."},
       std::nullopt, std::nullopt, 8, "fr"},
      {{"Ich soll unser neues Tool auf Englisch vorstellen, und zwar für Kunden aus Kanada. Themen: Preise, Support."},
       std::nullopt, std::nullopt, std::nullopt, "en", "Kunden aus Kanada"},
      // Thai: the asking ends at the space that parts it from a sentence of who watches.
      {{"ทำสไลด์เรื่องการปลูกผักให้หน่อย", "ทำเป็นภาษาอังกฤษนะ คนดูเป็นนักเรียนต่างชาติ"}, std::nullopt, std::nullopt,
       std::nullopt, "en", "นักเรียนต่างชาติ"},
  });
}

TEST(PlannerReadsListenerForms, ListenersSaidInASentenceOfTheirOwn) {
  planner_testing::expect_reads({
      {{"I need slides on safe hiking. The people watching will be retirees who are about to join the club.\n1. boots\n2. water"},
       std::nullopt, std::vector<std::string>{"boots", "water"}, std::nullopt, std::nullopt,
       "retirees who are about to join the club"},
      {{"I want to make slides about composting", "it's for a workshop with retired teachers. points: bins, worms"},
       std::nullopt, std::nullopt, std::nullopt, std::nullopt, "retired teachers"},
      {{"I want to make slides about composting", "who's it for? my coworkers"}, std::nullopt, std::nullopt, std::nullopt,
       std::nullopt, "my coworkers"},
      {{"I'm putting together a talk about mystery novels.", "it's mainly for the new members tbh"}, std::nullopt, std::nullopt,
       std::nullopt, std::nullopt, "the new members"},
      {{"I teach art - could you make a deck about color theory?", "it's for my students obviously"}, std::nullopt, std::nullopt,
       std::nullopt, std::nullopt, "my students"},
      // An apology before an edit names no one.
      {{"I'd like a deck on ferns. Main things: spores, fronds", "sorry, one more thing: put spores last"}, std::nullopt,
       std::nullopt, std::nullopt, std::nullopt, nullptr},
  });
}

TEST(PlannerReadsListenerForms, ListenersByArticleOrCaseWrittenOnTheNoun) {
  planner_testing::expect_reads({
      {{"Jag vill göra en presentation om källsortering för personalen på kontoret. Åtta bilder räcker."}, std::nullopt,
       std::nullopt, 8, std::nullopt, "personalen på kontoret"},
      {{"Hei, jeg trenger en presentasjon om kildesortering for foreldrene. Ti lysbilder takk: plast, papir."}, std::nullopt,
       std::nullopt, 10, std::nullopt, "foreldrene"},
      {{"Jeg har brug for en præsentation om affald for forældrene til eleverne. Ti slides."}, std::nullopt, std::nullopt,
       std::nullopt, std::nullopt, "forældrene til eleverne"},
      {{"Szeretnék egy bemutatót készíteni a helyi múzeum új kiállításairól a nyugdíjas olvasóinknak."}, std::nullopt,
       std::nullopt, std::nullopt, std::nullopt, "a nyugdíjas olvasóink"},
      {{"Jó napot! Prezentációt szeretnék a magyar konyháról",
        "A francia testvérvárosunk küldöttségének fogom bemutatni, ezért franciául legyen."},
       std::nullopt, std::nullopt, std::nullopt, std::nullopt, "A francia testvérvárosunk küldöttségének"},
      {{"Moi! Olen opettaja ja pidän koulutuksen uusille opiskelijoille aiheesta kierrätys. Tarvitsen kahdeksan diaa."},
       std::nullopt, std::nullopt, 8, std::nullopt, "uusille opiskelijoille"},
      // A name in the allative is a place.
      {{"Tee esitys Helsingille tärkeistä asioista. Kuusi diaa."}, std::nullopt, std::nullopt, 6, std::nullopt, nullptr},
      {{"Trebuie să prezint noul regulament în fața părinților elevilor. Vreau zece slide-uri despre: uniforme, orar."},
       std::nullopt, std::nullopt, 10, std::nullopt, "părinților elevilor"},
  });
}

TEST(PlannerReadsListenerForms, ListenersBeforeAVerbOfShowingOrMakingInEastAsianScripts) {
  planner_testing::expect_reads({
      {{"学校の行事で使うスライドです。テーマは「熱中症の予防」。保護者の皆さんに見てもらいます。八枚でお願いします"},
       std::nullopt, std::nullopt, 8, std::nullopt, "保護者の皆さん"},
      {{"经理让我下周给全公司做个分享，讲讲沟通技巧。要点：倾听、反馈。做十页吧。"}, std::nullopt, std::nullopt, 10,
       std::nullopt, "全公司"},
      // Korean: the one who asked, named first, is neither the listeners nor the subject.
      {{"부장님이 신입사원 교육용으로 회의록 작성법 슬라이드를 부탁하셨어요. 열 장이면 될 것 같아요."}, "회의록 작성법",
       std::nullopt, 10, std::nullopt, "신입사원"},
  });
}

TEST(PlannerReadsListenerForms, TurkishListenersWithTheirSchoolAndYearBeforeTheDative) {
  planner_testing::expect_reads({
      {{"Merhaba, ortaokul yedinci sınıf öğrencilerine iklim değişikliği hakkında 10 slaytlık bir sunum hazırlar mısın?"},
       std::nullopt, std::nullopt, 10, std::nullopt, "ortaokul yedinci sınıf öğrencilerine"},
  });
}

TEST(PlannerReadsListenerForms, VietnameseListenersAVerbOfSendingTakesDirectly) {
  planner_testing::expect_reads({
      {{"Sếp giao cho tôi làm bài trình bày về quy định mới của công ty để gửi toàn thể nhân viên. Chừng bảy slide."},
       std::nullopt, std::nullopt, 7, std::nullopt, "toàn thể nhân viên"},
      {{"Làm bài trình bày về cách gửi email chuyên nghiệp. Chừng bảy slide."}, std::nullopt, std::nullopt, 7, std::nullopt,
       nullptr},
  });
}

}  // namespace
}  // namespace tessaron::service
