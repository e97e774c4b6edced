// A point dropped however the dropping is said: in the passive or as not needed after it, by an impersonal
// verb before it, or by a particle after it among the points; a word of translating among the points stays one.
#include "planner_test_support.h"

namespace tessaron::service {
namespace {

using planner_testing::ReadCase;
using Points = std::vector<std::string>;

TEST(PlannerReadsDropsSaid, APointSaidToGoInThePassiveOrAsNotNeededIsDropped) {
  planner_testing::expect_reads({
      {{"Tolong bikin presentasi tentang kopi, 7 slide.", "Poinnya: sejarah, jenis biji, harga, dan penyimpanan.", "Harga dihapus aja."},
       {}, Points{"sejarah", "jenis biji", "penyimpanan"}, 7, "id", {}, {}},
      {{"Presentación sobre café, 7 diapositivas: historia, granos, precio, almacenamiento.", "El precio se quita."},
       {}, Points{"historia", "granos", "almacenamiento"}, 7, "es", {}, {}},
      {{"Presentación sobre té, 7 diapositivas: origen, variedades, precio.", "Se puede quitar el precio."},
       {}, Points{"origen", "variedades"}, 7, "es", {}, {}},
      {{"Apresentação sobre chá, 7 slides: história, variedades, preço.", "O preço pode ser retirado."},
       {}, Points{"história", "variedades"}, 7, "pt", {}, {}},
      {{"Präsentation über Tee, 7 Folien: Geschichte, Sorten, Preis.", "Der Preis ist nicht nötig."},
       {}, Points{"Geschichte", "Sorten"}, 7, "de", {}, {}},
      {{"Presentation on tea, 7 slides: history, varieties, price.", "The price is not needed."},
       {}, Points{"history", "varieties"}, 7, "en", {}, {}},
      {{"Présentation sur les cerfs-volants : histoire, cadres, queues.", "Pas besoin de l'histoire."},
       {}, Points{"cadres", "queues"}, {}, "fr", {}, {}},
      {{"Présentation sur les cerfs-volants : l'histoire, cadres, queues.", "Enlève histoire."}, {}, Points{"cadres", "queues"}, {}, "fr", {}, {}},
      {{"ทำพรีเซนต์เรื่องว่าว: ประวัติ, โครง, หาง", "ไม่ต้องมีประวัติ"}, {}, Points{"โครง", "หาง"}, {}, "th", {}, {}},
      {{"पतंग पर प्रेजेंटेशन: इतिहास, ढांचा, पूंछ।", "इतिहास की ज़रूरत नहीं है।"}, {}, Points{"ढांचा", "पूंछ"}, {}, "hi", {}, {}},
      // The passive alone names nothing to drop.
      {{"Presentation on tea, 7 slides: history, varieties, price.", "Dihapus."}, {}, Points{"history", "varieties", "price"}, 7, "en", {}, {}},
  });
}

TEST(PlannerReadsDropsSaid, AWordOfTranslatingAmongThePointsStaysAPoint) {
  planner_testing::expect_reads({
      {{"コーヒーについてのプレゼンをお願いします。", "ポイントは歴史、翻訳、豆の種類、価格です。", "価格は外してください。"},
       {}, Points{"歴史", "翻訳", "豆の種類"}, {}, "ja", {}, {}},
      {{"Presentation on AI at the office.", "Points: meeting notes, translation, code review."},
       {}, Points{"meeting notes", "translation", "code review"}, {}, "en", {}, {}},
      // Asked alone, it still asks for the translation.
      {{"Presentation on AI at the office: meeting notes, code review.", "Translate it."}, {}, Points{"meeting notes", "code review"}, {}, {}, {}, {}},
  });
}

TEST(PlannerReadsDropsSaid, AWordTurningToTheEditBeforeItsCommaIsNoPoint) {
  planner_testing::expect_reads({
      {{"Jag håller en kurs för nya odlare om bin i höst", "6 bilder. Ta upp: kupor, svärmning, honung och vinter", "förresten, stryk vinter"},
       {}, Points{"kupor", "svärmning", "honung"}, 6, {}, {}, {}},
      {{"Ich halte einen Kurs über Bienen, 6 Folien. Themen: Beuten, Schwärmen, Honig", "übrigens, lass Honig weg"},
       {}, Points{"Beuten", "Schwärmen"}, 6, "de", {}, {}},
      // Such a word among the items of a list stays an item.
      {{"Slides on Swedish words: förresten, lagom, fika"}, {}, Points{"förresten", "lagom", "fika"}, {}, "en", {}, {}},
  });
}

TEST(PlannerReadsDropsSaid, AnArabicOrdinalWithOrWithoutItsArticleNamesThePointByItsPlace) {
  planner_testing::expect_reads({
      {{"أريد عرضاً عن القهوة", "النقاط: تاريخ القهوة، طرق التحضير، الفوائد الصحية", "احذف النقطة الثالثة"},
       {}, Points{"تاريخ القهوة", "طرق التحضير"}},
      {{"أريد عرضاً عن القهوة", "النقاط: تاريخ القهوة، طرق التحضير، الفوائد الصحية", "احذف البند الأول واجعلها ست شرائح"},
       {}, Points{"طرق التحضير", "الفوائد الصحية"}, 6},
      // a point that holds an ordinal of its own is named by its words
      {{"أريد عرضاً عن القهوة", "النقاط: الموجة الثالثة للقهوة، طرق التحضير", "احذف طرق التحضير"}, {}, Points{"الموجة الثالثة للقهوة"}},
  });
}

}  // namespace
}  // namespace tessaron::service
