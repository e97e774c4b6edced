// The items of a list as a request says them, whatever closes the last one, and the subject, count and
// language said around them.
#include "planner_test_support.h"

namespace tessaron::service {
namespace {

using planner_testing::ReadCase;
using Points = std::vector<std::string>;

TEST(PlannerReadsItems, WhomAnItemIsForStaysInTheItem) {
  planner_testing::expect_reads({
      {{"Deck on our museum: opening hours, guided tours for children, the café. The audience is new volunteers."},
       "Our museum", Points{"opening hours", "guided tours for children", "the café"}, {}, "en", "new volunteers", {}},
      {{"Präsentation über unser Freibad: Öffnungszeiten, Kurse für Senioren, Preise"}, "Unser Freibad",
       Points{"Öffnungszeiten", "Kurse für Senioren", "Preise"}, {}, "de", {}, {}},
      {{"Presentación sobre el polideportivo: horarios, clases para mayores, precios"}, "El polideportivo",
       Points{"horarios", "clases para mayores", "precios"}, {}, "es", {}, {}},
      // Listeners said after the subject still name who watches.
      {{"Deck on our museum for new volunteers: opening hours, tours"}, "Our museum", Points{"opening hours", "tours"}, {}, "en",
       "new volunteers", {}},
  });
}

TEST(PlannerReadsItems, AVerbOrPostpositionAfterTheLastItemIsNoPartOfIt) {
  planner_testing::expect_reads({
      // Korean: a verb of putting in joined on to a count, or to nothing.
      {{"캠핑 안전 발표 만들어줘. 텐트 고정, 불 관리, 야생동물 대처 넣어서 8장"},
       {}, Points{"텐트 고정", "불 관리", "야생동물 대처"}, 8, "ko", {}, {}},
      {{"반려견 산책 발표 자료 부탁해요. 목줄 고르기, 배변 봉투, 더위 조심 포함해서"},
       {}, Points{"목줄 고르기", "배변 봉투", "더위 조심"}, {}, "ko", {}, {}},
      {{"텃밭 가꾸기 발표 만들어줘. 흙 고르기, 물 주기, 병충해 관리에 대해"},
       {}, Points{"흙 고르기", "물 주기", "병충해 관리"}, {}, "ko", {}, {}},
      // The particle of means and a verb of doing or making: "…으로 해 주세요", "…로 구성해 줘".
      {{"제주 여행 발표 자료 만들어 주세요", "동아리 친구들", "교통편, 숙소, 맛집 목록으로 해 주세요"},
       {}, Points{"교통편", "숙소", "맛집 목록"}, {}, "ko", {}, {}},
      {{"김치 발표 자료 만들어 주세요", "외국인 친구들", "역사, 재료, 김장 문화로 구성해 줘"},
       {}, Points{"역사", "재료", "김장 문화"}, {}, "ko", {}, {}},
      // A noun that only ends like the particle stays whole.
      {{"도시 교통 발표 자료 만들어 주세요", "시민들", "버스, 지하철, 자전거 도로"},
       {}, Points{"버스", "지하철", "자전거 도로"}, {}, "ko", {}, {}},
      // Japanese: the postposition of what is spoken of after the last item.
      {{"家庭菜園のスライドを作ってください。土づくり、水やり、害虫対策について。6枚で。"},
       {}, Points{"土づくり", "水やり", "害虫対策"}, 6, "ja", {}, {}},
      {{"防犯についてのスライドをお願いします。戸締まり、夜道の歩き方、詐欺電話に関して"},
       {}, Points{"戸締まり", "夜道の歩き方", "詐欺電話"}, {}, "ja", {}, {}},
  });
}

TEST(PlannerReadsItems, ACounterOfPiecesAfterAFigureCountsTheSlides) {
  planner_testing::expect_reads({
      {{"Folien zur Geschichte des Kaffees für meinen Kurs, 8 Stück"}, {}, Points{}, 8, "de", "meinen Kurs", {}},
      {{"Ich brauche 9 Stück Folien über Wildbienen"}, "Wildbienen", {}, 9, "de", {}, {}},
      {{"Prezentacja o pszczołach dla dzieci, 6 sztuk"}, {}, Points{}, 6, {}, "dzieci", {}},
      {{"Презентация про пчёл для детей, 7 штук"}, {}, Points{}, 7, {}, "детей", {}},
      {{"Arılar hakkında bir sunum, 8 adet"}, {}, Points{}, 8, {}, {}, {}},
      {{"Buatkan slide tentang batik untuk anak-anak, 6 buah"}, "Batik", Points{}, 6, "id", "anak-anak", {}},
      {{"Buatkan 7 buah slide tentang batik"}, "Batik", Points{}, 7, "id", {}, {}},
      {{"Prezentace o včelách pro děti, 9 kusů"}, {}, Points{}, 9, {}, "děti", {}},
      {{"Làm slide về cà phê cho học sinh, 7 cái"}, {}, Points{}, 7, "vi", "học sinh", {}},
      {{"En presentation om bin för barn, 6 st"}, {}, Points{}, 6, {}, "barn", {}},
      // A piece is no count: one alone, or a counter after no figure.
      {{"Slides on baking bread for my neighbours, 1 piece of advice: keep it simple"}, {}, {}, 10, "en", {}, {}},
  });
}

TEST(PlannerReadsItems, WordsOfOrderGoAndArticlesStayByTheLanguageOfTheList) {
  planner_testing::expect_reads({
      // Portuguese "o" is the article; Polish, Czech and Russian "o"/"об" say what is spoken of.
      {{"Faz uma apresentação sobre café. Primeiro o cultivo, depois a torra e por último o preparo."},
       {}, Points{"o cultivo", "a torra", "o preparo"}, {}, "pt", {}, {}},
      {{"Preciso de uma apresentação sobre horta em casa", "meus vizinhos", "primeiro o solo, depois a rega e por fim o adubo"},
       {}, Points{"o solo", "a rega", "o adubo"}, {}, "pt", "meus vizinhos", {}},
      {{"Zrób prezentację o ogrodzie. Najpierw o glebie, potem o podlewaniu, a na koniec o nawozach."},
       {}, Points{"glebie", "podlewaniu", "nawozach"}, {}, {}, {}, {}},
      {{"Udělej prezentaci o zahradě. Nejprve o půdě, potom o zálivce a nakonec o hnojení."},
       {}, Points{"půdě", "zálivce", "hnojení"}, {}, {}, {}, {}},
      {{"Сделай презентацию о саде. Сначала о почве, потом о поливе, а в конце об удобрениях."},
       {}, Points{"почве", "поливе", "удобрениях"}, {}, {}, {}, {}},
  });
}

TEST(PlannerReadsItems, AVerbOfHavingOrALabelOfContentBeforeAListIsNoPartOfItsFirstItem) {
  planner_testing::expect_reads({
      {{"ช่วยทำสไลด์เรื่องผลไม้ไทย 6 สไลด์ มีทุเรียน มังคุด เงาะ"}, {}, Points{"ทุเรียน", "มังคุด", "เงาะ"}, 6, "th", {}, {}},
      {{"ช่วยทำสไลด์เรื่องการดูแลแมว 8 สไลด์ เนื้อหาเกี่ยวกับอาหาร การอาบน้ำ และการฉีดวัคซีน"},
       {}, Points{"อาหาร", "การอาบน้ำ", "การฉีดวัคซีน"}, 8, "th", {}, {}},
      {{"อยากได้สไลด์เรื่องการนอนหลับ เนื้อหาคือ ชั่วโมงการนอน แสงสีฟ้า และคาเฟอีน"},
       {}, Points{"ชั่วโมงการนอน", "แสงสีฟ้า", "คาเฟอีน"}, {}, "th", {}, {}},
      {{"I need slides on home composting. The content is about bins, greens and browns, and turning the pile."},
       {}, Points{"bins", "greens and browns", "turning the pile"}, {}, "en", {}, {}},
      {{"Buatkan presentasi tentang kopi. Isinya tentang sejarah kopi, cara menyeduh, dan jenis biji."},
       {}, Points{"sejarah kopi", "cara menyeduh", "jenis biji"}, {}, "id", {}, {}},
      // "มีด" (knife) begins with the verb's letters but is an item of its own after the first.
      {{"ช่วยทำสไลด์เรื่องอุปกรณ์ครัว มีหม้อ กระทะ มีด"}, {}, Points{"หม้อ", "กระทะ", "มีด"}, {}, "th", {}, {}},
      {{"Buatkan presentasi tentang pasar tradisional, ada sayur, ikan, dan rempah"},
       {}, Points{"sayur", "ikan", "rempah"}, {}, "id", {}, {}},
      // Vietnamese "có" begins items of its own ("có thể…").
      {{"Làm slide về kỹ năng mềm", "sinh viên", "có thể tự học, làm việc nhóm, quản lý thời gian"},
       {}, Points{"có thể tự học", "làm việc nhóm", "quản lý thời gian"}, {}, "vi", {}, {}},
  });
}

TEST(PlannerReadsItems, TheDeckLanguageIsReadFromTheLeadAndArticleOrFromTheFunctionWordsOfAShortRequest) {
  planner_testing::expect_reads({
      // Dutch names a language with its article ("het Frans"); the country has none.
      {{"Maak een presentatie in het Frans over Nederlandse kaas voor onze klanten"}, {}, {}, {}, "fr", {}, {}},
      {{"Maak een presentatie in het Spaans over windmolens"}, {}, {}, {}, "es", {}, {}},
      {{"Maak een presentatie over reizen in Frankrijk"}, {}, {}, {}, "en", {}, {}},
      // A few words the identifier is unsure of: the words of asking and the prepositions tell.
      {{"preciso de slides sobre a Revolta da Vacina", "meus alunos do nono ano", "as causas, a revolta, o legado"},
       {}, Points{"as causas", "a revolta", "o legado"}, {}, "pt", "meus alunos do nono ano", {}},
      // A few English words stay English whatever one Portuguese-looking word ("no") says.
      {{"slides on how tides work pls", "sailing club members", "no specific points, you decide"}, {}, Points{}, {}, "en", {}, {}},
  });
}

TEST(PlannerReadsItems, TheSubjectIsTheTitleInItsMarksTheOneAColonIntroducesOrTheOneTheAskingPointsBackTo) {
  planner_testing::expect_reads({
      // A work's title in its marks; a Chinese talk of sharing named after "的".
      {{"帮我做一份介绍《红楼梦》的幻灯片"}, "红楼梦", {}, {}, "zh", {}, {}},
      {{"「坊っちゃん」についてのスライドを作って"}, "坊っちゃん", {}, {}, "ja", {}, {}},
      {{"我想做一个露营装备选购的分享"}, "露营装备选购", {}, {}, "zh", {}, {}},
      // Only the asking before a colon: what follows is the subject, and the listeners are asked next.
      {{"एक प्रेजेंटेशन चाहिए: शतरंज का इतिहास", "मेरे कॉलेज के दोस्त", "शुरुआत, नियम, मशहूर खिलाड़ी"},
       "शतरंज का इतिहास", Points{"शुरुआत", "नियम", "मशहूर खिलाड़ी"}, {}, "hi", "मेरे कॉलेज के दोस्त", {}},
      // The subject first, then the asking points back to it.
      {{"चाय की खेती — इस विषय पर स्लाइड्स चाहिए"}, "चाय की खेती", {}, {}, "hi", {}, {}},
      {{"Tide pools - can you make me slides on this topic?"}, "Tide pools", {}, {}, "en", {}, {}},
      {{"El compostaje: necesito diapositivas sobre este tema"}, "El compostaje", {}, {}, "es", {}, {}},
      {{"Die Römerzeit – kannst du mir Folien zu diesem Thema machen?"}, "Die Römerzeit", {}, {}, "de", {}, {}},
      // A subject of its own stays: "this" names no subject said before.
      {{"Slides on this year's harvest festival"}, "This year's harvest festival", {}, {}, "en", {}, {}},
  });
}

TEST(PlannerReadsItems, AnArabicKindAskedForAsAnIndefiniteObjectIsNoPartOfTheSubject) {
  planner_testing::expect_reads({
      // The mark of the indefinite object written before its alif or after it, with a language or none.
      {{"أحتاج عرضًا باللغة الإسبانية عن تاريخ الأندلس"}, "تاريخ الأندلس", {}, {}, "es", {}, {}},
      {{"أريد عرضاً تقديمياً عن زراعة النخيل"}, "زراعة النخيل", {}, {}, {}, {}, {}},
      {{"أريد عرضًا تقديميًا عن زراعة النخيل"}, "زراعة النخيل", {}, {}, {}, {}, {}},
  });
}

TEST(PlannerReadsItems, AVerbWithItsPronounsWrittenOnChangesTheLanguageAndIsNoPoint) {
  const std::vector<std::string> italian = {"Slide sulla cura delle orchidee per il mio club, otto slide\n- luce\n- acqua"};
  const std::vector<std::string> spanish = {"Diapositivas sobre el cuidado de los bonsáis para mi taller, siete\n- poda\n- riego"};
  const auto then = [](std::vector<std::string> said, const char* edit) {
    said.emplace_back(edit);
    return said;
  };
  planner_testing::expect_reads({
      {then(italian, "fammela in tedesco"), {}, Points{"luce", "acqua"}, 8, "de", {}, {}},
      {then(italian, "rendimela in spagnolo per favore"), {}, Points{"luce", "acqua"}, 8, "es", {}, {}},
      {then(italian, "fammelo in inglese"), {}, Points{"luce", "acqua"}, 8, "en", {}, {}},
      {then(spanish, "házmela en francés"), {}, Points{"poda", "riego"}, 7, "fr", {}, {}},
      {then(spanish, "pásamela al portugués"), {}, Points{"poda", "riego"}, 7, "pt", {}, {}},
      {then(spanish, "pónmela en inglés, porfa"), {}, Points{"poda", "riego"}, 7, "en", {}, {}},
  });
}

TEST(PlannerReadsItems, AClauseLeavingThePointsToThePlannerNamesNone) {
  planner_testing::expect_reads({
      {{"Slide tentang budidaya jamur tiram", "petani muda", "topiknya kamu yang pilih"}, {}, Points{}, {}, "id", {}, {}},
      {{"Buat presentasi tentang hemat energi di rumah", "warga kompleks", "poinnya terserah kamu"}, {}, Points{}, {}, "id", {}, {}},
      {{"Slides about urban beekeeping for my neighbours, eight slides, the points I leave to you"},
       "Urban beekeeping", Points{}, 8, "en", "my neighbours", {}},
      {{"Présentation sur le compostage pour mes voisins, huit diapositives, les points je te les laisse"},
       {}, Points{}, 8, "fr", "mes voisins", {}},
      {{"Presentación sobre el compostaje para mis vecinos, ocho diapositivas, los puntos los eliges tú"},
       {}, Points{}, 8, "es", "mis vecinos", {}},
      {{"Präsentation über Stadtbäume für meine Kollegen, sieben Folien, die Punkte überlasse ich dir"},
       {}, Points{}, 7, "de", "meine Kollegen", {}},
      // Who leaves them, and a pronoun taking the points up again.
      {{"Presentazione sulle api in città per il mio circolo, sei slide, i punti li lascio a te"}, {}, Points{}, 6, "en", {}, {}},
      {{"Presentatie over stadsbijen voor mijn club, zes slides, de punten laat ik aan jou over"}, {}, Points{}, 6, {}, {}, {}},
      {{"Презентация о городских пчёлах для клуба, шесть слайдов, пункты выбери сам"}, {}, Points{}, 6, {}, {}, {}},
      {{"Slide về nuôi ong trong thành phố cho câu lạc bộ, sáu slide, các ý chính bạn tự chọn nhé"}, {}, Points{}, 6, "vi", {}, {}},
      {{"Kulübüm için şehirde arıcılık hakkında sunum, altı slayt, maddeleri sen seç"}, {}, Points{}, 6, {}, {}, {}},
  });
}

TEST(PlannerReadsItems, ADeckLanguageAskedForFirstHoldsThroughAnswersInAnotherLanguage) {
  planner_testing::expect_reads({
      {{"Потрібна презентація іспанською", "Історія вишиванки", "мої студенти", "візерунки, кольори"},
       "Історія вишиванки", Points{"візерунки", "кольори"}, {}, "es", "мої студенти", {}},
      {{"Нужна презентация по-французски", "Выращивание томатов", "мои соседи", "полив, подкормка"},
       "Выращивание томатов", Points{"полив", "подкормка"}, {}, "fr", "мои соседи", {}},
      {{"Сделай презентацию на английском", "Русская баня"}, "Русская баня", {}, {}, "en", {}, {}},
      {{"Potrzebuję prezentacji po niemiecku", "Historia Krakowa"}, "Historia Krakowa", {}, {}, "de", {}, {}},
      {{"Potřebuji prezentaci anglicky", "Pivovarnictví v Plzni"}, "Pivovarnictví v Plzni", {}, {}, "en", {}, {}},
      {{"Zrób prezentację po hiszpańsku", "Polskie góry"}, {}, {}, {}, "es", {}, {}},
      // The language in its case right after the kind, the subject after it.
      {{"Зроби презентацію англійською про бджільництво"}, {}, {}, {}, "en", {}, {}},
      {{"Сделай презентацию на немецком про пчёл"}, {}, {}, {}, "de", {}, {}},
  });
}

TEST(PlannerReadsItems, AKoreanVerbAroundTheKindIsNoPartOfTheSubject) {
  planner_testing::expect_reads({
      // Auxiliaries of giving and of being able after the verb of making.
      {{"유기견 입양 절차 발표 자료 좀 만들어 주실 수 있나요?"}, "유기견 입양 절차", {}, {}, "ko", {}, {}},
      {{"전기차 충전 요령 슬라이드 만들어 줄 수 있을까요?"}, "전기차 충전 요령", {}, {}, "ko", {}, {}},
      {{"봄철 알레르기 예방 프레젠테이션 준비해 주실 수 있으세요?"}, "봄철 알레르기 예방", {}, {}, "ko", {}, {}},
      // A verb of telling, explaining or introducing that qualifies the kind.
      {{"응급 처치 요령 알려주는 슬라이드 여섯 장만"}, "응급 처치 요령", {}, 6, "ko", {}, {}},
      {{"우리 동네 역사 소개하는 발표 자료 만들어 줘"}, "우리 동네 역사", {}, {}, "ko", {}, {}},
      {{"주식 투자 기초 설명하는 슬라이드 부탁해요"}, "주식 투자 기초", {}, {}, "ko", {}, {}},
  });
}

TEST(PlannerReadsItems, ASubjectInTitleMarksIsKeptWholeWhateverItHolds) {
  planner_testing::expect_reads({
      {{"「高校生の睡眠不足」について話します。"}, "高校生の睡眠不足", {}, {}, "ja", {}, {}},
      {{"管理職向けに『社員のメンタルヘルス』についてのスライドを作って"}, "社員のメンタルヘルス", {}, {}, "ja", {}, {}},
      {{"「子どもの読書習慣」について発表したいです。スライドは八枚で。"}, "子どもの読書習慣", {}, 8, "ja", {}, {}},
      {{"《学生的网络安全》的幻灯片"}, "学生的网络安全", {}, {}, "zh", {}, {}},
      // A "・" beside a part of a letter or two parts one foreign name, and a bracket closed inside stays.
      {{"レオナルド・ダ・ヴィンチの発明についてスライドを作って"}, "レオナルド・ダ・ヴィンチの発明", {}, {}, "ja", {}, {}},
      {{"Make slides about earthquake insurance (TCIP)"}, "Earthquake insurance (TCIP)", {}, {}, "en", {}, {}},
  });
}

TEST(PlannerReadsItems, ANumberWordOfAnotherLanguageAloneIsAnItem) {
  planner_testing::expect_reads({
      {{"Slides on Christmas characters for the kids: Santa, reindeer, elf, snowman"}, {},
       Points{"Santa", "reindeer", "elf", "snowman"}, 10, "en", {}, {}},
      {{"Deck about Peruvian cities for my class: Lima, Cusco and Arequipa. 7 slides."}, {},
       Points{"Lima", "Cusco", "Arequipa"}, 7, "en", {}, {}},
      {{"Une présentation sur les agrumes : orange, citron, lima, pamplemousse"}, {},
       Points{"orange", "citron", "lima", "pamplemousse"}, 10, "fr", {}, {}},
      {{"Eine Präsentation über Spanisch für Anfänger: uno, dos, tres zählen"}, {}, {}, 10, "de", {}, {}},
      // A number of the message's own language alone is still its count.
      {{"Make a deck about the history of chess, focusing on openings and famous matches", "twelve"}, {}, {}, 12, "en", {}, {}},
      {{"Fais-moi une présentation sur les phares de Bretagne", "neuf"}, {}, {}, 9, "fr", {}, {}},
  });
}

}  // namespace
}  // namespace tessaron::service
