// Follow-ups that move a point the deck has, rename a point, or set the count by raising or lowering it,
// alone or beside another edit, in many languages; and what must stay as it is beside them.
#include "planner_test_support.h"

namespace tessaron::service {
namespace {

using planner_testing::ReadCase;
using Points = std::vector<std::string>;

// Points are compared as a whole list in order, so a moved point that also stayed in its old place
// would fail a row. "Drop swarming and move honey harvest to the top" first leaves hives, honey
// harvest, winter care, then lifts honey harvest over hives. The place may be an end of the deck
// or a neighbour: "avant le tournage" puts la cuisson at second place, not first. The point keeps
// the deck's wording, so "los esmaltes" finds "esmaltes" and adds no second entry. The German row
// takes a move and a new count of 10 from one sentence.
TEST(PlannerReadsMoves, APointTheDeckHasMovesToThePlaceAskedAndTheOthersStay) {
  planner_testing::expect_reads({
      {{"Slides on beekeeping for hobby gardeners, 8 slides. Points: hives, swarming, honey harvest, winter care",
        "Can you put winter care first?"},
       {}, Points{"winter care", "hives", "swarming", "honey harvest"}},
      {{"Slides on beekeeping for hobby gardeners, 8 slides. Points: hives, swarming, honey harvest, winter care",
        "Drop swarming and move honey harvest to the top."},
       {}, Points{"honey harvest", "hives", "winter care"}},
      {{"Présentation sur la poterie pour mon atelier, 8 diapos. Points : l'argile, le tournage, la cuisson, l'émaillage",
        "Retire la cuisson et mets l'émaillage en premier."},
       {}, Points{"l'émaillage", "l'argile", "le tournage"}},
      {{"Présentation sur la poterie pour mon atelier, 8 diapos. Points : l'argile, le tournage, la cuisson, l'émaillage",
        "Et mets la cuisson avant le tournage."},
       {}, Points{"l'argile", "la cuisson", "le tournage", "l'émaillage"}},
      {{"Presentación sobre cerámica para mi taller, 8 diapositivas. Puntos: arcilla, torno, horno, esmaltes",
        "Elimina el horno y pon los esmaltes primero."},
       {}, Points{"esmaltes", "arcilla", "torno"}},
      {{"Apresentação sobre cerâmica para a minha oficina, 8 slides. Pontos: argila, torno, forno, esmaltes",
        "Remove o forno e coloca esmaltes em primeiro."},
       {}, Points{"esmaltes", "argila", "torno"}},
      {{"Präsentation über Töpfern für meinen Kurs, 8 Folien. Punkte: Ton, Drehscheibe, Brennen, Glasur",
        "Stell die Glasur an den Anfang und mach 10 Folien daraus."},
       {}, Points{"Glasur", "Ton", "Drehscheibe", "Brennen"}, 10},
      {{"Buat slide tentang keramik untuk kelas saya, 8 slide: tanah liat, putaran, pembakaran, glasir",
        "Hapus pembakaran, dan pindahkan glasir ke paling awal."},
       {}, Points{"glasir", "tanah liat", "putaran"}},
      {{"Làm slide về gốm cho lớp của tôi, 8 slide: đất sét, bàn xoay, nung, men gốm",
        "Bỏ phần nung, và đưa men gốm lên đầu."},
       {}, Points{"men gốm", "đất sét", "bàn xoay"}},
      {{"공방 수강생을 위한 도자기 발표 8장. 내용: 흙 반죽, 물레, 가마, 유약",
        "가마는 빼고, 유약을 맨 앞으로 옮겨 주세요."},
       {}, Points{"유약", "흙 반죽", "물레"}},
      {{"陶芸の基本のスライドを8枚、教室の生徒向けに。内容：土の準備、ろくろ、窯焼き、釉薬", "窯焼きは削除して、釉薬を最初にしてください。"},
       {}, Points{"釉薬", "土の準備", "ろくろ"}},
      {{"विषय: मिट्टी के बर्तन। कक्षा के छात्रों के लिए 8 स्लाइड। बिंदु: मिट्टी गूंथना, चाक, भट्ठी, रंगाई",
        "भट्ठी हटा दीजिए और रंगाई सबसे पहले रखिए।"},
       {}, Points{"रंगाई", "मिट्टी गूंथना", "चाक"}},
      {{"Hej! Presentation om keramik för min kurs, 8 bilder. Punkter: lera, drejning, bränning, glasyr", "Sätt glasyr först."},
       {}, Points{"glasyr", "lera", "drejning", "bränning"}},
      {{"Presentazione sulla ceramica per il mio corso, 8 slide. Punti: argilla, tornio, cottura, smalti", "Metti gli smalti per primi."},
       {}, Points{"smalti", "argilla", "tornio", "cottura"}},
      {{"공방 수강생을 위한 도자기 발표 8장. 내용: 흙 반죽, 물레, 가마, 유약", "유약을 물레 다음으로 옮겨 주세요."},
       {}, Points{"흙 반죽", "물레", "유약", "가마"}},
      {{"给陶艺班做8页关于陶艺基础的简报。重点：揉泥、拉坯、烧窑、上釉", "把揉泥移到最后。"},
       {}, Points{"拉坯", "烧窑", "上釉", "揉泥"}},
      {{"ทำสไลด์เรื่องงานปั้นดินเผา สำหรับนักเรียน 8 สไลด์ หัวข้อ: การนวดดิน, แป้นหมุน, การเผา",
        "เอาหัวข้อการเผาออก แล้วเพิ่มเรื่องการเคลือบไว้ท้ายสุด"},
       {}, Points{"การนวดดิน", "แป้นหมุน", "การเคลือบ"}},
      // A point the deck has none of is added there; "first" closing what is added is no place.
      {{"Slides on beekeeping for hobby gardeners, 8 slides. Points: hives, swarming, honey harvest",
        "Put bee anatomy first."},
       {}, Points{"bee anatomy", "hives", "swarming", "honey harvest"}},
      {{"Slides on beekeeping for hobby gardeners, 8 slides. Points: hives, swarming, honey harvest", "Add first aid for stings."},
       {}, Points{"hives", "swarming", "honey harvest", "first aid for stings"}},
  });
}

// No verb of moving is said here; the verb of starting or ending gives the place. "Drop swarming
// and end with hives" takes hives from the front to the back: honey harvest, winter care, hives. A
// point the deck lacks goes in at the front, so "Start the deck with a quiz" makes three points
// four, with "the deck" kept out of the name. The composting request has no earlier list to
// reorder: "start with", "then" and "end with" are stripped as joints between its three points.
// 怎么开始 holds the same 开始 that closes 从上釉开始, so that word alone can't decide for a move.
TEST(PlannerReadsMoves, StartingOrEndingWithAPointPutsItFirstOrLast) {
  planner_testing::expect_reads({
      {{"Slides on beekeeping for hobby gardeners, 8 slides. Points: hives, swarming, honey harvest, winter care",
        "Start with winter care."},
       {}, Points{"winter care", "hives", "swarming", "honey harvest"}},
      {{"Slides on beekeeping for hobby gardeners, 8 slides. Points: hives, swarming, honey harvest, winter care",
        "Drop swarming and end with hives."},
       {}, Points{"honey harvest", "winter care", "hives"}},
      {{"Présentation sur la poterie pour mon atelier, 8 diapos. Points : l'argile, le tournage, la cuisson, l'émaillage",
        "Commence par l'émaillage."},
       {}, Points{"l'émaillage", "l'argile", "le tournage", "la cuisson"}},
      {{"Präsentation über Töpfern für meinen Kurs, 8 Folien. Punkte: Ton, Drehscheibe, Brennen, Glasur", "Fang mit der Glasur an."},
       {}, Points{"Glasur", "Ton", "Drehscheibe", "Brennen"}},
      {{"Buat slide tentang keramik untuk kelas saya, 8 slide: tanah liat, putaran, pembakaran, glasir", "Mulai dengan glasir."},
       {}, Points{"glasir", "tanah liat", "putaran", "pembakaran"}},
      {{"陶芸の基本のスライドを8枚、教室の生徒向けに。内容：土の準備、ろくろ、窯焼き、釉薬", "釉薬から始めてください。"},
       {}, Points{"釉薬", "土の準備", "ろくろ", "窯焼き"}},
      {{"공방 수강생을 위한 도자기 발표 8장. 내용: 흙 반죽, 물레, 가마, 유약", "유약으로 시작해 주세요."},
       {}, Points{"유약", "흙 반죽", "물레", "가마"}},
      {{"给陶艺班做8页关于陶艺基础的简报。重点：揉泥、拉坯、烧窑、上釉", "从上釉开始。"}, {}, Points{"上釉", "揉泥", "拉坯", "烧窑"}},
      {{"ทำสไลด์เรื่องงานปั้นดินเผา สำหรับนักเรียน 8 สไลด์ หัวข้อ: การนวดดิน, แป้นหมุน, การเผา, การเคลือบ", "เริ่มด้วยการเคลือบ"},
       {}, Points{"การเคลือบ", "การนวดดิน", "แป้นหมุน", "การเผา"}},
      {{"Slides on beekeeping for hobby gardeners, 8 slides. Points: hives, swarming, honey harvest", "Start the deck with a quiz."},
       {}, Points{"a quiz", "hives", "swarming", "honey harvest"}},
      // A point that asks how to start is a point; a request that opens so lists its points in order.
      {{"给陶艺班做8页关于陶艺基础的简报。", "重点：材料、怎么开始、常见问题"}, {}, Points{"材料", "怎么开始", "常见问题"}},
      {{"Make 8 slides on home composting for my neighbours: start with choosing a bin, then what to add, and end with using the compost"},
       {}, Points{"choosing a bin", "what to add", "using the compost"}},
  });
}

// The new name goes in at the index of the old one, and the length of the list stays the same
// unless another edit changes it. Traced: route planning, rain gear, bike locks becomes bike
// locks, route planning, rain gear, and then the last is renamed to wet weather clothing. A new
// name may hold a joining word, as „Schlösser und Diebstahlschutz“ does, and must stay one point,
// not be split at "und". The old name is found without quotes and in another case too: "Jas hujan"
// matches "jas hujan". In the Polish row the sentence after the rename still sets the count, from
// the word for ten.
TEST(PlannerReadsMoves, APointRenamedTakesItsPlaceAndAnEditAfterItIsReadToo) {
  planner_testing::expect_reads({
      {{"Slides on cycling to work for our office, 8 slides. Points: route planning, rain gear, bike locks",
        "Rename rain gear to clothing for bad weather."},
       {}, Points{"route planning", "clothing for bad weather", "bike locks"}},
      {{"Slides on cycling to work for our office, 8 slides. Points: route planning, rain gear, bike locks",
        "Can you put bike locks first? And rename rain gear to wet weather clothing."},
       {}, Points{"bike locks", "route planning", "wet weather clothing"}},
      {{"Präsentation über Radfahren zur Arbeit für unser Büro, 8 Folien. Punkte: Routen, Regenkleidung, Schlösser",
        "Benenne „Schlösser“ bitte um in „Schlösser und Diebstahlschutz“."},
       {}, Points{"Routen", "Regenkleidung", "Schlösser und Diebstahlschutz"}},
      {{"Presentación sobre ir en bici al trabajo para la oficina, 8 diapositivas. Puntos: rutas, ropa de lluvia, aparcamiento",
        "Cambia «rutas» por «rutas seguras y carriles bici»."},
       {}, Points{"rutas seguras y carriles bici", "ropa de lluvia", "aparcamiento"}},
      {{"Présentation sur le vélo au travail pour le bureau, 8 diapos. Points : les trajets, la pluie, les antivols",
        "Renomme « la pluie » en « pluie et froid »."},
       {}, Points{"les trajets", "pluie et froid", "les antivols"}},
      {{"Prezentacja o dojazdach rowerem dla biura, 8 slajdów. Punkty: trasy, odzież, zabezpieczenia",
        "Zmień „odzież” na „odzież i oświetlenie”. Dziesięć slajdów."},
       {}, Points{"trasy", "odzież i oświetlenie", "zabezpieczenia"}, 10},
      {{"presentasi bersepeda ke kantor untuk karyawan, 8 slide, bahas: rute, jas hujan, gembok", "Jas hujan diganti jadi \"pakaian dan lampu\" ya."},
       {}, Points{"rute", "pakaian dan lampu", "gembok"}},
      {{"직장인을 위한 자전거 출퇴근 발표 8장 만들어 주세요. 내용: 경로, 우비, 자물쇠",
        "\"우비\"를 \"비 오는 날 복장\"으로 바꾸고, 마지막에 \"정비 요령\"을 추가해 주세요."},
       {}, Points{"경로", "비 오는 날 복장", "자물쇠", "정비 요령"}},
      {{"社員向けに自転車通勤のスライドを8枚作ってください。内容：ルート、雨具、鍵", "「雨具」を「雨の日の服装」に変えて、最後に「点検」を足してください。"},
       {}, Points{"ルート", "雨の日の服装", "鍵", "点検"}},
      {{"विषय: साइकिल से दफ़्तर। कर्मचारियों के लिए 8 स्लाइड। बिंदु: रास्ता, बारिश के कपड़े, ताला",
        "\"ताला\" का नाम बदलकर \"चोरी से बचाव\" कर दीजिए, और आख़िर में \"मरम्मत\" जोड़ दीजिए।"},
       {}, Points{"रास्ता", "बारिश के कपड़े", "चोरी से बचाव", "मरम्मत"}},
      {{"ขอสไลด์เรื่องปั่นจักรยานไปทำงาน 8 สไลด์ ประเด็น: เส้นทาง, ชุดกันฝน, กุญแจล็อก",
        "เปลี่ยน \"ชุดกันฝน\" เป็น \"การแต่งกายวันฝนตก\" ครับ"},
       {}, Points{"เส้นทาง", "การแต่งกายวันฝนตก", "กุญแจล็อก"}},
      {{"Làm slide về đạp xe đi làm cho nhân viên, 8 slide: lộ trình, áo mưa, khóa xe", "Đổi \"áo mưa\" thành \"trang phục ngày mưa\" nhé."},
       {}, Points{"lộ trình", "trang phục ngày mưa", "khóa xe"}},
      {{"Presentatie over fietsen naar het werk voor ons kantoor, 8 dia's. Punten: routes, regenkleding, sloten",
        "Hernoem \"sloten\" naar \"sloten en verlichting\"."},
       {}, Points{"routes", "regenkleding", "sloten en verlichting"}},
      {{"Презентация о поездках на велосипеде для офиса, 8 слайдов. Пункты: маршруты, одежда, замки",
        "Переименуй «замки» в «замки и фонари»."},
       {}, Points{"маршруты", "одежда", "замки и фонари"}},
      {{"给公司同事做8页关于骑车上班的简报。重点：路线、雨具、车锁", "把「车锁」改名为「防盗与车锁」。"},
       {}, Points{"路线", "雨具", "防盗与车锁"}},
      // The deck renamed stays a new subject; its tone changed is no point.
      {{"Slides on cycling to work for our office, 8 slides. Points: route planning, rain gear, bike locks",
        "Rename the deck to \"Pedal to the office\"."},
       "Pedal to the office", Points{"route planning", "rain gear", "bike locks"}},
      {{"Slides on cycling to work for our office, 8 slides. Points: route planning, rain gear, bike locks",
        "Change the tone to playful."},
       {}, Points{"route planning", "rain gear", "bike locks"}},
  });
}

// The same verb can carry a target or a step, and the words around the number decide. From 6
// slides, 10枚まで増やして gives 10, while 2枚増やして gives 6 + 2 = 8; mixing them up would give 16 or 2.
// Lowering works the same way: 8 less 2 is 6. Rows with Points{} demand an empty list, so "Bump it
// up to 10" and "bota 14 slides" may not leave a point behind. Count and points are independent:
// shortening 10 slides to 6 keeps the four points, and dropping one point beside "còn 7 slide"
// still gives 7, not 6.
TEST(PlannerReadsMoves, ACountRaisedOrLoweredToANumberIsSetToIt) {
  planner_testing::expect_reads({
      {{"Slides on composting for our allotment club, 6 slides", "Could you increase the deck to 14 slides?"}, {}, {}, 14},
      {{"Slides on composting for our allotment club, 6 slides", "Bump it up to 10."}, {}, Points{}, 10},
      {{"Prezentacja o kompoście dla klubu, 6 slajdów", "Zwiększ do 10 slajdów."}, {}, {}, 10},
      {{"विषय: खाद बनाना। बागवानी क्लब के लिए 6 स्लाइड।", "10 स्लाइड तक बढ़ा दीजिए।"}, {}, {}, 10},
      {{"Apresentação sobre compostagem para o nosso clube, 6 slides", "Ah, e bota 14 slides."}, {}, Points{}, 14},
      {{"Eine Präsentation über Kompost für unseren Gartenverein, 6 Folien", "Bitte auf 9 Folien erhöhen."}, {}, {}, 9},
      {{"Une présentation sur le compost pour notre club, 6 diapos", "Passe à 12 diapos."}, {}, {}, 12},
      {{"ทำสไลด์เรื่องปุ๋ยหมัก สำหรับชมรมสวน 6 สไลด์", "เพิ่มเป็น 11 สไลด์ได้ไหม"}, {}, {}, 11},
      {{"家庭菜園クラブ向けの堆肥づくりのスライドを6枚", "10枚まで増やしてください。"}, {}, {}, 10},
      {{"给社区园艺小组做6页关于堆肥的简报", "页数加到14页吧"}, {}, {}, 14},
      {{"텃밭 동아리를 위한 퇴비 만들기 발표 6장", "슬라이드를 14장으로 늘려 줘"}, {}, {}, 14},
      {{"Làm 6 slide về ủ phân cho câu lạc bộ làm vườn", "Tăng số slide lên 14 nhé"}, {}, {}, 14},
      // By a number of slides the count is raised or lowered by it.
      {{"Slides on composting for our allotment club, 6 slides", "Add 2 more slides."}, {}, {}, 8},
      {{"家庭菜園クラブ向けの堆肥づくりのスライドを6枚", "2枚増やして"}, {}, {}, 8},
      {{"텃밭 동아리를 위한 퇴비 만들기 발표 8장", "슬라이드 2장 줄여 주세요"}, {}, {}, 6},
      // Vietnamese verbs of shortening, with the edit beside them.
      {{"Làm 10 slide về ủ phân cho câu lạc bộ làm vườn: chọn thùng, nguyên liệu, đảo trộn, thu hoạch", "Rút gọn còn 6 slide nhé"},
       {}, Points{"chọn thùng", "nguyên liệu", "đảo trộn", "thu hoạch"}, 6},
      {{"Làm 10 slide về ủ phân cho câu lạc bộ làm vườn: chọn thùng, nguyên liệu, đảo trộn, thu hoạch",
        "Rút xuống còn 7 slide và bỏ phần thu hoạch"},
       {}, Points{"chọn thùng", "nguyên liệu", "đảo trộn"}, 7},
  });
}

// Words around the move must neither become points nor hide the place. 순서 바꿔서 announces a
// reordering without naming a point, so the list keeps three entries and 유약 바르기 goes first. The
// Thai points are parted by spaces alone, and the particle ค่ะ stands between the place and "6
// สไลด์": the move and the count of 6 must both come out of that one message. The row that ends at
// 第一个 expects the same list as the one that ends at 第一个讲. The last row has the same particle and
// count with no place, which guards against a particle setting off a move.
TEST(PlannerReadsMoves, AFrameOfReorderingOrAThaiClosingParticleLeavesTheMoveAndCountApart) {
  planner_testing::expect_reads({
      {{"공방 수강생을 위한 도자기 발표. 목차는 1. 흙 반죽 2. 물레 성형 3. 유약 바르기", "순서 바꿔서 유약 바르기를 맨 앞으로 해 주세요"},
       {}, Points{"유약 바르기", "흙 반죽", "물레 성형"}},
      {{"ทำสไลด์เรื่องงานปั้นดินเผา หัวข้อ: การนวดดิน แป้นหมุน การเผา การเคลือบ", "เอาการเผาขึ้นก่อนค่ะ 6 สไลด์"},
       {}, Points{"การเผา", "การนวดดิน", "แป้นหมุน", "การเคลือบ"}, 6},
      {{"ทำสไลด์เรื่องงานปั้นดินเผา หัวข้อ: การนวดดิน แป้นหมุน การเผา การเคลือบ", "เอาการนวดดินไว้หลังสุดนะครับ"},
       {}, Points{"แป้นหมุน", "การเผา", "การเคลือบ", "การนวดดิน"}},
      // A Chinese verb of telling after the place only says the point is talked about there.
      {{"帮我做一份陶艺的幻灯片，要讲的点：1. 揉泥 2. 拉坯 3. 上釉", "把上釉挪到第一个讲"}, {}, Points{"上釉", "揉泥", "拉坯"}},
      {{"幫我做一份陶藝的投影片，要講的點：1. 揉泥 2. 拉坯 3. 上釉", "把揉泥放到最後再講"}, {}, Points{"拉坯", "上釉", "揉泥"}},
      {{"帮我做一份陶艺的幻灯片，要讲的点：1. 揉泥 2. 拉坯 3. 上釉", "把上釉挪到第一个"}, {}, Points{"上釉", "揉泥", "拉坯"}},
      // Without a word of place the order stays as listed.
      {{"ทำสไลด์เรื่องงานปั้นดินเผา หัวข้อ: การนวดดิน แป้นหมุน การเผา การเคลือบ", "ขอบคุณค่ะ 6 สไลด์"},
       {}, Points{"การนวดดิน", "แป้นหมุน", "การเผา", "การเคลือบ"}, 6},
  });
}

// The answer names the listeners first and the points after, so reading must not stop once the
// listeners are found. The first row checks both halves: "my evening class" as the listeners,
// without "It's for" before it or the next sentence after it, and three points from behind the
// label. The label can be a longer phrase, as "Los puntos serían", and the last two Spanish points
// are parted by "y", not by a comma. In the closing row a comma follows the listeners, but "they
// meet on Tuesdays" has no label, so the list must stay empty.
TEST(PlannerReadsMoves, WhatFollowsTheListenersInAnAnswerIsKeptWhenItListsPoints) {
  planner_testing::expect_reads({
      {{"I'd like a deck about knitting socks", "It's for my evening class. Points: yarn choice, heel turning, grafting"},
       {}, Points{"yarn choice", "heel turning", "grafting"}, {}, {}, nlohmann::json("my evening class")},
      {{"Quiero una presentación sobre tejer calcetines", "Es para mi clase de la tarde. Los puntos serían: lana, talón y remate"},
       {}, Points{"lana", "talón", "remate"}},
      {{"Je veux une présentation sur le tricot", "C'est pour mon cours du soir. Points : la laine, le talon, les finitions"},
       {}, Points{"la laine", "le talon", "les finitions"}},
      // A clause about them names no point.
      {{"Make a deck about knitting socks", "My evening class, they meet on Tuesdays"}, {}, Points{}},
  });
}

// The Indonesian word "nada" is read by its position. Closing "warna nada" inside a labelled list,
// it belongs to the point, and cutting it off would leave "warna" or set a tone. Opening "nada
// santai ya" in a later message, it leads into the tone: "santai" is expected there, without
// "nada" or the closing "ya", and ritme and tempo stay as they were. In the Japanese row the
// brackets hold a count and the listeners, parted by the same 、 that parts points in other lists;
// the count is 6 and no point may come of either.
TEST(PlannerReadsMoves, AWordOfToneClosingAPhraseIsPartOfAPoint) {
  planner_testing::expect_reads({
      {{"presentasi musik untuk kelas seni, 6 slide, bahas: ritme, warna nada, tempo"}, {}, Points{"ritme", "warna nada", "tempo"}},
      {{"presentasi musik untuk kelas seni, 6 slide, bahas: ritme, tempo", "nada santai ya"},
       {}, Points{"ritme", "tempo"}, {}, {}, {}, std::string("santai")},
      {{"家庭でできる節電（6枚、マンションの住民向け）"}, {}, Points{}, 6},
  });
}

// The comma is what makes these hard. After "Pon" it can part the items of a list, as in "Pon
// harina, levadura", which gives two points, or it can set off "por favor", which must not turn
// the request into a list. Traced: baking stands third in flour, kneading, baking, storage, and
// "before kneading" takes it to second place, giving flour, baking, kneading, storage. Read as a
// list, the same words would leave the order alone and could add "please" as a fifth point. The
// last row has no points beforehand, so there is nothing to move.
TEST(PlannerReadsMoves, AWordOfPolitenessAfterAMoveLeavesItAMove) {
  planner_testing::expect_reads({
      {{"Presentación sobre el pan, 6 diapositivas. Temas: harina, amasado, horneado, conservación", "Pon horneado antes de amasado, por favor"},
       {}, Points{"harina", "horneado", "amasado", "conservación"}},
      {{"Slides on bread, 6 slides. Topics: flour, kneading, baking, storage", "put baking before kneading, please"},
       {}, Points{"flour", "baking", "kneading", "storage"}},
      // A verb of putting before a list still puts each item.
      {{"Presentación sobre el pan, 6 diapositivas", "Pon harina, levadura"}, {}, Points{"harina", "levadura"}},
  });
}

}  // namespace
}  // namespace tessaron::service
