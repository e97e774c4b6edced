// Whole conversations: which answer fills which field, when the first message names no subject, when
// an answer leaves the points to the planner, and where the subject sits in a first message that
// opens with context.
#include "planner_test_support.h"

namespace tessaron::service {
namespace {

using planner_testing::ReadCase;
using Points = std::vector<std::string>;

TEST(PlannerReadsConversations, AnAnswerThatLeavesThePointsToThePlannerNamesNone) {
  // A row holds the messages in the order sent, then the expected subject, points, slide count,
  // language and listeners; trailing fields may be left off. std::nullopt leaves a field out of
  // the expectation: the fjällvandring row asks for 8 bilder but states no count. Points{} does
  // expect something, an empty list. Three rows need a third message because their first one names
  // no listeners, so "scoutkåren" answers that and "du väljer" comes when the points are due. A
  // reply with two contents splits at its comma, so "choose the right tent, pack light" gives two
  // points.
  planner_testing::expect_reads({
      {{"A talk on tide pools for my scout troop", "whatever you think is most important"}, "Tide pools", Points{}, std::nullopt,
       "en", "my scout troop"},
      {{"A talk on tide pools for my scout troop", "I'll let you pick"}, "Tide pools", Points{}},
      {{"Una presentazione sulle api per i miei studenti", "decidi tu cosa mettere"}, std::nullopt, Points{}},
      {{"Eine Präsentation über Bienen für meine Schüler", "das darfst du entscheiden"}, "Bienen", Points{}},
      {{"Een presentatie over windmolens voor mijn klas", "kies jij maar"}, std::nullopt, Points{}},
      {{"Een presentatie over windmolens voor mijn klas", "aan jou de keuze"}, std::nullopt, Points{}},
      {{"Презентация о Байкале для туристов", "выбери сам"}, std::nullopt, Points{}},
      {{"Презентация о Байкале для туристов", "на твоё усмотрение"}, std::nullopt, Points{}},
      {{"Prezentacja o Tatrach dla turystów", "zostawiam to tobie"}, std::nullopt, Points{}},
      {{"Kapadokya hakkında bir sunum, turistler için", "sana bırakıyorum"}, std::nullopt, Points{}},
      {{"En presentation om fjällvandring, 8 bilder", "scoutkåren", "du väljer"}, std::nullopt, Points{}},
      {{"Pembentangan tentang batik, 8 slaid", "pelancong dari Jepun", "awak pilihlah"}, std::nullopt, Points{}},
      {{"पतंगबाज़ी पर प्रेजेंटेशन बनाइए", "मेरी कक्षा के बच्चे", "आप खुद तय कर लीजिए"}, std::nullopt, Points{}},
      {{"En presentation om älgar för mina elever", "du får välja"}, std::nullopt, Points{}},
      {{"Prezentace o Praze pro turisty", "nechám to na tobě"}, std::nullopt, Points{}},
      {{"ミツバチについてのスライド、小学生向け", "おまかせで"}, std::nullopt, Points{}},
      {{"꿀벌에 대한 발표, 초등학생 대상", "마음대로 골라 주세요"}, std::nullopt, Points{}},
      {{"Thuyết trình về ong mật cho học sinh", "bạn tự quyết định nhé"}, std::nullopt, Points{}},
      {{"मधुमक्खियों पर प्रेजेंटेशन, छात्रों के लिए", "आप स्वयं तय कीजिए"}, std::nullopt, Points{}},
      {{"Presentasi tentang lebah untuk siswa SD", "ikut kamu aja"}, std::nullopt, Points{}},
      {{"Pembentangan tentang lebah untuk pelajar", "ikut suka hati awak"}, std::nullopt, Points{}},
      {{"عرض عن النحل لطلاب المدرسة", "كما تشاء"}, std::nullopt, Points{}},
      // A word of manner before the verb: its person is the planner's ("como veas", "comme tu le sens").
      {{"Una presentación sobre las abejas para mis alumnos", "como veas"}, std::nullopt, Points{}},
      {{"Une présentation sur les abeilles pour mes élèves", "comme tu le sens"}, std::nullopt, Points{}},
      {{"Eine Präsentation über Bienen für meine Schüler", "wie du es für richtig hältst"}, std::nullopt, Points{}},
      {{"Презентация о Байкале для туристов", "как считаешь нужным"}, std::nullopt, Points{}},
      {{"ミツバチについてのスライド、小学生向け", "適当に選んでください"}, std::nullopt, Points{}},
      {{"Una presentación sobre el pan para mis alumnos", "como hacer pan en casa"}, std::nullopt, Points{"como hacer pan en casa"}},
      // A verb of choosing with a content of its own is a point.
      {{"A talk on camping for my scout troop", "choose the right tent, pack light"}, std::nullopt,
       Points{"choose the right tent", "pack light"}},
      {{"A talk on smart shopping for my scout troop", "how to decide what to buy"}, std::nullopt, Points{"how to decide what to buy"}},
      {{"A talk on hiring for our managers", "what matters most in an interview"}, std::nullopt,
       Points{"what matters most in an interview"}},
  });
}

// A request that names just a deck and a deadline must leave the subject open, or each later
// answer would land one field off. In the first row "Urban foxes" becomes the subject, "my
// neighbourhood association" the listeners and "diet, dens, cubs" three points. The deadline is
// easy to misread, since "pour jeudi" and "para el lunes" use the preposition that introduces
// listeners in "pour mes élèves". Where the first message already gives subject and count, as with
// "озеро Байкал, 8 слайдов", the next answer goes to the listeners. The subject gains a capital
// letter; points and listeners stay as typed.
TEST(PlannerReadsConversations, AFirstMessageOfAskingAloneNamesNoSubjectAndEachAnswerFillsItsField) {
  // The chat asks what it is about, then who watches, then the points.
  planner_testing::expect_reads({
      {{"hi! could you whip up a slideshow before Monday?", "Urban foxes", "my neighbourhood association", "diet, dens, cubs"},
       "Urban foxes", Points{"diet", "dens", "cubs"}, std::nullopt, "en", "my neighbourhood association"},
      {{"Il me faut des diapos pour jeudi", "Les abeilles sauvages", "des collégiens", "les nids, les fleurs"},
       "Les abeilles sauvages", Points{"les nids", "les fleurs"}, std::nullopt, "fr", "des collégiens"},
      {{"Ich bräuchte bis Freitag eine Präsentation", "Stadtgärten", "Meine Nachbarn", "du entscheidest"}, "Stadtgärten",
       Points{}, std::nullopt, "de", "Meine Nachbarn"},
      {{"Mi fai una presentazione entro venerdì?", "Il vulcano Etna", "Una classe di quinta", "scegli tu"},
       "Il vulcano Etna", Points{}, std::nullopt, std::nullopt, "Una classe di quinta"},
      {{"Necesito unas diapositivas para el lunes", "Los murciélagos", "Niños de primaria", "qué comen, dónde viven"},
       "Los murciélagos", Points{"qué comen", "dónde viven"}, std::nullopt, "es", "Niños de primaria"},
      {{"Ik heb voor dinsdag een presentatie nodig", "Tulpen", "Toeristen uit Japan", "jij mag kiezen"}, "Tulpen", Points{},
       std::nullopt, std::nullopt, "Toeristen uit Japan"},
      {{"Potrzebuję prezentacji na jutro", "Żubry", "Moja klasa", "wybierz sam"}, "Żubry", Points{}, std::nullopt, std::nullopt,
       "Moja klasa"},
      // A day in a case form of its own ("do pátku", "к пятнице") says when all the same.
      {{"Potřebuju prezentaci do pátku", "Vltava", "Turisté"}, "Vltava", std::nullopt, std::nullopt, std::nullopt, "Turisté"},
      {{"Мне нужна презентация к пятнице", "Озеро Байкал", "Школьники"}, "Озеро Байкал", std::nullopt, std::nullopt, std::nullopt,
       "Школьники"},
      {{"Jag behöver en presentation till fredag", "Älgar", "Turister", "du får välja"}, "Älgar", Points{}, std::nullopt,
       std::nullopt, "Turister"},
      {{"Saya perlukan slaid untuk esok", "Penyu", "Murid darjah lima", "suka hati awak"}, "Penyu", Points{}, std::nullopt,
       std::nullopt, "Murid darjah lima"},
      {{"हमें एक प्रेजेंटेशन चाहिए", "सौर ऊर्जा", "गाँव के किसान", "आप खुद तय कीजिए"}, "सौर ऊर्जा", Points{}, std::nullopt, "hi",
       "गाँव के किसान"},
      {{"hey can u make me a quick deck asap", "Sourdough starters", "my baking club"}, "Sourdough starters", std::nullopt,
       std::nullopt, "en", "my baking club"},
      {{"Hola, ¿me ayudas con una presentación corta?", "El ciclo del carbono"}, "El ciclo del carbono"},
      {{"안녕하세요, 발표 자료 만들어 주실 수 있나요?", "한국의 전통 가옥"}, "한국의 전통 가옥"},
      {{"Kun je me helpen met een presentatie?", "De Deltawerken"}, "De Deltawerken"},
      {{"発表資料を作りたいです", "日本の祭り"}, "日本の祭り"},
      {{"Tolong bikinin slide dong", "Sejarah batik"}, "Sejarah batik"},
      {{"Làm giúp mình bộ slide nhé", "Lịch sử áo dài"}, "Lịch sử áo dài"},
      // A marker of the subject with a colon names it.
      {{"Презентация на тему: озеро Байкал, 8 слайдов", "Школьники", "флора, фауна"}, "Озеро Байкал", Points{"флора", "фауна"}, 8,
       std::nullopt, "Школьники"},
      {{"Prezentacja na temat: Wisła", "Turyści", "zostawiam to tobie"}, "Wisła", Points{}, std::nullopt, std::nullopt, "Turyści"},
      {{"Vortrag zum Thema: Stadtbienen, 8 Folien"}, "Stadtbienen", std::nullopt, 8},
      // A month's name that says no time is a subject ("Mars" the planet).
      {{"Une présentation sur Mars pour des enfants"}, "Mars"},
  });
}

// "pour moi", "para mí" and "für mich" share their preposition with real listeners, so the pronoun
// after it decides. The first row shows that the asker has not filled the field: "my nephew's
// class", sent next, is still taken as the listeners. The German rows turn on what stands before
// the infinitive. "machen" after "Kannst du" and "halten" after "Ich möchte" belong to the request
// and go, while "bestimmen" stays in "Pilze bestimmen". Cutting any final infinitive would shorten
// "Brot backen" to "Brot".
TEST(PlannerReadsConversations, TheSubjectWithoutWhoAsksAndWithItsOwnVerb) {
  // Apart from its first letter the subject keeps the form it was typed in: "o Bałtyku" gives
  // "Bałtyku", still in its case form, and "sobre a Amazônia" gives "A Amazônia" with the article.
  // Code that turned subjects into dictionary forms would fail such rows. What follows the subject
  // must end it cleanly, whether a plea such as "stp" or "nhé", listeners as in "für den
  // Wanderverein", or ", 6 Folien", which goes to the count as 6.
  planner_testing::expect_reads({
      // "for me" after the subject names the asker: neither the subject nor the listeners.
      {{"Could you put together slides on coral reefs for me?", "my nephew's class"}, "Coral reefs", std::nullopt, std::nullopt,
       "en", "my nephew's class"},
      {{"Fais-moi des diapos sur les marées pour moi stp"}, "Les marées"},
      {{"Me preparas unas diapositivas sobre los glaciares para mí?"}, "Los glaciares"},
      {{"Pode fazer uns slides sobre a Amazônia pra mim?", "Meus alunos do 5º ano"}, "A Amazônia", std::nullopt, std::nullopt,
       "pt", "Meus alunos do 5º ano"},
      {{"Machst du Folien über Gezeiten für mich?"}, "Gezeiten"},
      {{"Làm giúp slide về rạn san hô cho mình nhé"}, "Rạn san hô"},
      {{"Zrób prezentację o Bałtyku dla mnie"}, "Bałtyku"},
      // A German infinitive after its noun is the subject's own unless a modal or a verb of making asks.
      {{"Vortrag über Brot backen, 6 Folien"}, "Brot backen", std::nullopt, 6},
      {{"Folien über Pilze bestimmen für den Wanderverein"}, "Pilze bestimmen"},
      {{"Kannst du eine Präsentation über Solarstrom machen?"}, "Solarstrom"},
      {{"Ich möchte einen Vortrag über Bienen halten"}, "Bienen"},
  });
}

// The subject has to be found inside a longer opening, and the occasion can stand on either side
// of it: after it in "the new parking policy at Thursday's town hall", before it in "à l'assemblée
// générale sur le budget participatif". Taking all the words after the verb would therefore pull
// the occasion in. The greeting in front and a sentence behind, such as "It's for all staff.",
// stay out as well. In "presentare il nuovo gestionale" no preposition marks the subject, because
// the verb takes it directly.
TEST(PlannerReadsConversations, TheSubjectAfterAGreetingAndAVerbOfPresentingWithoutItsOccasion) {
  // Two rows guard subjects that only look like requests. "El presente simple" stands as it is,
  // although "que presente sobre" introduces a subject in a row above, and "Wie man über Geld
  // spricht" keeps its last verb, while "Ich soll ... über die neue Kantine sprechen" loses it. An
  // article written as its own word stays, so "sur la rénovation" gives "La rénovation"; one fused
  // with the preposition goes with it, so "sulla nuova pista" gives "Nuova pista".
  planner_testing::expect_reads({
      {{"Good afternoon. My director asked me to present on the new parking policy at Thursday's town hall. It's for all staff."},
       "The new parking policy"},
      {{"Good morning! I've been asked to present on our onboarding checklist at the kickoff."}, "Our onboarding checklist"},
      {{"Buenas tardes. Me pidieron presentar sobre el nuevo horario en la asamblea."}, "El nuevo horario"},
      {{"Bonsoir. Je prépare une intervention à l'assemblée générale sur le budget participatif."}, "Le budget participatif"},
      {{"Preparo un intervento in consiglio comunale sulla nuova pista ciclabile"}, "Nuova pista ciclabile"},
      {{"Готовлю выступление на собрании о новой парковке"}, "Новой парковке"},
      {{"Guten Morgen. Ich halte einen Vortrag bei der Versammlung über Radwege."}, "Radwege"},
      {{"Buongiorno. Il mio capo mi ha chiesto di presentare il nuovo gestionale alla riunione di lunedì."}, "Il nuovo gestionale"},
      {{"Goedemorgen. Mijn manager vroeg me om te presenteren over het nieuwe declaratieproces tijdens de vergadering."},
       "Het nieuwe declaratieproces"},
      {{"Hola. Mi jefa me pidió que presente sobre el nuevo protocolo en la junta del viernes."}, "El nuevo protocolo"},
      {{"Bom dia. A diretora pediu que eu fale sobre a nova cantina na reunião de pais."}, "A nova cantina"},
      {{"El presente simple"}, "El presente simple"},
      // German and Dutch put the verb of talking last.
      {{"Guten Morgen. Ich soll nächste Woche über die neue Kantine sprechen."}, "Die neue Kantine"},
      {{"Ik moet volgende week over het nieuwe rooster praten"}, "Het nieuwe rooster"},
      {{"Wie man über Geld spricht"}, "Wie man über Geld spricht"},
      {{"Hallo, ich wurde gebeten, beim Elternabend über Medienkonsum zu referieren. 6 Folien bitte."}, "Medienkonsum", std::nullopt, 6},
      // A hyphenated name stays whole.
      {{"Je prépare une intervention sur la rénovation de la place Jean-Jaurès"}, "La rénovation de la place Jean-Jaurès"},
  });
}

}  // namespace
}  // namespace tessaron::service
