// The subject of a request where the sentence that asks does not name it plainly: told in a sentence
// of context, as the object of a verb of presenting, among times and occasions, or beside the kind
// of presentation.
#include "planner_test_support.h"

namespace tessaron::service {
namespace {

using planner_testing::ReadCase;
using Points = std::vector<std::string>;

TEST(PlannerReadsSubjects, FromASentenceOfContextWhenTheAskingNamesNone) {
  planner_testing::expect_reads({
      {{"hello! I'm a librarian and on Friday I teach volunteers about digital archiving. could you make some slides?"},
       "Digital archiving", Points{}},
      {{"I coach a youth football team and next month I teach parents on concussion safety. Can you help me make slides?"},
       "Concussion safety"},
      {{"Je suis prof de sport et je présente demain les règles du handball devant la classe. Tu peux préparer des diapos ?"},
       "Les règles du handball", Points{}},
      {{"Mañana tengo que explicar el ciclo del agua. ¿Me haces unas diapositivas?"}, "El ciclo del agua", Points{}},
      {{"Я должен завтра рассказать о переработке пластика, сделай слайды"}, "Переработке пластика", Points{}},
      {{"来月の全体会議で新しい勤怠システムを説明します。スライドをお願いします"}, "新しい勤怠システム"},
      {{"明天我要在公司例会上介绍新的报销流程，帮我做个幻灯片"}, "新的报销流程"},
      {{"下个月我要讲人工智能的历史，你能帮我做几页PPT吗？"}, "人工智能的历史", Points{}},
      {{"Besok saya harus menjelaskan cara kerja vaksin, tolong buatkan slide"}, "Cara kerja vaksin"},
      // A sentence naming the kind, when and where comes before the one that names the subject.
      {{"I'm running a workshop at the community centre on Saturday. Can you make slides about urban beekeeping?"},
       "Urban beekeeping", Points{}},
      {{"Vou dar uma aula amanhã. Pode fazer uns slides sobre energia eólica?"}, "Energia eólica"},
      {{"다음 주에 학교에서 발표해야 해요. 태양계에 관한 슬라이드 만들어 주세요."}, "태양계", Points{}},
      {{"¿Me ayudas con una presentación? Es sobre la historia del flamenco."}, "La historia del flamenco", Points{}},
      {{"Kannst du mir helfen, eine Präsentation über Wasserstoffautos zu erstellen?"}, "Wasserstoffautos"},
      {{"I'm a coach. I want to explain the offside rule to my under-12s. Can you make slides?"}, "The offside rule", Points{}},
      // A bare subject first keeps the title; what a later verb of presenting names are points.
      {{"Annual retreat. We should talk about budget, venues and dates."}, "Annual retreat", Points{"budget", "venues", "dates"}},
      // The kind alone names nothing: the answer to what it is about is the subject.
      {{"발표 자료가 필요해요", "한국 전통 음식"}, "한국 전통 음식"},
      {{"Wir brauchen einen Vortrag für den Verein. Thema ist Bienenhaltung."}, "Bienenhaltung"},
      {{"Ho bisogno di slide", "Il Rinascimento a Firenze"}, "Il Rinascimento a Firenze"},
      {{"ต้องการสไลด์นำเสนอ", "การปลูกผักในเมือง"}, "การปลูกผักในเมือง"},
      {{"Sunum lazım", "Kapadokya"}, "Kapadokya"},
      {{"कल स्कूल में सभा है। बच्चों के लिए जल संरक्षण पर 6 स्लाइड बना दो।"}, "जल संरक्षण", Points{}, 6},
      {{"एक प्रस्तुति बनाइए, विषय है भारतीय रेलवे का इतिहास"}, "भारतीय रेलवे का इतिहास"},
      {{"need slides for my session tomorrow", "it's about onboarding remote hires"}, "Onboarding remote hires"},
      // A meeting held on a subject names it as a talk on it does, before a list or a count asked apart.
      {{"Salut, on organise une réunion sur le tri sélectif. Je voudrais quatre diapos :\n- le verre\n- le papier"},
       "Le tri sélectif", Points{"le verre", "le papier"}},
      {{"We hold a meeting about street lighting next month. Can you make 5 slides?"}, "Street lighting", {}, 5},
      {{"नमस्ते", "हमारे गाँव में साफ़ पानी पर एक सभा है, स्लाइड चाहिए"}, "साफ़ पानी"},
      // A gathering named by a compound of its own, or with where it is held before the subject.
      {{"Ich leite einen Infoabend zum Thema Mülltrennung im Wohnviertel. Kannst du Folien machen?"}, "Mülltrennung im Wohnviertel"},
      {{"Domenica organizzo un incontro in parrocchia sul risparmio energetico. Mi servono 5 slide."}, "Risparmio energetico", {}, 5},
      {{"Ik organiseer een ouderavond over pesten op school. Maak je dia's?"}, "Pesten op school"},
      // A meeting on a day names no subject.
      {{"I have a meeting on Friday. Can you make slides about tea?"}, "Tea"},
      // A greeting said alone before the context is never the subject.
      {{"Hallå, jag är lärare och ska ha en dragning om fjällvandring"}, "Fjällvandring"},
      {{"Siang. Saya bidan, minggu depan mengisi penyuluhan untuk warga tentang gizi balita. Tolong buat 5 slide."}, "Gizi balita", {}, 5},
      // What is joined on after the subject only says the deck is needed for the talk.
      {{"Ik geef een lezing over vogels tekenen en heb er dia's voor nodig"}, "Vogels tekenen"},
      // A word joined on that is the subject's own stays.
      {{"Ik geef een lezing over brood en kaas"}, "Brood en kaas"},
  });
}

TEST(PlannerReadsSubjects, AsTheObjectOfAVerbOfPresentingWithoutTimesAndOccasions) {
  planner_testing::expect_reads({
      {{"I have to present the roadmap at the team meeting on Friday"}, "The roadmap"},
      {{"I have to present our results in Europe tomorrow"}, "Our results in Europe"},
      {{"Ich muss morgen die Ergebnisse der Mitarbeiterumfrage vor dem Vorstand präsentieren"}, "Ergebnisse der Mitarbeiterumfrage"},
      {{"Ich muss morgen die Sicherheit im Lager erklären"}, "Sicherheit im Lager"},
      {{"Domani devo spiegare la fotosintesi ai miei studenti"}, "La fotosintesi"},
      {{"Mañana tengo que explicar el acceso al agua potable"}, "El acceso al agua potable"},
      {{"I need to present an introduction to the stock market"}, "An introduction to the stock market"},
      {{"I need to present the impact of AI on jobs"}, "The impact of AI on jobs"},
      {{"Ich möchte meinem Team unsere neue Strategie vorstellen"}, "Unsere neue Strategie"},
      // Whom in the dative before "about": the case says they are told, the subject follows (in the case it is said in).
      {{"Мне надо рассказать родителям из нашей школы о правилах дорожного движения"}, "Правилах дорожного движения"},
      {{"Muszę opowiedzieć rodzicom z naszej klasy o bezpieczeństwie w sieci"}, "Bezpieczeństwie w sieci"},
      {{"Хочу рассказать о вулканах Камчатки"}, "Вулканах Камчатки"},
      {{"Je dois expliquer la blockchain à des débutants"}, "La blockchain"},
      {{"Necesito hablar sobre el cambio climático en clase mañana"}, "El cambio climático"},
      {{"Amanhã apresento os resultados da pesquisa de satisfação para a equipe. Pode fazer os slides?"},
       "Os resultados da pesquisa de satisfação"},
      {{"다음 주에 팀 회의에서 보안 수칙을 설명해야 해요"}, "보안 수칙"},
      {{"मुझे अगले हफ्ते स्कूल में जल संरक्षण पर बोलना है"}, "जल संरक्षण"},
      {{"Tuần sau tôi phải trình bày về chuyển đổi số tại cuộc họp công ty"}, "Chuyển đổi số"},
      {{"นำเสนอเรื่องการท่องเที่ยวเชียงใหม่ 8 สไลด์"}, "การท่องเที่ยวเชียงใหม่", std::nullopt, 8},
      // A space after the marker only opens the subject's phrase; the phrases after it are whom and the points.
      {{"ทำสไลด์เรื่อง การออมเงิน ให้พนักงานฟัง ประเด็นคือ การตั้งงบ การลงทุน"}, "การออมเงิน", Points{"การตั้งงบ", "การลงทุน"}},
      {{"ทำพรีเซนเทชันเรื่อง การแยกขยะ"}, "การแยกขยะ"},
      {{"Can you explain blockchain to beginners? Make 5 slides"}, "Blockchain", std::nullopt, 5},
      // A verb that heads the subject, or follows "how to", stays part of it.
      {{"Present simple tense"}, "Present simple tense"},
      {{"History of how to present data"}, "History of how to present data"},
      {{"分享经济"}, "分享经济"},
      {{"Could you make slides on how to explain climate change"}, "How to explain climate change"},
      {{"I'd like to talk about the history of tea. 6 slides please"}, "The history of tea", std::nullopt, 6},
  });
}

TEST(PlannerReadsSubjects, AfterTheWordOfAboutThatFollowsWhereOrBeforeWhomItIsGiven) {
  planner_testing::expect_reads({
      {{"Hola, voy a hablar en una feria sobre el cultivo del cacao."}, "El cultivo del cacao"},
      {{"Preciso de 6 slides para a assembleia dos sócios sobre o orçamento do clube."}, "O orçamento do clube", std::nullopt, 6},
      {{"Bonjour, je vais présenter à une foire sur le compostage collectif."}, "Le compostage collectif"},
      {{"Hi, I'm going to present at a trade fair about solar roofs."}, "Solar roofs"},
      // The word of about first: where it is given after it stays as said before.
      {{"Make a deck about farming in Kenya."}, "Farming in Kenya"},
      {{"Necesito hablar sobre el cambio climático en clase mañana"}, "El cambio climático"},
      // Only a day is left of where and when before the word of about.
      {{"We present to the council on Wednesday about our new cycle lanes"}, "Our new cycle lanes"},
      {{"We present to the governors next week about the school garden"}, "The school garden"},
  });
}

TEST(PlannerReadsSubjects, BesideTheKindOfPresentation) {
  planner_testing::expect_reads({
      {{"Make a presentation of the solar system"}, "The solar system"},
      {{"quick deck abt password hygiene pls"}, "Password hygiene"},
      {{"Buat presentasi soal perubahan iklim"}, "Perubahan iklim"},
      {{"Dijital pazarlama konulu bir sunum hazırla"}, "Dijital pazarlama"},
      {{"ऊर्जा बचत पर प्रेज़ेंटेशन बनाइए"}, "ऊर्जा बचत"},
      {{"भारतीय संगीत पर औपचारिक प्रस्तुति"}, "भारतीय संगीत"},
      {{"Trình bày về an toàn thực phẩm"}, "An toàn thực phẩm"},
      {{"日本の祭りの発表資料を作ってください"}, "日本の祭り"},
      // The subject closed by its postposition first, the points and the kind after it.
      {{"日本茶について、歴史、種類、淹れ方を取り上げたスライドを作って"}, "日本茶"},
      {{"2025년 영업 실적 보고서 PPT 만들어 주세요"}, "2025년 영업 실적 보고서"},
      {{"请帮我准备一份咖啡入门的演示文稿"}, "咖啡入门"},
      {{"帮我做个2024年度财务总结"}, "2024年度财务总结"},
      {{"Presentasi strategi pemasaran digital"}, "Strategi pemasaran digital"},
      {{"presentasi ttg sejarah batik dong"}, "Sejarah batik"},
      {{"tu peux me faire une pres sur le jazz manouche ?"}, "Le jazz manouche"},
      {{"Bài thuyết trình kỹ năng mềm"}, "Kỹ năng mềm"},
      {{"Làm giúp tôi một bài trình chiếu về nuôi ong"}, "Nuôi ong"},
      {{"Kan du göra en dragning om laxfiske?"}, "Laxfiske"},
      {{"Tarvitsen esityksen aiheesta Suomen järvet"}, "Suomen järvet"},
      {{"Сделай презентацию по основам фотографии"}, "Основам фотографии"},
      {{"Ciao, sono un insegnante. Mi prepari delle slide sull'energia solare?"}, "Energia solare"},
      // English names the kind of a subject before it: "presentation skills" is the subject.
      {{"Presentation skills for engineers"}, "Presentation skills"},
      // A report named after its subject keeps its name.
      {{"做一份客户满意度调查汇报"}, "客户满意度调查汇报"},
  });
}

// An opening that only tells of a talk to give (when, where, that it must be done, that help is needed)
// names no subject: the next answer is the subject, the one after it the listeners.
TEST(PlannerReadsSubjects, NotFromAnOpeningThatOnlyTellsOfATalkToGive) {
  const std::vector<std::string> openings = {
      "hey, I've got to give a talk next Tuesday at work and could use some help",
      "I have to present something at school next week, help!",
      "Bonjour, je dois faire un exposé vendredi et je ne sais pas quoi faire",
      "hola, tengo una charla el viernes en la universidad y necesito ayuda",
      "oi, preciso apresentar um trabalho na escola amanhã",
      "olá, tenho um seminário amanhã e preciso de ajuda",
      "Hallo, ich muss nächste Woche ein Referat halten und brauche Hilfe",
      "明日プレゼンがあるので手伝ってください",
      "다음 주에 발표가 있는데 좀 도와줄래?",
      "bro, besok aku harus presentasi di kampus, tolong bantu dong",
      "Tuần tới em phải thuyết trình ở lớp, giúp em với",
      "พรุ่งนี้ต้องนำเสนองาน ช่วยด้วย",
      "कल मुझे प्रेजेंटेशन देना है, मदद चाहिए",
      "下周要做汇报，帮帮我",
      "I'm presenting tomorrow and I'm totally lost",
      "J'ai une présentation à faire pour lundi, tu peux m'aider ?",
      "tengo que hacer una exposición en clase, ayúdame",
      "Ho una presentazione domani, mi aiuti?",
      "내일 발표해야 하는데 어떡하지",
      "Eu tenho que apresentar um trabalho amanhã e não sei por onde começar",
      // A greeting alone, or a label alone, names nothing either.
      "Olá, bom dia",
      "Hi there!",
      "Guten Tag!",
      "Themen",
  };
  std::vector<ReadCase> cases;
  for (const auto& opening : openings) cases.push_back({{opening, "Urban gardening", "Retirees"}, "Urban gardening", {}, {}, {}, "Retirees"});
  // What is presented, named beside the same words, stays the subject.
  cases.push_back({{"I have to present our hiring plan next week, can you help?"}, "Our hiring plan"});
  cases.push_back({{"Je dois présenter le bilan 2024 et j'ai besoin d'aide"}, "Le bilan 2024"});
  cases.push_back({{"Ich muss morgen die Quartalszahlen präsentieren"}, "Quartalszahlen"});
  cases.push_back({{"다음 주에 기후 변화 발표가 있어요"}, "기후 변화"});
  cases.push_back({{"I need help with a presentation on volcanoes"}, "Volcanoes"});
  cases.push_back({{"How to prepare for a job interview"}, "How to prepare for a job interview"});
  // A talk as the subject itself, said bare or after a marker.
  cases.push_back({{"Giving a great talk at work"}, "Giving a great talk at work"});
  cases.push_back({{"I need a presentation about presentations"}, "Presentations"});
  cases.push_back({{"How to give a good presentation"}, "How to give a good presentation"});
  planner_testing::expect_reads(cases);
}

// A kind of one word after a bare subject, and when it is for, are no part of the title; a short name
// and a kind of two words stay whole.
TEST(PlannerReadsSubjects, WithoutTheKindThatFollowsABareSubject) {
  planner_testing::expect_reads({
      {{"quarterly sales review deck"}, "Quarterly sales review"},
      {{"Q3 marketing results deck", "The board"}, "Q3 marketing results"},
      {{"Photosynthesis presentation for tomorrow"}, "Photosynthesis"},
      {{"History of the Roman empire presentation for Monday"}, "History of the Roman empire"},
      {{"Onboarding checklist slides for next week"}, "Onboarding checklist"},
      {{"plant cell biology lesson, 6 slides"}, "Plant cell biology", std::nullopt, 6},
      {{"Seed pitch deck"}, "Seed pitch deck"},
      {{"Team retro deck"}, "Team retro deck"},
  });
}

// When the talk is, said before or after the subject, is no part of its title.
TEST(PlannerReadsSubjects, WithoutTheTimeOfTheTalk) {
  planner_testing::expect_reads({
      {{"Tengo que exponer la historia del café el lunes"}, "La historia del café"},
      {{"Je dois présenter le budget du club pour lundi"}, "Le budget du club"},
      {{"Ich präsentiere am Freitag unsere Vereinsfinanzen"}, "Unsere Vereinsfinanzen"},
      {{"Make a deck on volcanoes for tomorrow"}, "Volcanoes"},
      // The talk the deck is made for closes the subject as an occasion does.
      {{"Make 6 slides on beekeeping for a library evening talk"}, "Beekeeping", std::nullopt, 6},
      {{"Quiero diapositivas sobre los glaciares para mi ponencia"}, "Los glaciares"},
      // A class after "for" is who watches, never the occasion: the subject keeps what stands before it.
      {{"Make slides on tides for my class"}, "Tides"},
      {{"Slides on tips for job interviews"}, "Tips for job interviews"},
      {{"Aku harus presentasi tentang sampah plastik minggu depan"}, "Sampah plastik"},
      {{"明日は光合成について発表します"}, "光合成"},
      {{"Vi har ett föräldramöte om skärmtid nästa vecka"}, "Skärmtid"},
      {{"내일은 기후 변화에 대해 발표해요"}, "기후 변화"},
  });
}

TEST(PlannerReadsSubjects, ASubjectSaidAloneEndsWhereACountFollows) {
  planner_testing::expect_reads({
      {{"北京胡同的历史，做成8页，轻松一点"}, "北京胡同的历史", std::nullopt, 8},
      {{"Les volcans d'Islande, 7 diapos, ton léger"}, "Les volcans d'Islande", std::nullopt, 7},
      // The preposition that led into the count goes with it.
      {{"أريد عرضاً عن تربية النحل في 6 شرائح"}, "تربية النحل", std::nullopt, 6},
      {{"أحتاج عرضاً عن صناعة الزجاج من 9 شرائح"}, "صناعة الزجاج", std::nullopt, 9},
      {{"I need a deck about river otters in 5 slides"}, "River otters", std::nullopt, 5},
      // Arabic writes "for" onto whom it is for: the subject ends before it, but not before a word that only starts so.
      {{"أحتاج عرضاً عن الزراعة المائية لطلابي في الجامعة"}, "الزراعة المائية"},
      {{"أحتاج عرضاً عن تاريخ لبنان"}, "تاريخ لبنان"},
  });
}

// A clause of what the deck is made to do ("… so that …", "… để …") follows the subject and is none of it.
TEST(PlannerReadsSubjects, WithoutTheClauseOfWhatTheDeckIsFor) {
  planner_testing::expect_reads({
      {{"Mình muốn có 9 slide về an toàn điện trong nhà máy để đào tạo công nhân mới"}, "An toàn điện trong nhà máy",
       std::nullopt, 9},
      {{"Fais-moi une présentation sur le tri des déchets afin de sensibiliser les voisins"}, "Le tri des déchets"},
      {{"Kannst du mir eine Präsentation über Bienen machen, damit die Kinder sie verstehen"}, "Bienen"},
      // What it is about may itself say what is done: no conjunction, nothing cut.
      {{"Slides on ways to cut food waste"}, "Ways to cut food waste"},
  });
}

// Greetings, the kind however it is written (a short or case form, a noun of topic after it) and a verb of needing
// between the kind and its subject stay out of it.
TEST(PlannerReadsSubjects, WithoutTheGreetingAndTheKindAroundIt) {
  planner_testing::expect_reads({
      {{"Siemka, zrobisz mi prezkę o historii Torunia?"}, "Historii Torunia"},
      // An emoji after a greeting closes it; a greeting in a script without capitals may run on with no mark.
      {{"Hei hei 😊 kan du hjelpe meg med en presentasjon om elg?"}, "Elg"},
      {{"Hej hej 😊 kan ni hjälpa mig med ett bildspel om älgar?"}, "Älgar"},
      {{"नमस्ते 🙏 पानी बचाने पर 5 slides बना दीजिए"}, "पानी बचाने", std::nullopt, 5},
      {{"Ok 👍 slides on bees 🐝 for kids"}, "Bees"},
      // A line of salutation over a letter names nothing; the request is read from the line after it.
      {{"Dear assistant,\nOur HR team needs a deck for the onboarding day on the topic of leave requests.\nContents:\n1. Types of leave\n2. Approval"},
       "Leave requests", Points{"Types of leave", "Approval"}},
      {{"Kính gửi trợ lý,\nBan Giám đốc muốn có bài trình chiếu về Kế hoạch tuyển dụng năm tới.\nCác mục:\n1. Vị trí cần tuyển\n2. Ngân sách"},
       "Kế hoạch tuyển dụng năm tới", Points{"Vị trí cần tuyển", "Ngân sách"}},
      {{"Buenas noches,\nestoy preparando una exposición para mi clase sobre los volcanes.\nEn 5 diapositivas"}, "Los volcanes", std::nullopt, 5},
      {{"Szevasz! Egy előadás kellene a Duna hídjairól"}, "A Duna hídjai"},
      {{"Szeretnék egy diasort a vulkánokról"}, "A vulkánok"},
      {{"Làm giúp mình slide chủ đề Ẩm thực Huế"}, "Ẩm thực Huế"},
      {{"làm slide về cách pha cà phê phin giúp mình với"}, "Cách pha cà phê phin"},
      {{"Arı yetiştiriciliği üzerine sunum yapacağım"}, "Arı yetiştiriciliği"},
      // A Dutch kind written with its manner in one word, and the list in a later sentence.
      {{"Ik geef donderdag een gastles over windenergie. Onderwerpen: molens; turbines"}, "Windenergie"},
      // Kinds and topic words of Danish, Finnish, Czech and Hebrew.
      {{"Hej, kan du lave et diasshow om havørne?"}, "Havørne"},
      {{"Moi, pidän esitelmän aiheesta Lapin porotalous"}, "Lapin porotalous"},
      {{"Dobrý den, chci prezentaci s názvem Hrady jižní Moravy, 6 snímků."}, "Hrady jižní Moravy", std::nullopt, 6},
      {{"שלום, אני צריך מצגת בנושא חקלאות מים"}, "חקלאות מים"},
  });
}

// A year ends a sentence, an ordinal does not ("die 9. Klasse"); so does a word of politeness.
TEST(PlannerReadsSubjects, EndsAtTheStopThatEndsItsSentence) {
  planner_testing::expect_reads({
      {{"Slides on our roadmap for 2026. The audience is the sales team."}, "Our roadmap for 2026", Points{}},
      {{"Ich unterrichte die 9. Klasse. Mach mir Folien über Vulkane"}, "Vulkane"},
      // Chat goes on in lower case after a stop.
      {{"slides on the silk road pls. max 6 slides"}, "The silk road", std::nullopt, 6},
      // A count in lower case opens the next clause after a year; an abbreviation before it stays in the title.
      {{"Make a deck: Trams vs. Buses in 2030. six slides, for the council."}, "Trams vs. Buses in 2030", std::nullopt, 6},
      {{"Make a deck: Trams vs. buses in 2030. Six slides."}, "Trams vs. buses in 2030", std::nullopt, 6},
  });
}

// What who asks is doing is the subject when the asking after it names the deck only by a pronoun or its
// kind; a subject the asking names itself, or a clause of being, never gives way.
TEST(PlannerReadsSubjects, FromWhatWhoAsksIsDoingWhenTheAskingNamesTheDeckByAPronoun) {
  planner_testing::expect_reads({
      {{"We're hosting a charity quiz night at the pub and want a deck for the sponsors\nPoints: prizes, rounds, tickets"},
       "Charity quiz night at the pub", Points{"prizes", "rounds", "tickets"}},
      {{"I'm repainting the old signal box this spring and would love to show it to the rail club. Points: wood, colours"},
       "The old signal box", Points{"wood", "colours"}},
      {{"Estamos organizando la feria del libro y necesito una presentación para las familias"}, "La feria del libro"},
      // Near misses: the asking names its own subject; who asks only says what they are.
      {{"I'm teaching a summer class and I need a deck about tide pools"}, "Tide pools"},
      {{"I run a bakery and need a deck for new staff: food safety at the counter"}, "Food safety at the counter"},
  });
}

// With the list said in a sentence of its own, one phrase after the subject's colon is its subtitle.
TEST(PlannerReadsSubjects, KeepTheSubtitleAfterTheColonWhenTheListComesApart) {
  planner_testing::expect_reads({
      {{"Deck about Lighthouses: the lonely keepers\n6 slides. Include lenses, storms, daily life"},
       "Lighthouses: the lonely keepers", Points{"lenses", "storms", "daily life"}, 6},
      {{"hazme una presentación sobre Café de especialidad: del grano a la taza\npuntos: cultivo, tueste, preparación"},
       std::nullopt, Points{"cultivo", "tueste", "preparación"}},
      // One phrase with no joiner in it names no list of its own either.
      {{"Slides about Paper Cranes: a folding tradition"}, "Paper Cranes: a folding tradition", Points{}},
      // Near miss: with no list apart, what follows the colon is the list.
      {{"A talk on bees: pollination, honey and wax"}, "Bees", Points{"pollination", "honey", "wax"}},
  });
}

// A label names the subject with a copula of any tense or mood, or none where the label carries its own
// ending ("Judulnya X").
TEST(PlannerReadsSubjects, FromALabelWithAConditionalCopulaOrNone) {
  planner_testing::expect_reads({
      {{"Para el club de lectura. El título sería «Novela negra nórdica». Me gustaría hablar del origen, de los autores y "
        "las series"},
       "Novela negra nórdica", Points{"el origen", "los autores", "las series"}},
      {{"Je monte un atelier pour le club photo\nLe thème serait « La lumière du soir ». Points : cadrage, exposition"},
       "La lumière du soir", Points{"cadrage", "exposition"}},
      {{"Minta tolong bikin slide buat acara karang taruna.\nJudulnya Lomba Tujuh Belasan. Isi: jadwal, hadiah, panitia"},
       "Lomba Tujuh Belasan", Points{"jadwal", "hadiah", "panitia"}},
  });
}

// A title in double quotes that a longer reading would run into, after words of asking or telling, is the
// subject as the user set it apart; a line that only says who asks, in any language, names none.
TEST(PlannerReadsSubjects, FromATitleInQuotesWithinTheSentenceAndNotFromWhoAsks) {
  planner_testing::expect_reads({
      {{"Lucrez la primărie și am de arătat consilierilor planul „Parcul de lângă gară” luna asta. Puncte: copaci, bănci"},
       "Parcul de lângă gară", Points{"copaci", "bănci"}},
      {{"Hei, olen kirjastonhoitaja.\nHaluan esityksen aiheesta Sarjakuvien historia, 5 diaa."}, "Sarjakuvien historia",
       Points{}, 5},
      {{"Jeg er lærer i fysik.\nLav 6 slides om solsystemet"}, "Solsystemet", Points{}, 6},
      // Near miss: a word in quotes within the subject stays in it.
      {{"A deck about the \"slow travel\" movement in Europe"}, "The \"slow travel\" movement in Europe"},
  });
}

// What follows "for", "voor", "para", "pra" or a dative is whom or what the deck is for when it heads with
// people, a group or a gathering (where it is may trail after them), and the subject ends before it; Finnish
// says it with the allative. A title that holds "for" keeps it, and so does a bare group after a subject.
TEST(PlannerReadsSubjects, EndBeforeWhomOrWhatTheDeckIsFor) {
  planner_testing::expect_reads({
      {{"Could you put together a deck on tidal energy in Scotland for a visiting trade delegation? 6 slides"},
       "Tidal energy in Scotland", Points{}, 6},
      {{"Need slides about office recycling for Friday's staff meeting, 5 slides"}, "Office recycling", Points{}, 5},
      {{"Maak een presentatie van 7 slides over de Afsluitdijk voor Belgische studenten op excursie"}, "De Afsluitdijk",
       Points{}, 7},
      {{"Quiero una presentación sobre huertos urbanos para un taller en la biblioteca municipal, 6 diapositivas"},
       "Huertos urbanos", Points{}, 6},
      {{"faz slides sobre capoeira pra minha aula de educação física"}, "Capoeira"},
      {{"Devo presentare il rendiconto 2023 del circolo all'assemblea degli iscritti. Mi fai 6 slide?"},
       "Il rendiconto 2023 del circolo", Points{}, 6},
      {{"Mi prepari 6 slide sul restauro del teatro comunale all'assemblea dei residenti?"}, "Restauro del teatro comunale", Points{}, 6},
      {{"Tarvitsen esityksen kaupungin pyöräteistä 2025 valtuustolle. 5 diaa."}, "Kaupungin pyöräteistä 2025", Points{}, 5},
      // Near misses: a title with "for" in it, and what follows "for" that names no people nor gathering.
      {{"I need a presentation called Baking for One, 5 slides"}, "Baking for One", Points{}, 5},
      {{"Make a deck on preparing for job interviews in tech, 5 slides"}, "Preparing for job interviews in tech", Points{}, 5},
  });
}

}  // namespace
}  // namespace tessaron::service
