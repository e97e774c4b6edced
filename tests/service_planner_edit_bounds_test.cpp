// Follow-ups whose edit has its bounds set by quotes or by a verb form: a quoted point with its place
// said outside the quotes, a drop joined to an add by a converb, and points made one by a verb said
// after them.
#include "planner_test_support.h"

namespace tessaron::service {
namespace {

using Points = std::vector<std::string>;

// Quotes settle which words are the point, and the place is read from outside them. The Korean row
// sets the two against each other: "맨 앞에 저축" speaks of the very front inside its quotes, but 맨 뒤에
// outside asks for the very back, so the point goes last with its words intact. Straight, German,
// French and Japanese quote marks all have to work, and none of them may remain in the name.
TEST(PlannerReadsEditBounds, AQuotedPointKeepsItsWordsAndTakesThePlaceSaidOutsideTheQuotes) {
  planner_testing::expect_reads({
      {{"Slides on saving money: cook at home, track spending, fewer takeaways", "add 'save at the start of the month' at the front"},
       {}, Points{"save at the start of the month", "cook at home", "track spending", "fewer takeaways"}},
      {{"Slide tentang hemat uang: masak sendiri, catat pengeluaran, kurangi jajan", "tambahin 'sisihkan di awal bulan' di paling depan ya"},
       {}, Points{"sisihkan di awal bulan", "masak sendiri", "catat pengeluaran", "kurangi jajan"}},
      {{"Präsentation übers Sparen: selbst kochen, Ausgaben notieren, weniger Lieferdienste", "füge „am Ende des Monats sparen“ ganz vorne hinzu"},
       {}, Points{"am Ende des Monats sparen", "selbst kochen", "Ausgaben notieren", "weniger Lieferdienste"}},
      {{"節約のスライド：自炊、家計簿、外食を減らす", "「最後に貯金」を一番前に追加して"},
       {}, Points{"最後に貯金", "自炊", "家計簿", "外食を減らす"}},
      {{"절약 발표: 집밥, 가계부, 배달 줄이기", "'맨 앞에 저축'을 맨 뒤에 추가해 줘"},
       {}, Points{"집밥", "가계부", "배달 줄이기", "맨 앞에 저축"}},
      // a joiner inside the quotes parts no edits
      {{"Diapo sur les champignons. Points : reconnaître les cèpes, les girolles, les espèces toxiques",
        "ajoute « que faire en cas de doute » à la fin et mets 8 diapos"},
       {}, Points{"reconnaître les cèpes", "les girolles", "les espèces toxiques", "que faire en cas de doute"}, 8},
      // unquoted, the place said before the point still comes off it
      {{"Slides on saving money: cook at home, track spending, fewer takeaways", "add at the very front a word on goals"},
       {}, Points{"a word on goals", "cook at home", "track spending", "fewer takeaways"}},
      // an apostrophe inside a word opens no quote
      {{"Slides on chess openings: Italian game, Sicilian defense", "add Queen's gambit at the end"},
       {}, Points{"Italian game", "Sicilian defense", "Queen's gambit"}},
  });
}

// One verb form, as in हटाकर, çıkarıp or 빼고, both drops a point and leads on to the add, so no
// joining word marks where the second edit begins. The deck keeps its size: insurance leaves
// fourth place and the credit card takes it. Case endings come off before matching, so "sigortayı"
// finds "sigorta", and हटा कर written as two words has to work like the single word.
TEST(PlannerReadsEditBounds, ADropJoinedToAnAddByAConverbPutsOnePointForAnother) {
  planner_testing::expect_reads({
      {{"पैसे बचाने पर स्लाइड: बजट बनाना, बचत, निवेश की शुरुआत, बीमा", "बीमा को हटाकर 'क्रेडिट कार्ड' जोड़ दीजिए"},
       {}, Points{"बजट बनाना", "बचत", "निवेश की शुरुआत", "क्रेडिट कार्ड"}},
      {{"पैसे बचाने पर स्लाइड: बजट बनाना, बचत, निवेश की शुरुआत, बीमा", "और बीमा हटा कर आपातकालीन फंड डाल दीजिए"},
       {}, Points{"बजट बनाना", "बचत", "निवेश की शुरुआत", "आपातकालीन फंड"}},
      {{"Para yönetimi hakkında bir sunum hazırla. Konular: bütçe, birikim, yatırım ve sigorta", "sigortayı çıkarıp kredi kartı ekle"},
       {}, Points{"bütçe", "birikim", "yatırım", "kredi kartı"}},
      {{"돈 관리 슬라이드: 가계부, 저축, 투자 기초, 보험", "보험을 빼고 신용카드를 넣어 주세요"},
       {}, Points{"가계부", "저축", "투자 기초", "신용카드"}},
      // a word that judges a request ("better") qualifies the point dropped when the verb comes last
      {{"योग पर प्रेज़ेंटेशन। बातें: तनाव कम करना, पीठ दर्द में राहत, बेहतर नींद", "बेहतर नींद को हटा दो"},
       {}, Points{"तनाव कम करना", "पीठ दर्द में राहत"}},
      // a drop alone drops only
      {{"पैसे बचाने पर स्लाइड: बजट बनाना, बचत, निवेश की शुरुआत, बीमा", "बीमा को हटा दो"},
       {}, Points{"बजट बनाना", "बचत", "निवेश की शुरुआत"}},
  });
}

// With no new name given, the merged point is called by the pair as the user said it, joiner
// included: 记账 and 存钱 become 记账和存钱 in the first one's place, and four points become three. The
// object ending after the pair is cut, so 저축을 gives 저축. The "one" in 一个, 1つ and 하나 is the result
// of the merge and no slide count. The Indonesian row has its verb first and merges the same way.
TEST(PlannerReadsEditBounds, PointsMadeOneByAVerbSaidAfterThem) {
  planner_testing::expect_reads({
      {{"做一个关于理财的PPT，要点：记账、存钱、投资基础、保险", "把记账和存钱合成一个点吧"}, {}, Points{"记账和存钱", "投资基础", "保险"}},
      {{"做一个关于理财的PPT，要点：记账、存钱、投资基础、保险", "记账和存钱合在一起"}, {}, Points{"记账和存钱", "投资基础", "保险"}},
      {{"お金の管理のスライド：家計簿、貯金、投資の基本、保険", "家計簿と貯金を1つにまとめて"}, {}, Points{"家計簿と貯金", "投資の基本", "保険"}},
      {{"돈 관리 슬라이드: 가계부, 저축, 투자 기초, 보험", "가계부와 저축을 하나로 합쳐 주세요"}, {}, Points{"가계부와 저축", "투자 기초", "보험"}},
      {{"Slide tentang hemat uang: masak sendiri, catat pengeluaran, kurangi jajan", "gabungkan masak sendiri dan catat pengeluaran jadi satu"},
       {}, Points{"masak sendiri dan catat pengeluaran", "kurangi jajan"}},
      // a word that only holds the verb's letters ("光合成") merges nothing
      {{"植物のスライド：根、葉、花", "光合成を追加して"}, {}, Points{"根", "葉", "花", "光合成"}},
  });
}

// A loose name such as "the sleep point" has to find "better sleep" and move it under the deck's
// own wording; three points go in and three come out. If the lookup failed, the phrase could end
// up as a fourth point. The German row hides the name in a compound, Schlaf-Punkt. In the last row
// the point goes from third to second, directly ahead of पीठ दर्द.
TEST(PlannerReadsEditBounds, APointMovedByAFrameWordAroundItsNameIsTheDecksOwn) {
  planner_testing::expect_reads({
      {{"Slides on yoga benefits: less stress, back pain, better sleep", "put the sleep point first"},
       {}, Points{"better sleep", "less stress", "back pain"}},
      {{"Presentación sobre yoga: menos estrés, dolor de espalda, mejor sueño", "pon el punto del sueño primero"},
       {}, Points{"mejor sueño", "menos estrés", "dolor de espalda"}},
      {{"Présentation sur le yoga : moins de stress, mal de dos, meilleur sommeil", "mets le point sur le sommeil en premier"},
       {}, Points{"meilleur sommeil", "moins de stress", "mal de dos"}},
      {{"Präsentation über Yoga: weniger Stress, Rückenschmerzen, besserer Schlaf", "setz den Schlaf-Punkt an den Anfang"},
       {}, Points{"besserer Schlaf", "weniger Stress", "Rückenschmerzen"}},
      {{"Slide tentang yoga: kurangi stres, sakit punggung, tidur lebih baik", "taruh poin tidur paling awal"},
       {}, Points{"tidur lebih baik", "kurangi stres", "sakit punggung"}},
      {{"ヨガのスライド：ストレス軽減、腰痛、睡眠の改善", "睡眠の話を最初にして"}, {}, Points{"睡眠の改善", "ストレス軽減", "腰痛"}},
      {{"योग के फायदों पर स्लाइड्स: तनाव कम करना, पीठ दर्द, नींद बेहतर होना", "नींद वाले पॉइंट को पहले रखो"},
       {}, Points{"नींद बेहतर होना", "तनाव कम करना", "पीठ दर्द"}},
      // "से पहले" places before the point named, never first
      {{"योग के फायदों पर स्लाइड्स: तनाव कम करना, पीठ दर्द, नींद बेहतर होना", "नींद को पीठ दर्द से पहले रखो"},
       {}, Points{"तनाव कम करना", "नींद बेहतर होना", "पीठ दर्द"}},
  });
}

// Here the place stands between the verb and the point, so "first" has to be read before the name
// is known. "The low tide one" then finds "when low tide is best" and brings it to the front. "Put
// first aid at the end" opens with the same two words, but no listed point matches "aid" and a
// place follows, so "first aid" is added whole in fourth place.
TEST(PlannerReadsEditBounds, AVerbOfPuttingThenThePlaceThenThePointMovesIt) {
  planner_testing::expect_reads({
      {{"Presentación sobre pozas de marea. Puntos: qué vive allí, cuándo es mejor la marea baja, cómo no pisar nada",
        "pon primero lo de la marea baja"},
       {}, Points{"cuándo es mejor la marea baja", "qué vive allí", "cómo no pisar nada"}},
      {{"Tide pools: what lives there, when low tide is best, how to not step on anything", "put first the low tide one"},
       {}, Points{"when low tide is best", "what lives there", "how to not step on anything"}},
      {{"Präsentation über Yoga: weniger Stress, Rückenschmerzen, besserer Schlaf", "setz zuerst den Schlaf-Punkt"},
       {}, Points{"besserer Schlaf", "weniger Stress", "Rückenschmerzen"}},
      {{"Apresentação sobre ioga: menos estresse, dor nas costas, sono melhor", "coloca primeiro o sono"},
       {}, Points{"sono melhor", "menos estresse", "dor nas costas"}},
      // a point that opens with the word for first is added whole, at the place said after it
      {{"Tide pools: what lives there, when low tide is best, how to not step on anything", "put first aid at the end"},
       {}, Points{"what lives there", "when low tide is best", "how to not step on anything", "first aid"}},
  });
}

// Thai can run the item word, the number and the next word together, so the 2 in "ลบข้อ2ออกนะ" has
// no space on either side. It still has to mean the second item, which leaves items one, three and
// four. The other rows cover ที่ before the number and a number set off by spaces. The numbers
// that open the list items in the second message are markers and don't appear in the names.
TEST(PlannerReadsEditBounds, AnItemNumberWrittenOnToItsWordIsTheItemsNumber) {
  planner_testing::expect_reads({
      {{"ทำสไลด์เรื่องการปลูกผักให้หน่อย", "1.การเตรียมดิน 2.การเลือกเมล็ด 3.การรดน้ำ 4.การเก็บเกี่ยว", "ลบข้อ2ออกนะ"},
       {}, Points{"การเตรียมดิน", "การรดน้ำ", "การเก็บเกี่ยว"}},
      {{"ทำสไลด์เรื่องการปลูกผักให้หน่อย", "1.การเตรียมดิน 2.การเลือกเมล็ด 3.การรดน้ำ 4.การเก็บเกี่ยว", "ตัดข้อที่4ออก"},
       {}, Points{"การเตรียมดิน", "การเลือกเมล็ด", "การรดน้ำ"}},
      {{"ทำสไลด์เรื่องการปลูกผักให้หน่อย", "1.การเตรียมดิน 2.การเลือกเมล็ด 3.การรดน้ำ 4.การเก็บเกี่ยว", "ตัดข้อ 3 ออก"},
       {}, Points{"การเตรียมดิน", "การเลือกเมล็ด", "การเก็บเกี่ยว"}},
  });
}

}  // namespace
}  // namespace tessaron::service
