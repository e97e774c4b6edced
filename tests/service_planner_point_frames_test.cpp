// Points read from a first request or an answer: the verb a verb-last language closes the list with, a bracket
// that lists the parts of one item, a label written on to the first item, and clauses beside the list that speak
// of the listeners, the look of the slides, the occasion or the go-ahead rather than of the subject.
#include "planner_test_support.h"

namespace tessaron::service {
namespace {

using planner_testing::ReadCase;
using Points = std::vector<std::string>;

TEST(PlannerReadsPointFrames, TheVerbThatClosesAVerbLastListIsNoPartOfTheLastItem) {
  planner_testing::expect_reads({
      {{"Ich halte einen Vortrag über Imkerei. Er soll um die Königin, die Waben und den Honig gehen."},
       {}, Points{"die Königin", "die Waben", "den Honig"}, {}, "de", {}, {}},
      {{"Präsentation über Käse. Sie soll die Milch, das Lab und die Reifung zeigen."},
       {}, Points{"die Milch", "das Lab", "die Reifung"}, {}, "de", {}, {}},
      {{"मुझे चाय पर प्रस्तुति चाहिए। इसमें पत्ती, पानी और उबालना शामिल करना है।"}, {}, Points{"पत्ती", "पानी", "उबालना"}, {}, "hi", {}, {}},
      // Near misses: a list of doings keeps each verb; a Hindi item may end with its own infinitive.
      {{"Folien über Gartenarbeit. Ich möchte zeigen: Beete anlegen, Pflanzen gießen und Unkraut jäten"},
       {}, Points{"Beete anlegen", "Pflanzen gießen", "Unkraut jäten"}, {}, "de", {}, {}},
      {{"पैसे बचाने पर स्लाइड्स बनाओ", "पॉइंट्स: बजट बनाना, खर्च लिखना, पासवर्ड सुरक्षित रखना"},
       {}, Points{"बजट बनाना", "खर्च लिखना", "पासवर्ड सुरक्षित रखना"}, {}, "hi", {}, {}},
  });
}

TEST(PlannerReadsPointFrames, ABracketAfterAnItemListsItsPartsAndStaysWithIt) {
  planner_testing::expect_reads({
      {{"Vou dar uma aula sobre gatos. Quero falar de alimentação (ração, água e petiscos), brincadeiras e saúde."},
       {}, Points{"alimentação (ração, água e petiscos)", "brincadeiras", "saúde"}, {}, "pt", {}, {}},
      {{"I'm giving a talk on hiking. I'll cover gear (boots, map and water), trail etiquette, and weather."},
       {}, Points{"gear (boots, map and water)", "trail etiquette", "weather"}, {}, "en", {}, {}},
      // Near miss: a bracket right after the asking lists the points themselves.
      {{"Make a presentation about baking (bread, cakes and cookies)"}, {}, Points{"bread", "cakes", "cookies"}, {}, "en", {}, {}},
  });
}

TEST(PlannerReadsPointFrames, TwoNounsSharingOneComplementAreOneItem) {
  planner_testing::expect_reads({
      {{"Kannst du mir eine Präsentation über Obstbäume machen?", "Inhalt: Sortenwahl, alte Sorten, Pflege und Schnitt der Bäume"},
       {}, Points{"Sortenwahl", "alte Sorten", "Pflege und Schnitt der Bäume"}, {}, "de", {}, {}},
      {{"Deck on orchards: planting, care and pruning of the trees, harvest"}, {}, Points{"planting", "care and pruning of the trees", "harvest"}, {}, "en", {}, {}},
      {{"Présentation sur le verger : plantation, entretien et taille des arbres, récolte"},
       {}, Points{"plantation", "entretien et taille des arbres", "récolte"}, {}, "fr", {}, {}},
      {{"A presentation on the Silk Road: trade goods, cities along the route, spread of ideas and religions"},
       {}, Points{"trade goods", "cities along the route", "spread of ideas and religions"}, {}, "en", {}, {}},
      // Near misses: two nouns with no complement to share stay two items, as does a noun joined to a compound one.
      {{"Deck on tea: green tea, black tea and brewing"}, {}, Points{"green tea", "black tea", "brewing"}, {}, "en", {}, {}},
      {{"Presentación sobre seguridad: contraseñas, phishing y copias de seguridad"}, {}, Points{"contraseñas", "phishing", "copias de seguridad"}, {}, "es", {}, {}},
  });
}

TEST(PlannerReadsPointFrames, ALabelWrittenOnToTheFirstItemLabelsTheList) {
  planner_testing::expect_reads({
      {{"ทำสไลด์เรื่องการปลูกผักให้หน่อย อยากให้มีหัวข้อการเตรียมดิน การรดน้ำ และการเก็บเกี่ยว"},
       {}, Points{"การเตรียมดิน", "การรดน้ำ", "การเก็บเกี่ยว"}, {}, "th", {}, {}},
      // Near miss: a qualified label with its verb of having still heads the list.
      {{"ทำสไลด์เรื่องการออมเงินให้หน่อย หัวข้อย่อยมี ตั้งเป้าหมาย จดรายจ่าย และเปิดบัญชี"},
       {}, Points{"ตั้งเป้าหมาย", "จดรายจ่าย", "เปิดบัญชี"}, {}, "th", {}, {}},
  });
}

TEST(PlannerReadsPointFrames, ClausesBesideTheListAboutListenersLookOrOccasionAreNoPoints) {
  planner_testing::expect_reads({
      // the ages of the listeners said beside them
      {{"slides on basic knife skills", "it is for the teens in my cooking class, aged 13 to 15", "cover grip, the claw, and honing"},
       {}, Points{"grip", "the claw", "honing"}, {}, "en", {}, {}},
      {{"presentación sobre reciclaje para los niños de mi grupo, de 8 a 10 años", "temas: papel, vidrio, plástico"},
       {}, Points{"papel", "vidrio", "plástico"}, {}, "es", {}, {}},
      // how large the writing should be
      {{"做一个关于种菜的幻灯片，内容包括：选种、浇水、施肥。不超过六页，字要大一些。"}, {}, Points{"选种", "浇水", "施肥"}, 6, "zh", {}, {}},
      {{"Présentation sur le compost : bacs, déchets verts, retournement. Six diapos, écriture en gros svp"},
       {}, Points{"bacs", "déchets verts", "retournement"}, 6, "fr", {}, {}},
      // the deck named with a pronoun and a copula, once whom it is for went
      {{"नमस्ते। हमें सौर पंप के बारे में बताना है, और यह प्रस्तुति हमारे गाँव की महिलाओं के लिए है। कृपया ये बातें रखिए: लागत, सब्सिडी, रखरखाव।"},
       {}, Points{"लागत", "सब्सिडी", "रखरखाव"}, {}, "hi", {}, {}},
      // a talk given, with when
      {{"我下周要给公司新同事做一次分享，主题是时间管理。想讲讲番茄工作法、待办清单和专注。"}, {}, Points{"番茄工作法", "待办清单", "专注"}, {}, "zh", {}, {}},
      // the asker's own people, counted, as the subject of a verb: why the deck is asked as it is
      {{"presentation on knitting for my class", "casting on, knit stitch, binding off",
        "wait, half my students are from Brazil, can you make the deck in Portuguese?"},
       {}, Points{"casting on", "knit stitch", "binding off"}, {}, "pt", {}, {}},
      {{"presentación sobre el té", "temas: verde, negro", "en inglés por favor, la mitad de mis alumnos no hablan español"},
       {}, Points{"verde", "negro"}, {}, "en", {}, {}},
      {{"Präsentation über Tee: Grüntee, Schwarztee", "bitte auf Englisch, die meisten meiner Schüler sprechen kein Deutsch"},
       {}, Points{"Grüntee", "Schwarztee"}, {}, "en", {}, {}},
      // Near misses: a list of age ranges is the deck's; a question of giving a talk, or of how one's people
      // are taught, is an item.
      {{"Deck on onboarding: how our staff are trained, our tools, benefits"}, {}, Points{"how our staff are trained", "our tools", "benefits"}, {}, "en", {}, {}},
      {{"Deck on child development: ages 0 to 2, ages 3 to 5, ages 6 to 8"}, {}, Points{"ages 0 to 2", "ages 3 to 5", "ages 6 to 8"}, {}, "en", {}, {}},
      {{"做一个关于演讲技巧的幻灯片，内容：如何做一次好的演讲、肢体语言、声音"}, {}, Points{"如何做一次好的演讲", "肢体语言", "声音"}, {}, "zh", {}, {}},
  });
}

TEST(PlannerReadsPointFrames, AnApprovalWithAVerbOfGoingOnAddsNoPoint) {
  planner_testing::expect_reads({
      {{"김치 만들기 발표 자료 만들어 주세요", "배추 절이기, 양념 만들기, 보관", "네 좋아요 그대로 진행해 주세요"},
       {}, Points{"배추 절이기", "양념 만들기", "보관"}, {}, "ko", {}, {}},
      {{"presentación sobre el café", "temas: origen, tueste, molienda", "sí, perfecto, adelante así"},
       {}, Points{"origen", "tueste", "molienda"}, {}, "es", {}, {}},
      {{"slides about tea", "points: green tea, black tea, brewing", "yes sounds good, go ahead like that"},
       {}, Points{"green tea", "black tea", "brewing"}, {}, "en", {}, {}},
      {{"做一个关于茶的幻灯片", "要点：绿茶、红茶、冲泡", "好的，就这样做吧"}, {}, Points{"绿茶", "红茶", "冲泡"}, {}, "zh", {}, {}},
      // Near miss: a word of agreement alone after a list's comma is its last item.
      {{"Presentation about energy, 6 slides: coal, oil, gas"}, {}, Points{"coal", "oil", "gas"}, 6, "en", {}, {}},
  });
}

}  // namespace
}  // namespace tessaron::service
