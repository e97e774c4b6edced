// A later message that changes the subject: a verb of changing with the subject's noun and what it becomes,
// a verb of naming with the deck, or the noun first and the verb last. Everything else read stays.
#include "planner_test_support.h"

namespace tessaron::service {
namespace {

using planner_testing::ReadCase;
using Points = std::vector<std::string>;

TEST(PlannerReadsRenames, AChangedSubjectBecomesTheTitleAndTheRestStays) {
  planner_testing::expect_reads({
      {{"Apresentação sobre chá para clientes.", "8 slides. Inclui origem e preparo.",
        "Na verdade muda o tema pra 'Chá verde em casa', mantém o resto."},
       "Chá verde em casa", Points{"origem", "preparo"}, 8, "pt", "clientes", {}},
      {{"Presentation on tea for customers.", "8 slides: origin, brewing.", "Actually change the topic to \"Green tea at home\", keep the rest."},
       "Green tea at home", Points{"origin", "brewing"}, 8, "en", "customers", {}},
      {{"Präsentation über Tee: Herkunft, Zubereitung.", "Ändere das Thema zu „Grüner Tee“."},
       "Grüner Tee", Points{"Herkunft", "Zubereitung"}, {}, "de", {}, {}},
      {{"Presentasi tentang teh: asal, penyeduhan.", "Ganti judulnya jadi Teh hijau."}, "Teh hijau", Points{"asal", "penyeduhan"}, {}, "id", {}, {}},
      {{"Presentation on tea for customers: origin, brewing.", "Call it \"Tea time\". The rest is fine."},
       "Tea time", Points{"origin", "brewing"}, {}, "en", "customers", {}},
      {{"Presentation on tea: origin, brewing.", "Rename the deck to Tea basics."}, "Tea basics", Points{"origin", "brewing"}, {}, "en", {}, {}},
      {{"Presentation on tea: origin, brewing.", "Call it \"Tea time\"."}, "Tea time", Points{"origin", "brewing"}, {}, "en", {}, {}},
      {{"お茶についてのプレゼンをお願いします。", "テーマを「緑茶の楽しみ方」に変えてください。"}, "緑茶の楽しみ方", {}, {}, "ja", {}, {}},
      {{"차에 대한 발표 자료 만들어 주세요.", "제목을 녹차 이야기로 바꿔 주세요."}, "녹차 이야기", {}, {}, "ko", {}, {}},
      {{"做一个关于茶的PPT", "把主题改成绿茶文化吧"}, "绿茶文化", {}, {}, "zh", {}, {}},
      {{"Presentación sobre té: origen, preparación.", "Cambia el título a «Té de montaña»."}, "Té de montaña", {}, {}, "es", {}, {}},
      {{"Presentation about tea, 8 slides: history, types.", "Actually the topic should be coffee."}, "Coffee", Points{"history", "types"}, 8, "en", {}, {}},
      {{"Präsentation über Tee: Geschichte, Sorten.", "Das Thema soll Kaffee sein."}, "Kaffee", {}, {}, "de", {}, {}},
      // A title named in the opening message is the title.
      {{"Make a deck about tea, 8 slides. Call it \"Tea time\"."}, "Tea time", Points{}, 8, "en", {}, {}},
  });
}

TEST(PlannerReadsRenames, AChangedAudienceNamesTheNewListeners) {
  planner_testing::expect_reads({
      {{"Deck about kites, 8 slides: frames, tails.", "Change the audience to teenagers."}, "Kites", Points{"frames", "tails"}, 8, "en", "teenagers", {}},
      {{"Präsentation über Drachen: Rahmen, Schnüre.", "Ändere die Zielgruppe auf Lehrer."}, {}, {}, {}, "de", "Lehrer", {}},
      {{"Presentación sobre cometas: marcos, colas.", "Cambia el público a niños de primaria."}, {}, {}, {}, "es", "niños de primaria", {}},
      // A slide of that name is no audience.
      {{"Deck about kites for kids: frames, tails.", "Change the title slide to include a photo."}, "Kites", {}, {}, "en", "kids", {}},
  });
}

TEST(PlannerReadsRenames, ALaterLabelOrQuotedTitleNamesTheSubjectWithItsOwnColon) {
  planner_testing::expect_reads({
      // What the first message told was context; the later label names the deck.
      {{"Our school is starting a garden club and I have to present it on Friday.", "Title: \"Seeds: from packet to plate\". Six slides."},
       "Seeds: from packet to plate", {}, 6, "en", {}, {}},
      {{"Trabalho numa biblioteca e tenho de apresentar algo sobre leitura.", "Título: \"Ler em voz alta: porquê e como\""},
       "Ler em voz alta: porquê e como", {}, {}, "pt", {}, {}},
      {{"Lucrez la o bibliotecă și trebuie să vorbesc despre lectură.", "Titlul: „Cititul cu voce tare: de ce și cum”. Șase slide-uri."},
       "Cititul cu voce tare: de ce și cum", {}, 6, {}, {}, {}},
      {{"Presentation on tea: origin, brewing.", "Topic: herbal infusions"}, "Herbal infusions", {}, {}, "en", {}, {}},
      // The deck said to be about something names it, and the rest of the message stays points.
      {{"Our club is planning a winter market and I'll present the plans.",
        "The presentation is about the 2026 craft & food fair. I want to cover stall fees, opening hours and parking."},
       "The 2026 craft & food fair", Points{"stall fees", "opening hours", "parking"}, {}, "en", {}, {}},
      {{"Mi empresa cambia de oficina y tengo que explicarlo al equipo.", "La presentación es sobre la mudanza a la nueva sede."},
       "La mudanza a la nueva sede", {}, {}, "es", {}, {}},
      // The deck said to be for someone, or too long, names no subject.
      {{"Presentation on tea: origin, brewing.", "The presentation is for new baristas."}, "Tea", {}, {}, "en", {}, {}},
      {{"Presentation on tea: origin, brewing.", "The deck is too long, make it 5 slides."}, "Tea", {}, 5, "en", {}, {}},
      // A part of the deck named in quotes is a point, no new subject.
      {{"Presentation on tea for customers: origin, brewing.", "Add a slide titled \"Iced tea\"."}, "Tea", {}, {}, "en", {}, {}},
  });
}

TEST(PlannerReadsRenames, AVerbOfNamingWithoutTheDeckOrAPlaceholderChangesNoSubject) {
  planner_testing::expect_reads({
      {{"Presentation on tea: origin, brewing.", "Name the risks."}, "Tea", {}, {}, "en", {}, {}},
      {{"Presentation on tea: origin, brewing.", "Make the title shorter."}, "Tea", {}, {}, "en", {}, {}},
      {{"Presentation on tea: origin, brewing.", "Change the title to something catchier."}, "Tea", {}, {}, "en", {}, {}},
      {{"Presentation about tea, 8 slides: history, types.", "The title should be shorter."}, "Tea", {}, {}, "en", {}, {}},
      {{"Presentation about tea, 8 slides: history, types.", "The subject must be covered well."}, "Tea", {}, {}, "en", {}, {}},
      {{"Presentation on tea for customers: origin, brewing.", "Change the tone to casual."}, "Tea", Points{"origin", "brewing"}, {}, "en", {}, {}},
  });
}

}  // namespace
}  // namespace tessaron::service
