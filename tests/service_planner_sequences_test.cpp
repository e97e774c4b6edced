// Points said in order with words and verbs of order, and sentences that end on a figure.
#include "planner_test_support.h"

namespace tessaron::service {
namespace {

using planner_testing::ReadCase;
using Points = std::vector<std::string>;

TEST(PlannerReadsSequences, AStopAfterAFigureEndsTheSentenceUnlessTheLanguageWritesOrdinalsSo) {
  planner_testing::expect_reads({
      {{"I need slides about tides for my class of year 6. The moon, high tide and low tide. Nine slides."},
       "Tides", Points{"The moon", "high tide", "low tide"}, 9, "en", "my class of year 6"},
      {{"Saya butuh slide tentang fotosintesis untuk kelas 7. Bahas klorofil, cahaya matahari dan oksigen."},
       "Fotosintesis", Points{"klorofil", "cahaya matahari", "oksigen"}, {}, "id", "kelas 7"},
      {{"Cần slide về động đất cho học sinh lớp 9. Nói về mảng kiến tạo, sóng địa chấn và cách phòng tránh."},
       "Động đất", Points{"mảng kiến tạo", "sóng địa chấn", "cách phòng tránh"}, {}, "vi", "học sinh lớp 9"},
      {{"Necesito diapositivas sobre los volcanes para el grupo 4. Magma, erupciones y ceniza."},
       "Los volcanes", Points{"Magma", "erupciones", "ceniza"}, {}, "es", "el grupo 4"},
      {{"Ich brauche eine Präsentation über Vulkane für die 9. Klasse mit Magma, Ausbrüchen und Schutz."},
       {}, Points{"Magma", "Ausbrüchen", "Schutz"}, {}, "de", "die 9. Klasse"},
  });
}

}  // namespace
}  // namespace tessaron::service
