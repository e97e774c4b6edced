// Listeners and deck languages told by the forms a language builds them with: Hindi in Latin letters, case endings
// and articles written on the noun, a gathering held with them, a sentence of who watches with its own relative.
#include "planner_test_support.h"

namespace tessaron::service {
namespace {

using planner_testing::ReadCase;

// The phrase of listeners ends at "ke liye", and a "ke" inside it does not cut it short: "mujhe
// apne school ke bachchon ke liye" gives "apne school ke bachchon", without the "mujhe" of the one
// who asks.
TEST(PlannerReadsListenerForms, HindiInLatinLettersNamesListenersAndLanguage) {
  // A row holds what is said, then title, points, count, language and listeners. The row with
  // "slides Hindi mein ho" stops at the language, so it states nothing of listeners, while nullptr
  // expects none. Hindi words alone do not make the deck Hindi: the school project row expects
  // "en", and "Hindi mein" is what turns the language to "hi".
  planner_testing::expect_reads({
      {{"mujhe apne school ke bachchon ke liye ek PPT chahiye on plastic pollution. 8 slides"}, std::nullopt, std::nullopt, 8,
       std::nullopt, "apne school ke bachchon"},
      {{"I need a PPT on batting drills. 8 slides, aur Hindi mein banana please"}, std::nullopt, std::nullopt, 8, "hi",
       nullptr},
      {{"I need a PPT on batting drills", "slides Hindi mein ho"}, std::nullopt, std::nullopt, std::nullopt, "hi"},
      // A project the slides are for is no one.
      {{"mujhe school project ke liye slides chahiye on volcanoes"}, std::nullopt, std::nullopt, std::nullopt, "en", nullptr},
      // Devanagari: listeners right before the kind asked for.
      {{"दुकानदारों के लिए स्लाइड बना दीजिए। विषय: डिजिटल भुगतान। छह स्लाइड।"}, std::nullopt, std::nullopt, 6, "hi", "दुकानदारों"},
  });
}

// The language asked for wins over the one the request is written in: German sentences with "auf
// Französisch" and "auf Englisch" before their closing verb expect "fr" and "en". Listeners may
// still follow that verb, as "für Kunden aus Kanada" does.
TEST(PlannerReadsListenerForms, LanguageAskedBeforeAVerbThatClosesTheClause) {
  planner_testing::expect_reads({
      {{"Meine Chefin möchte, dass ich die neue Software auf Französisch präsentiere. Themen: Lizenzen, Schulung. 8 Folien."},
       std::nullopt, std::nullopt, 8, "fr"},
      {{"Ich soll unser neues Tool auf Englisch vorstellen, und zwar für Kunden aus Kanada. Themen: Preise, Support."},
       std::nullopt, std::nullopt, std::nullopt, "en", "Kunden aus Kanada"},
      // Thai: the asking ends at the space that parts it from a sentence of who watches.
      {{"ทำสไลด์เรื่องการทำอาหารไทยให้หน่อย", "ทำเป็นภาษาอังกฤษนะ คนดูเป็นครูต่างชาติ"}, std::nullopt, std::nullopt,
       std::nullopt, "en", "ครูต่างชาติ"},
  });
}

// A relative clause belongs to the listeners, so "who are planning to join the club" stays with
// "retirees". The line break ends the phrase, and the numbered lines after it become the points
// "boots" and "water".
TEST(PlannerReadsListenerForms, ListenersSaidInASentenceOfTheirOwn) {
  // Words around the listeners are dropped: "mainly for the whole team tbh" leaves "the whole
  // team". Of "a seminar with retired teachers" the people are kept, not the gathering.
  planner_testing::expect_reads({
      {{"I need slides on safe hiking. The people watching will be retirees who are planning to join the club.\n1. boots\n2. water"},
       std::nullopt, std::vector<std::string>{"boots", "water"}, std::nullopt, std::nullopt,
       "retirees who are planning to join the club"},
      {{"I want to make slides about rain gardens", "it's for a seminar with retired teachers. points: plants, drainage"},
       std::nullopt, std::nullopt, std::nullopt, std::nullopt, "retired teachers"},
      {{"I want to make slides about rain gardens", "who's it for? my flatmates"}, std::nullopt, std::nullopt, std::nullopt,
       std::nullopt, "my flatmates"},
      {{"I'm putting together a talk about mystery novels.", "it's mainly for the whole team tbh"}, std::nullopt, std::nullopt,
       std::nullopt, std::nullopt, "the whole team"},
      {{"I teach art - could you make a deck about color theory?", "it's for my trainees obviously"}, std::nullopt, std::nullopt,
       std::nullopt, std::nullopt, "my trainees"},
      // An apology before an edit names no one.
      {{"I'd like a deck on ferns. Main things: spores, fronds", "oops, one last thing: put spores last"}, std::nullopt,
       std::nullopt, std::nullopt, std::nullopt, nullptr},
  });
}

// Whether a case ending stays depends on the sentence: "olvasóinknak" at its end is expected as
// "olvasóink", but "tanárainak" before "fogom bemutatni" keeps its "-nak", as Finnish "pelaajille"
// keeps its "-lle".
TEST(PlannerReadsListenerForms, ListenersByArticleOrCaseWrittenOnTheNoun) {
  planner_testing::expect_reads({
      {{"Jag vill göra en presentation om brandsäkerhet för personalen på lagret. Åtta bilder räcker."}, std::nullopt,
       std::nullopt, 8, std::nullopt, "personalen på lagret"},
      {{"Hei, jeg trenger en presentasjon om trafikksikkerhet for foreldrene. Ti lysbilder takk: sykkel, refleks."}, std::nullopt,
       std::nullopt, 10, std::nullopt, "foreldrene"},
      {{"Jeg har brug for en præsentation om affald for forældrene til eleverne. Ti slides."}, std::nullopt, std::nullopt,
       std::nullopt, std::nullopt, "forældrene til eleverne"},
      {{"Szeretnék egy bemutatót összeállítani a városi könyvtár új szolgáltatásairól a nyugdíjas olvasóinknak."}, std::nullopt,
       std::nullopt, std::nullopt, std::nullopt, "a nyugdíjas olvasóink"},
      {{"Szia! Prezentációt kérnék a balatoni borokról",
        "A német partneriskolánk tanárainak fogom bemutatni, ezért németül legyen."},
       std::nullopt, std::nullopt, std::nullopt, std::nullopt, "A német partneriskolánk tanárainak"},
      {{"Moi! Olen valmentaja ja pidän koulutuksen nuorille pelaajille aiheesta ravinto. Tarvitsen kahdeksan diaa."},
       std::nullopt, std::nullopt, 8, std::nullopt, "nuorille pelaajille"},
      // A name in the allative is a place.
      {{"Tee esitys Helsingille tärkeistä asioista. Kuusi diaa."}, std::nullopt, std::nullopt, 6, std::nullopt, nullptr},
      {{"Trebuie să prezint programul de vară în fața părinților elevilor. Vreau zece slide-uri despre: tabere, excursii."},
       std::nullopt, std::nullopt, 10, std::nullopt, "părinților elevilor"},
  });
}

// Others named earlier must not be taken for the listeners: the Japanese row opens with a
// neighbourhood gathering and the Chinese one with the manager who asked, yet the people come from
// before "に見てもらいます" and from between "给" and "做".
TEST(PlannerReadsListenerForms, ListenersBeforeAVerbOfShowingOrMakingInEastAsianScripts) {
  // Counts are written in native numerals here: "八枚" is 8, "十页" and "열 장" are 10. In the Korean
  // row "교육용으로" is cut from "신입사원", and the title starts right after it.
  planner_testing::expect_reads({
      {{"町内会の集まり用のスライドです。テーマは「防災の備え」。地域の皆さんに見てもらいます。八枚でお願いします"},
       std::nullopt, std::nullopt, 8, std::nullopt, "地域の皆さん"},
      {{"主管让我下个月给全部门做个分享，讲讲时间管理。要点：计划、专注。做十页吧。"}, std::nullopt, std::nullopt, 10,
       std::nullopt, "全部门"},
      // Korean: the one who asked, named first, is neither the listeners nor the subject.
      {{"팀장님이 신입사원 교육용으로 보고서 작성법 슬라이드를 부탁하셨어요. 열 장 정도면 돼요."}, "보고서 작성법",
       std::nullopt, 10, std::nullopt, "신입사원"},
  });
}

// The ordinal "dördüncü" belongs to the listeners' school year and must not be read as the count,
// which comes from "10 slaytlık". The phrase ends at the dative, before the subject "geri
// dönüşüm".
TEST(PlannerReadsListenerForms, TurkishListenersWithTheirSchoolAndYearBeforeTheDative) {
  planner_testing::expect_reads({
      {{"Merhaba, ilkokul dördüncü sınıf öğrencilerine geri dönüşüm hakkında 10 slaytlık bir sunum yapar mısın?"},
       std::nullopt, std::nullopt, 10, std::nullopt, "ilkokul dördüncü sınıf öğrencilerine"},
  });
}

// No word of "for" parts "gửi" from whom it is sent to, so what follows the verb decides: "tất cả
// phụ huynh" are people, "email" in the second row is a thing and names no one.
TEST(PlannerReadsListenerForms, VietnameseListenersAVerbOfSendingTakesDirectly) {
  // "cho tôi" in the first row points to the one who asks, not to listeners. "năm" there means
  // year, though it also spells five; the count is 7, from "bảy slide".
  planner_testing::expect_reads({
      {{"Sếp giao cho tôi làm bài trình bày về lịch nghỉ lễ năm nay để gửi tất cả phụ huynh. Chừng bảy slide."},
       std::nullopt, std::nullopt, 7, std::nullopt, "tất cả phụ huynh"},
      {{"Làm bài trình bày về cách gửi email chuyên nghiệp. Chừng bảy slide."}, std::nullopt, std::nullopt, 7, std::nullopt,
       nullptr},
  });
}

}  // namespace
}  // namespace tessaron::service
