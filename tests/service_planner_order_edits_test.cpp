// Follow-ups that trade two points' places by naming the order, or that add a point with a bare count
// after it, and the polite lead-in before such an edit: none of it stays in a point.
#include "planner_test_support.h"

namespace tessaron::service {
namespace {

using Points = std::vector<std::string>;

// The two named points exchange slots and the others keep theirs. Neighbours are not required:
// with 寺院、商家、洋館, trading the first and last leaves 商家 in the middle. In the Swedish row "välja" is
// enough to find "välja trä", and the list keeps the full wording.
TEST(PlannerReadsOrderEdits, TheOrderOfTwoPointsChangedTradesTheirPlaces) {
  // The same verb serves for trading and replacing, so the words around it decide. Korean "메뉴 구성과
  // 인테리어 순서 바꿔줘" joins two points and names their order, which trades them; "인테리어를 가격 정하기로 바꿔 줘"
  // turns one into another, and the new point takes the third slot of the old one.
  planner_testing::expect_reads({
      {{"A deck on kite making, 6 slides: picking paper, building the frame, first flight",
        "Could you change the order of building the frame and picking paper?"},
       {}, Points{"building the frame", "picking paper", "first flight"}},
      // a point named by a shorter form of it
      {{"Gör en presentation om fågelholkar, 5 bilder. Punkter: välja trä; sätta upp holken; rengöra holken",
        "Byt plats på välja och sätta upp holken"},
       {}, Points{"sätta upp holken", "välja trä", "rengöra holken"}},
      {{"Haz una presentación sobre el té verde, 5 diapositivas: cultivo, secado, preparación",
        "Cambia el orden de secado y preparación, por favor"},
       {}, Points{"cultivo", "preparación", "secado"}},
      {{"Eine Präsentation über Imkerei, 5 Folien: Bienenstock, Honigernte, Überwintern", "Ändere die Reihenfolge von Honigernte und Überwintern"},
       {}, Points{"Bienenstock", "Überwintern", "Honigernte"}},
      {{"「町の古い建物」のスライドを5枚お願いします。項目は寺院、商家、洋館です。", "寺院と洋館の順序を入れ替えてもらえますか。"},
       {}, Points{"洋館", "商家", "寺院"}},
      {{"'동네 빵집 창업' 발표 자료 만들어 줘. 내용: 상권 분석, 메뉴 구성, 인테리어", "메뉴 구성과 인테리어 순서 바꿔줘"},
       {}, Points{"상권 분석", "인테리어", "메뉴 구성"}},
      {{"做一份关于城市骑行的演示，5页，内容：路线规划、安全装备、车辆保养", "把安全装备跟车辆保养的顺序换一下"},
       {}, Points{"路线规划", "车辆保养", "安全装备"}},
      // a change of one point into another stays a replacement
      {{"'동네 빵집 창업' 발표 자료 만들어 줘. 내용: 상권 분석, 메뉴 구성, 인테리어", "인테리어를 가격 정하기로 바꿔 줘"},
       {}, Points{"상권 분석", "메뉴 구성", "가격 정하기"}},
      {{"A deck on kite making, 6 slides: picking paper, building the frame, first flight", "Change first flight to safe launch spots"},
       {}, Points{"picking paper", "building the frame", "safe launch spots"}},
  });
}

// The lead-in ends in a comma, the same mark that parts items in a list, so it has to be set aside
// before the edit is read. After "お手数ですが、" the rest moves 商家 from second to last. The particle on
// "洋館は" and "인테리어는" is likewise left out when the point is looked up for removal.
TEST(PlannerReadsOrderEdits, APoliteLeadInClosedByButIsNoPoint) {
  planner_testing::expect_reads({
      {{"「町の古い建物」のスライドを5枚お願いします。項目は寺院、商家、洋館です。", "お手数ですが、商家を最後にしてください。"},
       {}, Points{"寺院", "洋館", "商家"}},
      {{"「町の古い建物」のスライドを5枚お願いします。項目は寺院、商家、洋館です。", "申し訳ないのですが、洋館は削除してください。"},
       {}, Points{"寺院", "商家"}},
      {{"'동네 빵집 창업' 발표 자료 만들어 줘. 내용: 상권 분석, 메뉴 구성, 인테리어", "번거로우시겠지만, 인테리어는 빼 주세요"},
       {}, Points{"상권 분석", "메뉴 구성"}},
      // a point that names a thing stays
      {{"「町の古い建物」のスライドを5枚お願いします。", "項目は寺院、商家、洋館です。"}, {}, Points{"寺院", "商家", "洋館"}},
  });
}

// The count tells how many are wanted, yet one entry is added: "실패 사례 두 개" gives a single "실패 사례"
// at the end of the list, not two. In the first row the removal and the addition share one
// sentence, so three points become two and then three again.
TEST(PlannerReadsOrderEdits, ABareCountAfterAnAddedPointCountsIt) {
  planner_testing::expect_reads({
      {{"'동네 빵집 창업' 발표 자료 만들어 줘. 내용: 상권 분석, 메뉴 구성, 인테리어", "인테리어는 빼고 성공 사례 하나 추가해 줘"},
       {}, Points{"상권 분석", "메뉴 구성", "성공 사례"}},
      {{"'동네 빵집 창업' 발표 자료 만들어 줘. 내용: 상권 분석, 메뉴 구성", "실패 사례 두 개 추가해 줘"},
       {}, Points{"상권 분석", "메뉴 구성", "실패 사례"}},
      // a count written on a word of the point is part of it
      {{"'동네 빵집 창업' 발표 자료 만들어 줘. 내용: 상권 분석, 메뉴 구성", "혼자 하는 1인 창업도 추가해 줘"},
       {}, Points{"상권 분석", "메뉴 구성", "혼자 하는 1인 창업"}},
  });
}

// "Instead" ties the new point to the dropped one and gives it that slot: Schaltung lands second,
// where Bremsen stood, and not at the end. In Thai the word closes the clause without a space
// before it, so the same letters at the end of "ตัวแทน" have to be told apart from it.
TEST(PlannerReadsOrderEdits, InsteadClosingAThaiClauseAndKeepingInAreNoPartOfThePoint) {
  // Restoring a point depends on what the earlier messages said. The second message drops "safe
  // kiln temperatures", and the third names just "kiln temperatures", yet the point returns to the
  // middle slot in its first wording. In the last row "keep" takes the deck as its object, so the
  // language becomes "en" and both points stay.
  planner_testing::expect_reads({
      {{"ทำสไลด์เรื่อง 'การเลี้ยงปลาสวยงาม' 5 หน้า หัวข้อ: ตู้ปลา, อาหารปลา, โรคปลา", "ตัดเรื่องโรคปลาออก แล้วเพิ่มเรื่องการเปลี่ยนน้ำแทนนะคะ"},
       {}, Points{"ตู้ปลา", "อาหารปลา", "การเปลี่ยนน้ำ"}},
      // a verb of adding around the point with "instead" inside it
      {{"Folien über Fahrradreparatur: Schlauch flicken, Bremsen, Kette ölen", "Streich die Bremsen und nimm stattdessen Schaltung dazu"},
       {}, Points{"Schlauch flicken", "Schaltung", "Kette ölen"}},
      {{"Folien über Fahrradreparatur: Schlauch flicken, Bremsen, Kette ölen", "Entferne Kette ölen, füge stattdessen Speichen hinzu"},
       {}, Points{"Schlauch flicken", "Bremsen", "Speichen"}},
      // a noun that ends so is a point whole
      {{"ทำสไลด์เรื่อง 'การขายของออนไลน์' 5 หน้า หัวข้อ: หน้าร้าน, การส่งของ", "เพิ่มเรื่องตัวแทน"},
       {}, Points{"หน้าร้าน", "การส่งของ", "ตัวแทน"}},
      // a point dropped and kept in after all comes back whole where it stood
      {{"Slides on pottery glazes: mixing glazes, safe kiln temperatures, testing on tiles", "Remove safe kiln temperatures",
        "Hmm, leave kiln temperatures in."},
       {}, Points{"mixing glazes", "safe kiln temperatures", "testing on tiles"}},
      {{"Folien über Töpferglasuren: Glasur mischen, Brenntemperatur, Testfliesen", "Streich Testfliesen", "Lass die Testfliesen doch drin"},
       {}, Points{"Glasur mischen", "Brenntemperatur", "Testfliesen"}},
      // keeping the deck in a language is no point
      {{"Slides on pottery glazes: mixing glazes, testing on tiles", "keep it in English"}, {}, Points{"mixing glazes", "testing on tiles"}, {}, "en"},
  });
}

// The edits apply in turn and the count comes last. In the Spanish row semillas, riego, plagas
// loses "plagas", found despite its article, then gains "el compost" with its article kept, and
// the next sentence sets 5 slides. The added Russian point likewise keeps the ending it was typed
// with.
TEST(PlannerReadsOrderEdits, EachEditOfAMessageIsReadWholeAndACountAfterThemIsNoPoint) {
  // Without a word for "instead", an added point goes to the end even when another was dropped in
  // the same sentence: removing 해수욕장 from the first slot and adding 계곡 gives 산, 캠핑장, 계곡. In the
  // last row no comma parts "питание" from "6 слайдов", so the count must be cut off the final
  // item.
  planner_testing::expect_reads({
      {{"Сделай презентацию «Велопоходы», 6 слайдов: маршрут, снаряжение, питание", "Убери питание, добавь ночёвку. И сделай 7 слайдов"},
       {}, Points{"маршрут", "снаряжение", "ночёвку"}, 7},
      {{"Una presentación sobre huertos urbanos: semillas, riego, plagas", "Quita las plagas, añade el compost. Y haz 5 diapositivas"},
       {}, Points{"semillas", "riego", "el compost"}, 5},
      // a Korean point that opens with a syllable spelled like a verb keeps it
      {{"'여름 휴가' 발표 자료 만들어 줘. 내용: 해수욕장, 산, 캠핑장", "해수욕장은 빼고 계곡 넣어 줘"},
       {}, Points{"산", "캠핑장", "계곡"}},
      // an adverb of the verb of putting in is no part of the point
      {{"'여름 휴가' 발표 자료 만들어 줘. 내용: 해수욕장, 산", "캠핑장도 꼭 넣어 줘"}, {}, Points{"해수욕장", "산", "캠핑장"}},
      // a Vietnamese point headed by a verb of speaking keeps it; "nói về" opens a point
      {{"Làm slide về 'Kỹ năng mềm', 5 slide: làm việc nhóm; quản lý cảm xúc", "Thêm phần nói trước đám đông"},
       {}, Points{"làm việc nhóm", "quản lý cảm xúc", "nói trước đám đông"}},
      {{"Làm slide về 'Kỹ năng mềm', 5 slide: làm việc nhóm; quản lý cảm xúc", "Thêm nói về cách lắng nghe"},
       {}, Points{"làm việc nhóm", "quản lý cảm xúc", "cách lắng nghe"}},
      // short items before a count stay items
      {{"Сделай презентацию «Велопоходы»", "маршрут, снаряжение, питание 6 слайдов"}, {}, Points{"маршрут", "снаряжение", "питание"}, 6},
  });
}

// A move to the front shifts the others down and keeps their order. The third point goes first and
// the former first becomes second; a trade would have put it third. The verb of adding in
// "เพิ่มเป็น 7 สไลด์" raises the slide count from 6 to 7 and adds no point.
TEST(PlannerReadsOrderEdits, AThaiPointMovedToAPlaceKeepsNoWordOfTheMove) {
  planner_testing::expect_reads({
      {{"ทำสไลด์เรื่อง 'การออกกำลังกายที่บ้าน' 6 หน้า หัวข้อ: การยืดเหยียด, คาร์ดิโอ, เวทเทรนนิ่ง", "ขอย้ายเวทเทรนนิ่งไปเป็นหัวข้อแรก แล้วเพิ่มเป็น 7 สไลด์"},
       {}, Points{"เวทเทรนนิ่ง", "การยืดเหยียด", "คาร์ดิโอ"}, 7},
      {{"ทำสไลด์เรื่อง 'การออกกำลังกายที่บ้าน' 6 หน้า หัวข้อ: การยืดเหยียด, คาร์ดิโอ, เวทเทรนนิ่ง", "ย้ายคาร์ดิโอไปไว้ข้อแรก"},
       {}, Points{"คาร์ดิโอ", "การยืดเหยียด", "เวทเทรนนิ่ง"}},
  });
}

// Places are counted from one over the points, not over the slides. With four points and six
// slides, "the final two" are points 3 and 4, and "points 1 and 4" trades the ends while 2 and 3
// stay. With three points, "最後の2つ" means the second and third.
TEST(PlannerReadsOrderEdits, TwoNeighboursNamedByTheirPlaceOrTwoNumbersTradePlaces) {
  // Places named from the end depend on the length of the list at that moment, so the opening list
  // has to be in place before the edit is read. In the last row the verb is "add", so "first two"
  // belongs to the text of the new point and "one on" is dropped from it.
  planner_testing::expect_reads({
      {{"A deck on kite making, 6 slides: picking paper, building the frame, first flight, repairs",
        "could you switch the final two around?"},
       {}, Points{"picking paper", "building the frame", "repairs", "first flight"}},
      {{"A deck on kite making, 6 slides: picking paper, building the frame, first flight, repairs", "swap points 1 and 4 please"},
       {}, Points{"repairs", "building the frame", "first flight", "picking paper"}},
      {{"Haz una presentación sobre el té, 6 diapositivas: cultivo, secado, preparación, cata", "intercambia las dos últimas"},
       {}, Points{"cultivo", "secado", "cata", "preparación"}},
      {{"Eine Präsentation über Imkerei, 5 Folien: Bienenstock, Honigernte, Überwintern, Wachs", "Tausche die ersten beiden"},
       {}, Points{"Honigernte", "Bienenstock", "Überwintern", "Wachs"}},
      {{"Fais une présentation sur le pain, 5 diapos : farine, levain, cuisson, conservation", "inverse les deux derniers points"},
       {}, Points{"farine", "levain", "conservation", "cuisson"}},
      {{"「町の古い建物」のスライドを5枚お願いします。項目は寺院、商家、洋館です。", "最後の2つを入れ替えてください"},
       {}, Points{"寺院", "洋館", "商家"}},
      {{"做一份关于城市骑行的演示，5页，内容：路线规划、安全装备、车辆保养", "把最后两个调换一下"},
       {}, Points{"路线规划", "车辆保养", "安全装备"}},
      // a point that names two things by their place is added, with nothing moved
      {{"A deck on kite making, 6 slides: picking paper, building the frame, first flight", "add one on the first two kites ever flown"},
       {}, Points{"picking paper", "building the frame", "first flight", "the first two kites ever flown"}},
  });
}

// A verb of editing acts on the list only where it leads the request, not inside an item. "alte
// Server entfernen" could be a command by its form, but it stands under "Punkte:" and stays whole.
// In the last row "add" governs both halves, so "and" splits them and "removing rust" is added as
// a point of its own.
TEST(PlannerReadsOrderEdits, PointsThatHoldAVerbOfEditingStayPoints) {
  planner_testing::expect_reads({
      {{"A deck on office IT, 6 slides. Points: moving to the cloud, removing old servers, keeping backups, swapping laptops"},
       {}, Points{"moving to the cloud", "removing old servers", "keeping backups", "swapping laptops"}},
      {{"Une présentation sur l'accessibilité, 5 diapos. Points : supprimer les obstacles, garder le contact, remplacer les escaliers"},
       {}, Points{"supprimer les obstacles", "garder le contact", "remplacer les escaliers"}},
      {{"Eine Präsentation über Büro-IT, 6 Folien. Punkte: alte Server entfernen, Daten behalten, Laptops tauschen"},
       {}, Points{"alte Server entfernen", "Daten behalten", "Laptops tauschen"}},
      {{"A deck on the history of the bicycle, 8 slides. points: boneshakers, the safety bicycle", "add keeping bikes safe and removing rust"},
       {}, Points{"boneshakers", "the safety bicycle", "keeping bikes safe", "removing rust"}},
  });
}

// The colon after "change the order" opens an instruction, unlike the one after "hiking", which
// opens the list. The first row gives that list unedited for comparison.
TEST(PlannerReadsOrderEdits, AChangeOfOrderBeforeAColonIsTheVerbOfAMoveBeforeOrAfter) {
  // "first aid before packing water" takes the fourth point out and puts it in front of the
  // second, giving trail, first aid, water, weather. A trade would have sent packing water to the
  // end instead, so this must not share the result of a swap. The anchor has to be a point in the
  // list; otherwise "before" belongs to the added text.
  planner_testing::expect_reads({
      {{"Make a deck about hiking: picking a trail, packing water, reading the weather, first aid"},
       {}, Points{"picking a trail", "packing water", "reading the weather", "first aid"}},
      {{"Make a deck about hiking: picking a trail, packing water, reading the weather, first aid",
        "change the order: first aid before packing water"},
       {}, Points{"picking a trail", "first aid", "packing water", "reading the weather"}},
      {{"Haz una presentación sobre senderismo: elegir la ruta, llevar agua, leer el clima, primeros auxilios",
        "cambia el orden: primeros auxilios antes que llevar agua"},
       {}, Points{"elegir la ruta", "primeros auxilios", "llevar agua", "leer el clima"}},
      {{"Mach eine Präsentation übers Wandern: Routenwahl, Wasser, Wetter, Erste Hilfe", "ändere die Reihenfolge: Wetter vor Wasser"},
       {}, Points{"Routenwahl", "Wetter", "Wasser", "Erste Hilfe"}},
      {{"Zrób prezentację o wędrówkach: wybór szlaku, woda, pogoda, pierwsza pomoc", "zmień kolejność: pogoda przed woda"},
       {}, Points{"wybór szlaku", "pogoda", "woda", "pierwsza pomoc"}},
      // "przed" before what names no point is part of what is added
      {{"Zrób prezentację o wędrówkach: wybór szlaku, woda, pogoda", "dodaj rozgrzewkę przed wyjściem"},
       {}, Points{"wybór szlaku", "woda", "pogoda", "rozgrzewkę przed wyjściem"}},
  });
}

// "sama" and "ama" join two points just when the verb of swapping governs them. "tukar membawa air
// sama membaca cuaca ya" trades the second and third and drops the closing "ya". Under the label
// "poin:" there is no such verb, so "jalan sama teman" is not split.
TEST(PlannerReadsOrderEdits, SpokenIndonesianWithJoinsTheTwoPointsSwapped) {
  planner_testing::expect_reads({
      {{"Buat presentasi tentang mendaki: memilih jalur, membawa air, membaca cuaca", "tukar membawa air sama membaca cuaca ya"},
       {}, Points{"memilih jalur", "membaca cuaca", "membawa air"}},
      {{"Buat presentasi tentang mendaki: memilih jalur, membawa air, membaca cuaca", "tolong tukar urutan memilih jalur ama membawa air"},
       {}, Points{"membawa air", "memilih jalur", "membaca cuaca"}},
      // "sama" inside a point stays in it
      {{"Buat presentasi tentang mendaki", "poin: jalan sama teman, membawa air"}, {}, Points{"jalan sama teman", "membawa air"}},
  });
}

}  // namespace
}  // namespace tessaron::service
