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
      {{"Maak een presentatie over \"Fietsen: veilig naar school\" voor groep 7"}, "Fietsen: veilig naar school", Points{}, {}, {}, "groep 7", {}},
      {{"Buatkan presentasi dengan tema \"Kopi: dari kebun ke cangkir\" untuk mahasiswa"}, "Kopi: dari kebun ke cangkir", Points{}, {}, "id", "mahasiswa", {}},
      {{"“Kahve: tarih ve kültür” başlıklı bir sunum hazırla"}, "Kahve: tarih ve kültür", Points{}, {}, {}, {}, {}},
      {{"Présentation, titre : « Le vélo, un choix d’avenir »"}, "Le vélo, un choix d’avenir", Points{}, {}, "fr", {}, {}},
      // Words that name a title in Polish, Czech, Greek and Romanian.
      {{"Przygotuj prezentację o tytule „Ogrody na dachach: pierwsze kroki”, 8 slajdów"}, "Ogrody na dachach: pierwsze kroki", Points{},
       8, {}, {}, {}},
      {{"Zrobisz prezentację pt. „Rower w mieście”?"}, "Rower w mieście", Points{}, {}, {}, {}, {}},
      {{"Udělej prezentaci s názvem „Kompost na balkoně“, 6 slidů"}, "Kompost na balkoně", Points{}, 6, {}, {}, {}},
      {{"Φτιάξε μια παρουσίαση με τίτλο «Το μέλι: από την κυψέλη στο τραπέζι»"}, "Το μέλι: από την κυψέλη στο τραπέζι", Points{}, {},
       {}, {}, {}},
      {{"Fă o prezentare cu titlul „Reciclarea în școală”, 7 slide-uri"}, "Reciclarea în școală", Points{}, 7, {}, {}, {}},
      // After a colon that closes the request, a quote that ends it is the title.
      {{"We need a deck for the gala: 'Ten years: a look back'"}, "Ten years: a look back", Points{}, {}, "en", {}, {}},
      // Languages that put the subject first frame the quote after it.
      {{"「防災：家族で備える」についてのスライドを作って"}, "防災：家族で備える", Points{}, {}, "ja", {}, {}},
      {{"'환경: 우리가 할 일'이라는 주제로 발표 자료 만들어 줘"}, "환경: 우리가 할 일", Points{}, {}, "ko", {}, {}},
      {{"做一个《咖啡：从豆到杯》的演示"}, "咖啡：从豆到杯", Points{}, {}, "zh", {}, {}},
      {{"'जल: जीवन का आधार' पर एक प्रस्तुति बनाइए"}, "जल: जीवन का आधार", Points{}, {}, "hi", {}, {}},
      // An apostrophe in the title is no closing mark.
      {{"Slides titled 'The baker's guide: rye and spelt', 5 slides"}, "The baker's guide: rye and spelt", Points{}, 5, "en", {}, {}},
      // A word of politeness between the quote and the end of its clause leaves the quote the title.
      {{"Làm giúp mình bài thuyết trình về \"Cà phê: từ hạt đến ly\" nha, 6 slide"}, "Cà phê: từ hạt đến ly", {}, 6, "vi", {}, {}},
      {{"Make a deck on \"Kites: how they fly\" please, 5 slides"}, "Kites: how they fly", {}, 5, "en", {}, {}},
      // The count's own slides before the title's frame are the deck's, not one slide of it.
      {{"Tolong buatkan presentasi 7 slide dengan judul \"Pertanian Kota untuk Warga Kampung\". Audiens: karang taruna."},
       "Pertanian Kota untuk Warga Kampung", {}, 7, "id", {}, {}},
      {{"Make 6 slides titled \"Bridges of the world\" for my club."}, "Bridges of the world", {}, 6, "en", {}, {}},
  });
}

TEST(PlannerReadsTitles, AQuoteRightBeforeTheKindIsTheTitle) {
  planner_testing::expect_reads({
      // A field may stand before it and a word that qualifies the kind between.
      {{"화학 '산과 염기' 수업 자료 만들어 주세요"}, "산과 염기", Points{}, {}, "ko", {}, {}},
      {{"化学の「酸とアルカリ」の授業スライドを作ってください"}, "酸とアルカリ", Points{}, {}, "ja", {}, {}},
      {{"做一份化学“酸和碱”课件"}, "酸和碱", Points{}, {}, "zh", {}, {}},
      {{"Make chemistry 'Acids and bases' lesson slides"}, "Acids and bases", Points{}, {}, "en", {}, {}},
      // The Korean word for materials alone names the kind, as its Japanese one does.
      {{"신입 직원에게 보여줄 '고객 응대 기본' 자료 6장 만들어 주세요"}, "고객 응대 기본", Points{}, 6, "ko", "신입 직원", {}},
  });
}

