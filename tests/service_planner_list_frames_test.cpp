// The frame a list of points is said in: the preposition a verb of speaking repeats on each item, a label
// said with no colon before the first item, the verb of asking after the last one.
#include "planner_test_support.h"

namespace tessaron::service {
namespace {

using planner_testing::ReadCase;
using Points = std::vector<std::string>;

TEST(PlannerReadsListFrames, ThePrepositionAVerbOfSpeakingRepeatsBelongsToNoItem) {
  planner_testing::expect_reads({
      // The elided article stays with the first item, the article written on to the preposition with the rest.
      {{"Je fais une présentation sur le jardinage pour mes voisins. J'aimerais parler de l'arrosage, du compost, de la taille et des semis."},
       {}, Points{"l'arrosage", "le compost", "la taille", "les semis"}, {}, "fr", {}, {}},
      // The first item shares its clause with the count; the verb after the slides leads the list.
      {{"Devo preparare una presentazione sul vino per un corso serale. Vorrei 10 slide che parlino della vendemmia, della fermentazione e dei vitigni."},
       {}, Points{"la vendemmia", "la fermentazione", "i vitigni"}, 10, {}, {}, {}},
      {{"Vou apresentar sobre café para os clientes da loja. Queria uns 8 slides falando da origem do grão, das variedades e do preparo."},
       {}, Points{"a origem do grão", "as variedades", "o preparo"}, 8, "pt", {}, {}},
      {{"Necesito una presentación sobre el café para mis alumnos. Quiero 8 diapositivas que hablen del cultivo, de la tostadura y de las variedades."},
       {}, Points{"el cultivo", "la tostadura", "las variedades"}, 8, "es", {}, {}},
      // A topic preposition opening the clause of the list after a comma, the later items bare.
      {{"Ik wil een presentatie maken over tuinieren", "voor de buren, over zaaien, snoeien en water geven. 7 dia's graag"},
       {}, Points{"zaaien", "snoeien", "water geven"}, 7, {}, {}, {}},
      // After a colon the preposition is the item's own.
      {{"Slides on our club website. Sections: about us, events and membership"}, {}, Points{"about us", "events", "membership"}, {}, {}, {}, {}},
  });
}

TEST(PlannerReadsListFrames, ALabelSaidWithoutAColonLeadsTheFirstItem) {
  planner_testing::expect_reads({
      {{"Mình muốn làm slide về trồng rau sạch", "cho hàng xóm, nội dung chọn đất, tưới nước, bón phân"},
       {}, Points{"chọn đất", "tưới nước", "bón phân"}, {}, "vi", {}, {}},
      {{"Mình muốn làm slide về trồng rau sạch", "Dạ nội dung chính là chọn đất, tưới nước và bón phân"},
       {}, Points{"chọn đất", "tưới nước", "bón phân"}, {}, "vi", {}, {}},
      {{"我想做一个关于养猫的简报", "重点放喂食、洗澡、打疫苗"}, {}, Points{"喂食", "洗澡", "打疫苗"}, {}, {}, {}, {}},
      {{"我想做一份介紹咖啡的簡報", "給同事看～重點有產地、烘焙、沖煮方式"}, {}, Points{"產地", "烘焙", "沖煮方式"}, {}, {}, {}, {}},
      {{"อยากได้สไลด์เรื่องการปลูกผัก", "เอาเรื่องดิน น้ำ แล้วก็ปุ๋ย"}, {}, Points{"ดิน", "น้ำ", "ปุ๋ย"}, {}, "th", {}, {}},
      // Unlinked, a label word that may open an item of its own stays.
      {{"Slides on debating. Cover points of view, rebuttals and timing"}, {}, Points{"points of view", "rebuttals", "timing"}, {}, {}, {}, {}},
  });
}

TEST(PlannerReadsListFrames, TheAskingAfterTheLastItemIsNoneOfIt) {
  planner_testing::expect_reads({
      {{"猫の飼い方のスライドを作りたいです。内容は①餌②トイレ③病院 でお願いします。"}, {}, Points{"餌", "トイレ", "病院"}, {}, "ja", {}, {}},
      {{"बागवानी पर 8 स्लाइड्स चाहिए, जिसमें मिट्टी, पानी और खाद के बारे में बताया जाए।"}, {}, Points{"मिट्टी", "पानी", "खाद"}, 8, "hi", {}, {}},
      {{"योग पर प्रेजेंटेशन बनाइए। आसन, ध्यान और आहार के बारे में बताइए।"}, {}, Points{"आसन", "ध्यान", "आहार"}, {}, "hi", {}, {}},
  });
}

TEST(PlannerReadsListFrames, AReportedAskingAndARemarkOfToneNameNoItem) {
  planner_testing::expect_reads({
      {{"Hi! I help out at the zoo and every summer we host school groups. The director asked me to put together a short deck, maybe 6 slides, on feeding time. I'd like to cover what lions eat, how often they eat, and who feeds them."},
       {}, Points{"what lions eat", "how often they eat", "who feeds them"}, 6, "en", {}, {}},
      {{"Je suis bénévole à la bibliothèque. La directrice m'a demandé de préparer une présentation, 6 diapos, sur le compostage. J'aimerais aborder les déchets, le bac et l'arrosage."},
       {}, Points{"les déchets", "le bac", "l'arrosage"}, 6, "fr", {}, {}},
      {{"Sono volontaria in biblioteca. La direttrice mi ha chiesto di preparare una presentazione, 6 slide, sul compostaggio. Vorrei parlare dei rifiuti, del contenitore e dell'acqua."},
       {}, Points{"i rifiuti", "il contenitore", "l'acqua"}, 6, {}, {}, {}},
      {{"Slides on composting for the neighbours: bins, worms, smells and timing. Nothing too formal pls."},
       {}, Points{"bins", "worms", "smells", "timing"}, {}, "en", {}, {}},
      {{"Una presentación sobre el compost: cubos, lombrices y olores. Nada muy formal, porfa."},
       {}, Points{"cubos", "lombrices", "olores"}, {}, "es", {}, {}},
      // How to ask for a deck is an item of its own in a talk about presenting.
      {{"Slides on public speaking: breathing, eye contact, how to ask your boss for a deck"},
       {}, Points{"breathing", "eye contact", "how to ask your boss for a deck"}, {}, "en", {}, {}},
  });
}

TEST(PlannerReadsListFrames, WhereAnAndJoinsTwoItemsIsSettledByTheMarksAndTheCountSaid) {
  planner_testing::expect_reads({
      // Items parted by semicolons hold their "and" within.
      {{"necesito unas diapositivas sobre la historia del jazz", "los orígenes en Nueva Orleans; Louis Armstrong; Miles Davis y el jazz modal"},
       {}, Points{"los orígenes en Nueva Orleans", "Louis Armstrong", "Miles Davis y el jazz modal"}, {}, "es", {}, {}},
      {{"Slides on the Silk Road: trade goods; cities along the route; spread of ideas and religions"},
       {}, Points{"trade goods", "cities along the route", "spread of ideas and religions"}, {}, "en", {}, {}},
      // The joiner after the last semicolon is the list's own.
      {{"Slides on the Silk Road: trade goods; cities along the route; and religions"},
       {}, Points{"trade goods", "cities along the route", "religions"}, {}, "en", {}, {}},
      // One item short of the count said: the joined item holds two.
      {{"반려견 처음 키우는 분들을 위한 발표자료 만들고 싶어요. 주제는 강아지 건강이에요", "산책이랑 목욕, 사료 이렇게 세 가지 넣어주세요"},
       {}, Points{"산책", "목욕", "사료"}, {}, "ko", {}, {}},
      {{"Slides on camping: tents and stoves, first aid. Just those three things."},
       {}, Points{"tents", "stoves", "first aid"}, {}, "en", {}, {}},
      // With no count said, the first item stays whole.
      {{"Slides on camping: tents and stoves, first aid"}, {}, Points{"tents and stoves", "first aid"}, {}, "en", {}, {}},
      {{"반려견 발표자료 만들고 싶어요. 주제는 강아지 건강이에요", "산책이랑 목욕, 사료 넣어주세요"},
       {}, Points{"산책이랑 목욕", "사료"}, {}, "ko", {}, {}},
  });
}

TEST(PlannerReadsListFrames, AClauseOfItsOwnAfterTheListClosesIt) {
  planner_testing::expect_reads({
      // The particle of a verb-last clause ends the list; the pronoun that points on to the next clause is no item.
      {{"Ich brauche eine Präsentation zum Thema Stadtbäume. Bitte gehe auf Hitze, Schädlinge und den Mangel an Wasser ein, und zum Schluss darauf, was Anwohner tun können."},
       {}, Points{"Hitze", "Schädlinge", "den Mangel an Wasser", "was Anwohner tun können"}, {}, "de", {}, {}},
      // A word of order after the list opens a clause of its own.
      {{"Slides on city trees: heat, pests and lack of water, and finally what residents can do."},
       {}, Points{"heat", "pests", "lack of water", "what residents can do"}, {}, "en", {}, {}},
      {{"Une présentation sur les arbres en ville : la chaleur, les parasites et le manque d'eau, et enfin ce que les habitants peuvent faire."},
       {}, Points{"la chaleur", "les parasites", "le manque d'eau", "ce que les habitants peuvent faire"}, {}, "fr", {}, {}},
      // A step a word of order opened stays whole.
      {{"Slides on city trees: heat, then pests and lack of water, then what residents can do."},
       {}, Points{"heat", "pests and lack of water", "what residents can do"}, {}, "en", {}, {}},
      // Hindi: a clause closed by the copula of the first person tells who asks.
      {{"नमस्ते, मैं एक स्कूल में पढ़ाता हूँ। मुझे पानी बचाने पर प्रेजेंटेशन चाहिए: नल बंद करना, बारिश का पानी जमा करना और पौधों को पानी देना।"},
       {}, Points{"नल बंद करना", "बारिश का पानी जमा करना", "पौधों को पानी देना"}, {}, "hi", {}, {}},
  });
}

TEST(PlannerReadsListFrames, TheKoreanPoliteEndingOnTheLastItemIsNoneOfIt) {
  planner_testing::expect_reads({
      {{"회사 신입 교육용으로 안전 수칙 슬라이드 만들어 주세요", "포인트는 안전모 착용, 비상구 위치, 화기 사용 금지요"},
       {}, Points{"안전모 착용", "비상구 위치", "화기 사용 금지"}, {}, "ko", {}, {}},
      {{"회사 교육용 슬라이드 만들어 주세요", "포인트는 보안, 개인정보, 사내 규정 준수요"}, {}, Points{"보안", "개인정보", "사내 규정 준수"}, {}, "ko", {}, {}},
      // The copula's ending and a noun that ends in the same syllable stay as they were read.
      {{"회사 교육용 슬라이드 만들어 주세요", "포인트는 보안, 개인정보, 사내 규정이에요"}, {}, Points{"보안", "개인정보", "사내 규정"}, {}, "ko", {}, {}},
  });
}

}  // namespace
}  // namespace tessaron::service
