// Follow-ups that add a point at a place (last, first, after or before a point, at a numbered place),
// put one point in another's place, or make two edits at once, in many languages.
#include "planner_test_support.h"

namespace tessaron::service {
namespace {

using planner_testing::ReadCase;
using Points = std::vector<std::string>;

// Rows hold four messages: subject, listeners, list, follow-up. The expected value is the whole
// list after the edit, so it pins the order as well as the new wording. Numbered places count from
// one: "as the second point" puts bee diseases at 2 and pushes swarming to 3. The point used as a
// landmark is found even when its article differs, as "antes del tueste" finds "el tueste", and it
// keeps its own spelling in the list. A point already listed moves instead of being doubled: "move
// pests to the top of the list" still leaves four points, with pests in front of soil.
TEST(PlannerReadsPositions, AnAddedPointGoesWhereItIsAskedWithoutItsPositionWords) {
  planner_testing::expect_reads({
      {{"A talk on beekeeping", "Hobby gardeners", "hives, swarming, honey harvest", "add winter care at the end"},
       {}, Points{"hives", "swarming", "honey harvest", "winter care"}},
      {{"A talk on beekeeping", "Hobby gardeners", "hives, swarming, honey harvest", "add bee anatomy at the beginning"},
       {}, Points{"bee anatomy", "hives", "swarming", "honey harvest"}},
      {{"A talk on beekeeping", "Hobby gardeners", "hives, swarming, honey harvest", "please add queen rearing after swarming"},
       {}, Points{"hives", "swarming", "queen rearing", "honey harvest"}},
      {{"A talk on beekeeping", "Hobby gardeners", "hives, swarming, honey harvest", "add protective gear before the hives"},
       {}, Points{"protective gear", "hives", "swarming", "honey harvest"}},
      {{"A talk on beekeeping", "Hobby gardeners", "hives, swarming, honey harvest", "add bee diseases as the second point"},
       {}, Points{"hives", "bee diseases", "swarming", "honey harvest"}},
      {{"Une présentation sur le fromage", "des touristes", "le lait, l'affinage, la dégustation", "ajoute les AOP avant la dégustation"},
       {}, Points{"le lait", "l'affinage", "les AOP", "la dégustation"}},
      {{"Une présentation sur le fromage", "des touristes", "le lait, l'affinage, la dégustation", "ajoute l'histoire au début"},
       {}, Points{"l'histoire", "le lait", "l'affinage", "la dégustation"}},
      {{"Una presentación sobre el café", "baristas", "el tueste, la molienda, el espresso", "agrega el cultivo antes del tueste"},
       {}, Points{"el cultivo", "el tueste", "la molienda", "el espresso"}},
      {{"Uma apresentação sobre o chá", "clientes da loja", "chá verde, chá preto, infusões", "acrescenta a cerimônia do chá depois do chá preto"},
       {}, Points{"chá verde", "chá preto", "a cerimônia do chá", "infusões"}},
      {{"Eine Präsentation über Brot", "Hobbybäcker", "Mehl, Sauerteig, Backen", "Bitte noch Gehzeiten nach dem Sauerteig einfügen"},
       {}, Points{"Mehl", "Sauerteig", "Gehzeiten", "Backen"}},
      {{"Eine Präsentation über Brot", "Hobbybäcker", "Mehl, Sauerteig, Backen", "füge Lagerung am Ende hinzu"},
       {}, Points{"Mehl", "Sauerteig", "Backen", "Lagerung"}},
      {{"Presentasi tentang kopi", "mahasiswa", "budidaya, panen, sangrai", "tambahkan pengeringan sebelum sangrai"},
       {}, Points{"budidaya", "panen", "pengeringan", "sangrai"}},
      {{"Bài thuyết trình về trà", "khách du lịch", "trà xanh, trà ô long, pha trà", "thêm lịch sử trà vào đầu"},
       {}, Points{"lịch sử trà", "trà xanh", "trà ô long", "pha trà"}},
      {{"Bài thuyết trình về trà", "khách du lịch", "trà xanh, trà ô long, pha trà", "thêm trà sen sau trà ô long"},
       {}, Points{"trà xanh", "trà ô long", "trà sen", "pha trà"}},
      {{"猫の飼い方の発表", "初心者", "食事、トイレ、遊び", "トイレのあとにブラッシングを追加して"},
       {}, Points{"食事", "トイレ", "ブラッシング", "遊び"}},
      {{"고양이 키우기 발표", "초보 집사", "사료, 화장실, 놀이", "화장실 다음에 목욕 추가해 줘"},
       {}, Points{"사료", "화장실", "목욕", "놀이"}},
      {{"关于茶叶的简报", "游客", "绿茶、红茶、茶具", "再加上普洱茶，放在第二个"},
       {}, Points{"绿茶", "普洱茶", "红茶", "茶具"}},
      {{"चाय पर प्रस्तुति", "दुकानदार", "खेती, तुड़ाई, पैकिंग", "तुड़ाई के बाद सुखाना जोड़ दो"},
       {}, Points{"खेती", "तुड़ाई", "सुखाना", "पैकिंग"}},
      {{"การนำเสนอเรื่องกาแฟ", "นักศึกษา", "การปลูก, การคั่ว, การชง", "เพิ่มการตากเมล็ดหลังการปลูก"},
       {}, Points{"การปลูก", "การตากเมล็ด", "การคั่ว", "การชง"}},
      // moved or put rather than added, and points named by a single character
      {{"A talk on gardening", "Retirees", "soil, seeds, watering, pests", "put mulching after seeds"},
       {}, Points{"soil", "seeds", "mulching", "watering", "pests"}},
      {{"A talk on gardening", "Retirees", "soil, seeds, watering, pests", "can you make pests the first point?"},
       {}, Points{"pests", "soil", "seeds", "watering"}},
      {{"A talk on gardening", "Retirees", "soil, seeds, watering, pests", "move pests to the top of the list"},
       {}, Points{"pests", "soil", "seeds", "watering"}},
      {{"Uma apresentação sobre jardinagem", "aposentados", "o solo, as sementes, a rega", "acrescenta o adubo antes da rega"},
       {}, Points{"o solo", "as sementes", "o adubo", "a rega"}},
      {{"बागवानी पर प्रस्तुति", "सेवानिवृत्त लोग", "मिट्टी, बीज, सिंचाई", "औज़ार मिट्टी से पहले जोड़ो"},
       {}, Points{"औज़ार", "मिट्टी", "बीज", "सिंचाई"}},
      {{"ガーデニングの発表", "シニア", "土、種、水やり", "土の前に道具を入れて"}, {}, Points{"道具", "土", "種", "水やり"}},
      {{"원예 발표", "은퇴자", "흙, 씨앗, 물 주기", "비료를 세 번째로 추가해 줘"}, {}, Points{"흙", "씨앗", "비료", "물 주기"}},
      {{"关于园艺的简报", "退休人员", "土壤、种子、浇水", "在种子后面加上肥料"}, {}, Points{"土壤", "种子", "肥料", "浇水"}},
      {{"关于园艺的简报", "退休人员", "土壤、种子、浇水", "把工具放在最前面"}, {}, Points{"工具", "土壤", "种子", "浇水"}},
      {{"Presentasi tentang berkebun", "pensiunan", "tanah, benih, penyiraman", "tambahkan pupuk di urutan ketiga"},
       {}, Points{"tanah", "benih", "pupuk", "penyiraman"}},
      {{"Eine Präsentation über Gartenarbeit", "Rentner", "Boden, Samen, Gießen", "füge Kompost an dritter Stelle hinzu"},
       {}, Points{"Boden", "Samen", "Kompost", "Gießen"}},
      {{"Eine Präsentation über Gartenarbeit", "Rentner", "Boden, Samen, Gießen", "füge Kompost als Punkt 2 hinzu"},
       {}, Points{"Boden", "Kompost", "Samen", "Gießen"}},
      {{"Uma apresentação sobre jardinagem", "aposentados", "o solo, as sementes, a rega", "coloca o adubo depois das sementes"},
       {}, Points{"o solo", "as sementes", "o adubo", "a rega"}},
      {{"Eine Präsentation über Gartenarbeit", "Rentner", "Boden, Samen, Gießen", "füge Kompost vor Samen ein"},
       {}, Points{"Boden", "Kompost", "Samen", "Gießen"}},
      {{"Bài thuyết trình về làm vườn", "người về hưu", "đất, hạt giống, tưới nước", "chèn phân bón vào sau hạt giống"},
       {}, Points{"đất", "hạt giống", "phân bón", "tưới nước"}},
      {{"การนำเสนอเรื่องการทำสวน", "ผู้สูงอายุ", "ดิน, เมล็ด, การรดน้ำ", "ใส่ปุ๋ยไว้ก่อนเมล็ด"}, {}, Points{"ดิน", "ปุ๋ย", "เมล็ด", "การรดน้ำ"}},
      {{"बागवानी पर प्रस्तुति", "सेवानिवृत्त लोग", "मिट्टी, बीज, सिंचाई", "बीज के बाद खाद डाल दो"}, {}, Points{"मिट्टी", "बीज", "खाद", "सिंचाई"}},
      {{"关于园艺的简报", "退休人员", "土壤、种子、浇水", "肥料放在第一个"}, {}, Points{"肥料", "土壤", "种子", "浇水"}},
      {{"A talk on gardening", "Retirees", "soil, seeds, watering, pests", "tack on harvesting at the end"},
       {}, Points{"soil", "seeds", "watering", "pests", "harvesting"}},
  });
}

// A place word counts as a place when what follows it is found in the list. "the war" matches none
// of museums, food and nightlife, so "life after the war" stays whole and goes last, where a point
// without a place goes. "Eighth" in "Henry the Eighth" likewise stays in the name. The fruit list
// already has ten points, and it must come back unchanged: lemons are not added, and mangos are
// not pushed off the end to make room at the start. The last row has no follow-up, so it checks
// that "after" and "first" are also left alone while the list itself is read.
TEST(PlannerReadsPositions, APointNamedThatIsNoneOfTheDecksStaysAsSaid) {
  planner_testing::expect_reads({
      // "after the war" names no point: it is part of what is added
      {{"A talk on Berlin", "Tourists", "museums, food, nightlife", "add life after the war"},
       {}, Points{"museums", "food", "nightlife", "life after the war"}},
      // "first" opens no place when it starts what is added
      {{"A talk on hiking", "Scouts", "maps, boots, water", "add first aid"}, {}, Points{"maps", "boots", "water", "first aid"}},
      {{"A talk on royals", "Pupils", "castles, crowns", "add Henry the Eighth"}, {}, Points{"castles", "crowns", "Henry the Eighth"}},
      // a full list keeps the points it has
      {{"A talk on fruit", "Grocers", "apples, pears, plums, cherries, grapes, figs, dates, kiwis, limes, mangos", "add lemons at the start"},
       {}, Points{"apples", "pears", "plums", "cherries", "grapes", "figs", "dates", "kiwis", "limes", "mangos"}},
      {{"A talk on gardening", "Retirees", "history, life after the war, the first flowers"},
       {}, Points{"history", "life after the war", "the first flowers"}},
  });
}

// The value after the points is the number of slides. No message in the rows that ask for shorter
// or longer gives a number, yet shorter must give 8 and longer 12 in whichever language it is
// said; a number that is said, as in "do 6 slides", is taken as it is. The joining word has to end
// the first edit: "add pollination and make it longer" adds "pollination", not the rest of the
// sentence. The Korean row has no separate joining word, since the verb ending in "추가해 주고" links
// the clauses. The Hindi row makes two edits to the list, dropping one point and appending
// another.
TEST(PlannerReadsPositions, AFollowUpOfTwoClausesMakesBothEdits) {
  planner_testing::expect_reads({
      {{"A talk on beekeeping", "Hobby gardeners", "hives, swarming, honey harvest", "remove swarming and make it shorter"},
       {}, Points{"hives", "honey harvest"}, 8},
      {{"A talk on beekeeping", "Hobby gardeners", "hives, swarming, honey harvest", "add pollination and make it longer"},
       {}, Points{"hives", "swarming", "honey harvest", "pollination"}, 12},
      {{"Une présentation sur le fromage", "des touristes", "le lait, l'affinage, la dégustation", "enlève l'affinage et fais-la plus courte"},
       {}, Points{"le lait", "la dégustation"}, 8},
      {{"Una presentación sobre el café", "baristas", "el tueste, la molienda, el espresso", "añade el cultivo al principio y que sean 6 diapositivas"},
       {}, Points{"el cultivo", "el tueste", "la molienda", "el espresso"}, 6},
      {{"Uma apresentação sobre o chá", "clientes da loja", "chá verde, chá preto, infusões", "tira as infusões e deixa mais longa"},
       {}, Points{"chá verde", "chá preto"}, 12},
      {{"고양이 키우기 발표", "초보 집사", "사료, 화장실, 놀이", "목욕도 추가해 주고 좀 더 짧게"}, {}, Points{"사료", "화장실", "놀이", "목욕"}, 8},
      {{"चाय पर प्रस्तुति", "दुकानदार", "खेती, तुड़ाई, पैकिंग", "पैकिंग हटाओ और निर्यात जोड़ो"}, {}, Points{"खेती", "तुड़ाई", "निर्यात"}},
      {{"Presentasi tentang kopi", "mahasiswa", "budidaya, panen, sangrai", "hapus panen dan buat lebih singkat"},
       {}, Points{"budidaya", "sangrai"}, 8},
      {{"Une présentation sur le jardinage", "des retraités", "le sol, les graines, l'arrosage", "ajoute les outils et rends-la plus détaillée"},
       {}, Points{"le sol", "les graines", "l'arrosage", "les outils"}, 12},
      {{"ガーデニングの発表", "シニア", "土、種、水やり", "種を削除して短くして"}, {}, Points{"土", "水やり"}, 8},
      {{"원예 발표", "은퇴자", "흙, 씨앗, 물 주기", "씨앗은 빼고 더 자세하게"}, {}, Points{"흙", "물 주기"}, 12},
      {{"A talk on gardening", "Retirees", "soil, seeds, watering, pests", "add tools at the start and do 6 slides"},
       {}, Points{"tools", "soil", "seeds", "watering", "pests"}, 6},
      // a noun spelled like a verb of dropping is a point ("la tire")
      {{"Une présentation sur l'érable", "des élèves", "la sève, la tire sur la neige, le sirop"},
       {}, Points{"la sève", "la tire sur la neige", "le sirop"}},
  });
}

// The new point must take the old one's index, not the end of the list. "drop the hives, use bee
// biology instead" gives bee biology, swarming, honey harvest; a plain drop followed by a plain
// add would put bee biology last. Either point may be named first: "change swarming to queen
// rearing" starts with the old one, "wax crafts instead of the honey harvest" with the new one.
// When a count follows instead of a point, as in "instead of seeds, 6 slides", seeds is dropped
// and 6 becomes the count. A swap exchanges two indexes, so seeds stays second between watering
// and soil.
TEST(PlannerReadsPositions, APointPutInAnothersPlaceTakesItsPlace) {
  planner_testing::expect_reads({
      {{"A talk on beekeeping", "Hobby gardeners", "hives, swarming, honey harvest", "change swarming to queen rearing"},
       {}, Points{"hives", "queen rearing", "honey harvest"}},
      {{"A talk on beekeeping", "Hobby gardeners", "hives, swarming, honey harvest", "let's do wax crafts instead of the honey harvest"},
       {}, Points{"hives", "swarming", "wax crafts"}},
      {{"A talk on beekeeping", "Hobby gardeners", "hives, swarming, honey harvest", "drop the hives, use bee biology instead"},
       {}, Points{"bee biology", "swarming", "honey harvest"}},
      {{"Eine Präsentation über Brot", "Hobbybäcker", "Mehl, Sauerteig, Backen", "lass das Mehl weg, nimm stattdessen Hefe"},
       {}, Points{"Hefe", "Sauerteig", "Backen"}},
      {{"Una presentación sobre el café", "baristas", "el tueste, la molienda, el espresso", "quita la molienda, pon mejor el agua"},
       {}, Points{"el tueste", "el agua", "el espresso"}},
      {{"Bài thuyết trình về trà", "khách du lịch", "trà xanh, trà ô long, pha trà", "đổi trà ô long thành trà sen"},
       {}, Points{"trà xanh", "trà sen", "pha trà"}},
      {{"Presentasi tentang kopi", "mahasiswa", "budidaya, panen, sangrai", "ganti panen jadi fermentasi"},
       {}, Points{"budidaya", "fermentasi", "sangrai"}},
      {{"猫の飼い方の発表", "初心者", "食事、トイレ、遊び", "トイレはやめて、爪切りにして"}, {}, Points{"食事", "爪切り", "遊び"}},
      {{"猫の飼い方の発表", "初心者", "食事、トイレ、遊び", "トイレの代わりに爪切りにして"}, {}, Points{"食事", "爪切り", "遊び"}},
      {{"고양이 키우기 발표", "초보 집사", "사료, 화장실, 놀이", "놀이 대신 산책으로 바꿔 줘"}, {}, Points{"사료", "화장실", "산책"}},
      {{"关于茶叶的简报", "游客", "绿茶、红茶、茶具", "把红茶换成白茶"}, {}, Points{"绿茶", "白茶", "茶具"}},
      {{"चाय पर प्रस्तुति", "दुकानदार", "खेती, तुड़ाई, पैकिंग", "पैकिंग की जगह निर्यात रखो"}, {}, Points{"खेती", "तुड़ाई", "निर्यात"}},
      {{"Uma apresentação sobre jardinagem", "aposentados", "o solo, as sementes, a rega", "troca o solo pela cobertura"},
       {}, Points{"cobertura", "as sementes", "a rega"}},
      {{"Eine Präsentation über Gartenarbeit", "Rentner", "Boden, Samen, Gießen", "statt Boden lieber Mulchen"},
       {}, Points{"Mulchen", "Samen", "Gießen"}},
      {{"Una presentación sobre jardinería", "jubilados", "el suelo, las semillas, el riego", "en vez de las semillas pon el acolchado"},
       {}, Points{"el suelo", "el acolchado", "el riego"}},
      {{"बागवानी पर प्रस्तुति", "सेवानिवृत्त लोग", "मिट्टी, बीज, सिंचाई", "बीज को मल्चिंग से बदल दो"}, {}, Points{"मिट्टी", "मल्चिंग", "सिंचाई"}},
      {{"ガーデニングの発表", "シニア", "土、種、水やり", "種をマルチングに変えて"}, {}, Points{"土", "マルチング", "水やり"}},
      {{"원예 발표", "은퇴자", "흙, 씨앗, 물 주기", "씨앗을 멀칭으로 바꿔 줘"}, {}, Points{"흙", "멀칭", "물 주기"}},
      {{"원예 발표", "은퇴자", "흙, 씨앗, 물 주기", "씨앗 말고 멀칭으로 해 줘"}, {}, Points{"흙", "멀칭", "물 주기"}},
      {{"关于园艺的简报", "退休人员", "土壤、种子、浇水", "种子换成覆盖"}, {}, Points{"土壤", "覆盖", "浇水"}},
      {{"Una presentación sobre jardinería", "jubilados", "el suelo, las semillas, el riego", "en vez de las semillas, pon el acolchado"},
       {}, Points{"el suelo", "el acolchado", "el riego"}},
      {{"A talk on gardening", "Retirees", "soil, seeds, watering, pests", "instead of seeds, 6 slides"}, {}, Points{"soil", "watering", "pests"}, 6},
      // two points trade places
      {{"A talk on gardening", "Retirees", "soil, seeds, watering, pests", "swap soil and watering"},
       {}, Points{"watering", "seeds", "soil", "pests"}},
      {{"Eine Präsentation über Gartenarbeit", "Rentner", "Boden, Samen, Gießen", "tausche Boden und Gießen"}, {}, Points{"Gießen", "Samen", "Boden"}},
      {{"关于园艺的简报", "退休人员", "土壤、种子、浇水", "交换土壤和浇水"}, {}, Points{"浇水", "种子", "土壤"}},
      // a part of the deck changed is no point
      {{"A talk on beekeeping", "Hobby gardeners", "hives, swarming, honey harvest", "change the tone to playful"},
       {}, Points{"hives", "swarming", "honey harvest"}},
      // listeners said with "rather than" answer who watches
      {{"A talk on beekeeping", "teachers rather than pupils"}, {}, Points{}, {}, {}, "teachers rather than pupils"},
  });
}

// The point to drop has to be found inside different wording, and the points left keep their order
// and their articles. Some rows have no verb of removing, such as "pests can go" or "pas besoin de
// l'arrosage". Contracted articles must still match: "saca lo del suelo" drops "el suelo", and
// "não precisa do solo" drops "o solo". In "drop the seeds slide" the word slide is not part of
// the name. "anymore" drops pests when a list exists, but in a second message, where the listeners
// are given and no list has come yet, the same word belongs to the description of the people.
TEST(PlannerReadsPositions, APointIsDroppedInEachLanguagesShape) {
  planner_testing::expect_reads({
      {{"A talk on gardening", "Retirees", "soil, seeds, watering, pests", "pests can go"}, {}, Points{"soil", "seeds", "watering"}},
      {{"A talk on gardening", "Retirees", "soil, seeds, watering, pests", "I don't need pests anymore"}, {}, Points{"soil", "seeds", "watering"}},
      {{"A talk on gardening", "Retirees", "soil, seeds, watering, pests", "drop the seeds slide"}, {}, Points{"soil", "watering", "pests"}},
      // listeners said with a word of time are no drop
      {{"A talk on gardening", "people who can't garden anymore"}, {}, Points{}, {}, {}, "people who can't garden anymore"},
      {{"Une présentation sur le jardinage", "des retraités", "le sol, les graines, l'arrosage", "pas besoin de l'arrosage"},
       {}, Points{"le sol", "les graines"}},
      {{"Una presentación sobre jardinería", "jubilados", "el suelo, las semillas, el riego", "saca lo del suelo"},
       {}, Points{"las semillas", "el riego"}},
      {{"Uma apresentação sobre jardinagem", "aposentados", "o solo, as sementes, a rega", "não precisa do solo"},
       {}, Points{"as sementes", "a rega"}},
      {{"Eine Präsentation über Gartenarbeit", "Rentner", "Boden, Samen, Gießen", "Samen streichen"}, {}, Points{"Boden", "Gießen"}},
      {{"Presentasi tentang berkebun", "pensiunan", "tanah, benih, penyiraman", "nggak usah penyiraman"}, {}, Points{"tanah", "benih"}},
      {{"बागवानी पर प्रस्तुति", "सेवानिवृत्त लोग", "मिट्टी, बीज, सिंचाई", "सिंचाई निकाल दो"}, {}, Points{"मिट्टी", "बीज"}},
      {{"ガーデニングの発表", "シニア", "土、種、水やり", "土を消してください"}, {}, Points{"種", "水やり"}},
      {{"원예 발표", "은퇴자", "흙, 씨앗, 물 주기", "흙은 없애 줘"}, {}, Points{"씨앗", "물 주기"}},
      {{"关于园艺的简报", "退休人员", "土壤、种子、浇水", "把土壤删了"}, {}, Points{"种子", "浇水"}},
  });
}

}  // namespace
}  // namespace tessaron::service