TEST(PlannerReadsTitles, AQuoteAfterTheKindWithTheCountAfterItIsTheTitle) {
  planner_testing::expect_reads({
      // The count and its preposition go on from the kind: neither the kind nor the preposition joins the title.
      {{"J'ai besoin d'un diaporama « Les abeilles en ville » de 7 diapositives."}, "Les abeilles en ville", {}, 7, "fr", {}, {}},
      {{"Ich brauche einen Foliensatz „Kaffee: Von der Bohne zur Tasse“ mit 5 Folien."}, "Kaffee: Von der Bohne zur Tasse", {}, 5, "de",
       {}, {}},
      {{"I need a deck \"Tides and the moon\" with 6 slides."}, "Tides and the moon", {}, 6, "en", {}, {}},
      {{"Quiero una presentación «El río Ebro» de 8 diapositivas."}, "El río Ebro", {}, 8, "es", {}, {}},
      // Words of the subject's own after the quote keep the quotes a word set apart.
      {{"Make a deck about \"night trains\" across Europe with 6 slides."}, "Night trains across Europe", {}, 6, "en", {}, {}},
  });
}

TEST(PlannerReadsTitles, AQuoteFollowedByWhomItIsShownToOrAfterADashIsTheTitle) {
  planner_testing::expect_reads({
      // Its colon stays within it and the points come from the label after it.
      {{"Vorrei 5 slide su \"Api: miele e impollinazione\" da mostrare ai soci. Punti: arnie, fiori"}, "Api: miele e impollinazione",
       Points{"arnie", "fiori"}, 5, {}, {}, {}},
      // Its last word is no part of the listeners after it.
      {{"Em cần 8 slide về \"Chợ nổi Cái Răng\" trước cả lớp ạ"}, "Chợ nổi Cái Răng", Points{}, 8, {}, {}, {}},
      // A dash after the asking sets the title apart as a colon does.
      {{"यार, एक प्रेज़ेंटेशन बना दो - 'हिमालय की नदियाँ'"}, "हिमालय की नदियाँ", Points{}, {}, {}, {}, {}},
      // A dash before words of the subject's own keeps them.
      {{"Make a deck - \"the Danube\" and its ports"}, "The Danube and its ports", {}, {}, "en", {}, {}},
  });
}

TEST(PlannerReadsTitles, AQuoteMarkWhosePartnerWasCutOffGoes) {
  planner_testing::expect_reads({
      {{"A talk about \"noise\" and its limits"}, "Noise and its limits", Points{}, {}, "en", {}, {}},
      // Marks in pairs, apostrophes and the German pair stay.
      {{"Slides on the \"Big Bang\" theory"}, "The \"Big Bang\" theory", Points{}, {}, "en", {}, {}},
      {{"A deck on the parents' evening"}, "The parents' evening", Points{}, {}, "en", {}, {}},
      {{"Präsentation zum Thema „Wasser, Quelle des Lebens“ bitte"}, "Wasser, Quelle des Lebens", Points{}, {}, "de", {}, {}},
  });
}

TEST(PlannerReadsTitles, QuotesThatOnlySetAWordApartAreNoTitle) {
  planner_testing::expect_reads({
      // The clause goes on after the quote with words of its own: the subject is read as before.
      {{"Make a presentation about 'slow travel' and its effect on small towns"}, {}, {}, {}, "en", {}, {}},
      // A quote after a label of points is a point.
      {{"A deck on composting. Cover: 'hot versus cold piles'"}, "Composting", Points{"hot versus cold piles"}, {}, "en", {}, {}},
      {{"Slides on hiking, topics: \"gear, maps and safety\""}, "Hiking", {}, {}, "en", {}, {}},
      // A quote after a colon that does not close the request names a point, not the title.
      {{"A deck on composting. Cover: 'hot' versus 'cold' piles, worms"}, "Composting", {}, {}, "en", {}, {}},
      // Words of content after the quote, before the comma, keep the quote a word set apart.
      {{"Make a presentation about \"slow travel\" in small towns, 5 slides"}, "Slow travel in small towns", {}, 5, "en", {}, {}},
  });
}

