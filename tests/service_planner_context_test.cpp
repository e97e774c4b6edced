// The subject and the listeners told inside a sentence of context: the object and the indirect object
// of a verb of presenting, the watchers a sentence names by their role or as the ones who watch, and
// a clause of context before the one that asks.
#include "planner_test_support.h"

namespace tessaron::service {
namespace {

using planner_testing::ReadCase;
using Points = std::vector<std::string>;

TEST(PlannerReadsContext, ListenersAVerbOfPresentingIsToldTo) {
  planner_testing::expect_reads({
      {{"I'm giving a talk to volunteers at the food bank about safe food handling. Can you make slides?"},
       "Safe food handling", std::nullopt, std::nullopt, "en", "volunteers at the food bank"},
      {{"Hola. Tengo que presentar los resultados del trimestre ante los accionistas. ¿Me ayudas con las diapositivas?"},
       "Los resultados del trimestre", std::nullopt, std::nullopt, "es", "los accionistas"},
      {{"Quiero explicar a mis alumnos las reglas del ajedrez"}, "Las reglas del ajedrez", std::nullopt, std::nullopt, "es",
       "mis alumnos"},
      {{"Vou mostrar para os meus avós uma apresentação sobre a nossa casa nova"}, "A nossa casa nova", std::nullopt, std::nullopt,
       "pt", "os meus avós"},
      {{"下周要向投资人汇报公司的融资计划，帮我做个PPT"}, "公司的融资计划", std::nullopt, std::nullopt, "zh", "投资人"},
      {{"我下个月要给新来的实习生做一次安全培训，主题是实验室安全"}, "实验室安全", std::nullopt, std::nullopt, "zh", "新来的实习生"},
      {{"Tháng sau tôi phải trình bày báo cáo tài chính cho ban lãnh đạo. Bạn làm giúp slide nhé"}, "Báo cáo tài chính",
       std::nullopt, std::nullopt, "vi", "ban lãnh đạo"},
      {{"Làm giúp mình slide về lễ hội đèn lồng cho các bé lớp lá nha"}, "Lễ hội đèn lồng", std::nullopt, std::nullopt, "vi",
       "các bé lớp lá"},
      {{"ฉันต้องนำเสนอแผนการตลาดใหม่ต่อคณะกรรมการ"}, "แผนการตลาดใหม่", std::nullopt, std::nullopt, "th", "คณะกรรมการ"},
      {{"Aku mau presentasi ke atasan soal rencana anggaran"}, "Rencana anggaran", std::nullopt, std::nullopt, "id", "atasan"},
      {{"다음 달 임원들 앞에서 신제품 출시 계획을 발표해야 해요"}, "신제품 출시 계획", std::nullopt, std::nullopt, "ko", "임원들"},
      {{"お客様に新サービスを紹介します。スライドをお願いします"}, "新サービス", std::nullopt, std::nullopt, "ja", "お客様"},
      {{"मुझे कल निदेशक मंडल के सामने वार्षिक बजट पेश करना है। 8 स्लाइड बना दीजिए।"}, "वार्षिक बजट", std::nullopt, 8, "hi",
       "निदेशक मंडल"},
      {{"Ich muss dem Vorstand die Quartalszahlen präsentieren"}, "Quartalszahlen", std::nullopt, std::nullopt, "de",
       "dem Vorstand"},
      {{"来週、部長の前で新しい企画を発表します"}, "新しい企画", std::nullopt, std::nullopt, "ja", "部長"},
      {{"팀장님께 분기 실적을 보고해야 해요"}, "분기 실적", std::nullopt, std::nullopt, "ko", "팀장님"},
      {{"Preciso apresentar a proposta ao conselho amanhã"}, "A proposta", std::nullopt, std::nullopt, "pt", "o conselho"},
      {{"Tenho de apresentar aos novos estagiários as regras da empresa"}, "As regras da empresa", std::nullopt, std::nullopt,
       "pt", "os novos estagiários"},
      {{"Devo presentare ai colleghi il nuovo gestionale"}, "Il nuovo gestionale", std::nullopt, std::nullopt, std::nullopt,
       "i colleghi"},
      {{"Besok aku harus presentasi di depan dosen pembimbing tentang proposal skripsi"}, "Proposal skripsi", std::nullopt,
       std::nullopt, "id", "dosen pembimbing"},
      {{"Tôi sẽ thuyết trình trước hội đồng về đề tài tốt nghiệp"}, "Đề tài tốt nghiệp", std::nullopt, std::nullopt, "vi",
       "hội đồng"},
      // A Japanese verb of showing that qualifies the kind, and the Arabic state of the deck directed at them.
      {{"盆栽の手入れについて、近所の子どもたちに教えるスライドを作ってください。"}, "盆栽の手入れ", Points{}, std::nullopt, "ja",
       "近所の子どもたち"},
      {{"أريد عرضًا عن تربية النحل، موجّهًا إلى المزارعين الشباب."}, std::nullopt, Points{}, std::nullopt, "en", "المزارعين الشباب"},
      // The purpose of showing it to them, after the subject.
      {{"Kannst du Folien über Bienenweiden machen, um sie unserem Gartenverein zu zeigen?"}, "Bienenweiden", Points{}, std::nullopt,
       "de", "unserem Gartenverein"},
      {{"Pouvez-vous faire 8 diapositives sur les haies à présenter aux élus du village ?"}, "Les haies", Points{}, 8, "fr",
       "les élus du village"},
      {{"Cần slide về vườn rau trên sân thượng để trình bày với ban quản lý chung cư."}, "Vườn rau trên sân thượng", Points{},
       std::nullopt, "vi", "ban quản lý chung cư"},
      // "à" that is no purpose stays in the subject.
      {{"Une présentation sur le vélo à assistance électrique"}, "Le vélo à assistance électrique", Points{}, std::nullopt, "fr",
       nullptr},
      // In a sentence of context before the one that asks.
      {{"Vou falar para os novos sócios. Preciso de slides sobre o regulamento do clube."}, "O regulamento do clube",
       std::nullopt, std::nullopt, "pt", "os novos sócios"},
      {{"Je vais parler aux nouveaux arrivants. Il me faut des diapos sur le tri des déchets."}, "Le tri des déchets",
       std::nullopt, std::nullopt, "fr", "les nouveaux arrivants"},
      // Whom ends before a question of how; a verb after "to" is no listener.
      {{"I want to explain to my team how the new CRM works"}, std::nullopt, std::nullopt, std::nullopt, "en", "my team"},
      {{"Can you make a presentation to convince investors to fund our bakery?"}, std::nullopt, std::nullopt, std::nullopt, "en",
       nullptr},
      // The "to" of a question of how belongs to the subject.
      {{"slides on how to pitch to investors"}, "How to pitch to investors", std::nullopt, std::nullopt, "en", nullptr},
      {{"Une présentation sur comment parler aux enfants de la mort"}, std::nullopt, std::nullopt, std::nullopt, "fr", nullptr},
      {{"Haz una presentación sobre cómo enseñar a los niños a leer"}, std::nullopt, std::nullopt, std::nullopt, "es", nullptr},
  });
}

TEST(PlannerReadsContext, WatchersNamedByTheirRoleOrAsTheOnesWhoWatch) {
  planner_testing::expect_reads({
      {{"Il me faut une présentation sur le compostage. Elle sera vue par les parents d'élèves."}, "Le compostage", Points{},
       std::nullopt, "fr", "les parents d'élèves"},
      {{"I need slides about recycling at home. They will be seen by our tenants."}, "Recycling at home", Points{}, std::nullopt,
       "en", "our tenants"},
      {{"Tolong buatkan presentasi tentang pola makan sehat. Yang nonton ibu-ibu PKK."}, "Pola makan sehat", Points{},
       std::nullopt, "id", "ibu-ibu PKK"},
      {{"Aku butuh slide tentang literasi keuangan. Penontonnya para guru honorer."}, "Literasi keuangan", Points{}, std::nullopt,
       "id", "para guru honorer"},
      {{"Saya butuh slide tentang bank sampah. Pesertanya warga RT 05."}, "Bank sampah", Points{}, std::nullopt, "id",
       "warga RT 05"},
      {{"기후 변화에 관한 슬라이드를 만들어 주세요. 중학교 선생님들이 볼 거예요."}, "기후 변화", Points{}, std::nullopt, "ko",
       "중학교 선생님들"},
      {{"天気についてのスライドを作ってください。聞き手は小学3年生です。"}, "天気", Points{}, std::nullopt, "ja", "小学3年生"},
      {{"योग पर 5 स्लाइड बना दीजिए। देखने वाले दफ़्तर के कर्मचारी हैं।"}, "योग", Points{}, 5, "hi", "दफ़्तर के कर्मचारी"},
      // Without a copula, a role opening a sentence in English is a point, not the listeners.
      {{"Make a deck about our annual conference. Attendees will learn about networking and badges."}, std::nullopt,
       std::nullopt, std::nullopt, "en", nullptr},
      {{"Làm giúp mình slide về an toàn giao thông. Người xem là học sinh lớp 3."}, "An toàn giao thông", Points{}, std::nullopt,
       "vi", "học sinh lớp 3"},
      {{"Kapadokya hakkında kısa bir sunum lazım, dinleyiciler lise öğrencileri"}, "Kapadokya", Points{}, std::nullopt,
       std::nullopt, "lise öğrencileri"},
      {{"Presentación sobre el agua. La verán los alumnos de cuarto."}, "El agua", Points{}, std::nullopt, "es",
       "los alumnos de cuarto"},
      {{"Bikin slide soal kopi nusantara ya. Yang dengar nanti para barista baru."}, std::nullopt, Points{}, std::nullopt, "id",
       "para barista baru"},
      {{"做一个关于茶文化的PPT。听众是外国留学生。"}, "茶文化", Points{}, std::nullopt, "zh", "外国留学生"},
      // A sentence that only says whom the deck is for.
      {{"한복에 관한 발표를 만들어 주세요. 외국인 관광객을 위한 거예요."}, "한복", Points{}, std::nullopt, "ko", "외국인 관광객"},
      {{"請幫我做一份關於珍珠奶茶的簡報，給剛入學的大學生"}, "珍珠奶茶", Points{}, std::nullopt, "zh", "剛入學的大學生"},
      // An answer of who watches made of listeners and a range of them.
      {{"A slideshow about our grandmother's 90 years", "the relatives, children to grandparents"}, std::nullopt, Points{},
       std::nullopt, "en", "the relatives, children to grandparents"},
      {{"Diapositivas sobre la granja familiar", "los vecinos, de niños a abuelos"}, std::nullopt, Points{}, std::nullopt, "es",
       "los vecinos, de niños a abuelos"},
      // An answer of who watches closed by a chat interjection.
      {{"Slides über Vulkane", "meine Neffen haha"}, std::nullopt, std::nullopt, std::nullopt, "de", "meine Neffen"},
      {{"slides on chess openings", "my chess club lol"}, std::nullopt, std::nullopt, std::nullopt, "en", "my chess club"},
      // A passive of watching names the watchers only of the deck itself.
      {{"Make slides about the universe as seen by Hubble"}, "The universe as seen by Hubble", std::nullopt, std::nullopt, "en",
       nullptr},
  });
}

TEST(PlannerReadsContext, TheClauseThatAsksAfterAClauseOfContext) {
  planner_testing::expect_reads({
      {{"My sister's wedding is in June and I want a slideshow about how she met her husband"}, "How she met her husband"},
      {{"我是一名护士，要讲洗手的正确方法"}, "洗手的正确方法"},
      {{"Bueno, tengo que explicar a los vecinos el nuevo sistema de reciclaje"}, "El nuevo sistema de reciclaje", std::nullopt,
       std::nullopt, "es", "los vecinos"},
      {{"Je suis bibliothécaire et je voudrais une présentation sur les fanzines"}, "Les fanzines"},
      // What the asking lists are the points of a subject presented before it.
      {{"I'm the treasurer of our club and have to present the annual accounts. Could you make slides on income, expenses "
        "and reserves?"},
       "The annual accounts", Points{"income", "expenses", "reserves"}},
      {{"Soy jefa de obra y tengo que presentar el nuevo protocolo de seguridad. ¿Puedes hacer 8 diapositivas sobre cascos, "
        "andamios y señalización?"},
       "El nuevo protocolo de seguridad", Points{"cascos", "andamios", "señalización"}, 8},
      {{"I have to present on Friday. Make slides on photosynthesis."}, "Photosynthesis"},
      // A bare subject before the asking stays the subject.
      {{"Annual retreat. We should talk about budget, venues and dates."}, "Annual retreat"},
      // However many sentences of context stand before it, the one that asks names the subject; none of them is a point.
      {{"Hello! I keep bees in Ghent. Last year we lost two hives. The neighbours keep asking about it. Could you make a "
        "presentation about winter care for beehives?"},
       "Winter care for beehives", Points{}},
      {{"Je tiens un vélo-café à Nantes. Nous ouvrons un atelier en mars. Les clients posent beaucoup de questions. Tu peux "
        "me faire des diapos sur l'entretien d'un vélo ?"},
       "L'entretien d'un vélo", Points{}},
      // A clause that follows from the context asks.
      {{"The rowing club asked me to talk at its dinner, so I need slides about the history of the regatta"},
       "The history of the regatta", Points{}},
      {{"Der Imkerverein hat mich eingeladen, deshalb brauche ich eine Präsentation über Wildbienen"}, "Wildbienen", Points{}},
      // A quoted title names the subject: the sentence that asks need only name the kind, after any context.
      {{"We restore old radios in Leeds. Our club turns ten this year. I need slides titled \"Ten Years of Valves\", with "
        "repairs, fairs and members."},
       "Ten Years of Valves", Points{"repairs", "fairs", "members"}},
  });
}

TEST(PlannerReadsContext, WhatTheDeckIsForIsNoPartOfTheSubject) {
  planner_testing::expect_reads({
      {{"Make slides about volcanoes for my homework"}, "Volcanoes", std::nullopt, std::nullopt, "en", nullptr},
      {{"Une présentation sur les abeilles pour un devoir"}, "Les abeilles", std::nullopt, std::nullopt, "fr", nullptr},
      {{"Tolong bikin presentasi tentang gunung berapi untuk tugas kuliah"}, "Gunung berapi", std::nullopt, std::nullopt, "id",
       nullptr},
      {{"Làm slide về ô nhiễm nhựa cho bài tập nhóm"}, "Ô nhiễm nhựa", std::nullopt, std::nullopt, "vi", nullptr},
      // A plural without its article is part of a subject; people after "for" are the listeners.
      {{"A deck on study tips for exams"}, "Study tips for exams"},
      {{"A presentation on project management for engineers"}, "Project management", std::nullopt, std::nullopt, "en",
       "engineers"},
  });
}

}  // namespace
}  // namespace tessaron::service

