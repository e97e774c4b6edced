// Listeners named as whom a verb of teaching or telling is done to, as people closing a phrase of benefit after the
// kind, and with a relative set off by a comma.
#include "planner_test_support.h"

namespace tessaron::service {
namespace {

using planner_testing::ReadCase;

TEST(PlannerReadsTaughtListeners, WhomAVerbOfTeachingOrTellingIsDoneTo) {
  planner_testing::expect_reads({
      // Marked by a word of "to" after what is taught; where it is taught is none of them, nor what follows "and".
      {{"I tutor math to teenagers at a youth center. Could you make 6 slides on fractions?"}, std::nullopt, std::nullopt, 6,
       std::nullopt, "teenagers"},
      {{"Los martes enseño informática a jubilados. Quiero 6 diapositivas sobre el correo electrónico."}, std::nullopt,
       std::nullopt, 6, std::nullopt, "jubilados"},
      {{"Besok saya mengajar tentang gunung berapi ke murid-murid kelas 5. Tolong buat 6 slide."}, std::nullopt, std::nullopt, 6,
       std::nullopt, "murid-murid kelas 5"},
      {{"Tuần sau tôi dạy cho học sinh lớp 4 về vòng đời của bướm, làm giúp 6 slide."}, std::nullopt, std::nullopt, 6,
       std::nullopt, "học sinh lớp 4"},
      // The verb's own object, its relative with it; a Slavic dative.
      {{"Next month I'm teaching retirees who just bought a smartphone. 5 slides on video calls please."}, std::nullopt,
       std::nullopt, 5, std::nullopt, "retirees who just bought a smartphone"},
      {{"W przyszłym tygodniu opowiadam uczniom o historii naszego miasta. Zrób 6 slajdów."}, std::nullopt, std::nullopt, 6,
       std::nullopt, "uczniom"},
      {{"Завтра я рассказываю пенсионерам о телефонных мошенниках, сделай 6 слайдов."}, std::nullopt, std::nullopt, 6,
       std::nullopt, "пенсионерам"},
      {{"W sobotę opowiadam mieszkańcom wsi o dawnych zwyczajach, wystarczy 6 slajdów."}, std::nullopt, std::nullopt, 6,
       std::nullopt, "mieszkańcom wsi"},
      {{"J'enseigne le français aux élèves d'un collège. Je voudrais 6 diapos sur les transports."}, std::nullopt,
       std::nullopt, 6, std::nullopt, "les élèves d'un collège"},
      {{"来月、アルバイトの皆さんに衛生管理について教えます。6枚でお願いします。"}, std::nullopt, std::nullopt, 6, std::nullopt,
       "アルバイトの皆さん"},
      {{"Tuần sau tôi giảng cho nông dân về phân bón hữu cơ, làm 6 slide."}, std::nullopt, std::nullopt, 6, std::nullopt,
       "nông dân"},
      // Chinese holds a meeting for them, the verb split by its measure.
      {{"下个月要给家长们开个会，讲一下新学期的安排，做8页PPT。"}, std::nullopt, std::nullopt, 8, std::nullopt, "家长们"},
      // What is taught names no one.
      {{"I want 6 slides teaching the basics of chess"}, std::nullopt, std::nullopt, 6, std::nullopt, nullptr},
      {{"Explain how photosynthesis works, 6 slides"}, std::nullopt, std::nullopt, 6, std::nullopt, nullptr},
  });
}

TEST(PlannerReadsTaughtListeners, PeopleClosingAPhraseOfBenefit) {
  planner_testing::expect_reads({
      // After the kind and its subject, before the colon of its items.
      {{"slides on expense reports for new employees: receipts, approvals, deadlines"}, std::nullopt,
       std::vector<std::string>{"receipts", "approvals", "deadlines"}, std::nullopt, std::nullopt, "new employees"},
      {{"a deck on leases for first-time renters: deposits, notice periods, repairs"}, std::nullopt, std::nullopt, std::nullopt,
       std::nullopt, "first-time renters"},
      // Of two phrases of benefit, the one that names people.
      {{"I need slides for my class for our science fair, the topic is volcanoes, 6 slides"}, std::nullopt, std::nullopt, 6,
       std::nullopt, "my class"},
      // Romance "a" joined to the article after it.
      {{"Quero uma apresentação sobre reciclagem, destinada aos alunos da minha escola. 6 diapositivos."}, std::nullopt,
       std::nullopt, 6, std::nullopt, "alunos da minha escola"},
      // A talk given for them, beside the deck asked for.
      {{"Every autumn I give a talk for the volunteers, so this year I want 6 slides on fundraising."}, std::nullopt,
       std::nullopt, 6, std::nullopt, "the volunteers"},
      {{"I need a safety deck for new drivers, 6 slides"}, "Safety", std::nullopt, 6},
      // A class after them is theirs.
      {{"A presentation on recycling for the kids in grade 3, 6 slides"}, std::nullopt, std::nullopt, 6, std::nullopt,
       "the kids in grade 3"},
      // Something other than people after "for" is none of them.
      {{"slides on saving for a new car: budgets, loans, insurance"}, std::nullopt, std::nullopt, std::nullopt, std::nullopt, nullptr},
  });
}

TEST(PlannerReadsTaughtListeners, RelativeSetOffByAComma) {
  planner_testing::expect_reads({
      {{"Eine Präsentation über Mülltrennung, sechs Folien. Für Studierende, die gerade erst eingezogen sind."}, std::nullopt,
       std::nullopt, 6, std::nullopt, "Studierende, die gerade erst eingezogen sind"},
      {{"Folien über Mülltrennung, bitte sechs Stück. Für Leute, die zum ersten Mal einen Garten anlegen."}, std::nullopt,
       std::nullopt, 6, std::nullopt, "Leute, die zum ersten Mal einen Garten anlegen"},
      {{"Prezentacja o bezpieczeństwie w górach, 6 slajdów. Dla turystów, którzy pierwszy raz idą w Tatry."}, std::nullopt,
       std::nullopt, 6, std::nullopt, "turystów, którzy pierwszy raz idą w Tatry"},
      // German "die" after a comma may open the deck's own words, closing on a noun.
      {{"Eine Präsentation über Gartenvögel für Senioren, die Folien bitte mit großer Schrift. 6 Folien."}, std::nullopt,
       std::nullopt, 6, std::nullopt, "Senioren"},
  });
}

TEST(PlannerReadsTaughtListeners, VietnameseSyllablesAreNoLeads) {
  planner_testing::expect_reads({
      {{"Cần bài trình bày về vệ sinh bếp", "Đối tượng là nhân viên bếp mới", "Ý chính: rửa tay, bảo quản lạnh, an toàn dao kéo"},
       std::nullopt, std::nullopt, std::nullopt, std::nullopt, "nhân viên bếp mới"},
  });
}

}  // namespace
}  // namespace tessaron::service