TEST(PlannerReadsTitles, AHeadingOverAListNamesTheSubjectAfterItsColon) {
  planner_testing::expect_reads({
      {{"Presentation for new volunteers: Food bank logistics\n- sorting donations\n- cold storage\n- delivery routes"},
       "Food bank logistics", Points{"sorting donations", "cold storage", "delivery routes"}, {}, "en", "new volunteers", {}},
      {{"Präsentation für unsere Lehrlinge: Hygiene in der Küche\n1. Händewaschen\n2. Schneidbretter\n3. Kühlkette"},
       "Hygiene in der Küche", Points{"Händewaschen", "Schneidbretter", "Kühlkette"}, {}, "de", "unsere Lehrlinge", {}},
      {{"Ich arbeite als Imker und suche Folien für Schulklassen: Das Leben der Bienen.\n1. Königin\n2. Drohnen\n3. Honig"},
       "Das Leben der Bienen", Points{"Königin", "Drohnen", "Honig"}, {}, "de", "Schulklassen", {}},
      {{"Presentación para los nuevos socios: Historia del club\n- fundación\n- títulos\n- estadio"},
       "Historia del club", Points{"fundación", "títulos", "estadio"}, {}, "es", "los nuevos socios", {}},
      {{"Presentasi untuk guru baru: Kurikulum sekolah\n1. asesmen\n2. proyek\n3. diferensiasi"},
       "Kurikulum sekolah", Points{"asesmen", "proyek", "diferensiasi"}, {}, "id", "guru baru", {}},
      {{"중학생 대상 발표: 기후 변화\n1. 온실가스\n2. 해수면 상승\n3. 우리가 할 일"},
       "기후 변화", Points{"온실가스", "해수면 상승", "우리가 할 일"}, {}, "ko", "중학생", {}},
      {{"高校生に向けた進路ガイダンスの資料：大学選び\n1. 学部の違い\n2. 奨学金\n3. オープンキャンパス"},
       "大学選び", Points{"学部の違い", "奨学金", "オープンキャンパス"}, {}, "ja", "高校生", {}},
      // A sentence after the subject is read as it is.
      {{"Presentation for new volunteers: Food bank logistics. 8 slides please.\n- sorting donations\n- cold storage"},
       "Food bank logistics", Points{"sorting donations", "cold storage"}, 8, "en", "new volunteers", {}},
      {{"Bài thuyết trình cho học sinh lớp 8: Biến đổi khí hậu\n1. Nguyên nhân\n2. Hậu quả\n3. Giải pháp"},
       "Biến đổi khí hậu", Points{"Nguyên nhân", "Hậu quả", "Giải pháp"}, {}, "vi", "học sinh lớp 8", {}},
      {{"นำเสนอสำหรับพนักงานใหม่: ความปลอดภัยในที่ทำงาน\n1. อุปกรณ์ป้องกัน\n2. ทางหนีไฟ"},
       "ความปลอดภัยในที่ทำงาน", Points{"อุปกรณ์ป้องกัน", "ทางหนีไฟ"}, {}, "th", "พนักงานใหม่", {}},
      {{"नए कर्मचारियों के लिए प्रस्तुति: कार्यस्थल सुरक्षा\n1. आग से बचाव\n2. प्राथमिक चिकित्सा"},
       "कार्यस्थल सुरक्षा", Points{"आग से बचाव", "प्राथमिक चिकित्सा"}, {}, "hi", "नए कर्मचारियों", {}},
      // What the deck is for is an occasion, not who watches.
      {{"Deck for the board meeting: Budget 2026\n1. revenue\n2. hiring"}, "Budget 2026", Points{"revenue", "hiring"}, {}, "en", nullptr, {}},
  });
}

