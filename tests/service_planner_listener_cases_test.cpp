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

namespace tessaron::service {
namespace {

TEST(PlannerReadsListenerCases, WhomADeckIsPresentedPitchedOrGivenTo) {
  planner_testing::expect_reads({
      // The one who asks presenting it: a sentence of whom, an occasion after them none of them.
      {{"I need slides on budgeting basics. I'm presenting them to new apprentices at the induction day"}, std::nullopt,
       std::nullopt, std::nullopt, std::nullopt, "new apprentices"},
      // A verb of presenting, its own object, then "to" and whoever the phrase names, with a place of theirs.
      {{"We run a small brewery and we're pitching our tasting tour to hotel concierges in the old town. 6 slides"},
       std::nullopt, std::nullopt, 6, std::nullopt, "hotel concierges in the old town"},
      {{"I'm pitching our new app to win more subscribers. 5 slides"}, std::nullopt, std::nullopt, 5, std::nullopt, nullptr},
      // Giving or holding a talk to them.
      {{"I have to deliver a talk to second-year nursing students about sleep hygiene. 9 slides"}, "Sleep hygiene",
       std::nullopt, 9, std::nullopt, "second-year nursing students"},
      {{"Ik geef een presentatie aan de nieuwe vrijwilligers over brandveiligheid. 6 dia's"}, std::nullopt, std::nullopt, 6,
       std::nullopt, "de nieuwe vrijwilligers"},
      {{"Tolong buatkan presentasi tentang daur ulang, nanti saya tampilkan di depan warga kampung. 6 slide"}, std::nullopt,
       std::nullopt, 6, std::nullopt, "warga kampung"},
  });
}

TEST(PlannerReadsListenerCases, AnOccasionIsNoAudienceNorPartOfIt) {
  planner_testing::expect_reads({
      {{"Slides for my parents' 40th wedding anniversary: how they met, the farm, the grandkids"}, std::nullopt,
       std::nullopt, std::nullopt, std::nullopt, nullptr},
      {{"Diapositivas para la boda de mi hermana: cómo se conocieron, el viaje, las fotos"}, std::nullopt, std::nullopt,
       std::nullopt, std::nullopt, nullptr},
      // The people of an occasion are listeners all the same.
      {{"A deck for the wedding guests: how they met, the trip, photos"}, std::nullopt, std::nullopt, std::nullopt,
       std::nullopt, "the wedding guests"},
      {{"Slides on first aid", "for new scout leaders at the spring camp. cuts, burns, sprains"}, std::nullopt,
       std::nullopt, std::nullopt, std::nullopt, "new scout leaders"},
  });
}

TEST(PlannerReadsListenerCases, AGroupSaidAsASentenceOfItsOwn) {
  planner_testing::expect_reads({
      {{"Mushroom foraging for beginners — safety, common species, where to look. Our walking club. Six slides."},
       std::nullopt, std::nullopt, 6, std::nullopt, "Our walking club"},
      {{"Presentación sobre el compostaje. Mi grupo de jardinería. 5 diapositivas."}, std::nullopt, std::nullopt, 5,
       std::nullopt, "Mi grupo de jardinería"},
      // A run of such sentences are items.
      {{"Slides about our shop. Our story. Our customers. Our plans. 6 slides"}, std::nullopt, std::nullopt, 6, std::nullopt,
       nullptr},
      // In an answer: the listeners and their ages, then what the deck holds.
      {{"Can you make slides about knots?", "the cub scouts, ages 7-9. reef knot, sheet bend. 5 slides"}, std::nullopt,
       std::vector<std::string>{"reef knot", "sheet bend"}, 5, std::nullopt, "the cub scouts, ages 7-9"},
  });
}

TEST(PlannerReadsListenerCases, LabelsCasesAndCoursesNameWhoWatches) {
  planner_testing::expect_reads({
      {{"Slides on recycling", "who's watching: grandparents from the choir"}, std::nullopt, std::nullopt, std::nullopt,
       std::nullopt, "grandparents from the choir"},
      {{"Tee esitys kierrätyksestä, yleisönä eläkeläiset, 5 diaa"}, std::nullopt, std::nullopt, 5, std::nullopt,
       "eläkeläiset"},
      {{"Induction briefing for the night crew: badges, exits, first aid"}, "Induction briefing",
       std::vector<std::string>{"badges", "exits", "first aid"}, std::nullopt, std::nullopt, "the night crew"},
      // A list line that is a label's own name is an item; the board after "para" watches.
      {{"Presentación: Plan de ventas 2026.\n- Mercado\n- Público objetivo\n- Canales\nSeis diapositivas, para la junta directiva."},
       std::nullopt, std::vector<std::string>{"Mercado", "Público objetivo", "Canales"}, 6, std::nullopt,
       "la junta directiva"},
      {{"Une présentation sur le compost pour mes voisins svp"}, std::nullopt, std::nullopt, std::nullopt, std::nullopt,
       "mes voisins"},
      {{"Una presentazione sul compost per la mia classe per favore"}, std::nullopt, std::nullopt, std::nullopt, std::nullopt,
       "la mia classe"},
      {{"A deck on game theory, 8 slides, for our economics seminar"}, std::nullopt, std::nullopt, 8, std::nullopt,
       "our economics seminar"},
      {{"Geri dönüşüm hakkında ortaokul öğrencilerine 6 slaytlık bir sunum hazırlar mısın?"}, std::nullopt, std::nullopt, 6,
       std::nullopt, "ortaokul öğrencilerine"},
      {{"Készíts egy 6 diás bemutatót a méhekről a szomszédaimnak"}, std::nullopt, std::nullopt, 6, std::nullopt,
       "a szomszédaimnak"},
      {{"Jag ska prata om källsortering för nyinflyttade i området. 6 bilder."}, std::nullopt, std::nullopt, 6, std::nullopt,
       "nyinflyttade i området"},
      {{"Jag ska prata om budgeten för nästa år. 5 bilder."}, std::nullopt, std::nullopt, 5, std::nullopt, nullptr},
  });
}

}  // namespace
}  // namespace tessaron::service
