// How a chat opens when its first message only asks whether the planner can make the kind, how the next
// message names the subject after a word that takes up the answer, and what a sentence of context or of
// whom the deck is for leaves out of the subject and the points.
#include "planner_test_support.h"

namespace tessaron::service {
namespace {

using planner_testing::ReadCase;
using Points = std::vector<std::string>;

TEST(PlannerReadsFirstAsks, AQuestionOfWhetherItCanMakeTheKindNamesNoSubject) {
  planner_testing::expect_reads({
      {{"Just wondering – could you put together slide decks from a few notes?", "Awesome. I want one on composting in small flats, about eight slides."},
       "Composting in small flats", Points{}, 8, "en", {}, {}},
      {{"¿Sabes hacer diapositivas?", "Genial. Necesito una sobre el cuidado de los bonsáis."}, "El cuidado de los bonsáis", Points{}, {}, "es", {}, {}},
      {{"Tu sais aussi faire des présentations ?", "Parfait. Alors je voudrais une présentation sur la taille des haies."},
       "La taille des haies", Points{}, {}, "fr", {}, {}},
      {{"Kannst du auch Folien erstellen?", "Prima. Ich hätte gern eine über Kompost im Garten."}, "Kompost im Garten", Points{}, {}, "de", {}, {}},
      {{"Você consegue fazer slides a partir de um texto?", "Então quero uma sobre poda de roseiras."}, "Poda de roseiras", Points{}, {}, "pt", {}, {}},
      {{"プレゼン資料も作れますか？", "じゃあ、盆栽の手入れのスライドを作ってください。"}, "盆栽の手入れ", Points{}, {}, "ja", {}, {}},
      {{"혹시 프레젠테이션도 만들 수 있나요?", "좋네요. 분재 관리에 대한 슬라이드 부탁해요."}, "분재 관리", Points{}, {}, "ko", {}, {}},
      {{"Bạn có soạn được bài thuyết trình không?", "Vậy soạn cho mình bài về cách ủ phân hữu cơ."}, "Cách ủ phân hữu cơ", Points{}, {}, "vi", {}, {}},
      {{"Kamu bisa buat presentasi juga nggak?", "Sip, bikinkan tentang budidaya jamur tiram."}, "Budidaya jamur tiram", Points{}, {}, "id", {}, {}},
      {{"ทำพรีเซนเทชันให้ได้ไหมคะ", "งั้นทำสไลด์เรื่องการปลูกกล้วยไม้ให้หน่อย"}, "การปลูกกล้วยไม้", Points{}, {}, "th", {}, {}},
      {{"क्या आप स्लाइड्स तैयार कर सकते हैं?", "तो जैविक खेती पर स्लाइड्स बनाइए।"}, "जैविक खेती", Points{}, {}, "hi", {}, {}},
      // The answer labels the subject, then says who watches in a sentence of its own.
      {{"Could you help me with some slides?", "Topic: composting on balconies. The audience is our tenants."},
       "Composting on balconies", Points{}, {}, "en", "our tenants", {}},
      {{"スライド作りを手伝ってもらえますか？", "テーマは盆栽の手入れです。聞き手は町内会の皆さんです。"}, "盆栽の手入れ", Points{}, {}, "ja", "町内会の皆さん", {}},
      {{"Slayt hazırlamama yardım eder misin?", "Konu: balkonda kompost. Dinleyiciler site sakinleri."},
       "Balkonda kompost", Points{}, {}, {}, "site sakinleri", {}},
      // Or asks for the kind for them after the label; staff and members are people who watch.
      {{"विषय: छत पर बागवानी। होटल स्टाफ के लिए 6 स्लाइड बनाइए।"}, "छत पर बागवानी", Points{}, 6, "hi", "होटल स्टाफ", {}},
      // Arabic labels the subject in the answer.
      {{"هل تستطيع عمل شرائح عرض؟", "الموضوع: تربية النحل في المدن"}, "تربية النحل في المدن", Points{}, {}, {}, {}, {}},
  });
}

TEST(PlannerReadsFirstAsks, AQuestionOfAbilityThatNamesItsSubjectKeepsIt) {
  planner_testing::expect_reads({
      {{"Can you also make slides on beekeeping?"}, "Beekeeping", Points{}, {}, "en", {}, {}},
      {{"Tu sais faire un diaporama sur les volcans ?"}, "Les volcans", Points{}, {}, "fr", {}, {}},
      {{"¿Puedes hacer presentaciones sobre el reciclaje?"}, "El reciclaje", Points{}, {}, "es", {}, {}},
      // "one" before a marker names a kind of its own when the marker is followed by it again.
      {{"One on one coaching"}, "One on one coaching", {}, {}, "en", {}, {}},
  });
}

TEST(PlannerReadsFirstAsks, AKoreanTitleInQuotesBeforeMaterialIsTheSubject) {
  planner_testing::expect_reads({
      {{"'매듭 묶는 법' 자료 만들어 주세요."}, "매듭 묶는 법", Points{}, {}, "ko", {}, {}},
      // Material alone names a thing of the subject's own.
      {{"자료 분석 기초에 대한 슬라이드 만들어 주세요"}, "자료 분석 기초", Points{}, {}, "ko", {}, {}},
  });
}

TEST(PlannerReadsFirstAsks, AMiddleDotInsideAForeignNameIsNoListSeparator) {
  planner_testing::expect_reads({
      {{"レオナルド・ダ・ヴィンチの発明についてのスライドを作ってください。"}, "レオナルド・ダ・ヴィンチの発明", Points{}, {}, "ja", {}, {}},
      // Between items of their own it still separates them.
      {{"コーヒーについてのスライドを作ってください。内容：焙煎・抽出・産地"}, "コーヒー", Points{"焙煎", "抽出", "産地"}, {}, "ja", {}, {}},
  });
}

TEST(PlannerReadsFirstAsks, ABracketTheSubjectOpensClosesWithIt) {
  planner_testing::expect_reads({
      {{"A deck on the European Union (EU)"}, "The European Union (EU)", Points{}, {}, "en", {}, {}},
      {{"Una presentación sobre la Organización Mundial de la Salud (OMS)"}, "La Organización Mundial de la Salud (OMS)", Points{}, {}, "es", {}, {}},
  });
}

TEST(PlannerReadsFirstAsks, TheSubjectEndsWhereAWordOfCoveringOpensItsList) {
  planner_testing::expect_reads({
      {{"Necesito 8 diapositivas sobre la apicultura urbana con estos puntos: 1. colmenas 2. floración 3. vecinos"},
       "La apicultura urbana", Points{"colmenas", "floración", "vecinos"}, 8, "es", {}, {}},
      {{"Preciso de 7 slides sobre café especial abordando 1. torra 2. moagem 3. extração"},
       "Café especial", Points{"torra", "moagem", "extração"}, 7, "pt", {}, {}},
      {{"Làm 6 slide về nuôi ong gồm: 1. chọn đàn ong 2. làm tổ 3. thu mật"}, "Nuôi ong", Points{"chọn đàn ong", "làm tổ", "thu mật"}, 6, "vi", {}, {}},
      // A count of slides after the subject names no kind of it.
      {{"Make a deck about composting with 7 slides covering 1. bins 2. worms 3. turning"},
       "Composting", Points{"bins", "worms", "turning"}, 7, "en", {}, {}},
      {{"जैविक बागवानी पर 7 स्लाइड बनाइए जिसमें 1. खाद 2. बीज 3. सिंचाई हो।"}, "जैविक बागवानी", {}, 7, "hi", {}, {}},
  });
}

TEST(PlannerReadsFirstAsks, AThaiVerbOfPuttingBeforeTheLabelOfTopicsListsPoints) {
  planner_testing::expect_reads({
      {{"ทำสไลด์เรื่องกาแฟ", "ใส่หัวข้อ: การคั่ว, การบด, การชง"}, "กาแฟ", Points{"การคั่ว", "การบด", "การชง"}, {}, "th", {}, {}},
      // The label alone lists them too.
      {{"ทำสไลด์เรื่องกาแฟ", "หัวข้อ: การคั่ว, การบด, การชง"}, "กาแฟ", Points{"การคั่ว", "การบด", "การชง"}, {}, "th", {}, {}},
  });
}

TEST(PlannerReadsFirstAsks, AThaiQuestionParticleClosesTheAskingNotTheSubject) {
  planner_testing::expect_reads({
      {{"ทำสไลด์เรื่องชาไทยได้ไหม"}, "ชาไทย", Points{}, {}, "th", {}, {}},
      // "สัก" before a count asks for about so many; teak ("ไม้สัก") said alone stays the subject.
      {{"ขอสไลด์เรื่องตลาดน้ำสัก 6 สไลด์"}, "ตลาดน้ำ", Points{}, 6, "th", {}, {}},
      {{"ขอสไลด์เรื่องไม้สัก"}, "ไม้สัก", Points{}, {}, "th", {}, {}},
      // "ไหม" after a noun is silk.
      {{"ทำสไลด์เรื่องการย้อมผ้าไหม 6 สไลด์"}, "การย้อมผ้าไหม", Points{}, 6, "th", {}, {}},
  });
}

TEST(PlannerReadsFirstAsks, TheDeckAsTheSubjectOfASentenceSaysWhomItIsFor) {
  planner_testing::expect_reads({
      {{"Make a deck on composting.", "The deck is for the tenants of our building."}, "Composting", Points{}, {}, "en", "the tenants of our building", {}},
      {{"Mach eine Präsentation über Kompost.", "Der Vortrag ist für die Mieter in unserem Haus."},
       "Kompost", Points{}, {}, "de", "die Mieter in unserem Haus", {}},
      {{"Quero uma apresentação sobre compostagem.", "Vai ser para os moradores do nosso prédio."},
       "Compostagem", Points{}, {}, "pt", "os moradores do nosso prédio", {}},
      {{"Kan du göra en presentation om kompost? Den blir till min bokcirkel."}, "Kompost", Points{}, {}, {}, "min bokcirkel", {}},
      {{"Kan du lage en presentasjon om kompost? Den er til speidergruppa vår."}, "Kompost", Points{}, {}, {}, "speidergruppa vår", {}},
      // A place of theirs after the listeners goes with them, Portuguese joining "em" to its article ("num", "numa").
      {{"Quero uma apresentação sobre azulejos.", "É para visitantes num museu da cidade."},
       "Azulejos", Points{}, {}, "pt", "visitantes num museu da cidade", {}},
      // Thai takes the deck along to show it: nothing of the taking is a point.
      {{"อยากได้สไลด์เรื่องเต่าทะเล", "จะเอาไปให้ชมรมอนุรักษ์ดู"}, "เต่าทะเล", Points{}, {}, "th", "ชมรมอนุรักษ์", {}},
      // The deck as the subject of a verb of showing in the passive.
      {{"Make a deck on composting. It will be shown to the parents of my pupils."},
       "Composting", Points{}, {}, "en", "the parents of my pupils", {}},
      {{"Kan du göra en presentation om kompost? Den kommer att visas för eleverna i min klass."}, "Kompost", Points{}, {}, {}, "eleverna i min klass", {}},
      {{"Haz una presentación sobre el compost. Se presentará a los vecinos del barrio."},
       "El compost", Points{}, {}, "es", "los vecinos del barrio", {}},
  });
}

TEST(PlannerReadsFirstAsks, AVerbOfTrainingThatClosesTheRequestNamesWhomItIsFor) {
  planner_testing::expect_reads({
      {{"I need slides on ladder safety to train new volunteers."}, "Ladder safety", Points{}, {}, "en", "new volunteers", {}},
      {{"อยากได้สไลด์เรื่องการใช้ถังดับเพลิง เอาไว้อบรมอาสาสมัคร"}, "การใช้ถังดับเพลิง", Points{}, {}, "th", "อาสาสมัคร", {}},
      {{"Làm slide về sơ cứu để đào tạo nhân viên bán hàng."}, "Sơ cứu", Points{}, {}, "vi", "nhân viên bán hàng", {}},
      {{"Buat slide tentang P3K untuk melatih relawan baru."}, "P3K", Points{}, {}, "id", "relawan baru", {}},
      // What is trained, with no people, stays the subject.
      {{"Slides on how to train your dog"}, "How to train your dog", Points{}, {}, "en", nullptr, {}},
  });
}

TEST(PlannerReadsFirstAsks, ContextBeforeTheAskingIsNeitherSubjectNorPoint) {
  planner_testing::expect_reads({
      // A kind named in passing in what who asks does.
      {{"I coach a junior chess club at the library and I'd like a deck on opening traps."}, "Opening traps", Points{}, {}, "en", {}, {}},
      // Who asks, told without the pronoun and joined by a comma.
      {{"꽃집을 하고 있는데요, 꽃다발 포장에 대한 슬라이드 만들어 주세요"}, "꽃다발 포장", Points{}, {}, "ko", {}, {}},
      // An emoji closes the sentence of context before a capital.
      {{"We run a tiny cider farm and the bank asked us for a plan 😬 Can you make slides on cash flow?"}, "Cash flow", Points{}, {}, "en", {}, {}},
      {{"Hi 👋 Can you make slides on tea?"}, "Tea", Points{}, {}, "en", {}, {}},
      // The kind said as the means, between commas, stands apart from the verb of explaining and its object.
      {{"Quiero explicar a mis vecinos, con unas diapositivas, cómo separar la basura."}, "Cómo separar la basura", Points{}, {}, "es", "mis vecinos", {}},
      {{"Je voudrais expliquer à mes élèves, avec un diaporama, comment pousse un haricot."},
       "Comment pousse un haricot", Points{}, {}, "fr", "mes élèves", {}},
      {{"Quero explicar aos meus vizinhos, com uns slides, como separar o lixo."}, "Como separar o lixo", Points{}, {}, "pt", "meus vizinhos", {}},
      // A Japanese request closed by "want to make", with whom the kind is shown to before it.
      {{"茶道の作法について、中学生向けのスライドを作りたいです。"}, "茶道の作法", Points{}, {}, "ja", "中学生", {}},
      {{"茶道の作法について、旅行者に説明するための資料を作ってください。"}, "茶道の作法", Points{}, {}, "ja", "旅行者", {}},
  });
}

TEST(PlannerReadsFirstAsks, ListenersSaidFirstEndWhereTheAskingBegins) {
  planner_testing::expect_reads({
      {{"For the volunteers of our food bank I need eight slides on food hygiene."},
       "Food hygiene", Points{}, 8, "en", "the volunteers of our food bank", {}},
      {{"Für die Kollegen in unserem Büro brauche ich zehn Folien über Erste Hilfe."},
       "Erste Hilfe", Points{}, 10, "de", "die Kollegen in unserem Büro", {}},
      {{"For the nurses at my clinic I need slides on hand hygiene."}, "Hand hygiene", Points{}, {}, "en", "the nurses at my clinic", {}},
      // Arabic "aimed at", written with its marks of vowels and doubling.
      {{"أريد عرضًا تقديميًا عن الزراعة المنزلية، موجّهًا إلى أولياء الأمور، 7 شرائح."},
       "الزراعة المنزلية", Points{}, 7, {}, "أولياء الأمور", {}},
      // With a comma, as before.
      {{"Pour les bénévoles de la bibliothèque, il me faut des diapos sur le prêt."}, "Le prêt", Points{}, {}, "fr", "les bénévoles de la bibliothèque", {}},
  });
}

TEST(PlannerReadsFirstAsks, TheDeckNamedAgainBesideTheRequestIsNoPoint) {
  planner_testing::expect_reads({
      {{"Eight slides on compost, a short refresher for my allotment club."}, "Compost", Points{}, 8, "en", "my allotment club", {}},
      {{"Six diapos sur les marées, un petit résumé pour ma classe de CM2."}, "Les marées", Points{}, 6, "fr", "ma classe de CM2", {}},
      // Something else that is short stays a point.
      {{"Make slides on tea covering a short history, brewing and varieties."},
       "Tea", Points{"a short history", "brewing", "varieties"}, {}, "en", {}, {}},
  });
}

TEST(PlannerReadsFirstAsks, PlantsAndThingsAfterAWordOfBenefitAreNoListeners) {
  planner_testing::expect_reads({
      // An item of the list after a colon that opens with "cho" (here: feeding) names no listeners apart.
      {{"Mình là giáo viên, cần 8 slide về dinh dưỡng cho phụ huynh học sinh: bữa sáng, cho uống sữa, ăn rau."},
       "Dinh dưỡng", Points{"bữa sáng", "cho uống sữa", "ăn rau"}, 8, "vi", "phụ huynh học sinh", {}},
      {{"Làm slide về cách bón phân cho cây cà phê."}, "Cách bón phân cho cây cà phê", Points{}, {}, "vi", nullptr, {}},
      // People after it still watch.
      {{"Làm slide về cách bón phân cho nông dân trong xã."}, "Cách bón phân", Points{}, {}, "vi", "nông dân trong xã", {}},
  });
}

}  // namespace
}  // namespace tessaron::service