TEST(PlannerReadsTitles, AColonThatIsNoHeadingStillOpensPoints) {
  planner_testing::expect_reads({
      // After the colon, a language, a count or a sentence of its own is no subject.
      {{"Presentation for my team: in German\n- rocks\n- soil"}, {}, {}, {}, "de", {}, {}},
      {{"Deck for my class: 8 slides\n- rocks\n- soil"}, {}, Points{"rocks", "soil"}, 8, "en", {}, {}},
      // Items after the colon are points, with or without a list below.
      {{"Pitch for our bakery app: the problem, the solution, the market"}, {}, Points{"the problem", "the solution", "the market"}, {}, "en", {}, {}},
      // The head names its subject itself.
      {{"Slides about honeybees: what to cover\n- queens\n- drones"}, "Honeybees", {}, {}, "en", {}, {}},
      // A question, then a label of the subject: the label names it.
      {{"Could you make slides for the night shift? Topic: safe lifting.\n1. posture\n2. team lifts"},
       "Safe lifting", Points{"posture", "team lifts"}, {}, "en", {}, {}},
  });
}

TEST(PlannerReadsTitles, WordsOfAskingAroundTheSubjectAreNoPartOfIt) {
  planner_testing::expect_reads({
      // A placeholder with what it is like, before the marker of the subject.
      {{"quick 4-slide thing on ladder safety"}, "Ladder safety", Points{}, {}, "en", {}, {}},
      {{"a short thing about recycling for my class"}, "Recycling", Points{}, {}, "en", "my class", {}},
      {{"Un petit truc sur le compost pour mes voisins"}, "Le compost", Points{}, {}, "fr", "mes voisins", {}},
      // A marker written with its article ("übers" is "über das").
      {{"Präsentation übers Zelten, 6 Folien"}, "Zelten", Points{}, 6, "de", {}, {}},
      // A second person that asks, with its pronoun ("me preparas"), and a training given on a subject.
      {{"¿Me preparas algo sobre la historia del tango?"}, "La historia del tango", Points{}, {}, "es", {}, {}},
      {{"Vou dar uma formação para os estagiários sobre atendimento ao cliente."}, "Atendimento ao cliente", Points{}, {}, "pt", "os estagiários", {}},
      // Softeners, questions and manners that close the request.
      {{"Làm giúp mình 5 slide về lịch sử Hà Nội thôi nhé"}, "Lịch sử Hà Nội", Points{}, 5, "vi", {}, {}},
      {{"ทำสไลด์เรื่องการปลูกผักบนดาดฟ้าได้มั้ยครับ"}, "การปลูกผักบนดาดฟ้า", Points{}, {}, "th", {}, {}},
      {{"सिर्फ़ 5 स्लाइड में योग के फायदे बताइए।"}, "योग के फायदे", Points{}, 5, "hi", {}, {}},
      {{"자전거 수리하는 법 4장으로 짧게 정리해 줘"}, "자전거 수리하는 법", Points{}, 5, "ko", {}, {}},
      // Emoji beside the subject.
      {{"Slides on sourdough baking 🍞 for my neighbours"}, "Sourdough baking", Points{}, {}, "en", "my neighbours", {}},
      {{"Presentación sobre el reciclaje ♻️ para mis vecinos"}, "El reciclaje", Points{}, {}, "es", "mis vecinos", {}},
      // An aim the subject is for stays with it; people it is for do not.
      {{"試験合格のための勉強法についてスライドを作って"}, "試験合格のための勉強法", Points{}, {}, "ja", {}, {}},
      {{"高齢者のための転倒予防についてスライドを作って"}, "転倒予防", Points{}, {}, "ja", "高齢者", {}},
  });
}

TEST(PlannerReadsTitles, WordsThatOnlyLookLikeAskingStayInTheSubject) {
  planner_testing::expect_reads({
      {{"Short on time: a deck for busy parents"}, "Short on time", {}, {}, "en", "busy parents", {}},
      {{"Slides about a thing of beauty in nature"}, "A thing of beauty in nature", {}, {}, "en", {}, {}},
      {{"ช่วยทำสไลด์เรื่องการเพิ่มรายได้"}, "การเพิ่มรายได้", Points{}, {}, "th", {}, {}},
      {{"도로 안전 발표 만들어 주세요"}, "도로 안전", {}, {}, "ko", {}, {}},
  });
}

