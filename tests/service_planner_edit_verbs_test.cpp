// Verbs of editing however they are said: putting before the first of a list of items, taking with a word of
// "also", leaving or turning the deck into a tone, merging points, adding two at once, or moving and dropping in
// more languages. The verb is none of a point.
#include "planner_test_support.h"

namespace tessaron::service {
namespace {

using planner_testing::ReadCase;
using Points = std::vector<std::string>;

TEST(PlannerReadsAddsSaid, AVerbOfPuttingBeforeTheFirstItemIsNoPartOfIt) {
  planner_testing::expect_reads({
      {{"Hazme 9 diapositivas sobre huertos urbanos.", "Ponle riego, compost y plagas."},
       {}, Points{"riego", "compost", "plagas"}, 9, {}, {}, {}},
      {{"Apresentação: história do jazz, 9 slides.", "Coloca Armstrong, Ellington e Basie."},
       {}, Points{"Armstrong", "Ellington", "Basie"}, 9, "pt", {}, {}},
      {{"Présentation sur le vélo.", "Mets pistes cyclables, stationnement et sécurité."},
       {}, Points{"pistes cyclables", "stationnement", "sécurité"}, {}, "fr", {}, {}},
      // In the opening message too, in a later sentence or on a line of its own.
      {{"Presentación sobre té. Pon verde, negro y oolong."}, {}, Points{"verde", "negro", "oolong"}, {}, "es", {}, {}},
      {{"Apresentação sobre samba, 9 slides.\nColoca Cartola, Donga e Noel."}, {}, Points{"Cartola", "Donga", "Noel"}, 9, "pt", {}, {}},
      // More of something, a slide, or a place: no list of items.
      {{"Presentación sobre huertos: riego, compost.", "Pon más fotos, y que sea corta."}, {}, Points{"riego", "compost"}, {}, "es", nlohmann::json(nullptr), {}},
      {{"Presentación sobre huertos: riego, compost.", "Pon una diapositiva sobre plagas, y otra sobre semillas."},
       {}, Points{"riego", "compost", "plagas", "semillas"}, {}, "es", {}, {}},
  });
}

TEST(PlannerReadsAddsSaid, AVerbOfTakingWithAWordOfAlsoAdds) {
  planner_testing::expect_reads({
      {{"Präsentation zum Thema Docker, 9 Folien", "Images, Container, Volumes. Ach, und nimm noch Compose dazu."},
       {}, Points{"Images", "Container", "Volumes", "Compose"}, 9, "de", {}, {}},
      {{"Presentación sobre Docker: imágenes, volúmenes.", "Toma también las redes."},
       {}, Points{"imágenes", "volúmenes", "las redes"}, {}, "es", {}, {}},
      // Without it, taking adds nothing.
      {{"Präsentation zum Thema Docker, 9 Folien: Images, Volumes.", "Nimm dir Zeit."}, {}, Points{"Images", "Volumes"}, 9, "de", nlohmann::json(nullptr), {}},
  });
}

TEST(PlannerReadsAddsSaid, AVerbOfLeavingOrTurningWithAToneAsksForTheTone) {
  planner_testing::expect_reads({
      {{"Apresentação sobre pipas, 8 slides: armação, rabiola.", "Deixa mais descontraído."},
       {}, Points{"armação", "rabiola"}, 8, "pt", nlohmann::json(nullptr), "descontraído"},
      {{"Presentasi tentang layangan, 8 slide: rangka, ekor.", "Bikin lebih santai ya."}, {}, Points{"rangka", "ekor"}, 8, "id", {}, {}},
      // A figure after the same verb is the count.
      {{"Apresentação sobre pipas, 8 slides: armação, rabiola.", "Faz 12."}, {}, Points{"armação", "rabiola"}, 12, "pt", {}, {}},
  });
}

TEST(PlannerReadsEditVerbs, WhatComesInTheDroppedPointsPlaceAfterAVerbOfReplacing) {
  planner_testing::expect_reads({
      {{"Bài thuyết trình về an toàn lao động, 8 slide. Nội dung: mũ bảo hộ, dây an toàn, sơ cứu", "bỏ dây an toàn đi, thay bằng bình chữa cháy"},
       {}, Points{"mũ bảo hộ", "bình chữa cháy", "sơ cứu"}},
      {{"Slides on site safety, 8 slides. Topics: helmets, harnesses, first aid", "drop harnesses, fire extinguishers instead"},
       {}, Points{"helmets", "fire extinguishers", "first aid"}},
      // Without a drop before it, the point only adds.
      {{"Bài thuyết trình về an toàn lao động, 8 slide. Nội dung: mũ bảo hộ, sơ cứu", "thêm bình chữa cháy"},
       {}, Points{"mũ bảo hộ", "sơ cứu", "bình chữa cháy"}},
  });
}

TEST(PlannerReadsAddsSaid, ADropOrAReplacementSaidWithCaseEndingsATopicMarkOrAGreekVerb) {
  planner_testing::expect_reads({
      {{"Θέλω μια παρουσίαση για την ελιά, 6 διαφάνειες. Θέματα: καλλιέργεια, συγκομιδή, λάδι", "Αφαιρέστε τη συγκομιδή"},
       {}, Points{"καλλιέργεια", "λάδι"}},
      {{"'텃밭 가꾸기' 발표 자료 만들어 줘. 내용: 흙 고르기, 물 주기, 수확", "'물 주기'는 '빗물 모으기'로 바꿔 주세요"},
       {}, Points{"흙 고르기", "빗물 모으기", "수확"}},
      {{"「町の古い建物」のスライドを5枚お願いします。項目は寺院、商家、洋館です。", "洋館は神社に変えてください"},
       {}, Points{"寺院", "商家", "神社"}},
      {{"Tee esitys kahvista, 6 diaa. Aiheet: paahtaminen, jauhaminen, uuttaminen", "Vaihda jauhaminen maisteluun ja siirrä paahtaminen viimeiseksi"},
       {}, Points{"maisteluun", "uuttaminen", "paahtaminen"}},
      {{"Tee esitys kahvista, 6 diaa. Aiheet: paahtaminen, jauhaminen, uuttaminen", "Korvaa uuttaminen maistelulla"},
       {}, Points{"paahtaminen", "jauhaminen", "maistelulla"}},
      // the language changed by the same verb and case is no point
      {{"Tee esitys kahvista, 6 diaa. Aiheet: paahtaminen, jauhaminen, uuttaminen", "Vaihda kieli englanniksi"},
       {}, Points{"paahtaminen", "jauhaminen", "uuttaminen"}, {}, "en"},
  });
}

TEST(PlannerReadsEditVerbs, MergedPointsBecomeOneWhereTheFirstStood) {
  planner_testing::expect_reads({
      {{"slides about beekeeping for my club", "points: hive types, swarms, honey harvest, winter care",
        "combine swarms and winter care into one point called seasonal risks"},
       {}, Points{"hive types", "seasonal risks", "honey harvest"}},
      // no name given: the points as said
      {{"slides about beekeeping for my club", "points: hive types, swarms, honey harvest", "please merge hive types and honey harvest"},
       {}, Points{"hive types and honey harvest", "swarms"}},
      {{"présentation sur l'apiculture pour mon club", "points : ruches, essaims, récolte du miel, hivernage",
        "fusionne les essaims et l'hivernage en un seul point « risques saisonniers »"},
       {}, Points{"ruches", "risques saisonniers", "récolte du miel"}},
      {{"presentación sobre apicultura para mi club", "puntos: colmenas, enjambres, cosecha de miel, invierno",
        "junta enjambres e invierno en un solo punto llamado riesgos"},
       {}, Points{"colmenas", "riesgos", "cosecha de miel"}},
      {{"Präsentation über Imkerei für meinen Verein", "Punkte: Beutenarten, Schwärme, Honigernte",
        "fasse Beutenarten und Honigernte zu einem Punkt zusammen"},
       {}, Points{"Beutenarten und Honigernte", "Schwärme"}},
      {{"prezentacja o pszczelarstwie dla koła", "punkty: ule, roje, miodobranie", "połącz ule i roje w jeden punkt"},
       {}, Points{"ule i roje", "miodobranie"}},
      // one taken into another, which keeps its words and its place
      {{"slides about beekeeping for my club", "points: hive types, swarms, honey harvest, winter care", "merge winter care into hive types"},
       {}, Points{"hive types", "swarms", "honey harvest"}},
      // the verb last: what they become before it, or after it in Chinese
      {{"養蜂のスライドを作って", "クラブのメンバー向けです", "巣箱、分蜂、採蜜", "分蜂と採蜜を「群れの管理」にまとめてください"},
       {}, Points{"巣箱", "群れの管理"}},
      {{"養蜂のスライドを作って", "クラブのメンバー向けです", "巣箱、分蜂、採蜜", "分蜂と採蜜を1つにまとめて"}, {}, Points{"巣箱", "分蜂と採蜜"}},
      {{"做一个养蜂的幻灯片", "给俱乐部成员看", "要点：蜂箱、分蜂、采蜜", "把分蜂和采蜜合并成蜂群管理"}, {}, Points{"蜂箱", "蜂群管理"}},
      {{"양봉 발표 자료 만들어줘", "동호회 사람들한테 보여줄 거야", "벌통, 분봉, 꿀 수확", "분봉이랑 꿀 수확을 하나로 합쳐줘"},
       {}, Points{"벌통", "분봉이랑 꿀 수확"}},
      // a verb of merging that opens no clause is part of a point; naming none of the points, the clause is a point of its own
      {{"slides on beekeeping for my club", "points: hive types, how to combine honey and wax sales, swarms"},
       {}, Points{"hive types", "how to combine honey and wax sales", "swarms"}},
      {{"slides about beekeeping for my club", "points: hive types, swarms", "combine honey and wax into one point"},
       {}, Points{"hive types", "swarms", "combine honey and wax into one point"}},
  });
}

TEST(PlannerReadsEditVerbs, PointsNamedLooselyInAMergeJoinTheirOwnWords) {
  planner_testing::expect_reads({
      {{"I need a deck on kitchen hygiene", "points: washing hands often, storing raw meat low, cleaning cutting boards, waste disposal"},
       {}, Points{"washing hands often", "storing raw meat low", "cleaning cutting boards", "waste disposal"}},
      // a stand-in for "point" beside the words that name it, and a word sharing its stem
      {{"I need a deck on kitchen hygiene", "points: washing hands often, storing raw meat low, cleaning cutting boards, waste disposal",
        "merge the cutting board and disposing ones into one point"},
       {}, Points{"washing hands often", "storing raw meat low", "cleaning cutting boards and waste disposal"}},
      {{"Necesito una presentación sobre higiene en la cocina", "puntos: lavarse las manos, guardar la carne cruda, limpiar las tablas de cortar",
        "junta lo de la carne y lo de las tablas en un solo punto"},
       {}, Points{"lavarse las manos", "guardar la carne cruda y limpiar las tablas de cortar"}},
      {{"Ich brauche Folien zur Küchenhygiene", "Punkte: Hände waschen, rohes Fleisch lagern, Schneidebretter reinigen",
        "fasse die Punkte Fleisch und Schneidebretter zusammen"},
       {}, Points{"Hände waschen", "rohes Fleisch lagern und Schneidebretter reinigen"}},
      {{"Buat presentasi tentang kebersihan dapur", "poin: cuci tangan, menyimpan daging mentah, membersihkan talenan",
        "gabungkan poin daging dan talenan jadi satu"},
       {}, Points{"cuci tangan", "menyimpan daging mentah dan membersihkan talenan"}},
      {{"रसोई की सफ़ाई पर प्रेजेंटेशन बनाओ", "हाथ धोना, कच्चे मांस का भंडारण, चॉपिंग बोर्ड की सफ़ाई",
        "मांस और चॉपिंग बोर्ड को एक पॉइंट में मिला दो"},
       {}, Points{"हाथ धोना", "कच्चे मांस का भंडारण और चॉपिंग बोर्ड की सफ़ाई"}},
      {{"做一个厨房卫生的幻灯片", "要点：洗手、生肉的存放、砧板的清洁", "把生肉和砧板合并成一点"},
       {}, Points{"洗手", "生肉的存放和砧板的清洁"}},
      // Korean particles take the sound of the word before them: the points' own words are joined apart
      {{"주방 위생 발표 자료 만들어줘", "손 씻기, 생고기 보관, 도마 세척", "생고기랑 도마 부분을 하나로 합쳐줘"},
       {}, Points{"손 씻기", "생고기 보관, 도마 세척"}},
      // a word that names no point is no loose name of one
      {{"I need a deck on kitchen hygiene", "points: washing hands often, storing raw meat low", "merge the fish and dairy ones into one point"},
       {}, Points{"washing hands often", "storing raw meat low", "merge the fish and dairy ones into one point"}},
  });
}

TEST(PlannerReadsEditVerbs, TwoAddsInOneClauseEachWithItsFrame) {
  planner_testing::expect_reads({
      {{"slides about beekeeping for my club", "points: hive types, swarms", "add a slide on pollination and one on bee diseases"},
       {}, Points{"hive types", "swarms", "pollination", "bee diseases"}},
      {{"presentación sobre apicultura para mi club", "puntos: colmenas, enjambres", "agrega un punto sobre polinización y otro sobre enfermedades"},
       {}, Points{"colmenas", "enjambres", "polinización", "enfermedades"}},
      {{"présentation sur l'apiculture pour mon club", "points : ruches, essaims", "ajoute une partie sur la cire et une sur le pollen"},
       {}, Points{"ruches", "essaims", "la cire", "le pollen"}},
      // one frame holding "and" stays one matter
      {{"slides about beekeeping for my club", "points: hive types, swarms", "add a slide on pros and cons of top bars"},
       {}, Points{"hive types", "swarms", "pros and cons of top bars"}},
  });
}

TEST(PlannerReadsEditVerbs, AFrameWithItsPlaceTakesThePointAfterTheColon) {
  planner_testing::expect_reads({
      {{"slides about beekeeping for my club", "points: hive types, swarms, honey", "add one more point at the start: bee biology. 9 slides"},
       {}, Points{"bee biology", "hive types", "swarms", "honey"}, 9},
      {{"bikin slide soal lebah madu buat klub saya", "isinya: jenis sarang, kawanan, panen madu",
        "tambahin satu bagian lagi di awal: biologi lebah. 9 slide ya"},
       {}, Points{"biologi lebah", "jenis sarang", "kawanan", "panen madu"}, 9},
  });
}

TEST(PlannerReadsEditVerbs, TwoWordsAddedForOnePlaceAreOnePoint) {
  planner_testing::expect_reads({
      {{"slides about beekeeping for my club", "points: hive types, swarms, honey", "add equipment and clothing after hive types"},
       {}, Points{"hive types", "equipment and clothing", "swarms", "honey"}},
      {{"presentación sobre apicultura para mi club", "puntos: colmenas, enjambres, miel", "agrega cera y propóleo antes de miel"},
       {}, Points{"colmenas", "enjambres", "cera y propóleo", "miel"}},
      // at the end, a pair is two points as before
      {{"slides about beekeeping for my club", "points: hive types, swarms", "add equipment and clothing at the end"},
       {}, Points{"hive types", "swarms", "equipment", "clothing"}},
  });
}

TEST(PlannerReadsEditVerbs, MovesSwapsAndDropsInMoreLanguagesAndShapes) {
  planner_testing::expect_reads({
      {{"Презентація про бджільництво для клубу", "пункти: вулики, рої, мед", "поміняйте місцями вулики і мед"}, {}, Points{"мед", "рої", "вулики"}},
      {{"Prezentace o včelaření pro kroužek", "body: úly, roje, med", "prohoď úly a med"}, {}, Points{"med", "roje", "úly"}},
      {{"Prezentace o včelaření pro kroužek", "body: úly, roje, med", "změň pořadí, med dej na začátek"}, {}, Points{"med", "úly", "roje"}},
      {{"Prezentacja o pszczołach dla koła", "punkty: ule, roje, miód", "zamień miejscami ule i miód"}, {}, Points{"miód", "roje", "ule"}},
      // the auxiliary written on to the verb
      {{"양봉 발표 자료 만들어줘", "동호회 사람들한테 보여줄 거야", "벌통, 분봉, 꿀 수확", "꿀 수확을 맨 앞으로 옮겨줘"}, {}, Points{"꿀 수확", "벌통", "분봉"}},
      {{"Prezentare despre apicultură pentru club", "puncte: stupi, roiuri, miere", "renunțați la roiuri"}, {}, Points{"stupi", "miere"}},
      // the point's noun after what is dropped, and a reason after the drop
      {{"slides about beekeeping for my club", "points: hive types, swarms, honey", "drop the swarm point, we covered it last week"},
       {}, Points{"hive types", "honey"}},
      // an edit in a sentence of its own after the list
      {{"slides about beekeeping for my club", "points: hive types, swarms, honey. Remove swarms and add pollination at the end"},
       {}, Points{"hive types", "honey", "pollination"}},
      {{"Prezentacja o pszczołach dla koła", "punkty: ule, roje, miód. Usuń roje"}, {}, Points{"ule", "miód"}},
      // a sentence whose drop names none of the items listed is one more item
      {{"Slides on bike care for my shop", "Topics: chain oil. Brake pads. Tire pressure. Lights."},
       {}, Points{"chain oil", "Brake pads", "Tire pressure", "Lights"}},
      {{"ทำสไลด์เรื่องการเลี้ยงผึ้ง", "ประเด็น: รังผึ้ง น้ำผึ้ง เกสร", "เอาเกสรออก แล้วทำเป็นภาษาญี่ปุ่นนะคะ"}, {}, Points{"รังผึ้ง", "น้ำผึ้ง"}, {}, "ja"},
      // a count set, then a verb that leads into the items
      {{"apresentação sobre apicultura, 10 slides", "reduz pra 6 e acrescenta: colmeias, enxames, mel"}, {}, Points{"colmeias", "enxames", "mel"}, 6},
      {{"slides about beekeeping for my club", "points: hive types, swarms", "cut it to 6 and add: bee biology, pollination"},
       {}, Points{"hive types", "swarms", "bee biology", "pollination"}, 6},
      {{"Präsentation über Imkerei für meinen Verein, 10 Folien", "Punkte: Beuten, Schwärme", "reduziere auf 7 und nimm auf: Wachs, Pollen"},
       {}, Points{"Beuten", "Schwärme", "Wachs", "Pollen"}, 7},
      // a short word before a stop ends the sentence when a second thought opens the next
      {{"slides about beekeeping for my club", "points: hive types, swarms", "and add one on wax too. oh and make it in German"},
       {}, Points{"hive types", "swarms", "wax"}, {}, "de"},
      // words of a second thought left beside the language asked for name nothing
      {{"slides about beekeeping for my club", "points: hive types, swarms", "then add one on pollination last. oh btw make it in German"},
       {}, Points{"hive types", "swarms", "pollination"}, {}, "de"},
      // near misses: an English plural names no point in the singular; a list item that drops in another language stays
      {{"Slides on beekeeping", "Cover: hive cost, swarms, honey", "drop the costs"}, {}, Points{"hive cost", "swarms", "honey"}},
  });
}

}  // namespace
}  // namespace tessaron::service
