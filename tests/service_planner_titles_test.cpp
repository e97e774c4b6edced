// The subject as a title: a quoted title kept whole, a heading over a list, and the words of asking
// around a subject left off.
#include "planner_test_support.h"

namespace tessaron::service {
namespace {

using planner_testing::ReadCase;
using Points = std::vector<std::string>;

TEST(PlannerReadsTitles, AQuotedTitleIsOneUnitInEveryKindOfQuotes) {
  planner_testing::expect_reads({
      // A colon, a comma or a dash inside the quotes splits nothing; the marks go.
      {{"Make a deck on «Urban gardens: a starter guide», 6 slides"}, "Urban gardens: a starter guide", Points{}, 6, "en", {}, {}},
      {{"Präsentation zum Thema „Wasser, Quelle des Lebens“ bitte, 8 Folien"}, "Wasser, Quelle des Lebens", Points{}, 8, "de", {}, {}},
      {{"Prepara una presentación sobre \"Café: historia y cultura\" para mis alumnos"},
       "Café: historia y cultura", Points{}, {}, "es", "mis alumnos", {}},
      {{"Сделай презентацию на тему «Космос: первые шаги», 8 слайдов"}, "Космос: первые шаги", Points{}, 8, {}, {}, {}},
      {{"Prezentacja pod tytułem „Pszczoły: życie ula”, 7 slajdów"}, "Pszczoły: życie ula", Points{}, 7, {}, {}, {}},
      {{"Una presentazione dal titolo «Il vino, dalla vigna alla tavola» per gli studenti del liceo, 9 slide"},
       "Il vino, dalla vigna alla tavola", Points{}, 9, {}, "gli studenti del liceo", {}},
      {{"Preciso de uma apresentação, tema 'Energia solar: mitos e fatos', para os vizinhos"},
       "Energia solar: mitos e fatos", Points{}, {}, "pt", "os vizinhos", {}},
      // After a colon that closes the request, a quote that ends it is the title.
      {{"We need a deck for the gala: 'Ten years: a look back'"}, "Ten years: a look back", Points{}, {}, "en", {}, {}},
      // An apostrophe in the title is no closing mark.
      {{"Slides titled 'The baker's guide: rye and spelt', 5 slides"}, "The baker's guide: rye and spelt", Points{}, 5, "en", {}, {}},
  });
}

TEST(PlannerReadsTitles, QuotesThatOnlySetAWordApartAreNoTitle) {
  planner_testing::expect_reads({
      // The clause goes on after the quote with words of its own: the subject is read as before.
      {{"Make a presentation about 'slow travel' and its effect on small towns"}, {}, {}, {}, "en", {}, {}},
      // A quote after a colon that does not close the request names a point, not the title.
      {{"A deck on composting. Cover: 'hot' versus 'cold' piles, worms"}, "Composting", {}, {}, "en", {}, {}},
  });
}

}  // namespace
}  // namespace tessaron::service