TEST(PlannerReadsTitles, AWordThatAlsoNamesAnActivityStaysInTheSubject) {
  planner_testing::expect_reads({
      // "training" after what is trained is the activity, not the kind of deck.
      {{"Strength training for beginners"}, "Strength training", Points{}, {}, "en", "beginners", {}},
      {{"Sprint training and recovery", "The audience is our running club."}, "Sprint training and recovery", Points{}, {}, "en",
       "our running club", {}},
      {{"Puppy training basics, 7 slides"}, "Puppy training basics", Points{}, 7, "en", {}, {}},
      // After an article or before what it is about, it is the kind.
      {{"Make a training on ladder safety for new staff"}, "Ladder safety", Points{}, {}, "en", "new staff", {}},
      {{"I need a training about password hygiene"}, "Password hygiene", Points{}, {}, "en", {}, {}},
  });
}

TEST(PlannerReadsTitles, ALaterMessageChangesTheSubject) {
  planner_testing::expect_reads({
      {{"Slides about tea for my book club", "Change the title to \"Tea: a short history\", keep the rest"},
       "Tea: a short history", Points{}, {}, "en", "my book club", {}},
      {{"Presentación sobre el café para mis alumnos", "Cambia el tema a la historia del café, el resto igual"},
       "La historia del café", Points{}, {}, "es", "mis alumnos", {}},
      {{"Präsentation über Bienen für die Klasse 4", "Ändere das Thema in „Wildbienen: klein, aber wichtig“"},
       "Wildbienen: klein, aber wichtig", Points{}, {}, "de", "die Klasse 4", {}},
      {{"Làm slide về xe đạp cho học sinh", "đổi chủ đề thành an toàn giao thông"}, "An toàn giao thông", Points{}, {}, "vi", "học sinh", {}},
      // Languages that put the label first.
      {{"做一个关于咖啡的演示", "主题改成茶文化"}, "茶文化", Points{}, {}, "zh", {}, {}},
      {{"紅茶についてのスライドを作って", "テーマを日本茶に変えてください"}, "日本茶", Points{}, {}, "ja", {}, {}},
      {{"커피에 대한 발표 자료 만들어 줘", "주제를 녹차로 바꿔 줘"}, "녹차", Points{}, {}, "ko", {}, {}},
      // A change of something else keeps the subject; a point on a topic is a point.
      {{"Slides about tea for my book club", "Add a slide on the topic of green tea"}, "Tea", Points{"green tea"}, {}, "en", {}, {}},
      {{"Slides about tea for my book club", "Make the title slide darker"}, "Tea", {}, {}, "en", {}, {}},
  });
}

TEST(PlannerReadsTitles, ATitleSaidAloneInItsQuotesIsTheSubject) {
  planner_testing::expect_reads({
      {{"\"Quiet power: introverts at work\""}, "Quiet power: introverts at work", Points{}, {}, "en", {}, {}},
      {{"«Le pain, une histoire française»"}, "Le pain, une histoire française", Points{}, {}, "fr", {}, {}},
  });
}

TEST(PlannerReadsTitles, APointAddedInQuotesIsItsWordsAlone) {
  planner_testing::expect_reads({
      {{"Présentation sur le thé pour mon club", "Ajoute une partie « Le thé vert »"}, "Le thé", Points{"Le thé vert"}, {}, "fr", {}, {}},
      {{"Präsentation über Tee für meinen Buchclub", "Füge einen Punkt „Grüner Tee“ hinzu"}, "Tee", Points{"Grüner Tee"}, {}, "de", {}, {}},
      {{"Presentación sobre el té para mi club", "Añade un apartado \"El té verde\""}, "El té", Points{"El té verde"}, {}, "es", {}, {}},
      {{"Slides about tea for my book club", "Add \"Matcha\" and \"Sencha\""}, "Tea", Points{"Matcha", "Sencha"}, {}, "en", {}, {}},
      // A slide called so is one point, not the deck's title.
      {{"Make a deck about coffee. Add a slide called 'Cold brew basics'."}, "Coffee", Points{"Cold brew basics"}, {}, "en", {}, {}},
      {{"Présentation sur le café. Ajoute une diapo intitulée « Le café froid »."}, "Le café", Points{"Le café froid"}, {}, "fr", {}, {}},
      {{"Make a deck called \"Coffee: bean to cup\""}, "Coffee: bean to cup", Points{}, {}, "en", {}, {}},
  });
}

