// Clauses that ask nothing of the content: what ties them to another clause, no one in particular, the
// rest kept, who presents, where the deck is shown. None of them is a point; a point beside them stays.
#include "planner_test_support.h"

namespace tessaron::service {
namespace {

using planner_testing::ReadCase;
using Points = std::vector<std::string>;
using nlohmann::json;

// Each row is a chat: the strings in its first braces are successive messages, and the expected
// values hold after the last one. In the first Indonesian row "Pakai bahasa Inggris" gives "en"
// and "buat pelajar dari Jepang" gives the listeners, so the "soalnya" left between them must not
// turn into a point. The language expected is the one asked for, not the one written in. Points
// from an earlier message survive a later one, and an added point goes to the end: タイヤ comes
// third, after ブレーキ and チェーン.
TEST(PlannerReadsEmptyClauses, WordsThatTieAClauseToAnotherAreNoPoint) {
  planner_testing::expect_reads({
      // A reason read for its listeners and language leaves its connective behind.
      {{"Presentasi tentang sepeda lipat, 6 slide. Pakai bahasa Inggris ya, soalnya buat pelajar dari Jepang."},
       {}, Points{}, 6, "en", json("pelajar dari Jepang"), {}},
      {{"자전거 정비에 대해 9장짜리 발표 자료가 필요해요. 유학생 대상이라 영어로 만들어 주세요."},
       {}, Points{}, 9, "en", json("유학생"), {}},
      {{"Сделай презентацию про пчёл, 6 слайдов.", "Пункты: ульи, мёд.", "Так что сделай на японском."},
       {}, Points{"ульи", "мёд"}, 6, "ja", {}, {}},
      {{"اعمل لي عرضاً عن النحل، 6 شرائح", "فاجعله بالإنجليزية من فضلك."}, {}, Points{}, 6, "en", {}, {}},
      {{"做一个关于自行车保养的PPT，八页，讲刹车和链条。", "是给留学生看的，用英文做吧。"},
       {}, Points{"刹车", "链条"}, 8, "en", {}, {}},
      // "and also", alone before the point it adds.
      {{"テーマ：「自転車の整備」", "ブレーキ、チェーンを入れてください。", "それと、タイヤも追加で。"},
       {}, Points{"ブレーキ", "チェーン", "タイヤ"}, {}, "ja", {}, {}},
      // Near misses: a connective before content keeps the content.
      {{"Presentation on bees, 6 slides.", "Also add pollination."}, {}, Points{"pollination"}, 6, "en", {}, {}},
      {{"Presentasi tentang lebah, 6 slide: sarang, madu.", "Tambahkan juga penyerbukan."},
       {}, Points{"sarang", "madu", "penyerbukan"}, 6, "id", {}, {}},
  });
}

// A clause that denies any special audience must yield json(nullptr), not its own words as
// listeners, and must leave the points of the earlier message alone. The last two rows stop a
// match on the word "general" alone: "General public" is kept as the listeners, and "general
// relativity" stays a whole point beside "optics".
TEST(PlannerReadsEmptyClauses, NoOneOrNothingInParticularNamesNoPoint) {
  planner_testing::expect_reads({
      {{"Make a deck about beekeeping, 6 slides: hive types, smoke, honey harvest.", "No particular audience, just general."},
       {}, Points{"hive types", "smoke", "honey harvest"}, 6, "en", json(nullptr), {}},
      {{"Mach eine Präsentation über Imkerei, 6 Folien: Bienenstöcke, Honigernte.", "Keine bestimmte Zielgruppe, einfach allgemein."},
       {}, Points{"Bienenstöcke", "Honigernte"}, 6, "de", json(nullptr), {}},
      {{"Präsentation über Tee, 8 Folien. Allgemein gehalten."}, {}, Points{}, 8, "de", json(nullptr), {}},
      {{"Fais une présentation sur l'apiculture, 6 diapos : ruches, récolte.", "Pas de public particulier, en général."},
       {}, Points{"ruches", "récolte"}, 6, "fr", json(nullptr), {}},
      // The general public is an audience, and a point that opens with "general" is a point.
      {{"Deck about kites, 8 slides.", "General public."}, {}, {}, 8, "en", json("General public"), {}},
      {{"Presentation on physics, 6 slides: general relativity, optics."}, {}, Points{"general relativity", "optics"}, 6, "en", {}, {}},
  });
}

// Reading the language out of a sentence leaves scraps such as "se faz favor", "komplett" or
// "entirely", and none may become a point. The place of showing is neither point nor listeners, so
// the Lyon and Vienna rows expect null listeners. The Lyon row is one message with line breaks,
// where the labelled list after the language sentence must still give "Sicherheit" and "Kosten".
// The closing row uses {} for the points where the Portuguese row, which expects an empty list,
// spells out Points{}.
TEST(PlannerReadsEmptyClauses, PoliteWordsAndAWholeLanguageAreNoPoint) {
  planner_testing::expect_reads({
      {{"Olá, podia fazer-me uma apresentação sobre vinho do Porto?", "É para um grupo de turistas alemães, por isso em alemão, se faz favor."},
       {}, Points{}, {}, "de", {}, {}},
      {{"Thema: Radwege in Köln. 6 Folien.\nDie Präsentation wird in Lyon gezeigt, bitte komplett auf Französisch.\nPunkte: Sicherheit, Kosten."},
       {}, Points{"Sicherheit", "Kosten"}, 6, "fr", json(nullptr), {}},
      {{"Presentation on the Danube, 7 slides: shipping, floods.", "The slides will be shown in Vienna, entirely in German."},
       {}, Points{"shipping", "floods"}, 7, "de", json(nullptr), {}},
      // The deck said to be about something names it still.
      {{"Presentation on bees, 6 slides.", "The presentation will be given at school, about pollination."}, {}, {}, 6, "en", {}, {}},
  });
}

// The sentence on who presents sits between the request and the list, so dropping it must not stop
// the third message from being read. "Vou apresentar para os alunos da escola" gives the listeners
// without "para" but with their article, and "colmeias e mel" splits at "e" into two points. The
// Spanish row leaves its listeners as {}, unlike the Portuguese one.
TEST(PlannerReadsEmptyClauses, WhoPresentsSayingOnlyThatNamesTheListenersAlone) {
  planner_testing::expect_reads({
      {{"Faça uma apresentação sobre abelhas, 6 slides.", "Vou apresentar para os alunos da escola.", "Inclui colmeias e mel."},
       {}, Points{"colmeias", "mel"}, 6, "pt", json("os alunos da escola"), {}},
      {{"Haz una presentación sobre abejas, 6 diapositivas.", "Voy a presentar ante los vecinos del barrio.", "Incluye colmenas y miel."},
       {}, Points{"colmenas", "miel"}, 6, "es", {}, {}},
  });
}

// Dropping works by sentence, not by message. "We run a small toy shop and this is for a Saturday
// workshop" adds nothing, yet the sentence after it still sets the listeners to "parents", and the
// workshop does not take their place. In the kite club row the second sentence adds "safety rules"
// as the third point, without "Please add" or "too".
TEST(PlannerReadsEmptyClauses, WhoAsksTellingWhatTheyRunIsNoPoint) {
  planner_testing::expect_reads({
      {{"Deck about kites, 8 slides: frames, tails.", "We run a small toy shop and this is for a Saturday workshop. The audience is parents."},
       {}, Points{"frames", "tails"}, 8, "en", json("parents"), {}},
      {{"Präsentation über Drachen, 8 Folien: Rahmen, Schnüre.",
        "Wir haben einen kleinen Spielzeugladen und das ist für einen Kurs am Samstag. Das Publikum sind Eltern."},
       {}, Points{"Rahmen", "Schnüre"}, 8, "de", json("Eltern"), {}},
      {{"Presentación sobre cometas, 8 diapositivas: marcos, colas.",
        "Tengo una pequeña juguetería y es para un taller del sábado. El público son padres."},
       {}, Points{"marcos", "colas"}, 8, "es", json("padres"), {}},
      // What they ask after telling it still counts.
      {{"Deck about kites, 8 slides: frames, tails.", "We run a kite club. Please add safety rules too."},
       {}, Points{"frames", "tails", "safety rules"}, 8, "en", {}, {}},
  });
}

TEST(PlannerReadsEmptyClauses, WordsThatCloseTheRequestAreNoPoint) {
  planner_testing::expect_reads({
      {{"Präsentation über Drachen, 8 Folien: Rahmen, Schnüre.", "Danke im Voraus, das war's."},
       {}, Points{"Rahmen", "Schnüre"}, 8, "de", json(nullptr), {}},
      {{"Presentación sobre cometas, 8 diapositivas: marcos, colas. Eso es todo, gracias de antemano."},
       {}, Points{"marcos", "colas"}, 8, "es", {}, {}},
      {{"Presentasi tentang layangan, 8 slide: rangka, ekor. Itu saja, makasih ya."}, {}, Points{"rangka", "ekor"}, 8, "id", {}, {}},
      {{"凧についてのプレゼンを8枚で。骨組み、しっぽ。以上です、よろしくお願いします。"}, {}, Points{"骨組み", "しっぽ"}, 8, "ja", {}, {}},
      {{"연에 대한 발표 자료 8장. 뼈대, 꼬리. 이상입니다, 잘 부탁드려요."}, {}, Points{"뼈대", "꼬리"}, 8, "ko", {}, {}},
      {{"做一个关于风筝的PPT，八页：骨架、尾巴。就这些，谢谢！"}, {}, Points{"骨架", "尾巴"}, 8, "zh", {}, {}},
      {{"Deck about kites, 8 slides: frames, tails. Let me know if you need anything else."}, {}, Points{"frames", "tails"}, 8, "en", {}, {}},
      {{"Deck about kites, 8 slides: frames, tails. Hope that makes sense!"}, {}, Points{"frames", "tails"}, 8, "en", {}, {}},
      {{"Présentation sur les cerfs-volants, 8 diapos : cadres, queues.", "Désolé pour les fautes, rien ne presse."},
       {}, Points{"cadres", "queues"}, 8, "fr", json(nullptr), {}},
      {{"Deck about kites, 8 slides: frames, tails. No rush, sorry for my English."}, {}, Points{"frames", "tails"}, 8, "en", {}, {}},
      // Points that hold such a word stay.
      {{"Deck about TVs, 8 slides: Samsung, LG, Sony."}, {}, Points{"Samsung", "LG", "Sony"}, 8, "en", {}, {}},
      {{"Deck about testing, 8 slides: unit tests, mocks.", "Also add best practices. Thanks!"},
       {}, Points{"unit tests", "mocks", "best practices"}, 8, "en", {}, {}},
  });
}

}  // namespace
}  // namespace tessaron::service
