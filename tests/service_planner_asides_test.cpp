// What people say around the request: who they are or what they run, why they want a language or a
// count, and when the deck is due. None of it is the subject, a point or the listeners.
#include "planner_test_support.h"

namespace tessaron::service {
namespace {

using planner_testing::ReadCase;
using Points = std::vector<std::string>;

TEST(PlannerReadsAsides, ASentenceAboutWhoAsksComesBeforeTheAsking) {
  planner_testing::expect_reads({
      {{"مرحبا، أنا ممرضة. أريد عرضًا تقديميًا عن غسل اليدين."}, "غسل اليدين", std::nullopt, std::nullopt, "en"},
      {{"Я учитель физики. Сделай, пожалуйста, презентацию. Тема: законы Ньютона"}, "Законы Ньютона", Points{}},
      {{"Jestem bibliotekarką. Przygotuj, proszę, prezentację. Temat: historia książki"}, "Historia książki", Points{}},
      {{"Jsem zdravotní sestra. Připrav prosím prezentaci. Téma: očkování dětí"}, "Očkování dětí", Points{}},
      {{"Bir kafem var. Kahve demleme yöntemleri hakkında bir sunum hazırlar mısın?"}, "Kahve demleme yöntemleri"},
      {{"Soy entrenador de fútbol juvenil. Necesito diapositivas sobre la hidratación."}, "La hidratación"},
      {{"Saya punya toko roti kecil. Tolong buatkan presentasi tentang kebersihan dapur."}, "Kebersihan dapur"},
      {{"저는 간호사예요. 손 씻기에 대한 발표 자료를 만들어 주세요."}, "손 씻기"},
      // A sentence of context between them, or the subject said alone after who asks.
      {{"I'm a teacher. My class loves dinosaurs. Can you make slides about fossils?"}, "Fossils"},
      {{"I run a bakery. Sourdough basics."}, "Sourdough basics"},
      {{"Soy profesora. El ciclo del agua, para mis alumnos de tercero."}, "El ciclo del agua", std::nullopt, std::nullopt, "es",
       "mis alumnos de tercero"},
      {{"I'm a nurse. Hand hygiene. 6 slides."}, "Hand hygiene", std::nullopt, 6},
  });
}

// With no full stop between the two clauses, dropping whole sentences can't remove the
// introduction; the subject has to come out of the second clause alone. It stands after the word
// for the deck in most rows but before it in the Hindi and Turkish ones. In "Ich leite einen Chor
// und brauche Folien über Stimmbildung" the second clause has no pronoun of its own, so a repeated
// "I" can't be what marks where the asking starts.
TEST(PlannerReadsAsides, AClauseAboutWhoAsksJoinedBeforeTheAsking) {
  planner_testing::expect_reads({
      {{"मैं एक नर्स हूँ और मुझे हाथ धोने के तरीकों पर स्लाइड चाहिए।"}, "हाथ धोने के तरीकों"},
      {{"I'm a volunteer firefighter and I need slides on kitchen fire safety."}, "Kitchen fire safety"},
      {{"Je suis pharmacienne et je voudrais une présentation sur les antibiotiques."}, "Les antibiotiques"},
      {{"Ik ben verpleegkundige en ik wil een presentatie over handhygiëne."}, "Handhygiëne"},
      {{"मैं एक किसान हूँ और मुझे जैविक खेती पर प्रेजेंटेशन चाहिए"}, "जैविक खेती"},
      {{"Ben öğretmenim ve deprem güvenliği hakkında bir sunum istiyorum"}, "Deprem güvenliği"},
      // What who asks runs or leads, with the pronoun of a plural ("we") or none.
      {{"We run a small pottery studio in Bath and I'd like a presentation on glazing safety"}, "Glazing safety", Points{}},
      {{"Tenemos una floristería y quiero una presentación sobre flores de temporada"}, "Flores de temporada", Points{}},
      {{"Ich leite einen Chor und brauche Folien über Stimmbildung"}, "Stimmbildung", Points{}},
  });
}

TEST(PlannerReadsAsides, AMessageThatOnlyTellsOfWhoAsksNamesNoSubjectYet) {
  planner_testing::expect_reads({
      {{"Hi! We run a climbing gym in Graz.", "Could you make a presentation on belaying?"}, "Belaying", Points{}, 10, "en",
       nlohmann::json(nullptr)},
      {{"Ich arbeite in einer Gärtnerei.", "Kannst du eine Präsentation über Rosenschnitt machen?"}, "Rosenschnitt", Points{}, 10,
       "de", nlohmann::json(nullptr)},
      {{"Kami koperasi petani kopi di Flores.", "Butuh presentasi tentang pasca panen kopi"}, "Pasca panen kopi", Points{}, 10, "id",
       nlohmann::json(nullptr)},
      {{"Je tiens une petite fromagerie.", "Une présentation sur l'affinage, pour mes apprentis"}, "L'affinage", Points{}, 10, "fr",
       "mes apprentis"},
      // A subject said after who asks is still the subject.
      {{"I run a bakery. Sourdough basics."}, "Sourdough basics"},
      // A wish for the one asked, beside it, names nothing either.
      {{"Hello! Hope your week is going fine. We run a climbing gym in Graz.", "Could you make a presentation on belaying?"},
       "Belaying", Points{}, 10, "en", nlohmann::json(nullptr)},
      {{"Bonjour, j'espère que vous allez bien. Je tiens une petite fromagerie.", "Une présentation sur l'affinage, pour mes apprentis"},
       "L'affinage", Points{}, 10, "fr", "mes apprentis"},
      {{"Hola, espero que estés bien. Tengo una panadería en Cádiz.", "¿Me haces una presentación sobre la masa madre?"},
       "La masa madre", Points{}, 10, "es", nlohmann::json(nullptr)},
      // A hope about the deck itself is no wish for the one asked: its subject stays.
      {{"I hope to show slides on tidal energy."}, "Tidal energy"},
  });
}

// A possessive such as "our" can't decide the matter by itself. "Our farm grows heirloom apples."
// is dropped because a request for a deck on cider pressing follows, while "Our family recipes
// from Sicily, 6 slides" has no later request and so keeps its whole phrase as the subject. Words
// shared by both parts must survive in the second: the Vietnamese shop sells "bánh mì", and the
// subject still ends in "bánh mì".
TEST(PlannerReadsAsides, AStatementOfWhatWhoAsksOwnsOrDoesBeforeTheAskingNamesNoSubject) {
  planner_testing::expect_reads({
      // What is owned, said first or after the noun, on a line or in a sentence before the one that asks.
      {{"Our farm grows heirloom apples.\nCould you make a presentation on cider pressing?"}, "Cider pressing", Points{}},
      {{"Unser Verein betreibt ein kleines Freibad. Kannst du eine Präsentation über Badeaufsicht machen?"}, "Badeaufsicht", Points{}},
      {{"Tiệm mình bán bánh mì.\nMình muốn làm slide về cách bảo quản bánh mì"}, "Cách bảo quản bánh mì", Points{}},
      {{"บริษัทเราผลิตเฟอร์นิเจอร์ไม้\nอยากทำพรีเซนเทชันเรื่องการดูแลเฟอร์นิเจอร์ไม้"}, "การดูแลเฟอร์นิเจอร์ไม้", Points{}},
      {{"Toko kami menjual batik tulis. Tolong buatkan presentasi tentang merawat batik"}, "Merawat batik", Points{}},
      // Japanese and Korean leave the pronoun out of a statement of background.
      {{"パン屋を経営しています\n天然酵母についてのスライドを作ってください。"}, "天然酵母", Points{}},
      {{"학교에서 도서관 업무를 맡았는데요\n독서 습관에 대해 발표 자료를 만들어 주세요."}, "독서 습관", Points{}},
      // With nothing that asks after it, what is owned may be the subject itself.
      {{"Our family recipes from Sicily, 6 slides"}, "Our family recipes from Sicily", std::nullopt, 6},
      {{"Sejarah kota kami, 7 slide"}, "Sejarah kota kami", std::nullopt, 7},
  });
}

// Most rows are a full conversation: request, listeners, points, then an edit that changes the
// language and adds why. The edit must switch the language and leave the three points as they
// were, so "most of them grew up in Peru" gives "es" and no fourth point. What follows the comma
// can't simply be thrown away, though: "we'll also cover tariffs" has the same shape and must
// append "tariffs" after "logistics".
TEST(PlannerReadsAsides, AReasonBesideAnEditIsNoPoint) {
  planner_testing::expect_reads({
      {{"Slides sobre reciclagem", "meus vizinhos", "papel, vidro, plástico", "faz em espanhol, afinal muitos são da Bolívia"},
       std::nullopt, Points{"papel", "vidro", "plástico"}, std::nullopt, "es"},
      {{"Eine Präsentation über Bienenhaltung", "unser Imkerverein", "Beuten, Schwarmkontrolle, Honigernte",
        "mach sie bitte auf Englisch, die meisten Gäste kommen aus Irland"},
       std::nullopt, Points{"Beuten", "Schwarmkontrolle", "Honigernte"}, std::nullopt, "en"},
      {{"Una presentazione sulla vendemmia", "i turisti", "raccolta, pigiatura, fermentazione",
        "falla in inglese, dato che molti ospiti sono stranieri"},
       std::nullopt, Points{"raccolta", "pigiatura", "fermentazione"}, std::nullopt, "en"},
      {{"Bài thuyết trình về trà sen", "khách du lịch", "ướp trà, pha trà, thưởng trà",
        "làm bằng tiếng Anh, vì nhiều khách là người nước ngoài"},
       std::nullopt, Points{"ướp trà", "pha trà", "thưởng trà"}, std::nullopt, "en"},
      {{"A deck on composting, it's for tomorrow", "my neighbours", "bins, worms, what not to add",
        "make it in Spanish, most of them grew up in Peru"},
       "Composting", Points{"bins", "worms", "what not to add"}, std::nullopt, "es"},
      // A statement that covers more adds a point.
      {{"A deck about exports", "our sales team", "markets, pricing, logistics", "make it in German, we'll also cover tariffs"},
       std::nullopt, Points{"markets", "pricing", "logistics", "tariffs"}, std::nullopt, "de"},
      // The same in the first message, after the language it asks for.
      {{"Necesito una presentación sobre el reciclaje en inglés, la mayoría de los vecinos son extranjeros"}, "El reciclaje", Points{},
       std::nullopt, "en"},
  });
}

// The second message answers who the listeners are, and the text after its comma is a remark about
// them. "my Year 5 class, they're going on a trip to the coast" must store only "my Year 5 class",
// with the points still empty. Cutting at every comma would break the Spanish row, where "de niños
// a abuelos" describes more of the same people and the whole answer is kept.
TEST(PlannerReadsAsides, AStatementAfterTheListenersAnsweredIsNoPoint) {
  planner_testing::expect_reads({
      {{"A deck on tide pools", "my Year 5 class, they're going on a trip to the coast"}, std::nullopt, Points{}, std::nullopt, "en",
       "my Year 5 class"},
      {{"Une présentation sur les abeilles", "les voisins de l'immeuble, on partage un jardin"}, std::nullopt, Points{}, std::nullopt,
       "fr", "les voisins de l'immeuble"},
      // A second group of people is more of the listeners, not a statement.
      {{"Diapositivas sobre la granja familiar", "los vecinos, de niños a abuelos"}, std::nullopt, std::nullopt, std::nullopt, "es",
       "los vecinos, de niños a abuelos"},
      {{"Eine Präsentation über Pilze", "unsere Wandergruppe, wir gehen im Herbst oft sammeln"}, std::nullopt, Points{}, std::nullopt,
       "de", "unsere Wandergruppe"},
      {{"Uma apresentação sobre o cerrado", "alunos do 6º ano, eles vão visitar um parque"}, std::nullopt, Points{}, std::nullopt, "pt",
       "alunos do 6º ano"},
      {{"Prezentacja o grzybach", "moi harcerze, oni jeżdżą na obozy"}, std::nullopt, Points{}, std::nullopt, "en",
       "moi harcerze"},
  });
}

// Commas also separate points in these messages, so a trailing due date could easily be read as
// one; Points{} in each row rules that out. The clause may follow a slide count or come straight
// after the subject, as in the Spanish row, and the German "ist für morgen" has no pronoun to
// recognise it by. Subjects keep the case ending they were written with and only gain a capital:
// "o recyklingu" becomes "Recyklingu".
TEST(PlannerReadsAsides, AClauseOfWhenTheDeckIsDueIsNoPoint) {
  planner_testing::expect_reads({
      {{"Apresentação sobre abelhas nativas, 6 slides, é pra sexta-feira"}, "Abelhas nativas", Points{}, 6, "pt"},
      {{"Une présentation sur les abeilles sauvages, 6 diapositives, c'est pour vendredi"}, "Les abeilles sauvages", Points{}, 6, "fr"},
      {{"Una presentación sobre los volcanes, es para mañana"}, "Los volcanes", Points{}, std::nullopt, "es"},
      {{"Präsentation über Wildbienen, 8 Folien, ist für morgen"}, "Wildbienen", Points{}, 8, "de"},
      {{"Presentasi tentang daur ulang, 6 slide, untuk besok ya"}, "Daur ulang", Points{}, 6, "id"},
      {{"Prezentacja o recyklingu, 6 slajdów, to na jutro"}, "Recyklingu", Points{}, 6, "en"},
      {{"Презентация о переработке мусора, 6 слайдов, это на завтра"}, "Переработке мусора", Points{}, 6, "en"},
  });
}

// The Korean particle 로 or 으로 closes the phrase for what the deck is made as, so "동아리 활동으로" is cut
// from the front of the subject. The same particle appears in "영어로 된" and "미세먼지로 인한", but there
// the next word ties the phrase to the noun after it. Cutting on the particle alone would shorten
// "영어로 된 동화책 읽기" to "동화책 읽기".
TEST(PlannerReadsAsides, WhatTheDeckIsMadeAsOpensNoSubject) {
  planner_testing::expect_reads({
      {{"동아리 활동으로 한옥 건축의 특징 발표 준비하고 있어요"}, "한옥 건축의 특징"},
      {{"교양 수업 과제로 조선 시대 음식 문화 발표 자료 만들어 주세요"}, "조선 시대 음식 문화"},
      // A word that modifies keeps the phrase in the subject.
      {{"영어로 된 동화책 읽기 발표 자료 만들어 주세요"}, "영어로 된 동화책 읽기"},
      {{"미세먼지로 인한 호흡기 질환 발표 자료 만들어 주세요"}, "미세먼지로 인한 호흡기 질환"},
  });
}

// The request is attached to the last item with no comma before it, so splitting the list is not
// enough: "치아 관리로 해줘" must still be trimmed to "치아 관리". The rows cover an ending with a particle
// (로 해줘), one without (부탁드립니다) and the Japanese にしてください, where the items are also separated by "、"
// instead of a comma.
TEST(PlannerReadsAsides, ARequestClosingTheLastItemIsNoPartOfIt) {
  planner_testing::expect_reads({
      {{"고양이 건강 관리 발표 자료 만들어 주세요", "반려인 모임 회원들", "예방 접종, 사료 고르기, 치아 관리로 해줘"}, std::nullopt,
       Points{"예방 접종", "사료 고르기", "치아 관리"}},
      {{"고양이 건강 관리 발표 자료 만들어 주세요", "반려인 모임 회원들", "예방 접종, 사료 고르기, 치아 관리 부탁드립니다"}, std::nullopt,
       Points{"예방 접종", "사료 고르기", "치아 관리"}},
      {{"盆栽の育て方のプレゼンを作ってください", "趣味の会のメンバー", "水やり、剪定、植え替えにしてください"}, std::nullopt,
       Points{"水やり", "剪定", "植え替え"}},
  });
}

// By the third message the listeners are already known, and the second list line mentions other
// people. "Expliquer aux enfants les passages piétons" must stay whole as a point, without its
// number, and "les parents d'élèves" must not be replaced by the children.
TEST(PlannerReadsAsides, PeopleInsideALineOfAListAreNoListeners) {
  planner_testing::expect_reads({
      {{"Une présentation sur la sécurité routière", "les parents d'élèves",
        "1. Le casque\n2. Expliquer aux enfants les passages piétons\n3. Les angles morts"},
       std::nullopt, Points{"Le casque", "Expliquer aux enfants les passages piétons", "Les angles morts"}, std::nullopt, "fr",
       "les parents d'élèves"},
      {{"Una presentación sobre la huerta escolar", "las familias", "1. Qué plantar\n2. Enseñar a los niños a regar\n3. La cosecha"},
       std::nullopt, Points{"Qué plantar", "Enseñar a los niños a regar", "La cosecha"}, std::nullopt, "es", "las familias"},
      {{"Uma apresentação sobre segurança na praia", "os pais", "1. Bandeiras\n2. Ensinar às crianças a nadar\n3. Protetor solar"},
       std::nullopt, Points{"Bandeiras", "Ensinar às crianças a nadar", "Protetor solar"}, std::nullopt, "pt", "os pais"},
  });
}

// The listeners are what stands between the opening "It's" and the "who will watch it" clause, so
// "It's the night shift nurses who will watch it." gives "the night shift nurses" and adds no
// point. Once they are named this way, a "for" phrase in the request no longer has to supply them:
// "yoga for seniors" stays whole as the subject, and the care home staff are the listeners.
TEST(PlannerReadsAsides, ACleftSentenceNamesWhoWatches) {
  planner_testing::expect_reads({
      {{"Pouvez-vous faire une présentation sur le compostage ? Ce sont les voisins de mon immeuble qui la verront."},
       std::nullopt, Points{}, std::nullopt, "fr", "les voisins de mon immeuble"},
      {{"Make me a deck about fire drills. It's the night shift nurses who will watch it."}, "Fire drills", Points{}, std::nullopt,
       "en", "the night shift nurses"},
      {{"Haz una presentación sobre el reciclaje. Son los abuelos del barrio quienes la verán."}, std::nullopt, Points{}, std::nullopt,
       "es", "los abuelos del barrio"},
      {{"Faz uma apresentação sobre hortas. São os pais dos alunos que vão ver."}, std::nullopt, Points{}, std::nullopt, "pt",
       "os pais dos alunos"},
      {{"Fai una presentazione sul riciclo. Sono i nonni del quartiere che la vedranno."}, std::nullopt, Points{}, std::nullopt, "en",
       "i nonni del quartiere"},
      // Who watches is told apart, so "for X" after the subject is part of it.
      {{"Pouvez-vous faire une présentation sur la cuisine pour débutants ? Ce sont les membres de mon club qui la verront."},
       "La cuisine pour débutants", std::nullopt, std::nullopt, "fr", "les membres de mon club"},
      {{"Make a deck about yoga for seniors. It's the staff of our care home who will watch it."}, "Yoga for seniors", std::nullopt,
       std::nullopt, "en", "the staff of our care home"},
  });
}

// German can put the audience, in the dative, ahead of the thing presented with no preposition to
// mark it. "den Eltern meiner Klasse das neue Lesekonzept vorstellen" therefore splits into
// listeners and subject at the second article. The word "den" proves nothing alone: in "zu den
// Folgen des Klimawandels" it follows a preposition, so the phrase is the subject and the
// listeners are null. In the Vorstand row the subject comes from the statement, since the request
// after it names none.
TEST(PlannerReadsAsides, GermanNamesWhomItPresentsToInTheDativeFirst) {
  planner_testing::expect_reads({
      {{"Ich bin Lehrerin und soll den Eltern meiner Klasse das neue Lesekonzept vorstellen."}, "Das neue Lesekonzept", std::nullopt,
       std::nullopt, "de", "den Eltern meiner Klasse"},
      {{"Ich muss unserem Vorstand die Quartalszahlen präsentieren. Kannst du Folien machen?"}, "Quartalszahlen", std::nullopt,
       std::nullopt, "de", "unserem Vorstand"},
      // A preposition between the two keeps the phrase whole.
      {{"Ich soll eine Präsentation zu den Folgen des Klimawandels für die Landwirtschaft vorstellen"},
       "Folgen des Klimawandels für die Landwirtschaft", std::nullopt, std::nullopt, "de", nullptr},
  });
}

}  // namespace
}  // namespace tessaron::service