TEST(PlannerReadsTitles, ASubjectThatOnlyPointsToTheListIsWhatASentenceBeforePresents) {
  planner_testing::expect_reads({
      {{"I want to teach my scout troop about knot tying. I need slides on these points:\n1. square knot\n2. bowline\n3. clove hitch"},
       "Knot tying", Points{"square knot", "bowline", "clove hitch"}, {}, "en", {}, {}},
      {{"Ich möchte meinen Nachbarn das Kompostieren erklären. Ich brauche Folien zu folgenden Punkten:\n1. Küchenreste\n2. Feuchtigkeit"},
       "Kompostieren", Points{"Küchenreste", "Feuchtigkeit"}, {}, "de", {}, {}},
      {{"मैं छात्रों को जल संरक्षण के बारे में बताना चाहती हूँ। इन बिंदुओं पर स्लाइड चाहिए:\n1. वर्षा जल\n2. नल बंद\n3. पुनः उपयोग"},
       "जल संरक्षण", Points{"वर्षा जल", "नल बंद", "पुनः उपयोग"}, {}, "hi", {}, {}},
      // With no sentence before, the subject is asked for, and the answer names it.
      {{"Slides on these points please:\n1. compost bins\n2. moisture\n3. turning", "Home composting"},
       "Home composting", Points{"compost bins", "moisture", "turning"}, {}, "en", {}, {}},
      // A subject that holds such words is a subject.
      {{"Slides on the points system of football leagues"}, "The points system of football leagues", {}, {}, "en", {}, {}},
  });
}

TEST(PlannerReadsTitles, ALineOfWhomTheDeckIsForOverTheLineThatAsks) {
  planner_testing::expect_reads({
      {{"For the night shift nurses:\na deck about safe patient handling, 6 slides\n- lifting aids\n- posture"},
       "Safe patient handling", Points{"lifting aids", "posture"}, 6, "en", "the night shift nurses", {}},
      {{"Pour les bénévoles :\nprésentation sur la collecte de dons, 8 diapos\n- tri\n- stockage"},
       "La collecte de dons", Points{"tri", "stockage"}, 8, "fr", "les bénévoles", {}},
      {{"Für unsere Azubis:\nPräsentation über Brandschutz, 6 Folien"}, "Brandschutz", Points{}, 6, "de", "unsere Azubis", {}},
      // A line that names no people is no one the deck is for.
      {{"For the record:\nmake slides about tax law"}, {}, {}, {}, "en", nullptr, {}},
  });
}

TEST(PlannerReadsTitles, ASubtitleAfterADashStaysWithTheTitle) {
  planner_testing::expect_reads({
      {{"Zrób prezentację: kawa – historia i parzenie, 8 slajdów."}, "Kawa – historia i parzenie", Points{}, 8, {}, {}, {}},
      {{"Presentación: el café — del grano a la taza"}, "El café — del grano a la taza", Points{}, {}, "es", {}, {}},
      {{"Slides about e-bikes - a buyer guide"}, "E-bikes - a buyer guide", Points{}, {}, "en", {}, {}},
      // Items, a count, whom it is for or what to do with it after the dash are none of the title.
      {{"Make a deck on bees – pollination, honey, hives"}, "Bees", Points{"pollination", "honey", "hives"}, {}, "en", {}, {}},
      {{"Make a deck on bees – 10 slides – for kids"}, "Bees", {}, 10, "en", "kids", {}},
      {{"Slides about volcanoes - keep it short"}, "Volcanoes", {}, {}, "en", {}, {}},
  });
}

TEST(PlannerReadsTitles, PointsSaidBeforeARequestThatPointsBackToThem) {
  planner_testing::expect_reads({
      {{"Knife skills, stocks, sauces and plating: these go into my presentation on basic cooking. It is for teens."},
       "Basic cooking", Points{"Knife skills", "stocks", "sauces", "plating"}, {}, "en", "teens", {}},
      {{"Lebenslauf, Anschreiben und Vorstellungsgespräch: das sind die Punkte für meine Präsentation über Bewerbungen."},
       "Bewerbungen", Points{"Lebenslauf", "Anschreiben", "Vorstellungsgespräch"}, {}, "de", {}, {}},
      {{"Riego, poda y abonado: esos son los temas de mi presentación sobre el huerto urbano."},
       "El huerto urbano", Points{"Riego", "poda", "abonado"}, {}, "es", {}, {}},
      // A single item before the colon is no list of points.
      {{"Gardening: those are the slides I want about tomatoes"}, "Tomatoes", Points{}, {}, "en", {}, {}},
  });
}

