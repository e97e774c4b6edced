// Clauses that set the deck itself (its language, its slide count) in any shape: with a verb of being,
// a label without a mark, a count left open or denied, a reason after a word of cause. They set their
// field and are never points.
#include "planner_test_support.h"

namespace tessaron::service {
namespace {

using planner_testing::ReadCase;
using Points = std::vector<std::string>;

TEST(PlannerReadsSettingClauses, AVerbOfBeingOrMakingBesideTheSettingIsNoPoint) {
  planner_testing::expect_reads({
      {{"Necesito diapositivas sobre las abejas: la miel, el polen", "La presentación debe ser en portugués"},
       {}, Points{"la miel", "el polen"}, {}, "pt", {}, {}},
      {{"Preciso de slides sobre o café: torra, moagem", "Tem que ser em francês."}, {}, Points{"torra", "moagem"}, {}, "fr", {}, {}},
      {{"Připravuji prezentaci o pivovarech. Témata: chmel, slad", "Bude ve francouzštině."}, {}, Points{"chmel", "slad"}, {}, "fr", {}, {}},
      {{"Kan du lave en præsentation om vindmøller? Punkter: vinger, tårne", "Den skal være 7 slides"}, {}, Points{"vinger", "tårne"}, 7, {}, {}, {}},
      {{"Сделай презентацию о мёде: соты, пыльца, 6 слайдов", "И сделай 8 слайдов"}, {}, Points{"соты", "пыльца"}, 8, {}, {}, {}},
      {{"Faça uma apresentação sobre corujas: caça, ninhos", "Tem que ter 8 slides"}, {}, Points{"caça", "ninhos"}, 8, {}, {}, {}},
      {{"Make a deck about moose: forests, hunting", "The slides should be written in German"}, {}, Points{"forests", "hunting"}, {}, "de", {}, {}},
      {{"Làm bài thuyết trình về cú mèo: săn mồi, tổ", "Slide phải bằng tiếng Anh nhé"}, {}, Points{"săn mồi", "tổ"}, {}, "en", {}, {}},
      {{"उल्लुओं पर प्रेजेंटेशन बनाओ: शिकार, घोंसले", "प्रेजेंटेशन अंग्रेज़ी में होनी चाहिए"}, {}, Points{"शिकार", "घोंसले"}, {}, "en", {}, {}},
      {{"Faça uma apresentação sobre corujas: caça, ninhos", "No total serão 8 slides"}, {}, Points{"caça", "ninhos"}, 8, {}, {}, {}},
      // A verb of being with content of its own is a point.
      {{"Presentation about tea: it should be brewed cold, green tea"}, {}, Points{"it should be brewed cold", "green tea"}, {}, "en", {}, {}},
  });
}

TEST(PlannerReadsSettingClauses, ACountNamedLeftOpenOrDeniedSetsNoPoint) {
  planner_testing::expect_reads({
      // the count after the words that name it, with no mark between
      {{"عرض عن النخيل: التمر، الري", "عدد الشرائح 8"}, {}, Points{"التمر", "الري"}, 8, {}, {}, {}},
      {{"Presentation on kites: frames, tails", "Number of slides 8"}, {}, Points{"frames", "tails"}, 8, "en", {}, {}},
      {{"पतंगों पर 6 स्लाइड्स बनाओ: डोर, मांझा", "और स्लाइड्स 9 कर दो"}, {}, Points{"डोर", "मांझा"}, 9, "hi", {}, {}},
      // the count left open
      {{"Make a deck about owls: hunting, nests. The number of slides doesn't matter"}, {}, Points{"hunting", "nests"}, 10, "en", {}, {}},
      {{"꿀벌에 관한 슬라이드 만들어줘. 장수는 상관없어요"}, {}, Points{}, 10, "ko", {}, {}},
      {{"Haz una presentación sobre los faros: la luz, la lente. El número de diapositivas da igual"},
       {}, Points{"la luz", "la lente"}, 10, "es", {}, {}},
      {{"Make a deck about moose: forests, hunting", "Any number of slides is fine"}, {}, Points{"forests", "hunting"}, 10, "en", {}, {}},
      // the former count denied after it, then the new one
      {{"बाघों पर प्रेजेंटेशन: शिकार, आवास, 6 स्लाइड्स", "6 नहीं, 9 स्लाइड्स करो।"}, {}, Points{"शिकार", "आवास"}, 9, "hi", {}, {}},
      {{"Presentación sobre el vino: uvas, barricas, 6 diapositivas", "6 no, 9 diapositivas"}, {}, Points{"uvas", "barricas"}, 9, "es", {}, {}},
      // the words a count was said with, parted from it: a verb of making, a word of totalling, a pronoun for the subject
      {{"Сделай презентацию о мёде: соты, пыльца", "Убери пыльцу, добавь воск. И сделай 5 слайдов"}, {}, Points{"соты", "воск"}, 5, {}, {}, {}},
      {{"想請你幫忙做一份「茶道」投影片，給新進員工看，共8張。"}, {}, Points{}, 8, "zh", {}, {}},
      {{"मधुमक्खियाँ", "इस पर 6 स्लाइड्स बनाओ, किसानों के लिए"}, {}, Points{}, 6, "hi", {}, {}},
      {{"Make a deck about moose: forests, hunting, 6 slides", "not 6 but 9 slides"}, {}, Points{"forests", "hunting"}, 9, "en", {}, {}},
      {{"Fais une présentation sur les phares : la lumière, la lentille, 6 diapos", "pas 6 mais 9 diapos"},
       {}, Points{"la lumière", "la lentille"}, 9, "fr", {}, {}},
      // A figure with more than a denial after it is a point.
      {{"Presentation about the game: 6 not enough, scoring"}, {}, Points{"6 not enough", "scoring"}, {}, "en", {}, {}},
  });
}

TEST(PlannerReadsSettingClauses, TheRequestClosedInAnyLanguageNamesNobody) {
  const nlohmann::json nobody = nullptr;
  planner_testing::expect_reads({
      {{"Lav et slideshow om vindmøller", "Punkter: vinger, tårne", "Tak, det er alt"}, {}, Points{"vinger", "tårne"}, {}, {}, nobody, {}},
      {{"Gör en presentation om älgar", "Punkter: skog, jakt", "Tack, det är allt"}, {}, Points{"skog", "jakt"}, {}, {}, nobody, {}},
      // Thanks with more asked after it is no close.
      {{"Make a deck about moose: forests, hunting", "Thanks, also add winter"}, {}, Points{"forests", "hunting", "winter"}, {}, {}, {}, {}},
  });
}

TEST(PlannerReadsSettingClauses, ADeckLanguageIsReadInEveryShapeOfItsClause) {
  planner_testing::expect_reads({
      // a reason after a word of cause, whatever it says
      {{"Saya perlu presentasi tentang rendang. Tolong dalam bahasa Prancis karena akan ditampilkan di Paris. Poin: sejarah, resep"},
       {}, Points{"sejarah", "resep"}, {}, "fr", {}, {}},
      // the language on the kind, a count between them
      {{"Buat presentasi 6 slide berbahasa Inggris tentang angklung: bambu, nada"}, {}, Points{"bambu", "nada"}, 6, "en", {}, {}},
      // the count after the language, with its preposition
      {{"Hazme una presentación en francés de 7 diapositivas sobre el flamenco."}, {}, Points{}, 7, "fr", {}, {}},
      // asked before a clause about whom it is shown to, as an answer
      {{"J'ai besoin d'un diaporama sur le miel.", "En espagnol svp, je le montre à des apiculteurs", "Points : la ruche, la récolte"},
       {}, Points{"la ruche", "la récolte"}, {}, "es", {}, {}},
      // a note in brackets after the name, a wish or a need closing the asking, a reason closed by a word of cause
      {{"新しい炊飯器の紹介資料を作りたいです。韓国語（ハングル）でお願いします。特長、価格を入れて、5枚で。"}, {}, Points{"特長", "価格"}, 5, "ko", {}, {}},
      {{"커피 추출 방법에 관한 슬라이드 만들어 주세요. 7장이요.", "아 그리고 독일어로 만들어 주시면 좋겠어요"}, {}, Points{}, 7, "de", {}, {}},
      {{"茶道についてのプレゼンを作ってください。6枚で、道具、作法を紹介したいです。", "社内の研修で使うのでフランス語で作ってもらえますか？"},
       {}, Points{"道具", "作法"}, 6, "fr", {}, {}},
      // where or to whom it is presented, told after the asking: the language's reason
      {{"Preciso de slides sobre o cacau: colheita, fermentação", "faz em alemão, vou apresentar numa feira em Munique para engenheiros"},
       {}, Points{"colheita", "fermentação"}, {}, "de", {}, {}},
      {{"Make a deck about cocoa: harvest, fermentation", "Do it in German, I'm presenting it at a fair in Munich to engineers"},
       {}, Points{"harvest", "fermentation"}, {}, "de", {}, {}},
      // the language labelled by the word for it and the kind it is of
      {{"Faça uma apresentação sobre corujas: caça, ninhos", "Idioma da apresentação: espanhol"}, {}, Points{"caça", "ninhos"}, {}, "es", {}, {}},
      {{"Mach eine Präsentation über Eulen: Jagd, Nester", "Sprache der Folien: Französisch"}, {}, Points{"Jagd", "Nester"}, {}, "fr", {}, {}},
      // A language that names a class is no deck language.
      {{"Presentación sobre la clase de francés de mi escuela"}, {}, Points{}, {}, "es", {}, {}},
  });
}

TEST(PlannerReadsSettingClauses, AClosingOfAgreeingOrThankingIsNoPoint) {
  planner_testing::expect_reads({
      {{"Präsentation über Uhren, 5 Folien. Punkte: Federn, Zahnräder", "Danke, passt so!"}, {}, Points{"Federn", "Zahnräder"}, 5, "de", {}, {}},
      {{"quero slides sobre relógios", "7 slides. pode ser?"}, {}, Points{}, 7, "pt", {}, {}},
      {{"Prezentace o hodinách, 6 snímků: pružiny, ozubená kola", "díky"}, {}, Points{"pružiny", "ozubená kola"}, 6, {}, {}, {}},
      {{"Deck about clocks, 6 slides: springs, gears.", "That works, thanks!"}, {}, Points{"springs", "gears"}, 6, "en", {}, {}},
      {{"Presentazione sugli orologi, 6 slide: molle, ingranaggi", "Va bene così, grazie."}, {}, Points{"molle", "ingranaggi"}, 6, {}, {}, {}},
      {{"Prezentáció az órákról, 6 dia: rugók, fogaskerekek", "Köszi, mehet!"}, {}, Points{"rugók", "fogaskerekek"}, 6, {}, {}, {}},
      // Agreeing with more asked after it is no closing.
      {{"Deck about clocks, 6 slides: springs, gears.", "That works, but add pendulums"}, {}, Points{"springs", "gears", "pendulums"}, 6, "en", {}, {}},
  });
}

TEST(PlannerReadsSettingClauses, TheFrameLeftOnceTheLanguageWentIsNoPoint) {
  planner_testing::expect_reads({
      {{"Udělej mi prezentaci o kávě. 7 snímků. Přidej body: pražení, mletí. A ať je to v němčině"},
       {}, Points{"pražení", "mletí"}, 7, "de", {}, {}},
      {{"Deck about kites, 8 slides: frames, tails.", "Change of plan — it needs to be in German, and cut it down to 6 slides."},
       {}, Points{"frames", "tails"}, 6, "de", {}, {}},
      {{"Presentación sobre relojes: muelles, engranajes", "Y que sea en inglés"}, {}, Points{"muelles", "engranajes"}, {}, "en", {}, {}},
      // A language name within a point keeps the point.
      {{"Deck about learning languages: German grammar basics, French films"},
       {}, Points{"German grammar basics", "French films"}, {}, "en", {}, {}},
  });
}

TEST(PlannerReadsSettingClauses, ALanguageAskedByAnAdjectiveAParticleOrWithAnAsideIsNoPoint) {
  planner_testing::expect_reads({
      // an adjective of the language, its ending for "-language" written on or said apart
      {{"Hei, teen esitelmän aiheesta Lapin porot", "tee siitä saksankielinen"}, {}, Points{}, {}, "de", {}, {}},
      {{"Szia, kérlek csinálj egy német nyelvű prezentációt a következő témáról: Balaton. 8 dia, a témák: halászat, vitorlázás."},
       {}, Points{"halászat", "vitorlázás"}, 8, "de", {}, {}},
      // a preposition written with its article, a pronoun and a particle around the name
      {{"Θέλω μια παρουσίαση για τις ελιές. Κάν' την στα γερμανικά."}, {}, Points{}, {}, "de", {}, {}},
      {{"Maak een presentatie over tulpen. Onderwerpen: bollen, kweek", "kun je er Duits van maken?"},
       {}, Points{"bollen", "kweek"}, {}, "de", {}, {}},
      // an aside in brackets after the asking is read apart
      {{"Présentation sur la tour Eiffel, 8 diapos, en allemand s'il te plaît (c'est pour mes cousins)"}, {}, Points{}, 8, "de", {}, {}},
      // A bracket after a point keeps the point.
      {{"Deck about towers, 6 slides: steel (and iron), elevators"}, {}, Points{"steel (and iron)", "elevators"}, 6, "en", {}, {}},
  });
}

TEST(PlannerReadsSettingClauses, TheWordsLeftAroundASettingAfterItsReasonOrAsAHedgeAreNoPoint) {
  planner_testing::expect_reads({
      // a word of consequence and a verb of making or writing left once the language went
      {{"Hei, teen esitelmän aiheesta Lapin porot", "Kuulijat ovat turisteja, joten tee siitä saksankielinen."}, {}, Points{}, {}, "de", {}, {}},
      {{"Kan du lave 7 slides om te? Punkterne er dyrkning, tørring. Og skriv det hele på engelsk."},
       {}, Points{"dyrkning", "tørring"}, 7, "en", {}, {}},
      // a verb of cutting down in the first person plural, left once the count went
      {{"Презентація про чай, 10 слайдів. Пункти: сорти, заварювання", "Ні, давай скоротимо до шести слайдів."},
       {}, Points{"сорти", "заварювання"}, 6, {}, {}, {}},
      // the rest left as it is, going ahead, a hedge, the slides named by a pronoun
      {{"lav en præsentation om te", "punkter: dyrkning, tørring, smag", "ellers er det fint, kør bare"},
       {}, Points{"dyrkning", "tørring", "smag"}, {}, {}, {}, {}},
      {{"Apresentação sobre chá: cultivo, secagem, sabor, 6 slides. Se der."}, {}, Points{"cultivo", "secagem", "sabor"}, 6, "pt", {}, {}},
      {{"slides on tidal energy and marine life, 9 of them."}, {}, Points{}, 9, "en", {}, {}},
      // A point that opens with such a word stays.
      {{"Deck about tea, 6 slides: growing, drying, so many kinds"}, {}, Points{"growing", "drying", "so many kinds"}, 6, "en", {}, {}},
  });
}

TEST(PlannerReadsSettingClauses, ALanguageNameBorrowedFromEnglishOrAReasonAfterItIsReadAsTheDeckLanguage) {
  planner_testing::expect_reads({
      // names borrowed from English, in Devanagari or as written in Latin letters
      {{"मेरी टीम की मीटिंग के लिए स्लाइड्स चाहिए, इंग्लिश में", "विषय: ग्राहक सेवा। पॉइंट्स - शिकायतें, समाधान"},
       {}, Points{"शिकायतें", "समाधान"}, {}, "en", {}, {}},
      {{"हिमालय पर 8 स्लाइड्स बनाओ, स्पैनिश में"}, {}, Points{}, 8, "es", {}, {}},
      {{"Hi, मुझे 'हिमालय' पर 8 slides चाहिए, पर deck English में बनाना। topics: ग्लेशियर, नदियाँ"},
       {}, Points{"ग्लेशियर", "नदियाँ"}, 8, "en", {}, {}},
      // a reason after a Dutch word of cause
      {{"Ik moet presenteren over windmolens: wieken, molenaars", "in het Duits want mijn klas woont in Aken"},
       {}, Points{"wieken", "molenaars"}, {}, "de", {}, {}},
  });
}

}  // namespace
}  // namespace tessaron::service
