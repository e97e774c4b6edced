// The verbs that put items into a deck, said before them or after them, and the words around them
// (a reminder, an adverb, a copula), are no part of the items.
#include "planner_test_support.h"

namespace tessaron::service {
namespace {

using planner_testing::ReadCase;
using Points = std::vector<std::string>;

TEST(PlannerReadsPointVerbs, AVerbOfPuttingOrSpeakingBeforeTheItemsIsNoPartOfThem) {
  planner_testing::expect_reads({
      {{"Hazme una presentación sobre el huerto escolar.", "Ponle semillas, riego y cosecha."},
       {}, Points{"semillas", "riego", "cosecha"}, {}, "es", {}, {}},
      {{"Apresentação sobre astronomia, 8 slides.", "Coloca planetas, estrelas e cometas."},
       {}, Points{"planetas", "estrelas", "cometas"}, 8, "pt", {}, {}},
      {{"Uma apresentação sobre alimentação saudável.", "Fale de frutas, legumes e água."},
       {}, Points{"frutas", "legumes", "água"}, {}, "pt", {}, {}},
      {{"Презентация о здоровом сне.", "Расскажите про режим, гаджеты и кофеин."},
       {}, Points{"режим", "гаджеты", "кофеин"}, {}, {}, {}, {}},
      {{"ทำสไลด์เรื่องการออมเงิน 8 สไลด์", "ใส่เรื่องบัญชีเงินฝากด้วย"}, {}, Points{"บัญชีเงินฝาก"}, 8, "th", {}, {}},
      // Near misses: a word that only begins like the verb, and a verb that is the point itself.
      {{"Presentación sobre finanzas personales.", "Metas de ahorro, presupuesto y deudas."},
       {}, Points{"Metas de ahorro", "presupuesto", "deudas"}, {}, "es", {}, {}},
      {{"A talk on hiking for beginners", "pack light, check the weather"},
       {}, Points{"pack light", "check the weather"}, {}, "en", {}, {}},
      // A word alone that another language says as a copula is still a point.
      {{"Apresentação sobre saúde do adolescente.", "sono, alimentação e exercício"},
       {}, Points{"sono", "alimentação", "exercício"}, {}, "pt", {}, {}},
  });
}

TEST(PlannerReadsPointVerbs, AReminderAndTheVerbOfHavingAfterItLeadIntoTheItems) {
  planner_testing::expect_reads({
      {{"Làm slide về tiết kiệm nước cho học sinh.", "Nhớ có vòi nước và nước mưa."},
       {}, Points{"vòi nước", "nước mưa"}, {}, "vi", {}, {}},
      {{"Slides about home safety for new tenants.", "Don't forget smoke alarms and door locks."},
       {}, Points{"smoke alarms", "door locks"}, {}, "en", {}, {}},
      {{"Làm slide về đại dương.", "Tám slide, có san hô, cá heo và rác thải nhựa."},
       {}, Points{"san hô", "cá heo", "rác thải nhựa"}, 8, "vi", {}, {}},
      // Near misses: a word that begins like a reminder, and a modal that begins like "có".
      {{"Slides on memory for students.", "remembering names, sleep and review"},
       {}, Points{"remembering names", "sleep", "review"}, {}, "en", {}, {}},
  });
}

TEST(PlannerReadsPointVerbs, AVerbOfPuttingInOrACopulaAfterTheLastItemGoesWithItsAdverb) {
  planner_testing::expect_reads({
      {{"부산 여행 발표 자료 만들어 줘. 6장.", "해운대, 감천문화마을, 자갈치시장 넣고"},
       {}, Points{"해운대", "감천문화마을", "자갈치시장"}, 6, "ko", {}, {}},
      {{"조선 시대 발표 자료 만들어 주세요. 세종대왕, 임진왜란, 실학 반드시 넣어 주세요."},
       {}, Points{"세종대왕", "임진왜란", "실학"}, {}, "ko", {}, {}},
      {{"카페 창업 발표 자료 부탁해요.", "내용은 상권 분석, 메뉴 구성, 인테리어입니다."},
       {}, Points{"상권 분석", "메뉴 구성", "인테리어"}, {}, "ko", {}, {}},
      // Japanese and Thai write the copula or the polite particle on to the last item.
      {{"睡眠についてのスライドを作ってください。", "内容は体内時計、昼寝、寝具です。"},
       {}, Points{"体内時計", "昼寝", "寝具"}, {}, "ja", {}, {}},
      {{"ทำสไลด์เรื่องการนอน", "เนื้อหาคือนาฬิกาชีวภาพ การงีบ และที่นอนค่ะ"},
       {}, Points{"นาฬิกาชีวภาพ", "การงีบ", "ที่นอน"}, {}, "th", {}, {}},
      {{"ทำสไลด์เรื่องสุขภาพ", "วิ่ง ว่ายน้ำ และโยคะ"}, {}, Points{"วิ่ง", "ว่ายน้ำ", "โยคะ"}, {}, "th", {}, {}},
      // Near miss: a noun made of the verb ends the item itself.
      {{"농구 발표 자료 만들어 줘.", "드리블, 패스, 슛 넣기"}, {}, Points{"드리블", "패스", "슛 넣기"}, {}, "ko", {}, {}},
  });
}

TEST(PlannerReadsPointVerbs, WhatClosesAListInAVerbLastLanguageIsNoPartOfItsLastItem) {
  planner_testing::expect_reads({
      // Hindi: the postposition, a noun of talk and its verb; "इनमें" pointing back before the list.
      {{"जल संरक्षण पर स्लाइड बनाइए।", "8 स्लाइड, और वर्षा जल, नदियाँ और भूजल पर बात करें।"},
       {}, Points{"वर्षा जल", "नदियाँ", "भूजल"}, 8, "hi", {}, {}},
      {{"भारतीय त्योहारों पर स्लाइड बनाइए।", "इनमें दिवाली, होली और ईद शामिल करें।"},
       {}, Points{"दिवाली", "होली", "ईद"}, {}, "hi", {}, {}},
      // Turkish: a noun of topic in its case and the verb.
      {{"Merhaba, çay hakkında bir sunum hazırlar mısın?", "Rize çayı, demleme ve çay bahçeleri konularını ekle."},
       {}, Points{"Rize çayı", "demleme", "çay bahçeleri"}, {}, {}, {}, {}},
      // Japanese: a noun of order, or the genitive a count was joined with.
      {{"パンの焼き方についてスライドを作ってください。まず計量、次に発酵、最後に焼成の順で。"},
       {}, Points{"計量", "発酵", "焼成"}, {}, "ja", {}, {}},
      {{"和菓子のスライドを作ってください。", "あんこ、白玉、寒天の三つを入れてください。"},
       {}, Points{"あんこ", "白玉", "寒天"}, {}, "ja", {}, {}},
      // Near miss: a word that ends in the genitive's letter.
      {{"日本の暮らしについてスライドを作ってください。", "住まい、着もの、食べもの"},
       {}, Points{"住まい", "着もの", "食べもの"}, {}, "ja", {}, {}},
  });
}

TEST(PlannerReadsPointVerbs, AWordThatLeadsItemsInOneLanguageOnlyLeadsThemThere) {
  planner_testing::expect_reads({
      // Dutch "met" leads a list as "with" does; in English it is a word of the point.
      {{"Kun je een presentatie maken over zwemmen? 5 dia's, met borstcrawl, schoolslag en rugslag."},
       {}, Points{"borstcrawl", "schoolslag", "rugslag"}, 5, {}, {}, {}},
      {{"Slides on fashion events for the design class", "met gala, fashion week and runway shows"},
       {}, Points{"met gala", "fashion week", "runway shows"}, {}, "en", {}, {}},
      // Chinese "再" with a verb of speaking puts the item after another; alone it begins a word.
      {{"帮我做一个关于茶的简报？先讲绿茶，再讲红茶，最后讲乌龙茶。"}, {}, Points{"绿茶", "红茶", "乌龙茶"}, {}, "zh", {}, {}},
      {{"可以幫我做關於單車的投影片嗎？先講安全帽，再講車燈，最後講車鎖。"}, {}, Points{"安全帽", "車燈", "車鎖"}, {}, "zh", {}, {}},
      {{"关于能源的简报：太阳能，再生能源，风能"}, {}, Points{"太阳能", "再生能源", "风能"}, {}, "zh", {}, {}},
  });
}

TEST(PlannerReadsPointVerbs, ThePrepositionAVerbTookIsNoPartOfAnyItem) {
  planner_testing::expect_reads({
      // Said again after the joiner.
      {{"Presentación sobre el agua en casa.", "Habla de grifos y de duchas."}, {}, Points{"grifos", "duchas"}, {}, "es", {}, {}},
      {{"Slides on city parks for the council", "Talk about benches and about lighting."},
       {}, Points{"benches", "lighting"}, {}, "en", {}, {}},
      {{"Une présentation sur la mer.", "Parle de marées et de vagues."}, {}, Points{"marées", "vagues"}, {}, "fr", {}, {}},
      {{"Präsentation über das Meer.", "Sprich über Gezeiten und über Wellen."}, {}, Points{"Gezeiten", "Wellen"}, {}, "de", {}, {}},
      {{"Apresentação sobre o mar.", "Fala de marés e de ondas."}, {}, Points{"marés", "ondas"}, {}, "pt", {}, {}},
      // German says it first and the verb last.
      {{"Präsentation über Wasser im Garten.", "Bitte auf Regentonnen, Tropfschläuche und Mulch eingehen."},
       {}, Points{"Regentonnen", "Tropfschläuche", "Mulch"}, {}, "de", {}, {}},
      {{"Präsentation über Haustiere.", "Bitte über Katzen, Hunde und Fische sprechen."},
       {}, Points{"Katzen", "Hunde", "Fische"}, {}, "de", {}, {}},
      // Near miss: with no verb after the list, the preposition belongs to the item.
      {{"Präsentation über Freizeit.", "Auf dem Land wohnen, Wandern und Segeln"},
       {}, Points{"Auf dem Land wohnen", "Wandern", "Segeln"}, {}, "de", {}, {}},
  });
}

TEST(PlannerReadsPointVerbs, WhatIsLeftOfACountOrOfAWishToPresentIsNoPoint) {
  planner_testing::expect_reads({
      // The count of the parts before the colon that opens them.
      {{"Je voudrais une présentation sur le jardinage.", "Mets quatre parties : semis, arrosage, récolte, compost."},
       {}, Points{"semis", "arrosage", "récolte", "compost"}, {}, "fr", {}, {}},
      // The count said with the label, or apart before the list.
      {{"Slides on deserts for my geography club", "The three points are dunes, oases and camels."},
       {}, Points{"dunes", "oases", "camels"}, {}, "en", {}, {}},
      {{"Präsentation über Wüsten.", "Die drei Punkte sind Dünen, Oasen und Kamele."},
       {}, Points{"Dünen", "Oasen", "Kamele"}, {}, "de", {}, {}},
      {{"砂漠のスライドを作って。", "三つのポイントは砂丘、オアシス、ラクダです。"}, {}, Points{"砂丘", "オアシス", "ラクダ"}, {}, "ja", {}, {}},
      {{"砂漠のスライドを作って。", "砂丘、オアシス、ラクダの3点を入れて。"}, {}, Points{"砂丘", "オアシス", "ラクダ"}, {}, "ja", {}, {}},
      {{"사막 발표 자료 만들어줘.", "세 가지를 넣어 주세요: 모래 언덕, 오아시스, 낙타"},
       {}, Points{"모래 언덕", "오아시스", "낙타"}, {}, "ko", {}, {}},
      // A count the count did not read, and a wish to present whose listeners were read.
      {{"Apresentação sobre finanças para jovens.", "Pode ser 8. Fale de poupança e de crédito."},
       {}, Points{"poupança", "crédito"}, {}, "pt", {}, {}},
      {{"Apresentação sobre reciclagem.", "Vou apresentar para os alunos da escola."}, {}, Points{}, {}, "pt", {}, {}},
      // Near misses: a figure that names a thing with its noun.
      {{"Slides on classic novels for book club", "The 3 musketeers, Dracula and Emma"},
       {}, Points{"The 3 musketeers", "Dracula", "Emma"}, {}, "en", {}, {}},
      {{"Slides on software updates for the office", "Windows 10, Office 365 and backups"},
       {}, Points{"Windows 10", "Office 365", "backups"}, {}, "en", {}, {}},
  });
}

TEST(PlannerReadsPointVerbs, AnItemKeepsWhatBelongsToIt) {
  planner_testing::expect_reads({
      // The bracket that closes its aside.
      {{"Je prépare une intervention sur le tri des déchets.", "- poubelle jaune\n- verre\n- déchetterie (horaires)"},
       {}, Points{"poubelle jaune", "verre", "déchetterie (horaires)"}, {}, "fr", {}, {}},
      {{"Slides on phones for the repair club: batteries (lithium), screens, chargers"},
       "Phones", Points{"batteries (lithium)", "screens", "chargers"}, {}, "en", {}, {}},
      // Its examples, joined as they are, and an abbreviation's stop.
      {{"A deck on mountains for my geography class.\n- how mountains form\n- famous peaks like Everest and Mt. Fuji"},
       {}, Points{"how mountains form", "famous peaks like Everest and Mt. Fuji"}, {}, "en", {}, {}},
      {{"Präsentation über Käse.", "Sorten wie Gouda und Edamer, Herstellung und Lagerung"},
       {}, Points{"Sorten wie Gouda und Edamer", "Herstellung", "Lagerung"}, {}, "de", {}, {}},
      {{"做一个关于河流的简报。", "洪水、水坝、著名河流比如长江和黄河"}, {}, Points{"洪水", "水坝", "著名河流比如长江和黄河"}, {}, "zh", {}, {}},
      {{"川のスライドを作って。", "洪水、ダム、例えば信濃川と利根川のような長い川"},
       {}, Points{"洪水", "ダム", "例えば信濃川と利根川のような長い川"}, {}, "ja", {}, {}},
      {{"강 발표 자료 만들어줘.", "홍수, 댐, 한강과 낙동강 같은 큰 강"}, {}, Points{"홍수", "댐", "한강과 낙동강 같은 큰 강"}, {}, "ko", {}, {}},
      // The quoted name of a part added, without its noun.
      {{"Présentation sur le sommeil, 8 diapos.", "Ajoute un point « siestes courtes »."},
       {}, Points{"siestes courtes"}, 8, "fr", {}, {}},
      {{"Präsentation über Schlaf.", "Füge einen Punkt „Mittagsschlaf“ hinzu."}, {}, Points{"Mittagsschlaf"}, {}, "de", {}, {}},
      {{"Apresentação sobre o sono.", "Adiciona um tópico \"cochilos\"."}, {}, Points{"cochilos"}, {}, "pt", {}, {}},
      {{"Slides on saving money for students", "Add a section called “emergency fund”."},
       {}, Points{"emergency fund"}, {}, "en", {}, {}},
      // Near misses: a verb of liking gives no examples; a noun of a part that begins the point's own words.
      {{"Slides on our team retro: what we like and what we change"},
       {}, Points{"what we like", "what we change"}, {}, "en", {}, {}},
      {{"Slides on design habits: testing, work like a pro and ship fast"},
       {}, Points{"testing", "work like a pro", "ship fast"}, {}, "en", {}, {}},
      {{"Slides on retail tech for store managers", "Point of sale systems, pricing"},
       {}, Points{"Point of sale systems", "pricing"}, {}, "en", {}, {}},
  });
}

TEST(PlannerReadsPointVerbs, AJoinerOrAConnectiveLeftAloneByItsCommaIsNoPoint) {
  planner_testing::expect_reads({
      {{"テーマ：「梅雨の健康管理」", "湿気対策、食中毒予防を入れてください。", "それと、睡眠も追加で。"},
       {}, Points{"湿気対策", "食中毒予防", "睡眠"}, {}, "ja", {}, {}},
      {{"전기차 시장에 대해 10장짜리 발표 자료가 필요해요. 투자자 대상이라 영어로 만들어 주세요."},
       {}, Points{}, 10, "en", {}, {}},
      // Near miss: a noun that begins with the joiner's letters.
      {{"キャンプについてのスライドを作ってください。", "準備、それぞれの役割、片付け"},
       {}, Points{"準備", "それぞれの役割", "片付け"}, {}, "ja", {}, {}},
  });
}

TEST(PlannerReadsPointVerbs, AVerbOfOrderAfterAnItemInAVerbLastLanguageIsNoPartOfIt) {
  planner_testing::expect_reads({
      {{"味噌についてスライドを作って。", "大豆から始めて、麹、熟成で終わりにしてください。"},
       {}, Points{"大豆", "麹", "熟成"}, {}, "ja", {}, {}},
      {{"제빵 발표 자료 만들어줘.", "반죽부터 시작해서 발효, 굽기로 마무리해 주세요."},
       {}, Points{"반죽", "발효", "굽기"}, {}, "ko", {}, {}},
      {{"बागवानी पर स्लाइड बनाइए।", "मिट्टी से शुरू करके बीज, सिंचाई पर खत्म करो।"},
       {}, Points{"मिट्टी", "बीज", "सिंचाई"}, {}, "hi", {}, {}},
      {{"Arıcılık hakkında sunum hazırla.", "Kovan ile başla, bal, hasat ile bitir."},
       {}, Points{"Kovan", "bal", "hasat"}, {}, {}, {}, {}},
      // Near misses: the verb of starting as a noun of the item, with no particle of order before it.
      {{"창업 발표 자료 만들어줘.", "사업 시작 준비, 자금, 마케팅"}, {}, Points{"사업 시작 준비", "자금", "마케팅"}, {}, "ko", {}, {}},
      {{"仕事についてスライドを作って。", "始業の準備、会議、終わりの挨拶"},
       {}, Points{"始業の準備", "会議", "終わりの挨拶"}, {}, "ja", {}, {}},
  });
}

TEST(PlannerReadsPointVerbs, AnAnswerThatPutsItemsInAddsThemAndNamesNoListeners) {
  planner_testing::expect_reads({
      {{"Presentazione sulle farfalle.", "Parla di bruchi e di fiori."}, {}, Points{"bruchi", "fiori"}, {}, {}, nullptr, {}},
      {{"做一个关于咖啡的简报。", "别忘了讲拿铁和美式。"}, {}, Points{"拿铁", "美式"}, {}, "zh", nullptr, {}},
      {{"和食のスライドを作って。", "出汁も忘れずに入れて。"}, {}, Points{"出汁"}, {}, "ja", nullptr, {}},
      {{"김치 발표 자료 만들어줘.", "잊지 말고 깍두기 넣어줘."}, {}, Points{"깍두기"}, {}, "ko", nullptr, {}},
      {{"Una presentación sobre playas.", "No olvides las mareas y el sol."},
       {}, Points{"las mareas", "el sol"}, {}, "es", nullptr, {}},
      {{"Presentatie over koken.", "Zet soep, brood en taart erin."}, {}, Points{"soep", "brood", "taart"}, {}, {}, nullptr, {}},
      {{"Buatkan slide tentang hutan.", "Jelaskan bakau dan gambut."}, {}, Points{"bakau", "gambut"}, {}, "id", nullptr, {}},
      {{"Làm slide về rừng.", "Giải thích rừng ngập mặn và rừng tràm."},
       {}, Points{"rừng ngập mặn", "rừng tràm"}, {}, "vi", nullptr, {}},
      {{"ทำสไลด์เรื่องป่าไม้", "อธิบายป่าชายเลนและป่าดิบ"}, {}, Points{"ป่าชายเลน", "ป่าดิบ"}, {}, "th", nullptr, {}},
      {{"ทำสไลด์เรื่องป่าไม้", "ขอให้มีป่าชายเลนและป่าสน"}, {}, Points{"ป่าชายเลน", "ป่าสน"}, {}, "th", nullptr, {}},
      {{"Präsentation über Wälder.", "Erzähl von Mooren und Auen."}, {}, Points{"Mooren", "Auen"}, {}, "de", nullptr, {}},
      {{"Presentación sobre bosques.", "Explica los manglares y los páramos."},
       {}, Points{"los manglares", "los páramos"}, {}, "es", nullptr, {}},
      // The verb of telling last: Korean, Hindi, Turkish.
      {{"숲 발표 자료 만들어줘.", "맹그로브와 이탄지에 대해 이야기해 주세요."}, {}, Points{"맹그로브", "이탄지"}, {}, "ko", nullptr, {}},
      {{"जंगलों पर स्लाइड बनाइए।", "मैंग्रोव और दलदल के बारे में बताइए।"}, {}, Points{"मैंग्रोव", "दलदल"}, {}, "hi", nullptr, {}},
      {{"Ormanlar hakkında sunum hazırla.", "Mangrov ve turbalıktan bahset."}, {}, Points{"Mangrov", "turbalık"}, {}, {}, nullptr, {}},
      {{"Ormanlar hakkında sunum hazırla.", "Mangrov ve turbalık hakkında konuş."}, {}, Points{"Mangrov", "turbalık"}, {}, {}, nullptr, {}},
      {{"森のスライドを作って。", "里山と原生林についても触れてください。"}, {}, Points{"里山", "原生林"}, {}, "ja", nullptr, {}},
      {{"森のスライドを作って。", "里山と原生林も盛り込んでください。"}, {}, Points{"里山", "原生林"}, {}, "ja", nullptr, {}},
      {{"जंगलों पर स्लाइड बनाइए।", "मैंग्रोव और दलदल को भी शामिल कीजिए।"}, {}, Points{"मैंग्रोव", "दलदल"}, {}, "hi", nullptr, {}},
      // Near misses: listeners named alone, or after the verb by whom it is said to, stay listeners; a verb
      // joined to another is an item.
      {{"Presentación sobre bosques.", "Presenta a los socios del club."}, {}, Points{}, {}, "es", "los socios del club", {}},
      {{"Slides on forests.", "Talk to the rangers"}, {}, Points{}, {}, "en", {}, {}},
      {{"Slides on teaching toddlers, 6 slides: show and tell, songs, naps"},
       {}, Points{"show and tell", "songs", "naps"}, 6, "en", {}, {}},
      {{"Präsentation über Radfahren.", "Die Eltern der Klasse 4b"}, {}, Points{}, {}, "de", "Die Eltern der Klasse 4b", {}},
      {{"숲 발표 자료 만들어줘.", "초등학생들"}, {}, Points{}, {}, "ko", "초등학생들", {}},
      {{"森のスライドを作って。", "新入社員向けでお願いします。"}, {}, Points{}, {}, "ja", "新入社員", {}},
      {{"ทำสไลด์เรื่องป่าไม้", "ให้นักเรียน ป.5"}, {}, Points{}, {}, "th", "นักเรียน ป.5", {}},
      {{"Presentazione sulle api.", "Gli studenti di terza media"}, {}, Points{}, {}, {}, "Gli studenti di terza media", {}},
  });
}

TEST(PlannerReadsPointVerbs, AskingToKeepTheOtherPointsIsNoPoint) {
  planner_testing::expect_reads({
      {{"Slides on composting for the garden club: bins, worms and leaves.", "Add watering, keep the rest as is."},
       {}, Points{"bins", "worms", "leaves", "watering"}, {}, "en", {}, {}},
      {{"Uma apresentação sobre compostagem: minhocas e folhas.", "Acrescenta rega e mantém o resto."},
       {}, Points{"minhocas", "folhas", "rega"}, {}, "pt", {}, {}},
      {{"Präsentation über Kompost: Würmer und Laub.", "Nimm noch Wasser dazu, der Rest bleibt."},
       {}, Points{"Würmer", "Laub", "Wasser"}, {}, "de", {}, {}},
      // Near miss: the rest of something named is a point.
      {{"Slides on wellbeing at work", "keep the rest of the evening free, short breaks"},
       {}, Points{"keep the rest of the evening free", "short breaks"}, {}, "en", {}, {}},
  });
}

}  // namespace
}  // namespace tessaron::service