namespace tessaron::service {
namespace {

using planner_testing::ReadCase;

// A sentence of context tells of a talk or gathering and what it is on; the sentence that asks leaves only
// words of asking, a verb of making or help, and the preposition a count took its noun from.
TEST(PlannerReadsContext, ATalkToldOfBeforeAnAskingThatNamesNoSubject) {
  planner_testing::expect_reads({
      {{"Hello, I coach a youth swim club and we're hosting an evening for parents in March on water safety at the beach. "
        "Could you help me draft around 6 slides?"},
       "Water safety at the beach"},
      {{"I volunteer at a museum and we're running a course for teenagers this spring on reading old maps. Can you help me "
        "put together 5 slides?"},
       "Reading old maps"},
      {{"Trabajo en un museo y voy a dar una charla a jubilados sobre el arte romano. ¿Me echas una mano con una presentación "
        "de 7 diapositivas?"},
       "El arte romano"},
      {{"Je suis pharmacienne et j'anime un atelier pour les jeunes parents sur les vaccins des bébés. Tu peux m'aider avec 8 diapos ?"},
       "Les vaccins des bébés"},
      // When it is, not what it is on: the asking's own subject stands.
      {{"We have a staff meeting on Friday. Could you make 5 slides on our new parking rules?"}, "Our new parking rules"},
  });
}

// The talk told of holds the subject; a sentence of talking that opens a list after it gives points only.
TEST(PlannerReadsContext, ATalkToldOfBeforeAListOfWhatToTalkAbout) {
  planner_testing::expect_reads({
      {{"Je suis animatrice et je dois faire une intervention auprès des parents sur le harcèlement scolaire. J'aimerais parler "
        "de pourquoi ça arrive, des signes, du dialogue et des recours. Huit diapos."},
       "Le harcèlement scolaire"},
      {{"I'm a ranger and I'm giving a workshop for hikers about mountain weather. I'd like to talk about why it turns fast, "
        "clouds, wind and storms. Six slides."},
       "Mountain weather"},
      {{"Soy guardabosques y voy a dar una charla a los vecinos sobre los incendios forestales. Quiero hablar de por qué empiezan, "
        "la prevención, las alarmas y la evacuación. Siete diapositivas."},
       "Los incendios forestales"},
      // With no talk told of before, the talking names the subject as before.
      {{"I'd like to talk about mountain weather, clouds, wind and storms. Six slides."}, "Mountain weather"},
  });
}

// Whom a verb of explaining is told to, written onto it ("explicarles", "spiegargli") or after it, and then a question
// that is what is told; a pronoun of the thing itself ("presentarlo") is no listener.
TEST(PlannerReadsContext, ListenersWrittenOntoTheVerbThenTheQuestionTold) {
  planner_testing::expect_reads({
      {{"Soy bibliotecaria y quiero explicarles a los vecinos del barrio cómo funciona el préstamo digital. ¿Me ayudas con "
        "unas diapositivas de 5 páginas?"},
       "Cómo funciona el préstamo digital"},
      {{"Sou professora e vou explicar aos alunos como funciona a reciclagem. Você me ajuda com uma apresentação de 6 slides?"},
       "Como funciona a reciclagem"},
      {{"Voglio spiegargli come funziona il compostaggio. Mi aiuti con 6 slide?"}, "Come funziona il compostaggio"},
      {{"I want to explain to my scouts how a compass works. Could you help me with 5 slides?"}, "How a compass works"},
  });
}

// Helping to plan a deck names no subject; the answer after it does. A plan said after a noun is a subject.
TEST(PlannerReadsContext, PlanningADeckNamesNoSubject) {
  planner_testing::expect_reads({
      {{"could you help me plan a presentation", "it's about my grandmother, a retired pilot"}, "My grandmother"},
      {{"¿me ayudas a planear una presentación?", "es sobre los volcanes de Canarias"}, "Los volcanes de Canarias"},
      {{"tu peux m'aider à planifier une présentation ?", "c'est sur les abeilles sauvages"}, "Les abeilles sauvages"},
      {{"Marketing plan presentation for our bakery, 6 slides"}, "Marketing plan presentation"},
  });
}

// A name in single quotes is set apart as one in double quotes; an apostrophe inside a word sets nothing apart.
TEST(PlannerReadsContext, ANameInSingleQuotesIsTheSubject) {
  planner_testing::expect_reads({
      {{"Ich leite unseren Chor und soll den Sängerinnen die neue Reihe 'Lieder am See' vorstellen. "
        "Mach mir bitte 6 Folien."},
       "Lieder am See"},
      {{"Je dois présenter aux parents le nouveau programme ‘Lire en famille’ la semaine prochaine. Fais-moi 6 diapos."},
       "Lire en famille"},
  });
}

// "想给学生讲X": the wanting before whom it is told to goes with the telling, as "给" and the verb do.
TEST(PlannerReadsContext, WantingBeforeWhomItIsToldToIsNoPartOfTheSubject) {
  planner_testing::expect_reads({
      {{"我是小学科学老师，想给学生讲水的循环"}, "水的循环"},
      {{"我是社区医生，打算给居民讲高血压的预防"}, "高血压的预防"},
  });
}

// A "for" said with the subject stays its own when a line after the list says whom the deck is for.
TEST(PlannerReadsContext, AForOfTheSubjectWhenALineAfterTheListNamesTheListeners) {
  planner_testing::expect_reads({
      {{"Tolong buatkan presentasi tentang tips belajar untuk anak SD:\n1. jadwal\n2. tempat belajar\nUntuk para guru."},
       "Tips belajar untuk anak SD"},
      {{"Make me a deck about budgeting for students:\n1. rent\n2. food\nFor the school counsellors."}, "Budgeting for students"},
  });
}

}  // namespace
}  // namespace tessaron::service
