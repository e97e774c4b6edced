// What people say around the request: who they are or what they run, why they want a language or a
// count, and when the deck is due. None of it is the subject, a point or the listeners.
#include "planner_test_support.h"

namespace tessaron::service {
namespace {

using planner_testing::ReadCase;
using Points = std::vector<std::string>;

TEST(PlannerReadsAsides, ASentenceAboutWhoAsksComesBeforeTheAsking) {
  planner_testing::expect_reads({
      {{"مرحبا، أنا ممرضة. أريد عرضًا تقديميًا عن غسل اليدين."}, "غسل اليدين", std::nullopt, std::nullopt, "en"},
      {{"Я учитель физики. Сделай, пожалуйста, презентацию. Тема: законы Ньютона"}, "Законы Ньютона", Points{}},
      {{"Jestem bibliotekarką. Przygotuj, proszę, prezentację. Temat: historia książki"}, "Historia książki", Points{}},
      {{"Jsem zdravotní sestra. Připrav prosím prezentaci. Téma: očkování dětí"}, "Očkování dětí", Points{}},
      {{"Bir kafem var. Kahve demleme yöntemleri hakkında bir sunum hazırlar mısın?"}, "Kahve demleme yöntemleri"},
      {{"Soy entrenador de fútbol juvenil. Necesito diapositivas sobre la hidratación."}, "La hidratación"},
      {{"Saya punya toko roti kecil. Tolong buatkan presentasi tentang kebersihan dapur."}, "Kebersihan dapur"},
      {{"저는 간호사예요. 손 씻기에 대한 발표 자료를 만들어 주세요."}, "손 씻기"},
  });
}

TEST(PlannerReadsAsides, AClauseAboutWhoAsksJoinedBeforeTheAsking) {
  planner_testing::expect_reads({
      {{"मैं एक नर्स हूँ और मुझे हाथ धोने के तरीकों पर स्लाइड चाहिए।"}, "हाथ धोने के तरीकों"},
      {{"I'm a volunteer firefighter and I need slides on kitchen fire safety."}, "Kitchen fire safety"},
      {{"Je suis pharmacienne et je voudrais une présentation sur les antibiotiques."}, "Les antibiotiques"},
      {{"Ik ben verpleegkundige en ik wil een presentatie over handhygiëne."}, "Handhygiëne"},
  });
}

TEST(PlannerReadsAsides, AReasonBesideAnEditIsNoPoint) {
  planner_testing::expect_reads({
      {{"Slides sobre reciclagem", "meus vizinhos", "papel, vidro, plástico", "faz em espanhol, afinal muitos são da Bolívia"},
       std::nullopt, Points{"papel", "vidro", "plástico"}, std::nullopt, "es"},
      {{"Eine Präsentation über Bienenhaltung", "unser Imkerverein", "Beuten, Schwarmkontrolle, Honigernte",
        "mach sie bitte auf Englisch, die meisten Gäste kommen aus Irland"},
       std::nullopt, Points{"Beuten", "Schwarmkontrolle", "Honigernte"}, std::nullopt, "en"},
      {{"Una presentazione sulla vendemmia", "i turisti", "raccolta, pigiatura, fermentazione",
        "falla in inglese, dato che molti ospiti sono stranieri"},
       std::nullopt, Points{"raccolta", "pigiatura", "fermentazione"}, std::nullopt, "en"},
      {{"Bài thuyết trình về trà sen", "khách du lịch", "ướp trà, pha trà, thưởng trà",
        "làm bằng tiếng Anh, vì nhiều khách là người nước ngoài"},
       std::nullopt, Points{"ướp trà", "pha trà", "thưởng trà"}, std::nullopt, "en"},
      {{"A deck on composting, it's for tomorrow", "my neighbours", "bins, worms, what not to add",
        "make it in Spanish, most of them grew up in Peru"},
       "Composting", Points{"bins", "worms", "what not to add"}, std::nullopt, "es"},
  });
}

TEST(PlannerReadsAsides, AClauseOfWhenTheDeckIsDueIsNoPoint) {
  planner_testing::expect_reads({
      {{"Apresentação sobre abelhas nativas, 6 slides, é pra sexta-feira"}, "Abelhas nativas", Points{}, 6, "pt"},
      {{"Une présentation sur les abeilles sauvages, 6 diapositives, c'est pour vendredi"}, "Les abeilles sauvages", Points{}, 6, "fr"},
      {{"Una presentación sobre los volcanes, es para mañana"}, "Los volcanes", Points{}, std::nullopt, "es"},
  });
}

}  // namespace
}  // namespace tessaron::service
