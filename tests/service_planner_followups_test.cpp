// Follow-ups that add, drop or replace a point, read by their structure in the deck languages and the
// common other ones: the verb, then the counters, slide words, markers and quotes around what it names.
#include "planner_test_support.h"

namespace tessaron::service {
namespace {

using planner_testing::ReadCase;
using Points = std::vector<std::string>;

// What is added goes to the end of the list, stripped of all that only carries the order. From
// "再补充一项防蜇措施" the verb and the counter 一项 fall away and 防蜇措施 is left. A verb in two parts must go
// at both ends: "voeg nog een dia over onderhoud toe" leaves "onderhoud", and a leftover "toe"
// would spoil the point.
TEST(PlannerReadsFollowUps, AnAddKeepsNeitherItsCountNorItsSlideWords) {
  // The first message already gives listeners and points, after a colon, a comma or a word such as
  // 讲, so the second is read as an edit and not as an answer. The added words keep their case
  // form: "slajd o bezpieczeństwie" gives "bezpieczeństwie", not a base form.
  planner_testing::expect_reads({
      {{"做一个关于城市养蜂的简报，给社区居民，讲蜂箱选址、采蜜", "再补充一项防蜇措施"}, {}, Points{"蜂箱选址", "采蜜", "防蜇措施"}},
      {{"做一个关于城市养蜂的简报，给社区居民，讲蜂箱选址、采蜜", "再加个蜂蜜保存"}, {}, Points{"蜂箱选址", "采蜜", "蜂蜜保存"}},
      {{"幫我做一份關於颱風防災的簡報，對象是里民，重點：備糧、沙包", "再加一張停電應對"}, {}, Points{"備糧", "沙包", "停電應對"}},
      {{"Prezentacja o rowerach miejskich dla radnych: ścieżki, parkingi, koszty", "dodaj jeszcze jeden slajd o bezpieczeństwie"},
       {}, Points{"ścieżki", "parkingi", "koszty", "bezpieczeństwie"}},
      {{"Презентация о зимней рыбалке для клуба рыбаков: снасти, лёд, одежда", "добавь ещё слайд про безопасность на льду"},
       {}, Points{"снасти", "лёд", "одежда", "безопасность на льду"}},
      {{"Презентація про домашній компост для сусідів: контейнер, відходи", "додай ще слайд про запах"},
       {}, Points{"контейнер", "відходи", "запах"}},
      {{"Prezentace o pečení chleba pro kurz vaření: kvásek, mouka", "přidejte prosím slajd o teplotě trouby"},
       {}, Points{"kvásek", "mouka", "teplotě trouby"}},
      {{"Prezentace o pečení chleba pro kurz vaření: kvásek, mouka", "doplň ještě kynutí"}, {}, Points{"kvásek", "mouka", "kynutí"}},
      {{"En presentation om surdegsbröd för bageriklubben: surdeg, mjöl, jäsning", "lägg till en bild om ugnstemperatur"},
       {}, Points{"surdeg", "mjöl", "jäsning", "ugnstemperatur"}},
      {{"عرض تقديمي عن تربية النحل للمزارعين: الخلايا، العسل، الملكة", "أضف شريحة عن الأمراض"},
       {}, Points{"الخلايا", "العسل", "الملكة", "الأمراض"}},
      {{"Pembentangan tentang kitar semula untuk murid sekolah: plastik, kertas, kaca", "tambah satu slaid tentang sisa makanan"},
       {}, Points{"plastik", "kertas", "kaca", "sisa makanan"}},
      {{"Una presentazione sul caffè per i baristi: tostatura, macinatura, latte", "aggiungi anche una slide sulla pulizia della macchina"},
       {}, Points{"tostatura", "macinatura", "latte", "pulizia della macchina"}},
      {{"Een presentatie over zonnepanelen voor de buurtvereniging: kosten, subsidie, opbrengst", "voeg nog een dia over onderhoud toe"},
       {}, Points{"kosten", "subsidie", "opbrengst", "onderhoud"}},
      {{"Bài thuyết trình về an toàn khi bơi cho học sinh: áo phao, khởi động", "thêm một slide về cứu đuối"},
       {}, Points{"áo phao", "khởi động", "cứu đuối"}},
      {{"Buatkan presentasi tentang menabung untuk mahasiswa: anggaran, dana darurat", "tambahin satu slide soal investasi reksa dana"},
       {}, Points{"anggaran", "dana darurat", "investasi reksa dana"}},
  });
}

// With the verb last, the slide word and the postposition come after the point, so they have to be
// cut from its end. The cut must stop in time: "पौधों को पानी देने के बारे में" loses "के बारे
// में" but keeps the को inside, which belongs to the point.
TEST(PlannerReadsFollowUps, AnAddWithItsVerbLastKeepsNeitherTheSlideNorItsPostposition) {
  // In "एक स्लाइड और जोड़ दो" the word और asks for one more; read as "and" it would split the
  // message into two points. The counters 1枚 and 한 장 vanish along with the slide word.
  planner_testing::expect_reads({
      {{"बच्चों के लिए पानी बचाने पर प्रस्तुति बनाइए: नल बंद करना, बारिश का पानी", "पौधों को पानी देने के बारे में भी एक स्लाइड जोड़ो"},
       {}, Points{"नल बंद करना", "बारिश का पानी", "पौधों को पानी देने"}},
      {{"बच्चों के लिए पानी बचाने पर प्रस्तुति बनाइए: नल बंद करना, बारिश का पानी", "स्कूल के बगीचे पर एक स्लाइड और जोड़ दो"},
       {}, Points{"नल बंद करना", "बारिश का पानी", "स्कूल के बगीचे"}},
      {{"Ev bitkileri hakkında bir sunum, ofis çalışanları için: sulama, ışık, saksı", "gübreleme hakkında da bir slayt ekle"},
       {}, Points{"sulama", "ışık", "saksı", "gübreleme"}},
      {{"新入社員向けに名刺交換のマナーのスライドを作って。渡し方、受け取り方", "席次についてのスライドを1枚追加して"},
       {}, Points{"渡し方", "受け取り方", "席次"}},
      {{"신입생을 위한 도서관 이용 안내 발표 자료 만들어 줘. 대출, 반납", "열람실 예약에 대한 슬라이드도 한 장 추가해 줘"},
       {}, Points{"대출", "반납", "열람실 예약"}},
  });
}

// Verbs this general say little by themselves; what follows them decides. "put in a slide about
// deterrents" adds a point, while "make 12 slides" sets the count to 12 and leaves the two points
// as they were. In "bota uma sobre pragas comuns" the slide is not even named, just "uma", and the
// point is still found after "sobre".
TEST(PlannerReadsFollowUps, AVerbThatPutsOrMakesAddsWhatItMakesASlideOn) {
  // An article after a separate preposition stays with the point, so "sobre la moda rápida" gives
  // "la moda rápida" and "sur l'entretien de la chaîne" keeps its "l'".
  planner_testing::expect_reads({
      {{"Apresentação sobre hortas em varandas para vizinhos do prédio: vasos, rega", "bota uma sobre pragas comuns"},
       {}, Points{"vasos", "rega", "pragas comuns"}},
      {{"Apresentação sobre hortas em varandas para vizinhos do prédio: vasos, rega", "coloque um slide sobre adubação orgânica"},
       {}, Points{"vasos", "rega", "adubação orgânica"}},
      {{"Une présentation sur le vélo en hiver pour mon club : pneus, éclairage", "mets une diapo sur l'entretien de la chaîne"},
       {}, Points{"pneus", "éclairage", "l'entretien de la chaîne"}},
      {{"Una presentación sobre el reciclaje de ropa para mi clase: tiendas, donaciones", "pon una diapositiva sobre la moda rápida"},
       {}, Points{"tiendas", "donaciones", "la moda rápida"}},
      {{"A deck on urban foxes for the parish council: diet, dens", "put in a slide about deterrents"}, {}, Points{"diet", "dens", "deterrents"}},
      // a word of a slide alone after what is added is part of it
      {{"A deck on urban foxes for the parish council: diet, dens", "include a Q&A section"}, {}, Points{"diet", "dens", "a Q&A section"}},
      // a count of slides made is no point
      {{"A deck on urban foxes for the parish council: diet, dens", "make 12 slides"}, {}, Points{"diet", "dens"}, 12},
  });
}

// Quotes mark exactly where the point begins and ends, and neither the marks nor the words outside
// them may reach the list. A mark can't be given one fixed role: “ opens the quote in the Korean
// row but closes „Bewässerung“ in the German one.
TEST(PlannerReadsFollowUps, QuotesOfEveryScriptAroundWhatIsAddedGo) {
  // Particles stand right against the closing mark, as も does after 』, so the quote has to be
  // taken off together with what clings to it. Inside the quotes the text is kept whole, article
  // included: « les vêtements chauds » gives "les vêtements chauds".
  planner_testing::expect_reads({
      {{"新入社員向けに名刺交換のマナーのスライドを作って。渡し方、受け取り方", "『名刺入れの選び方』も入れてください"},
       {}, Points{"渡し方", "受け取り方", "名刺入れの選び方"}},
      {{"신입생을 위한 도서관 이용 안내 발표 자료 만들어 줘. 대출, 반납", "“전자책 이용”도 추가해 주세요"}, {}, Points{"대출", "반납", "전자책 이용"}},
      {{"Une présentation sur le vélo en hiver pour mon club : pneus, éclairage", "ajoute « les vêtements chauds »"},
       {}, Points{"pneus", "éclairage", "les vêtements chauds"}},
      {{"Eine Präsentation über Stadtgärten für den Gemeinderat: Flächen, Kosten", "füg noch eine Folie zu „Bewässerung“ hinzu"},
       {}, Points{"Flächen", "Kosten", "Bewässerung"}},
      {{"Una presentación sobre el reciclaje de ropa para mi clase: tiendas, donaciones", "agrega «talleres de costura»"},
       {}, Points{"tiendas", "donaciones", "talleres de costura"}},
      {{"A deck on urban foxes for the parish council: diet, dens", "throw in one on \"rabies myths\""}, {}, Points{"diet", "dens", "rabies myths"}},
  });
}

// The name in the follow-up often differs from the listed point by its ending, so an exact
// comparison would miss it: "vyhoď mouku" must remove "mouka", and "убери одежду" must remove
// "одежда". A shared beginning is not enough either. "mouku" and "mouka" share four letters of
// five, but so do "modem" and "model", and "drop modem" has to leave "model" in the list.
TEST(PlannerReadsFollowUps, ADropIsReadInTheCommonLanguagesAndInItsCaseForms) {
  // The name may sit between the halves of a verb, as in "haal subsidie weg" and "nimm die Pflege
  // raus", or carry an ending after an apostrophe, as in "ışık'ı sil". In "saksı kısmını çıkar" a
  // word for the part follows it. Each of these has to be peeled off before the name is matched.
  planner_testing::expect_reads({
      {{"Prezentace o pečení chleba pro kurz vaření: kvásek, mouka, pečicí kámen", "vyhoď mouku"}, {}, Points{"kvásek", "pečicí kámen"}},
      {{"Prezentacja o rowerach miejskich dla radnych: ścieżki, parkingi, koszty", "usuń koszty"}, {}, Points{"ścieżki", "parkingi"}},
      {{"Презентация о зимней рыбалке для клуба рыбаков: снасти, лёд, одежда", "убери одежду"}, {}, Points{"снасти", "лёд"}},
      {{"Презентація про домашній компост для сусідів: контейнер, відходи, черви", "прибери черви"}, {}, Points{"контейнер", "відходи"}},
      {{"Ev bitkileri hakkında bir sunum, ofis çalışanları için: sulama, ışık, saksı", "ışık'ı sil"}, {}, Points{"sulama", "saksı"}},
      {{"Ev bitkileri hakkında bir sunum, ofis çalışanları için: sulama, ışık, saksı", "saksı kısmını çıkar"}, {}, Points{"sulama", "ışık"}},
      {{"En presentation om surdegsbröd för bageriklubben: surdeg, mjöl, jäsning", "ta bort mjöl"}, {}, Points{"surdeg", "jäsning"}},
      {{"عرض تقديمي عن تربية النحل للمزارعين: الخلايا، العسل، الملكة", "احذف الملكة"}, {}, Points{"الخلايا", "العسل"}},
      {{"Pembentangan tentang kitar semula untuk murid sekolah: plastik, kertas, kaca", "buang kaca"}, {}, Points{"plastik", "kertas"}},
      {{"Una presentazione sul caffè per i baristi: tostatura, macinatura, latte", "togli il latte"}, {}, Points{"tostatura", "macinatura"}},
      {{"Een presentatie over zonnepanelen voor de buurtvereniging: kosten, subsidie, opbrengst", "haal subsidie weg"},
       {}, Points{"kosten", "opbrengst"}},
      {{"Eine Präsentation über Stadtgärten für den Gemeinderat: Flächen, Kosten, Pflege", "nimm die Pflege raus"}, {}, Points{"Flächen", "Kosten"}},
      {{"신입생을 위한 도서관 이용 안내 발표 자료 만들어 줘. 대출, 반납, 연체료", "연체료는 빼줘"}, {}, Points{"대출", "반납"}},
      // the slide that holds it, after what is dropped
      {{"बच्चों के लिए पानी बचाने पर प्रस्तुति बनाइए: नल बंद करना, बारिश का पानी, बिल", "बिल वाली स्लाइड हटा दो"},
       {}, Points{"नल बंद करना", "बारिश का पानी"}},
      {{"做一个关于城市养蜂的简报，给社区居民，讲蜂箱选址、采蜜、费用", "把关于费用的那页删掉"}, {}, Points{"蜂箱选址", "采蜜"}},
      {{"Ev bitkileri hakkında bir sunum, ofis çalışanları için: sulama, ışık, saksı", "saksı hakkındaki slaytı sil"}, {}, Points{"sulama", "ışık"}},
      // an ending that only looks alike names another point
      {{"A deck on home networks for my neighbours: model, modem", "drop modem"}, {}, Points{"model"}},
  });
}

// The new point inherits the position of the old one: mouka is second of three, so droždí becomes
// second. The old name is matched across case forms, so "kosztów" finds "koszty", while the new
// one is kept as typed. In "استبدل الملكة بالتلقيح" the preposition is written onto the new point
// and has to come off, which leaves "التلقيح".
TEST(PlannerReadsFollowUps, APointPutInAnothersPlaceInTheCommonLanguages) {
  // The link between old and new differs: "za", "na", "med" or "door" between the two, "zamiast"
  // or "замість" before the old one, "yerine" after it. Two rows have three messages because their
  // first names no listeners; "radni miasta" and "сусіди" answer that before the edit comes.
  planner_testing::expect_reads({
      {{"Prezentace o pečení chleba pro kurz vaření: kvásek, mouka, pečicí kámen", "vyměň mouku za droždí"},
       {}, Points{"kvásek", "droždí", "pečicí kámen"}},
      {{"Презентация о зимней рыбалке для клуба рыбаков: снасти, лёд, одежда", "замени одежду на обувь"}, {}, Points{"снасти", "лёд", "обувь"}},
      {{"En presentation om surdegsbröd för bageriklubben: surdeg, mjöl, jäsning", "ersätt mjöl med havre"}, {}, Points{"surdeg", "havre", "jäsning"}},
      {{"عرض تقديمي عن تربية النحل للمزارعين: الخلايا، العسل، الملكة", "استبدل الملكة بالتلقيح"}, {}, Points{"الخلايا", "العسل", "التلقيح"}},
      {{"Een presentatie over zonnepanelen voor de buurtvereniging: kosten, subsidie, opbrengst", "vervang subsidie door lening"},
       {}, Points{"kosten", "lening", "opbrengst"}},
      {{"Pembentangan tentang kitar semula untuk murid sekolah: plastik, kertas, kaca", "tukar kaca kepada logam"},
       {}, Points{"plastik", "kertas", "logam"}},
      {{"Prezentacja o rowerach miejskich: ścieżki, parkingi, koszty", "radni miasta", "zamiast kosztów daj finansowanie"},
       {}, Points{"ścieżki", "parkingi", "finansowanie"}},
      {{"Ev bitkileri hakkında bir sunum, ofis çalışanları için: sulama, ışık, saksı", "saksı yerine toprak koy"}, {}, Points{"sulama", "ışık", "toprak"}},
      {{"Презентація про домашній компост: контейнер, відходи", "сусіди", "замість контейнера візьми ящик"}, {}, Points{"ящик", "відходи"}},
  });
}

// A number reached is the new count, a number of slides added or removed is a difference. From 12,
// "zkrať to na 7" gives 7 and not 5; from 8, "2 slayt ekle" gives 8 + 2 = 10 and "2 slaytı çıkar"
// gives 8 - 2 = 6. The direction of the verb doesn't matter for a target, since "bring it up to
// 11" sets 11 just as "cut it down to 6" sets 6.
TEST(PlannerReadsFollowUps, ACountSaidAsWhereAShorteningEndsSetsIt) {
  // Empty braces for the points mean that a row looks at the count alone. Where points are given,
  // they show that the number has not become one: after "スライドを2枚追加して" the list still holds its two
  // points and the count is 10. The last row is the reverse, as "add a slide on mange" makes a
  // third point and leaves 8 slides at 8. A target also works inside a first message, as "Keep it
  // to 8 slides." shows.
  planner_testing::expect_reads({
      {{"Prezentace o pečení chleba pro kurz vaření: kvásek, mouka, 12 snímků", "zkrať to na 7"}, {}, {}, 7},
      {{"Eine Präsentation über Stadtgärten für den Gemeinderat, 12 Folien: Flächen, Kosten", "kürze auf 8"}, {}, {}, 8},
      {{"Une présentation sur le vélo en hiver pour mon club, 12 diapos : pneus, éclairage", "réduis-la à 6"}, {}, {}, 6},
      {{"Презентация о зимней рыбалке для клуба рыбаков, 12 слайдов: снасти, лёд", "сократи до 6"}, {}, {}, 6},
      {{"A deck on urban foxes for the parish council, 12 slides: diet, dens", "cut it down to 6"}, {}, Points{"diet", "dens"}, 6},
      {{"A deck on urban foxes for the parish council, 12 slides: diet, dens", "make it 8"}, {}, {}, 8},
      {{"A deck on urban foxes for the parish council, 8 slides: diet, dens", "bring it up to 11"}, {}, {}, 11},
      {{"A deck on urban foxes for the parish council, 12 slides: diet, dens", "keep it to 7 slides"}, {}, {}, 7},
      {{"Slides on urban foxes for the parish council. Keep it to 8 slides. Points: diet, dens"}, {}, Points{"diet", "dens"}, 8},
      {{"Ev bitkileri hakkında 12 slaytlık bir sunum, ofis çalışanları için: sulama, ışık", "slaytları 8'e düşür"}, {}, {}, 8},
      {{"En presentation om surdegsbröd för bageriklubben, 12 bilder: surdeg, mjöl", "minska till 7"}, {}, {}, 7},
      {{"Una presentazione sul caffè per i baristi, 12 slide: tostatura, latte", "riduci a 7"}, {}, {}, 7},
      {{"Bài thuyết trình về an toàn khi bơi cho học sinh, 12 slide: áo phao, khởi động", "giảm xuống 6"}, {}, {}, 6},
      {{"Apresentação sobre hortas em varandas para vizinhos do prédio, 12 slides: vasos, rega", "reduz para 6"}, {}, {}, 6},
      {{"Una presentación sobre el reciclaje de ropa para mi clase, 12 diapositivas: tiendas, donaciones", "reduce a 7"}, {}, {}, 7},
      {{"Presentasi tentang menabung untuk mahasiswa, 12 slide: anggaran, dana darurat", "kurangi jadi 8"}, {}, {}, 8},
      // slides added or taken away by number, with the verb last or the figure on its counter
      {{"Ev bitkileri hakkında 8 slaytlık bir sunum, ofis çalışanları için: sulama, ışık", "2 slayt ekle"}, {}, {}, 10},
      {{"Ev bitkileri hakkında 8 slaytlık bir sunum, ofis çalışanları için: sulama, ışık", "2 slaytı çıkar"}, {}, {}, 6},
      {{"बच्चों के लिए पानी बचाने पर 8 स्लाइड की प्रस्तुति बनाइए: नल बंद करना, बारिश का पानी", "2 स्लाइड और जोड़ें"}, {}, {}, 10},
      {{"新入社員向けに名刺交換のマナーのスライドを8枚作って。渡し方、受け取り方", "スライドを2枚追加して"}, {}, Points{"渡し方", "受け取り方"}, 10},
      {{"做一个关于城市养蜂的简报，8页，给社区居民，讲蜂箱选址、采蜜", "再加两页"}, {}, Points{"蜂箱选址", "采蜜"}, 10},
      {{"Prezentace o pečení chleba pro kurz vaření: kvásek, mouka, 8 snímků", "přidej ještě 2 snímky"}, {}, {}, 10},
      // a slide added on a subject changes no count
      {{"A deck on urban foxes for the parish council, 8 slides: diet, dens", "add a slide on mange"}, {}, Points{"diet", "dens", "mange"}, 8},
  });
}

// The words for one more are enough to make the message an edit: "one more slide on road safety"
// has no verb and still adds "road safety". Those words can come before the slide, as in "encore
// une diapo", or after it, as in "una diapositiva más" and "satu slide lagi", and in both orders
// they must stay out of the point.
TEST(PlannerReadsFollowUps, OneMoreSlideOnASubjectAddsItWithOrWithoutAVerb) {
  // Thai runs its words together, so the point can't be found by splitting at spaces.
  // "เพิ่มสไลด์เรื่องภาษีอีกหนึ่งสไลด์" names the slide twice, before and after the point, and
  // both go to leave "ภาษี". In the first message และ divides the last two points and is part of
  // neither.
  planner_testing::expect_reads({
      {{"A deck on urban foxes for the parish council: diet, dens", "one more slide on road safety"}, {}, Points{"diet", "dens", "road safety"}},
      {{"Eine Präsentation über Stadtgärten für den Gemeinderat: Flächen, Kosten", "noch eine Folie über Schädlinge bitte"},
       {}, Points{"Flächen", "Kosten", "Schädlinge"}},
      {{"Une présentation sur le vélo en hiver pour mon club : pneus, éclairage", "encore une diapo sur les gants"},
       {}, Points{"pneus", "éclairage", "les gants"}},
      {{"Una presentación sobre el reciclaje de ropa para mi clase: tiendas, donaciones", "una diapositiva más sobre el upcycling"},
       {}, Points{"tiendas", "donaciones", "el upcycling"}},
      {{"Apresentação sobre hortas em varandas para vizinhos do prédio: vasos, rega", "acrescenta mais um slide sobre sementes"},
       {}, Points{"vasos", "rega", "sementes"}},
      {{"Презентация о зимней рыбалке для клуба рыбаков: снасти, лёд, одежда", "ещё один слайд про приманки"},
       {}, Points{"снасти", "лёд", "одежда", "приманки"}},
      {{"Buatkan presentasi tentang menabung untuk mahasiswa: anggaran, dana darurat", "satu slide lagi tentang asuransi"},
       {}, Points{"anggaran", "dana darurat", "asuransi"}},
      {{"做一个关于城市养蜂的简报，给社区居民，讲蜂箱选址、采蜜", "还要加一个关于蜂蜡的部分"}, {}, Points{"蜂箱选址", "采蜜", "蜂蜡"}},
      {{"신입생을 위한 도서관 이용 안내 발표 자료 만들어 줘. 대출, 반납", "열람실 예약 슬라이드 하나 추가해 줘"}, {}, Points{"대출", "반납", "열람실 예약"}},
      {{"ทำสไลด์เรื่องการออมเงินสำหรับพนักงานใหม่ หัวข้อ งบประมาณ และ เงินฉุกเฉิน", "เพิ่มสไลด์เรื่องภาษีอีกหนึ่งสไลด์"},
       {}, Points{"งบประมาณ", "เงินฉุกเฉิน", "ภาษี"}},
      {{"ทำสไลด์เรื่องการออมเงินสำหรับพนักงานใหม่ หัวข้อ งบประมาณ และ เงินฉุกเฉิน", "เพิ่มอีกหนึ่งสไลด์เรื่องการลงทุน"},
       {}, Points{"งบประมาณ", "เงินฉุกเฉิน", "การลงทุน"}},
      {{"Ev bitkileri hakkında bir sunum, ofis çalışanları için: sulama, ışık, saksı", "toprak konusunu da ekle"},
       {}, Points{"sulama", "ışık", "saksı", "toprak"}},
      {{"新入社員向けに名刺交換のマナーのスライドを作って。渡し方、受け取り方", "お辞儀についても1枚追加して"}, {}, Points{"渡し方", "受け取り方", "お辞儀"}},
      // quotes before a particle, on what is dropped
      {{"신입생을 위한 도서관 이용 안내 발표 자료 만들어 줘. 대출, 반납, 전자책 이용", "'전자책 이용'은 빼 줘"}, {}, Points{"대출", "반납"}},
  });
}

// The place stands between the verb and the point in "dodaj na początku slajd o historii" and
// after the point in "lägg till historia i början". Either way it is taken out of the text and
// used as the position: the new point comes first and the old ones each move down by one.
TEST(PlannerReadsFollowUps, AnAddWithItsPlaceInTheCommonLanguages) {
  // In the last two rows the first message names no listeners, so the second arrives where that
  // answer is due. nlohmann::json(nullptr) expects the listeners to be null, which is stricter
  // than leaving the field off: it fails if the edit is stored as the listeners as well as carried
  // out.
  planner_testing::expect_reads({
      {{"Prezentacja o rowerach miejskich dla radnych: ścieżki, parkingi, koszty", "dodaj na początku slajd o historii"},
       {}, Points{"historii", "ścieżki", "parkingi", "koszty"}},
      {{"Презентация о зимней рыбалке для клуба рыбаков: снасти, лёд, одежда", "добавь в начало слайд про погоду"},
       {}, Points{"погоду", "снасти", "лёд", "одежда"}},
      {{"Prezentace o pečení chleba pro kurz vaření: kvásek, mouka, pečicí kámen", "přidej na začátek historii chleba"},
       {}, Points{"historii chleba", "kvásek", "mouka", "pečicí kámen"}},
      {{"En presentation om surdegsbröd för bageriklubben: surdeg, mjöl, jäsning", "lägg till historia i början"},
       {}, Points{"historia", "surdeg", "mjöl", "jäsning"}},
      {{"Ev bitkileri hakkında bir sunum, ofis çalışanları için: sulama, ışık, saksı", "bitki seçimini en başa ekle"},
       {}, Points{"bitki seçimini", "sulama", "ışık", "saksı"}},
      {{"Eine Präsentation über Stadtgärten für den Gemeinderat: Flächen, Kosten", "füge ganz am Anfang „Geschichte“ hinzu"},
       {}, Points{"Geschichte", "Flächen", "Kosten"}},
      // asked who will watch, an edit by its verb is still an edit
      {{"Презентация о зимней рыбалке: снасти, лёд", "добавь в начало слайд про погоду"},
       {}, Points{"погоду", "снасти", "лёд"}, {}, {}, nlohmann::json(nullptr)},
      {{"Prezentacja o rowerach miejskich: ścieżki, parkingi, koszty", "zamiast kosztów daj finansowanie"},
       {}, Points{"ścieżki", "parkingi", "finansowanie"}, {}, {}, nlohmann::json(nullptr)},
  });
}

// A closing message comes where an answer could be expected, so it could be stored as a point or
// as the listeners. The tea row shows both risks: after "that all sounds great, thank you!" the
// points must be empty and the listeners null. A count of 10 is expected in the rows whose
// messages name none, so it is the default, while the tea row keeps the 6 it asked for.
TEST(PlannerReadsFollowUps, AMessageThatOnlyClosesTheChatChangesNothing) {
  // Labels such as "topics:", "points :" and "要点：" introduce the list and are not kept in the
  // first point. The last row mixes both kinds of message: "nothing else" changes nothing, and
  // "make it 7 slides" after it sets 7, so reading can't stop at the closing words.
  planner_testing::expect_reads({
      {{"deck about owls for my nephew's class", "topics: hunting at night, pellets, feathers", "nope, nothing else"}, {},
       Points{"hunting at night", "pellets", "feathers"}, 10, "en", "my nephew's class", {}},
      {{"slides on the history of tea, 6 slides", "that all sounds great, thank you!"}, {}, Points{}, 6, "en", nullptr, {}},
      {{"présentation sur les phares bretons", "points : construction, gardiens, naufrages", "rien d'autre, merci"}, {},
       Points{"construction", "gardiens", "naufrages"}, 10, "fr", nullptr, {}},
      {{"apresentação sobre o café do Brasil", "pontos: plantio, colheita, exportação", "perfeito, pode fazer"}, {},
       Points{"plantio", "colheita", "exportação"}, 10, "pt", nullptr, {}},
      {{"茶道についてのスライド", "ポイント：道具、作法、歴史", "完璧です、お願いします"}, {}, Points{"道具", "作法", "歴史"}, 10, "ja", nullptr, {}},
      {{"做一个关于长城的演示", "要点：历史、建造、旅游", "没有了，谢谢"}, {}, Points{"历史", "建造", "旅游"}, 10, "zh", nullptr, {}},
      {{"한글에 대한 발표 자료", "포인트: 창제, 원리, 우수성", "없어요"}, {}, Points{"창제", "원리", "우수성"}, 10, "ko", nullptr, {}},
      {{"bài thuyết trình về nón lá", "các ý: chất liệu, cách làm, ý nghĩa", "ok, làm đi"}, {}, Points{"chất liệu", "cách làm", "ý nghĩa"}, 10,
       "vi", nullptr, {}},
      {{"สไลด์เรื่องช้างไทย", "หัวข้อ: ประวัติ, อาหาร, การอนุรักษ์", "โอเค ทำเลยค่ะ"}, {}, Points{"ประวัติ", "อาหาร", "การอนุรักษ์"}, 10,
       "th", nullptr, {}},
      {{"होली पर प्रेजेंटेशन", "बिंदु: रंग, गीत, पकवान", "और कुछ नहीं"}, {}, Points{"रंग", "गीत", "पकवान"}, 10, "hi", nullptr, {}},
      // A message that closes and also asks keeps what it asks.
      {{"deck about owls", "topics: hunting, pellets", "nothing else, but make it 7 slides"}, {}, Points{"hunting", "pellets"}, 7, "en", nullptr, {}},
  });
}

// Approval is what is left when a message holds nothing beyond praise, degree, a sense of being
// settled and thanks. The word itself proves nothing: "挺好的，谢谢" changes no point, but "再加一个好土的选择"
// also contains 好 and has to add "好土的选择". A search for the word alone would lose that point.
TEST(PlannerReadsFollowUps, AWordOfGoodWithItsMarksOfDegreeOrOfASettledThingOnlyApproves) {
  // The second message gives the points after a lead such as "内容有", "gồm" or "isinya", which must
  // not stick to the first of them. In the Thai rows spaces do the work of commas and และ is
  // written onto the last item, so "การรดน้ำ ปุ๋ย และแสงแดด" yields three points. The approval
  // that follows must leave those three as they are.
  planner_testing::expect_reads({
      {{"อยากได้สไลด์เรื่องการดูแลต้นไม้ค่ะ", "ใส่เรื่องการรดน้ำ ปุ๋ย และแสงแดด", "โอเคแล้วค่ะ ขอบคุณมากค่ะ"},
       {}, Points{"การรดน้ำ", "ปุ๋ย", "แสงแดด"}},
      {{"อยากได้สไลด์เรื่องการดูแลต้นไม้ค่ะ", "ใส่เรื่องการรดน้ำ ปุ๋ย และแสงแดด", "เยี่ยมเลยครับ"}, {}, Points{"การรดน้ำ", "ปุ๋ย", "แสงแดด"}},
      {{"做一个关于养花的幻灯片", "内容有浇水、施肥、光照", "挺好的，谢谢"}, {}, Points{"浇水", "施肥", "光照"}},
      {{"做一个关于养花的幻灯片", "内容有浇水、施肥、光照", "可以了"}, {}, Points{"浇水", "施肥", "光照"}},
      {{"Làm slide về chăm sóc cây", "gồm tưới nước, bón phân, ánh sáng", "tốt lắm rồi"}, {}, Points{"tưới nước", "bón phân", "ánh sáng"}},
      {{"Buat slide tentang merawat tanaman", "isinya penyiraman, pemupukan, cahaya", "udah bagus banget"},
       {}, Points{"penyiraman", "pemupukan", "cahaya"}},
      // a point that only holds the word of good with more is still a point
      {{"做一个关于养花的幻灯片", "内容有浇水、施肥、光照", "再加一个好土的选择"}, {}, Points{"浇水", "施肥", "光照", "好土的选择"}},
  });
}

}  // namespace
}  // namespace tessaron::service
