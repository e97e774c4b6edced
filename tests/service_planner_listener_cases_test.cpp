// Listeners named inside a sentence by a case ending, a postposition or a preposition of place before whom,
// rather than by a label.
#include "planner_test_support.h"

namespace tessaron::service {
namespace {

using planner_testing::ReadCase;

TEST(PlannerReadsListenerCases, ListenersByCaseOrPostpositionBeforeAVerbOfShowing) {
  planner_testing::expect_reads({
      // Hindi: the one who speaks closes the words before them; a place may stand between "को" and the verb.
      {{"मैं डॉक्टर हूँ और कल मुझे अभिभावकों के सामने बच्चों की नींद पर presentation देनी है"}, std::nullopt, std::nullopt,
       std::nullopt, std::nullopt, "अभिभावकों"},
      {{"जल संरक्षण पर slides बनाओ, इसे किसानों को ग्राम सभा में समझाना है"}, std::nullopt, std::nullopt, std::nullopt,
       std::nullopt, "किसानों"},
      // Turkish: the talk as the object before the dative, and a dative before "yönelik".
      {{"Geri dönüşüm hakkında bir sunum hazırla", "Bu eğitimi fabrikadaki yeni işçilere vereceğim"}, std::nullopt,
       std::nullopt, std::nullopt, std::nullopt, "fabrikadaki yeni işçilere"},
      {{"Üniversite öğrencilerine yönelik bir 'Zaman Yönetimi' sunumu istiyorum"}, "Zaman Yönetimi", std::nullopt,
       std::nullopt, std::nullopt, "Üniversite öğrencilerine"},
      // Hungarian: a plural dative with a kind of presentation or a verb of holding a talk.
      {{"Nyugdíjas szomszédoknak kellene egy bemutató a komposztálásról"}, std::nullopt, std::nullopt, std::nullopt,
       std::nullopt, "Nyugdíjas szomszédoknak"},
      {{"Szia, egy előadás kellene a magyar sajtokról"}, std::nullopt, std::nullopt, std::nullopt, std::nullopt, nullptr},
  });
}

TEST(PlannerReadsListenerCases, ListenersInFrontOfWhomATalkIsGiven) {
  planner_testing::expect_reads({
      {{"Nächsten Monat halte ich einen Vortrag vor dem Elternbeirat über gesunde Pausenbrote"}, std::nullopt, std::nullopt,
       std::nullopt, std::nullopt, "dem Elternbeirat"},
      {{"Wir brauchen eine Präsentation vor der Geschäftsleitung zum neuen Lagerkonzept"}, std::nullopt, std::nullopt,
       std::nullopt, std::nullopt, "der Geschäftsleitung"},
      {{"Буду выступать перед студентами колледжа о правилах пожарной безопасности"}, std::nullopt, std::nullopt,
       std::nullopt, std::nullopt, "студентами колледжа"},
      {{"Завтра выступаю перед волонтёрами приюта."}, std::nullopt, std::nullopt, std::nullopt, std::nullopt,
       "волонтёрами приюта"},
      // "vor" before a time says when.
      {{"Ich halte einen Vortrag über Wildbienen vor dem Wochenende"}, std::nullopt, std::nullopt, std::nullopt, std::nullopt,
       nullptr},
  });
}

TEST(PlannerReadsListenerCases, TrainedPeopleAndTheAudienceWordWithAFutureCopula) {
  planner_testing::expect_reads({
      {{"Quero 8 diapositivos sobre primeiros socorros para treinar os monitores do acampamento."}, std::nullopt, std::nullopt,
       8, std::nullopt, "os monitores do acampamento"},
      {{"Necesito una presentación sobre reciclaje para capacitar a los voluntarios del comedor."}, std::nullopt, std::nullopt,
       std::nullopt, std::nullopt, "los voluntarios del comedor"},
      {{"Faz uma apresentação sobre poupança doméstica", "O público vai ser a equipa da loja"}, std::nullopt, std::nullopt,
       std::nullopt, std::nullopt, "a equipa da loja"},
      {{"Hazme una presentación sobre huertos urbanos", "El público va a ser los vecinos del bloque"}, std::nullopt,
       std::nullopt, std::nullopt, std::nullopt, "los vecinos del bloque"},
      {{"אני צריך מצגת על חיסכון באנרגיה", "הקהל הוא עובדי המפעל"}, std::nullopt, std::nullopt, std::nullopt, std::nullopt,
       "עובדי המפעל"},
      // A Vietnamese compound keeps its last syllable, though it spells a short thanks elsewhere.
      {{"Làm slide về phòng cháy chữa cháy", "Người xem là bảo vệ của công ty"}, std::nullopt, std::nullopt, std::nullopt,
       std::nullopt, "bảo vệ của công ty"},
      // Training is also a subject: "formar" with no people after it names none.
      {{"Preciso de uma apresentação sobre como formar equipas ágeis"}, std::nullopt, std::nullopt, std::nullopt, std::nullopt,
       nullptr},
  });
}

TEST(PlannerReadsListenerCases, ForWrittenOnTheNounAndADativeBeforeWhatTheyAreTold) {
  planner_testing::expect_reads({
      // Arabic "لل" on a sound plural, its adjective, and a possessive with its hamza seated.
      {{"أريد عرضا عن الطاقة الشمسية للمتطوعين الجدد في الجمعية"}, "الطاقة الشمسية", std::nullopt, std::nullopt,
       std::nullopt, "المتطوعين الجدد في الجمعية"},
      {{"أحتاج عرضا عن التسويق الرقمي لزملائي في الفرع الجديد"}, "التسويق الرقمي", std::nullopt, std::nullopt, std::nullopt,
       "زملائي في الفرع الجديد"},
      // Russian: the dative ends where what they are told of opens, and that stays the subject.
      {{"Мне надо рассказать соседям по дому о раздельном сборе мусора"}, std::nullopt, std::nullopt, std::nullopt,
       std::nullopt, "соседям по дому"},
      {{"Нужно рассказать ученикам пятых классов про вулканы"}, std::nullopt, std::nullopt, std::nullopt, std::nullopt,
       "ученикам пятых классов"},
      // A noun that is no plural of people after "لل" names no one.
      {{"أريد عرضا عن أهمية الماء للزراعة"}, std::nullopt, std::nullopt, std::nullopt, std::nullopt, nullptr},
  });
}

}  // namespace
}  // namespace tessaron::service