TEST(PlannerReadsTitles, AKindOfAFieldThenAColonNamesTheSubjectInThatField) {
  planner_testing::expect_reads({
      {{"Tu peux faire un cours d'histoire : la Révolution française ?"}, "La Révolution française", Points{}, {}, "fr", {}, {}},
      {{"Necesito una clase de biología: la célula y sus partes"}, "La célula y sus partes", Points{}, {}, "es", {}, {}},
      {{"A lesson of chemistry: acids. 8 slides."}, "Acids", Points{}, 8, "en", {}, {}},
      // A run of items after the colon, or a head that is no field, keeps them as points.
      {{"Slides of chemistry: acids, bases, salts"}, "Chemistry", Points{"acids", "bases", "salts"}, {}, "en", {}, {}},
      {{"Pitch for our bakery app: the problem"}, {}, Points{"the problem"}, {}, "en", {}, {}},
  });
}

TEST(PlannerReadsTitles, ALabelledSubjectKeepsItsForOnceTheListenersAreNamed) {
  planner_testing::expect_reads({
      {{"Could you make slides for the new nurses? Topic: sleep for shift workers."}, "Sleep for shift workers", Points{}, {}, "en", "the new nurses", {}},
      {{"Une présentation pour mes collègues ? Thème : le sport pour les seniors."}, "Le sport pour les seniors", Points{}, {}, "fr", "mes collègues", {}},
      // With none named before, "for" in the label's value names them.
      {{"Presentation: volcanoes for 5th graders"}, "Volcanoes", Points{}, {}, "en", "5th graders", {}},
  });
}

TEST(PlannerReadsTitles, ACountAskedForWhenTheSubjectIsAskedNamesNoSubject) {
  planner_testing::expect_reads({
      {{"Ich brauche eine Präsentation", "Mach 14 Folien daraus", "Bienen"}, "Bienen", Points{}, 14, "de", nullptr, {}},
      {{"Necesito una presentación", "Hazla de 12 diapositivas", "Las abejas"}, "Las abejas", Points{}, 12, "es", {}, {}},
      {{"I need a presentation", "make it 9 slides", "Honeybees"}, "Honeybees", Points{}, 9, "en", {}, {}},
      // A subject answered beside a count stays the subject.
      {{"I need a presentation", "9 slides on honeybees"}, "Honeybees", {}, 9, "en", {}, {}},
  });
}

// The title after the colon of a request, with the count of the kind or a word pointing ahead before it.
TEST(PlannerReadsTitles, AfterTheColonOfARequestWithItsCountOrAPointingWord) {
  planner_testing::expect_reads({
      {{"Erstelle 8 Folien: Die Geschichte des Kölner Doms. Punkte: Bauphasen, Kriegsschäden"}, "Die Geschichte des Kölner Doms",
       Points{"Bauphasen", "Kriegsschäden"}, 8},
      {{"Szia! Készíts egy bemutatót erről: A magyar néptánc. Témák: csárdás, verbunk"}, "A magyar néptánc", Points{"csárdás", "verbunk"}},
      {{"Kérlek, csinálj egy előadást a következő témáról: Erdélyi várak. 6 dia."}, "Erdélyi várak", Points{}, 6},
      {{"Előadást kérek: Erdélyi várak"}, "Erdélyi várak"},
      // A count alone before the colon heads the list, and so does a count before items in lower case.
      {{"I want a deck on ports. 6 slides: Cranes, ships and tides."}, "Ports", Points{"Cranes", "ships", "tides"}, 6},
      {{"I need a deck on ports. Please do 6 slides: cranes, ships, tides."}, "Ports", Points{"cranes", "ships", "tides"}, 6},
  });
}

// A title named by its marker keeps its subtitle after the colon; a list after the colon stays the points.
TEST(PlannerReadsTitles, ATitleNamedByItsMarkerKeepsItsSubtitle) {
  planner_testing::expect_reads({
      {{"Could you build a deck titled Owls vs. Hawks: Who Hunts Better?"}, "Owls vs. Hawks: Who Hunts Better", Points{}},
      {{"I need a talk called Tide Pools: Life Between the Waves. 7 slides"}, "Tide Pools: Life Between the Waves", std::nullopt, 7},
      {{"Could you build a deck called Owls: hunting, nesting, calls"}, "Owls", Points{"hunting", "nesting", "calls"}},
  });
}

}  // namespace
}  // namespace tessaron::service
