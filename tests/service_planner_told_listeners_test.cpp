// Listeners as the indirect object of a verb of telling, teaching, training or presenting, in each language's way of
// marking them, and what stands beside them that is none of them: when they watch, the count, what is asked of them.
#include "planner_test_support.h"

namespace tessaron::service {
namespace {

using planner_testing::ReadCase;

TEST(PlannerReadsToldListeners, WhomAVerbOfTellingOrTrainingAddressesAfterWhoAsksSaidFirst) {
  planner_testing::expect_reads({
      {{"Soy enfermera y tengo que capacitar a los voluntarios del hospital. Necesito una presentación sobre higiene de manos: "
        "guantes, jabón. 6 diapositivas."},
       std::nullopt, std::nullopt, 6, std::nullopt, "los voluntarios del hospital"},
      {{"Je suis animateur et je dois présenter aux bénévoles notre nouveau catalogue. Préparez une présentation sur le "
        "catalogue avec : recherche, réservations. 5 diapositives."},
       std::nullopt, std::nullopt, 5, std::nullopt, "les bénévoles"},
      {{"I'm a pharmacist and I've been asked to give a brief talk to new carers' families about medicines at home. Topics: "
        "storage, doses. 5 slides."},
       std::nullopt, std::nullopt, 5, std::nullopt, "new carers' families"},
      {{"我在图书馆工作，下个月想给小学生们上两节课。主题是怎么查资料，内容包括目录、关键词。做5页。"}, std::nullopt, std::nullopt, 5,
       std::nullopt, "小学生们"},
      {{"मैं स्कूल में पढ़ाती हूँ और मुझे बच्चों के माता-पिता को नई बस सेवा के बारे में बताना है। कृपया 5 स्लाइड बनाइए जिनमें ये हों: रूट, समय।"},
       std::nullopt, std::nullopt, 5, std::nullopt, "बच्चों के माता-पिता"},
      // Nouns joined by "और" are one group of listeners, no clause of its own.
      {{"मुझे माता-पिता और बच्चों को नई बस सेवा के बारे में बताना है। कृपया 5 स्लाइड बनाइए"}, std::nullopt, std::nullopt, 5, std::nullopt,
       "माता-पिता और बच्चों"},
      {{"Sou professora e tenho de explicar aos pais da turma as novas regras. Preciso de uma apresentação sobre o recreio: "
        "horários, lanches. 5 diapositivos."},
       std::nullopt, std::nullopt, 5, std::nullopt, "os pais da turma"},
  });
}

TEST(PlannerReadsToldListeners, WhatStandsBesideThemIsNoneOfThem) {
  planner_testing::expect_reads({
      // When they watch, said before them.
      {{"다음 달 총회 때 회원들께 보여드릴 자료가 필요해요. 주제는 올해 예산이고, 수입, 지출 순서로 넣어 주세요. 5장이면 돼요."}, std::nullopt,
       std::nullopt, std::nullopt, std::nullopt, "회원들"},
      // The count asked for, said right after them.
      {{"อยากได้สไลด์เรื่องการประหยัดไฟ สำหรับผู้สูงอายุในชุมชน 5 สไลด์ค่ะ หัวข้อ: ปิดไฟ, ถอดปลั๊ก"}, std::nullopt, std::nullopt, std::nullopt,
       std::nullopt, "ผู้สูงอายุในชุมชน"},
      // What they are asked for.
      {{"I'm pitching to the regional arts board for funding next month. I need a deck about our mural project: history, costs. "
        "7 slides."},
       std::nullopt, std::nullopt, 7, std::nullopt, "the regional arts board"},
  });
}

TEST(PlannerReadsToldListeners, DeckSentToPeopleAndUnitsThatNameNoOne) {
  planner_testing::expect_reads({
      {{"Slides on composting please: bins, worms, 6 slides", "Oh, also it's going to our garden club"}, std::nullopt, std::nullopt, 6,
       std::nullopt, "our garden club"},
      // English "per" counts by a unit: the listeners said before stay.
      {{"I need slides for the sales team on travel rules", "items: flights, hotels, and per person limits for dinners"}, std::nullopt,
       std::nullopt, std::nullopt, std::nullopt, "the sales team"},
      // Italian "per" still leads to whom.
      {{"Mi serve una presentazione sul riciclo per i nonni del quartiere. 5 slide"}, std::nullopt, std::nullopt, 5, std::nullopt,
       "i nonni del quartiere"},
  });
}

}  // namespace
}  // namespace tessaron::service
