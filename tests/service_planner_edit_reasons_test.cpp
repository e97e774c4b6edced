// Follow-ups that give a reason beside an edit of the points or a change of language, and that add a point with its
// place said in a clause of its own, in many languages.
#include "planner_test_support.h"

namespace tessaron::service {
namespace {

using Points = std::vector<std::string>;

// Feeds short conversations to expect_reads together with the points, and in some rows the
// language, that must be read from them. A row holds the user's messages in order, the last being
// the follow-up under test, and the expected list is the whole list after it, order included.
// Words that only explain the request must leave no trace. In "swap the last two, the bakery came
// before dad" the swap alone turns "meeting dad, the bakery" into "the bakery, meeting dad";
// acting on the second clause as well could undo the move or add a fifth point.
TEST(PlannerReadsEditReasons, AClauseSpeakingOfTwoPointsBesideAMoveIsItsReason) {
  planner_testing::expect_reads({
      {{"slides on my mum's life story", "her school years, the army, meeting dad, the bakery",
        "swap the last two, the bakery came before dad"},
       {}, Points{"her school years", "the army", "the bakery", "meeting dad"}},
      {{"slides on my mum's life story", "her school years, the army, meeting dad, the bakery",
        "swap the last two, she opened the bakery before she met dad"},
       {}, Points{"her school years", "the army", "the bakery", "meeting dad"}},
      // a point that names none of the others is still added beside a move
      {{"slides on my mum's life story", "her school years, the army, meeting dad, the bakery",
        "put the bakery first, and add her retirement"},
       {}, Points{"the bakery", "her school years", "the army", "meeting dad", "her retirement"}},
  });
}

// The clause after the comma says what is lacking, so neither "time" nor its counterpart in the
// other languages may become a point or a second drop. Four points go in and three come out, the
// rest in their old order. The dropped point has to match even when the request adds an article:
// "das Gehen" removes "Gehen", "el levado" removes "levado".
TEST(PlannerReadsEditReasons, WhatIsMissingSaidBesideADropIsItsReason) {
  planner_testing::expect_reads({
      {{"slides on my mum's life story", "her school years, the army, meeting dad, the bakery", "drop the army, there is no time"},
       {}, Points{"her school years", "meeting dad", "the bakery"}},
      {{"Folien über Brot: Mehl, Kneten, Gehen, Backen", "streich das Gehen, dafür fehlt die Zeit"},
       {}, Points{"Mehl", "Kneten", "Backen"}},
      {{"diapositivas sobre pan: harina, amasado, levado, horneado", "quita el levado, no hay tiempo"},
       {}, Points{"harina", "amasado", "horneado"}},
      {{"presentasi tentang roti: tepung, menguleni, fermentasi, memanggang", "hapus fermentasi, waktunya tidak ada"},
       {}, Points{"tepung", "menguleni", "memanggang"}},
  });
}

// Here the reason comes first and the request last, so the comma before the question must not make
// the statement a point. The language follows the request, not the place in the reason: Lyon is
// mentioned, but "auf Französisch" gives "fr". The points stay in the language they were typed in.
// The empty braces before the code fill the count's slot, as no count was asked for.
TEST(PlannerReadsEditReasons, AStatementBeforeALanguageAskedForIsItsReason) {
  planner_testing::expect_reads({
      {{"diapositivas sobre pan: harina, amasado, levado", "oye, la mitad de mis alumnos son de Brasil, ¿puedes hacerla en portugués?"},
       {}, Points{"harina", "amasado", "levado"}, {}, "pt"},
      {{"Folien über Brot: Mehl, Kneten, Gehen", "moment, die meisten Gäste kommen aus Lyon, kannst du es auf Französisch machen?"},
       {}, Points{"Mehl", "Kneten", "Gehen"}, {}, "fr"},
  });
}

// "one", "satu" or "un" before the colon counts the new points; it is neither a point nor a slide
// count. The item ends at the comma, and the clause after it only places it: brewing was third, so
// grinders takes third place and brewing moves to fourth.
TEST(PlannerReadsEditReasons, APointAddedAfterAColonIsPutWhereTheNextClauseSays) {
  planner_testing::expect_reads({
      {{"slides about coffee: sourcing, roasting, brewing, tasting", "tambah satu: penggiling, taruh sebelum brewing"},
       {}, Points{"sourcing", "roasting", "penggiling", "brewing", "tasting"}},
      {{"slides about coffee: sourcing, roasting, brewing, tasting", "tambahkan satu poin: penggiling, taruh sebelum brewing"},
       {}, Points{"sourcing", "roasting", "penggiling", "brewing", "tasting"}},
      {{"slides about coffee: sourcing, roasting, brewing, tasting", "ajoute encore un point : les moulins, mets-le avant brewing"},
       {}, Points{"sourcing", "roasting", "les moulins", "brewing", "tasting"}},
      {{"slides about coffee: sourcing, roasting, brewing, tasting", "thêm một ý: máy xay, đặt trước brewing"},
       {}, Points{"sourcing", "roasting", "máy xay", "brewing", "tasting"}},
      {{"slides about coffee: sourcing, roasting, brewing, tasting", "add one: grinders, put it before brewing"},
       {}, Points{"sourcing", "roasting", "grinders", "brewing", "tasting"}},
      // with no place said the item comes last
      {{"slides about coffee: sourcing, roasting, brewing, tasting", "tambah satu: penggiling"},
       {}, Points{"sourcing", "roasting", "brewing", "tasting", "penggiling"}},
  });
}

}  // namespace
}  // namespace tessaron::service
